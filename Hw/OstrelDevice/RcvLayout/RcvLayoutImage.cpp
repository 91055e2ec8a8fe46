// The layout image: the body with its block header, compressed into the
// container with kind identifier and CRC, or as the bare stream the receiver
// parameter set embeds.
#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "ImageCrc32.h"
#include "PackBytes.h"
#include "RcvLayout.h"
#include "ResultCode.h"

const uint8_t CRcvLayout::rcvConnectionFileTag[16] = {
    0x97, 0xFB, 0x0A, 0xBA, 0xC7, 0xEE, 0x7C, 0x4C, 0xBF, 0x48, 0xD2, 0x59, 0x0E, 0x3E, 0x80, 0x3E};
const uint8_t CRcvLayout::rcvConnectionFileTagEx[16] = {
    0x39, 0xA8, 0x84, 0x93, 0x10, 0xC1, 0x65, 0x45, 0x89, 0x12, 0x62, 0xB3, 0xF8, 0x39, 0x2C, 0xD8};

using namespace rcvpack;

namespace {

constexpr uint32_t kHeadSize = 64;
constexpr uint32_t kFixedBody = 77;
constexpr uint32_t kSenderBlock = 32;  // one sender entry without its ports
constexpr uint32_t kPortRecord = 28;
constexpr uint32_t kRecordSize = 15;
constexpr uint32_t kLayoutBlockKind = 0x80;

// The first 15 bytes of a receiver record, as the image stores them.
void WriteRecord(uint8_t* q, const SRcvRegionData& r) {
    PutLE16(q, static_cast<uint16_t>(r.cardIndex));
    q[2] = r.flags;
    PutLE16(q + 3, r.senderIndex);
    PutLE16(q + 5, r.portIndex);
    PutLE16(q + 7, r.x);
    PutLE16(q + 9, r.y);
    PutLE16(q + 11, r.width);
    PutLE16(q + 13, r.height);
}

void ReadRecord(const uint8_t* p, SRcvRegionData& r) {
    r.cardIndex = static_cast<int16_t>(GetLE16(p));
    r.flags = p[2];
    r.senderIndex = GetLE16(p + 3);
    r.portIndex = GetLE16(p + 5);
    r.x = GetLE16(p + 7);
    r.y = GetLE16(p + 9);
    r.width = GetLE16(p + 11);
    r.height = GetLE16(p + 13);
}

}  // namespace

uint32_t CRcvLayout::BodyLength() const {
    const uint32_t ports =
        m_pSenderInfo.empty() ? 0 : std::min<uint32_t>(m_pSenderInfo[0].portCount, PORT_COUNT);
    const uint32_t flagged = GetOutOffsetCount();
    return kFixedBody +
           static_cast<uint32_t>(m_pSenderInfo.size()) * (kSenderBlock + kPortRecord * ports) +
           kRecordSize * static_cast<uint32_t>(m_pRcvRegion.size()) + 64 * flagged;
}

void CRcvLayout::WriteBody(uint8_t* p) const {
    std::memset(p, 0, BodyLength());
    std::memcpy(p, m_layoutHead, kHeadSize);
    p[kHeadSize] = m_bSimpleStyle ? 0 : 1;
    PutLE16(p + 65, static_cast<uint32_t>(m_pRcvRegion.size()));
    PutLE16(p + 67, m_rowCount);
    PutLE16(p + 69, m_colCount);
    PutLE16(p + 75, static_cast<uint32_t>(m_pSenderInfo.size()));
    // Every sender block carries the first sender's port count.
    const uint32_t ports =
        m_pSenderInfo.empty() ? 0 : std::min<uint32_t>(m_pSenderInfo[0].portCount, PORT_COUNT);
    uint8_t* q = p + kFixedBody;
    for (const SSenderInfoV2& s : m_pSenderInfo) {
        PutLE16(q, ports);
        std::memcpy(q + 2, s.reserved, sizeof(s.reserved));
        std::memcpy(q + kSenderBlock, s.port, kPortRecord * ports);
        q += kSenderBlock + kPortRecord * ports;
    }
    for (const SRcvRegionData& r : m_pRcvRegion) {
        WriteRecord(q, r);
        q += kRecordSize;
    }
    for (const SRcvRegionData& r : m_pRcvRegion) {
        if (!(r.flags & FLAG_OUT_OFFSET)) continue;
        std::memcpy(q, r.outOffset, 64);
        q += 64;
    }
}

bool CRcvLayout::ReadBody(const uint8_t* p, uint32_t length, int version) {
    if (length < kFixedBody) return false;
    const bool simple = p[kHeadSize] == 0;
    const uint32_t count = GetLE16(p + 65);
    const uint32_t rows = GetLE16(p + 67);
    const uint32_t cols = GetLE16(p + 69);
    const uint32_t senders = GetLE16(p + 75);
    if (senders > MAX_SENDERS) return false;
    std::vector<SSenderInfoV2> table(senders);
    uint32_t at = kFixedBody;
    for (SSenderInfoV2& s : table) {
        if (length - at < kSenderBlock) return false;
        const uint32_t ports = GetLE16(p + at);
        const uint32_t need = kSenderBlock + kPortRecord * ports;
        if (length - at < need) return false;
        const uint32_t kept = std::min<uint32_t>(ports, PORT_COUNT);
        s.portCount = static_cast<uint16_t>(kept);
        std::memcpy(s.reserved, p + at + 2, sizeof(s.reserved));
        std::memcpy(s.port, p + at + kSenderBlock, kPortRecord * kept);
        at += need;
    }
    if (simple) {
        if (cols > MAX_GRID || rows > MAX_GRID || cols * rows > MAX_RECEIVERS ||
            cols * rows != count)
            return false;
    } else if (count > MAX_RECEIVERS) {
        return false;
    }
    if ((length - at) / kRecordSize < count) return false;
    std::vector<SRcvRegionData> regions(count);
    for (SRcvRegionData& r : regions) {
        ReadRecord(p + at, r);
        at += kRecordSize;
    }
    const uint32_t offsetSize = version >= 8 ? 64 : 32;
    for (SRcvRegionData& r : regions) {
        if (!(r.flags & FLAG_OUT_OFFSET)) continue;
        if (length - at < offsetSize) return false;
        std::memcpy(r.outOffset, p + at, offsetSize);
        at += offsetSize;
    }
    std::memcpy(m_layoutHead, p, kHeadSize);
    m_bSimpleStyle = simple;
    m_colCount = static_cast<uint16_t>(cols);
    m_rowCount = static_cast<uint16_t>(rows);
    m_pRcvRegion.swap(regions);
    m_pSenderInfo.swap(table);
    m_totalSenderInfoCount = static_cast<uint16_t>(senders);
    if (!IsSender(m_curSender)) m_curSender = 0;
    return true;
}
uint32_t CRcvLayout::GetFileLength(int withContainer) {
    return BodyLength() + (withContainer ? 40 : 4);
}

uint32_t CRcvLayout::SaveToBufferEx(uint8_t* buffer, uint32_t length, int withContainer) {
    if (buffer == nullptr) return RC_NULL_OUTPUT;
    const uint32_t body = BodyLength();
    if (body + 4 > 0xFFFF) return RC_CANNOT_SERVE;  // the block length has 16 bits
    std::vector<uint8_t> payload(body + 4);
    PutLE32(payload.data(), 0x800A0000u + body + 4);
    WriteBody(payload.data() + 4);
    std::vector<uint8_t> packed(body + 4);
    uLongf k = static_cast<uLongf>(packed.size());
    if (compress(packed.data(), &k, payload.data(), static_cast<uLong>(payload.size())) != Z_OK)
        return RC_GENERAL_FAILURE;
    if (k + 36 > length) return RC_CANNOT_SERVE;
    if (!withContainer) {
        std::memcpy(buffer, packed.data(), k);
        return RC_OK;
    }
    std::memcpy(buffer, rcvConnectionFileTagEx, 16);
    PutLE32(buffer + 16, 4);
    PutLE32(buffer + 20, static_cast<uint32_t>(k));
    PutLE32(buffer + 24, body + 4);
    PutLE32(buffer + 28, 0);
    std::memcpy(buffer + 32, packed.data(), k);
    PutLE32(buffer + 32 + k, ImageCrc32(buffer, 32 + k));
    return RC_OK;
}

uint32_t CRcvLayout::LoadFromBufferEx(uint8_t* buffer, uint32_t length) {
    if (buffer == nullptr || length < 36) return RC_BAD_IMAGE;
    const bool packed = std::memcmp(buffer, rcvConnectionFileTagEx, 16) == 0;
    if (!packed && std::memcmp(buffer, rcvConnectionFileTag, 16) != 0) return RC_BAD_IMAGE;
    if (ImageCrc32(buffer, length - 4) != GetLE32(buffer + length - 4)) return RC_CHECKSUM;

    std::vector<uint8_t> inflated;
    const uint8_t* payload;
    uint32_t payloadLength;
    if (packed) {
        const uint32_t k = GetLE32(buffer + 20);
        const uint32_t u = GetLE32(buffer + 24);
        if (k > length - 36 || u > 0xFFFF + 4) return RC_BAD_IMAGE;
        inflated.assign(u, 0);
        uLongf got = u;
        if (uncompress(inflated.data(), &got, buffer + 32, k) != Z_OK || got != u)
            return RC_BAD_IMAGE;
        payload = inflated.data();
        payloadLength = u;
    } else {
        payload = buffer + 20;
        payloadLength = length - 20;
    }

    const uint8_t* block = nullptr;
    uint32_t blockLength = 0;
    uint32_t at = 0;
    while (payloadLength - at > 4) {
        const uint32_t head = GetLE32(payload + at);
        const uint32_t len = head & 0xFFFF;
        if (len < 4 || len > payloadLength - at) return RC_BAD_BLOCK_STREAM;
        if ((head >> 24) == kLayoutBlockKind) {
            block = payload + at;
            blockLength = len;
        }
        at += len;
    }
    if (block == nullptr) return RC_BAD_BLOCK_STREAM;
    const int version = static_cast<int>((GetLE32(block) >> 16) & 0xFF);
    if (!ReadBody(block + 4, blockLength - 4, version)) return RC_BAD_BLOCK_STREAM;
    return RC_OK;
}
