#pragma once
// Scan count of the configured chip: the export pair and the per-chip members
// that write the scan fields and recompute what depends on the count.
#include "ChipsmithExport.h"

extern "C" {
// 0 done, 5 nothing loaded, 6 out of range for the chip and row-decoder mode.
CHIPSMITH_EXPORT int SetScanNum6619(int scan);
CHIPSMITH_EXPORT int GetScanNum6619(int* scan);

CHIPSMITH_EXPORT int SetScanNum6619_9961(int scan);
CHIPSMITH_EXPORT int SetScanNum6619_9935B(int scan);
CHIPSMITH_EXPORT int SetScanNum6619_9935_v10(int scan);
CHIPSMITH_EXPORT int SetScanNum6619_9935_v9(int scan);
CHIPSMITH_EXPORT int SetScanNum6619_9935(int scan);
CHIPSMITH_EXPORT int SetScanNum6619_9931(int scan);
CHIPSMITH_EXPORT int SetScanNum6619_9930_v5(int scan);
CHIPSMITH_EXPORT int SetScanNum6619_9930(int scan);
CHIPSMITH_EXPORT int SetScanNum6619_9920(int scan);
CHIPSMITH_EXPORT int SetScanNum6619_9919_9917(int scan);
CHIPSMITH_EXPORT int SetScanNum6619_9926_v8(int scan);
CHIPSMITH_EXPORT int SetScanNum6619_9926(int scan);
CHIPSMITH_EXPORT int SetScanNum6619_9929(int scan);
CHIPSMITH_EXPORT int SetScanNum6619_9918(int scan);
}

// Start scans of a count split into up to four groups of at most 16 lines.
void ScanPartition(int scan, int starts[4]);
// Lines per IC of the 9961 for a count over ics ICs (at most 4 each).
void ScanPads9961(int scan, int ics, int* pads);
