#include "HX_GammaTable.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <thread>

#include "ResultCode.h"

namespace {

int ReverseBits(int v, int n) {
    int r = 0;
    for (int i = 0; i < n; ++i)
        if (v & (1 << i)) r |= 1 << (n - 1 - i);
    return r;
}

bool IsPowerGray(int r) {
    return r == 2048 || r == 4096 || r == 8192 || r == 16384 || r == 32768;
}

void WriteList(std::ofstream& f, const std::vector<int>& v, bool bUnsigned = false) {
    for (size_t i = 0; i + 1 < v.size(); ++i) {
        if (bUnsigned)
            f << "    " << static_cast<uint32_t>(v[i]) << ",\n";
        else
            f << "    " << v[i] << ",\n";
    }
}

}  // namespace

void print_gamma(const std::vector<int>& v) {
    for (size_t i = 0; i < v.size(); ++i) std::printf("%d = %d\r\n", static_cast<int>(i), v[i] * 8);
}

CHX_GammaTable::CHX_GammaTable() = default;

uint32_t CHX_GammaTable::GetHX8864GammaTable(int* out, int guard, int frameRate, int refreshRate,
                                             int mergeType, int gammaModel, int gclkIndex,
                                             int debugCode, float gamma, int gammaDelta) {
    m_nGuard = guard;
    m_FrameFre = frameRate;
    m_RefreshFre = refreshRate;
    m_MergeBit = mergeType;
    m_GammaModel = gammaModel;
    m_nDebugCode = debugCode;
    m_GammaValue = gamma;
    m_GammaDelta = gammaDelta;
    switch (gclkIndex) {
        case 1:
            m_GCLK = 1024;
            break;
        case 2:
            m_GCLK = 512;
            break;
        case 4:
            m_GCLK = 256;
            break;
        case 8:
            m_GCLK = 128;
            break;
        default:
            break;
    }
    calculateGrayBit();
    calculateGrayLevelBit();
    if (!(gamma < 5.0f && gamma > 1.0f) || m_RealGrayLevel < 10 || m_RealGrayLevel > 65536)
        return RC_GENERAL_FAILURE;
    process();
    for (int n = 0; !m_bDone && n < 11; ++n)
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    if (!m_bDone) return RC_GENERAL_FAILURE;
    if (out != nullptr) std::copy(m_gamma_Result.begin(), m_gamma_Result.end(), out);
    m_bDone = false;
    return RC_OK;
}

int CHX_GammaTable::calculateGrayBit() {
    // A frame rate of 0 leaves the gray level; a fresh object has 0, which
    // the range check refuses.
    if (m_FrameFre == 0) return 0;
    const long long product = static_cast<long long>(m_RefreshFre) * m_GCLK;
    const float q = static_cast<float>(product) / m_FrameFre;
    // Levels far outside the chip's range are kept out of range, not wrapped.
    m_RealGrayLevel = q > 1e9f ? 1000000000 : q < -1e9f ? -1000000000 : static_cast<int>(q) - 1;
    return m_RealGrayLevel;
}

int CHX_GammaTable::calculateGrayLevelBit() {
    const int r = m_RealGrayLevel;
    m_GrayLevelBit = r <= 2048    ? 11
                     : r <= 4096  ? 12
                     : r <= 8192  ? 13
                     : r <= 16384 ? 14
                     : r <= 32768 ? 15
                                  : 16;
    return m_RealGrayLevel;
}

int CHX_GammaTable::isCutoff() {
    return IsPowerGray(m_RealGrayLevel) ? 0 : 1;
}

void CHX_GammaTable::process() {
    if (m_fBrightness == 0.0f || m_nGuard != kHX8864GammaGuard) {
        zeroBrightnessPercen();
        m_bDone = true;
        return;
    }
    calculateStandardGamma();
    OptimizeGamma();
    gammaGrayCorrection(grayMerge());
    m_gamma_Result.clear();
    const int nShift = 16 - m_GrayLevelBit;
    for (int v : m_gamma_Cutoff) m_gamma_Result.push_back(v << nShift);
#if !defined(NDEBUG)
    generate_gammatableDebug();
#endif
    m_bDone = true;
}

void CHX_GammaTable::zeroBrightnessPercen() {
    m_gamma_Result.assign(256, 0);
}

void CHX_GammaTable::calculateStandardGamma() {
    m_gamma_Standard.assign(256, 0);
    const float r = static_cast<float>(m_RealGrayLevel);
    for (int i = 0; i < 256; ++i) {
        float x = static_cast<float>(i) / 255.0f;
        m_gamma_Standard[i] =
            static_cast<int>(r * std::pow(x, m_GammaValue) * m_fBrightness + 0.5f);
    }
}

void CHX_GammaTable::OptimizeGamma() {
    m_gamma_Optimize.clear();
    if (m_GammaModel == 0 || m_GammaModel == 1) OptimizeModel0();
    if (m_GammaModel == 1) OptimizeModel1();
}

void CHX_GammaTable::OptimizeModel0() {
    const std::vector<int>& S = m_gamma_Standard;
    const size_t n = S.size();
    m_gamma_Optimize.assign(n, 0);
    if (n < 3) return;
    int L = 0;
    for (size_t i = 1; i + 1 < n; ++i) {
        if (S[i] == S[i - 1]) ++L;
        m_gamma_Optimize[i] = S[i] + L;
    }
    m_gamma_Optimize[n - 1] = S[n - 1];
    if (m_gamma_Optimize[n - 1] <= m_gamma_Optimize[n - 2])
        m_gamma_Optimize[n - 1] = 2 * m_gamma_Optimize[n - 2] - m_gamma_Optimize[n - 3];
}

void CHX_GammaTable::OptimizeModel1() {
    for (size_t i = 1; i + 1 < m_gamma_Optimize.size(); ++i) m_gamma_Optimize[i] += m_GammaDelta;
}

std::vector<int> CHX_GammaTable::grayMerge() const {
    const int b = m_GrayLevelBit;
    std::vector<int> list(static_cast<size_t>(1) << b);
    int m = m_MergeBit;
    const bool bFull = m == 0 || IsPowerGray(m_RealGrayLevel);
    if (!bFull && (m < 1 || m > 5)) m = 3;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        if (bFull)
            list[i] = ReverseBits(i, b);
        else
            list[i] = (ReverseBits(i >> m, b - m) << m) | (i & ((1 << m) - 1));
    }
    return list;
}

void CHX_GammaTable::gammaGrayCorrection(const std::vector<int>& merge) {
    if (static_cast<int>(merge.size()) < m_RealGrayLevel) return;
    m_gamma_Cutoff.clear();
    // The slots past the first R + 1 are never shown. Removing every cut value
    // below the running threshold reaches the same set in any order, so the
    // repeated scans become one pass over the sorted values.
    const size_t nDrop = std::min(merge.size(), static_cast<size_t>(m_RealGrayLevel) + 1);
    std::vector<int> cut(merge.begin() + static_cast<std::ptrdiff_t>(nDrop), merge.end());
    std::sort(cut.begin(), cut.end());
    size_t k = 0;
    int A = 0;
    for (int O : m_gamma_Optimize) {
        while (k < cut.size() && cut[k] < A + O) {
            ++k;
            ++A;
        }
        m_gamma_Cutoff.push_back(A + O);
    }
}

void CHX_GammaTable::cutdownGray(const std::vector<int>& v) {
    m_gamma_Sorted = v;
    const size_t keep = m_RealGrayLevel > 1 ? static_cast<size_t>(m_RealGrayLevel - 1) : 0;
    if (m_gamma_Sorted.size() > keep) m_gamma_Sorted.resize(keep);
}

void CHX_GammaTable::sortGAMMA() {
    std::sort(m_gamma_Sorted.begin(), m_gamma_Sorted.end());
    std::ofstream f("gamma.v");
    if (!f) return;
    WriteList(f, m_gamma_Sorted);
    f << "sort gamma ................................\n";
    for (size_t i = 0; i + 1 < m_gamma_Optimize.size(); ++i) {
        const int O = m_gamma_Optimize[i];
        if (O >= 0 && static_cast<size_t>(O) < m_gamma_Sorted.size())
            f << "    " << m_gamma_Sorted[O] << ",\n";
    }
}

void CHX_GammaTable::generate_gammatableDebug() {
    // The dump is asked for with a code built from the local date and time.
    std::time_t now = std::time(nullptr);
    std::tm tmNow{};
    localtime_r(&now, &tmNow);
    const int code = (tmNow.tm_mday + tmNow.tm_hour + tmNow.tm_min) * 7;
    if (m_nDebugCode != code) return;
    std::ofstream f("test.gamma");
    if (!f) {
        std::printf("it failed to open file\r");
        return;
    }
    f << "  \"m_GrayLevelBit\": " << m_GrayLevelBit << ",\n";
    f << "  \"m_RealGrayLevel\": " << m_RealGrayLevel << ",\n";
    f << "  \"m_GCLK\": " << m_GCLK << ",\n";
    f << "  \"m_FrameFre\": " << m_FrameFre << ",\n";
    f << "  \"m_RefreshFre\": " << m_RefreshFre << ",\n";
    f << "  \"m_GammaValue\": " << m_GammaValue << ",\n";
    f << "  \"m_GammaModel\": " << m_GammaModel << ",\n";
    f << "  \"m_MergeBit\": " << m_MergeBit << ",\n";
    f << "  \"m_GammaDelta\": " << m_GammaDelta << ",\n";
    f << "................................ m_gamma_Standard....................... \n";
    WriteList(f, m_gamma_Standard);
    f << "................................ m_gamma_Optimize....................... \n";
    WriteList(f, m_gamma_Optimize);
    f << "................................ m_gamma_Cutoff....................... \n";
    WriteList(f, m_gamma_Cutoff);
    f << "................................ m_gamma_Result....................... \n";
    WriteList(f, m_gamma_Result, true);
}
