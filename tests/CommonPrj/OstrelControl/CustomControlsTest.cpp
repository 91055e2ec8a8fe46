#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <climits>

#include "CustomColorDialog.h"
#include "CustomComboBox.h"
#include "CustomDialog.h"
#include "CustomGroupBox.h"
#include "CustomIPEdit.h"
#include "CustomLabel.h"
#include "CustomSpinBox.h"
#include "CustomSpinBoxEx.h"
#include "CustomSwitchButton.h"
#include "CustomToggleButton.h"
#include "GlobalTipsInfo.h"

namespace {

TEST(CustomSpinBox, ValueAboveTheMaximumIsSetBackAndBadLimitsAreIgnored) {
    CCustomSpinBox box(2);
    box.SetMinMax(0, 10);
    EXPECT_DOUBLE_EQ(box.maximum(), 1000);  // room for typing
    box.setValue(50);
    EXPECT_DOUBLE_EQ(box.value(), 10);
    box.setValue(7.25);
    EXPECT_DOUBLE_EQ(box.value(), 7.25);
    box.SetMinMax(5, 1);  // max below min: nothing changes
    EXPECT_DOUBLE_EQ(box.GetMin(), 0);
    EXPECT_DOUBLE_EQ(box.GetMax(), 10);
    box.SetMinMax(-10, 10);  // a negative minimum keeps the plain range
    EXPECT_DOUBLE_EQ(box.maximum(), 10);
    EXPECT_DOUBLE_EQ(box.minimum(), -10);
}

TEST(CustomSpinBoxEx, SameRuleAndTheRangeStaysInsideInt) {
    CCustomSpinBoxEx box;
    box.SetMinMax(0, 32767);
    EXPECT_EQ(box.maximum(), 3276700);
    box.setValue(40000);
    EXPECT_EQ(box.value(), 32767);
    box.SetMinMax(0, INT_MAX / 10);
    EXPECT_EQ(box.maximum(), INT_MAX);
    box.SetMinMax(3, 2);
    EXPECT_EQ(box.GetMin(), 0);
    EXPECT_EQ(box.GetMax(), INT_MAX / 10);
}

TEST(CustomSwitchButton, PressTellsWithoutChangingAndSetOpenTellsNothing) {
    CCustomSwitchButton sw;
    sw.show();
    QSignalSpy spy(&sw, &CCustomSwitchButton::checked);
    QTest::mousePress(&sw, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mousePress(&sw, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_TRUE(spy[0][0].toBool());
    EXPECT_FALSE(sw.isOpen());

    sw.setOpen(true, false);
    EXPECT_TRUE(sw.isOpen());
    EXPECT_DOUBLE_EQ(sw.KnobPosition(), 1.0);
    sw.setOpen(false, true);  // the state at once, the knob over 100 ms
    EXPECT_FALSE(sw.isOpen());
    EXPECT_GT(sw.KnobPosition(), 0.5);
    QTest::qWait(250);
    EXPECT_DOUBLE_EQ(sw.KnobPosition(), 0.0);
    EXPECT_EQ(spy.count(), 1);

    sw.setEnable(false);
    QTest::mousePress(&sw, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(spy.count(), 1);
}

class CustomComboBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        box.setFixedWidth(200);
        for (const char* t : {"A", "B", "C"}) menu.addAction(t);
        box.SetMenu(&menu, true, true, true);
    }
    CCustomComboBox box;
    QMenu menu;
};

TEST_F(CustomComboBoxTest, ChosenEntryShowsAndIsTheOnlyCheckedBeforeLaterHandlersRun) {
    EXPECT_EQ(box.text(), QString("A"));
    EXPECT_GE(menu.minimumWidth(), 200);
    QString seenByLaterHandler;
    QObject::connect(&menu, &QMenu::triggered, [&] { seenByLaterHandler = box.text(); });
    QSignalSpy activated(&box, &CCustomComboBox::Activated);
    menu.actions()[1]->trigger();
    EXPECT_EQ(seenByLaterHandler, QString("B"));
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated[0][0].toInt(), 1);
    EXPECT_EQ(box.GetCurrentIndex(), 1);
    menu.actions()[2]->trigger();
    EXPECT_FALSE(menu.actions()[1]->isChecked());
    EXPECT_TRUE(menu.actions()[2]->isChecked());
}

TEST_F(CustomComboBoxTest, SetCurrentIndexChecksAndEmitsOnlyWhenAsked) {
    QSignalSpy activated(&box, &CCustomComboBox::Activated);
    box.SetCurrentIndex(2, false);
    EXPECT_TRUE(menu.actions()[2]->isChecked());
    EXPECT_EQ(box.text(), QString("C"));
    EXPECT_EQ(activated.count(), 0);
    EXPECT_EQ(box.GetCurrentIndex(), -1);
    box.SetCurrentIndex(5, false);  // past the end: all unchecked, text kept
    for (QAction* a : menu.actions()) EXPECT_FALSE(a->isChecked());
    EXPECT_EQ(box.text(), QString("C"));
    box.SetCurrentIndex(0, true);
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated[0][0].toInt(), 0);
    EXPECT_EQ(box.GetCurrentIndex(), 0);
    box.SetMenu(nullptr, false, false, false);
    EXPECT_EQ(box.menu(), nullptr);
}

TEST(CustomDialog, CloseButtonRejectsAndTheFlagAddsMaximise) {
    CCustomDialog dialog(nullptr, true);
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(CCustomDialog(nullptr, false).windowFlags() & Qt::WindowMaximizeButtonHint);
    QTimer::singleShot(0, &dialog, &QWidget::close);
    EXPECT_EQ(dialog.exec(), int(QDialog::Rejected));
}

TEST(CustomGroupBox, TitleShowsOnlyOnceSet) {
    CCustomGroupBox untitled;
    untitled.show();
    EXPECT_EQ(untitled.GetMainView()->parentWidget(), &untitled);
    auto* title = untitled.findChild<QLabel*>();
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->isVisible());
    untitled.SetText("偏移");
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(untitled.GetText(), QString("偏移"));
}

TEST(GlobalTipsInfo, StartsHiddenAndTheButtonsTellTheirMode) {
    CGlobalTipsInfo tips;
    EXPECT_TRUE(tips.isHidden());
    EXPECT_EQ(tips.GetText(), QCoreApplication::translate(
                                  "CGlobalTipsInfo", "光纤收发器模式已开启，无法进行其他操作。"));
    QSignalSpy spy(&tips, &CGlobalTipsInfo::ButtonClicked);
    tips.GetButton(0)->click();
    tips.GetButton(1)->click();
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy[0][0].toInt(), 0);
    EXPECT_EQ(spy[1][0].toInt(), 1);
}

TEST(CustomIPEdit, DottedTextInAndOutAndInvalidTextIgnored) {
    CCustomIPEdit edit;
    EXPECT_EQ(edit.text(), QString("0.0.0.0"));  // empty parts read 0
    edit.setText("192.168.1.20");
    EXPECT_EQ(edit.text(), QString("192.168.1.20"));
    unsigned address = 0;
    edit.GetAddress(address);
    EXPECT_EQ(address, 0xC0A80114u);
    for (const char* bad :
         {"", "1.2.3", "1.2.3.4.5", "1.2.3.256", "1.2.x.4", "1..3.4", "-1.2.3.4"}) {
        edit.setText(bad);
        EXPECT_EQ(edit.text(), QString("192.168.1.20")) << bad;
    }
    edit.SetAddress(10, 0, 0, 7);
    EXPECT_EQ(edit.text(), QString("10.0.0.7"));
    edit.Part(2)->clear();
    EXPECT_EQ(edit.text(), QString("10.0.0.7"));
    edit.Part(3)->clear();
    EXPECT_EQ(edit.text(), QString("10.0.0.0"));
}

TEST(CustomLabel, ElidesOnlyToASetMaximumWidthAndKeepsTheWholeText) {
    const QString text = "A rather long label text for a narrow column";
    CCustomLabel label(text);
    EXPECT_EQ(label.text(), text);
    EXPECT_TRUE(label.toolTip().isEmpty());
    label.setMaximumWidth(60);
    EXPECT_NE(label.text(), text);
    EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), 60);
    EXPECT_EQ(label.FullText(), text);
    EXPECT_EQ(label.toolTip(), text);
    label.setWordWrap(true);
    label.setText(text);
    EXPECT_EQ(label.text(), text);
}

TEST(CustomColorDialog, CancelPutsTheStartingColourBack) {
    CCustomColorDialog dialog(QColor(10, 20, 30));
    EXPECT_TRUE(dialog.testOption(QColorDialog::DontUseNativeDialog));
    dialog.setCurrentColor(QColor(200, 100, 50));
    dialog.reject();
    EXPECT_EQ(dialog.currentColor(), QColor(10, 20, 30));
    EXPECT_EQ(dialog.result(), int(QDialog::Rejected));
}

TEST(CustomToggleButton, TextsTellTheirSideAndOnlySetLeftMovesTheSlider) {
    CCustomToggleButton toggle;
    toggle.resize(120, 26);
    toggle.SetText("开", "关");
    toggle.show();
    QSignalSpy spy(&toggle, &CCustomToggleButton::checked);
    EXPECT_TRUE(toggle.IsLeft());
    EXPECT_EQ(toggle.GetSlider()->geometry(), QRect(0, 0, 60, 26));
    QTest::mousePress(toggle.GetText(false), Qt::LeftButton);
    QTest::mousePress(toggle.GetText(true), Qt::LeftButton);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_FALSE(spy[0][0].toBool());
    EXPECT_TRUE(spy[1][0].toBool());
    EXPECT_EQ(toggle.GetSlider()->geometry(), QRect(0, 0, 60, 26));
    toggle.SetLeft(false, false);
    EXPECT_EQ(toggle.GetSlider()->geometry(), QRect(60, 0, 60, 26));
    toggle.SetLeft(true, true);
    QTest::qWait(300);
    EXPECT_EQ(toggle.GetSlider()->geometry(), QRect(0, 0, 60, 26));
    toggle.SetEnable(false);
    EXPECT_FALSE(toggle.GetText(true)->isEnabled());
    QTest::mousePress(toggle.GetText(true), Qt::LeftButton);
    EXPECT_EQ(spy.count(), 2);
}

}  // namespace
