// The layout image: the body with its block header, compressed into the
// container with kind identifier and CRC, or as the bare stream the receiver
// parameter set embeds.
#include <zlib.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "ImageCrc32.h"
#include "PackBytes.h"
#include "RcvLayout.h"
#include "ReplaceFile.h"
#include "ResultCode.h"

// Marks the older container: the blocks lie uncompressed from byte 20 up to the closing CRC.
// LoadFromBufferEx still accepts it, while SaveToBufferEx writes the other tag.
const uint8_t CRcvLayout::rcvConnectionFileTag[16] = {
    0x97, 0xFB, 0x0A, 0xBA, 0xC7, 0xEE, 0x7C, 0x4C, 0xBF, 0x48, 0xD2, 0x59, 0x0E, 0x3E, 0x80, 0x3E};
// Marks the compressed container: a 32-byte prefix, the zlib stream, then a 4-byte CRC. The tag
// alone decides whether the body goes to LoadFromBufferV2 or to LoadFromBuffer; the block version
// does not.
const uint8_t CRcvLayout::rcvConnectionFileTagEx[16] = {
    0x39, 0xA8, 0x84, 0x93, 0x10, 0xC1, 0x65, 0x45, 0x89, 0x12, 0x62, 0xB3, 0xF8, 0x39, 0x2C, 0xD8};

using namespace rcvpack;

namespace {

constexpr uint32_t kHeadSize = 64;
// The 64 head bytes, one style byte, then six 16-bit values: record count, rows, columns, y
// offset, x offset and sender count. 64 + 1 + 12 = 77.
constexpr uint32_t kFixedBody = 77;
constexpr uint32_t kSenderBlock = 32;  // one sender entry without its ports
constexpr uint32_t kPortRecord = 28;
constexpr uint32_t kRecordSize = 15;
// Two bytes shorter than the current record because sender and port index take one byte each,
// which moves x from offset 7 to offset 5.
constexpr uint32_t kLegacyRecordSize = 13;
// Head, 15 sender blocks and 11 bytes of style, count, rows, columns and offsets: 64 + 15 * 144 =
// 2224, and 2224 + 11 = 2235. There is no sender count, as the table has a fixed size.
constexpr uint32_t kLegacyHead = 2235;
constexpr uint32_t kLegacySenders = 15;
constexpr uint32_t kLegacySenderBlock = 144;
constexpr uint32_t kLayoutBlockKind = 0x80;
constexpr uint32_t kBlockHeader = 0x800A0000u;  // kind 0x80, version 10
constexpr uint32_t kMaxBlock = 0xFFFF;          // the block length has 16 bits
constexpr uint32_t kMaxPayload = 1u << 20;      // far above any layout
constexpr long kMaxFileSize = 64L << 20;

// The first 15 bytes of a receiver record, as the image stores them.
void WriteRecord(uint8_t* q, const SRcvRegionData& r) {
    // The card index is signed but stored as its 16-bit pattern: -1 goes out as 0xFFFF, and the
    // int16_t cast in ReadRecord turns it back into -1. Offsets here and in ReadRecord must change
    // together.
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

namespace {

// The one port count used for sizing and for writing. Both must take it from here, or the blocks
// written would not match the length computed. The cap at PORT_COUNT bounds the copy out of each
// sender's port array.
uint32_t PortsPerSender(const std::vector<SSenderInfoV2>& senders) {
    return senders.empty() ? 0u : std::min<uint32_t>(senders[0].portCount, CRcvLayout::PORT_COUNT);
}

}  // namespace

// Exact size of the body that SaveToBuffer writes, without block header or container. One sender
// with 4 ports, two receivers and one out offset give 77 + (32 + 112) + 30 + 64 = 315 bytes.
uint32_t CRcvLayout::GetSaveNeedBufLen() const {
    const uint32_t ports = PortsPerSender(m_pSenderInfo);
    return kFixedBody +
           static_cast<uint32_t>(m_pSenderInfo.size()) * (kSenderBlock + kPortRecord * ports) +
           kRecordSize * static_cast<uint32_t>(m_pRcvRegion.size()) + 64u * GetOutOffsetCount();
}

// The int argument is not looked at, so the caller must supply at least GetSaveNeedBufLen() bytes.
// Returns the bytes of the body, or 0 for a null buffer.
uint32_t CRcvLayout::SaveToBuffer(uint8_t* buffer, int) const {
    if (buffer == nullptr) return 0;
    const uint32_t length = GetSaveNeedBufLen();
    uint8_t* p = buffer;
    std::memset(p, 0, length);
    std::memcpy(p, m_layoutHead, kHeadSize);
    p[kHeadSize] = m_bSimpleStyle ? 0 : 1;
    PutLE16(p + 65, static_cast<uint32_t>(m_pRcvRegion.size()));
    PutLE16(p + 67, m_rowCount);
    PutLE16(p + 69, m_colCount);
    PutLE16(p + 75, static_cast<uint32_t>(m_pSenderInfo.size()));
    // Every sender block carries the first sender's port count.
    const uint32_t ports = PortsPerSender(m_pSenderInfo);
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
    // The 64-byte out offsets follow after all records, in record order and only for flagged ones.
    // The reader pairs them up by the same flag and order, and the buffer length relies on
    // GetOutOffsetCount() agreeing with this test.
    for (const SRcvRegionData& r : m_pRcvRegion) {
        if (!(r.flags & FLAG_OUT_OFFSET)) continue;
        std::memcpy(q, r.outOffset, 64);
        q += 64;
    }
    return length;
}

// Upper bound for the saved image, since BuildPayload gives the stream no more room than the raw
// payload. 40 is the 4-byte block header, the 32-byte prefix and the 4-byte CRC; a 315-byte body
// needs 355 at most.
uint32_t CRcvLayout::GetFileLength(bool withContainer) const {
    return GetSaveNeedBufLen() + (withContainer ? 40 : 4);
}

// Total records that fit one block with the present senders and out offsets, not how many can
// still be added. With no senders and no offsets: (65535 - 81) / 15 = 4363. Giving a record an out
// offset later uses 64 more bytes and lowers the limit.
int CRcvLayout::GetImageRecordLimit() const {
    const uint32_t ports = PortsPerSender(m_pSenderInfo);
    const uint64_t fixed = 4 + kFixedBody +
                           uint64_t(m_pSenderInfo.size()) * (kSenderBlock + kPortRecord * ports) +
                           64u * uint64_t(GetOutOffsetCount());
    return fixed >= kMaxBlock ? 0 : static_cast<int>((kMaxBlock - fixed) / kRecordSize);
}

// The block with the body, compressed. A block longer than its 16-bit
// length field can say is refused: it could not be read back.
uint32_t CRcvLayout::BuildPayload(std::vector<uint8_t>& packed, uint32_t& payloadLength) const {
    const uint32_t body = GetSaveNeedBufLen();
    if (body + 4 > kMaxBlock) return RC_CANNOT_SERVE;
    payloadLength = body + 4;
    std::vector<uint8_t> payload(payloadLength, 0);
    // The length is added into the low 16 bits, which are zero in kBlockHeader: an empty layout
    // has 77 + 4 = 81 bytes and the header 0x800A0051. The length counts the header itself.
    // Without the size check above, a longer payload would carry into the version byte.
    PutLE32(payload.data(), kBlockHeader + payloadLength);
    SaveToBuffer(payload.data() + 4, 0);
    packed.assign(payloadLength, 0);
    // In and out value for compress: the room available, then the bytes produced. A payload that
    // does not fit into its own size when compressed ends in RC_GENERAL_FAILURE.
    uLongf k = static_cast<uLongf>(packed.size());
    if (compress(packed.data(), &k, payload.data(), static_cast<uLong>(payload.size())) != Z_OK)
        return RC_GENERAL_FAILURE;
    packed.resize(k);
    return RC_OK;
}

// Here length is the capacity on entry and the bytes written on success; on an error it keeps its
// value. In both forms the capacity must cover the stream plus 36 bytes, even though the bare
// stream does not use them.
uint32_t CRcvLayout::SaveToBufferEx(uint8_t* buffer, int& length, bool withContainer) {
    if (buffer == nullptr) return RC_NULL_OUTPUT;
    std::vector<uint8_t> packed;
    uint32_t payloadLength = 0;
    const uint32_t rc = BuildPayload(packed, payloadLength);
    if (rc != RC_OK) return rc;
    const uint32_t k = static_cast<uint32_t>(packed.size());
    if (length < 0 || k + 36 > static_cast<uint32_t>(length)) return RC_CANNOT_SERVE;
    if (!withContainer) {
        std::memcpy(buffer, packed.data(), k);
        length = static_cast<int>(k);
        return RC_OK;
    }
    std::memcpy(buffer, rcvConnectionFileTagEx, 16);
    PutLE32(buffer + 16, 4);
    PutLE32(buffer + 20, k);
    PutLE32(buffer + 24, payloadLength);
    PutLE32(buffer + 28, 0);
    std::memcpy(buffer + 32, packed.data(), k);
    // Must come last: the CRC covers the tag, the sizes and the stream, everything before its own
    // four bytes. LoadFromBufferEx checks it over the same range.
    PutLE32(buffer + 32 + k, ImageCrc32(buffer, 32 + k));
    length = static_cast<int>(k + 36);
    return RC_OK;
}

uint32_t CRcvLayout::SaveToBufferEx(uint8_t* buffer, uint32_t length, int withContainer) {
    // The other overload takes a signed capacity and refuses negative values, so larger sizes are
    // cut to the greatest int. The size written stays in the local variable; callers who need it
    // must use the int& overload.
    int capacity = static_cast<int>(std::min<uint32_t>(length, 0x7FFFFFFF));
    return SaveToBufferEx(buffer, capacity, withContainer != 0);
}

uint32_t CRcvLayout::SaveToFile(const char* path) {
    if (path == nullptr || *path == '\0') return RC_FILE_NOT_OPENED;
    std::vector<uint8_t> image(GetFileLength(true));
    int length = static_cast<int>(image.size());
    const uint32_t rc = SaveToBufferEx(image.data(), length, true);
    if (rc != RC_OK) return rc;
    image.resize(static_cast<size_t>(length));

    // Written next to the target and renamed over it only when complete, so
    // a failed save keeps the previous file.
    if (!rcvfile::ReplaceFile(path, image.data(), image.size())) return RC_FILE_NOT_OPENED;
    return RC_OK;
}

uint32_t CRcvLayout::LoadFromBufferEx(const uint8_t* buffer, uint32_t length) {
    // 36 bytes are the prefix and CRC of the compressed form. The minimum also keeps the
    // subtractions of 4, 20 and 36 below from wrapping around. The signed cast turns away lengths
    // of 2^31 and more.
    if (buffer == nullptr || static_cast<int32_t>(length) < 36) return RC_BAD_IMAGE;
    const bool packed = std::memcmp(buffer, rcvConnectionFileTagEx, 16) == 0;
    if (!packed && std::memcmp(buffer, rcvConnectionFileTag, 16) != 0) return RC_BAD_IMAGE;
    if (ImageCrc32(buffer, length - 4) != GetLE32(buffer + length - 4)) return RC_CHECKSUM;

    std::vector<uint8_t> inflated;
    const uint8_t* payload;
    uint32_t payloadLength;
    if (packed) {
        const uint32_t k = GetLE32(buffer + 20);
        const uint32_t u = GetLE32(buffer + 24);
        // The stored length is capped and must be what the stream inflates to.
        if (k > length - 36 || u < 4 || u > kMaxPayload) return RC_BAD_IMAGE;
        inflated.assign(u, 0);
        uLongf got = u;
        if (uncompress(inflated.data(), &got, buffer + 32, k) != Z_OK || got != u)
            return RC_BAD_IMAGE;
        payload = inflated.data();
        payloadLength = u;
    } else {
        payload = buffer + 20;
        // The closing CRC is still counted in here. The block walk below stops once 4 bytes or
        // fewer remain, so it does not take the CRC for a block header.
        payloadLength = length - 20;
    }

    const uint8_t* block = nullptr;
    uint32_t blockLength = 0;
    uint32_t version = 0;
    uint32_t at = 0;
    // Walks the blocks by their own lengths. A length below 4 is refused since a zero would never
    // advance, and one beyond the rest would make the unsigned difference wrap. Blocks of other
    // kinds are passed over; if several have the layout kind, the last one counts.
    while (payloadLength - at > 4) {
        const uint32_t head = GetLE32(payload + at);
        const uint32_t len = head & 0xFFFF;
        if (len < 4 || len > payloadLength - at) return RC_BAD_BLOCK_STREAM;
        if ((head >> 24) == kLayoutBlockKind) {
            block = payload + at;
            blockLength = len;
            version = (head >> 16) & 0xFF;
        }
        at += len;
    }
    if (block == nullptr) return RC_BAD_BLOCK_STREAM;
    // Read into a copy: a malformed body leaves this layout as it was.
    CRcvLayout loaded(*this);
    const int used =
        packed ? loaded.LoadFromBufferV2(block + 4, static_cast<int>(blockLength - 4), version)
               : loaded.LoadFromBuffer(block + 4, static_cast<int>(blockLength - 4), version);
    if (used < 0) return RC_BAD_BLOCK_STREAM;
    *this = loaded;
    return RC_OK;
}

uint32_t CRcvLayout::LoadFromFile(const char* path) {
    if (path == nullptr) return RC_FILE_NOT_OPENED;
    FILE* f = std::fopen(path, "rb");
    if (f == nullptr) return RC_FILE_NOT_OPENED;
    // Stays -1 when the seek fails, and ftell also gives -1 on failure, so the one test below
    // catches both.
    long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    if (size < 0 || std::fseek(f, 0, SEEK_SET) != 0) {
        std::fclose(f);
        return RC_FILE_NOT_OPENED;
    }
    // Tested before the buffer is allocated. The upper limit also keeps the size within the 32-bit
    // length that LoadFromBufferEx takes.
    if (size < 37 || size > kMaxFileSize) {
        std::fclose(f);
        return RC_BAD_IMAGE;
    }
    std::vector<uint8_t> data(static_cast<size_t>(size));
    const bool read = std::fread(data.data(), 1, data.size(), f) == data.size();
    std::fclose(f);
    if (!read) return RC_FILE_NOT_OPENED;
    return LoadFromBufferEx(data.data(), static_cast<uint32_t>(data.size()));
}

// Lays out the records of a body from `at`: the grid or list given by the
// style, count, rows and columns at `fields`. -1 for a malformed body.
int CRcvLayout::ReadRecords(const uint8_t* p, int length, int at, uint32_t fields, unsigned version,
                            bool legacy) {
    const bool simple = p[fields] == 0;
    const uint32_t count = GetLE16(p + fields + 1);
    const uint32_t rows = GetLE16(p + fields + 3);
    const uint32_t cols = GetLE16(p + fields + 5);
    SetSimpleStyle(simple);
    if (simple) {
        // The grid takes its columns and rows (a size it refuses leaves it as
        // it is); records beyond its cells are read and skipped, and cells no
        // record reaches keep their defaults, as stored images rely on.
        ChangeColRowCount(static_cast<int>(cols), static_cast<int>(rows));
        m_yOffset = GetLE16(p + fields + 7);
        m_xOffset = GetLE16(p + fields + 9);
    } else {
        if (count > MAX_RECEIVERS) return -1;
        if (count == 0)
            ClearRecords();
        else
            m_pRcvRegion.assign(count, SRcvRegionData());
    }
    // Both record forms share this loop. The out offsets start right behind the last record, so
    // `at` jumps there first and then moves on with each flagged record.
    const uint32_t recordSize = legacy ? kLegacyRecordSize : kRecordSize;
    if (static_cast<uint32_t>(length - at) / recordSize < count) return -1;
    const uint8_t* records = p + at;
    at += static_cast<int>(recordSize * count);
    // Versions before 8 store only the first 32 bytes of an out offset; the rest keeps the
    // defaults of the fresh record.
    const uint32_t offsetSize = version >= 8 ? 64 : 32;
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* q = records + recordSize * i;
        SRcvRegionData r;
        if (legacy) {
            r.cardIndex = static_cast<int16_t>(GetLE16(q));
            r.flags = q[2];
            r.senderIndex = q[3];
            r.portIndex = q[4];
            r.x = GetLE16(q + 5);
            r.y = GetLE16(q + 7);
            r.width = GetLE16(q + 9);
            r.height = GetLE16(q + 11);
        } else {
            ReadRecord(q, r);
        }
        if (version == 2 && r.cardIndex > 0) --r.cardIndex;  // stored counted from 1
        // Done before the test for records beyond the grid: a skipped record's offset must still
        // be stepped over, or later records would take the wrong one.
        if (r.flags & FLAG_OUT_OFFSET) {
            if (static_cast<uint32_t>(length - at) < offsetSize) return -1;
            std::memcpy(r.outOffset, p + at, offsetSize);
            at += static_cast<int>(offsetSize);
        }
        if (i >= m_pRcvRegion.size()) continue;  // beyond the grid: read and skipped
        SRcvRegionData& to = m_pRcvRegion[i];
        to.cardIndex = r.cardIndex;
        to.flags = r.flags;
        to.senderIndex = r.senderIndex;
        to.portIndex = r.portIndex;
        to.x = r.x;
        to.y = r.y;
        to.width = r.width;
        to.height = r.height;
        std::memcpy(to.outOffset, r.outOffset, sizeof(to.outOffset));
        // The selected record sets the current sender and port; with several selected, the last
        // one kept wins. The index is not checked here, the callers do that afterwards with
        // IsSender.
        if (!legacy && (r.flags & FLAG_SELECTED)) {
            m_curSender = r.senderIndex;
            m_curPort = r.portIndex;
        }
    }
    if (m_bSimpleStyle) ReCalSimpleTopLeft();
    return at;
}

// Returns the offset behind the last byte used, or -1. Members are replaced along the way, so
// after -1 the object may hold a mix of old and new values; LoadFromBufferEx therefore calls this
// on a copy.
int CRcvLayout::LoadFromBufferV2(const uint8_t* body, int length, unsigned version) {
    if (body == nullptr || length < static_cast<int>(kHeadSize)) return -1;
    std::memcpy(m_layoutHead, body, kHeadSize);
    if (length < static_cast<int>(kFixedBody)) return -1;
    const uint32_t senders = GetLE16(body + 75);
    if (senders > MAX_SENDERS) return -1;
    std::vector<SSenderInfoV2> table(senders);
    int at = kFixedBody;
    for (SSenderInfoV2& s : table) {
        if (length - at < static_cast<int>(kSenderBlock)) return -1;
        const uint32_t ports = GetLE16(body + at);
        const uint32_t need = kSenderBlock + kPortRecord * ports;
        if (static_cast<uint32_t>(length - at) < need) return -1;
        // Ports beyond PORT_COUNT are dropped, yet `at` moves on by the full stored block, as the
        // next sender begins behind all the ports written.
        const uint32_t kept = std::min<uint32_t>(ports, PORT_COUNT);
        s.portCount = static_cast<uint16_t>(kept);
        std::memcpy(s.reserved, body + at + 2, sizeof(s.reserved));
        std::memcpy(s.port, body + at + kSenderBlock, kPortRecord * kept);
        at += static_cast<int>(need);
    }
    m_pSenderInfo.swap(table);
    m_totalSenderInfoCount = static_cast<uint16_t>(senders);
    at = ReadRecords(body, length, at, kHeadSize, version, false);
    if (at < 0) return -1;
    // The index may come from a selected record that names a sender outside the table, or be left
    // over from the layout held before.
    if (!IsSender(m_curSender)) m_curSender = 0;
    return at;
}

int CRcvLayout::LoadFromBuffer(const uint8_t* body, int length, unsigned version) {
    if (body == nullptr || length < static_cast<int>(kHeadSize)) return -1;
    std::memcpy(m_layoutHead, body, kHeadSize);
    if (length < static_cast<int>(kLegacyHead)) return -1;
    std::vector<SSenderInfoV2> table(kLegacySenders);
    for (uint32_t i = 0; i < kLegacySenders; ++i) {
        // The old sender block covers ports 0 to 4 and the x of port 5.
        std::memcpy(reinterpret_cast<uint8_t*>(table[i].port),
                    body + kHeadSize + kLegacySenderBlock * i, kLegacySenderBlock);
        table[i].portCount = 16;
    }
    m_pSenderInfo.swap(table);
    m_totalSenderInfoCount = kLegacySenders;
    const int at = ReadRecords(body, length, kLegacyHead, 2224, version, true);
    if (at < 0) return -1;
    // The old body stores no port count, so all senders get one figure taken from
    // GetMaxPortIndex(), capped at PORT_COUNT. This has to wait until ReadRecords has filled in
    // the records. The sender table is then cut down from 15 in the same way.
    const int ports = std::min(GetMaxPortIndex() + 1, static_cast<int>(PORT_COUNT));
    for (SSenderInfoV2& s : m_pSenderInfo) s.portCount = static_cast<uint16_t>(ports);
    ChangeSenderInfoV2(static_cast<unsigned short>(
        std::min(GetMaxShowScIndex() + 1, static_cast<int>(kLegacySenders))));
    if (!IsSender(m_curSender)) m_curSender = 0;
    return at;
}

namespace {

// Bands of one axis (rows from y and height, or columns from x and width):
// regions whose start equals a band's top share its bottom edge. Numbers
// the regions' rows (columns) and returns the band tops and sizes; false
// when the regions do not form bands.
bool Bands(std::vector<SRegionEx>& regions, bool rows, std::vector<int32_t>& tops,
           std::vector<int32_t>& sizes) {
    auto start = [rows](const SRegionEx& r) -> int32_t { return rows ? r.y : r.x; };
    auto size = [rows](const SRegionEx& r) -> int32_t { return rows ? r.height : r.width; };
    auto index = [rows](const SRegionEx& r) -> int32_t { return rows ? r.row : r.col; };
    // The walk starts at 0 and handles one band per round. Regions must come in with a negative
    // row or column, which marks them as not yet placed.
    int32_t top = 0;
    size_t placed = 0;
    while (placed < regions.size()) {
        bool any = false;
        int64_t bottom = 0;
        for (const SRegionEx& r : regions) {
            if (index(r) >= 0 || start(r) != top) continue;
            const int64_t b = static_cast<int64_t>(start(r)) + size(r);
            // Regions starting together must end together: heights 100 and 120 at y = 0 form no
            // band.
            if (any && b != bottom) return false;
            any = true;
            bottom = b;
        }
        int64_t next;
        if (any) {
            next = bottom;
            const int32_t number = static_cast<int32_t>(tops.size());
            for (SRegionEx& r : regions)
                if (index(r) < 0 && start(r) == top) {
                    if (rows)
                        r.row = number;
                    else
                        r.col = number;
                    ++placed;
                }
        } else {
            // Nothing starts here, so the band is a gap up to the nearest unplaced start. Regions
            // at y = 0 and y = 50, both 100 high, fail this way: after the band 0 to 100 the
            // nearest start is 50, which lies behind the top.
            next = INT64_MAX;
            for (const SRegionEx& r : regions)
                if (index(r) < 0) next = std::min<int64_t>(next, start(r));
        }
        // A band of no size (or regions left above the top) would never end
        // the walk.
        if (next <= top || tops.size() >= CRcvLayout::MAX_GRID) return false;
        tops.push_back(top);
        sizes.push_back(static_cast<int32_t>(next - top));
        top = static_cast<int32_t>(next);
    }
    return true;
}

}  // namespace

// Turns a free list into a grid by finding row and column bands and filling empty cells with void
// ones. Regions (0,0) 100x100, (100,0) 50x100 and (0,100) 100x100 give 2 rows and 2 columns, with
// a void cell of 50x100 at (100,100). On false, the layout and both outputs are unchanged.
bool CRcvLayout::Complex2SimpleStyle(unsigned short* rows, unsigned short* cols) {
    if (m_pRcvRegion.empty() || rows == nullptr || cols == nullptr) return false;
    std::vector<SRegionEx> regions;
    int32_t minX = INT32_MAX, minY = INT32_MAX;
    for (const SRcvRegionData& d : m_pRcvRegion) {
        SRegionEx r;
        r.cardIndex = d.cardIndex;
        r.x = d.x;
        r.y = d.y;
        r.width = d.width;
        r.height = d.height;
        regions.push_back(r);
        minX = std::min(minX, int32_t{r.x});
        minY = std::min(minY, int32_t{r.y});
    }
    // Refuses a region whose top left corner lies inside another one on both axes. Sharing an edge
    // or overlapping by a single pixel passes: with a width of 100 from x = 0, a start at 99 is
    // let through here.
    for (const SRegionEx& a : regions)
        for (const SRegionEx& o : regions)
            if (&a != &o && o.x < a.x && a.x < o.x + o.width - 1 && o.y < a.y &&
                a.y < o.y + o.height - 1)
                return false;
    // The bands count from 0, so a layout that begins further in gets a void filler region. Its
    // free side copies a region on the same edge, because Bands wants equal ends: with regions
    // 50x200 at (100,0) and (100,200), the filler becomes 100x200.
    if (minX > 0 || minY > 0) {
        SRegionEx corner;
        corner.bVoid = 1;
        corner.width = minX;
        corner.height = minY;
        if (minX > 0 && minY == 0) {
            for (const SRegionEx& r : regions)
                if (r.y == 0) {
                    corner.height = r.height;
                    break;
                }
        } else if (minX == 0) {
            for (const SRegionEx& r : regions)
                if (r.x == 0) {
                    corner.width = r.width;
                    break;
                }
        }
        regions.push_back(corner);
    }
    std::vector<int32_t> rowTops, rowSizes, colLefts, colSizes;
    if (!Bands(regions, true, rowTops, rowSizes) || !Bands(regions, false, colLefts, colSizes))
        return false;
    const int R = static_cast<int>(rowTops.size()), C = static_cast<int>(colLefts.size());
    // A gap band has no region of its own and cannot become a grid row; the same holds for columns
    // below. Regions at y = 0 with height 100 and at y = 150 leave the band 100 to 150 empty, so
    // the conversion is refused.
    for (int r = 0; r < R; ++r)
        if (std::none_of(regions.begin(), regions.end(),
                         [r](const SRegionEx& g) { return g.row == r; }))
            return false;
    for (int c = 0; c < C; ++c)
        if (std::none_of(regions.begin(), regions.end(),
                         [c](const SRegionEx& g) { return g.col == c; }))
            return false;
    if (static_cast<long>(R) * C > MAX_RECEIVERS) return false;
    // Gives each empty cell a void region with its column's width and its row's height. Comparing
    // x with the left edge is the same as comparing columns, since Bands numbers a region only
    // where its start equals the band's.
    for (int r = 0; r < R; ++r)
        for (int c = 0; c < C; ++c) {
            const int32_t left = colLefts[static_cast<size_t>(c)];
            if (std::any_of(regions.begin(), regions.end(),
                            [r, left](const SRegionEx& g) { return g.row == r && g.x == left; }))
                continue;
            SRegionEx hole;
            hole.x = left;
            hole.y = rowTops[static_cast<size_t>(r)];
            hole.width = colSizes[static_cast<size_t>(c)];
            hole.height = rowSizes[static_cast<size_t>(r)];
            hole.row = r;
            hole.col = c;
            hole.bVoid = 1;
            regions.push_back(hole);
        }

    // The layout changes only from here on; every refusal lies above. The old records can be
    // overwritten because `regions` holds copies.
    SetSimpleStyle(true);
    m_pRcvRegion.assign(static_cast<size_t>(R) * C, SRcvRegionData());
    m_colCount = static_cast<uint16_t>(C);
    m_rowCount = static_cast<uint16_t>(R);
    const size_t n = m_pRcvRegion.size();
    for (int r = 0; r < R; ++r)
        for (int c = 0; c < C; ++c) {
            // Takes the first region of the cell, so of two regions in the same place the later
            // one is lost. Card index and rectangle carry over; sender, port and out offset go
            // back to the record defaults, and the flags only say whether the cell is void.
            const auto g = std::find_if(regions.begin(), regions.end(), [r, c](const SRegionEx& e) {
                return e.row == r && e.col == c;
            });
            if (g == regions.end()) continue;
            const size_t m = static_cast<size_t>(r) * C + static_cast<size_t>(c);
            SRcvRegionData& cell = m_pRcvRegion[m];
            cell = SRcvRegionData();
            cell.cardIndex = static_cast<int16_t>(g->cardIndex);
            cell.flags = g->bVoid ? FLAG_NO_USE : 0;
            cell.x = static_cast<uint16_t>(g->x);
            cell.y = static_cast<uint16_t>(g->y);
            cell.width = static_cast<uint16_t>(g->width);
            cell.height = static_cast<uint16_t>(g->height);
            // Passes the height along the row and the width down the column, with cells stored row
            // by row: for 3 columns, column 1 covers cells 1, 4, 7. The order of cells does not
            // matter, as Bands allowed one height per row and one width per column.
            for (size_t i = static_cast<size_t>(r) * C; i < static_cast<size_t>(r + 1) * C; ++i)
                if (i != m) m_pRcvRegion[i].height = cell.height;
            for (size_t i = static_cast<size_t>(c); i < n; i += static_cast<size_t>(C))
                if (i != m) m_pRcvRegion[i].width = cell.width;
        }
    *rows = static_cast<unsigned short>(R);
    *cols = static_cast<unsigned short>(C);
    return true;
}
