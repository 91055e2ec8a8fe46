// The reference-line position dialog and the common-layout dialog.
#include <QPushButton>

#include "CustomLabel.h"
#include "CustomSpinBoxEx.h"
#include "FeedstageTestEnv.h"
#include "SplitLineChangePosition.h"
#include "SplitLinePresetLayoutDlg.h"

// Drives the two reference-line dialogs against sender 0 with three horizontal lines and no
// vertical ones. Neither dialog takes arguments: they find the lines and the selection through the
// shared project data and `data`, so a selection is made before the position dialog is built. The
// tests fill the field or press a cell, then read the outcome from the dialog result, the line
// lists and the recorded calls.
class FeedstageLineDialogTest : public FeedstageTest {
protected:
    void SetUp() override {
        FeedstageTest::SetUp();
        GetProjectData()->SetCurrentSender(0);
        // UpdateSenderLayerInfos reads the device's lines into the local copy, so they have to be
        // in place before it.
        DeviceLines({100, 300, 500}, {});
        data->UpdateSenderLayerInfos(0);
    }
};

TEST_F(FeedstageLineDialogTest, PositionIsCorrectedToTheCanvasAndMoved) {
    data->SetSelectSplitLine(0, 0, true, 300);
    CSplitLineChangePosition dialog;
    EXPECT_EQ(dialog.size(), QSize(276, 105));
    // Lines are counted from 1 within their direction: 300 is the second of 100, 300 and 500.
    EXPECT_EQ(dialog.Label()->text(), QString("水平参考线2"));
    EXPECT_EQ(dialog.Field()->value(), 300);
    dialog.Field()->setValue(2000);
    EXPECT_EQ(dialog.Field()->value(), 1080);
    dialog.Field()->setValue(-5);
    EXPECT_EQ(dialog.Field()->value(), 0);
    dialog.Field()->setValue(2000);
    dialog.OkButton()->click();
    EXPECT_EQ(dialog.result(), 1);
    // The line at 300 goes to the corrected 1080 and the list is sorted again, so it ends up last.
    EXPECT_EQ(Lines(true), (QList<int>{100, 500, 1080}));
    bool hori = false;
    int pos = -1;
    ASSERT_TRUE(data->GetSelectSplitLine(0, 0, hori, pos));
    EXPECT_TRUE(hori);
    EXPECT_EQ(pos, 1080);
}

TEST_F(FeedstageLineDialogTest, WithoutASelectedLineNothingMovesButTheSetIsSent) {
    CSplitLineChangePosition dialog;
    EXPECT_EQ(dialog.Label()->text(), QString("垂直参考线0"));
    EXPECT_EQ(dialog.Field()->value(), 0);
    logic.calls.clear();
    dialog.OkButton()->click();
    EXPECT_EQ(Lines(true), (QList<int>{100, 300, 500}));
    EXPECT_TRUE(Lines(false).isEmpty());
    EXPECT_EQ(logic.calls.size(), 3);  // both directions and the output finish
}

TEST_F(FeedstageLineDialogTest, LayoutGridAndItsChoice) {
    CSplitLinePresetLayoutDlg dialog;
    EXPECT_EQ(dialog.size(), QSize(650, 325));
    const char* expected[7][5] = {
        {"窗口数量", "行 x 列", "行 x 列", "行 x 列", "行 x 列"},
        {"2", "1x2", "2x1", "-", "-"},
        {"3", "1x3", "3x1", "-", "-"},
        {"4", "1x4", "4x1", "2x2", "-"},
        {"5", "1x5", "5x1", "-", "-"},
        {"6", "1x6", "6x1", "2x3", "3x2"},
        {"8", "1x8", "8x1", "2x4", "4x2"},
    };
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 5; ++c) {
            QPushButton* b = dialog.Cell(r, c);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->text(), QString(expected[r][c])) << r << "," << c;
            const bool choice = r > 0 && c > 0 && b->text() != "-";
            EXPECT_EQ(b->isEnabled(), choice) << r << "," << c;
        }
    EXPECT_EQ(dialog.Cell(7, 0), nullptr);
    EXPECT_FALSE(dialog.OkButton()->isEnabled());

    data->SetSelectSplitLine(0, 0, true, 300);
    emit dialog.Cell(5, 3)->pressed();  // 2x3
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    EXPECT_EQ(dialog.Rows(), 2);
    EXPECT_EQ(dialog.Cols(), 3);
    dialog.OkButton()->click();
    EXPECT_EQ(dialog.result(), 1);
    // Two rows split 1080 at 540; three columns split 1920 at 640 and 1280. The old lines are
    // replaced, not added to.
    EXPECT_EQ(Lines(true), QList<int>{540});
    EXPECT_EQ(Lines(false), (QList<int>{640, 1280}));
    bool hori = false;
    int pos = 0;
    EXPECT_FALSE(data->GetSelectSplitLine(0, 0, hori, pos));
}

TEST_F(FeedstageLineDialogTest, EightRowsAndCancel) {
    {
        CSplitLinePresetLayoutDlg dialog;
        emit dialog.Cell(6, 2)->pressed();  // 8x1
        dialog.OkButton()->click();
        // Eight rows need seven dividers, one column needs none.
        EXPECT_EQ(Lines(true).size(), 7);
        EXPECT_TRUE(Lines(false).isEmpty());
    }
    CSplitLinePresetLayoutDlg dialog;
    emit dialog.Cell(3, 3)->pressed();
    logic.calls.clear();
    dialog.CancelButton()->click();
    EXPECT_EQ(dialog.result(), 0);
    // The cancelled 2x2 would have left one horizontal line; seven show that the first dialog's
    // layout stands.
    EXPECT_EQ(Lines(true).size(), 7);
    EXPECT_TRUE(logic.calls.isEmpty());
}

TEST_F(FeedstageLineDialogTest, PressingACellReleasesThePreviousOne) {
    CSplitLinePresetLayoutDlg dialog;
    emit dialog.Cell(5, 3)->pressed();  // 2x3
    emit dialog.Cell(6, 2)->pressed();  // 8x1
    // Emitting the signal does not toggle a button by itself, so the dialog has to move the check
    // mark.
    EXPECT_FALSE(dialog.Cell(5, 3)->isChecked());
    EXPECT_TRUE(dialog.Cell(6, 2)->isChecked());
    EXPECT_EQ(dialog.Rows(), 8);
    EXPECT_EQ(dialog.Cols(), 1);
    EXPECT_FALSE(dialog.Cell(0, 1)->isCheckable());
    EXPECT_FALSE(dialog.Cell(1, 0)->isCheckable());
}
