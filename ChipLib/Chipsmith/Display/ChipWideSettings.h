#pragma once
// Chip-wide settings: fixed value and R0 scale, control-card identifier, RGB
// order, default clock phase, raw image words. GetFixValue is declared in
// SettingAccessors.h.
#include <cstdint>

#include "ChipsmithExport.h"
#include "ChipsmithTypes.h"

extern "C" {
// OE mode of the 9936 (the fixed value there).
CHIPSMITH_EXPORT extern int32_t m_nLs9935CMode;

CHIPSMITH_EXPORT int SetFixValue(int value, double scale);
CHIPSMITH_EXPORT int SetControlCardID(int id);
CHIPSMITH_EXPORT int GetControlCardID(int* id);
CHIPSMITH_EXPORT int SetRGBSeq9929(tagRGBSeq order);
CHIPSMITH_EXPORT int GetRGBSeq9929(tagRGBSeq* order);
CHIPSMITH_EXPORT int GetDefaultPhase9929(int* phase);
CHIPSMITH_EXPORT int ReadLine(int index, int* value);
CHIPSMITH_EXPORT int WriteLine(int index, int value);
}

// Half of the value, truncated towards zero.
CHIPSMITH_EXPORT int Get6158Value(int value);
