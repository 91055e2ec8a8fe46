#include "LineWidget.h"

#include <QPainter>

namespace {
const QPoint kAbsent(-1, -1);
const QLine kNoLine(kAbsent, kAbsent);

bool Skipped(const QLine& l) {
    return l.p1() == kAbsent || l.p2() == kAbsent;
}
}  // namespace

CLineWidget::CLineWidget(QWidget* parent, bool top) : QWidget(parent), m_bTop(top) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QPen CLineWidget::CablePen() {
    return QPen(QColor(66, 132, 207), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

void CLineWidget::DrawLine(const QPoint& rcv, const QPoint& port, bool error) {
    m_bError = error;
    m_line = QLine(mapFromGlobal(rcv), mapFromGlobal(port));
    m_backupLine = kNoLine;
    const int y = m_line.p1().y();
    if (m_bTop ? y < m_offsetHeight : y > height() - m_offsetHeight) m_line = kNoLine;
    update();
}

void CLineWidget::DrawLine(const QPoint& rcv1, const QPoint& port1, const QPoint& rcv2,
                           const QPoint& port2, bool error1, bool error2) {
    m_bError = error1;
    m_bBackupError = error2;
    m_line = QLine(mapFromGlobal(rcv1), mapFromGlobal(port1));
    m_backupLine = QLine(mapFromGlobal(rcv2), mapFromGlobal(port2));
    if (m_line.p1().y() < m_offsetHeight) m_line = kNoLine;
    if (m_backupLine.p1().y() < m_offsetHeight) m_backupLine = kNoLine;
    update();
}

void CLineWidget::ClearPainter() {
    m_line = kNoLine;
    m_backupLine = kNoLine;
    update();
}

void CLineWidget::DrawBreakMark(QPainter& painter, const QPoint& m) {
    const auto cross = [&](int half, const QColor& c, int width) {
        painter.setPen(QPen(c, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(m.x() - half, m.y() - half, m.x() + half, m.y() + half);
        painter.drawLine(m.x() + half, m.y() - half, m.x() - half, m.y() + half);
    };
    cross(6, QColor(255, 255, 0), 4);
    cross(5, QColor(255, 0, 0), 2);
}

void CLineWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QLine* lines[] = {&m_line, &m_backupLine};
    const bool errors[] = {m_bError, m_bBackupError};
    for (int i = 0; i < 2; ++i) {
        const QLine& l = *lines[i];
        if (Skipped(l)) continue;
        painter.setPen(CablePen());
        painter.drawLine(l);
        if (!errors[i]) continue;
        DrawBreakMark(painter, QPoint((l.x1() + l.x2()) / 2, (l.y1() + l.y2()) / 2));
    }
}
