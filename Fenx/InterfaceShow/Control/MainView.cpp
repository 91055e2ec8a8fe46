/*
 * Creates the settings panels, registers them with the module data and shows those of one tab.
 * ShowSettingWidget switches visibility only; RefreshWindow then lets the tab's panels update, and
 * possibly hide, themselves before SetControlRect lays out what is left. Panels are addressed by
 * their position in m_panels throughout.
 */
#include "MainView.h"

#include <QGridLayout>

#include "3DWidget.h"
#include "AdvColorAdjWidget.h"
#include "AdvanceWidget.h"
#include "ArtNetWidget.h"
#include "BaseWidget.h"
#include "ColorAdjWidget.h"
#include "ControlGlobal.h"
#include "FeedstageWidget.h"
#include "FrameRemmaping.h"
#include "FreezeBlackWidget.h"
#include "HDRWidget.h"
#include "LightAdjWidget.h"
#include "ModuleDataControl.h"
#include "PicAdjustWidget.h"
#include "TestModelWidget.h"

using namespace control;

namespace {
// The first six positions of m_panels are the general panels; the tables below and GetWidgetByID
// rely on that.
constexpr int kGeneralCount = 6;
constexpr int kPanelCount = 12;
// Tab of each panel, in creation order.
const int kTabOf[kPanelCount] = {0, 0, 0, 0, 0, 0, 1, 4, 6, 3, 2, 5};
// Pages in the order the grid takes them.
const int kPageOrder[] = {6, 7, 8, 9, 10, 11};
// Refresh order of the general tab: test pattern, brightness, colour
// temperature, picture adjustment, input source, freeze and blackout.
const int kGeneralRefreshOrder[kGeneralCount] = {2, 0, 1, 3, 4, 5};
}  // namespace

CMainView::CMainView(QWidget* parent) : QWidget(parent) {
    SetBackground(this, QColor(0x12, 0x12, 0x12));
    m_nCurTab = -1;
    InitControl();
    ShowSettingWidget(0);
}

// The module data must not refresh panels that died with the view.
CMainView::~CMainView() {
    CModuleDataControl* data = CModuleDataControl::m_pInstance;
    // Clears the registration only if it is still this view's, so the panels of another view
    // registered since then stay in place.
    if (data && data->GetControlWidgets() == m_panels) data->SetControlWidgets({});
}

// The order is a contract: kTabOf, kPageOrder and the panel positions in ModuleDataControl.cpp all
// index this list. A new panel needs changes in all of them.
void CMainView::InitControl() {
    m_panels << new CLightAdjWidget(this) << new CColorAdjWidget(this) << new CTestModelWidget(this)
             << new CPicAdjustWidget(this) << new CFeedstageWidget(this)
             << new CFreezeBlackWidget(this) << new CHDRWidget(this) << new C3DWidget(this)
             << new CAdvanceWidget(this) << new CArtNetWidget(this) << new CAdvColorAdjWidget(this)
             << new CFrameRemmaping(this);
    CModuleDataControl::m_pInstance->SetControlWidgets(m_panels);
}

void CMainView::ShowSettingWidget(int tab) {
    m_nCurTab = tab;
    SetHideAll();
    for (int i = 0; i < m_panels.size(); ++i)
        if (kTabOf[i] == tab) m_panels[i]->show();
}

void CMainView::SetHideAll() {
    for (CBaseWidget* w : m_panels) w->hide();
}

void CMainView::RefreshWindow() {
    if (m_nCurTab == 0) {
        for (int id : kGeneralRefreshOrder) m_panels[id]->RefreshWindow();
    } else if (m_nCurTab >= 1 && m_nCurTab <= 6) {
        for (int i = kGeneralCount; i < m_panels.size(); ++i)
            if (kTabOf[i] == m_nCurTab) m_panels[i]->RefreshWindow();
    }
    // Comes last because the refreshes decide which panels are hidden, and the grid is built from
    // that.
    SetControlRect();
}

CBaseWidget* CMainView::GetWidgetByID(int id) const {
    return id >= 0 && id < kGeneralCount && id < m_panels.size() ? m_panels[id] : nullptr;
}

QPair<int, int> CMainView::GetLablePosByID(int id) const {
    CBaseWidget* panel = GetWidgetByID(id);
    // isHidden tells the panel's own state; isVisible would also be false while the view itself is
    // not on screen yet.
    if (!panel || panel->isHidden()) return {-1, -1};
    QList<int> shown;
    for (int i = 0; i < kGeneralCount; ++i) {
        CBaseWidget* w = GetWidgetByID(i);
        if (w && !w->isHidden()) shown << i;
    }
    // With panels 0, 1, 2, 4 and 5 shown there are three columns, and panel 4, fourth in the row
    // of shown ones, gets cell (1, 0).
    const int columns = shown.size() >= 5 ? 3 : 2;
    const int n = shown.indexOf(id);
    return {n / columns, n % columns};
}

void CMainView::SetControlRect() {
    // A widget takes a new layout only once the old one is gone. Deleting the layout leaves the
    // panels alive, as they belong to the view.
    delete layout();
    auto* grid = new QGridLayout(this);
    for (int id = 0; id < kGeneralCount; ++id) {
        CBaseWidget* panel = GetWidgetByID(id);
        if (!panel) continue;
        const QPair<int, int> cell = GetLablePosByID(id);
        if (cell.first >= 0) grid->addWidget(panel, cell.first, cell.second);
    }
    grid->setContentsMargins(30, 30, 30, 30);
    grid->setHorizontalSpacing(50);
    grid->setVerticalSpacing(70);
    int next = 0;
    for (int page : kPageOrder) {
        if (page >= m_panels.size() || m_panels[page]->isHidden()) continue;
        // Three pages to a row from cell (0, 0), the same cells the general panels use; this works
        // because the panels of one tab are shown at a time.
        grid->addWidget(m_panels[page], next / 3, next % 3);
        ++next;
    }
}
