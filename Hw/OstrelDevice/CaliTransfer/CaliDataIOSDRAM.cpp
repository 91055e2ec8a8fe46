// Writing coefficients through the SDRAM of the receiving cards: the data
// streamed in 1 KiB packets, the cards' own save into flash started, then
// the cards polled until each reports its save finished.
#include <algorithm>
#include <memory>
#include <vector>

#include "CaliDataIO.h"
#include "ControlPackBuilderHelper.h"
#include "DeviceSetIO.h"
#include "HwReceiverInfo.h"
#include "IDeviceObjects.h"

namespace {

constexpr uint32_t kBadArgument = 0xE0830000;
constexpr uint32_t kNotSaved = 0xE0830034;
constexpr int kBlock = 1024;

// Expects a of at least 0 and b above 0: with b = 1024, 1024 bytes give 1 block, 1025 give 2 and 0
// gives 0.
int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}

}  // namespace

// The builder allocates the packet, so it is released here once the send returns, whatever the
// result. Within a transfer a card gets op 5 first, then its data as op 1, and op 3 to start its
// save.
uint32_t CCaliDataIO::SendSDRAM(uint8_t port, uint16_t card, uint8_t op, int32_t type,
                                uint32_t address, const unsigned char* data, int32_t length,
                                uint8_t slot, bool option, bool last) {
    if (!m_pDeviceSetIO) return kBadArgument;
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    uint32_t rc = BuildSDRAMOperation(&len, &packet, card, op, type, address, data, length, slot,
                                      option, last);
    if (rc) return rc;
    rc = m_pDeviceSetIO->SendData(m_senderID, 0x807F, 0, port, 0, packet, len);
    delete[] packet;
    return rc;
}

uint32_t CCaliDataIO::SetModulesWritable(bool enable) {
    if (!m_pDeviceSetIO) return kBadArgument;
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    uint32_t rc = BuildModuleWritable(&len, &packet, 0xFFFF, enable, 255, 255);
    if (rc) return rc;
    rc = m_pDeviceSetIO->SendData(m_senderID, 0x807F, 0, 255, 0, packet, len);
    delete[] packet;
    return rc;
}

// Brightness is written from address 0, so chroma has to begin past it. A length of exactly
// 0x40000 ends at 0x3FFFF and leaves 0x40000 free; one byte more moves chroma to 0x100000. A card
// with either bit of 0x06 in caliCapB gets 0x100000 at any length, and a card that is not found is
// judged by length alone.
uint32_t CCaliDataIO::Get8BitChromaStartAddr(int length, const SCCCoefDataItem* item) {
    // The item's own card decides (the item lists skip cards, so an index
    // into the card list need not name the same card).
    const SRcvCardInfo* c =
        item && m_pReceiverInfo
            ? m_pReceiverInfo->GetRcvInfoByID(m_senderID, item->m_port, item->m_rcvIndex)
            : nullptr;
    if ((c && (c->caliCapB & 0x06)) || length > 0x40000) return 0x100000;
    return 0x40000;
}

uint32_t CCaliDataIO::WriteBrightnessCoefBySDRAM(bool modules) {
    return StreamBySDRAM8Bit(false, modules);
}

uint32_t CCaliDataIO::WriteChromaCoefBySDRAM(bool modules) {
    return StreamBySDRAM8Bit(true, modules);
}

uint32_t CCaliDataIO::StreamBySDRAM8Bit(bool chroma, bool modules) {
    return WithModulesWritable(modules, [&] { return Stream8Bit(chroma, modules); });
}

// Works through the items in order and overlaps them: while later cards receive data, earlier ones
// whose wait is over already start saving. Any failing send ends the whole transfer at once.
// Progress is shared out as 10% for op 5, 60% for the pages and the rest for the final polling.
uint32_t CCaliDataIO::Stream8Bit(bool chroma, bool modules, const SFcclStream* fccl) {
    const int n = m_ccpData.GetCount();
    int first = 0, second = 0;
    GetSupportCalibrationLen(first, second);
    if (fccl) first = fccl->limit;
    SRect largest;
    const int len = std::min(first, m_ccpData.GetMaxValidLen(largest));
    const int pages = CeilDiv(len, kBlock);
    if (n < 1 || pages <= 0) return kBadArgument;
    if (!m_pCaliCoef) return 0xE0830001;
    // Chroma items are paired with brightness items by index, so both lists need the same count.
    if (chroma && m_chcpData.GetCount() != n) return kBadArgument;
    // Milliseconds between a card's op 5 and its save, one second per started 64 KiB, or per 32
    // KiB with chroma: 100000 bytes give 2000 for brightness and 4000 for chroma.
    const uint64_t wait = uint64_t(CeilDiv(len, chroma ? 0x8000 : 0x10000)) * 1000;
    // Cards: kind 1 (brightness 0, chroma 1); modules: kind 2 (the same).
    const int32_t type = fccl ? fccl->type : (modules ? 3 : 1) + (chroma ? 1 : 0);
    const float total = m_progressTotal;

    std::vector<bool> saved(size_t(n), false);
    auto sendSave = [&](int i) {
        const SCCCoefDataItem* item = m_ccpData.GetItem(i);
        saved[size_t(i)] = true;
        const int32_t length = chroma ? item->m_validLen * 2 : item->m_validLen;
        return SendSDRAM(item->m_port, item->m_rcvIndex, 3, type, 0, nullptr, length, 0, false,
                         false);
    };
    uint64_t firstStart = 0, lastStart = 0;
    std::vector<uint8_t> a, b;
    for (int i = 0; i < n; ++i) {
        const SCCCoefDataItem* item = m_ccpData.GetItem(i);
        const SCCCoefDataItem* twin = chroma ? m_chcpData.GetItem(i) : nullptr;
        // Chroma doubles the length because two buffers of equal size, a and b, go to the card.
        const int32_t length = chroma ? item->m_validLen * 2 : item->m_validLen;
        uint32_t rc =
            SendSDRAM(item->m_port, item->m_rcvIndex, 5, type, 0, nullptr, length, 0, false, false);
        if (rc) return rc;
        if (i == 0) firstStart = m_clock();
        if (i == n - 1) lastStart = m_clock();
        m_progressDone += total * 0.1f / float(n);
        rc = fccl ? fccl->cut(*item, a) : Cut8Bit(chroma, *item, a, b, modules);
        if (rc) return rc;
        // The page loop reads this many bytes without looking at the vector sizes, so the cut must
        // have filled a, and for chroma b, at least this far.
        const int bytes = std::min(item->m_validLen, len);
        const uint32_t secondStart = chroma ? Get8BitChromaStartAddr(len, item) : 0;
        // The page count comes from the longest item and is the same for each card, which keeps
        // the progress steps equal. With 5 pages and an item of 2500 bytes, pages 0 to 2 send
        // 1024, 1024 and 452 bytes; pages 3 and 4 only advance the progress.
        for (int k = 0; k < pages; ++k) {
            const int offset = k * kBlock;
            if (offset < bytes) {
                const int m = std::min(kBlock, bytes - offset);
                rc = SendSDRAM(item->m_port, item->m_rcvIndex, 1, 0, uint32_t(offset),
                               a.data() + offset, m, 0, false, false);
                if (!rc && chroma)
                    rc = SendSDRAM(twin->m_port, twin->m_rcvIndex, 1, 0,
                                   secondStart + uint32_t(offset), b.data() + offset, m, 0, false,
                                   false);
                if (rc) return rc;
            }
            m_progressDone += total * 0.59999996f / float(n * pages);
            NotifyProgress(false);
        }
        // The first card has had its time: the oldest card still waiting saves now.
        if (m_clock() - firstStart > wait) {
            // At most one save goes out per card streamed. With 5 cards, a wait of 2000 ms and 900
            // ms per card, card 0 saves after the third card, card 1 after the fourth and card 2
            // after the fifth; cards 3 and 4 are left to the loop below.
            const auto it = std::find(saved.begin(), saved.end(), false);
            if (it != saved.end()) {
                rc = sendSave(int(it - saved.begin()));
                if (rc) return rc;
            }
        }
    }
    while (m_clock() - lastStart < wait) m_wait(10);
    // The last card to start has now had its full wait, and so have the earlier ones, so the
    // remaining saves can go out back to back.
    for (int i = 0; i < n; ++i) {
        if (saved[size_t(i)]) continue;
        const uint32_t rc = sendSave(i);
        if (rc) return rc;
    }
    m_progressDone = total * 0.7f;
    return ReadSaveFinishedFlagBySDRAM(modules, int(wait));
}

uint32_t CCaliDataIO::SaveCaliDataByRcv(uint8_t port, uint16_t card, uint8_t a, uint8_t b,
                                        uint8_t c) {
    m_portIndex = port;
    m_rcvIndex = card;
    // Port 255 passes the range check because it stands for all ports.
    if (port < 255 && port >= m_portCount) return kBadArgument;
    if (!m_pDeviceSetIO) return kBadArgument;
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    uint32_t rc = BuildSaveCaliDataByRcv(&len, &packet, card, a, b, c);
    if (rc) return rc;
    rc = m_pDeviceSetIO->SendData(m_senderID, 0x807F, 0, port, 0, packet, len);
    delete[] packet;
    return rc;
}

bool CCaliDataIO::IsSaveFinishedBySDRAM(bool useList, std::vector<SCCCoefDataItem*>* list) {
    if (m_ccpData.GetCount() == 0) return false;
    // An empty list is refused here because all_of would answer true for it.
    if (useList && (!list || list->empty())) return false;
    if (m_ccpData.GetCount() == 1) {
        // A detection comes before the flags are read, and a nonzero result counts as not
        // finished. The ports come from m_ccpData or m_portList even when a list is given.
        if (m_detect(m_senderID, m_ccpData.GetItem(0)->m_port)) return false;
    } else {
        for (int port : m_portList)
            if (m_detect(m_senderID, port)) return false;
    }
    if (!m_pReceiverInfo || m_pReceiverInfo->GetRcvCountByIndex(m_senderID, -1) <= 0) return false;
    auto done = [this](const SCCCoefDataItem* item) {
        const SRcvCardInfo* c =
            item ? m_pReceiverInfo->GetRcvInfoByID(m_senderID, item->m_port, item->m_rcvIndex)
                 : nullptr;
        return c && (c->caliSaveFinished & 0x02);
    };
    if (useList) return std::all_of(list->begin(), list->end(), done);
    for (int i = 0; i < m_ccpData.GetCount(); ++i)
        if (!done(m_ccpData.GetItem(i))) return false;
    return true;
}

// Sleeps through the expected save time first, then polls about once a second until base + 1000 ms
// after entry. For cards, a waitMs of 2000 means ten sleeps of 200 ms, while 20000 is cut to 11288
// so that time for polling remains before the limit of 13288.
uint32_t CCaliDataIO::ReadSaveFinishedFlagBySDRAM(bool modules, int waitMs) {
    const int base = modules ? 43200 : 12288;
    const uint64_t t0 = m_clock();
    const int w = waitMs < base ? waitMs : base - 1000;
    for (int slept = 0; slept < w; slept += 200) {
        m_wait(200);
        m_progressDone += float(int(m_progressTotal - m_progressDone)) * 200.0f / float(w);
        NotifyProgress(false);
    }
    const uint64_t limit = uint64_t(base) + 1000;
    uint32_t rc = kNotSaved;
    while (m_clock() - t0 < limit) {
        if (IsSaveFinishedBySDRAM(false, nullptr)) {
            rc = 0;
            break;
        }
        for (int i = 0; i < 5; ++i) {
            m_wait(200);
            m_progressDone += float(int(m_progressTotal - m_progressDone)) * 0.2f;
        }
        m_progressDone += (m_progressTotal - m_progressDone) * 0.5f;
    }
    // Progress is completed after a timeout too, so only the return code tells whether the cards
    // saved.
    m_progressDone = m_progressTotal;
    NotifyProgress(false);
    return rc;
}
