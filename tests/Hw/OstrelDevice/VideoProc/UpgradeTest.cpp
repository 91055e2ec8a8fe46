// Firmware, font and logo upgrades of a simulated processor's boards: the
// frames byte for byte, the boards' status bits the fast upgrade follows,
// the progress record and the worker thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "../Processor/ProcessorTestUtil.h"
#include "DeviceManager.h"
#include "HwProcessorInfo.h"
#include "ResultCode.h"
#include "TestEnv.h"
#include "VideoProcNet.h"

using namespace fenxtest;

namespace {

using Sim = CVideoProcSimulator;

struct SUpFrame {
    unsigned word = 0;
    std::string payload;
};

std::vector<SUpFrame> FramesOf(const Sim& sim, unsigned word) {
    std::vector<SUpFrame> out;
    for (const std::string& f : sim.Frames()) {
        if (f.size() < 16) continue;
        const unsigned w = unsigned(uint8_t(f[0])) | unsigned(uint8_t(f[1])) << 8;
        if (w == word) out.push_back({w, f.substr(16)});
    }
    return out;
}

// The version answer of the board at slot 3: one FPGA entry whose status
// byte (entry byte 2) is given.
std::string VersionBlock(uint8_t status) {
    std::string e(32, '\0');
    e[0] = 1;
    e[2] = char(status);
    const std::string record = Hex("20 00 03 00 00 00 01") + std::string(25, '\0') + e;
    return Sim::Block(0xF0, record, Hex("20 00 00 00 01"));
}

bool Finished() {
    return CDeviceManager::getInstance()->GetCurrentProgressbFinish(enTfUpgrade);
}
uint64_t Result() {
    return CDeviceManager::getInstance()->GetCurrentProgressOpRet(enTfUpgrade);
}
bool WaitFinished() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!Finished()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// A processor with input boards at slots 3 and 4 (type 0x30, indexes 2 and
// 5) whose version answers carry the given status.
struct SUpgradeNet {
    explicit SUpgradeNet(int status = 0x0F) : sim("127.0.0.2") {
        StartSim(sim);
        v.reset(new SVNet("127.0.0.2"));
        v->Service()->AddProcessorInfo(0);
        SBoardCountPackage boards[2];
        const std::string a = Hex("01 01 03 00 30 02 00 00 00 00 00 00");
        const std::string b = Hex("01 01 04 00 30 05 00 00 00 00 00 00");
        std::memcpy(boards[0].bytes, a.data(), a.size());
        std::memcpy(boards[1].bytes, b.data(), b.size());
        CHwProcessorInfo* model = v->Service()->GetProcessorInfo(0);
        model->SetBoardProtocolMark(boards, 2);
        model->CreatBoardInfoObjectEx();
        if (status >= 0) sim.SetRecord(240, VersionBlock(uint8_t(status)));
        v->VOP()->SetSleeper([this](unsigned ms) {
            std::lock_guard<std::mutex> g(mutex);
            pauses.push_back(ms);
        });
        for (int i = 0; i < 1500; ++i) image += char(i * 13 + 1);
        request.boardCount = 1;
        request.boards[0].slotNum = 3;
        request.boards[0].boardIndex = 2;
        request.boards[1].slotNum = 4;
        request.boards[1].boardIndex = 5;
        request.boardType = 0x30;
        request.bFPGA = 1;
        request.programIndex = 0;
        request.startAddress = 0x00400000;
        request.verifyValue = 0x11223344;
        request.dataLength = int(image.size());
        request.pData = reinterpret_cast<const uint8_t*>(image.data());
    }
    IProcessorVUpgrade* Up() { return v->VOP()->GetProcessorVUpgrade(); }
    std::vector<unsigned> Pauses() {
        std::lock_guard<std::mutex> g(mutex);
        return pauses;
    }
    Sim sim;
    std::unique_ptr<SVNet> v;
    std::string image;
    SVFirmwareUpgrade request;
    std::mutex mutex;
    std::vector<unsigned> pauses;
};

struct CRecordingCallback : IVUpgradeCallback {
    void OnBoardResult(uint32_t slot, uint32_t type, uint32_t fpga, uint32_t program,
                       uint32_t result, uint32_t reserved) override {
        boards.push_back({slot, type, fpga, program, result, reserved});
    }
    void OnElapsed(uint32_t ms) override { elapsed.push_back(ms); }
    std::vector<std::vector<uint32_t>> boards;
    std::vector<uint32_t> elapsed;
};

using VideoProcUpgrade = CProcessorFixture;

}  // namespace

TEST_F(VideoProcUpgrade, FastUpgradeFramesOnTheCallersThread) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const struct {
        int boards;
        const char* address;
    } cases[] = {{1, "03 00 30 02"}, {2, "FF FF 30 FF"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boards);
        SUpgradeNet n;
        n.request.boardCount = c.boards;
        EXPECT_EQ(n.Up()->FirmWareUpgradeFast(0, n.request), RC_OK);
        EXPECT_TRUE(Finished());
        EXPECT_EQ(Result(), RC_OK);
        const auto f = FramesOf(n.sim, 0x9F);
        ASSERT_EQ(f.size(), 5u);
        const std::string head = std::string(c.address) + " 00 00 03 00 00 00 00 00 ";
        EXPECT_EQ(ToHex(f[0].payload), head + "0D 00 01 00 00 00 00 00 00 40 00 00 DC 05 00 00");
        ASSERT_EQ(f[1].payload.size(), 1049u);
        ASSERT_EQ(f[2].payload.size(), 1049u);
        EXPECT_EQ(ToHex(f[1].payload.substr(0, 25)),
                  head + "0A 04 02 00 00 00 00 00 04 00 00 00 00");
        EXPECT_EQ(f[1].payload.substr(25), n.image.substr(0, 1024));
        EXPECT_EQ(ToHex(f[2].payload.substr(0, 25)),
                  head + "0A 04 02 00 04 00 00 00 04 00 00 00 00");
        EXPECT_EQ(f[2].payload.substr(25, 476), n.image.substr(1024));
        EXPECT_EQ(f[2].payload.substr(25 + 476), std::string(548, '\0'));
        EXPECT_EQ(ToHex(f[3].payload),
                  head + "10 00 03 00 00 00 00 00 00 00 00 40 00 00 00 DC 05 00 00");
        EXPECT_EQ(ToHex(f[4].payload),
                  head + "10 00 07 00 00 00 00 00 00 40 00 DC 05 00 00 44 33 22 11");
        // Two data packets, then the write's 20 ms in 10 ms steps; every
        // status is there at the first look.
        EXPECT_EQ(n.Pauses(), (std::vector<unsigned>{6, 6, 10, 10}));
    }
}

TEST_F(VideoProcUpgrade, FastUpgradeEndsByTheStatusItMisses) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const struct {
        const char* what;
        int status;
        uint32_t rc;
        size_t frames;
    } cases[] = {
        {"image never taken", 0x00, 0xE0830601u, 3},
        {"not written", 0x08, 0xE0830600u, 4},
        {"finish not seen, processor gone", 0x0B, 0xE0830606u, 5},
        {"finished, not verified", 0x0E, 0xE0830603u, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SUpgradeNet n(c.status);
        EXPECT_EQ(n.Up()->FirmWareUpgradeFast(0, n.request), c.rc);
        EXPECT_TRUE(Finished());
        EXPECT_EQ(Result(), c.rc);
        EXPECT_EQ(FramesOf(n.sim, 0x9F).size(), c.frames);
        if (c.status == 0) {
            // The budget of 4000 ms less the packets' 12: 399 looks, a pause after each.
            const auto p = n.Pauses();
            EXPECT_EQ(p.size(), 2u + 399u);
        }
    }
}

TEST_F(VideoProcUpgrade, WatchedUpgradeRunsOnTheWorkerAndReports) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    SUpgradeNet n;
    CRecordingCallback callback;
    SVUpgradeWatcher watcher;
    watcher.pCallback = &callback;
    n.request.pWatcher = &watcher;
    n.request.boardCount = 2;
    n.request.programIndex = 0;
    ASSERT_EQ(n.Up()->FirmWareUpgradeFast(0, n.request), RC_OK);
    ASSERT_TRUE(WaitFinished());
    EXPECT_EQ(Result(), RC_OK);
    EXPECT_EQ(CDeviceManager::getInstance()->GetCurrentProgressValue(enTfUpgrade), 1.0f);
    EXPECT_EQ(watcher.boardType, 0x30u);
    EXPECT_EQ(watcher.bFPGA, 1u);
    // The estimate jumps to the full 4000 ms budget once the boards took
    // the image, so the callback hears of it; the end is told as 0.
    ASSERT_FALSE(callback.elapsed.empty());
    EXPECT_EQ(callback.elapsed.front(), 4000u);
    EXPECT_EQ(callback.elapsed.back(), 0u);
    // Slot 4 answers with slot 3's versions only, so it has no entry.
    const std::vector<std::vector<uint32_t>> boards = {{3, 0x30, 1, 0, 0, 0},
                                                       {4, 0x30, 1, 0, 0xE0830603u, 0}};
    EXPECT_EQ(callback.boards, boards);
}

TEST_F(VideoProcUpgrade, SecondStartIsBusyAndTheDestructorJoins) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    SUpgradeNet n;
    std::mutex m;
    std::condition_variable cv;
    bool open = false;
    std::atomic<bool> blocked{false};
    n.v->VOP()->SetSleeper([&](unsigned) {
        std::unique_lock<std::mutex> g(m);
        blocked = true;
        cv.wait(g, [&] { return open; });
    });
    n.request.bBackground = true;
    ASSERT_EQ(n.Up()->FirmWareUpgradeFast(0, n.request), RC_OK);
    while (!blocked) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(Finished());
    SVFirmwareUpgrade second = n.request;
    EXPECT_EQ(n.Up()->FirmWareUpgradeFast(0, second), 0xE083123Bu);
    EXPECT_EQ(n.Up()->UpgradeFontOrLogo(0, second), 0xE083123Bu);
    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::lock_guard<std::mutex> g(m);
        open = true;
        cv.notify_all();
    });
    n.v.reset();  // waits for the worker, which ends its record
    EXPECT_TRUE(Finished());
    opener.join();
}

TEST_F(VideoProcUpgrade, SlowUpgradeOnlyOpens) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    SUpgradeNet n;
    n.request.bFPGA = 0;
    n.request.programIndex = 1;
    EXPECT_EQ(n.Up()->FirmWareUpgradeSlow(0, n.request), 0xE0830601u);
    EXPECT_EQ(Result(), 0xE0830601u);
    ASSERT_TRUE(n.sim.WaitFrames(1, std::chrono::milliseconds(2000)));
    const auto f = FramesOf(n.sim, 0x06);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(ToHex(f[0].payload),
              "03 00 30 02 00 00 02 01 00 00 00 00 00 00 24 00 00 40 00 00 00 00 00");
}

TEST_F(VideoProcUpgrade, FontGoesOutInPages) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    SUpgradeNet n;
    n.request.dataLength = 300;
    n.request.bBackground = true;
    ASSERT_EQ(n.Up()->UpgradeFontOrLogo(0, n.request), RC_OK);
    ASSERT_TRUE(WaitFinished());
    EXPECT_EQ(Result(), RC_OK);
    ASSERT_TRUE(n.sim.WaitFrames(3, std::chrono::milliseconds(2000)));
    const auto f = FramesOf(n.sim, 0x06);
    ASSERT_EQ(f.size(), 3u);
    const std::string head = "03 00 30 02 00 00 03 00 00 00 00 00 00 00 ";
    EXPECT_EQ(ToHex(f[0].payload), head + "24 00 00 40 00 00 00 00 00");
    EXPECT_EQ(ToHex(f[1].payload.substr(0, 23)), head + "85 00 00 40 00 00 01 00 00");
    EXPECT_EQ(f[1].payload.substr(23), n.image.substr(0, 256));
    EXPECT_EQ(ToHex(f[2].payload.substr(0, 23)), head + "85 00 01 40 00 00 01 00 00");
    EXPECT_EQ(f[2].payload.substr(23, 44), n.image.substr(256, 44));
    EXPECT_EQ(f[2].payload.substr(23 + 44), std::string(212, '\0'));
    EXPECT_EQ(n.Pauses(), (std::vector<unsigned>{6, 6}));
}

// An empty image: the start frame and no data packet, then the whole
// 4000 ms budget of looks, 401 of them, each followed by its 10 ms pause.
TEST_F(VideoProcUpgrade, EmptyImageWaitsTheWholeBudget) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    SUpgradeNet n(0x00);
    n.request.dataLength = 0;
    EXPECT_EQ(n.Up()->FirmWareUpgradeFast(0, n.request), 0xE0830601u);
    EXPECT_EQ(Result(), 0xE0830601u);
    const auto f = FramesOf(n.sim, 0x9F);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(ToHex(f[0].payload),
              "03 00 30 02 00 00 03 00 00 00 00 00 0D 00 01 00 00 00 00 00 "
              "00 40 00 00 00 00 00 00");
    EXPECT_EQ(n.Pauses(), std::vector<unsigned>(401, 10));
}

// The closing slow frame no upgrade sends today, and the child codes that
// build nothing: an unknown slow child is refused, fast child 6 answers 1,
// another fast code goes out with an empty payload.
TEST_F(VideoProcUpgrade, FrameBuildersByChildCode) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    SUpgradeNet n;
    CProcessorVOP* op = n.v->VOP();
    SUpgradeMark mark;
    mark.slotNum = 3;
    mark.boardIndex = 2;
    mark.boardType = 0x30;
    mark.programIndex = 1;
    mark.bFPGA = 1;
    const uint8_t data[4] = {1, 2, 3, 4};
    EXPECT_EQ(op->DoUpgradeSlow(0, 77, mark, 0, 4, data, 0), RC_BAD_ARGUMENT);
    EXPECT_EQ(op->DoUpgradeFast(0, 6, mark, 0, 0, 0, nullptr, 0), 1u);
    EXPECT_EQ(op->DoUpgradeSlow(0, 4, mark, 0x00400100, 256, nullptr, 0x11223344), RC_OK);
    EXPECT_EQ(op->DoUpgradeFast(0, 9, mark, 0, 0, 0, nullptr, 0), RC_OK);
    ASSERT_TRUE(n.sim.WaitFrames(2, std::chrono::milliseconds(2000)));
    const auto slow = FramesOf(n.sim, 0x06);
    ASSERT_EQ(slow.size(), 1u);
    EXPECT_EQ(ToHex(slow[0].payload),
              "03 00 30 02 00 00 03 01 00 00 00 00 00 00 04 00 01 40 00 "
              "00 01 00 00 44 33 22 11");
    const auto fast = FramesOf(n.sim, 0x9F);
    ASSERT_EQ(fast.size(), 1u);
    EXPECT_TRUE(fast[0].payload.empty());
    EXPECT_EQ(n.sim.Frames().size(), 2u);
}

TEST_F(VideoProcUpgrade, RequestsThatCannotBeSentAreRefused) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    SUpgradeNet n;
    const struct {
        const char* what;
        bool image;
        int length;
        int boards;
        uint32_t rc;
    } cases[] = {
        {"no image", false, 10, 1, 0xE0830004u},
        {"negative length", true, -1, 1, RC_BAD_ARGUMENT},
        {"no board", true, 10, 0, RC_BAD_ARGUMENT},
        {"65 boards", true, 10, 65, RC_BAD_ARGUMENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SVFirmwareUpgrade r = n.request;
        if (!c.image) r.pData = nullptr;
        r.dataLength = c.length;
        r.boardCount = c.boards;
        EXPECT_EQ(n.Up()->FirmWareUpgradeFast(0, r), c.rc);
        EXPECT_EQ(n.Up()->FirmWareUpgradeSlow(0, r), c.rc);
        EXPECT_EQ(n.Up()->UpgradeFontOrLogo(0, r), c.rc);
        EXPECT_TRUE(Finished());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(n.sim.Frames().empty());
}

// The worker's status looks and the caller's queries used one query block,
// reply buffer and reply length: the caller's answers landed in the
// worker's looks (the write was not seen, 0xE0830600, and the finish frame
// never went out) and its own answers came back cut (0xE0830038).
TEST_F(VideoProcUpgrade, CallerQueriesDuringABackgroundUpgradeKeepBothWhole) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    SUpgradeNet n;
    // The caller asks for the network information, whose answer is no
    // version answer.
    n.sim.SetRecord(0x61, Sim::WholeBlock(0x61, 77));
    n.request.bBackground = true;
    std::atomic<bool> started{false};
    n.v->VOP()->SetSleeper([&started](unsigned) { started = true; });
    ASSERT_EQ(n.Up()->FirmWareUpgradeFast(0, n.request), RC_OK);
    std::vector<uint32_t> failures;
    int queries = 0;
    // Queries all the while the worker runs, and a few more.
    while (!Finished() || queries < 20) {
        const uint32_t rc = n.v->VOP()->DetectProcessorNetInfo(0);
        if (rc != RC_OK) failures.push_back(rc);
        ++queries;
    }
    EXPECT_TRUE(started);
    EXPECT_EQ(Result(), RC_OK);
    EXPECT_TRUE(failures.empty()) << failures.size() << " failed, the first " << std::hex
                                  << failures.front();
    const auto f = FramesOf(n.sim, 0x9F);
    ASSERT_EQ(f.size(), 5u);
    // The last frame is the finish, with the image's check value.
    EXPECT_EQ(ToHex(f[4].payload.substr(f[4].payload.size() - 4)), "44 33 22 11");
}

// Status bit 2 never comes while the processor keeps answering: 133 long
// looks, each with its 300 ms pause, then 0xE0830603 without a last check
// of the boards' bit 0 being taken for success.
TEST_F(VideoProcUpgrade, FinishNotSeenWithinTheRoundsWhileOnline) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    SUpgradeNet n(0x0B);
    n.sim.SetRecord(0x60, Sim::WholeBlock(0x60, 256));
    ASSERT_EQ(n.v->VOP()->DetectProcessorBasicInfo(0), RC_OK);
    EXPECT_EQ(n.Up()->FirmWareUpgradeFast(0, n.request), 0xE0830603u);
    EXPECT_TRUE(Finished());
    EXPECT_EQ(Result(), 0xE0830603u);
    EXPECT_EQ(FramesOf(n.sim, 0x9F).size(), 5u);
    std::vector<unsigned> want = {6, 6, 10, 10};
    want.insert(want.end(), 133, 300);
    EXPECT_EQ(n.Pauses(), want);
}

// While another long operation runs, even a background upgrade runs on the
// caller's thread and its result is returned at once.
TEST_F(VideoProcUpgrade, AnotherLongOperationKeepsTheUpgradeOnTheCallersThread) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    SUpgradeNet n;
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<bool> onCaller;
    n.v->VOP()->SetSleeper(
        [&](unsigned) { onCaller.push_back(std::this_thread::get_id() == caller); });
    CDeviceManager* m = CDeviceManager::getInstance();
    m->SetCurrentProgressStart(enTfLayout);
    n.request.bBackground = true;
    n.request.dataLength = 0;  // the opening alone
    const uint32_t rc = n.Up()->UpgradeFontOrLogo(0, n.request);
    m->SetCurrentProgressbFinish(enTfLayout, true);
    EXPECT_EQ(rc, RC_OK);
    EXPECT_TRUE(Finished());
    ASSERT_TRUE(n.sim.WaitFrames(1, std::chrono::milliseconds(2000)));
    EXPECT_EQ(FramesOf(n.sim, 0x06).size(), 1u);
    n.request.dataLength = 300;
    m->SetCurrentProgressStart(enTfLayout);
    const uint32_t fast = n.Up()->FirmWareUpgradeFast(0, n.request);
    m->SetCurrentProgressbFinish(enTfLayout, true);
    EXPECT_EQ(fast, RC_OK);
    ASSERT_FALSE(onCaller.empty());
    for (bool b : onCaller) EXPECT_TRUE(b);
}

// A background upgrade without a callback posts no progress up to the
// write step (the jump to the full budget included) and posts again from
// the finish step on; here status bit 2 arrives during the second long look.
TEST_F(VideoProcUpgrade, BackgroundProgressStartsAtTheFinishStep) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    SUpgradeNet n(0x0B);
    n.sim.SetRecord(0x60, Sim::WholeBlock(0x60, 256));
    std::mutex m;
    std::vector<std::pair<unsigned, float>> seen;
    n.v->VOP()->SetSleeper([&](unsigned ms) {
        std::lock_guard<std::mutex> g(m);
        seen.push_back({ms, CDeviceManager::getInstance()->GetCurrentProgressValue(enTfUpgrade)});
        if (ms == 300 && seen.size() == 6) n.sim.SetRecord(240, VersionBlock(0x0F));
    });
    n.request.bBackground = true;
    ASSERT_EQ(n.Up()->FirmWareUpgradeFast(0, n.request), RC_OK);
    ASSERT_TRUE(WaitFinished());
    EXPECT_EQ(Result(), RC_OK);
    EXPECT_EQ(CDeviceManager::getInstance()->GetCurrentProgressValue(enTfUpgrade), 1.0f);
    std::lock_guard<std::mutex> g(m);
    // Two data packets, the write's two short pauses, then the long looks.
    ASSERT_GE(seen.size(), 6u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(seen[i].second, 0.0f) << i;
    EXPECT_EQ(seen[4].first, 300u);
    EXPECT_GT(seen[5].second, 0.0f);
}
