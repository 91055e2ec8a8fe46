#pragma once
// Where the refresh-rate calculation takes its 9929, 9930 and 9961 tables from.
#include "ChipsmithExport.h"
#include "ChipsmithTypes.h"

extern "C" {
// Maps the built-in ntmodext table a walk would read to the one it reads;
// tests walk rows of their own through it. Without a hook (the start), or
// where it answers null, the built-in table is walked.
typedef const ntmodext* (*ScanModeTableFn)(const ntmodext* builtIn);
CHIPSMITH_EXPORT void SetScanModeTableHook(ScanModeTableFn fn);
}
