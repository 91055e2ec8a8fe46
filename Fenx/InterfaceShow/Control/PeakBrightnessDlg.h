#pragma once
// The dynamic image adjustment dialog: dynamic peak brightness and dynamic
// contrast with its strength, sent at once to the selected senders; the
// save button makes them keep it.
#include <cstdint>

#include "ControlExport.h"
#include "CustomDialog.h"

class CCustomSpinBox;
class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;

class CONTROL_EXPORT CPeakBrightnessDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CPeakBrightnessDlg(QWidget* parent);

    // Makes the dialog, runs it modally and deletes it.
    static int Open(QWidget* parent);

    void SetStatus();
    void SetSharpen();
    bool SetPeakBrightnessEnable();
    static uint8_t SetFloatToBYTE(float x, uint8_t integerBits, uint8_t fractionBits);

    QCheckBox* PeakBox() const { return m_pPeak; }
    QCheckBox* ContrastBox() const { return m_pContrast; }
    QSlider* Slider() const { return m_pSlider; }
    CCustomSpinBox* SpinBox() const { return m_pSpin; }
    QPushButton* DefaultButton() const { return m_pDefault; }
    QPushButton* SaveButton() const { return m_pSave; }

private:
    void InitControl();
    void SetControlRect();
    void SetConnection();
    void OnSave();
    int ReadIndex() const;
    // The targets' count: -1 for all senders (a null list), 0 for none.
    int Targets(QVector<int>& list) const;
    uint8_t SharpenByte() const;

    QCheckBox* m_pPeak = nullptr;
    QCheckBox* m_pContrast = nullptr;
    QLabel* m_pStrengthLabel = nullptr;
    QSlider* m_pSlider = nullptr;
    CCustomSpinBox* m_pSpin = nullptr;
    QPushButton* m_pDefault = nullptr;
    QPushButton* m_pSave = nullptr;
};
