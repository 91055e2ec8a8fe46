// OE routines with fixed bit-light ratios: bit 15 takes half the segment and
// every lower bit's light is the next one's divided by a ratio of the mode's
// table. And the 8-T 72-sub-frame Y2 routine, whose two lowest run bits share
// one width.
#include <cmath>

#include "OeRoutines.h"
#include "OeWork.h"
#include "configDLL6619.h"

using namespace oework;

namespace {

using Ratios = double[16];

// The four bits of ratio 1 and the one of ratio 4 below them share the light
// of the bit above; every other bit halves it.
constexpr Ratios k6t66 = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 4, 2, 2};
constexpr Ratios k7t60 = {2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 4, 2, 2, 2};
constexpr Ratios k8t65 = {2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 4, 2, 2, 2, 2};

int PlainMinimumOe(int minPulse) {
    const int l = minPulse - m_nPulse;
    return l < m_nLowPulse ? m_nLowPulse : l;
}

int RatioOe(const Ratios& ratio, int seg, int minPulse, int32_t* oe, ntmodext* mode,
            int32_t* order) {
    Plan plan;
    if (!MakePlan(mode, oe, false, plan)) return kOeRefused;
    const int l = PlainMinimumOe(minPulse);
    int cnt[16];
    Histogram(plan, cnt);
    if (cnt[15] == 0) return kOeRefused;
    double w[16] = {};
    w[15] = seg / ratio[15];
    // A bit no slot shows passes the light on without a width of its own.
    double light = cnt[15] * w[15];
    for (int b = 14; b >= 0; --b) {
        const double above = cnt[b + 1] > 0 ? w[b + 1] * cnt[b + 1] : light;
        light = above / ratio[b];
        w[b] = cnt[b] > 0 ? above / cnt[b] / ratio[b] : 0.0;
    }
    int v[16];
    for (int b = 15; b >= 0; --b) {
        v[b] = Trunc(w[b] + 0.9999);
        if (v[b] < l) v[b] = l;
    }
    FillTable(plan, oe, v, l, order);
    Weights(mode, cnt, w, 0);
    return 0;
}

}  // namespace

int oecalc_6t_66_dn(int seg, int minPulse, int, double, int32_t* oe, ntmodext* mode,
                    int32_t* order) {
    return RatioOe(k6t66, seg, minPulse, oe, mode, order);
}

int oecalc_7t_60_dn(int seg, int minPulse, int, double, int32_t* oe, ntmodext* mode,
                    int32_t* order) {
    return RatioOe(k7t60, seg, minPulse, oe, mode, order);
}

int oecalc_8t_65_dn(int seg, int minPulse, int, double, int32_t* oe, ntmodext* mode,
                    int32_t* order) {
    return RatioOe(k8t65, seg, minPulse, oe, mode, order);
}

int oecalc_8t_72_Y2(int seg, int minPulse, int fix, double x, int32_t* oe, ntmodext* mode,
                    int32_t* order) {
    Plan plan;
    if (!MakePlan(mode, oe, false, plan)) return kOeRefused;
    const int l = PlainMinimumOe(minPulse);
    int cnt[16];
    Histogram(plan, cnt);
    if (cnt[15] == 0) return kOeRefused;
    const int n = HighRun(cnt, cnt[15]);
    // The run is anchored one bit up: it needs three bits for its reduction.
    if (n == 0 || n > 13 || cnt[n - 1] == 0) return kOeRefused;
    const double span = std::ldexp(1.0, 15 - n);
    int b = minPulse;
    const double unit = seg / span;
    if (unit > b - fix) b = Trunc(fix + unit);
    const double reduction = (span * b - seg) / (span - (16 - n));
    double w[16] = {};
    w[n + 1] = b;
    for (int k = n + 2; k <= 15; ++k)
        w[k] = w[k - 1] * double((2 * cnt[k - 1]) / cnt[k]) - reduction;
    w[n] = w[n + 1];
    w[n - 1] = cnt[n] * w[n] * x / (2 * cnt[n - 1]);
    const int stop = HalveLowerBits(cnt, w, n, fix, l, 0, x);
    WidthRamp(cnt, w, stop, fix, l);
    int v[16];
    CarryRound(w, n, v);
    for (int k = n - 1; k >= 0; --k) {
        v[k] = Trunc(w[k] + 0.9999);
        if (v[k] < l) v[k] = l;
    }
    const int pre[3] = {preoeR, preoeG, preoeB};
    FillTable(plan, oe, v, l, order, pre);
    Weights(mode, cnt, w, 0);
    return 0;
}
