#pragma once
// Adds a mail receiver or modifies the current one, on a copy of the
// monitoring settings handed back only when the dialog is accepted.
#include "CustomDialog.h"
#include "Monitor/MonitorInterfaceData.h"
#include "MonitoringExport.h"

class QLineEdit;
class QPushButton;

class MONITORING_EXPORT CMailReceiverSetDlg : public CCustomDialog {
    Q_OBJECT
public:
    CMailReceiverSetDlg(bool adding, CMonitorInterfaceData& data, QWidget* parent);

    void GetInterfaceData(CMonitorInterfaceData& out) const { out = m_data; }
    QLineEdit* GetNameEdit() const { return m_pName; }
    QLineEdit* GetAddressEdit() const { return m_pAddress; }
    QPushButton* GetOkButton() const { return m_pOk; }
    QPushButton* GetCancelButton() const { return m_pCancel; }

private:
    void InitControl();
    void SetControlStatus();
    void OkClicked();
    bool IsMailLegal() const;

    bool m_bAdding = true;
    CMonitorInterfaceData m_data;
    QLineEdit* m_pName = nullptr;
    QLineEdit* m_pAddress = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
};
