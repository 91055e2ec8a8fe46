#pragma once
// Services the setters hand over to. The black level, the colour error
// compensation, the OE levels, the gamma maximum and the parameter-buffer builder are not built
// into the library yet: weak stand-ins answer for them (NeighbourStandIns.cpp)
// until their real definitions replace them at link time.
#include "Accessors990X.h"
#include "ChipsmithExport.h"
#include "ColourFields.h"
#include "ColumnBankingTime.h"
#include "ColumnBlanking.h"
#include "MainPart.h"
#include "OutputCurrents.h"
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
// Builds the parameter buffer from the image; a null buffer only regenerates.
CHIPSMITH_EXPORT int GetGenParamToBuf6619(unsigned char* buffer, int length);
}

// The 16-to-16 frame of the 9929 family: its records, work tables and the
// 9919 file entries the 9919 calculation hands its light to.
#if __has_include("Frame16t16.h")
#include "Frame16t16.h"
#include "TestData9929.h"
#else
struct testdataoff {
    int32_t nStepBits;
    int32_t nSteps;
    int32_t nLowBits;
    int32_t nStepStart;
    int32_t nBitStart;
    int32_t nOnTopStart;
    int32_t nEnd;
};
// The fields of the 16-to-16 work record the 9919 float method fills.
struct new16t16tmp {
    double dBitWeight[16];
    int32_t nDmSample[3072];
    int32_t nDmWordsA[1024];
    int32_t nDmWordsB[1024];
    int32_t nDmWordsC[1024];
};
extern "C" {
CHIPSMITH_EXPORT extern const testdataoff testdatainfo[6];
CHIPSMITH_EXPORT extern new16t16tmp new16t16tmpmem_2;
CHIPSMITH_EXPORT extern double m_dInputR[256], m_dInputG[256], m_dInputB[256];
CHIPSMITH_EXPORT extern int32_t t_16t16[100000];
CHIPSMITH_EXPORT extern double t_tbl_16t16_delta[100000];
CHIPSMITH_EXPORT int calc_sc9919_16t16_3lv_file_v1(const testdataoff* layout, int t, double* red,
                                                   double* green, double* blue, uint16_t* low,
                                                   uint16_t* mid, uint16_t* high);
CHIPSMITH_EXPORT int calc_16t16_file_Nuvalo_9919_v1(const testdataoff* window, int dataPeriods,
                                                    double* red, double* green, double* blue,
                                                    const int32_t* codes, uint16_t* combination,
                                                    uint16_t* steps, uint16_t* levels,
                                                    const int32_t* lowCodes, int lowCount);
}
#endif

// The weighted OE table of the 9918 family and its gray-code tables.
#if __has_include("WeightedOe9918.h")
#include "WeightedOe9918.h"
#include "calc_6618_h_m_l.h"
#else
// One slot of a 9918-family sub-frame: at most two OE pulses, A and B.
struct OeSlot {
    int32_t nKind;  // 0 one pulse; 2 or 3 two pulses
    int32_t nBitA;
    int32_t nBitB;  // 16 without pulse B
    int32_t nPosA;  // slot position of pulse A
    int32_t nPosB;  // 16 without pulse B
    int32_t nWidthA;
    int32_t nWidthB;
    int32_t nLoadBit;  // the slot's OE value
};
struct Para {
    int32_t nShiftLen;
    double dFreqDiv;
    const double* pBaseWeight;
    int32_t nBitCount[16];
    int32_t nGapOne;
    int32_t nGapFill;
    int32_t nGapSplit;
    double dGapAvg;
    int32_t nModeRow;
    int32_t nLastTrim;
    int32_t nOeCorr;  // width adjustment of the colour weighed
    OeSlot slots[512];
    double dWeight[16];  // entry i belongs to bit 15 - i
    uint32_t uOeTable[4096];
};
extern "C" {
CHIPSMITH_EXPORT extern Para m_par;
CHIPSMITH_EXPORT void countNum(Para* par);
CHIPSMITH_EXPORT int GetOETable(Para* par);
CHIPSMITH_EXPORT int DealOE(Para* par);
CHIPSMITH_EXPORT int ComputeWeight(Para* par, int colour);
CHIPSMITH_EXPORT int calc_gray_code_tbl_v4_mem(const double* weights, int range, unsigned int* high,
                                               unsigned short* middle, unsigned char* low);
}
#endif
