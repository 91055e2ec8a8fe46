// Mode parameters of the 9935B from the minimum OE width: fixed decision
// ladders over the width in multiples of the base pulse choose the scan mode,
// the R0 group and the widths of its subfields.
#include <algorithm>

#include "Sc9935bCore.h"
#include "sc9935b.h"

namespace {

// Mode factor: 1 mode b, 2 mode a factor 2, 4 mode a factor 4.
int Factor(int mode) {
    return mode == 0 ? 1 : (mode == 1 ? 2 : 4);
}

// The group counts follow from r and the factor, so they are set together: mode 2 with r = 3 gives
// r0_cnt 12, r0_rest 2 and r0_rest_cnt 8.
void SetMode(modeparaforsc9935b* p, int mode, int r) {
    const int f = Factor(mode);
    p->mode = mode;
    p->r0_scale = r;
    p->r0_cnt = r * f;
    p->r0_rest = r - 1;
    p->r0_rest_cnt = (r - 1) * f;
}

int BasePulse(int pulse, int lowPulse) {
    return pulse > lowPulse ? pulse : lowPulse;
}

// Factor-4 rows of the delta searches: the R0 group of 3 and eight units.
void Factor4Row(modeparaforsc9935b* p, int minoe, double unit) {
    // Sets neither oe_first nor pulse_min; the callers do that beforehand. The 8 units of the rest
    // width match r0_rest_cnt, (3 - 1) * 4.
    p->minoe_req = minoe;
    SetMode(p, 2, 3);
    p->oe_unit = unit;
    p->r0_rest_width = Sc9935ToInt(8 * p->oe_unit);
}

// The ladder of the fixed and the plain delta-2 search over w.
void Delta2Ladder(modeparaforsc9935b* p, int bits, long long w, int b) {
    p->oe_first = b;
    if (bits == 10) {
        if (w < 6LL * b) {
            p->minoe_req = 4 * b;
            SetMode(p, 1, 3);
            p->oe_unit = p->minoe_req / 4.0;
            p->r0_rest_width = 4 * p->oe_first;
        } else {
            p->oe_unit = w / 6.0;
            p->minoe_req = Sc9935ToInt(6.0 * p->oe_unit);
            SetMode(p, 1, 4);
            p->r0_rest_width = 6 * p->oe_first;
        }
        return;
    }
    // The request snaps down to an even multiple of the base pulse, and anything below 2 * b is
    // raised to it. With b = 10 and w = 65 the limits 40 and 60 fail and 80 holds, so the width is
    // 60 and the unit 7.5.
    for (int k = 2; k <= 8; k += 2)
        if (w < (k + 2LL) * b) {
            Factor4Row(p, k * b, k * b / 8.0);
            return;
        }
    if (w < 12LL * b) {
        p->minoe_req = 10 * b;
        SetMode(p, 1, 6);
        p->oe_unit = p->oe_first;
        p->r0_rest_width = 10 * p->oe_first;
    } else {
        // Past the ladder the unit grows with the request, while the rest width stays tied to the
        // base pulse.
        p->oe_unit = w / 12.0;
        p->minoe_req = Sc9935ToInt(12.0 * p->oe_unit);
        SetMode(p, 1, 7);
        p->r0_rest_width = 12 * p->oe_first;
    }
}

bool LadderBits(int bits) {
    return bits == 10 || bits == 11 || bits == 12;
}

}  // namespace

int getparabyminoe(int m, int bits, int pulse, int lowPulse, modeparaforsc9935b* p) {
    const int b = BasePulse(pulse, lowPulse);
    if (p == nullptr) return kSc9935NullRecord;
    p->pulse_min = b;
    // Other bit depths return success with just pulse_min set, so the caller must not read the
    // remaining fields as a result.
    if (!LadderBits(bits)) return kSc9935Ok;
    p->minoe_req = m;
    // m acts as a step number here. With b = 10 and h = 5, m = 4 to 8 gives first widths 10 to 14
    // with r = 3, m = 9 to 19 gives 10 to 20 with r = 4, and from m = 20 mode b takes over at
    // width 20.
    if (bits == 10) {
        const int h = b / 2;
        if (m - 4 < h) {
            p->oe_first = std::max(b + m - 4, b);
            SetMode(p, 1, 3);
            p->r0_rest_width = 4 * p->oe_first;
        } else if (m - 4 < h + b + 1) {
            p->oe_first = std::max(b + m - 4 - h, b);
            SetMode(p, 1, 4);
            p->r0_rest_width = 6 * p->oe_first;
        } else {
            p->oe_first = 2 * b;
            // The branch condition puts r at 8 or more, so the group grows from 8 to 12 and then
            // stays there.
            const int r = std::min(m - (h + b + 1) + 4, 12);
            SetMode(p, 0, r);
            p->r0_rest_width = (r - 1) * p->oe_first;
        }
        p->oe_unit = p->oe_first;
        return kSc9935Ok;
    }
    // For 11 and 12 bits the lowest steps use factor 4: b = 10 and m = 9 give a first width of 15,
    // a unit of 7.5 and a rest width of 60. Values of m below 4 are held at the base pulse.
    if (m - 4 <= b) {
        p->oe_first = std::max(b + m - 4, b);
        SetMode(p, 2, 3);
        p->oe_unit = p->oe_first / 2.0;
        p->r0_rest_width = Sc9935ToInt(8 * p->oe_unit);
        return kSc9935Ok;
    }
    // This rung covers m = b + 5 and b + 6, which give r = 5 and 6 at the base width.
    if (m - 5 < b + 2) {
        p->oe_first = b;
        int r = m - b;
        if (r <= 4) r = 5;
        if (r > 6) r = 6;
        SetMode(p, 1, r);
        p->r0_rest_width = 2 * (r - 1) * p->oe_first;
    } else if (m - 5 < 2 * b + 2) {
        // Here m runs from b + 7 to 2 * b + 6, so the first width climbs from b to 2 * b - 1, just
        // short of the mode b width.
        int first = m - 7;
        if (first < b) first = b;
        if (first >= 2 * b) first = 2 * b - 1;
        p->oe_first = first;
        SetMode(p, 1, 7);
        p->r0_rest_width = 12 * p->oe_first;
    } else {
        p->oe_first = 2 * b;
        int r;
        // Requests of 32 to 41 on this rung take r from m alone, 2 to 11; the others take it
        // relative to the base pulse and stop at 15.
        if (m >= 32 && m <= 41) {
            r = m - 30;
            if (r > 15) r = 15;
            if (r <= 1) r = 2;
        } else {
            r = m + 6 - 2 * b;
            if (r > 15) r = 15;
            if (r <= 11) r = 12;
        }
        SetMode(p, 0, r);
        p->r0_rest_width = (r - 1) * p->oe_first;
    }
    p->oe_unit = p->oe_first;
    return kSc9935Ok;
}

// Counts the minimum width in half as many units as the delta-2 ladder: 4, 5 or 6 units for 11 and
// 12 bits, 2 or 3 for 10 bits.
int getparabyminoe_delta_1(int m, int bits, int pulse, int lowPulse, modeparaforsc9935b* p) {
    const int b = BasePulse(pulse, lowPulse);
    if (p == nullptr) return kSc9935NullRecord;
    p->pulse_min = b;
    p->minoe_req = m;
    if (!LadderBits(bits)) return kSc9935Ok;
    p->oe_first = b;
    if (bits == 10) {
        if (m < 3 * b) {
            p->minoe_req = 2 * b;
            SetMode(p, 1, 3);
            p->oe_unit = 2 * b / 2.0;
            p->r0_rest_width = 4 * p->oe_first;
        } else {
            p->oe_unit = m / 3.0;
            // The reported width is a multiple of 3 while the unit keeps its fraction: m = 35 with
            // b = 10 gives 33 and 11.67.
            p->minoe_req = 3 * Sc9935ToInt(p->oe_unit);
            SetMode(p, 1, 4);
            p->r0_rest_width = 6 * p->oe_first;
        }
        return kSc9935Ok;
    }
    for (int k = 2; k <= 4; ++k)
        if (m < (k + 1) * b) {
            Factor4Row(p, k * b, b * static_cast<double>(k) / 4.0);
            return kSc9935Ok;
        }
    if (m < 6 * b) {
        p->minoe_req = 5 * b;
        SetMode(p, 1, 6);
        p->oe_unit = p->oe_first;
        p->r0_rest_width = 10 * p->oe_first;
    } else {
        p->oe_unit = m / 6.0;
        p->minoe_req = 6 * Sc9935ToInt(p->oe_unit);
        SetMode(p, 1, 7);
        p->r0_rest_width = 12 * p->oe_first;
    }
    return kSc9935Ok;
}

int getparabyminoe_delta_2_fix(int m, int bits, int pulse, int lowPulse, modeparaforsc9935b* p) {
    const int b = BasePulse(pulse, lowPulse);
    if (p == nullptr) return kSc9935NullRecord;
    p->pulse_min = b;
    if (!LadderBits(bits)) return kSc9935Ok;
    // Turns the step number m into a width that lands on a rung: b = 10, 12 bits and m = 6 give
    // 60. The product is formed in 64 bits because it can pass the int range.
    const long long w = 2LL * b * (bits == 10 ? m - 2LL : m - 3LL);
    Delta2Ladder(p, bits, w, b);
    return kSc9935Ok;
}

int getparabyminoe_delta_2(int m, int bits, int pulse, int lowPulse, modeparaforsc9935b* p) {
    const int b = BasePulse(pulse, lowPulse);
    if (p == nullptr) return kSc9935NullRecord;
    p->pulse_min = b;
    p->minoe_req = m;
    if (!LadderBits(bits)) return kSc9935Ok;
    Delta2Ladder(p, bits, m, b);
    return kSc9935Ok;
}

// Uses the delta-2 limits but keeps the requested width instead of snapping it: b = 10 and m = 65
// at 12 bits stay 65 with a unit of 8.125, where getparabyminoe_delta_2 gives 60 and 7.5.
int getparabyminoe_delta_2_v2(int m, int bits, int pulse, int lowPulse, modeparaforsc9935b* p) {
    const int b = BasePulse(pulse, lowPulse);
    if (p == nullptr) return kSc9935NullRecord;
    p->pulse_min = b;
    p->minoe_req = m;
    if (!LadderBits(bits)) return kSc9935Ok;
    p->oe_first = b;
    if (bits == 10) {
        // Requests below the smallest rung are raised to it, so the unit cannot fall below the
        // base pulse.
        p->minoe_req = m < 4 * b ? 4 * b : m;
        if (m < 6 * b) {
            SetMode(p, 1, 3);
            p->oe_unit = p->minoe_req / 4.0;
            p->r0_rest_width = 4 * p->oe_first;
        } else {
            p->oe_unit = m / 6.0;
            p->minoe_req = Sc9935ToInt(6.0 * p->oe_unit);
            SetMode(p, 1, 4);
            p->r0_rest_width = 6 * p->oe_first;
        }
        return kSc9935Ok;
    }
    if (m < 10 * b) {
        Factor4Row(p, m < 2 * b ? 2 * b : m, (m < 2 * b ? 2 * b : m) / 8.0);
    } else if (m < 12 * b) {
        SetMode(p, 1, 6);
        p->oe_unit = m / 10.0;
        p->r0_rest_width = 10 * p->oe_first;
    } else {
        SetMode(p, 1, 7);
        p->oe_unit = m / 12.0;
        p->r0_rest_width = 12 * p->oe_first;
    }
    return kSc9935Ok;
}
