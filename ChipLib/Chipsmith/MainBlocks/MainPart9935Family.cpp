// Quantities and shared words of the 196-word programs of the 9935 family.
#include "MainPart9935Family.h"

#include "SettingAccessors.h"

using namespace mainpart;

namespace mainpart9935 {

namespace {

// Turns the global settings and the chosen result row into one SQuant, then writes the parts of a
// program that do not depend on its line section. Quantities comes first, and Head, Body and Tail
// only read its result and write into the caller's CProgram, so the image is untouched until the
// caller stores it. Words 113 to 169 are left to the caller. Outside the row forms loopLength is
// still 0 after Quantities and has to be set before Tail, which packs it.
int Min(int a, int b) {
    return a < b ? a : b;
}

}  // namespace

// A started group of eight counts whole: 65 lines give 9 groups, 9 * 6 + 8 = 62, and 62 / 16
// rounds up to 4.
int LineCount15() {
    return CeilDiv(CeilDiv(m_nTotalLine, 8.0) * 6.0 + 8.0, 16.0);
}

SQuant Quantities(int totalSubframes, int scanNum) {
    const ntmode9935rec& r = Chosen().mode9935;
    SQuant q{};
    const int mode = m_n9739Mode;
    q.mode = mode;
    q.mode2 = mode == 2;
    q.mode1011 = mode == 10 || mode == 11;
    q.mode678 = mode == 6 || mode == 7 || mode == 8;
    q.rowForm = q.mode678 || q.mode1011;
    q.sub = Div(totalSubframes, m_DefaultPara.nRepeatNum);
    const int g = r.tNumber9935 + 16;
    // Shares g out in portions of 25, with the uncapped rest in the last: tNumber9935 = 50 gives
    // 66, split as 25, 25, 16, 0.
    const int spans[4] = {Min(g, 25), Min(Max(g - 25, 0), 25), Min(Max(g - 50, 0), 25),
                          Max(g - 75, 0)};
    const bool longT = r.tNumber9935 - 1 > 35;
    // The two parts add up to tNumber9935 - 5. The low part stops at 31, the largest value that
    // fits above bit 11 of a word: 36 gives 31 and 0, 40 gives 31 and 4.
    const int splitLow = longT ? 31 : r.tNumber9935 - 5;
    const int splitHigh = longT ? r.tNumber9935 - 36 : 0;
    q.shiftUnits = m_nShiftLen / 16;
    q.lineBase = nSclk_mode != 0 ? 17 : 8;
    const int txFactor = (q.mode2 || q.mode1011) ? 3 : 1;
    q.txProduct = txFactor * scanNum * r.bitCount9935;
    if (q.rowForm) {
        const double divisor = (mode == 7 || mode == 10) ? 16.0 : 8.0;
        q.lineGroups = CeilDiv(m_nTotalLine, divisor);
        q.rowSpan = (nSclk_mode + 1) * q.lineGroups;
        // At least rowSpan + 1, so that the line sections' loop - span - 1 does not go negative. 8
        // groups at SCLK mode 1 span 16, and 16 shift units make the length 17.
        q.loopLength = Max(q.rowSpan + 1, q.shiftUnits + 1);
    }
    const int fixEnd = FIXOEADDR + OE_FIX0LEN + OE_FIX1LEN + OE_FIX2LEN + OE_FIX3LEN;
    for (int n = 0; n < 4; ++n) q.spanWord[n] = A(spans[n], fixEnd);
    q.tWordA = Sh(splitLow, 11, 0x3C0);
    q.tWordB = Sh(splitHigh, 11, 0x3FE);
    q.scanWord = K(scanNum - 1, 0x5);
    q.subframeWord = Sh(q.sub - 1, 6, 0x5);
    q.fix1Word = A(OE_FIX1LEN, FIXOEADDR + OE_FIX0LEN);
    // The result is not looked at: without a configuration the field stays 0.
    int red = 0, green = 0, third = 0;
    GetMPad(&red, &green, &third);
    // A third value of 0 or 1 shifts down to 0 and selects the word that carries the doubled
    // fixEnd address; 2 or 3 selects the fixed word.
    q.fix4Word = ((third >> 1) != 0) ? 0x43A0 : (0xD000 | (2 * fixEnd));
    q.shiftWord = S(q.shiftUnits - 1, 0x2);
    return q;
}

void Head(CProgram& p, const SQuant& q) {
    p.Set(0, {A(OE_FIX0LEN, FIXOEADDR), q.spanWord[0], q.spanWord[1], q.spanWord[2], q.spanWord[3],
              q.scanWord, 0x021F, K(m_DefaultPara.nRepeatNum - 1, 0x1), q.subframeWord, 0x001F});
}

void Body(CProgram& p, const SQuant& q) {
    const bool port = q.mode2 || q.mode1011;
    const bool m1011 = q.mode1011;
    const int tA = q.tWordA, tB = q.tWordB;
    const int fix1 = OE_FIX1LEN;
    if (port) {
        p.Set(10, {q.fix1Word, tA, tB, 0xB001, 0x1017, 0xC001, 0x1017, q.fix4Word,
                   m1011 ? 0x4B58 : A(fix1, FIXOEADDR + OE_FIX0LEN + OE_FIX1LEN), tA, tB});
    } else {
        p.Set(10,
              {0x4346, 0xF001, 0x0817, tA, tB, 0xB001, 0x1017, 0xC001, 0x1017, q.fix4Word, 0x060F});
    }
    p.Set(21, {0xB001, 0x1017, 0x028F, 0x05CF, 0xD001, 0x1017, 0xD440});
    p.Set(28, {port ? (m1011 ? 0x4B6A : Sh(fix1, 11, 0x36A)) : 0x060F});
    p.Set(29, {tA, tB, 0xB001, 0x1017, 0xE001, 0x1017, 0xD474, 0x070B, q.scanWord, 0x028F, 0x05CF,
               0x021F, 0x080B, 0x001F, K(6 * q.sub - 12, 0xD)});
    if (port)
        p.Set(44, {q.fix1Word, tA, tB, 0xB001, 0x1017, 0xC001, 0x1017, 0x0BB0, 0x8001});
    else
        p.Set(44, {0x4346, 0xF001, 0x0817, tA, tB, 0xB001, 0x1017, 0xC001, 0x1017});
    p.Set(53, {0x02CF, 0x05CF, 0x04CF});
    // Modes 10 and 11 also set port, so they must be tested first or they would get the words of
    // mode 2. The three lists have equal length, which keeps the later positions valid.
    if (m1011)
        p.Set(56, {0x1037, 0x2BB6, 0x001F, 0x001F, 0x001F, 0x4B58, tA, tB});
    else if (port)
        p.Set(56, {0x1037, 0x8001, 0x8001, 0x8001, 0x2BB6, Sh(fix1, 11, 0x358), tA, tB});
    else
        p.Set(56, {0x0BB0, 0x8001, 0x3037, 0x0BBE, 0x02CF, 0x001F, 0x001F, 0x074F});
    p.Set(64, {0xB001, 0x1017, 0xD001, 0x1017, 0x02CF, 0x05CF, 0x05CF, 0x0BB0, 0x8041, 0x1037});
    if (m1011)
        p.Set(74, {0x001F, 0x001F, 0x001F});
    else if (port)
        p.Set(74, {0x8041, 0x8041, 0x8041});
    else
        p.Set(74, {0x8041, 0x8041, 0x07CF});
    p.Set(77, {0x2BB6, Sh(fix1, 11, 0x36A), tA, tB, 0xB001, 0x1017, 0x02CF, 0x05CF, 0x05CF, 0xE001,
               0x1017, 0x0BB0, 0x8081, 0x1037});
    if (m1011)
        p.Set(91, {0x001F, 0x001F, 0x001F});
    else if (port)
        p.Set(91, {0x8081, 0x8081, 0x8081});
    else
        p.Set(91, {0x030F, 0x8081, 0x8081});
    p.Set(94, {0x2BB6, 0x068B, q.scanWord, 0x021F, 0x02CF, 0x05CF, 0x05CF, 0x080B, 0x001F, 0x18DB,
               q.scanWord, 0x021F, q.subframeWord, 0x0603, 0x001F});
    // Only the other modes but mode 1 take the second pair.
    const bool second = !port && !q.mode678 && q.mode != 1;
    p.Set(109, {second ? 0x0346 : 0x3346, second ? 0x3B7C : 0x0B7C, 0x037C, 0xFFFF});
}

void Tail(CProgram& p, const SQuant& q) {
    const int tx2 = 2 * TXADDR + 2;
    // The product is split by 15: 400 gives quotient 26, packed as 25, and remainder 10 in the
    // fifth word.
    p.Set(170, {0x800 | (2 * TXADDR), K(q.txProduct / 15 - 1, 0x1D), 0x7800 | tx2, 0x047B,
                Sh(q.txProduct % 15, 11, tx2), 0xFFFF, 0xFFFF, 0xF800 | (2 * IP_ADDR),
                0x8800 | (2 * IP_ADDR + 62), 0xFFFF, S(q.loopLength - 1, 0x5)});
    p.Run(181, 195, q.shiftWord);
}

}  // namespace mainpart9935
