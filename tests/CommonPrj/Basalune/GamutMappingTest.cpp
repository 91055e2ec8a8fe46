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

// A point on the line of the red-green or the green-blue edge, though beyond
// the triangle, counts as inside; one a little off that line does not.
// Binary fractions, so that the cross products are exactly 0.
TEST(GamutMapping, APointOnTheLineOfAnEdgeCountsAsInside) {
    const CLxy ori = Set(0.5f, 0.375f, 0.25f, 0.5f, 0.25f, 0.25f);
    struct Case {
        float x, y;
        bool out;
    } cases[] = {
        {0.125f, 0.5625f, false},  // red-green line, beyond green
        {0.25f, 0.625f, false},    // green-blue line, beyond green
        {0.1875f, 0.625f, true},   // off that line
    };
    for (const Case& c : cases)
        EXPECT_EQ(gamutmap::IsOutOfTriangle(ori, Set(c.x, c.y, 0.25f, 0.5f, 0.25f, 0.25f)), c.out)
            << c.x << "," << c.y;
}

// Primaries on the slanted line y = x: a test point counts as inside only
// on that line, wherever it lies along it. Binary fractions keep the line
// test exact.
TEST(GamutMapping, AnOriginalOnASlantedLineTestsPointsAgainstThatLine) {
    const CLxy ori = Set(0.125f, 0.125f, 0.25f, 0.25f, 0.375f, 0.375f);
    EXPECT_FALSE(
        gamutmap::IsOutOfTriangle(ori, Set(0.0625f, 0.0625f, 0.5f, 0.5f, 0.3125f, 0.3125f)));
    EXPECT_TRUE(
        gamutmap::IsOutOfTriangle(ori, Set(0.125f, 0.125f, 0.25f, 0.28125f, 0.375f, 0.375f)));
}

TEST(GamutMapping, TheNearestPointOfASegment) {
    struct Case {
        float ax, ay, bx, by, px, py, wx, wy;
    } cases[] = {
        {0.1f, 0.5f, 0.5f, 0.5f, 0.3f, 0.7f, 0.3f, 0.5f},  // horizontal, inside
        {0.1f, 0.5f, 0.5f, 0.5f, 0.9f, 0.7f, 0.5f, 0.5f},  // horizontal, past b
        {0.1f, 0.5f, 0.5f, 0.5f, 0.0f, 0.7f, 0.1f, 0.5f},  // horizontal, before a
        {0.5f, 0.5f, 0.1f, 0.5f, 0.0f, 0.7f, 0.1f, 0.5f},  // ends swapped, before b
        {0.2f, 0.1f, 0.2f, 0.5f, 0.0f, 0.9f, 0.2f, 0.5f},  // vertical, past b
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

namespace {

// Original primaries on a slanted or an upright line: each target goes onto
// the segment between the two outer points, the ends within 0.0001 taken.
TEST(GamutMapping, AnOriginalOnASlantedOrUprightLineClampsOntoItsOuterSegment) {
    struct Case {
        float ori[6], target[6], want[6];
    } cases[] = {
        // Green before red: the segment runs green to blue.
        {{0.3f, 0.3f, 0.2f, 0.2f, 0.5f, 0.5f},
         {0.4f, 0.2f, 0.1f, 0.15f, 0.6f, 0.4f},
         {0.3f, 0.3f, 0.2f, 0.2f, 0.5f, 0.5f}},
        // Green beyond blue: red to green.
        {{0.2f, 0.2f, 0.5f, 0.5f, 0.3f, 0.3f},
         {0.45f, 0.35f, 0.1f, 0.05f, 0.3f, 0.2f},
         {0.4f, 0.4f, 0.2f, 0.2f, 0.25f, 0.25f}},
        // Upright, y from 0.2 to 0.5: 0.0005 past an end is clamped, within
        // 0.0001 below the top counts as the top, just above the bottom stays.
        {{0.3f, 0.2f, 0.3f, 0.5f, 0.3f, 0.4f},
         {0.35f, 0.1995f, 0.2f, 0.6f, 0.25f, 0.4995f},
         {0.3f, 0.2f, 0.3f, 0.5f, 0.3f, 0.4995f}},
        {{0.3f, 0.2f, 0.3f, 0.5f, 0.3f, 0.4f},
         {0.3f, 0.19995f, 0.3f, 0.49995f, 0.3f, 0.3f},
         {0.3f, 0.19995f, 0.3f, 0.5f, 0.3f, 0.3f}},
    };
    for (const Case& c : cases) {
        const CLxy ori = Set(c.ori[0], c.ori[1], c.ori[2], c.ori[3], c.ori[4], c.ori[5]);
        CLxy real = ori;
        gamutmap::ClampIntoTriangle(
            ori, Set(c.target[0], c.target[1], c.target[2], c.target[3], c.target[4], c.target[5]),
            real);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(real.GetLxy(i).m_coord.x(), c.want[2 * i], 1e-6) << c.ori[0] << " " << i;
            EXPECT_NEAR(real.GetLxy(i).m_coord.y(), c.want[2 * i + 1], 1e-6)
                << c.ori[0] << " " << i;
        }
    }
    const CLxy upright = Set(0.3f, 0.2f, 0.3f, 0.5f, 0.3f, 0.4f);
    EXPECT_FALSE(gamutmap::IsOutOfTriangle(upright, Set(0.3f, 0.1f, 0.3f, 0.6f, 0.3f, 0.3f)));
    EXPECT_TRUE(gamutmap::IsOutOfTriangle(upright, Set(0.3f, 0.3f, 0.31f, 0.3f, 0.3f, 0.3f)));
}

// sRGB original, targets written as red + u (green - red) + v (blue - red).
// A red target at u = v = 0.00003 goes to the green-blue edge, or is the
// original red when asked. A sum of 0.9995 stays; 0.99998, within 0.0001 of
// that edge, goes onto it.
TEST(GamutMapping, TargetsNearTheRedCornerAndTheGreenBlueEdge) {
    const CLxy ori = Set(0.64f, 0.33f, 0.30f, 0.60f, 0.15f, 0.06f);
    const CLxy target = Set(0.6399751f, 0.33f, 0.225245f, 0.330135f, 0.2250098f, 0.3300054f);
    for (bool redCornerIsRed : {false, true}) {
        CLxy real = ori;
        gamutmap::ClampIntoTriangle(ori, target, real, redCornerIsRed);
        const double want[6] = {redCornerIsRed ? 0.64 : 0.25472601,
                                redCornerIsRed ? 0.33 : 0.43701364,
                                0.225245,
                                0.330135,
                                0.22500209,
                                0.33000754};
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(real.GetLxy(i).m_coord.x(), want[2 * i], 2e-6) << redCornerIsRed << i;
            EXPECT_NEAR(real.GetLxy(i).m_coord.y(), want[2 * i + 1], 2e-6) << redCornerIsRed << i;
        }
    }
}

TEST(GamutMapping, SameOriginalWithinAHundredThousandthGivesTheUnitMatrix) {
    CLxy ori = Set(0.64f, 0.33f, 0.30f, 0.60f, 0.15f, 0.06f);
    ori.SetLxy(3, 300, 0.3127f, 0.329f);
    CLxy real = Set(0.640005f, 0.330005f, 0.300005f, 0.600005f, 0.150005f, 0.060005f);
    real.SetLxy(3, 300, 0.312705f, 0.329005f);
    float k[9];
    ASSERT_EQ(gamutmap::MappingCoef(ori, real, k), gamutmap::kCoefOk);
    const float unit[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(k[i], unit[i]) << i;
    // A green y 0.00005 lower is a real change: no longer the unit matrix.
    real = ori;
    real.Setxy(1, 0.30f, 0.59995f, true);
    ASSERT_EQ(gamutmap::MappingCoef(ori, real, k), gamutmap::kCoefOk);
    int differ = 0;
    for (int i = 0; i < 9; ++i) differ += k[i] != unit[i];
    EXPECT_GT(differ, 0) << k[0] << " " << k[1] << " " << k[4] << " " << k[7] << " " << k[8];
}

TEST(GamutMapping, FineAdjustWhiteReferenceAndDeadBand) {
    struct Case {
        float lumi;
        int reference;
        bool scaled;
        float factor;
    } cases[] = {
        {1.5f, 0, true, 1.5f},          // a reference of 0 counts as 1
        {1.5f, -5, true, 1.5f},         // and so does a negative one
        {1000.05f, 1000, false, 1.0f},  // 0.005 % off: within the dead band
        {1000.2f, 1000, true, 1.0002f},
    };
    for (const Case& c : cases) {
        float coef[9] = {0.5f, 0, 0, 0, 0.5f, 0, 0, 0, 0.5f};
        CLxy real;
        real.SetLxy(3, c.lumi, 0.3127f, 0.329f);
        EXPECT_EQ(gamutmap::FineAdjustWhite(coef, real, c.reference), c.scaled) << c.lumi;
        EXPECT_NEAR(coef[0], 0.5f * c.factor, 2e-7) << c.lumi << " " << c.reference;
        EXPECT_FLOAT_EQ(real.m_w.m_lumi, c.lumi);
    }
}

TEST(GamutMapping, LocksGoWhenTheirColourMovesMoreThanAHundredThousandth) {
    const CLxy ori = Set(0.64f, 0.33f, 0.30f, 0.60f, 0.15f, 0.06f);
    CLxy real = ori;
    real.Setxy(0, 0.64005f, 0.33f, true);   // red moved 0.00005
    real.Setxy(1, 0.300005f, 0.60f, true);  // green only 0.000005
    CLxy oriCMY, realCMY;
    gamutmap::CalRGBWorCMY(const_cast<CLxy*>(&ori), &oriCMY, true);
    gamutmap::CalRGBWorCMY(&real, &realCMY, true);
    bool locks[7] = {true, true, true, true, true, true, true};
    gamutmap::ClearMovedLocks(locks, ori, real, oriCMY, realCMY);
    // Magenta and yellow take half of red's move; cyan does not move.
    const bool want[7] = {false, true, true, true, true, false, false};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(locks[i], want[i]) << i;
}

}  // namespace
