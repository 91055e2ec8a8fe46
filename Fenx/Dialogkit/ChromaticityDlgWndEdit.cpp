// Picking and dragging the chart's points, and the constrained moves that
// keep an edited gamut inside the visible colours with its white point inside
// the triangle.
#include <QMouseEvent>
#include <cmath>

#include "ChromaGamutInterpolation.h"
#include "ChromaticityDlgWnd.h"
#include "EvenOdd.h"
#include "Line.h"
#include "Polygon.h"

namespace {

using P = CPointEx<float>;

// Moves p 0.0001 away from q along the line through both.
void Nudge(P& p, const P& q) {
    const float k = CLine::GetSlop(p, q);
    // Dividing by the root of k * k + 1 makes the whole step 0.0001 long whatever the slope: for k
    // = 0.75 the root is 1.25, so x moves by 0.00008 and y by 0.00006.
    const float d = 0.0001f / std::sqrt(k * k + 1.0f);
    if (p.m_x > q.m_x)
        p = P(p.m_x + d, p.m_y + k * d);
    else
        p = P(p.m_x - d, p.m_y - k * d);
}

// Each axis is compared on its own, so the tolerance is a square around the point, not a circle.
bool Same(const P& a, const P& b) {
    return std::fabs(a.m_x - b.m_x) < 0.0001f && std::fabs(a.m_y - b.m_y) < 0.0001f;
}

// The even-odd rule does not depend on the winding, so the corners may come clockwise or
// anticlockwise.
bool InTriangle(const P& p, const P t[3]) {
    return EvenOddInside(
        3, [t](int i) { return t[i].m_x; }, [t](int i) { return t[i].m_y; }, p.m_x, p.m_y);
}

// The white point may sit on a corner or inside the triangle.
bool WhiteValid(const P& w, const P t[3]) {
    // A white point on a corner lies on the outline, where an even-odd test may answer either way,
    // so the corners are compared separately.
    return Same(w, t[0]) || Same(w, t[1]) || Same(w, t[2]) || InTriangle(w, t);
}

// Lifts negative coordinates to zero; there is no upper clamp, as the locus test deals with points
// that are too far out.
P Raised(P p) {
    return P(std::max(0.0f, p.m_x), std::max(0.0f, p.m_y));
}

float Dist(const P& a, const P& b) {
    const float dx = a.m_x - b.m_x, dy = a.m_y - b.m_y;
    return std::sqrt(dx * dx + dy * dy);
}

// The line through p parallel to the given line.
CLine Parallel(const CLine& line, const P& p) {
    CLine out;
    out.CreateLine(line.GetSlop(), p);
    return out;
}

// Where the moved corner, slid parallel to the bisector of the angle at the
// white point, puts the white point on the edge it was about to leave.
bool BisectorPlacement(const P& w, const P& m, const P& o1, const P& o2, P& out) {
    const float far = Dist(o2, w);
    // With o2 on the white point there is no angle to bisect, and the next line would divide by
    // zero.
    if (far == 0.0f) return false;
    // e shortens or stretches the leg from w to o2 to the length of the leg to o1; the midpoint
    // between the two leg ends then lies on the bisector. With w (0.3, 0.3), o1 (0.3, 0.5) and o2
    // (0.7, 0.3), far is 0.4, e is 0.5, the scaled end is (0.5, 0.3) and d is (0.4, 0.4), so the
    // bisector has slope 1.
    const float e = Dist(w, o1) / far;
    const P d(((w.m_x + (o2.m_x - w.m_x) * e) + o1.m_x) / 2,
              ((w.m_y + (o2.m_y - w.m_y) * e) + o1.m_y) / 2);
    const CLine bisector(w, d);
    // If w lies midway on a straight line between o1 and the scaled end, d falls on w and gives
    // the bisector no direction.
    if (!bisector.IsValid()) return false;
    const CLine through = Parallel(bisector, m);
    // The corner has to land on the line through w and the other corner across the bisector. In
    // the example, m at (0.4, 0.5) is on o1's side; its line of slope 1 meets the line y = 0.3
    // through o2 and w at (0.2, 0.3), and the white point then sits on the edge from there to o2.
    const CLine edge = bisector.IsSameSide(m, o1) ? CLine(o2, w) : CLine(o1, w);
    if (!edge.IsValid()) return false;
    // This determinant is zero for parallel lines, which have no single crossing.
    const float det = through.A() * edge.B() - through.B() * edge.A();
    if (std::fabs(det) < FLT_EPSILON) return false;
    out = through & edge;
    return true;
}

}  // namespace

// Tests each edge, including the closing one from the last vertex to the first. out is written
// only on a crossing, and the last crossed edge in list order decides it, so callers preset it
// with the value to keep when nothing is crossed.
bool CChromaticityDlgWnd::GetCIEIntersection(const QList<CPointEx<float> >& polygon,
                                             CPointEx<float> a, CPointEx<float> b,
                                             CPointEx<float>& out) {
    const int n = polygon.size();
    if (n < 3) return false;
    bool crossed = false;
    for (int i = 0; i < n; ++i) {
        float x = 0, y = 0;
        if (CLine::GetSegmentCross(a, b, polygon[i], polygon[(i + 1) % n], x, y)) {
            out = P(x, y);
            crossed = true;
        }
    }
    // The crossing lies between a and b, so a step away from b leads back towards a. With a
    // inside, the result ends just within the outline instead of on it.
    if (crossed) Nudge(out, b);
    return crossed;
}

// Hands its result over in m_nearestPoint, which changes only on success, so callers read it
// straight after a true return.
bool CChromaticityDlgWnd::GetNearestPoint(CPointEx<float> white, CPointEx<float> moved,
                                          CPointEx<float> other1, CPointEx<float> other2) {
    P cross;
    if (!BisectorPlacement(white, moved, other1, other2, cross)) return false;
    if (!InLocus(cross)) {
        P limited = cross;
        if (GetCIEIntersection(Locus(), white, cross, limited)) cross = limited;
    }
    // A step further in the direction from moved to cross takes the white point off the edge and
    // just inside the triangle.
    Nudge(cross, moved);
    m_nearestPoint = QPointF(cross.m_x, cross.m_y);
    return true;
}

// Differs from GetNearestPoint in that it ignores the locus and leaves m_nearestPoint alone.
bool CChromaticityDlgWnd::GetNearestPoint2(CPointEx<float> white, CPointEx<float> moved,
                                           CPointEx<float> other1, CPointEx<float> other2,
                                           CPointEx<float>& out) {
    P cross;
    if (!BisectorPlacement(white, moved, other1, other2, cross)) return false;
    Nudge(cross, moved);
    out = cross;
    return true;
}

bool CChromaticityDlgWnd::GetWhiteIntersection(SChromaGroupInfo* group, CPointEx<float> white) {
    if (group == nullptr) return false;
    const P t[3] = {group->Point(0), group->Point(1), group->Point(2)};
    // Three corners on one vertical or horizontal line enclose no area, so there is no inside to
    // bring the white point into.
    const bool sameX =
        std::fabs(t[1].m_x - t[0].m_x) < 0.0001f && std::fabs(t[2].m_x - t[0].m_x) < 0.0001f;
    const bool sameY =
        std::fabs(t[1].m_y - t[0].m_y) < 0.0001f && std::fabs(t[2].m_y - t[0].m_y) < 0.0001f;
    if (sameX || sameY) return false;
    QPointF nearest(white.m_x, white.m_y);
    const CPolygon triangle(QPolygonF(QVector<QPointF>{
        QPointF(t[0].m_x, t[0].m_y), QPointF(t[1].m_x, t[1].m_y), QPointF(t[2].m_x, t[2].m_y)}));
    const bool moved = triangle.GetPointCloser(&nearest);
    if (moved) {
        P p(static_cast<float>(nearest.x()), static_cast<float>(nearest.y()));
        // Stepping away from the outside white point means crossing the outline into the triangle.
        Nudge(p, white);
        nearest = QPointF(p.m_x, p.m_y);
    }
    m_nearestPoint = nearest;
    return moved;
}

// Limits the current point of the current group to where the segment from
// start (given, or the region's centre) to it leaves the region.
bool CChromaticityDlgWnd::LimitToRegion(QList<CPointEx<float> >& region, CPointEx<float>& point,
                                        bool fromCentre) {
    // The segment ends at the stored corner, not at the point argument, which only receives the
    // result and keeps its value on failure. Index 3 is refused because it is the white point, the
    // default start itself.
    const SChromaGroupInfo* group = m_groups.value(m_nCurGroup, nullptr);
    if (region.size() < 3 || m_nCurGroup < 0 || group == nullptr || m_nCurPoint < 0 ||
        m_nCurPoint > 2)
        return false;
    P start = group->Point(3);
    // This is the mean of the vertices, not the centre of area, so closely spaced vertices pull it
    // their way; in a convex region it still lies inside.
    if (fromCentre) {
        float sx = 0, sy = 0;
        for (const P& p : region) {
            sx += p.m_x;
            sy += p.m_y;
        }
        start = P(sx / region.size(), sy / region.size());
    }
    P out = point;
    if (!GetCIEIntersection(region, start, group->Point(m_nCurPoint), out)) return false;
    point = out;
    return true;
}

bool CChromaticityDlgWnd::GetFeasibleRegionNearstPoint(QList<CPointEx<float> >& region,
                                                       CPointEx<float>& point) {
    return LimitToRegion(region, point, false);
}

bool CChromaticityDlgWnd::GetFeasibleRegionNearstPoint2(QList<CPointEx<float> >& region,
                                                        CPointEx<float>& point) {
    return LimitToRegion(region, point, true);
}

// index chooses the point for the locus test only; the white point must fit the triangle whichever
// point is asked about.
bool CChromaticityDlgWnd::IsPointInRegion(SChromaGroupInfo* group, int index) {
    if (group == nullptr || index < 0 || index > 3) return false;
    if (!InLocus(Raised(group->Point(index)))) return false;
    const P t[3] = {group->Point(0), group->Point(1), group->Point(2)};
    return WhiteValid(group->Point(3), t);
}

bool CChromaticityDlgWnd::ReCalRGB(SChromaGroupInfo* group, int index) {
    if (group == nullptr) return false;
    P t[3];
    for (int i = 0; i < 3; ++i) {
        t[i] = Raised(group->Point(i));
        group->SetPoint(i, t[i]);
    }
    // No point to bring in (a drag has already placed its own): the corners
    // are only raised, and callers must not fall back to an older white.
    if (index < 0 || index > 3) return true;
    const P white = group->Point(3);
    P p = index < 3 ? t[index] : Raised(white);
    if (!InLocus(p)) {
        // A white point outside the locus is refused and stays as it was, but the corners keep the
        // raised values stored above.
        if (index == 3) return false;
        P limited = p;
        if (GetCIEIntersection(Locus(), white, p, limited)) p = limited;
    }
    if (index < 3) {
        // Testing with the unlimited corner is enough: p lies between it and the white point, and
        // a white point inside a triangle stays inside when a corner slides towards it.
        if (WhiteValid(white, t)) {
            group->SetPoint(index, p);
        } else {
            // Picks the two corners other than index: 0 gives 1 and 2, 1 gives 0 and 2, 2 gives 0
            // and 1.
            const P o1 = t[index == 0 ? 1 : 0];
            const P o2 = t[index == 2 ? 1 : 2];
            if (GetNearestPoint(white, t[index], o1, o2))
                group->SetPoint(index, P(static_cast<float>(m_nearestPoint.x()),
                                         static_cast<float>(m_nearestPoint.y())));
        }
        return true;
    }
    if (WhiteValid(p, t))
        group->SetPoint(3, p);
    else if (GetWhiteIntersection(group, p))
        group->SetPoint(
            3, P(static_cast<float>(m_nearestPoint.x()), static_cast<float>(m_nearestPoint.y())));
    return true;
}

bool CChromaticityDlgWnd::ReCalCMY(SChromaGroupInfo* group) {
    if (group == nullptr) return false;
    // Points 0 to 2 are the midpoints of the RGB triangle's sides here, so a corner is the sum of
    // the two midpoints next to it less the opposite one. Corner x values 0.64, 0.30 and 0.15 have
    // midpoints 0.225, 0.395 and 0.47, and 0.395 + 0.47 - 0.225 gives 0.64 back.
    const P c = group->Point(0), m = group->Point(1), y = group->Point(2);
    P rgb[3] = {Raised(P(m.m_x + y.m_x - c.m_x, m.m_y + y.m_y - c.m_y)),
                Raised(P(c.m_x + y.m_x - m.m_x, c.m_y + y.m_y - m.m_y)),
                Raised(P(c.m_x + m.m_x - y.m_x, c.m_y + m.m_y - y.m_y))};
    const P computed[3] = {rgb[0], rgb[1], rgb[2]};
    // Until the midpoints are written at the end, the group holds RGB corners, which is why the
    // early exit has to put c, m and y back.
    for (int i = 0; i < 3; ++i) group->SetPoint(i, rgb[i]);
    const P white = Raised(group->Point(3));
    if (!InLocus(white)) {
        group->SetPoint(0, c);
        group->SetPoint(1, m);
        group->SetPoint(2, y);
        return false;
    }
    // A corner already limited serves as a neighbour for the ones after it, so the order affects
    // the result; the white test keeps using the unlimited copy in computed.
    for (int i = 2; i >= 0; --i) {
        const P x = Raised(rgb[i]);
        if (InLocus(x)) continue;
        P limited = x;
        GetCIEIntersection(Locus(), white, x, limited);
        if (WhiteValid(white, computed)) {
            rgb[i] = limited;
        } else {
            const P o1 = rgb[i == 0 ? 1 : 0];
            const P o2 = rgb[i == 2 ? 1 : 2];
            if (GetNearestPoint(white, x, o1, o2))
                rgb[i] = P(static_cast<float>(m_nearestPoint.x()),
                           static_cast<float>(m_nearestPoint.y()));
        }
    }
    group->SetPoint(0, P((rgb[1].m_x + rgb[2].m_x) / 2, (rgb[1].m_y + rgb[2].m_y) / 2));
    group->SetPoint(1, P((rgb[0].m_x + rgb[2].m_x) / 2, (rgb[0].m_y + rgb[2].m_y) / 2));
    group->SetPoint(2, P((rgb[0].m_x + rgb[1].m_x) / 2, (rgb[0].m_y + rgb[1].m_y) / 2));
    return true;
}

bool CChromaticityDlgWnd::HitTest(const QPoint& position, int& group, int& point) const {
    group = -1;
    point = -1;
    // The grab box grows with the chart: at m_fScale 600, r is 6, and a point at x = 100.4 is hit
    // from 94 to 106.
    const float r = m_fScale / 100;
    bool hit = false;
    for (auto it = m_groups.constBegin(); it != m_groups.constEnd(); ++it) {
        for (int i = 0; i < 4; ++i) {
            const QPointF p = ToPixel(it.value()->Point(i));
            const float left = std::round(static_cast<float>(p.x()) - r);
            const float top = std::round(static_cast<float>(p.y()) - r);
            const int right = static_cast<int>(left + 2 * r);
            const int bottom = static_cast<int>(top + 2 * r);
            if (position.x() < left || position.x() > right || position.y() < top ||
                position.y() > bottom)
                continue;
            // Where boxes overlap, the first hit stands until an editable point is found, and a
            // later editable one replaces it; a fixed point thus never hides an editable one.
            if (!hit || it.value()->Editable(i)) {
                group = it.key();
                point = i;
                hit = true;
            }
        }
    }
    return hit;
}

void CChromaticityDlgWnd::mousePressEvent(QMouseEvent* event) {
    setFocus();
    if (event->button() != Qt::LeftButton) return;
    int group = -1, point = -1;
    if (!HitTest(event->pos(), group, point)) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_nCurGroup = group;
    m_nCurPoint = point;
    m_bDraggable = m_groups.value(group)->Editable(point);
    m_bPressed = true;
    if (m_bDraggable) {
        m_bDragging = true;
        setCursor(Qt::SizeAllCursor);
    } else {
        // Without a current group, moves with the button held leave the fixed point alone.
        m_nCurGroup = -1;
        setCursor(Qt::ArrowCursor);
    }
    update();
}

void CChromaticityDlgWnd::mouseMoveEvent(QMouseEvent* event) {
    m_mousePos = event->localPos().toPoint();
    if (event->buttons() & Qt::LeftButton) {
        SChromaGroupInfo* group = m_groups.value(m_nCurGroup, nullptr);
        if (!m_bDraggable || m_nCurGroup < 0 || group == nullptr) return;
        CalcCurrentPoint(QPointF(m_mousePos), group);
        bool accepted = false;
        // The slot answers through accepted, so it has to run before the emit returns, as a direct
        // connection does.
        emit OnPositionChangeSignal(m_nCurGroup, m_nCurPoint, accepted);
        if (!accepted && m_nCurPoint >= 0 && m_nCurPoint <= 2)
            group->SetPoint(m_nCurPoint, P(static_cast<float>(m_nearestPoint.x()),
                                           static_cast<float>(m_nearestPoint.y())));
        update();
        return;
    }
    int group = -1, point = -1;
    if (!HitTest(m_mousePos, group, point)) {
        m_nCurGroup = -1;
        m_nCurPoint = point;
    } else {
        m_nCurGroup = group;
        m_nCurPoint = point;
        m_bDraggable = m_groups.value(group)->Editable(point);
    }
    setCursor(Qt::ArrowCursor);
    update();
}

void CChromaticityDlgWnd::mouseReleaseEvent(QMouseEvent*) {
    m_nCurGroup = -1;
    m_nCurPoint = -1;
    m_bDraggable = false;
    m_bDragging = false;
    setCursor(Qt::ArrowCursor);
}

void CChromaticityDlgWnd::leaveEvent(QEvent*) {
    update();
}

void CChromaticityDlgWnd::CalcCurrentPoint(const QPointF& position, SChromaGroupInfo* group) {
    if (group == nullptr) return;
    const P white = group->Point(3);
    P target = Raised(ToChroma(position));
    if (!InLocus(target)) {
        P limited = target;
        if (GetCIEIntersection(Locus(), white, target, limited)) target = limited;
    }
    setCursor(Qt::SizeAllCursor);
    const P t[3] = {group->Point(0), group->Point(1), group->Point(2)};
    if (m_nCurPoint >= 0 && m_nCurPoint <= 2) {
        // The move is tried on a copy, so the group keeps its old corner until a valid place is
        // known.
        P candidate[3] = {t[0], t[1], t[2]};
        candidate[m_nCurPoint] = target;
        if (WhiteValid(white, candidate)) {
            group->SetPoint(m_nCurPoint, target);
        } else {
            const P o1 = t[m_nCurPoint == 0 ? 1 : 0];
            const P o2 = t[m_nCurPoint == 2 ? 1 : 2];
            if (GetNearestPoint(white, target, o1, o2))
                group->SetPoint(m_nCurPoint, P(static_cast<float>(m_nearestPoint.x()),
                                               static_cast<float>(m_nearestPoint.y())));
        }
        return;
    }
    if (m_nCurPoint != 3) return;
    if (WhiteValid(target, t)) {
        group->SetPoint(3, target);
        return;
    }
    if (!GetWhiteIntersection(group, target)) return;
    const P nearest(static_cast<float>(m_nearestPoint.x()), static_cast<float>(m_nearestPoint.y()));
    // A result within 0.0001 of a corner on both axes takes the corner's exact value, which
    // WhiteValid accepts without the triangle test.
    for (const P& corner : t) {
        if (Same(corner, nearest)) {
            group->SetPoint(3, corner);
            return;
        }
    }
    group->SetPoint(3, nearest);
}
