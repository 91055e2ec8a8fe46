#include "ReceiverOP.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "ControlPackBuilderHelper.h"
#include "DeviceSetIO.h"
#include "ResultCode.h"

namespace {

constexpr uint32_t kRelayToPort = 0x807F;
constexpr uint8_t kCurrentBrightSector = 0x93;

void SleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace

CReceiverOP::CReceiverOP(IProcessorOP* processorOP, CDeviceInfo* deviceInfo,
                         CDeviceSetIO* deviceSetIO)
    : m_pDeviceSetIO(deviceSetIO), m_pDeviceInfo(deviceInfo), m_pProcessorOP(processorOP) {}

uint32_t CReceiverOP::SendPacket(uint32_t sender, int port, unsigned char* packet,
                                 uint32_t length) {
    if (!m_pDeviceSetIO) return RC_BAD_ARGUMENT;
    return m_pDeviceSetIO->SendData(sender, kRelayToPort, 0, std::min(port, 255), 2, packet,
                                    length);
}

uint32_t CReceiverOP::WriteCurrentBrightParam(uint32_t sender, uint16_t port, uint16_t receiver,
                                              const unsigned char* data, int length,
                                              bool firstArea) {
    if (length < 0 || (length > 0 && !data)) return RC_NULL_OUTPUT;
    const uint8_t firstPage = firstArea ? 0x20 : 0x30;
    // The area is one 4 KB block: 16 pages.
    if (length > 16 * 256) return RC_BAD_ARGUMENT;
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    uint32_t rc = BuildRcvCardFlashOperation(&len, &packet, receiver, 0xED, kCurrentBrightSector,
                                             firstPage, 0, nullptr, 0);
    if (rc != RC_OK) return rc;
    rc = SendPacket(sender, port, packet, len);
    delete[] packet;
    if (rc != RC_OK) return rc;
    SleepMs(200);
    const int pages = (length + 255) / 256;
    for (int p = 0; p < pages; ++p) {
        unsigned char page[256] = {};
        const int n = std::min(256, length - 256 * p);
        std::memcpy(page, data + 256 * p, size_t(n));
        packet = nullptr;
        rc = BuildRcvCardFlashOperation(&len, &packet, receiver, 0x85, kCurrentBrightSector,
                                        uint8_t(firstPage + p), 0, page, 256);
        if (rc != RC_OK) return rc;
        rc = SendPacket(sender, port, packet, len);
        delete[] packet;
        if (rc != RC_OK) return rc;
        SleepMs(15);
    }
    return RC_OK;
}

uint32_t CReceiverOP::SendBuilt(uint32_t rc, uint32_t sender, int port, unsigned char* packet,
                                uint32_t length) {
    if (rc != RC_OK) return rc;
    rc = SendPacket(sender, port, packet, length);
    delete[] packet;
    return rc;
}

uint32_t CReceiverOP::ReloadRcvBrightCaliCoef(uint32_t sender, uint8_t port, bool flag) {
    const unsigned char data = flag ? 1 : 0;
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    const uint32_t rc = BuildRcvCardFlashOperation(&len, &packet, 0xFFFF, 0x66, 0, 0, 0, &data, 1);
    return SendBuilt(rc, sender, port, packet, len);
}

uint32_t CReceiverOP::ClearFlashSector(uint32_t sender, uint16_t port, uint16_t receiver,
                                       uint8_t sector) {
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    const uint32_t rc =
        BuildRcvCardFlashOperation(&len, &packet, receiver, 0x23, sector, 0, 0, nullptr, 0);
    return SendBuilt(rc, sender, port, packet, len);
}

uint32_t CReceiverOP::EepromOperation(uint32_t sender, int port, uint16_t receiver,
                                      uint8_t operation, uint32_t address,
                                      const unsigned char* data, uint32_t length) {
    if (length > 0x7FFFFFFFu) return RC_BAD_ARGUMENT;
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    const uint32_t rc = BulidEepromFlashOperation(&len, &packet, receiver, operation, address, data,
                                                  int32_t(length));
    return SendBuilt(rc, sender, port, packet, len);
}

uint32_t CReceiverOP::WriteSaveDataToEepromFlash(uint32_t sender, uint16_t port, uint16_t receiver,
                                                 uint32_t address, const unsigned char* data,
                                                 uint32_t length) {
    return EepromOperation(sender, port, receiver, 0x85, address, data, length);
}

uint32_t CReceiverOP::WriteDataToEepromFlash(uint32_t sender, uint16_t port, uint16_t receiver,
                                             uint32_t address, const unsigned char* data,
                                             uint32_t length) {
    return EepromOperation(sender, port, receiver, 0x86, address, data, length);
}

uint32_t CReceiverOP::SaveEepromFlash(uint32_t sender, uint8_t port, uint16_t receiver) {
    return EepromOperation(sender, port, receiver, 0x87, 0, nullptr, 0);
}

uint32_t CReceiverOP::ReLoadLocalParam(uint32_t sender, int port, int receiver,
                                       const SLocalParamInfo& info) {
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
    const uint16_t rcv = receiver < 0 ? 0xFFFF : uint16_t(receiver);
    const uint32_t rc = BuildRcvCardFlashOperation(&len, &packet, rcv, operation, 0, 0, 0, data, 5);
    return SendBuilt(rc, sender, port, packet, len);
}
