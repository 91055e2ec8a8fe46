// The gains of a white point: the balanced table rows worked by hand, the
// exact neutral points, the clamped ends and the linear reading between
// rows.
#include <gtest/gtest.h>

#include "ColorTempTable.h"

namespace {

struct SGains {
    float r, g, b;
};

SGains Gains(int kelvin) {
    SGains s{-1.0f, -1.0f, -1.0f};
    GetColorTemp(kelvin, s.r, s.g, s.b);
    return s;
}

TEST(ColorTempTable, BalancedRowsNeutralPointsAndClampedEnds) {
    // Rows balanced against the three primaries, to four places.
    const struct {
        int kelvin;
        SGains want;
    } rows[] = {{2000, {1.0000f, 0.4639f, 0.0226f}},
                {5000, {1.0000f, 0.9098f, 0.6793f}},
                {10000, {0.6590f, 0.7241f, 1.0000f}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kelvin);
        const SGains got = Gains(row.kelvin);
        EXPECT_NEAR(got.r, row.want.r, 5e-5);
        EXPECT_NEAR(got.g, row.want.g, 5e-5);
        EXPECT_NEAR(got.b, row.want.b, 5e-5);
    }
    // 6500 is exactly neutral, its neighbours run through the balanced
    // row 0.9974, 1, 0.9979 and are not.
    for (int kelvin : {0, 6500}) {
        const SGains n = Gains(kelvin);
        EXPECT_EQ(n.r, 1.0f);
        EXPECT_EQ(n.g, 1.0f);
        EXPECT_EQ(n.b, 1.0f);
    }
    EXPECT_LT(Gains(6499).r, 1.0f);
    EXPECT_LT(Gains(6501).r, 1.0f);
    // Below 2000 the first row, from 10000 on the last.
    const SGains first = Gains(2000), last = Gains(10000);
    for (int kelvin : {1999, -5}) {
        const SGains s = Gains(kelvin);
        EXPECT_EQ(s.g, first.g) << kelvin;
        EXPECT_EQ(s.b, first.b) << kelvin;
    }
    const SGains far = Gains(25000);
    EXPECT_EQ(far.r, last.r);
    EXPECT_EQ(far.g, last.g);
}

TEST(ColorTempTable, LinearBetweenRowsAndRowTemperatures) {
    // Halfway between 4500 and 5000 lies halfway between their rows.
    const SGains lo = Gains(4500), hi = Gains(5000), mid = Gains(4750);
    EXPECT_NEAR(mid.g, (lo.g + hi.g) / 2, 1e-6);
    EXPECT_NEAR(mid.b, (lo.b + hi.b) / 2, 1e-6);
    // At a table temperature the offset is 0.
    float r = 1, g = 1, b = 1;
    CalculationDeltaValue(2275, 1, r, g, b);
    EXPECT_EQ(r + g + b, 0.0f);
    CalculationDeltaValue(1999, 1, r, g, b);
    EXPECT_EQ(r + g + b, 0.0f);
    CalculationDeltaValue(2100, 1, r, g, b);
    EXPECT_GT(g, 0.0f);
    EXPECT_EQ(GetColorTempValue(14), 10000);
    EXPECT_EQ(GetColorTempValue(0), 2000);
    EXPECT_EQ(GetColorTempValue(15), 0);
    EXPECT_EQ(GetColorTempValue(-1), 0);
    double X, Y, Z;
    Calculation3cj(X, Y, Z, 0.25, 0.5, 100);
    EXPECT_DOUBLE_EQ(X, 50.0);
    EXPECT_DOUBLE_EQ(Y, 100.0);
    EXPECT_DOUBLE_EQ(Z, 50.0);
}

}  // namespace
