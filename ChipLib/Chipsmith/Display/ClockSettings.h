#pragma once
// System clock and shift clock of the configured chip: read, set, and the
// list of shift clocks the configuration allows.
#include "ChipsmithExport.h"

extern "C" {
CHIPSMITH_EXPORT int GetSystemClock6619(int* mhz);
// 6 below 20 MHz (below 1 MHz on the 32-bit image), above the image field
// (255, or 65535 on the 32-bit image), or when no scan mode fits.
CHIPSMITH_EXPORT int SetSystemClock6619(int mhz);
CHIPSMITH_EXPORT int GetShiftClock6619(double* mhz);
// list holds 256 entries; slowest first. May put the largest allowed divider
// in force.
CHIPSMITH_EXPORT int GetShiftClockList6619(double* list, int* count);
// 6 for a clock of 0 or below, a divider that rounds to 0 or no fitting mode.
CHIPSMITH_EXPORT int SetShiftClock6619(double mhz);
// Largest shift-clock divider of the DU9832; writes its word-7 code.
CHIPSMITH_EXPORT int CalcFrqDiv9832(int shiftLen, int sysClock, double fieldFreq);
}
