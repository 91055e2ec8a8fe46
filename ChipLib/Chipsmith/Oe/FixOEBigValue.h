#pragma once
// The big value of the fixed-OE block: the width of its first entries.
#include "ChipsmithExport.h"

extern "C" {
CHIPSMITH_EXPORT void calcFIXOEBigValue();
CHIPSMITH_EXPORT void calcFIXOEBigValue9961();
CHIPSMITH_EXPORT void calcFIXOEBigValue9936_New();
CHIPSMITH_EXPORT void calcFIXOEBigValue9935();
CHIPSMITH_EXPORT void calcFIXOEBigValue9930_v5();
CHIPSMITH_EXPORT void calcFIXOEBigValue9930();
CHIPSMITH_EXPORT void calcFIXOEBigValue9919();
CHIPSMITH_EXPORT void calcFIXOEBigValue9929_v4();
CHIPSMITH_EXPORT void calcFIXOEBigValue9929();
}
