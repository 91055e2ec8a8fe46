// The OE calculation's inputs kept for the builders and the summary record of
// every scan mode they allow.
#include <cstring>
#include <utility>
#include <vector>

#include "DecoderFixture.h"
#include "ParaArray.h"

namespace {

class ParaArrayTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        std::memset(&g_parin, 0, sizeof(g_parin));
        std::memset(array, 0x5A, sizeof(array));
    }
    static paraInput Input(int ff, int sys, int shift, int scan, double div) {
        paraInput in{};
        in.nFieldFrequence = ff;
        in.nSysClock = sys;
        in.nShiftLen = shift;
        in.nScan = scan;
        in.dDivider = div;
        in.dT1 = 12.0;
        in.dT2 = 0.0;
        return in;
    }
    ParaArray array[kResultRows + 1];
};

TEST_F(ParaArrayTest, The9918FamilyGivesEachModesTAndSubframes) {
    Start(2);
    paraInput in = Input(60, 60, 64, 8, 2.0);
    in.nReserved = 99;
    in.nErrorR = 1;
    in.nErrorG = 2;
    in.nErrorB = 3;
    for (int i = 0; i < 13; ++i) in.nFurther[i] = 10 + i;
    int count = -1;
    ASSERT_EQ(GetParaArray(&in, nullptr, array, &count), 0);
    // R = 60e6 / (8 x 76 T x 2) / sub stays above 60 Hz for every T x sub up
    // to 822: all 28 modes the T filter lets through, in table order.
    const std::vector<std::pair<int, int>> expected = {
        {3, 12}, {3, 16}, {3, 24}, {3, 32}, {4, 12}, {4, 16}, {4, 24}, {4, 32}, {5, 12}, {5, 16},
        {5, 24}, {5, 32}, {6, 8},  {6, 12}, {6, 24}, {6, 32}, {7, 8},  {7, 12}, {7, 24}, {7, 32},
        {8, 8},  {8, 12}, {8, 16}, {8, 18}, {13, 8}, {2, 30}, {2, 24}, {2, 18}};
    ASSERT_EQ(count, static_cast<int>(expected.size()));
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(array[i].nTCount, expected[i].first) << i;
        EXPECT_EQ(array[i].nSubframes, expected[i].second) << i;
        EXPECT_EQ(array[i].nConst1, 1) << i;
        EXPECT_EQ(array[i].nUtilization, 70) << i;
        EXPECT_EQ(array[i].nGrayMax2, array[i].nGrayMax) << i;
    }
    // Mode 0: R = 1370.6, 1320 whole frames of 60 Hz, 22 per field; gray
    // maximum 12 x 3 x 64 x 2.
    EXPECT_EQ(array[0].nRefreshRate, 1320 * 12);
    EXPECT_EQ(array[0].nFrameRate, 1320);
    EXPECT_EQ(array[0].nGrayMax, 4608);
    EXPECT_EQ(array[0].nFrameMultiple, 22);
    // The reserved words stay as they were.
    EXPECT_EQ(array[0].nReserved[0], 0x5A5A5A5A);

    // The inputs are kept, the system clock with them; the reserved word is not.
    EXPECT_EQ(g_parin.nFieldFrequence, 60);
    EXPECT_EQ(g_parin.nSysClock, 60);
    EXPECT_EQ(g_parin.nShiftLen, 64);
    EXPECT_EQ(g_parin.nScan, 8);
    EXPECT_EQ(g_parin.dDivider, 2.0);
    EXPECT_EQ(g_parin.dT1, 12.0);
    EXPECT_EQ(g_parin.dT2, 0.0);
    EXPECT_EQ(g_parin.nReserved, 0);
    EXPECT_EQ(g_parin.nErrorR, 1);
    EXPECT_EQ(g_parin.nErrorG, 2);
    EXPECT_EQ(g_parin.nErrorB, 3);
    EXPECT_EQ(g_parin.nFurther[0], 10);
    EXPECT_EQ(g_parin.nFurther[12], 22);
}

TEST_F(ParaArrayTest, TAndSubframesOfTheOtherFamilies) {
    struct SCase {
        const char* what;
        int chip, version, ff, sys, shift, scan;
        double div;
        int t, sub, refresh;
    };
    const SCase cases[] = {
        // The worked example at scan 8: mode 0, 5 T and 80 slots, x4.
        {"9929", 4, 3, 60, 60, 100, 8, 3.0, 5, 80, 19200},
        // Mode 0 of the 9931: the count 4 and 12 sub-frames.
        {"9931", 20, 0, 60, 60, 16, 16, 1.0, 4, 12, 720},
        // The 7-sub-frame mode of the 9919 at scan 64, shift 1000.
        {"9919", 7, 0, 60, 60, 1000, 64, 1.0, 2, 7, 420},
        // Mode 0 of the 9935: the T count 13 and 64 sub-frames.
        {"9935", 8, 8, 60, 100, 16, 4, 1.0, 13, 64, 3840},
        // The 9935B and 9935C read the same record: T count 13, 64 sub-frames.
        {"9935B", 12, 9, 60, 100, 16, 4, 1.0, 13, 64, -1},
        {"9935C", 17, 0, 60, 100, 16, 4, 1.0, 13, 64, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.chip, c.version);
        paraInput in = Input(c.ff, c.sys, c.shift, c.scan, c.div);
        int count = 0;
        ASSERT_EQ(GetParaArray(&in, nullptr, array, &count), 0);
        ASSERT_GT(count, 0);
        EXPECT_EQ(count, m_nResultNum);
        EXPECT_EQ(array[0].nTCount, c.t);
        EXPECT_EQ(array[0].nSubframes, c.sub);
        if (c.refresh >= 0) {
            EXPECT_EQ(array[0].nRefreshRate, c.refresh);
        }
    }
}

TEST_F(ParaArrayTest, NoFittingModeAndMissingRecords) {
    Start(4, 3);
    // Scan 64 with shift 2048 and divider 64 leaves no mode room.
    paraInput in = Input(60, 60, 2048, 64, 64.0);
    int count = -1;
    EXPECT_EQ(GetParaArray(&in, nullptr, array, &count), 0);
    EXPECT_EQ(count, 0);

    in = Input(60, 60, 100, 8, 3.0);
    count = -1;
    EXPECT_EQ(GetParaArray(nullptr, nullptr, array, &count), 7);
    EXPECT_EQ(GetParaArray(&in, nullptr, nullptr, &count), 7);
    EXPECT_EQ(count, -1);
    EXPECT_EQ(GetParaArray(&in, nullptr, array, nullptr), 7);
    EXPECT_EQ(array[0].nConst1, 0x5A5A5A5A);
    EXPECT_EQ(g_parin.nShiftLen, 2048);
}

}  // namespace
