#pragma once
// Little-endian bytes of the simulated devices' replies and requests, read
// with a zero past the end so a short request never reads beyond it.
#include <cstdint>
#include <string>

namespace fenxtest {
namespace simbytes {

inline std::string Le16(unsigned v) {
    return std::string{char(v & 0xFF), char((v >> 8) & 0xFF)};
}
inline std::string Le32(uint32_t v) {
    return Le16(v & 0xFFFF) + Le16(v >> 16);
}
inline unsigned Le16At(const std::string& s, size_t at) {
    return s.size() < at + 2 ? 0 : unsigned(uint8_t(s[at])) | unsigned(uint8_t(s[at + 1])) << 8;
}
inline uint32_t Le32At(const std::string& s, size_t at) {
    return uint32_t(Le16At(s, at)) | uint32_t(Le16At(s, at + 2)) << 16;
}
inline uint8_t At(const std::string& s, size_t at) {
    return at < s.size() ? uint8_t(s[at]) : 0;
}
// Writes bytes at a place, growing the string with zeros to reach it.
inline void Put(std::string& s, size_t at, const std::string& bytes) {
    if (s.size() < at + bytes.size()) s.resize(at + bytes.size(), '\0');
    s.replace(at, bytes.size(), bytes);
}

}  // namespace simbytes
}  // namespace fenxtest
