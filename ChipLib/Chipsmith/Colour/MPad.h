#pragma once
// MPad: three 2-bit values in image word 1003, with the pattern words some
// chips take from the first value. GetMPad is declared in SettingAccessors.h.
#include "ChipsmithExport.h"

extern "C" {
CHIPSMITH_EXPORT int SetMPad(int a, int b, int c);
}
