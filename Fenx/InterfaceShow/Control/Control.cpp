/*
 * Creates the control page on the host's request, lays it out and passes refreshes on to its
 * parts. Control_Init makes a single page and hands the same one out until it is destroyed. The
 * tool bar chooses the panel shown in the main view, and a click in the tip bar switches the
 * device mode of the selected senders and then asks the host for a refresh. The tip bar lies over
 * the right-hand part outside its layout, so its size is kept in step by hand.
 */
#include "Control.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

#include "ControlGlobal.h"
#include "ControlToolBar.h"
#include "ControlTreeView.h"
#include "CustomScrollArea.h"
#include "DeviceModeSwitch.h"
#include "Devlogic.h"
#include "FenxData.h"
#include "GlobalTipsInfo.h"
#include "IQuarvelindLabel.h"
#include "ISenderLogic.h"
#include "MainView.h"
#include "ModuleDataControl.h"
#include "PageEntry.h"
#include "ProjectData.h"
#include "RuntimeData.h"

using namespace control;

bool Control_Init(IQuarvelindLabel* host, IFenxLabel** out) {
    if (!host || !out) return false;
    // The host is replaced at every call, while the links are filled and the page built only when
    // no page exists. The links come first because the page's code reads those globals.
    g_pIQuarvelindLabel = host;
    if (!g_pLabelControl) {
        pageentry::FillLinks({g_pProjectData, g_pConstantData, g_pConfigData, g_pRuntimeData,
                              g_pMonitorData, g_pSenderLogic, g_pReceiverLogic, g_pFeedstageLogic,
                              g_pCaliBlendlineLogic, g_pAdvBlendlineLogic, g_pColorBrightLogic,
                              g_pMonitorLogic});
        g_pLabelControl = new CControl(host->GetParentWnd());
    }
    *out = g_pLabelControl;
    return true;
}

CControl::CControl(QWidget* parent) : QWidget(parent) {
    setWindowFlags(Qt::FramelessWindowHint);
    SetBackground(this, QColor(18, 18, 18));
    InitControl();
    SetConnection();
    setControlRect();
}

// The host deletes the page at shutdown; a later entry then makes a new one.
CControl::~CControl() {
    // Deleting a child by hand also takes it out of its Qt parent, so it is not deleted twice. The
    // main view must go before the scroll area, which owns it: the other way round, m_pMainView
    // would already be dangling when deleted.
    delete m_pToolBar;
    m_pToolBar = nullptr;
    delete m_pMainView;
    m_pMainView = nullptr;
    delete m_pTreeView;
    m_pTreeView = nullptr;
    delete m_pScrollArea;
    m_pScrollArea = nullptr;
    // Clears the global only if it points to this page, so destroying another instance does not
    // lose the registered one.
    if (g_pLabelControl == this) g_pLabelControl = nullptr;
}

void CControl::InitControl() {
    m_pTreeView = new CControlTreeView(this);
    CModuleDataControl::m_pInstance->SetTreeView(m_pTreeView);
    m_pToolBar = new CControlToolBar(this);
    m_pScrollArea = new CCustomScrollArea(this);
    m_pMainView = new CMainView(m_pScrollArea);
    m_pRightWidget = new QWidget(this);
    m_pRightWidget->installEventFilter(this);
    m_pTipsInfo = new CGlobalTipsInfo(m_pRightWidget);
    m_pTipsInfo->hide();
    // With setWidgetResizable the view grows with the area but never drops below this size; an
    // area 1000 wide scrolls sideways over the 1230.
    m_pMainView->setMinimumSize(1230, 750);
    m_pScrollArea->setWidget(m_pMainView);
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void CControl::SetConnection() {
    connect(m_pToolBar, &CControlToolBar::ShowSettingWidget, this, [this](int id) {
        m_pMainView->ShowSettingWidget(id);
        m_pMainView->RefreshWindow();
    });
    connect(m_pTipsInfo, &CGlobalTipsInfo::ButtonClicked, this, &CControl::DeviceModeClicked);
}

void CControl::setControlRect() {
    m_pToolBar->setFixedHeight(37);
    auto* column = new QVBoxLayout(m_pRightWidget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The layout moves the tool bar and scroll area under m_pRightWidget, making them siblings of
    // the tip bar, which raise() can then put on top of them.
    column->addWidget(m_pToolBar);
    column->addWidget(m_pScrollArea);
    m_pTreeView->setMinimumWidth(250);
    m_pRightWidget->setMinimumWidth(900);
    m_pSplitter = new QSplitter(Qt::Horizontal, this);
    m_pSplitter->setStyleSheet(
        "QSplitter::handle{background-color: rgb(18,18,18)}QSplitter::handle:pressed{"
        "background-color: rgb(30,30,30);}");
    m_pSplitter->addWidget(m_pTreeView);
    m_pSplitter->addWidget(m_pRightWidget);
    m_pSplitter->setStretchFactor(0, 10);
    m_pSplitter->setStretchFactor(1, 90);
    // Dragging the handle stops at the minimum widths, 250 for the tree and 900 for the right
    // part, instead of hiding a side.
    m_pSplitter->setChildrenCollapsible(false);
    m_pSplitter->setHandleWidth(1);
    auto* own = new QHBoxLayout(this);
    own->setContentsMargins(0, 0, 0, 0);
    own->addWidget(m_pSplitter);
}

void CControl::MoveWindow(QRect& rect) {
    setGeometry(rect);
}

void CControl::InterShowWindow(bool show) {
    setVisible(show);
}

bool CControl::TipsWanted() const {
    return g_pRuntimeData &&
           FibreTipsWanted(g_pRuntimeData->GetCurSelectNode(), g_pProjectData, g_pSenderLogic);
}

void CControl::FitTips() {
    m_pTipsInfo->setFixedSize(m_pRightWidget->size());
}

void CControl::RefreshWindow(uint32_t mask, bool, bool) {
    if (TipsWanted()) {
        m_pTipsInfo->raise();
        m_pTipsInfo->show();
    } else {
        m_pTipsInfo->hide();
    }
    FitTips();
    // Only this bit refreshes the tree; a mask of 0xFFFF leaves it alone, while the tool bar and
    // main view are refreshed for any mask.
    if (mask & 0x10000) m_pTreeView->RefreshWindow();
    m_pToolBar->RefreshWindow();
    m_pMainView->RefreshWindow();
}

void CControl::DeviceModeClicked(int mode) {
    if (!g_pRuntimeData || !g_pProjectData || !g_pSenderLogic) return;
    const QList<int> targets =
        DeviceModeTargets(g_pRuntimeData->GetCurSelectNode(), g_pProjectData, g_pSenderLogic);
    // A failed switch is reported and ends here without a refresh; only success asks the host for
    // one, with every mask bit set.
    if (!::SwitchDeviceMode(g_pSenderLogic, g_pFeedstageLogic, targets, uint8_t(mode))) {
        Inform(this, QCoreApplication::translate("CControl", "保存失败。"));
        return;
    }
    HostRefresh(0xFFFFFFFF);
}

// Dragging the splitter resizes the right part without resizing the page, so resizeEvent alone
// would miss it. The null test matters because the filter is installed before the tip bar is
// created. The event is always passed on.
bool CControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pRightWidget && event->type() == QEvent::Resize && m_pTipsInfo &&
        m_pTipsInfo->isVisible())
        FitTips();
    return QWidget::eventFilter(watched, event);
}

// The empty body leaves the event accepted, so a key that reaches the page does not travel on to
// its parent.
void CControl::keyPressEvent(QKeyEvent*) {}

void CControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_pTipsInfo && m_pTipsInfo->isVisible()) FitTips();
}
