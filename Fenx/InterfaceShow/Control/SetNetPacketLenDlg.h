#pragma once
// The packet length of the sender's output: standard Ethernet frames, which
// pass a switch, or long frames for an output with a heavy load. OK sends
// the choice and detects the senders again.
#include "ControlExport.h"
#include "CustomDialog.h"

class QButtonGroup;
class QPushButton;
class QRadioButton;

class CONTROL_EXPORT CSetNetPacketLenDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CSetNetPacketLenDlg(QWidget* parent);

    QRadioButton* StandardRadio() const { return m_pStandard; }
    QRadioButton* LongRadio() const { return m_pLong; }
    QPushButton* OkButton() const { return m_pOk; }
    QPushButton* CancelButton() const { return m_pCancel; }

private:
    void InitControl();
    void OnOk();

    QRadioButton* m_pStandard = nullptr;
    QRadioButton* m_pLong = nullptr;
    QButtonGroup* m_pGroup = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
};
