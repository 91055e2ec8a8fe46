// Brightness, shift length, contrast, gamma, version, utilisation and field
// frequency.
#include <cmath>
#include <vector>

#include "DisplayFixture.h"
#include "DisplaySettings.h"
#include "FixOEBigValue.h"
#include "MainPart.h"
#include "RegisterWords.h"
#include "OeArray.h"
#include "Sc9919.h"
#include "Sc9931Chain.h"
#include "Sc9935Records.h"
#include "SettingAccessors.h"

namespace {

constexpr int kSentinel = 77;

TEST_F(DisplayTest, ShiftLengthRoundsUpToSixteen) {
    Loaded(4);
    ASSERT_GT(m_nResultNum, 0);
    ASSERT_EQ(SetShiftLen6619(17), 0);
    EXPECT_EQ(m_nShiftLen, 32);
    EXPECT_EQ(usMain[1012], 32);
    EXPECT_EQ(Field(IP_ADDR + 6, 0, 6), 1);
    EXPECT_EQ(m_n16to16DirectMode, 0);
    m_nResultNum = kSentinel;
    m_n16to16DirectMode = 1;
    EXPECT_EQ(SetShiftLen6619(32), 0);
    EXPECT_EQ(m_nResultNum, kSentinel);
    EXPECT_EQ(m_n16to16DirectMode, 1);
    EXPECT_EQ(SetShiftLen6619(15), 6);
    EXPECT_EQ(SetShiftLen6619(2049), 6);
    EXPECT_EQ(m_nShiftLen, 32);
}

// A new shift length rewrites what follows from it: the fixed-OE big value,
// the 3D time and the black level; running the image steps again on the
// result changes nothing.
TEST_F(DisplayTest, ShiftLengthRegeneratesItsDependents) {
    Loaded(4);
    ASSERT_GT(m_nResultNum, 0);
    m_n3DPara = 5;
    usMain[968] = 5;
    usMain[1013] = 0xFFFF;
    for (int e = 0; e < 8; ++e) usMain[FIXOEADDR + e] = 0xFFF8;
    ASSERT_EQ(SetShiftLen6619(128), 0);
    EXPECT_NE(m_n3DPara, 5);
    EXPECT_EQ(usMain[968], m_n3DPara);
    EXPECT_LE(usMain[1013], 10000);
    EXPECT_NE(usMain[FIXOEADDR], 0xFFF8);
    std::vector<uint16_t> after(usMain, usMain + kImageWords);
    calcFIXOEBigValue();
    const DefaultPara& d = m_DefaultPara;
    const int p = d.nSubFrameNum * d.nRepeatNum;
    GenMainPart(d.nHighBitsNum, p, 1, m_nScan, OE_FIX0LEN, OE_FIX1LEN, OE_FIX2LEN, OE_FIX3LEN,
                OE_FIX4LEN, OE_FIX0LEN + OE_FIX1LEN + OE_FIX2LEN + OE_FIX3LEN + OE_FIX4LEN, p);
    Gen9929Para();
    for (int w = 0; w < kImageWords; ++w) ASSERT_EQ(usMain[w], after[w]) << w;
}

// The 9935 family's shift length leaves the 3D time alone; the black level
// still follows.
TEST_F(DisplayTest, ShiftLengthOfThe9935KeepsTheThreeDTime) {
    for (int chip : {8, 12, 17}) {
        Loaded(chip);
        ASSERT_GT(m_nResultNum, 0) << chip;
        m_n3DPara = 5;
        usMain[968] = 5;
        usMain[1013] = 0xFFFF;
        ASSERT_EQ(SetShiftLen6619(m_nShiftLen + 16), 0) << chip;
        EXPECT_EQ(m_n3DPara, 5) << chip;
        EXPECT_EQ(usMain[968], 5) << chip;
        EXPECT_NE(usMain[1013], 0xFFFF) << chip;
    }
}

TEST_F(DisplayTest, FieldFrequencyRecomputesTheThreeDTimeAndTheBlackLevel) {
    Loaded(4);
    m_n3DPara = 5;
    usMain[968] = 5;
    usMain[1013] = 0xFFFF;
    ASSERT_EQ(SetFieldFrequence6619(120), 0);
    EXPECT_NE(m_n3DPara, 5);
    EXPECT_EQ(usMain[968], m_n3DPara);
    EXPECT_LE(usMain[1013], 10000);
}

TEST_F(DisplayTest, ShiftLengthWithoutFittingModeIsRefused) {
    Tsclk = 20;
    m_nScan = 64;
    Loaded(9);
    usMain[1012] = 64;
    EXPECT_EQ(SetShiftLen6619(2048), 6);
    EXPECT_EQ(m_nShiftLen, 64);
    EXPECT_EQ(usMain[1012], 64);
    EXPECT_EQ(m_n16to16DirectMode, 1);
}

TEST_F(DisplayTest, ShiftLengthOfTheThirtyTwoBitImage) {
    Loaded(1);
    uData[64] = 0xFFFFFFFFu;
    EXPECT_EQ(SetShiftLen6619(513), 6);
    ASSERT_EQ(SetShiftLen6619(512), 0);
    EXPECT_EQ(uData[64], (0xFFFFFFFFu & ~(127u << 3)) | (31u << 3));
    EXPECT_EQ(m_n16to16DirectMode, 1);
    // The split fields: 31 = 0b0011111, low three bits in word 67, the next
    // four in word 68.
    LXY9918 = 1;
    uData[67] = 0;
    uData[68] = 0;
    ASSERT_EQ(SetShiftLen6619(500), 0);
    EXPECT_EQ(m_nShiftLen, 512);
    ASSERT_EQ(SetShiftLen6619(496), 0);  // 30 = 0b0011110
    EXPECT_EQ(Field32(64, 3, 9), 0u);
    EXPECT_EQ(Field32(67, 29, 31), 6u);
    EXPECT_EQ(Field32(68, 0, 3), 3u);
}

TEST_F(DisplayTest, ShiftLengthOfThe9961AndTheDu9832) {
    Loaded(5);
    m_nControlCardId = 0;
    m_nShiftLen = 100;
    int length = 0;
    ASSERT_EQ(GetShiftLen6619(&length), 0);
    EXPECT_EQ(length, 33);
    EXPECT_EQ(SetShiftLen6619(256), 0);
    EXPECT_EQ(m_nShiftLen, 100);
    m_nControlCardId = 1;
    ASSERT_EQ(GetShiftLen6619(&length), 0);
    EXPECT_EQ(length, 100);

    Loaded(22);
    ASSERT_EQ(SetShiftLen6619(300), 0);
    EXPECT_EQ(Field(4, 0, 11), 300);
    EXPECT_EQ(SetShiftLen6619(4096), 6);
}

TEST_F(DisplayTest, ContrastAndGammaStart) {
    Loaded(4);
    m_nGammaMax = 65535;
    m_nGammaStart = 256;
    int value = 0;
    ASSERT_EQ(GetContrastness6619(&value), 0);
    EXPECT_EQ(value, 255);
    EXPECT_EQ(SetGammaStart6619(0), 6);
    EXPECT_EQ(SetGammaStart6619(65536), 6);
    ASSERT_EQ(SetGammaStart6619(300), 0);
    EXPECT_EQ(usMain[1001], 300);
    ASSERT_EQ(GetGammaStart6619(&value), 0);
    EXPECT_EQ(value, 300);
    ASSERT_EQ(GetGammaStartDefault6619(&value), 0);
    EXPECT_EQ(value, 300);
    m_nGammaStart = 0;
    EXPECT_EQ(GetContrastness6619(&value), 7);

    Loaded(1);
    m_nGammaMax = 1000;
    uData[101] = 0xABCD0000u;
    ASSERT_EQ(SetGammaStart6619(1000), 0);
    EXPECT_EQ(uData[101], 0xABCD0000u | 1000u);
    EXPECT_EQ(SetGammaStart6619(1001), 6);
}

TEST_F(DisplayTest, GammaMaximumOfTheThirtyTwoBitImage) {
    Loaded(1);
    uData[67] = 0;
    m_DefaultPara.nGrayMax = 3000;
    int max = 0;
    ASSERT_EQ(GetGammaMax6619(&max), 0);
    EXPECT_EQ(max, 2047);
    EXPECT_EQ(m_n16to16Offset, 5);
    EXPECT_EQ(Field32(101, 16, 31), 2047u);
    EXPECT_EQ(Field32(67, 2, 4), 5u);
    m_DefaultPara.nGrayMax = 500;
    ASSERT_EQ(GetGammaMax6619(&max), 0);
    EXPECT_EQ(max, 2047);
    EXPECT_EQ(m_n16to16Offset, 5);
    m_DefaultPara.nGrayMax = 65535;
    ASSERT_EQ(GetGammaMax6619(&max), 0);
    EXPECT_EQ(max, 65535);
    EXPECT_EQ(Field32(67, 2, 4), 0u);
}

TEST_F(DisplayTest, GammaMaximumOfThe16BitChips) {
    Loaded(20);
    m_nGammaBits = 4;
    int max = 0;
    ASSERT_EQ(GetGammaMax6619(&max), 0);
    EXPECT_EQ(max, 1048575);
    EXPECT_EQ(usMain[1002], 65535);
    // Bits beyond the range of the value give the largest value.
    m_nGammaBits = 31;
    ASSERT_EQ(GetGammaMax6619(&max), 0);
    EXPECT_EQ(max, 2147483647);

    Loaded(9);
    usMain[1002] = 0;
    ASSERT_EQ(GetGammaMax6619(&max), 0);
    EXPECT_EQ(max, 65535);
    EXPECT_EQ(usMain[1002], 65535);

    Loaded(22);
    ASSERT_EQ(GetGammaMax6619(&max), 0);
    EXPECT_EQ(max, 65535);

    Loaded(4);
    m_nCustomGammaFlag = 1;
    usMain[1002] = 4000;
    m_nGammaMax = 1;
    ASSERT_EQ(GetGammaMax6619(&max), 0);
    EXPECT_EQ(max, 4000);
    EXPECT_EQ(m_nGammaMax, 1);
}

// The gamma maximum that the calculation of the image leaves: the 9935's
// from its 16-to-16 record, the 9931's maximum grey value when it is not
// aligned to 65535; neither is 65535 here.
TEST_F(DisplayTest, GammaMaximumOfTheCalculation) {
    int max = 0;
    Loaded(8);
    ASSERT_EQ(GetGammaMax6619(&max), 0);
    ASSERT_NE(max, 65535);
    EXPECT_EQ(max, data_9935_16t16.gammamax);
    EXPECT_EQ(m_nGammaMax, max);
    EXPECT_EQ(usMain[1002], max);

    Loaded(20);
    m_nIfNot65535Align = 1;
    ASSERT_EQ(GetGammaMax6619(&max), 0);
    ASSERT_NE(max, 65535);
    EXPECT_EQ(max, extdata.gray_max_i);
    EXPECT_EQ(usMain[1002], max < 65535 ? max : 65535);
}

TEST_F(DisplayTest, UtilisationIsCapped) {
    Loaded(22);
    int value = 0;
    ASSERT_EQ(GetBrightUtilization6619(&value), 0);
    EXPECT_EQ(value, 90);

    // The 32-bit image chips answer what their OE calculation left in the row.
    Loaded(1);
    ASSERT_GT(m_nResultNum, 0);
    ASSERT_EQ(GetBrightUtilization6619(&value), 0);
    EXPECT_EQ(value, m_ResultTable[m_nDefaultIndex].nUtilization);
    EXPECT_GT(value, 0);

    // OE widths far beyond the field time.
    Loaded(8);
    for (int32_t& w : data_9935_16t16.oe_tbl) w = 100000;
    data_9935_16t16.oe_div = 4;
    ASSERT_EQ(GetBrightUtilization6619(&value), 0);
    EXPECT_LE(value, 95);
    EXPECT_GE(value, 0);
}

TEST_F(DisplayTest, FieldFrequency) {
    for (int chip : {22, 9, 1}) {
        m_nFieldFrequence = 60;
        Loaded(chip);
        EXPECT_EQ(SetFieldFrequence6619(23), 6);
        EXPECT_EQ(SetFieldFrequence6619(241), 6);
        m_nResultNum = kSentinel;
        EXPECT_EQ(SetFieldFrequence6619(60), 0);
        EXPECT_EQ(m_nResultNum, kSentinel);
        EXPECT_EQ(m_n16to16DirectMode, 1);
        ASSERT_EQ(SetFieldFrequence6619(120), 0) << chip;
        int hz = 0;
        ASSERT_EQ(GetFieldFrequence6619(&hz), 0);
        EXPECT_EQ(hz, 120);
        if (chip == 1) {
            EXPECT_EQ(Field32(106, 0, 15), 120u);
            EXPECT_NE(m_nResultNum, kSentinel);
        } else {
            EXPECT_EQ(Field(1008, 8, 15), 120);
            EXPECT_EQ(m_n16to16DirectMode, 0);
            EXPECT_EQ(m_nResultNum == kSentinel, chip == 22);
        }
    }
}

TEST_F(DisplayTest, BrightnessAndVersion) {
    Loaded(4, 3);
    ASSERT_EQ(SetBrightness6619(-7), 0);
    int value = 0;
    ASSERT_EQ(GetBrightness6619(&value), 0);
    EXPECT_EQ(value, -7);
    ASSERT_EQ(GetVersion6619(&value), 0);
    EXPECT_EQ(value, 3);
    bLoad = 0;
    EXPECT_EQ(GetBrightness6619(&value), 5);
    EXPECT_EQ(SetBrightness6619(1), 5);
    EXPECT_EQ(GetVersion6619(&value), 5);
    EXPECT_EQ(GetShiftLen6619(&value), 5);
    EXPECT_EQ(SetShiftLen6619(64), 5);
    EXPECT_EQ(GetGammaMax6619(&value), 5);
    EXPECT_EQ(GetBrightUtilization6619(&value), 5);
    EXPECT_EQ(SetFieldFrequence6619(50), 5);
}

TEST_F(DisplayTest, TotalLineModes) {
    bLoad = 0;
    for (int mode = 0; mode < 32; ++mode) {
        m_n9739Mode = mode;
        const bool expected =
            mode == 6 || mode == 7 || mode == 8 || mode == 10 || mode == 11 || mode == 15;
        EXPECT_EQ(HasTotalLine(), expected) << mode;
    }
}

// The 9935 family: square root of (OE divider x F x N x g x frame multiple x
// the OE sum of the row's sub-frames and T count) over the clock in Hz, in
// percent. The first-frame multiplier the record keeps beside the divider
// takes no part (with the 9935 at version 9 and scan 8 it is 1 where the
// divider is 3).
TEST_F(DisplayTest, UtilisationOfThe9935UsesTheOeDivider) {
    struct SCase {
        int version, scan, minPulse, mode;
    } const cases[] = {{0, 8, 5, 0}, {0, 32, 9, 0},  {9, 8, 5, 0},
                       {9, 8, 9, 0}, {9, 32, 20, 0}, {9, 4, 5, 10}};
    bool differ = false;
    for (const SCase& c : cases) {
        m_nScan = c.scan;
        Loaded(8, c.version, c.mode);
        ASSERT_GT(m_nResultNum, 0);
        m_nDefaultIndex = 0;
        m_nMinPulse = c.minPulse;
        m_dDeltaK = 0.6;
        int value = 0;
        ASSERT_EQ(GetBrightUtilization6619(&value), 0);
        const ntmode9935rec& m = m_ResultTable[m_nDefaultIndex].mode9935;
        double sum = 0.0;
        for (int i = 0; i < m.subframeCount9935; ++i)
            for (int j = 0; j < m.tNumber9935; ++j)
                sum += data_9935_16t16.oe_tbl[m.tNumber9935 * i + j];
        // Three rows a scan line in the row-decoder modes 2, 10 and 11.
        const int g = c.mode == 10 ? 3 : 1;
        const double x =
            double(m_n9935OEDiv) * m_nFieldFrequence * m_nScan * g * m.refreshMultiple9935 * sum;
        const double u = std::sqrt(x / (Tsclk * 1000000.0)) * 100.0;
        ASSERT_LT(u, 95.0) << c.version << " " << c.scan;
        EXPECT_EQ(value, static_cast<int>(u)) << c.version << " " << c.scan << " " << c.minPulse;
        differ = differ || data_9935_16t16.oe_div != m_n9935OEDiv;
    }
    EXPECT_TRUE(differ);
}

// The other families: F x N x g x frame multiple x the OE sum of the row in
// force (rows of sub-frames, one entry per slot) over the clock in units of
// 10 kHz; g is 3 in the row-decoder modes with three rows per scan line.
TEST_F(DisplayTest, UtilisationOfTheOeTables) {
    struct Case {
        int chip, mode;
    } const cases[] = {{4, 0}, {4, 2}, {9, 0}, {9, 2}, {20, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "chip " << c.chip << " mode " << c.mode);
        Loaded(c.chip, 0, c.mode);
        ASSERT_GT(m_nResultNum, 0);
        int value = -1;
        ASSERT_EQ(GetBrightUtilization6619(&value), 0);
        const ScanModeResult& r = m_ResultTable[m_nDefaultIndex];
        int rows = 0, cols = 0, multiple = 0;
        double sum = 0.0;
        auto add = [&](auto entry) {
            for (int i = 0; i < rows; ++i)
                for (int j = 0; j < cols; ++j) sum += entry(cols * i + j);
        };
        if (c.chip == 20) {
            rows = r.mode9931.subframeCount9931b;
            cols = r.mode9931.tWeight9931;
            multiple = r.mode9931.refreshMultiple9931;
            add([](int k) { return double(extdata.oe_copy[k]); });
        } else if (c.chip == 9) {
            rows = r.mode9919.subframeCount9919;
            cols = r.mode9919.t16Count9919;
            multiple = r.mode9919.refreshMultiple9919;
            add([](int k) { return double(OeTtbl[k]); });
        } else {
            rows = r.mode.nSub;
            cols = r.mode.nT;
            multiple = r.mode.nRepeat;
            add([](int k) { return double(m_par.uOeTable[k]); });
        }
        const int g = c.mode == 2 ? 3 : 1;
        const double u =
            double(m_nFieldFrequence * m_nScan * g * multiple) * sum / (Tsclk * 10000.0);
        ASSERT_GT(sum, 0.0);
        // Mode 2 of the 9917 passes the cap of 95 only by its factor 3.
        EXPECT_EQ(value, u >= 95.0 ? 95 : static_cast<int>(u)) << u;
    }
}

}  // namespace
