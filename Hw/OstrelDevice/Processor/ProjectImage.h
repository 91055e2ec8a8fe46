#pragma once
// The image a sending device keeps its project file in: a 12-byte head
// (magic DD CC BB AA, the file's length, its CRC-32 as zlib computes it),
// the file, zeros to a whole 256-byte page. Z senders and video processors
// store the same image through their own flash frames.
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace projectimage {

constexpr uint32_t kMagic = 0xAABBCCDDu;
constexpr unsigned kHead = 12;
constexpr unsigned kPage = 256;

inline void PutLE32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}
inline uint32_t LE32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline uint32_t Crc32(const uint8_t* data, size_t length) {
    return length ? uint32_t(crc32_z(0, data, length)) : 0;
}

// The whole image of n bytes of data; crc: the file's CRC.
inline std::vector<uint8_t> Build(const uint8_t* data, uint32_t n, uint32_t& crc) {
    std::vector<uint8_t> image(size_t((uint64_t(n) + kHead + kPage - 1) / kPage * kPage), 0);
    crc = Crc32(data, n);
    PutLE32(&image[0], kMagic);
    PutLE32(&image[4], n);
    PutLE32(&image[8], crc);
    if (n) std::memcpy(&image[kHead], data, n);
    return image;
}

// The stored length and CRC of an image head; false without the magic.
inline bool ReadHead(const uint8_t* head, unsigned len, uint32_t& n, uint32_t& crc) {
    if (!head || len < kHead || LE32(head) != kMagic) return false;
    n = LE32(head + 4);
    crc = LE32(head + 8);
    return true;
}

}  // namespace projectimage
