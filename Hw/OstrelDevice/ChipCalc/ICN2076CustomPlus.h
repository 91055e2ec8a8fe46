#pragma once
// ICN2076 reading of the extended chip register block: scan-line length in
// DCLK periods, the line gray level and the check nibbles of its words.
#include <cstdint>

#include "ChipCustom.h"
#include "OstrelDeviceExport.h"

struct OSTRELDEVICE_EXPORT SICN2076CustomPlus {
    uint8_t data[256];

    SICN2076CustomPlus();
    explicit SICN2076CustomPlus(const SChipCustomPlus& block);
    SChipCustomPlus ToBlock() const;

    int GetScanCycleLevel();
    void SetLineGraylevelByNDclk(int n);
    void ResetAddress();
};
