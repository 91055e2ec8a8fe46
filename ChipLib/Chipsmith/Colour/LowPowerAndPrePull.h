#pragma once
// Low-power switch and pre-pull values per colour, with the pre-pull mode
// some chips derive from them. The 9930 mode factor and Get9930SetValue are
// declared in configDLL6619.h and SettingAccessors.h.
#include <cstdint>

#include "ChipsmithExport.h"

extern "C" {
// Low-power switch of the 9931 (word 961 bit 15).
CHIPSMITH_EXPORT extern int32_t m_nLowPower;

CHIPSMITH_EXPORT int SetLowPower(int on);
CHIPSMITH_EXPORT int GetLowPower(int* on);
CHIPSMITH_EXPORT int Set9930SetValue(int red, int green, int blue);
}

// Pre-pull mode: on the 9919 family the red pre-pull value (0 = off), on the
// other chips 0 or 1.
CHIPSMITH_EXPORT void SetPrePullMode(int mode);
