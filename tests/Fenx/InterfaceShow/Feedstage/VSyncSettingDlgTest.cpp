// The two synchronisation dialogs: what opening shows and sends, what each
// change sends, and where the dialog's record ends up.
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

#include "InterfaceTexts.h"
#include "CustomComboBox.h"
#include "CustomMessageBox.h"
#include "CustomSpinBox.h"
#include "FeedstageTestEnv.h"
#include "OtherVSyncSettingDlg.h"
#include "ProcessorVDefine.h"
#include "VSyncSettingDlg.h"

namespace {

// The board index is set to the slot number, so a test that looks an input up by board index can
// read it off the first argument. P(4, 16, 1, 2) gives slot 4, board index 4, source type 16 and
// source index 2.
SSignalPosInfo P(int slot, int type, int board = 1, int index = 0) {
    SSignalPosInfo p;
    p.slotNum = slot;
    p.boardType = board;
    p.boardIndex = slot;
    p.sourceType = type;
    p.sourceIndex = index;
    return p;
}

// Answers the dialogs' questions from its public fields and writes each set request as one text
// into sent before it returns result. A refused request therefore shows up in sent as well. Tests
// fill the fields before they construct a dialog, since the constructor already reads them.
class CSyncLogic : public CFakeFeedstageLogic {
public:
    std::vector<SSignalPosInfo> list;
    QList<int> lowDelaySlots;
    QList<int> connectedSlots;
    SVSyncInfo info;
    // Shared by the three setters: 0 accepts a request, and a test puts a nonzero code here to
    // have it refused.
    uint32_t result = 0;
    QStringList sent;
    bool GetProcessorInputNumberList(int, std::vector<SSignalPosInfo>& out) override {
        out = list;
        return true;
    }
    int GetAccessibleInputSignalCount(int) override { return int(list.size()); }
    SSignalPosInfo GetAccessibleInputSignalType(int, int n) override {
        // An index outside the list gives a default-made position instead of reading past the
        // vector.
        return n >= 0 && n < int(list.size()) ? list[size_t(n)] : SSignalPosInfo();
    }
    QString GetInputSignalTypeString(int, const SSignalPosInfo& p, bool details) override {
        // The plus sign records that details were asked for: slot 1 reads "IN1+" with them and
        // "IN1" without, so an expected "IN1+" checks the flag too.
        return QString("IN%1%2").arg(p.slotNum).arg(details ? "+" : "");
    }
    QString GetInputSignalFormatString(int, const SSignalPosInfo& p, bool) override {
        // The format of slot 4 is "F4". The three-source dialog puts it in brackets after the name
        // of a connected input, as in "IN4+ (F4)".
        return QString("F%1").arg(p.slotNum);
    }
    bool IsInputSignalConnected(int, const SSignalPosInfo& p) override {
        return connectedSlots.contains(p.slotNum);
    }
    bool GetInputLowDelay(int, int slot, int, int) override { return lowDelaySlots.contains(slot); }
    // The whole record is copied out on each query, so a test can change info while a dialog is
    // open and the next query sees the change.
    bool GetVSyncInfo(int, SVSyncInfo* out) override {
        *out = info;
        return true;
    }
    uint32_t SetVSyncSource(int s, SVSetVSyncSource* r) override {
        sent << QString("source %1 %2").arg(s).arg(r->syncSource);
        return result;
    }
    uint32_t SetVSyncInputSignal(int s, SVSetVSyncInputSiganl* r) override {
        // Slot and video index are both recorded, which tells apart two inputs of one slot: "input
        // 0 4 2" is sender 0, slot 4, source index 2.
        sent << QString("input %1 %2 %3").arg(s).arg(r->slotNum).arg(r->videoIndex);
        return result;
    }
    uint32_t SetVSyncTimeInterval(int s, SVSetVSyncTimeInterval* r) override {
        // The interval is the frame rate in hundredths of a hertz, so 59.94 is recorded as "rate 0
        // 5994".
        sent << QString("rate %1 %2").arg(s).arg(r->interval);
        return result;
    }
};

class CSyncSender : public CFakeSenderLogic {
public:
    QString name = "Yallorin";
    QString GetSenderTypeName(int, bool) override { return name; }
};

// Whether a widget sits anywhere in a layout tree.
bool InLayout(QLayout* layout, const QWidget* w) {
    // This ends the recursion: an item that is a widget or a spacer has no layout of its own, and
    // neither has a plain widget.
    if (!layout) return false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w) return true;
        if (InLayout(item->layout(), w)) return true;
        // A widget may carry a layout itself, so the search also goes into container widgets and
        // not just into nested layouts.
        if (item->widget() && InLayout(item->widget()->layout(), w)) return true;
    }
    return false;
}

// Finds an action by its exact text and returns null when there is none. Callers trigger the
// result at once, so the text has to be the full one the menu shows, such as "IN1+ (F1)" for a
// connected input.
QAction* Entry(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions())
        if (a->text() == text) return a;
    return nullptr;
}
// Keeps the menu's order, so comparing the result with a list checks order and completeness
// together.
QStringList Texts(QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions()) out << a->text();
    return out;
}

}  // namespace

// Puts the two fakes behind the global logic pointers and gives sender 0 a model and three inputs.
// A test then sets the project record or the device record, builds the dialog, and compares what
// was sent, saved and scheduled.
class VSyncDlgTest : public FeedstageTest {
protected:
    void SetUp() override {
        // The base goes first, so nothing it prepares can replace the pointers and the model code
        // set below.
        FeedstageTest::SetUp();
        feedstage::g_pFeedstageLogic = &sync;
        feedstage::g_pSenderLogic = &proc;
        GetProjectData()->SetCurrentSender(0);
        GetProjectData()->GetSender(0)->SetDeviceClass(4);
        proc.typeCode[0] = 0x20017;
        // Slot 3 has source type 37, which the four-source dialog's input menu leaves out; the
        // menu tests count on just slots 1 and 2 being listed.
        sync.list = {P(1, 16), P(2, 17), P(3, 37)};
        // Each message box is recorded and answered with Ok, so no test waits for a user.
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            messages << box->Text();
            box->Answer(CMB_Ok);
        });
    }
    void TearDown() override {
        // The hook captures this fixture and must not outlive it.
        CCustomMessageBox::SetShowHook(nullptr);
        FeedstageTest::TearDown();
    }
    // Writes the project's record of sender 0, which the four-source dialog reads when it opens
    // and again in its delayed refresh. Call it before the step that is to see the values.
    void Stored(const SVSyncParam& v) { GetProjectData()->GetSender(0)->SetVSyncInfo(v); }
    // Reads the project's record, as opposed to dlg.Record(), which is the copy the open dialog
    // works on.
    SVSyncParam Project() const {
        SVSyncParam v;
        GetProjectData()->GetSender(0)->GetVSyncInfo(v);
        return v;
    }
    // Picks the save requests out of the sender's call list, which may hold other calls too; "save
    // 0" is a save for sender 0.
    QStringList Saves() const {
        QStringList s;
        for (const QString& c : proc.calls)
            if (c.startsWith("save")) s << c;
        return s;
    }

    // Both fakes are fixture members because the global pointers refer to them for as long as a
    // test's dialogs live.
    CSyncLogic sync;
    CSyncSender proc;
    QStringList messages;
};

// ------------------------------------------------ the four-source dialog

TEST_F(VSyncDlgTest, ModelDecidesTheSizeAndTheGenlockButton) {
    struct {
        uint32_t code;
        int height;
        bool genlock;
    } cases[] = {{0x20005, 210, false},
                 {0x2000B, 210, false},
                 {0x2001F, 210, false},
                 {0x20017, 230, true},
                 {0x2001C, 230, true}};
    for (const auto& c : cases) {
        proc.typeCode[0] = c.code;
        // The model code is set before the constructor runs, so each case needs a dialog of its
        // own.
        CVSyncSettingDlg dlg;
        EXPECT_EQ(dlg.size(), QSize(450, c.height)) << c.code;
        // isHidden() reports an explicit hide even though the dialog is never shown; isVisible()
        // would be false for each button here.
        EXPECT_EQ(!dlg.SourceButton(1)->isHidden(), c.genlock) << c.code;
        EXPECT_EQ(dlg.windowTitle(), "信号同步");
    }
    EXPECT_TRUE(CVSyncSettingDlg::Serves(0x2001E));
    EXPECT_FALSE(CVSyncSettingDlg::Serves(0x20003));
}

// The model name, compared as it stands, decides whether the genlock row is
// laid out at all; the model code alone does not.
TEST_F(VSyncDlgTest, WendrovelNameLeavesTheGenlockRowOut) {
    // The lower-case name keeps the row, so the comparison is case-sensitive. The model code stays
    // at the fixture's 0x20017 throughout, which leaves the name as the sole difference.
    const struct {
        const char* name;
        bool laidOut;
    } cases[] = {{"Wendrovel", false}, {"wendrovel", true}, {"Yallorin", true}};
    for (const auto& c : cases) {
        proc.name = c.name;
        CVSyncSettingDlg dlg;
        // The widgets are asked for by accessor in each case; what varies is their place in the
        // layout, not whether they are hidden.
        EXPECT_EQ(InLayout(dlg.layout(), dlg.SourceButton(1)), c.laidOut) << c.name;
        EXPECT_EQ(InLayout(dlg.layout(), dlg.GenlockState()), c.laidOut) << c.name;
        EXPECT_EQ(InLayout(dlg.layout(), dlg.GenlockRate()), c.laidOut) << c.name;
        EXPECT_TRUE(InLayout(dlg.layout(), dlg.SourceButton(2))) << c.name;
        EXPECT_TRUE(InLayout(dlg.layout(), dlg.SourceButton(3))) << c.name;
    }
}

// In English the labels of the current source and rate read as one text
// each.
TEST_F(VSyncDlgTest, CurrentSourceAndRateLabelsReadWholeInEnglish) {
    proc.typeCode[0] = 0x20017;
    // The interface language has to be in force while the dialog builds its labels. Being declared
    // before the dialog, this object is also destroyed after it.
    fenxtest::CEnglishInterface english;
    ASSERT_TRUE(english.Loaded());
    CVSyncSettingDlg dlg;
    QStringList labels;
    for (const QLabel* l : dlg.findChildren<QLabel*>()) labels << l->text();
    EXPECT_TRUE(labels.contains("Current genlock source:")) << labels.join('|').toStdString();
    EXPECT_TRUE(labels.contains("Current VSync frame rate:")) << labels.join('|').toStdString();
}

TEST_F(VSyncDlgTest, RateMenuSendsHundredths) {
    SVSyncParam v;
    v.source = 2;
    v.interval = 6000;
    Stored(v);
    CVSyncSettingDlg dlg;
    EXPECT_TRUE(sync.sent.isEmpty());  // opening sends nothing
    EXPECT_DOUBLE_EQ(dlg.RateBox()->value(), 60.0);
    EXPECT_EQ(Texts(dlg.RateMenu()), (QStringList{"23.98", "24.00", "25.00", "29.97", "30.00",
                                                  "59.94", "60.00", "120.00"}));
    Entry(dlg.RateMenu(), "59.94")->trigger();
    Entry(dlg.RateMenu(), "23.98")->trigger();
    Entry(dlg.RateMenu(), "120.00")->trigger();
    EXPECT_EQ(sync.sent, (QStringList{"rate 0 5994", "rate 0 2398", "rate 0 12000"}));
    EXPECT_EQ(dlg.Record().interval, 12000);
    // Delayed calls are collected in later and run only when a test calls them, so the record
    // above still holds the last rate chosen.
    ASSERT_EQ(later.size(), 3u);  // each accepted change re-reads a second later
    EXPECT_EQ(later[0].ms, 1000);
    EXPECT_TRUE(Saves().isEmpty());
}

// A valid fine rate (ten-thousandths) is shown, cut to hundredths; without
// its flag the rate as reported stands.
TEST_F(VSyncDlgTest, FineRatesWhereValidAreTheRatesShown) {
    SVSyncParam v;
    v.currentSource = 1;
    v.bGenlock = true;
    v.currentFreq = 6000;
    v.genlockFreq = 5000;
    v.currentFreqFine = 599399;  // 5993.99 hundredths, shown 59.93
    // 480000 ten-thousandths are 48.00 Hz, well away from the reported 50.00, so the text shows
    // which of the two was used.
    v.genlockFreqFine = 480000;
    Stored(v);
    {
        CVSyncSettingDlg dlg;
        // The two valid flags have not been set yet, so the fine values are ignored.
        EXPECT_EQ(dlg.CurrentRate()->text(), "60.00");
        EXPECT_EQ(dlg.GenlockRate()->text(), "50.00");
    }
    v.currentFreqFineValid = true;
    v.genlockFreqFineValid = true;
    Stored(v);
    CVSyncSettingDlg dlg;
    EXPECT_EQ(dlg.CurrentRate()->text(), "59.93");
    EXPECT_EQ(dlg.GenlockRate()->text(), "48.00");
    // The fine rate also replaces the one in the dialog's record, by whole division: 599399 / 100
    // = 5993, not rounded up to 5994.
    EXPECT_EQ(dlg.Record().currentFreq, 5993);
    EXPECT_EQ(dlg.Record().genlockFreq, 4800);
}

// A chosen input the menu does not list selects the first entry.
TEST_F(VSyncDlgTest, UnlistedChosenInputSelectsTheFirstEntry) {
    SVSyncParam v;
    v.chosen.slotNumber = 9;
    Stored(v);
    CVSyncSettingDlg dlg;
    EXPECT_EQ(dlg.InputList()->text(), "IN1+");
}

TEST_F(VSyncDlgTest, InputListAndLowDelayWarning) {
    SVSyncParam v;
    v.chosen.slotNumber = 2;
    Stored(v);
    {
        CVSyncSettingDlg dlg;
        EXPECT_EQ(Texts(dlg.InputMenu()), (QStringList{"IN1+", "IN2+"}));  // no mosaic signal
        EXPECT_EQ(dlg.InputList()->text(), "IN2+");
        EXPECT_FALSE(dlg.InputList()->isHidden());
        EXPECT_TRUE(dlg.WarningLabel()->isHidden());
        Entry(dlg.InputMenu(), "IN1+")->trigger();
        EXPECT_EQ(sync.sent, QStringList{"input 0 1 0"});
        EXPECT_EQ(dlg.Record().chosen.slotNumber, 1);
    }
    // Slot 3 is not in the input menu, yet its low delay brings up the warning: the check is not
    // limited to the inputs the menu lists.
    sync.lowDelaySlots = {3};
    CVSyncSettingDlg dlg;
    EXPECT_TRUE(dlg.InputList()->isHidden());
    EXPECT_TRUE(dlg.InputLabel()->isHidden());
    EXPECT_FALSE(dlg.WarningLabel()->isHidden());
    // The warning belongs to the input source, so choosing source 1 takes it away although slot 3
    // still has low delay.
    dlg.SourceButton(1)->click();
    EXPECT_TRUE(dlg.WarningLabel()->isHidden());
}

TEST_F(VSyncDlgTest, EffectiveStateShowsTheGenlockConnection) {
    SVSyncParam v;
    v.currentSource = 1;
    v.currentFreq = 5994;
    v.genlockFreq = 5000;
    Stored(v);
    {
        CVSyncSettingDlg dlg;
        EXPECT_EQ(dlg.LockSource()->text(), "Genlock");
        EXPECT_EQ(dlg.GenlockState()->text(), "未连接");
        // Without a genlock connection the stored rates 5994 and 5000 are not shown at all, and
        // the unit label goes with them.
        EXPECT_TRUE(dlg.GenlockRate()->text().isEmpty());
        EXPECT_TRUE(dlg.CurrentRate()->text().isEmpty());
        EXPECT_TRUE(dlg.HzLabel()->isHidden());
    }
    v.bGenlock = true;
    Stored(v);
    CVSyncSettingDlg dlg;
    EXPECT_EQ(dlg.GenlockState()->text(), "已连接");
    EXPECT_EQ(dlg.GenlockRate()->text(), "50.00");
    EXPECT_EQ(dlg.CurrentRate()->text(), "59.94");
    EXPECT_FALSE(dlg.HzLabel()->isHidden());
}

TEST_F(VSyncDlgTest, RefusedSourceIsReportedAndKeepsTheRecord) {
    // A nonzero code has the fake refuse the request. The dialog must then keep source 0 in its
    // record and schedule no re-read.
    sync.result = 0xE0830001;
    CVSyncSettingDlg dlg;
    dlg.SourceButton(2)->click();
    EXPECT_EQ(messages, QStringList{"设置失败。"});
    EXPECT_EQ(dlg.Record().source, 0);
    EXPECT_TRUE(later.empty());
}

// The record goes back into the project however the dialog ends; Escape
// ends it without a close event.
TEST_F(VSyncDlgTest, RecordIsStoredWhenEscapeEndsTheDialog) {
    CVSyncSettingDlg dlg;
    dlg.SourceButton(2)->click();
    // While the dialog is open the change lives in its own record; the project still has the old
    // source.
    EXPECT_EQ(Project().source, 0);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the result can be checked on the next line.
    QCoreApplication::sendEvent(&dlg, &esc);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(Project().source, 2);
}

TEST_F(VSyncDlgTest, DelayedRefreshRereadsTheProjectRecord) {
    CVSyncSettingDlg dlg;
    dlg.SourceButton(3)->click();
    EXPECT_EQ(dlg.Record().source, 3);
    SVSyncParam v;
    v.source = 2;
    v.interval = 2500;
    // The project record changes behind the open dialog, which still holds source 3 until the
    // delayed call runs.
    Stored(v);
    ASSERT_EQ(later.size(), 1u);
    later[0].call();
    EXPECT_EQ(dlg.Record().source, 2);
    EXPECT_TRUE(dlg.SourceButton(2)->isChecked());
    EXPECT_DOUBLE_EQ(dlg.RateBox()->value(), 25.0);
    EXPECT_EQ(proc.detectFlags, (QList<int>{6, 6}));
    // The refresh checks button 2 and sets the rate box to 25.0 without sending either; the one
    // request is the click's.
    EXPECT_EQ(sync.sent, QStringList{"source 0 3"});
}

TEST_F(VSyncDlgTest, CommandPicksTheDialogByTheFirstOnlineSender) {
    QStringList opened;
    // The runner stands in for running the dialog: it notes the class name and returns at once.
    feedstage::SetDialogRunner([&](QDialog* d) {
        opened << d->metaObject()->className();
        return 0;
    });
    CVSyncSettingDlg::Open(nullptr);
    proc.typeCode[0] = 0x20003;
    CVSyncSettingDlg::Open(nullptr);
    EXPECT_EQ(opened, (QStringList{"CVSyncSettingDlg", "COtherVSyncSettingDlg"}));
}

// ------------------------------------------------ the three-source dialog

class OtherVSyncDlgTest : public VSyncDlgTest {
protected:
    void SetUp() override {
        VSyncDlgTest::SetUp();
        proc.typeCode[0] = 0x20003;
    }
    // Sets what the device reports. The three-source dialog opens from this and not from the
    // project's record; the interval is again in hundredths.
    void Device(uint32_t source, uint32_t interval) {
        sync.info.VSyncSource = source;
        sync.info.TimeInterval = interval;
    }
};

// Opening never sends: a device rate of 0 shows the custom entry at 23.98
// without sending 2398 back.
TEST_F(OtherVSyncDlgTest, DeviceRateSelectsItsEntryAndOpeningSendsNothing) {
    // 5994 is a fixed entry at index 2. The other rates fall to the custom entry at index 5, where
    // the box keeps its range: 0 is raised to 23.98 and 30000, which is 300 Hz, is lowered to 240.
    struct {
        uint32_t interval;
        int index;
        const char* text;
        double box;
    } cases[] = {{5994, 2, "59.94", 59.94},
                 {2500, 5, "自定义", 25.0},
                 {0, 5, "自定义", 23.98},
                 {30000, 5, "自定义", 240.0}};
    for (const auto& c : cases) {
        Device(2, c.interval);
        COtherVSyncSettingDlg dlg;
        EXPECT_EQ(dlg.RateIndex(), c.index) << c.interval;
        EXPECT_EQ(dlg.RateList()->text(), c.text) << c.interval;
        EXPECT_NEAR(dlg.RateBox()->value(), c.box, 1e-9) << c.interval;
        EXPECT_EQ(!dlg.RateBox()->isHidden(), c.index == 5) << c.interval;
        EXPECT_TRUE(sync.sent.isEmpty()) << c.interval;
    }
}

TEST_F(OtherVSyncDlgTest, LowDelayWarningReplacesTheInputList) {
    Device(0, 6000);
    sync.lowDelaySlots = {2};
    COtherVSyncSettingDlg dlg;
    // The input panel itself stays; only its label and list give way to the warning. The panels of
    // the other two sources are hidden because the device reports source 0.
    EXPECT_FALSE(dlg.InputPanel()->isHidden());
    EXPECT_TRUE(dlg.InputLabel()->isHidden());
    EXPECT_TRUE(dlg.InputList()->isHidden());
    EXPECT_FALSE(dlg.WarningLabel()->isHidden());
    EXPECT_TRUE(dlg.GenlockPanel()->isHidden());
    EXPECT_TRUE(dlg.RatePanel()->isHidden());
}

TEST_F(OtherVSyncDlgTest, RadioButtonSendsTheSourceAndSaves) {
    Device(0, 6000);
    COtherVSyncSettingDlg dlg;
    dlg.SourceButton(1)->click();
    EXPECT_EQ(sync.sent, QStringList{"source 0 1"});
    EXPECT_EQ(Saves(), QStringList{"save 0"});
    EXPECT_EQ(dlg.GenlockState()->text(), "未连接");
}

TEST_F(OtherVSyncDlgTest, ChoosingAFixedRateSendsItAndSaves) {
    Device(2, 6000);
    COtherVSyncSettingDlg dlg;
    Entry(dlg.RateMenu(), "120.00")->trigger();
    // last() needs a non-empty list, hence the assertion. Only the final request is compared, so
    // others before it are allowed.
    ASSERT_FALSE(sync.sent.isEmpty());
    EXPECT_EQ(sync.sent.last(), "rate 0 12000");
    EXPECT_EQ(Saves(), QStringList{"save 0"});
    EXPECT_EQ(dlg.RateList()->text(), "120.00");
}

// A device source of 3, which this dialog does not offer, keeps the source
// the dialog had (0 at the start).
TEST_F(OtherVSyncDlgTest, DeviceSourceThreeKeepsThePreviousSource) {
    Device(3, 6000);
    COtherVSyncSettingDlg dlg;
    EXPECT_EQ(dlg.Source(), 0);
    EXPECT_TRUE(dlg.SourceButton(0)->isChecked());
}

// The layer's input is found among the inputs by its board index and its
// source index together.
TEST_F(OtherVSyncDlgTest, LayersInputIsFoundByBoardAndSourceIndex) {
    Device(0, 6000);
    // The last two inputs share slot 4 and board index 4 and differ only in the source index, so a
    // search by board alone would stop at source index 1.
    sync.list = {P(1, 16), P(4, 16, 1, 1), P(4, 16, 1, 2)};
    sync.connectedSlots = {4};
    data->SetLocalLayerSignalType(0, 0, P(4, 16, 1, 2));
    COtherVSyncSettingDlg dlg;
    // Slot 1 has no signal, so choosing it makes the dialog turn to the layer's input; slot 4 with
    // source index 2 is sent instead.
    Entry(dlg.InputMenu(), "IN1+")->trigger();
    EXPECT_EQ(sync.sent, QStringList{"input 0 4 2"});
}

TEST_F(OtherVSyncDlgTest, InputWithoutSignalFallsBackToALayersInput) {
    Device(0, 6000);
    sync.list = {P(1, 16), P(2, 17), P(4, 16, 1, 2)};
    sync.connectedSlots = {4};
    // The first layer shows an input without signal and the second a connected one, so the search
    // has to go past the first layer.
    SSignalPosInfo dark = P(2, 17), lit = P(4, 16, 1, 2);
    data->SetLocalLayerSignalType(0, 0, dark);
    data->SetLocalLayerSignalType(0, 1, lit);
    ASSERT_EQ(data->GetLocalLayerCount(0), 2);
    COtherVSyncSettingDlg dlg;
    EXPECT_EQ(Texts(dlg.InputMenu()), (QStringList{"IN1+", "IN2+", "IN4+ (F4)"}));
    Entry(dlg.InputMenu(), "IN1+")->trigger();
    EXPECT_EQ(sync.sent, QStringList{"input 0 4 2"});
    EXPECT_EQ(Saves(), QStringList{"save 0"});
}

TEST_F(OtherVSyncDlgTest, NoLitInputAnywhereSendsTheCustomRate) {
    Device(0, 2500);
    COtherVSyncSettingDlg dlg;
    Entry(dlg.InputMenu(), "IN1+")->trigger();
    // No slot is connected here, so there is no input to send; the device's 2500 goes out as a
    // custom rate instead.
    EXPECT_EQ(sync.sent, QStringList{"rate 0 2500"});
    EXPECT_EQ(dlg.RateIndex(), 5);
}

TEST_F(OtherVSyncDlgTest, RefusedInputIsReported) {
    Device(0, 6000);
    sync.connectedSlots = {1};
    sync.result = 0x80000008;
    COtherVSyncSettingDlg dlg;
    // Slot 1 is connected this time, so its entry carries the format in brackets and is itself the
    // input sent.
    Entry(dlg.InputMenu(), "IN1+ (F1)")->trigger();
    EXPECT_EQ(messages, QStringList{"设置失败。"});
    EXPECT_TRUE(Saves().isEmpty());
}

// The HDMI 2.0 entry of board type 45 (source type 32) has no menu action:
// the input the device is synchronised to is named by its own action, not
// by its place in the position list, which would name the input after it.
TEST_F(OtherVSyncDlgTest, SynchronisedInputIsNamedPastAnEntryTheMenuLeavesOut) {
    Device(0, 6000);
    sync.list = {P(1, 16), P(2, 32, 45), P(3, 17), P(4, 18)};
    sync.info.SlotNum = 3;      // slot of the synchronised input
    sync.info.SourceIndex = 0;  // its source index
    COtherVSyncSettingDlg dlg;
    EXPECT_EQ(Texts(dlg.InputMenu()), (QStringList{"IN1+", "IN3+", "IN4+"}));
    EXPECT_EQ(dlg.InputList()->text(), "IN3+");
    sync.info.SlotNum = 2;  // the left-out entry itself: its name stands alone
    // Clicking the source makes the dialog ask the device again, which is how the new slot number
    // reaches the list's text.
    dlg.SourceButton(0)->click();
    EXPECT_EQ(dlg.InputList()->text(), "IN2+");
}

// A typed 10.00 lies below the 23.98 the device takes: nothing is sent until
// leaving the box raises it to 23.98, which sends 2398.
TEST_F(OtherVSyncDlgTest, CustomRateBelowTheRangeIsNotSent) {
    Device(2, 2500);
    COtherVSyncSettingDlg dlg;
    ASSERT_TRUE(sync.sent.isEmpty());
    dlg.RateBox()->setValue(10.0);
    EXPECT_TRUE(sync.sent.isEmpty());
    // Emitted by hand, because in the test the box never has a focus to lose.
    emit dlg.RateBox()->editingFinished();
    EXPECT_NEAR(dlg.RateBox()->value(), 23.98, 1e-9);
    EXPECT_EQ(sync.sent, QStringList{"rate 0 2398"});
}
