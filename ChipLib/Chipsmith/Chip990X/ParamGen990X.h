#pragma once
// Regeneration of the 990X image before it goes to a receiving card, and the
// 9904NF flag that picks chip 16's OE calculation.
#include "ChipsmithExport.h"

extern "C" {
// 5 without a loaded image, 7 for a capacity below 4; the lengths 4096, 2048,
// 2048, 2048 and the count 4.
CHIPSMITH_EXPORT int GetGenParamBufLen990X(int capacity, int* lengths, int* count);
// Regenerates the image and copies length / 2 words of it out (none without a
// buffer): 5 without a loaded image, 7 for a length outside 0..65536 with a
// buffer, 6 when the field frequency, frame count, divider or system clock is
// 0 or the OE calculation refuses its arguments (nothing is copied then).
CHIPSMITH_EXPORT int GetGenParamToBuf990X(unsigned short* buffer, int length);
// Runs the OE calculation with the given gamma values and fills table (768
// entries) from the gamma-error fix; codes as the generation, 7 without a
// table.
CHIPSMITH_EXPORT int CreateGammaTable990X(int gammaStart, int gammaStep, int, int, int* table,
                                          double gamma);
// Serial words of chip 16's IC chain, from word 237 up to the settings block;
// nothing without ICs per line.
CHIPSMITH_EXPORT void GenSerial();
// 6 for a flag other than 0 and 1.
CHIPSMITH_EXPORT int Set9904New(int flag);
CHIPSMITH_EXPORT int Get9904New(int* flag);
}
