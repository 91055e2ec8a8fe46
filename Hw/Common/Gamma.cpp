/*
 * Fills both table pairs and maps a linear value to its inverse-table index. Both inverse tables
 * are read through InverseIndex, so one handed to SetGammaTable must use the same steps of
 * 1/65536.
 */
#include "Gamma.h"

#include <cmath>
#include <cstring>

#include "ResultCode.h"

void CGamma::InitWithGamma(float gamma) {
    m_gamma = gamma;
    MakeGammaTable();
    MakeInvertGammaTable();
    m_bInit = true;
}

void CGamma::MakeGammaTable() {
    for (int i = 0; i < kLevels; ++i)
        m_gammaTable[i] = float(std::pow(double(i) / 255.0, double(m_gamma)));
}

uint32_t CGamma::MakeInvertGammaTable() {
    const double e = double(1.0f / m_gamma);
    for (int j = 0; j < kInverseSteps - 1; ++j) {
        // With gamma 2, step 32768 stands for 0.5; its square root times 255 is 180.3, stored as
        // 180.
        const float v = float(std::pow(double(j) / 65536.0, e) * 255.0);
        const float r = std::round(v);  // halves away from zero
        m_invertTable[j] = uint8_t(r < 0.0f ? 0.0f : (r > 255.0f ? 255.0f : r));
    }
    m_invertTable[kInverseSteps - 1] = 255;
    return RC_OK;
}

uint32_t CGamma::SetGammaTable(const float* gammaTable, const int* invertTable) {
    if (gammaTable == nullptr || invertTable == nullptr) return RC_GENERAL_FAILURE;
    std::memcpy(m_8BitGammaTable, gammaTable, sizeof(m_8BitGammaTable));
    for (int j = 0; j < kInverseSteps; ++j) m_8BitInvertTable[j] = uint8_t(invertTable[j] & 0xFF);
    m_bInit = true;
    return RC_OK;
}

int CGamma::InverseIndex(float value) {
    if (value > 1.0f) value = 1.0f;
    // Written as a negated test so that NaN lands here too; value <= 0 would be false for it.
    if (!(value > 0.0f)) return 0;
    const float t = value * 65536.0f;
    // floor(t + 0.25): a scaled fraction of 0.75 or more goes up.
    return int(std::floor(double(t) + 0.25));
}
