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

// Mode 0, row time 720, scale 1.0 and minimum 180: bit 13's width (180)
// equals the minimum and is not short, so bits 10, 9, 8 are the only short
// ones and the third case ramps up to bit 12 (l = 12, d = 90).
TEST_F(Sc9931Test, WidthEqualToTheMinimumIsNotShort) {
    oecalcpara rec = Rec(0, 720, 180, 1.0);
    ASSERT_EQ(OecalcSc9931(&rec), &rec);
    const int low[6] = {180, 270, 360, 450, 540, 180};
    for (int k = 8; k <= 13; ++k) EXPECT_EQ(extdata.low_oe[k], low[k - 8]) << k;
    const int column0[12] = {180, 270, 180, 180, 180, 180, 180, 360, 180, 450, 180, 540};
    for (int r = 0; r < 12; ++r) {
        EXPECT_EQ(table[r * 4], column0[r]) << r;
        EXPECT_EQ(table[r * 4 + 1], 180) << r;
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

// Fixed-minimum mode (scale 8.0, minimum 9 on entry, pulse 4), worked by hand
// in python3: the fixed low-width table of mode 8 wins over the entry
// minimum; on mode 17 the ladder starts from 4 (4, 5, 6, 7, 8, 12 x 5, 10.5),
// the split starts at the first level at or above 63 x 10.5, the high
// columns' floor is the record's minimum now in force plus the pulse (8, not
// 13), and every low width is the minimum given on entry.
TEST_F(Sc9931Test, FixedMinimumModeWithWeightsAndGammaSplit) {
    auto row = [](int id) {
        int at = 0;
        while (ntMode9931[at].nModeId != id) ++at;
        return at;
    };
    oecalcpara rec = Rec(row(8), 640, 9, 8.0);
    ASSERT_EQ(OecalcSc9931(&rec), &rec);
    EXPECT_EQ(rec.min_oe, 4);
    const int fixed[14] = {20, 30, 40, 50, 40, 80, 120, 160, 200, 200, 200, 200, 200, 160};
    for (int k = 0; k < 14; ++k) EXPECT_EQ(extdata.low_oe[k], fixed[k]) << k;

    rec = Rec(row(17), 1000, 9, 8.0);
    ASSERT_EQ(OecalcSc9931_t6_64_m1_small_oe(&rec), &rec);
    EXPECT_EQ(rec.min_oe, 4);
    EXPECT_DOUBLE_EQ(extdata.bit_width[5], 12.0);
    EXPECT_DOUBLE_EQ(extdata.bit_width[10], 10.5);
    EXPECT_EQ(extdata.level_split[0], 50);
    EXPECT_EQ(extdata.level_split[1], 57);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(extdata.hi_oe[c], 8) << c;
    EXPECT_EQ(extdata.hi_oe[28], 85);
    for (int k = 0; k < 11; ++k) EXPECT_EQ(extdata.low_oe[k], 9) << k;
}

TEST_F(Sc9931Test, TestDriverIsNotInTheLibrary) {
    // Without the debug option the driver and its files do not exist.
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "sc9931_test"), nullptr);
}

}  // namespace

namespace {

// A hand-made three-row, four-column T3 table (rows show bits 13, 2 and 1)
// under the real test codes; every expected value worked by hand (python3)
// from the test-data and 16-to-16 rules.
class Sc9931SmallTable : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(&extdata, 0, sizeof(extdata));
        mode = ntMode9931[0];
        mode.subframeCount9931 = 3;
        mode.tWeight9931 = 4;
        const int rowBit[3] = {13, 2, 1};
        const int oe[3][4] = {{100, 10, 20, 30}, {50, 11, 21, 31}, {7, 12, 22, 32}};
        for (int r = 0; r < 3; ++r) {
            extdata.row_bit[r] = rowBit[r];
            extdata.bit_count[rowBit[r]] = 1;
            for (int c = 0; c < 4; ++c) extdata.oe_copy[r * 4 + c] = oe[r][c];
        }
        extdata.gamma = 2.8;
    }
    oecalcpara* Run(int variant, bool align = false) {
        mode.nVariant9931 = variant;
        rec = oecalcpara{&mode, 720, 4, 4, 1.2, 64.0, 2.8, 65535.0, nullptr};
        if (CalcTestDataSc9931(&rec, &err) != &rec) return nullptr;
        extdata.align = align ? 1 : 0;
        return Calc16t16Sc9931(&rec);
    }
    ntmode9931rec mode{};
    oecalcpara rec{};
    const errsc9931 err{{1, 2, 3}, {5, 6, 7}, {2, 3, 4}};
};

TEST_F(Sc9931SmallTable, EqualColumnsAddendsGainsAndTables) {
    ASSERT_EQ(Run(0), &rec);
    // White: the lit low widths 157 plus an addend each, times the gain,
    // plus the nine high widths 189 with their addends.
    const double white[3] = {554, 732, 916};
    const double bit13[3] = {101, 102, 103};  // no high light: no gain
    for (int ch = 0; ch < 3; ++ch) {
        EXPECT_DOUBLE_EQ(extdata.test_data[ch][1], white[ch]) << ch;
        EXPECT_DOUBLE_EQ(extdata.test_data[ch][17], bit13[ch]) << ch;
    }
    EXPECT_DOUBLE_EQ(extdata.test_data[0][42], 64.0);  // (7 + 1) x 2 + 33 + 3 x 5
    // Entry 5 (bit 1) is the first lit one: start 8, step 51 - 8.
    EXPECT_DOUBLE_EQ(extdata.gamma_start, 8.0 * 65535 / 554);
    EXPECT_DOUBLE_EQ(extdata.gamma_step, 43.0 * 65535 / 554);
    const std::pair<int, int> low[] = {{189, 0},     {190, 2},     {1211, 4},   {2589, 8194},
                                       {3799, 8196}, {3800, 8198}, {4095, 8198}};
    for (const auto& [at, code] : low) EXPECT_EQ(extdata.low_table[at], code) << at;
    // Compressed: steps of 4 from entry 512 on, of 8 from entry 768 on.
    const std::pair<int, int> cmp[] = {{622, 2}, {623, 4}, {843, 6}, {844, 8192}, {960, 8194}};
    for (const auto& [at, code] : cmp) EXPECT_EQ(extdata.low_table_cmp[at], code) << at;
    EXPECT_NEAR(extdata.hi_level[1], 5678.1227, 1e-3);
    EXPECT_NEAR(extdata.hi_step[0], 4.980809, 1e-6);
    EXPECT_NEAR(extdata.hi_step[300], 9.961619, 1e-6);
    EXPECT_EQ(extdata.hi_index[300], 3);
    EXPECT_EQ(extdata.map16[2048], 49154);
    EXPECT_EQ(extdata.map16[3071], 57348);
    // A top level as low as level 1 puts full scale 6008 low steps above
    // it: the low index is held at 3799, inside the table.
    extdata.test_data[0][79] = extdata.test_data[0][77];
    ASSERT_EQ(Calc16t16Sc9931_m0_unlimited(&rec), &rec);
    EXPECT_EQ(extdata.map16[3071], 49152 + 8196);
    EXPECT_EQ(extdata.map16[2048], 49152 + 8194);
    EXPECT_EQ(extdata.gamma_inc[1], 947);
}

TEST_F(Sc9931SmallTable, GammaSplitColumnsCodesByCountAndRoundedLevels) {
    ASSERT_EQ(Run(1), &rec);
    // White: columns 0 to 2 in full (253), column 3 lit in every row with
    // one addend each.
    const double white[3] = {349, 352, 355};
    for (int ch = 0; ch < 3; ++ch) EXPECT_DOUBLE_EQ(extdata.test_data[ch][1], white[ch]) << ch;
    EXPECT_DOUBLE_EQ(extdata.test_data[0][40], 157.0);
    const int q[4] = {0, 29440, 35584, 47488};
    for (int h = 0; h < 4; ++h) EXPECT_EQ(extdata.hi_level_q[h], q[h]) << h;
    const int hiCode[4] = {0, 16377, 16383, 16383};
    for (int a = 0; a < 4; ++a) {
        EXPECT_EQ(extdata.hi_code[a], hiCode[a]) << a;
        EXPECT_EQ(extdata.low_table_cmp[960 + a], hiCode[a]) << a;
    }
    EXPECT_EQ(extdata.low_table[1020], 4);
    EXPECT_EQ(extdata.low_table[3200], 8198);
    EXPECT_DOUBLE_EQ(extdata.hi_step[0], 9.2);
    EXPECT_DOUBLE_EQ(extdata.hi_step[300], 3968.0);
    EXPECT_DOUBLE_EQ(extdata.hi_step[511], 6015.0);  // 18047 / 3 in integers
    EXPECT_EQ(extdata.hi_offset[511], 17920.0);
    EXPECT_EQ(extdata.map16[2048], 32761);
    EXPECT_EQ(extdata.map16[3071], 65535);
    // A top level above full scale is never reached: input 523264 maps as
    // 65535 on level 2 (step 13144, low index 2).
    extdata.test_data[0][79] = 400;
    ASSERT_EQ(Calc16t16Sc9931_m1_bitsunlimited(&rec), &rec);
    EXPECT_EQ(extdata.map16[3071], 2 * 16384 + 16383);
}

TEST_F(Sc9931SmallTable, AlignedInputsAreScaledByTheGammaStep) {
    const int32_t equal[3] = {2, 16386, 32768};
    const int32_t split[3] = {2, 6, 8194};
    for (int variant : {0, 1}) {
        SCOPED_TRACE(variant);
        ASSERT_EQ(Run(variant, true), &rec);
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(extdata.map16[i], (variant == 0 ? equal : split)[i - 1]) << i;
        ASSERT_EQ(Run(variant, false), &rec);
        EXPECT_EQ(extdata.map16[3], 0);
        // A step of 0.5 scales by 1.5: inputs 3792 and 6272 become 5688
        // (just above level 1) and 9408 (low index 1021).
        extdata.align = 1;
        extdata.gamma_step = 0.5;
        ASSERT_EQ(Calc16t16Sc9931(&rec), &rec);
        EXPECT_EQ(extdata.map16[variant == 0 ? 1242 : 1416], variant == 0 ? 16384 : 4);
    }
}

TEST_F(Sc9931SmallTable, LowCodeListsAndTheirCandidates) {
    const uint16_t list[3] = {0, 2, 8192};
    mode.pR0Code = list;
    mode.nR0Count = 3;
    // Equal columns: the list, then every code from 8192 up; 4 is never tried.
    ASSERT_EQ(Run(0), &rec);
    EXPECT_EQ(extdata.low_table[1211], 2);
    EXPECT_EQ(extdata.low_table[2589], 8194);
    // Gamma split: the listed codes only, and the count-2 code filled from 1.
    ASSERT_EQ(Run(1), &rec);
    EXPECT_EQ(extdata.low_table[2180], 8192);
    const int hiCode[3] = {0, 2, 2};
    for (int a = 0; a < 3; ++a) EXPECT_EQ(extdata.hi_code[a], hiCode[a]) << a;
}

// The check decodes what the DM words hold: words set by hand for a T6 mode
// (low codes shifted by 3), every input worked by hand from the decoding
// steps, with the segment edges of the compressed index and the bounds of
// the low level.
TEST_F(Sc9931SmallTable, CheckDecodesHandMadeDmWords) {
    mode.tSteps9931 = 5;
    for (int n = 0; n < 1024; ++n) extdata.dm_low[n] = n << 3;
    const int32_t hi[10] = {0,
                            (2 << 12) | (1 << 9) | 100,
                            (3 << 9) | 500,
                            (1 << 12) | (2 << 9) | 300,
                            (1 << 12) | 10,
                            0,
                            0,
                            (3 << 9) | 223,
                            (1 << 9) | 380,
                            250};
    const int32_t step[10] = {1,      (2 << 10) | 5, 0x4001, 0x4000 | (2 << 10) | 3, 4, 1, 1,
                              0x4001, 0x4001,        0x4001};
    for (int j = 0; j < 10; ++j) {
        extdata.dm_hi[j] = hi[j];
        extdata.dm_step[j] = step[j];
    }
    struct Case {
        int x, equal, split;
    };
    const Case cases[] = {
        {130, 2 * 2048 + 322, 2 * 2048 + 1023},  // level 161; split: 63 at most
        {256, 1023, 863},                        // level 4000: 3839, or 3199 (index 943)
        {388, 2048 + 200, 2048 + 1023},          // (1204 >> 2) / 3 = 100; split: 63
        {514, 2048 + 6, 2048 + 903},             // 12 / 4 = 3; split: entry 960 + 3
        {903, 511, 511},                         // level 1791: index 767
        {904, 513, 513},                         // level 1792: index 768
        {1031, 1022, 1022},                      // level 767: index 511
        {1032, 1, 1},                            // level 768: index 512
        {1157, 510, 510},                        // level 255
        {1158, 512, 512},                        // level 256: index 256
    };
    for (int variant : {0, 1}) {
        mode.nVariant9931 = variant;
        rec = oecalcpara{&mode, 720, 4, 4, 1.2, 64.0, 2.8, 65535.0, nullptr};
        ASSERT_EQ(variant == 0 ? Check16t16Sc9931_m0(&rec) : Check16t16Sc9931_m1(&rec), &rec);
        for (const Case& c : cases)
            EXPECT_EQ(extdata.chk[c.x], variant == 0 ? c.equal : c.split) << variant << " " << c.x;
    }
}

TEST_F(Sc9931SmallTable, OutputWordsAndDmWordsOfOtherLayouts) {
    for (int i = 0; i < 3072; ++i) extdata.map16[i] = 100000 + i;
    extdata.dm_low[7] = -5;
    mode.nVariant9931 = 2;
    rec = oecalcpara{&mode, 720, 4, 4, 1.2, 64.0, 2.8, 65535.0, nullptr};
    ASSERT_EQ(Calc16t16Sc9931_format_dm(&rec), &rec);
    EXPECT_EQ(extdata.dm_low[7], -5);  // left as they were
    const std::pair<const int32_t*, int> words[] = {
        {&extdata.dm_out_a[0], 100000},    {&extdata.dm_out_a[1], 100512},
        {&extdata.dm_out_a[1023], 101023}, {&extdata.dm_out_b[0], 101024},
        {&extdata.dm_out_b[1023], 102047}, {&extdata.dm_out_c[0], 102048},
        {&extdata.dm_out_c[1023], 103071}};
    for (const auto& [word, want] : words) EXPECT_EQ(*word, want);
}

TEST_F(Sc9931SmallTable, LightOfTheGammaCodes) {
    extdata.gamma_code[0] = (2 << 14) | (1 << 13) | 2;  // high part 2, rows 0 and 2 lit
    extdata.gamma_code[1] = (3 << 14) | 4;              // high part 3, row 1 lit
    mode.nVariant9931 = 0;
    rec = oecalcpara{&mode, 720, 4, 4, 1.2, 64.0, 2.8, 65535.0, nullptr};
    ASSERT_EQ(CalcgammagraySc9931_m0(&rec), &rec);
    EXPECT_DOUBLE_EQ(extdata.gamma_gray[0], 107 + 96);
    EXPECT_DOUBLE_EQ(extdata.gamma_gray[1], 50 + 189);
    ASSERT_EQ(CalcgammagraySc9931_m1(&rec), &rec);
    EXPECT_DOUBLE_EQ(extdata.gamma_gray[0], 190 + 42);
    EXPECT_DOUBLE_EQ(extdata.gamma_gray[1], 253 + 31);
}

}  // namespace
