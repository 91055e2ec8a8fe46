#pragma once
// Exported face of the gamma library: members that forward to the plain
// gamma functions of the same name without "_export".
#include "ToneforgeExport.h"

class TONEFORGE_EXPORT Toneforge {
public:
    void HelloWorld(const char* pText);
    int Gamma_export(int* GammaOutput, int nDataMax, int nRefreshRate, int nPwmOpt,
                     bool bNormalPwm);
    int ExtendedGamma_export(int* GammaOutput, int nDataMax, int nRefreshRate, int nPwmOpt,
                             bool bNormalPwm, bool bIs18Bit);
    int ExtendedGamma_Variable_BitWidth_export(int* GammaOutput, int nInputBitWidth, int nDataMax,
                                               int nRefreshRate, int nPwmOpt, bool bNormalPwm,
                                               bool bIs18Bit);
    int ExtendedGamma_Variable_BitWidth_Exponent_export(int* GammaOutput, int nInputBitWidth,
                                                        int nDataMax, int nRefreshRate, int nPwmOpt,
                                                        bool bNormalPwm, bool bIs18Bit,
                                                        double dbExponent);
    int ExtendedGamma_Variable_BitWidth_Exponent_Mode_export(int* GammaOutput, int nInputBitWidth,
                                                             int nDataMax, int nRefreshRate,
                                                             int nPwmOpt, bool bNormalPwm,
                                                             bool bIs18Bit, double dbExponent,
                                                             int nMode);
    int CalibrationGamma_export(int* GammaOutput, int nRefreshRate);
    int GammaV2_export(int* GammaOutput, int nGroupNumber, int nWidthTotal);
    int GammaV2_Variable_BitWidth_export(int* GammaOutput, int nInputBitWidth, int nGroupNumber,
                                         int nWidthTotal, bool bIs18Bit);
    int GammaV2_Variable_BitWidth_Exponent_export(int* GammaOutput, int nInputBitWidth,
                                                  int nGroupNumber, int nWidthTotal, bool bIs18Bit,
                                                  double dbExponent);
    int Gamma_Icn2112_Compatible_Series_export(int* GammaOutput, int nInputBitWidth, int nDataMax,
                                               int nGroupNumber, int nWidthTotal, bool bIs18Bit,
                                               double dbExponent);
    int Gamma_Icn2163_Compatible_Series_export(int* GammaOutput, int nInputBitWidth, int nDataMax,
                                               int nRefreshRate, int nPwmOpt, bool bNormalPwm,
                                               bool bIs18Bit, double dbExponent);
    int Gamma_Icn2163_Compatible_Series_Variable_Mode_export(int* GammaOutput, int nInputBitWidth,
                                                             int nDataMax, int nRefreshRate,
                                                             int nPwmOpt, bool bNormalPwm,
                                                             bool bIs18Bit, double dbExponent,
                                                             int nMode);
    int NbitGamma_export(int* GammaOutput, int nInputBitWidth, int nOutputBitWidth, int nDataMax,
                         double dbExponent);
};
