#pragma once
// The record of one found device and the creation record of a device set.
#include <cstdint>
#include <string>

#include "HwDeviceDefine.h"

class CDeviceChainIO;

// Default access password of a play-box record. A setting, not a constant
// in the code: it starts as the design's five-digit value, and the client
// sets it from its own settings (SetHwPlayBoxPassword). Null or empty text
// restores the starting value; text longer than the record's field is cut.
void SetPlayBoxDefaultPassword(const char* password);
std::string GetPlayBoxDefaultPassword();

struct SDeviceInfo {
    EnPrcSetCnntType cnntType;
    EnPrcClass prcClass;
    EnPrcSubClass prcSubClass;
    uint32_t prcType;
    uint32_t ipAddr;  // network byte order
    uint16_t port;
    CDeviceChainIO* pChainIO;
    char name[256];
    char password[32];
    char ipText[16];
    char type[16];
    char serial[32];
    char version[16];
    uint8_t flags[3];  // [1] answered twice, [2] attached over USB networking
    uint8_t extra[16];

    // The default record (USB discovery builds it).
    SDeviceInfo();
    // Every field zero, for records built from network answers.
    static SDeviceInfo* NewZeroed();
};

struct SCreateSetInfo {
    bool bEnableStarNet = true;
    EnPrcSetCnntType cnntType = enCnntUSB;
    EnPrcClass prcClass = enSenderS;
    EnPrcSubClass prcSubClass = enPrcSubNormal;
    uint32_t prcType = 0;
    CDeviceChainIO* pChainIO = nullptr;
    SPlayBoxDiscoveryInfo* pPlayBoxInfo = nullptr;
};

// Copies text into a fixed field, cut to fit and always terminated.
void CopyField(char* field, size_t size, const char* text);
template <size_t N>
void CopyField(char (&field)[N], const char* text) {
    CopyField(field, N, text);
}

// True for the processor classes a set can be built for.
bool IsServedPrcClass(int prcClass);
