// Reading the seam coefficient bytes of one card back as factors.
#include <algorithm>
#include <vector>

#include "CaliDataIO.h"
#include "ControlPackBuilderHelper.h"
#include "DeviceSetIO.h"
#include "HwReceiverInfo.h"
#include "IDeviceObjects.h"

namespace {

constexpr uint32_t kBadArgument = 0xE0830000;
constexpr uint32_t kAllRequest = 0xE0830003;
constexpr uint32_t kNoDeviceInfo = 0xE0830040;
constexpr uint32_t kNoCard = 0xE0830041;
constexpr uint32_t kCancelled = 0xE0831021;
constexpr unsigned kReplyBuffer = 4096;
constexpr unsigned kReplyData = 15;

}  // namespace

// The two end values are special cases outside the formula: 1 gives about 0.504, 128 gives 1.0 and
// 254 about 1.49, yet 255 gives 1.0 and 0 gives 0.
float CCaliDataIO::SeamByteFactor(uint8_t b) {
    if (b == 0) return 0.0f;
    if (b == 255) return 1.0f;
    return (float(b) + 128.0f) / 256.0f;
}

// Copies what the reply really holds, up to the size of the block: a reply of 100 bytes yields at
// most 85. When nothing usable came, out is left untouched, so the caller has to fill it
// beforehand.
void CCaliDataIO::TakeSeamBlock(const uint8_t* reply, unsigned replyLen, size_t bytes,
                                uint8_t* out) {
    // Bytes 13 and 14 mark an answer that carries data; never past the reply.
    if (!reply || !out || replyLen <= kReplyData || !reply[13] || !reply[14]) return;
    std::copy_n(reply + kReplyData, std::min(bytes, size_t(replyLen - kReplyData)), out);
}

uint32_t CCaliDataIO::DoReadDeseamCoefFromRcv(int port, int card, int length, float* dest) {
    if (!dest || length <= 0) return kBadArgument;
    // Tested before the range check, so that a request for all ports or cards gets its own code
    // instead of the general bad argument.
    if (port > 254 || card == 0xFFFF) return kAllRequest;
    if (port < 0 || port >= m_portCount || card < 0) return kBadArgument;
    m_portIndex = port;
    m_rcvIndex = card;
    if (!m_pDeviceInfo) return kNoDeviceInfo;
    if (!TakeOneCard(port, card)) return kNoCard;
    // m_rcvInfos[0] may be read only after TakeOneCard has succeeded.
    const SRcvCardInfo* c = m_rcvInfos[0];
    if (c->areaWidth <= 0 || c->areaHeight <= 0) return kBadArgument;
    const bool quick =
        (!m_bCheckSenderQuick || GetSenderQuickSupportFlag()) && (c->caliCapA & 0x04) != 0;
    return quick ? ReadDeseamCoefFromOneRcvQuick(port, card, length, dest)
                 : ReadDeseamCoefFromOneRcv(port, card, length, dest);
}

// Shared precheck of both readers. Width and height are meant for use only when 0 comes back,
// since the later checks can still fail after they are set. A card of 128 x 64 needs a length of
// exactly 8192.
uint32_t CCaliDataIO::SeamCard(int port, int card, int length, const float* dest, int& width,
                               int& height) {
    if (!dest || length <= 0) return kBadArgument;
    if (!m_pDeviceInfo) return kNoDeviceInfo;
    const SRcvCardInfo* c =
        m_pReceiverInfo ? m_pReceiverInfo->GetRcvInfoByID(m_senderID, port, card) : nullptr;
    if (!c) return kNoCard;
    if (c->areaWidth <= 0 || c->areaHeight <= 0) return kBadArgument;
    width = c->areaWidth;
    height = c->areaHeight;
    // The array holds one factor per pixel of the card, no more and no less.
    if (int64_t(width) * height != length) return kBadArgument;
    return m_pDeviceSetIO ? 0 : kBadArgument;
}

uint32_t CCaliDataIO::ReadDeseamCoefFromOneRcvQuick(int port, int card, int length, float* dest) {
    int width = 0, height = 0;
    uint32_t rc = SeamCard(port, card, length, dest, width, height);
    if (rc) return rc;
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    rc =
        BuildReadQuicklyPack(&len, &packet, uint16_t(card), 6, 3, 8, 0, uint32_t(length), 0, false);
    if (rc) return rc;
    // Rounded up to whole KiB, so 5000 factors get 5120 bytes and the loop over length stays
    // inside the buffer. Unlike the block replies, the data is taken from byte 0.
    std::vector<uint8_t> reply((size_t(length) + 1023) / 1024 * 1024, 0);
    unsigned replyLen = unsigned(reply.size());
    rc = m_pDeviceSetIO->SendReceiveData(m_senderID, 0x8080, 0, uint8_t(port), 0, packet, len, 500,
                                         reply.data(), replyLen);
    delete[] packet;
    if (rc) return rc;
    // A short reply leaves zeros, read as factor 0.
    for (int i = 0; i < length; ++i) dest[i] = SeamByteFactor(reply[size_t(i)]);
    return 0;
}

uint32_t CCaliDataIO::ReadDeseamCoefFromOneRcv(int port, int card, int length, float* dest) {
    int width = 0, height = 0;
    uint32_t rc = SeamCard(port, card, length, dest, width, height);
    if (rc) return rc;
    // A block is a band of whole rows of at most 1 KiB; a card wider than
    // that has no such band and cannot be read this way.
    const int rowsPerBlock = 1024 / width;
    if (rowsPerBlock < 1) return kBadArgument;
    // A card 128 wide and 60 high gives 8 rows per block and 8 blocks, the last with only rows 56
    // to 59. A card lower than one band is read in a single block.
    const int blockRows = std::min(rowsPerBlock, height);
    const int blocks = (height + blockRows - 1) / blockRows;
    m_progressTotal = float(blocks);
    m_progressDone = 0;
    std::vector<uint8_t> reply(kReplyBuffer, 0);
    std::vector<uint8_t> block;
    for (int k = 0; k < blocks; ++k) {
        const int top = k * blockRows;
        const int bottom = std::min(top + blockRows, height);
        SRect r{0, top, width, bottom};
        uint32_t len = 0;
        unsigned char* packet = nullptr;
        rc = BuildSeamCorrect(&len, &packet, uint16_t(card), 'D', r, nullptr, 0, false);
        if (rc) return rc;
        // Cleared for each block, so that bytes of the previous answer cannot pass for data of
        // this one.
        std::fill(reply.begin(), reply.end(), 0);
        unsigned replyLen = kReplyBuffer;
        rc = m_pDeviceSetIO->SendReceiveData(m_senderID, 0xFF59, 0, uint8_t(port), 0, packet, len,
                                             200, reply.data(), replyLen);
        delete[] packet;
        if (rc) return rc;
        const size_t bytes = size_t(bottom - top) * size_t(width);
        // Bytes the reply does not deliver stay 0 and end up as factor 0, without an error code.
        block.assign(bytes, 0);
        TakeSeamBlock(reply.data(), replyLen, bytes, block.data());
        // Factors are stored row after row: at width 128, the block starting at row 8 begins at
        // dest[1024].
        for (size_t j = 0; j < bytes; ++j)
            dest[size_t(top) * size_t(width) + j] = SeamByteFactor(block[j]);
        m_progressDone = float(k + 1);
        NotifyProgress(false);
        // Asked after the block is stored, so a cancelled read leaves the rows fetched so far in
        // dest. A cancel during the last block still returns kCancelled, although the array is
        // then complete.
        if (IsNeedCancel()) return kCancelled;
    }
    return 0;
}
