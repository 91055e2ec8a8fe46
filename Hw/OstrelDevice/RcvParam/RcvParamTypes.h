#pragma once
// Small records of the receiving-card configuration: pixel order entries,
// module positions, anti-pixel packs and the 768-byte basic record.
#include <cstdint>
#include <cstring>
#include <vector>

#pragma pack(push, 1)

// One pixel of the module in pixel order: scan line, then position in that
// line (low byte first).
struct SPixelSequence {
    uint8_t scanLine;
    uint16_t pos;
};

// Module-position record (multi-byte fields big-endian).
struct SModulePos {
    uint8_t group;      // data group, 0-based
    uint8_t place;      // place of the block in its group's chain, 0..7
    uint8_t x[2];       // left edge, pixels
    uint8_t y[2];       // top edge, pixels
    uint8_t width[2];   // block width, pixels
    uint8_t height[2];  // block height, pixels
};

// One pack of the anti-pixel sequence.
struct SAntiPixelSequencePack {
    uint8_t data[776];
};

// First block of the parameter image: 768 bytes, little-endian, no padding.
// The constructor fills the record's initial values.
struct SRcvParamBasic {
    uint8_t data[768];
    SRcvParamBasic();
};

#pragma pack(pop)

// One module of a card area: its data group, its place in the group's
// chain and its rectangle in card pixels.
struct SMoudleBlockInfo {
    int32_t group;
    int32_t position;
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
};

struct SChipPoint {
    int32_t x;
    int32_t y;
};

// The pixels lit by one driver chip; only the first count points are used.
struct SChipPointsInfo {
    static constexpr uint32_t kMaxPoints = 16384;
    uint32_t count;
    SChipPoint points[kMaxPoints];

    void Clear() { count = 0; }
    void Add(int32_t x, int32_t y) {
        if (count < kMaxPoints) points[count++] = SChipPoint{x, y};
    }
};

// The chip point lists of a card area, one list per data group 0-15.
struct SRcvChipPointsInfo {
    std::vector<SChipPointsInfo> groups[16];
};

static_assert(sizeof(SPixelSequence) == 3, "SPixelSequence layout");
static_assert(sizeof(SModulePos) == 10, "SModulePos layout");
static_assert(sizeof(SAntiPixelSequencePack) == 776, "SAntiPixelSequencePack layout");
static_assert(sizeof(SRcvParamBasic) == 768, "SRcvParamBasic layout");
