#include "ControlPackBuilderHelper.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "PackBytes.h"
#include "ResultCode.h"

using rcvpack::OneOf;
using rcvpack::PutBE16;
using rcvpack::PutBE32;
using rcvpack::PutLE32;

namespace {

constexpr uint32_t kStatusLen = 272;
constexpr uint32_t kShortLen = 128;
constexpr uint32_t kSdramChunk = 1024;
constexpr unsigned kCrcRoom = 13;  // 8-byte entries from byte 19 at the latest

unsigned char* Allocate(uint32_t* pLen, unsigned char** ppBuf, uint32_t len) {
    auto* p = new unsigned char[len]();
    *pLen = len;
    *ppBuf = p;
    return p;
}

// A zeroed packet with its code in byte 0 and the receiver in bytes 3-4;
// null when an out-parameter is missing.
unsigned char* Fixed(uint32_t* pLen, unsigned char** ppBuf, uint32_t len, uint8_t code,
                     uint16_t rcvIndex) {
    if (!pLen || !ppBuf) return nullptr;
    unsigned char* p = Allocate(pLen, ppBuf, len);
    p[0] = code;
    PutBE16(p + 3, rcvIndex);
    return p;
}

enum class ECopy {
    None,      // the operation carries no data, the length still sizes the packet
    IfGiven,   // copied when a data pointer is given
    Required,  // the packet must carry it: no pointer with a length is refused
};

// A packet whose data of dataLen bytes starts at byte `at`: the data's end
// plus `tail`, never below `minimum`. Lengths the packet cannot hold are
// refused before anything is allocated.
uint32_t DataPacket(uint32_t* pLen, unsigned char** ppBuf, uint8_t code, uint16_t rcvIndex,
                    uint32_t at, uint32_t tail, uint32_t minimum, const unsigned char* data,
                    int32_t dataLen, ECopy copy, unsigned char*& p) {
    p = nullptr;
    if (!pLen || !ppBuf) return RC_NULL_OUTPUT;
    if (dataLen < 0) return RC_BAD_ARGUMENT;
    if (copy == ECopy::Required && !data && dataLen > 0) return RC_NULL_OUTPUT;
    const uint64_t total = std::max<uint64_t>(minimum, uint64_t(at) + uint64_t(dataLen) + tail);
    if (total > uint64_t(std::numeric_limits<int32_t>::max())) return RC_BAD_ARGUMENT;
    p = Fixed(pLen, ppBuf, uint32_t(total), code, rcvIndex);
    if (copy != ECopy::None && data && dataLen > 0) std::memcpy(p + at, data, size_t(dataLen));
    return RC_OK;
}

// Status packet with data cut to what is left of its 272 bytes.
uint32_t CutData(uint32_t* pLen, unsigned char** ppBuf, uint8_t code, uint16_t rcvIndex,
                 uint32_t at, const unsigned char* data, int32_t dataLen, unsigned char*& p) {
    p = nullptr;
    if (!pLen || !ppBuf) return RC_NULL_OUTPUT;
    if (dataLen < 0) return RC_BAD_ARGUMENT;
    if (!data && dataLen > 0) return RC_NULL_OUTPUT;
    const uint32_t n = std::min<uint32_t>(uint32_t(dataLen), kStatusLen - at);
    p = Fixed(pLen, ppBuf, kStatusLen, code, rcvIndex);
    if (n) std::memcpy(p + at, data, n);
    return RC_OK;
}

uint8_t CrcMode(bool first) {
    return first ? 0x81 : 0x82;
}

// The CRC packets' shared part: value low byte first, the inverted second
// flag, the count and the entries, each word high byte first.
uint32_t CrcPacket(uint32_t* pLen, unsigned char** ppBuf, uint8_t code, uint16_t rcvIndex,
                   uint8_t entryCount, const uint32_t* entries, uint32_t value, uint32_t valueAt,
                   uint8_t secondByte, unsigned char*& p) {
    p = nullptr;
    if (!pLen || !ppBuf || !entries) return RC_NULL_OUTPUT;
    if (entryCount > kCrcRoom) return RC_BAD_ARGUMENT;
    p = Fixed(pLen, ppBuf, kShortLen, code, rcvIndex);
    PutLE32(p + valueAt, value);
    p[valueAt + 4] = secondByte;
    p[valueAt + 5] = entryCount;
    unsigned char* e = p + valueAt + 6;
    for (unsigned i = 0; i < 2u * entryCount; ++i) PutBE32(e + 4 * i, entries[i]);
    return RC_OK;
}

// Function-card requests: the card index in byte 4.
unsigned char* FunCard(uint32_t* pLen, unsigned char** ppBuf, uint32_t len, uint8_t code,
                       int32_t cardIndex) {
    unsigned char* p = Fixed(pLen, ppBuf, len, code, 0);
    if (p) p[4] = uint8_t(cardIndex);
    return p;
}

}  // namespace

// ---- Detection and status ----

uint32_t BuildDetectRcvCard(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex) {
    return Fixed(pLen, ppBuf, kStatusLen, 0x07, rcvIndex) ? RC_OK : RC_NULL_OUTPUT;
}

uint32_t BuildQucikDetectRcvCard(uint32_t* pLen, unsigned char** ppBuf) {
    unsigned char* p = Fixed(pLen, ppBuf, kStatusLen, 0x07, 0xFFFF);
    if (!p) return RC_NULL_OUTPUT;
    p[5] = 0xFF;
    p[6] = 0x01;
    return RC_OK;
}

uint32_t BuildQucikDetectRcvCardEx(uint32_t* pLen, unsigned char** ppBuf, uint8_t kind,
                                   const unsigned char* data, int32_t dataLen) {
    unsigned char* p;
    const uint32_t rc = CutData(pLen, ppBuf, 0x07, 0xFFFF, 13, data, dataLen, p);
    if (rc != RC_OK) return rc;
    p[5] = 0xFF;
    p[6] = 0x01;
    PutLE32(p + 8, 0x97835743u);
    p[12] = kind;
    return RC_OK;
}

uint32_t BuildDetectRcvCardPin(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex) {
    return Fixed(pLen, ppBuf, kStatusLen, 0x16, rcvIndex) ? RC_OK : RC_NULL_OUTPUT;
}

uint32_t BuildDetectLinesCheck(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                               uint8_t first, uint16_t second) {
    unsigned char* p = Fixed(pLen, ppBuf, kStatusLen, 0x70, rcvIndex);
    if (!p) return RC_NULL_OUTPUT;
    p[5] = first;
    PutBE16(p + 6, second);
    return RC_OK;
}

uint32_t BuildRcvRTCTime(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                         const unsigned char* data, uint16_t dataLen) {
    unsigned char* p;
    return CutData(pLen, ppBuf, 0x15, rcvIndex, 6, data, dataLen, p);
}

uint32_t BuildClearPackCount(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex) {
    return Fixed(pLen, ppBuf, kStatusLen, 0x09, rcvIndex) ? RC_OK : RC_NULL_OUTPUT;
}

uint32_t BuildDetectControlCard(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex) {
    return Fixed(pLen, ppBuf, kStatusLen, 0xE7, rcvIndex) ? RC_OK : RC_NULL_OUTPUT;
}

// ---- Short commands ----

uint32_t BuildHwProgramWritable(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                bool enable) {
    unsigned char* p = Fixed(pLen, ppBuf, kShortLen, 0x20, rcvIndex);
    if (!p) return RC_NULL_OUTPUT;
    p[5] = enable ? 0xFF : 0x00;
    return RC_OK;
}

uint32_t BuildHwProgramWritable2(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                 bool enable) {
    unsigned char* p = Fixed(pLen, ppBuf, kShortLen, 0x23, rcvIndex);
    if (!p) return RC_NULL_OUTPUT;
    p[5] = enable ? 0xFF : 0x00;
    return RC_OK;
}

uint32_t BuildModuleWritable(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex, bool enable,
                             uint8_t module1, uint8_t module2) {
    unsigned char* p = Fixed(pLen, ppBuf, kShortLen, 0x0F, rcvIndex);
    if (!p) return RC_NULL_OUTPUT;
    p[5] = enable ? 0x34 : 0x33;
    p[7] = module1;
    p[8] = module2;
    return RC_OK;
}

uint32_t BuildRcvSetringStep(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                             uint8_t first, uint8_t second) {
    unsigned char* p = Fixed(pLen, ppBuf, kShortLen, 0x40, rcvIndex);
    if (!p) return RC_NULL_OUTPUT;
    p[5] = first;
    p[6] = second;
    return RC_OK;
}

uint32_t BuildRcvStorageErase(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                              uint16_t firstBlock, uint16_t secondBlock) {
    unsigned char* p = Fixed(pLen, ppBuf, kShortLen, 0x30, rcvIndex);
    if (!p) return RC_NULL_OUTPUT;
    p[5] = 1;
    PutBE16(p + 6, firstBlock);
    PutBE16(p + 8, secondBlock);
    return RC_OK;
}

uint32_t BuildDetectPixelInfo(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                              uint8_t first, uint8_t second, uint8_t offsetFlag, uint8_t base,
                              uint16_t value) {
    unsigned char* p = Fixed(pLen, ppBuf, kShortLen, 0x0C, rcvIndex);
    if (!p) return RC_NULL_OUTPUT;
    p[6] = first;
    p[7] = second;
    PutBE16(p + 8, value);
    p[10] = offsetFlag ? uint8_t(base + 4) : base;
    return RC_OK;
}

uint32_t BuildDetectPixelInfoEx(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                uint8_t mode, uint8_t value) {
    unsigned char* p = Fixed(pLen, ppBuf, kShortLen, 0x0C, rcvIndex);
    if (!p) return RC_NULL_OUTPUT;
    p[5] = mode;
    p[6] = value;
    return RC_OK;
}

uint32_t BuildGuiXinCmdTestInfo(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                uint8_t cmd1, uint8_t cmd2, uint8_t cmd3, uint8_t cmd4) {
    unsigned char* p = Fixed(pLen, ppBuf, kShortLen, 0x75, rcvIndex);
    if (!p) return RC_NULL_OUTPUT;
    p[5] = cmd1;
    p[6] = cmd2;
    p[7] = cmd3;
    p[8] = cmd4;
    return RC_OK;
}

uint32_t BuildRcvCardParamSelectionPack(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                        uint8_t first, uint8_t second) {
    unsigned char* p = Fixed(pLen, ppBuf, kShortLen, 0xEA, rcvIndex);
    if (!p) return RC_NULL_OUTPUT;
    p[6] = first;
    p[7] = second;
    return RC_OK;
}

uint32_t BuildReadQuicklyPack(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                              uint8_t readMode, int32_t source, uint8_t third, uint32_t address,
                              uint32_t length, uint16_t index, bool high) {
    unsigned char* p = Fixed(pLen, ppBuf, kShortLen, 0x1A, rcvIndex);
    if (!p) return RC_NULL_OUTPUT;
    p[5] = readMode;
    p[6] = uint8_t(source);
    p[7] = third;
    PutBE16(p + 8, index);
    PutBE32(p + 10, length);
    PutBE32(p + 14, address);
    p[18] = high ? 0x80 : 0x00;
    return RC_OK;
}

uint32_t BuildSaveCaliDataByRcv(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                uint8_t first, uint8_t second, uint8_t third) {
    unsigned char* p = Fixed(pLen, ppBuf, 64, 0x24, rcvIndex);
    if (!p) return RC_NULL_OUTPUT;
    p[5] = first;
    p[10] = second;
    p[11] = third;
    return RC_OK;
}

uint32_t BuildSeamCorrectByManualSwitch(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                        uint8_t operation, uint8_t value, bool on) {
    unsigned char* p = Fixed(pLen, ppBuf, 20, 0x58, rcvIndex);
    if (!p) return RC_NULL_OUTPUT;
    p[5] = operation;
    p[6] = value;
    p[7] = on ? 1 : 0;
    return RC_OK;
}

// ---- Flash, storage and data transfers ----

namespace {

// Bytes 5-9 of the card and control-card flash packets.
void FlashFields(unsigned char* p, uint8_t operation, uint8_t addrHigh, uint8_t addrLow,
                 uint8_t count) {
    p[5] = operation;
    p[6] = count;
    p[7] = addrHigh;
    p[8] = addrLow;
}

uint8_t RcvFlashCode(uint8_t operation, uint8_t addrHigh) {
    if (OneOf(operation, {0x30, 0x31, 0x32, 0x40, 0x41, 0x42, 0x50, 0x52})) return 0x26;
    if (addrHigh >= 8) return 0x26;
    if (operation == 0x44 && addrHigh < 3) return 0x26;
    return 0x06;
}

uint32_t ModuleFlash(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex, uint8_t code,
                     uint8_t module1, uint8_t module2, uint8_t operation, uint8_t addrHigh,
                     uint8_t addrLow, uint8_t count, const unsigned char* data, int32_t dataLen) {
    unsigned char* p;
    const ECopy copy = operation == 0x85 ? ECopy::Required : ECopy::None;
    const uint32_t rc =
        DataPacket(pLen, ppBuf, code, rcvIndex, 12, 0, kShortLen, data, dataLen, copy, p);
    if (rc != RC_OK) return rc;
    p[5] = operation;
    p[6] = count;
    p[7] = module1;
    p[8] = module2;
    p[9] = addrHigh;
    p[10] = addrLow;
    return RC_OK;
}

}  // namespace

uint32_t BuildRcvCardFlashOperation(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                    uint8_t operation, uint8_t addrHigh, uint8_t addrLow,
                                    uint8_t count, const unsigned char* data, int32_t dataLen) {
    unsigned char* p;
    const ECopy copy =
        OneOf(operation, {0x32, 0x42, 0x52, 0x66, 0x77, 0x85}) ? ECopy::IfGiven : ECopy::None;
    const uint32_t rc = DataPacket(pLen, ppBuf, RcvFlashCode(operation, addrHigh), rcvIndex, 10, 0,
                                   kShortLen, data, dataLen, copy, p);
    if (rc != RC_OK) return rc;
    FlashFields(p, operation, addrHigh, addrLow, count);
    return RC_OK;
}

uint32_t BuildRcvCardFlashOperationEx(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                      uint8_t code, uint8_t operation, uint8_t addrHigh,
                                      uint8_t addrLow, uint8_t count, const unsigned char* data,
                                      int32_t dataLen) {
    unsigned char* p;
    const ECopy copy =
        OneOf(operation, {0x32, 0x42, 0x62, 0x77, 0x85}) ? ECopy::IfGiven : ECopy::None;
    const uint32_t rc =
        DataPacket(pLen, ppBuf, code, rcvIndex, 10, 0, kShortLen, data, dataLen, copy, p);
    if (rc != RC_OK) return rc;
    FlashFields(p, operation, addrHigh, addrLow, count);
    return RC_OK;
}

uint32_t BuildRcvCardARMFlashOperation(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                       uint8_t code, uint8_t mode, uint8_t operation,
                                       uint8_t addrHigh, uint8_t addrLow, uint8_t count,
                                       const unsigned char* data, int32_t dataLen) {
    unsigned char* p;
    const ECopy copy = OneOf(operation, {0x30, 0x31, 0x32}) ? ECopy::IfGiven : ECopy::None;
    const uint32_t rc =
        DataPacket(pLen, ppBuf, code, rcvIndex, 11, 0, kShortLen, data, dataLen, copy, p);
    if (rc != RC_OK) return rc;
    p[5] = mode;
    p[6] = operation;
    p[7] = count;
    p[8] = addrHigh;
    p[9] = addrLow;
    return RC_OK;
}

uint32_t BuildModuleFlashOperation(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                   uint8_t module1, uint8_t module2, uint8_t operation,
                                   uint8_t addrHigh, uint8_t addrLow, uint8_t count,
                                   const unsigned char* data, int32_t dataLen) {
    return ModuleFlash(pLen, ppBuf, rcvIndex, 0x0F, module1, module2, operation, addrHigh, addrLow,
                       count, data, dataLen);
}

uint32_t BuildModuleFlashOperationEx(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                     uint8_t code, uint8_t module1, uint8_t module2,
                                     uint8_t operation, uint8_t addrHigh, uint8_t addrLow,
                                     uint8_t count, const unsigned char* data, int32_t dataLen) {
    return ModuleFlash(pLen, ppBuf, rcvIndex, code, module1, module2, operation, addrHigh, addrLow,
                       count, data, dataLen);
}

uint32_t BuildModuleFlashDetect(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                const unsigned char* data, int32_t dataLen) {
    unsigned char* p;
    return DataPacket(pLen, ppBuf, 0x13, rcvIndex, 5, 0, kShortLen, data, dataLen, ECopy::Required,
                      p);
}

uint32_t BuildControlCardFlashOperation(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                        uint8_t operation, uint8_t addrHigh, uint8_t addrLow,
                                        uint8_t count, const unsigned char* data, int32_t dataLen) {
    unsigned char* p;
    const ECopy copy = OneOf(operation, {0x32, 0x42, 0x85}) ? ECopy::IfGiven : ECopy::None;
    const uint32_t rc =
        DataPacket(pLen, ppBuf, 0xE6, rcvIndex, 10, 0, kShortLen, data, dataLen, copy, p);
    if (rc != RC_OK) return rc;
    FlashFields(p, operation, addrHigh, addrLow, count);
    return RC_OK;
}

uint32_t BulidEepromFlashOperation(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                   uint8_t operation, uint32_t address, const unsigned char* data,
                                   int32_t dataLen) {
    unsigned char* p;
    const ECopy copy = OneOf(operation, {0x85, 0x86, 0x8A}) ? ECopy::Required : ECopy::None;
    const uint32_t rc =
        DataPacket(pLen, ppBuf, 0x19, rcvIndex, 14, 4, kShortLen, data, dataLen, copy, p);
    if (rc != RC_OK) return rc;
    p[5] = operation;
    PutBE32(p + 6, address);
    PutBE32(p + 10, uint32_t(dataLen));
    return RC_OK;
}

uint32_t BuildRcvStorageHalfPageWrite(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                      uint32_t address, uint8_t halfPage,
                                      const unsigned char* data) {
    if (!data) return RC_NULL_OUTPUT;
    unsigned char* p = Fixed(pLen, ppBuf, 1034, 0x30, rcvIndex);
    if (!p) return RC_NULL_OUTPUT;
    p[5] = uint8_t(halfPage + 2);
    PutBE32(p + 6, address);
    std::memcpy(p + 10, data, 1024);
    return RC_OK;
}

uint32_t BuilRcvManualPack(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex, uint8_t first,
                           uint8_t second, uint8_t third, const unsigned char* data,
                           int32_t dataLen) {
    unsigned char* p;
    const uint32_t rc = DataPacket(pLen, ppBuf, 0x12, rcvIndex, 10, 0, kShortLen, data, dataLen,
                                   ECopy::Required, p);
    if (rc != RC_OK) return rc;
    p[5] = first;
    p[6] = second;
    p[7] = third;
    return RC_OK;
}

uint32_t BuildSeamCorrect(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                          uint8_t operation, const SRect& area, const unsigned char* data,
                          int32_t dataLen, bool alternate) {
    unsigned char* p;
    const ECopy copy = OneOf(operation, {0x66, 0x85}) ? ECopy::Required : ECopy::None;
    const uint32_t rc = DataPacket(pLen, ppBuf, alternate ? 0x62 : 0x58, rcvIndex, 14, 4, 0, data,
                                   dataLen, copy, p);
    if (rc != RC_OK) return rc;
    p[5] = operation;
    PutBE16(p + 6, uint32_t(area.left));
    PutBE16(p + 8, uint32_t(area.top));
    PutBE16(p + 10, uint32_t(area.right - area.left));
    PutBE16(p + 12, uint32_t(area.bottom - area.top));
    return RC_OK;
}

namespace {

// Bytes 6 and 7 of the SDRAM transfer head by transfer type.
void SdramType(unsigned char* p, int32_t type, uint8_t level, bool flag, bool secondFlag,
               const unsigned char* data) {
    static const uint8_t kByte6[] = {0, 1, 1, 2, 2, 4, 8, 9, 10, 11, 12, 13, 15, 15, 7};
    if (type < 1 || type > 14) return;
    p[6] = kByte6[type];
    const uint8_t twice = uint8_t(2 * level);
    switch (type) {
        case 1:
        case 2:
            p[7] = uint8_t((flag ? 32 : 0) + (twice & 0x1E) + (type == 2 ? 1 : 0));
            break;
        case 3:
            p[7] = twice;
            break;
        case 4:
            p[7] = uint8_t(twice + 1);
            break;
        case 7:
            p[7] = data[0];
            break;
        case 13:
        case 14:
            p[7] = secondFlag ? 1 : 0;
            break;
        default:
            break;
    }
}

}  // namespace

uint32_t BuildSDRAMOperation(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                             uint8_t selector, int32_t type, uint32_t address,
                             const unsigned char* data, int32_t dataLen, uint8_t level, bool flag,
                             bool secondFlag) {
    if (!pLen || !ppBuf) return RC_NULL_OUTPUT;
    if (dataLen < 0) return RC_BAD_ARGUMENT;
    const bool chunk = selector == 1;
    if (chunk && !data) return RC_NULL_OUTPUT;
    if (chunk && uint32_t(dataLen) > kSdramChunk) return RC_BAD_ARGUMENT;
    const bool head = !chunk && selector != 10;
    if (head && type == 7 && (!data || dataLen < 1)) return RC_NULL_OUTPUT;

    unsigned char* p = Fixed(pLen, ppBuf, chunk ? 14 + kSdramChunk : kShortLen, 0x1A, rcvIndex);
    p[5] = selector;
    PutBE32(p + 10, uint32_t(dataLen));
    if (chunk) {
        p[7] = uint8_t(address >> 16);
        p[8] = uint8_t(address >> 8);
        p[9] = uint8_t(address);
        if (dataLen) std::memcpy(p + 14, data, size_t(dataLen));
    } else if (selector == 10) {
        p[6] = 0x01;
    } else {
        SdramType(p, type, level, flag, secondFlag, data);
        if (data && dataLen > 0) p[14] = data[0];
    }
    return RC_OK;
}

uint32_t BuildVoidPointTable(uint32_t* pLen, unsigned char** ppBuf, const unsigned char* data) {
    if (!pLen || !ppBuf || !data) return RC_NULL_OUTPUT;
    unsigned char* p = Allocate(pLen, ppBuf, 516);
    PutLE32(p, 16);
    std::memcpy(p + 4, data, 512);
    return RC_OK;
}

uint32_t BuildRcvCardIsSelectedInfo(uint32_t* pLen, unsigned char** ppBuf,
                                    const unsigned char* selection) {
    if (!pLen || !ppBuf || !selection) return RC_NULL_OUTPUT;
    unsigned char* p = Allocate(pLen, ppBuf, 265);
    p[0] = 0x72;
    std::memcpy(p + 5, selection, 256);
    return RC_OK;
}

// ---- CRC checks ----

uint32_t BuildEnableCalcCrc(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex, bool first,
                            bool second, uint8_t entryCount, const uint32_t* entries,
                            uint32_t value) {
    return BuildEnableCalcCrcEx(pLen, ppBuf, rcvIndex, 0x06, first, second, entryCount, entries,
                                value);
}

uint32_t BuildEnableCalcCrcEx(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                              uint8_t code, bool first, bool second, uint8_t entryCount,
                              const uint32_t* entries, uint32_t value) {
    unsigned char* p;
    const uint32_t rc =
        CrcPacket(pLen, ppBuf, code, rcvIndex, entryCount, entries, value, 11, second ? 0 : 1, p);
    if (rc != RC_OK) return rc;
    p[5] = CrcMode(first);
    return RC_OK;
}

uint32_t BuildEnableCalcRcvARMCrc(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                  uint8_t code, bool first, bool second, uint8_t entryCount,
                                  const uint32_t* entries, uint32_t value) {
    unsigned char* p;
    const uint32_t rc =
        CrcPacket(pLen, ppBuf, code, rcvIndex, entryCount, entries, value, 12, second ? 0 : 1, p);
    if (rc != RC_OK) return rc;
    p[6] = CrcMode(first);
    return RC_OK;
}

uint32_t BuildEnableCalcModuleCrc(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                  uint8_t module1, uint8_t module2, uint8_t code, bool first,
                                  bool second, uint8_t entryCount, const uint32_t* entries,
                                  uint32_t value) {
    unsigned char* p;
    const uint32_t rc =
        CrcPacket(pLen, ppBuf, code, rcvIndex, entryCount, entries, value, 13, second ? 0 : 1, p);
    if (rc != RC_OK) return rc;
    p[5] = CrcMode(first);
    p[7] = module1;
    p[8] = module2;
    return RC_OK;
}

uint32_t BuildEnableCalcRcvLcdCrc(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                  int32_t mode, int32_t second, uint8_t entryCount,
                                  const uint32_t* entries, uint32_t value) {
    unsigned char* p;
    const uint32_t rc =
        CrcPacket(pLen, ppBuf, 0x06, rcvIndex, entryCount, entries, value, 11, uint8_t(second), p);
    if (rc != RC_OK) return rc;
    p[5] = uint8_t(mode);
    return RC_OK;
}

uint32_t BuildControlCardCalcCrc(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                 bool first, const uint32_t* entry, uint32_t value) {
    if (!entry) return RC_NULL_OUTPUT;
    unsigned char* p = Fixed(pLen, ppBuf, kShortLen, 0xE6, rcvIndex);
    if (!p) return RC_NULL_OUTPUT;
    p[5] = CrcMode(first);
    PutLE32(p + 11, value);
    p[16] = 1;
    for (int w = 0; w < 2; ++w) {
        p[17 + 3 * w] = uint8_t(entry[w] >> 16);
        p[18 + 3 * w] = uint8_t(entry[w] >> 8);
        p[19 + 3 * w] = uint8_t(entry[w]);
    }
    return RC_OK;
}

// ---- Function cards ----

uint32_t BuildDetectFunCard(uint32_t* pLen, unsigned char** ppBuf, int32_t cardIndex) {
    unsigned char* p = Fixed(pLen, ppBuf, 512, 0xF1, 0);
    if (!p) return RC_NULL_OUTPUT;
    p[2] = uint8_t(cardIndex);
    return RC_OK;
}

uint32_t BuildDetectFunCardEx(uint32_t* pLen, unsigned char** ppBuf, int32_t cardIndex) {
    return FunCard(pLen, ppBuf, 512, 0xF1, cardIndex) ? RC_OK : RC_NULL_OUTPUT;
}

uint32_t BuildDetectFunCardTimingEx(uint32_t* pLen, unsigned char** ppBuf, int32_t cardIndex,
                                    uint8_t value, uint8_t part) {
    static const uint8_t kPart[] = {0x0F, 0x10, 0x20, 0x40};
    if (part > 3) return RC_NULL_OUTPUT;
    unsigned char* p = FunCard(pLen, ppBuf, kShortLen, 0xF3, cardIndex);
    if (!p) return RC_NULL_OUTPUT;
    p[5] = value;
    p[6] = kPart[part];
    return RC_OK;
}

uint32_t BuildDetectFunCardName(uint32_t* pLen, unsigned char** ppBuf, int32_t cardIndex) {
    unsigned char* p = FunCard(pLen, ppBuf, 21, 0xF3, cardIndex);
    if (!p) return RC_NULL_OUTPUT;
    p[5] = 1;
    return RC_OK;
}

uint32_t BuildDetectFunCardSpecifyInfo(uint32_t* pLen, unsigned char** ppBuf, int32_t cardIndex,
                                       uint8_t kind) {
    unsigned char* p = FunCard(pLen, ppBuf, 21, 0xF3, cardIndex);
    if (!p) return RC_NULL_OUTPUT;
    p[5] = kind;
    p[6] = kind == 0 ? 0x0F : 0x00;
    return RC_OK;
}

uint32_t BuildNewFunCardFlashOperationEx(uint32_t* pLen, unsigned char** ppBuf, uint16_t rcvIndex,
                                         uint8_t operation, uint16_t address, uint8_t value,
                                         const unsigned char* data, int32_t dataLen, uint8_t last) {
    unsigned char* p;
    const ECopy copy = OneOf(operation, {0x32, 0x77, 0x85}) ? ECopy::Required : ECopy::None;
    const uint32_t rc = DataPacket(pLen, ppBuf, 0xF7, rcvIndex, 10, 0, 256, data, dataLen, copy, p);
    if (rc != RC_OK) return rc;
    p[5] = operation;
    p[6] = last;
    PutBE16(p + 7, address);
    p[9] = value;
    return RC_OK;
}

uint32_t BuildNewFunCardFlashOperation(uint32_t* pLen, unsigned char** ppBuf, uint8_t card,
                                       uint8_t operation, uint8_t address, uint8_t value,
                                       const unsigned char* data, int32_t dataLen, uint8_t last) {
    unsigned char* p;
    const ECopy copy = OneOf(operation, {0x32, 0x77, 0x85}) ? ECopy::Required : ECopy::None;
    const uint32_t rc = DataPacket(pLen, ppBuf, 0xF7, card, 10, 0, 256, data, dataLen, copy, p);
    if (rc != RC_OK) return rc;
    p[5] = operation;
    p[6] = last;
    p[OneOf(operation, {0x23, 0x44, 0x85}) ? 7 : 8] = address;
    p[9] = value;
    return RC_OK;
}

namespace {

// Function-card packets that must carry data: none or an empty one is refused.
uint32_t FunCardData(uint32_t* pLen, unsigned char** ppBuf, uint8_t code, uint16_t rcvIndex,
                     uint32_t at, const unsigned char* data, int32_t dataLen, unsigned char*& p) {
    p = nullptr;
    if (pLen && ppBuf && (!data || dataLen == 0)) return RC_NULL_OUTPUT;
    return DataPacket(pLen, ppBuf, code, rcvIndex, at, 0, kShortLen, data, dataLen, ECopy::Required,
                      p);
}

}  // namespace

uint32_t Build5036PixelCheck(uint32_t* pLen, unsigned char** ppBuf, int32_t value,
                             const unsigned char* data, int32_t dataLen) {
    unsigned char* p;
    const uint32_t rc = FunCardData(pLen, ppBuf, 0x11, 0, 3, data, dataLen, p);
    if (rc != RC_OK) return rc;
    p[2] = uint8_t(value);
    return RC_OK;
}

uint32_t BuildExecNewFunPower(uint32_t* pLen, unsigned char** ppBuf, const unsigned char* data,
                              int32_t dataLen, int32_t rcvIndex) {
    unsigned char* p;
    return FunCardData(pLen, ppBuf, 0xFA, uint16_t(rcvIndex), 5, data, dataLen, p);
}

uint32_t BuildLatticeFunCardPack(uint32_t* pLen, unsigned char** ppBuf, uint8_t kind,
                                 const unsigned char* data, int32_t dataLen, int32_t rcvIndex) {
    unsigned char* p;
    const uint32_t rc = FunCardData(pLen, ppBuf, 0xFA, uint16_t(rcvIndex), 9, data, dataLen, p);
    if (rc != RC_OK) return rc;
    p[5] = kind;
    return RC_OK;
}

// ---- Fibre converters ----

uint32_t BuildFiberPack(uint32_t* pLen, unsigned char** ppBuf, uint8_t kind, uint8_t first,
                        uint8_t operation, uint16_t addrHigh, uint8_t addrLow, uint8_t second,
                        uint8_t third, const unsigned char* data) {
    if (!pLen || !ppBuf) return RC_NULL_OUTPUT;
    const bool upgrade = kind == 6;
    const bool state = kind == 10 || kind == 11;
    uint32_t carried = 0;  // data bytes of an upgrade step
    if (upgrade && operation == 0x86) carried = 256;
    if (upgrade && operation == 0x87) carried = 8;
    if (carried && !data) return RC_NULL_OUTPUT;

    const uint32_t len = upgrade ? 278 : state ? 273 : 44;
    unsigned char* p = Allocate(pLen, ppBuf, len);
    p[0] = 0xD4;
    p[1] = second;
    PutBE16(p + 9, len);
    p[11] = first;
    p[12] = third;
    p[16] = kind;
    if (upgrade) {
        p[17] = operation;
        PutBE16(p + 18, addrHigh);
        p[20] = addrLow;
        if (carried) std::memcpy(p + 22, data, carried);
    } else if (state && data) {
        std::memcpy(p + 17, data, 256);
    }
    return RC_OK;
}
