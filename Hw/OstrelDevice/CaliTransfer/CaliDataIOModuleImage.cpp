// Module coefficient images: the points of a module row by row, every line
// closed by the CRC-32 of its point bytes (little-endian), in the 8-bit and
// 14-bit forms of brightness and chroma; and their decoding.
#include <vector>
#include <zlib.h>

#include "CaliDataIO.h"

namespace {

constexpr uint32_t kNoCoefSet = 0xE0830001;

void PutCrc(uint8_t* p, const uint8_t* line, size_t n) {
    const uint32_t crc = uint32_t(crc32(0L, line, uInt(n)));
    p[0] = uint8_t(crc);
    p[1] = uint8_t(crc >> 8);
    p[2] = uint8_t(crc >> 16);
    p[3] = uint8_t(crc >> 24);
}

// Copies the points of each line of `points` into `image`, each line followed by its CRC.
void Lines(const uint8_t* points, int w, int h, int bpp, uint8_t* image) {
    const size_t line = size_t(w) * size_t(bpp);
    for (int y = 0; y < h; ++y) {
        uint8_t* dst = image + size_t(y) * (line + 4);
        std::copy_n(points + size_t(y) * line, line, dst);
        PutCrc(dst + line, dst, line);
    }
}

}  // namespace

size_t CCaliDataIO::ModuleImageLength(int width, int height, bool fourteen) {
    if (width <= 0 || height <= 0) return 0;
    return size_t(height) * (size_t(width) * (fourteen ? 8 : 4) + 4);
}

uint32_t CCaliDataIO::CutModuleImage(bool chroma, bool fourteen, SWriteData& out, void* work,
                                     SRect rect) {
    if (!out.pFirstArea || (chroma && !out.pSecondArea) || !work || !m_pCaliCoef) return kNoCoefSet;
    const int w = int(rect.right - rect.left);
    const int h = int(rect.bottom - rect.top);
    const int bpp = fourteen ? 8 : 4;
    const size_t n = w > 0 && h > 0 ? size_t(w) * size_t(h) : 0;
    std::vector<uint8_t> first(n * size_t(bpp)), second(chroma ? n * size_t(bpp) : 0);
    SWriteData points;
    points.pFirstArea = first.data();
    points.pSecondArea = chroma ? second.data() : nullptr;
    // The card forms with their markers counted over the whole rectangle.
    uint32_t rc;
    if (fourteen)
        rc = chroma ? Get14BitRcvChromaCaliDataFromCaliBuf(points, static_cast<S9WordCoef*>(work),
                                                           rect, false)
                    : Get14BitRcvBrightCaliDataFromCaliBuf(points, static_cast<S3WordCoef*>(work),
                                                           rect, false, false);
    else
        rc = chroma ? GetRcvChromaCaliDataFromCaliBuf(points, static_cast<S9WordCoef*>(work), rect,
                                                      false)
                    : GetRcvBrightCaliDataFromCaliBuf(points, static_cast<S3WordCoef*>(work), rect,
                                                      false);
    if (rc || n == 0) return rc;
    Lines(first.data(), w, h, bpp, out.pFirstArea);
    if (chroma) Lines(second.data(), w, h, bpp, out.pSecondArea);
    return 0;
}

uint32_t CCaliDataIO::GetModuleBrightCaliDataFromCaliBuf(SWriteData& out, S3WordCoef* work,
                                                         SRect rect) {
    return CutModuleImage(false, false, out, work, rect);
}

uint32_t CCaliDataIO::Get14BitModuleBrightCaliDataFromCaliBuf(SWriteData& out, S3WordCoef* work,
                                                              SRect rect) {
    return CutModuleImage(false, true, out, work, rect);
}

uint32_t CCaliDataIO::GetModuleChromaCaliDataFromCaliBuf(SWriteData& out, S9WordCoef* work,
                                                         SRect rect) {
    return CutModuleImage(true, false, out, work, rect);
}

uint32_t CCaliDataIO::Get14BitModuleChromaCaliDataFromCaliBuf(SWriteData& out, S9WordCoef* work,
                                                              SRect rect) {
    return CutModuleImage(true, true, out, work, rect);
}

int CCaliDataIO::FirstBadModuleLine(const uint8_t* image, size_t length, int width, int height,
                                    bool fourteen) {
    const size_t line = size_t(width) * (fourteen ? 8 : 4);
    if (!image || width <= 0 || height <= 0) return 0;
    for (int y = 0; y < height; ++y) {
        const size_t at = size_t(y) * (line + 4);
        if (at + line + 4 > length) return y;
        const uint8_t* p = image + at + line;
        const uint32_t stored =
            uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
        if (stored != uint32_t(crc32(0L, image + at, uInt(line)))) return y;
    }
    return -1;
}

bool CCaliDataIO::DecodeModuleImage(bool chroma, bool fourteen, bool packed, const uint8_t* first,
                                    size_t firstLen, const uint8_t* second, size_t secondLen,
                                    int width, int height, S9FloatCoef* dest) {
    if (!first || !dest || width <= 0 || height <= 0 || (chroma && !second)) return false;
    // The packed form has 4 bytes a point like the 8-bit images.
    const bool wide = fourteen && !packed;
    const size_t bpp = wide ? 8 : 4;
    const size_t line = size_t(width) * bpp + 4;
    const size_t need = line * size_t(height);
    if (firstLen < need || (chroma && secondLen < need)) return false;
    for (int y = 0; y < height; ++y) {
        const uint8_t* a = first + size_t(y) * line;
        const uint8_t* b = chroma ? second + size_t(y) * line : nullptr;
        S9FloatCoef* row = dest + size_t(y) * size_t(width);
        if (chroma)
            wide ? DecodeChroma14Bit(a, b, width, row) : DecodeChroma8Bit(a, b, width, row);
        else if (fourteen)
            DecodeBrightness14Bit(a, width, packed, row);
        else
            DecodeBrightness8Bit(a, width, row);
    }
    return true;
}
