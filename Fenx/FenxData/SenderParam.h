#pragma once
// Parameter blocks of a sender: SProcessorVParam for video processors (device
// class 4) and SProcessorZParam for every other class. Records that this
// library only stores and copies are kept small; the logic library and the
// parameter files fill them.
#include <QColor>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QString>
#include <cstdint>
#include <vector>

// Where a per-input record applies: slot number first, source index fifth.
struct SInputPosition {
    int slotNumber = 0;
    int boardType = 0;
    int boardIndex = 0;
    int sourceType = 0;
    int sourceIndex = 0;
    bool operator==(const SInputPosition& o) const {
        return slotNumber == o.slotNumber && boardType == o.boardType &&
               boardIndex == o.boardIndex && sourceType == o.sourceType &&
               sourceIndex == o.sourceIndex;
    }
};

struct SColorPrimary {
    float lumX = 0, lumY = 0;      // colour-and-luminance x, y
    float spaceX = 0, spaceY = 0;  // colour-space x, y
    float luminance = 0;
    bool operator==(const SColorPrimary& o) const {
        return lumX == o.lumX && lumY == o.lumY && spaceX == o.spaceX && spaceY == o.spaceY &&
               luminance == o.luminance;
    }
};

struct SExactColorParam {
    bool bExactColor = false;
    int colorMode = 0;
    uint8_t bKnown = 0;  // the known switch; a video processor keeps a mode code in it
    bool bManage = false;
    int ledBrightness = 0;
    uint8_t colorTransform = 0;
    SColorPrimary primaries[4];  // red, green, blue, white
    uint8_t preScreenMode = 0;
    SColorPrimary preScreen[4];
    int hdrStatus = 0;
    bool bHdrDynamicCali = false;
};

constexpr int CUTTING_LINE_MAX = 32;
struct SCuttingLineParam {
    bool bShow = false;
    int hCount = 0;  // as the device reports it; positions beyond 32 are not kept
    int vCount = 0;
    int16_t hPos[CUTTING_LINE_MAX] = {};
    int16_t vPos[CUTTING_LINE_MAX] = {};
};

struct SLayerWndParam {
    int layerIndex = 0;
    int sourceType = 0;  // a sending card keeps its layer's input number here
    int slotNumber = 0;
    int sourceIndex = 0;
    uint8_t flags[3] = {};  // show title, first scaler switch, second scaler switch
    int16_t wndSizeState = 0;
    int alpha = 0;  // percent
    QRect rect;
    QRect originalRect;
};
constexpr int LAYER_WND_COUNT = 64;
constexpr int LAYER_WND_COUNT_Z = 32;

// The compact layer window of the sender block.
struct SLayerWndCompact {
    int inputNumber = 0;
    float alpha = 0;    // 0 to 1
    uint8_t flags = 0;  // bit 1 window-size state, bit 2 scaler
    QRect rect;
    QRect originalRect;
};

// The device holds a group name in 32 bytes of UTF-8; a name of 32 bytes or
// more has no terminating zero there.
constexpr int PORT_GROUP_NAME_BYTES = 32;
constexpr int PORT_GROUP_MASK_BYTES = 32;
constexpr int PORT_GROUP_COUNT = 16;
struct SPortGroupEntry {
    QString name;
    int brightness = 100;                           // hundredths, 16-bit on the device
    uint8_t portFlags[PORT_GROUP_MASK_BYTES] = {};  // port n at bit n % 8 of byte n / 8
};

struct SPortGroupParam {
    bool bEnable = false;
    int validCount = 0;
    SPortGroupEntry groups[PORT_GROUP_COUNT];
};

struct SVSyncParam {
    int source = 0;
    int phase = 0;
    int interval = 0;        // internal VSync, hundredths of a hertz
    SInputPosition chosen;   // the input signal chosen as source
    int currentSource = 0;   // the kind of source in effect
    SInputPosition current;  // the input signal in effect
    int currentFreq = 0;     // hundredths of a hertz
    bool bGenlock = false;
    int genlockFreq = 0;  // hundredths of a hertz, 16-bit on the device
    // Finer rates some processors report, in ten-thousandths of a hertz;
    // not kept in the parameter file.
    bool currentFreqFineValid = false;
    bool genlockFreqFineValid = false;
    int currentFreqFine = 0;
    uint32_t genlockFreqFine = 0;
};

struct SFrameRemapping {
    uint8_t frameNum = 0;
    uint8_t setting = 0;                          // the frame's mode: video source or colour
    uint16_t rLabel = 0, gLabel = 0, bLabel = 0;  // the frame's colour
    int32_t xLabel = 0, yLabel = 0;               // the offset of the frame's picture
};

struct SFrequencyFrameMultiParam {
    uint8_t frequencyFlag = 0;
    uint8_t frequencySetting = 0;
    uint8_t frequencyCount = 0;
    uint8_t frameFlag = 0;
    uint8_t frameCount = 0;
    SFrameRemapping frames[10];
};

struct SLayerSignal {
    int slotNumber = 0;
    int boardType = 0;
    int boardIndex = 0;
    int sourceIndex = 0;
    int sourceType = 0;
    int sourceTypeIndex = 0;
};

struct Sender3D {
    bool bEnable = false;
    bool bRightFirst = false;  // the eye-order switch: on puts the left eye's frame first
    int delayTime = 0;         // unsigned on the device, in 8 ns
    int mode = 0;
    int rightOffsetH = 0;
    int rightOffsetV = 0;
    SLayerSignal left[4];   // left-eye input of layers 0 to 3
    SLayerSignal right[8];  // right-eye inputs; 0 to 3 those of layers 0 to 3
};

struct SDmxChannel {
    bool bEnable = false;
    int channel = 0;
};

struct SenderDMX {
    int artNetAddress = 0;
    int netAddress = 0;
    int subNetAddress = 0;
    int universe = 0;
    SDmxChannel brightness, rgb, colorTemp, testMode, hue, saturation, contrast;
    int brightnessMax = 0, brightnessMin = 0;
    int rMax = 0, rMin = 0, gMax = 0, gMin = 0, bMax = 0, bMin = 0;
    int colorTempMax = 0, colorTempMin = 0;
    int gChannel = 0, bChannel = 0;  // red's channel is rgb.channel
    SDmxChannel brightComp;
};

struct SVideoInputEntry {
    int inputNumber = 0;
    bool bRange = false;
};
struct SenderVideoInfo {
    SVideoInputEntry entries[32];
};

struct SVideoClipEntry {
    int inputNumber = 0;
    bool bClip = false;
    bool bBlackEdge = false;
    int x = 0, y = 0, width = 0, height = 0;
};
struct SenderVideoInputClip {
    SVideoClipEntry entries[32];
};

struct SJointDvi {
    int inputNumber = 0;
    bool bCrop = false;
    int srcX = 0, srcY = 0, dstX = 0, dstY = 0, width = 0, height = 0;
};
struct SenderJointOffset {
    int jointInput = 0;
    int dstWidth = 0;
    int dstHeight = 0;
    int videoCount = 0;
    SJointDvi dvi[4];
};

struct SEdidEntry {
    int inputNumber = 0;
    int rate = 0;
    int rateConversion = 0;
    int width = 0, height = 0;
    int flags = 0;
    int standard = 0;
    int pcLink = 0;
    int byCalculation = 0;
};
struct SenderEDID {
    SEdidEntry entries[32];
};

struct SSenderPeakBrightness {
    int id = 0;
    bool bDynamicBrightness = false;  // the block's dynamic-brightness switch
    int sharpen = 0;
    float coef[16] = {};
};

struct SInputVideoBackupSide {
    int slotNum = 0, boardType = 0, boardIndex = 0, sourceType = 0, sourceIndex = 0;
    int sourceTypeIndex = 0, cutId = 0;
};
struct SInputVideoBackupPair {
    int id = 0;
    bool bEnable = false;
    SInputVideoBackupSide main, backup;
};
struct SInputVideoHotBackup {
    int enable = 0;
    int count = 0;
    QList<SInputVideoBackupPair> pairs;
};

struct SSupportOptionsInfo {
    bool flags[37] = {};
};

struct SSignalPosInfo {
    int slotNum = 0, boardType = 0, boardIndex = 0, sourceType = 0, sourceIndex = 0;
};

constexpr int COLOR_CUBE_COEF_COUNT = 42;
struct SInputVideoColorCubeParam {
    SInputPosition pos;
    bool bEnable = false;
    float gamma = 0;
    float coef[COLOR_CUBE_COEF_COUNT] = {};  // 14 rows of 3, row-major
};

constexpr int CURVE_POINT_MAX = 20;
struct SCurvePoints {
    int count = 0;  // as stored; at most 20 points are valid
    QPointF points[CURVE_POINT_MAX];
};
struct SInputVideoColorCurveParam {
    SInputPosition pos;
    bool bEnable = false;
    bool bLock = false;
    SCurvePoints curves[4];  // luminance, red, green, blue
};

constexpr int LUT3D_ENTRIES = 17 * 17 * 17;
struct SInputVideo3DLUTParam {
    SInputPosition pos;
    bool bEnable = false;
    float strength = 0;
    int bitWidth = 0;  // 0, 1, 2 for 8, 10, 12-bit video
    QString fileName;
    QString fileTitle;
    std::vector<uint16_t> table16 = std::vector<uint16_t>(LUT3D_ENTRIES * 3, 0);
    std::vector<float> tableF = std::vector<float>(LUT3D_ENTRIES * 3, 0.f);
    void SetDefault();
};

// One input video of a video processor, named by its card slot, index on
// the card and source type; the values are the processor's own.
struct SInputVideoParam {
    int videoCardSlot = -1;
    int videoIndexOnCard = -1;
    int sourceType = -1;
    QString name;
    bool bGrayExpand = false;
    bool bNoDelay = false;
    bool bCropEnable = false;
    int16_t cropX = 0, cropY = 0, cropWidth = 0, cropHeight = 0;
    int16_t edidRate = 0, edidWidth = 0, edidHeight = 0;
    int edidLen = 0;
    int colorDepth = 0;
    int standard = 0;
    bool bExtenMode = false;
    int edidType = 0;
    int16_t hFrontPorch = 0, vFrontPorch = 0, hSyncWidth = 0, vSyncWidth = 0;
    int hSyncPol = 0, vSyncPol = 0;
    int16_t hBackPorch = 0, vBackPorch = 0, hTotal = 0, vTotal = 0;
    uint32_t pixelFreq = 0;
    int16_t brightness = 0;  // times 100
    bool bBrightColorEnable = false;
    int16_t colorTemperature = 0;
    int red = 0, green = 0, blue = 0;  // 0 to 10000
    int16_t hue = 0;                   // times 1024
    int saturation = 0;                // times 100
    int brightnessCompensation = 0;
    int contrast = 0;  // times 100
    int balanceBst = 0, balanceDe = 0, balanceVod = 0;
};

// One input's balance: its number and the card's three balance values.
struct SenderBalanced {
    int port = 0;
    int value = 0;
    int param2 = 0;
    int param3 = 0;
};

// Members of the video-processor block. The block's own assignment leaves
// some of them alone (see SProcessorVParam::operator=).
struct SProcessorVParamData {
    int brightness = 0;
    bool bAdjByColorTemp = false;
    int colorTemp = 0;
    QColor curColor{0, 0, 0};
    int curTestModel = 0;
    bool bTestModelFlag = false;  // reached by no accessor here
    int hue = 0;
    int saturation = 0;
    int brightComp = 0;
    int contrast = 0;
    SExactColorParam exactColor;
    bool bFreezed = false;
    bool bBlackout = false;
    float blackoutFadeTime = 0;
    bool bBetterGray = false;
    bool bLowLatency = false;
    bool bFiberout = false;
    bool bSignalAbnormal = false;
    int inputVolume = 0;
    SSignalPosInfo inputAudio;
    uint16_t fadeTime = 0;
    uint32_t vsyncDelay = 0;
    Sender3D sender3D;
    SInputPosition after3D;  // reached by no accessor here
    int afterValue = 0;      // reached by no accessor here
    int afterTable[16] = {};
    bool bColorCubeAllSignal = false;
    bool bColorCurveAllSignal = false;
    int selSubBoardIndex = 0;
    int selSubBoardType = 0;
    int selFeedstageIndex = 0;
    int selFeedstageSecond = 0;
    int originalCanvasWidth = 0;
    int originalCanvasHeight = 0;
    SInputPosition beforeDeviceMode;  // reached by no accessor here
    uint8_t deviceMode = 0;
    uint8_t fiberMode = 0;
    uint8_t videoOutputMode = 0;
    SCuttingLineParam cuttingLine;
    SLayerWndParam layers[LAYER_WND_COUNT];
    SPortGroupParam portGroup;
    SVSyncParam vsync;
    SFrequencyFrameMultiParam freqFrameMulti;
    QList<SInputVideoParam> inputVideos;
    QList<SInputVideoColorCubeParam> colorCubes;
    QList<SInputVideoColorCurveParam> colorCurves;
    QList<SInputVideo3DLUTParam> luts3D;
    SInputVideoHotBackup hotBackup;
};

struct SProcessorVParam : SProcessorVParamData {
    SProcessorVParam() = default;
    SProcessorVParam(const SProcessorVParam&) = default;
    // Copies the block but keeps fade time, original canvas, low latency,
    // audio position, the selections, the work modes, hot backup, the colour
    // curve list and the 3D LUT list.
    SProcessorVParam& operator=(const SProcessorVParam& other);
};

struct SProcessorZParamData {
    SenderVideoInfo videoInfo;
    SenderVideoInputClip inputClip;
    SenderJointOffset joint;
    SenderEDID edid;
    Sender3D sender3D;
    SLayerWndCompact layers[LAYER_WND_COUNT_Z];
    // scalars from brightness to the virtual-pixel column offset
    int brightness = 100;
    bool bAdjByColorTemp = false;
    int colorTemp = 6500;
    QColor curColor{255, 255, 255};
    int curTestModel = 0;
    bool bPicAdjEnable = false;
    int hue = 3000;
    int saturation = 100;
    int brightComp = 30;
    int contrast = 100;
    int colorSpaceTransMode = 0;
    int hdrStatus = 0;
    bool bHdrDynamicCali = false;
    bool bHdrEnable = false;
    bool bExactColor = false;
    uint8_t exColorMode = 0;
    bool bExKnown = false;
    bool bExManage = false;
    int exLedBrightness = 0;
    SColorPrimary exPrimaries[4];
    uint8_t exPreScreenMode = 0;
    SColorPrimary exPreScreen[4];
    int videoSelect = 0;
    bool bFreezed = false;
    bool bBlackout = false;
    bool bBetterGray = false;
    bool bZeroLatency = false;
    bool bLowLatency = false;
    uint8_t lowLatencyBoard = 0;
    uint8_t netPortConfig = 0;
    bool bRelayBoard = false;
    bool bFiberout = false;
    bool bSyncSource = false;
    uint8_t inputAudio = 0;
    int inputVolume = 0;
    uint16_t fadeTime = 0;
    uint32_t vsyncDelay = 0;
    int syncLockSource = 0;
    uint32_t vsyncFreq = 0;
    int vsyncMultiFreq = 0;
    uint8_t vsyncMultiWay = 0;
    uint8_t vsyncMultiFlag = 0;
    uint8_t virtualPixStatus = 0;
    uint8_t virtualPixRouting = 0;
    int virtualPixRowOffset = 0;
    int virtualPixColOffset = 0;
    SenderDMX dmx;
    SCuttingLineParam cuttingLine;
    SPortGroupParam portGroup;
    SFrequencyFrameMultiParam freqFrameMulti;
    QList<SInputVideo3DLUTParam> luts3D;
    QList<SInputVideoColorCubeParam> colorCubes;
    QList<SInputVideoColorCurveParam> colorCurves;
    bool bColorCubeAllSignal = false;
    bool bColorCurveAllSignal = false;
    // kept by assignment
    bool bColorCubeEnable = false;
    bool bColorCurveEnable = false;
    QList<SenderBalanced> balances;
    int selSubBoardIndex = 0;
    int selSubBoardType = 0;
    SSenderPeakBrightness peakBrightness;
};

struct SProcessorZParam : SProcessorZParamData {
    SProcessorZParam() = default;
    SProcessorZParam(const SProcessorZParam&) = default;
    // Copies the block but keeps the colour cube and curve switches, the
    // balance list, the selected sub-board and the peak-brightness record.
    SProcessorZParam& operator=(const SProcessorZParam& other);
};
