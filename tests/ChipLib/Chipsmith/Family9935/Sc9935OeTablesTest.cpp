// OE table versions of the 9935.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "sc9935.h"

namespace {

std::vector<int> R0List() {
    std::vector<int> list(64, 4);
    list[0] = 1;
    return list;
}

TEST(Sc9935OeTables, VersionFourWorkedExample) {
    std::vector<int> dst(64 * 64, -7), r0 = R0List();
    int sub = 0, div = 0;
    ASSERT_EQ(Calc9935OeTble_v4(dst.data(), r0.data(), 32, 16, 1180, 10, 6, &sub, &div), kSc9935Ok);
    EXPECT_EQ(div, 2);
    EXPECT_EQ(sub, 29);  // budget 590 - 3 x 4 = 578 over a first width of 5
    const std::vector<int> row0 = {3,  5,  5,  6,  6,  7,  8,  8,  9,  10, 11, 12, 13, 14, 16,
                                   17, 19, 20, 22, 24, 26, 29, 31, 34, 37, 41, 45, 49, 53};
    EXPECT_EQ(std::vector<int>(dst.begin(), dst.begin() + 29), row0);
    for (int i = 1; i < 16; ++i) {
        std::vector<int> row = row0;
        row[0] = 12;
        EXPECT_EQ(std::vector<int>(dst.begin() + i * 29, dst.begin() + (i + 1) * 29), row) << i;
    }
    EXPECT_EQ(dst[16 * 29], -7);

    ASSERT_EQ(Calc9935OeTble_v4_pm_v7(dst.data(), r0.data(), 32, 16, 1180, 10, 6, &sub, &div),
              kSc9935Ok);
    EXPECT_EQ(div, 2);
    EXPECT_EQ(sub, 29);
    const std::vector<int> pm = {6,  10, 10, 11, 12, 12, 13, 13, 14, 15, 15, 16, 17, 18, 18,
                                 19, 20, 21, 22, 23, 24, 26, 27, 28, 29, 31, 32, 34, 35};
    EXPECT_EQ(std::vector<int>(dst.begin(), dst.begin() + 29), pm);
    EXPECT_EQ(dst[29], 24);
}

TEST(Sc9935OeTables, Dividers) {
    const struct {
        int (*fn)(int*, const int*, int, int, int, int, int, int*, int*);
        int nmax, total, unit, div;
    } cases[] = {
        {Calc9935OeTble_v4, 16, 512, 6, 1},
        {Calc9935OeTble_v4, 16, 513, 6, 2},
        {Calc9935OeTble_v4, 16, 1500, 6, 3},
        {Calc9935OeTble_v4, 16, 1500, 60, 4},
        {Calc9935OeTble_v4_pm_v7, 16, 5000, 60, 1},
        {Calc9935OeTble_v4_pm_v7, 32, 1000, 6, 1},
        {Calc9935OeTble_v4_pm_v7, 64, 4001, 6, 3},
        // Each version's own constants: 1010 / 1000 is past 1, 1010 / 1024 is not.
        {Calc9935OeTble_v4_pm_v7, 32, 1010, 6, 2},
        {Calc9935OeTble_v4, 32, 1010, 6, 1},
        {Calc9935OeTble_v4, 32, 1030, 6, 2},
        {Calc9935OeTble_v4_pm_v7, 64, 2010, 6, 2},
        {Calc9935OeTble_v4, 64, 2010, 6, 1},
        {Calc9935OeTble_v4, 64, 2050, 6, 2},
        // 48 / 3 is 16, not above it: the first divisor stands.
        {Calc9935OeTble_v4, 16, 1500, 48, 3},
        {Calc9935OeTble_v4, 16, 1500, 51, 4},
    };
    for (const auto& c : cases) {
        std::vector<int> dst(64 * 64), r0 = R0List();
        int sub = 0, div = 0;
        ASSERT_EQ(c.fn(dst.data(), r0.data(), c.nmax, 4, c.total, 10, c.unit, &sub, &div),
                  kSc9935Ok)
            << c.total;
        EXPECT_EQ(div, c.div) << c.nmax << " " << c.total << " " << c.unit;
    }
    // The R0 unit is divided rounding up: 7 over 2 is 4 (entry 0 of rows 0 and 1).
    std::vector<int> dst(64 * 64), r0 = R0List();
    int sub = 0, div = 0;
    ASSERT_EQ(Calc9935OeTble_v4(dst.data(), r0.data(), 32, 4, 1180, 10, 7, &sub, &div), kSc9935Ok);
    ASSERT_EQ(div, 2);
    EXPECT_EQ(dst[0], 4);
    EXPECT_EQ(dst[sub], 16);
}

TEST(Sc9935OeTables, SmallestCountsCapAndSum) {
    std::vector<int> dst(64 * 64), r0 = R0List();
    int sub = 0;
    // Budget 100 - 4 = 96 over 10: 9 entries, raised to 12 (8 in version 2).
    ASSERT_EQ(Calc9935OeTble_v3(dst.data(), r0.data(), 32, 2, 100, 10, 1, &sub), kSc9935Ok);
    EXPECT_EQ(sub, 12);
    // Too small a budget: the ratio tends to 1 and every width is the first.
    for (int k = 1; k < 12; ++k) EXPECT_EQ(dst[k], 10) << k;
    ASSERT_EQ(Calc9935OeTble_v2(dst.data(), r0.data(), 32, 2, 60, 10, 1, &sub), kSc9935Ok);
    EXPECT_EQ(sub, 8);
    // A large budget drives the ratio to 1.6; version 3 stops the widths at 63.
    ASSERT_EQ(Calc9935OeTble_v3(dst.data(), r0.data(), 32, 2, 30000, 10, 1, &sub), kSc9935Ok);
    EXPECT_EQ(sub, 29);
    EXPECT_EQ(dst[28], 63);
    ASSERT_EQ(Calc9935OeTble_v2(dst.data(), r0.data(), 32, 2, 30000, 10, 1, &sub), kSc9935Ok);
    EXPECT_GT(dst[28], 63);

    int div = -1, sum = -1;
    ASSERT_EQ(Calc9935OeTble_new_v1(dst.data(), r0.data(), 32, 3, 1000, 10, 5, &sub, &div, &sum),
              kSc9935Ok);
    EXPECT_EQ(div, 1);
    EXPECT_EQ(dst[0], 5);
    EXPECT_EQ(dst[sub], 20);
    EXPECT_EQ(sum, std::accumulate(dst.begin(), dst.begin() + 3 * sub, 0));
    EXPECT_EQ(Calc9935OeTble_new_v1(dst.data(), r0.data(), 32, 3, 1000, 10, 5, &sub, &div, nullptr),
              kSc9935Ok);
}

// The frame P = oe_total x lines chooses rounding 0.5, or truncation after an
// offset of (P - 32768) / 16384 for P in 32768..65999. The ratio tends to 1.6.
TEST(Sc9935OeTables, FrameRangeOfTheOffset) {
    const std::vector<int> rounded = {10, 16, 26, 41, 66, 105, 168, 268, 429, 687, 1100, 1759};
    const struct {
        int lines, total;
        std::vector<int> widths;
    } cases[] = {
        {1, 32767, rounded},
        {1, 32768, {10, 15, 25, 40, 65, 104, 167, 268, 429, 687, 1099, 1759}},
        {1, 65999, {10, 19, 34, 57, 95, 156, 253, 408, 656, 1053, 1688, 2705}},
        {1, 66000, rounded},
        // 64 x 67109489 is 2^32 + 40000: far above the range, not 40000.
        {64, 67109489, rounded},
    };
    for (const auto& c : cases) {
        std::vector<int> dst(64 * 64), r0 = R0List();
        int sub = 0, div = 0;
        ASSERT_EQ(Calc9935OeTble_new_v1(dst.data(), r0.data(), 16, c.lines, c.total, 10, 1, &sub,
                                        &div, nullptr),
                  kSc9935Ok)
            << c.total;
        ASSERT_EQ(sub, 13);
        EXPECT_EQ(std::vector<int>(dst.begin() + 1, dst.begin() + 13), c.widths) << c.total;
    }
}

TEST(Sc9935OeTables, RefusesTablesPastTheirBuffers) {
    std::vector<int> dst(64 * 64, -7), r0 = R0List();
    int sub = -1, div = -1;
    // A first width of 0 after the divider.
    EXPECT_EQ(Calc9935OeTble_v4(dst.data(), r0.data(), 32, 4, 1180, 0, 6, &sub, &div),
              kSc9935Refused);
    // A subfield bound above 67 would give rows of more than 64.
    EXPECT_EQ(Calc9935OeTble_v2(dst.data(), r0.data(), 80, 4, 100000, 10, 1, &sub), kSc9935Refused);
    EXPECT_EQ(Calc9935OeTble_v3(dst.data(), r0.data(), 32, 65, 1000, 10, 1, &sub), kSc9935Refused);
    EXPECT_EQ(sub, -1);
    EXPECT_EQ(dst[0], -7);
    EXPECT_EQ(Calc9935OeTble_v4(nullptr, r0.data(), 32, 4, 1180, 10, 6, &sub, &div),
              kSc9935NullRecord);
}

TEST(Sc9935OeTables, StretchedTableInBitReversedRows) {
    // 32 rows of 2: 10, and 30 or 31 by turns; threshold 20, stretched to 64 a
    // row: S = 1296, E = 960, factor (2048 - 1296) / 336 + 1.
    std::vector<int> src;
    for (int i = 0; i < 32; ++i) src.insert(src.end(), {10, 30 + i % 2});
    EXPECT_NEAR(CalcOescaler(src.data(), 2, 32, 64, 20), (2048.0 - 1296) / 336 + 1, 1e-12);
    std::vector<int> dst(2 * 64, -7);
    ASSERT_EQ(Calc9935OeTble(dst.data(), src.data(), 2, 32, 64, 20), kSc9935Ok);
    const double f = (2048.0 - 1296) / 336 + 1;
    EXPECT_EQ(dst[0], 10);
    EXPECT_EQ(dst[1], static_cast<int>(20 + 10 * f));
    EXPECT_EQ(dst[32 * 2 + 1], static_cast<int>(20 + 11 * f));  // row 1 at position 32
    EXPECT_EQ(dst[2], -7);
    // Nothing above the threshold: no finite factor, the rows are only reordered.
    EXPECT_FALSE(std::isfinite(CalcOescaler(src.data(), 2, 32, 64, 100)));
    ASSERT_EQ(Calc9935OeTble(dst.data(), src.data(), 2, 32, 64, 100), kSc9935Ok);
    EXPECT_EQ(dst[32 * 2 + 1], 31);
    // A value at the threshold is kept, not stretched by the non-finite factor.
    ASSERT_EQ(Calc9935OeTble(dst.data(), src.data(), 2, 32, 64, 31), kSc9935Ok);
    EXPECT_EQ(dst[32 * 2 + 1], 31);
}

}  // namespace
