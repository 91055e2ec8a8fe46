// Test gamma and test data of the 9929 family, the Nuvalo tables and the
// gamma codes read back from the DM words.
#include <memory>
#include <string>

#include "Fixture16t16.h"
#include "TestData9929.h"

namespace {

class TestData9929Test : public Data16t16Test {
protected:
    // The mode starts value-initialised, so each pointer and count not set here is null or zero;
    // tests that expect a null table after a selection rely on that. nT and nT2 get the same
    // period count.
    ntmodext Mode(int id, int periods = 5) {
        ntmodext m{};
        m.nMode = id;
        m.nT = m.nT2 = periods;
        return m;
    }
};

TEST_F(TestData9929Test, NuvaloStaircaseOfFivePeriodsAtScaleFour) {
    ntmodext m = Mode(175, 5);
    // Just under the threshold of 4.0 the table must hold plain 7 T values; the same mode at
    // exactly 4.0 below gets the staircase.
    create_sc9930_testgammaNuvalo(&m, 3.99);
    for (int i = 0; i < 256; ++i) ASSERT_EQ(testgamma_Nuvalo[i], test_gamma_7T[i]) << i;

    create_sc9930_testgammaNuvalo(&m, 4.0);
    // A code is the base of its group of eight plus a rise of 1024 for every second entry. The
    // bases are 4096 x (2^k - 1), k = 0..4. For i = 19: group 2, base 12288, within 1, so entry 60
    // holds 13312.
    const int within[8] = {0, 0, 1, 1, 2, 2, 3, 3};
    const int bases[5] = {0, 4096, 12288, 28672, 61440};
    for (int i = 0; i < 64; ++i) {
        // The group index stops at 4, so i = 32..63 all build on 61440 and the last 32 entries
        // repeat one group of eight four times.
        const int base = bases[i / 8 < 4 ? i / 8 : 4];
        EXPECT_EQ(testgamma_Nuvalo[41 + i], base + within[i % 8] * 1024) << 41 + i;
    }
    // The other entries keep the 7 T table.
    for (int i = 0; i < 256; ++i)
        if (i < 41 || i > 104) {
            ASSERT_EQ(testgamma_Nuvalo[i], test_gamma_7T[i]) << i;
        }
    // The high code is the code divided by 1024: entry 104 holds 61440 + 3072 = 64512, which is 63
    // x 1024.
    EXPECT_EQ(testgamma_Nuvalo_hicode[63], 63);
}

TEST_F(TestData9929Test, NuvaloStaircaseOfSevenAndEightPeriods) {
    ntmodext m = Mode(175, 7);
    create_sc9930_testgammaNuvalo(&m, 4.0);
    // With seven periods eight neighbouring entries share one code: the first eight are 0 and the
    // last eight reach 63 x 1024 = 64512.
    for (int i = 41; i <= 48; ++i) EXPECT_EQ(testgamma_Nuvalo[i], 0) << i;
    for (int i = 97; i <= 104; ++i) EXPECT_EQ(testgamma_Nuvalo[i], 64512) << i;

    // Eight periods rebuild nothing, yet the selection points at the table
    // and clears the low-code and replacement tables.
    m = Mode(175, 8);
    // These members are set to real tables and counts first, so the null and zero checks below can
    // pass only if the selection clears them.
    m.pLowCode = m.pLowTbl = T4_56_lowtbl;
    m.nLowCode = m.nLowTbl = 67;
    m.pRepHi = m.pRepHiJian = rep_4t_3840_hi;
    sc9929settestgammajianNuvalo(&m, 4.0);
    // The seven-period call has just written to this same global table, so the match also shows
    // that nothing of that staircase is left over.
    for (int i = 0; i < 256; ++i) ASSERT_EQ(testgamma_Nuvalo[i], test_gamma_7T[i]) << i;
    EXPECT_EQ(m.pTestGamma16t16, &testgamma_Nuvalo);
    EXPECT_EQ(m.pLowCode, nullptr);
    EXPECT_EQ(m.pLowTbl, nullptr);
    EXPECT_EQ(m.nLowCode, 0);
    EXPECT_EQ(m.nLowTbl, 0);
    EXPECT_EQ(m.pRepHi, nullptr);
    EXPECT_EQ(m.pRepHiJian, nullptr);
}

TEST_F(TestData9929Test, NuvaloStaircaseOfFourAndSixPeriods) {
    // Four periods: t(i >> 4) x 8 + ((i >> 1) & 7); six: t(min(i >> 3, 5)) x 2
    // + ((i >> 2) & 1), worked by hand for these levels (41 + i).
    struct Case {
        int periods;
        std::vector<std::pair<int, int32_t>> entries;  // i, code
    };
    // Here t(k) = 2^k - 1, and the result is multiplied by 1024. Four periods, i = 33: t(2) x 8 +
    // (16 & 7) = 24, so 24576. Six periods, i = 12: t(1) x 2 + (3 & 1) = 3, so 3072. Six periods
    // cap the exponent at 5, so i = 40 gives 31 x 2 = 62, or 63488.
    const std::vector<Case> cases = {
        {4,
         {{1, 0},
          {2, 1024},
          {15, 7168},
          {16, 8192},
          {31, 15360},
          {33, 24576},
          {48, 57344},
          {63, 64512}}},
        {6,
         {{3, 0},
          {4, 1024},
          {8, 2048},
          {12, 3072},
          {16, 6144},
          {24, 14336},
          {40, 63488},
          {44, 64512},
          {63, 64512}}},
    };
    for (const Case& c : cases) {
        ntmodext m = Mode(175, c.periods);
        create_sc9930_testgammaNuvalo(&m, 4.0);
        for (const auto& [i, code] : c.entries)
            EXPECT_EQ(testgamma_Nuvalo[41 + i], code) << c.periods << " periods, " << i;
    }
}

TEST_F(TestData9929Test, TestDataRoutinesPickTheirSelectorByModeAndScale) {
    // Every source tells itself apart at entry 43 (step 2 of the 8-step
    // window from 41): test gamma 1043, replacement 302, jian test gamma code
    // 1024 (bit 10, weight 11), jian replacement 402. Entry 7 is the jian
    // code 8 (bit 3, weight 4) when the weights ran, else scaled.
    int32_t gamma[256];
    for (int i = 0; i < 256; ++i) gamma[i] = 1000 + i;
    int32_t rep[128], repJian[128];
    for (int j = 0; j < 128; ++j) {
        rep[j] = 300 + j;
        repJian[j] = 400 + j;
    }
    // Bit b weighs b + 1, so a weight sum tells which bits were set: code 1024 gives 11 and code 8
    // gives 4, values that no other source in this test produces at those entries.
    double weights[16];
    for (int b = 0; b < 16; ++b) weights[b] = b + 1;
    enum Routine { Nuvalo, Jian, Normal };
    struct Case {
        Routine routine;
        int id;
        double r0;
        bool weighted;
        double at43, at7;
    };
    // Before the call entry j holds j + 1. The first and last window steps, 42 and 49, add up to
    // 91, so scaling multiplies by 65535 / 91, about 720.2: entry 7 goes from 8 to about 5761,
    // entry 43 from 44 to about 31687.
    const double scaled7 = 65535.0 * 8 / 91;  // steps 42 .. 49 unscaled: 42 + 49
    const double scaled43 = 65535.0 * 44 / 91;
    // at43 names the source that filled the window, at7 tells whether the weights ran. The normal
    // routine in mode 84 at 1.5 gives 11 and 4 with weights, but 302 and a scaled entry 7 without
    // them. Mode 42 is scaled even though weights are supplied, so both the mode and a non-null
    // pointer decide.
    const std::vector<Case> cases = {
        {Jian, 84, 1.5, true, 402, 4},
        {Jian, 169, 1.19, true, 1024, 4},
        {Jian, 42, 1.0, true, 1024, scaled7},
        {Jian, 175, 1.8, true, scaled43, scaled7},
        {Normal, 169, 1.0, true, 1043, 4},
        {Normal, 84, 1.5, true, 11, 4},
        {Normal, 84, 1.5, false, 302, scaled7},
        {Normal, 42, 1.5, true, 302, scaled7},
        {Normal, 93, 1.8, true, scaled43, scaled7},
        {Nuvalo, 175, 1.0, true, scaled43, scaled7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.routine) + " mode " + std::to_string(c.id) + " at " +
                     std::to_string(c.r0));
        ntmodext m = Mode(c.id);
        m.pWeights = c.weighted ? weights : nullptr;
        // All four sources are offered in each case, so the value at entry 43 depends on the
        // routine's choice and not on which pointer happened to be set.
        m.pTestGamma = &gamma;
        m.pTestGamma16t16 = &test_gamma_NEW_16T16;
        m.pRepHi = rep;
        m.pRepHiJian = repJian;
        std::array<double, 256> curve{};
        // The loop stops at 254 and leaves entry 255 at 0, so the 65535 checked there must have
        // been written by the routine, whichever source it took.
        for (int j = 0; j < 255; ++j) curve[j] = j + 1;
        const testdataoff* window = &testdatainfo[4];
        if (c.routine == Nuvalo)
            sc9929dealtestdatajianNuvalo(&m, window, curve.data(), 256, c.r0);
        else if (c.routine == Jian)
            sc9929dealtestdatajian(&m, window, curve.data(), 256, c.r0);
        else
            sc9929dealtestdata(&m, window, curve.data(), 256, c.r0);
        EXPECT_DOUBLE_EQ(curve[43], c.at43);
        EXPECT_DOUBLE_EQ(curve[7], c.at7);
        EXPECT_DOUBLE_EQ(curve[255], 65535.0);
    }
}

TEST_F(TestData9929Test, Nuvalo9961SelectionSetsBothLowCodeTablesOnlyForMode93) {
    ntmodext m = Mode(93);
    // A stale replacement pointer is planted here, because the selection has to remove it and not
    // merely leave a null one alone.
    m.pRepHiJian = rep_4t_3840_hi;
    sc9961settestgammajianNuvalo(&m, 1.0);
    EXPECT_EQ(m.pTestGamma16t16, &test_gamma_7T_9961);
    EXPECT_EQ(m.pRepHiJian, nullptr);
    EXPECT_EQ(m.pLowCode, T5_60_LOWBCODE);
    EXPECT_EQ(m.pLowTbl, T5_60_LOWBCODE);
    EXPECT_EQ(m.nLowCode, 389);
    EXPECT_EQ(m.nLowTbl, 389);
    // Mode 92 still gets the 9961 table, but its low-code members keep the null and zero they
    // started with.
    ntmodext other = Mode(92);
    sc9961settestgammajianNuvalo(&other, 1.0);
    EXPECT_EQ(other.pTestGamma16t16, &test_gamma_7T_9961);
    EXPECT_EQ(other.pLowCode, nullptr);
    EXPECT_EQ(other.nLowTbl, 0);
}

TEST_F(TestData9929Test, JianTestGammaByModeAndScale) {
    using Tbl = const int32_t(*)[256];
    // The table is held as a pointer to a whole 256-entry array, the type of the mode's member, so
    // the comparison below is by identity and not by content.
    struct Row {
        int id;
        double r0;
        Tbl gamma;
        const int32_t* rep;
    };
    // Below 1.2 and at 1.8 the rows expect the plain table without a replacement. Between them
    // modes 169, 93 and 83 get three different tables at 1.2, 1.5 and 1.7, while 84 and 170 get
    // the same one at 1.2 and at 1.75. Each special gamma table comes with its matching
    // replacement, and the two must change together.
    const Row rows[] = {
        {175, 1.19, &test_gamma_NEW_16T16, nullptr},
        {169, 1.2, &test_gamma_NEW_16T16_6t_3600_dn, rep_hi_jian_5t_3600_dn},
        {93, 1.5, &test_gamma_NEW_16T16_6t_3600_dn_v2, rep_hi_jian_5t_3600_dn_v2},
        {83, 1.7, &test_gamma_NEW_16T16_6t_3600_dn_v3_1111, rep_hi_jian_5t_3600_dn_v3_1111},
        {175, 1.8, &test_gamma_NEW_16T16, nullptr},
        {170, 1.1, &test_gamma_NEW_16T16, nullptr},
        {84, 1.2, &test_gamma_NEW_16T16_4t_3840_dn, rep_hi_jian_4t_3840_dn},
        {170, 1.75, &test_gamma_NEW_16T16_4t_3840_dn, rep_hi_jian_4t_3840_dn},
        {84, 1.8, &test_gamma_NEW_16T16, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.id) + " at " + std::to_string(r.r0));
        ntmodext m = Mode(r.id);
        // No row expects this pointer, so both a null and a new replacement prove that the call
        // wrote the member.
        m.pRepHiJian = rep_4t_3840_hi;
        sc9929settestgammajian(&m, r.r0);
        EXPECT_EQ(m.pTestGamma16t16, r.gamma);
        EXPECT_EQ(m.pRepHiJian, r.rep);
    }
    // Other modes are left alone.
    ntmodext other = Mode(42);
    other.pRepHiJian = rep_4t_3840_hi;
    sc9929settestgammajian(&other, 1.3);
    EXPECT_EQ(other.pTestGamma16t16, nullptr);
    EXPECT_EQ(other.pRepHiJian, rep_4t_3840_hi);
}

TEST_F(TestData9929Test, NormalAndNuvaloTestGammaByModeAndScale) {
    ntmodext m = Mode(93);
    m.pRepHi = rep_4t_3840_hi;
    sc9929settestgamma(&m, 1.0);
    EXPECT_EQ(m.pTestGamma, &test_gamma_5T);
    EXPECT_EQ(m.pRepHi, nullptr);
    m = Mode(170);
    sc9929settestgamma(&m, 1.79);
    EXPECT_EQ(m.pTestGamma, &test_gamma_4t_dn_hi);
    EXPECT_EQ(m.pRepHi, rep_4t_3840_hi);
    // The mode is deliberately not rebuilt between 1.79 and 1.8: the replacement set by the call
    // before is still there, and crossing the threshold has to clear it.
    sc9929settestgamma(&m, 1.8);
    EXPECT_EQ(m.pTestGamma, &test_gamma_4T);
    EXPECT_EQ(m.pRepHi, nullptr);
    m = Mode(42);
    sc9929settestgamma(&m, 1.0);
    EXPECT_EQ(m.pTestGamma, nullptr);

    struct Row {
        int id;
        double r0;
        const int32_t* low;
        int count;
        const int32_t* rep;
    };
    // The replacement is preset to rep_4t_3840_hi, which is also what 178 and 179 must end with.
    // Mode 42 has it cleared and still gets the 7 T table, unlike in sc9929settestgammajian, which
    // leaves that mode untouched. Each low-code table goes with its own entry count.
    const Row rows[] = {
        {175, 2.0, T5_60_low_Nuvalo, 146, nullptr},
        {84, 1.5, nullptr, 0, rep_hi_jian_4t_3840_dn},
        {170, 1.8, nullptr, 0, nullptr},
        {179, 1.0, T3_56_lowtbl_54, 55, rep_4t_3840_hi},
        {178, 1.0, T4_56_lowtbl, 67, rep_4t_3840_hi},
        {42, 1.0, nullptr, 0, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        ntmodext n = Mode(r.id);
        n.pRepHiJian = rep_4t_3840_hi;
        sc9929settestgammajianNuvalo(&n, r.r0);
        EXPECT_EQ(n.pTestGamma16t16, &test_gamma_7T);
        EXPECT_EQ(n.pLowTbl, r.low);
        EXPECT_EQ(n.nLowTbl, r.count);
        EXPECT_EQ(n.pRepHiJian, r.rep);
    }
}

// The six-slot test gamma follows layout row 2 (8 - nT2): single bits from
// entry 4, the base 2048 at 25 with 2048 + (1 << b) for b = 0..10 after it,
// and 32 steps of 2048 from entry 41.
TEST_F(TestData9929Test, SixSlotTestGammaFollowsItsLayoutRow) {
    // The zero fill is part of the expectation: entries 0..3, 20..24, 37..40 and those from 73 up
    // must be 0 in the table too, since all 256 are compared. The last step, entry 72, is 31 x
    // 2048 = 63488.
    int32_t expected[256] = {};
    for (int b = 0; b < 16; ++b) expected[4 + b] = 1 << b;
    expected[25] = 2048;
    for (int b = 0; b <= 10; ++b) expected[26 + b] = 2048 + (1 << b);
    for (int k = 0; k < 32; ++k) expected[41 + k] = k * 2048;
    for (int i = 0; i < 256; ++i) EXPECT_EQ(test_gamma_6T[i], expected[i]) << i;
}

TEST_F(TestData9929Test, TestDataFromBitWeights) {
    // Mode 170 at 1.5 with weights: the curve is the weight sums, no test
    // codes and no scaling.
    double weights[16];
    for (int b = 0; b < 16; ++b) weights[b] = b + 1;
    ntmodext m = Mode(170);
    m.pWeights = weights;
    // The weight sums follow the codes of this table, not those of pTestGamma, which is set as
    // well to show that it is not used here.
    m.pTestGamma16t16 = &test_gamma_NEW_16T16;
    m.pTestGamma = &test_gamma_4T;
    std::array<double, 256> curve;
    // The array is filled with 7 so that the 0 expected at entry 200 shows an overwritten entry: a
    // code without set bits sums to 0.
    curve.fill(7.0);
    sc9929dealtestdata(&m, &testdatainfo[4], curve.data(), 256, 1.5);
    EXPECT_DOUBLE_EQ(curve[4 + 3], 4.0);           // code 8: bit 3
    EXPECT_DOUBLE_EQ(curve[28 + 2], 15.0 + 3.0);   // 16384 + 4
    EXPECT_DOUBLE_EQ(curve[41 + 3], 10.0 + 11.0);  // 1536 = bits 9, 10
    EXPECT_DOUBLE_EQ(curve[200], 0.0);
    EXPECT_DOUBLE_EQ(curve[255], 65535.0);

    // Without weights only the marker is set.
    m.pWeights = nullptr;
    // After a refill an entry that still holds 7 proves that a null weight pointer stops the sums,
    // while entry 255 is marked all the same.
    curve.fill(7.0);
    calc_testgammaval_by_weight(&m, curve.data());
    EXPECT_DOUBLE_EQ(curve[100], 7.0);
    EXPECT_DOUBLE_EQ(curve[255], 65535.0);

    // Below 1.2 the normal test data writes the test codes over the window.
    ntmodext n = Mode(93);
    n.pTestGamma = &test_gamma_5T;
    std::array<double, 256> c{};
    // The window begins with plain step numbers, so entry 46 has to change from 5 to the code
    // 20480.
    for (int k = 0; k < 16; ++k) c[41 + k] = k;
    sc9929dealtestdata(&n, &testdatainfo[3], c.data(), 256, 1.0);
    EXPECT_DOUBLE_EQ(c[41 + 5], 5.0 * 4096);
    EXPECT_DOUBLE_EQ(c[255], 65535.0);
}

TEST_F(TestData9929Test, GammaCodesFromDmWords) {
    auto w = std::make_unique<new16t16tmp>();
    // Eight neighbouring samples share a high code, which gives 0..63 over the 512 samples. A
    // sample covers 128 levels, so level L uses sample L / 128 and adds L % 128 to the stored
    // remainder.
    for (int s = 0; s < 512; ++s) {
        w->sample_hicode[s] = s / 8;
        w->sample_rest[s] = 0;
    }
    for (int h = 0; h < 64; ++h) w->hicode_step_f15[h] = 1;  // step 1: quotient = remainder
    for (int d = 0; d < 1024; ++d) w->table1_code[d] = 5000 + d;
    // Input 0 is marked with -9 because the DM routines must skip it; the check after each call
    // finds the mark unchanged.
    w->gamma_code[0] = -9;
    calc_gamma_code_by_16t16dm(w.get(), 0, 7, 1.0);
    for (int i = 1; i < 256; ++i) EXPECT_NEAR(w->gamma_curve[i], i * 65535.0 / 255, 1e-9) << i;
    EXPECT_EQ(w->gamma_level[255], 65535);
    EXPECT_EQ(w->gamma_code[0], -9);
    EXPECT_EQ(w->gamma_step, 7);
    // Level 257 (input 1): sample 2, high code 0, remainder 1.
    EXPECT_EQ(w->gamma_code[1], 5001);
    EXPECT_EQ(w->gamma_hicode[255], 63);
    // Level 65535 is sample 511 with remainder 127. The high code counts 1024 each and the
    // combination entry is added: 64512 + 5127 = 69639.
    EXPECT_EQ(w->gamma_code[255], 63 * 1024 + 5000 + 127);

    // A quotient of 1024 or more takes combination entry 1023.
    for (int s = 0; s < 512; ++s) w->sample_rest[s] = 2000;
    calc_gamma_code_by_16t16dm(w.get(), 0, 7, 1.0);
    EXPECT_EQ(w->gamma_code[1], 5000 + 1023);
    // The high codes are overwritten with -3 so that the next call must write them afresh; entry 0
    // keeps the mark because that input is skipped.
    for (int i = 0; i < 256; ++i) w->gamma_hicode[i] = -3;
    calc_gamma_code_by_16t24dm(w.get(), 0, 7, 1.0);
    // The wide variant places the high code 18 bits up, not 10; the combination lookup and its
    // limit stay the same.
    EXPECT_EQ(w->gamma_code[255], (63 << 18) + 5000 + 1023);
    EXPECT_EQ(w->gamma_code[0], -9);
    EXPECT_EQ(w->gamma_hicode[0], -3);
    EXPECT_EQ(w->gamma_hicode[255], 63);

    // The jian variant reads the check table up to its own maximum.
    for (int x = 0; x < 65536; ++x) w->nCheck[x] = x + 1;
    for (int i = 0; i < 256; ++i) w->gamma_hicode[i] = -3;
    calc_gamma_code_by_16t16dm_old_jian(w.get(), 0, 7, 32767, 1.0);
    EXPECT_EQ(w->gamma_level[255], 32767);
    EXPECT_EQ(w->gamma_code[255], 32768);
    // This variant does write input 0, and it writes a fixed 0: reading the check table at level 0
    // would have given 1. It leaves the high codes alone, as the next check shows.
    EXPECT_EQ(w->gamma_code[0], 0);
    EXPECT_EQ(w->gamma_hicode[100], -3);
    // Mend: a maximum past the table reads its last level.
    calc_gamma_code_by_16t16dm_old_jian(w.get(), 0, 7, 100000, 1.0);
    EXPECT_EQ(w->gamma_code[255], 65536);
}

TEST_F(TestData9929Test, GammaCodesDivideTheRemainderByTheCodedStep) {
    // Input 1 at gamma 1.0 is level 257: sample 2 with remainder 999 + 1.
    auto w = std::make_unique<new16t16tmp>();
    for (int s = 0; s < 512; ++s) {
        w->sample_hicode[s] = 1;
        w->sample_rest[s] = 999;
    }
    for (int d = 0; d < 1024; ++d) w->table1_code[d] = 5000 + d;
    struct Case {
        int32_t step;  // bit 14: shift right, bits 13..10: shift, 9..0: mantissa
        int quotient;
    };
    // The remainder is shifted first and then divided, both in whole numbers. First case: 1000 >>
    // 3 = 125, 125 / 5 = 25, so the code is 1024 + 5025 = 6049. Second case: 1000 << 2 = 4000, and
    // 4000 / 600 gives 6.
    const std::vector<Case> cases = {
        {(1 << 14) | (3 << 10) | 5, 25},  // (1000 >> 3) / 5
        {(2 << 10) | 600, 6},             // (1000 << 2) / 600
        {(1 << 14) | (9 << 10) | 1, 1},   // 1000 >> 9
        {700, 1},                         // 1000 / 700
    };
    for (const Case& c : cases) {
        // All samples carry high code 1, so this one step word governs each lookup of the call.
        w->hicode_step_f15[1] = c.step;
        calc_gamma_code_by_16t16dm(w.get(), 0, 1, 1.0);
        EXPECT_EQ(w->gamma_code[1], 1024 + 5000 + c.quotient) << c.step;
    }
    // The gamma start lifts input 1: c = 22, (23 / 277)^2.2 x 65535 = 274.6.
    calc_gamma_code_by_16t16dm(w.get(), 300, 1, 2.2);
    EXPECT_EQ(w->gamma_level[1], 274);
    EXPECT_EQ(w->gamma_start, 300);
    EXPECT_DOUBLE_EQ(w->gamma_value, 2.2);
}

TEST_F(TestData9929Test, GammaStartLiftsTheFirstLevel) {
    auto w = std::make_unique<new16t16tmp>();
    // The check table is all zero here, so only the levels mean anything. With start 0 there is no
    // lift: (1 / 255)^2.2 x 65535 is about 0.33, which truncates to level 0.
    calc_gamma_code_by_16t16dm_old_jian(w.get(), 0, 1, 65535, 2.2);
    const int plain = w->gamma_level[1];
    // The lift c is added to the input and to the 255 it is divided by. Input 255 therefore still
    // gives 277 / 277 = 1 and keeps level 65535, while the low inputs are raised.
    calc_gamma_code_by_16t16dm_old_jian(w.get(), 300, 1, 65535, 2.2);
    // c = trunc((300 / 65535)^(1 / 2.2) x 255) = 22; (23 / 277)^2.2 x 65535 = 274.6.
    EXPECT_EQ(w->gamma_level[1], 274);
    EXPECT_GT(w->gamma_level[1], plain);
    EXPECT_EQ(w->gamma_level[255], 65535);
}

class Nuvalo16t16Test : public Data16t16Test {
protected:
    // Binds the core's outputs to the global work area new16t16tmpmem_2, where the tests read the
    // results. Core clears nothing itself, so a second call in a test works on what the first one
    // left. By default the list is null with count 0, which places no restriction on the
    // combination codes.
    int Core(int n, const double* levels, const int32_t* codes, const double* w1s,
             const double* w2s, const int32_t* list = nullptr, int count = 0) {
        new16t16tmp& w = new16t16tmpmem_2;
        return calc_16T16_9929_Nuvalo(&w, n, levels, codes, 10, w1s, w2s, w.w1, w.w2,
                                      w.level_hicode, w.level_level, w.sample_hicode, w.sample_rest,
                                      w.sample_step, w.bucket1_code, w.bucket1_sum, w.bucket2_code,
                                      w.bucket2_sum, w.table1_code, w.table1_sum, w.table2_code,
                                      w.table2_sum, w.nuvalo_spare, list, count);
    }
};

TEST_F(Nuvalo16t16Test, LevelMapAndSamples) {
    // 1000.0 and 1000.7 both truncate to level 1000, which sets up the tie. The map works on whole
    // levels, but remainders use the exact value: sample 40 is 5120 - 5000.2 = 119.8, kept as 119.
    const double levels[3] = {1000.0, 1000.7, 5000.2};
    const int32_t codes[3] = {1 << 10, 2 << 10, 3 << 10};
    double w1s[10], w2s[11];
    for (int k = 0; k < 10; ++k) w1s[k] = 1 << k;
    // Entry 0 is the base light, and each on-top weight is the difference to it. The base of 100
    // thus drops out and both weight sets become 1, 2, 4 .. 512.
    w2s[0] = 100;
    for (int k = 0; k < 10; ++k) w2s[k + 1] = 100 + (1 << k);
    ASSERT_EQ(Core(3, levels, codes, w1s, w2s), 0);
    const new16t16tmp& w = new16t16tmpmem_2;
    // Level 1000: the earlier point governs.
    EXPECT_EQ(w.level_hicode[1000], 1);
    EXPECT_EQ(w.level_point[1000], 0);
    // Below the first point: high code 0, remainder V, point 0.
    EXPECT_EQ(w.sample_hicode[7], 0);
    EXPECT_EQ(w.sample_rest[7], 896);
    EXPECT_EQ(w.sample_point[7], 0);
    // Level 5120 (sample 40) is governed by the point at 5000.2.
    EXPECT_EQ(w.sample_hicode[40], 3);
    EXPECT_EQ(w.sample_rest[40], 119);
    // Weights 1..512 total 1023: step 1023 / 1024; every code makes its own sum.
    EXPECT_DOUBLE_EQ(w.point_step[0], 1023.0 / 1024);
    // Entry 512 aims at 512 x 1023 / 1024 = 511.5 and takes the code below it, 511, not 512.
    EXPECT_EQ(w.table1_code[512], 511);
    EXPECT_EQ(r0_w1[9], 512);
    EXPECT_EQ(r0_w2[9], 512);
}

TEST_F(Nuvalo16t16Test, CoreTiesRoundingStepsPerPointAndANegativeCount) {
    const double levels[2] = {0.0, 3000.0};
    const int32_t codes[2] = {0, 1 << 10};
    // Bits 0 and 1 weigh 1.5 each (total 1023); on top bit 0 adds 2.6 and
    // bit k > 0 adds 5 x 2^(k - 1) (total 2557.6).
    const double w1s[10] = {1.5, 1.5, 4, 8, 16, 32, 64, 128, 256, 512};
    double w2s[11];
    w2s[0] = 100;
    w2s[1] = 102.6;
    for (int k = 1; k < 10; ++k) w2s[k + 1] = 100 + 5 * (1 << (k - 1));
    ASSERT_EQ(Core(2, levels, codes, w1s, w2s), 0);
    const new16t16tmp& w = new16t16tmpmem_2;
    // Codes 1 and 2 both weigh 1.5: the earlier one keeps bucket 1.
    EXPECT_EQ(w.bucket1_code[1], 1);
    // The r0 values are rounded to the nearest whole number, 2.6 to 3 and 1.5 to 2, although a
    // weight of 1.5 falls into bucket 1.
    EXPECT_EQ(r0_w2[0], 3);
    EXPECT_EQ(r0_w1[0], 2);
    // Samples below level 3000 take test point 0's step, the others point 1's.
    EXPECT_DOUBLE_EQ(w.sample_step[10], 1023.0 / 1024);
    EXPECT_DOUBLE_EQ(w.sample_step[30], 2557.6 / 1024);

    // A negative count offers no code: every step takes code 0.
    const int32_t list[2] = {5, 9};
    ASSERT_EQ(Core(2, levels, codes, w1s, w2s, list, -1), 0);
    for (int d = 0; d < 1024; ++d) ASSERT_EQ(w.table1_code[d], 0) << d;
}

TEST_F(Nuvalo16t16Test, FileEntriesTakeTheWeightsFromRedAndTheWideOneShiftsItsCodes) {
    const testdataoff& L = testdatainfo[1];
    auto red = IdealLight(L);
    // Green has the same levels but twice the single and on-top lights.
    auto green = red;
    for (int k = 0; k < 10; ++k) green[L.nBitStart + k] *= 2;
    // The base light at index 0 is doubled too, so each on-top difference doubles exactly. Green's
    // own weights would double its steps, and the equality with red's block below would fail.
    for (int k = 0; k <= 10; ++k) green[L.nOnTopStart + k] *= 2;
    auto blue = red;
    const auto codes = StepCodes(L);
    uint16_t* combination = usMain + 1024;
    uint16_t* steps = usMain + 2048;
    uint16_t* levelWords = usMain + 3072;
    // The file entries return -1 after writing their words. That differs from the core, which
    // returns 0 after a run and -1 for null arguments.
    EXPECT_EQ(calc_16t16_file_Nuvalo_v1(&L, 7, red.data(), green.data(), blue.data(), codes.data(),
                                        combination, steps, levelWords, nullptr, 0),
              -1);
    for (int h = 0; h < 64; ++h) {
        EXPECT_EQ(steps[64 + h], steps[h]) << h;
        EXPECT_EQ(steps[192 + h], steps[128 + h]) << h;
    }

    red = IdealLight(L);
    green = red;
    blue = red;
    EXPECT_EQ(calc_16t24_file_Nuvalo_v1(&L, 7, red.data(), green.data(), blue.data(), codes.data(),
                                        combination, steps, levelWords, nullptr, 0),
              -1);
    const new16t16tmp& w = new16t16tmpmem_2;
    // Ensures the shifted words below are not all zero, since codes up to 3 would vanish in the
    // shift by 2.
    EXPECT_GT(w.table1_code[1000], 3);
    for (int s = 0; s < 512; ++s) {
        ASSERT_EQ(combination[2 * s], static_cast<uint16_t>(w.table1_code[s] >> 2)) << s;
        ASSERT_EQ(combination[2 * s + 1], static_cast<uint16_t>(w.table1_code[512 + s] >> 2)) << s;
    }
}

TEST_F(Nuvalo16t16Test, APointJustBelowZeroTruncatesToLevelZero) {
    const double levels[2] = {-0.5, -1.0};
    const int32_t codes[2] = {5 << 10, 7 << 10};
    double w1s[10], w2s[11] = {};
    // The on-top lights stay zero because only the level map matters in this test.
    for (int k = 0; k < 10; ++k) w1s[k] = 1 << k;
    ASSERT_EQ(Core(2, levels, codes, w1s, w2s), 0);
    const new16t16tmp& w = new16t16tmpmem_2;
    // -0.5 truncates to 0 and governs from there; -1.0 lies outside the map.
    EXPECT_EQ(w.level_hicode[0], 5);
    EXPECT_EQ(w.level_point[0], 0);
    EXPECT_EQ(w.sample_hicode[0], 5);
    EXPECT_EQ(w.sample_rest[0], 0);
    EXPECT_EQ(w.sample_hicode[511], 5);
    // The exact level is subtracted, not the truncated one: 511 x 128 + 0.5 = 65408.5, kept as
    // 65408.
    EXPECT_EQ(w.sample_rest[511], 65408);
}

TEST_F(Nuvalo16t16Test, CombinationSkipsCodesOfBitsWithoutLightAndKeepsToTheList) {
    const double levels[1] = {0.0};
    const int32_t codes[1] = {0};
    double w1s[10], w2s[11];
    for (int k = 0; k < 10; ++k) w1s[k] = 1 << k;
    w2s[0] = 100;
    for (int k = 0; k < 10; ++k) w2s[k + 1] = 100 + (1 << k);
    w2s[1 + 3] = 50;  // below the base: bit 3 has no light on top
    ASSERT_EQ(Core(1, levels, codes, w1s, w2s), 0);
    const new16t16tmp& w = new16t16tmpmem_2;
    // 50 - 100 would be negative, so the weight is held at 0. A code with bit 3 would add no light
    // over the same code without it, and none may enter the on-top buckets.
    EXPECT_DOUBLE_EQ(w.w2[3], 0.0);
    EXPECT_EQ(r0_w2[3], 0);
    for (int b = 0; b < 8192; ++b) ASSERT_EQ(w.bucket2_code[b] & 8, 0) << b;

    // With plain binary weights these codes weigh 4, 16 and 64. Targets below 4 find no filled
    // bucket and take code 0, although 0 is not in the list.
    const int32_t list[3] = {4, 16, 64};
    ASSERT_EQ(Core(1, levels, codes, w1s, w2s, list, 3), 0);
    for (int d = 0; d < 1024; ++d) {
        const int32_t c = w.table1_code[d];
        ASSERT_TRUE(c == 0 || c == 4 || c == 16 || c == 64) << d;
    }
    EXPECT_EQ(w.table1_code[0], 0);  // below the first filled bucket
}

TEST_F(Nuvalo16t16Test, ZeroWeightsGiveStepOneAndRefusalsWriteNothing) {
    const double levels[1] = {0.0};
    const int32_t codes[1] = {0};
    const double zeros[11] = {};
    ASSERT_EQ(Core(1, levels, codes, zeros, zeros), 0);
    // A total of 0 would make the step 0 / 1024; the value 1 keeps the later division of a
    // remainder by the step defined.
    EXPECT_DOUBLE_EQ(new16t16tmpmem_2.point_step[0], 1.0);
    EXPECT_DOUBLE_EQ(new16t16tmpmem_2.point_step[1], 1.0);
    EXPECT_EQ(calc_16T16_9929_Nuvalo(nullptr, 1, levels, codes, 10, zeros, zeros, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, 0),
              -1);
    // More points than the step table holds.
    std::vector<double> many(65, 0.0);
    std::vector<int32_t> manyCodes(65, 0);
    // Too many points give a refusal code of their own; 64 points, as the file entries pass, are
    // accepted.
    EXPECT_EQ(Core(65, many.data(), manyCodes.data(), zeros, zeros), k16t16Refused);
}

TEST_F(Nuvalo16t16Test, FileEntryWritesLevelStepAndCombinationWords) {
    const testdataoff& L = testdatainfo[1];
    std::array<double, 256> r{}, g{}, b{};
    for (int k = 0; k < 64; ++k)
        r[L.nStepStart + k] = g[L.nStepStart + k] = b[L.nStepStart + k] = 1024.0 * k;
    // Only red gets single-bit and on-top lights. That is enough, because the weights for all
    // colours are taken from red.
    for (int k = 0; k < 10; ++k) r[L.nBitStart + k] = 1 << k;
    r[L.nOnTopStart] = 1024;
    for (int k = 0; k < 10; ++k) r[L.nOnTopStart + 1 + k] = 1024 + (1 << k);
    r[255] = g[255] = b[255] = 65535;
    // The pattern marks the whole memory so that the last loop can find a word written outside the
    // three target blocks.
    for (auto& w : usMain) w = 0xA5A5;
    EXPECT_EQ(calc_16t16_file_Nuvalo_v1(&L, 7, r.data(), g.data(), b.data(), test_gamma_7T,
                                        usMain + 1024, usMain + 2048, usMain + 3072, nullptr, 0),
              -1);
    // Level table: sample 9 (level 1152) has high code 1 and remainder 128.
    EXPECT_EQ(usMain[3072 + 18], 4096 + 128);
    EXPECT_EQ(usMain[3072 + 19], 0);
    // Combination: entry s and 512 + s in one pair of words.
    EXPECT_EQ(usMain[1024 + 2 * 3], new16t16tmpmem_2.table1_code[3]);
    EXPECT_EQ(usMain[1024 + 2 * 3 + 1], new16t16tmpmem_2.table1_code[515]);
    // There are four blocks of 64 step words for three colours; the fourth repeats the third.
    for (int h = 0; h < 64; ++h) EXPECT_EQ(usMain[2048 + 192 + h], usMain[2048 + 128 + h]);
    for (int i = 0; i < 32768; ++i) {
        const bool used =
            (i >= 1024 && i < 2048) || (i >= 2048 && i < 2304) || (i >= 3072 && i < 4096);
        if (!used) {
            ASSERT_EQ(usMain[i], 0xA5A5) << i;
        }
    }
}

// A high code that no sample of a run reaches keeps the step code it held
// before: the runs never clear it, so each colour's block shows the old one.
TEST_F(Nuvalo16t16Test, StepCodesOfUnreachedHighCodesCarryOver) {
    const testdataoff& L = testdatainfo[1];
    std::array<double, 256> r{}, g{}, b{};
    // Points 40 and up lie above the level range: the samples stop at high code 39.
    for (int k = 0; k < 64; ++k)
        r[L.nStepStart + k] = g[L.nStepStart + k] = b[L.nStepStart + k] =
            k < 40 ? 1024.0 * k : 70000.0;
    for (int k = 0; k < 10; ++k) r[L.nBitStart + k] = 1 << k;
    r[L.nOnTopStart] = 1024;
    for (int k = 0; k < 10; ++k) r[L.nOnTopStart + 1 + k] = 1024 + (1 << k);
    r[255] = g[255] = b[255] = 65535;
    new16t16tmp& w = new16t16tmpmem_2;
    // The mark is set in the shared work area, not in the output words: the file entry copies it
    // from there into each block.
    for (int h = 0; h < 64; ++h) w.hicode_step_f15[h] = 0x1234;
    EXPECT_EQ(calc_16t16_file_Nuvalo_v1(&L, 7, r.data(), g.data(), b.data(), test_gamma_7T,
                                        usMain + 1024, usMain + 2048, usMain + 3072, nullptr, 0),
              -1);
    // Sample 511 is level 65408, above point 39 at 39936 and below the points at 70000, so high
    // code 39 governs it and 40..63 are never used.
    EXPECT_EQ(w.sample_hicode[511], 39);
    for (int block = 0; block < 4; ++block) {
        const uint16_t* words = usMain + 2048 + 64 * block;
        // High code 39 is reached, so its word must differ from the mark; this proves that the
        // block was computed and not just copied.
        EXPECT_NE(words[39], 0x1234) << block;
        for (int h = 40; h < 64; ++h) EXPECT_EQ(words[h], 0x1234) << block << " " << h;
    }
}

}  // namespace
