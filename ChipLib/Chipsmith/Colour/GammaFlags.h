#pragma once
// Gamma and 16-to-16 flags: custom gamma, gamma exponent, the 9935 family's
// public flag and R0 modification, the new 16-to-16 mode, the alignment flag
// and the row reverse flag of the row-decoder mode. The getters the image
// decoding uses are declared in SettingAccessors.h.
#include "ChipsmithExport.h"

extern "C" {
CHIPSMITH_EXPORT int SetCustomGammaFlag(int flag);
CHIPSMITH_EXPORT int SetGammaPara(double exponent);
CHIPSMITH_EXPORT int GetGammaPara(double* exponent);
CHIPSMITH_EXPORT int SetSunPara(int flag, double r0);
CHIPSMITH_EXPORT int GetNew16to16(int* mode);
CHIPSMITH_EXPORT int Set65535Align(int flag);
CHIPSMITH_EXPORT int GetRowReverseFlag(int* flag);
}
