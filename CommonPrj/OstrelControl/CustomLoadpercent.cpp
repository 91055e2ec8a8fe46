/*
 * Draws one vertical bar per port from a vector of percentages. The setters only change that
 * vector and schedule a repaint, so paintEvent works out the whole grid from the current widget
 * size each time. A double click is passed on as a signal and changes nothing here.
 */
#include "CustomLoadpercent.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
// Ports per row of bars; wider layouts wrap onto more rows.
constexpr int kPortsPerRow = 8;
}  // namespace

CCustomLoadpercent::CCustomLoadpercent(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(100);
    SetPortCount(0, 4);
}

void CCustomLoadpercent::SetPortCount(int layout, int count) {
    m_layout = layout;
    // Ports that stay keep their values and added ones start at 0; the count is held to 0..160.
    m_values.resize(qBound(0, count, 160));
    update();
}

void CCustomLoadpercent::SetLoadValue(int port, int percent) {
    if (port < 0 || port >= m_values.size()) return;
    m_values[port] = percent;
    update();
}

void CCustomLoadpercent::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int n = m_values.size();
    if (n == 0) return;
    const int perRow = qMin(n, kPortsPerRow);
    // Rounds up: 10 ports give 8 per row and (10 + 7) / 8 = 2 rows.
    const int rows = (n + perRow - 1) / perRow;
    const int cellW = width() / perRow, cellH = height() / rows;
    for (int i = 0; i < n; ++i) {
        const QRect cell((i % perRow) * cellW, (i / perRow) * cellH, cellW, cellH);
        const QRect track = cell.adjusted(3, 2, -3, -14);
        painter.fillRect(track, QColor(60, 60, 60));
        const int v = m_values[i];
        // The height is clamped but the colour below is not: 130 fills the track and turns red.
        const int h = track.height() * qBound(0, v, 100) / 100;
        painter.fillRect(QRect(track.left(), track.bottom() - h + 1, track.width(), h),
                         v > 100 ? QColor(230, 60, 60) : QColor(0, 160, 90));
        painter.setPen(Qt::white);
        painter.drawText(QRect(cell.left(), cell.bottom() - 12, cell.width(), 12), Qt::AlignCenter,
                         QString::number(i + 1));
    }
}

void CCustomLoadpercent::mouseDoubleClickEvent(QMouseEvent* event) {
    emit DBClick();
    QWidget::mouseDoubleClickEvent(event);
}
