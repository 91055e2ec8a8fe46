// The common gamut of the batches: their triangles, each moved 1e-5 inwards,
// intersected one after the other into a convex polygon whose largest
// triangle gives the target primaries.
#include <cmath>

#include "BatchGeometry.h"
#include "BatchInfoManagement.h"
#include "Line.h"
#include "ResultCode.h"

namespace {

using Poly = QList<CPointEx<float> >;

// Each corner moves in its own direction: the first left, the second down, the third right and up.
// A first corner at (0.64, 0.33) becomes (0.63999, 0.33). The corner order is kept, so neighbours
// in the result are still the triangle's edges.
Poly Shrunk(const CLxy& set) {
    const SChromCoordinate r = set.GetLxy(0).m_coord, g = set.GetLxy(1).m_coord,
                           b = set.GetLxy(2).m_coord;
    Poly t;
    t.append(CPointEx<float>(r.x() - 1e-5f, r.y()));
    t.append(CPointEx<float>(g.x(), g.y() - 1e-5f));
    t.append(CPointEx<float>(b.x() + 1e-5f, b.y() + 1e-5f));
    return t;
}

int Quadrant(float x, float y) {
    if (x > 0 && y > 0) return 1;
    if (x < 0 && y > 0) return 2;
    if (x < 0 && y < 0) return 3;
    if (x > 0 && y < 0) return 4;
    return 0;
}

}  // namespace

// True means that a and b must change places. Lower quadrants go first; inside one quadrant the
// cross product decides, so the smaller angle from the positive x axis goes first. With a at (1,
// 2) and b at (2, 1) from the centre, 2 * 2 > 1 * 1 holds and they are swapped.
bool CBatchInfoManagement::ColckwiseCmp(const CPointEx<float>& a, const CPointEx<float>& b,
                                        const CPointEx<float>& centre) {
    const float ux = a.x() - centre.x(), uy = a.y() - centre.y();
    const float vx = b.x() - centre.x(), vy = b.y() - centre.y();
    const int qa = Quadrant(ux, uy), qb = Quadrant(vx, vy);
    if (qa != qb) return qa > qb;
    return uy * vx > ux * vy;
}

// Starts from the first batch's triangle and cuts it with the next ones in turn. m_targetArray
// gets the polygon before the triangle search, so it is replaced even when that search then fails.
int CBatchInfoManagement::CalcDstGamut() {
    if (m_batchList.empty()) return int(RC_GENERAL_FAILURE);
    Poly polygon = Shrunk(m_batchList[0]->oriLxy);
    for (size_t bi = 1; bi < m_batchList.size(); ++bi) {
        const Poly tri = Shrunk(m_batchList[bi]->oriLxy);
        bool all = true;
        for (const CPointEx<float>& v : polygon)
            if (!batchgeometry::Inside(tri, v.x(), v.y())) all = false;
        // A polygon that lies wholly inside the new triangle is already the intersection. An empty
        // one stays empty through the remaining batches and ends in the failure for fewer than
        // three points.
        if (polygon.isEmpty() || all) continue;

        Poly next;
        const int n = polygon.size();
        // The corners of an intersection come from three sources: crossings of the edges, old
        // corners inside the triangle, and triangle corners inside the old polygon. The modulo
        // closes both outlines by joining the last point to the first.
        for (int j = 0; j < n; ++j) {
            const CPointEx<float>& p1 = polygon[j];
            const CPointEx<float>& p2 = polygon[(j + 1) % n];
            for (int e = 0; e < 3; ++e) {
                float x = 0, y = 0;
                if (CLine::GetSegmentCross(p1, p2, tri[e], tri[(e + 1) % 3], x, y))
                    next.append(CPointEx<float>(x, y));
            }
        }
        for (const CPointEx<float>& v : polygon)
            if (batchgeometry::Inside(tri, v.x(), v.y())) next.append(v);
        for (const CPointEx<float>& v : tri)
            if (batchgeometry::Inside(polygon, v.x(), v.y())) next.append(v);

        float sx = 0, sy = 0;
        for (const CPointEx<float>& v : next) {
            sx += v.x();
            sy += v.y();
        }
        const int m = next.size();
        // The mean of the points is the pivot for the sorting; without points the division by zero
        // is avoided.
        const CPointEx<float> centre(m ? sx / float(m) : 0.0f, m ? sy / float(m) : 0.0f);
        // Bubble sort around the centre. The points were collected by source, not along the
        // outline, while the next batch reads neighbours in the list as edges.
        for (int p = 0; p + 1 < m; ++p)
            for (int k = 0; k + 1 < m - p; ++k)
                if (ColckwiseCmp(next[k], next[k + 1], centre)) next.swapItemsAt(k, k + 1);
        polygon = next;
    }
    m_targetArray = polygon;
    return CalcDstMaxization(polygon);
}

// Tries every triple of corners and writes the one of largest area to m_targetInfo as red, green
// and blue. On failure m_targetInfo keeps its old values; the polygon is only read.
int CBatchInfoManagement::CalcDstMaxization(QList<CPointEx<float> >& polygon) {
    const int n = polygon.size();
    if (n < 3) return int(RC_GENERAL_FAILURE);
    float best = 0;
    int bi = -1, bj = -1, bk = -1;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            for (int k = j + 1; k < n; ++k) {
                const float xi = polygon[i].x(), yi = polygon[i].y();
                const float xj = polygon[j].x(), yj = polygon[j].y();
                const float xk = polygon[k].x(), yk = polygon[k].y();
                // Half the absolute cross product, so the direction of the corners does not
                // matter: (0,0), (1,0), (0,1) give 0.5. The strict comparison below keeps the
                // first of equally large triangles.
                const float area = std::fabs(
                    ((((yi * xk + (xj * yk + xi * yj)) - xi * yk) - yi * xj) - yj * xk) * 0.5f);
                if (area > best) {
                    best = area;
                    bi = i;
                    bj = j;
                    bk = k;
                }
            }
    // Every triple on one line: no triangle to take.
    if (bi < 0) return int(RC_GENERAL_FAILURE);
    const CPointEx<float> p1 = polygon[bi], p2 = polygon[bj], p3 = polygon[bk];
    // Red is the corner with the largest x, green the higher of the other two, blue the one left
    // over. For (0.15, 0.06), (0.64, 0.33), (0.30, 0.60) red is 2, green is 3 and blue is 6 - 2 -
    // 3 = 1.
    const CPointEx<float> w12 = p1.x() > p2.x() ? p1 : p2;
    const int red = w12.x() > p3.x() ? (p1.x() > p2.x() ? 1 : 2) : 3;
    int green;
    if (red == 1)
        green = p2.y() > p3.y() ? 2 : 3;
    else if (red == 2)
        green = p1.y() > p3.y() ? 1 : 3;
    else
        green = p2.y() > p1.y() ? 2 : 1;
    const int blue = 6 - red - green;
    // The empty first element lets the corner numbers 1 to 3 serve as indexes directly.
    const CPointEx<float> pts[4] = {{}, p1, p2, p3};
    m_targetInfo.Setxy(0, SChromCoordinate(pts[red].x(), pts[red].y()));
    m_targetInfo.Setxy(1, SChromCoordinate(pts[green].x(), pts[green].y()));
    m_targetInfo.Setxy(2, SChromCoordinate(pts[blue].x(), pts[blue].y()));
    return 0;
}
