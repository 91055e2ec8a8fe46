// The input-mosaic dialog: the defaults and a stored mosaic, the pixel cap
// of one signal, and the grouping record OK writes.
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "CustomComboBox.h"
#include "CustomLabel.h"
#include "CustomMessageBox.h"
#include "CustomSpinBox.h"
#include "FeedstageTestEnv.h"
#include "MosaicView.h"
#include "VideoMosaicDlg.h"

namespace {

// Board type 2 and source index 1 are fixed, so the inputs of these tests differ by slot and,
// where given, by source type.
SSignalPosInfo P(int slot, int type = 16) {
    SSignalPosInfo p;
    p.slotNum = slot;
    p.boardType = 2;
    p.boardIndex = slot;
    p.sourceType = type;
    p.sourceIndex = 1;
    return p;
}

// Serves the dialog's candidates, partners and stored mosaic from its fields and keeps a copy of
// each record it is asked to save. The copy is taken before the result is returned, so refused
// saves are counted as well.
class CMosaicLogic : public CFakeFeedstageLogic {
public:
    std::vector<SSignalPosInfo> candidates;
    QMap<int, SSignalPosInfo> partners;  // by slot
    bool stored = false;
    SInputVideoGrouping grouping;
    QList<SInputVideoGrouping> saved;
    uint32_t saveResult = 0;
    bool GetMosaicSupportSignals(int, std::vector<SSignalPosInfo>& out) override {
        out = candidates;
        return true;
    }
    bool GetMosaicMatchingSignal(int, const SSignalPosInfo& c, SSignalPosInfo& out) override {
        // Without a partner the answer is false and the output stays untouched.
        if (!partners.contains(c.slotNum)) return false;
        out = partners[c.slotNum];
        return true;
    }
    QString GetInputSignalTypeString(int, const SSignalPosInfo& p, bool) override {
        return QString("IN%1").arg(p.slotNum);
    }
    uint32_t GetMosaicInfo(int, SInputVideoGrouping& g) override {
        // A nonzero result says that no mosaic is stored, and the dialog opens with its defaults.
        if (!stored) return 1;
        g = grouping;
        return 0;
    }
    uint32_t SetMosaicInfo(int, SInputVideoGrouping& g) override {
        saved << g;
        return saveResult;
    }
};

// The bytes become ints so that a failed comparison prints numbers and not characters.
std::vector<int> Bytes(const uint8_t* p, int n) {
    return std::vector<int>(p, p + n);
}

}  // namespace

class VideoMosaicDlgTest : public FeedstageTest {
protected:
    void SetUp() override {
        FeedstageTest::SetUp();
        feedstage::g_pFeedstageLogic = &mosaic;
        GetProjectData()->SetCurrentSender(0);
        mosaic.candidates = {P(1), P(2), P(3)};
        // Only slot 1 has a partner; slots 2 and 3 serve as inputs that cannot be paired.
        mosaic.partners[1] = P(2);
        // The sleep is replaced by a note of its length, so saving takes no real time.
        feedstage::SetSleepFn([this](int ms) { slept << ms; });
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            messages << box->Text();
            box->Answer(CMB_Ok);
        });
    }
    void TearDown() override {
        CCustomMessageBox::SetShowHook(nullptr);
        FeedstageTest::TearDown();
    }
    // Lists the slots in the order of the preview's cells, which is the order the saved entries
    // take.
    static QList<int> Slots(CMosaicView* v) {
        QList<int> out;
        for (const SSignalViewInfo& s : v->GetMosaicInfo()) out << s.signalPos.slotNum;
        return out;
    }

    CMosaicLogic mosaic;
    QList<int> slept;
    QStringList messages;
};

TEST_F(VideoMosaicDlgTest, DefaultsStackTheFirstInputAndItsPartner) {
    CVideoMosaicDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "拼接方式");
    EXPECT_EQ(dlg.SignalCombo()->text(), "IN1");
    EXPECT_EQ(Slots(dlg.MosaicView()), (QList<int>{1, 2}));
    EXPECT_TRUE(dlg.Button2x1()->isChecked());
    EXPECT_EQ(dlg.WidthSpin()->value(), 1920);
    EXPECT_EQ(dlg.HeightSpin()->value(), 1080);
    // "2x1" means two rows and one column: the width stays 1920 and the height doubles to 2 x 1080
    // = 2160.
    EXPECT_EQ(dlg.TotalSizeLabel()->text(), "总宽高：1920x2160");
    dlg.Button1x2()->click();
    EXPECT_FALSE(dlg.Button2x1()->isChecked());
    EXPECT_EQ(dlg.TotalSizeLabel()->text(), "总宽高：3840x1080");
    // An input without partner leaves the preview as it was.
    dlg.SignalMenu()->actions()[2]->trigger();
    EXPECT_EQ(dlg.SignalCombo()->text(), "IN3");
    EXPECT_EQ(Slots(dlg.MosaicView()), (QList<int>{1, 2}));
}

// One signal holds at most 2048 x 1080 pixels.
TEST_F(VideoMosaicDlgTest, SignalSizeIsCappedAtTheMaximumPixels) {
    // The limit is 2048 x 1080 = 2211840 pixels, and the height set last is cut to fit it: 2211840
    // / 1920 = 1152, and 2211840 / 2000 = 1105.92 is cut to 1105. 1280 x 1500 is 1920000 pixels
    // and stays.
    struct {
        int width, height, kept;
    } cases[] = {{1920, 1200, 1152}, {2048, 1100, 1080}, {2000, 1200, 1105}, {1280, 1500, 1500}};
    for (const auto& c : cases) {
        CVideoMosaicDlg dlg;
        dlg.WidthSpin()->setValue(c.width);
        dlg.HeightSpin()->setValue(c.height);
        EXPECT_EQ(dlg.HeightSpin()->value(), c.kept) << c.width << "x" << c.height;
        EXPECT_EQ(dlg.MosaicView()->GetMosaicInfo()[0].signalRect.height(), c.kept);
    }
    CVideoMosaicDlg dlg;
    dlg.WidthSpin()->setValue(1000);
    dlg.HeightSpin()->setValue(2048);
    ASSERT_EQ(dlg.HeightSpin()->value(), 2048);
    // The field changed last is the one that gives way. 1500 x 2048 is too large, so the width
    // drops to 2211840 / 2048 = 1080 and the height keeps its 2048.
    dlg.WidthSpin()->setValue(1500);
    EXPECT_EQ(dlg.WidthSpin()->value(), 1080);
}

// Saving 1 x 2 of 1920 x 1080: 2 signals, 1 row, 2 columns, 3840 x 1080,
// in the record's words (little-endian) and each entry's rectangle.
TEST_F(VideoMosaicDlgTest, SaveWritesTheGroupingRecord) {
    CVideoMosaicDlg dlg;
    dlg.Button1x2()->click();
    dlg.OkButton()->click();
    ASSERT_EQ(mosaic.saved.size(), 1);
    const SInputVideoGrouping& g = mosaic.saved[0];
    EXPECT_EQ(g.number, 0);  // nothing was stored: the record starts zero
    EXPECT_EQ(Bytes(g.block1, 16), std::vector<int>(16, 0));
    EXPECT_EQ(g.count, 2);
    // Four words: total width 0x0F00 = 3840, total height 0x0438 = 1080, then the width 0x0780 =
    // 1920 and height 1080 of one signal.
    EXPECT_EQ(Bytes(g.block3, 16), (std::vector<int>{0x00, 0x0F, 0, 0, 0x38, 0x04, 0, 0,  //
                                                     0x80, 0x07, 0, 0, 0x38, 0x04, 0, 0}));
    EXPECT_EQ(g.value1, 1);  // rows
    EXPECT_EQ(g.value2, 2);  // columns
    ASSERT_EQ(g.interfaces.size(), 2u);
    EXPECT_EQ(g.interfaces[0].mark.slotNum, 1);
    EXPECT_EQ(g.interfaces[0].mark.sourceIndex, 1);
    // An entry's block holds x, y, width and height; the first cell starts at 0, 0 and the second
    // at x = 1920.
    EXPECT_EQ(Bytes(g.interfaces[0].block, 16),
              (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x07, 0, 0, 0x38, 0x04, 0, 0}));
    EXPECT_EQ(g.interfaces[1].mark.slotNum, 2);
    EXPECT_EQ(Bytes(g.interfaces[1].block, 16),
              (std::vector<int>{0x80, 0x07, 0, 0, 0, 0, 0, 0, 0x80, 0x07, 0, 0, 0x38, 0x04, 0, 0}));
    // Saving waits once, for 500 ms.
    EXPECT_EQ(slept, QList<int>{500});
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST_F(VideoMosaicDlgTest, StoredMosaicOpensAsStored) {
    mosaic.stored = true;
    // The number is read with the record and has to come back unchanged in the save below.
    mosaic.grouping.number = 5;
    mosaic.grouping.count = 2;
    SGroupingInterface a, b;
    a.mark.slotNum = 3;
    b.mark.slotNum = 1;
    // Slot 3 comes before slot 1, which neither the candidates' order nor the partner table would
    // give, so the preview must follow the stored entries.
    mosaic.grouping.interfaces = {a, b};
    // The two total words are left at zero; the size shown later, 2560x720, therefore comes from
    // one signal of 1280 x 720 and the two columns.
    const uint8_t figures[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x05, 0, 0, 0xD0, 0x02, 0, 0};
    std::memcpy(mosaic.grouping.block3, figures, 16);  // one signal 1280 x 720
    mosaic.grouping.value1 = 1;
    mosaic.grouping.value2 = 2;
    CVideoMosaicDlg dlg;
    EXPECT_EQ(dlg.SignalCombo()->text(), "IN3");
    EXPECT_TRUE(dlg.SignalMenu()->actions()[2]->isChecked());
    EXPECT_EQ(Slots(dlg.MosaicView()), (QList<int>{3, 1}));
    EXPECT_EQ(dlg.WidthSpin()->value(), 1280);
    EXPECT_EQ(dlg.HeightSpin()->value(), 720);
    EXPECT_TRUE(dlg.Button1x2()->isChecked());
    EXPECT_EQ(dlg.TotalSizeLabel()->text(), "总宽高：2560x720");
    dlg.OkButton()->click();
    ASSERT_EQ(mosaic.saved.size(), 1);
    EXPECT_EQ(mosaic.saved[0].number, 5);
}

// Two rows and one column stored: 2x1 checked, the signals stacked.
TEST_F(VideoMosaicDlgTest, StoredStackedMosaicOpensTwoByOne) {
    mosaic.stored = true;
    mosaic.grouping.count = 2;
    SGroupingInterface a, b;
    a.mark.slotNum = 1;
    b.mark.slotNum = 2;
    mosaic.grouping.interfaces = {a, b};
    const uint8_t figures[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x05, 0, 0, 0xD0, 0x02, 0, 0};
    std::memcpy(mosaic.grouping.block3, figures, 16);  // one signal 1280 x 720
    mosaic.grouping.value1 = 2;
    mosaic.grouping.value2 = 1;
    CVideoMosaicDlg dlg;
    EXPECT_TRUE(dlg.Button2x1()->isChecked());
    EXPECT_FALSE(dlg.Button1x2()->isChecked());
    EXPECT_EQ(dlg.TotalSizeLabel()->text(), "总宽高：1280x1440");
    // The second signal lies below the first, so it starts at y = 720, the height of one signal.
    EXPECT_EQ(dlg.MosaicView()->GetMosaicInfo()[1].signalRect, QRectF(0, 720, 1280, 720));
}

TEST_F(VideoMosaicDlgTest, FailedSaveKeepsTheDialogOpen) {
    mosaic.saveResult = 0xE0830001;
    CVideoMosaicDlg dlg;
    dlg.OkButton()->click();
    EXPECT_EQ(messages, QStringList{"Mosaic信息保存失败"});
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    // Once the save is accepted, OK on the same dialog repeats it; the saved list counts the
    // refused attempt too, hence two records.
    mosaic.saveResult = 0;
    dlg.OkButton()->click();
    EXPECT_EQ(mosaic.saved.size(), 2);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST_F(VideoMosaicDlgTest, WithoutCandidatesNothingIsSaved) {
    mosaic.candidates.clear();
    CVideoMosaicDlg dlg;
    // With no input to offer, OK is disabled, so there is no way to confirm.
    EXPECT_FALSE(dlg.OkButton()->isEnabled());
}

TEST_F(VideoMosaicDlgTest, CommandNeedsAnOnlineProcessor) {
    int runs = 0;
    // The comma expression counts the run and then returns 0 as the dialog's result.
    feedstage::SetDialogRunner([&](QDialog*) { return ++runs, 0; });
    sender.offline = {0};
    CVideoMosaicDlg::Open(nullptr, 0);
    EXPECT_EQ(messages, QStringList{"当前主控不在线。"});
    // An offline sender ends the command before any detection is requested, so the list is still
    // empty.
    EXPECT_TRUE(sender.detectFlags.isEmpty());
    sender.offline.clear();
    sender.typeCode[0] = 0x20017;
    CVideoMosaicDlg::Open(nullptr, 0);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(sender.detectFlags, (QList<int>{16, 7}));
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0xFFFFFFFFu});
    sender.typeCode[0] = 0x20003;  // no mosaic dialog: still re-read and refreshed
    CVideoMosaicDlg::Open(nullptr, 0);
    EXPECT_EQ(runs, 1);
    // The list has grown over both online calls: each adds the pair 16 and 7, whether or not a
    // dialog ran.
    EXPECT_EQ(sender.detectFlags, (QList<int>{16, 7, 16, 7}));
}
