// Compressed float and byte coefficient files of the float grid: a 24-byte
// header and one zlib stream of records.
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

#include "ChromaCorrectCoef.h"
#include "CoefFileId.h"
#include "ProgressWatcher.h"
#include "ResultCode.h"
#include "SafeFileWrite.h"

namespace {
// Layout of the header: bytes 0-15 hold the record type's id, 16-19 a version, 20-21 the width and
// 22-23 the height, the numbers with the low byte first. ReadHead and WriteCoefFile both spell out
// these offsets, so a change to one needs the same change in the other.
constexpr uint32_t kHeadLen = 24;

// Checks the header and leaves the stream just behind it, where the zlib body starts; ReadCoefBody
// relies on that position. On refusal `rc` holds the reason and width and height stay untouched. A
// size of zero passes here.
bool ReadHead(std::istream& f, const uint8_t* id, uint32_t& rc, int& width, int& height) {
    uint8_t head[kHeadLen];
    f.read(reinterpret_cast<char*>(head), kHeadLen);
    // The byte count is checked before the id is compared, because `head` is not initialised and a
    // short file fills only part of it.
    const std::streamsize got = f.gcount();
    if (got < 16 || std::memcmp(head, id, 16) != 0) {
        rc = RC_BAD_IMAGE;
        return false;
    }
    if (got < std::streamsize(kHeadLen)) {  // a header cut short
        rc = RC_BAD_IMAGE;
        return false;
    }
    const uint32_t version = uint32_t(head[16]) | uint32_t(head[17]) << 8 |
                             uint32_t(head[18]) << 16 | uint32_t(head[19]) << 24;
    // Versions 0 and 1 are accepted; WriteCoefFile writes 1.
    if (version >= 2) {
        rc = RC_BAD_IMAGE;
        return false;
    }
    // Two bytes give 0 to 65535: 0x80 followed by 0x07 is 0x80 | 0x0700 = 1920. The bytes are
    // joined one by one, so the result does not depend on the host's byte order.
    width = head[20] | head[21] << 8;
    height = head[22] | head[23] << 8;
    rc = RC_OK;
    return true;
}

// Reads the header only, so a good result says nothing about the body. The caller's width and
// height are set on success alone, which is why the values go through locals first.
uint32_t ReadSize(const char* path, const uint8_t* id, int& width, int& height) {
    if (path == nullptr) return RC_NULL_OUTPUT;
    std::ifstream f(path, std::ios::binary);
    if (!f) return RC_CALI_CANNOT_OPEN;
    uint32_t rc = RC_OK;
    int w = 0, h = 0;
    if (!ReadHead(f, id, rc, w, h)) return rc;
    width = w;
    height = h;
    return RC_OK;
}

// Inflates the body row by row and keeps only the top-left keepW x keepH
// records in `body` (allocated at that size), so that the memory taken is the
// grid's, never the header's. The stream must end and hold exactly width x
// height records.
template <typename T>
uint32_t InflateRows(std::istream& f, int64_t length, int width, int height, int keepW, int keepH,
                     CCaliCoefBuf<T>& body) {
    // With nothing to keep, `body` stays unallocated, yet the stream is still decoded in full, so
    // a damaged file is refused even when none of it lands in the grid.
    if (keepW > 0 && keepH > 0 && !body.AllocateCoef(keepW, keepH)) return RC_GENERAL_FAILURE;
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) return RC_GENERAL_FAILURE;
    const size_t rowBytes = size_t(width) * sizeof(T);
    // For a width or height of zero this is 0, so the loop below counts as full from the start and
    // only a stream that inflates to nothing is accepted.
    const uint64_t expected = uint64_t(rowBytes) * uint64_t(height);
    std::vector<uint8_t> row(std::max<size_t>(rowBytes, 1));
    uint8_t in[4096];
    uint8_t extra = 0;
    uint64_t produced = 0;
    // `inRow` is the fill level of the current row and `j` the row's index. Both live outside the
    // read loop because a row may span several 4096-byte chunks of input.
    size_t inRow = 0;
    int j = 0;
    bool ended = false, failed = false;
    int64_t taken = 0;
    // `length` is the count of file bytes behind the header. Running out of them before the stream
    // has ended leaves `ended` false, which the final test refuses.
    while (!ended && !failed && taken < length) {
        f.read(reinterpret_cast<char*>(in),
               std::streamsize(std::min<int64_t>(sizeof in, length - taken)));
        const std::streamsize got = f.gcount();
        if (got <= 0) break;
        taken += got;
        zs.next_in = in;
        zs.avail_in = uInt(got);
        while (zs.avail_in > 0 && !ended && !failed) {
            // Once every record is in, one byte of room shows a longer stream.
            const bool full = produced == expected;
            // Output never gets more room than the current row has left, so one call cannot run
            // over into the next row. With rows of 100 bytes and 60 already in, 40 bytes are
            // offered. The room is never 0, as `inRow` goes back to 0 as soon as a row is
            // complete.
            zs.next_out = full ? &extra : row.data() + inRow;
            zs.avail_out = full ? 1u : uInt(rowBytes - inRow);
            const uInt room = zs.avail_out;
            const int rc = inflate(&zs, Z_NO_FLUSH);
            const uInt out = room - zs.avail_out;
            // This wins over an end of stream reported by the same call, since the final test
            // wants `ended` without `failed`.
            if (full && out > 0) failed = true;
            // After the last record the stream may still hold its closing checksum, so inflate is
            // called until it reports the end. Z_BUF_ERROR only means that no progress was
            // possible; it counts as a failure when input remains and nothing came out, as the
            // inner loop would otherwise repeat the same call forever.
            if (rc == Z_STREAM_END)
                ended = true;
            else if (rc != Z_OK && rc != Z_BUF_ERROR)
                failed = true;
            else if (rc == Z_BUF_ERROR && out == 0 && zs.avail_in > 0)
                failed = true;
            // In the full state the output went to `extra` and must not be counted as row data. An
            // `ended` flag does not skip the lines below, because the call that reports the end
            // can also deliver the last bytes of the last row.
            if (full || failed) continue;
            produced += out;
            inRow += out;
            // Rows at or below `keepH` are counted but dropped, and columns from `keepW` on are
            // not copied. If either limit is 0, no record of the unallocated body is touched.
            if (inRow == rowBytes) {
                if (j < keepH)
                    for (int i = 0; i < keepW; ++i)
                        std::memcpy(body.Record(i, j), row.data() + size_t(i) * sizeof(T),
                                    sizeof(T));
                ++j;
                inRow = 0;
            }
        }
    }
    // Reached by each way out of the loop; a return added between inflateInit and this line would
    // leak zlib's state.
    inflateEnd(&zs);
    // Three things must hold: the stream ended, no step failed and the byte count is exact. A
    // stream that ends early passes the first two and is caught by the count. On failure `body`
    // may already hold some rows, so callers must discard it.
    return ended && !failed && produced == expected ? RC_OK : RC_GENERAL_FAILURE;
}

// Refusals shared by the rectangle readers.
bool RegionArgsOk(const char* path, const SRect& rect, bool limitToRect) {
    // The callers turn a false result into RC_NULL_OUTPUT before the file is opened. The right and
    // bottom edges matter only when the read is limited to the rectangle; otherwise they are
    // ignored and TakenArea overwrites them.
    if (path == nullptr || rect.left < 0 || rect.top < 0) return false;
    if (rect.left > 0xFFFF || rect.top > 0xFFFF) return false;
    return !limitToRect || (rect.right > rect.left && rect.bottom > rect.top);
}
}  // namespace

// Opens, checks and decodes one file for the importers. `maxW` and `maxH` bound what is kept in
// `body`, while `width` and `height` return the file's full size, which can be larger than the
// body. They are set only on success.
template <typename T>
uint32_t CChromaCorrectCoef::ReadCoefBody(const char* path, const uint8_t* id, bool readWrite,
                                          int maxW, int maxH, CCaliCoefBuf<T>& body, int& width,
                                          int& height) {
    if (path == nullptr) return RC_NULL_OUTPUT;
    // With `readWrite` the file must also be open to writing, although nothing is written here.
    // Opening for both in and out does not create a missing file, so that case still ends in
    // RC_CALI_CANNOT_OPEN.
    std::fstream f(path, readWrite ? (std::ios::in | std::ios::out | std::ios::binary)
                                   : (std::ios::in | std::ios::binary));
    if (!f) return RC_CALI_CANNOT_OPEN;
    f.seekg(0, std::ios::end);
    const int64_t fileSize = int64_t(f.tellg());
    // The jump to the end was only for the size; ReadHead must start at byte 0.
    f.seekg(0);
    uint32_t rc = RC_OK;
    int w = 0, h = 0;
    if (!ReadHead(f, id, rc, w, h)) return rc;
    // No grid holds more: such a header is refused before any decoding.
    if (uint64_t(w) * uint64_t(h) > kMaxGridPixels) return RC_GENERAL_FAILURE;
    // A file of 1920 x 1080 read with limits of 1280 x 720 keeps 1280 x 720; one of 640 x 480
    // keeps all of itself. A negative limit becomes 0.
    const int keepW = std::clamp(maxW, 0, w), keepH = std::clamp(maxH, 0, h);
    rc = InflateRows(f, fileSize - int64_t(kHeadLen), w, h, keepW, keepH, body);
    if (rc != RC_OK) return rc;
    width = w;
    height = h;
    return RC_OK;
}

// Writes the header and then the compressed body. The header takes its size from `width` and
// `height`, not from `body`, so the caller must pass a body of just that size; InflateRows refuses
// a file where the two differ. Each size must fit in 16 bits, as higher bits are cut off.
template <typename T>
uint32_t CChromaCorrectCoef::WriteCoefFile(const char* path, const uint8_t* id,
                                           CCaliCoefBuf<T>& body, int width, int height) {
    return WriteFileSafely(path, [&](std::ostream& f) -> uint32_t {
        uint8_t head[kHeadLen] = {};
        std::memcpy(head, id, 16);
        // The array starts zeroed, so this one byte makes the four-byte version 1.
        head[16] = 1;
        // For a width of 1920 (0x0780) the two bytes become 0x80 and 0x07, the order ReadHead
        // expects.
        head[20] = uint8_t(width);
        head[21] = uint8_t(width >> 8);
        head[22] = uint8_t(height);
        head[23] = uint8_t(height >> 8);
        f.write(reinterpret_cast<const char*>(head), kHeadLen);
        return body.CompressToFile(f);
    });
}

// This and the three functions after it differ only in the id they demand: a file whose first 16
// bytes do not match gives RC_BAD_IMAGE.
uint32_t CChromaCorrectCoef::GetWHFromCompressed9FloatsCoefFile(const char* path, int& width,
                                                                int& height) {
    return ReadSize(path, COMPRESSED_9FLOATS_LUMI_CALIBRATION_COEF_FILE_ID, width, height);
}
uint32_t CChromaCorrectCoef::GetWHFromCompressed3FloatsCoefFile(const char* path, int& width,
                                                                int& height) {
    return ReadSize(path, COMPRESSED_3FLOATS_LUMI_CALIBRATION_COEF_FILE_ID, width, height);
}
uint32_t CChromaCorrectCoef::GetWHFromCompressed9BytesCoefFile(const char* path, int& width,
                                                               int& height) {
    return ReadSize(path, COMPRESSED_9BYTES_LUMI_CALIBRATION_COEF_FILE_ID, width, height);
}
uint32_t CChromaCorrectCoef::GetWHFromCompressed3BytesCoefFile(const char* path, int& width,
                                                               int& height) {
    return ReadSize(path, COMPRESSED_3BYTES_LUMI_CALIBRATION_COEF_FILE_ID, width, height);
}

// Loads the file at the grid's top-left corner. The body is cut to the grid while decoding, so the
// load uses the body's own size; the file's size in `w` and `h` is not needed. A larger file is
// thus cropped, and a refused one returns before any load is started.
uint32_t CChromaCorrectCoef::ImportFromCompressed9FloatsCoefFile(const char* path) {
    CCaliCoefBuf<S9FloatCoef> body;
    int w = 0, h = 0;
    const uint32_t rc = ReadCoefBody(path, COMPRESSED_9FLOATS_LUMI_CALIBRATION_COEF_FILE_ID, false,
                                     m_width, m_height, body, w, h);
    if (rc != RC_OK) return rc;
    return LoadFrom9FloatsCoefBuf(&body, 0, 0, body.GetCoefWidth(), body.GetCoefHeight());
}

// The nine flags are true at positions 0, 4 and 8, the same three entries that To3Floats picks, so
// only these are asked of the load. The watcher parameter has no name and is not used; the load
// gets a null one.
uint32_t CChromaCorrectCoef::ImportFromCompressed9FloatsTo3FloatsCoefFile(const char* path,
                                                                          SProgressWatcherEx2*) {
    CCaliCoefBuf<S9FloatCoef> body;
    int w = 0, h = 0;
    const uint32_t rc = ReadCoefBody(path, COMPRESSED_9FLOATS_LUMI_CALIBRATION_COEF_FILE_ID, false,
                                     m_width, m_height, body, w, h);
    if (rc != RC_OK) return rc;
    return LoadFrom9FloatsCoefBufEx(&body, 0, 0, body.GetCoefWidth(), body.GetCoefHeight(), true,
                                    false, false, false, true, false, false, false, true, nullptr);
}

// Asks for red, green and blue together; the rectangle version lets the caller choose among them.
uint32_t CChromaCorrectCoef::ImportFromCompressed3FloatsCoefFile(const char* path) {
    CCaliCoefBuf<S3FloatCoef> body;
    int w = 0, h = 0;
    const uint32_t rc = ReadCoefBody(path, COMPRESSED_3FLOATS_LUMI_CALIBRATION_COEF_FILE_ID, false,
                                     m_width, m_height, body, w, h);
    if (rc != RC_OK) return rc;
    return LoadFrom3FloatsCoefBufEx(&body, 0, 0, body.GetCoefWidth(), body.GetCoefHeight(), true,
                                    true, true);
}

// Opens the file for reading and writing, so one that may only be read gives RC_CALI_CANNOT_OPEN
// here, while ImportFromCompressed3FloatsCoefFile needs read access alone. The watcher goes to the
// load, not to the decoding, which reports no progress.
uint32_t CChromaCorrectCoef::ImportFromCompressed3FloatsTo9FloatsCoefFile(
    const char* path, SProgressWatcherEx2* watcher) {
    CCaliCoefBuf<S3FloatCoef> body;
    int w = 0, h = 0;
    const uint32_t rc = ReadCoefBody(path, COMPRESSED_3FLOATS_LUMI_CALIBRATION_COEF_FILE_ID, true,
                                     m_width, m_height, body, w, h);
    if (rc != RC_OK) return rc;
    return LoadFrom3FloatsCoefBuf(&body, 0, 0, body.GetCoefWidth(), body.GetCoefHeight(), watcher);
}

// Same path as the 9-float import, but the body holds byte records, and the conversion is left to
// the load function.
uint32_t CChromaCorrectCoef::ImportFromCompressed9BytesCoefFile(const char* path) {
    CCaliCoefBuf<S9ByteCoef> body;
    int w = 0, h = 0;
    const uint32_t rc = ReadCoefBody(path, COMPRESSED_9BYTES_LUMI_CALIBRATION_COEF_FILE_ID, false,
                                     m_width, m_height, body, w, h);
    if (rc != RC_OK) return rc;
    return LoadFrom9BytesCoefBuf(&body, 0, 0, body.GetCoefWidth(), body.GetCoefHeight());
}

// Reads all nine bytes of a record but, as in the 9-float counterpart, asks the load only for
// entries 0, 4 and 8.
uint32_t CChromaCorrectCoef::ImportFromCompressed9BytesTo3FloatsCoefFile(const char* path) {
    CCaliCoefBuf<S9ByteCoef> body;
    int w = 0, h = 0;
    const uint32_t rc = ReadCoefBody(path, COMPRESSED_9BYTES_LUMI_CALIBRATION_COEF_FILE_ID, false,
                                     m_width, m_height, body, w, h);
    if (rc != RC_OK) return rc;
    return LoadFrom9BytesCoefBufEx(&body, 0, 0, body.GetCoefWidth(), body.GetCoefHeight(), true,
                                   false, false, false, true, false, false, false, true);
}

uint32_t CChromaCorrectCoef::ImportFromCompressed3BytesCoefFile(const char* path) {
    CCaliCoefBuf<S3ByteCoef> body;
    int w = 0, h = 0;
    const uint32_t rc = ReadCoefBody(path, COMPRESSED_3BYTES_LUMI_CALIBRATION_COEF_FILE_ID, false,
                                     m_width, m_height, body, w, h);
    if (rc != RC_OK) return rc;
    return LoadFrom3BytesCoefBuf(&body, 0, 0, body.GetCoefWidth(), body.GetCoefHeight());
}

// Both 3-byte imports take one path, so a change to ImportFromCompressed3BytesCoefFile changes
// this one too.
uint32_t CChromaCorrectCoef::ImportFromCompressed3BytesTo9FloatsCoefFile(const char* path) {
    return ImportFromCompressed3BytesCoefFile(path);
}

namespace {
// The most of a file's columns and rows a rectangle read can place: the
// rectangle's size when limited to it, and never beyond the grid.
int KeptWidth(const SRect& rect, bool limitToRect, int gridW) {
    // With a grid 1920 wide, left = 1800 and a limited rectangle 200 wide, this gives 120 and the
    // minimum with 200 stays 120. A left edge beyond the grid gives a negative number, which the
    // clamp turns into 0. The file's own size is not known yet; ReadCoefBody applies it
    // afterwards.
    int64_t w = int64_t(gridW) - rect.left;
    if (limitToRect) w = std::min<int64_t>(w, rect.right - rect.left);
    return int(std::clamp<int64_t>(w, 0, 0xFFFF));
}
// The same rule for rows, from the top edge; it must stay in step with KeptWidth and with the cuts
// in TakenArea.
int KeptHeight(const SRect& rect, bool limitToRect, int gridH) {
    int64_t h = int64_t(gridH) - rect.top;
    if (limitToRect) h = std::min<int64_t>(h, rect.bottom - rect.top);
    return int(std::clamp<int64_t>(h, 0, 0xFFFF));
}

// The area a rectangle read takes: the file's size, limited by the rectangle
// when asked, and cut at the grid.
void TakenArea(SRect& rect, bool limitToRect, int fileW, int fileH, int gridW, int gridH, int& w,
               int& h) {
    // A file of 400 x 300 placed at left 1800, top 0 in a 1920 x 1080 grid, without the limit,
    // gives w = 120 and h = 300. These are the cuts KeptWidth and KeptHeight made before decoding,
    // so the area does not reach past the records that were kept.
    int64_t fw = fileW, fh = fileH;
    if (limitToRect) {
        fw = std::min<int64_t>(fw, rect.right - rect.left);
        fh = std::min<int64_t>(fh, rect.bottom - rect.top);
    }
    if (rect.left + fw > gridW) fw = gridW - rect.left;
    if (rect.top + fh > gridH) fh = gridH - rect.top;
    // A start beyond the grid leaves a negative rest, taken as an empty area.
    w = int(std::max<int64_t>(fw, 0));
    h = int(std::max<int64_t>(fh, 0));
    // The caller's rectangle is changed to show the area taken; left and top stay. In the example
    // above, right becomes 1920 and bottom 300.
    rect.right = rect.left + w;
    rect.bottom = rect.top + h;
}
}  // namespace

// The rectangle is used twice: before decoding to bound the memory, and after it, once the file's
// size is known, to fix the area loaded. `rect` is therefore unchanged when the file is refused,
// but already updated if the load itself fails. The nine flags are passed on to the load in order.
uint32_t CChromaCorrectCoef::ImportFromCompressed9FloatsCoefFileByRegion(
    const char* path, SRect& rect, bool limitToRect, bool b0, bool b1, bool b2, bool b3, bool b4,
    bool b5, bool b6, bool b7, bool b8) {
    if (!RegionArgsOk(path, rect, limitToRect)) return RC_NULL_OUTPUT;
    CCaliCoefBuf<S9FloatCoef> body;
    int fw = 0, fh = 0;
    const uint32_t rc = ReadCoefBody(path, COMPRESSED_9FLOATS_LUMI_CALIBRATION_COEF_FILE_ID, false,
                                     KeptWidth(rect, limitToRect, m_width),
                                     KeptHeight(rect, limitToRect, m_height), body, fw, fh);
    if (rc != RC_OK) return rc;
    int w = 0, h = 0;
    TakenArea(rect, limitToRect, fw, fh, m_width, m_height, w, h);
    return LoadFrom9FloatsCoefBufEx(&body, int(rect.left), int(rect.top), w, h, b0, b1, b2, b3, b4,
                                    b5, b6, b7, b8, nullptr);
}

// Byte counterpart of the function above, with the same order of steps and the same effect on
// `rect`.
uint32_t CChromaCorrectCoef::ImportFromCompressed9BytesCoefFileByRegion(
    const char* path, SRect& rect, bool limitToRect, bool b0, bool b1, bool b2, bool b3, bool b4,
    bool b5, bool b6, bool b7, bool b8) {
    if (!RegionArgsOk(path, rect, limitToRect)) return RC_NULL_OUTPUT;
    CCaliCoefBuf<S9ByteCoef> body;
    int fw = 0, fh = 0;
    const uint32_t rc = ReadCoefBody(path, COMPRESSED_9BYTES_LUMI_CALIBRATION_COEF_FILE_ID, false,
                                     KeptWidth(rect, limitToRect, m_width),
                                     KeptHeight(rect, limitToRect, m_height), body, fw, fh);
    if (rc != RC_OK) return rc;
    int w = 0, h = 0;
    TakenArea(rect, limitToRect, fw, fh, m_width, m_height, w, h);
    return LoadFrom9BytesCoefBufEx(&body, int(rect.left), int(rect.top), w, h, b0, b1, b2, b3, b4,
                                   b5, b6, b7, b8);
}

// Here the choice is by colour, three flags instead of nine; the handling of the rectangle is that
// of the nine-entry readers.
uint32_t CChromaCorrectCoef::ImportFromCompressed3FloatsCoefFileByRegion(const char* path,
                                                                         SRect& rect,
                                                                         bool limitToRect, bool red,
                                                                         bool green, bool blue) {
    if (!RegionArgsOk(path, rect, limitToRect)) return RC_NULL_OUTPUT;
    CCaliCoefBuf<S3FloatCoef> body;
    int fw = 0, fh = 0;
    const uint32_t rc = ReadCoefBody(path, COMPRESSED_3FLOATS_LUMI_CALIBRATION_COEF_FILE_ID, false,
                                     KeptWidth(rect, limitToRect, m_width),
                                     KeptHeight(rect, limitToRect, m_height), body, fw, fh);
    if (rc != RC_OK) return rc;
    int w = 0, h = 0;
    TakenArea(rect, limitToRect, fw, fh, m_width, m_height, w, h);
    return LoadFrom3FloatsCoefBufEx(&body, int(rect.left), int(rect.top), w, h, red, green, blue);
}

// As with 3 floats, but the body holds byte records and the byte load receives them.
uint32_t CChromaCorrectCoef::ImportFromCompressed3BytesCoefFileByRegion(const char* path,
                                                                        SRect& rect,
                                                                        bool limitToRect, bool red,
                                                                        bool green, bool blue) {
    if (!RegionArgsOk(path, rect, limitToRect)) return RC_NULL_OUTPUT;
    CCaliCoefBuf<S3ByteCoef> body;
    int fw = 0, fh = 0;
    const uint32_t rc = ReadCoefBody(path, COMPRESSED_3BYTES_LUMI_CALIBRATION_COEF_FILE_ID, false,
                                     KeptWidth(rect, limitToRect, m_width),
                                     KeptHeight(rect, limitToRect, m_height), body, fw, fh);
    if (rc != RC_OK) return rc;
    int w = 0, h = 0;
    TakenArea(rect, limitToRect, fw, fh, m_width, m_height, w, h);
    return LoadFrom3BytesCoefBufEx(&body, int(rect.left), int(rect.top), w, h, red, green, blue);
}

namespace {
// A source grid must cover the grid being written.
bool SourceCovers(const CCaliCoefBuf<S9FloatCoef>* src, int w, int h) {
    // Both sides must be large enough: for a 1280 x 720 grid a source of 1920 x 1080 passes, one
    // of 1920 x 600 does not.
    return src->NotEmpty() && src->GetCoefWidth() >= w && src->GetCoefHeight() >= h;
}

// Allocates `out` at w x h and fills it from the source's top-left corner. Sizes are not checked
// against the source here, so SourceCovers must have passed first.
template <typename T, typename F>
bool ConvertSource(const CCaliCoefBuf<S9FloatCoef>* src, CCaliCoefBuf<T>& out, int w, int h,
                   F convert) {
    if (!out.AllocateCoef(w, h)) return false;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) convert(*src->Record(i, j), *out.Record(i, j));
    return true;
}

void To3Floats(const S9FloatCoef& p, S3FloatCoef& r) {
    // Takes entries 0, 4 and 8, the diagonal when the nine are seen as a 3 x 3 matrix stored row
    // by row. The other six are not stored and cannot be recovered from the file.
    for (int c = 0; c < 3; ++c) r.coef[c] = p.coef[c * 4];
}
void To9Bytes(const S9FloatCoef& p, S9ByteCoef& r) {
    // Keeps all nine entries; only their precision changes.
    for (int k = 0; k < 9; ++k) r.coef[k] = CoefFloatToByte(p.coef[k]);
}
void To3Bytes(const S9FloatCoef& p, S3ByteCoef& r) {
    // Both reductions at once: the entries of To3Floats, each turned into a byte as in To9Bytes.
    for (int c = 0; c < 3; ++c) r.coef[c] = CoefFloatToByte(p.coef[c * 4]);
}
}  // namespace

// `source` must be null, for the object's own grid, or point to a CCaliCoefBuf<S9FloatCoef>; the
// cast from void* cannot check this. In both cases the file gets this object's width and height.
uint32_t CChromaCorrectCoef::CompressTo9FloatsCoefFile(const char* path, void* source) {
    if (path == nullptr || m_width == 0 || m_height == 0) return RC_NULL_OUTPUT;
    auto* src = static_cast<CCaliCoefBuf<S9FloatCoef>*>(source);
    const int w = m_width, h = m_height;
    if (src == nullptr) {
        if (!m_pCaliCoef->NotEmpty()) return RC_GENERAL_FAILURE;
        // The own grid already has the record type of the file, so it is written directly, without
        // a copy.
        return WriteCoefFile(path, COMPRESSED_9FLOATS_LUMI_CALIBRATION_COEF_FILE_ID, *m_pCaliCoef,
                             w, h);
    }
    if (!SourceCovers(src, w, h)) return RC_NULL_OUTPUT;
    if (src->GetCoefWidth() == w && src->GetCoefHeight() == h)
        return WriteCoefFile(path, COMPRESSED_9FLOATS_LUMI_CALIBRATION_COEF_FILE_ID, *src, w, h);
    // A larger source gives the grid's part only, so that the body matches the header.
    CCaliCoefBuf<S9FloatCoef> body;
    if (!ConvertSource(src, body, w, h, [](const S9FloatCoef& p, S9FloatCoef& r) { r = p; }))
        return RC_GENERAL_FAILURE;
    return WriteCoefFile(path, COMPRESSED_9FLOATS_LUMI_CALIBRATION_COEF_FILE_ID, body, w, h);
}

// Two ways fill the body: the own grid goes through SaveTo3FloatsCoefBuf, a given source through
// To3Floats. A change to how the three values are picked has to be made in both. `source` follows
// the rules of CompressTo9FloatsCoefFile.
uint32_t CChromaCorrectCoef::CompressTo3FloatsCoefFile(const char* path, void* source) {
    if (path == nullptr || m_width == 0 || m_height == 0) return RC_NULL_OUTPUT;
    auto* src = static_cast<CCaliCoefBuf<S9FloatCoef>*>(source);
    const int w = m_width, h = m_height;
    CCaliCoefBuf<S3FloatCoef> body;
    if (src == nullptr) {
        if (!m_pCaliCoef->NotEmpty()) return RC_GENERAL_FAILURE;
        if (!body.AllocateCoef(w, h)) return RC_GENERAL_FAILURE;
        const uint32_t rc =
            SaveTo3FloatsCoefBuf(&body, 0, 0, body.GetCoefWidth(), body.GetCoefHeight());
        if (rc != RC_OK) return rc;
    } else {
        if (!SourceCovers(src, w, h)) return RC_NULL_OUTPUT;
        if (!ConvertSource(src, body, w, h, To3Floats)) return RC_GENERAL_FAILURE;
    }
    return WriteCoefFile(path, COMPRESSED_3FLOATS_LUMI_CALIBRATION_COEF_FILE_ID, body, w, h);
}

uint32_t CChromaCorrectCoef::CompressTo9BytesCoefFile(const char* path, void* source) {
    if (path == nullptr || m_width == 0 || m_height == 0) return RC_NULL_OUTPUT;
    // Tested before `source` is looked at, so the own grid must hold data even when another one is
    // to be written; the other three writers ask this only when `source` is null.
    if (!m_pCaliCoef->NotEmpty()) return RC_GENERAL_FAILURE;
    auto* src = static_cast<CCaliCoefBuf<S9FloatCoef>*>(source);
    const int w = m_width, h = m_height;
    CCaliCoefBuf<S9ByteCoef> body;
    if (src == nullptr) {
        if (!body.AllocateCoef(w, h)) return RC_GENERAL_FAILURE;
        const uint32_t rc =
            SaveTo9BytesCoefBuf(&body, 0, 0, body.GetCoefWidth(), body.GetCoefHeight());
        if (rc != RC_OK) return rc;
    } else {
        if (!SourceCovers(src, w, h)) return RC_NULL_OUTPUT;
        if (!ConvertSource(src, body, w, h, To9Bytes)) return RC_GENERAL_FAILURE;
    }
    return WriteCoefFile(path, COMPRESSED_9BYTES_LUMI_CALIBRATION_COEF_FILE_ID, body, w, h);
}

// Follows CompressTo3FloatsCoefFile step by step, with bytes as the result.
uint32_t CChromaCorrectCoef::CompressTo3BytesCoefFile(const char* path, void* source) {
    if (path == nullptr || m_width == 0 || m_height == 0) return RC_NULL_OUTPUT;
    auto* src = static_cast<CCaliCoefBuf<S9FloatCoef>*>(source);
    const int w = m_width, h = m_height;
    CCaliCoefBuf<S3ByteCoef> body;
    if (src == nullptr) {
        if (!m_pCaliCoef->NotEmpty()) return RC_GENERAL_FAILURE;
        if (!body.AllocateCoef(w, h)) return RC_GENERAL_FAILURE;
        const uint32_t rc =
            SaveTo3BytesCoefBuf(&body, 0, 0, body.GetCoefWidth(), body.GetCoefHeight());
        if (rc != RC_OK) return rc;
    } else {
        if (!SourceCovers(src, w, h)) return RC_NULL_OUTPUT;
        if (!ConvertSource(src, body, w, h, To3Bytes)) return RC_GENERAL_FAILURE;
    }
    return WriteCoefFile(path, COMPRESSED_3BYTES_LUMI_CALIBRATION_COEF_FILE_ID, body, w, h);
}

namespace {
// 0 when the rectangle may be written, else the refusal.
uint32_t RegionWriteCheck(const char* path, const SRect& rc, int gridW, int gridH, bool hasData) {
    // The order of the tests decides the code returned when several apply: a null path or a
    // zero-sized grid comes first, then missing data, then the rectangle.
    if (path == nullptr || gridW == 0 || gridH == 0) return RC_NULL_OUTPUT;
    if (!hasData) return RC_GENERAL_FAILURE;
    const int64_t w = rc.right - rc.left, h = rc.bottom - rc.top;
    // An empty or reversed rectangle gives RC_GENERAL_FAILURE, one that leaves the grid
    // RC_NULL_OUTPUT. Writing does not cut the rectangle as reading does: in a grid 1920 wide,
    // columns 1800 to 2000 are refused.
    if (w <= 0 || h <= 0) return RC_GENERAL_FAILURE;
    if (w > gridW || h > gridH || rc.left < 0 || rc.top < 0 || rc.right > gridW ||
        rc.bottom > gridH)
        return RC_NULL_OUTPUT;
    return RC_OK;
}
}  // namespace

// Does not use RegionWriteCheck, because this writer accepts a rectangle that reaches past the
// grid. The rectangle is first copied into a temporary grid of its own size, and that grid's
// buffer is then written.
uint32_t CChromaCorrectCoef::CompressTo9FloatsCoefFileByRegion(const char* path, SRect& rect) {
    if (path == nullptr || m_width == 0 || m_height == 0) return RC_NULL_OUTPUT;
    const int64_t w = rect.right - rect.left, h = rect.bottom - rect.top;
    if (rect.left < 0 || rect.top < 0 || w <= 0 || h <= 0) return RC_NULL_OUTPUT;
    // Width and height have to fit the header's 16-bit fields, and the limits on left and top keep
    // the casts to int below exact.
    if (w > 0xFFFF || h > 0xFFFF || rect.left > 0xFFFF || rect.top > 0xFFFF)
        return RC_GENERAL_FAILURE;
    // Pixels outside the grid are written neutral.
    CChromaCorrectCoef part;
    part.ChangeWidthHeight(int(w), int(h));
    // Shows whether the temporary grid got its memory; the result of ChangeWidthHeight is not
    // looked at.
    if (part.IsEmpty()) return RC_GENERAL_FAILURE;
    // The target starts at 0, 0 and the source at the rectangle's corner, so the corner of the
    // rectangle becomes the first record of the file.
    part.ImportFrom(this, 0, 0, int(rect.left), int(rect.top), int(w), int(h));
    return WriteCoefFile(path, COMPRESSED_9FLOATS_LUMI_CALIBRATION_COEF_FILE_ID, *part.m_pCaliCoef,
                         int(w), int(h));
}

// Unlike the 9-float version, the rectangle must lie wholly inside the grid, so no temporary grid
// is needed: the save function fills a body of the rectangle's size straight from its position.
uint32_t CChromaCorrectCoef::CompressTo3FloatsCoefFileByRegion(const char* path, SRect& rect) {
    const uint32_t bad = RegionWriteCheck(path, rect, m_width, m_height, m_pCaliCoef->NotEmpty());
    if (bad != RC_OK) return bad;
    const int w = int(rect.right - rect.left), h = int(rect.bottom - rect.top);
    CCaliCoefBuf<S3FloatCoef> body;
    if (!body.AllocateCoef(w, h)) return RC_GENERAL_FAILURE;
    const uint32_t rc = SaveTo3FloatsCoefBuf(&body, int(rect.left), int(rect.top), w, h);
    if (rc != RC_OK) return rc;
    return WriteCoefFile(path, COMPRESSED_3FLOATS_LUMI_CALIBRATION_COEF_FILE_ID, body, w, h);
}

// Same steps and refusals as the 3-float version, with all nine entries saved as bytes.
uint32_t CChromaCorrectCoef::CompressTo9BytesCoefFileByRegion(const char* path, SRect& rect) {
    const uint32_t bad = RegionWriteCheck(path, rect, m_width, m_height, m_pCaliCoef->NotEmpty());
    if (bad != RC_OK) return bad;
    const int w = int(rect.right - rect.left), h = int(rect.bottom - rect.top);
    CCaliCoefBuf<S9ByteCoef> body;
    if (!body.AllocateCoef(w, h)) return RC_GENERAL_FAILURE;
    const uint32_t rc = SaveTo9BytesCoefBuf(&body, int(rect.left), int(rect.top), w, h);
    if (rc != RC_OK) return rc;
    return WriteCoefFile(path, COMPRESSED_9BYTES_LUMI_CALIBRATION_COEF_FILE_ID, body, w, h);
}

// Same again for three bytes a record.
uint32_t CChromaCorrectCoef::CompressTo3BytesCoefFileByRegion(const char* path, SRect& rect) {
    const uint32_t bad = RegionWriteCheck(path, rect, m_width, m_height, m_pCaliCoef->NotEmpty());
    if (bad != RC_OK) return bad;
    const int w = int(rect.right - rect.left), h = int(rect.bottom - rect.top);
    CCaliCoefBuf<S3ByteCoef> body;
    if (!body.AllocateCoef(w, h)) return RC_GENERAL_FAILURE;
    const uint32_t rc = SaveTo3BytesCoefBuf(&body, int(rect.left), int(rect.top), w, h);
    if (rc != RC_OK) return rc;
    return WriteCoefFile(path, COMPRESSED_3BYTES_LUMI_CALIBRATION_COEF_FILE_ID, body, w, h);
}

namespace {
// Rotation must be 1, 2 or 3; 0 is refused, as unrotated writing has its own overloads. The first
// test repeats one in RegionWriteCheck so that a null path with a bad rotation still gives
// RC_NULL_OUTPUT.
uint32_t RotatedWriteCheck(const char* path, const SRect& rc, int rotation, int gridW, int gridH,
                           bool hasData) {
    if (path == nullptr || gridW == 0 || gridH == 0) return RC_NULL_OUTPUT;
    if (rotation < 1 || rotation > 3) return RC_GENERAL_FAILURE;
    return RegionWriteCheck(path, rc, gridW, gridH, hasData);
}
}  // namespace

// Defines the overload of a region writer that takes a rotation. Codes 1 and 3 swap the sides and
// 2 keeps them: a 400 x 300 rectangle gives a 300 x 400 file for 1 and 400 x 300 for 2. The save
// function gets the unturned w and h, while body and header use the turned tw and th. A line
// comment inside the macro would swallow the lines continued after it.
#define FENX_ROTATED_WRITER(NAME, REC, SAVE, ID)                                                 \
    uint32_t CChromaCorrectCoef::NAME(const char* path, SRect& rect, int rotation) {             \
        const uint32_t bad =                                                                     \
            RotatedWriteCheck(path, rect, rotation, m_width, m_height, m_pCaliCoef->NotEmpty()); \
        if (bad != RC_OK) return bad;                                                            \
        const int w = int(rect.right - rect.left), h = int(rect.bottom - rect.top);              \
        const int tw = rotation == 2 ? w : h, th = rotation == 2 ? h : w;                        \
        CCaliCoefBuf<REC> body;                                                                  \
        if (!body.AllocateCoef(tw, th)) return RC_GENERAL_FAILURE;                               \
        const uint32_t rc = SAVE(&body, int(rect.left), int(rect.top), w, h, rotation);          \
        if (rc != RC_OK) return rc;                                                              \
        return WriteCoefFile(path, ID, body, tw, th);                                            \
    }

// This overload goes through RotatedWriteCheck, so a rectangle reaching past the grid is refused
// here, whereas the 9-float writer without rotation accepts it.
FENX_ROTATED_WRITER(CompressTo9FloatsCoefFileByRegion, S9FloatCoef, SaveTo9FloatsCoefBuf,
                    COMPRESSED_9FLOATS_LUMI_CALIBRATION_COEF_FILE_ID)
FENX_ROTATED_WRITER(CompressTo3FloatsCoefFileByRegion, S3FloatCoef, SaveTo3FloatsCoefBuf,
                    COMPRESSED_3FLOATS_LUMI_CALIBRATION_COEF_FILE_ID)
FENX_ROTATED_WRITER(CompressTo9BytesCoefFileByRegion, S9ByteCoef, SaveTo9BytesCoefBuf,
                    COMPRESSED_9BYTES_LUMI_CALIBRATION_COEF_FILE_ID)
FENX_ROTATED_WRITER(CompressTo3BytesCoefFileByRegion, S3ByteCoef, SaveTo3BytesCoefBuf,
                    COMPRESSED_3BYTES_LUMI_CALIBRATION_COEF_FILE_ID)
#undef FENX_ROTATED_WRITER
