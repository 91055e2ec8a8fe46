/*
 * Drives the depth and rate dialog without a user. A test prepares the fake sender and feedstage,
 * builds the dialog, triggers menu entries and calls ButtonClicked with 2 for OK or 3 for Cancel.
 * It then reads the outcome from the dialog's result (1 after OK, 2 after Cancel, 0 while still
 * open), the project's sender, the values recorded as sent to the device, and the refreshes asked
 * of the host. Fake values that decide the menus have to be set before the dialog is built.
 */
#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "CustomComboBox.h"
#include "CustomLabel.h"
#include "DialogFeedstage.h"
#include "DialogFixture.h"
#include "NullFeedstage.h"
#include "SetDepthRateDlg.h"

namespace {

// Overrides just the two answers these tests vary and leaves the rest to CNullFeedstage. The flags
// are handed out whether or not the limit counts as exceeded, so a test sets both fields to
// provoke a particular warning.
class CFakeFeedstage : public CNullFeedstage {
public:
    float inputRate = 0;
    bool exceeded = false;
    unsigned flags = 0;
    float GetAllInputMaxRate(int) override { return inputRate; }
    bool IsMustBeTmodeByOutput(int, unsigned& out) override {
        out = flags;
        return exceeded;
    }
};

class DepthRateDialog : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The dialogs get a plain pointer to a member of this fixture, so TearDown has to clear it
        // before the fixture is destroyed.
        SetDialogFeedstage(&feedstage);
    }
    void TearDown() override {
        SetDialogFeedstage(nullptr);
        DialogTest::TearDown();
    }
    // The menu index follows the order in which findChildren returns the dialog's menus: 0 is the
    // rate menu and 1 the depth menu.
    static QStringList Items(CSetDepthRateDlg& dlg, int menu) {
        QStringList out;
        for (QAction* a : dlg.findChildren<QMenu*>()[menu]->actions()) out << a->text();
        return out;
    }
    // Triggers the entry as a user's click would, so the dialog's own handlers run. A text that is
    // not in the menu triggers nothing and reports no error.
    static void Choose(CSetDepthRateDlg& dlg, int menu, const QString& text) {
        for (QAction* a : dlg.findChildren<QMenu*>()[menu]->actions())
            if (a->text() == text) a->trigger();
    }
    // Finds the button by its caption, the Chinese for OK, and returns null if no button carries
    // it.
    static QPushButton* Ok(CSetDepthRateDlg& dlg) {
        for (QPushButton* b : dlg.findChildren<QPushButton*>())
            if (b->text() == "确定") return b;
        return nullptr;
    }
    CFakeFeedstage feedstage;
};

TEST_F(DepthRateDialog, OfflineSenderOffersAllAndSendsNothing) {
    CSetDepthRateDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "帧率和色深设置");
    EXPECT_EQ(dlg.size(), QSize(348, 130));
    EXPECT_EQ(Items(dlg, 0), QStringList({"50Hz", "60Hz", "120Hz", "240Hz"}));
    EXPECT_EQ(Items(dlg, 1), QStringList({"8bit", "10bit", "12bit"}));
    Choose(dlg, 0, "120Hz");
    Choose(dlg, 1, "10bit");
    dlg.ButtonClicked(2);
    EXPECT_EQ(dlg.result(), 1);
    // With the sender offline, OK still stores both values in the project and asks the host for
    // one refresh, but nothing goes to the device.
    EXPECT_TRUE(sender.depthsSent.isEmpty());
    EXPECT_TRUE(sender.testModeFrames.isEmpty());
    EXPECT_EQ(Sender()->GetSignalFreq(), 120);
    EXPECT_EQ(Sender()->GetColorDepth(), 10);
    ASSERT_EQ(host.refreshes.size(), 1);
    EXPECT_EQ(host.refreshes[0].mask, 0xC00u);
    EXPECT_FALSE(host.refreshes[0].sidePanelPartial);
    EXPECT_TRUE(host.refreshes[0].relayed);
    EXPECT_FALSE(host.refreshes[0].layout);
}

// A device that takes only 8 bit is shown 8 bit, but the project's 10 bit
// stays until OK: Cancel keeps it, OK writes 8 and sends its code.
TEST_F(DepthRateDialog, NoDeepColourSupportShowsEightBitsAndChangesOnlyOnOk) {
    sender.online = true;
    // The device reports code 1, which stands for 10 bit, while 8 bit has code 0. The codes
    // differ, so OK in the second dialog sends 0.
    sender.outputDepth = 1;
    Sender()->SetColorDepth(10);
    {
        CSetDepthRateDlg dlg;
        EXPECT_EQ(Items(dlg, 1), QStringList({"8bit"}));
        EXPECT_EQ(dlg.findChildren<CCustomComboBox*>()[1]->text(), "8bit");
        EXPECT_EQ(Sender()->GetColorDepth(), 10);  // opening changes nothing
        dlg.ButtonClicked(3);
        EXPECT_EQ(dlg.result(), 2);
        EXPECT_EQ(Sender()->GetColorDepth(), 10);
        EXPECT_TRUE(sender.depthsSent.isEmpty());
        EXPECT_TRUE(host.refreshes.isEmpty());
    }
    CSetDepthRateDlg dlg;
    dlg.ButtonClicked(2);
    EXPECT_EQ(dlg.result(), 1);
    EXPECT_EQ(Sender()->GetColorDepth(), 8);
    EXPECT_EQ(sender.depthsSent, QVector<int>({0}));
}

TEST_F(DepthRateDialog, ModelRules) {
    sender.online = true;
    sender.typeValue = 38;  // Abrevane: no 50 Hz
    sender.bits1012 = true;
    {
        CSetDepthRateDlg dlg;
        EXPECT_EQ(Items(dlg, 0), QStringList({"60Hz", "120Hz", "240Hz"}));
        EXPECT_EQ(Items(dlg, 1), QStringList({"8bit", "10bit", "12bit"}));
    }
    // The menus are filled when a dialog is built, so the new model needs a new dialog. bits1012
    // is still true here, which shows that the model alone removes 12 bit.
    sender.typeValue = 0x20013;  // Quarrin: no 12 bit
    CSetDepthRateDlg dlg;
    EXPECT_EQ(Items(dlg, 1), QStringList({"8bit", "10bit"}));
}

TEST_F(DepthRateDialog, InputFasterThanTheProjectRateAsks) {
    sender.online = true;
    feedstage.inputRate = 59.94f;
    // The fixture's reply to the question box. 59.94 Hz of input exceeds the chosen 50 Hz, so OK
    // asks first, and No leaves the dialog open with nothing sent or refreshed.
    answer = CMB_No;
    CSetDepthRateDlg dlg;
    Choose(dlg, 0, "50Hz");
    dlg.ButtonClicked(2);
    EXPECT_EQ(
        boxes,
        QStringList({"工程设置支持的最大帧率(50Hz)小于实际输入的最大帧率(59.94Hz)，是否继续？"}));
    EXPECT_EQ(dlg.result(), 0);  // still open
    EXPECT_TRUE(sender.testModeFrames.isEmpty());
    EXPECT_TRUE(host.refreshes.isEmpty());

    answer = CMB_Yes;
    // Makes the device's present code differ from that of 8 bit, so that the depth is certain to
    // be sent. The rate is still 50 Hz, and this time the question is answered with Yes.
    sender.outputDepth = 1;
    Choose(dlg, 1, "8bit");
    dlg.ButtonClicked(2);
    EXPECT_EQ(dlg.result(), 1);
    EXPECT_EQ(sender.testModeFrames, QVector<bool>({true}));
    EXPECT_EQ(sender.depthsSent, QVector<int>({0}));
}

TEST_F(DepthRateDialog, SameDepthIsNotSentAgain) {
    sender.online = true;
    sender.videoBit = true;
    // Code 1 already means 10 bit, so choosing 10 bit leaves nothing to send, yet the project
    // still stores it.
    sender.outputDepth = 1;
    CSetDepthRateDlg dlg;
    Choose(dlg, 1, "10bit");
    Choose(dlg, 0, "50Hz");
    dlg.ButtonClicked(2);
    EXPECT_TRUE(sender.depthsSent.isEmpty());
    EXPECT_EQ(Sender()->GetColorDepth(), 10);
}

TEST_F(DepthRateDialog, OutputLimitWarns) {
    sender.online = true;
    sender.typeValue = 16;  // Rostavel
    feedstage.exceeded = true;
    feedstage.flags = 0x800;
    CSetDepthRateDlg dlg;
    Choose(dlg, 0, "60Hz");
    EXPECT_EQ(dlg.GetErrorText(), "输出视频区域不能超过260万像素。");
    EXPECT_FALSE(Ok(dlg)->isEnabled());
    EXPECT_EQ(dlg.size(), QSize(348, 175));
    bool shown = false;
    // The dialog is never put on screen, so isVisible would be false for its labels. isVisibleTo
    // tells whether a label would show if the dialog did.
    for (CCustomLabel* label : dlg.findChildren<CCustomLabel*>())
        shown |= label->isVisibleTo(&dlg) && label->text() == dlg.GetErrorText();
    EXPECT_TRUE(shown);
    // The model and the flags are changed under an open dialog; the next choice of a rate picks up
    // both and replaces the text.
    sender.typeValue = 21;
    feedstage.flags = 0x10000000;
    Choose(dlg, 0, "120Hz");
    EXPECT_EQ(dlg.GetErrorText(), "EDID的输出面积不能超过888W。");
}

// A rate the output limits allow, chosen after a warning, leaves the
// warning layout: OK enabled again, the dialog back at 348 x 130 with the
// buttons at (5, 80), the warning hidden and its text cleared; OK then saves.
TEST_F(DepthRateDialog, AnAllowedRateAfterAWarningLeavesTheWarning) {
    sender.online = true;
    sender.typeValue = 16;  // Rostavel
    const struct {
        const char* name;
        const char* rate;
        int stored;
    } cases[] = {
        {"50 Hz is never checked", "50Hz", 50},
        {"120 Hz within the limits", "120Hz", 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        feedstage.exceeded = true;
        feedstage.flags = 0x800;
        CSetDepthRateDlg dlg;
        Choose(dlg, 0, "60Hz");
        ASSERT_FALSE(Ok(dlg)->isEnabled());
        // The lifted limit takes effect when the next rate is chosen, as the dialog asks again
        // then.
        feedstage.exceeded = false;
        Choose(dlg, 0, c.rate);
        EXPECT_TRUE(Ok(dlg)->isEnabled());
        EXPECT_EQ(dlg.size(), QSize(348, 130));
        EXPECT_EQ(Ok(dlg)->parentWidget()->pos(), QPoint(5, 80));
        EXPECT_TRUE(dlg.GetErrorText().isEmpty());
        for (CCustomLabel* label : dlg.findChildren<CCustomLabel*>())
            EXPECT_FALSE(label->isVisibleTo(&dlg) &&
                         label->text() == "输出视频区域不能超过260万像素。");
        // Clicks the real button instead of calling ButtonClicked, because Qt ignores a click on a
        // disabled button; a result of 1 thus also proves that OK works again.
        Ok(dlg)->click();
        EXPECT_EQ(dlg.result(), 1);
        EXPECT_EQ(Sender()->GetSignalFreq(), c.stored);
    }
}

// The limit text by flag, the first of the table's bits present winning;
// the four Rostavel-class models get the smaller area limits.
TEST_F(DepthRateDialog, LimitTextByFlag) {
    sender.online = true;
    feedstage.exceeded = true;
    // Where two flags are set, the lower bit decides: 0x1000 with 0x2000 gives the text for DVI 1
    // to 4. The last row has no known bit, so the text stays empty, but OK is disabled all the
    // same because the limit counts as exceeded.
    const struct {
        uint32_t type;
        unsigned flags;
        const char* text;
    } rows[] = {
        {21, 0x800, "输出视频区域不能超过888万像素。"},
        {24, 0x800 | 0x1000, "输出视频区域不能超过260万像素。"},
        {21, 0x1000 | 0x2000, "DVI1~4的点数和不能超过888万。"},
        {31, 0x2000 | 0x8000000, "DVI5~8的点数和不能超过888万。"},
        {21, 0x8000000 | 0x10000000, "输出口带载面积不能超过655360。"},
        {63, 0x10000000, "EDID的输出面积不能超过260W。"},
        {21, 0x4, ""},  // none of the table's bits: the text stays as it was
    };
    for (const auto& row : rows) {
        sender.typeValue = row.type;
        feedstage.flags = row.flags;
        // A new dialog for each row starts without a warning, so no text is carried over from the
        // row before.
        CSetDepthRateDlg dlg;
        Choose(dlg, 0, "240Hz");
        EXPECT_EQ(dlg.GetErrorText(), QString::fromUtf8(row.text)) << row.type << " " << row.flags;
        EXPECT_FALSE(Ok(dlg)->isEnabled());
    }
}

TEST_F(DepthRateDialog, UnknownRateTextStoresSixty) {
    // 75 Hz is not in the menu. The box still shows the stored rate, but pressing OK without
    // choosing another replaces it with 60.
    Sender()->SetSignalFreq(75);
    CSetDepthRateDlg dlg;
    EXPECT_EQ(dlg.findChildren<CCustomComboBox*>()[0]->text(), "75Hz");
    dlg.ButtonClicked(2);
    EXPECT_EQ(Sender()->GetSignalFreq(), 60);
}

}  // namespace
