#pragma once
// The advanced tab of the control page: the 5G port split and low-latency
// board radios, eight on/off switches with the low-latency tip, and the
// buttons that open the dialogs of the senders' advanced functions. Each
// control shows only when the senders selected in the tree support it.
#include <QList>

#include "BaseWidget.h"
#include "ControlExport.h"

class CCustomLabel;
class CTipWidget;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QPushButton;
class QRadioButton;
class QTimer;

class CONTROL_EXPORT CAdvanceWidget : public CBaseWidget {
    Q_OBJECT
public:
    static constexpr int kSplitCount = 3;
    static constexpr int kBoardCount = 5;
    static constexpr int kSwitchCount = 8;
    static constexpr int kButtonCount = 13;

    explicit CAdvanceWidget(QWidget* parent);

    void RefreshWindow() override;
    void SetRadioStatus(int senderIndex);
    void SetCheckStatus(int position, int senderIndex, const QList<int>& senders);
    void SetControlVisible();
    void DealCheckBox(int position, bool checked);
    void DealButton(int position);
    void DealRadioButton(int position);

    QRadioButton* SplitRadio(int i) const { return m_splitRadios.value(i); }
    QRadioButton* BoardRadio(int i) const { return m_boardRadios.value(i); }
    QCheckBox* Switch(int i) const { return m_switches.value(i); }
    QPushButton* Button(int i) const { return m_buttons.value(i); }
    CCustomLabel* SplitLabel() const { return m_pSplitLabel; }
    CCustomLabel* BoardLabel() const { return m_pBoardLabel; }
    QFrame* Separator(int i) const { return i == 0 ? m_pFirstLine : m_pSecondLine; }
    CTipWidget* Tip() const { return m_pTip; }
    QTimer* RedetectTimer() const { return m_pTimer; }
    bool IsFirstColumnShown() const { return m_bFirstColumn; }
    bool IsSecondColumnShown() const { return m_bSecondColumn; }

private:
    void InitControl();
    void SetControlRect();
    void SetConnection();
    void RedetectScreenGroup();
    void RediscoverAfterFiberOutput();
    void SetAddress();
    void OpenEdid();
    void RestoreFactory();
    void OpenFiberWorkMode();
    // The first online sender's state of a switch.
    bool SwitchState(int position, int senderIndex);

    CCustomLabel* m_pSplitLabel = nullptr;
    QButtonGroup* m_pSplitGroup = nullptr;
    QList<QRadioButton*> m_splitRadios;
    CCustomLabel* m_pBoardLabel = nullptr;
    QButtonGroup* m_pBoardGroup = nullptr;
    QList<QRadioButton*> m_boardRadios;
    QFrame* m_pFirstLine = nullptr;
    QList<QCheckBox*> m_switches;
    QFrame* m_pSecondLine = nullptr;
    QList<QPushButton*> m_buttons;
    CTipWidget* m_pTip = nullptr;
    QTimer* m_pTimer = nullptr;
    bool m_bFirstColumn = false;
    bool m_bSecondColumn = false;
};
