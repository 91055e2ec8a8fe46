// 16-to-16 code tables of the 9935B: a 16-bit level becomes either a point on
// the time axis of the R0 group or a higher subfield with a line slot. One
// core serves mode b (one time point per R0 subfield), factor 2 (two) and
// factor 4 (four), each with the plain and the latch time axis.
#include <algorithm>
#include <cmath>

#include "Sc9935bCore.h"
#include "sc9935b.h"

namespace {

// Turns the OE table, validity weights and shares of the work block into the code tables of the
// result. Calc16t16 measures the low time of the R0 group, lays it on a time axis of at most 1024
// points, gives those points codes, and then fills the segment codes and their divisors. Last it
// decodes the gray levels and the index values through Sc9935bDecode, which reads the tables just
// filled, so this order must stay. The OE/R0 routine has to run first, as it sets r0_scale,
// sub_num, the shares and the gray values. The public functions just choose the Kind.
enum class Kind { X2, X2Latch, ModeB, X4, X4Latch };

bool IsLatch(Kind k) {
    return k == Kind::X2Latch || k == Kind::X4Latch;
}

bool IsX4(Kind k) {
    return k == Kind::X4 || k == Kind::X4Latch;
}

// How much a latched subfield j of the R0 group shortens the time axis.
double Lowering(Kind k, int j) {
    if (k == Kind::ModeB) return 1.0;
    const double scale = IsX4(k) ? 2.0 : 1.0;
    if (j == 1) return scale;
    return j > 1 ? 2.0 * scale : 0.0;
}

int Calc16t16(Kind kind, sc9935_oecalc_blk* b, sc9935_16t16* res) {
    if (b == nullptr || res == nullptr) return kSc9935NullRecord;
    const int r = b->r0_scale;
    const int lines = b->line_num;
    const int n = b->sub_num;
    if (lines < 1 || lines > 64 || n < 1 || n > 64 || r < 0 || (r > 0 && r >= n))
        return kSc9935Refused;
    const bool modeB = kind == Kind::ModeB;
    const bool x4 = IsX4(kind);
    // Mode b counts subfields 0..R of a line into its low time.
    const int groupTop = modeB ? r + 1 : r;
    // line_extra can give a latched subfield part of its time back: 0.0 with an extra of 0.25
    // counts as 0.25, while a valid one stays at 1.0.
    auto valid = [&](int i, int j) {
        return std::min(b->sub_valid[i * n + j] + b->line_extra[i], 1.0);
    };

    // Axis length before latching, in points: r = 3 with 32 lines gives 2 * 32 * 2 = 128 for
    // factor 2 and 256 for factor 4.
    double h = modeB ? static_cast<double>(r * lines)
                     : static_cast<double>((r - 1) * lines * (x4 ? 4 : 2));
    int g = 0;
    for (int i = 0; i < lines; ++i) {
        double low = 0.0;
        if (r == 0) {
            low = b->oe_tbl[i * n];
        } else {
            for (int j = 0; j < groupTop; ++j) {
                low += b->oe_tbl[i * n + j] * valid(i, j);
                // Latched subfields shorten the axis here. The latch kinds skip this because their
                // length is set from the measured time below.
                if (b->sub_valid[i * n + j] == 0.0 && !IsLatch(kind)) h -= Lowering(kind, j);
            }
        }
        // The running sum is truncated after every line, so fractions of a clock from partial
        // weights do not carry over.
        g = Sc9935ToInt(g + low);
    }
    // The time axis is scaled by the low time; without one there is no axis.
    if (g <= 0) return kSc9935Refused;
    if (IsLatch(kind)) {
        // The latch axis has one point per OE count: 1000 clocks at 2.5 per count give 400 points.
        // The cap keeps the length below the 1024 entries of time_code.
        h = g / b->oe_unit;
        if (h > 1006.0) h = 1006.0;
    }

    creat6to6table(reinterpret_cast<char*>(res->line_order), reinterpret_cast<char*>(res->line_pos),
                   lines, true);

    double* st = b->sub_time;
    for (int i = 0; i < lines; ++i) {
        if (r == 0) {
            st[i * n] = b->oe_tbl[i * n] * h / g;
        } else {
            // Converts clocks to axis points; latched subfields shrink to zero length unless
            // line_extra restores some.
            for (int j = 0; j < n; ++j) st[i * n + j] = b->oe_tbl[i * n + j] * h * valid(i, j) / g;
        }
    }
    b->sub_time_scale = h / g;

    int* tc = res->time_code;
    // -1 marks a point without a code. Point 0 is claimed at once, which also guarantees that the
    // gap filling below has a value to start from.
    for (int t = 0; t < 1024; ++t) tc[t] = -1;
    tc[0] = 0;
    const int points = modeB ? 1 : (x4 ? 4 : 2);
    const int upper = modeB ? r : r - 1;  // R0 subfields summed per earlier line
    for (int i = 0; i < lines; ++i) {
        double before = 0.0;
        for (int m = 1; m <= i - 1; ++m)
            for (int u = 0; u <= upper; ++u) before += st[m * n + u];
        for (int hp = 0; hp < points; ++hp) {
            for (int l = 0; l < r; ++l) {
                double s = before;
                if (i > 0) {
                    if (modeB) {
                        for (int u = 0; u <= l + 1; ++u) s += st[u];
                    } else {
                        for (int u = 1; u <= l - 1; ++u) s += st[u];
                        if (l > 0) s += x4 ? st[0] + hp * st[1] / 4.0 : (hp + 1) * st[0];
                    }
                }
                // Mode b truncates the position; the factor modes round it.
                const double at = modeB ? s : s + 0.5;
                if (!(at >= 0.0 && at < 1024.0)) continue;
                const int t = static_cast<int>(at);
                // The first subfield to reach a point keeps it, so the loop order over lines,
                // points and subfields decides ties.
                if (tc[t] >= 0) continue;
                int code = 0;
                if (i > 0) {
                    const int slot = res->line_order[i];
                    // The low 6 bits are the line slot and the bits above number the time points.
                    // Factor 4 with l = 2, hp = 3 and slot 5 gives 512 + 192 + 5 = 709; factor 2
                    // with hp = 1 gives 256 + 64 + 5 = 325.
                    code = modeB ? l * 64 + slot : (x4 ? l * 256 : l * 128) + hp * 64 + slot;
                }
                tc[t] = code;
            }
        }
    }
    // A point between two codes takes the one before it.
    for (int t = 1; t < 1024; ++t)
        if (tc[t] < 0) tc[t] = tc[t - 1];

    const int* share = b->sub_share_int;
    for (int c = 0; c < 512; ++c) {
        // c counts steps of 128 levels. With shares 40, 50 and 30, c = 100 leaves 10 in subfield
        // 2, an offset of 1280 levels.
        long long v = c;
        int k = 0;
        while (k < n && v >= share[k]) v -= share[k++];
        int seg = 0;
        long long e = 0;
        if (k < n) {
            seg = k;
            e = v * 128;
        }
        const bool low = modeB ? seg <= r : seg < r;
        const int e12 = int_2_floate12(static_cast<int>(std::min<long long>(e, 65536)));
        // Low segments keep the whole level and no field number, as the time axis runs across the
        // group and not within one subfield.
        if (low)
            res->seg_code[c] = int_2_floate12(c * 128);
        else if (modeB)
            res->seg_code[c] = e12 + ((seg - 1) << 12);
        else
            res->seg_code[c] = e12 + (((x4 ? 3 * r : r) + seg) << 12);
    }

    int p = 0;
    for (int k = 0; k < groupTop; ++k) p += share[k];
    // Levels per axis point: a group share of 64 on 128 points gives 64, so level 640 decodes to
    // point 10. High fields use levels per line instead.
    const double lowScale = p / (h / 128.0);
    if (modeB) {
        for (int k = 0; k <= n - 2; ++k)
            res->seg_scale[k] = double_2_floate15(
                k < r ? lowScale : static_cast<double>(share[k + 1]) * 128.0 / lines);
    } else {
        // High fields are shifted by the same amount as in seg_code, so k - held is the subfield
        // again.
        const int held = x4 ? 3 * r : r;
        for (int k = 0; k <= n + held - 1; ++k)
            res->seg_scale[k] = double_2_floate15(
                k < held + r ? lowScale : static_cast<double>(share[k - held]) * 128.0 / lines);
    }

    // Gray levels: half of level 1 is added to every level before the look-up.
    const Sc9935bHighBound grayBound = kind == Kind::X2 || kind == Kind::X2Latch
                                           ? Sc9935bHighBound::None
                                           : Sc9935bHighBound::Clamp63;
    // First field number of the high subfields. The time codes divided by 64 stay below it, so the
    // two code ranges do not collide.
    const int grayLow = modeB ? r : (x4 ? 4 * r : 2 * r);
    int gray[256] = {0};
    for (int level = 1; level <= 255; ++level) {
        const int v = std::min(res->gray_value[level] + res->gray_value[1] / 2, 65535);
        if (!Sc9935bDecode(res, v, grayLow, grayBound, &gray[level])) return kSc9935Refused;
    }
    // Codes are collected in locals so that a failed decode leaves gray_code and idx_code as they
    // were.
    int idx[3072];
    for (int k = 0; k < 3072; ++k) {
        int v = idx_to_int19(k);
        // Without alignment to 65535 the index value counts OE units and is first scaled to 16-bit
        // levels.
        if (b->not_65535_align) v = Sc9935ToInt(v * b->weight_scale);
        v = std::min(v, 65535);
        if (!Sc9935bDecode(res, v, r, Sc9935bHighBound::Clamp63, &idx[k])) return kSc9935Refused;
    }
    b->gray_code[0] = 0;
    for (int level = 1; level <= 255; ++level)
        b->gray_code[level] = res->gray_code[level] = gray[level];
    std::copy(idx, idx + 3072, res->idx_code);
    return kSc9935Ok;
}

}  // namespace

int sc9935b_16t16_calc_mode_a_x2(sc9935_oecalc_blk* block, sc9935_16t16* result) {
    return Calc16t16(Kind::X2, block, result);
}

// Depends on oe_unit too, since the axis length is the low time in OE counts.
int sc9935b_16t16_calc_mode_a_x2_latch(sc9935_oecalc_blk* block, sc9935_16t16* result) {
    return Calc16t16(Kind::X2Latch, block, result);
}

int sc9935b_16t16_calc_mode_b(sc9935_oecalc_blk* block, sc9935_16t16* result) {
    return Calc16t16(Kind::ModeB, block, result);
}

int sc9935b_16t16_calc_mode_a_x4(sc9935_oecalc_blk* block, sc9935_16t16* result) {
    return Calc16t16(Kind::X4, block, result);
}

int sc9935b_16t16_calc_mode_a_x4_latch(sc9935_oecalc_blk* block, sc9935_16t16* result) {
    return Calc16t16(Kind::X4Latch, block, result);
}
