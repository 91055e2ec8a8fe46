#pragma once
// Copy or backup mode of the optical ports 3 and 4 of the project's current
// sender; confirming is possible only once the choice differs from the
// device's mode.
#include <QMap>

#include "ControlExport.h"
#include "CustomDialog.h"

class QButtonGroup;
class QPushButton;
class QRadioButton;

class CONTROL_EXPORT CFiberWorkModeLorvenneProDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CFiberWorkModeLorvenneProDlg(QWidget* parent);

    int GetOpenMode() const { return m_nOpenMode; }
    int GetMode() const { return m_nMode; }
    QRadioButton* GetModeButton(int mode) const { return m_radios.value(mode); }
    QPushButton* GetConfirmButton() const { return m_buttons.value(0); }

private:
    void InitControl();
    void SetLayout();
    void SetStatus(bool readDevice);
    void SetConnection();
    void OnConfirm();

    int m_nOpenMode = 0;
    int m_nMode = 0;
    QMap<int, QRadioButton*> m_radios;
    QMap<int, QPushButton*> m_buttons;
    QButtonGroup* m_pGroup = nullptr;
};
