// Gamma tables and the gamma settings; curves worked by hand from max x
// (i / (255 - offset))^gamma with the minimum step.
#include <vector>

#include "ChipsmithFixture.h"
#include "GammaTables.h"

namespace {

class GammaTablesTest : public ChipsmithTest {
protected:
    void SetUp() override {
        ChipsmithTest::SetUp();
        std::memset(uData, 0, sizeof(uData));
        m_nTestMode = 0;
        m_n16to16Mode = 0;
        m_nJianModeNuvalo = 0;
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
    // What needs the 9935 16-to-16 record is not available here.
    m_n16to16Mode = 0;
    EXPECT_EQ(CreateGammaTable6619(1.0, 2, 3, 100, 0, table), 1);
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
