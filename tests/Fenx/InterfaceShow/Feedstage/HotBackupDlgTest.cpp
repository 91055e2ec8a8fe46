// Hot backup of a processor's inputs: what the dialog shows from the
// processor, which writes its "确定" makes, and the single-pair dialog.
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

#include "CustomComboBox.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "FeedstageTestEnv.h"
#include "HotBackupDlg.h"
#include "HotBackupDlgUlvestra.h"

namespace {

// The slot also serves as board index and the board type is fixed at 1, so slot, type and index
// are enough to tell test inputs apart.
SSignalPosInfo P(int slot, int type, int index = 0) {
    SSignalPosInfo p;
    p.slotNum = slot;
    p.boardType = 1;
    p.boardIndex = slot;
    p.sourceType = type;
    p.sourceIndex = index;
    return p;
}
// Flattens the five fields into one string, so that positions can be compared and read in failure
// output: P(2, 16) becomes "2/1/2/16/0".
QString Text(const SSignalPosInfo& p) {
    return QString("%1/%2/%3/%4/%5")
        .arg(p.slotNum)
        .arg(p.boardType)
        .arg(p.boardIndex)
        .arg(p.sourceType)
        .arg(p.sourceIndex);
}

// The processor's hot-backup records and inputs; every write recorded.
class CBackupLogic : public CFakeFeedstageLogic {
public:
    bool enable = false;
    // Pairs of record number and input. A vector rather than a map, because a test may list the
    // same record number twice.
    std::vector<std::pair<int, SSignalPosInfo>> mains, backs;
    QMap<int, bool> recordOn;  // record enable flags
    std::vector<SSignalPosInfo> list;
    // Returned by SetHotBackupPair: 0 accepts the write, another value refuses it.
    uint32_t pairResult = 0;
    // One line per write in call order, so a test checks the values, the order and the absence of
    // further writes in one comparison.
    QStringList writes;

    bool IsHotBackupEnable(int) override { return enable; }
    bool GetHotBackupMainVideo(int, std::vector<std::pair<int, SSignalPosInfo>>& out) override {
        out = mains;
        return true;
    }
    bool GetHotBackupBackVideo(int, std::vector<std::pair<int, SSignalPosInfo>>& out) override {
        out = backs;
        return true;
    }
    // A record missing from recordOn counts as off and leaves the output untouched. With the flag
    // on the call succeeds even if no stored backup matches, and of several matches the last one
    // wins.
    bool IsVideoHasBackup(int, int record, SSignalPosInfo& backup) override {
        if (!recordOn.value(record)) return false;
        for (const auto& b : backs)
            if (b.first == record) backup = b.second;
        return true;
    }
    bool GetProcessorInputNumberList(int, std::vector<SSignalPosInfo>& out) override {
        out = list;
        return true;
    }
    // The "N" prefix here and the "U" prefix of the pure variant show in a widget's text which of
    // the two calls the dialog made.
    QString GetInputSignalTypeString(int, const SSignalPosInfo& p, bool) override {
        return "N" + Text(p);
    }
    QString GetPureInputSignalTypeString(int, const SSignalPosInfo& p) override {
        return "U" + QString::number(p.slotNum);
    }
    int GetAccessibleInputSignalCount(int) override { return int(list.size()); }
    SSignalPosInfo GetAccessibleInputSignalType(int, int n) override {
        // An index outside the list yields a default position instead of reading past the end.
        return n >= 0 && n < int(list.size()) ? list[size_t(n)] : SSignalPosInfo();
    }
    // The flag is formatted as a number, so switching sender 0 off reads "enable 0 0".
    uint32_t SetHotBackupEnable(int s, bool on) override {
        writes << QString("enable %1 %2").arg(s).arg(on);
        return 0;
    }
    uint32_t SetSignalHotBackUpEnable(int s, int record, bool on) override {
        writes << QString("record %1 %2 %3").arg(s).arg(record).arg(on);
        return 0;
    }
    uint32_t SetHotBackupPair(int s, int record, const SSignalPosInfo& main,
                              const SSignalPosInfo& backup) override {
        // Noted before the result is returned, so a refused pair still appears in the writes.
        writes << QString("pair %1 %2 %3 %4").arg(s).arg(record).arg(Text(main), Text(backup));
        return pairResult;
    }
};

}  // namespace

class HotBackupDlgTest : public FeedstageTest {
protected:
    void SetUp() override {
        FeedstageTest::SetUp();
        // Comes after the base set-up, so that dialogs built by the tests talk to this fake.
        feedstage::g_pFeedstageLogic = &backup;
        GetProjectData()->SetCurrentSender(0);
        sender.typeCode[0] = 0x20017;  // Yallorin: the backup follows the main input
        // Inputs: two DVI (16), one HDMI 2.0 (32), one HDMI (17).
        backup.list = {P(1, 16), P(2, 16), P(3, 32), P(4, 17)};
        // Answers the box at once, so no test waits for a user. The labels are gathered at that
        // moment because they prove which bars were still alive while the message was up.
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            messages << box->Text();
            for (const QPointer<CCustomProgressbar>& b : bars)
                if (b) barLabels << b->labelText();
            box->Answer(CMB_Ok);
        });
        CCustomProgressbar::SetCreateHook([this](CCustomProgressbar* bar) { bars << bar; });
        // Waits return immediately; the test about the waiting time installs its own function.
        feedstage::SetSleepFn([](int) {});
    }
    // Both hooks capture this fixture, so they are removed before it goes away.
    void TearDown() override {
        CCustomMessageBox::SetShowHook(nullptr);
        CCustomProgressbar::SetCreateHook(nullptr);
        FeedstageTest::TearDown();
    }
    // Record r's main input: DVI 1, DVI 2, HDMI 2.0, DVI 1, DVI 2.
    void Records(int n) {
        // Five main inputs are prepared, so n may be at most 5.
        const SSignalPosInfo mains[] = {P(1, 16), P(2, 16), P(3, 32), P(1, 16), P(2, 16)};
        for (int r = 1; r <= n; ++r) {
            backup.mains.push_back({r, mains[r - 1]});
            // Slot 9 is not among the accessible inputs and the index equals the record number, so
            // a stored backup can't be mistaken for one picked from the list.
            backup.backs.push_back({r, P(9, 16, r)});
            backup.recordOn[r] = true;
        }
    }
    // Picks the save calls out of everything the sender fake has logged, so other calls don't
    // disturb the comparison.
    QStringList Saves() const {
        QStringList s;
        for (const QString& c : sender.calls)
            if (c.startsWith("save")) s << c;
        return s;
    }

    CBackupLogic backup;
    QStringList messages;
    // A destroyed bar turns into a null pointer but keeps its place, so the list size counts the
    // bars ever created while the pointers tell which still exist.
    QList<QPointer<CCustomProgressbar>> bars;
    QStringList barLabels;  // of the bars still up when a message shows
};

// The enable is off and both records have their backup, which is what the default button sets, so
// pressing it makes no difference to write.
TEST_F(HotBackupDlgTest, DeviceAtTheDefaultsLeavesOkDisabled) {
    Records(2);
    CHotBackupDlg dlg;
    EXPECT_FALSE(dlg.OkButton()->isEnabled());
    dlg.DefaultButton()->click();
    EXPECT_FALSE(dlg.OkButton()->isEnabled());
    EXPECT_FALSE(dlg.EnableBox()->isChecked());
    EXPECT_EQ(dlg.BackupBox(1)->text(), "N" + Text(P(2, 16)));  // the next DVI input
    // Two records give two rows; asking for a third yields null.
    EXPECT_EQ(dlg.BackupBox(3), nullptr);
}

// The button follows the difference from the processor's state, not the fact that something was
// clicked: off differs from the stored on, and on again equals it.
TEST_F(HotBackupDlgTest, TogglingTheEnableBackOffDisablesOkAgain) {
    Records(1);
    backup.enable = true;
    CHotBackupDlg dlg;
    EXPECT_TRUE(dlg.EnableBox()->isChecked());
    dlg.EnableBox()->click();
    EXPECT_TRUE(dlg.OkButton()->isEnabled());
    dlg.EnableBox()->click();
    EXPECT_FALSE(dlg.OkButton()->isEnabled());
    dlg.EnableBox()->click();
    dlg.OkButton()->click();
    // The third click leaves the enable off. Record 1 was not changed, so no record or pair write
    // joins this one.
    EXPECT_EQ(backup.writes, QStringList{"enable 0 0"});
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(Saves(), QStringList{"save 0"});
}

// Every row keeps its choice, the fourth and fifth included, and only the
// rows that differ are written.
TEST_F(HotBackupDlgTest, EveryRowIsTrackedAndOnlyDifferencesWritten) {
    Records(5);
    // With its flag off, record 2 starts as "无" although a backup is stored for it.
    backup.recordOn[2] = false;
    CHotBackupDlg dlg;
    EXPECT_EQ(dlg.BackupBox(2)->text(), "无");
    EXPECT_FALSE(dlg.OkButton()->isEnabled());
    // Entry 0 of a backup box means no backup and entry 1 the backup itself.
    dlg.Choose(2, 1);  // back up record 2
    dlg.Choose(5, 0);  // record 5 without backup
    EXPECT_EQ(dlg.BackupBox(5)->text(), "无");
    EXPECT_TRUE(dlg.OkButton()->isEnabled());
    dlg.OkButton()->click();
    // Record 2's main input is the second DVI input: its backup is the first.
    EXPECT_EQ(backup.writes,
              (QStringList{"pair 0 2 " + Text(P(2, 16)) + " " + Text(P(1, 16)), "record 0 5 0"}));
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

// Two things differ from the defaults here: the enable is on and record 1 has no backup. Records 2
// and 3 already have theirs, so they are not written again.
TEST_F(HotBackupDlgTest, RestoreDefaultsWritesTheEnableOffAndPairsTheRecord) {
    Records(3);
    backup.enable = true;
    backup.recordOn[1] = false;
    CHotBackupDlg dlg;
    dlg.DefaultButton()->click();
    ASSERT_TRUE(dlg.OkButton()->isEnabled());
    dlg.OkButton()->click();
    EXPECT_EQ(backup.writes,
              (QStringList{"enable 0 0", "pair 0 1 " + Text(P(1, 16)) + " " + Text(P(2, 16))}));
}

TEST_F(HotBackupDlgTest, BackupFollowsTheMainInterface) {
    Records(3);  // record 3's main input is HDMI 2.0
    CHotBackupDlg dlg;
    // The HDMI 2.0 main input in slot 3 gets the HDMI input in slot 4, the one entry of type 17.
    EXPECT_EQ(dlg.BackupBox(3)->text(), "N" + Text(P(4, 17)));
    SSignalPosInfo b;
    dlg.GetBackupSignalSelection(P(7, 20), b);  // no rule: the type stays
    // No input of type 20 is in the list, so the output keeps its default value.
    EXPECT_EQ(Text(b), Text(SSignalPosInfo()));
    // Slot 7 is not in the list, so slot 3 would be another input of type 32; the expected result
    // is still slot 4 with type 17.
    dlg.GetBackupSignalSelection(P(7, 32), b);
    EXPECT_EQ(Text(b), Text(P(4, 17)));
}

// The single input serves both sides: the suffix "(H)" marks it as main and "(D)" as backup, while
// the pair written carries the same position twice.
TEST_F(HotBackupDlgTest, MosaicSignalIsItsOwnBackup) {
    backup.list = {P(5, 37)};
    backup.mains.push_back({1, P(5, 37)});
    CHotBackupDlg dlg;
    EXPECT_EQ(dlg.MainBox(1)->text(), "N" + Text(P(5, 37)) + "(H)");
    // Neither a stored backup nor a record flag was set up, so the row starts without a backup.
    EXPECT_EQ(dlg.BackupBox(1)->text(), "无");
    dlg.Choose(1, 1);
    EXPECT_EQ(dlg.BackupBox(1)->text(), "N" + Text(P(5, 37)) + "(D)");
    dlg.OkButton()->click();
    EXPECT_EQ(backup.writes, QStringList{"pair 0 1 " + Text(P(5, 37)) + " " + Text(P(5, 37))});
}

// Models that pick no backup by the main input show and write the backup
// stored in the processor's record, not an all-zero position.
TEST_F(HotBackupDlgTest, OtherModelsUseTheStoredBackup) {
    sender.typeCode[0] = 0x20003;
    Records(1);
    // With the flag off IsVideoHasBackup delivers no position, so the one shown after the choice
    // has to come from GetHotBackupBackVideo.
    backup.recordOn[1] = false;
    CHotBackupDlg dlg;
    dlg.Choose(1, 1);
    EXPECT_EQ(dlg.BackupBox(1)->text(), "N" + Text(P(9, 16, 1)));
    dlg.OkButton()->click();
    EXPECT_EQ(backup.writes, QStringList{"pair 0 1 " + Text(P(1, 16)) + " " + Text(P(9, 16, 1))});
}

// Yallorin and Lorvenne Pro pick the backup by the main input's interface;
// every other model keeps the backup stored in the record.
TEST_F(HotBackupDlgTest, ModelCodeDecidesWhoPicksTheBackup) {
    struct SCase {
        uint32_t code;
        SSignalPosInfo shown;
    };
    for (const SCase& c : {SCase{0x20017, P(4, 17)}, SCase{0x2001C, P(4, 17)},
                           SCase{0x20009, P(9, 16, 3)}, SCase{0x2001B, P(9, 16, 3)}}) {
        SCOPED_TRACE(c.code);
        // Set before the dialog is built, so each pass gets a dialog for its own model.
        sender.typeCode[0] = c.code;
        // Records() appends, so without clearing, the second pass would list each record twice.
        backup.mains.clear();
        backup.backs.clear();
        Records(3);  // record 3's main input is HDMI 2.0
        CHotBackupDlg dlg;
        dlg.Choose(3, 1);
        EXPECT_EQ(dlg.BackupBox(3)->text(), "N" + Text(c.shown));
    }
}

// A record number the processor lists twice gets one row, from its first
// entry, and is written once.
TEST_F(HotBackupDlgTest, RepeatedRecordNumberGetsOneRow) {
    // Stored backups and record flags stay empty, so both rows start without a backup and the
    // default button changes both.
    backup.mains = {{1, P(1, 16)}, {1, P(3, 32)}, {2, P(2, 16)}};
    CHotBackupDlg dlg;
    // Two rows with a main and a backup box each; a row of its own for the repeated entry would
    // make it six.
    EXPECT_EQ(dlg.findChildren<CCustomComboBox*>().size(), 4);
    EXPECT_EQ(dlg.MainBox(1)->text(), "N" + Text(P(1, 16)));
    dlg.DefaultButton()->click();
    dlg.OkButton()->click();
    EXPECT_EQ(backup.writes, (QStringList{"pair 0 1 " + Text(P(1, 16)) + " " + Text(P(2, 16)),
                                          "pair 0 2 " + Text(P(2, 16)) + " " + Text(P(1, 16))}));
}

// The bypass is set before the dialog is built. All three records have a backup, so the disabled
// box comes from the bypass and not from a missing record.
TEST_F(HotBackupDlgTest, BypassDisablesTheThirdRowOnly) {
    Records(3);
    sender.bypass = true;
    CHotBackupDlg dlg;
    EXPECT_TRUE(dlg.BackupBox(1)->isEnabled());
    EXPECT_TRUE(dlg.BackupBox(2)->isEnabled());
    EXPECT_FALSE(dlg.BackupBox(3)->isEnabled());
}

// A refused write is reported, nothing is saved and the dialog stays open;
// "保存中..." shows while the writes run and not before.
TEST_F(HotBackupDlgTest, RefusedWriteIsReportedAndTheDialogStaysOpen) {
    Records(2);
    backup.recordOn[1] = false;
    // A non-zero result makes the fake refuse the pair.
    backup.pairResult = 0xE0830001;
    CHotBackupDlg dlg;
    dlg.Choose(1, 1);
    // Choosing an entry writes nothing yet, so no bar has been created.
    EXPECT_TRUE(bars.isEmpty());
    dlg.OkButton()->click();
    EXPECT_EQ(messages, QStringList{"设置失败。"});
    EXPECT_EQ(bars.size(), 1);
    EXPECT_EQ(barLabels, QStringList{"保存中..."});  // still up when the refusal came
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(Saves().isEmpty());
    // The choice still differs from what the processor holds, so the same click can be repeated
    // once the write is accepted.
    EXPECT_TRUE(dlg.OkButton()->isEnabled());
    backup.pairResult = 0;
    dlg.OkButton()->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(Saves(), QStringList{"save 0"});
}

TEST_F(HotBackupDlgTest, CommandPicksTheDialogByModelAndRefreshesAfterOk) {
    Records(1);
    QStringList opened;
    // Stands in for running the dialog: it notes the class and reports acceptance without showing
    // anything.
    feedstage::SetDialogRunner([&](QDialog* d) {
        opened << d->metaObject()->className();
        return int(QDialog::Accepted);
    });
    sender.typeCode[0] = 0x20009;
    CHotBackupDlg::Open(nullptr);
    // The single-pair dialog was accepted too, yet it causes no page refresh.
    EXPECT_TRUE(host.refreshes.isEmpty());
    sender.typeCode[0] = 0x20017;
    EXPECT_EQ(CHotBackupDlg::Open(nullptr), int(QDialog::Accepted));
    EXPECT_EQ(opened, (QStringList{"CHotBackupDlgUlvestra", "CHotBackupDlg"}));
    // The first command reads the sender once; the second reads it once before and once after its
    // dialog, which makes three.
    EXPECT_EQ(sender.detected, (QList<int>{0, 0, 0}));
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0xFFFFFFFFu});
}

// After "确定" the processor is given 1.5 s under a "保存中..." bar (a step
// every 15 ms) before it is read again and the page refreshed.
TEST_F(HotBackupDlgTest, CommandWaitsUnderTheSavingBarBeforeReadingAgain) {
    Records(1);
    feedstage::SetDialogRunner([](QDialog*) { return int(QDialog::Accepted); });
    QStringList steps;
    // Takes a snapshot at each wait: its length, the bar's label and value, and how often the
    // sender has been read. A value of -1 would mean that no bar exists.
    feedstage::SetSleepFn([&](int ms) {
        CCustomProgressbar* bar = bars.isEmpty() ? nullptr : bars.last().data();
        steps << QString("%1 %2 %3 %4")
                     .arg(ms)
                     .arg(bar ? bar->labelText() : QString())
                     .arg(bar ? bar->GetValue() : -1)
                     .arg(sender.detected.size());
    });
    EXPECT_EQ(CHotBackupDlg::Open(nullptr), int(QDialog::Accepted));
    // 100 waits of 15 ms make the 1500 ms.
    ASSERT_EQ(steps.size(), 100);
    EXPECT_EQ(steps.first(), "15 保存中... 0 1");  // each wait comes before its step
    // The value is set after each wait, so the wait at index 50 still sees 49 and the one at index
    // 99 sees 98. The read count stays 1 until the waits are over.
    EXPECT_EQ(steps[50], "15 保存中... 49 1");
    EXPECT_EQ(steps.last(), "15 保存中... 98 1");
    EXPECT_EQ(sender.detected, (QList<int>{0, 0}));
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0xFFFFFFFFu});
}

// ---------------------------------------------------------------- one pair

class HotBackupUlvestraTest : public HotBackupDlgTest {
protected:
    // Replaces the model and the input list after the inherited set-up, while the message and bar
    // hooks stay in use.
    void SetUp() override {
        HotBackupDlgTest::SetUp();
        sender.typeCode[0] = 0x20009;
        backup.list = {P(1, 16), P(2, 16), P(3, 17)};
    }
    // Lists what a user would see: an entry that is hidden stays in the menu but is left out here.
    static QStringList Visible(QMenu* menu) {
        QStringList out;
        for (QAction* a : menu->actions())
            if (a->isVisible()) out << a->text();
        return out;
    }
    // Yields null when no entry has this text. The tests trigger the result directly, so they name
    // entries that the input list provides.
    static QAction* Entry(QMenu* menu, const QString& text) {
        for (QAction* a : menu->actions())
            if (a->text() == text) return a;
        return nullptr;
    }
    // Overwrites both lists with the single record 1, so it can be called again within one test.
    void Pair(const SSignalPosInfo& main, const SSignalPosInfo& back) {
        backup.mains = {{1, main}};
        backup.backs = {{1, back}};
    }
};

// The main input "U2" is missing from the backup menu, since an input can't be picked as its own
// backup here.
TEST_F(HotBackupUlvestraTest, StoredPairIsShownAndTheMainHiddenAsBackup) {
    Pair(P(2, 16), P(3, 17));
    CHotBackupDlgUlvestra dlg;
    EXPECT_EQ(dlg.MainBox()->text(), "U2");
    EXPECT_EQ(dlg.BackupBox()->text(), "U3");
    EXPECT_EQ(Visible(dlg.BackupMenu()), (QStringList{"--", "U1", "U3"}));
}

// An unmatched stored backup is "--" whatever the number of inputs: with
// four inputs entry 3 would be a real one.
TEST_F(HotBackupUlvestraTest, UnmatchedBackupShowsDashes) {
    for (int inputs : {3, 4}) {
        backup.list = {P(1, 16), P(2, 16), P(3, 17), P(4, 17)};
        backup.list.resize(size_t(inputs));
        // Slot 8 with type 99 matches none of the inputs, with three of them or with four.
        Pair(P(1, 16), P(8, 99));
        CHotBackupDlgUlvestra dlg;
        EXPECT_EQ(dlg.BackupBox()->text(), "--") << inputs;
        dlg.OkButton()->click();
        // A default position is written for "--". Taking the entry out leaves the list empty for
        // the next pass.
        EXPECT_EQ(backup.writes.takeLast(),
                  "pair 0 1 " + Text(P(1, 16)) + " " + Text(SSignalPosInfo()))
            << inputs;
    }
}

TEST_F(HotBackupUlvestraTest, ChoosingTheBackupAsMainResetsTheBackup) {
    Pair(P(1, 16), P(3, 17));
    CHotBackupDlgUlvestra dlg;
    // "U3" is the stored backup, so it can't stay one once it becomes the main input.
    Entry(dlg.MainMenu(), "U3")->trigger();
    EXPECT_EQ(dlg.MainBox()->text(), "U3");
    EXPECT_EQ(dlg.BackupBox()->text(), "--");
    EXPECT_EQ(Visible(dlg.BackupMenu()), (QStringList{"--", "U1", "U2"}));
    Entry(dlg.MainMenu(), "U3")->trigger();  // the same again: nothing changes
    EXPECT_EQ(Visible(dlg.BackupMenu()), (QStringList{"--", "U1", "U2"}));
    // The former main input "U3" returns to the backup menu and "U2" leaves it, but the backup
    // that was reset is not restored.
    Entry(dlg.MainMenu(), "U2")->trigger();
    EXPECT_EQ(Visible(dlg.BackupMenu()), (QStringList{"--", "U1", "U3"}));
    EXPECT_EQ(dlg.BackupBox()->text(), "--");
    Entry(dlg.BackupMenu(), "U1")->trigger();
    dlg.OkButton()->click();
    EXPECT_EQ(backup.writes, QStringList{"pair 0 1 " + Text(P(2, 16)) + " " + Text(P(1, 16))});
    EXPECT_EQ(Saves(), QStringList{"save 0"});
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

// Unlike the table dialog, which holds the enable back until "确定", this one writes it at the
// click, and cancelling does not take it back.
TEST_F(HotBackupUlvestraTest, EnableIsWrittenAtTheClickAndCancelWritesNoPair) {
    Pair(P(1, 16), P(2, 16));
    CHotBackupDlgUlvestra dlg;
    QSignalSpy finished(&dlg, &QDialog::finished);
    dlg.EnableBox()->click();
    EXPECT_EQ(backup.writes, QStringList{"enable 0 1"});
    dlg.CancelButton()->click();
    EXPECT_EQ(backup.writes, QStringList{"enable 0 1"});
    ASSERT_EQ(finished.size(), 1);  // "取消" ends the dialog
    EXPECT_EQ(finished.first().first().toInt(), int(QDialog::Rejected));
}

// No record is set up at all, so the first input stands in as main and is therefore hidden from
// the backup menu.
TEST_F(HotBackupUlvestraTest, EmptyMainListShowsTheFirstInputAndDashes) {
    CHotBackupDlgUlvestra dlg;
    EXPECT_EQ(dlg.MainBox()->text(), "U1");
    EXPECT_EQ(dlg.BackupBox()->text(), "--");
    EXPECT_EQ(Visible(dlg.BackupMenu()), (QStringList{"--", "U2", "U3"}));
}

TEST_F(HotBackupUlvestraTest, WithoutInputsNoPairIsWritten) {
    backup.list.clear();
    Pair(P(1, 16), P(2, 16));
    CHotBackupDlgUlvestra dlg;
    // A click on a disabled button has no effect in Qt, so the stored pair is not written although
    // one exists.
    EXPECT_FALSE(dlg.OkButton()->isEnabled());
    dlg.OkButton()->click();
    EXPECT_TRUE(backup.writes.isEmpty());
}

TEST_F(HotBackupUlvestraTest, RefusedPairIsReportedAndTheDialogStaysOpen) {
    Pair(P(1, 16), P(2, 16));
    backup.pairResult = 0xE0830001;
    CHotBackupDlgUlvestra dlg;
    dlg.OkButton()->click();
    EXPECT_EQ(messages, QStringList{"设置失败。"});
    EXPECT_TRUE(Saves().isEmpty());
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    backup.pairResult = 0;
    dlg.OkButton()->click();
    // The second attempt succeeds, so no further message joins the first.
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(Saves(), QStringList{"save 0"});
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}
