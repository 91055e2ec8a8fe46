#pragma once
// Gamma table of the HX8864 driver chip: an ideal power curve over the real
// gray level, flat steps removed, codes lifted past the PWM slots that the
// scrambled slot order cuts off, scaled to 16 bits.
#include <cstdint>
#include <vector>

// Guard code that the gamma calculator passes; any other value yields zeros.
constexpr int kHX8864GammaGuard = 0x48583634;

void print_gamma(const std::vector<int>& v);

class CHX_GammaTable {
public:
    CHX_GammaTable();
    ~CHX_GammaTable() = default;

    // Arguments after out: guard code, frame rate, refresh rate, merge type,
    // gamma model, GCLK index, debug code, gamma, gamma delta. Writes 256
    // codes; 0, or 0x80000008 for a gamma not strictly between 1 and 5 or a
    // real gray level outside 10 to 65536.
    uint32_t GetHX8864GammaTable(int* out, int guard, int frameRate, int refreshRate, int mergeType,
                                 int gammaModel, int gclkIndex, int debugCode, float gamma,
                                 int gammaDelta);

    int calculateGrayBit();
    int calculateGrayLevelBit();
    int isCutoff();
    void OptimizeGamma();
    void OptimizeModel1();
    void cutdownGray(const std::vector<int>& v);
    void sortGAMMA();

    const std::vector<int>& Standard() const { return m_gamma_Standard; }
    const std::vector<int>& Optimized() const { return m_gamma_Optimize; }
    const std::vector<int>& Cutoff() const { return m_gamma_Cutoff; }
    int RealGrayLevel() const { return m_RealGrayLevel; }
    int GrayLevelBit() const { return m_GrayLevelBit; }

private:
    void process();
    void zeroBrightnessPercen();
    void calculateStandardGamma();
    void OptimizeModel0();
    std::vector<int> grayMerge() const;
    void gammaGrayCorrection(const std::vector<int>& merge);
    void generate_gammatableDebug();

    int m_nGuard = 0;
    int m_GCLK = 1024;
    int m_FrameFre = 60;
    int m_RefreshFre = 0;
    float m_GammaValue = 3.0f;
    int m_GrayLevelBit = 11;
    int m_RealGrayLevel = 0;
    int m_GammaModel = 0;
    int m_MergeBit = 0;
    int m_GammaDelta = 0;
    bool m_bDone = false;
    int m_nDebugCode = 0;
    float m_fBrightness = 1.0f;
    std::vector<int> m_gamma_Standard, m_gamma_Optimize, m_gamma_Cutoff, m_gamma_Result;
    std::vector<int> m_gamma_Sorted;
};
