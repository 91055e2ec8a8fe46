#pragma once
// OE high and low levels, minimum pulse, delta K, decode mode and level
// enable. The level sum is the floor of every fixed-OE pulse, so a level
// change moves the words that sit at it.
#include "ChipsmithExport.h"

extern "C" {
// 1 when fixed-OE word n counts the level terms twice.
CHIPSMITH_EXPORT int IsDoubleSet(int n);

// 5 not loaded, 6 outside 3 to 31, else 0.
CHIPSMITH_EXPORT int SetOEHiLevel(int level);
CHIPSMITH_EXPORT int GetOEHiLevel(int* level);
CHIPSMITH_EXPORT int SetOELoLevel(int level);
CHIPSMITH_EXPORT int GetOELoLevel(int* level);
// 5 not loaded, 6 outside the chip's range, else 0. The range stops at 255
// where the image keeps the pulse in one byte.
CHIPSMITH_EXPORT int SetMinPulse(int pulse);
CHIPSMITH_EXPORT int GetMinPulse(int* pulse);
// Delta K in ten-thousandths; 6 when it does not fit its image word.
CHIPSMITH_EXPORT int SetDeltaK(double k);
CHIPSMITH_EXPORT int GetDeltaK(double* k);
// 6 outside 0 to 2.
CHIPSMITH_EXPORT int SetDecodeMode(int mode);
CHIPSMITH_EXPORT int GetDecodeMode(int* mode);
// 6 outside 0 to 1.
CHIPSMITH_EXPORT int SetLevelEnable(int enable);
CHIPSMITH_EXPORT int GetLevelEnable(int* enable);

// OE widths of the 13-slot mode from t and a low width x; always 0.
CHIPSMITH_EXPORT int FixOeFor13_8(double* t, double* out, double x);
}
