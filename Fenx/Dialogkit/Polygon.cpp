/*
 * Computes the convex hull of a point set, tests a vertex ring for convexity and moves outside
 * points towards the polygon. The vertices live in the QPolygonF base, while a separate source
 * list, when filled, is what the hull is computed from. GetPointCloser picks the convex or concave
 * search by the convexity test; both leave a point already inside unchanged and otherwise finish
 * with a tiny step towards the mean of the vertices.
 */
#include "Polygon.h"

#include <cfloat>
#include <cmath>
#include <utility>

#include "Line.h"

namespace {

CPointEx<float> ToF(const QPointF& p) {
    return CPointEx<float>(static_cast<float>(p.x()), static_cast<float>(p.y()));
}

float DistF(const QPointF& a, const QPointF& b) {
    const float dx = static_cast<float>(a.x() - b.x());
    const float dy = static_cast<float>(a.y() - b.y());
    return std::sqrt(dx * dx + dy * dy);
}

// One step of 0.00001 from e towards m along the line through both.
QPointF StepTowards(const QPointF& e, const QPointF& m) {
    const CPointEx<float> ef = ToF(e), mf = ToF(m);
    // With slope s, a step of t in x and s*t in y has length t * sqrt(s*s + 1), hence the
    // division. For s = 0.75 the root is 1.25, giving 0.000008 in x and 0.000006 in y. The slope
    // has no direction, so the x order of the points picks the sign.
    const float s = CLine::GetSlop(ef, mf);
    const float t = 0.00001f / std::sqrt(s * s + 1.0f);
    if (mf.m_x <= ef.m_x) return QPointF(e.x() - t, e.y() - s * t);
    return QPointF(e.x() + t, e.y() + s * t);
}

double Cross(const QPointF& o, const QPointF& a, const QPointF& b) {
    // Positive when o, a, b turn counter-clockwise with y upwards, 0 when they are in line.
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

}  // namespace

CPolygon::CPolygon(const QPolygonF& polygon) : QPolygonF(polygon) {}

// The one constructor that fills the source list; after the others GrahamScan falls back to the
// vertices.
CPolygon::CPolygon(const QVector<QPointF>& points) : QPolygonF(points), m_vecSource(points) {}

// QPolygonF closes the rectangle by repeating its first corner, so there are five vertices.
CPolygon::CPolygon(const QRectF& rect) : QPolygonF(rect) {}

CPolygon::CPolygon(int n) : QPolygonF(n > 0 ? n : 0) {}

bool CPolygon::GrahamScan() {
    // Taken as a copy because both the source and the vertices are replaced or cleared below.
    const QVector<QPointF> given = m_vecSource.isEmpty() ? QVector<QPointF>(*this) : m_vecSource;
    auto fail = [this]() {
        m_vecSource.clear();
        clear();
        return false;
    };
    // A repeated point adds nothing to the hull and would stand in it twice.
    QVector<QPointF> pts;
    for (const QPointF& p : given)
        if (!pts.contains(p)) pts << p;
    const int n = pts.size();
    if (n < 3) return fail();
    // The lowest point, leftmost on a tie, is certain to be a hull corner, and all other points
    // lie within a half turn around it.
    int pivot = 0;
    for (int i = 1; i < n; ++i) {
        if (pts[i].y() < pts[pivot].y() ||
            (pts[i].y() == pts[pivot].y() && pts[i].x() < pts[pivot].x()))
            pivot = i;
    }
    std::swap(pts[0], pts[pivot]);
    const QPointF p0 = pts[0];
    // Selection sort by angle around the pivot. A positive w means point i comes before the
    // current best: with the pivot at (0,0), (1,0) against (0,1) gives 1. At equal angles the
    // nearer point goes first, so a farther one can later push it off the stack.
    for (int t = 1; t <= n - 2; ++t) {
        int best = t;
        for (int i = t + 1; i < n; ++i) {
            const double w = (pts[i].x() - p0.x()) * (pts[best].y() - p0.y()) -
                             (pts[i].y() - p0.y()) * (pts[best].x() - p0.x());
            if (w > 0.0 || (w == 0.0 && DistF(pts[i], p0) < DistF(pts[best], p0))) best = i;
        }
        std::swap(pts[t], pts[best]);
    }
    QVector<QPointF> stack;
    stack << pts[0] << pts[1] << pts[2];
    for (int i = 3; i < n; ++i) {
        const QPointF& pi = pts[i];
        // Points on one line with the pivot may all go: the pivot stays.
        while (stack.size() >= 2) {
            const QPointF& s0 = stack[stack.size() - 1];
            const QPointF& s1 = stack[stack.size() - 2];
            const double w =
                (pi.x() - s1.x()) * (s0.y() - s1.y()) - (pi.y() - s1.y()) * (s0.x() - s1.x());
            // A left turn from s1 over s0 to pi gives a negative w and keeps s0; a right turn or a
            // straight line removes it. For (0,0), (1,0), (1,1) w is -1 and (1,0) stays.
            if (w < 0.0) break;
            stack.removeLast();
        }
        stack << pi;
    }
    // A hull without area: every point on one line.
    bool area = false;
    for (int i = 2; i < stack.size() && !area; ++i)
        area = Cross(stack[0], stack[1], stack[i]) != 0.0;
    if (!area) return fail();
    // The source becomes the hull too, so another scan starts from the hull and not from the
    // points first given.
    m_vecSource = stack;
    QPolygonF::operator=(QPolygonF(stack));
    Q_ASSERT(IsConvex());
    return true;
}

bool CPolygon::IsConvex() const {
    const int n = size();
    if (n < 2) return true;
    float reference = 0.0f;
    bool first = true;
    for (int i = 2; i <= n; ++i) {
        const QPointF& a = at(i - 2);
        const QPointF& b = at(i - 1);
        const QPointF& c = at(i % n);
        const float d1 = static_cast<float>(c.y() - b.y());
        const float d2 = static_cast<float>(b.x() - a.x());
        const float d3 = static_cast<float>(b.y() - a.y());
        const float d4 = static_cast<float>(c.x() - b.x());
        // The sign tells the turning direction at b. Each later turn is compared with the first,
        // so both clockwise and counter-clockwise rings pass, and a straight corner with turn 0
        // does not count against convexity.
        const float turn = d1 * d2 - d3 * d4;
        if (first) {
            reference = turn;
            first = false;
        } else if (turn * reference < 0.0f) {
            return false;
        }
    }
    return true;
}

bool CPolygon::GetPointCloser(QPointF* point) const {
    // A null point is not checked here; both searches refuse it themselves.
    if (size() >= 2 && !IsConvex()) return GetPointCloser2Concave(point);
    return GetPointCloser2Convex(point);
}

bool CPolygon::GetPointCloser2Convex(QPointF* point) const {
    if (point == nullptr) return false;
    if (containsPoint(*point, Qt::WindingFill)) return true;
    const int n = size();
    if (n == 0) return false;
    double mx = 0.0, my = 0.0;
    for (const QPointF& v : *this) {
        mx += v.x();
        my += v.y();
    }
    // The mean of the vertices lies within a convex polygon, so the segment from it to an outside
    // point shows which edge faces the point.
    const QPointF m(mx / n, my / n);
    const CPointEx<float> mf = ToF(m), pf = ToF(*point);
    for (int k = 0; k < n; ++k) {
        const QPointF& a = at(k);
        const QPointF& b = at((k + 1) % n);
        if (!CLine::IsCross(mf, pf, ToF(a), ToF(b))) continue;
        bool ok = false;
        const CPointEx<float> foot = CLine(ToF(a), ToF(b)).GetFootPoint(pf, &ok);
        if (ok) {
            const QPointF q = StepTowards(QPointF(foot.m_x, foot.m_y), m);
            // The foot may fall beyond the end of the edge; then the nearer corner is used
            // instead. In the unit square, (2,0.5) has its foot at (1,0.5) and moves to
            // (0.99999,0.5).
            if (containsPoint(q, Qt::WindingFill)) {
                *point = q;
                return true;
            }
        }
        const QPointF& corner = DistF(*point, a) < DistF(*point, b) ? a : b;
        *point = StepTowards(corner, m);
        return true;
    }
    // No edge was crossed, and the point is left unchanged.
    return false;
}

bool CPolygon::GetPointCloser2Concave(QPointF* point) const {
    if (point == nullptr || isEmpty()) return false;
    if (containsPoint(*point, Qt::WindingFill)) return true;
    const int n = size();
    // Starting from the nearest vertex guarantees a result even when no edge offers a closer foot.
    QPointF v = at(0);
    float best = DistF(*point, v);
    for (int k = 1; k < n; ++k) {
        const float d = DistF(*point, at(k));
        if (d < best) {
            best = d;
            v = at(k);
        }
    }
    const CPointEx<float> pf = ToF(*point);
    for (int k = 0; k < n; ++k) {
        const QPointF& a = at(k);
        const QPointF& b = at((k + 1) % n);
        bool ok = false;
        const CPointEx<float> foot = CLine(ToF(a), ToF(b)).GetFootPoint(pf, &ok);
        // Equal neighbours, such as the closing point of a closed ring and its first vertex, form
        // no line and are skipped.
        if (!ok) continue;
        const QPointF f(foot.m_x, foot.m_y);
        const float d = DistF(*point, f);
        const double lo = std::min(a.x(), b.x()), hi = std::max(a.x(), b.x());
        // The foot is on the edge's line, so for an edge that is not vertical an x between the two
        // ends puts it on the edge itself.
        if (d < best && f.x() >= lo && f.x() <= hi) {
            best = d;
            v = f;
        }
    }
    double mx = 0.0, my = 0.0;
    for (const QPointF& p : *this) {
        mx += p.x();
        my += p.y();
    }
    *point = StepTowards(v, QPointF(mx / n, my / n));
    return true;
}

QPointF CPolygon::MakePointCloser(QPointF& point, const QPointF& target) const {
    // The argument is not modified despite the non-const reference; the moved point is only in the
    // return value.
    return StepTowards(point, target);
}
