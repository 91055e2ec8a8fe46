/*
 * Copies a register block and leaves its scan line length to the function shared with the SM16389
 * reading.
 */
#include "SM16509ChipCustomPlus.h"

#include <cstring>

#include "SM16389ChipCustomPlus.h"

SSM16509ChipCustomPlus::SSM16509ChipCustomPlus() {
    std::memset(data, 0, sizeof(data));
}

SSM16509ChipCustomPlus::SSM16509ChipCustomPlus(const SChipCustomPlus& block) {
    std::memcpy(data, block.data, sizeof(data));
}

int SSM16509ChipCustomPlus::GetScanCycleLevel() {
    return chipcalc::SM163xxScanCycleLevel(data);
}
