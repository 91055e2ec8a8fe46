#pragma once
// The colour tools of one processor input as the processor reports them:
// signal balance, 14-way colour, colour curves and the 3D look-up table. The engine fills
// them; the logic layer hands them out of its cached record.
#include <cstdint>

#include "HwVideoMark.h"

struct SInputVideoBalancedInfo {
    sVideoMark videoMark;
    uint32_t balanceValue1;
    uint32_t balanceValue2;
    uint32_t balanceValue3;
};

struct SInputVideo14WayColorInfo {
    sVideoMark videoMark;
    bool b14WayOn;
    uint32_t threshold;
    uint32_t gamma;
    uint16_t commonParams[6];
    uint16_t wayParams[12][3];
};

struct SInputVideoCurveChannel {
    uint32_t pointCount;
    uint16_t points[20][2];
};

struct SInputVideoColorCurveInfo {
    sVideoMark videoMark;
    bool bCurveOn;
    uint8_t depth;
    SInputVideoCurveChannel channels[4];
};

struct SInputVideo3DLUTInfo {
    sVideoMark videoMark;
    uint8_t lutOn;
    uint16_t strength;
    uint8_t bitWidth;
    char lutName1[128];
    char lutName2[128];
};
