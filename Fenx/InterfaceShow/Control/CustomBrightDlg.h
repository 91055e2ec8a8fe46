/*
 * Declares the dialog's build steps, its value access and plain accessors to its controls.
 */
#pragma once
// The small modal dialog in which the user types a screen luminance in nit.
#include "ControlExport.h"
#include "CustomDialog.h"

class CCustomLabel;
class CCustomSpinBox;
class QPushButton;

class CONTROL_EXPORT CCustomBrightDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CCustomBrightDlg(QWidget* parent);

    // Called once by the constructor; a second call would create another set of controls.
    void InitControl();
    void SetControlRect();
    void SetConnection();
    void SetValue(int value);
    int GetValue() const;

    CCustomSpinBox* ValueBox() const { return m_pValue; }
    QPushButton* OkButton() const { return m_pOk; }
    QPushButton* CancelButton() const { return m_pCancel; }

private:
    // The controls are children of the dialog, and Qt deletes them with it.
    CCustomSpinBox* m_pValue = nullptr;
    CCustomLabel* m_pLabel = nullptr;
    CCustomLabel* m_pUnit = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
};
