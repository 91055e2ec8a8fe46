#pragma once
// Output currents of the driver chips: one 7-bit code per colour, set and
// read as percentages, written into the chip's current-gain fields and the
// image's common current words.
#include "ChipsmithExport.h"

extern "C" {
CHIPSMITH_EXPORT int SetCurrent6619(int red, int green, int blue);
CHIPSMITH_EXPORT int GetCurrent6619(int* red, int* green, int* blue);

// Per-chip writers of the three codes (0 to 127).
CHIPSMITH_EXPORT void SetCurrent6619_9961(int red, int green, int blue);
CHIPSMITH_EXPORT void SetCurrent6619_9936(int red, int green, int blue);
CHIPSMITH_EXPORT void SetCurrent6619_9935B(int red, int green, int blue);
CHIPSMITH_EXPORT void SetCurrent6619_9935_v10(int red, int green, int blue);
CHIPSMITH_EXPORT void SetCurrent6619_9935_v9(int red, int green, int blue);
CHIPSMITH_EXPORT void SetCurrent6619_9935(int red, int green, int blue);
CHIPSMITH_EXPORT void SetCurrent6619_9930_v5(int red, int green, int blue);
CHIPSMITH_EXPORT void SetCurrent6619_9930(int red, int green, int blue);
CHIPSMITH_EXPORT void SetCurrent6619_9929(int red, int green, int blue);
CHIPSMITH_EXPORT void SetCurrent6619_9919(int red, int green, int blue);
CHIPSMITH_EXPORT void SetCurrent6619_9931(int red, int green, int blue);
}
