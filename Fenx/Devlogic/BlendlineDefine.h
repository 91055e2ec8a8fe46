#pragma once
// Records of the soft-edge editor: seam lines, the pixels along them with
// the two sides' factors and owners, and the editor's states.
#include <cstdint>
#include <vector>

// Which pixels of the current line count as selected.
enum ESelectedStatus : int {
    enSelStatusNone = 0,
    enSelStatusNormal = 1,
    enSelStatusLine = 2,   // selected, less the blank spots
    enSelStatusPoint = 3,  // none
};

// Default shape of a percent change.
enum EAdjustStatus : int {
    enAdjustUniform = 0,
    enAdjustFalling = 1,
    enAdjustRising = 2,
};

enum ECurveButtonID : int {
    enCurveBtn0 = 0,
    enCurveBtn1,
    enCurveBtn2,
    enCurveBtn3,
    enCurveBtn4,
    enCurveBtn5,
};

// Side flags of a pixel.
constexpr uint8_t kSidePresent = 0x01;
constexpr uint8_t kSideReadBack = 0x02;
constexpr uint8_t kSideBlankSpot = 0x04;
constexpr uint8_t kSideModuleEdge = 0x08;

struct SBlendlineSide {
    uint8_t flags = 0;
    uint8_t sender = 0;
    uint8_t port = 0;
    uint16_t rcv = 0;
    float value[2] = {1.0f, 1.0f};  // depth 0, depth 1

    bool Present() const { return (flags & kSidePresent) != 0; }
    void TakeOwner(const SBlendlineSide& o) {
        flags = o.flags;
        sender = o.sender;
        port = o.port;
        rcv = o.rcv;
    }
    bool SameOwner(const SBlendlineSide& o) const {
        return sender == o.sender && port == o.port && rcv == o.rcv;
    }
};

struct SBlendlinePixel {
    uint8_t sel = 0;    // bit 0: selected
    SBlendlineSide lt;  // left of a vertical line, above a horizontal one
    SBlendlineSide rb;  // right or below
};

struct SBlendlineLine {
    int position = 0;  // y of a horizontal line, x of a vertical one
    int start = 0;     // first along-line coordinate
    int count = 0;
    std::vector<SBlendlinePixel> pixels;  // index i is along-line start + i
};

struct SCurline {
    bool bVertical = false;
    SBlendlineLine* pLine = nullptr;  // borrowed from a line list
};

struct SExceptsLineInfo {
    bool bValid = false;
    int position = 0;
    int start = 0;
    int length = 0;
};
