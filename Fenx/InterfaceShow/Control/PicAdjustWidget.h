#pragma once
// Picture adjustment panel of the general tab: hue, saturation, brightness
// compensation and contrast of the selected senders or of a processor
// input, with the sending cards' enable switch. It gives way to the input
// source panel.
#include <QList>

#include "BaseWidget.h"

class CCustomLabel;
class CCustomSpinBox;
class QCheckBox;
class QPushButton;
class QSlider;

class CONTROL_EXPORT CPicAdjustWidget : public CBaseWidget {
    Q_OBJECT
public:
    explicit CPicAdjustWidget(QWidget* parent);
    void RefreshWindow() override;
    void SendData(bool save);

    QCheckBox* GetEnableCheck() const { return m_pEnableCheck; }
    QPushButton* GetDefaultButton() const { return m_pDefaultBtn; }
    QSlider* GetSlider(int row) const { return m_sliderList.value(row); }
    CCustomSpinBox* GetSpin(int row) const { return m_spinList.value(row); }

private:
    void InitControl();
    void InitStyle();
    void SetControlSize();
    void SetControlRect();
    void SetConnection();
    void SwitchClicked(bool checked);
    void RestoreClicked();
    void EnableValues(bool enable);

    bool m_bRefreshing = false;
    QCheckBox* m_pEnableCheck = nullptr;
    QPushButton* m_pDefaultBtn = nullptr;
    QList<CCustomLabel*> m_labelList;
    QList<QSlider*> m_sliderList;
    QList<CCustomSpinBox*> m_spinList;
};
