#pragma once
// Chooses the monitored inputs of one sender, picked from the online
// senders, and writes them into the monitoring settings for that sender or
// for every sender with the same inputs.
#include <QString>

#include "CustomDialog.h"
#include "MonitoringExport.h"

class CCustomComboBox;
class CCustomScrollArea;
class CSignalChartSelectLabel;
class QMenu;
class QPushButton;

class MONITORING_EXPORT CVideoInputSetDlg : public CCustomDialog {
    Q_OBJECT
public:
    static constexpr int kMaxSenders = 256;

    explicit CVideoInputSetDlg(QWidget* parent);

    void SetControlState();
    void SenderSelectChange(int menuIndex);
    void ApplyToCurSender();
    void ApplyToAllSender();
    void ApplyAndClose();
    static void GetInputInfoByString(const QString& text, double& hz, int& width, int& height);

    int ShownSender() const { return m_senderIndex; }
    CSignalChartSelectLabel* Table() const { return m_pTable; }
    CCustomScrollArea* ScrollArea() const { return m_pScroll; }
    QMenu* Menu() const { return m_pMenu; }
    CCustomComboBox* Combo() const { return m_pCombo; }
    QPushButton* OkButton() const { return m_pOk; }

private:
    int m_senderIndex = 0;
    int m_lastTableSender = -1;
    int m_menuSenders[kMaxSenders] = {};
    CCustomComboBox* m_pCombo = nullptr;
    QMenu* m_pMenu = nullptr;
    QPushButton* m_pAllButton = nullptr;
    CCustomScrollArea* m_pScroll = nullptr;
    CSignalChartSelectLabel* m_pTable = nullptr;
    QPushButton* m_pApply = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
};
