#pragma once
// Checksum of the receiver images: CRC-32 of the reflected polynomial
// 0xEDB88320 with the register starting at 0 and no final inversion, which
// is what the receiving cards compute. zlib's crc32 inverts the register on
// the way in and out, so starting it at all ones and inverting its result
// gives the same register, at zlib's speed.
#include <zlib.h>

#include <cstddef>
#include <cstdint>

inline uint32_t ImageCrc32(const uint8_t* data, size_t length) {
    if (length == 0) return 0;
    return static_cast<uint32_t>(crc32_z(0xFFFFFFFFul, data, length)) ^ 0xFFFFFFFFu;
}
