#pragma once
// Test pattern panel of the general tab: fifteen fixed patterns and one
// custom colour, sent at once to the selected senders.
#include <QList>

#include "BaseWidget.h"

class CCustomSpinBox;
class QButtonGroup;
class QLabel;
class QToolButton;

class CONTROL_EXPORT CTestModelWidget : public CBaseWidget {
    Q_OBJECT
public:
    explicit CTestModelWidget(QWidget* parent);
    void RefreshWindow() override;

    void ShowCustomControls(bool show);
    void UpdateCustomerBtn(int red, int green, int blue);
    void CheckSpinBoxStatus();
    // Side of the pattern buttons for a content width.
    static int ButtonSide(int contentWidth);

    QToolButton* GetButton(int i) const { return m_buttons.value(i); }
    CCustomSpinBox* GetValueBox(int channel) const { return m_boxes.value(channel); }
    QLabel* GetChannelLabel(int channel) const { return m_labels.value(channel); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitControl();
    void SetControlRect();
    void SetConnection();
    void SendCustom();

    QList<QToolButton*> m_buttons;
    QButtonGroup* m_pGroup = nullptr;
    QList<QLabel*> m_labels;
    QList<CCustomSpinBox*> m_boxes;
};
