// The whole-screen quick factory reset: which boxes the setup offers and the
// dialog's size, the seam boxes excluding each other, the order of the
// steps with the progress range each gets, and the messages of a failure.
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "ConfigData.h"
#include "ControlFixture.h"
#include "CustomGroupBox.h"
#include "CustomProgressbar.h"
#include "QuickRestoreFactoryDlg.h"

using namespace controltest;

namespace {

// Drives the quick restore dialog through its own check boxes and buttons, then compares the
// calls, messages and waits that were recorded on the way. Setup prepares the switches, senders
// and receivers, Make builds the dialog from them, and Run ticks boxes and presses OK. Setup has
// to come first, because the dialog settles its boxes and its size while it is built. The hooks
// answer message boxes on the spot, so everything an OK press causes is in the lists by the time
// Run returns.
QString Tr(const char* text) {
    return QCoreApplication::translate("CQuickRestoreFactoryDlg", text);
}

class QuickRestore : public CControlFixture {
protected:
    void SetUp() override {
        CControlFixture::SetUp();
        // Keeps the bar created last, so that the message hook and the range stamps can ask it for
        // its state.
        CCustomProgressbar::SetCreateHook([this](CCustomProgressbar* b) { bar = b; });
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            // The three lists grow together: one index means the same message box in each. Reading
            // the bar here, before the answer is given, catches its state at the moment the box
            // appears.
            boxes << box->Text();
            endedAtBox << (bar && bar->IsEnded());
            // -1 stands for a box shown before any bar was created.
            valueAtBox << (bar ? bar->GetValue() : -1);
            // A question gets the answer the test has chosen, and a plain message is closed with
            // OK. Without an answer the click in Run would wait for a user.
            box->Answer(box->IsQuestion() ? answer : CMB_Ok);
        });
        control::SetPauseHook([this](int ms) { pauses << ms; });
    }
    void TearDown() override {
        // The dialog was built with the fixture's parent widget, so it goes before the base class
        // tears its own things down.
        dlg.reset();
        CCustomProgressbar::SetCreateHook(nullptr);
        CControlFixture::TearDown();
    }
    // The setup's switches as the program's settings file gives them.
    // Each time a new file: Qt's settings cache takes a rewrite of the same
    // size within one tick of the file clock for the file it read before.
    void Switches(bool seams, bool colour) {
        const QString path = dir.filePath(QString("ui-%1.ini").arg(++files));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // arg() fills every place that bears the lowest number left, so each argument sets both
        // the Support and the Show key of its kind. Switches(true, false) writes 1, 1, 0, 0.
        f.write(QString("[Config]\nSupportBlendline=%1\nShowBlendline=%1\n"
                        "SupportGamutAdjustment=%2\nShowGamutAdjustment=%2\n")
                    .arg(int(seams))
                    .arg(int(colour))
                    .toLatin1());
        // Closing writes out the buffered text. Load_UI opens the file by its path and could
        // otherwise find it empty.
        f.close();
        GetConfigData()->Load_UI(path);
    }
    // Two online senders, each with a receiver on port 0; the second's
    // receiver does soft edge and gamut.
    void Setup(bool seams, bool colour) {
        Switches(seams, colour);
        AddSender();
        AddSender();
        sender.ports = 1;
        // The seam boxes need this label on the current sender as well as the seam switch and a
        // receiver that can do it.
        sender.At(0).flags << "IsSupportAdvancedBlendlineLabel";
        // The three numbers return in the logs as "0,0,0" and "1,0,0". The first receiver can do
        // neither kind, so an offered box shows that the search went on to the second sender.
        receiver.rcvs = {{0, 0, 0, false, false}, {1, 0, 0, true, true}};
    }
    CQuickRestoreFactoryDlg* Make() {
        // The new dialog is complete before the old one is destroyed by the assignment. Pointers
        // from an earlier Make are dead afterwards.
        dlg = std::make_unique<CQuickRestoreFactoryDlg>(parent.get());
        return dlg.get();
    }
    // Presses OK on a shown dialog with the given boxes.
    void Run(bool senders, bool allSeams, bool cabinet, bool colour) {
        // A dialog that exists is used again, so a second Run presses OK on the same one. A test
        // that wants a fresh dialog resets dlg or calls Make first.
        if (!dlg) Make();
        dlg->GetSendersBox()->setChecked(senders);
        dlg->GetAllSeamsBox()->setChecked(allSeams);
        dlg->GetCabinetSeamsBox()->setChecked(cabinet);
        dlg->GetColourBox()->setChecked(colour);
        // setChecked emits toggled but not clicked, so the dialog is told by hand to bring itself
        // up to date.
        dlg->UpdateCheck();
        dlg->show();
        // Cleared after building and showing, so that both logs hold just what the OK press
        // causes. The message and pause lists are not cleared here; a test that runs several times
        // does so itself where it compares them.
        sender.calls.clear();
        rcvLog.calls.clear();
        dlg->GetOkButton()->click();
    }
    // Stamps every receiver-side call with the watcher's range and the bar's
    // value at the time.
    void StampRanges() {
        // The stamp ends each logged call: "@31-46=38" is a call made while the step owned 31 to
        // 46 and the bar stood at 38.
        rcvLog.stamp = [this] {
            if (!bar) return QString("@none");
            const SProgressWatcherEx2* w = bar->GetProgressWatcher();
            return QString("@%1-%2=%3").arg(w->rangeBegin).arg(w->rangeEnd).arg(bar->GetValue());
        };
    }

    QTemporaryDir dir;
    int files = 0;
    std::unique_ptr<CQuickRestoreFactoryDlg> dlg;
    CCustomProgressbar* bar = nullptr;
    StandardButton answer = CMB_Yes;
    QStringList boxes;
    QList<bool> endedAtBox;
    QList<int> valueAtBox;
    QList<int> pauses;
};

// The heights add up from parts: 180 without the receivers group, 40 for the group, 60 for the two
// seam boxes and 30 for the colour box. So seams alone give 180 + 40 + 60 = 280, colour alone 250,
// and both 310.
TEST_F(QuickRestore, BoxesAndSizeFollowTheSetupAndTheReceivers) {
    struct Case {
        bool seamSetup, colourSetup, seams, colour;
        int height;
    } cases[] = {
        {true, true, true, true, 310},
        {true, false, true, false, 280},
        {false, true, false, true, 250},
        {false, false, false, false, 180},
    };
    Setup(true, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        // Only the switches change from case to case. The senders and receivers stay able to do
        // both kinds, so the switches alone decide.
        Switches(c.seamSetup, c.colourSetup);
        CQuickRestoreFactoryDlg* d = Make();
        EXPECT_EQ(d->size(), QSize(480, c.height));
        EXPECT_EQ(d->minimumSize(), d->maximumSize()) << "fixed";
        EXPECT_EQ(d->windowTitle(), Tr("整屏快速恢复出厂设置"));
        EXPECT_TRUE(d->GetSendersBox()->isChecked());
        // The dialog is not shown here, so isVisible() would be false for every child.
        // isVisibleTo() tells whether the child would show along with the given ancestor.
        EXPECT_EQ(d->GetReceiversGroup()->isVisibleTo(d), c.seams || c.colour);
        EXPECT_EQ(d->GetAllSeamsBox()->isVisibleTo(d->GetReceiversGroup()), c.seams);
        EXPECT_EQ(d->GetCabinetSeamsBox()->isVisibleTo(d->GetReceiversGroup()), c.seams);
        EXPECT_EQ(d->GetColourBox()->isVisibleTo(d->GetReceiversGroup()), c.colour);
        // A box that is not offered must also start unchecked, or OK would run a step the user
        // cannot see.
        EXPECT_EQ(d->GetAllSeamsBox()->isChecked(), c.seams);
        EXPECT_FALSE(d->GetCabinetSeamsBox()->isChecked());
        EXPECT_EQ(d->GetColourBox()->isChecked(), c.colour);
        EXPECT_TRUE(d->GetOkButton()->isEnabled());
        EXPECT_EQ(d->GetOkButton()->size(), QSize(86, 26));
        EXPECT_EQ(d->GetSendersBox()->height(), 26);
    }
}

TEST_F(QuickRestore, OnlyOnlineSendersReceiversAndTheCurrentSendersLabelCount) {
    Setup(true, true);
    // The receiver that could do both is behind an offline sender.
    sender.At(1).online = false;
    // Both switches are on, yet the height is that of a dialog without the receivers group.
    EXPECT_EQ(Make()->size(), QSize(480, 180));
    EXPECT_EQ(receiver.scanned, QStringList{"0,0,0"});
    // Online again, but the current sender has no seam label.
    sender.At(1).online = true;
    sender.At(0).flags.clear();
    // 250 is the height with the colour box alone: the gamut receiver counts again, but the seam
    // boxes stay away.
    EXPECT_EQ(Make()->size(), QSize(480, 250));
    // The scan ends at the first receiver that has shown both kinds.
    receiver.rcvs << SFakeRcv{1, 0, 1, true, true};
    // The dialogs built above have already logged their scans, so the list is emptied to show the
    // next one alone.
    receiver.scanned.clear();
    Make();
    EXPECT_EQ(receiver.scanned, (QStringList{"0,0,0", "1,0,0"}));
}

TEST_F(QuickRestore, SeamBoxesExcludeEachOtherAndOkNeedsABox) {
    Setup(true, true);
    CQuickRestoreFactoryDlg* d = Make();
    d->show();
    d->GetCabinetSeamsBox()->click();
    EXPECT_TRUE(d->GetCabinetSeamsBox()->isChecked());
    EXPECT_FALSE(d->GetAllSeamsBox()->isChecked());
    d->GetAllSeamsBox()->click();
    EXPECT_TRUE(d->GetAllSeamsBox()->isChecked());
    EXPECT_FALSE(d->GetCabinetSeamsBox()->isChecked());
    // This leaves both seam boxes clear, which is allowed: they exclude each other, but neither is
    // required. With the colour box cleared next, the senders box alone keeps OK enabled.
    d->GetAllSeamsBox()->click();
    d->GetColourBox()->click();
    EXPECT_TRUE(d->GetOkButton()->isEnabled());
    d->GetSendersBox()->click();
    EXPECT_FALSE(d->GetOkButton()->isEnabled()) << "no box checked";
    d->GetColourBox()->click();
    EXPECT_TRUE(d->GetOkButton()->isEnabled());
    d->GetCancelButton()->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), 0);
    // The log was not cleared in this test, so building and showing the dialog must not have sent
    // anything either.
    EXPECT_TRUE(sender.calls.isEmpty()) << "Cancel sends nothing";
}

TEST_F(QuickRestore, ThreeStepsShareTheBarInThirds) {
    Setup(true, true);
    colorBright.coefs["0,0,0"].enabled = 1;
    colorBright.coefs["1,0,0"].enabled = 1;
    colorBright.enableResult["1,0,0"] = 7;  // passed over, its record kept
    StampRanges();
    // Set beforehand so that the false found at the end can only come from the run.
    GetRuntimeData()->SetModifyColorTempCheck(true);
    Run(true, true, false, true);
    // g = 3, m = 31: seams 0-31, colour reset 31-46, close 46-61, senders
    // 61-76. The seam run ends at 31; each colour step moves by receiver n of
    // 2 before it: 31 + 15 * 1 / 2 = 38, 46 + 7 = 53.
    EXPECT_EQ(
        rcvLog.calls,
        (QStringList{
            "DetectPortReceiver(-1,-1,null)@1-100=5", "ResetAllData@0-31=5",
            "ResetAllBlendline(-1,-1,-1)@0-31=5", "SaveAllReset@0-31=5",
            "SetGamutCoefZero(0,0,0)@31-46=31", "SetGamutCoefZero(1,0,0)@31-46=31",
            "LoadRcvFlashBase(-1,-1,-1)@31-46=38", "SetColorGamutAdjEnable(0,0,0,0)@46-61=38",
            "SetColorGamutAdjEnable(1,0,0,0)@46-61=46", "LoadRcvFlashBase(-1,-1,-1)@46-61=53"}));
    EXPECT_EQ(sender.calls, (QStringList{"DetectAllSender", "RestoreFactory(all,0000,61-76)"}));
    // One 50 ms wait after the reset request, then 100 passes of 80 ms.
    ASSERT_EQ(pauses.size(), 101);
    EXPECT_EQ(pauses.first(), 50);
    EXPECT_EQ(pauses.count(80), 100);
    EXPECT_EQ(colorBright.coefs["0,0,0"].enabled, 0);
    EXPECT_EQ(colorBright.coefs["1,0,0"].enabled, 1);
    EXPECT_EQ(boxes, (QStringList{Tr("设备将进行快速恢复出厂设置，是否继续？"),
                                  Tr("快速恢复出厂设置成功。")}));
    // The bar is still running behind the question and has ended before the success message.
    EXPECT_EQ(endedAtBox, (QList<bool>{false, true}));
    EXPECT_FALSE(GetRuntimeData()->GetModifyColorTempCheck());
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0xFFFFFFFF});
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), 1);
}

// With one step the share is the whole 95, and the senders get 95 / 2 = 47 in whole numbers. In
// the three-step run the share was 95 / 3 = 31 and its half 15, hence 61-76 there.
TEST_F(QuickRestore, SendersAloneTakeHalfOfTheWholeShare) {
    Setup(false, false);
    Run(true, false, false, false);
    EXPECT_EQ(sender.calls, (QStringList{"DetectAllSender", "RestoreFactory(all,0000,0-47)"}));
    // The waits belong to the seam step, which does not run here.
    EXPECT_TRUE(pauses.isEmpty());
    EXPECT_EQ(rcvLog.calls, QStringList{"DetectPortReceiver(-1,-1,null)"});
}

TEST_F(QuickRestore, TheQuestionNamesTheIpResetOnlyWithTheSendersBox) {
    Setup(true, true);
    const QString plain = Tr("设备将进行快速恢复出厂设置，是否继续？");
    const QString ip = Tr("设备将进行快速恢复出厂设置（包括主控IP重置），是否继续？");
    // Declining keeps the dialog open, so all four cases use the same one. The text must therefore
    // be chosen when OK is pressed, not when the dialog is built.
    answer = CMB_No;
    struct Case {
        bool senders, specified, star;
        QString text;
    } cases[] = {
        {true, false, false, plain},
        {true, true, false, ip},
        {true, false, true, ip},
        {false, true, true, plain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + (c.senders ? " senders" : ""));
        // Either the detect strategy 2 or the star net is enough for the longer text. The last
        // case has both and still gets the plain one, because the senders box is clear.
        GetConfigData()->SetDetectStrategy(EnHwDetectStrategy(c.specified ? 2 : 0));
        sender.starNet = c.star;
        boxes.clear();
        // The colour box is checked in each case so that OK stays enabled when the senders box is
        // clear.
        Run(c.senders, false, false, true);
        EXPECT_EQ(boxes, QStringList{c.text});
        // Declined: nothing changes and the dialog stays open.
        EXPECT_EQ(sender.calls, QStringList{"DetectAllSender"});
        EXPECT_EQ(rcvLog.calls, QStringList{"DetectPortReceiver(-1,-1,null)"});
        EXPECT_TRUE(dlg->isVisible());
    }
}

TEST_F(QuickRestore, NoSenderDetectedStopsBeforeTheQuestion) {
    Setup(true, true);
    // Two ways to have no sender: here detection itself returns an error, further down it succeeds
    // with a count of 0. Both must give the same message.
    sender.detectResult = 0x80000001;
    Run(true, false, false, false);
    EXPECT_EQ(boxes, QStringList{Tr("没有探测到主控。")});
    EXPECT_EQ(endedAtBox, QList<bool>{true});
    EXPECT_TRUE(rcvLog.calls.isEmpty());
    sender.detectResult = 0;
    sender.detected = 0;
    boxes.clear();
    Run(true, false, false, false);
    EXPECT_EQ(boxes, QStringList{Tr("没有探测到主控。")});
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_TRUE(host.refreshes.isEmpty());
}

TEST_F(QuickRestore, AFailingStepShowsItsTwoMessagesAndStops) {
    Setup(true, true);
    const QString reset = Tr("颜色亮度调整重置失败。");
    struct Case {
        const char* name;
        bool cabinet, colour;
        uint32_t save;
        // One answer for each flash load, in order. {false} fails the load after the colour reset;
        // {true, false} lets that one pass and fails the load after the close.
        QList<bool> flash;
        // The first message names the part that failed, the second the whole step.
        QStringList messages;
    } cases[] = {
        {"flash after the colour reset",
         false,
         true,
         0,
         {false},
         {Tr("重置颜色调整失败。"), reset}},
        {"flash after the colour close",
         false,
         true,
         0,
         {true, false},
         {Tr("颜色调整关闭调整状态失败。"), reset}},
        {"all seams",
         false,
         false,
         5,
         {},
         {Tr("重置高级修缝所有缝隙失败。"), Tr("高级修缝系数重置失败。")}},
        {"cabinet seams",
         true,
         true,
         5,
         {},
         {Tr("重置高级修缝箱体缝隙失败。"), Tr("高级修缝系数重置失败。")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        advBlendline.saveResult = c.save;
        colorBright.flashResults = c.flash;
        boxes.clear();
        endedAtBox.clear();
        // The all-seams box is ticked only where the save is to fail and the cabinet box is clear.
        // The cabinet case also ticks colour, yet expects seam messages alone, since the seam step
        // comes first and ends the run.
        Run(true, c.save != 0 && !c.cabinet, c.cabinet, c.colour);
        // mid(1) leaves out the question, which is the first box of every run.
        EXPECT_EQ(boxes.mid(1), c.messages);
        EXPECT_EQ(endedAtBox.mid(1), (QList<bool>{true, true}));
        EXPECT_EQ(sender.calls, QStringList{"DetectAllSender"}) << "the senders are not reset";
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_TRUE(host.refreshes.isEmpty());
    }
}

TEST_F(QuickRestore, CabinetSeamsGoReceiverByReceiver) {
    Setup(true, false);
    pauses.clear();
    Run(false, false, true, false);
    // One border call for each of the two receivers, differing in the fourth number, then a single
    // save for both.
    EXPECT_EQ(rcvLog.calls,
              (QStringList{"DetectPortReceiver(-1,-1,null)",
                           "ModifyRcvBlendlineBorder(1,0,1,0,0,0,0,0,1)",
                           "ModifyRcvBlendlineBorder(1,0,1,1,0,0,0,0,1)", "SaveAllReset"}));
    EXPECT_EQ(pauses.mid(0, 2), (QList<int>{50, 50}));
    // Two waits of 50 ms, one for each receiver, and the 100 passes after the save. Resetting all
    // seams at once needs one request and so 101.
    EXPECT_EQ(pauses.size(), 102);
    // g = 1: the seam step runs the bar up to 95; at the question it shows 5.
    EXPECT_EQ(valueAtBox, (QList<int>{5, 100}));
    EXPECT_EQ(dlg->result(), 1);
}

// The colour reset goes on past a receiver that refuses its zero
// coefficients; the step's result is that of the last receiver.
TEST_F(QuickRestore, TheColourResetAnswersWithTheLastReceiversResult) {
    Setup(false, true);
    const struct {
        const char* name;
        QString refusing;
        bool ok;
    } cases[] = {{"the first refuses", "0,0,0", true}, {"the last refuses", "1,0,0", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The refusal of the case before must go, or both receivers would refuse in the second
        // case.
        colorBright.zeroResult.clear();
        colorBright.zeroResult.insert(c.refusing, 0xE0830001);
        boxes.clear();
        // The first case ends in success and closes its dialog, so the second starts with a new
        // one.
        dlg.reset();
        Run(true, false, false, true);
        const QStringList zeroed = rcvLog.calls.filter("SetGamutCoefZero");
        EXPECT_EQ(zeroed, (QStringList{"SetGamutCoefZero(0,0,0)", "SetGamutCoefZero(1,0,0)"}))
            << "every receiver is zeroed";
        if (c.ok) {
            EXPECT_EQ(boxes.mid(1), QStringList{Tr("快速恢复出厂设置成功。")});
            EXPECT_TRUE(sender.calls.join(" ").contains("RestoreFactory"));
        } else {
            EXPECT_EQ(boxes.mid(1), QStringList{Tr("颜色亮度调整重置失败。")});
            EXPECT_EQ(sender.calls, QStringList{"DetectAllSender"}) << "the senders are not reset";
            EXPECT_TRUE(dlg->isVisible());
        }
    }
}

TEST_F(QuickRestore, FailingSendersStep) {
    Setup(false, false);
    // This step has a single message of its own, unlike the flash and seam failures with two.
    sender.restoreResult = 0x80000002;
    Run(true, false, false, false);
    EXPECT_EQ(boxes.mid(1), QStringList{Tr("所有主控恢复出厂设置失败。")});
    EXPECT_TRUE(dlg->isVisible());
    // OK can be pressed again.
    sender.restoreResult = 0;
    boxes.clear();
    Run(true, false, false, false);
    EXPECT_EQ(boxes.last(), Tr("快速恢复出厂设置成功。"));
}

}  // namespace
