/*
 * Builds the page from its child dialogs, wires them together and passes each refresh on to the
 * parts it concerns. The tree node selected in g_pRuntimeData steers most of it: it decides which
 * processors are meant, whether the canvas or the preset page shows, and whether the tips bar
 * covers the right area. The send worker reports back through signals that end in RefreshWindow,
 * where bits of the mask pick the children to redraw. InterShowWindow starts and stops that worker
 * as the page is shown and hidden. Feedstage_Init keeps a single page alive and hands the same one
 * to later callers.
 */
#include "Feedstage.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

#include "CustomMessageBox.h"
#include "Devlogic.h"
#include "FeedstageGlobal.h"
#include "FeedstageLayerView.h"
#include "FeedstageMainViewDlg.h"
#include "FeedstageSidePanelDlg.h"
#include "FeedstageToolBarDlg.h"
#include "FeedstageTreeDlg.h"
#include "FenxData.h"
#include "GlobalTipsInfo.h"
#include "IFeedstageLogic.h"
#include "IQuarvelindLabel.h"
#include "ISenderLogic.h"
#include "ModuleDataFeedstage.h"
#include "PageEntry.h"
#include "PresetViewDlg.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "SendDataSyncThread.h"

using namespace feedstage;

namespace {
constexpr uint32_t kModel59 = 59;
}  // namespace

// The order matters: SetControlRect lays out the widgets InitControl creates, and SetConnect needs
// both them and the thread object. The worker is only created here; InterShowWindow(true) starts
// it.
CFeedstage::CFeedstage(QWidget* parent) : QWidget(parent) {
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    FillBackground(this, QColor(18, 18, 18));
    m_pThread = new CSendDataSyncThread(this);
    InitControl();
    SetControlRect();
    SetConnect();
}

CFeedstage::~CFeedstage() {
    // The worker sends its last items before the views go.
    m_pThread->StopThread();
}

// The tips bar is a child of the right area but belongs to no layout, so its size has to be set by
// hand. The event filter is there because dragging the splitter resizes the right area without
// resizing the page, which resizeEvent alone would miss.
void CFeedstage::InitControl() {
    m_pTree = new CFeedstageTreeDlg(this);
    m_pToolBar = new CFeedstageToolBarDlg(this);
    m_pSidePanel = new CFeedstageSidePanelDlg(this);
    m_pMainView = new CFeedstageMainViewDlg(this);
    m_pPresetView = new CPresetViewDlg(this);
    m_pRightArea = new QWidget(this);
    m_pRightArea->installEventFilter(this);
    m_pTips = new CGlobalTipsInfo(m_pRightArea);
    m_pTips->hide();
}

void CFeedstage::SetControlRect() {
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setStyleSheet(
        "QSplitter::handle{background-color: rgb(18, 18, 18)}QSplitter::handle:pressed{"
        "background-color: rgb(30,30,30);}");
    box->addWidget(splitter);
    splitter->addWidget(m_pTree);
    splitter->addWidget(m_pRightArea);
    // QSplitter weighs these factors by the panes' initial widths, so extra width goes mostly to
    // the right area, though not in an exact 1 to 20 split.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 20);
    splitter->setChildrenCollapsible(false);
    splitter->setHandleWidth(1);

    auto* right = new QVBoxLayout(m_pRightArea);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addWidget(m_pToolBar);
    right->addSpacing(1);
    auto* viewArea = new QWidget(this);
    right->addWidget(viewArea);
    auto* views = new QHBoxLayout(viewArea);
    views->setContentsMargins(0, 0, 0, 0);
    views->setSpacing(0);
    // Both pages sit in the same row. A hidden widget takes no room in a box layout, so whichever
    // page is shown fills the space beside the side panel.
    views->addWidget(m_pMainView);
    views->addWidget(m_pPresetView);
    views->addSpacing(1);
    views->addWidget(m_pSidePanel);
}

void CFeedstage::SetConnect() {
    // With the page as context object, the lambda runs in the page's thread even when the signal
    // is emitted from the worker, so it may touch widgets.
    connect(m_pThread, &CSendDataSyncThread::OpFinished, this,
            [this](unsigned flags) { RefreshWindow(flags, false, false); });
    // RunHeldReloads stands before isVisible so that held reloads run on a hidden page too; only
    // the redraw depends on visibility. The mask 0x4800 redraws the side panel, then the canvas
    // and preset pages, and leaves tree and tool bar alone.
    connect(m_pThread, &CSendDataSyncThread::Drained, this, [this] {
        if (g_pModuleDataFeedstage && g_pModuleDataFeedstage->RunHeldReloads() && isVisible())
            RefreshWindow(0x4000 | 0x800, false, false);
    });
    connect(m_pToolBar, &CFeedstageToolBarDlg::AddHoriSplitLine, m_pMainView,
            &CFeedstageMainViewDlg::AddHoriSplitLine);
    connect(m_pToolBar, &CFeedstageToolBarDlg::AddVertSplitLine, m_pMainView,
            &CFeedstageMainViewDlg::AddVertSplitLine);
    connect(m_pToolBar, &CFeedstageToolBarDlg::CloseAddSplitLine, m_pMainView,
            &CFeedstageMainViewDlg::CloseAddSplitLine);
    connect(m_pToolBar, &CFeedstageToolBarDlg::ClearSelectSplitLine, m_pMainView,
            &CFeedstageMainViewDlg::ClearSelectSplitLine);
    connect(m_pToolBar, &CFeedstageToolBarDlg::SelectLayerChanged, m_pTree,
            &CFeedstageTreeDlg::SelectLayerChanged);
    connect(m_pMainView, &CFeedstageMainViewDlg::SelectLayerChanged, m_pTree,
            &CFeedstageTreeDlg::SelectLayerChanged);
    connect(m_pSidePanel, &CFeedstageSidePanelDlg::SelectLayerChanged, m_pTree,
            &CFeedstageTreeDlg::SelectLayerChanged);
    connect(m_pSidePanel, &CFeedstageSidePanelDlg::DirectOutputSelected, m_pMainView,
            &CFeedstageMainViewDlg::DirectOutputSelected);
    // Connected once, at construction, so the module data must already exist then for NewDataSend
    // to reach the worker.
    if (g_pModuleDataFeedstage)
        connect(g_pModuleDataFeedstage, &CModuleDataFeedstage::NewDataSend, m_pThread,
                &CSendDataSyncThread::ContinueThread);
    // The layers the tree's detection found are painted again, not rebuilt.
    connect(m_pTree, &CFeedstageTreeDlg::UpdateMainView, m_pMainView,
            [this] { m_pMainView->LayerView()->Update(); });
    connect(m_pTree, &CFeedstageTreeDlg::UpdateSidePanel, m_pSidePanel,
            &CFeedstageSidePanelDlg::UpdateVSyncLockArea);
    connect(m_pTips, &CGlobalTipsInfo::ButtonClicked, this, &CFeedstage::SwitchMode);
}

void CFeedstage::MoveWindow(QRect& rect) {
    setGeometry(rect);
}

// Turns the selected node into sender indices. With four senders of which 1 and 3 are in fibre
// mode, the all-processors node gives 0, 1, 2, 3, or just 1, 3 with fibreOnly. Signal nodes and
// missing globals give an empty list.
QList<int> CFeedstage::ChosenSenders(bool fibreOnly) const {
    QList<int> senders;
    if (!g_pRuntimeData || !g_pProjectData || !g_pSenderLogic) return senders;
    const SNodeSelect node = g_pRuntimeData->GetCurSelectNode();
    const int count = g_pProjectData->GetSenderCount();
    auto fibre = [](int s) { return g_pSenderLogic->IsSenderToFiber(s); };
    if (node.nodeType == EnAllProcessorNode) {
        for (int s = 0; s < count; ++s)
            if (!fibreOnly || fibre(s)) senders << s;
    } else if (node.nodeType == EnProcessorGroupNode) {
        const QUuid group = g_pProjectData->GetSenderGroupID(node.nodeGroupIndex);
        for (int s = 0; s < count; ++s)
            if (g_pProjectData->GetGroupIDBySenderIndex(s) == group && (!fibreOnly || fibre(s)))
                senders << s;
    } else if (node.nodeType == EnProcessorNode) {
        // A single processor is returned whatever fibreOnly says.
        senders << node.nodeSenderIndex;
    }
    return senders;
}

// Shows the bar only when no chosen sender is outside fibre mode; one other sender in a group
// hides it. An empty list leaves everyFibre true, so the all-processors node tests for it openly
// and shows the bar, while a group or processor node needs at least one sender.
void CFeedstage::UpdateTips() {
    if (!m_pTips || !m_pRightArea) return;
    bool show = false;
    if (g_pRuntimeData && g_pProjectData && g_pSenderLogic) {
        const SNodeSelect node = g_pRuntimeData->GetCurSelectNode();
        const QList<int> all = ChosenSenders(false);
        bool everyFibre = true;
        for (int s : all) everyFibre = everyFibre && g_pSenderLogic->IsSenderToFiber(s);
        if (node.nodeType == EnAllProcessorNode)
            show = all.isEmpty() || everyFibre;
        else if (node.nodeType == EnProcessorGroupNode || node.nodeType == EnProcessorNode)
            show = !all.isEmpty() && everyFibre;
    }
    if (show) {
        // The layouts move the tool bar and view area into the right area after the bar was
        // created, which stacks them above it; raising puts it back on top.
        m_pTips->raise();
        m_pTips->show();
    } else {
        m_pTips->hide();
    }
    // Sized even while hidden, because the two resize handlers skip a hidden bar.
    m_pTips->setFixedSize(m_pRightArea->size());
}

// Works sender by sender: set the mode, delete the signal layers, save. The first failure ends the
// run: with senders 0, 1, 2 and a failure at 1, sender 0 stays switched and saved and 2 is never
// tried.
void CFeedstage::SwitchMode(int mode) {
    if (!g_pSenderLogic) return;
    const SNodeSelect node = g_pRuntimeData ? g_pRuntimeData->GetCurSelectNode() : SNodeSelect{};
    // A processor node is switched whatever its mode; the others only from fibre.
    const QList<int> senders = ChosenSenders(node.nodeType != EnProcessorNode);
    bool switched = false;
    for (int s : senders) {
        if (g_pSenderLogic->SetDeviceMode(s, static_cast<unsigned char>(mode)) != 0) {
            CCustomMessageBox::information(this, tr("保存失败。"), CMB_Ok, CMB_Ok, 0x7FFFFFFF);
            // The senders switched before it lost their layers: show them so.
            if (switched) HostRefresh(0xFFFFFFFF);
            return;
        }
        if (g_pFeedstageLogic) g_pFeedstageLogic->DeleteAllSignalLayers(s);
        g_pSenderLogic->SaveParamToSender(s);
        switched = true;
    }
    HostRefresh(0xFFFFFFFF);
}

// Without runtime data this is false, so the canvas page is the fallback.
bool CFeedstage::IsPresetNode() const {
    if (!g_pRuntimeData) return false;
    const PrcTreeNodeType t = g_pRuntimeData->GetCurSelectNode().nodeType;
    return t == EnAllProcessorNode || t == EnProcessorGroupNode;
}

// Kept apart from ShowWanted so that RefreshWindow can hide the wrong page first, refresh both,
// and show the right one last; the two never appear side by side.
void CFeedstage::HideUnwanted() {
    if (IsPresetNode())
        m_pMainView->hide();
    else
        m_pPresetView->hide();
}

void CFeedstage::ShowWanted() {
    if (!IsPresetNode()) {
        m_pMainView->show();
        return;
    }
    const int cur = g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
    // Model 59 has no preset page: neither page shows.
    if (g_pSenderLogic && g_pSenderLogic->GetSenderTypeValue(cur) == kModel59) {
        m_pPresetView->hide();
        return;
    }
    m_pPresetView->show();
}

void CFeedstage::HideViewDlg() {
    HideUnwanted();
}

void CFeedstage::ShowViewDlg() {
    ShowWanted();
}

// The full mask takes its own path; other values are tested bit by bit, and several bits may act
// in one call. The two bool arguments are ignored.
void CFeedstage::RefreshWindow(uint32_t mask, bool, bool) {
    UpdateTips();
    if (g_pRuntimeData) {
        const PrcTreeNodeType t = g_pRuntimeData->GetCurSelectNode().nodeType;
        const EFeedstageSubDlg sub = g_pRuntimeData->GetFeedstageSubDlg();
        // The stored sub-dialog is brought in line with the node before any child refreshes. Node
        // types outside both lists leave it as it is.
        if ((t == EnAllProcessorNode || t == EnProcessorGroupNode) && sub != enSenderPresetView)
            g_pRuntimeData->SetFeedstageSubDlg(enSenderPresetView);
        else if ((t == EnProcessorNode || t == EnSignalNode || t == EnSignalSubNode) &&
                 sub != enSingleSenderView)
            g_pRuntimeData->SetFeedstageSubDlg(enSingleSenderView);
    }
    CModuleDataFeedstage* data = g_pModuleDataFeedstage;
    // Whether detection runs is read after the refreshes, which may change it.
    auto detect = [data] { return data && data->IsActiveDetectTimer(); };
    if (mask == 0xFFFFFFFF) {
        // Layer data is reloaded before the children draw from it. The flag is cleared only after
        // a reload, so without module data the request waits for a later full refresh.
        if (g_pRuntimeData && g_pRuntimeData->GetUpdateLayer() && data) {
            data->UpdateAllSendersLayerInfos();
            g_pRuntimeData->SetUpdateLayer(false);
        }
        HideUnwanted();
        m_pTree->RefreshWindow();
        if (detect()) m_pTree->ActiveDetectTimer();
        m_pSidePanel->RefreshWindow();
        m_pToolBar->RefreshWindow();
        m_pMainView->RefreshWindow(0xFFFFFFFF);
        m_pPresetView->RefreshWindow(0xFFFFFFFF);
        ShowWanted();
        // Returning here matters: the full mask has every bit set, so the partial branches below
        // would repeat the work.
        return;
    }
    if (mask & 0x10000) m_pTree->RefreshWindow();
    if (mask & 0x800) m_pSidePanel->RefreshWindow();
    if (mask & 0x1000) m_pToolBar->RefreshWindow();
    if (mask & 0x4000) {
        HideUnwanted();
        m_pMainView->RefreshWindow(mask);
        m_pPresetView->RefreshWindow(0xFFFFFFFF);
        ShowWanted();
    }
    if (mask & 0x8000) m_pMainView->RefreshScaleDlg();
    // This bit defers to a second mask held by the module data. An inner value of 0x50, for
    // example, refreshes the signal area (0x10) and the other windows (0x40). Without module data
    // the value is 0 and nothing happens.
    if (mask & 0x100) {
        const int inner = data ? data->GetInnerRefresh() : 0;
        if (inner & 0x1) m_pTree->RefreshToolbar();
        if (inner & 0x2) m_pTree->RefreshTreeNodes();
        if (inner & 0x4) m_pMainView->RefreshMainView(mask);
        if (inner & 0x8) m_pMainView->RefreshScaleDlg();
        if (inner & 0x10) m_pSidePanel->RefreshSignalArea();
        if (inner & 0x20) m_pSidePanel->RefreshWndInfoArea();
        if (inner & 0x40) m_pSidePanel->RefreshOthersWnd();
        if (inner & 0x80) m_pToolBar->RefreshWindow();
        if (detect()) m_pTree->ActiveDetectTimer();
    }
}

// Takes a copy of the rectangles in layer order, so comparing two results detects moved, resized,
// added, removed or reordered layers. No current sender gives an empty list.
QList<QRect> CFeedstage::ShownLayers() {
    QList<QRect> out;
    CModuleDataFeedstage* data = g_pModuleDataFeedstage;
    const int s = g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
    if (!data || s < 0) return out;
    for (int i = 0, n = data->GetLocalLayerCount(s); i < n; ++i)
        out << data->GetLocalLayerInfo(s, i).Rect();
    return out;
}

void CFeedstage::InterShowWindow(bool show) {
    if (show) {
        // Must be taken before the reload below, or there would be nothing to compare with.
        const QList<QRect> before = ShownLayers();
        if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->UpdateAllSendersLayerInfos();
        if (!m_pThread->isRunning()) m_pThread->BeginThread();
        if (isVisible()) {
            // Shown already, no refresh follows: a canvas drawn while the
            // device record lagged would keep showing the windows it had.
            if (ShownLayers() != before) m_pMainView->RefreshWindow(0x4000);
            return;
        }
        if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->SetEnableShowLowDelay(false, true);
        QWidget::show();
        return;
    }
    // The worker sends its last items while stopping, so the held reloads run after those. Both
    // steps happen even if the page is already hidden.
    if (m_pThread->isRunning()) m_pThread->StopThread();
    if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->RunHeldReloads();
    if (isVisible()) hide();
}

bool CFeedstage::eventFilter(QObject* obj, QEvent* event) {
    if (obj == m_pRightArea && event->type() == QEvent::Resize && m_pTips && m_pTips->isVisible())
        m_pTips->setFixedSize(m_pRightArea->size());
    // The base class result is passed on, so the resize event still reaches the right area.
    return QWidget::eventFilter(obj, event);
}

void CFeedstage::resizeEvent(QResizeEvent* event) {
    if (m_pTips && m_pTips->isVisible() && m_pRightArea)
        m_pTips->setFixedSize(m_pRightArea->size());
    QWidget::resizeEvent(event);
}

// Null arguments return false and leave *out untouched. A repeated call updates the host pointer
// but returns the existing page without filling the links again.
bool Feedstage_Init(IQuarvelindLabel* host, IFenxLabel** out) {
    if (!host || !out) return false;
    g_pIQuarvelindLabel = host;
    if (g_pLabelFeedstage) {
        *out = g_pLabelFeedstage;
        return true;
    }
    // Done before the page is created, since its methods read these globals and quietly do less
    // when one is null.
    pageentry::FillLinks({g_pProjectData, g_pConstantData, g_pConfigData, g_pRuntimeData,
                          g_pMonitorData, g_pSenderLogic, g_pReceiverLogic, g_pFeedstageLogic,
                          g_pCaliBlendlineLogic, g_pAdvancedBlendlineLogic, g_pColorBrightLogic,
                          g_pMonitorLogic});
    auto* page = new CFeedstage(host->GetParentWnd());
    g_pLabelFeedstage = page;
    // The host deletes the widget at shutdown; a later entry makes a new one.
    QObject::connect(page, &QObject::destroyed, [] { g_pLabelFeedstage = nullptr; });
    *out = page;
    return true;
}
