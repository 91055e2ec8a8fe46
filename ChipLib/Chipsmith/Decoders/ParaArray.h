#pragma once
// The OE calculation's timing inputs and the summary of every scan mode that
// fits them.
#include "ChipsmithExport.h"
#include "ChipsmithTypes.h"

extern "C" {
// Inputs of the last GetParaArray, read by the OE table builders.
CHIPSMITH_EXPORT extern paraInput g_parin;

// Recomputes the scan-mode rows for the inputs and writes one record per row
// (at most 100) and their count; spare is not read. 0, or 7 without writing
// anything when input, array or count is missing.
CHIPSMITH_EXPORT int GetParaArray(paraInput* input, int* spare, ParaArray* array, int* count);
}
