#pragma once
// Start and end of the 990X family's configuration, which keeps its own image.
#include <cstdint>

#include "ChipsmithExport.h"
#include "configDLL6619.h"

extern "C" {
CHIPSMITH_EXPORT extern uint16_t usMain0x[kImageWords];
CHIPSMITH_EXPORT extern unsigned char bIni0x;
CHIPSMITH_EXPORT extern int32_t nchipID0x;
CHIPSMITH_EXPORT extern char m_strModulePath0x[kModulePathSize];

CHIPSMITH_EXPORT int iniDLL990X(int chipID);
CHIPSMITH_EXPORT int uniniDLL990X(int unused);
}
