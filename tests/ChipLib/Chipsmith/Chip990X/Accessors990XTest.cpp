// The 990X setting accessors: the settings-block field each setter writes,
// and the clock, duty and refresh lists worked from the divider.
#include <cmath>
#include <vector>

#include "Accessors990X.h"
#include "Fixture990X.h"
#include "sc9904.h"

using fixture990x::CImage;
using fixture990x::kRegs;
using fixture990x::kStart;

namespace {

int Bits(int word, int low, int high) {
    return (usMain0x[word] >> low) & ((1 << (high - low + 1)) - 1);
}

TEST_F(Interface990X, SettersWriteTheirSettingsFields) {
    ASSERT_EQ(Load(14, CImage(14)), 0);
    struct SCase {
        const char* name;
        int rc;
        int word, low, high, expected;
    };
    const SCase cases[] = {
        {"minimum pulse", SetMinPulse990X(9), kStart + 11, 8, 15, 9},
        {"brightness", SetBrightBF990X(80), kStart + 11, 0, 7, 80},
        {"3D", Set3DPara990X(1234), kStart + 27, 0, 15, 1234},
        {"custom gamma", SetCustomGammaFlag990X(1), kStart + 9, 7, 7, 1},
        {"control card", SetControlCardID990X(7), kStart + 8, 0, 7, 7},
        {"gamma step", SetGammaStep990X(3), kStart + 15, 0, 7, 3},
        {"gamma start", SetGammaStart990X(17), kStart + 17, 0, 15, 17},
        {"system clock", SetSystemClock990X(125), kStart + 10, 8, 15, 125},
        {"field frequency", SetFieldFrequence990X(60), kStart + 10, 0, 7, 60},
        {"delta K", SetDeltaK990X(9876), kStart + 12, 0, 15, 9876},
        {"correction", SetCorrection990X(1), 8, 13, 13, 1},
        {"duty", SetDutyRation990X(2), kRegs + 9, 8, 15, 3},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(c.rc, 0) << c.name;
        EXPECT_EQ(Bits(c.word, c.low, c.high), c.expected) << c.name;
    }
    EXPECT_EQ(usMain0x[kStart + 8] >> 8, 0);  // the 16-to-16 version stays
    int v = -1;
    EXPECT_EQ(GetControlCardID990X(&v), 0);
    EXPECT_EQ(v, 1);
    double d = 0;
    EXPECT_EQ(GetDeltaK990X(&d), 0);
    EXPECT_NEAR(d, 9876.0, 1e-9);
    EXPECT_EQ(GetMinPulse990X(&v), 0);
    EXPECT_EQ(v, 9);

    // The default gamma values go to both settings fields.
    int start = 0, step = 0;
    EXPECT_EQ(GetDefaultGammaPara990X(&start, &step), 0);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(step, 1);
    EXPECT_EQ(usMain0x[kStart + 17], 1);
    EXPECT_EQ(Bits(kStart + 15, 0, 7), 1);

    m_dR0Scale0x = 3.7;
    int bits = 0, subframes = 0, groups = 0;
    EXPECT_EQ(GetBitsSubFrameNum990X(&bits, &subframes, &groups), 0);
    EXPECT_EQ(bits, 3);
    EXPECT_EQ(subframes, 64);
    EXPECT_EQ(groups, 1);
}

// 100 MHz, 60 Hz, "IC_ID" 1: Q = 1666666 clocks a field; 10 ICs take
// 10 x 156 + 276 = 1836 clocks (divider limit 907, cut to 255), 100 ICs
// 15876 (limit 104).
TEST_F(Interface990X, ShiftClockListDutyAndRefresh) {
    CImage image(14);
    image.Timing(100, 60, 100, 10000, 28, 1, 1);
    image.Reg(9) = 1;               // "IC_ID"
    image.Reg(7) = (12 << 8) | 10;  // "CLK_PH" 12, "CLK_DIV" 10
    image.Reg(0) = 1 << 11;         // "N3_INI" 7: 64 frames
    image.Reg(6) = 3 << 3;
    ASSERT_EQ(Load(14, image), 0);
    ASSERT_EQ(SetShiftLen990X(10), 0);
    double list[256] = {0};
    int count = 0;
    ASSERT_EQ(GetShiftClockList990X(list, &count), 0);
    EXPECT_EQ(count, 248);
    EXPECT_DOUBLE_EQ(list[0], 100.0 / 255);
    EXPECT_DOUBLE_EQ(list[247], 100.0 / 8);
    EXPECT_EQ(frequence0x, 10);

    // A divider above the limit falls back to the limit.
    ASSERT_EQ(SetShiftLen990X(100), 0);
    frequence0x = 105;
    ASSERT_EQ(GetShiftClockList990X(list, &count), 0);
    EXPECT_EQ(count, 97);
    EXPECT_DOUBLE_EQ(list[0], 100.0 / 104);
    EXPECT_EQ(frequence0x, 104);
    frequence0x = 104;
    ASSERT_EQ(GetShiftClockList990X(list, &count), 0);
    EXPECT_EQ(frequence0x, 104);

    // The phase is lowered to the divider when it lies above it.
    ASSERT_EQ(SetShiftClock990X(10.0), 0);
    m_nClockPhase0x = 12;
    int phase = 0;
    EXPECT_EQ(GetClockPhase990X(&phase), 0);
    EXPECT_EQ(phase, 10);
    EXPECT_EQ(Get_sc9904_reg_by_name("CLK_PH"), 10);

    // Duty list of divider 4: 25, 50, 75 percent.
    ASSERT_EQ(SetShiftClock990X(25.0), 0);
    ASSERT_EQ(SetDutyRation990X(2), 0);
    double duty[4] = {-1, -1, -1, -1};
    int current = -1;
    EXPECT_EQ(GetDutyRation990X(duty, &current), 0);
    EXPECT_DOUBLE_EQ(duty[0], 25.0);
    EXPECT_DOUBLE_EQ(duty[2], 75.0);
    EXPECT_DOUBLE_EQ(duty[3], -1);
    EXPECT_EQ(current, 2);

    int rates[2] = {0};
    int n = 0;
    EXPECT_EQ(GetRefreshRateList990X(rates, &current, &n), 0);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(rates[0], 3840);
    EXPECT_EQ(rates[1], 7680);
    EXPECT_EQ(current, 3840);
    int first = 0, second = 0;
    EXPECT_EQ(GetStartRefreshRateList990X(&first, &second, &n), 0);
    EXPECT_EQ(first, 60);
    EXPECT_EQ(second, 60);
    EXPECT_EQ(n, 1);
}

}  // namespace

namespace {

// The load flag is never cleared: after the end or a new start of the
// interface the accessors go on with the settings decoded last, on the
// cleared image; only the copy-out asks for a started interface.
TEST_F(Interface990X, LifeCycleKeepsTheLoadFlag) {
    CImage image(14);
    image.Timing(100, 60, 80, 10000, 28, 1, 1);
    image.Word(3000) = 0xBEEF;
    ASSERT_EQ(Load(14, image), 0);
    ASSERT_EQ(usMain0x[3000], 0xBEEF);

    // A shorter load clears the words beyond it.
    auto shorter = image.Bytes();
    shorter.resize(2048);
    ASSERT_EQ(loadConfigBuffe990X(shorter.data(), 2048), 0);
    EXPECT_EQ(usMain0x[3000], 0);

    EXPECT_EQ(uniniDLL990X(0), 0);
    int v = -1;
    EXPECT_EQ(ReadLine990X(12, &v), 0);
    EXPECT_EQ(v, kStart);
    unsigned short out[4] = {0};
    EXPECT_EQ(getConfigBuffer990X(out, 8), 3);

    EXPECT_EQ(iniDLL990X(14), 0);
    EXPECT_EQ(ReadLine990X(12, &v), 0);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(GetBrightBF990X(&v), 0);
    EXPECT_EQ(v, 80);
    EXPECT_EQ(getConfigBuffer990X(out, 8), 0);
}

TEST_F(Interface990X, Chip16DecodesAllEightBitsOfItsICsPerLine) {
    CImage image(16);
    image.Settings(7) = 0xFFC8;  // 200 in the low byte
    ASSERT_EQ(Load(16, image), 0);
    EXPECT_EQ(m_nICNumPer0x, 200);
}

// The 9904N has no pre-currents, low-power register, SEL_VDS, clock phase or
// frame-count register of the 9904: its accessors answer without writing an
// out-parameter or an image word, and its refresh list holds one rate.
TEST_F(Interface990X, Chip16BranchesLeaveThe9904Fields) {
    CImage image(16);
    image.Timing(100, 60, 80, 10000, 28, 1, 1);
    ASSERT_EQ(Load(16, image), 0);
    ASSERT_EQ(m_nFieldFrequence0x, 60);
    const std::vector<unsigned short> before(usMain0x, usMain0x + 4096);
    auto unchanged = [&before](const char* what) {
        for (int w = 0; w < 4096; ++w)
            if (usMain0x[w] != before[static_cast<size_t>(w)]) {
                ADD_FAILURE() << what << ": word " << w;
                return;
            }
    };

    int a = -7, b = -7, c = -7;
    EXPECT_EQ(GetPreCurrent990X(&a, &b, &c), 0);
    EXPECT_EQ(a, -7);
    EXPECT_EQ(c, -7);
    EXPECT_EQ(GetMaxShiftLen990X(&a), 0);
    EXPECT_EQ(a, -7);
    EXPECT_EQ(GetLowPower990X(&a), 1);
    EXPECT_EQ(a, -7);

    EXPECT_EQ(SetSelVds990X(2, 0, 0), 0);
    unchanged("SEL_VDS");
    m_nClockPhase0x = 3;
    EXPECT_EQ(GetDefaultPhase990X(&a), 0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(m_nClockPhase0x, 3);
    unchanged("default phase");

    // 1920 / 60 = 32 frames; no "N3_INI" on this chip.
    EXPECT_EQ(SetRefreshRate990X(1920), 0);
    EXPECT_EQ(m_nFrameNum, 32);
    unchanged("refresh rate");
    int list[2] = {-7, -7};
    int current = 0, count = 0;
    EXPECT_EQ(GetRefreshRateList990X(list, &current, &count), 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(list[0], 1920);
    EXPECT_EQ(list[1], -7);
    EXPECT_EQ(current, 1920);

    // The 9904 itself: two rates, the chain limit and the register's SEL_VDS.
    SetUp();
    CImage image9904(14);
    image9904.Timing(100, 60, 80, 10000, 28, 1, 1);
    ASSERT_EQ(Load(14, image9904), 0);
    ASSERT_EQ(SetRefreshRate990X(1920), 0);
    EXPECT_EQ(Get_sc9904_reg_by_name("N3_INI"), 3);
    EXPECT_EQ(GetRefreshRateList990X(list, &current, &count), 0);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(list[1], 3840);
    EXPECT_EQ(GetMaxShiftLen990X(&a), 0);
    EXPECT_EQ(a, 1024);
    ASSERT_EQ(SetSelVds990X(2, 0, 0), 0);
    b = c = -7;
    EXPECT_EQ(GetSelVds990X(&a, &b, &c), 0);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 0);
}

// The colour order takes bits 4 to 6 of settings word 9; the custom-gamma
// flag in bit 7 stays.
TEST_F(Interface990X, ColourOrderKeepsTheCustomGammaFlag) {
    ASSERT_EQ(Load(14, CImage(14)), 0);
    ASSERT_EQ(SetCustomGammaFlag990X(1), 0);
    ASSERT_EQ(SetRGBSeq990X(5), 0);
    EXPECT_EQ(Bits(kStart + 9, 4, 6), 5);
    EXPECT_EQ(Bits(kStart + 9, 7, 7), 1);
}

}  // namespace
