// 16-to-16 tables of the 9935 in jian mode. The first OE column of all lines
// spreads over 1024 fine positions, each line's share by its R0 width and
// sub-steps inside it; the later columns are one segment each, their levels
// divided evenly over the lines.
#include <algorithm>
#include <cmath>

#include "NumberFormats.h"
#include "Sc9935bCore.h"
#include "sc9935.h"

namespace {

// Sup and SupTest size the sub-steps by oe_unit, V2 by a single count, and PureDelta has no
// sub-steps. SupTest also replaces the codes when there are 20 lines.
enum class Kind { SupTest, Sup, V2, PureDelta };

// The chip's level decode; false when a line index names no slot of
// line_order (only a record whose line_num exceeds 64 gets one).
bool Decode(const sc9935_16t16* r, int level, int* code) {
    // The clamp to 16 bits keeps the segment index a >> 7 within 0 to 511.
    const int a = std::max(0, std::min(level, 65535));
    const int b = r->seg_code[a >> 7];
    if (b < 0) return false;
    const int s = b >> 12;
    if (s >= 1024) return false;
    // A segment word holds the segment from bit 12 up, a 3-bit exponent and a 9-bit mantissa for
    // the offset at the segment's start. Mantissa 100 with exponent 2 gives 400, to which the
    // level's low 7 bits are added.
    const long long c = (a & 127) + (static_cast<long long>(b & 511) << ((b >> 9) & 7));
    const int w = r->seg_scale[s];
    int m = w & 0x3FF;
    if (m == 0) m = 1;
    // The scale word divides by a mantissa and a power of two, bit 14 choosing the direction of
    // the shift. With c = 400, e = 2, m = 5 and the bit set, p is (400 >> 2) / 5 = 20.
    const int e = (w >> 10) & 15;
    const long long p = (w & 0x4000) != 0 ? (c >> e) / m : (c << e) / m;
    // Segments 0 to 3 belong to the first OE column, where p is a fine position in time_code;
    // above them p is a line index.
    if (s <= 3) {
        *code = r->time_code[std::min<long long>(p, 1023)];
        return true;
    }
    const long long line = std::min<long long>(p, r->line_num - 1);
    if (line < 0 || line > 63) return false;
    *code = s * 64 + r->line_order[line];
    return true;
}

// The order matters: line_order feeds time_code, and Decode then reads the finished time, segment
// and scale tables. The record must already hold line_num and gray_value, which this function
// reads but does not set.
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
    // The weights share out 1024 positions: first widths of 30 and 10 become 768 and 256.
    for (int i = 0; i < lines; ++i) b->line_first_weight[i] = b->line_first_oe[i] * 1024.0 / s;
    const bool units = kind == Kind::SupTest || kind == Kind::Sup;
    b->sub_time_scale = units ? 1024.0 * b->oe_unit / s : 1024.0 / s;

    int* tc = r->time_code;
    // -1 marks a position no line has claimed, since 0 is a valid code.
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
    // The marks are filled downward here, so a gap takes the code of the next mark above it. With
    // marks at 10 and 20, positions 11 to 20 get the second code. Positions past the last mark
    // keep that mark's code.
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
        // The other versions fill upward: a gap repeats the code of the mark before it.
        int v = 0;
        for (int x = 0; x < 1024; ++x) {
            if (tc[x] < 0)
                tc[x] = v;
            else
                v = tc[x];
        }
    }

    const int* share = b->sub_share_int;
    // Each of the 512 entries covers 128 levels. With shares 100 and 150, entry 130 lies 30
    // entries into the second segment, so it stores segment 4 and the offset 30 * 128 = 3840 in
    // short float form.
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
    // Segments 0 to 3 need levels per fine position: share[0] * 128 / 1024 is share[0] / 8. The
    // later ones need levels per line, so a share of 150 over 20 lines gives 960.
    for (int seg = 0; seg <= n + 2; ++seg)
        r->seg_scale[seg] = double_2_floate15(
            seg <= 3 ? share[0] / 8.0 : static_cast<double>(share[seg - 3]) * 128 / lines);

    // The codes are collected in locals, so a refusal leaves gray_code and idx_code as they were,
    // although the line, time and segment tables have been rewritten by then.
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
    // The index codes use the same decode as the gray codes, after idx_to_int19 turns the index
    // into a level.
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

// This variant treats the first ten columns as one fine region, numbers columns without the + 3
// offset, and leaves idx_code alone.
int sc9935_16t16_calc_new_v2_test_for_9904(sc9935_oecalc_blk* b, sc9935_16t16* r) {
    if (b == nullptr || r == nullptr) return kSc9935NullRecord;
    const int lines = b->line_num;
    const int n = b->sub_num;
    // The fine region is the first ten columns of every row.
    if (lines < 1 || lines > 64 || n < 10 || n > 64 || lines * n > 64 * 64) return kSc9935Refused;
    creat6to6table(reinterpret_cast<char*>(r->line_order), reinterpret_cast<char*>(r->line_pos),
                   lines);
    // The ten columns are scaled to 13 positions per line in total: 16 lines use 208, and even 64
    // lines use 832, which fits the 1024 entries.
    const double a = 13.0 * lines;
    int low = 0;
    for (int i = 0; i < lines; ++i) {
        double sum = low;
        for (int c = 0; c < 10; ++c) sum += b->oe_tbl[i * n + c];
        low = Sc9935ToInt(sum);
    }
    if (low <= 0) return kSc9935Refused;
    double* st = b->sub_time;
    for (int i = 0; i < lines; ++i)
        for (int c = 0; c < n; ++c) st[i * n + c] = b->oe_tbl[i * n + c] * a / low;
    b->sub_time_scale = a / low;

    int* tc = r->time_code;
    for (int x = 0; x < 1024; ++x) tc[x] = -1;
    double t = 0.0;
    for (int c = 0; c < 10; ++c) {
        for (int row = 0; row < lines; ++row) {
            if (row > 0)
                t += st[(row - 1) * n + c];
            else if (c > 0)
                t += st[(lines - 1) * n + c - 1];
            if (!(t >= 0.0 && t < 1024.0)) continue;
            const int x = static_cast<int>(t);
            // When two cells share a position, the first one keeps it.
            if (tc[x] == -1) tc[x] = c * 64 + r->line_order[row];
        }
    }
    int v = 0;
    for (int x = 0; x < 1024; ++x) {
        if (tc[x] < 0)
            tc[x] = v;
        else
            v = tc[x];
    }

    const int* share = b->sub_share_int;
    for (int i = 0; i < 512; ++i) {
        double e = i;
        int k = 0;
        while (k < n && e >= share[k]) e -= share[k++];
        // An entry past all shares is treated as part of the fine region, so its offset is the
        // full i << 7.
        if (k >= n) k = 0, e = 0;
        if (k <= 9)
            r->seg_code[i] = int_2_floate12(i << 7);
        else
            r->seg_code[i] = (k << 12) + int_2_floate12(std::min(Sc9935ToInt(e) * 128, 65536));
    }
    int fineShare = 0;
    for (int k = 0; k <= 9; ++k) fineShare += share[k];
    // Dividing by a / 128 gives levels per fine position: a share sum of 325 with 16 lines is 325
    // / 1.625 = 200.
    for (int s = 0; s < n; ++s)
        r->seg_scale[s] = double_2_floate15(s <= 9 ? fineShare / (a / 128.0)
                                                   : static_cast<double>(share[s]) * 128 / lines);

    int gray[256] = {0};
    for (int g = 1; g <= 255; ++g) {
        // These are the steps of Decode with two differences: level 0 is raised to 1, and segments
        // up to 9 read time_code.
        const int level = std::max(1, std::min(r->gray_value[g], 65535));
        const int w = r->seg_code[level >> 7];
        if (w < 0) return kSc9935Refused;
        const int s = w >> 12;
        if (s >= 1024) return kSc9935Refused;
        const long long c = (level & 127) + (static_cast<long long>(w & 511) << ((w >> 9) & 7));
        const int word = r->seg_scale[s];
        int m = word & 0x3FF;
        if (m == 0) m = 1;
        const int e = (word >> 10) & 15;
        const long long p = (word & 0x4000) != 0 ? (c >> e) / m : (c << e) / m;
        if (s <= 9) {
            gray[g] = tc[std::min<long long>(p, 1023)];
            continue;
        }
        // The line index is not held to the line count; line_order has 64 slots.
        if (p < 0 || p > 63) return kSc9935Refused;
        gray[g] = s * 64 + r->line_order[p];
    }
    b->gray_code[0] = 0;
    for (int g = 1; g <= 255; ++g) b->gray_code[g] = r->gray_code[g] = gray[g];
    return kSc9935Ok;
}

// This version works from the weights, column sums, gray_time and gray_shift in the block, so the
// OE/R0 step has to fill them first.
int sc9935_16t16_calc_new_v1(sc9935_oecalc_blk* b, sc9935_16t16* r) {
    if (b == nullptr || r == nullptr) return kSc9935NullRecord;
    const int k = b->gray_shift;
    const int cols = b->sub_num;
    const int lines = b->line_num;
    // The coarse step is shifted left by 7 - k.
    if (k < 0 || k > 7 || cols < 1 || cols > 64 || lines < 1 || lines > 64 || lines * cols > 4096)
        return kSc9935Refused;
    creat6to6table(reinterpret_cast<char*>(r->line_order), reinterpret_cast<char*>(r->line_pos),
                   lines);
    const double* weight = b->oe_weight;
    const double* colSum = b->sub_weight_sum;
    const double scale = std::ldexp(1.0, k);
    int d = 1 << k;
    // A first column over 1024 needs a coarser step to fit the 1024 fine positions. With k = 2 and
    // a sum of 1536, d is 6 + 1 = 7, and the table then reaches 7 * 1024 / 4 = 1792.
    if (colSum[0] > 1024.0) d = Sc9935ToInt(scale * colSum[0] / 1024.0) + 1;
    const double y = b->weight_scale;
    auto slot = [&](long long line, int* code, int high) {
        if (line < 0 || line > 63) return false;
        *code = high * 64 + r->line_order[line];
        return true;
    };

    int fine[1024];
    for (int x = 0; x < 1024; ++x) {
        double g = static_cast<double>(d) * x / scale;
        int j = 0;
        // The (column, line) pairs column by column.
        while (j < lines * cols && g >= weight[(j % lines) * cols + j / lines]) {
            g -= weight[(j % lines) * cols + j / lines];
            ++j;
        }
        if (j < lines) {
            const int h = j == 0 ? 0 : std::min(Sc9935ToInt(g / y), 3);
            fine[x] = h * 64 + r->line_order[j & 63];
        } else {
            fine[x] = (j / lines + 3) * 64 + r->line_order[j % lines];
        }
    }
    // Gray codes before any table is written: a refused one leaves them all.
    int gray[256] = {0};
    for (int g = 1; g <= 255; ++g) {
        double v = b->gray_time[g];
        int j = 0;
        while (j < cols && v >= colSum[j]) v -= colSum[j++];
        // Beyond the first column the line index is the rest divided by the first row's width in
        // that column, so slot has to check its range.
        if (j >= 1) {
            if (!slot(Sc9935ToInt(v / weight[j]), &gray[g], j + 3)) return kSc9935Refused;
            continue;
        }
        int line = 0;
        while (line < lines && v >= b->line_first_weight[line]) v -= b->line_first_weight[line++];
        const int h = std::min(Sc9935ToInt(v / y), 3);
        if (line < lines)
            gray[g] = h * 64 + r->line_order[line];
        else if (!slot(Sc9935ToInt(v / weight[1]), &gray[g], 4))
            return kSc9935Refused;
    }

    std::copy(fine, fine + 1024, r->time_code);
    // The widths go into bytes below, so they are scaled by 2^k just when the largest stays under
    // 255; otherwise rshift passes the shift on.
    if (scale * b->max_weight < 255.0) {
        b->weight_unscaled = 0;
        r->rshift = 0;
    } else {
        b->weight_unscaled = 1;
        r->rshift = k;
    }
    auto rounded = [&](int col, bool scaled) {
        return Sc9935ToInt(weight[col] * (scaled ? scale : 1.0) + 0.5);
    };
    for (int i = 0; i < 512; ++i) {
        if (i < 4 * d) {
            r->seg_code[i] = i << 7;
            r->seg_scale[i] = d * 257;
            continue;
        }
        // The weights span 16 - k bits, so entry i starts at i * 128 / 2^k: with k = 2, entry 20
        // is at 640. The rest is shifted back up by k when stored.
        double a = static_cast<double>(i << (7 - k));
        int j = 0;
        while (j < cols && a >= colSum[j]) a -= colSum[j++];
        r->seg_code[i] = (j == 0 ? 0 : (j + 3) << 12) |
                         static_cast<int>((static_cast<unsigned>(Sc9935ToInt(a)) << k) & 0xFFF);
        if (j == 0)
            r->seg_scale[i] = d * 257;
        else if (j < cols - 1)
            r->seg_scale[i] = (rounded(j, true) & 0xFF) +
                              static_cast<int>(static_cast<unsigned>(rounded(j + 1, true)) << 8);
        else
            r->seg_scale[i] = (rounded(cols - 1, b->weight_unscaled == 0) & 0xFF) * 257;
    }
    r->time_step_scale = d;
    b->gray_code[0] = 0;
    for (int g = 1; g <= 255; ++g) b->gray_code[g] = r->gray_code[g] = gray[g];
    return kSc9935Ok;
}
