/*
 * Draws a centred text or SVG picture, the text winning when both are set, and reports a press on
 * the picture through Selected. SetWarning records the state and ActiveTimer then starts the
 * timer, whose TimeOut flips the phase that paintEvent reads to pick the image.
 */
#include "MultiLabel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>

namespace {
constexpr int kBlinkMs = 500;
}

CMultiLabel::CMultiLabel(QWidget* parent) : QLabel(parent) {
    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(kBlinkMs);
    connect(m_pTimer, &QTimer::timeout, this, &CMultiLabel::TimeOut);
}

CMultiLabel::CMultiLabel(const QString& text, QWidget* parent) : QLabel(parent), m_text(text) {}

void CMultiLabel::SetPixmap(const QString& normal, const QString& warning) {
    m_normal = normal;
    m_warning = warning.isEmpty() ? normal : warning;
    update();
}

void CMultiLabel::SetSelected(bool selected) {
    m_bSelected = selected;
    update();
}

void CMultiLabel::SetWarning(bool warning) {
    m_bWarning = warning;
    // A text label has no timer, hence the null test. SetWarning(true) stops the blinking too, so
    // ActiveTimer must follow it to start the blinking again.
    if (m_pTimer) m_pTimer->stop();
    m_bBlink = false;
    update();
}

void CMultiLabel::ActiveTimer() {
    if (m_bWarning) {
        // A running timer is left alone: start() would restart its interval, and calls closer
        // together than 500 ms would hold back the blink.
        if (m_pTimer && !m_pTimer->isActive()) m_pTimer->start();
        return;
    }
    m_bBlink = false;
    update();
}

void CMultiLabel::TimeOut() {
    m_bBlink = !m_bBlink;
    update();
}

void CMultiLabel::paintEvent(QPaintEvent* event) {
    if (m_text.isEmpty() && m_normal.isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!m_text.isEmpty()) {
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, m_text);
        return;
    }
    QSvgRenderer picture(m_bBlink ? m_warning : m_normal);
    // Frame and picture take the normal image's size in both phases, so nothing jumps while
    // blinking. In a label 60 wide, a picture 20 wide starts at x = 30 - 10 = 20.
    const QSize natural = QSvgRenderer(m_normal).defaultSize();
    const int x = width() / 2 - natural.width() / 2;
    const int y = height() / 2 - natural.height() / 2;
    if (m_bSelected) {
        painter.setPen(QPen(QColor(51, 119, 175), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(QColor(102, 102, 102));
        painter.drawRoundedRect(QRect(x - 2, y - 2, natural.width() + 4, natural.height() + 4), 4,
                                4);
    }
    picture.render(&painter, QRectF(x, y, natural.width(), natural.height()));
}

void CMultiLabel::mousePressEvent(QMouseEvent* event) {
    if (m_text.isEmpty() && !m_normal.isEmpty()) {
        emit Selected();
        return;
    }
    QLabel::mousePressEvent(event);
}
