// CNS gamma curve. Expected entries were worked from the written rules with
// an independent python script.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "Toneplate.h"

TEST(Toneplate, CurvesMatchWorkedTables) {
    struct {
        double gamma;
        int refresh, bright;
        int picks[9];
        long long sum;
    } cases[] = {
        // Joined curve: linear up to the join point near 7.39, last entry 8121.
        {2.2, 1920, 256, {0, 1, 7, 8, 113, 120, 1039, 4761, 8121}, 651926},
        // Minimum-slope curve: i up to 36, then 2i - 36; 474 at the top.
        {1.0, 60, 256, {0, 1, 7, 8, 36, 38, 164, 364, 474}, 56730},
        // 1.9 still takes the minimum-slope curve, 1.91 the joined one.
        {1.9, 3840, 200, {0, 1, 14, 18, 310, 327, 2162, 8067, 12799}, 1131854},
        {1.91, 3840, 200, {0, 1, 14, 18, 303, 319, 2126, 7988, 12704}, 1119777},
        {2.8, 2880, 128, {0, 1, 7, 8, 41, 43, 457, 3086, 6077}, 413707},
        {0.5, 120, 256, {0, 32, 85, 91, 192, 195, 320, 453, 511}, 87125},
    };
    const int idx[9] = {0, 1, 7, 8, 36, 37, 100, 200, 255};
    for (const auto& c : cases) {
        std::vector<int> t(256, -7);
        ASSERT_EQ(GeneratedGammaCurve(t.data(), c.gamma, c.refresh, c.bright), 0) << c.gamma;
        for (int k = 0; k < 9; ++k) EXPECT_EQ(t[idx[k]], c.picks[k]) << c.gamma << " @" << idx[k];
        EXPECT_EQ(std::accumulate(t.begin(), t.end(), 0LL), c.sum) << c.gamma;
    }
    std::vector<int> t(256);
    ASSERT_EQ(GeneratedGammaCurve(t.data(), 2.2, 1920, 256), 0);
    for (int i = 0; i <= 7; ++i) EXPECT_EQ(t[i], i);
}

TEST(Toneplate, RefusedArgumentsWriteNothing) {
    struct {
        double gamma;
        int refresh, bright;
    } cases[] = {
        {5.01, 1920, 256},
        {-0.1, 1920, 256},
        {2.2, 90, 256},
        // Regression: on the joined path a refresh of 0 or less gave a curve
        // falling below zero (and NaN).
        {2.2, 0, 256},
        {2.4, -60, 256},
        // Regression: a brightness of 0 divided by zero on the joined path.
        {2.2, 1920, 0},
    };
    for (const auto& c : cases) {
        std::vector<int> t(256, -7);
        EXPECT_EQ(GeneratedGammaCurve(t.data(), c.gamma, c.refresh, c.bright), -1)
            << c.gamma << " " << c.refresh << " " << c.bright;
        EXPECT_EQ(t, std::vector<int>(256, -7));
    }
    EXPECT_EQ(GeneratedGammaCurve(nullptr, 2.2, 1920, 256), -1);
}

// The refresh test is a remainder: 0 and negative multiples of 60 pass, and
// the minimum-slope curve then keeps to its lines i and 2i - 36.
TEST(Toneplate, RefreshZeroAndNegativeMultiplesPassOnTheMinimumSlopeCurve) {
    for (int refresh : {0, -60}) {
        std::vector<int> t(256, -7);
        ASSERT_EQ(GeneratedGammaCurve(t.data(), 1.5, refresh, 256), 0) << refresh;
        for (int i = 0; i < 256; ++i)
            ASSERT_EQ(t[i], std::max(i, 2 * i - 36)) << refresh << " @" << i;
    }
}

// Regression: with a top value below 255 (refresh 60, brightness 64: top
// 63.75) the join point lies at 256, entries 0 to 254 equal their index and
// the power part gave 63 for entry 255, so the table fell at its end.
TEST(Toneplate, AJoinedCurveWithALowTopNeverFalls) {
    std::vector<int> t(256, -7);
    ASSERT_EQ(GeneratedGammaCurve(t.data(), 2.2, 60, 64), 0);
    for (int i = 0; i < 256; ++i) ASSERT_EQ(t[i], i) << i;
}
