#pragma once
// A paint device of a given size at 96 dots per inch, whose recorders give
// it the engine that records what is drawn.
#include <QPaintDevice>

namespace quillmeretest {

class CRecordingDevice : public QPaintDevice {
public:
    CRecordingDevice(int width, int height) : m_width(width), m_height(height) {}
    ~CRecordingDevice() override = default;

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth:
                return m_width;
            case PdmHeight:
                return m_height;
            case PdmWidthMM:
                return m_width * 254 / 960;
            case PdmHeightMM:
                return m_height * 254 / 960;
            case PdmNumColors:
                return 0x7fffffff;
            case PdmDepth:
                return 32;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    int m_width;
    int m_height;
};

}  // namespace quillmeretest
