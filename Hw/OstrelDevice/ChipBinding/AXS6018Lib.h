#pragma once
// Binding of the outside AXS6018 chip library: refresh rate, card scan
// length, blanking, scan bit order and gamma tables from one call each.
#include <cstdint>

#include "ChipLibFrame.h"

// Parameter record that the configuration fills for the library.
struct structParamAxs6018 {
    float fFrameRate;       // 60.0
    int32_t nBaseClock;     // 125000000 Hz
    int32_t nClockDivider;  // serial-clock divider made odd
    int32_t nScanCount;
    int32_t nGrayLevel;
    int32_t nCustomPlus9;
    int32_t nCustomPlus8;
    int32_t nCustomPlus6;
    int32_t nCustomPlus1;
    int32_t nCustomPlus5Bit0;
    int32_t nCustomPlus3;
    int32_t* pRegisters;  // 14 register words, the caller's array
};

class CAXS6018Lib {
public:
    CAXS6018Lib();
    virtual ~CAXS6018Lib();
    CAXS6018Lib(const CAXS6018Lib&) = delete;
    CAXS6018Lib& operator=(const CAXS6018Lib&) = delete;

    uint32_t LoadAXS6018Lib();
    void UnloadAXS6018Lib();
    bool IsLoaded() const { return m_bLoaded; }

    // Absent entries: 0, except the blank time (-1.0) and the width (-1).
    int axs_GetDLLVersion();
    int axs6018_GetDefConf(float a0, int a1, int* a2, int* a3, int* a4, int* a5, int* a6);
    int axs6018_GetBitsOrder(int scanCount, int grayLevel, int* first, int* second, int* tableA,
                             int* tableB);
    int axs6018_GetGamma(int grayLevel, float gamma, int a, int colour, int b, int* table);
    float axs6018_GetBlankTime(structParamAxs6018* param);
    int axs6018_GetFreshFreq(structParamAxs6018* param, int* refreshRate, float* percent);
    int axs6018_GetMaxWidth(structParamAxs6018* param);

private:
    using PFN_GetDLLVersion = int (*)();
    using PFN_GetDefConf = int (*)(float, int, int*, int*, int*, int*, int*);
    using PFN_GetBitsOrder = int (*)(int, int, int*, int*, int*, int*);
    using PFN_GetGamma = int (*)(int, float, int, int, int, int*);
    using PFN_GetBlankTime = float (*)(structParamAxs6018*);
    using PFN_GetFreshFreq = int (*)(structParamAxs6018*, int*, float*);
    using PFN_GetMaxWidth = int (*)(structParamAxs6018*);

    void ClearEntries();

    void* m_hLib = nullptr;
    PFN_GetDLLVersion m_pfnGetDLLVersion = nullptr;
    PFN_GetDefConf m_pfnGetDefConf = nullptr;
    PFN_GetBitsOrder m_pfnGetBitsOrder = nullptr;
    PFN_GetGamma m_pfnGetGamma = nullptr;
    PFN_GetBlankTime m_pfnGetBlankTime = nullptr;
    PFN_GetFreshFreq m_pfnGetFreshFreq = nullptr;
    PFN_GetMaxWidth m_pfnGetMaxWidth = nullptr;
    bool m_bLoaded = false;
};
