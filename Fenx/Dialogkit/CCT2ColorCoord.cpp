/*
 * Converts a colour temperature to a chromaticity point and back. For the way back the constructor
 * prepares two things: CalcColorGamut solves a cubic at both temperature limits to find the
 * accepted ranges of n, and ColorCoordTables fills a table of daylight points.
 * TriangAlgCalcRelativeCCT rejects points outside those ranges, finds the table rows around the
 * point and interpolates between them. Daylight serves both directions, so they match closely.
 */
#include "CCT2ColorCoord.h"

#include <cmath>

namespace {

constexpr float kLowT = 4000.0f;
constexpr float kHighT = 25000.0f;
constexpr float kCentreX = 0.3320f;
constexpr float kCentreY = 0.1858f;

double Dist(double u1, double v1, double u2, double v2) {
    return std::sqrt((u1 - u2) * (u1 - u2) + (v1 - v2) * (v1 - v2));
}

}  // namespace

CCCT2ColorCoord::CCCT2ColorCoord() {
    CalcColorGamut();
    ColorCoordTables();
}

void CCCT2ColorCoord::Daylight(double T, float& x, float& y) {
    double dx;
    if (T < 7000.0)
        dx = -4.607e9 / (T * T * T) + 2.9678e6 / (T * T) + 0.09911e3 / T + 0.244063;
    else
        dx = -2.0064e9 / (T * T * T) + 1.9018e6 / (T * T) + 0.24748e3 / T + 0.23704;
    x = static_cast<float>(dx);
    const double xd = x;
    y = static_cast<float>(-3.0 * xd * xd + 2.87 * xd - 0.275);
}

bool CCCT2ColorCoord::isCCTInRange(float T) {
    return T >= kLowT && T <= kHighT;
}

bool CCCT2ColorCoord::CCTtoColorCoord(float T, QPointF* xy, bool bPrecise) const {
    if (!isCCTInRange(T)) return false;
    if (xy == nullptr) return true;
    // 6500 K gives the usual rounded D65 white point instead of the computed 0.3128, 0.3292,
    // unless bPrecise is set. TriangAlgCalcRelativeCCT makes the same exception in reverse, so
    // change both together.
    if (!bPrecise && std::fabs(T - 6500.0f) < 0.00001f) {
        *xy = QPointF(0.3127f, 0.329f);
        return true;
    }
    float x = 0.0f, y = 0.0f;
    Daylight(T, x, y);
    *xy = QPointF(x, y);
    return true;
}

void CCCT2ColorCoord::ColorCoordXYtoUV(QPointF xy, QPointF* uv) {
    if (uv == nullptr) return;
    // The factor 6 for v belongs to the 1960 plane, in which correlated temperature is defined;
    // the 1976 plane uses 9.
    const double d = 12.0 * xy.y() - 2.0 * xy.x() + 3.0;
    *uv = QPointF(4.0 * xy.x() / d, 6.0 * xy.y() / d);
}

float CCCT2ColorCoord::CalcUrd(int T) {
    return (1.0f / static_cast<float>(T)) * 1000000.0f;
}

void CCCT2ColorCoord::ColorCoordTables() {
    m_sColorCoordTables.clear();
    // (25000 - 4000) / 5 + 1 = 4201 rows, in order of rising temperature, which
    // SearchNearestTwoPoint relies on.
    m_sColorCoordTables.reserve(4201);
    for (int T = 4000; T <= 25000; T += 5) {
        sCIE1931 row;
        row.urd = CalcUrd(T);
        row.cct = T;
        float x = 0.0f, y = 0.0f;
        Daylight(T, x, y);
        row.x = x;
        row.y = y;
        QPointF uv;
        ColorCoordXYtoUV(QPointF(row.x, row.y), &uv);
        row.u = uv.x();
        row.v = uv.y();
        m_sColorCoordTables.append(row);
    }
}

bool CCCT2ColorCoord::isCoordInArea(const QPointF& xy) const {
    const double x = xy.x(), y = xy.y();
    const double cy = kCentreY;
    auto k = [](float a) { return a * 0.1858f + 0.332f; };
    for (const SFloatArea& area : m_vecAreas) {
        const float s = area.low, t = area.high;
        // This is low < n < high multiplied out by 0.1858 - y, which avoids a division by zero.
        // Above that y the factor is negative and the comparisons turn round, hence the two cases;
        // y exactly on it is rejected. The point 0.3127, 0.329 has n of about 0.135 and passes.
        if (y > cy && y < 1.0 && k(s) > s * y + x && x > 0.0 && x < 1.0 && t * y + x > k(t))
            return true;
        if (y > 0.0 && y < cy && s * y + x > k(s) && x > 0.0 && x < 1.0 && k(t) > t * y + x)
            return true;
    }
    return false;
}

// Expects the distance to fall and then rise along the table, and stops at the first row that is
// no nearer. For a nearest row away from both ends the result is its two neighbours: nearest 6500
// K gives 6495 K and 6505 K.
bool CCCT2ColorCoord::SearchNearestTwoPoint(QPointF uv, sCIE1931* two) const {
    Q_ASSERT(two != nullptr && uv.x() > 0.0 && uv.y() > 0.0);
    if (two == nullptr) return false;
    two[0] = sCIE1931();
    two[1] = sCIE1931();
    float m = 10.0f;
    int b = 0;
    const int n = m_sColorCoordTables.size();
    for (int k = 0; k < n; ++k) {
        const sCIE1931& row = m_sColorCoordTables[k];
        const float w = static_cast<float>(Dist(uv.x(), uv.y(), row.u, row.v));
        if (w < m) {
            two[0] = row;
            b = k;
            m = w;
        } else if (w < 10.0f) {
            two[1] = row;
            break;
        }
    }
    if (b != 0 && b != n - 1) two[0] = m_sColorCoordTables[b - 1];
    return true;
}

float CCCT2ColorCoord::TriangCalUrd(QPointF uv, sCIE1931* two) const {
    Q_ASSERT(two != nullptr);
    if (two == nullptr) return 0.0f;
    const sCIE1931& p1 = two[0];
    const sCIE1931& p2 = two[1];
    const float d12 = static_cast<float>(Dist(p1.u, p1.v, p2.u, p2.v));
    const float d1 = static_cast<float>(Dist(uv.x(), uv.y(), p1.u, p1.v));
    const float d2 = static_cast<float>(Dist(uv.x(), uv.y(), p2.u, p2.v));
    const float a1 = static_cast<float>(static_cast<double>(d1) * d1 / d12);
    const float a2 = static_cast<float>(static_cast<double>(d2) * d2 / d12);
    // d12 cancels out, leaving d1 * d1 / (d1 * d1 + d2 * d2): 0 at the first row, 0.5 midway and
    // 0.2 when d2 is twice d1. The interpolated value is in mired, so the caller turns it back
    // into kelvin.
    const float r = a1 / (a2 + a1);
    return p1.urd + (p2.urd - p1.urd) * r;
}

bool CCCT2ColorCoord::TriangAlgCalcRelativeCCT(QPointF xy, float* T, bool bPrecise) const {
    if (!isCoordInArea(xy)) return false;
    Q_ASSERT(!m_sColorCoordTables.isEmpty());
    if (m_sColorCoordTables.isEmpty()) return false;
    QPointF uv;
    ColorCoordXYtoUV(xy, &uv);
    sCIE1931 two[2];
    SearchNearestTwoPoint(uv, two);
    const float t = 1000000.0f / TriangCalUrd(uv, two);
    float out = t;
    const bool inRange = isCCTInRange(t);
    if (inRange && !bPrecise && std::fabs(xy.x() - static_cast<double>(0.3127f)) < 0.00001f &&
        std::fabs(xy.y() - static_cast<double>(0.329f)) < 0.00001f)
        out = 6500.0f;
    if (T != nullptr) *T = out;
    return inRange;
}

// Zero where the cubic in n gives T kelvin. With T = 0 the result is the temperature itself, as
// CalcColorGamut uses it.
float CCCT2ColorCoord::Solvef(float n, float T) {
    const double nd = n;
    const double r = 437.0 * nd * nd * nd + 3601.0 * nd * nd + static_cast<double>(6831.0f * n) +
                     5517.0 - static_cast<double>(T);
    return static_cast<float>(r);
}

// The derivative of Solvef by n. T drops out, so the crests are the same for every temperature.
float CCCT2ColorCoord::Solveff(float n) {
    const double nd = n;
    return static_cast<float>(1311.0 * nd * nd + static_cast<double>(7202.0f * n) + 6831.0);
}

// The two zeros of Solveff: first the cubic's local maximum, about 7983 K, then its local minimum,
// about 1749 K. They are appended, so m_vecCrest has to be empty beforehand.
bool CCCT2ColorCoord::SolveCrest() {
    m_vecCrest.append(-4.2745523f);
    m_vecCrest.append(-1.2189642f);
    return true;
}

// i counts the crests from 1. The slope midway between them is negative, so the last line applies:
// a root lies left of the first crest when the cubic is above zero there, and right of the second
// when it is below zero there.
bool CCCT2ColorCoord::isSearchNewArea(int i, float T) const {
    if (i < 1 || i > m_vecCrest.size() || m_vecCrest.size() < 2) return false;
    const float F = Solvef(m_vecCrest[i - 1], T);
    const float D = Solveff((m_vecCrest[0] + m_vecCrest[1]) * 0.5f);
    if (D > 0.0f) return (F < 0.0f && i == 1) || (F > 0.0f && i == 2);
    return (F > 0.0f && i == 1) || (F < 0.0f && i == 2);
}

void CCCT2ColorCoord::SearchNewArea(float start, float step, float* out, float T) {
    const float F = Solvef(start, T);
    // The cubic runs away from every root on the searched side, so the step
    // ends well before it leaves the float range; the cap keeps it finite.
    for (int i = 0; i < 64 && Solvef(start + step, T) * F >= 0.0f; ++i) step *= 2.0f;
    if (out != nullptr) *out = start + step;
}

// At 4000 K both sides are searched, which gives a bracket from about -5.55 to 0.06 with three
// roots in it. At 25000 K only the right side is searched, and the left bound stays from the 4000
// K run.
bool CCCT2ColorCoord::AreaSolve(float T) {
    SolveCrest();
    const float nMax = m_vecCrest[0];
    const float nMin = m_vecCrest[1];
    if (Solvef(nMax, T) * Solvef(nMin, T) < 0.0f) {
        m_vecBracket.append(nMax);
        m_vecBracket.append(nMin);
    }
    for (int i = 0; i < m_vecCrest.size(); ++i) {
        if (!isSearchNewArea(i + 1, T)) continue;
        const float step = i == 0 ? -0.01f : 0.01f;
        float end = 0.0f;
        SearchNewArea(m_vecCrest[i], step, &end, T);
        if (m_vecBracket.size() <= i) m_vecBracket.resize(i + 1);
        m_vecBracket[i] = end;
    }
    return true;
}

void CCCT2ColorCoord::CalDivArea(QVector<float>& roots, float T) const {
    if (m_vecBracket.size() < 2) return;
    const float L = m_vecBracket[0];
    const float R = m_vecBracket[1];
    if (L >= R) return;
    const float h = (R - L) / 20.0f;
    float a = L;
    for (int guard = 0; guard < 1000; ++guard) {
        const float b = std::fmin(R, a + h);
        if (!(b > a)) break;
        const float Fa = Solvef(a, T);
        const float Fb = Solvef(b, T);
        float e = b;
        if (Fa * Fb < 0.0f) {
            float lo = a, hi = b, m = a;
            for (int it = 0; it < 200; ++it) {
                m = (lo + hi) * 0.5f;
                const float Fm = Solvef(m, T);
                if (static_cast<double>(hi - lo) <= 0.000001 || Fm == 0.0f) break;
                if (Solvef(lo, T) * Fm < 0.0f)
                    hi = m;
                else
                    lo = m;
            }
            roots.append(m);
            // Going on from just behind the root keeps it from being found twice.
            e = hi;
        } else if (Fa * Fb == 0.0f) {
            roots.append((a + b) * 0.5f);
        }
        if (!(R > e)) break;
        a = e;
    }
}

void CCCT2ColorCoord::CalcColorGamut() {
    QVector<float> a, b;
    AreaSolve(kLowT);
    CalDivArea(a, kLowT);
    m_vecCrest.clear();
    AreaSolve(kHighT);
    CalDivArea(b, kHighT);
    QVector<float> roots = a + b;
    for (int i = 1; i < roots.size(); ++i) {
        const float v = roots[i];
        int j = i - 1;
        while (j >= 0 && v < roots[j]) {
            roots[j + 1] = roots[j];
            --j;
        }
        roots[j + 1] = v;
    }
    // The sorted roots are about -5.52, -2.46, -0.26 and 1.48. No limit is crossed between
    // neighbouring roots, so the midpoint can decide for the whole interval: the outer two pass,
    // and the middle one, near 1790 K, is dropped.
    for (int k = 0; k + 1 < roots.size(); ++k) {
        const float mid = (roots[k] + roots[k + 1]) * 0.5f;
        const double f = static_cast<double>(Solvef(mid, 0.0f));
        if (static_cast<float>(f - 4000.0) > 0.0f && static_cast<float>(f - 25000.0) < 0.0f)
            m_vecAreas.append(SFloatArea{roots[k], roots[k + 1]});
    }
}
