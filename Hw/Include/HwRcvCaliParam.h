#pragma once
// Records handed to the receiver operations that save calibration
// coefficients or FCCL data to cards and modules, read them back, or store
// a block of picture data in one card.
#include <cstdint>

struct SProgressWatcherEx2;
struct S9FloatCoef;

struct SSendOrSaveCaliCoefParam {
    SProgressWatcherEx2* pWatcher = nullptr;
    bool bAltFccl = false;  // FCCL to cards: send for immediate use instead of saving
    bool bChroma = false;
    bool bOption1 = false;   // the signed 14-bit brightness form
    bool bOption2 = false;   // FCCL: the chip byte, or through the SDRAM when sending
    uint8_t optionByte = 0;  // slot
    bool bOption3 = false;   // option
};

struct SReadCaliCoefParam {
    SProgressWatcherEx2* pWatcher = nullptr;
    bool bReadOption1 = false;     // chroma
    bool bReadOption2 = false;     // packed
    bool bFcclOption = false;      // FCCL reads: the chip byte
    uint8_t readOptionByte = 0;    // bank
    bool bReadOption3 = false;     // sub-bank
    S9FloatCoef* pCoef = nullptr;  // caller's array, one record per pixel
};

struct SPictureSaveParam {
    uint8_t pictureIndex = 0;
    const unsigned char* pData = nullptr;
    int32_t nLength = 0;
    int32_t nUnitsDone = 0;
    int32_t nUnitsTotal = 0;
    SProgressWatcherEx2* pWatcher = nullptr;
};
