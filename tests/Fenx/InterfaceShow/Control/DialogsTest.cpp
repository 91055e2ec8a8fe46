// The rename dialog's byte limit in GBK, typed with the keyboard, and the
// port selection dialog's states and its write-back into the group's mask.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "CustomLabel.h"
#include "RenameDlg.h"
#include "SelectPortDlg.h"

namespace {

// Types characters that have no key of their own, one key event each, as an
// input method hands them to the edit.
void Type(QWidget* w, const QString& text) {
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// A limit of 32 leaves room for 31 bytes, and an ASCII letter takes one byte in GBK. The 32nd
// letter is taken back as soon as it is typed, leaving the cursor at the end.
TEST(RenameDlg, KeepsAtMostLimitLessOneAsciiBytes) {
    CRenameDlg dlg(nullptr, "T", 32);
    EXPECT_EQ(dlg.size(), QSize(270, 95));
    QLineEdit* edit = dlg.GetEdit();
    dlg.setEditString(QString());
    QTest::keyClicks(edit, QString(31, 'a'));
    EXPECT_EQ(edit->text(), QString(31, 'a'));
    QTest::keyClicks(edit, "b");
    EXPECT_EQ(edit->text(), QString(31, 'a')) << "the 32nd byte is undone";
    EXPECT_EQ(edit->cursorPosition(), 31);
    EXPECT_TRUE(dlg.GetOkButton()->isEnabled());
}

// Each of these characters takes two GBK bytes, so fifteen make 30. A sixteenth would make 32,
// past the 31 that fit, and is refused whole, leaving one byte unused.
TEST(RenameDlg, KeepsFifteenChineseCharacters) {
    CRenameDlg dlg(nullptr, "T", 32);
    QLineEdit* edit = dlg.GetEdit();
    dlg.setEditString(QString());
    Type(edit, QString(15, QChar(0x4E2D)));
    EXPECT_EQ(edit->text().size(), 15);
    Type(edit, QString(QChar(0x6587)));
    EXPECT_EQ(edit->text(), QString(15, QChar(0x4E2D)));
    EXPECT_EQ(edit->cursorPosition(), 15);
}

TEST(RenameDlg, CountsGbkAndKeepsTheCursorInTheMiddle) {
    EXPECT_EQ(CRenameDlg::GbkLength(QString(2, QChar(0x4E2D))), 4);
    CRenameDlg dlg(nullptr, "T", 5);
    QLineEdit* edit = dlg.GetEdit();
    // Four GBK bytes pass a limit of 5 (UTF-8 would take six).
    dlg.setEditString(QString(2, QChar(0x4E2D)));
    EXPECT_EQ(edit->text(), QString(2, QChar(0x4E2D)));
    dlg.setEditString("abcd");
    edit->setCursorPosition(2);
    // "abcd" already fills the four bytes a limit of 5 allows, so the inserted letter would be a
    // fifth.
    QTest::keyClicks(edit, "x");
    EXPECT_EQ(edit->text(), "abcd");
    EXPECT_EQ(edit->cursorPosition(), 2) << "where the refused key went in";
    // Emptied, OK is off; typing again turns it on.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_FALSE(dlg.GetOkButton()->isEnabled());
    QTest::keyClicks(edit, "y");
    EXPECT_TRUE(dlg.GetOkButton()->isEnabled());
    EXPECT_EQ(dlg.getEditString(), "y");
}

// The preset name is selected once the dialog runs, so typing replaces it.
TEST(RenameDlg, PresetTextIsSelectedForOvertyping) {
    CRenameDlg dlg(nullptr, "T", 32);
    dlg.setEditString("Left");
    EXPECT_TRUE(dlg.GetEdit()->selectedText().isEmpty());
    // The selection is made by a pending event, so the check for no selection has to come before
    // this call.
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg.GetEdit()->selectedText(), "Left");
}

TEST(RenameDlg, TooLongPresetGivesTheLastAcceptedTextAndAttachGrows) {
    {
        // This dialog is destroyed before the next one exists, so "kept" can reach the second only
        // through state that outlives a dialog.
        CRenameDlg first(nullptr, "T", 48);
        first.setEditString("kept");
    }
    CRenameDlg dlg(nullptr, "T", 4);
    dlg.setEditString("toolong");
    EXPECT_EQ(dlg.getEditString(), "kept");
    dlg.setAttach("note");
    EXPECT_EQ(dlg.size(), QSize(270, 115));
    // The dialog is not shown here, so isVisible() would be false either way; isHidden() tells
    // whether the label itself was hidden.
    EXPECT_FALSE(dlg.GetAttachLabel()->isHidden());
    dlg.GetCancelButton()->click();
    EXPECT_EQ(dlg.result(), 0);
}

// In the mask, port p counted from 0 is bit p % 8 of byte p / 8, lowest bit first, while taken
// holds one byte per port. OK writes into the caller's mask, which therefore has to outlive the
// dialog.
class SelectPort : public ::testing::Test {
protected:
    // Ports 1 to 6 taken (1 to 4 by another group, 5 and 6 by this one).
    void Make(int ports) {
        for (int p = 0; p < 6; ++p) taken[p] = 1;
        // 0x30 sets bits 4 and 5. A port that is taken but missing from the mask belongs to
        // another group.
        mask[0] = 0x30;
        mask[2] = 0x80;  // beyond the 20 ports: stays
        dlg.Init("Group", mask, ports, taken);
    }
    unsigned char mask[20] = {};
    unsigned char taken[160] = {};
    CSelectPortDlg dlg{nullptr};
};

TEST_F(SelectPort, OtherGroupsPortsGreyedOwnSelectableAllPartial) {
    Make(20);
    // Four ports to a row give 20 / 4 = 5 rows of 25 pixels.
    EXPECT_EQ(dlg.size(), QSize(510, 5 * 25 + 130));
    for (int p = 0; p < 20; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(dlg.GetPortBox(p)->isEnabled(), p >= 4);
        EXPECT_EQ(dlg.GetPortBox(p)->isChecked(), p < 6);
    }
    EXPECT_EQ(dlg.GetPortBox(4)->text(),
              QCoreApplication::translate("CSelectPortDlg", "输出口%1").arg(5));
    // Only selectable ports count here: 2 of the 16 are ticked.
    EXPECT_EQ(dlg.GetAllBox()->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(dlg.GetHeading()->text().endsWith(" Group"));
    QList<bool> state = dlg.GetPortState();
    EXPECT_FALSE(state[0]) << "another group's port";
    EXPECT_TRUE(state[4]);
}

TEST_F(SelectPort, SelectAllThenOkSetsTheSelectableBits) {
    Make(20);
    dlg.GetAllBox()->click();
    EXPECT_EQ(dlg.GetAllBox()->checkState(), Qt::Checked);
    for (int p = 4; p < 20; ++p) EXPECT_TRUE(dlg.GetPortBox(p)->isChecked()) << p;
    dlg.GetOkButton()->click();
    EXPECT_EQ(dlg.result(), 1);
    EXPECT_EQ(mask[0], 0xF0) << "bits 0 to 3 untouched, 4 to 7 set";
    EXPECT_EQ(mask[1], 0xFF);
    EXPECT_EQ(mask[2], 0x8F) << "bits 16 to 19 set, the rest as it was";
}

TEST_F(SelectPort, UntickingAndCancel) {
    Make(20);
    dlg.GetPortBox(5)->click();
    EXPECT_EQ(dlg.GetAllBox()->checkState(), Qt::PartiallyChecked);
    // The other group's four boxes stay ticked, yet the "all" box becomes unchecked.
    dlg.GetPortBox(4)->click();
    EXPECT_EQ(dlg.GetAllBox()->checkState(), Qt::Unchecked);
    dlg.GetCancelButton()->click();
    EXPECT_EQ(dlg.result(), 0);
    EXPECT_EQ(mask[0], 0x30) << "cancel writes nothing";
}

TEST(SelectPortSize, SevenPortsAndAllTaken) {
    CSelectPortDlg dlg(nullptr);
    EXPECT_EQ(dlg.size(), QSize(510, 235));
    unsigned char mask[1] = {};
    unsigned char taken[160];
    std::fill(std::begin(taken), std::end(taken), 1);
    dlg.Init("G", mask, 7, taken);
    // Seven ports need two rows, 2 x 25 + 130 = 180.
    EXPECT_EQ(dlg.size(), QSize(510, 180));
    EXPECT_FALSE(dlg.GetAllBox()->isEnabled());
    // The mask is empty, so all seven ports belong to others and nothing is selectable.
    EXPECT_EQ(dlg.GetAllBox()->checkState(), Qt::Checked);
    CSelectPortDlg big(nullptr);
    std::vector<unsigned char> wide(40);
    // The count is held to 160 ports, or 20 mask bytes, and a null taken array is accepted.
    big.Init("G", wide.data(), 500, nullptr);
    EXPECT_EQ(big.GetPortCount(), 160);
}

}  // namespace
