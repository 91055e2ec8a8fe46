#pragma once
// How the video-processor model and its operations name a board, an input
// or an output: the board class, the stored board-count record, the board's
// identity, the 4-byte coordinate that frames carry and the video mark.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "HwSenderInfo.h"

enum enumBoardClass : int32_t {
    enBoardClass1 = 1,  // boards without video objects
    enBoardClass2 = 2,
    enBoardClass3 = 3,
    enBoardClassInput = 4,   // owns input videos
    enBoardClassOutput = 5,  // owns output videos and output ports
    enBoardClassAll = 7,     // selector only: every board
};

// A class value for which boards get a board object.
inline bool IsBoardClassBuilt(int32_t boardClass) {
    return boardClass >= enBoardClass1 && boardClass <= enBoardClassOutput;
}

// Whether a query selector names a board of this class: 7 every board of a
// class other than 0, 0 and 6 none.
inline bool BoardClassSelects(int32_t selector, int32_t boardClass) {
    if (selector == enBoardClassAll) return boardClass != 0;
    if (selector == 0 || selector == 6) return false;
    return selector == boardClass;
}

// One record of the board-count reply as stored.
struct SBoardProtocolIndex {
    enumBoardClass boardClass = enumBoardClass(0);
    uint32_t boardType = 0;
    uint32_t boardIndex = 0;
    bool bValid = false;
    uint32_t slotNum = 0;
};

inline bool operator==(const SBoardProtocolIndex& a, const SBoardProtocolIndex& b) {
    return a.boardClass == b.boardClass && a.boardType == b.boardType &&
           a.boardIndex == b.boardIndex && a.bValid == b.bValid && a.slotNum == b.slotNum;
}
inline bool operator!=(const SBoardProtocolIndex& a, const SBoardProtocolIndex& b) {
    return !(a == b);
}

// The identity of one board object; classIndex counts the boards of its
// class from 0 in slot-list order.
struct SBoardMark {
    enumBoardClass boardClass = enumBoardClass(0);
    uint32_t boardType = 0;
    uint32_t boardIndex = 0;
    bool bValid = false;
    uint32_t slotNum = 0;
    uint32_t classIndex = 0;
};

inline bool operator==(const SBoardMark& a, const SBoardMark& b) {
    return a.boardClass == b.boardClass && a.boardType == b.boardType &&
           a.boardIndex == b.boardIndex && a.bValid == b.bValid && a.slotNum == b.slotNum &&
           a.classIndex == b.classIndex;
}
inline bool operator!=(const SBoardMark& a, const SBoardMark& b) {
    return !(a == b);
}

// The board as a frame names it, copied into frames as it stands.
#pragma pack(push, 1)
struct SBoardProtocolCoordinate {
    uint16_t slotNum = 0;
    uint8_t boardType = 0;
    uint8_t boardIndex = 0;
};
#pragma pack(pop)
static_assert(sizeof(SBoardProtocolCoordinate) == 4, "a board coordinate is 4 bytes on the wire");

inline bool operator==(const SBoardProtocolCoordinate& a, const SBoardProtocolCoordinate& b) {
    return a.slotNum == b.slotNum && a.boardType == b.boardType && a.boardIndex == b.boardIndex;
}
inline bool operator!=(const SBoardProtocolCoordinate& a, const SBoardProtocolCoordinate& b) {
    return !(a == b);
}

// The coordinate of a board: its slot, type and index cut to their wire widths.
inline SBoardProtocolCoordinate CoordinateOf(const SBoardMark& mark) {
    SBoardProtocolCoordinate c;
    c.slotNum = static_cast<uint16_t>(mark.slotNum);
    c.boardType = static_cast<uint8_t>(mark.boardType);
    c.boardIndex = static_cast<uint8_t>(mark.boardIndex);
    return c;
}

// A video of a board: the board's slot, type and index, the source fields zero.
inline sVideoMark VideoMarkOf(const SBoardMark& mark) {
    sVideoMark v;
    v.slotNum = static_cast<int32_t>(mark.slotNum);
    v.boardType = static_cast<int32_t>(mark.boardType);
    v.boardIndex = static_cast<int32_t>(mark.boardIndex);
    return v;
}

inline bool operator==(const sVideoMark& a, const sVideoMark& b) {
    return a.slotNum == b.slotNum && a.boardType == b.boardType && a.boardIndex == b.boardIndex &&
           a.sourceType == b.sourceType && a.sourceIndex == b.sourceIndex &&
           a.sourecTypeIndex == b.sourecTypeIndex && a.cutID == b.cutID;
}
inline bool operator!=(const sVideoMark& a, const sVideoMark& b) {
    return !(a == b);
}

// How deep a detection of video processors reads (callers zero the record
// before filling it): mode 0 basic information, 1 and 3 a little more on a
// cascade, 2 and any other value everything.
struct SVDetectPrcParam {
    int32_t detectMode = 0;
    // Drop every receiving-card, function-card and module record first;
    // otherwise only the records that are no longer valid, afterwards.
    bool bClearRcvInfo = false;
};

// ------------------------------------------------ processor-level settings
// The demo model reads these records as they lie in memory, so their
// layouts are fixed by the checks below.

struct SVProcessorNetInfo {
    uint8_t mode = 0;     // 0 or not 0
    uint32_t ipAddr = 0;  // host order
    uint32_t subnetMask = 0;
    uint32_t gateway = 0;
    uint16_t port = 0;
};
static_assert(offsetof(SVProcessorNetInfo, ipAddr) == 4 && offsetof(SVProcessorNetInfo, port) == 16,
              "the demo model reads the address record by offset");

struct SVProcessorName {
    char name[64] = {};
};
struct SVProcessorLoginFlag {
    uint8_t loginFlag = 0;
};
struct SVSetProcessorUserInfo {
    char userName[32] = {};
    char password[16] = {};
};
struct SVFiberOrPortOutput {
    int32_t outputMode = 0;
};
struct SVSetVSyncSource {
    int32_t syncSource = 0;
};
// -1 in either field: no input.
struct SVSetVSyncInputSiganl {
    int32_t slotNum = 0;
    int32_t videoIndex = 0;
};
struct SVSetVSyncTimeInterval {
    int32_t interval = 0;
};
struct SVHSSetVSyncDelay {
    int32_t delay = 0;
};
struct SSetFrequencyFlag {
    uint8_t flag = 0;
};
struct SSetFrequencySetting {
    uint8_t setting = 0;
};
struct SSetFrequencyCount {
    uint8_t count = 0;
};
struct SSetFrameFlag {
    uint8_t flag = 0;
};
struct SSetFrameCount {
    uint8_t count = 0;
};
struct SSetFrameSetting {
    uint8_t frameNum = 0;
    uint8_t setting = 0;
};
struct SSetFramePureColor {
    uint8_t frameNum = 0;
    uint16_t red = 0;
    uint16_t green = 0;
    uint16_t blue = 0;
};
struct SSetFrameFeedstage {
    uint8_t frameNum = 0;
    int32_t x = 0;
    int32_t y = 0;
};
struct SVSetPreMonitorInputVideo {
    int32_t slotNum = 0;
    int32_t videoIndex = 0;
};
struct SVPortGroupEnable {
    uint8_t enable = 0;
};
struct SVPortGroupName {
    int32_t count = 0;  // 1 to 16
    struct {
        int32_t groupIndex = 0;
        char name[32] = {};
    } entries[16];
};
struct SVPortGroupPortFlag {
    int32_t count = 0;
    struct {
        int32_t groupIndex = 0;
        uint8_t portFlags[32] = {};
    } entries[16];
};
struct SVPortGroupBright {
    int32_t count = 0;
    struct {
        int32_t groupIndex = 0;
        int32_t bright = 0;
    } entries[16];
};
struct SVSetVideoBitWidth {
    uint8_t bitWidth = 8;  // 8, 10 or 12
};
struct SVClearBoardErrorRate {
    uint8_t clearTarget = 0;
};
struct SVSetDeviceMode {
    uint8_t mode = 0;
};
struct SVSetFiberMode {
    uint8_t mode = 0;
};
struct SVSetVideoOutputMode {
    uint8_t mode = 0;
};

// ------------------------------------------- settings of several processors

struct SVSetProcessorDateTime {
    uint16_t year = 0;
    uint8_t month = 0;
    uint8_t day = 0;
    uint8_t hour = 0;
    uint8_t minute = 0;
    uint8_t second = 0;
};
struct SVSetProcessorEncryptEndDate {
    uint16_t year = 0;
    uint8_t month = 0;
    uint8_t day = 0;
};
struct SVSetProcessorEncryptFlag {
    uint8_t encryptFlag = 0;
    uint8_t encryptData[15] = {};
    uint32_t encryptValue = 0;
};
struct SVSetRestoreFactorySet {
    bool part0 = false;
    bool part1 = false;
    bool part2 = false;
    bool part3 = false;
};
struct SVLayoutFromPrcParam {
    int32_t param = 0;
    uint8_t realMapping = 0;
};
static_assert(offsetof(SVLayoutFromPrcParam, realMapping) == 4,
              "the demo model reads the mapping flag at byte 4");
struct SVVideoAbnormalCloseOut {
    uint8_t closeOut = 0;
};

// The 6-byte wire form of a video mark.
#pragma pack(push, 1)
struct sTxProtocolVideoMark {
    uint16_t slotNum = 0;
    uint8_t boardType = 0;
    uint8_t boardIndex = 0;
    uint8_t sourceType = 0;
    uint8_t sourceIndex = 0;
};
#pragma pack(pop)
static_assert(sizeof(sTxProtocolVideoMark) == 6, "a video mark is 6 bytes on the wire");

inline void TransVideoMarkProtocl(sTxProtocolVideoMark* out, const sVideoMark* in) {
    if (!out || !in) return;
    out->slotNum = static_cast<uint16_t>(in->slotNum);
    out->boardType = static_cast<uint8_t>(in->boardType);
    out->boardIndex = static_cast<uint8_t>(in->boardIndex);
    out->sourceType = static_cast<uint8_t>(in->sourceType);
    out->sourceIndex = static_cast<uint8_t>(in->sourceIndex);
}

// ----------------------------------------------------------- hot backup

struct SVHotBackupGlobalEnable {
    bool bEnable = false;
};
struct SVHotBackupSingleEnable {
    int32_t pairIndex = 0;
    bool bEnable = false;
};
struct SVHotBackupRelation {
    int32_t pairIndex = 0;
    int32_t bEnable = 0;
    sVideoMark mainVideo;
    sVideoMark backupVideo;
};

// ------------------------------------------------ input video settings
// Each names its input by the board's slot and the input's number on it.

struct SVSetInputVideonName {
    int32_t slotNum = 0;
    int32_t videoIndex = 0;
    char name[64] = {};
};
struct SVSetInputVideoClipSwitch {
    int32_t slotNum = 0;
    int32_t videoIndex = 0;
    bool enable = false;
};
struct SVSetInputVideoClip {
    int32_t slotNum = 0;
    int32_t videoIndex = 0;
    uint16_t x = 0;
    uint16_t y = 0;
    uint16_t width = 0;
    uint16_t height = 0;
};
struct SVSetInputVideoEDID {
    int32_t slotNum = 0;
    int32_t videoIndex = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    uint16_t rate = 0;
    int32_t colorDepth = 8;  // 10 and 12 coded, anything else 8
    bool supportRGB = false;
    bool supportYCbCr444 = false;
    bool supportYCbCr422 = false;
    bool supportYCbCr420 = false;
    int32_t standard = 0;
    bool extendedMode = false;
    int32_t edidType = 0;  // 1 custom timing, 2 the second kind
    uint16_t hFrontPorch = 0;
    uint16_t vFrontPorch = 0;
    uint16_t hSyncWidth = 0;
    uint16_t vSyncWidth = 0;
    int32_t hSyncPolarity = 0;
    int32_t vSyncPolarity = 0;
    uint16_t hBackPorch = 0;
    uint16_t vBackPorch = 0;
    uint16_t hTotal = 0;
    uint16_t vTotal = 0;
    uint32_t pixelFrequency = 0;
};
struct SVSetInputVideoNoDelay {
    int32_t slotNum = 0;
    int32_t videoIndex = 0;
    uint8_t noDelay = 0;
};
struct SVSetInputVideoGrayExpand {
    int32_t slotNum = 0;
    int32_t videoIndex = 0;
    uint8_t grayExpand = 0;
};
struct SVSetInputVideoSubtitle {
    int32_t slotNum = 0;
    int32_t videoIndex = 0;
    bool style0 = false;
    bool style1 = false;
    bool style2 = false;
    char fontName[64] = {};
    uint16_t param1 = 0;
    uint16_t param2 = 0;
    uint16_t param3 = 0;
    bool option = false;
    char text[64] = {};
};
// The two-value inputs: a coordinate, or one 16-bit value.
struct SVInputVideoPoint {
    int32_t slotNum = 0;
    int32_t videoIndex = 0;
    uint16_t x = 0;
    uint16_t y = 0;
};
struct SVSetInputVideoSubtitleCoordinate : SVInputVideoPoint {};
struct SVSetInputVideoLogoCoordinate : SVInputVideoPoint {};
struct SVInputVideoSwitch {
    int32_t slotNum = 0;
    int32_t videoIndex = 0;
    bool enable = false;
};
struct SVSetInputVideoSubtitleSwitch : SVInputVideoSwitch {};
struct SVSetInputVideoLogoSwitch : SVInputVideoSwitch {};
struct SVSetInputVideoBright {
    int32_t slotNum = 0;
    int32_t videoIndex = 0;
    uint16_t brightness = 0;
};
struct SVSetInputVideoColorTemperatureSwitch {
    int32_t slotNum = 0;
    int32_t videoIndex = 0;
    uint8_t enable = 0;
};
struct SVSetInputVideoColorTemperature {
    int32_t slotNum = 0;
    int32_t videoIndex = 0;
    uint16_t colorTemperature = 0;
};
struct SVInputVideoValue {
    int32_t slotNum = 0;
    int32_t videoIndex = 0;
    uint16_t value = 0;
};
struct SVSetInputVideoColorRed : SVInputVideoValue {};
struct SVSetInputVideoColorGreen : SVInputVideoValue {};
struct SVSetInputVideoColorBlue : SVInputVideoValue {};
struct SVSetInputVideoHue {
    int32_t slotNum = 0;
    int32_t videoIndex = 0;
    uint16_t hue = 0;
};
struct SVSetInputVideoSaturation {
    int32_t slotNum = 0;
    int32_t videoIndex = 0;
    uint16_t saturation = 0;
};
struct SVSetInputVideoLuminanceCompensation {
    int32_t slotNum = 0;
    int32_t videoIndex = 0;
    uint16_t compensation = 0;
};
struct SVSetInputVideoContrast {
    int32_t slotNum = 0;
    int32_t videoIndex = 0;
    int32_t contrast = 0;  // 0 to 65535
};
struct SVSetInputVideoBalanced {
    int32_t slotNum = 0;
    int32_t videoIndex = 0;
    int32_t bst = 0;
    int32_t de = 0;
    int32_t vod = 0;
};
struct S14WayColorOnOff {
    int32_t slotNum = 0;
    int32_t videoIndex = 0;
    uint8_t enable = 0;
    bool toAllSignal = false;
};
struct S14WayColorGamma {
    int32_t slotNum = 0;
    int32_t videoIndex = 0;
    uint16_t gamma = 0;
};
struct S14WayColorParam {
    int32_t slotNum = 0;
    int32_t videoIndex = 0;
    bool toAllSignal = false;
    uint16_t values[42] = {};
};
struct S14WayColorThreshold {
    int32_t slotNum = 0;
    int32_t videoIndex = 0;
    uint8_t threshold = 0;
};
struct SColorCurveOnOff {
    int32_t slotNum = 0;
    int32_t videoIndex = 0;
    int32_t unread = 0;
    uint8_t enable = 0;
    bool toAllSignal = false;
};
struct SColorCurveDepth {
    int32_t slotNum = 0;
    int32_t unread = 0;
    int32_t videoIndex = 0;
    uint8_t depth = 0;
    bool toAllSignal = false;
};
struct SColorCurveData {
    int32_t slotNum = 0;
    int32_t unread = 0;
    int32_t videoIndex = 0;
    uint8_t curveParam1 = 0;
    uint8_t curveParam2 = 0;
    uint8_t curveParam3 = 0;
    uint8_t deltaData[1024] = {};
    bool toAllSignal = false;
};
struct SColorCurveAdjPoint {
    int32_t slotNum = 0;
    int32_t unread = 0;
    int32_t videoIndex = 0;
    uint8_t channel = 0;
    uint8_t pointCount = 0;
    uint8_t points[80] = {};
    bool toAllSignal = false;
};
struct S3DLUTOnOff {
    int32_t slotNum = 0;
    int32_t videoIndex = 0;
    int32_t unread = 0;
    uint8_t enable = 0;
};
struct S3DLUTStrength {
    int32_t slotNum = 0;
    int32_t videoIndex = 0;
    int32_t unread = 0;
    uint16_t strength = 0;
};
struct S3DLUTBitWidth {
    int32_t slotNum = 0;
    int32_t videoIndex = 0;
    int32_t unread = 0;
    uint8_t bitWidth = 0;
};
struct S3DLUTName {
    int32_t slotNum = 0;
    int32_t videoIndex = 0;
    int32_t unread = 0;
    char fileName[256] = {};
};
struct S3DLUTData {
    int32_t slotNum = 0;
    int32_t unread = 0;
    int32_t videoIndex = 0;
    uint8_t packetFlag = 0;
    uint8_t packetNumber = 0;
    uint8_t data[918] = {};
};

// ------------------------------------------ outputs, ports and scenes

struct SVSetOutputVideoName {
    int32_t slotNum = 0;
    int32_t videoIndex = 0;
    char name[64] = {};
};
struct SVPortArea {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};
struct SVPortControlArea {
    int32_t portIndex = 0;  // absolute within the processor
    SVPortArea area;
};
struct SVSetOutputPortBackUp {
    uint16_t portIndex = 0;
    uint8_t backup = 0;
};
#pragma pack(push, 1)
struct SVSetComplexLayout {
    uint16_t headWord1 = 0;
    uint8_t headByte = 0;
    uint16_t headWord2 = 0;
    uint8_t spare1 = 0;
    uint16_t headWord3 = 0;
    uint8_t spare2[3] = {};
    uint8_t buffer[1293] = {};
    uint16_t length = 0;  // at most 1293
};
#pragma pack(pop)
struct SVDisableAllProcessorPort {
    uint8_t disable = 0;
};
struct SVDisableProcessorSinglePort {
    int32_t port = 0;
    uint8_t disable = 0;
};
struct SEnablePortOutput {
    uint16_t portCount = 0;         // bits
    std::vector<uint8_t> portBits;  // at least (portCount + 7) / 8 bytes
};
constexpr int kVMaxControlAreas = 80;  // the net ports a processor can have
struct SVMultiPortControlArea {
    int32_t count = 0;
    SVPortControlArea entries[kVMaxControlAreas];
};
struct SVSceneRef {
    int32_t groupIndex = 0;
    uint16_t sceneIndex = 0;
};
struct SVSaveScene : SVSceneRef {};
struct SVLoadingScene : SVSceneRef {};
struct SVDeleteScene : SVSceneRef {};
struct SVSetSceneName {
    int32_t groupIndex = 0;
    uint16_t sceneIndex = 0;
    char name[64] = {};
};
struct SVPresetColor {
    int32_t groupIndex = 0;
    uint16_t sceneIndex = 0;
    uint8_t presetColorBright = 0;
};
struct SVSwitchSceneMode {
    int32_t groupIndex = 0;
    uint8_t mode = 0;
};
struct SVSceneCycleOnOff {
    int32_t groupIndex = 0;
    uint8_t enable = 0;
};
struct SVSceneCycleSpacing {
    int32_t groupIndex = 0;
    int32_t spacing = 0;
};
struct SVSceneCycleNumber {
    int32_t groupIndex = 0;
    int32_t count = 0;  // 0 to 128
    uint16_t scenes[128] = {};
};
struct SVSavePresetScene {
    int32_t groupIndex = 0;
    uint8_t saveFlag = 0;
    uint8_t unread[6] = {};
    char name[64] = {};
};
struct SVInsertPresetScene {
    int32_t groupIndex = 0;
    uint16_t sceneIndex = 0;
    uint16_t insertIndex = 0;
};

// -------------------------------------------- screen-group settings
// Each begins with the screen-group number.

struct SVSetCuttingLineSwitch {
    int32_t groupIndex = 0;
    uint8_t enable = 0;
};
struct SVSetCuttingLineCoordinate {
    int32_t groupIndex = 0;
    int32_t direction = 0;  // 0 the first list, 1 the second
    int32_t count = 0;
    uint8_t positions[64] = {};  // 32 positions of 16 bits
};
struct SVSetVideoOutSpiltLinePos : SVSetCuttingLineCoordinate {};
struct SVSetVideoOutSpiltLineEnable {
    int32_t groupIndex = 0;
    uint8_t enable = 0;
};
struct SVSetScreenOnOrOff {
    int32_t groupIndex = 0;
    uint8_t screenOn = 0;
    uint16_t onOffValue = 0;
};
struct SVSetScreenLockScreen {
    int32_t groupIndex = 0;
    uint8_t locked = 0;
};
struct SVSetScreenTestMode {
    int32_t groupIndex = 0;
    uint8_t testMode = 0;
    uint8_t testValue = 0;
};
struct SVSetScreenTestModeRGB {
    int32_t groupIndex = 0;
    uint16_t red = 0;
    uint16_t green = 0;
    uint16_t blue = 0;
};
#pragma pack(push, 1)
struct SVSetGroupSeamsSwitch {
    uint8_t value1 = 0;  // the group, as the processor reads the block
    uint8_t value2 = 0;
    uint16_t value3 = 0;
    uint16_t value4 = 0;
    uint8_t values[6] = {};
};
struct SVSetGroupSeamsCrosshair {
    uint8_t value1 = 0;
    uint8_t value2 = 0;
    uint16_t value3 = 0;
    uint8_t value4 = 0;
    uint8_t unused = 0;
    uint16_t values[5] = {};
};
struct SVCameraCorrectParam {
    uint8_t value1 = 0;
    uint8_t value2 = 0;
    uint16_t words[6] = {};
    uint8_t bytes[15] = {};
};
#pragma pack(pop)
static_assert(sizeof(SVSetGroupSeamsSwitch) == 12 && sizeof(SVCameraCorrectParam) == 29,
              "the seam and camera blocks go out as they lie");
struct SVSetInputLayerFeedstage {
    int32_t groupIndex = 0;
    int32_t layerIndex = 0;
    int32_t slotNum = -1;  // negative: no source
    int32_t videoIndex = 0;
};
struct SVRect32 {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};
struct SVSetInputLayerCoordinate {
    int32_t groupIndex = 0;
    int32_t layerIndex = 0;
    bool layerFlag0 = false;
    bool layerFlag1 = false;
    bool layerFlag2 = false;
    int16_t layerValue1 = 0;
    uint16_t layerValue2 = 0;
    SVRect32 window;
};
struct SVSetInputLayerOriginalCoordinate {
    int32_t groupIndex = 0;
    int32_t layerIndex = 0;
    SVRect32 original;
};
struct SVDeleteLayer {
    int32_t groupIndex = 0;
    int32_t layerIndex = 0;  // 255: every layer
};
struct SVChangeWindowOrder {
    int32_t groupIndex = 0;
    int32_t layerIndex = 0;
    int32_t orderKind = 0;  // 1 to 4
};
struct SVSetGroupSubtitle {
    int32_t groupIndex = 0;
    bool style0 = false;
    bool style1 = false;
    bool style2 = false;
    char fontName[64] = {};
    uint16_t param1 = 0;
    uint16_t param2 = 0;
    uint16_t param3 = 0;
    bool option = false;
    char text[1024] = {};
};
struct SVSetGroupSubtitleCoordinate {
    int32_t groupIndex = 0;
    uint16_t areaValues[5] = {};
};
struct SVSetGroupSubtitleSwitch {
    int32_t groupIndex = 0;
    bool enable = false;
};
struct SVSetGroupLogoSwitch {
    int32_t groupIndex = 0;
    bool enable = false;
};
struct SVSetGroupLogoCoordinate {
    int32_t groupIndex = 0;
    uint16_t x = 0;
    uint16_t y = 0;
};
struct SVSetGroupName {
    int32_t groupIndex = 0;
    char name[64] = {};
};
struct SVSetGrounpEDID {
    int32_t groupIndex = 0;
    uint16_t rate = 0;  // hundredths of a hertz
    uint16_t width = 0;
    uint16_t height = 0;
    int32_t colorDepth = 8;
    int32_t standard = 0;
    bool extendedMode = false;
    int32_t edidType = 0;
    uint16_t hFrontPorch = 0;
    uint16_t vFrontPorch = 0;
    uint16_t hSyncWidth = 0;
    uint16_t vSyncWidth = 0;
    int32_t hSyncPolarity = 0;
    int32_t vSyncPolarity = 0;
    uint16_t hBackPorch = 0;
    uint16_t vBackPorch = 0;
    uint16_t hTotal = 0;
    uint16_t vTotal = 0;
    uint32_t pixelFrequency = 0;
};
struct SVSetGroupSwitchover {
    int32_t groupIndex = 0;
};
struct SVSetGroupCanvas {
    int32_t groupIndex = 0;
    int32_t canvasWidth = 0;
    int32_t canvasHeight = 0;
};
struct SVSetGroupOriginalCanvas : SVSetGroupCanvas {};
struct SVSetGroupCanvasMode {
    int32_t groupIndex = 0;
    uint8_t mode = 0;
};
struct SVSetGroupCanvasCabinetArrange {
    int32_t groupIndex = 0;
    int32_t arrangeValue1 = 0;
    int32_t arrangeValue2 = 0;
    uint16_t arrangeValue3 = 0;
    uint16_t arrangeValue4 = 0;
};
struct SVSet3DOpen {
    int32_t groupIndex = 0;
    uint8_t enable = 0;
};
struct SVSet3DOutPut {
    int32_t groupIndex = 0;
    uint8_t outputFlag = 0;
    int32_t outputValue = 0;
};
struct SVSet3DMode {
    int32_t groupIndex = 0;
    uint8_t mode = 0;
    uint16_t modeValue1 = 0;
    uint16_t modeValue2 = 0;
};
struct SVSet3DRightEye {
    int32_t groupIndex = 0;
    int32_t count = 0;  // 0 to 8
    sVideoMark entries[8];
};
struct SVSetGroupOutputSplice {
    int32_t groupIndex = 0;
    int32_t outputCount = 0;
    bool splice = false;
    int32_t spliceCount1 = 0;
    int32_t spliceCount2 = 0;
};
struct SVSetGroupOutputName {
    int32_t groupIndex = 0;
    int32_t outputIndex = 0;
    char name[64] = {};
};
struct SVSetSignalForGroupOutput {
    int32_t groupIndex = 0;
    int32_t outputIndex = 0;
    int32_t slotNum = -1;  // negative: none
    int32_t unread[3] = {};
    int32_t videoIndex = 0;
};
struct SVSetGroupOutputCoordinate {
    int32_t groupIndex = 0;
    int32_t outputIndex = 0;
    SVRect32 rect;
};
struct SVSignalBackupEntry {
    int32_t slotNum = 0;
    int32_t boardType = 0;
    int32_t boardIndex = 0;
    int32_t sourceType = 0;
    int32_t sourceIndex = 0;
};
struct SVSetSignalBackup {
    int32_t groupIndex = 0;
    uint8_t backupValue = 0;
    int32_t count = 0;  // 0 to 16
    SVSignalBackupEntry entries[16];
};

// ------------------------------ screen-group colour, HDR, audio and more

struct SVSetGroupBright {
    int32_t groupIndex = 0;
    uint16_t brightness = 0;
};
struct SVSetGroupColorTemperatureSwitch {
    int32_t groupIndex = 0;
    uint8_t enable = 0;
};
struct SVSetGroupColorTemperature {
    int32_t groupIndex = 0;
    uint16_t colorTemperature = 0;
};
struct SVGroupValue {
    int32_t groupIndex = 0;
    uint16_t value = 0;
};
struct SVSetGroupColorRed : SVGroupValue {};
struct SVSetGroupColorGreen : SVGroupValue {};
struct SVSetGroupColorBlue : SVGroupValue {};
struct SVSetGroupColorTone : SVGroupValue {};
struct SVSetGroupColorSaturation : SVGroupValue {};
struct SVSetGroupBrightCompensation : SVGroupValue {};
struct SVSetGroupBrightContrast : SVGroupValue {};
struct SVGroupEnable {
    int32_t groupIndex = 0;
    uint8_t enable = 0;
};
struct SVSetScreenLowBright : SVGroupEnable {};
struct SVSetExactColorEnable : SVGroupEnable {};
struct SVGroupMode {
    int32_t groupIndex = 0;
    int32_t mode = 0;  // 0 to 255
};
struct SVSetExactColorOutSpaceMode : SVGroupMode {};
struct SVSetExactColorLCPColorMode : SVGroupMode {};
struct SVSetExactColorLCBColorMode : SVGroupMode {};
struct SVSetExactColorLCBStandColorSpace : SVGroupMode {};
struct SVSetHdrMode : SVGroupMode {};
struct SVSetExactColorOutSpaceCustomColor {
    int32_t groupIndex = 0;
    uint8_t customColor[32] = {};
};
struct SVGroupMeasureColor {
    int32_t groupIndex = 0;
    uint8_t measureColor[48] = {};
};
struct SVSetExactColorLCPMeasureColor : SVGroupMeasureColor {};
struct SVSetExactColorLCBMeasureColor : SVGroupMeasureColor {};
struct SVSetExactColorLCBLuminance {
    int32_t groupIndex = 0;
    int32_t luminance = 0;  // 0 to 65535
};
struct SVSetHdrDynamicCaliEnable {
    int32_t groupIndex = 0;
    int32_t enable = 0;
};
struct SVSetAudioSwitch {
    int32_t audioSwitch = 0;
    int32_t slotNum = 0;
    int32_t boardType = 0;
    int32_t boardIndex = 0;
    int32_t sourceType = 0;
    int32_t sourceIndex = 0;
};
struct SVPrcAudioParam {
    uint8_t param1 = 0;
    uint8_t param2 = 0;
};
struct SVSetScreenGroupFadeFunctionSwitch {
    int32_t groupIndex = 0;
    bool enable = false;
};
struct SVSetScreenGroupFadeTime {
    int32_t groupIndex = 0;
    uint16_t fadeTime = 0;
};
struct SVSetScreenGroupLowDelay {
    int32_t groupIndex = 0;
    uint8_t enable = 0;
};
struct SVSetSharpenParam {
    int32_t groupIndex = 0;
    uint8_t sharpenEnable = 0;
    uint8_t sharpenLevel = 0;
};
struct SVSetDynamicBrightness {
    int32_t groupIndex = 0;
    uint8_t enable = 0;
};
struct SVGetWebDeviceInfo {
    int32_t reserved = 0;
};
struct SVSetWebDeviceParam {
    const uint8_t* data = nullptr;  // not owned
    int32_t length = 0;             // 0 or more
};

// ------------------------------------------- project storage and flash
struct SVSaveProjectParam {
    const uint8_t* data = nullptr;  // not owned
    uint32_t length = 0;            // bytes
    uint32_t flashAddress = 0;      // where the image starts
};
struct SVLoadProjectParam {
    uint8_t* data = nullptr;    // filled on success; not owned
    uint32_t length = 0;        // in: the buffer's capacity; out: the project length
    uint32_t flashAddress = 0;  // where the image starts
};
// One erase, write or read of a board's flash.
struct SVFlashop {
    uint16_t slotNum = 0;
    uint8_t boardType = 0;
    uint8_t boardIndex = 0;
    uint8_t kind = 0;
    uint8_t byte7 = 0;
    uint8_t childCode = 0;
    uint32_t address = 0;
    uint32_t length = 0;
    const uint8_t* data = nullptr;  // write and read payload; not owned
};

// ------------------------------------------------ firmware, font, logo
class IVUpgradeCallback {
public:
    virtual void OnBoardResult(uint32_t slotNum, uint32_t boardType, uint32_t bFPGA,
                               uint32_t programIndex, uint32_t result, uint32_t reserved) = 0;
    virtual void OnElapsed(uint32_t elapsedMs) = 0;

protected:
    ~IVUpgradeCallback() = default;
};
struct SVUpgradeWatcher {
    uint32_t boardType = 0;
    uint32_t bFPGA = 0;
    uint32_t programIndex = 0;
    IVUpgradeCallback* pCallback = nullptr;
};
struct SVUpgradeBoard {
    uint32_t slotNum = 0;
    uint32_t boardIndex = 0;
};
// The caller keeps the request and its image alive until progress record
// 16 reports finished.
struct SVFirmwareUpgrade {
    bool bBackground = false;
    SVUpgradeWatcher* pWatcher = nullptr;
    int32_t boardCount = 0;
    SVUpgradeBoard boards[64];
    uint32_t boardType = 0;
    uint32_t bFPGA = 0;
    uint32_t programIndex = 0;
    uint32_t startAddress = 0;
    uint32_t verifyValue = 0;
    int32_t dataLength = 0;
    const uint8_t* pData = nullptr;
};
// Where an upgrade frame goes.
struct SUpgradeMark {
    int32_t slotNum = 0;
    int32_t boardIndex = 0;
    int32_t boardType = 0;
    int32_t programIndex = 0;
    int32_t bFPGA = 0;
};
enum enumSlowUpgradeChildFrame : int32_t {
    enSlowUpgradeOpen = 36,
    enSlowUpgradeData = 133,
    enSlowUpgradeClose = 4,
};
enum enumFastUpgradeChildFrame : int32_t {
    enFastUpgradeStart = 1,
    enFastUpgradeData = 2,
    enFastUpgradeWrite = 3,
    enFastUpgradeNone = 6,
    enFastUpgradeFinish = 7,
};
