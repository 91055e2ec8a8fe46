#pragma once
// Limit records of the processor models: layer sizes, pixel budgets, layer
// behaviour flags, numbered input kinds and the fixed input lists.
#include <cstdint>

#include "DevlogicExport.h"

// Largest width, height and area of a layer.
class DEVLOGIC_EXPORT CLayerLimit {
public:
    int32_t m_maxWidth = 8192;
    int32_t m_maxHeight = 8192;
    int32_t m_maxArea = 8294400;

    void SetTo4KWideScreen() { Set(8192, 8192, 8294400); }
    void SetTo4KWideScreen8Bit() { Set(8192, 8192, 8847360); }
    void SetTo4KWideScreenSuperMode() { Set(8192, 8192, 9800000); }
    void Set7000W() { Set(32768, 16384, 70000000); }
    void SetTo230W() { Set(4096, 2560, 2304000); }
    void SetTo262W() { Set(4096, 2560, 2621440); }
    void SetTo260W_4096X4096() { Set(4096, 4096, 2600000); }
    void SetTo260W_4096X2560() { Set(4096, 2560, 2600000); }
    void SetTo300W() { Set(4096, 4096, 3000000); }
    void SetTo500W() { Set(8192, 8192, 5000000); }
    void SetTo500W_4096X4096() { Set(4096, 4096, 5000000); }
    void SetTo393W() { Set(8192, 8192, 3932160); }
    void SetTo884W_4096X2160() { Set(4096, 2160, 8847360); }
    // The three presets named after 8192 x 8192 keep a height of 4096.
    void SetTo260W_8192X8192() { Set(8192, 4096, 5242880); }
    void SetTo390W_8192X8192() { Set(8192, 4096, 5242880); }
    void SetTo520W_8192X8192() { Set(8192, 4096, 5242880); }
    void SetTo888W() { Set(8192, 8192, 8880000); }
    void SetTo1048W() { Set(8192, 8192, 10485760); }
    void SetTo1088W() { Set(8192, 8192, 10880000); }
    void SetTo1310W() { Set(8192, 8192, 13107200); }
    void SetTo2HD() { Set(4096, 4096, 4147200); }
    void SetToGrendolinHestramorIvorlane_8192X4096() { Set(8192, 4096, 8880000); }
    void SetTo700W_8192X4096_Mordavel() { Set(8192, 4096, 7864320); }
    void SetCanvasDefault() { Set(1920, 1080, 2073600); }
    void SetToSDILimit(int32_t width, int32_t height) { Set(width, height, 2073600); }
    // Keeps the area only on a current sender with the new main board;
    // otherwise one 1920 x 1080 picture.
    void SetToSDI(int32_t area);

private:
    void Set(int32_t w, int32_t h, int32_t a) {
        m_maxWidth = w;
        m_maxHeight = h;
        m_maxArea = a;
    }
};

// A pixel budget; it applies only while valid.
class DEVLOGIC_EXPORT CPixelLimit {
public:
    bool m_bValid = false;
    int32_t m_maxPixel = 0;

    void SetToInvalid() { Set(false, 0); }

protected:
    void Set(bool valid, int32_t pixels) {
        m_bValid = valid;
        m_maxPixel = pixels;
    }
};

class DEVLOGIC_EXPORT CAllWndPixelLimit : public CPixelLimit {
public:
    void SetTo800W() { Set(true, 8000000); }
    void SetTo3HD() { Set(true, 6220800); }
    void SetTo888W() { Set(true, 8880000); }
    void SetTo1650W() { Set(true, 16588800); }
};

class DEVLOGIC_EXPORT CBoardPixelLimit : public CPixelLimit {
public:
    void SetTo4KWideScreen() { Set(true, 8294400); }
    void SetTo4K() { Set(true, 8847360); }
    void SetTo888W() { Set(true, 8880000); }
    void SetTo1048W() { Set(true, 10485760); }
    void SetTo1088W() { Set(true, 10880000); }
    void SetTo500W() { Set(true, 5000000); }
};

class DEVLOGIC_EXPORT CDviBoardPixelLimit : public CBoardPixelLimit {};
class DEVLOGIC_EXPORT CSdiBoardPixelLimit : public CBoardPixelLimit {};

// Layer behaviour flags of a model.
class DEVLOGIC_EXPORT CVideoLayerSetup {
public:
    virtual ~CVideoLayerSetup() = default;
    bool m_bPipOverlapLimit = false;
    bool m_b3DHalfArea = false;  // every area limit and budget is halved when read
    bool m_bEvenLimit = false;
    bool m_bLimitLayerArea = false;

    void SetToOskarel() { Set(false, false, false, true); }
    void SetToOskarelPRO(bool b3D) { Set(false, b3D, false, false); }
    void SetToVerrandel(bool b3D);
    void SetToVerrandelPRO(bool b3D) { Set(false, b3D, false, false); }
    void SetToRostavelEskaron(bool b3D) { Set(true, b3D, false, true); }
    void SetToAldrevoDelphrin(bool) { Set(true, false, false, true); }
    void SetToZembrol() { Set(true, false, false, true); }
    void SetToAbrevane() { Set(false, false, false, true); }
    void SetToGrendolinHestramorIvorlane() { Set(false, false, false, false); }
    void SetToLorvenne() { Set(false, false, false, false); }
    void SetToSelvadon(bool b3D) { Set(false, b3D, false, false); }

private:
    void Set(bool overlap, bool half, bool even, bool area) {
        m_bPipOverlapLimit = overlap;
        m_b3DHalfArea = half;
        m_bEvenLimit = even;
        m_bLimitLayerArea = area;
    }
};

// Which input kinds a model has several of, so that their names carry a number.
class DEVLOGIC_EXPORT CInputMutiChannelSupport {
public:
    virtual ~CInputMutiChannelSupport() = default;
    CInputMutiChannelSupport() = default;
    CInputMutiChannelSupport(const CInputMutiChannelSupport&) = default;
    CInputMutiChannelSupport& operator=(const CInputMutiChannelSupport&) = default;
    bool m_bMultiDvi = false;
    bool m_bMultiHdmi = false;
    bool m_bMultiDp = false;
    bool m_bMultiSdi = false;
    bool m_bMultiCvbs = false;

    void SetToDefault() {
        m_bMultiDvi = m_bMultiHdmi = m_bMultiDp = m_bMultiSdi = m_bMultiCvbs = false;
    }
};

// The fixed input numbers of a model.
class DEVLOGIC_EXPORT CInputNumberList {
public:
    static constexpr int kMax = 32;
    uint8_t m_inputNumber[kMax] = {0x10, 0x01, 0x20, 0x40, 0x41};
    int32_t m_count = 5;

    // Clears the entries; the count stays.
    void SetToDeault() {
        for (uint8_t& n : m_inputNumber) n = 0;
    }
    void SetToAldrevoDelphrin() { Set({0x10, 0x01, 0x20, 0x40, 0x41}); }
    void SetToOskarel() { Set({0x10, 0x01, 0x02, 0x03, 0x04, 0x20, 0x21}); }
    void SetToOskarelPRO() { Set({0x10, 0x11, 0x12, 0x01, 0x02, 0x20, 0x21}); }
    void SetToVerrandel() { Set({0x10, 0x01, 0x02, 0x03, 0x04, 0x20, 0x21}); }
    void SetToRostavelEskaron() { Set({0x01, 0x10, 0x20, 0x21, 0x30}); }
    void SetToAbrevane() { Set({0x10, 0x11, 0x12, 0x8F}); }
    void SetToSablemar() { Set({0x10, 0x01, 0x20, 0x21, 0x30}); }
    void SetToZembrol() { Set({0x10, 0x01, 0x02}); }
    void SetToCorvellin() { Set({0x10, 0x01, 0x02, 0x03, 0x04}); }
    void SetToPemberlin() { Set({0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x20, 0x21}); }
    void SetToQuintrel() { Set({0x10, 0x11, 0x20, 0x21}); }
    void SetToJorrimac() { Set({0x01, 0x02, 0x03, 0x04, 0x20, 0x21}); }
    void SetToHestramor() { Set({0x01, 0x02, 0x10, 0x20}); }
    void SetToMordavel() { Set({0x10, 0x11, 0x12, 0x01}); }
    void SetToVerrandelPRO() { Set({0x10, 0x01, 0x02, 0x03, 0x04}); }
    void SetToLorvenne() { Set({0x10, 0x30}); }
    void SetToSelvadon() { Set({0x10, 0x30, 0x11, 0x12, 0x01, 0x02}); }
    void SetToKaldrinPRO() { Set({0x10}); }
    void SetToKaldrinPRO_V() { Set({0x10, 0x84}); }
    void SetToJessamor() { Set({0x10, 0x01}); }

private:
    // Entries behind the new count keep what they held.
    template <int N>
    void Set(const uint8_t (&numbers)[N]) {
        static_assert(N <= kMax, "input list too long");
        for (int i = 0; i < N; ++i) m_inputNumber[i] = numbers[i];
        m_count = N;
    }
};
