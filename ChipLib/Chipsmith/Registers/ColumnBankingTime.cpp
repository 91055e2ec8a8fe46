// Column banking time. In the shut mode (switch 0) it is the shut value of
// the three colours; otherwise fixed-OE entries (bits 3-15) hold it with the
// pulse sum, or twice that, as lower bound.
#include "ColumnBankingTime.h"

#include <initializer_list>

#include "NeighbourServices.h"
#include "configDLL6619.h"

namespace {

using Numbers = std::initializer_list<int>;

int Bound() {
    return m_nPulse + m_nLowPulse;
}

int Max(int a, int b) {
    return a > b ? a : b;
}

void PutEntries(Numbers entries, int value) {
    for (int e : entries)
        SetBit16(FIXOEADDR + e, 3, 15, static_cast<uint16_t>(value & 0x1FFF), false, false);
}

// A time written by hand ends the automatic raise of its entries.
void ClearFlags(Numbers flags, bool shift) {
    if (m_nVersionID <= 1) return;
    for (int k : flags) SetBit16(978 - gMaxLineOffset + k / 16, k % 16, k % 16, 0, shift, false);
}

int Entry(int n) {
    uint16_t v = 0;
    GetBit16(FIXOEADDR + n, 3, 15, &v, false, false);
    return v;
}

// Common frame of the 16-bit setters: nothing when the time is the current
// one; the shut mode where the chip has one, else the entries the writer
// puts the bounded time into; the black level last.
template <typename Writer>
int Frame(int time, bool hasShutMode, int bound, Writer write) {
    int current = 0;
    GetColBankingTime(&current);
    if (current == time) return 0;
    m_n16to16DirectMode = 0;
    if (hasShutMode && m_nColBankingSwitch == 0) {
        const int t = time < 0 ? 0 : (time > 31 ? 31 : time);
        m_nColBankingTime = t;
        SetShut(t, t, t);
    } else {
        const int t = Max(time, bound);
        m_nColBankingTime = t;
        write(t);
    }
    calcBlack();
    return 0;
}

bool Switch4() {
    return m_nColBankingSwitch == 4;
}

// The 9935B, 9936 and 9935 versions 9 and 10.
int Set9935Groups(int time) {
    return Frame(time, true, Bound(), [](int t) {
        if (Switch4()) {
            PutEntries({4, 13, 22}, t);
            ClearFlags({0}, false);
        } else {
            PutEntries({9, 18, 27}, t);
            ClearFlags({5}, false);
        }
    });
}

// The reader of the chips with a shut mode.
void ReadShutOrEntry(int* time, int bound) {
    int t = 0;
    if (m_nColBankingSwitch == 0) {
        int g = 0, b = 0;
        t = m_nColBankingTime;
        GetShut(&t, &g, &b);
    } else {
        t = Max(Entry(Switch4() ? 4 : 9), bound);
    }
    m_nColBankingTime = t;
    if (time != nullptr) *time = t;
}

void ReadEntry(int* time, int entry) {
    const int t = Max(Entry(entry), Bound());
    m_nColBankingTime = t;
    if (time != nullptr) *time = t;
}

}  // namespace

int SetColBankingTime9961(int time) {
    return Frame(time, true, Bound(), [](int t) {
        const int entry = Switch4() ? 4 : 9;
        PutEntries({entry}, t);
        ClearFlags({entry}, false);
    });
}

int SetColBankingTime9931(int time) {
    return Frame(time, false, Bound(), [](int t) { PutEntries({9}, t); });
}

int SetColBankingTime9919(int time) {
    return Frame(time, false, Bound(), [](int t) {
        PutEntries({11}, t);
        ClearFlags({11}, true);
    });
}

int SetColBankingTime9935B(int time) {
    return Set9935Groups(time);
}

int SetColBankingTime9935_v9(int time) {
    return Set9935Groups(time);
}

int SetColBankingTime9935(int time) {
    return Frame(time, true, Bound(), [](int t) {
        const bool mode2 = m_n9739Mode == 2;
        if (Switch4()) {
            if (mode2)
                PutEntries({4, 13, 22}, t);
            else
                PutEntries({4, 367}, t);
            ClearFlags({0}, false);
        } else if (mode2) {
            PutEntries({9, 30, 51}, t);
            ClearFlags({9, 30, 51}, false);
        } else {
            PutEntries({9, 372}, t);
            ClearFlags({5}, false);
        }
    });
}

int SetColBankingTime9930(int time) {
    const int twice = 2 * Bound();
    return Frame(time, true, twice, [twice](int t) {
        const bool mode2 = m_n9739Mode == 2;
        if (Switch4()) {
            if (mode2) {
                PutEntries({4, 25, 46}, t);
                ClearFlags({4, 25, 46}, true);
            } else {
                PutEntries({4}, t);
                ClearFlags({4}, true);
            }
        } else if (mode2) {
            PutEntries({9, 30, 51}, t);
            ClearFlags({9, 30, 51}, true);
            PutEntries({8, 29, 50}, twice);
            ClearFlags({9, 30, 51, 8, 29, 50}, false);
        } else {
            PutEntries({9}, t);
            ClearFlags({9}, true);
            PutEntries({8}, twice);
            ClearFlags({8}, true);
        }
    });
}

int SetColBankingTime9929(int time) {
    const int twice = 2 * Bound();
    return Frame(time, true, twice, [twice](int t) {
        const bool wide = m_n9739Mode == 10 || m_n9739Mode == 11;
        const bool mode2 = m_n9739Mode == 2;
        const bool v4 = m_nVersionID == 4;
        const bool card3 = m_nControlCardId == 3;
        if (Switch4()) {
            if (wide) {
                PutEntries({4, 33, 62}, t);
                ClearFlags({4, 33, 62}, false);
            } else if (mode2) {
                PutEntries({4, 25, 46}, t);
                ClearFlags({4, 25, 46}, false);
            } else if (v4) {
                PutEntries({4}, t);
                ClearFlags({4}, card3);
            } else {
                PutEntries({4, 20}, t);
                ClearFlags({4, 20}, card3);
            }
        } else if (wide) {
            PutEntries({9, 38, 67}, t);
            ClearFlags({9, 38, 67}, false);
            PutEntries({8, 37, 66}, twice);
            ClearFlags({8, 37, 66}, false);
        } else if (mode2) {
            PutEntries({9, 30, 51}, t);
            ClearFlags({9, 30, 51}, false);
            PutEntries({8, 29, 50}, twice);
            ClearFlags({8, 29, 50}, false);
        } else if (v4) {
            PutEntries({9}, t);
            ClearFlags({9}, card3);
            PutEntries({8}, twice);
            ClearFlags({8}, card3);
        } else {
            PutEntries({9, 25}, t);
            ClearFlags({9, 25}, card3);
            PutEntries({8, 24}, twice);
            ClearFlags({8, 24}, card3);
        }
    });
}

int SetColBankingTime9918(int time) {
    if (time < 0 || time > 28) return 6;
    if (m_nColBankingSwitch == 0 && nchipID == 3) {
        m_nColBankingTime = (time + 3) * 33;
        SetBit(uData[69], 22, 31, 0);
        uData[69] |= static_cast<uint32_t>(m_nColBankingTime) << 22;
    } else {
        m_nColBankingTime = time + 3;
        SetBit(uData[70], 6, 10, 0);
        uData[70] |= static_cast<uint32_t>(m_nColBankingTime) << 6;
    }
    return 0;
}

int SetColBankingTime9832(int) {
    return 0;
}

void GetColBankingTime9935B(int* time) {
    ReadShutOrEntry(time, Bound());
}

void GetColBankingTime9935(int* time) {
    ReadShutOrEntry(time, Bound());
}

void GetColBankingTime9961(int* time) {
    ReadShutOrEntry(time, Bound());
}

void GetColBankingTime9930(int* time) {
    ReadShutOrEntry(time, 2 * Bound());
}

void GetColBankingTime9929(int* time) {
    ReadShutOrEntry(time, 2 * Bound());
}

void GetColBankingTime9931(int* time) {
    ReadEntry(time, 9);
}

void GetColBankingTime9919(int* time) {
    ReadEntry(time, 11);
}

void GetColBankingTime9918(int* time) {
    int t = 0;
    if (m_nColBankingSwitch == 0 && nchipID == 3) {
        m_nColBankingTime = static_cast<int>((uData[69] >> 22) & 0x3FF);
        t = m_nColBankingTime / 33 - 3;
        if (t < 0) t = 0;
    } else {
        m_nColBankingTime = static_cast<int>((uData[70] >> 6) & 0x1F);
        t = m_nColBankingTime - 3;
    }
    if (time != nullptr) *time = t;
}

void GetColBankingTime9832(int*) {}

int SetColBankingTime(int time) {
    if (bLoad != 1) return 5;
    const int id = nchipID;
    const int ver = m_nVersionID;
    if (id == 22) return SetColBankingTime9832(time);
    if (id == 5) return SetColBankingTime9961(time);
    if (id == 7 || id == 11 || id == 9) return SetColBankingTime9919(time);
    if (id == 6 || ((id == 4 || id == 10) && ver == 8)) return SetColBankingTime9930(time);
    if (id == 20) return SetColBankingTime9931(time);
    if (id == 12 || id == 17) return SetColBankingTime9935B(time);
    if (id == 8)
        return (ver == 9 || ver == 10) ? SetColBankingTime9935_v9(time)
                                       : SetColBankingTime9935(time);
    // Version 3 of the 9929 has the 9930's entries.
    if ((id == 4 || id == 10) && ver == 3) return SetColBankingTime9930(time);
    if (id == 4 || id == 10) return SetColBankingTime9929(time);
    return SetColBankingTime9918(time);
}

int GetColBankingTime(int* time) {
    if (bLoad != 1) return 5;
    const int id = nchipID;
    const int ver = m_nVersionID;
    if (id == 22)
        GetColBankingTime9832(time);
    else if (id == 5)
        GetColBankingTime9961(time);
    else if (id == 7 || id == 11 || id == 9)
        GetColBankingTime9919(time);
    else if (id == 6 || ((id == 4 || id == 10) && ver == 8))
        GetColBankingTime9930(time);
    else if (id == 20)
        GetColBankingTime9931(time);
    else if (id == 12 || id == 17)
        GetColBankingTime9935B(time);
    else if (id == 8)
        GetColBankingTime9935(time);
    else if (id == 4 && ver == 3)
        GetColBankingTime9930(time);
    else if (id == 4 || id == 10)
        GetColBankingTime9929(time);
    else
        GetColBankingTime9918(time);
    return 0;
}
