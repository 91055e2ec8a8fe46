#pragma once
// The 16-to-16 mode and the row timings set and read one by one: OE end time,
// row down time and scan shift time.
#include <cstdint>

#include "ChipsmithExport.h"

extern "C" {
// Set while the caller's own switch to mode 1 stands.
CHIPSMITH_EXPORT extern int32_t m_nCustomSet16to16;

CHIPSMITH_EXPORT int Set16to16Mode(int mode);
CHIPSMITH_EXPORT int Get16to16Mode(int* mode);
CHIPSMITH_EXPORT int Set16to16ModeInternal(int mode);
CHIPSMITH_EXPORT int GetOEEndTime(int* time);
CHIPSMITH_EXPORT int SetRowDownTime(int time);
CHIPSMITH_EXPORT int GetRowDownTime(int* time);
}

// Only the 32-bit image keeps the scan shift time.
int SetScanShiftTime(int time);
int GetScanShiftTime(int* time);
