#pragma once
// Test gamma and test data of the 9929 family, the Nuvalo 16-to-16 tables of
// the new 16-to-16 mode, and the gamma codes read back from the DM words.
#include <cstdint>

#include "ChipsmithExport.h"
#include "ChipsmithTypes.h"
#include "Frame16t16.h"

extern "C" {

// Test-gamma tables: per input level the gray code shown at a test point.
CHIPSMITH_EXPORT extern const int32_t test_gamma_NEW_16T16[256];
CHIPSMITH_EXPORT extern const int32_t test_gamma_NEW_16T16_6t_3600_dn[256];
CHIPSMITH_EXPORT extern const int32_t test_gamma_NEW_16T16_6t_3600_dn_v2[256];
CHIPSMITH_EXPORT extern const int32_t test_gamma_NEW_16T16_6t_3600_dn_v3_1111[256];
CHIPSMITH_EXPORT extern const int32_t test_gamma_NEW_16T16_4t_3840_dn[256];
CHIPSMITH_EXPORT extern const int32_t test_gamma_8T[256];
CHIPSMITH_EXPORT extern const int32_t test_gamma_7T[256];
CHIPSMITH_EXPORT extern const int32_t test_gamma_7T_9961[256];
CHIPSMITH_EXPORT extern const int32_t test_gamma_6T[256];
CHIPSMITH_EXPORT extern const int32_t test_gamma_5T[256];
CHIPSMITH_EXPORT extern const int32_t test_gamma_4T[256];
CHIPSMITH_EXPORT extern const int32_t test_gamma_4t_dn_hi[256];
CHIPSMITH_EXPORT extern const int32_t test_gamma_5t_dn_hi[256];
CHIPSMITH_EXPORT extern const int32_t test_gamma_6T_6dn[256];
CHIPSMITH_EXPORT extern const int32_t test_gamma_7T_7dn[256];
CHIPSMITH_EXPORT extern const int32_t test_gamma_8T_8dn[256];
// Rebuilt by every table selection of the Nuvalo path.
CHIPSMITH_EXPORT extern int32_t testgamma_Nuvalo[256];
CHIPSMITH_EXPORT extern int32_t testgamma_Nuvalo_hicode[64];

// Allowed low-bit codes, ascending.
CHIPSMITH_EXPORT extern const int32_t T5_60_low_Nuvalo[146];
CHIPSMITH_EXPORT extern const int32_t T3_56_lowtbl_54[55];
CHIPSMITH_EXPORT extern const int32_t T4_56_lowtbl[67];
CHIPSMITH_EXPORT extern const int32_t T5_60_LOWBCODE[389];

// Replacements of the high test points.
CHIPSMITH_EXPORT extern const int32_t rep_hi_jian_5t_3600_dn[128];
CHIPSMITH_EXPORT extern const int32_t rep_hi_jian_5t_3600_dn_v2[128];
CHIPSMITH_EXPORT extern const int32_t rep_hi_jian_5t_3600_dn_v3_1111[128];
CHIPSMITH_EXPORT extern const int32_t rep_hi_jian_4t_3840_dn[128];
CHIPSMITH_EXPORT extern const int32_t rep_4t_3840_hi[8];
CHIPSMITH_EXPORT extern const int32_t rep_5t_3600_hi[16];

// Table selection by mode and R0 scale.
CHIPSMITH_EXPORT void sc9929settestgammajianNuvalo(ntmodext* mode, double r0Scale);
CHIPSMITH_EXPORT void sc9929settestgammajian(ntmodext* mode, double r0Scale);
CHIPSMITH_EXPORT void sc9929settestgamma(ntmodext* mode, double r0Scale);
CHIPSMITH_EXPORT void sc9961settestgammajianNuvalo(ntmodext* mode, double r0Scale);

// One colour's curve turned into test data.
CHIPSMITH_EXPORT void sc9929dealtestdatajianNuvalo(const ntmodext* mode, const testdataoff* window,
                                                   double* curve, int count, double r0Scale);
CHIPSMITH_EXPORT void sc9929dealtestdatajian(const ntmodext* mode, const testdataoff* window,
                                             double* curve, int count, double r0Scale);
CHIPSMITH_EXPORT void sc9929dealtestdata(const ntmodext* mode, const testdataoff* window,
                                         double* curve, int count, double r0Scale);

// Nuvalo core: level table, step codes and combination table of one colour.
// 0, -1 without a work record, k16t16Refused for counts the areas cannot hold
// (more than 64 points, more than 18 bits).
CHIPSMITH_EXPORT int calc_16T16_9929_Nuvalo(
    new16t16tmp* work, int n, const double* levels, const int32_t* codes, int bits,
    const double* w1Source, const double* w2Source, double* w1, double* w2, int32_t* level_hicode,
    double* level_level, int32_t* sample_hicode, int32_t* sample_rest, double* sample_step,
    int32_t* bucket1_code, double* bucket1_sum, int32_t* bucket2_code, double* bucket2_sum,
    int32_t* table1_code, double* table1_sum, int32_t* table2_code, double* table2_sum,
    int32_t* spare, const int32_t* lowCodes, int lowCount);
CHIPSMITH_EXPORT int calc_16T16_9919_Nuvalo(
    new16t16tmp* work, int n, const double* levels, const int32_t* codes, int bits,
    const double* w1Source, const double* w2Source, double* w1, double* w2, int32_t* level_hicode,
    double* level_level, int32_t* sample_hicode, int32_t* sample_rest, double* sample_step,
    int32_t* bucket1_code, double* bucket1_sum, int32_t* bucket2_code, double* bucket2_sum,
    int32_t* table1_code, double* table1_sum, int32_t* table2_code, double* table2_sum,
    int32_t* spare, const int32_t* lowCodes, int lowCount);
// File routines: -1, or k16t16Refused (nothing written) for a window or
// arguments the tables cannot take.
CHIPSMITH_EXPORT int calc_16t16_file_Nuvalo_v1(const testdataoff* window, int dataPeriods,
                                               double* red, double* green, double* blue,
                                               const int32_t* codes, uint16_t* combination,
                                               uint16_t* steps, uint16_t* levels,
                                               const int32_t* lowCodes, int lowCount);
CHIPSMITH_EXPORT int calc_16t16_file_Nuvalo_9919_v1(const testdataoff* window, int dataPeriods,
                                                    double* red, double* green, double* blue,
                                                    const int32_t* codes, uint16_t* combination,
                                                    uint16_t* steps, uint16_t* levels,
                                                    const int32_t* lowCodes, int lowCount);
CHIPSMITH_EXPORT int calc_16t24_file_Nuvalo_v1(const testdataoff* window, int dataPeriods,
                                               double* red, double* green, double* blue,
                                               const int32_t* codes, uint16_t* combination,
                                               uint16_t* steps, uint16_t* levels,
                                               const int32_t* lowCodes, int lowCount);

// Gamma codes of the 256 input levels from the DM tables of a work record.
CHIPSMITH_EXPORT void calc_gamma_code_by_16t16dm(new16t16tmp* work, int gammaStart, int gammaStep,
                                                 double gamma);
CHIPSMITH_EXPORT void calc_gamma_code_by_16t24dm(new16t16tmp* work, int gammaStart, int gammaStep,
                                                 double gamma);
CHIPSMITH_EXPORT void calc_gamma_code_by_16t16dm_old_jian(new16t16tmp* work, int gammaStart,
                                                          int gammaStep, int levelMax,
                                                          double gamma);
}

CHIPSMITH_EXPORT void create_sc9930_testgammaNuvalo(ntmodext* mode, double r0Scale);
CHIPSMITH_EXPORT void calc_testgammaval_by_weight(const ntmodext* mode, double* curve);
