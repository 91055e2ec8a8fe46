#include "MonitorMainViewDlg.h"

#include "MonitoringGlobal.h"

CMonitorMainViewDlg::CMonitorMainViewDlg(QWidget* parent) : QWidget(parent) {
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, QColor(30, 30, 30));
    setPalette(pal);
    setAutoFillBackground(true);
}

void CMonitorMainViewDlg::RefreshWindow(bool) {
    ++m_refreshCount;
    m_refreshStamp = monitoring::NextRefreshStamp();
    update();
}
