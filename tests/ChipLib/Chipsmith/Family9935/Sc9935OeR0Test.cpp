// OE/R0 tables of the 9935 in jian mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "configDLL6619.h"
#include "sc9935.h"

namespace {

using OeR0Fn = int (*)(sc9935_oecalc_blk*, sc9935_16t16*, int, int);

class Sc9935OeR0 : public ::testing::Test {
protected:
    void SetUp() override {
        b = std::make_unique<sc9935_oecalc_blk>();
        r = std::make_unique<sc9935_16t16>();
        b->line_num = 32;
        b->oe_max_num = 32;
        b->first_oe = 10;
        b->oe_total = 1180;
        b->base_oe = 4;
        b->min_oe = 20;
        b->oe_unit = 2.0;
        b->gamma = 2.2;
        b->sup_limit = 8;
        m_n16to16Mode = 1;
    }
    void TearDown() override { m_n16to16Mode = 0; }
    static std::vector<int> Head(const int32_t* a, int n) { return std::vector<int>(a, a + n); }

    std::unique_ptr<sc9935_oecalc_blk> b;
    std::unique_ptr<sc9935_16t16> r;
};

const std::vector<int> kRow0 = {20, 10, 11, 12, 13, 14, 16, 18, 19, 21, 23, 25, 28, 30, 33,
                                36, 39, 42, 46, 50, 54, 59, 64, 69, 75, 81, 87, 94, 102};

TEST_F(Sc9935OeR0, SupplementedWorkedExample) {
    init_9935_diff_delta(b.get());
    r->rshift = 5;
    ASSERT_EQ(Calc9935OeR0_all_new_v1_sup_v2_test(b.get(), r.get(), 0, 0), kSc9935Ok);
    EXPECT_EQ(b->gray_shift, 0);
    EXPECT_EQ(b->sub_num, 29);
    EXPECT_EQ(Head(b->gray_cnt_step + 1, 8), (std::vector<int>{20, 5, 6, 7, 8, 8, 9, 10}));
    EXPECT_EQ(Head(b->line_first_oe, 9), (std::vector<int>{20, 8, 8, 8, 8, 8, 9, 10, 11}));
    EXPECT_EQ(Head(b->diff_delta, 9), (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(Head(b->oe_tbl, 29), kRow0);
    EXPECT_EQ(Head(r->oe_tbl, 29), kRow0);
    EXPECT_EQ(Head(b->sub_share_int, 29),
              (std::vector<int>{8,  4,  5,  5,  6,  6,  7,  8,  8,  9,  10, 11, 12, 13, 14,
                                15, 17, 18, 20, 22, 23, 25, 28, 30, 32, 35, 37, 40, 44}));
    EXPECT_EQ(Head(r->gray_value, 6), (std::vector<int>{0, 35, 44, 54, 66, 80}));
    EXPECT_EQ(r->gray_value[128], 15294);
    EXPECT_EQ(r->gray_value[254], 64986);
    EXPECT_EQ(r->gray_value[255], 65535);
    EXPECT_EQ(r->low_limit, 35);
    EXPECT_EQ(r->low_step, 4);
    EXPECT_EQ(r->oe_div, 2);
    EXPECT_EQ(r->gammamax, 65535);
    EXPECT_EQ(r->start, 20);
    EXPECT_EQ(r->step, 2);
    EXPECT_EQ(r->rshift, 0);
    // The curve's target stays in the copy; each run of equal steps leaves
    // its cumulative count (252 runs, counted once more after the loop).
    EXPECT_NEAR(b->gray_time_copy[255], 32.0 * 1180, 1e-6);
    EXPECT_EQ(b->gray_cnt[255], 37631);
    EXPECT_EQ(b->gray_cnt_distinct_num, 253);
    EXPECT_EQ(Head(b->gray_cnt_distinct, 9), (std::vector<int>{0, 20, 25, 31, 38, 54, 63, 73, 84}));
    EXPECT_EQ(b->gray_cnt_distinct[252], 37631);
}

TEST_F(Sc9935OeR0, PlainVersionCountsInUnits) {
    ASSERT_EQ(Calc9935OeR0_all_new_v1(b.get(), r.get(), 0, 0), kSc9935Ok);
    EXPECT_EQ(b->gray_shift, 2);  // T = 18880, bits capped at 14
    EXPECT_EQ(Head(b->gray_cnt_step + 1, 8), (std::vector<int>{10, 2, 3, 3, 4, 4, 4, 5}));
    EXPECT_EQ(Head(b->line_first_oe, 13),
              (std::vector<int>{10, 4, 6, 6, 7, 7, 7, 8, 8, 6, 6, 6, 7}));
    EXPECT_EQ(Head(b->oe_tbl, 29), kRow0);  // entry 0 is 10 x 2
    int sum = 0;
    for (int k = 0; k < b->sub_num; ++k) sum += b->sub_share_int[k];
    EXPECT_EQ(sum, 512);
    // T is an integer quotient: 32 x 1001 / 3 = 10677; min_cnt = ceil(20 / 3).
    SetUp();
    b->oe_unit = 3.0;
    b->oe_total = 1001;
    ASSERT_EQ(Calc9935OeR0_all_new_v1(b.get(), r.get(), 0, 0), kSc9935Ok);
    EXPECT_DOUBLE_EQ(b->gray_time_copy[255], 10677.0);
    EXPECT_EQ(b->gray_cnt_step[1], 7);
    EXPECT_EQ(r->oe_div, 3);
}

TEST_F(Sc9935OeR0, EdgeCasesOfTheR0Lists) {
    // min 8, unit 2, 32 lines of 1000: T = 16000, 14 halvings, bits 15 capped to 14.
    b->min_oe = 8;
    b->oe_total = 1000;
    ASSERT_EQ(Calc9935OeR0_all_new_v1(b.get(), r.get(), 0, 0), kSc9935Ok);
    EXPECT_EQ(b->gray_shift, 2);
    // A step of 33 gives two entries 16 and 17; with one line left only 16.
    SetUp();
    b->line_num = 4;
    for (int k = 0; k <= 255; ++k) b->gray_time[k] = 33.0 * k;
    ASSERT_EQ(Calc9935OeR0_all_new_v1(b.get(), r.get(), 1, 0), kSc9935Ok);
    EXPECT_EQ(Head(b->line_first_oe, 4), (std::vector<int>{10, 4, 16, 17}));
    SetUp();
    b->line_num = 3;
    for (int& v : b->line_first_oe) v = -1;
    for (int k = 0; k <= 255; ++k) b->gray_time[k] = 33.0 * k;
    ASSERT_EQ(Calc9935OeR0_all_new_v1(b.get(), r.get(), 1, 0), kSc9935Ok);
    EXPECT_EQ(Head(b->line_first_oe, 4), (std::vector<int>{10, 4, 16, -1}));

    // The supplement limit stays within unit .. 4 units.
    for (int limit : {0, 20}) {
        SetUp();
        b->sup_limit = limit;
        ASSERT_EQ(Calc9935OeR0_all_new_v1_sup(b.get(), r.get(), 0, 0), kSc9935Ok);
        // Limit 0 acts as 2, so every step is taken as it is; 20 acts as 8, so
        // steps 6 and 8 (at counts 31 and 46, past 28 and 40) get 3 units added.
        // Level 6 (count 54) is not past the running limit 54 and is skipped;
        // level 7's step 9 passes 8 and is taken as it is.
        if (limit == 0)
            EXPECT_EQ(Head(b->line_first_oe, 5), (std::vector<int>{20, 8, 5, 6, 7}));
        else
            EXPECT_EQ(Head(b->line_first_oe, 5), (std::vector<int>{20, 8, 12, 14, 9}));
    }

    // A limit below the unit is raised to it: with steps of 2 (one unit) and
    // a limit of 0 no step passes it, so every fourth level past the running
    // limit (counts 30, 38, 46) gets 3 units + 2; unraised, every step of 2
    // would be taken.
    SetUp();
    b->sup_limit = 0;
    for (int k = 0; k <= 255; ++k) b->gray_time[k] = 2.0 * k;
    ASSERT_EQ(Calc9935OeR0_all_new_v1_sup(b.get(), r.get(), 1, 0), kSc9935Ok);
    EXPECT_EQ(Head(b->gray_cnt_step + 1, 3), (std::vector<int>{20, 2, 2}));
    EXPECT_EQ(Head(b->line_first_oe, 5), (std::vector<int>{20, 8, 8, 8, 8}));
    EXPECT_EQ(Head(b->diff_delta, 5), (std::vector<int>{0, 0, 0, 0, 0}));

    // The test override: 20 lines in 16-to-16 mode 0 take min_oe everywhere.
    SetUp();
    b->line_num = 20;
    m_n16to16Mode = 0;
    ASSERT_EQ(Calc9935OeR0_all_new_v1_sup_v2_test(b.get(), r.get(), 0, 0), kSc9935Ok);
    EXPECT_EQ(Head(b->line_first_oe, 20), std::vector<int>(20, 20));
    for (int lines : {19, 21}) {
        SetUp();
        b->line_num = lines;
        m_n16to16Mode = 0;
        ASSERT_EQ(Calc9935OeR0_all_new_v1_sup_v2_test(b.get(), r.get(), 0, 0), kSc9935Ok);
        EXPECT_EQ(b->line_first_oe[3], 8) << lines;
    }

    // Plain: a short step whose count equals min_cnt + 4 = 14 is skipped.
    // Steps 10, 2, 2, 3: level 4 (count 17) gives 3 + 3.
    SetUp();
    {
        double t = 10;
        b->gray_time[1] = t;
        for (int k = 2; k <= 255; ++k) b->gray_time[k] = t += k == 4 ? 3 : 2;
    }
    ASSERT_EQ(Calc9935OeR0_all_new_v1(b.get(), r.get(), 1, 0), kSc9935Ok);
    ASSERT_EQ(b->gray_cnt[3], 14);
    EXPECT_EQ(Head(b->line_first_oe, 4), (std::vector<int>{10, 4, 6, 5}));

    // Pure delta: the gray steps themselves, and the unit raised to the low pulse.
    SetUp();
    b->base_oe = 3;
    b->oe_unit = 1.0;
    for (int& v : b->diff_delta) v = 5;
    ASSERT_EQ(Calc9935OeR0_all_new_v1_pure_delta(b.get(), r.get(), 0, 0), kSc9935Ok);
    EXPECT_EQ(b->line_first_oe[0], 20);
    EXPECT_EQ(b->line_first_oe[1], 3);
    for (int m = 2; m < 32; ++m) EXPECT_EQ(b->line_first_oe[m], b->gray_cnt_step[m]) << m;
    EXPECT_EQ(b->diff_delta[4], 5);
    EXPECT_EQ(r->oe_div, 3);
    // A low pulse above min_oe raises the min width too.
    SetUp();
    b->base_oe = 30;
    ASSERT_EQ(Calc9935OeR0_all_new_v1_pure_delta(b.get(), r.get(), 0, 0), kSc9935Ok);
    EXPECT_EQ(b->line_first_oe[0], 30);
    EXPECT_EQ(b->gray_cnt_step[1], 30);

    // Pure delta keeps a unit of 0 as it is: no lower bound of 1.
    SetUp();
    b->oe_unit = 0.0;
    b->base_oe = 0;
    ASSERT_EQ(Calc9935OeR0_all_new_v1_pure_delta(b.get(), r.get(), 0, 0), kSc9935Ok);
    EXPECT_EQ(r->oe_div, 0);
    EXPECT_EQ(b->line_first_oe[1], 0);
    EXPECT_DOUBLE_EQ(b->weight_scale, 0.0);

    init_9935_diff_delta(b.get());
    EXPECT_EQ(Head(b->diff_delta, 3), (std::vector<int>{0, 1, 1}));
    init_9935_diff_delta(nullptr);
}

// Clock versions: a frame of 16384 is halved 14 times to 1.0 (bits 15, shift
// 1); 16385 needs a 15th (shift 0).
TEST_F(Sc9935OeR0, FrameBitLengthAndWeights) {
    for (int total : {16384, 16385}) {
        SetUp();
        b->line_num = 1;
        b->oe_total = total;
        ASSERT_EQ(Calc9935OeR0_all_new_v1_sup_v2(b.get(), r.get(), 0, 0), kSc9935Ok) << total;
        EXPECT_EQ(b->gray_shift, total == 16384 ? 1 : 0) << total;
    }
    SetUp();
    ASSERT_EQ(Calc9935OeR0_all_new_v1_sup_v2(b.get(), r.get(), 0, 0), kSc9935Ok);
    double largest = 0.0;
    for (int x = b->sub_num; x < b->line_num * b->sub_num; ++x)
        largest = std::max(largest, b->oe_weight[x]);
    EXPECT_DOUBLE_EQ(b->max_weight, largest);
    // A table summing to less than nothing is weighed on full: full x unit / full.
    SetUp();
    for (int& v : b->line_first_oe) v = -100000;
    b->line_first_oe[1] = 0;  // entry 1 takes its part of the budget
    ASSERT_EQ(Calc9935OeR0_all_new_v1_sup_v2(b.get(), r.get(), 0, 1), kSc9935Ok);
    EXPECT_DOUBLE_EQ(b->weight_scale, 2.0);
}

TEST_F(Sc9935OeR0, RefusesBlocksWithoutWriting) {
    const struct {
        const char* name;
        void (*spoil)(sc9935_oecalc_blk*);
    } cases[] = {
        {"no lines", [](sc9935_oecalc_blk* p) { p->line_num = 0; }},
        {"65 lines", [](sc9935_oecalc_blk* p) { p->line_num = 65; }},
        {"no budget", [](sc9935_oecalc_blk* p) { p->oe_total = 0; }},
        {"gamma 0", [](sc9935_oecalc_blk* p) { p->gamma = 0.0; }},
        {"no first width", [](sc9935_oecalc_blk* p) { p->first_oe = 0; }},
        {"rows past 64", [](sc9935_oecalc_blk* p) { p->oe_max_num = 80; }},
    };
    for (OeR0Fn fn : {Calc9935OeR0_all_new_v1, Calc9935OeR0_all_new_v1_sup_v2_test}) {
        for (const auto& c : cases) {
            SetUp();
            c.spoil(b.get());
            auto before = std::make_unique<sc9935_oecalc_blk>(*b);
            EXPECT_EQ(fn(b.get(), r.get(), 0, 0), kSc9935Refused) << c.name;
            EXPECT_EQ(std::memcmp(before.get(), b.get(), sizeof(*b)), 0) << c.name;
        }
        EXPECT_EQ(fn(nullptr, r.get(), 0, 0), kSc9935NullRecord);
        EXPECT_EQ(fn(b.get(), nullptr, 0, 0), kSc9935NullRecord);
    }
}

}  // namespace
