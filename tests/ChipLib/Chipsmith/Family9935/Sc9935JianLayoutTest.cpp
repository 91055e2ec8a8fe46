// Jian-mode 16-to-16 tables of the 9935 on the first nine lines of the
// supplemented OE/R0 example: R0 widths 20, 8, 8, 8, 8, 8, 9, 10, 11 (sum 90),
// unit 2, and its 29 shares.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "sc9935.h"

namespace {

using CalcFn = int (*)(sc9935_oecalc_blk*, sc9935_16t16*);

const int kShares[29] = {8,  4,  5,  5,  6,  6,  7,  8,  8,  9,  10, 11, 12, 13, 14,
                         15, 17, 18, 20, 22, 23, 25, 28, 30, 32, 35, 37, 40, 44};

class Sc9935JianLayout : public ::testing::Test {
protected:
    void SetUp() override {
        b = std::make_unique<sc9935_oecalc_blk>();
        r = std::make_unique<sc9935_16t16>();
        const int r0[9] = {20, 8, 8, 8, 8, 8, 9, 10, 11};
        b->line_num = r->line_num = 9;
        b->sub_num = 29;
        b->oe_unit = 2.0;
        for (int i = 0; i < 9; ++i) b->line_first_oe[i] = r0[i];
        for (int k = 0; k < 29; ++k) b->sub_share_int[k] = kShares[k];
        const int gray[4] = {1000, 1024, 1124, 65535};
        for (int g = 0; g < 4; ++g) r->gray_value[1 + g] = gray[g];
    }
    std::unique_ptr<sc9935_oecalc_blk> b;
    std::unique_ptr<sc9935_16t16> r;
};

TEST_F(Sc9935JianLayout, SupplementedTestLayout) {
    ASSERT_EQ(sc9935_16t16_calc_new_v2_sup_test(b.get(), r.get()), kSc9935Ok);
    // Line weights 20 x 1024 / 90 = 227.6 and 91.0; sub-step 1024 x 2 / 90 = 22.76.
    EXPECT_DOUBLE_EQ(b->line_first_weight[0], 20 * 1024.0 / 90);
    EXPECT_DOUBLE_EQ(b->sub_time_scale, 2048.0 / 90);
    // Slots of 9 lines: 0, 4, 8, 16, ...
    EXPECT_EQ(r->line_order[1], 4);
    EXPECT_EQ(r->line_order[2], 8);
    const struct {
        int at, code;
    } marks[] = {
        {0, 0},         {226, 0},       {227, 4},         {249, 4}, {250, 64 + 4},
        {273, 128 + 4}, {295, 192 + 4}, {317, 192 + 4},   {318, 8}, {341, 64 + 8},
        {364, 128 + 8}, {386, 192 + 8}, {1023, 192 + 56},
    };
    for (const auto& m : marks) EXPECT_EQ(r->time_code[m.at], m.code) << m.at;
    // Shares 8, 4, 5: coarse steps 0..7 in the first column, 8 opens column 1.
    EXPECT_EQ(r->seg_code[7], 960);  // 896 as mantissa 448, shift 1
    EXPECT_EQ(r->seg_code[8], 4 << 12);
    EXPECT_EQ(r->seg_code[12], 5 << 12);
    EXPECT_EQ(r->seg_code[511], (31 << 12) + 2048 + 344);  // column 28, 43 steps in
    // Step words: 8 / 8 = 1 for segments 0..3, then 4 x 128 / 9 and 5 x 128 / 9.
    EXPECT_EQ(r->seg_scale[0], 9728);
    EXPECT_EQ(r->seg_scale[3], 9728);
    EXPECT_EQ(r->seg_scale[4], 910 + (4 << 10));   // 56.9 x 16
    EXPECT_EQ(r->seg_scale[5], 568 + (3 << 10));   // 71.1 x 8
    EXPECT_EQ(r->seg_scale[31], 625 + (0 << 10));  // 44 x 128 / 9 = 625.8
    // Level 1000 is fine position 1000 (line 8, sub-step 3); 1024 starts column
    // 1 on line 0; 1124 is 100 / 56.9 = line 1 of it; 65535 the last line of
    // column 28.
    EXPECT_EQ(std::vector<int>(r->gray_code + 1, r->gray_code + 5),
              (std::vector<int>{192 + 56, 256, 256 + 4, 31 * 64 + 56}));
    EXPECT_EQ(b->gray_code[2], 256);
    EXPECT_EQ(r->idx_code[400], 192 + 8);  // level 400: line 2, sub-step 3
    EXPECT_EQ(r->idx_code[0], 0);
}

TEST_F(Sc9935JianLayout, VariantsMarkTheFineAxisTheirOwnWay) {
    // sup: the same marks as the test layout.
    ASSERT_EQ(sc9935_16t16_calc_new_v2_sup(b.get(), r.get()), kSc9935Ok);
    EXPECT_EQ(r->time_code[250], 64 + 4);
    // Plain: sub-step 1024 / 90 = 11.38, ascending.
    SetUp();
    ASSERT_EQ(sc9935_16t16_calc_new_v2(b.get(), r.get()), kSc9935Ok);
    EXPECT_DOUBLE_EQ(b->sub_time_scale, 1024.0 / 90);
    EXPECT_EQ(r->time_code[227], 4);
    EXPECT_EQ(r->time_code[238], 64 + 4);
    EXPECT_EQ(r->time_code[250], 128 + 4);
    EXPECT_EQ(r->time_code[261], 192 + 4);
    // Pure delta: one mark per line at its start plus 113.8, filled downwards.
    SetUp();
    ASSERT_EQ(sc9935_16t16_calc_new_v2_pure_delta(b.get(), r.get()), kSc9935Ok);
    EXPECT_EQ(r->time_code[0], 0);
    EXPECT_EQ(r->time_code[113], 0);
    EXPECT_EQ(r->time_code[114], 4);
    EXPECT_EQ(r->time_code[340], 4);
    EXPECT_EQ(r->time_code[341], 8);
    EXPECT_EQ(r->time_code[1011], 56);
    EXPECT_EQ(r->time_code[1023], 56);
}

TEST_F(Sc9935JianLayout, TwentyLinesShowOneColumnPerLevel) {
    b->line_num = r->line_num = 20;
    for (int i = 9; i < 20; ++i) b->line_first_oe[i] = 8;
    ASSERT_EQ(sc9935_16t16_calc_new_v2_sup_test(b.get(), r.get()), kSc9935Ok);
    EXPECT_EQ(r->gray_code[1], 256);
    EXPECT_EQ(r->gray_code[24], 27 * 64);
    EXPECT_EQ(r->gray_code[25], 0);
    EXPECT_EQ(r->idx_code[0], 0);
    EXPECT_EQ(r->idx_code[1], 256);
    EXPECT_EQ(r->idx_code[25], 0);
}

TEST_F(Sc9935JianLayout, RefusesWhatHasNoFineAxis) {
    for (CalcFn fn : {sc9935_16t16_calc_new_v2_sup_test, sc9935_16t16_calc_new_v2,
                      sc9935_16t16_calc_new_v2_pure_delta}) {
        SetUp();
        for (int i = 0; i < 9; ++i) b->line_first_oe[i] = 0;
        EXPECT_EQ(fn(b.get(), r.get()), kSc9935Refused);
        SetUp();
        b->line_num = 65;
        EXPECT_EQ(fn(b.get(), r.get()), kSc9935Refused);
        EXPECT_EQ(fn(nullptr, r.get()), kSc9935NullRecord);
    }
}

}  // namespace

namespace {

// Two lines of eleven widths of 1: the first ten columns (B = 20) make the
// fine region of 26 levels, 1.3 a width, marked line by line within a column.
TEST(Sc9935JianLayoutFor9904, FirstTenColumnsAsOneFineRegion) {
    auto b = std::make_unique<sc9935_oecalc_blk>();
    auto r = std::make_unique<sc9935_16t16>();
    b->line_num = r->line_num = 2;
    b->sub_num = 11;
    for (int i = 0; i < 22; ++i) b->oe_tbl[i] = 1;
    for (int k = 0; k < 10; ++k) b->sub_share_int[k] = 40;
    b->sub_share_int[10] = 112;
    r->gray_value[2] = 400 << 7;
    r->gray_value[3] = 58368;  // 7168 into column 10
    r->gray_value[4] = 20000;
    ASSERT_EQ(sc9935_16t16_calc_new_v2_test_for_9904(b.get(), r.get()), kSc9935Ok);
    EXPECT_DOUBLE_EQ(b->sub_time_scale, 26.0 / 20);
    EXPECT_EQ(std::vector<int>(r->time_code, r->time_code + 4), (std::vector<int>{0, 32, 64, 96}));
    EXPECT_EQ(r->time_code[6], 128 + 32);  // column 2, line 1 at 6.5
    EXPECT_EQ(r->time_code[24], 9 * 64 + 32);
    EXPECT_EQ(r->seg_code[399], (7 << 9) + 399);  // 399 x 128 as a 12-bit float
    EXPECT_EQ(r->seg_code[400], 10 << 12);
    EXPECT_EQ(r->seg_scale[0], 984 + 0x4000 + (1 << 10));  // 400 / (26 / 128)
    EXPECT_EQ(r->seg_scale[10], 20352);                    // 112 x 64
    // Level 0 is raised to 1 and decodes as fine position 0.
    EXPECT_EQ(std::vector<int>(r->gray_code + 1, r->gray_code + 5),
              (std::vector<int>{0, 640, 640 + 32, 256}));
}

// Weights of two lines: 100, 200, 300 each (column sums 200, 400, 600),
// line weights 100, unit weight 50, gray shift 0.
TEST(Sc9935JianLayoutNewV1, TablesFromTheWeights) {
    auto b = std::make_unique<sc9935_oecalc_blk>();
    auto r = std::make_unique<sc9935_16t16>();
    b->line_num = r->line_num = 2;
    b->sub_num = 3;
    const double w[3] = {100, 200, 300};
    for (int i = 0; i < 2; ++i)
        for (int c = 0; c < 3; ++c) b->oe_weight[i * 3 + c] = w[c];
    b->sub_weight_sum[0] = 200, b->sub_weight_sum[1] = 400, b->sub_weight_sum[2] = 600;
    b->line_first_weight[0] = b->line_first_weight[1] = 100;
    b->weight_scale = 50;
    b->max_weight = 300;
    const double gray[4] = {50, 150, 450, 5000};
    for (int g = 0; g < 4; ++g) b->gray_time[1 + g] = gray[g];
    ASSERT_EQ(sc9935_16t16_calc_new_v1(b.get(), r.get()), kSc9935Ok);
    const struct {
        int x, code;
    } fine[] = {{0, 0},     {50, 0},         {100, 32},       {150, 64 + 32},
                {250, 256}, {500, 256 + 32}, {1000, 320 + 32}};
    for (const auto& f : fine) EXPECT_EQ(r->time_code[f.x], f.code) << f.x;
    EXPECT_EQ(b->weight_unscaled, 1);  // 300 is 255 or more
    EXPECT_EQ(r->rshift, 0);
    EXPECT_EQ(r->time_step_scale, 1);
    EXPECT_EQ(r->seg_code[3], 3 << 7);
    EXPECT_EQ(r->seg_scale[3], 257);
    EXPECT_EQ(r->seg_code[4], (4 << 12) + 312);
    EXPECT_EQ(r->seg_scale[4], 200 + (300 << 8));
    EXPECT_EQ(r->seg_code[6], (5 << 12) + 168);
    EXPECT_EQ(r->seg_scale[6], 44 * 257);  // 300 in a byte
    EXPECT_EQ(std::vector<int>(r->gray_code + 1, r->gray_code + 5),
              (std::vector<int>{64, 64 + 32, 256 + 32, 384}));
    // A weight that puts the line index past the 64 slots.
    b->gray_time[4] = 20000;
    r->gray_code[1] = -5;
    EXPECT_EQ(sc9935_16t16_calc_new_v1(b.get(), r.get()), kSc9935Refused);
    EXPECT_EQ(r->gray_code[1], -5);
    b->gray_shift = 8;
    EXPECT_EQ(sc9935_16t16_calc_new_v1(b.get(), r.get()), kSc9935Refused);
}

// Two lines of first width 1000: line 1 starts at 512 and its sub-steps of
// 1024 / 2000 = 0.512 share positions 512 and 513. The plain version ascends
// (the larger sub-step wins) and takes no unit; the supplemented one descends.
TEST(Sc9935JianLayoutMarks, SharedPositionsByVersion) {
    const struct {
        const char* name;
        int (*fn)(sc9935_oecalc_blk*, sc9935_16t16*);
        double unit;
        int at512, at513;
    } cases[] = {
        {"plain", sc9935_16t16_calc_new_v2, 2.0, 64 + 32, 192 + 32},
        {"sup", sc9935_16t16_calc_new_v2_sup, 1.0, 32, 128 + 32},
    };
    for (const auto& c : cases) {
        auto b = std::make_unique<sc9935_oecalc_blk>();
        auto r = std::make_unique<sc9935_16t16>();
        b->line_num = r->line_num = 2;
        b->sub_num = 4;
        b->line_first_oe[0] = b->line_first_oe[1] = 1000;
        for (int k = 0; k < 4; ++k) b->sub_share_int[k] = 128;
        b->oe_unit = c.unit;
        ASSERT_EQ(c.fn(b.get(), r.get()), kSc9935Ok) << c.name;
        EXPECT_DOUBLE_EQ(b->sub_time_scale, 0.512) << c.name;
        EXPECT_EQ(r->time_code[511], 0) << c.name;
        EXPECT_EQ(r->time_code[512], c.at512) << c.name;
        EXPECT_EQ(r->time_code[513], c.at513) << c.name;
    }
}

}  // namespace
