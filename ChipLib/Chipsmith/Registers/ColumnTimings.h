#pragma once
// Column banking waiting time and column release time of the driver chip.
#include "ChipsmithExport.h"

extern "C" {
CHIPSMITH_EXPORT int SetColBankingWaitingTime(int time);
CHIPSMITH_EXPORT int GetColBankingWaitingTime(int* time);
CHIPSMITH_EXPORT int SetColReleaseTime(int time);
CHIPSMITH_EXPORT int GetColReleaseTime(int* time);
}
