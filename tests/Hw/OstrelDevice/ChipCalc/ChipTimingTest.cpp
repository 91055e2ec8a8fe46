// DCLK budget, blanking times, chain lengths, scan limits, input frame
// timing and the display-time checks, worked from the chip formulas.
#include <gtest/gtest.h>

#include "ChipCalcConfig.h"
#include "ChipParamCalculator.h"

namespace {

TEST(ChipTiming, DclkPeriodsLeftInFrame) {
    // ICN2076, zero block: level 2, one refresh per frame (P[1] = 0).
    // (16.666667938 - 1 * (2 * 4e-5 * 16)) / 4e-5 = 416634.7
    CCalcTestConfig model(214, 16, 5);
    EXPECT_EQ(CChipParamCalculator(&model).GetDclkNumberLeft(), 416634);
    // 128 refreshes and Z = 10000: u = 128 * (0.08 * 16 + 0.00128) = 164.0 ms.
    CCalcTestConfig full(214, 16, 5);
    full.m_chipCustomPlus[1] = 0x7F;
    full.closeTime = 10000;
    EXPECT_EQ(CChipParamCalculator(&full).GetDclkNumberLeft(), -3683429);
}

TEST(ChipTiming, BlankTimeWholeMillisecondsFirst) {
    struct {
        const char* name;
        uint16_t chip;
        uint8_t p1, p6, p11, p16, p17, p25;
        int expected;
    } const cases[] = {
        // 128 * 16 * 4e-5 * 162 = 13.27 ms lit: 3.39 ms -> 3000, not 3395.
        {"ICN2200", 201, 0, 0x7F, 40, 0, 0, 0x10, 3000},
        {"ICN2200 overfull", 201, 0, 0x7F, 255, 0, 0, 0xF0, 0},
        {"ICND2210 word P[16..17]", 249, 0, 0x7F, 0, 0, 162, 0, 3000},
        // 2 * 128 * 16 * 4e-5 = 0.16384 ms lit.
        {"ICN2076", 214, 0x7F, 0, 0, 0, 0, 0, 16502},
        {"ICN2076 overfull", 214, 0x7F, 0, 100, 0, 0, 0, 0},
        {"other chip", 17, 0, 0, 0, 0, 0, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCalcTestConfig model(c.chip, 16, 5);
        model.m_chipCustomPlus[1] = c.p1;
        model.m_chipCustomPlus[6] = c.p6;
        model.m_chipCustomPlus[11] = c.p11;
        model.m_chipCustomPlus[16] = c.p16;
        model.m_chipCustomPlus[17] = c.p17;
        model.m_chipCustomPlus[25] = c.p25;
        EXPECT_EQ(CChipParamCalculator(&model).GetBlankTime(), c.expected);
    }
    CCalcTestConfig model(17, 16, 5);
    CChipParamCalculator calc(&model);
    EXPECT_EQ(calc.GetBlankTimeChipType(), 0);
    for (auto chip : {std::make_pair(214, 1), std::make_pair(201, 2), std::make_pair(249, 3)}) {
        model.m_chipType = static_cast<uint16_t>(chip.first);
        EXPECT_EQ(calc.GetBlankTimeChipType(), chip.second);
    }
}

// Regression: a strongly negative refresh made whole milliseconds times 1000
// overflow. SM16169S in mode 1 has no gray clocks, so with Z = 1, S = 1,
// f = 1 and the custom divider 32767 its line-time rate is
// (16.609 - 65036 * 0.262136) / 8e-6 * 60, far below the 32-bit range, and
// the ICND2210 rest is about 9.4e6 * X ms for X = 1.
TEST(ChipTiming, BlankTimeSaturatesInsteadOfOverflowing) {
    CCalcTestConfig model(222, 1, 1);
    model.closeTime = 1;
    model.m_chipCustom[0] = 0xFF;
    model.m_chipCustom[1] = 0xFF;
    model.m_chipCustomPlus[17] = 1;
    CChipParamCalculator calc(&model);
    ASSERT_LT(calc.GetRefreshFreq(), -2000000000);
    EXPECT_EQ(calc.GetBlankTimeICN2210(), 2147483647);
}

TEST(ChipTiming, PWMChainLength) {
    CCalcTestConfig model(17, 16, 5);
    CChipParamCalculator calc(&model);
    EXPECT_EQ(calc.GetPWMMaxChipCount(0.0f), -1);
    EXPECT_EQ(calc.GetPWMMaxChipCount(-60.0f), -1);
    // (1e9 / rate) * 0.9 / (5 * 256 * 8 * 16)
    EXPECT_EQ(calc.GetPWMMaxChipCount(3000.0f), 1);
    EXPECT_EQ(calc.GetPWMMaxChipCount(60.0f), 91);
    CCalcTestConfig normal(0, 16, 5);
    EXPECT_EQ(CChipParamCalculator(&normal).GetPWMMaxChipCount(60.0f), -1);
    // Library chips: no binding gives -1, an unloaded one a clock of 0 and no chips.
    CCalcTestConfig multi(150, 16, 5);
    const int expected = multi.GetSC6618MultiLib() ? 0 : -1;
    if (multi.IsPWMChip()) {
        EXPECT_EQ(CChipParamCalculator(&multi).GetPWMMaxChipCount(60.0f), expected);
    }
}

TEST(ChipTiming, ScanLimits) {
    struct {
        uint16_t chip, ex;
        uint8_t decoder;
        bool d7258;
        uint16_t decoderMode;
        int maxScan;
    } const cases[] = {
        {86, 0, 0, false, 0, 64},    {86, 0, 0x08, false, 0, 32}, {86, 0, 0x10, false, 0, 32},
        {86, 0, 0, true, 0, 32},     {86, 0, 0, false, 1, 32},    {229, 0, 0, false, 0, 64},
        {17, 185, 0, false, 0, 64},  {222, 0, 0, false, 0, 16},   {17, 0, 0, false, 0, 32},
        {17, 0, 0x08, false, 0, 32},
    };
    for (const auto& c : cases) {
        CCalcTestConfig model(c.chip, 16, 5);
        model.m_chipTypeEx = c.ex;
        model.m_decodingChip = c.decoder;
        model.m_bDecoder7258 = c.d7258;
        model.m_wDecoderMode = c.decoderMode;
        EXPECT_EQ(CChipParamCalculator(&model).GetChipMaxScanMode(), c.maxScan)
            << "chip " << c.chip << " decoder " << int(c.decoder);
    }
    const std::pair<uint16_t, int> smart[] = {{17, 8},   {52, 8},   {25, 16},
                                              {137, 16}, {133, 32}, {0, 32}};
    for (const auto& c : smart) {
        CCalcTestConfig model(c.first, 16, 5);
        EXPECT_EQ(CChipParamCalculator(&model).GetSmartSetpMaxScanNum(), c.second);
    }
}

TEST(ChipFrameTiming, RateAndUsableTimeByIndex) {
    const int rates[16] = {60, 24, 25, 30, 50, 60, 100, 116, 120, 144, 240, 60, 60, 48, 72, 60};
    const int periods[16] = {2072000, 5212500, 5000000, 4148096, 2495904, 2072000,
                             1245904, 1068143, 1033057, 859106,  514403,  2072000,
                             2072000, 2598752, 1731301, 2072000};
    for (int i = 0; i < 16; ++i) {
        CCalcTestConfig model(17, 16, 5);
        model.m_inputFrameRateIndex = static_cast<uint8_t>(i);
        int rate = 0;
        int time = 0;
        CChipParamCalculator(&model).GetFrameRateAndVsncTime(rate, time);
        EXPECT_EQ(rate, rates[i]) << "index " << i;
        EXPECT_EQ(time, periods[i]) << "index " << i;
    }
}

TEST(ChipFrameTiming, ICN2053ExtendedFormula) {
    struct {
        uint16_t chip;
        uint8_t scan;
        uint8_t index;
        int expected;
    } const cases[] = {
        {133, 1, 0, 30720},
        {207, 1, 0, 3840},
        // k = int(2071595 / ((5 * 138 + 5) * 32)) = 93
        {133, 32, 5, 5580},
        // N0 = 74: k = int(2071595 / 12000) = 172
        {207, 32, 5, 10320},
        // 24 Hz: 24 * 234 = 5616, made a multiple of 60.
        {133, 32, 1, 5580},
    };
    for (const auto& c : cases) {
        CCalcTestConfig model(c.chip, c.scan, 5);
        model.m_inputFrameRateIndex = c.index;
        EXPECT_EQ(CChipParamCalculator(&model).GetRefreshFreqICN2053Ex(), c.expected)
            << "chip " << c.chip << " index " << int(c.index);
    }
    // Data time 42 f + 39 f = 405: with Z = 4484 the frame falls 5 periods
    // short of 25 sweeps of 16 * 5179: k = 24.
    CCalcTestConfig model(133, 16, 5);
    model.closeTime = 4484;
    EXPECT_EQ(CChipParamCalculator(&model).GetRefreshFreqICN2053Ex(), 1440);
}

TEST(ChipFrameTiming, D8027RefreshCount) {
    // Line 64, divider 5, P[26] = 0: D(n) = 53706 n + 540176 ns.
    CCalcTestConfig model(117, 16, 5);
    model.SetCardLine(64);
    EXPECT_EQ(CChipParamCalculator(&model).FindMaxRefreshRate(), 298);
    // One period alone is longer than the frame.
    model.m_chipCustomPlus[26] = 255;
    model.m_serialClock = 40;
    EXPECT_EQ(CChipParamCalculator(&model).FindMaxRefreshRate(), 0);
}

TEST(ChipFrameTiming, MBI5754LibraryRefresh) {
    CCalcTestConfig model(224, 16, 5);
    model.scramble = 20;
    EXPECT_EQ(CChipParamCalculator(&model).CalRefreshFreqMBI5754_DLL(), 1200);
}

TEST(ChipFrameTiming, DisplayTimeChecks) {
    // MBI5264: DCLK 12.5 MHz, GCLK 1.5625 MHz; W = g + 2 with the shift time 0;
    // m = 16576000 - 3360 - W * 640 * 16 * x.
    struct {
        int frames;
        int expected;
    } const mbi5264[] = {{16, 0}, {17, 1}, {10, 2}};
    for (const auto& c : mbi5264) {
        CCalcTestConfig model(228, 16, 5);
        model.m_shiftTime = 0;
        model.gclk = 98;
        model.scramble = c.frames;
        EXPECT_EQ(CChipParamCalculator(&model).IsShowTimeEnoughToDisplay(), c.expected)
            << "frames " << c.frames;
    }
    // MBI5754: GCLK 25 * 12 = 300 MHz; W = 1000; m = 16574320 - 53333.3 x.
    const std::pair<int, int> mbi5754[] = {{307, 2}, {308, 0}, {311, 1}};
    for (const auto& c : mbi5754) {
        CCalcTestConfig model(224, 16, 5);
        model.m_shiftTime = 0;
        model.gclk = 998;
        model.scramble = c.first;
        EXPECT_EQ(CChipParamCalculator(&model).IsShowTimeEnoughToDisplayMBI5754(), c.second)
            << "frames " << c.first;
    }
    // Remainders of exactly 200000 ns and exactly 0 (divider 1, so DCLK is
    // 62.5 MHz and 42 DCLK take 672 ns; one scan line, a=b=2).
    struct {
        uint8_t index, p49;
        int frames, gclk, expected;
    } const edges[] = {
        // 24 Hz: GCLK 15.625 MHz, 41700000 - 672 - 49879 * 64 * 13 = 200000.
        {1, 1, 13, 49877, 0},
        // 60 Hz: GCLK 31.25 MHz, 16576000 - 672 - 47089 * 32 * 11 = 0.
        {0, 2, 11, 47087, 1},
    };
    for (const auto& e : edges) {
        CCalcTestConfig model(228, 1, 1);
        model.m_shiftTime = 0;
        model.m_inputFrameRateIndex = e.index;
        model.m_chipCustomPlus[49] = e.p49;
        model.gclk = e.gclk;
        model.scramble = e.frames;
        EXPECT_EQ(CChipParamCalculator(&model).IsShowTimeEnoughToDisplay(), e.expected)
            << "index " << int(e.index);
    }
}

}  // namespace
