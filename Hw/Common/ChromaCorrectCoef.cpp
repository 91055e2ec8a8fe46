/*
 * Keeps a grid of nine-element colour records, one per pixel, and edits, moves, loads and saves
 * it. Reads go through GetParam, which answers with a neutral record outside the grid, while
 * writes go through GetParamBuf or ClipRect, which leave such pixels out. Both rest on Inside, so
 * a grid without storage can still be read and ignores pixel writes. The LoadFrom and SaveTo
 * methods convert between the grid and coefficient buffers of other record forms, with elements 0,
 * 4 and 8 standing in for the whole record in the shorter ones.
 */
#include "ChromaCorrectCoef.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <new>
#include <string>

#include "ProgressWatcher.h"
#include "ResultCode.h"
#include "SafeFileWrite.h"

namespace {
constexpr uint32_t kRcCannotOpen = 0xE0830011u;
// 262,144 records of 36 bytes make a chunk of 9,437,184 bytes, so no record is split between
// chunks and Record can find it by shift and mask.
constexpr uint32_t kChunkBytes = ONE_BLOCK_COEF_PIXEL_COUNT * sizeof(S9FloatCoef);
const uint8_t kFileId[16] = {0x20, 0xBA, 0xCA, 0x2D, 0xED, 0x0B, 0xB9, 0x44,
                             0xA4, 0xC1, 0xC9, 0xD0, 0x19, 0x16, 0x81, 0x2C};
// 16 bytes of identifier, 4 of version, 2 of width and 2 of height.
constexpr uint32_t kHeaderLen = 24;

// Each input colour passes unchanged to its own output and adds nothing to the others. It is both
// the fill of new storage and the answer for pixels outside the grid.
const S9FloatCoef kNeutral = {{1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f}};

bool ValidComponent(int c) {
    return c >= 0 && c < chroma_Component_max;
}

// Adds the weights of all three inputs in the output that element c belongs to. For c = 5 the
// output is 2, so elements 2, 5 and 8 are summed. The limiting edits below keep this sum from
// being raised above 1.
float GroupSum(const S9FloatCoef& r, int c) {
    const int col = c % 3;
    return r.coef[col] + r.coef[col + 3] + r.coef[col + 6];
}

bool IsDiagonal(int c) {
    return c == 0 || c == 4 || c == 8;
}

// Buffer record (i, j) exists.
template <typename T>
bool InBuffer(const CCaliCoefBuf<T>* buf, int i, int j) {
    return buf->NotEmpty() && i >= 0 && j >= 0 && i < buf->GetCoefWidth() &&
           j < buf->GetCoefHeight();
}

// Visits the rectangle column by column; pairs a grid pixel with buffer
// record (i, j), skipping pairs where either side does not exist.
template <typename T, typename F>
void VisitPairs(CChromaCorrectCoef* grid, CCaliCoefBuf<T>* buf, int x, int y, int width, int height,
                F f) {
    // The buffer is indexed from its own corner: with x = 10, record 2 of a row belongs to grid
    // column 12. A negative x is allowed and skips the first records, and a width or height of
    // zero or less visits nothing.
    for (int i = 0; i < width; ++i)
        for (int j = 0; j < height; ++j) {
            S9FloatCoef* p = grid->GetParamBuf(x + i, y + j);
            if (p == nullptr || !InBuffer(buf, i, j)) continue;
            f(*p, *buf->Record(i, j));
        }
}

// The six cross terms are cleared even for colours that are switched off, whose gain alone keeps
// its old value. The index c * 4 gives the diagonal elements 0, 4 and 8.
void LoadDiagonal(S9FloatCoef& p, const float v[3], const bool use[3]) {
    for (int k : {1, 2, 3, 5, 6, 7}) p.coef[k] = 0.0f;
    for (int c = 0; c < 3; ++c)
        if (use[c]) p.coef[c * 4] = v[c];
}
}  // namespace

// Starts without storage. The default record is allocated with the object because GetParam hands
// out its address whenever a pixel has no record of its own.
CChromaCorrectCoef::CChromaCorrectCoef()
    : m_pCaliCoef(new CCaliCoefBuf<S9FloatCoef>(kChunkBytes)),
      m_pDefaultCoef(new S9FloatCoef(kNeutral)) {}

// Delegating first creates the buffer object and the default record, which the assignment then
// relies on.
CChromaCorrectCoef::CChromaCorrectCoef(const CChromaCorrectCoef& other) : CChromaCorrectCoef() {
    *this = other;
}

CChromaCorrectCoef& CChromaCorrectCoef::operator=(const CChromaCorrectCoef& other) {
    // Without this test a self-assignment would release the records it is about to copy.
    if (this == &other) return *this;
    m_pCaliCoef->ReleaseCoef();
    m_version = other.m_version;
    // The size must be taken over before AllocateBuffer, which reads it from these fields. If
    // allocation or copying fails, the size stays but the grid has no storage and reads as
    // neutral.
    m_width = other.m_width;
    m_height = other.m_height;
    if (other.m_pCaliCoef->NotEmpty()) {
        AllocateBuffer();
        if (m_pCaliCoef->NotEmpty() && !m_pCaliCoef->CopyFrom(*other.m_pCaliCoef))
            m_pCaliCoef->ReleaseCoef();
    }
    return *this;
}

CChromaCorrectCoef::~CChromaCorrectCoef() {
    delete m_pCaliCoef;
    delete m_pDefaultCoef;
}

// Only the storage goes; width and height keep their values, so AllocateBuffer can later rebuild a
// neutral grid of the same size.
void CChromaCorrectCoef::ClearBuffer() {
    m_pCaliCoef->ReleaseCoef();
}

// Earlier records are dropped first, so this doubles as a full reset. With a zero width or height,
// or when memory runs out, the grid is left without storage.
void CChromaCorrectCoef::AllocateBuffer() {
    m_pCaliCoef->ReleaseCoef();
    if (!m_pCaliCoef->AllocateCoef(m_width, m_height)) return;
    m_pCaliCoef->FillWith(&kNeutral, int(sizeof(kNeutral)));
}

void CChromaCorrectCoef::ChangeWidthHeight(int width, int height) {
    // Released before the size is checked, so a refused size also discards the old records, while
    // m_width and m_height keep their earlier values.
    m_pCaliCoef->ReleaseCoef();
    // The size is kept in 16 bits: larger sizes leave the grid empty.
    if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF) return;
    m_width = uint16_t(width);
    m_height = uint16_t(height);
    AllocateBuffer();
}

void CChromaCorrectCoef::Reset() {
    if (!m_pCaliCoef->NotEmpty() || m_width == 0) return;
    m_pCaliCoef->FillWith(&kNeutral, int(sizeof(kNeutral)));
}

// Gives a pointer only when all records lie in one chunk, because chunks are separate allocations
// and a caller would walk off the end of the first. A 512 x 512 grid just fits; 513 x 512 returns
// null.
S9FloatCoef* CChromaCorrectCoef::GetFirstAddress() {
    if (!m_pCaliCoef->NotEmpty()) return nullptr;
    if (uint64_t(m_width) * m_height > ONE_BLOCK_COEF_PIXEL_COUNT) return nullptr;
    return m_pCaliCoef->Record(0u);
}

// Unlike GetFirstAddress this works for grids of several chunks. The caller provides room for the
// whole storage, which is width x height x 36 bytes.
bool CChromaCorrectCoef::CopyTo(S9FloatCoef* out) const {
    if (out == nullptr || !m_pCaliCoef->NotEmpty()) return false;
    return m_pCaliCoef->CopyTo(0, out, uint32_t(m_pCaliCoef->GetTotalSize()));
}

// The storage size is compared with the grid size as well, because Record computes its position
// from the storage's width. If the two differed, a pixel accepted by m_width could land on a wrong
// record or past the end.
bool CChromaCorrectCoef::Inside(int x, int y) const {
    return m_pCaliCoef->NotEmpty() && x >= 0 && y >= 0 && x < m_width && y < m_height &&
           m_pCaliCoef->GetCoefWidth() == m_width && m_pCaliCoef->GetCoefHeight() == m_height;
}

// Outside the grid the result points to the one shared neutral record, so callers can read it
// without a null test but must not tell pixels apart by address.
const S9FloatCoef* CChromaCorrectCoef::GetParam(int x, int y) const {
    return Inside(x, y) ? m_pCaliCoef->Record(x, y) : m_pDefaultCoef;
}

// The writable counterpart gives null instead of the shared default, which a caller could
// otherwise change for all later reads.
S9FloatCoef* CChromaCorrectCoef::GetParamBuf(int x, int y) {
    return Inside(x, y) ? m_pCaliCoef->Record(x, y) : nullptr;
}

void CChromaCorrectCoef::SetParam(int x, int y, const S9FloatCoef* coef) {
    if (coef != nullptr && Inside(x, y)) *m_pCaliCoef->Record(x, y) = *coef;
}

// An invalid component gives 0. A valid one outside the grid comes from the neutral record: 1 for
// elements 0, 4 and 8, otherwise 0.
float CChromaCorrectCoef::GetParamComponent(int component, int x, int y) const {
    if (!ValidComponent(component)) return 0.0f;
    return GetParam(x, y)->coef[component];
}

void CChromaCorrectCoef::SetParamComponent(int component, int x, int y, float value) {
    if (ValidComponent(component) && Inside(x, y))
        m_pCaliCoef->Record(x, y)->coef[component] = value;
}

// Sets one element while holding its output's sum to at most 1, and returns true when the value
// had to be cut. With 0.7 in the other two weights, a request for 0.5 stores 0.3. False means
// either stored as asked or nothing written, for a bad component or pixel.
bool CChromaCorrectCoef::SetParamComponentEx(int component, int x, int y, float value) {
    if (!ValidComponent(component) || !Inside(x, y)) return false;
    S9FloatCoef& r = *m_pCaliCoef->Record(x, y);
    const float others = GroupSum(r, component) - r.coef[component];
    // The other weights alone already exceed 1, so the best this element can do is 0; the
    // subtraction below would give a negative weight.
    if (others > 1.0f) {
        r.coef[component] = 0.0f;
        return true;
    }
    if (others + value > 1.0f) {
        r.coef[component] = 1.0f - others;
        return true;
    }
    r.coef[component] = value;
    return false;
}

// Shortens the rectangle at the right and bottom only; one whose corner is outside the grid is
// refused, not shifted. In a grid 100 wide, x = 90 with width 50 becomes width 10. Subtracting
// from the grid size also avoids the overflow that x + width could run into.
bool CChromaCorrectCoef::ClipRect(int x, int y, int& width, int& height) const {
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x >= m_width || y >= m_height ||
        !Inside(x, y))
        return false;
    width = std::min(width, m_width - x);
    height = std::min(height, m_height - y);
    return true;
}

// Shared by the area edits: a rectangle that ClipRect refuses changes nothing, and f sees each
// remaining record once, row by row.
template <typename F>
void CChromaCorrectCoef::ForEachClipped(int x, int y, int width, int height, F f) {
    if (!ClipRect(x, y, width, height)) return;
    for (int row = y; row < y + height; ++row)
        for (int col = x; col < x + width; ++col) f(*m_pCaliCoef->Record(col, row));
}

// The record is taken by value, so even a record of this same grid can be passed and stays
// constant while the area is overwritten.
void CChromaCorrectCoef::SetParam(int x, int y, int width, int height, S9FloatCoef coef) {
    ForEachClipped(x, y, width, height, [&](S9FloatCoef& r) { r = coef; });
}

void CChromaCorrectCoef::SetParamComponent(int component, int x, int y, int width, int height,
                                           float value) {
    if (!ValidComponent(component)) return;
    ForEachClipped(x, y, width, height, [&](S9FloatCoef& r) { r.coef[component] = value; });
}

// Not clipped: out must hold width x height records, and positions outside the grid receive the
// neutral record.
void CChromaCorrectCoef::GetAreaParam(int x, int y, int width, int height, S9FloatCoef* out) const {
    if (out == nullptr) return;
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
            out[size_t(i) + size_t(j) * size_t(width)] = *GetParam(x + i, y + j);
}

// Here out is laid out like the whole grid, not like the rectangle. In a grid 100 wide, pixel (3,
// 2) goes to out[203], and entries outside the rectangle keep their content. The array must
// therefore reach at least the last pixel copied.
void CChromaCorrectCoef::CopyRegionComponent(int component, float* out, int x, int y, int width,
                                             int height) const {
    if (out == nullptr || !ValidComponent(component)) return;
    if (!ClipRect(x, y, width, height)) return;
    for (int row = y; row < y + height; ++row)
        for (int col = x; col < x + width; ++col)
            out[size_t(row) * m_width + size_t(col)] =
                m_pCaliCoef->Record(col, row)->coef[component];
}

// The position is the start of the area within the source, and the records arrive at this grid's
// corner. Both grids need storage, since the import copies into existing records and does not
// allocate.
bool CChromaCorrectCoef::ImportFrom(CChromaCorrectCoef* source, int x, int y) {
    if (source == nullptr || source->m_pCaliCoef == nullptr || x < 0 || y < 0 ||
        source->m_width == 0 || source->m_height == 0)
        return false;
    return m_pCaliCoef->ImportFrom(source->m_pCaliCoef, x, y, source->m_width, source->m_height);
}

// As above, (x, y) lies in the buffer, and width and height are the buffer's size, not that of the
// area wanted.
uint32_t CChromaCorrectCoef::ImportFrom(CCaliCoefBuf<S9FloatCoef>* buffer, int x, int y, int width,
                                        int height) {
    if (buffer == nullptr || x < 0 || y < 0 || width <= 0 || height <= 0) return RC_NULL_OUTPUT;
    return m_pCaliCoef->ImportFrom(buffer, x, y, width, height) ? RC_OK : RC_GENERAL_FAILURE;
}

// For a plain array the meaning of (x, y) turns round: it is the place in this grid where the
// first record goes. The array must hold width x height records, row after row.
uint32_t CChromaCorrectCoef::ImportFrom(S9FloatCoef* records, int x, int y, int width, int height) {
    if (records == nullptr || x < 0 || y < 0 || width <= 0 || height <= 0) return RC_NULL_OUTPUT;
    m_pCaliCoef->ImportFrom(records, x, y, width, height);
    return RC_OK;
}

// Target pixels outside this grid are skipped, while source pixels outside the other grid are
// delivered as neutral records and so overwrite what was there.
void CChromaCorrectCoef::ImportFrom(CChromaCorrectCoef* source, int toX, int toY, int fromX,
                                    int fromY, int width, int height) {
    if (source == nullptr) return;
    for (int i = 0; i < width; ++i)
        for (int j = 0; j < height; ++j) {
            S9FloatCoef* t = GetParamBuf(toX + i, toY + j);
            if (t != nullptr) *t = *source->GetParam(fromX + i, fromY + j);
        }
}

// A source position outside the grid writes the neutral record; a target outside it is ignored.
void CChromaCorrectCoef::CopyPixel(int toX, int toY, int fromX, int fromY) {
    S9FloatCoef* t = GetParamBuf(toX, toY);
    if (t == nullptr) return;
    const S9FloatCoef v = *GetParam(fromX, fromY);
    *t = v;
}

// Goes top to bottom and left to right, which fits overlapping areas that move up, or left within
// the same rows: every source pixel is read before it is overwritten.
uint32_t CChromaCorrectCoef::CopyParamAreaFromFront(int toX, int toY, int fromX, int fromY,
                                                    int width, int height) {
    if (toX < 0 || toY < 0 || fromX < 0 || fromY < 0 || width <= 0 || height <= 0)
        return RC_NULL_OUTPUT;
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) CopyPixel(toX + i, toY + j, fromX + i, fromY + j);
    return RC_OK;
}

// For overlapping areas that move right within the same rows. Shifting pixels 0 to 2 by one from
// the left would spread pixel 0 over all of them; starting from the right, pixel 2 is moved out
// first.
uint32_t CChromaCorrectCoef::CopyParamAreaFromFrontFromRight(int toX, int toY, int fromX, int fromY,
                                                             int width, int height) {
    if (toX < 0 || toY < 0 || fromX < 0 || fromY < 0 || width <= 0 || height <= 0)
        return RC_NULL_OUTPUT;
    for (int j = 0; j < height; ++j)
        for (int i = width - 1; i >= 0; --i) CopyPixel(toX + i, toY + j, fromX + i, fromY + j);
    return RC_OK;
}

// For overlapping areas that move down: the bottom row is copied first, so that no row is
// overwritten before it has been read.
uint32_t CChromaCorrectCoef::CopyParamAreaFromBack(int toX, int toY, int fromX, int fromY,
                                                   int width, int height) {
    if (toX < 0 || toY < 0 || fromX < 0 || fromY < 0 || width <= 0 || height <= 0)
        return RC_NULL_OUTPUT;
    for (int j = height - 1; j >= 0; --j)
        for (int i = 0; i < width; ++i) CopyPixel(toX + i, toY + j, fromX + i, fromY + j);
    return RC_OK;
}

// Without limitColumn only the gains can be edited, each capped at 1 by itself. With it any
// element may be raised, but only as far as its output's sum allows.
void CChromaCorrectCoef::Add(bool limitColumn, float value, int component, int x, int y, int width,
                             int height) {
    if (!ValidComponent(component) || (!limitColumn && !IsDiagonal(component))) return;
    ForEachClipped(x, y, width, height, [&](S9FloatCoef& r) {
        float& e = r.coef[component];
        if (!limitColumn) {
            e = std::min(e + value, 1.0f);
            return;
        }
        const float s = GroupSum(r, component);
        // With a sum of 0.9, adding 0.2 raises the element by 0.1. If the sum is already 1.1 the
        // room is negative, and the floor at 0 on the next line leaves the element as it is
        // instead of lowering it.
        const float d = (s + value > 1.0f) ? 1.0f - s : value;
        e = e + std::max(d, 0.0f);
    });
}

// The flag is not used, since taking away a positive amount cannot push a sum above 1; the element
// just stops at 0. Cross terms can therefore be lowered in either mode.
void CChromaCorrectCoef::Sub(bool, float value, int component, int x, int y, int width,
                             int height) {
    if (!ValidComponent(component)) return;
    ForEachClipped(x, y, width, height, [&](S9FloatCoef& r) {
        float& e = r.coef[component];
        e = std::max(e - value, 0.0f);
    });
}

void CChromaCorrectCoef::Multi(bool limitColumn, float value, int component, int x, int y,
                               int width, int height) {
    if (!ValidComponent(component) || (!limitColumn && !IsDiagonal(component))) return;
    // The value is a percentage to add: 5 gives a factor of 1.05.
    const float f = (value + 100.0f) / 100.0f;
    ForEachClipped(x, y, width, height, [&](S9FloatCoef& r) {
        float& e = r.coef[component];
        if (!limitColumn) {
            e = std::min(e * f, 1.0f);
            return;
        }
        const float scaled = e * f;
        // Must be stored before GroupSum, which reads the record. Example: 0.6 beside others of
        // 0.4, raised by 10 percent, becomes 0.66; the sum is 1.06, and taking off the excess
        // returns it to 0.6.
        e = scaled;
        const float s = GroupSum(r, component);
        if (s > 1.0f) e = scaled - (s - 1.0f);
    });
}

void CChromaCorrectCoef::Divide(bool, float value, int component, int x, int y, int width,
                                int height) {
    if (!ValidComponent(component)) return;
    // The value is a percentage to take off: 5 gives 0.95. This does not exactly undo Multi with
    // the same value, as 1.05 x 0.95 is 0.9975.
    const float f = (100.0f - value) / 100.0f;
    ForEachClipped(x, y, width, height, [&](S9FloatCoef& r) {
        float& e = r.coef[component];
        e = std::max(e * f, 0.0f);
    });
}

void CChromaCorrectCoef::Set(bool limitColumn, float value, int component, int x, int y, int width,
                             int height) {
    if (!ValidComponent(component) || (!limitColumn && !IsDiagonal(component))) return;
    ForEachClipped(x, y, width, height, [&](S9FloatCoef& r) {
        float& e = r.coef[component];
        if (!limitColumn) {
            e = std::min(value, 1.0f);
            return;
        }
        const float others = GroupSum(r, component) - e;
        // The small tolerance lets a sum meant to be exactly 1 pass despite float rounding, so the
        // value is stored as given. Beyond it the element gets the remaining room: others of 0.6
        // and a value of 0.5 store 0.4, and others of 1.2 store 0.
        if (others + value > 1.000001f)
            e = std::max(1.0f - others, 0.0f);
        else
            e = std::max(value, 0.0f);
    });
}

// Writes the header and then the records straight from storage. The header fields are split into
// bytes, low byte first, so their order does not depend on the machine: a width of 1920 is written
// as 0x80, 0x07.
uint32_t CChromaCorrectCoef::SaveToFile(const char* path) const {
    if (path == nullptr) return RC_NULL_OUTPUT;
    return WriteFileSafely(path, [this](std::ofstream& f) -> uint32_t {
        uint8_t head[kHeaderLen];
        std::memcpy(head, kFileId, 16);
        for (int i = 0; i < 4; ++i) head[16 + i] = uint8_t(m_version >> (8 * i));
        // A grid without storage has no pixels to give: its header says
        // 0 x 0, the only size a header without a body is read with.
        const bool stored = m_pCaliCoef->NotEmpty();
        const uint16_t w = stored ? m_width : 0, h = stored ? m_height : 0;
        head[20] = uint8_t(w);
        head[21] = uint8_t(w >> 8);
        head[22] = uint8_t(h);
        head[23] = uint8_t(h >> 8);
        f.write(reinterpret_cast<const char*>(head), kHeaderLen);
        if (stored) m_pCaliCoef->WriteToFile(f);
        return RC_OK;
    });
}

// Checks the header and the length before touching the grid, and replaces the records only after a
// complete read. Each failure return therefore leaves the old grid in place.
uint32_t CChromaCorrectCoef::LoadFromFile(const char* path) {
    if (path == nullptr) return RC_NULL_OUTPUT;
    std::ifstream f(path, std::ios::binary);
    if (!f) return kRcCannotOpen;
    f.seekg(0, std::ios::end);
    const int64_t fileSize = int64_t(f.tellg());
    f.seekg(0);
    uint8_t head[kHeaderLen];
    f.read(reinterpret_cast<char*>(head), kHeaderLen);
    if (f.gcount() != std::streamsize(kHeaderLen)) return RC_BAD_IMAGE;
    if (std::memcmp(head, kFileId, 16) != 0) return RC_BAD_IMAGE;
    const uint32_t version = uint32_t(head[16]) | uint32_t(head[17]) << 8 |
                             uint32_t(head[18]) << 16 | uint32_t(head[19]) << 24;
    if (version != 1) return RC_BAD_IMAGE;
    const uint16_t width = uint16_t(head[20] | head[21] << 8);
    const uint16_t height = uint16_t(head[22] | head[23] << 8);
    // The body must hold every pixel the header promises, and no grid is
    // larger than its storage allows, all checked before anything is
    // allocated. A header alone is what an empty grid saves: 0 x 0.
    const uint64_t pixels = uint64_t(width) * height;
    // Needs 64 bits: the largest size two 16-bit fields can state is 154,614,104,100 bytes of
    // records. A 100 x 50 grid needs 180,000 bytes after the header; a longer file passes this
    // test too.
    const uint64_t body = pixels * sizeof(S9FloatCoef);
    const uint64_t held = fileSize < int64_t(kHeaderLen) ? 0 : uint64_t(fileSize) - kHeaderLen;
    if (body > held) return RC_BAD_IMAGE;
    if (pixels > kMaxGridPixels) return RC_BAD_IMAGE;
    // Since the body is no longer than what the file holds, an empty rest means that width or
    // height is 0.
    if (held == 0) {
        m_pCaliCoef->ReleaseCoef();
        m_width = width;
        m_height = height;
        return RC_OK;
    }

    // A zero size followed by further bytes is still an empty grid. It has to be caught here
    // because AllocateCoef refuses such sizes, which would turn the load into a failure.
    if (width == 0 || height == 0) {
        m_pCaliCoef->ReleaseCoef();
        m_width = width;
        m_height = height;
        return RC_OK;
    }
    // Read into a new storage so that a failure leaves the grid as it was.
    auto* fresh = new (std::nothrow) CCaliCoefBuf<S9FloatCoef>(kChunkBytes);
    if (fresh == nullptr) return RC_GENERAL_FAILURE;
    if (!fresh->AllocateCoef(width, height)) {
        delete fresh;
        return RC_GENERAL_FAILURE;
    }
    if (!fresh->ReadFromFile(f)) {
        delete fresh;
        return RC_BAD_IMAGE;
    }
    // From here on, pointers obtained earlier from GetParamBuf, GetParam or GetFirstAddress into
    // the old storage are invalid.
    delete m_pCaliCoef;
    m_pCaliCoef = fresh;
    m_width = width;
    m_height = height;
    return RC_OK;
}

uint32_t CChromaCorrectCoef::LoadFrom9FloatsCoefBuf(CCaliCoefBuf<S9FloatCoef>* buf, int x, int y,
                                                    int width, int height) {
    if (buf == nullptr) return RC_NULL_OUTPUT;
    // When buffer and rectangle both match the whole grid, the import can copy the storage as a
    // unit instead of locating each record twice.
    if (x == 0 && y == 0 && width == m_width && height == m_height &&
        buf->GetCoefWidth() == m_width && buf->GetCoefHeight() == m_height && buf->NotEmpty() &&
        m_pCaliCoef->NotEmpty()) {
        m_pCaliCoef->ImportFrom(buf, 0, 0, width, height);
        return RC_OK;
    }
    VisitPairs(this, buf, x, y, width, height, [](S9FloatCoef& p, const S9FloatCoef& r) { p = r; });
    return RC_OK;
}

// Flag number k decides whether element k is taken over; the others keep the grid's value. The
// watcher is ignored, so no progress is reported.
uint32_t CChromaCorrectCoef::LoadFrom9FloatsCoefBufEx(CCaliCoefBuf<S9FloatCoef>* buf, int x, int y,
                                                      int width, int height, bool b0, bool b1,
                                                      bool b2, bool b3, bool b4, bool b5, bool b6,
                                                      bool b7, bool b8, SProgressWatcherEx2*) {
    if (buf == nullptr) return RC_NULL_OUTPUT;
    const bool use[9] = {b0, b1, b2, b3, b4, b5, b6, b7, b8};
    VisitPairs(this, buf, x, y, width, height, [&](S9FloatCoef& p, const S9FloatCoef& r) {
        for (int k = 0; k < 9; ++k)
            if (use[k]) p.coef[k] = r.coef[k];
    });
    return RC_OK;
}

uint32_t CChromaCorrectCoef::LoadFrom9BytesCoefBuf(CCaliCoefBuf<S9ByteCoef>* buf, int x, int y,
                                                   int width, int height) {
    return LoadFrom9BytesCoefBufEx(buf, x, y, width, height, true, true, true, true, true, true,
                                   true, true, true);
}

uint32_t CChromaCorrectCoef::LoadFrom9BytesCoefBufEx(CCaliCoefBuf<S9ByteCoef>* buf, int x, int y,
                                                     int width, int height, bool b0, bool b1,
                                                     bool b2, bool b3, bool b4, bool b5, bool b6,
                                                     bool b7, bool b8) {
    if (buf == nullptr) return RC_NULL_OUTPUT;
    const bool use[9] = {b0, b1, b2, b3, b4, b5, b6, b7, b8};
    VisitPairs(this, buf, x, y, width, height, [&](S9FloatCoef& p, const S9ByteCoef& r) {
        // Maps 0 to 255 onto 0 to 1: 51 becomes 0.2 and 255 exactly 1.
        for (int k = 0; k < 9; ++k)
            if (use[k]) p.coef[k] = CoefByteToFloat(r.coef[k]);
    });
    return RC_OK;
}

// Has its own loop in place of VisitPairs because the watcher is asked after each column. A null
// watcher, or one without a notify object, loads silently. Once OnStart has been called, both ways
// out call OnFinish.
uint32_t CChromaCorrectCoef::LoadFrom3FloatsCoefBuf(CCaliCoefBuf<S3FloatCoef>* buf, int x, int y,
                                                    int width, int height,
                                                    SProgressWatcherEx2* watcher) {
    if (buf == nullptr) return RC_NULL_OUTPUT;
    IProgressNotify* notify = watcher != nullptr ? watcher->pNotify : nullptr;
    if (notify != nullptr) notify->OnStart(watcher->opKind, watcher->opParam);
    const bool all[3] = {true, true, true};
    for (int i = 0; i < width; ++i) {
        for (int j = 0; j < height; ++j) {
            S9FloatCoef* p = GetParamBuf(x + i, y + j);
            if (p != nullptr && InBuffer(buf, i, j)) LoadDiagonal(*p, buf->Record(i, j)->coef, all);
        }
        if (notify == nullptr) continue;
        // A non-zero answer asks the operation to stop.
        if (notify->OnEvent(watcher->opKind, watcher->opParam, 0, 0, 0, 0) != 0) {
            // Columns loaded before the stop, including the current one, stay changed; nothing is
            // rolled back.
            notify->OnFinish(watcher->opKind, watcher->opParam, RC_GENERAL_FAILURE, 0, 0);
            return RC_GENERAL_FAILURE;
        }
        // Progress is the column index over the width, so four columns report 0, 0.25, 0.5 and
        // 0.75; completion is told by OnFinish.
        notify->OnProgress(watcher->opKind, watcher->opParam, 0, float(i) / float(width));
    }
    if (notify != nullptr) notify->OnFinish(watcher->opKind, watcher->opParam, RC_OK, 0, 0);
    return RC_OK;
}

// A colour switched off keeps its gain, but the cross terms of every visited pixel are cleared
// whatever the flags are.
uint32_t CChromaCorrectCoef::LoadFrom3FloatsCoefBufEx(CCaliCoefBuf<S3FloatCoef>* buf, int x, int y,
                                                      int width, int height, bool red, bool green,
                                                      bool blue) {
    if (buf == nullptr) return RC_NULL_OUTPUT;
    const bool use[3] = {red, green, blue};
    VisitPairs(this, buf, x, y, width, height,
               [&](S9FloatCoef& p, const S3FloatCoef& r) { LoadDiagonal(p, r.coef, use); });
    return RC_OK;
}

uint32_t CChromaCorrectCoef::LoadFrom3BytesCoefBuf(CCaliCoefBuf<S3ByteCoef>* buf, int x, int y,
                                                   int width, int height) {
    return LoadFrom3BytesCoefBufEx(buf, x, y, width, height, true, true, true);
}

uint32_t CChromaCorrectCoef::LoadFrom3BytesCoefBufEx(CCaliCoefBuf<S3ByteCoef>* buf, int x, int y,
                                                     int width, int height, bool red, bool green,
                                                     bool blue) {
    if (buf == nullptr) return RC_NULL_OUTPUT;
    const bool use[3] = {red, green, blue};
    VisitPairs(this, buf, x, y, width, height, [&](S9FloatCoef& p, const S3ByteCoef& r) {
        const float v[3] = {CoefByteToFloat(r.coef[0]), CoefByteToFloat(r.coef[1]),
                            CoefByteToFloat(r.coef[2])};
        LoadDiagonal(p, v, use);
    });
    return RC_OK;
}

// Bytes 0, 1 and 2 go to elements 0, 4 and 8; the fourth byte is not read.
uint32_t CChromaCorrectCoef::LoadFrom4BytesCoefBuf(CCaliCoefBuf<S4ByteCoef>* buf, int x, int y,
                                                   int width, int height) {
    if (buf == nullptr) return RC_NULL_OUTPUT;
    const bool all[3] = {true, true, true};
    VisitPairs(this, buf, x, y, width, height, [&](S9FloatCoef& p, const S4ByteCoef& r) {
        const float v[3] = {CoefByteToFloat(r.coef[0]), CoefByteToFloat(r.coef[1]),
                            CoefByteToFloat(r.coef[2])};
        LoadDiagonal(p, v, all);
    });
    return RC_OK;
}

namespace {
// The unrotated writes refuse a rectangle larger than the grid, one that
// leaves the grid and a buffer too small for it.
template <typename T>
bool SaveArgsOk(const CCaliCoefBuf<T>* buf, int x, int y, int width, int height, int gridW,
                int gridH) {
    // A zero width or height passes and simply saves nothing. The sums below are made in 64 bits
    // so that a large x cannot overflow and slip under the grid size.
    if (buf == nullptr || width > gridW || height > gridH) return false;
    if (x < 0 || y < 0 || width < 0 || height < 0) return false;
    if (int64_t(x) + width > gridW || int64_t(y) + height > gridH) return false;
    return buf->GetCoefWidth() >= width && buf->GetCoefHeight() >= height;
}
}  // namespace

uint32_t CChromaCorrectCoef::SaveTo9FloatsCoefBuf(CCaliCoefBuf<S9FloatCoef>* buf, int x, int y,
                                                  int width, int height) {
    if (!SaveArgsOk(buf, x, y, width, height, m_width, m_height)) return RC_NULL_OUTPUT;
    // Same shortcut as in loading, in the other direction: the buffer imports the grid's storage
    // as a whole.
    if (x == 0 && y == 0 && width == m_width && height == m_height &&
        buf->GetCoefWidth() == m_width && buf->GetCoefHeight() == m_height &&
        m_pCaliCoef->NotEmpty()) {
        buf->ImportFrom(m_pCaliCoef, 0, 0, width, height);
        return RC_OK;
    }
    VisitPairs(this, buf, x, y, width, height, [](S9FloatCoef& p, S9FloatCoef& r) { r = p; });
    return RC_OK;
}

// Only the gains are kept. Loading such a buffer back clears the cross terms, so the round trip
// loses them.
uint32_t CChromaCorrectCoef::SaveTo3FloatsCoefBuf(CCaliCoefBuf<S3FloatCoef>* buf, int x, int y,
                                                  int width, int height) {
    if (!SaveArgsOk(buf, x, y, width, height, m_width, m_height)) return RC_NULL_OUTPUT;
    VisitPairs(this, buf, x, y, width, height, [](S9FloatCoef& p, S3FloatCoef& r) {
        for (int c = 0; c < 3; ++c) r.coef[c] = p.coef[c * 4];
    });
    return RC_OK;
}

uint32_t CChromaCorrectCoef::SaveTo9BytesCoefBuf(CCaliCoefBuf<S9ByteCoef>* buf, int x, int y,
                                                 int width, int height) {
    if (!SaveArgsOk(buf, x, y, width, height, m_width, m_height)) return RC_NULL_OUTPUT;
    VisitPairs(this, buf, x, y, width, height, [](S9FloatCoef& p, S9ByteCoef& r) {
        // Rounded and saturated: 0.5 gives 128, a gain of 1.2 gives 255 and a negative cross term
        // gives 0.
        for (int k = 0; k < 9; ++k) r.coef[k] = CoefFloatToByte(p.coef[k]);
    });
    return RC_OK;
}

uint32_t CChromaCorrectCoef::SaveTo3BytesCoefBuf(CCaliCoefBuf<S3ByteCoef>* buf, int x, int y,
                                                 int width, int height) {
    if (!SaveArgsOk(buf, x, y, width, height, m_width, m_height)) return RC_NULL_OUTPUT;
    VisitPairs(this, buf, x, y, width, height, [](S9FloatCoef& p, S3ByteCoef& r) {
        for (int c = 0; c < 3; ++c) r.coef[c] = CoefFloatToByte(p.coef[c * 4]);
    });
    return RC_OK;
}

uint32_t CChromaCorrectCoef::SaveTo4BytetsCoefBuf(CCaliCoefBuf<S4ByteCoef>* buf, int x, int y,
                                                  int width, int height) {
    if (!SaveArgsOk(buf, x, y, width, height, m_width, m_height)) return RC_NULL_OUTPUT;
    VisitPairs(this, buf, x, y, width, height, [](S9FloatCoef& p, S4ByteCoef& r) {
        // The bytes are written in the order blue, green, red, followed by a constant 255.
        r.coef[0] = CoefFloatToByte(p.coef[8]);
        r.coef[1] = CoefFloatToByte(p.coef[4]);
        r.coef[2] = CoefFloatToByte(p.coef[0]);
        r.coef[3] = 255;
    });
    return RC_OK;
}

// Writes the rectangle turned by quarter turns, starting at the buffer's corner. Reading through
// GetParam means that pixels outside the grid are written as neutral records, whereas the
// unrotated saves refuse such rectangles.
template <typename T, typename F>
uint32_t CChromaCorrectCoef::SaveRotated(CCaliCoefBuf<T>* buf, int x, int y, int width, int height,
                                         int rotation, F convert) {
    if (buf == nullptr) return RC_NULL_OUTPUT;
    // Any other rotation, 0 included, reports RC_OK and leaves the buffer untouched; unturned
    // saves use the overloads without this argument.
    if (rotation < 1 || rotation > 3 || width <= 0 || height <= 0) return RC_OK;
    // The buffer must hold the turned rectangle.
    const int bw = rotation == 2 ? width : height;
    // Odd quarter turns swap the sides: a 3 x 2 rectangle needs a buffer at least 2 wide and 3
    // high.
    const int bh = rotation == 2 ? height : width;
    if (buf->GetCoefWidth() < bw || buf->GetCoefHeight() < bh || !buf->NotEmpty())
        return RC_NULL_OUTPUT;
    for (int i = 0; i < width; ++i)
        for (int j = 0; j < height; ++j) {
            int bi = 0, bj = 0;
            // With rows counted downward, 1 is a quarter turn clockwise, 2 a half turn and 3 a
            // quarter turn anticlockwise. For a 3 x 2 rectangle, pixel (0, 0) goes to (1, 0), (2,
            // 1) and (0, 2) respectively.
            if (rotation == 1) {
                bi = height - 1 - j;
                bj = i;
            } else if (rotation == 2) {
                bi = width - 1 - i;
                bj = height - 1 - j;
            } else {
                bi = j;
                bj = width - 1 - i;
            }
            convert(*GetParam(x + i, y + j), *buf->Record(bi, bj));
        }
    return RC_OK;
}

uint32_t CChromaCorrectCoef::SaveTo9FloatsCoefBuf(CCaliCoefBuf<S9FloatCoef>* buf, int x, int y,
                                                  int width, int height, int rotation) {
    return SaveRotated(buf, x, y, width, height, rotation,
                       [](const S9FloatCoef& p, S9FloatCoef& r) { r = p; });
}

uint32_t CChromaCorrectCoef::SaveTo3FloatsCoefBuf(CCaliCoefBuf<S3FloatCoef>* buf, int x, int y,
                                                  int width, int height, int rotation) {
    return SaveRotated(buf, x, y, width, height, rotation,
                       [](const S9FloatCoef& p, S3FloatCoef& r) {
                           for (int c = 0; c < 3; ++c) r.coef[c] = p.coef[c * 4];
                       });
}

uint32_t CChromaCorrectCoef::SaveTo9BytesCoefBuf(CCaliCoefBuf<S9ByteCoef>* buf, int x, int y,
                                                 int width, int height, int rotation) {
    return SaveRotated(buf, x, y, width, height, rotation, [](const S9FloatCoef& p, S9ByteCoef& r) {
        for (int k = 0; k < 9; ++k) r.coef[k] = CoefFloatToByte(p.coef[k]);
    });
}

uint32_t CChromaCorrectCoef::SaveTo3BytesCoefBuf(CCaliCoefBuf<S3ByteCoef>* buf, int x, int y,
                                                 int width, int height, int rotation) {
    return SaveRotated(buf, x, y, width, height, rotation, [](const S9FloatCoef& p, S3ByteCoef& r) {
        // Truncates where the unrotated overload rounds, so a gain of 0.5 is written as 127 here
        // and as 128 there. The two outputs can thus differ by one step for the same pixel.
        for (int c = 0; c < 3; ++c) r.coef[c] = CoefFloatToByteTrunc(p.coef[c * 4]);
    });
}
