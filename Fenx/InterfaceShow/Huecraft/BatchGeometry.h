#pragma once
// Point tests the batch calculations share, in single precision.
#include <QList>

#include "PointEx.h"

namespace batchgeometry {

// Odd crossings over the edges (v[i], v[i - 1]), v[-1] being the last
// vertex: the point counts as inside.
bool CrossingInside(const QList<CPointEx<float> >& poly, float px, float py);
// Within 1e-4 of one of the vertices in both coordinates.
bool NearVertex(const QList<CPointEx<float> >& poly, float px, float py);
// Near a vertex, or inside by the crossing rule.
inline bool Inside(const QList<CPointEx<float> >& poly, float px, float py) {
    return NearVertex(poly, px, py) || CrossingInside(poly, px, py);
}

}  // namespace batchgeometry
