/*
 * Holds an integer box to its maximum by letting Qt accept larger numbers and setting them back in
 * the textChanged handler.
 */
#include "CustomSpinBoxEx.h"

#include <climits>

#include "CustomFont.h"
#include "StyleSheetDefine.h"

CCustomSpinBoxEx::CCustomSpinBoxEx(QWidget* parent) : QSpinBox(parent) {
    setStyleSheet(GetFontStyleSheet(g_spinBoxStyle, "QSpinBox", 12));
    connect(this, &QSpinBox::textChanged, this, [this] {
        if (value() > m_nMax) setValue(m_nMax);
    });
}

void CCustomSpinBoxEx::SetMinMax(int min, int max) {
    if (max < min) return;
    m_nMin = min;
    m_nMax = max;
    // 100 times the maximum, kept inside the int range.
    const qint64 upper = min >= 0 ? qMin<qint64>(qint64(max) * 100, INT_MAX) : max;
    // Limits 8 and 1024 give the range 8 to 102400, so a typed 5000 is accepted first and then
    // becomes 1024.
    setRange(min, int(upper));
    if (value() > max) setValue(max);
}

void CCustomSpinBoxEx::SetEnableHideArrow(bool hide) {
    setButtonSymbols(hide ? QAbstractSpinBox::NoButtons : QAbstractSpinBox::UpDownArrows);
}
