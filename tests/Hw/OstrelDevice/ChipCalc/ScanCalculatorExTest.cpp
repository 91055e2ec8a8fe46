// Double-buffer (MY9868-type) and MBI5124-type scan calculators, with cases
// worked by hand from their formulas and the tables' stated rows.
#include <gtest/gtest.h>

#include <vector>

#include "ScanCalculatorEx.h"
#include "ScanCalculatorEx_5124.h"
#include "ScanGrayTables.h"

namespace {

uint32_t Time(const uint8_t* t, int entry) {
    const uint8_t* p = t + 20 + 4 * entry;
    return (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

// Over a table the first and second weights of each field add up to 2^field.
// A row of `stride` values holds fields at 0 and `second`, each with its
// weight `toWeight` further on.
void WeightsAddUp(const int* t, int seg, int bits, int stride, int second, int toWeight) {
    ASSERT_NE(t, nullptr) << seg << "/" << bits;
    std::vector<long long> sum(bits, 0);
    for (int r = 0; r < seg; ++r) {
        const int* row = t + stride * r;
        sum[row[0]] += row[toWeight];
        sum[row[second]] += row[second + toWeight];
    }
    for (int f = 0; f < bits; ++f) EXPECT_EQ(sum[f], 1LL << f) << seg << "/" << bits << " f" << f;
}

}  // namespace

TEST(ScanGrayTables, PairsRowsAndWeightSums) {
    EXPECT_EQ(Get9868GrayTable(52, 14), nullptr);
    EXPECT_EQ(Get9868GrayTable(16, 11), nullptr);
    EXPECT_EQ(Get5124GrayTable(80, 14), nullptr);
    EXPECT_NE(Get5124GrayTable(96, 12), nullptr);
    const int* m = Get5124GrayTable(16, 16);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(std::vector<int>(m, m + 8), (std::vector<int>{15, 16384, 0, 0, 11, 1024, 4, 8}));
    EXPECT_EQ(std::vector<int>(m + 32, m + 36), (std::vector<int>{15, 16384, 0, 1}));
    const int* y = Get9868GrayTable(16, 12);
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(std::vector<int>(y + 42, y + 48), (std::vector<int>{8, 7, 11, 128, 64, 81}));
    EXPECT_EQ(std::vector<int>(y + 48, y + 54), (std::vector<int>{11, 1, 10, 256, 2, 15}));

    const int segs9868[] = {16, 20, 24, 28, 32, 36, 40, 44, 48, 64, 80, 128, 160};
    const int segs5124[] = {16, 32, 48, 64, 96, 128, 160};
    for (int bits = 12; bits <= 16; ++bits) {
        // MY9868 rows: fields at 0 and 1, their weights at 3 and 4.
        for (int seg : segs9868)
            ASSERT_NO_FATAL_FAILURE(WeightsAddUp(Get9868GrayTable(seg, bits), seg, bits, 6, 1, 3));
        // MBI5124 rows: field, weight, field, weight.
        for (int seg : segs5124)
            ASSERT_NO_FATAL_FAILURE(WeightsAddUp(Get5124GrayTable(seg, bits), seg, bits, 4, 2, 1));
    }
}

TEST(ScanCalculatorMY9868, RecordsAndTimes) {
    CScanCalculatorEx c;
    SScanTableEx t;
    t.PresetHead();
    c.FieldTable(&t, 16, 12, 2.6f);
    EXPECT_EQ(t.data[8], 16);
    EXPECT_EQ(t.data[14], 1);  // T1 preset to 1
    // Row 0: (11, 0, 10, 256, 1, 16) scaled by 2.6 and truncated.
    EXPECT_EQ(t.data[20], 11);
    EXPECT_EQ(Time(t.data, 0), 665u);
    EXPECT_EQ(t.data[24], 0);
    EXPECT_EQ(Time(t.data, 1), 41u);
    EXPECT_EQ(t.data[28], 0);
    EXPECT_EQ(Time(t.data, 2), 2u);
    EXPECT_EQ(c.Get_cfd_Time(&t), 665 + 41 + 2);
    EXPECT_EQ(c.GetOneSwitchTime(&t, 0, 0, 0), 1 + 708);

    SScanTableEx u;
    u.PresetHead();
    c.FieldTable(&u, 16, 12, 1);
    // Every row adds to 273: S = 16 * 273 * 8 ns.
    EXPECT_EQ(c.GetT1Time(&u, 60, 16, 100, false), 7578);
    EXPECT_FLOAT_EQ(c.GetMaxMinOEFromSegmentAndRefresh(60, 16, 12, 100, 16, false), 224.0f);
    EXPECT_NEAR(c.GetMaxMinOEFromSegmentAndRefresh(60, 16, 12, 100, 16, true), 62218.0 / 273, 1e-3);
    EXPECT_FLOAT_EQ(c.GetMaxMinOEFromSegmentAndRefresh(0, 16, 12, 100, 16, false), 8.0f);
    // 9 Hz, one scan line: the period's share is 3351852 in single precision
    // (3351851.75 in double), so y = (2 * 3351852 - 808) / 273.
    EXPECT_EQ(c.GetMaxMinOEFromSegmentAndRefresh(9, 16, 12, 100, 1, true), 24552.732421875f);
    EXPECT_NEAR(c.FromSegmentToFrameTime(16, 12, 16, 100, 16), 818668.8, 0.1);
    EXPECT_EQ(c.GetTlatTime(60, 16, 16), 31512);
    EXPECT_EQ(c.GetTlatTime(0, 16, 16), 0);

    u.data[9] = 2;  // no segment records
    EXPECT_EQ(c.GetOneSwitchTime(&u, 0, 0, 0), 0);
    EXPECT_EQ(c.GetT1Time(&u, 60, 16, 100, false), 0);
    SScanTableEx none;
    none.PresetHead();
    c.FieldTable(&none, 52, 14, 1);
    EXPECT_EQ(none.data[8], 0);
    // A pair without a table: no weights to divide by.
    EXPECT_EQ(c.GetMaxMinOEFromSegmentAndRefresh(60, 52, 14, 100, 16, false), 0.0f);
}

TEST(ScanCalculatorMBI5124, RowTimesAndSearches) {
    CScanCalculatorEx_5124 c(16, 16);
    // Shift 1000 ns, unit 1: rows with a long first piece overlap the shift.
    EXPECT_FLOAT_EQ(c.GetMaxTimeInTranAndShow(1000, 1), 77471.0f);
    EXPECT_FLOAT_EQ(c.FromSegmentToFrameTime(1, 125, 1, 100, 16), 1965136.0f);
    SScanTableEx_5124 t;
    t.PresetHead();
    c.FieldTable(&t, 3);
    EXPECT_EQ(t.data[8], 16);
    EXPECT_EQ(t.data[20], 15);
    EXPECT_EQ(Time(t.data, 0), 16384u * 3);
    EXPECT_EQ(Time(t.data, 1), 0u);
    EXPECT_EQ(t.data[28 + 12], 4);
    EXPECT_EQ(Time(t.data, 5), 24u);

    const float oe = c.GetMaxMinOEFromSegmentAndRefresh(60, 100, 16, 128, 4);
    EXPECT_EQ(static_cast<int>(oe) % 8, 0);
    const float P = static_cast<float>(1e9 / 60);
    EXPECT_LE(c.FromSegmentToFrameTime(oe, 128, 4, 100, 16), P);
    EXPECT_GT(c.FromSegmentToFrameTime(oe + 16, 128, 4, 100, 16), P);

    // The halving worked step by step in single precision: widths 14.90,
    // 31.04 and 18.38 ns, down to a multiple of 8; a refresh of 0 counts 60.
    EXPECT_EQ(oe, 8.0f);
    EXPECT_EQ(c.GetMaxMinOEFromSegmentAndRefresh(30, 100, 16, 16, 4), 24.0f);
    EXPECT_EQ(c.GetMaxMinOEFromSegmentAndRefresh(50, 100, 16, 64, 2), 16.0f);
    EXPECT_EQ(c.GetMaxMinOEFromSegmentAndRefresh(0, 100, 16, 16, 1), 8.0f);  // 15.15 ns
    EXPECT_EQ(c.GetMaxLengthFromSegmentAndRefresh(60, 4, 100, 16), 785);
    EXPECT_EQ(c.GetMaxLengthFromSegmentAndRefresh(0, 4, 100, 16), 785);  // 16666667 ns
    EXPECT_EQ(c.GetMaxLengthFromSegmentAndRefresh(120, 4, 100, 16), 0);  // nothing fits

    const int len = c.GetMaxLengthFromSegmentAndRefresh(60, 4, 100, 16);
    EXPECT_LT(c.FromSegmentToFrameTime(8, len, 4, 100, 16), P);
    EXPECT_GE(c.FromSegmentToFrameTime(8, len + 1, 4, 100, 16), P);

    CScanCalculatorEx_5124 none(80, 14);
    SScanTableEx_5124 e;
    e.PresetHead();
    none.FieldTable(&e, 3);
    EXPECT_EQ(e.data[8], 0);
    EXPECT_EQ(none.GetMaxTimeInTranAndShow(1000, 1), 0.0f);
}
