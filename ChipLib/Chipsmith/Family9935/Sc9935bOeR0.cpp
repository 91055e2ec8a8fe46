// OE/R0 preparation of the 9935B: the gray curve as cumulative OE counts, the
// OE table, the weight of every subfield on the 16-bit scale, which subfields
// count towards the gray scale and the share of each in 512. One core serves
// mode b and mode a with factor 2 and 4; a variant names what differs.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "Sc9935bCore.h"
#include "sc9935b.h"

namespace {

// How the latch routines set up the first two subfields of every line.
enum class Latch { None, X2, X2Mode2, X2Test, X4, X4Mode2 };
// When entry (0, 1) of the table is doubled.
enum class Doubling { Never, Always, OnlyR3 };
// Which subfields of lines 1 and up are latched out of the gray scale.
enum class Valid { NotWritten, Plain, ModeB, Latch };

// What sets one public routine apart from the others; OeR0 reads nothing else to tell them apart.
// The constants below fill it by position.
struct Variant {
    Sc9935bTable table;
    Latch latch;
    Doubling doubling;
    Valid valid;
    bool baseFromUnit;  // mode b passes the truncated unit as the base width
};

bool IsLatched(Valid valid, const sc9935_oecalc_blk* b, int m, int j, int r) {
    if (b->latch_line_num <= 0 || m > b->latch_line_num) return false;
    const int held = b->latch_line[m];
    if (valid == Valid::ModeB) return r + 1 - held <= j && j <= r;
    if (valid == Valid::Plain || valid == Valid::Latch) return r - held <= j && j <= r - 1;
    return false;
}

// First and second subfields of every line for the latch routines: short
// gray steps share lines until their counts pass the accumulator.
void LatchFirsts(Latch kind, sc9935_oecalc_blk* b, int r, int div) {
    int* first = b->line_first_oe;
    int* second = b->line_second_oe;
    const int mn = b->min_oe;
    const int fo = b->first_oe;
    const bool x4 = kind == Latch::X4 || kind == Latch::X4Mode2;
    // Latch mode 2 of factor 4 lifts min_oe + X to the next multiple of div.
    int x = b->low_pulse;
    if (kind == Latch::X4Mode2) {
        // With min_oe 10, a low pulse of 5 and div 4, the sum 15 is lifted to 16, so x becomes 6.
        const long long low = static_cast<long long>(mn) + b->low_pulse;
        if (low % div != 0) x = static_cast<int>((low / div + 1) * div - mn);
    }
    first[0] = mn;
    second[0] = x4 ? 4 * div : 2 * div;
    first[1] = kind == Latch::X2Test ? mn + div / 2 : mn;
    // Running OE count covered by the lines set so far. It starts from the widths of the first two
    // lines, so each case must match the widths it assigns above.
    long long a;
    switch (kind) {
        case Latch::X2Mode2:
            second[1] = 2 * div - first[1];
            a = static_cast<long long>(mn) + 4 * div;
            break;
        case Latch::X4:
            second[1] = fo - first[1];
            a = static_cast<long long>(mn) + fo + 4 * div;
            break;
        case Latch::X4Mode2:
            second[1] = x;
            a = 2LL * mn + x + 4 * div;
            break;
        default:
            second[1] = fo - first[1];
            a = static_cast<long long>(mn) + fo + static_cast<long long>(r - 2) * 2 * div;
            break;
    }
    int l = 2;
    for (int k = 2; k <= 255; ++k) {
        const int step = b->gray_cnt_step[k];
        // Short steps do not get a line of their own: levels are skipped until their cumulative
        // count passes a, then one line is opened and its width added to a. A step of first_oe or
        // more takes a line for itself, and its two subfields add up to that step.
        if (step < fo) {
            if (b->gray_cnt[k] <= a) continue;
            first[l] = mn;
            if (kind == Latch::X2Mode2) {
                const int g = (l - 2) / 2 + 2;
                second[l] = fo > g * b->oe_unit ? Sc9935ToInt(g * b->oe_unit - mn) : fo - mn;
            } else if (kind == Latch::X4Mode2) {
                const int v = ((l - 2) / 2) * div;
                second[l] = static_cast<long long>(v) + mn + x < fo ? v + x : fo - mn;
            } else {
                second[l] = fo - mn;
            }
            a += static_cast<long long>(first[l]) + second[l];
        } else {
            first[l] = mn;
            second[l] = step - mn;
        }
        // Stops after the last line. If the gray levels run out earlier, the remaining lines keep
        // the widths they had.
        if (l >= b->line_num - 1) break;
        ++l;
    }
}

int OeR0(const Variant& v, sc9935_oecalc_blk* b, sc9935_16t16* res, int curveGiven, int firstGiven,
         int r) {
    if (b == nullptr || res == nullptr) return kSc9935NullRecord;

    // Everything is checked before the first write.
    const double unit = b->oe_unit;
    if (!std::isfinite(unit) || unit < 0.0 || unit > 65535.0) return kSc9935Refused;
    if (b->min_oe < 0 || b->min_oe > kSc9935MaxCount) return kSc9935Refused;
    if (std::llabs(b->first_oe) > kSc9935MaxCount) return kSc9935Refused;
    const int lines = b->line_num;
    const int base = v.baseFromUnit ? Sc9935ToInt(unit) : b->base_oe;
    int status = Sc9935bCheckTable(v.table, b->oe_max_num, lines, b->oe_total, r, base);
    if (status != kSc9935Ok) return status;
    if (!curveGiven && !(std::isfinite(b->gamma) && b->gamma > 0.0)) return kSc9935Refused;
    // The unaligned range is counted in units: without one it has no size.
    if (b->not_65535_align && !(unit > 0.0)) return kSc9935Refused;

    const bool latch = v.latch != Latch::None;
    int div = Sc9935ToInt(unit);
    if (div < 1) div = 1;
    const long long frame = static_cast<long long>(lines) * b->oe_total;
    int c1;
    double t;
    // The latch variants count in clocks, the others in units of div. With min_oe 10 and div 4 the
    // first count is 10 or, rounded up, 3, and the frame is divided in the same way.
    if (latch) {
        c1 = b->min_oe;
        t = static_cast<double>(frame);
    } else {
        c1 = b->min_oe / div + (b->min_oe % div != 0 ? 1 : 0);
        t = static_cast<double>(frame / div);
    }
    // The curve divides by t, and a frame below one count could not hold any level.
    if (t < 1.0) return kSc9935Refused;

    // Gray levels as cumulative counts, worked in locals and checked first.
    double gt[256], step[256];
    long long cnt[256];
    int cstep[256];
    gt[0] = step[0] = 0.0;
    cnt[0] = 0;
    cstep[0] = 0;
    // Shifts the start of the curve so that level 1 comes out near the minimum count. With c1 = 4,
    // t = 10000 and gamma 2 the root is 0.02, times 255 is 5.1, so e0 is 5. Level 255 still lands
    // on t.
    const int e0 = curveGiven ? 0 : Sc9935ToInt(std::pow(c1 / t, 1.0 / b->gamma) * 255.0);
    for (int k = 1; k <= 255; ++k) {
        if (curveGiven) {
            // A given curve is read from gray_time, which this routine later overwrites with
            // scaled counts. The caller must refill it before another run with curveGiven set.
            gt[k] = b->gray_time[k];
            if (!std::isfinite(gt[k]) || std::fabs(gt[k]) > kSc9935MaxCount) return kSc9935Refused;
        } else {
            gt[k] = std::pow((static_cast<double>(e0) + k) / (e0 + 255.0), b->gamma) * t;
        }
        // The target curve may rise by less than one count per level. Raising such steps to one
        // count, or to div for latch, keeps neighbouring levels apart, so the last count can
        // differ from t.
        step[k] = gt[k] - gt[k - 1];
        if (k == 1)
            cstep[k] = c1;
        else if (latch)
            cstep[k] = step[k] < div ? div : Sc9935ToInt(step[k]);
        else
            cstep[k] = step[k] < 1.0 ? 1 : Sc9935ToInt(step[k]);
        cnt[k] = cnt[k - 1] + cstep[k];
    }
    // The counts are narrowed to int further down; this bound, 2 to the power 30, keeps that
    // lossless.
    if (cnt[255] < 1 || cnt[255] > 4 * kSc9935MaxCount) return kSc9935Refused;

    int bits = 1;
    double x = t;
    // Each halving adds one bit: t = 16000 takes 14 halvings, so bits is 15, gray_shift is 1 and
    // the full scale below is 32767.
    for (int i = 0; i < 24 && x > 1; ++i) {
        x = x / 2;
        ++bits;
    }
    bits = std::min(bits, 16);
    b->gray_shift = 16 - bits;
    res->oe_div = div;
    res->line_num = lines;

    b->gray_time[0] = b->gray_time_step[0] = 0.0;
    b->gray_cnt[0] = b->gray_cnt_step[0] = b->gray_cnt_distinct[0] = 0;
    b->gray_cnt_distinct_num = 0;
    int previous = 0;
    for (int k = 1; k <= 255; ++k) {
        b->gray_time[k] = gt[k];
        b->gray_time_copy[k] = gt[k];
        b->gray_time_step[k] = step[k];
        b->gray_cnt_step[k] = cstep[k];
        b->gray_cnt[k] = static_cast<int>(cnt[k]);
        // Each entry ends as the count at the end of one run of equal steps.
        if (cstep[k] != previous) {
            previous = cstep[k];
            ++b->gray_cnt_distinct_num;
        }
        b->gray_cnt_distinct[b->gray_cnt_distinct_num] = b->gray_cnt[k];
    }
    // Entry 0, the zero count, is included in the number.
    ++b->gray_cnt_distinct_num;

    // With firstGiven set, the line widths already in the block are used as they stand, so the
    // caller must have filled them, for latch variants the second widths as well.
    if (!firstGiven) {
        if (latch)
            LatchFirsts(v.latch, b, r, div);
        else
            for (int l = 0; l < lines; ++l) b->line_first_oe[l] = b->first_oe;
    }

    // The 16-to-16 calculators take the group size from here, not from a parameter of their own.
    b->r0_scale = r;
    int tableDiv = 1, s = 0;
    status = Sc9935bOeTable(v.table, b->oe_tbl, b->line_first_oe, b->line_second_oe, b->oe_max_num,
                            lines, b->oe_total, b->first_oe, r, base, &b->sub_num, &tableDiv, &s);
    if (status != kSc9935Ok) return status;
    const int n = b->sub_num;

    const int full = 0xFFFF >> b->gray_shift;
    // Without a usable sum from the table routine the full scale takes its place, which makes a
    // weight equal to its width and avoids a division by zero.
    if (s <= 0) s = full;
    b->weight_scale = 65535.0 * unit / s;
    b->max_weight = 0.0;

    if (b->not_65535_align) {
        // The added 0.9999 rounds up to whole units: min_oe 10 at a unit of 4 is 2.5, which
        // becomes 3, and the limit is 4.
        const int units = Sc9935ToInt(b->min_oe / unit + 0.9999);
        res->low_limit = units < INT_MAX ? units + 1 : INT_MAX;
        res->low_step = 1;
    } else {
        // Both values sit on the 16-bit scale here. The products are formed in 64 bits because
        // min_oe * 65536 does not fit an int for larger widths.
        res->low_limit = static_cast<int>(static_cast<long long>(b->min_oe) * 65536 / s + 1);
        res->low_step = static_cast<int>(static_cast<long long>(Sc9935ToInt(unit)) * 65536 / s + 1);
    }

    const bool doubles =
        v.doubling == Doubling::Always || (v.doubling == Doubling::OnlyR3 && r == 3);
    for (int m = 0; m < lines; ++m) {
        for (int j = 0; j < n; ++j) {
            const int at = m * n + j;
            // Must come before the weight is taken, so that the weight, the work table and the
            // result table agree on the doubled width.
            if (doubles && m == 0 && j == 1) b->oe_tbl[at] = 2 * b->oe_tbl[at];
            const double w = static_cast<double>(full) * b->oe_tbl[at] / s;
            b->oe_weight[at] = w;
            res->oe_tbl[at] = b->oe_tbl[at];
            if (m == 0) {
                b->sub_weight_sum[j] = w;
                if (v.valid != Valid::NotWritten)
                    b->sub_valid[at] = v.valid == Valid::Latch && j == r - 1 ? 0.0 : 1.0;
                continue;
            }
            const bool latched = IsLatched(v.valid, b, m, j, r);
            // The variants with NotWritten leave sub_valid alone, and the 16-to-16 step reads it,
            // so its contents then have to come from elsewhere.
            if (v.valid != Valid::NotWritten) b->sub_valid[at] = latched ? 0.0 : 1.0;
            // A latched subfield adds nothing to the share of its column but still counts for the
            // maximum weight.
            if (!latched) b->sub_weight_sum[j] += w;
            if (w > b->max_weight) b->max_weight = w;
        }
        b->line_first_weight[m] = b->oe_weight[m * n];
    }

    const double last = b->gray_cnt[255];
    for (int k = 0; k <= 255; ++k) {
        // From here gray_time holds counts scaled to full instead of target times; gray_time_copy
        // keeps the targets.
        b->gray_time[k] = static_cast<double>(full) * b->gray_cnt[k] / last;
        // Rounded to the nearest 16-bit level. Dividing by the actual last count puts level 255 at
        // exactly 65535, whatever the step rounding added.
        res->gray_value[k] = std::min(Sc9935ToInt(b->gray_cnt[k] * 65535.0 / last + 0.5), 65535);
    }

    b->sub_weight_total = 0.0;
    for (int j = 0; j < n; ++j) b->sub_weight_total += b->sub_weight_sum[j];
    int shares = 0;
    for (int j = 0; j < n; ++j) {
        b->sub_share[j] = 512.0 * b->sub_weight_sum[j] / b->sub_weight_total;
        b->sub_share_int[j] = Sc9935ToInt(b->sub_share[j] + 0.5);
        // A share of 0 would leave the subfield unreachable when Calc16t16 walks the shares, and
        // would give it a divisor of 0.
        if (b->sub_share_int[j] <= 0) b->sub_share_int[j] = 1;
        shares += b->sub_share_int[j];
    }
    // The rounding rest goes to the top subfields, round and round; 0 and 1 keep theirs.
    const int d = 512 - shares;
    int i = n - 1;
    // The walk over the 512 segments needs a sum of exactly 512. With 6 subfields and a sum of
    // 517, the five corrections take 1 from subfields 5, 4, 3, 2 and again 5.
    for (int c = 0; c < std::abs(d); ++c) {
        b->sub_share_int[i] += d > 0 ? 1 : -1;
        if (--i <= 1) i = n - 1;
    }

    // Unaligned, the top level is the OE sum counted in units: 65535 divided by weight_scale
    // equals s / unit.
    res->gammamax = b->not_65535_align ? Sc9935ToInt(65535.0 / b->weight_scale) : 65535;
    res->start = b->min_oe;
    res->step = Sc9935ToInt(unit);
    res->rshift = 0;
    return kSc9935Ok;
}

constexpr Variant kX2V1{Sc9935bTable::X2V1, Latch::None, Doubling::Never, Valid::NotWritten, false};
// Always doubles entry (0, 1), whereas the factor 4 counterpart kX4V2 does so just for a group of
// 3.
constexpr Variant kX2V2{Sc9935bTable::X2V2, Latch::None, Doubling::Always, Valid::Plain, false};
constexpr Variant kModeB{Sc9935bTable::ModeB, Latch::None, Doubling::Never, Valid::ModeB, true};
constexpr Variant kX4V1{Sc9935bTable::X4V1, Latch::None, Doubling::Never, Valid::NotWritten, false};
constexpr Variant kX4V2{Sc9935bTable::X4V2, Latch::None, Doubling::OnlyR3, Valid::Plain, false};

// The latch variants share everything but the table and the way LatchFirsts sets the line widths;
// none of them doubles entry (0, 1).
constexpr Variant Latched(Sc9935bTable table, Latch latch) {
    return Variant{table, latch, Doubling::Never, Valid::Latch, false};
}

}  // namespace

// Resets the table before looking at the arguments, so a null list or a count outside 1 to 64
// switches latching off. Call it before the OE/R0 routine, which reads the table while it sums the
// weights. The counts themselves are stored unchecked.
void Set9935bLatchTble(sc9935_oecalc_blk* block, const int* counts, int count) {
    if (block == nullptr) return;
    for (int i = 0; i < 64; ++i) block->latch_line[i] = 1;
    block->latch_line_num = 0;
    if (counts == nullptr || count < 1 || count > 64) return;
    for (int i = 0; i < count; ++i) block->latch_line[i] = counts[i];
    block->latch_line_num = count;
}

int Calc9935b_OeR0_mode_a_x2(sc9935_oecalc_blk* block, sc9935_16t16* result, int curveGiven,
                             int firstGiven, int r) {
    return OeR0(kX2V1, block, result, curveGiven, firstGiven, r);
}

int Calc9935b_OeR0_mode_a_x2_v2(sc9935_oecalc_blk* block, sc9935_16t16* result, int curveGiven,
                                int firstGiven, int r) {
    return OeR0(kX2V2, block, result, curveGiven, firstGiven, r);
}

int Calc9935b_OeR0_mode_a_x2_v2_latch(sc9935_oecalc_blk* block, sc9935_16t16* result,
                                      int curveGiven, int firstGiven, int r) {
    return OeR0(Latched(Sc9935bTable::X2V2Latch, Latch::X2), block, result, curveGiven, firstGiven,
                r);
}

int Calc9935b_OeR0_mode_a_x2_v2_latch_mode_2(sc9935_oecalc_blk* block, sc9935_16t16* result,
                                             int curveGiven, int firstGiven, int r) {
    return OeR0(Latched(Sc9935bTable::X2V2Latch, Latch::X2Mode2), block, result, curveGiven,
                firstGiven, r);
}

int Calc9935b_OeR0_mode_a_x2_v2_latch_test(sc9935_oecalc_blk* block, sc9935_16t16* result,
                                           int curveGiven, int firstGiven, int r) {
    return OeR0(Latched(Sc9935bTable::X2V2Latch, Latch::X2Test), block, result, curveGiven,
                firstGiven, r);
}

// Here the group spans subfields 0 to r, and the truncated oe_unit is used as the base width, so
// base_oe has no effect.
int Calc9935b_OeR0_mode_b(sc9935_oecalc_blk* block, sc9935_16t16* result, int curveGiven,
                          int firstGiven, int r) {
    return OeR0(kModeB, block, result, curveGiven, firstGiven, r);
}

int Calc9935b_OeR0_mode_a_x4(sc9935_oecalc_blk* block, sc9935_16t16* result, int curveGiven,
                             int firstGiven, int r) {
    return OeR0(kX4V1, block, result, curveGiven, firstGiven, r);
}

int Calc9935b_OeR0_mode_a_x4_v2(sc9935_oecalc_blk* block, sc9935_16t16* result, int curveGiven,
                                int firstGiven, int r) {
    return OeR0(kX4V2, block, result, curveGiven, firstGiven, r);
}

int Calc9935b_OeR0_mode_a_x4_v2_latch(sc9935_oecalc_blk* block, sc9935_16t16* result,
                                      int curveGiven, int firstGiven, int r) {
    return OeR0(Latched(Sc9935bTable::X4V2Latch, Latch::X4), block, result, curveGiven, firstGiven,
                r);
}

// Differs from the plain factor 4 latch routine in the second widths, which start at the lifted
// low pulse and grow by div for every pair of lines.
int Calc9935b_OeR0_mode_a_x4_v2_latch_mode_2(sc9935_oecalc_blk* block, sc9935_16t16* result,
                                             int curveGiven, int firstGiven, int r) {
    return OeR0(Latched(Sc9935bTable::X4V2Latch, Latch::X4Mode2), block, result, curveGiven,
                firstGiven, r);
}
