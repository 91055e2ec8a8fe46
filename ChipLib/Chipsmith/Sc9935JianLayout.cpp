// 16-to-16 tables of the 9935 in jian mode. The first OE column of all lines
// spreads over 1024 fine positions, each line's share by its R0 width and
// sub-steps inside it; the later columns are one segment each, their levels
// divided evenly over the lines.
#include <algorithm>

#include "NumberFormats.h"
#include "Sc9935bCore.h"
#include "sc9935.h"

namespace {

enum class Kind { SupTest, Sup, V2, PureDelta };

// The chip's level decode; false when a line index names no slot of
// line_order (only a record whose line_num exceeds 64 gets one).
bool Decode(const sc9935_16t16* r, int level, int* code) {
    const int a = std::max(0, std::min(level, 65535));
    const int b = r->seg_code[a >> 7];
    if (b < 0) return false;
    const int s = b >> 12;
    if (s >= 1024) return false;
    const long long c = (a & 127) + (static_cast<long long>(b & 511) << ((b >> 9) & 7));
    const int w = r->seg_scale[s];
    int m = w & 0x3FF;
    if (m == 0) m = 1;
    const int e = (w >> 10) & 15;
    const long long p = (w & 0x4000) != 0 ? (c >> e) / m : (c << e) / m;
    if (s <= 3) {
        *code = r->time_code[std::min<long long>(p, 1023)];
        return true;
    }
    const long long line = std::min<long long>(p, r->line_num - 1);
    if (line < 0 || line > 63) return false;
    *code = s * 64 + r->line_order[line];
    return true;
}

int Calc(Kind kind, sc9935_oecalc_blk* b, sc9935_16t16* r) {
    if (b == nullptr || r == nullptr) return kSc9935NullRecord;
    const int lines = b->line_num;
    const int n = b->sub_num;
    if (lines < 1 || lines > 64 || n < 1 || n > 64) return kSc9935Refused;
    long long firsts = 0;
    for (int i = 0; i < lines; ++i) firsts += b->line_first_oe[i];
    // The fine positions are shares of the first widths' sum.
    if (firsts <= 0 || firsts > kSc9935MaxCount) return kSc9935Refused;
    const double s = static_cast<double>(firsts);

    creat6to6table(reinterpret_cast<char*>(r->line_order), reinterpret_cast<char*>(r->line_pos),
                   lines);
    for (int i = 0; i < lines; ++i) b->line_first_weight[i] = b->line_first_oe[i] * 1024.0 / s;
    const bool units = kind == Kind::SupTest || kind == Kind::Sup;
    b->sub_time_scale = units ? 1024.0 * b->oe_unit / s : 1024.0 / s;

    int* tc = r->time_code;
    for (int x = 0; x < 1024; ++x) tc[x] = -1;
    int xmax = 0;
    double t = 0.0;  // the weights of the lines before line i
    for (int i = 0; i < lines; ++i) {
        if (kind == Kind::PureDelta) {
            // One mark per line, halfway into line 0's width past its start.
            const double at = static_cast<int>(t) + b->line_first_weight[0] / 2.0;
            if (at >= 0.0 && at < 1024.0) {
                const int x = static_cast<int>(at);
                tc[x] = i == 0 ? 0 : r->line_order[i];
                xmax = std::max(xmax, x);
            }
        } else {
            // Descending sub-steps let the smaller one win a shared position;
            // the plain version ascends, so the larger one wins.
            for (int c = 0; c < 4; ++c) {
                const int m = kind == Kind::V2 ? c : 3 - c;
                const double at = i > 0 ? t + m * b->sub_time_scale : t;
                if (!(at >= 0.0 && at < 1024.0)) continue;
                tc[static_cast<int>(at)] = i == 0 ? 0 : m * 64 + r->line_order[i];
            }
        }
        t += b->line_first_weight[i];
    }
    if (kind == Kind::PureDelta) {
        int v = tc[xmax];
        tc[0] = 0;
        for (int x = 1023; x >= 1; --x) {
            if (tc[x] < 0)
                tc[x] = v;
            else
                v = tc[x];
        }
    } else {
        int v = 0;
        for (int x = 0; x < 1024; ++x) {
            if (tc[x] < 0)
                tc[x] = v;
            else
                v = tc[x];
        }
    }

    const int* share = b->sub_share_int;
    for (int i = 0; i < 512; ++i) {
        long long rest = i;
        int k = 0;
        while (k < n && share[k] <= rest) rest -= share[k++];
        if (k >= n) {
            r->seg_code[i] = 0;
            continue;
        }
        const int e = int_2_floate12(static_cast<int>(std::min<long long>(rest << 7, 65536)));
        r->seg_code[i] = k == 0 ? e : ((k + 3) << 12) + e;
    }
    for (int seg = 0; seg <= n + 2; ++seg)
        r->seg_scale[seg] = double_2_floate15(
            seg <= 3 ? share[0] / 8.0 : static_cast<double>(share[seg - 3]) * 128 / lines);

    int gray[256] = {0};
    int idx[3072];
    const bool override20 = kind == Kind::SupTest && lines == 20;
    for (int g = 1; g <= 255; ++g) {
        if (override20) {
            // Each gray level shows one whole OE column.
            gray[g] = g < n - 4 ? (g + 3) * 64 : 0;
        } else if (!Decode(r, r->gray_value[g], &gray[g])) {
            return kSc9935Refused;
        }
    }
    for (int x = 0; x < 3072; ++x) {
        if (override20)
            idx[x] = x == 0 ? 0 : (x < n - 4 ? (x + 3) * 64 : 0);
        else if (!Decode(r, idx_to_int19(x), &idx[x]))
            return kSc9935Refused;
    }
    b->gray_code[0] = 0;
    for (int g = 1; g <= 255; ++g) b->gray_code[g] = r->gray_code[g] = gray[g];
    std::copy(idx, idx + 3072, r->idx_code);
    return kSc9935Ok;
}

}  // namespace

int sc9935_16t16_calc_new_v2_sup_test(sc9935_oecalc_blk* blk, sc9935_16t16* t16) {
    return Calc(Kind::SupTest, blk, t16);
}

int sc9935_16t16_calc_new_v2_sup(sc9935_oecalc_blk* blk, sc9935_16t16* t16) {
    return Calc(Kind::Sup, blk, t16);
}

int sc9935_16t16_calc_new_v2(sc9935_oecalc_blk* blk, sc9935_16t16* t16) {
    return Calc(Kind::V2, blk, t16);
}

int sc9935_16t16_calc_new_v2_pure_delta(sc9935_oecalc_blk* blk, sc9935_16t16* t16) {
    return Calc(Kind::PureDelta, blk, t16);
}
