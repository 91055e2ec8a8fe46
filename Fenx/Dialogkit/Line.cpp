/*
 * Builds lines from two points, from a point and a slope, or from a least-squares fit, and answers
 * distance, side, foot and intersection queries from the three coefficients. The static segment
 * tests use no line object and build on each other: rectangle overlap and orientation signs decide
 * whether segments cross, and only then is the crossing point computed. Slopes travel as plain
 * floats, with FLT_MAX standing for a vertical line.
 */
#include "Line.h"

#include <algorithm>
#include <cmath>

namespace {

// Twice the signed area of the triangle u, v, w. With y upwards it is negative when w lies to the
// left of u to v, and 0 when the three are in line: (0,0), (1,0), (0,1) gives -1.
double Orientation(const CPointEx<float>& u, const CPointEx<float>& v, const CPointEx<float>& w) {
    const float o = u.m_x * (w.m_y - v.m_y) + v.m_x * (u.m_y - w.m_y) + w.m_x * (v.m_y - u.m_y);
    return static_cast<double>(o);
}

bool Straddles(double d1, double d2) {
    // Opposite signs mean the two ends lie on opposite sides; two values near 0 mean both ends lie
    // on the line. One zero beside a clear non-zero value, such as 0 and 0.5, gives false.
    return d1 * d2 < 0.0 || (std::fabs(d1) <= FLT_EPSILON && std::fabs(d2) <= FLT_EPSILON);
}

bool Near(const CPointEx<float>& p, const CPointEx<float>& q) {
    return std::fabs(p.m_x - q.m_x) < FLT_EPSILON && std::fabs(p.m_y - q.m_y) < FLT_EPSILON;
}

}  // namespace

CLine::CLine(const CPointEx<float>& p1, const CPointEx<float>& p2) {
    Relocate(p1, p2);
}

CLine::CLine(const CPointEx<float>& p, float k) {
    // Rewrites y = k*x + d as -k*x + y - d = 0. Slope 2 through (1,3) gives a = -2, b = 1, c = -1.
    m_fA = -k;
    m_fB = 1.0f;
    m_fC = -(p.m_y - k * p.m_x);
}

void CLine::Relocate(const CPointEx<float>& p1, const CPointEx<float>& p2) {
    // Equal points make all three coefficients 0, the state IsValid reports as no line.
    m_fA = p2.m_y - p1.m_y;
    m_fB = p1.m_x - p2.m_x;
    m_fC = p1.m_y * p2.m_x - p1.m_x * p2.m_y;
}

void CLine::CreateLine(float k, const CPointEx<float>& p) {
    // FLT_MAX is what GetSlop returns for a vertical line, so its result can be passed back in
    // here and gives x = p.m_x.
    if (k == FLT_MAX) {
        m_fA = 1.0f;
        m_fB = 0.0f;
        m_fC = -p.m_x;
        return;
    }
    *this = CLine(p, k);
}

bool CLine::FitLine(const float* xs, const float* ys, int n) {
    if (xs == nullptr || ys == nullptr || n < 1) return false;
    double sx = 0.0, sy = 0.0, sxy = 0.0, sxx = 0.0;
    for (int i = 0; i < n; ++i) {
        sx += xs[i];
        sy += ys[i];
        sxy += xs[i] * ys[i];
        sxx += xs[i] * xs[i];
    }
    const double mx = sx / n;
    const double my = sy / n;
    // The sum of squared x deviations from the mean, 0 for a single point. For x 0, 1, 2 and y 1,
    // 3, 5 it is 5 - 3 = 2, the slope (13 - 9) / 2 = 2 and the intercept 3 - 2 = 1.
    const double den = sxx - n * mx * mx;
    // Equal x values (up to rounding) leave the slope undefined.
    if (!(std::fabs(den) > 1e-12 * std::max(1.0, sxx))) return false;
    const double k = (sxy - n * mx * my) / den;
    const double d = my - mx * k;
    CreateLine(static_cast<float>(k), CPointEx<float>(0.0f, static_cast<float>(d)));
    return true;
}

float CLine::GetSlop() const {
    if (m_fB == 0.0f) return FLT_MAX;
    return -m_fA / m_fB;
}

float CLine::GetSlop(const CPointEx<float>& p1, const CPointEx<float>& p2) {
    if (p1.m_x == p2.m_x) return FLT_MAX;
    return (p2.m_y - p1.m_y) / (p2.m_x - p1.m_x);
}

float CLine::GetXbyY(float y, bool* ok) const {
    if (ok) *ok = m_fA != 0.0f;
    if (m_fA == 0.0f) return 0.0f;
    return -(m_fB * y + m_fC) / m_fA;
}

float CLine::GetYbyX(float x, bool* ok) const {
    if (ok) *ok = m_fB != 0.0f;
    if (m_fB == 0.0f) return 0.0f;
    return -(m_fA * x + m_fC) / m_fB;
}

float CLine::Distance2(const CPointEx<float>& p, bool* ok) const {
    if (ok) *ok = IsValid();
    if (!IsValid()) return 0.0f;
    return std::fabs(m_fA * p.m_x + m_fB * p.m_y + m_fC) / std::sqrt(m_fA * m_fA + m_fB * m_fB);
}

bool CLine::IsSameSide(const CPointEx<float>& p1, const CPointEx<float>& p2) const {
    // The product is 0 when either point lies on the line, so such a point shares a side with no
    // other.
    return (m_fA * p1.m_x + m_fB * p1.m_y + m_fC) * (m_fA * p2.m_x + m_fB * p2.m_y + m_fC) > 0.0f;
}

CPointEx<float> CLine::GetFootPoint(const CPointEx<float>& p, bool* ok) const {
    if (ok) *ok = IsValid();
    if (!IsValid()) return p;
    const float a = m_fA, b = m_fB, c = m_fC;
    const float den = a * a + b * b;
    return CPointEx<float>((b * b * p.m_x - a * b * p.m_y - a * c) / den,
                           (a * a * p.m_y - a * b * p.m_x - b * c) / den);
}

CPointEx<float> CLine::operator&(const CLine& o) const {
    const float d = m_fA * o.m_fB - m_fB * o.m_fA;
    // Callers have to compare the result with kParallel before using it as a point.
    if (std::fabs(d) < FLT_EPSILON) return CPointEx<float>(kParallel, kParallel);
    return CPointEx<float>((m_fB * o.m_fC - m_fC * o.m_fB) / d,
                           (o.m_fA * m_fC - m_fA * o.m_fC) / d);
}

bool CLine::IsRectCross(const CPointEx<float>& p1, const CPointEx<float>& p2,
                        const CPointEx<float>& q1, const CPointEx<float>& q2) {
    // The boxes overlap when, on both axes, the larger minimum does not exceed the smaller
    // maximum; touching boxes count.
    return std::max(std::min(p1.m_x, p2.m_x), std::min(q1.m_x, q2.m_x)) <=
               std::min(std::max(p1.m_x, p2.m_x), std::max(q1.m_x, q2.m_x)) &&
           std::max(std::min(p1.m_y, p2.m_y), std::min(q1.m_y, q2.m_y)) <=
               std::min(std::max(p1.m_y, p2.m_y), std::max(q1.m_y, q2.m_y));
}

bool CLine::IsLineSegmentCross(const CPointEx<float>& p1, const CPointEx<float>& p2,
                               const CPointEx<float>& q1, const CPointEx<float>& q2) {
    // Two separate segments on one line pass both tests, which is why IsCross checks the
    // rectangles first.
    if (!Straddles(Orientation(p1, p2, q1), Orientation(p1, p2, q2))) return false;
    return Straddles(Orientation(q1, q2, p1), Orientation(q1, q2, p2));
}

bool CLine::IsCross(const CPointEx<float>& p1, const CPointEx<float>& p2, const CPointEx<float>& q1,
                    const CPointEx<float>& q2) {
    // The same segment given twice, in either direction, is not a crossing.
    if ((Near(p1, q1) && Near(p2, q2)) || (Near(p1, q2) && Near(p2, q1))) return false;
    if (!IsRectCross(p1, p2, q1, q2)) return false;
    return IsLineSegmentCross(p1, p2, q1, q2);
}

bool CLine::GetSegmentCross(const CPointEx<float>& p1, const CPointEx<float>& p2,
                            const CPointEx<float>& q1, const CPointEx<float>& q2, float& x,
                            float& y) {
    if (!IsCross(p1, p2, q1, q2)) return false;
    const float d1 = (p1.m_y - p2.m_y) * (q2.m_x - q1.m_x) - (q1.m_y - q2.m_y) * (p2.m_x - p1.m_x);
    // Segments that overlap on one line get through IsCross but have no single crossing point;
    // their determinant is 0 and they end here.
    if (-FLT_EPSILON < d1 && d1 < FLT_EPSILON) return false;
    x = (q1.m_x * (q2.m_y - q1.m_y) * (p2.m_x - p1.m_x) +
         (p1.m_y - q1.m_y) * (p2.m_x - p1.m_x) * (q2.m_x - q1.m_x) -
         (p2.m_y - p1.m_y) * p1.m_x * (q2.m_x - q1.m_x)) /
        d1;
    // The same determinant as d1 with the sign reversed. For (0,0)-(2,2) and (0,2)-(2,0), d1 is -8
    // and d2 is 8, and the crossing comes out as (1,1).
    const float d2 = (p1.m_x - p2.m_x) * (q2.m_y - q1.m_y) - (p2.m_y - p1.m_y) * (q1.m_x - q2.m_x);
    if (-FLT_EPSILON < d2 && d2 < FLT_EPSILON) return false;
    y = ((p1.m_x - p2.m_x) * p2.m_y * (q2.m_y - q1.m_y) +
         (p1.m_y - p2.m_y) * (q2.m_x - p2.m_x) * (q2.m_y - q1.m_y) -
         (p2.m_y - p1.m_y) * q2.m_y * (q1.m_x - q2.m_x)) /
        d2;
    return true;
}
