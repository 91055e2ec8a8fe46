// 3D time: the largest and default time from the timing, custom times and
// switching off.
#include "Accessors990X.h"
#include "ChipSettingsFixture.h"
#include "DisplaySettings.h"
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

// The 9931 takes its ratio from its own mode record: (T count - 1 + half the
// sub-frames) / sub-frames; the 9930 factor plays no part. Shift length 128,
// 100 Hz: mode 3T 12 gives r = 8 / 12, 6745.8 us of shifting; mode 5T 64
// gives r = 36 / 64, 6535.3 us.
TEST_F(ThreeDTest, NineThirtyOneUsesItsModeRecord) {
    Chip(20);
    m_n9930cFactor = 2;
    m_nDefaultIndex = 0;
    m_nShiftLen = 128;
    m_nFieldFrequence = 100;
    const struct {
        int subframes, tSteps, half, largest, time;
    } cases[] = {{12, 2, 6, 2254, 2028}, {64, 4, 32, 3464, 3117}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subframes);
        ntmode9931rec& m = m_ResultTable[0].mode9931;
        // The fields beside the three read hold other values.
        m.subframeCount9931 = 40;
        m.subframeCount9931b = c.subframes;
        m.tWeight9931 = 29;
        m.refreshMultiple9931 = 3;
        m.tSteps9931 = c.tSteps;
        m.lineUnitsB9931 = 7;
        m.nOne9931 = 9;
        m.nHalfSubframes = c.half;
        m_ResultTable[0].mode.nHighBits = 7;
        m_ResultTable[0].mode.nMidBits = 4;
        m_ResultTable[0].mode.nLowSlots = 2;
        GetDefault3DPara();
        EXPECT_EQ(m_n3DMax, c.largest);
        EXPECT_EQ(m_n3DPara, c.time);
        EXPECT_EQ(usMain[968], c.time);
    }
}

// While 3D is on, a new field frequency puts the new default in force over
// a custom time; while it is off the largest time is left as it was.
TEST_F(ThreeDTest, TimingChangeReplacesTheTimeOnlyWhileOn) {
    Chip(4);
    ASSERT_EQ(Set3DPara(300), 0);
    ASSERT_EQ(nCustom, 1);
    m_n3DMax = 1234;
    ASSERT_EQ(SetFieldFrequence6619(m_nFieldFrequence == 60 ? 50 : 60), 0);
    EXPECT_EQ(nCustom, 0);
    EXPECT_EQ(Field(1017, 13, 13), 0);
    EXPECT_NE(m_n3DMax, 1234);
    EXPECT_EQ(m_n3DPara, static_cast<int>(m_n3DMax * 0.9));
    EXPECT_EQ(usMain[968], m_n3DPara);

    ASSERT_EQ(Set3DPara(0), 0);
    m_n3DMax = 1234;
    ASSERT_EQ(SetFieldFrequence6619(m_nFieldFrequence == 60 ? 50 : 60), 0);
    EXPECT_EQ(m_n3DMax, 1234);
    EXPECT_EQ(m_n3DPara, 0);
    EXPECT_EQ(usMain[968], 0);
}

// A chip without 3D only loses the direct 16-to-16 mode; the 990X chips
// answer through their own interface before the initialised test.
TEST_F(ThreeDTest, ChipsWithout3DAndThe990X) {
    Chip(8, 9);
    usMain[968] = 77;
    m_n3DPara = 40;
    m_n16to16DirectMode = 1;
    ASSERT_EQ(Set3DPara(300), 0);
    EXPECT_EQ(m_n16to16DirectMode, 0);
    EXPECT_EQ(usMain[968], 77);
    EXPECT_EQ(m_n3DPara, 40);

    nchipID = 15;
    bIni = 0;
    m_n16to16DirectMode = 1;
    int time = -1, largest = -1;
    EXPECT_EQ(Set3DPara(300), Set3DPara990X(300));
    EXPECT_EQ(Get3DPara(&time, &largest), Get3DPara990X(&time, &largest));
    EXPECT_NE(Set3DPara(300), 3);
    EXPECT_EQ(m_n16to16DirectMode, 1);
}

}  // namespace
