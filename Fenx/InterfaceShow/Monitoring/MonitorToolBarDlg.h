#pragma once
// Strip across the top of the monitoring page: settings, start and stop,
// the log, the view's mouse mode, fit to window, the zoom choice and the
// sender's model name.
#include <QList>
#include <QPointer>
#include <QWidget>

#include "MonitoringExport.h"

class CCustomComboBox;
class CCustomLabel;
class CCustomProgressbar;
class QFrame;
class QToolButton;

class MONITORING_EXPORT CMonitorToolBarDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr int kButtonCount = 7;

    explicit CMonitorToolBarDlg(QWidget* parent);

    void InitControl();
    void SetControlState();
    void RefreshWindow();
    void SetToolTipText(QToolButton* button, int index);
    QString GetStyleSheet(int index) const;
    // The tool bar has no keyboard shortcuts.
    void SetShortCutKey(QToolButton*, int) {}
    void DoScale();

    QToolButton* GetButton(int index) const { return m_buttons.value(index, nullptr); }
    QFrame* GetSeparator(int index) const { return m_separators.value(index, nullptr); }
    CCustomComboBox* GetZoomBox() const { return m_pZoom; }
    CCustomLabel* GetSenderLabel() const { return m_pSender; }
    CCustomProgressbar* GetStartProgress() const;
    int RefreshCount() const { return m_refreshCount; }
    uint64_t RefreshStamp() const { return m_refreshStamp; }

public slots:
    void ActionSlots(int nID);

signals:
    void ViewAdpterWnd();

private:
    bool AnySenderToFiber() const;
    void StartMonitoring();
    void RunSettings();

    QList<QToolButton*> m_buttons;
    QList<QFrame*> m_separators;
    CCustomComboBox* m_pZoom = nullptr;
    CCustomLabel* m_pSender = nullptr;
    // Held from a start until the refresh after the first cycle; guarded,
    // since the page and with it the bar may go while events run.
    QPointer<CCustomProgressbar> m_pStartProgress;
    bool m_bStartStepping = false;
    int m_refreshCount = 0;
    uint64_t m_refreshStamp = 0;
};
