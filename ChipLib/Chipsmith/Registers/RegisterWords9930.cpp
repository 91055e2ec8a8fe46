// Register words of the 9930 family (the 9930 and the 9929 at version 8):
// the mode's codes, the shift-chain length, the colour values and the scan
// count.
#include "RegisterWords.h"
#include "configDLL6619.h"

using namespace regwords;

namespace {

// The chain length in units of 16, less one; its two three-bit fields keep
// the low six bits.
int ChainLength() {
    return m_nShiftLen / 16 - 1;
}

int Scan7() {
    return (m_n9739Mode == 8 && m_nScan > 7) ? 7 : m_nScan - 1;
}

bool PCondition() {
    return m_nVersionID == 8 || (nchipID == 6 && m_n9930cFactor == 0);
}

bool Is9929() {
    return nchipID == 4 || nchipID == 10;
}

// The codes of one register set at slot j, with the code words of the
// layout: U at u, P at p, F at f, SL at sl, SH at sh.
struct SSlots {
    int u, p, f, sl, sh;
};

void SetSlot(const SModeCodes& c, int j, const SSlots& o, bool writeP, bool pTop) {
    const int b = LS9929ADDR;
    const int s = ChainLength();
    Put(b + j, 0, 5, c.code);
    Put(b + o.u + j, 0, 3, c.U);
    if (writeP) {
        Put(b + o.p + j, 0, 3, c.P);
        if (pTop) Put(b + o.p + j, 4, 5, 1);
    }
    Put(b + o.f + j, 4, 4, c.F);
    Put(b + o.sl + j, 3, 5, s & 7);
    Put(b + o.sh + j, 0, 2, (s >> 3) & 7);
}

constexpr SSlots kWide = {16, 24, 32, 64, 104};
constexpr SSlots kNarrow = {8, 12, 16, 32, 52};

}  // namespace

int Gen9929Para9930_v5() {
    const SModeCodes c = ModeCodes();
    const ntmodext& m = Chosen().mode;
    const int b = LS9929ADDR;
    const bool writeP = PCondition();
    const bool pTop = Is9929();
    if (Modes1011() || m_n9739Mode == 2) {
        for (int j : {0, 4}) SetSlot(c, j, kWide, writeP, pTop);
        if (Modes1011()) {
            const int code = m.nY2 == 1 ? Pt5(m.nT + 1) : c.K;
            for (int j = 5; j <= 7; ++j)
                Put(m_n9736CFlag == 1 ? b + 112 + j : b + j, 0, 4, code, true);
        }
        FixedColourValue();
    } else if (Modes678()) {
        for (int j = 0; j < 8; ++j) {
            if (j == 3) continue;
            if (j != 7) {
                SetSlot(c, j, kWide, writeP, pTop);
            } else {
                Put(m_n9736CFlag == 1 ? b + 119 : b + 7, 0, 4, m.nY2 == 1 ? 16 : c.K, true);
            }
        }
        const int s = m_nScan - 1;
        for (int k = 0; k < 8; ++k) {
            if (k == 3) continue;
            if (k != 7) {
                for (int w : {8, 184, 208}) Put(b + w + k, 0, 5, s);
            } else if (m_n9736CFlag == 1) {
                Put(b + 103, 0, 5, Scan7(), true);
            } else {
                for (int w : {15, 143, 167, 191, 215}) Put(b + w, 0, 5, Scan7(), true);
            }
        }
        HeldColourValue(8, true);
    } else {
        for (int i = 0; i < 3; ++i) SetSlot(c, i, kNarrow, writeP, pTop);
        HeldColourValue(4, false);
    }
    return 0;
}

int Gen9929Para9930() {
    const SModeCodes c = ModeCodes();
    const int b = LS9929ADDR;
    const int s = m_nScan - 1;
    if (Modes678()) {
        for (int j = 0; j < 8; ++j) {
            if (j == 3) continue;
            if (j != 7) {
                SetSlot(c, j, kWide, true, false);
            } else {
                Put(b + 7, 5, 5, c.L, true);
                Put(b + 23, 0, 3, c.U, true);
            }
        }
        HeldColourValue(8, true);
        for (int k = 0; k < 7; ++k)
            if (k != 3) Put(b + 8 + k, 0, 5, s);
        Put(b + 15, 0, 5, Scan7(), true);
    } else if (m_n9739Mode == 2) {
        PutMode2Codes(b, c);
        Put(b + 4, 0, 5, 3 * m_nScan - 1);
        StartScanMode2();
    } else {
        for (int i = 0; i < 3; ++i) SetSlot(c, i, kNarrow, true, false);
        HeldColourValue(4, false);
        if (Modes1011()) {
            Put(b + 8, 0, 5, 3 * m_nScan - 1);
            Put(b + 12, 0, 5, 3 * m_nScan - 1);
            for (int k = 13; k <= 15; ++k) Put(b + k, 0, 5, s, true);
        } else {
            for (int k = 4; k <= 6; ++k) Put(b + k, 0, 5, s);
        }
    }
    return 0;
}
