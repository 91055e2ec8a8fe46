// FCCL coefficient forms worked by hand from the byte forms.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../Receiver/ReceiverTestUtil.h"
#include "CNewBrightCorrectCoef.h"
#include "CNewChromaCorrectCoef.h"
#include "CaliDataIO.h"
#include "ProcessorOP.h"

using namespace fenxtest;
using nettest::Ip;

namespace {

struct FcclForm : CProcessorFixture {
    FcclForm() : link(Ip("127.0.54.11"), 9099), s(enSenderS, enCnntUDPCascade, &link) {}
    void SetUp() override {
        CProcessorFixture::SetUp();
        s.AddS(0, 2);
        auto* op = dynamic_cast<CProcessorOP*>(s.set->GetDeviceOP()->GetProcessorOP());
        io.reset(new CCaliDataIO(s.Op(), op, dynamic_cast<CDeviceInfo*>(s.set->GetDeviceInfo()),
                                 nullptr));
        set.AllocateCaliBuf(3, 1);
        // r, g, b: 0xFFFF, 520, 521; then 0; then raw-byte test words.
        std::vector<S3WordCoef> words{{{0xFFFF, 520, 521}}, {{0, 0, 0}}, {{0x0140, 0x0105, 0}}};
        set.SetParam(0, 0, 3, 1, words.data());
        ASSERT_EQ(io->SetCorrectCoefPtr(0, &set), 0u);
    }
    std::string Cut(bool chip, int n = 3) {
        std::vector<uint8_t> out(size_t(n) * 8, 0xEE);
        std::vector<S3WordCoef> work;
        work.resize(size_t(n));
        EXPECT_EQ(io->GetFCCLBrightCaliDataFromCaliBuf(out.data(), work.data(), 0, 0, n, 1, chip),
                  0u);
        return std::string(out.begin(), out.end());
    }
    CDeviceChainIOUDP link;
    SRcvSet s;
    std::unique_ptr<CCaliDataIO> io;
    CCNewBrightCorrectCoef set;
    SRcvCardInfo card16, card8;
};

TEST_F(FcclForm, SixBitSixteenBitAndChipBytesBlueFirst) {
    // 6-bit: floor(w / 1040.238 + 0.49999997): 521 -> 1, 520 -> 0, 0xFFFF -> 63.
    EXPECT_EQ(Cut(false).substr(0, 9), Hex("01 00 3F  00 00 00  00 00 00"));
    // Chip bytes: 1.0 -> 40; blue 521 / 65535 -> 0.
    EXPECT_EQ(Cut(true).substr(0, 3), Hex("00 00 28"));
    // Every card takes 16-bit data: big-endian words and two zeros.
    card16.caliCapA = 0x80;
    io->RcvInfos().push_back(&card16);
    EXPECT_EQ(Cut(false).substr(0, 8), Hex("02 09 02 08 FF FF 00 00"));
    // ... but chip bytes stay 3 a pixel; one card without the bit makes it 3 bytes.
    EXPECT_EQ(Cut(true).substr(0, 3), Hex("00 00 28"));
    io->RcvInfos().push_back(&card8);
    EXPECT_EQ(Cut(false).substr(0, 3), Hex("01 00 3F"));
    io->RcvInfos().clear();
}

TEST_F(FcclForm, RawBytesAfterByteGainsAndTheGridCut) {
    // Byte gains make the cutters take the low byte, capped at 63.
    S3ByteCoef bytes[2] = {{{10, 20, 30}}, {{1, 2, 3}}};
    EXPECT_EQ(io->SetFCCLCoef(bytes, 0, 0, 2, 1, false), 0u);
    EXPECT_EQ(Cut(false).substr(6, 3), Hex("00 05 3F"));
    // The grid was sized to the bytes: blue, green, red of each point.
    std::vector<uint8_t> out(9, 0xEE);
    EXPECT_EQ(io->GetFCCLDataForSend(out.data(), 5, 5, 3, 1), 0u);
    EXPECT_EQ(std::string(out.begin(), out.end()), Hex("1E 14 0A  03 02 01  3F 3F 3F"));
    EXPECT_EQ(io->SetFCCLCoef(nullptr, 0, 0, 1, 1, true), 0xE0830000u);
    EXPECT_EQ(io->GetFCCLDataForWriteBySDRAM(0, out.data(), 0, 3), 0xE0830000u);  // no cards
}

// Pack pixels from the FCCL grid at the place given, whatever the cutting
// rule: words 8, 4, 0 over 1040.0, or chroma pack pixels; points the grid
// does not reach are neutral.
TEST_F(FcclForm, PackPixelsFromTheGridAtThePlaceGiven) {
    S3ByteCoef bytes[2] = {{{10, 20, 30}}, {{1, 2, 3}}};
    ASSERT_EQ(io->SetFCCLCoef(bytes, 0, 0, 2, 1, false), 0u);  // cutting at (0, 0)
    std::vector<uint8_t> out(16, 0xEE);
    ASSERT_EQ(io->GetCoefDataForSend(out.data(), 1, 0, 3, 1, false), 0u);
    EXPECT_EQ(std::string(out.begin(), out.begin() + 9), Hex("00 00 00  3F 3F 3F  3F 3F 3F"));
    ASSERT_EQ(io->GetCoefDataForSend(out.data(), 0, 0, 3, 1, false), 0u);
    EXPECT_EQ(std::string(out.begin(), out.begin() + 9), Hex("00 00 00  00 00 00  3F 3F 3F"));
    // Chroma: gains 255 of the neutral point, no off-diagonal weights.
    ASSERT_EQ(io->GetCoefDataForSend(out.data(), 1, 0, 2, 1, true), 0u);
    EXPECT_EQ(std::string(out.begin(), out.end()),
              Hex("00 00 00 00 00 00 00 00  FF FF FF 00 00 00 00 00"));
    EXPECT_EQ(io->GetCoefDataForSend(out.data(), 0, 0, 0x80001, 1, false), 0xE0830000u);
    EXPECT_EQ(io->GetCoefDataForSend(nullptr, 0, 0, 1, 1, false), 0xE0830000u);
}

// A chroma set gives its diagonal words 8, 4 and 0 (blue, green, red) in
// each of its three forms; the off-diagonal words are not carried.
TEST_F(FcclForm, ChromaCutterTakesTheDiagonalBlueFirst) {
    CCNewChromaCorrectCoef chroma;
    chroma.AllocateCaliBuf(2, 1);
    std::vector<S9WordCoef> words(2);
    for (uint16_t& w : words[0].coef) w = 0x1234;
    words[0].coef[0] = 0xFFFF;  // red
    words[0].coef[4] = 521;     // green
    words[0].coef[8] = 0x0140;  // blue
    chroma.SetParam(0, 0, 2, 1, words.data());
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &chroma), 0u);
    auto cut = [&](int n = 2) {
        std::vector<uint8_t> out(size_t(n) * 8, 0xEE);
        std::vector<S9WordCoef> work(static_cast<size_t>(n));
        EXPECT_EQ(io->GetFCCLChromaCaliDataFromCaliBuf(out.data(), work.data(), 0, 0, n, 1), 0u);
        return std::string(out.begin(), out.end());
    };
    // 6-bit: 320 / 1040.238 -> 0, 521 -> 1, 0xFFFF -> 63.
    EXPECT_EQ(cut().substr(0, 7), Hex("00 01 3F  00 00 00  EE"));
    card16.caliCapA = 0x80;
    io->RcvInfos().push_back(&card16);
    EXPECT_EQ(cut().substr(0, 16), Hex("01 40 02 09 FF FF 00 00  00 00 00 00 00 00 00 00"));
    io->RcvInfos().clear();
    // Byte gains: the low bytes 0x40 -> 63, 0x09, 0xFF -> 63.
    S3ByteCoef bytes[1] = {{{1, 2, 3}}};
    ASSERT_EQ(io->SetFCCLCoef(bytes, 0, 0, 1, 1, true), 0u);
    EXPECT_EQ(cut().substr(0, 3), Hex("3F 09 3F"));
    {
        // Cut from the origin: the point at 1 gives point 0's bytes.
        ASSERT_EQ(io->SetFCCLCoef(bytes, 0, 0, 1, 1, false), 0u);
        std::vector<uint8_t> one(8, 0xEE);
        std::vector<S9WordCoef> work(1);
        ASSERT_EQ(io->GetFCCLChromaCaliDataFromCaliBuf(one.data(), work.data(), 1, 0, 1, 1), 0u);
        EXPECT_EQ(std::string(one.begin(), one.begin() + 3), Hex("3F 09 3F"));
    }

    // Each set refuses the other cutter with its own code; null buffers and
    // cuts beyond 524,288 pixels are refused before the set is asked.
    std::vector<uint8_t> out(16);
    std::vector<S3WordCoef> work3(2);
    EXPECT_EQ(io->GetFCCLBrightCaliDataFromCaliBuf(out.data(), work3.data(), 0, 0, 2, 1, false),
              0x80000008u);
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &set), 0u);
    std::vector<S9WordCoef> work9(2);
    EXPECT_EQ(io->GetFCCLChromaCaliDataFromCaliBuf(out.data(), work9.data(), 0, 0, 2, 1),
              0x80000008u);
    EXPECT_EQ(io->GetFCCLChromaCaliDataFromCaliBuf(nullptr, work9.data(), 0, 0, 2, 1), 0xE0830001u);
    EXPECT_EQ(io->GetFCCLBrightCaliDataFromCaliBuf(out.data(), nullptr, 0, 0, 2, 1, false),
              0xE0830001u);
    EXPECT_EQ(
        io->GetFCCLBrightCaliDataFromCaliBuf(out.data(), work3.data(), 0, 0, 0x80001, 1, false),
        0xE0830000u);
    EXPECT_EQ(io->GetFCCLChromaCaliDataFromCaliBuf(out.data(), work9.data(), 0, 0, 1024, 513),
              0xE0830000u);
}

// A fresh transfer cuts at the place it is given; byte gains loaded for
// cutting from the origin make every place the origin, and a later
// coefficient load returns to 16-bit gains but keeps that rule.
TEST_F(FcclForm, CutAtThePlaceGivenUntilByteGainsSayOtherwise) {
    auto at = [&](int x) {
        std::vector<uint8_t> out(8, 0xEE);
        std::vector<S3WordCoef> work(1);
        EXPECT_EQ(io->GetFCCLBrightCaliDataFromCaliBuf(out.data(), work.data(), x, 0, 1, 1, false),
                  0u);
        return std::string(out.begin(), out.begin() + 3);
    };
    EXPECT_EQ(at(0), Hex("01 00 3F"));
    EXPECT_EQ(at(1), Hex("00 00 00"));
    S3ByteCoef bytes[1] = {{{1, 2, 3}}};
    ASSERT_EQ(io->SetFCCLCoef(bytes, 0, 0, 1, 1, false), 0u);
    // Raw low bytes of point 0: 0x09, 0x08, 0xFF capped.
    EXPECT_EQ(at(1), Hex("09 08 3F"));
    S9FloatCoef one{};
    one.coef[0] = one.coef[4] = one.coef[8] = 1.0f;
    ASSERT_EQ(io->SetCoef(&one, 2, 0, 1, 1), 0u);
    EXPECT_EQ(at(1), Hex("01 00 3F"));
}

// A fresh grid holds nothing: its cuts are the neutral filler. Byte gains
// taken from column x of their image fill the grid from its origin; cut at
// the place given, the grid gives those points; gains that leave nothing to
// copy still set both rules.
TEST_F(FcclForm, ByteGainsFromTheirColumnAndTheFreshGrid) {
    std::vector<uint8_t> out(6, 0xEE);
    ASSERT_EQ(io->GetFCCLDataForSend(out.data(), 0, 0, 2, 1), 0u);
    EXPECT_EQ(std::string(out.begin(), out.end()), Hex("3F 3F 3F  3F 3F 3F"));
    S3ByteCoef bytes[3] = {{{10, 20, 30}}, {{1, 2, 3}}, {{4, 5, 6}}};
    ASSERT_EQ(io->SetFCCLCoef(bytes, 1, 0, 3, 1, true), 0u);
    ASSERT_EQ(io->GetFCCLDataForSend(out.data(), 0, 0, 2, 1), 0u);
    EXPECT_EQ(std::string(out.begin(), out.end()), Hex("03 02 01  06 05 04"));
    ASSERT_EQ(io->GetFCCLDataForSend(out.data(), 1, 0, 2, 1), 0u);
    EXPECT_EQ(std::string(out.begin(), out.end()), Hex("06 05 04  3F 3F 3F"));
    EXPECT_EQ(io->GetFCCLDataForSend(out.data(), 0, 0, 0x80001, 1), 0xE0830000u);
    EXPECT_EQ(io->GetFCCLDataForSend(nullptr, 0, 0, 1, 1), 0xE0830000u);

    // Nothing behind column 3 of a 3-wide image: the grid keeps its points,
    // cutting goes to the origin and words are taken as byte gains.
    S9FloatCoef one{};
    ASSERT_EQ(io->SetCoef(&one, 2, 0, 1, 1), 0u);
    ASSERT_EQ(io->SetFCCLCoef(bytes, 3, 0, 3, 1, false), 0u);
    ASSERT_EQ(io->GetFCCLDataForSend(out.data(), 1, 0, 2, 1), 0u);
    EXPECT_EQ(std::string(out.begin(), out.end()), Hex("03 02 01  06 05 04"));
    EXPECT_EQ(Cut(false).substr(0, 3), Hex("09 08 3F")) << "raw low bytes of the set";
    EXPECT_EQ(io->SetFCCLCoef(bytes, -1, 0, 3, 1, true), 0xE0830000u);
    EXPECT_EQ(io->SetFCCLCoef(bytes, 0, 0, 3, 0, true), 0xE0830000u);
}

// The SDRAM slice of a card: the card's rectangle of the FCCL grid at the
// card's place, three bytes a pixel, the part asked for copied out.
TEST_F(FcclForm, SdramSliceOfACardAtItsPlace) {
    S3ByteCoef bytes[3] = {{{10, 20, 30}}, {{1, 2, 3}}, {{4, 5, 6}}};
    ASSERT_EQ(io->SetFCCLCoef(bytes, 0, 0, 3, 1, true), 0u);
    SRcvCardInfo card;
    card.portIndex = 0;
    card.areaLeft = 1;
    card.areaTop = 0;
    card.areaWidth = 2;
    card.areaHeight = 1;
    io->RcvInfos() = {&card};
    std::vector<uint8_t> out(6, 0xEE);
    ASSERT_EQ(io->GetFCCLDataForWriteBySDRAM(0, out.data(), 0, 6), 0u);
    EXPECT_EQ(std::string(out.begin(), out.end()), Hex("03 02 01  06 05 04"));
    std::fill(out.begin(), out.end(), 0xEE);
    ASSERT_EQ(io->GetFCCLDataForWriteBySDRAM(0, out.data(), 3, 3), 0u);
    EXPECT_EQ(std::string(out.begin(), out.end()), Hex("06 05 04  EE EE EE"));
    // Past the card's 6 bytes, a bad index, offset or length: nothing copied.
    std::fill(out.begin(), out.end(), 0xEE);
    EXPECT_EQ(io->GetFCCLDataForWriteBySDRAM(0, out.data(), 4, 3), 0xE0830000u);
    EXPECT_EQ(io->GetFCCLDataForWriteBySDRAM(1, out.data(), 0, 3), 0xE0830000u);
    EXPECT_EQ(io->GetFCCLDataForWriteBySDRAM(0, out.data(), -1, 3), 0xE0830000u);
    EXPECT_EQ(io->GetFCCLDataForWriteBySDRAM(0, out.data(), 0, 0), 0xE0830000u);
    EXPECT_EQ(std::string(out.begin(), out.end()), std::string(6, '\xEE'));
    card.areaLeft = -1;
    EXPECT_EQ(io->GetFCCLDataForWriteBySDRAM(0, out.data(), 0, 3), 0xE0830000u);
    card.areaLeft = 1;
    card.areaHeight = 0;
    EXPECT_EQ(io->GetFCCLDataForWriteBySDRAM(0, out.data(), 0, 3), 0xE0830000u);
    card.areaWidth = 1024;
    card.areaHeight = 513;  // one card cut takes 524,288 pixels at most
    EXPECT_EQ(io->GetFCCLDataForWriteBySDRAM(0, out.data(), 0, 3), 0xE0830000u);
    io->RcvInfos() = {nullptr};
    EXPECT_EQ(io->GetFCCLDataForWriteBySDRAM(0, out.data(), 0, 3), 0xE0830000u);
    io->RcvInfos().clear();
}

TEST(FcclChipByte, TenthsAndQuarterTenths) {
    EXPECT_EQ(CCaliDataIO::GetChipCaliByteData(0.0125f), 1);
    EXPECT_EQ(CCaliDataIO::GetChipCaliByteData(1.0f), 40);
    EXPECT_EQ(CCaliDataIO::GetChipCaliByteData(6.4f), 0);  // six bits of tenths wrap
    EXPECT_FLOAT_EQ(CCaliDataIO::GetChipCaliFloatData(40), 1.0f);
}

}  // namespace
