/*
 * Stores a byte array as a chunk list and turns an offset into a chunk by dividing by the block
 * size. Append, Release, RemoveAt and TrimLast keep the list, its count and the total size in
 * step. Compression and decoding share one zlib stream and one cursor (m_curBuf, m_curPos), so a
 * buffer can run one of them at a time. Each runs as Init, repeated Compress or Uncompress calls,
 * then End; the ToFile, ToBuff, FromBuff and FromFile methods wrap that sequence.
 */
#include "MassiveBuf.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "ResultCode.h"

namespace {
constexpr uint32_t kStaging = 4096;
}

CMassiveBuf::CMassiveBuf(uint32_t blockSize) : m_blockSize(blockSize) {
    InitStream();
}

CMassiveBuf::~CMassiveBuf() {
    Release();
}

// The caller owns the result; null means a zero size or no memory.
CMassiveBuf::SBuf* CMassiveBuf::NewChunk(uint32_t size) {
    if (size == 0) return nullptr;
    SBuf* b = new (std::nothrow) SBuf;
    if (b == nullptr) return nullptr;
    b->lpBuf = new (std::nothrow) uint8_t[size];
    if (b->lpBuf == nullptr) {
        delete b;
        return nullptr;
    }
    b->bufSize = size;
    return b;
}

// On false the count and total are unchanged and the chunk still belongs to the caller, who has to
// delete it.
bool CMassiveBuf::Append(SBuf* buf) {
    try {
        m_ppBufs.push_back(buf);
    } catch (const std::bad_alloc&) {
        return false;
    }
    ++m_bufCount;
    m_totalSize += buf->bufSize;
    return true;
}

// Resets the cursor as well, so the next stream starts at chunk 0. The block size and the decoding
// limit stay.
void CMassiveBuf::Release() {
    for (SBuf* b : m_ppBufs) delete b;
    m_ppBufs.clear();
    m_ppBufs.shrink_to_fit();
    m_bufCount = 0;
    m_totalSize = 0;
    m_curBuf = 0;
    m_curPos = 0;
}

bool CMassiveBuf::Allocate(uint32_t size) {
    // A matching total keeps the chunks and their contents, so the bytes are not cleared by a
    // repeated call.
    if (int64_t(size) == m_totalSize) return true;
    Release();
    if (size == 0 || m_blockSize == 0) return false;
    // Rounds up, in 64 bits so that a size near 4 GB cannot wrap. With blocks of 1000, a size of
    // 2500 gives 3499 / 1000 = 3 chunks: 1000, 1000 and 500.
    const uint32_t n = uint32_t((uint64_t(size) + m_blockSize - 1) / m_blockSize);
    for (uint32_t k = 0; k < n; ++k) {
        const uint32_t chunk = (k + 1 < n) ? m_blockSize : size - (n - 1) * m_blockSize;
        SBuf* b = NewChunk(chunk);
        if (b == nullptr || !Append(b)) {
            // b is either null or a chunk that Append did not take, so Release will not free it a
            // second time.
            delete b;
            Release();
            return false;
        }
    }
    return true;
}

bool CMassiveBuf::AddOneBlock() {
    SBuf* b = NewChunk(m_blockSize);
    if (b == nullptr) return false;
    if (!Append(b)) {
        delete b;
        return false;
    }
    return true;
}

bool CMassiveBuf::AddBuf(SBuf* buf) {
    if (buf == nullptr || buf->lpBuf == nullptr || buf->bufSize == 0) return false;
    return Append(buf);
}

// Ownership passes to the caller. Later chunks move down one index, and their offsets drop by the
// size of the removed chunk.
CMassiveBuf::SBuf* CMassiveBuf::RemoveAt(int index) {
    if (index < 0 || index >= m_bufCount) return nullptr;
    SBuf* b = m_ppBufs[size_t(index)];
    m_ppBufs.erase(m_ppBufs.begin() + index);
    --m_bufCount;
    m_totalSize -= b->bufSize;
    return b;
}

void CMassiveBuf::DeleteBlock(int index) {
    delete RemoveAt(index);
}

// The whole range is checked before the first byte moves, so a refused call changes nothing. With
// blocks of 1000, offset 900 and length 300 put 100 bytes at the end of chunk 0 and 200 at the
// start of chunk 1.
bool CMassiveBuf::CopyFrom(uint32_t offset, const void* source, uint32_t length) {
    if (uint64_t(offset) + length > uint64_t(m_totalSize)) return false;
    if (length == 0) return true;
    if (source == nullptr || m_blockSize == 0) return false;
    const uint8_t* src = static_cast<const uint8_t*>(source);
    size_t k = offset / m_blockSize;
    uint32_t pos = offset % m_blockSize;
    while (length > 0) {
        SBuf* b = m_ppBufs[k];
        const uint32_t n = std::min(length, b->bufSize - pos);
        std::memcpy(b->lpBuf + pos, src, n);
        src += n;
        length -= n;
        ++k;
        pos = 0;
    }
    return true;
}

bool CMassiveBuf::CopyTo(uint32_t offset, void* dest, uint32_t length) const {
    if (uint64_t(offset) + length > uint64_t(m_totalSize)) return false;
    // Tested before the pointer, so a zero length succeeds even with a null dest.
    if (length == 0) return true;
    if (dest == nullptr || m_blockSize == 0) return false;
    uint8_t* out = static_cast<uint8_t*>(dest);
    size_t k = offset / m_blockSize;
    uint32_t pos = offset % m_blockSize;
    while (length > 0) {
        const SBuf* b = m_ppBufs[k];
        const uint32_t n = std::min(length, b->bufSize - pos);
        std::memcpy(out, b->lpBuf + pos, n);
        out += n;
        length -= n;
        ++k;
        pos = 0;
    }
    return true;
}

bool CMassiveBuf::CopyFrom(const CMassiveBuf& other) {
    // Release below would free the source's own chunks if both were the same object.
    if (&other == this) return true;
    Release();
    for (const SBuf* src : other.m_ppBufs) {
        SBuf* b = NewChunk(src->bufSize);
        if (b == nullptr || !Append(b)) {
            delete b;
            Release();
            return false;
        }
        std::memcpy(b->lpBuf, src->lpBuf, src->bufSize);
    }
    // Taken over only after every chunk was copied; a failed copy leaves an empty buffer with its
    // former block size.
    m_blockSize = other.m_blockSize;
    return true;
}

// The pointer is good up to the end of its chunk only, as the next chunk lies elsewhere in memory.
// Ranges that may cross a boundary go through CopyFrom or CopyTo.
uint8_t* CMassiveBuf::GetAddress(uint32_t offset) {
    if (int64_t(offset) >= m_totalSize || m_blockSize == 0) return nullptr;
    return m_ppBufs[offset / m_blockSize]->lpBuf + offset % m_blockSize;
}

// Repeats the pattern without a break across chunk boundaries. A pattern of half a block or more
// is ignored.
void CMassiveBuf::FillWith(const void* pattern, int length) {
    if (pattern == nullptr || length <= 0 || uint32_t(length) >= m_blockSize / 2 || m_bufCount == 0)
        return;
    const uint8_t* pat = static_cast<const uint8_t*>(pattern);
    const uint32_t len = uint32_t(length);
    SBuf* first = m_ppBufs[0];
    uint32_t filled = std::min(len, first->bufSize);
    std::memcpy(first->lpBuf, pat, filled);
    // Doubling keeps filled a multiple of the pattern length, so each copy continues in phase. For
    // 10 bytes and a pattern of 3, filled goes 3, 6, and the last copy adds the remaining 4.
    while (uint64_t(filled) * 2 <= first->bufSize) {
        std::memcpy(first->lpBuf + filled, first->lpBuf, filled);
        filled *= 2;
    }
    std::memcpy(first->lpBuf + filled, first->lpBuf, first->bufSize - filled);
    for (int k = 1; k < m_bufCount; ++k) {
        SBuf* b = m_ppBufs[size_t(k)];
        // Position within the pattern at which chunk k begins. With blocks of 10 and a pattern of
        // 3, chunk 1 has phase 1: two pattern bytes complete the repeat, then chunk 0 is copied
        // from its start.
        const uint32_t phase = uint32_t(uint64_t(k) * m_blockSize % len);
        const uint32_t head = std::min(len - phase, b->bufSize);
        std::memcpy(b->lpBuf, pat + phase, head);
        // chunk 0 holds the pattern from phase 0 and is a whole chunk long
        std::memcpy(b->lpBuf + head, first->lpBuf, b->bufSize - head);
    }
}

bool CMassiveBuf::WriteToFile(std::ostream& stream) const {
    for (const SBuf* b : m_ppBufs)
        stream.write(reinterpret_cast<const char*>(b->lpBuf), std::streamsize(b->bufSize));
    return true;
}

// Fills the chunks that already exist, so the buffer must be sized beforehand; without chunks it
// reads nothing and returns true.
bool CMassiveBuf::ReadFromFile(std::istream& stream) {
    for (SBuf* b : m_ppBufs) {
        if (!stream.good()) return false;
        stream.read(reinterpret_cast<char*>(b->lpBuf), std::streamsize(b->bufSize));
        if (stream.gcount() != std::streamsize(b->bufSize)) return false;
    }
    return true;
}

// The checksum runs on from chunk to chunk, so it does not depend on how the bytes are divided.
uint32_t CMassiveBuf::CalCRC32() const {
    uLong crc = crc32(0L, Z_NULL, 0);
    for (const SBuf* b : m_ppBufs) crc = crc32(crc, b->lpBuf, b->bufSize);
    return m_bufCount == 0 ? 0u : uint32_t(crc);
}

// Null allocators make zlib use its own. The zeroed avail_in matters too, since UncompressEnd
// takes a non-zero count as input still to be decoded.
void CMassiveBuf::InitStream() {
    std::memset(&m_stream, 0, sizeof(m_stream));
    m_stream.zalloc = Z_NULL;
    m_stream.zfree = Z_NULL;
    m_stream.opaque = Z_NULL;
    m_stream.data_type = Z_UNKNOWN;
}

int CMassiveBuf::CompressInit() {
    m_curBuf = 0;
    m_curPos = 0;
    InitStream();
    return deflateInit(&m_stream, 1);
}

// Returns 0 when out is full and more follows, 1 when the stream is complete, with length cut to
// the bytes written, and a negative code on error. Call it again with fresh space after each 0.
int CMassiveBuf::Compress(uint8_t* out, uint32_t& length) {
    if (length == 0 || out == nullptr) return -1;
    m_stream.next_out = out;
    m_stream.avail_out = length;
    while (m_curBuf < m_bufCount) {
        SBuf* b = m_ppBufs[size_t(m_curBuf)];
        const uInt rest = b->bufSize - uint32_t(m_curPos);
        m_stream.next_in = b->lpBuf + m_curPos;
        m_stream.avail_in = rest;
        const int rc = deflate(&m_stream, Z_NO_FLUSH);
        if (rc < 0 && rc != Z_BUF_ERROR) return rc;
        // Advanced before the test for full output, so the next call resumes at the first unread
        // byte. If 600 of 1000 bytes were taken, it starts at 600.
        m_curPos += int(rest - m_stream.avail_in);
        if (uint32_t(m_curPos) == b->bufSize) {
            ++m_curBuf;
            m_curPos = 0;
        }
        if (m_stream.avail_out == 0) return 0;
    }
    m_stream.next_in = Z_NULL;
    m_stream.avail_in = 0;
    // All chunks are fed; this flushes what zlib still holds, which may itself take several calls.
    for (;;) {
        const int rc = deflate(&m_stream, Z_FINISH);
        if (rc == Z_STREAM_END) {
            length -= m_stream.avail_out;
            return 1;
        }
        if (rc < 0 && rc != Z_BUF_ERROR) return rc;
        if (m_stream.avail_out == 0) return 0;
        if (rc == Z_BUF_ERROR) return rc;  // no progress possible
    }
}

// Needed after a failed Compress as well, because deflateEnd frees zlib's state.
int CMassiveBuf::CompressEnd() {
    m_curBuf = 0;
    m_curPos = 0;
    return deflateEnd(&m_stream);
}

void CMassiveBuf::SetUncompressLimit(int64_t bytes) {
    m_uncompressLimit = bytes;
}

// Counts the chunks before the cursor as full blocks, which holds while decoding because
// AddOneBlock makes them.
int64_t CMassiveBuf::Decoded() const {
    return int64_t(m_curBuf) * m_blockSize + m_curPos;
}

bool CMassiveBuf::OverLimit() const {
    return m_uncompressLimit > 0 && Decoded() > m_uncompressLimit;
}

// Room left in the current chunk; with a limit, one byte past it at most, so
// that a stream longer than the limit shows itself.
uInt CMassiveBuf::RoomIn(const SBuf* b) const {
    uInt room = b->bufSize - uint32_t(m_curPos);
    if (m_uncompressLimit > 0) {
        // With a limit of 1500 and blocks of 1000, chunk 1 offers 501 bytes; filling them gives
        // 1501, which OverLimit reports.
        const int64_t left = m_uncompressLimit + 1 - Decoded();
        if (left < int64_t(room)) room = uInt(left > 0 ? left : 0);
    }
    return room;
}

// Drops the present contents but keeps the limit, which can therefore be set beforehand.
int CMassiveBuf::UncompressInit() {
    Release();
    InitStream();
    return inflateInit(&m_stream);
}

// Returns 0 when more input is wanted, 1 at the end of the stream and a negative code on error.
int CMassiveBuf::Uncompress(const uint8_t* in, uint32_t length) {
    if (length == 0 || in == nullptr) return -1;
    if (m_curPos == 0 && m_curBuf == m_bufCount && !AddOneBlock()) return Z_MEM_ERROR;
    m_stream.next_in = const_cast<Bytef*>(in);
    m_stream.avail_in = length;
    for (;;) {
        SBuf* b = m_ppBufs[size_t(m_curBuf)];
        const uInt room = RoomIn(b);
        m_stream.next_out = b->lpBuf + m_curPos;
        m_stream.avail_out = room;
        int rc = inflate(&m_stream, Z_NO_FLUSH);
        // Z_NEED_DICT is positive and would slip through the test for negative codes.
        if (rc == Z_NEED_DICT) rc = Z_DATA_ERROR;
        if (rc < 0 && rc != Z_BUF_ERROR) return rc;
        const uInt produced = room - m_stream.avail_out;
        m_curPos += int(produced);
        if (OverLimit()) return Z_DATA_ERROR;
        const bool full = uint32_t(m_curPos) == b->bufSize;
        if (m_stream.avail_in == 0) {
            // The cursor may now stand one past the last chunk; the next call adds the block when
            // it has input to decode.
            if (full) {
                ++m_curBuf;
                m_curPos = 0;
            }
            return rc == Z_BUF_ERROR ? Z_OK : rc;
        }
        // The leftover count is cleared here so that UncompressEnd does not try to decode those
        // bytes.
        if (rc == Z_STREAM_END) {
            // Bytes behind the end of the stream are not ours.
            m_stream.avail_in = 0;
            return 1;
        }
        if (!full) {
            if (rc == Z_BUF_ERROR) return rc;
            continue;
        }
        ++m_curBuf;
        m_curPos = 0;
        if (m_curBuf == m_bufCount && !AddOneBlock()) return Z_MEM_ERROR;
    }
}

// Cuts the last chunk to the bytes decoded. With blocks of 1000 and 2300 bytes, the third chunk is
// replaced by one of 300 and the total falls from 3000 to 2300. An untouched last chunk is
// deleted; an exactly filled one stays.
bool CMassiveBuf::TrimLast() {
    if (m_bufCount == 0) return true;
    if (m_curPos == 0 && m_curBuf == m_bufCount - 1) {
        DeleteBlock(m_curBuf);
        return true;
    }
    if (m_curPos > 0 && uint32_t(m_curPos) < m_blockSize && m_curBuf == m_bufCount - 1) {
        SBuf* last = m_ppBufs[size_t(m_curBuf)];
        SBuf* b = NewChunk(uint32_t(m_curPos));
        if (b == nullptr) return false;
        std::memcpy(b->lpBuf, last->lpBuf, uint32_t(m_curPos));
        m_totalSize += int64_t(b->bufSize) - int64_t(last->bufSize);
        m_ppBufs[size_t(m_curBuf)] = b;
        delete last;
    }
    return true;
}

// Input left by an early return of Uncompress gets one more attempt, and 0 then requires the end
// of the stream. With no input left, 0 does not prove completeness, so callers also check that
// Uncompress returned 1.
int CMassiveBuf::UncompressEnd() {
    bool ok = true;
    bool memFailed = false;
    if (m_stream.avail_in > 0) {
        ok = false;
        for (;;) {
            if (m_curBuf == m_bufCount && !AddOneBlock()) {
                memFailed = true;
                break;
            }
            SBuf* b = m_ppBufs[size_t(m_curBuf)];
            const uInt room = RoomIn(b);
            m_stream.next_out = b->lpBuf + m_curPos;
            m_stream.avail_out = room;
            const int rc = inflate(&m_stream, Z_FINISH);
            m_curPos += int(room - m_stream.avail_out);
            if (OverLimit()) break;
            if (rc == Z_STREAM_END) {
                ok = true;
                break;
            }
            if (uint32_t(m_curPos) == b->bufSize) {
                ++m_curBuf;
                m_curPos = 0;
                continue;
            }
            break;  // an error, or input that ends before the stream does
        }
        m_stream.avail_in = 0;
    }
    if (!TrimLast()) memFailed = true;
    inflateEnd(&m_stream);
    if (memFailed) return Z_MEM_ERROR;
    return ok ? 0 : -1;
}

uint32_t CMassiveBuf::CompressToFile(std::ostream& stream) {
    if (CompressInit() != Z_OK) return RC_GENERAL_FAILURE;
    uint8_t staging[kStaging];
    int rc;
    do {
        uint32_t len = kStaging;
        rc = Compress(staging, len);
        if (rc < 0) break;
        stream.write(reinterpret_cast<const char*>(staging), std::streamsize(len));
    } while (rc != 1);
    CompressEnd();
    return rc == 1 ? RC_OK : RC_GENERAL_FAILURE;
}

uint32_t CMassiveBuf::CompressToBuff(uint8_t* out, uint32_t& length) {
    // Output only: grows with each piece, so pieces of 4096, 4096 and 700 give 8892. The caller's
    // out must hold them all.
    length = 0;
    if (out == nullptr) return RC_GENERAL_FAILURE;
    if (CompressInit() != Z_OK) return RC_GENERAL_FAILURE;
    uint8_t staging[kStaging];
    int rc;
    do {
        uint32_t len = kStaging;
        rc = Compress(staging, len);
        if (rc < 0) break;
        std::memcpy(out + length, staging, len);
        length += len;
    } while (rc != 1);
    CompressEnd();
    return rc == 1 ? RC_OK : RC_GENERAL_FAILURE;
}

uint32_t CMassiveBuf::UncompressFromBuff(const uint8_t* in, uint32_t length) {
    if (UncompressInit() != Z_OK) return RC_GENERAL_FAILURE;
    const int rc = Uncompress(in, length);
    // Called whatever rc is, since it trims the last chunk and frees zlib's state.
    const int end = UncompressEnd();
    return (rc == 1 && end == 0) ? RC_OK : RC_GENERAL_FAILURE;
}

uint32_t CMassiveBuf::UncompressFromFile(std::istream& stream, int64_t length) {
    if (UncompressInit() != Z_OK) return RC_GENERAL_FAILURE;
    uint8_t staging[kStaging];
    int64_t taken = 0;
    int rc = 0;
    while (taken < length) {
        // Never read past the stream's own length.
        const std::streamsize want = std::streamsize(std::min<int64_t>(kStaging, length - taken));
        stream.read(reinterpret_cast<char*>(staging), want);
        const std::streamsize got = stream.gcount();
        if (got <= 0) break;
        taken += got;
        rc = Uncompress(staging, uint32_t(got));
        // Stops at the end of the stream or an error. Input that runs out first leaves rc at 0,
        // which counts as failure below.
        if (rc != 0) break;
    }
    const int end = UncompressEnd();
    return (rc == 1 && end == 0) ? RC_OK : RC_GENERAL_FAILURE;
}
