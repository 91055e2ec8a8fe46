// The modules behind the receiving cards: the address set, module flash,
// program upgrade and commands, labels, and the state and monitor
// detections, against a simulated S sender whose answers are laid out by
// hand from the packet and answer layouts.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "CardSimFixture.h"
#include "DeviceManager.h"
#include "DeviceSetIO.h"
#include "ReceiverInfo.h"
#include "ProcessorSInfo.h"
#include "DeviceInfo.h"
#include "HwReceiverModule.h"
#include "ModuleAddressSet.h"
#include "ProgressWatcher.h"
#include "ResultCode.h"
#include "TestEnv.h"

using namespace fenxtest;

namespace {

std::vector<std::pair<int, int>> Walk(CModuleAddressSet& set) {
    std::vector<std::pair<int, int>> out;
    SModuleAddress a;
    if (!set.FindFirst(1)) return out;
    bool more = true;
    while (more) {
        more = set.FindNext(a);
        out.emplace_back(a.nGroup, a.nModule);
    }
    return out;
}

// Module packet: code, receiver, operation, count, group, module, bytes 9
// and 10, data from byte 12; at least 128 bytes.
std::string Mod(uint8_t code, unsigned rcv, uint8_t op, uint8_t count, uint8_t group,
                uint8_t module, uint8_t b9, uint8_t b10, const std::string& data = "") {
    std::string p(std::max<size_t>(128, data.size() + 12), '\0');
    p[0] = char(code);
    p[3] = char(rcv >> 8);
    p[4] = char(rcv);
    p[5] = char(op);
    p[6] = char(count);
    p[7] = char(group);
    p[8] = char(module);
    p[9] = char(b9);
    p[10] = char(b10);
    p.replace(12, data.size(), data);
    return p;
}
// Module writing on (0x34) or off (0x33).
std::string Writable(unsigned rcv, uint8_t group, uint8_t module, bool on) {
    return Mod(0x0F, rcv, on ? 0x34 : 0x33, 0, group, module, 0, 0);
}
struct Modules : CCardSimFixture {
    Modules() : CCardSimFixture("127.0.40.8", true) {}
    void AddCard(int rcv, int left, int top, int width, int height) {
        auto* c = new SRcvCardInfo;
        c->portIndex = 1;
        c->rcvIndex = rcv;
        c->areaLeft = left;
        c->areaTop = top;
        c->areaWidth = width;
        c->areaHeight = height;
        s->Store()->AddRcvInfo(c);
    }
};

}  // namespace

TEST(ModuleAddressSet, AddsValidAddressesOnce) {
    CModuleAddressSet set;
    EXPECT_FALSE(set.AddAddress({32, 0}));
    EXPECT_FALSE(set.AddAddress({0, 8}));
    EXPECT_FALSE(set.AddAddress({-1, 0}));
    EXPECT_EQ(set.GetAddressCount(), 0);
    EXPECT_TRUE(set.AddAddress({3, 1}));
    EXPECT_TRUE(set.AddAddress({3, 1}));
    EXPECT_EQ(set.GetAddressCount(), 1);
    EXPECT_TRUE(set.Find(3, 1));
    EXPECT_FALSE(set.Find(1, 3));
}

TEST(ModuleAddressSet, WalksByModuleDownThenGroupUp) {
    CModuleAddressSet set;
    for (SModuleAddress a : {SModuleAddress{5, 0}, {2, 7}, {0, 7}, {31, 3}}) set.AddAddress(a);
    EXPECT_EQ(Walk(set), (std::vector<std::pair<int, int>>{{0, 7}, {2, 7}, {31, 3}, {5, 0}}));
    // The last FindNext is false and still hands back the last address.
    ASSERT_TRUE(set.FindFirst(1));
    SModuleAddress a;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(set.FindNext(a));
    EXPECT_FALSE(set.FindNext(a));
    EXPECT_EQ(a.nGroup, 5);
    EXPECT_EQ(a.nModule, 0);
    // By position: after (31, 3) comes (0, 2) onward.
    EXPECT_TRUE(set.FindNext(31, 3));
    EXPECT_FALSE(set.FindNext(a));
    EXPECT_EQ(a.nGroup, 5);
    EXPECT_TRUE(set.FindNext(30, 7));
    EXPECT_TRUE(set.FindNext(a));
    EXPECT_EQ(a.nGroup, 31);
    EXPECT_EQ(a.nModule, 3);
    EXPECT_FALSE(set.FindNext(5, 0));
}

TEST(ModuleAddressSet, IteratesOnlyInModeOne) {
    CModuleAddressSet set;
    set.AddAddress({1, 1});
    SModuleAddress a;
    EXPECT_FALSE(set.FindFirst(0));
    EXPECT_FALSE(set.FindNext(a));
    EXPECT_EQ(a.nGroup, -1);
    EXPECT_FALSE(set.FindNext(0, 7));
    EXPECT_TRUE(set.FindFirst(1));
    set.Reset();
    EXPECT_EQ(set.GetAddressCount(), 0);
    EXPECT_FALSE(set.FindNext(a)) << "Reset leaves mode 0";
    EXPECT_FALSE(set.FindFirst(1)) << "empty";
    set.Reset();
    set.AddAddress({1, 1});
    EXPECT_FALSE(set.FindNext(0, 7)) << "Reset leaves mode 0";
}

TEST_F(Modules, PageWriteEnablesErasesWritesAndDisables) {
    const std::string page = Pattern(256, 3, 1);
    const auto* data = reinterpret_cast<const unsigned char*>(page.data());
    EXPECT_EQ(s->Op()->ModuleWrite256BytesToFlash(0, 1, 2, 4, 5, 0x12, 0x34, data, 255, 0x2F), 1u);
    EXPECT_EQ(s->Op()->ModuleWrite256BytesToFlash(0, 1, 2, 4, 5, 0x12, 0x34, nullptr, 256, 0x2F),
              RC_NULL_OUTPUT);
    EXPECT_EQ(g_slept.load(), 0u) << "nothing sent";
    sim.ExpectUdp(SFrame(0, 1, Writable(2, 4, 5, true)));
    sim.ExpectUdp(SFrame(0, 1, Mod(0x2F, 2, 0x23, 0, 4, 5, 0x12, 0x34)));
    sim.ExpectUdp(SFrame(0, 1, Mod(0x2F, 2, 0x85, 0, 4, 5, 0x12, 0x34, page)));
    sim.ExpectUdp(SFrame(0, 1, Writable(2, 4, 5, false)));
    EXPECT_EQ(s->Op()->ModuleWrite256BytesToFlash(0, 1, 2, 4, 5, 0x12, 0x34, data, 256, 0x2F),
              RC_OK);
    EXPECT_EQ(g_slept.load(), 30u + 50 + 3000 + 50);
}

TEST_F(Modules, SectorEraseAndReadBack) {
    sim.ExpectUdp(SFrame(0, 1, Writable(3, 1, 6, true)));
    sim.ExpectUdp(SFrame(0, 1, Mod(0x0F, 3, 0x23, 0, 1, 6, 0x07, 0)));
    sim.ExpectUdp(SFrame(0, 1, Writable(3, 1, 6, false)));
    EXPECT_EQ(s->Op()->ModuleClearFlashSector(0, 1, 3, 1, 6, 7), RC_OK);
    // 1500 bytes from page 01:FE: pages 01:FE and 02:02.
    const std::string a = Pattern(1024, 5, 1), b = Pattern(1024, 7, 2);
    sim.ExpectUdp(SFrame(0, 1, Mod(0x2A, 3, 0x44, 1, 1, 6, 0x01, 0xFE)), {MemoryReply(a)});
    sim.ExpectUdp(SFrame(0, 1, Mod(0x2A, 3, 0x44, 1, 1, 6, 0x02, 0x02)), {MemoryReply(b)});
    std::string buffer(1500, '\0');
    EXPECT_EQ(
        s->Op()->ModuleReadFlashToBuffer(0, 1, 3, 1, 6, 0x01, 0xFE,
                                         reinterpret_cast<unsigned char*>(&buffer[0]), 1500, 0x2A),
        RC_OK);
    EXPECT_TRUE(buffer == a + b.substr(0, 476));
    EXPECT_EQ(s->Op()->ModuleReadFlashToBuffer(0, 1, 3, 1, 6, 0, 0,
                                               reinterpret_cast<unsigned char*>(&buffer[0]), 0, 0),
              1u);
}

TEST_F(Modules, ProgramUpgradeOfOneSector) {
    // 600 bytes at 0x30000 with code 0x2B: sector 3, pages 03:00-03:02, the
    // last carrying its 88 bytes.
    const std::string img = Pattern(600, 11, 5);
    sim.ExpectUdp(SFrame(0, 1, Writable(2, 9, 1, true)));
    sim.ExpectUdp(SFrame(0, 1, Mod(0x2B, 2, 0x23, 0, 9, 1, 0x03, 0xFF)));  // byte 10 0xFF
    for (int p = 0; p < 3; ++p)
        sim.ExpectUdp(
            SFrame(0, 1, Mod(0x2B, 2, 0x85, 0, 9, 1, 0x03, uint8_t(p), img.substr(p * 256, 256))));
    sim.ExpectUdp(SFrame(0, 1, Writable(2, 9, 1, false)));
    SUpgradeModuleProgramParam p;
    p.pData = reinterpret_cast<const unsigned char*>(img.data());
    p.nLength = 600;
    p.nStartAddress = 0x30000;
    p.byCommand = 0x2B;
    EXPECT_EQ(s->Op()->UpgradeModule(0, 1, 2, 9, 1, p), RC_OK);
    // 100 ms after enabling, 3 s + 2 s for the first sector, 100 ms before
    // each page and after disabling.
    EXPECT_EQ(g_slept.load(), 100u + 5000 + 3 * 100 + 100);
    p.pData = nullptr;
    EXPECT_EQ(s->Op()->UpgradeModule(0, 1, 2, 9, 1, p), 0xE0830004u);
}

TEST_F(Modules, ProgramUpgradeOfTwoSectors) {
    // 70 000 bytes at 0x10000: sectors 1 and 2 erased (3 s + 2 s, then 3 s),
    // 274 pages from 01:00, the last carrying 70000 - 273 x 256 = 112 bytes.
    const std::string img = Pattern(70000, 13, 7);
    sim.ExpectUdp(SFrame(0, 1, Writable(2, 9, 1, true)));
    sim.ExpectUdp(SFrame(0, 1, Mod(0x2B, 2, 0x23, 0, 9, 1, 0x01, 0xFF)));
    sim.ExpectUdp(SFrame(0, 1, Mod(0x2B, 2, 0x23, 0, 9, 1, 0x02, 0xFF)));
    for (int p = 0; p < 274; ++p) {
        const uint32_t a = 0x10000u + 256u * uint32_t(p);
        sim.ExpectUdp(SFrame(0, 1,
                             Mod(0x2B, 2, 0x85, 0, 9, 1, uint8_t(a >> 16), uint8_t(a >> 8),
                                 img.substr(size_t(p) * 256, 256))));
    }
    sim.ExpectUdp(SFrame(0, 1, Writable(2, 9, 1, false)));
    SUpgradeModuleProgramParam p;
    p.pData = reinterpret_cast<const unsigned char*>(img.data());
    p.nLength = 70000;
    p.nStartAddress = 0x10000;
    p.byCommand = 0x2B;
    SProgressWatcherEx2 watcher;  // range 0 to 100
    p.pWatcher = &watcher;
    CDeviceManager* m = CDeviceManager::getInstance();
    ASSERT_EQ(s->Op()->UpgradeModule(0, 1, 2, 9, 1, p), RC_OK) << "started on the worker";
    for (int i = 0; i < 30000 && !m->GetCurrentProgressbFinish(enTfUpgrade); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(m->GetCurrentProgressbFinish(enTfUpgrade));
    EXPECT_EQ(m->GetCurrentProgressOpRet(enTfUpgrade), RC_OK);
    EXPECT_EQ(g_slept.load(), 100u + 5000 + 3000 + 274 * 100 + 100);
    // Of 100 x 274 + 3000 x 2 + 2000 units, the last published after page
    // 270: 8000 for the erases and 271 pages.
    EXPECT_FLOAT_EQ(m->GetCurrentProgressValue(enTfUpgrade), 35100.0f / 35400.0f);
}

TEST_F(Modules, CrcSwitchAndMaintenanceCommands) {
    // CRC: code, receiver, 81 run / 82 clear, group and module, CRC
    // little-endian at 13, byte 17 = not the range flag, count, ranges.
    const uint32_t ranges[2] = {0x10000, 0x200};
    std::string crc = Mod(0x3C, 4, 0x81, 0, 2, 3, 0, 0);
    crc.replace(13, 10, Hex("78 56 34 12 00 01 00 01 00 00"));
    crc.replace(23, 4, Hex("00 00 02 00"));
    sim.ExpectUdp(SFrame(0, 1, crc));
    std::string clear = crc;
    clear[5] = char(0x82);
    clear[17] = 1;
    sim.ExpectUdp(SFrame(0, 1, clear));
    SExecuteModuleCrcCheckParam run;
    run.byCommand = 0x3C;
    run.bRangeFlag = true;
    run.byCount = 1;
    run.pRanges = ranges;
    run.nCrc = 0x12345678;
    EXPECT_EQ(s->Op()->ExecuteModuleCrcCheck(0, 1, 4, 2, 3, run), RC_OK);
    SClearModuleCrcFlagParam off;
    off.byCommand = 0x3C;
    off.byCount = 1;
    off.pRanges = ranges;
    off.nCrc = 0x12345678;
    EXPECT_EQ(s->Op()->ClearModuleCrcFlag(0, 1, 4, 2, 3, off), RC_OK);

    // Switch, 13 bytes: 61, receiver, switch at 7, mode at 8. Mode 1 then
    // reloads (flags 3), reloads the brightness coefficients, reloads (16).
    std::string sw(13, '\0');
    sw[0] = 0x61;
    sw[4] = 4;
    sw[7] = 9;
    sim.ExpectUdp(SFrame(0, 1, sw));
    SModuleSwitchParam one;
    one.bySwitch = 9;
    EXPECT_EQ(s->Op()->SendModuleSwitchParam(0, 1, 4, one), RC_OK);
    EXPECT_EQ(g_slept.load(), 0u);
    sw[8] = 1;
    sim.ExpectUdp(SFrame(0, 1, sw));
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x06, 4, 0x77, 0, 0, 0, Hex("00 00 01 00 00"))));
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x06, 0xFFFF, 0x66, 0, 0, 0, Hex("00"))));
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x06, 4, 0x77, 0, 0, 0, Hex("01 01 01 00 01"))));
    one.byMode = 1;
    EXPECT_EQ(s->Op()->SendModuleSwitchParam(0, 1, 4, one), RC_OK);
    EXPECT_EQ(g_slept.load(), 300u);

    // Maintenance, 88 bytes: 80, receiver, the two values at 6 and 7.
    std::string mt(88, '\0');
    mt[0] = char(0x80);
    mt[4] = 4;
    mt[6] = 0x11;
    mt[7] = 0x22;
    sim.ExpectUdp(SFrame(0, 1, mt));
    SModuleMainTainParam m;
    m.byValue0 = 0x11;
    m.byValue1 = 0x22;
    EXPECT_EQ(s->Op()->SendModuleMainTainParam(0, 1, 4, m), RC_OK);
}

namespace {

SModuleLable Label(int rcv, int group, int module, unsigned seed) {
    SModuleLable l;
    l.nPort = 1;
    l.nRcvIndex = rcv;
    l.address = {group, module};
    for (int i = 0; i < 512; ++i) l.abyLabel[i] = uint8_t(i * 3 + seed);
    return l;
}

}  // namespace

TEST_F(Modules, LabelsWalkAddressesThenCards) {
    // Card 2 has labels at (5, 0) and (0, 7), card 6 one at (0, 7): the
    // walk visits (0, 7) for card 2 then card 6, then (5, 0) for card 2.
    SModuleLable labels[3] = {Label(2, 5, 0, 1), Label(2, 0, 7, 2), Label(6, 0, 7, 3)};
    const SModuleLable* order[3] = {&labels[1], &labels[2], &labels[0]};
    for (const SModuleLable* l : order)
        sim.ExpectUdp(SFrame(0, 1,
                             Writable(unsigned(l->nRcvIndex), uint8_t(l->address.nGroup),
                                      uint8_t(l->address.nModule), true)));
    for (const SModuleLable* l : order)
        sim.ExpectUdp(SFrame(0, 1,
                             Mod(0x0F, unsigned(l->nRcvIndex), 0x23, 0, uint8_t(l->address.nGroup),
                                 uint8_t(l->address.nModule), 0, 0)));
    for (uint8_t page = 0; page < 2; ++page)
        for (const SModuleLable* l : order)
            sim.ExpectUdp(SFrame(
                0, 1,
                Mod(0x0F, unsigned(l->nRcvIndex), 0x85, 0, uint8_t(l->address.nGroup),
                    uint8_t(l->address.nModule), 0, page,
                    std::string(reinterpret_cast<const char*>(l->abyLabel) + 256 * page, 256))));
    for (const SModuleLable* l : order)
        sim.ExpectUdp(SFrame(0, 1,
                             Writable(unsigned(l->nRcvIndex), uint8_t(l->address.nGroup),
                                      uint8_t(l->address.nModule), false)));
    SModuleLableOPParam p;
    EXPECT_EQ(s->Op()->SendModuleLabel(labels, 3, p), RC_OK);
    EXPECT_EQ(g_slept.load(), 3u * 20 + 25 + 3 * 50 + 3000 + 6 * 20 + 3 * 20 + 20);
    EXPECT_EQ(s->Op()->SendModuleLabel(nullptr, 3, p), RC_NULL_OUTPUT);
    g_slept = 0;
    EXPECT_EQ(s->Op()->ClearModuleLabel(labels, 0, p), 1u) << "nothing sent";
    EXPECT_EQ(g_slept.load(), 25u + 3000 + 20);
}

namespace {

// Fails the sends whose number (from 1) is listed; counts them all.
struct ScriptedIO : CDeviceSetIO {
    ScriptedIO(SCreateSetInfo& info, std::vector<int> failing)
        : CDeviceSetIO(info), fail(std::move(failing)) {}
    using CDeviceSetIO::SendData;
    uint32_t SendData(unsigned int, unsigned int, unsigned char, int, unsigned char,
                      unsigned char* packet, unsigned int) override {
        ++sends;
        ops.push_back(packet[5]);
        return std::find(fail.begin(), fail.end(), sends) != fail.end() ? RC_NO_REPLY : RC_OK;
    }
    std::vector<int> fail;
    std::vector<uint8_t> ops;
    int sends = 0;
};

// Starts a label operation on the worker with the progress bounds 20 to 80
// and waits until its record ends.
template <class Start>
void RunLabelsOnWorker(Start start) {
    SProgressWatcherEx2 watcher;
    watcher.rangeBegin = 20;
    watcher.rangeEnd = 80;
    SModuleLableOPParam p;
    p.pWatcher = &watcher;
    CDeviceManager* m = CDeviceManager::getInstance();
    ASSERT_TRUE(m->GetAllProgressbFinish());
    ASSERT_EQ(start(p), RC_OK) << "started on the worker";
    for (int i = 0; i < 30000 && !m->GetCurrentProgressbFinish(enTfModuleLabel); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(m->GetCurrentProgressbFinish(enTfModuleLabel));
}

}  // namespace

TEST(ModuleLabels, TheFirstFailureIsTheResultAndWritingIsClosedAgain) {
    // Two labels: enable x2, erase x2 (the first fails and ends the erases),
    // pages x4, disable x2 (the last fails too).
    SCreateSetInfo info;
    ScriptedIO io(info, {3, 9});
    CReceiverOP op(nullptr, nullptr, &io);
    const CCountedSleeps sleeps;
    SModuleLable labels[2] = {Label(1, 0, 0, 1), Label(1, 1, 0, 2)};
    SModuleLableOPParam p;
    EXPECT_EQ(op.SendModuleLabel(labels, 2, p), RC_NO_REPLY);
    EXPECT_EQ(io.ops, (std::vector<uint8_t>{0x34, 0x34, 0x23, 0x85, 0x85, 0x85, 0x85, 0x33, 0x33}));
}

TEST(ModuleLabels, SendingGoesOnAfterAFailedEnableAndAFailedPageEndsItsPass) {
    // Two labels at (0, 1) and (0, 0): the first enable fails and the second
    // still runs; the first page 0 fails and ends that pass, page 1 is
    // written for both. On the worker, with bounds 20 to 80, the last
    // progress is address 2 of 2 in the page-1 pass: (20 + 60) / 100.
    SCreateSetInfo info;
    ScriptedIO io(info, {1, 5});
    CReceiverOP op(nullptr, nullptr, &io);
    const CCountedSleeps sleeps;
    SModuleLable labels[2] = {Label(1, 0, 1, 1), Label(1, 0, 0, 2)};
    ASSERT_NO_FATAL_FAILURE(RunLabelsOnWorker(
        [&](SModuleLableOPParam& p) { return op.SendModuleLabel(labels, 2, p); }));
    CDeviceManager* m = CDeviceManager::getInstance();
    EXPECT_EQ(m->GetCurrentProgressOpRet(enTfModuleLabel), RC_NO_REPLY);
    EXPECT_EQ(io.ops, (std::vector<uint8_t>{0x34, 0x34, 0x23, 0x23, 0x85, 0x85, 0x85, 0x33, 0x33}));
    EXPECT_FLOAT_EQ(m->GetCurrentProgressValue(enTfModuleLabel), 0.8f);
    EXPECT_EQ(g_slept.load(), 2u * 20 + 25 + 2 * 50 + 3000 + 3 * 20 + 2 * 20 + 20);
}

TEST(ModuleLabels, ClearingEndsTheEnableAndDisableStepsAtAFailureAndPublishesPerAddress) {
    // Two labels at (0, 1) and (0, 0): the first enable fails and ends the
    // enables; both erases run; the first disable fails and ends the
    // disables. No page is written. On the worker, with bounds 20 to 80,
    // the enable step publishes k / 2 of the range at address k: only the
    // first address is reached, (20 + 60 x 1 / 2) / 100.
    SCreateSetInfo info;
    ScriptedIO io(info, {1, 4});
    CReceiverOP op(nullptr, nullptr, &io);
    const CCountedSleeps sleeps;
    SModuleLable labels[2] = {Label(1, 0, 1, 1), Label(1, 0, 0, 2)};
    ASSERT_NO_FATAL_FAILURE(RunLabelsOnWorker(
        [&](SModuleLableOPParam& p) { return op.ClearModuleLabel(labels, 2, p); }));
    CDeviceManager* m = CDeviceManager::getInstance();
    EXPECT_EQ(m->GetCurrentProgressOpRet(enTfModuleLabel), RC_NO_REPLY);
    EXPECT_EQ(io.ops, (std::vector<uint8_t>{0x34, 0x23, 0x23, 0x33}));
    EXPECT_FLOAT_EQ(m->GetCurrentProgressValue(enTfModuleLabel), 0.5f);
    EXPECT_EQ(g_slept.load(), 20u + 25 + 2 * 50 + 3000 + 20 + 20);
}

// Records the sender and card of every page write.
struct PageRecordingIO : CDeviceSetIO {
    explicit PageRecordingIO(SCreateSetInfo& info) : CDeviceSetIO(info) {}
    using CDeviceSetIO::SendData;
    uint32_t SendData(unsigned int sender, unsigned int, unsigned char, int, unsigned char,
                      unsigned char* packet, unsigned int) override {
        if (packet[5] == 0x85) pages.push_back({sender, unsigned(packet[3]) << 8 | packet[4]});
        return RC_OK;
    }
    std::vector<std::pair<unsigned, unsigned>> pages;  // sender, card
};

TEST(ModuleLabels, CardsAreToldApartBySenderAndByTheWholeIndex) {
    // Three cards at one address: card 2 of sender 0, card 2 of sender 1 and
    // card 258 of sender 0 (258 and 2 share their low byte).
    SCreateSetInfo info;
    PageRecordingIO io(info);
    CReceiverOP op(nullptr, nullptr, &io);
    const CCountedSleeps sleeps;
    SModuleLable labels[3] = {Label(2, 0, 7, 1), Label(2, 0, 7, 2), Label(258, 0, 7, 3)};
    labels[1].nSender = 1;
    SModuleLableOPParam p;
    EXPECT_EQ(op.SendModuleLabel(labels, 3, p), RC_OK);
    const std::vector<std::pair<unsigned, unsigned>> want = {{0, 2}, {1, 2}, {0, 258},
                                                             {0, 2}, {1, 2}, {0, 258}};
    EXPECT_EQ(io.pages, want) << "two pages for each of the three cards";
}

// ---- module detection -----------------------------------------------------------------

TEST(ModuleAnswers, MonitorFieldsFromTheirBytes) {
    // Worked by hand: temperature -2 + 8 / 16, humidity 45 + 50 / 100,
    // voltage (2000 x 3300 / 4096 x 2 + 5) / 1000; the "as stored" fields
    // keep the answer's byte order.
    unsigned char a[41] = {};
    a[2] = 1;
    a[18] = 0xFE;
    a[19] = 8;
    a[20] = 45;
    a[21] = 50;
    a[22] = 0x07;
    a[23] = 0xD0;
    const unsigned char rest[] = {0x12, 0x34, 0x56, 0x78, 0xAB, 0xCD, 0, 0,   0,
                                  7,    1,    2,    3,    4,    9,    8, 0x5A};
    std::memcpy(a + 24, rest, sizeof rest);
    SModuleMonitorItem item;
    std::memset(item.abyReserved, 0xEE, sizeof item.abyReserved);
    CReceiverOP::ReadModuleMonitorAnswer(a, sizeof a, item);
    EXPECT_FALSE(item.bValid);
    EXPECT_TRUE(item.bAnswered) << "byte 2 alone answers";
    EXPECT_FLOAT_EQ(item.fTemperature, -1.5f);
    EXPECT_FLOAT_EQ(item.fHumidity, 45.5f);
    EXPECT_FLOAT_EQ(item.fVoltage, 3.22765625f);
    EXPECT_EQ(item.dwInfo24, 0x12345678u);
    EXPECT_EQ(std::memcmp(&item.wInfo28, a + 28, 2), 0);
    EXPECT_FALSE(item.bFlag32);
    EXPECT_TRUE(item.bFlag33);
    EXPECT_EQ(std::memcmp(&item.nInfo34, a + 34, 4), 0);
    EXPECT_EQ(std::memcmp(&item.wInfo38, a + 38, 2), 0);
    EXPECT_EQ(item.byInfo40, 0x5A);
    for (unsigned char b : item.abyReserved) EXPECT_EQ(b, 0);
}

TEST(ModuleAnswers, ATableReadsAtMost74Entries) {
    // Count 200: entries 0 to 73 fill bytes 22 to 761, the 768 used bytes.
    std::string t(1024, '\0');
    t[5] = char(200);
    for (int i = 0; i < 75; ++i) {
        t[22 + 10 * i] = char(i % 32);
        t[22 + 10 * i + 1] = char(i % 8);
        t[22 + 10 * i + 9] = char(i);
    }
    std::vector<CReceiverOP::SModuleTableEntry> e(100);
    const auto* bytes = reinterpret_cast<const unsigned char*>(t.data());
    ASSERT_EQ(CReceiverOP::ReadModuleTable(bytes, 1024, e.data(), 100), 74);
    EXPECT_EQ(e[73].group, 73 % 32);
    EXPECT_EQ(e[73].module, 73 % 8);
    EXPECT_EQ(e[73].height, 73);
    t[5] = 3;
    EXPECT_EQ(CReceiverOP::ReadModuleTable(bytes, 1024, e.data(), 100), 3);
}

namespace {

// A module table: count at byte 5, entries of group, module, x, y, w, h
// (big-endian 16-bit) from byte 22.
std::string Table(const std::vector<std::array<int, 6>>& entries) {
    std::string t(1024, '\0');
    t[5] = char(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& e = entries[i];
        t.replace(22 + 10 * i, 10,
                  std::string{char(e[0]), char(e[1])} + Be16(unsigned(e[2])) +
                      Be16(unsigned(e[3])) + Be16(unsigned(e[4])) + Be16(unsigned(e[5])));
    }
    return t;
}

// Module-state answer: status, bitmap rows from byte 8 (row r at 8 + r).
std::string State(bool answered, std::vector<std::pair<int, uint8_t>> rows) {
    std::string a(40, '\0');
    a[0] = answered ? 2 : 0;
    for (const auto& r : rows) a[size_t(8 + r.first)] = char(r.second);
    return a;
}

std::string TableRead(unsigned rcv) {
    return SFrame(0, 1, CardFlash(0x06, rcv, 0x44, 1, 7, 6));
}

}  // namespace

struct ModuleDetection : Modules {
    void SetUp() override {
        Modules::SetUp();
        AddCard(0, 100, 50, 64, 32);
        AddCard(1, 164, 50, 64, 32);
    }
    // Card 0 flags (0, 0) in row 0 and (17, 2) in row 3; its table lists
    // (3, 5), (17, 2), (0, 0). Card 1 has not answered; its table has (0, 0).
    void ExpectStates(uint8_t selector) {
        sim.ExpectUdp(Hex("CC 01"),
                      {Answer(State(true, {{0, 0x01}, {3, 0x04}})), Answer(State(false, {{0, 1}})),
                       Answer("", false)},
                      true);
        sim.ExpectUdp(TableRead(0),
                      {MemoryReply(Table(
                          {{3, 5, 0, 32, 32, 16}, {17, 2, 32, 0, 32, 16}, {0, 0, 0, 0, 32, 16}}))});
        sim.ExpectUdp(TableRead(1), {MemoryReply(Table({{0, 0, 0, 0, 64, 32}}))});
        (void)selector;
    }
};

TEST_F(ModuleDetection, StatesInBitmapOrderAndTheRefreshKeepsThem) {
    ExpectStates(1);
    std::unique_ptr<SDetectModuleStateParam> p(new SDetectModuleStateParam);
    EXPECT_EQ(s->Op()->DetectModuleStateInfos(0, 1, *p), RC_OK);
    ASSERT_EQ(p->nStateCount, 2);
    SRcvModuleStateInfo* c0 = p->apStateInfo[0];
    ASSERT_EQ(c0, s->Store()->GetRcvModuleStateInfoByIndex(0, 1, 0));
    EXPECT_EQ(c0->rcArea[0], 100);
    EXPECT_EQ(c0->rcArea[1], 50);
    EXPECT_EQ(c0->rcArea[2], 164);
    EXPECT_EQ(c0->rcArea[3], 82);
    ASSERT_EQ(c0->vecModules.size(), 3u);
    // Rows 0 (group 0), 3 (group 17), 6 (group 3).
    EXPECT_EQ(c0->vecModules[0]->byGroup, 0);
    EXPECT_EQ(c0->vecModules[1]->byGroup, 17);
    EXPECT_EQ(c0->vecModules[1]->byModule, 2);
    EXPECT_EQ(c0->vecModules[2]->byGroup, 3);
    EXPECT_EQ(c0->vecModules[0]->bFlagged, 1);
    EXPECT_EQ(c0->vecModules[1]->bFlagged, 1);
    EXPECT_EQ(c0->vecModules[2]->bFlagged, 0);
    EXPECT_EQ(c0->vecModules[1]->rcModule[2], 64);
    EXPECT_EQ(c0->vecModules[1]->rcModule[3], 16);
    EXPECT_EQ(c0->vecModules[2]->rcModule[1], 32) << "(3, 5) sits at y 32";
    EXPECT_EQ(c0->vecModules[2]->rcModule[3], 48);
    SRcvModuleStateInfo* c1 = p->apStateInfo[1];
    ASSERT_EQ(c1->vecModules.size(), 1u);
    EXPECT_EQ(c1->vecModules[0]->bFlagged, 0) << "no answer: the bitmap counts as zero";
    EXPECT_EQ(c1->vecModules[0]->bAnswered, 0);
    ASSERT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));

    // Mode 8: the information block of a flagged module, and a refusal for
    // one that is in the table but not flagged.
    const std::string block = Pattern(512, 9, 4);
    sim.ExpectUdp(SFrame(0, 1, Mod(0x0F, 0, 0x44, 1, 17, 2, 0, 0)), {MemoryReply(block)});
    sim.ExpectUdp(SFrame(0, 1, Mod(0x0F, 0, 0x44, 1, 3, 5, 0, 0)), {MemoryReply(block)});
    std::unique_ptr<SDetectModuleStateParam> one(new SDetectModuleStateParam);
    one->byMode = 8;
    one->byGroup = 17;
    one->byModule = 2;
    EXPECT_EQ(s->Op()->DetectModuleStateInfos(0, 1, *one), RC_OK);
    const SRcvModuleStateInfo* first = one->apStateInfo[0];  // a packed record: copied out
    EXPECT_EQ(first, c0);
    EXPECT_EQ(c0->vecModules[1]->nInfoLength, 512);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(c0->vecModules[1]->abyModuleInfo), 512),
              block);
    one->byGroup = 3;
    one->byModule = 5;
    EXPECT_EQ(s->Op()->DetectModuleStateInfos(0, 1, *one), 0xE0830042u);
    ASSERT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));

    // Mode 2 refreshes the same records.
    ExpectStates(2);
    std::unique_ptr<SDetectModuleStateParam> r(new SDetectModuleStateParam);
    r->byMode = 2;
    EXPECT_EQ(s->Op()->DetectModuleStateInfos(0, 1, *r), RC_OK);
    EXPECT_EQ(r->nStateCount, 1) << "one card answered";
    EXPECT_EQ(s->Store()->GetRcvModuleStateInfoByIndex(0, 1, 0), c0);
    EXPECT_EQ(c0->vecModules[2]->bValid, 1);
    EXPECT_EQ(c1->vecModules[0]->bValid, 0);
    EXPECT_EQ(c0->vecModules[1]->nInfoLength, 512) << "the record was kept";
    ASSERT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
    const auto got = sim.Received();
    // The refresh asks with selector 2, the detection with 1.
    size_t refreshAt = 0;
    for (size_t i = 0; i < got.size(); ++i)
        if (got[i].bytes.size() > 2 && uint8_t(got[i].bytes[0]) == 0xCC) refreshAt = i;
    EXPECT_NE(got[refreshAt].bytes.find(Hex("0A 02 00 00 00 00")), std::string::npos);
}

namespace {

// Replies by operation: the quick detection's records as the link gathers
// them, and the same module table for every card's table read.
class CDetectionIO final : public CDeviceSetIO {
public:
    CDetectionIO(SCreateSetInfo& info, std::string detection, std::string table)
        : CDeviceSetIO(info), m_detection(std::move(detection)), m_table(std::move(table)) {}
    uint32_t SendData(unsigned, unsigned, unsigned char, int, unsigned char, unsigned char*,
                      unsigned) override {
        return RC_OK;
    }
    uint32_t SendReceiveData(unsigned, unsigned op, unsigned char, int, unsigned char,
                             unsigned char*, unsigned, unsigned, unsigned char* reply,
                             unsigned& replyLen) override {
        // A memory read hands its data from byte 15, after the command (9).
        const std::string r = op == 0x807E
                                  ? m_detection
                                  : std::string(12, '\0') + "\x09" + std::string(2, '\0') + m_table;
        replyLen = unsigned(std::min<size_t>(replyLen, r.size()));
        std::memcpy(reply, r.data(), replyLen);
        return RC_OK;
    }

private:
    std::string m_detection, m_table;
};

}  // namespace

// The middle card of three gives a record that is no answer: two answers
// for three cards, so the port is not taken and none of its cards keeps a
// record.
TEST(ModuleStates, ACardInTheMiddleWithoutAnAnswerFailsThePort) {
    SCreateSetInfo create;
    create.prcClass = enSenderS;
    create.cnntType = enCnntUDPCascade;
    CDeviceInfo info(create);
    auto* sender = new SSenderCardInfo;
    sender->portCount = 1;
    dynamic_cast<CProcessorSInfo*>(info.GetProcessorInfo())->AddSenderSInfo(sender);
    for (int r = 0; r < 3; ++r) {
        auto* card = new SRcvCardInfo;
        card->rcvIndex = r;
        info.GetReceiverInfo()->AddRcvInfo(card);
    }
    const std::string flagged = State(true, {{0, 0x01}});
    CDetectionIO io(create, Answer(flagged) + Answer(flagged, false) + Answer(flagged),
                    Table({{0, 0, 0, 0, 64, 32}}));
    CReceiverOP op(nullptr, &info, &io);
    std::unique_ptr<SDetectModuleStateParam> p(new SDetectModuleStateParam);
    EXPECT_EQ(op.DoDetectModuleStateInfos(0, 0, *p), 0x80000008u);
    EXPECT_EQ(p->nStateCount, 0);
    for (int rcv : {0, 1, 2})
        EXPECT_EQ(info.GetReceiverInfo()->GetRcvModuleStateInfoByIndex(0, 0, rcv), nullptr) << rcv;
}

namespace {

// A set of the connection type 51: every card answers in a 1 KB record of
// its own (op 0x8081), the answer from record byte 13.
class CCardRecordsIO final : public CDeviceSetIO {
public:
    CCardRecordsIO(SCreateSetInfo& info, std::string records, std::string table)
        : CDeviceSetIO(info), m_records(std::move(records)), m_table(std::move(table)) {}
    uint32_t SendData(unsigned, unsigned, unsigned char, int, unsigned char, unsigned char*,
                      unsigned) override {
        return RC_OK;
    }
    uint32_t SendReceiveData(unsigned, unsigned op, unsigned char, int, unsigned char flags,
                             unsigned char*, unsigned, unsigned timeout, unsigned char* reply,
                             unsigned& replyLen) override {
        if (op != 0xFF09) {
            ops.push_back(op);
            flagsSeen.push_back(flags);
            timeouts.push_back(timeout);
            room.push_back(replyLen);
        }
        const std::string r = op == 0x8081
                                  ? m_records
                                  : std::string(12, '\0') + "\x09" + std::string(2, '\0') + m_table;
        replyLen = unsigned(std::min<size_t>(replyLen, r.size()));
        std::memcpy(reply, r.data(), replyLen);
        return RC_OK;
    }
    std::vector<unsigned> ops, timeouts, room;
    std::vector<unsigned char> flagsSeen;

private:
    std::string m_records, m_table;
};

// Record of one card: the 40-byte answer at byte 13.
std::string CardRecord(const std::string& answer) {
    std::string r(1024, '\0');
    r.replace(13, answer.size(), answer);
    return r;
}

}  // namespace

// Connection type 51: one read of 1 KB per card; a record whose byte 13 lacks
// bit 1 counts as zero, so its bitmap is not taken.
TEST(ModuleStates, PerCardRecordsOfConnectionType51) {
    SCreateSetInfo create;
    create.prcClass = enSenderS;
    create.cnntType = enCnntUSBSpecial;
    CDeviceInfo info(create);
    auto* sender = new SSenderCardInfo;
    sender->portCount = 1;
    dynamic_cast<CProcessorSInfo*>(info.GetProcessorInfo())->AddSenderSInfo(sender);
    for (int r = 0; r < 2; ++r) {
        auto* card = new SRcvCardInfo;
        card->rcvIndex = r;
        info.GetReceiverInfo()->AddRcvInfo(card);
    }
    std::string unanswered = State(false, {{0, 0x01}});
    unanswered[0] = 0x01;  // status without bit 1
    CCardRecordsIO io(create, CardRecord(State(true, {{3, 0x04}})) + CardRecord(unanswered),
                      Table({{0, 0, 0, 0, 64, 32}, {17, 2, 64, 0, 64, 32}}));
    CReceiverOP op(nullptr, &info, &io);
    std::unique_ptr<SDetectModuleStateParam> p(new SDetectModuleStateParam);
    EXPECT_EQ(op.DoDetectModuleStateInfos(0, 0, *p), RC_OK);
    ASSERT_EQ(io.ops.size(), 1u);
    EXPECT_EQ(io.ops[0], 0x8081u);
    EXPECT_EQ(io.flagsSeen[0], 0);
    EXPECT_EQ(io.timeouts[0], 200u);
    EXPECT_EQ(io.room[0], 2048u) << "1 KB per card";
    ASSERT_EQ(p->nStateCount, 2);
    const SRcvModuleStateInfo* c0 = p->apStateInfo[0];
    const SRcvModuleStateInfo* c1 = p->apStateInfo[1];
    ASSERT_EQ(c0->vecModules.size(), 2u);
    EXPECT_EQ(c0->vecModules[0]->bFlagged, 0) << "(0, 0): row 0 is clear";
    EXPECT_EQ(c0->vecModules[1]->byGroup, 17);
    EXPECT_EQ(c0->vecModules[1]->bFlagged, 1) << "(17, 2): row 3, bit 2";
    EXPECT_EQ(c0->vecModules[1]->bAnswered, 1);
    ASSERT_EQ(c1->vecModules.size(), 2u);
    EXPECT_EQ(c1->vecModules[0]->bFlagged, 0) << "status bit 1 clear: the bitmap is zero";
    EXPECT_EQ(c1->vecModules[0]->bAnswered, 0);

    // Three cards, two records: the answers differ from the port.
    auto* third = new SRcvCardInfo;
    third->rcvIndex = 2;
    info.GetReceiverInfo()->AddRcvInfo(third);
    std::unique_ptr<SDetectModuleStateParam> q(new SDetectModuleStateParam);
    EXPECT_EQ(op.DoDetectModuleStateInfos(0, 0, *q), 0x80000008u);
    EXPECT_EQ(info.GetReceiverInfo()->GetRcvModuleStateInfoByIndex(0, 0, 0), nullptr);
}

// The last card of the port gives no answer: fewer answers than cards, the
// port is not taken and its module tables are not read.
TEST_F(ModuleDetection, FewerAnswersThanCards) {
    sim.ExpectUdp(Hex("CC 01"), {Answer(State(true, {{0, 0x01}})), Answer("", false)}, true);
    std::unique_ptr<SDetectModuleStateParam> p(new SDetectModuleStateParam);
    EXPECT_EQ(s->Op()->DetectModuleStateInfos(0, 1, *p), 0x80000008u);
    EXPECT_EQ(p->nStateCount, 0);
    for (unsigned rcv : {0u, 1u})
        EXPECT_EQ(s->Store()->GetRcvModuleStateInfoByIndex(0, 1, rcv), nullptr) << rcv;
    ASSERT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
    std::unique_ptr<SDetectModuleStateParam> q(new SDetectModuleStateParam);
    q->byMode = 5;
    EXPECT_EQ(s->Op()->DetectModuleStateInfos(0, 1, *q), 1u);
}

TEST_F(Modules, MonitorsOfAllSendersEndASendersPortsAtAFailure) {
    // Port 0 has no cards (1), which ends sender 0's ports: port 1, which
    // has a card, is not asked, and the last call's result stands.
    AddCard(0, 0, 0, 64, 32);
    std::unique_ptr<SQuickDetectModuleMonitorParam> p(new SQuickDetectModuleMonitorParam);
    p->pWatcher = nullptr;
    EXPECT_EQ(s->Op()->QuickDetectModuleMonitorInfos(0xFFFFFFFFu, -1, -1, *p), 1u);
    EXPECT_EQ(s->Store()->GetRcvModuleMonitorInfoByIndex(0, 1, 0), nullptr);
}

TEST_F(ModuleDetection, MoreAnswersThanCardsDisagreeWithThePort) {
    // Two cards, three answers: 0x80000008, no table read, no records.
    sim.ExpectUdp(Hex("CC 01"),
                  {Answer(State(true, {{0, 0x01}})), Answer(State(true, {{0, 0x01}})),
                   Answer(State(true, {{0, 0x01}})), Answer("", false)},
                  true);
    std::unique_ptr<SDetectModuleStateParam> p(new SDetectModuleStateParam);
    EXPECT_EQ(s->Op()->DetectModuleStateInfos(0, 1, *p), 0x80000008u);
    EXPECT_EQ(p->nStateCount, 0);
    for (unsigned rcv : {0u, 1u})
        EXPECT_EQ(s->Store()->GetRcvModuleStateInfoByIndex(0, 1, rcv), nullptr) << rcv;
    ASSERT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
}

namespace {

// Module information answer data: units at their own bytes up to 33, then
// 34-35 to bytes 33-34, 36-41 to 34-39 and 42 to 22.
std::string Monitor(int8_t degrees, uint8_t sixteenths, uint16_t volts, uint32_t info24) {
    std::string d(43, '\0');
    d[0] = 1;
    d[1] = 1;
    d[18] = char(degrees);
    d[19] = char(sixteenths);
    d[20] = 40;
    d[21] = 25;
    d[22] = d[42] = char(volts >> 8);
    d[23] = char(volts);
    d.replace(24, 4, Be16(info24 >> 16) + Be16(info24 & 0xFFFF));
    return d;
}

}  // namespace

TEST_F(ModuleDetection, MonitorsOncePerFlaggedPosition) {
    ExpectStates(1);
    // (0, 0) is asked for both cards, then (17, 2).
    sim.ExpectUdp(Hex("CC 01"),
                  {Answer(Monitor(-5, 8, 0x0800, 0x01020304)), Answer(Monitor(30, 0, 0x0400, 7)),
                   Answer("", false)},
                  true);
    sim.ExpectUdp(
        Hex("CC 01"),
        {Answer(Monitor(20, 4, 0x0800, 9)), Answer(Monitor(1, 1, 1, 1)), Answer("", false)}, true);
    std::unique_ptr<SQuickDetectModuleMonitorParam> p(new SQuickDetectModuleMonitorParam);
    EXPECT_EQ(s->Op()->QuickDetectModuleMonitorInfos(0, 1, -1, *p), RC_OK);
    SRcvModuleMonitorInfo* m0 = s->Store()->GetRcvModuleMonitorInfoByIndex(0, 1, 0);
    SRcvModuleMonitorInfo* m1 = s->Store()->GetRcvModuleMonitorInfoByIndex(0, 1, 1);
    ASSERT_NE(m0, nullptr);
    ASSERT_NE(m1, nullptr);
    ASSERT_EQ(m0->nItemCount, 3);
    ASSERT_EQ(m1->nItemCount, 1);
    // -5 + 8/16 degrees; 40.25 %; (2048 x 3300 / 4096 x 2 + 5) / 1000 V.
    EXPECT_FLOAT_EQ(m0->pItems[0].fTemperature, -4.5f);
    EXPECT_FLOAT_EQ(m0->pItems[0].fHumidity, 40.25f);
    EXPECT_FLOAT_EQ(m0->pItems[0].fVoltage, 3.305f);
    EXPECT_EQ(m0->pItems[0].dwInfo24, 0x01020304u);
    EXPECT_EQ(m0->pItems[1].byGroup, 17);
    EXPECT_FLOAT_EQ(m0->pItems[1].fTemperature, 20.25f);
    EXPECT_EQ(m0->pItems[2].bAnswered, 0) << "(3, 5) is not flagged and not asked";
    EXPECT_FLOAT_EQ(m1->pItems[0].fTemperature, 30.0f);
    EXPECT_EQ(m1->pItems[0].dwInfo24, 7u) << "card 1 has no (17, 2): its item keeps (0, 0)";
    ASSERT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));

    // One receiver: only card 1's monitor record is replaced.
    ExpectStates(1);
    sim.ExpectUdp(
        Hex("CC 01"),
        {Answer(Monitor(1, 0, 0x0800, 1)), Answer(Monitor(2, 0, 0x0800, 2)), Answer("", false)},
        true);
    sim.ExpectUdp(
        Hex("CC 01"),
        {Answer(Monitor(3, 0, 0x0800, 3)), Answer(Monitor(4, 0, 0x0800, 4)), Answer("", false)},
        true);
    EXPECT_EQ(s->Op()->QuickDetectModuleMonitorInfos(0, 1, 1, *p), RC_OK);
    EXPECT_EQ(s->Store()->GetRcvModuleMonitorInfoByIndex(0, 1, 0), m0) << "card 0 keeps its record";
    SRcvModuleMonitorInfo* n1 = s->Store()->GetRcvModuleMonitorInfoByIndex(0, 1, 1);
    ASSERT_NE(n1, nullptr);
    ASSERT_EQ(n1->nItemCount, 1);
    EXPECT_FLOAT_EQ(n1->pItems[0].fTemperature, 2.0f);
    ASSERT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
}
