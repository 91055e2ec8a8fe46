#pragma once
// Binding of the CNS gamma-curve library (Toneplate), opened by name from the
// chip-data folder. Every call returns -2 while the library is absent.
#include <cstdint>

class CCNSGammaTableLib {
public:
    CCNSGammaTableLib();
    virtual ~CCNSGammaTableLib();
    CCNSGammaTableLib(const CCNSGammaTableLib&) = delete;
    CCNSGammaTableLib& operator=(const CCNSGammaTableLib&) = delete;

    uint32_t LoadCNSGammaTableLib();
    void UnloadCNSGammaTableLib();
    // 256 entries into table. The library's curve knows no chip variant, so
    // the chip type and the reserved value do not reach it.
    int GetCNSGammaTable(int* table, double gamma, int refreshRate, int brightLevel, int chipType,
                         int reserved);

    bool m_bLoaded = false;

private:
    using PFN_GeneratedGammaCurve = int (*)(int*, double, int, int);

    void* m_hLib = nullptr;
    PFN_GeneratedGammaCurve m_pfnGeneratedGammaCurve = nullptr;
};
