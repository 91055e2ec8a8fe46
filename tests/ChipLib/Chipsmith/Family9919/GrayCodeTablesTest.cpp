// Gray-code tables and their code searches, with the binary weights 32768
// down to 1 (weight i = 2^(15 - i)); over the range 65535 one input step is
// 65536 / 65535.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc_6618_h_m_l.h"

namespace {

struct Binary {
    double w[16];
    Binary() {
        for (int i = 0; i < 16; ++i) w[i] = std::ldexp(1.0, 15 - i);
    }
};

TEST(GrayCodeSearch, GreedyAndNearestOverTheLowEightWeights) {
    const Binary b;
    struct Case {
        double value;
        int greedy;
        double remainder;
        int nearest;
        double residual;
    };
    // 5.5 lies as far from 5 as from 6: the smaller code wins.
    for (const Case& c : {Case{5.6, 5, 0.6, 6, -0.4}, Case{5.5, 5, 0.5, 5, 0.5},
                          Case{0.0, 0, 0.0, 0, 0.0}, Case{300.0, 255, 45.0, 255, 45.0}}) {
        double r = -1;
        EXPECT_EQ(clac_code_by_oe_real_val_by_bits(b.w, c.value, 8, 16, &r), c.greedy) << c.value;
        EXPECT_NEAR(r, c.remainder, 1e-9) << c.value;
        EXPECT_EQ(clac_code_by_oe_real_val_by_bits_2plusline_v1(b.w, c.value, 8, 16, &r), c.nearest)
            << c.value;
        EXPECT_NEAR(r, c.residual, 1e-9) << c.value;
    }
    // The greedy bit is 15 - j whatever the range; the nearest-sum bit is
    // end - 1 - j.
    EXPECT_EQ(clac_code_by_oe_real_val_by_bits(b.w, 2.0, 14, 15, nullptr), 2);
    EXPECT_EQ(clac_code_by_oe_real_val_by_bits_2plusline_v1(b.w, 4.0, 12, 14, nullptr), 1);
    EXPECT_EQ(clac_code_by_oe_real_val(b.w, 40000.0), 40000);
    EXPECT_EQ(calc_real_val_by_code(b.w, 0x8005), 32773.0);
}

TEST(GrayCodeSearch, EmptyRangesAndTrailingZeroWeights) {
    const Binary b;
    double r = -1;
    EXPECT_EQ(clac_code_by_oe_real_val_by_bits(b.w, 7.25, 8, 8, &r), 0);
    EXPECT_EQ(r, 7.25);
    r = -1;
    EXPECT_EQ(clac_code_by_oe_real_val_by_bits_2plusline_v1(b.w, 7.25, 9, 8, &r), 0);
    EXPECT_EQ(r, 0.0);
    // Three trailing zero weights: a search over the last three bits finds
    // nothing to try.
    double w[16];
    for (int i = 0; i < 16; ++i) w[i] = i < 13 ? b.w[i] : 0.0;
    r = -1;
    EXPECT_EQ(clac_code_by_oe_real_val_by_bits_2plusline_v1(w, 3.0, 13, 16, &r), 0);
    EXPECT_EQ(r, 9999999.9);
    // One bit more: only the codes that leave the zero weights out.
    EXPECT_EQ(clac_code_by_oe_real_val_by_bits_2plusline_v1(w, 7.0, 12, 16, &r), 8);
    EXPECT_EQ(r, -1.0);
    // Ranges beyond the sixteen weights are held to them.
    EXPECT_EQ(clac_code_by_oe_real_val_by_bits(b.w, 3.0, -4, 40, nullptr), 3);
    EXPECT_EQ(clac_code_by_oe_real_val_by_bits_2plusline_v1(b.w, 3.0, 8, 40, nullptr), 3);
}

struct Tables16 {
    unsigned int high[128];
    unsigned short middle[256];
    unsigned char low[512];
};

TEST(GrayCodeTables, BinaryWeightsOverTheFullRange) {
    const Binary b;
    Tables16 t;
    ASSERT_EQ(calc_gray_code_tbl_v4_mem(b.w, 65535, t.high, t.middle, t.low), 0);
    for (int k = 0; k < 512; ++k) EXPECT_EQ(t.low[k], k < 256 ? k : 255) << k;
    EXPECT_EQ(t.high[0], 0u);
    EXPECT_EQ(t.high[64], 0x10000u);  // code 0x8000, nothing left
    EXPECT_EQ(t.middle[4], 0x200);    // code 0x100, nothing left
    // 16320 steps are 16320.25: the five middle weights take 7936 and leave
    // 8384 steps, stored as 511.
    EXPECT_EQ(t.middle[255], 0x3E00 + 511);
}

// The remainders are rounded to whole steps: a first weight of 32767.5 over
// the range 65535 makes one step exactly 1. High entry 64 (32768) leaves 0.5
// after 32767.5, one step; entry 96 (49152) leaves 0.8 after 16383.7, one
// step; middle entry 64 (4096) leaves 0.4 after 4095.6, no step.
TEST(GrayCodeTables, RemaindersRoundToTheNearestStep) {
    double w[16] = {32767.5, 16383.7, 8191.3, 4095.6};
    for (int i = 4; i < 16; ++i) w[i] = std::ldexp(1.0, 15 - i);
    Tables16 t;
    ASSERT_EQ(calc_gray_code_tbl_v4_mem(w, 65535, t.high, t.middle, t.low), 0);
    EXPECT_EQ(t.high[64], 0x10001u);
    EXPECT_EQ(t.high[96], 0x18001u);
    EXPECT_EQ(t.middle[64], 0x2000);
}

TEST(GrayCodeTables, StepsAboveASmallerRangeStandForZero) {
    const Binary b;
    Tables16 t;
    // Range 255: one step is 257, so every step from 256 on exceeds twice
    // the first weight.
    ASSERT_EQ(calc_gray_code_tbl_v4_mem(b.w, 255, t.high, t.middle, t.low), 0);
    EXPECT_EQ(t.low[0], 0);
    EXPECT_EQ(t.low[1], 255);
    EXPECT_EQ(t.low[255], 255);
    EXPECT_EQ(t.low[256], 0);
    EXPECT_EQ(t.high[1], 0u);   // 512 steps
    EXPECT_EQ(t.middle[4], 0);  // 256 steps
}

TEST(GrayCodeTables, NoPositiveWeightOrNoRangeGivesZeroTables) {
    double none[16] = {};
    const Binary b;
    for (int pass = 0; pass < 2; ++pass) {
        Tables16 t;
        std::fill(t.high, t.high + 128, 0xDEADu);
        std::fill(t.middle, t.middle + 256, 0xDEAD);
        std::fill(t.low, t.low + 512, 0xAD);
        ASSERT_EQ(calc_gray_code_tbl_v4_mem(pass == 0 ? none : b.w, pass == 0 ? 65535 : 0, t.high,
                                            t.middle, t.low),
                  0);
        for (unsigned v : t.high) EXPECT_EQ(v, 0u);
        for (unsigned v : t.middle) EXPECT_EQ(v, 0u);
        for (unsigned v : t.low) EXPECT_EQ(v, 0u);
    }
}

TEST(GrayCodeTables, FourteenBitInput) {
    const Binary b;
    unsigned int high[128];
    unsigned short middle[128];
    unsigned char low[256];
    ASSERT_EQ(calc_gray_code_tbl_v4_14_16_mem(b.w, high, middle, low), 0);
    // One step is 65536 / 16383 = 4.00024. High entry 32 (4096 steps,
    // 16385.0): code 0x4000 shifted down, a quarter step left; entry 1 (128
    // steps): no high weight fits, 128 steps stay.
    EXPECT_EQ(high[32], 0x2000u);
    EXPECT_EQ(high[1], 128u);
    // Middle entry 1 (32 steps): no middle weight fits, 32 steps stay.
    EXPECT_EQ(middle[1], 32);
    // Entry 127 (4064 steps): all four weights, 8577 clocks left, as 255.
    EXPECT_EQ(middle[127], 0xF00 + 255);
    // The low code runs over nine weights; the byte drops bit 8.
    EXPECT_EQ(low[1], 4);
    EXPECT_EQ(low[63], 252);
    EXPECT_EQ(low[64], 0);  // code 0x100
    EXPECT_EQ(low[65], 4);
}

}  // namespace
