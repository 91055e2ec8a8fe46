// Spare OE routines, each for one bit plan: the high bits double up from the
// raised minimum pulse less a constant, the lower bits halve with the minimum
// pulse as a guard, the lowest ramp from the minimum OE. No built-in row
// names them.
#include <cmath>

#include "OeRoutines.h"
#include "OeWork.h"
#include "configDLL6619.h"

using namespace oework;

namespace {

enum class Pass {
    Guarded,  // halving, or the guard's own halving below the minimum pulse
    Normal,   // a bit shown once passes when its rounded width reaches B
    Same,     // the width is carried down unchanged
    Yin,      // F added while the count does not fall
};

enum class Boundary { WithX, WithoutX, OneAndHalf };

enum class After { None, Squared8And4, ScaleLower };

struct Spare {
    bool halfRun;
    bool doubleStart;  // W0 = 2 B, and L the raised B when B was raised
    bool plainDoubling;
    Boundary boundary;
    Pass pass;
    After after;
    bool wideRampSpan;  // D = s - z + 1
    bool singleHalf;    // ramp top level without the halving's 2
};

int SpareOe(const Spare& o, int seg, int minPulse, int fix, double x, int32_t* oe, ntmodext* mode,
            int32_t* order) {
    Plan plan;
    if (!MakePlan(mode, oe, false, plan)) return kOeRefused;
    int l = minPulse - m_nPulse;
    if (l < m_nLowPulse) l = m_nLowPulse;
    int cnt[16];
    Histogram(plan, cnt);
    if (cnt[15] == 0) return kOeRefused;
    const int n = HighRun(cnt, o.halfRun ? cnt[15] / 2 : cnt[15]);
    if (n == 0 || cnt[n - 1] == 0) return kOeRefused;
    int b = minPulse;
    const int m = 16 - n;
    const double span = std::ldexp(1.0, m);
    if (seg / span > b - fix) {
        b = Trunc(fix + seg / span);
        if (o.doubleStart) l = b;
    }
    const double start = o.doubleStart ? 2.0 * b : b;
    double w[16] = {};
    w[n] = start;
    if (n < 15) {
        const double reduction = (span * start - seg) / (span - (m + 1));
        for (int k = n + 1; k <= 15; ++k) {
            const double q = o.plainDoubling ? 2.0 : double((2 * cnt[k - 1]) / cnt[k]);
            w[k] = q * w[k - 1] - reduction;
        }
    }
    switch (o.boundary) {
        case Boundary::WithX:
            w[n - 1] = cnt[n] * w[n] * x / (2 * cnt[n - 1]);
            break;
        case Boundary::WithoutX:
            w[n - 1] = cnt[n] * w[n] / (2 * cnt[n - 1]);
            break;
        case Boundary::OneAndHalf:
            w[n - 1] = 1.5 * w[n];
            break;
    }

    auto halved = [&](int k) { return cnt[k + 1] * w[k + 1] / (2 * cnt[k]); };
    auto guarded = [&](int k) {
        return w[k + 1] >= b ? halved(k) : double((cnt[k + 1] * b) / (2 * cnt[k]));
    };
    int k = n - 2;
    if (o.pass == Pass::Normal) {
        for (; k >= 0; --k) {
            if (cnt[k] >= 2) {
                w[k] = guarded(k);
                continue;
            }
            const int t = cnt[k] == 1 ? Trunc(fix + halved(k)) : 0;
            if (t < b) break;
            w[k] = t;
        }
    } else {
        int previous = cnt[n];
        for (; k >= 0 && cnt[k] >= 2; --k) {
            if (o.pass == Pass::Guarded) {
                w[k] = guarded(k);
            } else if (o.pass == Pass::Same) {
                w[k] = w[k + 1];
            } else {
                w[k] = cnt[k] < previous ? halved(k) : fix + halved(k);
                previous = cnt[k];
            }
        }
    }
    const int stop = k;

    int z = 0;
    while (z < 16 && cnt[z] == 0) ++z;
    if (o.pass == Pass::Yin) {
        // The ramp starts at bit 0 also when the halving ran through it.
        w[0] = l;
        if (stop >= 0) {
            const double step = (cnt[stop + 1] * w[stop + 1] - l) / (stop + 1);
            for (int i = 0; i <= stop; ++i) w[i] = l + i * step;
        }
    } else if (z < stop) {
        // The ramp's top level divides by the stop bit's count.
        if (cnt[stop] == 0) return kOeRefused;
        w[z] = l;
        const double h = o.singleHalf ? cnt[stop + 1] * w[stop + 1] / cnt[stop] : halved(stop);
        const int span2 = o.wideRampSpan ? stop - z + 1 : stop - z;
        const double step = h < 2.0 * l ? double(l) / span2 : (h - l) / span2;
        for (int i = z; i <= stop; ++i) w[i] = l + (i - z) * step;
    } else if (z == stop) {
        w[z] = l;
    }
    if (o.after == After::Squared8And4) {
        const double xs = x > 2.0 ? x - 1.0 : x;
        for (int i = 0; i <= 8; ++i) w[i] *= xs;
        for (int i = 0; i <= 4; ++i) w[i] *= xs;
    } else if (o.after == After::ScaleLower) {
        for (int i = z; i <= n - 1; ++i) w[i] *= x;
    }

    int v[16];
    CarryRound(w, n, v);
    for (int i = n - 1; i >= 0; --i) {
        v[i] = Trunc(w[i] + 0.9999);
        if (v[i] < l) v[i] = l;
    }
    FillTable(plan, oe, v, l, order);
    Weights(mode, cnt, w, 0);
    return 0;
}

// Run, start, doubling, boundary, pass, after the ramp, ramp span, ramp top.
const Spare k4tNormal{false,        false,       false, Boundary::WithX,
                      Pass::Normal, After::None, false, false};
const Spare kSameR0{false,      false,       false, Boundary::OneAndHalf,
                    Pass::Same, After::None, false, false};
const Spare k9t28{true, false, false, Boundary::WithX, Pass::Guarded, After::None, false, false};
const Spare k9t28Lv3{true,  false, false, Boundary::WithoutX, Pass::Guarded, After::Squared8And4,
                     false, false};
const Spare k12t32{true, false, false, Boundary::WithoutX, Pass::Guarded, After::ScaleLower,
                   true, false};
const Spare k8t72b{false, false, true, Boundary::WithX, Pass::Guarded, After::None, false, true};
const Spare k8t52Yin2{false, true, true, Boundary::WithX, Pass::Yin, After::None, false, false};

}  // namespace

int oecalc_4t_normal(int a, int b, int c, double x, int32_t* oe, ntmodext* m, int32_t* order) {
    return SpareOe(k4tNormal, a, b, c, x, oe, m, order);
}
int oecalc_same_R0(int a, int b, int c, double x, int32_t* oe, ntmodext* m, int32_t* order) {
    return SpareOe(kSameR0, a, b, c, x, oe, m, order);
}
int oecalc_9t_28(int a, int b, int c, double x, int32_t* oe, ntmodext* m, int32_t* order) {
    return SpareOe(k9t28, a, b, c, x, oe, m, order);
}
int oecalc_9t_28_3lv(int a, int b, int c, double x, int32_t* oe, ntmodext* m, int32_t* order) {
    return SpareOe(k9t28Lv3, a, b, c, x, oe, m, order);
}
int oecalc_12t_32(int a, int b, int c, double x, int32_t* oe, ntmodext* m, int32_t* order) {
    return SpareOe(k12t32, a, b, c, x, oe, m, order);
}
int oecalc_8t_72_b(int a, int b, int c, double x, int32_t* oe, ntmodext* m, int32_t* order) {
    return SpareOe(k8t72b, a, b, c, x, oe, m, order);
}
int oecalc_8t_52_yin2(int a, int b, int c, double x, int32_t* oe, ntmodext* m, int32_t* order) {
    return SpareOe(k8t52Yin2, a, b, c, x, oe, m, order);
}
