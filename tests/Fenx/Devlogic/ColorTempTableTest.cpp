#include <gtest/gtest.h>

#include "ColorTempTable.h"

namespace {

struct SGains {
    float r, g, b;
};

SGains At(int kelvin) {
    SGains s{};
    GetColorTemp(kelvin, s.r, s.g, s.b);
    return s;
}

TEST(ColorTempTable, TableRows) {
    // Rows of the balanced table at the table's own temperatures.
    struct {
        int kelvin;
        SGains want;
    } cases[] = {
        {2000, {1.0f, 0.4639f, 0.0226f}},  {5000, {1.0f, 0.9098f, 0.6793f}},
        {6000, {1.0f, 0.9768f, 0.9003f}},  {10000, {0.6590f, 0.7241f, 1.0f}},
        {25000, {0.6590f, 0.7241f, 1.0f}}, {1999, {1.0f, 0.4639f, 0.0226f}},
        {-5, {1.0f, 0.4639f, 0.0226f}},
    };
    for (const auto& c : cases) {
        const SGains s = At(c.kelvin);
        EXPECT_NEAR(s.r, c.want.r, 1e-4) << c.kelvin;
        EXPECT_NEAR(s.g, c.want.g, 1e-4) << c.kelvin;
        EXPECT_NEAR(s.b, c.want.b, 1e-4) << c.kelvin;
    }
}

TEST(ColorTempTable, FirstValuesInsideEachEnd) {
    // One kelvin inside each end of the table and at a table temperature
    // still interpolate (9999 must not fall back to the 9200 row).
    struct {
        int kelvin;
        SGains want;
    } cases[] = {
        {2001, {1.0f, 0.464053f, 0.022720f}},
        {2275, {1.0f, 0.503226f, 0.059216f}},
        {9199, {0.706758f, 0.762509f, 1.0f}},
        {9999, {0.659055f, 0.724117f, 1.0f}},
    };
    for (const auto& c : cases) {
        const SGains s = At(c.kelvin);
        EXPECT_NEAR(s.r, c.want.r, 2e-6) << c.kelvin;
        EXPECT_NEAR(s.g, c.want.g, 2e-6) << c.kelvin;
        EXPECT_NEAR(s.b, c.want.b, 2e-6) << c.kelvin;
    }
}

TEST(ColorTempTable, ExactWhiteOnlyAt6500AndZero) {
    for (int k : {0, 6500}) {
        const SGains s = At(k);
        EXPECT_EQ(s.r, 1.0f);
        EXPECT_EQ(s.g, 1.0f);
        EXPECT_EQ(s.b, 1.0f);
    }
    // 6499 interpolates towards the computed 6500 row (0.9974, 1, 0.9979).
    const SGains below = At(6499);
    EXPECT_LT(below.b, 0.9979f);
    EXPECT_NEAR(below.r, 0.9974f, 1e-3);
    const SGains above = At(6501);
    EXPECT_LT(above.r, 0.9974f);
    EXPECT_LT(above.g, 1.0f);
}

TEST(ColorTempTable, InterpolatedBytes) {
    // The sender's colour-temperature bytes: each gain times 255, truncated.
    struct {
        int kelvin;
        int r, g, b;
    } cases[] = {{3500, 255, 188, 80}, {7000, 235, 240, 254}};
    for (const auto& c : cases) {
        const SGains s = At(c.kelvin);
        EXPECT_EQ(int(s.r * 255), c.r) << c.kelvin;
        EXPECT_EQ(int(s.g * 255), c.g) << c.kelvin;
        EXPECT_EQ(int(s.b * 255), c.b) << c.kelvin;
    }
}

TEST(ColorTempTable, RowValuesAndOffsets) {
    EXPECT_EQ(GetColorTempValue(14), 10000);
    EXPECT_EQ(GetColorTempValue(0), 2000);
    EXPECT_EQ(GetColorTempValue(15), 0);
    EXPECT_EQ(GetColorTempValue(-1), 0);
    // At a table temperature the offset is 0, so 2275 is row 1 exactly.
    float r, g, b;
    CalculationDeltaValue(2275, 1, r, g, b);
    EXPECT_EQ(r, 0.0f);
    EXPECT_EQ(g, 0.0f);
    EXPECT_EQ(b, 0.0f);
    CalculationDeltaValue(1500, 1, r, g, b);
    EXPECT_EQ(g, 0.0f);
    CalculationDeltaValue(3000, 0, r, g, b);  // row 0 has no row before it
    EXPECT_EQ(g, 0.0f);
    // Halfway between 9200 and 10000 the offset is half the step of the two
    // rows; past 10000 there is none.
    CalculationDeltaValue(9600, 14, r, g, b);
    EXPECT_NEAR(r, -0.0238397f, 1e-6);
    EXPECT_NEAR(g, -0.0191846f, 1e-6);
    EXPECT_EQ(b, 0.0f);
    CalculationDeltaValue(10001, 14, r, g, b);
    EXPECT_EQ(r, 0.0f);
    EXPECT_EQ(g, 0.0f);
    double X, Y, Z;
    Calculation3cj(X, Y, Z, 0.25, 0.5, 100);
    EXPECT_DOUBLE_EQ(X, 50.0);
    EXPECT_DOUBLE_EQ(Y, 100.0);
    EXPECT_DOUBLE_EQ(Z, 50.0);
}

}  // namespace
