#include "ReceiverOP.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "ControlPackBuilderHelper.h"
#include "DeviceInfo.h"
#include "DeviceManager.h"
#include "DeviceSetIO.h"
#include "ProcessorOP.h"
#include "ProgressWatcher.h"
#include "ReceiverCaliBridge.h"
#include "ResultCode.h"

namespace {

constexpr uint32_t kRelayToPort = 0x807F;
constexpr uint32_t kReadCardMemory = 0xFF09;
constexpr uint8_t kCurrentBrightSector = 0x93;
constexpr unsigned kReplyBuffer = 4096;
constexpr unsigned kReplyData = 15;  // the card's data in a memory read reply
// A page read back after its write is not what was written.
constexpr uint32_t kPageNotWritten = 0xE0830034u;

void SleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

uint16_t RcvIndex(int receiver) {
    return uint16_t(receiver);  // -1 is 0xFFFF, every card of the port
}

}  // namespace

CReceiverOP::CReceiverOP(IProcessorOP* processorOP, CDeviceInfo* deviceInfo,
                         CDeviceSetIO* deviceSetIO)
    : m_pDeviceSetIO(deviceSetIO),
      m_pDeviceInfo(deviceInfo),
      m_pProcessorOP(processorOP),
      m_pProcessorInfo(deviceInfo ? deviceInfo->GetProcessorInfo() : nullptr),
      m_pReceiverInfo(deviceInfo ? deviceInfo->GetReceiverInfo() : nullptr) {
    EnsureCali();
}

CReceiverOP::~CReceiverOP() {
    // A calibration transfer still running uses the object.
    m_thread.Join();
    delete m_pCaliDataIO;
}

// ---- the long-operation pattern -----------------------------------------------------

uint64_t CReceiverOP::RunLong(EnThreadFuncType type, const SProgressWatcherEx2* watcher,
                              Worker worker) {
    return m_thread.Run(type, watcher != nullptr,
                        [worker = std::move(worker)] { return uint32_t(worker()); });
}

void CReceiverOP::Publish(EnThreadFuncType type, const SProgressWatcherEx2* watcher, double f) {
    if (!watcher) return;
    const double l = watcher->rangeBegin, u = watcher->rangeEnd;
    CDeviceManager::getInstance()->SetCurrentProgressValue(type, float((l + f * (u - l)) / 100.0));
}

void CReceiverOP::Pause(unsigned ms) {
    if (auto* op = dynamic_cast<CProcessorOP*>(m_pProcessorOP)) {
        op->DoSleep(ms);
        return;
    }
    SleepMs(int(ms));
}

// ---- sending ------------------------------------------------------------------------

uint64_t CReceiverOP::SendPacket(uint32_t sender, int port, unsigned char* packet, uint32_t length,
                                 uint8_t flags) {
    if (!m_pDeviceSetIO) return RC_BAD_ARGUMENT;
    return m_pDeviceSetIO->SendData(sender, kRelayToPort, 0, std::min(port, 255), flags, packet,
                                    length);
}

uint64_t CReceiverOP::SendBuilt(uint32_t rc, uint32_t sender, int port, unsigned char* packet,
                                uint32_t length, uint8_t flags) {
    if (rc != RC_OK) return rc;
    const uint64_t sent = SendPacket(sender, port, packet, length, flags);
    delete[] packet;
    return sent;
}

uint32_t CReceiverOP::WriteCurrentBrightParam(uint32_t sender, uint16_t port, uint16_t receiver,
                                              const unsigned char* data, int length,
                                              bool firstArea) {
    if (length < 0 || (length > 0 && !data)) return RC_NULL_OUTPUT;
    const uint8_t firstPage = firstArea ? 0x20 : 0x30;
    // The area is one 4 KB block: 16 pages.
    if (length > 16 * 256) return RC_BAD_ARGUMENT;
    uint32_t rc =
        uint32_t(ClearFlashSector4KBEx(sender, port, receiver, kCurrentBrightSector, firstPage));
    if (rc != RC_OK) return rc;
    SleepMs(200);
    const int pages = (length + 255) / 256;
    for (int p = 0; p < pages; ++p) {
        unsigned char page[256] = {};
        const int n = std::min(256, length - 256 * p);
        std::memcpy(page, data + 256 * p, size_t(n));
        rc = uint32_t(Write256BytesToFlashEx(sender, port, receiver, kCurrentBrightSector,
                                             uint8_t(firstPage + p), page));
        if (rc != RC_OK) return rc;
        SleepMs(15);
    }
    return RC_OK;
}

uint64_t CReceiverOP::ReloadRcvBrightCaliCoef(uint32_t sender, uint8_t port, bool flag) {
    const unsigned char data = flag ? 1 : 0;
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    const uint32_t rc = BuildRcvCardFlashOperation(&len, &packet, 0xFFFF, 0x66, 0, 0, 0, &data, 1);
    return SendBuilt(rc, sender, port, packet, len);
}

uint64_t CReceiverOP::ReLoadLocalParam(uint32_t sender, int port, int receiver,
                                       SLocalParamInfo& info) {
    const uint8_t f = info.flags;
    unsigned char data[5] = {1, 1, 1, 0, 0};
    uint8_t operation = 0x77;
    if (f & 0x80) {
        operation = 0x79;
        std::memset(data, 0, sizeof data);
    } else {
        if (f & 1) data[0] = 0;
        if (f & 2) data[1] = 0;
        if (f & 4) data[2] = 0;
        if (f & 8) data[3] = 1;
        if (f & 16) data[4] = 1;
    }
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    const uint32_t rc =
        BuildRcvCardFlashOperation(&len, &packet, RcvIndex(receiver), operation, 0, 0, 0, data, 5);
    return SendBuilt(rc, sender, port, packet, len);
}

// ---- flash -------------------------------------------------------------------------

uint64_t CReceiverOP::ClearFlashSector(uint32_t sender, uint16_t port, uint16_t receiver,
                                       uint8_t sector) {
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    const uint32_t rc =
        BuildRcvCardFlashOperation(&len, &packet, receiver, 0x23, sector, 0, 0, nullptr, 0);
    return SendBuilt(rc, sender, port, packet, len);
}

uint64_t CReceiverOP::ClearFlashSector4KBEx(uint32_t sender, int port, int receiver,
                                            uint8_t addrHigh, uint8_t addrLow) {
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    const uint32_t rc = BuildRcvCardFlashOperation(&len, &packet, RcvIndex(receiver), 0xED,
                                                   addrHigh, addrLow, 0, nullptr, 0);
    return SendBuilt(rc, sender, port, packet, len);
}

uint64_t CReceiverOP::Write256BytesToFlashEx(uint32_t sender, int port, int receiver,
                                             uint8_t addrHigh, uint8_t addrLow,
                                             const unsigned char* data) {
    if (!data) return RC_NULL_OUTPUT;
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    const uint32_t rc = BuildRcvCardFlashOperation(&len, &packet, RcvIndex(receiver), 0x85,
                                                   addrHigh, addrLow, 0, data, 256);
    const uint64_t sent = SendBuilt(rc, sender, port, packet, len);
    if (sent != RC_OK || RcvIndex(receiver) == 0xFFFF) return sent;
    // The write gets no answer: a page lost on the way shows only in the
    // flash, so a single card's page is read back and compared.
    unsigned char back[256];
    const uint64_t read = ReadFlashToBuffer(sender, port, receiver, addrHigh, addrLow, 256, back);
    if (read != RC_OK) return read;
    return std::memcmp(back, data, 256) == 0 ? RC_OK : kPageNotWritten;
}

uint64_t CReceiverOP::ClearOtherRcvFirmwareFlashSector64KB(uint32_t sender, int port, int receiver,
                                                           uint8_t sector, uint8_t operation) {
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    const uint32_t rc = BuildRcvCardFlashOperation(&len, &packet, RcvIndex(receiver), operation,
                                                   sector, 0, 0, nullptr, 0);
    return SendBuilt(rc, sender, port, packet, len);
}

uint64_t CReceiverOP::Write256BytesToOtherRcvFirmwareFlash(uint32_t sender, int port, int receiver,
                                                           uint8_t addrHigh, uint8_t addrLow,
                                                           const unsigned char* data,
                                                           uint8_t operation) {
    if (!data) return RC_NULL_OUTPUT;
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    const uint32_t rc = BuildRcvCardFlashOperation(&len, &packet, RcvIndex(receiver), operation,
                                                   addrHigh, addrLow, 0, data, 256);
    return SendBuilt(rc, sender, port, packet, len);
}

uint64_t CReceiverOP::ReadKBLoop(uint32_t sender, int port, int receiver, uint8_t addrHigh,
                                 uint8_t addrLow, uint32_t length, unsigned char* buffer,
                                 bool second, uint8_t operation) {
    if (length == 0) return RC_OK;
    if (!buffer) return RC_NULL_OUTPUT;
    if (!m_pDeviceSetIO) return RC_BAD_ARGUMENT;
    uint16_t page = uint16_t((addrHigh << 8) | addrLow);
    std::vector<unsigned char> reply(kReplyBuffer);
    for (uint32_t done = 0; done < length; done += 1024, page = uint16_t(page + 4)) {
        if (second)
            Pause(20);
        else
            SleepMs(1);
        uint32_t len = 0;
        unsigned char* packet = nullptr;
        uint32_t rc = BuildRcvCardFlashOperation(&len, &packet, RcvIndex(receiver), operation,
                                                 uint8_t(page >> 8), uint8_t(page), 1, nullptr, 0);
        if (rc != RC_OK) return rc;
        std::fill(reply.begin(), reply.end(), 0);
        unsigned replyLen = kReplyBuffer;
        rc = m_pDeviceSetIO->SendReceiveData(sender, kReadCardMemory, 0, port, second ? 2 : 0,
                                             packet, len, 500, reply.data(), replyLen);
        delete[] packet;
        if (rc != RC_OK) return rc;
        const uint32_t n = std::min<uint32_t>(length - done, 1024);
        std::memcpy(buffer + done, reply.data() + kReplyData, n);
        // A reply that stops short must not pass its zeros off as flash data.
        if (replyLen < kReplyData + n) return RC_REPLY_CHECK3;
    }
    return RC_OK;
}

uint64_t CReceiverOP::ReadFlashToBuffer(uint32_t sender, int port, int receiver, uint8_t addrHigh,
                                        uint8_t addrLow, uint32_t length, unsigned char* buffer) {
    return ReadKBLoop(sender, port, receiver, addrHigh, addrLow, length, buffer, false, 0x44);
}

uint64_t CReceiverOP::ReadOtherRcvFirmwareFlashToBuffer(uint32_t sender, int port, int receiver,
                                                        uint8_t addrHigh, uint8_t addrLow,
                                                        uint32_t length, unsigned char* buffer,
                                                        uint8_t operation) {
    return ReadKBLoop(sender, port, receiver, addrHigh, addrLow, length, buffer, true, operation);
}

uint64_t CReceiverOP::ClearRcvArmFlash1KB(uint32_t, int, int, SRClearArmFlashParam&) {
    return RC_OK;
}

uint64_t CReceiverOP::ClearRcvLcdFlash64kB(uint32_t, int, int, SRClearRcvLcdFlashParam&) {
    return RC_OK;
}

uint64_t CReceiverOP::EnableCalcRcvLcdCrcByHw(uint32_t sender, int port, int receiver, int command,
                                              int reserved, uint8_t rangeCount,
                                              const uint32_t* ranges, uint32_t crc) {
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    const uint32_t rc = BuildEnableCalcRcvLcdCrc(&len, &packet, RcvIndex(receiver), command,
                                                 reserved, rangeCount, ranges, crc);
    return SendBuilt(rc, sender, port, packet, len);
}

uint64_t CReceiverOP::SendEnableHwProgramWritable(uint32_t sender, uint8_t port, uint16_t receiver,
                                                  bool enable) {
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    const uint32_t rc = BuildHwProgramWritable2(&len, &packet, receiver, enable);
    return SendBuilt(rc, sender, port, packet, len, 0);
}

// ---- EEPROM ------------------------------------------------------------------------

uint64_t CReceiverOP::EepromOperation(uint32_t sender, int port, int receiver, uint8_t operation,
                                      uint32_t address, const unsigned char* data,
                                      uint32_t length) {
    if (length > 0x7FFFFFFFu) return RC_BAD_ARGUMENT;
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    const uint32_t rc = BulidEepromFlashOperation(&len, &packet, RcvIndex(receiver), operation,
                                                  address, data, int32_t(length));
    return SendBuilt(rc, sender, port, packet, len);
}

uint64_t CReceiverOP::WriteSaveDataToEepromFlash(uint32_t sender, int port, int receiver,
                                                 uint32_t address, const unsigned char* data,
                                                 uint32_t length) {
    return EepromOperation(sender, port, receiver, 0x85, address, data, length);
}

uint64_t CReceiverOP::WriteDataToEepromFlash(uint32_t sender, int port, int receiver,
                                             uint32_t address, const unsigned char* data,
                                             uint32_t length) {
    return EepromOperation(sender, port, receiver, 0x86, address, data, length);
}

uint64_t CReceiverOP::SaveEepromFlash(uint32_t sender, uint8_t port, uint16_t receiver) {
    return EepromOperation(sender, port, receiver, 0x87, 0, nullptr, 0);
}

uint64_t CReceiverOP::ReadEepromFlashToBuffer(uint32_t sender, int port, int receiver,
                                              uint32_t address, uint32_t length,
                                              unsigned char* buffer) {
    if (!buffer && length > 0) return RC_NULL_OUTPUT;
    if (!m_pDeviceSetIO) return RC_BAD_ARGUMENT;
    if (length > 0x7FFFFFFFu) return RC_BAD_ARGUMENT;
    SleepMs(20);
    return ReadEepromFlashAtLinkPace(sender, port, receiver, address, length, buffer);
}

uint64_t CReceiverOP::ReadEepromFlashAtLinkPace(uint32_t sender, int port, int receiver,
                                                uint32_t address, uint32_t length,
                                                unsigned char* buffer) {
    if (!buffer && length > 0) return RC_NULL_OUTPUT;
    if (!m_pDeviceSetIO) return RC_BAD_ARGUMENT;
    if (length > 0x7FFFFFFFu) return RC_BAD_ARGUMENT;
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    uint32_t rc = BulidEepromFlashOperation(&len, &packet, RcvIndex(receiver), 0x44, address,
                                            nullptr, int32_t(length));
    if (rc != RC_OK) return rc;
    std::vector<unsigned char> reply(kReplyBuffer, 0);
    unsigned replyLen = kReplyBuffer;
    rc = m_pDeviceSetIO->SendReceiveData(sender, kReadCardMemory, 0, port, 2, packet, len, 500,
                                         reply.data(), replyLen);
    delete[] packet;
    // Copied whatever the read gave: a failed read leaves zeros.
    const uint32_t n = std::min<uint32_t>(length, 256);
    if (n) std::memcpy(buffer, reply.data() + kReplyData, n);
    if (rc == RC_OK && replyLen < kReplyData + n) return RC_REPLY_CHECK3;
    return rc;
}

uint64_t CReceiverOP::ReadEepromBuffer(uint32_t sender, int port, int receiver, uint32_t address,
                                       uint32_t length, unsigned char* buffer) {
    return ReadEepromFlashToBuffer(sender, port, receiver, address, length, buffer);
}

unsigned int RcvOPThreadProc(void* record) {
    auto* r = static_cast<SRcvOPThreadParam*>(record);
    if (r && r->kind == 8 && r->op && r->param)
        r->op->ClearModuleLabel(r->labels, r->count, *r->param);
    delete r;
    return 0;
}
