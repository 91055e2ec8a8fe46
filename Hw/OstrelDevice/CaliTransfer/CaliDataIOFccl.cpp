// FCCL coefficient forms: per-pixel blue, green and red gains cut from the
// current set or from the FCCL grid into the byte forms the cards take.
#include <algorithm>
#include <cmath>
#include <vector>

#include "CaliDataIO.h"
#include "ColorCorrectCoef.h"
#include "HwReceiverInfo.h"
#include "IDeviceObjects.h"

namespace {

constexpr uint32_t kBadArgument = 0xE0830000;
constexpr uint32_t kNoBuffer = 0xE0830001;
constexpr float kSixBitDivisor = 1040.238f;  // 65535 / 63: 0xFFFF gives 63

uint8_t SixBit(uint16_t w, float divisor) {
    return uint8_t(std::floor(float(w) / divisor + 0.49999997f));
}

uint8_t RawByte(uint16_t w) {
    return std::min<uint8_t>(uint8_t(w & 0xFF), 63);
}

// Blue, green and red words into 3 bytes: raw bytes or six bits.
void ThreeBytes(uint8_t* d, uint16_t b, uint16_t g, uint16_t r, bool raw, float divisor) {
    d[0] = raw ? RawByte(b) : SixBit(b, divisor);
    d[1] = raw ? RawByte(g) : SixBit(g, divisor);
    d[2] = raw ? RawByte(r) : SixBit(r, divisor);
}

void Sixteen(uint8_t* d, uint16_t b, uint16_t g, uint16_t r) {
    d[0] = uint8_t(b >> 8);
    d[1] = uint8_t(b);
    d[2] = uint8_t(g >> 8);
    d[3] = uint8_t(g);
    d[4] = uint8_t(r >> 8);
    d[5] = uint8_t(r);
    d[6] = d[7] = 0;
}

// The rectangle at (x, y) of the FCCL grid in a grid of its own; points the
// import does not reach keep the neutral matrix.
bool FcclScratch(CCaliCoefBuf<S9WordCoef>& scratch, CCaliCoefBuf<S9WordCoef>& grid, int x, int y,
                 int width, int height) {
    if (!scratch.AllocateCoef(width, height)) return false;
    S9WordCoef neutral{};
    neutral.coef[0] = neutral.coef[4] = neutral.coef[8] = 0xFFFF;
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) *scratch.Record(i, j) = neutral;
    if (grid.NotEmpty()) scratch.ImportFrom(&grid, x, y, grid.GetCoefWidth(), grid.GetCoefHeight());
    return true;
}

}  // namespace

uint8_t CCaliDataIO::GetChipCaliByteData(float gain) {
    const float t = gain * 10.0f + 0.125f;
    const unsigned i = unsigned(int64_t(t)) & 0xFF;
    const unsigned q = unsigned(int64_t((t - float(int64_t(t))) * 4.0f));
    return uint8_t(((i * 4) & 0xFF) | (q & 3));
}

uint32_t CCaliDataIO::GetFCCLChromaCaliDataFromCaliBuf(unsigned char* out, S9WordCoef* work, int x,
                                                       int y, int width, int height) {
    if (!out || !work || !m_pCaliCoef) return kNoBuffer;
    if (width <= 0 || height <= 0 || int64_t(width) * height > ONE_RCV_COEF_PIXEL_MAX_COUNT)
        return kBadArgument;
    if (!m_bCutAtCardPos) x = y = 0;
    const uint32_t rc = m_pCaliCoef->GetParam(x, y, width, height, work);
    if (rc) return rc;
    const bool sixteen = IsSupport16BitFCCLData();
    for (int i = 0; i < width * height; ++i) {
        const uint16_t* c = work[i].coef;
        if (sixteen)
            Sixteen(out + size_t(i) * 8, c[8], c[4], c[0]);
        else
            ThreeBytes(out + size_t(i) * 3, c[8], c[4], c[0], m_bFcclSet, kSixBitDivisor);
    }
    return 0;
}

uint32_t CCaliDataIO::GetFCCLBrightCaliDataFromCaliBuf(unsigned char* out, S3WordCoef* work, int x,
                                                       int y, int width, int height, bool chip) {
    if (!out || !work || !m_pCaliCoef) return kNoBuffer;
    if (width <= 0 || height <= 0 || int64_t(width) * height > ONE_RCV_COEF_PIXEL_MAX_COUNT)
        return kBadArgument;
    if (!m_bCutAtCardPos) x = y = 0;
    const uint32_t rc = m_pCaliCoef->GetParam(x, y, width, height, work);
    if (rc) return rc;
    const bool sixteen = IsSupport16BitFCCLData();
    for (int i = 0; i < width * height; ++i) {
        const uint16_t* c = work[i].coef;
        if (chip) {
            uint8_t* d = out + size_t(i) * 3;
            d[0] = GetChipCaliByteData(float(c[2]) / 65535.0f);
            d[1] = GetChipCaliByteData(float(c[1]) / 65535.0f);
            d[2] = GetChipCaliByteData(float(c[0]) / 65535.0f);
        } else if (sixteen) {
            Sixteen(out + size_t(i) * 8, c[2], c[1], c[0]);
        } else {
            ThreeBytes(out + size_t(i) * 3, c[2], c[1], c[0], m_bFcclSet, kSixBitDivisor);
        }
    }
    return 0;
}

uint32_t CCaliDataIO::SetFCCLCoef(S3ByteCoef* bytes, int x, int y, int width, int height,
                                  bool cutAtCardPos) {
    if (!bytes || x < 0 || y < 0 || width <= 0 || height <= 0) return kBadArgument;
    m_bCutAtCardPos = cutAtCardPos;
    // The grid is sized to what it takes before it is filled; an unsized
    // grid would keep nothing.
    const int w = width - x, h = height - y;
    if (w > 0 && h > 0 && m_fcclCoef.AllocateCoef(w, h)) {
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c) {
                const S3ByteCoef& s = bytes[size_t(y + r) * size_t(width) + size_t(x + c)];
                S9WordCoef p{};
                p.coef[0] = s.coef[0];
                p.coef[4] = s.coef[1];
                p.coef[8] = s.coef[2];
                *m_fcclCoef.Record(c, r) = p;
            }
    }
    m_bFcclSet = true;
    return 0;
}

uint32_t CCaliDataIO::CutFcclGrid(unsigned char* out, int x, int y, int width, int height,
                                  float divisor) {
    CCaliCoefBuf<S9WordCoef> scratch(0x480000);
    if (!FcclScratch(scratch, m_fcclCoef, x, y, width, height)) return 0x80000008;
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            const uint16_t* c = scratch.Record(i, j)->coef;
            ThreeBytes(out + (size_t(j) * size_t(width) + size_t(i)) * 3, c[8], c[4], c[0],
                       m_bFcclSet, divisor);
        }
    return 0;
}

uint32_t CCaliDataIO::GetCoefDataForSend(unsigned char* out, int x, int y, int width, int height,
                                         bool chroma) {
    if (!out || width <= 0 || height <= 0 || int64_t(width) * height > ONE_RCV_COEF_PIXEL_MAX_COUNT)
        return kBadArgument;
    CCaliCoefBuf<S9WordCoef> scratch(0x480000);
    if (!FcclScratch(scratch, m_fcclCoef, x, y, width, height)) return 0x80000008;
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            const S9WordCoef& p = *scratch.Record(i, j);
            const size_t at = size_t(j) * size_t(width) + size_t(i);
            if (chroma) {
                ChromaPackPixel(p, out + at * 8);
                continue;
            }
            for (int k = 0; k < 3; ++k)
                out[at * 3 + size_t(k)] =
                    uint8_t(std::floor(float(p.coef[8 - 4 * k]) / 1040.0f + 0.49999997f));
        }
    return 0;
}

uint32_t CCaliDataIO::GetFCCLDataForSend(unsigned char* out, int x, int y, int width, int height) {
    if (!out || width <= 0 || height <= 0 || int64_t(width) * height > ONE_RCV_COEF_PIXEL_MAX_COUNT)
        return kBadArgument;
    if (!m_bCutAtCardPos) x = y = 0;
    return CutFcclGrid(out, x, y, width, height, kSixBitDivisor);
}

uint32_t CCaliDataIO::GetFCCLDataForWriteBySDRAM(int card, unsigned char* out, int offset,
                                                 int length) {
    if (!out || length <= 0 || offset < 0) return kBadArgument;
    if (card < 0 || size_t(card) >= m_rcvInfos.size()) return kBadArgument;
    const SRcvCardInfo* c = m_rcvInfos[size_t(card)];
    if (!c || c->areaLeft < 0 || c->areaTop < 0 || c->areaWidth <= 0 || c->areaHeight <= 0 ||
        int64_t(c->areaWidth) * c->areaHeight > ONE_RCV_COEF_PIXEL_MAX_COUNT)
        return kBadArgument;
    int x = 0, y = 0;
    if (m_bCutAtCardPos) {
        const SPortArea area = m_pProcessorInfo
                                   ? m_pProcessorInfo->GetPortArea(m_senderID, c->portIndex)
                                   : SPortArea{};
        x = int(area.x) + c->areaLeft + m_offsetX;
        y = int(area.y) + c->areaTop + m_offsetY;
    }
    std::vector<unsigned char> data(size_t(c->areaWidth) * size_t(c->areaHeight) * 3, 0);
    const uint32_t rc = CutFcclGrid(data.data(), x, y, c->areaWidth, c->areaHeight, 1040.0f);
    if (rc) return rc;
    if (data.size() < size_t(offset) || data.size() - size_t(offset) < size_t(length))
        return kBadArgument;
    std::copy_n(data.begin() + offset, length, out);
    return 0;
}
