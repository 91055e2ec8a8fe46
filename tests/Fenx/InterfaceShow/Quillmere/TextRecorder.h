#pragma once
// A paint device that records the texts drawn on it, with their font size
// and position in device coordinates, and ignores everything else.
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>

namespace quillmeretest {

class CTextRecorder : public QPaintDevice {
public:
    struct SText {
        QString text;
        int pointSize;
        QPointF pos;
    };

    CTextRecorder(int width, int height) : m_width(width), m_height(height) {}
    ~CTextRecorder() override = default;
    QPaintEngine* paintEngine() const override { return &m_engine; }
    const QList<SText>& Texts() const { return m_engine.texts; }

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
    class CEngine : public QPaintEngine {
    public:
        CEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override {
            texts << SText{item.text(), item.font().pointSize(), painter()->transform().map(p)};
        }
        Type type() const override { return QPaintEngine::User; }
        QList<SText> texts;
    };
    mutable CEngine m_engine;
    int m_width;
    int m_height;
};

}  // namespace quillmeretest
