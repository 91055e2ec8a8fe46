#pragma once
// Types the device engine shares with its callers: set identities, connection
// kinds, progress kinds and the summaries the manager hands out.
#include <cstdint>
#include <cstring>

#include "HwCommonDef.h"

// 16-byte identity of a device set, random per set.
struct GUID {
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];
};

inline bool operator==(const GUID& a, const GUID& b) {
    return std::memcmp(&a, &b, sizeof(GUID)) == 0;
}
inline bool operator!=(const GUID& a, const GUID& b) {
    return !(a == b);
}

// High nibble: transport (0x00 USB, 0x10 TCP, 0x20 UDP, 0x30/0x40 special);
// low nibble: linkage (0 USB, 1 cascade, 2 star-network link), also the rank.
enum EnPrcSetCnntType : int32_t {
    enCnntUSB = 0,
    enCnntTCPCascade = 17,
    enCnntTCPStarNet = 18,
    enCnntUDPCascade = 33,
    enCnntUDPStarNet = 34,
    enCnntUSBSpecial = 51,
    enCnntSimulate = 68,
};

enum EnPrcSubClass : int32_t {
    enPrcSubNormal = 0,
    enPrcSubPlayBox = 1,
};

// Discovery strategy as the manager stores it.
enum EnDetectStrategy : int32_t {
    enDetectUSBFirst = 0,
    enDetectUSBAndNet = 1,
    enDetectSpecifiedIP = 2,
    enDetectNone = 3,
};

// The 17 kinds of long operation, each with its progress record.
enum EnThreadFuncType : int32_t {
    enTfDiscovery = 0,
    enTfReserved1 = 1,
    enTfQuickDetectRcv = 2,
    enTfModuleMonitorDetect = 3,
    enTfModuleStateDetect = 4,
    enTfLayout = 5,
    enTfBasicParam = 6,
    enTfSeamCoef = 7,
    enTfModuleLabel = 8,
    enTfSaveCaliCoef = 9,
    enTfRcvFCCLToFlash = 10,
    enTfReadbackCaliCoef = 11,
    enTfPixelDetect = 12,
    enTfFuncCardReset = 13,
    enTfPicture = 14,
    enTfFlashTransfer = 15,
    enTfUpgrade = 16,
    enTfCount = 17,
};

// Operation codes are 16-bit values carried in 32 bits; the families define
// most of them, the engine core distinguishes these.
using EnOperator = uint32_t;
constexpr EnOperator enOpDetect = 0x8000;
constexpr EnOperator enOpDetect2 = 0x8002;
constexpr EnOperator enOpLayoutWriteS = 0x8064;
constexpr EnOperator enOpQuickDetectRcv = 0x807E;
constexpr EnOperator enOpSendToRcv = 0x807F;
constexpr EnOperator enOpQuickRead = 0x8080;
constexpr EnOperator enOpNetCardRead1 = 0x8081;
constexpr EnOperator enOpNetCardRead2 = 0x8082;
constexpr EnOperator enOpFpgaRead = 0x8088;
constexpr EnOperator enOpWebInfo = 0x80C1;
// Memory reads whose answer names no page: a card's memory, a sender's
// flash.
constexpr EnOperator enOpReadCardMemory = 0xFF09;
constexpr EnOperator enOpFlashRead = 0x8058;

// Summary of one device set.
struct SDeviceSetInfo {
    GUID id{};
    EnPrcSetCnntType cnntType = enCnntUSB;
    EnPrcClass prcClass = enSenderZ;
    int32_t reserved1 = 0;
    uint32_t prcType = 0;
    uint32_t ipAddr = 0;
    int32_t reserved2 = 0;
};

// Play-box summary of a set, copied from its device record.
struct SPlayBoxDiscoveryInfo {
    char name[256];
    char password[32];
    char ipText[16];
    char type[16];
    char serial[32];
    char version[16];
    uint8_t flags[3];  // [2]: attached over USB networking
    uint8_t extra[16];
};

// Record of a manually added device; its contents belong to the caller.
struct SMAPrcInfo;
