#pragma once
// Value types of the colour maths: a chromaticity point and a luminance with
// its chromaticity. Colour index everywhere: 0 red, 1 green, 2 blue, 3 white.
#include <cstdint>

#include "PointEx.h"
#include "ResultCode.h"

// Result of a bad colour index or an invalid value.
constexpr uint32_t BASALUNE_BAD_VALUE = RC_NULL_OUTPUT;
// Result of a path of the wrong kind or a missing file.
constexpr uint32_t BASALUNE_BAD_PATH = RC_BAD_IMAGE;
// Result of a file that cannot be opened, written or parsed.
constexpr uint32_t BASALUNE_FILE_FAILED = RC_GENERAL_FAILURE;

enum EColorIndex { COLOR_RED = 0, COLOR_GREEN = 1, COLOR_BLUE = 2, COLOR_WHITE = 3 };

struct SChromCoordinate : public CPointEx<float> {
    SChromCoordinate() = default;
    SChromCoordinate(float x, float y) : CPointEx<float>(x, y) {}
};

struct SLxy {
    float m_lumi = 0.0f;
    SChromCoordinate m_coord;
};

// A chromaticity the setters accept: x at least 0, y above 0.00001 and
// x + y at most 1 (the sum in single precision). NaN is never valid.
inline bool IsValidChromaticity(float x, float y) {
    const float sum = x + y;
    return x >= 0.0f && double(y) > 0.00001 && sum <= 1.0f;
}

// A luminance the setters accept: above 0.00001.
inline bool IsValidLuminance(float lumi) {
    return double(lumi) > 0.00001;
}
