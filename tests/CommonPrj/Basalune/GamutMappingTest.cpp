// The gamut mapping against an original whose primaries lie on one line:
// values worked by hand.
#include <gtest/gtest.h>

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

}  // namespace
