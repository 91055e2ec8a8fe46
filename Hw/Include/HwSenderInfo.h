#pragma once
// Information records of the video processors and the small records the
// families share. The logic layer copies them whole and reads them by field.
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

// Network state of an ST 2110 board.
struct SBoardNetworkCommunicationInfo {
    bool bValid = false;  // the record holds data
    bool bRJ45Connected = false;
    bool bRJ45IPv6 = false;
    uint8_t rj45Address[16] = {};  // IPv6, or IPv4 in the first 4 bytes
    bool bSfpIPv6 = false;         // the stream addresses are IPv6
    bool bSfp1Link = false;
    bool bSfp2Link = false;
    bool activeSfp = false;  // false port 1, true port 2
    bool bSfp1Video = false;
    bool bSfp1Audio = false;
    bool bSfp2Video = false;
    bool bSfp2Audio = false;
    bool bPtpServerConnected = false;
    bool bPtpSynced = false;
    uint32_t ptpTime = 0;
    uint8_t sfp1StreamAddress[16] = {};
    uint16_t sfp1StreamPort = 0;
    uint8_t sfp2StreamAddress[16] = {};
    uint16_t sfp2StreamPort = 0;
    uint8_t swVersion[3] = {};
    uint16_t swVersionBuild = 0;
    uint8_t pcbVersion[4] = {};  // a byte, a big-endian 16-bit number and a byte
    uint8_t fpgaVersion[3] = {};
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
