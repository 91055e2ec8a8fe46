/*
 * Creates the page, arranges its panes and passes refreshes and mode changes between them and the
 * host. Huecraft_Init fills the module's shared pointers and then builds a single page, which it
 * hands out again on later calls. Refresh requests arrive with a bit mask that picks the panes,
 * and each of them also decides anew from the selected node whether the tips cover the content. A
 * button in the tips leads to ModeSwitch, which switches the selected fibre senders and asks the
 * host for a full refresh.
 */
#include "DeviceModeSwitch.h"
#include "IFeedstageLogic.h"
#include "Huecraft.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

#include "Devlogic.h"
#include "FenxData.h"
#include "GlobalTipsInfo.h"
#include "HuecraftGlobal.h"
#include "HuecraftTreeDlg.h"
#include "HuecraftViewDlg.h"
#include "IQuarvelindLabel.h"
#include "ISenderLogic.h"
#include "ModuleDataHuecraft.h"
#include "PageEntry.h"
#include "ProcessorTreeDefine.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "SidePanelHuecraftDlg.h"
#include "ToolBarHuecraft.h"

using namespace huecraft;

namespace {
constexpr int kToolBarHeight = 37;
constexpr int kSidePanelWidth = 230;
constexpr int kTreeMinWidth = 250;
constexpr int kTreeMaxWidth = 500;

// Without the sender logic no sender counts as fibre, so the tips stay away for a single
// processor.
bool IsFibre(int sender) {
    return g_pSenderLogic && g_pSenderLogic->IsSenderToFiber(sender);
}

// The senders of the group at a position of the project's group list.
QList<int> GroupSenders(int groupIndex) {
    QList<int> out;
    if (!g_pProjectData) return out;
    const QUuid group = g_pProjectData->GetSenderGroupID(groupIndex);
    // Stops here so that senders whose own group ID is null cannot match a position that has no
    // group.
    if (group.isNull()) return out;
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        if (g_pProjectData->GetGroupIDBySenderIndex(i) == group) out << i;
    }
    return out;
}
}  // namespace

// A null argument leaves everything untouched. A repeated call takes over the new host but keeps
// the existing page and does not fill the links again.
bool Huecraft_Init(IQuarvelindLabel* host, IFenxLabel** out) {
    if (!host || !out) return false;
    g_pIQuarvelindLabel = host;
    if (g_pLabelHuecraft) {
        *out = g_pLabelHuecraft;
        return true;
    }
    g_pModuleDataHuecraft = CModuleDataHuecraft::m_instance;
    // The links come before the page because its constructor already builds all the panes.
    pageentry::FillLinks({g_pProjectData, g_pConstantData, g_pConfigData, g_pRuntimeData,
                          g_pMonitorData, g_pSenderLogic, g_pReceiverLogic, g_pFeedstageLogic,
                          g_pCaliBlendlineLogic, g_pAdvBlendlineLogic, g_pColorBrightLogic,
                          g_pMonitorLogic});
    g_pLabelHuecraft = new CHuecraft(host->GetParentWnd());
    *out = g_pLabelHuecraft;
    return true;
}

// The order matters: LayoutChildren uses the panes without null tests, and the connection needs
// the tips widget, so CreateChildren must run first.
CHuecraft::CHuecraft(QWidget* parent) : QWidget(parent) {
    setWindowFlags(Qt::FramelessWindowHint);
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, QColor(18, 18, 18));
    setPalette(pal);
    // A child widget does not paint its palette's window colour by itself; this makes the dark
    // background show.
    setAutoFillBackground(true);
    CreateChildren();
    LayoutChildren();
    connect(m_pTipsInfo, &CGlobalTipsInfo::ButtonClicked, this, &CHuecraft::ModeSwitch);
}

// The host deletes the page at shutdown; a later entry then makes a new one
// rather than handing out a dead face.
CHuecraft::~CHuecraft() {
    if (g_pLabelHuecraft == this) g_pLabelHuecraft = nullptr;
    CModuleDataHuecraft* data = CModuleDataHuecraft::m_instance;
    // The panes are children of the page and are destroyed after this body, so the module data
    // must let go of them now.
    if (data) {
        data->m_pTreeDlg = nullptr;
        data->m_pViewDlg = nullptr;
    }
}

void CHuecraft::CreateChildren() {
    if (!m_pToolBar) m_pToolBar = new CToolBarHuecraft(this);
    m_pToolBar->show();
    if (!m_pTreeDlg) m_pTreeDlg = new CHuecraftTreeDlg(this);
    m_pTreeDlg->show();
    if (!m_pViewDlg) m_pViewDlg = new CHuecraftViewDlg(this);
    m_pViewDlg->show();
    if (!m_pSidePanel) m_pSidePanel = new CSidePanelHuecraftDlg(this);
    m_pSidePanel->show();
    m_pContent = new QWidget(this);
    // Dragging the splitter resizes the content without resizing the page, so resizeEvent alone
    // would miss it.
    m_pContent->installEventFilter(this);
    // The tips widget is in no layout: it lies over the content, and FitTips has to size it by
    // hand.
    m_pTipsInfo = new CGlobalTipsInfo(m_pContent);
    m_pTipsInfo->hide();
    connect(m_pTreeDlg, &CHuecraftTreeDlg::GotInfoSignal, m_pSidePanel,
            &CSidePanelHuecraftDlg::GotInfoSlots);
}

// Nests the panes, which get new parents on the way: the splitter holds the tree and the content,
// and the content stacks the tool bar above a row of view and side panel.
void CHuecraft::LayoutChildren() {
    m_pToolBar->setFixedHeight(kToolBarHeight);
    m_pSidePanel->setFixedWidth(kSidePanelWidth);
    m_pTreeDlg->setMinimumWidth(kTreeMinWidth);
    m_pTreeDlg->setMaximumWidth(kTreeMaxWidth);

    auto* own = new QHBoxLayout(this);
    own->setContentsMargins(0, 0, 0, 0);
    own->setSpacing(1);
    m_pSplitter = new QSplitter(Qt::Horizontal, this);
    m_pSplitter->setStyleSheet(
        "QSplitter::handle{background-color: rgb(18, 18, 18)}QSplitter::handle:pressed{"
        "background-color: rgb(30,30,30);}");
    m_pSplitter->addWidget(m_pTreeDlg);
    m_pSplitter->addWidget(m_pContent);
    m_pSplitter->setStretchFactor(0, 10);
    m_pSplitter->setStretchFactor(1, 90);
    // Dragging the handle cannot fold the tree or the content away to nothing.
    m_pSplitter->setChildrenCollapsible(false);
    m_pSplitter->setHandleWidth(1);
    own->addWidget(m_pSplitter);

    auto* inner = new QWidget(m_pContent);
    auto* row = new QHBoxLayout(inner);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_pViewDlg);
    row->addWidget(m_pSidePanel);

    auto* column = new QVBoxLayout(m_pContent);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    column->addWidget(m_pToolBar);
    column->addWidget(inner);
}

void CHuecraft::MoveWindow(QRect& rect) {
    setGeometry(rect);
}

void CHuecraft::InterShowWindow(bool show) {
    setVisible(show);
}

// The tips are wanted only when every sender under the selected node is a fibre one; with two
// fibre senders out of three the answer is false. An empty group answers false, unlike an empty
// project under the all-processors node.
bool CHuecraft::TipsWanted() const {
    if (!g_pRuntimeData || !g_pProjectData) return false;
    const SNodeSelect node = g_pRuntimeData->GetCurSelectNode();
    switch (node.nodeType) {
        case EnAllProcessorNode: {
            const int count = g_pProjectData->GetSenderCount();
            for (int i = 0; i < count; ++i) {
                if (!IsFibre(i)) return false;
            }
            return true;  // also with no sender at all
        }
        case EnProcessorGroupNode: {
            const QList<int> senders = GroupSenders(node.nodeGroupIndex);
            if (senders.isEmpty()) return false;
            for (int s : senders) {
                if (!IsFibre(s)) return false;
            }
            return true;
        }
        case EnProcessorNode:
            return IsFibre(node.nodeSenderIndex);
        default:
            return false;
    }
}

void CHuecraft::FitTips() {
    m_pTipsInfo->setFixedSize(m_pContent->size());
}

// The tips are checked whatever the mask says, since they depend on the selection. The two flags
// are not used.
void CHuecraft::RefreshWindow(uint32_t mask, bool, bool) {
    if (TipsWanted()) {
        // The tool bar and the inner row share the same parent, so the tips must be lifted above
        // them.
        m_pTipsInfo->raise();
        m_pTipsInfo->show();
    } else {
        m_pTipsInfo->hide();
    }
    FitTips();
    if (mask == 0xFFFFFFFF) {
        // A full refresh needs all four panes; if one is gone, none is refreshed.
        if (!m_pToolBar || !m_pTreeDlg || !m_pSidePanel || !m_pViewDlg) return;
        m_pToolBar->RefreshWindow();
        m_pTreeDlg->RefreshWindow();
        m_pSidePanel->RefreshWindow();
        m_pViewDlg->RefreshWindow();
        m_pViewDlg->RefreshScaleDlg();
        return;
    }
    // Each bit stands for one pane or for the scales and may be combined: 0x10800 refreshes the
    // tree and the side panel.
    if ((mask & 0x10000) && m_pTreeDlg) m_pTreeDlg->RefreshWindow();
    if ((mask & 0x800) && m_pSidePanel) m_pSidePanel->RefreshWindow();
    if ((mask & 0x4000) && m_pViewDlg) m_pViewDlg->RefreshWindow();
    if ((mask & 0x8000) && m_pViewDlg) m_pViewDlg->RefreshScaleDlg();
    if ((mask & 0x1000) && m_pToolBar) m_pToolBar->RefreshWindow();
}

// Collects the fibre senders under the selected node and hands them over in one call. A single
// processor is taken without the fibre test, and any other node type gives an empty list, which is
// still passed on.
void CHuecraft::ModeSwitch(int mode) {
    if (!g_pRuntimeData || !g_pProjectData || !g_pSenderLogic) return;
    const SNodeSelect node = g_pRuntimeData->GetCurSelectNode();
    QList<int> senders;
    switch (node.nodeType) {
        case EnAllProcessorNode:
            for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
                if (IsFibre(i)) senders << i;
            }
            break;
        case EnProcessorGroupNode:
            for (int s : GroupSenders(node.nodeGroupIndex)) {
                if (IsFibre(s)) senders << s;
            }
            break;
        case EnProcessorNode:
            senders << node.nodeSenderIndex;
            break;
        default:
            break;
    }
    // The mode is cut to eight bits, so it must lie within 0 to 255. After a failure the user is
    // told and no refresh is requested.
    if (!::SwitchDeviceMode(g_pSenderLogic, g_pFeedstageLogic, senders, uint8_t(mode))) {
        Inform(this, tr("保存失败。"));
        return;
    }
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0xFFFFFFFF, false, false, false);
}

// Only watches: the event goes on to the base class, so the content still handles its resize. The
// null test counts because the filter is installed before the tips widget exists.
bool CHuecraft::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pContent && event->type() == QEvent::Resize && m_pTipsInfo &&
        m_pTipsInfo->isVisible())
        FitTips();
    return QWidget::eventFilter(watched, event);
}

void CHuecraft::resizeEvent(QResizeEvent* event) {
    if (m_pTipsInfo && m_pTipsInfo->isVisible()) FitTips();
    QWidget::resizeEvent(event);
}
