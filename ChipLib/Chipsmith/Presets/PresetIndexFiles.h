#pragma once
// Preset tables beside the program: flash presets in "def.dat", leakage
// presets in "del.dat", gray presets in "gray.dat". Each Get counts the
// presets and reports the selection; each Set applies one preset. Both keep
// count << 8 | selection in the table's index word of the image.
#include <cstdint>

#include "ChipsmithExport.h"

extern "C" {
CHIPSMITH_EXPORT extern int32_t m_nTotalFlashNum, m_nCurrentFlashSel;
CHIPSMITH_EXPORT extern int32_t m_nTotalLeakageNum, m_nCurrentLeakageSel;
CHIPSMITH_EXPORT extern int32_t m_nTotalGrayNum, m_nCurrentGraySel;

// 0; 5 without an image; 6 for a count or a selection of 256 or more, which
// the index word cannot hold; 7 for a file that is not whole presets of
// integers after its header line. Refused calls change nothing.
CHIPSMITH_EXPORT int GetFlashIndex(int* selection, int* count);
CHIPSMITH_EXPORT int SetFlashIndex(int index);
CHIPSMITH_EXPORT int GetLeakageIndex(int* selection, int* count);
CHIPSMITH_EXPORT int SetLeakageIndex(int index);
CHIPSMITH_EXPORT int GetGrayIndex(int* selection, int* count);
CHIPSMITH_EXPORT int SetGrayIndex(int index);
}
