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
CHIPSMITH_EXPORT int Calc9935OeTble_v4_pm_v7(int* dst, const int* r0List, int oeMaxNum, int lineNum,
                                             int oeTotal, int firstOe, int r0Unit, int* outSubNum,
                                             int* outDiv);
CHIPSMITH_EXPORT int Calc9935OeTble_v4(int* dst, const int* r0List, int oeMaxNum, int lineNum,
                                       int oeTotal, int firstOe, int r0Unit, int* outSubNum,
                                       int* outDiv);
}

// Gray maximum, gamma start and step, and gray shift of an OE table: the sum
// times 1023 / 1024 shifted until it fits 16 bits. Null outputs are skipped.
CHIPSMITH_EXPORT int CalcGammaMaxStartStep_v3(const int* oeTbl, const int* unused1,
                                              const int* unused2, int cols, int rows, int unused3,
                                              int unused4, int startBase, int stepBase,
                                              int* grayMax, int* gammaStart, int* gammaStep,
                                              int* grayShift);
CHIPSMITH_EXPORT int CalcGammaMaxStartStep_v2(const int* oeTbl, const int* unused1,
                                              const int* unused2, int cols, int rows, int unused3,
                                              int unused4, int startBase, int* grayMax,
                                              int* gammaStart, int* gammaStep, int* grayShift);
// Builds the stretched table in bit-reversed rows first, without the 1023/1024.
CHIPSMITH_EXPORT int CalcGammaMaxStartStep(int* dst, const int* r0Tbl, const int* src, int cols,
                                           int rows, int size, int threshold, int r0Unit,
                                           int* grayMax, int* gammaStart, int* gammaStep,
                                           int* grayShift);

extern "C" {
// Segment, width and code tables of the older layout. They refuse a code
// whose line index falls outside the 64 line slots (or an OE entry 1 of 0).
CHIPSMITH_EXPORT int Calc16t16For9935_v3(const int* oeTbl, const int* r0Tbl, const int* unused1,
                                         int cols, int rows, int unused2, int unused3,
                                         int startBase, int pulseUnit, int* segTbl, int* widthTbl,
                                         int* codeTbl, uint8_t* lineOrder, uint8_t* linePos,
                                         int* grayMax, int* gammaStart, int* gammaStep,
                                         int* grayShift);
CHIPSMITH_EXPORT int Calc16t16For9935_new_v1(const int* oeTbl, const int* r0Tbl, const int* unused1,
                                             int cols, int rows, int unused2, int unused3,
                                             int startBase, int pulseUnit, int* segTbl,
                                             int* widthTbl, int* codeTbl, uint8_t* lineOrder,
                                             uint8_t* linePos, int* grayMax, int* gammaStart,
                                             int* gammaStep, int* grayShift);
CHIPSMITH_EXPORT int Calc16t16For9935_v2(const int* oeTbl, const int* r0Tbl, const int* unused1,
                                         int cols, int rows, int unused2, int unused3,
                                         int startBase, int* segTbl, int* widthTbl, int* codeTbl,
                                         uint8_t* lineOrder, uint8_t* linePos, int* grayMax,
                                         int* gammaStart, int* gammaStep, int* grayShift);
CHIPSMITH_EXPORT int Calc16t16For9935(const int* oeTbl, const int* r0Tbl, const int* unused1,
                                      int cols, int rows, int unused2, int unused3, int startBase,
                                      int* segTbl, int* widthTbl, int* codeTbl, int* grayMax,
                                      int* gammaStart, int* gammaStep, int* grayShift);
// Code pairs (segment, sub-step) to segment x 64 + sub-step.
CHIPSMITH_EXPORT void TransGammaSdr(uint16_t* out, const int32_t* pairs);
CHIPSMITH_EXPORT void TransGammaHdr(uint16_t* out, const int32_t* pairs);
}

extern "C" {
// OE/R0 tables of jian mode: the gray curve over the OE time of all lines,
// its steps as the lines' R0 widths, the OE table around them, weights, shares
// and gray values. keepCurve and keepR0 keep gray_time and the R0 list of an
// earlier call.
CHIPSMITH_EXPORT int Calc9935OeR0_all_new_v1(sc9935_oecalc_blk* blk, sc9935_16t16* t16,
                                             int keepCurve, int keepR0);
CHIPSMITH_EXPORT int Calc9935OeR0_all_new_v1_sup(sc9935_oecalc_blk* blk, sc9935_16t16* t16,
                                                 int keepCurve, int keepR0);
CHIPSMITH_EXPORT int Calc9935OeR0_all_new_v1_sup_v2(sc9935_oecalc_blk* blk, sc9935_16t16* t16,
                                                    int keepCurve, int keepR0);
CHIPSMITH_EXPORT int Calc9935OeR0_all_new_v1_sup_v2_test(sc9935_oecalc_blk* blk, sc9935_16t16* t16,
                                                         int keepCurve, int keepR0);
CHIPSMITH_EXPORT int Calc9935OeR0_all_new_v1_pure_delta(sc9935_oecalc_blk* blk, sc9935_16t16* t16,
                                                        int keepCurve, int keepR0);
CHIPSMITH_EXPORT void init_9935_diff_delta(sc9935_oecalc_blk* blk);
}

extern "C" {
// 16-to-16 tables of jian mode from what the matching OE/R0 routine left: a
// fine code per position of the first OE column's 1024, segment and step
// words per 128 levels, and the codes of the gray levels and sample levels.
CHIPSMITH_EXPORT int sc9935_16t16_calc_new_v2_sup_test(sc9935_oecalc_blk* blk, sc9935_16t16* t16);
CHIPSMITH_EXPORT int sc9935_16t16_calc_new_v2_sup(sc9935_oecalc_blk* blk, sc9935_16t16* t16);
CHIPSMITH_EXPORT int sc9935_16t16_calc_new_v2(sc9935_oecalc_blk* blk, sc9935_16t16* t16);
CHIPSMITH_EXPORT int sc9935_16t16_calc_new_v2_pure_delta(sc9935_oecalc_blk* blk, sc9935_16t16* t16);
}

extern "C" {
// DM words of the 16-to-16 tables, for the parameter image.
CHIPSMITH_EXPORT int format_dm_data_new_uni_v2(sc9935_16t16* record);
CHIPSMITH_EXPORT int format_dm_data_new_uni_9936(sc9935_16t16* record);
CHIPSMITH_EXPORT int format_dm_data_new_v1(sc9935_16t16* record);
// Every 16-bit level decoded with the tables into check_code and check_time.
// A table entry that names nothing (a zero divisor, a position past the
// tables) stops the check with kSc9935Refused.
CHIPSMITH_EXPORT int check9935_16t16_new_v2(sc9935_16t16* record);
CHIPSMITH_EXPORT int check9935_16t16_new_v1(sc9935_16t16* record);
CHIPSMITH_EXPORT int check9935_16t16(sc9935_16t16* record);
CHIPSMITH_EXPORT int check9935_16t16_v2(sc9935_16t16* record);
// 256 gamma levels replaced in place by their codes in the older layout;
// a zero width leaves them unchanged and returns kSc9935Refused.
CHIPSMITH_EXPORT int FindGammaFrom16t16Code(uint16_t* levels, const sc9935_16t16* record);
CHIPSMITH_EXPORT int FindGammaFrom16t16Code_new_v1(uint16_t* out, const sc9935_16t16* record);
}
CHIPSMITH_EXPORT int FindGammaFrom16t16Code_old(uint16_t* levels, const sc9935_16t16* record);

extern "C" {
// Earlier jian-mode layouts: the first ten OE columns as one fine region, and
// the tables built straight from the weights. Both refuse a line index past
// the 64 slots of line_order; the second serves gray shifts of at most 7.
CHIPSMITH_EXPORT int sc9935_16t16_calc_new_v2_test_for_9904(sc9935_oecalc_blk* blk,
                                                            sc9935_16t16* t16);
CHIPSMITH_EXPORT int sc9935_16t16_calc_new_v1(sc9935_oecalc_blk* blk, sc9935_16t16* t16);
}
