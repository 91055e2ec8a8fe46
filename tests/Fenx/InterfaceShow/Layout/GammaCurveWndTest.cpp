// The gamma curve window: curve calculation from control points, the
// editing limits, the mouse and the drawing compared with the samples.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

#include "GammaCurveWnd.h"

namespace {

constexpr int kN = CGammaCurveWnd::kSamples;

class GammaCurveWndTest : public ::testing::Test {
protected:
    void SetUp() override {
        wnd.resize(600, 420);
        wnd.RefreshDrawRect();
    }
    // Puts the points on a curve, calculates it and makes it current.
    void Load(EGammalineShow curve, std::initializer_list<QPointF> points, int point = 0) {
        *wnd.GetCtrlPtArray(curve) = QList<QPointF>(points);
        wnd.InitialWndData(curve, false, 2.2f);
        wnd.SetCurCtrlLineAndPt(curve, point);
    }
    // A move with the left button held (QTest moves the cursor instead).
    void Move(QPoint at) {
        QMouseEvent e(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&wnd, &e);
    }
    QList<QPointF>& Points(EGammalineShow c) { return *wnd.GetCtrlPtArray(c); }
    // Pixel of a point in the normal view, as the control points are drawn.
    QPoint PixelOf(QPointF p) const {
        const QRect r = wnd.PlotRect();
        const int pw = r.right() - r.left(), ph = r.bottom() - r.top();
        return QPoint(qRound(r.left() + p.x() * (pw + 1)),
                      qRound(r.top() + (ph + 1) * (1 - p.y())));
    }

    CGammaCurveWnd wnd;
};

TEST_F(GammaCurveWndTest, TwoPointsGiveAStraightLineInBothViews) {
    Load(enGammaLineRGB, {{0, 0.1}, {1, 0.9}});
    const double* s = wnd.GetGammaPoint(enGammaLineRGB);
    const double* q = wnd.GetGammaPointDetail(enGammaLineRGB);
    for (int i : {0, 1, 100, 1023, 2000, kN - 1}) {
        EXPECT_NEAR(s[i], 0.1 + 0.8 * i / 2047.0, 1e-6) << i;
        EXPECT_NEAR(q[i], 0.1 + 0.8 * 0.25 * i / 2047.0, 1e-6) << i;
    }
}

TEST_F(GammaCurveWndTest, StartDerivativeIsFlatOnlyAfterASteepFirstSegment) {
    struct Row {
        QPointF mid, end;
        double start;  // first derivative at X 0
        double last;   // first derivative at X 1
    };
    // s0 / later slope - 1 > 0.1 makes the start flat.
    const Row rows[] = {
        {{0.5, 0.1}, {1, 1}, 0.2, 1.8},      // 0.2 / 1.8: far below
        {{0.5, 0.6}, {1, 0.8}, 0.0, 0.4},    // 1.2 / 0.4 - 1 = 2
        {{0.5, 0.5}, {1, 0.95}, 0.0, 0.9},   // 1 / 0.9 - 1 = 0.111
        {{0.5, 0.5}, {1, 0.96}, 1.0, 0.92},  // 1 / 0.92 - 1 = 0.087
    };
    for (const Row& r : rows) {
        Load(enGammaLineR, {{0, 0}, r.mid, r.end});
        const double* s = wnd.GetGammaPoint(enGammaLineR);
        EXPECT_NEAR(s[0], 0.0, 1e-9);
        EXPECT_NEAR(s[kN - 1], r.end.y(), 1e-6);
        EXPECT_NEAR((s[1] - s[0]) * 2047, r.start, 0.02) << r.mid.y() << " " << r.end.y();
        EXPECT_NEAR((s[kN - 1] - s[kN - 2]) * 2047, r.last, 0.02) << r.end.y();
    }
}

TEST_F(GammaCurveWndTest, AddingKeepsTheGapTheEndsAndSixteenPoints) {
    Load(enGammaLineRGB, {{0, 0}, {1, 1}});
    struct Row {
        QPointF at;
        bool added;
    };
    const Row rows[] = {
        {{0, 0.5}, false},      {{1, 0.5}, false},      {{0.01, 0.5}, false},
        {{0.5, -0.1}, false},   {{0.5, 1.1}, false},    {{0.5, 0.5}, true},
        {{0.51, 0.5}, false},   {{0.4876, 0.5}, false}, {{0.5130, 0.6}, true},
        {{0.9880, 0.6}, false}, {{0.9870, 0.99}, true}, {{0.9874, 0.99}, false},
    };
    for (const Row& r : rows) EXPECT_EQ(wnd.AddCtrlPt(r.at), r.added) << r.at.x();
    ASSERT_EQ(Points(enGammaLineRGB).size(), 5);
    EXPECT_EQ(Points(enGammaLineRGB)[2], QPointF(0.5130, 0.6));
    EXPECT_EQ(Points(enGammaLineRGB)[3], QPointF(0.9870, 0.99));
    // Up to 16 points; the sixteenth returns the mode to normal.
    wnd.SetMouseState(1);
    for (int k = 1; Points(enGammaLineRGB).size() < 16; ++k) {
        EXPECT_TRUE(wnd.IsCanAddCtrlPoint());
        ASSERT_TRUE(wnd.AddCtrlPt(QPointF(0.02 * k, 0.01 * k)));
        EXPECT_EQ(wnd.GetMouseState(), Points(enGammaLineRGB).size() < 16 ? 1 : 0);
    }
    EXPECT_FALSE(wnd.IsCanAddCtrlPoint());
    EXPECT_FALSE(wnd.AddCtrlPt(QPointF(0.7, 0.7)));
    EXPECT_EQ(Points(enGammaLineRGB).size(), 16);
}

TEST_F(GammaCurveWndTest, DeletingKeepsTheEndsAndTwoPoints) {
    Load(enGammaLineG, {{0, 0}, {0.25, 0.1}, {0.5, 0.3}, {1, 1}}, 2);
    wnd.SetMouseState(2);
    EXPECT_FALSE(wnd.DeleteCtrlPt(0));
    EXPECT_FALSE(wnd.DeleteCtrlPt(3));
    QSignalSpy spy(&wnd, &CGammaCurveWnd::CurveOperatingSignal);
    ASSERT_TRUE(wnd.DeleteCtrlPt(1));  // before the current point: it moves down
    int point = -2;
    wnd.GetCurCtrlLineAndPt(nullptr, &point, nullptr);
    EXPECT_EQ(point, 1);
    EXPECT_EQ(wnd.GetMouseState(), 2);
    ASSERT_TRUE(wnd.DeleteCtrlPt(1));  // the current point itself
    wnd.GetCurCtrlLineAndPt(nullptr, &point, nullptr);
    EXPECT_EQ(point, -1);
    EXPECT_EQ(wnd.GetMouseState(), 0);  // two points left
    EXPECT_FALSE(wnd.IsCanDelCtrlPoint());
    EXPECT_FALSE(wnd.DeleteCtrlPt(1));
    EXPECT_EQ(Points(enGammaLineG), QList<QPointF>({{0, 0}, {1, 1}}));
    EXPECT_TRUE(spy.contains(QVariantList{1}));
    // The remaining curve is the straight line.
    EXPECT_NEAR(wnd.GetGammaPoint(enGammaLineG)[1000], 1000 / 2047.0, 1e-6);
}

TEST_F(GammaCurveWndTest, OnlyTheFifthAndLaterCalculationsSignalAChange) {
    QSignalSpy spy(&wnd, &CGammaCurveWnd::CurveOperatingSignal);
    for (int c : {1, 2, 4, 8}) *wnd.GetCtrlPtArray(EGammalineShow(c)) = {{0, 0}, {1, 1}};
    wnd.InitialWndData(15, false, 2.2f);
    EXPECT_FALSE(spy.contains(QVariantList{3}));
    wnd.InitialWndData(1, true, 2.4f);
    EXPECT_EQ(spy.count(QVariantList{3}), 1);
    wnd.InitialWndData(2, false, 2.2f);
    EXPECT_EQ(spy.count(QVariantList{3}), 2);
    // The preset is the exact power curve.
    EXPECT_NEAR(wnd.GetGammaPoint(enGammaLineRGB)[1000], std::pow(1000 / 2047.0, 2.4), 1e-6);
}

TEST_F(GammaCurveWndTest, MouseSelectsDragsWithinTheNeighboursAndAdds) {
    wnd.show();
    Load(enGammaLineRGB, {{0, 0}, {0.3, 0.2}, {0.6, 0.5}, {1, 1}}, 0);
    // Press on point 2 of the current curve and drag it far left and up.
    QTest::mousePress(&wnd, Qt::LeftButton, {}, PixelOf({0.6, 0.5}));
    int point = -1;
    wnd.GetCurCtrlLineAndPt(nullptr, &point, nullptr);
    EXPECT_EQ(point, 2);
    Move(PixelOf({0.1, 0.05}));
    QTest::mouseRelease(&wnd, Qt::LeftButton, {}, PixelOf({0.1, 0.05}));
    const QPointF moved = Points(enGammaLineRGB)[2];
    EXPECT_NEAR(moved.x(), 0.3 + 0.0125, 1e-6);  // stops short of point 1
    EXPECT_NEAR(moved.y(), 0.2, 1e-6);           // at least point 1's Y
    // The first point moves only vertically and never below 0.
    QTest::mousePress(&wnd, Qt::LeftButton, {}, PixelOf({0, 0}));
    Move(PixelOf({0.2, -0.1}) + QPoint(0, 5));
    QTest::mouseRelease(&wnd, Qt::LeftButton);
    EXPECT_EQ(Points(enGammaLineRGB)[0], QPointF(0, 0));
    // Add mode: a press on the curve away from its points adds one there.
    wnd.SetMouseState(1);
    const double* s = wnd.GetGammaPoint(enGammaLineRGB);
    const int i = 1700;
    QTest::mouseClick(&wnd, Qt::LeftButton, {}, PixelOf({i / 2047.0, s[i]}));
    EXPECT_EQ(Points(enGammaLineRGB).size(), 5);
    // A press in empty space in normal mode leaves no curve current.
    wnd.SetMouseState(0);
    QTest::mouseClick(&wnd, Qt::LeftButton, {}, PixelOf({0.05, 0.95}));
    int curve = -1;
    wnd.GetCurCtrlLineAndPt(&curve, nullptr, nullptr);
    EXPECT_EQ(curve, 0);
    // A right click returns to normal mode and says so.
    wnd.SetMouseState(2);
    QSignalSpy spy(&wnd, &CGammaCurveWnd::CurveOperatingSignal);
    QTest::mouseClick(&wnd, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(wnd.GetMouseState(), 0);
    EXPECT_EQ(spy.takeFirst(), QVariantList{2});
}

// Points that give no spline (here no longer reaching X 1) must not escape
// the mouse handler as an exception; the curve keeps its last good shape.
TEST_F(GammaCurveWndTest, ASplineThatCannotBeBuiltKeepsTheLastGoodCurve) {
    wnd.show();
    Load(enGammaLineRGB, {{0, 0}, {0.4, 0.3}, {1, 1}}, 1);
    const std::vector<double> good(wnd.GetGammaPoint(enGammaLineRGB),
                                   wnd.GetGammaPoint(enGammaLineRGB) + kN);
    Points(enGammaLineRGB)[2] = QPointF(0.9, 1);
    QTest::mousePress(&wnd, Qt::LeftButton, {}, PixelOf({0.4, 0.3}));
    Move(PixelOf({0.45, 0.35}));
    QTest::mouseRelease(&wnd, Qt::LeftButton);
    const double* s = wnd.GetGammaPoint(enGammaLineRGB);
    EXPECT_TRUE(std::equal(good.begin(), good.end(), s));
    EXPECT_EQ(Points(enGammaLineRGB)[1], QPointF(0.4, 0.3));
    wnd.SetMouseState(1);
    EXPECT_FALSE(wnd.AddCtrlPt(QPointF(0.7, 0.6)));
    EXPECT_EQ(Points(enGammaLineRGB).size(), 3);
}

int Distance(QRgb a, QColor b) {
    return std::abs(qRed(a) - b.red()) + std::abs(qGreen(a) - b.green()) +
           std::abs(qBlue(a) - b.blue());
}

// Whether a pixel within 1 of (x, y) has the colour, give or take tol.
bool ColourNear(const QImage& img, double x, double y, QColor colour, int tol) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int px = int(std::lround(x)) + dx, py = int(std::lround(y)) + dy;
            if (img.valid(px, py) && Distance(img.pixel(px, py), colour) <= tol) return true;
        }
    return false;
}

TEST_F(GammaCurveWndTest, GrabShowsTheReferenceCurvesAndEachCurveThroughItsSamples) {
    const QPointF lines[4][2] = {
        {{0, 0.80}, {1, 1.0}}, {{0, 0.60}, {1, 0.8}}, {{0, 0.40}, {1, 0.6}}, {{0, 0.20}, {1, 0.4}}};
    const EGammalineShow curves[4] = {enGammaLineRGB, enGammaLineR, enGammaLineG, enGammaLineB};
    for (int c = 0; c < 4; ++c) *wnd.GetCtrlPtArray(curves[c]) = {lines[c][0], lines[c][1]};
    wnd.InitialWndData(15, false, 2.2f);
    wnd.SetLineShowState(15);
    wnd.Draw();
    const QImage img = wnd.grab().toImage();
    const QRect p = wnd.PlotRect();
    const int pw = p.right() - p.left(), ph = p.bottom() - p.top();
    EXPECT_EQ(QColor(img.pixel(p.left() + 150, p.top() + 40)), QColor(50, 50, 50));
    EXPECT_EQ(QColor(img.pixel(3, img.height() - 3)), QColor(50, 50, 50));
    // Each curve passes through its samples, point k at sample 8k.
    for (int c = 0; c < 4; ++c) {
        const double* s = wnd.GetGammaPoint(curves[c]);
        const QColor colour = CGammaCurveWnd::GetCtrlColor(curves[c]);
        for (int k : {16, 64, 128, 200}) {
            const double x = p.left() + double(pw + 1) * 8 * k / 2047;
            const double y = p.top() + double(ph + 1) * (1 - s[8 * k]);
            EXPECT_TRUE(ColourNear(img, x, y, colour, 60)) << c << " " << k;
            EXPECT_FALSE(ColourNear(img, x, y + 12, colour, 60)) << c << " " << k;
        }
    }
    // The four reference curves run grey through their vertices, dotted.
    for (double g : {2.2, 2.4, 2.6, 2.8}) {
        for (int i : {6, 8, 10}) {
            const double x = p.left() + double(pw) * i / 19;
            const double y = p.top() + int(ph * (1 - std::pow(i / 19.0, g)));
            bool grey = false;
            for (int dy = -2; dy <= 2 && !grey; ++dy)
                for (int dx = -2; dx <= 2 && !grey; ++dx) {
                    const QRgb px = img.pixel(int(x) + dx, int(y) + dy);
                    grey = qRed(px) == qGreen(px) && qGreen(px) == qBlue(px) && qRed(px) > 80;
                }
            EXPECT_TRUE(grey) << g << " " << i;
        }
    }
    // Between vertices 9 and 10 of gamma 2.2 the line has lit and unlit
    // stretches: it is dotted.
    int lit = 0, dark = 0;
    auto vertex = [&](int i) {
        return QPointF(p.left() + double(pw) * i / 19,
                       p.top() + int(ph * (1 - std::pow(i / 19.0, 2.2))));
    };
    for (int step = 2; step < 18; ++step) {
        const QPointF at = vertex(9) + (vertex(10) - vertex(9)) * (step / 20.0);
        const double x = at.x(), y = at.y();
        const QRgb px = img.pixel(int(std::lround(x)), int(std::lround(y)));
        (qRed(px) > 110 ? lit : dark) += 1;
    }
    EXPECT_GT(lit, 0);
    EXPECT_GT(dark, 0);
}

}  // namespace

namespace {

// A window whose plot is 400 by 200 pixels: (21, 40) to (421, 240).
class GammaCurveGeometryTest : public GammaCurveWndTest {
protected:
    void SetUp() override {
        wnd.resize(452, 261);
        wnd.RefreshDrawRect();
    }
};

TEST_F(GammaCurveGeometryTest, PixelsMapToBothViews) {
    EXPECT_EQ(wnd.PlotRect(), QRect(QPoint(21, 40), QPoint(421, 240)));
    QPointF at;
    wnd.TransformPt(QPoint(121, 90), at);
    EXPECT_EQ(at, QPointF(0.25, 0.75));
    wnd.SetShowDetail(true);
    wnd.TransformPt(QPoint(121, 90), at);
    EXPECT_FLOAT_EQ(float(at.x()), 0.0625f);
    EXPECT_FLOAT_EQ(float(at.y()), 0.0375f);
}

// A preset fills both views with the power curve.
TEST_F(GammaCurveGeometryTest, StandardCurveInBothViews) {
    wnd.CaculateGammaPoint(enGammaLineR, kN, true, 2.2f);
    for (int i : {1, 1000, kN - 1}) {
        EXPECT_FLOAT_EQ(float(wnd.GetGammaPoint(enGammaLineR)[i]),
                        std::pow(float(i) / 2047.0f, 2.2f));
        EXPECT_FLOAT_EQ(float(wnd.GetGammaPointDetail(enGammaLineR)[i]),
                        std::pow(0.25f * float(i) / 2047.0f, 2.2f));
    }
}

TEST_F(GammaCurveGeometryTest, HitTestRules) {
    wnd.SetLineShowState(enGammaLineRGB | enGammaLineR);
    Load(enGammaLineR, {{0, 0}, {1, 1}});
    Load(enGammaLineRGB, {{0, 0}, {1, 1}});
    // Both curves lie under the pointer: the current one wins over the
    // later bit.
    int point = -1, curve = -1;
    wnd.HitTest(QPoint(221, 140), false, true, point, curve);
    EXPECT_EQ(curve, enGammaLineRGB);
    // A point without a curve test belongs to the current curve.
    point = curve = -1;
    wnd.HitTest(QPoint(421, 40), true, false, point, curve);
    EXPECT_EQ(point, 1);
    EXPECT_EQ(curve, enGammaLineRGB);
    // In the first-quarter view points beyond X 0.25 are not hit: (0.5,
    // 0.03) lies at (821, 120) there.
    Load(enGammaLineRGB, {{0, 0}, {0.5, 0.03f}, {1, 1}});
    wnd.SetShowDetail(true);
    point = curve = -1;
    wnd.HitTest(QPoint(821, 120), true, false, point, curve);
    EXPECT_EQ(point, -1);
}

// A press on another curve selects its nearest point, the lower on a tie.
TEST_F(GammaCurveGeometryTest, PressOnAnotherCurveTakesTheNearestPoint) {
    wnd.show();
    wnd.SetLineShowState(enGammaLineRGB | enGammaLineR);
    Load(enGammaLineR, {{0, 0}, {0.5, 0.5}, {1, 1}});
    Load(enGammaLineRGB, {{0, 0}, {1, 0}});
    // (0.25, 0.25): as far from (0, 0) as from (0.5, 0.5).
    QTest::mouseClick(&wnd, Qt::LeftButton, {}, QPoint(121, 190));
    int point = -1, curve = -1;
    wnd.GetCurCtrlLineAndPt(&curve, &point, nullptr);
    EXPECT_EQ(curve, enGammaLineR);
    EXPECT_EQ(point, 0);
    // In add mode a press beside the current curve, at (0.3, 0.1), adds
    // nothing.
    wnd.SetMouseState(1);
    QTest::mouseClick(&wnd, Qt::LeftButton, {}, QPoint(141, 220));
    EXPECT_EQ(Points(enGammaLineR).size(), 3);
}

// Dragging in the first-quarter view stays within X 0.25 and Y 0.05; the
// last point never goes above 1.
TEST_F(GammaCurveGeometryTest, DraggingStaysWithinTheView) {
    wnd.show();
    Load(enGammaLineRGB, {{0, 0}, {0.1, 0.01}, {1, 1}}, 1);
    wnd.SetShowDetail(true);
    // Point 1 at (0.1, 0.01) is at (181, 200) in this view.
    QTest::mousePress(&wnd, Qt::LeftButton, {}, QPoint(181, 200));
    Move(QPoint(440, 20));
    QTest::mouseRelease(&wnd, Qt::LeftButton);
    EXPECT_NEAR(Points(enGammaLineRGB)[1].x(), 0.25, 1e-9);
    EXPECT_NEAR(Points(enGammaLineRGB)[1].y(), 0.05, 1e-9);
    wnd.SetShowDetail(false);
    QTest::mousePress(&wnd, Qt::LeftButton, {}, QPoint(421, 40));
    Move(QPoint(421, 5));
    QTest::mouseRelease(&wnd, Qt::LeftButton);
    EXPECT_EQ(Points(enGammaLineRGB)[2], QPointF(1, 1));
}

// Loading fewer points than the current index puts it in the middle.
TEST_F(GammaCurveGeometryTest, LoadingFewerPointsMovesTheCurrentPoint) {
    Load(enGammaLineRGB, {{0, 0}, {0.25, 0.1}, {0.5, 0.2}, {0.75, 0.5}, {1, 1}}, 4);
    Points(enGammaLineRGB) = {{0, 0}, {0.5, 0.3}, {1, 1}};
    wnd.CaculateCtrlPoint(enGammaLineRGB);
    int point = -1;
    wnd.GetCurCtrlLineAndPt(nullptr, &point, nullptr);
    EXPECT_EQ(point, 1);
}

}  // namespace
