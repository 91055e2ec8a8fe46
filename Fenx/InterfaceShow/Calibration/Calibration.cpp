/*
 * Builds the calibration page and ties it to its host. An init call fills the global data and
 * logic pointers first and then creates the single page, whose constructor makes the child views,
 * lays them out and connects their signals. From then on the host drives the page through a bit
 * mask that picks which views refresh. Every refresh also decides from the selected node whether a
 * tips overlay covers the right-hand part, and a click on that overlay switches the device mode of
 * the senders concerned.
 */
#include "DeviceModeSwitch.h"
#include "IFeedstageLogic.h"
#include "Calibration.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

#include "CalibrationGlobal.h"
#include "CalibrationSiderPanelDlg.h"
#include "CalibrationToolBarDlg.h"
#include "CalibrationTreeView.h"
#include "CustomMessageBox.h"
#include "Devlogic.h"
#include "FenxData.h"
#include "GlobalTipsInfo.h"
#include "ICaliBlendlineLogic.h"
#include "IQuarvelindLabel.h"
#include "ISenderLogic.h"
#include "InterfaceOperation.h"
#include "MainViewDlg.h"
#include "ModuleDataCalibration.h"
#include "ProjectData.h"
#include "RuntimeData.h"

using namespace calibration;

namespace {
constexpr int kNoAutoClose = 0x7FFFFFFF;

// Without sender logic no sender counts as fibre, so callers need no null test of their own.
bool Fibre(int sender) {
    return g_pSenderLogic && g_pSenderLogic->IsSenderToFiber(sender);
}

QList<int> GroupSenders(int groupIndex) {
    QList<int> out;
    const QUuid group = g_pProjectData->GetSenderGroupID(groupIndex);
    // The null test stands in the loop condition, so an unknown group index gives an empty list
    // instead of matching senders whose own group id is null.
    for (int i = 0; i < g_pProjectData->GetSenderCount() && !group.isNull(); ++i) {
        if (g_pProjectData->GetGroupIDBySenderIndex(i) == group) out << i;
    }
    return out;
}
// The logic the page's views reach, as the library holds it now: at
// shutdown the logic is gone before the pages.
void TakeLogic() {
    g_pSenderLogic = GetHwSenderLogic();
    g_pReceiverLogic = GetHwReceiverLogic();
    g_pFeedstageLogic = GetHwFeedstageLogic();
    g_pCaliBlendlineLogic = GetHwCaliBlendlineLogic();
    g_pAdvBlendlineLogic = GetHwAdvancedBlendlineLogic();
    g_pColorBrightLogic = GetHwColorBrightLogic();
    g_pMonitorLogic = GetHwMonitorLogic();
}

}  // namespace

bool Calibration_Init(IQuarvelindLabel* host, IFenxLabel** out) {
    if (!host || !out) return false;
    g_pIQuarvelindLabel = host;
    // A repeated call hands back the existing page. Only the host pointer is renewed by then; the
    // data and logic pointers and the page's parent stay as they were.
    if (g_pLabelCalibration) {
        *out = g_pLabelCalibration;
        return true;
    }
    g_pRuntimeData = GetRuntimeData();
    g_pProjectData = GetProjectData();
    g_pConstantData = GetConstantData();
    g_pConfigData = GetConfigData();
    g_pModuleDataCalibration = CModuleDataCalibration::m_instance;
    TakeLogic();
    // Built again after a language switch: the operations stay.
    if (!g_pInterfaceOperation) g_pInterfaceOperation = new CInterfaceOperation;
    g_interfaceZoomRate = 1.0;
    if (g_pCaliBlendlineLogic) g_pCaliBlendlineLogic->Init();
    // Comes last because the constructor builds the views, and these reach data and logic through
    // the globals set above.
    g_pLabelCalibration = new CCalibration(host->GetParentWnd());
    *out = g_pLabelCalibration;
    return true;
}

CCalibration::CCalibration(QWidget* parent) : QWidget(parent) {
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, QColor(18, 18, 18));
    setPalette(pal);
    // A child widget paints its palette's window brush only with this switched on; without it the
    // dark background would not show.
    setAutoFillBackground(true);
    // The order is fixed: the layout step uses the widgets made by the first call, and the
    // connections need both ends to exist.
    InitControl();
    SetControlRect();
    SetConnection();
}

// The host deletes the page at shutdown; a later entry then makes a new one.
CCalibration::~CCalibration() {
    // The views going with the page must not reach released logic through
    // the pointers taken at the start.
    TakeLogic();
    // Deleted here rather than left to the QWidget destructor, which removes the remaining
    // children only after this body has ended. A deleted child leaves its parent, so it is not
    // deleted twice.
    delete m_pTreeView;
    m_pTreeView = nullptr;
    delete m_pToolBar;
    m_pToolBar = nullptr;
    // Clears the global only if it still points here, so a page that has been replaced cannot wipe
    // out its successor's pointer.
    if (g_pLabelCalibration == this) g_pLabelCalibration = nullptr;
}

void CCalibration::InitControl() {
    m_pTreeView = new CCalibrationTreeView(this);
    m_pToolBar = new CCalibrationToolBarDlg(this);
    m_pSidePanel = new CCalibrationSiderPanelDlg(this);
    m_pMainView = new CMainViewDlg(this);
    m_pRightWidget = new QWidget(this);
    // Dragging the splitter resizes this widget but not the page, so its resize events have to be
    // watched separately.
    m_pRightWidget->installEventFilter(this);
    // Kept out of every layout so that it can lie over the tool bar and the views; its size must
    // therefore be set by hand in FitTips.
    m_pTipsInfo = new CGlobalTipsInfo(m_pRightWidget);
    m_pTipsInfo->hide();
}

void CCalibration::SetControlRect() {
    m_pToolBar->setFixedHeight(37);
    m_pTreeView->setMinimumWidth(250);
    m_pSidePanel->setFixedWidth(230);

    auto* column = new QVBoxLayout(m_pRightWidget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    column->addWidget(m_pToolBar);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_pMainView);
    row->addWidget(m_pSidePanel);
    m_pSidePanel->raise();
    column->addLayout(row);

    m_pSplitter = new QSplitter(Qt::Horizontal, this);
    m_pSplitter->setStyleSheet(
        "QSplitter::handle{background-color: rgb(18, 18, 18)}QSplitter::handle:pressed{"
        "background-color: rgb(30,30,30);}");
    m_pSplitter->addWidget(m_pTreeView);
    m_pSplitter->addWidget(m_pRightWidget);
    m_pSplitter->setStretchFactor(0, 10);
    m_pSplitter->setStretchFactor(1, 90);
    // Together with the tree's minimum width this stops the user from dragging the tree below 250
    // pixels.
    m_pSplitter->setChildrenCollapsible(false);
    m_pSplitter->setHandleWidth(1);

    auto* own = new QHBoxLayout(this);
    own->setContentsMargins(0, 0, 0, 0);
    own->addWidget(m_pSplitter);
}

void CCalibration::SetConnection() {
    connect(m_pTreeView, &CCalibrationTreeView::GetScreenInfoSignal, m_pSidePanel,
            &CCalibrationSiderPanelDlg::GetScreenInfoSlot);
    connect(m_pMainView, &CMainViewDlg::SignalSendCoef, m_pSidePanel,
            &CCalibrationSiderPanelDlg::SlotSendCoef);
    connect(m_pMainView, &CMainViewDlg::SignalReadCoef, m_pSidePanel,
            &CCalibrationSiderPanelDlg::SlotReadCoef);
    connect(m_pToolBar, &CCalibrationToolBarDlg::SignalSelRegion, m_pMainView,
            &CMainViewDlg::SetSelRegion);
    connect(m_pToolBar, &CCalibrationToolBarDlg::RefreshCoef, m_pSidePanel,
            [this](int state, bool modules) {
                // Only the low eight bits of the state get through: 3 stays 3, but 256 would
                // arrive as 0.
                m_pSidePanel->UpdateCorrectStatus(static_cast<unsigned char>(state), modules);
            });
    connect(m_pTipsInfo, &CGlobalTipsInfo::ButtonClicked, this, &CCalibration::DeviceModeClicked);
}

void CCalibration::MoveWindow(QRect& rect) {
    setGeometry(rect);
}

// Every card with coefficients changed since its last save goes, as the
// side panel's save sends them, whatever port or card is selected.
bool CCalibration::SaveUnsentChanges() {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    // Nothing to save counts as success. A zero card count alone does not end the call: with the
    // modified flag set, the send still runs.
    if (!cali || (cali->GetModifiedRcvCount() == 0 && !cali->IsDataModified())) return true;
    const int port = m_pSidePanel->GetSelectedPort();
    const int card = m_pSidePanel->GetSelectedCard();
    // The selection is set to -1 for the send and put back afterwards, so the user's choice of
    // port and card survives the save.
    m_pSidePanel->SetSelectedPort(-1);
    m_pSidePanel->SetSelectedCard(-1);
    m_pSidePanel->DealButtonSendCoef(false, false);
    m_pSidePanel->SetSelectedPort(port);
    m_pSidePanel->SetSelectedCard(card);
    // The result is read from the count left after the send. If three cards were modified and one
    // remains, the call fails and the modified flag stays set, so a later call tries again.
    if (cali->GetModifiedRcvCount() > 0) return false;
    cali->SetDataModified(false);
    return true;
}

void CCalibration::InterShowWindow(bool show) {
    setVisible(show);
}

bool CCalibration::TipsWanted() const {
    if (!g_pRuntimeData || !g_pProjectData) return false;
    const SNodeSelect node = g_pRuntimeData->GetCurSelectNode();
    const int count = g_pProjectData->GetSenderCount();
    switch (node.nodeType) {
        case EnAllProcessorNode: {
            // An empty project shows the tips, whereas an empty or unknown group below does not.
            if (count == 0) return true;
            for (int i = 0; i < count; ++i) {
                // One sender that is not on fibre is enough to keep the tips away: with senders 0
                // and 1 on fibre and 2 not, the result is false.
                if (!Fibre(i)) return false;
            }
            return true;
        }
        case EnProcessorGroupNode: {
            const QList<int> senders = GroupSenders(node.nodeGroupIndex);
            if (senders.isEmpty()) return false;
            for (int s : senders) {
                if (!Fibre(s)) return false;
            }
            return true;
        }
        case EnProcessorNode:
            return Fibre(node.nodeSenderIndex);
        default:
            return false;
    }
}

void CCalibration::FitTips() {
    if (m_pTipsInfo && m_pRightWidget) m_pTipsInfo->setFixedSize(m_pRightWidget->size());
}

void CCalibration::RefreshWindow(uint32_t mask, bool partial, bool) {
    // Checked on every call whatever the mask holds, since the selected node or a sender's mode
    // may have changed.
    if (TipsWanted()) {
        m_pTipsInfo->raise();
        m_pTipsInfo->show();
    } else {
        m_pTipsInfo->hide();
    }
    // Resizes are ignored while the overlay is hidden, so its size is brought up to date here.
    FitTips();
    // The bits are independent and can be combined: 0x9000 refreshes the tool bar (0x1000) and the
    // scale dialog (0x8000) and leaves the other views alone.
    if (mask & 0x800) {
        if (partial) {
            m_pSidePanel->RefreshControl();
        } else {
            m_pSidePanel->RefreshWindow(mask);
        }
    }
    if (mask & 0x20000) m_pSidePanel->RefreshPreView();
    if (mask & 0x1000) m_pToolBar->RefreshWindow();
    if (mask & 0x4000) m_pMainView->RefreshWindow(partial);
    if (mask & 0x8000) m_pMainView->RefreshScaleDlg();
    if ((mask & 0x10000) && m_pTreeView) m_pTreeView->RefreshWindow();
}

void CCalibration::DeviceModeClicked(int mode) {
    if (!g_pRuntimeData || !g_pProjectData || !g_pSenderLogic) return;
    const SNodeSelect node = g_pRuntimeData->GetCurSelectNode();
    QList<int> senders;
    if (node.nodeType == EnProcessorNode) {
        // A single selected processor is taken without the fibre test; the group and all-processor
        // cases below filter their senders with it.
        senders << node.nodeSenderIndex;
    } else if (node.nodeType == EnProcessorGroupNode) {
        for (int s : GroupSenders(node.nodeGroupIndex)) {
            if (Fibre(s)) senders << s;
        }
    } else if (node.nodeType == EnAllProcessorNode) {
        for (int s = 0; s < g_pProjectData->GetSenderCount(); ++s) {
            if (Fibre(s)) senders << s;
        }
    }
    // On failure the user gets a message and the host is not asked to refresh.
    if (!::SwitchDeviceMode(g_pSenderLogic, g_pFeedstageLogic, senders, uint8_t(mode))) {
        CCustomMessageBox::information(this,
                                       QCoreApplication::translate("CCalibration", "保存失败。"),
                                       CMB_Ok, CMB_Ok, kNoAutoClose);
        return;
    }
    // The overlay is shown or hidden only in RefreshWindow, so a successful switch asks the host
    // for a refresh with every mask bit set.
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0xFFFFFFFF, false, false, false);
}

bool CCalibration::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pRightWidget && event->type() == QEvent::Resize && m_pTipsInfo &&
        m_pTipsInfo->isVisible())
        FitTips();
    // The resize is only observed, never consumed, so the watched widget still handles it and its
    // layout follows.
    return QWidget::eventFilter(watched, event);
}

void CCalibration::resizeEvent(QResizeEvent* event) {
    if (m_pTipsInfo && m_pTipsInfo->isVisible()) FitTips();
    QWidget::resizeEvent(event);
}
