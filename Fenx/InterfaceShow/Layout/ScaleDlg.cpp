/*
 * Draws ticks and numbers into a stored pixmap, which paintEvent only copies to the widget.
 * ReadView fetches scale and start point, SetDrawRect sizes the pixmap, and DrawScale uses the
 * results of both, so it must run last. RefreshWindow rereads the view but keeps the size;
 * resizeEvent does the reverse.
 */
#include "ScaleDlg.h"

#include <QPainter>

#include "DesignBackground.h"
#include "LayoutGlobal.h"
#include "RuntimeData.h"

using namespace layout;

namespace {
const QColor kFill(40, 40, 40);
// The slack absorbs float rounding: 0.12 held in a float is slightly smaller, so 50 canvas pixels
// come to just under 6 and still pass. With a plain 6 the step would jump to 100.
constexpr double kMinSpacing = 6 - 0.00001;
}  // namespace

CScaleDlg::CScaleDlg(QWidget* parent) : QWidget(parent) {
    setStyleSheet("background-color:rgb(17,17,17); color:white");
    m_drawRect = rect();
}

int CScaleDlg::TickStep(double scale) {
    if (scale >= kMinSpacing) return 1;
    // At scale 0.25 the steps 2, 5, 10 and 20 span at most 5 view pixels, so 50 with its 12.5 is
    // returned.
    for (int decade = 1; decade <= 100000000; decade *= 10) {
        for (int m : {2, 5, 10}) {
            if (scale * m * decade >= kMinSpacing) return m * decade;
        }
    }
    return 1000000000;
}

void CScaleDlg::ReadView() {
    CDesignBackground* bg = g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr;
    if (!bg) return;
    const float s = bg->GetViewScaling(nullptr);
    // DrawScale divides by the scale, so zero or less becomes 1.
    m_scale = s > 0 ? s : 1.0;
    m_start = bg->GetViewStartPt(nullptr);
}

void CScaleDlg::SetVertical(bool vertical) {
    m_bVertical = vertical;
    SetDrawRect();
    ReadView();
    DrawScale(m_bVertical);
}

void CScaleDlg::RefreshWindow() {
    ReadView();
    DrawScale(m_bVertical);
}

void CScaleDlg::SetDrawRect() {
    m_drawRect = m_bVertical ? QRect(QPoint(0, 0), QPoint(LAYOUT_RULER_THICKNESS - 1, 16383))
                             : QRect(QPoint(0, 0), QPoint(32767, LAYOUT_RULER_THICKNESS - 1));
    // Only as much as the widget shows is drawn.
    m_drawRect &= QRect(QPoint(0, 0), size().expandedTo(QSize(1, 1)));
    // A pixmap that is large enough is kept when the widget shrinks; the surplus is clipped on
    // painting.
    if (m_pixmap.width() < m_drawRect.width() || m_pixmap.height() < m_drawRect.height()) {
        m_pixmap = QPixmap(m_drawRect.size());
        m_pixmap.fill(kFill);
    }
}

void CScaleDlg::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    SetDrawRect();
    DrawScale(m_bVertical);
}

void CScaleDlg::DrawScale(bool vertical) {
    if (m_pixmap.isNull()) return;
    m_pixmap.fill(kFill);
    QPainter painter(&m_pixmap);
    const double s = m_scale;
    const int k = TickStep(s);
    painter.setPen(QPen(m_lineColor, 1));
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    const int t = vertical ? m_drawRect.width() : m_drawRect.height();
    const int length = (vertical ? m_drawRect.height() : m_drawRect.width()) - m_edge;
    const double start = vertical ? m_start.y() : m_start.x();
    const int n = int((int(length / s) + start / s) / k);
    for (int i = 0; i <= n; ++i) {
        const double v = double(i) * k;
        // The start point is in view pixels, so it is subtracted after scaling. With scale 1, step
        // 10, start 25 and edge 0, tick 3 lands at 30 - 25 = 5, and ticks 0 to 2 fall before the
        // edge and are skipped.
        const int p = int(m_edge + v * s - start);
        if (p < m_edge) continue;
        const int g = i % 10 == 0 ? 0 : i % 5 == 0 ? (2 * t) / 3 : (3 * t) / 4;
        if (vertical) {
            painter.drawLine(t, p, g, p);
        } else {
            painter.drawLine(p, t, p, g);
        }
        if (i % 10 != 0) continue;
        const QString text = QString::number(qint64(v));
        if (vertical) {
            painter.save();
            painter.translate(t / 5 - 1, p + 4);
            painter.rotate(90);
            painter.drawText(0, 0, text);
            painter.restore();
        } else {
            painter.drawText(
                QRect(QPoint(p + 4, -2), QPoint(p + int(s * 10 * k) + 4, int(0.8 * t))),
                Qt::AlignLeft, text);
        }
    }
    if (vertical) {
        painter.drawLine(t - 1, m_edge, t - 1, m_edge + length);
    } else {
        painter.drawLine(m_edge, t - 1, m_edge + length, t - 1);
    }
    painter.end();
    update();
}

void CScaleDlg::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(0, 0, m_pixmap);
}
