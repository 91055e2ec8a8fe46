#pragma once
// Central area of the control page: the twelve settings panels, those of
// one tab shown at a time, the visible general panels packed into a grid.
#include <QList>
#include <QPair>
#include <QWidget>

#include "ControlExport.h"

class CBaseWidget;

class CONTROL_EXPORT CMainView : public QWidget {
    Q_OBJECT
public:
    explicit CMainView(QWidget* parent);
    ~CMainView() override;

    void InitControl();
    void ShowSettingWidget(int tab);
    void SetHideAll();
    void RefreshWindow();
    void SetControlRect();
    CBaseWidget* GetWidgetByID(int id) const;
    // Grid cell of a visible general panel, (-1, -1) otherwise.
    QPair<int, int> GetLablePosByID(int id) const;

    int GetCurrentTab() const { return m_nCurTab; }
    const QList<CBaseWidget*>& GetPanels() const { return m_panels; }

private:
    int m_nCurTab = -1;
    QList<CBaseWidget*> m_panels;
};
