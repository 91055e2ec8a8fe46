#pragma once
// Title and menu area of the main window: the project menu, the page
// buttons and the project title. The monitoring logic refreshes it after
// every monitoring round.
#include <QWidget>

#include "IMonitorRefreshWnd.h"
#include "InterfaceEnumDefine.h"

class CManagerLedSetting;
class CCustomLabel;
class QMenu;
class QMenuBar;
class QPushButton;

class QMenuArea : public QWidget, public IMonitorRefreshWnd {
    Q_OBJECT
public:
    QMenuArea(CManagerLedSetting* host, QWidget* parent);

    void RefreshWindow();
    void SetLanguage();
    // Only the title bar while the monitoring page shows, else everything.
    void MonitorRefreshWnd() override;
    QWidget* GetWnd() override;
    QMenuBar* GetMenuBar() const { return m_pMenuBar; }
    // The recent projects, newest first; rebuilt each time it opens.
    QMenu* GetRecentMenu() const { return m_pRecentMenu; }
    void RefreshRecentMenu();
    QPushButton* GetPageButton(EInterfaceDlg page) const { return m_pPageButtons[page]; }

private:
    void InitControl();
    void ShowAbout();

    CManagerLedSetting* m_pHost = nullptr;
    QMenuBar* m_pMenuBar = nullptr;
    QMenu* m_pProjectMenu = nullptr;
    QMenu* m_pViewMenu = nullptr;
    QMenu* m_pHelpMenu = nullptr;
    QMenu* m_pRecentMenu = nullptr;
    QAction* m_actions[13] = {};
    CCustomLabel* m_pTitle = nullptr;
    QPushButton* m_pPageButtons[enInterfaceCount] = {};
};
