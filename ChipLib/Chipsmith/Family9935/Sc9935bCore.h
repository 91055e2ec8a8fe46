#pragma once
// Parts the 9935B calculators share inside the library: one parameterised
// OE table routine for all its variants, the bounds checks the OE/R0 routines
// run before writing, and the 16-bit level decode of the code tables.
#include "NumberFormats.h"
#include "Sc9935Records.h"

enum class Sc9935bTable { X2V1, X2V2, X2V2Latch, ModeB, X4V1, X4V2, X4V2Latch };

// Largest frame count (lines x budget) and minimum width the calculators take:
// their integer sums stay far from overflow.
constexpr long long kSc9935MaxCount = 1LL << 28;

// Truncates toward zero like a plain conversion; NaN gives 0 and values out of
// range saturate instead of being undefined.
CHIPSMITH_LOCAL int Sc9935ToInt(double v);

// Subfield count n the table routine would choose.
CHIPSMITH_LOCAL int Sc9935bTableCount(Sc9935bTable kind, int nmax, int total, int r, int base);
// kSc9935Ok when a table of these arguments can be built.
CHIPSMITH_LOCAL int Sc9935bCheckTable(Sc9935bTable kind, int nmax, int lines, int total, int r,
                                      int base);
CHIPSMITH_LOCAL int Sc9935bOeTable(Sc9935bTable kind, int* table, const int* first,
                                   const int* second, int nmax, int lines, int total,
                                   int firstWidth, int r, int base, int* n, int* divider, int* sum);

// How a high segment's line index t is bounded before line_order[t] is read:
// not at all (factor 2, gray levels) or replaced by 63 above line_num - 1.
enum class Sc9935bHighBound { None, Clamp63 };
// Decodes a 16-bit level through seg_code, seg_scale and time_code; false when
// the level names no entry of the tables (a line index outside line_order).
CHIPSMITH_LOCAL bool Sc9935bDecode(const sc9935_16t16* result, int v, int lowFields,
                                   Sc9935bHighBound bound, int* code);
