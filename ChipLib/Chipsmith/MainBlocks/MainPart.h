#pragma once
// The main control-register block: the program at PROGRAMADDR and its timing
// fields, written for the chosen scan mode by one dispatcher per chip.
#include "ChipsmithExport.h"

// The arguments every block routine takes, in this order.
#define MAIN_PART_ARGS                                                                 \
    int tNum, int totalSubframes, int reserved, int scanNum, int fix0Len, int fix1Len, \
        int fix2Len, int fix3Len, int fix4Len, int fixLenSum, int totalSubframes2

extern "C" {
CHIPSMITH_EXPORT int GenMainPart(MAIN_PART_ARGS);
CHIPSMITH_EXPORT int GenMainPart9929(MAIN_PART_ARGS);
CHIPSMITH_EXPORT int GenMainPart9929_v4(MAIN_PART_ARGS);
CHIPSMITH_EXPORT int GenMainPart9929_v3(MAIN_PART_ARGS);
CHIPSMITH_EXPORT int GenMainPart9930_v5(MAIN_PART_ARGS);
CHIPSMITH_EXPORT int GenMainPart9930(MAIN_PART_ARGS);
CHIPSMITH_EXPORT int GenMainPart9961_v6(MAIN_PART_ARGS);
CHIPSMITH_EXPORT int GenMainPart9961(MAIN_PART_ARGS);
}
