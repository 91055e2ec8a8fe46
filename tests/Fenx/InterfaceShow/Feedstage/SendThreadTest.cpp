// The worker that hands queued items to the logic layer.
#include <QSemaphore>
#include <thread>

#include "FeedstageTestEnv.h"
#include "SendDataSyncThread.h"

namespace {
// Runs the worker over what is queued and stops it.
QStringList SendAll(CModuleDataFeedstage* data, CFakeFeedstageLogic& logic,
                    CFakeSenderLogic& sender) {
    // The worker is built without arguments and finds the queue by itself, so data is passed in
    // without being used here.
    Q_UNUSED(data);
    CSendDataSyncThread thread;
    thread.BeginThread();
    // StopThread returns after the worker has ended, so the call lists below can be read without a
    // lock.
    thread.StopThread();  // keeps the newest item only: cases queue one kind at a time
    // The sender fake's calls come first and the logic fake's after them, whatever order they were
    // made in. An expected list that mixes both therefore says nothing about their order in time.
    // Neither list is cleared here, so a test that calls this in a loop has to clear them itself.
    QStringList all = sender.calls;
    all << logic.calls;
    return all;
}
}  // namespace

TEST_F(FeedstageTest, ARemovedZLayerLeavesTheRightEyeInputs) {
    sender.has3D = true;
    // Entry j gets source type 10 + j. The eight values differ, so the result shows which entry
    // moved where.
    for (int j = 0; j < 8; ++j) sender.settings3D.rightEyeInputNumber[j].sourceType = 10 + j;
    SSendLayerPos p;
    p.sender = 0;
    // Width and height are left at their defaults and arrive as 0x0, and that size is what marks
    // the layer as removed. The position is sent as usual with its 5,6.
    p.layer = 2;
    p.x = 5;
    p.y = 6;
    p.locked = true;
    p.keepWH = true;
    data->AddDataToSend(SDataToSend::Make(SDataToSend::kLayerPos, p), true, 0);
    const QStringList calls = SendAll(data.get(), logic, sender);
    ASSERT_EQ(sender.set3D.size(), 1);
    const SHwSender3D& s = sender.set3D[0];
    // Removing layer 2 drops entry 2, which held 12. Entries 3 to 7 move down one place and the
    // last one becomes 0.
    const int expected[8] = {10, 11, 13, 14, 15, 16, 17, 0};
    for (int j = 0; j < 8; ++j) EXPECT_EQ(s.rightEyeInputNumber[j].sourceType, expected[j]) << j;
    // The shifted settings go out with the save argument false.
    EXPECT_FALSE(sender.set3DSave[0]);
    // The fix-up first, then the position with flags 2 (locked) + 4 (keep).
    EXPECT_EQ(calls, (QStringList{"3d", "pos 0 2 5,6 0x0 f6 0"}));
}

TEST_F(FeedstageTest, ALayerKeepsItsRightEyeInputsWhileItHasASize) {
    sender.has3D = true;
    // The fields are sender, layer, x, y, width, height, locked and keepWH, in that order.
    data->AddDataToSend(SDataToSend::Make(SDataToSend::kLayerPos,
                                          SSendLayerPos{0, 1, 10, 20, 300, 200, false, true}),
                        true, 0);
    // 3D is present here as well, but the layer has a size, so no "3d" call comes before the
    // position. The f4 is the keep flag alone.
    EXPECT_EQ(SendAll(data.get(), logic, sender), QStringList{"pos 0 1 10,20 300x200 f4 0"});
}

TEST_F(FeedstageTest, FadeTimesAreSentInMilliseconds) {
    // 0.0005 s is under the 0.001 s bound, so fading is switched off, and 0.5 ms is cut to 0. 1.5
    // s switches it on and sends 1500. Without alsoEnable the time goes out alone and the fade
    // switch is left as it is.
    const struct {
        float seconds;
        bool alsoEnable;
        QStringList calls;
    } cases[] = {
        {0.0005f, true, {"fade 0 0 0", "fadetime 0 0 1"}},
        {1.5f, true, {"fade 0 1 0", "fadetime 0 1500 1"}},
        {1.5f, false, {"fadetime 0 1500 1"}},
    };
    for (const auto& c : cases) {
        // Both fade calls are recorded by the logic fake, so clearing its list is enough between
        // cases.
        logic.calls.clear();
        // One queued item makes both calls. They could not be two items, because stopping the
        // worker may drop all but the newest.
        data->SetFadeTime(0, c.seconds, c.alsoEnable);
        EXPECT_EQ(SendAll(data.get(), logic, sender), c.calls) << c.seconds;
    }
}

TEST_F(FeedstageTest, EachKindReachesItsCall) {
    SSenderVideoAndClipInfo crop;
    crop.slotNum = 3;
    crop.sourceIndex = 4;
    crop.cutWidth = 640;
    SHwPictureAdjust adjust;
    adjust.brightComp = 9;
    // z and v choose the sender class, queue makes the one request, and calls is what must reach
    // the fakes. The same request can end in different calls: a crop becomes "cut" for a z sender
    // and "vcut" with slot and source index for a v sender.
    const struct {
        bool z, v;
        // The request is kept as a function so that it runs inside the loop, after the sender
        // class is set and the lists are cleared.
        std::function<void()> queue;
        QStringList calls;
    } cases[] = {
        {true,
         false,
         [&] {
             // Source type 48 is sent on its own to a z sender. The v case below also carries the
             // slot and source index, and an empty signal there turns into a delete of the layer.
             data->SetLayerSignalType(0, 1, [] {
                 SSignalPosInfo s;
                 s.sourceType = 48;
                 return s;
             }());
         },
         {"input 0 1 48 0"}},
        {false,
         true,
         [&] {
             data->SetLayerSignalType(0, 1, [] {
                 SSignalPosInfo s;
                 s.sourceType = 48;
                 s.slotNum = 2;
                 s.sourceIndex = 3;
                 return s;
             }());
         },
         {"vinput 0 48 g4 l1 s2 i3"}},
        {false,
         true,
         [&] { data->SetLayerSignalType(0, 1, SSignalPosInfo{}); },
         {"vdelete 0 g4 l1"}},
        {true, false, [&] { data->SetLayerAlpha(0, 1, 0.25f); }, {"alpha 0 1 0.75 0"}},
        {false,
         true,
         [&] { data->SetLayerAlpha(0, 1, 0.25f); },
         {"vcoord 0 g4 l1 101 a7500 7,8 90x60"}},
        {false,
         true,
         [&] { data->SetLayerPosition(0, 1, QRect(1, 2, 30, 40), false); },
         {"vcoord 0 g4 l1 100 a5000 1,2 30x40"}},
        {true, false, [&] { data->CutInputSignal(0, crop, false); }, {"cut 0 640"}},
        {false, true, [&] { data->CutInputSignal(0, crop, false); }, {"vcut 0 3 4 640"}},
        {true, false, [&] { data->SetPictureAdj(0, adjust, false); }, {"pic 0 1 9 0"}},
        {true, false, [&] { data->SetFadeEnable(0, true); }, {"fade 0 1 1"}},
        {true, false, [&] { data->SetBlackFadeTime(0, 2.5f); }, {"black 0 1 2500"}},
        {true, false, [&] { data->SaveParameterToSender(0); }, {"save 0"}},
        // A set of neither class: the layer kinds are dropped, the others sent.
        {false, false, [&] { data->SetLayerAlpha(0, 1, 0.25f); }, {}},
        {false, false, [&] { data->SetLayerPosition(0, 1, QRect(1, 2, 30, 40), false); }, {}},
        {false, false, [&] { data->SaveParameterToSender(0); }, {"save 0"}},
        {false, false, [&] { data->CutInputSignal(0, crop, false); }, {"cut 0 640"}},
        {false, false, [&] { data->SetBlackFadeTime(0, 2.5f); }, {"black 0 1 2500"}},
        {false, false, [&] { data->FinishOperation(0, 0x100, true, 0, false); }, {"finish 0 1"}},
    };
    // A v sender gets position, size and opacity in one call, so what the request lacks is filled
    // in from this layer. The alpha case sends its own 0.75 as a7500 with 7,8 90x60 from here. The
    // position case sends its own 1,2 30x40 with the 0.5 from here as a5000.
    SHwSenderLayer device = DeviceLayer(7, 8, 90, 60);
    device.alpha = 0.5f;
    device.bKeepWH = true;
    // The device layer under test stands at index 1, because the cases address layer 1. Index 0
    // only fills the place before it.
    logic.layers[0] = {DeviceLayer(0, 0, 1, 1), device};
    // The group shows up as g4 in the calls of the v cases.
    logic.screenGroup = 4;
    int i = 0;
    for (const auto& c : cases) {
        sender.z = c.z;
        sender.v = c.v;
        // SendAll returns the contents of both fakes, so both lists must be empty before each
        // request.
        sender.calls.clear();
        logic.calls.clear();
        c.queue();
        // SetLayerAlpha turns its argument round before queueing: 0.25 arrives as 0.75. Items
        // queued directly, as in the single precision test further down, are not turned round.
        EXPECT_EQ(SendAll(data.get(), logic, sender), c.calls) << "case " << i;
        ++i;
    }
}

TEST_F(FeedstageTest, AProcessorLayerTheLogicCannotReadIsDropped) {
    sender.z = false;
    sender.v = true;
    // A position for a v sender has to be completed with the layer's other values. When the logic
    // cannot supply them, nothing is sent, not even the part that was asked for.
    logic.layerInfoFails = true;
    data->SetLayerPosition(0, 0, QRect(0, 0, 10, 10), false);
    EXPECT_TRUE(SendAll(data.get(), logic, sender).isEmpty());
}

TEST_F(FeedstageTest, AFinishedOperationTellsThePageWhatToRedraw) {
    QList<unsigned> flags;
    CSendDataSyncThread thread;
    // The worker emits the signal from its own thread. The queued connection delivers it in the
    // thread that owns the thread object, which is the test's, so flags needs no lock and fills
    // only when events are processed.
    QObject::connect(
        &thread, &CSendDataSyncThread::OpFinished, &thread, [&](unsigned f) { flags << f; },
        Qt::QueuedConnection);
    // This connection wakes the waiting worker when something is queued. SendAll does without it
    // because there the items are queued before the worker starts.
    QObject::connect(data.get(), &CModuleDataFeedstage::NewDataSend, &thread,
                     &CSendDataSyncThread::ContinueThread);
    QSemaphore sent;
    // The hook runs on the worker's thread during the send, so it signals through a semaphore and
    // touches nothing else.
    logic.onFinish = [&] { sent.release(); };
    thread.BeginThread();
    data->FinishOperation(0, 0x100, true, 0, false);
    // The first item must be sent before the second is queued and before the stop, since a stop
    // drops older items that still wait.
    ASSERT_TRUE(sent.tryAcquire(1, 10000));
    data->FinishOperation(2, 0x4000, true, 0, false);
    ASSERT_TRUE(sent.tryAcquire(1, 10000));
    // Stopping waits for the worker, so both signals have been posted by the time the events are
    // processed.
    thread.StopThread();
    QCoreApplication::processEvents();
    EXPECT_EQ(flags, (QList<unsigned>{0x100, 0x4000}));
    // Each finish call hands over a list of senders, here with one sender in each.
    EXPECT_EQ(logic.finished, (QList<QList<int>>{{0}, {2}}));
}

TEST_F(FeedstageTest, StoppingSendsOnlyTheItemInProgressAndTheNewest) {
    // entered tells the test that the worker is inside its first send, and release keeps it there
    // until the test lets go. Without the pair, the worker could empty the queue before the stop
    // takes place.
    QSemaphore entered, release;
    logic.onFinish = [&] {
        // Only the first finish blocks. The logic has already recorded the call when the hook
        // runs, so the size is 1 at that point.
        if (logic.finished.size() == 1) {
            entered.release();
            release.acquire();
        }
    };
    CSendDataSyncThread thread;
    QObject::connect(data.get(), &CModuleDataFeedstage::NewDataSend, &thread,
                     &CSendDataSyncThread::ContinueThread);
    thread.BeginThread();
    data->FinishOperation(0, 0x100, true, 0, false);
    ASSERT_TRUE(entered.tryAcquire(1, 10000));  // the worker is inside the first send
    // These five wait behind the blocked send. Each names another sender, so the call list shows
    // which of them survived.
    for (int s = 1; s <= 5; ++s) data->SaveParameterToSender(s);
    // StopThread blocks until the worker ends, and the worker is held by release. It therefore
    // runs on a thread of its own, or the test would wait for itself.
    std::thread stopper([&] { thread.StopThread(); });
    // The stop keeps the newest queued item only, then waits for the worker.
    for (int i = 0; i < 10000 && data->GetDataToSendCount() != 1; ++i) QThread::msleep(1);
    EXPECT_EQ(data->GetDataToSendCount(), 1);
    // The queue has been cut down to one item, yet the worker still sits in its first send, so the
    // stop cannot have returned.
    EXPECT_FALSE(thread.isFinished());
    release.release();
    stopper.join();
    EXPECT_TRUE(thread.isFinished());
    // The newest item is still sent after the stop was asked for, while the saves for senders 1 to
    // 4 are gone.
    EXPECT_EQ(sender.calls, QStringList{"save 5"});
    EXPECT_EQ(logic.calls, QStringList{"finish 0 1"});
    EXPECT_FALSE(data->IsHasDataToSend());
}

TEST_F(FeedstageTest, AnItemQueuedWhileTheWorkerIdlesIsSent) {
    CSendDataSyncThread thread;
    QObject::connect(data.get(), &CModuleDataFeedstage::NewDataSend, &thread,
                     &CSendDataSyncThread::ContinueThread);
    thread.BeginThread();
    QSemaphore sent;
    // The hook can be set after the start because the queue is empty, so no finish call is made
    // before the loop.
    logic.onFinish = [&] { sent.release(); };
    // Each round waits for its own item before it queues the next, so the worker is woken from an
    // empty queue again and again. One missed wake-up makes the wait run out and the message names
    // the round.
    for (int i = 0; i < 50; ++i) {
        data->FinishOperation(0, 0x100, true, 0, false);
        ASSERT_TRUE(sent.tryAcquire(1, 10000)) << i;  // never waits for a later item
    }
    thread.StopThread();
    EXPECT_EQ(logic.finished.size(), 50);
}

// Seconds and opacities are scaled in single precision, then truncated: in
// double 0.7f * 1000 is 699.99.. and the device would get one step less.
TEST_F(FeedstageTest, TimesAndOpacitiesAreScaledInSinglePrecision) {
    // The items are queued directly, so the value in the item is exactly the one the worker
    // scales. Opacities are multiplied by 10000: 0.29f gives 2900, where a product in double would
    // be cut to 2899.
    const struct {
        SDataToSend item;
        bool z;
        QStringList calls;
    } cases[] = {
        {SDataToSend::Make(SDataToSend::kFadeTime, SSendFadeTime{0, 0.7f, false}),
         true,
         {"fadetime 0 700 1"}},
        // The 0.001 s bound is strict: fading goes off, the time is 1 ms.
        {SDataToSend::Make(SDataToSend::kFadeTime, SSendFadeTime{0, 0.001f, true}),
         true,
         {"fade 0 0 0", "fadetime 0 1 1"}},
        {SDataToSend::Make(SDataToSend::kFadeTime, SSendFadeTime{0, 0.0011f, true}),
         true,
         {"fade 0 1 0", "fadetime 0 1 1"}},
        {SDataToSend::Make(SDataToSend::kBlackFadeTime, SSendBlackFadeTime{0, 2.3f, true}),
         true,
         {"black 0 1 2300"}},
        {SDataToSend::Make(SDataToSend::kLayerAlpha, SSendLayerAlpha{0, 1, 0.29f}),
         false,
         {"vcoord 0 g0 l1 100 a2900 7,8 90x60"}},
        {SDataToSend::Make(SDataToSend::kLayerAlpha, SSendLayerAlpha{0, 1, 0.0011f}),
         false,
         {"vcoord 0 g0 l1 100 a11 7,8 90x60"}},
    };
    // The opacity cases change no position, so 7,8 90x60 in their calls comes from this device
    // layer.
    logic.layers[0] = {DeviceLayer(0, 0, 1, 1), DeviceLayer(7, 8, 90, 60)};
    int i = 0;
    for (const auto& c : cases) {
        sender.z = c.z;
        sender.v = !c.z;
        sender.calls.clear();
        logic.calls.clear();
        data->AddDataToSend(c.item, true, 0);
        EXPECT_EQ(SendAll(data.get(), logic, sender), c.calls) << "case " << i;
        ++i;
    }
}

// The right-eye entries of layers at and above the removed one move down;
// from layer 7 on only the last entry is cleared.
TEST_F(FeedstageTest, RemovingAHighOrNegativeZLayerShiftsTheRightEyeEntries) {
    // Layer 6 drops entry 6, so 17 moves into its place. A layer above 7 acts like 7, and -1 acts
    // like layer 0.
    const struct {
        int layer;
        int expected[8];
    } cases[] = {
        {7, {10, 11, 12, 13, 14, 15, 16, 0}},  {9, {10, 11, 12, 13, 14, 15, 16, 0}},
        {6, {10, 11, 12, 13, 14, 15, 17, 0}},  {0, {11, 12, 13, 14, 15, 16, 17, 0}},
        {-1, {11, 12, 13, 14, 15, 16, 17, 0}},
    };
    sender.has3D = true;
    for (const auto& c : cases) {
        // The entries are filled again for each case, so each shift starts from 10 to 17.
        for (int j = 0; j < 8; ++j) sender.settings3D.rightEyeInputNumber[j].sourceType = 10 + j;
        sender.set3D.clear();
        SSendLayerPos p;
        p.layer = c.layer;
        data->AddDataToSend(SDataToSend::Make(SDataToSend::kLayerPos, p), true, 0);
        // The returned calls pile up over the cases and are not used. The check reads set3D, which
        // is cleared in each round.
        SendAll(data.get(), logic, sender);
        ASSERT_EQ(sender.set3D.size(), 1) << c.layer;
        for (int j = 0; j < 8; ++j)
            EXPECT_EQ(sender.set3D[0].rightEyeInputNumber[j].sourceType, c.expected[j])
                << c.layer << " entry " << j;
    }
}

TEST_F(FeedstageTest, ZLayerPositionFlagsAreTwoForLockedPlusFourForKeep) {
    const struct {
        bool locked, keepWH;
        const char* call;
    } cases[] = {
        {false, false, "pos 0 1 10,20 300x200 f0 0"},
        {true, false, "pos 0 1 10,20 300x200 f2 0"},
        {false, true, "pos 0 1 10,20 300x200 f4 0"},
        {true, true, "pos 0 1 10,20 300x200 f6 0"},
    };
    for (const auto& c : cases) {
        logic.calls.clear();
        data->AddDataToSend(
            SDataToSend::Make(SDataToSend::kLayerPos,
                              SSendLayerPos{0, 1, 10, 20, 300, 200, c.locked, c.keepWH}),
            true, 0);
        // 3D is not switched on in this test, so the position is the only call.
        EXPECT_EQ(SendAll(data.get(), logic, sender), QStringList{c.call});
    }
}
