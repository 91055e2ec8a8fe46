/*
 * Measures how much of the triangle h is covered by the triangle g, as a ratio from 0 to 1.
 * CalcCrossPoint collects the corners of the overlap, SortPoint puts them in order around their
 * centre, and CalcPolygonArea compares the area they enclose with that of h. The steps share
 * m_vecPoints and m_nPointCount, so they have to run in this order.
 */
#include "CalcChromaRatio.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "EvenOdd.h"
#include "Line.h"

namespace {

constexpr int kMaxPoints = 15;  // 9 edge crossings and 6 corners

float HeronArea(const CPointEx<float>& p, const CPointEx<float>& q, const CPointEx<float>& r) {
    const float l1 = CCalcChromaRatio::CalcDistance(p, q);
    const float l2 = CCalcChromaRatio::CalcDistance(q, r);
    const float l3 = CCalcChromaRatio::CalcDistance(r, p);
    const float s = (l1 + l2 + l3) * 0.5f;
    // Rounding can push the product just below zero for points nearly on a line, and the square
    // root would then be NaN. Sides 3, 4 and 5 give 6 * 3 * 2 * 1 = 36 and an area of 6.
    const float prod = s * (s - l1) * (s - l2) * (s - l3);
    return prod < 0.0f ? 0.0f : std::sqrt(prod);
}

}  // namespace

// ratio is left as passed in when h has fewer than three points or almost no area, so give it a
// value beforehand.
bool CCalcChromaRatio::CalcChromaRatio(std::vector<CPointEx<float> >& g,
                                       std::vector<CPointEx<float> >& h, float& ratio) {
    CalcCrossPoint(g, h);
    SortPoint();
    CalcPolygonArea(h, ratio);
    return true;
}

bool CCalcChromaRatio::CalcCrossPoint(std::vector<CPointEx<float> >& g,
                                      std::vector<CPointEx<float> >& h) {
    m_vecPoints.assign(kMaxPoints, CPointEx<float>());
    m_nPointCount = 0;
    // Only the first three points of each are corners; fewer give no polygon.
    if (g.size() < 3 || h.size() < 3) return true;
    for (int i = 0; i < 3; ++i) {
        const CPointEx<float>& p1 = g[i];
        const CPointEx<float>& p2 = g[(i + 1) % 3];
        for (int j = 0; j < 3; ++j) {
            float x = 0.0f, y = 0.0f;
            if (CLine::GetSegmentCross(p1, p2, h[j], h[(j + 1) % 3], x, y))
                m_vecPoints[m_nPointCount++] = CPointEx<float>(x, y);
        }
    }
    // Together with the edge crossings these are the corners the overlap can have. A corner shared
    // by both triangles is stored more than once, which later only adds triangles of zero area.
    for (int k = 0; k < 3; ++k) {
        if (G_IsPointInPolygon2(h[k], g.data(), 3)) m_vecPoints[m_nPointCount++] = h[k];
        if (G_IsPointInPolygon2(g[k], h.data(), 3)) m_vecPoints[m_nPointCount++] = g[k];
    }
    return true;
}

int CCalcChromaRatio::CalcQuadrant(float dx, float dy) {
    if (dx > 0.0f && dy > 0.0f) return 1;
    if (dx <= 0.0f && dy > 0.0f) return 2;
    if (dx <= 0.0f && dy <= 0.0f) return 3;
    return 4;
}

// True means that p belongs after q. Quadrants rise from 1 to 4 and a cross product decides within
// one, which orders the points counterclockwise with y pointing up.
bool CCalcChromaRatio::ColckwiseCmp(const CPointEx<float>& p, const CPointEx<float>& q,
                                    const CPointEx<float>& c) {
    const int qp = CalcQuadrant(p.m_x - c.m_x, p.m_y - c.m_y);
    const int qq = CalcQuadrant(q.m_x - c.m_x, q.m_y - c.m_y);
    if (qp != qq) return qp > qq;
    return (p.m_y - c.m_y) * (q.m_x - c.m_x) > (p.m_x - c.m_x) * (q.m_y - c.m_y);
}

bool CCalcChromaRatio::SortPoint() {
    const int n = m_nPointCount;
    if (n < 2) return true;
    float sx = 0.0f, sy = 0.0f;
    for (int i = 0; i < n; ++i) {
        sx += m_vecPoints[i].m_x;
        sy += m_vecPoints[i].m_y;
    }
    // The overlap is convex, so the mean of its corners lies inside, and sorting by angle around
    // it follows the outline.
    const CPointEx<float> centre(sx / n, sy / n);
    for (int k = 0; k < n - 1; ++k)
        for (int l = 0; l < n - k - 1; ++l)
            if (ColckwiseCmp(m_vecPoints[l], m_vecPoints[l + 1], centre))
                std::swap(m_vecPoints[l], m_vecPoints[l + 1]);
    return true;
}

bool CCalcChromaRatio::CalcPolygonArea(std::vector<CPointEx<float> >& h, float& ratio) {
    float area = 0.0f;
    // Fans out triangles from the first point, which is right only for a convex outline already in
    // order. Fewer than three points leave the area at 0.
    for (int i = 0; i + 2 < m_nPointCount; ++i)
        area += HeronArea(m_vecPoints[0], m_vecPoints[i + 1], m_vecPoints[i + 2]);
    if (h.size() < 3) return false;
    const float reference = HeronArea(h[0], h[1], h[2]);
    if (reference < FLT_EPSILON) return false;
    // The cap keeps rounding from giving more than full cover; an overlap of 4.5 in a triangle of
    // 6 gives 0.75.
    ratio = std::min(reference, area) / reference;
    return -FLT_EPSILON <= ratio && ratio < 1.0000001f;
}

bool CCalcChromaRatio::G_IsPointInPolygon(const std::vector<CPointEx<float> >* poly,
                                          const CPointEx<float>& p) {
    if (poly == nullptr) return false;
    const std::vector<CPointEx<float> > copy(*poly);
    return G_IsPointInPolygon2(p, copy.data(), static_cast<int>(copy.size()));
}

bool CCalcChromaRatio::G_IsPointInPolygon2(CPointEx<float> p, const CPointEx<float>* poly, int n) {
    if (poly == nullptr || n <= 0) return false;
    // On an edge counts as inside; each vertex pairs with the next (a triangle
    // in every caller, so the next of the third is the first).
    for (int k = 0; k < n; ++k) {
        const CPointEx<float>& a = poly[k];
        const CPointEx<float>& b = poly[(k + 1) % n];
        // The way from a to b through p is as long as the edge only when p lies on it.
        if (std::fabs(CalcDistance(p, a) + CalcDistance(p, b) - CalcDistance(a, b)) < FLT_EPSILON)
            return true;
    }
    return EvenOddInside(
        n, [&](int i) { return poly[i].m_x; }, [&](int i) { return poly[i].m_y; }, p.m_x, p.m_y);
}

bool CCalcChromaRatio::CalcTriangleArea(CPointEx<float> p, CPointEx<float> q, CPointEx<float> r,
                                        float& area) {
    area = HeronArea(p, q, r);
    return true;
}

float CCalcChromaRatio::CalcDistance(CPointEx<float> p, CPointEx<float> q) {
    const float dx = p.m_x - q.m_x, dy = p.m_y - q.m_y;
    return std::sqrt(dx * dx + dy * dy);
}
