#pragma once
// Record of one Z-family sender, filled from the typed blocks of its answer
// to the detection command. Fields named by position are carried unchanged.
#include <cstdint>
#include <vector>

struct SZProgramEntry {
    uint8_t programStatus;
    uint16_t programType;
    uint8_t programInfo[4];
    uint16_t programWords[4];
};

struct SZExtProgramEntry {
    uint8_t extStatus;
    uint16_t extType;
    uint8_t extSub;
    uint8_t extInfo[3];
    uint16_t extWord0;
    uint8_t extData[4];
    uint16_t extWord1;
};

struct SZAuxEntry {
    uint8_t aux0;
    uint8_t aux1;
    uint16_t auxWord;
};

struct SZSenderTime {
    uint16_t year;
    uint8_t month, day, hour, minute, second, timeExtra;
};

struct SZPortArea {
    uint16_t x, y, width, height;
};

struct SSenderVideoInfo {
    uint8_t inputBoard;
    uint8_t inputValid;  // 0: no signal
    uint8_t inputKind;
    uint16_t inputWord0, inputWord1, inputWord2;
    uint16_t inputWidth, inputHeight;
    uint16_t inputWord3;
    float frameRate;
    uint8_t inputScanFlags;
    uint8_t dpFlag;
    uint8_t dpEdidExpand;
    uint8_t hdmiEdidExpand;
};

struct SZInputCut {
    uint8_t cutBoard;
    uint8_t cutEnabled;
    uint8_t cutFlag2;  // 0 or 2
    uint16_t cutX, cutY, cutWidth, cutHeight;
};

struct SSenderLayer {
    uint8_t layerSource;
    uint8_t layerData[4];
    uint8_t layerFlags;
    uint16_t layerX, layerY, layerWidth, layerHeight;
};

struct SZJointGroup {
    uint8_t jointIndex;
    uint16_t jointX, jointY;
    uint8_t itemCount;
    struct {
        uint8_t item0, item1;
        uint16_t words[6];
    } items[4];
};

struct SZEdidEntry {
    uint8_t edidIndex, edidKind, edidFlag;  // edidFlag 0 or 16
    uint16_t edidWidth, edidHeight;
    uint8_t edidRate, edidMode, edidCustom;
    uint8_t edidData[256];
};

struct SZSubBoard {
    uint16_t boardType;
    uint16_t boardWord;
    uint8_t boardSignal;
    uint8_t boardInputs[8];
};

// One board of the current board protocol, as the callers read the boards.
struct SZNewInputBoard {
    uint16_t boardSlot;  // position in the board list
    uint16_t boardType;  // 0 and 0xFF: untyped
    uint8_t inputCount;
    uint8_t inputNumbers[9];  // 0 and 0xFF: none
};

// The unscaled rectangle of a layer.
struct SZOriginalLayer {
    uint16_t x, y, width, height;
};

// The colour cube of a sender: two head values, then four channels.
struct SSender14WayColorInfo {
    uint32_t cubeHead0;
    uint32_t cubeHead1;
    struct {
        uint32_t channelIndex;
        uint32_t channelFlag;
        uint32_t channelWord;
        uint16_t channelHead[6];
        uint16_t channelPoints[12][3];
    } channels[4];  // assignment copies every field
};

struct SZColorCurveInfo {
    uint32_t curveHead0, curveHead1, curveHead2;
    struct {
        uint32_t pointIndex;
        uint32_t pointFlag0;
        uint32_t pointFlag1;
        uint32_t pointValues[44];
    } groups[16];
};

struct SZLut3DInfo {
    uint32_t lutHead0;
    uint32_t lutHead1;
    struct {
        uint32_t tableHead;
        bool tableFlag;
        uint32_t tableWord;
        uint8_t tableData[256];
    } tables[4];
};

struct SZFrameSetting {
    uint8_t frameSource;
    uint8_t frameMode;
    uint16_t frameWord0, frameWord1, frameWord2;
    uint8_t frameColor[4];
    uint32_t frameValue;
};

// Two tables carried as the answer lays them out, only their named bytes filled.
struct SZTableA {
    uint8_t tableAByte0, tableAByte1;
    uint8_t tableAText[256];
    uint8_t tableABytes[6];
    uint8_t entries[64][12];
};

struct SZTableB {
    uint8_t tableBCount;
    uint8_t entries[64][16];
};

struct SNewSenderCardInfo {
    // Identity
    uint32_t senderID;
    uint32_t senderType;
    uint16_t version;  // major in the high byte
    uint8_t programCount;
    uint8_t extProgramCount;
    uint8_t auxEntryCount;
    SZProgramEntry programs[16];
    SZExtProgramEntry extPrograms[16];
    SZAuxEntry auxEntries[16];
    // Naming
    char senderName[64];
    char serialNumber[32];
    bool showCustomType;
    bool customTypeSet;
    char customTypeName[16];
    uint8_t nameByte;
    uint8_t nameBytes8[8];
    uint8_t nameBytes4[4];
    SZSenderTime senderTime;
    // Picture and colour
    float brightness;
    float colorTempGains[3];
    uint16_t colorTemperature;
    uint8_t colorFlags;
    bool colorTempEnabled;
    uint8_t rgbwAfterCali[4][12];
    uint8_t colorSpaceMode;
    uint8_t colorBlock1[16];
    uint8_t colorBlock2[16];
    uint8_t boardKind;
    uint16_t colorWord;
    bool hdrDynamicCali;
    uint8_t preCaliKnown;
    uint8_t rgbwBeforeCali[4][12];
    // Output ports
    uint8_t outputPortCount;
    uint8_t fibrePortCount;
    uint8_t fibreSlotCount;
    uint8_t portFlags[44];  // bit 0: receiving cards connected
    uint16_t portValues[44];
    uint8_t portTailByte;
    SZPortArea portAreas[44];
    // Inputs and layers
    uint8_t inputCount;
    uint8_t inputBoards[21];
    SSenderVideoInfo inputs[32];
    SZInputCut inputCuts[32];
    SZJointGroup jointGroups[4];
    uint8_t mode3D, eye3D;
    uint8_t data3D[4];
    uint8_t order3D;
    uint16_t offset3D, delay3D;
    uint8_t rightEye3D[8];
    SSenderLayer layers[32];
    // Sender-specific: test patterns
    uint16_t testPatterns[32][4];
    // Network and Art-Net
    uint8_t ipMode;
    uint8_t ipAddress[4], subnetMask[4], gateway[4];  // network order
    uint16_t dmxStart;
    uint16_t artnetUniverse;
    uint8_t dmxFlags[4];  // the masked values 1, 2, 4, 8
    struct {
        uint16_t presetWord;
        uint8_t presetByte0, presetByte1;
    } presetEntries[4];
    uint16_t artnetWord;
    uint16_t presetNameWord;
    uint8_t artnetByte0, artnetByte1;
    SZEdidEntry inputEdids[32];
    // Sender-specific: EDID detail
    SZEdidEntry edidDetail;
    uint8_t pictureMode;
    uint8_t pictureAdjust[4][4];
    uint8_t rawBlock18[176];
    // Sender-specific: presets and port groups
    struct {
        char presetName[47];
        bool presetIsColor;
    } presets[16];
    uint8_t portGroupCount;
    struct {
        uint8_t groupPortMask[8];
        uint8_t groupData[32];
    } portGroups[16];
    uint16_t projectAreaStart;
    uint16_t projectAreaSize;
    uint16_t subBoardCount;
    SZSubBoard subBoards[4];
    // The sub-board list read by protocol. Entries that carry no input make
    // the old protocol's board descriptors (subBoards, by type alone) and
    // newBoardCount stays 0; otherwise the list is of the current protocol.
    uint16_t newBoardCount;
    SZNewInputBoard newInputBoards[4];
    // The input numbers the sender lists: on a switched HDMI/DP pair, the
    // connector in use.
    uint8_t activeInputCount;
    uint8_t activeInputs[32];
    // Bit 20 of status word 0: the boards carry HDMI and DP on one switched pair.
    uint8_t bHdmiDpBoard;
    // No detection answer carries these; they stay 0 until set.
    SZOriginalLayer originalLayers[32];
    // Sender-specific: split line
    bool splitLineEnabled;
    uint16_t splitLineWord0, splitLineWord1;
    uint8_t splitLineData0[64], splitLineData1[64];
    uint32_t volume, volumeMode;
    // Sender-specific: input picture
    bool inputPictureEnabled;
    uint8_t inputPictureData[48];
    uint8_t inputPictureByte;
    bool inputPictureFlags[6];
    uint8_t inputPictureValue;
    bool inputPictureFlag7;
    uint8_t inputPictureBytes[3];
    // Sender-specific: colour grading and frame rate
    SSender14WayColorInfo colorCubeInfo;
    SZColorCurveInfo colorCurveInfo;
    SZLut3DInfo lut3DInfo;
    uint8_t frequencyFlag, frequencySetting, frequencyCount, frameFlag, frameCount;
    uint8_t fixFrame[4];
    SZFrameSetting frameSettings[10];
    uint8_t inputBalance[32][4];
    // Sender-specific: signal backup, peak brightness, two tables
    uint8_t signalBackupMode;
    uint16_t signalBackupLength;  // always 0
    uint8_t signalBackupData[32];
    bool peakBrightnessEnabled;
    bool dynamicBrightnessEnabled;
    // The strength doubled, as the sender reports it (wide enough for a
    // strength set up to 255).
    uint16_t peakBrightnessCoef;
    // The four adjustment coefficients last set; no detection answer carries them.
    uint8_t peakBrightnessAdjCoef[4];
    // The per-port brightness coefficients last set (ports 0 to 63); no
    // detection answer carries them either.
    float portBrightCoef[64];
    SZTableA tableA;
    SZTableB tableB;
    uint32_t presetValidMask;
    uint16_t canvasWidth, canvasHeight;
    // Status
    uint32_t statusWord0, statusWord1, statusWord2, statusWord3;
    uint8_t portCount;  // at most 44
    uint8_t statusByte1, statusByte2, statusByte3;
    uint8_t testMode;
    uint8_t portBackup;
    uint8_t syncSource;
    bool fadingEnabled;
    uint16_t statusWordA;
    uint8_t portBackupSigns[8];
    uint8_t outputColorDepth;
    uint16_t customTestRGB[3];
    uint8_t selfFrameRate;
    uint16_t statusWordB;
    uint8_t statusByte4, statusByte5;
    uint8_t timingValue0[4];
    uint8_t vsyncMultiFreq;
    uint8_t vsyncDelay[4];
    uint8_t vsyncMultiWay;
    uint8_t timingValue1[4];
    uint16_t timingWord;
    uint8_t statusByte6, hdrStatus, inputAudio, gostravinChange, vsyncLock, netPortConfig,
        statusByte7;
    // Sender-specific: frame-rate words
    uint8_t frameWordByte;
    uint16_t frameWords[6];
    // Sender-specific: the lock information, protected on the wire
    uint8_t lockBytes[8];
    uint32_t lockWord;
    uint16_t endYear;
    uint8_t endMonth, endDay;
    bool lockFlag;
    char lockText[15];
    uint32_t lockValue;
    uint8_t lockTail[13];
    // Latency and virtual pixels
    uint8_t lowLatencyBoard, virtualPixLatency, lowLatencyReason, virtualPixState, virtualPixExtend,
        virtualPixTrace;
    // Low latency switched on and in effect; while it is not, the reason
    // says why.
    bool bLowLatencyEffective;
    // Flags of status word 0
    bool blackScreen, screenFrozen, fibreOutput, zeroDelay, status0Bit5, chainEnd, betterGray,
        status0Bit8, supportsNetControl, status0Bit10, supports3D, layoutFromProcessor,
        status0Bit13, supportsXYOffset, hdrEnabled, supportsHDR, supportsTMode, status0Bit18,
        supportsDeseam, newBoardProtocol, status0Bit21, newMainBoard, supportsEncryption,
        status0Bit25, status0Bit26, supportsNew3D, status0Bit30, supportsSplitLine;
    // Flags of status word 1
    bool videoInputType, supportsExactColor, exactColorEnabled, hdrDynamicCaliEnabled, supportsHLG,
        supportsInputRange, supportsVSyncMultiFreq, supportsColorCube, supportsGenLock,
        supportsNIn1Board, supportsColorTempFlag, supportsInputAudio, supports10And12Bit,
        status1Bit20, supports5GNetPort, status1Bit23, status1Bit24, status1Bit26,
        supportsColorCurve, supportsSplitNetPort, status1Bit29, supportsSelectMultiFreq;
    // Flags of status word 3
    bool supportsFrameRemapping, supports3DLUT, status3Bit4, supportsLowLatencyBoard, status3Bit7,
        supportsVirtualPix, status3Bit11, supportsVirtualPixTrace, status3Bit14, status3Bit15,
        supportsVirtualPixOffset, supportsFixFrame, supportsSharpenAdjust,
        supportsDynamicBrightness;
    bool vsyncMultiFlag;
    uint32_t statusFlagA, statusFlagB;
    // No detection answer carries these: they hold the last value set.
    uint16_t fadingTime;       // milliseconds
    uint32_t insideVsyncFreq;  // thousandths of a hertz
    uint32_t virtualPixRowOffset, virtualPixColOffset;
    // 1 when the last query of the presets went unanswered: their names and
    // mask are then those read before it, older than any saved since.
    uint8_t presetsUnread;

    static bool CompareLess(const SNewSenderCardInfo* a, const SNewSenderCardInfo* b) {
        return a->senderID < b->senderID;
    }
};

struct SZDetectPrcParam {
    // Also forget the receiving-card, function-card and module information.
    bool bClearCardInfo = false;
};

struct SZDetectSpecialInfo {
    // Not 0: ask for the sender-specific information.
    uint8_t nSpecifyType = 0;
    uint8_t nSpecifyParam = 0;
};

// The sender's clock.
struct SZTime {
    uint16_t year = 0;
    uint8_t month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// The date on which the sender locks itself.
struct SZEndingDate {
    uint16_t year = 0;
    uint8_t month = 0, day = 0;
};

// The sender's lock: its flag, its text and a value the callers give.
struct SZPrcEncryptFlag {
    bool bLock = false;
    char lockText[15] = {};
    uint32_t lockValue = 0;
};

// Parameter records of the Z-family settings. Each holds the fields its
// payload takes, in payload order; a field wider than its payload bytes
// gives only its low bytes.

// Rotation of the cabinets of one port as the sender keeps it: 128 entries
// of 32 bytes, in connection order.
struct SZPrcRotateEntry {
    float angle = 0.0f;  // radians
    float x = 0.0f;      // left-top
    float y = 0.0f;
    uint16_t width = 0;
    uint16_t height = 0;
    uint16_t connection = 0;
    uint8_t reserved[14] = {};
};
struct SZPrcRotateParam {
    static constexpr int kEntries = 128;
    SZPrcRotateEntry entries[kEntries];
    int count = kEntries;
};

// Records the operations take but never read.
struct SZFlashOPParam;
struct SZPlayFileEnable;
struct SZPlayFileSource;
struct SZPlayFileSwitch;
struct SZPlayFileMode;
struct SZPlayOrPause;

// Picture and colour.
struct SZBrightnessParam {
    uint32_t brightness = 0;
};
struct SZRGBBrightness {
    uint32_t red = 0, green = 0, blue = 0;
};
struct SZColorTempParam {
    uint16_t colorTemp = 0;
};
struct SZColorTemperatureFlag {
    uint8_t flag = 0;
};
struct SZBetterGrayEnable {
    bool enable = false;
};
struct SZHDRStatusMode {
    uint8_t mode = 0;
};
struct SZHDRDynamicCaliEnable {
    uint8_t enable = 0;
};
struct SZColorSpaceMode {
    uint8_t mode = 0;
};
struct SZCustomOutputColorSpace {
    uint8_t data[32] = {};
};
struct SZScreenColorSpace {
    uint8_t colorSpace = 0;
};
struct SZScreenColorSpaceBright {
    uint16_t brightness = 0;
};
struct SZPreciseColorMgrEnable {
    uint8_t enable = 0;
};
struct SZAfterCaliScreenColorBright {
    uint8_t selector = 0;
    uint8_t colorBlock[32] = {};
    uint32_t value = 0;
};
struct SZBeforeCaliScreenColorBright {
    uint8_t selector = 0;
    uint8_t colorBlock[32] = {};
    uint32_t value = 0;
};
struct SZPictureAdjust {
    uint8_t selector = 0;
    uint32_t values[4] = {};
};
struct SZVideoBalanceSetting {
    uint8_t data[4] = {};
};
struct SZVideoGrayscaleRange {
    uint8_t data[2] = {};
};
struct SZPortBrightParam {
    uint8_t head[8] = {};  // not sent
    uint8_t table[256] = {};
};
struct SZCameraCorrectParam {
    uint8_t selector = 0;
    uint16_t values[6] = {};
    uint8_t bytes[15] = {};
};
struct SZSeamColorEnable {
    uint8_t enable = 0;
    uint16_t value1 = 0, value2 = 0;
    uint32_t color1 = 0, color2 = 0;  // low three bytes sent
};
struct SZSeamCrosshairsCoordinate {
    uint8_t selector = 0;
    uint16_t value = 0;
    uint8_t byte = 0;
    uint16_t coords[5] = {};
};
struct SZColorCubeEnable {
    uint8_t enable = 0;
};
struct SZColorCubeGamma {
    uint8_t selector = 0;
    uint16_t gamma = 0;
};
struct SZColorCubeData {
    uint8_t selector = 0;
    uint8_t cube[84] = {};
};
struct SZColorCubeSThreshold {
    uint8_t selector = 0;
    uint8_t threshold = 0;
};
struct SZColorCurveEnable {
    uint8_t enable = 0;
};
struct SZColorCurveBitWidth {
    uint8_t bitWidth = 0;
};
struct SZColorCurveAdjustPoint {
    static constexpr int kMaxPoints = 22;
    uint8_t curve = 0;
    uint8_t selector = 0;
    int32_t count = 0;  // points used; no more than kMaxPoints are sent
    struct {
        int32_t x, y;  // low 16 bits sent
    } points[kMaxPoints] = {};
};
struct SZColorCurveTable {
    uint8_t curve = 0;
    uint8_t byte8 = 0, byte12 = 0, byte13 = 0;  // their payload offsets
    uint8_t table[1024] = {};
};
struct SZ3DLUTEnable {
    uint8_t selector = 0;
    uint8_t enable = 0;
};
struct SZ3DLUTStrength {
    uint8_t selector = 0;
    uint16_t strength = 0;
};
struct SZ3DLUTBitWidth {
    uint8_t selector = 0;
    uint8_t bitWidth = 0;
};
struct SZ3DLUTName {
    uint8_t selector = 0;
    char name[256] = {};
    int32_t nameLen = 0;  // bytes of name sent, held to 0..256
};
struct SZ3DLUTData {
    // A full 17 x 17 x 17 LUT is 33 packets numbered 0 to 32, 153 entries
    // each and 17 in the last; the caller fills and numbers them.
    uint32_t selector = 0, control = 0, packet = 0;  // low bytes sent
    uint8_t entries[918] = {};                       // 153 x red, green, blue (16-bit)
};
struct SZDynamicBrightnessAdjCoef {
    uint8_t coef[4] = {};
};
struct SZDynamicBrightnessSharpen {
    uint8_t data[2] = {};
};
struct SZDynamicBrightnessEnable {
    bool enable = false;
};

// Layers, placement and fading.
struct SZLayerInputSignalParam {
    uint8_t layer = 0, inputSignal = 0;
};
struct SZLayerAlphaParam {
    uint8_t layer = 0;
    uint32_t alpha = 0;
};
struct SZLayerPostionSizeParam {
    uint8_t layer = 0, selector = 0;
    uint16_t x = 0, y = 0, width = 0, height = 0;
};
struct SZLayerZoomAndSize {
    uint8_t layer = 0, selector = 0;
    uint16_t value1 = 0, value2 = 0;
};
struct SZLayerOriPostionSize {
    uint8_t layer = 0;
    uint16_t x = 0, y = 0, width = 0, height = 0;
};
struct SZVideoInputClipInfo {
    uint8_t input = 0, selector = 0;
    uint16_t x = 0, y = 0, width = 0, height = 0;
};
struct SZVideoJointOffset {
    uint8_t jointIndex = 0;
    uint16_t jointX = 0, jointY = 0;
    uint8_t itemCount = 0;
    struct {
        uint8_t lead[2];
        uint16_t values[6];
    } items[4] = {};
};
struct SZBackgroundSizeParam {
    uint16_t width = 0, height = 0;
};
struct SZSplitLineVisible {
    uint8_t visible = 0;
};
struct SZSplitLinePosition {
    uint8_t lead[2] = {};
    uint8_t positions[64] = {};
};
struct SZFadingEnable {
    uint8_t enable = 0;
};
struct SZFadingTime {
    uint16_t time = 0;
};
struct SZLayoutFromPrcParam {
    uint8_t fromProcessor = 0;
};
struct SZComplexLayout {
    uint8_t selector[3] = {};
    uint16_t value = 0;
    uint16_t entries[128][5] = {};  // sent big-endian
};
struct SZRotateEnable {
    uint8_t enable = 0;
};

// 3D.
struct SZ3DEnableParam {
    uint8_t enable = 0;
};
struct SZ3DOutputOrder {
    uint8_t selector = 0;
    uint32_t order = 0;
};
struct SZ3DInputPosition {
    uint8_t selector = 0;
    uint16_t value1 = 0, value2 = 0;
};
struct SZ3DRightInputSignal {
    uint8_t data[8] = {};
};
struct SZSwitch3DEyes {
    uint8_t enable = 0;
};

// Synchronisation, timing and test patterns.
struct SZVerticalSyncFrequency {
    uint8_t selector = 0, mode = 0;
    uint32_t flag = 0;  // not 0: bit 1 of the mode byte
};
struct SZVerticalSyncTime {
    uint32_t time = 0;
};
struct SZInsideVsyncFreq {
    uint32_t frameRate = 0;
};
struct SZSyncSignalSource {
    uint8_t source = 0;
};
struct SZZeroDelayEnable {
    uint8_t enable = 0;
};
// Test patterns a sender shows (the mode byte of SZTestModeParam).
enum EnPrcZTestMode {
    E_TEST_MODE_Cancel = 0,  // normal picture
    E_TEST_MODE_Red = 1,
    E_TEST_MODE_Green = 2,
    E_TEST_MODE_Blue = 3,
    E_TEST_MODE_White = 4,
    E_TEST_MODE_VertLine = 5,
    E_TEST_MODE_HoriLine = 6,
    E_TEST_MODE_LeftDiagonal = 7,
    E_TEST_MODE_RightDiagonal = 8,
    E_TEST_MODE_DownWhite = 9,
    E_TEST_MODE_ShadowRed = 10,
    E_TEST_MODE_ShadowGreen = 11,
    E_TEST_MODE_ShadowBlue = 12,
    E_TEST_MODE_ShadowWhite = 13,
    E_TEST_MODE_Black = 14,
    E_TEST_MODE_Custom = 15,  // the colour of values
};
struct SZTestModeParam {
    uint8_t mode = 0;
    uint16_t values[3] = {};
    uint8_t tail = 0;
};
struct SZTestModeFPS {
    uint8_t fps = 0;
};
struct SZFrequencyEnable {
    uint8_t enable = 0;
};
struct SZFrequencySetting {
    uint8_t setting = 0;
};
struct SZFrequencyCount {
    uint8_t count = 0;
};
struct SZFrameRemappingEnable {
    uint8_t enable = 0;
};
struct SZFrameRemappingCount {
    uint8_t count = 0;
};
struct SZFrameRemappingSetting {
    uint8_t frame = 0, setting = 0;
};
struct SZFrameRemappingPureColor {
    uint8_t frame = 0;
    uint32_t red = 0, green = 0, blue = 0;  // low 16 bits sent
};
struct SZFrameRemappingVideoPos {
    uint8_t frame = 0;
    uint32_t pos1 = 0, pos2 = 0;
};
struct SZFixFrame {
    uint32_t frame = 0;
};
struct SZVirtualPix {
    uint8_t mode = 0, second = 0;
};
struct SZVirtualPixOffset {
    uint32_t first = 0, second = 0;  // each counts only when exactly 1
};

// Outputs and ports. A Z sender has 44 output ports.
constexpr int kZPortCount = 44;
struct SZAllPortOutputEnable {
    uint8_t enable = 0;
};
struct SZPortOutputDisable {
    uint64_t portMask = 0;
};
struct SZFiberOrPortOutput {
    uint8_t output = 0;
};
struct SZPortOutputColorDepth {
    uint8_t depth = 0;
};
struct SZOnePortAreaInfo {
    uint8_t port = 0;
    uint16_t x = 0, y = 0, width = 0, height = 0;
};
struct SZAllPortAreasInfo {
    SZPortArea areas[kZPortCount] = {};
};
struct SZPortBackupFlags {
    uint64_t flags = 0;
};
struct SZPortGroupInfo {
    uint8_t groupCount = 0;
    struct {
        uint8_t portMask[8];
        uint8_t data[32];
    } groups[16] = {};
};
struct SZPortConfig {
    uint8_t config = 0;
};
struct SZBitErrorClear {
    uint8_t clear = 0;
};
struct SZLowLatencyBoard {
    uint8_t board = 0;
};

// Inputs and sources.
struct SZInputAutoSwitch {
    uint8_t value = 0;  // bit 0 goes out inverted
};
struct SZInputAudioSwitch {
    uint8_t input = 0;
};
struct SZHDMIDPSwitch {
    uint8_t select = 0;
};
struct SZGostravinRelayStatus {
    uint8_t state = 0;
};
struct SZVideoBackupStyle {
    uint8_t style = 0;
    uint16_t value = 0;
    uint32_t table[4][4] = {};  // low byte of each sent
};
struct SZPrcAudioParam {
    uint8_t first = 0, second = 0;
};
struct SZPrcPictureEnable {
    uint8_t enable = 0;
};

// Presets.
struct SZPresetParam {
    uint8_t preset = 0;
};
struct SZPresetParamName {
    uint8_t preset = 0;
    char name[48] = {};
};
struct SZPresetFeedstage {
    uint8_t data[2] = {};
};

// Network.
struct SZIPAddrParam {
    uint32_t mode = 0;                       // automatic or fixed address, low byte sent
    uint32_t ip = 0, mask = 0, gateway = 0;  // host order
};
struct SZArtnetChannel {
    uint16_t start = 0;
    uint8_t max = 0, min = 0;
};
struct SZArtnetParam {
    uint16_t nArtNetAddress = 0;  // net 8-15, sub-net 4-7, universe 0-3
    uint8_t nChannelEnables = 0;  // brightness, RGB, colour temperature, test mode
    SZArtnetChannel brightness, red, green, blue;
    SZArtnetChannel colorTemp;  // maximum and minimum in units of 100 K
    uint16_t testModeStart = 0;
};
struct SZWifiInfo {
    uint8_t lead = 0;
    char text[48] = {};
    uint8_t tail = 0;
};

// Identity and EDID.
struct SZSaveSettingsParam {
    bool flag1 = false, flag2 = false;
};
struct SZScreenShowOnOrOff {
    uint8_t shown = 0;
};
struct SZScreenLocked {
    uint8_t locked = 0;
};
struct SZShowProductType {
    uint8_t show = 0;
};
struct SZPrcName {
    char name[64] = {};
};
struct SZSerialNumber {
    char serial[32] = {};
};
struct SZCustomProductTypeParam {
    char productType[16] = {};
};
struct SZEDIDParam {
    uint8_t inputIndex = 0, kind = 0;
    uint16_t width = 0, height = 0;
    bool rates[6] = {};
    uint8_t mode = 0;
    bool standardFormat = false;
    bool last = false;
};
struct SZEDIDWithExData {
    uint8_t input = 0;
    const uint8_t* pEDID = nullptr;
    uint32_t nEDIDLen = 0;  // 128, or 256 with one extension block
};

// Firmware upgrades and flash operations. Images are the caller's: the
// bytes of the file the user chose, kept alive until record 16 finishes.
struct SProgressWatcherEx2;
struct SZUpgradeParam {
    bool bThread = false;
    SProgressWatcherEx2* pWatcher = nullptr;
    const uint8_t* pData = nullptr;
    uint32_t nDataLen = 0;
    uint32_t nFlashAddr = 0;
    uint32_t nCheckValue = 0;  // for the closing commands
    uint8_t reserved[20] = {};
    int32_t nTotalTime = 0;  // ms, the caller's estimate of the whole upgrade
    uint8_t nTarget = 0;
    bool bConfirm = false;  // send the second closing command
    bool bFastWrite = false;
    bool bWholeErase = false;
    uint32_t nSenderCount = 0;  // senders the erase wait checks
};
// A sender taking part in a quick FPGA upgrade; only its position is read.
struct SZQuickUpgradeSenderItem {
    uint16_t wPosition = 0;
    uint8_t reserved[1026] = {};
};
static_assert(sizeof(SZQuickUpgradeSenderItem) == 1028, "a sender entry is 1028 bytes");
struct SZQuickUpgradeFPGAParam {
    bool bThread = false;
    SProgressWatcherEx2* pWatcher = nullptr;
    uint8_t nTarget = 0;
    const uint8_t* pData = nullptr;
    uint32_t nDataLen = 0;
    SZQuickUpgradeSenderItem* pSenderItems = nullptr;
    int32_t nSenderItemCount = 0;
};
struct SZReadFPGAProgramParam {
    bool bThread = false;
    SProgressWatcherEx2* pWatcher = nullptr;
    uint8_t nTarget = 0;
    uint8_t* pData = nullptr;
    uint32_t nDataLen = 0;  // in: bytes wanted, a multiple of 1024; out: received
};
struct SZSetArmUpgradeSucceedParam {
    SProgressWatcherEx2* pWatcher = nullptr;
    uint8_t nTarget = 0;
    uint32_t nFlashAddr = 0;  // of the flag word
    int32_t nTotalTime = 0;
    int32_t nElapsed = 0;  // in and out: ms already spent
};
struct SZUllivernPlayerItem {
    uint32_t bInUse = 0;
    uint8_t bytes[4] = {};
};
struct SZUpgradeUllivernPlayerParam {
    int8_t nMode = 0;
    std::vector<SZUllivernPlayerItem> items;
};

// The project file stored in a sender's project area.
struct SZSaveProjectParam {
    const uint8_t* pData = nullptr;  // the file's bytes
    uint32_t nDataLen = 0;
    uint32_t nFlashAddr = 0;  // start of the project area
    // Bytes of the project area: nothing beyond it is erased or written,
    // and an image that does not fit is refused before the first erase.
    uint32_t nAreaLen = 0;
};
struct SZLoadProjectParam {
    uint8_t* pData = nullptr;
    // In: the size of the buffer at pData; out: the file's length.
    uint32_t nDataLen = 0;
    uint32_t nFlashAddr = 0;
};
