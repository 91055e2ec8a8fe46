// The video-source logic entered from the page's send thread and the
// interface thread at once, as the page does: an engine call runs without
// the device manager's lock, so the other thread's queries and changes go
// on meanwhile; the views, layer flags and cached records are only touched
// under it.
#include <gtest/gtest.h>

#include <QSemaphore>
#include <atomic>
#include <thread>

#include "FeedstageLogicFixture.h"
#include "FeedstageVop.h"

namespace {

using devlogictest::CRecordingZOP;

// Counts the device calls in progress; the first window request holds the
// send thread inside the device call until the test lets it go.
struct COverlapVOP : CRecordingVOP {
    std::atomic<int> inside{0};
    std::atomic<int> overlaps{0};
    QSemaphore entered, release;
    std::atomic<bool> holdFirst{false};
    uint32_t Enter() {
        if (inside.fetch_add(1) > 0) overlaps.fetch_add(1);
        return 0;
    }
    uint32_t SetInputLayerCoordinate(unsigned int, SVSetInputLayerCoordinate&) override {
        Enter();
        if (holdFirst.exchange(false)) {
            entered.release();
            release.acquire();
        }
        inside.fetch_sub(1);
        return 0;
    }
    uint32_t SetInputLayerFeedstage(unsigned int, SVSetInputLayerFeedstage&) override {
        Enter();
        inside.fetch_sub(1);
        return 0;
    }
};

class FeedstageThreadsTest : public CFeedstageLogicFixture<COverlapVOP, CRecordingZOP> {
protected:
    void SetUp() override {
        CFeedstageLogicFixture::SetUp();
        rec = &src.V(0, 0x20009);
        rec->maxLayerCount = 16;
        rec->groups.resize(1);
        rec->groups[0].layerCount = 2;
    }
    SProcessorVInfo* rec = nullptr;
    static SVSetInputLayerCoordinate Window(int layer, int x) {
        SVSetInputLayerCoordinate at;
        at.layerIndex = layer;
        at.layerFlag0 = true;
        at.window = SVRect32{x, 0, 640, 360};
        return at;
    }
};

// While the send thread waits inside its device call, the interface
// thread's queries answer and its own change goes out; the send's change
// reaches the cached record once its call returns.
TEST_F(FeedstageThreadsTest, QueriesAnswerWhileAnEngineCallWaits) {
    vop.holdFirst = true;
    std::thread sendThread([this] {
        SVSetInputLayerCoordinate at = Window(0, 10);
        EXPECT_EQ(face.SetProcessorInputLayerCoordinate(0, &at), 0u);
    });
    ASSERT_TRUE(vop.entered.tryAcquire(1, 20000));
    EXPECT_EQ(manager.setUses.load(), 1) << "the set stays in use across the call";
    QSemaphore answered;
    bool layerRead = false;
    uint32_t changed = 1;
    std::thread window([&] {
        SHwSenderLayer layer;
        layerRead = face.GetLayerInfo(0, 1, layer);
        face.GetIsNewLayer(0, 0);
        SVSetInputLayerFeedstage input;
        input.layerIndex = 1;
        input.slotNum = 2;
        changed = face.SetProcessorInputLayer(0, 16, &input);
        answered.release();
    });
    // The bound only ends a hang: the window's calls wait on nothing.
    const bool inTime = answered.tryAcquire(1, 20000);
    EXPECT_EQ(rec->groups[0].layers[0].x, 0) << "the send's call has not returned";
    vop.release.release();
    sendThread.join();
    window.join();
    EXPECT_TRUE(inTime) << "a query waited for the engine call";
    EXPECT_TRUE(layerRead);
    EXPECT_EQ(changed, 0u);
    EXPECT_EQ(vop.overlaps.load(), 1);
    EXPECT_EQ(manager.setUses.load(), 0);
    const SScreenGroupVInfo& g = rec->groups[0];
    EXPECT_EQ(g.layers[0].x, 10);
    EXPECT_EQ(g.layers[1].slotNumber, 2);
}

// Changes from one thread and reads from the other, many times over; the
// sanitizer trees watch the shared views, flags and records.
TEST_F(FeedstageThreadsTest, SendsAndReadsRunTogether) {
    constexpr int kRounds = 300;
    std::thread sendThread([this] {
        for (int i = 0; i < kRounds; ++i) {
            SVSetInputLayerCoordinate at = Window(i % 2, i);
            face.SetProcessorInputLayerCoordinate(0, &at);
            face.SetIsNewLayer(0, i % 8, i % 2 == 0);
        }
    });
    int seen = 0;
    for (int i = 0; i < kRounds; ++i) {
        SHwSenderLayer layer;
        if (face.GetLayerInfo(0, 0, layer)) ++seen;
        face.GetIsNewLayer(0, i % 8);
        SVSetInputLayerFeedstage input;
        input.layerIndex = 1;
        face.SetProcessorInputLayer(0, 16, &input);
    }
    sendThread.join();
    EXPECT_EQ(seen, kRounds);
    EXPECT_EQ(rec->groups[0].layers[1].x, kRounds - 1);
}

}  // namespace
