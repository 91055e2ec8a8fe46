#pragma once
// Hue, saturation, brightness compensation and contrast of the current
// sender's output. Every change is queued at once; 50 ms after the last one
// the values are queued again and the sender saves them.
#include <QList>

#include "CustomDialog.h"
#include "FeedstageExport.h"
#include "SenderLogicDefine.h"

class CCustomLabel;
class CCustomSpinBox;
class QCheckBox;
class QPushButton;
class QSlider;
class QTimer;

class FEEDSTAGE_EXPORT CSetTableauDlg : public CCustomDialog {
    Q_OBJECT
public:
    enum ERow { eHue = 0, eSaturation, eBrightComp, eContrast };

    explicit CSetTableauDlg(QWidget* parent = nullptr);

    QCheckBox* EnableBox() const { return m_pEnable; }
    QSlider* Slider(ERow row) const { return m_sliders.value(row); }
    CCustomSpinBox* SpinBox(ERow row) const { return m_spinBoxes.value(row); }
    QPushButton* RestoreButton() const { return m_pRestore; }
    QTimer* SaveTimer() const { return m_pTimer; }
    const SHwPictureAdjust& LastSent() const { return m_lastSent; }
    bool IsPending() const { return m_bPending; }

    void SendData();
    void SaveData();

private:
    void InitControl();
    void InitControlValue();
    void InitControlConnect();
    void SetCtlSize();
    void SetValueControlsEnabled(bool on);

    int m_nSender = -1;
    bool m_bProcessor = false;
    QCheckBox* m_pEnable = nullptr;
    QList<CCustomLabel*> m_labels;
    QList<QSlider*> m_sliders;
    QList<CCustomSpinBox*> m_spinBoxes;
    QPushButton* m_pRestore = nullptr;
    QTimer* m_pTimer = nullptr;
    SHwPictureAdjust m_lastSent;
    bool m_bPending = false;
    bool m_bReady = false;
    int m_nLabelWidth = 0;
};
