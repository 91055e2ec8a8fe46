#include "MonitorSettingDlg.h"

#include "Monitor/MonitorData.h"
#include "MonitoringGlobal.h"

CMonitorSettingDlg::CMonitorSettingDlg(QWidget* parent) : CCustomDialog(parent, false) {
    setWindowTitle(tr("监控设置"));
    setFixedSize(800, 600);
    if (monitoring::g_pMonitorData) monitoring::g_pMonitorData->GetInterfaceData(m_data);
}
