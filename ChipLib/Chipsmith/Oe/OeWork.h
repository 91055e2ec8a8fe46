#pragma once
// Steps the generic OE routines share: the slot plan of a record, the bit
// histogram, the high-bit run, the halving of the lower bits with its ramp,
// the OE table and the bit weights.
#include <cstdint>

#include "ChipsmithTypes.h"

namespace oework {

// Widths become OE values by truncation; out-of-range values are clamped so
// that no conversion is undefined.
int Trunc(double v);

// Slots of a record: the bit table has bitCols columns, the OE table oeCols.
struct Plan {
    const int32_t* bits = nullptr;
    int rows = 0;
    int bitCols = 0;
    int oeCols = 0;
};

// False for a record the routines cannot read: no record, bit table or OE
// table, no slot or sub-frame, or more than the bit and OE tables may hold.
// A bit table built from the shift table has nHighBits + 1 columns; a record
// that names more slots (mode 124) reads it with its own width, and the slots
// beyond it show no bit. oneLess reads nT - 1 columns into nT - 1 slots.
bool MakePlan(const ntmodext* mode, const int32_t* oeTable, bool oneLess, Plan& plan);

void Histogram(const Plan& plan, int cnt[16]);

// n of the high-bit run: bits n..15 occur at least `threshold` times; 0
// when no bit is rarer.
int HighRun(const int cnt[16], int threshold);

// Error offset E and field G of colour 0, both 0 without a configuration.
void ColourError(int& offset, int& field);

// Bits multiplied by the R0 scale.
constexpr unsigned Bit(int b) {
    return 1u << b;
}

// Lower bits below the boundary, k = n - 2 down to 0, by the halving with
// the fix value added and the minimum OE L as floor; a bit shown at most once
// whose width would fall below 2 L stops the halving. Returns the stop index
// (-1 when the loop runs out); the bits in `scaled` are multiplied by x right
// after their width is computed.
int HalveLowerBits(const int cnt[16], double w[16], int n, int fix, int minOe, unsigned scaled,
                   double x);

// From the lowest bit in use up to the stop index the widths rise linearly
// from L; without a ramp the lowest bit loses the fix value.
void WidthRamp(const int cnt[16], double w[16], int stop, int fix, int minOe);

// OE values of the high bits n..15, rounded down with the remainder carried
// from bit 15 downward: a bit gets one clock more once a whole one has
// accumulated, and the remainder then counts that clock against the width.
// A width below 0 gives 0.
void CarryRound(const double w[16], int n, int v[16]);

// OE table: three identical planes; a slot without a bit gets minOe. With y2
// slot 0 of plane c takes preOe[c] and the slot order moves only the others.
void FillTable(const Plan& plan, int32_t* oe, const int v[16], int minOe, const int32_t* order,
               const int* preOe = nullptr);

// Bit weights: scaled so that bit 15 reports scale / 2, or the raw light
// totals cnt x w when scale is 0.
void Weights(ntmodext* mode, const int cnt[16], const double w[16], double scale);

}  // namespace oework
