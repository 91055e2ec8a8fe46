// One refresh period of PWM chips: clock * line clocks * S in 8 ns periods.
#include <gtest/gtest.h>

#include <functional>

#include "ChipCalcConfig.h"
#include "OneRefreshTimeCalculator.h"
#include "ResultCode.h"

namespace {

// Checks the period calculator against a hand-written table of expected line clocks, one row per
// chip variant. Each row builds a fresh config model, applies its optional register setup, and
// compares the computed period with clock * line clocks * 16. Separate tests cover a chip whose
// count follows the gray level, chips that must be refused with the caller's outputs untouched,
// and a family method called without the dispatcher.
struct SPeriodCase {
    const char* name;
    uint16_t chip;
    uint16_t ex;
    Setup setup;
    // Fractions are allowed: 1025/8 = 128.125 line clocks gives 5 * 128.125 * 16 = 10250.
    double lineClocks;  // with divider 5 and S = 16 unless the setup overrides
    double clock;
};

// Sets bit 7 of the first custom byte and puts 7 in the second. Rows that honour it expect 7 *
// 1025 * 16 = 114800; chip 21 gets the same bytes and must stay at 82000.
void Override7(CCalcTestConfig& m) {
    m.m_chipCustom[0] = 0x80;
    m.m_chipCustom[1] = 7;
}

TEST(OneRefreshTime, RuleOfEveryChipFamily) {
    // Some rows work as pairs: CC[3] = 0x40 halves the count on chip 18 to 513 but must leave chip
    // 16 at 1025. Chip 47 appears with and without an extended type, so keep both when editing.
    const SPeriodCase cases[] = {
        {"MBI5050: 5 * 1025 * 16 = 82000", 17, 0, nullptr, 1025, 5},
        {"MBI5051 CC[3].6", 18, 0, [](CCalcTestConfig& m) { m.m_chipCustom[3] = 0x40; }, 513, 5},
        {"MBI5041/5042 ignores CC[3].6", 16, 0,
         [](CCalcTestConfig& m) { m.m_chipCustom[3] = 0x40; }, 1025, 5},
        {"MBI5040 with override", 31, 0, Override7, 1025, 7},
        {"MY9268 CC[2].0", 20, 0, [](CCalcTestConfig& m) { m.m_chipCustom[2] = 1; }, 128, 5},
        {"MY9373 CC[8]=3", 139, 0, [](CCalcTestConfig& m) { m.m_chipCustom[8] = 3; }, 65, 5},
        {"MY9366 CC[8].0", 54, 0, [](CCalcTestConfig& m) { m.m_chipCustom[8] = 1; }, 128, 5},
        {"MY9376 CC[8]=2", 64, 0, [](CCalcTestConfig& m) { m.m_chipCustom[8] = 2; }, 256, 5},
        {"TLC5946", 137, 0, nullptr, 512, 5},
        {"SCL8080 with override", 26, 0, Override7, 1025, 7},
        {"MY9262", 19, 0, nullptr, 1025, 5},
        {"SCL8060A2 ignores the override", 21, 0, Override7, 1025, 5},
        {"SCL8032", 22, 0, nullptr, 1024, 5},
        {"SUM2032 1025/8", 43, 0, [](CCalcTestConfig& m) { m.m_chipCustom[2] = 0x18; }, 128.125, 5},
        {"SUM2131", 132, 0, nullptr, 1025, 5},
        {"MBI5153 with SM16159, CC[2]{5..6}=1", 47, 138,
         [](CCalcTestConfig& m) { m.m_chipCustom[2] = 0x20; }, 513, 5},
        {"MBI5153 CC[8].2", 47, 0, [](CCalcTestConfig& m) { m.m_chipCustom[8] = 4; }, 257, 5},
        {"FM6153/6253", 196, 0, nullptr, 513, 5},
        {"MBI5051B index 1", 65, 0, [](CCalcTestConfig& m) { m.m_chipCustom[8] = 4; }, 512, 5},
        {"SM16369S", 86, 0, nullptr, 67, 5},
        {"MBI5353 G[1].4 + G[0]{2..3}=3", 131, 0,
         [](CCalcTestConfig& m) {
             // 0x10 is bit 4 of G[1], and 0x0C puts 3 into bits 2..3 of G[0].
             m.m_chipGlobalConfig[1] = 0x10;
             m.m_chipGlobalConfig[0] = 0x0C;
         },
         64, 5},
        {"ICN2053 mode 3", 133, 0, [](CCalcTestConfig& m) { m.m_chipCustom[3] = 0x30; }, 138, 5},
        {"ICND2163 mode 3", 207, 0, [](CCalcTestConfig& m) { m.m_chipCustom[3] = 0x30; }, 74, 5},
        {"SM16259", 198, 0, nullptr, 1027, 5},
        {"MBI5359 m=5", 199, 0, [](CCalcTestConfig& m) { m.m_chipCustomPlus[1] = 0x50; }, 128, 5},
        {"MBI5253", 200, 0, nullptr, 512, 5},
        {"code 202", 202, 0, nullptr, 513, 5},
        {"code 227", 227, 0, nullptr, 513, 5},
        {"MY9748 CC[2]=3", 203, 0, [](CCalcTestConfig& m) { m.m_chipCustom[2] = 3; }, 64, 5},
        {"CNS7153", 206, 0, nullptr, 138, 5},
        {"CNS7253", 226, 0, nullptr, 138, 5},
        {"MBI5759", 210, 0, nullptr, 514, 5},
        {"MBI5254 ext 234 with CC[3].7", 218, 234,
         [](CCalcTestConfig& m) {
             // With both bytes set the row expects 136 line clocks, so 5 * 136 * 16 = 10880.
             m.m_chipCustom[3] = 0x80;
             m.m_chipCustomPlus[0] = 0x04;
         },
         128 + 8, 5},
        {"SM16359", 221, 0, nullptr, 67, 5},
        {"SM16169S mode 1 gives 0", 222, 0, [](CCalcTestConfig& m) { m.m_chipCustom[2] = 0x20; }, 0,
         5},
        {"MBI5354 s = 12 - 1", 223, 0, [](CCalcTestConfig& m) { m.m_chipCustomPlus[1] = 0x10; },
         2048, 5},
        {"MBI5754 P[19] + 512", 224, 0, [](CCalcTestConfig& m) { m.m_chipCustomPlus[19] = 9; }, 521,
         5},
        {"MBI5264 GCLK count", 228, 0, [](CCalcTestConfig& m) { m.gclk = 300; }, 300, 5},
        {"APE5054 CC[11]{3..4}=2", 245, 0, [](CCalcTestConfig& m) { m.m_chipCustom[11] = 0x10; },
         1024, 5},
    };
    for (const SPeriodCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new model per row keeps register bits from leaking into the next one. The 16 here must
        // match the factor in the period check below.
        CCalcTestConfig model(c.chip, 16, 5);
        model.m_chipTypeEx = c.ex;
        // Runs after the constructor and the extended type, so a setup can replace any default;
        // rows with nullptr keep the defaults.
        if (c.setup) c.setup(model);
        // No row expects a negative value, so an output the calculator never writes fails, even in
        // the row whose correct period is 0.
        double period = -1.0;
        double unlit = -1.0;
        EXPECT_EQ(
            COneRefreshTimeCalculator(&model).GetOneRefreshTimeNormalScanNoBlank(period, unlit), 0);
        EXPECT_DOUBLE_EQ(period, c.clock * c.lineClocks * 16);
        EXPECT_DOUBLE_EQ(unlit, 0.0);
    }
}

TEST(OneRefreshTime, MBI5152DependsOnGrayLevel) {
    for (uint8_t level : {14, 16, 15}) {
        CCalcTestConfig model(42, 16, 5);
        model.m_grayLevel = level;
        model.m_chipCustom[3] = 0x40;
        // The expected count follows the value the getter returns, not the level written above. 14
        // gives 5 * 257 * 16 = 20560, 16 gives 41040, and anything else 82000.
        const int g = model.GetGrayLevel() & 0xFF;
        const double n = g == 14 ? 257 : g == 16 ? 513 : 1025;
        double period = 0;
        double unlit = 0;
        COneRefreshTimeCalculator(&model).GetOneRefreshTimeNormalScanNoBlank(period, unlit);
        EXPECT_DOUBLE_EQ(period, 5 * n * 16) << "gray " << g;
    }
}

// Chips whose period has no formula must fail instead of reporting the
// caller's starting values as a computed period.
TEST(OneRefreshTime, ChipsWithoutFormulaFail) {
    // Codes above 255 catch narrowing to 8 bits: 273 would become 17, which has a formula and
    // would succeed.
    for (uint16_t chip : {193, 71, 114, 232, 256, 273, 0, 300}) {
        CCalcTestConfig model(chip, 16, 5);
        // Both starting values are exactly representable as doubles, so the plain equality checks
        // below detect any write on the failure path.
        double period = 1e8;
        double unlit = 7.0;
        EXPECT_EQ(static_cast<uint32_t>(
                      COneRefreshTimeCalculator(&model).GetOneRefreshTimeNormalScanNoBlank(period,
                                                                                           unlit)),
                  RC_GENERAL_FAILURE)
            << "chip " << chip;
        EXPECT_EQ(period, 1e8);
        EXPECT_EQ(unlit, 7.0);
    }
}

TEST(OneRefreshTime, MemberCanBeCalledAlone) {
    CCalcTestConfig model(0, 16, 5);  // conventional chip: the dispatcher refuses
    double period = 0;
    // Starts nonzero so the final check proves that the method itself clears it.
    double unlit = 1;
    EXPECT_EQ(COneRefreshTimeCalculator(&model).GetOneRefreshTimeNormalScanNoBlankKivrane231111(
                  period, unlit),
              0);
    // 5 * 513 * 16 = 41040, reached although chip 0 is refused by the dispatcher in the test
    // above.
    EXPECT_DOUBLE_EQ(period, 5.0 * 513 * 16);
    EXPECT_DOUBLE_EQ(unlit, 0.0);
}

}  // namespace
