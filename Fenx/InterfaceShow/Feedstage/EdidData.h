#pragma once
// One signal format a processor input offers through its EDID (or an output
// uses): active size, rate, colour formats, timing and pixel clock. The
// default is the built-in 1920x1080 format at 60 Hz, reduced blanking.
#include <QMetaType>
#include <QString>
#include <cstdint>

struct SEdidData {
    int32_t edidFrom = 1;  // 0 the device's current format, 1 built in, 2 the user's
    QString name = "1920x1080@60Hz,8bit";
    int32_t width = 1920;
    int32_t height = 1080;
    int32_t rateIndex = 8;   // into the rate list; 15 a rate outside it
    float rate = 60.0f;      // Hz
    int32_t colorDepth = 0;  // 0 8 bit, 1 10 bit, 2 12 bit
    bool supportRGB = false;
    bool supportYCBCR444 = false;
    bool supportYCBCR424 = false;
    bool supportYCBCR420 = false;
    int32_t standard = 1;  // 0 CVT, 1 CVT reduced blanking, 2 custom
    int32_t HFrontPorch = 48;
    int32_t VFrontPorch = 3;
    int32_t HSyncWidth = 32;
    int32_t VSyncWidth = 5;
    int32_t HsyncPol = 1;  // 1 positive
    int32_t VsyncPol = 0;
    int32_t HBackPorch = 80;
    int32_t VBackPorch = 23;
    int32_t HBlank = 160;
    int32_t VBlank = 31;
    int32_t HTotal = 2080;
    int32_t VTotal = 1111;
    float pixelFreq = 138.65f;  // MHz
};
Q_DECLARE_METATYPE(SEdidData)

// A timing the processor reports as custom; the input's and the screen
// group's records name its fields alike. The clock comes in 10 kHz units.
template <class T>
void ApplyCustomTiming(SEdidData& d, const T& t) {
    d.standard = 2;
    d.HFrontPorch = t.hFrontPorch;
    d.VFrontPorch = t.vFrontPorch;
    d.HSyncWidth = t.hSyncWidth;
    d.VSyncWidth = t.vSyncWidth;
    d.HsyncPol = static_cast<int32_t>(t.hSyncPol);
    d.VsyncPol = static_cast<int32_t>(t.vSyncPol);
    d.HBackPorch = t.hBackPorch;
    d.VBackPorch = t.vBackPorch;
    d.HTotal = t.hTotal;
    d.VTotal = t.vTotal;
    d.pixelFreq = static_cast<float>(t.pixelFreq) / 100.0f;
}
