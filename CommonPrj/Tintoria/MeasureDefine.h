#pragma once
// Statuses, colour modes and the measured colours of the automatic
// measurement.
#include <cstdint>

enum enChromameterMesureStatus : int32_t {
    enMesureIdle = 0,
    enMesureConnectFail = 1,
    enMesureError = 2,
    enMesureSucceed = 3,
    enMesuring = 4,
    enMesureChangeScreen = 5,
};

enum enChromameterMesureColorMode : int32_t {
    // Red, green and blue measured, the white computed from them.
    enMesureColorRGB = 0,
    // Red, green, blue and white measured, the primaries corrected to white.
    enMesureColorRGBW = 1,
};

// Red in the low byte, then green, then blue; the position is the colour
// index of the results (0 red, 1 green, 2 blue, 3 white).
constexpr uint32_t measureColorList[4] = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF};

constexpr uint32_t kMeasureOk = 0;
constexpr uint32_t kMeasureFailed = 0x80000008u;
constexpr uint32_t kMeasureNoWatchers = 0xE0830002u;
