// The page base widget: the titled panel's size, icon, switch and title
// places, the content area, the aspect and the background's radii.
#include <QApplication>
#include <QImage>
#include <QKeyEvent>

#include "BaseWidget.h"
#include "ControlFixture.h"
#include "CustomLabel.h"
#include "CustomSwitchButton.h"

using namespace controltest;

namespace {

TEST(BaseWidget, TitledPanelWithIconHasNoSwitch) {
    CBaseWidget panel(":/Control/GeneralSet/lightset.svg", "Title", nullptr, true);
    EXPECT_EQ(panel.size(), QSize(350, 250));
    EXPECT_EQ(panel.GetSwitch(), nullptr);
    EXPECT_FALSE(panel.GetIconLabel()->isHidden());
    EXPECT_EQ(panel.GetIconLabel()->geometry(), QRect(15, 10, 23, 23));
    EXPECT_EQ(panel.GetTitleLabel()->pos(), QPoint(43, 10));
    EXPECT_EQ(panel.GetTitleLabel()->height(), 23);
    EXPECT_EQ(panel.GetTitleLabel()->font().pixelSize(), 13);
    EXPECT_EQ(panel.getStartX(), 15);
    EXPECT_EQ(panel.getStartY(), 43);
    // Without a switch there is nothing to set: the call must do no harm, and the state still
    // reads as closed.
    panel.setBtnOpen(true);
    EXPECT_FALSE(panel.isBtnOpen());
    panel.show();
    // A QRect made from two points includes both, so the content is 320 by 207, leaving 15 pixels
    // free on the right and 11 below.
    EXPECT_EQ(panel.GetContent()->geometry(), QRect(QPoint(15, 32), QPoint(334, 238)));
    EXPECT_EQ(panel.GetBackground()->geometry(), QRect(0, 0, 350, 250));
}

TEST(BaseWidget, TitledPanelWithSwitch) {
    CBaseWidget panel(QString(), "3D", nullptr, true);
    CCustomSwitchButton* sw = panel.GetSwitch();
    ASSERT_NE(sw, nullptr);
    EXPECT_EQ(sw->objectName(), "EnableBtn");
    EXPECT_TRUE(panel.GetIconLabel()->isHidden());
    EXPECT_EQ(sw->x(), 20);
    // Centred in a 25-pixel band that starts at y 12, with integer division: a height of 20 would
    // give 2 + 12 = 14.
    EXPECT_EQ(sw->y(), (25 - sw->height()) / 2 + 12);
    EXPECT_EQ(panel.GetTitleLabel()->geometry(), QRect(sw->width() + 30, sw->y() - 2, 350, 24));
    EXPECT_EQ(panel.GetTitleLabel()->font().pixelSize(), 14);
    // The switch reports a press; the panel sets the state itself.
    QList<bool> reports;
    QObject::connect(&panel, &CBaseWidget::ButtonChecked, [&](bool on) { reports << on; });
    emit sw->checked(true);
    EXPECT_EQ(reports, QList<bool>{true});
    // The panel only passes the report on, so whoever receives it must call setBtnOpen for the
    // state to change.
    EXPECT_FALSE(panel.isBtnOpen());
    panel.setBtnOpen(true);
    EXPECT_TRUE(panel.isBtnOpen());
    // Read before any event loop runs: the state is already open while the knob is still on its
    // way.
    EXPECT_LT(sw->KnobPosition(), 1.0) << "the knob slides over rather than jumps";

    CBaseWidget plain(QString(), "HDR", nullptr, false);
    EXPECT_EQ(plain.GetTitleLabel()->geometry(), QRect(15, 10, 350, 23));
}

TEST(BaseWidget, AspectAndPlainPage) {
    CBaseWidget panel(QString(), "T", nullptr, false);
    EXPECT_EQ(panel.heightForWidth(350), 250);
    // 100 x 250 / 350 is 71.4, held as a whole number.
    EXPECT_EQ(panel.heightForWidth(100), 71);
    CBaseWidget page(nullptr);
    EXPECT_EQ(page.getStartX(), 0);
    EXPECT_EQ(page.getStartY(), 10);
    page.resize(960, 650);
    page.show();
    // Both corners count, so the content is 960 by 630 and starts one pixel above the page.
    EXPECT_EQ(page.GetContent()->geometry(), QRect(QPoint(0, -1), QPoint(959, 628)));
}

TEST(BaseWidget, BackgroundRadiiFromTheRectangle) {
    CBaseWidget page(nullptr);
    // The rectangle carries four radii, not a place: x is top left, y top right, width bottom
    // right and height bottom left. These corners give x 0, y 12, width 11 - 0 + 1 = 12 and height
    // 11 - 12 + 1 = 0.
    page.setBackGroundColor(QColor(0x21, 0x22, 0x23), 0, QRect(QPoint(0, 12), QPoint(11, 11)));
    const QString style = page.GetBackground()->styleSheet();
    EXPECT_TRUE(style.contains("rgb(33,34,35);")) << style.toStdString();
    EXPECT_TRUE(style.contains("border:0px solid #0b0b0b;")) << style.toStdString();
    EXPECT_TRUE(
        style.contains("border-top-left-radius: 0px; border-top-right-radius: 12px ; "
                       "border-bottom-right-radius:12px; border-bottom-left-radius: 0px;"))
        << style.toStdString();
}

TEST(BaseWidget, KeyPressStopsAtThePanel) {
    struct CCounting : QWidget {
        using QWidget::QWidget;
        int keys = 0;
        void keyPressEvent(QKeyEvent*) override { ++keys; }
    } counting;
    auto* panel = new CBaseWidget(QString(), "T", &counting, false);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    // Qt hands a key press that a widget ignores on to its parent, so a count of 0 shows that the
    // panel accepted it.
    QApplication::sendEvent(panel, &press);
    EXPECT_EQ(counting.keys, 0);
}

// The panel's rounded (40, 40, 40) tile on screen: its middle is the tile's
// colour, its corners are not.
TEST(BaseWidget, GrabShowsTheRoundedTile) {
    QWidget host;
    host.resize(400, 300);
    auto* panel = new CBaseWidget(QString(), QString(), &host, false);
    panel->move(10, 10);
    control::SetBackground(&host, QColor(18, 18, 18));
    host.show();
    const QImage shot = host.grab().toImage();
    // Positions are the panel's offset of 10 plus a point inside it; (175, 125) is the middle of
    // 350 by 250.
    EXPECT_EQ(QColor(shot.pixel(10 + 175, 10 + 125)), QColor(40, 40, 40));
    EXPECT_EQ(QColor(shot.pixel(10 + 1, 10 + 1)), QColor(18, 18, 18));
    EXPECT_EQ(QColor(shot.pixel(10 + 348, 10 + 248)), QColor(18, 18, 18));
    // The same row as the first corner pixel but past the curve, so the tile does reach its top
    // edge and only the corner is cut.
    EXPECT_EQ(QColor(shot.pixel(10 + 20, 10 + 1)), QColor(40, 40, 40));
}

}  // namespace
