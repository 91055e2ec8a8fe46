#pragma once
// Main-interface accessors whose setting only the 990X interface keeps: they
// answer from the 990X image for every configured chip.
#include "ChipsmithExport.h"

extern "C" {
CHIPSMITH_EXPORT int SetDoubleClk(int value);
CHIPSMITH_EXPORT int GetDoubleClk(int* value);
CHIPSMITH_EXPORT int SetCorrection(int value);
CHIPSMITH_EXPORT int GetCorrection(int* value);
CHIPSMITH_EXPORT int SetICNumPerLine(int count);
CHIPSMITH_EXPORT int GetICNumPerLine(int* count);
}
