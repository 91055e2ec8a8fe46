/*
 * Stacks the tool bar over the tree and wires the two together. Signals of the bar become
 * detection or RightMenuSlots calls on the tree, and the tree's SetToolBarControl goes back to the
 * bar's updateControlStatus. The pane also registers itself with CModuleDataLayout for as long as
 * it lives.
 */
#include "LayoutTreeDlg.h"

#include <QEvent>
#include <QResizeEvent>

#include "ConfigData.h"
#include "LayoutGlobal.h"
#include "LayoutTreeWidget.h"
#include "ModuleDataLayout.h"
#include "ProcessorTreeToolBar.h"
#include "RuntimeData.h"

using namespace layout;

namespace {
constexpr int kToolBarHeight = 37;
}  // namespace

CLayoutTreeDlg::CLayoutTreeDlg(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::ClickFocus);
    m_pTreeWidget = new CLayoutTreeWidget(this);
    m_pTreeToolBar = new CProcessorTreeToolBar(this);
    m_pTreeToolBar->setFixedHeight(kToolBarHeight);
    // The instance must already exist when the pane is built.
    CModuleDataLayout::m_instance->SetTreeDlg(this);
    connect(m_pTreeToolBar, &CProcessorTreeToolBar::DetectSender, this, [this] {
        m_pTreeWidget->DetectProcessor();
        // Runs once DetectProcessor has returned, whatever came of it.
        m_pTreeToolBar->SetDetecting(false);
    });
    connect(m_pTreeToolBar, &CProcessorTreeToolBar::AddNodes, m_pTreeWidget, [this](int n) {
        // -2 calls slot 0, while -1 and above call slot 1 with n passed on; anything below -2 is
        // ignored.
        if (n == -2)
            m_pTreeWidget->RightMenuSlots(0, -1);
        else if (n >= -1)
            m_pTreeWidget->RightMenuSlots(1, n);
    });
    connect(m_pTreeToolBar, &CProcessorTreeToolBar::RenameNode, m_pTreeWidget,
            [this] { m_pTreeWidget->RightMenuSlots(2, -1); });
    connect(m_pTreeToolBar, &CProcessorTreeToolBar::DeleteNodes, m_pTreeWidget,
            [this] { m_pTreeWidget->RightMenuSlots(3, -1); });
    connect(m_pTreeWidget, &QTreeWidget::itemSelectionChanged, m_pTreeWidget,
            [this] { m_pTreeWidget->ItemChange(true); });
    connect(m_pTreeWidget, &CProcessorTreeWidget::SetToolBarControl, m_pTreeToolBar,
            &CProcessorTreeToolBar::updateControlStatus);
    connect(m_pTreeWidget, &CProcessorTreeWidget::DragDrop, m_pTreeWidget,
            &CLayoutTreeWidget::DragDropSlots);
    m_pTreeWidget->installEventFilter(this);
    m_pTreeToolBar->installEventFilter(this);
}

CLayoutTreeDlg::~CLayoutTreeDlg() {
    CModuleDataLayout* data = CModuleDataLayout::m_instance;
    // Withdraws only its own registration, so a pane registered later stays in place.
    if (data && data->GetTreeDlg() == this) data->SetTreeDlg(nullptr);
}

void CLayoutTreeDlg::RefreshWindow() {
    const bool locked = g_pConfigData && g_pRuntimeData &&
                        g_pConfigData->IsInterfaceLocked(g_pRuntimeData->GetCurInterfaceDlg());
    // The lock affects the bar only; the tree is updated either way.
    m_pTreeToolBar->SetBtnReadOnly(locked);
    m_pTreeWidget->UpdateTree();
}

void CLayoutTreeDlg::UpdateNode(int kind, int index) {
    // Other kinds are ignored.
    if (kind == 2) {
        m_pTreeWidget->UpdateOneNode(index);
    } else if (kind == 1) {
        m_pTreeWidget->ChangeSelNode(index);
    }
}

bool CLayoutTreeDlg::GetSelSenderArray(QList<int>& out) const {
    return m_pTreeWidget->GetSelSenderArray(out);
}

void CLayoutTreeDlg::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_pTreeToolBar->setGeometry(0, 0, width(), kToolBarHeight);
    // One pixel stays free between the two: in a pane 600 high the bar covers rows 0 to 36 and the
    // tree starts at 38 with height 562.
    m_pTreeWidget->setGeometry(0, kToolBarHeight + 1, width(), height() - kToolBarHeight - 1);
}

// The tree's hot keys work only while the tree or its tool bar has focus.
bool CLayoutTreeDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pTreeWidget || watched == m_pTreeToolBar) {
        // When focus passes from the tree to the bar, FocusOut arrives before FocusIn, so the hot
        // keys end up enabled. The event is only observed and still reaches its widget.
        if (event->type() == QEvent::FocusIn) m_pTreeToolBar->SetBanHotkeys(false);
        if (event->type() == QEvent::FocusOut) m_pTreeToolBar->SetBanHotkeys(true);
    }
    return QWidget::eventFilter(watched, event);
}
