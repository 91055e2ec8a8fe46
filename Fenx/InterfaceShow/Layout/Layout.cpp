/*
 * Creates one page that holds the tree on the left and the tool bar, connection view and side
 * panels on the right, and passes refresh requests on to them by mask bits. When every sender of
 * the selected tree node is in fibre mode, an overlay covers the right side. Its button switches
 * the device mode of those senders and then asks the host for a full refresh. `Layout_Init` makes
 * the page on the first call and returns the same one afterwards.
 */
#include "DeviceModeSwitch.h"
#include "IFeedstageLogic.h"
#include "Layout.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

#include "ConnectionSidePanelDlg.h"
#include "ConnectionViewDlg.h"
#include "CustomMessageBox.h"
#include "Devlogic.h"
#include "FenxData.h"
#include "GlobalTipsInfo.h"
#include "IQuarvelindLabel.h"
#include "ISenderLogic.h"
#include "LayoutGlobal.h"
#include "LayoutTreeDlg.h"
#include "ModuleDataLayout.h"
#include "PageEntry.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "SenderViewSidePanelDlg.h"
#include "ToolBarDlg.h"

using namespace layout;

namespace {
constexpr int kNoAutoClose = 0x7FFFFFFF;
constexpr int kToolBarHeight = 37;
constexpr int kSidePanelWidth = 230;
constexpr int kTreeMinWidth = 260;
constexpr int kTreeMaxWidth = 500;

// Without sender logic the answer is false, which keeps the overlay hidden.
bool InFibreMode(int sender) {
    return g_pSenderLogic && g_pSenderLogic->IsSenderToFiber(sender);
}

// The senders the selected tree node stands for.
QList<int> SendersOfNode(const SNodeSelect& node, bool* known) {
    // `known` tells a node type that stands for senders from one that does not; a known node can
    // still give an empty list.
    QList<int> out;
    *known = true;
    const int count = g_pProjectData ? g_pProjectData->GetSenderCount() : 0;
    switch (node.nodeType) {
        case EnAllProcessorNode:
            for (int i = 0; i < count; ++i) out << i;
            break;
        case EnProcessorGroupNode: {
            const QUuid group = g_pProjectData->GetSenderGroupID(node.nodeGroupIndex);
            // A null group ID ends the loop at once; otherwise senders whose own ID is null would
            // count as members.
            for (int i = 0; i < count && !group.isNull(); ++i) {
                if (g_pProjectData->GetGroupIDBySenderIndex(i) == group) out << i;
            }
            break;
        }
        case EnProcessorNode:
            out << node.nodeSenderIndex;
            break;
        default:
            *known = false;
            break;
    }
    return out;
}
}  // namespace

bool Layout_Init(IQuarvelindLabel* host, IFenxLabel** out) {
    if (!host || !out) return false;
    // The host pointer is renewed on each call, even when the page already exists.
    g_pIQuarvelindLabel = host;
    if (g_pLabelLayout) {
        *out = g_pLabelLayout;
        return true;
    }
    // Filled before the page is made, so the links are in place while its constructor builds the
    // child panels.
    pageentry::FillLinks({g_pProjectData, g_pConstantData, g_pConfigData, g_pRuntimeData,
                          g_pMonitorData, g_pSenderLogic, g_pReceiverLogic, g_pFeedstageLogic,
                          g_pCaliBlendlineLogic, g_pAdvBlendlineLogic, g_pColorBrightLogic,
                          g_pMonitorLogic});
    g_pLabelLayout = new CLayout(host->GetParentWnd());
    *out = g_pLabelLayout;
    return true;
}

CLayout::CLayout(QWidget* parent) : QWidget(parent) {
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, QColor(18, 18, 18));
    setPalette(pal);
    setAutoFillBackground(true);
    // The order is fixed: `LayoutChildWnd` uses the panels without checking them, and `SetConnect`
    // needs the overlay that `LayoutChildWnd` creates.
    CreateChildWnd();
    LayoutChildWnd();
    SetConnect();
}

// The host deletes the page at shutdown; a later entry then makes a new one.
CLayout::~CLayout() {
    if (g_pLabelLayout == this) g_pLabelLayout = nullptr;
}

void CLayout::CreateChildWnd() {
    if (!m_pToolBarDlg) m_pToolBarDlg = new CToolBarDlg(this);
    if (!m_pLayoutTreeDlg) m_pLayoutTreeDlg = new CLayoutTreeDlg(this);
    if (!m_pConnectionViewDlg) m_pConnectionViewDlg = new CConnectionViewDlg(this);
    if (!m_pConnectionSidePanelDlg) m_pConnectionSidePanelDlg = new CConnectionSidePanelDlg(this);
    if (!m_pSenderViewSidePanelDlg) {
        m_pSenderViewSidePanelDlg = new CSenderViewSidePanelDlg(this);
        m_pSenderViewSidePanelDlg->hide();
    }
}

// Meant to run once: unlike `CreateChildWnd` it has no checks, and a second call would build
// another splitter and overlay.
void CLayout::LayoutChildWnd() {
    m_pToolBarDlg->setFixedHeight(kToolBarHeight);
    m_pConnectionSidePanelDlg->setFixedWidth(kSidePanelWidth);
    m_pSenderViewSidePanelDlg->setFixedWidth(kSidePanelWidth);
    m_pLayoutTreeDlg->setMinimumWidth(kTreeMinWidth);
    m_pLayoutTreeDlg->setMaximumWidth(kTreeMaxWidth);

    m_pRightWidget = new QWidget(this);
    m_pRightWidget->installEventFilter(this);
    // The overlay is a child of the right side but in no layout, so nothing sizes it except
    // `FitTips`.
    m_pGlobalTipsInfo = new CGlobalTipsInfo(m_pRightWidget);
    m_pGlobalTipsInfo->hide();

    m_pSplitter = new QSplitter(Qt::Horizontal, this);
    m_pSplitter->addWidget(m_pLayoutTreeDlg);
    m_pSplitter->addWidget(m_pRightWidget);
    // Extra width goes almost wholly to the right side, 20 parts to 1, while the tree stays
    // between its minimum and maximum width.
    m_pSplitter->setStretchFactor(0, 1);
    m_pSplitter->setStretchFactor(1, 20);
    m_pSplitter->setChildrenCollapsible(false);
    m_pSplitter->setHandleWidth(1);
    m_pSplitter->setStyleSheet(
        "QSplitter::handle{background-color: rgb(18, 18, 18)}QSplitter::handle:pressed{"
        "background-color: rgb(30,30,30);}");

    auto* own = new QHBoxLayout(this);
    own->setContentsMargins(0, 0, 0, 0);
    own->setSpacing(1);
    own->addWidget(m_pSplitter);

    auto* viewRow = new QWidget(m_pRightWidget);
    auto* row = new QHBoxLayout(viewRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_pConnectionViewDlg);
    // Both side panels share this row, and `RefreshChildWnd` shows one of them at a time.
    row->addWidget(m_pSenderViewSidePanelDlg);
    row->addWidget(m_pConnectionSidePanelDlg);

    auto* column = new QVBoxLayout(m_pRightWidget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    column->addWidget(m_pToolBarDlg);
    column->addWidget(viewRow);
}

void CLayout::SetConnect() {
    if (!m_pToolBarDlg || !m_pLayoutTreeDlg || !m_pConnectionViewDlg || !m_pConnectionSidePanelDlg)
        return;
    connect(
        this, &CLayout::UpdateTreeSelNode, m_pLayoutTreeDlg,
        [this](int port) { m_pLayoutTreeDlg->UpdateNode(1, port); }, Qt::DirectConnection);
    connect(m_pGlobalTipsInfo, &CGlobalTipsInfo::ButtonClicked, this, &CLayout::TipsButtonClicked);
}

void CLayout::MoveWindow(QRect& rect) {
    setGeometry(rect);
}

void CLayout::InterShowWindow(bool show) {
    // Checked before `setVisible`, since afterwards `isHidden` could no longer tell a real
    // reopening from a repeated call.
    if (show && isHidden() && m_pConnectionViewDlg) m_pConnectionViewDlg->KeepCanvasIfUnchanged();
    setVisible(show);
}

void CLayout::RefreshChildWnd() {
    // Missing runtime data counts as the single-sender view, here and in `RefreshWindow`.
    const bool single =
        !g_pRuntimeData || g_pRuntimeData->GetDesignSubDlg() == enSingleSenderLayout;
    m_pConnectionSidePanelDlg->setVisible(single);
    m_pSenderViewSidePanelDlg->setVisible(!single);
}

bool CLayout::TipsWanted() const {
    if (!g_pRuntimeData) return false;
    bool known = false;
    const QList<int> senders = SendersOfNode(g_pRuntimeData->GetCurSelectNode(), &known);
    // An empty list must be refused here, because the loop below would find nothing against it and
    // return true.
    if (!known || senders.isEmpty()) return false;
    for (int s : senders) {
        // One sender outside fibre mode is enough to hide the overlay: with two of three in it,
        // the result is false.
        if (!InFibreMode(s)) return false;
    }
    return true;
}

void CLayout::FitTips() {
    if (m_pGlobalTipsInfo && m_pRightWidget)
        m_pGlobalTipsInfo->setFixedSize(m_pRightWidget->size());
}

// Updates the overlay first, then swaps the side panels if `layout` is set, then refreshes the
// children. The full mask takes its own path and returns; any other mask is read bit by bit.
void CLayout::RefreshWindow(uint32_t mask, bool partial, bool layout) {
    if (TipsWanted()) {
        // Raised because the overlay is a sibling of the widgets it has to cover.
        m_pGlobalTipsInfo->raise();
        m_pGlobalTipsInfo->show();
    } else {
        m_pGlobalTipsInfo->hide();
    }
    if (layout) RefreshChildWnd();
    FitTips();
    const bool single =
        !g_pRuntimeData || g_pRuntimeData->GetDesignSubDlg() == enSingleSenderLayout;
    if (mask == 0xFFFFFFFF) {
        if (!m_pToolBarDlg || !m_pLayoutTreeDlg || !m_pConnectionViewDlg ||
            !m_pConnectionSidePanelDlg)
            return;
        // A project just opened may hold backup links to ports that are gone.
        CModuleDataLayout::m_instance->RepairStaleBackupLinks();
        // Runs after the link repair, so the tree and the views are built from the repaired links.
        m_pLayoutTreeDlg->RefreshWindow();
        m_pConnectionViewDlg->RefreshWindow(0xFFFFFFFF, partial);
        m_pConnectionViewDlg->RefreshScaleDlg();
        m_pToolBarDlg->RefreshWindow(false);
        if (single) {
            m_pConnectionSidePanelDlg->RefreshWindow(false);
        } else {
            m_pSenderViewSidePanelDlg->RefreshWindow();
        }
        return;
    }
    // Bits combine: 0x14000 refreshes the tree and then the connection view, and leaves the side
    // panels and the tool bar alone.
    if ((mask & 0x10000) && m_pLayoutTreeDlg) m_pLayoutTreeDlg->RefreshWindow();
    if (mask & 0x800) {
        if (single && m_pConnectionSidePanelDlg) {
            m_pConnectionSidePanelDlg->RefreshWindow(partial);
        } else if (!single && m_pSenderViewSidePanelDlg) {
            m_pSenderViewSidePanelDlg->RefreshWindow();
        }
    }
    if ((mask & 0x4000) && m_pConnectionViewDlg) m_pConnectionViewDlg->RefreshWindow(mask, partial);
    if ((mask & 0x8000) && m_pConnectionViewDlg) m_pConnectionViewDlg->RefreshScaleDlg();
    if ((mask & 0x1000) && m_pToolBarDlg) m_pToolBarDlg->RefreshWindow(false);
}

// Applies the mode chosen on the overlay to the senders of the selected node.
void CLayout::TipsButtonClicked(int mode) {
    if (!g_pRuntimeData || !g_pSenderLogic || !g_pProjectData) return;
    const SNodeSelect node = g_pRuntimeData->GetCurSelectNode();
    bool known = false;
    QList<int> senders = SendersOfNode(node, &known);
    if (!known) return;
    QList<int> targets;
    // A single selected processor is always a target. For a group or all processors only those in
    // fibre mode are: of 0, 1 and 2 with 1 not in it, the targets are 0 and 2.
    for (int s : senders)
        if (node.nodeType == EnProcessorNode || InFibreMode(s)) targets << s;
    if (!::SwitchDeviceMode(g_pSenderLogic, g_pFeedstageLogic, targets, uint8_t(mode))) {
        CCustomMessageBox::information(this, QCoreApplication::translate("CLayout", "保存失败。"),
                                       CMB_Ok, CMB_Ok, kNoAutoClose);
        return;
    }
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0xFFFFFFFF, false, false, false);
}

bool CLayout::eventFilter(QObject* watched, QEvent* event) {
    // Dragging the splitter resizes the right side but not the page, so `resizeEvent` alone would
    // leave the overlay at its old size.
    if (watched == m_pRightWidget && event->type() == QEvent::Resize && m_pGlobalTipsInfo &&
        m_pGlobalTipsInfo->isVisible())
        FitTips();
    return QWidget::eventFilter(watched, event);
}

void CLayout::resizeEvent(QResizeEvent* event) {
    // A hidden overlay can wait, as `RefreshWindow` fits it whenever it shows it.
    if (m_pGlobalTipsInfo && m_pGlobalTipsInfo->isVisible()) FitTips();
    QWidget::resizeEvent(event);
}
