// Slider rows: their sizes, hidden titles and names, the reset button
// zeroing every field in row order, the colour bars and the zero marks.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>

#include "CustomImageButton.h"
#include "CustomLabel.h"
#include "CustomLineEdit.h"
#include "SliderModule.h"

namespace {

// Builds small slider modules and checks their parts through the public lists, where the index is
// the row. The last constructor argument picks the orientation: true gives horizontal sliders,
// false vertical ones. Tests that ask isVisible() show the module first, because a child counts as
// visible only when its parent is. No state is shared between the tests.
TEST(SliderModule, SizesFollowTheRowCountAndOrientation) {
    CSliderModule rows(3, "W", {"R", "G", "B"}, true);
    EXPECT_EQ(rows.size(), QSize(270, 180));
    CSliderModule columns(3, "HSV", {"a", "b", "c"}, false);
    EXPECT_EQ(columns.size(), QSize(300, 290));
    EXPECT_EQ(rows.m_sliderList[1]->orientation(), Qt::Horizontal);
    EXPECT_EQ(columns.m_sliderList[1]->orientation(), Qt::Vertical);
    EXPECT_EQ(rows.m_editList[0]->text(), "0%");
}

// The fixed sizes of a row's parts in either orientation, and the header's.
TEST(SliderModule, RowPartsTakeTheirSizes) {
    CSliderModule rows(1, "W", {"R"}, true);
    EXPECT_EQ(rows.m_sliderList[0]->height(), 45);
    EXPECT_EQ(rows.m_sliderList[0]->minimumWidth(), 180);
    EXPECT_EQ(rows.m_nameLabelList[0]->size(), QSize(20, 30));
    EXPECT_EQ(rows.m_editList[0]->size(), QSize(55, 22));
    EXPECT_EQ(rows.m_barLabelList[0]->size(), QSize(30, 3));
    CSliderModule columns(1, "HSV", {"a"}, false);
    EXPECT_EQ(columns.m_sliderList[0]->size(), QSize(75, 170));
    EXPECT_EQ(columns.m_nameLabelList[0]->minimumWidth(), 70);
    EXPECT_EQ(columns.m_nameLabelList[0]->maximumWidth(), 70);
    EXPECT_EQ(columns.m_editList[0]->size(), QSize(65, 24));
    EXPECT_EQ(columns.TitleLabel()->minimumHeight(), 18);
    EXPECT_EQ(columns.TitleLabel()->maximumHeight(), 18);
    EXPECT_EQ(columns.ResetButton()->size(), QSize(24, 24));
    EXPECT_EQ(columns.ResetButton()->toolTip(),
              QCoreApplication::translate("CSliderModule", "重置"));
}

TEST(SliderModule, EmptyTitleAndNamesHideTheirLabels) {
    // Two rows with no names at all: the list of names may be shorter than the row count.
    CSliderModule rows(2, QString(), {}, true);
    rows.show();
    EXPECT_FALSE(rows.TitleLabel()->isVisible());
    EXPECT_TRUE(rows.ResetButton()->isVisible());
    for (CCustomLabel* name : rows.m_nameLabelList) EXPECT_FALSE(name->isVisible());
    for (QSlider* s : rows.m_sliderList) EXPECT_TRUE(s->isVisible());
    // The reset button stands at the right of the header.
    EXPECT_GT(rows.ResetButton()->x(), rows.width() / 2);
}

TEST(SliderModule, ResetZeroesEveryFieldInRowOrder) {
    CSliderModule rows(3, "W", {"R", "G", "B"}, true);
    rows.m_editList[0]->setStepValue(-1, -1000, 1000, 10);
    // The numbers given here are tenths of the percentage shown, so the least value 50 reads
    // "5.0%".
    rows.m_editList[1]->setStepValue(-1, 50, 1000, 10);  // 0 lies outside
    rows.m_editList[2]->setStepValue(-1, -1000, 1000, 10);
    // 12.5 is 125 in tenths. It lies inside all three ranges and differs from every reset result,
    // so each field has a change to report.
    for (CCustomLineEdit* e : rows.m_editList) e->setNumber(12.5, false);
    QList<int> order;
    // Connected after the fields are filled, so only the reset is recorded. Each entry carries its
    // row: row 1 with the value 50 gives 1 * 10000 + 50 = 10050.
    for (int i = 0; i < 3; ++i)
        QObject::connect(rows.m_editList[i], &CCustomLineEdit::valueIntChange,
                         [&order, i](int v) { order << i * 10000 + v; });
    rows.ResetButton()->click();
    EXPECT_EQ(order, (QList<int>{0, 10050, 20000}));
    EXPECT_EQ(rows.m_editList[0]->text(), "0.0%");
    // Zero is below this field's range, so the reset stops at its lower end, 50.
    EXPECT_EQ(rows.m_editList[1]->text(), "5.0%");
}

TEST(SliderModule, ColourBarsShowOnlyInVerticalRowsWhenAsked) {
    CSliderModule columns(3, "HSV", {"a", "b", "c"}, false);
    columns.show();
    columns.SetLabel(1, "QLabel{background:red;}", true);
    EXPECT_TRUE(columns.m_barLabelList[1]->isVisible());
    EXPECT_EQ(columns.m_barLabelList[1]->size(), QSize(30, 3));
    // The last row is 2, so index 3 must be ignored; the bar shown before stays as it was.
    columns.SetLabel(3, "QLabel{background:blue;}", false);  // no such row
    EXPECT_TRUE(columns.m_barLabelList[1]->isVisible());
    CSliderModule rows(3, "W", {"R", "G", "B"}, true);
    rows.show();
    for (CCustomLabel* bar : rows.m_barLabelList) EXPECT_FALSE(bar->isVisible());
}

// The marks are grey at half strength behind each slider's centre; a
// vertical row leaves the groove (3 before to 5 after the centre) free.
TEST(SliderModule, ZeroMarksSitAtEachSlidersCentre) {
    CSliderModule columns(1, "HSV", {"a"}, false);
    columns.setStyleSheet("CSliderModule{background:black;}");
    // A QWidget subclass paints a style sheet background only with this attribute. Without it the
    // marks would not be measured against black.
    columns.setAttribute(Qt::WA_StyledBackground);
    columns.show();
    QSlider* s = columns.m_sliderList[0];
    // The slider lies over the marks, so it is made transparent and its groove and handle get no
    // extent; otherwise they could cover the sampled pixels.
    s->setStyleSheet(
        "QSlider{background:transparent;} QSlider::groove:vertical{width:0px;}"
        "QSlider::handle:vertical{height:0px;}");
    const QPoint c = s->geometry().center();
    const QImage image = columns.grab().toImage();
    // 15 to the left is well outside the free groove. One pixel below the centre lies on the mark,
    // six below lies off it.
    const QColor mark = image.pixelColor(c.x() - 15, c.y() + 1);
    const QColor clear = image.pixelColor(c.x() - 15, c.y() + 6);
    // Mid grey, 128, at half strength over black gives about 64; the 8 leaves room for rounding.
    EXPECT_NEAR(mark.red(), 64, 8);
    EXPECT_EQ(mark.red(), mark.green());
    EXPECT_LT(clear.red(), 16);
}

}  // namespace
