// 3D time: the largest and default time from the timing, custom times and
// switching off.
#include "ChipSettingsFixture.h"
#include "ThreeDTime.h"

namespace {

class ThreeDTest : public ChipSettingsTest {
protected:
    void SetUp() override {
        ChipSettingsTest::SetUp();
        m_n3DPara = 0;
        m_n3DMax = 5000;
        nCustom = 0;
        m_n9930cFactor = 0;
        m_nScan = 16;
        m_nShiftLen = 16;
        m_DefaultPara.nSubFrameNum = 64;
        Tsclk = 25;
        dFrequence = 2.0;
        m_nFieldFrequence = 60;
    }
};

TEST_F(ThreeDTest, DefaultIsNinetyPercentOfTheLargest) {
    Chip(4);
    // (1/60 - 16 x 16 x 64 / 0.9025 / 12.5e6) s = 15214 us, held to 5000.
    ASSERT_EQ(Set3DPara(-1), 0);
    int time = 0, largest = 0;
    ASSERT_EQ(Get3DPara(&time, &largest), 0);
    EXPECT_EQ(largest, 5000);
    EXPECT_EQ(time, 4500);
    EXPECT_EQ(usMain[968], 4500);
    EXPECT_EQ(nCustom, 0);
    // A field too short for the rows leaves no 3D time.
    m_nFieldFrequence = 1000;
    ASSERT_EQ(Set3DPara(-1), 0);
    Get3DPara(&time, &largest);
    EXPECT_EQ(largest, 0);
    EXPECT_EQ(time, 0);
}

TEST_F(ThreeDTest, NineThirtyFactorTwoUsesTheSubframeRatio) {
    Chip(6);
    m_n9930cFactor = 2;
    ntmodext& m = m_ResultTable[0].mode;
    m.nHighBits = 7;
    m.nMidBits = 4;
    m.nLowSlots = 2;
    m_nShiftLen = 128;
    m_nFieldFrequence = 100;
    // r = 13 / 24: 10000 us less 6293.4 us of shifting.
    GetDefault3DPara();
    EXPECT_EQ(m_n3DMax, 3706);
    EXPECT_EQ(m_n3DPara, 3335);
    // Factor 3: r = 2 x 13 / (3 x 11 + 2 x 2) = 26 / 37, 8164.4 us of
    // shifting; factor 0 counts the whole record (r = 1), leaving none.
    m_n9930cFactor = 3;
    GetDefault3DPara();
    EXPECT_EQ(m_n3DMax, 1835);
    EXPECT_EQ(m_n3DPara, 1651);
    m_n9930cFactor = 0;
    GetDefault3DPara();
    EXPECT_EQ(m_n3DMax, 0);
    EXPECT_EQ(m_n3DPara, 0);
}

TEST_F(ThreeDTest, CustomTimesAndOff) {
    Chip(4);
    usMain[1017] = 0;
    ASSERT_EQ(Set3DPara(9000), 0);
    EXPECT_EQ(m_n3DPara, 5000);
    EXPECT_EQ(nCustom, 1);
    EXPECT_EQ(Field(1017, 13, 13), 1);
    ASSERT_EQ(Set3DPara(300), 0);
    ASSERT_EQ(Set3DPara(-1), 0);
    EXPECT_EQ(m_n3DPara, 300);
    EXPECT_EQ(usMain[968], 300);
    ASSERT_EQ(Set3DPara(0), 0);
    EXPECT_EQ(nCustom, 0);
    EXPECT_EQ(usMain[968], 0);
    EXPECT_EQ(Field(1017, 13, 13), 0);
    EXPECT_EQ(Set3DPara(-2), 6);

    Chip(8, 9);
    int time = -1, largest = -1;
    EXPECT_EQ(Get3DPara(&time, &largest), 0);
    EXPECT_EQ(time, -1);
    bIni = 0;
    EXPECT_EQ(Set3DPara(-1), 3);
}

}  // namespace
