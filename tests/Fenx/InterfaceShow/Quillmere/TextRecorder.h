/*
 * QPainter hands each text item to the private engine, which appends its string, font and mapped
 * baseline origin to a list. Other primitives end in empty overrides. Tests draw first and read
 * Texts() afterwards, in drawing order; the list is not cleared between painters.
 */
#pragma once
// A paint device that records the texts drawn on it, with their font size
// (point and pixel) and position in device coordinates, and ignores
// everything else.
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>

#include "RecordingDevice.h"

namespace quillmeretest {

class CTextRecorder : public CRecordingDevice {
public:
    struct SText {
        QString text;
        // This is -1 for a font sized in pixels, and pixelSize is -1 for one sized in points.
        int pointSize;
        QPointF pos;
        int pixelSize;
        QFont font;
    };

    CTextRecorder(int width, int height) : CRecordingDevice(width, height) {}
    ~CTextRecorder() override = default;
    QPaintEngine* paintEngine() const override { return &m_engine; }
    const QList<SText>& Texts() const { return m_engine.texts; }

private:
    class CEngine : public QPaintEngine {
    public:
        CEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        // Qt's default engine methods turn rectangles, ellipses and lines into paths or polygons,
        // so this and the empty drawPolygon swallow those as well.
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override {
            texts << SText{item.text(), item.font().pointSize(), painter()->transform().map(p),
                           item.font().pixelSize(), item.font()};
        }
        Type type() const override { return QPaintEngine::User; }
        QList<SText> texts;
    };
    // Mutable so that the const paintEngine() can hand out a writable engine.
    mutable CEngine m_engine;
};

}  // namespace quillmeretest
