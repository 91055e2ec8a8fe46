#pragma once
// Checksum of the receiver images: CRC-32 of the reflected polynomial
// 0xEDB88320 with the register starting at 0 and no final inversion, which
// is what the receiving cards compute (not zlib's crc32).
#include <cstddef>
#include <cstdint>

inline uint32_t ImageCrc32(const uint8_t* data, size_t length) {
    static const struct STable {
        uint32_t v[256];
        STable() {
            for (uint32_t n = 0; n < 256; ++n) {
                uint32_t c = n;
                for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
                v[n] = c;
            }
        }
    } table;
    uint32_t reg = 0;
    for (size_t i = 0; i < length; ++i) reg = table.v[(reg ^ data[i]) & 0xFF] ^ (reg >> 8);
    return reg;
}
