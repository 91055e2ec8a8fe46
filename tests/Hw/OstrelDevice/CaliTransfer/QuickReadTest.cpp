// Reading coefficients back with read-quickly requests through a simulated
// S sender; requests and reply frames written from the packet layouts.
#include <gtest/gtest.h>

#include "CaliTestUtil.h"

using namespace fenxtest;

namespace {

struct QuickRead : CaliSim {
    QuickRead() : CaliSim("127.0.54.5") {}
    void SetUp() override {
        CaliSim::SetUp();
        QuickSender();
    }
    std::vector<S9FloatCoef> out;
};

TEST_F(QuickRead, EightBitBrightnessInOneRequest) {
    AddCard(1, 2, 2, 2, 20, 0x04);
    out.assign(4, NeutralFloat());
    sim.ExpectUdp(SFrame(0, 1, QuickRequest(2, 6, 0x130000, 16)),
                  {QuickFrame(Hex("00 80 FF 80  FF 00 33 80  01 02 03 40  FF FF FF 00"))});
    ASSERT_EQ(io->ReadCoefFromRcv(nullptr, false, 1, 2, out.data(), false, 0, false), 0u);
    EXPECT_FLOAT_EQ(out[0].coef[0], 1.0f);
    EXPECT_FLOAT_EQ(out[0].coef[4], 128 / 255.0f);
    EXPECT_FLOAT_EQ(out[0].coef[8], 0.0f);
    EXPECT_FLOAT_EQ(out[1].coef[0], 0x33 / 255.0f);
    EXPECT_FLOAT_EQ(out[2].coef[8], 1 / 255.0f);
    EXPECT_FLOAT_EQ(out[3].coef[4], 1.0f);
    EXPECT_TRUE(slept.empty());
}

TEST_F(QuickRead, EightBitChromaOfATypeFortyFiveCard) {
    AddCard(1, 2, 1, 1, 45, 0x04);
    out.assign(1, NeutralFloat());
    // Type 45: selector 8, planes at 0x030000 and 0x050000.
    sim.ExpectUdp(SFrame(0, 1, QuickRequest(2, 8, 0x030000, 4)), {QuickFrame(Hex("00 80 FF FF"))});
    sim.ExpectUdp(SFrame(0, 1, QuickRequest(2, 8, 0x050000, 4)), {QuickFrame(Hex("32 EA 51 0A"))});
    ASSERT_EQ(io->ReadCoefFromRcv(nullptr, true, 1, 2, out.data(), false, 0, false), 0u);
    const float want[9] = {1.0f,        63 / 255.0f, 10 / 255.0f, 20 / 255.0f, 128 / 255.0f,
                           30 / 255.0f, 40 / 255.0f, 50 / 255.0f, 0.0f};
    for (int e = 0; e < 9; ++e) EXPECT_FLOAT_EQ(out[0].coef[e], want[e]) << e;
}

// Regression: the frame of a read-quickly request that timed out came
// while the next one waited and was taken as its coefficients.
TEST_F(QuickRead, ALateFrameOfAnEarlierReadIsNotTheNextReadsCoefficients) {
    AddCard(1, 2, 2, 2, 20, 0x04);
    out.assign(4, NeutralFloat());
    const std::string request = SFrame(0, 1, QuickRequest(2, 6, 0x130000, 16));
    sim.ExpectUdpLate(request, {QuickFrame(std::string(16, '\x11'))},
                      std::chrono::milliseconds(700));
    sim.ExpectUdp(request, {QuickFrame(Hex("00 80 FF 80  FF 00 33 80  01 02 03 40  FF FF FF 00"))});
    EXPECT_NE(io->ReadCoefFromRcv(nullptr, false, 1, 2, out.data(), false, 0, false), 0u);
    for (const auto& p : out) EXPECT_EQ(p.coef[0], 1.0f);
    ASSERT_EQ(io->ReadCoefFromRcv(nullptr, false, 1, 2, out.data(), false, 0, false), 0u);
    EXPECT_FLOAT_EQ(out[0].coef[4], 128 / 255.0f) << "the second read's own frame";
    EXPECT_FLOAT_EQ(out[1].coef[0], 0x33 / 255.0f);
}

TEST_F(QuickRead, AReplyOneFrameShortLeavesTheArrayAlone) {
    // 257 pixels: 1028 bytes in two reply frames; only the first comes.
    AddCard(1, 2, 257, 1, 20, 0x04);
    out.assign(257, NeutralFloat());
    sim.ExpectUdp(SFrame(0, 1, QuickRequest(2, 6, 0x130000, 1028)),
                  {QuickFrame(std::string(1024, '\x11'))});
    EXPECT_NE(io->ReadCoefFromRcv(nullptr, false, 1, 2, out.data(), false, 0, false), 0u);
    for (const auto& p : out) EXPECT_EQ(p.coef[0], 1.0f);
}

TEST_F(QuickRead, FourteenBitChromaFromItsBank) {
    AddCard(1, 2, 1, 1, 30, 0x44);
    out.assign(1, NeutralFloat());
    // Bank 1 with the sub-bank: 0x510000 and (0x6F + 16 + 1) * 0x10000.
    sim.ExpectUdp(SFrame(0, 1, QuickRequest(2, 8, 0x510000, 8)),
                  {QuickFrame(Hex("FF FF 12 34 80 00 40 01"))});
    sim.ExpectUdp(SFrame(0, 1, QuickRequest(2, 8, 0x800000, 8)),
                  {QuickFrame(Hex("C0 05 00 00 40 00 80 00"))});
    ASSERT_EQ(io->ReadCoefFromRcv(nullptr, true, 1, 2, out.data(), false, 1, true), 0u);
    const unsigned want[9] = {16383, 14790, 1204, 5, 0, 0, 0, 0, 1};
    for (int e = 0; e < 9; ++e) EXPECT_FLOAT_EQ(out[0].coef[e], want[e] / 16384.0f) << e;
}

// 14-bit brightness of a type-28 card in one request, selector 8: from
// bank 2 with the sub-bank at (0x400000 + 2 x 0x100000 + 0x10000) AND
// 0xF10000, from bank 13 at 0x1100000 AND 0xF10000, the packed form from
// 0xB50000 in 4 bytes a pixel; each KiB read books 20.
TEST_F(QuickRead, FourteenBitBrightnessFromItsBankAndPacked) {
    AddCard(1, 2, 1, 1, 28, 0x44);
    out.assign(1, NeutralFloat());
    sim.ExpectUdp(SFrame(0, 1, QuickRequest(2, 8, 0x610000, 8)),
                  {QuickFrame(Hex("3F FF 00 00 20 00 00 01"))});
    ASSERT_EQ(io->DoReadCoefFromRcv(false, 1, 2, out.data(), false, 2, true), 0u);
    EXPECT_FLOAT_EQ(io->ProgressDone(), 20.0f);
    EXPECT_FLOAT_EQ(out[0].coef[0], 16383 / 16384.0f);
    EXPECT_FLOAT_EQ(out[0].coef[4], 0.5f);
    EXPECT_FLOAT_EQ(out[0].coef[8], 1 / 16384.0f);
    sim.ExpectUdp(SFrame(0, 1, QuickRequest(2, 8, 0x100000, 8)),
                  {QuickFrame(Hex("3F FF 00 00 20 00 00 01"))});
    ASSERT_EQ(io->ReadCoefFromRcv(nullptr, false, 1, 2, out.data(), false, 13, false), 0u);
    // 0x1C0 is 7.0 (1.0), 0x240 is -7.0 (0.0), 0x200 is 0 (0.5).
    sim.ExpectUdp(SFrame(0, 1, QuickRequest(2, 8, 0xB50000, 4)), {QuickFrame(Hex("1C 09 02 00"))});
    ASSERT_EQ(io->ReadCoefFromRcv(nullptr, false, 1, 2, out.data(), true, 0, false), 0u);
    EXPECT_FLOAT_EQ(out[0].coef[0], 1.0f);
    EXPECT_FLOAT_EQ(out[0].coef[4], 0.0f);
    EXPECT_FLOAT_EQ(out[0].coef[8], 0.5f);
}

// 8-bit chroma of a card of another type: selector 6, the planes at
// 0x130000 and 0x190000; with the extended 8-bit calibration at 0x400000
// and 0x6F0000.
TEST_F(QuickRead, EightBitChromaPlanesAndTheExtendedCalibration) {
    SRcvCardInfo* c = AddCard(1, 2, 1, 1, 20, 0x04);
    out.assign(1, NeutralFloat());
    const float want[9] = {1.0f,        63 / 255.0f, 10 / 255.0f, 20 / 255.0f, 128 / 255.0f,
                           30 / 255.0f, 40 / 255.0f, 50 / 255.0f, 0.0f};
    for (uint32_t first : {0x130000u, 0x400000u}) {
        const uint32_t second = first == 0x130000u ? 0x190000u : 0x6F0000u;
        sim.ExpectUdp(SFrame(0, 1, QuickRequest(2, 6, first, 4)), {QuickFrame(Hex("00 80 FF FF"))});
        sim.ExpectUdp(SFrame(0, 1, QuickRequest(2, 6, second, 4)),
                      {QuickFrame(Hex("32 EA 51 0A"))});
        out.assign(1, NeutralFloat());
        ASSERT_EQ(io->ReadCoefFromRcv(nullptr, true, 1, 2, out.data(), false, 0, false), 0u);
        for (int e = 0; e < 9; ++e) EXPECT_FLOAT_EQ(out[0].coef[e], want[e]) << e;
        ASSERT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
        c->caliCapB = 0x04;
    }
}

// A type-45 card reads its brightness from 0x030000 with selector 8.
TEST_F(QuickRead, EightBitBrightnessOfATypeFortyFiveCard) {
    AddCard(1, 2, 1, 1, 45, 0x04);
    out.assign(1, NeutralFloat());
    sim.ExpectUdp(SFrame(0, 1, QuickRequest(2, 8, 0x030000, 4)), {QuickFrame(Hex("00 80 FF 80"))});
    ASSERT_EQ(io->ReadCoefFromRcv(nullptr, false, 1, 2, out.data(), false, 0, false), 0u);
    EXPECT_FLOAT_EQ(out[0].coef[4], 128 / 255.0f);
}

// 14-bit cards beyond their calibration memory (0x100000 and 0xC0000 for a
// card of size code 0) are refused unread, with the card-load code.
TEST_F(QuickRead, FourteenBitCardsBeyondTheirMemoryAreRefusedUnread) {
    SRcvCardInfo* c = AddCard(1, 2, 1, 98305, 30, 0x44);
    out.assign(131073, NeutralFloat());
    EXPECT_EQ(io->ReadCoefFromRcv(nullptr, true, 1, 2, out.data(), false, 0, false), 0xE0831028u);
    c->areaHeight = 131073;
    EXPECT_EQ(io->ReadCoefFromRcv(nullptr, false, 1, 2, out.data(), false, 0, false), 0xE0831028u);
    // Without the quick transfer from flash: the same limits.
    c->caliCapA = 0x40;
    EXPECT_EQ(io->ReadCoefFromRcv(nullptr, false, 1, 2, out.data(), false, 0, false), 0xE0831028u);
    c->areaHeight = 98305;
    EXPECT_EQ(io->ReadCoefFromRcv(nullptr, true, 1, 2, out.data(), false, 0, false), 0xE0831028u);
    EXPECT_FLOAT_EQ(out[0].coef[0], 1.0f);
}

// Every card with the extended 8-bit calibration: brightness in one
// chunk at 0x400000.
TEST_F(QuickRead, EightBitBrightnessOfTheExtendedCalibration) {
    AddCard(1, 2, 2, 1, 20, 0x04, 0x02);
    out.assign(2, NeutralFloat());
    sim.ExpectUdp(SFrame(0, 1, QuickRequest(2, 6, 0x400000, 8)),
                  {QuickFrame(Hex("00 80 FF 80  01 02 03 40"))});
    ASSERT_EQ(io->ReadCoefFromRcv(nullptr, false, 1, 2, out.data(), false, 0, false), 0u);
    EXPECT_FLOAT_EQ(out[0].coef[4], 128 / 255.0f);
    EXPECT_FLOAT_EQ(out[1].coef[0], 3 / 255.0f);
}

TEST_F(QuickRead, FcclGainsOfACard) {
    AddCard(1, 2, 2, 1, 20, 0x04);
    out.assign(2, NeutralFloat());
    out[0].coef[1] = 0.5f;  // not a gain: kept
    // Six bits, blue first: 63 -> 1.0, 32 -> 32 / 63, 0 -> 0.
    sim.ExpectUdp(SFrame(0, 1, QuickRequest(2, 6, 0x3D0000, 6)),
                  {QuickFrame(Hex("3F 20 00  01 02 03"))});
    ASSERT_EQ(io->ReadFCCLFromRcv(nullptr, 1, 2, out.data(), false), 0u);
    EXPECT_FLOAT_EQ(out[0].coef[8], 1.0f);
    EXPECT_FLOAT_EQ(out[0].coef[4], 32 / 63.0f);
    EXPECT_FLOAT_EQ(out[0].coef[0], 0.0f);
    EXPECT_FLOAT_EQ(out[0].coef[1], 0.5f);
    EXPECT_FLOAT_EQ(out[1].coef[0], 3 / 63.0f);
    EXPECT_EQ(io->ReadFCCLFromRcv(nullptr, 1, 0xFFFF, out.data(), false), 0xE0830003u);
}

// A card of type code 45 keeps its FCCL data from 0x100000, asked with selector 8.
TEST_F(QuickRead, FcclOfACardOfType45) {
    AddCard(1, 2, 1, 1, 45, 0x04);
    out.assign(1, NeutralFloat());
    sim.ExpectUdp(SFrame(0, 1, QuickRequest(2, 8, 0x100000, 3)), {QuickFrame(Hex("00 3F 20"))});
    ASSERT_EQ(io->ReadFCCLFromRcv(nullptr, 1, 2, out.data(), false), 0u);
    EXPECT_FLOAT_EQ(out[0].coef[8], 0.0f);
    EXPECT_FLOAT_EQ(out[0].coef[4], 1.0f);
    EXPECT_FLOAT_EQ(out[0].coef[0], 32 / 63.0f);
}

// Chip bytes of a card that takes 16-bit data: 3 bytes a pixel from 0xB50000.
TEST_F(QuickRead, FcclChipBytesOfASixteenBitCard) {
    AddCard(1, 2, 1, 1, 20, 0x84);
    out.assign(1, NeutralFloat());
    sim.ExpectUdp(SFrame(0, 1, QuickRequest(2, 6, 0xB50000, 3)), {QuickFrame(Hex("28 14 01"))});
    ASSERT_EQ(io->ReadFCCLFromRcv(nullptr, 1, 2, out.data(), true), 0u);
    EXPECT_FLOAT_EQ(out[0].coef[8], 1.0f);
    EXPECT_FLOAT_EQ(out[0].coef[4], 0.5f);
    EXPECT_FLOAT_EQ(out[0].coef[0], 0.025f);
}

// A card that takes 16-bit data answers 8 bytes a pixel from 0xB50000: the
// big-endian blue, green and red words, then two bytes not read. The 6-bit
// form reads only the low six bits of each byte.
TEST_F(QuickRead, FcclSixteenBitWordsAndSixBitsOfACard) {
    SRcvCardInfo* c = AddCard(1, 2, 1, 1, 20, 0x84);
    out.assign(1, NeutralFloat());
    sim.ExpectUdp(SFrame(0, 1, QuickRequest(2, 6, 0xB50000, 8)),
                  {QuickFrame(Hex("80 00 FF FF 00 00 12 34"))});
    ASSERT_EQ(io->ReadFCCLFromRcv(nullptr, 1, 2, out.data(), false), 0u);
    EXPECT_FLOAT_EQ(out[0].coef[8], 0.50000763f);
    EXPECT_FLOAT_EQ(out[0].coef[4], 1.0f);
    EXPECT_FLOAT_EQ(out[0].coef[0], 0.0f);
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 100.0f);
    EXPECT_FLOAT_EQ(io->ProgressDone(), 100.0f);
    ASSERT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));

    c->caliCapA = 0x04;
    sim.ExpectUdp(SFrame(0, 1, QuickRequest(2, 6, 0x3D0000, 3)), {QuickFrame(Hex("FF E0 40"))});
    ASSERT_EQ(io->ReadFCCLFromRcv(nullptr, 1, 2, out.data(), false), 0u);
    EXPECT_FLOAT_EQ(out[0].coef[8], 1.0f);
    EXPECT_FLOAT_EQ(out[0].coef[4], 32 / 63.0f);
    EXPECT_FLOAT_EQ(out[0].coef[0], 0.0f);
    // An empty card, a port past the sender's and a missing card: nothing sent.
    c->areaWidth = 0;
    EXPECT_EQ(io->ReadFCCLFromRcv(nullptr, 1, 2, out.data(), false), 0xE0830000u);
    EXPECT_EQ(io->ReadFCCLFromRcv(nullptr, 2, 2, out.data(), false), 0xE0830000u);
    EXPECT_EQ(io->ReadFCCLFromRcv(nullptr, -1, 2, out.data(), false), 0xE0830000u);
    EXPECT_EQ(io->ReadFCCLFromRcv(nullptr, 1, 3, out.data(), false), 0xE0830000u);
}

TEST(CardForms, FcclStoredValues) {
    // 16-bit 0x8000 -> 0.50000763; chip byte 40 -> 1.0.
    const uint8_t wide[8] = {0x80, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0, 0};
    S9FloatCoef out{};
    CCaliDataIO::DecodeFccl(wide, 1, 2, &out);
    EXPECT_FLOAT_EQ(out.coef[8], 32768 / 65535.0f);
    EXPECT_FLOAT_EQ(out.coef[4], 1.0f);
    EXPECT_FLOAT_EQ(out.coef[0], 0.0f);
    const uint8_t chip[3] = {40, 0, 1};
    CCaliDataIO::DecodeFccl(chip, 1, 1, &out);
    EXPECT_FLOAT_EQ(out.coef[8], 1.0f);
    EXPECT_FLOAT_EQ(out.coef[0], 0.025f);
}

// Every field of the 14-bit chroma planes; bits 6-7 of byte 3 carry nothing.
TEST(CardForms, FourteenBitChromaFields) {
    const uint8_t a[8] = {0xC1, 0x02, 0x02, 0xFF, 0x84, 0x05, 0x46, 0x07};
    const uint8_t b[8] = {0x08, 0x09, 0x4A, 0x0B, 0x8C, 0x0D, 0xCE, 0x0F};
    S9FloatCoef out{};
    CCaliDataIO::DecodeChroma14Bit(a, b, 1, &out);
    // Element 1: 3, 2, 1 from bytes 0, 4, 6 of the first plane, then 0, 1,
    // 2, 3 from bytes 0, 2, 4, 6 of the second: 0b11'10'01'00'01'10'11.
    const unsigned want[9] = {258, 14619, 191, 2057, 1029, 2571, 3085, 3599, 1543};
    for (int e = 0; e < 9; ++e) EXPECT_FLOAT_EQ(out.coef[e], want[e] / 16384.0f) << e;
}

TEST(CardForms, PackedFourteenBitValues) {
    // 0 -> 0.5, 0x1C0 (7.0) -> 1.0, 0x240 (-7.0) -> 0.0, then 0x200 -> 0.5.
    const uint32_t w = (0x000u << 20) | (0x1C0u << 10) | 0x240u;
    const uint8_t data[8] = {
        uint8_t(w >> 24), uint8_t(w >> 16), uint8_t(w >> 8), uint8_t(w), 0x20, 0x00, 0x00, 0x00};
    S9FloatCoef out[2] = {};
    CCaliDataIO::DecodeBrightness14Bit(data, 2, true, out);
    EXPECT_FLOAT_EQ(out[0].coef[0], 0.5f);
    EXPECT_FLOAT_EQ(out[0].coef[4], 1.0f);
    EXPECT_FLOAT_EQ(out[0].coef[8], 0.0f);
    EXPECT_FLOAT_EQ(out[1].coef[0], 0.5f);
}

}  // namespace
