// Register words of the 9961 and of the 9935 family: the mode's codes, the
// shift-chain length, the low-bit count and the scan count.
#include "RegisterWords.h"
#include "configDLL6619.h"

using namespace regwords;

namespace {

// Register offsets of one 9935-family routine; -1 where it has no such field.
struct SLayout {
    int shift;     // S, bits 0-5
    int shiftTop;  // bit 6 of S, into bit 7
    int tCount;    // tNumber9935 - 1
    int lowA;      // first two of the six low-bit words, bit 5
    int lowB;
    int highBit;  // second low-bit word, bit 0
    int w;        // scan word of modes 8, 6 and 7
    int wk;       // W(k) = base + wk + k in modes 10 and 11
};

int ShiftUnits() {
    return m_nShiftLen / 16 - 1;
}

int ScanLess1() {
    return m_nScan - 1;
}

int Scan7() {
    return (m_n9739Mode == 8 && m_nScan > 7) ? 7 : m_nScan - 1;
}

void SetFields(const SLayout& l) {
    const int b = LS9929ADDR;
    const ntmode9935rec& m = Chosen().mode9935;
    const int n = InModes({2, 10, 11}) ? 1 : 3;
    const int s = ShiftUnits();
    const int b0 = (m.bitCount9935 - 10) & 1;
    const int b1 = ((m.bitCount9935 - 10) >> 1) & 1;
    for (int i = 0; i < n; ++i) {
        // The 9936 carries bit 6 in another word; the others hold six bits.
        Put(b + l.shift + i, 0, 5,
            l.shiftTop >= 0 ? static_cast<int>(static_cast<unsigned>(s) & 63u) : s);
        if (l.shiftTop >= 0)
            Put(b + l.shiftTop + i, 7, 7, static_cast<int>((static_cast<unsigned>(s) >> 6) & 1u));
        Put(b + l.tCount + i, 0, 5, m.tNumber9935 - 1);
        for (int w : {b + l.lowA + i, b + l.lowB + i, b + i, b + 4 + i, 900 + i, 920 + i})
            Put(w, 5, 5, b0);
        Put(b + l.highBit + i, 0, 0, b1);
    }
}

void ScanFields(const SLayout& l) {
    const int b = LS9929ADDR;
    const int s = ScanLess1();
    if (Modes678()) {
        for (int k = 12; k <= 14; ++k) Put(b + k, 0, 5, s);
        Put(b + l.w, 0, 5, Scan7());
    } else if (m_n9739Mode == 2) {
        for (int w = 909; w <= 911; ++w) Put(w, 0, 0, s >> 5);
        for (int w = 905; w <= 907; ++w) Put(w, 11, 15, s & 31);
        Put(b + 12, 0, 5, 3 * m_nScan - 1);
        StartScanMode2();
    } else if (Modes1011()) {
        Put(b + 12, 0, 5, 3 * m_nScan - 1);
        for (int k = 1; k <= 3; ++k) Put(b + l.wk + k, 0, 5, s);
    } else {
        Put(911, 0, 0, s >> 5);
        Put(907, 11, 15, s & 31);
        for (int k = 12; k <= 14; ++k) Put(b + k, 0, 5, s);
    }
}

void Gen9935Family(const SLayout& l) {
    SetFields(l);
    ScanFields(l);
}

}  // namespace

int Gen9929Para9961() {
    // SetBit16 places these fields four bits higher on this chip.
    const SModeCodes c = ModeCodes();
    const int b = LS9929ADDR;
    for (int i = 0; i < 3; ++i) {
        Put(b + i, 0, 5, c.code);
        Put(b + 8 + i, 0, 3, c.U);
        Put(b + 12 + i, 0, 3, c.P);
        Put(b + 16 + i, 4, 4, c.F);
    }
    return 0;
}

int Gen9929Para9936() {
    Gen9935Family({72, 24, 28, 120, 124, 96, 51, 48});
    return 0;
}

int Gen9929Para9935B() {
    Gen9935Family({72, -1, 28, 120, 124, 96, 51, 48});
    return 0;
}

int Gen9929Para9935_v10() {
    const int c = 40 * m_n9736CFlag;
    Gen9935Family({72, -1, 28, 104, 108, 96, c + 11, c + 8});
    return 0;
}

int Gen9929Para9935_v9() {
    Gen9935Family({80, -1, 28, 136, 140, 104, 11, 8});
    return 0;
}

int Gen9929Para9935() {
    const int b = LS9929ADDR;
    const ntmode9935rec& m = Chosen().mode9935;
    const int sh = ShiftUnits();
    const int b0 = (m.bitCount9935 - 10) & 1;
    const int b1 = ((m.bitCount9935 - 10) >> 1) & 1;
    const int s = ScanLess1();
    if (m_n9739Mode == 2) {
        Put(b + 80, 0, 5, sh);
        Put(b + 28, 0, 5, m.tNumber9935 - 1);
        for (int w : {136, 140, 0, 4}) Put(b + w, 5, 5, b0);
        Put(b + 104, 0, 0, b1);
    } else if (!Modes1011()) {
        for (int i = 0; i < 3; ++i) {
            Put(b + 72 + i, 0, 5, sh);
            Put(b + 20 + i, 0, 5, m.tNumber9935 - 1);
            Put(b + 96 + i, 5, 5, b0);
            Put(b + 100 + i, 0, 0, b1);
        }
    }
    if (Modes678()) {
        for (int k = 4; k <= 7; ++k) Put(b + k, 0, 5, s);
        if (m_n9739Mode == 8 && m_nScan > 7) Put(b + 7, 0, 5, 7);
    } else if (m_n9739Mode == 2) {
        Put(b + 4, 0, 5, 3 * m_nScan - 1);
        StartScanMode2();
    } else if (Modes1011()) {
        Put(b + 8, 0, 5, 3 * m_nScan - 1);
        Put(b + 12, 0, 5, 3 * m_nScan - 1);
        for (int k = 13; k <= 15; ++k) Put(b + k, 0, 5, s, true);
    } else {
        for (int k = 4; k <= 6; ++k) Put(b + k, 0, 5, s);
    }
    return 0;
}
