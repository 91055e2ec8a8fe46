#pragma once
// Helpers of the fixed-OE words shared by the OE table builders: the pulse
// limit, the flag bits of the fixed-OE region and the measured corrections.
#include <cstdint>

#include "ChipsmithExport.h"

extern "C" {
// How often each code 0..15 occurs in the last code table counted.
CHIPSMITH_EXPORT extern int32_t weightoenum[16];
// Per-entry weights of the last correction run.
CHIPSMITH_EXPORT extern double testoetbl[6144];

// The width kept between m_nPulse + m_nLowPulse and 8191.
CHIPSMITH_EXPORT int OELIMIT(int width);
// Sets bit 2 of the fixed-OE words the chip, version and row-decoder mode
// use, and raises pulses below the pulse sum where the layout asks for it.
CHIPSMITH_EXPORT void CheckFixOE();
// Corrections of the fixed OE from measured weights (indexed by code + 4):
// 0, or -1 when a table is missing or columns x slots x 3 exceeds the 2304
// entries of the correction arrays.
CHIPSMITH_EXPORT int fix_oe_by_testdata(int columns, int slots, double* redWeights,
                                        double* greenWeights, double* blueWeights, int* oeTable,
                                        int* codeTable, int* oldFix, int* newFix);
}
