#pragma once
// SM16509/SM16389SF reading of the extended chip register block.
#include <cstdint>

#include "ChipCustom.h"
#include "OstrelDeviceExport.h"

struct OSTRELDEVICE_EXPORT SSM16509ChipCustomPlus {
    uint8_t data[256];

    SSM16509ChipCustomPlus();
    explicit SSM16509ChipCustomPlus(const SChipCustomPlus& block);

    int GetScanCycleLevel();
};
