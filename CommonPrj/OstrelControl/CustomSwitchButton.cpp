/*
 * Paints a switch whose logical state and knob position are kept apart. setOpen changes the state
 * at once, then either sets the knob or lets the animation move it, each step storing m_knob and
 * asking for a repaint. The track colour follows the state, so it changes before the knob arrives.
 */
#include "CustomSwitchButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

CCustomSwitchButton::CCustomSwitchButton(QWidget* parent) : QWidget(parent) {
    setFixedSize(40, 20);
    setCursor(Qt::PointingHandCursor);
    m_pAnimation = new QVariantAnimation(this);
    m_pAnimation->setDuration(100);
    connect(m_pAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_knob = v.toReal();
        update();
    });
}

void CCustomSwitchButton::setOpen(bool open, bool animate) {
    if (open == m_bOpen) return;
    m_bOpen = open;
    // A slide still running would otherwise keep overwriting m_knob.
    m_pAnimation->stop();
    const qreal target = open ? 1.0 : 0.0;
    if (animate) {
        // Starting from the current position lets a switch reversed halfway turn back without a
        // jump.
        m_pAnimation->setStartValue(m_knob);
        m_pAnimation->setEndValue(target);
        m_pAnimation->start();
    } else {
        m_knob = target;
        update();
    }
}

void CCustomSwitchButton::setEnable(bool enable) {
    setEnabled(enable);
    update();
}

void CCustomSwitchButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()) && isEnabled())
        emit checked(true);
    QWidget::mousePressEvent(event);
}

void CCustomSwitchButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor track = !isEnabled() ? QColor(70, 70, 70)
                         : m_bOpen    ? QColor(0, 120, 215)
                                      : QColor(90, 90, 90);
    p.setPen(Qt::NoPen);
    p.setBrush(track);
    p.drawRoundedRect(rect(), height() / 2.0, height() / 2.0);
    const qreal d = height() - 4;
    // At 40 by 20 the knob is 16 wide and x runs from 2 to 22, leaving a margin of 2 at both ends.
    const qreal x = 2 + m_knob * (width() - 4 - d);
    p.setBrush(isEnabled() ? QColor(240, 240, 240) : QColor(140, 140, 140));
    p.drawEllipse(QRectF(x, 2, d, d));
}
