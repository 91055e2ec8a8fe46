#pragma once
// OE calculators of the 9935B chip: the OE tables and OE/R0 preparation of
// mode b and of mode a with factor 2 and 4, their 16-to-16 code tables, the
// mode parameters found from the minimum OE width, and the HDR gamma curve.
// Every routine returns kSc9935Ok, kSc9935NullRecord for an absent record or
// output, or kSc9935Refused (nothing written) for inputs outside the bounds:
// 1..64 lines, an R0 group of at least 1 below the subfield count, a base
// width of at least 1.
#include "ChipsmithExport.h"
#include "Sc9935Records.h"

// OE tables: table (out), first widths per line, [second widths per line,]
// nmax, lines, total, first width, R, base, n (out), divider (out), sum (out,
// may be null).
CHIPSMITH_EXPORT int Calc9935bOeTble_mode_a_x2(int* table, const int* first, int nmax, int lines,
                                               int total, int firstWidth, int r, int base, int* n,
                                               int* divider, int* sum);
CHIPSMITH_EXPORT int Calc9935bOeTble_mode_a_x2_v2(int* table, const int* first, int nmax, int lines,
                                                  int total, int firstWidth, int r, int base,
                                                  int* n, int* divider, int* sum);
CHIPSMITH_EXPORT int Calc9935bOeTble_mode_a_x2_v2_latch(int* table, const int* first,
                                                        const int* second, int nmax, int lines,
                                                        int total, int firstWidth, int r, int base,
                                                        int* n, int* divider, int* sum);
CHIPSMITH_EXPORT int Calc9935bOeTble_mode_b(int* table, const int* first, int nmax, int lines,
                                            int total, int firstWidth, int r, int base, int* n,
                                            int* divider, int* sum);
CHIPSMITH_EXPORT int Calc9935bOeTble_mode_a_x4(int* table, const int* first, int nmax, int lines,
                                               int total, int firstWidth, int r, int base, int* n,
                                               int* divider, int* sum);
CHIPSMITH_EXPORT int Calc9935bOeTble_mode_a_x4_v2(int* table, const int* first, int nmax, int lines,
                                                  int total, int firstWidth, int r, int base,
                                                  int* n, int* divider, int* sum);
CHIPSMITH_EXPORT int Calc9935bOeTble_mode_a_x4_v2_latch(int* table, const int* first,
                                                        const int* second, int nmax, int lines,
                                                        int total, int firstWidth, int r, int base,
                                                        int* n, int* divider, int* sum);

// Latch table: all lines 1 and none latched, then counts[0..count-1] for a
// count of 1..64.
CHIPSMITH_EXPORT void Set9935bLatchTble(sc9935_oecalc_blk* block, const int* counts, int count);

extern "C" {
// OE/R0: work block, result record, curve given (gray_time 1..255 supplied),
// first given (line_first_oe and line_second_oe supplied), R.
CHIPSMITH_EXPORT int Calc9935b_OeR0_mode_a_x2(sc9935_oecalc_blk* block, sc9935_16t16* result,
                                              int curveGiven, int firstGiven, int r);
CHIPSMITH_EXPORT int Calc9935b_OeR0_mode_a_x2_v2(sc9935_oecalc_blk* block, sc9935_16t16* result,
                                                 int curveGiven, int firstGiven, int r);
CHIPSMITH_EXPORT int Calc9935b_OeR0_mode_a_x2_v2_latch(sc9935_oecalc_blk* block,
                                                       sc9935_16t16* result, int curveGiven,
                                                       int firstGiven, int r);
CHIPSMITH_EXPORT int Calc9935b_OeR0_mode_a_x2_v2_latch_mode_2(sc9935_oecalc_blk* block,
                                                              sc9935_16t16* result, int curveGiven,
                                                              int firstGiven, int r);
CHIPSMITH_EXPORT int Calc9935b_OeR0_mode_a_x2_v2_latch_test(sc9935_oecalc_blk* block,
                                                            sc9935_16t16* result, int curveGiven,
                                                            int firstGiven, int r);
CHIPSMITH_EXPORT int Calc9935b_OeR0_mode_b(sc9935_oecalc_blk* block, sc9935_16t16* result,
                                           int curveGiven, int firstGiven, int r);
CHIPSMITH_EXPORT int Calc9935b_OeR0_mode_a_x4(sc9935_oecalc_blk* block, sc9935_16t16* result,
                                              int curveGiven, int firstGiven, int r);
CHIPSMITH_EXPORT int Calc9935b_OeR0_mode_a_x4_v2(sc9935_oecalc_blk* block, sc9935_16t16* result,
                                                 int curveGiven, int firstGiven, int r);
CHIPSMITH_EXPORT int Calc9935b_OeR0_mode_a_x4_v2_latch(sc9935_oecalc_blk* block,
                                                       sc9935_16t16* result, int curveGiven,
                                                       int firstGiven, int r);
CHIPSMITH_EXPORT int Calc9935b_OeR0_mode_a_x4_v2_latch_mode_2(sc9935_oecalc_blk* block,
                                                              sc9935_16t16* result, int curveGiven,
                                                              int firstGiven, int r);

// 16-to-16 code tables from what the matching OE/R0 routine left.
CHIPSMITH_EXPORT int sc9935b_16t16_calc_mode_a_x2(sc9935_oecalc_blk* block, sc9935_16t16* result);
CHIPSMITH_EXPORT int sc9935b_16t16_calc_mode_a_x2_latch(sc9935_oecalc_blk* block,
                                                        sc9935_16t16* result);
CHIPSMITH_EXPORT int sc9935b_16t16_calc_mode_b(sc9935_oecalc_blk* block, sc9935_16t16* result);
CHIPSMITH_EXPORT int sc9935b_16t16_calc_mode_a_x4(sc9935_oecalc_blk* block, sc9935_16t16* result);
CHIPSMITH_EXPORT int sc9935b_16t16_calc_mode_a_x4_latch(sc9935_oecalc_blk* block,
                                                        sc9935_16t16* result);

// Mode parameters from the minimum OE width m, the low-bit count (10, 11 or
// 12), the pulse and the low pulse.
CHIPSMITH_EXPORT int getparabyminoe(int m, int bits, int pulse, int lowPulse,
                                    modeparaforsc9935b* record);
CHIPSMITH_EXPORT int getparabyminoe_delta_1(int m, int bits, int pulse, int lowPulse,
                                            modeparaforsc9935b* record);
CHIPSMITH_EXPORT int getparabyminoe_delta_2_fix(int m, int bits, int pulse, int lowPulse,
                                                modeparaforsc9935b* record);
CHIPSMITH_EXPORT int getparabyminoe_delta_2(int m, int bits, int pulse, int lowPulse,
                                            modeparaforsc9935b* record);
CHIPSMITH_EXPORT int getparabyminoe_delta_2_v2(int m, int bits, int pulse, int lowPulse,
                                               modeparaforsc9935b* record);
}
