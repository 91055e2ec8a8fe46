#pragma once
// Gamma functions of the ICN2053-family chips and of the chips compatible
// with ICN2112 and ICN2163. Results: 0 success, -1 argument out of range,
// -2 curve table rejected, -3 no memory; on a failure the table is untouched.
#include "ReadConfig.h"
#include "ToneforgeExport.h"

extern "C" {
TONEFORGE_EXPORT int Gamma(int* GammaOutput, int nDataMax, int nRefreshRate, int nPwmOpt,
                           bool bNormalPwm);
TONEFORGE_EXPORT int ExtendedGamma(int* GammaOutput, int nDataMax, int nRefreshRate, int nPwmOpt,
                                   bool bNormalPwm, bool bIs18Bit);
TONEFORGE_EXPORT int ExtendedGamma_Variable_BitWidth(int* GammaOutput, int nInputBitWidth,
                                                     int nDataMax, int nRefreshRate, int nPwmOpt,
                                                     bool bNormalPwm, bool bIs18Bit);
TONEFORGE_EXPORT int ExtendedGamma_Variable_BitWidth_Mode(int* GammaOutput, int nInputBitWidth,
                                                          int nDataMax, int nRefreshRate,
                                                          int nPwmOpt, bool bNormalPwm,
                                                          bool bIs18Bit, int nMode);
TONEFORGE_EXPORT int ExtendedGamma_Variable_BitWidth_Exponent(int* GammaOutput, int nInputBitWidth,
                                                              int nDataMax, int nRefreshRate,
                                                              int nPwmOpt, bool bNormalPwm,
                                                              bool bIs18Bit, double dbExponent);
TONEFORGE_EXPORT int ExtendedGamma_Variable_BitWidth_Exponent_Mode(int* GammaOutput,
                                                                   int nInputBitWidth, int nDataMax,
                                                                   int nRefreshRate, int nPwmOpt,
                                                                   bool bNormalPwm, bool bIs18Bit,
                                                                   double dbExponent, int nMode);
TONEFORGE_EXPORT int CalibrationGamma(int* GammaOutput, int nRefreshRate);
TONEFORGE_EXPORT int GammaV2(int* GammaOutput, int nGroupNumber, int nWidthTotal);
TONEFORGE_EXPORT int GammaV2_Variable_BitWidth(int* GammaOutput, int nInputBitWidth,
                                               int nGroupNumber, int nWidthTotal, bool bIs18Bit);
TONEFORGE_EXPORT int GammaV2_Variable_BitWidth_Exponent(int* GammaOutput, int nInputBitWidth,
                                                        int nGroupNumber, int nWidthTotal,
                                                        bool bIs18Bit, double dbExponent);
TONEFORGE_EXPORT int Gamma_Icn2112_Compatible_Series(int* GammaOutput, int nInputBitWidth,
                                                     int nDataMax, int nGroupNumber,
                                                     int nWidthTotal, bool bIs18Bit,
                                                     double dbExponent);
TONEFORGE_EXPORT int Gamma_Icn2163_Compatible_Series(int* GammaOutput, int nInputBitWidth,
                                                     int nDataMax, int nRefreshRate, int nPwmOpt,
                                                     bool bNormalPwm, bool bIs18Bit,
                                                     double dbExponent);
TONEFORGE_EXPORT int Gamma_Icn2163_Compatible_Series_Variable_Mode(int* GammaOutput,
                                                                   int nInputBitWidth, int nDataMax,
                                                                   int nRefreshRate, int nPwmOpt,
                                                                   bool bNormalPwm, bool bIs18Bit,
                                                                   double dbExponent, int nMode);
TONEFORGE_EXPORT int NbitGamma(int* GammaOutput, int nInputBitWidth, int nOutputBitWidth,
                               int nDataMax, double dbExponent);
}

// Primitives shared by the families.
TONEFORGE_EXPORT int BitReverse(int nData, int nBitCount);
TONEFORGE_EXPORT void GenerateGroupData(int* pData, int nBitCount, bool bInvert);
TONEFORGE_EXPORT void Sort(int* pDest, int* pSrc, int nNum);
// Reshapes a rising curve so that its last entry is target. A target below 1
// is refused (false, curve untouched): the compress step divides by it.
TONEFORGE_EXPORT bool GammaCurveRefinement(int* values, int nInputBitWidth, int target);
TONEFORGE_EXPORT int RawNbitGamma(int* GammaOutput, int nInputBitWidth, int nOutputBitWidth,
                                  int nDataMax, double dbExponent);
TONEFORGE_EXPORT int Raw18bitGamma(int* GammaOutput, int nInputBitWidth, int nDataMax,
                                   double dbExponent);
