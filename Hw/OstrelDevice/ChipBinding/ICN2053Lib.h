#pragma once
// Binding of the ICN gamma library (Toneforge), linked by the engine: each
// wrapper checks a few arguments, clamps the refresh rate where the library
// would refuse a large one, and calls the library's exported class.
#include <cwchar>

class CICN2053Lib {
public:
    CICN2053Lib();
    virtual ~CICN2053Lib();
    CICN2053Lib(const CICN2053Lib&) = delete;
    CICN2053Lib& operator=(const CICN2053Lib&) = delete;

    int GetICN2053GammaTable(int* GammaOutput, int nDataMax, int nRefreshRate, int nPwmOpt,
                             bool bNormalPwm);
    int ExtendedGamma(int* GammaOutput, int nDataMax, int nRefreshRate, int nPwmOpt,
                      bool bNormalPwm, bool bIs18Bit);
    int CalibrationGamma(int* GammaOutput, int nRefreshRate);
    int GammaV2(int* GammaOutput, int nGroupNumber, int nWidthTotal);
    int ExtendedGamma_Variable_BitWidth(int* GammaOutput, int nInputBitWidth, int nDataMax,
                                        int nRefreshRate, int nPwmOpt, bool bNormalPwm,
                                        bool bIs18Bit);
    int ExtendedGamma_Variable_BitWidth_Exponent(int* GammaOutput, int nInputBitWidth, int nDataMax,
                                                 int nRefreshRate, int nPwmOpt, bool bNormalPwm,
                                                 bool bIs18Bit, double dbExponent);
    int ExtendedGamma_Variable_BitWidth_Exponent_Mode(int* GammaOutput, int nInputBitWidth,
                                                      int nDataMax, int nRefreshRate, int nPwmOpt,
                                                      bool bNormalPwm, bool bIs18Bit,
                                                      double dbExponent, int nMode);
    int GammaV2_Variable_BitWidth(int* GammaOutput, int nInputBitWidth, int nGroupNumber,
                                  int nWidthTotal, bool bIs18Bit);
    int GammaV2_Variable_BitWidth_Exponent(int* GammaOutput, int nInputBitWidth, int nGroupNumber,
                                           int nWidthTotal, bool bIs18Bit, double dbExponent);
    int Gamma_Icn2112_Compatible_Series(int* GammaOutput, int nInputBitWidth, int nDataMax,
                                        int nGroupNumber, int nWidthTotal, bool bIs18Bit,
                                        double dbExponent);
    int Gamma_Icn2163_Compatible_Series(int* GammaOutput, int nInputBitWidth, int nDataMax,
                                        int nRefreshRate, int nPwmOpt, bool bNormalPwm,
                                        bool bIs18Bit, double dbExponent);
    int Gamma_Icn2163_Compatible_Series_Variable_Mode(int* GammaOutput, int nInputBitWidth,
                                                      int nDataMax, int nRefreshRate, int nPwmOpt,
                                                      bool bNormalPwm, bool bIs18Bit,
                                                      double dbExponent, int nMode);
    int NbitGamma(int* GammaOutput, int nInputBitWidth, int nOutputBitWidth, int nDataMax,
                  double dbExponent);

    int SetConfigFile(const wchar_t* path);
    void SetConfigFilePath();
    int LoadICN2053Lib();
    void UnloadICN2053Lib();

private:
    using PFN_Gamma = int (*)(int*, int, int, int, bool);
    using PFN_ExtendedGamma = int (*)(int*, int, int, int, bool, bool);
    using PFN_CalibrationGamma = int (*)(int*, int);
    using PFN_GammaV2 = int (*)(int*, int, int);
    using PFN_ExtendedGamma_Variable_BitWidth = int (*)(int*, int, int, int, int, bool, bool);
    using PFN_ExtendedGamma_Variable_BitWidth_Exponent = int (*)(int*, int, int, int, int, bool,
                                                                 bool, double);
    using PFN_ExtendedGamma_Variable_BitWidth_Exponent_Mode = int (*)(int*, int, int, int, int,
                                                                      bool, bool, double, int);
    using PFN_GammaV2_Variable_BitWidth = int (*)(int*, int, int, int, bool);
    using PFN_GammaV2_Variable_BitWidth_Exponent = int (*)(int*, int, int, int, bool, double);
    using PFN_Gamma_Icn2112_Compatible_Series = int (*)(int*, int, int, int, int, bool, double);
    using PFN_Gamma_Icn2163_Compatible_Series = int (*)(int*, int, int, int, int, bool, bool,
                                                        double);
    using PFN_Gamma_Icn2163_Compatible_Series_Variable_Mode = int (*)(int*, int, int, int, int,
                                                                      bool, bool, double, int);
    using PFN_SetConfigFile = int (*)(const wchar_t*);
    using PFN_NbitGamma = int (*)(int*, int, int, int, double);

    void ClearEntries();

    void* m_hLib = nullptr;
    PFN_Gamma m_pfnGamma = nullptr;
    PFN_ExtendedGamma m_pfnExtendedGamma = nullptr;
    PFN_CalibrationGamma m_pfnCalibrationGamma = nullptr;
    PFN_GammaV2 m_pfnGammaV2 = nullptr;
    PFN_ExtendedGamma_Variable_BitWidth m_pfnExtendedGamma_Variable_BitWidth = nullptr;
    PFN_ExtendedGamma_Variable_BitWidth_Exponent m_pfnExtendedGamma_Variable_BitWidth_Exponent =
        nullptr;
    PFN_ExtendedGamma_Variable_BitWidth_Exponent_Mode
        m_pfnExtendedGamma_Variable_BitWidth_Exponent_Mode = nullptr;
    PFN_GammaV2_Variable_BitWidth m_pfnGammaV2_Variable_BitWidth = nullptr;
    PFN_GammaV2_Variable_BitWidth_Exponent m_pfnGammaV2_Variable_BitWidth_Exponent = nullptr;
    PFN_Gamma_Icn2112_Compatible_Series m_pfnGamma_Icn2112_Compatible_Series = nullptr;
    PFN_Gamma_Icn2163_Compatible_Series m_pfnGamma_Icn2163_Compatible_Series = nullptr;
    PFN_Gamma_Icn2163_Compatible_Series_Variable_Mode
        m_pfnGamma_Icn2163_Compatible_Series_Variable_Mode = nullptr;
    PFN_SetConfigFile m_pfnSetConfigFile = nullptr;
    PFN_NbitGamma m_pfnNbitGamma = nullptr;
};
