#pragma once
// The state record of one video processor as the information service copies
// it out of the processor's model and the logic layer keeps it. Engine and
// logic layer are built from this one header; the layout checks at the end
// fail the build when a field moves.
//
// Field map (record field <- what feeds it in the processor's model):
//   processorType      basic info, 0x20000 + reply byte 16
//   versionMajor/Minor basic info bytes 18 and 17
//   portCount          basic info net-port count (16-bit at 30-31); the logic
//                      layer's netPortCount, halved there on fixed backup
//   fiberCount         basic info fibre-port count, byte 32
//   fiberPortTotal     fibre ports gathered over all output boards
//   groupLimit         basic info byte 28 (screen groups the processor keeps)
//   maxLayerCount      basic info byte 29 (layer slots)
//   maxPresetCount     basic info 16-bit value at 36-37 (preset scenes; the
//                      model stores 16 for type bytes 2 and 3 reporting 0)
//   outputPortSpeed    basic info byte 56
//   name               basic info processor name, bytes 106-169
//   support.videoOutput basic info byte 19 bit 0
//   support.sceneCycle, colorCube, colorCurve, lut3D, fadeSwitch, blackFade
//                      0: no reply names the feature bit of any of them
//   support.saveProject, storedProjectStart, storedProjectCount  basic info
//                      bytes 184, 185 and 186: the project area's support,
//                      its first 64 KiB block and its block count
//   bDpEdidExpand, bHdmiEdidExpand  0, as the support bytes above
//   addrMode/addr      network info: configured (first) and in-use (second)
//                      interface, address, mask, gateway
//   deviceMode, fiberMode, videoOutputMode, outputColorDepth, cnntFromSender,
//   signalAbnormal     other info (kind 103) bytes 47, 48, 49, 20, 12 bit 0,
//                      and the close-out flag the settings keep
//   portBrightEnable/portGroups  port-group records, 16 entries
//   curGroupIndex      the model's current screen group
//   groupCount/groups  the model's screen groups in group-list order, <= 32
//   groupsUnread       the model's mark of a detection whose group reads
//                      missed answers (-1, 9)
//   scenesUnread       the model's mark of a detection whose reads of the
//                      groups' preset scenes missed answers (-1, 9)
//   portAreasUnread    the model's mark of a detection whose reads of the
//                      net ports or their control areas missed answers (-1, 8)
//   boardCount         the model's slot list, <= 64 (the logic layer's
//                      boardTotal); boards[i] is the i-th slot of that list
//   boards[].boardSeq  the board's position among the boards of its class
//   boards[].fibers    fibre ports of the board with their video loops, <= 10
//   boards[].ports     net ports of the board, <= 40
//   boards[].inputs    input videos of an input board, <= 10; each with its
//                      crop window (clip reply) and EDID (EDID reply)
//   hotBackup          the model's input hot backup
//   vsyncInfo          the synchronisation record (parts -1 and 6)
//   groupings          the input groupings with their interfaces (-1, 16)
//   boards[].fpga/armVersions  the board's program versions, <= 16 each
//   boards[].inputs[].edid     the input's EDID record (-1, 7)
//   boards[].outputVideos      video outputs of an output board with their
//                      signal flag, <= 10 (-1, 8)
//   Per group also: groupEdid, the splice counts, the cutting lines and the
//   output split lines (-1, 9)
//   Per group also: sceneCycle (-1, 9, 11), outputs (<= 128, name then
//   place and signal; -1, 9) and the other settings A to H (-1, 9, 13):
//   flags 1 and 2, values 1 to 4, bits 1 and 0 of other byte 1, other byte 2.
//   Per group: groupIndex and name from the group list and name record,
//   layerCountByte the low 8 bits of the model's layer count (the header),
//   layerCount/layers (<= 64) from the layer list, validLayerCount the layers
//   showing a signal, canvas from the splice record, presets (128, each with
//   up to 32 layers) from the scene records at their scene number,
//   signalBackup/signalBackupInputs from the signal-backup record, black/freeze/test pattern from
//   the screen-state block (freeze is its screen-locked flag, blackFadeTime
//   its value after screen-on: the other-settings reply's milliseconds / 1000).
//   Per group also: the exact colour (custom colour space, the pre- and
//   post-calibration modes and measured colours, the post-calibration
//   standard space and luminance), the logo and the subtitle (-1, 9); per
//   preset scene its cutting lines and colour (-1, 9, 10).
//   audioSwitch, audioSource, audioParam1, headphoneVolume  the audio record
//                      (kind 113) bytes 32, 33-38, 39 and 41 (-1)
//   boards[].inputs[].logo/subtitle  the input's logo and subtitle (-1, 7)
//   boards[].outputVideos[].name     the output video's name (-1, 8)
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "HwProcessorVParts.h"
#include "HwSenderInfo.h"
#include "ProcessorVEdidInfo.h"

constexpr int kVMaxGroups = 32;
constexpr int kVMaxBoards = 64;
constexpr int kVMaxInputs = 10;
constexpr int kVMaxFibers = 10;
constexpr int kVMaxNetPorts = 40;
constexpr int kVMaxPresets = 128;
constexpr int kVMaxGroupLayers = 64;
constexpr int kVMaxPresetLayers = 32;
constexpr int kVMaxGroupOutputs = 128;
constexpr int kVMaxVersions = 16;

// A logo shown over a group or an input, and where.
struct SVLogoEntry {
    uint8_t shown = 0;
    uint16_t x = 0;
    uint16_t y = 0;
};

// The subtitle of an input: place, style, font, three values as the
// processor keeps them, and up to 64 bytes of text.
struct SVInputSubtitleEntry {
    uint8_t shown = 0;
    uint16_t x = 0;
    uint16_t y = 0;
    uint8_t style[3] = {};
    char fontName[64] = {};
    uint16_t values[3] = {};
    uint8_t extra = 0;
    char text[64] = {};
};

// The subtitle of a screen group: its area (five values), style, font,
// three values and up to 1024 bytes of text.
struct SVGroupSubtitleEntry {
    uint8_t shown = 0;
    uint16_t area[5] = {};
    uint8_t style[3] = {};
    char fontName[64] = {};
    uint16_t values[3] = {};
    uint8_t extra = 0;
    char text[1024] = {};
};

// Cutting lines: list 0 x positions, list 1 y positions.
struct SVCuttingLineEntry {
    uint8_t enable = 0;
    int32_t count0 = 0;
    int32_t count1 = 0;
    uint16_t pos0[32] = {};
    uint16_t pos1[32] = {};
};

// The colour of a preset scene: the group's colour, exact colour and HDR
// as the scene was stored with them.
struct SVColourEntry {
    uint16_t brightness = 0;
    uint8_t colorTempSwitch = 0;
    uint8_t betterGray = 0;
    uint16_t colorTemp = 0;
    uint16_t gains[3] = {};
    int16_t hue = 0;
    int16_t brightComp = 0;
    uint16_t saturation = 0;
    uint16_t contrast = 0;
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
};

struct SVInputEntry {
    uint8_t present = 0;
    int32_t slotNum = 0;
    int32_t sourceIndex = 0;
    uint8_t signalType = 0;
    int32_t width = 0;
    int32_t height = 0;
    double frameRate = 0.0;
    char name[64] = {};  // GBK
    // The measured signal, in the order the signal reply keeps its flags.
    uint8_t connected = 0;
    uint8_t inUse = 0;  // the input exists and is offered
    uint8_t hdr = 0;
    uint8_t interlaced = 0;
    uint8_t lowDelay = 0;
    uint8_t grayExpand = 0;
    uint16_t rate100 = 0;  // hundredths of a hertz
    int32_t bitDepth = 8;
    int32_t colorFormat = 0;  // 0 RGB, 1 YCbCr 4:4:4, 2 4:2:2, 3 4:2:0
    // Colour block.
    uint16_t brightness = 0;  // hundredths of a percent
    uint8_t colorTempSwitch = 0;
    uint16_t colorTemp = 6500;                  // kelvin
    uint32_t gains[3] = {10000, 10000, 10000};  // red, green, blue; 10000 full
    int16_t hue = 0;                            // 1/1024 units
    uint16_t saturation = 0;                    // hundredths
    int16_t lumaCompensation = 0;
    uint16_t contrast = 0;     // hundredths
    uint32_t balance[3] = {};  // signal balance: the value and two parameters
    // 14-way colour, colour curves and 3D LUT as last sent or reported.
    uint8_t wayOn = 0;
    uint32_t wayThreshold = 0;
    uint32_t wayGamma = 0;
    uint16_t wayGeneral[6] = {};
    uint16_t wayColors[12][3] = {};
    uint8_t curveOn = 0;
    uint8_t curveDepth = 0;
    uint32_t curveCounts[4] = {};
    uint8_t curvePoints[4][80] = {};
    uint8_t lutOn = 0;
    int16_t lutStrength = 0;
    uint8_t lutBitWidth = 0;
    char lutNames[256] = {};
    uint32_t interfaceRate = 0;  // the link's capability, as the signal reply gives it
    // The crop window of the input, in input pixels.
    uint8_t bCutOn = 0;
    uint16_t cutX = 0;
    uint16_t cutY = 0;
    uint16_t cutWidth = 0;
    uint16_t cutHeight = 0;
    // The format the input offers its source, as the processor reports it.
    SInputVideoEDIDInfo edid{};
    SVLogoEntry logo;
    SVInputSubtitleEntry subtitle;
};

struct SVFiberEntry {
    // Brace lists of the three numbers leave the loop list empty.
    SVFiberEntry(int32_t num = 0, uint8_t isLinked = 0, uint8_t loop = 0)
        : fiberNum(num), linked(isLinked), videoLoop(loop) {}
    int32_t fiberNum = 0;
    uint8_t linked = 0;
    uint8_t videoLoop = 0;
    std::vector<sVideoMark> loopMembers;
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

// One video output of an output board: its position and its signal flag.
struct SVOutputVideoEntry {
    int32_t slotNum = 0;
    int32_t boardType = 0;
    int32_t boardIndex = 0;
    int32_t sourceType = 0;  // 160 DVI, 161 HDMI
    int32_t sourceIndex = 0;
    uint8_t flag = 0;
    char name[64] = {};  // GBK
};

struct SBoardInfo {
    uint8_t present = 0;
    uint8_t boardClass = 0;  // 4 input board, 5 output board
    int32_t boardType = 0;
    int32_t boardIndex = 0;
    int32_t slotNum = 0;
    int32_t boardSeq = 0;
    SBoardNetworkCommunicationInfo netInfo;
    std::vector<SVInputEntry> inputs;
    std::vector<SVFiberEntry> fibers;
    std::vector<SVOutputPortEntry> ports;
    std::vector<SVersionInfo> fpgaVersions;        // <= 16
    std::vector<SVersionInfo> armVersions;         // <= 16
    std::vector<SVOutputVideoEntry> outputVideos;  // <= 10
};

// One layer of a screen group or of a preset.
struct SVLayerEntry {
    int32_t layerIndex = 0;
    int32_t boardIndex = 0;
    uint8_t inputNumber = 0;
    uint8_t boardType = 0;  // of the source's board
    int32_t slotNumber = 0;
    int32_t sourceIndex = 0;
    uint8_t bShow = 0;
    uint8_t bLocked = 0;
    uint8_t bKeepWH = 0;
    uint16_t alpha = 0;  // ten-thousandths
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t oriX = 0;
    int32_t oriY = 0;
    int32_t oriWidth = 0;
    int32_t oriHeight = 0;
};

struct SSceneVInfo {
    uint8_t valid = 0;
    uint8_t colorBright = 0;
    uint16_t sceneNumber = 0;
    char name[64] = {};
    int32_t layerCount = 0;
    SVLayerEntry layers[kVMaxPresetLayers];
    SVCuttingLineEntry cuttingLines;
    SVColourEntry colour;
};

// One output of a screen group: its name, then its place and signal.
struct SVGroupOutputEntry {
    uint32_t outputIndex = 0;
    char name[64] = {};
    uint32_t boardType = 0;
    uint32_t boardIndex = 0;
    uint32_t sourceType = 0;
    uint32_t slotNum = 0;
    uint32_t sourceIndex = 0;
    uint32_t x = 0;
    uint32_t y = 0;
    uint32_t width = 0;
    uint32_t height = 0;
};

// State of one screen group.
struct SScreenGroupVInfo {
    uint8_t groupIndex = 0;
    // The group's layer count, low 8 bits, refreshed with the group header
    // (parts -1, 9, 10, 11 and 13); layerCount counts the layers copied.
    uint8_t layerCountByte = 0;
    char name[64] = {};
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
    uint8_t validLayerCount = 0;
    int32_t layerCount = 0;
    SVLayerEntry layers[kVMaxGroupLayers];
    uint8_t black = 0;
    float blackFadeTime = 0.0f;
    uint8_t fadeEnable = 0;
    int32_t fadeTime = 0;  // milliseconds
    uint8_t freeze = 0;
    int32_t testMode = 0;
    uint32_t customTestRGB[3] = {};
    uint16_t presetCount = 0;
    // The stored scenes' numbers in the processor's list order, as listed
    // (numbers of 128 or more included); presetCount of them are in use.
    uint16_t presetNumbers[kVMaxPresets] = {};
    SSceneVInfo presets[kVMaxPresets];  // entry n: preset scene number n
    uint8_t signalBackup = 0;
    // The inputs the signal backup takes, as the processor lists them.
    int32_t signalBackupCount = 0;  // <= 26
    sVideoMark signalBackupInputs[26];
    SHwSender3D threeD;
    uint8_t zeroDelay = 0;
    uint8_t dynBrightEnable = 0;
    uint8_t dynBrightSharpen = 0;
    uint8_t dynBrightStrength = 0;
    int32_t lowLatencyState = 0;  // 1: in effect
    SGroupSceneCycleInfo sceneCycle{};
    int32_t outputCount = 0;
    SVGroupOutputEntry outputs[kVMaxGroupOutputs];
    // The group's other settings as the processor reports them.
    uint8_t otherFlagA = 0;
    uint32_t otherValueB = 0;
    uint8_t otherFlagC = 0;
    uint32_t otherValueD = 0;
    uint32_t otherValueE = 0;
    uint32_t otherValueF = 0;
    uint8_t otherByteGBit1 = 0;
    uint8_t otherByteGBit0 = 0;
    uint8_t otherByteH = 0;
    SGroupEDIDInfo groupEdid{};
    SVLogoEntry logo;
    SVGroupSubtitleEntry subtitle;
    // The splice: outputs in use, rows and columns. The canvas mode and the
    // cabinet arrangement are not reported back; they hold what was set.
    int32_t spliceOutputCount = 0;
    uint8_t spliceFlag = 0;
    int32_t spliceRows = 0;
    int32_t spliceColumns = 0;
    uint8_t canvasAuto = 0;  // 1 computed by the processor
    int32_t cabinetColumns = 0;
    int32_t cabinetRows = 0;
    int32_t cabinetWidth = 0;
    int32_t cabinetHeight = 0;
    // Cutting lines: list 0 x positions, list 1 y positions.
    uint8_t cutLineEnable = 0;
    int32_t cutCount0 = 0;
    int32_t cutCount1 = 0;
    uint16_t cutPos0[32] = {};
    uint16_t cutPos1[32] = {};
    // The split lines of the video outputs (reply kind 77).
    SVGroupVideoOutSpiltLineInfo splitLineInfo{};
    // The original canvas: no reply carries it, it holds what was set.
    int32_t originalCanvasWidth = 0;
    int32_t originalCanvasHeight = 0;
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
    int32_t groupLimit = 0;
    int32_t maxLayerCount = 0;
    int32_t maxPresetCount = 0;
    uint8_t bDpEdidExpand = 0;
    uint8_t bHdmiEdidExpand = 0;
    uint8_t outputPortSpeed = 0;
    char name[64] = {};  // GBK
    uint16_t temperature = 0;
    uint8_t fiberOutput = 0;
    uint8_t addrMode = 0;
    uint32_t addr[2][3] =
        {};  // configured and in-use: address, mask, gateway, first number highest
    SVRegularVSyncInfo vsyncInfo;
    SVRegularFrequencyInfo frequencyFrame;
    int32_t vsyncDelay = 0;
    uint8_t portBrightEnable = 0;
    SVPortGroupEntry portGroups[17];
    uint8_t cnntFromSender = 0;
    uint8_t signalAbnormal = 0;
    uint8_t outputColorDepth = 0;  // 10 or 12
    uint8_t deviceMode = 0;        // 1: one layer only
    uint8_t fiberMode = 0;
    uint8_t videoOutputMode = 0;
    uint8_t blackFade = 0;
    // The audio record: the switch, the source, the first audio parameter
    // and the second, the headphone volume.
    uint8_t audioSwitch = 0;
    SHwSignalPosInfo audioSource;
    int32_t audioParam1 = 0;
    int32_t headphoneVolume = 0;
    int32_t curGroupIndex = 0;
    int32_t groupCount = 0;
    std::vector<SScreenGroupVInfo> groups;
    SHwInputVideoHotBackup hotBackup;
    std::vector<SInputVideoGrouping> groupings;
    uint8_t customModelFlag = 0;
    char customModelName[15] = {};
    uint8_t fixedBackup = 0;
    uint8_t moreThan16Scenes = 0;
    // 1 when the detection that filled the groups missed answers of theirs:
    // they are then not the processor's (a model built afresh holds nothing
    // of what was lost).
    uint8_t groupsUnread = 0;
    // 1 when only the groups' preset scenes missed answers of theirs.
    uint8_t scenesUnread = 0;
    // 1 when the detection that filled the output boards' net ports missed
    // answers of theirs: their areas are then not the processor's.
    uint8_t portAreasUnread = 0;
    uint16_t storedProjectStart = 0;
    uint16_t storedProjectCount = 0;
    int32_t boardCount = 0;
    SBoardInfo boards[kVMaxBoards];

    // The current screen group, or null when the record has none.
    const SScreenGroupVInfo* CurGroup() const {
        for (const SScreenGroupVInfo& g : groups)
            if (int(g.groupIndex) == curGroupIndex) return &g;
        if (curGroupIndex < 0 || static_cast<std::size_t>(curGroupIndex) >= groups.size())
            return nullptr;
        return &groups[static_cast<std::size_t>(curGroupIndex)];
    }
};

// Layout checks: the fixed parts keep their sizes and the record its order.
static_assert(sizeof(SVLayerEntry) == 60, "layer entry layout changed");
static_assert(sizeof(SSceneVInfo) == 4 + 64 + 4 + kVMaxPresetLayers * sizeof(SVLayerEntry) +
                                         sizeof(SVCuttingLineEntry) + sizeof(SVColourEntry),
              "preset entry layout changed");
static_assert(sizeof(SVPortGroupEntry) == 66, "port-group entry layout changed");
static_assert(sizeof(SVSupportInfo) == 25, "support bytes changed");
static_assert(std::is_standard_layout<SScreenGroupVInfo>::value, "group record must stay plain");
static_assert(offsetof(SProcessorVInfo, processorType) == 4 &&
                  offsetof(SProcessorVInfo, support) == 10 &&
                  offsetof(SProcessorVInfo, portCount) == 36 &&
                  offsetof(SProcessorVInfo, maxPresetCount) == 56 &&
                  offsetof(SProcessorVInfo, name) == 63,
              "state record head moved");
static_assert(offsetof(SProcessorVInfo, boards) > offsetof(SProcessorVInfo, groups) &&
                  offsetof(SProcessorVInfo, boardCount) + sizeof(int32_t) <=
                      offsetof(SProcessorVInfo, boards),
              "state record order changed");
