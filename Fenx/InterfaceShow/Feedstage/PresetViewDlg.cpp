/*
 * Builds the preset page as a vertical splitter, with rulers and preview grid on top and the
 * preset panel below, and routes refresh masks to the two halves. Selecting a preview refreshes
 * the panel directly, without passing through RefreshWindow. The panel's height and enabled state
 * both depend on the selected sender held in the module data.
 */
#include "PresetViewDlg.h"

#include <QGridLayout>
#include <QSplitter>
#include <QVBoxLayout>

#include "FeedstageGlobal.h"
#include "FeedstageScaleDlg.h"
#include "ISenderLogic.h"
#include "ModuleDataFeedstage.h"
#include "PresetPanelDlg.h"
#include "PresetView.h"
#include "ProjectData.h"
#include "RuntimeData.h"

using namespace feedstage;

namespace {
constexpr int kPanelHeight = 140;
constexpr uint32_t kModel59 = 59;
}  // namespace

CPresetViewDlg::CPresetViewDlg(QWidget* parent) : QWidget(parent) {
    FillBackground(this, QColor(40, 40, 40));
    setMouseTracking(true);
    InitControl();
    // Runs after InitControl because it places the widgets created there into the layouts.
    SetControlRect();
    connect(m_pView, &CPresetView::selectPresetItem, m_pPanel, &CPresetPanelDlg::RefreshWindow);
}

void CPresetViewDlg::InitControl() {
    m_pPanel = new CPresetPanelDlg(this);
    m_pPanel->setFixedHeight(kPanelHeight);
    m_pLeftRuler = new CFeedstageScaleDlg(this);
    m_pLeftRuler->setFixedWidth(14);
    m_pLeftRuler->SetVertical(true);
    m_pLeftRuler->SetShowSplitLine(false);
    m_pTopRuler = new CFeedstageScaleDlg(this);
    m_pTopRuler->setFixedHeight(14);
    m_pTopRuler->SetVertical(false);
    m_pTopRuler->SetShowSplitLine(false);
    m_pView = new CPresetView(this);
}

void CPresetViewDlg::SetControlRect() {
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    m_pSplitter = new QSplitter(Qt::Vertical, this);
    m_pSplitter->setStyleSheet(
        "QSplitter::handle{background-color: rgb(18, 18, "
        "18)}QSplitter::handle:pressed{background-color: "
        "rgb(30,30,30);}");
    auto* top = new QWidget(m_pSplitter);
    auto* grid = new QGridLayout(top);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(m_pTopRuler, 0, 1);
    grid->addWidget(m_pLeftRuler, 1, 0);
    grid->addWidget(m_pView, 1, 1);
    m_pSplitter->addWidget(top);
    m_pSplitter->addWidget(m_pPanel);
    // Extra height goes almost entirely to the preview grid, at 20 to 1.
    m_pSplitter->setStretchFactor(0, 20);
    m_pSplitter->setStretchFactor(1, 1);
    m_pSplitter->setChildrenCollapsible(false);
    m_pSplitter->setHandleWidth(1);
    box->addWidget(m_pSplitter);
}

// Only a sender with more than 16 scenes lets the user drag the panel taller; for others it is
// pinned at 140. Called on resize as well as on refresh, since the upper limit depends on the page
// height.
void CPresetViewDlg::ApplyPanelHeight() {
    const int s = g_pModuleDataFeedstage ? g_pModuleDataFeedstage->GetPresetViewSelSender() : -1;
    const bool grows = g_pSenderLogic && g_pSenderLogic->IsSupportMoreThan16Scenes(s);
    if (grows) {
        m_pPanel->setMinimumHeight(kPanelHeight);
        // Leaves 240 pixels for the rest of the page: a height of 600 allows a panel of 360. At
        // 300 the difference is only 60, so the limit stays at 140 and never drops below the
        // minimum.
        m_pPanel->setMaximumHeight(std::max(kPanelHeight, height() - 240));
    } else {
        m_pPanel->setFixedHeight(kPanelHeight);
    }
    // Handle 1 is the bar between the two widgets; a QSplitter's handle 0 is always hidden.
    if (QSplitterHandle* handle = m_pSplitter->handle(1)) handle->setEnabled(grows);
}

void CPresetViewDlg::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ApplyPanelHeight();
}

void CPresetViewDlg::RefreshWindow(unsigned mask) {
    TraceRefresh(QString("preset %1").arg(mask, 0, 16));
    // Node types above the group node do not use this page, so it hides and skips the refresh work
    // altogether.
    if (g_pRuntimeData && g_pRuntimeData->GetCurSelectNode().nodeType > EnProcessorGroupNode) {
        hide();
        return;
    }
    const int cur = g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
    // For type value 59 the page is not shown from here, but the refresh below still runs.
    if (!g_pSenderLogic || g_pSenderLogic->GetSenderTypeValue(cur) != kModel59) show();
    ApplyPanelHeight();
    // The full mask refreshes the view first, because drawing it may replace a stale selected
    // sender that the panel height and enabling rely on. Other masks update only the halves whose
    // bits are set: 0x800 the panel, 0x4000 the view.
    if (mask == 0xFFFFFFFF) {
        m_pView->RefreshWindow();
        m_pPanel->RefreshWindow();
    } else {
        if (mask & 0x800) m_pPanel->RefreshWindow();
        if (mask & 0x4000) m_pView->RefreshWindow();
    }
    // Read again after the refresh, since AutoSelectItem may have changed the selection.
    const int s = g_pModuleDataFeedstage ? g_pModuleDataFeedstage->GetPresetViewSelSender() : -1;
    m_pPanel->setEnabled(!(g_pSenderLogic && g_pSenderLogic->IsSenderToFiber(s)));
}
