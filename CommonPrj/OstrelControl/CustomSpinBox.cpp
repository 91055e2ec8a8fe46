#include "CustomSpinBox.h"

#include <QToolTip>

#include "CustomFont.h"
#include "StyleSheetDefine.h"

CCustomSpinBox::CCustomSpinBox(int decimals, QWidget* parent) : QDoubleSpinBox(parent) {
    setDecimals(decimals);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    Refresh();
    connect(this, &QDoubleSpinBox::textChanged, this, [this] {
        if (value() <= m_dMax) return;
        setValue(m_dMax);
        // A value typed above the maximum is set back at once: the user is
        // told why the digits changed.
        if (hasFocus()) ShowLimit();
    });
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] {
        if (!m_bRaised) return;
        m_bRaised = false;
        ShowLimit();
    });
}

QString CCustomSpinBox::LimitText() const {
    return tr("可输入%1到%2。")
        .arg(QString::number(m_dMin, 'f', decimals()))
        .arg(QString::number(m_dMax, 'f', decimals()));
}

void CCustomSpinBox::fixup(QString& input) const {
    // Called when editing ends on a value the range does not hold: a value
    // below the minimum is then raised to it.
    QString number = input;
    if (!prefix().isEmpty() && number.startsWith(prefix())) number.remove(0, prefix().size());
    if (!suffix().isEmpty() && number.endsWith(suffix())) number.chop(suffix().size());
    bool ok = false;
    const double typed = locale().toDouble(number.trimmed(), &ok);
    if (ok && typed < m_dMin) m_bRaised = true;
    QDoubleSpinBox::fixup(input);
}

void CCustomSpinBox::ShowLimit() {
    const QString text = LimitText();
    QToolTip::showText(mapToGlobal(QPoint(0, height())), text, this);
    emit LimitShown(text);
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
