// Gamma tables and the gamma settings; curves worked by hand from max x
// (i / (255 - offset))^gamma with the minimum step.
#include <vector>

#include "ChipsmithFixture.h"
#include "GammaTables.h"
#include "Sc9935Records.h"

namespace {

class GammaTablesTest : public ChipsmithTest {
protected:
    void SetUp() override {
        ChipsmithTest::SetUp();
        std::memset(uData, 0, sizeof(uData));
        m_nTestMode = 0;
        m_n16to16Mode = 0;
        m_nJianModeNuvalo = 0;
        std::memset(&data_9935_16t16, 0, sizeof(data_9935_16t16));
        Start(4);
    }
    void TearDown() override {
        bLoad = 0;
        m_nTestMode = 0;
        m_nGammaMode = 0;
    }
    int table[4096] = {};
};

TEST_F(GammaTablesTest, GammaOutsideOneToFourBecomesTwoPointEight) {
    for (double g : {0.5, 5.0, 1.0, 4.0, 2.2}) {
        ASSERT_EQ(CreateGammaTable6619(g, 1, 1, 1000, 0, table), 0);
        EXPECT_EQ(m_dGammPara, (g < 1.0 || g > 4.0) ? 2.8 : g) << g;
    }
}

// Gamma 1 over 253 entries: every difference is 253 / 252, so each entry
// climbs by 1 and normalising by the last sum 252 gives 253 i / 252.
TEST_F(GammaTablesTest, OffsetZeroesTheFirstEntriesAndSpreadsTheCurve) {
    ASSERT_EQ(CreateGammaTable6619(1.0, 1, 1, 253, 3, table), 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(table[i], 0) << i;
    EXPECT_EQ(table[4], 1);      // int(253 / 252 + 0.5)
    EXPECT_EQ(table[129], 127);  // int(126.5 + 0.5)
    EXPECT_EQ(table[255], 253);
    // Offsets the table cannot hold are refused.
    EXPECT_EQ(CreateGammaTable6619(1.0, 1, 1, 253, 255, table), 7);
    EXPECT_EQ(CreateGammaTable6619(1.0, 1, 1, 253, -1, table), 7);
    EXPECT_EQ(CreateGammaTable6619(1.0, 1, 1, 253, 0, nullptr), 7);
}

// A step above every natural difference (at most 1000 x (1 - (254 / 255)^2.2)
// = 8.6): the sums 0, 5, 105, 205 ... 25405, scaled to end at 1000.
TEST_F(GammaTablesTest, ALargeStepMakesTheCurveLinearAndItStillEndsAtMax) {
    ASSERT_EQ(CreateGammaTable6619(2.2, 5, 100, 1000, 0, table), 0);
    EXPECT_EQ(table[0], 0);
    EXPECT_EQ(table[1], 0);      // int(0.197 + 0.5)
    EXPECT_EQ(table[2], 4);      // int(4.13 + 0.5)
    EXPECT_EQ(table[128], 500);  // 1000 x 12705 / 25405 = 500.1
    EXPECT_EQ(table[255], 1000);
}

TEST_F(GammaTablesTest, TestModeGivesThePowersOfTwoTwice) {
    m_nTestMode = 1;
    for (int& v : table) v = -1;
    ASSERT_EQ(CreateGammaTable6619(2.2, 9, 9, 9, 9, table), 0);
    std::vector<int> expected = {0,   1,   2,    4,    8,    16,   32,    64,   128,
                                 256, 512, 1024, 2048, 4096, 8192, 16384, 32768};
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(table[i], expected[i]) << i;
        EXPECT_EQ(table[17 + i], expected[i]) << i;
    }
    for (int i = 34; i < 256; ++i) EXPECT_EQ(table[i], 0) << i;
    EXPECT_EQ(table[256], -1);
}

TEST_F(GammaTablesTest, The9935InItsSixteenBitModeHoldsTheSumsAtMax) {
    Start(12);
    m_n16to16Mode = 1;
    // Gamma 1 with step 3: sums 0, 2, 5, 8 ... held at 100 from 100 on.
    ASSERT_EQ(CreateGammaTable6619(1.0, 2, 3, 100, 0, table), 0);
    EXPECT_EQ(table[1], 2);
    EXPECT_EQ(table[2], 5);
    EXPECT_EQ(table[34], 100);
    EXPECT_EQ(table[255], 100);
    EXPECT_EQ(CreateGammaTable6619(1.0, 2, 3, 100, 255, table), 7);
}

// Gamma 1 over 255 steps of 1000 / 255 = 3.92: a minimum step of 3 lets every
// step be int(3.92) = 3, one of 4 raises them all to 4.
TEST_F(GammaTablesTest, The9935InJianModeStartsAndStepsAtLeastAtTheRecordsLowValues) {
    m_n16to16Mode = 1;
    data_9935_16t16.low_limit = 10;
    data_9935_16t16.low_step = 4;
    for (int& v : data_9935_16t16.gray_value) v = 77;
    struct SCase {
        int chip, jian, start, max, e1, e2, e254;
    };
    const SCase cases[] = {
        {8, 1, 2, 1000, 10, 14, 1000},   // 10 + 4 (i - 1), at 1000 from entry 249
        {8, 1, 20, 1000, 20, 24, 1000},  // a start above the low one stays
        {8, 0, 2, 1000, 2, 5, 761},      // 2 + 3 (i - 1)
        {12, 1, 2, 1000, 2, 5, 761},
        {17, 1, 2, 1000, 2, 5, 761},
        // Below the stored curve's range, or not the 9935: the curve.
        {8, 1, 2, 65534, 10, 266, 64778},  // 10 + 256 (i - 1)
        {12, 1, 2, 65535, 2, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.chip << " jian " << c.jian << " start " << c.start << " max " << c.max);
        Start(c.chip);
        m_nJianModeNuvalo = c.jian;
        ASSERT_EQ(CreateGammaTable6619(1.0, c.start, 3, c.max, 0, table), 0);
        EXPECT_EQ(table[0], 0);
        EXPECT_EQ(table[1], c.e1);
        if (c.e2 >= 0) {
            EXPECT_EQ(table[2], c.e2);
            EXPECT_EQ(table[254], c.e254);
        }
        EXPECT_EQ(table[255], c.max);
    }
    // The 9935 in jian mode with the full 16-bit range takes the stored curve.
    Start(8);
    m_nJianModeNuvalo = 1;
    data_9935_16t16.gray_value[255] = 65535;
    for (int max : {65535, 70000}) {
        ASSERT_EQ(CreateGammaTable6619(1.0, 2, 3, max, 200, table), 0);
        EXPECT_EQ(table[0], 77) << max;
        EXPECT_EQ(table[254], 77) << max;
        EXPECT_EQ(table[255], 65535) << max;
        EXPECT_EQ(table[256], 0);
    }
}

// Outside 16-to-16 mode the range comes from the record (cap, first step,
// minimum step): with 3, 2 and 100 at gamma 2.2 the natural steps stay below
// 2 up to entry 50 (100 x 2.2 x 0.196^1.2 / 255 = 0.12), so the levels are
// 2i + 1 up to 99 at entry 49 and 100 from entry 50 on.
TEST_F(GammaTablesTest, Outside16to16ModeTheRangeIsTheRecords) {
    data_9935_16t16.gammamax = 100;
    data_9935_16t16.start = 3;
    data_9935_16t16.step = 2;
    for (int chip : {12, 17}) {
        SCOPED_TRACE(chip);
        Start(chip);
        // The caller's start, step, max and offset play no part.
        ASSERT_EQ(CreateGammaTable6619(2.2, 50, 50, 7, 255, table), 0);
        EXPECT_EQ(m_dGammPara, 2.2);
        for (int i = 1; i <= 49; ++i) ASSERT_EQ(table[i], 2 * i + 1) << i;
        EXPECT_EQ(table[0], 0);
        EXPECT_EQ(table[50], 100);
        EXPECT_EQ(table[255], 100);
    }
    // A cap of 1000 ends on the truncated steps, short of it.
    data_9935_16t16.gammamax = 1000;
    ASSERT_EQ(CreateGammaTable6619(2.2, 0, 0, 0, 0, table), 0);
    EXPECT_EQ(table[255], 998);
}

// The 9935 hands over the codes of its levels. A record with segments 0 and
// 1 of the low form (offsets 0 and 64, width 1) and fine codes 1000 + k gives
// the code 1000 + level.
TEST_F(GammaTablesTest, The9935TurnsTheRecordsLevelsIntoCodes) {
    sc9935_16t16& r = data_9935_16t16;
    r.gammamax = 100;
    r.start = 3;
    r.step = 2;
    r.seg_code[1] = 64;
    r.seg_scale[0] = r.seg_scale[1] = 1;
    for (int k = 0; k < 1024; ++k) r.time_code[k] = 1000 + k;
    r.line_num = 1;
    for (int i = 0; i < 256; ++i) r.gray_code[i] = 5 * i;
    Start(8);
    ASSERT_EQ(CreateGammaTable6619(2.2, 1, 1, 1, 0, table), 0);
    EXPECT_EQ(table[0], 1000);
    EXPECT_EQ(table[1], 1003);
    EXPECT_EQ(table[31], 1063);
    EXPECT_EQ(table[32], 1065);  // level 65, in segment 1
    EXPECT_EQ(table[49], 1099);
    EXPECT_EQ(table[50], 1100);
    EXPECT_EQ(table[255], 1100);
    // In jian mode every chip of the family takes the stored codes instead,
    // whatever the code tables hold.
    r.line_num = 0;
    m_nJianModeNuvalo = 1;
    for (int chip : {8, 12, 17}) {
        Start(chip);
        ASSERT_EQ(CreateGammaTable6619(2.2, 1, 1, 1, 0, table), 0) << chip;
        EXPECT_EQ(table[1], 5) << chip;
        EXPECT_EQ(table[255], 1275) << chip;
    }
    // A record that names no codes (never calculated) is a failure, and the
    // table keeps what it held rather than levels the chip cannot use.
    m_nJianModeNuvalo = 0;
    Start(8);
    for (int& v : table) v = -1;
    EXPECT_EQ(CreateGammaTable6619(2.2, 1, 1, 1, 0, table), 7);
    EXPECT_EQ(table[0], -1);
    EXPECT_EQ(table[255], -1);
}

TEST_F(GammaTablesTest, HighBitForms) {
    // Start 0: the plain curve over 1024 entries.
    ASSERT_EQ(CreateGammaTable6619(1.0, 0, 4, 1023, -10, table), 0);
    for (int m : {0, 1, 512, 1023}) EXPECT_EQ(table[m], m) << m;
    // With a start the curve begins at it and never passes max.
    ASSERT_EQ(CreateGammaTable6619(2.2, 40, 16, 65535, -12, table), 0);
    EXPECT_EQ(table[0], 0);
    EXPECT_EQ(table[1], 40);
    for (int m = 1; m < 4096; ++m) {
        ASSERT_GE(table[m], table[m - 1]) << m;
        ASSERT_LE(table[m], 65535) << m;
    }
}

// Gamma 2.2 from start 40 to 65535: the curve begins at c = int((40 /
// 65535)^(1 / 2.2) x (N - 1)), 35 for 1024 entries and 141 for 4096. Steps
// below step / 4 (or / 16) are raised to it (entries 2 to 21 of the 1024
// form) and the excess is taken off the mirrored entries 1022 down to 1003.
TEST_F(GammaTablesTest, HighBitFormsPayTheRaisedStepsBackAtTheTop) {
    struct Case {
        int offset;
        int m;
        int value;
    };
    const Case cases[] = {{-10, 1, 40},       {-10, 2, 44},       {-10, 3, 48},
                          {-10, 100, 725},    {-10, 1000, 62460}, {-10, 1020, 65131},
                          {-10, 1022, 65400}, {-10, 1023, 65535}, {-12, 2, 41},
                          {-12, 1000, 3678},  {-12, 4094, 65504}, {-12, 4095, 65535}};
    for (int offset : {-10, -12}) {
        m_dGammPara = 1.5;
        ASSERT_EQ(CreateGammaTable6619(2.2, 40, 16, 65535, offset, table), 0);
        // The high-bit form keeps the exponent of the last normal table.
        EXPECT_EQ(m_dGammPara, 1.5);
        for (const Case& c : cases) {
            if (c.offset != offset) continue;
            EXPECT_EQ(table[c.m], c.value) << offset << " " << c.m;
        }
    }
    // Start 221: (221 / 65535)^(1 / 2.2) x 1023 = 76.95 begins the curve at 76.
    ASSERT_EQ(CreateGammaTable6619(2.2, 221, 16, 65535, -10, table), 0);
    EXPECT_EQ(table[2], 226);
    EXPECT_EQ(table[100], 1197);
    EXPECT_EQ(table[500], 15852);
}

// The DU9832 normalises like the other chips but has no test table.
TEST_F(GammaTablesTest, Du9832CurveIsNormalisedWithoutTestTable) {
    Start(22);
    m_nTestMode = 1;
    for (int& v : table) v = -1;
    ASSERT_EQ(CreateGammaTable6619(0.5, 1, 1, 253, 3, table), 0);
    EXPECT_EQ(m_dGammPara, 2.8);
    ASSERT_EQ(CreateGammaTable6619(1.0, 1, 1, 253, 3, table), 0);
    EXPECT_EQ(m_dGammPara, 1.0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(table[i], 0) << i;
    EXPECT_EQ(table[4], 1);
    EXPECT_EQ(table[129], 127);
    EXPECT_EQ(table[255], 253);
    EXPECT_EQ(table[256], -1);
}

TEST_F(GammaTablesTest, SettingsAcceptTheirBounds) {
    for (int step : {1, 255}) {
        ASSERT_EQ(SetGammaStep6619(step), 0) << step;
        EXPECT_EQ(usMain[1008] & 0xFF, step);
    }
    for (int percent : {0, 100}) {
        ASSERT_EQ(SetBrightBF(percent), 0) << percent;
        EXPECT_EQ(usMain[1009] & 0xFF, percent);
    }
    for (int mode : {0, 1}) EXPECT_EQ(SetGammaMode6619(mode), 0) << mode;
    // The DU9832 keeps them in its image words too.
    Start(22);
    ASSERT_EQ(SetGammaStep6619(3), 0);
    ASSERT_EQ(SetBrightBF(60), 0);
    EXPECT_EQ(usMain[1008] & 0xFF, 3);
    EXPECT_EQ(usMain[1009] & 0xFF, 60);
}

TEST_F(GammaTablesTest, SettingsRangesAndFields) {
    EXPECT_EQ(SetGammaStep6619(0), 6);
    EXPECT_EQ(SetGammaStep6619(256), 6);
    EXPECT_EQ(SetBrightBF(101), 6);
    EXPECT_EQ(SetBrightBF(-1), 6);
    EXPECT_EQ(SetGammaMode6619(2), 6);
    int v = -1;
    bLoad = 0;
    EXPECT_EQ(GetGammaStep6619(&v), 5);
    EXPECT_EQ(v, -1);
    ASSERT_EQ(SetBrightBF(80), 0);
    EXPECT_EQ(usMain[1009] & 0xFF, 80);
    EXPECT_EQ(GetBrightBF(&v), 0);
    EXPECT_EQ(v, 80);
    ASSERT_EQ(SetGammaMode6619(1), 0);
    EXPECT_EQ(GetGammaMode6619(&v), 0);
    EXPECT_EQ(v, 1);
    ASSERT_EQ(SetGammaStep6619(7), 0);
    EXPECT_EQ(usMain[1008] & 0xFF, 7);
    bLoad = 1;
    EXPECT_EQ(GetGammaStep6619(&v), 0);
    EXPECT_EQ(v, 7);
    // The 32-bit image chips keep them in the upper halves of words 105, 106.
    Start(0);
    uData[105] = 0x1234;
    ASSERT_EQ(SetGammaStep6619(9), 0);
    ASSERT_EQ(SetBrightBF(50), 0);
    EXPECT_EQ(uData[105], 0x00091234u);
    EXPECT_EQ(uData[106], 50u << 16);
}

}  // namespace
