#pragma once
// OE calculators of the 9935 chip: the OE table versions, the gamma range and
// 16-to-16 data of the older layout. Status results as in sc9935b.h.
#include <cstdint>

#include "ChipsmithExport.h"
#include "Sc9935Records.h"

// Factor that stretches the values above the threshold so that the table sums
// to rows x rowTotal; not finite when no value lies above the threshold.
CHIPSMITH_EXPORT double CalcOescaler(const int* values, int cols, int rows, int rowTotal,
                                     int threshold);
// OE table with entry 0 of a row the R0 list entry times the unit, widths
// from the first width on growing to fill the budget: dst, R0 list, subfield
// bound, lines, budget, first width, R0 unit, subfield count (out)
// [, divider (out) [, sum (out, may be null)]].
CHIPSMITH_EXPORT int Calc9935OeTble_new_v1(int* dst, const int* r0List, int oeMaxNum, int lineNum,
                                           int oeTotal, int firstOe, int r0Unit, int* outSubNum,
                                           int* outDiv, int* outSum);

extern "C" {
CHIPSMITH_EXPORT int Calc9935OeTble(int* dst, const int* src, int cols, int rows, int size,
                                    int threshold);
CHIPSMITH_EXPORT int Calc9935OeTble_v2(int* dst, const int* r0List, int oeMaxNum, int lineNum,
                                       int oeTotal, int firstOe, int r0Unit, int* outSubNum);
CHIPSMITH_EXPORT int Calc9935OeTble_v3(int* dst, const int* r0List, int oeMaxNum, int lineNum,
                                       int oeTotal, int firstOe, int r0Unit, int* outSubNum);
CHIPSMITH_EXPORT int Calc9935OeTble_v4_pm_v7(int* dst, const int* r0List, int oeMaxNum,
                                             int lineNum, int oeTotal, int firstOe, int r0Unit,
                                             int* outSubNum, int* outDiv);
CHIPSMITH_EXPORT int Calc9935OeTble_v4(int* dst, const int* r0List, int oeMaxNum, int lineNum,
                                       int oeTotal, int firstOe, int r0Unit, int* outSubNum,
                                       int* outDiv);
}
