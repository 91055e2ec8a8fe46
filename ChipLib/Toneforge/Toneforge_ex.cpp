#include "Toneforge_ex.h"

#include <cstdio>

#include "Toneforge.h"

void Toneforge::HelloWorld(const char* pText) {
    std::printf("HelloWorld %s , this is Toneforge LIB Code. Thanks~\n", pText ? pText : "");
}

int Toneforge::Gamma_export(int* o, int nDataMax, int nRefreshRate, int nPwmOpt, bool bNormalPwm) {
    return Gamma(o, nDataMax, nRefreshRate, nPwmOpt, bNormalPwm);
}

int Toneforge::ExtendedGamma_export(int* o, int nDataMax, int nRefreshRate, int nPwmOpt,
                                    bool bNormalPwm, bool bIs18Bit) {
    return ExtendedGamma(o, nDataMax, nRefreshRate, nPwmOpt, bNormalPwm, bIs18Bit);
}

int Toneforge::ExtendedGamma_Variable_BitWidth_export(int* o, int nInputBitWidth, int nDataMax,
                                                      int nRefreshRate, int nPwmOpt,
                                                      bool bNormalPwm, bool bIs18Bit) {
    return ExtendedGamma_Variable_BitWidth(o, nInputBitWidth, nDataMax, nRefreshRate, nPwmOpt,
                                           bNormalPwm, bIs18Bit);
}

int Toneforge::ExtendedGamma_Variable_BitWidth_Exponent_export(int* o, int nInputBitWidth,
                                                               int nDataMax, int nRefreshRate,
                                                               int nPwmOpt, bool bNormalPwm,
                                                               bool bIs18Bit, double dbExponent) {
    return ExtendedGamma_Variable_BitWidth_Exponent(o, nInputBitWidth, nDataMax, nRefreshRate,
                                                    nPwmOpt, bNormalPwm, bIs18Bit, dbExponent);
}

int Toneforge::ExtendedGamma_Variable_BitWidth_Exponent_Mode_export(int* o, int nInputBitWidth,
                                                                    int nDataMax, int nRefreshRate,
                                                                    int nPwmOpt, bool bNormalPwm,
                                                                    bool bIs18Bit,
                                                                    double dbExponent, int nMode) {
    return ExtendedGamma_Variable_BitWidth_Exponent_Mode(o, nInputBitWidth, nDataMax, nRefreshRate,
                                                         nPwmOpt, bNormalPwm, bIs18Bit, dbExponent,
                                                         nMode);
}

int Toneforge::CalibrationGamma_export(int* o, int nRefreshRate) {
    return CalibrationGamma(o, nRefreshRate);
}

int Toneforge::GammaV2_export(int* o, int nGroupNumber, int nWidthTotal) {
    return GammaV2(o, nGroupNumber, nWidthTotal);
}

int Toneforge::GammaV2_Variable_BitWidth_export(int* o, int nInputBitWidth, int nGroupNumber,
                                                int nWidthTotal, bool bIs18Bit) {
    return GammaV2_Variable_BitWidth(o, nInputBitWidth, nGroupNumber, nWidthTotal, bIs18Bit);
}

int Toneforge::GammaV2_Variable_BitWidth_Exponent_export(int* o, int nInputBitWidth,
                                                         int nGroupNumber, int nWidthTotal,
                                                         bool bIs18Bit, double dbExponent) {
    return GammaV2_Variable_BitWidth_Exponent(o, nInputBitWidth, nGroupNumber, nWidthTotal,
                                              bIs18Bit, dbExponent);
}

int Toneforge::Gamma_Icn2112_Compatible_Series_export(int* o, int nInputBitWidth, int nDataMax,
                                                      int nGroupNumber, int nWidthTotal,
                                                      bool bIs18Bit, double dbExponent) {
    return Gamma_Icn2112_Compatible_Series(o, nInputBitWidth, nDataMax, nGroupNumber, nWidthTotal,
                                           bIs18Bit, dbExponent);
}

int Toneforge::Gamma_Icn2163_Compatible_Series_export(int* o, int nInputBitWidth, int nDataMax,
                                                      int nRefreshRate, int nPwmOpt,
                                                      bool bNormalPwm, bool bIs18Bit,
                                                      double dbExponent) {
    return Gamma_Icn2163_Compatible_Series(o, nInputBitWidth, nDataMax, nRefreshRate, nPwmOpt,
                                           bNormalPwm, bIs18Bit, dbExponent);
}

int Toneforge::Gamma_Icn2163_Compatible_Series_Variable_Mode_export(int* o, int nInputBitWidth,
                                                                    int nDataMax, int nRefreshRate,
                                                                    int nPwmOpt, bool bNormalPwm,
                                                                    bool bIs18Bit,
                                                                    double dbExponent, int nMode) {
    return Gamma_Icn2163_Compatible_Series_Variable_Mode(o, nInputBitWidth, nDataMax, nRefreshRate,
                                                         nPwmOpt, bNormalPwm, bIs18Bit, dbExponent,
                                                         nMode);
}

int Toneforge::NbitGamma_export(int* o, int nInputBitWidth, int nOutputBitWidth, int nDataMax,
                                double dbExponent) {
    return NbitGamma(o, nInputBitWidth, nOutputBitWidth, nDataMax, dbExponent);
}
