#pragma once
// Modal dialog setting the brightness of a sender's output port groups: one
// row per group with its name, a slider, a value box and its ports. The
// groups live in the sender, so every change is written straight back.
#include <QList>
#include <QString>

#include "ControlExport.h"
#include "CustomDialog.h"

class CCustomComboBox;
class CCustomLabel;
class CCustomSpinBox;
class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class QSlider;

class CONTROL_EXPORT CPortBrightenessAdjDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CPortBrightenessAdjDlg(QWidget* parent);

    // A failed re-detection at opening ends the modal run at once.
    int exec() override;

    void InitData(int senderIndex);
    void UpdateNotice();
    void UpdateNames();
    void UpdateControlEnable();
    void SendPortBright(bool save);
    void DealSetGroupName(int group);
    void DealSetGroupFlag(int group);
    void UpdateMutex();
    void ResizeWindow();
    void SwitchSender(int senderIndex);

    // The port numbers of a mask as text: runs of three or more as "a-b".
    static QString PortListText(const unsigned char* mask, int portCount);

    int GetGroupCount() const { return m_nGroupCount; }
    int GetSenderIndex() const { return m_nSenderIndex; }
    bool IsDetectFailed() const { return m_bDetectFailed; }
    CCustomComboBox* GetSenderBox() const { return m_pSender; }
    QMenu* GetSenderMenu() const { return m_pSenderMenu; }
    QCheckBox* GetEnableBox() const { return m_pEnable; }
    CCustomComboBox* GetGroupButton(int i) const { return m_groupButtons.value(i); }
    QMenu* GetGroupMenu(int i) const { return m_groupMenus.value(i); }
    QSlider* GetSlider(int i) const { return m_sliders.value(i); }
    CCustomSpinBox* GetValueBox(int i) const { return m_valueBoxes.value(i); }
    QLabel* GetPortLabel(int i) const { return m_portLabels.value(i); }
    float GetPortCoef(int port) const { return m_coef[port]; }

private:
    void InitControl();
    void InitControlStyle();
    void SetControlRect();
    void SetConnection();
    void SetSenderMenu();
    void SetPortMenu(CCustomComboBox* button, int group);
    void TakeValue(int group, double percent);
    bool ProcessorV() const;

    int m_nSenderIndex = 0;
    int m_nGroupCount = 8;
    float m_coef[160] = {};
    int m_groupBright[16] = {};
    unsigned char m_taken[160] = {};
    bool m_bSendAllowed = true;
    bool m_bDetectFailed = false;

    CCustomLabel* m_pSenderLabel = nullptr;
    CCustomComboBox* m_pSender = nullptr;
    QMenu* m_pSenderMenu = nullptr;
    QFrame* m_pLine = nullptr;
    QCheckBox* m_pEnable = nullptr;
    QList<CCustomComboBox*> m_groupButtons;
    QList<QMenu*> m_groupMenus;
    QList<QSlider*> m_sliders;
    QList<CCustomSpinBox*> m_valueBoxes;
    QList<QLabel*> m_portLabels;
};
