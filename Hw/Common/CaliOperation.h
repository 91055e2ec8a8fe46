#pragma once
// Coefficient records of the calibration model. In a 9-element record the
// element at 3 x input colour + output colour is the weight of that input in
// that output; the diagonal (0, 4, 8) holds the red, green and blue gains.
#include <cstdint>

// Records per chunk of every coefficient buffer: a record never crosses a
// chunk, and its chunk is found by a shift of 18.
constexpr uint32_t ONE_BLOCK_COEF_PIXEL_COUNT = 262144;
constexpr int chroma_Component_max = 9;

struct S3WordCoef {
    uint16_t coef[3];
};
struct S9WordCoef {
    uint16_t coef[9];
};
struct S3FloatCoef {
    float coef[3];
};
struct S9FloatCoef {
    float coef[9];
};
struct S3ByteCoef {
    uint8_t coef[3];
};
struct S9ByteCoef {
    uint8_t coef[9];
};
struct S4ByteCoef {
    uint8_t coef[4];
};

static_assert(sizeof(S9FloatCoef) == 36 && sizeof(S9WordCoef) == 18 && sizeof(S3FloatCoef) == 12 &&
                  sizeof(S9ByteCoef) == 9 && sizeof(S4ByteCoef) == 4 && sizeof(S3ByteCoef) == 3,
              "records are packed as in the files");

// Byte form of a value in 0 to 1: v x 255 rounded half away from zero,
// saturated to 0..255 (NaN gives 0).
inline uint8_t CoefFloatToByte(float v) {
    const float r = v * 255.0f;
    if (!(r > 0.0f)) return 0;
    if (r >= 254.5f) return 255;
    return uint8_t(r + 0.5f);
}

// The same scaling truncated toward zero, saturated.
inline uint8_t CoefFloatToByteTrunc(float v) {
    const float r = v * 255.0f;
    if (!(r > 0.0f)) return 0;
    if (r >= 255.0f) return 255;
    return uint8_t(r);
}

inline float CoefByteToFloat(uint8_t b) {
    return float(b / 255.0);
}
