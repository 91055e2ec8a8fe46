// Byte and text helpers shared by the source files of the configuration.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "PackBytes.h"

namespace {

// The configuration's names for the shared little- and big-endian writers.
using rcvpack::PutBE16;
inline void PutU16(uint8_t* p, uint16_t v) {
    rcvpack::PutLE16(p, v);
}
inline void PutU32(uint8_t* p, uint32_t v) {
    rcvpack::PutLE32(p, v);
}

inline void PutF32(uint8_t* p, float f) {
    uint32_t v;
    std::memcpy(&v, &f, 4);
    PutU32(p, v);
}

// Copies at most len bytes of text and always terminates when len > 0.
// Values computed from floats of a file can exceed an int; saturate instead
// of overflowing (NaN gives 0).
inline int SaturatedInt(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
}

// The largest refresh rate the configuration keeps: the largest multiple of
// 60 below 2^31 that a float holds exactly, so that the float member always
// converts back to an int.
constexpr int64_t kMaxRefreshRate = 2147483520;
// The largest minimum OE time a parameter file may hold, in nanoseconds:
// the register keeps an eighth of it in a byte (2040), and 2^15 of it, the
// longest grey-level time, still fits an int.
constexpr float kMaxMinOE = 65535.0f;

// A rate in whole hertz as the float member keeps it, held to that range in
// integer arithmetic before the conversion (2^31 - 8 would round up to 2^31).
inline float StoredRefreshRate(int64_t hz) {
    return static_cast<float>(std::clamp<int64_t>(hz, -kMaxRefreshRate, kMaxRefreshRate));
}

inline uint32_t CopyName(const std::string& text, char* dst, int len) {
    if (!dst || len < 0) return 0xE0830000u;
    if (len == 0) return 0;
    const std::size_t n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(len) - 1);
    std::memcpy(dst, text.data(), n);
    dst[n] = '\0';
    return 0;
}

inline int Be16(const uint8_t* p) {
    return (p[0] << 8) | p[1];
}

inline int Bit(uint8_t v, int b) {
    return (v >> b) & 1;
}

inline void SetBit(uint8_t& byte, int bit, bool on) {
    byte = static_cast<uint8_t>(on ? (byte | (1u << bit)) : (byte & ~(1u << bit)));
}

}  // namespace
