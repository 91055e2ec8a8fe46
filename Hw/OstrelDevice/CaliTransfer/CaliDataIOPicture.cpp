// A block of picture data into one card: through its SDRAM, then the card's
// own save, confirmed by a detection of the port.
#include <algorithm>

#include "CaliDataIO.h"
#include "ControlPackBuilderHelper.h"
#include "DeviceManager.h"
#include "DeviceSetIO.h"
#include "HwRcvCaliParam.h"
#include "HwReceiverInfo.h"
#include "IDeviceObjects.h"
#include "ProgressWatcher.h"

namespace {

constexpr uint32_t kBadArgument = 0xE0830000;
constexpr uint32_t kBuildFailed = 0x80000008;
constexpr uint32_t kNotSaved = 0xE083120E;
constexpr int kBlock = 1024;

// Passes progress on as a fraction of nUnitsTotal, which is why a total of zero has to return
// first.
void PublishPicture(const SPictureSaveParam& record, int done) {
    if (!record.pWatcher || !record.pWatcher->pNotify || record.nUnitsTotal == 0) return;
    CDeviceManager::getInstance()->SetCurrentProgressValue(enTfPicture,
                                                           float(done) / float(record.nUnitsTotal));
}

}  // namespace

// Sends one step of the picture transfer. Op 1 carries a block of data; the other ops carry the
// single index byte, taken from the parameter itself, which lives until the packet is built.
uint32_t CCaliDataIO::SendPictureSDRAMPacket(uint32_t senderID, int port, int card, uint8_t op,
                                             uint32_t address, const unsigned char* data,
                                             int length, uint8_t index) {
    if (!m_pDeviceSetIO) return kBadArgument;
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    // Start and save: kind 9 with the picture index (type 7), the whole length.
    const bool chunk = op == 1;
    if (BuildSDRAMOperation(&len, &packet, uint16_t(card), op, chunk ? 0 : 7, address,
                            chunk ? data : &index, length, 0, false, false) ||
        !packet)
        return kBuildFailed;
    const uint32_t rc =
        m_pDeviceSetIO->SendData(senderID, 0x807F, 0, uint8_t(port), 2, packet, len);
    delete[] packet;
    return rc;
}

// The order is fixed: start (op 5), the blocks (op 1), save (op 3), then the wait and the check.
// The units added on the way are 10, 50, 10 and, in the check, 30, which makes 100.
uint32_t CCaliDataIO::DoSendPictureDataParam(uint32_t senderID, int port, int card,
                                             SPictureSaveParam& record) {
    if (!record.pData || record.nLength <= 0 || senderID == 0xFFFFFFFFu || port == 255 ||
        card == 0xFFFF)
        return kBadArgument;
    const int length = record.nLength;
    // The start packet's length field.
    uint32_t rc =
        SendPictureSDRAMPacket(senderID, port, card, 5, 0, nullptr, length, record.pictureIndex);
    if (rc) return rc;
    record.nUnitsDone += 10;
    PublishPicture(record, record.nUnitsDone);
    const int blocks = (length + kBlock - 1) / kBlock;
    for (int k = 0; k < blocks; ++k) {
        // The last block may be short: 2500 bytes make 3 blocks, the last of 452.
        const int n = std::min(length - kBlock * k, kBlock);
        rc = SendPictureSDRAMPacket(senderID, port, card, 1, uint32_t(kBlock * k),
                                    record.pData + size_t(kBlock) * k, n, 0);
        if (rc) return rc;
        PublishPicture(record, record.nUnitsDone);
    }
    record.nUnitsDone += 50;
    rc = SendPictureSDRAMPacket(senderID, port, card, 3, 0, nullptr, length, record.pictureIndex);
    if (rc) return rc;
    record.nUnitsDone += 10;
    PublishPicture(record, record.nUnitsDone);
    // One second for each 64 KiB begun: 70000 bytes wait 2000 ms. A positive length gives at least
    // 1000, so the division by wait in the progress below is never by zero.
    const int wait = (length + 0xFFFF) / 0x10000 * 1000;
    return IsPictureDataSaveFinish(senderID, uint8_t(port), uint16_t(card), wait, record)
               ? 0
               : kNotSaved;
}

// Waits in steps of 200 ms while progress climbs towards the 30 units added afterwards; with 2000
// ms, step 5 shows 15 of them. Then the port is detected, and the card's 0x02 bit decides. A
// failed detection or a card not found counts as not saved.
bool CCaliDataIO::IsPictureDataSaveFinish(uint32_t senderID, uint8_t port, uint16_t card, int wait,
                                          SPictureSaveParam& record) {
    for (int i = 0; 200 * i < wait; ++i) {
        m_wait(200);
        PublishPicture(record, record.nUnitsDone + 6000 * i / wait);
    }
    record.nUnitsDone += 30;
    if (m_detect(senderID, port)) return false;
    if (!m_pReceiverInfo || m_pReceiverInfo->GetRcvCountByIndex(m_senderID, -1) <= 0) return false;
    const SRcvCardInfo* c = m_pReceiverInfo->GetRcvInfoByID(m_senderID, port, card);
    return c && (c->caliSaveFinished & 0x02);
}
