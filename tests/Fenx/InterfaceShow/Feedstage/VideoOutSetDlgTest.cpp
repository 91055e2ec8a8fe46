// The output-mapping dialog against fakes of the two logic interfaces: what
// it reads from the processor, its checks, the exact order and content of
// what it sends, its waits, and the question on closing.
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <cstring>

#include "CustomComboBox.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "CustomSpinBox.h"
#include "CustomTableWidget.h"
#include "EdidSetListDlg.h"
#include "FeedstageTestEnv.h"
#include "ProcessorVDefine.h"
#include "ResultCode.h"
#include "RealGroupLogic.h"
#include "SenderLoadCalculation.h"
#include "VideoOutSetData.h"
#include "VideoOutSetDlg.h"
#include "VideoOutSetOperation.h"

namespace {

// Stands in for the sender side. It hands the dialog fixed load limits and logs each save as "save
// N", so a test can tell whether a save reached the sender at all.
class COutSender : public CFakeSenderLogic {
public:
    void GetSenderLoadParameter(int, bool, bool, unsigned char,
                                SSenderLoadParameter& out) override {
        out = load;
    }
    uint32_t SaveParamToSender(int s) override {
        calls << QString("save %1").arg(s);
        return 0;
    }
    // Largest width, height and area the dialog may use: 8192 by 8192, with an area of 33177600.
    // The area is tighter than the sides, since 8192 x 8192 would be 67108864.
    SSenderLoadParameter load{8192, 8192, 7680 * 4320};
};

// Stands in for the processor. The Get methods serve the public fields, which a test fills before
// it opens the dialog, because the dialog reads them while it is constructed. The Set methods
// append one text line each to `sent`, so a single list shows both content and order across
// different calls; the typed lists beside it keep whole records for fields the text leaves out.
class COutLogic : public CFakeFeedstageLogic {
public:
    std::vector<SHwVideoOutPortMark> ports;
    SGroupOutputSpliceInfo splice;
    std::vector<SGroupOutputCoordinateInfo> coords;
    SVGroupVideoOutSpiltLineInfo lines;
    QStringList sent;
    QList<SVSetSignalForGroupOutput> outSignals;
    QList<SVSetGroupOutputCoordinate> places;
    QList<SVSetVideoOutSpiltLinePos> lineSets;
    QList<SVSetGroupCanvasMode> modes;
    QList<SVSetGrounpEDID> edids;
    // Output index whose placement is refused. Output indexes start at 0, so -1 matches none and
    // each placement succeeds.
    int failCoordinateAt = -1;
    uint32_t lastLineResult = 0;
    // What the end of the save hears from the processor.
    uint32_t confirmResult = 0;
    // Counts the confirmation requests, so a test can show that a save asks once and not after
    // every step.
    int confirms = 0;
    uint32_t ConfirmProcessorAnswers(int) override {
        ++confirms;
        return confirmResult;
    }
    // When given, the split lines and the group go through the real logic.
    CFeedstageLogic* real = nullptr;
    // The group index must come from the same logic as the split lines. With the fake's own index
    // here, the real logic could store lines under one group while the dialog sends for another.
    int GetCurScreenGroupIndex(int s) override {
        return real ? real->GetCurScreenGroupIndex(s)
                    : CFakeFeedstageLogic::GetCurScreenGroupIndex(s);
    }

    bool GetProcessorOutVideoList(int, std::vector<SHwVideoOutPortMark>& out) override {
        out = ports;
        return true;
    }
    bool GetOutputSpliceInfo(int, SGroupOutputSpliceInfo& out) override {
        out = splice;
        return true;
    }
    bool GetOutputCoordinateInfo(int, std::vector<SGroupOutputCoordinateInfo>& out) override {
        out = coords;
        return true;
    }
    bool GetVideoOutSpiltLineInfo(int s, SVGroupVideoOutSpiltLineInfo& out) override {
        if (real) return real->GetVideoOutSpiltLineInfo(s, out);
        out = lines;
        return true;
    }
    // Turns the physical slot into a zero-based board number. The fixture's ports sit in slot 2,
    // which gives 0, and GetOutVideoName adds 1 again, so port 0 of that slot is shown as
    // "1-HDMI1".
    int TranBoardPhyToSeq(int, int board, int, int) override { return board - 2; }
    QString GetOutVideoName(int seq, int, int port) override {
        return QString("%1-HDMI%2").arg(seq + 1).arg(port + 1);
    }
    uint32_t SetOutPutSize(int s, int w, int h, bool save) override {
        // The save flag is written as a number, so a size sent with saving on ends in " 1".
        sent << QString("size %1 %2x%3 %4").arg(s).arg(w).arg(h).arg(save);
        return 0;
    }
    int SetLayerByCanvas(int s, QSize size, bool, bool) override {
        sent << QString("layers %1 %2x%3").arg(s).arg(size.width()).arg(size.height());
        return 0;
    }
    uint32_t SetScreenGroupOutputSplice(int, SVSetGroupOutputSplice r) override {
        sent << QString("splice %1 %2 %3x%4")
                    .arg(r.groupIndex)
                    .arg(r.outputCount)
                    .arg(r.spliceCount1)
                    .arg(r.spliceCount2);
        return 0;
    }
    uint32_t SetScreenGroupOutputSignal(int, SVSetSignalForGroupOutput r) override {
        outSignals << r;
        // A cleared output shows as slot -1, for example "signal 3 -1", while a port of the
        // fixture shows as "signal 0 2".
        sent << QString("signal %1 %2").arg(r.outputIndex).arg(r.slotNum);
        return 0;
    }
    uint32_t SetScreenGroupOutputCoordinate(int, SVSetGroupOutputCoordinate r) override {
        places << r;
        // The request is logged before the result is chosen, so a refused placement still appears
        // in `sent` and the tests count it.
        sent << QString("place %1 %2,%3 %4x%5")
                    .arg(r.outputIndex)
                    .arg(r.rect.x)
                    .arg(r.rect.y)
                    .arg(r.rect.width)
                    .arg(r.rect.height);
        return r.outputIndex == failCoordinateAt ? 1 : 0;
    }
    uint32_t SetScreenGroupCanvasCalMode(int, SVSetGroupCanvasMode r) override {
        modes << r;
        sent << QString("mode %1").arg(r.mode);
        return 0;
    }
    uint32_t SetScreenGroupCanvasCabinetsArrange(int, SVSetGroupCanvasCabinetArrange r) override {
        sent << QString("cabinets %1 %2 %3 %4")
                    .arg(r.arrangeValue1)
                    .arg(r.arrangeValue2)
                    .arg(r.arrangeValue3)
                    .arg(r.arrangeValue4);
        return 0;
    }
    uint32_t SetScreenGroupVideoOutSpiltLinePos(int s, SVSetVideoOutSpiltLinePos r) override {
        lineSets << r;
        // Logged before it is passed on, so the list stays complete when the real logic is in use.
        // Direction 0 carries the level lines and direction 1 the vertical ones.
        sent << QString("lines %1 %2").arg(r.direction).arg(r.count);
        if (real) return real->SetScreenGroupVideoOutSpiltLinePos(s, r);
        return r.direction == 1 ? lastLineResult : 0;
    }
    uint32_t SetScreenGroupEDID(int, SVSetGrounpEDID r) override {
        edids << r;
        sent << "edid";
        return 0;
    }
};

// Fixture with a processor that has six ports in slot 2, two of them placed side by side as
// 1920x1080 on a 3840x2160 canvas, one row by two columns. Tests change `ops` first and call Open
// afterwards, since later changes to the fields do not reach a dialog that has already read them.
class VideoOutSetDlgTest : public FeedstageTest {
protected:
    void SetUp() override {
        FeedstageTest::SetUp();
        feedstage::g_pSenderLogic = &out;
        feedstage::g_pFeedstageLogic = &ops;
        GetProjectData()->SetCurrentSender(0);
        // Message boxes are answered at once by the hook instead of waiting for a user. It reads
        // `answer` when a box appears, so a test can change the reply between two steps.
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            messages << box->Text();
            box->Answer(answer);
        });
        // Waits are noted rather than slept through, which keeps the twelve-second wait after a
        // format change from slowing the tests and lets them check its length.
        feedstage::SetSleepFn([this](int ms) { slept << ms; });
        for (int i = 0; i < 6; ++i) {
            SHwVideoOutPortMark m;
            m.slotNum = 2;
            m.sourceIndex = i;
            m.sourceType = 161;
            m.flag = true;
            ops.ports.push_back(m);
        }
        ops.splice.canvasWidth = 3840;
        ops.splice.canvasHeight = 2160;
        ops.splice.outputCount = 2;
        ops.splice.spliceRows = 1;
        ops.splice.spliceColumns = 2;
        ops.coords = {Coord(0, 0, 0), Coord(1, 1920, 0)};
        ops.groupEdid = {};
        ops.groupEdid.width = 1920;
        ops.groupEdid.height = 1080;
        // The rate is in hundredths of a hertz, so 6000 is 60 Hz.
        ops.groupEdid.frameRate = 6000;
        ops.groupEdid.bitDepth = 8;
        ops.groupEdid.optionBit8 = 1;
    }
    void TearDown() override {
        // The hook captures this fixture, so it has to go before the fixture is destroyed; a box
        // shown afterwards would otherwise reach a dead object.
        CCustomMessageBox::SetShowHook(nullptr);
        FeedstageTest::TearDown();
    }
    // Builds one placed output of 1920x1080 in slot 2. The slot, index and source type match an
    // entry of the port list made in SetUp, which is what ties the placement to a port.
    static SGroupOutputCoordinateInfo Coord(int port, int x, int y) {
        SGroupOutputCoordinateInfo c;
        c.slotNum = 2;
        c.sourceIndex = port;
        c.sourceType = 161;
        c.x = x;
        c.y = y;
        c.width = 1920;
        c.height = 1080;
        return c;
    }
    std::unique_ptr<CVideoOutSetDlg> Open() {
        auto dlg = std::make_unique<CVideoOutSetDlg>();
        dlg->resize(1280, 900);
        return dlg;
    }

    COutSender out;
    COutLogic ops;
    QStringList messages;
    QList<int> slept;
    StandardButton answer = CMB_Ok;
};

TEST_F(VideoOutSetDlgTest, ReadsPortsCanvasSplitAndFormatFromTheProcessor) {
    // Three values the dialog does not take as they are: a canvas width of 0 gives the 3840x2160
    // canvas, a cabinet width of 20 becomes 64 and 0 cabinet rows become 1.
    ops.splice.canvasWidth = 0;  // none reported
    ops.splice.cabinetWidth = 20;
    ops.splice.cabinetRows = 0;
    auto dlg = Open();
    CVideoOutSetData* m = dlg->Model();
    int w = 0, h = 0;
    m->GetCanvas(w, h);
    EXPECT_EQ(QSize(w, h), QSize(3840, 2160));
    EXPECT_EQ(m->GetCabinetInfo().cabinetWidth, 64);
    EXPECT_EQ(m->GetCabinetInfo().cabinetRows, 1);
    EXPECT_EQ(m->GetTotalPortCount(), 6);
    EXPECT_EQ(m->GetUsePortCount(), 2);
    EXPECT_EQ(m->GetPortRect(1), QRect(1920, 0, 1920, 1080));
    EXPECT_EQ(m->GetOnePortData(1)->m_mark.boardSeq, 0);
    // No lines on the device: made from 1 x 2 on the typed canvas.
    EXPECT_EQ(m->GetSpiltData()->GetSpiltLinePos(enSpiltLineVertical, 0), 1920);
    EXPECT_EQ(m->m_outFormat.standard, 1);
    EXPECT_EQ(m->m_outFormat.HTotal, 2080);  // reduced-blanking timing of 1920 x 1080 at 60
    EXPECT_EQ(dlg->FormatField()->text(), "1920x1080@60Hz");
    EXPECT_EQ(dlg->CanvasField()->text(), "画布：3840 x 2160");
    EXPECT_EQ(dlg->Table()->rowCount(), 4);
    // The undo list already holds one entry after opening, the starting state, so a count of 1
    // means there is nothing to undo and the undo button stays off.
    EXPECT_FALSE(dlg->ToolButton(0)->isEnabled());
    EXPECT_EQ(out.detectFlags, (QList<int>{8, 9}));
    EXPECT_EQ(dlg->Operation()->UndoList()->Count(), 1);
}

// Checks the record at fixed byte offsets and not just by field name, because the layout is what
// gets sent: a reordered or resized field would still compile and pass a check by name.
TEST_F(VideoOutSetDlgTest, DefaultEdidRecordBytes) {
    SEdidData d;
    const SVSetGrounpEDID r = CVideoOutSetDlg::BuildEdidRecord(0, d);
    unsigned char b[sizeof r];
    std::memcpy(b, &r, sizeof r);
    // Low byte first: 6000 is 0x1770, so offset 4 holds 0x70 and offset 5 holds 0x17.
    auto u16 = [&](int at) { return b[at] | b[at + 1] << 8; };
    auto u32 = [&](int at) {
        // The top byte is widened to unsigned before the shift, as a value of 0x80 or more moved
        // up 24 bits would not fit a signed int.
        return uint32_t(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24);
    };
    EXPECT_EQ(u16(4), 6000);
    EXPECT_EQ(u16(6), 1920);
    EXPECT_EQ(u16(8), 1080);
    EXPECT_EQ(u32(12), 8u);
    EXPECT_EQ(u32(16), 1u);
    EXPECT_EQ(b[20], 1);
    for (size_t i = 24; i < 56; ++i) EXPECT_EQ(b[i], 0) << i;
    // These indexes pick a fixed rate from a table and ignore the `rate` field; index 7 stands for
    // 59.94 Hz and is sent as 5994.
    for (auto [index, rate] : {std::pair{7, 5994}, {3, 2997}, {11, 10000}}) {
        d.rateIndex = index;
        EXPECT_EQ(CVideoOutSetDlg::BuildEdidRecord(0, d).rate, rate) << index;
    }
    // With index 15 the typed rate is used instead: 47.5 times 100 gives 4750.
    d.rateIndex = 15;
    d.rate = 47.5f;
    d.standard = 2;
    const SVSetGrounpEDID custom = CVideoOutSetDlg::BuildEdidRecord(0, d);
    EXPECT_EQ(custom.rate, 4750);
    EXPECT_EQ(custom.edidType, 1);
    EXPECT_EQ(custom.hTotal, 2080);
    EXPECT_EQ(custom.pixelFrequency, 13865u);  // 138.65 as a float is 138.6499...
    // 59.94 has no exact float value and is stored slightly low, so cutting off the decimals could
    // give 5993. The conversion has to round.
    d.rate = 59.94f;
    EXPECT_EQ(CVideoOutSetDlg::BuildEdidRecord(0, d).rate, 5994);
}

TEST_F(VideoOutSetDlgTest, FourPortsOutsideTheCanvasNameThreeAndSendNothing) {
    // Ports 0 to 3 start at x 4000, past the right edge of the 3840 canvas, and port 4 lies inside
    // it. The message names the first three and closes the list with "等", "and others". The check
    // runs before the first request, so a refused save leaves the processor untouched.
    ops.splice.outputCount = 5;
    ops.coords = {Coord(0, 4000, 0), Coord(1, 4000, 100), Coord(2, 4000, 200), Coord(3, 4000, 300),
                  Coord(4, 0, 0)};
    auto dlg = Open();
    dlg->SaveButton()->click();
    EXPECT_EQ(messages, QStringList{"输出口1-HDMI1 , 1-HDMI2 , 1-HDMI3等超出画布，请修改。"});
    EXPECT_TRUE(ops.sent.isEmpty());
}

TEST_F(VideoOutSetDlgTest, SaveSendsPortsInOrderAndClearsTheRest) {
    ops.lines.lineCount1 = 40;  // more than the processor takes
    for (int k = 0; k < 32; ++k) ops.lines.linePos1[k] = uint16_t(100 + k);
    ops.splice.canvasAuto = 0;
    auto dlg = Open();
    CVideoOutSetData* m = dlg->Model();
    // A port in use with an empty rectangle takes no output index.
    m->GetOnePortData(0)->m_rect = QRect();
    m->GetSpiltData()->ClearSpiltLine();
    // Forty lines at 0, 10, 20 and so on up to 390. The save sends the first 32 of them, so the
    // last one sent is at 310.
    for (int k = 0; k < 40; ++k)
        m->GetSpiltData()->AddSpiltLine(enSpiltLineVertical, uint16_t(10 * k));
    // Drops any waits noted while opening, so that the list below holds those of the save alone.
    slept.clear();
    dlg->SaveButton()->click();
    // Port 0 is skipped, so the splice counts one output and port 1 moves up to output index 0.
    // Indexes 1 to 5 are then cleared, as six ports exist; without that the processor would keep
    // whatever an earlier save had put there.
    EXPECT_EQ(ops.sent,
              (QStringList{"splice 0 1 1x2", "signal 0 2", "place 0 1920,0 1920x1080",
                           "signal 1 -1", "place 1 0,0 0x0", "signal 2 -1", "place 2 0,0 0x0",
                           "signal 3 -1", "place 3 0,0 0x0", "signal 4 -1", "place 4 0,0 0x0",
                           "signal 5 -1", "place 5 0,0 0x0", "mode 0", "cabinets 64 64 1 1",
                           "lines 0 0", "lines 1 32"}));
    // The output index and the port number differ here: output 0 shows port 1, so `videoIndex`
    // must carry the port and not the position in the walk.
    EXPECT_EQ(ops.outSignals[0].videoIndex, 1);
    EXPECT_EQ(ops.outSignals[0].unread[2], 161);
    ASSERT_EQ(ops.lineSets.size(), 2);
    EXPECT_EQ(ops.lineSets[1].positions[2], 10);     // second position, low byte
    EXPECT_EQ(ops.lineSets[1].positions[62], 0x36);  // 310
    EXPECT_EQ(ops.lineSets[1].positions[63], 0x01);
    EXPECT_EQ(slept, (QList<int>{5, 20}));  // no format change: no 12 s wait
    EXPECT_EQ(ops.finished.size(), 1);
    EXPECT_EQ(out.calls.filter("save").size(), 1);
    EXPECT_EQ(messages, QStringList{"保存成功！"});
    EXPECT_EQ(dlg->SavedModel()->GetPortRect(0), QRect());  // the copy took what was sent
}

// Through the video-source logic on a processor whose current group is 1:
// the lines saved are the lines the dialog shows when it opens again.
TEST_F(VideoOutSetDlgTest, SavedSplitLinesShowWhenTheDialogOpensAgain) {
    // Declared before both dialogs so that it outlives them, since `ops` passes their calls on to
    // it through a plain pointer.
    SRealGroupLogic real;
    ops.real = &real.logic;
    {
        // The inner block destroys the first dialog before the second opens, so the lines read
        // later can only come from the logic and not from state left in the first dialog.
        auto dlg = Open();
        CVideoOutSetSplitData* split = dlg->Model()->GetSpiltData();
        split->ClearSpiltLine();
        split->AddSpiltLine(enSpiltLineLevel, 1080);
        split->AddSpiltLine(enSpiltLineVertical, 1280);
        split->AddSpiltLine(enSpiltLineVertical, 2560);
        dlg->SaveButton()->click();
        EXPECT_EQ(messages, QStringList{"保存成功！"});
    }
    // One write for each direction, both to group 1. A write to group 0 would be accepted as well,
    // but the lines would be missing on reopening.
    EXPECT_EQ(real.vop.groups, (std::vector<int>{1, 1}));
    auto again = Open();
    const CVideoOutSetSplitData* split = again->Model()->GetSpiltData();
    ASSERT_EQ(split->GetSpiltLineCount(enSpiltLineLevel), 1);
    EXPECT_EQ(split->GetSpiltLinePos(enSpiltLineLevel, 0), 1080);
    ASSERT_EQ(split->GetSpiltLineCount(enSpiltLineVertical), 2);
    EXPECT_EQ(split->GetSpiltLinePos(enSpiltLineVertical, 0), 1280);
    EXPECT_EQ(split->GetSpiltLinePos(enSpiltLineVertical, 1), 2560);
}

TEST_F(VideoOutSetDlgTest, AChangedCanvasAndFormatAreSentWithTheirWaits) {
    auto dlg = Open();
    dlg->Model()->SetCanvas(3000, 2000);
    dlg->Model()->m_outFormat.width = 1280;
    // Cleared after opening for the same reason as in the plain save: only the waits of the save
    // are to be counted.
    slept.clear();
    dlg->SaveButton()->click();
    ASSERT_GE(ops.sent.size(), 3);
    // The canvas goes first, followed by the layers fitted to it, ahead of the outputs that are
    // placed on that canvas.
    EXPECT_EQ(ops.sent[0], "size 0 3000x2000 1");
    EXPECT_EQ(ops.sent[1], "layers 0 3000x2000");
    EXPECT_TRUE(ops.sent.contains("edid"));
    EXPECT_EQ(GetProjectData()->GetSender(0)->GetCanvasSize(), QSize(3000, 2000));
    // A changed format is followed by 100 waits of 120 ms, 12 seconds in all, taken in short
    // slices. The waits of 5 and 20 ms, seen once each in a save without such changes, occur twice
    // here.
    EXPECT_EQ(slept.count(120), 100);
    EXPECT_EQ(slept.count(5), 2);
    EXPECT_EQ(slept.count(20), 2);
}

TEST_F(VideoOutSetDlgTest, AFailedStepFailsTheSaveAndTheModeSurvivesARoundTrip) {
    ops.splice.canvasAuto = 1;  // computed by the processor
    ops.failCoordinateAt = 1;
    auto dlg = Open();
    EXPECT_FALSE(dlg->Model()->GetIsHandInputCanvas());
    // Moves port 0 by one pixel so that the edited and the saved model differ. Without an edit,
    // the check that the saved copy was left alone would prove nothing.
    dlg->Model()->GetOnePortData(0)->m_rect.translate(1, 0);
    dlg->SaveButton()->click();
    EXPECT_EQ(messages, QStringList{"保存失败！"});
    EXPECT_TRUE(*dlg->Model() != *dlg->SavedModel());
    // The second port's coordinate was refused: only its signal is cleared.
    EXPECT_EQ(ops.sent.filter("signal").size(), 3);
    // The steps after the ports still run when a placement fails; the failure is remembered, and
    // it holds back the final save to the sender.
    ASSERT_EQ(ops.modes.size(), 1);
    EXPECT_EQ(ops.modes[0].mode, 1);  // still computed
    EXPECT_TRUE(out.calls.filter("save").isEmpty());
}

// None of the save's steps gets a reply: the processor is asked once at the
// end, and a silent one is named; the change stays unsaved, to be sent again.
TEST_F(VideoOutSetDlgTest, ASaveTheProcessorDidNotConfirmIsToldOnceAndStaysUnsaved) {
    const QString unconfirmed =
        QCoreApplication::translate("CVideoOutSetDlg", "写入后主控%1没有应答，无法确认已保存。")
            .arg(1);
    const struct {
        uint32_t heard;
        QStringList told;
        bool saved;
    } cases[] = {{RC_OK, {"保存成功！"}, true}, {RC_SAVE_UNCONFIRMED, {unconfirmed}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heard);
        ops.confirmResult = c.heard;
        ops.confirms = 0;
        messages.clear();
        // The fake does not feed sent placements back into `ops.coords`, so both cases start from
        // the same positions and differ only in the processor's answer.
        auto dlg = Open();
        QRect& moved = dlg->Model()->GetOnePortData(0)->m_rect;
        moved.translate(1, 0);
        // A copy, as `moved` refers to the rectangle inside the model and would follow any change
        // the save makes to it.
        const QRect sent = moved;
        dlg->SaveButton()->click();
        EXPECT_EQ(ops.confirms, 1) << "once, after every step";
        EXPECT_EQ(messages, c.told);
        EXPECT_EQ(dlg->SavedModel()->GetPortRect(0) == sent, c.saved);
    }
}

TEST_F(VideoOutSetDlgTest, ClosingAsksOnlyAfterARealChange) {
    {
        auto dlg = Open();
        dlg->Model()->m_outFormat.width = 1280;  // the format is not compared
        QCloseEvent ev;
        QApplication::sendEvent(dlg.get(), &ev);
        EXPECT_TRUE(ev.isAccepted());
        EXPECT_TRUE(messages.isEmpty());
    }
    auto dlg = Open();
    // A moved port does count as a change. The No answer below closes without sending anything and
    // leaves the model edited, so the second close event asks again and Cancel can be tried on the
    // same dialog.
    dlg->Model()->GetOnePortData(0)->m_rect.translate(0, 5);
    answer = CMB_No;
    QCloseEvent no;
    QApplication::sendEvent(dlg.get(), &no);
    EXPECT_TRUE(no.isAccepted());
    EXPECT_EQ(messages, QStringList{"数据已修改，是否保存？"});
    EXPECT_TRUE(ops.sent.isEmpty());
    answer = CMB_Cancel;
    QCloseEvent cancel;
    QApplication::sendEvent(dlg.get(), &cancel);
    // Cancel has to refuse the close event; if it were accepted, the window would close and the
    // edit would be lost.
    EXPECT_FALSE(cancel.isAccepted());
}

TEST_F(VideoOutSetDlgTest, SplitPresetsAndTheCanvasFromTheSplit) {
    auto dlg = Open();
    CVideoOutSetData* m = dlg->Model();
    const int steps = dlg->Operation()->UndoList()->Count();
    dlg->OutSplitComboSelect(2);  // 1 x 2, already set
    EXPECT_EQ(m->GetSpiltData()->GetSpiltLineCount(enSpiltLineVertical), 1);
    dlg->OutSplitComboSelect(4);  // 2 x 2
    EXPECT_EQ(m->m_spliceRows, 2);
    // Two rows on a height of 2160 put the single level line at 1080.
    EXPECT_EQ(m->GetSpiltData()->GetSpiltLinePos(enSpiltLineLevel, 0), 1080);
    // Choosing a preset changes the split but is not an undo step.
    EXPECT_EQ(dlg->Operation()->UndoList()->Count(), steps);
    // The limits are broken one at a time so that each message has a single cause: first a width
    // of 3840 against 3000, then, with the width allowed again, an area of 8294400 against 1000.
    m->m_screenMaxWidth = 3000;
    dlg->ChangeCanvasBySplit();
    EXPECT_EQ(messages, QStringList{"修改失败，画布的宽应小于3000。"});
    m->m_screenMaxWidth = 8192;
    m->m_screenMaxArea = 1000;
    dlg->ChangeCanvasBySplit();
    EXPECT_EQ(messages.last(), "修改失败，画布宽高乘积应小于1000。");
    // Back to the area the fake sender reports, so the same call now passes and gives two columns
    // of 1920 by two rows of 1080.
    m->m_screenMaxArea = 33177600;
    dlg->ChangeCanvasBySplit();
    int w = 0, h = 0;
    m->GetCanvas(w, h);
    EXPECT_EQ(QSize(w, h), QSize(3840, 2160));
}

TEST_F(VideoOutSetDlgTest, ToolButtonsAndTheStartPositionRecordSteps) {
    auto dlg = Open();
    CVideoOutSetData* m = dlg->Model();
    m->SetPortState(0, 1);
    m->SetPortState(1, 1);
    m->PushOneSelectPortSort(1);
    m->PushOneSelectPortSort(0);
    // The selection was changed directly in the model, which the buttons and boxes do not notice
    // by themselves, so they are refreshed here.
    dlg->SetControlStatus(0xFFFF);
    EXPECT_TRUE(dlg->ToolButton(8)->isEnabled());
    EXPECT_EQ(dlg->XBox()->value(), 0);
    // Both ports already have their top at 0, so nothing moves, yet the click is recorded as a
    // step: the count goes from 1 to 2 and undo becomes available.
    dlg->ToolButton(4)->click();  // align top
    EXPECT_EQ(dlg->Operation()->UndoList()->Count(), 2);
    EXPECT_TRUE(dlg->ToolButton(0)->isEnabled());
    // The same X as shown takes no step; another one moves the selection.
    dlg->XBox()->setValue(0);
    EXPECT_EQ(dlg->Operation()->UndoList()->Count(), 2);
    dlg->XBox()->setValue(100);
    // The selection moves as a block. X stands for its left edge, so going from 0 to 100 shifts
    // both ports by 100 and the second goes from 1920 to 2020.
    EXPECT_EQ(m->GetPortRect(0).left(), 100);
    EXPECT_EQ(m->GetPortRect(1).left(), 2020);
    EXPECT_EQ(dlg->Operation()->UndoList()->Count(), 3);
    dlg->ToolButton(0)->click();  // undo
    EXPECT_EQ(m->GetPortRect(0).left(), 0);
    EXPECT_EQ(CVideoOutSetDlg::GetToolTip(2), "删除选中（Del）");
    EXPECT_TRUE(CVideoOutSetDlg::GetStyleSheet(0).contains(
        "image:url(://Feedstage/OutputSet/Undo_Normal.svg)"));
    // The style sheet text would match even if the picture were missing, so the resource files are
    // looked up as well.
    EXPECT_TRUE(QFile::exists("://Feedstage/OutputSet/Undo_Normal.svg"));
    EXPECT_TRUE(QFile::exists("://Feedstage/OutputSet/AlignVCenter_Disable.svg"));
}

// The output format read: 8, 10 and 12 bits give depth 0, 1 and 2 and any
// other depth 0; the reduced-blanking flag decides the standard.
TEST_F(VideoOutSetDlgTest, FormatReadTakesTheDepthAndTheBlankingFlag) {
    const struct {
        uint32_t bits, rb;
        int depth, standard;
    } cases[] = {{12, 0, 2, 0}, {10, 1, 1, 1}, {9, 1, 0, 1}};
    for (const auto& c : cases) {
        ops.groupEdid.bitDepth = c.bits;
        ops.groupEdid.optionBit8 = c.rb;
        // The format is read when the dialog opens, so each case needs a new one.
        auto dlg = Open();
        EXPECT_EQ(dlg->Model()->m_outFormat.colorDepth, c.depth) << c.bits;
        EXPECT_EQ(dlg->Model()->m_outFormat.standard, c.standard) << c.bits;
    }
    SEdidData d;
    d.colorDepth = 2;
    EXPECT_EQ(CVideoOutSetDlg::BuildEdidRecord(0, d).colorDepth, 12);
    // Writing differs from reading for an unknown value: an unknown bit count is read as depth 0,
    // which is 8 bits, but an unknown depth is written as 0 bits.
    d.colorDepth = 3;
    EXPECT_EQ(CVideoOutSetDlg::BuildEdidRecord(0, d).colorDepth, 0);
}

// A port whose placement is refused ends the walk: only its own output
// index is cleared, and the save is reported as failed.
TEST_F(VideoOutSetDlgTest, ARefusedPlacementClearsOnlyItsIndex) {
    ops.failCoordinateAt = 0;
    auto dlg = Open();
    dlg->SaveButton()->click();
    // Keeps the port requests and drops the splice, mode, cabinet and line requests around them.
    // What remains is "signal 0 2", the refused "place 0" and "signal 0 -1"; port 1 is never sent.
    const QStringList ports = ops.sent.filter(QRegularExpression("^(signal|place) "));
    ASSERT_EQ(ports.size(), 3);
    EXPECT_TRUE(ports[1].startsWith("place 0 "));
    EXPECT_EQ(ports[2], "signal 0 -1");
    EXPECT_EQ(messages, QStringList{"保存失败！"});
}

// Three ports outside the canvas are named without the "等" form.
TEST_F(VideoOutSetDlgTest, ThreePortsOutsideTheCanvasAreNamedWhole) {
    ops.splice.outputCount = 3;
    ops.coords = {Coord(0, 4000, 0), Coord(1, 4000, 100), Coord(2, 4000, 200)};
    auto dlg = Open();
    dlg->SaveButton()->click();
    // Exactly three is the edge of the naming rule: all of them fit, so the closing "等" used for
    // four must not appear.
    EXPECT_EQ(messages, QStringList{"输出口1-HDMI1 , 1-HDMI2 , 1-HDMI3超出画布，请修改。"});
}

// The split preset already set leaves even the selector's text alone; the
// tool buttons follow the selection and the ports in use.
TEST_F(VideoOutSetDlgTest, SameSplitPresetAndTheToolButtonRules) {
    auto dlg = Open();
    const QString before = dlg->SplitCombo()->text();
    dlg->OutSplitComboSelect(2);  // 1 x 2, already set
    EXPECT_EQ(dlg->SplitCombo()->text(), before);
    CVideoOutSetData* m = dlg->Model();
    m->SetPortState(0, 1);
    dlg->SetControlStatus(0xFFFF);
    EXPECT_TRUE(dlg->ToolButton(2)->isEnabled());
    EXPECT_TRUE(dlg->ToolButton(3)->isEnabled());
    // Buttons 4 to 9 stay off with a single port selected; with two selected, as in the test above
    // that aligns them, they can be used.
    for (int i = 4; i < 10; ++i) EXPECT_FALSE(dlg->ToolButton(i)->isEnabled()) << i;
    // With no port left in use, button 3 goes off too, which shows that it follows the ports in
    // use.
    m->RestAllUsePort();
    dlg->SetControlStatus(0xFFFF);
    EXPECT_FALSE(dlg->ToolButton(3)->isEnabled());
}

// The edit button opens the output-format list; an accepted choice of
// another size replaces the format, says so and sizes the placed ports to
// it; a choice of the same size says nothing; a cancel keeps the format.
// None of it is an undo step.
TEST_F(VideoOutSetDlgTest, FormatEditReplacesTheFormatAndSizesThePlacedPorts) {
    auto dlg = Open();
    CVideoOutSetData* m = dlg->Model();
    const int steps = dlg->Operation()->UndoList()->Count();
    QString pick, title;
    int accept = 1;
    // Takes the place of running the dialog modally: it selects the row that starts with `pick`
    // and returns the result the user would have given. `pick` and `accept` are captured by
    // reference, so changing them alters what the next click does. Any other dialog is treated as
    // cancelled.
    feedstage::SetDialogRunner([&](QDialog* d) {
        auto* list = qobject_cast<CEdidSetListDlg*>(d);
        if (!list) return 0;
        title = list->windowTitle();
        const auto found = list->List()->findItems(pick, Qt::MatchStartsWith);
        if (!found.isEmpty()) list->List()->setCurrentItem(found.first());
        return accept;
    });
    QPushButton* edit = nullptr;
    // The dialog is searched for the button by its caption, so a changed caption makes the check
    // below fail before anything is clicked.
    for (QPushButton* b : dlg->findChildren<QPushButton*>())
        if (b->text() == "编辑...") edit = b;
    ASSERT_NE(edit, nullptr);

    pick = "1920x1200@60Hz";
    edit->click();
    EXPECT_EQ(title, "输出信号格式");
    EXPECT_EQ(m->m_outFormat.width, 1920);
    EXPECT_EQ(m->m_outFormat.height, 1200);
    EXPECT_EQ(messages, QStringList{"输出格式已修改，软件将自动修改输出口大小。"});
    EXPECT_EQ(m->GetPortRect(0), QRect(0, 0, 1920, 1200));
    EXPECT_EQ(m->GetPortRect(1), QRect(1920, 0, 1920, 1200));
    EXPECT_EQ(dlg->FormatField()->text(), "1920x1200@60Hz");

    // A size set by hand. It survives choosing the same format again, which shows that the
    // resizing was skipped and not merely repeated without a message.
    m->GetOnePortData(1)->m_rect = QRect(1920, 0, 500, 500);
    edit->click();  // the same size again
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(m->GetPortRect(1), QRect(1920, 0, 500, 500));

    accept = 0;
    // The row is selected before the cancel is returned, so the format staying at 1200 shows that
    // the result code decides, not the selection.
    pick = "1920x1080@60Hz";
    edit->click();
    EXPECT_EQ(m->m_outFormat.height, 1200);
    EXPECT_EQ(dlg->FormatField()->text(), "1920x1200@60Hz");
    EXPECT_EQ(dlg->Operation()->UndoList()->Count(), steps);
    // The runner refers to local variables of this test, so it must be removed before they go out
    // of scope.
    feedstage::SetDialogRunner(nullptr);
}

}  // namespace
