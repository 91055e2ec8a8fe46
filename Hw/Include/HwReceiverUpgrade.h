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

// Quick detection of the cards' upgrade state.
struct SRcvUpgradeDetectInfo {
    int32_t nSender = 0;
    int32_t nPort = 0;
    int32_t nRcvIndex = 0;  // the card's position in the answer
    uint8_t bValid = 0;     // bit 1 of the answer's status byte
    uint8_t abyInfo[2] = {};
    uint8_t abFlag[4] = {};  // bits 0 to 3 of answer byte 18
    uint8_t byInfo19 = 0;
    uint16_t awInfo[3] = {};  // answer bytes 21-22, 23-24, 25-26, first byte low
};

struct SQuickDetectRcvUpgradeParam {
    uint8_t abySelector[2] = {};
    SRcvUpgradeDetectInfo* pInfos = nullptr;
    int32_t nCount = 0;  // in: capacity of pInfos; out: entries filled
};

struct SQuickUpgradeRcvParam {
    SProgressWatcherEx2* pWatcher = nullptr;
    uint32_t nFlags = 0;  // bit 1: program area 13 instead of 4
    const unsigned char* pData = nullptr;
    uint32_t nLength = 0;
    uint8_t bOnePort = 0;
    uint8_t bBackup = 0;
    int32_t nItemCount = 0;
    int32_t nProgressTotal = 0;
    SRcvUpgradeItem* pItems = nullptr;
};

struct SSlowUpgradeRcvParam {
    SProgressWatcherEx2* pWatcher = nullptr;
    int32_t nMode = 0;      // low two bits; 3 selects the second command set
    uint32_t nCommand = 0;  // low byte: the packet code when the mode is not 3
    uint32_t nStartAddress = 0;
    const unsigned char* pData = nullptr;
    uint32_t nLength = 0;
    uint8_t bAllAtOnce = 0;
    int32_t nItemCount = 0;
    int32_t nProgressTotal = 0;
    SRcvUpgradeItem* pItems = nullptr;
};

struct SWriteFontOrLogoToRcvLcdParam {
    SProgressWatcherEx2* pWatcher = nullptr;
    const unsigned char* pData = nullptr;
    int32_t nLength = 0;
    int32_t nItemCount = 0;
    uint8_t bFont = 0;  // set: a font; clear: a logo
    SRcvUpgradeItem* pItems = nullptr;
};

// Store the picture held in the cards' SDRAM: 4 bytes a point.
struct SPictureSaveParamEx {
    int32_t nWidth = 0;
    int32_t nHeight = 0;
    int32_t nReserved = 0;
    SProgressWatcherEx2* pWatcher = nullptr;
};
