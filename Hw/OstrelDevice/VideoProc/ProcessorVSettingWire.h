#pragma once
// How the settings of the video processors lay out their payloads:
// little-endian values, network addresses most significant byte first,
// one-byte fields, and the custom EDID timing inputs and groups share.
#include <cstdint>
#include <cstring>

#include "ProcessorVDefine.h"

namespace ProcessorVWire {

inline void PutLe16(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
inline void PutLe32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}
inline void PutBe32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (24 - 8 * i));
}
inline bool OutOfByte(int32_t v) {
    return unsigned(v) > 255u;
}

// A video mark in its 6-byte wire form.
inline void PutVideoMark(uint8_t* p, const sVideoMark& mark) {
    sTxProtocolVideoMark wire;
    TransVideoMarkProtocl(&wire, &mark);
    std::memcpy(p, &wire, sizeof wire);
}

// The 22 bytes of a custom EDID timing; false when a sync polarity does
// not fit its byte.
template <typename E>
bool PutEdidTiming(uint8_t* t, const E& e) {
    PutLe16(t, e.hFrontPorch);
    PutLe16(t + 2, e.vFrontPorch);
    PutLe16(t + 4, e.hSyncWidth);
    PutLe16(t + 6, e.vSyncWidth);
    t[8] = uint8_t(e.hSyncPolarity);
    t[9] = uint8_t(e.vSyncPolarity);
    PutLe16(t + 10, e.hBackPorch);
    PutLe16(t + 12, e.vBackPorch);
    PutLe16(t + 14, e.hTotal);
    PutLe16(t + 16, e.vTotal);
    PutLe32(t + 18, e.pixelFrequency);
    return !OutOfByte(e.hSyncPolarity) && !OutOfByte(e.vSyncPolarity);
}

}  // namespace ProcessorVWire
