// Main blocks of the 9919 and the 9917: one program, the 9917 differing in
// the words of its T tables.
#include "MainPartBlocks.h"
#include "MainPartWords.h"

using namespace mainpart;

namespace {

// One of two words by the SCLK mode.
int Sclk(int off, int on) {
    return nSclk_mode == 1 ? on : off;
}

// Fills words 0 to 97 of the block; unused slots get kEmpty, so that later words keep their place
// in both layouts. s scales lengths and counts with the SCLK mode, and f2 to f4 are running sums
// of the passed lengths. The T16 count comes from the chosen 9919 record, so the scan mode must be
// selected first, for the 9917 too.
void Generate(bool is9917, int tNum, int totalSubframes, int scanNum, int fix0Len, int fix1Len,
              int fix2Len, int fix3Len, int fix4Len) {
    const int t16 = Chosen().mode9919.t16Count9919;
    const int mode = m_n9739Mode;
    const bool layout1 = mode == 6 || mode == 7 || mode == 8;
    const int s = nSclk_mode + 1;
    const int e1 = FIXOEADDR + OE_FIX0LEN;
    const int f2 = FIXOEADDR + fix0Len + fix1Len;
    const int f3 = f2 + fix2Len;
    const int f4 = f3 + fix3Len;
    const int m = Div(totalSubframes, m_DefaultPara.nRepeatNum);
    const int g = m_nShiftLen / 16;
    // In mode 7 the divisor halves with each charge step (16, 8, 4), so 64 lines at charge mode 2
    // give h = 16.
    const double d = mode == 7 ? 16.0 / std::pow(2.0, m_nRowChargeMode) : 8.0;
    const int h = CeilDiv(m_nTotalLine, d);
    // j is at least h, which keeps 4 * s * (j - h) in word 31 from going negative.
    const int j = Max(h, g);
    const int t = t16 + 3 * tNum - 14;
    const int p = CeilDiv(scanNum, 16.0);
    const int v = CeilDiv(CeilDiv(m_nTotalLine, 8.0) * 6.0 + 8.0, 16.0);
    // Never below 7 * s; with s = 1, p = 2 and g = 8 it is 9.
    int z = Max(7 * s, s * (Max(p, g) + 1));
    if (mode == 15) z = Max(z, v);
    const int b = tNum * scanNum * (totalSubframes == 7 ? 1 : totalSubframes);
    // b is split into q - 1 parts of 15 and a rest of 15 to 29 for word 54: b = 128 gives q = 8, 7
    // x 15 = 105 and 23 left over. Word 51 holds q - 2, which is non-negative only from b = 30 up.
    const int q = static_cast<int>(static_cast<double>(b) / 15.0);
    const bool t2 = tNum == 2;

    Put(0, A(OE_FIX0LEN, FIXOEADDR));
    Put(1, K(m_DefaultPara.nRepeatNum - 1, 13));
    Put(2, K(4 * (m - 1), 9));
    Put(3, K(scanNum - 1, 5));
    Put(4, t2 ? A(OE_FIX1LEN - (is9917 ? 5 : 4), e1) : A(OE_FIX1LEN, e1));
    Put(5, K(FLEXOEADDR + (t2 ? 1 : 0), 1));
    Put(6, t2 ? 0x0907 : 0x1107);
    Put(7, A(fix2Len, f2));
    Put(8, K(FLEXOEADDR + 2, 1));
    Put(9, 0x1107);
    if (t2 && is9917) {
        Put(10, A(0, f2));
        Put(11, A(0, f2));
    } else if (t2) {
        Put(10, A(1, f3));
        Put(11, A(0, f3 + 1));
    } else if (is9917 && layout1) {
        Put(10, A(2 * tNum - 5, f3));
        Put(11, A(2 * tNum - 6, f3 + 2 * tNum - 5));
    } else {
        // The second part starts where the first ends, and an odd t gives the extra one to the
        // first: 11 becomes 6 and 5, the latter at f3 + 6.
        Put(10, A(t - t / 2, f3));
        Put(11, A(t / 2, f3 + t - t / 2));
    }
    Put(12, is9917 && (!layout1 || t2) ? A(0, f4) : A(fix4Len, f4));
    Put(13, A(1, f4 + (is9917 ? fix4Len : 6)));
    Put(14, 0x068B);
    Put(15, 0x1313);
    Put(16, 0x079B);
    Put(17, 0x0125);
    Put(18, A(7, e1));
    Fill(19, 22, kEmpty);
    if (layout1) {
        Put(23, K(LS9929ADDR, 17));
        Put(24, Sclk(0x0899, 0x1119));
        Put(25, K(j, 21));
        Put(26, Sclk(0x2347, 0x4347));
        Put(27, 0x046B);
        Put(28, Sclk(0x10F3, 0x20F3));
        Put(29, K(FLEXOEADDR - s * h, 25));
        Put(30, K(j, 21));
        Put(31, K(4 * s * (j - h), 17));
        Put(32, A(4 * s, LS9929ADDR));
        Put(33, Sclk(0x1063, 0x2063));
        Put(34, K(s * h - 1, 17));
        Put(35, A(3, LS9929ADDR));
        Put(36, 0x0B47);
        Put(37, A(3 * nSclk_mode, LS9929ADDR + 4));
        Put(38, Sclk(0x0023, 0x0423));
        Put(39, Sclk(0x0347, 0x0B47));
        Put(40, 0x0563);
        // s * h sits above the fixed 51, from bit 10 up. The cut to 16 bits leaves it six bits, so
        // it fits up to 63; a product of 8 gives 0x2033.
        Put(41, static_cast<uint16_t>((static_cast<uint32_t>(s * h) << 10) | 51u));
        Put(42, 0x06EB);
        Put(43, A(4 * s, LS9929ADDR));
        Put(44, 0x004F);
    } else {
        Put(23, Sclk(0x0199, 0x0319));
        Put(24, K(z - 1, 21));
        Put(25, K(LS9929ADDR, 17));
        Put(26, 0x1B47);
        Put(27, K(LS9737ADDR, 17));
        Put(28, 0x0AC7);
        Put(29, Sclk(0x002B, 0x042B));
        Put(30, K(LS9929ADDR + 4, 17));
        Put(31, Sclk(0x0347, 0x1B47));
        Put(32, K(LS9737ADDR, 17));
        Put(33, Sclk(0x02C7, 0x0AC7));
        Put(34, 0x066B);
        Put(35, Sclk(0x12F3, 0x22F3));
        Put(36, A(4 * s, LS9929ADDR));
        Put(37, 0x004F);
        Fill(38, 44, kEmpty);
    }
    Fill(45, 49, kEmpty);
    Put(50, A(1, TXADDR));
    Put(51, K(q - 2, 29));
    Put(52, A(15, TXADDR + 1));
    Put(53, 0x047B);
    Put(54, A(b - 15 * (q - 1), TXADDR + 1));
    Fill(55, 59, kEmpty);
    Put(60, A(31, IP_ADDR));
    // Starts where the 31 of word 60 end; the two together cover 48.
    Put(61, A(17, IP_ADDR + 31));
    Fill(62, 64, kEmpty);
    Put(65, layout1 ? S(s * (j + 1) - 1, 5) : S(z - 1, 5));
    Fill(66, 97, S(g - 1, 6));
}

}  // namespace

int GenMainPart9919(MAIN_PART_ARGS) {
    (void)reserved, (void)fixLenSum, (void)totalSubframes2;
    Generate(false, tNum, totalSubframes, scanNum, fix0Len, fix1Len, fix2Len, fix3Len, fix4Len);
    return 0;
}

int GenMainPart9917(MAIN_PART_ARGS) {
    (void)reserved, (void)fixLenSum, (void)totalSubframes2;
    Generate(true, tNum, totalSubframes, scanNum, fix0Len, fix1Len, fix2Len, fix3Len, fix4Len);
    return 0;
}
