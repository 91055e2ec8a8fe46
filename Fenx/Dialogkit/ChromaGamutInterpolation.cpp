/*
 * Turns the tristimulus rows of the observer table into xy points and keeps their convex hull as
 * the locus. The constructor does this once, and no other method changes the hull. GetData serves
 * a float copy made on first use, while IsPointInCIEPolygon reads the hull directly.
 */
#include "ChromaGamutInterpolation.h"

#include <cmath>
#include <vector>

#include "CieObserverTable.h"
#include "EvenOdd.h"
#include "Polygon.h"

CChromaGamutInterpolation::CChromaGamutInterpolation() {
    QVector<QPointF> points;
    points.reserve(kCieObserverRows);
    QPointF last(0.0, 0.0);
    for (const SCieObserverRow& row : g_cieObserver1931) {
        const float X = static_cast<float>(row.x);
        const float Y = static_cast<float>(row.y);
        const float Z = static_cast<float>(row.z);
        // Y above 0 with X and Z not negative makes s positive, so neither division below is by
        // zero.
        bool valid = X >= 0.0f && Y > 0.0f && Z >= 0.0f;
        if (valid) {
            const float s = (Y + X) + Z;
            const float x = X / s;
            const float y = Y / s;
            valid = x >= 0.0f && x < 1.0f && static_cast<double>(y) > 0.00001 && y <= 1.0f;
            if (valid) last = QPointF(x, y);
        }
        // A rejected row repeats the last accepted point, so there is one entry per table row.
        points.append(last);
    }
    CPolygon hull(points);
    hull.GrahamScan();
    m_vecLocus = hull;
}

const QList<CPointEx<float> >& CChromaGamutInterpolation::GetData() {
    if (m_listLocus.size() != m_vecLocus.size()) {
        m_listLocus.clear();
        for (const QPointF& p : m_vecLocus)
            m_listLocus.append(
                CPointEx<float>(static_cast<float>(p.x()), static_cast<float>(p.y())));
    }
    return m_listLocus;
}

bool CChromaGamutInterpolation::IsPointInCIEPolygon(QPointF point) const {
    const int n = m_vecLocus.size();
    if (n == 0) return false;
    std::vector<float> xs(n), ys(n);
    for (int i = 0; i < n; ++i) {
        xs[i] = static_cast<float>(m_vecLocus[i].x());
        ys[i] = static_cast<float>(m_vecLocus[i].y());
    }
    const float px = static_cast<float>(point.x());
    const float py = static_cast<float>(point.y());
    // Corners are matched first because an even-odd test can count a point on the boundary as
    // outside.
    for (int i = 0; i < n; ++i)
        if (std::fabs(px - xs[i]) < 0.0001f && std::fabs(py - ys[i]) < 0.0001f) return true;
    return EvenOddInside(
        n, [&](int i) { return xs[i]; }, [&](int i) { return ys[i]; }, px, py);
}
