// Reference lines: the local copy, what each edit sends, the cells and
// growing a layer into them.
#include <QSet>
#include <algorithm>

#include "FeedstageTestEnv.h"

class FeedstageLinesTest : public FeedstageTest {
protected:
    void SetUp() override {
        FeedstageTest::SetUp();
        DeviceLines({100, 500}, {960});
        data->UpdateSenderLayerInfos(0);
        logic.calls.clear();
        logic.sentLines.clear();
        logic.finished.clear();
        host.refreshes.clear();
    }
    // Every edit sends both directions, then the output finish with saving,
    // then asks the host for the main view, rulers and tool bar.
    void ExpectSendSteps(int hori, int vert) {
        EXPECT_EQ(logic.calls, (QStringList{QString("lines 0 0 %1").arg(hori),
                                            QString("lines 0 1 %1").arg(vert), "finish 0 1"}));
        EXPECT_EQ(host.Masks(), QList<uint32_t>{0xD000});
        logic.calls.clear();
        host.refreshes.clear();
    }
};

TEST_F(FeedstageLinesTest, AddDeleteMoveAndGrid) {
    EXPECT_TRUE(data->AddSplitLine(0, 0, true, 300));
    EXPECT_EQ(Lines(true), (QList<int>{100, 300, 500}));
    ExpectSendSteps(3, 1);
    ASSERT_EQ(logic.sentLines.size(), 2);
    EXPECT_EQ(logic.sentLines[0].pos[1], 300);
    EXPECT_EQ(logic.sentLines[1].pos[0], 960);  // the other direction unchanged

    data->DeleteSplitLine(0, 0, true, 0);
    EXPECT_EQ(Lines(true), (QList<int>{300, 500}));
    EXPECT_EQ(data->GetSplitLinePosition(0, 0, true, 2), 0);
    ExpectSendSteps(2, 1);

    data->AddSplitLine(0, 0, true, 100);
    logic.calls.clear();
    host.refreshes.clear();
    data->MoveSplitLine(0, 0, true, 2, 50);
    EXPECT_EQ(Lines(true), (QList<int>{50, 100, 300}));
    ExpectSendSteps(3, 1);

    data->ResetSplitLine(0, 0, 2, 3);
    EXPECT_EQ(Lines(true), QList<int>{540});
    EXPECT_EQ(Lines(false), (QList<int>{640, 1280}));
    ExpectSendSteps(1, 2);

    Canvas(0, QSize(1920, 1000));
    data->ResetSplitLine(0, 0, 3, 1);
    EXPECT_EQ(Lines(true), (QList<int>{333, 666}));
    EXPECT_TRUE(Lines(false).isEmpty());

    // An index out of range changes nothing and still sends.
    logic.calls.clear();
    host.refreshes.clear();
    data->DeleteSplitLine(0, 0, true, 5);
    data->DeleteSplitLine(0, 0, true, -1);
    EXPECT_EQ(Lines(true), (QList<int>{333, 666}));
    EXPECT_EQ(host.Masks(), (QList<uint32_t>{0xD000, 0xD000}));
}

TEST_F(FeedstageLinesTest, DuplicatesAndA33rdLineAreRefused) {
    EXPECT_FALSE(data->AddSplitLine(0, 0, true, 500));
    EXPECT_EQ(Lines(true), (QList<int>{100, 500}));
    int h = 0, v = 0;
    data->GetSplitLineCount(0, 0, h, v);
    EXPECT_EQ(h, 2);

    EXPECT_FALSE(data->MoveSplitLine(0, 0, true, 0, 500));  // onto the other line
    EXPECT_EQ(Lines(true), (QList<int>{100, 500}));
    EXPECT_TRUE(data->MoveSplitLine(0, 0, true, 0, 100));  // onto itself
    EXPECT_EQ(Lines(true), (QList<int>{100, 500}));

    for (int p = 1; data->AddSplitLine(0, 0, false, p * 10); ++p) {
    }
    data->GetSplitLineCount(0, 0, h, v);
    EXPECT_EQ(v, 32);
    const QList<int> vert = Lines(false);
    EXPECT_EQ(vert.size(), 32);
    EXPECT_TRUE(std::is_sorted(vert.begin(), vert.end()));
    EXPECT_EQ(QSet<int>(vert.begin(), vert.end()).size(), 32);
    EXPECT_FALSE(data->IsSupportAddNewSplitLine(0, 0, false));
}

TEST_F(FeedstageLinesTest, LinesBeyondAShrunkCanvasAreDeletedOneByOne) {
    data->ResetSplitLine(0, 0, 1, 1);
    data->AddSplitLine(0, 0, false, 1280);
    data->AddSplitLine(0, 0, false, 1281);
    data->AddSplitLine(0, 0, false, 1500);
    logic.calls.clear();
    host.refreshes.clear();
    Canvas(0, QSize(1280, 1080));
    EXPECT_TRUE(data->DealOutOfCanvasSplitLine(0));
    EXPECT_EQ(Lines(false), QList<int>{1280});
    // Each deletion is sent at once.
    EXPECT_EQ(host.Masks(), (QList<uint32_t>{0xD000, 0xD000}));
    EXPECT_EQ(logic.calls.mid(0, 3), (QStringList{"lines 0 0 0", "lines 0 1 2", "finish 0 1"}));
    EXPECT_FALSE(data->DealOutOfCanvasSplitLine(0));
}

TEST_F(FeedstageLinesTest, ShowToggleAndSelection) {
    data->ChangeSplitLineShow(0, 0);
    EXPECT_FALSE(data->IsSplitLineShow(0, 0));
    EXPECT_EQ(sender.shown, (QList<int>{0, 1, 0}));
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0xC000});
    data->ChangeSplitLineShow(3, 0);  // no record: nothing at all
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0xC000});

    bool hori = false;
    int pos = 7;
    EXPECT_FALSE(data->GetSelectSplitLine(0, 0, hori, pos));
    data->SetSelectSplitLine(0, 0, true, 500);
    EXPECT_TRUE(data->GetSelectSplitLine(0, 0, hori, pos));
    EXPECT_TRUE(hori);
    EXPECT_EQ(pos, 500);
    data->SetSelectSplitLine(0, 0, false, -1);
    EXPECT_FALSE(data->GetSelectSplitLine(0, 0, hori, pos));

    sender.splitLines = false;
    EXPECT_FALSE(data->IsSplitLineShow(0, 0));
}

TEST_F(FeedstageLinesTest, RemovingTheRecordReloadsAndEdgeIndices) {
    // A record index out of range: no toggle, no send, no refresh.
    data->ChangeSplitLineShow(0, 1);
    EXPECT_TRUE(data->IsSplitLineShow(0, 0));
    EXPECT_TRUE(sender.shown.isEmpty());
    EXPECT_TRUE(host.Masks().isEmpty());
    EXPECT_EQ(data->GetSplitLinePosition(0, 0, true, 1), 500);
    EXPECT_EQ(data->GetSplitLinePosition(0, 0, true, 32), 0);
    EXPECT_EQ(data->GetSplitLinePosition(0, 0, true, -1), 0);

    // No rows and no columns: no lines at all, never a count of 0xFFFF.
    data->ResetSplitLine(0, 0, 0, 0);
    int h = 9, v = 9;
    EXPECT_FALSE(data->GetSplitLineCount(0, 0, h, v));
    EXPECT_EQ(h, 0);
    EXPECT_EQ(v, 0);
    ExpectSendSteps(0, 0);

    // The whole record goes: the send steps find no positions to send but
    // still finish the output and refresh.
    EXPECT_TRUE(data->DeleteAllSplitLine(0, 0));
    EXPECT_EQ(logic.calls, QStringList{"finish 0 1"});
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0xD000});
    EXPECT_FALSE(data->GetSplitLineCount(0, 0, h, v));

    // A reload brings the record back and one unselected entry per group.
    sender.validGroups = 2;
    data->SetSelectSplitLine(0, 1, true, 100);
    data->UpdateSenderLayerInfos(0);
    bool hori = false;
    int pos = 7;
    EXPECT_TRUE(data->GetSplitLineCount(0, 0, h, v));
    EXPECT_EQ(h, 2);
    EXPECT_FALSE(data->GetSelectSplitLine(0, 1, hori, pos));
    EXPECT_FALSE(data->GetSelectSplitLine(0, 2, hori, pos));
    EXPECT_EQ(pos, 7);
    // Demo mode has no groups: the first selection makes the entry.
    sender.validGroups = 0;
    data->UpdateSenderLayerInfos(0);
    EXPECT_FALSE(data->GetSelectSplitLine(0, 0, hori, pos));
    data->SetSelectSplitLine(0, 0, false, 960);
    EXPECT_TRUE(data->GetSelectSplitLine(0, 0, hori, pos));
    EXPECT_FALSE(hori);
    EXPECT_EQ(pos, 960);

    hori = true;
    data->SetAddingNewSplitLine(false, false);
    EXPECT_FALSE(data->IsAddNewSplitLine(hori));
    EXPECT_TRUE(hori) << "left as it was while not placing";
}

TEST_F(FeedstageLinesTest, CellsUnderAPoint) {
    // Columns [0, 959] and [960, 1919]; rows [0, 99], [100, 499], [500, 1079].
    EXPECT_EQ(data->GetSplitLineRectByMousePos(0, 0, 10, 10), QRect(QPoint(0, 0), QPoint(959, 99)));
    EXPECT_EQ(data->GetSplitLineRectByMousePos(0, 0, 960, 100),
              QRect(QPoint(960, 100), QPoint(1919, 499)));
    data->ResetSplitLine(0, 0, 1, 1);
    EXPECT_EQ(data->GetSplitLineRectByMousePos(0, 0, 10, 10),
              QRect(QPoint(0, 0), QPoint(1919, 1079)));
    data->ChangeLocalSplitLineShow(0, 0);
    EXPECT_EQ(data->GetSplitLineRectByMousePos(0, 0, 10, 10), QRect(QPoint(0, 0), QPoint(-1, -1)));
    EXPECT_EQ(data->GetSplitLineRectByMousePos(5, 0, 10, 10), QRect(QPoint(0, 0), QPoint(-1, -1)));
}

TEST_F(FeedstageLinesTest, GrowingALayerIntoItsCellsAndBack) {
    Layer(0, 0, QRect(50, 50, 100, 100));  // touches rows 0 and 1 of column 0
    EXPECT_TRUE(data->IsLayerSplitLineMaxValid(0, 0, 0));
    Drain();
    data->SetLayerToSplitLineMax(0, 0, 0, true);
    SLocalLayerInfo r = data->GetLocalLayerInfo(0, 0);
    EXPECT_EQ(QRect(r.x, r.y, r.width, r.height), QRect(QPoint(0, 0), QPoint(959, 499)));
    EXPECT_TRUE(data->IsLayerSplitLineMinValid(0, 0));
    EXPECT_EQ(data->GetInnerRefresh(), 36);
    EXPECT_EQ(Kinds(Drain()), (QList<int>{SDataToSend::kLayerPos, SDataToSend::kFinish}));
    // Filling its cells exactly: nothing to grow, and the mark stays.
    EXPECT_FALSE(data->IsLayerSplitLineMaxValid(0, 0, 0));
    EXPECT_TRUE(data->IsLayerSplitLineMinValid(0, 0));

    now += 1000;
    data->SetLayerToSplitLineMax(0, 0, 0, false);
    r = data->GetLocalLayerInfo(0, 0);
    EXPECT_EQ(QRect(r.x, r.y, r.width, r.height), QRect(50, 50, 100, 100));
    EXPECT_FALSE(data->IsLayerSplitLineMinValid(0, 0));
}

TEST_F(FeedstageTest, ASenderWithoutReferenceLinesHasNoRecord) {
    sender.splitLines = false;
    data->UpdateSenderLayerInfos(0);
    int h = 11, v = 12;
    EXPECT_FALSE(data->GetSplitLineCount(0, 0, h, v));
    EXPECT_EQ(h, 11);
    EXPECT_EQ(v, 12);
    EXPECT_FALSE(data->IsSplitLineShow(0, 0));
    EXPECT_FALSE(data->AddSplitLine(0, 0, true, 10));
}

TEST_F(FeedstageTest, CountsFromTheDeviceStayWithinTheRecord) {
    logic.lines.bShow = true;
    logic.lines.horiCount = 0xFFFF;
    logic.lines.vertCount = 40;
    data->UpdateSenderLayerInfos(0);
    int h = 0, v = 0;
    data->GetSplitLineCount(0, 0, h, v);
    EXPECT_EQ(h, 32);
    EXPECT_EQ(v, 32);
    // The cells of 33 columns and 33 rows are formed without reading past.
    EXPECT_FALSE(data->GetSplitLineRectByMousePos(0, 0, 1919, 1079).isNull());
}

// A layer that touches no cell (wholly off the canvas) has nothing to grow
// into: it must not be shrunk to an empty rectangle.
TEST_F(FeedstageLinesTest, ALayerOffTheCanvasIsNotGrownToNothing) {
    Layer(0, 0, QRect(2000, 50, 100, 100));
    EXPECT_FALSE(data->IsLayerSplitLineMaxValid(0, 0, 0));
    Drain();
    data->SetLayerToSplitLineMax(0, 0, 0, true);
    const SLocalLayerInfo r = data->GetLocalLayerInfo(0, 0);
    EXPECT_EQ(r.Rect(), QRect(2000, 50, 100, 100));
    EXPECT_FALSE(r.bSplitLineMax);
    EXPECT_TRUE(Drain().isEmpty());
}

TEST_F(FeedstageLinesTest, AddingIsOfferedBelow31Lines) {
    for (int p = 1; p <= 29; ++p) data->AddSplitLine(0, 0, false, p * 10);  // 30 with 960
    EXPECT_TRUE(data->IsSupportAddNewSplitLine(0, 0, false));
    data->AddSplitLine(0, 0, false, 300);
    EXPECT_FALSE(data->IsSupportAddNewSplitLine(0, 0, false));
    EXPECT_TRUE(data->IsSupportAddNewSplitLine(0, 0, true));
}

TEST_F(FeedstageLinesTest, AskingWhetherALayerCanGrowDropsAStaleMark) {
    // A layer of the canvas's size fills it, wherever it sits.
    Layer(0, 0, QRect(10, 10, 1920, 1080));
    EXPECT_FALSE(data->IsLayerSplitLineMaxValid(0, 0, 0));

    Layer(0, 0, QRect(50, 50, 100, 100));
    data->SetLayerToSplitLineMax(0, 0, 0, true);
    ASSERT_TRUE(data->IsLayerSplitLineMinValid(0, 0));
    data->SetLocalLayerPosition(0, 0, QRect(60, 60, 100, 100));  // moved by hand
    EXPECT_TRUE(data->IsLayerSplitLineMaxValid(0, 0, 0));
    EXPECT_FALSE(data->IsLayerSplitLineMinValid(0, 0));
}

TEST_F(FeedstageLinesTest, TheYallorinInBypassUsesItsOneLayer) {
    sender.typeCode[0] = 0x20017;
    sender.bypass = true;
    logic.layers[0] = {DeviceLayer(0, 0, 1280, 720)};
    data->ResetSplitLine(0, 0, 2, 4);
    EXPECT_EQ(Lines(true), QList<int>{360});
    EXPECT_EQ(Lines(false), (QList<int>{320, 640, 960}));
    data->AddSplitLine(0, 0, true, 721);
    EXPECT_TRUE(data->DealOutOfCanvasSplitLine(0));
    EXPECT_EQ(Lines(true), QList<int>{360});
}
