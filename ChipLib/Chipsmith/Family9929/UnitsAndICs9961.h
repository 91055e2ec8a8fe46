#pragma once
// Unit and IC counts of the 9961: units of ICs that share the scan lines of
// a unit by their pad counts; the shift length is 12 x units x ICs.
#include <vector>

#include "ChipsmithExport.h"

extern "C" {
// 0; 5 without an image; 1 on other chips; 6 outside 1..128 units or 1..32
// ICs, or for more than 128 ICs in the chain (its length field has 7 bits);
// 7 when the refresh calculation finds no mode for the new shift length.
CHIPSMITH_EXPORT int SetUnitNum9961(int units);
CHIPSMITH_EXPORT int GetUnitNum9961(int* units);
CHIPSMITH_EXPORT int SetICNum9961(int chips);
CHIPSMITH_EXPORT int GetICNum9961(int* chips);
}

// Default pad counts of a unit of chips ICs: as many scan lines as each IC
// takes (4, or 2 on the 9812 and 9806), the shortfall to the scan count
// taken off the ICs one by one from the first.
CHIPSMITH_EXPORT std::vector<int> DefaultPads9961(int chips);
