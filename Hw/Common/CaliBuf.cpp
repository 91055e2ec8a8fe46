/*
 * Keeps a large grid of fixed-size points as separately allocated blocks and moves it to and from
 * streams as LZ4-compressed planes. A block is found through m_blocks, a table indexed by row *
 * kBlockCols + column, while m_pBlockOrder records the order of creation and drives release and
 * full export. Export compresses block by block and then goes back to fill in the headers. Import
 * reads the headers, unpacks each stored block, shifts it to the requested position and copies the
 * parts that fall on existing blocks. It allocates no grid blocks, so the grid must be set up
 * first.
 */
#include "CaliBuf.h"

#include <lz4.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "ResultCode.h"

namespace {
constexpr uint32_t kBudget = 0x2D006400u;         // 755,000,320 bytes
constexpr uint32_t kAnotherBudget = 0x4B00C800u;  // 1,258,342,400 bytes
constexpr uint32_t kBookkeeping = 24;

// Rounds towards minus infinity, where plain division would round towards zero. With b = 256, -1
// gives -1 and -257 gives -2, so positions left of the grid do not fall into column 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
int64_t CeilDiv(int64_t a, int64_t b) {
    return -FloorDiv(-a, b);
}

// Builds the value byte by byte, so the result does not depend on the host's byte order or on
// alignment.
uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Bytes left between the stream's position and its end, or -1 when the
// stream cannot tell.
int64_t Remaining(std::istream& s) {
    const std::streampos here = s.tellg();
    if (here < 0) return -1;
    s.seekg(0, std::ios::end);
    const std::streampos end = s.tellg();
    // The position is put back before the failure test, so the caller can go on reading where it
    // was.
    s.seekg(here);
    if (end < 0 || !s) return -1;
    return int64_t(end - here);
}
}  // namespace

CCaliBuf::CCaliBuf(uint16_t perPointLen)
    : m_perPointLen(perPointLen), m_blocks(kBlockCount, nullptr), m_memoryBudget(kBudget) {}

CCaliBuf::~CCaliBuf() {
    ReleaseCaliBuf();
}

// Ignored once blocks exist, since their size and point offsets were worked out from the old
// length.
void CCaliBuf::SetPerPointLen(uint16_t perPointLen) {
    if (m_pBlockOrder.empty()) m_perPointLen = perPointLen;
}

// Changes the limit for later blocks only; blocks already held stay, even if they exceed the new
// limit.
void CCaliBuf::SetIsAnotherProgress(bool another) {
    m_memoryBudget = another ? kAnotherBudget : kBudget;
}

void CCaliBuf::ReleaseCaliBuf() {
    // Walking the creation order instead of the whole table is enough, because a block is entered
    // in both places or in neither.
    for (uint32_t index : m_pBlockOrder) {
        SCaliBlock*& b = m_blocks[index];
        if (b != nullptr) {
            delete[] b->pData;
            delete b;
            b = nullptr;
        }
    }
    m_pBlockOrder.clear();
    m_allocatedBytes = 0;
}

uint32_t CCaliBuf::AllocateCaliBuf(uint32_t width, uint32_t height) {
    // Beyond the block table: 512 block columns and rows.
    if (width > kBlockCols * kBlockW || height > kBlockCols * kBlockH) return RC_BAD_ARGUMENT;
    // Runs after the size check, so a refused size leaves the old grid intact.
    ReleaseCaliBuf();
    m_width = width;
    m_height = height;
    // Rounds up to whole blocks: with blocks 256 wide, a width of 300 gives (300 + 255) / 256 = 2
    // columns. A zero width or height creates no block and returns RC_OK. If a block fails part
    // way, those already made stay until the next release.
    const uint32_t rows = (height + kBlockH - 1) / kBlockH;
    const uint32_t cols = (width + kBlockW - 1) / kBlockW;
    for (uint32_t r = 0; r < rows; ++r)
        for (uint32_t c = 0; c < cols; ++c) {
            const uint32_t rc =
                AddCaliDataToBuf(r * kBlockCols + c, c * kBlockW, r * kBlockH, nullptr, true);
            if (rc != RC_OK) return rc;
        }
    return RC_OK;
}

// Creates a block with uninitialised points; the caller has to fill it. An index already in use is
// refused, which keeps an existing block from being leaked. The budget is not tested here but in
// AddCaliDataToBuf.
uint32_t CCaliBuf::AddUnpressCaliBuf(uint32_t index, uint32_t x, uint32_t y) {
    if (index >= kBlockCount || m_blocks[index] != nullptr) return RC_BAD_ARGUMENT;
    SCaliBlock* b = new (std::nothrow) SCaliBlock{index, x, y, BlockBytes(), nullptr};
    if (b == nullptr) return RC_GENERAL_FAILURE;
    b->pData = new (std::nothrow) uint8_t[b->byteSize];
    if (b->pData == nullptr) {
        delete b;
        return RC_GENERAL_FAILURE;
    }
    try {
        // The growth that can throw comes before the table entry is set, so on failure the block
        // is freed and nothing refers to it.
        m_pBlockOrder.push_back(index);
    } catch (const std::bad_alloc&) {
        delete[] b->pData;
        delete b;
        return RC_GENERAL_FAILURE;
    }
    m_blocks[index] = b;
    m_allocatedBytes += b->byteSize + kBookkeeping;
    return RC_OK;
}

// Copies a whole block from source, or repeats a default point when asked to or when source is
// null. For 18-byte points the default has 0xFFFF in words 0, 4 and 8 and zeros elsewhere; other
// lengths are filled with 0xFF.
void CCaliBuf::FillBlock(SCaliBlock* block, const uint8_t* source, bool fillDefault) const {
    if (!fillDefault && source != nullptr) {
        std::memcpy(block->pData, source, block->byteSize);
        return;
    }
    uint8_t point[18];
    std::memset(point, 0, sizeof(point));
    if (m_perPointLen == 18) {
        for (int k : {0, 4, 8}) point[k * 2] = point[k * 2 + 1] = 0xFF;
    } else {
        std::memset(point, 0xFF, sizeof(point));
    }
    const uint32_t len = std::min<uint32_t>(m_perPointLen, sizeof(point));
    // A zero length would keep the loop below from advancing.
    if (len == 0) return;
    for (uint32_t off = 0; off + len <= block->byteSize; off += len)
        std::memcpy(block->pData + off, point, len);
}

uint32_t CCaliBuf::AddCaliDataToBuf(uint32_t index, uint32_t x, uint32_t y, const uint8_t* source,
                                    bool fillDefault) {
    // The 64-bit sum cannot wrap. With 18-byte points and blocks of 256 by 128, a block costs
    // 589,824 + 24 = 589,848 bytes, so the smaller budget holds 1,279 blocks and the next gets
    // RC_CANNOT_SERVE.
    if (uint64_t(BlockBytes()) + m_allocatedBytes + kBookkeeping > m_memoryBudget)
        return RC_CANNOT_SERVE;
    const uint32_t rc = AddUnpressCaliBuf(index, x, y);
    if (rc != RC_OK) return rc;
    FillBlock(m_blocks[index], source, fillDefault);
    return RC_OK;
}

uint32_t CCaliBuf::SetValue(uint32_t index, const uint8_t* source, bool fillDefault) {
    SCaliBlock* b = index < kBlockCount ? m_blocks[index] : nullptr;
    if (b == nullptr) return RC_BAD_ARGUMENT;
    FillBlock(b, source, fillDefault);
    return RC_OK;
}

uint32_t CCaliBuf::SetToDefault(uint32_t index) {
    SCaliBlock* b = index < kBlockCount ? m_blocks[index] : nullptr;
    if (b == nullptr) return RC_BAD_ARGUMENT;
    if (m_perPointLen != 6 && m_perPointLen != 18) return RC_GENERAL_FAILURE;
    FillBlock(b, nullptr, true);
    return RC_OK;
}

// A null source is refused here, whereas SetValue answers it with the default point.
uint32_t CCaliBuf::CopyToBuf(uint32_t index, const uint8_t* source) {
    SCaliBlock* b = index < kBlockCount ? m_blocks[index] : nullptr;
    if (b == nullptr || source == nullptr) return RC_BAD_ARGUMENT;
    std::memcpy(b->pData, source, b->byteSize);
    return RC_OK;
}

// Right and bottom are exclusive, so they may equal the block's far edge. An empty rectangle
// inside the block passes.
bool CCaliBuf::RectInBlock(const SCaliBlock* b, const SRect& rc) const {
    return rc.left >= int64_t(b->x) && rc.top >= int64_t(b->y) && rc.right >= rc.left &&
           rc.bottom >= rc.top && rc.right <= int64_t(b->x) + kBlockW &&
           rc.bottom <= int64_t(b->y) + kBlockH;
}

uint32_t CCaliBuf::CopyBufFormRc(uint32_t index, const uint8_t* source, const SRect& rc) {
    SCaliBlock* b = index < kBlockCount ? m_blocks[index] : nullptr;
    if (b == nullptr || source == nullptr) return RC_BAD_ARGUMENT;
    if (!RectInBlock(b, rc)) return RC_BAD_ARGUMENT;
    const size_t rowBytes = size_t(rc.right - rc.left) * m_perPointLen;
    for (int64_t py = rc.top; py < rc.bottom; ++py) {
        // The block has a stride of kBlockW points, while source holds the rows of rc with no gap.
        // With stride 256 and 18-byte points, a rectangle starting 4 columns and 2 rows in begins
        // at (2 * 256 + 4) * 18 = 9288.
        const size_t dst = (size_t(py - b->y) * kBlockW + size_t(rc.left - b->x)) * m_perPointLen;
        std::memcpy(b->pData + dst, source + size_t(py - rc.top) * rowBytes, rowBytes);
    }
    return RC_OK;
}

// The reverse of CopyBufFormRc. A refused request leaves dest untouched and gives no sign of it.
void CCaliBuf::GetBufWithRect(uint32_t index, const SRect& rc, uint8_t* dest) const {
    const SCaliBlock* b = index < kBlockCount ? m_blocks[index] : nullptr;
    if (b == nullptr || dest == nullptr || !RectInBlock(b, rc)) return;
    const size_t rowBytes = size_t(rc.right - rc.left) * m_perPointLen;
    for (int64_t py = rc.top; py < rc.bottom; ++py) {
        const size_t src = (size_t(py - b->y) * kBlockW + size_t(rc.left - b->x)) * m_perPointLen;
        std::memcpy(dest + size_t(py - rc.top) * rowBytes, b->pData + src, rowBytes);
    }
}

uint8_t* CCaliBuf::GetRectCaliBuf(uint32_t index) const {
    if (index >= kBlockCount || m_blocks[index] == nullptr) return nullptr;
    return m_blocks[index]->pData;
}

// Counts the cells the rectangle touches, whether or not they hold a block. With 256-wide blocks,
// left 250 and right 520 span ceil(520 / 256) - floor(250 / 256) = 3 columns.
uint32_t CCaliBuf::GetBlkCount(const SRect& rc) const {
    const int64_t cols = CeilDiv(rc.right, kBlockW) - FloorDiv(rc.left, kBlockW);
    const int64_t rows = CeilDiv(rc.bottom, kBlockH) - FloorDiv(rc.top, kBlockH);
    if (cols <= 0 || rows <= 0) return 0;
    return uint32_t(std::min<int64_t>(cols * rows, kBlockCount));
}

// Clamps to the table and lists cells column by column, including those without a block, so
// callers must test for null.
void CCaliBuf::GetBufIndexInRect(const SRect& rc, std::vector<uint32_t>& indices) const {
    indices.clear();
    const int64_t c0 = std::max<int64_t>(FloorDiv(rc.left, kBlockW), 0);
    const int64_t c1 = std::min<int64_t>(CeilDiv(rc.right, kBlockW), kBlockCols);
    const int64_t r0 = std::max<int64_t>(FloorDiv(rc.top, kBlockH), 0);
    const int64_t r1 = std::min<int64_t>(CeilDiv(rc.bottom, kBlockH), kBlockCols);
    for (int64_t c = c0; c < c1; ++c)
        for (int64_t r = r0; r < r1; ++r) indices.push_back(uint32_t(r * kBlockCols + c));
}

// Touching rectangles count as meeting and give a zero-sized result; a caller that needs area must
// test for it.
bool CCaliBuf::GetInterRect(const SRect& a, const SRect& b, SRect& out) {
    out.left = std::max(a.left, b.left);
    out.top = std::max(a.top, b.top);
    out.right = std::min(a.right, b.right);
    out.bottom = std::min(a.bottom, b.bottom);
    return out.right >= out.left && out.bottom >= out.top;
}

// Gathers the k-th 16-bit word of the points into a plane of its own and compresses each plane
// separately, back to back in dest. For k = 4 that takes bytes 8 and 9 of each point. planeLen
// keeps the lengths, without which the planes could not be told apart.
uint32_t CCaliBuf::DoCompress(uint8_t* dest, uint32_t& total, const uint8_t* points,
                              uint32_t* planeLen, uint16_t width, uint16_t height) const {
    if (dest == nullptr || points == nullptr || planeLen == nullptr) return RC_BAD_ARGUMENT;
    total = 0;
    if (m_perPointLen != 6 && m_perPointLen != 18) return RC_GENERAL_FAILURE;
    const uint32_t n = uint32_t(width) * height;
    std::vector<uint8_t> plane(size_t(n) * 2);
    // LZ4 is given this worst-case size as room for each plane, so dest must still have that much
    // free when the last plane starts.
    const int bound = LZ4_compressBound(int(n * 2));
    for (int k = 0; k < PlaneCount(); ++k) {
        for (uint32_t i = 0; i < n; ++i) {
            plane[i * 2] = points[size_t(i) * m_perPointLen + size_t(k) * 2];
            plane[i * 2 + 1] = points[size_t(i) * m_perPointLen + size_t(k) * 2 + 1];
        }
        const int len =
            LZ4_compress_fast(reinterpret_cast<const char*>(plane.data()),
                              reinterpret_cast<char*>(dest + total), int(n * 2), bound, 1);
        if (len <= 0) {
            total = 0;
            return RC_GENERAL_FAILURE;
        }
        planeLen[k] = uint32_t(len);
        total += uint32_t(len);
    }
    return RC_OK;
}

uint32_t CCaliBuf::DoUncompress(const SBlockHeader& header, const uint8_t* source, uint8_t* out,
                                uint32_t& outLen) const {
    outLen = 0;
    if (source == nullptr || out == nullptr) return RC_BAD_ARGUMENT;
    const uint32_t n = uint32_t(header.width) * header.height;
    if (n == 0) return RC_BAD_ARGUMENT;
    // A stored block is at most one whole block, and its planes lie inside
    // its data.
    if (header.width > kBlockW || header.height > kBlockH) return RC_BAD_IMAGE;
    const int planes = m_perPointLen == 18 ? 9 : 3;
    const uint32_t ppl = m_perPointLen == 18 ? 18 : 6;
    // Summed in 64 bits so that large lengths cannot wrap. Once the sum fits compressedLen, each
    // plane read below stays within the block's data.
    uint64_t sum = 0;
    for (int k = 0; k < planes; ++k) sum += header.planeLen[k];
    if (sum > header.compressedLen) return RC_BAD_IMAGE;
    std::vector<uint8_t> plane(size_t(n) * 2);
    uint32_t at = 0;
    for (int k = 0; k < planes; ++k) {
        const int got = LZ4_decompress_safe(reinterpret_cast<const char*>(source + at),
                                            reinterpret_cast<char*>(plane.data()),
                                            int(header.planeLen[k]), int(n * 2));
        // A plane must unpack to exactly two bytes per point; a shorter one would leave old bytes
        // in the buffer.
        if (got != int(n * 2)) return RC_BAD_IMAGE;
        at += header.planeLen[k];
        for (uint32_t i = 0; i < n; ++i) {
            out[size_t(i) * ppl + size_t(k) * 2] = plane[i * 2];
            out[size_t(i) * ppl + size_t(k) * 2 + 1] = plane[i * 2 + 1];
        }
        outLen += uint32_t(got);
    }
    return RC_OK;
}

uint32_t CCaliBuf::CompressUnpressDataToFile(std::ostream& stream, const SCaliBlock* block,
                                             std::vector<uint8_t>& out,
                                             std::vector<SBlockHeader>& headers) {
    // Zeroed first, so 6-byte points, which have three planes, leave the remaining lengths at
    // zero.
    SBlockHeader h{};
    uint32_t total = 0;
    const uint32_t rc =
        DoCompress(out.data(), total, block->pData, h.planeLen, uint16_t(kBlockW), kBlockH);
    if (rc != RC_OK) return rc;
    stream.write(reinterpret_cast<const char*>(out.data()), std::streamsize(total));
    h.blockIndex = block->index;
    h.x = block->x;
    h.y = block->y;
    h.width = uint16_t(kBlockW);
    h.height = uint16_t(kBlockH);
    h.compressedLen = total;
    headers.push_back(h);
    return RC_OK;
}

uint32_t CCaliBuf::CompressUnpressDataToFile(std::ostream& stream, const SCaliBlock* block,
                                             const SRect& clip, std::vector<uint8_t>& packed,
                                             std::vector<uint8_t>& out,
                                             std::vector<SBlockHeader>& headers) {
    SBlockHeader h{};
    const uint16_t w = uint16_t(clip.right - clip.left);
    const uint16_t hh = uint16_t(clip.bottom - clip.top);
    // A clip covering the whole block is compressed straight from its memory. A smaller one is
    // packed first, because DoCompress expects its points without gaps between rows.
    const bool whole = w == kBlockW && hh == kBlockH;
    if (!whole) GetBufWithRect(block->index, clip, packed.data());
    uint32_t total = 0;
    const uint32_t rc =
        DoCompress(out.data(), total, whole ? block->pData : packed.data(), h.planeLen, w, hh);
    if (rc != RC_OK) return rc;
    stream.write(reinterpret_cast<const char*>(out.data()), std::streamsize(total));
    h.blockIndex = block->index;
    h.x = uint32_t(clip.left);
    h.y = uint32_t(clip.top);
    h.width = w;
    h.height = hh;
    h.compressedLen = total;
    headers.push_back(h);
    return RC_OK;
}

// Headers come first in the stream, but their lengths are known only after compression. Zeroed
// room is therefore reserved, the data written behind it, and the headers filled in last. The
// stream is left just after the headers, not at the end of the data.
uint32_t CCaliBuf::ExportToFile(std::ostream& stream) {
    const std::streampos start = stream.tellp();
    const std::vector<char> reserved(size_t(GetBlkCount()) * sizeof(SBlockHeader), 0);
    stream.write(reserved.data(), std::streamsize(reserved.size()));
    std::vector<uint8_t> out(size_t(m_perPointLen) * 65536);
    std::vector<SBlockHeader> headers;
    uint32_t rc = RC_OK;
    for (uint32_t index : m_pBlockOrder) {
        rc = CompressUnpressDataToFile(stream, m_blocks[index], out, headers);
        if (rc != RC_OK) return rc;
    }
    stream.seekp(start);
    // Headers are stored as raw structs, so the layout of SBlockHeader is part of the file format.
    stream.write(reinterpret_cast<const char*>(headers.data()),
                 std::streamsize(headers.size() * sizeof(SBlockHeader)));
    return rc;
}

uint32_t CCaliBuf::ExportToFile(std::ostream& stream, const SRect& rc) {
    if (rc.left == rc.right || rc.top == rc.bottom) return RC_GENERAL_FAILURE;
    const std::streampos start = stream.tellp();
    // Room is reserved for each cell touched. Cells without a block write no header, so the slots
    // left over at the end stay zero, and import skips them by their zero width.
    const std::vector<char> reserved(size_t(GetBlkCount(rc)) * sizeof(SBlockHeader), 0);
    stream.write(reserved.data(), std::streamsize(reserved.size()));
    std::vector<uint32_t> indices;
    GetBufIndexInRect(rc, indices);
    std::vector<uint8_t> out(size_t(m_perPointLen) * 65536);
    std::vector<uint8_t> packed(BlockBytes());
    std::vector<SBlockHeader> headers;
    for (uint32_t index : indices) {
        const SCaliBlock* b = m_blocks[index];
        if (b == nullptr) continue;
        SRect clip;
        clip.left = std::max<int64_t>(b->x, rc.left);
        clip.top = std::max<int64_t>(b->y, rc.top);
        clip.right = std::min<int64_t>(rc.right, int64_t(b->x) + kBlockW);
        clip.bottom = std::min<int64_t>(rc.bottom, int64_t(b->y) + kBlockH);
        if (clip.right <= clip.left || clip.bottom <= clip.top) continue;
        const uint32_t r = CompressUnpressDataToFile(stream, b, clip, packed, out, headers);
        if (r != RC_OK) return r;
    }
    stream.seekp(start);
    stream.write(reinterpret_cast<const char*>(headers.data()),
                 std::streamsize(headers.size() * sizeof(SBlockHeader)));
    return RC_OK;
}

uint32_t CCaliBuf::CalCulateBlockInfoWithZeroOffset(int32_t offX, int32_t offY,
                                                    const SBlockHeader& header,
                                                    std::vector<SBlockInfo>* pieces) const {
    if (pieces == nullptr) return RC_BAD_ARGUMENT;
    pieces->clear();
    SRect d;
    d.left = int64_t(header.x) + offX;
    d.top = int64_t(header.y) + offY;
    d.right = d.left + header.width;
    d.bottom = d.top + header.height;
    if (header.width == 0 || header.height == 0) return RC_OK;
    // right - 1 is the last column inside, so a block ending exactly on a cell edge does not spill
    // into the next cell. With 256-wide cells, columns 200 to 456 split into 200 to 256 and 256 to
    // 456.
    const int64_t c0 = FloorDiv(d.left, kBlockW), c1 = FloorDiv(d.right - 1, kBlockW);
    const int64_t r0 = FloorDiv(d.top, kBlockH), r1 = FloorDiv(d.bottom - 1, kBlockH);
    for (int64_t c = c0; c <= c1; ++c)
        for (int64_t r = r0; r <= r1; ++r) {
            SBlockInfo info;
            // Without this test an outside cell could take the index of another one: with 512
            // columns, row 1 and column -1 would give 511, the last cell of row 0.
            const bool inTable = c >= 0 && r >= 0 && c < kBlockCols && r < kBlockCols;
            info.index = inTable ? uint32_t(r * kBlockCols + c) : kNoBlock;
            SRect cell;
            cell.left = c * kBlockW;
            cell.top = r * kBlockH;
            cell.right = cell.left + kBlockW;
            cell.bottom = cell.top + kBlockH;
            GetInterRect(d, cell, info.rc);
            pieces->push_back(info);
        }
    return RC_OK;
}

// Copies one piece into its block and drops it if no block is there. The source offset is counted
// from stored.left and stored.top with a stride of storedWidth, the target offset from the block's
// corner with a stride of kBlockW.
void CCaliBuf::DealWithUnpressBlockToHeap(const SBlockInfo& piece, const SRect& stored,
                                          uint16_t storedWidth, const uint8_t* points) {
    if (piece.index >= kBlockCount) return;
    const SCaliBlock* b = m_blocks[piece.index];
    if (b == nullptr) return;
    SRect own;
    own.left = b->x;
    own.top = b->y;
    own.right = own.left + kBlockW;
    own.bottom = own.top + kBlockH;
    SRect rc;
    if (!GetInterRect(piece.rc, own, rc) || rc.right == rc.left || rc.bottom == rc.top) return;
    const size_t rowBytes = size_t(rc.right - rc.left) * m_perPointLen;
    for (int64_t py = rc.top; py < rc.bottom; ++py) {
        const size_t src =
            (size_t(py - stored.top) * storedWidth + size_t(rc.left - stored.left)) * m_perPointLen;
        const size_t dst = (size_t(py - b->y) * kBlockW + size_t(rc.left - b->x)) * m_perPointLen;
        std::memcpy(b->pData + dst, points + src, rowBytes);
    }
}

void CCaliBuf::AnalysicsSplitBlockBufToHeap(const std::vector<SBlockInfo>& pieces,
                                            const SRect& stored, uint16_t storedWidth,
                                            const uint8_t* points) {
    for (const SBlockInfo& piece : pieces)
        DealWithUnpressBlockToHeap(piece, stored, storedWidth, points);
}

// Reads the file header, the block headers and then the data in header order. Blocks are written
// as they are unpacked, so a failure part way leaves the earlier ones changed.
uint32_t CCaliBuf::ImportFormFile(std::istream& stream, uint32_t x, uint32_t y) {
    if (m_perPointLen != 6 && m_perPointLen != 18) return RC_GENERAL_FAILURE;
    uint8_t head[kFileHeaderLen];
    stream.read(reinterpret_cast<char*>(head), kFileHeaderLen);
    if (stream.gcount() != std::streamsize(kFileHeaderLen)) return RC_BAD_IMAGE;
    const uint32_t left = Le32(head + 20);
    const uint32_t top = Le32(head + 24);
    const uint32_t count = Le32(head + 36);
    // The block headers must fit into what the stream still holds.
    const int64_t rest = Remaining(stream);
    if (rest >= 0 && uint64_t(count) * sizeof(SBlockHeader) > uint64_t(rest)) return RC_BAD_IMAGE;
    // Still limits the count, and so the allocation below, when the stream could not tell its
    // length.
    if (count > kBlockCount) return RC_BAD_IMAGE;
    std::vector<SBlockHeader> headers(count);
    stream.read(reinterpret_cast<char*>(headers.data()),
                std::streamsize(uint64_t(count) * sizeof(SBlockHeader)));
    if (uint64_t(stream.gcount()) != uint64_t(count) * sizeof(SBlockHeader)) return RC_BAD_IMAGE;

    // The shift from the stored corner to the requested one may be negative: x = 100 and left =
    // 300 wrap round as unsigned and come back as -200.
    const int32_t offX = int32_t(x - left);
    const int32_t offY = int32_t(y - top);
    const uint32_t maxData = uint32_t(m_perPointLen) * 65536;
    std::vector<uint8_t> data(maxData);
    std::vector<uint8_t> points(BlockBytes());
    std::vector<SBlockInfo> pieces;
    for (const SBlockHeader& h : headers) {
        // Checked before reading, since data holds maxData bytes and no more.
        if (h.compressedLen > maxData) return RC_BAD_IMAGE;
        stream.read(reinterpret_cast<char*>(data.data()), std::streamsize(h.compressedLen));
        if (uint64_t(stream.gcount()) != h.compressedLen) return RC_BAD_IMAGE;
        // Skipped only after its data has been read, so that the stream stands at the next block's
        // data.
        if (h.width == 0 || h.height == 0) continue;  // an unused slot
        uint32_t outLen = 0;
        const uint32_t rc = DoUncompress(h, data.data(), points.data(), outLen);
        // Bad arguments here can only stem from the file's contents, so they are reported as a bad
        // image.
        if (rc != RC_OK) return rc == RC_BAD_ARGUMENT ? RC_BAD_IMAGE : rc;
        CalCulateBlockInfoWithZeroOffset(offX, offY, h, &pieces);
        SRect stored;
        stored.left = int64_t(h.x) + offX;
        stored.top = int64_t(h.y) + offY;
        if (pieces.size() == 1)
            DealWithUnpressBlockToHeap(pieces[0], stored, h.width, points.data());
        else
            AnalysicsSplitBlockBufToHeap(pieces, stored, h.width, points.data());
    }
    return RC_OK;
}
