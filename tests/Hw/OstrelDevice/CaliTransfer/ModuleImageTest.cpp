// Module coefficient images: the expected bytes worked by hand from the
// point forms, the line CRC-32s from python3's zlib.crc32.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../Receiver/ReceiverTestUtil.h"
#include "CNewBrightCorrectCoef.h"
#include "CNewChromaCorrectCoef.h"
#include "CaliDataIO.h"
#include "ColorCorrectCoef.h"
#include "ProcessorOP.h"

using namespace fenxtest;
using nettest::Ip;

namespace {

std::string Bytes(const std::vector<uint8_t>& v) {
    return std::string(v.begin(), v.end());
}

struct ModuleImage : CProcessorFixture {
    ModuleImage() : link(Ip("127.0.54.8"), 9099), s(enSenderS, enCnntUDPCascade, &link) {}
    void SetUp() override {
        CProcessorFixture::SetUp();
        s.AddS(0, 2);
        auto* op = dynamic_cast<CProcessorOP*>(s.set->GetDeviceOP()->GetProcessorOP());
        io.reset(new CCaliDataIO(s.Op(), op, dynamic_cast<CDeviceInfo*>(s.set->GetDeviceInfo()),
                                 nullptr));
    }
    CDeviceChainIOUDP link;
    SRcvSet s;
    std::unique_ptr<CCaliDataIO> io;
};

TEST_F(ModuleImage, EightBitBrightnessLinesWithMarkersAndCrc) {
    CCNewBrightCorrectCoef set;
    set.AllocateCaliBuf(3, 2);
    std::vector<S3WordCoef> words(6, S3WordCoef{{0xFFFF, 0xFFFF, 0xFFFF}});
    words[1] = {{0xFFFF, 0x8080, 0x0000}};
    set.SetParam(0, 0, 3, 2, words.data());
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &set), 0u);
    io->SetModuleLineDir(2);
    // The module is the 2 x 2 points from column 1; markers over the whole
    // image: 80 80 40 (2 << 6).
    std::vector<uint8_t> image(CCaliDataIO::ModuleImageLength(2, 2, false), 0xAA);
    ASSERT_EQ(image.size(), 24u);
    std::vector<S3WordCoef> work(4);
    CCaliDataIO::SWriteData out;
    out.pFirstArea = image.data();
    ASSERT_EQ(io->GetModuleBrightCaliDataFromCaliBuf(out, work.data(), SRect{1, 0, 3, 2}), 0u);
    EXPECT_EQ(Bytes(image), Hex("00 80 FF 80 FF FF FF 80 8B 62 17 A6"
                                "FF FF FF 40 FF FF FF 80 74 2C 69 73"));
    EXPECT_EQ(CCaliDataIO::FirstBadModuleLine(image.data(), image.size(), 2, 2, false), -1);

    std::vector<S9FloatCoef> back(4);
    ASSERT_TRUE(CCaliDataIO::DecodeModuleImage(false, false, false, image.data(), image.size(),
                                               nullptr, 0, 2, 2, back.data()));
    EXPECT_FLOAT_EQ(back[0].coef[0], 1.0f);
    EXPECT_FLOAT_EQ(back[0].coef[4], 128 / 255.0f);
    EXPECT_FLOAT_EQ(back[0].coef[8], 0.0f);
    // One byte changed in the second line: that line fails its CRC.
    image[13] ^= 1;
    EXPECT_EQ(CCaliDataIO::FirstBadModuleLine(image.data(), image.size(), 2, 2, false), 1);
    EXPECT_EQ(CCaliDataIO::FirstBadModuleLine(image.data(), 20, 2, 2, false), 1);
    // A brightness cut of a chroma set is refused by the set.
    CCNewChromaCorrectCoef chroma;
    chroma.AllocateCaliBuf(2, 2);
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &chroma), 0u);
    EXPECT_EQ(io->GetModuleBrightCaliDataFromCaliBuf(out, work.data(), SRect{0, 0, 2, 2}),
              0x80000008u);
    EXPECT_EQ(io->GetModuleBrightCaliDataFromCaliBuf(out, nullptr, SRect{0, 0, 2, 2}), 0xE0830001u);
}

TEST_F(ModuleImage, FourteenBitChromaTwoRegions) {
    CCNewChromaCorrectCoef set;
    set.AllocateCaliBuf(1, 1);
    S9WordCoef w{{0xFFFF, 0xFFFF, 0x1234, 20, 0, 0, 0, 0, 4}};
    set.SetParam(0, 0, 1, 1, &w);
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &set), 0u);
    std::vector<uint8_t> a(12), b(12);
    std::vector<S9WordCoef> work(1);
    CCaliDataIO::SWriteData out;
    out.pFirstArea = a.data();
    out.pSecondArea = b.data();
    ASSERT_EQ(io->Get14BitModuleChromaCaliDataFromCaliBuf(out, work.data(), SRect{0, 0, 1, 1}), 0u);
    // v(w) = w >> 2; the bits of v(w1) spread over the top bits of both regions.
    EXPECT_EQ(Bytes(a), Hex("FF FF 12 4D C0 00 C0 01 09 A5 92 F5"));
    EXPECT_EQ(Bytes(b), Hex("C0 05 C0 00 C0 00 C0 00 05 90 E3 E1"));
    S9FloatCoef back{};
    ASSERT_TRUE(CCaliDataIO::DecodeModuleImage(true, true, false, a.data(), a.size(), b.data(),
                                               b.size(), 1, 1, &back));
    EXPECT_FLOAT_EQ(back.coef[0], 16383 / 16384.0f);
    EXPECT_FLOAT_EQ(back.coef[1], 16383 / 16384.0f);
    EXPECT_FLOAT_EQ(back.coef[2], 0x48D / 16384.0f);
    EXPECT_FLOAT_EQ(back.coef[3], 5 / 16384.0f);
    EXPECT_FLOAT_EQ(back.coef[8], 1 / 16384.0f);
    // Too few bytes for the image: nothing decoded.
    EXPECT_FALSE(CCaliDataIO::DecodeModuleImage(true, true, false, a.data(), 11, b.data(), b.size(),
                                                1, 1, &back));
}

TEST_F(ModuleImage, FloatGridIntoTheSetHeldAtTheWordsEnds) {
    ASSERT_EQ(io->Init(2, 1, 0, true), 0u);
    CCaliCoefBuf<S9FloatCoef> grid;
    ASSERT_TRUE(grid.AllocateCoef(3, 1));
    S9FloatCoef f{};
    f.coef[0] = 0.5f;   // 32767.5 -> 32767
    f.coef[1] = -0.1f;  // below the word: 0
    f.coef[8] = 1.5f;   // above it: 0xFFFF, not wrapped round
    *grid.Record(1, 0) = f;
    *grid.Record(2, 0) = f;
    EXPECT_EQ(io->SetCoef2(&grid, 1, 0, 3, 1), 0u);
    S9WordCoef w[2] = {};
    ASSERT_EQ(io->CoefSet()->GetParam(0, 0, 2, 1, w), 0u);
    EXPECT_EQ(w[0].coef[0], 32767);
    EXPECT_EQ(w[0].coef[1], 0);
    EXPECT_EQ(w[1].coef[8], 0xFFFF);
    EXPECT_EQ(io->SetCoef2(nullptr, 0, 0, 1, 1), 0xE0830000u);
    // The single-card write refuses all ports and ports the sender lacks.
    EXPECT_EQ(io->WriteCoefToRcv(nullptr, 255, 0, false, false, 0), 0xE0830003u);
    EXPECT_EQ(io->WriteCoefToRcv(nullptr, 5, 0, false, false, 0), 0xE0830000u);
}

// Cut for the modules behind a card (the SDRAM road), the first pixels of
// every module's top row carry the markers; the module size is that of the
// first module of the first module record.
// Every word of one 14-bit chroma point in its place, and each pair of bits
// of w1 on top of the right 6 + 8 bit value (bytes worked by hand).
TEST_F(ModuleImage, FourteenBitChromaPointSpreadsW1OverTheTopBits) {
    CCNewChromaCorrectCoef chroma;
    chroma.AllocateCaliBuf(1, 1);
    S9WordCoef w{{0x1234, 0xE4B1, 0xABCD, 0x1111, 0x2468, 0x3579, 0x8642, 0xFEDC, 0x0F0F}};
    chroma.SetParam(0, 0, 1, 1, &w);
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &chroma), 0u);
    std::vector<uint8_t> first(8), second(8);
    S9WordCoef work;
    CCaliDataIO::SWriteData out;
    out.pFirstArea = first.data();
    out.pSecondArea = second.data();
    ASSERT_EQ(io->Get14BitRcvChromaCaliDataFromCaliBuf(out, &work, SRect{0, 0, 1, 1}, false), 0u);
    // w1 bits 15-14, 13-12, 11-10 over w0, w4, w8; w2 in bytes 2-3 with marker 0x40.
    EXPECT_EQ(ToHex(Bytes(first)), ToHex(Hex("C4 8D AB 73 89 1A 43 C3")));
    // w1 bits 9-8, 7-6, 5-4, 3-2 over w3, w5, w6, w7.
    EXPECT_EQ(ToHex(Bytes(second)), ToHex(Hex("04 44 8D 5E E1 90 3F B7")));

    // 14-bit brightness marks pixels 0, 2 and 3 only (line direction 2 on 3).
    CCNewBrightCorrectCoef bright;
    bright.AllocateCaliBuf(6, 1);
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &bright), 0u);
    io->SetModuleLineDir(2);
    std::vector<uint8_t> b(6 * 8);
    std::vector<S3WordCoef> work3(6);
    out.pFirstArea = b.data();
    out.pSecondArea = nullptr;
    ASSERT_EQ(io->Get14BitRcvBrightCaliDataFromCaliBuf(out, work3.data(), SRect{0, 0, 6, 1}, false,
                                                       false),
              0u);
    std::string marks;
    for (size_t at = 3; at < b.size(); at += 8) marks += char(b[at]);
    EXPECT_EQ(ToHex(marks), ToHex(Hex("40 00 40 80 00 00")));
}

TEST_F(ModuleImage, CardCutsWithModuleMarkersMarkEveryModulesTopRow) {
    auto* rec = new SRcvModuleStateInfo;
    rec->nPortID = 1;
    auto* module = new SModuleStateInfo;
    const int64_t area[4] = {0, 0, 4, 2};  // 4 x 2 modules
    std::copy(area, area + 4, module->rcModule);
    rec->vecModules.push_back(module);
    ASSERT_TRUE(s.Store()->AddRcvModuleStateInfo(rec));
    io->SetModuleLineDir(3);
    const SRect card{0, 0, 8, 4};
    // Byte 3 of each pixel, row by row: positions 0 to 3 of each module in
    // rows 0 and 2, nothing in the rows below a module's top row.
    const std::string top8 = Hex("80 80 40 C0 80 80 40 C0"), top14 = Hex("40 40 40 C0 40 40 40 C0");
    const std::string none(8, '\0');
    auto thirdBytes = [](const std::vector<uint8_t>& v, size_t step) {
        std::string out;
        for (size_t at = 3; at < v.size(); at += step) out += char(v[at]);
        return out;
    };

    CCNewBrightCorrectCoef bright;
    bright.AllocateCaliBuf(8, 4);
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &bright), 0u);
    std::vector<uint8_t> a(32 * 4);
    std::vector<S3WordCoef> work3(32);
    CCaliDataIO::SWriteData out;
    out.pFirstArea = a.data();
    ASSERT_EQ(io->GetRcvBrightCaliDataFromCaliBuf(out, work3.data(), card, true), 0u);
    EXPECT_EQ(thirdBytes(a, 4), top8 + none + top8 + none);
    // The card's own cut: markers on its first six pixels only.
    ASSERT_EQ(io->GetRcvBrightCaliDataFromCaliBuf(out, work3.data(), card, false), 0u);
    EXPECT_EQ(thirdBytes(a, 4), Hex("80 80 40 C0 80 80 00 00") + std::string(24, '\0'));

    CCNewChromaCorrectCoef chroma;
    chroma.AllocateCaliBuf(8, 4);
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &chroma), 0u);
    std::vector<uint8_t> c1(32 * 8), c2(32 * 8);
    std::vector<S9WordCoef> work9(32);
    out.pFirstArea = c1.data();
    out.pSecondArea = c2.data();
    ASSERT_EQ(io->Get14BitRcvChromaCaliDataFromCaliBuf(out, work9.data(), card, true), 0u);
    // w2 = 0: byte 3 is the marker alone.
    EXPECT_EQ(thirdBytes(c1, 8), top14 + none + top14 + none);

    // The FCCL module image takes the same module size; without it only the
    // first six pixels are marked.
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &bright), 0u);
    std::vector<uint8_t> f(32 * 4);
    out.pFirstArea = f.data();
    out.pSecondArea = nullptr;
    ASSERT_EQ(io->GetFCCLCaliDataFromCaliBuf(out, work3.data(), true, true, false, card), 0u);
    EXPECT_EQ(thirdBytes(f, 4), top8 + none + top8 + none);
    ASSERT_EQ(io->GetFCCLCaliDataFromCaliBuf(out, work3.data(), false, true, false, card), 0u);
    EXPECT_EQ(thirdBytes(f, 4), Hex("80 80 40 C0 80 80 00 00") + std::string(24, '\0'));
}

// Two modules of width 8 side by side: the first six pixels of each are
// marked. Cards that take 16-bit data mark byte 7; without a module size
// there pixel 3 gets 0x80 where the 4-byte layout gives the line direction.
TEST_F(ModuleImage, FcclMarkersOfModulesSideBySide) {
    auto* rec = new SRcvModuleStateInfo;
    rec->nPortID = 1;
    auto* module = new SModuleStateInfo;
    const int64_t area[4] = {0, 0, 8, 1};
    std::copy(area, area + 4, module->rcModule);
    rec->vecModules.push_back(module);
    ASSERT_TRUE(s.Store()->AddRcvModuleStateInfo(rec));
    io->SetModuleLineDir(1);
    CCNewBrightCorrectCoef bright;
    bright.AllocateCaliBuf(16, 1);
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &bright), 0u);
    const SRect row{0, 0, 16, 1};
    std::vector<S3WordCoef> work(16);
    std::vector<uint8_t> f(16 * 8);
    CCaliDataIO::SWriteData out;
    out.pFirstArea = f.data();
    auto markers = [&f](size_t step) {
        std::string m;
        for (size_t at = step - 1; at < 16 * step; at += step) m += char(f[at]);
        return m;
    };
    const std::string module8 = Hex("80 80 40 40 80 80 00 00");
    ASSERT_EQ(io->GetFCCLCaliDataFromCaliBuf(out, work.data(), true, true, false, row), 0u);
    EXPECT_EQ(markers(4), module8 + module8);
    SRcvCardInfo card;
    card.caliCapA = 0x80;
    io->RcvInfos() = {&card};
    ASSERT_EQ(io->GetFCCLCaliDataFromCaliBuf(out, work.data(), true, true, false, row), 0u);
    EXPECT_EQ(markers(8), module8 + module8);
    ASSERT_EQ(io->GetFCCLCaliDataFromCaliBuf(out, work.data(), false, true, false, row), 0u);
    EXPECT_EQ(markers(8), Hex("80 80 40 80 80 80") + std::string(10, '\0'));
    io->RcvInfos().clear();
}

// Modules of 4 x 2: the first row of every band of two rows is marked,
// the others not. Without a module size only the first six pixels of the
// rectangle are, running on into its second row; each row keeps its CRC.
TEST_F(ModuleImage, FcclMarkersInBandsOfModuleRows) {
    std::vector<uint8_t> f(8 * 4 * 8, 0xAA);
    std::vector<S3WordCoef> work(32);
    CCaliDataIO::SWriteData out;
    out.pFirstArea = f.data();
    EXPECT_EQ(io->GetFCCLCaliDataFromCaliBuf(out, work.data(), true, true, false, {0, 0, 8, 4}),
              0xE0830001u)
        << "no current set";
    CCNewBrightCorrectCoef bright;
    bright.AllocateCaliBuf(8, 4);
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &bright), 0u);
    EXPECT_EQ(io->GetFCCLCaliDataFromCaliBuf(out, nullptr, true, true, false, {0, 0, 8, 4}),
              0xE0830001u);
    CCaliDataIO::SWriteData none;
    EXPECT_EQ(io->GetFCCLCaliDataFromCaliBuf(none, work.data(), true, true, false, {0, 0, 8, 4}),
              0xE0830001u);

    auto* rec = new SRcvModuleStateInfo;
    auto* module = new SModuleStateInfo;
    const int64_t area[4] = {0, 0, 4, 2};
    std::copy(area, area + 4, module->rcModule);
    rec->vecModules.push_back(module);
    ASSERT_TRUE(s.Store()->AddRcvModuleStateInfo(rec));
    io->SetModuleLineDir(1);
    auto markers = [&f](int pixels) {
        std::string m;
        for (int i = 0; i < pixels; ++i) m += char(f[size_t(i) * 4 + 3]);
        return m;
    };
    ASSERT_EQ(io->GetFCCLCaliDataFromCaliBuf(out, work.data(), true, true, false, {0, 0, 8, 4}),
              0u);
    const std::string band = Hex("80 80 40 40 80 80 40 40"), plain(8, '\0');
    EXPECT_EQ(markers(32), band + plain + band + plain);

    std::fill(f.begin(), f.end(), 0xAA);
    ASSERT_EQ(io->GetFCCLCaliDataFromCaliBuf(out, work.data(), false, false, false, {0, 0, 4, 2}),
              0u);
    // A fresh set is neutral (0xFFFF gives 63); the CRC-32s from python3's
    // zlib.crc32 of each row's 16 bytes.
    EXPECT_EQ(std::string(f.begin(), f.begin() + 40),
              Hex("3F 3F 3F 80 3F 3F 3F 80 3F 3F 3F 40 3F 3F 3F 40  6D 49 A8 72"
                  "3F 3F 3F 80 3F 3F 3F 80 3F 3F 3F 00 3F 3F 3F 00  B4 50 87 5C"));
    EXPECT_EQ(f[40], 0xAA) << "nothing past the two rows";
}

TEST(ModuleImageLength, LinesOfPointsAndCrc) {
    EXPECT_EQ(CCaliDataIO::ModuleImageLength(64, 32, false), 8320u);
    EXPECT_EQ(CCaliDataIO::ModuleImageLength(64, 32, true), 16512u);
    EXPECT_EQ(CCaliDataIO::ModuleImageLength(1, 3, false), 24u);  // a CRC after every point
    EXPECT_EQ(CCaliDataIO::ModuleImageLength(0, 3, false), 0u);
}

}  // namespace
