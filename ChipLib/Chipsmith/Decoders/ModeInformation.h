#pragma once
// Views of the scan mode in force (its shift-table structure and entry
// table), the 32-port setting, the data phase and the high-frequency status.
#include <cstdint>

#include "ChipsmithExport.h"

extern "C" {
CHIPSMITH_EXPORT int GetControlInfor(int* a, int* b, int* c, int* d);
CHIPSMITH_EXPORT int GetBitsSubFrameNum(int* slots, int* rows, int* groups);
// Writes the entry table of the mode in force into table, which holds
// capacity bytes: 16-bit words, bytes on the 9832. 7, and nothing written,
// when the table does not fit or the mode has none.
CHIPSMITH_EXPORT int GetParaTable(uint16_t* table, int capacity);
CHIPSMITH_EXPORT int Set32Port(int value);
CHIPSMITH_EXPORT int Get32Port(int* value);
CHIPSMITH_EXPORT int SetDataPhase(int red, int green, int blue);
CHIPSMITH_EXPORT int GetDataPhase(int* red, int* green, int* blue);
CHIPSMITH_EXPORT int SetHighFrequenceStatus(int status);
CHIPSMITH_EXPORT int GetHighFrequenceStatus(int* status);
}
