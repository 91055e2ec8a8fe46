/*
 * Paints a ruler into an off-screen pixmap and copies that pixmap to the widget on each paint
 * event. RefreshWindow reads the zoom and start point from the design background and then redraws,
 * so it has to run after either changes. The pixmap has a fixed length unrelated to the widget's
 * size, so resizing needs no new drawing.
 */
#include "CalibrationScaleDlg.h"

#include <QPainter>

#include "CalibrationGlobal.h"
#include "DesignBackground.h"
#include "RuntimeData.h"

using namespace calibration;

namespace {
const QColor kBack(40, 40, 40);
constexpr int kThickness = 14;

CDesignBackground* Background() {
    return g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr;
}
}  // namespace

CCalibrationScaleDlg::CCalibrationScaleDlg(QWidget* parent) : QWidget(parent) {
    setStyleSheet("background-color:rgb(17,17,17); color:white");
    m_pPixmap = new QPixmap(qMax(1, width()), qMax(1, height()));
    m_pPixmap->fill(kBack);
    m_rcDraw = QRect(0, 0, width(), height());
    if (CDesignBackground* bg = Background()) m_fScale = bg->GetViewScaling(nullptr);
}

CCalibrationScaleDlg::~CCalibrationScaleDlg() {
    delete m_pPixmap;
}

int CCalibrationScaleDlg::TickStep(float scale, int minSpacing) {
    // The small allowance lets a spacing that equals the minimum pass despite float rounding.
    const float limit = float(minSpacing) - 0.00001f;
    if (scale >= limit) return 1;
    int step = 2;
    // The cap ends the loop for a scale of zero and keeps step within an int.
    while (scale * float(step) < limit && step < (1 << 28)) {
        int lead = step;
        while (lead >= 10) lead /= 10;
        // A leading 2 goes to 5 (20 to 50); leading 1 and 5 double (10 to 20, 50 to 100).
        step = lead == 2 ? step / 2 * 5 : step * 2;
    }
    return step;
}

void CCalibrationScaleDlg::SetVertical(bool vertical) {
    m_bVertical = vertical;
    // The null event marks a direct call: the drawing area is set anew for the direction, and the
    // base handler is left out.
    resizeEvent(nullptr);
    RefreshWindow();
}

void CCalibrationScaleDlg::ReadView() {
    if (CDesignBackground* bg = Background()) {
        const float s = bg->GetViewScaling(nullptr);
        // A scale of zero or below leaves the last one standing, since DrawScale divides by it.
        if (s > 0) m_fScale = s;
        m_ptStart = bg->GetViewStartPt(nullptr);
    }
}

void CCalibrationScaleDlg::RefreshWindow() {
    ReadView();
    DrawScale();
}

void CCalibrationScaleDlg::DrawScale() {
    m_pPixmap->fill(kBack);
    const int step = Step();
    QPainter p(m_pPixmap);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(m_color, 1));
    QFont font = p.font();
    font.setPixelSize(10);
    p.setFont(font);
    const int t = kThickness;
    const int along = m_bVertical ? m_rcDraw.height() : m_rcDraw.width();
    const int E = m_nLeftTopEdge;
    const int L = along - t - E;
    const int s = m_bVertical ? m_ptStart.y() : m_ptStart.x();
    const int n = static_cast<int>((int(L / m_fScale) + s / m_fScale) / step);
    for (int i = 0; i <= n; ++i) {
        const int v = i * step;
        // Content position to ruler pixel: at scale 0.5, start 100 and edge 0, the value 400 lands
        // on pixel 100. Ticks before the edge are skipped below.
        const int pos = static_cast<int>(v * m_fScale + E - s);
        if (pos < E) continue;
        // With a thickness of 14, every tenth tick is 14 pixels long, every other fifth 5 and the
        // rest 4.
        const int from = i % 10 == 0 ? 0 : (i % 5 == 0 ? 2 * t / 3 : 3 * t / 4);
        if (m_bVertical) {
            p.drawLine(from, pos, t, pos);
        } else {
            p.drawLine(pos, from, pos, t);
        }
        if (i % 10 != 0) continue;
        const QString label = QString("%1").arg(v);
        if (m_bVertical) {
            // Moving the origin to the tick and turning it by 90 degrees makes the label read
            // downwards; the transform is reset before the next tick.
            p.translate(t / 5 - 1, pos + 4);
            p.rotate(90);
            p.drawText(0, 0, label);
            p.resetTransform();
        } else {
            p.drawText(QRect(QPoint(pos + 4, -2),
                             QPoint(pos + int(m_fScale * step * 10) + 4, int(0.8 * t))),
                       Qt::AlignLeft, label);
        }
    }
    if (m_bVertical) {
        p.drawLine(t - 1, E, t - 1, E + L);
    } else {
        p.drawLine(E, t - 1, E + L, t - 1);
    }
    p.end();
    update();
}

void CCalibrationScaleDlg::resizeEvent(QResizeEvent* event) {
    // QRect built from two points includes both, so the areas are 14 by 16384 and 32768 by 14.
    m_rcDraw = m_bVertical ? QRect(QPoint(0, 0), QPoint(13, 16383))
                           : QRect(QPoint(0, 0), QPoint(32767, 13));
    if (m_pPixmap->width() < m_rcDraw.width() || m_pPixmap->height() < m_rcDraw.height()) {
        delete m_pPixmap;
        m_pPixmap = new QPixmap(m_rcDraw.size());
        m_pPixmap->fill(kBack);
    }
    if (event) QWidget::resizeEvent(event);
}

void CCalibrationScaleDlg::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(0, 0, *m_pPixmap);
}
