// Test gamma of the 9929 family: which test-gamma, low-code and replacement
// tables a scan mode carries for the R0 scale in force, the Nuvalo staircase,
// and each colour's curve turned into test data.
#include <initializer_list>

#include "TestData9929.h"

namespace {

// Single bits 0..15 from entry 4, an on-top base and base + (1 << b) after
// it, and a ramp from entry 41. A ramp entry holds step codes k x size; with
// `twice` each code stands in two entries and stays at the cap once there.
constexpr int32_t Layout(int i, int steps, int size, int baseAt, int base, int onTopBits,
                         bool twice = false, int cap = 0x7FFFFFFF) {
    // The ranges are tested in order and never meet: single bits end at entry 19, the latest
    // on-top block in use ends at entry 39 and the ramp starts at 41. Entries outside them, 0 to 3
    // among them, fall through to 0.
    if (i >= 4 && i <= 19) return 1 << (i - 4);
    if (i == baseAt) return base;
    // Adds one single bit to the base per entry. With baseAt 27 and base 16384, entry 28 gives
    // 16385 and entry 30 gives 16384 + 4 = 16388.
    if (i > baseAt && i <= baseAt + onTopBits) return base + (1 << (i - baseAt - 1));
    if (i >= 41 && i < 41 + steps) {
        // With `twice`, entries 41 and 42 share k = 0 and entries 43 and 44 share k = 1, so 128
        // entries reach only k = 63; with size 1024 the last code is 64512.
        const int k = twice ? (i - 41) / 2 : i - 41;
        const long long v = static_cast<long long>(k) * size;
        return static_cast<int32_t>(v > cap ? cap : v);
    }
    return 0;
}

// 128 steps of 512 run up to 65024 at entry 168. The on-top bits 0 to 11 stay clear of the base,
// which is bit 14.
constexpr int32_t New16t16(int i) {
    return Layout(i, 128, 512, 27, 16384, 12);
}
constexpr int32_t Dn5t3600(int i) {
    return Layout(i, 128, 1024, 27, 16384, 12, true);
}
// The ramp reaches its cap, 56320 = 55 x 1024, at entry 151 and holds it to entry 168.
constexpr int32_t Dn5t3600v2(int i) {
    return Layout(i, 128, 1024, 27, 16384, 12, true, 56320);
}
// The cap 39936 = 39 x 1024 is reached at entry 119, and the later ramp entries repeat it.
constexpr int32_t Dn5t3600v3(int i) {
    return Layout(i, 128, 1024, 27, 16384, 12, true, 39936);
}
// Takes the same arguments as Dn5t3600, so the two tables hold equal numbers.
constexpr int32_t Dn4t3840(int i) {
    return Layout(i, 128, 1024, 27, 16384, 12, true);
}
// From here to Gamma4T the step count halves as the step size doubles, so their product stays
// 65536. The on-top base equals one step, and the on-top block ends at entry 36 in all five: 27 +
// 9 here, 23 + 13 in Gamma4T.
constexpr int32_t Gamma8T(int i) {
    return Layout(i, 128, 512, 27, 512, 9);
}
constexpr int32_t Gamma7T(int i) {
    return Layout(i, 64, 1024, 26, 1024, 10);
}
constexpr int32_t Gamma6T(int i) {
    return Layout(i, 32, 2048, 25, 2048, 11);
}
constexpr int32_t Gamma5T(int i) {
    return Layout(i, 16, 4096, 24, 4096, 12);
}
constexpr int32_t Gamma4T(int i) {
    return Layout(i, 8, 8192, 23, 8192, 13);
}
// Four distinct ramp codes, 0 to 49152, each in two entries. Only the ramp differs from Gamma4T;
// the on-top base stays 8192.
constexpr int32_t Gamma4tDnHi(int i) {
    return Layout(i, 8, 16384, 23, 8192, 13, true);
}
// The fixed dn routines and the 5-T 3600 rows show the ramp of their slot
// count at twice the step, each code in two entries, as the 4-T one does.
constexpr int32_t Gamma5tDnHi(int i) {
    return Layout(i, 16, 8192, 24, 4096, 12, true);
}
constexpr int32_t Gamma6T6dn(int i) {
    return Layout(i, 32, 4096, 25, 2048, 11, true);
}
constexpr int32_t Gamma7T7dn(int i) {
    return Layout(i, 64, 2048, 26, 1024, 10, true);
}
constexpr int32_t Gamma8T8dn(int i) {
    return Layout(i, 128, 1024, 27, 512, 9, true);
}
// 24-bit codes: single bits 0..23 from entry 1, a ramp of 64 steps of 2^18.
constexpr int32_t Gamma7T9961(int i) {
    // There is no on-top block here, so entries 25 to 40 stay 0. The last ramp code, 63 << 18 =
    // 16515072, still fits in 24 bits.
    if (i >= 1 && i <= 24) return 1 << (i - 1);
    if (i >= 41 && i < 105) return (i - 41) << 18;
    return 0;
}
// Entry i equals ramp entry 41 + i of the matching dn table: i = 7 gives 3 x 1024 = 3072, as
// Layout does for entry 48. A new step or cap has to go into both places.
constexpr int32_t Rep(int i, int cap) {
    const int v = (i / 2) * 1024;
    return v > cap ? cap : v;
}
// The cap has no effect here, since the largest of the 128 values is 63 x 1024 = 64512.
constexpr int32_t RepFree(int i) {
    return Rep(i, 0x7FFFFFFF);
}
constexpr int32_t RepV2(int i) {
    return Rep(i, 56320);
}
constexpr int32_t RepV3(int i) {
    return Rep(i, 39936);
}

}  // namespace

// Each macro expands to the next smaller one at b and at b plus half its own width. The argument b
// is pasted without brackets, which works because only additions are chained onto it.
#define E2(f, b) f(b), f(b + 1)
#define E4(f, b) E2(f, b), E2(f, b + 2)
#define E8(f, b) E4(f, b), E4(f, b + 4)
#define E16(f, b) E8(f, b), E8(f, b + 8)
#define E32(f, b) E16(f, b), E16(f, b + 16)
#define E64(f, b) E32(f, b), E32(f, b + 32)
#define E128(f, b) E64(f, b), E64(f, b + 64)
#define E256(f) E128(f, 0), E128(f, 128)

extern "C" {

// Constant arguments to constexpr functions make these initialisers constant, so the tables are
// filled before any run-time initialiser could read them.
const int32_t test_gamma_NEW_16T16[256] = {E256(New16t16)};
const int32_t test_gamma_NEW_16T16_6t_3600_dn[256] = {E256(Dn5t3600)};
const int32_t test_gamma_NEW_16T16_6t_3600_dn_v2[256] = {E256(Dn5t3600v2)};
const int32_t test_gamma_NEW_16T16_6t_3600_dn_v3_1111[256] = {E256(Dn5t3600v3)};
const int32_t test_gamma_NEW_16T16_4t_3840_dn[256] = {E256(Dn4t3840)};
const int32_t test_gamma_8T[256] = {E256(Gamma8T)};
const int32_t test_gamma_7T[256] = {E256(Gamma7T)};
const int32_t test_gamma_7T_9961[256] = {E256(Gamma7T9961)};
const int32_t test_gamma_6T[256] = {E256(Gamma6T)};
const int32_t test_gamma_5T[256] = {E256(Gamma5T)};
const int32_t test_gamma_4T[256] = {E256(Gamma4T)};
const int32_t test_gamma_4t_dn_hi[256] = {E256(Gamma4tDnHi)};
const int32_t test_gamma_5t_dn_hi[256] = {E256(Gamma5tDnHi)};
const int32_t test_gamma_6T_6dn[256] = {E256(Gamma6T6dn)};
const int32_t test_gamma_7T_7dn[256] = {E256(Gamma7T7dn)};
const int32_t test_gamma_8T_8dn[256] = {E256(Gamma8T8dn)};
// These two tables are writable and hold zeros until create_sc9930_testgammaNuvalo first fills
// them.
int32_t testgamma_Nuvalo[256];
int32_t testgamma_Nuvalo_hicode[64];

const int32_t rep_hi_jian_5t_3600_dn[128] = {E128(RepFree, 0)};
const int32_t rep_hi_jian_5t_3600_dn_v2[128] = {E128(RepV2, 0)};
const int32_t rep_hi_jian_5t_3600_dn_v3_1111[128] = {E128(RepV3, 0)};
const int32_t rep_hi_jian_4t_3840_dn[128] = {E128(RepFree, 0)};
// Equal to the eight ramp entries 41 to 48 of test_gamma_4t_dn_hi.
const int32_t rep_4t_3840_hi[8] = {0, 0, 16384, 16384, 32768, 32768, 49152, 49152};
// The steps of test_gamma_5t_dn_hi: each multiple of 8192 twice.
const int32_t rep_5t_3600_hi[16] = {0,     0,     8192,  8192,  16384, 16384, 24576, 24576,
                                    32768, 32768, 40960, 40960, 49152, 49152, 57344, 57344};

// Low-bit codes of the 5 T 60, 3 T 56, 4 T 56 Nuvalo modes and the 22-bit
// 5 T 60 mode.
const int32_t T5_60_low_Nuvalo[146] = {
    0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  16,  17,  18,  19,
    20,  21,  22,  24,  25,  26,  28,  32,  33,  34,  35,  36,  37,  38,  40,  41,  42,  44,  48,
    49,  50,  52,  56,  64,  65,  66,  67,  68,  69,  70,  72,  73,  74,  76,  80,  81,  82,  84,
    88,  96,  97,  98,  100, 104, 112, 128, 129, 130, 131, 132, 133, 134, 136, 137, 138, 140, 144,
    145, 146, 148, 152, 160, 161, 162, 164, 168, 176, 192, 193, 194, 196, 200, 208, 224, 256, 257,
    258, 259, 260, 261, 262, 264, 265, 266, 268, 272, 273, 274, 276, 280, 288, 289, 290, 292, 296,
    304, 320, 321, 322, 324, 328, 336, 352, 384, 385, 386, 388, 392, 400, 416, 448, 512, 513, 514,
    515, 516, 517, 518, 520, 521, 522, 524, 528, 529, 530, 532, 536,
};
// No code here has more than two bits set, so 7 and 11 are absent. The other three lists allow up
// to three bits, which lets 14 in and keeps 15 out.
const int32_t T3_56_lowtbl_54[55] = {
    0,   1,   2,   3,   4,   5,   6,   8,   9,   10,  12,  16,  17,  18,  20,  24,  32,  33,  34,
    36,  40,  48,  64,  65,  66,  68,  72,  80,  96,  128, 129, 130, 132, 136, 144, 160, 192, 256,
    257, 258, 260, 264, 272, 288, 320, 384, 512, 513, 514, 516, 520, 528, 544, 576, 640,
};
const int32_t T4_56_lowtbl[67] = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,  11,  12,  13,  14,  16,  17,
    18, 19, 20, 21, 22, 24, 25, 26, 28, 32, 33,  34,  35,  36,  37,  38,  40,
    41, 42, 44, 48, 49, 50, 52, 56, 64, 65, 66,  67,  68,  69,  70,  72,  73,
    74, 76, 80, 81, 82, 84, 88, 96, 97, 98, 100, 104, 112, 128, 129, 130,
};
const int32_t T5_60_LOWBCODE[389] = {
    0,    1,    2,    3,    4,    5,    6,    7,    8,    9,    10,   11,   12,   13,   14,   16,
    17,   18,   19,   20,   21,   22,   24,   25,   26,   28,   32,   33,   34,   35,   36,   37,
    38,   40,   41,   42,   44,   48,   49,   50,   52,   56,   64,   65,   66,   67,   68,   69,
    70,   72,   73,   74,   76,   80,   81,   82,   84,   88,   96,   97,   98,   100,  104,  112,
    128,  129,  130,  131,  132,  133,  134,  136,  137,  138,  140,  144,  145,  146,  148,  152,
    160,  161,  162,  164,  168,  176,  192,  193,  194,  196,  200,  208,  224,  256,  257,  258,
    259,  260,  261,  262,  264,  265,  266,  268,  272,  273,  274,  276,  280,  288,  289,  290,
    292,  296,  304,  320,  321,  322,  324,  328,  336,  352,  384,  385,  386,  388,  392,  400,
    416,  448,  512,  513,  514,  515,  516,  517,  518,  520,  521,  522,  524,  528,  529,  530,
    532,  536,  544,  545,  546,  548,  552,  560,  576,  577,  578,  580,  584,  592,  608,  640,
    641,  642,  644,  648,  656,  672,  704,  768,  769,  770,  772,  776,  784,  800,  832,  896,
    1024, 1025, 1026, 1027, 1028, 1029, 1030, 1032, 1033, 1034, 1036, 1040, 1041, 1042, 1044, 1048,
    1056, 1057, 1058, 1060, 1064, 1072, 1088, 1089, 1090, 1092, 1096, 1104, 1120, 1152, 1153, 1154,
    1156, 1160, 1168, 1184, 1216, 1280, 1281, 1282, 1284, 1288, 1296, 1312, 1344, 1408, 1536, 1537,
    1538, 1540, 1544, 1552, 1568, 1600, 1664, 1792, 2048, 2049, 2050, 2051, 2052, 2053, 2054, 2056,
    2057, 2058, 2060, 2064, 2065, 2066, 2068, 2072, 2080, 2081, 2082, 2084, 2088, 2096, 2112, 2113,
    2114, 2116, 2120, 2128, 2144, 2176, 2177, 2178, 2180, 2184, 2192, 2208, 2240, 2304, 2305, 2306,
    2308, 2312, 2320, 2336, 2368, 2432, 2560, 2561, 2562, 2564, 2568, 2576, 2592, 2624, 2688, 2816,
    3072, 3073, 3074, 3076, 3080, 3088, 3104, 3136, 3200, 3328, 3584, 4096, 4097, 4098, 4099, 4100,
    4101, 4102, 4104, 4105, 4106, 4108, 4112, 4113, 4114, 4116, 4120, 4128, 4129, 4130, 4132, 4136,
    4144, 4160, 4161, 4162, 4164, 4168, 4176, 4192, 4224, 4225, 4226, 4228, 4232, 4240, 4256, 4288,
    4352, 4353, 4354, 4356, 4360, 4368, 4384, 4416, 4480, 4608, 4609, 4610, 4612, 4616, 4624, 4640,
    4672, 4736, 4864, 5120, 5121, 5122, 5124, 5128, 5136, 5152, 5184, 5248, 5376, 5632, 6144, 6145,
    6146, 6148, 6152, 6160, 6176, 6208, 6272, 6400, 6656, 7168, 8192, 8193, 8194, 8195, 8196, 8197,
    8198, 8200, 8201, 8202, 8204,
};

}  // extern "C"

#undef E2
#undef E4
#undef E8
#undef E16
#undef E32
#undef E64
#undef E128
#undef E256

namespace {

bool In(int id, std::initializer_list<int> ids) {
    for (int v : ids)
        if (v == id) return true;
    return false;
}

// Thermometer code of g lit high periods.
int Thermo(int g) {
    // g = 0 gives 0 and g = 3 gives 7, so one more lit period keeps those already lit.
    return (1 << g) - 1;
}

int Min(int a, int b) {
    return a < b ? a : b;
}

// Bit-weight sums of the modes that report weights, when the record has them.
bool Weighted(const ntmodext* mode, std::initializer_list<int> ids, double* curve) {
    // The mode must carry weights and be in the caller's list; otherwise the curve is left as it
    // was and the result is false.
    if (mode->pWeights == nullptr || !In(mode->nMode, ids)) return false;
    calc_testgammaval_by_weight(mode, curve);
    return true;
}

}  // namespace

void create_sc9930_testgammaNuvalo(ntmodext* mode, double r0Scale) {
    // Starting from the plain 7-T table leaves complete contents even when the function stops
    // early: for a null mode, a scale under 4 or a period count outside 4 to 7.
    // testgamma_Nuvalo_hicode is written only past those checks.
    for (int i = 0; i < 256; ++i) testgamma_Nuvalo[i] = test_gamma_7T[i];
    if (mode == nullptr || r0Scale < 4.0) return;
    const int periods = mode->nT;
    if (periods < 4 || periods > 7) return;
    for (int i = 0; i < 64; ++i) {
        int h = 0;
        // h is a thermometer code of nT - 1 high periods above 7 - nT finer bits, six bits in all.
        // For nT = 4 and i = 37, 37 >> 4 = 2 lit periods give 3 x 8 = 24 and (37 >> 1) & 7 = 2, so
        // h = 26. Where Min is used, it holds the lit periods at nT - 1; without it h would pass
        // 63.
        if (periods == 4)
            h = Thermo(i >> 4) * 8 + ((i >> 1) & 7);
        else if (periods == 5)
            h = Thermo(Min(i >> 3, 4)) * 4 + ((i >> 1) & 3);
        else if (periods == 6)
            h = Thermo(Min(i >> 3, 5)) * 2 + ((i >> 2) & 1);
        else
            h = Thermo(Min(i >> 3, 6));
        testgamma_Nuvalo_hicode[i] = h;
        // Only the ramp entries 41 to 104 are replaced; the single-bit and on-top entries stay
        // those of the 7-T table. h lands in bits 10 to 15: 26 becomes 26624, and the largest, 63,
        // becomes 64512.
        testgamma_Nuvalo[41 + i] = h << 10;
    }
}

// The curve must hold 256 entries. Without weights or a 16-to-16 table in the record, only its
// last entry is set.
void calc_testgammaval_by_weight(const ntmodext* mode, double* curve) {
    if (curve == nullptr) return;
    if (mode != nullptr && mode->pWeights != nullptr && mode->pTestGamma16t16 != nullptr) {
        const int32_t* codes = *mode->pTestGamma16t16;
        for (int i = 0; i < 256; ++i) {
            double s = 0.0;
            // Only bits 0 to 15 contribute. Code 16385 yields pWeights[14] + pWeights[0], and code
            // 0 yields 0.
            for (int j = 0; j < 16; ++j)
                if ((codes[i] >> j) & 1) s += mode->pWeights[j];
            curve[i] = s;
        }
    }
    // Set after the loop because the test-gamma tables here hold code 0 at entry 255, whose weight
    // sum would be 0 instead of full scale.
    curve[255] = 65535.0;
}

extern "C" {

void sc9929settestgammajianNuvalo(ntmodext* mode, double r0Scale) {
    if (mode == nullptr) return;
    // Has to run before the scale test, because the branch below hands out the table built here.
    create_sc9930_testgammaNuvalo(mode, r0Scale);
    if (r0Scale >= 4.0) {
        // The record receives the address of the one shared table, not a copy, so a later call for
        // another mode also changes what this record reads.
        mode->pTestGamma16t16 = &testgamma_Nuvalo;
        mode->pLowCode = nullptr;
        mode->pLowTbl = nullptr;
        mode->nLowCode = 0;
        mode->nLowTbl = 0;
        mode->pRepHi = nullptr;
        mode->pRepHiJian = nullptr;
        return;
    }
    // Below 4 each branch sets only some fields. Modes 178 and 179 leave pRepHiJian as the record
    // held it, and modes 170 and 84 leave the low table.
    mode->pTestGamma16t16 = &test_gamma_7T;
    const int id = mode->nMode;
    if (In(id, {175, 169, 93})) {
        // The pointer carries no length, so nLowTbl must match the size of the array it is set
        // with.
        mode->pLowTbl = T5_60_low_Nuvalo;
        mode->nLowTbl = 146;
        mode->pRepHiJian = nullptr;
    } else if (In(id, {170, 84})) {
        mode->pRepHiJian = r0Scale < 1.8 ? rep_hi_jian_4t_3840_dn : nullptr;
    } else if (id == 179) {
        mode->pLowTbl = T3_56_lowtbl_54;
        mode->nLowTbl = 55;
    } else if (id == 178) {
        mode->pLowTbl = T4_56_lowtbl;
        mode->nLowTbl = 67;
    } else {
        mode->pRepHiJian = nullptr;
    }
}

void sc9961settestgammajianNuvalo(ntmodext* mode, double) {
    if (mode == nullptr) return;
    // This table holds 24-bit codes. The scale parameter is unnamed and has no influence on the
    // choice.
    mode->pTestGamma16t16 = &test_gamma_7T_9961;
    mode->pRepHiJian = nullptr;
    if (mode->nMode == 93) {
        // Mode 93 gets the same list through both pointer pairs; for other modes the four low-code
        // fields keep their values.
        mode->pLowTbl = mode->pLowCode = T5_60_LOWBCODE;
        mode->nLowTbl = mode->nLowCode = 389;
    }
}

void sc9929settestgammajian(ntmodext* mode, double r0Scale) {
    if (mode == nullptr) return;
    const int id = mode->nMode;
    const bool five = In(id, {175, 169, 93, 83});
    const bool four = In(id, {170, 84});
    // A mode in neither set keeps its fields unchanged.
    if (!five && !four) return;
    // The doubled ramps serve scales from 1.2 up to but not including 1.8. Within that band the
    // `five` modes split at 1.5 and 1.7, so 1.6 picks the ramp capped at 56320. Test gamma and
    // replacement list are chosen as a pair because they hold the same ramp codes.
    if (r0Scale < 1.2 || r0Scale >= 1.8) {
        mode->pTestGamma16t16 = &test_gamma_NEW_16T16;
        mode->pRepHiJian = nullptr;
    } else if (four) {
        mode->pTestGamma16t16 = &test_gamma_NEW_16T16_4t_3840_dn;
        mode->pRepHiJian = rep_hi_jian_4t_3840_dn;
    } else if (r0Scale < 1.5) {
        mode->pTestGamma16t16 = &test_gamma_NEW_16T16_6t_3600_dn;
        mode->pRepHiJian = rep_hi_jian_5t_3600_dn;
    } else if (r0Scale < 1.7) {
        mode->pTestGamma16t16 = &test_gamma_NEW_16T16_6t_3600_dn_v2;
        mode->pRepHiJian = rep_hi_jian_5t_3600_dn_v2;
    } else {
        mode->pTestGamma16t16 = &test_gamma_NEW_16T16_6t_3600_dn_v3_1111;
        mode->pRepHiJian = rep_hi_jian_5t_3600_dn_v3_1111;
    }
}

void sc9929settestgamma(ntmodext* mode, double r0Scale) {
    if (mode == nullptr) return;
    const int id = mode->nMode;
    // The scale is not consulted for these modes; they take the plain 5-T table throughout.
    if (In(id, {93, 175, 169, 83})) {
        mode->pTestGamma = &test_gamma_5T;
        mode->pRepHi = nullptr;
    } else if (In(id, {170, 84})) {
        // Below 1.8 the doubled 4-T ramp goes with rep_4t_3840_hi, which repeats its codes; from
        // 1.8 on the plain ramp goes with no replacement list.
        const bool low = r0Scale < 1.8;
        mode->pTestGamma = low ? &test_gamma_4t_dn_hi : &test_gamma_4T;
        mode->pRepHi = low ? rep_4t_3840_hi : nullptr;
    }
}

void sc9929dealtestdatajianNuvalo(const ntmodext* mode, const testdataoff* window, double* curve,
                                  int count, double) {
    if (mode == nullptr || window == nullptr || curve == nullptr) return;
    // The last argument is 0 at every scale, and the record's weights are not read on this path.
    scaler_2_65535(mode, window, curve, count, 0);
}

void sc9929dealtestdatajian(const ntmodext* mode, const testdataoff* window, double* curve,
                            int count, double r0Scale) {
    if (mode == nullptr || window == nullptr || curve == nullptr) return;
    if (r0Scale >= 1.8) {
        scaler_2_65535(mode, window, curve, count, 0);
        return;
    }
    // Weighted can rewrite the whole curve, so it must come before the scaling, which runs whether
    // or not weight sums were written. Its result is therefore not needed here.
    Weighted(mode, {175, 169, 93, 83, 170, 84}, curve);
    scaler_2_65535(mode, window, curve, count, r0Scale < 1.2 ? 3 : 4);
}

void sc9929dealtestdata(const ntmodext* mode, const testdataoff* window, double* curve, int count,
                        double r0Scale) {
    if (mode == nullptr || window == nullptr || curve == nullptr) return;
    if (r0Scale < 1.2) {
        // Modes 170 and 84 are not in this list, so below 1.2 their curve reaches the scaling as
        // it came in.
        Weighted(mode, {93, 83, 175, 169}, curve);
        scaler_2_65535(mode, window, curve, count, 1);
    } else if (r0Scale < 1.8) {
        // Between 1.2 and 1.8 the weight sums take the place of the scaling: scaler_2_65535 runs
        // only when Weighted returns false. In the band below 1.2 it runs in both cases.
        if (!Weighted(mode, {93, 83, 175, 169, 170, 84}, curve))
            scaler_2_65535(mode, window, curve, count, 2);
    } else {
        scaler_2_65535(mode, window, curve, count, 0);
    }
}

}  // extern "C"
