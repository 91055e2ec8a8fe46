// Main blocks of the 9935 at version 7 and at the versions other than 7, 9
// and 10.
#include "MainPart9935Family.h"
#include "MainPartBlocks.h"

using namespace mainpart;
using mainpart9935::Sh;

namespace {

// The line fields the older program reads. The 9935 rows carry none of their
// own, and the ntmodext part of a result row keeps whatever an earlier chip's
// search left there; these rows take the values a never-filled row holds, so
// the program does not depend on the chip configured before.
struct SLineFields9935 {
    // Combined as lineUnitsA + lineUnitsB + groupCount * lineStep in the non-row program of
    // GenMainPart9935; lineUnitsA and groupCount are also packed there on their own.
    int lineUnitsA, lineUnitsB, lineStep, groupCount;
};
constexpr SLineFields9935 kLineFields9935 = {0, 0, 0, 0};

// Filled once by Quantities and only read afterwards. It is zeroed first, so lineGroups stays 0
// outside the row modes and tFlagWord[0], which no program uses, stays 0.
struct SQuant7 {
    bool rows;  // modes 6, 7 and 8
    int sub, units, lineGroups, loopLength;
    int fixStart[10];  // fixStart[k]: first word of fixed-OE table k
    int scanWord, shiftWord, fixWord, tHighWord, flexWord[4], tFlagWord[4], lsWord;
};

// Gives 0 for NaN and for values outside the int range, where a plain conversion would be
// undefined.
int Trunc(double x) {
    return (x < 2147483647.0 && x > -2147483648.0) ? static_cast<int>(x) : 0;
}

// Reads the global settings and the chosen row, so both must be in place before the call. Unlike
// the shared family version, it leaves loopLength final in every mode.
SQuant7 Quantities(int totalSubframes, int scanNum) {
    const int t = Chosen().mode9935.tNumber9935;
    const int mode = m_n9739Mode;
    SQuant7 q{};
    q.rows = mode == 6 || mode == 7 || mode == 8;
    q.sub = Div(totalSubframes, m_DefaultPara.nRepeatNum);
    q.units = m_nShiftLen / 16;
    const int lens[9] = {OE_FIX0LEN, OE_FIX1LEN, OE_FIX2LEN, OE_FIX3LEN, OE_FIX4LEN,
                         OE_FIX5LEN, OE_FIX6LEN, OE_FIX7LEN, OE_FIX8LEN};
    q.fixStart[0] = FIXOEADDR;
    // Running sum over the lengths, so their order in lens is the order of the tables in memory.
    // Lengths of 8 and 4 would start tables 1 and 2 at offsets 8 and 12. Entry 9 is the first word
    // after table 8.
    for (int k = 1; k <= 9; ++k) q.fixStart[k] = q.fixStart[k - 1] + lens[k - 1];
    if (q.rows) {
        const double divisor =
            mode == 7 ? static_cast<double>(Trunc(16.0 / std::pow(2.0, m_nRowChargeMode))) : 8.0;
        // Mode 7 scales with the charge mode: at 1 the divisor is 16 / 2 = 8, so 128 lines make 16
        // groups; at 2 it is 4 and they make 32.
        q.lineGroups = CeilDiv(m_nTotalLine, divisor);
        // The + 1 keeps loop - lg - 1 in the row programs at 0 or more. The shift units enter
        // without an extra step here.
        q.loopLength = Max(q.lineGroups + 1, q.units);
    } else {
        // Depends on the scan count, not on the line count, with a floor of 9: 64 scans and 8
        // units compare 5, 8 and 9, giving 9.
        q.loopLength = Max(Max(CeilDiv(scanNum, 16.0) + 1, q.units), 9);
    }
    q.scanWord = K(scanNum - 1, 0x5);
    q.shiftWord = S(q.units - 1, 0x2);
    // Leaves out the first word of table 1: the start moves up by one and the length drops by one
    // to match.
    q.fixWord = A(OE_FIX1LEN - 1, q.fixStart[1] + 1);
    // Counts what tNumber9935 has beyond 5 and is held at 0 below that: 5 gives 0, 6 gives 1.
    q.tHighWord = A(t - 1 > 4 ? t - 5 : 0, q.fixStart[4]);
    for (int n = 0; n < 4; ++n) q.flexWord[n] = K(q.fixStart[5] + 64 * n, 0x1);
    // Flag n turns on once tNumber9935 exceeds n + 1. A value of 4 sets flags 1 and 2 and leaves
    // flag 3 at 0; from 5 on all three are set.
    for (int n = 1; n <= 3; ++n) q.tFlagWord[n] = Sh(t - 1 > n ? 1 : 0, 11, 0x107);
    // Doubled address that the programs OR with 0x2000 or 0x1800, so it has to stay below those
    // bits.
    q.lsWord = 2 * (LS9929ADDR + 112);
    return q;
}

// Words 0 to 10 of both routines.
void Head(mainpart9935::CProgram& p, const SQuant7& q) {
    const ntmode9935rec& r = Chosen().mode9935;
    p.Set(0, {A(OE_FIX0LEN, FIXOEADDR), K(m_DefaultPara.nRepeatNum - 1, 0xD), K(q.sub - 1, 0x9),
              A(OE_FIX6LEN, q.fixStart[6]), A(r.tNumber9935 - 1, q.fixStart[9]),
              0x4000 | (2 * q.fixStart[8]), 0x800 | (2 * q.fixStart[6]), q.scanWord, q.fixWord,
              q.tHighWord, q.flexWord[0]});
}

// The transmit count words at k; rest is added to the remainder.
void Counts(mainpart9935::CProgram& p, int k, int txProduct, int rest) {
    const int tx2 = 2 * TXADDR + 2;
    // A product of 160 gives quotient 10, packed as 9, and remainder 10. With rest = 15 the last
    // field becomes 25; at most it is 14 + 15 = 29, which still fits the five bits above bit 11.
    p.Set(k, {0x800 | (2 * TXADDR), K(txProduct / 15 - 1, 0x1D), 0x7800 | tx2, 0x047B,
              Sh(txProduct % 15 + rest, 11, tx2)});
}

}  // namespace

// Both line sections fill exactly words 121 to 139, so everything from word 140 on is shared. The
// positions follow from the length of each list, so adding a value to one list means moving the
// next start index.
int GenMainPart9935_v7(MAIN_PART_ARGS) {
    (void)tNum, (void)reserved, (void)fix0Len, (void)fix1Len, (void)fix2Len, (void)fix3Len,
        (void)fix4Len, (void)fixLenSum, (void)totalSubframes2;
    const SQuant7 q = Quantities(totalSubframes, scanNum);
    const int* f = q.fixStart;
    const int* fw = q.flexWord;
    const int* tw = q.tFlagWord;
    mainpart9935::CProgram p;
    Head(p, q);
    p.Set(11, {tw[3],
               fw[1],
               tw[1],
               fw[2],
               tw[1],
               fw[3],
               0x0907,
               0xD000 | (2 * f[2]),
               0x800 | (2 * f[1]),
               0x070B,
               0x0413,
               q.scanWord,
               q.fixWord,
               q.tHighWord,
               fw[0],
               tw[3],
               fw[1],
               tw[1],
               fw[2],
               tw[1],
               fw[3],
               tw[1],
               0x800 | (2 * f[3]),
               0x8001,
               0x0B24,
               0x02CF,
               0x05CF,
               0x05CF,
               0x8801,
               0x0B26,
               0x9001,
               0x0B28,
               0x9801,
               0x0B2A,
               0xA001,
               0x0B2C,
               0xA801,
               0x0B2E,
               0x800 | (2 * (f[3] + 7)),
               0x800 | (2 * f[1]),
               0x028F,
               0x05CF,
               0x07CB,
               0x0493,
               K(q.sub - 1, 0x9),
               0x051B,
               A(m_nSet9935Value_57, f[1] + 1),
               A(m_nSet9935Value, f[9]),
               A(m_nSet9935Value_59, f[9])});
    p.Run(60, 120, 0xFFFF);
    const int loop = q.loopLength, lg = q.lineGroups;
    if (q.rows) {
        p.Set(121, {K(LS9737ADDR + 3 * lg, 0x11), 0x0099, K(loop - lg - 1, 0x15), 0x2000 | q.lsWord,
                    0x046B, K(lg - 1, 0x15), 0x1800 | q.lsWord, 0x0A57, 0x04AB, Sh(lg, 10, 0x23),
                    0x0633, 0x0011, 0x0011, K(LS9929ADDR, 0x11), 0x0E19, K(loop - 1, 0x15), 0x2347,
                    0x046B, 0x10F3});
    } else {
        p.Set(121, {0x0E19, K(loop - 1, 0x15), K(LS9929ADDR, 0x11), 0x1B47, K(LS9737ADDR, 0x11),
                    0x0AC7, 0x052B, 0x11B3, 0x2000 | q.lsWord, 0x004F, 0xFFFF, 0xFFFF, 0xFFFF,
                    0x0E19, K(loop - 1, 0x15), K(LS9929ADDR, 0x11), 0x2347, 0x046B, 0x1033});
    }
    p.Set(140, {0x2000 | q.lsWord, 0x004F, 0xFFFF, 0xFFFF, 0xFFFF});
    Counts(p, 145, Chosen().mode9935.bitCount9935 * scanNum, 0);
    p.Set(150, {0xFFFF, 0xFFFF, 0xF800 | (2 * IP_ADDR), 0x8800 | (2 * IP_ADDR + 62), 0xFFFF,
                S(loop - 1, 0x5)});
    p.Run(156, 170, q.shiftWord);
    // Only words 0 to 170 are built here, so the count cuts off the unused end of the 196-word
    // buffer.
    p.Store(171);
    return 0;
}

// Holds two separate programs. Modes 6, 7 and 8 use Head and the table starts from Quantities, 127
// words in all, and return early. The other modes get a 59-word program that takes its table
// positions from the fix0Len, fix1Len and fix2Len arguments instead of the OE constants, so a
// change to the table layout has to reach both sources.
int GenMainPart9935(MAIN_PART_ARGS) {
    (void)tNum, (void)reserved, (void)fix3Len, (void)fix4Len, (void)fixLenSum,
        (void)totalSubframes2;
    const SQuant7 q = Quantities(totalSubframes, scanNum);
    const int* f = q.fixStart;
    const int* fw = q.flexWord;
    const int* tw = q.tFlagWord;
    const int loop = q.loopLength, lg = q.lineGroups;
    mainpart9935::CProgram p;
    if (q.rows) {
        Head(p, q);
        p.Set(11, {tw[2],
                   fw[1],
                   tw[1],
                   fw[2],
                   tw[1],
                   0x028F,
                   0x048F,
                   fw[3],
                   0x0907,
                   0xD000 | (2 * f[2]),
                   0x800 | (2 * f[1]),
                   0x078B,
                   0x0413,
                   q.scanWord,
                   q.fixWord,
                   q.tHighWord,
                   fw[0],
                   tw[2],
                   fw[1],
                   tw[1],
                   0x028F,
                   0x05CF,
                   0x028F,
                   0x048F,
                   0x028F,
                   0x04CF,
                   fw[2],
                   tw[1],
                   fw[3],
                   tw[1],
                   0x4000 | (2 * f[3]),
                   0x800 | (2 * f[1]),
                   0x05CB,
                   0x0693,
                   K(q.sub - 1, 0x9),
                   0x079B,
                   0x800 | (2 * f[1])});
        p.Run(48, 52, 0xFFFF);
        // Starts 4 * lg words into the LS9737ADDR area, where version 7 uses 3 * lg.
        p.Set(53, {K(LS9737ADDR + 4 * lg, 0x11), 0x0099, K(loop - lg - 1, 0x15), 0x2000 | q.lsWord,
                   0x046B, K(lg - 1, 0x15), 0x1800 | q.lsWord, 0x0A57, 0x04AB, Sh(lg, 10, 0x23),
                   0x0633, K(LS9929ADDR, 0x11), 0x0E19, K(loop - 1, 0x15), 0x2347, 0x046B, 0x10F3,
                   0x2000 | q.lsWord, 0x004F});
        p.Run(72, 76, 0xFFFF);
        // Uses a fixed 10 per scan instead of the row's bitCount9935, and adds 15 to the
        // remainder: 16 scans give 160, packed as 9 and 25.
        Counts(p, 77, 10 * scanNum, 15);
        p.Run(82, 86, 0xFFFF);
        p.Set(87, {0xF800 | (2 * IP_ADDR), 0x8800 | (2 * IP_ADDR + 62)});
        p.Run(89, 93, 0xFFFF);
        p.Set(94, {S(loop - 1, 0x5)});
        p.Run(95, 126, q.shiftWord);
        p.Store(127);
        return 0;
    }
    const SLineFields9935& m = kLineFields9935;
    const int lineSum = m.lineUnitsA + m.lineUnitsB + m.groupCount * m.lineStep;
    const int txCount = Trunc(scanNum * lineSum / 15.0);
    const int tx2 = 2 * TXADDR + 2;
    // Below 208, which is 13 units of 16, word 17 stays at 0x0615. That equals Sh(12, 7, 0x15), so
    // the field has a floor of 12 and goes on with 13 at a length of 208.
    const bool narrow = m_nShiftLen < 208;
    p.Set(0, {K(FLEXOEADDR, 0x1),
              K(m_DefaultPara.nRepeatNum - 1, 0xD),
              A(fix0Len, FIXOEADDR),
              K(q.sub - 1, 0x9),
              q.scanWord,
              A(m.lineUnitsA + 8, FIXOEADDR + fix0Len),
              0x0907,
              A(fix2Len, FIXOEADDR + fix0Len + fix1Len),
              0x04CB,
              0x0553,
              0x05DB,
              0x800 | (2 * (FIXOEADDR + fix0Len)),
              0xFFFF,
              0xFFFF,
              0xFFFF,
              0xFFFF,
              0x0A99,
              narrow ? 0x0615 : Sh(q.units, 7, 0x15),
              K(LS9929ADDR, 0x11),
              0x1B47,
              K(LS9929ADDR + 3, 0x11),
              0x0AC7,
              0x112B,
              0x11B3,
              0x800 | (2 * (FIXOEADDR - 4)),
              0x004F,
              0xFFFF,
              0x800 | (2 * TXADDR),
              K(txCount - 2, 0x1D),
              0x7800 | tx2,
              0x047B,
              Sh(lineSum * scanNum - 15 * txCount + 15, 11, tx2),
              0xFFFF,
              0xF800 | (2 * IP_ADDR),
              0x8800 | (2 * IP_ADDR + 62),
              0xFFFF,
              narrow ? 0x0065 : S(q.units, 0x5)});
    p.Run(37, 56, S(q.units - 1, 0x6));
    p.Set(57, {0x0005, 0x0071});
    // Writes words 0 to 58 and leaves the program area from word 59 on as it was.
    p.Store(59);
    // SetBit16 keeps these fields only in the row modes of this chip.
    SetBit16(IP_ADDR + 13, 7, 7, 1, false, false);
    // With the zero line fields the stored value is 0 + 1 = 1.
    SetBit16(IP_ADDR + 13, 8, 11, static_cast<uint16_t>(m.groupCount + 1), false, false);
    return 0;
}
