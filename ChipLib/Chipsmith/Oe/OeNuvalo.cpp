// OE routines of the Nuvalo 5 T, 3 T and 4 T modes of the new 16-to-16 mode
// and of the 22-bit 5 T modes of the 9961: the high bits by fixed light
// shares, the low bits as fixed multiples of a base taken from them.
#include <cmath>

#include "OeRoutines.h"
#include "OeWork.h"
#include "configDLL6619.h"

using namespace oework;

extern "C" {

// Repeated layout, 8 blocks of 22 20 21 23 19 18 17 16 and the block's low pair.
const int32_t T5_80_22B_SHIFTTBL[80] = {
    22, 20, 21, 23, 19, 18, 17, 16, 2,  12, 22, 20, 21, 23, 19, 18, 17, 16, 3, 8,
    22, 20, 21, 23, 19, 18, 17, 16, 4,  15, 22, 20, 21, 23, 19, 18, 17, 16, 7, 14,
    22, 20, 21, 23, 19, 18, 17, 16, 11, 14, 22, 20, 21, 23, 19, 18, 17, 16, 5, 9,
    22, 20, 21, 23, 19, 18, 17, 16, 13, 15, 22, 20, 21, 23, 19, 18, 17, 16, 6, 10};
// Same blocks with other low pairs. In both tables bits 16 to 23 come eight times, 14 and 15
// twice, 2 to 13 once, and 0 and 1 not at all, which fits the zero widths Oe22Bit gives those two.
const int32_t T5_80_22B_SHIFTTBL_s[80] = {
    22, 20, 21, 23, 19, 18, 17, 16, 2, 6, 22, 20, 21, 23, 19, 18, 17, 16, 10, 14,
    22, 20, 21, 23, 19, 18, 17, 16, 3, 7, 22, 20, 21, 23, 19, 18, 17, 16, 12, 15,
    22, 20, 21, 23, 19, 18, 17, 16, 4, 8, 22, 20, 21, 23, 19, 18, 17, 16, 11, 14,
    22, 20, 21, 23, 19, 18, 17, 16, 5, 9, 22, 20, 21, 23, 19, 18, 17, 16, 13, 15};
}

namespace {

// Size of the per-bit arrays, so the top bit passed to Open must stay below it.
constexpr int kMaxBits = 24;

// What every routine of this file shares: the record, the error offset and
// level, the width of an out-of-range period and the counts of bits 0..top.
struct Frame {
    Plan plan;
    int offset = 0, level = 0;
    int lowWidth = 0;
    int top = 15;
    double budget = 0;
    int count[kMaxBits] = {};
    double width[kMaxBits] = {};
};

// Prepares the frame and only reads the OE table, so a routine can still refuse afterwards without
// having changed it. Close does the writing.
bool Open(Frame& f, int top, int budget, int pulseSum, const int32_t* oe, const ntmodext* mode) {
    if (!MakePlan(mode, oe, false, f.plan)) return false;
    ColourError(f.offset, f.level);
    f.top = top;
    f.lowWidth = pulseSum - m_nPulse + m_nLowPulse;
    if (f.lowWidth < m_nLowPulse) f.lowWidth = m_nLowPulse;
    // The budget is enlarged by one error offset per nT; Close takes the offset off each bit width
    // again, except at level 63.
    f.budget = budget + double(mode->nT) * f.offset;
    for (int i = 0; i < f.plan.rows * f.plan.bitCols; ++i) {
        const int32_t b = f.plan.bits[i];
        // Entries outside 0 to top are not counted, and Close gives their slots lowWidth.
        if (b >= 0 && b <= top) ++f.count[b];
    }
    return true;
}

// Guards the divisions by count: a bit missing from the plan would otherwise divide by zero.
bool Shown(const Frame& f, int from, int to) {
    for (int b = from; b <= to; ++b)
        if (f.count[b] == 0) return false;
    return true;
}

int Close(Frame& f, int32_t* oe, ntmodext* mode, const int32_t* order, double scale) {
    int v[kMaxBits];
    for (int b = f.top; b >= 0; --b) {
        // Rounds first, then takes off the offset, and applies the floor last, so no bit falls
        // below the low level: 100.6 with offset 3 gives 98.
        v[b] = Trunc(f.width[b] + 0.5);
        if (f.level != 63) v[b] -= f.offset;
        if (v[b] < m_nLowPulse) v[b] = m_nLowPulse;
    }
    const Plan& p = f.plan;
    const int plane = p.rows * p.oeCols;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < p.rows; ++r)
            for (int s = 0; s < p.oeCols; ++s) {
                // The order table maps an OE slot to a bit column; without one the slot number is
                // used. A column outside the plan gives -1 and so the low width.
                const int col = order != nullptr ? order[s] : s;
                const int32_t b = (col >= 0 && col < p.bitCols) ? p.bits[r * p.bitCols + col] : -1;
                oe[c * plane + r * p.oeCols + s] = (b >= 0 && b <= f.top) ? v[b] : f.lowWidth;
            }
    if (mode->pWeights != nullptr) {
        // Scales the weights so that the top bit gets half of scale, 32768 for 65536. They come
        // from the unrounded widths, before offset and floor, and fill top + 1 entries.
        double total = 2 * f.count[f.top] * f.width[f.top];
        if (total <= 0) total = scale;
        for (int b = 0; b <= f.top; ++b)
            mode->pWeights[b] = f.count[b] * f.width[b] * scale / total;
    }
    return 0;
}

// The 3 T and 4 T Nuvalo modes: halving from half the budget.
int Nuvalo56(double divisor, int budget, int pulseSum, int fix, double r0, int32_t* oe,
             ntmodext* mode, int32_t* order) {
    Frame f;
    if (!Open(f, 15, budget, pulseSum, oe, mode) || !Shown(f, 10, 15)) return kOeRefused;
    f.width[15] = f.budget / 2;
    // Width times count halves from one bit to the next, before fix is added. With width 3200
    // shown twice at bit 15, a bit 14 shown once also gets 3200 plus fix. As each step starts from
    // the previous width, fix carries on downwards.
    for (int b = 14; b >= 10; --b)
        f.width[b] = fix + f.width[b + 1] * f.count[b + 1] / (2 * f.count[b]);
    // Must follow the chain, since it uses the finished bit 10. Width 27 shown four times with r0
    // = 1 and divisor 54 gives base 2, hence 2 for bit 0 and 12 for bit 9.
    const double base = f.width[10] * f.count[10] * r0 / divisor;
    const int share[10] = {1, 2, 3, 3, 3, 6, 6, 6, 6, 6};
    for (int b = 0; b <= 9; ++b) f.width[b] = share[b] * base;
    return Close(f, oe, mode, order, 65535);
}

enum class Low22 { Five60, Five80, Five80s };

// The 22-bit modes: halving from half the budget down to the lowest bit shown
// more than once, bit 17 widened by the R0 scale; the low part follows from
// bit 16 (or 15).
int Oe22Bit(Low22 kind, int budget, int pulseSum, int fix, double r0, int32_t* oe, ntmodext* mode,
            int32_t* order) {
    Frame f;
    if (!Open(f, 23, budget, pulseSum, oe, mode)) return kOeRefused;
    int lowest = 0;
    // Finds the highest bit shown exactly once and starts one above it. With the counts of the
    // 80-slot tables that is bit 13, so the chain ends at 14. If no bit is shown once, the chain
    // runs to bit 0.
    for (int b = 23; b >= 0; --b)
        if (f.count[b] == 1) {
            lowest = b + 1;
            break;
        }
    // The low part needs the chain down to bit 16, and the chain every count.
    if (lowest > 16 || !Shown(f, lowest, 23)) return kOeRefused;
    f.width[23] = Trunc(f.budget) / 2;
    for (int b = 22; b >= lowest; --b) {
        f.width[b] = f.width[b + 1] * f.count[b + 1] / f.count[b] / 2 + fix;
        // Applied inside the chain, so bit 16 and the low part derived from it carry the R0 scale
        // too.
        if (b == 17) f.width[b] *= r0;
    }
    double* w = f.width;
    double x = 0;
    // Each case sets all of bits 0 to 15 and so replaces what the chain left below bit 16. A width
    // of 0 ends as m_nLowPulse in Close if the bit is in the plan.
    switch (kind) {
        case Low22::Five60:
            w[15] = w[14] = w[13] = w[12] = w[16];
            // A bit 16 width of 160 gives x = 10, so bit 11 gets 90 and bit 4 gets 30.
            x = w[16] / 16;
            w[11] = 9 * x;
            w[10] = 6 * x;
            w[9] = 5 * x;
            w[8] = 4 * x;
            w[7] = 3 * x;
            w[6] = 5 * x;
            w[5] = 4 * x;
            w[4] = 3 * x;
            w[3] = w[2] = w[1] = w[0] = 0;
            break;
        case Low22::Five80s:
            // A bit 16 width of 100 gives 80 for bits 15 to 10 and x = 8, so bit 9 gets 32 and bit
            // 5 gets 56.
            w[15] = w[16] * 4 / 5;
            for (int b = 14; b >= 10; --b) w[b] = w[15];
            x = w[15] / 10;
            for (int b = 9; b >= 6; --b) w[b] = 4 * x;
            w[5] = 7 * x;
            w[4] = 6 * x;
            w[3] = 5 * x;
            w[2] = 4 * x;
            w[1] = w[0] = 0;
            break;
        case Low22::Five80:
            w[15] = w[14] = w[13] = w[12] = w[16];
            w[11] = w[16] * 2 / 3;
            w[10] = w[11];
            // A bit 16 width of 120 gives 80 for bits 11 and 10 and x = 10, so bit 9 gets 40 and
            // bit 4 gets 50.
            x = w[11] / 8;
            w[9] = w[8] = 4 * x;
            w[7] = w[6] = w[5] = 3 * x;
            w[4] = 5 * x;
            w[3] = 4 * x;
            w[2] = 3 * x;
            w[1] = w[0] = 0;
            break;
    }
    return Close(f, oe, mode, order, 65536);
}

}  // namespace

int oecalc_5t_60_Nuvalo(int budget, int pulseSum, int fix, double r0, int32_t* oe, ntmodext* mode,
                        int32_t* order) {
    Frame f;
    if (!Open(f, 15, budget, pulseSum, oe, mode) || !Shown(f, 10, 15)) return kOeRefused;
    // Unlike Nuvalo56, each width is taken straight from the budget, so fix is added once per bit
    // and does not build up. A budget of 6400 gives step 100: bit 15 gets 3200 plus fix, and bit
    // 10, shown once against four times for bit 15, gets 400 plus fix.
    const double step = f.budget / 64;
    for (int b = 15; b >= 10; --b)
        f.width[b] = fix + double(1 << (b - 10)) * step * f.count[15] / f.count[b];
    const double base = f.width[10] * f.count[10] * r0 / 138;
    const int share[10] = {2, 3, 2, 4, 6, 6, 6, 6, 6, 9};
    for (int b = 0; b <= 9; ++b) f.width[b] = share[b] * base;
    return Close(f, oe, mode, order, 65535);
}

int oecalc_3t_56_Nuvalo(int budget, int pulseSum, int fix, double r0, int32_t* oe, ntmodext* mode,
                        int32_t* order) {
    return Nuvalo56(54, budget, pulseSum, fix, r0, oe, mode, order);
}

// Differs from the 3 T routine in the divisor alone; the larger one makes the ten low bits
// narrower for the same bit 10.
int oecalc_4t_56_Nuvalo(int budget, int pulseSum, int fix, double r0, int32_t* oe, ntmodext* mode,
                        int32_t* order) {
    return Nuvalo56(66, budget, pulseSum, fix, r0, oe, mode, order);
}

int oecalc_5t_60_22B_(int budget, int pulseSum, int fix, double r0, int32_t* oe, ntmodext* mode,
                      int32_t* order) {
    return Oe22Bit(Low22::Five60, budget, pulseSum, fix, r0, oe, mode, order);
}

int oecalc_5t_80_22B_(int budget, int pulseSum, int fix, double r0, int32_t* oe, ntmodext* mode,
                      int32_t* order) {
    return Oe22Bit(Low22::Five80, budget, pulseSum, fix, r0, oe, mode, order);
}

int oecalc_5t_80_22B_s(int budget, int pulseSum, int fix, double r0, int32_t* oe, ntmodext* mode,
                       int32_t* order) {
    return Oe22Bit(Low22::Five80s, budget, pulseSum, fix, r0, oe, mode, order);
}
