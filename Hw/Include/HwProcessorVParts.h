#pragma once
// Records of a video processor's model that its state record carries as
// they stand: the synchronisation record, program versions, input groupings
// and a screen group's scene cycle.
#include <cstdint>
#include <vector>

#include "HwVideoMark.h"

struct SVRegularVSyncInfo {
    uint32_t VSyncSource = 0;
    uint32_t VSyncPhase = 0;
    uint32_t TimeInterval = 0;
    uint8_t value41 = 0;
    bool CurVSyncFreqFineValid = false;
    bool CurGenlockFreqFineValid = false;
    uint32_t BoardType = 0;
    uint32_t BoardIndex = 0;
    uint32_t SourceType = 0;
    uint32_t SlotNum = 0;
    uint32_t SourceIndex = 0;
    uint32_t CurVSyncSource = 0;
    uint32_t CurBoardType = 0;
    uint32_t CurBoardIndex = 0;
    uint32_t CurSourceType = 0;
    uint32_t CurSlotNum = 0;
    uint32_t CurSourceIndex = 0;
    uint32_t CurVSyncFreq = 0;
    uint32_t CurVSyncFreqFine = 0;
    bool CurGenlockState = false;
    uint16_t CurGenlockFreq = 0;
    uint32_t CurGenlockFreqFine = 0;
};

// The frequency-multiplication and frame-remapping block: frequency flag,
// setting and count, frame flag and count, then ten frames (number,
// setting, three pure-colour words, two video-position values).
struct SVRegularFrequencyEntry {
    uint8_t byte0 = 0;
    uint8_t byte1 = 0;
    uint16_t word4 = 0;
    uint16_t word6 = 0;
    uint16_t word8 = 0;
    uint32_t value12 = 0;
    uint32_t value16 = 0;
};

struct SVRegularFrequencyInfo {
    uint8_t bytes13[5] = {};
    SVRegularFrequencyEntry entries[10];
};

struct SVersionInfo {
    uint32_t programKind = 0;  // 1 FPGA, 2 ARM
    uint32_t item1 = 0;
    bool bStatus3 = false;
    bool bStatus2 = false;
    bool bStatus0 = false;
    bool bStatus1 = false;
    uint32_t item3 = 0;
    uint16_t word4 = 0;
    uint32_t item6 = 0;
    uint32_t item7 = 0;
    uint32_t item8 = 0;
    uint16_t word9 = 0;
    uint32_t dword11 = 0;
    uint32_t item15 = 0;
    uint32_t dword16 = 0;
    uint16_t word20 = 0;
};

struct SGroupingInterface {
    sVideoMark mark;
    uint8_t block[16] = {};
};

struct SInputVideoGrouping {
    uint8_t number = 0;
    uint8_t block1[16] = {};
    uint8_t block2[16] = {};
    uint8_t count = 0;
    uint8_t block3[16] = {};
    uint16_t value1 = 0;
    uint16_t value2 = 0;
    std::vector<SGroupingInterface> interfaces;
};

// The output split lines of a screen group: list 0 rows, list 1 columns.
// The two leading words hold the group number and the shown flag.
struct SVGroupVideoOutSpiltLineInfo {
    int32_t reserved[2] = {};
    int32_t lineCount0 = 0;
    int32_t lineCount1 = 0;
    uint16_t linePos0[32] = {};
    uint16_t linePos1[32] = {};
};

struct SGroupSceneCycleInfo {
    uint32_t groupNumber;
    bool bSceneMode;
    bool bCycleOn;
    uint32_t interval;
    uint16_t value;
    uint32_t listCount;
    uint16_t list[128];
};
