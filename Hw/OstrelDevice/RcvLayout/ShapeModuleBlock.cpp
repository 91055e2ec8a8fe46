/*
 * Packs a cabinet's body bytes into a checked block and gets them back. Save chooses a plain or a
 * zlib body by size, builds the block in its own memory and copies it out once it is complete and
 * known to fit. Reading takes two steps: LoadHead checks the block and fills an SHead, then Body
 * uses that SHead to copy or expand the body. Body does not repeat the checks, so it must get the
 * same buffer and length that LoadHead accepted.
 */
#include "ShapeModuleBlock.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "ImageCrc32.h"
#include "ResultCode.h"

namespace shapeblock {

// {F538F92E-FEA9-4F0D-88C7-F66AF6FA546D}
const uint8_t rcvShapedModuleParamFileTag[16] = {0x2e, 0xf9, 0x38, 0xf5, 0xa9, 0xfe, 0x0d, 0x4f,
                                                 0x88, 0xc7, 0xf6, 0x6a, 0xf6, 0xfa, 0x54, 0x6d};
// {1A9D33DF-CEE1-4DB5-936E-DAA0E2AA6D2E}
const uint8_t rcvShapedModuleParamFileTagEx[16] = {0xdf, 0x33, 0x9d, 0x1a, 0xe1, 0xce, 0xb5, 0x4d,
                                                   0x93, 0x6e, 0xda, 0xa0, 0xe2, 0xaa, 0x6d, 0x2e};

namespace {

// Compared with the whole block length, not the body: a body of 65486 bytes gives 65535 and stays
// plain, one of 65487 gives 65536 and is compressed.
constexpr int64_t kCompressFrom = 0x10000;
// Deflate expands at most about 1032 to 1; a larger promise is not a block.
constexpr int64_t kMaxRatio = 1032;
// Far above any cabinet's model (128 types of 64 scans are 128 MiB).
constexpr int64_t kMaxPlain = int64_t(256) << 20;

// Low byte first, whatever the host's byte order: 0xD00A002D is stored as 2D 00 0A D0.
void Put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

uint32_t Get32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void Head(uint8_t* b, uint32_t total, uint8_t wiring, const uint8_t* tag, uint32_t packed,
          uint32_t plain, uint32_t routes, uint32_t rects, uint8_t rotation) {
    // Bytes 42 to 44 have no field and stay zero, so the CRC over the header is repeatable.
    std::memset(b, 0, kHeadLen);
    Put32(b, kBlockTag);
    Put32(b + 4, total);
    b[8] = wiring;
    std::memcpy(b + 9, tag, 16);
    Put32(b + 25, packed);
    Put32(b + 29, plain);
    Put32(b + 33, routes);
    Put32(b + 37, rects);
    b[41] = rotation;
}

}  // namespace

// Enough for a compressed block too, since Save refuses a packed body longer than the plain one.
int NeedLength(int64_t bodyLength) {
    return static_cast<int>(std::min<int64_t>(std::max<int64_t>(bodyLength, 0) + kMinLen, INT_MAX));
}

uint32_t Save(uint8_t wiring, uint32_t routes, uint32_t rects, uint8_t rotation,
              const std::vector<uint8_t>& body, uint8_t* buffer, int& length) {
    if (!buffer || length < kHeadLen + 1) return RC_BAD_IMAGE;
    const int64_t B = static_cast<int64_t>(body.size());
    std::vector<uint8_t> block;
    if (B + kMinLen < kCompressFrom) {
        block.resize(static_cast<size_t>(B + kMinLen));
        Head(block.data(), static_cast<uint32_t>(B + kMinLen), wiring, rcvShapedModuleParamFileTag,
             0, 0, routes, rects, rotation);
        std::copy(body.begin(), body.end(), block.begin() + kHeadLen);
    } else {
        if (B > UINT_MAX - kMinLen) return RC_CHECKSUM;
        // Compressed into room of the plain body: a body that does not
        // shrink fails rather than growing the block.
        block.resize(static_cast<size_t>(B + kMinLen));
        // On entry z is the room for the packed bytes, after compress the number written; the
        // block is then cut to it.
        uLongf z = static_cast<uLongf>(B);
        if (compress(block.data() + kHeadLen, &z, body.data(), static_cast<uLong>(B)) != Z_OK)
            return RC_CHECKSUM;
        block.resize(static_cast<size_t>(z) + kMinLen);
        Head(block.data(), static_cast<uint32_t>(z + kMinLen), wiring,
             rcvShapedModuleParamFileTagEx, static_cast<uint32_t>(z), static_cast<uint32_t>(B),
             routes, rects, rotation);
    }
    // The caller's room must hold the whole block, not only its header.
    if (static_cast<int64_t>(block.size()) > length) return RC_BAD_IMAGE;
    // The CRC covers header and body, so it is computed last and fills the final four bytes.
    const size_t n = block.size() - 4;
    Put32(block.data() + n, ImageCrc32(block.data(), n));
    std::memcpy(buffer, block.data(), block.size());
    length = static_cast<int>(block.size());
    return RC_OK;
}

// The CRC is read from the last four bytes of length, so length must be the exact block length,
// not the buffer's capacity. head is assigned only on success.
uint32_t LoadHead(const uint8_t* buffer, int length, uint8_t foreignWiring, SHead& head) {
    if (!buffer || length < kMinLen) return RC_BAD_IMAGE;
    const size_t n = static_cast<size_t>(length) - 4;
    if (ImageCrc32(buffer, n) != Get32(buffer + n)) return RC_CHECKSUM;
    if (buffer[8] == foreignWiring) return RC_BAD_IMAGE;
    SHead h;
    h.routes = Get32(buffer + 33);
    h.rects = Get32(buffer + 37);
    if (h.routes > kMaxRecords || h.rects > kMaxRecords) return RC_BAD_IMAGE;
    if (std::memcmp(buffer + 9, rcvShapedModuleParamFileTagEx, 16) == 0) {
        // Held in 64 bits so that the sums and the product cannot wrap: 100 packed bytes admit at
        // most 103264 plain ones.
        const int64_t packed = Get32(buffer + 25), plain = Get32(buffer + 29);
        // Both sizes come from the block: the packed body must lie inside
        // it, and the plain one be one it can expand to.
        if (packed + kMinLen > length || plain > kMaxPlain || plain > packed * kMaxRatio + 64)
            return RC_BAD_IMAGE;
        h.compressed = true;
        h.workLength = static_cast<int>(plain + kHeadLen);
    } else if (std::memcmp(buffer + 9, rcvShapedModuleParamFileTag, 16) == 0) {
        h.workLength = length;
    } else {
        return RC_BAD_IMAGE;
    }
    head = h;
    return RC_OK;
}

uint32_t Body(const uint8_t* buffer, int length, const SHead& head, std::vector<uint8_t>& body) {
    if (!head.compressed) {
        // The CRC is not body.
        body.assign(buffer + kHeadLen, buffer + std::max(length - 4, kHeadLen));
        return RC_OK;
    }
    const uLong packed = Get32(buffer + 25);
    std::vector<uint8_t> out(static_cast<size_t>(head.workLength - kHeadLen));
    uLongf got = static_cast<uLongf>(out.size());
    // uncompress may succeed with fewer bytes than the header promised, so the count must match as
    // well. An empty body skips the call, and body is replaced only after success.
    if (!out.empty() &&
        (uncompress(out.data(), &got, buffer + kHeadLen, packed) != Z_OK || got != out.size()))
        return RC_CHECKSUM;
    body = std::move(out);
    return RC_OK;
}

}  // namespace shapeblock
