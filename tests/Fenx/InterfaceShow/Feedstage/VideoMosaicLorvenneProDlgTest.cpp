// The Lorvenne Pro mosaic and signal-format dialog: what it opens with, the
// presets and the clock limit, and what confirm sends in which order.
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <cstring>
#include <functional>

#include "CustomComboBox.h"
#include "CustomMessageBox.h"
#include "CustomSpinBox.h"
#include "FeedstagePositions.h"
#include "FeedstageTestEnv.h"
#include "MosaicView.h"
#include "ProcessorVDefine.h"
#include "VideoMosaicDlg.h"
#include "VideoMosaicLorvenneProDlg.h"

namespace {

// Board type and source index are the same for all inputs here; the source type decides which
// arrangement may use an input.
SSignalPosInfo P(int slot, int type) {
    SSignalPosInfo p;
    p.slotNum = slot;
    p.boardType = 2;
    p.boardIndex = slot;
    p.sourceType = type;
    p.sourceIndex = 1;
    return p;
}

// Writes mosaic saves and format writes into one shared call list, to which the fixture's sleep
// function also adds, so a single comparison checks the order across all three.
class CLorvenneLogic : public CFakeFeedstageLogic {
public:
    SInputVideoGrouping grouping;
    std::vector<SSignalPosInfo> inputs;
    // Points to the fixture's list and is set in its SetUp. The setters use it without a check, so
    // it has to be set before a dialog confirms.
    QStringList* calls = nullptr;
    QList<SInputVideoGrouping> saved;
    uint32_t mosaicResult = 0;
    // Slots whose format write is refused; the others succeed, which allows a failure in the
    // middle of a mosaic.
    QList<int> edidFailSlots;
    uint32_t GetMosaicInfo(int, SInputVideoGrouping& g) override {
        g = grouping;
        return 0;
    }
    uint32_t SetMosaicInfo(int, SInputVideoGrouping& g) override {
        saved << g;
        *calls << "mosaic";
        return mosaicResult;
    }
    bool GetProcessorInputNumberList(int, std::vector<SSignalPosInfo>& out) override {
        out = inputs;
        return true;
    }
    uint32_t SetInputVideoEDID(int, SVSetInputVideoEDID* e) override {
        // The request is copied because the pointer is only known to be good during the call.
        sentEdid << *e;
        *calls << QString("edid %1").arg(e->slotNum);
        return edidFailSlots.contains(e->slotNum) ? 0xE0000001u : 0u;
    }
};

// One signal of width x height in the record's little-endian words.
void SetGrouping(SInputVideoGrouping& g, int rows, int columns, int width, int height) {
    CVideoMosaicDlg::SFigures f;
    f.rowCount = rows;
    f.columnCount = columns;
    f.signalWidth = uint32_t(width);
    f.signalHeight = uint32_t(height);
    // The totals follow from one signal and the arrangement: 1 row and 2 columns of 1920 x 1080
    // give 3840 x 1080.
    f.totalWidth = uint32_t(width * columns);
    f.totalHeight = uint32_t(height * rows);
    // The dialog class's own helper writes the words, so the byte layout is not spelled out a
    // second time here.
    CVideoMosaicDlg::SetFigures(g, f);
}

}  // namespace

// Prepares sender 0 with a stored 1 x 2 mosaic, five inputs and a 1920 x 1080 standard format at
// 60 Hz. Tests change these before building a dialog, which reads them once in its constructor,
// and then compare the call list after confirm.
class VideoMosaicLorvenneProDlgTest : public FeedstageTest {
protected:
    void SetUp() override {
        FeedstageTest::SetUp();
        feedstage::g_pFeedstageLogic = &logic;
        logic.calls = &calls;
        GetProjectData()->SetCurrentSender(0);
        // The dialog reads grouping and format only while a signal node is selected, so this has
        // to come before any dialog is built.
        Select(EnSignalNode);
        // A 1 x 2 mosaic of slots 1 and 2 (dual link); 3 and 4 single link.
        logic.inputs = {P(1, 22), P(3, 16), P(2, 22), P(4, 16), P(5, 17)};
        SetGrouping(logic.grouping, 1, 2, 1920, 1080);
        logic.grouping.number = 3;
        // 31 - 16 is 15, the last byte of block2.
        logic.grouping.block2[31 - 16] = 0xA5;  // reserved bytes travel as read
        SGroupingInterface a, b;
        a.mark = MarkOfPos(P(1, 22));
        b.mark = MarkOfPos(P(2, 22));
        logic.grouping.interfaces = {a, b};
        logic.grouping.count = 2;
        StandardInput(1920, 1080, 6000);
        feedstage::SetSleepFn([this](int ms) {
            // Sleeps in a row count as one entry while their lengths add up, so the tests fix the
            // total wait and its place, not the number of pieces it is split into.
            if (calls.isEmpty() || !calls.last().startsWith("sleep")) calls << "sleep";
            sleptMs += ms;
        });
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            messages << box->Text();
            box->Answer(CMB_Ok);
        });
    }
    void TearDown() override {
        CCustomMessageBox::SetShowHook(nullptr);
        FeedstageTest::TearDown();
    }
    // Takes the rate in hundredths of a hertz, so 6000 is 60 Hz.
    void StandardInput(int w, int h, int rate) {
        // The whole record is cleared first, so no custom timing from an earlier CustomInput call
        // is left in it.
        logic.inputEdid = {};
        logic.inputEdid.width = uint16_t(w);
        logic.inputEdid.height = uint16_t(h);
        logic.inputEdid.rate = uint16_t(rate);
        logic.inputEdid.bitDepth = 8;
        logic.inputEdid.optionBit8 = 1;  // reduced blanking
        logic.inputEdid.timingMode = 0;
    }
    // A custom timing as the processor reports it; clock in 10 kHz units.
    void CustomInput(int w, int h, int rate, int hTotal, int vTotal, uint32_t clock) {
        // The standard fields come first because StandardInput clears the record and sets timing
        // mode 0; mode 1 and the timing are then put on top.
        StandardInput(w, h, rate);
        logic.inputEdid.timingMode = 1;
        SInputVideoCustomTiming t = {};
        // For 1920 x 1080 these parts add up to the totals the tests pass: 88 + 44 + 148 = 280
        // gives 2200 across, and 4 + 5 + 36 = 45 gives 1125 down.
        t.hFrontPorch = 88;
        t.vFrontPorch = 4;
        t.hSyncWidth = 44;
        t.vSyncWidth = 5;
        t.hSyncPol = 1;
        t.vSyncPol = 1;
        t.hBackPorch = 148;
        t.vBackPorch = 36;
        t.hTotal = uint16_t(hTotal);
        t.vTotal = uint16_t(vTotal);
        t.pixelFreq = clock;
        // The timing travels as raw bytes inside the format record's data field.
        std::memcpy(logic.inputEdid.edidData, &t, sizeof t);
    }
    static QList<int> Slots(CMosaicView* v) {
        QList<int> out;
        for (const SSignalViewInfo& s : v->GetMosaicInfo()) out << s.signalPos.slotNum;
        return out;
    }

    CLorvenneLogic logic;
    QStringList calls;
    QStringList messages;
    int sleptMs = 0;
};

TEST_F(VideoMosaicLorvenneProDlgTest, OpensWithTheGroupingAndFormatRead) {
    CVideoMosaicLorvenneProDlg dlg;
    EXPECT_EQ(dlg.size(), QSize(600, 311));
    EXPECT_EQ(dlg.windowTitle(), "拼接方式");
    // Tool buttons 2, 3 and 6 are the arrangements 2x1, 1x2 and 2x2; the stored grouping has one
    // row and two columns.
    EXPECT_TRUE(dlg.ToolButton(3)->isChecked());
    EXPECT_EQ(dlg.ComboBox(11)->text(), "1920x1080@60Hz");
    // A format that matches a preset locks width, height and rate.
    for (int id : {18, 20, 22}) EXPECT_TRUE(dlg.SpinBox(id)->isReadOnly()) << id;
    EXPECT_EQ(dlg.SpinBox(18)->value(), 1920);
    EXPECT_EQ(dlg.SpinBox(20)->value(), 1080);
    EXPECT_EQ(dlg.SpinBox(22)->value(), 60.0);
    EXPECT_EQ(dlg.ComboBox(24)->text(), "8bit");
    EXPECT_FALSE(dlg.ComboBox(24)->isEnabled());
    EXPECT_EQ(dlg.EdidData().edidFrom, 0);  // the device's current format
    QStringList texts;
    for (int id = 12; id <= 16; ++id) {
        // The action is used on the next lines, so a missing one has to end the test here.
        ASSERT_NE(dlg.Action(id), nullptr) << id;
        texts << dlg.Action(id)->text();
        EXPECT_EQ(dlg.Action(id)->isVisible(), id != 13) << id;
    }
    EXPECT_EQ(texts, (QStringList{"1920x1080@60Hz", "1920x1200@60Hz", "3840x1080@60Hz",
                                  "3840x2160@30Hz", "自定义"}));
    EXPECT_EQ(Slots(dlg.MosaicView()), (QList<int>{1, 2}));
    // Nothing differs from what was read yet, so there is nothing to confirm.
    EXPECT_FALSE(dlg.PushButton(27)->isEnabled());
    // 2 x 2 takes single and dual link inputs in the list's order and hides
    // the wide presets; the selector keeps its text.
    dlg.ToolButton(6)->click();
    EXPECT_EQ(Slots(dlg.MosaicView()), (QList<int>{1, 3, 2, 4}));
    for (int id = 12; id <= 16; ++id)
        EXPECT_EQ(dlg.Action(id)->isVisible(), id != 14 && id != 15) << id;
    EXPECT_EQ(dlg.ComboBox(11)->text(), "1920x1080@60Hz");
    EXPECT_TRUE(dlg.PushButton(27)->isEnabled());
}

TEST_F(VideoMosaicLorvenneProDlgTest, AnUnlistedFormatOpensAsCustomAndEditable) {
    StandardInput(2560, 1440, 6000);
    CVideoMosaicLorvenneProDlg dlg;
    EXPECT_EQ(dlg.ComboBox(11)->text(), "自定义");
    for (int id : {18, 20, 22}) EXPECT_FALSE(dlg.SpinBox(id)->isReadOnly()) << id;
    EXPECT_EQ(dlg.SpinBox(18)->value(), 2560);
}

TEST_F(VideoMosaicLorvenneProDlgTest, PresetsSetTheFormatAndCustomUnlocksIt) {
    struct {
        int id, width, height;
        double rate;
    } cases[] = {
        {12, 1920, 1080, 60}, {13, 1920, 1200, 60}, {14, 3840, 1080, 60}, {15, 3840, 2160, 30}};
    for (const auto& c : cases) {
        // Starting from a format no preset matches makes each preset a real change, which is what
        // enables confirm below.
        StandardInput(2560, 1440, 5000);
        CVideoMosaicLorvenneProDlg dlg;
        dlg.Action(c.id)->trigger();
        EXPECT_EQ(dlg.ComboBox(11)->text(), dlg.Action(c.id)->text());
        EXPECT_EQ(dlg.SpinBox(18)->value(), c.width) << c.id;
        EXPECT_EQ(dlg.SpinBox(20)->value(), c.height) << c.id;
        EXPECT_EQ(dlg.SpinBox(22)->value(), c.rate) << c.id;
        for (int id : {18, 20, 22}) EXPECT_TRUE(dlg.SpinBox(id)->isReadOnly()) << id;
        // CVT reduced blanking (cvt -r): all four stay under 300 MHz.
        EXPECT_LE(dlg.SpinBox(26)->value(), 300.0) << c.id;
        EXPECT_TRUE(dlg.PushButton(27)->isEnabled()) << c.id;
        // The custom entry unlocks the fields and leaves the preset's values in them as a starting
        // point.
        dlg.Action(16)->trigger();
        EXPECT_EQ(dlg.ComboBox(11)->text(), "自定义");
        for (int id : {18, 20, 22}) EXPECT_FALSE(dlg.SpinBox(id)->isReadOnly()) << id;
        EXPECT_EQ(dlg.SpinBox(18)->value(), c.width);
    }
    // 3840 x 2160 at 30 Hz reduced blanking: 4000 x 2191 lines (cvt -r
    // gives 262.75 MHz at its rounded 29.98 Hz; the clock here uses 30).
    CVideoMosaicLorvenneProDlg dlg;
    dlg.Action(15)->trigger();
    // 4000 x 2191 x 30 is 262920000, so the expected clock is 262.92 MHz.
    EXPECT_NEAR(dlg.SpinBox(26)->value(), 4000.0 * 2191 * 30 / 1e6, 0.01);
}

// 2500 x 1200 total at 100 Hz is exactly 300 MHz.
TEST_F(VideoMosaicLorvenneProDlgTest, AClockOfExactly300IsAllowed) {
    // A frame of 2500 x 1200 has 3000000 pixels; at 60 Hz that is 180 MHz, given as 18000. At
    // 100.01 Hz it becomes 300.03 MHz, just over the limit.
    CustomInput(2000, 1000, 6000, 2500, 1200, 18000);
    struct {
        double rate;
        bool allowed;
    } cases[] = {{100.0, true}, {100.01, false}, {99.99, true}};
    // One dialog runs through all three rates, so the last case also checks that the hint is
    // cleared and confirm is enabled again after a rate that was too high.
    CVideoMosaicLorvenneProDlg dlg;
    for (const auto& c : cases) {
        dlg.SpinBox(22)->setValue(c.rate);
        EXPECT_EQ(dlg.PushButton(27)->isEnabled(), c.allowed) << c.rate;
        EXPECT_EQ(dlg.SpinBox(26)->toolTip(), c.allowed ? "" : "像素时钟需要<=300MHz") << c.rate;
    }
    dlg.SpinBox(22)->setValue(100.0);
    EXPECT_EQ(dlg.SpinBox(26)->value(), 300.0);
}

// Only the arrangement grows: the grouping (twice), then the unchanged
// custom format to every input of the new mosaic, then the 10 s wait.
TEST_F(VideoMosaicLorvenneProDlgTest, GrowingTheMosaicSendsGroupingThenFormatThenWaits) {
    // The clock agrees with the timing: 2200 x 1125 x 60 is 148.5 MHz, or 14850 units.
    CustomInput(1920, 1080, 6000, 2200, 1125, 14850);
    CVideoMosaicLorvenneProDlg dlg;
    dlg.ToolButton(6)->click();
    dlg.PushButton(27)->click();
    EXPECT_EQ(calls,
              (QStringList{"mosaic", "mosaic", "edid 1", "edid 3", "edid 2", "edid 4", "sleep"}));
    EXPECT_EQ(sleptMs, 10000);
    EXPECT_TRUE(messages.isEmpty());
    ASSERT_EQ(logic.saved.size(), 2);
    const SInputVideoGrouping& g = logic.saved[1];
    EXPECT_EQ(g.number, 3);
    // The reserved byte set in SetUp must pass through the save unchanged.
    EXPECT_EQ(g.block2[15], 0xA5);
    EXPECT_EQ(g.count, 4);
    const CVideoMosaicDlg::SFigures f = CVideoMosaicDlg::FiguresOf(g);
    EXPECT_EQ(f.rowCount, 2);
    EXPECT_EQ(f.columnCount, 2);
    EXPECT_EQ(f.totalWidth, 3840u);
    EXPECT_EQ(f.totalHeight, 2160u);
    ASSERT_EQ(g.interfaces.size(), 4u);
    // The fourth entry is the second row's second cell, so it starts one signal across and one
    // down.
    EXPECT_EQ(CVideoMosaicDlg::RectOf(g.interfaces[3]), QRect(1920, 1080, 1920, 1080));
    ASSERT_EQ(logic.sentEdid.size(), 4);
    for (const SVSetInputVideoEDID& e : logic.sentEdid) {
        // The video index is the input's source index, which P sets to 1.
        EXPECT_EQ(e.videoIndex, 1);
        EXPECT_EQ(e.width, 1920);
        EXPECT_EQ(e.rate, 6000);
        EXPECT_EQ(e.colorDepth, 8);
        // Standard 2 with type 1 goes with a custom timing, whose totals and porches are sent
        // along; a standard timing is sent as 1 and 0 with zero totals.
        EXPECT_EQ(e.standard, 2);
        EXPECT_EQ(e.edidType, 1);
        EXPECT_EQ(e.hTotal, 2200);
        EXPECT_EQ(e.vTotal, 1125);
        EXPECT_EQ(e.hFrontPorch, 88);
        EXPECT_EQ(e.pixelFrequency, 14850u);
    }
}

TEST_F(VideoMosaicLorvenneProDlgTest, FewerCellsSendTheGroupingOnly) {
    CVideoMosaicLorvenneProDlg dlg;
    // A result of 7 is a marker the dialog would not set itself, so the 0 at the end shows that
    // confirm has closed it.
    dlg.setResult(7);
    dlg.ToolButton(2)->click();
    // "2x1" stacks two dual-link inputs and hides the 1920 x 1200 preset.
    int rows = 0, columns = 0;
    dlg.MosaicView()->GetRowColoumn(rows, columns);
    // Packs both figures into one number: 2 rows and 1 column give 21.
    EXPECT_EQ(rows * 10 + columns, 21);
    EXPECT_EQ(dlg.MosaicView()->GetWholeSize(), QSize(1920, 2160));
    for (int id = 12; id <= 16; ++id) EXPECT_EQ(dlg.Action(id)->isVisible(), id != 13) << id;
    dlg.PushButton(27)->click();
    // No input joins the mosaic and the format is the same, so neither a format write nor the wait
    // follows.
    EXPECT_EQ(calls, (QStringList{"mosaic", "mosaic"}));
    EXPECT_TRUE(messages.isEmpty());
    ASSERT_EQ(logic.saved.size(), 2);
    const CVideoMosaicDlg::SFigures f = CVideoMosaicDlg::FiguresOf(logic.saved[1]);
    EXPECT_EQ(f.rowCount, 2);
    EXPECT_EQ(f.columnCount, 1);
    EXPECT_EQ(dlg.result(), 0);  // closed as done
}

// The preview opens with the grouping's own signal size, whatever format
// the first input reports.
TEST_F(VideoMosaicLorvenneProDlgTest, ThePreviewOpensWithTheGroupingsSignalSize) {
    StandardInput(2560, 1440, 6000);
    CVideoMosaicLorvenneProDlg dlg;
    EXPECT_EQ(dlg.MosaicView()->GetWholeSize(), QSize(3840, 1080));
    // An edit in the fields takes over from the grouping's size, height included: two cells of
    // 2000 x 1440 make 4000 x 1440.
    dlg.SpinBox(18)->setValue(2000);
    EXPECT_EQ(dlg.MosaicView()->GetWholeSize(), QSize(4000, 1440));
}

// An input without a slot stops the writing: the inputs before it keep the
// new format, the ones after it are not written.
TEST_F(VideoMosaicLorvenneProDlgTest, AnInputWithoutSlotStopsTheFormatWrite) {
    SSignalPosInfo none = P(-1, 22);
    logic.inputs = {P(1, 22), none, P(2, 22)};
    StandardInput(2560, 1440, 6000);
    CVideoMosaicLorvenneProDlg dlg;
    // Changing only the rate leaves the arrangement as it was, so confirm writes formats and no
    // grouping.
    dlg.SpinBox(22)->setValue(50.0);
    dlg.PushButton(27)->click();
    // Slot 1 was written before the stop, so the wait still takes place although the save is
    // reported as failed.
    EXPECT_EQ(calls, (QStringList{"edid 1", "sleep"}));
    EXPECT_EQ(messages, QStringList{"EDID保存失败"});
}

TEST_F(VideoMosaicLorvenneProDlgTest, ARateChangeWritesOnlyTheFormat) {
    StandardInput(2560, 1440, 6000);
    CVideoMosaicLorvenneProDlg dlg;
    dlg.SpinBox(22)->setValue(59.94);
    dlg.PushButton(27)->click();
    EXPECT_EQ(calls, (QStringList{"edid 1", "edid 2", "sleep"}));
    ASSERT_EQ(logic.sentEdid.size(), 2);
    EXPECT_EQ(logic.sentEdid[0].rate, 5994);
    // The input reports timing mode 0, so the request goes out as a standard timing and its totals
    // stay zero.
    EXPECT_EQ(logic.sentEdid[0].standard, 1);
    EXPECT_EQ(logic.sentEdid[0].edidType, 0);
    EXPECT_EQ(logic.sentEdid[0].hTotal, 0);
}

// The depth and colour formats an input reports go back out with the new
// format unchanged: 12 bits is depth 2 and is sent as 12; each format flag
// keeps its own place.
TEST_F(VideoMosaicLorvenneProDlgTest, TheReadDepthAndColourFormatsAreWrittenBack) {
    StandardInput(2560, 1440, 6000);
    logic.inputEdid.bitDepth = 12;
    logic.inputEdid.bOption2 = 1;  // RGB
    logic.inputEdid.bOption3 = 0;  // YCbCr 4:4:4
    logic.inputEdid.bOption4 = 1;  // YCbCr 4:2:2
    logic.inputEdid.bOption5 = 1;  // YCbCr 4:2:0
    CVideoMosaicLorvenneProDlg dlg;
    // The box shows 8bit although the input reports 12; the depth sent below comes from the format
    // that was read, not from this text.
    EXPECT_EQ(dlg.ComboBox(24)->text(), "8bit");
    dlg.SpinBox(22)->setValue(50);
    dlg.PushButton(27)->click();
    ASSERT_EQ(logic.sentEdid.size(), 2);
    for (const SVSetInputVideoEDID& e : logic.sentEdid) {
        EXPECT_EQ(e.colorDepth, 12);
        EXPECT_EQ(e.supportRGB, 1);
        EXPECT_EQ(e.supportYCbCr444, 0);
        EXPECT_EQ(e.supportYCbCr422, 1);
        EXPECT_EQ(e.supportYCbCr420, 1);
        EXPECT_FALSE(e.extendedMode);
        EXPECT_EQ(e.width, 2560);
        EXPECT_EQ(e.height, 1440);
        EXPECT_EQ(e.rate, 5000);
    }
}

// An edited custom timing keeps its porches and blanking: 2200 x 1125 at
// 50 Hz is 123.75 MHz.
TEST_F(VideoMosaicLorvenneProDlgTest, AnEditedCustomTimingKeepsItsBlanking) {
    CustomInput(1920, 1080, 6000, 2200, 1125, 14850);
    CVideoMosaicLorvenneProDlg dlg;
    // 14850 units of 10 kHz are shown as 148.5 MHz.
    EXPECT_EQ(dlg.SpinBox(26)->value(), 148.5);
    dlg.SpinBox(22)->setValue(50.0);
    EXPECT_EQ(dlg.SpinBox(26)->value(), 123.75);
    dlg.PushButton(27)->click();
    ASSERT_EQ(logic.sentEdid.size(), 2);
    const SVSetInputVideoEDID& e = logic.sentEdid[0];
    EXPECT_EQ(e.rate, 5000);
    EXPECT_EQ(e.hTotal, 2200);
    EXPECT_EQ(e.vTotal, 1125);
    EXPECT_EQ(e.hFrontPorch, 88);
    EXPECT_EQ(e.hBackPorch, 148);
    // The new clock is sent in the same unit it was read in: 123.75 MHz is 12375.
    EXPECT_EQ(e.pixelFrequency, 12375u);
}

TEST_F(VideoMosaicLorvenneProDlgTest, FailuresAreReportedAndTheDialogStaysOpen) {
    // Two failures share one message, and a single failure has its own. The last row refuses only
    // slot 3, the second input written, and that is enough to report the format as not saved.
    struct {
        uint32_t mosaic;
        QList<int> edidFail;
        QString message;
    } cases[] = {
        {1, {1, 2, 3, 4}, "Mosaic信息和EDID保存失败"},
        {1, {}, "Mosaic信息保存失败"},
        {0, {1, 2, 3, 4}, "EDID保存失败"},
        {0, {3}, "EDID保存失败"},
    };
    for (const auto& c : cases) {
        messages.clear();
        calls.clear();
        logic.mosaicResult = c.mosaic;
        logic.edidFailSlots = c.edidFail;
        CVideoMosaicLorvenneProDlg dlg;
        // The marker 7 must survive a failed confirm; a dialog that closed as done would have set
        // 0.
        dlg.setResult(7);
        dlg.ToolButton(6)->click();
        dlg.PushButton(27)->click();
        EXPECT_EQ(messages, QStringList{c.message});
        EXPECT_EQ(dlg.result(), 7) << c.message.toStdString();
        // A second confirm repeats the whole save.
        dlg.PushButton(27)->click();
        // Each confirm writes the grouping twice, also when the first write is refused, so two
        // confirms make four.
        EXPECT_EQ(calls.count("mosaic"), 4);
    }
}

TEST_F(VideoMosaicLorvenneProDlgTest, WithoutMatchingInputsTheSaveSendsAnEmptyMosaic) {
    // Source type 17 fits neither arrangement used here, so no input is left to fill a cell.
    logic.inputs = {P(5, 17)};
    StandardInput(2560, 1440, 6000);
    CVideoMosaicLorvenneProDlg dlg;
    EXPECT_EQ(dlg.MosaicView()->GetSignalCount(), 0);
    dlg.ToolButton(6)->click();
    dlg.SpinBox(22)->setValue(50.0);
    dlg.PushButton(27)->click();
    // Both the arrangement and the rate have changed, but with no input in the mosaic no format is
    // written; the wait takes place all the same.
    EXPECT_EQ(calls, (QStringList{"mosaic", "mosaic", "sleep"}));
    EXPECT_EQ(logic.saved[1].count, 0);
    EXPECT_TRUE(logic.saved[1].interfaces.empty());
}

// A format the processor does not answer reads as zero: width, height and
// rate 0, which no preset matches, so the fields are open as custom and
// confirm waits for a change.
TEST_F(VideoMosaicLorvenneProDlgTest, AnUnansweredFormatOpensAtZeroAsCustom) {
    StandardInput(1920, 1080, 6000);
    // The format set on the line above is there but is not delivered, so the zeros below cannot
    // come from it.
    logic.hasInputEdid = false;
    CVideoMosaicLorvenneProDlg dlg;
    EXPECT_EQ(dlg.SpinBox(18)->value(), 0);
    EXPECT_EQ(dlg.SpinBox(20)->value(), 0);
    EXPECT_EQ(dlg.SpinBox(22)->value(), 0);
    EXPECT_EQ(dlg.ComboBox(11)->text(), "自定义");
    for (int id : {18, 20, 22}) EXPECT_FALSE(dlg.SpinBox(id)->isReadOnly()) << id;
    EXPECT_FALSE(dlg.PushButton(27)->isEnabled());
}

TEST_F(VideoMosaicLorvenneProDlgTest, OtherNodesReadNothing) {
    // Replaces the signal node chosen in SetUp; the dialog then creates no preset actions and
    // leaves preview and format at their defaults.
    Select(EnProcessorNode);
    StandardInput(2560, 1440, 6000);
    CVideoMosaicLorvenneProDlg dlg;
    EXPECT_EQ(dlg.Action(12), nullptr);
    EXPECT_EQ(dlg.EdidData().width, SEdidData().width);  // the format is not read
    EXPECT_EQ(dlg.MosaicView()->GetSignalCount(), 0);
}

TEST_F(VideoMosaicLorvenneProDlgTest, TheMosaicCommandOpensItForLorvennePro) {
    QStringList opened;
    feedstage::SetDialogRunner([&](QDialog* d) {
        opened << d->metaObject()->className();
        return 0;
    });
    // 0x2001C gets the Lorvenne Pro dialog and 0x20017 the plain one, both through the same
    // command.
    sender.typeCode[0] = 0x2001C;
    CVideoMosaicDlg::Open(nullptr, 0);
    sender.typeCode[0] = 0x20017;
    CVideoMosaicDlg::Open(nullptr, 0);
    EXPECT_EQ(opened, (QStringList{"CVideoMosaicLorvenneProDlg", "CVideoMosaicDlg"}));
}

// The two separators are drawn black and the arrangement icons load.
TEST_F(VideoMosaicLorvenneProDlgTest, SeparatorsAreBlackAndIconsLoad) {
    CVideoMosaicLorvenneProDlg dlg;
    // The dialog is shown first so that its layout has placed the labels before the picture is
    // taken.
    dlg.show();
    const QImage shot = dlg.grab().toImage();
    for (int id : {4, 7}) {
        QLabel* l = dlg.Label(id);
        // The picture covers the whole dialog, so the label's centre has to be translated into the
        // dialog's coordinates.
        const QPoint c = l->mapTo(&dlg, l->rect().center());
        EXPECT_EQ(shot.pixelColor(c), QColor(Qt::black)) << id;
    }
    for (int id : {2, 3, 6}) EXPECT_FALSE(dlg.ToolButton(id)->icon().pixmap(17, 17).isNull()) << id;
}

// Each of the grouping's fields and each of an entry's eleven words makes
// two groupings differ, the entry's two reserved words included.
TEST(LorvenneGroupingCompare, EveryFieldCounts) {
    SInputVideoGrouping base;
    SetGrouping(base, 1, 2, 1920, 1080);
    base.number = 1;
    base.count = 2;
    SGroupingInterface a, b;
    a.mark = MarkOfPos(P(1, 22));
    b.mark = MarkOfPos(P(2, 22));
    // Gives the second entry a rectangle of its own, at x = 1920, so the blocks compared are not
    // all zero.
    CVideoMosaicDlg::SetRect(b, QRect(1920, 0, 1920, 1080));
    base.interfaces = {a, b};
    SInputVideoGrouping same = base;
    // An untouched copy has to compare equal first; otherwise the differences found below would
    // prove nothing.
    EXPECT_FALSE(same != base);
    // Each function changes one thing and leaves the rest equal, so a field missing from the
    // comparison fails its own case. For the blocks a byte at an end is changed, which also
    // catches a comparison that stops short.
    const std::function<void(SInputVideoGrouping&)> changes[] = {
        [](SInputVideoGrouping& g) { g.number = 2; },
        [](SInputVideoGrouping& g) { g.block1[0] = 1; },
        [](SInputVideoGrouping& g) { g.block2[15] = 1; },
        [](SInputVideoGrouping& g) { g.count = 3; },
        [](SInputVideoGrouping& g) { g.value1 = 2; },
        [](SInputVideoGrouping& g) { g.value2 = 1; },
        [](SInputVideoGrouping& g) { g.block3[0] = 1; },
        [](SInputVideoGrouping& g) { g.block3[15] = 1; },
        [](SInputVideoGrouping& g) { g.interfaces.pop_back(); },
        [](SInputVideoGrouping& g) { g.interfaces[1].mark.slotNum = 7; },
        [](SInputVideoGrouping& g) { g.interfaces[1].mark.boardType = 7; },
        [](SInputVideoGrouping& g) { g.interfaces[1].mark.boardIndex = 7; },
        [](SInputVideoGrouping& g) { g.interfaces[1].mark.sourceType = 7; },
        [](SInputVideoGrouping& g) { g.interfaces[1].mark.sourceIndex = 7; },
        [](SInputVideoGrouping& g) { g.interfaces[1].mark.sourecTypeIndex = 7; },
        [](SInputVideoGrouping& g) { g.interfaces[1].mark.cutID = 7; },
        [](SInputVideoGrouping& g) { g.interfaces[1].block[0] = 7; },
        [](SInputVideoGrouping& g) { g.interfaces[1].block[15] = 7; },
    };
    // The functions have no printable name, so a failure is identified by its position in the
    // table, counted from 0.
    int n = 0;
    for (const auto& change : changes) {
        // Each change starts from a fresh copy, so an earlier difference cannot hide a field that
        // is not compared.
        SInputVideoGrouping other = base;
        change(other);
        EXPECT_TRUE(other != base) << n;
        // The comparison is tried from both sides, since it has to give the same answer whichever
        // grouping stands on the left.
        EXPECT_TRUE(base != other) << n;
        ++n;
    }
}
