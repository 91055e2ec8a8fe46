#include "DeviceModeSwitch.h"
#include "Monitoring.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QSplitter>
#include <QVBoxLayout>
#include <deque>
#include <memory>

#include "CustomMessageBox.h"
#include "Devlogic.h"
#include "FenxData.h"
#include "GlobalTipsInfo.h"
#include "IFeedstageLogic.h"
#include "IMonitorLogic.h"
#include "IQuarvelindLabel.h"
#include "ISenderLogic.h"
#include "Monitor/MonitorData.h"
#include "MonitorMainViewDlg.h"
#include "MonitorSidePanelDlg.h"
#include "MonitorToolBarDlg.h"
#include "MonitorTreeDlg.h"
#include "MonitoringGlobal.h"
#include "PageEntry.h"
#include "ProjectData.h"
#include "RuntimeData.h"

using namespace monitoring;

namespace {
constexpr int kNoAutoClose = 0x7FFFFFFF;

// The monitoring logic keeps what it is given to refresh for the whole run,
// while the host may build the page again (a language switch): it is given
// a relay that stops reaching its page once the page is gone.
class CRefreshRelay : public IMonitorRefreshWnd {
public:
    explicit CRefreshRelay(CMonitoring* page) : m_page(page) {}
    void MonitorRefreshWnd() override {
        if (m_page) m_page->MonitorRefreshWnd();
    }
    QWidget* GetWnd() override { return m_page; }

private:
    QPointer<CMonitoring> m_page;
};

void BindToMonitoring(CMonitoring* page) {
    static std::deque<std::unique_ptr<CRefreshRelay>> s_relays;
    s_relays.push_back(std::make_unique<CRefreshRelay>(page));
    g_pMonitorLogic->BindRefresh(s_relays.back().get());
}
}  // namespace

bool Monitoring_Init(IQuarvelindLabel* host, IFenxLabel** out) {
    if (!host || !out) return false;
    g_pIQuarvelindLabel = host;
    if (!g_pLabelMonitoring) {
        pageentry::FillLinks({g_pProjectData, g_pConstantData, g_pConfigData, g_pRuntimeData,
                              g_pMonitorData, g_pSenderLogic, g_pReceiverLogic, g_pFeedstageLogic,
                              g_pCaliBlendlineLogic, g_pAdvBlendlineLogic, g_pColorBrightLogic,
                              g_pMonitorLogic});
        auto* page = new CMonitoring(host->GetParentWnd());
        g_pLabelMonitoring = page;
        if (g_pMonitorLogic) BindToMonitoring(page);
    }
    *out = g_pLabelMonitoring;
    return true;
}

CMonitoring::CMonitoring(QWidget* parent) : QWidget(parent) {
    setWindowFlags(Qt::FramelessWindowHint);
    setMouseTracking(true);
    monitoring::SetBackground(this, QColor(18, 18, 18));
    InitControl();
    SetControlRect();
    SetConnect();
    connect(m_pToolBarDlg, &CMonitorToolBarDlg::ViewAdpterWnd, m_pMainViewDlg,
            &CMonitorMainViewDlg::ViewAdpterWnd);
}

// The host deletes the page at shutdown, after the monitoring logic stopped.
CMonitoring::~CMonitoring() {
    if (g_pLabelMonitoring == this) g_pLabelMonitoring = nullptr;
}

void CMonitoring::InitControl() {
    m_pTreeDlg = new CMonitorTreeDlg(this);
    m_pTreeDlg->setMinimumWidth(250);
    m_pTreeDlg->setMaximumWidth(500);
    m_pToolBarDlg = new CMonitorToolBarDlg(this);
    m_pToolBarDlg->setFixedHeight(37);
    m_pSidePanelDlg = new CMonitorSidePanelDlg(this);
    m_pSidePanelDlg->setFixedWidth(65);
    m_pMainViewDlg = new CMonitorMainViewDlg(this);
    m_pRightWidget = new QWidget(this);
    m_pRightWidget->installEventFilter(this);
    m_pGlobalTipsInfo = new CGlobalTipsInfo(m_pRightWidget);
    m_pGlobalTipsInfo->hide();
    m_pMailNotice = new QLabel(m_pRightWidget);
    m_pMailNotice->setWordWrap(true);
    m_pMailNotice->setTextFormat(Qt::PlainText);
    m_pMailNotice->setStyleSheet(
        "QLabel{background-color:rgb(110,40,40);color:white;padding:4px 10px;font-size:12px;}");
    m_pMailNotice->setToolTip(QCoreApplication::translate("CMonitoring", "点击关闭此提示。"));
    m_pMailNotice->installEventFilter(this);
    m_pMailNotice->hide();
}

void CMonitoring::SetControlRect() {
    auto* own = new QHBoxLayout(this);
    own->setContentsMargins(0, 0, 0, 0);
    own->setSpacing(0);
    m_pSplitter = new QSplitter(Qt::Horizontal, this);
    m_pSplitter->addWidget(m_pTreeDlg);
    m_pSplitter->addWidget(m_pRightWidget);
    m_pSplitter->setStretchFactor(0, 1);
    m_pSplitter->setStretchFactor(1, 20);
    m_pSplitter->setChildrenCollapsible(false);
    m_pSplitter->setHandleWidth(1);
    m_pSplitter->setStyleSheet(
        "QSplitter::handle{background-color:rgb(18,18,18);}"
        "QSplitter::handle:pressed{background-color:rgb(30,30,30);}");
    own->addWidget(m_pSplitter);

    auto* column = new QVBoxLayout(m_pRightWidget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    column->addWidget(m_pToolBarDlg);
    column->addWidget(m_pMailNotice);
    auto* viewRow = new QWidget(m_pRightWidget);
    auto* row = new QHBoxLayout(viewRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    row->addWidget(m_pMainViewDlg);
    row->addWidget(m_pSidePanelDlg);
    column->addWidget(viewRow);
}

void CMonitoring::SetConnect() {
    connect(m_pGlobalTipsInfo, &CGlobalTipsInfo::ButtonClicked, this,
            &CMonitoring::DeviceModeClicked);
}

void CMonitoring::MoveWindow(QRect& rect) {
    setGeometry(rect);
}

void CMonitoring::InterShowWindow(bool show) {
    setVisible(show);
}

void CMonitoring::MonitorRefreshWnd() {
    RefreshWindow(0xFFFFFFFF, false, false);
}

bool CMonitoring::TipsWanted() const {
    return g_pRuntimeData &&
           FibreTipsWanted(g_pRuntimeData->GetCurSelectNode(), g_pProjectData, g_pSenderLogic);
}

void CMonitoring::FitTips() {
    if (m_pGlobalTipsInfo && m_pRightWidget)
        m_pGlobalTipsInfo->setFixedSize(m_pRightWidget->size());
}

void CMonitoring::RefreshWindow(uint32_t mask, bool, bool) {
    if (TipsWanted()) {
        m_pGlobalTipsInfo->raise();
        m_pGlobalTipsInfo->show();
    } else {
        m_pGlobalTipsInfo->hide();
    }
    FitTips();
    ShowMailNotice();
    const bool side =
        g_pRuntimeData && g_pRuntimeData->GetCurSelectNode().nodeType >= EnProcessorNode;
    m_pSidePanelDlg->setVisible(side);
    const bool all = mask == 0xFFFFFFFF;
    if (all || (mask & 0x10000)) m_pTreeDlg->RefreshWindow();
    if ((all || (mask & 0x800)) && side) m_pSidePanelDlg->RefreshWindow();
    if (all || (mask & 0x1000)) m_pToolBarDlg->RefreshWindow();
    if (all || (mask & 0x4000)) m_pMainViewDlg->RefreshWindow(false);
}

void CMonitoring::DeviceModeClicked(int mode) {
    if (!g_pRuntimeData || !g_pProjectData || !g_pSenderLogic) return;
    const QList<int> targets =
        DeviceModeTargets(g_pRuntimeData->GetCurSelectNode(), g_pProjectData, g_pSenderLogic);
    if (!::SwitchDeviceMode(g_pSenderLogic, g_pFeedstageLogic, targets, uint8_t(mode))) {
        CCustomMessageBox::information(this,
                                       QCoreApplication::translate("CMonitoring", "保存失败。"),
                                       CMB_Ok, CMB_Ok, kNoAutoClose);
        return;
    }
    HostRefresh(0xFFFFFFFF);
}

void CMonitoring::ShowMailNotice() {
    const QString text = g_pMonitorData ? g_pMonitorData->GetMailFailure() : QString();
    m_pMailNotice->setText(text);
    m_pMailNotice->setVisible(!text.isEmpty());
}

bool CMonitoring::eventFilter(QObject* watched, QEvent* event) {
    // The user has read it: closed until another mail fails.
    if (watched == m_pMailNotice && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (g_pMonitorData) g_pMonitorData->SetMailFailure(QString());
        ShowMailNotice();
        return true;
    }
    if (watched == m_pRightWidget && event->type() == QEvent::Resize && m_pGlobalTipsInfo &&
        m_pGlobalTipsInfo->isVisible())
        FitTips();
    return QWidget::eventFilter(watched, event);
}

void CMonitoring::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_pGlobalTipsInfo && m_pRightWidget && m_pGlobalTipsInfo->isVisible()) FitTips();
}
