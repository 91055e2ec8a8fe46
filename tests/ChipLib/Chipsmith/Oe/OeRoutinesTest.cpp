// Generic OE routines: the worked cases, the hand-over to the flickering-less
// routines, the variants' differences, the slot plan and the refusals.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "OeCountedRows.h"
#include "OeFixture.h"
#include "OeWork.h"
#include "ScanModes.h"

namespace {

using Oe = std::array<int, 16>;

struct SWorked {
    const char* name;
    OeCalcFn routine;
    Oe oe;
};

// Segment 1000, minimum pulse 20, fix 3, R0 scale 1.3, pulse = low pulse = 5.
TEST_F(OeTest, WorkedCasesOfTheGenericRoutines) {
    const SWorked cases[] = {
        {"two-level",
         oecalc_nt_m,
         {20, 25, 30, 35, 20, 28, 49, 92, 59, 112, 109, 106, 65, 130, 260, 520}},
        {"three-level",
         oecalc_nt_m_lv3,
         {20, 27, 34, 40, 23, 29, 52, 98, 63, 91, 88, 85, 68, 130, 253, 500}},
        {"fitted",
         oecalc_nt_m_dn,
         {15, 20, 25, 29, 17, 28, 49, 92, 59, 112, 109, 106, 66, 126, 249, 494}},
        // As three-level, but bit 3 (25 < 40) stops the halving and bits 0..3
        // ramp their widths from 20 up to the light of bit 4.
        {"three-level, version 10",
         oecalc_nt_m_lv3_v10_34_33,
         {20, 27, 33, 39, 23, 29, 52, 98, 63, 91, 88, 85, 68, 130, 253, 500}},
        // L = 15; the boundary bit gets the fix value, bit 9 alone the scale.
        {"Nuvalo three-level",
         oecalc_nt_m_lv3_Nuvalo,
         {15, 21, 26, 31, 18, 30, 53, 99, 64, 122, 91, 88, 68, 130, 253, 500}},
    };
    for (const auto& c : cases) {
        WorkedCase();
        ASSERT_EQ(c.routine(1000, 20, 3, 1.3, table.data(), &mode, nullptr), 0) << c.name;
        const Oe v = Values();
        for (int b = 0; b < 16; ++b) EXPECT_EQ(v[b], c.oe[b]) << c.name << " bit " << b;
        EXPECT_EQ(table[3 * 60 * 5], -7) << c.name << ": nothing past the three planes";
    }
    // Weights: scaled to bit 15 = 32768 by the two-level routine, raw light
    // totals by the others.
    WorkedCase();
    oecalc_nt_m(1000, 20, 3, 1.3, table.data(), &mode, nullptr);
    EXPECT_DOUBLE_EQ(weights[15], 32768);
    EXPECT_DOUBLE_EQ(weights[12], 4096);
    EXPECT_NEAR(weights[11], 2662.4, 1e-9);
    oecalc_nt_m_lv3(1000, 20, 3, 1.3, table.data(), &mode, nullptr);
    EXPECT_DOUBLE_EQ(weights[15], 30000);
    EXPECT_NEAR(weights[8], 6 * 62.846875, 1e-9);
    oecalc_nt_m_dn(1000, 20, 3, 1.3, table.data(), &mode, nullptr);
    const Oe v = Values();
    EXPECT_EQ(v[12] + v[13] + v[14] + v[15], 935);
    EXPECT_NEAR((weights[12] + weights[13] + weights[14] + weights[15]) / 60, 935, 1e-9);
}

// The colour-0 error values through the 9931's store: offset E from e1
// (rounded: 1.6 gives 2, -1.6 gives -1), error field G from e4 (62.7 gives
// 63). E widens the segment by 5 x E and comes off every OE value unless G is
// 63; G = 63 lowers L to B - P (two-level) or B - 2 P + low pulse
// (three-level). Worked by hand on the worked counts (python3).
// The high bits' rounding with a carried remainder, worked by hand from bit
// 15 down to n = 9: 4.5 and 4.5 give 4, 4 and a carry of exactly 1.0, so
// 2.25 takes 3 and leaves -0.75; 7.75 gives 7 (carry 0), 3.5 gives 3, 1.25
// gives 1, 0.75 gives 0. Bits below n are not written.
TEST(CarryRound, HighBitsTakeTheCarriedClock) {
    double w[16] = {};
    const double high[7] = {0.75, 1.25, 3.5, 7.75, 2.25, 4.5, 4.5};  // bits 9 to 15
    for (int b = 9; b <= 15; ++b) w[b] = high[b - 9];
    w[8] = 5.9;
    int v[16];
    std::fill(v, v + 16, -7);
    oework::CarryRound(w, 9, v);
    const int want[7] = {0, 1, 3, 7, 3, 4, 4};
    for (int b = 9; b <= 15; ++b) EXPECT_EQ(v[b], want[b - 9]) << b;
    EXPECT_EQ(v[8], -7);
}

TEST_F(OeTest, ErrorOffsetAndField63) {
    struct SCase {
        const char* name;
        OeCalcFn routine;
        double e1;
        int field;
        Oe oe;
    };
    const SCase cases[] = {
        {"two-level, E 2",
         oecalc_nt_m,
         1.6,
         0,
         {18, 23, 28, 33, 18, 26, 48, 91, 58, 112, 109, 106, 64, 130, 262, 526}},
        {"two-level, E 2, field 63",
         oecalc_nt_m,
         1.6,
         63,
         {15, 20, 25, 29, 17, 28, 50, 93, 60, 114, 111, 108, 66, 132, 264, 528}},
        {"two-level, E -1",
         oecalc_nt_m,
         -1.6,
         0,
         {21, 26, 31, 36, 21, 29, 50, 93, 60, 113, 110, 107, 66, 131, 261, 521}},
        {"three-level, E 2",
         oecalc_nt_m_lv3,
         1.6,
         0,
         {18, 25, 32, 38, 21, 28, 51, 97, 62, 90, 87, 84, 67, 129, 254, 503}},
        {"three-level, E 2, field 63",
         oecalc_nt_m_lv3,
         1.6,
         63,
         {15, 20, 25, 30, 23, 30, 53, 99, 64, 92, 89, 86, 69, 131, 256, 505}},
        {"three-level, E -1",
         oecalc_nt_m_lv3,
         -1.6,
         0,
         {21, 28, 35, 41, 24, 30, 53, 98, 64, 92, 89, 86, 69, 130, 253, 498}},
    };
    OeErrorValues errors;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        errors.Row(c.e1, c.field);
        WorkedCase();
        ASSERT_EQ(c.routine(1000, 20, 3, 1.3, table.data(), &mode, nullptr), 0);
        const Oe v = Values();
        for (int b = 0; b < 16; ++b) EXPECT_EQ(v[b], c.oe[b]) << "bit " << b;
    }
}

// Bit counts outside the built tables, worked by hand (python3) with
// pulse = 5: where a rule's bound or rounding shows. -1: bit not shown.
TEST_F(OeTest, CountsWhereTheBoundsShow) {
    struct SCase {
        OeCalcFn routine;
        int cnt[16];
        int seg, minPulse, fix;
        double x;
        int lowPulse;
        Oe oe;
    };
    const SCase cases[] = {
        // counts 5, 6, 6, 4 of bits 12..15: quotients 1, 2, 3, not ratios
        {oecalc_nt_m,
         {1, 0, 2, 0, 1, 1, 2, 0, 3, 1, 1, 3, 5, 6, 6, 4},
         300,
         5,
         3,
         1.3,
         5,
         {5, -1, 9, -1, 13, 15, 17, -1, 7, 22, 38, 23, 21, 21, 42, 126}},
        // a single bit whose halving truncates to 0 gets 1
        {oecalc_nt_m_lv3,
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2},
         50,
         2,
         0,
         1.0,
         0,
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 4, 9, 18, 12, 25}},
        // ramp top 3, two above the lowest bit 1: a ramp
        {oecalc_nt_m_lv3,
         {0, 1, 1, 3, 1, 0, 0, 2, 2, 1, 0, 2, 4, 7, 7, 4},
         1000,
         5,
         1,
         1.3,
         5,
         {-1, 5, 10, 5, 5, -1, -1, 5, 5, 5, -1, 65, 65, 73, 144, 500}},
        // the bit below the ramp top shown 3 times: 2 L / 3 as an integer
        {oecalc_nt_m_lv3,
         {1, 2, 2, 1, 1, 1, 1, 1, 1, 0, 1, 2, 0, 3, 4, 4},
         10,
         5,
         1,
         1.0,
         5,
         {5, 5, 5, 6, 7, 7, 7, 8, 8, -1, 9, 5, -1, 5, 5, 5}},
        // no segment: bit 15 has width 0, OE value 0
        {oecalc_nt_m_lv3,
         {3, 1, 2, 3, 1, 0, 1, 3, 1, 1, 1, 1, 0, 1, 4, 4},
         0,
         5,
         1,
         1.0,
         5,
         {5, 6, 5, 5, 5, -1, 8, 5, 5, 5, 5, 5, -1, 10, 5, 0}},
        // a single bit whose halving gives exactly 2 L (10) goes on halving
        {oecalc_nt_m,
         {1, 3, 1, 2, 1, 2, 1, 1, 2, 2, 2, 7, 4, 5, 7, 4},
         50,
         5,
         3,
         1.3,
         5,
         {5, 6, 7, 8, 9, 9, 10, 11, 8, 9, 12, 5, 15, 15, 15, 45}},
        // no segment and no pulse: bit 15 has width 0, so the weights are raw
        {oecalc_nt_m,
         {1, 0, 1, 1, 0, 1, 1, 0, 1, 0, 1, 1, 3, 5, 2, 2},
         0,
         0,
         0,
         1.0,
         5,
         {5, -1, 5, 5, -1, 5, 5, -1, 5, -1, 5, 5, 5, 5, 5, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seg << " " << c.minPulse << " " << c.fix);
        m_nLowPulse = c.lowPulse;
        Rows(5, 0, {});
        CountedRows(bits, mode, table, 5, &c.cnt[0]);
        ASSERT_EQ(c.routine(c.seg, c.minPulse, c.fix, c.x, table.data(), &mode, nullptr), 0);
        const Oe v = Values();
        for (int b = 0; b < 16; ++b) EXPECT_EQ(v[b], c.oe[b]) << "bit " << b;
    }
    // The last case: width 0 for bit 15 leaves the weights raw, not 0 / 0.
    EXPECT_DOUBLE_EQ(weights[15], 0.0);
    EXPECT_DOUBLE_EQ(weights[0], 5.0);
}

// Fitted routines on bit counts where a rule shows, worked by hand (python3)
// with pulse = 5; -1: bit not shown. The one-less routine reads 5 of 6
// columns.
TEST_F(OeTest, FittedCountsWhereTheRulesShow) {
    struct SCase {
        const char* name;
        OeCalcFn routine;
        int cnt[16];
        int seg, minPulse, fix;
        double x;
        int lowPulse;
        Oe oe;
    };
    const SCase cases[] = {
        // n = 5: the boundary bit 4 takes x - 1 = 1.5.
        {"boundary bit 4",
         oecalc_nt_m_dn_3lv,
         {3, 0, 3, 1, 1, 3, 2, 2, 3, 6, 6, 6, 5, 7, 6, 5},
         0,
         2,
         3,
         2.5,
         0,
         {0, -1, 5, 7, 7, 4, 5, 9, 5, 2, 2, 2, 2, 0, 0, 0}},
        // Bit 12 (3 of 6) is a high bit by the half rule.
        {"half run",
         oecalc_nt_m_dn_3lv,
         {1, 1, 2, 0, 3, 2, 3, 3, 1, 2, 3, 1, 3, 4, 7, 6},
         1000,
         2,
         1,
         1.3,
         5,
         {5, 8, 10, -1, 5, 5, 5, 5, 19, 14, 17, 95, 64, 62, 61, 122}},
        // A carried remainder of exactly 1.0 adds a clock.
        {"carry of one",
         oecalc_nt_m_dn_3lv,
         {2, 2, 1, 1, 1, 3, 1, 1, 1, 1, 2, 2, 1, 8, 8, 6},
         999,
         2,
         0,
         1.0,
         5,
         {5, 7, 8, 10, 11, 13, 14, 16, 31, 62, 62, 124, 496, 125, 249, 501}},
        // High widths below 0 give OE value 0.
        {"negative widths",
         oecalc_nt_m_dn_3lv,
         {2, 0, 0, 2, 1, 1, 2, 2, 1, 2, 0, 2, 2, 8, 6, 6},
         0,
         10,
         1,
         2.5,
         5,
         {5, -1, -1, 10, 12, 13, 15, 16, 18, 19, -1, 11, 20, 10, 0, 0}},
        // L = 40 - 5 = 35 floors the lower bits, not the low pulse.
        {"lower floor",
         oecalc_nt_m_lv3_T_1,
         {2, 1, 0, 1, 1, 1, 1, 1, 0, 1, 3, 3, 5, 5, 6, 5},
         300,
         40,
         1,
         2.5,
         5,
         {35, 42, -1, 56, 63, 70, 77, 84, -1, 98, 35, 35, 40, 49, 18, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_nLowPulse = c.lowPulse;
        const bool oneLess = c.routine == oecalc_nt_m_lv3_T_1;
        const int cols = 5;
        Rows(5, 0, {});
        for (int b = 15; b >= 0; --b)
            for (int k = 0; k < c.cnt[b]; ++k) bits.push_back(b);
        while (bits.size() % cols != 0) bits.push_back(-1);
        mode.nSub = static_cast<int>(bits.size()) / cols;
        mode.nT = oneLess ? 6 : 5;
        mode.nHighBits = mode.nT - 1;
        mode.pBitTbl = bits.data();
        table.assign(8192, -7);
        ASSERT_EQ(c.routine(c.seg, c.minPulse, c.fix, c.x, table.data(), &mode, nullptr), 0);
        const Oe v = Values(cols);
        for (int b = 0; b < 16; ++b) EXPECT_EQ(v[b], c.oe[b]) << "bit " << b;
    }

    // Y2: slot 0 shows a 0 that is no gray bit; counted, it would make bit 0
    // the lowest bit and bit 8 would keep its fix value.
    m_nLowPulse = 5;
    Rows(5, 0, {});
    for (const auto& [bit, count] :
         std::vector<std::pair<int, int>>{{12, 4}, {11, 2}, {10, 2}, {9, 1}, {8, 1}})
        for (int k = 0; k < count; ++k)
            for (int b : {0, 15, 14, 13, bit}) bits.push_back(b);
    mode.nSub = static_cast<int>(bits.size()) / 5;
    mode.pBitTbl = bits.data();
    table.assign(8192, -7);
    ASSERT_EQ(oecalc_nt_m_Y2(1000, 20, 3, 1.3, table.data(), &mode, nullptr), 0);
    const Oe v = Values();
    const Oe y2 = {10, -1, -1, -1, -1, -1, -1, -1, 56, 112, 109, 211, 208, 128, 250, 494};
    for (int b = 0; b < 16; ++b) EXPECT_EQ(v[b], y2[b]) << "bit " << b;
}

// The version-10, flickering-less and Nuvalo variants, worked by hand from
// their differences (python3): segment 1000, minimum pulse 20, fix 3, R0
// scale 1.3, pulse = low pulse = 5. Counts with the boundary bit 9 (n = 10),
// 8 (n = 9) and 4 (n = 5), and the worked counts with offset 2 and error
// field 63. Weight of bit 15 last.
TEST_F(OeTest, VariantsOnTheirBoundaryBits) {
    using Counts = std::array<int, 16>;
    const Counts kA = {1, 1, 1, 1, 2, 2, 2, 2, 6, 6, 12, 24, 60, 60, 60, 60};
    const Counts kB = {1, 1, 1, 2, 2, 2, 4, 4, 8, 16, 32, 32, 32, 32, 32, 32};
    const Counts kC = {1, 1, 2, 2, 2, 4, 4, 8, 16, 32, 32, 32, 32, 32, 32, 32};
    const Counts kD = {1, 2, 2, 4, 8, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16};
    struct SCase {
        OeCalcFn routine;
        Counts cnt;
        double e1;
        int field;
        Oe oe;
        double weight15;
    };
    const SCase cases[] = {
        {oecalc_nt_m_v10_34_33,
         kB,
         0.0,
         0,
         {20, 27, 34, 20, 20, 23, 20, 32, 29, 26, 20, 40, 80, 160, 320, 640},
         32768.0},
        {oecalc_nt_m_v10_34_33,
         kC,
         0.0,
         0,
         {20, 30, 20, 20, 23, 20, 32, 29, 26, 20, 40, 80, 160, 320, 640, 1280},
         32768.0},
        {oecalc_nt_m_v10_34_33,
         kD,
         0.0,
         0,
         {20, 20, 32, 29, 26, 20, 40, 80, 160, 320, 640, 1280, 2560, 5120, 10240, 20480},
         32768.0},
        {oecalc_nt_m_v10_34_33,
         kA,
         1.6,
         63,
         {20, 25, 30, 35, 20, 28, 50, 93, 60, 114, 111, 108, 66, 132, 264, 528},
         32768.0},
        {oecalc_nt_m_v10_35_35,
         kB,
         0.0,
         0,
         {20, 27, 34, 20, 20, 23, 20, 32, 29, 26, 20, 40, 80, 160, 320, 640},
         32768.0},
        {oecalc_nt_m_v10_35_35,
         kC,
         0.0,
         0,
         {20, 30, 20, 20, 23, 20, 32, 29, 26, 20, 40, 80, 160, 320, 640, 1280},
         32768.0},
        {oecalc_nt_m_v10_35_35,
         kD,
         0.0,
         0,
         {20, 20, 32, 29, 26, 20, 40, 80, 160, 320, 640, 1280, 2560, 5120, 10240, 20480},
         32768.0},
        {oecalc_nt_m_v10_35_35,
         kA,
         1.6,
         63,
         {20, 25, 30, 35, 20, 28, 50, 93, 60, 114, 111, 108, 66, 132, 264, 528},
         32768.0},
        {oecalc_nt_m_flickeringless,
         kB,
         0.0,
         0,
         {20, 32, 43, 40, 74, 141, 138, 270, 267, 264, 203, 203, 203, 203, 203, 203},
         32768.0},
        {oecalc_nt_m_flickeringless,
         kC,
         0.0,
         0,
         {20, 43, 40, 74, 141, 138, 270, 267, 264, 203, 203, 203, 203, 203, 203, 203},
         32768.0},
        {oecalc_nt_m_flickeringless,
         kD,
         0.0,
         0,
         {138, 138, 270, 267, 264, 203, 203, 203, 203, 203, 203, 203, 203, 203, 203, 203},
         32768.0},
        {oecalc_nt_m_flickeringless,
         kA,
         1.6,
         63,
         {20, 27, 34, 41, 38, 70, 134, 262, 173, 340, 337, 334, 205, 205, 205, 205},
         32768.0},
        {oecalc_nt_m_lv3_flickeringless,
         kB,
         0.0,
         0,
         {20, 37, 54, 51, 96, 142, 139, 271, 268, 203, 203, 203, 203, 203, 203, 203},
         6496.0},
        {oecalc_nt_m_lv3_flickeringless,
         kC,
         0.0,
         0,
         {20, 54, 51, 95, 184, 138, 270, 267, 264, 203, 203, 203, 203, 203, 203, 203},
         6496.0},
        {oecalc_nt_m_lv3_flickeringless,
         kD,
         0.0,
         0,
         {138, 138, 270, 267, 264, 203, 203, 203, 203, 203, 203, 203, 203, 203, 203, 203},
         3248.0},
        {oecalc_nt_m_lv3_flickeringless,
         kA,
         1.6,
         63,
         {20, 31, 42, 53, 50, 71, 136, 265, 175, 263, 260, 257, 205, 205, 205, 205},
         12300.0},
        {oecalc_nt_m_lv3_flickeringless_Nuvalo,
         kB,
         0.0,
         0,
         {15, 29, 43, 40, 74, 141, 138, 270, 267, 264, 203, 203, 203, 203, 203, 203},
         32767.5},
        {oecalc_nt_m_lv3_flickeringless_Nuvalo,
         kC,
         0.0,
         0,
         {15, 36, 33, 59, 111, 108, 209, 206, 203, 203, 203, 203, 203, 203, 203, 203},
         32767.5},
        {oecalc_nt_m_lv3_flickeringless_Nuvalo,
         kD,
         0.0,
         0,
         {108, 108, 209, 206, 203, 203, 203, 203, 203, 264, 264, 264, 264, 264, 264, 264},
         32767.5},
        {oecalc_nt_m_lv3_flickeringless_Nuvalo,
         kA,
         1.6,
         63,
         {15, 24, 33, 42, 39, 71, 135, 264, 174, 341, 260, 257, 205, 205, 205, 205},
         32767.5},
        {oecalc_nt_m_lv3_v10_34_33,
         kB,
         0.0,
         0,
         {20, 27, 34, 20, 20, 24, 21, 35, 32, 22, 22, 37, 68, 130, 253, 500},
         16000.0},
        {oecalc_nt_m_lv3_v10_34_33,
         kC,
         0.0,
         0,
         {20, 30, 20, 20, 30, 20, 32, 29, 26, 20, 22, 37, 68, 130, 253, 500},
         16000.0},
        {oecalc_nt_m_lv3_v10_34_33,
         kD,
         0.0,
         0,
         {20, 20, 32, 29, 26, 20, 20, 20, 20, 20, 22, 37, 68, 130, 253, 500},
         8000.0},
        {oecalc_nt_m_lv3_v10_34_33,
         kA,
         1.6,
         63,
         {20, 27, 33, 40, 23, 30, 53, 99, 64, 92, 89, 86, 69, 131, 256, 505},
         30300.0},
        {oecalc_nt_m_lv3_Nuvalo,
         kB,
         0.0,
         0,
         {15, 20, 25, 15, 16, 25, 22, 38, 35, 32, 22, 37, 68, 130, 253, 500},
         32767.5},
        {oecalc_nt_m_lv3_Nuvalo,
         kC,
         0.0,
         0,
         {15, 23, 15, 15, 21, 18, 29, 26, 23, 20, 22, 37, 68, 130, 253, 500},
         32767.5},
        {oecalc_nt_m_lv3_Nuvalo,
         kD,
         0.0,
         0,
         {15, 18, 29, 26, 23, 20, 20, 20, 20, 20, 22, 37, 68, 130, 253, 500},
         32767.5},
        {oecalc_nt_m_lv3_Nuvalo,
         kA,
         1.6,
         63,
         {15, 21, 26, 31, 18, 30, 53, 100, 65, 123, 92, 89, 69, 131, 256, 505},
         32767.5},
    };
    OeErrorValues errors;
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << row++);
        errors.Row(c.e1, c.field);
        Rows(5, 0, {});
        CountedRows(bits, mode, table, 5, &c.cnt[0]);
        ASSERT_EQ(c.routine(1000, 20, 3, 1.3, table.data(), &mode, nullptr), 0);
        const Oe v = Values();
        for (int b = 0; b < 16; ++b) EXPECT_EQ(v[b], c.oe[b]) << "bit " << b;
        EXPECT_NEAR(weights[15], c.weight15, 1e-6);
    }
}

// Worked by hand: u = 1000 / 5 = 200 raises B to 203 for all four high
// bits; the boundary bit is 60 x 203 x 1.5 / 48 = 380.625; bit 2 stops the
// halving (25 < 40) and bits 0..2 ramp from 20.
TEST_F(OeTest, LargeR0ScaleHandsOverToTheFlickeringLessRoutine) {
    const Oe flat = {20, 29, 37, 46, 43, 79, 152, 298, 197, 387, 384, 381, 203, 203, 203, 203};
    WorkedCase();
    ASSERT_EQ(oecalc_nt_m_flickeringless(1000, 20, 3, 1.5, table.data(), &mode, nullptr), 0);
    const Oe v = Values();
    for (int b = 0; b < 16; ++b) EXPECT_EQ(v[b], flat[b]) << "bit " << b;
    for (int b = 12; b < 16; ++b) EXPECT_DOUBLE_EQ(weights[b], 32768) << b;
    EXPECT_DOUBLE_EQ(weights[11], 24576);

    struct SHand {
        const char* name;
        OeCalcFn routine, target;
        double x;
    };
    const SHand hands[] = {
        {"two-level 4.5", oecalc_nt_m, oecalc_nt_m_flickeringless, 4.5},
        {"two-level 4.0", oecalc_nt_m, oecalc_nt_m_flickeringless, 4.0},
        {"version 10 35/35", oecalc_nt_m_v10_35_35, oecalc_nt_m_flickeringless, 5.0},
        {"three-level", oecalc_nt_m_lv3, oecalc_nt_m_lv3_flickeringless, 4.5},
        {"Nuvalo", oecalc_nt_m_lv3_Nuvalo, oecalc_nt_m_lv3_flickeringless_Nuvalo, 4.0},
    };
    for (const auto& h : hands) {
        WorkedCase();
        ASSERT_EQ(h.routine(1000, 20, 3, h.x, table.data(), &mode, nullptr), 0) << h.name;
        const std::vector<int32_t> handed = table;
        const std::array<double, 16> handedWeights = weights;
        h.target(1000, 20, 3, h.x - 3.0, table.data(), &mode, nullptr);
        EXPECT_EQ(handed, table) << h.name;
        EXPECT_EQ(handedWeights, weights) << h.name;
    }
    // Without the hand-over the scale enters the boundary bit: 60 x 65 x 5 / 48.
    WorkedCase();
    oecalc_nt_m_v10_34_33(1000, 20, 3, 5.0, table.data(), &mode, nullptr);
    EXPECT_EQ(Values()[11], 407);
}

TEST_F(OeTest, VariantsDifferWhereTheirRulesDo) {
    // Nuvalo three-level weights are scaled to 65535.
    WorkedCase();
    oecalc_nt_m_lv3_Nuvalo(1000, 20, 3, 1.3, table.data(), &mode, nullptr);
    EXPECT_DOUBLE_EQ(weights[15], 32767.5);

    // The fitted three-level twins scale by x - 1 above 2.0, by x itself up to it.
    auto run = [&](OeCalcFn f, double x) {
        WorkedCase();
        f(1000, 20, 3, x, table.data(), &mode, nullptr);
        return table;
    };
    EXPECT_EQ(run(oecalc_nt_m_dn_3lv, 2.5), run(oecalc_nt_m_dn_3lv, 1.5));
    EXPECT_NE(run(oecalc_nt_m_dn_3lv, 2.0), run(oecalc_nt_m_dn_3lv, 1.0));
    // The two-level fitted routine scales only the boundary bit.
    EXPECT_NE(run(oecalc_nt_m_dn, 2.5), run(oecalc_nt_m_dn, 1.5));

    // One slot fewer: a 6-slot record read as 5 columns gives the 5-slot
    // result and writes 3 x 60 x 5 values.
    WorkedCase();
    oecalc_nt_m_dn(1000, 20, 3, 1.3, table.data(), &mode, nullptr);
    const std::vector<int32_t> five(table.begin(), table.begin() + 900);
    table.assign(8192, -7);
    mode.nT = 6;
    ASSERT_EQ(oecalc_nt_m_T_1(1000, 20, 3, 1.3, table.data(), &mode, nullptr), 0);
    EXPECT_EQ(std::vector<int32_t>(table.begin(), table.begin() + 900), five);
    EXPECT_EQ(table[900], -7);
}

TEST_F(OeTest, Y2SlotZeroCarriesThePreOePulse) {
    Rows(5, 4,
         {{12, 24},
          {11, 12},
          {10, 6},
          {9, 6},
          {8, 2},
          {7, 2},
          {6, 2},
          {5, 2},
          {4, 1},
          {3, 1},
          {2, 1},
          {1, 1}});
    for (int r = 0; r < mode.nSub; ++r) {
        bits[r * 5] = 0;  // slot 0 shows no gray bit
        for (int s = 1; s < 4; ++s) bits[r * 5 + s] = 16 - s;
    }
    preoeR = 3;  // raised to pulse + low pulse
    preoeG = 50;
    preoeB = 12;
    ASSERT_EQ(oecalc_nt_m_Y2(1000, 20, 3, 1.3, table.data(), &mode, nullptr), 0);
    const int plane = 60 * 5;
    for (int r = 0; r < 60; ++r) {
        EXPECT_EQ(table[r * 5], 10);
        EXPECT_EQ(table[plane + r * 5], 50);
        EXPECT_EQ(table[2 * plane + r * 5], 12);
        for (int s = 1; s < 5; ++s) {
            EXPECT_EQ(table[plane + r * 5 + s], table[r * 5 + s]);
            EXPECT_EQ(table[2 * plane + r * 5 + s], table[r * 5 + s]);
        }
    }
    // Bits 15..13 are the high bits: u = 125 raises B to 128, the reduction
    // is (128 x 8 - 1000) / 4 = 6, so they take 494, 250 and 128.
    EXPECT_EQ(table[1], 494);
    EXPECT_EQ(table[2], 250);
    EXPECT_EQ(table[3], 128);

    // The floor is pulse + low pulse, 6 + 4 = 10 (not twice either, nor
    // L = 20 - 6 = 14), in every plane on its own.
    m_nPulse = 6;
    m_nLowPulse = 4;
    preoeR = 11;
    preoeG = 9;
    preoeB = 0;
    ASSERT_EQ(oecalc_nt_m_Y2(1000, 20, 3, 1.3, table.data(), &mode, nullptr), 0);
    for (int r = 0; r < 60; ++r) {
        EXPECT_EQ(table[r * 5], 11);
        EXPECT_EQ(table[plane + r * 5], 10);
        EXPECT_EQ(table[2 * plane + r * 5], 10);
    }
}

TEST_F(OeTest, SlotPlanOrderAndEmptySlots) {
    // A slot that shows no bit gets the minimum OE in all planes.
    Rows(6, 4,
         {{11, 24},
          {10, 12},
          {9, 6},
          {8, 6},
          {7, 2},
          {6, 2},
          {5, 2},
          {4, 2},
          {3, 1},
          {2, 1},
          {1, 1},
          {0, 1}});
    mode.nHighBits = 5;
    ASSERT_EQ(oecalc_nt_m(1000, 20, 3, 1.3, table.data(), &mode, nullptr), 0);
    int empty = -1;
    Values(0, &empty);
    EXPECT_EQ(empty, 20);

    // A slot order permutes the slots of every sub-frame in all planes.
    WorkedCase();
    oecalc_nt_m(1000, 20, 3, 1.3, table.data(), &mode, nullptr);
    const std::vector<int32_t> plain = table;
    int32_t order[5] = {4, 3, 2, 1, 0};
    oecalc_nt_m(1000, 20, 3, 1.3, table.data(), &mode, order);
    for (int i = 0; i < 3 * 60; ++i)
        for (int s = 0; s < 5; ++s) EXPECT_EQ(table[i * 5 + s], plain[i * 5 + 4 - s]);
}

// Mode 124 names 11 slots but its table has the 10 columns of its 9 high
// bits: it is read with those 10, and slot 10 shows no bit.
TEST_F(OeTest, Mode124ReadsItsTenColumns) {
    const ntmodext* row = ntMode9929;
    while (row->nMode != 124) ++row;
    ntmodext eleven = *row;
    ntmodext ten = *row;
    ten.nT = ten.nT2 = 10;
    sc9929setoecalc(&eleven, 1.0);
    ASSERT_EQ(oecalc_nt_m(1000, 20, 3, 1.3, table.data(), &eleven, nullptr), 0);
    const std::vector<int32_t> wide = table;
    sc9929setoecalc(&ten, 1.0);
    ASSERT_EQ(oecalc_nt_m(1000, 20, 3, 1.3, table.data(), &ten, nullptr), 0);
    for (int i = 0; i < 3 * 30; ++i) {
        for (int s = 0; s < 10; ++s) EXPECT_EQ(wide[i * 11 + s], table[i * 10 + s]) << i;
        EXPECT_EQ(wide[i * 11 + 10], 20) << i;
    }
}

TEST_F(OeTest, RecordsOutsideTheDomainAreRefused) {
    struct SBad {
        const char* name;
        int nT, high;
        std::vector<std::pair<int, int>> lower;
        int replace15;  // bit that takes the place of 15, or -1
    };
    const SBad bad[] = {
        {"no bit 15", 5, 4, {{11, 30}, {10, 30}}, 3},
        {"every bit as often as 15", 16, 16, {{0, 4}}, -1},
        {"boundary bit not shown", 5, 4, {{10, 40}, {9, 20}}, -1},
    };
    const OeCalcFn all[] = {
        oecalc_nt_m,
        oecalc_nt_m_lv3,
        oecalc_nt_m_dn,
        oecalc_nt_m_dn_3lv,
        oecalc_nt_m_Y2,
        oecalc_nt_m_Y2_3lv,
        oecalc_nt_m_T_1,
        oecalc_nt_m_lv3_T_1,
        oecalc_nt_m_flickeringless,
        oecalc_nt_m_lv3_flickeringless,
        oecalc_nt_m_v10_34_33,
        oecalc_nt_m_v10_35_35,
        oecalc_nt_m_lv3_v10_34_33,
        oecalc_nt_m_lv3_Nuvalo,
        oecalc_nt_m_lv3_flickeringless_Nuvalo,
    };
    for (const auto& c : bad)
        for (std::size_t r = 0; r < std::size(all); ++r) {
            Rows(c.nT, c.high, c.lower);
            if (c.replace15 >= 0) std::replace(bits.begin(), bits.end(), 15, c.replace15);
            // The T_1 routines read one column less: give them one more.
            const bool oneLess = all[r] == oecalc_nt_m_T_1 || all[r] == oecalc_nt_m_lv3_T_1;
            if (oneLess) ++mode.nT;
            table.assign(8192, -7);
            weights.fill(-1);
            EXPECT_EQ(all[r](1000, 20, 3, 1.3, table.data(), &mode, nullptr), kOeRefused)
                << c.name << ", routine " << r;
            EXPECT_TRUE(std::all_of(table.begin(), table.end(), [](int v) { return v == -7; }))
                << c.name << ", routine " << r;
            EXPECT_EQ(weights[15], -1) << c.name << ", routine " << r;
        }

    // One high bit leaves the fitted reduction 2^m - (m + 1) at 0.
    for (OeCalcFn f : {oecalc_nt_m_dn, oecalc_nt_m_dn_3lv}) {
        Rows(5, 1, {{14, 29}, {13, 29}, {12, 2}});
        EXPECT_EQ(f(1000, 20, 3, 1.3, table.data(), &mode, nullptr), kOeRefused);
    }
    // No record, no bit table, no slot.
    WorkedCase();
    EXPECT_EQ(oecalc_nt_m(1000, 20, 3, 1.3, table.data(), nullptr, nullptr), kOeRefused);
    EXPECT_EQ(oecalc_nt_m(1000, 20, 3, 1.3, nullptr, &mode, nullptr), kOeRefused);
    mode.nT = 0;
    EXPECT_EQ(oecalc_nt_m_lv3(1000, 20, 3, 1.3, table.data(), &mode, nullptr), kOeRefused);
    WorkedCase();
    mode.pBitTbl = nullptr;
    EXPECT_EQ(oecalc_nt_m_dn(1000, 20, 3, 1.3, table.data(), &mode, nullptr), kOeRefused);
}

// With no low pulse the minimum OE can be 0; a lower bit that is not shown
// then ends the halving instead of dividing by its count.
TEST_F(OeTest, UnshownLowerBitEndsTheHalving) {
    m_nLowPulse = 0;
    Rows(5, 4, {{11, 30}, {10, 15}, {9, 8}, {7, 4}, {6, 3}});
    for (OeCalcFn f : {oecalc_nt_m, oecalc_nt_m_dn, oecalc_nt_m_lv3_v10_34_33}) {
        table.assign(8192, -7);
        ASSERT_EQ(f(1000, 5, 0, 1.0, table.data(), &mode, nullptr), 0);
        for (int i = 0; i < 3 * mode.nSub * 5; ++i) EXPECT_GE(table[i], 0) << i;
        for (double w : weights) EXPECT_TRUE(std::isfinite(w));
    }
}

}  // namespace
