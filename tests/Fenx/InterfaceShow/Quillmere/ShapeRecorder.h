/*
 * QPainter calls the private engine for each primitive, and the engine appends one SShape per
 * primitive to a single list. Geometry arrives in logical coordinates and is mapped with the
 * painter's transform at the moment of drawing. Pen and brush are read from the painter at that
 * same moment, so later changes to either don't alter a recorded shape. Tests draw on the device
 * first and then read the list through Shapes() or Of().
 */
#pragma once
// A paint device that records the lines, ellipses, polygons, rectangles,
// paths (their bounds) and texts drawn on it, with the pen and brush they were drawn with, in
// device coordinates.
#include <QPaintEngine>
#include <QPainterPath>
#include <QPainter>
#include <QTextItem>

#include "RecordingDevice.h"

namespace quillmeretest {

class CShapeRecorder : public CRecordingDevice {
public:
    enum EKind { Line, Ellipse, Polygon, Rect, Path, Text };
    struct SShape {
        EKind kind;
        // For a Text it holds one point, the baseline origin; for a Path, Rect or Ellipse it is
        // empty.
        QPolygonF points;  // the line's two ends, the polygon's corners
        QRectF rect;       // the rectangle, or the ellipse's bounding one
        QString text;
        int pointSize;
        double width;  // the text's advance
        QPen pen;
        QBrush brush;
    };

    CShapeRecorder(int width, int height) : CRecordingDevice(width, height) {}
    ~CShapeRecorder() override = default;
    QPaintEngine* paintEngine() const override { return &m_engine; }
    const QList<SShape>& Shapes() const { return m_engine.shapes; }
    // Returns copies in drawing order, so the result doesn't change when more is drawn, unlike the
    // reference from Shapes().
    QList<SShape> Of(EKind kind) const {
        QList<SShape> out;
        for (const SShape& s : m_engine.shapes) {
            if (s.kind == kind) out << s;
        }
        return out;
    }

private:
    class CEngine : public QPaintEngine {
    public:
        // Claiming all features keeps QPainter from emulating transforms itself, which is why the
        // draw methods below have to map coordinates.
        CEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        // QPainter refuses to start when this returns false. The list is not cleared here, so
        // several painters in turn add to the same record.
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath& path) override {
            // Under a rotation this is the upright box around the rotated bounds, which can be
            // larger than the path's own box.
            Add(Path, QPolygonF(), painter()->transform().mapRect(path.boundingRect()), QString());
        }
        void drawRects(const QRectF* rects, int count) override {
            for (int i = 0; i < count; ++i)
                Add(Rect, QPolygonF(), painter()->transform().mapRect(rects[i]), QString());
        }
        void drawLines(const QLineF* lines, int count) override {
            for (int i = 0; i < count; ++i)
                Add(Line, QPolygonF(QVector<QPointF>{lines[i].p1(), lines[i].p2()}), QRectF(),
                    QString());
        }
        void drawEllipse(const QRectF& rect) override {
            Add(Ellipse, QPolygonF(), painter()->transform().mapRect(rect), QString());
        }
        // Open polylines arrive here too and are recorded as Polygon, because the draw mode is
        // dropped.
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
            QPolygonF polygon;
            for (int i = 0; i < count; ++i) polygon << points[i];
            Add(Polygon, polygon, QRectF(), QString());
        }
        void drawTextItem(const QPointF& p, const QTextItem& item) override {
            // The advance is stored as the text item reports it, without the painter's scale. The
            // point size is -1 for a font sized in pixels.
            Add(Text, QPolygonF(QVector<QPointF>{p}), QRectF(), item.text(),
                item.font().pointSize(), item.width());
        }
        Type type() const override { return QPaintEngine::User; }
        // Maps the points itself but stores the rectangle as given, so callers pass logical points
        // and an already mapped rectangle. Mapping in both places would apply the transform twice.
        void Add(EKind kind, const QPolygonF& points, const QRectF& rect, const QString& text,
                 int pointSize = 0, double width = 0) {
            shapes << SShape{kind,
                             painter()->transform().map(points),
                             rect,
                             text,
                             pointSize,
                             width,
                             painter()->pen(),
                             painter()->brush()};
        }
        QList<SShape> shapes;
    };
    // Mutable because paintEngine() is const in QPaintDevice yet has to return a pointer that can
    // be drawn through.
    mutable CEngine m_engine;
};

}  // namespace quillmeretest
