#pragma once
// Records of the receiving cards behind a set's senders, as the receiver
// information stores them and the logic layer copies them whole, and the
// parameter records of the receiver operations that fill them.
#include <cstdint>
#include <vector>

#include "HwReceiverModule.h"

struct SProgressWatcherEx2;

// One detected receiving card, decoded from its 276-byte information block.
struct SRcvCardInfo {
    uint32_t senderID = 0;
    int32_t portIndex = 0;
    int32_t rcvIndex = 0;
    uint32_t cardType = 0;
    uint32_t verMajor = 0;
    uint32_t verMinor = 0;
    uint32_t ipVersionMajor = 0;
    uint32_t ipVersionMinor = 0;
    uint8_t nameVariant = 0;
    uint8_t extraInfo[8] = {};
    bool bType16 = false;
    bool bNewGeneration = false;
    bool b5AClass = false;
    uint32_t calibrateType = 0;
    bool bInfo115 = false;
    int32_t areaLeft = 0;
    int32_t areaTop = 0;
    int32_t areaWidth = 0;
    int32_t areaHeight = 0;
    bool bHasSdram = false;
    uint32_t capacityPixels = 0;
    uint32_t capacityWidth = 0;
    uint32_t sdramSize = 0;
    float temperature = 0.0f;
    float humidity = 0.0f;
    uint32_t runningTime = 0;
    uint32_t totalRunTime = 0;
    float voltage1 = 0.0f;
    float voltage2 = 0.0f;
    float voltage3 = 0.0f;
    float voltage4 = 0.0f;
    bool bHasSmog = false;
    uint8_t cabinetDoor = 0;
    bool bCableOK = false;
    uint8_t powerBits = 0;
    bool bCheckWordZero = false;
    uint8_t powerFlags = 0;
    uint8_t checkWord[4] = {};
    uint8_t info111 = 0;
    uint32_t packetCount = 0;
    uint32_t errorCount = 0;
    float auxVoltage = 0.0f;
    float auxValue = 0.0f;
    uint16_t rtcYear = 0;
    uint16_t rtcMonth = 0;
    uint16_t rtcWeekday = 0;
    uint16_t rtcDay = 0;
    uint16_t rtcHour = 0;
    uint16_t rtcMinute = 0;
    uint16_t rtcSecond = 0;
    bool bTemperatureInvalid = false;
    bool bHumidityInvalid = false;
    uint32_t info128 = 0;
    uint8_t info129 = 0;
    uint8_t info130 = 0;
    uint32_t info131 = 0;
    uint32_t info132 = 0;
    // Bit 3 chroma calibration, 5 colour-gamut adjustment, 6 14-bit
    // calibration, 7 16-bit FCCL.
    uint8_t featureFlags = 0;
    bool bFeatureBit2 = false;
    uint8_t info134 = 0;
    uint8_t info65Low = 0;
    uint8_t info120 = 0;
    uint8_t featureBytes[6] = {};
    uint8_t monitorFlags = 0;
    uint8_t extraInfo2[8] = {};
    uint8_t sensorValid[2] = {};
    uint8_t info173 = 0;
    uint16_t info8 = 0;
    uint16_t info174 = 0;
    uint16_t info176 = 0;
    bool bFan1Enable = false;
    bool bFan2Enable = false;
    uint16_t fan1Speed = 0;
    uint16_t fan2Speed = 0;
    uint8_t cableDetection[8] = {};
    uint8_t info81 = 0;
    bool bInfo64 = false;
    bool bInfo65Bit3 = false;
    uint8_t info80 = 0;
    bool bInfo112Bit0 = false;
    bool bFactoryCaliCoef = false;
    bool bFactoryRcvParam = false;
    bool bPreSavePicture = false;
    bool bInfo112Bit3 = false;
    uint8_t info71 = 0;
    uint8_t info70 = 0;
    uint8_t info72 = 0;
    uint8_t multiBlendline = 0;

    // Capabilities the basic-parameter writer asks the first card for.
    // Bit 7: data remapping supported; bits 0-3: the size code of its table.
    uint8_t dataRemapping = 0;
    uint8_t multiModuleParam = 0;  // non-zero: the multi-module route item is taken
    uint8_t extendFlashOne = 0;    // non-zero: the first flash extension is there
    uint8_t extendFlashTwo = 0;    // non-zero: the second one too
    uint8_t capability = 0;        // bit 6: the card uses the chips' real pin numbers

    // What the calibration transfer asks of a card. Byte A: 0x04 SDRAM and
    // quick transfer, 0x40 14-bit calibration, 0x80 16-bit FCCL. Memory-size
    // byte bits 1-2 and byte B bits 1-2: the 4-bit card-memory size code.
    // Byte B also: 0x06 extended 8-bit, 0x10 double calibration, 0x80 the
    // newer 14-bit chroma kind. Save-finished bit 0x02: SDRAM data is in flash.
    uint8_t caliCapA = 0;
    uint8_t caliMemSize = 0;
    uint8_t caliCapB = 0;
    uint8_t caliSaveFinished = 0;
    uint8_t caliChromaArea = 0;  // second 14-bit chroma area, units of 0x20000

    // Order of the card list: sender (unsigned), port, receiver index; a
    // null record never orders before another.
    static bool CompareLess(const SRcvCardInfo* a, const SRcvCardInfo* b) {
        if (!a || !b) return a && !b;
        if (a->senderID != b->senderID) return a->senderID < b->senderID;
        if (a->portIndex != b->portIndex) return a->portIndex < b->portIndex;
        return a->rcvIndex < b->rcvIndex;
    }
};

// The module-state and module-monitor records of a card; their module data
// follows the card's address.
struct SRcvModuleStateInfo {
    uint32_t nSenderID = 0;
    uint32_t nPortID = 0;
    uint32_t nRcvIndex = 0;
    int64_t rcArea[4] = {};                     // left, top, right, bottom of the card's area
    std::vector<SModuleStateInfo*> vecModules;  // owned

    SRcvModuleStateInfo() = default;
    SRcvModuleStateInfo(const SRcvModuleStateInfo&) = delete;
    SRcvModuleStateInfo& operator=(const SRcvModuleStateInfo&) = delete;
    ~SRcvModuleStateInfo() {
        for (SModuleStateInfo* m : vecModules) delete m;
    }
};
struct SRcvModuleMonitorInfo {
    uint32_t nSenderID = 0;
    uint32_t nPortID = 0;
    uint32_t nRcvIndex = 0;
    SModuleMonitorItem* pItems = nullptr;  // owned, nItemCount entries
    int32_t nItemCount = 0;

    SRcvModuleMonitorInfo() = default;
    SRcvModuleMonitorInfo(const SRcvModuleMonitorInfo&) = delete;
    SRcvModuleMonitorInfo& operator=(const SRcvModuleMonitorInfo&) = delete;
    ~SRcvModuleMonitorInfo() { delete[] pItems; }
};

// Which card fields a quick detection asks for.
enum RcvInfoUseType : int32_t {
    enRcvInfoUseDetect = 10,
    enRcvInfoUseMonitor = 11,
    enRcvInfoUseSoftEdge = 24,
};

constexpr int kQuickDetectRcvInfoCapacity = 10240;

// Quick detection of the cards of one port (or all ports).
struct SQuickDetectRcvsParam {
    RcvInfoUseType useType = enRcvInfoUseDetect;
    // Borrowed pointers to the stored records, in detection order.
    SRcvCardInfo* rcvInfos[kQuickDetectRcvInfoCapacity] = {};
    // In: the usable entries of rcvInfos; out (batch mode): the cards found.
    int32_t count = kQuickDetectRcvInfoCapacity;
    SProgressWatcherEx2* pWatcher = nullptr;
};

struct SDetectOneRcvParam {
    SRcvCardInfo* pRcvInfo = nullptr;  // the stored record, borrowed
};

// One faulty pixel.
struct SPiexInfo {
    uint8_t sender = 0;
    uint8_t port = 0;
    uint16_t rcvIndex = 0;
    uint16_t x = 0;
    uint16_t y = 0;
    uint8_t colour = 0;
};

struct SPixelDetectInfoParam {
    SPiexInfo* pPixels = nullptr;
    int32_t total = 0;  // in: capacity of pPixels; out: records stored
    uint8_t mode = 0;
    SProgressWatcherEx2* pWatcher = nullptr;
};

// Read-back of a stored image: in, *pLength the buffer's size; out, the
// image length.
struct SRcvLayoutMappingParam {
    unsigned char* pBuffer = nullptr;
    uint32_t* pLength = nullptr;
};
struct SRcvParamInfo {
    unsigned char* pBuffer = nullptr;
    uint32_t* pLength = nullptr;
};

// Reload request: bits 0-2 keep the first three reload bytes from being set,
// bits 3 and 4 set the last two; bit 7 asks for the other reload command.
struct SLocalParamInfo {
    uint8_t flags = 0;
};
