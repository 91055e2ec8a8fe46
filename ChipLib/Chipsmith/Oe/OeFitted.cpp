// Fitted high-bit OE routines: the high bits double up from the minimum
// pulse less a constant, so that with equal counts they fill the segment less
// one minimum pulse, and are rounded with a carried remainder. The T_1
// variants use one slot fewer than the record names, the Y2 variants keep
// slot 0 for the pre-OE pulse. No error correction applies.
#include <cmath>

#include "OeRoutines.h"
#include "OeWork.h"
#include "configDLL6619.h"

using namespace oework;

namespace {

struct Fitted {
    bool halfRun;           // bits shown at least half as often as bit 15 are high bits
    bool oneLess;           // nT - 1 slots
    bool y2;                // slot 0 holds the pre-OE pulse
    bool threeLevel;        // the R0 scale moves to bits 8 and 4
    bool wideUnit = false;  // the unit of the run is S / 2^(15 - n)
};

int FittedOe(const Fitted& o, int seg, int minPulse, int fix, double x, int32_t* oe, ntmodext* mode,
             int32_t* order) {
    Plan plan;
    if (!MakePlan(mode, oe, o.oneLess, plan)) return kOeRefused;
    int l = minPulse - m_nPulse;
    if (l < m_nLowPulse) l = m_nLowPulse;
    int cnt[16];
    Histogram(plan, cnt);
    if (o.y2) cnt[0] = 0;  // slot 0 of the Y2 tables shows no gray bit
    if (cnt[15] == 0) return kOeRefused;
    const int n = HighRun(cnt, o.halfRun ? cnt[15] / 2 : cnt[15]);
    // One high bit leaves the reduction without a denominator; the 8-T
    // routines do without it there, as no bit lies above.
    if (n == 0 || (n == 15 && !o.wideUnit) || cnt[n - 1] == 0) return kOeRefused;

    double w[16] = {};
    int b = minPulse;
    const int m = 16 - n;
    const double span = std::ldexp(1.0, m);
    const double unit = o.wideUnit ? seg / (span / 2) : seg / span;
    if (unit > b - fix) b = Trunc(fix + unit);
    w[n] = b;
    if (n < 15) {
        const double reduction = (b * span - seg) / (span - (m + 1));
        for (int k = n + 1; k <= 15; ++k)
            w[k] = double((2 * cnt[k - 1]) / cnt[k]) * w[k - 1] - reduction;
    }

    double xs = x;
    unsigned scaled = 0;
    if (o.threeLevel) {
        xs = x > 2.0 ? x - 1.0 : x;
        scaled = Bit(8) | Bit(4);
        w[n - 1] = cnt[n] * w[n] / (2 * cnt[n - 1]);
        if (n == 9 || n == 5) w[n - 1] *= xs;
    } else {
        w[n - 1] = cnt[n] * w[n] * x / (2 * cnt[n - 1]);
    }
    const int stop = HalveLowerBits(cnt, w, n, fix, l, scaled, xs);
    WidthRamp(cnt, w, stop, fix, l);

    int v[16];
    CarryRound(w, n, v);
    for (int k = n - 1; k >= 0; --k) {
        v[k] = Trunc(w[k] + 0.9999);
        if (v[k] < l) v[k] = l;
    }
    if (o.y2) {
        int pre[3] = {preoeR, preoeG, preoeB};
        for (int& p : pre)
            if (p < m_nPulse + m_nLowPulse) p = m_nPulse + m_nLowPulse;
        FillTable(plan, oe, v, l, order, pre);
    } else {
        FillTable(plan, oe, v, l, order);
    }
    Weights(mode, cnt, w, 0);
    return 0;
}

}  // namespace

// The 8-slot modes with 39 and 26 sub-frames: a unit twice as wide and the
// plain high-bit run.
int oecalc_8t_m(int seg, int minPulse, int fix, double x, int32_t* oe, ntmodext* mode,
                int32_t* order) {
    return FittedOe({false, false, false, false, true}, seg, minPulse, fix, x, oe, mode, order);
}

int oecalc_8t_m_3lv(int seg, int minPulse, int fix, double x, int32_t* oe, ntmodext* mode,
                    int32_t* order) {
    return FittedOe({false, false, false, true, true}, seg, minPulse, fix, x, oe, mode, order);
}

// Set by the dispatcher for the Y2 modes; these are the values before it ran.
extern "C" {
int32_t preoeR = 0;
int32_t preoeG = 0;
int32_t preoeB = 0;
}

int oecalc_nt_m_dn(int seg, int minPulse, int fix, double x, int32_t* oe, ntmodext* mode,
                   int32_t* order) {
    return FittedOe({true, false, false, false}, seg, minPulse, fix, x, oe, mode, order);
}

int oecalc_nt_m_dn_3lv(int seg, int minPulse, int fix, double x, int32_t* oe, ntmodext* mode,
                       int32_t* order) {
    return FittedOe({true, false, false, true}, seg, minPulse, fix, x, oe, mode, order);
}

int oecalc_nt_m_T_1(int seg, int minPulse, int fix, double x, int32_t* oe, ntmodext* mode,
                    int32_t* order) {
    return FittedOe({false, true, false, false}, seg, minPulse, fix, x, oe, mode, order);
}

int oecalc_nt_m_lv3_T_1(int seg, int minPulse, int fix, double x, int32_t* oe, ntmodext* mode,
                        int32_t* order) {
    return FittedOe({false, true, false, true}, seg, minPulse, fix, x, oe, mode, order);
}

int oecalc_nt_m_Y2(int seg, int minPulse, int fix, double x, int32_t* oe, ntmodext* mode,
                   int32_t* order) {
    return FittedOe({false, false, true, false}, seg, minPulse, fix, x, oe, mode, order);
}

int oecalc_nt_m_Y2_3lv(int seg, int minPulse, int fix, double x, int32_t* oe, ntmodext* mode,
                       int32_t* order) {
    return FittedOe({false, false, true, true}, seg, minPulse, fix, x, oe, mode, order);
}

// The 4-slot 7-sub-frame plan: the high bits double less a constant whatever
// their counts, the lower bits halve only while they occur, all rounded down;
// bit 13 may take the gamma start.
int oecalc_4t_7(int seg, int minPulse, int fix, double, int32_t* oe, ntmodext* mode,
                int32_t* order) {
    Plan plan;
    if (!MakePlan(mode, oe, false, plan)) return kOeRefused;
    int l = minPulse - m_nPulse;
    if (l < m_nLowPulse) l = m_nLowPulse;
    int cnt[16];
    Histogram(plan, cnt);
    if (cnt[15] == 0) return kOeRefused;
    const int n = HighRun(cnt, cnt[15]);
    if (n == 0) return kOeRefused;
    int b = minPulse;
    const int m = 16 - n;
    const double span = std::ldexp(1.0, m);
    if (seg / span > b - fix) b = Trunc(fix + seg / span);
    double w[16] = {};
    w[n] = b;
    if (n < 15) {
        const double reduction = (span * b - seg) / (span - (m + 1));
        for (int k = n + 1; k <= 15; ++k) w[k] = 2 * w[k - 1] - reduction;
    }
    for (int k = n - 1; k >= 0 && cnt[k] > 0; --k) w[k] = cnt[k + 1] * w[k + 1] / (2 * cnt[k]);
    const int g = m_nGammaStart;
    if (m_n16to16Mode == 0 && g >= m_nLowPulse && g < (7LL * seg) / 8) w[13] = g;
    int v[16];
    for (int k = 15; k >= 0; --k) v[k] = Trunc(w[k]);
    FillTable(plan, oe, v, l, order);
    Weights(mode, cnt, w, 0);
    return 0;
}
