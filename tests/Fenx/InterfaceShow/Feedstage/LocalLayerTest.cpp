// The page's own layer copy and the items its operations queue.
#include <QThread>

#include "FeedstageTestEnv.h"
#include "RuntimeData.h"

TEST_F(FeedstageTest, OpacityOfTheBottomLayerOnlyOnTheYallorin) {
    const struct {
        uint32_t code;
        int layer;
        float sent;
    } cases[] = {{17, 0, 1.0f}, {0x20013, 0, 1.0f}, {0x20017, 0, 0.7f}, {17, 1, 0.7f}};
    for (const auto& c : cases) {
        sender.typeCode[0] = c.code;
        Layer(0, c.layer, QRect(0, 0, 100, 100));
        data->SetLayerAlpha(0, c.layer, 0.3f);
        const QList<SDataToSend> items = Drain();
        ASSERT_EQ(items.size(), 1);
        EXPECT_FLOAT_EQ(items[0].Get<SSendLayerAlpha>()->opacity, c.sent) << c.code;
        EXPECT_FLOAT_EQ(data->GetLocalLayerInfo(0, c.layer).transparency, 0.3f);
    }
}

TEST_F(FeedstageTest, LayersTooCloseToTheEdgeGoAndTheRestAreCut) {
    sender.z = false;  // no device-class follow-ups: only the local effect
    Layer(0, 0, QRect(1920 - 63, 0, 200, 100));   // 63 px left of the right edge
    Layer(0, 1, QRect(1920 - 64, 0, 200, 100));   // 64 px: stays, cut to the edge
    Layer(0, 2, QRect(10, 1080 - 63, 100, 100));  // 63 px above the bottom
    EXPECT_TRUE(data->DealOutOfCanvasLayer(0));
    ASSERT_EQ(data->GetLocalLayerCount(0), 1);
    const SLocalLayerInfo kept = data->GetLocalLayerInfo(0, 0);
    EXPECT_EQ(QRect(kept.x, kept.y, kept.width, kept.height), QRect(1856, 0, 64, 100));
    EXPECT_FALSE(data->DealOutOfCanvasLayer(0));
}

TEST_F(FeedstageTest, DeletingOneLayerOfAZSenderRewritesTheRest) {
    for (int k = 0; k < 3; ++k) Layer(0, k, QRect(k * 100, 0, 100, 100), 16 + k);
    data->SetCurSelectLayer(0, 0);
    data->DeleteOneLayer(0, 1);
    // Two layers left: signal and position for each and for the old top index.
    const QList<SDataToSend> items = Drain();
    ASSERT_EQ(items.size(), 2 * (2 + 1));
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(items[2 * k].type, SDataToSend::kLayerSignal);
        EXPECT_EQ(items[2 * k + 1].type, SDataToSend::kLayerPos);
    }
    EXPECT_EQ(items[2].Get<SSendLayerSignal>()->sourceType, 18);  // the old layer 2 moved down
    EXPECT_EQ(items[3].Get<SSendLayerPos>()->x, 200);
    EXPECT_EQ(items[4].Get<SSendLayerSignal>()->sourceType, 0);
    EXPECT_EQ(items[5].Get<SSendLayerPos>()->width, 0);
    EXPECT_EQ(data->GetLocalLayerCount(0), 2);
    EXPECT_EQ(data->GetCurSelectLayer(0), 1);

    // A second later: one-sender detection and the side-panel refresh.
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0].ms, 1000);
    EXPECT_TRUE(sender.detected.isEmpty());
    EXPECT_TRUE(host.Masks().isEmpty());
    later[0].call();
    EXPECT_EQ(sender.detected, QList<int>{0});
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x800});
}

TEST_F(FeedstageTest, DeletingOneLayerOfAProcessorRemovesItsInputOnly) {
    sender.z = false;
    sender.v = true;
    for (int k = 0; k < 3; ++k) Layer(0, k, QRect(k * 100, 0, 100, 100));
    data->DeleteOneLayer(0, 0);
    const QList<SDataToSend> items = Drain();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].Get<SSendLayerSignal>()->layer, 0);
    EXPECT_EQ(items[0].Get<SSendLayerSignal>()->sourceType, 0);
    EXPECT_TRUE(later.empty());
    data->DeleteOneLayer(0, 5);  // not below the count
    EXPECT_TRUE(Drain().isEmpty());
}

TEST_F(FeedstageTest, LocalRecordRules) {
    // A missing layer reads as index 0 and size 0.
    const SLocalLayerInfo none = data->GetLocalLayerInfo(0, 4);
    EXPECT_EQ(none.layerIndex, 0);
    EXPECT_EQ(none.width, 0);

    // A signal of type 0 changes nothing but is queued.
    Layer(0, 0, QRect(0, 0, 100, 100), 16);
    data->SetLayerSignalType(0, 0, SSignalPosInfo{});
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).sourceType, 16);
    EXPECT_EQ(Kinds(Drain()), QList<int>{SDataToSend::kLayerSignal});

    // The signal fields are matched by name, not position.
    SSignalPosInfo sig;
    sig.slotNum = 1;
    sig.boardType = 2;
    sig.boardIndex = 3;
    sig.sourceType = 4;
    sig.sourceIndex = 5;
    data->SetLayerSignalType(0, 0, sig);
    const SLocalLayerInfo r = data->GetLocalLayerInfo(0, 0);
    EXPECT_EQ(r.sourceType, 4);
    EXPECT_EQ(r.sourceIndex, 5);
    const QList<SDataToSend> items = Drain();
    EXPECT_EQ(items[0].Get<SSendLayerSignal>()->sourceIndex, 5);
    EXPECT_EQ(items[0].Get<SSendLayerSignal>()->sourceType, 4);

    // A null rectangle on a middle layer leaves a gap.
    Layer(0, 1, QRect(0, 0, 50, 50));
    Layer(0, 2, QRect(0, 0, 50, 50));
    data->SetLayerPosition(0, 1, QRect(), false);
    EXPECT_EQ(data->GetLocalLayerCount(0), 2);
    EXPECT_EQ(data->GetLocalLayerInfo(0, 2).width, 50);
    EXPECT_EQ(Drain()[0].Get<SSendLayerPos>()->width, 0);
}

TEST_F(FeedstageTest, ThrottledPositionsNeed51Ms) {
    Layer(0, 0, QRect(0, 0, 100, 100));
    data->SetLayerPosition(0, 0, QRect(10, 0, 100, 100), true);
    now += 50;
    data->SetLayerPosition(0, 0, QRect(20, 0, 100, 100), true);  // ignored completely
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).x, 10);
    now += 1;
    data->SetLayerPosition(0, 0, QRect(30, 0, 100, 100), true);
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).x, 30);
    EXPECT_EQ(Drain().size(), 2);
}

TEST_F(FeedstageTest, MaximiseAndRestoreAfterTheCanvasShrank) {
    Layer(0, 0, QRect(1000, 500, 800, 400));
    data->SetLayerToMax(0, 0, true);
    SLocalLayerInfo r = data->GetLocalLayerInfo(0, 0);
    EXPECT_TRUE(r.bMax);
    EXPECT_EQ(QRect(r.x, r.y, r.width, r.height), QRect(0, 0, 1920, 1080));
    Drain();
    data->SetLayerToMax(0, 0, true);  // already maximised
    EXPECT_TRUE(Drain().isEmpty());
    Canvas(0, QSize(1280, 720));
    data->SetLayerToMax(0, 0, false);
    r = data->GetLocalLayerInfo(0, 0);
    EXPECT_FALSE(r.bMax);
    EXPECT_EQ(QRect(r.x, r.y, r.width, r.height), QRect(1000, 500, 280, 220));
}

TEST_F(FeedstageTest, ReloadFollowsTheDevice) {
    logic.layers[0] = {DeviceLayer(0, 0, 960, 540, 16), DeviceLayer(960, 0, 960, 540, 48)};
    logic.layers[0][1].alpha = 0.25f;
    logic.layers[0][1].bKeepWH = true;
    for (int k = 0; k < 3; ++k) Layer(0, k, QRect(0, 0, 10 + k, 10));
    data->SetCurSelectLayer(0, 0);
    data->UpdateSenderLayerInfos(0);
    ASSERT_EQ(data->GetLocalLayerCount(0), 2);
    const SLocalLayerInfo top = data->GetLocalLayerInfo(0, 1);
    EXPECT_EQ(top.sourceType, 48);
    EXPECT_EQ(top.x, 960);
    EXPECT_FLOAT_EQ(top.transparency, 0.75f);
    EXPECT_TRUE(top.bKeepWH);
    EXPECT_EQ(data->GetCurSelectLayer(0), 1);  // on the new top layer

    // An offline sender reports no layers.
    logic.layers[0].clear();
    data->UpdateSenderLayerInfos(0);
    EXPECT_EQ(data->GetLocalLayerCount(0), 0);
    EXPECT_EQ(data->GetCurSelectLayer(0), -1);
}

TEST_F(FeedstageTest, DeletingTheLayerOfASelectedInputNodeMovesTheNode) {
    Layer(0, 0, QRect(0, 0, 100, 100), 16);
    Layer(0, 1, QRect(0, 0, 100, 100), 48);
    GetRuntimeData()->SetCurInterfaceDlg(enFeedstageDlg);
    SNodeSelect node;
    node.nodeType = EnSignalNode;
    node.nodeSenderIndex = 0;
    GetRuntimeData()->SetCurSelectNode(node);
    data->DeleteLocalLayer(0, 1, true);
    EXPECT_EQ(GetRuntimeData()->GetCurSelectNode().nodeSignalInfo.sourceType, 16);
    EXPECT_EQ(data->GetCurSelectLayer(0), 0);
}

TEST_F(FeedstageTest, AReloadFromAnotherThreadRunsOnTheInterfaceThread) {
    logic.layers[0] = {DeviceLayer(0, 0, 960, 540)};
    QThread* worker = QThread::create([this] { data->UpdateSenderLayerInfos(0); });
    worker->start();
    ASSERT_TRUE(worker->wait(10000));
    delete worker;
    // Nothing touched the local copy from the worker.
    EXPECT_TRUE(logic.countThreads.isEmpty());
    EXPECT_EQ(data->GetLocalLayerCount(0), 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(logic.countThreads.size(), 1);
    EXPECT_EQ(logic.countThreads[0], QThread::currentThread());
    EXPECT_EQ(data->GetLocalLayerCount(0), 1);
}

TEST_F(FeedstageTest, EffectiveCanvasOfTheYallorinInBypass) {
    sender.typeCode[0] = 0x20017;
    sender.bypass = true;
    logic.layers[0] = {DeviceLayer(0, 0, 1280, 720)};
    EXPECT_EQ(data->GetEffectiveCanvasSize(0), QSize(1280, 720));
    sender.bypass = false;
    EXPECT_EQ(data->GetEffectiveCanvasSize(0), QSize(1920, 1080));
    EXPECT_FALSE(data->GetEffectiveCanvasSize(7).isValid());
}

TEST_F(FeedstageTest, NewRecordsAndTheCountOfLeadingSizedLayers) {
    // A signal for a new index makes a record of size -1 by -1 at (-1, -1).
    SSignalPosInfo sig;
    sig.sourceType = 16;
    data->SetLocalLayerSignalType(1, 0, sig);
    const SLocalLayerInfo fresh = data->GetLocalLayerInfo(1, 0);
    EXPECT_EQ(QList<int>({fresh.x, fresh.y, fresh.width, fresh.height}),
              QList<int>({-1, -1, -1, -1}));
    // A position for a sender without a list makes one with input type 1.
    data->SetLocalLayerPosition(2, 0, QRect(10, 20, 30, 40));
    EXPECT_EQ(data->GetLocalLayerInfo(2, 0).sourceType, 1);
    EXPECT_EQ(data->GetLocalLayerInfo(2, 0).Rect(), QRect(10, 20, 30, 40));

    // An opacity for a missing index appends a record without a size: the
    // count stops there, though a sized layer follows.
    Layer(0, 0, QRect(0, 0, 100, 100));
    data->SetLocalLayerAlpha(0, 1, 0.5f);
    Layer(0, 2, QRect(0, 0, 100, 100));
    EXPECT_EQ(data->GetLocalLayerCount(0), 1);
}

TEST_F(FeedstageTest, InsertingALayerShiftsTheOnesAboveAndSelectsIt) {
    Layer(0, 0, QRect(0, 0, 100, 100), 16);
    Layer(0, 1, QRect(10, 10, 100, 100), 17);
    data->SetCurSelectLayer(0, 0);
    SLocalLayerInfo info;
    info.sourceType = 33;
    info.x = 5;
    info.y = 5;
    info.width = 60;
    info.height = 60;
    data->InsertLocalLayer(0, 1, info);
    EXPECT_EQ(data->GetLocalLayerCount(0), 3);
    EXPECT_EQ(data->GetLocalLayerInfo(0, 1).sourceType, 33);
    EXPECT_EQ(data->GetLocalLayerInfo(0, 2).sourceType, 17);
    EXPECT_EQ(data->GetLocalLayerInfo(0, 2).Rect(), QRect(10, 10, 100, 100));
    EXPECT_EQ(data->GetCurSelectLayer(0), 1);

    // Deleting without selecting leaves the current layer alone.
    data->SetCurSelectLayer(0, 0);
    data->DeleteLocalLayer(0, 0, false);
    EXPECT_EQ(data->GetLocalLayerCount(0), 2);
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).sourceType, 33);
    EXPECT_EQ(data->GetCurSelectLayer(0), 0);
}

TEST_F(FeedstageTest, DeletingAllLayersByDeviceClass) {
    // A Z-class sender: each layer loses its input and size, and the 3D
    // right-eye inputs are cleared and saved.
    Layer(0, 0, QRect(0, 0, 100, 100));
    Layer(0, 1, QRect(0, 0, 100, 100));
    data->SetCurSelectLayer(0, 1);
    sender.has3D = true;
    sender.settings3D.bEnable3D = true;
    sender.settings3D.rightEyeInputNumber[0].sourceType = 16;
    sender.settings3D.rightEyeInputNumber[7].slotNum = 3;
    data->DeleteAllLayer(0);
    const QList<SDataToSend> items = Drain();
    EXPECT_EQ(Kinds(items), (QList<int>{SDataToSend::kLayerSignal, SDataToSend::kLayerPos,
                                        SDataToSend::kLayerSignal, SDataToSend::kLayerPos}));
    EXPECT_EQ(items[3].Get<SSendLayerPos>()->width, 0);
    ASSERT_EQ(sender.set3D.size(), 1);
    EXPECT_TRUE(sender.set3D[0].bEnable3D);
    EXPECT_EQ(sender.set3D[0].rightEyeInputNumber[0].sourceType, 0);
    EXPECT_EQ(sender.set3D[0].rightEyeInputNumber[7].slotNum, 0);
    EXPECT_EQ(sender.set3DSave, QList<bool>{true});
    EXPECT_EQ(data->GetCurSelectLayer(0), -1);

    // A V-class processor: the local copy goes and the device drops every
    // layer of the current screen group at once.
    sender.z = false;
    sender.v = true;
    logic.screenGroup = 2;
    Layer(0, 0, QRect(0, 0, 100, 100));
    logic.calls.clear();
    data->DeleteAllLayer(0);
    EXPECT_EQ(data->GetLocalLayerCount(0), 0);
    EXPECT_EQ(logic.calls, QStringList{"vdelete 0 g2 l255"});
    EXPECT_TRUE(Drain().isEmpty());
}

TEST_F(FeedstageTest, ReloadingAllSendersForgetsThoseNoLongerInTheProject) {
    AddSenders(4);
    DeviceLines({100}, {});
    logic.layers[3] = {DeviceLayer(0, 0, 100, 100)};
    data->UpdateAllSendersLayerInfos();
    int h = 0, v = 0;
    ASSERT_TRUE(data->HasLocalLayerList(3));
    ASSERT_TRUE(data->GetSplitLineCount(3, 0, h, v));
    data->SetSelectSplitLine(3, 0, true, 100);
    GetProjectData()->DeleteSender(GetProjectData()->GetSender(3)->GetId());
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 3);
    data->UpdateAllSendersLayerInfos();
    EXPECT_FALSE(data->HasLocalLayerList(3));
    EXPECT_FALSE(data->GetSplitLineCount(3, 0, h, v));
    bool hori = false;
    int pos = -1;
    EXPECT_FALSE(data->GetSelectSplitLine(3, 0, hori, pos));
}

TEST_F(FeedstageTest, ReloadKeepsMaximisingOnlyAtTheCanvasSizeAndALockTheDeviceDoesNotReport) {
    Layer(0, 0, QRect(100, 100, 400, 300));
    data->SetLayerToMax(0, 0, true);
    data->SetLocalLayerLocked(0, 0, true);
    SHwSenderLayer device = DeviceLayer(0, 0, 1920, 1080);
    device.bLockValid = false;
    device.bLocked = false;
    logic.layers[0] = {device};
    data->UpdateSenderLayerInfos(0);
    SLocalLayerInfo r = data->GetLocalLayerInfo(0, 0);
    EXPECT_TRUE(r.bMax);
    EXPECT_EQ(QRect(r.preMaxX, r.preMaxY, r.preMaxWidth, r.preMaxHeight),
              QRect(100, 100, 400, 300));
    EXPECT_TRUE(r.bLocked);

    logic.layers[0][0] = DeviceLayer(0, 0, 1280, 720);
    logic.layers[0][0].bLockValid = true;
    logic.layers[0][0].bLocked = false;
    data->UpdateSenderLayerInfos(0);
    r = data->GetLocalLayerInfo(0, 0);
    EXPECT_FALSE(r.bMax);
    EXPECT_EQ(r.Rect(), QRect(0, 0, 1280, 720));
    EXPECT_FALSE(r.bLocked);
}

TEST_F(FeedstageTest, ALockChangeSharesThePositionWindow) {
    Layer(0, 0, QRect(0, 0, 100, 100));
    data->SetLayerPosition(0, 0, QRect(10, 0, 100, 100), true);
    now += 50;
    data->SetLayerToLocked(0, 0, true);  // inside the window: the item is dropped
    EXPECT_TRUE(data->GetLocalLayerInfo(0, 0).bLocked);
    EXPECT_EQ(Drain().size(), 1);
    now += 51;
    data->SetLayerToLocked(0, 0, false);
    const QList<SDataToSend> items = Drain();
    ASSERT_EQ(items.size(), 1);
    EXPECT_FALSE(items[0].Get<SSendLayerPos>()->locked);
}

TEST_F(FeedstageTest, KeepingTheAspectRatioReshapesThenAlwaysSendsThePosition) {
    Layer(0, 0, QRect(0, 0, 800, 600));
    logic.keepRatio = QRect(0, 0, 800, 450);
    data->SetLayerAspectRatio(0, 0, true);
    SLocalLayerInfo r = data->GetLocalLayerInfo(0, 0);
    EXPECT_TRUE(r.bKeepWH);
    EXPECT_EQ(r.Rect(), QRect(0, 0, 800, 450));
    QList<SDataToSend> items = Drain();
    ASSERT_EQ(Kinds(items), (QList<int>{SDataToSend::kLayerPos, SDataToSend::kLayerPos}));
    EXPECT_TRUE(items[1].Get<SSendLayerPos>()->keepWH);
    EXPECT_EQ(items[1].Get<SSendLayerPos>()->height, 450);

    // Switching it off keeps the shape and sends the flag.
    data->SetLayerAspectRatio(0, 0, false);
    items = Drain();
    ASSERT_EQ(Kinds(items), QList<int>{SDataToSend::kLayerPos});
    EXPECT_FALSE(items[0].Get<SSendLayerPos>()->keepWH);
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).Rect(), QRect(0, 0, 800, 450));
}

// An input is looked for among the layer indices below the count only, and a
// gap in the indices holds no input; the current layer is -1 until one is
// stored, and a sender index without a sender keeps none.
TEST_F(FeedstageTest, FindingAnInputTheTopAndTheCurrentLayer) {
    Layer(0, 0, QRect(0, 0, 100, 100), 3);
    Layer(0, 1, QRect(0, 0, 100, 100), 5);
    Layer(0, 2, QRect(0, 0, 100, 100), 7);
    data->SetLayerPosition(0, 1, QRect(), false);  // records 0 and 2: a count of 2
    Drain();
    ASSERT_EQ(data->GetLocalLayerCount(0), 2);
    EXPECT_EQ(data->FindLocalLayerBySigType(0, 3), 0);
    EXPECT_EQ(data->FindLocalLayerBySigType(0, 5), -1);
    EXPECT_EQ(data->FindLocalLayerBySigType(0, 7), -1);  // index 2 lies past the count
    EXPECT_EQ(data->FindLocalLayerBySigType(0, 0), -1);  // the gap is no input
    EXPECT_EQ(data->FindLocalLayerBySigType(1, 3), -1);  // no list

    EXPECT_TRUE(data->IsTopLayer(0, 2));
    EXPECT_FALSE(data->IsTopLayer(0, 1));
    EXPECT_FALSE(data->IsTopLayer(1, -1));  // no list
    data->DeleteAllLocalLayer(0);
    EXPECT_TRUE(data->IsTopLayer(0, -1));  // an empty list's top is -1

    EXPECT_EQ(data->GetCurSelectLayer(0), -1);
    data->SetCurSelectLayer(0, 2);
    EXPECT_EQ(data->GetCurSelectLayer(0), 2);
    data->SetCurSelectLayer(5, 1);
    EXPECT_EQ(data->GetCurSelectLayer(5), -1);
    AddSenders(2);
    EXPECT_EQ(data->GetCurSelectLayer(1), -1);  // a new sender has none stored
}

// Sending all windows again: each window's own input, then its rectangle,
// none of them throttled; the count of windows is the answer.
TEST_F(FeedstageTest, SendingAllWindowsAgainAndCuttingOnlyIsAChange) {
    Layer(0, 0, QRect(0, 0, 100, 100), 3);
    Layer(0, 1, QRect(200, 100, 300, 50), 5);
    Drain();
    EXPECT_EQ(data->SendAllLayerData(0), 2);
    data->SetLayerPosition(0, 0, QRect(1, 1, 10, 10), true);  // no window open: it applies
    const QList<SDataToSend> items = Drain();
    ASSERT_EQ(Kinds(items), (QList<int>{SDataToSend::kLayerSignal, SDataToSend::kLayerPos,
                                        SDataToSend::kLayerSignal, SDataToSend::kLayerPos,
                                        SDataToSend::kLayerPos}));
    EXPECT_EQ(items[0].Get<SSendLayerSignal>()->sourceType, 3);
    EXPECT_EQ(items[2].Get<SSendLayerSignal>()->layer, 1);
    EXPECT_EQ(items[2].Get<SSendLayerSignal>()->sourceType, 5);
    const SSendLayerPos* second = items[3].Get<SSendLayerPos>();
    EXPECT_EQ(QRect(second->x, second->y, second->width, second->height), QRect(200, 100, 300, 50));
    EXPECT_EQ(data->SendAllLayerData(1), 0);  // a sender without windows

    // A window only cut at the canvas edge is a change too.
    Layer(0, 1, QRect(1800, 100, 300, 50), 5);
    Drain();
    EXPECT_TRUE(data->DealOutOfCanvasLayer(0));
    EXPECT_EQ(data->GetLocalLayerCount(0), 2);
    EXPECT_EQ(data->GetLocalLayerInfo(0, 1).width, 120);
    EXPECT_FALSE(data->DealOutOfCanvasLayer(0));
}
