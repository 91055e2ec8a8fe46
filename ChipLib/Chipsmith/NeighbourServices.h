#pragma once
// Services the setters hand over to. The black level, the colour error
// compensation, the OE levels, the gamma maximum and the OE tables are not built
// into the library yet: weak stand-ins answer for them (NeighbourStandIns.cpp)
// until their real definitions replace them at link time.
#include <cstdint>

#include "Accessors990X.h"
#include "ChipsmithExport.h"
#include "ColourFields.h"
#include "ColumnBankingTime.h"
#include "ColumnBlanking.h"
#include "MainPart.h"
#include "OutputCurrents.h"
#include "ParamImageGen.h"
#include "ParamGen990X.h"
#include "RowTimings.h"
#include "configDLL990X.h"

extern "C" {
// Black level of the configured chip.
CHIPSMITH_EXPORT int calcBlack();
// Error compensation of one colour (0, 1, 2).
CHIPSMITH_EXPORT int GetError(int colour, double* e0, double* e1, double* e2, double* e3);
CHIPSMITH_EXPORT int SetError(int kind, int colour, double e0, double e1, double e2, double e3);
// OE levels.
CHIPSMITH_EXPORT int SetOELoLevel(int level);
CHIPSMITH_EXPORT int SetOEHiLevel(int level);
// Largest gamma value; the 32-bit-image chips also recompute their 16-to-16
// offset into the image.
CHIPSMITH_EXPORT int GetGammaMax6619(int* max);
// OE tables of the scan mode in force (mode index -1) or of one row.
struct Deconstrct;
CHIPSMITH_EXPORT int GetOEArray(int modeIndex, Deconstrct* work, int* count, uint32_t* table32,
                                uint16_t* table16, unsigned char* bytes);
}

// 16t16 data of the 9929 family, which the 9929-family OE calculation hands
// over to. Until those routines are in the library, weak stand-ins answer for
// them; of the work record only the fields read here are laid out.
struct testdataoff {
    int32_t nStepBits;
    int32_t nSteps;
    int32_t nLowBits;
    int32_t nStepStart;
    int32_t nBitStart;
    int32_t nOnTopStart;
    int32_t nEnd;
};
struct new16t16tmp {
    int32_t bNotAligned;
    int32_t nGammaStart;
    int32_t nGammaStep;
    int32_t nGammaMax;
    int32_t nGammaStartNA;
    int32_t nGammaStepNA;
    int32_t nGammaMaxNA;
    int32_t nDmWordsA[1024];
    int32_t nDmWordsB[1024];
    int32_t nDmWordsC[1024];
};
extern "C" {
CHIPSMITH_EXPORT extern testdataoff testdatainfo[6];
CHIPSMITH_EXPORT extern new16t16tmp new16t16tmpmem;
CHIPSMITH_EXPORT extern new16t16tmp new16t16tmpmem_2;
CHIPSMITH_EXPORT extern int32_t t_16t16[100000];
CHIPSMITH_EXPORT extern double t_tbl_16t16_delta[100000];
CHIPSMITH_EXPORT extern double m_dInputR[256], m_dInputG[256], m_dInputB[256];
CHIPSMITH_EXPORT void sc9929settestgamma(ntmodext* mode, double r0Scale);
CHIPSMITH_EXPORT void sc9929settestgammajian(ntmodext* mode, double r0Scale);
CHIPSMITH_EXPORT void sc9929settestgammajianNuvalo(ntmodext* mode, double r0Scale);
CHIPSMITH_EXPORT int calc_9929_gamma_code_by_delta(ntmodext* mode, int segLen, int fix,
                                                   int minPulse, double e0, double e1, double e2,
                                                   double gamma, int gammaStart, int gammaStep,
                                                   double r0Scale, int gammaMax, int lowLimit,
                                                   int32_t* testCodes, int32_t* gammaCodes,
                                                   double* light, int32_t* oeTable);
CHIPSMITH_EXPORT int calc_9929_gamma_code_by_delta_jian(
    ntmodext* mode, int segLen, int fix, int minPulse, double e0, double e1, double e2,
    double gamma, int gammaStart, int gammaStep, double r0Scale, int gammaMax, int lowLimit,
    int32_t* testCodes, int32_t* gammaCodes, double* light, int32_t* oeTable);
CHIPSMITH_EXPORT int calc_16T16_9929_float(ntmodext* mode, new16t16tmp* work, int segLen,
                                           int minPulse, int fix, double r0Scale, double e0,
                                           double e1, double e2, int32_t* codes, double* fractions,
                                           int lowLimit, int32_t* oeTable);
CHIPSMITH_EXPORT void sc9929dealtestdata(ntmodext* mode, testdataoff* layout, double* light,
                                         int count, double r0Scale);
CHIPSMITH_EXPORT void sc9929dealtestdatajian(ntmodext* mode, testdataoff* layout, double* light,
                                             int count, double r0Scale);
CHIPSMITH_EXPORT void sc9929dealtestdatajianNuvalo(ntmodext* mode, testdataoff* layout,
                                                   double* light, int count, double r0Scale);
CHIPSMITH_EXPORT int calc_16t16_file_v4(testdataoff* layout, int t2, double* red, double* green,
                                        double* blue, int32_t* testCodes, double xR, double xG,
                                        double xB, uint16_t* low, uint16_t* middle, uint16_t* high,
                                        uint16_t* flags, int32_t* codes, int codeCount);
CHIPSMITH_EXPORT int calc_16t16_3lv_file_v1(testdataoff* layout, int t2, double* red, double* green,
                                            double* blue, int32_t* testCodes, uint16_t* low,
                                            uint16_t* middle, uint16_t* high, int32_t* codes,
                                            int codeCount);
CHIPSMITH_EXPORT int calc_16t16_file_Nuvalo_v1(testdataoff* layout, int t2, double* red,
                                               double* green, double* blue, int32_t* testCodes,
                                               uint16_t* low, uint16_t* middle, uint16_t* high,
                                               int32_t* codes, int codeCount);
CHIPSMITH_EXPORT void calc_gamma_code_by_16t16dm_old_jian(new16t16tmp* work, int gammaStart,
                                                          int gammaStep, int bright, double gamma);
}
