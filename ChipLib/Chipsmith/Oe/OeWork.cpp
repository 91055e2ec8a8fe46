// Shared steps of the generic OE routines.
#include "OeWork.h"

#include <cmath>

#include "NeighbourServices.h"
#include "OeRoutines.h"

namespace oework {

namespace {

// Bounds of the tables the routines read and write.
constexpr int kBitTableMax = 4096;
// Counts the entries of all three colour planes together.
constexpr int kOeTableMax = 8192;

}  // namespace

int Trunc(double v) {
    // NaN fails both range comparisons below and would reach the cast, so it is sorted out first.
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
}

bool MakePlan(const ntmodext* mode, const int32_t* oeTable, bool oneLess, Plan& plan) {
    if (mode == nullptr || oeTable == nullptr || mode->pBitTbl == nullptr) return false;
    if (mode->nSub < 1 || mode->nT < (oneLess ? 2 : 1)) return false;
    int bitCols = mode->nT;
    int oeCols = mode->nT;
    if (oneLess) {
        bitCols = oeCols = mode->nT - 1;
    } else if (mode->nHighBits >= 1 && mode->nHighBits + 1 < mode->nT) {
        // With 4 high bits and 8 slots the bit table is read 5 columns wide while the OE table
        // keeps 8.
        bitCols = mode->nHighBits + 1;
    }
    // Dividing the limits keeps the check itself from overflowing, and bounds the index products
    // in Histogram and FillTable.
    if (mode->nSub > kBitTableMax / bitCols || mode->nSub > kOeTableMax / (3 * oeCols))
        return false;
    plan.bits = mode->pBitTbl;
    plan.rows = mode->nSub;
    plan.bitCols = bitCols;
    plan.oeCols = oeCols;
    return true;
}

void Histogram(const Plan& plan, int cnt[16]) {
    for (int b = 0; b < 16; ++b) cnt[b] = 0;
    for (int i = 0; i < plan.rows * plan.bitCols; ++i) {
        const int32_t b = plan.bits[i];
        // Bits outside 0 to 15 are skipped here, and FillTable gives their slots the minimum OE.
        if (b >= 0 && b <= 15) ++cnt[b];
    }
}

// Scans down from bit 15 and stops at the first rarer bit: with bits 12 to 15 shown 60 times, bit
// 11 shown 30 times and a threshold of 60, it returns 12. If bit 15 itself is rarer, it returns
// 16.
int HighRun(const int cnt[16], int threshold) {
    int j = 15;
    while (j >= 0 && cnt[j] >= threshold) --j;
    return j + 1;
}

void ColourError(int& offset, int& field) {
    offset = field = 0;
    double e1 = 0, e2 = 0, e3 = 0, e4 = 0;
    if (GetError(0, &e1, &e2, &e3, &e4) != 0) return;
    // Offsets beyond any OE width are no offsets the widths can carry.
    const int e = Trunc(e1 + 0.5);
    offset = (e > -65536 && e < 65536) ? e : 0;
    field = Trunc(e4 + 0.5);
}

int HalveLowerBits(const int cnt[16], double w[16], int n, int fix, int minOe, unsigned scaled,
                   double x) {
    for (int k = n - 2; k >= 0; --k) {
        // Half of the upper bit's light is spread over this bit's showings: 60 showings of width
        // 100 give 6000, so a bit shown 30 times gets 100 plus fix.
        const double light = cnt[k + 1] * w[k + 1];
        if (cnt[k] >= 2) {
            w[k] = fix + light / (2 * cnt[k]);
            if (scaled & Bit(k)) w[k] *= x;
            if (w[k] < minOe) w[k] = minOe;
            continue;
        }
        // A bit that is not shown ends the halving: its width would divide by 0.
        if (cnt[k] == 0) return k;
        // Tested before the R0 scale is applied, so x does not move the stop index.
        if (Trunc(fix + light / 2) < 2 * minOe) return k;
        w[k] = fix + light / 2;
        if (scaled & Bit(k)) w[k] *= x;
    }
    return -1;
}

void WidthRamp(const int cnt[16], double w[16], int stop, int fix, int minOe) {
    int z = 0;
    while (z < 16 && cnt[z] == 0) ++z;
    if (z == 16) return;
    if (stop >= z) {
        w[z] = minOe;
        // The divisor counts one step past the stop bit, so the line aims at the light of the bit
        // above. With minOe 20, z 0, stop 3 and light 100 the step is 20 and the widths are 20,
        // 40, 60 and 80.
        const double step = (cnt[stop + 1] * w[stop + 1] - w[z]) / (stop - z + 1);
        for (int i = z; i <= stop; ++i) w[i] = minOe + (i - z) * step;
    } else if (w[z] >= minOe - fix) {
        w[z] -= fix;
    }
}

// Fills v from bit n upward only; the caller must set the lower entries before FillTable reads
// them.
void CarryRound(const double w[16], int n, int v[16]) {
    double carry = 0;
    for (int k = 15; k >= n; --k) {
        v[k] = Trunc(w[k]);
        // Three widths of 10.6 become 10, 10 and 11: the carry reaches 1.2 after the second, and
        // the third takes the extra clock.
        if (carry >= 1.0) {
            ++v[k];
            carry -= 1.0;
        }
        carry += w[k] - v[k];
        if (v[k] < 0) v[k] = 0;
    }
}

void FillTable(const Plan& plan, int32_t* oe, const int v[16], int minOe, const int32_t* order,
               const int* preOe) {
    const int plane = plan.rows * plan.oeCols;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < plan.rows; ++r)
            for (int s = 0; s < plan.oeCols; ++s) {
                int32_t& slot = oe[c * plane + r * plan.oeCols + s];
                if (preOe != nullptr && s == 0) {
                    slot = preOe[c];
                    continue;
                }
                // A column beyond the bit table, which a wider slot plan or the order can name,
                // reads as no bit.
                const int col = order != nullptr ? order[s] : s;
                const int32_t b =
                    (col >= 0 && col < plan.bitCols) ? plan.bits[r * plan.bitCols + col] : -1;
                slot = (b >= 0 && b <= 15) ? v[b] : minOe;
            }
}

void Weights(ntmodext* mode, const int cnt[16], const double w[16], double scale) {
    if (mode->pWeights == nullptr) return;
    double total = 2 * (cnt[15] * w[15]);
    // Without light in bit 15 there is nothing to scale against; this makes the factor 1, so the
    // raw totals are stored.
    if (total <= 0) total = scale;
    for (int b = 0; b < 16; ++b)
        mode->pWeights[b] = scale == 0 ? cnt[b] * w[b] : cnt[b] * w[b] * scale / total;
}

}  // namespace oework
