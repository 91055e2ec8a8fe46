// OE tables of the 9935C: subfield 0 per line, one short subfield, equal low
// subfields, a geometric run that a bisection fits to the budget, and filler
// subfields of the shortest OE period. The delta tables take the first two to
// four subfields of every line from per-line head arrays.
#include <algorithm>
#include <climits>

#include "Sc9935bCore.h"
#include "Sc9935cCore.h"
#include "sc9935c.h"

namespace {

// Unit divisor d: the unit is raised to P / d rounded up when d units fall short of P.
int UnitDivisor(Sc9935cTable k) {
    // The divisor also sets the low widths: subfield 1 is d / 2 units and the equal low ones are d
    // units.
    switch (k) {
        case Sc9935cTable::X2:
        case Sc9935cTable::DeltaX2L3:
            return 4;
        case Sc9935cTable::X1:
            return 2;
        default:
            return 8;
    }
}

// S, G and the clamped K of the variant's class rules; "raised" lifts S to 12.
void Counts(Sc9935cTable kind, int nmax, int q, int* k, int* s, int* g) {
    // Each step of K costs "per" subfields, and q + 1 limits the count by the pulse periods that
    // fit the budget. Only S is raised, so the gap to G becomes filler: X4 with nmax 32, K 1 and q
    // 10 gives G 11 and S 12.
    auto pick = [&](int kmax, int base, int per, bool raise) {
        *k = std::min(*k, kmax);
        *s = *g = std::min(base - per * *k, q + 1);
        if (raise && *s <= 11) *s = 12;
    };
    switch (kind) {
        case Sc9935cTable::X4:
            if (nmax <= 16) {
                *k = 0, *s = 12, *g = 10;
            } else if (nmax <= 32) {
                pick(2, 26, 7, true);
            } else {
                pick(6, 56, 7, false);
            }
            break;
        case Sc9935cTable::X2:
            if (nmax <= 16)
                pick(1, 14, 3, true);
            else if (nmax <= 32)
                pick(5, 30, 3, true);
            else
                pick(13, 62, 3, false);
            break;
        case Sc9935cTable::X1:
            if (nmax <= 16)
                pick(5, 16, 1, true);
            else if (nmax <= 32)
                pick(11, 32, 1, true);
            else
                pick(13, 64, 1, false);
            // With K 0 this reaches 64 subfields, the largest count of any variant and exactly the
            // size of the width arrays.
            break;
        case Sc9935cTable::Delta:
            if (nmax <= 16) {
                *k = 0, *s = 12, *g = 10;
            } else if (nmax <= 32) {
                // Unlike X4, this class does not lift S, so a small budget can leave fewer than 12
                // subfields.
                pick(2, 26, 7, false);
            } else {
                pick(4, 58, 7, false);
            }
            break;
        case Sc9935cTable::DeltaX2L3:
            *k = 0;
            if (nmax <= 16)
                *s = 12, *g = 10;
            else
                *s = *g = std::min(nmax <= 32 ? 26 : 58, q + 1);
            break;
    }
}

}  // namespace

// Tests numbers only, so it can run before the pointers matter. r0_scale has no upper limit here
// because Counts clamps it.
int Sc9935cCheckTable(const CalcOePara9935c* p) {
    if (p == nullptr) return kSc9935NullRecord;
    // Added in 64 bits, since two large pulses could overflow an int. The sum must be at least 1
    // because it is a divisor later.
    const long long pulse = static_cast<long long>(p->pulse) + p->low_pulse;
    if (pulse < 1 || pulse > 65535 || p->line_num < 1 || p->line_num > 64) return kSc9935Refused;
    if (p->oe_unit < 1 || p->oe_unit > 65535 || p->r0_scale < 0 || p->oe_total < 0)
        return kSc9935Refused;
    if (static_cast<long long>(p->line_num) * p->oe_total > kSc9935MaxCount) return kSc9935Refused;
    return kSc9935Ok;
}

int Sc9935cOeTable(Sc9935cTable kind, CalcOePara9935c* p) {
    if (p == nullptr || p->oe_tbl == nullptr || p->line_first_oe == nullptr)
        return kSc9935NullRecord;
    const int status = Sc9935cCheckTable(p);
    if (status != kSc9935Ok) return status;

    const int pp = p->pulse + p->low_pulse;
    const int d = UnitDivisor(kind);
    int unit = p->oe_unit;
    // With pulses adding up to 21, d = 8 and unit 2, 16 falls short of 21, so the unit becomes 2 +
    // 1 = 3.
    if (d * unit < pp) unit = pp / d + (pp % d != 0 ? 1 : 0);
    const int q = p->oe_total / pp;
    int k = p->r0_scale, s = 0, g = 0;
    Counts(kind, p->oe_max_num, q, &k, &s, &g);

    const bool delta = kind == Sc9935cTable::Delta || kind == Sc9935cTable::DeltaX2L3;
    // Delta takes K + 2 head subfields, using the clamped K and not the one in the record.
    const int heads =
        kind == Sc9935cTable::Delta ? k + 2 : (kind == Sc9935cTable::DeltaX2L3 ? 3 : 1);
    const int32_t* head[4] = {p->line_first_oe, p->line_second_oe, p->line_third_oe,
                              p->line_fourth_oe};
    // Delta with K above 2 would need more than the four head arrays. Such a call reports its
    // counts, leaves the table alone and returns kSc9935Ok with a sum of 0.
    const bool writes = !(kind == Sc9935cTable::Delta && k > 2);
    if (writes)
        for (int h = 1; h < std::min(heads, s); ++h)
            if (head[h] == nullptr) return kSc9935NullRecord;

    p->sub_num = s;
    p->share_num = g;
    p->calc_done = 1;

    const int first = d / 2 * unit;  // subfield 1
    int low = d * unit;              // the equal low subfields
    // These two classes use 4 units instead of 8 for the equal low subfields.
    if (kind == Sc9935cTable::X4 && k != 0 && (p->r0_mod_class == 2 || p->r0_mod_class == 3))
        low = 4 * unit;
    // The geometric run starts from this width, which is at least one pulse period.
    const int afterLow = k == 0 || delta ? pp : std::max(pp, low);

    double t[64] = {0};
    int w[64] = {0};
    // The growth ratio is searched between 1 and 3; a budget that needs a ratio outside that range
    // ends up at the nearer bound.
    double lo = 1.0, hi = 3.0;
    for (int pass = 0; pass < 64; ++pass) {
        t[1] = w[1] = first;
        for (int j = 2; j <= k + 1; ++j) t[j] = w[j] = low;
        t[k + 2] = w[k + 2] = afterLow;
        const double r = (lo + hi) / 2;
        // The integer widths carry the rounding forward: I never trails D by a clock.
        double sum = static_cast<double>(w[2]) * (k + 1);
        long long integral = static_cast<long long>(w[2]) * (k + 1);
        for (int j = k + 3; j < g; ++j) {
            t[j] = t[j - 1] * r;
            sum += t[j];
            // Each width is the rise of the running sum, so fractions are not lost. From 10 with r
            // = 1.44 the exact widths are 14.4 and 20.736; the integers are 14 and 21, as the 0.4
            // moves on.
            w[j] = Sc9935ToInt(sum - static_cast<double>(integral));
            integral += w[j];
        }
        // Fillers are fixed at one period but still use up budget, so the ratio has to leave room
        // for them.
        for (int j = std::max(g, 0); j < s; ++j) {
            t[j] = w[j] = pp;
            sum += pp;
            integral += pp;
        }
        if (sum >= p->oe_total)
            hi = r;
        else
            lo = r;
    }

    long long total = 0;
    if (writes) {
        for (int i = 0; i < p->line_num; ++i)
            for (int j = 0; j < s; ++j) {
                // Head subfields differ per line; all others are the same on every line.
                const int v = j < heads ? head[j][i] : w[j];
                p->oe_tbl[i * s + j] = v;
                total += v;
            }
    }
    // The sum covers all lines, heads included, and is clamped to the int range.
    p->oe_sum = static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, total)));
    return kSc9935Ok;
}

int Calc9935cOetable_x4(CalcOePara9935c* para) {
    return Sc9935cOeTable(Sc9935cTable::X4, para);
}

int Calc9935cOetable_x2(CalcOePara9935c* para) {
    return Sc9935cOeTable(Sc9935cTable::X2, para);
}

int Calc9935cOetable_x1(CalcOePara9935c* para) {
    return Sc9935cOeTable(Sc9935cTable::X1, para);
}

int Calc9935cOetable_delta(CalcOePara9935c* para) {
    return Sc9935cOeTable(Sc9935cTable::Delta, para);
}

int Calc9935cOetable_delta_x2_l3(CalcOePara9935c* para) {
    return Sc9935cOeTable(Sc9935cTable::DeltaX2L3, para);
}

int Sc9935cMode0Check(int nmax, int lines, int total, int k, int unit, int* n) {
    if (lines < 1 || lines > 64 || unit < 1 || unit > 65535 || k < 2 || total < 1)
        return kSc9935Refused;
    if (static_cast<long long>(lines) * total > kSc9935MaxCount) return kSc9935Refused;
    // The number of units left after one is set aside. Total 130 and unit 4 give 31; with nmax 32
    // and K 4 the other limit is 30, so the count is 30.
    const int q = (total - unit) / unit;
    int s = std::min(nmax - k + 2, q);
    // Keeps the count inside the 64-entry width arrays of the table routine.
    if (s > 62) s = 62;
    // K must stay below the count so that at least one subfield is left for the geometric run.
    if (s < 1 || k >= s) return kSc9935Refused;
    *n = s;
    return kSc9935Ok;
}

// Fits one row of widths to the per-line budget and repeats it for all lines, with subfield 0
// taken from first. The divider is always set to 1.
int Calc9935COeTble_mode_0(int* table, const int* first, int nmax, int lines, int total,
                           int firstWidth, int k, int unit, int* n, int* divider, int* sum) {
    if (table == nullptr || first == nullptr || n == nullptr || divider == nullptr)
        return kSc9935NullRecord;
    int s = 0;
    const int status = Sc9935cMode0Check(nmax, lines, total, k, unit, &s);
    if (status != kSc9935Ok) return status;
    *divider = 1;
    const int rest = total - unit;
    *n = s;

    double t[64] = {0};
    int w[64] = {0};
    double lo = 1.0, hi = 3.0;
    for (int round = 0; round < 64; ++round) {
        t[0] = w[0] = firstWidth;
        t[1] = w[1] = firstWidth;
        t[2] = w[2] = unit;
        // Subfields 2 to K - 1 are one unit wide. With K = 4 the run starts at subfield 4 from
        // unit * r; with K = 2 it starts at subfield 2 from firstWidth * r.
        for (int j = 2; j <= k - 1; ++j) t[j] = w[j] = unit;
        const double r = (lo + hi) / 2;
        double d = static_cast<double>(unit) * (k - 1);
        long long integral = static_cast<long long>(unit) * (k - 1);
        for (int j = std::max(k, 2); j < s; ++j) {
            t[j] = t[j - 1] * r;
            d += t[j];
            w[j] = Sc9935ToInt(d - static_cast<double>(integral));
            integral += w[j];
        }
        if (d >= rest)
            hi = r;
        else
            lo = r;
    }
    long long all = 0;
    for (int i = 0; i < lines; ++i) {
        // The table is packed with a stride of s, the count returned through n, not nmax.
        table[i * s] = first[i];
        for (int j = 1; j < s; ++j) table[i * s + j] = w[j];
        for (int j = 0; j < s; ++j) all += table[i * s + j];
    }
    // The sum is optional; the other pointers must not be null.
    if (sum != nullptr)
        *sum = static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, all)));
    return kSc9935Ok;
}
