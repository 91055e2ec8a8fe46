#pragma once
// Records of the receiver operations that set, store and read the cards'
// parameters, EEPROM items, seam data, flash tables, factory copies and
// calibration transfers. Plain structures filled by the caller; every
// pointer in them is borrowed and must stay valid until the operation (for
// a long operation, its progress record) has finished.
#include <cstdint>

#include "HwCommonDef.h"

class CHWParamReceiver;
class CHWParamRcvGeneral;
struct S9FloatCoef;
struct SProgressWatcherEx2;

// ---- parameter sending and single-packet commands ----

struct SSetBasicParam {
    CHWParamRcvGeneral* pRcvGeneral = nullptr;
    uint32_t packFlags =
        0;  // pack groups of the real-time send; 0x20000 converts multi-module data
};

struct SBasicAndLayoutParam {
    CHWParamReceiver* pParamReceiver = nullptr;  // parameter model with its layout
};

// One card's own area (right and bottom exclusive; low 16 bits stored) and
// its output offsets, at most 64 bytes.
struct SRcvCtrlArea {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    const uint8_t* pOutputOffset = nullptr;
    uint16_t outputOffsetLen = 0;
};

struct SReadChipRegisterParam {
    uint8_t regIndex = 0;
    uint8_t* pReply = nullptr;
    // Bytes the caller's buffer holds; the reply is never copied beyond them.
    uint32_t replySize = 1;
};

struct SChipCmdInfo {
    uint8_t cmd[4] = {};  // sent in order
};

struct SMarkRcvCnntMappingEnable {
    uint8_t bEnable = 0;  // 1 on, 0 off
};
struct SMarkRcvPositionEnable {
    uint8_t bEnable = 0;
};

struct SRcvBatchControlParam {
    const uint8_t* pSelect = nullptr;  // 256-byte selection block, sent as it is
};

// 101 bytes whose places in the packet are fixed; their meaning is the card's.
struct SSmartSettingParam {
    uint8_t bytes[101] = {};
};

// ---- EEPROM items (the engine carries the values unchanged) ----

struct SEepromByteItem {
    uint8_t value = 0;
};
struct SEepromGamutAdjEnable : SEepromByteItem {};
struct SEepromCalibrationStatus : SEepromByteItem {};
struct SEepromNoInputShowInfo : SEepromByteItem {};
struct SEepromTurnOnScreenShow : SEepromByteItem {};
struct SEepromCaliCoefFrom : SEepromByteItem {};
struct SEepromSeamEnable : SEepromByteItem {};
struct SEepromLight : SEepromByteItem {};
struct SEeprom14WayOpenFlag : SEepromByteItem {};
struct SEepromGammaCaliStatus : SEepromByteItem {};
struct SEepromPlusDoubleCaliEnable : SEepromByteItem {};
struct SEepromParamSwitch : SEepromByteItem {};
struct SEepromPlusChipLowBrightCaliEnable : SEepromByteItem {};
struct SEepromPowerOffBrightCoef : SEepromByteItem {};
struct SEepromCurrentBrightFlag : SEepromByteItem {};
struct SEepromScreenShake : SEepromByteItem {};

struct SEepromThreeBytes {
    uint8_t values[3] = {};  // in EEPROM order
};
struct SEepromWhiteBalanceAdj : SEepromThreeBytes {};
struct SEepromVoidLineInfo : SEepromThreeBytes {};
struct SEepromPlusChipLowBrightCaliUniformity : SEepromThreeBytes {};

struct SEepromPresetTempInfo {
    uint8_t values[2] = {};
};
struct SEepromEMCInfo {
    uint16_t value = 0;  // stored in native (little-endian) order
};
struct SEepromRcvCardName {
    char name[16] = {};  // not necessarily terminated
    uint32_t extra = 0;
};
struct SEepromGXCustomFCCL {
    uint64_t value64 = 0;
    uint32_t value32 = 0;
};
struct SEepromExtendDataOffset {
    uint8_t outputOffset[32] = {};
};
struct SEepromCtrlAreaOffset {
    uint16_t left = 0;
    uint16_t top = 0;
    uint16_t right = 0;
    uint16_t bottom = 0;
    uint16_t reserved = 0;
    uint8_t outputOffset[32] = {};
};
struct SEepromColorGamutCoef {
    float coef[9] = {};  // each 0 to 1
};
struct SEepromColorGamutCoefEx {
    uint8_t bEnable = 0;
    float coef[9] = {};
};
struct SEepromFourDeseamParam {
    uint8_t* pData = nullptr;  // five bytes: a 32-bit value (native order), one byte
};
struct SEepromMultiSeamData {
    uint8_t mode = 0;
    int16_t value1 = 0;
    int16_t value2 = 0;
    int16_t value3 = 0;
    int16_t value4 = 0;
    int16_t value5 = 0;
    int16_t value6 = 0;
    int16_t value7 = 0;
};
struct S14WayColorData {
    uint8_t bytes[1028] = {};  // 4-byte head, 1024 data bytes
};

// ---- seam coefficients and CRC checks ----

struct SSeamCoefFloatData {
    float* pCoef = nullptr;  // width x height, row by row; clamped values written back
    int count = 0;
    SProgressWatcherEx2* pWatcher = nullptr;
};
struct SSeamCoefByteData {
    SRect rect;  // right and bottom exclusive
    uint8_t* pData = nullptr;
    bool bStore = false;
};
struct SSeamCoefManualData {
    uint8_t value = 0;
    uint8_t flag = 0;
};
// Ranges: rangeCount pairs of 32-bit start address and length; at most 13.
struct SClearRcvCrcFlagParam {
    uint8_t packetCode = 0;
    uint32_t crc = 0;
    bool bExecute = false;
    bool bOption = false;
    uint8_t rangeCount = 0;
    const uint32_t* pRanges = nullptr;
};
struct SExecuteRcvCrcCheckParam {
    uint8_t packetCode = 0;
    uint32_t crc = 0;
    bool bOption = false;
    uint8_t rangeCount = 0;
    const uint32_t* pRanges = nullptr;
};

// ---- factory copies ----

struct SRestoreFactoryParam {
    uint8_t head[8] = {};  // not read by the engine
    SProgressWatcherEx2* pWatcher = nullptr;
};
struct SRestoreFactoryCalibrationCoef {
    uint8_t head[8] = {};
    SProgressWatcherEx2* pWatcher = nullptr;
};
struct SRcvParamSwitchToFactoryArea {
    uint8_t areaSelect = 0;
};

// ---- flash tables ----

struct SGammaTableMapping {
    uint8_t* pData = nullptr;
    int needLen = 0;  // 393216 (three tables of 65536 16-bit entries) for a write
    uint8_t paramSwitch = 0;
};
struct SRealTimeGammaTableParam {
    CHWParamRcvGeneral* pRcvGeneral = nullptr;
};
struct SCurrentBrightTable {
    uint8_t* pData = nullptr;
    int len = 0;  // at most 4096
    bool bFirstArea = true;
};
struct SCurrentBrightParam {
    uint8_t value64[8] = {};
    uint16_t value16 = 0;
};
struct SRcvDacParam {
    uint8_t* pData = nullptr;
    int len = 0;  // at most 4096
};
struct SRcvFCCLParam {
    SProgressWatcherEx2* pWatcher = nullptr;
    uint8_t* pData = nullptr;
    int len = 0;  // at most 65536
};
struct SColourGamutOriginal {
    uint8_t head[8] = {};  // not read by the engine
    uint32_t values[12] = {};
};

// ---- calibration transfers ----

struct SSendOrSaveCaliCoefParam {
    SProgressWatcherEx2* pWatcher = nullptr;
    bool bAltFccl = false;
    bool bChroma = false;
    bool bOption1 = false;
    bool bOption2 = false;
    uint8_t optionByte = 0;
    bool bOption3 = false;
};
struct SReadCaliCoefParam {
    SProgressWatcherEx2* pWatcher = nullptr;
    bool bReadOption1 = false;
    bool bReadOption2 = false;
    bool bFcclOption = false;
    uint8_t readOptionByte = 0;
    bool bReadOption3 = false;
    S9FloatCoef* pCoef = nullptr;
};
