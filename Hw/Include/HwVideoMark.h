#pragma once
// Where a video signal sits on a processor: slot, board, source and cut.
#include <cstdint>

struct sVideoMark {
    int32_t slotNum = 0;
    int32_t boardType = 0;
    int32_t boardIndex = 0;
    int32_t sourceType = 0;
    int32_t sourceIndex = 0;
    int32_t sourecTypeIndex = 0;
    int32_t cutID = 0;
};
