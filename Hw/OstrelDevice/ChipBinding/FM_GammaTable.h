#pragma once
// Gamma tables of the FM6356, FM6363 and FM6565 driver chips: a rounded power
// curve whose flat low part becomes the identity and whose top is pulled
// down to the chip's largest code. Each member prints its banner and values.
#include <vector>

class CFM_GammaTable {
public:
    // Value of EnbDbg_FM6565 that switches the one-off FM6565 dump on.
    static constexpr int kDebugEnable6565 = 6565;

    CFM_GammaTable();
    ~CFM_GammaTable();
    CFM_GammaTable(const CFM_GammaTable&) = delete;
    CFM_GammaTable& operator=(const CFM_GammaTable&) = delete;

    // 256 entries. Return 0, or 1 without writing for a group number below 1
    // or an exponent whose curve is not a finite number of codes.
    int GetFM6356GammaTable(int* out, int nInputBitWidth, int nGroupNum, double dbExponent);
    int GetFM6363GammaTable(int* out, int nInputBitWidth, int nGroupNum, double dbExponent);
    // 2^nInputBitWidth entries; 1 on a rejected argument, table untouched.
    int GetFM6565GammaTable(int* out, int nInputBitWidth, int nGroupNum, int nAreaNum,
                            double dbExponent);
    void EnbDbg_FM6565(int nCode);

private:
    struct SColumns {
        double* pPow;
        double* pScaled;
        double* pRound;
        double* pCurve;  // null for FM6356
        double* pStep;   // null for FM6356
    };
    // Steps 1 to 5 shared by the three members; returns the top-correction
    // count, or kCurveUnfit (nothing written) when a rounded value exceeds
    // kRoundedMax or is not a number.
    static constexpr int kCurveUnfit = -2147483647 - 1;
    static constexpr double kRoundedMax = 1e9;
    static int Compute(int* out, int N, double o, double M, int G, bool bTopCorrection,
                       const char* pShiftText, double dbExponent, const SColumns& cols);

    std::vector<double> m_dPow6356, m_dScaled6356, m_dRound6356;
    std::vector<double> m_dPow6363, m_dScaled6363, m_dRound6363, m_dCurve6363, m_dStep6363;
    std::vector<double> m_dPow6565, m_dScaled6565, m_dRound6565, m_dCurve6565, m_dStep6565;
    int m_nDebug6565 = 0;
};
