#pragma once
// The spectral locus of the CIE 1931 xy diagram as a convex polygon: the
// boundary of the visible colours and the test whether a point lies inside.
#include <QList>
#include <QPointF>
#include <QVector>

#include "DialogkitExport.h"
#include "PointEx.h"

class DIALOGKIT_EXPORT CChromaGamutInterpolation {
public:
    CChromaGamutInterpolation();

    // Counter-clockwise from the lowest vertex; owned by this object.
    const QVector<QPointF>* GetQPointFData() const { return &m_vecLocus; }
    const QList<CPointEx<float> >& GetData();
    // Inside the polygon, or within 0.0001 of one of its vertices.
    bool IsPointInCIEPolygon(QPointF point) const;

private:
    QVector<QPointF> m_vecLocus;
    QList<CPointEx<float> > m_listLocus;
};
