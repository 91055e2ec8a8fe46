// Generic OE routines of the 9929-frame scan modes: the two-level routine
// that doubles the high bits up from the minimum pulse, the three-level one
// that halves them down from half the segment, and their version-10,
// flickering-less and Nuvalo variants.
#include <cmath>

#include "OeRoutines.h"
#include "OeWork.h"
#include "configDLL6619.h"

using namespace oework;

namespace {

constexpr unsigned kBits8And4 = Bit(8) | Bit(4);

// How the minimum OE L follows from the minimum pulse B.
enum class MinOe {
    Field63,        // B - P + low pulse; B - P when the error field is 63
    Field63Double,  // B - P + low pulse; B - 2 P + low pulse when the field is 63
    Always,         // B - P + low pulse whatever the field
    Plain,          // B - P
};

int MinimumOe(MinOe rule, int minPulse, int field) {
    int l = minPulse - m_nPulse + m_nLowPulse;
    if (rule == MinOe::Plain || (rule == MinOe::Field63 && field == 63)) l = minPulse - m_nPulse;
    if (rule == MinOe::Field63Double && field == 63) l = minPulse - 2 * m_nPulse + m_nLowPulse;
    return l < m_nLowPulse ? m_nLowPulse : l;
}

int OeValue(double w, int offset, int field) {
    int v = Trunc(w + 0.9999);
    if (field != 63) v -= offset;
    return v < m_nLowPulse ? m_nLowPulse : v;
}

// Two-level family: the lowest high bit takes the minimum pulse (raised to
// the unit the segment gives it) and the higher ones grow from it.
struct TwoLevel {
    MinOe minOe;
    bool flat;            // high widths by count ratio: equal counts, equal widths
    bool boundaryX;       // the boundary bit always carries x
    unsigned boundaryAt;  // otherwise x only when n is one of these
    unsigned highScaled;  // high bits multiplied by x
    unsigned lowScaled;   // lower bits multiplied by x
    double weightScale;   // 0: raw light totals
};

int TwoLevelOe(const TwoLevel& o, int seg, int minPulse, int fix, double x, int32_t* oe,
               ntmodext* mode, int32_t* order) {
    Plan plan;
    if (!MakePlan(mode, oe, false, plan)) return kOeRefused;
    int offset = 0, field = 0;
    ColourError(offset, field);
    const int l = MinimumOe(o.minOe, minPulse, field);
    const double s = seg + double(mode->nT) * offset;
    int cnt[16];
    Histogram(plan, cnt);
    if (cnt[15] == 0) return kOeRefused;
    const int n = HighRun(cnt, cnt[15]);
    if (n == 0 || cnt[n - 1] == 0) return kOeRefused;

    double w[16] = {};
    int b = minPulse;
    const double unit = o.flat ? s / mode->nT : s / std::ldexp(1.0, 16 - n);
    if (unit > b - fix) b = Trunc(fix + unit);
    w[n] = b;
    for (int k = n + 1; k <= 15; ++k) {
        if (o.flat)
            w[k] = double(cnt[k - 1]) / cnt[k] * w[k - 1];
        else
            w[k] = w[k - 1] * double((2 * cnt[k - 1]) / cnt[k]);
        if (o.highScaled & Bit(k)) w[k] *= x;
    }
    if (o.boundaryX) {
        w[n - 1] = cnt[n] * w[n] * x / (2 * cnt[n - 1]);
    } else {
        w[n - 1] = cnt[n] * w[n] / (2 * cnt[n - 1]);
        if (o.boundaryAt & Bit(n)) w[n - 1] *= x;
    }
    const int stop = HalveLowerBits(cnt, w, n, fix, l, o.lowScaled, x);
    WidthRamp(cnt, w, stop, fix, l);

    int v[16];
    for (int k = 15; k >= 0; --k) v[k] = OeValue(w[k], offset, field);
    FillTable(plan, oe, v, l, order);
    Weights(mode, cnt, w, o.weightScale);
    return 0;
}

// Three-level family: bit 15 takes half the segment and every bit below
// halves the light of the one above, the high bits floored at B.
struct ThreeLevel {
    MinOe minOe;
    unsigned scaled;      // bits multiplied by x wherever they fall
    bool boundaryFix;     // the boundary bit gets the fix value too
    unsigned boundaryAt;  // the boundary bit carries x when n is one of these
    bool stopRule;        // rare lower bits stop the halving; widths ramp
    bool zeroUnshown;     // a width of 0 or less gives OE value 0
    double weightScale;
};

// The light totals of the lowest bits rise from L to about 2 L. False when
// the bit below the ramp top is not shown.
bool LightRamp(const int cnt[16], double w[16], int n, int fix, int l) {
    int p = n;
    for (int k = 0; k < n; ++k)
        if (cnt[k] * w[k] > 2.0 * l) {
            p = k;
            break;
        }
    int z = 0;
    while (z < 16 && cnt[z] == 0) ++z;
    if (p - z >= 2) {
        if (cnt[p - 1] == 0) return false;
        w[z] = l;
        w[p - 1] = (2 * l) / cnt[p - 1];
        const double step = (cnt[p - 1] * w[p - 1] - l) / (p - z - 1);
        // A bit that is not shown keeps width 0 instead of dividing by its count.
        for (int i = z; i <= p - 2; ++i) w[i] = cnt[i] > 0 ? (l + (i - z) * step) / cnt[i] : 0.0;
    } else if (z < 16 && w[z] >= l - fix) {
        w[z] -= fix;
    }
    return true;
}

int ThreeLevelOe(const ThreeLevel& o, int seg, int minPulse, int fix, double x, int32_t* oe,
                 ntmodext* mode, int32_t* order) {
    Plan plan;
    if (!MakePlan(mode, oe, false, plan)) return kOeRefused;
    int offset = 0, field = 0;
    ColourError(offset, field);
    const int l = MinimumOe(o.minOe, minPulse, field);
    const int s = Trunc(seg + double(mode->nT) * offset);
    int cnt[16];
    Histogram(plan, cnt);
    if (cnt[15] == 0) return kOeRefused;
    const int n = HighRun(cnt, cnt[15]);
    if (n == 0 || cnt[n - 1] == 0) return kOeRefused;

    double w[16] = {};
    int b = minPulse;
    const double unit = s / std::ldexp(1.0, 16 - n);
    if (unit > b - fix) b = Trunc(fix + unit);
    w[15] = s / 2;
    for (int k = 14; k >= n; --k) {
        w[k] = fix + cnt[k + 1] * w[k + 1] / (2 * cnt[k]);
        if (o.scaled & Bit(k)) w[k] *= x;
        if (w[k] < b) w[k] = b;
    }
    w[n - 1] = (o.boundaryFix ? fix : 0) + cnt[n] * w[n] / (2 * cnt[n - 1]);
    if (o.boundaryAt & Bit(n)) w[n - 1] *= x;

    if (o.stopRule) {
        const int stop = HalveLowerBits(cnt, w, n, fix, l, o.scaled, x);
        WidthRamp(cnt, w, stop, fix, l);
    } else {
        for (int k = n - 2; k >= 0; --k) {
            const double light = cnt[k + 1] * w[k + 1];
            if (cnt[k] >= 2) {
                w[k] = fix + light / (2 * cnt[k]);
                if (o.scaled & Bit(k)) w[k] *= x;
                if (w[k] < l) w[k] = l;
            } else if (cnt[k] == 1) {
                int t = Trunc(fix + light / 2);
                if (t <= 0) t = 1;
                w[k] = t;
                if (o.scaled & Bit(k)) w[k] *= x;
            } else {
                w[k] = 0;
            }
        }
        if (!LightRamp(cnt, w, n, fix, l)) return kOeRefused;
    }

    int v[16];
    for (int k = 15; k >= 0; --k)
        v[k] = (o.zeroUnshown && w[k] <= 0) ? 0 : OeValue(w[k], offset, field);
    FillTable(plan, oe, v, l, order);
    Weights(mode, cnt, w, o.weightScale);
    return 0;
}

const TwoLevel kNtM{MinOe::Field63, false, true, 0, 0, 0, 65536};
const TwoLevel kV10{MinOe::Always, false, true, 0, 0, 0, 65536};
const TwoLevel kFlat{MinOe::Always, true, true, 0, 0, 0, 65536};
const TwoLevel kFlat3lv{MinOe::Always, true, false, Bit(9) | Bit(5), 0, kBits8And4, 0};
const TwoLevel kFlatNuvalo{MinOe::Plain, true, false, Bit(10), Bit(9), Bit(9), 65535};

const ThreeLevel kLv3{MinOe::Field63Double, kBits8And4, false, Bit(9) | Bit(5), false, true, 0};
const ThreeLevel kLv3V10{MinOe::Always, kBits8And4, false, Bit(9) | Bit(5), true, false, 0};
const ThreeLevel kLv3Nuvalo{MinOe::Plain, Bit(9), true, Bit(10), true, false, 65535};

}  // namespace

int oecalc_nt_m_flickeringless(int seg, int minPulse, int fix, double x, int32_t* oe,
                               ntmodext* mode, int32_t* order) {
    return TwoLevelOe(kFlat, seg, minPulse, fix, x, oe, mode, order);
}

int oecalc_nt_m_lv3_flickeringless(int seg, int minPulse, int fix, double x, int32_t* oe,
                                   ntmodext* mode, int32_t* order) {
    return TwoLevelOe(kFlat3lv, seg, minPulse, fix, x, oe, mode, order);
}

int oecalc_nt_m_lv3_flickeringless_Nuvalo(int seg, int minPulse, int fix, double x, int32_t* oe,
                                          ntmodext* mode, int32_t* order) {
    return TwoLevelOe(kFlatNuvalo, seg, minPulse, fix, x, oe, mode, order);
}

int oecalc_nt_m(int seg, int minPulse, int fix, double x, int32_t* oe, ntmodext* mode,
                int32_t* order) {
    if (x >= 4.0) return oecalc_nt_m_flickeringless(seg, minPulse, fix, x - 3.0, oe, mode, order);
    return TwoLevelOe(kNtM, seg, minPulse, fix, x, oe, mode, order);
}

int oecalc_nt_m_v10_35_35(int seg, int minPulse, int fix, double x, int32_t* oe, ntmodext* mode,
                          int32_t* order) {
    if (x >= 4.0) return oecalc_nt_m_flickeringless(seg, minPulse, fix, x - 3.0, oe, mode, order);
    return TwoLevelOe(kV10, seg, minPulse, fix, x, oe, mode, order);
}

int oecalc_nt_m_v10_34_33(int seg, int minPulse, int fix, double x, int32_t* oe, ntmodext* mode,
                          int32_t* order) {
    return TwoLevelOe(kV10, seg, minPulse, fix, x, oe, mode, order);
}

int oecalc_nt_m_lv3(int seg, int minPulse, int fix, double x, int32_t* oe, ntmodext* mode,
                    int32_t* order) {
    if (x >= 4.0)
        return oecalc_nt_m_lv3_flickeringless(seg, minPulse, fix, x - 3.0, oe, mode, order);
    return ThreeLevelOe(kLv3, seg, minPulse, fix, x, oe, mode, order);
}

int oecalc_nt_m_lv3_v10_34_33(int seg, int minPulse, int fix, double x, int32_t* oe, ntmodext* mode,
                              int32_t* order) {
    return ThreeLevelOe(kLv3V10, seg, minPulse, fix, x, oe, mode, order);
}

int oecalc_nt_m_lv3_Nuvalo(int seg, int minPulse, int fix, double x, int32_t* oe, ntmodext* mode,
                           int32_t* order) {
    if (x >= 4.0)
        return oecalc_nt_m_lv3_flickeringless_Nuvalo(seg, minPulse, fix, x - 3.0, oe, mode, order);
    return ThreeLevelOe(kLv3Nuvalo, seg, minPulse, fix, x, oe, mode, order);
}
