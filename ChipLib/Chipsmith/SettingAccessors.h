#pragma once
// Setting accessors the image decoders refresh their settings through.
#include <cstdint>

#include "ChipsmithExport.h"

extern "C" {
CHIPSMITH_EXPORT int GetFixValue(int* value, double* scale);
CHIPSMITH_EXPORT int Get9930Mode(int* factor);
CHIPSMITH_EXPORT int Get9930SetValue(int* value0, int* value1, int* value2);
CHIPSMITH_EXPORT int SetJianMode(int mode);
CHIPSMITH_EXPORT int SetNew16to16(int mode);
CHIPSMITH_EXPORT int SetTotalLine(int total);
CHIPSMITH_EXPORT int GetResistance(int* red, int* green, int* blue);
CHIPSMITH_EXPORT int GetCustomGammaFlag(int* flag);
CHIPSMITH_EXPORT int Get65535Align(int* flag);
CHIPSMITH_EXPORT int GetSunPara(int* flag, double* scale);
CHIPSMITH_EXPORT int GetMPad(int* red, int* green, int* blue);
}

// Places the flexible-OE region behind the row-decoder words of total lines.
CHIPSMITH_EXPORT int SetFlexAddr(int total, int rowChargeMode);
