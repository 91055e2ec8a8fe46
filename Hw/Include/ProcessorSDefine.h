#pragma once
// Records of S-family senders (sending cards and play boxes): the
// information read from a sender's detect reply and the detection request.
#include <cstdint>

// Date and time of a sender's clock, decoded from its BCD bytes.
struct SSenderDateTime {
    uint16_t year;
    uint16_t month;
    uint16_t weekday;  // 0 Sunday
    uint16_t day;
    uint16_t hour;
    uint16_t minute;
    uint16_t second;
};

// One channel entry of the DMX control: the channel, then the minimum and
// the maximum (byte1, byte2).
struct SSDMXGroup {
    uint16_t word = 0;
    uint8_t byte1 = 0;
    uint8_t byte2 = 0;
};

// DMX control as the sender reports it (detect reply 0xDC to 0xFA) and as
// 0x8063 writes it, with the record's DMX enable byte after the switches
// (not in the reply; the DMX settings keep it).
struct SSenderDMXBlock {
    uint8_t funcFlags = 0;      // bit n: function n on (bit 7 the last function)
    uint8_t spare = 0;          // DMX enable: non-zero lets functions 5 to 8 count
    SSDMXGroup groups[5] = {};  // brightness, red, green, blue, colour temperature
    uint16_t params[5] = {};    // channels of functions 5, 6, test mode, 7, 8
};
static_assert(sizeof(SSenderDMXBlock) == 32, "S DMX block");

// One sender. Fields named rXXX carry the detect-reply byte(s) at that
// offset unchanged for the callers; the engine reads none of them.
struct SSenderCardInfo {
    uint32_t senderID = 0;
    uint32_t stateFlags = 0;  // bit 4: screen locked
    uint32_t senderType = 0;
    uint8_t typeVariant = 0;
    uint32_t fpgaVersionMajor = 0;
    uint32_t fpgaVersionMinor = 0;
    uint32_t armVersionMajor = 0;
    uint32_t armVersionMinor = 0;
    uint32_t portCount = 2;
    uint32_t portAreas[6][4] = {};  // x, y, width, height
    uint8_t syncByte = 0;
    uint32_t syncStyle = 0;
    uint32_t brightness = 0;
    uint32_t r26 = 0;
    uint8_t betterGray = 0;
    uint32_t r29 = 0;
    uint32_t lineModeFlag = 0;
    uint8_t colorGains[4] = {};  // red, green, blue, level
    uint8_t colorTemp[2] = {};   // high, low
    uint32_t r3B = 0;
    uint32_t vSync = 0;
    uint32_t hSyncCount = 0;
    uint32_t deCount = 0;
    uint16_t inputWidth = 0;
    uint16_t inputHeight = 0;
    uint8_t r76[8] = {};
    uint8_t r7E[4] = {};
    uint16_t r85 = 0;
    uint16_t r83 = 0;
    uint8_t r48 = 0;
    SSenderDateTime firstDateTime = {};
    SSenderDateTime secondDateTime = {};
    uint8_t r64 = 0;
    uint32_t r67 = 0;
    uint32_t currentInput = 1;
    // Detect-reply byte 117: bit 0 the one input is DVI (else HDMI), bit 2 a
    // signal is present.
    uint8_t inputFlags = 0;
    uint32_t initInputType = 0;
    uint8_t noInputNoOutput = 0;
    uint8_t autoSwitch = 0;
    uint32_t videoBits = 8;
    uint8_t r88 = 0;
    uint32_t fpgaFlashAddress = 0;
    uint32_t fpgaImageSizeHigh = 0;
    uint16_t fpgaImageSizeLow = 0;
    uint8_t bImageStored = 0;
    uint8_t bImageVerified = 0;
    uint8_t r38[6] = {};  // 0x38, 0x89, 0x49, 0x4A, 0x4B, 0x4C
    uint8_t rBA[8] = {};
    uint8_t rAB[4] = {};
    uint8_t layoutFromProcessor = 0;
    uint8_t rC2[2] = {};
    uint8_t versionBuild[2] = {};  // as received, big-endian
    uint8_t rC6[3] = {};
    uint8_t rC9[2] = {};
    uint8_t rCB[3] = {};
    uint8_t rCE[2] = {};
    uint8_t rD0[12] = {};
    uint8_t r4E[4] = {};  // 0x4E, 0xB0, 0xB1, 0xB2
    SSenderDMXBlock dmx = {};
    uint8_t r100[64] = {};
    uint8_t r140 = 0;
    uint8_t r141[32] = {};
    uint8_t r68[8] = {};  // 0x68 to 0x6F
    uint8_t cameraCorrect = 0;
    uint8_t r171 = 0;
    uint8_t r172[16] = {};  // three floats and a word, as received
    uint8_t r182 = 0;
    uint8_t r183[15] = {};
    uint32_t r192 = 0;
    uint8_t newUpgrade = 0;
    uint8_t featureFlags = 0;  // bit 5: quick (SDRAM) transfer to receiving cards
    // Kept from the last address set on the sender: non-zero mode when it
    // takes its address automatically; first number in the lowest byte.
    uint8_t ipMode = 0;
    uint32_t ipAddr = 0;
    uint32_t subnetMask = 0;
    uint32_t gateway = 0;
};

// A sender's type and versions in one record.
struct SSenderTypeVersion {
    uint8_t senderType;
    uint8_t armMajor;
    uint8_t armMinor;
    uint16_t build;
    uint8_t fpgaMajor;
    uint8_t fpgaMinor;
    uint8_t extra[2];  // detect reply 0xC7, 0xC8
};

struct SSDetectPrcParam {
    // Discard the receiver, function-card and module information before the
    // senders are probed.
    bool bClearAll = false;
};

// Parameter records of the S-family settings, flash access and factory
// reset. Values are sent as the operations lay them out; bool is one byte.
struct SSRealtimeBrightColorTemp {
    float fBrightness = 1.0f;  // 0 to 1
    uint8_t red = 255;
    uint8_t green = 255;
    uint8_t blue = 255;
    int32_t colorTemp = 6500;  // kelvin; its low 16 bits are sent
    bool bGamma = false;       // apply the 0.4 power curve to brightness and colour
};
struct SSScreenShowOnOrOff {
    uint8_t bShowOn = 1;  // 1 picture shown, 0 black screen
};
struct SSScreenLocked {
    uint8_t bLocked = 0;
};
struct SSBanAllPortOutput {
    uint8_t bBan = 0;
};
struct SSInputNumber {
    uint8_t inputNumber = 0;
};
struct SSMTUType {
    uint8_t mtuType = 0;
};
struct SSSyncSourceParam {
    uint8_t syncSource = 0;
};
struct SSPortBackupFlags {
    uint8_t flags = 0;
};
struct SSLayoutFromPrcParam {
    uint8_t bFromProcessor = 0;
};
struct SSEnableZeroDelay {
    uint8_t bEnable = 0;
};
struct SSEnable3D {
    uint8_t bEnable = 0;
};
struct SSEnableDMX {
    uint8_t bEnable = 0;
};
struct SSPeriodBrightAdjEnable {
    uint8_t bEnable = 0;
};
struct SSEnableBetterGray {
    bool bEnable = false;  // sent as 3 when true, 0 when false
};
struct SSEnableFiberOrNet {
    bool bFiber = false;  // sent as 2 when true, 1 when false
};
struct SSEnableBackupMode {
    uint8_t bEnable = 0;
};
struct SSPrcName {
    char name[21] = {};  // zero-padded text
};
struct SSPrcID {
    uint8_t id[32] = {};
};
struct SSDMXParam {
    bool bFlags[8] = {};
    SSDMXGroup groups[5] = {};
    uint16_t params[5] = {};
};
struct SSIPAddrParam {
    uint8_t mode = 0;
    uint32_t ipAddr = 0;  // host-order number: 0x0A000001 is 10.0.0.1
    uint32_t subnetMask = 0;
    uint32_t gateway = 0;
};
struct SSBrightness {
    bool bLinear = false;
    int32_t percent = 100;  // 0 to 100
};
struct SSColorTemperature {
    bool bFlag = false;  // not sent
    uint8_t red = 255;
    uint8_t green = 255;
    uint8_t blue = 255;
    uint8_t level = 255;
    uint16_t colorTemp = 6500;  // kelvin; 0 when the colour is given as red, green, blue
};
struct SSPictureAdjust {
    uint8_t mode = 0;
    float value1 = 0.0f;
    float value2 = 1.0f;
    int32_t value3 = 0;  // sent bit for bit
    float value4 = 1.0f;
};
struct SSSetDateTimeParam {
    uint16_t year = 2000;  // four digits
    uint8_t month = 1;
    uint8_t day = 1;
    uint8_t extra = 0;  // sent unchanged
    uint8_t hour = 0;
    uint8_t minute = 0;
    uint8_t second = 0;
};
struct SSTestModeParam {
    uint8_t mode = 0;
    uint32_t value = 0;  // its low 24 bits are sent
};
// End date of the device's own lock feature: BCD year, month, day.
struct SBCDDate {
    uint8_t year = 0;
    uint8_t month = 0;
    uint8_t day = 0;
};
#pragma pack(push, 1)
// The device's own lock password, a block of 20 bytes sent as it stands.
struct SSPasswordParam {
    uint8_t flag = 0;
    uint8_t password[15] = {};
    uint32_t value = 0;
};
#pragma pack(pop)
static_assert(sizeof(SSPasswordParam) == 20, "the password block is 20 bytes");
struct SSCameraCorrectParam {
    uint8_t mode = 0;
    uint16_t values[6] = {};
    uint8_t bytes[15] = {};
};
struct SSSeamColorEnable {
    uint8_t bEnable = 0;
    uint16_t param1 = 0;
    uint16_t param2 = 0;
    uint32_t param3 = 0;  // low 24 bits sent
    uint32_t param4 = 0;  // low 24 bits sent
};
struct SSSeamCrosshairsCoordinate {
    uint8_t mode = 0;
    uint16_t param1 = 0;
    uint8_t param2 = 0;
    uint16_t params[5] = {};
};
// The area of port n spans x to x + width and y to y + height.
struct SSPortAreaEntry {
    uint16_t x = 0;
    uint16_t y = 0;
    uint16_t width = 0;
    uint16_t height = 0;
};
struct SSPortArea {
    SSPortAreaEntry ports[6] = {};
};
struct SSPeriodBrightTable {
    bool bEnable = false;
    uint8_t param = 0;
    uint8_t* pTable = nullptr;  // the caller's table bytes
    int32_t tableSize = 0;      // bytes the caller's buffer holds
};
// One block of 128 receivers of a port: left, top, right, bottom and one
// reserved value per receiver.
struct SSRcvLayoutParam {
    uint8_t mode = 0;  // number of the block within the port
    uint16_t entries[128][5] = {};
};
struct SSEDIDParam {
    uint8_t edid[256] = {};
    uint32_t length = 256;  // at least 256
};
// A sending-card parameter image and the bytes of it that are used.
struct SSPrcBasicParam {
    uint8_t buffer[1024] = {};
    int32_t length = 0;
};
struct SResetFactory {
    uint8_t reserved = 0;  // not read
};

// Arguments of the bulk flash writes and reads.
struct SProgressWatcherEx2;
struct SSWriteFlash {
    uint32_t address = 0;  // base address of the image
    const uint8_t* pData = nullptr;
    uint32_t length = 0;
    bool bExtAddr = false;                    // extended addressing
    bool bFront = false;                      // front SPI flash instead of main
    SProgressWatcherEx2* pWatcher = nullptr;  // carried, not read
};
struct SSReadFlash {
    uint32_t address = 0;
    uint8_t* pBuffer = nullptr;  // at least length bytes
    uint32_t length = 0;
    bool bExtAddr = false;
    bool bFront = false;  // front flash instead of main
};

// Arguments of the firmware upgrades. The image is the caller's: the bytes
// of the file the user chose, kept alive until the upgrade record finishes.
struct SSUpgrade {
    uint32_t address = 0;  // flash base address of the image
    const uint8_t* pData = nullptr;
    uint32_t length = 0;
    bool bExtAddr = false;  // extended addressing
    bool bFront = false;    // front flash instead of main
    // Either one asks for a worker thread.
    bool bBackground = false;
    SProgressWatcherEx2* pWatcher = nullptr;
};
// One sender's entry of a quick or player FPGA upgrade; the engine writes
// only its status (10 size differs from the card's, 3 erase failed, 4
// write failed).
struct SSUpgradeStatus {
    uint16_t wStatus = 0;
};
struct SSQuickUpgrade {
    // The image, or the read buffer of QuickReadbackFpga, and its size.
    uint8_t* pData = nullptr;
    int32_t length = 0;
    SSUpgradeStatus* pStatus = nullptr;  // count entries, or null
    // Senders taking part; a quick upgrade waits for as many to report.
    int32_t count = 0;
    bool bBackground = false;
    SProgressWatcherEx2* pWatcher = nullptr;
};
struct SSClearARMCRCFlags {
    uint8_t mode = 0;
    uint32_t crc = 0;
    uint32_t address = 0;  // low 24 bits sent
    uint32_t length = 0;   // low 24 bits sent
};
struct SSSaveUpgradeVersion {
    uint32_t version1 = 0;  // low byte sent
    uint32_t version2 = 0;  // low byte sent
};
struct SSClearLatticeCRCFlags {
    uint32_t crc = 0;
    uint32_t address = 0;  // low 24 bits sent
    uint32_t length = 0;   // low 24 bits sent
};
