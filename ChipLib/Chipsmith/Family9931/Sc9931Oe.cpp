// 9931 OE routines: the bit of every row, the per-bit counts and widths, and
// the OE table of the equal-column, gamma-split, small-OE and test layouts.
#include <cmath>

#include "Frame16t16.h"
#include "Sc9931Chain.h"

extern "C" {

// Works out how long each row and column of the display is lit, from a mode's shift table and row
// timing. CommonFrame checks the record, assigns a bit to every row and counts how often each bit
// is shown. Each routine then sets the low-bit widths and the high-column widths in the work
// record, and WriteTable comes last to combine them into the caller's table and oe_copy. The later
// chain steps read oe_copy, row_bit, bit_count and gamma from that work record.
sc9931_oecalc_blk extdata;
int32_t testoetable[4096];

// With 12 rows, e 2 and g 1, entry 2 (13) goes to the six even rows and entries 3 to 8 to the odd
// ones. The closing -1 is therefore read as a row too: it names no bit and gets the fallback
// width.
const int32_t T3_12_SFT[9] = {15, 14, 13, 10, 11, 12, 9, 8, -1};
const int32_t T3_32_SFT[19] = {15, 14, 13, 12, 8, 11, 7, 12, 6, 10, 5, 12, 4, 11, 3, 12, 2, 9, -1};
const int32_t T3_40_SFT[23] = {15, 14, 13, 7,  12, 11, 6, 9,  5,  12, 10, 8,
                               4,  7,  12, 11, 3,  9,  2, 12, 10, 8,  -1};
const int32_t T3_50_SFT[28] = {15, 14, 13, 10, 12, 12, 11, 12, 12, 11, 4, 5, 6, 7,
                               8,  10, 12, 12, 11, 12, 12, 11, 9,  0,  1, 2, 3, -1};
const int32_t T3_64_SFT_16[35] = {15, 14, 13, 10, 11, 12, 12, 12, 11, 12, 12, 11, 10, 9, 4, 5, 6, 7,
                                  8,  10, 11, 12, 12, 12, 11, 12, 12, 11, 10, 9,  0,  1, 2, 3, -1};
const int32_t T4_64_SFT_A[36] = {15, 14, 13, 12, 11, 10, 11, 8, 11, 10, 11, 4,
                                 11, 10, 11, 6,  11, 10, 11, 3, 2,  1,  0,  9,
                                 11, 10, 11, 5,  11, 10, 11, 7, 11, 10, 11, -1};
const int32_t T5_64_SFT[37] = {15, 14, 13, 12, 11, 10, 8,  10, 7,  9,  6,  10, 2,
                               10, 5,  10, 4,  9,  3,  10, 1,  10, 8,  10, 7,  9,
                               6,  10, 0,  10, 5,  10, 4,  9,  3,  10, -1};
const int32_t T6_64_SFT[38] = {15, 14, 13, 12, 11, 10, 9, 7, 9, 5, 8, 6, 9, 2, 9, 7, 9, 4, 8,
                               3,  9,  1,  9,  7,  9,  5, 8, 6, 9, 0, 9, 7, 9, 4, 8, 3, 9, -1};
const int32_t T6_64_SFT_smalloe[38] = {15, 14, 13, 12, 11, 10, 7, 8, 9, 4, 9, 8, 6,
                                       9,  7,  8,  9,  3,  9,  8, 5, 9, 7, 8, 9, 2,
                                       9,  8,  6,  9,  7,  8,  9, 1, 9, 8, 0, -1};

// Entries 0 to 15 weigh the low bits and entry 16 is the divisor for the whole frame time. In the
// third table below, a frame time of 40980 over 4098 gives a unit of 10, so bit 0 gets 20.
const double T3_50_SFT_16_m0_oekval[17] = {2,  3,  4,  5,  4,  8,  12, 16,  20,
                                           32, 32, 32, 32, 22, 22, 22, 4404};
const double T3_50_SFT_16_m1_oekval[17] = {2,  3,  4,  5,  4,  8,  12, 16,  16,
                                           16, 16, 16, 16, 12, 24, 24, 4210};
const double T3_64_SFT_16_oekval[17] = {2,  3,  4,  5,  4,  8,  12, 16,  20,
                                        20, 20, 20, 20, 16, 16, 16, 4098};
const double T3_64_SFT_16_m1_oekval[17] = {2, 3, 4,  5,  4, 6,  8,  10,  8,
                                           8, 8, 10, 10, 8, 19, 19, 4162};
const double t4_64_oekvalue_A_m0[17] = {2,  3,  4,  8,  18, 18, 18, 18,  18,
                                        18, 18, 18, 16, 16, 16, 16, 8183};
const double t4_64_oekvalue_A_m1[17] = {2, 3, 4, 8, 9, 9, 9, 9, 9, 9, 9, 9, 8, 8, 8, 8, 8183};

}  // extern "C"

namespace {

using frame16t16::Trunc;

constexpr int kRows = 256;
constexpr int kOeEntries = 4096;

struct Frame {
    const modeparaforsc9931* m = nullptr;
    sc9931_oecalc_blk* w = nullptr;
    int R = 0;  // rows
    int K = 0;  // columns
    int e = 0;  // high bits
    int g = 0;  // shift lead
    int N = 0;  // code width
    int minOe = 0;
    int minOnEntry = 0;
    double f = 0;  // low scale
    bool fixedMinimum = false;
};

// Shift-table entries the frame reads: the even-row bit, one per odd row and
// the counted ones.
int ShiftEntries(int R, int e, int g) {
    // The larger of the last odd-row index and the last counted index: 12 rows, e 2 and g 1 give 8
    // and 7, so 9 entries are read.
    const int odd = e + g + (R - 1) / 2;
    const int counted = R / 2 + e + g - 2;
    return (odd > counted ? odd : counted) + 1;
}

// Common frame: row bits and bit counts. False for a record the chain cannot
// run on. wide: the clearing and counting bounds of the variants.
bool CommonFrame(oecalcpara* rec, bool wide, Frame& fr) {
    if (rec == nullptr || rec->mode == nullptr) return false;
    const modeparaforsc9931* m = rec->mode;
    fr.m = m;
    fr.minOe = rec->min_oe;
    fr.minOnEntry = rec->min_oe;
    fr.f = rec->low_scale;
    if (fr.f >= 8.0) {
        // Widths are planned with a minimum of 4, and the record takes it too because GammaSplit
        // reads its floor there. The entered minimum survives only in minOnEntry, which later
        // overwrites the low widths.
        fr.minOe = 4;
        rec->min_oe = 4;
        fr.f = 1.0;
        fr.fixedMinimum = true;
    }
    // A negative minimum would give negative widths, which the image words
    // cannot hold.
    if (fr.minOe < 0) return false;
    fr.w = static_cast<sc9931_oecalc_blk*>(const_cast<void*>(m->pExtData));
    if (fr.w == nullptr) return false;
    // Kept for Calc16t16Sc9931, which takes its gamma from the work record.
    fr.w->gamma = rec->gamma;
    if (m->pShiftTable == nullptr) return false;
    fr.R = m->subframeCount9931;
    fr.K = m->tWeight9931;
    fr.e = m->tSteps9931;
    fr.g = m->lineUnitsB9931;
    fr.N = wide ? 32 : m->n16;
    if (fr.R < 2 || fr.R > kRows || fr.K < 2 || fr.R * fr.K > kOeEntries || fr.e < 1 || fr.e > 15 ||
        fr.g < 1 || fr.N < 1 || fr.N > 32 || rec->oe_table == nullptr)
        return false;
    const int32_t* S = m->pShiftTable;
    const int R = fr.R, e = fr.e, g = fr.g;
    if (ShiftEntries(R, e, g) > 64) return false;
    // Even rows share entry e and odd rows take successive entries. The result is rotated by 2 *
    // (e + g) rows, so with 12 rows, e 2 and g 1 source row 0 lands on row 6 and row 6 on row 0.
    for (int r = 0; r < R; ++r) {
        const int source = r % 2 == 0 ? e : e + g + r / 2;
        int target = r + 2 * (e + g);
        while (target >= R) target -= R;
        fr.w->row_bit[target] = S[source];
    }
    for (int i = 0; i < fr.N; ++i) {
        fr.w->bit_count[i] = 0;
        fr.w->bit_width[i] = 0;
        fr.w->low_oe[i] = 0;
    }
    const int bound = wide ? 31 : fr.N;
    // Entries before e + g - 1 are shown on every row, that entry on half of them and each later
    // one once; a bit listed several times adds up.
    for (int i = 0; i <= R / 2 + e + g - 2; ++i) {
        const int b = S[i];
        if (b < 0 || b >= bound) continue;
        if (i < e + g - 1)
            fr.w->bit_count[b] += R;
        else if (i == e + g - 1)
            fr.w->bit_count[b] += R / 2;
        else
            fr.w->bit_count[b] += 1;
    }
    return true;
}

// Halving from the top low bit with the minimum handling.
void LowWidths(Frame& fr, double total) {
    sc9931_oecalc_blk& w = *fr.w;
    const int32_t* S = fr.m->pShiftTable;
    const int top = S[fr.e + fr.g - 1];
    if (top < 0 || top >= 31) return;
    const int minOe = fr.minOe;
    int s = 0;
    int n = 0;
    int h = 0;
    bool noted = false;
    // The top bit gets half the total time spread over its showings, and each lower bit half the
    // time of the one above. With total 1024 and 32 showings the top is 16 wide; a next bit with 8
    // showings is 32 * 16 / 2 / 8 = 32. Along the way s counts widths under the minimum, n the
    // bits shown once, and h is the highest of those.
    for (int k = top; k >= 0; --k) {
        double width = 0;
        if (w.bit_count[k] < 1)
            width = 0;
        else if (k == top)
            width = total / 2 / w.bit_count[k];
        else
            width = w.bit_count[k + 1] * w.bit_width[k + 1] / 2 / w.bit_count[k];
        w.bit_width[k] = width;
        if (width > 0) {
            if (width < minOe)
                ++s;
            else
                w.low_oe[k] = Trunc(width + 0.5);
        }
        if (w.bit_count[k] == 1) {
            ++n;
            if (!noted) {
                h = k;
                noted = true;
            }
        }
    }
    // Lowest bit of the once-shown run, taken as n neighbouring bits ending at h.
    const int k0 = h + 1 - n;
    auto ramp = [&](int from, int to, int d) {
        for (int k = from; k <= to; ++k)
            if (k >= 0) w.low_oe[k] = Trunc((k - k0) * static_cast<double>(d) + minOe + 0.5);
    };
    // Too many short widths: shared bits are raised to the minimum and the once-shown ones climb
    // from it in even steps. Minimum 8 with n 4 gives 8, 10, 12, 14.
    if (s > n) {
        for (int k = h + 1; k <= top; ++k)
            if (w.bit_width[k] < minOe) w.low_oe[k] = minOe;
        // Nothing to interpolate without a once-shown bit.
        if (n > 0) ramp(k0, h, minOe / n);
    } else if (n > 1 && s >= n - 1) {
        // The highest once-shown bit is set to twice the minimum and the rest climb towards it:
        // minimum 8 with n 5 gives 8, 10, 12, 14, then 16.
        w.low_oe[h] = 2 * minOe;
        ramp(k0, h - 1, minOe / (n - 1));
    } else if (n > 1 && s > 0) {
        // Only a few are short, so the ramp runs up to the first width that is already twice the
        // minimum: 20 three bits up, with minimum 8, gives 8, 12, 16 below it.
        int l = k0;
        for (int k = k0; k <= h; ++k)
            if (k >= 0 && w.low_oe[k] >= 2 * minOe) {
                l = k;
                break;
            }
        if (l > k0) ramp(k0, l - 1, (w.low_oe[l] - minOe) / (l - k0));
    }
}

// The fixed minimum, then the fixed low-width table where the mode has one.
void FixedLowWidths(const Frame& fr, double F, bool useWeights) {
    sc9931_oecalc_blk& w = *fr.w;
    const int low = fr.N - fr.e;
    // Runs before the weights, so a mode with a weight table overrides the fixed minimum.
    if (fr.fixedMinimum)
        for (int k = 0; k < low && k < 32; ++k) w.low_oe[k] = fr.minOnEntry;
    const double* q = fr.m->pOeK;
    if (!useWeights || q == nullptr || !(q[fr.N] != 0)) return;
    const double unit = F / q[fr.N];
    for (int k = 0; k < low && k < 32; ++k) w.low_oe[k] = Trunc(q[k] * unit + 0.5);
}

// Gamma split of the high columns above the given low-part time.
void GammaSplit(const Frame& fr, oecalcpara* rec, double F, double threshold) {
    sc9931_oecalc_blk& w = *fr.w;
    for (int v = 0; v < 256; ++v) w.level_curve[v] = std::pow(v / 255.0, rec->gamma) * F;
    for (int i = 0; i < 64; ++i) w.level_split[i] = -1;
    for (int v = 0; v < 256; ++v)
        if (w.level_curve[v] >= threshold) {
            w.level_split[0] = v;
            break;
        }
    // No level reaches the low part: the columns split the whole curve.
    if (w.level_split[0] < 0) w.level_split[0] = 0;
    // level_split has 64 slots and also holds the starting point, hence at most 63 columns. They
    // share the remaining grays evenly: a start at 15 with 4 columns gives 75, 135, 195, 255.
    const int cols = fr.K - 1 < 64 ? fr.K - 1 : 63;
    const double d = (255.0 - w.level_split[0]) / cols;
    const int floor = rec->min_oe + rec->pulse;
    for (int c = 1; c <= cols; ++c) {
        int at = w.level_split[0] + Trunc(c * d);
        at = at > 255 ? 255 : at;
        w.level_split[c] = at;
        w.level_seg[c - 1] = w.level_curve[at] - w.level_curve[w.level_split[c - 1]];
        // Each column gets the light between its two split points, spread over the rows and held
        // at or above the minimum plus the pulse.
        int oe = Trunc(w.level_seg[c - 1] / fr.R + 0.5);
        if (oe < floor) oe = floor;
        w.hi_oe[c - 1] = oe;
    }
}

void WriteTable(const Frame& fr, oecalcpara* rec, int fallback, bool split, int highOe) {
    sc9931_oecalc_blk& w = *fr.w;
    for (int r = 0; r < fr.R; ++r)
        for (int c = 0; c < fr.K; ++c) {
            int v = 0;
            if (c == 0) {
                const int b = w.row_bit[r];
                const int k = b >= 0 && b < 32 ? b : fallback;
                v = k >= 0 && k < 32 ? w.low_oe[k] : 0;
            } else {
                v = split ? w.hi_oe[c - 1 < 64 ? c - 1 : 63] : highOe;
            }
            rec->oe_table[r * fr.K + c] = v;
            w.oe_copy[r * fr.K + c] = v;
        }
}

}  // namespace

extern "C" {

oecalcpara* OecalcSc9931(oecalcpara* rec) {
    Frame fr;
    if (!CommonFrame(rec, false, fr)) return nullptr;
    const int mode = fr.m->nVariant9931;
    if (mode == 2) return rec;
    if (mode != 0 && mode != 1) return nullptr;
    // The product is formed unsigned, so a large one wraps instead of being a signed overflow.
    const double F = static_cast<double>(
        static_cast<int32_t>(static_cast<uint32_t>(rec->row_time) * static_cast<uint32_t>(fr.R)));
    const int fallback = fr.N - fr.e - fr.g;
    if (mode == 0) {
        // The low part weighs f and each of the 2^e - 1 high steps weighs 1: with f 1 and e 2, B
        // is a quarter of the frame time.
        const double B = F / (fr.f - 1 + std::ldexp(1.0, fr.e));
        LowWidths(fr, B * fr.f);
        FixedLowWidths(fr, F, true);
        WriteTable(fr, rec, fallback, false, Trunc(B / fr.R + 0.5));
        return rec;
    }
    const double T = fr.R * rec->low_time;
    LowWidths(fr, T);
    GammaSplit(fr, rec, F, T);
    FixedLowWidths(fr, F, true);
    WriteTable(fr, rec, fallback, true, 0);
    return rec;
}

oecalcpara* OecalcSc9931_t6_64_m1_small_oe(oecalcpara* rec) {
    Frame fr;
    if (!CommonFrame(rec, true, fr)) return nullptr;
    sc9931_oecalc_blk& w = *fr.w;
    const double F = static_cast<double>(
        static_cast<int32_t>(static_cast<uint32_t>(rec->row_time) * static_cast<uint32_t>(fr.R)));
    double b[11];
    b[0] = fr.minOe;
    const double quarter = b[0] / 4;
    const double t =
        quarter < 1 ? 1.0 : std::floor(quarter) + (quarter > std::floor(quarter) ? 1 : 0);
    // Builds fixed widths from the minimum: with 4, t is 1, bits 0 to 4 get 4 to 8, bits 5 to 9
    // get 8 + 7 + 1 - 4 = 12, and bit 10 gets 10.5.
    for (int k = 1; k <= 4; ++k) b[k] = b[k - 1] + t;
    b[5] = b[4] + b[3] + t - b[0];
    for (int k = 6; k <= 9; ++k) b[k] = b[5];
    b[10] = b[5] * 28 / 32;
    for (int k = 0; k < 32; ++k) w.bit_width[k] = k <= 10 ? b[k] : 0;
    const int low = 16 - fr.e;
    for (int k = 0; k < low && k < 32; ++k) w.low_oe[k] = Trunc(w.bit_width[k]);
    GammaSplit(fr, rec, F, 63 * b[10]);
    // Comes after GammaSplit, whose threshold rests on the planned widths rather than on these.
    if (fr.fixedMinimum)
        for (int k = 0; k < low && k < 32; ++k) w.low_oe[k] = fr.minOnEntry;
    WriteTable(fr, rec, 16 - fr.e - fr.g, true, 0);
    return rec;
}

oecalcpara* OecalcSc9931_t3_64_m1_test_oe(oecalcpara* rec) {
    Frame fr;
    if (!CommonFrame(rec, true, fr)) return nullptr;
    sc9931_oecalc_blk& w = *fr.w;
    const double F = static_cast<double>(
        static_cast<int32_t>(static_cast<uint32_t>(rec->row_time) * static_cast<uint32_t>(fr.R)));
    w.bit_width[0] = fr.minOe;
    const int low = 16 - fr.e;
    for (int k = 0; k < low && k < 32; ++k) w.low_oe[k] = fr.minOe;
    // All low bits have the same width here, and the high columns start at the gray reaching 64 of
    // them: 256 for a minimum of 4.
    GammaSplit(fr, rec, F, 64.0 * fr.minOe);
    if (fr.fixedMinimum)
        for (int k = 0; k < low && k < 32; ++k) w.low_oe[k] = fr.minOnEntry;
    WriteTable(fr, rec, 16 - fr.e - fr.g, true, 0);
    return rec;
}

}  // extern "C"
