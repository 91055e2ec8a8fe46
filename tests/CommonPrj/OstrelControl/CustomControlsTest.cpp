/*
 * Drives the custom Qt widgets as a user and a program would and checks their values, signals and
 * look. Input goes in through QTest events or setters; results come back through getters,
 * QSignalSpy and the pixels of grabbed images. A thread running through the tests is that a setter
 * called by the program stays silent where a user's action emits. Widgets need a QApplication to
 * exist before a test body runs, and the checks on colours and text widths also depend on the
 * images, styles and fonts it finds.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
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
#include "CompleterLineEdit.h"
#include "CustomGroupBox.h"
#include "CustomImageButton.h"
#include "CustomLoadpercent.h"
#include "CustomTableView.h"
#include <QAbstractItemView>
#include <QCompleter>
#include <QDoubleSpinBox>
#include <QStandardItemModel>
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
    // The box's own maximum is 100 times the limit, 10 giving 1000. A value such as 50 is
    // therefore accepted by the base class first and then set back to 10 by the box.
    EXPECT_DOUBLE_EQ(box.maximum(), 1000);  // room for typing
    box.setValue(50);
    EXPECT_DOUBLE_EQ(box.value(), 10);
    box.setValue(7.25);
    // The 2 given to the constructor is the number of decimals, so 7.25 is kept unrounded.
    EXPECT_DOUBLE_EQ(box.value(), 7.25);
    box.SetMinMax(5, 1);  // max below min: nothing changes
    EXPECT_DOUBLE_EQ(box.GetMin(), 0);
    EXPECT_DOUBLE_EQ(box.GetMax(), 10);
    double low = -1, high = -1;
    box.GetMinMax(low, high);
    EXPECT_DOUBLE_EQ(low, 0);
    EXPECT_DOUBLE_EQ(high, 10);
    box.SetMinMax(-10, 10);  // a negative minimum keeps the plain range
    EXPECT_DOUBLE_EQ(box.maximum(), 10);
    EXPECT_DOUBLE_EQ(box.minimum(), -10);
}

// A typed value the box holds to its limits is not changed without a word:
// a cabinet side below 8 raised to 8 when editing ends, or a count above
// the maximum set back at once, says the range. A value set by the program
// says nothing.
TEST(CustomSpinBox, ATypedValueHeldToTheLimitsSaysTheRange) {
    CCustomSpinBox box(0);
    box.SetMinMax(8, 1024);
    box.setValue(64);
    box.show();
    box.activateWindow();
    box.setFocus();
    QSignalSpy said(&box, &CCustomSpinBox::LimitShown);
    // 2000 is set back to 1024 without a signal, as it was not typed.
    box.setValue(2000);
    EXPECT_TRUE(said.isEmpty()) << "set by the program";
    const struct {
        const char* typed;
        bool byFocus;  // editing ends as the focus leaves, else by Return
        double held;
    } rows[] = {{"4", false, 8}, {"3000", false, 1024}, {"5", true, 8}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.typed);
        // Cleared for each row, so that the count of one below belongs to this row alone.
        said.clear();
        box.setFocus();
        // With the old value selected, the typed digits replace it instead of being added to it.
        box.selectAll();
        QTest::keyClicks(&box, r.typed);
        if (r.byFocus) {
            // The event is sent straight to the box, so no second widget is needed to take the
            // focus.
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(&box, &out);
        } else {
            QTest::keyClick(&box, Qt::Key_Return);
        }
        EXPECT_DOUBLE_EQ(box.value(), r.held);
        // Exactly one message per edit: typing 3000 passes through 3, 30 and 300, is set back at
        // the fourth digit, and the Return after it must not say the range again. The 3 on the
        // way, below the minimum of 8, must not be raised either, or the number could not be
        // typed.
        ASSERT_EQ(said.size(), 1);
        // The expected text goes through the same translation context, so the check holds whether
        // or not a translator is installed.
        EXPECT_EQ(said.first().first().toString(),
                  QCoreApplication::translate("CCustomSpinBox", "可输入%1到%2。").arg(8).arg(1024));
    }
    // A value within the range says nothing.
    said.clear();
    box.setFocus();
    box.selectAll();
    QTest::keyClicks(&box, "100");
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(box.value(), 100);
    EXPECT_TRUE(said.isEmpty());
}

TEST(CustomSpinBoxEx, SameRuleAndTheRangeStaysInsideInt) {
    CCustomSpinBoxEx box;
    box.SetMinMax(0, 32767);
    // Again 100 times the limit: 32767 gives 3276700.
    EXPECT_EQ(box.maximum(), 3276700);
    box.setValue(40000);
    EXPECT_EQ(box.value(), 32767);
    box.SetMinMax(0, INT_MAX / 10);
    // 100 times INT_MAX / 10 would not fit in an int, so the widened maximum stops at INT_MAX.
    EXPECT_EQ(box.maximum(), INT_MAX);
    box.SetMinMax(3, 2);
    // The refused limits 3 and 2 leave the pair set just before in force.
    EXPECT_EQ(box.GetMin(), 0);
    EXPECT_EQ(box.GetMax(), INT_MAX / 10);
}

TEST(CustomSwitchButton, PressTellsWithoutChangingAndSetOpenTellsNothing) {
    CCustomSwitchButton sw;
    sw.show();
    QSignalSpy spy(&sw, &CCustomSwitchButton::checked);
    // A press only asks for the other state: the signal carries true while the switch stays
    // closed, and it is up to the receiver to call setOpen. The right button adds no signal.
    QTest::mousePress(&sw, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mousePress(&sw, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_TRUE(spy[0][0].toBool());
    EXPECT_FALSE(sw.isOpen());

    sw.setOpen(true, false);
    EXPECT_TRUE(sw.isOpen());
    // The knob runs from 0.0 when closed to 1.0 when open; without animation it is there at once.
    EXPECT_DOUBLE_EQ(sw.KnobPosition(), 1.0);
    sw.setOpen(false, true);  // the state at once, the knob over 100 ms
    EXPECT_FALSE(sw.isOpen());
    // Read right after the start of the animation, when the knob must still be nearer to the open
    // end. The 250 ms wait below leaves room beyond the 100 ms it takes.
    EXPECT_GT(sw.KnobPosition(), 0.5);
    QTest::qWait(250);
    EXPECT_DOUBLE_EQ(sw.KnobPosition(), 0.0);
    // Still the one signal from the press, so neither setOpen call emitted.
    EXPECT_EQ(spy.count(), 1);

    sw.setEnable(false);
    QTest::mousePress(&sw, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(spy.count(), 1);
}

// Gives each test a box 200 wide with the entries A, B and C. Members are destroyed in reverse
// order, so the menu goes before the box that uses it.
class CustomComboBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        box.setFixedWidth(200);
        for (const char* t : {"A", "B", "C"}) menu.addAction(t);
        // Called after the width is fixed and the entries exist: the box then shows the first
        // entry, and the menu becomes at least as wide as the box.
        box.SetMenu(&menu, true, true, true);
    }
    CCustomComboBox box;
    QMenu menu;
};

TEST_F(CustomComboBoxTest, ChosenEntryShowsAndIsTheOnlyCheckedBeforeLaterHandlersRun) {
    EXPECT_EQ(box.text(), QString("A"));
    EXPECT_GE(menu.minimumWidth(), 200);
    QString seenByLaterHandler;
    // Qt runs slots in the order they were connected. This one is connected after SetMenu, so it
    // stands for an owner's handler, which must already find the new text in the box.
    QObject::connect(&menu, &QMenu::triggered, [&] { seenByLaterHandler = box.text(); });
    QSignalSpy activated(&box, &CCustomComboBox::Activated);
    menu.actions()[1]->trigger();
    EXPECT_EQ(seenByLaterHandler, QString("B"));
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated[0][0].toInt(), 1);
    EXPECT_EQ(box.GetCurrentIndex(), 1);
    menu.actions()[2]->trigger();
    // The actions behave as an exclusive choice: choosing C unchecks B.
    EXPECT_FALSE(menu.actions()[1]->isChecked());
    EXPECT_TRUE(menu.actions()[2]->isChecked());
}

// An elided entry is tipped with its whole text and the tip goes with the
// next entry that fits; a tip the owner set stays through every choice.
TEST_F(CustomComboBoxTest, OnlyItsOwnElidedTextIsTippedAndTheOwnersTipStays) {
    // 200 wide letters can't fit a box 200 pixels across, so this entry is sure to be elided. It
    // becomes entry 3, after A, B and C.
    const QString longText(200, QChar('W'));
    menu.addAction(longText);
    menu.actions()[3]->trigger();
    EXPECT_NE(box.text(), longText);
    EXPECT_EQ(box.toolTip(), longText);
    menu.actions()[0]->trigger();
    EXPECT_TRUE(box.toolTip().isEmpty());

    box.setToolTip("Zoom");
    menu.actions()[1]->trigger();
    EXPECT_EQ(box.text(), QString("B"));
    EXPECT_EQ(box.toolTip(), QString("Zoom"));
    // The long entry is elided again, but the owner's tip takes precedence over the whole text.
    menu.actions()[3]->trigger();
    EXPECT_EQ(box.toolTip(), QString("Zoom"));
}

TEST_F(CustomComboBoxTest, SetCurrentIndexChecksAndEmitsOnlyWhenAsked) {
    QSignalSpy activated(&box, &CCustomComboBox::Activated);
    box.SetCurrentIndex(2, false);
    EXPECT_TRUE(menu.actions()[2]->isChecked());
    EXPECT_EQ(box.text(), QString("C"));
    EXPECT_EQ(activated.count(), 0);
    // A silent choice checks and shows C, yet GetCurrentIndex still reads -1; it gives an index
    // once a choice is announced, as with the call for entry 0 below. Code that sets an entry
    // silently can't read it back this way.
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
    // exec blocks in its own event loop, so the close is queued beforehand and runs once that loop
    // is turning.
    QTimer::singleShot(0, &dialog, &QWidget::close);
    EXPECT_EQ(dialog.exec(), int(QDialog::Rejected));
}

TEST(CustomGroupBox, TitleShowsOnlyOnceSet) {
    CCustomGroupBox untitled;
    // Shown first, because a child of a hidden window is never visible: the check on the title
    // would then pass for the wrong reason, and the one after SetText would fail.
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
    // Each button's index is also the mode its signal carries: button 0 sends 0, button 1 sends 1.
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
    // The first part is the highest byte: 192, 168, 1 and 20 are C0, A8, 01 and 14 in hex.
    EXPECT_EQ(address, 0xC0A80114u);
    // Each text is wrong in its own way: empty, too few or too many parts, a part above 255, a
    // letter, an empty part, a sign. It is refused as a whole, so valid leading parts such as
    // 1.2.3 are not taken over.
    for (const char* bad :
         {"", "1.2.3", "1.2.3.4.5", "1.2.3.256", "1.2.x.4", "1..3.4", "-1.2.3.4"}) {
        edit.setText(bad);
        EXPECT_EQ(edit.text(), QString("192.168.1.20")) << bad;
    }
    edit.SetAddress(10, 0, 0, 7);
    EXPECT_EQ(edit.text(), QString("10.0.0.7"));
    edit.Part(2)->clear();
    EXPECT_EQ(edit.text(), QString("10.0.0.7"));
    // A part emptied in place reads as 0, so the 7 becomes 0, whereas setText refuses a text with
    // an empty part.
    edit.Part(3)->clear();
    EXPECT_EQ(edit.text(), QString("10.0.0.0"));
}

TEST(CustomLabel, ElidesOnlyToASetMaximumWidthAndKeepsTheWholeText) {
    const QString text = "A rather long label text for a narrow column";
    CCustomLabel label(text);
    // Without a maximum width the label shows everything and needs no tip.
    EXPECT_EQ(label.text(), text);
    EXPECT_TRUE(label.toolTip().isEmpty());
    // Setting the maximum elides at once, with no new setText. From here text() gives the
    // shortened form, and FullText must be used for the whole.
    label.setMaximumWidth(60);
    EXPECT_NE(label.text(), text);
    EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), 60);
    EXPECT_EQ(label.FullText(), text);
    EXPECT_EQ(label.toolTip(), text);
    // With word wrap on, the text set next is shown whole even though the 60 pixel maximum still
    // holds.
    label.setWordWrap(true);
    label.setText(text);
    EXPECT_EQ(label.text(), text);
}

TEST(CustomColorDialog, CancelPutsTheStartingColourBack) {
    CCustomColorDialog dialog(QColor(10, 20, 30));
    EXPECT_TRUE(dialog.testOption(QColorDialog::DontUseNativeDialog));
    dialog.setCurrentColor(QColor(200, 100, 50));
    // The dialog itself goes back to the colour it was built with, so code that reads currentColor
    // after a cancel gets the starting colour and not the last one tried.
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
    // The slider covers half of the 120 pixel width, so the right side starts at x = 60.
    EXPECT_EQ(toggle.GetSlider()->geometry(), QRect(0, 0, 60, 26));
    // A press on a text sends its side, false for right and true for left, even when that side is
    // already current. The slider stays put until the receiver calls SetLeft.
    QTest::mousePress(toggle.GetText(false), Qt::LeftButton);
    QTest::mousePress(toggle.GetText(true), Qt::LeftButton);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_FALSE(spy[0][0].toBool());
    EXPECT_TRUE(spy[1][0].toBool());
    EXPECT_EQ(toggle.GetSlider()->geometry(), QRect(0, 0, 60, 26));
    toggle.SetLeft(false, false);
    EXPECT_EQ(toggle.GetSlider()->geometry(), QRect(60, 0, 60, 26));
    toggle.SetLeft(true, true);
    // The second SetLeft is animated, so the final place is checked only after a wait; the first
    // one moved the slider at once.
    QTest::qWait(300);
    EXPECT_EQ(toggle.GetSlider()->geometry(), QRect(0, 0, 60, 26));
    toggle.SetEnable(false);
    EXPECT_FALSE(toggle.GetText(true)->isEnabled());
    QTest::mousePress(toggle.GetText(true), Qt::LeftButton);
    EXPECT_EQ(spy.count(), 2);
}

}  // namespace

// The background given replaces the box's own, and a disabled box disables
// what callers put into it.
TEST(CustomGroupBox, BackgroundStyleAndEnable) {
    CCustomGroupBox box("标题");
    // Callers put their widgets into GetMainView, and SetEnable has to reach them there as well as
    // the title.
    auto* button = new QPushButton("x", box.GetMainView());
    box.resize(200, 120);
    // Plain declarations without a selector are accepted, and so is the full rule with a selector
    // further down; either way the style given last is the one that shows.
    box.SetBkStyle("background:rgb(10,20,30);");
    box.show();
    const QImage plain = box.grab().toImage();
    EXPECT_EQ(plain.pixelColor(150, 100), QColor(10, 20, 30));
    box.SetBkStyle("#CustomGroupBox{background:rgb(90,0,0);}");
    EXPECT_EQ(box.grab().toImage().pixelColor(150, 100), QColor(90, 0, 0));
    box.SetEnable(false);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(box.findChild<QLabel*>()->isEnabled());
    box.SetEnable(true);
    EXPECT_TRUE(button->isEnabled());
}

TEST(CompleterLineEdit, OffersTheEntriesBeginningWithTheTypedTextCaseSensitively) {
    CCompleterLineEdit edit;
    edit.SetSearchStringList({"abc", "abd", "Abe", "xab"});
    edit.show();
    QCompleter* first = edit.completer();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->caseSensitivity(), Qt::CaseSensitive);
    first->setCompletionPrefix("ab");
    // "ab" matches abc and abd. Abe differs in case, and xab contains the text but does not begin
    // with it.
    EXPECT_EQ(first->completionCount(), 2);
    EXPECT_EQ(first->currentCompletion(), QString("abc"));
    first->setCompletionPrefix("A");
    EXPECT_EQ(first->completionCount(), 1);
    // A new list replaces the completer.
    edit.SetSearchStringList({"one", "two"});
    // The old completer may be gone once a new list is set, so its pointer is only compared here,
    // not followed.
    ASSERT_NE(edit.completer(), first);
    edit.completer()->setCompletionPrefix("t");
    EXPECT_EQ(edit.completer()->currentCompletion(), QString("two"));
}

// The state images of the set: a 30 x 30 set whose bar "M8 13h14" is drawn
// in #D9DBDD when normal and #6A6C6E when disabled (the files' colours).
TEST(CustomImageButton, DrawsTheImageOfItsState) {
    CCustomImageButton withDisable("TreeCtr/HDMI", nullptr, true, true, false, false);
    CCustomImageButton withoutDisable("TreeCtr/HDMI", nullptr, true, false, false, false);
    for (CCustomImageButton* b : {&withDisable, &withoutDisable}) {
        b->setFixedSize(30, 30);
        b->show();
        EXPECT_TRUE(b->isCheckable());
        // The bar starts at x = 8 and runs 14 to the right at y = 13, so (15, 13) is its middle.
        // The fixed size of 30 x 30 keeps the image at scale 1, where drawing and pixel
        // coordinates agree.
        EXPECT_EQ(b->grab().toImage().pixelColor(15, 13), QColor(0xD9, 0xDB, 0xDD));
        b->setEnabled(false);
    }
    EXPECT_EQ(withDisable.grab().toImage().pixelColor(15, 13), QColor(0x6A, 0x6C, 0x6E));
    // Without a disabled image the normal one stands in.
    EXPECT_EQ(withoutDisable.grab().toImage().pixelColor(15, 13), QColor(0xD9, 0xDB, 0xDD));
    // A default action makes the button trigger it.
    CCustomImageButton action("TreeCtr/HDMI");
    QAction act("a", nullptr);
    QSignalSpy spy(&act, &QAction::triggered);
    // The click reaches the action exactly once, so the button must not trigger it a second time
    // by a connection of its own.
    action.setDefaultAction(&act);
    action.show();
    QTest::mouseClick(&action, Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
}

// Eight ports to a row of 40 x 100 cells: each bar's track is the cell less
// 3 pixels at the sides, 2 at the top and 14 at the foot (84 high); a load
// of 50 fills its lower 42 rows green, above 100 the whole track red.
TEST(CustomLoadpercent, BarsFollowTheLoadsAndTheShownPorts) {
    CCustomLoadpercent load;
    load.resize(320, 100);
    load.SetPortCount(0, 8);
    load.SetLoadValue(0, 50);
    load.SetLoadValue(1, 150);
    load.SetLoadValue(2, 0);
    load.show();
    const QImage grab = load.grab().toImage();
    const QColor track(60, 60, 60), green(0, 160, 90), red(230, 60, 60);
    // Port 0 has its centre at x = 20, port 1 at 60 and port 2 at 100. The track covers rows 2 to
    // 85, so a load of 50 fills rows 44 to 85, and row 43 is the first one left bare.
    EXPECT_EQ(grab.pixelColor(20, 85), green);
    EXPECT_EQ(grab.pixelColor(20, 44), green);
    EXPECT_EQ(grab.pixelColor(20, 43), track);
    EXPECT_EQ(grab.pixelColor(20, 2), track);
    // A load of 150 is drawn no higher than the track, so red starts at row 2.
    EXPECT_EQ(grab.pixelColor(60, 2), red);
    EXPECT_EQ(grab.pixelColor(60, 85), red);
    EXPECT_EQ(grab.pixelColor(100, 85), track);
    // x = 1 lies within the 3 pixels left free at the side of the cell.
    EXPECT_NE(grab.pixelColor(1, 50), track) << "outside the track";
    // Fewer ports drop the values of the others.
    load.SetPortCount(0, 1);
    EXPECT_EQ(load.GetPortCount(), 1);
    EXPECT_EQ(load.GetValue(0), 50);
    // Port 1 held 150 until the count shrank; a port beyond the count reads 0.
    EXPECT_EQ(load.GetValue(1), 0);
    QSignalSpy spy(&load, &CCustomLoadpercent::DBClick);
    QTest::mouseDClick(&load, Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
}

// The last format added that covers a cell is its editor's format; the
// edit range and the excluded cells decide which cells open an editor.
TEST(CustomTableView, LaterFormatsWinAndOnlyTheEditRangeOpensEditors) {
    // Column titles from the corner on, row titles from row 1 on.
    CCustomTableView table({"", "R", "G", "B"}, {"1", "2"}, QSize(4, 3));
    QStandardItemModel* model = table.GetModel();
    ASSERT_EQ(model->columnCount(), 4);
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->item(0, 2)->text(), QString("G"));
    EXPECT_EQ(model->item(2, 0)->text(), QString("2"));
    table.SetCanEditRange(1, 2, 1, 3);
    // Given without a rectangle, this format covers every cell. The next one covers only part of
    // the table and, being added later, wins there.
    table.SetDataFormat(3, 0, 10, 0.5);
    table.SetDataFormat(QRect(2, 1, 2, 2), 0, 0, 255, 1);  // columns 2-3, rows 1-2
    struct SCase {
        int row, column, decimals;
        double maximum;
    };
    // Cell (1, 1) lies outside the rectangle and keeps 3 decimals and a maximum of 10; the other
    // two lie inside and get 0 decimals and 255.
    for (const SCase& c : {SCase{1, 1, 3, 10}, SCase{1, 2, 0, 255}, SCase{2, 3, 0, 255}}) {
        const CCustomTableView::SFormat f = table.FormatOf(model->index(c.row, c.column));
        EXPECT_EQ(f.decimals, c.decimals) << c.row << "," << c.column;
        EXPECT_EQ(f.maximum, c.maximum) << c.row << "," << c.column;
    }
    // Here the point's x is the row and its y the column, the reverse of the QRect above, whose x
    // is the column.
    table.SetNotEditItem({QPoint(2, 1)});  // row 2, column 1
    EXPECT_TRUE(table.IsCellEditable(model->index(1, 1)));
    EXPECT_FALSE(table.IsCellEditable(model->index(2, 1)));
    // Row 0 holds the column titles and lies outside the edit range.
    EXPECT_FALSE(table.IsCellEditable(model->index(0, 1)));

    table.resize(400, 200);
    table.show();
    QSignalSpy before(&table, &CCustomTableView::EditBefore);
    QSignalSpy ending(&table, &CCustomTableView::EditEnding);
    // Clicks the middle of a cell and returns the first spin box found in the viewport, or null if
    // none was opened. The table must be shown already, and since an open editor would be found by
    // a later click, the excluded cell is tried first.
    auto click = [&](int row, int column) {
        QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier,
                          table.visualRect(model->index(row, column)).center());
        return table.viewport()->findChild<QDoubleSpinBox*>();
    };
    EXPECT_EQ(click(2, 1), nullptr);
    QDoubleSpinBox* editor = click(1, 2);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->decimals(), 0);
    EXPECT_EQ(editor->maximum(), 255.0);
    // One signal in all, so the click on the excluded cell sent none.
    EXPECT_EQ(before.count(), 1);
    // The editor has no decimals, so 200.4 is rounded to 200 before it reaches the model.
    editor->setValue(200.4);
    // Called directly in place of the commit that closing the editor would bring, so the test
    // needs no key or focus events.
    table.itemDelegate()->setModelData(editor, model, model->index(1, 2));
    ASSERT_EQ(ending.count(), 1);
    EXPECT_EQ(ending[0][1].toFloat(), 200.0f);
    EXPECT_EQ(model->item(1, 2)->text(), QString("200"));
}
