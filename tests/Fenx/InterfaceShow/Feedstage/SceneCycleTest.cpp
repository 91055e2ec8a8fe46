// The scene list behind the preset-scene manager, a scene's preview windows,
// and the thread that follows a running scene cycle.
#include <QCoreApplication>
#include <QMutex>
#include <QSignalSpy>
#include <QThread>

#include "FeedstageTestEnv.h"
#include "SceneCallPreviewWndData.h"
#include "SceneCallSheetData.h"
#include "SceneCycleDetectThread.h"

namespace {

// Checks the scene list and the preview windows as plain data, then runs the cycle thread against
// a fake sender and a fake page logic. For each poll the thread sleeps, reads from the sender on
// its own thread and has the result applied on the GUI thread, so a test waiting for a normal end
// must keep the event loop running. The fixture replaces the sleep function with one that adds up
// the milliseconds, which makes the intervals checkable without waiting for them. The thread ends
// when the cycle is off, when applying a result fails, or when it is stopped.
TEST(SceneSheet, RowsOutsideTheListReadEmptyAndChangeNothing) {
    CSceneCallSheetData sheet;
    sheet.AddOneSceneData({3, false, "a"});
    sheet.AddOneSceneData({7, true, "b"});
    sheet.AddOneSceneData({7, false, "c"});
    // The indexes just outside a list of three rows, one on each side.
    for (int i : {-1, 3}) {
        EXPECT_EQ(sheet.GetOneSceneNumber(i), -1);
        EXPECT_EQ(sheet.GetOneSceneName(i), QString());
        sheet.DelOneSceneData(i);
        sheet.UpdateOneSceneName(i, "x");
    }
    EXPECT_EQ(sheet.GetSceneCount(), 3);
    // Two rows are numbered 7, and the first one is found.
    EXPECT_EQ(sheet.GetIndexByNumber(7), 1);
    sheet.SetCycleCheckEnable(99);
    sheet.SetCycleCheckEnable(3);
    // Toggles row 1, which was added checked, to off; the next call checks it again by its number.
    // An unknown number such as 99 changes nothing.
    sheet.ChangeCycleCheck(1);
    sheet.SetCycleCheckEnable(7);  // only the first row numbered 7
    uint16_t out[4] = {};
    EXPECT_EQ(sheet.GetCycleNumber(out, 4), 2);
    EXPECT_EQ(out[0], 3);
    EXPECT_EQ(out[1], 7);
    EXPECT_FALSE(sheet.GetOneSceneData(2).cycleCheck);
    // The result is the number of entries written, limited by the room given: two scenes are
    // checked, but only one fits.
    EXPECT_EQ(sheet.GetCycleNumber(out, 1), 1);
    sheet.DelOneSceneData(0);
    EXPECT_EQ(sheet.GetOneSceneName(0), "b");
    // After the deletion the rows are "b" and "c", so index 1 is "c", also numbered 7.
    sheet.SetSelSceneIndex(1);
    EXPECT_EQ(sheet.GetSelSceneNumber(), 7);
}

TEST(ScenePreviewWindows, TheCanvasTheWindowsNeed) {
    CSceneCallPreviewWndData data;
    int w = -1, h = -1;
    data.GetVideoMinRectange(w, h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    CSceneCallPreviewWndCellData* win = data.PushBackWndData();
    win->SetWndCRect(QRect(10, 20, 100, 50));
    data.PushBackWndData();  // a null rectangle adds nothing
    data.GetVideoMinRectange(w, h);
    // The size is the largest right and bottom edge as QRect counts them: 10 + 100 - 1 = 109 and
    // 20 + 50 - 1 = 69.
    EXPECT_EQ(w, 109);
    EXPECT_EQ(h, 69);
    EXPECT_EQ(data.GetWndData(1), data.GetWndData(1));
    EXPECT_EQ(data.GetWndData(1)->GetWindowIndex(), 1);
    // The pointer is used again after a second window was pushed, so adding windows must not move
    // the earlier ones.
    win->Reset();
    EXPECT_EQ(win->GetWindowIndex(), 255);
    // Windows are looked up by their stored index, not their place in the list: the reset one now
    // holds 255, so 0 finds nothing.
    EXPECT_EQ(data.GetWndData(0), nullptr);
}

// What a fresh scene list, preview and window hold, and what a reset window
// goes back to.
TEST(SceneSheet, FreshStatesAndAResetWindow) {
    CSceneCallSheetData sheet;
    EXPECT_EQ(sheet.GetSceneCount(), 0);
    EXPECT_EQ(sheet.GetSelSceneIndex(), 0);
    EXPECT_FALSE(sheet.GetIsSupportSceneCycle());
    EXPECT_FALSE(sheet.GetIsCycleMode());
    EXPECT_FALSE(sheet.GetIsCycleOn());
    EXPECT_EQ(sheet.GetCycleSpaceTime(), 10);
    EXPECT_EQ(sheet.GetCurCycleNumber(), -1);
    // Even on an empty list the call returns a usable cell, with -1 as its number.
    const SSceneSheetCellData empty = sheet.GetOneSceneData(0);
    EXPECT_EQ(empty.number, -1);
    EXPECT_FALSE(empty.cycleCheck);
    EXPECT_TRUE(empty.name.isEmpty());

    CSceneCallPreviewWndData data;
    int w = 0, h = 0;
    data.GetCanvasSize(w, h);
    EXPECT_EQ(w, 1920);
    EXPECT_EQ(h, 1080);
    CSceneCallPreviewWndCellData* win = data.PushBackWndData();
    EXPECT_EQ(win->GetWindowIndex(), 0);
    EXPECT_EQ(win->m_sourceByte, 0);
    EXPECT_EQ(win->m_boardSeq, 0);
    EXPECT_EQ(win->m_firstId, 0);
    EXPECT_EQ(win->m_secondId, 0);
    EXPECT_TRUE(win->m_name.isEmpty());
    // These corners are those of a null QRect, whose width and height are 0.
    EXPECT_EQ(win->GetWndCRect(), QRect(QPoint(0, 0), QPoint(-1, -1)));
    win->m_sourceByte = 0x11;
    win->SetWndCRect(QRect(5, 6, 7, 8));
    win->Reset();
    // A reset window does not get back the index 0 it was created with.
    EXPECT_EQ(win->GetWindowIndex(), 255);
    EXPECT_EQ(win->m_sourceByte, 0);
    EXPECT_EQ(win->GetWndCRect(), QRect(QPoint(0, 0), QPoint(-1, -1)));
}

// Reads on the poll thread, takes them into the project on the GUI thread.
class CCycleSender : public CFakeSenderLogic {
public:
    // The counters are atomic because the poll thread writes to them while the test runs on the
    // GUI thread.
    std::atomic<int> polls{0};
    std::atomic<int> readsOffGui{0};
    std::atomic<int> appliesOnGui{0};
    int failAt = 3;
    SDetectRead DetectSpecialSenderInfoRead(int, EnPrcVDetectFlag flag, int extra) override {
        if (flag == 11 && extra == -1 && QThread::currentThread() != qApp->thread()) ++readsOffGui;
        return SDetectRead();
    }
    uint32_t DetectSpecialSenderInfoApply(int, EnPrcVDetectFlag flag, int extra,
                                          const SDetectRead&) override {
        // Other kinds of detection succeed without being counted as polls.
        if (flag != 11 || extra != -1) return 0;
        if (QThread::currentThread() == qApp->thread()) ++appliesOnGui;
        // With failAt at 3 the first two polls return 0 and the third returns the error code.
        return ++polls >= failAt ? 0x80000008u : 0u;
    }
};

// The thread waits for the GUI thread's part of each poll: run its events.
bool EndsWithTheEventLoopRunning(QThread& thread) {
    // Both waits are bounded, so a thread that never ends makes the result false instead of
    // hanging the run.
    for (int i = 0; i < 100000 && !thread.isFinished(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return thread.wait(10000);
}

class CCycleLogic : public CFakeFeedstageLogic {
public:
    bool GetSceneCycleInfo(int, SVSceneCycleInfo& out) override {
        out.value = 42;
        return true;
    }
};

class SceneCycleThreadTest : public FeedstageTest {
protected:
    void SetUp() override {
        FeedstageTest::SetUp();
        // Set after the base SetUp, so that these two fakes replace whatever it put there.
        feedstage::g_pSenderLogic = &cycleSender;
        feedstage::g_pFeedstageLogic = &cycleLogic;
        // Called on the poll thread, hence the lock. It captures the fixture, so the thread has to
        // end before the fixture goes.
        feedstage::SetSleepFn([this](int ms) {
            QMutexLocker lock(&mutex);
            slept += ms;
        });
    }
    CCycleSender cycleSender;
    CCycleLogic cycleLogic;
    QMutex mutex;
    int slept = 0;
};

TEST_F(SceneCycleThreadTest, PollsEveryQuarterIntervalAndEndsWhenTheProcessorIsGone) {
    CSceneCallSheetData sheet;
    sheet.SetIsCycleOn(true);
    sheet.SetSceneCycleTime(10);
    CSceneCycleDetectThread thread;
    thread.InitData(&sheet);
    QSignalSpy refreshed(&thread, &CSceneCycleDetectThread::DataRefreshed);
    thread.Begin();
    ASSERT_TRUE(EndsWithTheEventLoopRunning(thread));
    EXPECT_EQ(cycleSender.polls, 3);
    EXPECT_EQ(cycleSender.readsOffGui, 3);
    EXPECT_EQ(cycleSender.appliesOnGui, 3);
    // The cycle time is in seconds: a quarter of 10 s is 2500 ms, slept once before each of the
    // three polls.
    EXPECT_EQ(slept, 3 * 2500);
    EXPECT_EQ(refreshed.count(), 3);  // two polls, then once more on the failure
    EXPECT_EQ(sheet.GetCurCycleNumber(), 42);
}

TEST_F(SceneCycleThreadTest, AStoppedCycleEndsTheThreadAndAStopRequestIsHeard) {
    CSceneCallSheetData sheet;
    sheet.SetIsCycleOn(false);
    CSceneCycleDetectThread thread;
    thread.InitData(&sheet);
    thread.Begin();
    ASSERT_TRUE(EndsWithTheEventLoopRunning(thread));
    // The thread sees that the cycle is off before its first poll.
    EXPECT_EQ(cycleSender.polls, 0);
    // A long real sleep: the stop request ends it within a step.
    feedstage::SetSleepFn(nullptr);
    // Far out of reach, so a failing poll cannot be what ends the thread below.
    cycleSender.failAt = 1000;
    sheet.SetIsCycleOn(true);
    // A quarter of 60 s is 15 s, so the stop after 20 ms falls within the first sleep and no poll
    // is made.
    sheet.SetSceneCycleTime(60);
    thread.Begin();
    QThread::msleep(20);
    thread.Stop();
    EXPECT_TRUE(thread.isFinished());
    EXPECT_EQ(cycleSender.polls, 0);
    // Waiting for its GUI-thread part, which the stopping GUI thread cannot
    // run, it hears the stop too.
    feedstage::SetSleepFn([](int) {});
    thread.Begin();
    thread.Stop();
    EXPECT_TRUE(thread.isFinished());
    QCoreApplication::processEvents();  // a part left queued runs harmlessly
}

}  // namespace
