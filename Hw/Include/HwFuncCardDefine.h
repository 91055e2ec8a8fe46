#pragma once
// Records of the function cards and fibre converters behind a sender's
// output ports: what detection learns of them and the parameters of their
// setters and upgrades.
#include <cstdint>

struct SProgressWatcherEx2;

// Relay automatic control: two head bytes, then per relay two bytes and a
// 16-bit value.
struct SRelayAutoCtrlInfo {
    uint8_t head[2];
    struct SRelay {
        uint8_t first;
        uint8_t second;
        uint16_t value;
    } relays[7];
};
static_assert(sizeof(SRelayAutoCtrlInfo) == 30, "relay control record is 30 bytes");

// One relay timing table: three head bytes, then ten 12-byte entries.
struct SRelayTimingCtrlSet {
    uint8_t head[3];
    uint8_t entries[10][12];
};
static_assert(sizeof(SRelayTimingCtrlSet) == 123, "timing table is 123 bytes");

struct SRelayNameInfo {
    uint8_t bytes[448];
};
struct SBrightCurveParam {
    uint8_t bytes[1040];
};
struct SLuxmeterTableParam {
    uint8_t bytes[544];
};
struct SSetRelayManuallyParam {
    uint8_t bytes[3];
};
struct SSaveFuncCardParam {
    uint8_t group;  // the parameter group the card stores
};

// The card clock: 0, year - 2000, month 1..12, day, hour, minute, second,
// weekday (1 Monday .. 7 Sunday).
struct SFuncCardTime {
    uint8_t reserved;
    uint8_t year;
    uint8_t month;
    uint8_t day;
    uint8_t hour;
    uint8_t minute;
    uint8_t second;
    uint8_t weekday;
};
static_assert(sizeof(SFuncCardTime) == 8, "card clock record is 8 bytes");

struct SResetFactoryParam {
    SProgressWatcherEx2* pWatcher = nullptr;  // null: run on the caller's thread
};

// Not read by the detection of one card.
struct SDetectOneFcParam {
    uint32_t reserved = 0;
};

struct SFuncCardUpgrade {
    unsigned char* pData = nullptr;  // the image (a read-back buffer for reads)
    int32_t length = 0;              // bytes
    uint8_t operation = 0;           // 11: the FPGA area at page 0x1F00
    int32_t address = 0;             // first 256-byte page
    int32_t subAddress = 0;          // byte within the page
};

// What detection learns of one function card. The fields without a use of
// their own here are carried for the callers.
struct SNewFuncCardInfo {
    uint8_t rawBlock[292];  // the old kind's full answer block
    uint32_t senderID;
    uint8_t port;
    uint32_t cardIndex;
    uint8_t versionBytes[2];
    uint8_t statusByte;
    uint8_t isNewKind;
    uint8_t isShortKind;
    uint8_t hasClock;
    uint16_t clockYear;
    uint8_t clockMonthToSecond[5];  // month, day, hour, minute, second
    uint16_t typeWord;
    uint8_t typeByte;
    uint8_t sensorFlags[4];
    uint8_t optionFlag;
    uint8_t extraBlock[128];
    uint8_t enableFlags[2];
    uint8_t lightMode;
    uint8_t lightParam;
    uint8_t lightValues[11];
    uint16_t lightWords[2];
    uint8_t relayStates[7];
    uint8_t relayGroupFlags[4];
    uint8_t timingGroupFlags[4];
    SRelayAutoCtrlInfo relayAutoCtrl;
    SRelayTimingCtrlSet relayTimings[4];
    SRelayNameInfo relayNames;
};

// Fibre converters.
struct SFiberSRDetectInfo {
    uint8_t headBytes[3];
    uint8_t answerKind;  // always 8
    uint8_t stateByte;
    uint8_t versionBytes[2];
    uint32_t valueA;
    uint32_t valueSum;  // valueB plus the 16-bit count after it
    uint32_t valueB;
    uint8_t linkFlags[3];
    uint8_t linkByte;
    uint8_t detail[264];
    uint16_t tailWord;
};

struct SDetectFiberSRParam {
    uint8_t target = 0;
    uint8_t param1 = 0;
    uint8_t param2 = 0;
    SFiberSRDetectInfo* pInfo = nullptr;  // the caller's result record
};

struct SClearFiberPacketCount {
    uint8_t target = 0;
    uint8_t param1 = 0;
    uint8_t param2 = 0;
};

struct SUpgradeFiberState {
    uint8_t state = 0;  // 10 or 11 carry their fixed block
    uint8_t param1 = 0;
    uint8_t param2 = 0;
    uint32_t* pPorts = nullptr;
    int portCount = 0;
};

struct SUpgradeFiber {
    uint8_t target = 0;
    uint8_t param1 = 0;
    uint8_t param2 = 0;
    const unsigned char* pData = nullptr;
    uint32_t length = 0;  // bytes
    uint32_t* pPorts = nullptr;
    int portCount = 0;
    uint32_t address = 0;  // flash start; its high 16 bits are the first 64 KiB sector
    SProgressWatcherEx2* pWatcher = nullptr;
};
