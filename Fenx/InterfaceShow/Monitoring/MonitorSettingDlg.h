#pragma once
// The monitoring settings: the cycle interval, the sender, cable and card
// checks with their thresholds, and the alert mail. Every control edits a
// working copy that the caller takes with GetInterfaceData when the dialog
// closes; deleting a mail receiver hands the copy to the monitoring logic at
// once.
#include <QList>

#include "CustomDialog.h"
#include "Monitor/MonitorInterfaceData.h"
#include "MonitoringExport.h"

class CCustomGroupBox;
class CCustomLabel;
class CCustomSpinBox;
class CCustomSpinBoxEx;
class CCustomSwitchButton;
class CMailReceiverListView;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QScrollArea;

class MONITORING_EXPORT CMonitorSettingDlg : public CCustomDialog {
    Q_OBJECT
public:
    // Switch codes 1 to 20 (5 unused), spin codes 0 to 11, button codes 0 to 4.
    static constexpr int kSwitchCount = 21;
    static constexpr int kSpinCount = 12;
    static constexpr int kButtonCount = 5;
    enum EPage { pageGeneral, pageSender, pageReceiver, pageMail, pageCount };

    explicit CMonitorSettingDlg(QWidget* parent);
    ~CMonitorSettingDlg() override;

    CMonitorInterfaceData GetInterfaceData() const { return m_data; }
    void SetControlValue();
    void SpinBoxValueChange(int code);
    void CheckChanged(int code);
    void ButtonClick(int code);
    void SendTestMail(const QString& text);

    QListWidget* GetPageList() const { return m_pPageList; }
    QScrollArea* GetScrollArea() const { return m_pScroll; }
    QWidget* GetPage(int page) const { return m_pages[page]; }
    CCustomSwitchButton* GetSwitch(int code) const { return m_switches[code]; }
    CCustomLabel* GetSwitchLabel(int code) const { return m_switchLabels[code]; }
    // The spin box of a code: integer boxes for 0 to 2, decimal for 3 to 11.
    CCustomSpinBoxEx* GetIntSpin(int code) const;
    CCustomSpinBox* GetSpin(int code) const;
    QPushButton* GetButton(int code) const { return m_buttons[code]; }
    CMailReceiverListView* GetReceiverList() const { return m_pReceivers; }
    QWidget* GetReceiverGroup() const { return m_pReceiverGroup; }

public slots:
    void slotItemClicked(QListWidgetItem* item);
    void slotValueChanged(int value);

private:
    void InitControl();
    void InitStyle();
    void SetControlRect();
    void InitControlConnect();
    QWidget* SwitchRow(int code, QList<QWidget*> extra);
    bool* FlagOf(int code);

    CMonitorInterfaceData m_data;
    bool m_bReady = false;
    bool m_bClickGuard = false;
    bool m_bFourPages = true;
    QList<int> m_failedReceivers;

    QListWidget* m_pPageList = nullptr;
    QScrollArea* m_pScroll = nullptr;
    QWidget* m_pContainer = nullptr;
    QWidget* m_pages[pageCount] = {};
    QList<QWidget*> m_rows;
    CCustomSwitchButton* m_switches[kSwitchCount] = {};
    CCustomLabel* m_switchLabels[kSwitchCount] = {};
    CCustomSpinBoxEx* m_intSpins[3] = {};
    CCustomSpinBox* m_spins[kSpinCount] = {};
    CCustomLabel* m_pTemperatureAlarm = nullptr;
    CCustomLabel* m_pHumidityAlarm = nullptr;
    CCustomLabel* m_voltageTilde[4] = {};
    CCustomGroupBox* m_pPowerGroup = nullptr;
    CCustomGroupBox* m_pVoltageGroup = nullptr;
    QWidget* m_pReceiverGroup = nullptr;
    CMailReceiverListView* m_pReceivers = nullptr;
    QPushButton* m_buttons[kButtonCount] = {};
};
