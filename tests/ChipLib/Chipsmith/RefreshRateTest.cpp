// Scan modes kept for the timing: the rows of the result table.
#include "DecoderFixture.h"

namespace {

TEST_F(DecoderTest, WorkedExampleOfThe9929) {
    // Mode 0: 5 T, 80 slots, 4 times per field, 4 + 4 + 2 slots per group.
    Start(4, 3);
    // S = 60e6 / (4 x 16 x 60 x 80) = 195.3125, B = 61.85: 100 does not fit.
    calcRefreshRate(100, 16, 60.0, 3.0, g_dT1, g_dT2, 60);
    for (int r = 0; r < m_nResultNum; ++r) EXPECT_NE(m_ResultTable[r].mode.nMode, 0);
    // S = 390.625, B = 123.70 at scan 8: kept first, 390.625 x 0.95 = 371.09.
    ASSERT_GT(calcRefreshRate(100, 8, 60.0, 3.0, g_dT1, g_dT2, 60), 0);
    const ScanModeResult& r = m_ResultTable[0];
    EXPECT_EQ(r.mode.nMode, 0);
    EXPECT_EQ(r.nRefreshRate, 19200);
    EXPECT_EQ(r.nFrameRate, 240);
    EXPECT_EQ(r.nFrameMultiple, 4);
    EXPECT_EQ(r.nSlotClocks, 371);
    EXPECT_NEAR(r.dSlotClocks, 371.09375, 1e-9);
    EXPECT_EQ(r.nUtilization, 95);
}

TEST_F(DecoderTest, The9918FamilyRows) {
    Start(2);
    m_dDeltaK = 0.5;
    // 60 MHz, shift 64, divider 2, scan 8, 60 Hz.
    const int n = calcRefreshRate(64, 8, 60.0, 2.0, 12.0, 0.0, 60);
    ASSERT_GT(n, 0);
    for (int i = 0; i < n; ++i) {
        const ScanModeResult& r = m_ResultTable[i];
        const int t = r.nTCount;
        EXPECT_TRUE((t >= 2 && t <= 8) || t == 13) << t;
        EXPECT_EQ(r.nFrameRate % 60, 0);
        EXPECT_LE(r.nGrayMax, 65535);
        EXPECT_EQ(r.nUtilization, 70);
    }
    // Mode 0, 3 T with 12 sub-frames: R = 60e6 / (8 x 3 x 76 x 2) / 12
    // = 1370.6 frames, 1320 of them whole multiples of 60.
    const ScanModeResult& r = m_ResultTable[0];
    EXPECT_EQ(r.nModeId, 0);
    EXPECT_EQ(r.nFrameRate, 1320);
    EXPECT_EQ(r.nFrameMultiple, 22);
    EXPECT_EQ(r.nRefreshRate, 1320 * 12);
    EXPECT_EQ(r.nSlotClocks, 3 * 76 * 2);
    EXPECT_EQ(r.nGrayMax, 12 * 3 * 64 * 2);
    EXPECT_NEAR(r.dDeltaKRatio, 60e6 / (8.0 * 228 * 2) / 12 / 1320 * 0.5, 1e-12);
}

TEST_F(DecoderTest, The9919SevenSubframeModeIsTimedAsOne) {
    // Mode 17: 2 T, 7 sub-frames; at scan 64 and shift 1000 only a mode timed
    // over one sub-frame fits: S = 60e6 / (64 x 60) = 15625, B = 14375, while
    // 8 sub-frames leave B = 1796.
    for (int chip : {7, 9, 11}) {
        Start(chip);
        const int n = calcRefreshRate(1000, 64, 60.0, 1.0, g_dT1, g_dT2, 60);
        ASSERT_EQ(n, 1) << chip;
        EXPECT_EQ(m_ResultTable[0].mode9919.nModeId, 17);
        EXPECT_EQ(m_ResultTable[0].nRefreshRate, 60 * 7);
        EXPECT_EQ(m_ResultTable[0].nUtilization, 92);
    }
}

}  // namespace
