// Fixed-pattern, bit-ratio, fitted 8-T, spare, Nuvalo and 22-bit OE
// routines and the 4-T and 5-T selecting entries.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "OeCountedRows.h"
#include "OeFixture.h"
#include "ScanModes.h"

namespace {

using Oe = std::array<int, 16>;
using Lower = std::vector<std::pair<int, int>>;

// The plans of the worked cases: slots, high bits shown in every sub-frame,
// and what the last slot shows.
const Lower k8t65 = {{8, 30}, {7, 15}, {6, 5}, {5, 5}, {4, 5}, {3, 2}, {2, 1}, {1, 1}, {0, 1}};
const Lower k4t48 = {{12, 18}, {11, 12}, {10, 6}, {9, 2}, {8, 2}, {7, 2},
                     {6, 2},   {5, 1},   {4, 1},  {3, 1}, {2, 1}};
const Lower k8t39 = {{8, 18}, {7, 9}, {6, 3}, {5, 3}, {4, 2}, {3, 1}, {2, 1}, {1, 1}, {0, 1}};
const Lower k4t7 = {{12, 3}, {11, 2}, {10, 1}, {9, 1}};
// Bit 8 in 30 of 39 sub-frames: below bit 15's count, above half of it.
const Lower k8t39Bit8 = {{8, 30}, {7, 5}, {6, 2}, {5, 1}, {4, 1}};

struct SWorked {
    const char* name;
    OeCalcFn routine;
    int nT, high;
    const Lower* lower;  // null: the 5 T 60 worked counts
    int seg, minPulse, fix;
    double x;
    int pulse, lowPulse;
    int from;  // first bit the case gives
    Oe oe;
};

TEST_F(OeTest, WorkedCasesOfTheFixedPatternRoutines) {
    const SWorked cases[] = {
        {"ratio 8 T 65",
         oecalc_8t_65_dn,
         8,
         7,
         &k8t65,
         1000,
         20,
         3,
         1.3,
         5,
         5,
         0,
         {15, 15, 16, 16, 15, 26, 51, 34, 34, 16, 16, 16, 63, 125, 250, 500}},
        {"fixed low bits 4 T 48",
         oecalc_4t_48__,
         4,
         3,
         &k4t48,
         1000,
         20,
         3,
         1.2,
         5,
         5,
         2,
         {5, 5, 24, 36, 24, 47, 36, 66, 125, 243, 160, 157, 205, 128, 256, 512}},
        {"fixed low bits 5 T 60",
         oecalc_5t_60__,
         5,
         4,
         nullptr,
         1000,
         20,
         3,
         1.2,
         5,
         5,
         0,
         {11, 16, 11, 21, 16, 26, 46, 85, 55, 104, 101, 98, 65, 130, 260, 520}},
        {"fixed high bits 5 T 60",
         oecalc_5t_60_dn_,
         5,
         4,
         nullptr,
         1000,
         20,
         3,
         1.3,
         5,
         5,
         0,
         {16, 23, 16, 31, 23, 41, 75, 144, 94, 182, 179, 176, 141, 128, 256, 512}},
        {"4 T 7",
         oecalc_4t_7,
         4,
         3,
         &k4t7,
         16382,
         20,
         2,
         1.0,
         5,
         5,
         9,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 896, 1792, 1792, 2390, 2049, 4095, 8188}},
        {"fitted 8 T 39",
         oecalc_8t_m,
         8,
         7,
         &k8t39,
         16382,
         10,
         0,
         1.0,
         5,
         3,
         0,
         {20, 39, 78, 156, 156, 208, 415, 277, 277, 255, 374, 613, 1092, 2047, 3960, 7784}},
        {"fitted 8 T 39, three-level at X = 1",
         oecalc_8t_m_3lv,
         8,
         7,
         &k8t39,
         16382,
         10,
         0,
         1.0,
         5,
         3,
         0,
         {20, 39, 78, 156, 156, 208, 415, 277, 277, 255, 374, 613, 1092, 2047, 3960, 7784}},
        {"fitted 8 T 39 at X = 2.5: X on the boundary bit",
         oecalc_8t_m,
         8,
         7,
         &k8t39,
         16382,
         10,
         0,
         2.5,
         5,
         3,
         0,
         {49, 98, 195, 389, 389, 518, 1036, 691, 691, 255, 374, 613, 1092, 2047, 3960, 7784}},
        {"fitted 8 T 39, three-level at X = 2.5: 1.5 on bits 8 and 4",
         oecalc_8t_m_3lv,
         8,
         7,
         &k8t39,
         16382,
         10,
         0,
         2.5,
         5,
         3,
         0,
         {44, 88, 175, 350, 350, 311, 622, 415, 415, 255, 374, 613, 1092, 2047, 3960, 7784}},
        {"fitted 8 T 39 at X = 2",
         oecalc_8t_m,
         8,
         7,
         &k8t39,
         16382,
         10,
         0,
         2.0,
         5,
         3,
         0,
         {39, 78, 156, 311, 311, 415, 829, 553, 553, 255, 374, 613, 1092, 2047, 3960, 7784}},
        {"fitted 8 T 39, three-level at X = 2: 2 on bits 8 and 4",
         oecalc_8t_m_3lv,
         8,
         7,
         &k8t39,
         16382,
         10,
         0,
         2.0,
         5,
         3,
         0,
         {78, 156, 311, 622, 622, 415, 829, 553, 553, 255, 374, 613, 1092, 2047, 3960, 7784}},
        {"fitted 8 T: bit 8 in 30 of 39 is no high bit",
         oecalc_8t_m,
         8,
         7,
         &k8t39Bit8,
         16382,
         10,
         0,
         1.0,
         5,
         3,
         4,
         {0, 0, 0, 0, 311, 622, 622, 498, 166, 255, 374, 613, 1092, 2047, 3960, 7784}},
    };
    for (const auto& c : cases) {
        m_nPulse = c.pulse;
        m_nLowPulse = c.lowPulse;
        m_n16to16Mode = 1;
        if (c.lower != nullptr)
            Rows(c.nT, c.high, *c.lower);
        else
            WorkedCase();
        ASSERT_EQ(c.routine(c.seg, c.minPulse, c.fix, c.x, table.data(), &mode, nullptr), 0)
            << c.name;
        const Oe v = Values();
        for (int b = c.from; b < 16; ++b) EXPECT_EQ(v[b], c.oe[b]) << c.name << " bit " << b;
    }
}

// The fixed-low-bit routines with the colour-0 error values through the
// 9931's store, worked by hand (python3): offset 2 (e1 1.6) widens the
// segment of the two-level members and raises the fill floor, error field 63
// keeps it off the OE values (L keeps the low pulse), offset -1 (e1 -1.6).
// Segment 1000, minimum pulse 20, fix 3, then segment 100, minimum pulse 5,
// fix 0, where the fill value falls to its floor; R0 scale 1.3, pulse = low
// pulse = 5; -1: bit not shown.
TEST_F(OeTest, FixedLowBitsWithTheErrorValues) {
    using Counts = std::array<int, 16>;
    const Counts k48 = {0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 6, 12, 18, 48, 48, 48};
    const Counts k60 = {1, 1, 1, 1, 2, 2, 2, 2, 6, 6, 12, 24, 60, 60, 60, 60};
    const Counts k64 = {0, 0, 1, 1, 2, 2, 2, 2, 2, 2, 4, 14, 32, 64, 64, 64};
    struct SCase {
        OeCalcFn routine;
        Counts cnt;
        int nT, seg, minPulse, fix;
        double e1;
        int field;
        std::array<int, 16> oe;
    };
    const SCase cases[] = {
        {oecalc_4t_48__,
         k48,
         4,
         1000,
         20,
         3,
         1.6,
         0,
         {-1, -1, 23, 36, 23, 49, 37, 69, 133, 262, 172, 169, 222, 127, 256, 514}},
        {oecalc_4t_48__,
         k48,
         4,
         1000,
         20,
         3,
         1.6,
         63,
         {-1, -1, 25, 38, 25, 51, 39, 71, 135, 264, 174, 171, 224, 129, 258, 516}},
        {oecalc_4t_48__,
         k48,
         4,
         1000,
         20,
         3,
         -1.6,
         0,
         {-1, -1, 26, 39, 26, 51, 39, 71, 134, 261, 173, 170, 222, 128, 255, 509}},
        {oecalc_5t_60__,
         k60,
         5,
         1000,
         20,
         3,
         1.6,
         0,
         {9, 15, 9, 20, 15, 26, 47, 90, 58, 111, 108, 105, 64, 130, 262, 526}},
        {oecalc_5t_60__,
         k60,
         5,
         1000,
         20,
         3,
         1.6,
         63,
         {11, 17, 11, 22, 17, 28, 49, 92, 60, 113, 110, 107, 66, 132, 264, 528}},
        {oecalc_5t_60__,
         k60,
         5,
         1000,
         20,
         3,
         -1.6,
         0,
         {12, 18, 12, 23, 18, 28, 50, 92, 60, 113, 110, 107, 66, 131, 261, 521}},
        {oecalc_5t_60_lv3__,
         k60,
         5,
         1000,
         20,
         3,
         1.6,
         0,
         {13, 20, 13, 27, 15, 26, 48, 92, 59, 85, 82, 79, 65, 130, 260, 520}},
        {oecalc_5t_60_lv3__,
         k60,
         5,
         1000,
         20,
         3,
         1.6,
         63,
         {15, 22, 15, 29, 17, 28, 50, 94, 61, 87, 84, 81, 65, 130, 260, 520}},
        {oecalc_5t_60_lv3__,
         k60,
         5,
         1000,
         20,
         3,
         -1.6,
         0,
         {16, 23, 16, 30, 18, 29, 51, 95, 62, 88, 85, 82, 65, 130, 260, 520}},
        {oecalc_4t_64__,
         k64,
         4,
         1000,
         20,
         3,
         1.6,
         0,
         {-1, -1, 15, 15, 15, 25, 47, 89, 174, 345, 342, 193, 166, 127, 256, 514}},
        {oecalc_4t_64__,
         k64,
         4,
         1000,
         20,
         3,
         1.6,
         63,
         {-1, -1, 17, 17, 17, 27, 49, 91, 176, 347, 344, 195, 168, 129, 258, 516}},
        {oecalc_4t_64__,
         k64,
         4,
         1000,
         20,
         3,
         -1.6,
         0,
         {-1, -1, 17, 17, 17, 28, 49, 91, 175, 342, 339, 193, 166, 128, 255, 509}},
        {oecalc_4t_64_lv3__,
         k64,
         4,
         1000,
         20,
         3,
         1.6,
         0,
         {-1, -1, 20, 20, 20, 25, 47, 90, 176, 265, 262, 147, 126, 128, 256, 512}},
        {oecalc_4t_64_lv3__,
         k64,
         4,
         1000,
         20,
         3,
         1.6,
         63,
         {-1, -1, 22, 22, 22, 27, 49, 92, 178, 267, 264, 149, 128, 128, 256, 512}},
        {oecalc_4t_64_lv3__,
         k64,
         4,
         1000,
         20,
         3,
         -1.6,
         0,
         {-1, -1, 23, 23, 23, 28, 50, 93, 179, 268, 265, 150, 129, 128, 256, 512}},
        {oecalc_4t_48__,
         k48,
         4,
         100,
         5,
         0,
         1.6,
         0,
         {-1, -1, 6, 10, 6, 14, 5, 5, 11, 24, 15, 15, 21, 11, 24, 50}},
        {oecalc_5t_60__,
         k60,
         5,
         100,
         5,
         0,
         1.6,
         0,
         {6, 10, 6, 14, 5, 5, 5, 6, 5, 8, 8, 8, 5, 10, 22, 46}},
        {oecalc_5t_60_lv3__,
         k60,
         5,
         100,
         5,
         0,
         1.6,
         0,
         {6, 10, 6, 14, 5, 5, 5, 6, 5, 6, 6, 6, 6, 12, 24, 48}},
        {oecalc_4t_64__,
         k64,
         4,
         100,
         5,
         0,
         1.6,
         0,
         {-1, -1, 5, 5, 5, 5, 5, 6, 15, 32, 32, 17, 15, 11, 24, 50}},
        {oecalc_4t_64_lv3__,
         k64,
         4,
         100,
         5,
         0,
         1.6,
         0,
         {-1, -1, 5, 5, 5, 5, 5, 6, 14, 22, 22, 12, 10, 12, 24, 48}},
        {oecalc_4t_64__,
         k64,
         4,
         100,
         5,
         0,
         1.6,
         0,
         {-1, -1, 5, 5, 5, 5, 5, 6, 15, 32, 32, 17, 15, 11, 24, 50}},
    };
    OeErrorValues errors;
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << row++);
        errors.Row(c.e1, c.field);
        Rows(c.nT, 0, {});
        CountedRows(bits, mode, table, c.nT, &c.cnt[0]);
        ASSERT_EQ(c.routine(c.seg, c.minPulse, c.fix, 1.3, table.data(), &mode, nullptr), 0);
        const auto v = Values();
        for (int b = 0; b < 16; ++b) EXPECT_EQ(v[b], c.oe[b]) << "bit " << b;
    }
    // The last row: the fill value of the 4-T 64 routine rose to its floor,
    // low pulse + offset = 7; bit 15 is 52 wide.
    EXPECT_NEAR(weights[2], 7 * 65536.0 / (2 * 64 * 52), 1e-9);
}

// A slot order [1, 0, 2, 3] reads slot s of every sub-frame from column
// order[s]: the same table as the bit table with its first two columns
// swapped, in all three planes; a null weight buffer changes nothing else.
TEST_F(OeTest, FixedLowBitsSlotOrderAndNoWeights) {
    const int k48[16] = {0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 6, 12, 18, 48, 48, 48};
    for (OeCalcFn f : {oecalc_4t_48__, oecalc_4t_64__, oecalc_4t_64_lv3__}) {
        Rows(4, 0, {});
        CountedRows(bits, mode, table, 4, k48);
        // Shift by one slot so that rows mix bits; the counts stay.
        std::rotate(bits.begin(), bits.begin() + 1, bits.end());
        ASSERT_EQ(f(1000, 20, 3, 1.2, table.data(), &mode, nullptr), 0);
        const std::vector<int32_t> plain = table;
        const auto weighted = weights;

        std::vector<int32_t> swapped = bits;
        for (int r = 0; r < mode.nSub; ++r) std::swap(swapped[r * 4], swapped[r * 4 + 1]);
        mode.pBitTbl = swapped.data();
        table.assign(8192, -7);
        ASSERT_EQ(f(1000, 20, 3, 1.2, table.data(), &mode, nullptr), 0);
        const std::vector<int32_t> bySwap = table;

        mode.pBitTbl = bits.data();
        mode.pWeights = nullptr;
        weights.fill(-1);
        table.assign(8192, -7);
        int32_t order[4] = {1, 0, 2, 3};
        ASSERT_EQ(f(1000, 20, 3, 1.2, table.data(), &mode, order), 0);
        EXPECT_EQ(table, bySwap);
        EXPECT_NE(table, plain);
        for (double w : weights) EXPECT_EQ(w, -1);
        mode.pWeights = weights.data();
        ASSERT_EQ(f(1000, 20, 3, 1.2, table.data(), &mode, nullptr), 0);
        EXPECT_EQ(table, plain);
        EXPECT_EQ(weights, weighted);
    }
}

// The 48-sub-frame 4-T routine floors its halving at L = 20 (segment 100,
// no fix); a halving that stops at the lowest bit in use itself (bit 2, one
// slot) gives that bit L, as the generic routine does. Worked by hand
// (python3); -1: bit not shown.
TEST_F(OeTest, FourT48FloorAndAStopAtTheLowestBit) {
    struct SCase {
        std::array<int, 16> cnt;
        int seg, fix;
        std::array<int, 16> oe;
    };
    const SCase cases[] = {
        {{0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 6, 12, 18, 48, 48, 48},
         100,
         0,
         {-1, -1, 13, 20, 13, 27, 20, 20, 20, 39, 26, 26, 35, 20, 40, 80}},
        {{0, 0, 1, 2, 2, 2, 2, 2, 2, 2, 6, 12, 18, 48, 48, 48},
         1000,
         3,
         {-1, -1, 20, 20, 20, 22, 38, 70, 134, 262, 173, 170, 222, 128, 256, 512}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seg);
        Rows(4, 0, {});
        CountedRows(bits, mode, table, 4, &c.cnt[0]);
        ASSERT_EQ(oecalc_4t_48__(c.seg, 20, c.fix, 1.3, table.data(), &mode, nullptr), 0);
        const auto v = Values();
        for (int b = 0; b < 16; ++b) EXPECT_EQ(v[b], c.oe[b]) << "bit " << b;
    }
}

// The fixed-high-bit routines with the colour-0 error values, worked by hand
// (python3): segment 1000, minimum pulse 20, fix 3, R0 scale 1.9 (so each
// member's R0 factor is above 1), pulse = low pulse = 5; offset 2 (e1 1.6)
// also raises the halving floor of all but the first member, error field 63
// keeps it off the OE values of the first member only; offset -1 (e1 -1.6).
// -1: bit not shown; weight of bit 15 last.
// With no segment and no fix value the high bits carry no light, so the
// weights fall back to the member's own denominator: 57344 for the new 5 T
// 60 routine, 65536 for the others. Worked by hand on the worked counts:
// bits 10 and 7 keep 12 x 5 and 2 x 7.5 clocks of light (the low-pulse
// floor 5, then 6 x 5 / 4).
TEST_F(OeTest, FixedHighWeightsWithoutLightInTheHighBits) {
    struct Case {
        OeCalcFn routine;
        double denominator;
    };
    const Case cases[] = {
        {oecalc_5t_60_dn_, 65536},
        {oecalc_5t_60_dn_v2_, 65536},
        {oecalc_5t_60_dn_v2_new, 57344},
        {oecalc_5t_60_dn_v3_1111, 65536},
    };
    for (const Case& c : cases) {
        WorkedCase();
        ASSERT_EQ(c.routine(0, 20, 0, 1.3, table.data(), &mode, nullptr), 0);
        EXPECT_EQ(weights[15], 0);
        EXPECT_NEAR(weights[10], 60 * 65536 / c.denominator, 1e-9) << c.denominator;
        EXPECT_NEAR(weights[7], 15 * 65536 / c.denominator, 1e-9) << c.denominator;
    }
}

// A slot that shows no bit takes the minimum OE L = B - pulse + low pulse:
// 20 - 5 + 5 = 20 with a minimum pulse of 20, in all three planes.
TEST_F(OeTest, FixedHighSlotsWithoutABitTakeTheMinimumOe) {
    for (OeCalcFn routine :
         {oecalc_5t_60_dn_, oecalc_5t_60_dn_v2_, oecalc_5t_60_dn_v2_new, oecalc_5t_60_dn_v3_1111}) {
        WorkedCase();
        bits[4] = -1;
        ASSERT_EQ(routine(1000, 20, 3, 1.3, table.data(), &mode, nullptr), 0);
        for (int c = 0; c < 3; ++c) EXPECT_EQ(table[c * 300 + 4], 20) << c;
    }
}

TEST_F(OeTest, FixedHighBitsWithTheErrorValues) {
    using Counts = std::array<int, 16>;
    const Counts k60 = {1, 1, 1, 1, 2, 2, 2, 2, 6, 6, 12, 24, 60, 60, 60, 60};
    const Counts k64 = {0, 0, 1, 1, 2, 2, 2, 2, 2, 2, 4, 14, 32, 64, 64, 64};
    struct SCase {
        OeCalcFn routine;
        Counts cnt;
        int nT;
        double e1;
        int field;
        std::array<int, 16> oe;
        double weight15;
        int seg = 1000, minPulse = 20, fix = 3;
    };
    const SCase cases[] = {
        {oecalc_5t_60_dn_,
         k60,
         5,
         1.6,
         0,
         {20, 30, 20, 41, 30, 57, 110, 216, 141, 279, 276, 273, 218, 127, 257, 515},
         32768.0},
        {oecalc_5t_60_dn_,
         k60,
         5,
         1.6,
         63,
         {22, 32, 22, 43, 32, 59, 112, 218, 143, 281, 278, 275, 220, 129, 259, 517},
         32768.0},
        {oecalc_5t_60_dn_,
         k60,
         5,
         -1.6,
         0,
         {22, 33, 22, 44, 33, 59, 112, 216, 142, 278, 275, 272, 218, 128, 256, 511},
         32768.0},
        {oecalc_5t_60_dn_v2_,
         k60,
         5,
         1.6,
         0,
         {19, 29, 19, 39, 29, 54, 104, 203, 133, 262, 259, 256, 204, 293, 145, 293},
         16384.0},
        {oecalc_5t_60_dn_v2_,
         k60,
         5,
         1.6,
         63,
         {19, 29, 19, 39, 29, 54, 104, 203, 133, 262, 259, 256, 204, 293, 145, 293},
         16384.0},
        {oecalc_5t_60_dn_v2_,
         k60,
         5,
         -1.6,
         0,
         {21, 32, 21, 42, 32, 56, 105, 204, 134, 261, 258, 255, 204, 291, 146, 291},
         16384.0},
        {oecalc_5t_60_dn_v2_new,
         k60,
         5,
         1.6,
         0,
         {25, 38, 25, 51, 38, 72, 139, 274, 180, 357, 185, 182, 145, 293, 145, 293},
         18724.571429},
        {oecalc_5t_60_dn_v2_new,
         k60,
         5,
         1.6,
         63,
         {25, 38, 25, 51, 38, 72, 139, 274, 180, 357, 185, 182, 145, 293, 145, 293},
         18724.571429},
        {oecalc_5t_60_dn_v2_new,
         k60,
         5,
         -1.6,
         0,
         {27, 40, 27, 53, 40, 74, 140, 274, 181, 354, 185, 182, 146, 291, 146, 291},
         18724.571429},
        {oecalc_5t_60_dn_v3_1111,
         k60,
         5,
         1.6,
         0,
         {22, 34, 22, 45, 34, 63, 122, 241, 158, 312, 309, 306, 244, 203, 203, 203},
         8192.0},
        {oecalc_5t_60_dn_v3_1111,
         k60,
         5,
         1.6,
         63,
         {22, 34, 22, 45, 34, 63, 122, 241, 158, 312, 309, 306, 244, 203, 203, 203},
         8192.0},
        {oecalc_5t_60_dn_v3_1111,
         k60,
         5,
         -1.6,
         0,
         {24, 36, 24, 48, 36, 65, 124, 240, 158, 310, 307, 304, 243, 203, 203, 203},
         8192.0},
        {oecalc_4t_64_dn_,
         k64,
         4,
         1.6,
         0,
         {-1, -1, 17, 36, 26, 49, 94, 184, 364, 723, 720, 409, 355, 355, 253, 253},
         16384.0},
        {oecalc_4t_64_dn_,
         k64,
         4,
         1.6,
         63,
         {-1, -1, 17, 36, 26, 49, 94, 184, 364, 723, 720, 409, 355, 355, 253, 253},
         16384.0},
        {oecalc_4t_64_dn_,
         k64,
         4,
         -1.6,
         0,
         {-1, -1, 20, 39, 29, 51, 96, 185, 362, 718, 715, 407, 354, 354, 253, 253},
         16384.0},
        // Short segments, minimum pulse 5, no fix: the halving floor is 5 + 2,
        // and stays 5 for a negative offset.
        {oecalc_5t_60_dn_v2_,
         k60,
         5,
         1.6,
         0,
         {6, 10, 6, 14, 5, 5, 5, 9, 5, 5, 5, 5, 5, 7, 5, 7},
         16384.0,
         20,
         5,
         0},
        {oecalc_5t_60_dn_v2_,
         k60,
         5,
         -1.6,
         0,
         {5, 7, 5, 9, 6, 6, 10, 19, 13, 25, 25, 25, 20, 28, 15, 28},
         16384.0,
         100,
         5,
         0},
    };
    OeErrorValues errors;
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << row++);
        errors.Row(c.e1, c.field);
        Rows(c.nT, 0, {});
        CountedRows(bits, mode, table, c.nT, &c.cnt[0]);
        ASSERT_EQ(c.routine(c.seg, c.minPulse, c.fix, 1.9, table.data(), &mode, nullptr), 0);
        const auto v = Values();
        for (int b = 0; b < 16; ++b) EXPECT_EQ(v[b], c.oe[b]) << "bit " << b;
        EXPECT_NEAR(weights[15], c.weight15, 1e-6);
    }
}

// The 6-T and 7-T ratio tables, and the 8-T 72 Y2 routine's run anchored
// one bit up (bits 11 and 12 share the width 65, the reduction divides by
// 16 - 5), worked by hand (python3): segment 1000, minimum pulse 20, fix 3,
// R0 scale 1.3, pulse = low pulse = 5, so L2 = 15.
TEST_F(OeTest, RatioTablesAndTheY2Anchor) {
    struct SCase {
        OeCalcFn routine;
        std::array<int, 16> cnt;
        std::array<int, 16> oe;
        double weight12;
    };
    const SCase cases[] = {
        {oecalc_6t_66_dn,
         {1, 1, 1, 2, 2, 4, 4, 8, 16, 33, 33, 33, 66, 66, 66, 66},
         {15, 15, 17, 17, 33, 33, 65, 65, 65, 63, 125, 125, 63, 63, 250, 500},
         4125.0},
        {oecalc_7t_60_dn,
         {1, 1, 2, 2, 4, 4, 8, 15, 15, 30, 30, 60, 60, 60, 60, 60},
         {15, 15, 15, 15, 15, 30, 30, 32, 63, 63, 63, 32, 32, 125, 250, 500},
         1875.0},
        {oecalc_8t_72_Y2,
         {1, 1, 1, 1, 2, 2, 2, 4, 8, 18, 36, 72, 72, 72, 72, 72},
         {15, 22, 28, 35, 32, 57, 108, 105, 102, 88, 85, 65, 66, 126, 249, 494},
         4680.0},
    };
    preoeR = 7;
    preoeG = 8;
    preoeB = -1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.oe[15] + c.oe[14]);
        const bool y2 = c.routine == oecalc_8t_72_Y2;
        Rows(5, 0, {});
        // The Y2 routine keeps slot 0 for the pre-OE width: the bits go to
        // slots 1 to 4.
        int slot = 0;
        for (int b = 15; b >= 0; --b)
            for (int k = 0; k < c.cnt[b]; ++k) {
                if (y2 && slot % 5 == 0) {
                    bits.push_back(-1);
                    ++slot;
                }
                bits.push_back(b);
                ++slot;
            }
        while (bits.size() % 5 != 0) bits.push_back(-1);
        mode.nSub = static_cast<int>(bits.size()) / 5;
        mode.pBitTbl = bits.data();
        table.assign(8192, -7);
        ASSERT_EQ(c.routine(1000, 20, 3, 1.3, table.data(), &mode, nullptr), 0);
        int noBit = 0;
        const auto v = Values(0, &noBit);
        for (int b = 0; b < 16; ++b) EXPECT_EQ(v[b], c.oe[b]) << "bit " << b;
        EXPECT_DOUBLE_EQ(weights[12], c.weight12);
        if (y2) {
            const int plane = mode.nSub * 5;
            EXPECT_EQ(table[0], 7);
            EXPECT_EQ(table[plane], 8);
            EXPECT_EQ(table[2 * plane + 5], -1);
        }
    }
    preoeR = preoeG = preoeB = 0;
}

TEST_F(OeTest, WeightsOfTheFixedPatternRoutines) {
    Rows(8, 7, k8t65);
    oecalc_8t_65_dn(1000, 20, 3, 1.3, table.data(), &mode, nullptr);
    for (int b = 8; b <= 11; ++b) EXPECT_DOUBLE_EQ(weights[b], 1015.625) << b;
    EXPECT_DOUBLE_EQ(weights[12], 4062.5);
    EXPECT_DOUBLE_EQ(weights[15], 32500);

    WorkedCase();
    oecalc_5t_60__(1000, 20, 3, 1.2, table.data(), &mode, nullptr);
    EXPECT_DOUBLE_EQ(weights[15], 32768);
    EXPECT_DOUBLE_EQ(weights[14], 16384);
    oecalc_5t_60_dn_(1000, 20, 3, 1.3, table.data(), &mode, nullptr);
    const double high[4] = {9011.2, 8192, 16384, 32768};
    for (int b = 12; b < 16; ++b) EXPECT_NEAR(weights[b], high[b - 12], 1e-9) << b;

    m_n16to16Mode = 1;
    Rows(4, 3, k4t7);
    oecalc_4t_7(16382, 20, 2, 1.0, table.data(), &mode, nullptr);
    const double w4t7[7] = {896.4375, 1792.875, 3585.75, 7171.5, 14343, 28668.5, 57319.5};
    for (int b = 9; b < 16; ++b) EXPECT_DOUBLE_EQ(weights[b], w4t7[b - 9]) << b;
    for (int b = 0; b < 9; ++b) EXPECT_EQ(weights[b], 0) << b;

    m_nPulse = 5;
    m_nLowPulse = 3;
    Rows(8, 7, k8t39);
    oecalc_8t_m(16382, 10, 0, 1.0, table.data(), &mode, nullptr);
    EXPECT_NEAR(weights[9], 9945, 1e-9);
}

// The 8 x 39 plan down to bit 2 (shown once) at minimum pulse 1000: L = 995,
// bits 5 down to 3 fall to L, bit 2's t = 3 x 995 / 2 is below 2 L and ends
// the halving at the lowest bit in use, which takes L also as its width
// (weight 995). Worked by hand (python3).
TEST_F(OeTest, FittedEightTStopsAtTheLowestBitInUse) {
    const Oe expected = {-1,   -1,   995,  995,  995,  995,  1625, 1084,
                         1084, 1000, 1070, 1209, 1489, 2047, 3165, 5400};
    for (OeCalcFn f : {oecalc_8t_m, oecalc_8t_m_3lv}) {
        m_nLowPulse = 3;
        Rows(8, 7, {{8, 18}, {7, 9}, {6, 3}, {5, 3}, {4, 2}, {3, 3}, {2, 1}});
        ASSERT_EQ(f(16382, 1000, 0, 1.0, table.data(), &mode, nullptr), 0);
        EXPECT_EQ(Values(), expected);
        EXPECT_DOUBLE_EQ(weights[2], 995.0);
    }
}

// Bit 15 alone in the run (8 sub-frames: bit 15 in each, 14 in 4, 13 in 2,
// 12 and 11 once): u = S, so B = trunc(3 + 1000) = 1003 for bit 15; the
// boundary bit 14 gets 8 x 1003 / 8, bit 13 3 + 4 x 1003 / 4, bit 12 passes
// with 3 + 1006, bit 11 with 3 + 1009 / 2 less F as the lowest bit.
TEST_F(OeTest, RunsOfBitFifteenAlone) {
    for (OeCalcFn f : {oecalc_8t_m, oecalc_8t_m_3lv}) {
        Rows(2, 1, {{14, 4}, {13, 2}, {12, 1}, {11, 1}});
        ASSERT_EQ(f(1000, 20, 3, 1.0, table.data(), &mode, nullptr), 0);
        const Oe v = Values();
        const int high[5] = {505, 1009, 1006, 1003, 1003};
        for (int b = 11; b < 16; ++b) EXPECT_EQ(v[b], high[b - 11]) << b;
        EXPECT_DOUBLE_EQ(weights[15], 8 * 1003.0);
    }
    // The 4-T 7 routine on the same plan: u = S / 2, B = trunc(3 + 500), then
    // plain halving by the counts, rounded down.
    Rows(2, 1, {{14, 4}, {13, 2}, {12, 1}, {11, 1}});
    ASSERT_EQ(oecalc_4t_7(1000, 20, 3, 1.0, table.data(), &mode, nullptr), 0);
    const Oe v = Values();
    const int high[5] = {251, 503, 503, 503, 503};
    for (int b = 11; b < 16; ++b) EXPECT_EQ(v[b], high[b - 11]) << b;
}

// The bit plans the fitted 8-T and the 4-T 7 routines are named for, as the
// selector builds them from the rows' shift tables: 8 x 39 with bits 9..15 in
// every sub-frame (n = 9), 8 x 26 with n = 9, 4 x 7 with bits 13..15 (n = 13).
TEST_F(OeTest, PlansOfTheFittedAndFourT7Rows) {
    using Counts = std::array<int, 16>;
    const Counts k839 = {1, 1, 1, 1, 2, 3, 3, 9, 18, 39, 39, 39, 39, 39, 39, 39};
    const Counts k47 = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 3, 7, 7, 7};
    struct SPlan {
        const ntmodext* table;
        int id, end;
        const Counts* cnt;  // null: only the run is given
        int n;
    };
    const SPlan plans[] = {{ntMode9929, 118, 134, &k839, 9},
                           {ntMode9929_v10_34_33, 119, 134, &k839, 9},
                           {ntMode9929, 127, 134, nullptr, 9},
                           {ntMode9929, 133, 134, &k47, 13},
                           {ntMode9929_ALT, 139, 140, &k47, 13}};
    for (const auto& p : plans) {
        const ntmodext* row = p.table;
        while (row->nMode != p.id && row->nMode != p.end) ++row;
        ASSERT_EQ(row->nMode, p.id);
        ntmodext copy = *row;
        sc9929setoecalc(&copy, 1.0);
        Counts cnt{};
        for (int i = 0; i < copy.nSub * copy.nT; ++i)
            if (copy.pBitTbl[i] >= 0 && copy.pBitTbl[i] <= 15) ++cnt[copy.pBitTbl[i]];
        if (p.cnt != nullptr) {
            EXPECT_EQ(cnt, *p.cnt) << p.id;
        }
        int j = 15;
        while (j >= 0 && cnt[j] >= cnt[15]) --j;
        EXPECT_EQ(j + 1, p.n) << p.id;
    }
}

TEST_F(OeTest, FourT7TakesTheGammaStart) {
    struct SGamma {
        int mode16, start, bit13;
    };
    // 7 x 16382 / 8 = 14334: 14333 is the largest start taken; 5 (the low
    // pulse) the smallest.
    const SGamma cases[] = {{0, 100, 100},  {0, 20000, 2049}, {0, 4, 2049},      {1, 100, 2049},
                            {2, 100, 2049}, {0, 5, 5},        {0, 14333, 14333}, {0, 14334, 2049}};
    for (const auto& c : cases) {
        m_n16to16Mode = c.mode16;
        m_nGammaStart = c.start;
        Rows(4, 3, k4t7);
        oecalc_4t_7(16382, 20, 2, 1.0, table.data(), &mode, nullptr);
        EXPECT_EQ(Values()[13], c.bit13) << c.start;
        EXPECT_DOUBLE_EQ(weights[13], 7.0 * c.bit13) << c.start;
    }
}

// The 4 x 7 plan with bit 9 missing and bit 7 shown once: the halving ends
// at bit 9, so bit 7 keeps width 0 and weight 0; the bits above are those of
// the worked case. A slot without a bit gets L = B - pulse, raised to the
// low pulse (B = 8: 3, raised to 5).
TEST_F(OeTest, FourT7StopsAtTheFirstMissingBit) {
    for (auto [minPulse, minOe] : {std::pair{20, 15}, std::pair{8, 5}}) {
        Rows(5, 3, {{12, 3}, {11, 2}, {10, 1}, {7, 1}});
        ASSERT_EQ(oecalc_4t_7(16382, minPulse, 2, 1.0, table.data(), &mode, nullptr), 0);
        int noBit = -1;
        const Oe v = Values(0, &noBit);
        EXPECT_EQ(noBit, minOe) << minPulse;
        EXPECT_EQ(v[7], 0) << minPulse;
        EXPECT_EQ(weights[7], 0) << minPulse;
        EXPECT_EQ(weights[9], 0) << minPulse;
        const int high[6] = {1792, 1792, 2390, 2049, 4095, 8188};
        for (int b = 10; b < 16; ++b) EXPECT_EQ(v[b], high[b - 10]) << minPulse << " bit " << b;
    }
}

TEST_F(OeTest, NineT28TakesBitsAsOftenAsHalfOfBit15) {
    m_nPulse = 5;
    m_nLowPulse = 3;
    // Bit 15 in two slots of every sub-frame, bits 14..9 in one.
    const Lower last = {{8, 12}, {7, 6}, {6, 4}, {5, 2}, {4, 1}, {3, 1}, {2, 1}, {1, 1}};
    bits.clear();
    for (const auto& [bit, count] : last)
        for (int c = 0; c < count; ++c) {
            bits.push_back(15);
            for (int b = 15; b >= 9; --b) bits.push_back(b);
            bits.push_back(bit);
        }
    mode = ntmodext{};
    mode.nT = 9;
    mode.nSub = 28;
    mode.nHighBits = 8;
    mode.pBitTbl = bits.data();
    mode.pWeights = weights.data();
    ASSERT_EQ(oecalc_9t_28(16382, 10, 0, 1.0, table.data(), &mode, nullptr), 0);
    const Oe v = Values();
    const int expected[15] = {5,   46,  87,  127,  127,  112,  149, 149,
                              127, 255, 511, 1023, 2048, 4096, 4097};
    for (int b = 1; b < 16; ++b) EXPECT_EQ(v[b], expected[b - 1]) << b;
}

struct SPick {
    const char* name;
    OeCalcFn entry;
    double x;
    OeCalcFn target;
    double targetX;
    bool fourT48;
};

TEST_F(OeTest, SelectingEntriesPickByTheR0Scale) {
    const SPick picks[] = {
        {"5 T below 1.2", oecalc_5t_60, 1.1, oecalc_5t_60__, 1.1, false},
        {"5 T at 1.2", oecalc_5t_60, 1.2, oecalc_5t_60_dn_, 1.2, false},
        {"5 T at 1.5", oecalc_5t_60, 1.5, oecalc_5t_60_dn_v2_, 1.5, false},
        {"5 T at 1.8", oecalc_5t_60, 1.8, oecalc_5t_60__, 1.8, false},
        {"5 T at 4.0", oecalc_5t_60, 4.0, oecalc_nt_m_flickeringless, 3.0, false},
        {"5 T lv3 at 1.0", oecalc_5t_60_lv3, 1.0, oecalc_5t_60__, 1.0, false},
        {"5 T lv3 at 1.69", oecalc_5t_60_lv3, 1.69, oecalc_5t_60_dn_v2_, 1.69, false},
        {"5 T lv3 at 1.7", oecalc_5t_60_lv3, 1.7, oecalc_5t_60_dn_v3_1111, 1.7, false},
        {"5 T lv3 at 1.8", oecalc_5t_60_lv3, 1.8, oecalc_5t_60_lv3__, 1.8, false},
        {"5 T lv3 at 4.0", oecalc_5t_60_lv3, 4.0, oecalc_nt_m_lv3_flickeringless, 1.0, false},
        {"4 T 48 below 1.5", oecalc_4t_48, 1.4, oecalc_4t_48__, 1.4, true},
        {"4 T 48 at 1.5", oecalc_4t_48, 1.5, oecalc_nt_m, 1.5, true},
        {"4 T 48 lv3 below 1.5", oecalc_4t_48_lv3, 1.49, oecalc_4t_48__, 1.49, true},
        {"4 T 48 lv3 at 1.5", oecalc_4t_48_lv3, 1.5, oecalc_nt_m_lv3, 1.5, true},
        {"4 T 64 below 1.8", oecalc_4t_64, 1.79, oecalc_4t_64_dn_, 1.79, true},
        {"4 T 64 at 1.8", oecalc_4t_64, 1.8, oecalc_nt_m, 1.8, true},
        {"4 T 64 lv3 below 1.8", oecalc_4t_64_lv3, 1.79, oecalc_4t_64_dn_, 1.79, true},
        {"4 T 64 lv3 at 1.8", oecalc_4t_64_lv3, 1.8, oecalc_nt_m_lv3, 1.8, true},
    };
    for (const auto& p : picks) {
        auto run = [&](OeCalcFn f, double x) {
            if (p.fourT48)
                Rows(4, 3, k4t48);
            else
                WorkedCase();
            table.assign(8192, -7);
            EXPECT_EQ(f(1000, 20, 3, x, table.data(), &mode, nullptr), 0) << p.name;
            return std::make_pair(table, weights);
        };
        EXPECT_EQ(run(p.entry, p.x), run(p.target, p.targetX)) << p.name;
    }
    // The fixed-high-bit members differ from one another on the worked case.
    auto result = [&](OeCalcFn f) {
        WorkedCase();
        f(1000, 20, 3, 1.5, table.data(), &mode, nullptr);
        return table;
    };
    std::set<std::vector<int32_t>> distinct = {
        result(oecalc_5t_60_dn_),       result(oecalc_5t_60_dn_v2_),
        result(oecalc_5t_60_dn_v2_new), result(oecalc_5t_60_dn_v3_1111),
        result(oecalc_5t_60__),         result(oecalc_5t_60_lv3__)};
    EXPECT_EQ(distinct.size(), 6u);
}

// Every routine the tables name, on its own row's plan: OE values between
// pulse + low pulse and 8191, and weights as the routine reports them.
TEST_F(OeTest, RoutinesOfTheTablesOnTheirPlans) {
    m_nMinPulse = 10;
    struct SSeen {
        const ntmodext* row;
        bool threeLevel;
    };
    std::map<OeCalcFn, SSeen> named;
    for (auto [table9929, end] : {std::pair{ntMode9929, 134}, std::pair{ntMode9929_v10_34_33, 134},
                                  std::pair{ntMode9929_ALT, 140}})
        for (const ntmodext* p = table9929; p->nMode != end; ++p) {
            // Past 8 slots bit 15 alone outgrows 8191 at any minimum pulse;
            // the dispatcher caps it.
            if (p->nT > 8) continue;
            named.emplace(p->pOeCalc, SSeen{p, false});
            named.emplace(p->pOeCalc3lv, SSeen{p, true});
        }
    EXPECT_EQ(named.count(nullptr), 0u);
    EXPECT_GE(named.size(), 20u);
    for (const auto& [routine, seen] : named) {
        for (double x : {1.0, 1.3, 1.6, 2.5}) {
            ntmodext copy = *seen.row;
            sc9929setoecalc(&copy, x);
            std::array<double, 24> w{};
            w.fill(-1);
            copy.pWeights = w.data();
            table.assign(8192, -7);
            const int id = copy.nMode;
            ASSERT_EQ(routine(4000, 15, 2, x, table.data(), &copy, nullptr), 0) << id << " " << x;
            const int n = 3 * copy.nSub * copy.nT;
            for (int i = 0; i < n; ++i) {
                EXPECT_GE(table[i], 10) << id << " x " << x << " slot " << i;
                EXPECT_LE(table[i], 8191) << id << " x " << x << " slot " << i;
            }
            EXPECT_EQ(table[n], -7) << id;
            // Every weight is a light total or a share of bit 15's.
            for (int b = 0; b < 16; ++b) {
                EXPECT_TRUE(std::isfinite(w[b])) << id << " bit " << b;
                EXPECT_GE(w[b], 0) << id << " bit " << b;
            }
            EXPECT_GT(w[15], 0) << id;
        }
    }
}

// Mode 97 of the version-10 table gives the 4 T 64 routines a plan whose
// bits 0..7 occur once: the halving stops at bit 7, and the bits above the
// pattern ramp from its top up towards the light of bit 8.
TEST_F(OeTest, BitsBetweenPatternAndStopRamp) {
    const ntmodext* row = ntMode9929_v10_34_33;
    while (row->nMode != 97) ++row;
    // The pattern reaches bit 3 in the fixed-high-bit routine, bit 4 in the other.
    for (auto [f, top] : {std::pair{&oecalc_4t_64_dn_, 3}, std::pair{&oecalc_4t_64__, 4}}) {
        mode = *row;
        sc9929setoecalc(&mode, 1.0);
        bits.assign(calcbittable, calcbittable + 56 * 4);
        mode.pBitTbl = bits.data();
        mode.pWeights = weights.data();
        ASSERT_EQ(f(4000, 15, 2, 1.0, table.data(), &mode, nullptr), 0);
        const Oe v = Values();
        for (int b = top + 1; b <= 7; ++b) EXPECT_GT(v[b], v[b - 1]) << b;
        EXPECT_LT(v[7], 3 * v[8]);
        EXPECT_GT(v[top], 10);
    }
}

// Every spare routine on two count plans, at segment 1000 (minimum pulse 20,
// fix 3, R0 scale 2.5) and 8000 (15, 2, 1.3), pulse = low pulse = 5, worked
// by hand from the skeleton and its columns (python3). Weight of bit 0 last.
TEST_F(OeTest, SpareRoutinesOnTwoPlans) {
    using Counts = std::array<int, 16>;
    const Counts kA = {1, 1, 1, 1, 2, 2, 2, 2, 6, 6, 12, 24, 60, 60, 60, 60};
    const Counts kB = {1, 1, 1, 1, 2, 2, 3, 4, 8, 16, 32, 64, 64, 64, 64, 64};
    struct SCase {
        OeCalcFn routine;
        Counts cnt;
        int seg, minPulse, fix;
        double x;
        std::array<int, 16> oe;
        double weight0;
    };
    const SCase cases[] = {
        {oecalc_4t_normal,
         kA,
         1000,
         20,
         3,
         2.5,
         {15, 21, 27, 32, 32, 39, 77, 153, 102, 204, 204, 204, 66, 126, 249, 494},
         15.0},
        {oecalc_4t_normal,
         kA,
         8000,
         15,
         2,
         1.3,
         {10, 91, 171, 251, 251, 251, 377, 753, 408, 816, 816, 816, 502, 1001, 1999, 3995},
         10.0},
        {oecalc_4t_normal,
         kB,
         1000,
         20,
         3,
         2.5,
         {15, 20, 25, 30, 22, 43, 57, 85, 85, 85, 85, 34, 65, 125, 248, 493},
         15.0},
        {oecalc_4t_normal,
         kB,
         8000,
         15,
         2,
         1.3,
         {10, 49, 88, 126, 126, 189, 219, 328, 328, 328, 328, 252, 502, 1000, 1998, 3995},
         10.0},
        {oecalc_same_R0,
         kA,
         1000,
         20,
         3,
         2.5,
         {15, 43, 70, 98, 98, 98, 98, 98, 98, 98, 98, 98, 66, 126, 249, 494},
         15.0},
        {oecalc_same_R0,
         kA,
         8000,
         15,
         2,
         1.3,
         {10, 258, 506, 753, 753, 753, 753, 753, 753, 753, 753, 753, 502, 1001, 1999, 3995},
         10.0},
        {oecalc_same_R0,
         kB,
         1000,
         20,
         3,
         2.5,
         {15, 27, 39, 51, 51, 51, 51, 51, 51, 51, 51, 34, 65, 125, 248, 493},
         15.0},
        {oecalc_same_R0,
         kB,
         8000,
         15,
         2,
         1.3,
         {10, 133, 256, 378, 378, 378, 378, 378, 378, 378, 378, 252, 502, 1000, 1998, 3995},
         10.0},
        {oecalc_9t_28,
         kA,
         1000,
         20,
         3,
         2.5,
         {15, 21, 27, 32, 32, 39, 77, 153, 102, 204, 204, 204, 66, 126, 249, 494},
         15.0},
        {oecalc_9t_28,
         kA,
         8000,
         15,
         2,
         1.3,
         {10, 91, 171, 251, 251, 251, 377, 753, 408, 816, 816, 816, 502, 1001, 1999, 3995},
         10.0},
        {oecalc_9t_28,
         kB,
         1000,
         20,
         3,
         2.5,
         {15, 20, 25, 30, 15, 25, 34, 50, 50, 50, 20, 15, 25, 46, 86, 167},
         15.0},
        {oecalc_9t_28,
         kB,
         8000,
         15,
         2,
         1.3,
         {10, 28, 46, 63, 63, 95, 111, 166, 166, 166, 127, 125, 247, 492, 982, 1962},
         10.0},
        {oecalc_9t_28_3lv,
         kA,
         1000,
         20,
         3,
         2.5,
         {34, 47, 60, 72, 72, 48, 73, 146, 61, 82, 82, 82, 66, 126, 249, 494},
         33.75},
        {oecalc_9t_28_3lv,
         kA,
         8000,
         15,
         2,
         1.3,
         {17, 153, 289, 425, 425, 327, 490, 979, 408, 628, 628, 628, 502, 1001, 1999, 3995},
         16.9},
        {oecalc_9t_28_3lv,
         kB,
         1000,
         20,
         3,
         2.5,
         {34, 45, 57, 68, 23, 23, 20, 30, 30, 20, 20, 15, 25, 46, 86, 167},
         33.75},
        {oecalc_9t_28_3lv,
         kB,
         8000,
         15,
         2,
         1.3,
         {17, 47, 77, 107, 107, 124, 111, 166, 166, 127, 127, 125, 247, 492, 982, 1962},
         16.9},
        {oecalc_12t_32,
         kA,
         1000,
         20,
         3,
         2.5,
         {38, 49, 59, 70, 80, 80, 122, 243, 102, 204, 204, 204, 66, 126, 249, 494},
         37.5},
        {oecalc_12t_32,
         kA,
         8000,
         15,
         2,
         1.3,
         {13, 92, 170, 248, 327, 327, 490, 979, 408, 816, 816, 816, 502, 1001, 1999, 3995},
         13.0},
        {oecalc_12t_32,
         kB,
         1000,
         20,
         3,
         2.5,
         {38, 47, 57, 66, 25, 38, 34, 50, 50, 50, 20, 15, 25, 46, 86, 167},
         37.5},
        {oecalc_12t_32,
         kB,
         8000,
         15,
         2,
         1.3,
         {13, 31, 48, 65, 82, 124, 111, 166, 166, 166, 127, 125, 247, 492, 982, 1962},
         13.0},
        {oecalc_8t_72_b,
         kA,
         1000,
         20,
         3,
         2.5,
         {15, 32, 48, 64, 32, 39, 77, 153, 102, 204, 204, 204, 66, 126, 249, 494},
         15.0},
        {oecalc_8t_72_b,
         kA,
         8000,
         15,
         2,
         1.3,
         {10, 174, 338, 502, 251, 251, 377, 753, 408, 816, 816, 816, 502, 1001, 1999, 3995},
         10.0},
        {oecalc_8t_72_b,
         kB,
         1000,
         20,
         3,
         2.5,
         {15, 25, 34, 43, 22, 43, 57, 85, 85, 85, 85, 34, 65, 125, 248, 493},
         15.0},
        {oecalc_8t_72_b,
         kB,
         8000,
         15,
         2,
         1.3,
         {10, 91, 172, 252, 126, 189, 219, 328, 328, 328, 328, 252, 502, 1000, 1998, 3995},
         10.0},
        {oecalc_8t_52_yin2,
         kA,
         1000,
         20,
         3,
         2.5,
         {65, 71, 77, 83, 65, 82, 158, 310, 207, 407, 407, 407, 130, 162, 225, 352},
         65.0},
        {oecalc_8t_52_yin2,
         kA,
         8000,
         15,
         2,
         1.3,
         {502, 502, 502, 502, 502, 502, 616, 1227, 818, 1632, 1632, 1632, 1004, 1275, 1816, 2900},
         502.0},
        {oecalc_8t_52_yin2,
         kB,
         1000,
         20,
         3,
         2.5,
         {34, 49, 63, 77, 46, 85, 114, 170, 170, 170, 170, 68, 91, 136, 227, 409},
         34.0},
        {oecalc_8t_52_yin2,
         kB,
         8000,
         15,
         2,
         1.3,
         {252, 272, 292, 312, 252, 328, 437, 656, 656, 656, 656, 504, 695, 1079, 1843, 3374},
         252.0},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << row++);
        Rows(5, 0, {});
        CountedRows(bits, mode, table, 5, &c.cnt[0]);
        ASSERT_EQ(c.routine(c.seg, c.minPulse, c.fix, c.x, table.data(), &mode, nullptr), 0);
        const auto v = Values();
        for (int b = 0; b < 16; ++b) EXPECT_EQ(v[b], c.oe[b]) << "bit " << b;
        EXPECT_NEAR(weights[0], c.weight0, 1e-6);
    }
}

// Edges of the spare skeleton, worked by hand (python3); -1: bit not shown.
// 4 T normal: S = 200 leaves B = 25 (L 20); bit 7 (shown once) halves to
// 24.375, so t = trunc(1 + 24.375) = 25 = B passes; bit 4 falls back to
// (2 x 25) / 12 = 4 in integers, bit 3 stops the pass (13 < 25) and bits 0..3
// ramp by L / 3 as h = 12 is below 2 L. 9 T 28: the pass stops at the lowest
// bit in use (bit 4, shown once), which takes L = 5. The three-level twin at
// X = 2 scales bits 5..8 by 2 and bits 0..4 by 4. Unequal high counts
// (40, 45, 60, 60) double by the integer quotients 1, 1, 2.
TEST_F(OeTest, SpareRoutinesAtTheirEdges) {
    using Counts = std::array<int, 16>;
    struct SCase {
        const char* name;
        OeCalcFn routine;
        Counts cnt;
        int seg, minPulse, fix;
        double x;
        int lowPulse;
        Oe oe;
        double weight4;
        int minOe;  // L, in the slots without a bit
    };
    const SCase cases[] = {
        {"4 T normal, t = B passes",
         oecalc_4t_normal,
         {3, 1, 8, 1, 6, 2, 2, 1, 3, 3, 3, 6, 24, 24, 24, 24},
         200,
         25,
         1,
         1.3,
         5,
         {20, 27, 34, 40, 20, 20, 20, 25, 20, 33, 65, 65, 25, 32, 45, 72},
         24.0,
         20},
        {"9 T 28, stop at the lowest bit",
         oecalc_9t_28,
         {0, 0, 0, 0, 1, 2, 2, 4, 8, 28, 28, 28, 28, 28, 28, 56},
         16382,
         10,
         0,
         1.0,
         3,
         {-1, -1, -1, -1, 5, 112, 223, 223, 223, 127, 255, 511, 1023, 2048, 4096, 4097},
         5.0,
         5},
        {"9 T 28 three-level at X = 2",
         oecalc_9t_28_3lv,
         {1, 1, 1, 1, 2, 2, 2, 2, 6, 6, 12, 24, 60, 60, 60, 60},
         1000,
         20,
         3,
         2.0,
         5,
         {60, 83, 106, 128, 128, 64, 97, 194, 82, 82, 82, 82, 66, 126, 249, 494},
         256.0,
         15},
        {"9 T 28, integer doubling factors",
         oecalc_9t_28,
         {1, 1, 1, 1, 2, 2, 2, 2, 6, 6, 12, 20, 40, 45, 60, 60},
         1000,
         20,
         3,
         1.3,
         5,
         {15, 21, 27, 32, 32, 32, 49, 97, 36, 71, 71, 85, 65, 62, 57, 111},
         64.0,
         15},
        {"8 T 52 yin2, L raised with B",
         oecalc_8t_52_yin2,
         {1, 1, 1, 1, 2, 2, 2, 2, 6, 6, 12, 24, 60, 60, 60, 60},
         1000,
         20,
         3,
         2.5,
         5,
         {65, 71, 77, 83, 65, 82, 158, 310, 207, 407, 407, 407, 130, 162, 225, 352},
         87.796875,
         65},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_nLowPulse = c.lowPulse;
        // Seven slots leave empty ones at the end of every plan here.
        Rows(7, 0, {});
        CountedRows(bits, mode, table, 7, &c.cnt[0]);
        ASSERT_EQ(c.routine(c.seg, c.minPulse, c.fix, c.x, table.data(), &mode, nullptr), 0);
        int noBit = -1;
        const Oe v = Values(0, &noBit);
        for (int b = 0; b < 16; ++b) EXPECT_EQ(v[b], c.oe[b]) << "bit " << b;
        EXPECT_NEAR(weights[4], c.weight4, 1e-9);
        EXPECT_EQ(noBit, c.minOe);
    }
}

TEST_F(OeTest, SpareRoutinesAreCallable) {
    const ntmodext* row = ntMode9929;
    while (row->nMode != 1) ++row;  // 8 T, 72 sub-frames
    const OeCalcFn spare[] = {oecalc_4t_normal, oecalc_same_R0, oecalc_9t_28,      oecalc_9t_28_3lv,
                              oecalc_12t_32,    oecalc_8t_72_b, oecalc_8t_52_yin2, oecalc_8t_72_Y2};
    preoeR = preoeG = preoeB = 10;
    for (std::size_t i = 0; i < std::size(spare); ++i) {
        ntmodext copy = *row;
        sc9929setoecalc(&copy, 1.0);
        copy.pWeights = weights.data();
        table.assign(8192, -7);
        ASSERT_EQ(spare[i](8000, 15, 2, 1.3, table.data(), &copy, nullptr), 0) << i;
        for (int k = 0; k < 3 * 72 * 8; ++k) EXPECT_GT(table[k], 0) << i << " slot " << k;
        EXPECT_EQ(table[3 * 72 * 8], -7) << i;
    }
    // The 8-T Y2 routine puts the pre-OE width in slot 0 unchanged, also 0.
    preoeR = 0;
    preoeG = -3;
    preoeB = 7;
    ntmodext copy = *row;
    sc9929setoecalc(&copy, 1.0);
    ASSERT_EQ(oecalc_8t_72_Y2(8000, 15, 2, 1.3, table.data(), &copy, nullptr), 0);
    for (int r = 0; r < 72; ++r) {
        EXPECT_EQ(table[r * 8], 0);
        EXPECT_EQ(table[576 + r * 8], -3);
        EXPECT_EQ(table[1152 + r * 8], 7);
    }
}

// Worked by hand: budget 9600, no fix, R0 scale 1: bit 23 takes 4800, the
// chain halves the light to bit 16 (375), and the low part follows from it.
TEST_F(OeTest, TwentyTwoBitModeFillsItsTableAndWeights) {
    ntmodext m{};
    m.nMode = 93;
    m.nT = 5;
    m.nSub = 60;
    m.nHighBits = 4;
    m.nMidBits = 4;
    m.nLowSlots = 2;
    m.nGroups = 6;
    m.pOeCalc3lv = oecalc_nt_m_lv3;
    std::array<double, 24> w{};
    m.pWeights = w.data();
    sc9961setoecalcjianNuvalo(&m, 1.0);
    ASSERT_EQ(m.pOeCalc3lv, &oecalc_5t_60_22B_);
    ASSERT_EQ(m.pOeCalc3lv(9600, 10, 0, 1.0, table.data(), &m, nullptr), 0);
    const int expected[24] = {5,   5,   5,   5,   70,  94,  117, 70,  94,  117,  141,  211,
                              375, 375, 375, 375, 375, 750, 750, 750, 600, 1200, 2400, 4800};
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 300; ++i)
            EXPECT_EQ(table[c * 300 + i], expected[calcbittable[i]]) << "slot " << i;
    EXPECT_DOUBLE_EQ(w[23], 32768);
    EXPECT_DOUBLE_EQ(w[16], 6 * 375 * 65536 / 576000.0);
    EXPECT_EQ(w[3], 0);
    // The R0 scale at bit 17 reaches the whole low part.
    oecalc_5t_60_22B_(9600, 10, 0, 2.0, table.data(), &m, nullptr);
    EXPECT_EQ(table[4], 141);  // row 0 shows bit 7: 3 x 1500 / 2 / 16
    for (int i = 0; i < 300; ++i)
        if (calcbittable[i] == 17) {
            ASSERT_EQ(table[i], 1500) << "slot " << i;
        }
    // An odd budget: bit 23 takes half of it in whole clocks, 4800 of 9601.
    oecalc_5t_60_22B_(9601, 10, 0, 1.0, table.data(), &m, nullptr);
    for (int i = 0; i < 300; ++i)
        if (calcbittable[i] == 23) {
            ASSERT_EQ(table[i], 4800) << "slot " << i;
        }
}

// Worked by hand: budget 12800, fix 2, R0 scale 1.5 on the 80-sub-frame
// 22-bit modes: bit 13 is shown once, so the chain runs from 22 down to 14
// (bit 17 widened to 1515.6, bit 16 at 759.8), and the low parts follow from
// bit 16 (mode 64) or from four fifths of it (mode 65).
TEST_F(OeTest, TwentyTwoBitEightySubFrameModesFillTheirTables) {
    struct Case {
        int id;
        const int32_t* shift;
        OeCalcFn routine;
        std::array<int, 24> widths;
        double weight15;
    };
    const std::vector<Case> cases = {
        {64,
         T5_80_22B_SHIFTTBL,
         oecalc_5t_80_22B_,
         {0,   0,   190, 253, 317, 190,  190,  190,  253, 253,  507,  507,
          760, 760, 760, 760, 760, 1516, 1008, 1006, 804, 1603, 3202, 6400},
         97.252},
        {65,
         T5_80_22B_SHIFTTBL_s,
         oecalc_5t_80_22B_s,
         {0,   0,   243, 304, 365, 425,  243,  243,  243, 243,  608,  608,
          608, 608, 608, 608, 760, 1516, 1008, 1006, 804, 1603, 3202, 6400},
         77.8016},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ntmodext m{};
        m.nMode = c.id;
        m.nT = 5;
        m.nSub = 80;
        m.nHighBits = m.nMidBits = 4;
        m.nLowSlots = 2;
        m.nGroups = 8;
        m.pShiftTbl = c.shift;
        std::array<double, 24> w{};
        m.pWeights = w.data();
        sc9929setoecalc(&m, 1.0);
        ASSERT_EQ(m.pBitTbl, calcbittable);
        ASSERT_EQ(c.routine(12800, 10, 2, 1.5, table.data(), &m, nullptr), 0);
        for (int col = 0; col < 3; ++col)
            for (int i = 0; i < 400; ++i)
                ASSERT_EQ(table[col * 400 + i], c.widths[calcbittable[i]]) << "slot " << i;
        EXPECT_DOUBLE_EQ(w[23], 32768);
        EXPECT_NEAR(w[15], c.weight15, 1e-9);
    }
}

// The 5 T 60 Nuvalo mode before its OE plan is set.
ntmodext Nuvalo5t60() {
    ntmodext m{};
    m.nMode = 175;
    m.nT = 5;
    m.nSub = 60;
    m.nHighBits = m.nMidBits = 4;
    m.nLowSlots = 2;
    m.nGroups = 6;
    return m;
}

// 5 T 60 Nuvalo, worked by hand: step = (budget + 5 E) / 64, bits 15..10
// from it by their counts (60, 60, 60, 60, 24, 12), the low bits 2, 3, 2,
// 4, 6, 6, 6, 6, 6, 9 x (bit 10's light x R0 scale / 138); E comes off every
// width unless the error field is 63.
TEST_F(OeTest, NuvaloFiveSlotLowBitsAndErrorOffset) {
    struct Case {
        int fix;
        double r0, e1;
        int field;
        Oe oe;
    };
    const Case cases[] = {
        {0,
         1.0,
         0,
         0,
         {87, 130, 87, 174, 261, 261, 261, 261, 261, 391, 500, 500, 400, 800, 1600, 3200}},
        {3,
         1.3,
         1.6,
         0,
         {112, 169, 112, 226, 340, 340, 340, 340, 340, 511, 502, 502, 402, 802, 1604, 3206}},
        {3,
         1.3,
         1.6,
         63,
         {114, 171, 114, 228, 342, 342, 342, 342, 342, 513, 504, 504, 404, 804, 1606, 3208}},
    };
    OeErrorValues errors;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        errors.Row(c.e1, c.field);
        ntmodext m = Nuvalo5t60();
        sc9929setoecalcjianNuvalo(&m, 1.0);
        bits.assign(calcbittable, calcbittable + 300);
        mode = m;
        mode.pBitTbl = bits.data();
        ASSERT_EQ(oecalc_5t_60_Nuvalo(6400, 10, c.fix, c.r0, table.data(), &mode, nullptr), 0);
        const Oe v = Values();
        for (int b = 0; b < 16; ++b) EXPECT_EQ(v[b], c.oe[b]) << "bit " << b;
    }
    // A slot whose bit lies outside 0..15 takes pulse sum - pulse + low pulse.
    bits[4] = 16;
    ASSERT_EQ(oecalc_5t_60_Nuvalo(6400, 10, 0, 1.0, table.data(), &mode, nullptr), 0);
    EXPECT_EQ(table[4], 10 - 5 + 5);
}

TEST_F(OeTest, NuvaloRoutinesFillTheirTables) {
    // 5 T 60: with no fix, bit 15 is half the budget, bit 12 a sixteenth and
    // bit 11 (24 times) 5 / 64 of it.
    ntmodext m = Nuvalo5t60();
    m.pWeights = weights.data();
    sc9929setoecalcjianNuvalo(&m, 1.0);
    ASSERT_EQ(m.pOeCalc3lv, &oecalc_5t_60_Nuvalo);
    bits.assign(calcbittable, calcbittable + 300);
    mode = m;
    ASSERT_EQ(m.pOeCalc3lv(6400, 10, 0, 1.0, table.data(), &mode, nullptr), 0);
    Oe v = Values();
    EXPECT_EQ(v[15], 3200);
    EXPECT_EQ(v[12], 400);
    EXPECT_EQ(v[11], 500);
    EXPECT_DOUBLE_EQ(weights[15], 32767.5);

    // 3 T and 4 T 56: the same high bits; the low ones scale by 66 / 54.
    const ntmodext* row = ntMode9929;
    while (row->nMode != 97) ++row;  // 4 T, 56 sub-frames
    mode = *row;
    sc9929setoecalc(&mode, 1.0);
    bits.assign(calcbittable, calcbittable + 56 * 4);
    mode.pBitTbl = bits.data();
    mode.pWeights = weights.data();
    oecalc_3t_56_Nuvalo(8000, 10, 1, 1.0, table.data(), &mode, nullptr);
    const Oe three = Values();
    oecalc_4t_56_Nuvalo(8000, 10, 1, 1.0, table.data(), &mode, nullptr);
    const Oe four = Values();
    for (int b = 10; b < 16; ++b) EXPECT_EQ(three[b], four[b]) << b;
    for (int b = 0; b < 10; ++b) {
        if (three[b] <= 20) continue;
        EXPECT_NEAR(three[b] * 54.0 / 66.0, four[b], 1.0) << b;
    }
}

// 3 T and 4 T 56 Nuvalo on the worked counts, worked by hand (python3):
// budget 1000, fix 3, R0 scale 1.3, pulse = low pulse = 5. Bit 15 takes 500,
// bits 14..10 halve the light with the fix added (253, 129.5, 67.75,
// 87.6875, 90.6875); the low bits are 1, 2, 3, 3, 3, 6, 6, 6, 6, 6 times
// bit 10's light x 1.3 / 54 (26.1986...) or / 66 (21.4352...).
TEST_F(OeTest, NuvaloThreeAndFourSlotWorkedWidths) {
    struct Case {
        OeCalcFn routine;
        Oe oe;
        double weight9;
    };
    const Case cases[] = {
        {oecalc_3t_56_Nuvalo,
         {26, 52, 79, 79, 79, 157, 157, 157, 157, 157, 91, 88, 68, 130, 253, 500},
         1030.1555875},
        {oecalc_4t_56_Nuvalo,
         {21, 43, 64, 64, 64, 129, 129, 129, 129, 129, 91, 88, 68, 130, 253, 500},
         842.85457159090909},
    };
    for (const Case& c : cases) {
        WorkedCase();
        ASSERT_EQ(c.routine(1000, 20, 3, 1.3, table.data(), &mode, nullptr), 0);
        const Oe v = Values();
        for (int b = 0; b < 16; ++b) EXPECT_EQ(v[b], c.oe[b]) << "bit " << b;
        // Weights scaled to 65535 over twice bit 15's light.
        EXPECT_DOUBLE_EQ(weights[15], 32767.5);
        EXPECT_NEAR(weights[10], 1188.6410625, 1e-9);
        EXPECT_NEAR(weights[9], c.weight9, 1e-9);
    }
}

TEST_F(OeTest, FixedPatternRoutinesRefuseWhatTheyCannotCompute) {
    const OeCalcFn all[] = {
        oecalc_4t_48__,
        oecalc_5t_60__,
        oecalc_5t_60_lv3__,
        oecalc_4t_64__,
        oecalc_4t_64_lv3__,
        oecalc_5t_60_dn_,
        oecalc_5t_60_dn_v2_,
        oecalc_5t_60_dn_v2_new,
        oecalc_5t_60_dn_v3_1111,
        oecalc_4t_64_dn_,
        oecalc_6t_66_dn,
        oecalc_7t_60_dn,
        oecalc_8t_65_dn,
        oecalc_8t_72_Y2,
        oecalc_8t_m,
        oecalc_8t_m_3lv,
        oecalc_4t_7,
        oecalc_4t_normal,
        oecalc_same_R0,
        oecalc_9t_28,
        oecalc_9t_28_3lv,
        oecalc_12t_32,
        oecalc_8t_72_b,
        oecalc_8t_52_yin2,
        oecalc_5t_60_Nuvalo,
        oecalc_3t_56_Nuvalo,
        oecalc_4t_56_Nuvalo,
        oecalc_5t_60_22B_,
        oecalc_5t_80_22B_,
        oecalc_5t_80_22B_s,
    };
    for (std::size_t r = 0; r < std::size(all); ++r) {
        WorkedCase();
        std::replace(bits.begin(), bits.end(), 15, 3);  // no bit 15
        std::array<double, 24> w{};
        w.fill(-1);
        mode.pWeights = w.data();
        table.assign(8192, -7);
        EXPECT_EQ(all[r](1000, 20, 3, 1.3, table.data(), &mode, nullptr), kOeRefused) << r;
        EXPECT_TRUE(std::all_of(table.begin(), table.end(), [](int v) { return v == -7; })) << r;
        EXPECT_EQ(w[0], -1) << r;
    }
    // A bit below the high bits that no slot shows.
    for (OeCalcFn f : {oecalc_5t_60_dn_, oecalc_5t_60__, oecalc_8t_m}) {
        Rows(5, 4, {{10, 40}, {9, 20}});
        EXPECT_EQ(f(1000, 20, 3, 1.3, table.data(), &mode, nullptr), kOeRefused);
    }
    // A Nuvalo high-chain bit that is not shown.
    Rows(5, 4, {{11, 30}, {9, 30}});
    EXPECT_EQ(oecalc_3t_56_Nuvalo(1000, 20, 3, 1.3, table.data(), &mode, nullptr), kOeRefused);
    // A 22-bit chain that stops above bit 16: bit 18 shown once.
    std::vector<int32_t> b22;
    for (int r = 0; r < 10; ++r)
        for (int32_t b : {23, 22, 21, 20, r == 0 ? 18 : 19}) b22.push_back(b);
    ntmodext m22{};
    m22.nT = 5;
    m22.nSub = 10;
    m22.nHighBits = 4;
    m22.pBitTbl = b22.data();
    EXPECT_EQ(oecalc_5t_60_22B_(1000, 20, 0, 1.0, table.data(), &m22, nullptr), kOeRefused);
}

// The yin2 ramp starts at bit 0 with the minimum OE even when the halving
// ran through every bit: S = 30 leaves B = 20 and L = 15, bit 0's halved
// width (about 6) gives way to L.
TEST_F(OeTest, Yin2RampStartsAtBitZeroAfterAFullPass) {
    std::vector<std::pair<int, int>> lower = {{14, 16}, {13, 8}, {12, 4}};
    for (int b = 11; b >= 0; --b) lower.push_back({b, 2});
    Rows(2, 1, lower);
    ASSERT_EQ(oecalc_8t_52_yin2(30, 20, 3, 1.0, table.data(), &mode, nullptr), 0);
    EXPECT_DOUBLE_EQ(weights[0], 2 * 15.0);
    // 52 sub-frames: w[15] = 2 B = 40, w[14] = 52 x 40 / 32 = 65, down to
    // bit 11 by halving, then F + the halved width: w[10] = 3 + 130 / 4.
    EXPECT_DOUBLE_EQ(weights[15], 52 * 40.0);
    EXPECT_DOUBLE_EQ(weights[10], 2 * 35.5);
}

// A bit that no slot shows passes the light on in the ratio routines.
TEST_F(OeTest, RatioRoutineOverAnUnshownBit) {
    Rows(8, 7, {{8, 30}, {7, 15}, {6, 5}, {5, 5}, {4, 5}, {3, 2}, {1, 3}});
    ASSERT_EQ(oecalc_8t_65_dn(1000, 20, 3, 1.3, table.data(), &mode, nullptr), 0);
    EXPECT_EQ(weights[2], 0);
    // Bit 3 has 2 x 15.87 of light, bit 1 a quarter of it over 3 slots.
    EXPECT_NEAR(weights[1], weights[3] / 4, 1e-9);
    for (double w : weights) EXPECT_TRUE(std::isfinite(w));
}

}  // namespace
