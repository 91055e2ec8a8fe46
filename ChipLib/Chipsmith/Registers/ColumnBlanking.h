#pragma once
// Column blanking status: the column banking switch with the per-colour
// column settings of its scheme; on the 32-bit image chips the choice between
// the two chips of that family.
#include "ChipsmithExport.h"

extern "C" {
CHIPSMITH_EXPORT int SetColBlankingStatus6619(int status);
CHIPSMITH_EXPORT int GetColBlankingStatus6619(int* status);
}
