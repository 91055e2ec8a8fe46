#include <gtest/gtest.h>

#include <QTest>
#include <cmath>

#include "ChartFixture.h"
#include "ChromaGamutInterpolation.h"
#include "Line.h"

namespace {

QPoint Pixel(const CChromaticityDlgWnd& chart, CPointEx<float> xy) {
    const QPointF p = chart.ToPixel(xy);
    return QPoint(qRound(p.x()), qRound(p.y()));
}

void Drag(CChromaticityDlgWnd& chart, QPoint from, QPoint to) {
    QTest::mousePress(&chart, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&chart, &move);
    QTest::mouseRelease(&chart, Qt::LeftButton, Qt::NoModifier, to);
}

// Dragging red to (114, 273), left of the white point: red slides parallel
// to the bisector of green-white-blue onto the line through white and blue
// (the position lies on green's side), 0.0001 further from the mouse.
// Expected point worked from the rule with python3: (0.361670, 0.409779).
TEST(ChartEdit, DraggedRedStopsOnTheWhiteEdgeLine) {
    auto chart = MakeChart(4, 450, 500);
    chart->show();
    ASSERT_TRUE(chart->AddChromaGroupByIndex(0, Rec709()));
    Drag(*chart, Pixel(*chart, {0.64f, 0.33f}), QPoint(114, 273));
    const SChromaGroupInfo* g = chart->GetChromaGroupByIndex(0);
    EXPECT_NEAR(g->fRedX, 0.361670, 2e-5);
    EXPECT_NEAR(g->fRedY, 0.409779, 2e-5);
    // White stays, and lies just inside the new triangle's red-blue edge.
    EXPECT_FLOAT_EQ(g->fWhiteX, 0.3127f);
    const CLine edge(g->Point(0), g->Point(2));
    EXPECT_LT(edge.Distance2(g->Point(3)), 0.0002f);
    EXPECT_EQ(chart->CurrentGroupIndex(), -1);  // released
}

// A mouse position outside the visible region stops the point where the
// line from the white point leaves the region, 0.0001 inside.
TEST(ChartEdit, PositionOutsideTheLocusStopsInside) {
    auto chart = MakeChart(4, 450, 500);
    chart->show();
    ASSERT_TRUE(chart->AddChromaGroupByIndex(0, Rec709()));
    QObject::connect(chart.get(), &CChromaticityDlgWnd::OnPositionChangeSignal,
                     [](int, int, bool& accepted) { accepted = true; });
    const QPoint outside(47, 73);
    const CPointEx<float> mouse = chart->ToChroma(QPointF(outside));
    CChromaGamutInterpolation locus;
    ASSERT_FALSE(locus.IsPointInCIEPolygon(QPointF(mouse.m_x, mouse.m_y)));
    Drag(*chart, Pixel(*chart, {0.30f, 0.60f}), outside);
    const CPointEx<float> green = chart->GetChromaGroupByIndex(0)->Point(1);
    EXPECT_TRUE(locus.IsPointInCIEPolygon(QPointF(green.m_x, green.m_y)));
    // On the line from white to the mouse position ...
    EXPECT_LT(CLine(kD65, mouse).Distance2(green), 1e-5f);
    // ... and 0.0003 further towards the mouse it is outside.
    const float len = std::hypot(mouse.m_x - green.m_x, mouse.m_y - green.m_y);
    const QPointF beyond(green.m_x + (mouse.m_x - green.m_x) * 0.0003f / len,
                         green.m_y + (mouse.m_y - green.m_y) * 0.0003f / len);
    const QPointF before(green.m_x - (mouse.m_x - green.m_x) * 0.0003f / len,
                         green.m_y - (mouse.m_y - green.m_y) * 0.0003f / len);
    EXPECT_TRUE(locus.IsPointInCIEPolygon(before));
    // Far from any vertex the snap does not apply.
    bool nearVertex = false;
    for (const QPointF& v : *locus.GetQPointFData())
        nearVertex |= std::hypot(v.x() - beyond.x(), v.y() - beyond.y()) < 0.0002;
    if (!nearVertex) {
        EXPECT_FALSE(locus.IsPointInCIEPolygon(beyond));
    }
}

TEST(ChartEdit, ReCalRGBWithWhiteOutsideFails) {
    CChromaticityDlgWnd chart;
    SChromaGroupInfo g = Rec709();
    g.fRedX = -0.1f;
    g.fWhiteX = 0.05f;
    g.fWhiteY = 0.05f;  // outside the visible region
    EXPECT_FALSE(chart.ReCalRGB(&g, 3));
    EXPECT_FLOAT_EQ(g.fRedX, 0.0f);  // raised
    EXPECT_FLOAT_EQ(g.fWhiteX, 0.05f);
    EXPECT_FLOAT_EQ(g.fWhiteY, 0.05f);

    SChromaGroupInfo ok = Rec709();
    EXPECT_TRUE(chart.ReCalRGB(&ok, 3));  // white inside: kept
    EXPECT_FLOAT_EQ(ok.fWhiteX, 0.3127f);
    EXPECT_TRUE(chart.IsPointInRegion(&ok, 3));
    EXPECT_FALSE(chart.ReCalRGB(nullptr, 0));
}

// With no point to re-check only negative coordinates are cleared, and the
// answer is true even with the white outside the locus.
TEST(ChartEdit, ReCalRGBWithoutAPointOnlyRaises) {
    CChromaticityDlgWnd chart;
    SChromaGroupInfo g = Rec709();
    g.fRedX = -0.1f;
    g.fWhiteX = 0.05f;
    g.fWhiteY = 0.05f;
    for (int index : {-1, 4}) {
        SChromaGroupInfo h = g;
        EXPECT_TRUE(chart.ReCalRGB(&h, index)) << index;
        EXPECT_FLOAT_EQ(h.fRedX, 0.0f);
        EXPECT_FLOAT_EQ(h.fGreenX, g.fGreenX);
        EXPECT_FLOAT_EQ(h.fWhiteX, 0.05f);
        EXPECT_FLOAT_EQ(h.fWhiteY, 0.05f);
    }
}

TEST(ChartEdit, ReCalCMYKeepsValidSecondaries) {
    CChromaticityDlgWnd chart;
    SChromaGroupInfo g = Rec709();
    g.bRGBMode = false;
    // Cyan, magenta and yellow at the midpoints of the Rec.709 primaries.
    g.fRedX = (0.30f + 0.15f) / 2, g.fRedY = (0.60f + 0.06f) / 2;
    g.fGreenX = (0.64f + 0.15f) / 2, g.fGreenY = (0.33f + 0.06f) / 2;
    g.fBlueX = (0.64f + 0.30f) / 2, g.fBlueY = (0.33f + 0.60f) / 2;
    const SChromaGroupInfo before = g;
    EXPECT_TRUE(chart.ReCalCMY(&g));
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(g.Point(i).m_x, before.Point(i).m_x, 1e-6);
        EXPECT_NEAR(g.Point(i).m_y, before.Point(i).m_y, 1e-6);
    }
    g.fWhiteX = 0.05f, g.fWhiteY = 0.05f;
    EXPECT_FALSE(chart.ReCalCMY(&g));
    EXPECT_NEAR(g.Point(0).m_x, before.Point(0).m_x, 1e-6);  // restored
}

TEST(ChartEdit, OverlappingMarkersLaterEditableWins) {
    struct Case {
        bool firstEditable, secondEditable;
        int winner;
    };
    const Case cases[] = {{true, true, 7}, {false, true, 7}, {true, false, 2}};
    for (const Case& c : cases) {
        auto chart = MakeChart(4, 450, 500);
        chart->show();
        SChromaGroupInfo a = Rec709(), b = Rec709();
        a.bRedEditable = c.firstEditable;
        b.bRedEditable = c.secondEditable;
        b.fGreenX = 0.25f;  // only the red markers overlap
        b.fWhiteX = 0.30f;
        chart->AddChromaGroupByIndex(2, a);
        chart->AddChromaGroupByIndex(7, b);
        QTest::mousePress(chart.get(), Qt::LeftButton, Qt::NoModifier,
                          Pixel(*chart, {0.64f, 0.33f}));
        EXPECT_EQ(chart->CurrentGroupIndex(), c.winner) << c.firstEditable << c.secondEditable;
        EXPECT_EQ(chart->CurrentPointIndex(), 0);
        QTest::mouseRelease(chart.get(), Qt::LeftButton, Qt::NoModifier,
                            Pixel(*chart, {0.64f, 0.33f}));
    }
}

TEST(ChartEdit, WhiteIntersectionAndFeasibleRegion) {
    CChromaticityDlgWnd chart;
    SChromaGroupInfo g = Rec709();
    // A white point outside the triangle is pulled onto it.
    EXPECT_TRUE(chart.GetWhiteIntersection(&g, {0.5f, 0.5f}));
    const CPointEx<float> t[3] = {g.Point(0), g.Point(1), g.Point(2)};
    const QPointF w = chart.NearestPoint();
    EXPECT_LT(CLine(t[0], t[1]).Distance2(CPointEx<float>(w.x(), w.y())), 0.0002f);
    // Collinear corners give no triangle.
    SChromaGroupInfo flat = MakeGroup({0.3f, 0.1f}, {0.3f, 0.2f}, {0.3f, 0.5f}, kD65);
    EXPECT_FALSE(chart.GetWhiteIntersection(&flat, {0.5f, 0.5f}));
    EXPECT_FALSE(chart.GetWhiteIntersection(nullptr, {0.5f, 0.5f}));
    // No current group: nothing to limit.
    QList<CPointEx<float> > region = {{0, 0}, {1, 0}, {0, 1}};
    CPointEx<float> p(0.9f, 0.9f);
    EXPECT_FALSE(chart.GetFeasibleRegionNearstPoint(region, p));
    EXPECT_FALSE(chart.GetFeasibleRegionNearstPoint2(region, p));
    // The crossing of a segment with a polygon, 0.0001 back towards a.
    CPointEx<float> out(7, 7);
    EXPECT_TRUE(chart.GetCIEIntersection(region, {0.2f, 0.2f}, {2.0f, 0.2f}, out));
    EXPECT_NEAR(out.m_x, 0.8f - 0.0001f, 1e-6);
    EXPECT_NEAR(out.m_y, 0.2f, 1e-6);
    QList<CPointEx<float> > two = {{0, 0}, {1, 0}};
    EXPECT_FALSE(chart.GetCIEIntersection(two, {0.2f, 0.2f}, {2.0f, 0.2f}, out));
}

// Per dragged step the page may take the constrained point or put another
// in its place with SetNearstPoint; a white point is never put back.
TEST(ChartEdit, PageTakesOrRedirectsEachDraggedStep) {
    auto chart = MakeChart(4, 450, 500);
    chart->show();
    ASSERT_TRUE(chart->AddChromaGroupByIndex(0, Rec709()));
    bool accept = true;
    QObject::connect(chart.get(), &CChromaticityDlgWnd::OnPositionChangeSignal,
                     [&](int group, int, bool& accepted) {
                         EXPECT_EQ(group, 0);
                         if (accept)
                             accepted = true;
                         else
                             chart->SetNearstPoint(QPointF(0.5, 0.4));
                     });
    const QPoint to = Pixel(*chart, {0.62f, 0.34f});
    Drag(*chart, Pixel(*chart, {0.64f, 0.33f}), to);
    const SChromaGroupInfo* g = chart->GetChromaGroupByIndex(0);
    EXPECT_FLOAT_EQ(g->fRedX, chart->ToChroma(QPointF(to)).m_x);
    EXPECT_FLOAT_EQ(g->fRedY, chart->ToChroma(QPointF(to)).m_y);

    accept = false;
    Drag(*chart, to, Pixel(*chart, {0.60f, 0.35f}));
    EXPECT_FLOAT_EQ(g->fRedX, 0.5f);
    EXPECT_FLOAT_EQ(g->fRedY, 0.4f);

    // White dragged beyond green, off the green-blue edge: the foot on that
    // edge lies past green, so green stepped towards the centre and nudged
    // 0.0001 away from the mouse is the same point as green (within 0.0001
    // in both coordinates), and white takes green exactly.
    ASSERT_TRUE(chart->SetChromaGroupByIndex(0, Rec709()));
    chart->SetNearstPoint(QPointF(0.1, 0.1));
    Drag(*chart, Pixel(*chart, kD65), Pixel(*chart, {0.27f, 0.63f}));
    EXPECT_EQ(g->fWhiteX, 0.30f);
    EXPECT_EQ(g->fWhiteY, 0.60f);
}

// With red hovered, the feasible-region limits take the segment from the
// white point (or from the region's centre) to red and stop where it leaves
// the region, 0.0001 back; worked with python3.
TEST(ChartEdit, FeasibleRegionLimitsTheHoveredPoint) {
    auto chart = MakeChart(4, 450, 500);
    chart->show();
    ASSERT_TRUE(chart->AddChromaGroupByIndex(0, Rec709()));
    QMouseEvent hover(QEvent::MouseMove, Pixel(*chart, {0.64f, 0.33f}), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(chart.get(), &hover);
    ASSERT_EQ(chart->CurrentGroupIndex(), 0);
    QList<CPointEx<float> > square = {
        {0.25f, 0.25f}, {0.40f, 0.25f}, {0.40f, 0.40f}, {0.25f, 0.40f}};
    CPointEx<float> p(7, 7);
    EXPECT_TRUE(chart->GetFeasibleRegionNearstPoint(square, p));
    EXPECT_NEAR(p.m_x, 0.3999000, 2e-6);
    EXPECT_NEAR(p.m_y, 0.3292664, 2e-6);
    CPointEx<float> q(7, 7);
    EXPECT_TRUE(chart->GetFeasibleRegionNearstPoint2(square, q));
    EXPECT_NEAR(q.m_x, 0.3999000, 2e-6);
    EXPECT_NEAR(q.m_y, 0.3261889, 2e-6);
    // A region the segment never leaves leaves the point as it was.
    QList<CPointEx<float> > large = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    CPointEx<float> kept(7, 7);
    EXPECT_FALSE(chart->GetFeasibleRegionNearstPoint(large, kept));
    EXPECT_EQ(kept.m_x, 7.0f);
}

// A typed red outside the visible region, the white point still inside the
// triangle: red stops where the line from white leaves the region, 0.0001
// back (worked with python3 from the observer table's hull). A typed red
// that leaves the white point outside moves as a drag to the same place
// does.
TEST(ChartEdit, ReCalRGBLimitsATypedPrimary) {
    auto chart = MakeChart(4, 450, 500);
    SChromaGroupInfo g = Rec709();
    g.fRedX = 0.8f, g.fRedY = 0.25f;
    EXPECT_TRUE(chart->ReCalRGB(&g, 0));
    EXPECT_NEAR(g.fRedX, 0.7294282, 1e-5);
    EXPECT_NEAR(g.fRedY, 0.2614410, 1e-5);

    SChromaGroupInfo h = Rec709();
    h.SetPoint(0, chart->ToChroma(QPointF(114, 273)));
    EXPECT_TRUE(chart->ReCalRGB(&h, 0));
    EXPECT_NEAR(h.fRedX, 0.361670, 2e-5);
    EXPECT_NEAR(h.fRedY, 0.409779, 2e-5);
    EXPECT_FLOAT_EQ(h.fWhiteX, 0.3127f);
}

// Secondaries whose red primary (0.8, 0.25) lies outside the visible
// region: red is limited as a typed red is, and the secondaries follow it.
TEST(ChartEdit, ReCalCMYLimitsAPrimaryOutside) {
    auto chart = MakeChart(4, 450, 500);
    const CPointEx<float> r(0.8f, 0.25f), g(0.30f, 0.60f), b(0.15f, 0.06f);
    SChromaGroupInfo cmy = Rec709();
    cmy.bRGBMode = false;
    cmy.SetPoint(0, CPointEx<float>((g.m_x + b.m_x) / 2, (g.m_y + b.m_y) / 2));
    cmy.SetPoint(1, CPointEx<float>((r.m_x + b.m_x) / 2, (r.m_y + b.m_y) / 2));
    cmy.SetPoint(2, CPointEx<float>((r.m_x + g.m_x) / 2, (r.m_y + g.m_y) / 2));
    EXPECT_TRUE(chart->ReCalCMY(&cmy));
    const double rx = 0.7294282, ry = 0.2614410;
    EXPECT_NEAR(cmy.fRedX, (0.30 + 0.15) / 2, 1e-6);  // cyan: green and blue kept
    EXPECT_NEAR(cmy.fRedY, (0.60 + 0.06) / 2, 1e-6);
    EXPECT_NEAR(cmy.fGreenX, (rx + 0.15) / 2, 1e-5);
    EXPECT_NEAR(cmy.fGreenY, (ry + 0.06) / 2, 1e-5);
    EXPECT_NEAR(cmy.fBlueX, (rx + 0.30) / 2, 1e-5);
    EXPECT_NEAR(cmy.fBlueY, (ry + 0.60) / 2, 1e-5);
}

}  // namespace
