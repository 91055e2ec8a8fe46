// Long operations under their progress records, as the operation objects
// run them through CLongOperation.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "EngineFixture.h"
#include "DeviceManager.h"
#include "LongOperation.h"
#include "ResultCode.h"

namespace {

using LongOperation = fenxtest::CEngineFixture;

// A body that waits until the test lets it go.
struct SGate {
    std::mutex mutex;
    std::condition_variable cond;
    bool open = false;
    void Open() {
        {
            std::lock_guard<std::mutex> g(mutex);
            open = true;
        }
        cond.notify_all();
    }
    void Wait() {
        std::unique_lock<std::mutex> l(mutex);
        cond.wait(l, [this] { return open; });
    }
};

bool WaitFinished(CDeviceManager* m, EnThreadFuncType type) {
    for (int i = 0; i < 500; ++i) {
        if (m->GetCurrentProgressbFinish(type)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Threaded: 0 at once, the body on a worker reporting progress, the record
// running until the body's result is stored; the caller polls every 10 ms.
TEST_F(LongOperation, WorkerRunsTheBodyWhileThePollerWatches) {
    CDeviceManager* m = CDeviceManager::getInstance();
    const auto kind = enTfBasicParam;
    CLongOperation op;
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> onCaller{true};
    ASSERT_EQ(op.Run(kind, true,
                     [&] {
                         onCaller = std::this_thread::get_id() == caller;
                         for (int i = 1; i <= 20; ++i) {
                             std::this_thread::sleep_for(std::chrono::milliseconds(5));
                             m->SetCurrentProgressValue(kind, float(i) / 20.0f);
                         }
                         return 0xE0830022u;
                     }),
              RC_OK);
    float last = 0.0f;
    int polls = 0;
    while (!m->GetCurrentProgressbFinish(kind)) {
        const float v = m->GetCurrentProgressValue(kind);
        EXPECT_GE(v, last);
        last = v;
        ++polls;
        ASSERT_LT(polls, 1000) << "the record never finished";
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    op.Join();
    EXPECT_FALSE(onCaller);
    EXPECT_GT(polls, 1) << "Run returned before the body ended";
    EXPECT_EQ(m->GetCurrentProgressValue(kind), 1.0f);
    EXPECT_EQ(m->GetCurrentProgressOpRet(kind), 0xE0830022u);
    EXPECT_TRUE(m->GetAllProgressbFinish());
}

// While its own record runs an operation is refused and its body never
// runs; once that record has finished the next run joins the old worker
// and starts again.
TEST_F(LongOperation, OwnRecordRunningIsBusyThenTheNextRunStartsAfresh) {
    CDeviceManager* m = CDeviceManager::getInstance();
    const auto kind = enTfLayout;
    CLongOperation op;
    SGate gate;
    ASSERT_EQ(op.Run(kind, true,
                     [&] {
                         gate.Wait();
                         return 5u;
                     }),
              RC_OK);
    EXPECT_FALSE(m->GetCurrentProgressbFinish(kind));
    std::atomic<int> secondRuns{0};
    const auto second = [&] {
        ++secondRuns;
        return 0u;
    };
    EXPECT_EQ(op.Run(kind, true, second), RC_BUSY);
    EXPECT_EQ(op.Run(kind, false, second), RC_BUSY);
    // Another operation object of the same kind is refused as well.
    CLongOperation other;
    EXPECT_EQ(other.Run(kind, true, second), RC_BUSY);
    EXPECT_EQ(secondRuns, 0);
    gate.Open();
    ASSERT_TRUE(WaitFinished(m, kind));
    EXPECT_EQ(m->GetCurrentProgressOpRet(kind), 5u);

    EXPECT_EQ(op.Run(kind, true, second), RC_OK);
    ASSERT_TRUE(WaitFinished(m, kind));
    op.Join();
    EXPECT_EQ(secondRuns, 1);
    EXPECT_EQ(m->GetCurrentProgressOpRet(kind), 0u);
}

// Without the thread flag, or while another record runs, the body runs on
// the calling thread and its result is the answer; the record still ends
// finished with that result.
TEST_F(LongOperation, CallerThreadWhenAskedOrWhenAnotherRecordRuns) {
    CDeviceManager* m = CDeviceManager::getInstance();
    const std::thread::id caller = std::this_thread::get_id();
    const struct {
        bool bThread;
        bool otherRunning;
    } cases[] = {{false, false}, {true, true}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "thread flag " << c.bThread << ", other running " << c.otherRunning);
        if (c.otherRunning) m->SetCurrentProgressStart(enTfPicture);
        CLongOperation op;
        bool sawRunning = false;
        std::thread::id ranOn;
        const uint32_t rc = op.Run(enTfSeamCoef, c.bThread, [&] {
            ranOn = std::this_thread::get_id();
            sawRunning = !m->GetCurrentProgressbFinish(enTfSeamCoef);
            return 0xE0830030u;
        });
        EXPECT_EQ(rc, 0xE0830030u);
        EXPECT_EQ(ranOn, caller);
        EXPECT_TRUE(sawRunning) << "the record runs while the body does";
        EXPECT_TRUE(m->GetCurrentProgressbFinish(enTfSeamCoef));
        EXPECT_EQ(m->GetCurrentProgressOpRet(enTfSeamCoef), 0xE0830030u);
        EXPECT_EQ(m->GetCurrentProgressbFinish(enTfPicture), !c.otherRunning)
            << "the other record is left as it was";
        m->SetCurrentProgressbFinish(enTfPicture, true);
    }
}

// A body that throws still leaves its record finished, with a failure.
TEST_F(LongOperation, ThrowingBodyLeavesItsRecordFinished) {
    CDeviceManager* m = CDeviceManager::getInstance();
    CLongOperation op;
    ASSERT_EQ(op.Run(enTfModuleLabel, true, []() -> uint32_t { throw 1; }), RC_OK);
    ASSERT_TRUE(WaitFinished(m, enTfModuleLabel));
    op.Join();
    EXPECT_EQ(m->GetCurrentProgressOpRet(enTfModuleLabel), RC_GENERAL_FAILURE);
    EXPECT_TRUE(m->GetAllProgressbFinish());
}

}  // namespace
