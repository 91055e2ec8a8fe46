#pragma once
// Types shared by the geometry of multi-module and shaped cabinets: the
// module rectangle, the rotation codes and their rules, the alignment edges
// and the 32-bit route words of the route tables.
#include <cstdint>

// A rectangle in pixels; x and y relative to its container, right and
// bottom edges (x + width, y + height) exclusive.
struct SCustomRect {
    int x;
    int y;
    int width;
    int height;
};

inline bool operator==(const SCustomRect& a, const SCustomRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// A card addresses cabinet pixels with 11-bit columns and rows.
constexpr int kCardAreaSide = 2048;

// Whether r lies wholly inside the card's 2048 x 2048 area.
inline bool IsInCardArea(const SCustomRect& r) {
    return r.x >= 0 && r.y >= 0 && r.width >= 0 && r.height >= 0 &&
           int64_t(r.x) + r.width <= kCardAreaSide && int64_t(r.y) + r.height <= kCardAreaSide;
}

enum ERotationAngle : int32_t {
    enRotationNone = 0,
    enRotation90 = 1,  // clockwise
    enRotation180 = 2,
    enRotation270 = 3,     // clockwise
    enRotationMirror = 4,  // left-right
};

enum EAlignType : int32_t {
    enAlignTop = 0,
    enAlignBottom = 1,
    enAlignLeft = 2,
    enAlignRight = 3,
};

#pragma pack(push, 1)
// One pixel place of a shaped module type: its scan, its place in that
// scan's chain, and its column and row (both 0xFFFF: no pixel).
struct SPixelSequenceEx {
    uint8_t scan;
    uint16_t chainIndex;
    uint16_t x;
    uint16_t y;
};
// One driver output of a serially wired shaped module type: its scan, the
// pixel it drives (link 0xFFFF: none), its pin slot in the scan (0xFFFF:
// unused entry), its colour component (3: spare) and the sub-pixel column
// (pixel column x 3 + sub-pixel) and row of that pixel.
struct SPinPositionInfo {
    uint8_t scan;
    uint16_t link;
    uint16_t pinSlot;
    uint16_t component;
    uint16_t subColumn;
    uint16_t y;
};
#pragma pack(pop)
static_assert(sizeof(SPixelSequenceEx) == 7, "a pixel place is 7 bytes");
static_assert(sizeof(SPinPositionInfo) == 11, "a pin is 11 bytes");

// Route word: bits 0-10 row, 11-21 column, 22-23 void bits (both set: no
// pixel), 24-31 carried unchanged and never sent to a card.
using SPixelOffset = uint32_t;

namespace routeword {

constexpr uint32_t kFresh = 0x00FFFFFFu;  // a newly allocated entry
constexpr uint32_t kVoidBits = 0x00C00000u;

inline int Row(uint32_t w) {
    return static_cast<int>(w & 0x7FF);
}
inline int Column(uint32_t w) {
    return static_cast<int>((w >> 11) & 0x7FF);
}
inline bool IsVoid(uint32_t w) {
    return (w & kVoidBits) == kVoidBits;
}
inline bool AnyVoidBit(uint32_t w) {
    return (w & kVoidBits) != 0;
}
inline uint32_t Wrap(int64_t v) {
    return static_cast<uint32_t>(((v % 2048) + 2048) % 2048);
}
// The word with a new column and row (each modulo 2048), bits 22-31 kept.
inline uint32_t WithColumnRow(uint32_t w, int64_t column, int64_t row) {
    return (w & 0xFFC00000u) | (Wrap(column) << 11) | Wrap(row);
}

}  // namespace routeword

namespace rotation {

// Rectangle rule: r inside a container of W by H taken before the turn.
// Codes outside 1 to 4 leave it.
inline SCustomRect Rect(int code, const SCustomRect& r, int W, int H) {
    // Edges taken wide: values read from a block may lie anywhere.
    const auto from = [](int64_t size, int64_t at, int64_t extent) {
        return static_cast<int>(static_cast<uint32_t>(size - at - extent));
    };
    switch (code) {
        case enRotation90:
            return {from(H, r.y, r.height), r.x, r.height, r.width};
        case enRotation180:
            return {from(W, r.x, r.width), from(H, r.y, r.height), r.width, r.height};
        case enRotation270:
            return {r.y, from(W, r.x, r.width), r.height, r.width};
        case enRotationMirror:
            return {from(W, r.x, r.width), r.y, r.width, r.height};
        default:
            return r;
    }
}

// Pixel rule: column c, row r inside an area of W by H taken before the turn.
inline void Pixel(int code, int64_t& c, int64_t& r, int w, int h) {
    // Taken wide, as in the rectangle rule.
    const int64_t c0 = c, r0 = r, W = w, H = h;
    switch (code) {
        case enRotation90:
            c = H - 1 - r0;
            r = c0;
            break;
        case enRotation180:
            c = W - 1 - c0;
            r = H - 1 - r0;
            break;
        case enRotation270:
            c = r0;
            r = W - 1 - c0;
            break;
        case enRotationMirror:
            c = W - 1 - c0;
            break;
        default:
            break;
    }
}

inline bool Turns(int code) {
    return code >= enRotation90 && code <= enRotationMirror;
}

}  // namespace rotation
