#pragma once
// Modal factory reset of the selected senders that may keep the IP address
// and the network ports' control areas and connections. The page opens it
// instead of its plain question where the sender supports keeping them.
#include "ControlExport.h"
#include "CustomDialog.h"
#include "SenderLogicDefine.h"

class QCheckBox;
class QPushButton;

class CONTROL_EXPORT CPartRestoreFactoryDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CPartRestoreFactoryDlg(QWidget* parent);

    // Resets the selected senders with the keep flags and reports the result.
    void DoReFactory();
    // Automatic detection resumes however the dialog ends.
    void done(int result) override;

    const SRestoreFactoryInfo& GetKeepInfo() const { return m_info; }
    QCheckBox* GetKeepIPBox() const { return m_pKeepIP; }
    QCheckBox* GetKeepPortsBox() const { return m_pKeepPorts; }
    QPushButton* GetRestoreButton() const { return m_pRestore; }
    QPushButton* GetCancelButton() const { return m_pCancel; }

private:
    void InitControl();
    void InitControlConnect();

    QCheckBox* m_pKeepIP = nullptr;
    QCheckBox* m_pKeepPorts = nullptr;
    QPushButton* m_pRestore = nullptr;
    QPushButton* m_pCancel = nullptr;
    SRestoreFactoryInfo m_info;
};
