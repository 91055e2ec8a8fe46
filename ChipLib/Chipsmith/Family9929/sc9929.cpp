// Scan-mode tables of the 9929 frame: one record per mode with its bit and
// shift tables and its OE routines. The tables themselves are never written;
// the result table holds copies that the selectors adjust.
#include <array>
#include <cstddef>

#include "OeRoutines.h"
#include "ScanModes.h"
#include "TestData9929.h"

double m_extdata[24];

namespace {

// Shift tables list per group the high bits, the middle bits downward and
// the group's low bits. The low bits below the middle ones share the group
// slots by the counts the calculators are written for where those are known
// (from the highest low bit down); elsewhere by the same plan: the lowest
// four shown once, the others twice, the highest taking the slots left, and
// the lowest bits left out where the slots do not reach. They are dealt out
// over the groups in turn. Y2 tables show a 0 first.
template <int H, int M, int L, int G>
constexpr std::array<int32_t, (H + M + L) * G> MakeShift(bool y2, const int32_t* high,
                                                         const int32_t* lowCounts = nullptr) {
    std::array<int32_t, (H + M + L) * G> s{};
    int32_t head[16] = {};
    const int real = y2 ? H - 1 : H;
    int h = 0;
    if (y2) head[h++] = 0;
    for (int i = 0; i < real; ++i) head[h++] = high != nullptr ? high[i] : 15 - i;
    const int top = 15 - real - M;
    const int lowest = y2 ? 1 : 0;
    const int kinds = top - lowest + 1;
    const int slots = G * L;
    int count[16] = {};
    if (lowCounts != nullptr) {
        for (int i = 0; i < kinds; ++i) count[top - i] = lowCounts[i];
    } else if (kinds >= 1 && slots >= 1) {
        // As many of the highest low bits as fit with the lowest four of
        // them once and the others twice; the top one takes what is left.
        int used = kinds;
        auto need = [](int k) { return k <= 4 ? k : 4 + 2 * (k - 4); };
        while (used > 1 && need(used) > slots) --used;
        for (int i = 0; i < used; ++i) count[top - i] = i >= used - 4 ? 1 : 2;
        const int rest = slots - need(used);
        if (rest > 0) count[top] += rest;
    }
    int32_t low[1024] = {};
    int n = 0;
    for (int b = top; b >= lowest && b >= 0; --b)
        for (int c = 0; c < count[b]; ++c) low[n++] = b;
    for (int k = 0; k < G; ++k) {
        const int base = (H + M + L) * k;
        for (int i = 0; i < H; ++i) s[base + i] = head[i];
        for (int i = 0; i < M; ++i) s[base + H + i] = 15 - real - i;
        for (int c = 0; c < L; ++c) s[base + H + M + c] = low[c * G + k];
    }
    return s;
}

// Bit table of a shift table in the repeated layout, as the selectors build
// it: every row shows the high bits, then the middle bit of the group's
// counter pattern or one of its low bits, the rows in reverse order.
template <int H, int M, int L, int G, std::size_t N>
constexpr std::array<int32_t, 2048> MakeBits(const std::array<int32_t, N>& s) {
    constexpr int32_t ruler[15] = {3, 2, 3, 1, 3, 2, 3, 0, 3, 2, 3, 1, 3, 2, 3};
    constexpr int block = H + M + L;
    constexpr int rows = block * G;
    std::array<int32_t, 2048> t{};
    int32_t last[1024] = {};
    const int32_t base = s[H + M - 1] - (M == 3 ? 1 : 0);
    for (int k = 0; k < G; ++k) {
        for (int i = 0; i < H + M; ++i) last[block * k + i] = ruler[15 - (H + M) + i] + base;
        for (int c = 0; c < L; ++c) last[block * k + H + M + c] = s[block * k + H + M + c];
    }
    for (int r = 0; r < rows; ++r) {
        for (int i = 0; i < H; ++i) t[r * (H + 1) + i] = s[i];
        t[r * (H + 1) + H] = last[rows - 1 - r];
    }
    return t;
}

#define LAYOUT(tbl, shift, h, m, l, g, y2, high)            \
    constexpr auto shift = MakeShift<h, m, l, g>(y2, high); \
    constexpr auto tbl = MakeBits<h, m, l, g>(shift)
#define LAYOUT_COUNTS(tbl, shift, h, m, l, g, counts)                     \
    constexpr auto shift = MakeShift<h, m, l, g>(false, nullptr, counts); \
    constexpr auto tbl = MakeBits<h, m, l, g>(shift)

// Low-bit counts of the 5 T 60, 4 T 48, 4 T 56 and 8 T 65 plans.
constexpr int32_t k5t60Low[8] = {2, 2, 2, 2, 1, 1, 1, 1};
constexpr int32_t k4t48Low[10] = {2, 2, 2, 2, 1, 1, 1, 1, 0, 0};
constexpr int32_t k8t65Low[5] = {5, 2, 1, 1, 1};
constexpr int32_t k4t56Low[10] = {3, 3, 1, 1, 1, 1, 1, 1, 1, 1};

constexpr int32_t kT8_72High[7] = {15, 9, 10, 11, 12, 13, 14};

constexpr std::array<int32_t, 80> T5_80_SHIFT = {
    15, 14, 13, 12, 11, 10, 9, 8, 7, 4, 15, 14, 13, 12, 11, 10, 9, 8, 6, 3,
    15, 14, 13, 12, 11, 10, 9, 8, 7, 2, 15, 14, 13, 12, 11, 10, 9, 8, 5, 1,
    15, 14, 13, 12, 11, 10, 9, 8, 7, 4, 15, 14, 13, 12, 11, 10, 9, 8, 6, 3,
    15, 14, 13, 12, 11, 10, 9, 8, 7, 2, 15, 14, 13, 12, 11, 10, 9, 8, 5, 0,
};
constexpr auto T5_80_TBL = MakeBits<4, 4, 2, 8>(T5_80_SHIFT);

// name, high + middle + low x groups, Y2
LAYOUT(T8_72_TBL, T8_72_SHIFT, 7, 4, 1, 6, false, kT8_72High);
LAYOUT(T7_72_TBL, T7_72_SHIFT, 6, 4, 2, 6, false, nullptr);
LAYOUT(T6_66_TBL, T6_66_SHIFT, 5, 4, 2, 6, false, nullptr);
LAYOUT(T8_60_TBL, T8_60_SHIFT, 7, 4, 1, 5, false, nullptr);
LAYOUT_COUNTS(T5_60_TBL, T5_60_SHIFT, 4, 4, 2, 6, k5t60Low);
constexpr auto T5_60_SHIFT_v10_34_33 = MakeShift<4, 4, 2, 6>(false, nullptr, k5t60Low);
LAYOUT(T5_54_TBL, T5_54_SHIFT, 4, 3, 2, 6, false, nullptr);
LAYOUT(T8_52_TBL, T8_52_SHIFT, 7, 4, 2, 4, false, nullptr);
LAYOUT(T7_48_TBL, T7_48_SHIFT, 6, 4, 2, 4, false, nullptr);
LAYOUT(T11_30_TBL, T11_30_SHIFT, 10, 4, 1, 2, false, nullptr);
LAYOUT(T6_44_TBL, T6_44_SHIFT, 5, 4, 2, 4, false, nullptr);
LAYOUT(T5_40_TBL, T5_40_SHIFT, 4, 4, 2, 4, false, nullptr);
LAYOUT(T12_16_TBL, T12_16_SHIFT, 11, 4, 1, 1, false, nullptr);
LAYOUT(T4_64_TBL, T4_64_SHIFT, 3, 3, 2, 8, false, nullptr);
LAYOUT(T8_96_TBL, T8_96_SHIFT, 7, 4, 1, 8, false, nullptr);
LAYOUT(T7_96_TBL, T7_96_SHIFT, 6, 4, 2, 8, false, nullptr);
LAYOUT(T6_88_TBL, T6_88_SHIFT, 5, 4, 2, 8, false, nullptr);
LAYOUT(T4_80_TBL, T4_80_SHIFT, 3, 3, 2, 10, false, nullptr);
LAYOUT(T8_78_TBL, T8_78_SHIFT, 7, 4, 2, 6, false, nullptr);
LAYOUT(T6_66_Y2_TBL, T6_66_Y2_SHIFT, 5, 4, 2, 6, true, nullptr);
LAYOUT_COUNTS(T8_65_TBL, T8_65_SHIFT, 7, 4, 2, 5, k8t65Low);
LAYOUT_COUNTS(T4_48_TBL_V2, T4_48_SHIFT_V2, 3, 3, 2, 6, k4t48Low);
LAYOUT(T4_64_Y2_TBL, T4_64_Y2_SHIFT, 3, 3, 2, 8, true, nullptr);
LAYOUT(T7_60_TBL, T7_60_SHIFT, 6, 4, 2, 5, false, nullptr);
LAYOUT(T5_60_Y2_TBL, T5_60_Y2_SHIFT, 4, 4, 2, 6, true, nullptr);
LAYOUT(T10_56_TBL, T10_56_SHIFT, 9, 4, 1, 4, false, nullptr);
LAYOUT(T9_56_TBL, T9_56_SHIFT, 8, 4, 2, 4, false, nullptr);
LAYOUT_COUNTS(T4_56_TBL, T4_56_SHIFT, 3, 3, 2, 7, k4t56Low);
LAYOUT(T5_54_Y2_TBL, T5_54_Y2_SHIFT, 4, 3, 2, 6, true, nullptr);
LAYOUT(T8_52_Y2_TBL, T8_52_Y2_SHIFT, 7, 4, 2, 4, true, nullptr);
LAYOUT(T5_50_TBL, T5_50_SHIFT, 4, 4, 2, 5, false, nullptr);
LAYOUT_COUNTS(T4_48_TBL, T4_48_SHIFT, 3, 3, 2, 6, k4t48Low);
LAYOUT(T6_44_Y2_TBL, T6_44_Y2_SHIFT, 5, 4, 2, 4, true, nullptr);
LAYOUT(T6_22_TBL, T6_22_SHIFT, 5, 4, 2, 2, false, nullptr);
LAYOUT(T4_40_TBL, T4_40_SHIFT, 3, 3, 2, 5, false, nullptr);
LAYOUT(T8_39_TBL, T8_39_SHIFT, 7, 4, 2, 3, false, nullptr);
LAYOUT(T6_33_TBL, T6_33_SHIFT, 5, 4, 2, 3, false, nullptr);
LAYOUT(T4_32_TBL, T4_32_SHIFT, 3, 3, 2, 4, false, nullptr);
LAYOUT(T10_30_TBL, T10_30_SHIFT, 9, 4, 2, 2, false, nullptr);
LAYOUT(T5_30_TBL, T5_30_SHIFT, 4, 4, 2, 3, false, nullptr);
LAYOUT(T8_26_TBL, T8_26_SHIFT, 7, 4, 2, 2, false, nullptr);
LAYOUT(T5_20_TBL, T5_20_SHIFT, 4, 4, 2, 2, false, nullptr);
LAYOUT(T11_15_TBL, T11_15_SHIFT, 10, 4, 1, 1, false, nullptr);
LAYOUT(T10_15_TBL, T10_15_SHIFT, 9, 4, 2, 1, false, nullptr);
LAYOUT(T4_7_TBL, T4_7_SHIFT, 3, 3, 1, 1, false, nullptr);
LAYOUT(T8_39_Y2_TBL, T8_39_Y2_SHIFT, 7, 4, 2, 3, true, nullptr);

#undef LAYOUT
#undef LAYOUT_COUNTS

}  // namespace

// Routine pairs: normal and three-level.
#define R1 oecalc_nt_m, oecalc_nt_m_lv3
#define R2 oecalc_nt_m_Y2, oecalc_nt_m_Y2_3lv
#define R3 oecalc_8t_65_dn, oecalc_nt_m_lv3
#define R4 oecalc_7t_60_dn, oecalc_nt_m_lv3
#define R5 oecalc_nt_m, oecalc_nt_m_lv3_v10_34_33
#define R6 oecalc_nt_m_dn, oecalc_nt_m_dn_3lv
#define R7 oecalc_4t_64, oecalc_4t_64_lv3
#define R8 oecalc_6t_66_dn, oecalc_nt_m_lv3
#define R9 oecalc_5t_60, oecalc_5t_60_lv3
#define R10 oecalc_nt_m, oecalc_nt_m_dn_3lv
#define R11 oecalc_8t_65_dn, oecalc_nt_m_dn_3lv
#define R12 oecalc_4t_48, oecalc_4t_48_lv3
#define R13 oecalc_8t_m, oecalc_8t_m_3lv
#define R14 oecalc_8t_65_dn, oecalc_8t_m_3lv
#define R15 oecalc_8t_m, oecalc_nt_m_lv3_v10_34_33
#define R16 oecalc_4t_7, oecalc_4t_7
#define RV10 oecalc_nt_m_v10_34_33, oecalc_nt_m_lv3_v10_34_33
#define R3V10 oecalc_8t_65_dn, oecalc_nt_m_lv3_v10_34_33
#define R4V10 oecalc_7t_60_dn, oecalc_nt_m_lv3_v10_34_33
#define R8V10 oecalc_6t_66_dn, oecalc_nt_m_lv3_v10_34_33
#define R10V10 oecalc_nt_m_v10_34_33, oecalc_nt_m_dn_3lv

namespace {

using TestGammaTable = const int32_t (*)[256];

// Test gamma of the test-data step by the second slot count: the table of
// that count up to 8, the 16-to-16 one from 9 on. The 5-T 3600 rows (mode 83
// and 93) and the rows of the fixed dn routines take tables of their own.
constexpr TestGammaTable TestGamma(int id, int t2, OeCalcFn normal, OeCalcFn) {
    if (id == 83 || id == 93) return &test_gamma_5t_dn_hi;
    if (normal == oecalc_8t_65_dn) return &test_gamma_8T_8dn;
    if (normal == oecalc_7t_60_dn) return &test_gamma_7T_7dn;
    if (normal == oecalc_6t_66_dn) return &test_gamma_6T_6dn;
    switch (t2) {
        case 4:
            return &test_gamma_4T;
        case 5:
            return &test_gamma_5T;
        case 6:
            return &test_gamma_6T;
        case 7:
            return &test_gamma_7T;
        case 8:
            return &test_gamma_8T;
        default:
            return t2 >= 9 ? &test_gamma_NEW_16T16 : nullptr;
    }
}

// High-point replacements of the 5-T 3600 rows (mode 83 and 93).
constexpr const int32_t* RepHi(int id) {
    return id == 83 || id == 93 ? rep_5t_3600_hi : nullptr;
}
constexpr const int32_t* RepHiJian(int id) {
    return id == 83 || id == 93 ? rep_hi_jian_5t_3600_dn : nullptr;
}

constexpr TestGammaTable TestGamma16t16(int id) {
    return id == 83 || id == 93 ? &test_gamma_NEW_16T16_6t_3600_dn : &test_gamma_NEW_16T16;
}

}  // namespace

// Mode, T, second T, refresh sub-frames, sub-frames, scan range, repeat,
// high + middle + low x groups, Y2, bit and shift tables, routines, with the
// test-gamma and repetition tables of the test-data step. The low-code
// tables the rows of modes 38, 83, 97 and 109 name are not carried here.
#define ROW(id, t, t2, refresh, sub, scanMin, scanMax, repeat, h, m, l, g, y2, tbl, shift, oe)     \
    {                                                                                              \
        id, m_extdata, t, t2, refresh, sub, tbl.data(), shift.data(), scanMin, scanMax, repeat, h, \
            m, l, g, oe, y2, TestGamma(id, t2, oe), TestGamma16t16(id), nullptr, 0, nullptr, 0,    \
            RepHi(id), RepHiJian(id)                                                               \
    }
// The rows of the ALT table keep no test-data tables.
#define ALT_ROW(id, t, t2, refresh, sub, scanMin, scanMax, repeat, h, m, l, g, y2, tbl, shift, oe) \
    {                                                                                              \
        id, m_extdata, t, t2, refresh, sub, tbl.data(), shift.data(), scanMin, scanMax, repeat, h, \
            m, l, g, oe, y2, nullptr, nullptr, nullptr, 0, nullptr, 0, nullptr, nullptr            \
    }
#define END_ROW(id)                                                                          \
    {                                                                                        \
        id, nullptr, 0, 0, 0, 0, nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, 0, \
            nullptr, nullptr, nullptr, 0, nullptr, 0, nullptr, nullptr                       \
    }

const ntmodext ntMode9929[] = {
    ROW(0, 5, 5, 80, 80, 1, 49, 4, 4, 4, 2, 8, 0, T5_80_TBL, T5_80_SHIFT, R1),
    ROW(1, 8, 8, 72, 72, 1, 36, 4, 7, 4, 1, 6, 0, T8_72_TBL, T8_72_SHIFT, R1),
    ROW(2, 7, 7, 72, 72, 1, 39, 4, 6, 4, 2, 6, 0, T7_72_TBL, T7_72_SHIFT, R1),
    ROW(3, 6, 6, 66, 66, 1, 43, 4, 5, 4, 2, 6, 0, T6_66_TBL, T6_66_SHIFT, R1),
    ROW(5, 5, 5, 80, 80, 1, 49, 3, 4, 4, 2, 8, 0, T5_80_TBL, T5_80_SHIFT, R1),
    ROW(4, 8, 8, 60, 60, 1, 36, 4, 7, 4, 1, 5, 0, T8_60_TBL, T8_60_SHIFT, R1),
    ROW(6, 5, 5, 60, 60, 1, 49, 4, 4, 4, 2, 6, 0, T5_60_TBL, T5_60_SHIFT, R1),
    ROW(7, 8, 8, 72, 72, 1, 36, 3, 7, 4, 1, 6, 0, T8_72_TBL, T8_72_SHIFT, R1),
    ROW(8, 7, 7, 72, 72, 1, 39, 3, 6, 4, 2, 6, 0, T7_72_TBL, T7_72_SHIFT, R1),
    ROW(9, 5, 5, 54, 54, 1, 55, 4, 4, 3, 2, 6, 0, T5_54_TBL, T5_54_SHIFT, R1),
    ROW(10, 8, 7, 52, 52, 1, 36, 4, 7, 4, 2, 4, 0, T8_52_TBL, T8_52_SHIFT, R6),
    ROW(12, 6, 6, 66, 66, 1, 43, 3, 5, 4, 2, 6, 0, T6_66_TBL, T6_66_SHIFT, R1),
    ROW(13, 7, 7, 48, 48, 1, 39, 4, 6, 4, 2, 4, 0, T7_48_TBL, T7_48_SHIFT, R1),
    ROW(15, 11, 11, 30, 30, 1, 1, 6, 10, 4, 1, 2, 0, T11_30_TBL, T11_30_SHIFT, R1),
    ROW(16, 8, 8, 60, 60, 1, 36, 3, 7, 4, 1, 5, 0, T8_60_TBL, T8_60_SHIFT, R1),
    ROW(17, 5, 5, 60, 60, 1, 49, 3, 4, 4, 2, 6, 0, T5_60_TBL, T5_60_SHIFT, R1),
    ROW(19, 6, 6, 44, 44, 1, 44, 4, 5, 4, 2, 4, 0, T6_44_TBL, T6_44_SHIFT, R1),
    ROW(21, 5, 5, 54, 54, 1, 55, 3, 4, 3, 2, 6, 0, T5_54_TBL, T5_54_SHIFT, R1),
    ROW(22, 5, 5, 80, 80, 1, 49, 2, 4, 4, 2, 8, 0, T5_80_TBL, T5_80_SHIFT, R1),
    ROW(23, 5, 5, 40, 40, 1, 55, 4, 4, 4, 2, 4, 0, T5_40_TBL, T5_40_SHIFT, R1),
    ROW(27, 11, 11, 30, 30, 1, 1, 5, 10, 4, 1, 2, 0, T11_30_TBL, T11_30_SHIFT, R1),
    ROW(31, 8, 8, 72, 72, 1, 36, 2, 7, 4, 1, 6, 0, T8_72_TBL, T8_72_SHIFT, R1),
    ROW(32, 7, 7, 72, 72, 1, 39, 2, 6, 4, 2, 6, 0, T7_72_TBL, T7_72_SHIFT, R1),
    ROW(29, 7, 7, 48, 48, 1, 39, 3, 6, 4, 2, 4, 0, T7_48_TBL, T7_48_SHIFT, R1),
    ROW(34, 6, 6, 66, 66, 1, 43, 2, 5, 4, 2, 6, 0, T6_66_TBL, T6_66_SHIFT, R1),
    ROW(35, 6, 6, 44, 44, 1, 44, 3, 5, 4, 2, 4, 0, T6_44_TBL, T6_44_SHIFT, R1),
    ROW(37, 12, 12, 16, 16, 1, 1, 8, 11, 4, 1, 1, 0, T12_16_TBL, T12_16_SHIFT, R1),
    ROW(38, 4, 4, 64, 64, 1, 64, 2, 3, 3, 2, 8, 0, T4_64_TBL, T4_64_SHIFT, R7),
    ROW(40, 11, 11, 30, 30, 1, 2, 4, 10, 4, 1, 2, 0, T11_30_TBL, T11_30_SHIFT, R1),
    ROW(41, 8, 8, 60, 60, 1, 36, 2, 7, 4, 1, 5, 0, T8_60_TBL, T8_60_SHIFT, R1),
    ROW(42, 5, 5, 60, 60, 1, 49, 2, 4, 4, 2, 6, 0, T5_60_TBL, T5_60_SHIFT, R1),
    ROW(43, 5, 5, 40, 40, 1, 55, 3, 4, 4, 2, 4, 0, T5_40_TBL, T5_40_SHIFT, R1),
    ROW(47, 5, 5, 54, 54, 1, 55, 2, 4, 3, 2, 6, 0, T5_54_TBL, T5_54_SHIFT, R1),
    ROW(52, 12, 12, 16, 16, 1, 1, 6, 11, 4, 1, 1, 0, T12_16_TBL, T12_16_SHIFT, R1),
    ROW(53, 8, 8, 96, 96, 1, 8, 1, 7, 4, 1, 8, 0, T8_96_TBL, T8_96_SHIFT, R1),
    ROW(54, 7, 7, 96, 96, 1, 16, 1, 6, 4, 2, 8, 0, T7_96_TBL, T7_96_SHIFT, R1),
    ROW(57, 11, 11, 30, 30, 1, 2, 3, 10, 4, 1, 2, 0, T11_30_TBL, T11_30_SHIFT, R1),
    ROW(59, 6, 6, 88, 88, 4, 43, 1, 5, 4, 2, 8, 0, T6_88_TBL, T6_88_SHIFT, R1),
    ROW(60, 6, 6, 44, 44, 1, 44, 2, 5, 4, 2, 4, 0, T6_44_TBL, T6_44_SHIFT, R1),
    ROW(63, 12, 12, 16, 16, 1, 1, 5, 11, 4, 1, 1, 0, T12_16_TBL, T12_16_SHIFT, R1),
    ROW(65, 5, 5, 80, 80, 1, 49, 1, 4, 4, 2, 8, 0, T5_80_TBL, T5_80_SHIFT, R1),
    ROW(66, 4, 4, 80, 80, 1, 64, 1, 3, 3, 2, 10, 0, T4_80_TBL, T4_80_SHIFT, R1),
    ROW(67, 5, 5, 40, 40, 1, 55, 2, 4, 4, 2, 4, 0, T5_40_TBL, T5_40_SHIFT, R1),
    ROW(71, 8, 8, 78, 78, 1, 12, 1, 7, 4, 2, 6, 0, T8_78_TBL, T8_78_SHIFT, R1),
    ROW(72, 8, 8, 78, 78, 1, 16, 1, 7, 4, 2, 6, 0, T8_78_TBL, T8_78_SHIFT, R3),
    ROW(74, 7, 7, 72, 72, 1, 32, 1, 6, 4, 2, 6, 0, T7_72_TBL, T7_72_SHIFT, R1),
    ROW(75, 7, 7, 72, 72, 1, 32, 1, 6, 4, 2, 6, 0, T7_72_TBL, T7_72_SHIFT, R4),
    ROW(76, 6, 5, 66, 66, 4, 43, 1, 5, 4, 2, 6, 1, T6_66_Y2_TBL, T6_66_Y2_SHIFT, R2),
    ROW(77, 6, 6, 66, 66, 4, 43, 1, 5, 4, 2, 6, 0, T6_66_TBL, T6_66_SHIFT, R1),
    ROW(78, 6, 6, 66, 66, 4, 43, 1, 5, 4, 2, 6, 0, T6_66_TBL, T6_66_SHIFT, R8),
    ROW(79, 8, 8, 65, 65, 8, 16, 1, 7, 4, 2, 5, 0, T8_65_TBL, T8_65_SHIFT, R1),
    ROW(80, 8, 8, 65, 65, 8, 24, 1, 7, 4, 2, 5, 0, T8_65_TBL, T8_65_SHIFT, R3),
    ROW(81, 4, 4, 65, 48, 1, 64, 1, 3, 3, 2, 6, 0, T4_48_TBL_V2, T4_48_SHIFT_V2, R1),
    ROW(82, 12, 12, 16, 16, 1, 2, 4, 11, 4, 1, 1, 0, T12_16_TBL, T12_16_SHIFT, R1),
    ROW(84, 4, 4, 64, 64, 1, 64, 1, 3, 3, 2, 8, 0, T4_64_TBL, T4_64_SHIFT, R1),
    ROW(83, 5, 5, 64, 60, 1, 49, 1, 4, 4, 2, 6, 0, T5_60_TBL, T5_60_SHIFT, R9),
    ROW(86, 4, 4, 64, 64, 1, 64, 1, 3, 3, 2, 8, 1, T4_64_Y2_TBL, T4_64_Y2_SHIFT, R2),
    ROW(89, 8, 8, 60, 60, 1, 36, 1, 7, 4, 1, 5, 0, T8_60_TBL, T8_60_SHIFT, R1),
    ROW(90, 8, 8, 60, 60, 1, 36, 1, 7, 4, 1, 5, 0, T8_60_TBL, T8_60_SHIFT, R3),
    ROW(91, 7, 7, 60, 60, 16, 32, 1, 6, 4, 2, 5, 0, T7_60_TBL, T7_60_SHIFT, R1),
    ROW(92, 7, 7, 60, 60, 16, 32, 1, 6, 4, 2, 5, 0, T7_60_TBL, T7_60_SHIFT, R4),
    ROW(94, 5, 4, 60, 60, 16, 55, 1, 4, 4, 2, 6, 1, T5_60_Y2_TBL, T5_60_Y2_SHIFT, R2),
    ROW(88, 11, 11, 30, 30, 1, 4, 2, 10, 4, 1, 2, 0, T11_30_TBL, T11_30_SHIFT, R1),
    ROW(95, 10, 10, 56, 56, 1, 6, 1, 9, 4, 1, 4, 0, T10_56_TBL, T10_56_SHIFT, R1),
    ROW(96, 9, 9, 56, 56, 1, 8, 1, 8, 4, 2, 4, 0, T9_56_TBL, T9_56_SHIFT, R1),
    ROW(97, 4, 4, 56, 56, 1, 64, 1, 3, 3, 2, 7, 0, T4_56_TBL, T4_56_SHIFT, R1),
    ROW(98, 5, 5, 54, 54, 16, 55, 1, 4, 3, 2, 6, 0, T5_54_TBL, T5_54_SHIFT, R1),
    ROW(99, 5, 4, 54, 54, 16, 55, 1, 4, 3, 2, 6, 1, T5_54_Y2_TBL, T5_54_Y2_SHIFT, R2),
    ROW(100, 8, 8, 52, 52, 1, 36, 1, 7, 4, 2, 4, 0, T8_52_TBL, T8_52_SHIFT, R10),
    ROW(101, 8, 8, 52, 52, 1, 36, 1, 7, 4, 2, 4, 0, T8_52_TBL, T8_52_SHIFT, R11),
    ROW(102, 8, 7, 52, 52, 1, 36, 1, 7, 4, 2, 4, 1, T8_52_Y2_TBL, T8_52_Y2_SHIFT, R2),
    ROW(104, 5, 5, 50, 50, 16, 55, 1, 4, 4, 2, 5, 0, T5_50_TBL, T5_50_SHIFT, R1),
    ROW(105, 4, 4, 50, 48, 1, 64, 1, 3, 3, 2, 6, 0, T4_48_TBL_V2, T4_48_SHIFT_V2, R1),
    ROW(106, 12, 12, 16, 16, 1, 2, 3, 11, 4, 1, 1, 0, T12_16_TBL, T12_16_SHIFT, R1),
    ROW(107, 7, 7, 48, 48, 4, 39, 1, 6, 4, 2, 4, 0, T7_48_TBL, T7_48_SHIFT, R1),
    ROW(108, 7, 7, 48, 48, 4, 39, 1, 6, 4, 2, 4, 0, T7_48_TBL, T7_48_SHIFT, R4),
    ROW(109, 4, 4, 48, 48, 1, 64, 1, 3, 3, 2, 6, 0, T4_48_TBL, T4_48_SHIFT, R12),
    ROW(112, 6, 6, 44, 44, 8, 44, 1, 5, 4, 2, 4, 0, T6_44_TBL, T6_44_SHIFT, R1),
    ROW(113, 6, 5, 44, 44, 8, 44, 1, 5, 4, 2, 4, 1, T6_44_Y2_TBL, T6_44_Y2_SHIFT, R2),
    ROW(114, 6, 6, 22, 22, 8, 44, 2, 5, 4, 2, 2, 0, T6_22_TBL, T6_22_SHIFT, R1),
    ROW(115, 5, 5, 40, 40, 8, 55, 1, 4, 4, 2, 4, 0, T5_40_TBL, T5_40_SHIFT, R1),
    ROW(117, 4, 4, 40, 40, 1, 64, 1, 3, 3, 2, 5, 0, T4_40_TBL, T4_40_SHIFT, R1),
    ROW(118, 8, 8, 39, 39, 1, 36, 1, 7, 4, 2, 3, 0, T8_39_TBL, T8_39_SHIFT, R13),
    ROW(119, 8, 8, 39, 39, 1, 36, 1, 7, 4, 2, 3, 0, T8_39_TBL, T8_39_SHIFT, R14),
    ROW(116, 6, 6, 33, 33, 8, 44, 1, 5, 4, 2, 3, 0, T6_33_TBL, T6_33_SHIFT, R1),
    ROW(121, 12, 12, 16, 16, 1, 4, 2, 11, 4, 1, 1, 0, T12_16_TBL, T12_16_SHIFT, R1),
    ROW(122, 4, 4, 32, 32, 1, 64, 1, 3, 3, 2, 4, 0, T4_32_TBL, T4_32_SHIFT, R1),
    ROW(123, 11, 11, 30, 30, 1, 8, 1, 10, 4, 1, 2, 0, T11_30_TBL, T11_30_SHIFT, R1),
    ROW(124, 11, 10, 30, 30, 1, 13, 1, 9, 4, 2, 2, 0, T10_30_TBL, T10_30_SHIFT, R1),
    ROW(125, 5, 5, 30, 30, 4, 49, 1, 4, 4, 2, 3, 0, T5_30_TBL, T5_30_SHIFT, R1),
    ROW(127, 8, 8, 26, 26, 1, 36, 1, 7, 4, 2, 2, 0, T8_26_TBL, T8_26_SHIFT, R15),
    ROW(128, 6, 6, 22, 22, 8, 44, 1, 5, 4, 2, 2, 0, T6_22_TBL, T6_22_SHIFT, R5),
    ROW(129, 5, 5, 20, 20, 8, 55, 1, 4, 4, 2, 2, 0, T5_20_TBL, T5_20_SHIFT, R5),
    ROW(130, 12, 12, 16, 16, 1, 8, 1, 11, 4, 1, 1, 0, T12_16_TBL, T12_16_SHIFT, R1),
    ROW(131, 11, 11, 15, 15, 1, 16, 1, 10, 4, 1, 1, 0, T11_15_TBL, T11_15_SHIFT, R1),
    ROW(132, 10, 10, 15, 15, 1, 16, 1, 9, 4, 2, 1, 0, T10_15_TBL, T10_15_SHIFT, R1),
    ROW(133, 4, 4, 7, 7, 1, 64, 1, 3, 3, 1, 1, 0, T4_7_TBL, T4_7_SHIFT, R16),
    END_ROW(134),
};

const ntmodext ntMode9929_v10_34_33[] = {
    ROW(0, 5, 5, 80, 80, 1, 49, 4, 4, 4, 2, 8, 0, T5_80_TBL, T5_80_SHIFT, RV10),
    ROW(1, 8, 8, 72, 72, 1, 36, 4, 7, 4, 1, 6, 0, T8_72_TBL, T8_72_SHIFT, RV10),
    ROW(2, 7, 7, 72, 72, 1, 39, 4, 6, 4, 2, 6, 0, T7_72_TBL, T7_72_SHIFT, RV10),
    ROW(3, 6, 6, 66, 66, 1, 43, 4, 5, 4, 2, 6, 0, T6_66_TBL, T6_66_SHIFT, RV10),
    ROW(5, 5, 5, 80, 80, 1, 49, 3, 4, 4, 2, 8, 0, T5_80_TBL, T5_80_SHIFT, RV10),
    ROW(4, 8, 8, 60, 60, 1, 36, 4, 7, 4, 1, 5, 0, T8_60_TBL, T8_60_SHIFT, RV10),
    ROW(6, 5, 5, 60, 60, 1, 49, 4, 4, 4, 2, 6, 0, T5_60_TBL, T5_60_SHIFT_v10_34_33, RV10),
    ROW(7, 8, 8, 72, 72, 1, 36, 3, 7, 4, 1, 6, 0, T8_72_TBL, T8_72_SHIFT, RV10),
    ROW(8, 7, 7, 72, 72, 1, 39, 3, 6, 4, 2, 6, 0, T7_72_TBL, T7_72_SHIFT, RV10),
    ROW(9, 5, 5, 54, 54, 1, 55, 4, 4, 3, 2, 6, 0, T5_54_TBL, T5_54_SHIFT, RV10),
    ROW(10, 8, 7, 52, 52, 1, 36, 4, 7, 4, 2, 4, 0, T8_52_TBL, T8_52_SHIFT, R6),
    ROW(12, 6, 6, 66, 66, 1, 43, 3, 5, 4, 2, 6, 0, T6_66_TBL, T6_66_SHIFT, RV10),
    ROW(13, 7, 7, 48, 48, 1, 39, 4, 6, 4, 2, 4, 0, T7_48_TBL, T7_48_SHIFT, RV10),
    ROW(15, 11, 11, 30, 30, 1, 1, 6, 10, 4, 1, 2, 0, T11_30_TBL, T11_30_SHIFT, RV10),
    ROW(16, 8, 8, 60, 60, 1, 36, 3, 7, 4, 1, 5, 0, T8_60_TBL, T8_60_SHIFT, RV10),
    ROW(17, 5, 5, 60, 60, 1, 49, 3, 4, 4, 2, 6, 0, T5_60_TBL, T5_60_SHIFT_v10_34_33, RV10),
    ROW(19, 6, 6, 44, 44, 1, 44, 4, 5, 4, 2, 4, 0, T6_44_TBL, T6_44_SHIFT, RV10),
    ROW(21, 5, 5, 54, 54, 1, 55, 3, 4, 3, 2, 6, 0, T5_54_TBL, T5_54_SHIFT, RV10),
    ROW(22, 5, 5, 80, 80, 1, 49, 2, 4, 4, 2, 8, 0, T5_80_TBL, T5_80_SHIFT, RV10),
    ROW(23, 5, 5, 40, 40, 1, 55, 4, 4, 4, 2, 4, 0, T5_40_TBL, T5_40_SHIFT, RV10),
    ROW(27, 11, 11, 30, 30, 1, 1, 5, 10, 4, 1, 2, 0, T11_30_TBL, T11_30_SHIFT, RV10),
    ROW(31, 8, 8, 72, 72, 1, 36, 2, 7, 4, 1, 6, 0, T8_72_TBL, T8_72_SHIFT, RV10),
    ROW(32, 7, 7, 72, 72, 1, 39, 2, 6, 4, 2, 6, 0, T7_72_TBL, T7_72_SHIFT, RV10),
    ROW(29, 7, 7, 48, 48, 1, 39, 3, 6, 4, 2, 4, 0, T7_48_TBL, T7_48_SHIFT, RV10),
    ROW(34, 6, 6, 66, 66, 1, 43, 2, 5, 4, 2, 6, 0, T6_66_TBL, T6_66_SHIFT, RV10),
    ROW(35, 6, 6, 44, 44, 1, 44, 3, 5, 4, 2, 4, 0, T6_44_TBL, T6_44_SHIFT, RV10),
    ROW(37, 12, 12, 16, 16, 1, 1, 8, 11, 4, 1, 1, 0, T12_16_TBL, T12_16_SHIFT, RV10),
    ROW(38, 4, 4, 64, 64, 1, 64, 2, 3, 3, 2, 8, 0, T4_64_TBL, T4_64_SHIFT, R7),
    ROW(40, 11, 11, 30, 30, 1, 2, 4, 10, 4, 1, 2, 0, T11_30_TBL, T11_30_SHIFT, RV10),
    ROW(41, 8, 8, 60, 60, 1, 36, 2, 7, 4, 1, 5, 0, T8_60_TBL, T8_60_SHIFT, RV10),
    ROW(42, 5, 5, 60, 60, 1, 49, 2, 4, 4, 2, 6, 0, T5_60_TBL, T5_60_SHIFT_v10_34_33, RV10),
    ROW(43, 5, 5, 40, 40, 1, 55, 3, 4, 4, 2, 4, 0, T5_40_TBL, T5_40_SHIFT, RV10),
    ROW(47, 5, 5, 54, 54, 1, 55, 2, 4, 3, 2, 6, 0, T5_54_TBL, T5_54_SHIFT, RV10),
    ROW(52, 12, 12, 16, 16, 1, 1, 6, 11, 4, 1, 1, 0, T12_16_TBL, T12_16_SHIFT, RV10),
    ROW(53, 8, 8, 96, 96, 1, 8, 1, 7, 4, 1, 8, 0, T8_96_TBL, T8_96_SHIFT, RV10),
    ROW(54, 7, 7, 96, 96, 1, 39, 1, 6, 4, 2, 8, 0, T7_96_TBL, T7_96_SHIFT, RV10),
    ROW(57, 11, 11, 30, 30, 1, 2, 3, 10, 4, 1, 2, 0, T11_30_TBL, T11_30_SHIFT, RV10),
    ROW(59, 6, 6, 88, 88, 4, 43, 1, 5, 4, 2, 8, 0, T6_88_TBL, T6_88_SHIFT, RV10),
    ROW(60, 6, 6, 44, 44, 1, 44, 2, 5, 4, 2, 4, 0, T6_44_TBL, T6_44_SHIFT, RV10),
    ROW(63, 12, 12, 16, 16, 1, 1, 5, 11, 4, 1, 1, 0, T12_16_TBL, T12_16_SHIFT, RV10),
    ROW(65, 5, 5, 80, 80, 1, 49, 1, 4, 4, 2, 8, 0, T5_80_TBL, T5_80_SHIFT, RV10),
    ROW(66, 4, 4, 80, 80, 1, 64, 1, 3, 3, 2, 10, 0, T4_80_TBL, T4_80_SHIFT, RV10),
    ROW(67, 5, 5, 40, 40, 1, 55, 2, 4, 4, 2, 4, 0, T5_40_TBL, T5_40_SHIFT, RV10),
    ROW(71, 8, 8, 78, 78, 1, 12, 1, 7, 4, 2, 6, 0, T8_78_TBL, T8_78_SHIFT, RV10),
    ROW(72, 8, 8, 78, 78, 1, 12, 1, 7, 4, 2, 6, 0, T8_78_TBL, T8_78_SHIFT, R3V10),
    ROW(74, 7, 7, 72, 72, 1, 32, 1, 6, 4, 2, 6, 0, T7_72_TBL, T7_72_SHIFT, RV10),
    ROW(75, 7, 7, 72, 72, 1, 32, 1, 6, 4, 2, 6, 0, T7_72_TBL, T7_72_SHIFT, R4V10),
    ROW(76, 6, 5, 66, 66, 4, 43, 1, 5, 4, 2, 6, 1, T6_66_Y2_TBL, T6_66_Y2_SHIFT, R2),
    ROW(77, 6, 6, 66, 66, 4, 43, 1, 5, 4, 2, 6, 0, T6_66_TBL, T6_66_SHIFT, RV10),
    ROW(78, 6, 6, 66, 66, 4, 43, 1, 5, 4, 2, 6, 0, T6_66_TBL, T6_66_SHIFT, R8V10),
    ROW(79, 8, 8, 65, 65, 8, 16, 1, 7, 4, 2, 5, 0, T8_65_TBL, T8_65_SHIFT, RV10),
    ROW(80, 8, 8, 65, 65, 8, 24, 1, 7, 4, 2, 5, 0, T8_65_TBL, T8_65_SHIFT, R3V10),
    ROW(81, 4, 4, 65, 48, 1, 64, 1, 3, 3, 2, 6, 0, T4_48_TBL_V2, T4_48_SHIFT_V2, R1),
    ROW(82, 12, 12, 16, 16, 1, 2, 4, 11, 4, 1, 1, 0, T12_16_TBL, T12_16_SHIFT, RV10),
    ROW(84, 4, 4, 64, 64, 1, 64, 1, 3, 3, 2, 8, 0, T4_64_TBL, T4_64_SHIFT, R7),
    ROW(83, 5, 5, 64, 60, 1, 49, 1, 4, 4, 2, 6, 0, T5_60_TBL, T5_60_SHIFT_v10_34_33, R9),
    ROW(86, 4, 4, 64, 64, 1, 64, 1, 3, 3, 2, 8, 1, T4_64_Y2_TBL, T4_64_Y2_SHIFT, R2),
    ROW(89, 8, 8, 60, 60, 1, 32, 1, 7, 4, 1, 5, 0, T8_60_TBL, T8_60_SHIFT, RV10),
    ROW(90, 8, 8, 60, 60, 1, 32, 1, 7, 4, 1, 5, 0, T8_60_TBL, T8_60_SHIFT, R3V10),
    ROW(91, 7, 7, 60, 60, 16, 32, 1, 6, 4, 2, 5, 0, T7_60_TBL, T7_60_SHIFT, RV10),
    ROW(92, 7, 7, 60, 60, 16, 32, 1, 6, 4, 2, 5, 0, T7_60_TBL, T7_60_SHIFT, R4V10),
    ROW(93, 5, 5, 64, 60, 1, 49, 1, 4, 4, 2, 6, 0, T5_60_TBL, T5_60_SHIFT_v10_34_33, R9),
    ROW(94, 5, 4, 60, 60, 16, 55, 1, 4, 4, 2, 6, 1, T5_60_Y2_TBL, T5_60_Y2_SHIFT, R2),
    ROW(88, 11, 11, 30, 30, 1, 4, 2, 10, 4, 1, 2, 0, T11_30_TBL, T11_30_SHIFT, RV10),
    ROW(95, 10, 10, 56, 56, 1, 6, 1, 9, 4, 1, 4, 0, T10_56_TBL, T10_56_SHIFT, RV10),
    ROW(96, 9, 9, 56, 56, 1, 8, 1, 8, 4, 2, 4, 0, T9_56_TBL, T9_56_SHIFT, RV10),
    ROW(97, 4, 4, 56, 56, 1, 64, 1, 3, 3, 2, 7, 0, T4_56_TBL, T4_56_SHIFT, R7),
    ROW(98, 5, 5, 54, 54, 16, 55, 1, 4, 3, 2, 6, 0, T5_54_TBL, T5_54_SHIFT, RV10),
    ROW(99, 5, 4, 54, 54, 16, 55, 1, 4, 3, 2, 6, 1, T5_54_Y2_TBL, T5_54_Y2_SHIFT, R2),
    ROW(100, 8, 8, 52, 52, 1, 36, 1, 7, 4, 2, 4, 0, T8_52_TBL, T8_52_SHIFT, R10V10),
    ROW(101, 8, 8, 52, 52, 1, 36, 1, 7, 4, 2, 4, 0, T8_52_TBL, T8_52_SHIFT, R11),
    ROW(102, 8, 7, 52, 52, 1, 36, 1, 7, 4, 2, 4, 1, T8_52_Y2_TBL, T8_52_Y2_SHIFT, R2),
    ROW(104, 5, 5, 50, 50, 16, 55, 1, 4, 4, 2, 5, 0, T5_50_TBL, T5_50_SHIFT, RV10),
    ROW(105, 4, 4, 50, 48, 1, 64, 1, 3, 3, 2, 6, 0, T4_48_TBL_V2, T4_48_SHIFT_V2, RV10),
    ROW(106, 12, 12, 16, 16, 1, 2, 3, 11, 4, 1, 1, 0, T12_16_TBL, T12_16_SHIFT, RV10),
    ROW(107, 7, 7, 48, 48, 4, 39, 1, 6, 4, 2, 4, 0, T7_48_TBL, T7_48_SHIFT, RV10),
    ROW(108, 7, 7, 48, 48, 4, 39, 1, 6, 4, 2, 4, 0, T7_48_TBL, T7_48_SHIFT, R4),
    ROW(109, 4, 4, 48, 48, 1, 64, 1, 3, 3, 2, 6, 0, T4_48_TBL, T4_48_SHIFT, R12),
    ROW(112, 6, 6, 44, 44, 8, 44, 1, 5, 4, 2, 4, 0, T6_44_TBL, T6_44_SHIFT, RV10),
    ROW(113, 6, 5, 44, 44, 8, 44, 1, 5, 4, 2, 4, 1, T6_44_Y2_TBL, T6_44_Y2_SHIFT, R2),
    ROW(114, 6, 6, 22, 22, 8, 44, 2, 5, 4, 2, 2, 0, T6_22_TBL, T6_22_SHIFT, RV10),
    ROW(115, 5, 5, 40, 40, 8, 55, 1, 4, 4, 2, 4, 0, T5_40_TBL, T5_40_SHIFT, RV10),
    ROW(117, 4, 4, 40, 40, 1, 64, 1, 3, 3, 2, 5, 0, T4_40_TBL, T4_40_SHIFT, RV10),
    ROW(118, 8, 8, 39, 39, 1, 36, 1, 7, 4, 2, 3, 0, T8_39_TBL, T8_39_SHIFT, R13),
    ROW(119, 8, 8, 39, 39, 1, 36, 1, 7, 4, 2, 3, 0, T8_39_TBL, T8_39_SHIFT, R14),
    ROW(116, 6, 6, 33, 33, 8, 44, 1, 5, 4, 2, 3, 0, T6_33_TBL, T6_33_SHIFT, RV10),
    ROW(121, 12, 12, 16, 16, 1, 4, 2, 11, 4, 1, 1, 0, T12_16_TBL, T12_16_SHIFT, RV10),
    ROW(122, 4, 4, 32, 32, 1, 64, 1, 3, 3, 2, 4, 0, T4_32_TBL, T4_32_SHIFT, RV10),
    ROW(123, 11, 11, 30, 30, 1, 8, 1, 10, 4, 1, 2, 0, T11_30_TBL, T11_30_SHIFT, RV10),
    ROW(124, 11, 10, 30, 30, 1, 13, 1, 9, 4, 2, 2, 0, T10_30_TBL, T10_30_SHIFT, RV10),
    ROW(125, 5, 5, 30, 30, 4, 49, 1, 4, 4, 2, 3, 0, T5_30_TBL, T5_30_SHIFT, RV10),
    ROW(127, 8, 8, 26, 26, 1, 36, 1, 7, 4, 2, 2, 0, T8_26_TBL, T8_26_SHIFT, R15),
    ROW(128, 6, 6, 22, 22, 8, 44, 1, 5, 4, 2, 2, 0, T6_22_TBL, T6_22_SHIFT, R5),
    ROW(129, 5, 5, 20, 20, 8, 55, 1, 4, 4, 2, 2, 0, T5_20_TBL, T5_20_SHIFT, R5),
    ROW(130, 12, 12, 16, 16, 1, 8, 1, 11, 4, 1, 1, 0, T12_16_TBL, T12_16_SHIFT, RV10),
    ROW(131, 11, 11, 15, 15, 1, 16, 1, 10, 4, 1, 1, 0, T11_15_TBL, T11_15_SHIFT, RV10),
    ROW(132, 10, 10, 15, 15, 1, 16, 1, 9, 4, 2, 1, 0, T10_15_TBL, T10_15_SHIFT, RV10),
    ROW(133, 4, 4, 7, 7, 1, 64, 1, 3, 3, 1, 1, 0, T4_7_TBL, T4_7_SHIFT, R16),
    END_ROW(134),
};

const ntmodext ntMode9929_ALT[] = {
    ALT_ROW(135, 6, 5, 66, 66, 4, 43, 1, 5, 4, 2, 6, 1, T6_66_Y2_TBL, T6_66_Y2_SHIFT, R2),
    ALT_ROW(136, 5, 5, 54, 54, 16, 55, 1, 4, 3, 2, 6, 1, T5_54_Y2_TBL, T5_54_Y2_SHIFT, R2),
    ALT_ROW(137, 8, 7, 52, 52, 1, 36, 1, 7, 4, 2, 4, 1, T8_52_Y2_TBL, T8_52_Y2_SHIFT, R2),
    ALT_ROW(138, 8, 7, 39, 39, 1, 36, 1, 7, 4, 2, 3, 1, T8_39_Y2_TBL, T8_39_Y2_SHIFT, R2),
    ALT_ROW(139, 4, 4, 7, 7, 1, 64, 1, 3, 3, 1, 1, 0, T4_7_TBL, T4_7_SHIFT, R16),
    END_ROW(140),
};

// The rows of these tables are chip data not carried here yet: their walks
// find no mode.
const ntmodext ntMode9929_BC[] = {END_ROW(218)};
const ntmodext ntMode9933[] = {END_ROW(218)};
const ntmodext ntMode9961_ori[] = {END_ROW(134)};

#undef ROW
#undef ALT_ROW
#undef END_ROW
#undef R1
#undef R2
#undef R3
#undef R4
#undef R5
#undef R6
#undef R7
#undef R8
#undef R9
#undef R10
#undef R11
#undef R12
#undef R13
#undef R14
#undef R15
#undef R16
#undef RV10
#undef R3V10
#undef R4V10
#undef R8V10
#undef R10V10
