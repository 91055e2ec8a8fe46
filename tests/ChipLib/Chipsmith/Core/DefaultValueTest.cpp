// Choice of the default operating point among the rows of the result table.
#include <vector>

#include "ChipsmithFixture.h"

namespace {

// One row of the 9929, 9930 and 9961 family: timing slots, T count, Y2 flag
// and start refresh rate.
struct SModeRow {
    int slots, t, y2, frameRate;
};

void FillModeRows(const std::vector<SModeRow>& rows) {
    m_nResultNum = static_cast<int>(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        ScanModeResult& r = m_ResultTable[i];
        r.mode.nSub = rows[i].slots;
        r.mode.nT = rows[i].t;
        r.mode.nT2 = rows[i].t + 100;
        r.mode.nY2 = rows[i].y2;
        r.nFrameRate = rows[i].frameRate;
        r.nRefreshRate = 1000 + static_cast<int>(i);
    }
}

struct SFloorCase {
    const char* name;
    int chip;
    std::vector<SModeRow> rows;
    int expected;
};

TEST_F(ChipsmithTest, FloorAndKeySearchOfThe9929Family) {
    const SFloorCase cases[] = {
        // Rows 1 to 3 lie above 53; the first 60 wins, row 3 does not beat it.
        {"9961 first smallest",
         5,
         {{48, 5, 0, 60}, {64, 5, 0, 60}, {60, 5, 0, 60}, {60, 5, 0, 60}},
         2},
        {"9961 smaller T", 5, {{48, 5, 0, 60}, {64, 5, 0, 60}, {60, 5, 0, 60}, {60, 4, 0, 60}}, 3},
        {"9961 equal T, smaller rate",
         5,
         {{48, 5, 0, 60}, {64, 5, 0, 60}, {60, 5, 0, 120}, {60, 5, 0, 60}},
         3},
        // The 9961 key ignores the variant.
        {"9961 variant ignored",
         5,
         {{48, 5, 0, 60}, {64, 5, 0, 60}, {60, 5, 1, 60}, {60, 5, 0, 60}},
         2},
        // No row above 53: the middle row.
        {"9961 none qualifies", 5, {{48, 5, 0, 60}, {40, 5, 0, 60}, {50, 5, 0, 60}}, 1},
        // Two rows of one count: the middle row, then row 0 by the two-row rule.
        {"9929 two rows", 4, {{64, 5, 0, 60}, {64, 5, 0, 60}}, 0},
        {"9929 two rows, smaller key", 4, {{64, 5, 0, 60}, {64, 4, 0, 60}}, 1},
        // One count over three rows falls back to row 1 (3 / 2).
        {"9929 one count", 4, {{64, 5, 0, 60}, {64, 5, 0, 60}, {64, 5, 0, 60}}, 1},
        // Key T + 10 x Y2: 4 + 10 loses against 6.
        {"9929 Y2 weight", 4, {{64, 6, 0, 60}, {70, 5, 0, 60}, {64, 4, 1, 60}}, 0},
        // The 9930 floor is 47 and its Y2 weight 16.
        {"9930 threshold 47", 6, {{50, 5, 0, 60}, {64, 5, 0, 60}}, 0},
        // Key T + 16 x Y2: 5 + 16 loses against 20 and beats 22.
        {"9930 Y2 weight loses", 6, {{50, 20, 0, 60}, {64, 5, 0, 60}, {50, 5, 1, 60}}, 0},
        {"9930 Y2 weight wins",
         6,
         {{50, 22, 0, 60}, {64, 5, 0, 60}, {50, 5, 1, 60}, {50, 21, 0, 60}},
         2},
        // A count equal to the threshold does not qualify; one above does.
        {"9961 53 is not above 53", 5, {{53, 5, 0, 60}, {64, 5, 0, 60}, {60, 5, 0, 60}}, 2},
        {"9961 54 is above 53", 5, {{54, 5, 0, 60}, {64, 5, 0, 60}}, 0},
        {"9930 47 is not above 47", 6, {{47, 5, 0, 60}, {64, 5, 0, 60}, {60, 5, 0, 60}}, 2},
        // Changes are counted between qualifying rows only: 60, (48), 60 is one
        // count, so the middle row (3 / 2), which the key search keeps alone.
        {"9961 skipped row is no change", 5, {{60, 5, 0, 60}, {48, 5, 0, 60}, {60, 5, 0, 60}}, 1},
        // Chip 10 shares the 9929 rule: weight 10, two-row rule.
        {"9926 Y2 weight", 10, {{64, 6, 0, 60}, {70, 5, 0, 60}, {64, 4, 1, 60}}, 0},
        {"9926 two rows, smaller key", 10, {{64, 5, 0, 60}, {64, 4, 0, 60}}, 1},
    };
    for (const auto& c : cases) {
        Start(c.chip);
        std::memset(m_ResultTable, 0, sizeof(m_ResultTable));
        FillModeRows(c.rows);
        nHighBitsMode = 1;
        nStartRefreshMode = 1;
        SetDefaultValue();
        EXPECT_EQ(m_nDefaultIndex, c.expected) << c.name;
        const ScanModeResult& r = m_ResultTable[c.expected];
        EXPECT_EQ(m_DefaultPara.nRefreshRate, 1000 + c.expected) << c.name;
        EXPECT_EQ(m_DefaultPara.nHighBitsNum, r.mode.nT) << c.name;
        EXPECT_EQ(m_DefaultPara.nRealHighBitsNum, r.mode.nT + 100) << c.name;
        EXPECT_EQ(m_DefaultPara.nSubFrameNum, r.mode.nSub) << c.name;
        EXPECT_EQ(m_DefaultPara.nBitsVariant, r.mode.nY2) << c.name;
        EXPECT_EQ(nHighBitsMode, 0) << c.name;
        EXPECT_EQ(nStartRefreshMode, 0) << c.name;
    }
}

TEST_F(ChipsmithTest, DefaultCopiesTheCommonValues) {
    Start(8, 9);
    m_nResultNum = 3;
    ScanModeResult& r = m_ResultTable[0];
    r.nRefreshRate = 3840;
    r.nFrameRate = 120;
    r.nGrayMax = 0x3FFF;
    r.nUtilization = 92;
    r.nFrameMultiple = 2;
    r.nSlotClocks = 77;
    r.mode9935.bitCount9935 = 11;
    r.mode9935.subframeCount9935 = 60;
    r.mode9935.nConst16 = 16;
    m_ResultTable[1].nRefreshRate = 1;
    m_DefaultPara.nBitsVariant = 1;
    SetDefaultValue();
    EXPECT_EQ(m_nDefaultIndex, 0);
    const DefaultPara& p = m_DefaultPara;
    EXPECT_EQ(p.nRefreshRate, 3840);
    EXPECT_EQ(p.nStartRefreshRate, 120);
    EXPECT_EQ(p.nGrayMax, 0x3FFF);
    EXPECT_EQ(p.nBrightUtilization, 92);
    EXPECT_EQ(p.nRepeatNum, 2);
    EXPECT_EQ(p.nLineClocks, 77);
    EXPECT_EQ(p.nHighBitsNum, 11);
    EXPECT_EQ(p.nSubFrameNum, 60);
    EXPECT_EQ(p.nBitsVariant, 0);
    EXPECT_EQ(p.nRealHighBitsNum, 16);
}

TEST_F(ChipsmithTest, The9931TakesTheMiddleRowAndKeepsTheModeFlags) {
    Start(20);
    m_nResultNum = 5;
    m_ResultTable[2].mode9931.tWeight9931 = 16;
    m_ResultTable[2].mode9931.subframeCount9931 = 64;
    m_ResultTable[2].mode9931.nVariant9931 = 1;
    m_DefaultPara.nRealHighBitsNum = 33;
    nHighBitsMode = 1;
    nStartRefreshMode = 1;
    SetDefaultValue();
    EXPECT_EQ(m_nDefaultIndex, 2);
    EXPECT_EQ(m_DefaultPara.nHighBitsNum, 16);
    EXPECT_EQ(m_DefaultPara.nSubFrameNum, 64);
    EXPECT_EQ(m_DefaultPara.nBitsVariant, 1);
    EXPECT_EQ(m_DefaultPara.nRealHighBitsNum, 33);
    EXPECT_EQ(nHighBitsMode, 1);
    EXPECT_EQ(nStartRefreshMode, 1);
}

TEST_F(ChipsmithTest, The9919SearchesRowsOfTheSameSubframeCount) {
    for (const int chip : {7, 11, 9}) {
        Start(chip);
        std::memset(m_ResultTable, 0, sizeof(m_ResultTable));
        // Start at row 8 / 4 = 2; only rows with its 24 subframes compete: row 3
        // has a smaller T, row 4 the same T at a smaller rate, row 7 no smaller rate.
        const struct {
            int t, sub, rate;
        } rows[] = {{2, 36, 60}, {1, 36, 60}, {5, 24, 60}, {3, 24, 120},
                    {3, 24, 60}, {9, 24, 60}, {1, 28, 60}, {3, 24, 60}};
        m_nResultNum = 8;
        for (int i = 0; i < 8; ++i) {
            m_ResultTable[i].mode9919.tNumber9919 = rows[i].t;
            m_ResultTable[i].mode9919.subframeCount9919 = rows[i].sub;
            m_ResultTable[i].mode9919.t16Count9919 = 10 + i;
            m_ResultTable[i].nFrameRate = rows[i].rate;
        }
        m_DefaultPara.nBitsVariant = 1;
        nHighBitsMode = 1;
        SetDefaultValue();
        EXPECT_EQ(m_nDefaultIndex, 4) << chip;
        EXPECT_EQ(m_DefaultPara.nHighBitsNum, 3) << chip;
        EXPECT_EQ(m_DefaultPara.nSubFrameNum, 24) << chip;
        EXPECT_EQ(m_DefaultPara.nRealHighBitsNum, 14) << chip;
        EXPECT_EQ(m_DefaultPara.nBitsVariant, 1) << chip;
        EXPECT_EQ(nHighBitsMode, 0) << chip;

        // Four rows start at row 1 (4 / 4, not the middle row 2): of its 24
        // subframes row 3 has the smaller T; row 0 (T 1) has 30.
        const int t4[] = {1, 4, 3, 2}, sub4[] = {30, 24, 30, 24};
        m_nResultNum = 4;
        for (int i = 0; i < 4; ++i) {
            m_ResultTable[i].mode9919.tNumber9919 = t4[i];
            m_ResultTable[i].mode9919.subframeCount9919 = sub4[i];
        }
        SetDefaultValue();
        EXPECT_EQ(m_nDefaultIndex, 3) << chip;
    }
}

// Chips without a family rule take row 0 with the row's own counts and keep
// the variant and the effective count they had.
TEST_F(ChipsmithTest, OtherChipsTakeRowZero) {
    Start(22);
    m_nResultNum = 6;
    m_ResultTable[0].nRefreshRate = 1920;
    m_ResultTable[0].nTCount = 7;
    m_ResultTable[0].nSubframes = 32;
    m_ResultTable[3].nRefreshRate = 3840;
    m_DefaultPara.nBitsVariant = 1;
    m_DefaultPara.nRealHighBitsNum = 21;
    nHighBitsMode = 1;
    nStartRefreshMode = 1;
    SetDefaultValue();
    EXPECT_EQ(m_nDefaultIndex, 0);
    EXPECT_EQ(m_DefaultPara.nRefreshRate, 1920);
    EXPECT_EQ(m_DefaultPara.nHighBitsNum, 7);
    EXPECT_EQ(m_DefaultPara.nSubFrameNum, 32);
    EXPECT_EQ(m_DefaultPara.nBitsVariant, 1);
    EXPECT_EQ(m_DefaultPara.nRealHighBitsNum, 21);
    EXPECT_EQ(nHighBitsMode, 0);
    EXPECT_EQ(nStartRefreshMode, 0);
}

TEST_F(ChipsmithTest, The9930SwitchesItsModeByTheLevelFlags) {
    Start(6, 0);
    FillModeRows({{70, 5, 0, 60}, {64, 5, 0, 60}, {64, 5, 0, 60}});
    m_ResultTable[1].nLevelFlag[0] = 1;
    m_ResultTable[1].nLevelFlag[2] = 1;
    usMain[262 + 4 + 7] = 1;
    SetDefaultValue();
    ASSERT_EQ(m_nDefaultIndex, 1);
    // Factor 2, the last flag set: word 981 bits 4-5, word 19 bits 3-4 and the
    // three level words of the region; the factor entry (displaced by 7) is
    // set by level 0 and cleared again by level 2.
    EXPECT_EQ(m_n9930cFactor, 2);
    EXPECT_EQ(usMain[981], 0x0020);
    EXPECT_EQ(usMain[19], 0x0010);
    EXPECT_EQ(usMain[126 + 8], 0x0020);
    EXPECT_EQ(usMain[126 + 10], 0x0020);
    EXPECT_EQ(usMain[262 + 4 + 7], 0);

    // Level 3 is written as 1 in the level fields.
    m_ResultTable[1].nLevelFlag[3] = 1;
    SetDefaultValue();
    EXPECT_EQ(m_n9930cFactor, 3);
    EXPECT_EQ(usMain[981], 0x0030);
    EXPECT_EQ(usMain[19], 0x0008);
    EXPECT_EQ(usMain[126 + 9], 0x0010);
}

TEST_F(ChipsmithTest, The9929ClearsTheBlackShiftWithout3D) {
    Start(4, 0);
    usMain[45] = 0xFFFF;
    FillModeRows({{64, 5, 0, 60}});
    SetDefaultValue();
    EXPECT_EQ(usMain[45], 0xFC00);
    // With a 3D time: Tsclk 100, slots 64, segments 4 + 4, 60 Hz, 1000 us:
    // 100 x (8 / 64 x (1/60 - 0.001) + 0.001) x 1e6 / 1024 = 288.9 -> 288.
    m_n3DPara = 1000;
    Tsclk = 100;
    m_nFieldFrequence = 60;
    m_ResultTable[0].mode.nHighBits = 4;
    m_ResultTable[0].mode.nMidBits = 4;
    usMain[45] = 0xFC00;
    SetDefaultValue();
    EXPECT_EQ(usMain[45], 0xFC00 | 288);
    Tsclk = 0;
    m_nFieldFrequence = 0;
}

TEST_F(ChipsmithTest, BlackShiftOfThe9931KeepsTheBitsAboveItsField) {
    Start(20);
    // 300 x (4 / 8 x (1/60 - 0.004) + 0.004) x 1e6 / 1024 x 2 = 6054.69;
    // 6054 = 0x17A6 is cut to its ten bits, 0x3A6.
    m_n3DPara = 4000;
    Tsclk = 300;
    m_nFieldFrequence = 60;
    ScanModeResult& r = m_ResultTable[0];
    r.mode9931.subframeCount9931b = 8;
    r.mode9931.tSteps9931 = 2;
    r.mode9931.lineUnitsB9931 = 2;
    usMain[45] = 0xFC00;
    EXPECT_NEAR(calcBlackShift(), 6054.6875, 1e-9);
    EXPECT_EQ(usMain[45], 0xFC00 | 0x3A6);
    // No slots to place the gap in: nothing but zero is written.
    r.mode9931.subframeCount9931b = 0;
    EXPECT_EQ(calcBlackShift(), 0.0);
    EXPECT_EQ(usMain[45], 0xFC00);
    Tsclk = 0;
    m_nFieldFrequence = 0;
}

}  // namespace
