#pragma once
// The monitoring page's central area: the senders overview, the input
// signal panel, or a sender's strip above its receiving-card grid (with
// its backup partner's strip below), under three overlays that draw the
// cable path the mouse points at.
#include <QWidget>

#include "MonitoringExport.h"

class CLineWidget;
class CRcvLineWidget;
class CReceiverWidget;
class CSenderWidget;
class CSendersWidget;
class CSignalWidget;

class MONITORING_EXPORT CMonitorMainViewDlg : public QWidget {
    Q_OBJECT
public:
    explicit CMonitorMainViewDlg(QWidget* parent);

    // With bResize the overview and the signal panel keep their data.
    void RefreshWindow(bool bResize);
    void DrawLines();
    bool IsInnerFiberBackupSender(int senderIndex) const;

    // Refreshes asked by the page, in order.
    int RefreshCount() const { return m_refreshCount; }
    uint64_t RefreshStamp() const { return m_refreshStamp; }

    CLineWidget* LineWidget() const { return m_pLineWidget; }
    CLineWidget* BackupLineWidget() const { return m_pBackupLineWidget; }
    CRcvLineWidget* RcvLineWidget() const { return m_pRcvLineWidget; }
    CSenderWidget* SenderWidget() const { return m_pSenderWidget; }
    CSenderWidget* BackupSenderWidget() const { return m_pBackupSenderWidget; }
    CReceiverWidget* ReceiverWidget() const { return m_pReceiverWidget; }
    CSignalWidget* SignalWidget() const { return m_pSignalWidget; }
    CSendersWidget* SendersWidget() const { return m_pSendersWidget; }

signals:
    // Fit the receiving-card grid to the window.
    void ViewAdpterWnd();

public slots:
    void ViewOperation(int operation);

protected:
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void MoveChildWidget();
    void PlaceOverlays(bool pair);
    void GridShowLine();

    CLineWidget* m_pLineWidget = nullptr;
    CLineWidget* m_pBackupLineWidget = nullptr;
    CRcvLineWidget* m_pRcvLineWidget = nullptr;
    CSenderWidget* m_pSenderWidget = nullptr;
    CSenderWidget* m_pBackupSenderWidget = nullptr;
    CReceiverWidget* m_pReceiverWidget = nullptr;
    CSignalWidget* m_pSignalWidget = nullptr;
    CSendersWidget* m_pSendersWidget = nullptr;
    int m_refreshCount = 0;
    uint64_t m_refreshStamp = 0;
};
