/*
 * Hands out one built-in table of gamma curve segments and finds the record for a data maximum and
 * chip type. ReadConfig gives the caller a pointer to the table itself, VerifyConfig checks the
 * records of types 0 to 2, and GetGammaCurveIndex then searches them. The search relies on what
 * the check proves: thresholds that do not rise within a type, and at least one record per type.
 * Run the check before using an index, since a type without records yields -1.
 */
#include "ReadConfig.h"

#include <cassert>

namespace {

// Reverse-PWM records share their first eight segments, normal-PWM records
// their first nine; the tails depend on the threshold.
#define REV_HEAD                                                                           \
    {18, 0.0f}, {23, 2.6f}, {25, 2.8f}, {27, 2.6f}, {29, 2.8f}, {31, 2.65f}, {34, 2.8f}, { \
        39, 2.55f                                                                          \
    }
// The count 11 is the eight shared segments plus three tail segments ending at 48, 119 and 256.
// Change it together with the list, or VerifyChipType looks at the wrong last segment.
#define REV(th, a, b, c)                   \
    {                                      \
        th, 0u, 11, {                      \
            REV_HEAD, {48, a}, {119, b}, { \
                256, c                     \
            }                              \
        }                                  \
    }
#define NOR_HEAD                                                                           \
    {13, -1.0f}, {23, 0.0f}, {24, 2.55f}, {25, 2.8f}, {28, 2.65f}, {30, 2.7f}, {33, 2.6f}, \
        {35, 2.6f}, {                                                                      \
        39, 2.65f                                                                          \
    }
#define NOR(th, a, b, c, d)                         \
    {                                               \
        th, 1u, 13, {                               \
            NOR_HEAD, {44, a}, {50, b}, {119, c}, { \
                256, d                              \
            }                                       \
        }                                           \
    }

// Keep thresholds descending within a type, because the lookup takes the first one that fits.
ICN_CONFIG g_config[] = {
    {65536, 2u, 3, {{193, 2.8f}, {205, 2.6f}, {256, 3.0f}}},
    REV(65000, 2.35f, 2.4f, 2.8f),
    REV(55900, 2.35f, 2.4f, 2.8f),
    REV(48074, 2.35f, 2.4f, 2.8f),
    REV(41300, 2.35f, 2.4f, 2.8f),
    REV(35500, 2.35f, 2.4f, 2.8f),
    REV(30500, 2.35f, 2.4f, 2.8f),
    REV(26300, 2.33f, 2.38f, 2.7f),
    REV(22600, 2.3f, 2.35f, 2.7f),
    REV(19450, 2.2f, 2.3f, 2.6f),
    REV(16700, 2.2f, 2.3f, 2.6f),
    NOR(65000, 2.6f, 2.6f, 2.6f, 2.6f),
    NOR(55900, 2.6f, 2.6f, 2.6f, 2.6f),
    NOR(48074, 2.6f, 2.6f, 2.6f, 2.6f),
    NOR(41300, 2.6f, 2.6f, 2.6f, 2.6f),
    NOR(35500, 2.5f, 2.5f, 2.5f, 2.5f),
    NOR(30500, 2.35f, 2.35f, 2.4f, 2.5f),
    NOR(26300, 2.2f, 2.25f, 2.4f, 2.5f),
    NOR(22600, 2.1f, 2.15f, 2.3f, 2.3f),
    NOR(19450, 2.0f, 2.05f, 2.2f, 2.2f),
    NOR(16700, 1.9f, 1.95f, 2.1f, 2.1f),
    {0, 0u, 0, {}},
};

bool VerifyChipType(const ICN_CONFIG* pConfig, uint32_t nType) {
    int nPrevThreshold = 65536;
    int nFound = 0;
    for (const ICN_CONFIG* p = pConfig; p->nDataMaxThreshold > 0; ++p) {
        if (p->nChipType != nType) continue;
        if (p->nDataMaxThreshold > nPrevThreshold) return false;
        if (p->nCurveSegCount < 1 || p->nCurveSegCount > CURVE_SEG_MAX) return false;
        int nPrevEnd = -1;
        for (int i = 0; i < p->nCurveSegCount; ++i) {
            if (p->Curve[i].nSegEnd < nPrevEnd) return false;
            if (p->Curve[i].fExponent > 4.0f) return false;
            nPrevEnd = p->Curve[i].nSegEnd;
        }
        // 8-bit indices run to 255, so a smaller last bound would leave the brightest entries
        // without a segment.
        if (nPrevEnd != 256) return false;
        nPrevThreshold = p->nDataMaxThreshold;
        ++nFound;
    }
    return nFound > 0;
}

}  // namespace

bool ReadConfig(ICN_CONFIG** ppConfig) {
    assert(ppConfig != nullptr);
    *ppConfig = g_config;
    return true;
}

bool VerifyConfig(ICN_CONFIG* pConfig) {
    assert(pConfig != nullptr);
    for (uint32_t t = 0; t <= CHIP_TYPE_MAX; ++t) {
        if (!VerifyChipType(pConfig, t)) return false;
    }
    return true;
}

// The table is static, so there is nothing to free.
void ClearConfig(ICN_CONFIG*) {}

int GetGammaCurveMinIndex(ICN_CONFIG* pConfig, int nChipType) {
    int nIndex = -1;
    for (int i = 0; pConfig[i].nDataMaxThreshold > 0; ++i) {
        if (pConfig[i].nChipType != static_cast<uint32_t>(nChipType)) continue;
        if (nIndex < 0 || pConfig[i].nDataMaxThreshold < pConfig[nIndex].nDataMaxThreshold)
            nIndex = i;
    }
    return nIndex;
}

// For 50000 and type 0, the thresholds 65000 and 55900 are too high and 48074 fits, giving index
// 3. For 1000 nothing fits, so the record with the lowest threshold, 16700 at index 10, is used.
int GetGammaCurveIndex(ICN_CONFIG* pConfig, int nDataMax, int nChipType) {
    assert(pConfig != nullptr && nDataMax > 0 && nChipType >= 0 && nChipType <= CHIP_TYPE_MAX);
    for (int i = 0; pConfig[i].nDataMaxThreshold > 0; ++i) {
        if (pConfig[i].nChipType == static_cast<uint32_t>(nChipType) &&
            pConfig[i].nDataMaxThreshold <= nDataMax)
            return i;
    }
    return GetGammaCurveMinIndex(pConfig, nChipType);
}
