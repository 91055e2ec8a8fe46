#pragma once
// Themed number boxes. SetMinMax keeps the limits; with a minimum of 0 or
// more the box itself accepts up to 100 times the maximum while digits are
// typed, and any value above the maximum is set back to it at once.
#include <QDoubleSpinBox>

#include "OstrelControlExport.h"

class OSTRELCONTROL_EXPORT CCustomSpinBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit CCustomSpinBox(int decimals = 2, QWidget* parent = nullptr);
    // Ignored when max < min.
    void SetMinMax(double min, double max);
    double GetMin() const { return m_dMin; }
    double GetMax() const { return m_dMax; }
    void GetMinMax(double& min, double& max) const {
        min = m_dMin;
        max = m_dMax;
    }
    // Red text while the warning is set (after Refresh).
    void SetWarning(bool warning) { m_bWarning = warning; }
    void Refresh();
    // The words shown beside the box when it held a typed value to its
    // limits ("Enter a value from 8 to 1024.").
    QString LimitText() const;

signals:
    void LimitShown(const QString& text);

protected:
    void fixup(QString& input) const override;

private:
    void ShowLimit();

    double m_dMin = 0;
    double m_dMax = 99.99;
    bool m_bWarning = false;
    // A typed value below the minimum was corrected; said once editing ends.
    mutable bool m_bRaised = false;
};
