#include "CustomSpinBox.h"

#include "CustomFont.h"
#include "StyleSheetDefine.h"

CCustomSpinBox::CCustomSpinBox(int decimals, QWidget* parent) : QDoubleSpinBox(parent) {
    setDecimals(decimals);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    Refresh();
    connect(this, &QDoubleSpinBox::textChanged, this, [this] {
        if (value() > m_dMax) setValue(m_dMax);
    });
}

void CCustomSpinBox::SetMinMax(double min, double max) {
    if (max < min) return;
    m_dMin = min;
    m_dMax = max;
    setRange(min, min >= 0 ? max * 100 : max);
    if (value() > max) setValue(max);
}

void CCustomSpinBox::Refresh() {
    setStyleSheet(GetFontStyleSheet(m_bWarning ? g_doubleSpinBoxErrorStyle : g_doubleSpinBoxStyle,
                                    "QDoubleSpinBox", 12));
}
