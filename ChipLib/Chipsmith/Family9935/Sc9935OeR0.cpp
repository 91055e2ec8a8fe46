// OE/R0 tables of the 9935 in jian mode: the gray curve laid over the OE time
// of all lines, its integer steps turned into the lines' R0 widths (entry 0
// of each OE row), the OE table built around them, and the weights, shares
// and 16-bit gray values the 16-to-16 step reads.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Sc9935bCore.h"
#include "configDLL6619.h"
#include "sc9935.h"

namespace {

// Plain counts widths in whole OE units; the other kinds count in raw OE, with the unit as the
// smallest step.
enum class Kind { Plain, Sup, Sup2, Sup2Test, PureDelta };

// The work runs in locals up to the OE table call, so a refusal leaves both records unchanged.
// Nonzero keepCurve takes the curve from gray_time, and nonzero keepR0 takes the widths and flags
// already in the block.
int OeR0(Kind kind, sc9935_oecalc_blk* b, sc9935_16t16* t16, int keepCurve, int keepR0) {
    if (b == nullptr || t16 == nullptr) return kSc9935NullRecord;
    const int lines = b->line_num;
    const double oeUnit = b->oe_unit;
    // The bound on oe_unit keeps its conversion to int in range.
    if (lines < 1 || lines > 64 || !std::isfinite(oeUnit) || std::fabs(oeUnit) > 65535.0)
        return kSc9935Refused;
    if (b->min_oe < 0 || b->min_oe > kSc9935MaxCount) return kSc9935Refused;
    if (!keepCurve && !(std::isfinite(b->gamma) && b->gamma > 0.0)) return kSc9935Refused;
    const long long frame = static_cast<long long>(lines) * b->oe_total;
    if (frame < 1 || frame > kSc9935MaxCount) return kSc9935Refused;

    const bool plain = kind == Kind::Plain;
    const bool pure = kind == Kind::PureDelta;
    int unit = Sc9935ToInt(oeUnit);
    if (pure) {
        // No lower bound of 1 here: the unit divides nothing in this version.
        if (b->base_oe > unit) unit = b->base_oe;
    } else if (unit <= 0) {
        unit = 1;
    }
    int minWidth;
    double t;
    if (plain) {
        // The minimum width rounds up to whole units: 10 with a unit of 4 gives 3.
        minWidth = b->min_oe / unit + (b->min_oe % unit != 0 ? 1 : 0);
        t = static_cast<double>(frame / unit);
    } else {
        minWidth = pure ? std::max(b->min_oe, b->base_oe) : b->min_oe;
        t = static_cast<double>(frame);
    }
    if (t < 1.0) return kSc9935Refused;

    double gt[256], step[256];
    int cstep[256];
    long long cum[256];
    gt[0] = step[0] = 0.0;
    cstep[0] = 0;
    cum[0] = 0;
    // g is the gray offset where the curve reaches the minimum width. With gamma 2 and minWidth /
    // t = 0.04 it is 0.2 * 255 = 51, so level k becomes ((51 + k) / 306)^2 * t and level 255 lands
    // on t.
    const int g = keepCurve ? 0 : Sc9935ToInt(std::pow(minWidth / t, 1.0 / b->gamma) * 255.0);
    for (int k = 1; k <= 255; ++k) {
        if (keepCurve) {
            gt[k] = b->gray_time[k];
            if (!std::isfinite(gt[k]) || std::fabs(gt[k]) > kSc9935MaxCount) return kSc9935Refused;
        } else {
            gt[k] = std::pow((static_cast<double>(g) + k) / (g + 255.0), b->gamma) * t;
        }
        step[k] = gt[k] - gt[k - 1];
        const int lowest = plain ? 1 : unit;
        // Level 1 takes the minimum width and later steps are raised to at least one unit, so the
        // counts can run ahead of the curve.
        if (k == 1)
            cstep[k] = minWidth;
        else if (plain)
            cstep[k] = step[k] < 1.0 ? 1 : Sc9935ToInt(step[k]);
        else
            cstep[k] = step[k] < lowest ? lowest : Sc9935ToInt(step[k]);
        cum[k] = cum[k - 1] + cstep[k];
    }
    // The last count divides the gray values further down, so it must be positive.
    if (cum[255] < 1 || cum[255] > 4 * kSc9935MaxCount) return kSc9935Refused;

    // The R0 list and the flags, worked on copies so a refusal writes nothing.
    int r0[64], flags[64];
    std::copy(b->line_first_oe, b->line_first_oe + 64, r0);
    std::copy(b->diff_delta, b->diff_delta + 64, flags);
    if (!keepR0) {
        int l = 2;
        auto advance = [&]() {
            if (l < lines - 1) {
                ++l;
                return true;
            }
            return false;
        };
        if (plain) {
            r0[0] = minWidth;
            r0[1] = 4;
            const long long limit = static_cast<long long>(minWidth) + 4;
            for (int m = 2; m <= 255; ++m) {
                const int s = cstep[m];
                if (s >= 1 && s <= 5) {
                    // Short steps already covered by the first two lines get no line of their own.
                    if (cum[m] <= limit) continue;
                    r0[l] = s + 3;
                } else if (s >= 6 && s <= 32) {
                    r0[l] = s;
                } else {
                    // A long step splits over two lines.
                    r0[l] = s / 2;
                    if (l >= lines - 1) break;
                    ++l;
                    // The second half takes the odd count: a step of 41 becomes 20 and 21.
                    r0[l] = s - s / 2;
                }
                if (!advance()) break;
            }
        } else if (pure) {
            r0[0] = minWidth;
            r0[1] = unit;
            for (int m = 2; m <= lines - 1; ++m) r0[m] = cstep[m];
        } else {
            r0[0] = b->min_oe;
            r0[1] = 4 * unit;
            long long limit = static_cast<long long>(b->min_oe) + 4 * unit;
            flags[0] = flags[1] = 0;
            // The limit is held between one and four units; steps above it get a line of their
            // exact width and flag 1.
            const int lim = std::min(std::max(b->sup_limit, unit), 4 * unit);
            for (int m = 2; m <= 255; ++m) {
                const int s = cstep[m];
                if (s > lim) {
                    r0[l] = s;
                    flags[l] = 1;
                } else if (cum[m] <= limit) {
                    continue;
                } else {
                    // A flag 0 line covers several short steps. With unit 1 and min_oe 10 the
                    // limit is 14, so count 15 opens a line of width 4 and raises the limit to 18,
                    // and steps are skipped until the count passes 18.
                    r0[l] = kind == Kind::Sup ? 3 * unit + s : 4 * unit;
                    limit += r0[l];
                    flags[l] = 0;
                }
                if (!advance()) break;
            }
            if (kind == Kind::Sup2Test && lines == 20 && m_n16to16Mode == 0)
                for (int i = 0; i < 20; ++i) r0[i] = b->min_oe;
        }
    }

    int table[64 * 64];
    int subNum = 0, divider = 1, oeSum = 0;
    // Plain passes its unit because its widths are counted in units; the others are already in raw
    // OE and pass 1.
    const int status =
        Calc9935OeTble_new_v1(table, r0, b->oe_max_num, lines, b->oe_total, b->first_oe,
                              plain ? Sc9935ToInt(oeUnit) : 1, &subNum, &divider, &oeSum);
    if (status != kSc9935Ok) return status;

    int bits = 1;
    double x = t;
    // Counts the halvings that bring t down to 1: 1000 takes 10, so bits is 11, gray_shift 5 and
    // full 2047.
    for (int i = 0; i < 24 && x > 1.0; ++i) {
        x = x / 2;
        ++bits;
    }
    bits = std::min(bits, plain ? 14 : 16);
    b->gray_shift = 16 - bits;
    const int full = 0xFFFF >> b->gray_shift;
    t16->oe_div = unit;
    t16->line_num = lines;

    b->gray_time[0] = b->gray_time_step[0] = 0.0;
    b->gray_cnt[0] = b->gray_cnt_step[0] = b->gray_cnt_distinct[0] = 0;
    b->gray_cnt_distinct_num = 0;
    int previous = 0;
    for (int k = 1; k <= 255; ++k) {
        b->gray_time[k] = b->gray_time_copy[k] = gt[k];
        b->gray_time_step[k] = step[k];
        b->gray_cnt_step[k] = cstep[k];
        b->gray_cnt[k] = static_cast<int>(cum[k]);
        // Each run of equal steps shares one slot, which ends up with the run's last count. Steps
        // 10, 1, 1, 2 give 0, 10, 12, 14 and a number of 4.
        if (cstep[k] != previous) {
            previous = cstep[k];
            ++b->gray_cnt_distinct_num;
        }
        b->gray_cnt_distinct[b->gray_cnt_distinct_num] = b->gray_cnt[k];
    }
    ++b->gray_cnt_distinct_num;
    std::copy(r0, r0 + 64, b->line_first_oe);
    std::copy(flags, flags + 64, b->diff_delta);
    b->sub_num = subNum;
    std::copy(table, table + lines * subNum, b->oe_tbl);

    // This sum divides the weights and limits below, so a table sum of zero is replaced by full.
    const int sumInt = oeSum > 0 ? oeSum : full;
    const double sum = sumInt;
    b->weight_scale = static_cast<double>(full) * unit / sum;
    b->max_weight = 0.0;
    t16->low_limit = static_cast<int>(static_cast<long long>(b->min_oe) * 65536 / sumInt + 1);
    t16->low_step = Sc9935ToInt(65536.0 * oeUnit / sum + 1.0);
    for (int i = 0; i < lines; ++i) {
        for (int k = 0; k < subNum; ++k) {
            const int at = i * subNum + k;
            const double w = full * static_cast<double>(b->oe_tbl[at]) / sum;
            b->oe_weight[at] = w;
            t16->oe_tbl[at] = b->oe_tbl[at];
            if (i == 0) {
                b->sub_weight_sum[k] = w;
            } else {
                b->sub_weight_sum[k] += w;
                if (w > b->max_weight) b->max_weight = w;
            }
        }
        b->line_first_weight[i] = b->oe_weight[i * subNum];
    }
    const double top = b->gray_cnt[255];
    for (int k = 0; k <= 255; ++k) {
        // gray_time now changes from the curve to the counts scaled to full; gray_time_copy keeps
        // the curve itself.
        b->gray_time[k] = full * static_cast<double>(b->gray_cnt[k]) / top;
        t16->gray_value[k] = std::min(Sc9935ToInt(b->gray_cnt[k] * 65535.0 / top + 0.5), 65535);
    }
    b->sub_weight_total = 0.0;
    for (int k = 0; k < subNum; ++k) b->sub_weight_total += b->sub_weight_sum[k];
    int shares = 0;
    for (int k = 0; k < subNum; ++k) {
        // The shares are out of 512, the number of segment entries the 16-to-16 step fills from
        // them.
        b->sub_share[k] = 512.0 * b->sub_weight_sum[k] / b->sub_weight_total;
        b->sub_share_int[k] = Sc9935ToInt(b->sub_share[k] + 0.5);
        shares += b->sub_share_int[k];
    }
    // The rounding rest goes to subfields sub_num - 1 down to 2, round and round.
    const int d = 512 - shares;
    // With shares adding to 510 and 16 subfields, 15 and 14 gain one each. The total must reach
    // 512 so the segment entries are covered exactly.
    int i = subNum - 1;
    for (int c = 0; c < std::abs(d); ++c) {
        b->sub_share_int[i] += d > 0 ? 1 : -1;
        if (--i < 2) i = subNum - 1;
    }
    t16->gammamax = 65535;
    t16->start = b->min_oe;
    t16->step = Sc9935ToInt(oeUnit);
    t16->rshift = 0;
    return kSc9935Ok;
}

}  // namespace

int Calc9935OeR0_all_new_v1(sc9935_oecalc_blk* blk, sc9935_16t16* t16, int keepCurve, int keepR0) {
    return OeR0(Kind::Plain, blk, t16, keepCurve, keepR0);
}

int Calc9935OeR0_all_new_v1_sup(sc9935_oecalc_blk* blk, sc9935_16t16* t16, int keepCurve,
                                int keepR0) {
    return OeR0(Kind::Sup, blk, t16, keepCurve, keepR0);
}

int Calc9935OeR0_all_new_v1_sup_v2(sc9935_oecalc_blk* blk, sc9935_16t16* t16, int keepCurve,
                                   int keepR0) {
    return OeR0(Kind::Sup2, blk, t16, keepCurve, keepR0);
}

int Calc9935OeR0_all_new_v1_sup_v2_test(sc9935_oecalc_blk* blk, sc9935_16t16* t16, int keepCurve,
                                        int keepR0) {
    return OeR0(Kind::Sup2Test, blk, t16, keepCurve, keepR0);
}

int Calc9935OeR0_all_new_v1_pure_delta(sc9935_oecalc_blk* blk, sc9935_16t16* t16, int keepCurve,
                                       int keepR0) {
    return OeR0(Kind::PureDelta, blk, t16, keepCurve, keepR0);
}

void init_9935_diff_delta(sc9935_oecalc_blk* blk) {
    if (blk == nullptr) return;
    blk->diff_delta[0] = 0;
    for (int i = 1; i < 64; ++i) blk->diff_delta[i] = 1;
}
