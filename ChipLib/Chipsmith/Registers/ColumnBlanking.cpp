// Column blanking status: each scheme is a column banking switch and the
// per-colour column settings that go with it.
#include "ColumnBlanking.h"
#include "ChipFamilies.h"

#include "ColumnBankingTime.h"
#include "NeighbourServices.h"
#include "ScanModes.h"
#include "configDLL6619.h"

namespace {

void MCup(int r, int g, int b) {
    SetMCup(r, g, b);
}

void BlSel(int r, int g, int b) {
    SetBlSel(r, g, b);
}

void Shut0() {
    SetShut(0, 0, 0);
}

bool Is9929Family(int id) {
    return id == 4 || id == 10 || id == 5 || id == 6;
}

bool Is16Bit(int id) {
    return Is9919Family(id) || Is9935Family(id) || Is9929Family(id) || id == 20;
}

void Apply9919(int s) {
    // MCup value and the low bits of fixed-OE entries 13 and 21 per status.
    static const int kRows[5][3] = {{2, 7, 1}, {0, 7, 1}, {1, 1, 7}, {3, 7, 1}, {1, 7, 1}};
    if (s < 0 || s > 4) return;
    const int* row = kRows[s];
    MCup(row[0], row[0], row[0]);
    SetBit16Direct(FIXOEADDR + 13, 0, 2, static_cast<uint16_t>(row[1]));
    SetBit16Direct(FIXOEADDR + 21, 0, 2, static_cast<uint16_t>(row[2]));
}

void Apply9931(int s) {
    SetBit16(959, 9, 11, static_cast<uint16_t>(s == 1 ? 7 : 0), false, false);
    int* mirrors[3] = {&m_nEpSelVR, &m_nEpSelVG, &m_nEpSelVB};
    for (int c = 0; c < 3; ++c) {
        uint16_t v = 0;
        GetBit16(959, 9 + c, 9 + c, &v, false, false);
        *mirrors[c] = v;
    }
}

void Apply9935(int s) {
    switch (s) {
        case 0:
            MCup(7, 7, 7);
            BlSel(8, 3, 3);
            SetColBankingTime(10);
            break;
        case 1:
            MCup(0, 0, 0);
            Shut0();
            break;
        case 2:
            MCup(7, 7, 7);
            Shut0();
            BlSel(8, 3, 3);
            break;
        case 3:
            MCup(3, 1, 1);
            Shut0();
            BlSel(8, 8, 4);
            break;
        case 4:
            MCup(3, 1, 1);
            Shut0();
            BlSel(8, 4, 4);
            break;
        case 5:
            MCup(7, 3, 1);
            BlSel(8, 3, 4);
            Shut0();
            break;
        case 6:
        case 7:
        case 8:
            MCup(s - 2, s - 2, s - 2);
            Shut0();
            break;
        default:
            break;
    }
}

void Apply9929(int s) {
    static const int kMCup[9] = {7, 0, 7, 3, 1, 7, 4, 5, 6};
    if (s < 0 || s > 8) return;
    if (s == 5) {
        MCup(7, 3, 1);
        BlSel(8, 3, 12);
    } else {
        MCup(kMCup[s], kMCup[s], kMCup[s]);
    }
    if (s != 0) Shut0();
}

// The 32-bit image family: statuses 0 and 1 are chip 1, 2 and 3 chip 3.
int Set32Bit(int s) {
    if (s < 0 || s > 3) return 7;
    const int chip = s < 2 ? 1 : 3;
    const int sw = s < 2 ? 1 - s : s - 2;
    if (nchipID == chip && m_nColBankingSwitch == sw) return 0;
    const bool to1 = s < 2 && nchipID == 3;
    const bool to3 = s >= 2 && nchipID == 1;
    if (to1) {
        frequence = static_cast<int>(dFrequence);
        if (frequence <= 6) {
            frequence = 7;
            dFrequence = 7.0;
        }
    } else if (to3) {
        frequence = 2 * static_cast<int>(dFrequence);
    }
    if (to1 || to3) {
        calcRefreshRate(m_nShiftLen, m_nScan, static_cast<double>(Tsclk), dFrequence, g_dT1, g_dT2,
                        m_nFieldFrequence);
        SetBit(uData[64], 11, 15, 0);
        uData[64] |= static_cast<uint32_t>((static_cast<int>(dFrequence) - 1) & 31) << 11;
    }
    m_nColBankingSwitch = sw;
    SetBit(uData[64], 10, 10, sw);
    nchipID = chip;
    SetBit(uData[64], 0, 2, 0);
    uData[64] |= static_cast<uint32_t>(chip);
    SetDefaultValue();
    return 0;
}

}  // namespace

int SetColBlankingStatus6619(int status) {
    if (bLoad != 1) return 5;
    const int id = nchipID;
    // The 990X chips keep their own image; switching them to a 32-bit chip
    // would lose it.
    if (Is990X(id)) return 1;
    if (status != m_nColBankingSwitch) m_n16to16DirectMode = 0;
    if (id == 22) return 0;
    if (!Is16Bit(id)) return Set32Bit(status);
    m_nColBankingSwitch = status;
    SetBit16(1014, 0, 7, static_cast<uint16_t>(status & 0xFF), false, false);
    if (Is9919Family(id))
        Apply9919(status);
    else if (id == 20)
        Apply9931(status);
    else if (Is9935Family(id))
        Apply9935(status);
    else
        Apply9929(status);
    return 0;
}

int GetColBlankingStatus6619(int* status) {
    if (bLoad != 1) return 5;
    const int id = nchipID;
    int s = 0;
    if (id == 22)
        s = 0;
    else if (Is16Bit(id))
        s = m_nColBankingSwitch;
    else if (id == 3)
        s = m_nColBankingSwitch + 2;
    else
        s = 1 - m_nColBankingSwitch;
    if (status != nullptr) *status = s;
    return 0;
}
