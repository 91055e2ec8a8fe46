// OE tables and OE/R0 preparation of the 9935C, plain and delta.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <numeric>
#include <vector>

#include "sc9935c.h"

namespace {

using TableFn = int (*)(CalcOePara9935c*);
using OeR0Fn = int (*)(sc9935_oecalc_blk*, sc9935_16t16*, int, int, int);

// P = 10, unit 1 (the factor-4 table lifts it to 2).
struct Para {
    // The rows start out as -7, a value no expected row holds, so a routine that refuses or writes
    // nothing is recognised by table[0] still being -7. There is room for 64 lines of 64
    // subfields, the most that the cases here ask for.
    std::vector<int32_t> table = std::vector<int32_t>(64 * 64, -7);
    std::vector<int32_t> first = std::vector<int32_t>(64, 7);
    // Zeroed, so a head array the test does not set stays null and sub_num reads 0 until a routine
    // fills it. The record points into the two vectors above, so a copied Para would still point
    // at the storage of the original.
    CalcOePara9935c p = {};
    Para(int nmax, int total, int r0) {
        p.oe_tbl = table.data();
        p.line_first_oe = first.data();
        p.oe_max_num = nmax;
        p.line_num = 1;
        p.oe_total = total;
        // The two pulses of 5 add up to the P of 10, which comes back in the rows as the filler
        // value and as the start of a growth run.
        p.pulse = 5;
        p.low_pulse = 5;
        p.oe_unit = 1;
        p.r0_scale = r0;
    }
    // Rows lie packed at a stride of sub_num, not of 64, so this gives a real row only after a
    // table routine has set sub_num. Before that it returns an empty vector.
    std::vector<int32_t> Row(int i) const {
        return std::vector<int32_t>(table.begin() + i * p.sub_num,
                                    table.begin() + (i + 1) * p.sub_num);
    }
};

TEST(Sc9935cOeTables, FactorFourWorkedExamples) {
    Para a(16, 300, 3);  // class 16 forces K = 0
    ASSERT_EQ(Calc9935cOetable_x4(&a.p), kSc9935Ok);
    EXPECT_EQ(a.p.sub_num, 12);
    EXPECT_EQ(a.p.share_num, 10);
    EXPECT_EQ(a.p.calc_done, 1);
    // Ten subfields share the growth, 7 up to 79, and add up to 294. The last two are fillers of P
    // = 10 beyond share_num, and they still count in oe_sum: 294 + 20 = 314.
    EXPECT_EQ(a.Row(0), (std::vector<int32_t>{7, 8, 10, 13, 18, 24, 33, 44, 58, 79, 10, 10}));
    EXPECT_EQ(a.p.oe_sum, 314);

    Para b(32, 400, 1);
    b.p.line_num = 2;
    b.first[1] = 4;
    ASSERT_EQ(Calc9935cOetable_x4(&b.p), kSc9935Ok);
    EXPECT_EQ(b.p.sub_num, 19);
    EXPECT_EQ(b.p.share_num, 19);
    const std::vector<int32_t> line0 = {7,  8,  16, 16, 16, 18, 19, 19, 21, 21,
                                        23, 24, 25, 27, 28, 29, 31, 32, 35};
    EXPECT_EQ(b.Row(0), line0);
    std::vector<int32_t> line1 = line0;
    line1[0] = 4;
    EXPECT_EQ(b.Row(1), line1);
    EXPECT_EQ(b.p.oe_sum, 827);

    // A budget past what a ratio of 3 fills: the search ends at 3 and the
    // run triples from P.
    Para c(16, 100000, 0);
    ASSERT_EQ(Calc9935cOetable_x4(&c.p), kSc9935Ok);
    // Eight subfields run from 10 to 10 x 3^7 = 21870 and add up to 32800. With the heads 7 and 8
    // and two fillers of 10 that makes the 32835 checked below, far under the budget of 100000.
    EXPECT_EQ(c.Row(0),
              (std::vector<int32_t>{7, 8, 10, 30, 90, 270, 810, 2430, 7290, 21870, 10, 10}));
    EXPECT_EQ(c.p.oe_sum, 32835);
}

TEST(Sc9935cOeTables, CountsAndFixedSubfields) {
    const struct {
        const char* name;
        TableFn fn;
        int nmax, total, r0, cls;
        int s, g;
        // An empty list checks the two counts and the fillers, but no fixed subfield.
        std::vector<int32_t> fixed;  // subfields 1.. before the growth
    } cases[] = {
        {"x4 64", Calc9935cOetable_x4, 64, 1000, 1, 0, 49, 49, {8, 16, 16}},
        {"x4 class 2", Calc9935cOetable_x4, 64, 1000, 1, 2, 49, 49, {8, 8, 10}},
        {"x4 small budget", Calc9935cOetable_x4, 32, 40, 0, 0, 12, 5, {8, 10}},
        {"x4 K clamps to 6", Calc9935cOetable_x4, 64, 10000, 9, 0, 14, 14, {8, 16, 16}},
        {"x2 16", Calc9935cOetable_x2, 16, 1000, 3, 0, 12, 11, {6, 12, 12}},  // U 3, K 1
        {"x2 64", Calc9935cOetable_x2, 64, 10000, 2, 0, 56, 56, {6, 12, 12, 12}},
        {"x1 32", Calc9935cOetable_x1, 32, 10000, 20, 0, 21, 21, {5, 10, 10}},  // U 5, K 11
        {"x1 64", Calc9935cOetable_x1, 64, 10000, 0, 0, 64, 64, {5, 10}},
        {"x2 l3 64", Calc9935cOetable_delta_x2_l3, 64, 10000, 3, 0, 58, 58, {}},
        // Class edges: above 32 nothing is raised to 12; K clamps per class.
        {"x4 64 small budget", Calc9935cOetable_x4, 64, 40, 0, 0, 5, 5, {8, 10}},
        {"x4 class 3", Calc9935cOetable_x4, 64, 1000, 1, 3, 49, 49, {8, 8, 10}},
        // Only the factor-4 table reads the R0 modification class.
        {"x1 ignores class 2", Calc9935cOetable_x1, 64, 10000, 2, 2, 62, 62, {5, 10, 10, 10}},
        {"x2 32 small budget", Calc9935cOetable_x2, 32, 100, 1, 0, 12, 11, {6, 12, 12}},
        {"x2 64 K clamps to 13", Calc9935cOetable_x2, 64, 10000, 14, 0, 23, 23, {6, 12, 12}},
        {"x1 16", Calc9935cOetable_x1, 16, 10000, 3, 0, 13, 13, {5, 10, 10, 10, 10}},
        // Delta above 32: 58 - 7K, heads in 1..K + 1 (3 here), then P.
        {"delta 64", Calc9935cOetable_delta, 64, 10000, 2, 0, 44, 44, {3, 3, 3, 10}},
        // The clamps of K in the classes not seen above (U 2, 3 and 5).
        {"x4 32 K clamps to 2", Calc9935cOetable_x4, 32, 10000, 5, 0, 12, 12, {8, 16, 16, 16}},
        {"x2 32 K clamps to 5",
         Calc9935cOetable_x2,
         32,
         10000,
         9,
         0,
         15,
         15,
         {6, 12, 12, 12, 12, 12, 12}},
        {"x1 16 K clamps to 5",
         Calc9935cOetable_x1,
         16,
         10000,
         9,
         0,
         12,
         11,
         {5, 10, 10, 10, 10, 10, 10}},
    };
    for (const auto& c : cases) {
        Para t(c.nmax, c.total, c.r0);
        t.p.r0_mod_class = c.cls;
        std::vector<int32_t> heads(64, 3);
        // Each case gets the same three head arrays of 3s. The delta case must show them in its
        // row, while the plain factor tables must show their own fixed values in those places,
        // such as 8, 16, 16, and so prove that they ignore the heads.
        t.p.line_second_oe = t.p.line_third_oe = t.p.line_fourth_oe = heads.data();
        ASSERT_EQ(c.fn(&t.p), kSc9935Ok) << c.name;
        EXPECT_EQ(t.p.sub_num, c.s) << c.name;
        EXPECT_EQ(t.p.share_num, c.g) << c.name;
        const std::vector<int32_t> row = t.Row(0);
        EXPECT_EQ(std::vector<int32_t>(row.begin() + 1, row.begin() + 1 + c.fixed.size()), c.fixed)
            << c.name;
        // Where share_num equals sub_num there is no filler and the loop makes no pass. The case
        // of 12 subfields with 5 shares checks seven of them.
        for (int j = c.g; j < c.s; ++j) EXPECT_EQ(row[j], 10) << c.name << " filler " << j;
    }
}

TEST(Sc9935cOeTables, DeltaTablesTakeHeadsPerLine) {
    Para t(32, 80, 2);  // q + 1 = 9: S = G = 9, no raise
    t.p.line_num = 2;
    std::vector<int32_t> h1 = {21, 31}, h2 = {22, 32}, h3 = {23, 33};
    t.first[1] = 30;
    t.p.line_second_oe = h1.data();
    t.p.line_third_oe = h2.data();
    t.p.line_fourth_oe = h3.data();
    ASSERT_EQ(Calc9935cOetable_delta(&t.p), kSc9935Ok);
    EXPECT_EQ(t.p.sub_num, 9);
    EXPECT_EQ(t.p.share_num, 9);
    const std::vector<int32_t> row0 = t.Row(0), row1 = t.Row(1);
    EXPECT_EQ(std::vector<int32_t>(row0.begin(), row0.begin() + 5),
              (std::vector<int32_t>{7, 21, 22, 23, 10}));
    EXPECT_EQ(std::vector<int32_t>(row1.begin(), row1.begin() + 5),
              (std::vector<int32_t>{30, 31, 32, 33, 10}));
    // From subfield 4 on no head is involved, so both lines must carry the same growth run.
    EXPECT_EQ(std::vector<int32_t>(row0.begin() + 4, row0.end()),
              std::vector<int32_t>(row1.begin() + 4, row1.end()));
    EXPECT_EQ(t.p.oe_sum, std::accumulate(t.table.begin(), t.table.begin() + 18, 0));

    // K of 3 (above class 32) writes no table.
    Para n(64, 1000, 3);
    n.p.line_second_oe = n.p.line_third_oe = n.p.line_fourth_oe = h1.data();
    // This is reported as success, not as a refusal: the sum is 0 and the rows keep their -7, so a
    // caller cannot tell from the return code that no table was written.
    ASSERT_EQ(Calc9935cOetable_delta(&n.p), kSc9935Ok);
    EXPECT_EQ(n.p.oe_sum, 0);
    EXPECT_EQ(n.table[0], -7);

    // A head the table needs but was not given.
    Para m(32, 80, 1);
    // The three later head arrays are still null in this record. The routine has to notice that
    // before its first write, which the untouched -7 confirms.
    EXPECT_EQ(Calc9935cOetable_delta(&m.p), kSc9935NullRecord);
    EXPECT_EQ(m.table[0], -7);
}

TEST(Sc9935cOeTables, RefusesRecordsWithoutAShortestPeriodOrLines) {
    // Each entry spoils one field of a record that is otherwise good, so a refusal can be put down
    // to that field. The lambdas capture nothing, which is what lets them convert to plain
    // function pointers.
    for (auto spoil : std::vector<void (*)(CalcOePara9935c*)>{
             [](CalcOePara9935c* p) { p->pulse = p->low_pulse = 0; },
             [](CalcOePara9935c* p) { p->line_num = 0; },
             [](CalcOePara9935c* p) { p->line_num = 65; },
             [](CalcOePara9935c* p) { p->oe_unit = 0; },
             [](CalcOePara9935c* p) { p->r0_scale = -1; },
         }) {
        Para t(32, 400, 1);
        spoil(&t.p);
        EXPECT_EQ(Calc9935cOetable_x4(&t.p), kSc9935Refused);
        EXPECT_EQ(t.p.sub_num, 0);
        EXPECT_EQ(t.table[0], -7);
    }
    EXPECT_EQ(Calc9935cOetable_x2(nullptr), kSc9935NullRecord);
}

class Sc9935cOeR0 : public ::testing::Test {
protected:
    // Tests also call this by hand in the middle of a body, because a run rewrites the block,
    // gray_time included, and the next case must not start from the results of the last one.
    // make_unique zeroes both records, so what is not set here starts at 0.
    void SetUp() override {
        b = std::make_unique<sc9935_oecalc_blk>();
        res = std::make_unique<sc9935_16t16>();
        b->line_num = 6;
        // With 6 lines this gives the T = 6 x 400 = 2400 that the expected values below are built
        // on.
        b->oe_total = 400;
        b->oe_max_num = 32;
        b->min_oe = 5;
        b->oe_unit = 2.0;
        b->gamma = 2.2;
        b->pulse = 5;
        b->low_pulse = 5;
    }
    void SquareCurve() {
        // The step into level j is j x j - (j - 1) x (j - 1) = 2j - 1, so an expected step or head
        // can be traced back to its level.
        for (int j = 0; j <= 255; ++j) b->gray_time[j] = j * j;
    }
    std::vector<int> Head(const int32_t* a) const { return std::vector<int>(a, a + 6); }

    std::unique_ptr<sc9935_oecalc_blk> b;
    std::unique_ptr<sc9935_16t16> res;
};

TEST_F(Sc9935cOeR0, FactorRoutinesFillWeightsSharesAndGrayValues) {
    const struct {
        const char* name;
        OeR0Fn fn;
        int first;
    } cases[] = {
        {"x4", Calc9935c_OeR0_x4, 8},
        {"x2", Calc9935c_OeR0_x2, 4},
        {"x1", Calc9935c_OeR0_x1, 2},
    };
    for (const auto& c : cases) {
        SetUp();
        // The third argument 1 would take gray_time as a given curve and the fourth 1 would keep
        // the line_first_oe already in the block. Both are 0 here, so the routine works out the
        // curve and the heads itself; the last one is r0_scale.
        ASSERT_EQ(c.fn(b.get(), res.get(), 0, 0, 1), kSc9935Ok) << c.name;
        EXPECT_EQ(b->r0_scale, 1);
        EXPECT_EQ(b->line_first_oe[0], 5) << c.name;
        EXPECT_EQ(b->line_first_oe[5], c.first) << c.name;
        EXPECT_EQ(b->oe_tbl[b->sub_num], c.first) << c.name;
        // T = 2400: 13 bits, so the code range is 8191.
        EXPECT_EQ(b->gray_shift, 3);
        EXPECT_EQ(b->gray_cnt_step[1], 2 + 6 + 1) << c.name;  // A + B + 1, B = 5 rounded up
        EXPECT_EQ(res->gray_value[0], 0);
        EXPECT_EQ(res->gray_value[255], 65535);
        // The routine writes its realised curve back over gray_time, scaled to end at the code
        // range. A caller who needs the input curve again has to read gray_time_copy.
        EXPECT_DOUBLE_EQ(b->gray_time[255], 8191.0);
        int sum = 0;
        for (int k = 0; k < b->share_num; ++k) {
            sum += b->sub_share_int[k];
            EXPECT_GE(b->sub_share_int[k], 1) << c.name << k;
        }
        EXPECT_EQ(sum, 512) << c.name;
        long long z = 0;
        for (int x = 0; x < 6 * b->sub_num; ++x) {
            z += b->oe_tbl[x];
            EXPECT_EQ(res->oe_tbl[x], b->oe_tbl[x]);
        }
        EXPECT_DOUBLE_EQ(b->weight_scale, 65535.0 * 2.0 / z) << c.name;
        // Weights on the code range M = 8191, not on 65535.
        const int last = 5 * b->sub_num + 3;
        EXPECT_DOUBLE_EQ(b->oe_weight[last], 8191.0 * b->oe_tbl[last] / z) << c.name;
        EXPECT_DOUBLE_EQ(b->line_first_weight[5], 8191.0 * b->oe_tbl[5 * b->sub_num] / z);
        double column = 0.0;
        for (int i = 0; i < 6; ++i) column += 8191.0 * b->oe_tbl[i * b->sub_num + 3] / z;
        EXPECT_NEAR(b->sub_weight_sum[3], column, 1e-9) << c.name;
        // The divisions are in whole numbers: 327680 / 2400 gives 136 and so 137, and for the step
        // below 131072 / 2400 gives 54 and so 55.
        EXPECT_EQ(res->low_limit, 5 * 65536 / 2400 + 1);
        EXPECT_EQ(res->low_step, 2 * 65536 / 2400 + 1);
        EXPECT_EQ(res->oe_div, 2);
        EXPECT_EQ(res->step, 2);
        // The largest weight of lines 1 and up.
        double largest = 0.0;
        for (int x = b->sub_num; x < 6 * b->sub_num; ++x)
            largest = std::max(largest, b->oe_weight[x]);
        EXPECT_DOUBLE_EQ(b->max_weight, largest) << c.name;
    }
    // The factor-4 routine hands the R0 modification class to its table: class
    // 2 halves the equal low subfields (4U = 8 for 8U = 16).
    for (int cls : {0, 2}) {
        SetUp();
        b->oe_max_num = 64;
        b->r0_mod_class = cls;
        ASSERT_EQ(Calc9935c_OeR0_x4(b.get(), res.get(), 0, 0, 1), kSc9935Ok);
        EXPECT_EQ(b->oe_tbl[2], cls == 0 ? 16 : 8) << cls;
    }
    // Unaligned range: the low limit counts units, the maximum is Z / unit.
    SetUp();
    b->not_65535_align = 1;
    b->oe_unit = 3.0;
    ASSERT_EQ(Calc9935c_OeR0_x4(b.get(), res.get(), 0, 0, 1), kSc9935Ok);
    EXPECT_EQ(res->low_limit, 4);  // trunc(5 / 3 + 0.9999) + 2
    EXPECT_EQ(res->low_step, 1);
    long long z = 0;
    for (int x = 0; x < 6 * b->sub_num; ++x) z += b->oe_tbl[x];
    EXPECT_NEAR(res->gammamax, z / 3.0, 1.0);
    // A unit so small the low limit passes every count stays at the largest.
    SetUp();
    b->not_65535_align = 1;
    b->oe_unit = 1e-9;
    ASSERT_EQ(Calc9935c_OeR0_x4(b.get(), res.get(), 0, 0, 1), kSc9935Ok);
    // 5 / 1e-9 is 5000000000, more than an int can hold, so the result must stop at INT_MAX and
    // not wrap round.
    EXPECT_EQ(res->low_limit, INT_MAX);
}

// The gray curve of the factor routines: A = 2, B = 6, T = 2400, so the foot
// offset is trunc(255 x (8 / 2400)^(1 / 2.2)) = 19; level 1 steps A + B + 1,
// the steps below A are raised to it, and the realised counts end at 2298.
TEST_F(Sc9935cOeR0, GrayCurveStepsAndRunsFromTheGamma) {
    for (OeR0Fn fn : {Calc9935c_OeR0_x4, Calc9935c_OeR0_x2, Calc9935c_OeR0_x1}) {
        SetUp();
        // Both fields start at values the routine has to replace: rshift goes from 5 to 0 and
        // start from -1 to 5.
        res->rshift = 5;
        res->start = -1;
        ASSERT_EQ(fn(b.get(), res.get(), 0, 0, 1), kSc9935Ok);
        EXPECT_EQ(std::vector<int>(b->gray_cnt_step + 1, b->gray_cnt_step + 4),
                  (std::vector<int>{9, 2, 2}));
        // Level 1 stands at 9 and the ten levels after it climb by 2 each, which gives 9 + 20 =
        // 29.
        EXPECT_EQ(b->gray_cnt[11], 29);
        EXPECT_EQ(b->gray_cnt[255], 2298);
        EXPECT_NEAR(b->gray_time_copy[255], 2400.0, 1e-6);
        EXPECT_NEAR(b->gray_time_copy[1], 2400.0 * std::pow(20.0 / 274, 2.2), 1e-9);
        EXPECT_EQ(b->gray_cnt_distinct_num, 20);
        EXPECT_EQ(std::vector<int>(b->gray_cnt_distinct, b->gray_cnt_distinct + 8),
                  (std::vector<int>{0, 9, 85, 133, 193, 268, 352, 450}));
        EXPECT_EQ(b->gray_cnt_distinct[19], 2298);
        // A gray value is the count scaled to end at 65535: level 1 gives 9 x 65535 / 2298 =
        // 256.7, rounded to 257, and level 2 gives 11 x 65535 / 2298 = 313.7, rounded to 314.
        EXPECT_EQ(res->gray_value[1], 257);
        EXPECT_EQ(res->gray_value[2], 314);
        EXPECT_EQ(res->gray_value[128], 16312);
        EXPECT_EQ(res->gray_value[254], 64993);
        EXPECT_EQ(res->gammamax, 65535);
        EXPECT_EQ(res->start, 5);
        EXPECT_EQ(res->rshift, 0);
    }
    // A given curve is taken as it is: steps 2j - 1 from level 2 on.
    SetUp();
    SquareCurve();
    ASSERT_EQ(Calc9935c_OeR0_x4(b.get(), res.get(), 1, 0, 1), kSc9935Ok);
    EXPECT_EQ(b->gray_cnt_step[1], 9);
    EXPECT_EQ(b->gray_cnt_step[2], 3);
    EXPECT_EQ(b->gray_cnt_step[200], 399);
    EXPECT_EQ(b->gray_cnt[255], 9 + 255 * 255 - 1);
    EXPECT_DOUBLE_EQ(b->gray_time_copy[10], 100.0);
}

// A first subfield that outweighs the rest: the other shares round to 0, are
// given 1, and the rest of -18 goes round subfields G-1 down to 2, never 1.
TEST_F(Sc9935cOeR0, SharesOfTinySubfieldsAreLiftedThenCorrected) {
    for (int i = 0; i < 64; ++i) b->line_first_oe[i] = 1000000;
    ASSERT_EQ(Calc9935c_OeR0_x4(b.get(), res.get(), 0, 1, 1), kSc9935Ok);
    const int g = b->share_num;
    ASSERT_EQ(g, 19);
    // This guards the set-up: were the share 0.5 or more it would round to 1 by itself, and the
    // check for a lifted share would prove nothing.
    ASSERT_LT(b->sub_share[1], 0.5);
    EXPECT_EQ(b->sub_share_int[0], static_cast<int>(0.5 + b->sub_share[0]));
    EXPECT_EQ(b->sub_share_int[1], 1);
    int sum = 0;
    for (int k = 0; k < g; ++k) sum += b->sub_share_int[k];
    EXPECT_EQ(sum, 512);

    // Line 0 never sets the largest weight, however wide its subfield 0.
    SetUp();
    for (int i = 0; i < 64; ++i) b->line_first_oe[i] = 3;
    b->line_first_oe[0] = 5000;
    ASSERT_EQ(Calc9935c_OeR0_x4(b.get(), res.get(), 0, 1, 1), kSc9935Ok);
    double largest = 0.0;
    for (int x = b->sub_num; x < 6 * b->sub_num; ++x) largest = std::max(largest, b->oe_weight[x]);
    ASSERT_GT(b->oe_weight[0], largest);
    EXPECT_DOUBLE_EQ(b->max_weight, largest);

    // A table summing to nothing or less is weighed on the code range M = 8191.
    SetUp();
    // Six heads of -100000 outweigh all the positive subfields, so the sum Z falls below 0 and
    // cannot serve as a divisor.
    for (int i = 0; i < 64; ++i) b->line_first_oe[i] = -100000;
    ASSERT_EQ(Calc9935c_OeR0_x4(b.get(), res.get(), 0, 1, 1), kSc9935Ok);
    EXPECT_DOUBLE_EQ(b->weight_scale, 65535.0 * 2.0 / 8191);
}

TEST_F(Sc9935cOeR0, DeltaHeadsWorkedExample) {
    SquareCurve();
    ASSERT_EQ(Calc9935c_OeR0_delta(b.get(), res.get(), 1, 0, 0), kSc9935Ok);
    EXPECT_EQ(b->gray_cnt_step[1], 7);  // A + m
    EXPECT_EQ(b->gray_cnt_step[2], 3);
    EXPECT_EQ(b->gray_shift, 0);
    EXPECT_EQ(Head(b->line_first_oe), (std::vector<int>{5, 8, 9, 13, 17, 21}));
    EXPECT_EQ(Head(b->line_second_oe), (std::vector<int>{8, 8, 11, 15, 19, 23}));
    EXPECT_EQ(b->oe_tbl[2 * b->sub_num + 1], 11);

    SetUp();
    SquareCurve();
    ASSERT_EQ(Calc9935c_OeR0_delta(b.get(), res.get(), 1, 0, 2), kSc9935Ok);
    EXPECT_EQ(Head(b->line_first_oe), (std::vector<int>{5, 8, 5, 5, 5, 5}));
    EXPECT_EQ(Head(b->line_second_oe), (std::vector<int>{8, 8, 12, 18, 24, 30}));
    EXPECT_EQ(Head(b->line_third_oe), (std::vector<int>{16, 16, 19, 25, 31, 18}));
    EXPECT_EQ(Head(b->line_fourth_oe), (std::vector<int>{16, 16, 21, 27, 33, 18}));
    int sum = 0;
    for (int k = 0; k < b->share_num; ++k) sum += b->sub_share_int[k];
    EXPECT_EQ(sum, 512);
}

TEST_F(Sc9935cOeR0, DeltaVariantsLevelOneAndLowerBound) {
    SquareCurve();
    ASSERT_EQ(Calc9935c_OeR0_delta_pure(b.get(), res.get(), 1, 0, 0), kSc9935Ok);
    EXPECT_EQ(b->gray_cnt_step[1], 5);  // m
    // Steps of half a count lie below every lower bound, so the realised step shows which bound a
    // variant applies: 1 in the pure one and the unit of 2 in the factor-2 one.
    for (int j = 1; j <= 255; ++j) b->gray_time[j] = j * 0.5;
    ASSERT_EQ(Calc9935c_OeR0_delta_pure(b.get(), res.get(), 1, 0, 0), kSc9935Ok);
    EXPECT_EQ(b->gray_cnt_step[2], 1);  // not A
    // The run left the realised curve in gray_time: give the half steps again.
    for (int j = 1; j <= 255; ++j) b->gray_time[j] = j * 0.5;
    ASSERT_EQ(Calc9935c_OeR0_delta_x2_l3(b.get(), res.get(), 1, 0, 0), kSc9935Ok);
    EXPECT_EQ(b->gray_cnt_step[1], 7);
    EXPECT_EQ(b->gray_cnt_step[2], 2);
    // Lines 0 and 1 of the factor-2 heads: m, 2U, 4U and 2U, 2U, 4U.
    EXPECT_EQ(b->line_first_oe[0], 5);
    EXPECT_EQ(b->line_second_oe[0], 4);
    EXPECT_EQ(b->line_third_oe[0], 8);
    EXPECT_EQ(b->line_first_oe[1], 4);
    EXPECT_EQ(b->oe_tbl[2], 8);
}

// A head case that takes the next level at level 255 has no level to take.
TEST_F(Sc9935cOeR0, DeltaHeadsStopAtTheLastLevel) {
    b->line_num = 64;
    b->oe_total = 40;
    for (int j = 0; j <= 254; ++j) b->gray_time[j] = 3.0 * j;
    b->gray_time[255] = 3.0 * 254 + 20;  // a middle step at level 255
    // The whole block is kept and compared byte by byte, so a refusal may not leave even a partly
    // filled head array behind.
    auto before = std::make_unique<sc9935_oecalc_blk>(*b);
    EXPECT_EQ(Calc9935c_OeR0_delta(b.get(), res.get(), 1, 0, 0), kSc9935Refused);
    EXPECT_EQ(std::memcmp(before.get(), b.get(), sizeof(*b)), 0);
    // A short last step needs no further level.
    b->gray_time[255] = 3.0 * 255;
    EXPECT_EQ(Calc9935c_OeR0_delta(b.get(), res.get(), 1, 0, 0), kSc9935Ok);
}

// Head walks over steps that sit on every case edge (7/8, 15/16, 31/32,
// 39/40, 49/50, 59/60, 4/5), min_oe 5, unit 2, 16 lines; the fourth level
// brings the count to 29, the running total of r0_scale 0, and is skipped.
TEST_F(Sc9935cOeR0, DeltaHeadsAtEveryCaseEdge) {
    const int steps[] = {7, 7, 5, 3, 2, 8, 39, 40, 7, 31, 32, 59, 60, 15, 16, 49, 50, 4, 5, 6, 38};
    const struct {
        const char* name;
        OeR0Fn fn;
        int r0;
        std::vector<std::vector<int>> heads;
    } cases[] = {
        {"delta 0",
         Calc9935c_OeR0_delta,
         0,
         {{5, 8, 9, 8, 5, 31, 5, 5, 15, 5, 5, 11, 38, 9, 9, 9},
          {8, 8, 9, 39, 35, 32, 54, 55, 16, 44, 45, 11, 3, 9, 9, 9}}},
        {"delta 1",
         Calc9935c_OeR0_delta,
         1,
         {{5, 8, 5, 5, 5, 5, 5, 8, 5, 8, 8, 8, 8, 8, 8, 8},
          {8, 8, 34, 26, 54, 11, 45, 10, 33, 9, 9, 9, 9, 9, 9, 9},
          {16, 16, 40, 32, 60, 49, 4, 18, 3, 17, 17, 17, 17, 17, 17, 17}}},
        {"delta 2",
         Calc9935c_OeR0_delta,
         2,
         {{5, 8, 5, 5, 5, 5, 5, 8, 8, 8, 8, 8, 8, 8, 8, 8},
          {8, 8, 34, 26, 15, 11, 33, 9, 9, 9, 9, 9, 9, 9, 9, 9},
          {16, 16, 20, 32, 20, 49, 1, 17, 17, 17, 17, 17, 17, 17, 17, 17},
          {16, 16, 20, 59, 20, 50, 1, 17, 17, 17, 17, 17, 17, 17, 17, 17}}},
        {"x2 l3",
         Calc9935c_OeR0_delta_x2_l3,
         0,
         {{5, 4, 5, 5, 4, 5, 5, 5, 5, 5, 5, 4, 4, 4, 5, 4},
          {4, 4, 3, 15, 7, 26, 24, 25, 10, 19, 20, 6, 6, 7, 33, 5},
          {8, 8, 39, 20, 11, 32, 29, 30, 16, 24, 25, 10, 10, 11, 3, 9}}},
        {"pure",
         Calc9935c_OeR0_delta_pure,
         0,
         {{5, 8, 7, 5, 8, 40, 31, 5, 5, 15, 49, 8, 5, 38, 8, 8},
          {8, 8, 7, 3, 39, 7, 32, 54, 55, 16, 50, 8, 6, 3, 8, 8}}},
    };
    const int count = static_cast<int>(sizeof(steps) / sizeof(steps[0]));
    for (const auto& c : cases) {
        SetUp();
        b->line_num = 16;
        double t = 7;
        b->gray_time[1] = t;
        // t is raised first and its new value stored, so gray_time holds the running sum of the
        // steps. Past the listed ones each level climbs by 3.
        for (int k = 2; k <= 255; ++k) b->gray_time[k] = t += k - 2 < count ? steps[k - 2] : 3;
        ASSERT_EQ(c.fn(b.get(), res.get(), 1, 0, c.r0), kSc9935Ok) << c.name;
        const int32_t* arrays[4] = {b->line_first_oe, b->line_second_oe, b->line_third_oe,
                                    b->line_fourth_oe};
        // A case lists just the head arrays its variant fills, two to four of them, and the others
        // are not looked at.
        for (size_t h = 0; h < c.heads.size(); ++h)
            EXPECT_EQ(std::vector<int>(arrays[h], arrays[h] + 16), c.heads[h])
                << c.name << " H" << h;
    }
}

TEST_F(Sc9935cOeR0, RefusesBlocksOutsideTheCallersGuarantees) {
    const struct {
        const char* name;
        void (*spoil)(sc9935_oecalc_blk*);
        int r0;
    } cases[] = {
        {"no shortest period", [](sc9935_oecalc_blk* p) { p->pulse = p->low_pulse = 0; }, 1},
        {"no lines", [](sc9935_oecalc_blk* p) { p->line_num = 0; }, 1},
        {"65 lines", [](sc9935_oecalc_blk* p) { p->line_num = 65; }, 1},
        {"no budget", [](sc9935_oecalc_blk* p) { p->oe_total = 0; }, 1},
        {"unit 0", [](sc9935_oecalc_blk* p) { p->oe_unit = 0.0; }, 1},
        {"gamma NaN", [](sc9935_oecalc_blk* p) { p->gamma = std::nan(""); }, 1},
        {"negative R0 scale", [](sc9935_oecalc_blk*) {}, -1},
    };
    for (OeR0Fn fn : {Calc9935c_OeR0_x4, Calc9935c_OeR0_delta}) {
        for (const auto& c : cases) {
            SetUp();
            c.spoil(b.get());
            auto before = std::make_unique<sc9935_oecalc_blk>(*b);
            EXPECT_EQ(fn(b.get(), res.get(), 0, 0, c.r0), kSc9935Refused) << c.name;
            // The bytes are compared, not the values, so the NaN put into gamma counts as
            // unchanged; as a double it would differ from itself.
            EXPECT_EQ(std::memcmp(before.get(), b.get(), sizeof(*b)), 0) << c.name;
        }
        EXPECT_EQ(fn(nullptr, res.get(), 0, 0, 1), kSc9935NullRecord);
        EXPECT_EQ(fn(b.get(), nullptr, 0, 0, 1), kSc9935NullRecord);
    }
}

}  // namespace
