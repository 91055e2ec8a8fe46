#pragma once
// Built-in curve table of the gamma library: segment exponents per data
// maximum and PWM order, and the lookup of the record to use.
#include <cstdint>

#include "ToneforgeExport.h"

#define GROUP_COUNT_MAX 512
#define ICN2163_GROUP_COUNT_MAX 64
#define GAMMA_OUTPUT_MAX 65536
#define DATA_PWM_MIN 1
#define DATA_PWM_MAX 16
#define CHIP_TYPE_MAX 2
#define CURVE_SEG_MAX 32

struct GAMMA_CURVE_PARAM {
    int32_t nSegEnd;  // segment covers 8-bit input indices below this bound
    float fExponent;  // 0: steps of 1, negative: steps of one half
};

struct ICN_CONFIG {
    int32_t nDataMaxThreshold;  // record applies at or above it; 0 ends the table
    uint32_t nChipType;         // 0 reverse PWM, 1 normal PWM, 2 V2 gamma
    int32_t nCurveSegCount;
    GAMMA_CURVE_PARAM Curve[CURVE_SEG_MAX];
};

extern "C" {
TONEFORGE_EXPORT bool ReadConfig(ICN_CONFIG** ppConfig);
TONEFORGE_EXPORT bool VerifyConfig(ICN_CONFIG* pConfig);
TONEFORGE_EXPORT void ClearConfig(ICN_CONFIG* pConfig);
TONEFORGE_EXPORT int GetGammaCurveIndex(ICN_CONFIG* pConfig, int nDataMax, int nChipType);
}

// Index of the record of nChipType with the lowest threshold (first on ties).
TONEFORGE_EXPORT int GetGammaCurveMinIndex(ICN_CONFIG* pConfig, int nChipType);
