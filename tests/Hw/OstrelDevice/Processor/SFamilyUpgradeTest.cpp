// S-family firmware upgrades against simulated senders: the 0x9F, 0x9A, 0x9B
// and 0x87 frames laid out by hand, the page-by-page upgrades, the quick and
// player FPGA upgrades with their waits for the cards, and the upgrade
// record they report through. Pauses are recorded instead of slept.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "DeviceManager.h"
#include "FrameTestUtil.h"
#include "ProcessorTestUtil.h"
#include "ResultCode.h"
#include "SFamilyTestUtil.h"
#include "TestEnv.h"
#include "UpgradeTestUtil.h"

using namespace fenxtest;
using nettest::Ip;

namespace {

const std::string kDone = Hex("AA 03");

const uint8_t* Bytes(const std::string& s) {
    return reinterpret_cast<const uint8_t*>(s.data());
}

using SFamilyUpgrade = CUpgradeFixture<CProcessorSOP>;

using SScript = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Runs call against a fresh simulated sender on 127.0.0.2 that expects the
// script in order; prepare may add sender records first.
uint32_t RunScripted(const SScript& script, const std::function<uint32_t(CProcessorSOP&)>& call,
                     const std::function<void(SSSet&)>& prepare = nullptr) {
    CDeviceSimulator sim("127.0.0.2", 9099, 0);
    StartSim(sim);
    for (const auto& e : script) sim.ExpectUdp(e.first, e.second);
    CDeviceChainIOUDP link(Ip("127.0.0.2"), 9099);
    SSSet s(enCnntUDPCascade, {&link});
    if (prepare) prepare(s);
    const uint32_t rc = call(*s.Op());
    // Every frame sent so far has been handled, unexpected ones too.
    EXPECT_TRUE(sim.Sync());
    EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(300)));
    EXPECT_TRUE(sim.Unexpected().empty()) << (sim.Unexpected().empty() ? "" : sim.Unexpected()[0]);
    return rc;
}

// The detect probe of a cascade position and a sender's answer to it.
std::string Probe(unsigned position) {
    return Hex("AA 44") + char(position << 4) + std::string(259, '\0');
}

std::string DetectAnswer(bool last, uint8_t byteAA) {
    std::string r = SDetectBack(7, last);
    r[0xAA] = char(byteAA);
    return r;
}

TEST_F(SFamilyUpgrade, FramesLaidOutByHand) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const std::string abc = "abc";
    const std::string three = Hex("01 02 03");
    std::vector<unsigned char> readBack(1024);
    const std::vector<SRow> rows = {
        {"clear ARM CRC flags: crc big-endian, address and length 24 bits",
         [](CProcessorSOP& o) {
             SSClearARMCRCFlags p;
             p.mode = 5;
             p.crc = 0x11223344;
             p.address = 0xAABBCCDD;
             p.length = 0x00123456;
             return o.ClearSenderARMCRCFlags(2, p);
         },
         Hex("9A 02 00 10 05 11 22 33 44 BB CC DD 12 34 56 00"),
         {},
         RC_OK},
        {"store the upgrade pack version: the low bytes",
         [](CProcessorSOP& o) {
             SSSaveUpgradeVersion p;
             p.version1 = 0x1203;
             p.version2 = 0x45;
             return o.StoreUpgradePackVersion(2, p);
         },
         Hex("9B 02 00 07 03 45 00"),
         {},
         RC_OK},
        {"quick erase of 1,000,000 bytes",
         [](CProcessorSOP& o) { return o.QuickUpgradeErase(2, 1000000); },
         Hex("9F 02 00 00 10 01 00 04 00 00 00 40 42 0F 00 00"),
         {},
         RC_OK},
        {"quick save",
         [](CProcessorSOP& o) { return o.QuickUpgradeSave(2, 300); },
         Hex("9F 02 00 00 10 03 00 04 00 00 00 2C 01 00 00 00"),
         {},
         RC_OK},
        {"quick CRC of abc is 0x352441C2",
         [&](CProcessorSOP& o) {
             return o.QuickUpgradeCalCRC(2, reinterpret_cast<const unsigned char*>(abc.data()), 3);
         },
         Hex("9F 02 00 00 14 07 00 04 00 00 00 03 00 00 00 C2 41 24 35 00"),
         {},
         RC_OK},
        {"quick CRC of nothing is 0",
         [](CProcessorSOP& o) { return o.QuickUpgradeCalCRC(2, nullptr, 0); },
         Hex("9F 02 00 00 14 07 00 04") + std::string(12, '\0'),
         {},
         RC_OK},
        {"quick write of the block at 1024",
         [&](CProcessorSOP& o) {
             return o.QuickUpgradeWrite(2, 0x400,
                                        reinterpret_cast<const unsigned char*>(three.data()), 3);
         },
         Padded(Hex("9F 02 00 04 10 02 00 00 04 00 00 03 00 00 00 01 02 03"), 1040),
         {},
         RC_OK},
        {"FPGA CRC flags to every sender: address byte FF, no check byte",
         [](CProcessorSOP& o) {
             return o.LatticeClearCRCFlags(0xFFFFFFFFu, 0x020000, 0x300, 0x11223344);
         },
         Padded(Hex("AF 87 FF 02 00 00 00 03 00 44 33 22 11"), 263),
         {},
         RC_OK},
        {"quick read-back of 1 KB with the value 750000",
         [&](CProcessorSOP& o) { return o.QuickUpgradeRead(2, 750000, readBack.data(), 1024); },
         Hex("9F 02 00 00 11 06 00 04 00 B0 71 0B 00 04 00 00 00"),
         // One read frame: 0x8A, 0 in byte 6, the data length in bytes 12
         // and 13, the data from byte 14.
         {Hex("8A 00 00 00 00 00 00 00 00 00 00 00 00 04") + std::string(1024, '\x5A')},
         RC_OK},
    };
    RunRows(rows);
    EXPECT_EQ(readBack[0], 0x5A);
    EXPECT_EQ(readBack[1023], 0x5A);
}

TEST_F(SFamilyUpgrade, MainFlashImageOfTwoSectors) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    // 65537 bytes: two sectors, 257 pages, the last holding one byte.
    const std::string image = Image(65537, 7, 3);
    SScript script = {{FlashFrame(0x23, Hex("20 00 00")), {kDone}},
                      {FlashFrame(0x23, Hex("21 00 00")), {kDone}}};
    for (unsigned j = 0; j < 257; ++j) {
        const std::string field = std::string(1, char(0x20 + (j >> 8))) + char(j & 0xFF) + '\0';
        script.push_back(
            {FlashFrame(0x85, field, Padded(image.substr(j * 256, 256), 256)), {kDone}});
    }
    SSUpgrade u;
    u.pData = Bytes(image);
    u.length = 65537;
    EXPECT_EQ(RunScripted(script, [&](CProcessorSOP& o) { return o.Upgrade(2, u); }), RC_OK);
    EXPECT_EQ(Pauses(), (std::vector<unsigned>{1000, 1000, 1000}));
    EXPECT_FLOAT_EQ(CDeviceManager::getInstance()->GetCurrentProgressValue(enTfUpgrade),
                    258.0f / 259.0f);
    EXPECT_TRUE(CDeviceManager::getInstance()->GetCurrentProgressbFinish(enTfUpgrade));
}

TEST_F(SFamilyUpgrade, PageUpgradeCases) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const std::string image = Image(10, 1, 1);
    const struct {
        const char* what;
        unsigned id;
        bool front;
        const uint8_t* data;
        unsigned length;
        SScript script;
        uint32_t rc;
        std::vector<unsigned> pauses;
    } cases[] = {
        {"255 addresses every sender, which answers nothing",
         255,
         false,
         Bytes(image),
         10,
         {{FlashFrame(0x23, Hex("F0 00 00")), {}}, {FlashFrame(0x85, Hex("F0 00 00"), image), {}}},
         RC_OK,
         {1000, 1000}},
        {"front flash: 50 ms after the erase, 100 ms before each page",
         2,
         true,
         Bytes(image),
         10,
         {{FlashFrame(0x68, Hex("20 00 00")), {kDone}},
          {FlashFrame(0x78, Hex("20 00 00"), image), {kDone}}},
         RC_OK,
         {50, 100, 1000}},
        {"a failed erase ends it before any page",
         2,
         false,
         Bytes(image),
         10,
         {{FlashFrame(0x23, Hex("20 00 00")), {Hex("AA 01")}}},
         RC_REPLY_CHECK1,
         {}},
        {"a failed page ends it",
         2,
         false,
         Bytes(image),
         10,
         {{FlashFrame(0x23, Hex("20 00 00")), {kDone}},
          {FlashFrame(0x85, Hex("20 00 00"), image), {Hex("AA 00")}}},
         RC_REPLY_CHECK1,
         {1000}},
        // Nothing is erased for an image that is not there.
        {"no image", 2, false, nullptr, 10, {}, RC_CANNOT_SERVE, {}},
        {"a length of 0", 2, false, Bytes(image), 0, {}, RC_GENERAL_FAILURE, {1000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearPauses();
        SSUpgrade u;
        u.pData = c.data;
        u.length = c.length;
        u.bFront = c.front;
        EXPECT_EQ(RunScripted(c.script, [&](CProcessorSOP& o) { return o.Upgrade(c.id, u); }),
                  c.rc);
        EXPECT_EQ(Pauses(), c.pauses);
        EXPECT_TRUE(CDeviceManager::getInstance()->GetCurrentProgressbFinish(enTfUpgrade));
        EXPECT_EQ(CDeviceManager::getInstance()->GetCurrentProgressOpRet(enTfUpgrade), c.rc);
    }
}

TEST_F(SFamilyUpgrade, ThreadedUpgradeReportsThroughTheRecordAndRefusesASecond) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceManager* m = CDeviceManager::getInstance();
    const std::string image = Image(10, 1, 1);
    SSUpgrade u;
    u.pData = Bytes(image);
    u.length = 10;
    u.bBackground = true;
    // While record 16 runs nothing is sent.
    m->SetCurrentProgressStart(enTfUpgrade);
    EXPECT_EQ(RunScripted({}, [&](CProcessorSOP& o) { return o.Upgrade(2, u); }), RC_BUSY);
    SSQuickUpgrade q;
    EXPECT_EQ(RunScripted({}, [&](CProcessorSOP& o) { return o.QuickUpgradeFpga(2, q); }), RC_BUSY);
    m->SetCurrentProgressbFinish(enTfUpgrade, true);

    const SScript script = {{FlashFrame(0x23, Hex("20 00 00")), {kDone}},
                            {FlashFrame(0x85, Hex("20 00 00"), image), {kDone}}};
    EXPECT_EQ(RunScripted(script,
                          [&](CProcessorSOP& o) {
                              const uint32_t rc = o.Upgrade(2, u);
                              EXPECT_TRUE(WaitUpgradeFinished());
                              return rc;
                          }),
              RC_OK);
    EXPECT_EQ(m->GetCurrentProgressOpRet(enTfUpgrade), RC_OK);
    EXPECT_FLOAT_EQ(m->GetCurrentProgressValue(enTfUpgrade), 0.5f);
}

TEST_F(SFamilyUpgrade, FpgaImageGoesToTheCardsFpgaFlash) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const std::string image = Image(300, 7, 3);
    SSUpgrade u;
    u.pData = Bytes(image);
    u.length = 300;
    auto withRecord = [](SSSet& s) {
        auto* r = new SSenderCardInfo;
        r->senderID = 0;
        r->fpgaFlashAddress = 0x020000;
        s.Info()->AddSenderSInfo(r);
    };
    // For every sender the address comes from the record at index 0; the
    // senders answer none of the frames.
    const SScript script = {
        {LatticeFrame(0x32, Hex("FF 02 00")), {}},
        {LatticeFrame(0x86, Hex("FF 02 00"), image.substr(0, 256)), {}},
        {LatticeFrame(0x86, Hex("FF 02 01"), Padded(image.substr(256), 256)), {}},
    };
    EXPECT_EQ(
        RunScripted(
            script, [&](CProcessorSOP& o) { return o.UpgradeFPGA(0xFFFFFFFFu, u); }, withRecord),
        RC_OK);
    EXPECT_EQ(Pauses(), (std::vector<unsigned>{1000, 20, 20}));
    // Without the record there is no address to write to.
    EXPECT_EQ(RunScripted({}, [&](CProcessorSOP& o) { return o.UpgradeFPGA(2, u); }),
              RC_GENERAL_FAILURE);
}

TEST_F(SFamilyUpgrade, FpgaAddressComesFromTheRecordAtTheSendersIndex) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const std::string image = Image(300, 5, 9);
    SSUpgrade u;
    u.pData = Bytes(image);
    u.length = 300;
    auto twoRecords = [](SSSet& s) {
        const unsigned addresses[2] = {0x020000, 0x040000};
        for (unsigned i = 0; i < 2; ++i) {
            auto* r = new SSenderCardInfo;
            r->senderID = i;
            r->fpgaFlashAddress = addresses[i];
            s.Info()->AddSenderSInfo(r);
        }
    };
    // Sender 1 writes at its own record's address, 0x040000 (sector 4),
    // and answers each frame.
    const SScript second = {
        {LatticeFrame(0x32, Hex("01 04 00")), {kDone}},
        {LatticeFrame(0x86, Hex("01 04 00"), image.substr(0, 256)), {kDone}},
        {LatticeFrame(0x86, Hex("01 04 01"), Padded(image.substr(256), 256)), {kDone}},
    };
    EXPECT_EQ(RunScripted(
                  second, [&](CProcessorSOP& o) { return o.UpgradeFPGA(1, u); }, twoRecords),
              RC_OK);
    // 255 stands for every sender: record 0's address, sent to all.
    const SScript all = {
        {LatticeFrame(0x32, Hex("FF 02 00")), {}},
        {LatticeFrame(0x86, Hex("FF 02 00"), image.substr(0, 256)), {}},
        {LatticeFrame(0x86, Hex("FF 02 01"), Padded(image.substr(256), 256)), {}},
    };
    EXPECT_EQ(RunScripted(
                  all, [&](CProcessorSOP& o) { return o.UpgradeFPGA(255, u); }, twoRecords),
              RC_OK);
}

TEST_F(SFamilyUpgrade, QuickUpgradeWaitsForEveryCardToStoreAndVerify) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const std::string image = Image(3000, 13, 1);
    std::string padded = Padded(image, 3072);
    SScript head = {{Hex("9F 00 00 00 10 01 00 04 00 00 00 B8 0B 00 00 00"), {}}};
    for (unsigned k = 0; k < 3; ++k) {
        std::string f = Hex("9F 00 00 04 10 02 00") + char(0) + char((k * 4) & 0xFF) + '\0' + '\0' +
                        Hex("00 04 00 00") + padded.substr(k * 1024, 1024) + '\0';
        head.push_back({f, {}});
    }
    head.push_back({Hex("9F 00 00 00 10 03 00 04 00 00 00 B8 0B 00 00 00"), {}});

    // One sender: stored, then verified.
    SScript ok = head;
    ok.push_back({Probe(0), {DetectAnswer(true, 0x10)}});
    // CRC-32 of the 3072 padded bytes, from python3's zlib.
    ok.push_back({Hex("9F 00 00 00 14 07 00 04 00 00 00 00 0C 00 00 A9 63 7D 4A 00"), {}});
    ok.push_back({Probe(0), {DetectAnswer(true, 0x01)}});
    SSQuickUpgrade q;
    q.pData = reinterpret_cast<uint8_t*>(&padded[0]);
    q.length = 3000;
    q.count = 1;
    EXPECT_EQ(RunScripted(ok, [&](CProcessorSOP& o) { return o.QuickUpgradeFpga(0, q); }), RC_OK);
    EXPECT_FLOAT_EQ(CDeviceManager::getInstance()->GetCurrentProgressValue(enTfUpgrade), 1.0f);

    // Three of four store it: the budget of 500 + 9 ms runs out (one
    // detection, at its start) and the CRC is never sent.
    SScript three = head;
    three.push_back({Probe(0), {DetectAnswer(false, 0x10)}});
    three.push_back({Probe(1), {DetectAnswer(false, 0x10)}});
    three.push_back({Probe(2), {DetectAnswer(false, 0x00)}});
    three.push_back({Probe(3), {DetectAnswer(true, 0x10)}});
    q.count = 4;
    ClearPauses();
    EXPECT_EQ(RunScripted(three, [&](CProcessorSOP& o) { return o.QuickUpgradeFpga(0, q); }),
              RC_GENERAL_FAILURE);
    // 1 ms after the erase, each block and the save, then six rounds.
    EXPECT_EQ(PauseSum(), 5u + 600u);

    SSQuickUpgrade none;
    EXPECT_EQ(RunScripted({}, [&](CProcessorSOP& o) { return o.QuickUpgradeFpga(0, none); }),
              RC_CANNOT_SERVE);
}

// The head of a quick upgrade: erase, the 1 KB blocks of the padded image,
// save.
SScript QuickHead(const std::string& padded, unsigned length) {
    std::string len(4, '\0');
    for (int i = 0; i < 4; ++i) len[i] = char(length >> (8 * i));
    SScript head = {{Hex("9F 00 00 00 10 01 00 04 00 00 00") + len + '\0', {}}};
    for (unsigned k = 0; k < padded.size() / 1024; ++k) {
        std::string off(4, '\0');
        for (int i = 0; i < 4; ++i) off[i] = char((k * 1024) >> (8 * i));
        head.push_back({Hex("9F 00 00 04 10 02 00") + off + Hex("00 04 00 00") +
                            padded.substr(k * 1024, 1024) + '\0',
                        {}});
    }
    head.push_back({Hex("9F 00 00 00 10 03 00 04 00 00 00") + len + '\0', {}});
    return head;
}

TEST_F(SFamilyUpgrade, QuickUpgradeBudgetAndVerificationTime) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    // 33 blocks, one unit: the wait budget is 500 + 99 = 599 ms, six rounds
    // of 100 ms; the progress counts 3 a block and 100 a round out of
    // 500 + 198 + 12000.
    {
        const std::string image = Image(33 * 1024, 5, 9);
        SScript script = QuickHead(image, 33 * 1024);
        script.push_back({Probe(0), {DetectAnswer(true, 0x10)}});
        SSQuickUpgrade q;
        q.pData = reinterpret_cast<uint8_t*>(const_cast<char*>(image.data()));
        q.length = 33 * 1024;
        q.count = 2;  // the second sender never reports
        ClearPauses();
        EXPECT_EQ(RunScripted(script, [&](CProcessorSOP& o) { return o.QuickUpgradeFpga(0, q); }),
                  RC_GENERAL_FAILURE);
        EXPECT_EQ(PauseSum(), 1u + 33u + 1u + 600u);
        EXPECT_NEAR(CDeviceManager::getInstance()->GetCurrentProgressValue(enTfUpgrade),
                    (33.0 * 3 + 600) / 12698.0, 1e-6);
    }
    // Stored at once but never verified: 120 rounds of 100 ms with a
    // detection every tenth, then the 20 closing steps.
    {
        const std::string image = Image(3000, 13, 1);
        const std::string padded = Padded(image, 3072);
        SScript script = QuickHead(padded, 3000);
        script.push_back({Probe(0), {DetectAnswer(true, 0x10)}});
        script.push_back({Hex("9F 00 00 00 14 07 00 04 00 00 00 00 0C 00 00 A9 63 7D 4A 00"), {}});
        for (int i = 0; i < 12; ++i) script.push_back({Probe(0), {DetectAnswer(true, 0x10)}});
        SSQuickUpgrade q;
        q.pData = reinterpret_cast<uint8_t*>(const_cast<char*>(padded.data()));
        q.length = 3000;
        q.count = 1;
        ClearPauses();
        EXPECT_EQ(RunScripted(script, [&](CProcessorSOP& o) { return o.QuickUpgradeFpga(0, q); }),
                  RC_GENERAL_FAILURE);
        EXPECT_EQ(PauseSum(), 5u + 100u + 2000u + 12000u + 2000u);
    }
}

TEST(SFamilyQuickUpgradeBudget, MillionByteImage) {
    // B = 977 blocks, U = 16 units: budget 10931 ms, total 25862 units.
    const unsigned length = 1000000;
    const unsigned blocks = (length + 1023) / 1024, units = (length + 65535) / 65536;
    EXPECT_EQ(blocks, 977u);
    EXPECT_EQ(units, 16u);
    EXPECT_EQ(units * 500 + blocks * 3, 10931u);
    EXPECT_EQ(units * 500 + blocks * 6 + 12000, 25862u);
}

TEST_F(SFamilyUpgrade, PlayerFpgaMarksEveryEntry) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const std::string image = Image(300, 7, 3);
    const std::string pages = Padded(image, 512);
    // CRC-32 of the 512 padded bytes (python3's zlib): 0xA060AFEB.
    const std::string clear = Padded(Hex("AF 87 00 02 00 00 00 02 00 EB AF 60 A0"), 263);
    const SScript full = {
        {LatticeFrame(0x32, Hex("00 02 00")), {kDone}},
        {LatticeFrame(0x86, Hex("00 02 00"), pages.substr(0, 256)), {kDone}},
        {LatticeFrame(0x86, Hex("00 02 01"), pages.substr(256)), {kDone}},
        {clear, {}},
        {Probe(0), {kDone}},
    };
    const struct {
        const char* what;
        uint16_t low;
        SScript script;
        uint32_t rc;
        uint16_t status;
    } cases[] = {
        {"the card reports 256 + 44 bytes: no mark", 44, full, RC_OK, 0},
        {"the card reports 256 + 0: marked 10 and still written", 0, full, RC_OK, 10},
        {"the status probe does not report done",
         44,
         {full[0], full[1], full[2], full[3], {Probe(0), {Hex("AA 05")}}},
         0xE0831502u,
         0},
        {"a failed erase marks 3", 44, {{full[0].first, {Hex("AA 01")}}}, RC_REPLY_CHECK1, 3},
        {"a failed write marks 4",
         44,
         {full[0], {full[1].first, {Hex("AA 02")}}},
         RC_REPLY_CHECK1,
         4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SSUpgradeStatus status[2];
        SSQuickUpgrade q;
        q.pData = reinterpret_cast<uint8_t*>(const_cast<char*>(image.data()));
        q.length = 300;
        q.pStatus = status;
        q.count = 2;
        EXPECT_EQ(RunScripted(
                      c.script, [&](CProcessorSOP& o) { return o.UpgradePlayerFPGA(0, q); },
                      [&](SSSet& s) {
                          auto* r = new SSenderCardInfo;
                          r->fpgaFlashAddress = 0x020000;
                          r->fpgaImageSizeHigh = 256;
                          r->fpgaImageSizeLow = c.low;
                          s.Info()->AddSenderSInfo(r);
                      }),
                  c.rc);
        EXPECT_EQ(status[0].wStatus, c.status);
        EXPECT_EQ(status[1].wStatus, c.status);
    }
    SSQuickUpgrade q;
    EXPECT_EQ(RunScripted({}, [&](CProcessorSOP& o) { return o.UpgradePlayerFPGA(0, q); }),
              RC_GENERAL_FAILURE);
}

TEST_F(SFamilyUpgrade, ClearingTheFpgaCrcFlagsAsksSenderZeroForTheStatus) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const std::string clear = Padded(Hex("AF 87 02 02 00 00 00 02 00 44 33 22 11"), 263);
    SSClearLatticeCRCFlags f;
    f.crc = 0x11223344;
    f.address = 0x020000;
    f.length = 0x200;
    EXPECT_EQ(RunScripted({{clear, {}}, {Probe(0), {kDone}}},
                          [&](CProcessorSOP& o) { return o.ClearSenderLatticeCRCFlags(2, f); }),
              RC_OK);
}

TEST_F(SFamilyUpgrade, VerifyPageOfTheMicrocontroller) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const std::string page = Padded(Hex("77"), 256);
    const struct {
        const char* what;
        bool front;
        SScript script;
        uint32_t rc;
        std::vector<unsigned> pauses;
    } cases[] = {
        {"main: 16 KB erase, 100 ms, the page",
         false,
         {{FlashFrame(0x70, Hex("20 40 00")), {kDone}},
          {FlashFrame(0x72, Hex("20 40 00"), page), {kDone}}},
         RC_OK,
         {100}},
        {"front: 64 KB erase, 1.5 s, the page",
         true,
         {{FlashFrame(0x60, Hex("20 40 00")), {kDone}},
          {FlashFrame(0x61, Hex("20 40 00"), page), {kDone}}},
         RC_OK,
         {1500}},
        {"a failed erase writes nothing",
         false,
         {{FlashFrame(0x70, Hex("20 40 00")), {Hex("AA 00")}}},
         RC_REPLY_CHECK1,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearPauses();
        SSUpgrade u;
        u.address = 0x4000;
        u.bFront = c.front;
        EXPECT_EQ(RunScripted(c.script, [&](CProcessorSOP& o) { return o.UpgradeVerifyArm(2, u); }),
                  c.rc);
        EXPECT_EQ(Pauses(), c.pauses);
    }
}

}  // namespace
