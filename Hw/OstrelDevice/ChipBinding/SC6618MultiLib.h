#pragma once
// Binding of the multi-chip configuration library (Chipsmith). The library
// keeps one configuration per process, so every call takes one process-wide
// lock, and a binding whose configuration is not the library's current one
// (another binding used the library last) first re-initialises the library
// for its chip and reloads its own configuration.
#include <cstdint>
#include <cwchar>
#include <vector>

#include "ChipLibBinding.h"

class CSC6618MultiLib : public CChipLibBinding {
public:
    CSC6618MultiLib();
    virtual ~CSC6618MultiLib();
    CSC6618MultiLib(const CSC6618MultiLib&) = delete;
    CSC6618MultiLib& operator=(const CSC6618MultiLib&) = delete;

    uint32_t LoadSCLib6618Multi();
    void UnloadSCLib6618Multi();
    void initSC6618MultiDLL(int chipType);
    void uninitSC6618MultiDLL();
    void SetConfigFilePath();
    // Library chip ID of a chip type code.
    static int LibChipID(int chipType);

    // A new shift clock within 0.01 MHz of the current one is not set (-1).
    int SetShiftClock6618Multi(double mhz);
    // Versions without bits 4-7 and 12-15 are repacked: bits 8-11 to 4-7.
    int SetIPVersion(int version, int* flag);
    // Reads the basic parameter file into the library: -1 when the entry is
    // absent or the file holds fewer than length bytes, else the library's
    // result.
    int LoadBasicSC6618MultiBuffer(const char* path, int length);
    // Hands a configuration to the library; the binding keeps a copy to
    // reload when another binding used the library in between.
    int LoadConfigBuffer6618Multi(unsigned char* buffer, int length);

#define X(name, lib, params, args) int name params;
#define XS(name, lib, params, args)
#include "SC6618MultiLibEntries.inc"
#undef X
#undef XS

private:
#define X(name, lib, params, args) using PFN_##name = int(*) params;
#define XS X
#include "SC6618MultiLibEntries.inc"
#undef X
#undef XS

    void ClearEntries();
    // With the lock held: makes this binding's chip and configuration the
    // library's current ones.
    void MakeCurrent();
    // With the lock held: the current binding keeps a copy of its configuration.
    static void SaveCurrent();
    void RememberConfig(const unsigned char* buffer, int length);

#define X(name, lib, params, args) PFN_##name m_pfn##name = nullptr;
#define XS X
#include "SC6618MultiLibEntries.inc"
#undef X
#undef XS

    int m_nLibChipID = -1;                // chip the library was initialised for
    int m_nChipType = 0;                  // chip type code of that initialisation
    std::vector<unsigned char> m_config;  // this binding's configuration
};
