#pragma once
// Themed integer box with the same limits rule as CCustomSpinBox.
#include <QSpinBox>

#include "OstrelControlExport.h"

class OSTRELCONTROL_EXPORT CCustomSpinBoxEx : public QSpinBox {
    Q_OBJECT
public:
    explicit CCustomSpinBoxEx(QWidget* parent = nullptr);
    void SetMinMax(int min, int max);
    int GetMin() const { return m_nMin; }
    int GetMax() const { return m_nMax; }
    void SetEnableHideArrow(bool hide);

private:
    int m_nMin = 0;
    int m_nMax = 99;
};
