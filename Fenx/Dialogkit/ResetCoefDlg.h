#pragma once
// The value correction coefficients are reset to: calibration coefficients
// or seam-correction coefficients. The caller performs the reset.
#include "CustomDialog.h"
#include "DialogkitExport.h"

class QDoubleSpinBox;

class DIALOGKIT_EXPORT CResetCoefDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CResetCoefDlg(bool calibration, QWidget* parent = nullptr);

    void SetValue(float value);
    float GetValue() const { return m_fValue; }
    void ActionSlots(int action);

private:
    bool m_bCalibration = false;
    float m_fValue = 1.0f;
    QDoubleSpinBox* m_pValue = nullptr;
};
