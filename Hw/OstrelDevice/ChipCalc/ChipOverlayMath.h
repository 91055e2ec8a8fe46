#pragma once
// GCLK-per-DCLK ratio of the extended-block overlays: a / (b * m(x)), five-bit
// a and b with 0 counting as 1, m = 1, 1, 2, 4 for the two-bit x.
#include <cstdint>

namespace chipcalc {

inline float OverlayRatio(uint8_t aByte, uint8_t bByte, uint8_t xByte) {
    unsigned a = aByte & 0x1Fu;
    unsigned b = bByte & 0x1Fu;
    if (a == 0) a = 1;
    if (b == 0) b = 1;
    const unsigned x = xByte & 3u;
    const unsigned m = x == 3 ? 4u : x == 2 ? 2u : 1u;
    return static_cast<float>(static_cast<double>(a) / (static_cast<double>(b) * m));
}

}  // namespace chipcalc
