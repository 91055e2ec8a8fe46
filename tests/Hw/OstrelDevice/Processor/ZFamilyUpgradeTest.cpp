// Z-family firmware upgrades, flash operations and the project kept in a
// sender, against a simulated sender on a UDP cascade: every frame and every
// answer laid out by hand from the byte tables. Pauses are recorded instead
// of slept.
#include <gtest/gtest.h>
#include <zlib.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

#include "../Core/NetTestUtil.h"
#include "DeviceChainIOUDP.h"
#include "DeviceManager.h"
#include "DeviceSet.h"
#include "DeviceSimulator.h"
#include "ProcessorTestUtil.h"
#include "ProcessorZInfo.h"
#include "ProcessorZOP.h"
#include "ProgressWatcher.h"
#include "ResultCode.h"
#include "TestEnv.h"
#include "UpgradeTestUtil.h"

using namespace fenxtest;
using nettest::Ip;

namespace {

// Low byte first, and bits above the sixteenth are dropped. LE16(1038) gives 0E 04.
std::string LE16(unsigned v) {
    return std::string(1, char(v & 0xFF)) + char((v >> 8) & 0xFF);
}

// Built from two LE16 halves, low half first: 70000 is 0x00011170 and becomes 70 11 01 00.
// Addresses, lengths and check values in the expected frames all go through it.
std::string LE32(uint32_t v) {
    return LE16(v & 0xFFFF) + LE16(v >> 16);
}

// A port frame: command byte, length, sender, port 0, flags, reply frames.
std::string Port(uint8_t command, uint8_t flags, const std::string& payload,
                 unsigned replyFrames = 0, unsigned sender = 2) {
    // The fixed part is 16 bytes, and the length field counts it together with the payload, so an
    // empty payload still announces 16. The payload therefore begins at offset 16, which the tests
    // that pick sent frames apart rely on. The reply-frame count sits in the last two header
    // bytes.
    return std::string(1, char(command)) + '\0' + LE16(unsigned(payload.size()) + 16) +
           LE16(sender) + '\0' + char(flags) + std::string(6, '\0') + LE16(replyFrames) + payload;
}

// A flash command payload: target, sub-function, address, length, data.
std::string Flash(uint8_t target, uint8_t sub, uint32_t address, uint32_t length,
                  const std::string& data = std::string()) {
    // Ten bytes come before the data. Inside a whole port frame the target is at offset 16, the
    // sub-function at 17, the address at 18 to 21, the length at 22 to 25 and the data from 26 on.
    return std::string(1, char(target)) + char(sub) + LE32(address) + LE32(length) + data;
}

// An answer to a flash read: 0x07, its length, then the data.
std::string ReadAnswer(const std::string& data) {
    // The length counts the four header bytes as well: a 256-byte page announces 260.
    return Hex("07 00") + LE16(unsigned(data.size()) + 4) + data;
}

// The detect query to a sender and a detection answer whose identity
// block lists programs and extended programs (status, type, sub).
std::string Query(unsigned sender = 0) {
    // Same 16-byte header as Port builds: 0x3E is 62, the header plus 46 zero bytes, with flags
    // 0x02 and one reply frame. The sender number is the only part that varies, so a script shows
    // exactly which sender each look asks.
    return Hex("01 00 3E 00") + LE16(sender) + Hex("00 02 00 00 00 00 00 00 01 00") +
           std::string(46, '\0');
}

// One 20-byte program entry as Answer writes it. The sub value is used only for extended entries;
// Answer leaves it out of the plain ones.
struct SProg {
    uint8_t status;
    uint16_t type;
    uint8_t sub;
};

// The length includes the 8-byte block header, so the 122-byte status block announces 130.
std::string Block(int type, const std::string& data) {
    return Hex("00 00 00 00") + char(type) + '\0' + LE16(unsigned(data.size()) + 8) + data;
}

// Builds the identity block and the status block a detection reads. The identity part has a 9-byte
// head with the two entry counts at offsets 3 and 4, followed by 20 bytes per entry, plain
// programs first. Pass last as false when a further sender is to be queried; the chain then goes
// on to the next one.
std::string Answer(const std::vector<SProg>& programs, const std::vector<SProg>& ext,
                   bool last = true) {
    std::string ident(9, '\0');
    // The same number as prcType in SZSet.
    ident[0] = char(40);
    ident[2] = 1;
    ident[3] = char(programs.size());
    ident[4] = char(ext.size());
    for (const SProg& p : programs) {
        // The rest of the entry stays zero; status is byte 0 and the type takes bytes 1 and 2, low
        // byte first.
        std::string e(20, '\0');
        e[0] = char(p.status);
        e.replace(1, 2, LE16(p.type));
        ident += e;
    }
    for (const SProg& p : ext) {
        std::string e(20, '\0');
        e[0] = char(p.status);
        e.replace(1, 2, LE16(p.type));
        // Only extended entries carry the sub value, which tells apart programs that share a type,
        // as target 5 needs (type 0, sub 1).
        e[3] = char(p.sub);
        ident += e;
    }
    std::string status(122, '\0');
    status[0] = char(last ? 1u << 6 : 0);  // the chain ends here
    status[24] = 2;
    const std::string body = Block(1, ident) + Block(3, status);
    return Hex("F1 00") + LE16(unsigned(body.size()) + 4) + body;
}

using ZFamilyUpgrade = CUpgradeFixture<CProcessorZOP>;

using SScript = std::vector<std::pair<std::string, std::vector<std::string>>>;

// A device set of one type 40 sender on a UDP cascade. It borrows the link and does not own it, so
// callers declare the link first and it is destroyed after the set.
struct SZSet {
    explicit SZSet(CDeviceChainIO* link) {
        create.cnntType = enCnntUDPCascade;
        create.prcClass = enSenderZ;
        create.prcType = 40;
        create.pChainIO = link;
        set.reset(new CDeviceSet(create));
    }
    // Null when the set's processor object is of another class; RunZ turns that into RC_NO_OBJECT
    // instead of making the call.
    CProcessorZOP* Op() {
        return dynamic_cast<CProcessorZOP*>(set->GetDeviceOP()->GetProcessorOP());
    }
    SCreateSetInfo create;
    std::unique_ptr<CDeviceSet> set;
};

// Runs call against a simulated sender on 127.0.0.2 that expects the
// script in order; received gets what the sender was sent.
uint32_t RunZ(const SScript& script, const std::function<uint32_t(CProcessorZOP&)>& call,
              std::vector<CDeviceSimulator::SReceived>* received = nullptr) {
    // Simulator, link and device set are new on each run, so no detection result is carried from
    // one run to the next. The progress record in CDeviceManager is a singleton and outlives the
    // run, which is why tests read it after RunZ returns.
    CDeviceSimulator sim("127.0.0.2", 9099, 0);
    std::string why;
    EXPECT_TRUE(sim.Start(&why)) << why;
    // The whole script is queued before the link exists, so no frame can arrive ahead of its
    // expectation. With an empty script, a frame that does arrive shows up as unexpected, which is
    // how the refusal cases prove that nothing is sent.
    for (const auto& e : script) sim.ExpectUdp(e.first, e.second);
    CDeviceChainIOUDP link(Ip("127.0.0.2"), 9099);
    SZSet z(&link);
    const uint32_t rc = z.Op() ? call(*z.Op()) : RC_NO_OBJECT;
    // Every frame sent so far has been handled, unexpected ones too.
    EXPECT_TRUE(sim.Sync());
    EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(300)));
    EXPECT_TRUE(sim.Unexpected().empty())
        << (sim.Unexpected().empty() ? "" : sim.Unexpected()[0].substr(0, 120));
    // Copied out here because the simulator is destroyed on return.
    if (received) *received = sim.Received();
    return rc;
}

// Records the progress fractions in order and checks that the watcher's opKind 7 and opParam 9 are
// passed through with each of them. The other callbacks are accepted and ignored.
struct CNotify : IProgressNotify {
    std::vector<float> values;
    void OnStart(uint32_t, uint32_t) override {}
    void OnProgress(uint32_t kind, uint32_t param, int, float f) override {
        EXPECT_EQ(kind, 7u);
        EXPECT_EQ(param, 9u);
        values.push_back(f);
    }
    uint32_t OnEvent(uint32_t, uint32_t, int, int, int, int) override { return 0; }
    void OnFinish(uint32_t, uint32_t, uint64_t, int, int) override {}
};

TEST_F(ZFamilyUpgrade, FlashCommandsAndSmallOperations) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const std::string data = Hex("01 02 03");
    // Each row runs against its own simulator. The last argument of the erase, write and check
    // calls turns up unchanged as the flags byte of the port frame. In the first row the caller's
    // length 77 is replaced by 0 for sub-function 0x22, while 0x26 keeps its 70000.
    const struct {
        const char* what;
        std::function<uint32_t(CProcessorZOP&)> call;
        SScript script;
        uint32_t rc;
    } rows[] = {
        {"sector erase: no length",
         [](CProcessorZOP& o) { return o.FlashOpErase(2, 1, 0x22, 0x08004000, 0x02, 77); },
         {{Port(0x06, 0x02, Flash(1, 0x22, 0x08004000, 0)), {}}},
         RC_OK},
        {"range erase carries its length",
         [](CProcessorZOP& o) { return o.FlashOpErase(2, 5, 0x26, 0x100000, 0x12, 70000); },
         {{Port(0x06, 0x12, Flash(5, 0x26, 0x100000, 70000)), {}}},
         RC_OK},
        {"write",
         [&](CProcessorZOP& o) {
             // Three bytes go out as three bytes with length 3: this call does not pad to a page.
             // The page-wise upgrades below do.
             return o.FlashOpWrite(2, 1, 0x85, 0x200,
                                   reinterpret_cast<const unsigned char*>(data.data()), 3, 0x00);
         },
         {{Port(0x06, 0x00, Flash(1, 0x85, 0x200, 3, data)), {}}},
         RC_OK},
        {"check with three values",
         [](CProcessorZOP& o) {
             // The check value follows the length, low byte first: 0xCAFEBABE is sent as BE BA FE
             // CA.
             return o.FlashOpCheck(2, 10, 0x04, 0x100, 70000, 0xCAFEBABE, 0x12);
         },
         {{Port(0x06, 0x12, Flash(10, 0x04, 0x100, 70000, LE32(0xCAFEBABE))), {}}},
         RC_OK},
        // The packer appends the CRC-32 of the frame's first 26 bytes
        // (python3's zlib).
        {"whole flash: target 1, sub-function 0x25, the frame's CRC-32",
         [](CProcessorZOP& o) { return o.ClearSenderAllFlash(2); },
         {{Port(0x06, 0x02, Flash(1, 0x25, 0, 0, std::string(4, '\0'))).substr(0, 26) +
               Hex("F3 11 29 F0"),
           {}}},
         RC_OK},
        {"serial player, mode 5: the entries in use",
         [](CProcessorZOP& o) {
             SZUpgradeUllivernPlayerParam p;
             p.nMode = 5;
             // The first number of an item marks it as in use, and any non-zero value will do: 1
             // and 7 are sent, 0 is skipped. The payload is the mode 05, the count 02, then four
             // bytes for each item kept.
             p.items = {{1, {1, 2, 3, 4}}, {0, {9, 9, 9, 9}}, {7, {5, 6, 7, 8}}};
             return o.UpgradeUllivernSerialPlayer(2, p);
         },
         {{Port(0xDE, 0x02, Hex("05 02 01 02 03 04 05 06 07 08")), {}}},
         RC_OK},
        {"serial player, mode 3: an empty 0x8084",
         [](CProcessorZOP& o) {
             SZUpgradeUllivernPlayerParam p;
             // Mode 3 switches to command 0xDF with no payload at all, so the frame is just the
             // 16-byte header.
             p.nMode = 3;
             return o.UpgradeUllivernSerialPlayer(2, p);
         },
         {{Port(0xDF, 0x02, ""), {}}},
         RC_OK},
        {"serial player, mode -1: the mode alone",
         [](CProcessorZOP& o) {
             SZUpgradeUllivernPlayerParam p;
             p.nMode = -1;
             // The item is in use but is still not sent: mode -1 reduces the payload to its own
             // byte FF, without a count or entries.
             p.items = {{1, {1, 2, 3, 4}}};
             return o.UpgradeUllivernSerialPlayer(2, p);
         },
         {{Port(0xDE, 0x02, Hex("FF")), {}}},
         RC_OK},
        {"serial player: more entries than the count byte holds",
         [](CProcessorZOP& o) {
             SZUpgradeUllivernPlayerParam p;
             p.nMode = 4;
             // 256 is the first count that does not fit in a byte; it would be sent as 0. The call
             // refuses it before sending a frame.
             p.items.assign(256, SZUllivernPlayerItem{1, {1, 1, 1, 1}});
             return o.UpgradeUllivernSerialPlayer(2, p);
         },
         {},
         RC_BAD_ARGUMENT},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(RunZ(r.script, r.call), r.rc);
    }
}

TEST_F(ZFamilyUpgrade, ArmUpgradeFlagAddsFifteenHundredMilliseconds) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CNotify notify;
    SProgressWatcherEx2 watcher;
    // These two values must match the ones CNotify checks.
    watcher.opKind = 7;
    watcher.opParam = 9;
    watcher.pNotify = &notify;
    SZSetArmUpgradeSucceedParam p;
    p.pWatcher = &watcher;
    p.nTarget = 3;
    p.nFlashAddr = 0x08003000;
    p.nTotalTime = 3000;
    p.nElapsed = 500;
    // The sector is erased first, then four bytes 77 00 00 00 are written at the same address with
    // sub-function 0x86. Erasing after the write would wipe the flag again.
    const SScript script = {
        {Port(0x06, 0x02, Flash(3, 0x22, 0x08003000, 0)), {}},
        {Port(0x06, 0x02, Flash(3, 0x86, 0x08003000, 4, Hex("77 00 00 00"))), {}},
    };
    EXPECT_EQ(RunZ(script, [&](CProcessorZOP& o) { return o.SetARMUpgradeSucceedFlag(2, p); }),
              RC_OK);
    // nElapsed is both input and output: it starts at 500 and five pauses of 300 ms bring it to
    // 2000.
    EXPECT_EQ(p.nElapsed, 2000);
    EXPECT_EQ(Pauses(), (std::vector<unsigned>(5, 300)));
    // Each value is reported before its own 300 ms are added, so the last one is 1700 of 3000
    // although nElapsed ends at 2000. The floats are compared exactly, so the engine has to divide
    // in the same way.
    EXPECT_EQ(notify.values, (std::vector<float>{500.f / 3000, 800.f / 3000, 1100.f / 3000,
                                                 1400.f / 3000, 1700.f / 3000}));
}

// The page-by-page upgrade of a 70,000-byte image for target 10.
TEST_F(ZFamilyUpgrade, ProgramUpgradePreparesErasesWritesAndCloses) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const std::string image = Image(70000, 7, 3);
    const uint32_t base = 0x00200000;
    // Target 10 first has target 11 prepared, by a 0x22 erase at the fixed address 0x08004000
    // rather than the image's own address. Then the image's sectors are erased: 70,000 bytes reach
    // into a second 64 KiB sector, hence base and base + 0x10000.
    SScript script = {
        {Port(0x06, 0x02, Flash(11, 0x22, 0x08004000, 0)), {}},
        {Port(0x06, 0x12, Flash(10, 0x24, base, 0)), {}},
        {Port(0x06, 0x12, Flash(10, 0x24, base + 0x10000, 0)), {}},
    };
    // 70,000 / 256 is 273.4, so there are 274 pages. The last holds 112 image bytes and is filled
    // with zeros to 256, because each page frame carries a full page.
    for (unsigned j = 0; j < 274; ++j) {
        std::string page = image.substr(j * 256, 256);
        page.resize(256, '\0');
        script.push_back({Port(0x06, 0x12, Flash(10, 0x85, base + 256 * j, 256, page)), {}});
    }
    // The closing frames name the image's true length, 70,000, not the padded one. The check value
    // is the caller's and is passed on as it is; it is not computed from the image. The second
    // frame, sub-function 0x05 with flags 0x0A, is sent because bConfirm is set.
    script.push_back({Port(0x06, 0x12, Flash(10, 0x04, base, 70000, LE32(0x12345678))), {}});
    script.push_back({Port(0x06, 0x0A, Flash(10, 0x05, base, 70000, LE32(0x12345678))), {}});
    SZUpgradeParam p;
    p.pData = reinterpret_cast<const uint8_t*>(image.data());
    p.nDataLen = 70000;
    p.nFlashAddr = base;
    p.nCheckValue = 0x12345678;
    p.nTotalTime = 20000;
    p.nTarget = 10;
    p.bConfirm = true;
    EXPECT_EQ(RunZ(script, [&](CProcessorZOP& o) { return o.UpgradeVersionProgram(2, p); }), RC_OK);
    // 1 s of preparation, 1 s after each erase, 20 ms a page, 6 s closing.
    EXPECT_EQ(PauseSum(), 1000u + 2000u + 274u * 20u + 6000u);
    // The finish state is kept per operation kind in the manager, so it can still be read after
    // the device set is gone.
    EXPECT_TRUE(CDeviceManager::getInstance()->GetCurrentProgressbFinish(enTfUpgrade));
}

TEST_F(ZFamilyUpgrade, ProgramUpgradePacingByTargetAndFlags) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const std::string image = Image(300, 7, 3);
    const std::string page0 = image.substr(0, 256);
    // The second page has 44 image bytes and 212 zeros, 256 in all.
    const std::string page1 = image.substr(256) + std::string(212, '\0');
    auto pages = [&](uint8_t target) {
        return SScript{{Port(0x06, 0x12, Flash(target, 0x85, 0, 256, page0)), {}},
                       {Port(0x06, 0x12, Flash(target, 0x85, 256, 256, page1)), {}}};
    };
    // The check value is 0 because the cases leave nCheckValue unset, and the length is the 300
    // bytes of the image, not the 512 written.
    auto close = [](uint8_t target) {
        return std::make_pair(Port(0x06, 0x12, Flash(target, 0x04, 0, 300, LE32(0))),
                              std::vector<std::string>{});
    };
    // Pauses and progress differ on purpose: time spent preparing another target is paused but not
    // counted as progress. Target 3 pauses 1500 + 50 + 1500 + 100 + 6000 = 9150 ms, yet its
    // progress is 7650 of 10000, or 0.765. For target 1 the figures are 8040 ms and 0.704.
    const struct {
        const char* what;
        uint8_t target;
        bool confirm;
        SScript script;
        unsigned pauses;
        int prepare;      // the target prepared, -1 for none
        double progress;  // erase and write estimates plus the 6 s close, of 10 s
    } cases[] = {
        {"target 3: 30 ms steps, 50 ms before the erase, 50 ms a page",
         3,
         false,
         {},
         50 * 30 + 50 + 50 * 30 + 2 * 50 + 6000,
         2,
         (1550 + 2 * 50 + 6000) / 10000.0},
        {"target 3 with confirmation: 9 ms a page",
         3,
         true,
         {},
         50 * 30 + 50 + 50 * 30 + 2 * 9 + 6000,
         2,
         (1550 + 2 * 9 + 6000) / 10000.0},
        {"target 2 needs no preparation",
         2,
         false,
         {},
         50 * 20 + 2 * 20 + 6000,
         -1,
         (1000 + 2 * 20 + 6000) / 10000.0},
        {"target 1 prepares target 0",
         1,
         false,
         {},
         2 * 50 * 20 + 2 * 20 + 6000,
         0,
         (1000 + 2 * 20 + 6000) / 10000.0},
        {"target 10 prepares target 11",
         10,
         false,
         {},
         2 * 50 * 20 + 2 * 20 + 6000,
         11,
         (1000 + 2 * 20 + 6000) / 10000.0},
        {"target 14 prepares target 15",
         14,
         false,
         {},
         2 * 50 * 20 + 2 * 20 + 6000,
         15,
         (1000 + 2 * 20 + 6000) / 10000.0},
        {"target 32 prepares target 33",
         32,
         false,
         {},
         2 * 50 * 20 + 2 * 20 + 6000,
         33,
         (1000 + 2 * 20 + 6000) / 10000.0},
        {"target 34 prepares target 35",
         34,
         false,
         {},
         2 * 50 * 20 + 2 * 20 + 6000,
         35,
         (1000 + 2 * 20 + 6000) / 10000.0},
        {"target 36 prepares target 37",
         36,
         false,
         {},
         2 * 50 * 20 + 2 * 20 + 6000,
         37,
         (1000 + 2 * 20 + 6000) / 10000.0},
        {"target 48 prepares target 49",
         48,
         false,
         {},
         2 * 50 * 20 + 2 * 20 + 6000,
         49,
         (1000 + 2 * 20 + 6000) / 10000.0},
        {"target 50 prepares target 51",
         50,
         false,
         {},
         2 * 50 * 20 + 2 * 20 + 6000,
         51,
         (1000 + 2 * 20 + 6000) / 10000.0},
        {"target 52 prepares target 53",
         52,
         false,
         {},
         2 * 50 * 20 + 2 * 20 + 6000,
         53,
         (1000 + 2 * 20 + 6000) / 10000.0},
        {"target 16 written page by page waits the 6 s close",
         16,
         false,
         {},
         50 * 20 + 2 * 20 + 6000,
         -1,
         (1000 + 2 * 20 + 6000) / 10000.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Pauses add up within a test, so the sum below would otherwise include the earlier cases.
        ClearPauses();
        SScript script;
        // The order is fixed: prepare, erase, pages, check, confirm. The preparing erase has flags
        // 0x02 and the fixed address 0x08004000, while the frames for the target itself use 0x12.
        if (c.prepare >= 0)
            script.push_back(
                {Port(0x06, 0x02, Flash(uint8_t(c.prepare), 0x22, 0x08004000, 0)), {}});
        // A single erase frame, since 300 bytes stay within one 64 KiB sector.
        script.push_back({Port(0x06, 0x12, Flash(c.target, 0x24, 0, 0)), {}});
        for (const auto& e : pages(c.target)) script.push_back(e);
        script.push_back(close(c.target));
        // Confirmation adds one frame at the very end; for target 3 it also shortens the wait per
        // page from 50 to 9 ms.
        if (c.confirm)
            script.push_back({Port(0x06, 0x0A, Flash(c.target, 0x05, 0, 300, LE32(0))), {}});
        SZUpgradeParam p;
        p.pData = reinterpret_cast<const uint8_t*>(image.data());
        p.nDataLen = 300;
        p.nTotalTime = 10000;
        p.nTarget = c.target;
        p.bConfirm = c.confirm;
        EXPECT_EQ(RunZ(script, [&](CProcessorZOP& o) { return o.UpgradeVersionProgram(2, p); }),
                  RC_OK);
        EXPECT_EQ(PauseSum(), c.pauses);
        // Compared with a tolerance, since the expected fraction is worked out in double.
        EXPECT_NEAR(CDeviceManager::getInstance()->GetCurrentProgressValue(enTfUpgrade), c.progress,
                    1e-6);
    }

    // Nothing is prepared or erased without an image.
    SZUpgradeParam none;
    // A length without a data pointer. The refusal is also recorded as the operation's result in
    // the manager, so a caller that only watches the progress sees it too.
    none.nDataLen = 300;
    none.nTarget = 10;
    EXPECT_EQ(RunZ({}, [&](CProcessorZOP& o) { return o.UpgradeVersionProgram(2, none); }),
              RC_CANNOT_SERVE);
    EXPECT_EQ(CDeviceManager::getInstance()->GetCurrentProgressOpRet(enTfUpgrade), RC_CANNOT_SERVE);
    // Nor with an image of no bytes: closing an empty range would mark it
    // checked.
    SZUpgradeParam empty;
    empty.pData = reinterpret_cast<const uint8_t*>(image.data());
    empty.nDataLen = 0;
    empty.nTarget = 10;
    EXPECT_EQ(RunZ({}, [&](CProcessorZOP& o) { return o.UpgradeVersionProgram(2, empty); }),
              RC_CANNOT_SERVE);
}

TEST_F(ZFamilyUpgrade, FastWholeEraseWaitsForTheSendersReport) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const std::string image = Image(300, 7, 3);
    const std::string page0 = image.substr(0, 256);
    // Padded with zeros to a full page, as in the paced upgrade.
    const std::string page1 = image.substr(256) + std::string(212, '\0');
    // Sender 0, the one the detection finds.
    const std::string erase = Port(0x06, 0x12, Flash(16, 0x26, 0, 300), 0, 0);
    // What follows a successful erase: two pages and the check. The run that gives up leaves these
    // frames out, so a write after a failed erase would count as unexpected.
    const SScript tail = {
        {Port(0x06, 0x12, Flash(16, 0x85, 0, 256, page0), 0, 0), {}},
        {Port(0x06, 0x12, Flash(16, 0x85, 256, 256, page1), 0, 0), {}},
        {Port(0x06, 0x12, Flash(16, 0x04, 0, 300, LE32(0)), 0, 0), {}},
    };
    SZUpgradeParam p;
    p.pData = reinterpret_cast<const uint8_t*>(image.data());
    p.nDataLen = 300;
    p.nTotalTime = 5000;
    p.nTarget = 16;
    // With whole erase, one 0x26 frame carrying the image length replaces the 0x24 frame per
    // sector, and completion is read from the sender's detection answer instead of being assumed
    // after a fixed time.
    p.bFastWrite = true;
    p.bWholeErase = true;
    p.nSenderCount = 1;

    // Reported erased at the first look; target 16 written fast skips the
    // closing wait: 600 ms, 1 s, 20 ms after the first page.
    SScript done = {{erase, {}}, {Query(), {Answer({}, {{0x20, 0, 0}})}}};
    // Target 16 is matched by an extended entry of type 0 and sub 0 whose status is 0x20.
    done.insert(done.end(), tail.begin(), tail.end());
    EXPECT_EQ(RunZ(done, [&](CProcessorZOP& o) { return o.UpgradeVersionProgram(0, p); }), RC_OK);
    EXPECT_EQ(Pauses(), (std::vector<unsigned>{600, 1000, 20}));
    // Erase estimate 2 s a sector, write estimate 3 ms a page plus 17.
    EXPECT_NEAR(CDeviceManager::getInstance()->GetCurrentProgressValue(enTfUpgrade),
                (2000 + 2 * 3 + 17) / 5000.0, 1e-6);

    // A sender that never lists the erased program: each wait ends within
    // its budget of 2 s a sector (two looks), the erase is sent once more,
    // and the upgrade gives up.
    ClearPauses();
    // The status says erased, but the entry has type 0xC0 and so belongs to another program.
    // Matching by status alone would let the upgrade go on to write.
    const std::string none = Answer({}, {{0x20, 0xC0, 0}});
    const SScript never = {{erase, {}}, {Query(), {none}}, {Query(), {none}},
                           {erase, {}}, {Query(), {none}}, {Query(), {none}}};
    EXPECT_EQ(RunZ(never, [&](CProcessorZOP& o) { return o.UpgradeVersionProgram(0, p); }),
              RC_GENERAL_FAILURE);
    // Two attempts of 600 + 1000 + 1000 ms each, 5200 in all: one erase, its first wait, then the
    // two looks.
    EXPECT_EQ(PauseSum(), 2u * (600u + 1000u + 1000u));
}

TEST_F(ZFamilyUpgrade, WaitEraseMatchesEntriesByTarget) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    // Which list an entry must be in depends on the target: 1 and 3 are found among the plain
    // programs, 0xC1 and 5 among the extended ones. The status must be 0x20 as well, and for
    // target 5 the sub value must also fit.
    const struct {
        const char* what;
        uint8_t target;
        std::string answer;
        bool done;
    } cases[] = {
        {"target 1: program type 0", 1, Answer({{0x20, 0, 0}}, {}), true},
        {"target 3: program type 0xA0", 3, Answer({{0x20, 0xA0, 0}}, {}), true},
        {"target 3 not done yet", 3, Answer({{0x00, 0xA0, 0}}, {}), false},
        {"target 0xC1: extended type 0xC1", 0xC1, Answer({}, {{0x20, 0xC1, 0}}), true},
        {"target 5: extended type 0, sub 1", 5, Answer({}, {{0x20, 0, 1}}), true},
        {"target 5 does not take sub 0", 5, Answer({}, {{0x20, 0, 0}}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SScript script = {{Query(), {c.answer}}};
        // One sector allows 2 s, which is two looks, so an entry that does not match is asked for
        // twice. A match ends the wait after the first look.
        if (!c.done) script.push_back({Query(), {c.answer}});
        // Starts as the opposite of the expected result, so the check below fails if the call
        // leaves it unset.
        bool result = !c.done;
        int elapsed = 0;
        RunZ(script, [&](CProcessorZOP& o) {
            result =
                o.WaitErase(nullptr, 0, 4000, elapsed, 1, c.target, false, false, false, 1, true);
            return RC_OK;
        });
        EXPECT_EQ(result, c.done);
        if (c.done) {
            // The full 2 s estimate for one sector is added even though the first look already
            // succeeded, which keeps the progress in step with the planned total.
            EXPECT_EQ(elapsed, 2000);
        }
    }
    int elapsed = 0;
    RunZ({}, [&](CProcessorZOP& o) {
        // With zero sectors the budget is zero: the call returns false without a single look, as
        // the empty script shows.
        EXPECT_FALSE(o.WaitErase(nullptr, 0, 1000, elapsed, 0, 1, false, false, false, 1, true));
        return RC_OK;
    });

    // Two senders, the first erased, the second not.
    const std::string first = Answer({{0x20, 0, 0}}, {}, false);
    const std::string second = Answer({{0x00, 0, 0}}, {});
    // Every sender by position must report: one of two is not enough, and
    // the budget of 2 s runs out after two looks.
    const SScript twoLooks = {
        {Query(0), {first}}, {Query(1), {second}}, {Query(0), {first}}, {Query(1), {second}}};
    bool all = true;
    elapsed = 0;
    RunZ(twoLooks, [&](CProcessorZOP& o) {
        // 0xFFFF stands for all senders and the count of 2 says how many must report. Sender 0 is
        // erased in both looks, but sender 1 is not, so the result stays false.
        all = o.WaitErase(nullptr, 0xFFFF, 4000, elapsed, 1, 1, false, false, false, 2, true);
        return RC_OK;
    });
    EXPECT_FALSE(all);
    // One sender by its ID: sender 1 is erased, whatever sender 0 reports.
    const std::string notFirst = Answer({{0x00, 0, 0}}, {}, false);
    const std::string doneSecond = Answer({{0x20, 0, 0}}, {});
    bool one = false;
    elapsed = 0;
    // The look still queries the whole chain, but only the entry of sender 1 counts, so one look
    // is enough.
    RunZ({{Query(0), {notFirst}}, {Query(1), {doneSecond}}}, [&](CProcessorZOP& o) {
        one = o.WaitErase(nullptr, 1, 4000, elapsed, 1, 1, false, false, false, 1, true);
        return RC_OK;
    });
    EXPECT_TRUE(one) << "sender 1 is looked up by its ID";
}

// A 3,000-byte FPGA image in three blocks of 1024, the last padded with
// 0xFF, with the listed sender reporting its new program.
SScript QuickScript(bool running) {
    // Must be the same image the tests pass in, so the arguments of Image have to stay equal in
    // both places.
    const std::string image = Image(3000, 13, 1);
    const std::string head = Hex("20 00 00");
    // The frame starts with the target 0x20. B8 0B 00 00 is the image length 3000, low byte first.
    // This first step goes out with flags 0x00, the later ones with 0x02.
    SScript s = {{Port(0x9F, 0x00, head + Hex("01 00 04 00 00 00 B8 0B 00 00 00")), {}}};
    for (unsigned k = 0; k < 3; ++k) {
        std::string block = image.substr(k * 1024, 1024);
        // The last block has 952 image bytes and 72 bytes of 0xFF, and its frame still names a
        // length of 1024. The CRC sent later covers only the 3,000 image bytes, not this filling.
        block.resize(1024, '\xFF');
        s.push_back(
            {Port(0x9F, 0x02, head + Hex("02 00") + LE32(k * 1024) + LE32(1024) + block + '\0'),
             {}});
    }
    s.push_back({Port(0x9F, 0x02, head + Hex("03 00 04 00 00 00 B8 0B 00 00 00")), {}});
    // Status 0x02 on type 0x20 is what the engine waits for before it sends the check frame; the
    // query has to sit between the two steps.
    s.push_back({Query(), {Answer({}, {{0x02, 0x20, 0}})}});
    // CRC-32 of the 3,000 image bytes (python3's zlib): 0x64777341.
    s.push_back({Port(0x9F, 0x02, head + Hex("07 00 04 00 00 00 B8 0B 00 00 41 73 77 64 00")), {}});
    // Status 0x01 means running and ends the wait at the first look. With status 0 the engine
    // looks twelve times before it gives up.
    for (int i = 0; i < (running ? 1 : 12); ++i)
        s.push_back({Query(), {Answer({}, {{uint8_t(running ? 0x01 : 0x00), 0x20, 0}})}});
    return s;
}

TEST_F(ZFamilyUpgrade, QuickFpgaUpgradeWaitsForTheNewProgram) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const std::string image = Image(3000, 13, 1);
    SZQuickUpgradeSenderItem item;
    // The position says which sender's report is watched, so the queries go to 0 while the upgrade
    // frames go to sender 2.
    item.wPosition = 0;
    SZQuickUpgradeFPGAParam p;
    p.nTarget = 0x20;
    p.pData = reinterpret_cast<const uint8_t*>(image.data());
    p.nDataLen = 3000;
    p.pSenderItems = &item;
    p.nSenderItemCount = 1;
    ClearPauses();
    EXPECT_EQ(RunZ(QuickScript(true), [&](CProcessorZOP& o) { return o.QuickUpgradeFPGA(2, p); }),
              RC_OK);
    EXPECT_FLOAT_EQ(CDeviceManager::getInstance()->GetCurrentProgressValue(enTfUpgrade), 1.0f);
    // Programmed (status bit 0x02) and running at the first looks: no poll
    // waits; 2 s after the erase, 3 ms a block, 2 s twice around the
    // program step, 20 x 100 ms after the check, 20 x 50 ms at the end.
    EXPECT_EQ(PauseSum(), 2000u + 3u * 3u + 2000u + 2000u + 2000u + 1000u);

    // Never running: twelve looks over 12 s, then 1.
    EXPECT_EQ(RunZ(QuickScript(false), [&](CProcessorZOP& o) { return o.QuickUpgradeFPGA(2, p); }),
              1u);

    // Without an image or listed senders the call is refused before the first frame.
    SZQuickUpgradeFPGAParam none;
    EXPECT_EQ(RunZ({}, [&](CProcessorZOP& o) { return o.QuickUpgradeFPGA(2, none); }),
              RC_CANNOT_SERVE);
}

TEST_F(ZFamilyUpgrade, SecondQuickUpgradeWhileTheFirstRunsIsBusy) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const std::string image = Image(3000, 13, 1);
    SZQuickUpgradeSenderItem item;
    SZQuickUpgradeFPGAParam p;
    // The call returns at once and a worker does the upgrade. The image, the item and the
    // parameters are used by pointer, so they have to live until the worker has finished.
    p.bThread = true;
    p.nTarget = 0x20;
    p.pData = reinterpret_cast<const uint8_t*>(image.data());
    p.nDataLen = 3000;
    p.pSenderItems = &item;
    p.nSenderItemCount = 1;
    SetGate(true);  // the worker stops at its first pause
    EXPECT_EQ(RunZ(QuickScript(true),
                   [&](CProcessorZOP& o) {
                       EXPECT_EQ(o.QuickUpgradeFPGA(2, p), RC_OK);
                       // A recorded pause proves that the worker is inside the first upgrade.
                       // Without this loop the second call could come too early and the test would
                       // depend on timing.
                       while (Pauses().empty())
                           std::this_thread::sleep_for(std::chrono::milliseconds(1));
                       // The second call gets its own copy, so it cannot disturb the parameters
                       // the first one was started with.
                       SZQuickUpgradeFPGAParam second = p;
                       const uint32_t busy = o.QuickUpgradeFPGA(2, second);
                       // The gate must open before the wait below: a worker held at a pause could
                       // not finish. The wait stays inside the call because RunZ destroys the link
                       // and the device set afterwards, while the worker still needs them.
                       SetGate(false);
                       EXPECT_TRUE(WaitUpgradeFinished());
                       return busy;
                   }),
              RC_BUSY);
    // RunZ returned the busy code of the second call; the result of the first is found in the
    // manager. RC_OK here shows that the refused call did not overwrite it.
    EXPECT_EQ(CDeviceManager::getInstance()->GetCurrentProgressOpRet(enTfUpgrade), RC_OK);
}

TEST_F(ZFamilyUpgrade, FpgaProgramReadBack) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const std::string a = Image(1024, 3, 5), b = Image(1024, 11, 2);
    auto frame = [](const std::string& data) {
        // The header is 14 bytes and the length counts it: 14 + 1024 = 1038. The last two header
        // bytes give the size of the data alone.
        return Hex("8A 00") + LE16(1038) + std::string(8, '\0') + LE16(1024) + data;
    };
    std::string buffer(2048, '\0');
    SZReadFPGAProgramParam p;
    p.nTarget = 0x20;
    p.pData = reinterpret_cast<uint8_t*>(&buffer[0]);
    // Capacity on the way in, bytes read on the way out. 2048 bytes need two answers of 1024,
    // which is the reply-frame count 2 in the request.
    p.nDataLen = 2048;
    const SScript script = {
        {Port(0x9F, 0x02, Hex("20 00 00 06 00 04 00 B0 71 0B 00 08 00 00 00"), 2),
         {frame(a), frame(b)}}};
    EXPECT_EQ(RunZ(script, [&](CProcessorZOP& o) { return o.ReadFPGAProgram(2, p); }), RC_OK);
    EXPECT_EQ(p.nDataLen, 2048u);
    EXPECT_TRUE(buffer == a + b);

    // A length without a buffer is refused before the request is sent.
    SZReadFPGAProgramParam none;
    none.nDataLen = 1024;
    EXPECT_EQ(RunZ({}, [&](CProcessorZOP& o) { return o.ReadFPGAProgram(2, none); }),
              RC_NULL_OUTPUT);
}

// ---- project storage ----------------------------------------------------------

const uint32_t kArea = 0x00A00000;

// The image worked by hand: magic, length, CRC, file, zeros to a page.
std::string ProjectImage(const std::string& file, uint32_t crc) {
    std::string image = Hex("DD CC BB AA") + LE32(uint32_t(file.size())) + LE32(crc) + file;
    // Rounds the 12-byte head plus the file up to whole pages: 1000 + 12 = 1012 becomes 1024, and
    // an empty file still fills one page of 256.
    image.resize((image.size() + 255) / 256 * 256, '\0');
    return image;
}

SScript SaveScript(const std::string& image, uint32_t crc, uint8_t status) {
    SScript s;
    // Sectors of 64 KiB, rounded up. All of them are erased before the first page is written.
    const size_t blocks = (image.size() + 65535) / 65536;
    for (size_t k = 0; k < blocks; ++k)
        s.push_back({Port(0x06, 0x02, Flash(1, 0x24, kArea + uint32_t(k) * 65536, 0)), {}});
    for (size_t o = 0; o < image.size(); o += 256)
        s.push_back(
            {Port(0x06, 0x00, Flash(1, 0x85, kArea + uint32_t(o), 256, image.substr(o, 256))), {}});
    // The check starts behind the 12-byte head and names a length of 4, whatever the size of the
    // file; the value is the file's CRC, the same one stored in the head.
    s.push_back({Port(0x06, 0x00, Flash(1, 0x04, kArea + 12, 4, LE32(crc))), {}});
    // The stored project counts as good only if the sender then reports status 1 for its program
    // of type 1. Any earlier success of the frames does not decide the result.
    s.push_back({Query(2), {Answer({{status, 1, 0}}, {})}});
    return s;
}

TEST_F(ZFamilyUpgrade, ProjectStoredInTheSender) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const std::string file = Image(1000, 5, 11);
    // CRC-32 of the file (python3's zlib): 0xBB9B0EB7.
    const std::string image = ProjectImage(file, 0xBB9B0EB7);
    ASSERT_EQ(image.size(), 1024u);
    SZSaveProjectParam p;
    p.pData = reinterpret_cast<const uint8_t*>(file.data());
    p.nDataLen = 1000;
    p.nFlashAddr = kArea;
    p.nAreaLen = 65536;
    EXPECT_EQ(RunZ(SaveScript(image, 0xBB9B0EB7, 1),
                   [&](CProcessorZOP& o) { return o.SaveProjectToSender(2, p); }),
              RC_OK);
    // 200 ms for the one sector and 20 ms for each of the four pages. Checked before the next run,
    // which adds its own pauses to the same list.
    EXPECT_EQ(Pauses(), (std::vector<unsigned>{200, 20, 20, 20, 20}));
    EXPECT_EQ(RunZ(SaveScript(image, 0xBB9B0EB7, 0),
                   [&](CProcessorZOP& o) { return o.SaveProjectToSender(2, p); }),
              0xE0830037u);

    // An empty file is the head alone, with length and CRC 0, in one page.
    SZSaveProjectParam empty;
    empty.nFlashAddr = kArea;
    empty.nAreaLen = 65536;
    const std::string head = Hex("DD CC BB AA 00 00 00 00 00 00 00 00") + std::string(244, '\0');
    EXPECT_EQ(RunZ(SaveScript(head, 0, 1),
                   [&](CProcessorZOP& o) { return o.SaveProjectToSender(2, empty); }),
              RC_OK);
}

// The erase stays inside the area it is given: an image one byte beyond
// it (65,525 bytes and the 12-byte head in a 64 KiB area), no area at all
// or an area running past the address space is refused before anything is
// sent; an image of two sectors erases exactly those two.
TEST_F(ZFamilyUpgrade, ProjectStoreStaysInsideItsArea) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const std::string file(65525, 'p');
    // In the last row the area is big enough, but 0xFFFF0000 + 0x20000 does not fit in 32 bits;
    // wrapped, the end would be 0x00010000, below the start. It has its own result code, apart
    // from an area that is too small.
    const struct {
        uint32_t address, area;
        uint32_t rc;
    } refused[] = {{kArea, 65536, RC_AREA_TOO_SMALL},
                   {kArea, 0, RC_AREA_TOO_SMALL},
                   {0xFFFF0000u, 0x20000, RC_BAD_ARGUMENT}};
    for (const auto& c : refused) {
        SZSaveProjectParam p;
        p.pData = reinterpret_cast<const uint8_t*>(file.data());
        p.nDataLen = uint32_t(file.size());
        p.nFlashAddr = c.address;
        p.nAreaLen = c.area;
        // Looks at what actually arrived, so a refusal after a first erase would be caught here
        // too.
        std::vector<CDeviceSimulator::SReceived> sent;
        EXPECT_EQ(RunZ(
                      {}, [&](CProcessorZOP& o) { return o.SaveProjectToSender(2, p); }, &sent),
                  c.rc);
        EXPECT_TRUE(sent.empty()) << c.area;
    }

    // 65,525 + 12 bytes: two sectors of a three-sector area.
    SZSaveProjectParam p;
    p.pData = reinterpret_cast<const uint8_t*>(file.data());
    p.nDataLen = uint32_t(file.size());
    p.nFlashAddr = kArea;
    p.nAreaLen = 3 * 65536;
    CDeviceSimulator sim("127.0.0.2", 9099, 0);
    std::string why;
    ASSERT_TRUE(sim.Start(&why)) << why;
    // The area has three sectors but the image needs only two, so the third must not be erased.
    for (uint32_t k = 0; k < 2; ++k)
        sim.ExpectUdp(Port(0x06, 0x02, Flash(1, 0x24, kArea + k * 65536, 0)), {});
    // Only the first 18 bytes of a page frame are given: the header, whose length covers 266
    // payload bytes (10 + 256), then target 01 and sub-function 85. Address and data are left
    // open, and the last argument of ExpectUdp allows for that.
    const std::string page = Port(0x06, 0x00, std::string(266, '\0')).substr(0, 16) + Hex("01 85");
    // 65,537 bytes are 256 full pages and one byte, so 257 pages.
    for (int i = 0; i < 257; ++i) sim.ExpectUdp(page, {}, true);
    sim.ExpectUdp(Port(0x06, 0x00, std::string(14, '\0')).substr(0, 16) + Hex("01 04"), {}, true);
    sim.ExpectUdp(Query(2), {Answer({{1, 1, 0}}, {})});
    {
        CDeviceChainIOUDP link(Ip("127.0.0.2"), 9099);
        SZSet z(&link);
        ASSERT_NE(z.Op(), nullptr);
        EXPECT_EQ(z.Op()->SaveProjectToSender(2, p), RC_OK);
        EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(300)));
        EXPECT_TRUE(sim.Unexpected().empty());
    }
    std::vector<uint32_t> erased;
    // Byte 17 is the sub-function and bytes 18 to 21 the address, low byte first; 22 bytes is the
    // least that holds both. Each byte passes through uint8_t, since a negative char would
    // otherwise fill the upper bits.
    for (const auto& r : sim.Received())
        if (r.bytes.size() >= 22 && r.bytes[17] == char(0x24))
            erased.push_back(uint32_t(uint8_t(r.bytes[18])) | uint32_t(uint8_t(r.bytes[19])) << 8 |
                             uint32_t(uint8_t(r.bytes[20])) << 16 |
                             uint32_t(uint8_t(r.bytes[21])) << 24);
    sim.Stop();
    EXPECT_EQ(erased, (std::vector<uint32_t>{kArea, kArea + 65536}));
}

// The read-back of an area holding image: the head page, then its 1 KB
// blocks as far as the head's length asks.
SScript ReadScript(const std::string& image, size_t blocks) {
    SScript s = {
        {Port(0x06, 0x02, Flash(1, 0x43, kArea, 0), 1), {ReadAnswer(image.substr(0, 256))}}};
    for (size_t b = 0; b < blocks; ++b) {
        // The start is limited to the image size because substr throws when it begins past the
        // end. A short or empty piece is then filled with zeros, as the sender answers in full
        // blocks of 1024.
        std::string block = image.substr(std::min(image.size(), b * 1024), 1024);
        block.resize(1024, '\0');
        // The blocks start at the area's first byte again, so block 0 contains the head a second
        // time and the file begins at its offset 12.
        s.push_back({Port(0x06, 0x02, Flash(1, 0x44, kArea + uint32_t(b) * 1024, 0), 1),
                     {ReadAnswer(block)}});
    }
    return s;
}

TEST_F(ZFamilyUpgrade, ProjectReadCountsTheHeadInItsBlocks) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    // A 1,020-byte file: with its 12-byte head 1,032 bytes, two blocks.
    const std::string file = Image(1020, 3, 7);
    const uint32_t crc = uint32_t(
        crc32_z(0, reinterpret_cast<const Bytef*>(file.data()), file.size()));  // zlib's CRC-32
    const std::string image = Hex("DD CC BB AA") + LE32(1020) + LE32(crc) + file;
    std::string buffer(4096, '\0');
    SZLoadProjectParam load;
    load.pData = reinterpret_cast<uint8_t*>(&buffer[0]);
    load.nDataLen = 4096;
    load.nFlashAddr = kArea;
    EXPECT_EQ(RunZ(ReadScript(image, 2),
                   [&](CProcessorZOP& o) { return o.ReadProjectFromSender(2, load); }),
              RC_OK);
    // nDataLen goes in as the 4,096 bytes of room and comes back as the file's length, without the
    // head.
    ASSERT_EQ(load.nDataLen, 1020u);
    EXPECT_TRUE(buffer.substr(0, 1020) == file);
}

TEST_F(ZFamilyUpgrade, ProjectRoundTripsToIdenticalBytes) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const std::string file = Image(5000, 5, 11);
    SZSaveProjectParam save;
    save.pData = reinterpret_cast<const uint8_t*>(file.data());
    save.nDataLen = 5000;
    save.nFlashAddr = kArea;
    save.nAreaLen = 65536;
    // What the engine writes is collected from the page frames it sends.
    std::vector<CDeviceSimulator::SReceived> sent;
    CDeviceSimulator sim("127.0.0.2", 9099, 0);
    std::string why;
    ASSERT_TRUE(sim.Start(&why)) << why;
    sim.ExpectUdp(Port(0x06, 0x02, Flash(1, 0x24, kArea, 0)), {});
    const std::string page = Port(0x06, 0x00, std::string(266, '\0')).substr(0, 16) + Hex("01 85");
    // 5000 + 12 = 5012 bytes, rounded up to 20 pages.
    for (int i = 0; i < 20; ++i) sim.ExpectUdp(page, {}, true);
    sim.ExpectUdp(Port(0x06, 0x00, std::string(14, '\0')).substr(0, 16) + Hex("01 04"), {}, true);
    sim.ExpectUdp(Query(2), {Answer({{1, 1, 0}}, {})});
    {
        CDeviceChainIOUDP link(Ip("127.0.0.2"), 9099);
        SZSet z(&link);
        EXPECT_EQ(z.Op()->SaveProjectToSender(2, save), RC_OK);
        EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(300)));
        EXPECT_TRUE(sim.Unexpected().empty());
    }
    // The pages are joined in the order they arrived, so this relies on the engine writing them by
    // ascending address. Frames are picked by exact size, 282 bytes, and by sub-function; the data
    // starts at offset 26.
    std::string flash;
    for (const auto& r : sim.Received())
        if (r.bytes.size() == 16 + 10 + 256 && r.bytes[17] == char(0x85))
            flash += r.bytes.substr(26);
    sim.Stop();
    ASSERT_EQ(flash.size(), 20u * 256u);  // 5,012 bytes to whole pages
    // The magic, then 88 13 00 00, which is 5000.
    EXPECT_EQ(ToHex(flash.substr(0, 8)), "DD CC BB AA 88 13 00 00");

    // Filled with a known byte, so that the last check can show that nothing was written past the
    // 5,000 bytes of the file.
    std::string buffer(65536, '\x5A');
    SZLoadProjectParam load;
    load.pData = reinterpret_cast<uint8_t*>(&buffer[0]);
    load.nDataLen = 65536;
    load.nFlashAddr = kArea;
    // 5,012 bytes rounded up to 5 blocks of 1024.
    EXPECT_EQ(RunZ(ReadScript(flash, 5),
                   [&](CProcessorZOP& o) { return o.ReadProjectFromSender(2, load); }),
              RC_OK);
    ASSERT_EQ(load.nDataLen, 5000u);
    EXPECT_TRUE(buffer.substr(0, 5000) == file);
    EXPECT_EQ(buffer.substr(5000), std::string(65536 - 5000, '\x5A'));
}

TEST_F(ZFamilyUpgrade, ProjectReadBackRefusals) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const std::string file = Image(1000, 5, 11);
    const std::string image = ProjectImage(file, 0xBB9B0EB7);
    std::string corrupt = image;
    // Flips one bit at offset 600, which is byte 588 of the file. The head stays intact, so only
    // the CRC can reveal the change.
    corrupt[600] = char(corrupt[600] ^ 1);
    // The number of blocks in each script shows how far the read gets. A bad head or a length over
    // the capacity (1000 against 999) stops it after the head page; a wrong CRC is noticed only
    // once the block has been read.
    const struct {
        const char* what;
        SScript script;
        uint32_t capacity;
        uint32_t rc;
    } cases[] = {
        {"an erased area has no magic", ReadScript(std::string(1024, '\xFF'), 0), 4096,
         RC_REPLY_CHECK1},
        // Refused before the blocks are read, so nothing lands past the buffer.
        {"a stored length beyond the caller's buffer", ReadScript(image, 0), 999, RC_NULL_OUTPUT},
        {"a file that fails its CRC", ReadScript(corrupt, 1), 4096, 0xE0830037u},
        {"a head too short to hold the length",
         {{Port(0x06, 0x02, Flash(1, 0x43, kArea, 0), 1), {ReadAnswer(Hex("DD CC BB AA 01"))}}},
         4096,
         RC_REPLY_CHECK1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string buffer(4096, '\x5A');
        SZLoadProjectParam load;
        load.pData = reinterpret_cast<uint8_t*>(&buffer[0]);
        load.nDataLen = c.capacity;
        load.nFlashAddr = kArea;
        EXPECT_EQ(
            RunZ(c.script, [&](CProcessorZOP& o) { return o.ReadProjectFromSender(2, load); }),
            c.rc);
        // Set to 0 on each of these refusals, so the capacity passed in cannot be mistaken for a
        // number of bytes read.
        EXPECT_EQ(load.nDataLen, 0u);
        // Even in the CRC case, where the block did arrive, the caller's buffer is untouched: the
        // engine checks the whole file before copying it.
        EXPECT_EQ(buffer, std::string(4096, '\x5A')) << "nothing copied";
    }
}

// Calls the static check directly, without a simulator, a link or the upgrade fixture.
TEST(ZFamilyProjectImage, CheckedBeforeItIsCopied) {
    // Images worked by hand: the CRC-32 of "hello" is 0x3610A686.
    const std::string good = Hex("DD CC BB AA 05 00 00 00 86 A6 10 36") + "hello";
    // A capacity equal to the length is enough. Cut to 16 bytes, the image holds only 4 of its 5
    // file bytes. The huge length passes the capacity check, so the image size has to stop it:
    // 0xFFFFFFFF + 12 in 32 bits would wrap to 11, less than the 12 bytes present, and look valid.
    const struct {
        const char* what;
        std::string image;
        uint32_t capacity;
        uint32_t rc;
    } cases[] = {
        {"good", good, 5, RC_OK},
        {"beyond the capacity", good, 4, RC_NULL_OUTPUT},
        {"shorter than its length", good.substr(0, 16), 5, RC_REPLY_CHECK3},
        {"wrong CRC", Hex("DD CC BB AA 05 00 00 00 86 A6 10 37") + "hello", 5, 0xE0830037u},
        {"empty file, CRC 0", Hex("DD CC BB AA 00 00 00 00 00 00 00 00"), 0, RC_OK},
        {"no magic", Hex("DD CC BB AB 00 00 00 00 00 00 00 00"), 0, RC_REPLY_CHECK1},
        {"a huge length", Hex("DD CC BB AA FF FF FF FF 00 00 00 00"), 0xFFFFFFFFu, RC_REPLY_CHECK3},
        {"no head", Hex("DD CC"), 10, RC_REPLY_CHECK1},
    };
    for (const auto& c : cases) {
        // A value that no case yields, so a refusal can be seen to leave the output alone.
        // ReadProjectFromSender, by contrast, sets its length to 0.
        uint32_t length = 77;
        EXPECT_EQ(
            CProcessorZOP::CheckProjectImage(reinterpret_cast<const unsigned char*>(c.image.data()),
                                             c.image.size(), c.capacity, length),
            c.rc)
            << c.what;
        EXPECT_EQ(length, c.rc == RC_OK ? uint32_t(c.image.size() - 12) : 77u) << c.what;
    }
}

}  // namespace
