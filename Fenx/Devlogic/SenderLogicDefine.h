#pragma once
// Records the sender logic hands to the pages. The caller allocates them
// (zero-filled by their constructors); a query fills only the fields it
// names for the family at hand.
#include <QString>
#include <QUuid>
#include <cstdint>
#include <cstring>

#include "HwCommonDef.h"
#include "HwSenderInfo.h"
#include "ProcessorSDefine.h"
#include "ProcessorVDefine.h"
#include "ProcessorZDefine.h"
#include "Monitor/MonitorCommonDef.h"
#include "SenderParam.h"

// Model codes the logic tests.
enum : uint32_t {
    SENDER_TYPE_YARROWIN = 0x20002,
    SENDER_TYPE_XANTREL = 0x20003,
    SENDER_TYPE_XANTREL_7U = 0x20004,
    SENDER_TYPE_WENDROVEL = 0x20005,
    SENDER_TYPE_ULVESTRA = 0x20009,
    SENDER_TYPE_ROSTAVEL_PRO = 0x2000A,
    SENDER_TYPE_TREVASSIN = 0x2000B,
    SENDER_TYPE_QUARRIN = 0x20013,
    SENDER_TYPE_YALLORIN = 0x20017,
    SENDER_TYPE_LORVENNE_PRO = 0x2001C,
    SENDER_TYPE_NESTROVAN = 0x2001D,
    SENDER_TYPE_LAMMERIN = 0x2001E,
    SENDER_TYPE_UMBREVAN = 0x2001F,
};

struct SHwColorTemp {
    uint8_t bEnable = 0;
    uint16_t colorTemp = 0;
    uint8_t gainR = 0;
    uint8_t gainG = 0;
    uint8_t gainB = 0;
    uint8_t tempFlag = 0;
};

struct SHwPictureAdjust {
    uint8_t bEnable = 0;
    float hue = 0.0f;
    float saturation = 0.0f;
    int32_t brightComp = 0;
    float contrast = 0.0f;
};

struct SHwHDRColorBright {
    SHwLXY colors[4];  // red, green, blue, white
    uint8_t bUseDefault = 0;
};

// Kept by a factory restore of video processors: address, port areas and
// two further parts.
struct SRestoreFactoryInfo {
    uint8_t flags[4] = {};
};

// Bit n bans output word n.
struct SBanPortOutput {
    uint64_t mask = 0;
};

struct SHwIPInfo {
    uint8_t bAutoGetIP = 0;
    uint32_t ipAddr = 0;  // first number in the lowest byte
    uint32_t subnetMask = 0;
    uint32_t gateway = 0;
};

#pragma pack(push, 1)
struct SHwDMXChannel {
    uint16_t channel;
    uint8_t minimum;
    uint8_t maximum;
};

// Exact copies of the device records' DMX blocks.
struct SHwSenderDMXZ {
    uint16_t portAddress;  // net bits 8-15, sub-net 4-7, universe 0-3
    uint8_t bBright;
    uint8_t bColor;
    uint8_t bColorTemp;
    uint8_t bTestMode;
    SHwDMXChannel bright;
    SHwDMXChannel color[3];
    uint16_t testModeChannel;
    SHwDMXChannel colorTemp;  // minimum and maximum in hundreds of kelvin
};

struct SHwSenderDMXS {
    uint8_t sFuncFlags;
    uint8_t spare;
    SHwDMXChannel bright;
    SHwDMXChannel color[3];
    SHwDMXChannel colorTemp;
    uint16_t channel5;
    uint16_t channel6;
    uint16_t testModeChannel;
    uint16_t channel7;
    uint16_t channel8;
};
#pragma pack(pop)
static_assert(sizeof(SHwSenderDMXZ) == 28, "Z DMX block");
static_assert(sizeof(SHwSenderDMXS) == 32, "S DMX block");

struct SHwSenderDMX {
    SHwSenderDMXZ z;
    SHwSenderDMXS s;
    SHwSenderDMX() { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }
};

struct SHwPortGroupEntry {
    uint8_t portMask[32] = {};
    QString groupName;
};

struct SHwPortGroupInfo {
    int32_t groupCount = 0;
    SHwPortGroupEntry groups[8];
};

struct SHwCustomerRGB {
    uint32_t red = 0;
    uint32_t green = 0;
    uint32_t blue = 0;
};

struct SHWPeakBrightnessCoefTable {
    uint8_t bSharpen = 0;
    uint8_t bEnable = 0;
    int32_t strength = 0;
    float adjCoef[4] = {};
};

// The 14-way colour cube of a Z sender is the engine's SSender14WayColorInfo.
static_assert(sizeof(SSender14WayColorInfo) == 392, "colour cube block");

struct SSenderColorCurveInfo {
    uint8_t bytes[3020] = {};
};

struct SSenderVideo3DLUT {
    uint8_t bytes[1096] = {};
};

// How a device set reaches its senders: bit 0 a USB cascade reached over
// the network, bit 1 a star network.
enum EnHwDeviceSetCnntMethod : int32_t {
    enHwUSBCascade = 0,
    enHwTCPUSBCascade = 17,
    enHwUDPUSBCascade = 33,
    enHwTCPStarNetLnk = 18,
    enHwUDPStarNetLnk = 34,
};

struct SHwDeviceSetInfo {
    QUuid id;
    EnHwDeviceSetCnntMethod method = enHwUSBCascade;
    EnHwDeviceClass deviceClass = enHwDeviceUnknown;
    uint32_t deviceType = 0;
    uint32_t ipAddr = 0;  // only when the set has exactly one address
    int count = 0;
};

enum EnLowLatencyNoEffectReason {
    NoReason = 0,
    PortOverWidth = 1,
    Scaled = 2,
    Cropped = 3,
    MultiLayer = 4,
    Moved = 5,
};

// Parts of a video processor that can be read again on their own.
enum EnPrcVDetectFlag : int {
    enPrcVNetInfo = 5,
    enPrcVVSyncInfo = 6,
    enPrcVInputVideo = 7,
    enPrcVOutputPort = 8,
    enPrcVGroupTotal = 9,
    enPrcVSceneTotal = 10,
    enPrcVSceneCycle = 11,
    enPrcVPortGroupOther = 12,
    enPrcVScreenGroupOther = 13,
    enPrcVBoardNetwork = 14,
    enPrcVInputHotBackup = 15,
    enPrcVInputGrouping = 16,
};

// Frequency multiplication and frame remapping of a sender.
struct SHwFrameEntry {
    uint8_t number = 0;
    uint8_t setting = 0;
    uint16_t pureColor[3] = {};
    uint32_t feedstage[2] = {};
};
struct SHwFrequencyFrameMulti {
    uint8_t leading[5] = {};
    uint8_t frequencyFlag = 0;
    uint8_t frequencySetting = 0;
    uint8_t frequencyCount = 0;
    uint8_t frameFlag = 0;
    uint8_t frameCount = 0;
    uint32_t fixFrame = 0;
    SHwFrameEntry frames[10];
};

// Measured colours of a screen: the known flag (1: measured and valid), then
// luminance, x and y of red, green, blue and white.
struct SHwSrcBrightAndClr {
    uint8_t bKnown = 0;
    float values[12] = {};
};
// Chromaticity x and y of red, green, blue and white.
struct SHwHDRClrSpace {
    float values[8] = {};
};

// The area of one output port; setters take an array of them in port order.
struct SHwPortAreaInfo {
    uint8_t port = 0;
    uint16_t x = 0, y = 0, width = 0, height = 0;
};
// One rotated cabinet as the layout save hands it to the rotation setter.
struct SHwParamRotate {
    uint8_t valid = 0;
    float leftTopX = 0.0f, leftTopY = 0.0f;
    float angle = 0.0f;  // radians
    float x = 0.0f, y = 0.0f;
    uint16_t width = 0, height = 0;
    uint16_t order = 0;  // place in the port's sending order
};

// Colour grading records the pages fill.
struct SHWColorCube {
    uint8_t enable = 0;
    uint8_t reserved0 = 0;
    uint8_t selector = 0;
    uint8_t reserved1[3] = {};
    uint8_t data[84] = {};
};
// The colour-curve and 3D LUT records are the engine's (ProcessorVDefine.h).

// Frequency multiplication and frame remapping; frame entries 0 to 9.
struct SHwFrequencyFlag {
    uint8_t value = 0;
};
struct SHwFrequencySetting {
    uint8_t value = 0;
};
struct SHwFrequencyCount {
    uint8_t value = 0;
};
struct SHwFrameFlag {
    uint8_t value = 0;
};
struct SHwFrameCount {
    uint8_t value = 0;
};
struct SHwFrameSetting {
    uint8_t index = 0;
    uint8_t setting = 0;
};
struct SHwFramePureColor {
    uint8_t index = 0;
    uint16_t color[3] = {};
};
struct SHwFrameFeedstage {
    uint8_t index = 0;
    uint32_t position[2] = {};
};
struct SHwFixFrame {
    int32_t value = 0;
};

// Output-port groups of a video processor: at most 16 entries, groups 0 to 16.
struct SVSetPortGroupEnable {
    uint8_t enable = 0;
};
struct SSetPortGroupName {
    int32_t count = 0;
    struct {
        int32_t group;
        uint8_t name[32];
    } entries[16] = {};
};
struct SSetPortGroupSelectPort {
    int32_t count = 0;
    struct {
        int32_t group;
        uint8_t flags[32];
    } entries[16] = {};
};
struct SSetPortGroupBright {
    int32_t count = 0;
    struct {
        int32_t group;
        uint16_t bright;
    } entries[16] = {};
};
