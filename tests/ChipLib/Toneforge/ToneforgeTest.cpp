// Gamma library: curve table, primitives and the gamma families. Expected
// tables were worked from the written rules with an independent python
// script (entries at fixed indices and the sum of all entries).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "ReadConfig.h"
#include "Toneforge.h"
#include "Toneforge_ex.h"

namespace {

constexpr int kSentinel = 0x5A5A5A5A;

std::vector<int> Fresh(int n) {
    return std::vector<int>(n, kSentinel);
}

// Lets the tests check that a refused call gives up before its first write, not merely that it
// returns an error.
bool Untouched(const std::vector<int>& v) {
    for (int x : v)
        if (x != kSentinel) return false;
    return true;
}

}  // namespace

TEST(ToneforgeTable, BuiltInTableVerifiesAndBrokenCopiesFail) {
    ICN_CONFIG* p = nullptr;
    ASSERT_TRUE(ReadConfig(&p));
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(VerifyConfig(p));
    // 21 records then the terminator.
    EXPECT_EQ(p[21].nDataMaxThreshold, 0);
    EXPECT_EQ(p[1].nCurveSegCount, 11);
    EXPECT_EQ(p[11].nCurveSegCount, 13);
    EXPECT_FLOAT_EQ(p[7].Curve[8].fExponent, 2.33f);   // reverse 26300, up to 48
    EXPECT_FLOAT_EQ(p[20].Curve[12].fExponent, 2.1f);  // normal 16700, up to 256
    EXPECT_EQ(p[11].Curve[0].nSegEnd, 13);
    EXPECT_FLOAT_EQ(p[11].Curve[0].fExponent, -1.0f);

    // Each row damages one property. Chip type 2 resolves to record 0, as the next test shows, so
    // giving that record type 1 leaves type 2 without any.
    struct Break {
        const char* what;
        std::function<void(ICN_CONFIG*)> apply;
    } breaks[] = {
        {"rising threshold", [](ICN_CONFIG* c) { c[3].nDataMaxThreshold = 60000; }},
        {"falling bound", [](ICN_CONFIG* c) { c[1].Curve[2].nSegEnd = 10; }},
        {"exponent above 4", [](ICN_CONFIG* c) { c[12].Curve[5].fExponent = 4.5f; }},
        {"last bound not 256", [](ICN_CONFIG* c) { c[0].Curve[2].nSegEnd = 255; }},
        {"type without records", [](ICN_CONFIG* c) { c[0].nChipType = 1; }},
        {"first bound below -1", [](ICN_CONFIG* c) { c[1].Curve[0].nSegEnd = -2; }},
    };
    for (const auto& b : breaks) {
        // Copies 22 records, the 21 real ones and the terminator. VerifyConfig gets only a
        // pointer, so the end of the table has to be marked in the copy itself. A new copy for
        // each row keeps one row's damage out of the next.
        std::vector<ICN_CONFIG> copy(p, p + 22);
        b.apply(copy.data());
        EXPECT_FALSE(VerifyConfig(copy.data())) << b.what;
    }
    // A first bound of -1 is still a valid table.
    std::vector<ICN_CONFIG> copy(p, p + 22);
    // Together with the rejected -2 above, this fixes the lowest valid first bound at -1.
    copy[1].Curve[0].nSegEnd = -1;
    EXPECT_TRUE(VerifyConfig(copy.data()));
    ClearConfig(p);
}

TEST(ToneforgeTable, CurveIndexPicksLargestFittingThresholdOrLowest) {
    ICN_CONFIG* p = nullptr;
    ReadConfig(&p);
    struct {
        // 16700 equals a threshold and still fits, and 30000 takes 26300, the largest threshold
        // not above it. 16699 is below the lowest threshold of type 0, so the lookup falls back to
        // that record although its threshold is larger. Type 2 is reached only by this fallback,
        // since its 65536 exceeds both values tried.
        int nDataMax, nType, nThreshold;
    } cases[] = {
        {65535, 0, 65000}, {16700, 0, 16700}, {16699, 0, 16700}, {30000, 0, 26300},
        {1000, 1, 16700},  {65000, 1, 65000}, {1, 2, 65536},     {65535, 2, 65536},
    };
    for (const auto& c : cases) {
        int i = GetGammaCurveIndex(p, c.nDataMax, c.nType);
        EXPECT_EQ(p[i].nDataMaxThreshold, c.nThreshold) << c.nDataMax << "/" << c.nType;
        // Types 0 and 1 both have a 16700 record, so the threshold alone would not show that the
        // right type was picked.
        EXPECT_EQ(p[i].nChipType, static_cast<uint32_t>(c.nType));
    }
    EXPECT_EQ(GetGammaCurveIndex(p, 5, 2), 0);

    // On equal lowest thresholds the fallback takes the first record.
    std::vector<ICN_CONFIG> copy(p, p + 22);
    // Record 20 already has threshold 16700, so this creates a tie between 19 and 20 for type 1,
    // and the earlier index has to win.
    copy[19].nDataMaxThreshold = 16700;
    EXPECT_EQ(GetGammaCurveIndex(copy.data(), 1000, 1), 19);
}

TEST(ToneforgePrimitives, BitReverseGroupOrderAndSort) {
    // Only the given number of low bits is mirrored: in nine bits 1 moves from bit 0 to bit 8, and
    // in three bits 6 (110) becomes 3 (011).
    EXPECT_EQ(BitReverse(1, 9), 256);
    EXPECT_EQ(BitReverse(6, 3), 3);
    EXPECT_EQ(BitReverse(0b1011, 4), 0b1101);
    int g[4];
    GenerateGroupData(g, 2, false);
    // Entry i is i with its two bits reversed. With the flag set it is 3 minus that, which turns
    // 0, 2, 1, 3 into 3, 1, 2, 0.
    EXPECT_EQ(std::vector<int>(g, g + 4), (std::vector<int>{0, 2, 1, 3}));
    GenerateGroupData(g, 2, true);
    EXPECT_EQ(std::vector<int>(g, g + 4), (std::vector<int>{3, 1, 2, 0}));
    int src[5] = {9, 3, 7, 1, 5}, dst[5] = {};
    // The count limits what is read as well as what is written: 1 and 5 lie beyond the first three
    // source entries and must not appear.
    Sort(dst, src, 3);
    EXPECT_EQ(std::vector<int>(dst, dst + 3), (std::vector<int>{3, 7, 9}));
}

TEST(ToneforgePrimitives, RefinementStretchesAndCompresses) {
    // Stretch: identity curve, pivot 210, target 300, factor 2.
    std::vector<int> v(256);
    std::iota(v.begin(), v.end(), 0);
    // The end has to rise by 300 - 255 = 45, so the entries after 255 - 45 = 210 climb by 2
    // instead of 1. Entry 254 is then 210 + 2 * 44 = 298.
    ASSERT_TRUE(GammaCurveRefinement(v.data(), 8, 300));
    EXPECT_EQ(v[210], 210);
    EXPECT_EQ(v[209], 209);
    EXPECT_EQ(v[211], 212);
    EXPECT_EQ(v[254], 298);
    EXPECT_EQ(v[255], 300);

    // Compress: v = 2i, target 255: excess 255, run length 2; the staircase
    // ends at 170 where the own step (340 - 84) exceeds the excess.
    for (int i = 0; i < 256; ++i) v[i] = 2 * i;
    ASSERT_TRUE(GammaCurveRefinement(v.data(), 8, 255));
    EXPECT_EQ(v[1], 0);
    EXPECT_EQ(v[2], 1);
    EXPECT_EQ(v[3], 1);
    EXPECT_EQ(v[168], 84);
    EXPECT_EQ(v[169], 84);
    // From here on the original shape returns, lowered by the excess: 340 - 255 = 85 at 170 and
    // 400 - 255 = 145 at 200. It joins the staircase without a jump, since entry 169 holds 84.
    EXPECT_EQ(v[170], 85);
    EXPECT_EQ(v[200], 145);
    EXPECT_EQ(v[255], 255);

    // The walk stops only at a step that exceeds the excess: identity,
    // target 200, excess 55, run length 2; at i = 2k the own step is k + 1,
    // equal to 55 at i = 108 (one more stair), above it at 110.
    std::iota(v.begin(), v.end(), 0);
    ASSERT_TRUE(GammaCurveRefinement(v.data(), 8, 200));
    // Stopping at equality would give 108 - 55 = 53 here. The extra stair gives 54, and from 110
    // on the entries are i - 55.
    EXPECT_EQ(v[108], 54);
    EXPECT_EQ(v[109], 54);
    EXPECT_EQ(v[110], 55);
    EXPECT_EQ(v[111], 56);
    EXPECT_EQ(v[255], 200);
}

// Regression: a target below 1 divided by zero in the compress step.
TEST(ToneforgePrimitives, RefinementRefusesTargetBelowOne) {
    std::vector<int> v(256);
    std::iota(v.begin(), v.end(), 0);
    auto before = v;
    // The curve is refined in place, so the refusal has to come before any entry changes or the
    // caller's data would be lost.
    EXPECT_FALSE(GammaCurveRefinement(v.data(), 8, 0));
    EXPECT_FALSE(GammaCurveRefinement(v.data(), 8, -5));
    EXPECT_EQ(v, before);
}

TEST(ToneforgePrimitives, RawAndNbitCurves) {
    auto t = Fresh(256);
    // With a maximum of 1 the power curve is almost flat and the minimum step of 1 takes over. The
    // table then ends at 255, well past the requested maximum.
    ASSERT_EQ(RawNbitGamma(t.data(), 8, 16, 1, 2.2), 0);
    for (int i = 0; i < 256; ++i) ASSERT_EQ(t[i], i);  // every step forced to 1

    ASSERT_EQ(Raw18bitGamma(t.data(), 8, 65535, 2.8), 0);
    // The 18-bit curve ends at four times the 16-bit maximum: 65535 * 4 = 262140.
    EXPECT_EQ(t[255], 262140);

    // Each row breaks one limit: input width (7 and 17), output width (15 and 32), maximum (0 and
    // 65536) or exponent (-0.1 and 6).
    struct {
        int in, out, max;
        double e;
    } bad[] = {{7, 16, 100, 2.2}, {17, 16, 100, 2.2},  {8, 15, 100, 2.2},  {8, 32, 100, 2.2},
               {8, 16, 0, 2.2},   {8, 16, 65536, 2.2}, {8, 16, 100, -0.1}, {8, 16, 100, 6}};
    for (const auto& b : bad) {
        // 512 entries are fewer than a 17-bit input would need, so that row also relies on the
        // refusal coming before the first write.
        auto u = Fresh(1 << 9);
        EXPECT_EQ(NbitGamma(u.data(), b.in, b.out, b.max, b.e), -1) << b.in << " " << b.out;
        EXPECT_TRUE(Untouched(u));
    }
    auto a = Fresh(256), z = Fresh(256);
    ASSERT_EQ(NbitGamma(a.data(), 8, 16, 40000, 2.8), 0);
    // Exponent 0 selects 2.8, so this table has to match the previous one in full.
    ASSERT_EQ(NbitGamma(z.data(), 8, 16, 40000, 0.0), 0);
    EXPECT_EQ(a, z);
    EXPECT_EQ(a[255], 40000);
}

namespace {

// A table is checked at nine indices and by its sum. The sum covers the entries between the picks,
// including any that still hold the sentinel.
struct CurveCase {
    const char* name;
    std::function<int(int*)> run;
    int n;
    int picks[9];
    long long sum;
};

void CheckCurve(const CurveCase& c) {
    auto t = Fresh(c.n);
    // ASSERT leaves only this helper, so the calling loop still goes on to the remaining curves
    // after a failure.
    ASSERT_EQ(c.run(t.data()), 0) << c.name;
    // The index 254 requires a table of at least 255 entries. The last pick is the end of the
    // curve, where the scaling rules are easiest to see.
    const int idx[9] = {1, 2, 13, 40, 100, 128, 200, 254, c.n - 1};
    EXPECT_EQ(t[0], 0) << c.name;
    for (int k = 0; k < 9; ++k) EXPECT_EQ(t[idx[k]], c.picks[k]) << c.name << " @" << idx[k];
    EXPECT_EQ(std::accumulate(t.begin(), t.end(), 0LL), c.sum) << c.name;
}

}  // namespace

TEST(ToneforgeCurves, FamiliesMatchWorkedTables) {
    // The last pick can be worked out by hand. Refresh rate / 60 is the group count, and a scaled
    // table of the extended family ends at data max * groups / 512. The V2 family ends at 4 *
    // (groups + 1) * width, with 65535 as its 16-bit limit: 4 * 21 * 100 = 8400. Nbit with 20
    // output bits ends at 50000 * 16 = 800000.
    const CurveCase cases[] = {
        // 32 groups in mode 2: intermediate, ends at 65535 * 32 / 512.
        {"Gamma 65535/1920/0/normal",
         [](int* o) { return Gamma(o, 65535, 1920, 0, true); },
         256,
         {1, 1, 7, 41, 364, 684, 2164, 4053, 4095},
         291944},
        // 512 groups in mode 2: final mapping.
        {"Gamma 30000/30720/1/reverse",
         [](int* o) { return Gamma(o, 30000, 30720, 1, false); },
         256,
         {1, 2, 14, 483, 3374, 5831, 16619, 29709, 30000},
         2268605},
        {"Ext 10bit reverse mode1",
         [](int* o) {
             // 3840 / 60 = 64 groups, so the table ends at 40000 * 64 / 512 = 5000.
             return ExtendedGamma_Variable_BitWidth_Mode(o, 10, 40000, 3840, 2, false, false, 1);
         },
         1024,
         {1, 2, 13, 44, 112, 144, 234, 322, 5000},
         1619024},
        // 100 groups: 18-bit output multiplies by 4; 200 groups does not.
        {"Ext 18bit 100 groups",
         [](int* o) {
             // The division comes before the factor 4: 50000 * 100 / 512 gives 9765, then 39060.
             // Multiplying first would give 39062.
             return ExtendedGamma_Variable_BitWidth_Mode(o, 8, 50000, 6000, 0, true, true, 1);
         },
         256,
         {1, 2, 28, 400, 3478, 6530, 20647, 38659, 39060},
         2784983},
        {"Ext 18bit 200 groups",
         [](int* o) {
             // 50000 * 200 / 512 = 19531 stands as it is, because the factor 4 no longer applies
             // at this group count even with 18-bit output.
             return ExtendedGamma_Variable_BitWidth_Mode(o, 8, 50000, 12000, 0, true, true, 1);
         },
         256,
         {1, 1, 7, 166, 1705, 3231, 10289, 19329, 19531},
         1385030},
        {"Ext raw mode3",
         [](int* o) {
             // In mode 3 the group count does not scale the end value; 32 groups would otherwise
             // bring 20000 down to 1250.
             return ExtendedGamma_Variable_BitWidth_Mode(o, 8, 20000, 1920, 3, false, false, 3);
         },
         256,
         {1, 2, 13, 463, 2503, 4198, 11426, 19816, 20000},
         1570194},
        {"ExtExp 2.2 mode0",
         [](int* o) {
             // 256 groups halve 65535 to 32767 after truncation, and the table ends at twice that,
             // 65534, instead of the data maximum.
             return ExtendedGamma_Variable_BitWidth_Exponent_Mode(o, 8, 65535, 15360, 1, true,
                                                                  false, 2.2, 0);
         },
         256,
         {5, 7, 120, 1197, 8548, 14634, 38794, 64980, 65534},
         5307791},
        {"ExtExp 2.6 10bit mode2",
         [](int* o) {
             // The version without a mode argument acts as mode 2. The first six picks equal their
             // index because the minimum step of 1 governs the low end of a 10-bit table.
             return ExtendedGamma_Variable_BitWidth_Exponent(o, 10, 65535, 1920, 0, false, false,
                                                             2.6);
         },
         1024,
         {1, 2, 13, 40, 100, 128, 247, 355, 4095},
         1587112},
        {"ExtExp 18bit mode1",
         [](int* o) {
             // 40000 * 64 / 512 = 5000, then times 4 for 18-bit output.
             return ExtendedGamma_Variable_BitWidth_Exponent_Mode(o, 8, 40000, 3840, 0, true, true,
                                                                  2.4, 1);
         },
         256,
         {1, 2, 28, 273, 2213, 3951, 11361, 19817, 20000},
         1536481},
        // D = 255 * 4 * 128 is above 65534: 65535 is used.
        {"V2 127/255",
         [](int* o) { return GammaV2(o, 127, 255); },
         256,
         {1, 2, 20, 367, 4718, 9414, 32763, 64793, 65535},
         4392528},
        {"V2 10bit 20/100",
         [](int* o) { return GammaV2_Variable_BitWidth(o, 10, 20, 100, false); },
         1024,
         {1, 2, 13, 40, 100, 128, 202, 285, 8400},
         2358377},
        {"V2 18bit",
         [](int* o) { return GammaV2_Variable_BitWidth(o, 8, 127, 255, true); },
         256,
         {1, 2, 64, 1452, 18858, 37642, 131035, 259173, 262140},
         17566732},
        // 65535 is computed as 65534.
        {"Icn2112 8bit",
         [](int* o) { return Gamma_Icn2112_Compatible_Series(o, 8, 65535, 64, 256, false, 2.2); },
         256,
         {1, 2, 132, 1269, 8753, 14893, 39189, 64985, 65529},
         5361151},
        {"Icn2112 exponent 0 is 2.8",
         [](int* o) { return Gamma_Icn2112_Compatible_Series(o, 10, 30000, 200, 32, false, 0); },
         1024,
         {1, 2, 13, 44, 163, 236, 551, 918, 29998},
         8639088},
        {"Icn2163 mode0",
         [](int* o) {
             // This family shifts the data maximum right by four and scales by groups / 64, not
             // groups / 512. Here 65535 >> 4 = 4095, and 64 groups leave it unchanged.
             return Gamma_Icn2163_Compatible_Series(o, 8, 65535, 3840, 1, true, false, 2.8);
         },
         256,
         {1, 2, 13, 60, 396, 720, 2271, 4055, 4095},
         303314},
        // Mode 2 is mode 1; 64 groups end at 4095.
        {"Icn2163 mode2",
         [](int* o) {
             return Gamma_Icn2163_Compatible_Series_Variable_Mode(o, 8, 65535, 3840, 0, true, false,
                                                                  2.2, 2);
         },
         256,
         {1, 2, 19, 110, 622, 1028, 2601, 4065, 4095},
         355554},
        // 18-bit mode 1: (40000 * 4 >> 4) * 32 / 64.
        {"Icn2163 mode1 18bit",
         [](int* o) {
             return Gamma_Icn2163_Compatible_Series_Variable_Mode(o, 8, 40000, 1920, 2, false, true,
                                                                  2.4, 1);
         },
         256,
         {1, 2, 16, 97, 628, 1083, 2988, 4958, 5000},
         404129},
        {"Icn2163 mode3 12bit",
         [](int* o) {
             // 1200 / 60 is only 20 groups, yet the table ends at the full 30000, so mode 3 does
             // no scaling in this family either.
             return Gamma_Icn2163_Compatible_Series_Variable_Mode(o, 12, 30000, 1200, 0, true,
                                                                  false, 2.0, 3);
         },
         4096,
         {1, 2, 13, 40, 100, 128, 260, 368, 30000},
         47966689},
        // 128 groups is the last count that stays intermediate in mode 2 and
        // still multiplies 18-bit output by 4.
        {"Ext 18bit 128 groups mode2",
         [](int* o) {
             // 50000 * 128 / 512 = 12500, and the factor 4 brings the end back to exactly 50000.
             return ExtendedGamma_Variable_BitWidth_Mode(o, 8, 50000, 7680, 0, true, true, 2);
         },
         256,
         {1, 2, 35, 511, 4451, 8357, 26427, 49486, 50000},
         3564591},
        {"ExtExp 18bit 128 groups mode2",
         [](int* o) {
             // Ends at the same value as the previous curve but by the exponent path, so both
             // paths have to place the limit at 128 groups.
             return ExtendedGamma_Variable_BitWidth_Exponent_Mode(o, 8, 50000, 7680, 0, true, true,
                                                                  2.2, 2);
         },
         256,
         {1, 3, 83, 888, 6475, 11102, 29497, 49575, 50000},
         4036086},
        // PWM factor 1: the reverse-PWM lift starts at position 13, not 12.
        {"Ext reverse PWM factor 1 mode1",
         [](int* o) {
             return ExtendedGamma_Variable_BitWidth_Mode(o, 8, 30000, 30720, 0, false, false, 1);
         },
         256,
         {1, 2, 14, 486, 3339, 5796, 16584, 29708, 30000},
         2262658},
        // Entry 87 of the refined curve is 1025, so c is exactly 4 x 256: the
        // upper branch maps it to 4 x 512 + S[0] + 1 = 2050 (S[0] is 1 for
        // normal PWM); the picks and the sum hold entry 87.
        {"ExtExp mapping at P x G",
         [](int* o) {
             // 256 groups give a refined end of 20000 * 256 / 512 = 10000, which the mapping takes
             // back to 20000.
             return ExtendedGamma_Variable_BitWidth_Exponent_Mode(o, 8, 20000, 15360, 1, true,
                                                                  false, 2.2, 0);
         },
         256,
         {5, 6, 55, 421, 2752, 4648, 12118, 19838, 20000},
         1657724},
        // Mode 2 is mode 1 with fewer groups than the table too: not mapped.
        {"Icn2163 mode2 32 groups",
         [](int* o) {
             // (40000 >> 4) * 32 / 64 = 1250, the end value of a table that was not mapped.
             return Gamma_Icn2163_Compatible_Series_Variable_Mode(o, 8, 40000, 1920, 1, true, false,
                                                                  2.2, 2);
         },
         256,
         {1, 2, 13, 60, 256, 401, 933, 1244, 1250},
         126885},
        {"Nbit 20 bits",
         [](int* o) { return NbitGamma(o, 8, 20, 50000, 2.8); },
         256,
         {1, 2, 192, 4472, 58180, 116135, 405192, 791246, 800000},
         54084824},
        {"Nbit 10 in",
         [](int* o) { return NbitGamma(o, 10, 16, 1000, 2.2); },
         1024,
         {1, 2, 13, 40, 100, 128, 200, 254, 1000},
         521569},
    };
    // Many of these functions print their arguments, which PrintedLines checks. Here the output is
    // captured and dropped.
    testing::internal::CaptureStdout();
    for (const auto& c : cases) CheckCurve(c);
    testing::internal::GetCapturedStdout();
}

TEST(ToneforgeCurves, RefusedArgumentsLeaveTableUntouched) {
    // The refresh rate has to be a multiple of 60 up to 30720: 30780 would be 513 groups, 90 is
    // not a multiple and 0 gives no groups at all.
    struct {
        const char* name;
        std::function<int(int*)> run;
    } cases[] = {
        {"refresh 30780", [](int* o) { return Gamma(o, 65535, 30780, 0, true); }},
        {"refresh 90", [](int* o) { return Gamma(o, 65535, 90, 0, true); }},
        {"refresh 0", [](int* o) { return Gamma(o, 65535, 0, 0, true); }},
        {"pwm option 4", [](int* o) { return Gamma(o, 65535, 1920, 4, true); }},
        {"data max 0", [](int* o) { return Gamma(o, 0, 1920, 0, true); }},
        {"mode 4",
         [](int* o) {
             return ExtendedGamma_Variable_BitWidth_Mode(o, 8, 100, 1920, 0, true, false, 4);
         }},
        {"width 17",
         [](int* o) { return ExtendedGamma_Variable_BitWidth(o, 17, 100, 1920, 0, true, false); }},
        {"exponent 5.1",
         [](int* o) {
             return ExtendedGamma_Variable_BitWidth_Exponent(o, 8, 100, 1920, 0, true, false, 5.1);
         }},
        {"calibration 50", [](int* o) { return CalibrationGamma(o, 50); }},
        {"V2 group 128", [](int* o) { return GammaV2(o, 128, 10); }},
        {"V2 width 0", [](int* o) { return GammaV2(o, 10, 0); }},
        {"2112 width 100",
         [](int* o) { return Gamma_Icn2112_Compatible_Series(o, 8, 1000, 10, 100, false, 2.2); }},
        {"2112 group 0",
         [](int* o) { return Gamma_Icn2112_Compatible_Series(o, 8, 1000, 0, 64, false, 2.2); }},
        {"2163 refresh 3900",
         [](int* o) {
             // 3900 / 60 = 65 groups, one more than the 64 this family takes, whereas the extended
             // family goes up to 512.
             return Gamma_Icn2163_Compatible_Series(o, 8, 1000, 3900, 0, true, false, 2.2);
         }},
        {"2163 mode 4",
         [](int* o) {
             return Gamma_Icn2163_Compatible_Series_Variable_Mode(o, 8, 1000, 1920, 0, true, false,
                                                                  2.2, 4);
         }},
        // Regression: targets below 1 divided by zero during refinement.
        {"extended target below 1", [](int* o) { return Gamma(o, 10, 1920, 0, true); }},
        {"exponent target below 1",
         [](int* o) {
             // 10 * 32 / 512 is 0 in integers. The data maximum is valid by itself, so the check
             // has to be made on the scaled target.
             return ExtendedGamma_Variable_BitWidth_Exponent_Mode(o, 8, 10, 1920, 0, true, false,
                                                                  2.2, 1);
         }},
        {"2112 target below 1",
         [](int* o) { return Gamma_Icn2112_Compatible_Series(o, 8, 100, 1, 64, false, 2.2); }},
        {"2163 target below 1",
         [](int* o) {
             // 15 >> 4 is already 0 before the group count is applied.
             return Gamma_Icn2163_Compatible_Series_Variable_Mode(o, 8, 15, 60, 0, true, false, 2.2,
                                                                  1);
         }},
        // Regression: a NaN exponent passed the plain curves' range test and
        // was turned into integers.
        {"Nbit exponent NaN", [](int* o) { return NbitGamma(o, 8, 16, 1000, std::nan("")); }},
        {"2112 18bit exponent NaN",
         [](int* o) {
             // Ordered comparisons with NaN are false, so a test for too small or too large lets
             // it through. The range has to be written as a condition that must hold.
             return Gamma_Icn2112_Compatible_Series(o, 8, 1000, 10, 64, true, std::nan(""));
         }},
        {"exponent mode 3 18bit NaN",
         [](int* o) {
             // In 18-bit mode 3 the call goes straight to the raw curve, so NaN has to be caught
             // on that path as well.
             return ExtendedGamma_Variable_BitWidth_Exponent_Mode(o, 8, 1000, 1920, 0, true, true,
                                                                  std::nan(""), 3);
         }},
        {"V2 18bit exponent NaN",
         [](int* o) {
             return GammaV2_Variable_BitWidth_Exponent(o, 8, 10, 10, true, std::nan(""));
         }},
    };
    testing::internal::CaptureStdout();
    for (const auto& c : cases) {
        // Larger than the 256 entries most of these calls would fill, so a stray write behind the
        // table would be seen too.
        auto t = Fresh(1 << 10);
        EXPECT_EQ(c.run(t.data()), -1) << c.name;
        EXPECT_TRUE(Untouched(t)) << c.name;
    }
    testing::internal::GetCapturedStdout();
}

TEST(ToneforgeCurves, CalibrationTable) {
    testing::internal::CaptureStdout();
    auto t = Fresh(256);
    // 60 is one group, and entry i is i * groups / 2 rounded down. At 3840 the 64 groups give 255
    // * 64 / 2 = 8160 for the last entry.
    ASSERT_EQ(CalibrationGamma(t.data(), 60), 0);
    for (int i = 0; i < 256; ++i) ASSERT_EQ(t[i], i / 2);
    ASSERT_EQ(CalibrationGamma(t.data(), 3840), 0);
    EXPECT_EQ(t[255], 8160);
    // Both calls fall in one capture, so the expected text holds their lines in call order.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Generate calibration data: nRefreshRate = 60\n"
              "Generate calibration data: nRefreshRate = 3840\n");
}

TEST(ToneforgeCurves, PrintedLines) {
    auto t = Fresh(1 << 10);
    // The text is compared in full, down to the commas and the closing newline. The lambdas take t
    // by reference, so it has to outlive this array.
    struct {
        std::function<void()> run;
        const char* text;
    } cases[] = {
        {[&] { ExtendedGamma_Variable_BitWidth_Mode(t.data(), 8, 100, 1920, 0, true, true, 1); },
         "nInputBitWidth = 8, nDataMax = 100, nRefreshRate = 1920, nPwmOpt = 0, Normal PWM, 18bit "
         "gamma, nMode = 1\n"},
        // Exponent 0 hands over to the table algorithm and prints its line.
        {[&] {
             // The hand-over shows in the missing dbExponent, which the next row, with exponent
             // 2.2, does print.
             ExtendedGamma_Variable_BitWidth_Exponent_Mode(t.data(), 8, 1000, 1920, 1, false, false,
                                                           0.0, 2);
         },
         "nInputBitWidth = 8, nDataMax = 1000, nRefreshRate = 1920, nPwmOpt = 1, Reverse PWM, "
         "16bit gamma, nMode = 2\n"},
        {[&] {
             ExtendedGamma_Variable_BitWidth_Exponent_Mode(t.data(), 8, 1000, 1920, 1, false, false,
                                                           2.2, 2);
         },
         "nInputBitWidth = 8, nDataMax = 1000, nRefreshRate = 1920, nPwmOpt = 1, Reverse PWM, "
         "16bit gamma, dbExponent = 2.20, nMode = 2\n"},
        // 18-bit raw mode goes straight to the raw curve, silently.
        {[&] {
             ExtendedGamma_Variable_BitWidth_Exponent_Mode(t.data(), 8, 1000, 1920, 1, false, true,
                                                           2.2, 3);
         },
         ""},
        {[&] { GammaV2_Variable_BitWidth(t.data(), 8, 3, 4, false); },
         "nInputBitWidth = 8, nGroupNumber = 3, nWidthTotal = 4, 16bit gamma\n"},
        {[&] { GammaV2_Variable_BitWidth_Exponent(t.data(), 8, 3, 4, false, 2.5); },
         "nInputBitWidth = 8, nGroupNumber = 3, nWidthTotal = 4, 16bit gamma, dbExponent = "
         "2.50\n"},
        {[&] { Gamma_Icn2112_Compatible_Series(t.data(), 8, 1000, 8, 64, false, 2.2); },
         "nInputBitWidth = 8, nDataMax = 1000, nGroupNumber = 8, nWidthTotal = 64, 16bit gamma, "
         "dbExponent = 2.20\n"},
        {[&] {
             // Mode 7 is beyond the modes 0 to 3 used for the curves, and its line still appears,
             // so printing does not wait for a valid mode. The doubled comma belongs to the
             // expected text.
             Gamma_Icn2163_Compatible_Series_Variable_Mode(t.data(), 8, 1000, 1920, 0, true, false,
                                                           2.2, 7);
         },
         "nInputBitWidth = 8, nDataMax = 1000, nRefreshRate = 1920, nPwmOpt = 0, Normal PWM, , "
         "16bit gamma, dbExponent = 2.20, nMode = 7\n"},
    };
    for (const auto& c : cases) {
        // One capture per row keeps the lines apart and lets the silent row expect an empty
        // string.
        testing::internal::CaptureStdout();
        c.run();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.text);
    }
}

TEST(ToneforgeExported, MembersForwardToPlainFunctions) {
    Toneforge tf;
    testing::internal::CaptureStdout();
    tf.HelloWorld("engine");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "HelloWorld engine , this is Toneforge LIB Code. Thanks~\n");

    // Each pair makes the same call through the member and the plain function, so a swapped or
    // dropped argument tends to give a different table. The last pair, with refresh rate 90,
    // checks that a refusal is passed on as well.
    struct {
        std::function<int(int*)> member, plain;
    } pairs[] = {
        {[&](int* o) { return tf.Gamma_export(o, 50000, 3840, 1, false); },
         [](int* o) { return Gamma(o, 50000, 3840, 1, false); }},
        {[&](int* o) { return tf.ExtendedGamma_export(o, 50000, 3840, 1, true, true); },
         [](int* o) { return ExtendedGamma(o, 50000, 3840, 1, true, true); }},
        {[&](int* o) {
             // Nine input bits fill 512 entries, so this pair would expose a member that ignored
             // the width and assumed eight.
             return tf.ExtendedGamma_Variable_BitWidth_export(o, 9, 50000, 3840, 1, true, false);
         },
         [](int* o) { return ExtendedGamma_Variable_BitWidth(o, 9, 50000, 3840, 1, true, false); }},
        {[&](int* o) {
             return tf.ExtendedGamma_Variable_BitWidth_Exponent_export(o, 8, 50000, 3840, 1, true,
                                                                       false, 2.3);
         },
         [](int* o) {
             return ExtendedGamma_Variable_BitWidth_Exponent(o, 8, 50000, 3840, 1, true, false,
                                                             2.3);
         }},
        {[&](int* o) {
             return tf.ExtendedGamma_Variable_BitWidth_Exponent_Mode_export(o, 8, 50000, 30720, 1,
                                                                            true, false, 2.3, 0);
         },
         [](int* o) {
             return ExtendedGamma_Variable_BitWidth_Exponent_Mode(o, 8, 50000, 30720, 1, true,
                                                                  false, 2.3, 0);
         }},
        {[&](int* o) { return tf.CalibrationGamma_export(o, 1920); },
         [](int* o) { return CalibrationGamma(o, 1920); }},
        {[&](int* o) { return tf.GammaV2_export(o, 30, 40); },
         [](int* o) { return GammaV2(o, 30, 40); }},
        {[&](int* o) { return tf.GammaV2_Variable_BitWidth_export(o, 10, 30, 40, true); },
         [](int* o) { return GammaV2_Variable_BitWidth(o, 10, 30, 40, true); }},
        {[&](int* o) {
             return tf.GammaV2_Variable_BitWidth_Exponent_export(o, 8, 30, 40, false, 2.5);
         },
         [](int* o) { return GammaV2_Variable_BitWidth_Exponent(o, 8, 30, 40, false, 2.5); }},
        {[&](int* o) {
             return tf.Gamma_Icn2112_Compatible_Series_export(o, 8, 30000, 100, 128, false, 2.5);
         },
         [](int* o) { return Gamma_Icn2112_Compatible_Series(o, 8, 30000, 100, 128, false, 2.5); }},
        {[&](int* o) {
             return tf.Gamma_Icn2163_Compatible_Series_export(o, 8, 30000, 2400, 2, false, false,
                                                              2.5);
         },
         [](int* o) {
             return Gamma_Icn2163_Compatible_Series(o, 8, 30000, 2400, 2, false, false, 2.5);
         }},
        {[&](int* o) {
             return tf.Gamma_Icn2163_Compatible_Series_Variable_Mode_export(o, 8, 30000, 2400, 2,
                                                                            false, false, 2.5, 1);
         },
         [](int* o) {
             return Gamma_Icn2163_Compatible_Series_Variable_Mode(o, 8, 30000, 2400, 2, false,
                                                                  false, 2.5, 1);
         }},
        {[&](int* o) { return tf.NbitGamma_export(o, 8, 18, 3000, 2.2); },
         [](int* o) { return NbitGamma(o, 8, 18, 3000, 2.2); }},
        {[&](int* o) { return tf.Gamma_export(o, 50000, 90, 1, false); },
         [](int* o) { return Gamma(o, 50000, 90, 1, false); }},
    };
    testing::internal::CaptureStdout();
    for (const auto& p : pairs) {
        auto a = Fresh(1 << 10), b = Fresh(1 << 10);
        EXPECT_EQ(p.member(a.data()), p.plain(b.data()));
        // Compares the whole buffers, including the sentinels behind the table, so both calls also
        // have to write the same number of entries.
        EXPECT_EQ(a, b);
    }
    testing::internal::GetCapturedStdout();
}
