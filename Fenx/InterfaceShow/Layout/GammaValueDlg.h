#pragma once
// Asks for a custom gamma value from 1.0 to 4.0.
#include "CustomDialog.h"
#include "LayoutExport.h"

class CCustomSpinBox;

class LAYOUT_EXPORT CGammaValueDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CGammaValueDlg(QWidget* parent = nullptr);
    float GetValue() const { return m_fValue; }
    CCustomSpinBox* SpinBox() const { return m_pSpinBox; }

public slots:
    // 0 OK, 1 cancel.
    void ActionSlots(int action);

private:
    float m_fValue = 1.0f;
    CCustomSpinBox* m_pSpinBox = nullptr;
};
