#pragma once
// Pad information of the 9961's driver ICs.
#include "ChipsmithExport.h"

extern "C" {
CHIPSMITH_EXPORT int SetPadInfor9961(const int* pads, int count);
CHIPSMITH_EXPORT int GetPadInfor9961(int* pads, int count);
}
