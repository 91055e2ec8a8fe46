// The seam value-curve window: the values it plots, its curve painted into
// an image, its buttons and its mouse flags, and its place in the seam view.
#include <QGraphicsProxyWidget>
#include <QImage>
#include <QToolButton>

#include "BlendlineFixture.h"
#include "BlendlineViewArea.h"
#include "SeamValueCurveWnd.h"

namespace blendlinetest {
namespace {

class SeamValueCurveTest : public CBlendlineFixture {
protected:
    QImage Grab(CSeamValueCurveWnd& wnd) { return wnd.grab().toImage(); }
    static void SetValue(SBlendlinePixel& p, float v) {
        p.lt.value[0] = v;
        p.rb.value[0] = v;
    }
};

TEST_F(SeamValueCurveTest, OnePixelDrawsAStraightStroke) {
    cali.SetLine(false, 64, 0, 10);
    cali.Select(4, 5);
    SetValue(cali.line.pixels[4], 1.0f);
    CSeamValueCurveWnd wnd(false);
    wnd.setFixedSize(200, 100);
    wnd.show();
    EXPECT_EQ(CSeamValueCurveWnd::PlottedValues(), QList<float>{1.0f});
    const QImage image = Grab(wnd);
    // w 199, h 99: y = 80 - (1.0 - 0.5) x 70 / 1.0 = 45, from x 20 to 190.
    for (int x : {21, 100, 189}) EXPECT_EQ(image.pixelColor(x, 45), QColor(0, 0, 255)) << x;
}

TEST_F(SeamValueCurveTest, AZeroValueLiesOnTheZeroLine) {
    cali.SetLine(false, 64, 0, 10);
    cali.Select(2, 4);
    SetValue(cali.line.pixels[2], 0.0f);
    SetValue(cali.line.pixels[3], 1.5f);
    CSeamValueCurveWnd wnd(false);
    wnd.setFixedSize(200, 100);
    wnd.show();
    const QImage image = Grab(wnd);
    // The zero line is y = h - 9 = 90; 1.5 is at 80 - 70 = 10 at x = 190.
    EXPECT_EQ(image.pixelColor(20, 90), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(190, 10), QColor(0, 0, 255));
}

TEST_F(SeamValueCurveTest, ValuesOfTheSelectedRange) {
    cali.SetLine(true, 64, 0, 6);
    cali.Select(1, 2);
    cali.Select(4, 6);
    cali.line.pixels[1].lt.value[0] = 0.8f;
    cali.line.pixels[1].rb.value[0] = 1.2f;  // first: the mean of both sides
    cali.line.pixels[4].lt.flags = 0;
    cali.line.pixels[4].rb.value[0] = 0.7f;  // later: the side that is present
    cali.line.pixels[5].lt.value[0] = 0.9f;
    cali.line.pixels[5].rb.value[0] = 1.3f;  // later with both: the first side
    EXPECT_EQ(CSeamValueCurveWnd::PlottedValues(), (QList<float>{1.0f, 1.0f, 1.0f, 0.7f, 0.9f}));
    cali.line.pixels[1].rb.flags = 0;
    cali.line.pixels[1].lt.flags = 0;
    EXPECT_EQ(CSeamValueCurveWnd::PlottedValues().first(), 1.0f);
}

TEST_F(SeamValueCurveTest, ButtonsStepTheSelectedCoefficients) {
    ShowPages(true, false);
    CSeamValueCurveWnd wnd(true);
    wnd.Button(0)->click();  // no current seam: only a repaint
    EXPECT_TRUE(cali.calls.isEmpty());
    cali.SetLine(true, 64, 0, 10);
    cali.Select(0, 10);
    wnd.Button(0)->click();
    wnd.Button(4)->click();
    wnd.Button(5)->click();
    EXPECT_EQ(cali.calls, (QStringList{"EdgeValudAddPercent(1,1)", "EdgeValudAddPercent(-1,0)",
                                       "EdgeValudAddPercent(-1,2)"}));
    EXPECT_EQ(advanced.calls.count("UpdateEdgeDataShow(1)"), 3);
    EXPECT_EQ(host.Masks(), (QList<uint32_t>{0x80000, 0x80000, 0x80000}));
}

TEST_F(SeamValueCurveTest, MouseInsideStopsSeamClicks) {
    CSeamValueCurveWnd wnd(false);
    Data().SetShowCrossLine(true);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&wnd, &enter);
    EXPECT_TRUE(Data().IsMouseInCurveWnd());
    EXPECT_FALSE(Data().IsShowCrossLine());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&wnd, &leave);
    EXPECT_FALSE(Data().IsMouseInCurveWnd());
    EXPECT_TRUE(Data().IsShowCrossLine());
    QCoreApplication::sendEvent(&wnd, &enter);
    wnd.show();
    wnd.hide();
    EXPECT_FALSE(Data().IsMouseInCurveWnd());
}

TEST_F(SeamValueCurveTest, TheSeamViewPlacesTheWindow) {
    auto parent = std::make_unique<QWidget>();
    auto* view = new CBlendlineViewArea(parent.get());
    view->resize(640, 480);
    AddSender();
    advanced.entered = true;
    Runtime().SetGotScreenInfo(true);
    Back().SetViewScaling(1.0f, QPoint(-1, -1));
    cali.SetLine(true, 200, 0, 300);
    cali.Select(100, 150);
    view->RefreshWindow();
    ASSERT_NE(view->GetCurveProxy(), nullptr);
    EXPECT_TRUE(cali.calls.contains("GetBackAndSheetRt(1,200,100,50,640x480)"));
    EXPECT_TRUE(view->GetCurveProxy()->isVisible());
    EXPECT_EQ(view->GetCurveProxy()->pos(), QPointF(300, 40));
    EXPECT_EQ(view->GetCurveWnd()->size(), QSize(160, 90));
    EXPECT_TRUE(view->GetCurveWnd()->IsVertical());
    // Without a current seam the window is hidden.
    cali.hasLine = false;
    view->PlaceCurveWnd();
    EXPECT_FALSE(view->GetCurveProxy()->isVisible());
}

// Zoomed and scrolled: the seam and its selection go to the logic in
// viewport pixels, (200 - 40) x 2 and 2 x (100 - 10), and the window's place
// comes back into the scene, 300 / 2 + 40 and 40 / 2 + 10.
TEST_F(SeamValueCurveTest, TheSeamViewPlacesTheWindowWhenZoomedAndScrolled) {
    auto parent = std::make_unique<QWidget>();
    auto* view = new CBlendlineViewArea(parent.get());
    view->resize(640, 480);
    AddSender();
    advanced.entered = true;
    Runtime().SetGotScreenInfo(true);
    Back().SetViewScaling(2.0f, QPoint(-1, -1));
    Back().SetViewStartPt(QPoint(40, 10), false, QSize(1920, 1080));
    ASSERT_FLOAT_EQ(Back().GetViewScaling(nullptr), 2.0f);
    cali.SetLine(true, 200, 0, 300);
    cali.Select(100, 150);
    view->RefreshWindow();
    EXPECT_TRUE(cali.calls.contains("GetBackAndSheetRt(1,320,180,100,640x480)"))
        << cali.calls.join("|").toStdString();
    EXPECT_EQ(view->GetCurveProxy()->pos(), QPointF(190, 30));
    EXPECT_EQ(view->GetCurveProxy()->zValue(), 500);
}

TEST_F(SeamValueCurveTest, VerticalCurveIsScaledByTheReportedRange) {
    cali.SetLine(true, 64, 0, 10);
    cali.Select(2, 6);
    cali.valueMin = 0.0f;
    cali.valueMax = 2.0f;
    SetValue(cali.line.pixels[2], 0.5f);
    SetValue(cali.line.pixels[3], 1.0f);
    SetValue(cali.line.pixels[4], 2.0f);
    SetValue(cali.line.pixels[5], 0.0f);
    CSeamValueCurveWnd wnd(true);
    wnd.setFixedSize(100, 200);
    wnd.show();
    const QImage image = Grab(wnd);
    // w 99, h 199: x = v x 70 / 2 + 20, y = 10 + i x 170 / 3; the zero
    // value sits on the zero line x = 10.
    const QPoint points[] = {{37, 10}, {55, 66}, {90, 123}, {10, 180}};
    // A sharp turn of the aliased stroke may fall one pixel short of its
    // vertex, so each vertex is looked for within a pixel along its row.
    for (const QPoint& p : points) {
        bool found = false;
        for (int x = p.x() - 1; x <= p.x() + 1; ++x)
            found = found || image.pixelColor(x, p.y()) == QColor(0, 0, 255);
        EXPECT_TRUE(found) << p.x() << "," << p.y();
    }
    // Without a current seam the window hides itself when painted.
    cali.hasLine = false;
    Grab(wnd);
    EXPECT_TRUE(wnd.isHidden());
}

TEST_F(SeamValueCurveTest, ButtonsLeaveTheHostAloneWithoutTheNormalPage) {
    ShowPages(false, true);
    cali.SetLine(false, 64, 0, 10);
    cali.Select(0, 10);
    CSeamValueCurveWnd wnd(false);
    wnd.Button(2)->click();
    wnd.Button(3)->click();
    EXPECT_EQ(cali.calls, (QStringList{"EdgeValudAddPercent(1,2)", "EdgeValudAddPercent(-1,1)"}));
    EXPECT_EQ(advanced.calls.count("UpdateEdgeDataShow(1)"), 2);
    EXPECT_TRUE(host.refreshes.isEmpty());
}

}  // namespace
}  // namespace blendlinetest
