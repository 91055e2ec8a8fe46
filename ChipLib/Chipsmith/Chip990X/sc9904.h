#pragma once
// Named register fields of the 9904 in the 990X image, and raw copies of the
// image's words.
#include <cstdint>

#include "ChipsmithExport.h"

CHIPSMITH_EXPORT extern uint16_t* Sc9904_PM_reg;
CHIPSMITH_EXPORT extern int m_nIPAddr;

// Names the image (32768 words) and the word number of its register block.
CHIPSMITH_EXPORT void Init_SC9904_PM_REG(uint16_t* image, int ipAddr);
// 0 for one of the 22 names (case-sensitive), 7 for any other name, 3 while no
// image is named; the value is cut to the field.
CHIPSMITH_EXPORT int Set_sc9904_reg_by_name(const char* name, int value);
// The field's value; 0 for an unknown name or while no image is named.
CHIPSMITH_EXPORT int Get_sc9904_reg_by_name(const char* name);
// Copies up to count words from the start of the image, never more than it holds.
CHIPSMITH_EXPORT int Get_sc9904_pm(int* out, int count);
// Writes up to count words as "%4x,\n" lines.
CHIPSMITH_EXPORT void output_sc9904_pm_file(const char* path, int count);
CHIPSMITH_EXPORT int Load_sc9904_pm_file(const char* path);

namespace sc9904 {
constexpr int kImageWords = 32768;
// The register word r of the named image, or null while none is named or the
// block does not fit in it.
uint16_t* RegisterBlock(int words);
}  // namespace sc9904
