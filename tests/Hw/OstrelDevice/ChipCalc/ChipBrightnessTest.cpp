// Brightness share of a refresh period: the dispatcher and every chip
// method, values worked from the chip formulas (S = 16, divider 5, so one
// clock lasts 4e-5 ms, unless a row says otherwise).
#include <gtest/gtest.h>

#include <functional>

#include "ChipCalcConfig.h"
#include "ChipParamCalculator.h"

namespace {

// One table row. ex goes to m_chipTypeEx, refresh to GetBriPercent, code is the method number
// expected from GetCalBriPercentChipType, and expected is a share from 0 to 1, not a percentage.
// setup may be nullptr, which makes an empty std::function, so the loops test it before calling
// it.
struct SBriCase {
    const char* name;
    uint16_t chip;
    uint16_t ex;
    int refresh;
    Setup setup;
    int code;
    double expected;
};

// Most rows follow refresh * count * 4e-5 / 1000, where count is the number of clocks lit per
// refresh. For MY9266 the count is 16 * 512 = 8192, so 60 * 8192 * 4e-5 / 1000 = 0.0196608. Rows
// whose chip has its own clock or frame time spell the arithmetic out in the expected value.
TEST(ChipBrightness, DispatcherRunsEachMethod) {
    const SBriCase cases[] = {
        {"MY9266 N=S*512: 60*8192*4e-5/1000", 25, 0, 60, nullptr, 1, 0.0196608},
        {"MY9266 CC[2].0: N=S*128", 25, 0, 60, [](CCalcTestConfig& m) { m.m_chipCustom[2] = 1; }, 1,
         0.0049152},
        {"MY9268", 20, 0, 60, nullptr, 2, 0.0196608},
        {"MY9266B", 57, 0, 60, nullptr, 3, 0.0196608},
        {"MBI5050 N=16384", 17, 0, 60, nullptr, 4, 0.0393216},
        {"MBI5051 CC[3].6: 2^9", 18, 0, 60, [](CCalcTestConfig& m) { m.m_chipCustom[3] = 0x40; }, 5,
         0.0196608},
        {"MBI5153 neither bit: 2^9", 47, 0, 60, nullptr, 9, 0.0196608},
        {"MBI5153 both bits: 2^7", 47, 0, 60,
         [](CCalcTestConfig& m) {
             // The two bits together cut the count per line from 2^9 to 2^7: 60 * 16 * 128 * 4e-5
             // / 1000 = 0.0049152. One bit alone gives 2^8, which RegisterFieldBranches covers.
             m.m_chipCustom[3] = 0x40;
             m.m_chipCustom[8] = 0x04;
         },
         9, 0.0049152},
        {"MBI5153 with SM16159: 1025", 47, 138, 60, nullptr, 9, 60 * 16 * 1025 * 4e-5 / 1000},
        {"CFD455A: 15*1041+1057", 261, 0, 60, nullptr, 9, 0.0400128},
        {"MBI5041B from CC[1]", 46, 0, 60, CustomDivider5, 10, 0.0393216},
        {"MBI5041B CC[3].3: 512", 46, 0, 60,
         [](CCalcTestConfig& m) {
             // A row has room for one Setup, so a lambda that changes more registers has to call
             // CustomDivider5 itself. 0x08 is bit 3 and halves the share of the row above, from
             // 0.0393216 to 0.0196608.
             CustomDivider5(m);
             m.m_chipCustom[3] = 0x08;
         },
         10, 0.0196608},
        {"MBI5041/5042 custom divider 0", 16, 0, 60, nullptr, 11, 0.0},
        {"SM16136", 29, 0, 60, CustomDivider5, 11, 0.0393216},
        {"SCL8081: constant 1", 215, 0, 60, nullptr, 12, 1.0},
        {"SCL8060A2 at any rate", 21, 0, 100000, nullptr, 12, 1.0},
        {"MBIA043", 81, 0, 60, CustomDivider5, 13, 0.0393216},
        {"SUM2028 line 64", 80, 0, 60, [](CCalcTestConfig& m) { m.SetCardLine(64); }, 14, 0.0393216},
        {"SUM2032 CC[2]{3..4}=1", 43, 0, 60,
         [](CCalcTestConfig& m) {
             // 0x08 puts the value 1 into bits 3..4. The expected share then stands for 8192
             // clocks, 512 per line at 16 lines.
             CustomDivider5(m);
             m.m_chipCustom[2] = 0x08;
         },
         15, 0.0196608},
        {"CFD555A clock 5/2, N=15*1056+1152", 119, 0, 60,
         [](CCalcTestConfig& m) { m.m_chipGlobalConfig[1] = 1; }, 16, 60 * 16992 * 2e-5 / 1000},
        {"SUM2033 as CS2033 with CC[15].2: 2^9", 129, 230, 60,
         [](CCalcTestConfig& m) {
             // This method reads the divider from custom byte 1. The extended type 230 makes bit 2
             // of byte 15 count; RegisterFieldBranches has the same chip with that bit clear and
             // expects 2^10 instead of 2^9.
             CustomDivider5(m);
             m.m_chipCustom[15] = 0x04;
         },
         16, 0.0196608},
        {"MY9366 CC[8].0", 54, 0, 60, [](CCalcTestConfig& m) { m.m_chipCustom[8] = 1; }, 17,
         0.0049152},
        {"MY9262", 19, 0, 60, nullptr, 18, 0.0393216},
        {"MBI5030", 44, 0, 60, nullptr, 19, 0.0393216},
        {"MBI5040", 31, 0, 60, nullptr, 20, 0.0393216},
        {"MBI5051B", 65, 0, 60, CustomDivider5, 21, 0.0393216},
        {"MY9376", 64, 0, 60, nullptr, 22, 0.0196608},
        {"ICN2053 one line: 30720 Hz and N=138", 133, 0, 60,
         [](CCalcTestConfig& m) { m.m_scanMode = 1; }, 23, 0.1695744},
        {"ICND2163 one line: 3840 Hz and N=74", 207, 0, 60,
         [](CCalcTestConfig& m) { m.m_scanMode = 1; }, 23, 0.0113664},
        {"ICN2053 S=16 at 960 Hz", 133, 0, 960, nullptr, 23, 0.6352896},
        {"TLC5946", 137, 0, 60, nullptr, 24, 0.1572864},
        {"TLC5946 above 1 is 1", 137, 0, 1000, nullptr, 24, 1.0},
        {"MY9373 CC[8]=1: 257", 139, 0, 60, [](CCalcTestConfig& m) { m.m_chipCustom[8] = 1; }, 25,
         0.0098688},
        {"ICN2055 P[21]=10: 40/41", 193, 0, 60, [](CCalcTestConfig& m) { m.m_chipCustomPlus[21] = 10; },
         26, 40.0 / 41},
        {"SM16259", 198, 0, 60, nullptr, 27, 0.0394368},
        {"MBI5359 m=0", 199, 0, 60, nullptr, 28, 0.0393216},
        {"MY9748 lit / (lit + close)", 203, 0, 60,
         [](CCalcTestConfig& m) {
             // The four close times add up to 25 + 125 + 125 + 62 = 337. With 16 lines and the
             // factor 8 / 1e6 that is 0.043136 dark against 0.32896 lit, a share of about 0.884.
             m.m_closeTimeEnable4051 = 25;
             m.m_closeTimeSwitch = 125;
             m.m_closeTimeDisable4051 = 125;
             m.m_closeTimeEnd = 62;
         },
         29, 0.32896 / (16 * 8 * 337 / 1e6 + 0.32896)},
        {"MBI5253", 200, 0, 60, nullptr, 30, 0.0197376},
        {"ICND2112 32/33", 204, 0, 60, nullptr, 31, 32.0 / 33},
        {"MBI5759", 210, 0, 60, nullptr, 32, 0.0197376},
        {"ICN2076 one period per frame", 214, 0, 60, nullptr, 33, 7.68e-5},
        {"ICN2076 128 periods", 214, 0, 60, [](CCalcTestConfig& m) { m.m_chipCustomPlus[1] = 0x7F; },
         33, 0.0098304},
        {"MBI5254 P[0]=2: 518", 218, 0, 60, [](CCalcTestConfig& m) { m.m_chipCustomPlus[0] = 2; }, 34,
         0.0198912},
        {"ICN2200 P[11]=100", 201, 0, 60, [](CCalcTestConfig& m) { m.m_chipCustomPlus[11] = 100; }, 35,
         0.01536},
        {"ICND2210 takes the largest high nibble", 249, 0, 60,
         [](CCalcTestConfig& m) {
             // The nibble that counts is the 5 of byte 49, giving 0.00064 * (2 * 5 + 4 * 100) /
             // 16.666668 = 0.015744. If byte 25 were taken into account, its 15 would give
             // 0.016512, far outside the tolerance.
             m.m_chipCustomPlus[11] = 100;
             m.m_chipCustomPlus[25] = 0xF0;  // ignored for ICND2210
             m.m_chipCustomPlus[49] = 0x50;
         },
         35, 0.00064 * (2 * 5 + 400) / 16.666668},
        {"SM16359", 221, 0, 60, nullptr, 36, 0.0025728},
        {"SM16169S mode 2", 222, 0, 60, [](CCalcTestConfig& m) { m.m_chipCustom[2] = 0x40; }, 37,
         0.0098688},
        {"SM16169S mode 0", 222, 0, 60, nullptr, 37, 0.0},
        {"CNS7153", 206, 0, 60, nullptr, 38, 0.0397056},
        {"MBI5354 s=12", 223, 0, 60, nullptr, 39, 0.1572864},
        {"APE5054", 245, 0, 60, nullptr, 40, 0.0098304},
        {"MBI5754 16384 + 2*16", 224, 0, 60, nullptr, 41, 0.0393984},
        {"MBI5754 library mode", 224, 0, 960,
         [](CCalcTestConfig& m) {
             // gclk is the plain field that the test model's override of GetMBI5754ScrambleAndGclk
             // hands to the calculation, so no frame pair has to be derived here. scramble stays
             // 0.
             m.m_chipCustomPlus[0] = 1;
             m.gclk = 1000;
         },
         41, 0.0512},
        {"CNS7253", 226, 0, 60, nullptr, 42, 0.0051072},
        {"MBI5264 1562.5 kHz", 228, 0, 1920, [](CCalcTestConfig& m) { m.gclk = 50; }, 43, 0.98304},
        {"DP5525 40/(10+40)", 229, 0, 60, [](CCalcTestConfig& m) { m.closeTime = 10; }, 44, 0.8},
        {"MBI5850 262.5 MHz", 205, 0, 60,
         [](CCalcTestConfig& m) {
             // Clocks divided by MHz give microseconds: 16 * 32768 / 262.5 is about 1997.3. The
             // frame is taken as 16670 microseconds, not 16666.67; the two differ by about 2.4e-5
             // in the share, more than the tolerance allows.
             m.m_chipCustomPlus[8] = 0x7E;
             m.m_chipCustomPlus[9] = 0x33;
             m.m_chipCustomPlus[1] = 0x40;
         },
         45, 16 * 32768 / 262.5 / 16670},
        {"SM16369S", 86, 0, 60, nullptr, 46, 0.0025728},
        {"HX8864 225 MHz", 71, 0, 60, nullptr, 47, 61440.0 * 16 / 225 / 1e6},
        {"SM16389 43/63", 187, 0, 60,
         [](CCalcTestConfig& m) {
             m.m_chipCustomPlus[25] = 10;
             m.m_chipCustomPlus[45] = 10;
         },
         48, 43.0 / 63},
        {"MY9758 395 cycles", 191, 0, 60, CustomDivider5, 49, 16179200.0 / 16666667},
        {"TLC6983", 232, 0, 60,
         [](CCalcTestConfig& m) {
             m.m_chipCustom[5] = 0x21;
             m.m_chipCustom[13] = 100;
         },
         50, 0.768},
        // 31 * 1023 * 7680 * 100 overflows 32 bits; the share is far above 1.
        {"TLC6983 largest fields", 232, 0, 60,
         [](CCalcTestConfig& m) {
             // Bytes 12 and 13 together hold 3 * 256 + 255 = 1023. The product is 24355584000,
             // more than five times 2^32, so a 32-bit intermediate would wrap before the limit to
             // 1 is applied.
             m.m_chipCustom[5] = 0xFF;
             m.m_chipCustom[12] = 3;
             m.m_chipCustom[13] = 255;
             m.m_chipCustom[4] = 0xF0;
         },
         50, 1.0},
        {"SM16380", 253, 0, 60, nullptr, 51, 0.0025728},
        {"D8027 stored count", 117, 0, 60, [](CCalcTestConfig& m) { m.m_chipCustomPlus[24] = 1; }, 52,
         256.0 * 41760 / 16666667},
        {"D8027 high-refresh bit 4", 117, 0, 60,
         [](CCalcTestConfig& m) { m.m_highRefreshStyle = 0x10; }, 52, 131082.0 * 40 / 16666667},
        {"DP3263 shift-limited", 116, 0, 60, [](CCalcTestConfig& m) { m.m_sumChipCurrent = 50; }, 53,
         128 / 520.8333},
        {"RT5965 30 periods", 256, 0, 1800, nullptr, 54, 0.605952},
        {"MBI6328 no scan factor", 124, 0, 60, CustomDivider5, 55, 0.0393216},
        {"MBI6328 field 3", 124, 0, 60,
         [](CCalcTestConfig& m) {
             // The divider is set so that the expected 0 comes from the register field and not
             // from a zero divider. 0x60 puts 3 into bits 5..6; the row above, with the field at
             // 0, gives 0.0393216.
             CustomDivider5(m);
             m.m_chipCustomPlus[0] = 0x60;
         },
         55, 0.0},
        {"RT5967", 257, 0, 60, CustomDivider5, 56, 23040.0 / 16666667},
        {"MBI5850B", 273, 0, 60,
         [](CCalcTestConfig& m) {
             m.m_chipCustomPlus[1] = 0x7F;
             m.m_chipCustomPlus[0] = 0x30;
             m.m_chipCustomPlus[5] = 0x30;
         },
         57, 0.004952911779848754},
    };
    // A fresh model per row keeps one row's register changes out of the next.
    for (const SBriCase& c : cases) {
        SCOPED_TRACE(c.name);
        CCalcTestConfig model(c.chip, 16, 5);
        // The constructor sets m_chipTypeEx to 0, so the row's value has to follow it. It comes
        // before setup, which may therefore still change it.
        model.m_chipTypeEx = c.ex;
        if (c.setup) c.setup(model);
        CChipParamCalculator calc(&model);
        EXPECT_EQ(calc.GetCalBriPercentChipType(), c.code);
        // The tolerance has an absolute and a relative part: 2e-6 at an expected 0 and 4e-6 at 1.
        // The smallest non-zero expectation, 7.68e-5, is still about 38 times larger than its
        // tolerance.
        EXPECT_NEAR(calc.GetBriPercent(c.refresh), c.expected, 2e-6 * (1 + c.expected));
    }
}

// The register-field branches of single rows: S = 16, divider 5, R = 60,
// so a count N gives 60 * N * 4e-5 / 1000.
TEST(ChipBrightness, RegisterFieldBranches) {
    // Valid for a refresh of 60 and divider 5 alone, so a row that uses it must keep both.
    // Example: pct(16 * 512) = 0.0196608.
    auto pct = [](double n) { return 60 * n * 4e-5 / 1000; };
    // In MBI5359's P[1], m sits in bits 4..6 and a flag in bit 7, so 0xB0 is m = 3 with the flag.
    // For CFD455A the constants follow k: A = 2^k + 33 and B = 2^k + 17. With k = 9 the count is
    // 15 * 529 + 545 = 8480 and the share 0.020352.
    const SBriCase cases[] = {
        {"MBI5359 m=2: 2^9", 199, 0, 60, [](CCalcTestConfig& m) { m.m_chipCustomPlus[1] = 0x20; },
         28, pct(16 * 512)},
        {"MBI5359 m=3, P[1].7: 2^8", 199, 0, 60,
         [](CCalcTestConfig& m) { m.m_chipCustomPlus[1] = 0xB0; }, 28, pct(16 * 256)},
        {"MBI5359 m=4: 2^7", 199, 0, 60, [](CCalcTestConfig& m) { m.m_chipCustomPlus[1] = 0x40; },
         28, pct(16 * 128)},
        {"MBI5359 m=7, P[1].7: 2^6", 199, 0, 60,
         [](CCalcTestConfig& m) { m.m_chipCustomPlus[1] = 0xF0; }, 28, pct(16 * 64)},
        {"MBI5359 m=1, P[1].7: 2^9", 199, 0, 60,
         [](CCalcTestConfig& m) { m.m_chipCustomPlus[1] = 0x90; }, 28, pct(16 * 512)},
        {"MBI5153 one bit: 2^8", 47, 0, 60, [](CCalcTestConfig& m) { m.m_chipCustom[8] = 0x04; }, 9,
         pct(16 * 256)},
        // CFD455A: k = 8 with CC[9].3 (A = 289, B = 273), 9 with CC[15].2
        // alone (A = 545, B = 529), and 10 less CC[2]{4..5}.
        {"CFD455A CC[9].3: k=8", 261, 0, 60, [](CCalcTestConfig& m) { m.m_chipCustom[9] = 0x08; },
         9, pct(15 * 273 + 289)},
        {"CFD455A CC[15].2: k=9", 261, 0, 60, [](CCalcTestConfig& m) { m.m_chipCustom[15] = 0x04; },
         9, pct(15 * 529 + 545)},
        {"CFD455A CC[2]{4..5}=1: k=9", 261, 0, 60,
         [](CCalcTestConfig& m) { m.m_chipCustom[2] = 0x10; }, 9, pct(15 * 529 + 545)},
        {"SUM2033: 2^10", 129, 0, 60, CustomDivider5, 16, pct(16 * 1024)},
        {"SUM2033 as CS2033 without CC[15].2: 2^10", 129, 230, 60, CustomDivider5, 16,
         pct(16 * 1024)},
        // DP3263 with the locked refresh: fL = 10, v = 1e9 / (16 * 50 * 10 * 480)
        // = 260.4167 against l = (128 * 40 + 300) / 40 = 135.5.
        {"DP3263 locked refresh doubles the shift divider", 116, 0, 60,
         [](CCalcTestConfig& m) {
             // v is larger than l and is the divisor of the expected share: 128 / 260.4167 is
             // about 0.4915, twice the share of the unlocked row in DispatcherRunsEachMethod.
             m.m_sumChipCurrent = 50;
             m.m_lockRefresh = 1;
         },
         53, 128 / 260.4167},
    };
    for (const SBriCase& c : cases) {
        SCOPED_TRACE(c.name);
        CCalcTestConfig model(c.chip, 16, 5);
        model.m_chipTypeEx = c.ex;
        if (c.setup) c.setup(model);
        CChipParamCalculator calc(&model);
        // The method number is checked as well as the share, because several methods give the same
        // share for the same count.
        EXPECT_EQ(calc.GetCalBriPercentChipType(), c.code);
        EXPECT_NEAR(calc.GetBriPercent(c.refresh), c.expected, 2e-6 * (1 + c.expected));
    }
}

TEST(ChipBrightness, MBI5052FamilyOnlyForGrayDepth14Or16) {
    // MBI5052 (code 6), MBI5151 (7), MBI5152 (8).
    for (uint16_t chip : {27, 52, 42}) {
        for (uint8_t level : {14, 15, 16}) {
            // The model is rebuilt for each pair of chip and level, so only the gray depth differs
            // between checks of one chip.
            CCalcTestConfig model(chip, 16, 5);
            model.m_grayLevel = level;
            // The expectation follows what the model reports as its gray depth, not the stored
            // level, since GetGrayLevel need not return the field unchanged.
            const int g = model.GetGrayLevel() & 0xFF;
            // Depth 14 lights 512 clocks per line and depth 16 lights 1024, giving 0.0196608 and
            // 0.0393216. Any other depth has to give exactly 0, not the -1 that stands for a chip
            // without a calculation.
            const double n = g == 14 ? 16 * 512 : g == 16 ? 16 * 1024 : 0;
            // Floats near 0.039 lie about 3.7e-9 apart, so 1e-8 leaves room for little more than
            // rounding.
            EXPECT_NEAR(CChipParamCalculator(&model).GetBriPercent(60), 60 * n * 4e-5 / 1000, 1e-8)
                << "chip " << chip << " gray " << g;
        }
    }
}

TEST(ChipBrightness, ChipWithoutCalculationAndDirectMethods) {
    CCalcTestConfig model(0, 16, 5);
    CChipParamCalculator calc(&model);
    EXPECT_EQ(calc.GetCalBriPercentChipType(), 0);
    // -1 means that the chip has no calculation, which callers can tell apart from a computed
    // share of 0.
    EXPECT_FLOAT_EQ(calc.GetBriPercent(60), -1.0f);
    for (uint16_t chip : {39, 72, 268, 209}) {
        // The calculator keeps a pointer to the model and looks the chip up on each call, so
        // changing the model in place is enough. The model must outlive the calculator.
        model.m_chipType = chip;
        EXPECT_EQ(calc.GetCalBriPercentChipType(), 0) << "chip " << chip;
    }
    // Chip codes 202 and 227 have no name but a calculation.
    for (uint16_t chip : {202, 227}) {
        model.m_chipType = chip;
        EXPECT_EQ(calc.GetCalBriPercentChipType(), 9);
    }
}

// A zero divider must not let an infinite or undefined share through. The bounds also reject NaN,
// since comparisons with NaN are false, and the -1 of a chip without a calculation.
TEST(ChipBrightness, ZeroDividerGivesZero) {
    for (uint16_t chip : {17, 25, 133, 205, 273, 71, 187, 193, 214, 201, 116, 256, 257, 191, 232}) {
        CCalcTestConfig model(chip, 16, 0);
        // The constructor's third argument is the serial clock divider; custom byte 1 is cleared
        // too, so chips that take their divider from there also see 0.
        const float v = CChipParamCalculator(&model).GetBriPercent(60);
        EXPECT_GE(v, 0.0f) << "chip " << chip;
        EXPECT_LE(v, 1.0f) << "chip " << chip;
    }
}

}  // namespace
