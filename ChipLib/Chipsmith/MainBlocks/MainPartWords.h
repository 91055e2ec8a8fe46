#pragma once
// Word shapes of the main control-register programs. Values are not cut to
// their bits: what runs over goes into the bits above, and only bit 16 and
// up are lost.
#include <cmath>
#include <cstdint>

#include "configDLL6619.h"

namespace mainpart {

// v in bits 5-15, c in bits 0-4.
inline uint16_t K(int v, int c) {
    return static_cast<uint16_t>((static_cast<uint32_t>(v) << 5) | static_cast<uint32_t>(c));
}
// A count n in bits 11-15, twice the word index w below.
inline uint16_t A(int n, int w) {
    return static_cast<uint16_t>((static_cast<uint32_t>(n) << 11) |
                                 (2u * static_cast<uint32_t>(w)));
}
// v in bits 3-15, c in bits 0-2.
inline uint16_t S(int v, int c) {
    return static_cast<uint16_t>((static_cast<uint32_t>(v) << 3) | static_cast<uint32_t>(c));
}

constexpr uint16_t kEmpty = 0xFFFF;

// A divisor of 0 (no mode chosen) gives 0 instead of a trap.
inline int Div(int a, int b) {
    return b == 0 ? 0 : a / b;
}
// A product of decoded counts can pass what an int holds: it is divided in
// 64 bits and only the low 32 bits of the quotient are kept (the words keep
// fewer still).
inline int WideDiv(long long a, int b) {
    return b == 0 ? 0 : static_cast<int>(static_cast<uint32_t>(a / b));
}
inline int CeilDiv(double a, double b) {
    const double q = b == 0.0 ? 0.0 : std::ceil(a / b);
    // Only values an int holds convert.
    return (std::isfinite(q) && q < 2147483647.0 && q > -2147483648.0) ? static_cast<int>(q) : 0;
}
inline int Max(int a, int b) {
    return a > b ? a : b;
}

// Word k of the program.
inline void Put(int k, uint16_t v) {
    const int w = PROGRAMADDR + k;
    if (w >= 0 && w < kImageWords) usMain[w] = v;
}
inline void Fill(int first, int last, uint16_t v) {
    for (int k = first; k <= last; ++k) Put(k, v);
}

inline const ScanModeResult& Chosen() {
    const int i = m_nDefaultIndex;
    return m_ResultTable[(i < 0 || i >= kResultRows) ? 0 : i];
}

}  // namespace mainpart
