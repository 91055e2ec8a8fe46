// FCCL data read back out of one receiving card into gains.
#include <algorithm>
#include <vector>

#include "CaliDataIO.h"
#include "ControlPackBuilderHelper.h"
#include "DeviceSetIO.h"
#include "HwReceiverInfo.h"
#include "IDeviceObjects.h"
#include "ProgressWatcher.h"

namespace {

constexpr uint32_t kBadArgument = 0xE0830000;
constexpr uint32_t kAllRequest = 0xE0830003;
constexpr uint32_t kCancelled = 0xE0831021;
constexpr int kKB = 1024;

}  // namespace

void CCaliDataIO::DecodeFccl(const uint8_t* data, int pixels, int form, S9FloatCoef* dest) {
    for (int i = 0; i < pixels; ++i) {
        float g[3];
        if (form == 2) {
            const uint8_t* p = data + size_t(i) * 8;
            for (int k = 0; k < 3; ++k)
                g[k] = float((unsigned(p[2 * k]) << 8) | p[2 * k + 1]) / 65535.0f;
        } else {
            const uint8_t* p = data + size_t(i) * 3;
            for (int k = 0; k < 3; ++k)
                g[k] = form == 1 ? GetChipCaliFloatData(p[k]) : float(p[k] & 0x3F) / 63.0f;
        }
        // Stored blue, green, red.
        dest[i].coef[8] = g[0];
        dest[i].coef[4] = g[1];
        dest[i].coef[0] = g[2];
    }
}

uint32_t CCaliDataIO::ReadFCCLFromRcv(SProgressWatcherEx2* watcher, int port, int card,
                                      S9FloatCoef* out, bool chip) {
    BeginWatch(watcher, port, card);
    const uint32_t rc = DoReadFCCLFromRcv(port, card, out, chip);
    m_rcvInfos.clear();
    m_progressDone = m_progressTotal;
    NotifyProgress(true);
    return rc;
}

uint32_t CCaliDataIO::DoReadFCCLFromRcv(int port, int card, S9FloatCoef* out, bool chip) {
    if (!out) return kBadArgument;
    if (card == 0xFFFF) return kAllRequest;
    if (const uint32_t rc = SelectPortCard(port, card)) return rc;
    if (!TakeOneCard(port, card)) return kBadArgument;
    const SRcvCardInfo* c = m_rcvInfos[0];
    if (c->areaWidth <= 0 || c->areaHeight <= 0) return kBadArgument;
    const int pixels = c->areaWidth * c->areaHeight;
    const bool quick =
        (!m_bCheckSenderQuick || GetSenderQuickSupportFlag()) && (c->caliCapA & 0x04) != 0;
    return quick ? ReadFCCLFromRcvQuick(int(m_senderID), port, card, pixels, out, chip)
                 : ReadFCCLFromRcv(int(m_senderID), port, card, pixels, out, chip);
}

uint32_t CCaliDataIO::ReadFCCLFromRcvQuick(int senderID, int port, int card, int pixels,
                                           S9FloatCoef* out, bool chip) {
    const bool sixteen = IsSupport16BitFCCLData() && !chip;
    const int bytes = pixels * (sixteen ? 8 : 3);
    // The card holds no more than its FCCL area; a larger card was never written whole.
    if (bytes > (sixteen ? 0x200000 : 0xC0000)) return kBadArgument;
    if (IsNeedCancel()) return kCancelled;
    m_progressTotal = 100;
    m_progressDone = 10;
    NotifyProgress(false);
    const bool type45 = IsCendrovanRcvCard(uint32_t(senderID), port, card);
    // Chip bytes of cards that take 16-bit data lie in the 16-bit area,
    // where the writer put them.
    const uint32_t address = IsSupport16BitFCCLData() ? 0xB50000u : type45 ? 0x100000u : 0x3D0000u;
    std::vector<uint8_t> data(size_t(bytes), 0);
    const uint32_t rc = QuickRead(uint16_t(card), uint8_t(port), uint32_t(senderID), type45 ? 8 : 6,
                                  0, address, bytes, data.data(), true);
    if (rc) return rc;
    if (IsNeedCancel()) return kCancelled;
    DecodeFccl(data.data(), pixels, chip ? 1 : sixteen ? 2 : 0, out);
    return 0;
}

uint32_t CCaliDataIO::ReadFCCLFromRcv(int senderID, int port, int card, int pixels,
                                      S9FloatCoef* out, bool chip) {
    const bool sixteen = IsSupport16BitFCCLData() && !chip;
    const int bytes = pixels * (sixteen ? 8 : 3);
    if (bytes > (sixteen ? 0x200000 : 0xC0000)) return kBadArgument;
    std::vector<uint8_t> data(size_t(bytes), 0);
    const int blocks = (bytes + kKB - 1) / kKB;
    m_progressDone = 0;
    m_progressTotal = float(blocks * 20);
    const unsigned base = IsSupport16BitFCCLData() ? 0xB500u : 0x1000u;
    for (int b = 0; b < blocks; ++b) {
        m_sleep(20);
        // A flash read like every other: its reply carries the data from byte 15.
        const unsigned n = unsigned(std::min(kKB, bytes - b * kKB));
        uint32_t rc = FlashRead1K(uint16_t(card), uint8_t(port), uint32_t(senderID),
                                  base + 4u * unsigned(b), n, data.data() + size_t(b) * kKB);
        if (rc) return rc;
        if (IsNeedCancel()) return kCancelled;
        m_progressDone += 20;
        NotifyProgress(false);
    }
    DecodeFccl(data.data(), pixels, chip ? 1 : sixteen ? 2 : 0, out);
    return 0;
}
