#pragma once
// What the two word coefficient sets share: their point forms, the block
// walk over their grids and the conversions between words and floats.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "CaliBuf.h"
#include "CaliOperation.h"
#include "CoefFileId.h"
#include "ResultCode.h"

namespace wordcoef {

constexpr int64_t kGridMaxX = int64_t(CCaliBuf::kBlockCols) * CCaliBuf::kBlockW;
constexpr int64_t kGridMaxY = int64_t(CCaliBuf::kBlockCols) * CCaliBuf::kBlockH;

// Float to word, truncated toward zero; values outside 0 to 1 saturate.
inline uint16_t FloatToWord(float f, float add = 0.0f) {
    const float v = f * 65535.0f + add;
    if (!(v > 0.0f)) return 0;
    if (v >= 65535.0f) return 65535;
    return uint16_t(v);
}

inline float WordToFloat(uint16_t w) {
    return float(w / 65535.0);
}

// Byte of 0 to 63 to word; larger bytes saturate.
inline uint16_t ByteToWord(uint8_t b) {
    if (b >= 63) return 65535;
    return uint16_t(float(int(b) * 65535) / 63.0f);
}

// w x g truncated to 64 bits, of which the low 32 are read as unsigned.
inline uint32_t ScaledProduct(uint16_t w, float g) {
    const float p = float(w) * g;
    if (!(p > 0.0f)) return 0;
    if (p >= 9.2e18f) return 0xFFFFFFFFu;
    return uint32_t(int64_t(p));
}

inline uint16_t SatWord(float v) {
    if (!(v > 0.0f)) return 0;
    if (v >= 65535.0f) return 65535;
    return uint16_t(v);
}

// One word scaled by a gain; a product beyond 65535 is brought back to it.
inline uint16_t ScaleWord(uint16_t w, float g) {
    const uint32_t p = ScaledProduct(w, g);
    if (p < 65536) return uint16_t(p);
    return SatWord(65535.0f / float(p) * float(w) * g);
}

// Block walk: calls f(block, first column, first row, columns, rows, column
// in the array, row in the array) for every piece of the rectangle, block
// rows top to bottom, block columns left to right, never past the block
// table; f returns false to stop.
template <typename F>
void WalkBlocks(int64_t x, int64_t y, int64_t w, int64_t h, F f) {
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x >= kGridMaxX || y >= kGridMaxY) return;
    w = std::min(w, kGridMaxX - x);
    h = std::min(h, kGridMaxY - y);
    const int64_t r0 = y / 128, r1 = (y + h + 127) / 128;
    const int64_t c0 = x / 256, c1 = (x + w + 255) / 256;
    int64_t ay = 0;
    for (int64_t r = r0; r < r1; ++r) {
        const int64_t by = r == r0 ? y % 128 : 0;
        const int64_t rows = r == r0 ? std::min(128 - y % 128, h)
                                     : (r == r1 - 1 ? std::min(y + h - r * 128, h) : 128);
        int64_t ax = 0;
        for (int64_t c = c0; c < c1; ++c) {
            const int64_t bx = c == c0 ? x % 256 : 0;
            const int64_t cols = c == c0 ? std::min(256 - x % 256, w)
                                         : (c == c1 - 1 ? std::min(x + w - c * 256, w) : 256);
            if (!f(uint32_t(r * 512 + c), uint32_t(bx), uint32_t(by), uint32_t(cols),
                   uint32_t(rows), uint32_t(ax), uint32_t(ay)))
                return;
            ax += cols;
        }
        ay += rows;
    }
}

inline int64_t CountPieces(int64_t x, int64_t y, int64_t w, int64_t h) {
    int64_t n = 0;
    WalkBlocks(x, y, w, h,
               [&](uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {
                   return ++n, true;
               });
    return n;
}

template <typename T>
struct Traits;

template <>
struct Traits<S3WordCoef> {
    static constexpr int kWords = 3;
    static constexpr uint16_t kPointLen = 6;
    static constexpr uint32_t kOpenFail = RC_CALI_OPEN_3WORD;
    static const uint8_t* WordId() { return COMPRESSED_3WORD_CALIBRATION_COEF_FILE_ID; }
    static const uint8_t* FloatId() { return COMPRESSED_3FLOATS_LUMI_CALIBRATION_COEF_FILE_ID; }
    static S3WordCoef Default() { return S3WordCoef{{0xFFFF, 0xFFFF, 0xFFFF}}; }
    static int Word(int component) { return component < 0 ? -1 : component % 3; }
    static void ToFloat(const S3WordCoef& w, S9FloatCoef& f) {
        f = S9FloatCoef{{0, 0, 0, 0, 0, 0, 0, 0, 0}};
        for (int k = 0; k < 3; ++k) f.coef[4 * k] = WordToFloat(w.coef[k]);
    }
    static void FromFloat(const S9FloatCoef& f, S3WordCoef& w) {
        for (int k = 0; k < 3; ++k) w.coef[k] = FloatToWord(f.coef[4 * k]);
    }
};

template <>
struct Traits<S9WordCoef> {
    static constexpr int kWords = 9;
    static constexpr uint16_t kPointLen = 18;
    static constexpr uint32_t kOpenFail = RC_CALI_CANNOT_OPEN;
    static const uint8_t* WordId() { return COMPRESSED_9WORD_CALIBRATION_COEF_FILE_ID; }
    static const uint8_t* FloatId() { return COMPRESSED_9FLOATS_LUMI_CALIBRATION_COEF_FILE_ID; }
    static S9WordCoef Default() { return S9WordCoef{{0xFFFF, 0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF}}; }
    static int Word(int component) { return component >= 0 && component < 9 ? component : -1; }
    static void ToFloat(const S9WordCoef& w, S9FloatCoef& f) {
        for (int k = 0; k < 9; ++k) f.coef[k] = WordToFloat(w.coef[k]);
    }
    static void FromFloat(const S9FloatCoef& f, S9WordCoef& w) {
        for (int k = 0; k < 9; ++k) w.coef[k] = FloatToWord(f.coef[k], 0.5f);
    }
};

// Chroma point scaled by a gain: each output group keeps its proportions
// when a product passes 65535, and no group sums to more than 65535.
inline void ScaleChroma(S9WordCoef& p, float g) {
    for (int r = 0; r < 3; ++r) {
        uint32_t prod[3];
        uint32_t top = 0;
        for (int i = 0; i < 3; ++i) {
            prod[i] = ScaledProduct(p.coef[r + 3 * i], g);
            top = std::max(top, prod[i]);
        }
        for (int i = 0; i < 3; ++i) {
            uint16_t& w = p.coef[r + 3 * i];
            w = top < 65536 ? uint16_t(prod[i]) : SatWord(float(w) * (65535.0f / float(top)) * g);
        }
        const uint32_t sum = uint32_t(p.coef[r]) + p.coef[r + 3] + p.coef[r + 6];
        if (sum > 65535)
            for (int i = 0; i < 3; ++i) {
                uint16_t& w = p.coef[r + 3 * i];
                w = SatWord(float(w) * (65535.0f / float(sum)));
            }
    }
}

}  // namespace wordcoef
