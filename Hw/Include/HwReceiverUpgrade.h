#pragma once
// Records of the receiver program transfers, fonts, logos and pictures.
#include <cstdint>

struct SProgressWatcherEx2;

// One card taking part in an upgrade; wStatus: 3 erase failed, 4 write
// failed, 5 read-back failed or differs, 12 written, 14 kind-99 firmware.
struct SRcvUpgradeItem {
    uint16_t wIndex = 0;
    uint8_t byPort = 0;
    uint16_t wRcvIndex = 0;
    uint16_t wStatus = 0;
    unsigned char abyReserved[1020] = {};
};

struct SOtherRcvFirmwareUpgradeParam {
    SProgressWatcherEx2* pWatcher = nullptr;
    const unsigned char* pData = nullptr;
    uint32_t nLength = 0;  // at most 65536
    uint32_t nStartAddress = 0;
    uint32_t nKind = 0;
    int32_t nItemCount = 0;
    SRcvUpgradeItem* pItems = nullptr;
};

struct SQuickReadRcvUpgradeProgramParam {
    SProgressWatcherEx2* pWatcher = nullptr;
    unsigned char* pData = nullptr;
    uint32_t nLength = 0;  // in: bytes wanted; out: bytes received
    uint32_t nStartAddress = 0;
};

struct SWriteFontToRcvParam {
    SProgressWatcherEx2* pWatcher = nullptr;
    const unsigned char* pData = nullptr;
    int32_t nLength = 0;
    int32_t nItemCount = 0;
    SRcvUpgradeItem* pItems = nullptr;
};

struct SPreviewPictureParam {
    int32_t nReserved = 0;
    uint8_t byPictureIndex = 0;  // the stored picture to show
    SProgressWatcherEx2* pWatcher = nullptr;
};

struct SSlowReadRcvUpgradeProgramParam {
    SProgressWatcherEx2* pWatcher = nullptr;  // needs its notification object
    unsigned char* pData = nullptr;
    uint32_t nLength = 0;
    uint32_t nStartAddress = 0;
    uint8_t byCommand = 0;
};
