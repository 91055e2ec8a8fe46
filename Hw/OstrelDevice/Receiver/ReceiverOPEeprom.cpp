// The cards' EEPROM items, one command each, and the 14-way colour data in
// flash sector 0xD5.
#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "ControlPackBuilderHelper.h"
#include "DeviceSetIO.h"
#include "HwReceiverParamDefine.h"
#include "ReceiverOP.h"
#include "ResultCode.h"

namespace {

// Sent by ReadEepromItem with each item read; the packet beside it carries the card, address and
// length.
constexpr uint32_t kReadCardMemory = 0xFF09;
// Capacity of the reply, header included. With the data starting at byte 15, one item read can
// return at most 4096 - 15 = 4081 bytes.
constexpr unsigned kReplyBuffer = 4096;
constexpr unsigned kReplyData = 15;
constexpr uint8_t kRead = 0x44;
// Operation code that writes an item and saves it in one command. The card light is written with
// 0x86 instead and needs a separate save.
constexpr uint8_t kWriteSave = 0x85;

// High byte first, whatever the host's byte order. Only the low 16 bits are kept: 0x12345 is
// stored as 0x23 0x45.
void PutBE16(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v >> 8);
    p[1] = uint8_t(v);
}
uint16_t GetBE16(const uint8_t* p) {
    return uint16_t((p[0] << 8) | p[1]);
}

// Gives a record's own memory as bytes, with no conversion. Field order, padding and byte order
// therefore have to match the EEPROM item already; items that differ are packed by hand further
// down.
template <class T>
uint8_t* Bytes(T& record) {
    return reinterpret_cast<uint8_t*>(&record);
}

}  // namespace

// Static, so one hook replaces the waits of all instances. While it is null, the real pauses below
// apply.
void (*CReceiverOP::s_paramSleep)(unsigned ms) = nullptr;

// The hook wins over both kinds of wait. Without it, throughProcessor chooses between the class's
// own Pause and a plain sleep that blocks the calling thread.
void CReceiverOP::ParamPause(unsigned ms, bool throughProcessor) {
    if (s_paramSleep) {
        s_paramSleep(ms);
        return;
    }
    if (throughProcessor) {
        Pause(ms);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

uint16_t CReceiverOP::GamutWord(float coef) {
    // Values outside 0 to 1 (and NaN) are taken as the nearest bound: a
    // float beyond the integer range must not reach the conversion.
    const float c = coef >= 0.0f ? std::min(coef, 1.0f) : 0.0f;
    // The fraction is cut off, not rounded: 0.5 gives 32767.5 and is stored as 32767, while 1.0
    // gives the full 65535.
    return uint16_t(uint32_t(c * 65535.0f));
}

// Builds the read command, exchanges it for a reply and copies length bytes from behind the reply
// header into out. The caller's buffer must hold length bytes. The two early argument codes and a
// failed build leave out untouched; after the exchange it is overwritten even on error.
uint64_t CReceiverOP::ReadEepromItem(uint32_t sender, int port, int receiver, uint8_t operation,
                                     uint32_t address, uint32_t length, uint8_t* out) {
    // An oversized length shares the code of a null output. This check also keeps the later copy
    // inside the 4096-byte reply buffer.
    if (!out || length > kReplyBuffer - kReplyData) return RC_NULL_OUTPUT;
    if (!m_pDeviceSetIO) return RC_BAD_ARGUMENT;
    ParamPause(20, false);
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    uint32_t rc = BulidEepromFlashOperation(&len, &packet, uint16_t(receiver), operation, address,
                                            nullptr, int32_t(length));
    if (rc != RC_OK) return rc;
    std::vector<unsigned char> reply(kReplyBuffer, 0);
    // Goes in as the buffer's capacity and is compared afterwards as the number of bytes received.
    unsigned replyLen = kReplyBuffer;
    rc = m_pDeviceSetIO->SendReceiveData(sender, kReadCardMemory, 0, port, 2, packet, len, 500,
                                         reply.data(), replyLen);
    // The builder allocates the packet and this method owns it, so it is released here whether or
    // not the exchange succeeded.
    delete[] packet;
    // Filled whatever the read gave: a failed read leaves zeros.
    std::memcpy(out, reply.data() + kReplyData, length);
    // A transport error takes precedence over a short reply. A 3-byte item needs at least 15 + 3 =
    // 18 reply bytes; with 17 the caller gets RC_REPLY_CHECK3, although out has already been
    // written.
    if (rc == RC_OK && replyLen < kReplyData + length) return RC_REPLY_CHECK3;
    return rc;
}

uint64_t CReceiverOP::WriteEepromItem(uint32_t sender, int port, int receiver, uint32_t address,
                                      const uint8_t* data, uint32_t length, uint8_t operation) {
    return EepromOperation(sender, port, receiver, operation, address, data, length);
}

// ---- plain items: the record's bytes as they lie in memory ---------------------------

#define FENX_EEPROM_READ(Name, Record, Address, Length)                                       \
    uint64_t CReceiverOP::Name(uint32_t sender, int port, int receiver, Record& record) {     \
        static_assert(sizeof(Record) >= Length, "record holds the item");                     \
        return ReadEepromItem(sender, port, receiver, kRead, Address, Length, Bytes(record)); \
    }
// Sends the first Length bytes of the record. A record may be larger than its item, but the
// assertion stops the build if it is smaller, which would read past its end.
#define FENX_EEPROM_WRITE(Name, Record, Address, Length)                                  \
    uint64_t CReceiverOP::Name(uint32_t sender, int port, int receiver, Record& record) { \
        static_assert(sizeof(Record) >= Length, "record holds the item");                 \
        return WriteEepromItem(sender, port, receiver, Address, Bytes(record), Length,    \
                               kWriteSave);                                               \
    }

// Address and length are in decimal bytes, and a read and write pair must agree on both.
// Neighbours leave no slack: the card name fills 90 to 109 and the 14-way flag sits at 110; the 32
// bytes from 146 end at 177, just before the parameter switch at 178. Lengthening an item would
// overwrite the next one.
FENX_EEPROM_READ(ReadEepromGamutAdjEnable, SEepromGamutAdjEnable, 62, 1)
FENX_EEPROM_WRITE(WriteEepromGamutAdjEnable, SEepromGamutAdjEnable, 62, 1)
FENX_EEPROM_READ(ReadEepromCalibrationStatus, SEepromCalibrationStatus, 64, 1)
FENX_EEPROM_READ(ReadEepromNoInputShowInfo, SEepromNoInputShowInfo, 65, 1)
FENX_EEPROM_READ(ReadEepromTurnOnScreenShow, SEepromTurnOnScreenShow, 66, 1)
FENX_EEPROM_READ(ReadEepromWhiteBalanceAdj, SEepromWhiteBalanceAdj, 67, 3)
FENX_EEPROM_WRITE(WriteEepromWhiteBalanceAdj, SEepromWhiteBalanceAdj, 67, 3)
FENX_EEPROM_READ(ReadEepromCaliCoefFrom, SEepromCaliCoefFrom, 75, 1)
FENX_EEPROM_WRITE(WriteEepromCaliCoefFrom, SEepromCaliCoefFrom, 75, 1)
FENX_EEPROM_READ(ReadEepromSeamEnable, SEepromSeamEnable, 76, 1)
FENX_EEPROM_READ(ReadEepromVoidLineInfo, SEepromVoidLineInfo, 86, 3)
FENX_EEPROM_READ(ReadEepromRcvCardName, SEepromRcvCardName, 90, 20)
FENX_EEPROM_WRITE(WriteEepromRcvCardName, SEepromRcvCardName, 90, 20)
FENX_EEPROM_READ(ReadEeprom14WayOpenFlag, SEeprom14WayOpenFlag, 110, 1)
FENX_EEPROM_WRITE(WriteEeprom14WayOpenFlag, SEeprom14WayOpenFlag, 110, 1)
FENX_EEPROM_WRITE(WriteEepromGammaCaliStatus, SEepromGammaCaliStatus, 111, 1)
FENX_EEPROM_READ(ReadEepromPlusLowBrightCaliEnable, SEepromPlusDoubleCaliEnable, 125, 1)
FENX_EEPROM_WRITE(WriteEepromPlusLowBrightCaliEnable, SEepromPlusDoubleCaliEnable, 125, 1)
FENX_EEPROM_WRITE(WriteEepromExtendDataOffset, SEepromExtendDataOffset, 146, 32)
FENX_EEPROM_READ(ReadEepromParamSwitch, SEepromParamSwitch, 178, 1)
FENX_EEPROM_WRITE(WriteEepromParamSwitch, SEepromParamSwitch, 178, 1)
FENX_EEPROM_READ(ReadEepromPlusChipLowBrightCaliEnable, SEepromPlusChipLowBrightCaliEnable, 179, 1)
FENX_EEPROM_WRITE(WriteEepromPlusChipLowBrightCaliEnable, SEepromPlusChipLowBrightCaliEnable, 179,
                  1)
FENX_EEPROM_READ(ReadEepromPlusChipLowBrightCaliUniformity, SEepromPlusChipLowBrightCaliUniformity,
                 180, 3)
FENX_EEPROM_WRITE(WriteEepromPlusChipLowBrightCaliUniformity,
                  SEepromPlusChipLowBrightCaliUniformity, 180, 3)
FENX_EEPROM_READ(ReadEepromGXCustomFCCL, SEepromGXCustomFCCL, 193, 12)
FENX_EEPROM_WRITE(WriteEepromGXCustomFCCL, SEepromGXCustomFCCL, 193, 12)
FENX_EEPROM_READ(ReadEepromPresetTempInfo, SEepromPresetTempInfo, 244, 2)
FENX_EEPROM_WRITE(WriteEepromPresetTempInfo, SEepromPresetTempInfo, 244, 2)
FENX_EEPROM_READ(ReadEepromPowerOffBrightCoef, SEepromPowerOffBrightCoef, 246, 1)
FENX_EEPROM_WRITE(WriteEepromPowerOffBrightCoef, SEepromPowerOffBrightCoef, 246, 1)
FENX_EEPROM_READ(ReadEepromEMCInfo, SEepromEMCInfo, 247, 2)
FENX_EEPROM_WRITE(WriteEepromEMCInfo, SEepromEMCInfo, 247, 2)
FENX_EEPROM_WRITE(WriteEepromCurrentBrightFlag, SEepromCurrentBrightFlag, 250, 1)
FENX_EEPROM_READ(ReadEepromScreenShakeParam, SEepromScreenShake, 253, 1)
FENX_EEPROM_WRITE(WriteEepromScreenShakeParam, SEepromScreenShake, 253, 1)

#undef FENX_EEPROM_READ
#undef FENX_EEPROM_WRITE

// ---- items with their own byte order or further steps ---------------------------------

uint64_t CReceiverOP::WriteEepromCtrlAreaOffset(uint32_t sender, int port, int receiver,
                                                SEepromCtrlAreaOffset& record) {
    // Five big-endian words take 10 bytes and the output offsets 32, so the item covers addresses
    // 2 to 43, ending right before the gamut coefficients at 44.
    uint8_t item[42] = {};
    PutBE16(item + 0, record.left);
    PutBE16(item + 2, record.top);
    PutBE16(item + 4, record.right);
    PutBE16(item + 6, record.bottom);
    PutBE16(item + 8, record.reserved);
    std::memcpy(item + 10, record.outputOffset, 32);
    return WriteSaveDataToEepromFlash(sender, port, receiver, 2, item, sizeof item);
}

uint64_t CReceiverOP::WriteEepromColorGamutCoef(uint32_t sender, int port, int receiver,
                                                SEepromColorGamutCoef& record) {
    uint8_t item[18];
    // Nine words fill addresses 44 to 61; the enable byte at 62 is not touched here.
    for (int i = 0; i < 9; ++i) PutBE16(item + 2 * i, GamutWord(record.coef[i]));
    return WriteEepromItem(sender, port, receiver, 44, item, sizeof item, kWriteSave);
}

uint64_t CReceiverOP::ReadEepromColorGamutCoef(uint32_t sender, int port, int receiver,
                                               SEepromColorGamutCoef& record) {
    uint8_t item[18] = {};
    const uint64_t rc = ReadEepromFlashToBuffer(sender, port, receiver, 44, sizeof item, item);
    // These two codes leave the record as it was. Other failures still go on to decode item, whose
    // zero start gives coefficients of 0.0 where nothing was read.
    if (rc == RC_NULL_OUTPUT || rc == RC_BAD_ARGUMENT) return rc;
    for (int i = 0; i < 9; ++i) record.coef[i] = float(GetBE16(item + 2 * i)) / 65535.0f;
    return rc;
}

// Writes the coefficients and the enable byte with one hand-built packet, instead of the two
// separate item writes.
uint64_t CReceiverOP::WriteEepromColorGamutCoefEx(uint32_t sender, int port, int receiver,
                                                  SEepromColorGamutCoefEx& record) {
    std::vector<unsigned char> packet(270, 0);
    packet[0] = 0x1B;
    PutBE16(&packet[3], uint16_t(receiver));
    packet[9] = 44;   // address, big-endian from byte 6
    // 18 coefficient bytes plus the enable byte. Data starts at byte 14, so address 62 falls on
    // byte 14 + (62 - 44) = 32.
    packet[13] = 19;  // length, big-endian from byte 10
    for (int i = 0; i < 9; ++i) PutBE16(&packet[size_t(14 + 2 * i)], GamutWord(record.coef[i]));
    packet[32] = record.bEnable;  // address 62, the gamut-adjust enable
    return SendPacket(sender, port, packet.data(), uint32_t(packet.size()));
}

uint64_t CReceiverOP::WriteEepromCalibrationStatus(uint32_t sender, int port, int receiver,
                                                   SEepromCalibrationStatus& record) {
    const uint64_t rc = WriteEepromItem(sender, port, receiver, 64, &record.value, 1, kWriteSave);
    // The wait comes before the result is checked, so a failed write takes the 350 ms too. Only a
    // successful write goes on to the reload.
    ParamPause(350, true);
    if (rc != RC_OK) return rc;
    SLocalParamInfo reload;
    reload.flags = 1;
    const uint64_t loaded = ReLoadLocalParam(sender, port, receiver, reload);
    if (loaded == RC_OK) ParamPause(10, true);
    return loaded;
}

// The reload is sent whatever the write gave, and its code is the one returned.
uint64_t CReceiverOP::WriteEepromSeamEnable(uint32_t sender, int port, int receiver,
                                            SEepromSeamEnable& record) {
    WriteEepromItem(sender, port, receiver, 76, &record.value, 1, kWriteSave);
    ParamPause(20, false);
    SLocalParamInfo reload;
    reload.flags = 1;
    return ReLoadLocalParam(sender, port, receiver, reload);
}

uint64_t CReceiverOP::WriteEepromRcvCardLight(uint32_t sender, int port, int receiver,
                                              SEepromLight& record) {
    // Written without saving, then saved on its own; a failed write still
    // saves and reloads, and the reload decides the result.
    WriteEepromItem(sender, port, receiver, 89, &record.value, 1, 0x86);
    ParamPause(50, false);
    // Capped before narrowing, because a bare cast would wrap: port 300 would become 44 instead of
    // 255.
    SaveEepromFlash(sender, uint8_t(std::min(port, 255)), uint16_t(receiver));
    ParamPause(80, false);
    SLocalParamInfo reload;
    reload.flags = 1;
    return ReLoadLocalParam(sender, port, receiver, reload);
}

// The record carries only a pointer. The caller owns the memory behind it and must provide at
// least 5 bytes, which cannot be checked here.
uint64_t CReceiverOP::ReadEepromFourDeseam(uint32_t sender, int port, int receiver,
                                           SEepromFourDeseamParam& record) {
    if (!record.pData) return RC_NULL_OUTPUT;
    return ReadEepromItem(sender, port, receiver, kRead, 119, 5, record.pData);
}

uint64_t CReceiverOP::WriteEepromFourDeseam(uint32_t sender, int port, int receiver,
                                            SEepromFourDeseamParam& record) {
    if (!record.pData) return RC_NULL_OUTPUT;
    return WriteEepromItem(sender, port, receiver, 119, record.pData, 5, kWriteSave);
}

uint64_t CReceiverOP::ReadEepromMultiSeamParam(uint32_t sender, int port, int receiver,
                                               SEepromMultiSeamData& record) {
    // Starts as zeros because a failed packet build returns without filling it, and the decoding
    // below still runs then. Of the 16 bytes read, the mode and seven words use 15.
    uint8_t item[16] = {};
    const uint64_t rc = ReadEepromItem(sender, port, receiver, 0x45, 280, 16, item);
    if (rc == RC_NULL_OUTPUT || rc == RC_BAD_ARGUMENT) return rc;
    // EEPROM order: mode, value1, value3, value2, value4 to value7.
    int16_t* order[7] = {&record.value1, &record.value3, &record.value2, &record.value4,
                         &record.value5, &record.value6, &record.value7};
    record.mode = item[0];
    // Word i starts at byte 1 + 2 * i, so value3 comes from bytes 3 and 4. The cast restores the
    // sign: 0xFFFE becomes -2.
    for (int i = 0; i < 7; ++i) *order[i] = int16_t(GetBE16(item + 1 + 2 * i));
    return rc;
}

uint64_t CReceiverOP::WriteEepromMultiSeamParam(uint32_t sender, int port, int receiver,
                                                SEepromMultiSeamData& record) {
    // Must list the fields in the same order as ReadEepromMultiSeamParam, value3 before value2, or
    // a record read and written back would have them swapped.
    const int16_t order[7] = {record.value1, record.value3, record.value2, record.value4,
                              record.value5, record.value6, record.value7};
    uint8_t item[15];
    item[0] = record.mode;
    for (int i = 0; i < 7; ++i) PutBE16(item + 1 + 2 * i, uint16_t(order[i]));
    return WriteEepromItem(sender, port, receiver, 280, item, sizeof item, 0x8A);
}

// ---- 14-way colour data -----------------------------------------------------------------

uint64_t CReceiverOP::Read14WayColorData(uint32_t sender, int port, int receiver,
                                         S14WayColorData& record) {
    return ReadFlashToBuffer(sender, port, receiver, 0xD5, 0, 1024, record.bytes);
}

uint64_t CReceiverOP::Write14WayColorData(uint32_t, int, int, S14WayColorData& record) {
    // Every card of every port of every sender holds the same table.
    ClearFlashSector(0xFFFFFFFFu, 0xFFFF, 0xFFFF, 0xD5);
    // Waits 20 * 150 = 3000 ms for the sector to clear before the page is written. Each step goes
    // through ParamPause, so a hook sees 20 short waits.
    for (int i = 0; i < 20; ++i) ParamPause(150, false);
    // Only the first 116 bytes of the record are stored; the other 140 bytes of the page are
    // written as zeros.
    uint8_t page[256] = {};
    std::memcpy(page, record.bytes, 116);
    const uint64_t rc = Write256BytesToFlashEx(0xFFFFFFFFu, 0xFFFF, 0xFFFF, 0xD5, 0, page);
    ParamPause(15, false);
    return rc;
}

// Sends the table in a packet to one port without touching flash. The packet carries no card
// number, and the receiver argument is ignored.
uint64_t CReceiverOP::Set14WayColorData(uint32_t sender, int port, int, S14WayColorData& record) {
    std::vector<unsigned char> packet(1028, 0);
    packet[0] = 0x7C;
    // The packet's own first four bytes take the place of the record's, so table bytes 4 to 1027
    // keep their offsets. The record must therefore hold at least 1028 bytes.
    std::memcpy(&packet[4], record.bytes + 4, 1024);
    return SendPacket(sender, port, packet.data(), uint32_t(packet.size()));
}
