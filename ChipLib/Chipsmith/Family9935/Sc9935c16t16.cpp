// 16-to-16 code tables of the 9935C. A 16-bit value picks a segment word and
// a divisor word by its top 9 bits; the quotient indexes either the fine time
// axis (the low subfields 0..K+1 of every line, 2F(K + 1) codes per line) or
// a line slot of a higher subfield.
#include <algorithm>
#include <cmath>

#include "Sc9935bCore.h"
#include "sc9935c.h"

namespace {

enum class Style { Axis1248, Plain, Comp };

struct Variant {
    int factor;
    Style style;
};

// Number of a divisor word: shift by its exponent, then divide by its mantissa.
long long Divide(long long v, int word) {
    int m = word & 0x3FF;
    if (m == 0) m = 1;
    const int e = (word >> 10) & 15;
    return (word & 0x4000) != 0 ? (v >> e) / m : (v << e) / m;
}

// The look-up of a 16-bit value; false when a quotient names no line slot.
bool LookUp(const sc9935_16t16* r, Style style, int v, int* code) {
    v = std::max(0, std::min(v, 65535));
    const int s = v >> 7;
    const int w = r->seg_code[s];
    if (w < 0) return false;
    const int z = w >> 12;
    if (z >= 1024) return false;
    const long long value = (v & 127) + (static_cast<long long>(w & 511) << ((w >> 9) & 7));
    long long x = Divide(value, style == Style::Axis1248 ? r->seg_scale[s] : r->seg_scale[z]);
    if (z == 0) {
        if (style == Style::Axis1248)
            *code = r->time_code[comp1248(static_cast<int>(std::min<long long>(x, 3839)))];
        else
            *code = r->time_code[std::min<long long>(x, 1023)];
        return true;
    }
    if (x > r->line_num - 1) x = 63;
    if (x < 0 || x > 63) return false;
    *code = 64 * z + r->line_order[x];
    return true;
}

void FillGaps(int* table, int count) {
    int last = table[0];
    for (int i = 1; i < count; ++i) {
        if (table[i] < 0)
            table[i] = last;
        else
            last = table[i];
    }
}

int Calc(const Variant& v, sc9935_oecalc_blk* b, sc9935_16t16* r) {
    if (b == nullptr || r == nullptr) return kSc9935NullRecord;
    const int lines = b->line_num;
    const int s = b->sub_num;
    const int n = b->share_num;
    const int k = b->r0_scale;
    const double unit = b->oe_unit;
    if (lines < 1 || lines > 64 || s < 1 || s > 64 || n < 1 || n > s) return kSc9935Refused;
    if (k < 0 || k + 1 >= s || !std::isfinite(unit) || unit <= 0.0) return kSc9935Refused;
    const int f = v.factor;
    const int fine = 2 * f * (k + 1);  // fine codes per line
    const int* tbl = b->oe_tbl;

    int g = 0;
    for (int i = 0; i < lines; ++i) {
        double low = 0.0;
        for (int c = 0; c <= k + 1; ++c) low += tbl[i * s + c];
        g = Sc9935ToInt(g + low);
    }
    if (g <= 0) return kSc9935Refused;  // no low time to scale the axis by
    const bool comp = v.style == Style::Comp;
    double levels;
    if (comp) {
        levels = std::min(g / unit + 1, 10000.0);
        // level_code holds 8192 levels.
        if (levels > 8192) return kSc9935Refused;
    } else {
        levels = g / unit + (f == 4 ? 2 : 1);
        levels = std::min(levels, v.style == Style::Plain ? 1022.0 : 3840.0);
    }
    const double times = comp ? (levels < 1022 ? levels : 1022) : levels;

    r->comp_flag = comp ? 1 : 0;
    creat6to6table(reinterpret_cast<char*>(r->line_order), reinterpret_cast<char*>(r->line_pos),
                   lines, true);
    double* st = b->sub_time;
    for (int i = 0; i < lines; ++i)
        for (int c = 0; c < s; ++c) st[i * s + c] = tbl[i * s + c] * levels / g;
    b->sub_time_scale = (comp ? times : levels) / g;

    int* tc = r->time_code;
    for (int t = 0; t < 1024; ++t) tc[t] = -1;
    tc[0] = 0;
    int* lc = r->level_code;
    if (comp) {
        for (int t = 0; t < 8192; ++t) lc[t] = -1;
        lc[0] = 0;
    }
    const int cls = b->r0_mod_class;
    const bool reversed = comp && f == 4 && (cls == 1 || cls == 3);
    const bool thinned = comp && f == 4 && (cls == 2 || cls == 3);
    for (int i = 0; i < lines; ++i) {
        // P(i): the low subfields of lines 1..i, subfield by subfield.
        double before = 0.0;
        for (int c = 0; c <= k + 1; ++c)
            for (int row = 1; row <= i; ++row) before += st[row * s + c];
        for (int j = 0; j < fine; ++j) {
            const int q = j % f;
            const int half = (j / f) % 2;
            const int m = j / (2 * f);
            double level = 0.0;
            if (i != 0 || j != 0) {
                level = ((reversed ? 3 - q : q) * st[1]) / f + st[0];
                level += before;
                level += half * st[i * s + 1];
                for (int c = 2; c <= m + 1; ++c) level += st[i * s + c];
            }
            const int code = 64 * j + r->line_order[i];
            if (comp) {
                if (thinned && j >= 4 && (j & 4) == 0) continue;
                if (!(level >= 0.0 && level < 8192.0)) continue;
                const int t = static_cast<int>(level);
                if (t < levels && lc[t] < 0) lc[t] = code;
                continue;
            }
            const double at = level + 0.5;
            if (!(at >= 0.0 && at < 1e9)) continue;
            int t = static_cast<int>(at);
            if (v.style == Style::Axis1248)
                t = comp1248(t);
            else if (t > 1023)
                continue;
            if (tc[t] < 0) tc[t] = code;
        }
    }
    if (comp) {
        int last = lc[0];
        for (int t = 1; t < levels; ++t) {
            if (lc[t] < 0)
                lc[t] = last;
            else
                last = lc[t];
        }
        tc[0] = 0;
        for (int i = 1; i < times; ++i)
            tc[i] = lc[Sc9935ToInt((levels - 1) * std::pow(i / (times - 1), 1.35))];
    }
    FillGaps(tc, 1024);

    const int* share = b->sub_share_int;
    for (int seg = 0; seg < 512; ++seg) {
        int idx = 0;
        long long o = seg;
        while (idx < n && o >= share[idx]) o -= share[idx++];
        if (idx >= n) idx = 0, o = 0;
        if (idx < k + 2)
            r->seg_code[seg] = int_2_floate12(128 * seg);
        else
            r->seg_code[seg] =
                int_2_floate12(static_cast<int>(std::min<long long>(128 * o, 65536))) +
                ((idx - (k + 2) + fine) << 12);
    }
    int lowShare = 0;
    for (int c = 0; c <= k + 1; ++c) lowShare += share[c];
    const double lowDivisor = lowShare / ((comp ? times : levels) / 128);
    int* divisors = v.style == Style::Axis1248 ? r->code_scale : r->seg_scale;
    const int codes = n - (k + 2) + fine;
    for (int z = 0; z < codes; ++z)
        divisors[z] = double_2_floate15_limit(
            z < fine ? lowDivisor : 128.0 * share[z - fine + k + 2] / lines, 12, 3);
    if (v.style == Style::Axis1248)
        for (int seg = 0; seg < 512; ++seg)
            r->seg_scale[seg] = r->code_scale[r->seg_code[seg] >> 12];
    if (comp) {
        long long total = 0;
        for (int i = 0; i < lines; ++i)
            for (int c = 0; c < n; ++c) total += tbl[i * s + c];
        if (total <= 0) total = 1;
        r->comp_gamma = 1.35;
        r->comp_time_num = times;
        r->comp_level_num = levels;
        r->comp_knee = static_cast<double>(static_cast<long long>(g) * 65535 / total);
    }

    int gray[256] = {0};
    for (int j = 1; j <= 255; ++j) {
        int m = r->gray_value[j];
        if (comp && r->comp_knee > m) {
            const double q = ((r->comp_level_num - 1) * m / r->comp_knee) / (r->comp_level_num - 1);
            m = Sc9935ToInt(std::pow(q, 1 / r->comp_gamma) * r->comp_knee);
        }
        if (!LookUp(r, v.style, m, &gray[j])) return kSc9935Refused;
    }
    if (v.style == Style::Axis1248) {
        int idx[3072];
        for (int p = 0; p < 3072; ++p) {
            int value = idx_to_int19(p);
            if (b->not_65535_align) value = Sc9935ToInt(value * b->weight_scale);
            if (!LookUp(r, v.style, value, &idx[p])) return kSc9935Refused;
        }
        std::copy(idx, idx + 3072, r->idx_code);
    }
    b->gray_code[0] = 0;
    for (int j = 1; j <= 255; ++j) b->gray_code[j] = r->gray_code[j] = gray[j];
    return kSc9935Ok;
}

}  // namespace

int sc9935c_16t16_calc_x4_1248(sc9935_oecalc_blk* blk, sc9935_16t16* t16) {
    return Calc({4, Style::Axis1248}, blk, t16);
}

int sc9935c_16t16_calc_x2_1248(sc9935_oecalc_blk* blk, sc9935_16t16* t16) {
    return Calc({2, Style::Axis1248}, blk, t16);
}

int sc9935c_16t16_calc_x1_1248(sc9935_oecalc_blk* blk, sc9935_16t16* t16) {
    return Calc({1, Style::Axis1248}, blk, t16);
}

int sc9935c_16t16_calc_x4(sc9935_oecalc_blk* blk, sc9935_16t16* t16) {
    return Calc({4, Style::Plain}, blk, t16);
}

int sc9935c_16t16_calc_x2(sc9935_oecalc_blk* blk, sc9935_16t16* t16) {
    return Calc({2, Style::Plain}, blk, t16);
}

int sc9935c_16t16_calc_x1(sc9935_oecalc_blk* blk, sc9935_16t16* t16) {
    return Calc({1, Style::Plain}, blk, t16);
}

int sc9935c_16t16_calc_x4_comp(sc9935_oecalc_blk* blk, sc9935_16t16* t16) {
    return Calc({4, Style::Comp}, blk, t16);
}

int sc9935c_16t16_calc_x2_comp(sc9935_oecalc_blk* blk, sc9935_16t16* t16) {
    return Calc({2, Style::Comp}, blk, t16);
}

int sc9935c_16t16_calc_x1_comp(sc9935_oecalc_blk* blk, sc9935_16t16* t16) {
    return Calc({1, Style::Comp}, blk, t16);
}

int sc9935C_16t16_calc_mode_0(sc9935_oecalc_blk* b, sc9935_16t16* r) {
    if (b == nullptr || r == nullptr) return kSc9935NullRecord;
    const int lines = b->line_num;
    const int s = b->sub_num;
    const int k = b->r0_scale;
    // Below K = 2 there are no fine codes and the first segment codes fall below 0.
    if (lines < 1 || lines > 64 || s < 1 || s > 64 || k < 2 || k >= s) return kSc9935Refused;
    const int* tbl = b->oe_tbl;
    const int first = tbl[0];
    if (first <= 0) return kSc9935Refused;  // the fine codes are whole first widths
    const int fine = 2 * k - 2;

    int g = 0;
    for (int i = 0; i < lines; ++i) {
        double low = g;
        for (int c = 0; c < fine; ++c) low += first;
        g = Sc9935ToInt(low);
    }
    if (g <= 0) return kSc9935Refused;
    double levels = g / first;
    if (levels > 1022) levels = 1022;

    r->comp_flag = 0;
    creat6to6table(reinterpret_cast<char*>(r->line_order), reinterpret_cast<char*>(r->line_pos),
                   lines, true);
    double* st = b->sub_time;
    for (int i = 0; i < lines; ++i)
        for (int c = 0; c < s; ++c) st[i * s + c] = tbl[i * s + c] * levels / g;
    b->sub_time_scale = levels / g;

    int* tc = r->time_code;
    for (int t = 0; t < 1024; ++t) tc[t] = -1;
    tc[0] = 0;
    for (int i = 0; i < lines; ++i) {
        double base = 0.0;  // Q(i): sub_time(0, 0) taken i (2K - 2) times
        for (int c = 0; c < i * fine; ++c) base += st[0];
        for (int j = 0; j < fine; ++j) {
            const double level = (i == 0 && j == 0) ? 0.0 : j * st[0] + base;
            const double at = level + 0.5;
            if (!(at >= 0.0 && at < 1024.0)) continue;
            const int t = static_cast<int>(at);
            if (tc[t] < 0) tc[t] = 64 * j + r->line_order[i];
        }
    }
    FillGaps(tc, 1024);

    // A high share k gets segment code k + K - 2: its codes follow the 2K - 2
    // fine codes without a gap, as in the other 9935C layouts. Its divisor sits
    // at that code, so the first two high shares cover the two divisor entries
    // of the top low share, which no look-up reads (low segments read entry 0).
    const int* share = b->sub_share_int;
    for (int seg = 0; seg < 512; ++seg) {
        int idx = 0;
        long long o = seg;
        while (idx < s && o >= share[idx]) o -= share[idx++];
        if (idx >= s) idx = 0, o = 0;
        if (idx < k)
            r->seg_code[seg] = int_2_floate12(128 * seg);
        else
            r->seg_code[seg] =
                int_2_floate12(static_cast<int>(std::min<long long>(128 * o, 65536))) +
                ((idx + k - 2) << 12);
    }
    int lowShare = 0;
    for (int c = 0; c < k; ++c) lowShare += share[c];
    for (int c = 0; c < s; ++c) {
        if (c < k) {
            r->seg_scale[2 * c] = r->seg_scale[2 * c + 1] =
                double_2_floate15_limit(lowShare / (levels / 128), 12, 3);
        } else {
            r->seg_scale[c + k - 2] = double_2_floate15_limit(128.0 * share[c] / lines, 12, 3);
        }
    }

    int gray[256] = {0};
    for (int j = 1; j <= 255; ++j) {
        const int m = std::max(0, std::min(r->gray_value[j] + r->gray_value[1] / 2, 65535));
        const int w = r->seg_code[m >> 7];
        if (w < 0) return kSc9935Refused;
        const int z = w >> 12;
        if (z >= 1024) return kSc9935Refused;
        const long long value = (m & 127) + (static_cast<long long>(w & 511) << ((w >> 9) & 7));
        long long x = Divide(value, r->seg_scale[z]);
        if (z < k) {
            gray[j] = r->time_code[std::min<long long>(x, 1023)];
            continue;
        }
        if (x >= r->line_num) x = 63;
        if (x < 0 || x > 63) return kSc9935Refused;
        gray[j] = 64 * z + r->line_order[x];
    }
    b->gray_code[0] = 0;
    for (int j = 1; j <= 255; ++j) b->gray_code[j] = r->gray_code[j] = gray[j];
    return kSc9935Ok;
}
