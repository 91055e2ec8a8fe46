#include "MonitorMainViewDlg.h"

#include "MonitoringGlobal.h"

CMonitorMainViewDlg::CMonitorMainViewDlg(QWidget* parent) : QWidget(parent) {
    monitoring::SetBackground(this, QColor(30, 30, 30));
}

void CMonitorMainViewDlg::RefreshWindow(bool) {
    ++m_refreshCount;
    m_refreshStamp = monitoring::NextRefreshStamp();
    update();
}
