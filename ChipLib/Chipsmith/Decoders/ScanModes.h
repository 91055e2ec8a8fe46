#pragma once
// Scan-mode tables of the chip families and the calculation that keeps the
// modes the current timing allows in the result table.
#include <cstdint>

#include "ChipsmithExport.h"
#include "ChipsmithTypes.h"

extern "C" {

// Tables end with a record whose mode number is the table's terminator.
CHIPSMITH_EXPORT extern const ntmodext ntMode9929[];
CHIPSMITH_EXPORT extern const ntmodext ntMode9929_BC[];
CHIPSMITH_EXPORT extern const ntmodext ntMode9933[];
CHIPSMITH_EXPORT extern const ntmodext ntMode9961_ori[];
// Kept beside ntMode9929; GetntMode returns neither.
CHIPSMITH_EXPORT extern const ntmodext ntMode9929_v10_34_33[];
CHIPSMITH_EXPORT extern const ntmodext ntMode9929_ALT[];
CHIPSMITH_EXPORT extern const ntmode9919rec ntMode9919[];
CHIPSMITH_EXPORT extern const ntmode9931rec ntMode9931[];
CHIPSMITH_EXPORT extern const ntmode9931rec ntMode9928_new[];
CHIPSMITH_EXPORT extern const ntmode9918rec ntMode9918[];
// Rewritten by Set9935Table: the low-bit count and its shift table.
CHIPSMITH_EXPORT extern ntmode9935rec ntMode9935[];
CHIPSMITH_EXPORT extern int32_t shift10bits[10];
CHIPSMITH_EXPORT extern int32_t shift11bits[11];
CHIPSMITH_EXPORT extern int32_t shift12bits[12];

// Per-line and per-row overheads of the 9918 family, in shift clocks.
CHIPSMITH_EXPORT extern double g_dT1;
CHIPSMITH_EXPORT extern double g_dT2;

CHIPSMITH_EXPORT int calcRefreshRate(int nShiftLen, int nScan, double dSysClock, double dDivider,
                                     double dT1, double dT2, int nFieldFreq);
CHIPSMITH_EXPORT const ntmodext* GetntMode(int nChipId);
CHIPSMITH_EXPORT bool TFilter(int nT);
CHIPSMITH_EXPORT bool FilterRefreshRate(int nDivider, int nRefreshRate);
CHIPSMITH_EXPORT bool if9930_new16t16_filter(int nModeId);
}
