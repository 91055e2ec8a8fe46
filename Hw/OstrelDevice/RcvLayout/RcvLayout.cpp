#include "RcvLayout.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "ImageCrc32.h"
#include "PackBytes.h"
#include "ResultCode.h"

const uint8_t CRcvLayout::rcvConnectionFileTag[16] = {
    0x97, 0xFB, 0x0A, 0xBA, 0xC7, 0xEE, 0x7C, 0x4C, 0xBF, 0x48, 0xD2, 0x59, 0x0E, 0x3E, 0x80, 0x3E};
const uint8_t CRcvLayout::rcvConnectionFileTagEx[16] = {
    0x39, 0xA8, 0x84, 0x93, 0x10, 0xC1, 0x65, 0x45, 0x89, 0x12, 0x62, 0xB3, 0xF8, 0x39, 0x2C, 0xD8};

using namespace rcvpack;

namespace {

constexpr int kMaxGrid = 2048;
constexpr int kMaxReceivers = 9999;
constexpr uint32_t kHeadSize = 64;
constexpr uint32_t kFixedBody = 77;
constexpr uint32_t kSenderBlock = 32;  // one sender entry without ports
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

SRcvRegionData::SRcvRegionData()
    : cardIndex(0),
      flags(0),
      senderIndex(0),
      portIndex(0),
      x(0),
      y(0),
      width(128),
      height(128),
      outOffset{},
      reserved{} {}

CRcvLayout::CRcvLayout(IModify* owner)
    : m_pModify(owner), m_bModified(false), m_bSimple(true), m_cols(1), m_rows(1), m_regions(1) {}

CRcvLayout::CRcvLayout(const CRcvLayout& other) : CRcvLayout(nullptr) {
    *this = other;
}

CRcvLayout& CRcvLayout::operator=(const CRcvLayout& other) {
    if (this == &other) return *this;
    m_bSimple = other.m_bSimple;
    m_cols = other.m_cols;
    m_rows = other.m_rows;
    m_regions = other.m_regions;
    return *this;
}

bool CRcvLayout::IsModified() {
    return m_pModify ? m_pModify->IsModified() : m_bModified;
}

void CRcvLayout::SetModified(bool modified) {
    if (m_pModify)
        m_pModify->SetModified(modified);
    else
        m_bModified = modified;
}

int CRcvLayout::GetRcvMaxWidth() {
    int best = 0;
    for (const SRcvRegionData& r : m_regions)
        if (!(r.flags & FLAG_NO_USE)) best = std::max(best, static_cast<int>(r.width));
    return best;
}

int CRcvLayout::GetRcvMaxHeight() {
    int best = 0;
    for (const SRcvRegionData& r : m_regions)
        if (!(r.flags & FLAG_NO_USE)) best = std::max(best, static_cast<int>(r.height));
    return best;
}

void CRcvLayout::SetSimpleStyle(bool simple) {
    if (simple == m_bSimple) return;
    if (simple && static_cast<size_t>(m_cols) * static_cast<size_t>(m_rows) != m_regions.size()) {
        m_cols = m_rows = 1;
        m_regions.assign(1, SRcvRegionData());
    }
    m_bSimple = simple;
}

int CRcvLayout::ChangeColRowCount(int cols, int rows) {
    if (!m_bSimple) return 4;
    if (cols < 0 || rows < 0 || cols > kMaxGrid || rows > kMaxGrid) return 0;
    if (cols * rows > kMaxReceivers) return 1;
    std::vector<SRcvRegionData> grid(static_cast<size_t>(cols) * rows);
    for (int r = 0; r < std::min<int>(rows, m_rows); ++r)
        for (int c = 0; c < std::min<int>(cols, m_cols); ++c)
            grid[static_cast<size_t>(r) * cols + c] =
                m_regions[static_cast<size_t>(r) * m_cols + c];
    for (SRcvRegionData& cell : grid) {
        cell.cardIndex = 0;
        cell.flags = static_cast<uint8_t>(cell.flags & ~(0x01 | FLAG_NO_USE));
    }
    m_regions.swap(grid);
    m_cols = cols;
    m_rows = rows;
    return 0;
}

void CRcvLayout::ChangeTotalCount(unsigned short count) {
    if (m_bSimple || count > kMaxReceivers) return;
    m_regions.resize(count);
}

SRcvRegionData* CRcvLayout::GetRcvRegion(int col, int row) {
    if (col < 0 || row < 0 || col >= m_cols || row >= m_rows) return nullptr;
    const size_t i = static_cast<size_t>(row) * m_cols + col;
    return i < m_regions.size() ? &m_regions[i] : nullptr;
}

SRcvRegionData* CRcvLayout::GetRcvRegion(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_regions.size()) return nullptr;
    return &m_regions[static_cast<size_t>(index)];
}

uint16_t CRcvLayout::GetValidRcvCount() {
    uint16_t n = 0;
    for (const SRcvRegionData& r : m_regions)
        if (!(r.flags & FLAG_NO_USE)) ++n;
    return n;
}

void CRcvLayout::RoundAreaByModuleSize(int moduleWidth, int moduleHeight) {
    if (moduleWidth <= 0 || moduleHeight <= 0) return;
    auto round = [](uint16_t v, int m) {
        const int n = static_cast<int>(std::round(static_cast<float>(v) / static_cast<float>(m)) *
                                       static_cast<float>(m));
        return static_cast<uint16_t>(n == 0 ? m : n);
    };
    for (SRcvRegionData& r : m_regions) {
        r.width = round(r.width, moduleWidth);
        r.height = round(r.height, moduleHeight);
    }
}

uint32_t CRcvLayout::BodyLength() const {
    uint32_t flagged = 0;
    for (const SRcvRegionData& r : m_regions)
        if (r.flags & FLAG_OUT_OFFSET) ++flagged;
    return kFixedBody + kSenderBlock + kRecordSize * static_cast<uint32_t>(m_regions.size()) +
           64 * flagged;
}

void CRcvLayout::WriteBody(uint8_t* p) const {
    std::memset(p, 0, BodyLength());
    p[0] = 2;  // head version
    p[kHeadSize] = m_bSimple ? 0 : 1;
    PutLE16(p + 65, static_cast<uint32_t>(m_regions.size()));
    PutLE16(p + 67, static_cast<uint32_t>(m_rows));
    PutLE16(p + 69, static_cast<uint32_t>(m_cols));
    PutLE16(p + 75, 1);  // one sender entry, no ports
    uint8_t* q = p + kFixedBody + kSenderBlock;
    for (const SRcvRegionData& r : m_regions) {
        WriteRecord(q, r);
        q += kRecordSize;
    }
    for (const SRcvRegionData& r : m_regions) {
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
    uint32_t at = kFixedBody;
    for (uint32_t s = 0; s < senders; ++s) {
        if (length - at < 2) return false;
        const uint32_t need = 32 + 28 * static_cast<uint32_t>(GetLE16(p + at));
        if (length - at < need) return false;
        at += need;
    }
    if (simple) {
        if (cols > kMaxGrid || rows > kMaxGrid || cols * rows > kMaxReceivers ||
            cols * rows != count)
            return false;
    } else if (count > kMaxReceivers) {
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
    m_bSimple = simple;
    m_cols = static_cast<int>(cols);
    m_rows = static_cast<int>(rows);
    m_regions.swap(regions);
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
