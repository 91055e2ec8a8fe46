#pragma once
// Steps the 16-to-16 calculators of the 9935 family (and the 9931) share: the
// line width, the scan class, the limited and floored OE values, the version-9
// word layout, the table copies into the image, the default words and the
// scan text file.
#include <cstdint>

#include "ChipsmithExport.h"
#include "ChipsmithTypes.h"

namespace frame9935 {

// Pulse plus low pulse: the shortest OE word.
CHIPSMITH_EXPORT int PulseSum();
// OELIMIT of x, and the larger of x and the low pulse plus the pulse.
CHIPSMITH_EXPORT int Limited(long long x);
CHIPSMITH_EXPORT int Floored(long long x);
// Line width of the row in force before the pulse margins.
CHIPSMITH_EXPORT int LineWidth(const ScanModeResult& row);
// 16 above 57 lines, then 32 (above 52 when threeWay), else 64.
CHIPSMITH_EXPORT int ScanClass(bool threeWay);
// The row in force; null when the table holds none.
CHIPSMITH_EXPORT ScanModeResult* DefaultRow();
// Colour order applied to a triple; orders 6 and 7 count as RGB.
CHIPSMITH_EXPORT void InOrder(const int in[3], int out[3]);
CHIPSMITH_EXPORT void InOrder(const double in[3], double out[3]);
// Separate colour forms: row-decoder modes 2, 10 and 11.
CHIPSMITH_EXPORT bool SeparateMode();
// An OE value into bits 3 to 15; direct at exactly that word, or mapped.
CHIPSMITH_EXPORT void PutOe(int word, int value, bool direct);
// The record's shift into bits 0 to 1 of IP_ADDR + 8, cut to the field.
CHIPSMITH_EXPORT void PutShift(int shift);
// Bit reversal and reorder tables of the record for n sub-frames.
CHIPSMITH_EXPORT void Reorder(int n);

// Common-mode error of the level-1 words of the version-9 layout.
enum class LevelError { AllRed, RedLastElseGreen };
// Level words (Q1) and pulse words (Q2, when pulseWords) of n sub-frames and
// l levels; viaReorder reads the rows through the reorder table.
CHIPSMITH_EXPORT void LevelWords(int n, int l, int d, bool viaReorder, int pulseAdd, LevelError e,
                                 bool pulseWords);
// First-frame words of position p (Q3) from values already in colour order.
CHIPSMITH_EXPORT void FirstFrameWords(int p, const int e[3]);
// Per-sub-frame words of sub-frame k of n (Q4): R0 values and first-line
// values in red, green, blue order, and the fill value.
CHIPSMITH_EXPORT void SubFrameWords(int k, int n, const int rgb[3], const int first[3], int fill);
// Q6 with the last fill value, then Q7.
CHIPSMITH_EXPORT void EndWords(int n, int lastFill);

// Table copies: the table layout, or the packed one (after the caller's
// packing step).
CHIPSMITH_EXPORT void CopyTableLayout();
CHIPSMITH_EXPORT void CopyPackedLayout();
// Default parameters and words 1001 to 1006 of the 9935 record of the row.
CHIPSMITH_EXPORT void WriteDefaults(const ScanModeResult& row);
// The scan text file of s shift values.
CHIPSMITH_EXPORT void WriteScanText(int s, const int32_t* shift);

}  // namespace frame9935
