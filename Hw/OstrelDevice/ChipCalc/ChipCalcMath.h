#pragma once
// Number helpers shared by the driver-chip calculators: the card's clock
// arithmetic and conversions that never hit undefined behaviour, whatever a
// zeroed or hand-edited register block feeds them.
#include <cmath>
#include <cstdint>
#include <limits>

namespace chipcalc {

// Truncation toward zero into 32 bits; NaN gives 0, out-of-range values saturate.
inline int32_t TruncInt(double x) {
    if (std::isnan(x)) return 0;
    if (x >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (x <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(x);
}

// Low 16 bits of the truncated value (negative intermediates wrap).
inline int32_t TruncU16(double x) {
    return static_cast<uint16_t>(static_cast<uint32_t>(TruncInt(x)) & 0xFFFFu);
}

// Nearest integer, halves away from zero.
inline int32_t RoundInt(double x) {
    return TruncInt(std::round(x));
}

// Shift clock in kHz and its period in ms for a divider of the 125 MHz clock.
inline double ClockKHz(double divider) {
    return 125.0 / divider * 1000.0;
}
inline double PeriodMs(double divider) {
    return 1.0 / (125.0 / divider * 1000.0);
}

// Bit b and bits a..b of a byte.
inline unsigned Bit(uint8_t v, unsigned b) {
    return (v >> b) & 1u;
}
inline unsigned Bits(uint8_t v, unsigned a, unsigned b) {
    return (v >> a) & ((1u << (b - a + 1)) - 1u);
}

// Little-endian words over a byte block (the chips' bit numbering).
template <class Block>
inline uint32_t Le32(const Block& blk, unsigned first) {
    return static_cast<uint32_t>(blk[first]) | (static_cast<uint32_t>(blk[first + 1]) << 8) |
           (static_cast<uint32_t>(blk[first + 2]) << 16) |
           (static_cast<uint32_t>(blk[first + 3]) << 24);
}
template <class Block>
inline uint64_t Le64(const Block& blk, unsigned first) {
    return static_cast<uint64_t>(Le32(blk, first)) |
           (static_cast<uint64_t>(Le32(blk, first + 4)) << 32);
}

// The custom divider of bytes 0 and 1 of the chip custom block.
template <class Block>
inline unsigned CustomDivider(const Block& cc) {
    return (cc[0] & 0x7Fu) * 256u + cc[1];
}
// The divider with the custom override applied when bit 7 of byte 0 is set.
template <class Block>
inline unsigned DividerWithOverride(const Block& cc, unsigned f) {
    return (cc[0] & 0x80u) ? CustomDivider(cc) : f;
}

}  // namespace chipcalc
