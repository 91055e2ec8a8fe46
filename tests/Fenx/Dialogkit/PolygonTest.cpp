#include <gtest/gtest.h>

#include <cmath>

#include "Polygon.h"

namespace {

QVector<QPointF> Pts(std::initializer_list<QPointF> list) {
    return QVector<QPointF>(list);
}

void ExpectVertices(const QPolygonF& got, const QVector<QPointF>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (int i = 0; i < want.size(); ++i) {
        EXPECT_DOUBLE_EQ(got[i].x(), want[i].x()) << i;
        EXPECT_DOUBLE_EQ(got[i].y(), want[i].y()) << i;
    }
}

TEST(Polygon, HullTable) {
    struct Case {
        const char* what;
        QVector<QPointF> in, hull;
    };
    const QVector<QPointF> square = Pts({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    const Case cases[] = {
        {"square and centre", Pts({{0.5, 0.5}, {1, 1}, {0, 0}, {0, 1}, {1, 0}}), square},
        {"top edge point dropped", Pts({{0, 0}, {1, 0}, {1, 1}, {0.5, 1}, {0, 1}}), square},
        {"first edge point kept", Pts({{1, 1}, {0, 1}, {1, 0}, {0.5, 0}, {0, 0}}),
         Pts({{0, 0}, {0.5, 0}, {1, 0}, {1, 1}, {0, 1}})},
        {"equal lowest y: lower x is pivot", Pts({{2, 0}, {0, 0}, {1, 1}}),
         Pts({{0, 0}, {2, 0}, {1, 1}})},
        // Once refused: the scan took every point on the pivot's line away.
        {"three on the pivot's line, one above", Pts({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {1, 1}}),
         Pts({{0, 0}, {3, 0}, {1, 1}})},
        {"a line through the pivot inside", Pts({{0, 0}, {2, 2}, {1, 1}, {2, 0}, {0, 2}}),
         Pts({{0, 0}, {2, 0}, {2, 2}, {0, 2}})},
        {"repeated points once", Pts({{0, 0}, {0, 0}, {1, 0}, {0, 1}, {1, 0}}),
         Pts({{0, 0}, {1, 0}, {0, 1}})},
        // The pivot's twin sorts next to it and the scan never pops it.
        {"repeated pivot stays once", Pts({{3, 1}, {3, 3}, {3, 1}, {0, 3}, {0, 3}}),
         Pts({{3, 1}, {3, 3}, {0, 3}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPolygon polygon(c.in);
        EXPECT_TRUE(polygon.GrahamScan());
        ExpectVertices(polygon, c.hull);
        ExpectVertices(QPolygonF(polygon.Source()), c.hull);
    }
}

// Fewer than three distinct points, or all on one line: no hull, no crash.
TEST(Polygon, HullWithoutAreaIsRefused) {
    const QVector<QPointF> inputs[] = {Pts({}),
                                       Pts({{0, 0}, {1, 1}}),
                                       Pts({{0, 0}, {1, 0}, {2, 0}, {3, 0}}),
                                       Pts({{0, 0}, {1, 1}, {2, 2}}),
                                       Pts({{1, 1}, {1, 1}, {1, 1}, {1, 1}}),
                                       Pts({{0, 0}, {0, 0}, {1, 1}}),
                                       Pts({{3, 0}, {0, 3}, {1, 2}, {2, 1}})};
    for (const QVector<QPointF>& in : inputs) {
        CPolygon polygon(in);
        EXPECT_FALSE(polygon.GrahamScan()) << in.size();
        EXPECT_TRUE(polygon.isEmpty());
        EXPECT_TRUE(polygon.Source().isEmpty());
    }
    // Without a point list the vertices are hulled.
    CPolygon fromPolygon(QPolygonF(Pts({{0, 0}, {1, 0}, {0.2, 0.2}, {0, 1}})));
    EXPECT_TRUE(fromPolygon.GrahamScan());
    EXPECT_EQ(fromPolygon.size(), 3);
}

TEST(Polygon, Convexity) {
    EXPECT_TRUE(CPolygon(QPolygonF(Pts({{0, 0}, {1, 0}, {0, 1}}))).IsConvex());
    EXPECT_TRUE(CPolygon(QPolygonF(Pts({{0, 0}, {0, 1}, {1, 0}}))).IsConvex());
    EXPECT_TRUE(CPolygon(QPolygonF(Pts({{0, 0}, {5, 5}}))).IsConvex());
    EXPECT_TRUE(CPolygon(QPolygonF(Pts({{3, 3}}))).IsConvex());
    EXPECT_FALSE(CPolygon(QPolygonF(Pts({{0, 0}, {2, 1}, {0, 2}, {1, 1}}))).IsConvex());
}

TEST(Polygon, PointCloserOnSquare) {
    const CPolygon square(QPolygonF(Pts({{0, 0}, {1, 0}, {1, 1}, {0, 1}})));
    QPointF inside(0.25, 0.75);
    EXPECT_TRUE(square.GetPointCloser(&inside));
    EXPECT_EQ(inside, QPointF(0.25, 0.75));

    // The segment from the centre to (2, 2) only touches the corner (1, 1).
    QPointF corner(2, 2);
    EXPECT_FALSE(square.GetPointCloser(&corner));
    EXPECT_EQ(corner, QPointF(2, 2));

    // Foot (0.8, 1) on the top edge, then 0.00001 towards the centre along a
    // slope of 5/3: t = 0.00001 / sqrt(1 + 25/9).
    QPointF above(0.8, 2);
    EXPECT_TRUE(square.GetPointCloser(&above));
    const double t = 0.00001 / std::sqrt(1.0 + 25.0 / 9.0);
    EXPECT_NEAR(above.x(), 0.8 - t, 1e-7);
    EXPECT_NEAR(above.y(), 1.0 - 5.0 / 3.0 * t, 1e-7);
    EXPECT_TRUE(square.containsPoint(above, Qt::WindingFill));

    // The segment to (3, 1.2) crosses the right edge, but the foot (1, 1.2)
    // lies outside: the nearer end (1, 1) is stepped towards the centre,
    // slope 1, t = 0.00001 / sqrt(2).
    QPointF beyondCorner(3, 1.2);
    EXPECT_TRUE(square.GetPointCloser(&beyondCorner));
    const double t2 = 0.00001 / std::sqrt(2.0);
    EXPECT_NEAR(beyondCorner.x(), 1.0 - t2, 1e-8);
    EXPECT_NEAR(beyondCorner.y(), 1.0 - t2, 1e-8);

    CPolygon empty;
    QPointF p(3, 3);
    EXPECT_FALSE(empty.GetPointCloser2Convex(&p));
    EXPECT_EQ(p, QPointF(3, 3));
}

TEST(Polygon, PointCloserOnConcave) {
    const CPolygon arrow(QPolygonF(Pts({{0, 0}, {2, 1}, {0, 2}, {1, 1}})));
    QPointF outside(3, 1);
    EXPECT_TRUE(arrow.GetPointCloser(&outside));
    // Nearest is the tip (2, 1), stepped towards the mean (0.75, 1): same y.
    EXPECT_NEAR(outside.x(), 2.0 - 0.00001, 1e-7);
    EXPECT_NEAR(outside.y(), 1.0, 1e-7);

    // A foot on an edge nearer than every vertex wins: (1, -1) has its foot
    // (0.4, 0.2) on the first edge, stepped towards (0.75, 1).
    QPointF below(1, -1);
    EXPECT_TRUE(arrow.GetPointCloser(&below));
    EXPECT_NEAR(below.x(), 0.4000040082, 1e-6);
    EXPECT_NEAR(below.y(), 0.2000091616, 1e-6);

    // Only the x range of an edge is examined: on the vertical edge x = 2 the
    // foot (2, 5) of (3, 5) lies beyond the edge's end and still wins; it is
    // stepped towards the mean (1, 1), slope 4.
    const CPolygon notch(QPolygonF(Pts({{0, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}})));
    ASSERT_FALSE(notch.IsConvex());
    QPointF high(3, 5);
    EXPECT_TRUE(notch.GetPointCloser(&high));
    EXPECT_NEAR(high.x(), 1.9999975746, 1e-6);
    EXPECT_NEAR(high.y(), 4.9999902986, 1e-6);

    // An empty polygon has nothing to move to.
    CPolygon empty;
    QPointF p(1, 1);
    EXPECT_FALSE(empty.GetPointCloser2Concave(&p));
    EXPECT_EQ(p, QPointF(1, 1));
}

TEST(Polygon, StepAlongVerticalIsZero) {
    CPolygon polygon;
    QPointF p(0.5, 0.5);
    EXPECT_EQ(polygon.MakePointCloser(p, QPointF(0.5, 0.1)), QPointF(0.5, 0.5));
    const QPointF moved = polygon.MakePointCloser(p, QPointF(0.1, 0.5));
    EXPECT_NEAR(moved.x(), 0.5 - 0.00001, 1e-9);
    EXPECT_DOUBLE_EQ(moved.y(), 0.5);
    EXPECT_EQ(p, QPointF(0.5, 0.5));
}

}  // namespace
