#pragma once
// The mail account the alert mails go out from: address, password, SMTP
// server, SSL and its port. Works on a copy of the monitoring settings and
// hands it back only when closed with OK.
#include "CustomDialog.h"
#include "Monitor/MonitorInterfaceData.h"
#include "MonitoringExport.h"

class CCustomLabel;
class CCustomSwitchButton;
class QLineEdit;
class QPushButton;

class MONITORING_EXPORT CMailSenderSetDlg : public CCustomDialog {
    Q_OBJECT
public:
    CMailSenderSetDlg(CMonitorInterfaceData& data, QWidget* parent);

    void GetInterfaceData(CMonitorInterfaceData& out) const { out = m_data; }
    // The account back to its defaults, shown in the controls.
    void RecoverToFactory();

    QLineEdit* GetAddressEdit() const { return m_pAddress; }
    QLineEdit* GetPasswordEdit() const { return m_pPassword; }
    QLineEdit* GetServerEdit() const { return m_pServer; }
    QLineEdit* GetPortEdit() const { return m_pPort; }
    CCustomSwitchButton* GetSslSwitch() const { return m_pSsl; }
    QPushButton* GetOkButton() const { return m_pOk; }
    QPushButton* GetCancelButton() const { return m_pCancel; }

    static bool IsMailLegal(const QString& text);
    // One to eight decimal digits, the first not 0.
    static bool IsPortLegal(const QString& text);

private:
    void InitControl();
    void InitConnection();
    void SetControlStatus();
    void SslToggled();
    void OkClicked();

    CMonitorInterfaceData m_data;
    bool m_bAnimate = false;
    CCustomLabel* m_labels[5] = {};
    QLineEdit* m_pAddress = nullptr;
    QLineEdit* m_pPassword = nullptr;
    QLineEdit* m_pServer = nullptr;
    QLineEdit* m_pPort = nullptr;
    CCustomSwitchButton* m_pSsl = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
};
