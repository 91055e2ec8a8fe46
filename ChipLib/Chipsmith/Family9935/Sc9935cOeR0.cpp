// OE/R0 preparation of the 9935C: gray counts, the OE table through the
// table routines' parameter record, weights on the code range, and the R0
// shares. The delta variants first give every line its own head subfields
// from the gray steps.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "Sc9935bCore.h"
#include "Sc9935cCore.h"
#include "sc9935c.h"

namespace {

// The table routines' parameters; fields a variant does not set carry over.
CalcOePara9935c paras = {};

// Mode 0 runs its own table routine and spreads the shares over every subfield.
enum class Kind { X4, X2, X1, Delta, DeltaX2L3, DeltaPure, Mode0 };

// These kinds get head subfields per line, work on the full 16-bit range and use the minimum width
// without the extra clock.
bool IsDelta(Kind k) {
    return k == Kind::Delta || k == Kind::DeltaX2L3 || k == Kind::DeltaPure;
}

// Factor between the unit and subfield 0 of lines 1 and up.
int Factor(Kind k) {
    // Used just for the first widths of the X4, X2 and X1 kinds; the delta kinds and mode 0 fill
    // theirs another way.
    return k == Kind::X4 ? 4 : (k == Kind::X2 ? 2 : 1);
}

// DeltaPure has no table rules of its own and takes the Delta ones through the default. Mode 0 is
// not looked up here.
Sc9935cTable TableOf(Kind k) {
    switch (k) {
        case Kind::X4:
            return Sc9935cTable::X4;
        case Kind::X2:
            return Sc9935cTable::X2;
        case Kind::X1:
            return Sc9935cTable::X1;
        case Kind::DeltaX2L3:
            return Sc9935cTable::DeltaX2L3;
        default:
            return Sc9935cTable::Delta;
    }
}

// h[c][i] is subfield c of line i. The heads are staged here so that a walk that fails leaves the
// block's arrays untouched.
struct Heads {
    int h[4][64];
};

// Lines 0 and 1 fixed, then one line per gray level (or two or three levels)
// until the lines or the levels run out. False when a case needs a level past
// 255.
bool WalkHeads(Kind kind, int r0, const sc9935_oecalc_blk* b, const int* step, const long long* cum,
               Heads* out) {
    const double u = b->oe_unit;
    const int m = b->min_oe;
    auto tr = [](double v) { return Sc9935ToInt(v); };
    int(&h)[4][64] = out->h;
    long long rest;
    int variant;  // 0..2 delta by R0 scale, 3 x2_l3, 4 pure
    if (kind == Kind::Delta) {
        // The caller preloads the heads from the block, so these scales write back the widths the
        // block already had.
        if (r0 < 0 || r0 > 2) return true;  // no heads computed
        variant = r0;
    } else {
        variant = kind == Kind::DeltaX2L3 ? 3 : 4;
    }
    switch (variant) {
        case 0:
        case 4:
            h[0][0] = m, h[1][0] = tr(4 * u);
            h[0][1] = h[1][1] = tr(4 * u);
            rest = tr(12 * u + m);
            break;
        case 1:
            h[0][0] = m, h[1][0] = tr(4 * u), h[2][0] = tr(8 * u);
            h[0][1] = h[1][1] = tr(4 * u), h[2][1] = tr(8 * u);
            rest = tr(28 * u + m);
            break;
        case 2:
            h[0][0] = m, h[1][0] = tr(4 * u), h[2][0] = h[3][0] = tr(8 * u);
            h[0][1] = h[1][1] = tr(4 * u), h[2][1] = h[3][1] = tr(8 * u);
            rest = tr(44 * u + m);
            break;
        default:
            h[0][0] = m, h[1][0] = tr(2 * u), h[2][0] = tr(4 * u);
            h[0][1] = h[1][1] = tr(2 * u), h[2][1] = tr(4 * u);
            rest = tr(14 * u + m);
            break;
    }
    // i is the next line to fill and k the next gray level to use; a line may use up several
    // levels.
    int i = 2;
    int k = 2;
    while (k <= 255) {
        const int st = step[k];
        int used = 1;
        bool grows = true;
        bool small = false;
        int v[4] = {0, 0, 0, 0};
        switch (variant) {
            case 0:
                // A step too short for the base widths is halved and added on top of them: u = 2
                // and st = 6 give two heads of 3 + 8 = 11.
                if (4 * u > st) {
                    small = true;
                    v[0] = v[1] = tr(st / 2 + 4 * u);
                } else if (st <= 39) {
                    if (k + 1 > 255) return false;
                    // The line serves two levels, one per subfield, so the next level must exist.
                    v[0] = st, v[1] = step[k + 1], used = 2;
                } else {
                    // A long step fills the line alone, split into the minimum width and the
                    // remainder.
                    v[0] = m, v[1] = st - m;
                }
                break;
            case 1:
                if (8 * u > st) {
                    small = true;
                    v[0] = tr(4 * u), v[1] = tr(st / 2 + 4 * u), v[2] = tr(st / 2 + 8 * u);
                } else {
                    if (k + 1 > 255) return false;
                    v[0] = m, v[1] = st - m, v[2] = step[k + 1], used = 2;
                }
                break;
            case 2:
                if (8 * u > st) {
                    small = true;
                    v[0] = tr(4 * u), v[1] = tr(st / 2 + 4 * u);
                    v[2] = v[3] = tr(st / 2 + 8 * u);
                } else if (st <= 31) {
                    if (k + 2 > 255) return false;
                    // The first two subfields make up level k, and the other two take the steps of
                    // levels k + 1 and k + 2.
                    v[0] = m, v[1] = st - m, v[2] = step[k + 1], v[3] = step[k + 2], used = 3;
                } else if (st <= 59) {
                    if (k + 1 > 255) return false;
                    v[0] = m, v[1] = st - m, v[2] = v[3] = step[k + 1] / 2, used = 2;
                } else {
                    // One level spread over the whole line: st = 60 gives m, 20 - m, 20 and 20,
                    // which add up to 60.
                    v[0] = m, v[1] = st / 3 - m, v[2] = v[3] = st / 3;
                }
                break;
            case 3:
                // In this variant and the pure one, only lines made from short steps are added to
                // rest.
                grows = false;
                if (4 * u > st) {
                    small = grows = true;
                    v[0] = tr(2 * u), v[1] = tr(st / 2 + 2 * u), v[2] = tr(st / 2 + 4 * u);
                } else if (st <= 39) {
                    if (k + 1 > 255) return false;
                    v[0] = m, v[1] = st - m, v[2] = step[k + 1], used = 2;
                } else {
                    v[0] = m, v[1] = st / 2 - m, v[2] = st / 2;
                }
                break;
            default:
                grows = false;
                // The pure variant tests the step against the minimum width, not against multiples
                // of the unit.
                if (st < m) {
                    small = grows = true;
                    v[0] = v[1] = tr(4 * u);
                } else if (st <= 49) {
                    if (k + 1 > 255) return false;
                    v[0] = st, v[1] = step[k + 1], used = 2;
                } else {
                    v[0] = m, v[1] = st - m;
                }
                break;
        }
        // A short level only adds a line once the counts pass what the lines give.
        if (small && cum[k] <= rest) {
            // The level is passed over and i stays, so the same line is tried with the next level.
            ++k;
            continue;
        }
        const int count = variant == 2 ? 4 : (variant == 1 || variant == 3 ? 3 : 2);
        for (int c = 0; c < count; ++c) h[c][i] = v[c];
        if (grows)
            for (int c = 0; c < count; ++c) rest += v[c];
        // Levels already served by this line must not start another one.
        k += used;
        if (i >= b->line_num - 1) break;
        ++i;
    }
    return true;
}

// Shared body of the seven entry points. A nonzero grayGiven takes the times from gray_time
// instead of the gamma curve, and a nonzero firstGiven keeps the head widths found in the block.
int OeR0(Kind kind, sc9935_oecalc_blk* b, sc9935_16t16* t16, int grayGiven, int firstGiven,
         int r0) {
    if (b == nullptr || t16 == nullptr) return kSc9935NullRecord;
    const bool delta = IsDelta(kind);
    const double unit = b->oe_unit;
    const int lines = b->line_num;
    // The head arrays have room for 64 lines.
    if (lines < 1 || lines > 64 || r0 < 0) return kSc9935Refused;
    if (!std::isfinite(unit) || unit <= 0.0 || unit > 65535.0) return kSc9935Refused;
    if (b->min_oe < 0 || b->min_oe > kSc9935MaxCount) return kSc9935Refused;
    // Multiplied in 64 bits so that the range test sees the true product.
    const long long frame = static_cast<long long>(lines) * b->oe_total;
    if (frame < 1 || frame > kSc9935MaxCount) return kSc9935Refused;
    if (!grayGiven && !(std::isfinite(b->gamma) && b->gamma > 0.0)) return kSc9935Refused;

    // At least 1, because it is the divisor of the remainder below.
    const int a = std::max(Sc9935ToInt(unit), 1);
    // One clock is added when the width is not a multiple of a: width 5 with a = 2 gives 6, width
    // 4 with a = 3 gives 5.
    const int bmin = b->min_oe + (b->min_oe % a != 0 ? 1 : 0);
    const int m = b->min_oe;

    // The table's inputs are checked before anything is written.
    CalcOePara9935c next = paras;
    next.calc_done = 1;
    next.oe_total = b->oe_total;
    next.oe_max_num = b->oe_max_num;
    next.pulse = b->pulse;
    next.low_pulse = b->low_pulse;
    next.line_num = lines;
    next.r0_scale = r0;
    next.min_oe_scaled = a * (delta ? m : bmin);
    next.oe_unit = a;
    next.line_first_oe = b->line_first_oe;
    next.oe_tbl = b->oe_tbl;
    // Other kinds pass on the class left in paras by an earlier X4 call.
    if (kind == Kind::X4) next.r0_mod_class = b->r0_mod_class;
    if (delta) {
        // Every head pointer names the block's arrays, so none is stale.
        next.line_second_oe = b->line_second_oe;
        next.line_third_oe = b->line_third_oe;
        next.line_fourth_oe = b->line_fourth_oe;
    }
    const bool mode0 = kind == Kind::Mode0;
    int mode0Count = 0;
    // The count found here is dropped; the mode-0 table routine works it out again from the same
    // inputs.
    int status = mode0 ? Sc9935cMode0Check(b->oe_max_num, lines, b->oe_total, r0, a, &mode0Count)
                       : Sc9935cCheckTable(&next);
    if (status != kSc9935Ok) return status;

    const double t = static_cast<double>(frame);
    double gt[256], gstep[256];
    long long cum[256];
    int cstep[256];
    gt[0] = gstep[0] = 0.0;
    cum[0] = 0;
    cstep[0] = 0;
    const double foot = delta ? m : (mode0 ? bmin : static_cast<double>(a) + bmin);
    // h shifts the gamma curve so that level 0 would land near foot while level 255 still reaches
    // t. With gamma 2, foot 20 and t 52020 the ratio is 1/2601, so h is about 255 / 51 = 5.
    const int h = grayGiven ? 0 : Sc9935ToInt(255 * std::pow(foot / t, 1.0 / b->gamma));
    const int lowest = kind == Kind::DeltaPure ? 1 : a;
    for (int j = 1; j <= 255; ++j) {
        if (grayGiven) {
            gt[j] = b->gray_time[j];
            // Given times are converted to integers later, so values that are not finite or too
            // large are refused first.
            if (!std::isfinite(gt[j]) || std::fabs(gt[j]) > kSc9935MaxCount) return kSc9935Refused;
        } else {
            gt[j] = t * std::pow((static_cast<double>(j) + h) / (static_cast<double>(h) + 255),
                                 b->gamma);
        }
        gstep[j] = gt[j] - gt[j - 1];
        // The first count is set from the minimum width, not from the curve. With a = 2 and min_oe
        // = 5 it is 9 for the X kinds, 7 for mode 0, Delta and DeltaX2L3, and 5 for DeltaPure.
        if (j == 1)
            cstep[j] =
                delta ? (kind == Kind::DeltaPure ? m : a + m) : (mode0 ? bmin : a + bmin) + 1;
        else
            cstep[j] = lowest > gstep[j] ? lowest : Sc9935ToInt(gstep[j]);
        cum[j] = cum[j - 1] + cstep[j];
    }
    // The last count divides all the others below, so it must not be zero.
    if (cum[255] < 1 || cum[255] > 4 * kSc9935MaxCount) return kSc9935Refused;

    Heads heads;
    if (delta && !firstGiven) {
        const int* arrays[4] = {b->line_first_oe, b->line_second_oe, b->line_third_oe,
                                b->line_fourth_oe};
        // Preloading all 64 entries lets the later copy back leave lines the walk did not reach
        // unchanged.
        for (int c = 0; c < 4; ++c) std::copy(arrays[c], arrays[c] + 64, heads.h[c]);
        if (!WalkHeads(kind, r0, b, cstep, cum, &heads)) return kSc9935Refused;
    }

    int bits = 1;
    if (!delta && !mode0) {
        double x = t;
        // One bit plus one per halving until x is 1 or less. A frame of 1000 takes 10 halvings, so
        // bits is 11, the shift 5 and full 2047.
        for (int i = 0; i < 24 && x > 1; ++i) {
            x = x / 2;
            ++bits;
        }
        bits = std::min(bits, 16);
    } else {
        bits = 16;
    }
    b->gray_shift = 16 - bits;
    const int full = 0xFFFF >> b->gray_shift;
    t16->oe_div = a;
    t16->line_num = lines;

    b->gray_time[0] = b->gray_time_step[0] = 0.0;
    b->gray_cnt[0] = b->gray_cnt_step[0] = b->gray_cnt_distinct[0] = 0;
    b->gray_cnt_distinct_num = 0;
    int last = 0;
    for (int j = 1; j <= 255; ++j) {
        b->gray_time[j] = b->gray_time_copy[j] = gt[j];
        b->gray_time_step[j] = gstep[j];
        b->gray_cnt_step[j] = cstep[j];
        b->gray_cnt[j] = static_cast<int>(cum[j]);
        // Equal neighbouring steps share one entry, overwritten until the run ends. Steps 9, 2, 2,
        // 3 leave the counts 9, 13 and 16 in entries 1 to 3.
        if (cstep[j] != last) {
            last = cstep[j];
            ++b->gray_cnt_distinct_num;
        }
        b->gray_cnt_distinct[b->gray_cnt_distinct_num] = b->gray_cnt[j];
    }
    // Counts the zero entry at index 0 as well.
    ++b->gray_cnt_distinct_num;

    if (!firstGiven) {
        if (delta) {
            int* arrays[4] = {b->line_first_oe, b->line_second_oe, b->line_third_oe,
                              b->line_fourth_oe};
            for (int c = 0; c < 4; ++c) std::copy(heads.h[c], heads.h[c] + 64, arrays[c]);
        } else if (mode0) {
            for (int i = 0; i < lines; ++i) b->line_first_oe[i] = b->first_oe;
        } else {
            b->line_first_oe[0] = m;
            // X4 with a unit of 3 gives 12 on every line after the first.
            for (int i = 1; i < lines; ++i) b->line_first_oe[i] = Sc9935ToInt(Factor(kind) * unit);
        }
    }

    b->r0_scale = r0;
    int sum = 0;
    if (mode0) {
        int divider = 1;
        status =
            Calc9935COeTble_mode_0(b->oe_tbl, b->line_first_oe, b->oe_max_num, lines, b->oe_total,
                                   b->first_oe, r0, a, &b->sub_num, &divider, &sum);
    } else {
        // The shared record is replaced only now, after all checks, so a refused call does not
        // change what later calls carry over.
        paras = next;
        status = Sc9935cOeTable(TableOf(kind), &paras);
        b->share_num = paras.share_num;
        b->sub_num = paras.sub_num;
        sum = paras.oe_sum;
    }
    if (status != kSc9935Ok) return status;
    const int s = b->sub_num;
    // Filler subfields from share_num up to sub_num get no R0 share; mode 0 has no such split.
    const int g = mode0 ? s : b->share_num;

    // The sum is 0 when the Delta routine writes no table, as for K above 2; full then serves as
    // the divisor.
    const double z = sum > 0 ? sum : full;
    b->weight_scale = 65535.0 * unit / z;
    b->max_weight = 0.0;
    if (b->not_65535_align) {
        // The limit is in units here: m = 5 and unit 2 give 3 + 2 = 5.
        const int units = Sc9935ToInt(m / unit + 0.9999);
        t16->low_limit = units < INT_MAX - 2 ? units + 2 : INT_MAX;
        t16->low_step = 1;
    } else {
        // Mode 0 scales the low limits by the table's sum, the others by the frame.
        const long long by = mode0 ? static_cast<long long>(z) : frame;
        // The limit is on a 65536 scale here: m = 5 with a divisor of 4096 gives 80 + 1 = 81. The
        // product is formed in 64 bits.
        t16->low_limit = static_cast<int>(static_cast<long long>(m) * 65536 / by + 1);
        t16->low_step =
            static_cast<int>(static_cast<long long>(Sc9935ToInt(unit)) * 65536 / by + 1);
    }

    for (int i = 0; i < lines; ++i) {
        for (int k = 0; k < s; ++k) {
            const int x = i * s + k;
            const double w = full * static_cast<double>(b->oe_tbl[x]) / z;
            b->oe_weight[x] = w;
            t16->oe_tbl[x] = b->oe_tbl[x];
            if (i == 0) {
                b->sub_weight_sum[k] = w;
            } else {
                b->sub_weight_sum[k] += w;
                if (w > b->max_weight) b->max_weight = w;
            }
        }
        b->line_first_weight[i] = b->oe_weight[i * s];
    }

    const double top = b->gray_cnt[255];
    for (int j = 0; j <= 255; ++j) {
        // gray_time now holds scaled counts; the times stay in gray_time_copy. A caller that
        // passes grayGiven must refill gray_time before the next call.
        b->gray_time[j] = full * static_cast<double>(b->gray_cnt[j]) / top;
        // Adding 0.5 rounds to nearest, and the cap holds level 255 at 65535.
        t16->gray_value[j] = std::min(Sc9935ToInt(b->gray_cnt[j] * 65535.0 / top + 0.5), 65535);
    }

    b->sub_weight_total = 0.0;
    for (int k = 0; k < g; ++k) b->sub_weight_total += b->sub_weight_sum[k];
    int shares = 0;
    for (int k = 0; k < g; ++k) {
        b->sub_share[k] = 512.0 * b->sub_weight_sum[k] / b->sub_weight_total;
        // Rounding can miss 512: three equal weights give 170.67 each, so 171 three times, or 513.
        b->sub_share_int[k] = Sc9935ToInt(0.5 + b->sub_share[k]);
        // The delta routines and mode 0 keep a share that rounds to 0.
        if (!delta && !mode0 && b->sub_share_int[k] < 1) b->sub_share_int[k] = 1;
        shares += b->sub_share_int[k];
    }
    // The difference is spread one step at a time from the last share down to share 2, then from
    // the end again. With g of 3 or more, shares 0 and 1 keep their rounded values: g = 5 and d =
    // 4 adds to shares 4, 3, 2 and 4.
    const int d = 512 - shares;
    int x = g - 1;
    for (int c = 0; c < std::abs(d) && g > 0; ++c) {
        b->sub_share_int[x] += d > 0 ? 1 : -1;
        if (--x <= 1) x = g - 1;
    }

    // Dividing by weight_scale leaves z / unit, the table sum in units: 4096 at unit 2 gives 2048.
    t16->gammamax = b->not_65535_align ? Sc9935ToInt(65535.0 / b->weight_scale) : 65535;
    t16->start = m;
    t16->step = Sc9935ToInt(unit);
    t16->rshift = 0;
    return kSc9935Ok;
}

}  // namespace

int Calc9935c_OeR0_x4(sc9935_oecalc_blk* blk, sc9935_16t16* t16, int grayGiven, int firstGiven,
                      int r0Scale) {
    return OeR0(Kind::X4, blk, t16, grayGiven, firstGiven, r0Scale);
}

int Calc9935c_OeR0_x2(sc9935_oecalc_blk* blk, sc9935_16t16* t16, int grayGiven, int firstGiven,
                      int r0Scale) {
    return OeR0(Kind::X2, blk, t16, grayGiven, firstGiven, r0Scale);
}

int Calc9935c_OeR0_x1(sc9935_oecalc_blk* blk, sc9935_16t16* t16, int grayGiven, int firstGiven,
                      int r0Scale) {
    return OeR0(Kind::X1, blk, t16, grayGiven, firstGiven, r0Scale);
}

int Calc9935c_OeR0_delta(sc9935_oecalc_blk* blk, sc9935_16t16* t16, int grayGiven, int firstGiven,
                         int r0Scale) {
    return OeR0(Kind::Delta, blk, t16, grayGiven, firstGiven, r0Scale);
}

// The scale does not affect the heads here, and the table rules set K to 0.
int Calc9935c_OeR0_delta_x2_l3(sc9935_oecalc_blk* blk, sc9935_16t16* t16, int grayGiven,
                               int firstGiven, int r0Scale) {
    return OeR0(Kind::DeltaX2L3, blk, t16, grayGiven, firstGiven, r0Scale);
}

int Calc9935c_OeR0_delta_pure(sc9935_oecalc_blk* blk, sc9935_16t16* t16, int grayGiven,
                              int firstGiven, int r0Scale) {
    return OeR0(Kind::DeltaPure, blk, t16, grayGiven, firstGiven, r0Scale);
}

// r0Scale is the K of the mode-0 table, so values below 2 are refused.
int Calc9935C_OeR0_mode_0(sc9935_oecalc_blk* blk, sc9935_16t16* t16, int grayGiven, int firstGiven,
                          int r0Scale) {
    return OeR0(Kind::Mode0, blk, t16, grayGiven, firstGiven, r0Scale);
}
