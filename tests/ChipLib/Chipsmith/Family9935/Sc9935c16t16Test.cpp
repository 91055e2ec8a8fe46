// 16-to-16 code tables of the 9935C on one OE/R0 fixture worked by hand:
// two lines of 10, 10, 20, 40, K 0, unit 10, shares 100, 100, 112, 200.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "sc9935c.h"

namespace {

using CalcFn = int (*)(sc9935_oecalc_blk*, sc9935_16t16*);

constexpr int kIdx19200 = 7 * 256 + 44;  // idx_to_int19 gives 19200
constexpr int kIdx33280 = 8 * 256 + 4;
constexpr int kUnset = -9;

class Sc9935c16t16 : public ::testing::Test {
protected:
    void SetUp() override {
        b = std::make_unique<sc9935_oecalc_blk>();
        r = std::make_unique<sc9935_16t16>();
        b->line_num = 2;
        b->sub_num = 4;
        b->share_num = 4;
        b->r0_scale = 0;
        b->oe_unit = 10.0;
        const int row[4] = {10, 10, 20, 40};
        const int share[4] = {100, 100, 112, 200};
        for (int i = 0; i < 2; ++i)
            for (int c = 0; c < 4; ++c) b->oe_tbl[i * 4 + c] = row[c];
        for (int c = 0; c < 4; ++c) b->sub_share_int[c] = share[c];
        r->line_num = 2;
        const int gray[7] = {6400, 12800, 19200, 25600, 33280, 20000, 9000};
        for (int j = 0; j < 7; ++j) r->gray_value[2 + j] = gray[j];
        for (int& v : r->seg_scale) v = kUnset;
        for (int& v : r->idx_code) v = kUnset;
    }
    std::unique_ptr<sc9935_oecalc_blk> b;
    std::unique_ptr<sc9935_16t16> r;
};

TEST_F(Sc9935c16t16, PlainCompAnd1248OnOneFixture) {
    // Factor 4: 8 fine codes per line on an axis of 40 / 10 + 2 = 6 levels
    // (0.15 a clock); comp: 40 / 10 + 1 = 5 levels, remapped by the power 1.35.
    // Low divisor 200 x 128 / 6 = 4266.7 (mantissa 533) or / 5 = 5120 (640);
    // share 2's is 112 x 64 = 7168 (896).
    const struct {
        const char* name;
        CalcFn fn;
        std::vector<int> time;
        int scaleLow, scale150, scaleHighAt, scaleHigh, comp;
        std::vector<int> gray;  // levels 2..8
        int idx19200, idx33280;
    } cases[] = {
        {"x4 1248",
         sc9935c_16t16_calc_x4_1248,
         {0, 0, 64, 192, 384, 32, 224, 416},
         19989,
         19989,
         250,
         20352,
         0,
         {0, 192, 384, 512, 544, 384, 64},
         384,
         544},
        {"x4 plain",
         sc9935c_16t16_calc_x4,
         {0, 0, 64, 192, 384, 32, 224, 416},
         19989,
         kUnset,
         8,
         20352,
         0,
         {0, 192, 384, 512, 544, 384, 64},
         kUnset,
         kUnset},
        // Levels 0..4 hold 0, 64, 192, 384, 96; times 1..4 read levels 0, 1, 2, 4.
        // Gray 9000 lies below the knee 16383 and is lifted to 10511 first.
        {"x4 comp",
         sc9935c_16t16_calc_x4_comp,
         {0, 0, 64, 192, 96, 96, 96, 96},
         20096,
         kUnset,
         8,
         20352,
         1,
         {0, 64, 192, 512, 544, 192, 64},
         kUnset,
         kUnset},
        // Factor 1: 2 fine codes per line, 5 levels, segment codes from 2.
        {"x1 1248",
         sc9935c_16t16_calc_x1_1248,
         {0, 0, 0, 64, 32, 96, 96, 96},
         20096,
         20096,
         250,
         20352,
         0,
         {0, 0, 64, 128, 160, 64, 0},
         64,
         160},
    };
    for (const auto& c : cases) {
        SetUp();
        ASSERT_EQ(c.fn(b.get(), r.get()), kSc9935Ok) << c.name;
        EXPECT_EQ(std::vector<int>(r->time_code, r->time_code + 8), c.time) << c.name;
        EXPECT_EQ(r->time_code[1023], c.time[7]) << c.name;
        EXPECT_EQ(r->seg_scale[0], c.scaleLow) << c.name;
        EXPECT_EQ(r->seg_scale[150], c.scale150) << c.name;
        EXPECT_EQ(r->seg_scale[c.scaleHighAt], c.scaleHigh) << c.name;
        EXPECT_EQ(r->comp_flag, c.comp) << c.name;
        EXPECT_EQ(std::vector<int>(r->gray_code + 2, r->gray_code + 9), c.gray) << c.name;
        EXPECT_EQ(b->gray_code[6], c.gray[4]) << c.name;
        EXPECT_EQ(r->idx_code[kIdx19200], c.idx19200) << c.name;
        EXPECT_EQ(r->idx_code[kIdx33280], c.idx33280) << c.name;
        // Segment words: low shares keep their own value, share 2 starts the
        // segment codes after the fine codes.
        EXPECT_EQ(r->seg_code[150], 3372) << c.name;
        EXPECT_EQ(r->seg_code[200] >> 12, c.fn == sc9935c_16t16_calc_x1_1248 ? 2 : 8) << c.name;
        EXPECT_EQ(r->line_order[1], 32) << c.name;
    }
    EXPECT_EQ(r->code_scale[3], 21056);  // 12800 held to a multiply by 8: 1600 spills over
}

// Three lines with different low subfields (10 10 | 20 30 | 10 20, then 20
// 40), worked from the steps: P(i) sums lines 1..i, the half step is the
// line's own subfield 1, and the factor-4 comp classes reverse (1, 3) and
// thin (2, 3) the codes. Low time 100 (K 0) or 160 (K 1) at unit 10.
TEST_F(Sc9935c16t16, ThreeLinesOfDifferentLowSubfields) {
    const int rows[3][4] = {{10, 10, 20, 40}, {20, 30, 20, 40}, {10, 20, 20, 40}};
    auto load = [&](int k) {
        SetUp();
        b->line_num = r->line_num = 3;
        b->r0_scale = k;
        for (int i = 0; i < 3; ++i)
            for (int c = 0; c < 4; ++c) b->oe_tbl[i * 4 + c] = rows[i][c];
    };
    const struct {
        const char* name;
        CalcFn fn;
        std::vector<int> time;  // entries 0..15
    } plain[] = {
        {"x4 1248",
         sc9935c_16t16_calc_x4_1248,
         {0, 0, 64, 320, 320, 320, 320, 16, 80, 80, 80, 272, 464, 288, 352, 352}},
        {"x2",
         sc9935c_16t16_calc_x2,
         {0, 0, 64, 192, 192, 192, 192, 16, 16, 16, 144, 144, 160, 224, 224, 224}},
    };
    for (const auto& c : plain) {
        load(0);
        ASSERT_EQ(c.fn(b.get(), r.get()), kSc9935Ok) << c.name;
        EXPECT_EQ(std::vector<int>(r->time_code, r->time_code + 16), c.time) << c.name;
    }
    const std::vector<int> levels[4] = {
        {0, 64, 256, 512, 768, 960, 960, 960, 16, 144, 528, 272, 400, 784, 848, 288, 352},
        {0, 64, 256, 512, 832, 768, 768, 768, 144, 16, 656, 400, 272, 976, 784, 480, 288},
        {0, 64, 256, 256, 768, 960, 960, 960, 16, 144, 144, 272, 400, 784, 848, 288, 352},
        {0, 64, 256, 256, 832, 768, 768, 768, 144, 16, 16, 400, 272, 976, 784, 480, 288}};
    const std::vector<int> times[4] = {
        {0, 0, 0, 64, 256, 512, 768, 960, 960, 960, 16, 144, 528, 400, 784, 848},
        {0, 0, 0, 64, 256, 512, 832, 768, 768, 768, 144, 16, 656, 272, 976, 784},
        {0, 0, 0, 64, 256, 256, 768, 960, 960, 960, 16, 144, 144, 400, 784, 848},
        {0, 0, 0, 64, 256, 256, 832, 768, 768, 768, 144, 16, 16, 272, 976, 784}};
    for (int cls = 0; cls < 4; ++cls) {
        load(1);
        b->r0_mod_class = cls;
        ASSERT_EQ(sc9935c_16t16_calc_x4_comp(b.get(), r.get()), kSc9935Ok) << cls;
        EXPECT_EQ(std::vector<int>(r->level_code, r->level_code + 17), levels[cls]) << cls;
        EXPECT_EQ(std::vector<int>(r->time_code, r->time_code + 16), times[cls]) << cls;
    }
}

TEST_F(Sc9935c16t16, CompRemapParameters) {
    ASSERT_EQ(sc9935c_16t16_calc_x2_comp(b.get(), r.get()), kSc9935Ok);
    EXPECT_DOUBLE_EQ(r->comp_gamma, 1.35);
    EXPECT_DOUBLE_EQ(r->comp_time_num, 5.0);
    EXPECT_DOUBLE_EQ(r->comp_level_num, 5.0);
    EXPECT_DOUBLE_EQ(r->comp_knee, 16383.0);  // 40 x 65535 / 160
    EXPECT_DOUBLE_EQ(b->sub_time_scale, 5.0 / 40);
    EXPECT_EQ(r->level_code[0], 0);
    // The total time runs over the shared subfields only: 3 of 4 give 80.
    SetUp();
    b->share_num = 3;
    b->sub_share_int[2] = 312;
    ASSERT_EQ(sc9935c_16t16_calc_x2_comp(b.get(), r.get()), kSc9935Ok);
    EXPECT_DOUBLE_EQ(r->comp_knee, 32767.0);  // 40 x 65535 / 80
}

// Unaligned index points are scaled first: 33280 x 0.5 is the point of 16640.
TEST_F(Sc9935c16t16, UnalignedIndexPointsAreScaled) {
    constexpr int kIdx16640 = 7 * 256 + 4;
    ASSERT_EQ(sc9935c_16t16_calc_x4_1248(b.get(), r.get()), kSc9935Ok);
    const int half = r->idx_code[kIdx16640];
    ASSERT_NE(half, r->idx_code[kIdx33280]);
    SetUp();
    b->not_65535_align = 1;
    b->weight_scale = 0.5;
    ASSERT_EQ(sc9935c_16t16_calc_x4_1248(b.get(), r.get()), kSc9935Ok);
    EXPECT_EQ(r->idx_code[kIdx33280], half);
}

// The level count stops at 3840 in the 1248 routines and at 1022 in the
// plain ones: low time g = 2 lines x (10 + 10) = 40 over a unit of 0.01.
TEST_F(Sc9935c16t16, LevelCountsStopAtTheirLimits) {
    b->oe_unit = 0.01;
    ASSERT_EQ(sc9935c_16t16_calc_x4_1248(b.get(), r.get()), kSc9935Ok);
    EXPECT_DOUBLE_EQ(b->sub_time_scale, 3840.0 / 40);
    EXPECT_DOUBLE_EQ(b->sub_time[2], 20 * 3840.0 / 40);
    SetUp();
    b->oe_unit = 0.01;
    ASSERT_EQ(sc9935c_16t16_calc_x2(b.get(), r.get()), kSc9935Ok);
    EXPECT_DOUBLE_EQ(b->sub_time_scale, 1022.0 / 40);
}

// Level 0 has no code of its own: the block's entry 0 is cleared, the
// record's is left as it stands.
TEST_F(Sc9935c16t16, GrayCodeZeroClearedInTheBlockOnly) {
    b->gray_code[0] = 7;
    r->gray_code[0] = 9;
    ASSERT_EQ(sc9935c_16t16_calc_x4_1248(b.get(), r.get()), kSc9935Ok);
    EXPECT_EQ(b->gray_code[0], 0);
    EXPECT_EQ(r->gray_code[0], 9);
    EXPECT_EQ(b->gray_code[2], r->gray_code[2]);
}

TEST_F(Sc9935c16t16, FactorFourCompClassRules) {
    // Class 1 runs the fine term backwards: levels 0, 64, 384, 256, 32.
    b->r0_mod_class = 1;
    ASSERT_EQ(sc9935c_16t16_calc_x4_comp(b.get(), r.get()), kSc9935Ok);
    EXPECT_EQ(std::vector<int>(r->level_code, r->level_code + 5),
              (std::vector<int>{0, 64, 384, 256, 32}));
    EXPECT_EQ(std::vector<int>(r->time_code, r->time_code + 5),
              (std::vector<int>{0, 0, 64, 384, 32}));
    // The other factors read no class.
    SetUp();
    b->r0_mod_class = 1;
    ASSERT_EQ(sc9935c_16t16_calc_x2_comp(b.get(), r.get()), kSc9935Ok);
    auto plain = std::make_unique<sc9935_16t16>(*r);
    SetUp();
    ASSERT_EQ(sc9935c_16t16_calc_x2_comp(b.get(), r.get()), kSc9935Ok);
    EXPECT_EQ(std::vector<int>(plain->level_code, plain->level_code + 8),
              std::vector<int>(r->level_code, r->level_code + 8));
}

// level_code holds 8192 levels: a longer axis is refused, not written past it.
TEST_F(Sc9935c16t16, CompRefusesMoreLevelsThanTheTableHolds) {
    b->oe_unit = 40.0 / 8191;  // 8192 levels: the most there is room for
    EXPECT_EQ(sc9935c_16t16_calc_x1_comp(b.get(), r.get()), kSc9935Ok);
    SetUp();
    b->oe_unit = 40.0 / 9000;
    r->level_code[8191] = 77;
    EXPECT_EQ(sc9935c_16t16_calc_x1_comp(b.get(), r.get()), kSc9935Refused);
    EXPECT_EQ(r->level_code[8191], 77);
    EXPECT_EQ(r->time_code[0], 0);
    EXPECT_EQ(r->comp_flag, 0);
}

TEST_F(Sc9935c16t16, RefusesBlocksWithoutATimeAxis) {
    const struct {
        const char* name;
        void (*spoil)(sc9935_oecalc_blk*);
    } cases[] = {
        {"no lines", [](sc9935_oecalc_blk* p) { p->line_num = 0; }},
        {"65 lines", [](sc9935_oecalc_blk* p) { p->line_num = 65; }},
        {"low subfields past the row", [](sc9935_oecalc_blk* p) { p->r0_scale = 3; }},
        {"shares past the row", [](sc9935_oecalc_blk* p) { p->share_num = 5; }},
        {"no unit", [](sc9935_oecalc_blk* p) { p->oe_unit = 0.0; }},
        {"no low time",
         [](sc9935_oecalc_blk* p) {
             for (int i = 0; i < 8; ++i) p->oe_tbl[i] = 0;
         }},
    };
    for (CalcFn fn :
         {sc9935c_16t16_calc_x4_1248, sc9935c_16t16_calc_x2, sc9935c_16t16_calc_x1_comp}) {
        for (const auto& c : cases) {
            SetUp();
            c.spoil(b.get());
            EXPECT_EQ(fn(b.get(), r.get()), kSc9935Refused) << c.name;
            EXPECT_EQ(r->line_order[1], 0) << c.name;
            EXPECT_EQ(r->seg_scale[0], kUnset) << c.name;
        }
        EXPECT_EQ(fn(nullptr, r.get()), kSc9935NullRecord);
        EXPECT_EQ(fn(b.get(), nullptr), kSc9935NullRecord);
    }
}

}  // namespace
