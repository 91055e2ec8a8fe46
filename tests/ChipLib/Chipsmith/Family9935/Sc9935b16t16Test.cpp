// 16-to-16 code tables of the 9935B on a two-line fixture worked by hand:
// rows 10, 10, 20, 40, R 2, shares 100, 100, 112, 200.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "sc9935b.h"

namespace {

using CalcFn = int (*)(sc9935_oecalc_blk*, sc9935_16t16*);

// Index k whose idx_to_int19 value is the level, for the levels used here.
constexpr int kIdx6400 = 5 * 256 + 144;
constexpr int kIdx12800 = 6 * 256 + 144;
constexpr int kIdx19200 = 7 * 256 + 44;
constexpr int kIdx32000 = 7 * 256 + 244;
constexpr int kIdx33280 = 8 * 256 + 4;
constexpr int kIdx40960 = 8 * 256 + 64;

class Sc9935b16t16 : public ::testing::Test {
protected:
    void SetUp() override {
        b = std::make_unique<sc9935_oecalc_blk>();
        res = std::make_unique<sc9935_16t16>();
        b->line_num = 2;
        b->sub_num = 4;
        b->r0_scale = 2;
        b->oe_unit = 10.0;
        const int row[4] = {10, 10, 20, 40};
        const int share[4] = {100, 100, 112, 200};
        for (int m = 0; m < 2; ++m)
            for (int j = 0; j < 4; ++j) {
                b->oe_tbl[m * 4 + j] = row[j];
                b->sub_valid[m * 4 + j] = 1.0;
            }
        for (int j = 0; j < 4; ++j) b->sub_share_int[j] = share[j];
        res->line_num = 2;
        res->gray_value[2] = 6400;
        res->gray_value[3] = 32000;
        res->gray_value[4] = 33280;
        res->gray_value[5] = 40960;
    }
    std::vector<int> TimeCodes(int count) const {
        return std::vector<int>(res->time_code, res->time_code + count);
    }

    std::unique_ptr<sc9935_oecalc_blk> b;
    std::unique_ptr<sc9935_16t16> res;
};

TEST_F(Sc9935b16t16, FactorTwo) {
    ASSERT_EQ(sc9935b_16t16_calc_mode_a_x2(b.get(), res.get()), kSc9935Ok);
    // L = 2 uses slots 0 and 32; the long table repeats 32.
    EXPECT_EQ(res->line_order[0], 0);
    EXPECT_EQ(res->line_order[1], 32);
    EXPECT_EQ(res->line_order[63], 32);
    // H = (R - 1) L 2 = 4 over G = 40.
    EXPECT_DOUBLE_EQ(b->sub_time_scale, 0.1);
    EXPECT_DOUBLE_EQ(b->sub_time[3], 4.0);
    // Line 1, subfield 1: halves at 1 x and 2 x sub_time(0, 0) = 1 and 2.
    EXPECT_EQ(TimeCodes(4), (std::vector<int>{0, 128 + 32, 128 + 64 + 32, 128 + 64 + 32}));
    EXPECT_EQ(res->time_code[1023], 224);
    // Low levels keep their own floate12 code; subfield 2 gets field R + 2.
    EXPECT_EQ(res->seg_code[50], 2448);
    EXPECT_EQ(res->seg_code[150], 3372);
    EXPECT_EQ(res->seg_code[250], 2448 + (4 << 12));
    EXPECT_EQ(res->seg_code[400], 2912 + (5 << 12));
    // 200 / (4 / 128) = 6400 for the 2R low fields, then 112 x 64 and 200 x 64.
    const std::vector<int> scale(res->seg_scale, res->seg_scale + 6);
    EXPECT_EQ(scale, (std::vector<int>{20256, 20256, 20256, 20256, 20352, 21280}));
    EXPECT_EQ(res->idx_code[10], 0);
    EXPECT_EQ(res->idx_code[kIdx6400], 160);   // t 1
    EXPECT_EQ(res->idx_code[kIdx12800], 224);  // t 2
    EXPECT_EQ(res->idx_code[kIdx19200], 224);  // t 3
    EXPECT_EQ(res->idx_code[kIdx32000], 256);  // field 4, line 0
    EXPECT_EQ(res->idx_code[kIdx33280], 288);  // field 4, line 1
    const std::vector<int> gray(res->gray_code + 1, res->gray_code + 5);
    EXPECT_EQ(gray, (std::vector<int>{0, 160, 256, 288}));
    EXPECT_EQ(b->gray_code[3], 256);
}

TEST_F(Sc9935b16t16, FactorTwoEdges) {
    // Half of level 1 lifts every gray level: 6000 + 500 = 6500 is time point
    // (6500 >> 3) / 800 = 1, where 6000 alone would be point 0.
    res->gray_value[1] = 1000;
    res->gray_value[2] = 6000;
    // A disabled subfield above the R0 group has no time; line_extra gives part.
    b->sub_valid[4 + 3] = 0.0;
    // Shares summing to 412: level 450 passes every subfield and codes as low.
    b->sub_share_int[3] = 100;
    ASSERT_EQ(sc9935b_16t16_calc_mode_a_x2(b.get(), res.get()), kSc9935Ok);
    EXPECT_EQ(res->gray_code[1], 0);
    EXPECT_EQ(res->gray_code[2], 160);
    EXPECT_DOUBLE_EQ(b->sub_time[3], 4.0);
    EXPECT_DOUBLE_EQ(b->sub_time[4 + 3], 0.0);
    EXPECT_EQ(res->seg_code[450], 7 * 512 + 450);     // floate12 of 57600
    EXPECT_EQ(res->seg_code[411], 2956 + (5 << 12));  // 99 x 128 into subfield 3

    // Unaligned range: a code-word level is scaled first; 12800 x 0.5 is point 1.
    SetUp();
    b->not_65535_align = 1;
    b->weight_scale = 0.5;
    b->line_extra[1] = 0.5;
    b->sub_valid[4 + 3] = 0.0;
    ASSERT_EQ(sc9935b_16t16_calc_mode_a_x2(b.get(), res.get()), kSc9935Ok);
    EXPECT_EQ(res->idx_code[kIdx12800], 160);
    EXPECT_EQ(res->idx_code[kIdx6400], 0);
    EXPECT_DOUBLE_EQ(b->sub_time[4 + 3], 2.0);

    // R 0: the low time is subfield 0 of every line and only that time is set;
    // H = (R - 1) L 2 = -4 over G = 5 + 5.
    SetUp();
    b->r0_scale = 0;
    b->oe_tbl[0] = b->oe_tbl[4] = 5;
    for (double& t : b->sub_time) t = 7.0;
    ASSERT_EQ(sc9935b_16t16_calc_mode_a_x2(b.get(), res.get()), kSc9935Ok);
    EXPECT_DOUBLE_EQ(b->sub_time_scale, -0.4);
    EXPECT_DOUBLE_EQ(b->sub_time[4], -2.0);
    EXPECT_DOUBLE_EQ(b->sub_time[5], 7.0);
}

TEST_F(Sc9935b16t16, ModeB) {
    ASSERT_EQ(sc9935b_16t16_calc_mode_b(b.get(), res.get()), kSc9935Ok);
    // H = R L = 4 over G = 80 (subfields 0..R): 0.5, 0.5, 1, 2.
    EXPECT_DOUBLE_EQ(b->sub_time_scale, 0.05);
    EXPECT_EQ(TimeCodes(4), (std::vector<int>{0, 32, 64 + 32, 64 + 32}));
    EXPECT_EQ(res->seg_code[250], 3572);              // subfield 2 = R is still low
    EXPECT_EQ(res->seg_code[320], 1280 + (2 << 12));  // 1024 is 256 << 2
    // 312 / (4 / 128) = 9984 for the R low fields, then 200 x 64.
    const std::vector<int> scale(res->seg_scale, res->seg_scale + 3);
    EXPECT_EQ(scale, (std::vector<int>{21104, 21104, 21280}));
    EXPECT_EQ(res->idx_code[kIdx12800], 32);   // t 1
    EXPECT_EQ(res->idx_code[kIdx32000], 96);   // t 3
    EXPECT_EQ(res->idx_code[kIdx40960], 128);  // field 2, line 0
    EXPECT_EQ(res->gray_code[5], 128);
}

// A third line: its points start after the R0 time of line 1 (subfields
// 0..R in mode b, 0..R-1 with factor 2). Slots of 3 lines: 0, 16, 32.
TEST_F(Sc9935b16t16, LaterLinesStartAfterTheEarlierLinesTime) {
    const struct {
        const char* name;
        CalcFn fn;
        std::vector<int> codes;
    } cases[] = {
        // G = 3 x 40, H = 6: times 0.5, 0.5, 1, 2; line 2 from 2.
        {"mode b", sc9935b_16t16_calc_mode_b, {0, 16, 64 + 16, 32, 64 + 32, 64 + 32}},
        // G = 3 x 20, H = 6: times 1, 1, 2, 4; line 2 from 2.
        {"x2", sc9935b_16t16_calc_mode_a_x2, {0, 144, 208, 160, 224, 224}},
    };
    for (const auto& c : cases) {
        SetUp();
        b->line_num = res->line_num = 3;
        for (int j = 0; j < 4; ++j) {
            b->oe_tbl[8 + j] = b->oe_tbl[j];
            b->sub_valid[8 + j] = 1.0;
        }
        for (int& v : res->seg_scale) v = -5;
        ASSERT_EQ(c.fn(b.get(), res.get()), kSc9935Ok) << c.name;
        EXPECT_EQ(res->line_order[2], 32) << c.name;
        EXPECT_EQ(TimeCodes(6), c.codes) << c.name;
    }
    // Mode b writes seg_scale 0..n-2 only.
    SetUp();
    for (int& v : res->seg_scale) v = -5;
    ASSERT_EQ(sc9935b_16t16_calc_mode_b(b.get(), res.get()), kSc9935Ok);
    EXPECT_NE(res->seg_scale[2], -5);
    EXPECT_EQ(res->seg_scale[3], -5);
}

TEST_F(Sc9935b16t16, FactorFour) {
    ASSERT_EQ(sc9935b_16t16_calc_mode_a_x4(b.get(), res.get()), kSc9935Ok);
    // H = (R - 1) L 4 = 8 over 40: 2, 2, 4, 8. Line 1, subfield 1 lies at
    // 2 + h x 0.5, rounded: 2, 3, 3, 4.
    EXPECT_DOUBLE_EQ(b->sub_time_scale, 0.2);
    EXPECT_EQ(TimeCodes(6),
              (std::vector<int>{0, 0, 256 + 32, 256 + 64 + 32, 256 + 192 + 32, 256 + 192 + 32}));
    EXPECT_EQ(res->seg_code[250], 2448 + (8 << 12));
    const std::vector<int> scale(res->seg_scale, res->seg_scale + 10);
    EXPECT_EQ(scale, (std::vector<int>{19232, 19232, 19232, 19232, 19232, 19232, 19232, 19232,
                                       20352, 21280}));
    EXPECT_EQ(res->idx_code[kIdx6400], 288);   // t 2
    EXPECT_EQ(res->idx_code[kIdx19200], 480);  // t 6
    EXPECT_EQ(res->idx_code[kIdx32000], 512);  // field 8
    EXPECT_EQ(res->idx_code[kIdx33280], 544);
    EXPECT_EQ(res->gray_code[4], 544);
}

TEST_F(Sc9935b16t16, LatchAxisIsTheLowTimeInUnitsCappedAt1006) {
    // G / unit = 40 / 10 = 4: the plain factor-2 axis again.
    ASSERT_EQ(sc9935b_16t16_calc_mode_a_x2_latch(b.get(), res.get()), kSc9935Ok);
    EXPECT_DOUBLE_EQ(b->sub_time_scale, 0.1);
    EXPECT_EQ(res->idx_code[kIdx33280], 288);
    b->oe_unit = 0.01;
    ASSERT_EQ(sc9935b_16t16_calc_mode_a_x4_latch(b.get(), res.get()), kSc9935Ok);
    EXPECT_DOUBLE_EQ(b->sub_time_scale, 1006.0 / 40);
}

TEST_F(Sc9935b16t16, DisabledSubfieldsShortenTheAxis) {
    const struct {
        const char* name;
        CalcFn fn;
        int j;
        double extra, scale;
    } cases[] = {
        {"x2 j1", sc9935b_16t16_calc_mode_a_x2, 1, 0.0, 3.0 / 30},
        {"x2 j0", sc9935b_16t16_calc_mode_a_x2, 0, 0.0, 4.0 / 30},
        {"x2 j1 half extra", sc9935b_16t16_calc_mode_a_x2, 1, 0.5, 3.0 / 35},
        {"x4 j1", sc9935b_16t16_calc_mode_a_x4, 1, 0.0, 6.0 / 30},
        {"mode b j0", sc9935b_16t16_calc_mode_b, 0, 0.0, 3.0 / 70},
        {"mode b j2", sc9935b_16t16_calc_mode_b, 2, 0.0, 3.0 / 60},
        {"x2 latch j1", sc9935b_16t16_calc_mode_a_x2_latch, 1, 0.0, 3.0 / 30},
    };
    for (const auto& c : cases) {
        SetUp();
        b->sub_valid[4 + c.j] = 0.0;
        b->line_extra[1] = c.extra;
        ASSERT_EQ(c.fn(b.get(), res.get()), kSc9935Ok) << c.name;
        EXPECT_DOUBLE_EQ(b->sub_time_scale, c.scale) << c.name;
    }
    // R 3 with subfield 2 of line 1 off: G = 40 + 20. Factor 4 takes 4.0 off
    // H = 2 x 2 x 4, factor 2 takes 2.0 off 2 x 2 x 2; the latch axis is G / unit.
    const struct {
        const char* name;
        CalcFn fn;
        double scale;
    } wide[] = {
        {"x4", sc9935b_16t16_calc_mode_a_x4, 12.0 / 60},
        {"x2", sc9935b_16t16_calc_mode_a_x2, 6.0 / 60},
        {"x4 latch", sc9935b_16t16_calc_mode_a_x4_latch, 6.0 / 60},
    };
    for (const auto& c : wide) {
        SetUp();
        b->r0_scale = 3;
        b->sub_valid[4 + 2] = 0.0;
        ASSERT_EQ(c.fn(b.get(), res.get()), kSc9935Ok) << c.name;
        EXPECT_DOUBLE_EQ(b->sub_time_scale, c.scale) << c.name;
    }
}

TEST_F(Sc9935b16t16, RefusesBlocksWithoutATimeAxis) {
    const struct {
        const char* name;
        void (*spoil)(sc9935_oecalc_blk*);
    } cases[] = {
        {"no lines", [](sc9935_oecalc_blk* p) { p->line_num = 0; }},
        {"65 lines", [](sc9935_oecalc_blk* p) { p->line_num = 65; }},
        {"R at the subfield count", [](sc9935_oecalc_blk* p) { p->r0_scale = 4; }},
        {"negative R", [](sc9935_oecalc_blk* p) { p->r0_scale = -1; }},
        {"no low time",
         [](sc9935_oecalc_blk* p) {
             for (int i = 0; i < 8; ++i) p->oe_tbl[i] = 0;
         }},
    };
    for (CalcFn fn : {sc9935b_16t16_calc_mode_a_x2, sc9935b_16t16_calc_mode_b,
                      sc9935b_16t16_calc_mode_a_x4_latch}) {
        for (const auto& c : cases) {
            SetUp();
            c.spoil(b.get());
            EXPECT_EQ(fn(b.get(), res.get()), kSc9935Refused) << c.name;
            EXPECT_EQ(res->time_code[0], 0) << c.name;
            EXPECT_EQ(res->line_order[1], 0) << c.name;
        }
        EXPECT_EQ(fn(nullptr, res.get()), kSc9935NullRecord);
        EXPECT_EQ(fn(b.get(), nullptr), kSc9935NullRecord);
    }
}

}  // namespace
