/*
 * Mouse events turn pixels into curve coordinates, find the curve or control point under them, and
 * select, add, delete or drag points in the lists of `m_points`. An edit then copies the current
 * curve's list into the working arrays `m_ctrlX` and `m_ctrlY` and resamples it into `m_samples`
 * and `m_detail`. The sampling step reads the working arrays and not the list, so
 * `CaculateCtrlPoint` must run for the same curve before `CaculateGammaPoint`. Drawing goes into
 * an off-screen pixmap that `paintEvent` copies to the widget, so a changed state shows only after
 * `Draw`.
 */
#include "GammaCurveWnd.h"

#include <QCursor>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "CustomFont.h"
#include "Spline.h"

namespace {

const QColor kBackground(50, 50, 50);
const QColor kText(200, 200, 200);
// The order matters: later curves are painted over earlier ones, and `HitTest` lets later ones win
// in the same way.
constexpr int kCurves[4] = {enGammaLineRGB, enGammaLineR, enGammaLineG, enGammaLineB};
constexpr float kReferenceGammas[4] = {2.2f, 2.4f, 2.6f, 2.8f};

// The picture is fitted into 20 x 20 pixels, and the hot spot (10, 10) is the centre of that box.
QCursor PictureCursor(const QString& path) {
    const QPixmap pic = QPixmap(path).scaled(20, 20, Qt::KeepAspectRatio, Qt::FastTransformation);
    return QCursor(pic, 10, 10);
}

}  // namespace

CGammaCurveWnd::CGammaCurveWnd(QWidget* parent) : QWidget(parent) {
    setStyleSheet("background-color:rgb(45,45,45); color:white;");
    // Without tracking, move events would come only while a button is down, and `mouseMoveEvent`
    // could not change the cursor on hover.
    setMouseTracking(true);
    // At least 1 x 1 pixel, because a painter cannot open on a null pixmap.
    m_pixmap = QPixmap(size().expandedTo(QSize(1, 1)));
    m_pixmap.fill(kBackground);
    m_gridPen = QPen(QBrush(QColor(100, 100, 100)), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    m_gridPen.setCosmetic(true);
    m_referencePen =
        QPen(QBrush(QColor(180, 180, 180)), 0, Qt::CustomDashLine, Qt::SquareCap, Qt::BevelJoin);
    m_referencePen.setDashPattern({1, 1});
    m_referencePen.setCosmetic(true);
    // The arrays get their full size here and are only overwritten afterwards. Pointers from
    // `GetGammaPoint` and `GetGammaPointDetail` therefore stay valid as long as the widget lives.
    for (int i = 0; i < 4; ++i) {
        m_samples[i].assign(kSamples, 0.0);
        m_detail[i].assign(kSamples, 0.0);
    }
    RefreshDrawRect();
}

// Turns a curve's bit into its array index. Zero and combined bits, such as 3 for RGB and red
// together, give -1.
int CGammaCurveWnd::Slot(int curve) {
    switch (curve) {
        case enGammaLineRGB:
            return 0;
        case enGammaLineR:
            return 1;
        case enGammaLineG:
            return 2;
        case enGammaLineB:
            return 3;
        default:
            return -1;
    }
}

bool CGammaCurveWnd::IsCanAddCtrlPoint() const {
    return m_nCurCurve != 0 && m_nCtrlCount >= 0 && m_nCtrlCount < kMaxPoints;
}

// With three points one can go and the two ends remain, the fewest that `CaculateGammaPoint`
// accepts.
bool CGammaCurveWnd::IsCanDelCtrlPoint() const {
    return m_nCurCurve != 0 && m_nCtrlCount >= 3;
}

QList<QPointF>* CGammaCurveWnd::GetCtrlPtArray(EGammalineShow curve) {
    const int s = Slot(curve);
    return s < 0 ? nullptr : &m_points[s];
}

double* CGammaCurveWnd::GetGammaPoint(EGammalineShow curve) {
    const int s = Slot(curve);
    return s < 0 ? nullptr : m_samples[s].data();
}

double* CGammaCurveWnd::GetGammaPointDetail(EGammalineShow curve) {
    const int s = Slot(curve);
    return s < 0 ? nullptr : m_detail[s].data();
}

// Each output may be null. The position is left untouched when no valid point is selected, so the
// caller should set it beforehand.
void CGammaCurveWnd::GetCurCtrlLineAndPt(int* curve, int* point, QPointF* position) const {
    if (curve) *curve = m_nCurCurve;
    if (point) *point = m_nCurPoint;
    if (position && m_nCurPoint >= 0 && m_nCurPoint < m_nCtrlCount &&
        size_t(m_nCurPoint) < m_ctrlX.size())
        *position = QPointF(float(m_ctrlX[m_nCurPoint]), float(m_ctrlY[m_nCurPoint]));
}

// Curve 0 means no selection. A change of curve is signalled as 1, a change of the point alone as
// 0, and a point index past the end becomes -1.
void CGammaCurveWnd::SetCurCtrlLineAndPt(int curve, int point) {
    if (curve != 0 && Slot(curve) < 0) return;
    if (curve != m_nCurCurve) {
        m_nCurCurve = curve;
        if (curve == 0) {
            m_nCtrlCount = -1;
            m_ctrlX.clear();
            m_ctrlY.clear();
            m_nCurPoint = -1;
        } else {
            // The call comes before the point is set: it updates `m_nCtrlCount`, which the next
            // line compares with, and it may itself move `m_nCurPoint`.
            CaculateCtrlPoint(EGammalineShow(curve));
            m_nCurPoint = point < m_nCtrlCount ? point : -1;
        }
        emit CurveOperatingSignal(1);
        return;
    }
    // The working copy may hold another curve's points after a full
    // recalculation: the current curve's are loaded again.
    if (curve != 0) CaculateCtrlPoint(EGammalineShow(curve));
    if (point != m_nCurPoint) {
        m_nCurPoint = point < m_nCtrlCount ? point : -1;
        emit CurveOperatingSignal(0);
    }
}

void CGammaCurveWnd::CaculateCtrlPoint(EGammalineShow curve) {
    const int s = Slot(curve);
    if (s < 0) return;
    m_nCtrlCount = m_points[s].size();
    // The count is already 0 here, so a spline calculation is refused and the old coordinates left
    // in the arrays are not used.
    if (m_points[s].isEmpty()) return;
    m_ctrlX.clear();
    m_ctrlY.clear();
    for (const QPointF& p : m_points[s]) {
        m_ctrlX.push_back(p.x());
        m_ctrlY.push_back(p.y());
    }
    // A selection past the end moves to the middle: with index 7 and 5 points left it becomes 2.
    if (m_nCurPoint >= m_nCtrlCount) m_nCurPoint = m_nCtrlCount / 2;
}

// Samples either the pure power function or a curve through the working points. Results are built
// in local vectors and copied at the very end, which is how a failure leaves the stored samples as
// they were.
bool CGammaCurveWnd::CaculateGammaPoint(EGammalineShow curve, int count, bool standard,
                                        float gamma) {
    const int s = Slot(curve);
    if (s < 0) return false;
    // Counts calls, failed ones included. The first four, enough for one initial pass over all
    // curves, send no signal; from the fifth on, a success emits 3.
    const int before = m_nCalculations++;
    // A smaller count replaces just the first n samples and leaves the rest. A single sample would
    // make the divisor n - 1 zero.
    const int n = std::min(count, int(kSamples));
    if (n < 2) return false;
    std::vector<double> whole(n), quarter(n);
    if (standard) {
        for (int i = 0; i < n; ++i) {
            whole[i] = std::pow(float(i) / float(n - 1), gamma);
            // The same number of samples covers x from 0 to 0.25. With gamma 2.2 the last one is
            // 0.25^2.2, about 0.047, which fits under the 0.05 that the detail view shows.
            quarter[i] = std::pow(0.25f * float(i) / float(n - 1), gamma);
        }
    } else {
        const int m = m_nCtrlCount;
        if (m < 2 || m_ctrlX.size() < size_t(m) || m_ctrlY.size() < size_t(m)) return false;
        const double* x = m_ctrlX.data();
        const double* y = m_ctrlY.data();
        // Guards the division for `s0` below. Written as a negated comparison, it also refuses
        // NaN.
        if (!(x[1] > x[0])) return false;
        std::vector<double> u(n), v(n);
        for (int i = 0; i < n; ++i) {
            u[i] = float(i) / float(n - 1);
            v[i] = 0.25f * float(i) / float(n - 1);
        }
        const float s0 = float(y[1] - y[0]) / float(x[1] - x[0]);
        // Two points give a straight line without a spline. For (0, 0) and (1, 0.5) the slope is
        // 0.5, so the last quarter sample is 0.125.
        if (m == 2) {
            for (int i = 0; i < n; ++i) {
                whole[i] = y[0] + double(s0) * u[i];
                quarter[i] = y[0] + double(s0) * v[i];
            }
        } else {
            // A first segment much steeper than a later one would make the
            // spline swing below its start: it then starts flat.
            float start = s0;
            for (int k = m - 2; k >= 1; --k) {
                const float dx = float(x[k + 1] - x[k]);
                const float slope = dx != 0.0f ? float(y[k + 1] - y[k]) / dx : 0.0f;
                // Steeper means more than 10 percent above a later slope; a flat later segment
                // counts when the first one rises. For (0, 0), (0.5, 0.8), (1, 1) the slopes are
                // 1.6 and 0.4, the ratio is 4, and the start slope becomes 0.
                const bool steeper = slope != 0.0f ? s0 / slope - 1.0f > 0.1f : s0 > 0.0f;
                if (steeper) start = 0.0f;
            }
            const float dxEnd = float(x[m - 1] - x[m - 2]);
            // The curve ends with the slope of its last segment, or flat if that segment has no
            // width.
            const float end = dxEnd != 0.0f ? float(y[m - 1] - y[m - 2]) / dxEnd : 0.0f;
            try {
                SplineSpace::Spline spline(x, y, m, SplineSpace::GivenFirstOrder, start, end);
                spline.MultiPointInterp(u.data(), n, whole.data());
                spline.MultiPointInterp(v.data(), n, quarter.data());
            } catch (const SplineSpace::SplineFailure&) {
                return false;
            }
        }
    }
    std::copy(whole.begin(), whole.end(), m_samples[s].begin());
    std::copy(quarter.begin(), quarter.end(), m_detail[s].begin());
    if (before >= 4) emit CurveOperatingSignal(3);
    return true;
}

// Mask 5 handles RGB and green. The working arrays are left holding the last curve handled, here
// green, whichever curve is current.
void CGammaCurveWnd::InitialWndData(int mask, bool standard, float gamma) {
    for (int curve : kCurves) {
        if (!(mask & curve)) continue;
        CaculateCtrlPoint(EGammalineShow(curve));
        CaculateGammaPoint(EGammalineShow(curve), kSamples, standard, gamma);
    }
}

// Needs a current curve, since `GetCtrlPtArray` gives null for 0; the callers check this first.
// The 2.2 has no effect, as gamma is read only in standard mode.
bool CGammaCurveWnd::Recalculate(const QList<QPointF>& before, int pointBefore) {
    const EGammalineShow curve = EGammalineShow(m_nCurCurve);
    CaculateCtrlPoint(curve);
    if (CaculateGammaPoint(curve, kSamples, false, 2.2f)) return true;
    *GetCtrlPtArray(curve) = before;
    // The failed attempt may have moved the selection, so it is put back before the restored list
    // is loaded again.
    m_nCurPoint = pointBefore;
    CaculateCtrlPoint(curve);
    return false;
}

// Inserts a point between two existing ones and selects it. Unlike `DeleteCtrlPt` it does not emit
// 1 itself; `mousePressEvent` does so after a success.
bool CGammaCurveWnd::AddCtrlPt(QPointF point) {
    const double x = point.x(), y = point.y();
    if (!(x > 0 && x < 1 && y >= 0 && y <= 1) || m_nCurCurve == 0) return false;
    QList<QPointF>& list = *GetCtrlPtArray(EGammalineShow(m_nCurCurve));
    // The stored records hold 16 points.
    if (list.size() >= kMaxPoints) return false;
    int k = 0;
    while (k < list.size() && list[k].x() < x) ++k;
    // k is the first point at or right of x. A point before the first or after the last one is
    // refused, so the ends stay the ends.
    if (k == 0 || k >= m_nCtrlCount || k >= list.size()) return false;
    // Both neighbours must be at least `kMinGap` away. Between 0.5 and 0.52 nothing fits: x would
    // have to be at least 0.5125 and at most 0.5075.
    if (x < list[k - 1].x() + kMinGap || x > list[k].x() - kMinGap) return false;
    const QList<QPointF> before = list;
    const int pointBefore = m_nCurPoint;
    list.insert(k, point);
    m_nCurPoint = k;
    if (!Recalculate(before, pointBefore)) return false;
    // A full list ends add mode.
    if (list.size() >= kMaxPoints) m_nMouseState = 0;
    Draw();
    return true;
}

// The first and last points cannot be deleted, so a list of two refuses every index.
bool CGammaCurveWnd::DeleteCtrlPt(int index) {
    if (m_nCurCurve == 0) return false;
    QList<QPointF>& list = *GetCtrlPtArray(EGammalineShow(m_nCurCurve));
    if (index <= 0 || index >= list.size() - 1) return false;
    const QList<QPointF> before = list;
    const int pointBefore = m_nCurPoint;
    list.removeAt(index);
    // The selection follows its point: with 4 selected, deleting 2 makes it 3, and deleting 4
    // clears it.
    if (m_nCurPoint == index)
        m_nCurPoint = -1;
    else if (m_nCurPoint > index)
        --m_nCurPoint;
    if (!Recalculate(before, pointBefore)) return false;
    // Only the ends are left, so delete mode has nothing more to do.
    if (list.size() <= 2) m_nMouseState = 0;
    emit CurveOperatingSignal(1);
    Draw();
    return true;
}

// Maps a pixel to curve units with y pointing up. In a plot 200 pixels wide, 50 pixels from the
// left is 0.25 in the full view and 0.0625 in the detail view. Pixels outside the plot give values
// outside the range; callers must limit them.
void CGammaCurveWnd::TransformPt(QPoint pixel, QPointF& out) const {
    const float xmax = float(XMax()), ymax = float(YMax());
    const float pw = float(m_plotRect.right() - m_plotRect.left());
    const float ph = float(m_plotRect.bottom() - m_plotRect.top());
    const float x = pw != 0 ? xmax * float(pixel.x() - m_plotRect.left()) / pw : 0.0f;
    const float y = ph != 0 ? ymax - float(pixel.y() - m_plotRect.top()) * ymax / ph : 0.0f;
    out = QPointF(x, y);
}

// Tests the stored samples, not the lines between them. They lie close together: in a plot 400
// pixels wide, a box of 8 pixels spans about 41 of them.
bool CGammaCurveWnd::HitLine(EGammalineShow curve, const QRectF& box) const {
    const int s = Slot(curve);
    if (s < 0) return false;
    const std::vector<double>& values = m_bShowDetail ? m_detail[s] : m_samples[s];
    const double xmax = XMax();
    for (int i = 0; i < kSamples; ++i) {
        if (box.contains(QPointF(xmax * i / (kSamples - 1), values[i]))) return true;
    }
    return false;
}

// `point` and `curve` are written only on a hit, so callers must set both to -1 first.
void CGammaCurveWnd::HitTest(QPoint pixel, bool testPoints, bool testCurves, int& point,
                             int& curve) const {
    QPointF at;
    TransformPt(pixel, at);
    const double pw = std::max(1, m_plotRect.right() - m_plotRect.left());
    const double ph = std::max(1, m_plotRect.bottom() - m_plotRect.top());
    // The box reaches 4 pixels to each side, converted to curve units: 0.01 in x for a full view
    // 400 pixels wide.
    const double dx = 4 * XMax() / pw, dy = 4 * YMax() / ph;
    const QRectF box(at.x() - dx, at.y() - dy, 2 * dx, 2 * dy);
    // Only the current curve's points can be hit, as only they are drawn. The first match in the
    // list wins.
    if (testPoints && m_nCurCurve != 0) {
        const QList<QPointF>& list = m_points[Slot(m_nCurCurve)];
        for (int k = 0; k < list.size(); ++k) {
            if (m_bShowDetail && list[k].x() > 0.25) continue;
            if (box.contains(list[k])) {
                point = k;
                break;
            }
        }
    }
    if (testCurves) {
        for (int c : kCurves) {
            if ((m_nShowMask & c) && HitLine(EGammalineShow(c), box)) curve = c;
        }
        // The current curve is painted on top, so it beats the others where they cross.
        if (m_nCurCurve != 0 && HitLine(EGammalineShow(m_nCurCurve), box)) curve = m_nCurCurve;
    }
    // A point can be hit where no sample lies in the box; it still belongs to the current curve.
    if (point != -1 && curve == -1) curve = m_nCurCurve;
}

QColor CGammaCurveWnd::GetCtrlColor(EGammalineShow curve) {
    switch (curve) {
        case enGammaLineRGB:
            return QColor(255, 255, 255);
        case enGammaLineR:
            return QColor(255, 0, 0);
        case enGammaLineG:
            return QColor(0, 255, 0);
        case enGammaLineB:
            return QColor(0, 0, 255);
        default:
            return QColor(0, 0, 0);
    }
}

// Depends on the widget's size, so it must run before `Draw` after a resize. At 400 x 300 the
// frame spans 20 to 384 and 20 to 279, the plot 21 to 369 and 40 to 279.
void CGammaCurveWnd::RefreshDrawRect() {
    const int w = width(), h = height();
    m_frameRect = QRect(QPoint(20, 20), QPoint(w - 16, h - 21));
    m_plotRect = QRect(QPoint(21, 40), QPoint(w - 31, h - 21));
}

void CGammaCurveWnd::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_pixmap);
}

void CGammaCurveWnd::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The pixmap grows but does not shrink: going from 400 x 300 to 500 x 200 gives 500 x 300, and
    // the surplus is clipped when painting.
    if (m_pixmap.width() < width() || m_pixmap.height() < height()) {
        m_pixmap = QPixmap(size().expandedTo(m_pixmap.size()));
        m_pixmap.fill(kBackground);
    }
    RefreshDrawRect();
    Draw();
}

void CGammaCurveWnd::Draw() {
    // Filled before the painter opens, since Qt refuses to fill a pixmap that is being painted on.
    // The calls below run from back to front, with control points on top.
    m_pixmap.fill(kBackground);
    QPainter painter(&m_pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    QFont font(GetFontFamily());
    font.setPixelSize(10);
    painter.setFont(font);
    DrawCoordinateSystem(painter);
    DrawReferenceLine(painter);
    DrawGammaShowLine(painter);
    DrawControlPoint(painter);
    painter.end();
    update();
}

void CGammaCurveWnd::DrawCoordinateSystem(QPainter& painter) {
    const QRect& f = m_frameRect;
    const QRect& p = m_plotRect;
    painter.setPen(m_gridPen);
    // Axes with their arrow heads, and the plot's top and right edges.
    painter.drawLine(f.left(), f.bottom(), f.left(), f.top());
    painter.drawLine(f.left(), f.top(), f.left() - 5, f.top() + 5);
    painter.drawLine(f.left(), f.top(), f.left() + 5, f.top() + 5);
    painter.drawLine(f.left(), f.bottom(), f.right(), f.bottom());
    painter.drawLine(f.right(), f.bottom(), f.right() - 5, f.bottom() - 5);
    painter.drawLine(f.right(), f.bottom(), f.right() - 5, f.bottom() + 5);
    painter.drawLine(p.left(), p.top(), p.right(), p.top());
    painter.drawLine(p.right(), p.top(), p.right(), p.bottom());
    painter.setPen(kText);
    painter.drawText(QRect(f.left() - 10, f.bottom(), 10, 12), Qt::AlignCenter, "0");
    painter.drawText(QRect(p.left() - 20, p.top() - 5, 20, 12), Qt::AlignCenter, "1.0");
    painter.drawText(QRect(p.right() - 8, f.bottom() + 2, 20, 12), Qt::AlignCenter, "1.0");
    // The legend text ends 56 pixels left of the plot's right edge, clear of the 50-pixel dashed
    // sample drawn beside it.
    painter.drawText(
        QRect(QPoint(p.right() - 400, p.top() - 30), QPoint(p.right() - 56, 2 * p.top() - 41)),
        Qt::AlignRight | Qt::AlignVCenter, tr("标准Gamma参照线"));
    painter.setPen(m_referencePen);
    painter.drawLine(p.right() - 50, p.top() - 20, p.right(), p.top() - 20);
}

void CGammaCurveWnd::DrawStandardGammaLine(QPainter& painter, float gamma) {
    const QRect& p = m_plotRect;
    const int pw = p.right() - p.left(), ph = p.bottom() - p.top();
    // t runs from 0 to 1 across the plot in both views. In the detail view it stands for x up to
    // 0.25, and 20 stretches 0.05 to the full height: gamma 2.2 ends at about 0.95.
    auto value = [&](double t) {
        return m_bShowDetail ? 20.0 * std::pow(0.25 * t, double(gamma))
                             : std::pow(t, double(gamma));
    };
    QPolygonF line;
    for (int i = 0; i < 20; ++i) {
        const double x = p.left() + double(pw) * i / 19;
        const double y = p.top() + int(ph * (1 - value(i / 19.0)));
        line << QPointF(x, y);
    }
    painter.setPen(m_referencePen);
    painter.drawPolyline(line);
    const double lx = p.left() + pw * 0.65;
    const double ly = p.top() + int(ph * (1 - value(0.65)));
    painter.setPen(kText);
    // Six digits hide the float's rounding, so 2.2f reads 2.2.
    painter.drawText(QRectF(lx - 10, ly - 8, 20, 20), Qt::AlignCenter,
                     QString::number(double(gamma), 'g', 6));
}

void CGammaCurveWnd::DrawReferenceLine(QPainter& painter) {
    for (float g : kReferenceGammas) DrawStandardGammaLine(painter, g);
}

void CGammaCurveWnd::DrawGammaShowLine(QPainter& painter) {
    for (int c : kCurves) {
        if ((m_nShowMask & c) && c != m_nCurCurve) DrawGammaLine(painter, EGammalineShow(c));
    }
    // Drawn last to lie on top, and drawn even when its bit is not in the show mask.
    if (m_nCurCurve != 0) DrawGammaLine(painter, EGammalineShow(m_nCurCurve));
}

void CGammaCurveWnd::DrawGammaLine(QPainter& painter, EGammalineShow curve) {
    const int s = Slot(curve);
    if (s < 0) return;
    const QRect& p = m_plotRect;
    const int pw = p.right() - p.left(), ph = p.bottom() - p.top();
    const std::vector<double>& values = m_bShowDetail ? m_detail[s] : m_samples[s];
    const double scale = m_bShowDetail ? 20.0 : 1.0;
    QPointF pts[257];
    for (int k = 0; k <= 256; ++k) {
        // Every eighth sample is used, 0 to 2040, and the 257th point takes sample 2047 so that
        // the line reaches the right edge.
        const int sample = k < 256 ? 8 * k : kSamples - 1;
        const double x =
            k < 256 ? p.left() + double(pw + 1) * sample / (kSamples - 1) : double(p.right());
        double y = p.top() + double(ph + 1) * (1 - values[sample] * scale);
        y = std::min(y, double(p.bottom()));
        // In the full view, values above 1 are flattened onto the top edge. In the detail view
        // they stay above it and are cut out below.
        if (!m_bShowDetail) y = std::max(y, double(p.top()));
        pts[k] = QPointF(x, y);
    }
    painter.setPen(QPen(GetCtrlColor(curve), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    QList<QPolygonF> runs;
    QPolygonF run;
    for (int k = 0; k <= 256; ++k) {
        // Splits the line into runs that stay inside the plot. If only point 10 is above, its x on
        // the top edge closes one run and opens the next. If point 0 is above, the first run holds
        // a single point and is dropped when drawing.
        const bool above = pts[k].y() < p.top();
        if (!above) {
            run << pts[k];
            continue;
        }
        // A stretch above the plot is cut at its top edge.
        const bool first = k == 0 || !(pts[k - 1].y() < p.top());
        const bool last = k == 256 || !(pts[k + 1].y() < p.top());
        const QPointF edge(pts[k].x(), p.top());
        if (first) {
            run << edge;
            runs << run;
            run.clear();
        }
        if (last && k < 256) run << edge;
    }
    runs << run;
    for (const QPolygonF& r : runs) {
        if (r.size() >= 2) painter.drawPolyline(r);
    }
}

void CGammaCurveWnd::DrawControlPoint(QPainter& painter) {
    if (m_nCurCurve == 0) return;
    const QRect& p = m_plotRect;
    const int pw = p.right() - p.left(), ph = p.bottom() - p.top();
    const QList<QPointF>& list = m_points[Slot(m_nCurCurve)];
    const QColor colour = GetCtrlColor(EGammalineShow(m_nCurCurve));
    // The same scales as for the curve, so the marks lie on it: in the detail view (0.1, 0.02)
    // sits at 0.4 of the width and 0.4 of the height.
    const double xs = m_bShowDetail ? 4.0 : 1.0, ys = m_bShowDetail ? 20.0 : 1.0;
    for (int k = 0; k < list.size(); ++k) {
        if (m_bShowDetail && list[k].x() > 0.25) continue;
        const QPointF c(p.left() + list[k].x() * xs * (pw + 1),
                        p.top() + (ph + 1) * (1 - list[k].y() * ys));
        painter.setPen(QPen(Qt::white, 2.5));
        painter.setBrush(colour);
        painter.drawEllipse(c, 2.0, 2.0);
        if (k != m_nCurPoint) continue;
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(c, 4.0, 4.0);
        const QString label =
            QString("(%1, %2)").arg(list[k].x(), 0, 'f', 4).arg(list[k].y(), 0, 'f', 4);
        const int tw = painter.fontMetrics().horizontalAdvance(label);
        double lx = c.x() + 6, ly = c.y() + 6;
        // A label that would cross the frame's right edge moves to the left of its point, and one
        // too low is lifted.
        if (lx + tw > m_frameRect.right()) lx = c.x() - 10 - tw;
        if (ly > m_frameRect.bottom() - 12) ly = m_frameRect.bottom() - 12;
        painter.setPen(colour);
        painter.drawText(QPointF(lx, ly), label);
    }
}

void CGammaCurveWnd::ApplyModeCursor() {
    if (m_nMouseState == 1)
        setCursor(PictureCursor(":/Cursor/Add.svg"));
    else if (m_nMouseState == 2)
        setCursor(PictureCursor(":/Cursor/Delete.svg"));
    else
        setCursor(Qt::ArrowCursor);
}

// The mode decides what a left click does: delete, add, or else select and drag. A right click
// leaves the mode and emits 2.
void CGammaCurveWnd::mousePressEvent(QMouseEvent* event) {
    if (m_nShowMask == 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (event->button() == Qt::RightButton) {
        m_nMouseState = 0;
        emit CurveOperatingSignal(2);
        return;
    }
    const QPoint pos = event->pos();
    int point = -1, curve = -1;
    HitTest(pos, true, true, point, curve);
    const int last = m_nCurCurve ? m_points[Slot(m_nCurCurve)].size() - 1 : -1;
    if (m_nMouseState == 2) {
        // `DeleteCtrlPt` runs only once the other tests pass, so a miss or an end point just shows
        // the forbidden cursor.
        if (!(curve == m_nCurCurve && point > 0 && point != last && DeleteCtrlPt(point)))
            setCursor(Qt::ForbiddenCursor);
        return;
    }
    if (m_nMouseState == 1) {
        // A new point must be clicked on the current curve and away from its existing points.
        if (curve != m_nCurCurve || point != -1) return;
        QPointF at;
        TransformPt(pos, at);
        if (AddCtrlPt(at)) {
            if (m_points[Slot(m_nCurCurve)].size() >= kMaxPoints) setCursor(Qt::ForbiddenCursor);
            emit CurveOperatingSignal(1);
        } else {
            setCursor(Qt::ForbiddenCursor);
        }
        return;
    }
    if (curve == -1) {
        if (m_nCurCurve != 0) {
            SetCurCtrlLineAndPt(0, -1);
        } else if (m_nCurPoint != -1) {
            m_nCurPoint = -1;
            emit CurveOperatingSignal(0);
        }
        Draw();
        return;
    }
    // Pressing on another curve only selects it, with its nearest point; a second press is needed
    // to drag. Squared distances are enough for comparing.
    if (curve != m_nCurCurve) {
        QPointF at;
        TransformPt(pos, at);
        const QList<QPointF>& list = m_points[Slot(curve)];
        int nearest = -1;
        double best = 0;
        for (int k = 0; k < list.size(); ++k) {
            const double dx = list[k].x() - at.x(), dy = list[k].y() - at.y();
            const double d = dx * dx + dy * dy;
            if (nearest < 0 || d < best) {
                nearest = k;
                best = d;
            }
        }
        SetCurCtrlLineAndPt(curve, nearest);
        Draw();
        return;
    }
    if (point == -1) return;
    // The drag in `mouseMoveEvent` moves `m_nCurPoint`, so the selection must be set before
    // dragging starts.
    if (point != m_nCurPoint) SetCurCtrlLineAndPt(m_nCurCurve, point);
    setCursor(point == 0 || point == last ? Qt::SizeVerCursor : Qt::SizeAllCursor);
    m_bDragging = true;
    Draw();
}

void CGammaCurveWnd::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->pos();
    if (m_bDragging && m_nCurCurve != 0) {
        QList<QPointF>& list = m_points[Slot(m_nCurCurve)];
        const int k = m_nCurPoint;
        if (k < 0 || k >= list.size()) return;
        const int last = list.size() - 1;
        QPointF at;
        TransformPt(pos, at);
        const QList<QPointF> before = list;
        double x = at.x(), y = at.y();
        // Inner points stay between their neighbours: with those at 0.2 and 0.6, x is held within
        // 0.2125 and 0.5875. The left limit comes last and so wins over the 0.25 of the detail
        // view. End points move only vertically.
        if (k != 0 && k != last) {
            x = std::min(x, list[k + 1].x() - kMinGap);
            if (m_bShowDetail) x = std::min(x, 0.25);
            x = std::max(x, list[k - 1].x() + kMinGap);
            list[k].setX(x);
        }
        if (k == last) {
            y = std::min(y, 1.0);
        } else {
            // y is kept between the neighbours' values, so dragging cannot make the control points
            // fall from left to right.
            y = std::min(y, list[k + 1].y());
            if (m_bShowDetail) y = std::min(y, 0.05);
        }
        y = k == 0 ? std::max(y, 0.0) : std::max(y, list[k - 1].y());
        list[k].setY(y);
        // If the new position gives no curve, the point jumps back and the drag goes on.
        Recalculate(before, k);
        emit CurveOperatingSignal(0);
        Draw();
        return;
    }
    if (m_nMouseState != 0 || m_nShowMask == 0 || m_nCurCurve == 0) return;
    int point = -1, curve = -1;
    HitTest(pos, true, true, point, curve);
    const int last = m_points[Slot(m_nCurCurve)].size() - 1;
    if (curve == m_nCurCurve && point != -1)
        setCursor(point == 0 || point == last ? Qt::SizeVerCursor : Qt::SizeAllCursor);
    else
        setCursor(Qt::ArrowCursor);
}

void CGammaCurveWnd::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    m_bDragging = false;
    // Also clears the forbidden cursor left by a refused click.
    ApplyModeCursor();
}

void CGammaCurveWnd::enterEvent(QEvent* event) {
    QWidget::enterEvent(event);
    // `SetMouseState` does not touch the cursor, so a mode set from outside shows when the mouse
    // enters.
    ApplyModeCursor();
}

void CGammaCurveWnd::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    setCursor(Qt::ArrowCursor);
}
