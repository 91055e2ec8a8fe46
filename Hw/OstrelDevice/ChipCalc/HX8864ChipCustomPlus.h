#pragma once
// HX8864 reading of the extended chip register block (address records).
#include <cstdint>

#include "ChipCustom.h"
#include "OstrelDeviceExport.h"

struct OSTRELDEVICE_EXPORT SHX8864ChipCustomPlus {
    uint8_t data[256];

    SHX8864ChipCustomPlus();
    explicit SHX8864ChipCustomPlus(const SChipCustomPlus& block);

    // DCLK pulses of one line, from the registers at addresses 1, 2, 4, 5 and 13.
    int GetDclkCount() const;
};
