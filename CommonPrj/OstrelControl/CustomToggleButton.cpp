/*
 * Draws a switch from a coloured slider under two labels and keeps the chosen side in m_bLeft.
 * Presses land on the labels, eventFilter turns them into checked, and the side changes only when
 * SetLeft is called in answer. SliderRect gives the halves to labels and slider alike, so the two
 * stay aligned.
 */
#include "CustomToggleButton.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPropertyAnimation>

#include "CustomFont.h"
#include "StyleSheetDefine.h"

CCustomToggleButton::CCustomToggleButton(QWidget* parent) : QWidget(parent) {
    setObjectName("CustomToggleButton");
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("#CustomToggleButton{background:rgb(56,56,56);border-radius:3px;}");
    resize(120, 26);
    // Created before the labels: later siblings are stacked on top, so the texts stay readable
    // over the slider.
    m_pSlider = new QWidget(this);
    m_pSlider->setAttribute(Qt::WA_StyledBackground);
    m_pSlider->setStyleSheet("background:rgb(0,120,215);border-radius:3px;");
    const QString style = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    for (QLabel** l : {&m_pLeft, &m_pRight}) {
        *l = new QLabel(this);
        (*l)->setAlignment(Qt::AlignCenter);
        (*l)->setStyleSheet(style);
        (*l)->installEventFilter(this);
    }
    m_pAnimation = new QPropertyAnimation(m_pSlider, "geometry", this);
    m_pAnimation->setDuration(150);
}

void CCustomToggleButton::SetText(const QString& left, const QString& right) {
    m_pLeft->setText(left);
    m_pRight->setText(right);
}

// The right half takes the odd pixel: at width 121 the halves are 60 and 61 wide, so no gap is
// left at the edge.
QRect CCustomToggleButton::SliderRect(bool left) const {
    const int half = width() / 2;
    return left ? QRect(0, 0, half, height()) : QRect(half, 0, width() - half, height());
}

void CCustomToggleButton::SetLeft(bool left, bool animate) {
    m_bLeft = left;
    m_pAnimation->stop();
    if (animate) {
        // Starts from where the slider is now, so a change of side in mid-slide turns round
        // without a jump.
        m_pAnimation->setStartValue(m_pSlider->geometry());
        m_pAnimation->setEndValue(SliderRect(left));
        m_pAnimation->start();
    } else {
        m_pSlider->setGeometry(SliderRect(left));
    }
}

void CCustomToggleButton::SetEnable(bool enable) {
    setEnabled(enable);
    m_pLeft->setEnabled(enable);
    m_pRight->setEnabled(enable);
}

void CCustomToggleButton::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_pLeft->setGeometry(SliderRect(true));
    m_pRight->setGeometry(SliderRect(false));
    if (m_pAnimation->state() != QAbstractAnimation::Running)
        m_pSlider->setGeometry(SliderRect(m_bLeft));
}

bool CCustomToggleButton::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && isEnabled()) {
        if (watched == m_pLeft) emit checked(true);
        if (watched == m_pRight) emit checked(false);
    }
    // The base filter returns false, so the label still gets the press.
    return QWidget::eventFilter(watched, event);
}
