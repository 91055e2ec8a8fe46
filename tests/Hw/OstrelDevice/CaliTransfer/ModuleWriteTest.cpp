// Writing coefficients into module flash through a simulated S sender:
// write enable, sector erase, page and write disable packets written from
// the packet layouts, the line CRC from python3's zlib.crc32.
#include <gtest/gtest.h>

#include <algorithm>

#include "CNewBrightCorrectCoef.h"
#include "CNewChromaCorrectCoef.h"
#include "CaliTestUtil.h"
#include "DeviceManager.h"
#include "DeviceSetIO.h"
#include "ProcessorOP.h"
#include "ProgressWatcher.h"
#include "ResultCode.h"

using namespace fenxtest;

namespace {

struct ModuleWrite : CaliSim {
    ModuleWrite() : CaliSim("127.0.54.9") {}
    // Card 2 of port 1 on a quick sender, taking its coefficients through its SDRAM.
    SRcvCardInfo* SdramCard() {
        QuickSender();
        SRcvCardInfo* c = s->Store()->GetRcvInfoByID(0, 1, 2);
        c->caliCapA = 0x04;
        savedCards.push_back(c);
        return c;
    }
    // Every module enabled, the 8 bytes of item kind into card 2's SDRAM, the modules disabled.
    void ExpectSdramWrite(uint8_t kind, const char* bytes) {
        sim.ExpectUdp(SFrame(0, 255, ModulePacket(0xFFFF, 0x34, 255, 255)));
        sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 5, kind, 0, 8)));
        sim.ExpectUdp(SFrame(0, 1, SdramData(2, 0, Hex(bytes))));
        sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 3, kind, 0, 8)));
        sim.ExpectUdp(SFrame(0, 255, ModulePacket(0xFFFF, 0x33, 255, 255)));
    }
    void SetUp() override {
        CaliSim::SetUp();
        AddCard(1, 2, 2, 1);
        set.AllocateCaliBuf(2, 1);
        std::vector<S3WordCoef> words{{{0xFFFF, 0x8080, 0x0000}}, {{0xFFFF, 0xFFFF, 0xFFFF}}};
        set.SetParam(0, 0, 2, 1, words.data());
        ASSERT_EQ(io->SetCorrectCoefPtr(0, &set), 0u);
        io->SetModuleRecords(
            [this](uint32_t, int port, int card, std::vector<CCaliDataIO::SModuleCard>& out) {
                if (port == 1 && (card == 2 || card == 0xFFFF || card == -1)) out.push_back(record);
            });
        record.port = 1;
        record.card = 2;
        record.rect = SRect{0, 0, 2, 1};
        CCaliDataIO::SModuleEntry m;
        m.first = 0;
        m.second = 1;
        m.present = true;
        m.rect = SRect{0, 0, 2, 1};
        record.modules.push_back(m);
    }
    // Module 0/1 of card 2 written with one page at a sector: write enable,
    // erase, the page (padded to 256 bytes), write disable, then the reload.
    void ExpectOnePage(uint8_t sector, const char* pageHex) {
        std::string page = Hex(pageHex);
        page.resize(256, '\0');
        sim.ExpectUdp(SFrame(0, 1, ModulePacket(2, 0x34, 0, 1)));
        sim.ExpectUdp(SFrame(0, 1, ModulePacket(2, 0x23, 0, 1, sector)));
        sim.ExpectUdp(SFrame(0, 1, ModulePacket(2, 0x85, 0, 1, sector, page)));
        sim.ExpectUdp(SFrame(0, 1, ModulePacket(2, 0x33, 0, 1)));
        sim.ExpectUdp(SFrame(0, 1, Reload()));
    }
    CCNewBrightCorrectCoef set;
    CCaliDataIO::SModuleCard record;
};

TEST_F(ModuleWrite, EightBitBrightnessEnablesErasesWritesDisablesAndReloads) {
    // One line of two points: b, g, r, marker, then its CRC-32.
    ExpectOnePage(1, "00 80 FF 80 FF FF FF 80 8B 62 17 A6");
    EXPECT_EQ(io->WriteCoefToMoudle(nullptr, 1, 2, false, false, 0), 0u);
    // 3000 ms a sector + 1 module x 20 ms a page + 2 x 5 ms + 10 a port.
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 3040.0f);
    // Booked: 5 enable, 50 the erase, 15 x 200 its wait, 20 the page, 5 disable, 10 the reload.
    EXPECT_FLOAT_EQ(io->ProgressDone(), 3090.0f);
    std::vector<unsigned> want{5, 25};
    want.insert(want.end(), 15, 200);
    want.insert(want.end(), {20, 25, 5, 20, 10});
    EXPECT_EQ(slept, want);
}

// The module's place on the screen adds the card's place in its port area
// and the screen offset: the module at (0, 0) of a card at x 1, offset 1,
// takes the points from x 2.
TEST_F(ModuleWrite, ModuleAtTheCardsPlaceAndTheScreenOffset) {
    CCNewBrightCorrectCoef wide;
    wide.AllocateCaliBuf(4, 1);
    std::vector<S3WordCoef> words{
        {{0, 0, 0}}, {{0, 0, 0}}, {{0xFFFF, 0x8080, 0x0000}}, {{0xFFFF, 0xFFFF, 0xFFFF}}};
    wide.SetParam(0, 0, 4, 1, words.data());
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &wide), 0u);
    ASSERT_EQ(io->SetScOffset(1, 0), 0u);
    record.rect = SRect{1, 0, 3, 1};
    ExpectOnePage(1, "00 80 FF 80 FF FF FF 80 8B 62 17 A6");
    EXPECT_EQ(io->WriteCoefToMoudle(nullptr, 1, 2, false, false, 0), 0u);
}

TEST_F(ModuleWrite, ThroughTheCardSdramBetweenEnablingAndDisablingEveryModule) {
    SRcvCardInfo* c = SdramCard();
    // Every module of every card on every port; kind 2, 0 for modules.
    ExpectSdramWrite(2, "00 80 FF 80 FF FF FF 80");
    EXPECT_EQ(io->WriteCoefToMoudle(nullptr, 1, 2, false, false, 0), 0u);
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 100.0f);
    std::vector<unsigned> want{100};
    want.insert(want.end(), 100, 10);
    want.insert(want.end(), 5, 200);
    want.push_back(100);
    EXPECT_EQ(slept, want);

    // A save never confirmed: the modules are disabled all the same.
    savedCards.clear();
    c->caliSaveFinished = 0;
    ExpectSdramWrite(2, "00 80 FF 80 FF FF FF 80");
    // The watcher's flag byte tells the caller the SDRAM road was taken.
    uint8_t tookSdram = 0;
    SProgressWatcherEx2 w;
    w.pReserved = &tookSdram;
    EXPECT_EQ(io->WriteCoefToMoudle(&w, 1, 2, false, false, 0), 0xE0830034u);
    EXPECT_EQ(tookSdram, 1);
}

TEST_F(ModuleWrite, EightBitChromaFirstRegionInSector1SecondInSector3) {
    CCNewChromaCorrectCoef chroma;
    chroma.AllocateCaliBuf(2, 1);
    S9WordCoef words[2] = {{{0xFFFF, 0xFFFF, 2570, 5140, 0x8080, 7710, 10280, 12850, 0}},
                           {{0xFFFF, 0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF}}};
    chroma.SetParam(0, 0, 2, 1, words);
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &chroma), 0u);
    std::string first = Hex("00 80 FF FF FF FF FF C0 05 54 49 AB");
    first.resize(256, '\0');
    std::string second = Hex("32 EA 51 0A 00 00 00 00 C3 B1 78 88");
    second.resize(256, '\0');
    sim.ExpectUdp(SFrame(0, 1, ModulePacket(2, 0x34, 0, 1)));
    sim.ExpectUdp(SFrame(0, 1, ModulePacket(2, 0x23, 0, 1, 1)));
    sim.ExpectUdp(SFrame(0, 1, ModulePacket(2, 0x85, 0, 1, 1, first)));
    sim.ExpectUdp(SFrame(0, 1, ModulePacket(2, 0x23, 0, 1, 3)));
    sim.ExpectUdp(SFrame(0, 1, ModulePacket(2, 0x85, 0, 1, 3, second)));
    sim.ExpectUdp(SFrame(0, 1, ModulePacket(2, 0x33, 0, 1)));
    sim.ExpectUdp(SFrame(0, 1, Reload()));
    EXPECT_EQ(io->WriteCoefToMoudle(nullptr, 1, 2, true, false, 0), 0u);
    std::vector<unsigned> want{5, 25};
    want.insert(want.end(), 15, 200);
    want.insert(want.end(), {20, 20});
    want.insert(want.end(), 15, 200);
    want.insert(want.end(), {20, 25, 5, 20, 10});
    EXPECT_EQ(slept, want);
}

// Records the packets a writer sends; the write-enable packets fail.
struct FailingEnableIO : CDeviceSetIO {
    explicit FailingEnableIO(SCreateSetInfo& info) : CDeviceSetIO(info) {}
    using CDeviceSetIO::SendData;
    uint32_t SendData(unsigned int, unsigned int, unsigned char, int, unsigned char,
                      unsigned char* packet, unsigned int len) override {
        packets.emplace_back(reinterpret_cast<const char*>(packet), len);
        return packets.back() == ModulePacket(2, 0x34, 0, 1) ? RC_SEND_FAILED : RC_OK;
    }
    bool Sent(const std::string& p) const {
        return std::find(packets.begin(), packets.end(), p) != packets.end();
    }
    std::vector<std::string> packets;
};

// A failed write enable ends a brightness write, the module disabled again;
// the chroma writer goes on with its erases and pages.
TEST_F(ModuleWrite, AFailedWriteEnableEndsOnlyTheBrightnessWrite) {
    CCNewChromaCorrectCoef chroma;
    chroma.AllocateCaliBuf(2, 1);
    S9WordCoef words[2] = {{{0xFFFF, 0xFFFF, 2570, 5140, 0x8080, 7710, 10280, 12850, 0}},
                           {{0xFFFF, 0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF}}};
    chroma.SetParam(0, 0, 2, 1, words);
    for (bool isChroma : {false, true}) {
        SCOPED_TRACE(isChroma);
        SCreateSetInfo create;
        FailingEnableIO rec(create);
        auto* op = dynamic_cast<CProcessorOP*>(s->set->GetDeviceOP()->GetProcessorOP());
        CCaliDataIO w(s->Op(), op, dynamic_cast<CDeviceInfo*>(s->set->GetDeviceInfo()), &rec);
        w.SetSleep([](unsigned) {});
        w.SetClock([] { return uint64_t(0); });
        ASSERT_EQ(w.ChangeSendCard(0), 0u);
        w.SetModuleRecords(
            [this](uint32_t, int port, int card, std::vector<CCaliDataIO::SModuleCard>& out) {
                if (port == 1 && card == 2) out.push_back(record);
            });
        if (isChroma) {
            ASSERT_EQ(w.SetCorrectCoefPtr(0, &chroma), 0u);
        } else {
            ASSERT_EQ(w.SetCorrectCoefPtr(0, &set), 0u);
        }
        // The chroma write ends with the reload, which goes to the sender.
        if (isChroma) sim.ExpectUdp(SFrame(0, 1, Reload()));
        w.WriteCoefToMoudle(nullptr, 1, 2, isChroma, false, 0);
        EXPECT_TRUE(rec.Sent(ModulePacket(2, 0x34, 0, 1)));
        EXPECT_EQ(rec.Sent(ModulePacket(2, 0x23, 0, 1, 1)), isChroma) << "first region erased";
        EXPECT_EQ(rec.Sent(ModulePacket(2, 0x23, 0, 1, 3)), isChroma) << "second region erased";
        EXPECT_TRUE(rec.Sent(ModulePacket(2, 0x33, 0, 1))) << "disabled again";
    }
}

TEST_F(ModuleWrite, ACancelledWriteStillDisablesTheModules) {
    CDeviceManager* m = CDeviceManager::getInstance();
    m->SetCurrentProgressStart(enTfReadbackCaliCoef);
    m->CancelCurrentProgressOp(enTfReadbackCaliCoef);
    sim.ExpectUdp(SFrame(0, 1, ModulePacket(2, 0x34, 0, 1)));
    sim.ExpectUdp(SFrame(0, 1, ModulePacket(2, 0x23, 0, 1, 1)));
    sim.ExpectUdp(SFrame(0, 1, ModulePacket(2, 0x33, 0, 1)));
    const uint32_t rc = io->WriteCoefToMoudle(nullptr, 1, 2, false, false, 0);
    m->SetCurrentProgressbFinish(enTfReadbackCaliCoef, true);
    EXPECT_EQ(rc, 0xE0831021u);
}

TEST_F(ModuleWrite, ModulesThatCannotBeWrittenAreRefused) {
    uint16_t module = 0x0001;
    int port = 1, card = 2;
    // An absent module is skipped: nothing to write.
    record.modules[0].present = false;
    EXPECT_EQ(io->WriteCoefToMoudleEx(nullptr, 1, &port, &card, &module, false, false, 0),
              0xE0831224u);
    // A module whose image would not fit one 128 KiB region is refused,
    // and with it nothing is left to write.
    record.modules[0].present = true;
    record.rect = SRect{0, 0, 200, 200};
    record.modules[0].rect = SRect{0, 0, 200, 200};
    EXPECT_EQ(io->WriteCoefToMoudleEx(nullptr, 1, &port, &card, &module, false, false, 0),
              0xE0831224u);
    // A module reaching past its card is skipped.
    record.rect = SRect{0, 0, 2, 1};
    record.modules[0].rect = SRect{0, 0, 3, 1};
    EXPECT_EQ(io->WriteCoefToMoudleEx(nullptr, 1, &port, &card, &module, false, false, 0),
              0xE0831224u);
    // A card index of 2048 is refused: nothing to write.
    record.rect = SRect{0, 0, 2, 1};
    record.modules[0].rect = SRect{0, 0, 2, 1};
    record.card = 2048;
    EXPECT_EQ(io->WriteCoefToMoudleEx(nullptr, 1, &port, &card, &module, false, false, 0),
              0xE0831224u);
    record.card = 2;
    CCaliDataIO::SModuleEntry big = record.modules[0];
    big.second = 2;
    big.rect = SRect{0, 0, 200, 200};
    record.rect = SRect{0, 0, 200, 200};
    record.modules.push_back(big);
    // A refused module refuses the write wherever it stands in the list; it
    // used to count only when examined last, the others written and 0 answered.
    int ports[] = {1, 1}, cards[] = {2, 2};
    for (bool bigFirst : {false, true}) {
        uint16_t both[] = {0x0001, 0x0002};
        if (bigFirst) std::swap(both[0], both[1]);
        EXPECT_EQ(io->WriteCoefToMoudleEx(nullptr, 2, ports, cards, both, false, false, 0),
                  0xE0830000u)
            << bigFirst;
    }
    record.modules.pop_back();
    // A first address byte above 31 is refused, not skipped and answered as written.
    record.modules[0].first = 32;
    module = 0x2001;
    EXPECT_EQ(io->WriteCoefToMoudleEx(nullptr, 1, &port, &card, &module, false, false, 0),
              0xE0831224u);
    record.modules[0].first = 0;
    module = 0x0001;
    // No such card.
    card = 9;
    EXPECT_EQ(io->WriteCoefToMoudleEx(nullptr, 1, &port, &card, &module, false, false, 0),
              0xE0830041u);
    EXPECT_TRUE(slept.empty());
}

// 14-bit chroma of a 1 x 1 module: the first region from sector 8, the
// second right after it from sector 21, without the 20 ms pause that the
// 8-bit form takes between them (images as worked in the module image test).
TEST_F(ModuleWrite, FourteenBitChromaFromSectors8And21) {
    SRcvCardInfo* c = s->Store()->GetRcvInfoByID(0, 1, 2);
    c->cardType = 30;
    c->caliCapA = 0x40;
    CCNewChromaCorrectCoef chroma;
    chroma.AllocateCaliBuf(1, 1);
    S9WordCoef w{{0xFFFF, 0xFFFF, 0x1234, 20, 0, 0, 0, 0, 4}};
    chroma.SetParam(0, 0, 1, 1, &w);
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &chroma), 0u);
    record.modules[0].rect = SRect{0, 0, 1, 1};
    std::string first = Hex("FF FF 12 4D C0 00 C0 01 09 A5 92 F5");
    first.resize(256, '\0');
    std::string second = Hex("C0 05 C0 00 C0 00 C0 00 05 90 E3 E1");
    second.resize(256, '\0');
    sim.ExpectUdp(SFrame(0, 1, ModulePacket(2, 0x34, 0, 1)));
    sim.ExpectUdp(SFrame(0, 1, ModulePacket(2, 0x23, 0, 1, 8)));
    sim.ExpectUdp(SFrame(0, 1, ModulePacket(2, 0x85, 0, 1, 8, first)));
    sim.ExpectUdp(SFrame(0, 1, ModulePacket(2, 0x23, 0, 1, 21)));
    sim.ExpectUdp(SFrame(0, 1, ModulePacket(2, 0x85, 0, 1, 21, second)));
    sim.ExpectUdp(SFrame(0, 1, ModulePacket(2, 0x33, 0, 1)));
    sim.ExpectUdp(SFrame(0, 1, Reload()));
    // The 14-bit writers pause locally; only the erase waits go through the processor.
    std::vector<unsigned> waited;
    io->SetLocalWait([&waited](unsigned ms) { waited.push_back(ms); });
    EXPECT_EQ(io->WriteCoefToMoudle(nullptr, 1, 2, true, false, 0), 0u);
    // Two regions of one page and one sector each: 2 x (3000 + 20) + 2 x 5 + 10.
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 6060.0f);
    EXPECT_EQ(slept, std::vector<unsigned>(30, 200));
    EXPECT_EQ(waited, (std::vector<unsigned>{5, 25, 20, 20, 25, 5, 20, 10}));
}

// Two 1 x 1 modules of one card: every loop walks the second address byte
// from 7 down and within it the first byte up; a page to a module of the
// same card and first address byte waits out 30 ms since the last one,
// one to another first address byte does not.
TEST_F(ModuleWrite, ModulesInWalkOrderPacedByTheirFirstAddressByte) {
    const std::string a = Hex("00 80 FF 80 CE BA ED BE");  // (0, 0): 0xFFFF, 0x8080, 0
    const std::string b = Hex("FF FF FF 80 52 93 45 3F");  // (1, 0): full gains
    record.modules[0].rect = SRect{0, 0, 1, 1};
    CCaliDataIO::SModuleEntry other = record.modules[0];
    other.rect = SRect{1, 0, 2, 1};
    record.modules.push_back(other);
    struct SCase {
        uint8_t first, second;  // the address of the module at x 1
        bool otherFirst;        // it comes first in the walk
        unsigned pacing;        // wait before the second page
    } cases[] = {{1, 1, false, 0}, {0, 2, true, 10}};
    for (const SCase& c : cases) {
        record.modules[1].first = c.first;
        record.modules[1].second = c.second;
        struct SModule {
            uint8_t a1, a2;
            std::string line;
        };
        std::vector<SModule> order{{0, 1, a}, {c.first, c.second, b}};
        if (c.otherFirst) std::swap(order[0], order[1]);
        for (const SModule& m : order)
            sim.ExpectUdp(SFrame(0, 1, ModulePacket(2, 0x34, m.a1, m.a2)));
        for (const SModule& m : order)
            sim.ExpectUdp(SFrame(0, 1, ModulePacket(2, 0x23, m.a1, m.a2, 1)));
        for (const SModule& m : order) {
            std::string page = m.line;
            page.resize(256, '\0');
            sim.ExpectUdp(SFrame(0, 1, ModulePacket(2, 0x85, m.a1, m.a2, 1, page)));
        }
        for (const SModule& m : order)
            sim.ExpectUdp(SFrame(0, 1, ModulePacket(2, 0x33, m.a1, m.a2)));
        sim.ExpectUdp(SFrame(0, 1, Reload()));
        int ports[] = {1, 1}, cards[] = {2, 2};
        uint16_t modules[] = {0x0001, uint16_t(c.first << 8 | c.second)};
        slept.clear();
        EXPECT_EQ(io->WriteCoefToMoudleEx(nullptr, 2, ports, cards, modules, false, false, 0), 0u);
        ASSERT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
        std::vector<unsigned> want{5, 5, 25};
        want.insert(want.end(), 15, 200);
        want.push_back(20);
        if (c.pacing) want.push_back(c.pacing);
        want.insert(want.end(), {20, 25, 5, 5, 20, 10});
        EXPECT_EQ(slept, want) << int(c.first) << " " << int(c.second);
    }
}

// Two card items of one port with three 64 x 32 modules each, 8320 bytes
// the longest: 3000 + 6 x 20 x 33 + 2 x 6 x 5 + 10 = 7030. When every card
// takes 16-bit FCCL data an item counts 4 x 32 + 2048 x 8 = 16,512 bytes:
// 65 pages, 3000 + 6 x 20 x 65 + 60 + 10 = 10,870.
TEST_F(ModuleWrite, EstimateOfTwoCardItemsWithThreeModulesEach) {
    io->SetModuleRecords(
        [](uint32_t, int port, int card, std::vector<CCaliDataIO::SModuleCard>& out) {
            if (port != 1 || (card != 2 && card != 3)) return;
            CCaliDataIO::SModuleCard c;
            c.port = 1;
            c.card = card;
            c.rect = SRect{0, 0, 192, 32};
            for (uint8_t k = 0; k < 3; ++k) {
                CCaliDataIO::SModuleEntry m;
                m.first = k;
                m.second = 1;
                m.present = true;
                m.rect = SRect{64 * k, 0, 64 * k + 64, 32};
                c.modules.push_back(m);
            }
            out.push_back(c);
        });
    int ports[6] = {1, 1, 1, 1, 1, 1}, cards[6] = {2, 2, 2, 3, 3, 3};
    uint16_t modules[6] = {0x0001, 0x0101, 0x0201, 0x0001, 0x0101, 0x0201};
    ASSERT_EQ(io->AddDataForWriteToMoudle(false, 6, ports, cards, modules), 0u);
    ASSERT_EQ(io->CalTimeForWriteToMoudle(false, false), 0u);
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 7030.0f);
    io->ClearChromaCCoefData();
    SRcvCardInfo* c = s->Store()->GetRcvInfoByID(0, 1, 2);
    c->caliCapA = 0x80;
    io->RcvInfos() = {c};
    ASSERT_EQ(io->AddDataForWriteToMoudle(false, 6, ports, cards, modules), 0u);
    ASSERT_EQ(io->CalTimeForWriteToMoudle(false, false), 0u);
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 10870.0f);
    io->ClearChromaCCoefData();
}

TEST_F(ModuleWrite, FcclIntoModuleFlashFromSector34) {
    // Six bits blue, green, red, then the marker; the row closed by its CRC-32.
    ExpectOnePage(34, "00 20 3F 80 3F 3F 3F 80 59 00 4C DC");
    int port = 1, card = 2;
    uint16_t module = 0x0001;
    EXPECT_EQ(io->WriteFCCLToMoudleEx(nullptr, 1, &port, &card, &module, false, false), 0u);
    // A first address byte above 31 is refused, not skipped and taken as written.
    record.modules[0].first = 32;
    module = 0x2001;
    EXPECT_EQ(io->WriteFCCLToMoudleEx(nullptr, 1, &port, &card, &module, false, false),
              0xE0831224u);
}

// Cards that take 16-bit data: big-endian blue, green, red words, a zero
// and the marker from sector 181; the module's place adds the card's.
TEST_F(ModuleWrite, FcclSixteenBitModuleAtItsCardsPlace) {
    s->Store()->GetRcvInfoByID(0, 1, 2)->caliCapA = 0x80;
    CCNewBrightCorrectCoef wide;
    wide.AllocateCaliBuf(4, 1);
    std::vector<S3WordCoef> words{
        {{0, 0, 0}}, {{0, 0, 0}}, {{0xFFFF, 0x8080, 0x0000}}, {{0xFFFF, 0xFFFF, 0xFFFF}}};
    wide.SetParam(0, 0, 4, 1, words.data());
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &wide), 0u);
    record.rect = SRect{2, 0, 4, 1};
    ExpectOnePage(181, "00 00 80 80 FF FF 00 80  FF FF FF FF FF FF 00 80  8A F2 2D 92");
    int port = 1, card = 2;
    uint16_t module = 0x0001;
    EXPECT_EQ(io->WriteFCCLToMoudleEx(nullptr, 1, &port, &card, &module, false, false), 0u);
}

// A row of 64 pixels is 256 bytes and its CRC-32: two pages, the second
// holding the CRC alone.
TEST_F(ModuleWrite, FcclModuleRowOverTwoPages) {
    CCNewBrightCorrectCoef row;
    row.AllocateCaliBuf(64, 1);
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &row), 0u);
    record.rect = SRect{0, 0, 64, 1};
    record.modules[0].rect = SRect{0, 0, 64, 1};
    std::string first;
    const uint8_t marks[6] = {0x80, 0x80, 0x40, 0x00, 0x80, 0x80};
    for (int x = 0; x < 64; ++x) first += Hex("3F 3F 3F") + char(x < 6 ? marks[x] : 0);
    std::string second = Hex("38 2F A1 88");
    second.resize(256, '\0');
    sim.ExpectUdp(SFrame(0, 1, ModulePacket(2, 0x34, 0, 1)));
    sim.ExpectUdp(SFrame(0, 1, ModulePacket(2, 0x23, 0, 1, 34)));
    sim.ExpectUdp(SFrame(0, 1, ModulePacket(2, 0x85, 0, 1, 34, first)));
    std::string page1 = ModulePacket(2, 0x85, 0, 1, 34, second);
    page1[10] = 1;  // page 1 of the sector
    sim.ExpectUdp(SFrame(0, 1, page1));
    sim.ExpectUdp(SFrame(0, 1, ModulePacket(2, 0x33, 0, 1)));
    sim.ExpectUdp(SFrame(0, 1, Reload()));
    int port = 1, card = 2;
    uint16_t module = 0x0001;
    EXPECT_EQ(io->WriteFCCLToMoudleEx(nullptr, 1, &port, &card, &module, false, false), 0u);
    // Enable 5, 25, the 3 s erase wait; 20 before each page and 10 more to
    // keep 30 ms between pages of one module; 25, disable 5, 20, reload 10.
    std::vector<unsigned> want{5, 25};
    want.insert(want.end(), 15, 200);
    want.insert(want.end(), {20, 10, 20, 25, 5, 20, 10});
    EXPECT_EQ(slept, want);
}

// Modules the writer does not take, each the only one listed; nothing is sent.
TEST_F(ModuleWrite, FcclModulesNotTaken) {
    int port = 1, card = 2;
    uint16_t module = 0x0001;
    auto write = [&] {
        return io->WriteFCCLToMoudleEx(nullptr, 1, &port, &card, &module, false, false);
    };
    record.modules[0].present = false;
    EXPECT_EQ(write(), 0xE0831224u) << "absent";
    record.modules[0].present = true;
    record.card = 2048;
    EXPECT_EQ(write(), 0xE0831224u) << "card index 2048";
    record.card = 2;
    // 0x6E000 / 18 = 25,031 pixels at most in the 4-byte layout.
    record.rect = SRect{0, 0, 8, 3129};
    record.modules[0].rect = SRect{0, 0, 8, 3129};
    EXPECT_EQ(write(), 0xE0831224u) << "25,032 pixels";
    card = 9;
    EXPECT_EQ(write(), 0xE0830041u) << "no such card";
    EXPECT_TRUE(slept.empty());
}

// A module the FCCL writer cannot take refuses the whole write wherever it
// stands in the list; it used to count only when listed last.
TEST_F(ModuleWrite, FcclRefusedModuleRefusesTheWriteInAnyOrder) {
    record.rect = SRect{0, 0, 200, 200};
    CCaliDataIO::SModuleEntry big = record.modules[0];
    big.second = 2;
    big.rect = SRect{0, 0, 200, 200};  // more pixels than the 4-byte layout holds
    record.modules.push_back(big);
    int ports[] = {1, 1}, cards[] = {2, 2};
    for (bool bigFirst : {false, true}) {
        uint16_t modules[] = {0x0001, 0x0002};
        if (bigFirst) std::swap(modules[0], modules[1]);
        EXPECT_EQ(io->WriteFCCLToMoudleEx(nullptr, 2, ports, cards, modules, false, false),
                  0xE0830000u)
            << bigFirst;
    }
    EXPECT_TRUE(slept.empty()) << "nothing was sent";
}

// Through the cards' SDRAM the FCCL writer sets the watcher's flag byte.
TEST_F(ModuleWrite, FcclThroughTheSdramSetsTheWatchersFlag) {
    SdramCard();
    ExpectSdramWrite(0x0A, "00 20 3F 80 3F 3F 3F 80");
    uint8_t tookSdram = 0;
    SProgressWatcherEx2 w;
    w.pReserved = &tookSdram;
    EXPECT_EQ(io->WriteFCCLToMoudle(&w, 1, 2, false), 0u);
    EXPECT_EQ(tookSdram, 1);
}

// Chip bytes through the SDRAM keep the module layout's 4 bytes a pixel:
// counted with 3 the card's item was shorter than the image cut into it.
TEST_F(ModuleWrite, FcclChipBytesThroughTheSdramTakeFourBytesAPixel) {
    SdramCard();
    // 0: 0.125 gives 0; 0x8080: 5.14 gives 5 x 4 = 0x14; 0xFFFF gives 0x28.
    ExpectSdramWrite(0x0A, "00 14 28 80 28 28 28 80");
    int port = 1, card = 2;
    uint16_t module = 0x0001;
    EXPECT_EQ(io->WriteFCCLToMoudleEx(nullptr, 1, &port, &card, &module, false, true), 0u);
}

// The FCCL writer's port checks and the watcher's word, before anything is sent.
TEST_F(ModuleWrite, FcclPortChecksAndTheWatchersWord) {
    SProgressWatcherEx2 w;
    EXPECT_EQ(io->WriteFCCLToMoudle(&w, 255, 2, false), 0xE0830003u);
    EXPECT_EQ(w.opParam, (255u << 16) | 2u);
    EXPECT_EQ(io->WriteFCCLToMoudle(&w, -1, 2, false), 0xE0830000u);
    EXPECT_EQ(io->WriteFCCLToMoudle(&w, 254, 0xFFFF, false), 0xE0830000u);
    EXPECT_EQ(w.opParam, (254u << 16) | 0xFFFFu);
    EXPECT_TRUE(slept.empty());
    // The listed form takes its first entry's port and card.
    ExpectOnePage(34, "00 20 3F 80 3F 3F 3F 80 59 00 4C DC");
    int ports[] = {1, 1}, cards[] = {2, 2};
    uint16_t modules[] = {0x0001, 0x0001};
    EXPECT_EQ(io->WriteFCCLToMoudleEx(&w, 2, ports, cards, modules, false, false), 0u);
    EXPECT_EQ(w.opParam, (1u << 16) | 2u);
}

// Asked with chroma, the module road's time estimate counts a chroma list
// FCCL never fills: refused before anything is sent.
TEST_F(ModuleWrite, FcclAskedWithChromaOnTheModuleRoadIsRefused) {
    int port = 1, card = 2;
    uint16_t module = 0x0001;
    EXPECT_EQ(io->WriteFCCLToMoudleEx(nullptr, 1, &port, &card, &module, true, false), 0xE0830000u);
    EXPECT_TRUE(slept.empty());
}

// The screen offset moves every module's cut: the module at (0, 0) of its
// card takes the pixels from column 2.
TEST_F(ModuleWrite, FcclModuleCutAtTheScreenOffset) {
    CCNewBrightCorrectCoef wide;
    wide.AllocateCaliBuf(4, 1);
    std::vector<S3WordCoef> words{
        {{0, 0, 0}}, {{0, 0, 0}}, {{0xFFFF, 0x8080, 0x0000}}, {{0xFFFF, 0xFFFF, 0xFFFF}}};
    wide.SetParam(0, 0, 4, 1, words.data());
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &wide), 0u);
    ASSERT_EQ(io->SetScOffset(2, 0), 0u);
    ExpectOnePage(34, "00 20 3F 80 3F 3F 3F 80 59 00 4C DC");
    int port = 1, card = 2;
    uint16_t module = 0x0001;
    EXPECT_EQ(io->WriteFCCLToMoudleEx(nullptr, 1, &port, &card, &module, false, false), 0u);
}

// The cards' SDRAM serves only when every card takes it: with one card
// lacking it both cards' modules go the module road, and the watcher's
// flag stays clear.
TEST_F(ModuleWrite, FcclOneCardWithoutSdramSendsEveryModuleTheModuleRoad) {
    QuickSender();
    s->Store()->GetRcvInfoByID(0, 1, 2)->caliCapA = 0x04;
    AddCard(1, 3, 2, 1);
    CCaliDataIO::SModuleCard other = record;
    other.card = 3;
    io->SetModuleRecords(
        [this, other](uint32_t, int port, int card, std::vector<CCaliDataIO::SModuleCard>& out) {
            if (port == 1 && card == 2) out.push_back(record);
            if (port == 1 && card == 3) out.push_back(other);
        });
    std::string page = Hex("00 20 3F 80 3F 3F 3F 80 59 00 4C DC");
    page.resize(256, '\0');
    for (uint8_t op : {0x34, 0x23, 0x85, 0x33})
        for (unsigned rcv : {2u, 3u})
            sim.ExpectUdp(SFrame(0, 1, ModulePacket(rcv, op, 0, 1, 34, op == 0x85 ? page : "")));
    sim.ExpectUdp(SFrame(0, 1, Reload()));
    uint8_t tookSdram = 0;
    SProgressWatcherEx2 w;
    w.pReserved = &tookSdram;
    int ports[] = {1, 1}, cards[] = {2, 3};
    uint16_t modules[] = {0x0001, 0x0001};
    EXPECT_EQ(io->WriteFCCLToMoudleEx(&w, 2, ports, cards, modules, false, false), 0u);
    EXPECT_EQ(tookSdram, 0);
}

// Each road on its own over the running items: the module road from
// sector 34, nothing to write without items; the SDRAM road with kind 0x0A.
TEST_F(ModuleWrite, FcclRoadsOverTheRunningItems) {
    int port = 1, card = 2;
    uint16_t module = 0x0001;
    io->RcvInfos() = {s->Store()->GetRcvInfoByID(0, 1, 2)};
    ASSERT_EQ(io->AddFCCLDataForWriteToMoudle(1, &port, &card, &module), 0u);
    ExpectOnePage(34, "00 20 3F 80 3F 3F 3F 80 59 00 4C DC");
    EXPECT_EQ(io->DoWriteFCCLDataToRcvMoudle(false), 0u);
    ASSERT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
    io->ClearChromaCCoefData();
    EXPECT_EQ(io->DoWriteFCCLDataToRcvMoudle(false), 0xE0830000u);

    io->RcvInfos() = {SdramCard()};
    ASSERT_EQ(io->AddFCCLDataForWriteToRcv(false, true), 0u);
    ExpectSdramWrite(0x0A, "00 20 3F 80 3F 3F 3F 80");
    EXPECT_EQ(io->WriteFCCLBySDRAM(true, false), 0u);
}

TEST_F(ModuleWrite, OneModuleTakesTheModuleRoadEvenWhereTheSdramCouldServe) {
    QuickSender();
    s->Store()->GetRcvInfoByID(0, 1, 2)->caliCapA = 0x04;
    ExpectOnePage(1, "00 80 FF 80 FF FF FF 80 8B 62 17 A6");
    SProgressWatcherEx2 w;
    EXPECT_EQ(io->WriteCoefToOneMoudle(&w, 1, 2, 0x0001, false), 0u);
    EXPECT_EQ(w.opParam, (1u << 16) | 2u);
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 3040.0f);
    // Another address, an absent module, a missing card.
    EXPECT_EQ(io->WriteCoefToOneMoudle(nullptr, 1, 2, 0x0002, false), 0xE0831224u);
    record.modules[0].present = false;
    EXPECT_EQ(io->WriteCoefToOneMoudle(nullptr, 1, 2, 0x0001, false), 0xE0831224u);
    EXPECT_EQ(io->WriteCoefToOneMoudle(nullptr, 1, 9, 0x0001, false), 0xE0830041u);
    // A refused module (card index 2048): no module to write either.
    record.modules[0].present = true;
    record.card = 2048;
    EXPECT_EQ(io->WriteCoefToOneMoudle(nullptr, 1, 2, 0x0001, false), 0xE0831224u);
}

TEST_F(ModuleWrite, PreparedItemsAreCheckedByTheirKind) {
    const SRect r{0, 0, 2, 1};
    struct SCase {
        int kind;  // 0 chroma 8-bit, 1 brightness 8-bit, 2 chroma 14-bit, 3 brightness 14-bit
        int card, size;
        uint32_t rc;
    };
    const SCase cases[] = {
        {0, 2, 36, 0},
        {0, 2048, 36, 0xE0830000},
        {0, 2, 0, 0xE0830000},
        {0, 2, 589841, 0},
        {0, 2, 589842, 0xE0830000},
        {1, 2, 0x8000 * 18, 0},
        {1, 2, 0x8001 * 18, 0xE0830000},
        {2, 2, 294929, 0},
        {2, 2, 294930, 0xE0830000},
        {3, 2, 294930, 0xE0830000},
        {3, 2, -18, 0xE0830000},
    };
    for (const SCase& c : cases) {
        uint32_t rc = 0;
        switch (c.kind) {
            case 0:
                rc = io->AddMoudleChromaCCoef16(1, c.card, 0, 1, 0, 1, r, c.size);
                break;
            case 1:
                rc = io->AddMoudleCCCoef16(1, c.card, 0, 1, 0, 1, r, c.size);
                break;
            case 2:
                rc = io->AddMoudleChromaCCoef14Bit(1, c.card, 0, 1, 0, 1, r, c.size);
                break;
            default:
                rc = io->AddMoudleCCCoef14Bit(1, c.card, 0, 1, 0, 1, r, c.size);
                break;
        }
        EXPECT_EQ(rc, c.rc) << c.kind << " " << c.card << " " << c.size;
    }
    io->ClearChromaCCoefData();
    // 8-bit brightness of 2 points: 4 x 1 + 2 x 4 = 12 bytes, one page and
    // one sector; nothing noted for the address set or the ports.
    ASSERT_EQ(io->AddMoudleCCCoef16(1, 2, 0, 1, 0, 1, r, 36), 0u);
    ASSERT_EQ(io->CalTimeForWriteToMoudle(false, false), 0u);
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 3000.0f);
    // A chroma estimate without a second list gives no page there.
    EXPECT_EQ(io->CalTimeForWriteToMoudle(true, false), 0xE0830000u);
    io->ClearChromaCCoefData();
}

TEST_F(ModuleWrite, TheTransferHelpersRunTheWriterOfTheirFlags) {
    ExpectOnePage(1, "00 80 FF 80 FF FF FF 80 8B 62 17 A6");
    ASSERT_EQ(io->AddDataForWriteToOneMoudle(false, false, 1, 2, 0x0001), 0u);
    ASSERT_EQ(io->CalTimeForWriteToMoudle(false, false), 0u);
    EXPECT_EQ(io->WriteCoefToRcvCardMoudleTransfer(false, false), 0u);
    io->ClearChromaCCoefData();
    // One write-enable packet on its own.
    sim.ExpectUdp(SFrame(0, 1, ModulePacket(5, 0x34, 3, 7)));
    EXPECT_EQ(io->SendEnableModuleWritable(0, 1, 5, 3, 7, true), 0u);
}

// The four module writers under their names: without items each refuses
// before any packet; the 8-bit brightness writer sends the one page of the
// module as the entries do.
TEST_F(ModuleWrite, TheModuleWritersByName) {
    for (auto writer : {&CCaliDataIO::WriteBrightnessCoefToRcvCardMoudle,
                        &CCaliDataIO::WriteChromaCCoefToRcvCardMoudle,
                        &CCaliDataIO::WriteBrightnessCoefToRcvCardMoudle14Bit,
                        &CCaliDataIO::WriteChromaCCoefToRcvCardMoudle14Bit})
        EXPECT_EQ((io.get()->*writer)(), 0xE0830000u);
    ASSERT_EQ(io->AddDataForWriteToOneMoudle(false, false, 1, 2, 0x0001), 0u);
    // A chroma writer needs the second list as long as the first.
    EXPECT_EQ(io->WriteChromaCCoefToRcvCardMoudle(), 0xE0830000u);
    EXPECT_EQ(io->WriteChromaCCoefToRcvCardMoudle14Bit(), 0xE0830000u);
    ASSERT_EQ(io->CalTimeForWriteToMoudle(false, false), 0u);
    ExpectOnePage(1, "00 80 FF 80 FF FF FF 80 8B 62 17 A6");
    EXPECT_EQ(io->WriteBrightnessCoefToRcvCardMoudle(), 0u);
    io->ClearChromaCCoefData();
}

}  // namespace
