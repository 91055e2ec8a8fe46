/*
 * Builds the pane from a tree and its tool bar and joins the two. The tree tells the bar which
 * controls to enable, the bar's requests run the tree's handlers, and the tree's update signals
 * are passed on as the pane's own. The refresh methods write a trace and then hand the work to the
 * tree, so the pane keeps no selection or sender state itself.
 */
#include "FeedstageTreeDlg.h"

#include "ConfigData.h"
#include "FeedstageGlobal.h"
#include "FeedstageTreeWidget.h"
#include "ISenderLogic.h"
#include "ProcessorTreeToolBar.h"
#include "RuntimeData.h"

using namespace feedstage;

CFeedstageTreeDlg::CFeedstageTreeDlg(QWidget* parent) : QWidget(parent) {
    setMinimumWidth(kMinWidth);
    setMaximumWidth(kMaxWidth);
    setFocusPolicy(Qt::ClickFocus);
    feedstage::FillBackground(this, QColor(40, 40, 40));
    m_pTree = new CFeedstageTreeWidget(this);
    m_pToolBar = new CProcessorTreeToolBar(this);
    m_pToolBar->setFixedHeight(kToolBarHeight);
    m_pToolBar->SetSignalButtonsVisible(true);
    // Both children must exist by now, since connect needs valid objects at each end.
    setConnection();
    // The first build ran before the tool bar listened.
    m_pTree->OnItemSelChanged(g_pSenderLogic && g_pSenderLogic->IsProcessorV(), enFeedstageDlg);
}

void CFeedstageTreeDlg::setConnection() {
    CFeedstageTreeWidget* tree = m_pTree;
    connect(tree, &CProcessorTreeWidget::SetToolBarControl, m_pToolBar,
            &CProcessorTreeToolBar::updateControlStatus);
    // The number carries two meanings. -2 becomes menu slot 0 without an index, -1 and above
    // become slot 1 with the number passed on, so 3 ends as RightMenuSlots(1, 3), and anything
    // below -2 is ignored.
    connect(m_pToolBar, &CProcessorTreeToolBar::AddNodes, this, [tree](int n) {
        if (n < -2) return;
        if (n == -2)
            tree->RightMenuSlots(0, -1);
        else
            tree->RightMenuSlots(1, n);
    });
    connect(m_pToolBar, &CProcessorTreeToolBar::RenameNode, tree, &CFeedstageTreeWidget::Rename);
    connect(m_pToolBar, &CProcessorTreeToolBar::DeleteNodes, tree, &CFeedstageTreeWidget::Delete);
    connect(m_pToolBar, &CProcessorTreeToolBar::DetectSender, this, [this] {
        m_pTree->DetectProcessor();
        m_pToolBar->SetDetecting(false);
    });
    connect(m_pToolBar, &CProcessorTreeToolBar::SignalCut, tree,
            &CFeedstageTreeWidget::SlotSignalCut);
    connect(m_pToolBar, &CProcessorTreeToolBar::SignalEdidSet, tree,
            &CFeedstageTreeWidget::SlotEDID);
    connect(tree, &CProcessorTreeWidget::DragDrop, tree, &CFeedstageTreeWidget::DragDropSlots);
    connect(tree, &CFeedstageTreeWidget::UpdateMainView, this, &CFeedstageTreeDlg::UpdateMainView);
    connect(tree, &CFeedstageTreeWidget::UpdateSidePanel, this,
            &CFeedstageTreeDlg::UpdateSidePanel);
}

void CFeedstageTreeDlg::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_pToolBar->setGeometry(0, 0, width(), kToolBarHeight);
    // The tree starts one pixel below the bar, at y = 38. A pane 300 high leaves it 262, and qMax
    // stops the height from going negative when the pane is lower than 38.
    m_pTree->setGeometry(0, kToolBarHeight + 1, width(), qMax(0, height() - kToolBarHeight - 1));
}

void CFeedstageTreeDlg::RefreshWindow() {
    TraceRefresh("tree");
    // Without the config or runtime data the bar keeps its last read-only state, while the tree is
    // refreshed in either case.
    if (g_pConfigData && g_pRuntimeData)
        m_pToolBar->SetBtnReadOnly(
            g_pConfigData->IsInterfaceLocked(g_pRuntimeData->GetCurInterfaceDlg()));
    m_pTree->RefreshWindow();
}

void CFeedstageTreeDlg::RefreshToolbar() {
    TraceRefresh("tree tool bar");
    m_pTree->RefreshWindow();
}

void CFeedstageTreeDlg::RefreshTreeNodes() {
    TraceRefresh("tree nodes");
    m_pTree->RefreshWindow();
}

void CFeedstageTreeDlg::ActiveDetectTimer() {
    TraceRefresh("tree detection");
    m_pTree->ActiveDetectTimer();
}

void CFeedstageTreeDlg::SelectLayerChanged() {
    TraceRefresh("tree layer");
    m_pTree->SelectLayerChanged();
}
