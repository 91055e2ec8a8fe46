#pragma once
// Work mode of a video processor's optical port (copy, backup or loop-out)
// and, for loop-out, the two inputs the port carries. Works on the
// project's current sender; everything is sent on OK only.
#include <QList>
#include <QMap>

#include "ControlExport.h"
#include "CustomDialog.h"
#include "SenderParam.h"

class CCustomComboBox;
class QAction;
class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

class CONTROL_EXPORT CFiberWorkModeDlg : public CCustomDialog {
    Q_OBJECT
public:
    CFiberWorkModeDlg(int opticalPort, QWidget* parent);

    int GetMode() const { return m_nMode; }
    // Signal 1 or 2 as it would be sent; all zero when none is chosen.
    SSignalPosInfo GetSelectSignal(int which) const { return which == 1 ? m_select1 : m_select2; }
    const QList<SSignalPosInfo>& GetOfferedSignals() const { return m_offered; }
    QRadioButton* GetModeButton(int mode) const { return m_radios.value(mode); }
    CCustomComboBox* GetSignalBox(int which) const { return m_boxes.value(which); }
    QLabel* GetSignalLabel(int which) const { return m_labels.value(which); }
    QPushButton* GetTipButton() const { return m_tips.value(0); }
    QPushButton* GetOkButton() const { return m_pOk; }

private:
    void InitControl();
    void SetLayout();
    void SetConnection();
    void SetStatus();
    void ModeChosen(int mode);
    // Shows the signal in a drop-down without running its entry; a signal
    // not offered leaves the drop-down as it is.
    void TakeSignal(int which, const SSignalPosInfo& pos);
    void SetSelect(int which, const SSignalPosInfo& pos);
    void OnOk();

    int m_nOpticalPort = 0;
    int m_nMode = 0;
    SSignalPosInfo m_select1;
    SSignalPosInfo m_select2;
    QList<SSignalPosInfo> m_offered;

    QMap<int, QRadioButton*> m_radios;
    QMap<int, QLabel*> m_labels;
    QMap<int, CCustomComboBox*> m_boxes;
    QMap<int, QPushButton*> m_tips;
    // Per menu, its signal entries by the input's index in the logic's list.
    QMap<int, QMap<int, QAction*>> m_entries;
    QButtonGroup* m_pModeGroup = nullptr;
    QPushButton* m_pOk = nullptr;
};
