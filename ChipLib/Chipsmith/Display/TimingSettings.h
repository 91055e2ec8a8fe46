#pragma once
// Display timing settings: the largest shift length, the duty ratio, the back
// mode, the Jian mode read-back, the default delta K, the alternate port
// phase and the test-data file of the OE calculation. SetJianMode is declared
// in SettingAccessors.h.
#include <cstdint>

#include "ChipsmithExport.h"
#include "configDLL6619.h"

extern "C" {
CHIPSMITH_EXPORT extern int32_t m_nBackMode;
// Path of the test-data file; empty means none.
CHIPSMITH_EXPORT extern char m_strTestFile[kModulePathSize];

CHIPSMITH_EXPORT int SetTestData(const char* path);
CHIPSMITH_EXPORT int GetMaxShiftLen(int* length);
CHIPSMITH_EXPORT int SetDutyRation(int index);
CHIPSMITH_EXPORT int GetDutyRation(double* percent, int* index);
CHIPSMITH_EXPORT int SetBackMode(int mode);
CHIPSMITH_EXPORT int GetBackMode(int* mode);
CHIPSMITH_EXPORT int GetJianMode(int* mode);
CHIPSMITH_EXPORT int GetDefaultDeltaK9929(double* deltaK);
CHIPSMITH_EXPORT int SetAltPortPhase(int phase);
// Default gamma start and step of the mode in force, stored as the current
// ones; with a custom gamma the current ones, unchanged.
CHIPSMITH_EXPORT int GetDefaultGammaPara(int* start, int* step);
}

// Gamma start and step of the 9935 in the Nuvalo mode: 8 and 8.
CHIPSMITH_EXPORT void getsc9935startstepnew(int scan, int* start, int* step);
