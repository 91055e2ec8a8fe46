// Mode parameters of the 9935C from the minimum OE width: fixed tables over
// the width, the low-bit count and the pulses choose the mode (factor 4, 2 or
// 1), the equal low subfields K, the first width and the OE unit.
#include <algorithm>

#include "Sc9935bCore.h"
#include "sc9935c.h"

namespace {

// One search result before it is written out: mode 2, 1 or 0 stands for factor 4, 2 or 1.
struct Row {
    int mode, k, first;
    double unit;
};

// The row and the fields derived from it: K + 2 low subfields and 2F(K + 1)
// fine codes per line.
void Write(modeparaforsc9935b* p, int m, const Row& row) {
    // For mode 1 with K 3 and unit 2, f is 2, which gives 5 low subfields, 2 * 2 * 4 = 16 fine
    // codes and a rest width of 32.
    const int f = row.mode == 2 ? 4 : (row.mode == 1 ? 2 : 1);
    p->minoe_req = m;
    p->mode = row.mode;
    p->r0_rest = row.k;
    p->oe_first = row.first;
    p->oe_unit = row.unit;
    p->r0_scale = row.k + 2;
    p->r0_rest_cnt = p->r0_cnt = 2 * f * (row.k + 1);
    p->r0_rest_width = Sc9935ToInt(p->r0_rest_cnt * p->oe_unit);
}

// For other bit counts the searches still return kSc9935Ok but leave the mode, K, first width and
// unit as they were.
bool LadderBits(int bits) {
    return bits == 10 || bits == 11 || bits == 12;
}

double AtLeast(double v, double low) {
    return v < low ? low : v;
}

// The factor-4 tables of bit counts 11 and 12 shared by the first search and v2.
Row Factor4Row(int m, int bits, int b, int l) {
    // Steps count from the low pulse l, while the first width is the larger pulse b. Past l + 2, K
    // drops to 1 and the unit grows instead: m = l + 5 gives unit 4.
    if (bits == 11) {
        if (m <= l + 2) return {2, std::max(m - l, 0), b, 1.0};
        return {2, 1, b, AtLeast(m - l - 1, 1)};
    }
    if (bits == 12) {
        // K climbs to 6 at unit 1, then falls back each time the unit rises: l + 6 is K 6 unit 1,
        // l + 7 is K 4 unit 2, l + 10 is K 5 unit 3, l + 12 is K 4 unit 6.
        if (m <= l + 6) return {2, std::max(m - l, 0), b, 1.0};
        if (m <= l + 9) return {2, m - l - 3, b, 2.0};
        if (m <= l + 11) return {2, m - l - 5, b, 3.0};
        return {2, 4, b, static_cast<double>(m - l - 6)};
    }
    return {2, 0, b, AtLeast(m - l + 1, 1)};
}

}  // namespace

// The steps here sit at fixed widths m; the pulses only set first widths and units. This search
// also resets delta_sel, so a choice from an earlier call does not survive.
int getparabyminoe_sc9935c_v3(int m, int bits, int pulse, int lowPulse, modeparaforsc9935b* p) {
    if (p == nullptr) return kSc9935NullRecord;
    const int b = std::max(pulse, lowPulse);
    p->pulse_min = b;
    p->delta_sel = 0;
    if (!LadderBits(bits)) return kSc9935Ok;
    const int c = m - 4;
    // Integer halving with a floor of 2: a pulse of 7 gives 3, a pulse of 3 gives 2.
    const double half = AtLeast(b / 2, 2);
    Row row;
    if (bits == 11) {
        // The factor falls from 4 to 2 to 1 as m grows. From m = 16 on K stays 11 and the first
        // width and unit move together, so m = 20 gives 9 for both.
        if (c <= 0)
            row = {2, 0, b, 1.0};
        else if (c <= 2)
            row = {2, c, b, static_cast<double>(m - b + 1)};
        else if (c <= 5)
            row = {1, c, b, half};
        else if (c <= 11)
            row = {0, c, b, static_cast<double>(b)};
        else
            row = {0, 11, m - 11, static_cast<double>(m - 11)};
    } else if (bits == 12) {
        // Between 17 and 31 K is held at 12 and the width goes into the first subfield: m = 25
        // gives first 13 and unit 6. At 32 the factor drops to 1 and K restarts at 2.
        if (c <= 0)
            row = {2, 0, b, 1.0};
        else if (c <= 6)
            row = {2, c, b, 1.0};
        else if (c <= 12)
            row = {1, c, b, half};
        else if (m <= 31)
            row = {1, 12, m - 12, AtLeast((m - 12) / 2, 2)};
        else if (m <= 43)
            row = {0, m - 30, b, static_cast<double>(b)};
        else
            row = {0, 14, m - 40, static_cast<double>(m - 40)};
    } else {
        // K runs 0, 1, then 2 to 4 for widths 8 to 10, and stays 4 above that.
        if (m <= 5)
            row = {2, 0, b, 1.0};
        else if (m <= 7)
            row = {1, 1, b, half};
        else if (m <= 10)
            row = {0, m - 6, b, static_cast<double>(b)};
        else
            row = {0, 4, m - 6, static_cast<double>(m - 6)};
        // Widths of 5 and 7 run the delta OE/R0 routines.
        if (m == 5 || m == 7) p->delta_sel = 2;
    }
    Write(p, m, row);
    return kSc9935Ok;
}

// All three bit counts go through Factor4Row, so the mode is always 2; delta_sel is left alone.
int getparabyminoe_sc9935c(int m, int bits, int pulse, int lowPulse, modeparaforsc9935b* p) {
    if (p == nullptr) return kSc9935NullRecord;
    const int b = std::max(pulse, lowPulse);
    p->pulse_min = b;
    if (!LadderBits(bits)) return kSc9935Ok;
    Write(p, m, Factor4Row(m, bits, b, lowPulse));
    return kSc9935Ok;
}

int getparabyminoe_sc9935c_v2(int m, int bits, int pulse, int lowPulse, modeparaforsc9935b* p) {
    if (p == nullptr) return kSc9935NullRecord;
    const int b = std::max(pulse, lowPulse);
    p->pulse_min = b;
    if (!LadderBits(bits)) return kSc9935Ok;
    if (bits != 10) {
        Write(p, m, Factor4Row(m, bits, b, lowPulse));
        return kSc9935Ok;
    }
    // The 10-bit steps count from the larger pulse, not from the low pulse as in Factor4Row.
    const int d = m - b;
    // d = 4 .. 11 or more: K and the added first width.
    static const int kK[8] = {3, 3, 4, 3, 4, 4, 4, 4};
    static const int kAdd[8] = {0, 1, 0, 2, 1, 2, 3, 4};
    Row row;
    if (d <= 0)
        row = {2, 0, b, 1.0};
    else if (d <= 3)
        row = {1, 1, b, d + 1.0};
    else {
        // The clamp keeps the index in 0..7. With b = 3 and m = 10, d is 7 and i is 3, so K is 3
        // and first width and unit are both 5.
        const int i = std::min(d, 11) - 4;
        row = {0, kK[i], b + kAdd[i], static_cast<double>(b + kAdd[i])};
    }
    Write(p, m, row);
    return kSc9935Ok;
}

// The result is mode 2 or 1, never 0, and the first width is always b.
int getparabyminoe_sc9935c_delta(int m, int bits, int pulse, int lowPulse, modeparaforsc9935b* p) {
    if (p == nullptr) return kSc9935NullRecord;
    const int b = std::max(pulse, lowPulse);
    p->pulse_min = b;
    if (!LadderBits(bits)) return kSc9935Ok;
    const int d = m - b;
    Row row;
    if (bits == 10) {
        if (d <= 0)
            row = {2, 0, b, 1.0};
        else if (d == 1)
            row = {2, 0, b, 2.0};
        else if (d <= 3)
            row = {1, 1, b, static_cast<double>(d)};
        else
            row = {1, 1, b, 4.0};
    } else {
        // K stops at 2 and the unit takes over: d of 3, 4 and 5 gives 2, 3 and 4, and d = 6 gives
        // 4 again.
        if (d <= 0)
            row = {2, 0, b, 1.0};
        else if (d <= 2)
            row = {2, d, b, 1.0};
        else if (d <= 5)
            row = {2, 2, b, d - 1.0};
        else
            row = {2, 2, b, d - 2.0};
    }
    Write(p, m, row);
    return kSc9935Ok;
}

int getparabyminoe_sc9935c_delta_x2_l3(int m, int bits, int pulse, int lowPulse,
                                       modeparaforsc9935b* p) {
    if (p == nullptr) return kSc9935NullRecord;
    const int b = std::max(pulse, lowPulse);
    p->pulse_min = b;
    if (!LadderBits(bits)) return kSc9935Ok;
    const int d = m - b;
    // The unit goes 2, 3, 4 for d of 0, 1 and 2 and stays at 4; mode and K are 1 throughout.
    const double unit = d <= 0 ? 2.0 : (d <= 2 ? d + 2.0 : 4.0);
    Write(p, m, Row{1, 1, b, unit});
    return kSc9935Ok;
}
