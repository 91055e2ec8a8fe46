/*
 * Checks lines held as A x + B y + C = 0 and the geometry built on them: slopes, intersections,
 * feet, distances, segment crossings and a fit through points. The expected coefficients fix sign
 * and scale too, not just the line they describe. Cases without an answer are covered as well,
 * where the result is a marker value, a false return or a cleared ok flag.
 */
#include <gtest/gtest.h>

#include <cfloat>

#include "Line.h"

namespace {

using P = CPointEx<float>;

// For the diagonal, 1x - 1y + 0 = 0 holds at both (0, 0) and (1, 1).
TEST(Line, CoefficientsAndSlopes) {
    const CLine diagonal(P(0, 0), P(1, 1));
    EXPECT_FLOAT_EQ(diagonal.A(), 1.0f);
    EXPECT_FLOAT_EQ(diagonal.B(), -1.0f);
    EXPECT_FLOAT_EQ(diagonal.C(), 0.0f);
    EXPECT_FLOAT_EQ(diagonal.GetSlop(), 1.0f);

    // A vertical line has B = 0 and no finite slope; FLT_MAX marks it, and callers have to test
    // for it before they calculate with the slope.
    const CLine vertical(P(2, 0), P(2, 5));
    EXPECT_FLOAT_EQ(vertical.B(), 0.0f);
    EXPECT_EQ(vertical.GetSlop(), FLT_MAX);
    EXPECT_EQ(CLine::GetSlop(P(2, 0), P(2, 5)), FLT_MAX);

    CLine created;
    // The marker works as input too: the result is x - 3 = 0, and the 7 of the point plays no
    // part.
    created.CreateLine(FLT_MAX, P(3, 7));
    EXPECT_FLOAT_EQ(created.A(), 1.0f);
    EXPECT_FLOAT_EQ(created.B(), 0.0f);
    EXPECT_FLOAT_EQ(created.C(), -3.0f);

    // Slope 2 through (1, 1): -2x + y + 1 = 0.
    const CLine sloped(P(1, 1), 2.0f);
    EXPECT_FLOAT_EQ(sloped.A(), -2.0f);
    EXPECT_FLOAT_EQ(sloped.B(), 1.0f);
    EXPECT_FLOAT_EQ(sloped.C(), 1.0f);
}

TEST(Line, IntersectionFootAndDistance) {
    const CLine a(P(0, 0), P(1, 1));
    const CLine b(P(0, 2), P(2, 0));
    // y = x and x + y = 2 meet at (1, 1).
    const P cross = a & b;
    EXPECT_FLOAT_EQ(cross.m_x, 1.0f);
    EXPECT_FLOAT_EQ(cross.m_y, 1.0f);

    // y = x + 1 never meets y = x. The operator has no flag for this, so the far value in both
    // coordinates is the only sign of it.
    const P parallel = a & CLine(P(0, 1), P(1, 2));
    EXPECT_FLOAT_EQ(parallel.m_x, 6.5536e9f);
    EXPECT_FLOAT_EQ(parallel.m_y, 6.5536e9f);

    bool ok = false;
    const P foot = a.GetFootPoint(P(1, 0), &ok);
    EXPECT_TRUE(ok);
    EXPECT_FLOAT_EQ(foot.m_x, 0.5f);
    EXPECT_FLOAT_EQ(foot.m_y, 0.5f);
    // Despite the 2 in its name this is the plain distance: from (1, 0) to (0.5, 0.5) it is
    // sqrt(0.5), about 0.7071, where the square would be 0.5.
    EXPECT_NEAR(a.Distance2(P(1, 0)), 0.70710678f, 1e-6);

    EXPECT_TRUE(a.IsSameSide(P(1, 0), P(2, 0)));
    EXPECT_FALSE(a.IsSameSide(P(1, 0), P(0, 1)));
    EXPECT_FALSE(a.IsSameSide(P(1, 0), P(3, 3)));  // on the line: neither side
}

// The three functions answer differently for segments on one line, so they can't be swapped for
// each other.
TEST(Line, SegmentTable) {
    struct Case {
        const char* what;
        P p1, p2, q1, q2;
        bool lineCross, cross, segCross;
        float x, y;
    };
    // Segments that share just an end count as not crossing. A segment with itself, in either
    // direction, satisfies IsLineSegmentCross alone, and a collinear overlap satisfies IsCross as
    // well. GetSegmentCross accepts only the row with a single inner crossing point.
    const Case cases[] = {
        {"crossing", P(0, 0), P(2, 2), P(0, 2), P(2, 0), true, true, true, 1, 1},
        {"ends touch", P(0, 0), P(1, 0), P(1, 0), P(1, 1), false, false, false, 0, 0},
        {"itself", P(0, 0), P(2, 2), P(0, 0), P(2, 2), true, false, false, 0, 0},
        {"reverse", P(0, 0), P(2, 2), P(2, 2), P(0, 0), true, false, false, 0, 0},
        {"collinear overlap", P(0, 0), P(2, 0), P(1, 0), P(3, 0), true, true, false, 0, 0},
        {"apart", P(0, 0), P(1, 0), P(0, 1), P(1, 1), false, false, false, 0, 0},
        {"boxes apart", P(0, 0), P(1, 1), P(5, 0), P(4, 1), false, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CLine::IsLineSegmentCross(c.p1, c.p2, c.q1, c.q2), c.lineCross);
        EXPECT_EQ(CLine::IsCross(c.p1, c.p2, c.q1, c.q2), c.cross);
        // No row expects -7, so a match shows that the call wrote the point.
        float x = -7.0f, y = -7.0f;
        EXPECT_EQ(CLine::GetSegmentCross(c.p1, c.p2, c.q1, c.q2, x, y), c.segCross);
        if (c.segCross) {
            EXPECT_FLOAT_EQ(x, c.x);
            EXPECT_FLOAT_EQ(y, c.y);
        }
    }
}

TEST(Line, FitLineThroughPoints) {
    // The points lie on y = 2x + 1, which is -2x + y - 1 = 0.
    const float xs[] = {0, 1, 2};
    const float ys[] = {1, 3, 5};
    CLine line;
    ASSERT_TRUE(line.FitLine(xs, ys, 3));
    EXPECT_FLOAT_EQ(line.A(), -2.0f);
    EXPECT_FLOAT_EQ(line.B(), 1.0f);
    EXPECT_FLOAT_EQ(line.C(), -1.0f);
}

// A degenerate line must report failure instead of handing on NaN values.
TEST(Line, DegenerateLineReportsFailure) {
    const CLine none(P(0.3f, 0.4f), P(0.3f, 0.4f));
    EXPECT_FALSE(none.IsValid());
    // Set to true before each call, so that a false must come from the call itself. The foot falls
    // back to the point asked about.
    bool ok = true;
    const P foot = none.GetFootPoint(P(1, 2), &ok);
    EXPECT_FALSE(ok);
    EXPECT_FLOAT_EQ(foot.m_x, 1.0f);
    EXPECT_FLOAT_EQ(foot.m_y, 2.0f);
    ok = true;
    EXPECT_FLOAT_EQ(none.Distance2(P(1, 2), &ok), 0.0f);
    EXPECT_FALSE(ok);
    ok = true;
    // Every x of this line has y = 1, so there is no single answer. The 0 returned could be a real
    // coordinate, so callers must look at ok.
    EXPECT_FLOAT_EQ(CLine(P(0, 1), P(5, 1)).GetXbyY(1.0f, &ok), 0.0f);  // a = 0
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_FLOAT_EQ(CLine(P(2, 0), P(2, 5)).GetYbyX(2.0f, &ok), 0.0f);  // b = 0
    EXPECT_FALSE(ok);

    const float xs[] = {2, 2, 2};
    const float ys[] = {1, 3, 5};
    // Starts as a valid line, so that the refused fits, first on x = 2 and then with no points,
    // can be seen to leave it alone.
    CLine fitted(P(0, 0), P(1, 1));
    EXPECT_FALSE(fitted.FitLine(xs, ys, 3));
    EXPECT_FALSE(fitted.FitLine(xs, ys, 0));
    EXPECT_FLOAT_EQ(fitted.A(), 1.0f);  // unchanged
    EXPECT_FLOAT_EQ(fitted.B(), -1.0f);
}

}  // namespace
