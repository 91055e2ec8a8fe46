/*
 * Copies a 256-byte register block and computes one channel's scan cycle level from register
 * indices that the caller supplies.
 */
#include "ICN2055Custom.h"

#include <cstring>

#include "ChipCalcMath.h"
#include "ChipOverlayMath.h"

using namespace chipcalc;

SICN2055Custom::SICN2055Custom() {
    std::memset(data, 0, sizeof(data));
}

SICN2055Custom::SICN2055Custom(const SChipCustomPlus& block) {
    std::memcpy(data, block.data, sizeof(data));
}

int SICN2055Custom::CalcScanCycleLevel(unsigned char p, unsigned char a, unsigned char b,
                                       unsigned char c) {
    // Every term but the constant 1 is divided by this ratio, which bytes 13, 9 and 17 set.
    const float rho = OverlayRatio(data[13], data[9], data[17]);
    const float tail =
        4.0f * data[a] / rho + 1.0f + 2.0f * (data[p] & 0x1F) / rho + 2.0f * (data[b] & 0x0F) / rho;
    return RoundInt(2.0f * (data[c] & 0x1F) / rho + tail);
}
