// The send queue's trimming and time windows, and the shared page state.
#include <cmath>
#include <limits>

#include "FeedstageTestEnv.h"

// Queues page changes through the public calls, drains the queue and compares the kinds and order
// of what is left. The clock is the fixture's own millisecond counter, moved by hand, so the
// throttling limits can be met exactly or passed by one. A throttled call inside its window is
// dropped, while other calls trim older items before they append their own. The remaining tests
// cover the frequency text, the state shared by the page, when low delay is offered, and the fade
// time kept in the project.
TEST(FeedstageFrequencyText, AtMostThreeDecimals) {
    // A rate gets no decimals, two or three, as few as show it: 60, 50.50, 23.976. 0.0004 is
    // nought at three decimals, and -0.0004 then loses its sign as well.
    const struct {
        float rate;
        const char* text;
    } cases[] = {{60.0f, "60"},
                 {59.94f, "59.94"},
                 {50.5f, "50.50"},
                 {60.05f, "60.05"},
                 {23.976f, "23.976"},
                 {60.005f, "60.005"},
                 {119.88f, "119.88"},
                 {0.0004f, "0"},
                 {29.97f, "29.97"},
                 {24.0f, "24"},
                 // Negative rates keep their sign once, before the whole text.
                 {-59.94f, "-59.94"},
                 {-0.5f, "-0.50"},
                 {-23.976f, "-23.976"},
                 {-60.0f, "-60"},
                 {-0.0004f, "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(CModuleDataFeedstage::FloatToStringFrequency(c.rate), QString(c.text)) << c.rate;
    // Rates past any integer give no text to build, never undefined behaviour.
    EXPECT_EQ(CModuleDataFeedstage::FloatToStringFrequency(std::numeric_limits<float>::infinity()),
              QString("0"));
    EXPECT_EQ(CModuleDataFeedstage::FloatToStringFrequency(std::nanf("")), QString("0"));
    // A finite rate, but far beyond the range of any integer type.
    EXPECT_EQ(CModuleDataFeedstage::FloatToStringFrequency(3e38f), QString("0"));
}

TEST_F(FeedstageTest, RemoveAllDataKeepsTheNewestNPlusOne) {
    // What remains is the smaller of the queued count and n + 1: eight queued with n = 2 leave
    // three, but one queued with n = 0 stays.
    const struct { int queued, n, left; } cases[] = {{3, 0, 1}, {1, 0, 1}, {6, 5, 6}, {8, 2, 3}};
    for (const auto& c : cases) {
        // Empties what the previous case left, which would otherwise count here.
        Drain();
        for (int i = 0; i < c.queued; ++i) data->SaveParameterToSender(i);
        data->RemoveAllData(c.n);
        const QList<SDataToSend> left = Drain();
        ASSERT_EQ(left.size(), c.left) << c.queued << " " << c.n;
        // The newest stay, in order.
        for (int i = 0; i < c.left; ++i)
            EXPECT_EQ(left[i].Get<SSendSaveParam>()->sender, c.queued - c.left + i);
    }
}

TEST_F(FeedstageTest, AddDataToSendTrimsOnlyWhenNotKeeping) {
    for (int i = 0; i < 4; ++i) data->SaveParameterToSender(i);
    // When keeping, the last argument has no effect: even with 0 nothing is trimmed.
    data->AddDataToSend(SDataToSend::Make(SDataToSend::kSaveParam, SSendSaveParam{7}), true, 0);
    EXPECT_EQ(data->GetDataToSendCount(), 5);
    // Not keeping with n = 1: the newest two stay, then the item.
    data->AddDataToSend(SDataToSend::Make(SDataToSend::kSaveParam, SSendSaveParam{8}), false, 1);
    QList<int> senders;
    for (const SDataToSend& item : Drain()) senders << item.Get<SSendSaveParam>()->sender;
    // Of 0, 1, 2, 3, 7 the newest two are 3 and 7; the trimming comes before the append, so 8 does
    // not count towards them.
    EXPECT_EQ(senders, (QList<int>{3, 7, 8}));
}

TEST_F(FeedstageTest, ThrottledFinishesNeedMoreThan100Ms) {
    data->FinishOperation(0, 0x100, true, 0, true);
    // Exactly 100 ms is still inside the window.
    now += 100;
    data->FinishOperation(0, 0x100, true, 0, true);
    EXPECT_EQ(data->GetDataToSendCount(), 1);
    // The dropped call did not restart the window, or this one would come only 1 ms into a new
    // one.
    now += 1;  // 101 after the accepted one
    data->FinishOperation(0, 0x100, true, 0, true);
    const QList<SDataToSend> items = Drain();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[1].Get<SSendFinish>()->refreshMask, 0x100u);

    // An unthrottled timed finish always goes and restarts the window.
    data->FinishOperation(0, 0x4, true, 0, false);
    now += 60;
    data->FinishOperation(0, 0x100, true, 0, true);
    EXPECT_EQ(Kinds(Drain()), QList<int>{SDataToSend::kFinish});
}

TEST_F(FeedstageTest, CropsAndFinishesShareOneWindow) {
    SSenderVideoAndClipInfo crop;
    data->FinishOperation(0, 0x100, true, 0, true);
    now += 50;
    data->CutInputSignal(0, crop, true);  // 50 ms after the finish: dropped
    EXPECT_EQ(data->GetDataToSendCount(), 1);
    now += 1;
    data->CutInputSignal(0, crop, true);  // 51 passes
    EXPECT_EQ(data->GetDataToSendCount(), 2);
    now += 100;
    // The last finish is 151 ms old by now. This one is dropped only because the crop restarted
    // the window they share, which asks more than 50 ms of a crop and more than 100 ms of a
    // finish.
    data->FinishOperation(0, 0x100, true, 0, true);  // 100 after the crop: dropped
    EXPECT_EQ(data->GetDataToSendCount(), 2);

    // An unthrottled crop trims the queue to the previous newest item.
    data->SaveParameterToSender(3);
    data->CutInputSignal(0, crop, false);
    // The save was the newest item, so the earlier finish and crop are gone.
    EXPECT_EQ(Kinds(Drain()), (QList<int>{SDataToSend::kSaveParam, SDataToSend::kCut}));
}

TEST_F(FeedstageTest, MidnightNeverDrops) {
    now = 86'399'990;  // 23:59:59.990
    data->FinishOperation(0, 0x100, true, 0, true);
    // Layer positions have a window of their own, so this one passes at the same instant as the
    // finish.
    data->SetLayerPosition(0, 0, QRect(0, 0, 100, 100), true);
    // The clock counts milliseconds of the day and starts again at 0, so the difference from the
    // last call is negative. That counts as time enough, though only 30 ms went by.
    now = 20;  // 30 ms later, after the wrap
    data->FinishOperation(0, 0x100, true, 0, true);
    data->SetLayerPosition(0, 0, QRect(0, 0, 200, 100), true);
    EXPECT_EQ(Kinds(Drain()), (QList<int>{SDataToSend::kFinish, SDataToSend::kLayerPos,
                                          SDataToSend::kFinish, SDataToSend::kLayerPos}));
}

TEST_F(FeedstageTest, UntimedFinishTrimsWithoutTheWindow) {
    for (int i = 0; i < 4; ++i) data->SaveParameterToSender(i);
    data->FinishOperation(0, 0x100, true, 0, true);
    // The third argument, false, leaves out the window: this finish goes at the same instant as
    // the one before it, although its last argument asks for throttling.
    data->FinishOperation(0, 0x800, false, 1, true);  // keeps the newest 2, then appends
    const QList<SDataToSend> items = Drain();
    ASSERT_EQ(Kinds(items),
              (QList<int>{SDataToSend::kSaveParam, SDataToSend::kFinish, SDataToSend::kFinish}));
    EXPECT_EQ(items[2].Get<SSendFinish>()->refreshMask, 0x800u);
}

TEST_F(FeedstageTest, QueueAppendsWakeTheWorkerAndCropsComeOutAlone) {
    int wakes = 0;
    QObject::connect(data.get(), &CModuleDataFeedstage::NewDataSend, [&] { ++wakes; });
    SSenderVideoAndClipInfo crop;
    crop.cutWidth = 640;
    data->SetFadeTime(0, 1.5f, true);
    // An unthrottled crop keeps the newest item, and the fade time is the only one queued, so
    // nothing is lost.
    data->CutInputSignal(0, crop, false);
    data->SetBlackFadeTime(0, 2.0f);
    data->SetFadeEnable(0, true);
    SHwPictureAdjust adjust;
    adjust.brightComp = 7;
    data->SetPictureAdj(0, adjust, true);
    // One signal for each of the five items appended.
    EXPECT_EQ(wakes, 5);
    // Takes out the crop from the middle; the others keep their order.
    data->RemoveAllCutData();
    const QList<SDataToSend> items = Drain();
    EXPECT_EQ(Kinds(items), (QList<int>{SDataToSend::kFadeTime, SDataToSend::kBlackFadeTime,
                                        SDataToSend::kFadeEnable, SDataToSend::kPictureAdj}));
    EXPECT_TRUE(items[1].Get<SSendBlackFadeTime>()->always);

    SDataToSend untouched = SDataToSend::Make(SDataToSend::kSaveParam, SSendSaveParam{9});
    // On an empty queue the call returns false and leaves the caller's item as it was.
    EXPECT_FALSE(data->GetDataToSend(untouched));
    EXPECT_EQ(untouched.Get<SSendSaveParam>()->sender, 9);
}

// Both windows start when the data is built, so a throttled call in the
// first 100 ms is dropped; the inner refresh starts at 0 and is replaced.
TEST_F(FeedstageTest, AFreshQueueStartsItsWindowsAtOnce) {
    CModuleDataFeedstage fresh;
    EXPECT_EQ(fresh.GetInnerRefresh(), 0);
    // Exactly 100 ms after the build, so the finish is still dropped. The clock then goes back to
    // 50 ms for the layer position.
    now += 100;
    fresh.FinishOperation(0, 0x100, true, 0, true);
    now -= 50;  // 50 ms after the build
    fresh.SetLayerPosition(0, 0, QRect(0, 0, 10, 10), true);
    EXPECT_FALSE(fresh.IsHasDataToSend());
    // 50 + 51 = 101 ms, past both windows.
    now += 51;  // 101 after the build
    fresh.FinishOperation(0, 0x100, true, 0, true);
    fresh.SetLayerPosition(0, 0, QRect(0, 0, 10, 10), true);
    EXPECT_EQ(fresh.GetDataToSendCount(), 2);

    fresh.AddInnerRefresh(0x4 | 0x8);
    fresh.AddInnerRefresh(0x10);
    // The second call replaces the mask of the first despite the method's name; combined they
    // would give 0x1C.
    EXPECT_EQ(fresh.GetInnerRefresh(), 0x10);
    fresh.InnerRefreshReset();
    EXPECT_EQ(fresh.GetInnerRefresh(), 0);

    // A picture adjustment that does not keep trims to the newest item.
    fresh.SetFadeTime(2, 0.5f, false);
    SHwPictureAdjust adjust;
    adjust.brightComp = 3;
    fresh.SetPictureAdj(2, adjust, false);
    QList<SDataToSend> items;
    // Emptied by hand, since this queue belongs to the local object and not to the fixture. The
    // loop ends when the call returns false.
    for (SDataToSend item; fresh.GetDataToSend(item);) items << item;
    ASSERT_EQ(Kinds(items), (QList<int>{SDataToSend::kFadeTime, SDataToSend::kPictureAdj}));
    EXPECT_FALSE(items[0].Get<SSendFadeTime>()->alsoEnable);
    EXPECT_FLOAT_EQ(items[0].Get<SSendFadeTime>()->seconds, 0.5f);
    EXPECT_EQ(items[1].Get<SSendPictureAdj>()->adjust.brightComp, 3);
}

TEST_F(FeedstageTest, SharedStateAccessors) {
    data->SetShowRect(QRect(-1, 2, 30, 40));
    // The edge is kept as an unsigned 16-bit number, so -1 comes back as 65535.
    EXPECT_EQ(data->GetShowRect().left(), 65535);
    EXPECT_EQ(data->GetShowRect().top(), 2);
    EXPECT_EQ(data->GetShowRect().width(), 30);

    EXPECT_EQ(data->GetSignalOpType(), eod_inValid);
    // The result tells whether the type changed, so setting the same one again gives false.
    EXPECT_TRUE(data->SetSignalOpType(eod_Left));
    EXPECT_FALSE(data->SetSignalOpType(eod_Left));

    SSignalPosInfo probe;
    probe.sourceIndex = 5;
    data->SetDragSignalAddLayer(SSignalPosInfo{});
    // An empty signal counts as no drag, and the caller's probe keeps its value. With a real one
    // the probe is overwritten.
    EXPECT_FALSE(data->IsDragSignalAddLayer(probe));
    EXPECT_EQ(probe.sourceIndex, 5);
    SSignalPosInfo dragged;
    dragged.sourceType = 48;
    data->SetDragSignalAddLayer(dragged);
    EXPECT_TRUE(data->IsDragSignalAddLayer(probe));
    EXPECT_EQ(probe.sourceType, 48);

    sender.offline = {4};
    data->SetSelSenderIndex({2, 4, 1});
    QList<int> online{99};
    data->GetOnlineSelSenderIndex(online);
    // The list is replaced, not appended to: 99 is gone. Sender 4 is offline and left out, and the
    // rest keep the order of selection.
    EXPECT_EQ(online, (QList<int>{2, 1}));
    EXPECT_EQ(data->GetCutCanvasSize(), QSize(-1, -1));
    EXPECT_EQ(data->GetPresetViewSelSender(), -1);
}

TEST_F(FeedstageTest, LowDelayOnlyOnTheTopLayerOfAProcessor) {
    sender.typeCode[0] = 0x20013;
    EXPECT_FALSE(data->IsShowLowDelayEnable(0, 0));  // no local list yet
    Layer(0, 0, QRect(0, 0, 100, 100));
    Layer(0, 1, QRect(0, 0, 100, 100));
    // Layer 1 was added last and is the top one, so layer 0 is refused, as is -1, which names no
    // layer.
    EXPECT_TRUE(data->IsShowLowDelayEnable(0, 1));
    EXPECT_FALSE(data->IsShowLowDelayEnable(0, 0));
    EXPECT_FALSE(data->IsShowLowDelayEnable(0, -1));
    sender.lowDelay = false;
    EXPECT_FALSE(data->IsShowLowDelayEnable(0, 1));
    sender.lowDelay = true;
    // The first argument switches low delay off for the page; the detect timer is active after
    // this call.
    data->SetEnableShowLowDelay(false, true);
    EXPECT_FALSE(data->IsShowLowDelayEnable(0, 1));
    EXPECT_TRUE(data->IsActiveDetectTimer());
    // The page switch and the sender's own support are both on again, so the type code alone
    // explains the last refusal.
    data->SetEnableShowLowDelay(true, false);
    sender.typeCode[0] = 17;
    EXPECT_FALSE(data->IsShowLowDelayEnable(0, 1));
}

TEST_F(FeedstageTest, LowDelayShownOnlyOnItsFiveModels) {
    // A single layer is also the top one, so only the model code decides below.
    Layer(0, 0, QRect(0, 0, 100, 100));
    const struct {
        int code;
        // The refused codes are direct neighbours of the accepted ones, so a test for a range such
        // as 0x20009 to 0x2001C would fail here.
        bool shown;
    } cases[] = {{0x20009, true},  {0x2000A, true},  {0x20013, true},  {0x20017, true},
                 {0x2001C, true},  {0x20008, false}, {0x2000B, false}, {0x20012, false},
                 {0x20018, false}, {0x2001D, false}};
    for (const auto& c : cases) {
        sender.typeCode[0] = c.code;
        EXPECT_EQ(data->IsShowLowDelayEnable(0, 0), c.shown) << std::hex << c.code;
    }
}

// Regression: no Z sender reports its fade time, and the one set on the page
// reached the device only: the next detection gave the project 0, and a send
// of the project wrote 0 back. The project keeps the time set, in ms.
TEST_F(FeedstageTest, AFadeTimeSetIsKeptInTheProject) {
    Drain();
    data->SetFadeTime(0, 1.5f, true);
    // The page gives seconds and the project holds milliseconds: 1.5 s is stored as 1500, while
    // the queued item keeps the seconds.
    EXPECT_EQ(GetProjectData()->GetSender(0)->GetFadeTime(), 1500);
    const QList<SDataToSend> sent = Drain();
    ASSERT_EQ(sent.size(), 1);
    const SSendFadeTime* fade = sent[0].Get<SSendFadeTime>();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->seconds, 1.5f);
}
