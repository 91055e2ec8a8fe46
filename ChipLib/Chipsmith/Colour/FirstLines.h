#pragma once
// First lines of each colour and the 9931's add-bright mode.
#include <cstdint>

#include "ChipsmithExport.h"

extern "C" {
// First lines of the 9931 (0..127 each) and of the 32-bit-image chips (0..15).
CHIPSMITH_EXPORT extern int32_t m_nCurrentFirstLineR, m_nCurrentFirstLineG, m_nCurrentFirstLineB;
CHIPSMITH_EXPORT extern int32_t m_nFirstLine;

CHIPSMITH_EXPORT int GetFirstLine9929(int* red, int* green, int* blue);
CHIPSMITH_EXPORT int SetFirstLine9929(int red, int green, int blue);
CHIPSMITH_EXPORT int SetFirstLine(int line);
CHIPSMITH_EXPORT int GetFirstLine(int* line);
CHIPSMITH_EXPORT int Set9931AddBrightMode(int mode);
CHIPSMITH_EXPORT int Get9931AddBrightMode(int* mode);
CHIPSMITH_EXPORT int Get9931OENum(int* count, int* index);
}
