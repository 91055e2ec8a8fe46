/*
 * Shows and edits four colour curves and sends them to the sender as difference tables and as
 * point lists. Mouse edits change m_adjust in pixels, and UpdateLineData turns those points into
 * Bezier handles in m_control and closely spaced samples in m_line. SetDelta sends the gap between
 * the samples and m_referenceLine, while SetAdjPoint stores and sends the points scaled to the
 * plot. EnsureBuilt has to run before a table can be made, since it builds the reference line from
 * a fifth, straight curve. While m_bLocked is set, an edit of the current curve is copied to the
 * other three.
 */
#include "ColorCurveView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSlider>
#include <cmath>
#include <cstring>

#include "ControlGlobal.h"
#include "CustomLabel.h"
#include "CustomProgressbar.h"
#include "GradingTargetMenu.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataControl.h"
#include "ProcessorVDefine.h"
#include "ProjectData.h"
#include "ProgressWatcher.h"
#include "Sender.h"

using namespace control;

namespace {
constexpr double kEps = 0.00001;
constexpr int kHit = 9;
constexpr int kMinGap = 30;

// SetDelta indexes the table by packet, so packets times 256 must equal n. The limit is the
// largest whole number intBits can hold, for example 8191 for 13 bits; a larger one would lose its
// top bits in SetFloatToDWord.
struct SDepth {
    int n;         // table length
    int limit;     // delta bound
    int intBits;   // integer bits of a word, 0: every word 0
    int packets;   // of 256 words
    double scale;  // of the coordinate text
};

SDepth DepthOf(int depth) {
    switch (depth) {
        case 8:
            return {256, 8191, 13, 1, 255};
        case 10:
            return {1024, 32767, 15, 4, 1023};
        case 12:
            return {4096, 131071, 17, 16, 4095};
        // An unlisted depth still gives one full packet of 256 words, all 0, because DeltaTable
        // skips the encoding when intBits is 0.
        default:
            return {256, 0, 0, 1, 256};
    }
}

// Writes the lowest byte first, whatever the byte order of the host.
void PutLe32(uint8_t* at, uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = uint8_t(v >> (8 * i));
}

void PutLe16(uint8_t* at, int16_t v) {
    const uint16_t u = uint16_t(v);
    at[0] = uint8_t(u & 0xFF);
    at[1] = uint8_t(u >> 8);
}

float Dist(QPointF a, QPointF b) {
    return float(std::sqrt((a.x() - b.x()) * (a.x() - b.x()) + (a.y() - b.y()) * (a.y() - b.y())));
}

// Gives 0 for a level handle, which then stays level when GetControlPoint puts it on a side edge.
double Side(double value, double centre) {
    return value < centre ? -1 : (value > centre ? 1 : 0);
}
}  // namespace

CColorCurveView::CColorCurveView(QWidget* parent) : QWidget(parent) {
    m_pLabel = new CCustomLabel(this);
    // The label is laid over the whole widget in resizeEvent, so mouse events have to pass through
    // it to reach the curves.
    m_pLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pLabel->setStyleSheet(
        "QLabel{background:transparent; border-radius: 6px; border:0px; border-bottom:1px solid "
        "black;}");
    m_pSlider = new QSlider(Qt::Horizontal, this);
    m_pSlider->setRange(0, 100);
    m_pSlider->setFixedSize(50, 20);
    // Set before the connect below, so the starting value does not trigger a rebuild.
    m_pSlider->setValue(40);
    m_pSlider->hide();
    connect(m_pSlider, &QSlider::valueChanged, this, [this](int v) {
        m_fSmooth = float(v) / 100.f;
        // Curve 4 is left out: it only supplies the reference line, which is copied once in
        // EnsureBuilt.
        for (int c = 0; c < 4; ++c) UpdateLineData(c);
        update();
    });
    setMouseTracking(true);
    m_w = width() - 16;
    m_h = height() - 16;
}

// Curve 0 goes out as code 4, while 1 to 3 keep their numbers. An index outside the four curves
// gives 0.
int CColorCurveView::ChannelCode(int curve) {
    static const int codes[4] = {4, 1, 2, 3};
    return curve >= 0 && curve < 4 ? codes[curve] : 0;
}

CSender* CColorCurveView::Sender() const {
    return g_pProjectData ? g_pProjectData->GetSender(m_nSenderIndex) : nullptr;
}

void CColorCurveView::DefaultPoints(QList<QPointF>& out) const {
    // Pixel y grows downwards, so this is the rising diagonal from bottom left to top right.
    out = {QPointF(m_x0, m_y0 + m_h), QPointF(m_x0 + m_w, m_y0)};
}

void CColorCurveView::resizeEvent(QResizeEvent* event) {
    m_w = width() - 16;
    m_h = height() - 16;
    m_pLabel->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void CColorCurveView::RefreshWindow() {
    const int index = CModuleDataControl::m_pInstance
                          ? CModuleDataControl::m_pInstance->GetSelFirstOnScIndex()
                          : 0;
    m_nSenderIndex = index < 0 ? 0 : index;
    CSender* s = Sender();
    if (!s) return;
    if (m_bFirstPaint) {
        m_w = width() - 16;
        m_h = height() - 16;
    }
    const int slot = s->GetSelSubBoardIndex();
    int source = 0;
    int type = 0;
    s->GetSelFeedstageIndex(source, type);
    for (int c = 0; c < 4; ++c) {
        QList<QPointF> stored;
        s->GetColorCurveAdjPoint(c, stored, slot, source);
        // One bad point replaces the whole stored curve with the diagonal. x must rise strictly
        // from point to point, and a point whose x and y add up to less than 0.0001 is refused, so
        // a list of zeros is not taken for a curve.
        bool valid = stored.size() >= 2;
        for (int i = 0; valid && i < stored.size(); ++i) {
            const QPointF& p = stored[i];
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || p.x() + p.y() < 0.0001)
                valid = false;
            if (i > 0 && !(p.x() > stored[i - 1].x())) valid = false;
        }
        if (!valid) {
            DefaultPoints(m_adjust[c]);
            continue;
        }
        m_adjust[c].clear();
        for (const QPointF& p : stored) {
            double x = p.x() * m_w + m_x0;
            double y = p.y() * m_h + m_y0;
            // Points within a pixel of the left or top border snap onto it, and points past the
            // right or bottom border are pulled back. In a plot 500 pixels wide, a stored x of
            // 0.002 therefore lands on the left edge.
            if (x <= m_x0 + 1) x = m_x0;
            if (y <= m_y0 + 1) y = m_y0;
            if (x > m_x0 + m_w) x = m_x0 + m_w;
            if (y > m_y0 + m_h) y = m_y0 + m_h;
            m_adjust[c] << QPointF(x, y);
        }
    }
    // Until the first build is done, EnsureBuilt makes the lines from the points loaded here.
    if (!m_bFirstPaint)
        for (int c = 0; c < 4; ++c) UpdateLineData(c);
    update();
}

void CColorCurveView::EnsureBuilt() {
    if (!m_bFirstPaint) return;
    // A widget sized while hidden has its resize event still pending.
    m_w = width() - 16;
    m_h = height() - 16;
    // Points that RefreshWindow loaded before the first paint are kept; curves without them start
    // as the diagonal.
    for (int c = 0; c < 4; ++c)
        if (m_adjust[c].size() < 2) DefaultPoints(m_adjust[c]);
    // The fifth curve goes through the same sampling as the others, so an untouched diagonal
    // matches the reference sample for sample and its deltas are 0.
    DefaultPoints(m_adjust[4]);
    for (int c = 0; c < 5; ++c) UpdateLineData(c);
    m_referenceLine = m_line[4];
    m_bFirstPaint = false;
}

// Emits no SelectedLineChanged, unlike MakeCurrent, so a caller that picks the curve here gets no
// signal back.
void CColorCurveView::SetCurSelectCurve(int curve) {
    if (curve == m_nCurCurve || curve < 0 || curve > 3) return;
    m_nCurCurve = curve;
    update();
}

// Copies the handles and samples along with the points, so the current curve must have been
// through UpdateLineData first.
void CColorCurveView::CopyCurrentToOthers() {
    for (int c = 0; c < 4; ++c) {
        if (c == m_nCurCurve) continue;
        m_adjust[c] = m_adjust[m_nCurCurve];
        m_control[c] = m_control[m_nCurCurve];
        m_line[c] = m_line[m_nCurCurve];
    }
}

void CColorCurveView::SetLocked(bool linked) {
    m_bLocked = linked;
    if (linked) {
        for (int c = 0; c < 4; ++c) {
            if (c == m_nCurCurve) continue;
            m_adjust[c] = m_adjust[m_nCurCurve];
            UpdateLineData(c);
        }
        // Linking sends the tables and points of the four curves without the save flag. Unlinking
        // sends nothing and leaves the copied shapes in place.
        SaveColorCurveParam(nullptr, false, m_bToAll, false);
    }
    update();
}

void CColorCurveView::SetToAllSignals(bool on) {
    m_bToAll = on;
}

void CColorCurveView::ResetColorCurve(bool all) {
    // The diagonal has two points, so an earlier selection could lie past the end of the new list.
    m_nSelPoint = -1;
    DefaultPoints(m_adjust[m_nCurCurve]);
    UpdateLineData(m_nCurCurve);
    if (all || m_bLocked) {
        CopyCurrentToOthers();
        for (int c = 0; c < 4; ++c) SetDelta(c, 0, m_bToAll, false);
    } else {
        SetDelta(m_nCurCurve, 0, m_bToAll, false);
    }
    SetAdjPoint(m_bToAll, false);
    update();
}

uint32_t CColorCurveView::SaveColorCurveParam(CCustomProgressbar* bar, bool save, int toAll,
                                              int allSenders) {
    if (!Sender()) return 0;
    uint32_t failed = 0;
    // The bar moves through the range its owner set on it.
    int start = 20;
    int end = 100;
    if (bar && bar->GetProgressWatcher()) {
        start = bar->GetProgressWatcher()->rangeBegin;
        end = bar->GetProgressWatcher()->rangeEnd;
    }
    // A failure does not stop the run: the remaining curves and the points are still sent, and the
    // first non-zero code is returned.
    for (int c = 0; c < 4; ++c) {
        const uint32_t r = SetDelta(c, save ? 1 : 0, toAll != 0, allSenders != 0);
        if (!failed) failed = r;
        // Dividing by 5 for four curves keeps the bar short of its end while work remains: a range
        // of 20 to 100 gives 20, 36, 52 and 68.
        if (bar) bar->SetValue(start + c * (end - start) / 5);
        if (save) Pause(200);
    }
    const uint32_t r = SetAdjPoint(toAll != 0, allSenders != 0);
    return failed ? failed : r;
}

// ---- curve building ----

void CColorCurveView::UpdateLineData(int curve) {
    QList<QPointF>& adj = m_adjust[curve];
    QList<QPointF>& ctl = m_control[curve];
    QList<QPointF>& line = m_line[curve];
    ctl.clear();
    line.clear();
    const int n = adj.size();
    if (n < 2) return;
    // The two ends give one handle each and an inner point gives two, in order along the curve, so
    // segment i finds its pair at 2i and 2i + 1. Three points give 1 + 2 + 1 = 4 handles for two
    // segments.
    GetControlPoint(adj[0], adj[0], adj[1], ctl, 0);
    for (int i = 1; i + 1 < n; ++i) GetControlPoint(adj[i - 1], adj[i], adj[i + 1], ctl, 1);
    GetControlPoint(adj[n - 2], adj[n - 1], adj[n - 1], ctl, 2);
    for (int i = 0; i + 1 < n && 2 * i + 1 < ctl.size(); ++i)
        GetBesizerLine(adj[i], ctl[2 * i], ctl[2 * i + 1], adj[i + 1], line);
}

void CColorCurveView::GetControlPoint(QPointF p0, QPointF p1, QPointF p2, QList<QPointF>& out,
                                      int position) const {
    // Both handles lie on a line through p1 parallel to p0-p2, with lengths shared out by the
    // distance to each neighbour. With p0 (0,0), p1 (30,40), p2 (90,120) and a smoothness of 0.4,
    // the distances are 50 and 100, so c1 is (18,24) and c2 is (54,72). For an end point the
    // caller passes p1 twice, and the handle points straight at its one neighbour.
    const float d01 = Dist(p0, p1);
    const float d12 = Dist(p1, p2);
    const float s = d01 + d12;
    float k0 = 0.f;
    float k1 = 0.f;
    // Points that coincide would divide by zero; with both factors at 0 the handles stay on p1.
    if (s > 0.01f) {
        k0 = m_fSmooth * d01 / s;
        k1 = m_fSmooth * d12 / s;
    }
    QPointF c1 = p1 - double(k0) * (p2 - p0);
    QPointF c2 = p1 + double(k1) * (p2 - p0);
    if (position == 1) {
        // A neighbour at nearly the same height makes the tangent level, so the curve does not
        // swing above or below p1 beside a flat stretch.
        if (std::fabs(p1.y() - p2.y()) < 2 || std::fabs(p1.y() - p0.y()) < 2) {
            c1.setY(p1.y());
            c2.setY(p1.y());
        }
        // A handle may cover at most two thirds of the gap to its neighbour. Two facing handles at
        // that limit over a gap of 1 give x a speed of 2 - 6t + 6t*t, which never falls below 0.5,
        // so the curve does not turn back on itself.
        const double left = 2.0 / 3.0 * std::fabs(p1.x() - p0.x());
        if (std::fabs(c1.x() - p1.x()) > left && c2.x() != p1.x()) {
            // The shortened handle takes its slope from the opposite one, as both lie on one line
            // through p1. Equal x is excluded above because it would divide by zero.
            const float slope = float((c2.y() - p1.y()) / (c2.x() - p1.x()));
            c1.setX(p1.x() - left);
            c1.setY(p1.y() - (p1.x() - c1.x()) * double(slope));
        }
        const double right = 2.0 / 3.0 * std::fabs(p2.x() - p1.x());
        if (std::fabs(c2.x() - p1.x()) > right && c1.x() != p1.x()) {
            const float slope = float((c1.y() - p1.y()) / (c1.x() - p1.x()));
            c2.setX(p1.x() + right);
            c2.setY(p1.y() + (c2.x() - p1.x()) * double(slope));
        }
    }
    // Control points outside the plot turn about p1 onto the edge, and the
    // other one follows so that both stay on one line through p1.
    const double x0 = m_x0;
    const double y0 = m_y0;
    const double xr = m_x0 + m_w;
    const double yb = m_y0 + m_h;
    // Gives the other leg of a handle of length r that reaches d along one axis. Rounding can push
    // the difference slightly below 0, and without the max the square root would then be NaN.
    auto root = [](float r, double d) {
        return double(std::sqrt(std::max(0.f, r * r - float(d * d))));
    };
    // With p1 30 pixels from the left edge and c1 offset by (-40,-30), the length is 50, so c1
    // moves to an offset of (-30,-40). A c2 offset of (40,30) then becomes (22.5,30), which is on
    // the same line again.
    if (c1.x() < x0) {
        const float r = Dist(c1, p1);
        const double side = Side(c1.y(), p1.y());
        c1 = QPointF(x0, p1.y() + side * root(r, x0 - p1.x()));
        if (c1.y() != p1.y())
            c2.setX(p1.x() +
                    std::fabs(c2.y() - p1.y()) * std::fabs((x0 - p1.x()) / (c1.y() - p1.y())));
    }
    if (c2.x() > xr) {
        const float r = Dist(c2, p1);
        const double side = Side(c2.y(), p1.y());
        c2 = QPointF(xr, p1.y() + side * root(r, xr - p1.x()));
        if (c2.y() != p1.y())
            c1.setX(p1.x() -
                    std::fabs(c1.y() - p1.y()) * std::fabs((xr - p1.x()) / (c2.y() - p1.y())));
    }
    // The top and bottom steps work on the handles as the side steps left them, so the order
    // affects the result. Here c1 swings to the left of p1 and c2 to the right, which keeps each
    // handle on the side of its own segment.
    if (c1.y() < y0) {
        const float r = Dist(c1, p1);
        c1 = QPointF(p1.x() - root(r, y0 - p1.y()), y0);
        if (c1.x() != p1.x())
            c2.setY(p1.y() +
                    std::fabs(c2.x() - p1.x()) * std::fabs((y0 - p1.y()) / (c1.x() - p1.x())));
    }
    if (c2.y() < y0) {
        const float r = Dist(c2, p1);
        c2 = QPointF(p1.x() + root(r, y0 - p1.y()), y0);
        if (c2.x() != p1.x())
            c1.setY(p1.y() +
                    std::fabs(p1.x() - c1.x()) * std::fabs((y0 - p1.y()) / (c2.x() - p1.x())));
    }
    if (c1.y() > yb) {
        const float r = Dist(c1, p1);
        c1 = QPointF(p1.x() - root(r, yb - p1.y()), yb);
        if (c1.x() != p1.x())
            c2.setY(p1.y() -
                    std::fabs(c2.x() - p1.x()) * std::fabs((yb - p1.y()) / (c1.x() - p1.x())));
    }
    if (c2.y() > yb) {
        const float r = Dist(c2, p1);
        c2 = QPointF(p1.x() + root(r, yb - p1.y()), yb);
        if (c2.x() != p1.x())
            c1.setY(p1.y() -
                    std::fabs(p1.x() - c1.x()) * std::fabs((yb - p1.y()) / (c2.x() - p1.x())));
    }
    // An end point has a segment on one side only, so just the handle facing that segment is kept.
    if (position == 0) {
        out << c2;
    } else if (position == 1) {
        out << c1 << c2;
    } else {
        out << c1;
    }
}

bool CColorCurveView::IsSamePoint(QPointF a, QPointF b) {
    return std::fabs(a.x() - b.x()) < kEps && std::fabs(a.y() - b.y()) < kEps;
}

bool CColorCurveView::IsAdjcentPoint(QPointF a, QPointF b) {
    return !IsSamePoint(a, b) && std::fabs(a.x() - b.x()) <= 1.00001 &&
           std::fabs(a.y() - b.y()) <= 1.00001;
}

void CColorCurveView::GetBesizerLine(QPointF p0, QPointF c1, QPointF c2, QPointF p3,
                                     QList<QPointF>& out) const {
    // Samples the cubic in steps of 0.01 and fills wider gaps with straight runs. Neighbouring
    // samples end up about a pixel apart at most, which lets DeltaTable look for one within half a
    // pixel of a column.
    QPointF prev = p0;
    // t is a float sum of a hundred steps of 0.01 and may miss 1 slightly, so the bound sits a
    // little above 1 to keep the last sample.
    for (float t = 0.f; t < 1.00001f; t = float(t + 0.01f)) {
        const double u = 1.0 - double(t);
        const double tt = double(t);
        const QPointF b =
            u * u * u * p0 + 3 * tt * u * u * c1 + 3 * tt * tt * u * c2 + tt * tt * tt * p3;
        if (std::fabs(b.x() - p3.x()) <= kEps && std::fabs(b.y() - p3.y()) <= kEps) {
            GetLinePoint(prev, p3, out);
            return;
        }
        // The first pass, at t = 0, yields p0 itself and is skipped here.
        if (IsSamePoint(b, prev)) continue;
        // GetLinePoint writes prev again before its steps, so the list can hold the same sample
        // twice. DeltaTable takes the first match, so repeats do no harm there.
        if (IsAdjcentPoint(b, prev)) {
            out << b;
        } else {
            GetLinePoint(prev, b, out);
        }
        prev = b;
    }
}

// Steps by whole pixels along the longer axis, so that the other axis moves by no more than one
// pixel per step. From (0,0) to (3,1.5) it writes (0,0), (1,0.5), (2,1) and (3,1.5). Points that
// coincide give just a.
void CColorCurveView::GetLinePoint(QPointF a, QPointF b, QList<QPointF>& out) {
    out << a;
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    if (std::fabs(dx) <= kEps && std::fabs(dy) <= kEps) return;
    if (std::fabs(dx) > std::fabs(dy)) {
        const double step = dx > 0 ? 1 : -1;
        for (double x = a.x() + step; step > 0 ? x < b.x() : x > b.x(); x += step)
            out << QPointF(x, double(float(a.y() + (x - a.x()) * dy / dx)));
    } else {
        const double step = dy > 0 ? 1 : -1;
        for (double y = a.y() + step; step > 0 ? y < b.y() : y > b.y(); y += step)
            out << QPointF(double(float(a.x() + (y - a.y()) * dx / dy)), y);
    }
    out << b;
}

// ---- tables and points ----

uint32_t CColorCurveView::SetFloatToDWord(float value, unsigned char integerBits,
                                          unsigned char fractionBits, unsigned char depth) {
    // Builds a fixed-point word from the magnitude and applies the sign at the end. With 2
    // fraction bits, 1.5 has the whole part 1 and the fraction 2, so the word is 1 * 4 + 2 = 6.
    const float mag = std::fabs(value);
    const float whole = std::trunc(mag);
    const uint32_t r = uint32_t(std::floor(double(mag - whole) * (1u << fractionBits) + 0.5));
    const uint32_t intMask = integerBits >= 32 ? 0xFFFFFFFFu : (1u << integerBits) - 1;
    // Magnitudes beyond 32 bits keep only their low integer bits.
    const uint32_t w = whole < 4294967296.f ? uint32_t(whole) : 0xFFFFFFFFu;
    const uint32_t m = ((w & intMask) << fractionBits) + (r & ((1u << fractionBits) - 1));
    if (!(value < 0)) return m;
    uint32_t sign = 0;
    if (depth == 8) sign = 0x8000;
    if (depth == 10) sign = 0x20000;
    if (depth == 12) sign = 0x80000;
    // A depth with no sign bit cannot carry a negative value and gives 0.
    if (!sign) return 0;
    const uint32_t all = (1u << (integerBits + fractionBits)) - 1;
    // Forms the two's complement with the sign bit just above the number bits. For -1.5 at depth
    // 8, m is 6, so 0x8006 xor 0x7FFF is 0xFFF9, and adding 1 gives 0xFFFA, which is -6 in 16
    // bits.
    return ((sign | m) ^ all) + 1;
}

QList<uint32_t> CColorCurveView::DeltaTable(int curve) const {
    QList<uint32_t> out;
    const QList<QPointF>& line = m_line[curve];
    const QList<QPointF>& ctl = m_control[curve];
    // Before the first build the lines are empty; the empty table returned here makes SetDelta
    // send nothing.
    if (line.size() <= 2 || ctl.size() < 2 || m_referenceLine.isEmpty()) return out;
    const CSender* s = Sender();
    const int depth = s ? s->GetColorDepth() : 8;
    const SDepth d = DepthOf(depth);
    // The n entries run from the left edge to the right edge, so there are n - 1 steps between
    // them.
    const double step = m_w / (d.n - 1);
    auto slope = [](QPointF a, QPointF b) {
        return b.x() == a.x() ? 0.f : float((b.y() - a.y()) / (b.x() - a.x()));
    };
    // The slope at each end runs towards the handle next to it, which is the direction in which
    // the curve leaves that end point.
    const float first = slope(line.first(), ctl.first());
    const float last = slope(line.last(), ctl.last());
    const float scale = float(d.n - 9) / float(m_h);
    int ci = 0;
    int ri = 0;
    for (int k = 0; k < d.n; ++k) {
        const double u = std::min(double(float(m_x0 + k * step)), m_x0 + m_w);
        double yc = 0;
        // An end point dragged along the top or bottom edge leaves columns outside the samples.
        // The curve is carried on there as a straight line with the slope of that end.
        if (u < line.first().x()) {
            yc = line.first().y() + double(first) * (u - line.first().x());
        } else if (u > line.last().x()) {
            yc = line.last().y() + double(last) * (u - line.last().x());
        } else {
            // u grows with k, so the search resumes at the last match instead of starting over.
            // The same holds for ri below.
            for (int i = ci; i < line.size(); ++i)
                if (std::fabs(line[i].x() - u) <= 0.5) {
                    ci = i;
                    yc = line[i].y();
                    break;
                }
        }
        double yr = 0;
        for (int i = ri; i < m_referenceLine.size(); ++i)
            if (std::fabs(m_referenceLine[i].x() - u) <= 0.5) {
                ri = i;
                yr = m_referenceLine[i].y();
                break;
            }
        // Pixel y grows downwards, so a curve above the reference gives a positive delta. At depth
        // 8 and a plot height of 494, the scale is 247 / 494 = 0.5, and a curve 20 pixels above
        // the reference gives 10.
        float delta = scale * float(yr - yc);
        // The clamp must come before the encoding, which would otherwise cut off high integer bits
        // and turn a large delta into an unrelated small one.
        delta = qBound(-float(d.limit), delta, float(d.limit));
        out << (d.intBits ? SetFloatToDWord(delta, uint8_t(d.intBits), 2, uint8_t(depth)) : 0u);
    }
    return out;
}

uint32_t CColorCurveView::SetDelta(int curve, unsigned char save, bool toAll, bool allSenders) {
    // Without a sender there is neither a depth to size the table by nor a
    // device to send it to.
    CSender* s = Sender();
    if (!s) return 0;
    const QList<uint32_t> words = DeltaTable(curve);
    if (words.isEmpty() || !g_pSenderLogic) return 0;
    // A failed packet does not stop the ones after it; the first non-zero code is what the caller
    // gets.
    uint32_t failed = 0;
    const int depth = s->GetColorDepth();
    const SDepth d = DepthOf(depth);
    const int slot = s->GetSelSubBoardIndex();
    int source = 0;
    int type = 0;
    s->GetSelFeedstageIndex(source, type);
    const int target = allSenders ? -1 : m_nSenderIndex;
    for (int p = 0; p < d.packets; ++p) {
        SColorCurveData record;
        record.slotNum = slot;
        record.unread = type;
        record.videoIndex = source;
        const bool lastPacket = p == d.packets - 1;
        // Bit 0 asks for saving and bit 1 marks the last packet of the table. A saved table at
        // depth 10 goes out with the values 1, 1, 1 and 3.
        record.curveParam1 = uint8_t((save ? 1 : 0) | (lastPacket ? 2 : 0));
        record.curveParam2 = uint8_t(ChannelCode(curve));
        record.curveParam3 = uint8_t(p);
        for (int i = 0; i < 256; ++i) PutLe32(record.deltaData + 4 * i, words[p * 256 + i]);
        // Sending to all senders also sets the flag for all signals.
        record.toAllSignal = toAll || allSenders;
        const uint32_t r = g_pSenderLogic->SetSenderColorCurveDeltaArray(target, &record);
        if (!failed) failed = r;
        if (save && d.packets > 1) Pause(200);
    }
    return failed;
}

uint32_t CColorCurveView::SetAdjPoint(bool toAll, bool allSenders) {
    CSender* s = Sender();
    if (!s || !g_pSenderLogic) return 0;
    uint32_t failed = 0;
    auto note = [&failed](uint32_t r) {
        if (!failed) failed = r;
    };
    const int slot = s->GetSelSubBoardIndex();
    int source = 0;
    int type = 0;
    s->GetSelFeedstageIndex(source, type);
    const int target = allSenders ? -1 : m_nSenderIndex;
    const bool processor = g_pSenderLogic->IsProcessorV();
    for (int c = 0; c < 4; ++c) {
        if (m_adjust[c].size() < 2) continue;
        QList<QPointF> list;
        // Holds x and y for 20 points, the same limit at which AddAdjustPoint stops adding.
        unsigned short pairs[2 * 20] = {};
        const int count = std::min(int(m_adjust[c].size()), 20);
        for (int i = 0; i < m_adjust[c].size(); ++i) {
            // Dividing by the plot size makes the stored points independent of the widget's size,
            // and RefreshWindow multiplies them back. y stays 0 at the top, as in pixels.
            const QPointF n((m_adjust[c][i].x() - m_x0) / m_w, (m_adjust[c][i].y() - m_y0) / m_h);
            list << n;
            if (i < 20) {
                // Sent in units of 1/10000 with the rest cut off, so 0.12345 goes out as 1234. The
                // project keeps the full value in list.
                pairs[2 * i] = uint16_t(int16_t(std::trunc(n.x() * 10000)));
                pairs[2 * i + 1] = uint16_t(int16_t(std::trunc(n.y() * 10000)));
            }
        }
        if (processor) {
            s->SetColorCurveAdjPoint(c, list, slot, source);
            SColorCurveAdjPoint record;
            record.slotNum = slot;
            record.unread = type;
            record.videoIndex = source;
            record.channel = uint8_t(ChannelCode(c));
            record.pointCount = uint8_t(count);
            for (int i = 0; i < 2 * count; ++i) PutLe16(record.points + 2 * i, int16_t(pairs[i]));
            record.toAllSignal = toAll;
            if (g_pFeedstageLogic)
                note(g_pFeedstageLogic->SetInputVideoColorCurveAdjPoint(target, &record));
            // The record tells the device about the other signals through toAllSignal, but the
            // project's copies have to be written here input by input, or RefreshWindow would load
            // old points for them.
            if (toAll && g_pFeedstageLogic) {
                std::vector<SSignalPosInfo> inputs;
                g_pFeedstageLogic->GetProcessorInputNumberList(m_nSenderIndex, inputs);
                for (const SSignalPosInfo& in : inputs)
                    if (CGradingTargetMenu::IsListedProcessorBoard(in.boardType))
                        s->SetColorCurveAdjPoint(c, list, in.slotNum, in.sourceIndex);
            }
            continue;
        }
        // Outside the processor branch the points are stored under source 0, whatever source is
        // selected.
        s->SetColorCurveAdjPoint(c, list, slot, 0);
        if (!toAll) {
            note(g_pSenderLogic->SetSenderColorCurveAdjustPoints(target, pairs, uint8_t(slot),
                                                                 uint8_t(ChannelCode(c)), count));
            continue;
        }
        const int boards = g_pSenderLogic->GetSubBoardCount(m_nSenderIndex);
        // This call addresses one board at a time, so all signals means one call for each listed
        // board.
        for (int b = 0; b < boards; ++b) {
            const int t = g_pSenderLogic->GetSubBoardType(m_nSenderIndex, b);
            if (!CGradingTargetMenu::IsListedZBoard(t)) continue;
            note(g_pSenderLogic->SetSenderColorCurveAdjustPoints(target, pairs, uint8_t(t),
                                                                 uint8_t(ChannelCode(c)), count));
            // The selected slot already had its copy stored before the loop.
            if (t != slot) s->SetColorCurveAdjPoint(c, list, t, 0);
        }
    }
    return failed;
}

// ---- mouse ----

bool CColorCurveView::Hit(QPointF a, QPointF b) {
    return std::fabs(a.x() - b.x()) < kHit && std::fabs(a.y() - b.y()) < kHit;
}

void CColorCurveView::MakeCurrent(int curve) {
    if (curve == m_nCurCurve) return;
    m_nCurCurve = curve;
    emit SelectedLineChanged(curve);
}

bool CColorCurveView::AddAdjustPoint(const QPoint& pos) {
    const QPointF at(pos);
    // Linked curves share one shape, so searching the current one is enough. Otherwise the search
    // starts at the current curve and wraps: from 2 it goes 2, 3, 0, 1.
    const int searched = m_bLocked ? 1 : 4;
    for (int k = 0; k < searched; ++k) {
        const int c = (m_nCurCurve + k) % 4;
        QList<QPointF>& adj = m_adjust[c];
        // Points are tested before the line, since the line runs through them and would otherwise
        // claim the click.
        for (int i = 0; i < adj.size(); ++i) {
            if (!Hit(adj[i], at)) continue;
            m_nSelPoint = i;
            MakeCurrent(c);
            SetAdjPoint(m_bToAll, false);
            update();
            return true;
        }
        for (const QPointF& lp : m_line[c]) {
            if (!Hit(lp, at)) continue;
            MakeCurrent(c);
            // j becomes the first point to the right of the click, which is where the new point
            // belongs to keep x rising.
            int j = 0;
            while (j < adj.size() && !(adj[j].x() > lp.x())) ++j;
            // A click beyond the end points or closer than 30 pixels to a neighbour makes the
            // curve current but adds nothing. movePoint needs the same gap to keep points apart.
            if (j == 0 || j >= adj.size() || std::fabs(lp.x() - adj[j - 1].x()) < kMinGap ||
                std::fabs(lp.x() - adj[j].x()) < kMinGap) {
                m_nSelPoint = -1;
                return false;
            }
            if (adj.size() >= 20) return false;
            adj.insert(j, lp);
            m_nSelPoint = j;
            UpdateLineData(c);
            if (m_bLocked) CopyCurrentToOthers();
            SetAdjPoint(m_bToAll, false);
            update();
            return true;
        }
        // Nothing on this curve was hit, so its selection is dropped, and a drag after a click on
        // empty ground moves no point.
        m_nSelPoint = -1;
    }
    return false;
}

bool CColorCurveView::DeleteAdustPoint(const QPoint& pos) {
    const QPointF at(pos);
    // The current curve first, then the others in index order (no wrap).
    int order[4] = {m_nCurCurve};
    for (int c = 0, k = 1; c < 4; ++c)
        if (c != m_nCurCurve) order[k++] = c;
    for (int c : order) {
        QList<QPointF>& adj = m_adjust[c];
        if (adj.size() < 3) continue;
        // The first and last points are passed over, so a curve keeps the two points that
        // UpdateLineData needs.
        for (int i = 1; i + 1 < adj.size(); ++i) {
            if (!Hit(adj[i], at)) continue;
            adj.removeAt(i);
            MakeCurrent(c);
            UpdateLineData(c);
            if (m_nSelPoint >= adj.size()) m_nSelPoint = -1;
            if (m_bLocked) {
                CopyCurrentToOthers();
                for (int t = 0; t < 4; ++t) SetDelta(t, 0, m_bToAll, false);
            } else {
                SetDelta(c, 0, m_bToAll, false);
            }
            SetAdjPoint(m_bToAll, false);
            update();
            return true;
        }
    }
    return false;
}

bool CColorCurveView::movePoint(const QPoint& pos) {
    QList<QPointF>& adj = m_adjust[m_nCurCurve];
    if (m_nSelPoint < 0 || m_nSelPoint >= adj.size()) return false;
    const int i = m_nSelPoint;
    double x = pos.x();
    double y = pos.y();
    // The point stays 30 pixels from its neighbours: between points at x 100 and 200 it can move
    // from 130 to 170. This keeps points in order, so a drag cannot change their indices.
    if (i > 0 && x < adj[i - 1].x() + kMinGap) x = adj[i - 1].x() + kMinGap;
    if (i + 1 < adj.size() && x > adj[i + 1].x() - kMinGap) x = adj[i + 1].x() - kMinGap;
    // End points stay on the border: the side edge, or the top or bottom
    // edge when dragged into the 50-pixel band there.
    if (i == 0) {
        // Past the side edge, the first point may slide along the top or bottom edge only. Outside
        // those bands x goes back to the side edge and y alone follows the mouse. The last point
        // is handled the same way on the right.
        if (x < m_x0) x = m_x0;
        if (x > m_x0) {
            if (y < m_y0 + 50) {
                y = m_y0;
            } else if (y > m_y0 + m_h - 50) {
                y = m_y0 + m_h;
            } else {
                x = m_x0;
            }
        }
    }
    if (i == adj.size() - 1) {
        if (x > m_x0 + m_w) x = m_x0 + m_w;
        if (x < m_x0 + m_w) {
            if (y < m_y0 + 50) {
                y = m_y0;
            } else if (y > m_y0 + m_h - 50) {
                y = m_y0 + m_h;
            } else {
                x = m_x0 + m_w;
            }
        }
    }
    y = qBound(m_y0, y, m_y0 + m_h);
    adj[i] = QPointF(x, y);
    UpdateLineData(m_nCurCurve);
    if (m_bLocked) {
        // The copy has to come before the sends, because SetDelta reads the samples of the curve
        // it is asked to send.
        CopyCurrentToOthers();
        for (int c = 0; c < 4; ++c) SetDelta(c, 0, m_bToAll, false);
    } else {
        SetDelta(m_nCurCurve, 0, m_bToAll, false);
    }
    SetAdjPoint(m_bToAll, false);
    update();
    return true;
}

void CColorCurveView::mousePressEvent(QMouseEvent* event) {
    // The hit test on the line reads m_line, which is empty until the first build.
    EnsureBuilt();
    if (event->button() == Qt::LeftButton) AddAdjustPoint(event->pos());
    if (event->button() == Qt::RightButton) DeleteAdustPoint(event->pos());
}

void CColorCurveView::mouseMoveEvent(QMouseEvent* event) {
    // Mouse tracking also delivers moves with no button held, so a drag has to be told apart here.
    if (event->buttons() & Qt::LeftButton) movePoint(event->pos());
    QWidget::mouseMoveEvent(event);
}

void CColorCurveView::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
}

// ---- painting ----

void CColorCurveView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(18, 18, 18));
    p.drawRoundedRect(rect(), 6, 6);
    EnsureBuilt();
    DrawGridLines(p);
    DrawRefrenceLine(p);
    // Linked curves lie on top of one another, so drawing the current one is enough.
    if (m_bLocked) {
        DrawCurve(p, m_nCurCurve);
        return;
    }
    // Counts down so that the current curve is painted last and lies on top: with curve 1 current
    // the order is 0, 3, 2, 1.
    for (int k = 3; k >= 0; --k) DrawCurve(p, (m_nCurCurve + k) % 4);
}

void CColorCurveView::DrawGridLines(QPainter& p) {
    const int W = width();
    const int H = height();
    for (int i = 1; i <= 24; ++i) {
        // The lines divide the widget into 25 parts each way, and every fifth one is brighter.
        p.setPen(QPen(QColor(255, 255, 255, i % 5 == 0 ? 26 : 5), 1));
        p.drawLine(QPointF(0, i * H / 25.0), QPointF(W, i * H / 25.0));
        p.drawLine(QPointF(i * W / 25.0, 0), QPointF(i * W / 25.0, H));
    }
}

void CColorCurveView::DrawRefrenceLine(QPainter& p) {
    p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashDotLine));
    p.drawLine(QPointF(m_x0, m_y0 + m_h), QPointF(m_x0 + m_w, m_y0));
}

void CColorCurveView::DrawCurve(QPainter& p, int curve) {
    DrawBesizerLine(p, curve);
    DrawPoint(p, curve);
}

namespace {
const QColor kCurveColours[4] = {Qt::white, {255, 64, 42}, {50, 200, 5}, {0, 0, 220}};
const QColor kPointColours[4] = {Qt::white, {255, 0, 0}, {0, 255, 0}, {50, 50, 255}};
const QColor kSelectedColours[4] = {Qt::white, {255, 130, 20}, {10, 255, 50}, {26, 130, 255}};
}  // namespace

void CColorCurveView::DrawBesizerLine(QPainter& p, int curve) {
    const QList<QPointF>& adj = m_adjust[curve];
    const QList<QPointF>& ctl = m_control[curve];
    QPen pen(kCurveColours[curve], 1.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Painted as cubics straight from the handles. The samples in m_line serve the hit test and
    // the tables, so both must come from the same UpdateLineData run to agree with the picture.
    for (int i = 0; i + 1 < adj.size() && 2 * i + 1 < ctl.size(); ++i) {
        QPainterPath path(adj[i]);
        path.cubicTo(ctl[2 * i], ctl[2 * i + 1], adj[i + 1]);
        p.drawPath(path);
    }
}

void CColorCurveView::DrawPoint(QPainter& p, int curve) {
    const QList<QPointF>& adj = m_adjust[curve];
    p.setPen(Qt::NoPen);
    for (int i = 0; i < adj.size(); ++i) {
        const bool selected = curve == m_nCurCurve && i == m_nSelPoint;
        p.setBrush(selected ? kSelectedColours[curve] : kPointColours[curve]);
        p.drawEllipse(adj[i], 6, 6);
        if (!selected) continue;
        // A black disc one pixel smaller leaves the selected point as a thin coloured ring.
        p.setBrush(Qt::black);
        p.drawEllipse(adj[i], 5, 5);
        DrawCoordinate(p, adj[i]);
    }
}

void CColorCurveView::DrawCoordinate(QPainter& p, QPointF point) {
    const CSender* s = Sender();
    // Coordinates are shown in steps of the colour depth: halfway across at depth 10 reads 0.5 *
    // 1023 = 511.5. y is turned over below so that the bottom of the plot reads 0.
    const double m = DepthOf(s ? s->GetColorDepth() : 8).scale;
    const double xn = (point.x() - m_x0) / m_w;
    const double yn = (point.y() - m_y0) / m_h;
    QFont font = p.font();
    font.setPointSize(12);
    p.setFont(font);
    p.setPen(QColor(255, 255, 255, 128));
    const int left = pos().x() + 8;
    const int top = pos().y() + 8;
    const int line = QFontMetrics(font).height();
    p.drawText(QRect(left, top, 16, line), Qt::AlignRight | Qt::AlignVCenter, "X :");
    p.drawText(QRect(left + 21, top, 100, line), Qt::AlignLeft | Qt::AlignVCenter,
               QString::number(xn * m, 'f', 1));
    p.drawText(QRect(left, top + line, 16, line), Qt::AlignRight | Qt::AlignVCenter, "Y :");
    p.drawText(QRect(left + 21, top + line, 100, line), Qt::AlignLeft | Qt::AlignVCenter,
               QString::number((1 - yn) * m, 'f', 1));
}
