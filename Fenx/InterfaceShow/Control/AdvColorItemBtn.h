#pragma once
// An item of the advanced colour column: an indicator bar shown while the
// item is checked, an icon when its file exists, and the item's text.
#include <QPushButton>

#include "ControlExport.h"

class CCustomLabel;

class CONTROL_EXPORT CAdvColorItemBtn : public QPushButton {
    Q_OBJECT
public:
    CAdvColorItemBtn(QString text, QString iconPath, QWidget* parent);

    CCustomLabel* Indicator() const { return m_pIndicator; }
    CCustomLabel* Icon() const { return m_pIcon; }
    CCustomLabel* TextLabel() const { return m_pText; }

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void SetControlRect();

    CCustomLabel* m_pIndicator = nullptr;
    CCustomLabel* m_pIcon = nullptr;
    CCustomLabel* m_pText = nullptr;
};
