// The 9931 chain on the scan-mode rows of the library: OE table, test data,
// 16-to-16 tables, DM words and their check.
#include <dlfcn.h>

#include <cmath>

#include "ChipsmithFixture.h"
#include "ScanModes.h"
#include "Sc9931Chain.h"

namespace {

class Sc9931Test : public ChipsmithTest {
protected:
    void SetUp() override {
        ChipsmithTest::SetUp();
        std::memset(&extdata, 0, sizeof(extdata));
        table.assign(4096, -7);
    }
    // The test driver's parameters on a row of ntMode9931.
    oecalcpara Rec(int index, int rowTime = 720, int minOe = 4, double lowScale = 1.2) {
        return oecalcpara{&ntMode9931[index], rowTime, minOe, 4, lowScale, 64.0, 2.8, 65535.0,
                          table.data()};
    }
    oecalcpara* Chain(oecalcpara& rec) {
        return Check16t16Sc9931(Calc16t16Sc9931_format_dm(
            Calc16t16Sc9931(CalcTestDataSc9931(OecalcSc9931(&rec), &err))));
    }
    std::vector<int32_t> table;
    const errsc9931 err{{0, 0, 0}, {0, 0, 0}, {1.0, 1.0, 1.0}};
};

TEST_F(Sc9931Test, ModeZeroRowBitsCountsAndEqualColumns) {
    oecalcpara rec = Rec(0);
    ASSERT_EQ(OecalcSc9931(&rec), &rec);
    const int rowBit[12] = {13, 9, 13, 8, 13, -1, 13, 10, 13, 11, 13, 12};
    for (int r = 0; r < 12; ++r) EXPECT_EQ(extdata.row_bit[r], rowBit[r]) << r;
    for (int b = 0; b < 16; ++b) {
        const int want = b >= 14 ? 12 : b == 13 ? 6 : b >= 8 ? 1 : 0;
        EXPECT_EQ(extdata.bit_count[b], want) << b;
    }
    EXPECT_EQ(extdata.low_oe[13], 206);
    const int low[5] = {617, 309, 154, 77, 39};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(extdata.low_oe[12 - i], low[i]) << 12 - i;
    const int column0[12] = {206, 77, 206, 39, 206, 206, 206, 154, 206, 309, 206, 617};
    for (int r = 0; r < 12; ++r) {
        EXPECT_EQ(table[r * 4], column0[r]) << r;
        for (int c = 1; c < 4; ++c) EXPECT_EQ(table[r * 4 + c], 171) << r;
        for (int c = 0; c < 4; ++c) EXPECT_EQ(extdata.oe_copy[r * 4 + c], table[r * 4 + c]);
    }
    EXPECT_EQ(table[48], -7);
}

TEST_F(Sc9931Test, MinimumHandlingOfTheOnceShownBits) {
    struct Case {
        int minOe;
        std::vector<std::pair<int, int>> lowOe;  // bit, width
    };
    const Case cases[] = {
        // Third case: l = 6 (width 12), d = 2.
        {4, {{2, 4}, {3, 6}, {4, 8}, {5, 10}, {6, 12}}},
        // Second case: bit 6 gets twice the minimum.
        {8, {{2, 8}, {3, 10}, {4, 12}, {5, 14}, {6, 16}}},
        // First case: the short bit 7 is raised, bits 2..6 ramp by 4.
        {20, {{2, 20}, {3, 24}, {4, 28}, {5, 32}, {6, 36}, {7, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minOe);
        oecalcpara rec = Rec(2, 300, c.minOe, 1.0);
        ASSERT_EQ(OecalcSc9931(&rec), &rec);
        for (const auto& [bit, width] : c.lowOe) EXPECT_EQ(extdata.low_oe[bit], width) << bit;
    }
}

TEST_F(Sc9931Test, FixedMinimumAndUnitLowScale) {
    oecalcpara rec = Rec(0, 720, 9, 8.0);
    ASSERT_EQ(OecalcSc9931(&rec), &rec);
    EXPECT_EQ(rec.min_oe, 4);
    for (int k = 0; k < 14; ++k) EXPECT_EQ(extdata.low_oe[k], 9) << k;
    // Scale 1.0: the low part takes as long as one high column.
    rec = Rec(0, 720, 4, 1.0);
    ASSERT_EQ(OecalcSc9931(&rec), &rec);
    EXPECT_EQ(table[1], static_cast<int>(8640.0 / 4 / 12 + 0.5));
    EXPECT_DOUBLE_EQ(extdata.bit_width[13], 8640.0 / 4 / 2 / 6);
}

TEST_F(Sc9931Test, LayoutTwoCountsOnlyAndRefusals) {
    ntmode9931rec counted = ntMode9931[0];
    counted.nVariant9931 = 2;
    oecalcpara rec = Rec(0);
    rec.mode = &counted;
    EXPECT_EQ(OecalcSc9931(&rec), &rec);
    EXPECT_EQ(extdata.bit_count[13], 6);
    for (int i = 0; i < 48; ++i) ASSERT_EQ(table[i], -7) << i;

    // Mend: a negative minimum, a mode outside the table (its end row) or no
    // mode give no table.
    rec = Rec(0, 720, -1);
    EXPECT_EQ(OecalcSc9931(&rec), nullptr);
    for (int i = 0; i < 48; ++i) ASSERT_EQ(table[i], -7) << i;
    // A minimum of 0 is a minimum like any other: no width is short.
    rec = Rec(0, 720, 0);
    EXPECT_EQ(OecalcSc9931(&rec), &rec);
    EXPECT_EQ(table[0], 206);
    EXPECT_EQ(table[3 * 4], 39);
    int end = 0;
    while (ntMode9931[end].nModeId != 18) ++end;
    rec = Rec(end);
    EXPECT_EQ(OecalcSc9931(&rec), nullptr);
    rec.mode = nullptr;
    EXPECT_EQ(OecalcSc9931(&rec), nullptr);
    EXPECT_EQ(CalcTestDataSc9931(nullptr, &err), nullptr);
    EXPECT_EQ(Calc16t16Sc9931(nullptr), nullptr);
    EXPECT_EQ(Check16t16Sc9931(nullptr), nullptr);
}

TEST_F(Sc9931Test, ModeZeroTestDataTablesAndGammaCodes) {
    oecalcpara rec = Rec(0);
    ASSERT_EQ(CalcTestDataSc9931(OecalcSc9931(&rec), &err), &rec);
    const double* t = extdata.test_data[0];
    EXPECT_DOUBLE_EQ(t[1], 8588.0);
    const double bits[6] = {39, 77, 154, 309, 617, 1236};
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(t[4 + 8 + i], bits[i]) << 8 + i;
    for (int i = 4; i < 8; ++i) EXPECT_DOUBLE_EQ(t[i], 0.0);
    EXPECT_DOUBLE_EQ(extdata.gamma_start, 2.0 * 65535 / 8588);
    EXPECT_DOUBLE_EQ(extdata.gamma_step, 65535.0 / 8588);

    ASSERT_EQ(Calc16t16Sc9931(&rec), &rec);
    const double levels[4] = {0, 15658.8, 31317.6, 46976.4};
    for (int h = 0; h < 4; ++h) EXPECT_NEAR(extdata.hi_level[h], levels[h], 0.05) << h;
    EXPECT_EQ(extdata.map16[512], 256);
    EXPECT_EQ(extdata.map16[1024], 1536);
    EXPECT_EQ(extdata.map16[2048], 33792);
    EXPECT_EQ(extdata.map16[3071], 65024);
    const int acc[5] = {0, 16, 23, 30, 37};
    for (int v = 0; v < 5; ++v) EXPECT_EQ(extdata.gamma_acc[v], acc[v]) << v;
    EXPECT_EQ(extdata.gamma_inc[1], 16);
    EXPECT_EQ(extdata.gamma_code[255], 65024);
}

TEST_F(Sc9931Test, ModeZeroDmWordsAndCheck) {
    oecalcpara rec = Rec(0);
    ASSERT_EQ(Chain(rec), &rec);
    const int hi[4] = {0, 0x80, 0x100, 0x180};
    for (int j = 0; j < 4; ++j) EXPECT_EQ(extdata.dm_hi[j], hi[j]) << j;
    for (int j = 0; j < 512; ++j) ASSERT_EQ(extdata.dm_step[j], 0x1E71) << j;
    EXPECT_EQ(extdata.chk[1000], 768);
    EXPECT_EQ(extdata.chk[32768], 33792);
    EXPECT_EQ(extdata.chk[65535], 65024);
    // T3: the low codes sit unshifted and the check is high index x 16384 + low.
    EXPECT_EQ(extdata.dm_low[2 * 300], extdata.low_table_cmp[300]);
    EXPECT_EQ(extdata.dm_out_a[1], extdata.map16[512]);
    EXPECT_EQ(extdata.dm_out_c[1023], extdata.map16[3071]);
    // Gamma gray: the light of code 0 is 0, of white 8588.
    EXPECT_DOUBLE_EQ(extdata.gamma_gray[0], 0.0);
    EXPECT_EQ(Verify16t16Sc9931(&rec), kSc9931Consistent);
}

// Verify16t16Sc9931 finds a corrupted word; the check itself compares
// nothing: it decodes what the words hold and returns the record.
TEST_F(Sc9931Test, CheckFailsOnOneFlippedBit) {
    oecalcpara rec = Rec(0);
    ASSERT_EQ(
        Calc16t16Sc9931_format_dm(Calc16t16Sc9931(CalcTestDataSc9931(OecalcSc9931(&rec), &err))),
        &rec);
    for (int* word : {&extdata.dm_low[5], &extdata.dm_step[40], &extdata.dm_hi[300]}) {
        const int keep = *word;
        *word ^= 1 << 3;
        EXPECT_EQ(Verify16t16Sc9931(&rec), kSc9931DmMismatch);
        *word = keep;
    }
    // With a word off its table the inputs are still decoded from it.
    ASSERT_EQ(Check16t16Sc9931(&rec), &rec);
    const int32_t before = extdata.chk[0];
    extdata.dm_hi[0] |= 1;
    extdata.chk[0] = -1;
    EXPECT_EQ(Check16t16Sc9931(&rec), &rec);
    EXPECT_NE(extdata.chk[0], -1);
    extdata.dm_hi[0] &= ~1;
    EXPECT_EQ(Check16t16Sc9931(&rec), &rec);
    EXPECT_EQ(extdata.chk[0], before);
    EXPECT_EQ(Verify16t16Sc9931(nullptr), kSc9931NothingToCheck);
}

TEST_F(Sc9931Test, GammaSplitLayoutKeepsItsColumnsAboveTheFloor) {
    // Mode 16: T6, 29 columns, gamma split.
    int at = 0;
    while (ntMode9931[at].nModeId != 16) ++at;
    oecalcpara rec = Rec(at, 2000, 4, 1.2);
    ASSERT_EQ(OecalcSc9931(&rec), &rec);
    for (int c = 1; c < 29; ++c) EXPECT_GE(table[c], 8) << c;
    EXPECT_GE(extdata.level_split[0], 0);
    ASSERT_EQ(Chain(rec), &rec);
    // T6: low codes shifted left by 3 in the DM words.
    EXPECT_EQ(extdata.dm_low[2 * 10], extdata.low_table_cmp[10] << 3);
}

// Worked by hand (python3) on the rows of modes 8, 16 and 17, gamma 2.8,
// pulse 4: the fixed low-width table, the gamma split above R x low time, and
// the small-OE ladder with its split above 63 x b10.
TEST_F(Sc9931Test, FixedLowWidthsGammaSplitAndSmallOeLadder) {
    auto row = [](int id) {
        int at = 0;
        while (ntMode9931[at].nModeId != id) ++at;
        return at;
    };
    // Mode 8: F = 640 x 64, widths 2, 3, 4, 5, 4, 8, ... x F / 4098.
    oecalcpara rec = Rec(row(8), 640, 4, 1.2);
    ASSERT_EQ(OecalcSc9931(&rec), &rec);
    const int fixed[14] = {20, 30, 40, 50, 40, 80, 120, 160, 200, 200, 200, 200, 200, 160};
    for (int k = 0; k < 14; ++k) EXPECT_EQ(extdata.low_oe[k], fixed[k]) << k;

    // Mode 16: F = 2000 x 64, the split starts at the first level at or
    // above 64 x 64.
    rec = Rec(row(16), 2000, 4, 1.2);
    ASSERT_EQ(OecalcSc9931(&rec), &rec);
    EXPECT_EQ(extdata.level_split[0], 75);
    EXPECT_EQ(extdata.hi_oe[0], 16);
    EXPECT_EQ(extdata.hi_oe[1], 18);
    EXPECT_EQ(extdata.hi_oe[27], 150);

    // Mode 17, minimum 9: t = 3, ladder 9, 12, 15, 18, 21, 33 x 5, 28.875.
    rec = Rec(row(17), 1000, 9, 1.2);
    ASSERT_EQ(OecalcSc9931_t6_64_m1_small_oe(&rec), &rec);
    const int ladder[11] = {9, 12, 15, 18, 21, 33, 33, 33, 33, 33, 28};
    for (int k = 0; k < 11; ++k) EXPECT_EQ(extdata.low_oe[k], ladder[k]) << k;
    EXPECT_EQ(extdata.level_split[0], 72);
    EXPECT_EQ(extdata.level_split[1], 78);
    // The first columns stay at the floor 9 + 4.
    EXPECT_EQ(extdata.hi_oe[0], 13);
    EXPECT_EQ(extdata.hi_oe[27], 61);
    EXPECT_EQ(extdata.hi_oe[28], 75);
    for (int c = 1; c < 30; ++c) EXPECT_EQ(table[c], extdata.hi_oe[c - 1]) << c;

    // The test routine: every low width at the minimum, split above 64 x 9.
    rec = Rec(row(17), 1000, 9, 1.2);
    ASSERT_EQ(OecalcSc9931_t3_64_m1_test_oe(&rec), &rec);
    for (int k = 0; k < 11; ++k) EXPECT_EQ(extdata.low_oe[k], 9) << k;
    EXPECT_EQ(extdata.level_split[0], 48);
    EXPECT_EQ(extdata.hi_oe[0], 13);
    EXPECT_EQ(extdata.hi_oe[28], 85);
}

TEST_F(Sc9931Test, TestDriverIsNotInTheLibrary) {
    // Without the debug option the driver and its files do not exist.
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "sc9931_test"), nullptr);
}

}  // namespace
