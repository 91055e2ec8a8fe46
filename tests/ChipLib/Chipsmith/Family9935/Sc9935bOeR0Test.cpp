// OE/R0 preparation of the 9935B: gray counts, weights, latched subfields,
// shares, and the bounds checked before anything is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "sc9935b.h"

namespace {

using OeR0Fn = int (*)(sc9935_oecalc_blk*, sc9935_16t16*, int, int, int);

class Sc9935bOeR0 : public ::testing::Test {
protected:
    void SetUp() override {
        b = std::make_unique<sc9935_oecalc_blk>();
        res = std::make_unique<sc9935_16t16>();
        b->line_num = 32;
        b->oe_total = 2000;
        b->oe_max_num = 64;
        b->first_oe = 8;
        b->base_oe = 16;
        b->min_oe = 8;
        b->oe_unit = 1.0;
        b->gamma = 2.2;
        b->pulse = 4;
        b->low_pulse = 6;
    }
    double& Valid(int m, int j) { return b->sub_valid[m * b->sub_num + j]; }
    double Weight(int m, int j) const { return b->oe_weight[m * b->sub_num + j]; }

    std::unique_ptr<sc9935_oecalc_blk> b;
    std::unique_ptr<sc9935_16t16> res;
};

TEST_F(Sc9935bOeR0, GrayShiftFollowsTheFrameCount) {
    const struct {
        int lines, total;
        double unit;
        int shift, div, c1;
    } cases[] = {
        {32, 2000, 1.0, 0, 1, 8},                           // T 64000: 17 bits, capped at 16
        {1, 1000, 1.0, 5, 1, 8},                            // ten halvings reach 0.98
        {2, 1000, 2.0, 5, 2, 4},                            // T = 2000 / 2
        {1, 100, 1.0, 8, 1, 8},   {4, 1000, 3.0, 4, 3, 3},  // min 8 / 3 rounded up
        {1, 1024, 1.0, 5, 1, 8},                            // ten halvings reach 1 exactly
    };
    for (const auto& c : cases) {
        SetUp();
        b->line_num = c.lines;
        b->oe_total = c.total;
        b->oe_unit = c.unit;
        ASSERT_EQ(Calc9935b_OeR0_mode_a_x2_v2(b.get(), res.get(), 0, 0, 3), kSc9935Ok) << c.total;
        EXPECT_EQ(b->gray_shift, c.shift) << c.total;
        EXPECT_EQ(res->oe_div, c.div);
        EXPECT_EQ(res->line_num, c.lines);
        EXPECT_EQ(b->gray_cnt_step[1], c.c1);
        EXPECT_EQ(b->gray_time[255], 0xFFFF >> c.shift);
        EXPECT_EQ(res->gray_value[0], 0);
        EXPECT_EQ(res->gray_value[255], 65535);
        for (int k = 2; k <= 255; ++k) EXPECT_GT(b->gray_cnt[k], b->gray_cnt[k - 1]) << k;
        EXPECT_EQ(b->gray_cnt_distinct[b->gray_cnt_distinct_num - 1], b->gray_cnt[255]);
        // Gray values are the counts on 65535, rounded.
        for (int k = 0; k <= 255; ++k)
            EXPECT_EQ(res->gray_value[k],
                      std::min(static_cast<int>(b->gray_cnt[k] * 65535.0 / b->gray_cnt[255] + 0.5),
                               65535))
                << c.total << " " << k;
    }
}

TEST_F(Sc9935bOeR0, GammaCurveStartsNearTheMinimumCount) {
    ASSERT_EQ(Calc9935b_OeR0_mode_a_x2_v2(b.get(), res.get(), 0, 0, 3), kSc9935Ok);
    // (8 / 64000)^(1 / 2.2) x 255 = 4.29: the curve runs from level 4 + k of 259.
    EXPECT_DOUBLE_EQ(b->gray_time_copy[1], std::pow(5 / 259.0, 2.2) * 64000);
    EXPECT_DOUBLE_EQ(b->gray_time_copy[255], 64000.0);
    EXPECT_EQ(res->start, 8);
    EXPECT_EQ(res->step, 1);
    EXPECT_EQ(res->rshift, 0);
    EXPECT_EQ(res->gammamax, 65535);
    EXPECT_EQ(b->r0_scale, 3);
    EXPECT_EQ(b->sub_num, 59);
}

TEST_F(Sc9935bOeR0, CallerCurveIsTakenAsGiven) {
    for (int k = 1; k <= 255; ++k) b->gray_time[k] = k * 10.0;
    b->gray_time[0] = 99.0;  // entry 0 is always 0
    ASSERT_EQ(Calc9935b_OeR0_mode_a_x2_v2(b.get(), res.get(), 1, 0, 3), kSc9935Ok);
    EXPECT_DOUBLE_EQ(b->gray_time_copy[7], 70.0);
    EXPECT_EQ(b->gray_cnt_step[1], 8);
    EXPECT_EQ(b->gray_cnt_step[2], 10);
    EXPECT_EQ(b->gray_cnt[255], 8 + 254 * 10);
    EXPECT_EQ(b->gray_cnt_distinct_num, 3);  // runs 8 and 10, plus 1
}

TEST_F(Sc9935bOeR0, SharesSumTo512AndTheFirstTwoKeepTheirRounding) {
    for (OeR0Fn fn : {Calc9935b_OeR0_mode_a_x2_v2, Calc9935b_OeR0_mode_b,
                      Calc9935b_OeR0_mode_a_x4_v2, Calc9935b_OeR0_mode_a_x2}) {
        SetUp();
        ASSERT_EQ(fn(b.get(), res.get(), 0, 0, 3), kSc9935Ok);
        int sum = 0;
        for (int j = 0; j < b->sub_num; ++j) {
            sum += b->sub_share_int[j];
            EXPECT_GE(b->sub_share_int[j], 1);
            EXPECT_LE(std::fabs(b->sub_share_int[j] - b->sub_share[j]), 1.5) << j;
        }
        EXPECT_EQ(sum, 512);
        for (int j = 0; j < 2; ++j)
            EXPECT_EQ(b->sub_share_int[j], static_cast<int>(b->sub_share[j] + 0.5));
        double total = 0;
        for (int j = 0; j < b->sub_num; ++j) total += b->sub_weight_sum[j];
        EXPECT_DOUBLE_EQ(b->sub_weight_total, total);
    }
}

TEST_F(Sc9935bOeR0, EntryZeroOneIsDoubledOnlyWhereTheVariantSaysSo) {
    const struct {
        const char* name;
        OeR0Fn fn;
        int r;
        bool doubled;
    } cases[] = {
        {"x2 v2", Calc9935b_OeR0_mode_a_x2_v2, 3, true},
        {"x2 v2 R1", Calc9935b_OeR0_mode_a_x2_v2, 1, true},
        {"x2 v1", Calc9935b_OeR0_mode_a_x2, 3, false},
        {"mode b", Calc9935b_OeR0_mode_b, 3, false},
        {"x4 v2 R3", Calc9935b_OeR0_mode_a_x4_v2, 3, true},
        {"x4 v2 R2", Calc9935b_OeR0_mode_a_x4_v2, 2, false},
        {"x4 v2 R4", Calc9935b_OeR0_mode_a_x4_v2, 4, false},
        {"x4 v1", Calc9935b_OeR0_mode_a_x4, 3, false},
    };
    for (const auto& c : cases) {
        SetUp();
        ASSERT_EQ(c.fn(b.get(), res.get(), 0, 0, c.r), kSc9935Ok) << c.name;
        const int n = b->sub_num;
        // Line 1 keeps the table routine's width of subfield 1.
        EXPECT_EQ(res->oe_tbl[1], (c.doubled ? 2 : 1) * res->oe_tbl[n + 1]) << c.name;
        EXPECT_EQ(b->oe_tbl[1], res->oe_tbl[1]) << c.name;
    }
}

TEST_F(Sc9935bOeR0, LatchedSubfieldsLeaveTheGrayScale) {
    // Lines 1..latch_line_num drop latch_line[m] subfields of the R0 group:
    // factor 2 the top ones of 0..R-1, mode b one place higher.
    const struct {
        const char* name;
        OeR0Fn fn;
        int lo, hi;
    } cases[] = {
        {"x2 v2", Calc9935b_OeR0_mode_a_x2_v2, 2, 3},
        {"x4 v2", Calc9935b_OeR0_mode_a_x4_v2, 2, 3},
        {"mode b", Calc9935b_OeR0_mode_b, 3, 4},
    };
    for (const auto& c : cases) {
        SetUp();
        int counts[2] = {2, 2};
        Set9935bLatchTble(b.get(), counts, 2);
        b->latch_line_num = 1;
        ASSERT_EQ(c.fn(b.get(), res.get(), 0, 0, 4), kSc9935Ok) << c.name;
        for (int j = 0; j < b->sub_num; ++j) {
            EXPECT_EQ(Valid(0, j), 1.0) << c.name << j;
            EXPECT_EQ(Valid(1, j), j >= c.lo && j <= c.hi ? 0.0 : 1.0) << c.name << j;
            EXPECT_EQ(Valid(2, j), 1.0) << c.name << j;
        }
        double sum = 0;
        for (int m = 0; m < b->line_num; ++m)
            if (m != 1) sum += Weight(m, c.lo);
        EXPECT_DOUBLE_EQ(b->sub_weight_sum[c.lo], sum) << c.name;
    }

    // Version 1 writes no validity and counts every subfield.
    SetUp();
    int counts[2] = {2, 2};
    Set9935bLatchTble(b.get(), counts, 2);
    for (double& v : b->sub_valid) v = 0.5;
    ASSERT_EQ(Calc9935b_OeR0_mode_a_x2(b.get(), res.get(), 0, 0, 4), kSc9935Ok);
    EXPECT_EQ(Valid(1, 2), 0.5);
    double sum = 0;
    for (int m = 0; m < b->line_num; ++m) sum += Weight(m, 2);
    EXPECT_DOUBLE_EQ(b->sub_weight_sum[2], sum);
}

// A latched subfield leaves the gray scale but still counts for the largest
// weight.
TEST_F(Sc9935bOeR0, LargestWeightCountsLatchedSubfields) {
    for (int m = 0; m < 64; ++m) b->line_first_oe[m] = 8;
    b->line_first_oe[1] = 5000;
    int counts[2] = {3, 3};
    Set9935bLatchTble(b.get(), counts, 2);
    ASSERT_EQ(Calc9935b_OeR0_mode_a_x2_v2(b.get(), res.get(), 0, 1, 3), kSc9935Ok);
    EXPECT_EQ(Valid(1, 0), 0.0);
    EXPECT_DOUBLE_EQ(b->max_weight, Weight(1, 0));
}

// Degenerate weights leave a rounding rest larger than the subfields above 1:
// the rest goes round subfields 2 and up only.
TEST_F(Sc9935bOeR0, ShareRestSkipsSubfieldsZeroAndOne) {
    for (int m = 0; m < 64; ++m) b->line_first_oe[m] = 100000;
    b->oe_max_num = 5;
    ASSERT_EQ(Calc9935b_OeR0_mode_a_x2_v2(b.get(), res.get(), 0, 1, 2), kSc9935Ok);
    ASSERT_EQ(b->sub_num, 3);
    int rounded = 0;
    for (int j = 0; j < 3; ++j) rounded += std::max(1, static_cast<int>(b->sub_share[j] + 0.5));
    ASSERT_LE(512 - rounded, -2);  // the rest wraps round
    EXPECT_EQ(b->sub_share_int[0], static_cast<int>(b->sub_share[0] + 0.5));
    EXPECT_EQ(b->sub_share_int[1], std::max(1, static_cast<int>(b->sub_share[1] + 0.5)));
    EXPECT_EQ(b->sub_share_int[0] + b->sub_share_int[1] + b->sub_share_int[2], 512);
}

TEST_F(Sc9935bOeR0, LatchTableDefaultsAndCounts) {
    int counts[64];
    for (int i = 0; i < 64; ++i) counts[i] = i % 5;
    Set9935bLatchTble(b.get(), counts, 64);
    EXPECT_EQ(b->latch_line_num, 64);
    EXPECT_EQ(b->latch_line[63], 63 % 5);
    Set9935bLatchTble(b.get(), counts, 65);
    EXPECT_EQ(b->latch_line_num, 0);
    for (int v : b->latch_line) EXPECT_EQ(v, 1);
    Set9935bLatchTble(b.get(), counts, 3);
    EXPECT_EQ(b->latch_line_num, 3);
    EXPECT_EQ(b->latch_line[2], 2);
    EXPECT_EQ(b->latch_line[3], 1);
    Set9935bLatchTble(b.get(), nullptr, 3);
    EXPECT_EQ(b->latch_line_num, 0);
    Set9935bLatchTble(nullptr, counts, 3);  // nothing to write
}

TEST_F(Sc9935bOeR0, LatchRoutinesSetUpTheFirstTwoSubfields) {
    // min_oe 5, first_oe 20, unit 4 (div 4), low pulse 6, R 3.
    const struct {
        const char* name;
        OeR0Fn fn;
        int lowPulse, first1, second0, second1;
    } cases[] = {
        {"x2 latch", Calc9935b_OeR0_mode_a_x2_v2_latch, 6, 5, 8, 15},
        {"x2 test", Calc9935b_OeR0_mode_a_x2_v2_latch_test, 6, 7, 8, 13},
        {"x2 mode 2", Calc9935b_OeR0_mode_a_x2_v2_latch_mode_2, 6, 5, 8, 3},
        {"x4 latch", Calc9935b_OeR0_mode_a_x4_v2_latch, 6, 5, 16, 15},
        // 5 + 6 is no multiple of 4: X lifts it to 12.
        {"x4 mode 2", Calc9935b_OeR0_mode_a_x4_v2_latch_mode_2, 6, 5, 16, 7},
        {"x4 mode 2 aligned", Calc9935b_OeR0_mode_a_x4_v2_latch_mode_2, 7, 5, 16, 7},
    };
    for (const auto& c : cases) {
        SetUp();
        b->min_oe = 5;
        b->first_oe = 20;
        b->oe_unit = 4.0;
        b->low_pulse = c.lowPulse;
        ASSERT_EQ(c.fn(b.get(), res.get(), 0, 0, 3), kSc9935Ok) << c.name;
        EXPECT_EQ(b->line_first_oe[0], 5) << c.name;
        EXPECT_EQ(b->line_second_oe[0], c.second0) << c.name;
        EXPECT_EQ(b->line_first_oe[1], c.first1) << c.name;
        EXPECT_EQ(b->line_second_oe[1], c.second1) << c.name;
        const int n = b->sub_num;
        EXPECT_EQ(res->oe_tbl[n + 1], c.second1) << c.name << ": not doubled";
        // Line 0's top R0 subfield is off the gray scale but still weighs in.
        EXPECT_EQ(Valid(0, 2), 0.0) << c.name;
        EXPECT_EQ(Valid(0, 1), 1.0) << c.name;
        EXPECT_DOUBLE_EQ(b->gray_cnt_step[1], 5);
        for (int k = 2; k <= 255; ++k) EXPECT_GE(b->gray_cnt_step[k], 4) << c.name << k;
    }
}

// The accumulator starts at min + first + (R - 2) 2 div: 33 with R 3, 41
// with R 4. Counts run 5, then steps of 4, with one long step of 30 on the
// level after the one whose count reaches the accumulator. A short step whose
// count equals it is still skipped, so the long step takes line 2; one count
// more (a step of 5 just before) takes line 2 itself and the long step line 3.
TEST_F(Sc9935bOeR0, LatchSetupSkipsShortStepsUpToTheAccumulator) {
    const struct {
        int r;
        int reachAt;  // level whose count is the accumulator (or one more)
        bool onePast;
        std::vector<int> second;  // lines 2..6
    } cases[] = {
        {3, 8, false, {25, 15, 15, 15, 15}},
        {3, 8, true, {15, 25, 15, 15, 15}},
        {4, 10, false, {25, 15, 15, 15, 15}},
        {4, 10, true, {15, 25, 15, 15, 15}},
    };
    for (const auto& c : cases) {
        SetUp();
        b->min_oe = 5;
        b->first_oe = 20;
        b->oe_unit = 4.0;
        double t = 5;
        b->gray_time[1] = t;
        for (int k = 2; k <= 255; ++k)
            b->gray_time[k] = t += k == c.reachAt + 1 ? 30 : (c.onePast && k == c.reachAt ? 5 : 4);
        ASSERT_EQ(Calc9935b_OeR0_mode_a_x2_v2_latch(b.get(), res.get(), 1, 0, c.r), kSc9935Ok);
        const int accumulator = 5 + 20 + (c.r - 2) * 2 * 4;
        ASSERT_EQ(b->gray_cnt[c.reachAt], accumulator + (c.onePast ? 1 : 0)) << c.r;
        for (int l = 2; l <= 6; ++l) {
            EXPECT_EQ(b->line_first_oe[l], 5) << c.r << " " << c.onePast << " " << l;
            EXPECT_EQ(b->line_second_oe[l], c.second[l - 2]) << c.r << " " << c.onePast << " " << l;
        }
        const int longLine = c.onePast ? 3 : 2;
        EXPECT_EQ(res->oe_tbl[longLine * b->sub_num + 1], 25) << c.r;
    }
}

// Factor 4: the accumulator starts at min + first + 4 div = 41 (level 10);
// latch mode 2 at 2 min + X + 4 div = 33 with X = 7, and a taken short step
// gets ((l - 2) / 2) div + X while that stays below the first width.
TEST_F(Sc9935bOeR0, FactorFourLatchSetupOfLaterLines) {
    const struct {
        const char* name;
        OeR0Fn fn;
        int longAt;               // level of the one long step (0: none)
        std::vector<int> second;  // lines 2..6
    } cases[] = {
        // Level 11 (long): 5 + 25; then 75 > 41, 79 > 61, 83 > 81, 103 > 101.
        {"x4 latch", Calc9935b_OeR0_mode_a_x4_v2_latch, 11, {25, 15, 15, 15, 15}},
        // Level 8 (long, count 59): 5 + 25; then 63, 67, 71 pass 33, 45, 61
        // and 79 passes 77.
        {"x4 latch mode 2", Calc9935b_OeR0_mode_a_x4_v2_latch_mode_2, 8, {25, 7, 11, 11, 15}},
    };
    for (const auto& c : cases) {
        SetUp();
        b->min_oe = 5;
        b->first_oe = 20;
        b->oe_unit = 4.0;
        double t = 5;
        b->gray_time[1] = t;
        for (int k = 2; k <= 255; ++k) b->gray_time[k] = t += k == c.longAt ? 30 : 4;
        ASSERT_EQ(c.fn(b.get(), res.get(), 1, 0, 3), kSc9935Ok) << c.name;
        for (int l = 2; l <= 6; ++l) {
            EXPECT_EQ(b->line_first_oe[l], 5) << c.name << " " << l;
            EXPECT_EQ(b->line_second_oe[l], c.second[l - 2]) << c.name << " " << l;
        }
    }
}

TEST_F(Sc9935bOeR0, UnalignedRangeUsesUnitsForTheLowLimit) {
    b->oe_unit = 3.0;
    b->not_65535_align = 1;
    ASSERT_EQ(Calc9935b_OeR0_mode_a_x2_v2(b.get(), res.get(), 0, 0, 3), kSc9935Ok);
    EXPECT_EQ(res->low_limit, 4);  // 8 / 3 rounded up, plus 1
    EXPECT_EQ(res->low_step, 1);
    // Without the unaligned flag a unit of 0 is a divider of 1.
    SetUp();
    b->oe_unit = 0.0;
    ASSERT_EQ(Calc9935b_OeR0_mode_a_x2_v2(b.get(), res.get(), 0, 0, 3), kSc9935Ok);
    EXPECT_EQ(res->oe_div, 1);
    EXPECT_EQ(res->low_step, 1);
    // A unit so small the low limit passes every count stays at the largest.
    SetUp();
    b->oe_unit = 1e-9;
    b->not_65535_align = 1;
    ASSERT_EQ(Calc9935b_OeR0_mode_a_x2_v2(b.get(), res.get(), 0, 0, 3), kSc9935Ok);
    EXPECT_EQ(res->low_limit, INT_MAX);

    SetUp();
    b->oe_unit = 3.0;
    b->not_65535_align = 1;
    ASSERT_EQ(Calc9935b_OeR0_mode_a_x2_v2(b.get(), res.get(), 0, 0, 3), kSc9935Ok);
    // The table's sum before the doubling of entry (0, 1).
    long long s = 0;
    for (int i = 0; i < b->line_num * b->sub_num; ++i) s += res->oe_tbl[i];
    s -= res->oe_tbl[1] / 2;
    EXPECT_DOUBLE_EQ(b->weight_scale, 65535.0 * 3.0 / s);
    EXPECT_NEAR(res->gammamax, s / 3.0, 1.0);

    SetUp();
    ASSERT_EQ(Calc9935b_OeR0_mode_a_x2_v2(b.get(), res.get(), 0, 0, 3), kSc9935Ok);
    s = 0;
    for (int i = 0; i < b->line_num * b->sub_num; ++i) s += res->oe_tbl[i];
    s -= res->oe_tbl[1] / 2;
    EXPECT_EQ(res->low_limit, 8 * 65536 / s + 1);
    EXPECT_EQ(res->low_step, 65536 / s + 1);
}

// A block the tables are not built for is refused before any write.
// An empty R0 group is allowed: 62 - 0 subfields, and the latch routines
// have no subfield R - 1 to take out of line 0.
TEST_F(Sc9935bOeR0, EmptyR0GroupIsCalculated) {
    ASSERT_EQ(Calc9935b_OeR0_mode_a_x2_v2_latch(b.get(), res.get(), 0, 0, 0), kSc9935Ok);
    EXPECT_EQ(b->r0_scale, 0);
    ASSERT_EQ(b->sub_num, 62);
    for (int j = 0; j < 62; ++j) EXPECT_EQ(Valid(0, j), 1.0) << j;
    int shares = 0;
    for (int j = 0; j < 62; ++j) shares += b->sub_share_int[j];
    EXPECT_EQ(shares, 512);
}

TEST_F(Sc9935bOeR0, RefusesBadBlocksWithoutWriting) {
    const struct {
        const char* name;
        OeR0Fn fn;
        void (*spoil)(sc9935_oecalc_blk*);
        int r;
    } cases[] = {
        {"no lines", Calc9935b_OeR0_mode_a_x2_v2, [](sc9935_oecalc_blk* p) { p->line_num = 0; }, 3},
        {"65 lines", Calc9935b_OeR0_mode_a_x2_v2, [](sc9935_oecalc_blk* p) { p->line_num = 65; },
         3},
        {"R below 0", Calc9935b_OeR0_mode_a_x2_v2, [](sc9935_oecalc_blk*) {}, -1},
        {"R below 0 mode b", Calc9935b_OeR0_mode_b, [](sc9935_oecalc_blk*) {}, -1},
        {"base 0", Calc9935b_OeR0_mode_a_x2_v2, [](sc9935_oecalc_blk* p) { p->base_oe = 0; }, 3},
        {"base 0 latch", Calc9935b_OeR0_mode_a_x4_v2_latch,
         [](sc9935_oecalc_blk* p) { p->base_oe = 0; }, 3},
        {"mode b unit below 1", Calc9935b_OeR0_mode_b,
         [](sc9935_oecalc_blk* p) { p->oe_unit = 0.5; }, 3},
        {"gamma 0", Calc9935b_OeR0_mode_a_x2_v2, [](sc9935_oecalc_blk* p) { p->gamma = 0; }, 3},
        {"unit NaN", Calc9935b_OeR0_mode_a_x2_v2,
         [](sc9935_oecalc_blk* p) { p->oe_unit = std::nan(""); }, 3},
        {"negative minimum", Calc9935b_OeR0_mode_a_x2_v2,
         [](sc9935_oecalc_blk* p) { p->min_oe = -1; }, 3},
        {"no frame count", Calc9935b_OeR0_mode_a_x2_v2,
         [](sc9935_oecalc_blk* p) {
             p->line_num = 1;
             p->oe_total = 100;
             p->oe_unit = 200.0;
             p->base_oe = 16;
         },
         3},
        {"R past the subfields", Calc9935b_OeR0_mode_a_x2_v2,
         [](sc9935_oecalc_blk* p) { p->oe_total = 60; }, 3},
        // The unaligned range is s / unit: no unit, no range.
        {"unaligned without a unit", Calc9935b_OeR0_mode_a_x2_v2,
         [](sc9935_oecalc_blk* p) {
             p->oe_unit = 0.0;
             p->not_65535_align = 1;
         },
         3},
    };
    for (const auto& c : cases) {
        SetUp();
        c.spoil(b.get());
        auto blockBefore = std::make_unique<sc9935_oecalc_blk>(*b);
        EXPECT_EQ(c.fn(b.get(), res.get(), 0, 0, c.r), kSc9935Refused) << c.name;
        EXPECT_EQ(std::memcmp(blockBefore.get(), b.get(), sizeof(*b)), 0) << c.name;
        auto empty = std::make_unique<sc9935_16t16>();
        EXPECT_EQ(std::memcmp(empty.get(), res.get(), sizeof(*res)), 0) << c.name;
    }
    // A given curve with a value no count can hold.
    b->gray_time[9] = 1e300;
    EXPECT_EQ(Calc9935b_OeR0_mode_a_x2_v2(b.get(), res.get(), 1, 0, 3), kSc9935Refused);
    EXPECT_EQ(Calc9935b_OeR0_mode_a_x2_v2(nullptr, res.get(), 0, 0, 3), kSc9935NullRecord);
    EXPECT_EQ(Calc9935b_OeR0_mode_b(b.get(), nullptr, 0, 0, 3), kSc9935NullRecord);
}

}  // namespace
