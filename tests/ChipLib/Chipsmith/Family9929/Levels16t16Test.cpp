// The three-level and versioned 16-to-16 calculations on ideal lights, and
// the file entries that pack their tables into the parameter image.
#include <functional>
#include <string>

#include "Fixture16t16.h"

namespace {

class Levels16t16Test : public Data16t16Test {
protected:
    int ThreeLevel(std::array<double, 256>& y, const std::array<int32_t, 256>& codes,
                   const int32_t* list = nullptr, int count = 0) {
        const testdataoff& L = testdatainfo[0];
        new16t16tmp& w = new16t16tmpmem;
        return calc_16T16_9929_3lv_v1(
            L.nSteps, y.data() + L.nStepStart, codes.data() + L.nStepStart, 4, 5,
            y.data() + L.nBitStart, y.data() + L.nOnTopStart, w.nUnused, w.nLevelCode,
            w.dLevelLight, w.nHiCode, w.nHiRest, w.nMidCodeAlone, w.dMidLightAlone, w.nMidTblAlone,
            w.nMidRestAlone, w.nMidCodeOnTop, w.dMidLightOnTop, w.nMidTblOnTop, w.nMidRestOnTop,
            w.nLowCodeAlone, w.dLowLightAlone, w.nLowCodeOnTop, w.dLowLightOnTop, w.nSpare18a,
            w.nSpare18b, w.nCheck, list, count);
    }
    int Bypass(std::array<double, 256>& y) {
        const testdataoff& L = testdatainfo[0];
        new16t16tmp& w = new16t16tmpmem;
        return calc_16T16_9929_3lv_v1_hibits_bypass(
            L.nSteps, y.data() + L.nStepStart, 4, 5, y.data() + L.nBitStart,
            y.data() + L.nOnTopStart, w.nUnused, w.nLevelCode, w.dLevelLight, w.nHiCode, w.nHiRest,
            w.nMidCodeAlone, w.dMidLightAlone, w.nMidTblAlone, w.nMidRestAlone, w.nMidCodeOnTop,
            w.dMidLightOnTop, w.nMidTblOnTop, w.nMidRestOnTop, w.nLowCodeAlone, w.dLowLightAlone,
            w.nLowCodeOnTop, w.dLowLightOnTop, w.nSpare18a, w.nSpare18b, w.nCheck, nullptr, 0);
    }
    int Chip9919(std::array<double, 256>& y) {
        const testdataoff& L = testdatainfo[0];
        new16t16tmp& w = new16t16tmpmem;
        return calc_16T16_9919_3lv_v1(
            L.nSteps, y.data() + L.nStepStart, 4, 5, y.data() + L.nBitStart,
            y.data() + L.nOnTopStart, w.nUnused, w.nLevelCode, w.dLevelLight, w.nHiCode, w.nHiRest,
            w.nMidCodeAlone, w.dMidLightAlone, w.nMidTblAlone, w.nMidRestAlone, w.nMidCodeOnTop,
            w.dMidLightOnTop, w.nMidTblOnTop, w.nMidRestOnTop, w.nLowCodeAlone, w.dLowLightAlone,
            w.nLowCodeOnTop, w.dLowLightOnTop, w.nSpare18a, w.nSpare18b, w.nCheck);
    }
    int V6(std::array<double, 256>& y, const std::array<int32_t, 256>& codes, int t,
           const testdataoff& L, double x = 1.0, const int32_t* list = nullptr, int count = 0) {
        return calc_16T16_9929_v6(L.nSteps, y.data() + L.nStepStart, codes.data() + L.nStepStart,
                                  L.nLowBits, y.data() + L.nBitStart, y.data() + L.nOnTopStart,
                                  tbl_16t16, htbl, h_left, ltbl1, r0_value1, ltbl2, r0_value2,
                                  r0_w1, r0_w2, tbl_16t162, t, x, list, count);
    }
};

TEST_F(Levels16t16Test, ThreeLevelIdealLightsGiveEachLevelItsOwnCodeButTheMissingLowCodes) {
    const testdataoff& L = testdatainfo[0];
    auto y = IdealLight(L);
    ASSERT_EQ(ThreeLevel(y, StepCodes(L)), 0);
    const int32_t* check = get16t16checktbl();
    EXPECT_EQ(check, new16t16tmpmem.nCheck);
    EXPECT_EQ(check[31], 31);
    // The middle code is chosen for a level lowered by the smallest bit light.
    EXPECT_EQ(check[32], 31);
    EXPECT_EQ(check[512], 512);
    // Low code 31 is no on-top candidate.
    EXPECT_EQ(check[65535], 65534);
    // The on-top entries hold the shifted increments afterwards.
    EXPECT_DOUBLE_EQ(y[L.nOnTopStart], 1.0);
    EXPECT_DOUBLE_EQ(y[L.nOnTopStart + 8], 256.0);
}

TEST_F(Levels16t16Test, ThreeLevelBypassTakesTheTopSevenBitsAsHighCode) {
    auto y = IdealLight(testdatainfo[0]);
    ASSERT_EQ(Bypass(y), 0);
    int wrong = 0;
    for (int x = 0; x < 65536; ++x)
        if ((new16t16tmpmem.nCheck[x] >> 9) != (x >> 9)) ++wrong;
    EXPECT_EQ(wrong, 0);
}

TEST_F(Levels16t16Test, ThreeLevelLowCodeListRestrictsBothLowPasses) {
    const testdataoff& L = testdatainfo[0];
    auto y = IdealLight(L);
    const int32_t list[7] = {0, 1, 2, 4, 8, 16, 24};
    ASSERT_EQ(ThreeLevel(y, StepCodes(L), list, 7), 0);
    for (int v = 0; v < 256; ++v) {
        SCOPED_TRACE(v);
        const int32_t a = new16t16tmpmem.nLowCodeAlone[v];
        const int32_t b = new16t16tmpmem.nLowCodeOnTop[v];
        EXPECT_TRUE(a == 0 || a == 1 || a == 2 || a == 4 || a == 8 || a == 16 || a == 24);
        EXPECT_TRUE(b == 0 || b == 1 || b == 2 || b == 4 || b == 8 || b == 16 || b == 24);
    }
    EXPECT_EQ(new16t16tmpmem.nLowCodeAlone[23], 16);
    EXPECT_EQ(new16t16tmpmem.nLowCodeAlone[30], 24);
}

// A dark bit 6 (middle bit 1) drops the middle codes 2, 3, 6, 7, ... from the
// pass alone: their levels (32 m on ideal lights) take the code below; the
// on-top pass keeps them.
TEST_F(Levels16t16Test, ThreeLevelDarkMiddleBitLeavesItsLevelsToTheCodeBelow) {
    const testdataoff& L = testdatainfo[0];
    auto y = IdealLight(L);
    y[L.nBitStart + 6] = 0.0;
    ASSERT_EQ(ThreeLevel(y, StepCodes(L)), 0);
    const new16t16tmp& w = new16t16tmpmem;
    const struct {
        int level, alone;
        double light;
    } cases[] = {{32, 1, 32.0},   {64, 1, 32.0},   {127, 1, 32.0},  {128, 4, 128.0},
                 {160, 5, 160.0}, {192, 5, 160.0}, {448, 13, 416.0}};
    for (const auto& c : cases) {
        EXPECT_EQ(w.nMidCodeAlone[c.level], c.alone) << c.level;
        EXPECT_DOUBLE_EQ(w.dMidLightAlone[c.level], c.light) << c.level;
    }
    EXPECT_EQ(w.nMidCodeOnTop[64], 2);
    EXPECT_EQ(w.nMidCodeOnTop[96], 3);
}

// Mend: the scaling calculations divide by the top and first step lights.
TEST_F(Levels16t16Test, ThreeLevelScalingVariantsRefuseStepLightsThatAddUpToZero) {
    for (int variant = 0; variant < 2; ++variant) {
        SCOPED_TRACE(variant);
        auto y = IdealLight(testdatainfo[0]);
        y[41 + 1] = 0;
        y[41 + 127] = 0;
        new16t16tmpmem.nCheck[100] = 777;
        EXPECT_EQ(variant == 0 ? Bypass(y) : Chip9919(y), k16t16Refused);
        EXPECT_EQ(new16t16tmpmem.nCheck[100], 777);
    }
}

TEST_F(Levels16t16Test, ThreeLevelFileEntryPacksFourBlocksWithCappedRemainders) {
    const testdataoff& L = testdatainfo[0];
    auto r = IdealLight(L), g = IdealLight(L), b = IdealLight(L);
    // Blue's steps above 64 are all dark: their levels keep the code of step 64.
    for (int k = 65; k < 128; ++k) b[L.nStepStart + k] = 0;
    const auto codes = StepCodes(L);
    for (auto& w : usMain) w = 0xA5A5;
    EXPECT_EQ(calc_16t16_3lv_file_v1(&L, 8, r.data(), g.data(), b.data(), codes.data(),
                                     usMain + 1024, usMain + 2048, usMain + 3072, nullptr, 0),
              -1);
    // Red high entry 2: code 1, no remainder; entry 3: code 1, 256 left.
    EXPECT_EQ(usMain[3072 + 4], 2048);
    EXPECT_EQ(usMain[3072 + 6], 2048 + 256);
    // Blue entry 200 (level 51200): step 64 at 32768 leaves 18432, stored as 2047.
    const int at = 3072 + 2 * (512 + 200);
    EXPECT_EQ(usMain[at] + 65536 * usMain[at + 1], 64 * 2048 + 2047);
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(usMain[1024 + 768 + i], usMain[1024 + 512 + i]);
        EXPECT_EQ(usMain[2048 + 768 + i], usMain[2048 + 512 + i]);
    }
    for (int i = 0; i < 512; ++i) EXPECT_EQ(usMain[3072 + 1536 + i], usMain[3072 + 1024 + i]);
    // Red low codes 2 and 3 alone share word 1.
    EXPECT_EQ(usMain[1024 + 1], 2 + 256 * 3);
    for (int i = 0; i < 32768; ++i)
        if (i < 1024 || i >= 5120) {
            ASSERT_EQ(usMain[i], 0xA5A5) << i;
        }
}

// Sixteen steps of 8192 with high codes 0..15, uneven single-bit lights
// and on-top increments 4 x the single-bit lights below the middle bits and
// 20, 40, 80, 160 for them; entry 255 not set, so the file entry scales all
// by 65535 / 131072. Expected values worked by hand from the steps.
std::array<double, 256> SixteenSteps(double bit2Increment) {
    const testdataoff& L = testdatainfo[3];
    std::array<double, 256> y{};
    for (int k = 0; k < 16; ++k) y[L.nStepStart + k] = 8192.0 * k;
    const double a[9] = {2.5, 6, 8, 16, 32, 64, 128, 256, 512};
    for (int j = 0; j < 16; ++j) y[L.nBitStart + j] = j < 9 ? a[j] : 1 << j;
    const double inc[9] = {4 * 2.5, 4 * 6, bit2Increment, 4 * 16, 4 * 32, 20, 40, 80, 160};
    y[L.nOnTopStart] = 2000;
    for (int j = 0; j < 9; ++j) y[L.nOnTopStart + 1 + j] = 2000 + inc[j];
    return y;
}

TEST_F(Levels16t16Test, ThreeLevelSixteenStepsTablesAndWords) {
    const testdataoff& L = testdatainfo[3];
    std::array<int32_t, 256> codes{};
    for (int k = 0; k < 16; ++k) codes[L.nStepStart + k] = k << 9;
    struct Case {
        double bit2Increment;  // below the base: no light of its own
        std::vector<std::pair<int, int32_t>> check;
    };
    // 4106: high code 1 takes the on-top low codes; 20580: high code 5 is
    // below 8, so the middle code is from the single bits; 23480: the high
    // remainder 2816 + 184 stops at 2047; 32868: high code 8 on top.
    const std::vector<Case> cases = {
        {4 * 8,
         {{4106, 513}, {20580, 2657}, {23480, 3070}, {32868, 4385}, {36901, 4675}, {65535, 8190}}},
        {-100, {{4106, 513}, {23480, 3067}, {36901, 4705}, {65535, 8187}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bit2Increment);
        auto r = SixteenSteps(c.bit2Increment), g = r, b = r;
        ASSERT_EQ(calc_16t16_3lv_file_v1(&L, 8, r.data(), g.data(), b.data(), codes.data(),
                                         usMain + 1024, usMain + 2048, usMain + 3072, nullptr, 0),
                  -1);
        const new16t16tmp& w = new16t16tmpmem;
        for (const auto& [x, code] : c.check) EXPECT_EQ(w.nCheck[x], code) << x;
        if (c.bit2Increment < 0) continue;
        EXPECT_EQ(w.nHiCode[91], 5);
        EXPECT_EQ(w.nHiRest[91], 2816);
        // Middle levels lowered by trunc(1.25) alone and trunc(5) on top.
        const std::vector<std::array<int, 5>> mid = {
            {1, 0, 16, 1, 6}, {3, 1, 16, 4, 8}, {10, 5, 0, 15, 10}, {40, 15, 160, 15, 490}};
        for (const auto& m : mid) {
            EXPECT_EQ(w.nMidTblAlone[m[0]], m[1]) << m[0];
            EXPECT_EQ(w.nMidRestAlone[m[0]], m[2]) << m[0];
            EXPECT_EQ(w.nMidTblOnTop[m[0]], m[3]) << m[0];
            EXPECT_EQ(w.nMidRestOnTop[m[0]], m[4]) << m[0];
        }
        const std::vector<int32_t> lowAlone = {0, 1, 2, 4, 3, 5, 6, 8, 7, 9, 10, 12};
        EXPECT_EQ(std::vector<int32_t>(w.nLowCodeAlone, w.nLowCodeAlone + 12), lowAlone);
        // Blue block words: low codes 2 and 3, the middle remainder 490 as 255.
        EXPECT_EQ(usMain[1024 + 512 + 1], 2 + 256 * 4);
        EXPECT_EQ(usMain[2048 + 512 + 40], 15 * 256 + 160);
        EXPECT_EQ(usMain[2048 + 512 + 128 + 40], 15 * 256 + 255);
        const int at = 3072 + 2 * (512 + 91);
        EXPECT_EQ(usMain[at] + 65536 * usMain[at + 1], 5 * 2048 + 2047);
    }
}

TEST_F(Levels16t16Test, ThreeLevelBypassAnd9919FileEntriesOnIdealLights) {
    // Both scale by 65535 / 65536, so code c lies just below level c.
    struct Case {
        int row;
        bool bypass;
        int hi2, rest2, mid479;
        std::vector<std::pair<int, int32_t>> check;
    };
    const std::vector<Case> cases = {
        // 64 steps: high code 1 already takes the on-top middle table (its
        // middle bits give twice their single light on top); middle code 15
        // and low code 31 are no candidates.
        {1, true, 1, 0, 14, {{600, 569}, {1000, 766}, {1100, 1069}, {65535, 32734}}},
        // The 9919 looks 5 levels below each 256 (K = max(5, trunc(A[0]))).
        {0, false, 0, 512, 15, {{600, 510}, {1000, 1001}, {1100, 1022}, {65535, 65534}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const testdataoff& L = testdatainfo[c.row];
        auto r = IdealLight(L);
        if (c.bypass)
            for (int j = 5; j < 9; ++j) r[L.nOnTopStart + 1 + j] = 16384 + (2 << j);
        auto g = r, b = r;
        const int rc =
            c.bypass ? calc_16t16_3lv_file_v1_hibits_bypass(&L, 8, r.data(), g.data(), b.data(),
                                                            usMain + 1024, usMain + 2048,
                                                            usMain + 3072, nullptr, 0)
                     : calc_sc9919_16t16_3lv_file_v1(&L, 8, r.data(), g.data(), b.data(),
                                                     usMain + 1024, usMain + 2048, usMain + 3072);
        ASSERT_EQ(rc, -1);
        const new16t16tmp& w = new16t16tmpmem;
        EXPECT_EQ(w.nHiCode[2], c.hi2);
        EXPECT_EQ(w.nHiRest[2], c.rest2);
        EXPECT_EQ(w.nMidCodeAlone[479], c.mid479);
        const std::vector<int32_t> lowAlone = {0, 2, 3, 4, 5, 6, 7, 8};
        EXPECT_EQ(std::vector<int32_t>(w.nLowCodeAlone, w.nLowCodeAlone + 8), lowAlone);
        EXPECT_EQ(w.nLowCodeAlone[30], 30);
        EXPECT_EQ(w.nLowCodeOnTop[30], 30);
        for (const auto& [x, code] : c.check) EXPECT_EQ(w.nCheck[x], code) << x;
    }
}

TEST_F(Levels16t16Test, VersionSixIdealLightsAtEightSlots) {
    const testdataoff& L = testdatainfo[0];
    auto y = IdealLight(L);
    ASSERT_EQ(V6(y, StepCodes(L), 8, L), 0);
    EXPECT_EQ(tbl_16t162[31], 30);
    EXPECT_EQ(tbl_16t162[32], 32);
    EXPECT_EQ(tbl_16t162[65535], 65534);
    int wrong = 0;
    for (int x = 0; x < 65536; ++x) {
        const int want = (x & 31) == 31 ? x - 1 : x;
        if (tbl_16t162[x] != want) ++wrong;
    }
    EXPECT_EQ(wrong, 0);
    for (int i = 0; i < 128; ++i) {
        EXPECT_EQ(htbl[i], i);
        EXPECT_EQ(h_left[i], 0);
    }
    EXPECT_EQ(r0_w1[8], 256);
    EXPECT_EQ(r0_w2[3], 8);
}

TEST_F(Levels16t16Test, VersionSixIgnoresTheColourFactorAndUsesTheListInOrder) {
    const testdataoff& L = testdatainfo[0];
    auto a = IdealLight(L), b = IdealLight(L);
    ASSERT_EQ(V6(a, StepCodes(L), 8, L, 1.0), 0);
    const std::vector<int32_t> first(tbl_16t162, tbl_16t162 + 65536);
    ASSERT_EQ(V6(b, StepCodes(L), 8, L, 1.7), 0);
    EXPECT_EQ(std::vector<int32_t>(tbl_16t162, tbl_16t162 + 65536), first);

    // Codes 3 and 35 have the same light (bit 5 lies above the five low
    // bits): the first of the list wins.
    auto c = IdealLight(L);
    const int32_t list[4] = {0, 35, 3, 1};
    ASSERT_EQ(V6(c, StepCodes(L), 8, L, 1.0, list, 4), 0);
    EXPECT_EQ(ltbl1[3], 35);
    EXPECT_EQ(ltbl2[3], 35);
    EXPECT_EQ(ltbl1[2], 1);
    EXPECT_EQ(ltbl1[1000], 35);
}

TEST_F(Levels16t16Test, VersionSixWithEightStepsLeavesTheUpperHighEntriesEmpty) {
    const testdataoff& L = testdatainfo[4];
    auto y = IdealLight(L);
    ASSERT_EQ(V6(y, StepCodes(L), 4, L), 0);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(htbl[i], i);
    for (int i = 8; i < 128; ++i) {
        EXPECT_EQ(htbl[i], -1);
        EXPECT_EQ(h_left[i], 0);
    }
}

// Steps 2 and 3 measured far too bright leave level 1536 to step 1 at 511:
// level 2047 keeps 1536 after its four middle bits (480), more than the low
// table holds. Bit 4 is lit so that codes 29 and 30 light the last two
// levels: the capped remainder reads code 30, giving 512 + 480 + 30.
TEST_F(Levels16t16Test, LowRemaindersAreCappedToTheLastLowLevel) {
    const testdataoff& L = testdatainfo[0];
    for (const char* version : {"v6", "v3"}) {
        SCOPED_TRACE(version);
        const bool v6 = std::string(version) == "v6";
        auto y = IdealLight(L);
        // 511 + 127 x 512 = 65535: version 3 scales by 1.
        y[L.nStepStart + 1] = 511;
        y[L.nStepStart + 2] = y[L.nStepStart + 3] = 5000;
        const double bit4 = v6 ? 1009 : 113;  // code 30 at 1023 (127)
        y[L.nBitStart + 4] = bit4;
        y[L.nOnTopStart + 5] = y[L.nOnTopStart] + bit4;
        if (v6)
            ASSERT_EQ(V6(y, StepCodes(L), 8, L), 0);
        else
            ASSERT_EQ(calc_16T16_9929_v3(L.nSteps, y.data() + L.nStepStart, L.nLowBits,
                                         y.data() + L.nBitStart, y.data() + L.nOnTopStart,
                                         tbl_16t16, htbl, h_left, ltbl1, r0_value1, ltbl2,
                                         r0_value2, r0_w1, r0_w2, tbl_16t162),
                      0);
        EXPECT_EQ(htbl[3], 1);
        EXPECT_EQ(h_left[3], 1025);
        EXPECT_EQ(ltbl2[v6 ? 1022 : 126], 29);
        EXPECT_EQ(tbl_16t162[2047], 1022);
    }
}

// Three slots split as four in version 6 (five middle and eight low bits) but
// the low codes keep nine bits: code 255 becomes a candidate, so every level
// of the ideal lights gets its own code, where four slots leave the levels
// with all eight low bits set to the code below.
TEST_F(Levels16t16Test, VersionSixAtThreeSlotsKeepsNineLowCodeBits) {
    const testdataoff& L = testdatainfo[4];
    for (int t : {3, 4}) {
        SCOPED_TRACE(t);
        auto y = IdealLight(L);
        ASSERT_EQ(V6(y, StepCodes(L), t, L), 0);
        int wrong = 0;
        for (int x = 0; x < 65536; ++x) {
            const int want = (t == 4 && (x & 255) == 255) ? x - 1 : x;
            if (tbl_16t162[x] != want) ++wrong;
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(tbl_16t162[511], t == 3 ? 511 : 510);
        EXPECT_EQ(ltbl1[255], t == 3 ? 255 : 254);
    }
}

// Ideal lights of the layout row 8 - t with bit 0 alone at 3.4, bit 1 on
// top at 5, the highest bit below the steps 10 % brighter alone and the one
// under it 20 % darker on top, and step 1 coded as high code 3; expected
// values worked by hand from the versions' steps.
TEST_F(Levels16t16Test, VersionsSplitsScalingAndHighCodesPerSlotCount) {
    struct Case {
        std::string version;
        int t;
        double x;
        std::vector<int32_t> check;  // at the levels below
        int32_t htbl1, hLeft1, w1First, w1Last;
    };
    const std::vector<int> levels = {31, 255, 700, 1026, 1029, 1500, 5000, 40000, 65535};
    const std::vector<Case> cases = {
        {"v6", 4, 1, {29, 253, 700, 1026, 1027, 1500, 4590, 40407, 65534}, 3, 0, 3, 4506},
        {"v6", 5, 1, {29, 253, 700, 1026, 1027, 1500, 13394, 40202, 65534}, 3, 0, 3, 2253},
        {"v6", 6, 1, {29, 253, 700, 1021, 1021, 1398, 5099, 40000, 65534}, 3, 0, 3, 1126},
        {"v6", 7, 1, {29, 253, 647, 3073, 3074, 3582, 5047, 40000, 65534}, 3, 0, 3, 563},
        {"free", 6, 1, {29, 253, 697, 1021, 1021, 1395, 8190, 38910, 63486}, 0, 2048, 3, 1126},
        {"v4", 7, 1, {29, 253, 647, 973, 975, 1021, 4094, 39934, 64510}, 0, 1024, 3, 563},
        {"v5", 7, 1.5, {17, 167, 463, 629, 631, 945, 3070, 26622, 43006}, 0, 1024, 5, 845},
        {"v5", 7, 2.0, {16, 125, 350, 509, 509, 697, 2046, 20000, 32766}, 0, 1024, 7, 1126},
        // A colour factor of 0 counts as 1.
        {"v5", 7, 0.0, {29, 253, 647, 973, 975, 1021, 4094, 39934, 64510}, 0, 1024, 3, 563},
        {"bypass", 7, 1.5, {45, 382, 997, 1024, 1027, 1534, 5052, 40000, 65534}, 1, 0, 2, 375},
        {"bypass", 5, 1.0, {29, 253, 697, 1026, 1027, 1497, 5203, 40203, 65534}, 1, 0, 3, 2253},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version + " t " + std::to_string(c.t));
        const testdataoff& L = testdatainfo[8 - c.t];
        auto y = IdealLight(L);
        y[L.nBitStart] = 3.4;
        y[L.nOnTopStart + 2] = y[L.nOnTopStart] + 5;
        y[L.nBitStart + L.nLowBits - 1] *= 1.1;
        y[L.nOnTopStart + L.nLowBits - 1] = y[L.nOnTopStart] + 0.8 * (1 << (L.nLowBits - 2));
        auto codes = StepCodes(L);
        codes[L.nStepStart + 1] = 3 << L.nLowBits;
        double* Y = y.data() + L.nStepStart;
        double* A = y.data() + L.nBitStart;
        double* B = y.data() + L.nOnTopStart;
        const int32_t* T = codes.data() + L.nStepStart;
        int rc = -1;
        if (c.version == "v6")
            rc = V6(y, codes, c.t, L);
        else if (c.version == "free")
            rc = calc_16T16_9929_v4_freecode(L.nSteps, Y, T, L.nLowBits, A, B, tbl_16t16, htbl,
                                             h_left, ltbl1, r0_value1, ltbl2, r0_value2, r0_w1,
                                             r0_w2, tbl_16t162, c.t);
        else if (c.version == "v4")
            rc = calc_16T16_9929_v4(L.nSteps, Y, L.nLowBits, A, B, tbl_16t16, htbl, h_left, ltbl1,
                                    r0_value1, ltbl2, r0_value2, r0_w1, r0_w2, tbl_16t162, c.t);
        else if (c.version == "v5")
            rc =
                calc_16T16_9929_v5(L.nSteps, Y, L.nLowBits, A, B, tbl_16t16, htbl, h_left, ltbl1,
                                   r0_value1, ltbl2, r0_value2, r0_w1, r0_w2, tbl_16t162, c.t, c.x);
        else
            rc = calc_16T16_9929_v6_hibits_bypass(L.nSteps, Y, L.nLowBits, A, B, tbl_16t16, htbl,
                                                  h_left, ltbl1, r0_value1, ltbl2, r0_value2, r0_w1,
                                                  r0_w2, tbl_16t162, c.t, c.x, nullptr, 0);
        ASSERT_EQ(rc, 0);
        for (size_t i = 0; i < levels.size(); ++i)
            EXPECT_EQ(tbl_16t162[levels[i]], c.check[i]) << levels[i];
        EXPECT_EQ(htbl[1], c.htbl1);
        EXPECT_EQ(h_left[1], c.hLeft1);
        EXPECT_EQ(r0_w1[0], c.w1First);
        EXPECT_EQ(r0_w1[L.nLowBits - 1], c.w1Last);
    }

    // The bypass version takes a low-code list too.
    const testdataoff& L = testdatainfo[1];
    auto y = IdealLight(L);
    y[L.nBitStart] = 3.4;
    y[L.nOnTopStart + 2] = y[L.nOnTopStart] + 5;
    y[L.nBitStart + L.nLowBits - 1] *= 1.1;
    y[L.nOnTopStart + L.nLowBits - 1] = y[L.nOnTopStart] + 0.8 * (1 << (L.nLowBits - 2));
    const int32_t list[4] = {0, 4, 1, 2};
    ASSERT_EQ(calc_16T16_9929_v6_hibits_bypass(
                  L.nSteps, y.data() + L.nStepStart, L.nLowBits, y.data() + L.nBitStart,
                  y.data() + L.nOnTopStart, tbl_16t16, htbl, h_left, ltbl1, r0_value1, ltbl2,
                  r0_value2, r0_w1, r0_w2, tbl_16t162, 7, 1.0, list, 4),
              0);
    EXPECT_EQ(std::vector<int32_t>(ltbl1, ltbl1 + 8),
              (std::vector<int32_t>{0, 2, 2, 1, 1, 1, 1, 1}));
    EXPECT_EQ(std::vector<int32_t>(ltbl2, ltbl2 + 8),
              (std::vector<int32_t>{0, 0, 0, 4, 2, 2, 2, 2}));
}

// Row 0 ideal lights with every lit step 1 brighter, bit 0 alone at 20.6
// (K = 20 after scaling), bit 1 on top at 5 and bit 6 alone at 50; values
// worked by hand from the steps of versions 3 and 2.2.
TEST_F(Levels16t16Test, VersionsThreeAndTwoTwoFullTables) {
    const testdataoff& L = testdatainfo[0];
    auto lights = [&] {
        auto y = IdealLight(L);
        y[L.nBitStart] = 20.6;
        y[L.nOnTopStart + 2] = y[L.nOnTopStart] + 5;
        y[L.nBitStart + 6] = 50;
        for (int k = 1; k < L.nSteps; ++k) y[L.nStepStart + k] += 1;
        return y;
    };
    const std::vector<int> levels = {0, 5, 19, 20, 21, 100, 600, 1000, 5000, 40000, 65535};
    auto y = lights();
    ASSERT_EQ(
        calc_16T16_9929_v3(L.nSteps, y.data() + L.nStepStart, L.nLowBits, y.data() + L.nBitStart,
                           y.data() + L.nOnTopStart, tbl_16t16, htbl, h_left, ltbl1, r0_value1,
                           ltbl2, r0_value2, r0_w1, r0_w2, tbl_16t162),
        0);
    const std::vector<int32_t> full = {0, 6, 20, 1, 22, 95, 600, 1000, 5000, 39998, 65534};
    const std::vector<int32_t> check = {0, 6, 20, 1, 22, 114, 509, 509, 4606, 39934, 65022};
    for (size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(tbl_16t16[levels[i]], full[i]) << levels[i];
        EXPECT_EQ(tbl_16t162[levels[i]], check[i]) << levels[i];
    }
    // Past step 1 the high code is read K levels lower.
    EXPECT_EQ(tbl_16t16[520], 509);
    EXPECT_EQ(tbl_16t16[531], 509);
    EXPECT_EQ(tbl_16t16[1030], 1022);
    EXPECT_EQ(htbl[1], 0);
    EXPECT_EQ(h_left[1], 512);
    EXPECT_EQ(htbl[2], 1);
    EXPECT_EQ(h_left[2], 511);
    EXPECT_EQ(std::vector<int32_t>(ltbl1, ltbl1 + 8),
              (std::vector<int32_t>{0, 2, 2, 4, 4, 6, 6, 8}));
    EXPECT_EQ(std::vector<int32_t>(ltbl2, ltbl2 + 8),
              (std::vector<int32_t>{0, 0, 0, 4, 2, 3, 3, 8}));
    EXPECT_EQ(ltbl1[127], 29);

    // Version 2.2 with bit 1 masked out (at most one of bits 0 and 1), then
    // bit 2 masked out instead (codes with bits 0 and 1 both set are dropped).
    const struct {
        int32_t mask;
        std::vector<int32_t> codes;
    } masks[] = {{0x1FD, {0, 4, 20, 1, 1, 93, 88, 488, 392, 65, 509}},
                 {0x1FB, {0, 2, 18, 1, 1, 114, 88, 488, 392, 65, 506}}};
    for (const auto& m : masks) {
        SCOPED_TRACE(m.mask);
        y = lights();
        ASSERT_EQ(calc_16T16_9929_v2_2(L.nSteps, y.data() + L.nStepStart, L.nLowBits,
                                       y.data() + L.nBitStart, y.data() + L.nOnTopStart, tbl_16t16,
                                       m.mask, 2),
                  0);
        for (size_t i = 0; i < levels.size(); ++i)
            EXPECT_EQ(tbl_16t16[levels[i]], m.codes[i]) << levels[i];
    }
    EXPECT_EQ(tbl_16t16[520], 505);
    EXPECT_EQ(tbl_16t16[1030], 506);
}

TEST_F(Levels16t16Test, VersionFiveLowersTheHighLevelsByTheBitZeroLight) {
    const testdataoff& L = testdatainfo[0];
    auto y = IdealLight(L);
    // Step k at 512 k + 1, bit 0 at 20.3: the sum of steps 1 and 127 is
    // 65538, so the scale is 65535 / 65538; x = 3.0 is taken as 1.0.
    for (int k = 0; k < 128; ++k) y[L.nStepStart + k] = 512.0 * k + (k > 0 ? 1 : 0);
    const double s = 65535.0 / 65538.0;
    y[L.nBitStart] = 20.3 / s;
    ASSERT_EQ(
        calc_16T16_9929_v5(L.nSteps, y.data() + L.nStepStart, L.nLowBits, y.data() + L.nBitStart,
                           y.data() + L.nOnTopStart, tbl_16t16, htbl, h_left, ltbl1, r0_value1,
                           ltbl2, r0_value2, r0_w1, r0_w2, tbl_16t162, 8, 3.0),
        0);
    EXPECT_NEAR(y[L.nBitStart], 20.3, 1e-9);
    // Step 1 reads level 492, which step 0 governs: remainder 512.
    EXPECT_EQ(htbl[1], 0);
    EXPECT_EQ(h_left[1], 512);
    // Step 2 reads level 1004, governed by step 1 at (513 s).
    EXPECT_EQ(htbl[2], 1);
    EXPECT_EQ(h_left[2], static_cast<int>(1024 - 513 * s));
}

// Mend: the scaling versions refuse step lights that add up to 0.
TEST_F(Levels16t16Test, ScalingVersionsRefuseStepLightsThatAddUpToZero) {
    const testdataoff& L = testdatainfo[0];
    using Call = std::function<int(double*)>;
    const std::vector<std::pair<std::string, Call>> calls = {
        {"v6 bypass",
         [&](double* y) {
             return calc_16T16_9929_v6_hibits_bypass(
                 L.nSteps, y + L.nStepStart, L.nLowBits, y + L.nBitStart, y + L.nOnTopStart,
                 tbl_16t16, htbl, h_left, ltbl1, r0_value1, ltbl2, r0_value2, r0_w1, r0_w2,
                 tbl_16t162, 8, 1.0, nullptr, 0);
         }},
        {"v5",
         [&](double* y) {
             return calc_16T16_9929_v5(L.nSteps, y + L.nStepStart, L.nLowBits, y + L.nBitStart,
                                       y + L.nOnTopStart, tbl_16t16, htbl, h_left, ltbl1, r0_value1,
                                       ltbl2, r0_value2, r0_w1, r0_w2, tbl_16t162, 8, 1.0);
         }},
        {"v4",
         [&](double* y) {
             return calc_16T16_9929_v4(L.nSteps, y + L.nStepStart, L.nLowBits, y + L.nBitStart,
                                       y + L.nOnTopStart, tbl_16t16, htbl, h_left, ltbl1, r0_value1,
                                       ltbl2, r0_value2, r0_w1, r0_w2, tbl_16t162, 8);
         }},
        {"v3",
         [&](double* y) {
             return calc_16T16_9929_v3(L.nSteps, y + L.nStepStart, L.nLowBits, y + L.nBitStart,
                                       y + L.nOnTopStart, tbl_16t16, htbl, h_left, ltbl1, r0_value1,
                                       ltbl2, r0_value2, r0_w1, r0_w2, tbl_16t162);
         }},
        {"v2.2",
         [&](double* y) {
             return calc_16T16_9929_v2_2(L.nSteps, y + L.nStepStart, L.nLowBits, y + L.nBitStart,
                                         y + L.nOnTopStart, tbl_16t16, 0xFFFF, 0);
         }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        auto y = IdealLight(L);
        y[L.nStepStart + 1] = 0;
        y[L.nStepStart + 127] = 0;
        tbl_16t162[5] = tbl_16t16[5] = 4242;
        EXPECT_EQ(call(y.data()), k16t16Refused);
        EXPECT_EQ(tbl_16t162[5], 4242);
        EXPECT_EQ(tbl_16t16[5], 4242);
    }
}

// Every file entry of the versions on ideal lights: where it writes, and
// that it writes nothing else.
TEST_F(Levels16t16Test, VersionFileEntriesWriteOnlyTheirTableWords) {
    const testdataoff& L = testdatainfo[0];
    struct Case {
        const char* name;
        std::function<int(double*, double*, double*, const int32_t*, uint16_t*)> call;
        int lowWords;   // written from word 1024
        int highWords;  // from word 3072
    };
    uint16_t* P1 = usMain + 1024;
    uint16_t* P2 = usMain + 2048;
    uint16_t* P3 = usMain + 3072;
    const std::vector<Case> cases = {
        {"v4",
         [&](double* r, double* g, double* b, const int32_t* c, uint16_t* P4) {
             return calc_16t16_file_v4(&L, 8, r, g, b, c, 1.0, 1.0, 1.0, P1, P2, P3, P4, nullptr,
                                       0);
         },
         2048, 1024},
        {"v4 bypass",
         [&](double* r, double* g, double* b, const int32_t*, uint16_t* P4) {
             return calc_16t16_file_v4_hibits_bypass(&L, 8, r, g, b, P1, 1.0, 1.0, 1.0, P2, P3, P4,
                                                     nullptr, 0);
         },
         2048, 1024},
        {"v3",
         [&](double* r, double* g, double* b, const int32_t*, uint16_t* P4) {
             return calc_16t16_file_v3(&L, 8, r, g, b, P1, 1.0, 1.0, 1.0, P2, P3, P4);
         },
         2048, 1024},
        {"v2",
         [&](double* r, double* g, double* b, const int32_t*, uint16_t* P4) {
             return calc_16t16_file_v2(&L, 8, r, g, b, P1, P2, P3, P4);
         },
         2048, 1024},
        {"v2 freecode",
         [&](double* r, double* g, double* b, const int32_t* c, uint16_t* P4) {
             return calc_16t16_file_v2_freecode(&L, 8, r, g, b, c, P1, P2, P3, P4);
         },
         2048, 1024},
        {"v2 right shift",
         [&](double* r, double* g, double* b, const int32_t*, uint16_t* P4) {
             return calc_16t16_file_v2_right_shift_1(&L, 8, r, g, b, P1, P2, P3, P4);
         },
         2048, 1024},
        {"v3 128 levels",
         [&](double* r, double* g, double* b, const int32_t*, uint16_t* P4) {
             return calc_16t16_file(&L, r, g, b, P1, P3, P4);
         },
         512, 1024},
    };
    const auto codes = StepCodes(L);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& w : usMain) w = 0xA5A5;
        std::array<uint16_t, 32> P4;
        P4.fill(0xA5A5);
        auto r = IdealLight(L), g = IdealLight(L), b = IdealLight(L);
        EXPECT_EQ(c.call(r.data(), g.data(), b.data(), codes.data(), P4.data()), -1);
        for (int i = 0; i < 32768; ++i) {
            const bool inLow = i >= 1024 && i < 1024 + c.lowWords;
            const bool inHigh = i >= 3072 && i < 3072 + c.highWords;
            if (!inLow && !inHigh) {
                ASSERT_EQ(usMain[i], 0xA5A5) << i;
            }
        }
        for (int i = 24; i < 32; ++i) EXPECT_EQ(P4[i], 0xA5A5) << i;
        // The fourth high block repeats the third.
        for (int i = 0; i < 256; ++i) ASSERT_EQ(P3[768 + i], P3[512 + i]) << i;
    }
}

TEST_F(Levels16t16Test, VersionFourFileEntryPacksTheIdealTables) {
    const testdataoff& L = testdatainfo[0];
    auto r = IdealLight(L), g = IdealLight(L), b = IdealLight(L);
    const auto codes = StepCodes(L);
    uint16_t P4[24] = {};
    EXPECT_EQ(calc_16t16_file_v4(&L, 8, r.data(), g.data(), b.data(), codes.data(), 1.0, 1.0, 1.0,
                                 usMain + 1024, usMain + 2048, usMain + 3072, P4, nullptr, 0),
              -1);
    // High entry i = i << 11 as two words.
    EXPECT_EQ(usMain[3072 + 2 * 5], 5 * 2048);
    EXPECT_EQ(usMain[3072 + 2 * 5 + 1], 0);
    EXPECT_EQ(usMain[3072 + 2 * 127], (127 * 2048) & 0xFFFF);
    EXPECT_EQ(usMain[3072 + 2 * 127 + 1], (127 * 2048) >> 16);
    // Low words: two levels a word; level 31 and above keep code 30.
    EXPECT_EQ(usMain[1024], 0 + 256 * 1);
    EXPECT_EQ(usMain[1024 + 15], 30 + 256 * 30);
    EXPECT_EQ(usMain[1024 + 512 + 1], 2 + 256 * 3);
    EXPECT_EQ(usMain[2048 + 512 + 2], 4 + 256 * 5);
    // Bit lights of bits 8 down to 3.
    const uint16_t lights[6] = {256, 128, 64, 32, 16, 8};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(P4[i], lights[i]);
        EXPECT_EQ(P4[6 + i], lights[i]);
        EXPECT_EQ(P4[12 + i], lights[i]);
        EXPECT_EQ(P4[18 + i], lights[i]);
    }
}

// Mend: a colour that cannot be scaled stops the entry before any word is
// written, not after red and green are in.
TEST_F(Levels16t16Test, VersionFileEntryRefusesDarkStepsBeforeWriting) {
    const testdataoff& L = testdatainfo[0];
    auto r = IdealLight(L), g = IdealLight(L), b = IdealLight(L);
    b[L.nStepStart + 1] = b[L.nStepStart + 127] = 0;
    for (auto& w : usMain) w = 0xA5A5;
    uint16_t P4[24] = {};
    EXPECT_EQ(calc_16t16_file_v2(&L, 8, r.data(), g.data(), b.data(), usMain + 1024, usMain + 2048,
                                 usMain + 3072, P4),
              k16t16Refused);
    for (int i = 1024; i < 5120; ++i) ASSERT_EQ(usMain[i], 0xA5A5) << i;
}

// Per colour c: ideal lights of the row with bit 0 alone at 3.4 + c, bit 1
// on top at 5 + 2c, the highest bit below the steps 10 % brighter alone,
// the one under it 20 % darker on top, entry 255 unset; blue's steps from
// 40 on are dark. Words worked by hand from the versions and the packing.
std::array<double, 256> UnevenColour(const testdataoff& L, int c) {
    std::array<double, 256> y{};
    for (int k = 0; k < L.nSteps; ++k)
        y[L.nStepStart + k] = c == 2 && k >= 40 ? 0.0 : static_cast<double>(k << L.nLowBits);
    for (int j = 0; j < 16; ++j) y[L.nBitStart + j] = static_cast<double>(1 << j);
    y[L.nOnTopStart] = 16384;
    for (int j = 0; j + L.nOnTopStart + 1 < L.nStepStart; ++j)
        y[L.nOnTopStart + 1 + j] = 16384.0 + (1 << j);
    y[L.nBitStart] = 3.4 + c;
    y[L.nOnTopStart + 2] = y[L.nOnTopStart] + 5 + 2 * c;
    y[L.nBitStart + L.nLowBits - 1] *= 1.1;
    y[L.nOnTopStart + L.nLowBits - 1] = y[L.nOnTopStart] + 0.8 * (1 << (L.nLowBits - 2));
    return y;
}

TEST_F(Levels16t16Test, VersionFileEntriesPackEachColourInItsPlace) {
    const testdataoff& L = testdatainfo[1];  // t = 7: S = 12, bit lights of bits 9..4
    auto r = UnevenColour(L, 0), g = UnevenColour(L, 1), b = UnevenColour(L, 2);
    const auto codes = StepCodes(L);
    uint16_t* P1 = usMain + 1024;
    uint16_t* P2 = usMain + 2048;
    uint16_t* P3 = usMain + 3072;
    uint16_t* P4 = usMain + 5200;
    ASSERT_EQ(calc_16t16_file_v4(&L, 7, r.data(), g.data(), b.data(), codes.data(), 1.0, 1.0, 1.0,
                                 P1, P2, P3, P4, nullptr, 0),
              -1);
    // Blue entry 41: high code 25 and a remainder cut to 4095; entry 50
    // repeated in the fourth block.
    EXPECT_EQ(P3[2], 4096);
    EXPECT_EQ(P3[3], 0);
    EXPECT_EQ(P3[256 + 2], 4096);
    EXPECT_EQ(P3[512 + 2 * 41], 37888);
    EXPECT_EQ(P3[512 + 2 * 41 + 1], 1);
    EXPECT_EQ(P3[512 + 2 * 50], 61850);
    EXPECT_EQ(P3[768 + 2 * 50], 61850);
    // Red, green and blue on top, then red alone.
    EXPECT_EQ(P1[1], 1024);
    EXPECT_EQ(P1[2], 770);
    EXPECT_EQ(P1[512 + 1], 1024);
    EXPECT_EQ(P1[512 + 2], 1285);
    EXPECT_EQ(P2[1], 257);
    EXPECT_EQ(P2[2], 257);
    EXPECT_EQ(P2[512 + 1], 258);
    EXPECT_EQ(P2[512 + 2], 769);
    const std::vector<uint16_t> lights = {563, 256, 128, 64, 32, 16, 512, 205, 128, 64,  32, 16,
                                          512, 205, 128, 64, 32, 16, 819, 328, 205, 102, 51, 26};
    EXPECT_EQ(std::vector<uint16_t>(P4, P4 + 24), lights);

    // Half resolution (version 4 scales by itself): remainders up to 8191
    // halved, bit lights halved, two levels a word.
    r = UnevenColour(L, 0);
    g = UnevenColour(L, 1);
    b = UnevenColour(L, 2);
    ASSERT_EQ(calc_16t16_file_v2_right_shift_1(&L, 7, r.data(), g.data(), b.data(), P1, P2, P3, P4),
              -1);
    EXPECT_EQ(P3[2], 512);
    EXPECT_EQ(P3[3], 0);
    for (int i : {41, 43, 44, 50}) EXPECT_EQ(P3[512 + 2 * i], 4095) << i;
    EXPECT_EQ(std::vector<uint16_t>(P1, P1 + 3), (std::vector<uint16_t>{1024, 2051, 3079}));
    EXPECT_EQ(P1[255], 15934);
    const std::vector<uint16_t> halved = {281, 128, 64,    32,   16,   8,    256,  102,
                                          64,  32,  16,    8,    256,  102,  64,   32,
                                          16,  8,   16384, 6553, 4096, 2048, 1024, 512};
    EXPECT_EQ(std::vector<uint16_t>(P4, P4 + 24), halved);

    // The 128-level entry keeps remainders above 2047 and packs 64 words.
    const testdataoff& L0 = testdatainfo[0];
    r = UnevenColour(L0, 0);
    g = UnevenColour(L0, 1);
    b = UnevenColour(L0, 2);
    ASSERT_EQ(calc_16t16_file(&L0, r.data(), g.data(), b.data(), P1, P3, P4), -1);
    EXPECT_EQ(P3[2], 512);
    EXPECT_EQ(P3[512 + 2 * 90], 46080);
    EXPECT_EQ(P3[512 + 2 * 90 + 1], 0);
    EXPECT_EQ(P3[768 + 2 * 90], 46080);
    EXPECT_EQ(P1[1], 258);
    EXPECT_EQ(P1[2], 769);
    EXPECT_EQ(P1[64 + 1], 1026);
    EXPECT_EQ(P1[256 + 1], 1024);
    EXPECT_EQ(P1[256 + 64 + 1], 1024);
    EXPECT_EQ(P1[256 + 128 + 1], 0);
    const std::vector<uint16_t> fileLights = {282,   128,   64,   32,   282,   128,   64,   32,
                                              36044, 16384, 8192, 4096, 256,   102,   64,   32,
                                              256,   102,   64,   32,   32768, 13107, 8192, 4096};
    EXPECT_EQ(std::vector<uint16_t>(P4, P4 + 24), fileLights);
}

TEST_F(Levels16t16Test, HighRemaindersAreCappedToTheirField) {
    // Blue's steps above 64 are dark: step 70 (level 35840) keeps code 64
    // and a remainder of 3072, stored as 2047 at eight slots.
    const testdataoff& L = testdatainfo[0];
    auto r = IdealLight(L), g = IdealLight(L), b = IdealLight(L);
    for (int k = 65; k < 128; ++k) b[L.nStepStart + k] = 0;
    const auto codes = StepCodes(L);
    uint16_t P4[24] = {};
    calc_16t16_file_v4(&L, 8, r.data(), g.data(), b.data(), codes.data(), 1.0, 1.0, 1.0,
                       usMain + 1024, usMain + 2048, usMain + 3072, P4, nullptr, 0);
    EXPECT_EQ(h_left[70], 3072);
    const int at = 3072 + 512 + 2 * 70;
    EXPECT_EQ(usMain[at] + 65536 * usMain[at + 1], (64 << 11) + 2047);
}

TEST_F(Levels16t16Test, HalfResolutionPackingLeavesTheUpperLowWords) {
    const testdataoff& L = testdatainfo[0];
    auto r = IdealLight(L), g = IdealLight(L), b = IdealLight(L);
    for (auto& w : usMain) w = 0xA5A5;
    uint16_t P4[24] = {};
    EXPECT_EQ(calc_16t16_file_v2_right_shift_1(&L, 8, r.data(), g.data(), b.data(), usMain + 1024,
                                               usMain + 2048, usMain + 3072, P4),
              -1);
    for (int base : {1024, 1536, 2048, 2560}) {
        for (int i = 256; i < 512; ++i) ASSERT_EQ(usMain[base + i], 0xA5A5) << base + i;
        for (int i = 0; i < 256; ++i) ASSERT_NE(usMain[base + i], 0xA5A5) << base + i;
    }
    // Word j ends with levels 4 j + 2 and 4 j + 3; bit lights are halved.
    EXPECT_EQ(usMain[1024 + 1], ltbl2[6] + 256 * ltbl2[7]);
    EXPECT_EQ(P4[0], r0_w1[8] / 2);
    EXPECT_EQ(P4[18 + 5], r0_w2[3] / 2);
}

}  // namespace
