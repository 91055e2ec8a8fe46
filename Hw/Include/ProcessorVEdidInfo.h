#pragma once
// The signal-format records a video processor reports: one input's EDID and
// the current screen group's output format. The logic layer hands them to
// the pages as they are.
#include <cstdint>
#include <cstring>

#include "HwVideoMark.h"

// The custom timing kept at the start of the EDID area in timing mode 1.
struct SInputVideoCustomTiming {
    uint16_t hFrontPorch;
    uint16_t vFrontPorch;
    uint16_t hSyncWidth;
    uint16_t vSyncWidth;
    uint32_t hSyncPol;
    uint32_t vSyncPol;
    uint16_t hBackPorch;
    uint16_t vBackPorch;
    uint16_t hTotal;
    uint16_t vTotal;
    uint32_t pixelFreq;
};
static_assert(sizeof(SInputVideoCustomTiming) == 28, "the custom timing takes 28 bytes");

struct SInputVideoEDIDInfo {
    sVideoMark videoMark;
    uint16_t rate;
    uint16_t width;
    uint16_t height;
    uint32_t bitDepth;
    bool bOption2;
    bool bOption3;
    bool bOption4;
    bool bOption5;
    uint32_t optionBit8;
    bool bOptionBit11;
    uint32_t timingMode;  // 0 standard, 1 custom timing, 2 the third mode
    // Modes 0 and 2: the 256 EDID bytes; mode 1: the custom timing first.
    uint8_t edidData[256];

    SInputVideoCustomTiming CustomTiming() const {
        SInputVideoCustomTiming t;
        std::memcpy(&t, edidData, sizeof t);
        return t;
    }
};

// The output format of a screen group.
struct SGroupEDIDInfo {
    uint32_t groupNumber;
    uint32_t frameRate;  // hundredths of a hertz
    uint16_t width;
    uint16_t height;
    uint32_t bitDepth;
    uint32_t optionBit8;
    bool bOptionBit11;
    uint32_t timingMode;  // 0 standard, 1 custom timing, 2 the third mode
    uint16_t hFrontPorch;
    uint16_t vFrontPorch;
    uint16_t hSyncWidth;
    uint16_t vSyncWidth;
    uint32_t hSyncPol;
    uint32_t vSyncPol;
    uint16_t hBackPorch;
    uint16_t vBackPorch;
    uint16_t hTotal;
    uint16_t vTotal;
    uint32_t pixelFreq;
    uint8_t timingRest[256 - 28];
};
