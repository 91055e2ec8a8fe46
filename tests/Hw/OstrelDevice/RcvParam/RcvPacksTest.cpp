// Packs and images built from a receiving-card configuration: data-swap and
// seam correction, gamma values and the HLG curves, chip-library and XM11202G
// packs, the EEPROM record and its write commands. Expected bytes are worked
// by hand from the pack layouts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "ChipTypeClassify.h"
#include "HWParamRcvGeneral.h"
#include "ResultCode.h"
#include "SendAndSaveRcvParam.h"
#include "XmSerialChipData.h"

namespace {

uint16_t BE16(const uint8_t* p) {
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}
uint32_t BE32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
uint16_t LE16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// Writes a 24-bit value into entry i of the edited 8-bit table and turns the
// edited table on. The values are shifted left by 8 because the card takes
// the top 16 bits unless the shown gray depth is 24 bits.
void SetEditedGamma(CHWParamRcvGeneral& g, int i, uint32_t value16) {
    g.SetUseModifiedGamma8bit(true);
    const uint32_t v = value16 << 8;
    uint8_t* p = g.m_pGamma8Edit + 3 * i;
    p[0] = static_cast<uint8_t>(v >> 16);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v);
}

TEST(SeamCorrection, FixedPointLineThroughTwoPoints) {
    struct {
        uint16_t x1, x2;
        float y1, y2;
        uint16_t offset;
        uint32_t slope;
    } cases[] = {
        {0, 100, 1.0f, 1.5f, 0x0100, 0x0028F5C2},     // k = 0.005
        {0, 100, 1.5f, 1.0f, 0x0180, 0xFFD70A3E},     // k = -0.005, sign bit set
        {100, 200, 1.25f, 1.0f, 0x0180, 0xFFEB851F},  // c = 1.25 + 100 x 0.0025
        {5, 5, 2.0f, 1.0f, 0x0200, 0},                // equal x: slope 0
        {0, 10, -1.0f, 0.0f, 0xFF00, 0x03333334},     // negative offset
        // Integer parts past their bits: 200 keeps 7 bits (72), a slope of 5
        // keeps 2 bits (1).
        {0, 1, 200.0f, 205.0f, 0x4800, 0x20000000},
    };
    CHWParamRcvGeneral g;
    CSendAndSaveRcvParam packs(&g);
    for (const auto& c : cases) {
        uint16_t offset = 0;
        uint32_t slope = 0;
        packs.CalDeseamCorrectData(c.x1, c.x2, c.y1, c.y2, offset, slope);
        EXPECT_EQ(offset, c.offset) << c.x1 << " " << c.y1;
        EXPECT_EQ(slope, c.slope) << c.x1 << " " << c.y1;
    }
}

TEST(DataSwapPack, CarriesSwapTablesAndThreeGainSegments) {
    CHWParamRcvGeneral g;
    for (int i = 0; i < 64; ++i) g.m_ls9736CustomEx[i] = static_cast<uint8_t>(0xC0 + i);
    // One seam point at levels 10, 20, 30 with gamma values 100, 200, 300.
    SetEditedGamma(g, 10, 100);
    SetEditedGamma(g, 20, 200);
    SetEditedGamma(g, 30, 300);
    g.m_pColorGain->mode = 1u | (10u << 8) | (20u << 16) | (30u << 24);
    g.m_pColorGain->gain[0] = 1.5f;
    g.m_pColorGain->gain[1] = 1.25f;
    g.m_pColorGain->gain[2] = 1.125f;

    SDataSwapEx2ParamPack p{};
    p.data[0] = 5;
    p.data[3] = 2;
    CSendAndSaveRcvParam packs(&g);
    ASSERT_EQ(packs.GetDataSwapEx2ParamPack(&p), RC_OK);
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(p.data[4 + i], 64 + i);  // identity swap, entries 64-127
        EXPECT_EQ(p.data[68 + i], 0xC0 + i);
    }
    EXPECT_EQ(p.data[228], 1);
    EXPECT_EQ(BE16(p.data + 230), 100);
    EXPECT_EQ(BE16(p.data + 233), 200);
    EXPECT_EQ(BE16(p.data + 236), 300);
    // n = 1: every segment runs to gain 1.0.
    EXPECT_EQ(BE16(p.data + 238), 0x0180);  // (0, 1.5) to (100, 1.0)
    EXPECT_EQ(BE32(p.data + 240), 0xFFD70A3Eu);
    EXPECT_EQ(BE16(p.data + 244), 0x0180);  // (100, 1.25) to (200, 1.0)
    EXPECT_EQ(BE32(p.data + 246), 0xFFEB851Fu);
    EXPECT_EQ(BE16(p.data + 250), 0x0160);  // (200, 1.125) to (300, 1.0)
    EXPECT_EQ(BE32(p.data + 252), 0xFFF5C290u);
    for (int i : {132, 200, 227, 229, 232, 235}) EXPECT_EQ(p.data[i], 0) << i;
    EXPECT_EQ(p.data[0], 5);
    EXPECT_EQ(p.data[3], 2);

    // n = 2: the first segment runs to G2, the second still to 1.0.
    g.m_pColorGain->mode = 2u | (10u << 8) | (20u << 16) | (30u << 24);
    ASSERT_EQ(packs.GetDataSwapEx2ParamPack(&p), RC_OK);
    EXPECT_EQ(p.data[228], 2);
    EXPECT_EQ(BE16(p.data + 238), 0x0180);  // (0, 1.5) to (100, 1.25)
    EXPECT_EQ(BE32(p.data + 240), 0xFFEB851Fu);
    EXPECT_EQ(BE16(p.data + 244), 0x0180);  // (100, 1.25) to (200, 1.0)
    EXPECT_EQ(BE32(p.data + 246), 0xFFEB851Fu);

    // n = 3: the second segment runs to G3; the third from G3 to 1.0.
    g.m_pColorGain->mode = 3u | (10u << 8) | (20u << 16) | (30u << 24);
    ASSERT_EQ(packs.GetDataSwapEx2ParamPack(&p), RC_OK);
    EXPECT_EQ(p.data[228], 3);
    EXPECT_EQ(BE16(p.data + 238), 0x0180);  // (0, 1.5) to (100, 1.25)
    EXPECT_EQ(BE32(p.data + 240), 0xFFEB851Fu);
    EXPECT_EQ(BE16(p.data + 244), 0x0160);  // (100, 1.25) to (200, 1.125)
    EXPECT_EQ(BE32(p.data + 246), 0xFFF5C290u);
    EXPECT_EQ(BE16(p.data + 250), 0x0160);  // (200, 1.125) to (300, 1.0)
    EXPECT_EQ(BE32(p.data + 252), 0xFFF5C290u);
}

TEST(GammaValues, EightBitTableOrderAndIndex) {
    struct {
        int level, colour, index;
    } cases[] = {{64, 2, 384}, {63, 3, 383},  {0, 2, 256},   {63, 2, 319},  {0, 3, 320},
                 {64, 3, 576}, {255, 3, 767}, {255, 2, 575}, {200, 1, 200}, {7, 0, 7}};
    CHWParamRcvGeneral g;
    CSendAndSaveRcvParam packs(&g);
    for (const auto& c : cases)
        EXPECT_EQ(packs.GetRGBGammaTableIndex(static_cast<uint16_t>(c.level), c.colour), c.index)
            << c.level << "/" << c.colour;

    // The 32-bit values come from the edited table when it is in use.
    SetEditedGamma(g, 0, 0x1234);
    SetEditedGamma(g, 767, 0xFFFF);
    std::vector<uint32_t> values(768, 0xDEAD);
    packs.GetGammaTable(values.data());
    EXPECT_EQ(values[0], 0x1234u);
    EXPECT_EQ(values[767], 0xFFFFu);
    packs.GetGammaTable(nullptr);  // does nothing
}

TEST(HlgInterpolation, ThirtyTwoCurvesOfTheCardsPeaks) {
    CHWParamRcvGeneral g;
    CSendAndSaveRcvParam packs(&g);
    std::vector<uint8_t> out(65536 + 16, 0xEE);
    uint32_t length = 10;
    ASSERT_EQ(packs.HLGGammaInterpolationTable(out.data(), length), RC_OK);
    EXPECT_EQ(length, 10u + 65536u);  // adds to what the caller had
    EXPECT_EQ(out[65536], 0xEE);
    // Curve 0 (300 cd/m2) is all zero.
    for (int j = 0; j < 1024; ++j) ASSERT_EQ(BE16(&out[2 * j]), 0) << j;
    // 1000 cd/m2 is curve 7, exponent 0.2: value 512 is trunc(0.5^0.2 x 65536).
    EXPECT_EQ(BE16(&out[2 * (7 * 1024 + 512)]), 57052);
    EXPECT_EQ(BE16(&out[2 * (7 * 1024 + 0)]), 0);
    // 10000 cd/m2 is the last curve: exponent 0.62, value 256 is
    // trunc(0.25^0.62 x 65536) = 27746.
    EXPECT_EQ(BE16(&out[2 * (31 * 1024 + 256)]), 27746);
    EXPECT_EQ(packs.HLGGammaInterpolationTable(nullptr, length), RC_GENERAL_FAILURE);
}

TEST(GammaCalibrationPacks, SixPiecesOfEachTable) {
    CHWParamRcvGeneral g;
    for (int i = 0; i < 6144; ++i) {
        g.m_pGammaCaliGray[i] = static_cast<uint8_t>(i * 7);
        g.m_pGammaCaliDelta[i] = static_cast<uint8_t>(i * 13);
    }
    CSendAndSaveRcvParam packs(&g);
    std::vector<SGammaCalibrationGrayPack> gray(6);
    std::vector<SGammaCalibrationDeltaPack> delta(6);
    for (int i = 0; i < 6; ++i) {
        std::memset(gray[i].data, 0, sizeof gray[i].data);
        std::memset(delta[i].data, 0, sizeof delta[i].data);
        gray[i].data[0] = 123;
        delta[i].data[0] = 127;
    }
    ASSERT_EQ(packs.GetGammaCalibrationGrayPack(gray.data()), RC_OK);
    ASSERT_EQ(packs.GetGammaCalibrationDeltaPack(delta.data()), RC_OK);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(gray[i].data[0], 123);
        EXPECT_EQ(gray[i].data[3], i);
        EXPECT_EQ(gray[i].data[4], 0);
        EXPECT_EQ(gray[i].data[5], static_cast<uint8_t>(1024 * i * 7));
        EXPECT_EQ(gray[i].data[1028], static_cast<uint8_t>((1024 * i + 1023) * 7));
        EXPECT_EQ(delta[i].data[5 + 100], static_cast<uint8_t>((1024 * i + 100) * 13));
    }

    std::unique_ptr<SRcvGammaCaliBufForSPIFlash> img(new SRcvGammaCaliBufForSPIFlash);
    std::memset(img.get(), 0xAA, sizeof *img);
    ASSERT_EQ(packs.GetRcvGammaCaliBufForSPIFlash(img.get()), RC_OK);
    const uint8_t* d = img->data;
    EXPECT_EQ(d[6143], static_cast<uint8_t>(6143 * 7));
    EXPECT_EQ(d[6144], 0);
    EXPECT_EQ(d[32768 + 1], 13);
    const uint8_t* dir = d + 65536;
    EXPECT_EQ(LE16(dir + 0), 6144);
    EXPECT_EQ(LE16(dir + 2), 0);
    EXPECT_EQ(LE16(dir + 4), 6144);
    EXPECT_EQ(LE16(dir + 6), 32768);
    EXPECT_EQ(LE16(dir + 8), 152);
}

TEST(Xm11202gPacks, RegisterListCutInto1020BytePieces) {
    CHWParamRcvGeneral g;
    CXM11202GRegData regs;
    for (int i = 0; i < 341; ++i)  // 1023 bytes of registers
        regs.AddData(SXM11202GRegBase{static_cast<uint16_t>(0xC000 + i), static_cast<uint8_t>(i)});
    g.SetXM11202GRegData(regs);
    CSendAndSaveRcvParam packs(&g);
    std::vector<SXM11202GMultiParamPack> p(64);
    for (auto& x : p) {
        std::memset(x.data, 0, sizeof x.data);
        x.data[0] = 28;
    }
    int count = 0;
    ASSERT_EQ(packs.GetXM11202GMultiParamPack(p.data(), &count), RC_OK);
    ASSERT_EQ(count, 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(p[i].data[3], i);
        EXPECT_EQ(p[i].data[4], 2);
        EXPECT_EQ(p[i].data[5], 0);
        EXPECT_EQ(BE16(p[i].data + 6), 341);
    }
    // Register 0 as the list holds it: address low byte first, then value.
    EXPECT_EQ(p[0].data[8], 0x00);
    EXPECT_EQ(p[0].data[9], 0xC0);
    EXPECT_EQ(p[0].data[10], 0);
    // The second pack carries the last register (bytes 1020-1022) only.
    EXPECT_EQ(p[1].data[8], 0x54);
    EXPECT_EQ(p[1].data[9], 0xC1);
    EXPECT_EQ(p[1].data[10], 340 & 0xFF);
    EXPECT_EQ(p[1].data[11], 0);

    std::unique_ptr<SRcvXM11202GParamBufForSPIFlash> img(new SRcvXM11202GParamBufForSPIFlash);
    std::memset(img.get(), 0, sizeof *img);
    ASSERT_EQ(packs.GetRcvXM11202GParamBufForSPIFlash(img.get()), RC_OK);
    EXPECT_EQ(BE16(img->data + 2), 341);
    EXPECT_EQ(img->data[4 + 1022], 340 & 0xFF);
    EXPECT_EQ(LE16(img->data + 65536), 1023);
    EXPECT_EQ(LE16(img->data + 65538), 5);  // ceil(1027 / 256)
}

// Regression: a register list longer than 64 packs (65280 bytes) was cut
// there and reported as sent whole. The packs and the image are still laid
// out as far as they hold, and the cut is reported.
TEST(Xm11202gPacks, ListLongerThanThePacksOrTheImageIsReported) {
    struct {
        int registers;
        uint32_t packsRc, imageRc;
        int imageRegisters;
    } cases[] = {
        {21760, RC_OK, RC_OK, 21760},                      // 65280 bytes: 64 packs exactly
        {21761, RC_CANNOT_SERVE, RC_OK, 21761},            // 65283 bytes: a 65th pack
        {21844, RC_CANNOT_SERVE, RC_OK, 21844},            // 4 + 65532 bytes fill the image
        {21845, RC_CANNOT_SERVE, RC_CANNOT_SERVE, 21844},  // one register too many
    };
    for (const auto& c : cases) {
        CHWParamRcvGeneral g;
        CXM11202GRegData regs;
        for (int i = 0; i < c.registers; ++i)
            regs.AddData(SXM11202GRegBase{static_cast<uint16_t>(i), static_cast<uint8_t>(i)});
        g.SetXM11202GRegData(regs);
        CSendAndSaveRcvParam packs(&g);
        std::vector<SXM11202GMultiParamPack> p(64);
        for (auto& x : p) std::memset(x.data, 0, sizeof x.data);
        int count = 0;
        EXPECT_EQ(packs.GetXM11202GMultiParamPack(p.data(), &count), c.packsRc) << c.registers;
        EXPECT_EQ(count, 64) << c.registers;
        EXPECT_EQ(p[63].data[3], 63);
        // Pack 63 starts at list byte 64260 = register 21420 (0x53AC).
        EXPECT_EQ(p[63].data[8], 0xAC);
        EXPECT_EQ(p[63].data[9], 0x53);

        std::unique_ptr<SRcvXM11202GParamBufForSPIFlash> img(new SRcvXM11202GParamBufForSPIFlash);
        std::memset(img.get(), 0, sizeof *img);
        EXPECT_EQ(packs.GetRcvXM11202GParamBufForSPIFlash(img.get()), c.imageRc) << c.registers;
        EXPECT_EQ(BE16(img->data + 2), c.imageRegisters);
        EXPECT_EQ(LE16(img->data + 65536), 3 * c.imageRegisters);
        EXPECT_EQ(LE16(img->data + 65538), (3 * c.imageRegisters + 4 + 255) / 256);
    }
}

TEST(ChipLibraryPacks, MissingLibraryIsRefused) {
    CHWParamRcvGeneral g;
    CSendAndSaveRcvParam packs(&g);
    std::vector<SSC6660ParamPack> p(16);
    ASSERT_EQ(g.GetSC6660Lib(), nullptr);
    EXPECT_EQ(packs.GetSC6660ParamPack(p.data()), RC_NULL_OUTPUT);
    EXPECT_EQ(packs.GetSC6618ParamPack(reinterpret_cast<SSC6618ParamPack*>(p.data())),
              g.GetSC6618Lib() ? RC_OK : RC_NULL_OUTPUT);
    std::unique_ptr<SRcvSC6660ParamBufForSPIFlash> img(new SRcvSC6660ParamBufForSPIFlash);
    EXPECT_EQ(packs.GetRcvSC6660ParamBufForSPIFlash(img.get()), RC_NULL_OUTPUT);
    EXPECT_EQ(packs.GetRcvSC6660ParamBufForSPIFlash(nullptr), RC_NULL_OUTPUT);
}

// Regression: a binding whose library is not loaded (after any copy or load,
// and always on this platform) gave all-zero packs and images with success.
TEST(ChipLibraryPacks, BindingWithoutItsLibraryIsRefused) {
    CHWParamRcvGeneral g;
    {
        CHWParamRcvGeneral src;
        g = src;  // the assignment creates the four bindings, none loaded
    }
    ASSERT_NE(g.GetSC6660Lib(), nullptr);
    ASSERT_NE(g.GetSC6618Lib(), nullptr);
    ASSERT_NE(g.GetSC6618MultiLib(), nullptr);
    CSendAndSaveRcvParam packs(&g);
    std::vector<SSC6660ParamPack> p6660(16);
    std::vector<SSC6618ParamPack> p6618(16);
    std::vector<SSC6618MultiParamPack> pMulti(16);
    EXPECT_EQ(packs.GetSC6660ParamPack(p6660.data()), RC_GENERAL_FAILURE);
    EXPECT_EQ(packs.GetSC6618ParamPack(p6618.data()), RC_GENERAL_FAILURE);
    EXPECT_EQ(packs.GetSC6618MultiParamPack(pMulti.data()), RC_GENERAL_FAILURE);
    std::unique_ptr<SRcvSC6660ParamBufForSPIFlash> i6660(new SRcvSC6660ParamBufForSPIFlash);
    std::unique_ptr<SRcvSC6618ParamBufForSPIFlash> i6618(new SRcvSC6618ParamBufForSPIFlash);
    std::unique_ptr<SRcvSC6618MultiParamBufForSPIFlash> iMulti(
        new SRcvSC6618MultiParamBufForSPIFlash);
    EXPECT_EQ(packs.GetRcvSC6660ParamBufForSPIFlash(i6660.get()), RC_GENERAL_FAILURE);
    EXPECT_EQ(packs.GetRcvSC6618ParamBufForSPIFlash(i6618.get()), RC_GENERAL_FAILURE);
    EXPECT_EQ(packs.GetRcvSC6618MultiParamBufForSPIFlash(iMulti.get()), RC_GENERAL_FAILURE);
}

// ---------------------------------------------------------------- EEPROM

TEST(EepromRecord, DefaultConfigurationFields) {
    CHWParamRcvGeneral g;
    // Gamma values at the six levels trunc(0.75 x 255) = 191 and
    // trunc(0.35 x 255) = 89 of red, green and blue.
    SetEditedGamma(g, 191, 1000);
    SetEditedGamma(g, 191 + 320, 2000);
    SetEditedGamma(g, 191 + 512, 3000);
    SetEditedGamma(g, 89, 500);
    SetEditedGamma(g, 89 + 320, 1000);
    SetEditedGamma(g, 89 + 512, 3000);
    CSendAndSaveRcvParam packs(&g);
    SRcvParamBufForEeprom r;
    std::memset(r.data, 0xEE, sizeof r.data);
    ASSERT_EQ(packs.GetRcvParamBufForEeprom(&r), RC_OK);
    const uint8_t* d = r.data;
    struct {
        int at;
        std::vector<uint8_t> bytes;
    } fields[] = {
        {0,
         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
          0x00}},                                       // parameter words B and C, interleaved
        {16, {0, 0, 0, 0, 1, 0, 0xFF, 0xFF, 0xFF, 0}},  // word, flag, calibration, C, E, A-C
        {27, {0x28, 0, 0}},                             // gamma 2.8 without the 0x80 flag
        {32, {64, 0, 64, 0}},                           // loaded size with void lines
        {36, {0, 0, 0, 0, 0}},                          // void lines; lights shown
        {42, {0, 0, 0x80, 0x80, 0x80, 0x80}},           // calibration, byte, parameter A
        {72, {0xFF, 0xFF, 0xFF, 0}},                    // tail of block B, switch status
        {82, {0x80, 0x80, 0x80, 50, 0, 31}},            // tail of block C, half, byte A
        {91, {0}},                                      // DAC: trunc(100 x 0.5 / 100)
        // Six gamma values, then 65535 / (1000 - 500), / (2000 - 1000), 0.
        {98,
         {0xE8, 0x03, 0xD0, 0x07, 0xB8, 0x0B, 0xF4, 0x01, 0xE8, 0x03, 0xB8, 0x0B, 131, 0, 65, 0, 0,
          0}},
        {122, {6, 0}},
    };
    for (const auto& f : fields)
        EXPECT_EQ(std::vector<uint8_t>(d + f.at, d + f.at + f.bytes.size()), f.bytes) << f.at;
    EXPECT_EQ(d[26], 0xEE);  // not a field: kept
    EXPECT_EQ(d[88], 0xEE);  // written only with bit 0 of the second word
    EXPECT_EQ(packs.GetRcvParamBufForEeprom(nullptr), RC_NULL_OUTPUT);
}

TEST(EepromRecord, DacValueRoundsAwayFromZero) {
    struct {
        uint8_t base, percent;
        uint8_t dac;
    } cases[] = {{100, 0, 0}, {100, 10, 10}, {200, 10, 21}, {200, 0xF6, 0xEB}, {99, 1, 1}};
    for (const auto& c : cases) {
        CHWParamRcvGeneral g;
        g.SetAdjustBaseDACParam(c.base);
        g.SetAdjustPercentDACParam(c.percent);
        CSendAndSaveRcvParam packs(&g);
        SRcvParamBufForEeprom r{};
        packs.GetRcvParamBufForEeprom(&r);
        EXPECT_EQ(r.data[91], c.dac) << int(c.base) << " " << int(c.percent);
    }
}

// Regression: record byte 42 was cut to 0 or 1, so an enabled calibration
// (code 2) reached the card as 1 in the record while its write command sent 2.
TEST(EepromRecord, GammaCalibrationByteAsStored) {
    for (uint8_t v : {0, 1, 2, 3, 0x82}) {
        CHWParamRcvGeneral g;
        g.m_bGammaCalibration = v;
        CSendAndSaveRcvParam packs(&g);
        SRcvParamBufForEeprom r{};
        ASSERT_EQ(packs.GetRcvParamBufForEeprom(&r), RC_OK);
        EXPECT_EQ(r.data[42], v);
        std::vector<SEepromCmdPack> p(16);
        for (auto& x : p) std::memset(x.data, 0, sizeof x.data);
        unsigned count = 0;
        ASSERT_EQ(packs.GetEepromPacks(p.data(), &count), RC_OK);
        ASSERT_EQ(BE32(p[5].data + 6), 0x6Fu);  // the calibration command
        EXPECT_EQ(p[5].data[14], v);
    }
}

// Regression: a fraction that is negative, huge or not a number was turned
// into a level by an overflowing conversion (a level 0 on x86, so the red-1
// gamma value became entry 0's). Such a fraction names no level: value 0.
TEST(EepromRecord, FractionOutsideTheTableGivesNoLevel) {
    const float cases[] = {-1e30f, 1e30f, std::nanf(""), -0.5f, 300.0f};
    for (float f : cases) {
        CHWParamRcvGeneral g;
        SetEditedGamma(g, 0, 0x1234);  // red level 0
        g.m_eepromFloats[0] = f;
        g.m_eepromFloats[3] = 0.0f;  // red 2: level 0
        CSendAndSaveRcvParam packs(&g);
        SRcvParamBufForEeprom r{};
        ASSERT_EQ(packs.GetRcvParamBufForEeprom(&r), RC_OK);
        EXPECT_EQ(LE16(r.data + 98), 0) << f;        // red 1
        EXPECT_EQ(LE16(r.data + 104), 0x1234) << f;  // red 2 at level 0
        // 65535 / (0 - 0x1234) in 16 bits: 65535 / 0xEDCC = 1.
        EXPECT_EQ(LE16(r.data + 110), 1) << f;
    }
}

// Red 1 at level 0 is 0x0300, red 2 at level trunc(1.0 x 255) = 255 is
// 0x0200: the gain is 65535 / 256 = 255 (65536 would give 256). The red-1
// command sends the leading byte, then that value high byte first. Both
// calibration flags give 0x99; block A only for customer 25.
TEST(EepromRecord, GainCalibrationCodeAndCustomerBlock) {
    for (int customer : {0, 25}) {
        const int saved = g_GetCustomID();
        g_SetCustomID(customer);
        CHWParamRcvGeneral g;
        SetEditedGamma(g, 0, 0x0300);
        SetEditedGamma(g, 255, 0x0200);
        g.m_eepromFloats[0] = 0.0f;
        g.m_eepromFloats[3] = 1.0f;
        g.m_eepromFloats.lead = 0x5A;
        g.m_bCalibrationEnabled[0] = true;
        g.m_bCalibrationEnabled[1] = true;
        g.m_eepromBlockA[0] = 1.0f;
        CSendAndSaveRcvParam packs(&g);
        SRcvParamBufForEeprom r;
        std::memset(r.data, 0xEE, sizeof r.data);
        ASSERT_EQ(packs.GetRcvParamBufForEeprom(&r), RC_OK);
        EXPECT_EQ(LE16(r.data + 98), 0x0300);
        EXPECT_EQ(LE16(r.data + 104), 0x0200);
        EXPECT_EQ(LE16(r.data + 110), 255);
        EXPECT_EQ(r.data[19], 0x99);
        EXPECT_EQ(std::vector<uint8_t>(r.data + 54, r.data + 58),
                  customer == 25 ? (std::vector<uint8_t>{0x00, 0x00, 0x80, 0x3F})
                                 : (std::vector<uint8_t>(4, 0xEE)))
            << customer;
        std::vector<SEepromCmdPack> p(16);
        for (auto& x : p) std::memset(x.data, 0, sizeof x.data);
        unsigned count = 0;
        ASSERT_EQ(packs.GetEepromPacks(p.data(), &count), RC_OK);
        g_SetCustomID(saved);
        ASSERT_EQ(BE32(p[8].data + 6), 0x7Eu);
        EXPECT_EQ(std::vector<uint8_t>(p[8].data + 14, p[8].data + 17),
                  (std::vector<uint8_t>{0x5A, 0x03, 0x00}));
    }
}

// Every command of the table goes out: 13, and 14 with customer 25's block
// A (a count of 12 would drop one of them and leave its EEPROM bytes old).
TEST(EepromCommands, AddressesLengthsAndData) {
    for (int customer : {0, 25}) {
        const int saved = g_GetCustomID();
        g_SetCustomID(customer);
        CHWParamRcvGeneral g;
        g.m_eepromBlockA[0] = 1.0f;
        CSendAndSaveRcvParam packs(&g);
        std::vector<SEepromCmdPack> p(256);
        for (auto& x : p) {
            std::memset(x.data, 0, sizeof x.data);
            x.data[0] = 27;
            x.data[3] = x.data[4] = 0xFF;
        }
        unsigned count = 0;
        ASSERT_EQ(packs.GetEepromPacks(p.data(), &count), RC_OK);
        g_SetCustomID(saved);
        std::vector<std::pair<uint32_t, uint32_t>> want = {
            {0x41, 5}, {0x4B, 1}, {0x4D, 4}, {0x51, 4}, {0x55, 5},  {0x6F, 1}, {0x71, 1},
            {0x7D, 1}, {0x7E, 3}, {0xB2, 1}, {0xB3, 4}, {0xCE, 16}, {0xE2, 28}};
        if (customer == 25) want.insert(want.begin() + 11, {0xC1, 12});
        ASSERT_EQ(count, want.size()) << customer;
        for (unsigned i = 0; i < count; ++i) {
            EXPECT_EQ(p[i].data[0], 27);
            EXPECT_EQ(p[i].data[3], 0xFF);
            EXPECT_EQ(BE32(p[i].data + 6), want[i].first) << i;
            EXPECT_EQ(BE32(p[i].data + 10), want[i].second) << i;
        }
        auto data = [&](int i, int n) {
            return std::vector<uint8_t>(p[i].data + 14, p[i].data + 14 + n);
        };
        EXPECT_EQ(data(0, 5), (std::vector<uint8_t>{1, 0, 0xFF, 0xFF, 0xFF}));
        EXPECT_EQ(data(2, 4), (std::vector<uint8_t>{0x28, 0, 0, 0}));
        EXPECT_EQ(data(3, 4), (std::vector<uint8_t>{0, 64, 0, 64}));
        if (customer == 25) {
            EXPECT_EQ(data(11, 4), (std::vector<uint8_t>{0x00, 0x00, 0x80, 0x3F}));  // 1.0f
        }
        // The last command: block B (9), block C (9), half 50, byte A 31, ...
        const std::vector<uint8_t> last = data(static_cast<int>(count) - 1, 28);
        EXPECT_EQ(last[6], 0xFF);
        EXPECT_EQ(last[15], 0x80);
        EXPECT_EQ(last[18], 50);
        EXPECT_EQ(last[19], 0);
        EXPECT_EQ(last[20], 31);
        EXPECT_EQ(last[26], 0);
    }
}

}  // namespace
