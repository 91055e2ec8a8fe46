/*
 * Checks how CCalcChromaRatio finds the share of a second triangle h that a first triangle g
 * covers: the area of their overlap divided by the area of h. The whole calculation is tested
 * first, then its steps. Those steps share the calculator's point list: CalcCrossPoint fills it,
 * SortPoint orders it around a centre, and CalcPolygonArea turns it into the ratio. The result
 * depends on which triangle is passed second.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CalcChromaRatio.h"

namespace {

using P = CPointEx<float>;
using Tri = std::vector<P>;

const Tri kRec709 = {P(0.64f, 0.33f), P(0.30f, 0.60f), P(0.15f, 0.06f)};
const Tri kRec2020 = {P(0.708f, 0.292f), P(0.170f, 0.797f), P(0.131f, 0.046f)};
const Tri kDciP3 = {P(0.680f, 0.320f), P(0.265f, 0.690f), P(0.150f, 0.060f)};

// Expected shares are areas by the shoelace formula (python3).
TEST(ChromaRatio, CoverageTable) {
    struct Case {
        const char* what;
        Tri g, h;
        float ratio;
        float tolerance;
    };
    // Half overlap by hand: the common part has the corners (1, 0), (2, 0) and (1, 1), so its area
    // is 0.5; h has area 2, which gives 0.25.
    const Case cases[] = {
        {"Rec.709 over Rec.2020", kRec709, kRec2020, 0.528871f, 1e-4f},
        {"Rec.709 over DCI-P3", kRec709, kDciP3, 0.737171f, 1e-4f},
        {"identical", kRec709, kRec709, 1.0f, 1e-4f},
        {"h inside g", kRec2020, kRec709, 1.0f, 1e-4f},
        {"half overlap", {P(0, 0), P(2, 0), P(0, 2)}, {P(1, 0), P(3, 0), P(1, 2)}, 0.25f, 1e-5f},
        {"disjoint", {P(0, 0), P(1, 0), P(0, 1)}, {P(5, 5), P(6, 5), P(5, 6)}, 0.0f, 1e-6f},
    };
    // Each case is copied, so the calculator gets modifiable vectors while the table stays const.
    for (Case c : cases) {
        SCOPED_TRACE(c.what);
        CCalcChromaRatio calc;
        // No case expects -1, so a call that returns true without writing the ratio fails.
        float ratio = -1.0f;
        EXPECT_TRUE(calc.CalcChromaRatio(c.g, c.h, ratio));
        EXPECT_NEAR(ratio, c.ratio, c.tolerance);
    }
    // The legend's percentages.
    CCalcChromaRatio calc;
    Tri g = kRec709, h = kRec2020, p3 = kDciP3;
    float r = 0;
    calc.CalcChromaRatio(g, h, r);
    EXPECT_EQ(qRound(r * 100), 53);
    calc.CalcChromaRatio(g, p3, r);
    EXPECT_EQ(qRound(r * 100), 74);
}

TEST(ChromaRatio, DegenerateSecondTriangleLeavesRatio) {
    CCalcChromaRatio calc;
    Tri g = kRec709;
    // Three points on one line enclose no area, so there is nothing to divide by. The call still
    // returns true, and only the unchanged 0.42 shows that no ratio was computed.
    Tri line = {P(0, 0), P(1, 1), P(2, 2)};
    float ratio = 0.42f;
    EXPECT_TRUE(calc.CalcChromaRatio(g, line, ratio));
    EXPECT_FLOAT_EQ(ratio, 0.42f);
    Tri shortList = {P(0, 0)};
    EXPECT_TRUE(calc.CalcChromaRatio(g, shortList, ratio));
    EXPECT_FLOAT_EQ(ratio, 0.42f);
    EXPECT_EQ(calc.PointCount(), 0);
}

TEST(ChromaRatio, QuadrantsAndOrder) {
    // A coordinate of exactly 0 counts as negative: (0, 1) falls in quadrant 2 and (1, 0) in
    // quadrant 4.
    EXPECT_EQ(CCalcChromaRatio::CalcQuadrant(1, 1), 1);
    EXPECT_EQ(CCalcChromaRatio::CalcQuadrant(0, 1), 2);
    EXPECT_EQ(CCalcChromaRatio::CalcQuadrant(0, 0), 3);
    EXPECT_EQ(CCalcChromaRatio::CalcQuadrant(1, 0), 4);

    // Corners of the half-overlap come out counter-clockwise, quadrant 1 first.
    CCalcChromaRatio calc;
    Tri g = {P(0, 0), P(2, 0), P(0, 2)};
    Tri h = {P(1, 0), P(3, 0), P(1, 2)};
    calc.CalcCrossPoint(g, h);
    calc.SortPoint();
    ASSERT_GE(calc.PointCount(), 3);
    // The mean of the overlap's corners (1, 0), (2, 0) and (1, 1). ColckwiseCmp returns true when
    // its first point belongs after its second, so a sorted list gives false for neighbours.
    const P centre(4.0f / 3, 1.0f / 3);
    for (int i = 0; i + 1 < calc.PointCount(); ++i)
        EXPECT_FALSE(
            CCalcChromaRatio::ColckwiseCmp(calc.Points()[i], calc.Points()[i + 1], centre));

    EXPECT_TRUE(CCalcChromaRatio::G_IsPointInPolygon2(P(1, 0), g.data(), 3));  // on an edge
    EXPECT_TRUE(CCalcChromaRatio::G_IsPointInPolygon2(P(0.5f, 0.5f), g.data(), 3));
    EXPECT_FALSE(CCalcChromaRatio::G_IsPointInPolygon2(P(2, 2), g.data(), 3));
    EXPECT_FALSE(CCalcChromaRatio::G_IsPointInPolygon2(P(0, 0), g.data(), 0));
}

// Identical triangles: no edge crossing counts (equal edges are skipped,
// neighbours only touch), so the polygon holds each corner twice, from h
// and from g; the point list always has room for 15.
TEST(ChromaRatio, IdenticalTrianglesHoldEachCornerTwice) {
    CCalcChromaRatio calc;
    Tri g = {P(0, 0), P(4, 0), P(0, 3)};
    Tri h = g;
    EXPECT_TRUE(calc.CalcCrossPoint(g, h));
    EXPECT_EQ(calc.Points().size(), 15u);
    ASSERT_EQ(calc.PointCount(), 6);
    const std::vector<P> order = {h[0], g[0], h[1], g[1], h[2], g[2]};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(calc.Points()[i].m_x, order[i].m_x) << i;
        EXPECT_EQ(calc.Points()[i].m_y, order[i].m_y) << i;
    }
    calc.SortPoint();
    float ratio = -1;
    // The doubled corners add no area, so the ratio is 1 and not 2.
    EXPECT_TRUE(calc.CalcPolygonArea(h, ratio));
    EXPECT_NEAR(ratio, 1.0f, 1e-6f);

    float area = 0;
    EXPECT_TRUE(CCalcChromaRatio::CalcTriangleArea(P(0, 0), P(4, 0), P(0, 3), area));
    EXPECT_FLOAT_EQ(area, 6.0f);  // 3-4-5: s = 6, sqrt(6 * 2 * 3 * 1)
    EXPECT_FLOAT_EQ(CCalcChromaRatio::CalcDistance(P(4, 0), P(0, 3)), 5.0f);
    EXPECT_TRUE(CCalcChromaRatio::G_IsPointInPolygon(&g, P(1, 1)));
    // (4, 3) is a corner of the triangle's bounding box but lies beyond its long side.
    EXPECT_FALSE(CCalcChromaRatio::G_IsPointInPolygon(&g, P(4, 3)));
    EXPECT_FALSE(CCalcChromaRatio::G_IsPointInPolygon(nullptr, P(1, 1)));
    // The same quadrant: the one further counter-clockwise comes after.
    EXPECT_TRUE(CCalcChromaRatio::ColckwiseCmp(P(1, 2), P(2, 1), P(0, 0)));
    EXPECT_FALSE(CCalcChromaRatio::ColckwiseCmp(P(2, 1), P(1, 2), P(0, 0)));
    EXPECT_TRUE(CCalcChromaRatio::ColckwiseCmp(P(1, -1), P(-1, 1), P(0, 0)));  // 4 after 2
}

}  // namespace
