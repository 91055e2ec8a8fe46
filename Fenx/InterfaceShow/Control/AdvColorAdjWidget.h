#pragma once
// The advanced colour tab: a column of item buttons (exact colour, colour
// cube, colour curves, 3D LUT) offered by the module data's switches, and
// the page of the checked item, each page made the first time it is needed.
#include <QList>

#include "BaseWidget.h"
#include "ControlExport.h"

class CAdvColorItemBtn;
class CCustomLabel;
class QButtonGroup;
class QFrame;

class CONTROL_EXPORT CAdvColorAdjWidget : public CBaseWidget {
    Q_OBJECT
public:
    explicit CAdvColorAdjWidget(QWidget* parent);

    void RefreshWindow() override;
    void SetControlRect();
    void DealLabelBtn(int index);
    QFrame* GetOneLine(int orientation, int length);
    CBaseWidget* GetWidget(int index);

    CAdvColorItemBtn* Button(int i) const { return m_buttons.value(i); }
    CBaseWidget* Page(int i) const { return m_pages.value(i); }
    CCustomLabel* Title() const { return m_pTitle; }

private:
    void InitControl();
    void SetConnection();

    QList<CAdvColorItemBtn*> m_buttons;
    QList<CBaseWidget*> m_pages;
    QButtonGroup* m_pGroup = nullptr;
    CCustomLabel* m_pTitle = nullptr;
};
