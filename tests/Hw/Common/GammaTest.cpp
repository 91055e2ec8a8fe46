/*
 * Checks CGamma's two lookups: a forward one from an 8-bit level to a float, and an inverse one
 * that scales a float by 65536 and picks one of 65,537 entries. The tables are either computed
 * from an exponent or handed in by the caller, and IsInit turns true after either.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "Gamma.h"
#include "ResultCode.h"

TEST(Gamma, ComputedTablesForGamma28) {
    auto g = std::make_unique<CGamma>();
    EXPECT_FALSE(g->IsInit());
    g->InitWithGamma(2.8f);
    EXPECT_TRUE(g->IsInit());
    EXPECT_EQ(g->GammaTransform(0), 0.0f);
    EXPECT_EQ(g->GammaTransform(255), 1.0f);
    EXPECT_NEAR(g->GammaTransform(128), 0.1451695, 1e-6);  // (128/255)^2.8
    // (j/65536)^(1/2.8) * 255, rounded: j = 32768 gives 199.03, j = 1 gives 4.86.
    struct Row {
        float value;
        int level;
    } rows[] = {
        {0.0f, 0},   {0.5f, 199},       {1.0f, 255},
        {2.0f, 255}, {1.0f / 65536, 5}, {-0.5f, 0},  // below the table: level of 0
    };
    for (const Row& r : rows) EXPECT_EQ(g->InvertGammaTransform(r.value), r.level) << r.value;

    // The whole inverse table, worked in python with the single-precision
    // steps: j = 5537 gives 105.500015 (up), j = 32501 gives 198.499985
    // (down); the sum and a weighted sum of all 65,537 entries.
    EXPECT_EQ(g->InvertGammaTransform(5537.0f / 65536), 106);
    EXPECT_EQ(g->InvertGammaTransform(32501.0f / 65536), 198);
    int64_t sum = 0, weighted = 0;
    for (int j = 0; j < 65537; ++j) {
        // Dividing by 65536 is exact for these floats, so each step lands on entry j itself.
        const int level = g->InvertGammaTransform(float(j) / 65536);
        sum += level;
        // The weights cycle from 1 to 7, so swapping two unequal neighbours changes this sum
        // though not the plain one.
        weighted += int64_t(level) * (j % 7 + 1);
    }
    EXPECT_EQ(sum, 12314021);
    EXPECT_EQ(weighted, 49255572);
}

TEST(Gamma, InverseIndexRoundsFromThreeQuarters) {
    struct Row {
        float value;
        int index;
    } rows[] = {
        {0.5f, 32768},
        {(1000 + 0.74f) / 65536, 1000},
        {(1000 + 0.76f) / 65536, 1001},
        {(1000 + 0.5f) / 65536, 1000},
        {1.0f, 65536},
        {7.0f, 65536},
        {-1.0f, 0},
    };
    // 1000.74 stays at 1000 and 1000.76 gives 1001; values outside 0 to 1 clamp to the table's
    // ends.
    for (const Row& r : rows) EXPECT_EQ(CGamma::InverseIndex(r.value), r.index) << r.value;
}

TEST(Gamma, HandedInTablesKeepTheLowEightBits) {
    auto g = std::make_unique<CGamma>();
    std::vector<float> forward(256);
    std::vector<int> inverse(65537);
    for (int i = 0; i < 256; ++i) forward[i] = float(i) / 255.0f;
    // 65536 / 257 is 255, so these levels fit in a byte; only the 300 set below needs masking.
    for (int j = 0; j < 65537; ++j) inverse[j] = j / 257;
    inverse[32768] = 300;
    EXPECT_EQ(g->SetGammaTable(nullptr, inverse.data()), RC_GENERAL_FAILURE);
    EXPECT_EQ(g->SetGammaTable(forward.data(), nullptr), RC_GENERAL_FAILURE);
    EXPECT_FALSE(g->IsInit());
    ASSERT_EQ(g->SetGammaTable(forward.data(), inverse.data()), RC_OK);
    EXPECT_TRUE(g->IsInit());
    EXPECT_EQ(g->Get8BitGamma(51), 0.2f);
    EXPECT_EQ(g->Get8BitInvertGamma(0.5f), 44);  // 300 & 0xFF
    EXPECT_EQ(g->Get8BitInvertGamma(1.0f), 255);
    EXPECT_EQ(g->Get8BitInvertGamma(0.25f), 16384 / 257);
}
