#pragma once
// SM16389 reading of the extended chip register block.
#include <cstdint>

#include "ChipCustom.h"
#include "OstrelDeviceExport.h"

struct OSTRELDEVICE_EXPORT SSM16389ChipCustomPlus {
    uint8_t data[256];

    SSM16389ChipCustomPlus();
    explicit SSM16389ChipCustomPlus(const SChipCustomPlus& block);

    int GetScanCycleLevel();
};

namespace chipcalc {
// The SM16389 and SM16509 line length: the same function of the block.
int SM163xxScanCycleLevel(const uint8_t* p);
}  // namespace chipcalc
