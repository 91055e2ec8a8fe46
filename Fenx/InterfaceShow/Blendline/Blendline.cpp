/*
 * Builds the soft-edge page on the first entry and hands the host that same page on later ones.
 * RefreshWindow is the way in for redraws: its mask bits pick which of the tree, side panel, view,
 * scale and tool bar are refreshed. The node selected in the runtime data decides which senders
 * are meant, and from them whether the fibre overlay covers the pane. A mode chosen on the overlay
 * goes to those senders, and success asks the host for a full refresh. InitControl has to run
 * before SetControlRect and InitConnect, which use the widgets it makes without testing them.
 */
#include "DeviceModeSwitch.h"
#include "IFeedstageLogic.h"
#include "Blendline.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

#include "BlendlineGlobal.h"
#include "BlendlineTreeDlg.h"
#include "BlendlineViewDlg.h"
#include "ConfigData.h"
#include "CustomMessageBox.h"
#include "Devlogic.h"
#include "FenxData.h"
#include "GlobalTipsInfo.h"
#include "ICaliBlendlineLogic.h"
#include "IQuarvelindLabel.h"
#include "ISenderLogic.h"
#include "ModuleDataBlendline.h"
#include "PageEntry.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "SidePanelAdvanceBlendlineDlg.h"
#include "SidePanelNormalBlendlineDlg.h"
#include "ToolBarBlendline.h"

using namespace blendline;

namespace {
// The page handed to the host. It stays set until that page is destroyed, so repeated entries do
// not build a second one.
CBlendline* s_pModule = nullptr;
constexpr int kNoAutoClose = 0x7FFFFFFF;

bool ToFibre(int index) {
    return g_pSenderLogic && g_pSenderLogic->IsSenderToFiber(index);
}
}  // namespace

bool Blendline_Init(IQuarvelindLabel* host, IFenxLabel** out) {
    if (!host || !out) return false;
    g_pIQuarvelindLabel = host;
    // A repeated entry still takes over the new host pointer above, but keeps the links and the
    // page of the first one.
    if (s_pModule) {
        *out = s_pModule;
        return true;
    }
    // The links are filled before the page is built, so its parts find the globals already set
    // while they are constructed.
    pageentry::FillLinks({g_pProjectData, g_pConstantData, g_pConfigData, g_pRuntimeData,
                          g_pMonitorData, g_pSenderLogic, g_pReceiverLogic, g_pFeedstageLogic,
                          g_pCaliBlendlineLogic, g_pAdvancedBlendlineLogic, g_pColorBrightLogic,
                          g_pMonitorLogic});
    s_pModule = new CBlendline(host->GetParentWnd());
    *out = s_pModule;
    return true;
}

CBlendline::CBlendline(QWidget* parent) : QWidget(parent) {
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(18, 18, 18));
    setPalette(pal);
    // Qt paints a child widget's palette background only with this flag set; without it the dark
    // colour above would not show.
    setAutoFillBackground(true);
    InitControl();
    SetControlRect();
    InitConnect();
}

// The host deletes the page at shutdown; a later entry then makes a new one.
CBlendline::~CBlendline() {
    // The comparison keeps a page that was constructed directly, not through Blendline_Init, from
    // clearing the pointer to the shared one.
    if (s_pModule == this) s_pModule = nullptr;
}

void CBlendline::InitControl() {
    if (!m_pToolBar) m_pToolBar = new CToolBarBlendline(this);
    if (!m_pTreeDlg) m_pTreeDlg = new CBlendlineTreeDlg(this);
    if (!m_pViewDlg) m_pViewDlg = new CBlendlineViewDlg(this);
    if (!m_pNormalPanel) {
        m_pNormalPanel = new CSidePanelNormalBlendlineDlg(this);
        m_pNormalPanel->setFixedWidth(kSidePanelWidth);
    }
    if (!m_pAdvancePanel) {
        m_pAdvancePanel = new CSidePanelAdvanceBlendlineDlg(this);
        m_pAdvancePanel->setFixedWidth(kSidePanelWidth);
        m_pAdvancePanel->hide();
    }
    if (!m_pContainer) {
        m_pContainer = new QWidget(this);
        // Dragging the splitter resizes the container while the page keeps its size, so
        // resizeEvent alone would miss it. The filter is installed before m_pTips exists, which is
        // why eventFilter tests that pointer.
        m_pContainer->installEventFilter(this);
    }
    // The overlay is a child of the container, so the container has to be made first. It is put in
    // no layout and floats over the pane.
    if (!m_pTips) {
        m_pTips = new CGlobalTipsInfo(m_pContainer);
        m_pTips->hide();
    }
}

void CBlendline::SetControlRect() {
    m_pToolBar->setFixedHeight(37);
    m_pTreeDlg->setMinimumWidth(250);
    m_pTreeDlg->setMaximumWidth(500);
    m_pSplitter = new QSplitter(Qt::Horizontal, this);
    // Adding a widget to the splitter or to a layout reparents it, so the page is only the first
    // parent of these widgets.
    m_pSplitter->addWidget(m_pTreeDlg);
    m_pSplitter->addWidget(m_pContainer);
    m_pSplitter->setStretchFactor(0, 10);
    m_pSplitter->setStretchFactor(1, 90);
    // Keeps the handle from collapsing the tree to nothing; its width stays within 250 to 500.
    m_pSplitter->setChildrenCollapsible(false);
    m_pSplitter->setHandleWidth(1);
    m_pSplitter->setStyleSheet(
        "QSplitter::handle{background-color: rgb(18, 18, 18)}QSplitter::handle:pressed{"
        "background-color: rgb(30,30,30);}");
    auto* own = new QHBoxLayout(this);
    own->setContentsMargins(0, 0, 0, 0);
    own->setSpacing(1);
    own->addWidget(m_pSplitter);

    auto* viewRow = new QWidget(m_pContainer);
    auto* row = new QHBoxLayout(viewRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_pViewDlg);
    row->addWidget(m_pAdvancePanel);
    row->addWidget(m_pNormalPanel);
    auto* column = new QVBoxLayout(m_pContainer);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    column->addWidget(m_pToolBar);
    column->addWidget(viewRow);
}

void CBlendline::InitConnect() {
    connect(m_pTips, &CGlobalTipsInfo::ButtonClicked, this, &CBlendline::SwitchDeviceMode);
    connect(m_pTreeDlg, &CBlendlineTreeDlg::GotInfoSignal, this, &CBlendline::GotInfo);
}

// The normal panel when the normal soft edge is shown, the advanced one
// otherwise: also with neither switch on (the settings file the program
// writes itself has no support keys), so that a panel always shows.
// The seam changes go as the shown panel's save button sends them.
bool CBlendline::SaveUnsentChanges() {
    // Without the logic or without modified data there is nothing to send, which counts as
    // success.
    if (!g_pCaliBlendlineLogic || !g_pCaliBlendlineLogic->IsDataModified()) return true;
    if (NormalPanelShown())
        m_pNormalPanel->ActionSlots(102, 0);
    else
        m_pAdvancePanel->ActionSlots(12);
    // The flag is read again after the panel's save: data that is still modified means the save
    // did not go through, and the answer is false.
    return !g_pCaliBlendlineLogic->IsDataModified();
}

bool CBlendline::NormalPanelShown() const {
    return g_pConfigData && g_pConfigData->IsShowNormalBlendline();
}

// The screen information goes to the panel that shows.
void CBlendline::GotInfo() {
    if (NormalPanelShown())
        m_pNormalPanel->GotInfoSlots();
    else
        m_pAdvancePanel->GotInfoSlots();
}

void CBlendline::RefreshSidePanel() {
    // Read once, so that the visible panel and the refreshed panel are the same one. The hidden
    // panel is not refreshed.
    const bool normal = NormalPanelShown();
    m_pAdvancePanel->setVisible(!normal);
    m_pNormalPanel->setVisible(normal);
    if (normal)
        m_pNormalPanel->RefreshWindow();
    else
        m_pAdvancePanel->RefreshWindow();
}

void CBlendline::MoveWindow(QRect& rect) {
    setGeometry(rect);
}

void CBlendline::InterShowWindow(bool show) {
    setVisible(show);
}

QList<int> CBlendline::NodeSenders(bool* known) const {
    QList<int> out;
    *known = true;
    if (!g_pRuntimeData || !g_pProjectData) {
        *known = false;
        return out;
    }
    const SNodeSelect node = g_pRuntimeData->GetCurSelectNode();
    const int count = g_pProjectData->GetSenderCount();
    switch (node.nodeType) {
        case EnAllProcessorNode:
            for (int i = 0; i < count; ++i) out << i;
            break;
        case EnProcessorGroupNode: {
            const QUuid group = g_pProjectData->GetSenderGroupID(node.nodeGroupIndex);
            // A null group id matches no sender, so the list stays empty while known stays true;
            // callers have to handle that pair.
            for (int i = 0; i < count && !group.isNull(); ++i)
                if (g_pProjectData->GetGroupIDBySenderIndex(i) == group) out << i;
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

void CBlendline::UpdateOverlay() {
    bool known = false;
    const QList<int> senders = NodeSenders(&known);
    // One sender without fibre output is enough to hide the overlay. Senders 0 and 1 with only 0
    // on fibre give false, and so does an empty list, which the loop alone would let through.
    bool show = known && !senders.isEmpty();
    for (int s : senders) show = show && ToFibre(s);
    if (show) {
        // The tool bar and the view row became children of the container after the overlay and
        // would otherwise lie above it.
        m_pTips->raise();
        m_pTips->show();
    } else {
        m_pTips->hide();
    }
    FitOverlay();
}

void CBlendline::FitOverlay() {
    if (m_pTips && m_pContainer) m_pTips->setFixedSize(m_pContainer->size());
}

void CBlendline::RefreshWindow(uint32_t mask, bool partial, bool) {
    // Runs for every mask, even one with none of the bits below, because the selected node may
    // have changed.
    UpdateOverlay();
    const auto tree = [this] {
        TraceRefresh("tree");
        m_pTreeDlg->RefreshWindow();
    };
    const auto side = [this] {
        TraceRefresh("side");
        RefreshSidePanel();
    };
    const auto view = [this, partial] {
        TraceRefresh("view");
        m_pViewDlg->RefreshView(partial);
    };
    const auto scale = [this] {
        TraceRefresh("scale");
        m_pViewDlg->RefreshScale();
    };
    const auto toolBar = [this] {
        TraceRefresh("toolbar");
        m_pToolBar->RefreshWindow();
    };
    // A full refresh has its own order, with the tool bar directly after the tree; the single bits
    // below take it last.
    if (mask == 0xFFFFFFFF) {
        tree();
        toolBar();
        side();
        view();
        scale();
        return;
    }
    // The bits combine: 0x5000 is 0x4000 plus 0x1000 and refreshes the view, then the tool bar.
    // The partial flag reaches only the view.
    if (mask & 0x10000) tree();
    if (mask & 0x800) side();
    if (mask & 0x4000) view();
    if (mask & 0x8000) scale();
    if (mask & 0x1000) toolBar();
}

void CBlendline::SwitchDeviceMode(int mode) {
    if (!g_pSenderLogic) return;
    bool known = false;
    QList<int> senders = NodeSenders(&known);
    if (!known) return;
    // A known node implies that the runtime data exists, so it is used here without another test.
    // For a group or for all processors, only the fibre senders are switched; a single processor
    // is passed on as selected.
    if (g_pRuntimeData->GetCurSelectNode().nodeType != EnProcessorNode) {
        QList<int> fibre;
        for (int s : senders)
            if (ToFibre(s)) fibre << s;
        senders = fibre;
    }
    // A negative result is a failure code of the device.
    if (!::SwitchDeviceMode(g_pSenderLogic, g_pFeedstageLogic, senders, uint8_t(mode),
                            [](uint32_t rc) { return int32_t(rc) < 0; })) {
        CCustomMessageBox::information(this, tr("保存失败。"), CMB_Ok, CMB_Ok, kNoAutoClose);
        return;
    }
    // Goes through the host and not straight to this page's RefreshWindow, so the host decides who
    // is refreshed.
    HostRefresh(0xFFFFFFFF);
}

bool CBlendline::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pContainer && event->type() == QEvent::Resize && m_pTips &&
        m_pTips->isVisible())
        FitOverlay();
    // The event is only observed; the container still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void CBlendline::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A hidden overlay needs no fitting here, because UpdateOverlay fits it whenever it runs.
    if (m_pTips && m_pTips->isVisible()) FitOverlay();
}
