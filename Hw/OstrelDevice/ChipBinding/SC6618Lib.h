#pragma once
// Binding of the outside SC6618-series configuration library. Every wrapper
// forwards its arguments unchanged and returns the library's result, or -1
// while the entry is absent.
#include <cstdint>
#include <cwchar>

#include "ChipLibBinding.h"

class CSC6618Lib : public CChipLibBinding {
public:
    CSC6618Lib();
    virtual ~CSC6618Lib();
    CSC6618Lib(const CSC6618Lib&) = delete;
    CSC6618Lib& operator=(const CSC6618Lib&) = delete;

    uint32_t LoadSCLib6618();
    void UnloadSCLib6618();
    // Initialises the library for the chip: mode 2 for the SC6616 (146), else 1.
    void initSC6618DLL(int chipType);
    void uninitSC6618DLL();
    // Reads the basic parameter file and hands it to the library: -1 when the
    // entry is absent or the file cannot be read, else the library's result.
    int LoadBasicSC6618Buffer(const char* path);

#define X(name, params, args) int name params;
#include "SC6618LibEntries.inc"
#undef X

private:
#define X(name, params, args) using PFN_##name = int(*) params;
#include "SC6618LibEntries.inc"
#undef X

    void ClearEntries();

#define X(name, params, args) PFN_##name m_pfn##name = nullptr;
#include "SC6618LibEntries.inc"
#undef X
};
