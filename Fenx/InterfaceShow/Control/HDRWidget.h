#pragma once
// The HDR page: the HDR mode of the selected senders and, by the sender
// kind, the HDR dynamic calibration switch (exact colour senders) or the
// target of the video colour conversion. Every choice is sent at once.
#include <QList>

#include "BaseWidget.h"
#include "ControlExport.h"
#include "ModuleDataControl.h"

class CCustomLabel;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QRadioButton;

class CONTROL_EXPORT CHDRWidget : public CBaseWidget {
    Q_OBJECT
public:
    explicit CHDRWidget(QWidget* parent);

    void RefreshWindow() override;
    // 1 the exact colour layout, any other kind the conversion layout.
    void SetHDRMode(EHDRLabel label);
    void InitControl();
    void SetControlStatus();
    void SetControlRect();
    void SetConnection();

    QRadioButton* ModeButton(int i) const { return m_modes.value(i); }
    QRadioButton* ConversionButton(int i) const { return m_conversions.value(i); }
    QCheckBox* CalibrationBox() const { return m_pCali; }
    CCustomLabel* ExactColorWarning() const { return m_pExactWarn; }
    CCustomLabel* CalibrationWarning() const { return m_pCaliWarn; }
    CCustomLabel* OptionsLabel() const { return m_pOptions; }
    CCustomLabel* ConversionLabel() const { return m_pConversion; }
    QFrame* Separator() const { return m_pLine; }
    int LayoutKind() const { return m_nKind; }

private:
    void OnCalibration(bool checked);
    void OnMode(int i);
    void OnConversion(int i);

    QList<QRadioButton*> m_modes;
    QList<QRadioButton*> m_conversions;
    QButtonGroup* m_pModeGroup = nullptr;
    QButtonGroup* m_pConvGroup = nullptr;
    CCustomLabel* m_pOptions = nullptr;
    CCustomLabel* m_pConversion = nullptr;
    CCustomLabel* m_pExactWarn = nullptr;
    CCustomLabel* m_pCaliWarn = nullptr;
    QFrame* m_pLine = nullptr;
    QCheckBox* m_pCali = nullptr;
    int m_nKind = 1;
    int m_nSender = 0;
};
