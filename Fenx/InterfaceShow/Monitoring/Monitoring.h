#pragma once
// The monitoring page: the monitor tree on the left; on the right the tool
// bar over the main view with the side panel at its right edge, and the
// fibre-mode tips bar over the whole right-hand part while the selected
// senders output to fibre. The monitoring logic refreshes it after every
// monitoring cycle.
#include <QWidget>

#include "IFenxLabel.h"
#include "IMonitorRefreshWnd.h"
#include "MonitoringExport.h"

class CGlobalTipsInfo;
class CMonitorMainViewDlg;
class CMonitorSidePanelDlg;
class CMonitorToolBarDlg;
class CMonitorTreeDlg;
class IQuarvelindLabel;
class QLabel;
class QSplitter;

// Entry of the library: binds it to the host, the data singletons and the
// logic interfaces and hands out the page; false on a null argument.
MONITORING_EXPORT bool Monitoring_Init(IQuarvelindLabel* host, IFenxLabel** out);

class MONITORING_EXPORT CMonitoring : public QWidget, public IFenxLabel, public IMonitorRefreshWnd {
    Q_OBJECT
public:
    explicit CMonitoring(QWidget* parent);
    ~CMonitoring() override;

    void MoveWindow(QRect& rect) override;
    void RefreshWindow(uint32_t mask, bool, bool) override;
    void InterShowWindow(bool show) override;
    void MonitorRefreshWnd() override;
    QWidget* GetWnd() override { return this; }

    void InitControl();
    void SetControlRect();
    void SetConnect();

    CMonitorTreeDlg* GetTreeDlg() const { return m_pTreeDlg; }
    CMonitorToolBarDlg* GetToolBarDlg() const { return m_pToolBarDlg; }
    CMonitorSidePanelDlg* GetSidePanelDlg() const { return m_pSidePanelDlg; }
    CMonitorMainViewDlg* GetMainViewDlg() const { return m_pMainViewDlg; }
    CGlobalTipsInfo* GetGlobalTipsInfo() const { return m_pGlobalTipsInfo; }
    QWidget* GetRightWidget() const { return m_pRightWidget; }
    QSplitter* GetSplitter() const { return m_pSplitter; }
    // The strip under the tool bar that says which alert mail could not be
    // sent and why; shown while the monitoring data holds such a mail, and
    // a click closes it.
    QLabel* GetMailNotice() const { return m_pMailNotice; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void DeviceModeClicked(int mode);
    bool TipsWanted() const;
    void FitTips();
    void ShowMailNotice();

    CMonitorTreeDlg* m_pTreeDlg = nullptr;
    CMonitorToolBarDlg* m_pToolBarDlg = nullptr;
    CMonitorSidePanelDlg* m_pSidePanelDlg = nullptr;
    CMonitorMainViewDlg* m_pMainViewDlg = nullptr;
    QWidget* m_pRightWidget = nullptr;
    CGlobalTipsInfo* m_pGlobalTipsInfo = nullptr;
    QSplitter* m_pSplitter = nullptr;
    QLabel* m_pMailNotice = nullptr;
};
