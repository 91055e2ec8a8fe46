// Reading brightness coefficients back from card flash through a simulated
// S sender; requests and replies written from the packet layouts.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../Receiver/ReceiverTestUtil.h"
#include "CaliDataIO.h"
#include "DeviceManager.h"
#include "ProcessorOP.h"
#include "ResultCode.h"
#include "TestEnv.h"

using namespace fenxtest;
using nettest::Ip;

namespace {

// A one-block read of the card flash at high/low.
std::string ReadPacket(unsigned rcv, uint8_t high, uint8_t low) {
    return CardFlash(0x06, rcv, 0x44, 1, high, low);
}

S9FloatCoef Neutral() {
    S9FloatCoef n{};
    n.coef[0] = n.coef[4] = n.coef[8] = 1.0f;
    return n;
}

struct ReadBack : CProcessorFixture {
    void SetUp() override {
        CProcessorFixture::SetUp();
        FENX_REQUIRE_ISOLATED_NETWORK();
        StartSim(sim);
        link.reset(new CDeviceChainIOUDP(Ip("127.0.54.3"), 9099));
        s.reset(new SRcvSet(enSenderS, enCnntUDPCascade, link.get()));
        s->AddS(0, 2);
        ASSERT_NE(s->Op(), nullptr);
        auto* op = dynamic_cast<CProcessorOP*>(s->set->GetDeviceOP()->GetProcessorOP());
        io.reset(new CCaliDataIO(s->Op(), op, dynamic_cast<CDeviceInfo*>(s->set->GetDeviceInfo()),
                                 s->set->GetDeviceSetIO()));
        io->SetSleep([this](unsigned ms) { slept.push_back(ms); });
        ASSERT_EQ(io->ChangeSendCard(0), 0u);
        auto* c = new SRcvCardInfo;
        c->portIndex = 1;
        c->rcvIndex = 2;
        c->cardType = 20;
        c->areaWidth = 2;
        c->areaHeight = 2;
        s->Store()->AddRcvInfo(c);
        out.assign(4, Neutral());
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
    void ExpectUntouched() {
        for (const auto& p : out)
            for (int e = 0; e < 9; ++e) EXPECT_EQ(p.coef[e], Neutral().coef[e]);
    }
    CDeviceSimulator sim{"127.0.54.3", 9099, 0};
    std::unique_ptr<CDeviceChainIOUDP> link;
    std::unique_ptr<SRcvSet> s;
    std::unique_ptr<CCaliDataIO> io;
    std::vector<unsigned> slept;
    std::vector<S9FloatCoef> out;
};

TEST_F(ReadBack, EightBitBrightnessFromFlash) {
    // b, g, r, marker per pixel.
    sim.ExpectUdp(SFrame(0, 1, ReadPacket(2, 0x03, 0x00)),
                  {MemoryReply(Hex("00 80 FF 80  FF 00 33 80  01 02 03 40  FF FF FF 00"))});
    SProgressWatcherEx2 w;
    ASSERT_EQ(io->ReadCoefFromRcv(&w, false, 1, 2, out.data(), false, 0, false), 0u);
    EXPECT_EQ(w.opParam, 0x10002u);
    EXPECT_FLOAT_EQ(out[0].coef[0], 1.0f);
    EXPECT_FLOAT_EQ(out[0].coef[4], 128 / 255.0f);
    EXPECT_FLOAT_EQ(out[0].coef[8], 0.0f);
    EXPECT_FLOAT_EQ(out[1].coef[0], 0x33 / 255.0f);
    EXPECT_FLOAT_EQ(out[1].coef[4], 0.0f);
    EXPECT_FLOAT_EQ(out[1].coef[8], 1.0f);
    EXPECT_FLOAT_EQ(out[2].coef[0], 3 / 255.0f);
    EXPECT_FLOAT_EQ(out[2].coef[8], 1 / 255.0f);
    EXPECT_FLOAT_EQ(out[3].coef[4], 1.0f);
    EXPECT_EQ(out[0].coef[1], 0.0f);  // off-diagonal left alone
    EXPECT_EQ(slept, std::vector<unsigned>{20});
    // 16 bytes: one request of 20 units.
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 20.0f);
    EXPECT_TRUE(io->RcvInfos().empty());
}

// 131,073 pixels are 524,292 bytes: chunks of 256 KiB from pages 0x0300
// and 0x1800, the last 4 bytes from page 0x3100 landing at 0x80000. From
// sector 8 on the read goes with command code 0x26.
TEST_F(ReadBack, EightBitBrightnessInThreeChunks) {
    SRcvCardInfo* c = s->Store()->GetRcvInfoByID(0, 1, 2);
    c->areaWidth = 1;
    c->areaHeight = 131073;
    out.assign(131073, Neutral());
    auto request = [](unsigned page) {
        const uint8_t high = uint8_t(page >> 8);
        return CardFlash(high >= 8 ? 0x26 : 0x06, 2, 0x44, 1, high, uint8_t(page));
    };
    const std::string zeros(1024, '\0');
    for (unsigned start : {0x0300u, 0x1800u})
        for (unsigned j = 0; j < 256; ++j) {
            std::string block = zeros;
            if (start == 0x1800 && j == 0) block.replace(0, 4, Hex("05 06 07 08"));
            sim.ExpectUdp(SFrame(0, 1, request(start + 4 * j)), {MemoryReply(block)});
        }
    sim.ExpectUdp(SFrame(0, 1, request(0x3100)), {MemoryReply(Hex("01 02 03 04"))});
    ASSERT_EQ(io->ReadCoefFromRcv(nullptr, false, 1, 2, out.data(), false, 0, false), 0u);
    EXPECT_FLOAT_EQ(out[65535].coef[0], 0.0f);
    EXPECT_FLOAT_EQ(out[65536].coef[8], 5 / 255.0f);
    EXPECT_FLOAT_EQ(out[65536].coef[0], 7 / 255.0f);
    EXPECT_FLOAT_EQ(out[131072].coef[8], 1 / 255.0f);
    EXPECT_FLOAT_EQ(out[131072].coef[4], 2 / 255.0f);
    EXPECT_FLOAT_EQ(out[131072].coef[0], 3 / 255.0f);
    // 513 requests of 20 units.
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 10260.0f);
}

// 8-bit chroma from flash: the first plane from page 0x0300, the second
// from page 0x0500; 40 units a KiB of both planes, so the one request of
// each plane brings the done part to the whole estimate, not past it.
TEST_F(ReadBack, EightBitChromaFromFlash) {
    sim.ExpectUdp(SFrame(0, 1, ReadPacket(2, 0x03, 0x00)),
                  {MemoryReply(Hex("00 80 FF FF") + std::string(12, '\0'))});
    sim.ExpectUdp(SFrame(0, 1, ReadPacket(2, 0x05, 0x00)),
                  {MemoryReply(Hex("32 EA 51 0A") + std::string(12, '\0'))});
    ASSERT_EQ(io->DoReadCoefFromRcv(true, 1, 2, out.data(), false, 0, false), 0u);
    const float want[9] = {1.0f,        63 / 255.0f, 10 / 255.0f, 20 / 255.0f, 128 / 255.0f,
                           30 / 255.0f, 40 / 255.0f, 50 / 255.0f, 0.0f};
    for (int e = 0; e < 9; ++e) EXPECT_FLOAT_EQ(out[0].coef[e], want[e]) << e;
    EXPECT_FLOAT_EQ(out[3].coef[0], 0.0f);
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 40.0f);
    EXPECT_FLOAT_EQ(io->ProgressDone(), 40.0f);
    EXPECT_EQ(slept, (std::vector<unsigned>{20, 20}));
}

// 2 x 200 pixels of FCCL in six bits are 1200 bytes: two 1 KiB reads from
// sector 16, pages 0 and 4, the second taking the last 176 bytes.
TEST_F(ReadBack, FcclOfACardFromFlashInBlocks) {
    SRcvCardInfo* c = s->Store()->GetRcvInfoByID(0, 1, 2);
    c->areaHeight = 200;
    c->caliCapA = 0x04;  // SDRAM, but the sender lacks the quick transfer
    out.assign(400, Neutral());
    out[341].coef[1] = 0.5f;  // not a gain: kept
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 2, 0x44, 1, 0x10, 0x00)),
                  {MemoryReply(std::string(1024, '\x3F'))});
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 2, 0x44, 1, 0x10, 0x04)),
                  {MemoryReply(Hex("20 00") + std::string(174, '\0'))});
    ASSERT_EQ(io->ReadFCCLFromRcv(nullptr, 1, 2, out.data(), false), 0u);
    EXPECT_FLOAT_EQ(out[0].coef[0], 1.0f);
    // Pixel 341 is bytes 1023 to 1025: 3F from the first read, 20 00 from the second.
    EXPECT_FLOAT_EQ(out[341].coef[8], 1.0f);
    EXPECT_FLOAT_EQ(out[341].coef[4], 32 / 63.0f);
    EXPECT_FLOAT_EQ(out[341].coef[0], 0.0f);
    EXPECT_FLOAT_EQ(out[341].coef[1], 0.5f);
    EXPECT_FLOAT_EQ(out[341].coef[2], 0.0f);
    EXPECT_FLOAT_EQ(out[399].coef[4], 0.0f);
    EXPECT_EQ(slept, (std::vector<unsigned>{20, 20}));
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 40.0f);
    EXPECT_EQ(io->ReadFCCLFromRcv(nullptr, 300, 2, out.data(), false), 0xE0830003u);
    EXPECT_EQ(io->ReadFCCLFromRcv(nullptr, 1, 2, nullptr, false), 0xE0830000u);
}

// Chip bytes of a card that takes 16-bit data are read, 3 bytes a pixel,
// from sector 181 where the writer put them, not from the 3-byte area.
TEST_F(ReadBack, FcclChipBytesOfASixteenBitCardFromItsSixteenBitArea) {
    SRcvCardInfo* c = s->Store()->GetRcvInfoByID(0, 1, 2);
    c->areaHeight = 1;
    c->caliCapA = 0x80;
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 2, 0x44, 1, 0xB5, 0x00)),
                  {MemoryReply(Hex("28 14 01  28 28 28"))});
    ASSERT_EQ(io->ReadFCCLFromRcv(nullptr, 1, 2, out.data(), true), 0u);
    // 0x28: 10 / 10; 0x14: 5 / 10; 0x01: 0.25 / 10.
    EXPECT_FLOAT_EQ(out[0].coef[8], 1.0f);
    EXPECT_FLOAT_EQ(out[0].coef[4], 0.5f);
    EXPECT_FLOAT_EQ(out[0].coef[0], 0.025f);
    EXPECT_FLOAT_EQ(out[1].coef[0], 1.0f);
}

// A card that takes 16-bit data keeps 8 bytes a pixel from sector 181:
// two pixels are 16 bytes of one read, the last two bytes of each not read.
TEST_F(ReadBack, FcclSixteenBitWordsOfACardFromFlash) {
    SRcvCardInfo* c = s->Store()->GetRcvInfoByID(0, 1, 2);
    c->areaHeight = 1;
    c->caliCapA = 0x80;
    sim.ExpectUdp(SFrame(0, 1, CardFlash(0x26, 2, 0x44, 1, 0xB5, 0x00)),
                  {MemoryReply(Hex("80 00 FF FF 00 00 AA BB  00 00 00 01 FF FF 00 00"))});
    ASSERT_EQ(io->ReadFCCLFromRcv(nullptr, 1, 2, out.data(), false), 0u);
    EXPECT_FLOAT_EQ(out[0].coef[8], 0.50000763f);
    EXPECT_FLOAT_EQ(out[0].coef[4], 1.0f);
    EXPECT_FLOAT_EQ(out[0].coef[0], 0.0f);
    EXPECT_FLOAT_EQ(out[1].coef[8], 0.0f);
    EXPECT_FLOAT_EQ(out[1].coef[4], 1 / 65535.0f);
    EXPECT_FLOAT_EQ(out[1].coef[0], 1.0f);
    EXPECT_FLOAT_EQ(out[2].coef[0], 1.0f) << "past the card";
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 20.0f);
}

// Regression: the late reply of a read that timed out was taken as the
// coefficients of the next read of the card. The next read goes out at
// once; while the late reply may come its own is taken only once three
// sends brought it.
TEST_F(ReadBack, LateReplyOfAnEarlierReadIsNotTheNextReadsCoefficients) {
    const std::string stale = Hex("11 11 11 80  11 11 11 80  11 11 11 80  11 11 11 80");
    sim.ExpectUdpLate(SFrame(0, 1, ReadPacket(2, 0x03, 0x00)), {MemoryReply(stale)},
                      std::chrono::milliseconds(700));
    for (int k = 0; k < 3; ++k)
        sim.ExpectUdp(SFrame(0, 1, ReadPacket(2, 0x03, 0x00)),
                      {MemoryReply(Hex("00 80 FF 80  FF 00 33 80  01 02 03 40  FF FF FF 00"))});
    EXPECT_EQ(io->ReadCoefFromRcv(nullptr, false, 1, 2, out.data(), false, 0, false), RC_NO_REPLY);
    ExpectUntouched();
    ASSERT_EQ(io->ReadCoefFromRcv(nullptr, false, 1, 2, out.data(), false, 0, false), 0u);
    EXPECT_FLOAT_EQ(out[0].coef[0], 1.0f) << "the second read's own reply";
    EXPECT_FLOAT_EQ(out[1].coef[0], 0x33 / 255.0f);
}

TEST_F(ReadBack, ShortReplyLeavesTheOutputAlone) {
    sim.ExpectUdp(SFrame(0, 1, ReadPacket(2, 0x03, 0x00)), {MemoryReply(Hex("00 80 FF 80"))});
    EXPECT_EQ(io->ReadCoefFromRcv(nullptr, false, 1, 2, out.data(), false, 0, false), 0xE0831524u);
    ExpectUntouched();
    // The entry books the whole estimate done, whatever the reader's end.
    EXPECT_FLOAT_EQ(io->ProgressDone(), 20.0f);
}

TEST_F(ReadBack, CancelledReadLeavesTheOutputAlone) {
    CDeviceManager* m = CDeviceManager::getInstance();
    m->SetCurrentProgressStart(enTfReadbackCaliCoef);
    m->CancelCurrentProgressOp(enTfReadbackCaliCoef);
    const uint32_t rc = io->ReadCoefFromRcv(nullptr, false, 1, 2, out.data(), false, 0, false);
    m->SetCurrentProgressbFinish(enTfReadbackCaliCoef, true);
    EXPECT_EQ(rc, 0xE0831021u);
    ExpectUntouched();
    EXPECT_TRUE(slept.empty());
}

TEST_F(ReadBack, RequestChecks) {
    struct Case {
        int port, card;
        uint32_t rc;
    } cases[] = {
        {1, 0xFFFF, 0xE0830003u}, {255, 2, 0xE0830003u}, {-1, 2, 0xE0830000u},
        {2, 2, 0xE0830000u},      {0, 2, 0xE0830041u},
    };
    // A card of a negative width and height has no pixels, whatever their product.
    SRcvCardInfo* card = s->Store()->GetRcvInfoByID(0, 1, 2);
    card->areaWidth = card->areaHeight = -2;
    EXPECT_EQ(io->ReadCoefFromRcv(nullptr, false, 1, 2, out.data(), false, 0, false), 0xE0830000u);
    card->areaWidth = card->areaHeight = 2;
    for (const auto& c : cases)
        EXPECT_EQ(io->ReadCoefFromRcv(nullptr, false, c.port, c.card, out.data(), false, 0, false),
                  c.rc)
            << c.port << " " << c.card;
}

// A card whose area is larger than its calibration memory is refused with
// the card-load code, before any request goes out.
TEST_F(ReadBack, ACardLargerThanItsMemoryIsRefusedUnread) {
    struct Case {
        int width, height;
        uint32_t type;
        uint8_t caps;
        bool chroma;
    } cases[] = {
        {512, 512, 20, 0x00, false},   // 8-bit brightness: 1 MiB over 3 x 256 KiB
        {320, 320, 20, 0x00, true},    // 8-bit chroma: 400 KiB over 3 x 128 KiB
        {1024, 513, 30, 0x40, false},  // 14-bit: 525,312 points over 524,288
    };
    SRcvCardInfo* card = s->Store()->GetRcvInfoByID(0, 1, 2);
    for (const auto& c : cases) {
        card->areaWidth = c.width;
        card->areaHeight = c.height;
        card->cardType = c.type;
        card->caliCapA = c.caps;
        std::vector<S9FloatCoef> big(size_t(c.width) * size_t(c.height), Neutral());
        EXPECT_EQ(io->ReadCoefFromRcv(nullptr, c.chroma, 1, 2, big.data(), false, 0, false),
                  0xE0831028u)
            << c.width << " x " << c.height;
    }
    EXPECT_TRUE(slept.empty());
}

TEST_F(ReadBack, FourteenBitCardWithoutQuickTransferFromFlash) {
    // A 14-bit card that cannot be read quickly is read from page 0x4000
    // (the sector byte above 7 makes the packet 0x26).
    s->Store()->GetRcvInfoByID(0, 1, 2)->cardType = 30;
    s->Store()->GetRcvInfoByID(0, 1, 2)->caliCapA = 0x40;
    std::vector<unsigned> waited;
    io->SetLocalWait([&waited](unsigned ms) { waited.push_back(ms); });
    std::string request = ReadPacket(2, 0x40, 0x00);
    request[0] = 0x26;
    std::string data = Hex("3F FF 00 40 20 00 00 01");
    data.resize(32, '\0');
    sim.ExpectUdp(SFrame(0, 1, request), {MemoryReply(data)});
    ASSERT_EQ(io->ReadCoefFromRcv(nullptr, false, 1, 2, out.data(), false, 0, false), 0u);
    EXPECT_FLOAT_EQ(out[0].coef[0], 16383 / 16384.0f);
    EXPECT_FLOAT_EQ(out[0].coef[4], 0.5f);
    EXPECT_FLOAT_EQ(out[0].coef[8], 1 / 16384.0f);
    EXPECT_FLOAT_EQ(out[1].coef[0], 0.0f);
    // Brightness pauses through the processor.
    EXPECT_EQ(slept, std::vector<unsigned>{20});
    EXPECT_TRUE(waited.empty());
}

// 14-bit chroma from flash: the planes from pages 0x4000 and 0x6F00, each
// request after a local wait rather than the processor's pause.
TEST_F(ReadBack, FourteenBitChromaFromFlashWaitsLocally) {
    SRcvCardInfo* c = s->Store()->GetRcvInfoByID(0, 1, 2);
    c->cardType = 30;
    c->caliCapA = 0x40;
    c->areaWidth = c->areaHeight = 1;
    std::vector<unsigned> waited;
    io->SetLocalWait([&waited](unsigned ms) { waited.push_back(ms); });
    std::string first = ReadPacket(2, 0x40, 0x00), second = ReadPacket(2, 0x6F, 0x00);
    first[0] = second[0] = 0x26;
    sim.ExpectUdp(SFrame(0, 1, first), {MemoryReply(Hex("FF FF 12 34 80 00 40 01"))});
    sim.ExpectUdp(SFrame(0, 1, second), {MemoryReply(Hex("C0 05 00 00 40 00 80 00"))});
    ASSERT_EQ(io->ReadCoefFromRcv(nullptr, true, 1, 2, out.data(), false, 0, false), 0u);
    const unsigned want[9] = {16383, 14790, 1204, 5, 0, 0, 0, 0, 1};
    for (int e = 0; e < 9; ++e) EXPECT_FLOAT_EQ(out[0].coef[e], want[e] / 16384.0f) << e;
    EXPECT_EQ(waited, (std::vector<unsigned>{20, 20}));
    EXPECT_TRUE(slept.empty());
}

// Each off-diagonal element of the 8-bit chroma form is six bits: all six
// set read 63 / 255 in that element alone; the diagonal bytes stay 0 here.
TEST(ReadBackForms, EightBitChromaElementsTakeSixBits) {
    const struct {
        uint8_t first3, second[4];
        int element;
    } cases[] = {
        {0xFF, {0, 0, 0, 0}, 1},       {0, {0, 0, 0, 0xFF}, 2},       {0, {0x00, 0x00, 0xFC, 0}, 3},
        {0, {0x00, 0xF0, 0x03, 0}, 5}, {0, {0xC0, 0x0F, 0x00, 0}, 6}, {0, {0x3F, 0x00, 0x00, 0}, 7},
    };
    for (const auto& c : cases) {
        const uint8_t first[4] = {0, 0, 0, c.first3};
        S9FloatCoef out[1] = {};
        CCaliDataIO::DecodeChroma8Bit(first, c.second, 1, out);
        for (int e = 0; e < 9; ++e)
            EXPECT_FLOAT_EQ(out[0].coef[e], e == c.element ? 63 / 255.0f : 0.0f)
                << c.element << " " << e;
    }
}

TEST(ReadBackForms, NormalizedFloatAndReplyData) {
    EXPECT_FLOAT_EQ(CCaliDataIO::NormalizedFloat(0), 0.5f);
    EXPECT_FLOAT_EQ(CCaliDataIO::NormalizedFloat(7), 1.0f);
    EXPECT_FLOAT_EQ(CCaliDataIO::NormalizedFloat(-9), 0.0f);
    uint8_t reply[20] = {};
    reply[15] = 0xAB;
    uint8_t got[5] = {};
    EXPECT_EQ(CCaliDataIO::TakeReplyData(reply, 20, 5, got), 0u);
    EXPECT_EQ(got[0], 0xAB);
    EXPECT_EQ(CCaliDataIO::TakeReplyData(reply, 19, 5, got), 0xE0831524u);
    EXPECT_EQ(CCaliDataIO::TakeReplyData(reply, 10, 0, got), 0xE0831524u);
}

}  // namespace
