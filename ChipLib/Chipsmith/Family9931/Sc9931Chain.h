#pragma once
// The 9931 calculation chain: OE table, test data, 16-to-16 tables, DM words
// and their check. Each step takes the parameter record and hands it on, or
// returns null, on which every later step returns null.
#include <cstdint>

#include "ChipsmithExport.h"
#include "ChipsmithTypes.h"

// The 9931 scan-mode record: mode_no is nModeId, oe_mode nVariant9931,
// oe_cols tWeight9931, subframes subframeCount9931, shift_table pShiftTable,
// high_count tSteps9931, shift_lead lineUnitsB9931, oe_routine pfnOe,
// test_gamma pTestGamma, low_code and its count pR0Code and nR0Count,
// work_blk pExtData, oe_weights pOeK, code_bits n16.
using modeparaforsc9931 = ntmode9931rec;

struct oecalcpara {
    const modeparaforsc9931* mode;
    int32_t row_time;  // OE clocks per sub-frame
    int32_t min_oe;
    int32_t pulse;
    double low_scale;  // 8.0 or more: fixed minimum
    double low_time;
    double gamma;
    double gray_max;
    int32_t* oe_table;  // subframes x oe_cols
};

// Error compensation per channel.
struct errsc9931 {
    double low_add[3];
    double high_add[3];
    double low_gain[3];
};

struct sc9931_oecalc_blk {
    int32_t row_bit[256];
    int32_t bit_count[32];
    double bit_width[32];
    int32_t low_oe[32];
    int32_t oe_copy[4096];
    int32_t low_table[4096];
    int32_t low_table_cmp[1024];
    int32_t hi_index[512];
    double hi_offset[512];
    double hi_step[512];
    double gamma_start;
    double gamma_step;
    double test_data[3][256];
    double low_level[32];
    double low_level_hi[32];
    double hi_level[32];
    int32_t hi_level_q[32];
    int32_t dm_hi[512];
    int32_t dm_step[512];
    int32_t dm_low[1024];
    int32_t hi_code[256];
    double level_curve[256];
    int32_t level_split[64];
    double level_seg[64];
    int32_t hi_oe[64];
    int32_t chk[65536];
    double gamma;
    double gamma_level[256];
    double gamma_diff[256];
    int32_t gamma_inc[256];
    int32_t gamma_acc[256];
    int32_t gamma_code[256];
    double gamma_gray[256];
    int32_t map16[3072];
    int32_t dm_out_a[1024];
    int32_t dm_out_b[1024];
    int32_t dm_out_c[1024];
    int32_t align;
    int32_t gamma_start_i;
    int32_t gamma_step_i;
    int32_t gray_max_i;
};

using OeRoutine9931 = oecalcpara* (*)(oecalcpara*);

extern "C" {

CHIPSMITH_EXPORT extern sc9931_oecalc_blk extdata;
CHIPSMITH_EXPORT extern int32_t testoetable[4096];

CHIPSMITH_EXPORT extern const int32_t T3_12_SFT[9];
CHIPSMITH_EXPORT extern const int32_t T3_32_SFT[19];
CHIPSMITH_EXPORT extern const int32_t T3_40_SFT[23];
CHIPSMITH_EXPORT extern const int32_t T3_50_SFT[28];
CHIPSMITH_EXPORT extern const int32_t T3_64_SFT_16[35];
CHIPSMITH_EXPORT extern const int32_t T4_64_SFT_A[36];
CHIPSMITH_EXPORT extern const int32_t T5_64_SFT[37];
CHIPSMITH_EXPORT extern const int32_t T6_64_SFT[38];
CHIPSMITH_EXPORT extern const int32_t T6_64_SFT_smalloe[38];

CHIPSMITH_EXPORT extern const double T3_50_SFT_16_m0_oekval[17];
CHIPSMITH_EXPORT extern const double T3_50_SFT_16_m1_oekval[17];
CHIPSMITH_EXPORT extern const double T3_64_SFT_16_oekval[17];
CHIPSMITH_EXPORT extern const double T3_64_SFT_16_m1_oekval[17];
CHIPSMITH_EXPORT extern const double t4_64_oekvalue_A_m0[17];
CHIPSMITH_EXPORT extern const double t4_64_oekvalue_A_m1[17];

CHIPSMITH_EXPORT extern const uint16_t testgammaSc9931_T3_64_M0[256];
CHIPSMITH_EXPORT extern const uint16_t testgammaSc9931_T4_64_M0[256];
CHIPSMITH_EXPORT extern const uint16_t testgammaSc9931_T5_64_M0[256];
CHIPSMITH_EXPORT extern const uint16_t testgammaSc9931_T6_64_M0[256];

// OE routines. Null for a missing record, mode, work record or shift table,
// a layout the work record cannot hold, a minimum OE of 0 or less, and an
// oe_mode other than 0, 1 and 2.
CHIPSMITH_EXPORT oecalcpara* OecalcSc9931(oecalcpara* rec);
CHIPSMITH_EXPORT oecalcpara* OecalcSc9931_t6_64_m1_small_oe(oecalcpara* rec);
CHIPSMITH_EXPORT oecalcpara* OecalcSc9931_t3_64_m1_test_oe(oecalcpara* rec);

// Light output of the test codes on the OE table, and the gamma start/step.
CHIPSMITH_EXPORT oecalcpara* CalcTestDataSc9931(oecalcpara* rec, const errsc9931* err);
CHIPSMITH_EXPORT oecalcpara* CalcTestDataSc9931_m0(oecalcpara* rec, const errsc9931* err);
CHIPSMITH_EXPORT oecalcpara* CalcTestDataSc9931_m1(oecalcpara* rec, const errsc9931* err);

// Low, high and 16-to-16 tables and the gamma codes.
CHIPSMITH_EXPORT oecalcpara* Calc16t16Sc9931(oecalcpara* rec);
CHIPSMITH_EXPORT oecalcpara* Calc16t16Sc9931_m0_unlimited(oecalcpara* rec);
CHIPSMITH_EXPORT oecalcpara* Calc16t16Sc9931_m1_bitsunlimited(oecalcpara* rec);

// Results of Verify16t16Sc9931.
constexpr int kSc9931Consistent = 0;
constexpr int kSc9931NothingToCheck = -1;  // no record, mode or work record
constexpr int kSc9931DmMismatch = -3;      // a DM word differs from its table

// DM words, output words and their check: the check decodes every input
// from the DM words into `chk` and compares nothing.
CHIPSMITH_EXPORT oecalcpara* Calc16t16Sc9931_format_dm(oecalcpara* rec);
CHIPSMITH_EXPORT oecalcpara* Check16t16Sc9931(oecalcpara* rec);
CHIPSMITH_EXPORT oecalcpara* Check16t16Sc9931_m0(oecalcpara* rec);
CHIPSMITH_EXPORT oecalcpara* Check16t16Sc9931_m1(oecalcpara* rec);
CHIPSMITH_EXPORT oecalcpara* CalcgammagraySc9931_m0(oecalcpara* rec);
CHIPSMITH_EXPORT oecalcpara* CalcgammagraySc9931_m1(oecalcpara* rec);
// Whether every DM word holds what its table gives: the low codes, the high
// index, the offset as floate12 and the step as floate15.
CHIPSMITH_EXPORT int Verify16t16Sc9931(const oecalcpara* rec);

#ifdef CHIPSMITH_SC9931_DEBUG
// Runs the chain on the first 9931 mode and writes its tables to five text
// files in the user's cache folder ("chipsmith/sc9931").
CHIPSMITH_EXPORT void sc9931_test();
#endif
}
