#pragma once
// Brightness, shift length, contrast, gamma start and maximum, version,
// brightness utilisation and field frequency of the loaded configuration.
#include <cstdint>

#include "ChipsmithExport.h"

extern "C" {
CHIPSMITH_EXPORT int GetBrightness6619(int* value);
CHIPSMITH_EXPORT int SetBrightness6619(int value);
CHIPSMITH_EXPORT int GetShiftLen6619(int* length);
// 6 below 16, beyond the image field (2048; 512 on the 32-bit image) or
// when no scan mode fits; the old length stays in force then.
CHIPSMITH_EXPORT int SetShiftLen6619(int length);
CHIPSMITH_EXPORT int GetContrastness6619(int* value);
CHIPSMITH_EXPORT int GetGammaStartDefault6619(int* start);
CHIPSMITH_EXPORT int GetGammaStart6619(int* start);
CHIPSMITH_EXPORT int SetGammaStart6619(int start);
// Largest gamma value; the 32-bit image chips also recompute their 16-to-16
// offset into the image.
CHIPSMITH_EXPORT int GetGammaMax6619(int* max);
CHIPSMITH_EXPORT int GetVersion6619(int* version);
// Share of the field time the outputs are enabled, in percent (at most 95).
CHIPSMITH_EXPORT int GetBrightUtilization6619(int* value);
CHIPSMITH_EXPORT int SetFieldFrequence6619(int hz);
CHIPSMITH_EXPORT int GetFieldFrequence6619(int* hz);

// OE widths the last image generation left for the utilisation: uOeTable of
// the 9929 family and 9961, OeTtbl of the 9919 family, the 9931 work area
// (from its entry 0, which the utilisation reads from 384). Null while the
// chip's OE calculation is not in the library.
CHIPSMITH_EXPORT const int32_t* UtilisationOeTable(int* entries);
// Largest grey value of the 9931 work area that is not aligned to 65535.
CHIPSMITH_EXPORT int Get9931AlignMaxGray();
// Largest grey value the 9930 family's new 16-to-16 calculation left:
// aligned (65535) or not.
CHIPSMITH_EXPORT int Get9930New16t16MaxGray(int notAligned);
}
