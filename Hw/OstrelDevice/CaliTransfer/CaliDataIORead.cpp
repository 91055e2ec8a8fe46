// Reading coefficients back from the receiving cards.
#include <algorithm>
#include <cstring>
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
constexpr uint32_t kNoCard = 0xE0830041;
constexpr uint32_t kCancelled = 0xE0831021;
constexpr uint32_t kShortReply = 0xE0831524;
constexpr unsigned kReadCardMemory = 0xFF09;
constexpr unsigned kReplyBuffer = 4096;
constexpr unsigned kReplyData = 15;
constexpr int kKB = 1024;
constexpr int kBrightChunk = 0x40000;
constexpr uint16_t kBrightStartPage[3] = {0x0300, 0x1800, 0x3100};

int CeilKB(int n) {
    return (n + kKB - 1) / kKB;
}

}  // namespace

float CCaliDataIO::NormalizedFloat(float x) {
    return std::min(1.0f, std::max(0.0f, (x + 7.0f) / 14.0f));
}

uint32_t CCaliDataIO::TakeReplyData(const uint8_t* reply, unsigned replyLen, unsigned want,
                                    uint8_t* out) {
    if (!reply || !out) return kBadArgument;
    if (replyLen < kReplyData || replyLen - kReplyData < want) return kShortReply;
    std::memcpy(out, reply + kReplyData, want);
    return 0;
}

void CCaliDataIO::DecodeBrightness8Bit(const uint8_t* data, int pixels, S9FloatCoef* dest) {
    for (int i = 0; i < pixels; ++i) {
        const uint8_t* p = data + size_t(i) * 4;
        dest[i].coef[0] = float(p[2]) / 255.0f;
        dest[i].coef[4] = float(p[1]) / 255.0f;
        dest[i].coef[8] = float(p[0]) / 255.0f;
    }
}

uint32_t CCaliDataIO::ReadCoefFromRcv(SProgressWatcherEx2* watcher, bool chroma, int port, int card,
                                      S9FloatCoef* dest, bool packed, uint8_t bank, bool subBank) {
    m_pProgressWatcher = watcher;
    if (watcher) {
        watcher->opParam = (uint32_t(port) << 16) | (uint32_t(card) & 0xFFFF);
        m_progressTotal = 0;
        m_progressDone = 0;
    }
    const uint32_t rc = DoReadCoefFromRcv(chroma, port, card, dest, packed, bank, subBank);
    m_rcvInfos.clear();
    m_progressDone = m_progressTotal;
    return rc;
}

uint32_t CCaliDataIO::DoReadCoefFromRcv(bool chroma, int port, int card, S9FloatCoef* dest, bool,
                                        uint8_t, bool) {
    if (card == 0xFFFF) return kAllRequest;
    m_portIndex = port;
    m_rcvIndex = card;
    if (port >= 255) {
        m_portIndex = 255;
        return kAllRequest;
    }
    if (port < 0 || port >= m_portCount || !dest) return kBadArgument;
    m_rcvInfos.clear();
    if (m_pReceiverInfo) m_pReceiverInfo->GetRcvInfosByID(m_senderID, port, card, m_rcvInfos);
    if (m_rcvInfos.size() != 1 || !m_rcvInfos[0]) return kNoCard;
    const SRcvCardInfo* c = m_rcvInfos[0];
    const int64_t pixels = int64_t(c->areaWidth) * c->areaHeight;
    if (c->areaWidth <= 0 || c->areaHeight <= 0) return kBadArgument;
    // A 14-bit card that cannot be read quickly gives an error, not an
    // untouched array passed off as read.
    if (int32_t(c->cardType) >= 28 && (c->caliCapA & 0x40)) return kBadArgument;
    // The flash road holds at most three brightness chunks.
    if (pixels * 4 > 3 * kBrightChunk) return kBadArgument;
    CalTimeForReadToRcv(chroma, int(pixels));
    const bool quick =
        (!m_bCheckSenderQuick || GetSenderQuickSupportFlag()) && (c->caliCapA & 0x04) != 0;
    // Only the flash road of brightness data is built.
    if (chroma || quick) return kBadArgument;
    return ReadBrightnessCoefFromRcv(uint16_t(card), uint8_t(port), m_senderID, int(pixels), dest);
}

uint32_t CCaliDataIO::CalTimeForReadToRcv(bool chroma, int pixels) {
    const int b = pixels * 4;
    if (chroma)
        m_progressTotal =
            40.0f * float(CeilKB(std::min(b, 0x20000)) + CeilKB(std::max(b - 0x20000, 0)));
    else
        m_progressTotal = 20.0f * float(CeilKB(std::min(b, 0xC0000)) +
                                        CeilKB(std::min(std::max(b, 0xC0000), 0x180000) - 0xC0000));
    m_progressDone = 0;
    return 0;
}

uint32_t CCaliDataIO::ReadBrightnessCoefFromRcv(uint16_t card, uint8_t port, uint32_t senderID,
                                                int pixels, S9FloatCoef* dest) {
    if (pixels <= 0 || !dest || !m_pDeviceSetIO) return kBadArgument;
    const int total = pixels * 4;
    if (total > 3 * kBrightChunk) return kBadArgument;
    std::vector<uint8_t> data(size_t(total), 0);
    std::vector<uint8_t> reply(kReplyBuffer, 0);
    for (int k = 0, offset = 0; offset < total; ++k, offset += kBrightChunk) {
        const int chunk = std::min(kBrightChunk, total - offset);
        for (int j = 0; j < CeilKB(chunk); ++j) {
            // A cancelled read hands back nothing: half a card is no read-back.
            if (IsNeedCancel()) return kCancelled;
            m_sleep(20);
            const unsigned page = kBrightStartPage[k] + 4u * unsigned(j);
            uint32_t len = 0;
            unsigned char* packet = nullptr;
            uint32_t rc = BuildRcvCardFlashOperation(&len, &packet, card, 'D', uint8_t(page >> 8),
                                                     uint8_t(page & 0xFF), 1, nullptr, 0);
            if (rc) return rc;
            std::fill(reply.begin(), reply.end(), 0);
            unsigned replyLen = kReplyBuffer;
            rc = m_pDeviceSetIO->SendReceiveData(senderID, kReadCardMemory, 0, port, 0, packet, len,
                                                 500, reply.data(), replyLen);
            delete[] packet;
            if (rc) return rc;
            const unsigned n = unsigned(std::min(kKB, chunk - j * kKB));
            rc = TakeReplyData(reply.data(), replyLen, n, data.data() + offset + j * kKB);
            if (rc) return rc;
            m_progressDone += 20;
            NotifyProgress(false);
        }
    }
    if (IsNeedCancel()) return kCancelled;
    DecodeBrightness8Bit(data.data(), pixels, dest);
    return 0;
}
