// The gamut mapping against an original whose primaries lie on one line:
// values worked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "GamutMapping.h"

namespace {

CLxy Set(float rx, float ry, float gx, float gy, float bx, float by) {
    CLxy s;
    s.SetLxy(0, 100, rx, ry);
    s.SetLxy(1, 100, gx, gy);
    s.SetLxy(2, 100, bx, by);
    return s;
}

TEST(GamutMapping, AnOriginalOnOneLineTestsAndClampsAlongThatLine) {
    const CLxy ori = Set(0.2f, 0.3f, 0.4f, 0.3f, 0.6f, 0.3f);
    EXPECT_FALSE(gamutmap::IsOutOfTriangle(ori, Set(0.1f, 0.3f, 0.5f, 0.3f, 0.7f, 0.3f)));
    EXPECT_TRUE(gamutmap::IsOutOfTriangle(ori, Set(0.2f, 0.3f, 0.5f, 0.31f, 0.6f, 0.3f)));

    // Each target moves onto the segment between the outer points.
    CLxy real = ori;
    gamutmap::ClampIntoTriangle(ori, Set(0.1f, 0.25f, 0.7f, 0.25f, 0.45f, 0.2f), real);
    const float want[3] = {0.2f, 0.6f, 0.45f};
    for (int c = 0; c < 3; ++c) {
        EXPECT_FLOAT_EQ(real.GetLxy(c).m_coord.x(), want[c]) << c;
        EXPECT_FLOAT_EQ(real.GetLxy(c).m_coord.y(), 0.3f) << c;
    }
}

TEST(GamutMapping, TheNearestPointOfASegment) {
    struct Case {
        float ax, ay, bx, by, px, py, wx, wy;
    } cases[] = {
        {0.1f, 0.5f, 0.5f, 0.5f, 0.3f, 0.7f, 0.3f, 0.5f},  // horizontal, inside
        {0.1f, 0.5f, 0.5f, 0.5f, 0.9f, 0.7f, 0.5f, 0.5f},  // horizontal, past b
        {0.2f, 0.1f, 0.2f, 0.5f, 0.0f, 0.0f, 0.2f, 0.1f},  // vertical, before a
        {0.0f, 0.0f, 0.4f, 0.4f, 0.4f, 0.0f, 0.2f, 0.2f},  // slanted: the foot
        {0.0f, 0.0f, 0.4f, 0.4f, 0.6f, 0.6f, 0.4f, 0.4f},  // slanted, past b
    };
    for (const Case& c : cases) {
        CPointEx<float> a(c.ax, c.ay), b(c.bx, c.by), p(c.px, c.py);
        const CPointEx<float> r = PointInLine(a, b, p);
        EXPECT_NEAR(r.x(), c.wx, 1e-6) << c.px << "," << c.py;
        EXPECT_NEAR(r.y(), c.wy, 1e-6) << c.px << "," << c.py;
    }
}

// A luminance ratio from 2^24 on looped for ever: a step of 1 left the float
// as it was. Such rises, and an infinite luminance, are refused as
// impossible; a large ratio below the limit still steps down to a factor.
TEST(GamutMapping, FineAdjustWhiteEndsForEveryRatio) {
    const float half[9] = {0.5f, 0, 0, 0, 0.5f, 0, 0, 0, 0.5f};
    struct Case {
        float lumi;
        bool scaled;
        float factor;
    } cases[] = {
        {1000.5f, true, 1.5f},  // d 999.5 steps by 1 to 0.5
        {3.0e7f, false, 1},    {1.0e8f, false, 1}, {3.0e38f, false, 1}, {INFINITY, false, 1},
    };
    for (const Case& c : cases) {
        float coef[9];
        std::copy(half, half + 9, coef);
        CLxy real;
        real.SetLxy(3, c.lumi, 0.3127f, 0.329f);
        EXPECT_EQ(gamutmap::FineAdjustWhite(coef, real, 1), c.scaled) << c.lumi;
        for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(coef[i], half[i] * c.factor) << c.lumi;
        if (!c.scaled) {
            EXPECT_FLOAT_EQ(real.m_w.m_lumi, 1.0f) << c.lumi;
        }
    }
}

}  // namespace

namespace {

// A target a hair outside one edge of the sRGB triangle moves onto it; one a
// hair inside another edge stays. Points written as red + u (green - red) +
// v (blue - red), worked in python.
TEST(GamutMapping, TargetsAHairFromTheEdgesOfTheOriginal) {
    const CLxy ori = Set(0.64f, 0.33f, 0.30f, 0.60f, 0.15f, 0.06f);
    // Red at u = -0.0005, v = 0.5: beyond the red-blue edge by more than
    // 0.0001, so the foot on that edge. Green at u = 0.5, v = 0.00005:
    // inside by less than 0.0001 but not beyond, so it stays.
    const CLxy target = Set(0.39517000f, 0.19486500f, 0.46997550f, 0.46498650f, 0.15f, 0.06f);
    CLxy real = ori;
    gamutmap::ClampIntoTriangle(ori, target, real);
    EXPECT_NEAR(real.GetLxy(0).m_coord.x(), 0.39507334, 2e-6);
    EXPECT_NEAR(real.GetLxy(0).m_coord.y(), 0.19504042, 2e-6);
    EXPECT_FLOAT_EQ(real.GetLxy(1).m_coord.x(), 0.46997550f);
    EXPECT_FLOAT_EQ(real.GetLxy(1).m_coord.y(), 0.46498650f);
}

// A white 0.05 % brighter is still a rise to make (the bound is 0.01 %); with
// columns of 0.9998 the search steps down by 0.0001 to the factor 1.0002.
TEST(GamutMapping, FineAdjustWhiteSmallRises) {
    struct Case {
        float column;
        float factor;
    } cases[] = {{0.5f, 1.0004999638f}, {0.9998f, 1.0001999140f}};
    for (const Case& c : cases) {
        float coef[9] = {c.column, 0, 0, 0, c.column, 0, 0, 0, c.column};
        CLxy real;
        real.SetLxy(3, 1000.5f, 0.3127f, 0.329f);
        ASSERT_TRUE(gamutmap::FineAdjustWhite(coef, real, 1000)) << c.column;
        EXPECT_FLOAT_EQ(coef[0], c.column * c.factor) << c.column;
        EXPECT_FLOAT_EQ(coef[4], c.column * c.factor) << c.column;
    }
}

}  // namespace
