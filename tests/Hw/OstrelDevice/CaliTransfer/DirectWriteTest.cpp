// Writing brightness coefficients straight into card flash through a
// simulated S sender: the packets on the wire written from the packet
// layout, pacing recorded instead of slept.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../Receiver/ReceiverTestUtil.h"
#include "CNewBrightCorrectCoef.h"
#include "CNewChromaCorrectCoef.h"
#include "CaliDataIO.h"
#include "DeviceManager.h"
#include "DeviceSetIO.h"
#include "ProcessorOP.h"
#include "ResultCode.h"
#include "SendControl.h"
#include "TestEnv.h"

using namespace fenxtest;
using nettest::Ip;

namespace {

// A card flash packet with the count byte 0.
std::string FlashPacket(uint8_t code, unsigned rcv, uint8_t op, uint8_t high, uint8_t low,
                        const std::string& data = "") {
    return CardFlash(code, rcv, op, 0, high, low, data);
}

struct DirectWrite : CProcessorFixture {
    void SetUp() override {
        CProcessorFixture::SetUp();
        FENX_REQUIRE_ISOLATED_NETWORK();
        StartSim(sim);
        link.reset(new CDeviceChainIOUDP(Ip("127.0.54.2"), 9099));
        s.reset(new SRcvSet(enSenderS, enCnntUDPCascade, link.get()));
        s->AddS(0, 2);
        ASSERT_NE(s->Op(), nullptr);
        auto* op = dynamic_cast<CProcessorOP*>(s->set->GetDeviceOP()->GetProcessorOP());
        io.reset(new CCaliDataIO(s->Op(), op, dynamic_cast<CDeviceInfo*>(s->set->GetDeviceInfo()),
                                 s->set->GetDeviceSetIO()));
        io->SetSleep([this](unsigned ms) { slept.push_back(ms); });
        io->SetClock([] { return uint64_t(0); });
    }
    void TearDown() override {
        if (s) {
            EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
            EXPECT_TRUE(sim.Unexpected().empty());
        }
        io.reset();
        s.reset();
        link.reset();
        CProcessorFixture::TearDown();
    }
    void AddCard(int port, int index, int w, int h, int32_t type = 20) {
        auto* c = new SRcvCardInfo;
        c->portIndex = port;
        c->rcvIndex = index;
        c->cardType = uint32_t(type);
        c->areaWidth = w;
        c->areaHeight = h;
        s->Store()->AddRcvInfo(c);
    }
    // A transfer object of this sender whose packets go to `rec` instead of
    // the link, with no pauses and a clock that stands still.
    std::unique_ptr<CCaliDataIO> Recording(CDeviceSetIO& rec) {
        auto* op = dynamic_cast<CProcessorOP*>(s->set->GetDeviceOP()->GetProcessorOP());
        auto r = std::make_unique<CCaliDataIO>(
            s->Op(), op, dynamic_cast<CDeviceInfo*>(s->set->GetDeviceInfo()), &rec);
        r->SetSleep([](unsigned) {});
        r->SetClock([] { return uint64_t(0); });
        return r;
    }
    CDeviceSimulator sim{"127.0.54.2", 9099, 0};
    std::unique_ptr<CDeviceChainIOUDP> link;
    std::unique_ptr<SRcvSet> s;
    std::unique_ptr<CCaliDataIO> io;
    std::vector<unsigned> slept;
};

TEST_F(DirectWrite, EightBitBrightnessErasesWritesAndReloads) {
    // Card 2 of port 1, 4 x 2 pixels, seen from screen offset (1, 0).
    AddCard(1, 2, 4, 2);
    CCNewBrightCorrectCoef set;
    set.AllocateCaliBuf(5, 2);
    std::vector<S3WordCoef> words(10, S3WordCoef{{0xFFFF, 0xFFFF, 0xFFFF}});
    words[0] = {{0x1234, 0x1234, 0x1234}};  // left of the card: never sent
    words[1] = {{0xFFFF, 0x8080, 0x0000}};  // r, g, b
    words[2] = {{129, 128, 386}};           // 0.502 -> 1, 0.498 -> 0, 1.502 -> 2
    set.SetParam(0, 0, 5, 2, words.data());
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &set), 0u);
    ASSERT_EQ(io->SetScOffset(1, 0), 0u);

    // Bytes b, g, r, marker; markers 80 80 40 00 80 80 00 00.
    const std::string data =
        Hex("00 80 FF 80  02 00 01 80  FF FF FF 40  FF FF FF 00"
            "FF FF FF 80  FF FF FF 80  FF FF FF 00  FF FF FF 00");
    std::string page = data;
    page.resize(256, '\0');
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x06, 2, 0x23, 3, 0)));
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x06, 2, 0x85, 3, 0, page)));
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x06, 0xFFFF, 0x66, 0, 0, Hex("00"))));

    int ports[] = {1, 1};
    int cards[] = {2, 2};
    SProgressWatcherEx2 w;
    EXPECT_EQ(io->WriteCoefToRcvEx(&w, 2, ports, cards, false, false, 0, false), 0u);
    EXPECT_EQ(w.opParam, 0x10002u);
    // One sector: 15 steps of 200 ms, one page after 6 - 1 ms, one reload.
    std::vector<unsigned> want(15, 200);
    want.push_back(5);
    want.push_back(10);
    EXPECT_EQ(slept, want);
    // 1 page * (20 + 5) + 1 sector * 3000 + 10 per port.
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 3035.0f);
    EXPECT_FLOAT_EQ(io->ProgressDone(), 3030.0f);
    EXPECT_TRUE(io->RcvInfos().empty());
}

// Records the card flash packets instead of sending them.
struct FlashRecordingIO : CDeviceSetIO {
    explicit FlashRecordingIO(SCreateSetInfo& info) : CDeviceSetIO(info) {}
    using CDeviceSetIO::SendData;
    uint32_t SendData(unsigned int, unsigned int, unsigned char, int, unsigned char,
                      unsigned char* packet, unsigned int len) override {
        packets.emplace_back(reinterpret_cast<const char*>(packet), len);
        return RC_OK;
    }
    std::vector<std::string> packets;
};

TEST_F(DirectWrite, EightBitBrightnessAboveHalfAMegabyteReachesTheThirdSectorRange) {
    // 512 x 257 pixels: 526336 bytes in nine 64 KiB blocks; blocks 0-3 go to
    // sectors 3-6, 4-7 to 20-23 and block 8 to sector 49.
    AddCard(1, 2, 512, 257);
    SCreateSetInfo create;
    FlashRecordingIO rec(create);
    std::unique_ptr<CCaliDataIO> recording = Recording(rec);
    CCaliDataIO& direct = *recording;
    CCNewBrightCorrectCoef set;
    set.AllocateCaliBuf(512, 257);
    std::vector<S3WordCoef> words(size_t(512) * 257, S3WordCoef{{0xFFFF, 0xFFFF, 0xFFFF}});
    set.SetParam(0, 0, 512, 257, words.data());
    ASSERT_EQ(direct.SetCorrectCoefPtr(0, &set), 0u);
    // The reload goes to the sender itself.
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x06, 0xFFFF, 0x66, 0, 0, Hex("00"))));
    int port = 1, card = 2;
    SProgressWatcherEx2 w;
    EXPECT_EQ(direct.WriteCoefToRcvEx(&w, 1, &port, &card, false, false, 0, false), 0u);

    const uint8_t sectors[] = {3, 4, 5, 6, 20, 21, 22, 23, 49};
    const auto code = [](uint8_t sector) { return char(sector >= 8 ? 0x26 : 0x06); };
    const int pages = 526336 / 256;
    ASSERT_EQ(rec.packets.size(), 9u + pages);
    for (int u = 0; u < 9; ++u) {
        SCOPED_TRACE(u);
        EXPECT_EQ(rec.packets[size_t(u)],
                  FlashPacket(uint8_t(code(sectors[u])), 2, 0x23, sectors[u], 0));
    }
    for (int k = 0; k < pages; ++k) {
        const std::string& p = rec.packets[size_t(9 + k)];
        const uint8_t sector = sectors[k >> 8];
        // Code, card, operation, count, sector and page; the data is not
        // what this test is about.
        ASSERT_EQ(
            ToHex(p.substr(0, 9)),
            ToHex(FlashPacket(uint8_t(code(sector)), 2, 0x85, sector, uint8_t(k)).substr(0, 9)))
            << "page " << k;
    }
}

TEST_F(DirectWrite, EightBitChromaOfFourBlocksReachesTheSecondSectorRanges) {
    // 512 x 128 pixels: 262144 bytes an area in four 64 KiB blocks; the first
    // area's blocks go to sectors 3, 4, 24, 25, the second area's to 5, 6, 26, 27.
    AddCard(1, 2, 512, 128);
    SCreateSetInfo create;
    FlashRecordingIO rec(create);
    std::unique_ptr<CCaliDataIO> recording = Recording(rec);
    CCaliDataIO& direct = *recording;
    CCNewChromaCorrectCoef set;
    ASSERT_EQ(set.AllocateCaliBuf(512, 128), 0u);
    ASSERT_EQ(direct.SetCorrectCoefPtr(0, &set), 0u);
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x06, 0xFFFF, 0x66, 0, 0, Hex("00"))));
    int port = 1, card = 2;
    SProgressWatcherEx2 w;
    EXPECT_EQ(direct.WriteCoefToRcvEx(&w, 1, &port, &card, true, false, 0, false), 0u);

    const auto code = [](uint8_t sector) { return char(sector >= 8 ? 0x26 : 0x06); };
    const int pages = 262144 / 256;
    const uint8_t areas[2][4] = {{3, 4, 24, 25}, {5, 6, 26, 27}};
    ASSERT_EQ(rec.packets.size(), size_t(2 * (4 + pages)));
    for (int a = 0; a < 2; ++a) {
        SCOPED_TRACE(a);
        const size_t at = size_t(a) * (4 + pages);
        for (int u = 0; u < 4; ++u)
            EXPECT_EQ(rec.packets[at + size_t(u)],
                      FlashPacket(uint8_t(code(areas[a][u])), 2, 0x23, areas[a][u], 0));
        for (int k = 0; k < pages; ++k) {
            const uint8_t sector = areas[a][k >> 8];
            ASSERT_EQ(
                ToHex(rec.packets[at + 4 + size_t(k)].substr(0, 9)),
                ToHex(FlashPacket(uint8_t(code(sector)), 2, 0x85, sector, uint8_t(k)).substr(0, 9)))
                << "page " << k;
        }
    }
}

TEST_F(DirectWrite, RefusalsSendNothing) {
    CCNewBrightCorrectCoef set;
    set.AllocateCaliBuf(1024, 1024);
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &set), 0u);
    int port = 0, card = 0;
    EXPECT_EQ(io->WriteCoefToRcvEx(nullptr, 1, &port, &card, false, false, 0, false), 0xE0830041u);

    // 600 x 1000 pixels are above what one card holds: no item at all.
    AddCard(0, 0, 600, 1000);
    EXPECT_EQ(io->WriteCoefToRcvEx(nullptr, 1, &port, &card, false, false, 0, false), 0xE0830000u);

    // 512 x 385 pixels fit a card but not the 8-bit area of 0xC0000 bytes.
    card = 1;
    AddCard(0, 1, 512, 385);
    EXPECT_EQ(io->WriteCoefToRcvEx(nullptr, 1, &port, &card, false, false, 0, false), 0xE0831028u);

    // Exactly 0x80000 pixels is still a card (then too long for the area).
    card = 4;
    AddCard(0, 4, 1024, 512);
    EXPECT_EQ(io->WriteCoefToRcvEx(nullptr, 1, &port, &card, false, false, 0, false), 0xE0831028u);

    // The direct chroma areas meet beyond 0x80000 bytes a card.
    card = 2;
    AddCard(0, 2, 512, 257);
    EXPECT_EQ(io->WriteCoefToRcvEx(nullptr, 1, &port, &card, true, false, 0, false), 0xE0831028u);
    // A chroma card of one pixel more than 0x40000 gets no item at all.
    card = 3;
    AddCard(0, 3, 0x40001, 1);
    EXPECT_EQ(io->WriteCoefToRcvEx(nullptr, 1, &port, &card, true, false, 0, false), 0xE0830000u);
    EXPECT_TRUE(slept.empty());
}

TEST_F(DirectWrite, EightBitChromaErasesAndWritesBothAreas) {
    AddCard(1, 2, 2, 2);
    CCNewChromaCorrectCoef set;
    set.AllocateCaliBuf(2, 2);
    S9WordCoef neutral{{0xFFFF, 0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF}};
    std::vector<S9WordCoef> words(4, neutral);
    words[0] = {{0xFFFF, 0xFFFF, 2570, 5140, 0x8080, 7710, 10280, 12850, 0}};
    set.SetParam(0, 0, 2, 2, words.data());
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &set), 0u);
    io->SetModuleLineDir(6);  // only the two low bits reach the marker

    // w8, w4, w0, min(w1, 63) with markers C0 C0 40 (2 << 6) in bits 6-7.
    std::string first = Hex("00 80 FF FF  FF FF FF C0  FF FF FF 40  FF FF FF 80");
    first.resize(256, '\0');
    // w7 | w6 << 6 | w5 << 12 | w3 << 18 | w2 << 24, little-endian.
    std::string second = Hex("32 EA 51 0A");
    second.resize(256, '\0');
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x06, 2, 0x23, 3, 0)));
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x06, 2, 0x85, 3, 0, first)));
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x06, 2, 0x23, 5, 0)));
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x06, 2, 0x85, 5, 0, second)));
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x06, 0xFFFF, 0x66, 0, 0, Hex("00"))));
    int port = 1, card = 2;
    EXPECT_EQ(io->WriteCoefToRcvEx(nullptr, 1, &port, &card, true, false, 0, false), 0u);
    // Per area: one sector's 3000 ms in steps of 200, then one page after 5 ms.
    std::vector<unsigned> want(15, 200);
    want.push_back(5);
    want.insert(want.end(), 15, 200);
    want.push_back(5);
    want.push_back(10);
    EXPECT_EQ(slept, want);
    // Two areas of one page and one sector each: 2 * (20 + 5) + 2 * 3000 + 10.
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 6060.0f);
}

TEST_F(DirectWrite, FcclIntoTheCardFlashSixBitAndSixteenBit) {
    AddCard(1, 2, 2, 1);
    CCNewBrightCorrectCoef set;
    set.AllocateCaliBuf(2, 1);
    std::vector<S3WordCoef> words{{{0xFFFF, 520, 521}}, {{0xFFFF, 0xFFFF, 0xFFFF}}};
    set.SetParam(0, 0, 2, 1, words.data());
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &set), 0u);
    // Blue, green, red in six bits from sector 16; the cards reload their FCCL part.
    std::string page = Hex("01 00 3F 3F 3F 3F");
    page.resize(256, '\0');
    const std::string reload = FlashPacket(0x06, 0xFFFF, 0x77, 0, 0, Hex("01 01 01 00 01"));
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x26, 2, 0x23, 16, 0)));
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x26, 2, 0x85, 16, 0, page)));
    // The page is read back from the card.
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 2, 0x44, 1, 16, 0)),
                  {MemoryReply(page + std::string(768, '\0'))});
    sim.ExpectUdp(SFrame(0, 1, reload));
    EXPECT_EQ(io->WriteFCCLToRcv(nullptr, 1, 2, false, false), 0u);
    std::vector<unsigned> want(20, 300);
    want.push_back(5);
    want.push_back(10);
    EXPECT_EQ(slept, want);
    // 1 page x (20 + 5) + 6000 a sector + 10 a port.
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 6035.0f);

    // A card that takes 16-bit data: big-endian words and two zeros, from sector 181.
    s->Store()->GetRcvInfoByID(0, 1, 2)->caliCapA = 0x80;
    page = Hex("02 09 02 08 FF FF 00 00  FF FF FF FF FF FF 00 00");
    page.resize(256, '\0');
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x26, 2, 0x23, 181, 0)));
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x26, 2, 0x85, 181, 0, page)));
    // The page is read back from the card.
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 2, 0x44, 1, 181, 0)),
                  {MemoryReply(page + std::string(768, '\0'))});
    sim.ExpectUdp(SFrame(0, 1, reload));
    EXPECT_EQ(io->WriteFCCLToRcv(nullptr, 1, 2, false, false), 0u);
    // No such card; a port the sender lacks.
    EXPECT_EQ(io->WriteFCCLToRcv(nullptr, 0, 2, false, false), 0xE0831221u);
    EXPECT_EQ(io->WriteFCCLToRcv(nullptr, -1, 2, false, false), 0xE0830000u);
}

// Port 255 and card 0xFFFF take every card. Each card gets the sectors
// the larger card needs erased, and only its own pages written.
TEST_F(DirectWrite, FcclOfTwoCardsOfDifferentSizes) {
    AddCard(1, 2, 128, 4);  // 1536 bytes: six full pages
    AddCard(1, 3, 128, 2);  // 768 bytes: three
    s->Store()->GetRcvInfoByID(0, 1, 3)->areaLeft = 128;
    CCNewBrightCorrectCoef set;
    set.AllocateCaliBuf(256, 4);
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &set), 0u);
    const std::string full(256, '\x3F');
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x26, 2, 0x23, 16, 0)));
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x26, 3, 0x23, 16, 0)));
    for (unsigned card : {2u, 3u})
        for (uint8_t p = 0; p < (card == 2 ? 6 : 3); ++p) {
            sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x26, card, 0x85, 16, p, full)));
            sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, card, 0x44, 1, 16, p)),
                          {MemoryReply(full + std::string(768, '\0'))});
        }
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x06, 0xFFFF, 0x77, 0, 0, Hex("01 01 01 00 01"))));
    EXPECT_EQ(io->WriteFCCLToRcv(nullptr, 255, 0xFFFF, false, false), 0u);
    std::vector<unsigned> want(20, 300);
    want.insert(want.end(), 9, 5);
    want.push_back(10);
    EXPECT_EQ(slept, want);
    // 6 pages x (20 x 2 cards + 4) + 6000 a sector + 10 a port.
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 6274.0f);
    // Port 300 is all ports too: no card 9 on any of them.
    EXPECT_EQ(io->WriteFCCLToRcv(nullptr, 300, 9, false, false), 0xE0831221u);
    // 512 x 513 pixels are 1,536 bytes past 768 KiB: refused, nothing sent.
    SRcvCardInfo* large = s->Store()->GetRcvInfoByID(0, 1, 3);
    large->areaWidth = 512;
    large->areaHeight = 513;
    EXPECT_EQ(io->WriteFCCLToRcv(nullptr, 1, 3, false, false), 0xE0830000u);
}

// One card's FCCL pages from sector 16, without an erase or a reload: the
// card's rectangle cut to the set, 20 ms before each page.
TEST_F(DirectWrite, FcclOfOneCardWithoutEraseOrReload) {
    AddCard(1, 2, 4, 3);  // larger than the set: cut to 2 x 1
    SRcvCardInfo* card = s->Store()->GetRcvInfoByID(0, 1, 2);
    ASSERT_NE(card, nullptr);
    CCNewBrightCorrectCoef set;
    set.AllocateCaliBuf(2, 1);
    std::vector<S3WordCoef> words{{{0xFFFF, 520, 521}}, {{0xFFFF, 0xFFFF, 0xFFFF}}};
    set.SetParam(0, 0, 2, 1, words.data());
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &set), 0u);
    io->RcvInfos() = {card};
    std::string page = Hex("01 00 3F 3F 3F 3F");
    page.resize(256, '\0');
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x26, 2, 0x85, 16, 0, page)));
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 2, 0x44, 1, 16, 0)),
                  {MemoryReply(page + std::string(768, '\0'))});
    EXPECT_EQ(io->DoWriteFCCLDataToOneRcv(0, false), 0u);
    EXPECT_EQ(slept, std::vector<unsigned>{20});
    EXPECT_EQ(io->DoWriteFCCLDataToOneRcv(1, false), 0xE0830000u);
    EXPECT_EQ(io->DoWriteFCCLDataToOneRcv(-1, false), 0xE0830000u);

    // 256 x 257 pixels need 769 pages, beyond sector 18: nothing is sent.
    CCNewBrightCorrectCoef large;
    large.AllocateCaliBuf(256, 257);
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &large), 0u);
    card->areaWidth = 256;
    card->areaHeight = 257;
    EXPECT_EQ(io->DoWriteFCCLDataToOneRcv(0, false), 0xE0830000u);
}

// The card is cut where the screen sees it: port area left 1, the card at
// 0 in it, screen offset 1, so pixels 2 and 3 of the set.
TEST_F(DirectWrite, FcclCutAtThePortAreaAndTheScreenOffset) {
    AddCard(1, 2, 2, 1);
    s->SInfo()->GetSenderSInfoByIndex(0)->portAreas[1][0] = 1;
    CCNewBrightCorrectCoef set;
    set.AllocateCaliBuf(4, 1);
    std::vector<S3WordCoef> words(4, S3WordCoef{{0xFFFF, 0xFFFF, 0xFFFF}});
    words[2] = {{0xFFFF, 520, 521}};
    set.SetParam(0, 0, 4, 1, words.data());
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &set), 0u);
    ASSERT_EQ(io->SetScOffset(1, 0), 0u);
    std::string page = Hex("01 00 3F 3F 3F 3F");
    page.resize(256, '\0');
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x26, 2, 0x23, 16, 0)));
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x26, 2, 0x85, 16, 0, page)));
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 2, 0x44, 1, 16, 0)),
                  {MemoryReply(page + std::string(768, '\0'))});
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x06, 0xFFFF, 0x77, 0, 0, Hex("01 01 01 00 01"))));
    EXPECT_EQ(io->WriteFCCLToRcv(nullptr, 1, 2, false, false), 0u);
    // The cards of the request are let go when it returns.
    EXPECT_TRUE(io->RcvInfos().empty());
}

// A cancel during the erase rounds is seen before the first page; one after
// a page stops before the next page and the reload. 128 x 1 pixels: two pages.
TEST_F(DirectWrite, FcclWriteCancelledAfterTheEraseAndAfterAPage) {
    AddCard(1, 2, 128, 1);
    CCNewBrightCorrectCoef set;
    set.AllocateCaliBuf(128, 1);
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &set), 0u);
    CDeviceManager* m = CDeviceManager::getInstance();
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x26, 2, 0x23, 16, 0)));
    m->SetCurrentProgressStart(enTfReadbackCaliCoef);
    m->CancelCurrentProgressOp(enTfReadbackCaliCoef);
    EXPECT_EQ(io->WriteFCCLToRcv(nullptr, 1, 2, false, false), 0xE0831021u);
    m->SetCurrentProgressbFinish(enTfReadbackCaliCoef, true);
    EXPECT_EQ(slept, std::vector<unsigned>(20, 300));

    const std::string full(256, '\x3F');
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x26, 2, 0x23, 16, 0)));
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x26, 2, 0x85, 16, 0, full)));
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 2, 0x44, 1, 16, 0)),
                  {MemoryReply(full + std::string(768, '\0'))});
    m->SetCurrentProgressStart(enTfReadbackCaliCoef);
    io->SetSleep([this, m](unsigned ms) {
        slept.push_back(ms);
        if (ms == 5) m->CancelCurrentProgressOp(enTfReadbackCaliCoef);
    });
    EXPECT_EQ(io->WriteFCCLToRcv(nullptr, 1, 2, false, false), 0xE0831021u);
    m->SetCurrentProgressbFinish(enTfReadbackCaliCoef, true);
}

// A card at a negative place is refused before anything is sent; so is one
// card whose place lies right of the set. One card's page adds 16 x width.
TEST_F(DirectWrite, FcclCardsOutsideAreRefusedAndOneCardProgress) {
    AddCard(1, 2, 2, 1);
    SRcvCardInfo* card = s->Store()->GetRcvInfoByID(0, 1, 2);
    ASSERT_NE(card, nullptr);
    CCNewBrightCorrectCoef set;
    set.AllocateCaliBuf(2, 1);
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &set), 0u);
    card->areaLeft = -1;
    EXPECT_EQ(io->WriteFCCLToRcv(nullptr, 1, 2, false, false), 0xE0830000u);
    EXPECT_TRUE(slept.empty());

    card->areaLeft = 2;
    io->RcvInfos() = {card};
    EXPECT_EQ(io->DoWriteFCCLDataToOneRcv(0, false), 0xE0830000u);
    EXPECT_TRUE(slept.empty());

    card->areaLeft = 0;
    std::string page(6, '\x3F');
    page.resize(256, '\0');
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x26, 2, 0x85, 16, 0, page)));
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 2, 0x44, 1, 16, 0)),
                  {MemoryReply(page + std::string(768, '\0'))});
    io->SetProgress(0, 100);
    EXPECT_EQ(io->DoWriteFCCLDataToOneRcv(0, false), 0u);
    EXPECT_FLOAT_EQ(io->ProgressDone(), 32.0f);
}

// Chroma FCCL data into the flash: the diagonal words 8, 4 and 0 in six
// bits (0x8080 / 1040.238 = 31.6: 32); brightness in chip bytes: 521 and
// 520 give 0, 0xFFFF gives 40.
TEST_F(DirectWrite, FcclChromaAndChipBytesIntoTheCardFlash) {
    AddCard(1, 2, 1, 1);
    CCNewChromaCorrectCoef chroma;
    chroma.AllocateCaliBuf(1, 1);
    S9WordCoef one{{0xFFFF, 0x1234, 0x1234, 0x1234, 0x8080, 0x1234, 0x1234, 0x1234, 0}};
    chroma.SetParam(0, 0, 1, 1, &one);
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &chroma), 0u);
    const std::string reload = FlashPacket(0x06, 0xFFFF, 0x77, 0, 0, Hex("01 01 01 00 01"));
    std::string page = Hex("00 20 3F");
    page.resize(256, '\0');
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x26, 2, 0x23, 16, 0)));
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x26, 2, 0x85, 16, 0, page)));
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 2, 0x44, 1, 16, 0)),
                  {MemoryReply(page + std::string(768, '\0'))});
    sim.ExpectUdp(SFrame(0, 1, reload));
    EXPECT_EQ(io->WriteFCCLToRcv(nullptr, 1, 2, true, false), 0u);

    SRcvCardInfo* card = s->Store()->GetRcvInfoByID(0, 1, 2);
    ASSERT_NE(card, nullptr);
    card->areaWidth = 2;
    CCNewBrightCorrectCoef set;
    set.AllocateCaliBuf(2, 1);
    std::vector<S3WordCoef> words{{{0xFFFF, 520, 521}}, {{0xFFFF, 0xFFFF, 0xFFFF}}};
    set.SetParam(0, 0, 2, 1, words.data());
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &set), 0u);
    page = Hex("00 00 28 28 28 28");
    page.resize(256, '\0');
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x26, 2, 0x23, 16, 0)));
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x26, 2, 0x85, 16, 0, page)));
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 2, 0x44, 1, 16, 0)),
                  {MemoryReply(page + std::string(768, '\0'))});
    sim.ExpectUdp(SFrame(0, 1, reload));
    EXPECT_EQ(io->WriteFCCLToRcv(nullptr, 1, 2, false, true), 0u);
}

// Cards on ports 0 and 1: each port reloads its cards, in port order,
// 10 ms before each.
TEST_F(DirectWrite, FcclEveryPortIsReloaded) {
    AddCard(0, 3, 1, 1);
    AddCard(1, 2, 1, 1);
    CCNewBrightCorrectCoef set;
    set.AllocateCaliBuf(1, 1);
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &set), 0u);
    std::string page(3, '\x3F');
    page.resize(256, '\0');
    const std::string reload = FlashPacket(0x06, 0xFFFF, 0x77, 0, 0, Hex("01 01 01 00 01"));
    sim.ExpectUdp(SFrame(0, 0, FlashPacket(0x26, 3, 0x23, 16, 0)));
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x26, 2, 0x23, 16, 0)));
    sim.ExpectUdp(SFrame(0, 0, FlashPacket(0x26, 3, 0x85, 16, 0, page)));
    sim.ExpectUdp(SFrame(0, 0, CardFlash(0x26, 3, 0x44, 1, 16, 0)),
                  {MemoryReply(page + std::string(768, '\0'))});
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x26, 2, 0x85, 16, 0, page)));
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 2, 0x44, 1, 16, 0)),
                  {MemoryReply(page + std::string(768, '\0'))});
    sim.ExpectUdp(SFrame(0, 0, reload));
    sim.ExpectUdp(SFrame(0, 1, reload));
    EXPECT_EQ(io->WriteFCCLToRcv(nullptr, 255, 0xFFFF, false, false), 0u);
    std::vector<unsigned> want(20, 300);
    want.insert(want.end(), {5, 5, 10, 10});
    EXPECT_EQ(slept, want);
    // 1 page x (20 x 2 cards + 4) + 6000 a sector + 10 for each of two ports.
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 6064.0f);
}

// The cards' operations of the sender, whose reload of port 0 the link
// refuses.
struct CReloadRefusedOnPort0 : CReceiverOP {
    using CReceiverOP::CReceiverOP;
    uint64_t ReLoadLocalParam(uint32_t sender, int port, int receiver,
                              SLocalParamInfo& info) override {
        reloads.push_back(port);
        if (port == 0) return RC_SEND_FAILED;
        return CReceiverOP::ReLoadLocalParam(sender, port, receiver, info);
    }
    std::vector<int> reloads;
};

// A refused reload of port 0 is the answer, though port 1 is still
// reloaded after it and takes it.
TEST_F(DirectWrite, FcclRefusedReloadOfAnEarlierPortIsTheAnswer) {
    AddCard(0, 3, 1, 1);
    AddCard(1, 2, 1, 1);
    auto* op = dynamic_cast<CProcessorOP*>(s->set->GetDeviceOP()->GetProcessorOP());
    auto* info = dynamic_cast<CDeviceInfo*>(s->set->GetDeviceInfo());
    CReloadRefusedOnPort0 rop(op, info, s->set->GetDeviceSetIO());
    CCaliDataIO refusing(&rop, op, info, s->set->GetDeviceSetIO());
    refusing.SetSleep([](unsigned) {});
    refusing.SetClock([] { return uint64_t(0); });
    CCNewBrightCorrectCoef set;
    set.AllocateCaliBuf(1, 1);
    ASSERT_EQ(refusing.SetCorrectCoefPtr(0, &set), 0u);
    std::string page(3, '\x3F');
    page.resize(256, '\0');
    sim.ExpectUdp(SFrame(0, 0, FlashPacket(0x26, 3, 0x23, 16, 0)));
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x26, 2, 0x23, 16, 0)));
    sim.ExpectUdp(SFrame(0, 0, FlashPacket(0x26, 3, 0x85, 16, 0, page)));
    sim.ExpectUdp(SFrame(0, 0, CardFlash(0x26, 3, 0x44, 1, 16, 0)),
                  {MemoryReply(page + std::string(768, '\0'))});
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x26, 2, 0x85, 16, 0, page)));
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 2, 0x44, 1, 16, 0)),
                  {MemoryReply(page + std::string(768, '\0'))});
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x06, 0xFFFF, 0x77, 0, 0, Hex("01 01 01 00 01"))));
    EXPECT_EQ(refusing.WriteFCCLToRcv(nullptr, 255, 0xFFFF, false, false), RC_SEND_FAILED);
    EXPECT_EQ(rop.reloads, (std::vector<int>{0, 1}));
}

TEST_F(DirectWrite, FcclRowPacksForImmediateUse) {
    AddCard(1, 2, 2, 1);
    CCNewBrightCorrectCoef set;
    set.AllocateCaliBuf(2, 1);
    std::vector<S3WordCoef> words{{{0xFFFF, 520, 521}}, {{0xFFFF, 0xFFFF, 0xFFFF}}};
    set.SetParam(0, 0, 2, 1, words.data());
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &set), 0u);
    // 0x51, row 0, column 0, two pixels, then blue, green, red; a full-length pack.
    std::string pack = Hex("51 00 00 00 00 00 02 00 00  01 00 3F 3F 3F 3F");
    pack.resize(1500, '\0');
    sim.ExpectUdp(SFrame(0, 1, pack));
    EXPECT_EQ(io->SendFCCLDataToRcv(nullptr, false, 1, 2, false), 0u);
    EXPECT_EQ(io->SendFCCLDataToRcv(nullptr, false, 0, 2, false), 0xE0830037u);
}

TEST(FcclPacks, RowsCutIntoFullLengthPacks) {
    CCaliDataIO io(nullptr, nullptr, nullptr, nullptr);
    std::vector<unsigned char> pixels(994 * 3, 7);
    std::vector<CSendControl*> packs;
    io.GetCoefDataPacks(packs, pixels.data(), 0, 1, 0, 10, 5, 994, 1, false);
    ASSERT_EQ(packs.size(), 3u);
    const int columns[3] = {10, 10 + 497, 10 + 994}, counts[3] = {497, 497, 0};
    for (int i = 0; i < 3; ++i) {
        const unsigned char* p = packs[size_t(i)]->GetBufAddress() + CSendControl::kHeadLen;
        EXPECT_EQ(packs[size_t(i)]->GetBufferLen() - CSendControl::kHeadLen, 1500u);
        EXPECT_EQ(p[2], 5);
        EXPECT_EQ(p[3] << 8 | p[4], columns[i]);
        EXPECT_EQ(p[5] << 8 | p[6], counts[i]);
    }
    for (CSendControl* p : packs) delete p;
    packs.clear();
    std::vector<unsigned char> chroma(200 * 8, 1);
    io.GetCoefDataPacks(packs, chroma.data(), 0, 1, 0, 0, 0, 200, 1, true);
    ASSERT_EQ(packs.size(), 2u);
    const unsigned char* second = packs[1]->GetBufAddress() + CSendControl::kHeadLen;
    EXPECT_EQ(second[0], 0x57);
    EXPECT_EQ(second[6], 14);
    EXPECT_EQ(packs[1]->GetBufferLen() - CSendControl::kHeadLen, 1497u);
    for (CSendControl* p : packs) delete p;
    // w1 = 0xFFFF: 0x3F in byte 3; w2 = 0x4000: 64 held at 63 in bits 24-29.
    S9WordCoef w{{0xFFFF, 0xFFFF, 0x4000, 0, 0xFFFF, 0, 0, 0, 0xFFFF}};
    unsigned char d[8];
    CCaliDataIO::ChromaPackPixel(w, d);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(d), 8), Hex("FF FF FF 3F 00 00 00 3F"));
}

}  // namespace

namespace {

// A 14-bit card without SDRAM: type above 27, byte A bit 0x40 without 0x04.
void AddFourteenBitCard(SRcvSet& s, int port, int index, int w, int h) {
    auto* c = new SRcvCardInfo;
    c->portIndex = port;
    c->rcvIndex = index;
    c->cardType = 30;
    c->caliCapA = 0x40;
    c->areaWidth = w;
    c->areaHeight = h;
    s.Store()->AddRcvInfo(c);
}

}  // namespace

// The 14-bit forms written straight into flash: each area erased and paged
// from sector 64 (the second chroma area from 111), then the port reloaded.
TEST_F(DirectWrite, FourteenBitBrightnessIntoFlashFromSector64) {
    AddFourteenBitCard(*s, 1, 2, 2, 2);
    CCNewBrightCorrectCoef set;
    set.AllocateCaliBuf(2, 2);
    std::vector<S3WordCoef> words(4, S3WordCoef{{0xFFFF, 0xFFFF, 0xFFFF}});
    words[0] = {{0xFFFF, 0x8080, 0x0004}};  // r, g, b
    set.SetParam(0, 0, 2, 2, words.data());
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &set), 0u);
    io->SetModuleLineDir(2);
    int port = 1, card = 2;
    // No SDRAM: the write itself refuses the 14-bit card and sends nothing.
    ASSERT_EQ(io->DoWriteCoefToRcv(1, &port, &card, false, false, 0, false), 0xE0830000u);
    ASSERT_EQ(io->AddDataForWriteToRcv14Bit(false, false), 0u);
    ASSERT_EQ(io->CalTimeForWriteToRcv14Bit(false, false), 0u);
    // 1 page * (20 + 5) + 1 sector * 3000 + 10 for the port.
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 3035.0f);

    // r >> 2, 0, marker, g >> 2, b >> 2; markers 40, none, 40, 2 << 6.
    std::string page =
        Hex("3F FF 00 40 20 20 00 01  3F FF 00 00 3F FF 3F FF"
            "3F FF 00 40 3F FF 3F FF  3F FF 00 80 3F FF 3F FF");
    page.resize(256, '\0');
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x26, 2, 0x23, 64, 0)));
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x26, 2, 0x85, 64, 0, page)));
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x06, 0xFFFF, 0x66, 0, 0, Hex("00"))));
    EXPECT_EQ(io->WriteBrightnessCoefToRcv14Bit(), 0u);
    std::vector<unsigned> want(15, 200);
    want.push_back(5);
    want.push_back(10);
    EXPECT_EQ(slept, want);
}

TEST_F(DirectWrite, FourteenBitChromaIntoFlashBothAreasAndNoItem) {
    AddFourteenBitCard(*s, 1, 2, 1, 1);
    CCNewChromaCorrectCoef set;
    set.AllocateCaliBuf(1, 1);
    S9WordCoef one{{0xFFFF, 0xE4B0, 0x1234, 0x0400, 0x8080, 0x0008, 0x1000, 0x4000, 0x0004}};
    set.SetParam(0, 0, 1, 1, &one);
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &set), 0u);

    // Without items the 14-bit writers answer 0x80000008 and send nothing.
    EXPECT_EQ(io->WriteChromaCoefToRcv14Bit(), 0x80000008u);
    EXPECT_EQ(io->WriteBrightnessCoefToRcv14Bit(), 0x80000008u);

    int port = 1, card = 2;
    ASSERT_EQ(io->DoWriteCoefToRcv(1, &port, &card, true, false, 0, false), 0xE0830000u);
    ASSERT_EQ(io->AddDataForWriteToRcv14Bit(true, false), 0u);
    ASSERT_EQ(io->CalTimeForWriteToRcv14Bit(true, false), 0u);
    // Worked from the byte layout: w0, w2 with the marker 40, w4, w8 and
    // the top bits of w1 (E4B0) over bytes 0, 4, 6; then w3, w5, w6, w7
    // with the lower bit pairs of w1 over bytes 0, 2, 4, 6.
    std::string first = Hex("FF FF 12 4D A0 20 40 01");
    first.resize(256, '\0');
    std::string second = Hex("01 00 80 02 C4 00 10 00");
    second.resize(256, '\0');
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x26, 2, 0x23, 64, 0)));
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x26, 2, 0x85, 64, 0, first)));
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x26, 2, 0x23, 111, 0)));
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x26, 2, 0x85, 111, 0, second)));
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x06, 0xFFFF, 0x66, 0, 0, Hex("00"))));
    EXPECT_EQ(io->WriteChromaCoefToRcv14Bit(), 0u);
}

// The single request names its cards through the receiver information and
// writes them as the list form does; the watcher's item word names it.
TEST_F(DirectWrite, SingleRequestWritesTheCardsItNames) {
    AddCard(1, 2, 1, 1);
    CCNewBrightCorrectCoef set;
    set.AllocateCaliBuf(1, 1);
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &set), 0u);
    std::string page = Hex("FF FF FF 80");
    page.resize(256, '\0');
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x06, 2, 0x23, 3, 0)));
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x06, 2, 0x85, 3, 0, page)));
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x06, 0xFFFF, 0x66, 0, 0, Hex("00"))));
    SProgressWatcherEx2 w;
    EXPECT_EQ(io->WriteCoefToRcv(&w, 1, 2, false, false, 0), 0u);
    EXPECT_EQ(w.opParam, 0x10002u);
    EXPECT_TRUE(io->RcvInfos().empty());
    // A card the receiver information does not know: none found.
    EXPECT_EQ(io->WriteCoefToRcv(&w, 1, 7, false, false, 0), 0xE0830041u);
}

// A module write through the SDRAM that fails after module writing was
// enabled still disables it: the modules' flash is not left open.
TEST_F(DirectWrite, AFailedModuleSdramWriteDisablesModuleWriting) {
    SCreateSetInfo create;
    FlashRecordingIO rec(create);
    std::unique_ptr<CCaliDataIO> recording = Recording(rec);
    auto* c = new SRcvCardInfo;
    c->portIndex = 1;
    c->rcvIndex = 2;
    c->cardType = 20;
    c->caliCapA = 0x04;
    c->areaWidth = 1;
    c->areaHeight = 1;
    s->Store()->AddRcvInfo(c);
    recording->RcvInfos().push_back(c);
    ASSERT_EQ(recording->AddDataForWriteToRcv(false, false), 0u);
    // No coefficient set: the pass fails before its first start packet.
    EXPECT_EQ(recording->WriteBrightnessCoefBySDRAM(true), 0xE0830001u);
    EXPECT_EQ(rec.packets,
              (std::vector<std::string>{CardFlash(0x0F, 0xFFFF, 0x34, 0, 0xFF, 0xFF),
                                        CardFlash(0x0F, 0xFFFF, 0x33, 0, 0xFF, 0xFF)}));
}
