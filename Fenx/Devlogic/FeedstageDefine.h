#pragma once
// Records that cross the video-source logic's interface. Records of the
// operations still to be built are only declared here.
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "HwProcessorVParts.h"
#include "InputVideoColourTools.h"
#include "ProcessorVDefine.h"  // the screen-group and port records
#include "ProcessorVEdidInfo.h"
#include "SenderLogicDefine.h"
#include "SenderParam.h"  // the input position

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
    int32_t colorFormat = 0;     // 0 RGB, 1 YCbCr 4:4:4, 2 4:2:2, 3 4:2:0
    uint32_t interfaceRate = 0;  // link capability: 165/300/600 DVI, HDMI; 3/6/12 SDI; 0/1 DP
};

// The corner or side that stays when a layer keeps its input's aspect ratio.
enum EKeepRatioWH : int32_t {
    enKeepBottomRight = 0,
    enKeepTopRight = 1,
    enKeepTopLeft = 2,
    enKeepTopLeftWidth = 3,   // the height follows the width
    enKeepTopLeftHeight = 4,  // the width follows the height
};
// How one cell of the side panel's signal-selection grid is drawn.
enum ESPSigSelDrawType : int32_t {
    eSpDraw_Label = 0,
    eSpDraw_Empty = 1,
    eSpDraw_SDI = 2,
    eSpDraw_HDMI = 3,
    eSpDraw_DP = 4,
    eSpDraw_DVI = 5,
    eSpDraw_VGA = 6,
    eSpDraw_CVBS = 7,
    eSpDraw_VBO = 8,
    eSpDraw_TailLabel = 9,
    eSpDraw_HdmiDp = 10,
};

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
// The original (unscaled) rectangle of a layer, as the device keeps it.
struct SHwSenderOriginalLayer {
    uint16_t x = 0, y = 0, width = 0, height = 0;
};
// Largest width, height and area (pixels) of the picture a model takes.
struct SHwLayerLimit {
    int32_t maxWidth = 0;
    int32_t maxHeight = 0;
    int32_t maxArea = 0;
};
// Room for reference lines per direction.
constexpr int SPLIT_LINE_SLOTS = 32;

// A sender's reference lines: horizontal positions are y, vertical ones x,
// ascending; entries at and beyond a count hold no line.
struct SHwSenderSpiltLineData {
    bool bShow = false;
    uint16_t horiCount = 0;
    uint16_t vertCount = 0;
    uint16_t horiPos[SPLIT_LINE_SLOTS] = {};
    uint16_t vertPos[SPLIT_LINE_SLOTS] = {};
};

// One direction's reference lines as they are sent.
struct SHwSetSpiltLine {
    uint8_t count = 0;
    uint8_t bVert = 0;  // 0 horizontal, 1 vertical
    uint16_t pos[SPLIT_LINE_SLOTS] = {};
};
// A controller's joint of one large input: the input code, the joint's
// total width, the input picture's size and up to four parts.
struct SHwSenderJointOffset {
    uint8_t inputCode = 0;
    uint16_t totalWidth = 0;
    uint16_t pictureWidth = 0;
    uint16_t pictureHeight = 0;
    uint8_t partCount = 0;
    struct Part {
        uint8_t number = 0;  // 1 to 4
        uint8_t enabled = 0;
        uint16_t word = 0;
        uint16_t x = 0, y = 0;
        uint16_t x2 = 0, y2 = 0;  // the same place again
        uint16_t width = 0, height = 0;
    } parts[4];
};
static_assert(offsetof(SHwSenderJointOffset, pictureWidth) == 4 &&
                  offsetof(SHwSenderJointOffset, pictureHeight) == 6,
              "the picture size sits at bytes 4 and 6");
// What the video-source side panel shows for a sender: its groups, the
// signal-selection grid (at most 6 by 6), the HDMI/DP choices of the boards
// and the VSync lock sources. Filled by the logic layer only.
struct SVSSidePanelInfo {
    bool bSingleBoard = true;  // 5 columns; else 6 with label columns
    bool bSubBoardNames = true;
    bool bSpareFlag = true;
    bool bShowVSyncLock = false;
    bool bShowDirectOutput = false;
    bool bShowLockSource = false;
    bool bShowInnerVSyncRate = false;
    bool bShowFadeTime = false;
    bool bShowFade = false;
    bool bShowOpacity = false;
    bool bShowFadeToBlack = false;
    int32_t nRowCount = 0;
    int32_t nSignalCount = 0;
    int32_t nCellCount = 0;
    QList<bool> rowIsGroup;
    QList<int32_t> rowGroupType;
    QList<QList<bool>> signalOnline;
    QList<QList<SSignalPosInfo>> signalPos;
    QList<QList<uint8_t>> hdmiDpCodes;  // [row][0] the current code, then the choices
    QList<QList<bool>> signalAddable;
    QList<QList<bool>> signalSwitchable;
    QList<QList<ESPSigSelDrawType>> drawType;
    QList<QList<QString>> signalText;
    int32_t genLockInputs[32] = {};
    int32_t genLockInputCount = 0;

    static constexpr int kGrid = 6;

    SVSSidePanelInfo() { Reset(); }
    void Reset() {
        *this = SVSSidePanelInfo(0);
        for (int r = 0; r < kGrid; ++r) {
            rowIsGroup << false;
            rowGroupType << 0;
            signalOnline << QList<bool>{false, false, false, false, false, false};
            signalAddable << QList<bool>{true, true, true, true, true, true};
            signalSwitchable << QList<bool>{false, false, false, false, false, false};
            signalPos << QList<SSignalPosInfo>{{}, {}, {}, {}, {}, {}};
            hdmiDpCodes << QList<uint8_t>{255, 255, 255, 255, 255, 255};
            drawType << QList<ESPSigSelDrawType>{eSpDraw_Empty, eSpDraw_Empty, eSpDraw_Empty,
                                                 eSpDraw_Empty, eSpDraw_Empty, eSpDraw_Empty};
            signalText << QList<QString>{"null", "null", "null", "null", "null", "null"};
        }
    }

private:
    // Every field at its default and every list empty.
    explicit SVSSidePanelInfo(int) {}
};
// The record goes between the logic library and the page library by
// reference, never as raw bytes, and both build it from this header; its
// lists are not packed to single bytes, which would misalign them. A build
// whose layout differs from the one both sides expect stops here.
static_assert(sizeof(void*) != 8 || sizeof(SVSSidePanelInfo) == 232,
              "side-panel record layout changed");
static_assert(sizeof(SVSSidePanelInfo::genLockInputs) == 32 * 4, "32 lock sources");

// What the video-source tool bar offers for a sender.
struct SVSToolBarSupInfo {
    bool supportSplitLine = false;
    bool supportPictureAdj = false;
    bool supportSignalBackup = false;
    bool layerMovable = false;
    bool supportPresetScene = false;  // and the device is in device mode 0
    bool videoOutProcessor = false;
};
struct SVSetInputLayerFeedstage;
struct SVSetInputLayerCoordinate;
// A screen group's scene cycle, as the processor reports it.
struct SVSceneCycleInfo : SGroupSceneCycleInfo {};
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
// A processor's synchronisation record, as the processor reports it.
struct SVSyncInfo : SVRegularVSyncInfo {};
struct S14WayColorOnOff;
struct S14WayColorGamma;
struct S14WayColorParam;
struct S14WayColorThreshold;
struct SColorCurveOnOff;
struct SColorCurveDepth;
struct SColorCurveAdjPoint;
struct SInputVideo14WayColorInfo;
struct SInputVideo3DLUTInfo;
// The signal balance of an input: the value the pages edit and two
// parameters carried through unchanged.
struct SInputVideoBalancedParam {
    int32_t balanceValue = 0;
    int32_t balanceParam2 = 0;
    int32_t balanceParam3 = 0;
};
struct SInputVideoColorCurveInfo;
struct SInputVideoGrouping;
class CSenderEdidLimitData;

// One video output port of a processor: its board's slot, the port on the
// board, the interface (160 DVI, 161 HDMI), the board's sequence number.
struct SHwVideoOutPortMark {
    int32_t slotNum = -1;
    int32_t sourceIndex = -1;
    int32_t sourceType = 0;
    int32_t boardSeq = 0;
    bool flag = false;  // enabled
};

// The output splice settings of a screen group.
struct SGroupOutputSpliceInfo {
    int32_t groupIndex = 0;
    int32_t canvasWidth = 0;
    int32_t canvasHeight = 0;
    int32_t outputCount = 0;  // outputs in use
    uint8_t spliceFlag = 0;
    int32_t spliceRows = 0;
    int32_t spliceColumns = 0;
    uint8_t canvasAuto = 0;  // 1 computed by the processor, 0 typed in
    int32_t cabinetColumns = 0;
    int32_t cabinetRows = 0;
    int32_t cabinetWidth = 0;
    int32_t cabinetHeight = 0;
    uint8_t reserved[8] = {};
};

// One output of a screen group: its source port and its place.
struct SGroupOutputCoordinateInfo {
    int32_t groupIndex = 0;
    int32_t outputIndex = 0;
    int32_t boardType = 0;
    int32_t boardIndex = 0;
    int32_t sourceType = 0;
    int32_t slotNum = 0;
    int32_t sourceIndex = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};
