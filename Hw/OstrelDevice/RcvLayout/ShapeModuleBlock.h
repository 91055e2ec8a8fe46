#pragma once
// The shaped-module block shared by both wirings: 45-byte header, body
// (plain, or zlib above 64 KiB) and the image CRC. The managers build and
// read their own bodies.
#include <cstdint>
#include <vector>

namespace shapeblock {

constexpr int kHeadLen = 45;
constexpr int kMinLen = 49;  // header and CRC
constexpr uint32_t kBlockTag = 0xD00A002Du;
constexpr uint8_t kParallel = 1, kSerial = 2;
extern const uint8_t rcvShapedModuleParamFileTag[16];
extern const uint8_t rcvShapedModuleParamFileTagEx[16];

// Plain length of a block with a body of bodyLength bytes, capped to what an
// int length can carry.
int NeedLength(int64_t bodyLength);

// Writes the block into buffer when its whole length fits in length bytes
// and sets length; otherwise nothing is written: 0xE0830010 for a null or
// short buffer, 0xE0830015 when compression fails.
uint32_t Save(uint8_t wiring, uint32_t routes, uint32_t rects, uint8_t rotation,
              const std::vector<uint8_t>& body, uint8_t* buffer, int& length);

struct SHead {
    bool compressed = false;
    int workLength = 0;  // header and plain body (and the CRC of a plain block)
    uint32_t routes = 0;
    uint32_t rects = 0;
};

// Checks length, CRC, wiring (foreignWiring belongs to the other manager)
// and kind tag; a compressed block's sizes must lie within the block.
uint32_t LoadHead(const uint8_t* buffer, int length, uint8_t foreignWiring, SHead& head);

// The plain body of a checked block.
uint32_t Body(const uint8_t* buffer, int length, const SHead& head, std::vector<uint8_t>& body);

}  // namespace shapeblock

namespace shapeblock {

// A card keeps each shaped table in the 4 MiB of SDRAM below the next
// table's base; a model whose tables would not fit is not converted.
constexpr int64_t kMaxCardTable = 0x400000;
// Positions name at most 2048 x 2048 cabinet pixels; a model placing more
// pixels (or, serially wired, more than four pins per such pixel) is not
// converted.
constexpr int64_t kMaxPlacements = int64_t(2048) * 2048;
constexpr int64_t kMaxPinPlacements = 4 * kMaxPlacements;
// Bytes of a card table of scans x positions x groups entries of `bytes`
// each, saturated at kMaxCardTable + 1 (so never an overflowing product).
inline int64_t TableBytes(int64_t scans, int64_t positions, int64_t groups, int64_t bytes) {
    if (scans <= 0 || positions <= 0 || groups <= 0) return 0;
    if (scans > kMaxCardTable / bytes / positions / groups) return kMaxCardTable + 1;
    return scans * positions * groups * bytes;
}

// Records a block may hold, as the 16-bit counts of the configuration's
// other cabinet block.
constexpr uint32_t kMaxRecords = 0xFFFF;

}  // namespace shapeblock
