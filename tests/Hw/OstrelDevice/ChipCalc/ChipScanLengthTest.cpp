// Card scan lengths, compensation and blanking times, the shift-clock divider
// in use and the GCLK count: expected values worked from the chip formulas.
#include <gtest/gtest.h>

#include <functional>

#include "ChipCalcConfig.h"
#include "ChipParamCalculator.h"

namespace {

struct SLenCase {
    const char* name;
    uint16_t chip;
    uint8_t scan;
    uint16_t divider;
    std::function<void(CCalcTestConfig&)> setup;
    int code;
    int expected;
};

// S = 16 and divider 5 (25 MHz, ts = 4e-5 ms) unless a row says otherwise;
// N / ts = 414391.7 with N = 16.575667940080166.
TEST(ChipScanLength, EveryFormulaFromItsChip) {
    const SLenCase cases[] = {
        {"MBI5050 (N/ts-197)/257", 17, 16, 5, nullptr, 1, 1611},
        {"MBI5152 (N/ts-220)/258", 42, 16, 5, nullptr, 2, 1605},
        {"MBI5153 (N/ts-243)/259", 47, 16, 5, nullptr, 3, 1599},
        {"MY9268 (N/ts-174)/257", 20, 16, 5, nullptr, 4, 1611},
        {"MY9366 (N/ts-174)/258", 54, 16, 5, nullptr, 5, 1605},
        {"MBI5041B m=16", 46, 16, 5, nullptr, 6, 1614},
        {"MBI5041B CC[3].1 m=10", 46, 16, 5, [](CCalcTestConfig& m) { m.m_chipCustom[3] = 0x02; },
         6, 2577},
        {"MBI5041/5042 single", 16, 16, 5, nullptr, 7, 1624},
        {"SCL8080 /(18S+1)", 26, 16, 5, nullptr, 8, 1433},
        {"MBIA043 /(10S+1)", 81, 16, 5, nullptr, 11, 2593},
        {"SUM2032 16.666668", 43, 16, 5, nullptr, 13, 1621},
        {"UCS9812 fixed divider 113", 134, 16, 5, nullptr, 14, 95},
        {"UCS8903 fixed divider 157", 140, 16, 5, nullptr, 15, 17},
        {"UCS5603A fixed divider 157", 143, 16, 5, nullptr, 16, 22},
        {"MBI5254 n=6", 218, 16, 5, nullptr, 18, 1580},
        {"TM1916 constant", 142, 16, 5, nullptr, 19, 829},
        // Lamp chips with the gray depth the model gives them (checked below).
        {"MBI6023 gray 16, divider 40", 39, 16, 40, nullptr, 12, 3084},
        {"WS2813 gray 8, divider 157", 67, 16, 5, nullptr, 21, 34},
        {"SM16813P gray 8, divider 157", 211, 16, 5, nullptr, 21, 34},
        {"MBI5850 n=9", 205, 16, 5, nullptr, 20, 1562},
        {"TLC6983", 232, 16, 5, nullptr, 22, 3009},
        {"DP3263 with 32 sub-frames", 116, 16, 5,
         [](CCalcTestConfig& m) { m.m_sumChipCurrent = 32; }, 23, 807},
        {"D8027 constant", 117, 16, 5, nullptr, 25, 512},
        {"XM11202G", 114, 16, 5, nullptr, 26, 21295},
        {"TM2908 constant", 268, 16, 5, nullptr, 28, 400},
        // A lamp chip: divider 5 becomes 32; (16.648 / 0.000256 - 48) / 54.
        {"MBI6033 (code 275)", 275, 16, 5, nullptr, 29, 1203},
        {"HBS2918 (code 274)", 274, 16, 5, nullptr, 30, 400},
        // (51.8 - 197) / 17 = -8: the 16-bit methods wrap.
        {"MBI5050 overhead beyond the frame wraps", 17, 1, 40000, nullptr, 1, 65528},
        // A zeroed divider must not divide by zero.
        {"MBI5050 divider 0", 17, 16, 0, nullptr, 1, 0},
        {"SUM2032 divider 0", 43, 16, 0, nullptr, 13, 0},
        {"DP3263 with no sub-frames", 116, 16, 5, nullptr, 23, 0},
        {"conventional chip", 0, 16, 5, nullptr, 0, -1},
        {"code beyond the table", 300, 16, 5, nullptr, 0, -1},
    };
    for (const SLenCase& c : cases) {
        SCOPED_TRACE(c.name);
        CCalcTestConfig model(c.chip, c.scan, c.divider);
        if (c.setup) c.setup(model);
        if (c.code == 12 || c.code == 21) {
            ASSERT_EQ(model.GetGrayLevel() & 0xFF, c.code == 12 ? 16 : 8);
        }
        CChipParamCalculator calc(&model);
        EXPECT_EQ(calc.GetCalMaxLenChipType(), c.code);
        EXPECT_EQ(calc.GetMaxCardScanLen(), c.expected);
    }
}

TEST(ChipScanLength, LibraryLengthsWithoutBindingGiveZero) {
    // LS9929 family (code 17): no multi-chip library on this machine.
    for (uint16_t chip : {96, 150, 159}) {
        CCalcTestConfig model(chip, 16, 5);
        CChipParamCalculator calc(&model);
        EXPECT_EQ(calc.GetCalMaxLenChipType(), 17);
        EXPECT_EQ(calc.GetMaxCardScanLen(), 0);
    }
    // AXS6018: 0 without a binding, the absent result -1 with an unloaded one.
    CCalcTestConfig model(263, 16, 5);
    CChipParamCalculator calc(&model);
    EXPECT_EQ(calc.GetCalMaxLenChipType(), 27);
    EXPECT_EQ(calc.GetMaxCardScanLen(), model.GetAXS6018Lib() ? -1 : 0);
}

TEST(ChipScanLength, MethodCodeTableCoversEveryCode) {
    // One chip per code, including those whose length comes from elsewhere.
    const std::pair<uint16_t, int> codes[] = {
        {4, 10},   {6, 10},   {10, 9},   {16, 7},   {17, 1},   {20, 4},   {26, 8},   {30, 13},
        {39, 12},  {42, 2},   {46, 6},   {47, 3},   {54, 5},   {67, 21},  {81, 11},  {96, 17},
        {114, 26}, {116, 23}, {117, 25}, {120, 24}, {134, 14}, {140, 15}, {142, 19}, {143, 16},
        {164, 10}, {182, 9},  {200, 18}, {205, 20}, {211, 21}, {232, 22}, {263, 27}, {268, 28},
        {269, 26}, {272, 3},  {273, 20}, {274, 30}, {275, 29}, {3, 0},    {276, 0},  {71, 0},
    };
    for (const auto& c : codes) {
        CCalcTestConfig model(c.first, 16, 5);
        CChipParamCalculator calc(&model);
        EXPECT_EQ(calc.GetCalMaxLenChipType(), c.second) << "chip " << c.first;
    }
}

TEST(ChipScanLength, UnknownChipLeavesStoredLength) {
    CCalcTestConfig model(0, 16, 5);
    CChipParamCalculator calc(&model);
    calc.SetMaxCardScanLen(77);
    EXPECT_EQ(calc.GetMaxCardScanLen(), -1);
    // A later line-time refresh of the same object writes its own length.
    model.m_chipType = 17;
    calc.CalRefreshFreqMBI5050();
    EXPECT_EQ(calc.GetMaxCardScanLen(), 1611);
}

struct SCompCase {
    const char* name;
    uint16_t chip;
    uint8_t b7, b8, b9;
    bool increase;
    double time;
    double timeEx;
};

TEST(ChipCompensation, SummedAndLargestCounts) {
    // S = 32; result = S * t * 8 / 1e6 ms.
    const SCompCase cases[] = {
        {"MBI5254 sums bytes 7 to 9", 218, 3, 5, 7, false, 32 * 15 * 8 / 1e6, 32 * 12 * 8 / 1e6},
        {"MBI5254 byte 7 zero: both equal", 218, 0, 5, 7, false, 32 * 12 * 8 / 1e6,
         32 * 12 * 8 / 1e6},
        {"MBI5264 sums", 228, 1, 1, 1, false, 32 * 3 * 8 / 1e6, 32 * 2 * 8 / 1e6},
        {"MBI5050 takes the larger of 7 and 8", 17, 3, 5, 7, false, 32 * 5 * 8 / 1e6,
         32 * 5 * 8 / 1e6},
        {"ICN2053 without increase-refresh adds 100", 133, 0, 0, 0, false, 0.0, 0.0256},
        {"ICN2053 with increase-refresh", 133, 0, 0, 0, true, 0.0, 0.0},
    };
    for (const SCompCase& c : cases) {
        SCOPED_TRACE(c.name);
        CCalcTestConfig model(c.chip, 32, 5);
        model.m_chipControl[7] = c.b7;
        model.m_chipControl[8] = c.b8;
        model.m_chipControl[9] = c.b9;
        model.m_bIncreaseRefresh = c.increase;
        CChipParamCalculator calc(&model);
        EXPECT_DOUBLE_EQ(calc.GetCompensateTime(), c.time);
        EXPECT_DOUBLE_EQ(calc.GetCompensateTimeEx(), c.timeEx);
    }
}

TEST(ChipCompensation, DecoderBlankingOnlyWithHX6158H) {
    CCalcTestConfig model(17, 16, 5);
    model.bkTime = 200000;
    EXPECT_DOUBLE_EQ(CChipParamCalculator(&model).GetBKTime(), 0.0);
    model.m_decodingChip = 0x48;  // HX6158H
    EXPECT_DOUBLE_EQ(CChipParamCalculator(&model).GetBKTime(), 0.2);
}

TEST(ChipSerialClock, LampChipsUseTheirFixedDivider) {
    struct {
        uint16_t chip, ex, stored, expected;
    } const cases[] = {
        {17, 0, 0, 0},  // not a lamp chip: stored value, even 0
        {17, 0, 7, 7},
        {67, 0, 5, 157},
        {67, 66, 5, 178},
        {211, 0, 40, 157},
        {134, 0, 5, 113},
        {264, 0, 5, 150},
        {180, 0, 5, 5},  // SM16188 is no lamp chip: its fixed
                         // value is never reached
        {39, 0, 5, 32},  // MBI6023: a lamp chip without a fixed value
        {39, 0, 32, 32},
        {39, 0, 33, 33},  // the first stored value kept
        {39, 0, 40, 40},
    };
    for (const auto& c : cases) {
        CCalcTestConfig model(c.chip, 16, c.stored);
        model.m_chipTypeEx = c.ex;
        EXPECT_EQ(CChipParamCalculator(&model).GetSerialClockFrequency(c.stored), c.expected)
            << "chip " << c.chip << " ex " << c.ex;
    }
}

struct SGclkCase {
    const char* name;
    uint16_t chip;
    std::function<void(CCalcTestConfig&)> setup;
    int expected;
};

TEST(ChipGclk, CountPerScanLine) {
    const SGclkCase cases[] = {
        {"MBI5051 CC[3].6 clear", 18, nullptr, 1025},
        {"MBI5053 CC[3].6 set", 28, [](CCalcTestConfig& m) { m.m_chipCustom[3] = 0x40; }, 513},
        {"MBI5153 CC[8].2", 47, [](CCalcTestConfig& m) { m.m_chipCustom[8] = 0x04; }, 257},
        {"MBI5153 both", 47,
         [](CCalcTestConfig& m) {
             m.m_chipCustom[8] = 0x04;
             m.m_chipCustom[3] = 0x40;
         },
         129},
        {"MBI5051B index 2*2+1", 65,
         [](CCalcTestConfig& m) {
             m.m_chipCustom[3] = 0x80;
             m.m_chipCustom[8] = 0x04;
         },
         257},
        {"MBI5353 i=0 with G[1].3", 131, [](CCalcTestConfig& m) { m.m_chipGlobalConfig[1] = 0x08; },
         1026},
        {"MBI5353 i=5, G[1].3 clear: one less", 131,
         [](CCalcTestConfig& m) {
             m.m_chipGlobalConfig[1] = 0x10;
             m.m_chipGlobalConfig[0] = 0x04;
         },
         257},
        {"MBI5359 m=4 P[1].7", 199, [](CCalcTestConfig& m) { m.m_chipCustomPlus[1] = 0xC0; }, 65},
        {"MBI5359 m=2", 199, [](CCalcTestConfig& m) { m.m_chipCustomPlus[1] = 0x20; }, 513},
        {"MBI5253 CC[8].2 clear", 200, nullptr, 514},
        {"MBI5759 P[1].7", 210, [](CCalcTestConfig& m) { m.m_chipCustomPlus[1] = 0x80; }, 258},
        {"MBI5254 base + 2*(P[0]&0x0E)", 218,
         [](CCalcTestConfig& m) { m.m_chipCustomPlus[0] = 0x0F; }, 514 + 28},
        {"MBI5254 ext 234 with CC[3].7", 218,
         [](CCalcTestConfig& m) {
             m.m_chipTypeEx = 234;
             m.m_chipCustom[3] = 0xC0;
         },
         66},
        {"MBI5354 s = 12 - 2 - 1 - 2", 223,
         [](CCalcTestConfig& m) {
             m.m_chipCustomPlus[1] = 0x90;  // a = 2, bit 4
             m.m_chipCustomPlus[2] = 0x20;
         },
         (1 << 7) + 2},
        {"MBI5754 ((512 >> 1) >> 1) + 3 + 2", 224,
         [](CCalcTestConfig& m) {
             m.m_chipCustom[8] = 0x44;
             m.m_chipCustom[3] = 0x40;
             m.m_chipCustomPlus[19] = 0x23;
         },
         128 + 3 + 2},
        {"RT5965 all clear", 256, nullptr, 526},
        {"RT5965 CC[3].7 and CC[3].6", 256, [](CCalcTestConfig& m) { m.m_chipCustom[3] = 0xC0; },
         135},
        {"RT5965 CC[2].1", 256, [](CCalcTestConfig& m) { m.m_chipCustom[2] = 0x02; }, 528},
        {"RT5965 all set", 256,
         [](CCalcTestConfig& m) {
             m.m_chipCustom[2] = 0x02;
             m.m_chipCustom[3] = 0xC0;
         },
         136},
        {"CFD455A k = 9 - 1", 261,
         [](CCalcTestConfig& m) {
             m.m_chipCustom[15] = 0x04;
             m.m_chipCustom[2] = 0x10;
         },
         256 + 17},
        {"chip without a count", 16, nullptr, 0},
    };
    for (const SGclkCase& c : cases) {
        SCOPED_TRACE(c.name);
        CCalcTestConfig model(c.chip, 16, 5);
        if (c.setup) c.setup(model);
        EXPECT_EQ(CChipParamCalculator(&model).GetGclkCount(), c.expected);
    }
}

TEST(ChipGclk, MBI5152DependsOnGrayLevel) {
    CCalcTestConfig model(42, 16, 5);
    for (uint8_t level : {14, 15, 16}) {
        model.m_grayLevel = level;
        const int g = model.GetGrayLevel() & 0xFF;
        const int expected = g == 16 ? 1025 : g == 14 ? 513 : 0;
        EXPECT_EQ(CChipParamCalculator(&model).GetGclkCount(), expected) << "gray " << g;
    }
}

}  // namespace

namespace {

TEST(ChipScanLength, FM6128FromLatchTime) {
    // Flag clear: Q = (16666667 - 150000) / (16 * 32) - 248 = 32011.1 ns,
    // 32011.1 / 40 - 1 = 799.
    CCalcTestConfig model(120, 16, 5);
    model.m_refreshMultiple = 31;
    model.SetCardLine(64);
    CChipParamCalculator calc(&model);
    EXPECT_EQ(calc.GetCalMaxLenChipType(), 24);
    EXPECT_EQ(calc.GetMaxCardScanLen(), 799);
    // Flag set with a segment count the chip has no table for: Q = 1440.
    model.m_highRefreshStyle = 0x10;
    model.m_refreshMultiple = 0;
    EXPECT_EQ(calc.GetMaxCardScanLen(), 35);
}

}  // namespace

namespace {

TEST(ChipScanLength, MY9868FromLatchTime) {
    // (16666667 - 500000) / (16 * 16 * 2 + 1) = 31513.97 -> 31512 ns; 31512 / 40 = 787.8.
    CCalcTestConfig model(10, 16, 5);
    model.m_refreshMultiple = 15;
    model.m_refreshRate = 60.0f;
    CChipParamCalculator calc(&model);
    EXPECT_EQ(calc.GetCalMaxLenChipType(), 9);
    EXPECT_EQ(calc.GetMaxCardScanLen(), 787);
    // Gray extension on a chip without the normal scan method keeps the normal segments.
    model.m_bNormalScanMethod = true;
    model.m_refreshMultipleNormal = 63;
    if (!model.IsSupportNormalScanMethod()) {
        EXPECT_EQ(calc.GetMaxCardScanLen(), 787);
    }
}

// The segment count is the refresh multiple the model's own reset writes, not
// a value nothing sets (which left every MY9868 length at one segment).
TEST(ChipScanLength, MY9868SegmentsFromTheModelsReset) {
    CCalcTestConfig model(10, 16, 5);
    model.ResetIS();  // MY9868: refresh multiple 79, 80 segments
    model.m_scanMode = 16;
    model.m_serialClock = 5;
    model.m_refreshRate = 60.0f;
    // (16666667 - 500000) / (80 * 16 * 2 + 1) = 6312.64 -> 6312 ns; 6312 / 40 = 157.8.
    EXPECT_EQ(CChipParamCalculator(&model).GetMaxCardScanLen(), 157);
    // With the normal scan method the second refresh multiple counts: 16 segments.
    model.m_bNormalScanMethod = true;
    model.m_refreshMultipleNormal = 15;
    ASSERT_TRUE(model.IsSupportNormalScanMethod());
    EXPECT_EQ(CChipParamCalculator(&model).GetMaxCardScanLen(), 787);
}

TEST(ChipScanLength, MBI5124FromSegmentSearch) {
    CCalcTestConfig model(6, 16, 5);
    model.m_refreshMultiple = 95;  // 96 segments of 12 bits have a gray table
    model.m_grayLevel = 12;
    model.m_refreshRate = 60.0f;
    ASSERT_EQ(model.GetGrayLevel() & 0xFF, 12);
    CChipParamCalculator calc(&model);
    EXPECT_EQ(calc.GetCalMaxLenChipType(), 10);
    const int at5 = calc.GetMaxCardScanLen();
    model.m_serialClock = 10;
    const int at10 = calc.GetMaxCardScanLen();
    EXPECT_GT(at5, 0);
    EXPECT_LE(at10, at5);  // a slower shift clock never fits more pixels
    // Close time alone: 96 * 80000 * 16 ns is beyond the frame, so nothing fits.
    model.m_extraBlank = 10000;
    EXPECT_EQ(calc.GetMaxCardScanLen(), 0);
}

}  // namespace
