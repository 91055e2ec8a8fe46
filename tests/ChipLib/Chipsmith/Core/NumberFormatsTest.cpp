// Number formats and line-reversal tables of the calculators.
#include <gtest/gtest.h>

#include <vector>

#include "NumberFormats.h"

namespace {

TEST(NumberFormats, FifteenBitFloats) {
    const struct {
        double value;
        int code;
    } cases[] = {
        {1.0, 0x2600},
        {0.5, 0x2A00},
        {600.0, 0x0258},
        {1024.0, 0x4600},
        {65535.0, 0x5BFF},
        {1.0 / 64, 0x3E00},
        {3000.0, 19182},
        {1000.0, 1000},
        {33554431.0, 0x7FFF},
        // No code: the value 1.
        {0.0, 1},
        {-5.0, 1},
        {0.0156, 1},
        {33554432.0, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(double_2_floate15(c.value), c.code) << c.value;

    // 20000 matches at a multiply by 32 (mantissa 625); the limit 3 makes it
    // 2500 with a multiply by 8: 2500 + 0x4000 + 3 x 1024.
    EXPECT_EQ(double_2_floate15_limit(20000.0, 12, 3), 21956);
    // 0.1 matches at a divide by 2^13; the limit 12 gives 409 + 12 x 1024.
    EXPECT_EQ(double_2_floate15_limit(0.1, 12, 3), 12697);
    EXPECT_EQ(double_2_floate15(0.1), 819 + 13 * 1024);
    // Within the limits the code is the plain one.
    EXPECT_EQ(double_2_floate15_limit(3000.0, 12, 3), 19182);
    EXPECT_EQ(double_2_floate15_limit(0.0, 12, 3), 1);
}

TEST(NumberFormats, TwelveBitFloatsAndTheNinePointFourFormat) {
    const struct {
        int value, code;
    } e12[] = {{511, 511},     {512, 0x300}, {1023, 0x3FF}, {1024, 0x500},
               {65535, 0xFFF}, {65536, 0},   {-4, -4}};
    for (const auto& c : e12) EXPECT_EQ(int_2_floate12(c.value), c.code) << c.value;

    // value, code, the code's value, index
    const struct {
        int value, code, back, index;
    } f94[] = {
        {0, 0, 0, 0},
        {511, 511, 511, 511},
        {512, 0x300, 512, 512},
        {513, 0x300, 512, 512},
        {1000, 1012, 1000, 756},
        {300000, 5412, 299008, 2852},
        {524287, 0x15FF, 523264, 3071},
    };
    for (const auto& c : f94) {
        EXPECT_EQ(int19_to_float9_4(c.value), c.code) << c.value;
        EXPECT_EQ(float9_4_to_int19(c.code), c.back) << c.value;
        EXPECT_EQ(float9_4_to_idx(c.code), c.index) << c.value;
        EXPECT_EQ(int19_to_idx(c.value), c.index) << c.value;
        EXPECT_EQ(idx_to_float9_4(c.index), c.code) << c.value;
        EXPECT_EQ(idx_to_int19(c.index), c.back) << c.value;
    }
    EXPECT_EQ(idx_to_int19(767), 1022);
    EXPECT_EQ(idx_to_int19(768), 1024);
    EXPECT_EQ(int19_to_idx(0x80000), 3071);
    for (int i = 0; i <= 3071; ++i) {
        ASSERT_EQ(float9_4_to_idx(idx_to_float9_4(i)), i);
        ASSERT_EQ(idx_to_int19(i), float9_4_to_int19(idx_to_float9_4(i))) << i;
        ASSERT_EQ(int19_to_idx(idx_to_int19(i)), i);
        if (i > 0) {
            ASSERT_GT(idx_to_int19(i), idx_to_int19(i - 1)) << i;
        }
    }
    EXPECT_EQ(getsysgammamax(), 65535);
}

TEST(NumberFormats, CompressedTimes) {
    const struct {
        int time, code;
    } cases[] = {{0, 0},      {255, 255},  {256, 256},   {767, 511},   {768, 512},
                 {1791, 767}, {1792, 768}, {3839, 1023}, {3840, 1023}, {100000, 1023}};
    for (const auto& c : cases) EXPECT_EQ(comp1248(c.time), c.code) << c.time;
}

TEST(NumberFormats, LineReversalTables) {
    const struct { int in, out; } rev[] = {{1, 32}, {2, 16}, {3, 48}, {6, 24}, {63, 63}, {64, 0}};
    for (const auto& c : rev) EXPECT_EQ(reorder6bit(static_cast<signed char>(c.in)), c.out) << c.in;

    const struct {
        int lines;
        std::vector<int> rank;
    } ranks[] = {
        {1, {0}},
        {4, {0, 2, 1, 3}},
        {5, {0, 3, 2, 4, 1}},
        {8, {0, 4, 2, 6, 1, 5, 3, 7}},
        {10, {0, 5, 3, 8, 2, 7, 4, 9, 1, 6}},
        {16, {0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15}},
    };
    for (const auto& c : ranks) {
        char reversal[64], rank[64];
        creatreordertbl(reversal, rank, c.lines);
        for (size_t i = 0; i < c.rank.size(); ++i)
            EXPECT_EQ(rank[i], c.rank[i]) << c.lines << " " << i;
        EXPECT_EQ(reversal[1], 32);
    }
    char reversal[64], rank[64];
    creatreordertbl(reversal, rank, 64);
    for (int i = 0; i < 64; ++i) EXPECT_EQ(rank[i], reversal[i]) << i;

    const struct {
        int value, size, out;
    } bits[] = {{1, 64, 32}, {1, 16, 8}, {1, 10, 32}, {1, 1, 0}, {6, 8, 3}, {5, 8, 5}};
    for (const auto& c : bits)
        EXPECT_EQ(BitsReorder(c.value, c.size), c.out) << c.value << "/" << c.size;
}

TEST(NumberFormats, SlotListsInReversalOrder) {
    const std::vector<int> ten = {0, 4, 8, 16, 24, 32, 36, 40, 48, 56};
    for (bool fillTail : {false, true}) {
        char order[64], pos[64];
        for (char& c : order) c = 99;
        creat6to6table(order, pos, 10, fillTail);
        for (size_t i = 0; i < ten.size(); ++i) EXPECT_EQ(order[i], ten[i]) << i;
        EXPECT_EQ(order[10], fillTail ? 56 : 99);
        EXPECT_EQ(order[63], fillTail ? 56 : 99);
        // pos[j]: listed slots below j.
        const int expectedPos[] = {0, 1, 1, 1, 1, 2, 2, 2, 2, 3};
        for (int j = 0; j < 10; ++j) EXPECT_EQ(pos[j], expectedPos[j]) << j;
        EXPECT_EQ(pos[57], 10);
    }
    char order[64], pos[64];
    creat6to6table(order, pos, 64);
    for (int j = 0; j < 64; ++j) {
        EXPECT_EQ(order[j], j);
        EXPECT_EQ(pos[j], j);
    }
    creat6to6table(order, pos, 32);
    for (int j = 0; j < 32; ++j) EXPECT_EQ(order[j], 2 * j);
    EXPECT_EQ(pos[5], 3);
    // Count 16: the multiples of 4; position[j] is j / 4 rounded up.
    creat6to6table(order, pos, 16);
    for (int j = 0; j < 16; ++j) EXPECT_EQ(order[j], 4 * j) << j;
    for (int j = 0; j < 64; ++j) EXPECT_EQ(pos[j], (j + 3) / 4) << j;
    for (int lines : {1, 0}) {
        for (char& c : order) c = 99;
        creat6to6table(order, pos, lines, true);
        for (int j = 0; j < 64; ++j) EXPECT_EQ(order[j], 0) << lines << " " << j;
    }
}

TEST(NumberFormats, BitFieldsOfWordArrays) {
    uint16_t w[3] = {0x1234, 0xFFFF, 0};
    writebits16(w, 0, 0, 15, 0xBEEF);
    EXPECT_EQ(w[0], 0xBEEF);
    // A wide value is cut to the field and leaves the bits next to it.
    writebits16(w, 1, 4, 7, 0x1F0);
    EXPECT_EQ(w[1], 0xFF0F);
    EXPECT_EQ(readbits16(w, 1, 8, 15), 0xFF);
    writebits16(w, 2, 9, 8, 0xFFFF);
    writebits16(nullptr, 2, 0, 15, 0xFFFF);
    EXPECT_EQ(w[2], 0);
    EXPECT_EQ(readbits16(w, 1, 9, 8), 0);
    EXPECT_EQ(readbits16(nullptr, 1, 0, 15), 0);
    // One-bit fields, low equal to high.
    EXPECT_EQ(readbits16(w, 0, 0, 0), 1);
    EXPECT_EQ(readbits16(w, 0, 4, 4), 0);
    writebits16(w, 2, 15, 15, 3);
    EXPECT_EQ(w[2], 0x8000);
}

}  // namespace
