#pragma once
// Information records the engine keeps per detected sender, one kind per
// family: S-family sending cards, Z-family sending cards and video
// processors. The logic layer copies them whole and reads them by field.
// Every record starts with the sender's 32-bit device ID.
#include <cstddef>
#include <cstdint>
#include <vector>

// One measured colour: luminance in cd/m2 and CIE 1931 x, y.
struct SHwLXY {
    float lumi = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
};

// Position of one input signal on a sender or processor.
struct SHwSignalPosInfo {
    uint32_t slotNum = 0;
    int32_t boardType = 0;
    int32_t boardIndex = 0;
    uint32_t sourceType = 0;  // Z family: the input channel number
    int32_t sourceIndex = 0;
};

struct sVideoMark {
    int32_t slotNum = 0;
    int32_t boardType = 0;
    int32_t boardIndex = 0;
    int32_t sourceType = 0;
    int32_t sourceIndex = 0;
    int32_t sourecTypeIndex = 0;
    int32_t cutID = 0;
};

// 3D output of a sender.
struct SHwSender3D {
    bool bEnable3D = false;
    bool bRightFirst = false;
    uint32_t delayTime = 0;
    uint8_t mode = 0;
    uint16_t xOffset = 0;
    uint16_t yOffset = 0;
    sVideoMark rightEyeInputNumber[8];
};

// Network state of one input board; 92 bytes as the processor reports them.
struct SBoardNetworkCommunicationInfo {
    uint8_t bytes[92] = {};
};

// One pair of the input hot backup: 60 bytes as the processor reports them
// (pair number first, the backup position 32 bytes in).
struct SHwInputVideoBackupPair {
    uint8_t bytes[60] = {};
};

struct SHwInputVideoHotBackup {
    int32_t value1 = 0;
    int32_t value2 = 0;
    std::vector<SHwInputVideoBackupPair> pairs;
};

// ---------------------------------------------------------------- S family
struct SSenderCardInfo {
    uint32_t senderID = 0;
    uint32_t stateFlags = 0;  // bit 0 screen shown, bit 3 zero delay, bit 4 locked
    int32_t senderType = 0;   // low byte: model code
    int32_t fpgaVersionMajor = 0;
    int32_t fpgaVersionMinor = 0;
    int32_t armVersionMajor = 0;
    int32_t armVersionMinor = 0;
    int32_t portCount = 0;
    int32_t validPortAreaCount = 0;
    int32_t portAreas[6][4] = {};  // x, y, width, height
    uint32_t brightness = 0;       // 0 to 255
    uint8_t betterGray = 0;        // better-grey switch
    uint8_t featureFlags = 0;      // bits 3 and 4 together: better grey supported
    uint32_t sendMethod = 0;       // non-zero: large packets
    uint8_t colorTempGain[3] = {};
    uint8_t colorTemp[2] = {};  // high, low; 255, 255 is the default 6500 K
    uint8_t colorTempMax = 0;   // hundreds of kelvin
    uint8_t colorTempMin = 0;
    uint32_t framePeriod = 0;  // 8-ns ticks
    uint16_t inputWidth = 0;
    uint16_t inputHeight = 0;
    uint16_t dateTime[7] = {};  // year, month, weekday, day, hour, minute, second
    int32_t testMode = 0;
    int32_t initInputType = 0;  // 1 DVI, 0 HDMI
    uint8_t autoSwitch = 0;
    uint32_t videoBits = 0;    // 1 or 10: 10-bit, 2 or 12: 12-bit
    uint8_t inputFlags = 0;    // bit 0 DVI, bit 2 signal present
    uint8_t portCnntMask = 0;  // ports with receiving cards behind them
    uint8_t fiberFlags = 0;    // bit 1 optical-fibre output on
    uint8_t layoutFromProcessor = 0;
    uint8_t addrMode = 0;
    uint32_t ipAddr = 0;  // first number in the lowest byte
    uint32_t subnetMask = 0;
    uint32_t gateway = 0;
    uint8_t syncSource = 0;  // 1: genlock is the sync source
    uint8_t portBackup = 0;  // backup sign of ports 0 to 7
    uint8_t dmx[32] = {};
    char name[64] = {};  // GBK
    uint8_t picAdjEnable = 0;
    float hue = 0.0f;
    float saturation = 0.0f;
    int32_t brightComp = 0;
    float contrast = 0.0f;
};

// ---------------------------------------------------------------- Z family
struct SZInputEntry {
    uint8_t type = 0;  // input number
    uint8_t active = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    float frameRate = 0.0f;
};

struct SZPresetEntry {
    char name[47] = {};
    uint8_t color = 0;
};

struct SZPortGroupEntry {
    uint8_t portMask[8] = {};
    char name[32] = {};
};

struct SZSubBoardEntry {
    uint16_t boardType = 0;
    uint8_t signalCount = 0;
    uint8_t signalBytes[8] = {};
    uint8_t reserved[3] = {};
};

// Feature bytes the sender reports about itself.
struct SZSupportInfo {
    uint8_t sharpen = 0;
    uint8_t dynamicBrightness = 0;
    uint8_t tMode = 0;
    uint8_t tMode2 = 0;
    uint8_t hdr = 0;
    uint8_t exactColor = 0;
    uint8_t exactColorSwitch = 0;
    uint8_t hlg = 0;
    uint8_t inputRange = 0;
    uint8_t genlock = 0;
    uint8_t videoBit = 0;
    uint8_t vsyncMulti = 0;
    uint8_t netPort5G = 0;
    uint8_t selectFrequency = 0;
    uint8_t threeD = 0;
    uint8_t new3D = 0;
    uint8_t splitLine = 0;
    uint8_t splitNetPort = 0;
    uint8_t colorCube = 0;
    uint8_t colorCurve = 0;
    uint8_t lut3D = 0;
    uint8_t frameRemap = 0;
    uint8_t fixFrame = 0;
    uint8_t deSeam = 0;
    uint8_t lowLatencyBoard = 0;
    uint8_t virtualPix = 0;
    uint8_t virtualPixOffset = 0;
    uint8_t virtualPixTrace = 0;
    uint8_t xyOffset = 0;
    uint8_t netControl = 0;
    uint8_t colorTempFlag = 0;
    uint8_t colorGamut = 0;
    uint8_t audio = 0;
    uint8_t saveProject[2] = {};
};

struct SNewSenderCardInfo {
    uint32_t senderID = 0;
    int32_t senderType = 0;
    uint8_t version[2] = {};  // minor, major
    char name[64] = {};       // GBK; first byte 0xFF means no name
    uint8_t customNameFlag[3] = {};
    char customName[32] = {};
    uint16_t dateTime[6] = {};
    float brightness = 0.0f;  // 0 to 1
    float colorTempGain[3] = {};
    uint16_t colorTemp = 0;
    uint8_t afterCaliKnown = 0;
    uint8_t colorTempFlag = 0;
    SHwLXY afterCali[4];  // red, green, blue, white
    uint8_t colorSpaceMode = 0;
    float customColorSpace[8] = {};
    uint8_t colorSpaceTrans = 0;
    uint16_t hdrScreenBright = 0;
    uint8_t hdrDynamicCali = 0;
    uint8_t preCaliKnown = 0;
    SHwLXY preCali[4];
    // Board block and output block.
    uint8_t boardPortCount = 0;
    uint8_t boardFiberCount = 0;
    uint8_t boardPortsPerFiber = 0;
    uint8_t outPortCount = 0;
    uint8_t outFiberCount = 0;
    // Ports first, fibres after them: bit 0 receivers behind, or fibre linked.
    uint8_t portStatus[72] = {};
    uint16_t portStatusWord[72] = {};  // bit 4 disabled
    uint8_t portAreaCount = 0;
    uint16_t portAreas[44][4] = {};
    uint8_t inputType = 0;  // 16 HDMI, 1 DVI, 0 none
    SZInputEntry inputs[32];
    // 3D block.
    uint8_t enable3D = 0;
    uint8_t rightFirst3D = 0;
    uint32_t delay3D = 0;
    uint8_t mode3D = 0;
    uint16_t xOffset3D = 0;
    uint16_t yOffset3D = 0;
    uint8_t rightEyeInput[8] = {};
    uint8_t addrMode = 0;
    uint32_t ipAddr = 0;
    uint32_t subnetMask = 0;
    uint32_t gateway = 0;
    uint8_t dmx[28] = {};
    int32_t headphoneVolume = 0;
    uint8_t picAdjEnable = 0;
    float hue = 0.0f;
    float saturation = 0.0f;
    int32_t brightComp = 0;
    float contrast = 0.0f;
    float portBrightCoef[64] = {};
    SZPresetEntry presets[16];
    uint8_t portGroupCount = 0;
    SZPortGroupEntry portGroups[16];
    uint16_t storedProjectStart = 0;
    uint16_t storedProjectCount = 0;
    uint16_t subBoardCount = 0;
    SZSubBoardEntry subBoards[8];
    uint8_t colorCube[392] = {};
    uint8_t colorCurve[3020] = {};
    uint8_t lut3D[1096] = {};
    uint8_t signalBackup = 0;
    uint8_t dynBrightSharpen = 0;
    uint8_t dynBrightEnable = 0;
    uint8_t dynBrightStrength = 0;  // stored doubled
    uint8_t dynBrightAdjCoef[4] = {};
    uint16_t canvasWidth = 0;
    uint16_t canvasHeight = 0;
    float temperature = 0.0f;
    uint8_t testMode = 0;
    uint64_t portBackup = 0;  // bit p: port p carries a backup sign
    uint16_t customTestRGB[3] = {};
    uint8_t outputColorDepth = 0;
    uint8_t testModeSignalRate = 0;  // 1: 30 Hz, 2: 50 Hz, 3: 60 Hz
    uint8_t vsyncMultiFreq = 0;
    uint8_t vsyncMultiWay = 0;
    uint8_t vsyncMultiFlag = 0;
    int32_t vsyncDelay = 0;
    uint32_t internalVsyncFreq = 0;
    uint16_t lowDelayWidth = 0;
    uint8_t lowLatencyEnable = 0;
    uint8_t lowLatencyInEffect = 0;
    uint8_t lowLatencyReason = 0;
    uint8_t hdrStatus = 0;
    uint8_t audioInput = 0;
    uint8_t relayStatus = 0;
    uint8_t vsyncLock = 0;
    uint8_t netPortConfig = 0;
    uint8_t lowLatencyBoard = 0;
    uint8_t virtualPixState = 0;
    uint8_t virtualPixExtend = 0;
    uint8_t virtualPixTrace = 0;
    int32_t virtualPixRowOffset = 0;
    int32_t virtualPixColOffset = 0;
    uint8_t black = 0;  // 0: black shown
    uint8_t freeze = 0;
    uint8_t fiberOutput = 0;
    uint8_t zeroDelay = 0;
    uint8_t betterGray = 0;
    uint8_t cnntFromSender = 0;
    uint8_t hdrEnable = 0;
    uint8_t videoInputOverride = 0;
    SZSupportInfo support;
};

// ----------------------------------------------------- video processors
struct SVInputEntry {
    uint8_t present = 0;
    int32_t slotNum = 0;
    int32_t sourceIndex = 0;
    uint8_t signalType = 0;
    int32_t width = 0;
    int32_t height = 0;
    double frameRate = 0.0;
};

struct SVFiberEntry {
    int32_t fiberNum = 0;
    uint8_t linked = 0;
    uint8_t videoLoop = 0;
};

struct SVOutputPortEntry {
    int32_t portNum = 0;
    uint8_t cnntRcv = 0;
    uint8_t backup = 0;
    uint8_t disabled = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

struct SBoardInfo {
    uint8_t present = 0;
    uint8_t boardClass = 0;  // 4 input board, 5 output board
    int32_t boardType = 0;
    int32_t boardIndex = 0;
    SBoardNetworkCommunicationInfo netInfo;
    std::vector<SVInputEntry> inputs;
    std::vector<SVFiberEntry> fibers;
    std::vector<SVOutputPortEntry> ports;
};

struct SVPresetEntry {
    uint8_t valid = 0;
    char name[64] = {};
};

// State of one screen group.
struct SVScreenGroupInfo {
    uint16_t brightness = 0;  // hundredths of a percent
    uint8_t colorTempSwitch = 0;
    uint8_t betterGray = 0;
    uint16_t colorTemp = 0;
    uint16_t gains[3] = {};  // 0 to 10000
    int16_t hue = 0;         // 1/1024 units
    int16_t brightComp = 0;
    uint16_t saturation = 0;  // hundredths
    uint16_t contrast = 0;    // hundredths
    uint8_t exactColor = 0;
    int32_t colorSpaceMode = 0;
    float customColorSpace[8] = {};
    uint8_t preCaliKnown = 0;
    SHwLXY preCali[4];
    uint8_t afterCaliKnown = 0;
    uint8_t colorSpaceTrans = 0;
    uint16_t hdrScreenBright = 0;
    SHwLXY afterCali[4];
    uint8_t hdrState = 0;
    uint8_t hdrDynamicCali = 0;
    int32_t canvasWidth = 0;
    int32_t canvasHeight = 0;
    uint8_t black = 0;
    float blackFadeTime = 0.0f;
    uint8_t freeze = 0;
    int32_t testMode = 0;
    uint32_t customTestRGB[3] = {};
    SVPresetEntry presets[128];
    uint8_t signalBackup = 0;
    SHwSender3D threeD;
    uint8_t zeroDelay = 0;
    uint8_t dynBrightEnable = 0;
    uint8_t dynBrightSharpen = 0;
    uint8_t dynBrightStrength = 0;
    int32_t lowLatencyState = 0;  // 1: in effect
};

struct SVPortGroupEntry {
    uint16_t brightness = 0;
    char name[32] = {};
    uint8_t portFlags[32] = {};
};

// Support bytes of the processor's header.
struct SVSupportInfo {
    uint8_t videoOutput = 0;
    uint8_t hdr = 0;
    uint8_t new3D = 0;
    uint8_t videoBit = 0;
    uint8_t dmx = 0;
    uint8_t saveProject = 0;
    uint8_t advancedSoftEdge = 0;
    uint8_t exactColor = 0;
    uint8_t portBrightness = 0;
    uint8_t sceneCycle = 0;
    uint8_t colorCube = 0;
    uint8_t colorCurve = 0;
    uint8_t lut3D = 0;
    uint8_t frameRemap = 0;
    uint8_t vsyncMulti = 0;
    uint8_t selectFrequency = 0;
    uint8_t zeroFrameDelay = 0;
    uint8_t signalLowDelay = 0;
    uint8_t edidColorSpace = 0;
    uint8_t partialReset = 0;
    uint8_t vsyncDelay = 0;
    uint8_t fadeSwitch = 0;
    uint8_t sharpen = 0;
    uint8_t blackFade = 0;
    uint8_t customName = 0;
};

struct SProcessorVInfo {
    uint32_t processorID = 0;
    int32_t processorType = 0;  // 0x20002 and up
    uint8_t versionMajor = 0;
    uint8_t versionMinor = 0;
    SVSupportInfo support;
    int32_t portCount = 0;
    int32_t fiberCount = 0;
    int32_t fiberPortTotal = 0;
    uint8_t outputPortSpeed = 0;
    char name[64] = {};  // GBK
    uint16_t temperature = 0;
    uint8_t fiberOutput = 0;
    uint8_t addrMode = 0;
    uint32_t addr[2][3] = {};  // configured and in-use: address, mask, gateway (network order)
    int32_t vsyncDelay = 0;
    uint8_t portBrightEnable = 0;
    SVPortGroupEntry portGroups[17];
    uint8_t cnntFromSender = 0;
    uint8_t signalAbnormal = 0;
    uint8_t outputColorDepth = 0;  // 10 or 12
    uint8_t deviceMode = 0;
    uint8_t fiberMode = 0;
    uint8_t videoOutputMode = 0;
    uint8_t blackFade = 0;
    SHwSignalPosInfo audioSource;
    int32_t headphoneVolume = 0;
    int32_t curGroupIndex = 0;
    int32_t groupCount = 0;
    std::vector<SVScreenGroupInfo> groups;
    SHwInputVideoHotBackup hotBackup;
    uint8_t customModelFlag = 0;
    char customModelName[15] = {};
    uint8_t fixedBackup = 0;
    uint8_t moreThan16Scenes = 0;
    uint16_t storedProjectStart = 0;
    uint16_t storedProjectCount = 0;
    int32_t boardCount = 0;
    SBoardInfo boards[64];

    // The current screen group, or null when the record has none.
    const SVScreenGroupInfo* CurGroup() const {
        if (curGroupIndex < 0 || static_cast<std::size_t>(curGroupIndex) >= groups.size())
            return nullptr;
        return &groups[static_cast<std::size_t>(curGroupIndex)];
    }
};
