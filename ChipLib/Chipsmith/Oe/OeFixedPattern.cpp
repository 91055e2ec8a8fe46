// OE routines of the 4-T and 5-T modes whose lowest bits take a fixed width
// pattern: the fixed-low-bit routines double the high bits up from the
// minimum pulse, the fixed-high-bit routines give them fixed multiples of a
// share of the segment. The selecting entries pick one by the R0 scale.
#include <cmath>

#include "OeRoutines.h"
#include "OeWork.h"
#include "configDLL6619.h"

using namespace oework;

namespace {

enum class Pattern {
    Four48,  // 0, 0, then 2y, 3y, 2y, 4y rounded, on bits 0..5
    Five60,  // 2y, 3y, 2y, 4y on bits 0..3
    Four64,  // y on bits 0..4
};

// The halving pass stopped at j above the lowest bit in use: the lowest bits
// take the pattern of the fill value y.
void FillPattern(Pattern p, double w[16], double y) {
    switch (p) {
        case Pattern::Four48:
            w[0] = w[1] = 0;
            w[2] = Trunc(2 * y + 0.5);
            w[3] = Trunc(3 * y + 0.5);
            w[4] = Trunc(2 * y + 0.5);
            w[5] = Trunc(4 * y + 0.5);
            break;
        case Pattern::Five60:
            w[0] = 2 * y;
            w[1] = 3 * y;
            w[2] = 2 * y;
            w[3] = 4 * y;
            break;
        case Pattern::Four64:
            for (int b = 0; b <= 4; ++b) w[b] = y;
            break;
    }
}

int PatternTop(Pattern p) {
    return p == Pattern::Four48 ? 5 : (p == Pattern::Five60 ? 3 : 4);
}

// Lowest bits after the halving stopped at j: the pattern when j lies above
// the lowest bit in use, with the bits between the pattern and j (which
// neither the halving nor the pattern reaches) on a ramp from the pattern's
// top up to the light of bit j + 1; bit z alone takes L when the halving
// stopped at it; otherwise bit z loses the fix value.
void LowestBits(Pattern p, const int cnt[16], double w[16], int j, int z, double y, int l,
                int fix) {
    if (j > z) {
        FillPattern(p, w, y);
        const int top = PatternTop(p);
        if (j > top) {
            const double step = (cnt[j + 1] * w[j + 1] - w[top]) / (j - top + 1);
            for (int i = top + 1; i <= j; ++i) w[i] = w[top] + (i - top) * step;
        }
    } else if (j == z) {
        w[z] = l;
    } else if (z < 16 && w[z] >= l - fix) {
        w[z] -= fix;
    }
}

int LowestShown(const int cnt[16]) {
    int z = 0;
    while (z < 16 && cnt[z] == 0) ++z;
    return z;
}

struct FixedLow {
    bool threeLevel;
    bool floorL;    // halving floor L, else the low pulse
    int divisor;    // of the fill value
    bool halfFill;  // fill floor (low pulse + E + 1) / 2, else low pulse + E
    Pattern pattern;
    double round;
    bool rawWeights;
};

int FixedLowOe(const FixedLow& o, int seg, int minPulse, int fix, double x, int32_t* oe,
               ntmodext* mode, int32_t* order) {
    Plan plan;
    if (!MakePlan(mode, oe, false, plan)) return kOeRefused;
    int offset = 0, field = 0;
    ColourError(offset, field);
    int l = minPulse - m_nPulse + m_nLowPulse;
    if (l < m_nLowPulse) l = m_nLowPulse;
    const double s = o.threeLevel ? seg : seg + double(mode->nT) * offset;
    int cnt[16];
    Histogram(plan, cnt);
    if (cnt[15] == 0) return kOeRefused;
    const int n = HighRun(cnt, cnt[15]);
    if (n == 0 || cnt[n - 1] == 0) return kOeRefused;
    int b = minPulse;
    const double unit = s / std::ldexp(1.0, 16 - n);
    if (unit > b - fix) b = Trunc(fix + unit);

    double w[16] = {};
    w[n] = b;
    for (int k = n + 1; k <= 15; ++k) w[k] = w[k - 1] * double((2 * cnt[k - 1]) / cnt[k]);
    if (o.threeLevel) {
        w[n - 1] = cnt[n] * w[n] / (2 * cnt[n - 1]);
        if (n == 9) w[8] *= x;
    } else {
        w[n - 1] = cnt[n] * w[n] * x / (2 * cnt[n - 1]);
    }
    const int floor = o.floorL ? l : m_nLowPulse;
    int j = -1;
    for (int k = n - 2; k >= 0; --k) {
        if (cnt[k] <= 1) {
            j = k;
            break;
        }
        w[k] = fix + cnt[k + 1] * w[k + 1] / (2 * cnt[k]);
        if (o.threeLevel && k == 8) w[8] *= x;
        if (w[k] < floor) w[k] = floor;
    }
    const int z = LowestShown(cnt);
    double y = 0;
    if (j >= 0) {
        y = cnt[j + 1] * w[j + 1] * (o.threeLevel ? x : 1.0) / o.divisor;
        const int fill = o.halfFill ? (m_nLowPulse + offset + 1) / 2 : m_nLowPulse + offset;
        if (y < fill) y = fill;
    }
    LowestBits(o.pattern, cnt, w, j, z, y, l, fix);

    int v[16];
    for (int k = 15; k >= 0; --k) {
        if (o.threeLevel && k >= n) {
            v[k] = Trunc(w[k] + 0.5);
            continue;
        }
        v[k] = Trunc(w[k] + o.round);
        if (field != 63) v[k] -= offset;
        if (v[k] < m_nLowPulse) v[k] = m_nLowPulse;
    }
    FillTable(plan, oe, v, l, order);
    Weights(mode, cnt, w, o.rawWeights ? 0 : 65536);
    return 0;
}

const FixedLow k4t48{false, true, 6, true, Pattern::Four48, 0.9999, true};
const FixedLow k5t60{false, false, 6, true, Pattern::Five60, 0.5, false};
const FixedLow k5t60Lv3{true, false, 6, true, Pattern::Five60, 0.5, false};
const FixedLow k4t64{false, false, 2, false, Pattern::Four64, 0.5, false};
const FixedLow k4t64Lv3{true, false, 2, false, Pattern::Four64, 0.5, false};

struct FixedHigh {
    int high;           // high bits 16 - high .. 15
    int mult[4];        // lowest high bit first
    int addend;         // divisor = sum of mult + addend
    double offset;      // of the R0 factor
    bool factorOnBit9;  // the factor widens bit 9 instead of the lowest high bit
    bool floorWithE;    // halving floor low pulse + max(E, 0)
    bool keepEAt63;     // error field 63 keeps E off the OE values
    double weightK;
    double weightN0;
};

int FixedHighOe(const FixedHigh& o, int seg, int minPulse, int fix, double x, int32_t* oe,
                ntmodext* mode, int32_t* order) {
    Plan plan;
    if (!MakePlan(mode, oe, false, plan)) return kOeRefused;
    int offset = 0, field = 0;
    ColourError(offset, field);
    int l = minPulse - m_nPulse + m_nLowPulse;
    if (l < m_nLowPulse) l = m_nLowPulse;
    const double s = seg + double(mode->nT) * offset;
    int cnt[16];
    Histogram(plan, cnt);
    const int lowHigh = 16 - o.high;
    if (cnt[15] == 0 || cnt[lowHigh] == 0 || cnt[lowHigh - 1] == 0) return kOeRefused;
    const int n = HighRun(cnt, cnt[15]);
    if (n == 0) return kOeRefused;

    int divisor = o.addend;
    for (int h = 0; h < o.high; ++h) divisor += o.mult[h];
    const double unit = s / divisor;
    double m = x - o.offset;
    if (!(m >= 1.0)) m = 1.0;
    double w[16] = {};
    for (int h = 0; h < o.high; ++h) w[lowHigh + h] = o.mult[h] * (fix + unit);
    if (!o.factorOnBit9) w[lowHigh] *= m;
    w[lowHigh - 1] = cnt[lowHigh] * w[lowHigh] / (2 * cnt[lowHigh - 1]);
    const int floor = m_nLowPulse + (o.floorWithE && offset > 0 ? offset : 0);
    int j = -1;
    for (int k = n - 2; k >= 0; --k) {
        if (cnt[k] <= 1) {
            j = k;
            break;
        }
        if (o.factorOnBit9 && k == 9)
            w[9] = fix + cnt[10] * w[10] * m / (2 * cnt[9]);
        else
            w[k] = fix + cnt[k + 1] * w[k + 1] / (2 * cnt[k]);
        if (w[k] < floor) w[k] = floor;
    }
    const int z = LowestShown(cnt);
    double y = 0;
    if (j >= 0) {
        y = cnt[j + 1] * w[j + 1] / 6;
        const int fill = (m_nLowPulse + offset + 1) / 2;
        if (y < fill) y = fill;
    }
    LowestBits(Pattern::Five60, cnt, w, j, z, y, l, fix);
    int v[16];
    for (int k = 15; k >= 0; --k) {
        v[k] = Trunc(w[k] + 0.5);
        if (!(o.keepEAt63 && field == 63)) v[k] -= offset;
        if (v[k] < m_nLowPulse) v[k] = m_nLowPulse;
    }
    FillTable(plan, oe, v, l, order);
    if (mode->pWeights != nullptr) {
        double total = o.weightK * cnt[15] * w[15];
        if (total <= 0) total = o.weightN0;
        for (int k = 0; k < 16; ++k) mode->pWeights[k] = cnt[k] * w[k] * 65536 / total;
    }
    return 0;
}

const FixedHigh k5t60Dn{4, {1, 1, 2, 4}, 0, 0.2, false, false, true, 2, 65536};
const FixedHigh k5t60DnV2{4, {1, 2, 1, 2}, 1, 0.5, false, true, false, 4, 65536};
const FixedHigh k5t60DnV2New{4, {1, 2, 1, 2}, 1, 0.0, true, true, false, 3.5, 57344};
const FixedHigh k5t60DnV3{4, {1, 1, 1, 1}, 1, 0.7, false, true, false, 8, 65536};
const FixedHigh k4t64Dn{3, {1, 1, 1, 0}, 1, 0.5, false, true, false, 4, 65536};

}  // namespace

int oecalc_4t_48__(int a, int b, int c, double x, int32_t* oe, ntmodext* m, int32_t* order) {
    return FixedLowOe(k4t48, a, b, c, x, oe, m, order);
}
int oecalc_5t_60__(int a, int b, int c, double x, int32_t* oe, ntmodext* m, int32_t* order) {
    return FixedLowOe(k5t60, a, b, c, x, oe, m, order);
}
int oecalc_5t_60_lv3__(int a, int b, int c, double x, int32_t* oe, ntmodext* m, int32_t* order) {
    return FixedLowOe(k5t60Lv3, a, b, c, x, oe, m, order);
}
int oecalc_4t_64__(int a, int b, int c, double x, int32_t* oe, ntmodext* m, int32_t* order) {
    return FixedLowOe(k4t64, a, b, c, x, oe, m, order);
}
int oecalc_4t_64_lv3__(int a, int b, int c, double x, int32_t* oe, ntmodext* m, int32_t* order) {
    return FixedLowOe(k4t64Lv3, a, b, c, x, oe, m, order);
}

int oecalc_5t_60_dn_(int a, int b, int c, double x, int32_t* oe, ntmodext* m, int32_t* order) {
    return FixedHighOe(k5t60Dn, a, b, c, x, oe, m, order);
}
int oecalc_5t_60_dn_v2_(int a, int b, int c, double x, int32_t* oe, ntmodext* m, int32_t* order) {
    return FixedHighOe(k5t60DnV2, a, b, c, x, oe, m, order);
}
int oecalc_5t_60_dn_v2_new(int a, int b, int c, double x, int32_t* oe, ntmodext* m,
                           int32_t* order) {
    return FixedHighOe(k5t60DnV2New, a, b, c, x, oe, m, order);
}
int oecalc_5t_60_dn_v3_1111(int a, int b, int c, double x, int32_t* oe, ntmodext* m,
                            int32_t* order) {
    return FixedHighOe(k5t60DnV3, a, b, c, x, oe, m, order);
}
int oecalc_4t_64_dn_(int a, int b, int c, double x, int32_t* oe, ntmodext* m, int32_t* order) {
    return FixedHighOe(k4t64Dn, a, b, c, x, oe, m, order);
}

// Selecting entries: strict comparisons, so a scale equal to a threshold
// takes the next line, and one that is not a number the last.
int oecalc_4t_48(int a, int b, int c, double x, int32_t* oe, ntmodext* m, int32_t* order) {
    if (x < 1.5) return oecalc_4t_48__(a, b, c, x, oe, m, order);
    return oecalc_nt_m(a, b, c, x, oe, m, order);
}
int oecalc_4t_48_lv3(int a, int b, int c, double x, int32_t* oe, ntmodext* m, int32_t* order) {
    if (x < 1.5) return oecalc_4t_48__(a, b, c, x, oe, m, order);
    return oecalc_nt_m_lv3(a, b, c, x, oe, m, order);
}
int oecalc_4t_64(int a, int b, int c, double x, int32_t* oe, ntmodext* m, int32_t* order) {
    if (x < 1.8) return oecalc_4t_64_dn_(a, b, c, x, oe, m, order);
    return oecalc_nt_m(a, b, c, x, oe, m, order);
}
int oecalc_4t_64_lv3(int a, int b, int c, double x, int32_t* oe, ntmodext* m, int32_t* order) {
    if (x < 1.8) return oecalc_4t_64_dn_(a, b, c, x, oe, m, order);
    return oecalc_nt_m_lv3(a, b, c, x, oe, m, order);
}
int oecalc_5t_60(int a, int b, int c, double x, int32_t* oe, ntmodext* m, int32_t* order) {
    if (x < 1.2) return oecalc_5t_60__(a, b, c, x, oe, m, order);
    if (x < 1.5) return oecalc_5t_60_dn_(a, b, c, x, oe, m, order);
    if (x < 1.8) return oecalc_5t_60_dn_v2_(a, b, c, x, oe, m, order);
    if (x < 4.0) return oecalc_5t_60__(a, b, c, x, oe, m, order);
    return oecalc_nt_m_flickeringless(a, b, c, x - 1.0, oe, m, order);
}
int oecalc_5t_60_lv3(int a, int b, int c, double x, int32_t* oe, ntmodext* m, int32_t* order) {
    if (x < 1.2) return oecalc_5t_60__(a, b, c, x, oe, m, order);
    if (x < 1.5) return oecalc_5t_60_dn_(a, b, c, x, oe, m, order);
    if (x < 1.7) return oecalc_5t_60_dn_v2_(a, b, c, x, oe, m, order);
    if (x < 1.8) return oecalc_5t_60_dn_v3_1111(a, b, c, x, oe, m, order);
    if (x < 4.0) return oecalc_5t_60_lv3__(a, b, c, x, oe, m, order);
    return oecalc_nt_m_lv3_flickeringless(a, b, c, x - 3.0, oe, m, order);
}
