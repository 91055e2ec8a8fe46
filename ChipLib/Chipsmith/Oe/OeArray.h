#pragma once
// The OE dispatch: one entry that prepares the OE parameter record and runs
// the configured chip's OE calculation, and the latch table of the 9935B.
#include <cstdint>

#include "ChipsmithExport.h"
#include "ChipsmithTypes.h"
#include "Sc9935Records.h"

// The calculations the dispatch chooses among.
enum class OeCalc { k9931, k9936, k9935B, k9935v9, k9935, k9919, k9929, k9918 };

// One row of the dispatch: the calculation and what follows it.
struct OeDispatchRow {
    OeCalc calc;
    bool set4Oe;
    bool checkFixOE;
};

// The row for a chip and version; null for an identifier no calculation
// serves (the 990X family, negative ones, past 22) or a negative version.
CHIPSMITH_EXPORT const OeDispatchRow* OeDispatchFor(int chipId, int version);

extern "C" {
// OE tables of the configured chip; modeIndex -1 writes no default words
// back. 0, or 1 (nothing done) for a chip or version the dispatch has no
// calculation for, or 7 when the calculation refused the tables of the row in
// force (while the result table holds a row).
CHIPSMITH_EXPORT int GetOEArray(int modeIndex, OeSlot* work, int* count, uint32_t* table32,
                                uint16_t* table16, unsigned char* bytes);

CHIPSMITH_EXPORT extern int usepuredelta_;
// Set by a calculator that computed no tables for the row in force (a row it
// cannot use, a builder that refused); cleared and read by GetOEArray.
CHIPSMITH_EXPORT extern int m_nOeTablesRefused;
// OE divider of the last 9935-family calculation.
CHIPSMITH_EXPORT extern int32_t m_n9935OEDiv;

// Latch table of the work block; a null block does nothing.
CHIPSMITH_EXPORT void get_latch_tbl_from_ram(sc9935_oecalc_blk* blk, const int* steps, int r0Scale,
                                             int pulse);
CHIPSMITH_EXPORT void get_latch_tbl_from_file(sc9935_oecalc_blk* blk, int mode, int r0Scale);
CHIPSMITH_EXPORT void set_latch_tbl_to_pm(sc9935_oecalc_blk* blk, int mode, int r0Scale);
CHIPSMITH_EXPORT void get_input_firstline(sc9935_oecalc_blk* blk);
// Pulse plus low pulse into bits 3-15 of the four OE words.
CHIPSMITH_EXPORT void Set4Oe();
CHIPSMITH_EXPORT void clac_hdr_2084_gamma();

// Minimum widths of the 9935C row mode into words 473 and 474.
CHIPSMITH_EXPORT void deal480();

// Per-chip calculators of the 9931 and the 9935 chips.
CHIPSMITH_EXPORT void oe_16t16_calc_for_9931(int modeIndex);
CHIPSMITH_EXPORT void oe_16t16_calc_for_9935(int modeIndex, OeSlot* work, int* count,
                                             uint32_t* table32, uint16_t* table16,
                                             unsigned char* bytes);
CHIPSMITH_EXPORT void oe_16t16_calc_for_9935v9(int modeIndex, OeSlot* work, int* count,
                                               uint32_t* table32, uint16_t* table16,
                                               unsigned char* bytes);
CHIPSMITH_EXPORT void oe_16t16_calc_for_9935b(int modeIndex, OeSlot* work, int* count,
                                              uint32_t* table32, uint16_t* table16,
                                              unsigned char* bytes, modeparaforsc9935b* mode);
CHIPSMITH_EXPORT void oe_16t16_calc_for_9935b_ma_x2(int modeIndex, OeSlot* work, int* count,
                                                    uint32_t* table32, uint16_t* table16,
                                                    unsigned char* bytes, modeparaforsc9935b* mode);
CHIPSMITH_EXPORT void oe_16t16_calc_for_9935b_ma_x4(int modeIndex, OeSlot* work, int* count,
                                                    uint32_t* table32, uint16_t* table16,
                                                    unsigned char* bytes, modeparaforsc9935b* mode);
CHIPSMITH_EXPORT void oe_16t16_calc_for_9935C_mode_0(int modeIndex, OeSlot* work, int* count,
                                                     uint32_t* table32, uint16_t* table16,
                                                     unsigned char* bytes,
                                                     modeparaforsc9935b* mode);
CHIPSMITH_EXPORT void oe_16t16_calc_for_9935c_x2(int modeIndex, OeSlot* work, int* count,
                                                 uint32_t* table32, uint16_t* table16,
                                                 unsigned char* bytes, modeparaforsc9935b* mode);
CHIPSMITH_EXPORT void oe_16t16_calc_for_9935c_x4(int modeIndex, OeSlot* work, int* count,
                                                 uint32_t* table32, uint16_t* table16,
                                                 unsigned char* bytes, modeparaforsc9935b* mode);
}
