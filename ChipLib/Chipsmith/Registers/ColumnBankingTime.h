#pragma once
// Column banking time of the driver chip: the shut value of the three colours
// or fixed-OE entries on the 16-bit chips, a field of the 32-bit image on the
// others.
#include "ChipsmithExport.h"

extern "C" {
CHIPSMITH_EXPORT int SetColBankingTime(int time);
CHIPSMITH_EXPORT int GetColBankingTime(int* time);

CHIPSMITH_EXPORT int SetColBankingTime9961(int time);
CHIPSMITH_EXPORT int SetColBankingTime9931(int time);
CHIPSMITH_EXPORT int SetColBankingTime9930(int time);
CHIPSMITH_EXPORT int SetColBankingTime9935B(int time);
CHIPSMITH_EXPORT int SetColBankingTime9935_v9(int time);
CHIPSMITH_EXPORT int SetColBankingTime9935(int time);
CHIPSMITH_EXPORT int SetColBankingTime9919(int time);
CHIPSMITH_EXPORT int SetColBankingTime9929(int time);
CHIPSMITH_EXPORT int SetColBankingTime9918(int time);
CHIPSMITH_EXPORT int SetColBankingTime9832(int time);

CHIPSMITH_EXPORT void GetColBankingTime9935B(int* time);
CHIPSMITH_EXPORT void GetColBankingTime9935(int* time);
CHIPSMITH_EXPORT void GetColBankingTime9961(int* time);
CHIPSMITH_EXPORT void GetColBankingTime9931(int* time);
CHIPSMITH_EXPORT void GetColBankingTime9930(int* time);
CHIPSMITH_EXPORT void GetColBankingTime9919(int* time);
CHIPSMITH_EXPORT void GetColBankingTime9929(int* time);
CHIPSMITH_EXPORT void GetColBankingTime9918(int* time);
CHIPSMITH_EXPORT void GetColBankingTime9832(int* time);
}
