#pragma once
// The monitoring settings dialog, working on a copy of the current
// settings; its pages follow with the monitoring dialogs.
#include "CustomDialog.h"
#include "Monitor/MonitorInterfaceData.h"
#include "MonitoringExport.h"

class MONITORING_EXPORT CMonitorSettingDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CMonitorSettingDlg(QWidget* parent);

    CMonitorInterfaceData GetInterfaceData() const { return m_data; }

private:
    CMonitorInterfaceData m_data;
};
