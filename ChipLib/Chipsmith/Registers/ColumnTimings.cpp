// Column banking waiting time and column release time. The 16-bit chips keep
// them in fixed-OE entries (bits 3-15) with the pulse sum as lower bound; the
// 32-bit image chips in a field of the 32-bit image.
#include "ColumnTimings.h"

#include <initializer_list>

#include "NeighbourServices.h"
#include "configDLL6619.h"

namespace {

int Bound() {
    return m_nPulse + m_nLowPulse;
}

int Max(int a, int b) {
    return a > b ? a : b;
}

void PutEntries(std::initializer_list<int> entries, int value, bool shift) {
    for (int e : entries)
        SetBit16(FIXOEADDR + e, 3, 15, static_cast<uint16_t>(value & 0x1FFF), shift, false);
}

// Writing an entry by hand ends its automatic raise.
void ClearRaise(std::initializer_list<int> flags, bool shift) {
    if (m_nVersionID <= 1) return;
    for (int k : flags) SetBit16(978 - gMaxLineOffset + k / 16, k % 16, k % 16, 0, shift, false);
}

int Entry(int n) {
    uint16_t v = 0;
    GetBit16(FIXOEADDR + n, 3, 15, &v, false, false);
    return v;
}

bool Is16Bit(int id) {
    switch (id) {
        case 5:
        case 8:
        case 12:
        case 17:
        case 20:
        case 6:
        case 7:
        case 11:
        case 9:
        case 4:
        case 10:
            return true;
        default:
            return false;
    }
}

}  // namespace

int SetColBankingWaitingTime(int time) {
    if (bLoad != 1) return 5;
    if (time == m_nColBankingWaitingTime) return 0;
    m_n16to16DirectMode = 0;
    const int id = nchipID;
    const int ver = m_nVersionID;
    const int mode = m_n9739Mode;
    const int b = Bound();
    if (id == 22) {
        m_nColBankingWaitingTime = 0;
        return 0;
    }
    if (id == 5) {
        m_nColBankingWaitingTime = b;
        return 0;
    }
    if (!Is16Bit(id)) {
        if (time < 0 || time > 31) return 6;
        m_nColBankingWaitingTime = time;
        SetBit(uData[66], 5, 9, 0);
        uData[66] |= static_cast<uint32_t>(time) << 5;
        return 0;
    }
    const bool card3 = m_nControlCardId == 3;
    if (id == 12 || id == 17 || (id == 8 && (ver == 9 || ver == 10))) {
        const int w = m_nColBankingWaitingTime = Max(time, b);
        PutEntries({5, 14, 23}, w, false);
        ClearRaise({1}, false);
    } else if (id == 8) {
        const int w = m_nColBankingWaitingTime = Max(time, b);
        PutEntries({5, 368}, w, false);
        ClearRaise({1}, false);
    } else if (id == 20 || id == 7 || id == 11 || id == 9) {
        const int w = m_nColBankingWaitingTime = Max(time, b);
        PutEntries({5}, w, mode != 9);
        ClearRaise({5}, mode != 9);
    } else if (id == 6 || (id == 4 && (ver == 3 || ver == 8)) || (id == 10 && ver == 8)) {
        const int w = m_nColBankingWaitingTime = Max(time, 2 * b);
        PutEntries({5}, w, mode != 9);
        ClearRaise({5}, mode != 9);
    } else {
        const int w = m_nColBankingWaitingTime = Max(time, 2 * b);
        if (mode == 9) {
            PutEntries({5, 21}, w, false);
            ClearRaise({5, 21}, false);
        } else if (mode == 10 || mode == 11) {
            PutEntries({5, 34, 63}, w, false);
            ClearRaise({5, 34, 63}, false);
        } else if (mode == 2) {
            PutEntries({5, 26, 47}, w, false);
            ClearRaise({5, 26, 47}, false);
        } else if (ver == 4) {
            PutEntries({5}, w, card3);
            ClearRaise({5}, card3);
        } else {
            PutEntries({5, 21}, w, card3);
            ClearRaise({5, 21}, card3);
        }
    }
    calcBlack();
    return 0;
}

int GetColBankingWaitingTime(int* time) {
    if (bLoad != 1) return 5;
    if (time == nullptr) return 0;
    const int id = nchipID;
    const int b = Bound();
    if (id == 22) {
        *time = 0;
    } else if (id == 5) {
        *time = 2 * b;
    } else if (id == 6 || id == 4 || id == 10) {
        *time = m_nColBankingWaitingTime = Max(Entry(5), 2 * b);
    } else if (Is16Bit(id)) {
        *time = m_nColBankingWaitingTime = Max(Entry(5), b);
    } else {
        *time = m_nColBankingWaitingTime;
    }
    return 0;
}

int SetColReleaseTime(int time) {
    if (bLoad != 1) return 5;
    const int id = nchipID;
    if (id == 22) {
        m_nColReleaseTime = 0;
        return 0;
    }
    if (!Is16Bit(id)) {
        if (time < 0 || time > 29) return 6;
        m_nColReleaseTime = time + 2;
        SetBit(uData[72], 0, 4, 0);
        uData[72] |= static_cast<uint32_t>(m_nColReleaseTime);
        return 0;
    }
    if (time == m_nColReleaseTime) return 0;
    m_n16to16DirectMode = 0;
    const int r = m_nColReleaseTime = Max(time, Bound());
    const int ver = m_nVersionID;
    const int mode = m_n9739Mode;
    const bool card3 = m_nControlCardId == 3;
    const int e = mode == 9 ? 11 : 10;
    if (id == 5) {
        PutEntries({10}, r, false);
        ClearRaise({10}, false);
    } else if ((id == 8 && (ver == 9 || ver == 10)) || id == 12 || id == 17 ||
               (id == 8 && mode == 2)) {
        PutEntries({e, e + 9, e + 18}, r, false);
        ClearRaise({e - 4}, false);
    } else if (id == 8) {
        PutEntries({e, e + 363}, r, false);
        ClearRaise({e - 4}, false);
    } else if (id == 20) {
        if (mode == 9) {
            PutEntries({11, 27}, r, false);
            ClearRaise({11, 27}, false);
        } else {
            PutEntries({10}, r, true);
            ClearRaise({10}, true);
        }
    } else if (id == 6 || id == 7 || id == 11 || id == 9 || (id == 4 && (ver == 3 || ver == 8)) ||
               (id == 10 && ver == 8)) {
        if (mode == 9) {
            PutEntries({11, 27}, r, false);
            ClearRaise({11, 27}, false);
        } else if (mode == 2) {
            PutEntries({10, 31, 52}, r, true);
            ClearRaise({10, 31, 52}, true);
        } else {
            PutEntries({10}, r, true);
            ClearRaise({10}, true);
        }
    } else if (mode == 9) {
        PutEntries({11, 27}, r, false);
        ClearRaise({11, 27}, false);
    } else if (mode == 10 || mode == 11) {
        PutEntries({10, 39, 68}, r, false);
        ClearRaise({10, 39, 68}, false);
    } else if (mode == 2) {
        PutEntries({10, 31, 52}, r, false);
        ClearRaise({10, 31, 52}, false);
    } else if (ver == 4) {
        PutEntries({10}, r, card3);
        ClearRaise({10}, card3);
    } else {
        PutEntries({10, 26}, r, card3);
        ClearRaise({10, 26}, card3);
    }
    calcBlack();
    return 0;
}

int GetColReleaseTime(int* time) {
    if (bLoad != 1) return 5;
    if (time == nullptr) return 0;
    const int id = nchipID;
    if (id == 22) {
        *time = 0;
    } else if (Is16Bit(id)) {
        const int n = (id != 5 && m_n9739Mode == 9) ? 11 : 10;
        *time = m_nColReleaseTime = Max(Entry(n), Bound());
    } else {
        *time = m_nColReleaseTime - 2;
    }
    return 0;
}
