// Open detection of the 9931, the 9935 family and the DU9832, pre-currents
// and the low first line.
#include "ChipSettingsFixture.h"
#include "OpenDetection.h"

namespace {

// The DU9832 detection levels as the library holds them when loaded, before
// any case runs.
const int kDetectionLevelsAtLoad[3] = {V_DET_OPEN_R, V_DET_OPEN_G, V_DET_OPEN_B};

class OpenDetectionTest : public ChipSettingsTest {
protected:
    void SetUp() override {
        ChipSettingsTest::SetUp();
        m_nPOpen = 2;
        m_nOpenDetectParaR = m_nOpenDetectParaG = m_nOpenDetectParaB = 0;
        m_nPreCurrentR = m_nPreCurrentG = m_nPreCurrentB = 0;
        m_nLowFirstLineR = m_nLowFirstLineG = m_nLowFirstLineB = 0;
        m_nScan = 16;
        m_nShiftLen = 64;
        Tsclk = 125;
        dFrequence = 2.0;
        m_nFieldFrequence = 60;
    }
};

// Before any image or setter the DU9832 reports detection level 3 for each
// colour.
TEST_F(OpenDetectionTest, Du9832LevelsStartAtThree) {
    for (int c = 0; c < 3; ++c) EXPECT_EQ(kDetectionLevelsAtLoad[c], 3) << c;
}

TEST_F(OpenDetectionTest, NineThirtyOneLevelsAndSwitch) {
    Chip(20);
    m_nOpenDetectParaR = 2;
    auto before = Snapshot();
    ASSERT_EQ(SetOpenDetection(0, 1, 2), 0);
    EXPECT_TRUE(Changed(before).empty());
    m_nOpenDetectParaR = 1;
    ASSERT_EQ(SetOpenDetection(0, 1, 2), 0);
    EXPECT_EQ(Field(962, 0, 5), 2 | 2 << 2 | 2 << 4);
    EXPECT_EQ(Field(959, 7, 8), 2);
    ASSERT_EQ(SetOpenDetection(0, 1, 9), 0);
    EXPECT_EQ(m_nOpenDetectParaB, 9);
    EXPECT_EQ(Field(962, 0, 5), 0x3F);

    // Switching off with a level per colour and their third bits.
    ASSERT_EQ(SetOpenDetectionNew(0, 0, 5, 6, 7), 0);
    EXPECT_EQ(m_nPOpen, 0);
    EXPECT_EQ(Field(959, 7, 8), 0);
    EXPECT_EQ(Field(962, 0, 5), 1 | 2 << 2 | 3 << 4);
    EXPECT_EQ(Field(956, 10, 12), 7);
    int t = -1, on = -1, r = -1, g = -1, b = -1;
    ASSERT_EQ(GetOpenDetectionNew(&t, &on, &r, &g, &b), 0);
    EXPECT_EQ(t, 1);
    EXPECT_EQ(on, 0);
    EXPECT_EQ(g, 6);

    // Switching on recomputes the modes of the timing.
    ASSERT_EQ(SetOpenDetection(0, 1, 1), 0);
    EXPECT_EQ(m_nPOpen, 2);
    EXPECT_GT(m_nResultNum, 0);
    EXPECT_EQ(Field(959, 7, 8), 2);
    ASSERT_EQ(GetOpenDetection(&t, &on, &r), 0);
    EXPECT_EQ(on, 1);
    EXPECT_EQ(r, 1);
}

TEST_F(OpenDetectionTest, NineThirtyOneRefusals) {
    Chip(20);
    m_nScan = 60;
    auto before = Snapshot();
    EXPECT_EQ(SetOpenDetection(0, 0, 3), 1);
    EXPECT_EQ(m_nPOpen, 2);
    EXPECT_TRUE(Changed(before).empty());
    // No mode of the timing allows open detection: it stays off.
    m_nScan = 50;
    m_nShiftLen = 100000;
    m_nPOpen = 0;
    before = Snapshot();
    EXPECT_EQ(SetOpenDetectionNew(0, 1, 1, 1, 1), 1);
    EXPECT_EQ(m_nPOpen, 0);
    EXPECT_TRUE(Changed(before).empty());
    bLoad = 0;
    EXPECT_EQ(SetOpenDetection(0, 1, 1), 5);
}

TEST_F(OpenDetectionTest, NineThirtyFiveAndDu9832) {
    Chip(8, 9, 2);
    const int l = LS9929ADDR;
    usMain[l + 89] = 0x1234;
    ASSERT_EQ(SetOpenDetection(1, 1, 40), 0);
    EXPECT_EQ(Field(47, 0, 0), 1);
    EXPECT_EQ(Field(19, 15, 15), 1);
    EXPECT_EQ(Field(l + 88, 0, 4), 31);
    EXPECT_EQ(usMain[924], usMain[l + 88]);
    EXPECT_EQ(usMain[l + 89], 0x1234);
    EXPECT_EQ(usMain[925], 0);
    ASSERT_EQ(SetOpenDetection(1, 1, 4), 0);
    EXPECT_EQ(Field(19, 15, 15), 0);

    Chip(12);
    m_rgbSeq = 1;
    ASSERT_EQ(SetOpenDetectionNew(0, 3, 1, 2, 3), 0);
    EXPECT_EQ(Field(47, 0, 0), 1);
    EXPECT_EQ(Field(l + 88, 0, 4), 3);
    EXPECT_EQ(usMain[926], usMain[l + 90]);
    int t = 0, on = 0, r = 0, g = 0, b = 0;
    ASSERT_EQ(GetOpenDetectionNew(&t, &on, &r, &g, &b), 0);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(b, 3);

    Chip(22);
    ASSERT_EQ(SetOpenDetectionNew(0, 1, 9, 2, 3), 0);
    ASSERT_EQ(GetOpenDetectionNew(&t, &on, &r, &g, &b), 0);
    EXPECT_EQ(on, 1);
    EXPECT_EQ(r, 7);
    EXPECT_EQ(g, 2);
    ASSERT_EQ(SetOpenDetectionNew(0, 1, 1, 2, 8), 0);
    GetOpenDetectionNew(&t, &on, &r, &g, &b);
    EXPECT_EQ(b, 7);
    P_OPEN = 0;

    Chip(7, 12);
    usMain[932] = 2 << 10;
    ASSERT_EQ(GetOpenDetection(&r, &g, &b), 0);
    EXPECT_EQ(g, 2);
    Chip(6);
    r = -1;
    ASSERT_EQ(GetOpenDetection(&r, &g, &b), 0);
    EXPECT_EQ(r, 0);
    Chip(4);
    EXPECT_EQ(GetOpenDetection(&r, &g, &b), 1);
    EXPECT_EQ(GetOpenDetectionNew(&t, &on, &r, &g, &b), 1);
}

TEST_F(OpenDetectionTest, PreCurrents) {
    Chip(8, 9, 8);
    const int l = LS9929ADDR;
    ASSERT_EQ(SetPreCurrent(100, 50, 0), 0);
    for (int reg : {17, 18, 19}) {
        EXPECT_EQ(Field(l + 4 * reg, 0, 5), 63) << reg;
        EXPECT_EQ(Field(l + 4 * reg + 1, 0, 5), 32) << reg;
        EXPECT_EQ(Field(l + 4 * reg + 2, 0, 5), 0) << reg;
    }
    int r = 0, g = 0, b = 0;
    usMain[l + 40] = 1;
    ASSERT_EQ(GetPreCurrent(&r, &g, &b), 0);
    EXPECT_EQ(r, 100);
    EXPECT_EQ(g, 50);
    EXPECT_EQ(b, 0);
    usMain[l + 40] = 0;
    GetPreCurrent(&r, &g, &b);
    EXPECT_EQ(r, 99);
    const auto before = Snapshot();
    EXPECT_EQ(SetPreCurrent(101, 0, 0), 7);
    EXPECT_TRUE(Changed(before).empty());

    Chip(20);
    ASSERT_EQ(SetPreCurrent(50, 50, 50), 0);
    EXPECT_EQ(Field(954, 0, 6), 64);
    EXPECT_EQ(Field(953, 0, 6), 64);
    ASSERT_EQ(GetPreCurrent(&r, &g, &b), 0);
    EXPECT_EQ(g, 50);
    // The 7-bit fields keep their neighbours whatever the percentage.
    usMain[954] = 0x8080;
    ASSERT_EQ(SetPreCurrent(300, -5, 0), 0);
    EXPECT_EQ(usMain[954], 0x8080 | 126);
    Chip(4);
    EXPECT_EQ(SetPreCurrent(1, 1, 1), 1);
}

TEST_F(OpenDetectionTest, LowFirstLine) {
    Chip(17);
    ASSERT_EQ(SetLowFirstLine(0, 0, 0), 0);
    EXPECT_EQ(Field(46, 12, 14), 0);
    ASSERT_EQ(SetLowFirstLine(0, 0, 1), 0);
    EXPECT_EQ(Field(46, 12, 14), 7);
    EXPECT_EQ(Field(46, 0, 3), 1);
    m_rgbSeq = 1;
    ASSERT_EQ(SetLowFirstLine(3, 5, 9), 0);
    EXPECT_EQ(Field(46, 8, 11), 9);
    int r = 0, g = 0, b = 0;
    ASSERT_EQ(GetLowFirstLine(&r, &g, &b), 0);
    EXPECT_EQ(r, 3);
    EXPECT_EQ(b, 9);
    EXPECT_EQ(SetLowFirstLine(16, 0, 0), 7);
    Chip(4);
    EXPECT_EQ(SetLowFirstLine(1, 1, 1), 1);
    Chip(22);
    EXPECT_EQ(SetLowFirstLine(1, 1, 1), 0);
}

// 54 scan lines are the most with open detection; switching on resets the
// timing to the chip's defaults only when the mode in force allowed fewer
// lines than the scan count.
TEST_F(OpenDetectionTest, NineThirtyOneScanLimitAndDefaults) {
    Chip(20);
    m_nScan = 55;
    EXPECT_EQ(SetOpenDetection(0, 0, 3), 1);
    EXPECT_EQ(m_nPOpen, 2);
    m_nScan = 54;
    EXPECT_EQ(SetOpenDetection(0, 0, 3), 0);
    EXPECT_EQ(m_nPOpen, 0);
    for (int largest : {16, 15}) {
        SetUp();
        Chip(20);
        m_nPOpen = 0;
        m_nDefaultIndex = 0;
        m_ResultTable[0].mode9931.nMaxScanOpen = largest;
        m_DefaultPara.nRefreshRate = 12345;
        ASSERT_EQ(SetOpenDetection(0, 1, 1), 0) << largest;
        ASSERT_GT(m_nResultNum, 0);
        if (largest == 16)
            EXPECT_EQ(m_DefaultPara.nRefreshRate, 12345);
        else
            EXPECT_NE(m_DefaultPara.nRefreshRate, 12345);
    }
}

// Registers of the 9935 family by version: 20 for detection and 15 to 17
// for pre-currents in versions 10 and 11, else 22 and 17 to 19; in modes 2,
// 10 and 11 colour word 0 only, and the older versions' low bits in
// register 10 (bits 0..2 of colour word 0 there).
TEST_F(OpenDetectionTest, NineThirtyFiveRegistersByVersion) {
    for (int version : {10, 11}) {
        SCOPED_TRACE(version);
        SetUp();
        Chip(12, version, 0);
        const int l = LS9929ADDR;
        ASSERT_EQ(SetOpenDetectionNew(0, 1, 4, 5, 6), 0);
        for (int c = 0; c < 3; ++c) EXPECT_EQ(Field(l + 80 + c, 0, 4), 4 + c) << c;
        EXPECT_EQ(usMain[925], usMain[l + 81]);
        ASSERT_EQ(SetPreCurrent(100, 50, 0), 0);
        for (int reg : {15, 16, 17}) {
            EXPECT_EQ(Field(l + 4 * reg, 0, 5), 63) << reg;
            EXPECT_EQ(Field(l + 4 * reg + 1, 0, 5), 32) << reg;
        }
        int r = 0, g = 0, b = 0;
        ASSERT_EQ(GetPreCurrent(&r, &g, &b), 0);
        EXPECT_EQ(r, 99);  // 63 x 2 = 126
        EXPECT_EQ(g, 50);
    }
    // Version 9 in mode 2: one value per register in colour word 0.
    SetUp();
    Chip(8, 9, 2);
    const int l = LS9929ADDR;
    ASSERT_EQ(SetPreCurrent(100, 50, 0), 0);
    EXPECT_EQ(Field(l + 68, 0, 5), 63);
    EXPECT_EQ(Field(l + 72, 0, 5), 32);
    EXPECT_EQ(Field(l + 76, 0, 5), 0);
    int r = 0, g = 0, b = 0;
    usMain[l + 40] = 0b011;
    ASSERT_EQ(GetPreCurrent(&r, &g, &b), 0);
    EXPECT_EQ(r, 100);  // 127
    EXPECT_EQ(g, 51);   // 65
    EXPECT_EQ(b, 0);
    usMain[l + 89] = 9;
    int t = 0, on = 0;
    ASSERT_EQ(GetOpenDetectionNew(&t, &on, &r, &g, &b), 0);
    EXPECT_EQ(g, 0);  // colour word 0 of register 22 for all three
}

}  // namespace
