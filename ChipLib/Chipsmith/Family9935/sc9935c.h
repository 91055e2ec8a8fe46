#pragma once
// OE calculators of the 9935C chip: the OE tables and OE/R0 preparation of
// the factor 4, 2 and 1 modes and of the delta modes, whose first subfields
// differ per line. Status results as in sc9935b.h.
#include <cstdint>

#include "ChipsmithExport.h"
#include "Sc9935Records.h"

// Parameters of the 9935C table routines.
struct CalcOePara9935c {
    int32_t* oe_tbl;                // out: line_num rows of sub_num widths
    const int32_t* line_first_oe;   // per line: subfield 0
    const int32_t* line_second_oe;  // delta tables: subfield 1
    const int32_t* line_third_oe;   // delta tables: subfield 2
    const int32_t* line_fourth_oe;  // delta table: subfield 3
    int32_t oe_max_num;             // subfield class: 16, 32 or 64
    int32_t line_num;               // 1..64
    int32_t oe_total;               // budget the subfields from 2 on are fitted to
    int32_t pulse;
    int32_t low_pulse;  // pulse + low_pulse is the shortest subfield, positive
    int32_t min_oe_scaled;
    int32_t oe_unit;       // clocks, at least 1
    int32_t r0_scale;      // equal low subfields asked for
    int32_t sub_num;       // out
    int32_t share_num;     // out: subfields before the fillers
    int32_t calc_done;     // out: 1
    int32_t oe_sum;        // out: all widths written
    int32_t r0_mod_class;  // 0..3, factor 4 only
};

CHIPSMITH_EXPORT int Calc9935cOetable_x4(CalcOePara9935c* para);
CHIPSMITH_EXPORT int Calc9935cOetable_x2(CalcOePara9935c* para);
CHIPSMITH_EXPORT int Calc9935cOetable_x1(CalcOePara9935c* para);
CHIPSMITH_EXPORT int Calc9935cOetable_delta(CalcOePara9935c* para);
CHIPSMITH_EXPORT int Calc9935cOetable_delta_x2_l3(CalcOePara9935c* para);

extern "C" {
// Work block, result record, gray given, first given, R0 scale.
CHIPSMITH_EXPORT int Calc9935c_OeR0_x4(sc9935_oecalc_blk* blk, sc9935_16t16* t16, int grayGiven,
                                       int firstGiven, int r0Scale);
CHIPSMITH_EXPORT int Calc9935c_OeR0_x2(sc9935_oecalc_blk* blk, sc9935_16t16* t16, int grayGiven,
                                       int firstGiven, int r0Scale);
CHIPSMITH_EXPORT int Calc9935c_OeR0_x1(sc9935_oecalc_blk* blk, sc9935_16t16* t16, int grayGiven,
                                       int firstGiven, int r0Scale);
// The delta routines refuse a head walk that would read past gray level 255.
CHIPSMITH_EXPORT int Calc9935c_OeR0_delta(sc9935_oecalc_blk* blk, sc9935_16t16* t16, int grayGiven,
                                          int firstGiven, int r0Scale);
CHIPSMITH_EXPORT int Calc9935c_OeR0_delta_x2_l3(sc9935_oecalc_blk* blk, sc9935_16t16* t16,
                                                int grayGiven, int firstGiven, int r0Scale);
CHIPSMITH_EXPORT int Calc9935c_OeR0_delta_pure(sc9935_oecalc_blk* blk, sc9935_16t16* t16,
                                               int grayGiven, int firstGiven, int r0Scale);
}

extern "C" {
// Mode parameters of the 9935C from the minimum OE width m, the low-bit count
// (10, 11 or 12), the pulse and the low pulse; 0, or -1 for a null record.
CHIPSMITH_EXPORT int getparabyminoe_sc9935c_v3(int m, int bits, int pulse, int lowPulse,
                                               modeparaforsc9935b* record);
CHIPSMITH_EXPORT int getparabyminoe_sc9935c(int m, int bits, int pulse, int lowPulse,
                                            modeparaforsc9935b* record);
CHIPSMITH_EXPORT int getparabyminoe_sc9935c_v2(int m, int bits, int pulse, int lowPulse,
                                               modeparaforsc9935b* record);
CHIPSMITH_EXPORT int getparabyminoe_sc9935c_delta(int m, int bits, int pulse, int lowPulse,
                                                  modeparaforsc9935b* record);
CHIPSMITH_EXPORT int getparabyminoe_sc9935c_delta_x2_l3(int m, int bits, int pulse, int lowPulse,
                                                        modeparaforsc9935b* record);
}

extern "C" {
// 16-to-16 code tables from what the OE/R0 routine left: the 1-2-4-8 routines
// (time axis through comp1248, divisors per input segment, index points),
// the plain ones and the comp ones (levels remapped by the power 1.35; they
// refuse more than the 8192 levels of level_code).
CHIPSMITH_EXPORT int sc9935c_16t16_calc_x4_1248(sc9935_oecalc_blk* blk, sc9935_16t16* t16);
CHIPSMITH_EXPORT int sc9935c_16t16_calc_x2_1248(sc9935_oecalc_blk* blk, sc9935_16t16* t16);
CHIPSMITH_EXPORT int sc9935c_16t16_calc_x1_1248(sc9935_oecalc_blk* blk, sc9935_16t16* t16);
CHIPSMITH_EXPORT int sc9935c_16t16_calc_x4(sc9935_oecalc_blk* blk, sc9935_16t16* t16);
CHIPSMITH_EXPORT int sc9935c_16t16_calc_x2(sc9935_oecalc_blk* blk, sc9935_16t16* t16);
CHIPSMITH_EXPORT int sc9935c_16t16_calc_x1(sc9935_oecalc_blk* blk, sc9935_16t16* t16);
CHIPSMITH_EXPORT int sc9935c_16t16_calc_x4_comp(sc9935_oecalc_blk* blk, sc9935_16t16* t16);
CHIPSMITH_EXPORT int sc9935c_16t16_calc_x2_comp(sc9935_oecalc_blk* blk, sc9935_16t16* t16);
CHIPSMITH_EXPORT int sc9935c_16t16_calc_x1_comp(sc9935_oecalc_blk* blk, sc9935_16t16* t16);
}

// Mode 0 with fine codes in whole first widths of line 0: table (out), first
// widths per line, subfield class, lines, budget, first width, K (at least 2),
// unit, subfield count (out), divider (out), total (out, may be null).
CHIPSMITH_EXPORT int Calc9935COeTble_mode_0(int* table, const int* first, int nmax, int lines,
                                            int total, int firstWidth, int k, int unit, int* n,
                                            int* divider, int* sum);

extern "C" {
CHIPSMITH_EXPORT int Calc9935C_OeR0_mode_0(sc9935_oecalc_blk* blk, sc9935_16t16* t16, int grayGiven,
                                           int firstGiven, int r0Scale);
CHIPSMITH_EXPORT int sc9935C_16t16_calc_mode_0(sc9935_oecalc_blk* blk, sc9935_16t16* t16);
}
