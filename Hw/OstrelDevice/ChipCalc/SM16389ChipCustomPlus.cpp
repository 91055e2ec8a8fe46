/*
 * Computes the scan line length from a copied register block through one shared function, which
 * sums shift, gray and tail times per channel and keeps the longest.
 */
#include "SM16389ChipCustomPlus.h"

#include <algorithm>
#include <cstring>

#include "ChipCalcMath.h"
#include "ChipOverlayMath.h"

namespace chipcalc {

int SM163xxScanCycleLevel(const uint8_t* p) {
    // Bytes 9 to 55 are read through p, so a whole register block must be behind it.
    const float rho = OverlayRatio(p[13], p[9], p[17]);
    int best = 0;
    for (int k = 0; k < 3; ++k) {
        const float shift = 2.0f * ((p[45 + k] & 0x1F) + (p[53 + k] & 0x0F)) / rho;
        const float gray = (4.0f * p[25 + k] + (p[29 + k] & 3) + 3.0f) / rho;
        const float tail = 2.0f * (p[49 + k] & 0x1F) / rho;
        best = std::max(best, RoundInt(shift + gray + tail));
    }
    return best;
}

}  // namespace chipcalc

SSM16389ChipCustomPlus::SSM16389ChipCustomPlus() {
    std::memset(data, 0, sizeof(data));
}

SSM16389ChipCustomPlus::SSM16389ChipCustomPlus(const SChipCustomPlus& block) {
    std::memcpy(data, block.data, sizeof(data));
}

int SSM16389ChipCustomPlus::GetScanCycleLevel() {
    return chipcalc::SM163xxScanCycleLevel(data);
}
