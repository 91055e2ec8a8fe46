#pragma once
// A polygon in the chromaticity plane with its convex hull (Graham's scan), a
// convexity test and pulling an outside point to just inside.
#include <QPolygonF>
#include <QRectF>
#include <QVector>

#include "DialogkitExport.h"

class DIALOGKIT_EXPORT CPolygon : public QPolygonF {
public:
    CPolygon() = default;
    explicit CPolygon(const QPolygonF& polygon);
    explicit CPolygon(const QVector<QPointF>& points);
    explicit CPolygon(const QRectF& rect);
    explicit CPolygon(int n);

    // Replaces source and vertices by the counter-clockwise hull. With fewer
    // than three points, or when every point lies on one line through the
    // lowest point, there is no hull: both become empty and the result is
    // false. A polygon built without a point list hulls its vertices.
    bool GrahamScan();
    bool IsConvex() const;
    bool GetPointCloser(QPointF* point) const;
    bool GetPointCloser2Convex(QPointF* point) const;
    // False for an empty polygon, which has no vertex to move to.
    bool GetPointCloser2Concave(QPointF* point) const;
    QPointF MakePointCloser(QPointF& point, const QPointF& target) const;

    const QVector<QPointF>& Source() const { return m_vecSource; }

private:
    QVector<QPointF> m_vecSource;
};
