#pragma once
// Records that cross the video-source logic's interface. Records of the
// operations still to be built are only declared here.
#include <QString>
#include <cstdint>
#include <vector>

#include "ProcessorVDefine.h"  // the screen-group and port records
#include "SenderLogicDefine.h"

// The EDID of one input.
struct SHwEdidInfo {
    uint32_t inputCode = 0;
    uint32_t refreshRate = 0;  // whole hertz
    uint8_t fractional = 0;    // rate times 1000/1001
    uint16_t width = 0;
    uint16_t height = 0;
    uint8_t colorFlags = 0;  // bits 1-3 depth, 4-7 format
    uint8_t standard = 0;    // 0 CVT reduced blanking, 1 CVT
    uint8_t connectPC = 0;
};

// The signal of one input as the pages see it.
struct SHwSenderVideoInfo {
    uint8_t inputNumber = 0;
    uint8_t statusFlags = 0;  // bit 0: a signal is present
    uint8_t signalKind = 0;
    uint16_t timing[6] = {};  // [3] width, [4] height
    float frameRate = 0.0f;   // hertz
    uint8_t extra[3] = {};
};

// One input board of a Z-family sender.
struct SBoardSignalInfo {
    QString boardText;
    uint8_t boardType = 0xFF;
    std::vector<uint8_t> inputNumbers;  // 0xFF: no input at that place
    std::vector<uint8_t> switchState;   // [0]: the input the HDMI/DP switch points at
    std::vector<bool> inputHasSignal;

    void Init(int count, const QString& text) {
        inputNumbers.clear();
        switchState.clear();
        inputHasSignal.clear();
        for (int i = 0; i < count; ++i) {
            boardText = text;
            boardType = 0xFF;
            inputNumbers.push_back(0xFF);
            switchState.push_back(0);
            inputHasSignal.push_back(false);
        }
    }
};

// Signal record of one processor input.
struct SInputVideoSignalInfo {
    sVideoMark mark;
    uint8_t connected = 0;
    uint8_t inUse = 0;
    uint8_t hdr = 0;
    uint8_t interlaced = 0;
    uint8_t lowDelay = 0;
    uint8_t grayExpand = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    uint16_t frameRate = 0;  // hundredths of a hertz
    int32_t bitDepth = 8;
    int32_t colorFormat = 0;  // 0 RGB, 1 YCbCr 4:4:4, 2 4:2:2, 3 4:2:0
};

// The corner or side that stays when a layer keeps its input's aspect ratio.
enum EKeepRatioWH : int32_t {
    enKeepBottomRight = 0,
    enKeepTopRight = 1,
    enKeepTopLeft = 2,
    enKeepTopLeftWidth = 3,   // the height follows the width
    enKeepTopLeftHeight = 4,  // the width follows the height
};
enum ESPSigSelDrawType : int32_t;

// The cut of one input, its picture size and the size the cut is checked against.
struct SSenderVideoAndClipInfo {
    uint8_t sourceType = 0;
    int32_t slotNum = -1;
    int32_t sourceIndex = -1;
    int32_t reserved = -1;
    uint8_t bSignal = 0;
    uint8_t bCutOn = 0;
    uint16_t cutX = 0, cutY = 0, cutWidth = 0, cutHeight = 0;
    uint16_t signalWidth = 0, signalHeight = 0;
    uint16_t refWidth = 0, refHeight = 0;
};
// One layer as the pages see it.
struct SHwSenderLayer {
    int32_t slotNumber = 0;
    int32_t boardIndex = 0;
    int32_t sourceIndex = 0;
    uint8_t inputNumber = 0;  // 0: no input
    float alpha = 0.0f;
    bool bLocked = false;
    bool bLockValid = false;  // the lock means something on this device
    bool bKeepWH = false;
    uint8_t bWithScaler = 0;
    uint16_t x = 0, y = 0, width = 0, height = 0;
};
// One processor layer; the callers hand arrays of 64.
struct SSenderOutVideoInfo {
    uint8_t entryFlag = 0;
    uint8_t layerIndex = 0xFF;  // 0xFF: empty entry
    uint8_t inputNumber = 0;
    int32_t slotNumber = -1, boardIndex = -1, sourceIndex = -1;
    float alpha = 0.0f;
    uint8_t bKeepWH = 0;
    uint8_t bLocked = 0;
    uint16_t width = 0, height = 0, x = 0, y = 0;
};
struct SHwSenderOriginalLayer;
struct SHwSenderSpiltLineData;
struct SHwSetSpiltLine;
struct SHwSenderJointOffset;
struct SVSSidePanelInfo;
struct SVSToolBarSupInfo;
struct SVSetInputLayerFeedstage;
struct SVSetInputLayerCoordinate;
struct SVSceneCycleInfo;
struct SVSwitchSceneMode;
struct SVSceneCycleNumber;
struct SVSceneCycleSpacing;
struct SVSceneCycleOnOff;
struct SVSavePresetScene;
struct SVSetInputVideoEDID;
struct SVSetVSyncSource;
struct SVSetInputVideoBalanced;
struct SVSetVSyncInputSiganl;
struct SVSetVSyncTimeInterval;
struct SVDeleteLayer;
struct SVSyncInfo;
struct S14WayColorOnOff;
struct S14WayColorGamma;
struct S14WayColorParam;
struct S14WayColorThreshold;
struct SColorCurveOnOff;
struct SColorCurveDepth;
struct SColorCurveAdjPoint;
struct SGroupEDIDInfo;
struct SGroupOutputCoordinateInfo;
struct SGroupOutputSpliceInfo;
struct SHwVideoOutPortMark;
struct SInputVideo14WayColorInfo;
struct SInputVideo3DLUTInfo;
struct SInputVideoBalancedInfo;
struct SInputVideoBalancedParam;
struct SInputVideoColorCurveInfo;
struct SInputVideoEDIDInfo;
struct SInputVideoGrouping;
struct SVGroupVideoOutSpiltLineInfo;
class CSenderEdidLimitData;
