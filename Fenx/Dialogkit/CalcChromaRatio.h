#pragma once
// The share of one gamut triangle that another covers: the corners of their
// intersection polygon, sorted around its centre, and its area against the
// area of the second triangle.
#include <vector>

#include "DialogkitExport.h"
#include "PointEx.h"

class DIALOGKIT_EXPORT CCalcChromaRatio {
public:
    // ratio: share of triangle h that triangle g covers; always true.
    bool CalcChromaRatio(std::vector<CPointEx<float> >& g, std::vector<CPointEx<float> >& h,
                         float& ratio);
    bool CalcCrossPoint(std::vector<CPointEx<float> >& g, std::vector<CPointEx<float> >& h);
    bool SortPoint();
    // False, ratio unchanged, when h has no area.
    bool CalcPolygonArea(std::vector<CPointEx<float> >& h, float& ratio);

    static bool G_IsPointInPolygon(const std::vector<CPointEx<float> >* poly,
                                   const CPointEx<float>& p);
    static bool G_IsPointInPolygon2(CPointEx<float> p, const CPointEx<float>* poly, int n);
    static bool CalcTriangleArea(CPointEx<float> p, CPointEx<float> q, CPointEx<float> r,
                                 float& area);
    static bool ColckwiseCmp(const CPointEx<float>& p, const CPointEx<float>& q,
                             const CPointEx<float>& centre);
    static int CalcQuadrant(float dx, float dy);
    static float CalcDistance(CPointEx<float> p, CPointEx<float> q);

    const std::vector<CPointEx<float> >& Points() const { return m_vecPoints; }
    int PointCount() const { return m_nPointCount; }

private:
    std::vector<CPointEx<float> > m_vecPoints;
    int m_nPointCount = 0;
};
