/*
 * Holds a copy of a 256-byte register block and works out from it the DCLK pulses one line needs,
 * sized by the largest of three register sums.
 */
#include "HX8864ChipCustomPlus.h"

#include <cstring>

SHX8864ChipCustomPlus::SHX8864ChipCustomPlus() {
    std::memset(data, 0, sizeof(data));
}

SHX8864ChipCustomPlus::SHX8864ChipCustomPlus(const SChipCustomPlus& block) {
    std::memcpy(data, block.data, sizeof(data));
}

int SHX8864ChipCustomPlus::GetDclkCount() const {
    const uint8_t* p = data;
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        const int v = (p[9 + i] & 31) * 2 + (p[17 + i] & 31) * 2 + (p[21 + i] >> 4) * 4;
        n = v > n ? v : n;
    }
    const int h = 1 << (p[5] & 3);
    const uint8_t g = p[53];
    auto factor = [](int f) { return f == 0 ? 1 : f == 1 ? 2 : 4; };
    const int k = factor((g >> 6) & 3) * factor((g >> 4) & 3);
    const int num = (n + 1024 / h + 16) * k;
    const int den = ((g >> 1) & 7) + 9;
    // Rounds up: with cleared registers 1040 / 9 gives 116.
    return (num + den - 1) / den;
}
