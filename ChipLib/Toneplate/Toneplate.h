#pragma once
// Gamma curve of the CNS-family driver chips (CNS7153, CNS7253, CNS7263).
#include "ToneplateExport.h"

extern "C" {
// Writes 256 entries and returns 0, or returns -1 without writing: gamma
// outside 0 to 5, a refresh rate that is not a positive multiple of 60, or
// settings whose curve would not be a finite number.
TONEPLATE_EXPORT int GeneratedGammaCurve(int* table, double gamma, int refreshRate,
                                         int brightnessLevel);
}
