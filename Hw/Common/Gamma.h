#pragma once
// Conversion between 8-bit grey levels and linear values in 0 to 1: a
// forward table of 256 entries and an inverse table of 65,537 steps, so that
// the inverse needs no search. One pair is computed from a gamma value, the
// other is handed in by the owner.
#include <cstdint>

class CGamma {
public:
    static constexpr int kLevels = 256;
    static constexpr int kInverseSteps = 65537;

    CGamma() = default;

    void InitWithGamma(float gamma);
    void MakeGammaTable();
    uint32_t MakeInvertGammaTable();
    // 0x80000008 when either table is null; the low 8 bits of each integer
    // are kept.
    uint32_t SetGammaTable(const float* gammaTable, const int* invertTable);

    float GammaTransform(uint8_t level) const { return m_gammaTable[level]; }
    uint8_t InvertGammaTransform(float value) const { return m_invertTable[InverseIndex(value)]; }
    float Get8BitGamma(uint8_t level) const { return m_8BitGammaTable[level]; }
    uint8_t Get8BitInvertGamma(float value) const { return m_8BitInvertTable[InverseIndex(value)]; }

    bool IsInit() const { return m_bInit; }

    // Table index of a linear value: values above 1 count as 1, values below
    // 0 (and NaN) as 0.
    static int InverseIndex(float value);

private:
    float m_gammaTable[kLevels];
    uint8_t m_invertTable[kInverseSteps];
    float m_8BitGammaTable[kLevels];
    uint8_t m_8BitInvertTable[kInverseSteps];
    float m_gamma = 1.0f;
    bool m_bInit = false;
};
