#pragma once
// Resistance per colour with the range codes it gives, the gear current and
// the register access by name of the 990X interface, and the library version.
// GetResistance is declared in SettingAccessors.h.
#include <cstdint>

#include "ChipsmithExport.h"

extern "C" {
CHIPSMITH_EXPORT int SetResistance(int red, int green, int blue);
CHIPSMITH_EXPORT int SetGearCurrent(int current);
CHIPSMITH_EXPORT int GetGearCurrent(int* current);
CHIPSMITH_EXPORT int SetRegByName(char* name, int value);
CHIPSMITH_EXPORT int GetRegByName(char* name, int* value);
CHIPSMITH_EXPORT int GetLibVerion(int* major, int* minor, int* build);
}

// Range codes of three resistance values; left unchanged on chips without
// them.
CHIPSMITH_EXPORT void GetByResistance(int red, int green, int blue, uint16_t* redCode,
                                      uint16_t* greenCode, uint16_t* blueCode);
