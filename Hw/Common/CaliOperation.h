#pragma once
// Coefficient records of the calibration model. In a 9-element record the
// element at 3 x input colour + output colour is the weight of that input in
// that output; the diagonal (0, 4, 8) holds the red, green and blue gains.
#include <cstdint>

#include "CaliBuf.h"
#include "HwCommonDef.h"
#include "S9FloatCoef.h"

// Result codes of the coefficient model beside those of ResultCode.h.
constexpr uint32_t RC_CALI_CANNOT_OPEN = 0xE0830011u;  // file cannot be opened or created
constexpr uint32_t RC_CALI_NO_TAG = 0xE0830013u;       // text file without a known tag
constexpr uint32_t RC_CALI_NULL_PTR = 0x80004003u;     // missing buffer or record
constexpr uint32_t RC_CALI_OPEN_3WORD = 0x80070006u;   // brightness word file not opened
constexpr uint32_t RC_CALI_CANCELLED = 0xE083101Bu;    // cancelled through the watcher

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
// saturated to 0..255 (NaN gives 0): wrapping would turn a slightly
// negative cross term into 0.95 and a gain of 1.2 into 0.2.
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

struct tagRECT {
    int64_t left;
    int64_t top;
    int64_t right;
    int64_t bottom;
};

// Step of AdjustComponentValue: 0 sets the caller's value, every other value
// is a row of the step table.
enum EOperation : int {
    enOpSetValue = 0,
    enOpAdd2Percent,
    enOpAdd1Percent,
    enOpAddHalfPercent,
    enOpMul105,
    enOpMul102,
    enOpMul101,
    enOpAddStep63,
    enOpAddStep255,
    enOpSub2Percent,
    enOpSub1Percent,
    enOpSubHalfPercent,
    enOpMul95,
    enOpMul98,
    enOpMul99,
    enOpSubStep63,
    enOpSubStep255,
    enOpAddStep28,
    enOpAddStep70,
    enOpAddStep140,
    enOpAddStep280,
    enOpAddStep700,
    enOpAddStep1400,
    enOpSubStep28,
    enOpSubStep70,
    enOpSubStep140,
    enOpSubStep280,
    enOpSubStep700,
    enOpSubStep1400,
    enOpAdd2p5Percent,
    enOpSub2p5Percent,
};

// Holder of a word set's grid, also used on its own as a snapshot of a set.
template <typename T>
class CCaliOperation {
public:
    explicit CCaliOperation(CCaliBuf* buf = nullptr) : m_pCaliBuf(buf) {}
    CCaliOperation(const CCaliOperation&) = delete;
    CCaliOperation& operator=(const CCaliOperation&) = delete;
    virtual ~CCaliOperation() {
        delete m_pCaliBuf;
        m_pCaliBuf = nullptr;
    }

    CCaliBuf* m_pCaliBuf;  // owned
};
