#pragma once
// Binding of the outside SC6660-series configuration library (SC6660, LS9960).
// Every wrapper forwards its arguments unchanged and returns the library's
// result, or -1 while the entry is absent.
#include <cstdint>
#include <cwchar>

#include "ChipLibBinding.h"

class CSC6660Lib : public CChipLibBinding {
public:
    CSC6660Lib();
    virtual ~CSC6660Lib();
    CSC6660Lib(const CSC6660Lib&) = delete;
    CSC6660Lib& operator=(const CSC6660Lib&) = delete;

    uint32_t LoadSCLib();
    void UnloadSCLib();
    // Initialises the library with the mode (2 for the LS9960, 0 for the SC6660).
    void iniSC6660DLL(int mode);
    void uniniSC6660DLL(int arg);
    // Reads the basic parameter file and hands it to LoadConfigBuffer: -1 when
    // the entry is absent or the file cannot be read, else the library's result.
    int LoadBasicSC6660Buffer(const char* path);
    // No format check is known for these files: always -1, out untouched.
    int CheckFormat(const char* path, int* out);

#define X(name, params, args) int name params;
#include "SC6660LibEntries.inc"
#undef X

private:
#define X(name, params, args) using PFN_##name = int(*) params;
#include "SC6660LibEntries.inc"
#undef X

    void ClearEntries();

#define X(name, params, args) PFN_##name m_pfn##name = nullptr;
#include "SC6660LibEntries.inc"
#undef X
};
