#pragma once
// Main control-register blocks of the 9935 family, the 9931 (and 9928), the
// 9919 and the 9917. The dispatcher calls the selected ones; the others are
// variants kept for images written by them.
#include "MainPart.h"

extern "C" {
// 9935 versions 10 and 9.
CHIPSMITH_EXPORT int GenMainPart9935_v10(MAIN_PART_ARGS);
CHIPSMITH_EXPORT int GenMainPart9935_v9_new(MAIN_PART_ARGS);
CHIPSMITH_EXPORT int GenMainPart9935_v9_kl(MAIN_PART_ARGS);
CHIPSMITH_EXPORT int GenMainPart9935_v9(MAIN_PART_ARGS);
// 9935B and 9936.
CHIPSMITH_EXPORT int GenMainPart9936_New(MAIN_PART_ARGS);
CHIPSMITH_EXPORT int GenMainPart9935B(MAIN_PART_ARGS);
CHIPSMITH_EXPORT int GenMainPart9936(MAIN_PART_ARGS);
// 9935 version 7 and the versions other than 7, 9 and 10.
CHIPSMITH_EXPORT int GenMainPart9935_v7(MAIN_PART_ARGS);
CHIPSMITH_EXPORT int GenMainPart9935(MAIN_PART_ARGS);
// 9931 and 9928.
CHIPSMITH_EXPORT int GenMainPart9931(MAIN_PART_ARGS);

// 9919 and 9917.
CHIPSMITH_EXPORT int GenMainPart9919(MAIN_PART_ARGS);
CHIPSMITH_EXPORT int GenMainPart9917(MAIN_PART_ARGS);
}
