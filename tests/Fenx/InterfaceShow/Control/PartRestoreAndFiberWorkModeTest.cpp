// The partial factory reset and the two fibre work mode dialogs offscreen:
// the keep flags and targets of the reset with its messages and the
// automatic-detection pause, the inputs the loop-out drop-downs offer and
// show, what each confirmation sends, and that opening sends nothing.
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "ControlFixture.h"
#include "CustomComboBox.h"
#include "FiberWorkModeDlg.h"
#include "FiberWorkModeLorvenneProDlg.h"
#include "PartRestoreFactoryDlg.h"

using namespace controltest;

namespace {

// Gives a position as dotted text so that tests can compare and log it as one string. kHdmi {1, 2,
// 0, 3, 0} becomes "1.2.0.3.0". The field order here is fixed by the literal strings the tests
// expect, such as "2.4.1.5.1" for the DVI input.
QString Pos(const SSignalPosInfo& p) {
    return QString("%1.%2.%3.%4.%5")
        .arg(p.slotNum)
        .arg(p.boardType)
        .arg(p.boardIndex)
        .arg(p.sourceType)
        .arg(p.sourceIndex);
}

// The fibre and reset requests on top of the shared fake, in one log with
// the video-source side so that their order shows.
class CFibreSenderLogic : public CFakeSenderLogic {
public:
    // Keeps a reference to the caller's list, not a copy, so the list must outlive this object.
    explicit CFibreSenderLogic(QStringList& log) : m_log(log) {}
    // Mode by sender index. SetFiberMode does not write here, so a dialog opened after a
    // confirmation still reads the mode the test put in.
    QMap<int, int> fibreModes;
    // Returned by both SetFiberMode and SaveParamToSender, so one assignment makes both steps of a
    // confirmation fail.
    uint32_t setModeResult = 0;
    // Whether automatic detection was paused while the reset ran.
    QList<bool> pausedDuringReset;

    // Logs the request with the flag as a number. The fixed nonzero result means that each dialog
    // test that gets here also runs with a failed re-read.
    uint32_t DetectSpecialSenderInfo(int i, EnPrcVDetectFlag flag, int extra, ...) override {
        m_log << QString("DetectSpecialSenderInfo(%1,%2,%3)").arg(i).arg(int(flag)).arg(extra);
        return 0x80000001;  // not looked at
    }
    // A sender without an entry reads as 0, the copy mode.
    uint8_t GetFiberMode(unsigned int i) override { return uint8_t(fibreModes.value(int(i))); }
    uint32_t SetFiberMode(int i, uint8_t mode) override {
        m_log << QString("SetFiberMode(%1,%2)").arg(i).arg(mode);
        return setModeResult;
    }
    uint32_t SaveParamToSender(int i) override {
        m_log << QString("SaveParamToSender(%1)").arg(i);
        return setModeResult;
    }
    // Notes the detection pause before the shared fake runs, since the flag may be cleared again
    // once the reset returns. The base class does the actual faking and adds its own line to
    // calls; that last line is copied into the common log, so the base must have appended one
    // before calls.last() is read.
    uint32_t RestoreFactory(int* indexes, int count, SRestoreFactoryInfo& info,
                            ICustomProgressbar* bar) override {
        pausedDuringReset << GetRuntimeData()->GetStopAutoDetect();
        const uint32_t r = CFakeSenderLogic::RestoreFactory(indexes, count, info, bar);
        m_log << calls.last();
        return r;
    }

private:
    // The same list the feedstage fake writes to, which is what makes the order of calls across
    // both objects testable.
    QStringList& m_log;
};

// The video-source half of the fake device. It serves canned loop-out signals and logs the two
// writes; reading the signals leaves no trace in the log.
class CFibreFeedstageLogic : public CFakeFeedstageLogic {
public:
    explicit CFibreFeedstageLogic(QStringList& log) : m_log(log) {}
    // The loop-out signals the device reports, by "sender,port".
    QMap<QString, std::vector<SSignalPosInfo>> loops;

    // A "sender,port" key without an entry yields an empty list and still reports success, which
    // stands for a port with no loop-out signals.
    uint32_t GetFiberVideoLoopSelectSignals(int k, int port,
                                            std::vector<SSignalPosInfo>& out) override {
        out = loops.value(QString("%1,%2").arg(k).arg(port));
        return 0;
    }
    // Logs the switch as 1 or 0 and then reports failure, so the tests also show that the calls
    // after it are still made.
    uint32_t SetFiberVideoLoopEnable(int k, int port, bool on) override {
        m_log << QString("SetFiberVideoLoopEnable(%1,%2,%3)").arg(k).arg(port).arg(on);
        return 0x80000001;
    }
    // Writes the positions in list order, separated by spaces, so both their number and which
    // source comes first can be checked, as in "[2.4.1.5.1 0.0.0.0.0]". It reports failure like
    // the enable call.
    uint32_t SetFiberVideoLoopSelectSignals(int k, int port,
                                            std::vector<SSignalPosInfo>& list) override {
        QStringList out;
        for (const SSignalPosInfo& p : list) out << Pos(p);
        m_log << QString("SetFiberVideoLoopSelectSignals(%1,%2,[%3])")
                     .arg(k)
                     .arg(port)
                     .arg(out.join(" "));
        return 0x80000001;
    }

private:
    QStringList& m_log;
};

// Common ground for the dialog tests: three senders, both fakes writing to one log, and hooks that
// record message boxes and progress bars. Tests set the device state in the fakes first and then
// build the dialog, because the dialogs read that state while opening.
class AdvancedModes : public CControlFixture {
protected:
    void SetUp() override {
        // The base set-up comes first; the global logic pointers are then turned to this fixture's
        // own fakes before senders and tree are made.
        CControlFixture::SetUp();
        control::g_pSenderLogic = &fibre;
        control::g_pFeedstageLogic = &feed;
        // Each box is answered with OK from the hook, so no test waits for a user. Text and bar
        // state are recorded before the answer, while the box is still up.
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            boxes << box->Text();
            // A bar that has already been deleted leaves the QPointer null and counts as ended;
            // one that still exists must say so itself.
            barEndedAtBox << (bar.isNull() || bar->IsEnded());
            box->Answer(CMB_Ok);
        });
        CCustomProgressbar::SetCreateHook([this](CCustomProgressbar* b) {
            bar = b;
            barParentless << (b->parent() == nullptr);
        });
        // Three senders give the indexes 0 to 2. The tests use sender 1 as the processor with
        // inputs and sender 2 as one without.
        AddSender();
        AddSender();
        AddSender();
        MakeTree();
    }
    void TearDown() override {
        // The hook captures this fixture, so it must be gone before the fixture is destroyed;
        // otherwise a bar created later would call into a dead object.
        CCustomProgressbar::SetCreateHook(nullptr);
        CControlFixture::TearDown();
    }
    // Three inputs of the processor (sender 1): an HDMI input with a
    // format, the mosaic input and a DVI input without one.
    void ThreeInputs() {
        // The positions repeat kHdmi, kMosaic and kDvi below, and the tests compare against those
        // constants, so both places must change together. The list order fixes the drop-down
        // order: HDMI1 becomes entry 1 and DVI2 entry 2.
        SFakeInput hdmi, mosaic, dvi;
        hdmi.pos = {1, 2, 0, 3, 0};
        hdmi.type = "HDMI1";
        hdmi.format = "1920x1080@60";
        mosaic.pos = {0, 0, 0, 37, 0};
        mosaic.type = "Mosaic";
        mosaic.format = "3840x2160@60";
        dvi.pos = {2, 4, 1, 5, 1};
        dvi.type = "DVI2";
        feed.inputs[1] = {hdmi, mosaic, dvi};
        // The fibre dialogs are not told a sender; they work on the current one. Call this before
        // building a dialog, and key modes and loops by sender 1.
        Project().SetCurrentSender(1);
    }
    // Null when the box has no menu or the index is out of range, because QList::value returns a
    // default pointer then. Callers that trigger the entry rely on it being there.
    static QAction* Entry(CCustomComboBox* box, int i) {
        QMenu* menu = box->findChild<QMenu*>();
        return menu ? menu->actions().value(i) : nullptr;
    }
    static QStringList Entries(CCustomComboBox* box) {
        QStringList out;
        if (QMenu* menu = box->findChild<QMenu*>())
            for (QAction* a : menu->actions()) out << a->text();
        return out;
    }
    // The entry a drop-down shows as chosen, or -1.
    static int Checked(CCustomComboBox* box) {
        // Returns the first checked entry. 0 means that "N/A" is chosen, which differs from -1,
        // where no entry is marked at all.
        const QStringList all = Entries(box);
        for (int i = 0; i < all.size(); ++i)
            if (Entry(box, i)->isChecked()) return i;
        return -1;
    }
    // The mode buttons that are checked, by value.
    template <class D>
    static QList<int> CheckedModes(D& dlg, int modes) {
        // Works for both dialog types, which share GetModeButton. The count must match the buttons
        // of the dialog: 3 for the single port, 2 for ports 3 and 4. A mode without a button gives
        // an empty list.
        QList<int> out;
        for (int m = 0; m < modes; ++m)
            if (dlg.GetModeButton(m)->isChecked()) out << m;
        return out;
    }

    // Declared ahead of the two fakes that refer to it, so it is built before them and destroyed
    // after them.
    QStringList log;
    CFibreSenderLogic fibre{log};
    CFibreFeedstageLogic feed{log};
    // Follows the latest bar without owning it and turns null by itself when the bar is deleted.
    QPointer<CCustomProgressbar> bar;
    QList<bool> barEndedAtBox;
    QList<bool> barParentless;
    QStringList boxes;
};

const SSignalPosInfo kHdmi{1, 2, 0, 3, 0};
const SSignalPosInfo kMosaic{0, 0, 0, 37, 0};
const SSignalPosInfo kDvi{2, 4, 1, 5, 1};

// ---- partial factory reset ----

TEST_F(AdvancedModes, PartialResetOpensUncheckedAndSendsNothing) {
    SelectSenders({0});
    CPartRestoreFactoryDlg dlg(parent.get());
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(dlg.windowTitle(), "恢复出厂设置");
    EXPECT_EQ(dlg.size(), QSize(300, 200));
    EXPECT_EQ(dlg.minimumSize(), dlg.maximumSize()) << "fixed";
    EXPECT_EQ(dlg.GetKeepIPBox()->text(), "保留IP地址");
    EXPECT_EQ(dlg.GetKeepPortsBox()->text(), "保留网口控制区域和连接关系");
    EXPECT_EQ(dlg.GetRestoreButton()->text(), "恢复");
    EXPECT_EQ(dlg.GetCancelButton()->text(), "取消");
    EXPECT_FALSE(dlg.GetKeepIPBox()->isChecked());
    EXPECT_FALSE(dlg.GetKeepPortsBox()->isChecked());
    // The record has four flags but the dialog only two boxes; the cases below show flag 0
    // following the IP box and flag 1 the ports box.
    for (int f = 0; f < 4; ++f) EXPECT_EQ(dlg.GetKeepInfo().flags[f], 0) << f;
}

TEST_F(AdvancedModes, PartialResetCarriesTheKeepFlagsOfTheBoxes) {
    struct Case {
        int ipClicks, portClicks;
        const char* flags;
    } cases[] = {
        {0, 0, "0000"},                                  // keeps nothing
        {1, 0, "1000"},                                  // the IP address only
        {0, 1, "0100"}, {1, 1, "1100"}, {2, 1, "0100"},  // unchecking clears its flag again
        {2, 2, "0000"},
    };
    // Selected once for all cases, while each case builds a new dialog, so the boxes start
    // unchecked every time and clicks do not carry over.
    SelectSenders({1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        log.clear();
        CPartRestoreFactoryDlg dlg(parent.get());
        dlg.show();
        for (int i = 0; i < c.ipClicks; ++i) dlg.GetKeepIPBox()->click();
        for (int i = 0; i < c.portClicks; ++i) dlg.GetKeepPortsBox()->click();
        EXPECT_TRUE(log.isEmpty()) << "a box sends nothing";
        dlg.GetRestoreButton()->click();
        // The fake prints the watcher's range after the flags.
        ASSERT_EQ(log.size(), 1);
        // Only the start is compared, because the rest depends on the watcher. For one click on
        // each box it reads "RestoreFactory([1],1100,".
        EXPECT_TRUE(log[0].startsWith(QString("RestoreFactory([1],%1,").arg(c.flags)))
            << log[0].toStdString();
        EXPECT_EQ(dlg.result(), int(QDialog::Accepted));
    }
}

TEST_F(AdvancedModes, PartialResetTargetsTheSelectionOrAllSenders) {
    struct Case {
        QList<int> senders;  // empty: the all-processors node
        const char* targets;
    } cases[] = {{{0, 2}, "[0,2]"}, {{}, "all"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.targets);
        if (c.senders.isEmpty())
            Select({Node(EnAllProcessorNode, 0)});
        else
            SelectSenders(c.senders);
        log.clear();
        CPartRestoreFactoryDlg dlg(parent.get());
        dlg.GetRestoreButton()->click();
        ASSERT_EQ(log.size(), 1);
        // No box is clicked here, so the flags stay 0000 and only the target part differs between
        // the cases.
        EXPECT_TRUE(log[0].startsWith(QString("RestoreFactory(%1,0000,").arg(c.targets)))
            << log[0].toStdString();
    }
}

TEST_F(AdvancedModes, PartialResetReportsEachResultAndAlwaysResumesDetection) {
    struct Case {
        uint32_t result;
        QStringList messages;
    } cases[] = {
        {0, {"恢复出厂设置成功。"}},
        {0xE0831222, {"不存在主控。"}},
        {0x80000008, {"该功能不支持当前类型的主控。"}},
        // Any other result is told in words, with no code in it (a refused
        // command once showed nothing).
        {0xE0830002, {"恢复出厂设置失败。"}},
    };
    SelectSenders({0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        fibre.restoreResult = c.result;
        // The recorders are fixture members and would otherwise still hold the entries of the case
        // before, breaking the exact comparisons below.
        boxes.clear();
        barEndedAtBox.clear();
        barParentless.clear();
        fibre.pausedDuringReset.clear();
        host.refreshes.clear();
        CPartRestoreFactoryDlg dlg(parent.get());
        dlg.GetRestoreButton()->click();
        EXPECT_EQ(boxes, c.messages);
        // The hook adds one entry per box, and the comparison of the messages above has already
        // made sure that a box was shown.
        for (bool ended : barEndedAtBox) EXPECT_TRUE(ended) << "the bar is gone first";
        EXPECT_EQ(barParentless, QList<bool>{true});
        // One entry, and it is true: the reset ran exactly once, and with detection paused.
        EXPECT_EQ(fibre.pausedDuringReset, QList<bool>{true});
        // Checked for failed results too, since a pause left on would outlast the dialog.
        EXPECT_FALSE(GetRuntimeData()->GetStopAutoDetect());
        // One complete refresh follows each result, the refused ones included; no case skips it or
        // narrows the mask.
        ASSERT_EQ(host.refreshes.size(), 1);
        const CRecordingHost::SRefresh& r = host.refreshes[0];
        EXPECT_EQ(r.mask, 0xFFFFFFFFu);
        EXPECT_FALSE(r.partial);
        EXPECT_TRUE(r.relayed);
        EXPECT_FALSE(r.layout);
        // A failed reset closes the dialog as accepted as well; the user learns of the failure
        // from the message alone.
        EXPECT_EQ(dlg.result(), int(QDialog::Accepted));
    }
}

TEST_F(AdvancedModes, PartialResetCancelledOrClosedSendsNothingAndResumesDetection) {
    SelectSenders({0});
    // The cancel button and reject(), the path Qt takes for Escape, must both end the pause.
    for (bool viaCancel : {true, false}) {
        SCOPED_TRACE(viaCancel);
        // The page pauses automatic detection before it opens the dialog.
        GetRuntimeData()->SetStopAutoDetect(true);
        host.refreshes.clear();
        CPartRestoreFactoryDlg dlg(parent.get());
        dlg.show();
        dlg.GetKeepIPBox()->click();
        if (viaCancel)
            dlg.GetCancelButton()->click();
        else
            dlg.reject();
        // 0 is QDialog::Rejected.
        EXPECT_EQ(dlg.result(), 0);
        EXPECT_TRUE(log.isEmpty());
        EXPECT_TRUE(boxes.isEmpty());
        EXPECT_TRUE(host.refreshes.isEmpty());
        EXPECT_FALSE(GetRuntimeData()->GetStopAutoDetect());
    }
}

// ---- fibre work mode of one optical port ----

TEST_F(AdvancedModes, FibreModeOpensReadingTheLoopStateAndWritesNothing) {
    // Must come before the dialog is built, as it sets both the current sender and the inputs to
    // offer.
    ThreeInputs();
    fibre.fibreModes[1] = 2;
    feed.loops["1,3"] = {kHdmi, kDvi};
    CFiberWorkModeDlg dlg(3, parent.get());
    // Only the re-read of the loop state, for the current sender.
    EXPECT_EQ(log, QStringList{"DetectSpecialSenderInfo(1,12,0)"});
    EXPECT_EQ(dlg.windowTitle(), "光口2工作模式");
    EXPECT_EQ(dlg.GetModeButton(0)->text(), "复制模式");
    EXPECT_EQ(dlg.GetModeButton(1)->text(), "备份模式");
    EXPECT_EQ(dlg.GetModeButton(2)->text(), "环出模式");
    EXPECT_EQ(dlg.GetSignalLabel(1)->text(), "视频源1");
    EXPECT_EQ(dlg.GetSignalLabel(2)->text(), "视频源2");
    EXPECT_EQ(dlg.GetOkButton()->text(), "确定");
    EXPECT_EQ(dlg.GetOkButton()->size(), QSize(88, 28));
    for (int which : {1, 2}) {
        // The mosaic input is never offered; no format, no brackets.
        EXPECT_EQ(Entries(dlg.GetSignalBox(which)),
                  (QStringList{"N/A", "HDMI1(1920x1080@60)", "DVI2"}));
        EXPECT_EQ(dlg.GetSignalBox(which)->width(), 200);
    }
    // "N/A" is a menu entry but not an offered signal, so entry n belongs to offered signal n - 1:
    // DVI2 is entry 2 and signal 1.
    ASSERT_EQ(dlg.GetOfferedSignals().size(), 2);
    EXPECT_EQ(Pos(dlg.GetOfferedSignals()[1]), Pos(kDvi));
    QPushButton* tip = dlg.GetTipButton();
    EXPECT_FALSE(tip->isEnabled());
    EXPECT_EQ(tip->toolTip(), "最多支持1个4Kx1K@60Hz或2个2Kx1K@60Hz的视频源");
    dlg.show();
    EXPECT_EQ(dlg.minimumSize(), dlg.maximumSize()) << "fixed to its layout";
    EXPECT_EQ(log.size(), 1) << "showing sends nothing either";
}

TEST(FibreModeTip, PictureIsTheInformationMark) {
    // The stem of the "i" is light grey, the corner outside the ring clear.
    const QImage icon = QIcon(":/MainMenuSettingDlg/tips.svg").pixmap(16, 16).toImage();
    ASSERT_FALSE(icon.isNull());
    // The colour is opaque grey with 200 in each channel. Columns 7 and 8 are the two middle ones
    // of a picture 16 pixels wide.
    for (int x : {7, 8}) EXPECT_EQ(icon.pixelColor(x, 9).rgba(), 0xFFC8C8C8u) << x;
    EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0);
}

TEST_F(AdvancedModes, FibreModeShowsTheDeviceModeAndLoopSignals) {
    const SSignalPosInfo noSignal{3, 1, 0, 0, 2};  // source type 0: no signal
    struct Case {
        const char* name;
        int mode;
        std::vector<SSignalPosInfo> loop;
        QList<int> checkedModes;
        // 0 and -1 are told apart on purpose. A signal of type 0 selects "N/A", so 0 is expected;
        // the mosaic input matches no entry, so nothing is checked and the selection stays all
        // zero. With three signals neither box is touched, giving -1 twice.
        int shown1, shown2;  // checked entries, -1 for none
        SSignalPosInfo select1, select2;
    } cases[] = {
        {"copy, no signals", 0, {}, {0}, 0, 0, {}, {}},
        {"loop-out, two", 2, {kHdmi, kDvi}, {2}, 1, 2, kHdmi, kDvi},
        {"loop-out, one", 2, {kDvi}, {2}, 2, 0, kDvi, {}},
        {"more than two change nothing", 2, {kHdmi, kDvi, kHdmi}, {2}, -1, -1, {}, {}},
        {"the mosaic input is not offered", 2, {kMosaic, kHdmi}, {2}, -1, 1, {}, kHdmi},
        {"type 0 is no signal", 1, {noSignal, kHdmi}, {1}, 0, 1, {}, kHdmi},
        {"unknown mode", 7, {kHdmi}, {}, 1, 0, kHdmi, {}},
    };
    ThreeInputs();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fibre.fibreModes[1] = c.mode;
        feed.loops["1,0"] = c.loop;
        CFiberWorkModeDlg dlg(0, parent.get());
        EXPECT_EQ(dlg.GetMode(), c.mode);
        EXPECT_EQ(CheckedModes(dlg, 3), c.checkedModes);
        // The mode governs only whether the boxes can be used, not whether they are filled: mode 7
        // still shows HDMI1 in the first box, but disabled.
        for (int which : {1, 2})
            EXPECT_EQ(dlg.GetSignalBox(which)->isEnabled(), c.mode == 2) << which;
        EXPECT_EQ(Checked(dlg.GetSignalBox(1)), c.shown1);
        EXPECT_EQ(Checked(dlg.GetSignalBox(2)), c.shown2);
        EXPECT_EQ(Pos(dlg.GetSelectSignal(1)), Pos(c.select1));
        EXPECT_EQ(Pos(dlg.GetSelectSignal(2)), Pos(c.select2));
        // The shown text is compared only when a real input is chosen; for 0 and -1 the check is
        // left out.
        if (c.shown1 > 0) {
            EXPECT_EQ(dlg.GetSignalBox(1)->text(), Entry(dlg.GetSignalBox(1), c.shown1)->text());
        }
    }
}

TEST_F(AdvancedModes, FibreModeLoopOutWithOnlySourceOneSendsItAndAnAllZeroPosition) {
    ThreeInputs();
    fibre.fibreModes[1] = 0;
    CFiberWorkModeDlg dlg(1, parent.get());
    dlg.show();
    dlg.GetModeButton(2)->click();
    EXPECT_TRUE(dlg.GetSignalBox(1)->isEnabled());
    Entry(dlg.GetSignalBox(1), 2)->trigger();  // DVI2
    // Drops the re-read that opening logged, so the comparison below covers the confirmation
    // alone.
    log.clear();
    dlg.GetOkButton()->click();
    // The exact order matters: mode, loop switch, signals, and the save last so that it follows
    // every change. Both loop calls report failure in the fake, and the save is still sent. The
    // unused second source goes out as zeros, not as a shorter list.
    EXPECT_EQ(log, (QStringList{"SetFiberMode(1,2)", "SetFiberVideoLoopEnable(1,1,1)",
                                "SetFiberVideoLoopSelectSignals(1,1,[2.4.1.5.1 0.0.0.0.0])",
                                "SaveParamToSender(1)"}));
    EXPECT_EQ(dlg.result(), int(QDialog::Accepted));
    EXPECT_TRUE(boxes.isEmpty()) << "nothing is shown, failures included";
}

TEST_F(AdvancedModes, FibreModeCopyOrBackupSendsOnlyTheModeAndTheSave) {
    ThreeInputs();
    fibre.fibreModes[1] = 2;
    feed.loops["1,0"] = {kHdmi, kDvi};
    fibre.setModeResult = 0x80000001;  // failures close the dialog all the same
    // The fake's mode stays at 2 after the first round, so the second dialog also starts from
    // loop-out.
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        CFiberWorkModeDlg dlg(0, parent.get());
        dlg.show();
        dlg.GetModeButton(mode)->click();
        log.clear();
        dlg.GetOkButton()->click();
        // The device reports two loop signals here, yet leaving loop-out sends neither the loop
        // switch nor a signal list.
        EXPECT_EQ(log,
                  (QStringList{QString("SetFiberMode(1,%1)").arg(mode), "SaveParamToSender(1)"}));
        EXPECT_EQ(dlg.result(), int(QDialog::Accepted));
    }
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(AdvancedModes, FibreModeLeavingLoopOutKeepsTheChoices) {
    ThreeInputs();
    fibre.fibreModes[1] = 2;
    feed.loops["1,0"] = {kHdmi};
    CFiberWorkModeDlg dlg(0, parent.get());
    dlg.show();
    // Source 2 was empty, as the device reported one signal; it now takes DVI2.
    Entry(dlg.GetSignalBox(2), 2)->trigger();
    Entry(dlg.GetSignalBox(1), 0)->trigger();  // "N/A" clears source 1
    EXPECT_EQ(Pos(dlg.GetSelectSignal(1)), Pos({}));
    // Puts HDMI1 back, so both sources hold an input before the mode changes.
    Entry(dlg.GetSignalBox(1), 1)->trigger();
    // Copy mode disables the boxes; going back to loop-out below must bring back entries 1 and 2
    // without choosing them again.
    dlg.GetModeButton(0)->click();
    EXPECT_FALSE(dlg.GetSignalBox(1)->isEnabled());
    EXPECT_FALSE(dlg.GetSignalBox(2)->isEnabled());
    dlg.GetModeButton(2)->click();
    EXPECT_TRUE(dlg.GetSignalBox(1)->isEnabled());
    EXPECT_TRUE(dlg.GetSignalBox(2)->isEnabled());
    EXPECT_EQ(Checked(dlg.GetSignalBox(1)), 1);
    EXPECT_EQ(Checked(dlg.GetSignalBox(2)), 2);
    log.clear();
    dlg.GetOkButton()->click();
    EXPECT_TRUE(log.contains("SetFiberVideoLoopSelectSignals(1,0,[1.2.0.3.0 2.4.1.5.1])"))
        << log.join("\n").toStdString();
}

TEST_F(AdvancedModes, FibreModeWithoutInputsOffersOnlyNoSignal) {
    // An offline processor lists no inputs.
    Project().SetCurrentSender(2);
    fibre.fibreModes[2] = 2;
    // The device still names an input that the offline processor no longer lists. It matches no
    // entry, so the box shows "N/A" and zeros are sent instead of the old position.
    feed.loops["2,0"] = {kHdmi};
    CFiberWorkModeDlg dlg(0, parent.get());
    for (int which : {1, 2}) {
        EXPECT_EQ(Entries(dlg.GetSignalBox(which)), QStringList{"N/A"});
        EXPECT_EQ(dlg.GetSignalBox(which)->text(), "N/A");
    }
    log.clear();
    dlg.GetOkButton()->click();
    EXPECT_TRUE(log.contains("SetFiberVideoLoopSelectSignals(2,0,[0.0.0.0.0 0.0.0.0.0])"));
}

// ---- copy or backup of the optical ports 3 and 4 ----

TEST_F(AdvancedModes, PortsThreeAndFourShowTheDeviceModeWithoutSending) {
    // Mode 2 has no button in this dialog, so neither is checked, while GetOpenMode still returns
    // the 2 that was read.
    struct Case {
        int mode;
        QList<int> checked;
    } cases[] = {{0, {0}}, {1, {1}}, {2, {}}};
    Project().SetCurrentSender(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        fibre.fibreModes[2] = c.mode;
        CFiberWorkModeLorvenneProDlg dlg(parent.get());
        dlg.show();
        // The log is not cleared between the cases, so it also proves that no earlier dialog sent
        // anything. Unlike the single-port dialog, this one does not ask for a re-read.
        EXPECT_TRUE(log.isEmpty());
        EXPECT_EQ(dlg.windowTitle(), "光口3、4工作模式");
        EXPECT_EQ(dlg.size(), QSize(200, 130));
        EXPECT_EQ(dlg.minimumSize(), dlg.maximumSize()) << "fixed";
        EXPECT_EQ(dlg.GetModeButton(0)->text(), "复制模式");
        EXPECT_EQ(dlg.GetModeButton(1)->text(), "备份模式");
        EXPECT_EQ(dlg.GetConfirmButton()->text(), "确认");
        EXPECT_EQ(dlg.GetOpenMode(), c.mode);
        EXPECT_EQ(CheckedModes(dlg, 2), c.checked);
        EXPECT_FALSE(dlg.GetConfirmButton()->isEnabled()) << "nothing to confirm yet";
        // The confirm button on the right of its row.
        EXPECT_GT(dlg.GetConfirmButton()->geometry().left(),
                  dlg.GetModeButton(0)->geometry().left());
    }
}

TEST_F(AdvancedModes, PortsThreeAndFourConfirmOnlyAChange) {
    Project().SetCurrentSender(2);
    fibre.fibreModes[2] = 0;
    CFiberWorkModeLorvenneProDlg dlg(parent.get());
    dlg.show();
    dlg.GetModeButton(1)->click();
    EXPECT_TRUE(dlg.GetConfirmButton()->isEnabled());
    // The button compares the choice with the mode read at opening, not with the last click: from
    // 0 to 1 enables it, back to 0 disables it.
    dlg.GetModeButton(0)->click();
    EXPECT_FALSE(dlg.GetConfirmButton()->isEnabled()) << "back to the device's mode";
    dlg.GetModeButton(1)->click();
    EXPECT_TRUE(log.isEmpty()) << "choosing sends nothing";
    // Makes both calls fail; the save is sent and the dialog closes as accepted all the same,
    // without a message.
    fibre.setModeResult = 0x80000001;
    dlg.GetConfirmButton()->click();
    EXPECT_EQ(log, (QStringList{"SetFiberMode(2,1)", "SaveParamToSender(2)"}));
    EXPECT_EQ(dlg.result(), int(QDialog::Accepted));
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(AdvancedModes, PortsThreeAndFourInLoopOutTakeEitherMode) {
    Project().SetCurrentSender(1);
    fibre.fibreModes[1] = 2;
    // The fake keeps reporting mode 2, so each round opens in loop-out, where copy and backup both
    // differ from the device's mode and either enables the button.
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        log.clear();
        CFiberWorkModeLorvenneProDlg dlg(parent.get());
        dlg.show();
        dlg.GetModeButton(mode)->click();
        EXPECT_EQ(dlg.GetMode(), mode);
        ASSERT_TRUE(dlg.GetConfirmButton()->isEnabled());
        dlg.GetConfirmButton()->click();
        EXPECT_EQ(log,
                  (QStringList{QString("SetFiberMode(1,%1)").arg(mode), "SaveParamToSender(1)"}));
    }
}

}  // namespace
