#pragma once
// The monitoring main view of the page. It stays a plain pane until the
// monitoring views are built; the page already routes its refreshes and the
// tool bar's fit request to it.
#include <QWidget>

#include "MonitoringExport.h"

class MONITORING_EXPORT CMonitorMainViewDlg : public QWidget {
    Q_OBJECT
public:
    explicit CMonitorMainViewDlg(QWidget* parent);

    void RefreshWindow(bool partial);
    int RefreshCount() const { return m_refreshCount; }
    uint64_t RefreshStamp() const { return m_refreshStamp; }

signals:
    // Fit the receiving-card view to the window.
    void ViewAdpterWnd();

private:
    int m_refreshCount = 0;
    uint64_t m_refreshStamp = 0;
};
