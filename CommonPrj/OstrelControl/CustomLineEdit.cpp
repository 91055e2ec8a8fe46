/*
 * Shows a bounded number that is changed by dragging sideways or by typing after a double click.
 * The value is held as an integer count of the last decimal place, and the text is rebuilt from
 * it. Typed, dragged and setNumber values meet in Apply, which clamps, redraws and reports on
 * request.
 */
#include "CustomLineEdit.h"

#include <QDoubleValidator>
#include <QMouseEvent>
#include <cmath>

namespace {
// Pixels of sideways mouse travel per step.
constexpr int kPixelsPerStep = 2;
}  // namespace

CCustomLineEdit::CCustomLineEdit(QWidget* parent, const QString& postfix)
    : QLineEdit(parent), m_postfix(postfix) {
    setReadOnly(true);
    connect(this, &QLineEdit::editingFinished, this, [this] { TakeTyped(); });
    Show();
}

int CCustomLineEdit::Scale() const {
    int s = 1;
    for (int i = 0; i < m_nDecimals; ++i) s *= 10;
    return s;
}

double CCustomLineEdit::Value() const {
    return double(m_nValue) / Scale();
}

// Limits and step are in units of the last decimal: decimals 2, range 0 to 1000 and step 5 give
// 0.00 to 10.00 in steps of 0.05. At most 6 decimals keeps Scale well inside an int.
void CCustomLineEdit::setStepValue(int decimals, int minimum, int maximum, int step) {
    m_nDecimals = qBound(0, decimals < 0 ? -decimals : decimals, 6);
    m_nMin = qMin(minimum, maximum);
    m_nMax = qMax(minimum, maximum);
    m_nStep = qMax(1, step);
    auto* v =
        new QDoubleValidator(double(m_nMin) / Scale(), double(m_nMax) / Scale(), m_nDecimals, this);
    v->setNotation(QDoubleValidator::StandardNotation);
    // setValidator does not delete the validator it replaces.
    delete validator();
    setValidator(v);
    m_nValue = qBound(m_nMin, m_nValue, m_nMax);
    Show();
}

void CCustomLineEdit::setNumber(double value, bool notify) {
    if (std::isnan(value)) value = 0;
    const double scaled = std::round(value * Scale());
    // Bounded while still a double, since converting a huge or infinite value to int would be
    // undefined.
    const double bounded = qBound(double(m_nMin), scaled, double(m_nMax));
    Apply(int(bounded), notify);
}

// Takes the value already scaled: with two decimals, 5 means 0.05, while the double overload reads
// 5.0 as 5.00.
void CCustomLineEdit::setNumber(int value, bool notify) {
    Apply(value, notify);
}

void CCustomLineEdit::Apply(int value, bool notify) {
    m_nValue = qBound(m_nMin, value, m_nMax);
    Show();
    if (notify) emit valueIntChange(m_nValue);
}

void CCustomLineEdit::SetPostFix(const QString& postfix) {
    m_postfix = postfix;
    Show();
}

void CCustomLineEdit::Show() {
    const QString number = QString::number(Value(), 'f', m_nDecimals);
    setText(m_bEditing ? number : number + m_postfix);
}

void CCustomLineEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    m_bEditing = true;
    m_bDragging = false;
    setReadOnly(false);
    Show();
    selectAll();
    QLineEdit::mouseDoubleClickEvent(event);
}

// Reached from both editingFinished and focusOutEvent. Clearing m_bEditing first makes the second
// call return, so one edit is reported once.
void CCustomLineEdit::TakeTyped() {
    if (!m_bEditing) return;
    m_bEditing = false;
    setReadOnly(true);
    bool ok = false;
    const double typed = locale().toDouble(text(), &ok);
    // Text the locale cannot read is tried again with a decimal point; if that fails too, the last
    // value is shown again.
    const double value = ok ? typed : text().toDouble(&ok);
    if (ok)
        setNumber(value, true);
    else
        Show();
}

void CCustomLineEdit::focusOutEvent(QFocusEvent* event) {
    TakeTyped();
    QLineEdit::focusOutEvent(event);
}

void CCustomLineEdit::mousePressEvent(QMouseEvent* event) {
    if (!m_bEditing && event->button() == Qt::LeftButton) {
        m_bDragging = true;
        m_bMoved = false;
        m_nPressX = event->pos().x();
        m_nPressValue = m_nValue;
    }
    QLineEdit::mousePressEvent(event);
}

void CCustomLineEdit::mouseMoveEvent(QMouseEvent* event) {
    if (m_bDragging && (event->buttons() & Qt::LeftButton)) {
        const long long steps = (event->pos().x() - m_nPressX) / kPixelsPerStep;
        // Counted from the press point, so rounding does not build up: from 100 with step 5, a
        // move of 7 pixels is 3 steps and gives 115.
        const long long target = qBound<long long>(m_nMin, m_nPressValue + steps * m_nStep, m_nMax);
        if (int(target) != m_nValue) {
            m_bMoved = true;
            Apply(int(target), true);
        }
        return;
    }
    QLineEdit::mouseMoveEvent(event);
}

void CCustomLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (m_bDragging) {
        m_bDragging = false;
        // A click that changed nothing does not report the end of a drag.
        if (m_bMoved) emit moveReleaseEdit();
    }
    QLineEdit::mouseReleaseEvent(event);
}
