// Basic parameters and connection layouts sent through the receiver
// operations to a simulated S sender: the caller's-thread and worker paths,
// the busy refusal and the progress records they leave behind.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "../RcvLayout/LayoutFixture.h"
#include "DeviceManager.h"
#include "HWParamRcvGeneral.h"
#include "HwRcvSendParam.h"
#include "ProgressWatcher.h"
#include "ReceiverTestUtil.h"
#include "ResultCode.h"
#include "TestEnv.h"

using namespace fenxtest;
using layouttest::Fill;
using layouttest::kInited;
using nettest::Ip;

namespace {

CDeviceManager* Mgr() {
    return CDeviceManager::getInstance();
}

// Waits for a record to report finished; false after two seconds.
bool WaitFinished(EnThreadFuncType type) {
    for (int i = 0; i < 200; ++i) {
        if (Mgr()->GetCurrentProgressbFinish(type)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Counts what a writer reports through the caller's watcher.
struct SNotify : IProgressNotify {
    void OnStart(uint32_t, uint32_t) override { ++calls; }
    void OnProgress(uint32_t, uint32_t, int, float) override { ++calls; }
    uint32_t OnEvent(uint32_t, uint32_t, int, int, int, int) override {
        ++calls;
        return 0;
    }
    void OnFinish(uint32_t, uint32_t, uint64_t, int, int) override { ++calls; }
    int calls = 0;
};

struct ParamSend : CProcessorFixture {
    void SetUp() override {
        CProcessorFixture::SetUp();
        FENX_REQUIRE_ISOLATED_NETWORK();
        StartSim(sim);
        link.reset(new CDeviceChainIOUDP(Ip("127.0.45.2"), 9099));
        s.reset(new SRcvSet(enSenderS, enCnntUDPCascade, link.get()));
        s->AddS(0, 2);
        ASSERT_NE(s->Op(), nullptr);
        // Two 50 x 50 receivers side by side on port 0 of sender 0.
        Fill(layout, {{0, 0, 0, 0, 0, 50, 50, kInited}, {0, 0, 1, 50, 0, 50, 50, kInited}});
        layout.SetAutoCalPortArea(true);
        for (int b = 0; b < 64; ++b) {
            layout.GetRcvRegion(0)->outOffset[b] = uint8_t(b);
            layout.GetRcvRegion(1)->outOffset[b] = uint8_t(0x80 + b);
        }
    }
    void TearDown() override {
        s.reset();  // joins a worker still running
        link.reset();
        CProcessorFixture::TearDown();
    }
    // A send-only layout without sender tables: the card-area pack, one
    // output-offset pack per receiver, the sender's port area.
    void ExpectLayoutSend() {
        sim.ExpectUdp(Hex("CD 00 00") + Be16(1284 + 9) + Hex("02 00 00 00"), {}, true);
        sim.ExpectUdp(Hex("CD 00 00") + Be16(69 + 9) + Hex("11 00 00 00 00 00 01 02"), {}, true);
        sim.ExpectUdp(Hex("CD 00 00") + Be16(69 + 9) + Hex("11 00 00 00 01 80 81 82"), {}, true);
        sim.ExpectUdp(Hex("99 00 00 37 A7"), {Hex("99 03")}, true);
    }
    SSetLayoutParam LayoutParam(SProgressWatcherEx2* watcher) {
        SSetLayoutParam p;
        p.pRcvLayout = &layout;
        p.pWatcher = watcher;
        p.bSendOnly = true;
        p.senderCount = 0;
        p.bSendRealTimePacks = true;
        return p;
    }
    size_t Received() {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return sim.Received().size();
    }
    CDeviceSimulator sim{"127.0.45.2", 9099, 0};
    std::unique_ptr<CDeviceChainIOUDP> link;
    std::unique_ptr<SRcvSet> s;
    CRcvLayout layout;
};

TEST_F(ParamSend, LayoutOnTheCallersThreadUsesAWatcherOfItsOwn) {
    struct Case {
        const char* what;
        bool watcher;
        bool otherRunning;
    } const cases[] = {
        {"no watcher", false, false},
        {"a watcher while another record runs", true, true},
    };
    size_t frames = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectLayoutSend();
        SNotify notify;
        SProgressWatcherEx2 watcher;
        watcher.rangeBegin = 20;
        watcher.rangeEnd = 60;
        watcher.pNotify = &notify;
        Mgr()->SetCurrentProgressValue(enTfLayout, 0.5f);
        if (c.otherRunning) Mgr()->SetCurrentProgressStart(enTfSeamCoef);
        SSetLayoutParam p = LayoutParam(c.watcher ? &watcher : nullptr);
        EXPECT_EQ(s->Op()->SendOrSaveLayout(p), RC_OK) << "the writer's result, not 0 for a thread";
        EXPECT_EQ(p.pWatcher, c.watcher ? &watcher : nullptr) << "the caller's record is kept";
        EXPECT_TRUE(Mgr()->GetCurrentProgressbFinish(enTfLayout));
        EXPECT_EQ(Mgr()->GetCurrentProgressOpRet(enTfLayout), RC_OK);
        // Its own watcher has no callback, so nothing is published; the
        // caller's would have moved the record to 0.6.
        EXPECT_FLOAT_EQ(Mgr()->GetCurrentProgressValue(enTfLayout), 0.0f);
        EXPECT_EQ(notify.calls, 0);
        Mgr()->SetCurrentProgressbFinish(enTfSeamCoef, true);
        EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
        frames += 4;
        EXPECT_EQ(Received(), frames);
    }
    EXPECT_TRUE(sim.Unexpected().empty());
}

TEST_F(ParamSend, LayoutOnAWorkerReportsThroughRecordFive) {
    ExpectLayoutSend();
    SNotify notify;
    SProgressWatcherEx2 watcher;
    watcher.rangeBegin = 20;
    watcher.rangeEnd = 60;
    watcher.pNotify = &notify;
    SSetLayoutParam p = LayoutParam(&watcher);
    ASSERT_EQ(s->Op()->SendOrSaveLayout(p), RC_OK);
    ASSERT_TRUE(WaitFinished(enTfLayout));
    EXPECT_EQ(Mgr()->GetCurrentProgressOpRet(enTfLayout), RC_OK);
    EXPECT_FLOAT_EQ(Mgr()->GetCurrentProgressValue(enTfLayout), 0.6f) << "the caller's range";
    EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
    EXPECT_EQ(Received(), 4u);

    // A layout the writer refuses finishes the record with the writer's code.
    CRcvLayout empty;
    p.pRcvLayout = &empty;
    ASSERT_EQ(s->Op()->SendOrSaveLayout(p), RC_OK);
    ASSERT_TRUE(WaitFinished(enTfLayout));
    EXPECT_EQ(Mgr()->GetCurrentProgressOpRet(enTfLayout), 0xE083121Fu);
    p.pRcvLayout = nullptr;
    p.pWatcher = nullptr;
    EXPECT_EQ(s->Op()->SendOrSaveLayout(p), RC_NULL_OUTPUT);
    EXPECT_EQ(Mgr()->GetCurrentProgressOpRet(enTfLayout), RC_NULL_OUTPUT);
    EXPECT_EQ(Received(), 4u);
    EXPECT_TRUE(sim.Unexpected().empty());
}

TEST_F(ParamSend, BusyWhileTheOwnRecordRuns) {
    SProgressWatcherEx2 watcher;
    Mgr()->SetCurrentProgressStart(enTfLayout);
    Mgr()->SetCurrentProgressStart(enTfBasicParam);
    SSetLayoutParam lp = LayoutParam(&watcher);
    EXPECT_EQ(s->Op()->SendOrSaveLayout(lp), RC_BUSY);
    CHWParamRcvGeneral g;
    SSendSaveBasicParam bp;
    bp.pRcvGeneral = &g;
    bp.bThread = true;
    bp.pWatcher = &watcher;
    int all[] = {0xFFFF};
    EXPECT_EQ(s->Op()->SendOrSaveBasicParam(0, 1, all, 1, bp), RC_BUSY);
    // Nothing started: the records are as the test left them.
    EXPECT_FALSE(Mgr()->GetCurrentProgressbFinish(enTfLayout));
    EXPECT_EQ(Mgr()->GetCurrentProgressOpRet(enTfBasicParam), 1u);
    Mgr()->SetCurrentProgressbFinish(enTfLayout, true);
    Mgr()->SetCurrentProgressbFinish(enTfBasicParam, true);
    EXPECT_EQ(Received(), 0u);
}

// The first packets of a send of a plain configuration to every card of
// port 1: the erase of the current-brightness block (sector 0x93, page 0x30).
std::string BlockErase() {
    std::string erase(128, '\0');
    erase[0] = 0x26;
    erase[3] = char(0xFF);
    erase[4] = char(0xFF);
    erase[5] = char(0xED);
    erase[7] = char(0x93);
    erase[8] = 0x30;
    return SFrame(0, 1, erase);
}

TEST_F(ParamSend, BasicParametersOnTheCallersThreadOrAWorker) {
    CHWParamRcvGeneral g;
    int all[] = {0xFFFF};
    struct Case {
        const char* what;
        bool thread;
        bool watcher;
        uint64_t returned;  // what the call gives back
        uint32_t record;    // what record 6 ends with
    } const cases[] = {
        {"bThread false with a watcher: the caller's thread", false, true, RC_OK, RC_OK},
        {"bThread with a watcher: a worker", true, true, RC_OK, RC_OK},
        // The writer needs a watcher; without one it refuses.
        {"no watcher: the caller's thread", true, false, RC_NULL_OUTPUT, RC_NULL_OUTPUT},
    };
    size_t before = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SProgressWatcherEx2 watcher;
        watcher.opKind = 5;  // send, not save
        watcher.rangeBegin = 10;
        watcher.rangeEnd = 30;
        SSendSaveBasicParam p;
        p.pRcvGeneral = &g;
        p.bThread = c.thread;
        p.pWatcher = c.watcher ? &watcher : nullptr;
        Mgr()->SetCurrentProgressValue(enTfBasicParam, 0.0f);
        EXPECT_EQ(s->Op()->SendOrSaveBasicParam(0, 1, all, 1, p), c.returned);
        if (!c.thread) {
            EXPECT_TRUE(Mgr()->GetCurrentProgressbFinish(enTfBasicParam));
        }
        ASSERT_TRUE(WaitFinished(enTfBasicParam));
        EXPECT_EQ(Mgr()->GetCurrentProgressOpRet(enTfBasicParam), c.record);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the last datagrams
        const std::vector<CDeviceSimulator::SReceived> got = sim.Received();
        if (!c.watcher) {
            EXPECT_EQ(got.size(), before) << "nothing sent";
            continue;
        }
        ASSERT_GT(got.size(), before + 12) << "the block and the packs";
        EXPECT_EQ(ToHex(got[before].bytes), ToHex(BlockErase()));
        EXPECT_FLOAT_EQ(Mgr()->GetCurrentProgressValue(enTfBasicParam), 0.3f);
        before = got.size();
    }
}

TEST_F(ParamSend, LayoutFromAFileIsSentWithTheSetsSenderCount) {
    const std::string path = fenxtest::HomeDir() + "/layout-from-file.rcvlayout";
    ASSERT_EQ(layout.SaveToFile(path.c_str()), RC_OK);
    // The card-area pack, an output-offset pack per receiver (the file keeps
    // no offsets), the sender's port area.
    sim.ExpectUdp(Hex("CD 00 00") + Be16(1284 + 9) + Hex("02 00 00 00"), {}, true);
    sim.ExpectUdp(Hex("CD 00 00") + Be16(69 + 9) + Hex("11 00 00 00 00 00 00"), {}, true);
    sim.ExpectUdp(Hex("CD 00 00") + Be16(69 + 9) + Hex("11 00 00 00 01 00 00"), {}, true);
    sim.ExpectUdp(Hex("99 00 00 37 A7"), {Hex("99 03")}, true);
    // The set's one sender gets its connection table.
    sim.ExpectUdp(Hex("9E 00 00 05 08 00 00") + Be16(0) + Be16(0) + Be16(50) + Be16(50), {}, true);
    // Not saved: send only, live packs, the one sender of the set.
    EXPECT_EQ(s->Op()->SaveLayoutFromFile(path.c_str(), false, false), RC_OK);
    EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
    EXPECT_TRUE(Mgr()->GetCurrentProgressbFinish(enTfLayout)) << "no record touched";
    EXPECT_EQ(s->Op()->SaveLayoutFromFile((path + ".missing").c_str(), false, false) == RC_OK,
              false);
    EXPECT_EQ(Received(), 5u);
    std::remove(path.c_str());
}

TEST_F(ParamSend, BasicParametersByMaskWithoutARecord) {
    CHWParamRcvGeneral g;
    int all[] = {0xFFFF};
    SSetBasicParam p;
    p.pRcvGeneral = &g;
    p.packFlags = 0x8000 | 0x1;  // the current-brightness block, then the basic pack
    EXPECT_EQ(s->Op()->SendRcvBasicParam(0, 1, all, 1, p), RC_OK);
    for (int i = 0; i < 30000 && sim.Received().size() < 13; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Every frame sent, and any more that should not have been, is handled.
    ASSERT_TRUE(sim.Sync());
    const std::vector<CDeviceSimulator::SReceived> got = sim.Received();
    ASSERT_EQ(got.size(), 13u) << "erase, eleven pages, the basic pack";
    EXPECT_EQ(ToHex(got[0].bytes), ToHex(BlockErase()));
    EXPECT_EQ(got.back().bytes.substr(0, 6), Hex("CD 00 01") + Be16(260 + 9) + Hex("05"));
    EXPECT_TRUE(Mgr()->GetCurrentProgressbFinish(enTfBasicParam)) << "no record touched";
    p.pRcvGeneral = nullptr;
    EXPECT_EQ(s->Op()->SendRcvBasicParam(0, 1, all, 1, p), RC_NULL_OUTPUT);
}

}  // namespace
