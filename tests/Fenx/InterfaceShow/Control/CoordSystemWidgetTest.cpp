// The hue coordinate widget at the colour cube page's size: its geometry,
// a press and a drag in steps of more than 4 pixels at half the mouse
// speed, the second red point, values set from outside and the bars it
// paints for them; its captions and value labels read whole inside it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <cmath>

#include "CoordSystemWidget.h"
#include "CustomLabel.h"
#include "InterfaceTexts.h"

namespace {

class CoordSystem : public ::testing::Test {
protected:
    void SetUp() override {
        widget = std::make_unique<CCoordSystemWidget>("H", "(%)", nullptr);
        widget->setFixedSize(570, 105);
        widget->show();
    }
    void Mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, pos, widget->mapToGlobal(pos), button, held, Qt::NoModifier);
        QApplication::sendEvent(widget.get(), &e);
    }
    void Press(QPoint pos) { Mouse(QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton); }
    void Drag(int y, int x = 186) {
        Mouse(QEvent::MouseMove, {x, y}, Qt::NoButton, Qt::LeftButton);
    }
    void Release(int y, int x = 186) {
        Mouse(QEvent::MouseButtonRelease, {x, y}, Qt::LeftButton, Qt::NoButton);
    }
    void Hover(QPoint pos) { Mouse(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton); }
    QPoint Centre(int i) { return widget->Point(i)->geometry().center(); }

    std::unique_ptr<CCoordSystemWidget> widget;
};

// Before any resize: range 100, sector 0 checked, all values 0, the value
// labels still with their first text, thirteen 16 by 16 checkable points.
TEST(CoordSystemFresh, StartsAtItsFirstState) {
    CCoordSystemWidget w("H", "(%)", nullptr);
    EXPECT_EQ(w.m_nRange, 100);
    EXPECT_EQ(w.CheckedID(), 0);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(w.Value(i), 0.f) << i;
    EXPECT_EQ(w.ValueLabel()->text(), "0.00");
    EXPECT_EQ(w.EndValueLabel()->text(), "0.00");
    EXPECT_EQ(w.HoverLabel()->text(), "0.00");
    for (int i = 0; i < 13; ++i) {
        ASSERT_TRUE(w.Point(i)) << i;
        EXPECT_EQ(w.Point(i)->size(), QSize(16, 16)) << i;
        EXPECT_TRUE(w.Point(i)->isCheckable()) << i;
    }
    EXPECT_FALSE(w.Point(13));
}

// 570 by 105: half height (95 - 14) / 2, step 450 / 12, zero line at
// 12 + 40.5 truncated; point i's corner 8 pixels up and left of its spot.
TEST_F(CoordSystem, GeometryAtTheCubePageSize) {
    EXPECT_FLOAT_EQ(widget->HalfHeight(), 40.5f);
    EXPECT_FLOAT_EQ(widget->StepX(), 37.5f);
    EXPECT_EQ(widget->OriginY(), 52);
    EXPECT_EQ(widget->Point(0)->pos(), QPoint(67, 44));
    EXPECT_EQ(widget->Point(3)->pos(), QPoint(179, 44));  // 75 + 112.5 - 8
    EXPECT_EQ(widget->Point(12)->pos(), QPoint(517, 44));
    EXPECT_TRUE(widget->Point(0)->isChecked());
    EXPECT_TRUE(widget->Point(12)->isChecked());
    EXPECT_EQ(widget->ValueLabel()->text(), "0.0");
    EXPECT_EQ(widget->EndValueLabel()->text(), "0.0");
    EXPECT_TRUE(widget->EndValueLabel()->isVisible());
}

// Offsets against values at half height 40.5, worked by hand: -v x 40.5 / R
// and back, a value past the range held to +R or -R (R 100, then the hue
// widget's 180).
TEST_F(CoordSystem, ValueAndDistanceConvertAndHoldToTheRange) {
    struct SCase {
        int range;
        float value;
        float offset;
        float back;  // the value read back from the offset
    };
    const SCase cases[] = {
        {100, 50, -20.25f, 50},   {100, -100, 40.5f, -100}, {100, 200, -81, 100},
        {100, -200, 81, -100},    {180, 90, -20.25f, 90},   {180, 360, -81, 180},
        {180, -180, 40.5f, -180},
    };
    for (const SCase& c : cases) {
        widget->m_nRange = c.range;
        EXPECT_FLOAT_EQ(widget->ValueToDistance(c.value), c.offset) << c.range << " " << c.value;
        EXPECT_FLOAT_EQ(widget->DistanceToValue(c.offset), c.back) << c.range << " " << c.offset;
    }
}

// Point 3's centre is (186, 51); the mouse at y 61 moves the point by 5 to
// y 56: its top at 48 and the value -(56 - 52) x 100 / 40.5.
TEST_F(CoordSystem, DragFollowsAtHalfSpeedInStepsOfMoreThanFourPixels) {
    QSignalSpy items(widget.get(), &CCoordSystemWidget::ItemChange);
    QSignalSpy values(widget.get(), &CCoordSystemWidget::SignalValueChange);
    Press(Centre(3));
    ASSERT_EQ(items.count(), 1);
    EXPECT_EQ(items[0][0].toInt(), 3);
    EXPECT_EQ(widget->CheckedID(), 3);
    EXPECT_FALSE(widget->Point(12)->isChecked());
    Drag(61);
    EXPECT_EQ(widget->Point(3)->y(), 48);
    EXPECT_NEAR(widget->Value(3), -400.f / 40.5f, 1e-4);
    EXPECT_EQ(widget->ValueLabel()->text(), "-9.9");
    ASSERT_EQ(values.count(), 1);
    EXPECT_EQ(values[0][0].toInt(), 3);
    Drag(64);  // 3 pixels from the last step
    Drag(57);  // 4 pixels
    EXPECT_EQ(values.count(), 1);
    EXPECT_EQ(widget->Point(3)->y(), 48);
    Drag(66);  // 5 pixels: y 51 + 7.5
    EXPECT_EQ(values.count(), 2);
    EXPECT_EQ(widget->Point(3)->y(), qRound(58.5) - 8);
    EXPECT_EQ(widget->cursor().shape(), Qt::BlankCursor);
    Release(66);
    EXPECT_EQ(values.count(), 2);  // no step left at release
    EXPECT_EQ(widget->cursor().shape(), Qt::ArrowCursor);
    // The pointer comes back onto the point where it now stands.
    EXPECT_EQ(QCursor::pos(), widget->mapToGlobal(Centre(3)));
}

// A release more than 4 pixels from the last step takes one more step.
TEST_F(CoordSystem, ReleaseTakesALastStep) {
    QSignalSpy values(widget.get(), &CCoordSystemWidget::SignalValueChange);
    Press(Centre(2));
    Release(Centre(2).y() - 10, Centre(2).x());
    ASSERT_EQ(values.count(), 1);
    EXPECT_NEAR(widget->Value(2), 600.f / 40.5f, 1e-4);  // y 46, 6 above the zero line
    EXPECT_EQ(widget->ValueLabel()->text(), "14.8");
}

TEST_F(CoordSystem, DragStopsAtTheRange) {
    widget->m_nRange = 180;
    Press(Centre(5));
    Drag(-400);
    EXPECT_FLOAT_EQ(widget->Value(5), 180.f);
    EXPECT_EQ(widget->ValueLabel()->text(), "180.0");
    Drag(500);
    EXPECT_FLOAT_EQ(widget->Value(5), -180.f);
    Release(500);
}

// The second red point edits sector 0: both points move and both labels
// show the value.
TEST_F(CoordSystem, SecondRedPointEditsSectorZero) {
    widget->SetCheckedID(4);
    EXPECT_FALSE(widget->EndValueLabel()->isVisible());
    QSignalSpy items(widget.get(), &CCoordSystemWidget::ItemChange);
    Press(Centre(12));
    ASSERT_EQ(items.count(), 1);
    EXPECT_EQ(items[0][0].toInt(), 0);
    EXPECT_EQ(widget->CheckedID(), 0);
    EXPECT_TRUE(widget->Point(0)->isChecked());
    Drag(31, Centre(12).x());
    EXPECT_EQ(widget->Point(0)->y(), widget->Point(12)->y());
    EXPECT_LT(widget->Point(0)->y(), 44);
    EXPECT_EQ(widget->ValueLabel()->text(), widget->EndValueLabel()->text());
    EXPECT_TRUE(widget->EndValueLabel()->isVisible());
    Release(31, Centre(12).x());
}

TEST_F(CoordSystem, UpdateValueEmitsOnlyForTheCheckedSector) {
    QSignalSpy values(widget.get(), &CCoordSystemWidget::SignalValueChange);
    widget->UpdateValue(0, 50, true);
    ASSERT_EQ(values.count(), 1);
    EXPECT_EQ(values[0][0].toInt(), 0);
    EXPECT_FLOAT_EQ(values[0][1].toFloat(), 50.f);
    EXPECT_EQ(widget->ValueLabel()->text(), "50.0");
    EXPECT_EQ(widget->EndValueLabel()->text(), "50.0");
    // 52 - 20.25 - 8, truncated
    EXPECT_EQ(widget->Point(0)->y(), 23);
    EXPECT_EQ(widget->Point(12)->y(), 23);
    widget->SetCheckedID(3);
    widget->UpdateValue(0, 20, true);
    widget->UpdateValue(5, 150, true);
    EXPECT_EQ(values.count(), 1);
    // Not clamped: 52 - 60.75 - 8 lies above the widget's top grid line.
    EXPECT_EQ(widget->Point(5)->y(), int(52 - 60.75 - 8));
}

TEST_F(CoordSystem, HoverShowsTheValueOfAnUncheckedPointOnly) {
    widget->UpdateValue(7, 25);
    Hover(Centre(7));
    EXPECT_TRUE(widget->HoverLabel()->isVisible());
    EXPECT_EQ(widget->HoverLabel()->text(), "25.0");
    EXPECT_TRUE(widget->Point(7)->styleSheet().contains("Cobalt_Hover.svg);}"));
    Hover(Centre(0));  // the checked point
    EXPECT_FALSE(widget->HoverLabel()->isVisible());
    Hover({30, 100});
    EXPECT_FALSE(widget->HoverLabel()->isVisible());
}

// The captions and the value labels read whole inside the widget: an
// English caption wider than 55 pixels, and the last point's label with
// its longest value, which has no room right of the point.
TEST(CoordSystemTexts, CaptionsAndValuesStayInsideTheWidget) {
    CCoordSystemWidget widget("Brightness", "(%)", nullptr);
    widget.setFixedSize(570, 105);
    widget.show();
    widget.UpdateValue(0, -100);
    QApplication::processEvents();
    ASSERT_TRUE(widget.EndValueLabel()->isVisible());
    EXPECT_EQ(widget.EndValueLabel()->text(), "-100.0");
    EXPECT_EQ(fenxtest::Describe(fenxtest::OutsideParents(&widget)), "");
    EXPECT_EQ(fenxtest::Describe(fenxtest::CutTexts(&widget)), "");
    // Beside its point, not over it.
    EXPECT_LE(widget.EndValueLabel()->geometry().right(), widget.Point(12)->x());
    EXPECT_GE(widget.ValueLabel()->x(), widget.Point(0)->geometry().right());
}

// A bar runs from the zero line to a point's value in #646464, dashed and
// antialiased over the background at half strength: sector 5 at 50 draws
// in its column between its point and the zero line; sector 4 at 0 draws
// nothing there.
TEST_F(CoordSystem, PaintsABarUpToEachValue) {
    widget->UpdateValue(5, 50);
    const QImage image = widget->grab().toImage();
    const int background = image.pixelColor(300, 40).red();
    const int bar = (background + 0x64) / 2;
    auto barPixels = [&](int x) {
        int n = 0;
        for (int y = 39; y <= 46; ++y) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - bar) <= 8 && c.red() == c.green() && c.green() == c.blue()) ++n;
        }
        return n;
    };
    EXPECT_GE(barPixels(int(75 + 5 * 37.5)), 2);
    EXPECT_EQ(barPixels(int(75 + 4 * 37.5)), 0);
}

}  // namespace
