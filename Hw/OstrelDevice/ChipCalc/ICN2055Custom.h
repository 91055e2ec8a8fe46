#pragma once
// ICN2055/ICN2065 reading of the extended chip register block.
#include <cstdint>

#include "ChipCustom.h"
#include "OstrelDeviceExport.h"

struct OSTRELDEVICE_EXPORT SICN2055Custom {
    uint8_t data[256];

    SICN2055Custom();
    explicit SICN2055Custom(const SChipCustomPlus& block);

    // Scan cycle level of one colour channel whose registers are bytes p, a, b, c.
    int CalcScanCycleLevel(unsigned char p, unsigned char a, unsigned char b, unsigned char c);
};
