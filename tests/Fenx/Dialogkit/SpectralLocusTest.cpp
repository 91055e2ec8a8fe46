/*
 * Checks the CIE observer table and the chromaticity outline that CChromaGamutInterpolation
 * provides. The table is compared with sample rows and scanned for order and sign. The outline is
 * then checked for its starting vertex, winding and convexity, and for how points near its edge
 * are classed. Each outline test builds its own object, so none depends on another having run.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ChromaGamutInterpolation.h"
#include "CieObserverTable.h"
#include "Polygon.h"

namespace {

TEST(SpectralLocus, ObserverTableRows) {
    // Fatal on a mismatch, because the lookups below index up to 830 - 360 = 470, the last of 471
    // rows.
    ASSERT_EQ(kCieObserverRows, 471);
    struct Row {
        int nm;
        double x, y, z;
    };
    const Row rows[] = {{360, 0.0001299, 0.00000392, 0.0006061},
                        {456, 0.3140251, 0.0502437, 1.7335595},
                        {555, 0.5120501, 1.0, 0.00575},
                        {650, 0.2835, 0.107, 0.0},
                        {830, 0.00000125, 0.000000452, 0.0}};
    for (const Row& r : rows) {
        const SCieObserverRow& t = g_cieObserver1931[r.nm - 360];
        EXPECT_EQ(t.nm, r.nm);
        EXPECT_NEAR(t.x, r.x, 1e-10) << r.nm;
        EXPECT_NEAR(t.y, r.y, 1e-10) << r.nm;
        EXPECT_NEAR(t.z, r.z, 1e-10) << r.nm;
    }
    for (int i = 0; i < kCieObserverRows; ++i) {
        EXPECT_EQ(g_cieObserver1931[i].nm, 360 + i);
        EXPECT_GE(g_cieObserver1931[i].x, 0.0);
        // A strictly positive y keeps x + y + z above zero, so a chromaticity can be divided out
        // of each row.
        EXPECT_GT(g_cieObserver1931[i].y, 0.0);
        // Index 290 is 650 nm; from there on z must be exactly zero, not merely small.
        if (i >= 290)
            EXPECT_EQ(g_cieObserver1931[i].z, 0.0) << 360 + i;
        else
            EXPECT_GE(g_cieObserver1931[i].z, 0.0);
    }
}

TEST(SpectralLocus, HullStartsAtLowestPoint) {
    CChromaGamutInterpolation locus;
    const QVector<QPointF>& hull = *locus.GetQPointFData();
    ASSERT_GT(hull.size(), 3);
    EXPECT_LT(hull.size(), 471);
    // 404 nm, the lowest point of the locus.
    EXPECT_NEAR(hull[0].x(), 0.1731, 1e-4);
    EXPECT_NEAR(hull[0].y(), 0.0048, 1e-4);
    for (const QPointF& p : hull) EXPECT_GE(p.y(), hull[0].y());
    // Counter-clockwise: positive shoelace area.
    double area = 0;
    for (int i = 0; i < hull.size(); ++i) {
        const QPointF& a = hull[i];
        // The modulo pairs the last vertex with the first, closing the outline.
        const QPointF& b = hull[(i + 1) % hull.size()];
        area += a.x() * b.y() - b.x() * a.y();
    }
    EXPECT_GT(area, 0);
    EXPECT_TRUE(CPolygon(QPolygonF(hull)).IsConvex());

    EXPECT_EQ(locus.GetData().size(), hull.size());
    // Asked a second time: a list that grew with each call would pass the line above and fail
    // here.
    EXPECT_EQ(locus.GetData().size(), hull.size());
    EXPECT_FLOAT_EQ(locus.GetData()[0].m_x, static_cast<float>(hull[0].x()));
}

TEST(SpectralLocus, InsideTable) {
    CChromaGamutInterpolation locus;
    // The edge cases are offset from the real vertex, since the rounded 0.0048 could be off by as
    // much as the 0.00005 step being tested.
    const QPointF low = locus.GetQPointFData()->at(0);
    struct Case {
        const char* what;
        QPointF p;
        bool inside;
    };
    // The two offsets bracket the edge tolerance: 0.00005 outside still counts as inside, 0.0002
    // does not.
    const Case cases[] = {
        {"D65", {0.3127, 0.3290}, true},
        {"red primary", {0.64, 0.33}, true},
        {"beyond red", {0.8, 0.2}, false},
        {"below violet", {0.05, 0.05}, false},
        {"0.00005 below the lowest vertex", {low.x(), low.y() - 0.00005}, true},
        {"0.0002 below the lowest vertex", {low.x(), low.y() - 0.0002}, false},
        {"negative", {-0.1, 0.3}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(locus.IsPointInCIEPolygon(c.p), c.inside) << c.what;
}

}  // namespace
