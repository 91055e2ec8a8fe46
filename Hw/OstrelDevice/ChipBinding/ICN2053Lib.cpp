#include "ICN2053Lib.h"

#include <dlfcn.h>

#include <algorithm>

#include "Toneforge_ex.h"

namespace {

constexpr int kRefreshMax = 30720;
constexpr int kRefreshMax2163 = 3840;

bool BitWidthOk(int n) {
    return n >= 8 && n <= 16;
}

// The exponent bound is the single-precision value nearest to 1e-6.
bool ExponentOk(double e) {
    const double eps = static_cast<double>(0.000001f);
    return !(e < eps) && !(e - 5.0 > eps);
}

bool V2Ok(int nGroupNumber, int nWidthTotal) {
    return static_cast<unsigned>(nGroupNumber) <= 127u && nWidthTotal >= 1 && nWidthTotal <= 255;
}

template <typename TFn>
void Lookup(const char* name, TFn& entry) {
    entry = reinterpret_cast<TFn>(dlsym(RTLD_DEFAULT, name));
}

}  // namespace

CICN2053Lib::CICN2053Lib() = default;

CICN2053Lib::~CICN2053Lib() {
    UnloadICN2053Lib();
}

int CICN2053Lib::GetICN2053GammaTable(int* o, int nDataMax, int nRefreshRate, int nPwmOpt,
                                      bool bNormalPwm) {
    Toneforge tf;
    return tf.Gamma_export(o, nDataMax, std::min(nRefreshRate, kRefreshMax), nPwmOpt, bNormalPwm);
}

int CICN2053Lib::ExtendedGamma(int* o, int nDataMax, int nRefreshRate, int nPwmOpt, bool bNormalPwm,
                               bool bIs18Bit) {
    Toneforge tf;
    return tf.ExtendedGamma_export(o, nDataMax, std::min(nRefreshRate, kRefreshMax), nPwmOpt,
                                   bNormalPwm, bIs18Bit);
}

int CICN2053Lib::CalibrationGamma(int* o, int nRefreshRate) {
    Toneforge tf;
    if (m_pfnCalibrationGamma == nullptr) nRefreshRate = std::min(nRefreshRate, kRefreshMax);
    return tf.CalibrationGamma_export(o, nRefreshRate);
}

int CICN2053Lib::GammaV2(int* o, int nGroupNumber, int nWidthTotal) {
    if (!V2Ok(nGroupNumber, nWidthTotal)) return -1;
    Toneforge tf;
    return tf.GammaV2_export(o, nGroupNumber, nWidthTotal);
}

int CICN2053Lib::ExtendedGamma_Variable_BitWidth(int* o, int nInputBitWidth, int nDataMax,
                                                 int nRefreshRate, int nPwmOpt, bool bNormalPwm,
                                                 bool bIs18Bit) {
    if (!BitWidthOk(nInputBitWidth)) return -1;
    Toneforge tf;
    return tf.ExtendedGamma_Variable_BitWidth_export(o, nInputBitWidth, nDataMax,
                                                     std::min(nRefreshRate, kRefreshMax), nPwmOpt,
                                                     bNormalPwm, bIs18Bit);
}

int CICN2053Lib::ExtendedGamma_Variable_BitWidth_Exponent(int* o, int nInputBitWidth, int nDataMax,
                                                          int nRefreshRate, int nPwmOpt,
                                                          bool bNormalPwm, bool bIs18Bit,
                                                          double dbExponent) {
    if (!BitWidthOk(nInputBitWidth) || !ExponentOk(dbExponent)) return -1;
    Toneforge tf;
    return tf.ExtendedGamma_Variable_BitWidth_Exponent_export(
        o, nInputBitWidth, nDataMax, std::min(nRefreshRate, kRefreshMax), nPwmOpt, bNormalPwm,
        bIs18Bit, dbExponent);
}

int CICN2053Lib::ExtendedGamma_Variable_BitWidth_Exponent_Mode(int* o, int nInputBitWidth,
                                                               int nDataMax, int nRefreshRate,
                                                               int nPwmOpt, bool bNormalPwm,
                                                               bool bIs18Bit, double dbExponent,
                                                               int nMode) {
    if (!BitWidthOk(nInputBitWidth) || !ExponentOk(dbExponent)) return -1;
    Toneforge tf;
    return tf.ExtendedGamma_Variable_BitWidth_Exponent_Mode_export(
        o, nInputBitWidth, nDataMax, std::min(nRefreshRate, kRefreshMax), nPwmOpt, bNormalPwm,
        bIs18Bit, dbExponent, nMode);
}

int CICN2053Lib::GammaV2_Variable_BitWidth(int* o, int nInputBitWidth, int nGroupNumber,
                                           int nWidthTotal, bool bIs18Bit) {
    if (!V2Ok(nGroupNumber, nWidthTotal) || !BitWidthOk(nInputBitWidth)) return -1;
    Toneforge tf;
    return tf.GammaV2_Variable_BitWidth_export(o, nInputBitWidth, nGroupNumber, nWidthTotal,
                                               bIs18Bit);
}

int CICN2053Lib::GammaV2_Variable_BitWidth_Exponent(int* o, int nInputBitWidth, int nGroupNumber,
                                                    int nWidthTotal, bool bIs18Bit,
                                                    double dbExponent) {
    if (!V2Ok(nGroupNumber, nWidthTotal) || !BitWidthOk(nInputBitWidth) || !ExponentOk(dbExponent))
        return -1;
    Toneforge tf;
    return tf.GammaV2_Variable_BitWidth_Exponent_export(o, nInputBitWidth, nGroupNumber,
                                                        nWidthTotal, bIs18Bit, dbExponent);
}

int CICN2053Lib::Gamma_Icn2112_Compatible_Series(int* o, int nInputBitWidth, int nDataMax,
                                                 int nGroupNumber, int nWidthTotal, bool bIs18Bit,
                                                 double dbExponent) {
    if (!BitWidthOk(nInputBitWidth) || !ExponentOk(dbExponent)) return -1;
    Toneforge tf;
    return tf.Gamma_Icn2112_Compatible_Series_export(o, nInputBitWidth, nDataMax, nGroupNumber,
                                                     nWidthTotal, bIs18Bit, dbExponent);
}

int CICN2053Lib::Gamma_Icn2163_Compatible_Series(int* o, int nInputBitWidth, int nDataMax,
                                                 int nRefreshRate, int nPwmOpt, bool bNormalPwm,
                                                 bool bIs18Bit, double dbExponent) {
    if (!BitWidthOk(nInputBitWidth) || !ExponentOk(dbExponent)) return -1;
    Toneforge tf;
    return tf.Gamma_Icn2163_Compatible_Series_export(o, nInputBitWidth, nDataMax,
                                                     std::min(nRefreshRate, kRefreshMax2163),
                                                     nPwmOpt, bNormalPwm, bIs18Bit, dbExponent);
}

int CICN2053Lib::Gamma_Icn2163_Compatible_Series_Variable_Mode(int* o, int nInputBitWidth,
                                                               int nDataMax, int nRefreshRate,
                                                               int nPwmOpt, bool bNormalPwm,
                                                               bool bIs18Bit, double dbExponent,
                                                               int nMode) {
    if (!BitWidthOk(nInputBitWidth) || !ExponentOk(dbExponent)) return -1;
    Toneforge tf;
    return tf.Gamma_Icn2163_Compatible_Series_Variable_Mode_export(
        o, nInputBitWidth, nDataMax, std::min(nRefreshRate, kRefreshMax2163), nPwmOpt, bNormalPwm,
        bIs18Bit, dbExponent, nMode);
}

int CICN2053Lib::NbitGamma(int* o, int nInputBitWidth, int nOutputBitWidth, int nDataMax,
                           double dbExponent) {
    if (!BitWidthOk(nInputBitWidth) || nOutputBitWidth < 16 || nOutputBitWidth > 31) return -1;
    Toneforge tf;
    return tf.NbitGamma_export(o, nInputBitWidth, nOutputBitWidth, nDataMax, dbExponent);
}

int CICN2053Lib::SetConfigFile(const wchar_t* path) {
    if (m_pfnSetConfigFile == nullptr) return -2;
    return m_pfnSetConfigFile(path);
}

void CICN2053Lib::SetConfigFilePath() {}

int CICN2053Lib::LoadICN2053Lib() {
    if (m_hLib != nullptr) return 0;
#if !defined(FENX_CHIPLIB_OPEN_NONE)
    // The library is linked: its unmangled functions are in the process.
    Lookup("Gamma", m_pfnGamma);
    Lookup("ExtendedGamma", m_pfnExtendedGamma);
    Lookup("CalibrationGamma", m_pfnCalibrationGamma);
    Lookup("GammaV2", m_pfnGammaV2);
    Lookup("ExtendedGamma_Variable_BitWidth", m_pfnExtendedGamma_Variable_BitWidth);
    Lookup("ExtendedGamma_Variable_BitWidth_Exponent",
           m_pfnExtendedGamma_Variable_BitWidth_Exponent);
    Lookup("ExtendedGamma_Variable_BitWidth_Exponent_Mode",
           m_pfnExtendedGamma_Variable_BitWidth_Exponent_Mode);
    Lookup("GammaV2_Variable_BitWidth", m_pfnGammaV2_Variable_BitWidth);
    Lookup("GammaV2_Variable_BitWidth_Exponent", m_pfnGammaV2_Variable_BitWidth_Exponent);
    Lookup("Gamma_Icn2112_Compatible_Series", m_pfnGamma_Icn2112_Compatible_Series);
    Lookup("Gamma_Icn2163_Compatible_Series", m_pfnGamma_Icn2163_Compatible_Series);
    Lookup("Gamma_Icn2163_Compatible_Series_Variable_Mode",
           m_pfnGamma_Icn2163_Compatible_Series_Variable_Mode);
    Lookup("SetConfigFile", m_pfnSetConfigFile);
    Lookup("NbitGamma", m_pfnNbitGamma);
#endif
    return 0;
}

void CICN2053Lib::UnloadICN2053Lib() {
    if (m_hLib != nullptr) dlclose(m_hLib);
    m_hLib = nullptr;
    ClearEntries();
}

void CICN2053Lib::ClearEntries() {
    m_pfnGamma = nullptr;
    m_pfnExtendedGamma = nullptr;
    m_pfnCalibrationGamma = nullptr;
    m_pfnGammaV2 = nullptr;
    m_pfnExtendedGamma_Variable_BitWidth = nullptr;
    m_pfnExtendedGamma_Variable_BitWidth_Exponent = nullptr;
    m_pfnExtendedGamma_Variable_BitWidth_Exponent_Mode = nullptr;
    m_pfnGammaV2_Variable_BitWidth = nullptr;
    m_pfnGammaV2_Variable_BitWidth_Exponent = nullptr;
    m_pfnGamma_Icn2112_Compatible_Series = nullptr;
    m_pfnGamma_Icn2163_Compatible_Series = nullptr;
    m_pfnGamma_Icn2163_Compatible_Series_Variable_Mode = nullptr;
    m_pfnSetConfigFile = nullptr;
    m_pfnNbitGamma = nullptr;
}
