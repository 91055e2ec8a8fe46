#pragma once
// Records of the modules behind the receiving cards: their detection, labels,
// flash, program upgrade and commands.
#include <cstdint>

struct SProgressWatcherEx2;

// A module on one card: data group 0 to 31, module number 0 to 7.
struct SModuleAddress {
    int32_t nGroup = 0;
    int32_t nModule = 0;
};

// One module as the module-state detection found it.
struct SModuleStateInfo {
    uint8_t byGroup = 0;
    uint8_t byModule = 0;
    uint8_t bFlagged = 0;      // the module's bit in the card's answer
    uint8_t bAnswered = 0;     // the card answered with module data
    uint8_t bValid = 0;        // set by a refresh
    int64_t rcModule[4] = {};  // x, y, x + width, y + height
    int32_t nInfoLength = 0;
    unsigned char abyModuleInfo[512] = {};
};

// The monitoring values of one module.
struct SModuleMonitorItem {
    uint8_t bValid = 0;
    uint8_t bAnswered = 0;
    uint8_t byGroup = 0;
    uint8_t byModule = 0;
    float fTemperature = 0;  // degrees
    float fHumidity = 0;     // percent
    float fVoltage = 0;      // volts
    uint32_t dwInfo24 = 0;
    uint16_t wInfo28 = 0;
    uint8_t bFlag32 = 0;
    uint8_t bFlag33 = 0;
    int32_t nInfo34 = 0;
    uint16_t wInfo38 = 0;
    uint8_t byInfo40 = 0;
    unsigned char abyReserved[8] = {};
};

#pragma pack(push, 1)
// byMode: 1 detect, 2 refresh, 8 read one module's information block.
struct SDetectModuleStateParam {
    uint8_t byMode = 1;
    uint8_t byRcvIndex = 0;
    uint8_t byGroup = 0;
    uint8_t byModule = 0;
    struct SRcvModuleStateInfo* apStateInfo[1024] = {};  // borrowed
    int32_t nStateCount = 0;
    uint8_t byReserved = 0;
    SProgressWatcherEx2* pWatcher = nullptr;
};

struct SQuickDetectModuleMonitorParam {
    unsigned char abyReserved[8197] = {};
    SProgressWatcherEx2* pWatcher = nullptr;
};
#pragma pack(pop)

// One module label: 512 bytes kept in the first two pages of the module's
// flash.
struct SModuleLable {
    int32_t nSender = 0;
    int32_t nPort = 0;
    int32_t nRcvIndex = 0;
    SModuleAddress address;
    unsigned char abyLabel[512] = {};
};

struct SModuleLableOPParam {
    SProgressWatcherEx2* pWatcher = nullptr;
};

struct SUpgradeModuleProgramParam {
    SProgressWatcherEx2* pWatcher = nullptr;
    const unsigned char* pData = nullptr;
    uint32_t nLength = 0;
    uint32_t nStartAddress = 0;  // upper 16 bits: the first 64 KB sector
    uint8_t byCommand = 0;       // packet code of the module flash packets
};

// Module CRC commands; ranges are (start, length) pairs, at most 13.
struct SClearModuleCrcFlagParam {
    uint8_t byCommand = 0;
    bool bRangeFlag = false;
    uint8_t byCount = 0;
    const uint32_t* pRanges = nullptr;
    uint32_t nCrc = 0;
};
struct SExecuteModuleCrcCheckParam {
    uint8_t byCommand = 0;
    bool bRangeFlag = false;
    uint8_t byCount = 0;
    const uint32_t* pRanges = nullptr;
    uint32_t nCrc = 0;
};

struct SModuleSwitchParam {
    uint8_t bySwitch = 0;
    uint8_t byMode = 0;
};
struct SModuleMainTainParam {
    uint8_t byValue0 = 0;
    uint8_t byValue1 = 0;
};
