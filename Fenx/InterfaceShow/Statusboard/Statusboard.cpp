#include "Statusboard.h"

#include <QAction>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <memory>
#include <vector>

#include "ConfigData.h"
#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "IMonitorLogic.h"
#include "IPListSetDlg.h"
#include "IQuarvelindLabel.h"
#include "IReceiverLogic.h"
#include "ISenderLogic.h"
#include "PageDetect.h"
#include "ProjectData.h"
#include "ProjectManagement.h"
#include "ProjectUndoRedo.h"
#include "ReceiverListView.h"
#include "ResultCode.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SenderInfoTreeView.h"
#include "StatusboardGlobal.h"
#include "StyleSheetDefine.h"

using namespace statusboard;

namespace {
constexpr int kNoAutoClose = 0x7FFFFFFF;
constexpr int kStrategySpecified = 2;
constexpr uint32_t kMultiSenderCards = 0xE083122A;
// The detection read another device than the project's and kept the project's.
constexpr uint32_t kSetChanged = 0xE083010A;
constexpr int kMaxAddresses = 256;

void Inform(QWidget* parent, const QString& text) {
    CCustomMessageBox::information(parent, text, CMB_Ok, CMB_Ok, kNoAutoClose);
}

// Message keys stand for texts; the user sees the text, never the key.
QString KeyText(const char* key) {
    if (qstrcmp(key, "ExistRepeatIPs") == 0) return QObject::tr("存在重复的IP地址");
    if (qstrcmp(key, "MutiSenderCard") == 0) return QObject::tr("探测到不同类型主控的接收卡。");
    return QString();
}

bool StrategySpecified() {
    return g_pConfigData && int(g_pConfigData->GetDetectStrategy()) == kStrategySpecified;
}

// The device-set records, in one read.
std::vector<SHwDeviceSetInfo> DeviceSets() {
    return g_pSenderLogic ? g_pSenderLogic->GetDeviceSetList() : std::vector<SHwDeviceSetInfo>();
}

// Progress dialog of one detection; the page owns its watcher record.
struct SDetectProgress {
    explicit SDetectProgress(QWidget* page) : bar(page, false) {
        bar.setLabelText(QObject::tr("探测中..."));
        bar.setModal(true);
        bar.GetProgressWatcher()->pOwner = page;
    }
    void Range(int low, int high) {
        bar.GetProgressWatcher()->rangeBegin = low;
        bar.GetProgressWatcher()->rangeEnd = high;
    }
    CCustomProgressbar bar;
};
}  // namespace

CStatusboard::CStatusboard(QWidget* parent) : QWidget(parent) {
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, QColor(36, 36, 36));
    setPalette(pal);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::ClickFocus);

    m_pDetect = new QToolButton(this);
    m_pCaption = new CCustomLabel(this);
    m_pDeviceSetBox = new CCustomComboBox(this);
    m_pDeviceSetMenu = new QMenu(this);
    m_pTree = new CSenderInfoTreeView(this);
    m_pList = new CReceiverListView(this);
    m_pIPList = new QPushButton(this);

    auto* detectAction = new QAction(tr("探测设备"), m_pDetect);
    auto* menu = new QMenu(m_pDetect);
    QAction* all = menu->addAction(tr("所有设备"));
    m_pSendersOnly = menu->addAction(tr("仅主控"));
    menu->setFixedWidth(141);
    menu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    m_pDetect->setDefaultAction(detectAction);
    m_pDetect->setMenu(menu);
    m_pDetect->setPopupMode(QToolButton::MenuButtonPopup);
    m_pDetect->setFixedSize(145, 28);
    m_pDetect->setStyleSheet(GetFontStyleSheet(g_comboxToolStyle, "QToolButton", 12));
    m_pCaption->setText(tr("设备集"));
    m_pCaption->setFixedSize(100, 28);
    m_pCaption->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
    m_pCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pDeviceSetBox->setFixedSize(240, 28);
    m_pIPList->setText(tr("IP列表管理..."));
    m_pIPList->setFixedSize(155, 28);
    m_pIPList->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));

    auto* top = new QHBoxLayout;
    top->setSpacing(20);
    top->addWidget(m_pDetect);
    top->addWidget(m_pCaption);
    top->addWidget(m_pDeviceSetBox);
    top->addWidget(m_pIPList);
    top->addStretch();
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(m_pTree);
    splitter->addWidget(m_pList);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    splitter->setChildrenCollapsible(false);
    splitter->setHandleWidth(2);
    m_pTree->setMinimumWidth(300);
    m_pList->setMinimumWidth(300);
    splitter->setStyleSheet(
        "QSplitter::handle{background-color: rgb(36, 36, 36)}QSplitter::handle:pressed{"
        "background-color: rgb(50,50,50);}");
    auto* second = new QHBoxLayout;
    second->addWidget(splitter);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(10, 10, 10, 10);
    page->setSpacing(10);
    page->addLayout(top);
    page->addLayout(second);

    connect(m_pTree, &CSenderInfoTreeView::currentIndexChanged, m_pList,
            &CReceiverListView::UpdateReceiverData);
    connect(m_pTree, &CSenderInfoTreeView::InitModelIndex, m_pList,
            &CReceiverListView::UpdateReceiverData);
    connect(m_pList, &CReceiverListView::DoDetectedReceiver, this,
            &CStatusboard::DoDetectedReceiver);
    connect(detectAction, &QAction::triggered, this, &CStatusboard::DetectRequest);
    connect(all, &QAction::triggered, this, &CStatusboard::DetectRequest);
    connect(m_pSendersOnly, &QAction::triggered, this, &CStatusboard::SendersOnlyRequest);
    connect(m_pIPList, &QPushButton::clicked, this, &CStatusboard::EditIPList);
    emit m_pTree->InitModelIndex(m_pTree->currentIndex());

    RefreshWindow(0xFFFFFFFFu, false, false);
}

void CStatusboard::MoveWindow(QRect& rect) {
    setGeometry(rect);
}

void CStatusboard::InterShowWindow(bool show) {
    setVisible(show);
}

void CStatusboard::RefreshWindow(uint32_t mask, bool, bool) {
    const int first = g_pSenderLogic ? g_pSenderLogic->GetFirstONScIndex() : 0;
    const bool videoOut = g_pSenderLogic && g_pSenderLogic->IsVideoOutProcessor(first);
    if (mask != 0) m_pTree->UpdateData();
    RebuildDeviceSetMenu();
    m_pSendersOnly->setVisible(!(g_pProjectData && g_pProjectData->GetDemoModeEnable()));
    m_pList->setVisible(!videoOut);
    UpdateCaption();
}

void CStatusboard::RebuildDeviceSetMenu() {
    m_pDeviceSetMenu->clear();
    std::vector<SHwDeviceSetInfo> sets = DeviceSets();
    for (SHwDeviceSetInfo& set : sets) {
        QAction* a = m_pDeviceSetMenu->addAction(g_pSenderLogic->GetDeviceSetString(&set, false));
        a->setShortcut(QKeySequence());
        const QUuid id = set.id;
        connect(a, &QAction::triggered, this, [this, id] { DoDeviceSetSelect(id); });
    }
    m_pDeviceSetMenu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    m_pDeviceSetBox->SetMenu(m_pDeviceSetMenu, false, false, false);
    if (!g_pSenderLogic) return;
    m_shownSet = g_pSenderLogic->GetCurDeviceSetID();
    // The project's device not answering: the box names it, as the status
    // bar does, not the set the engine went on to.
    SHwDeviceSetInfo own;
    if (ProjectSetGone(own)) {
        m_shownSet = own.id;
        ShowDeviceSet(g_pSenderLogic->GetDeviceSetString(&own, false));
        return;
    }
    for (SHwDeviceSetInfo& set : sets)
        if (set.id == m_shownSet) {
            ShowDeviceSet(g_pSenderLogic->GetDeviceSetString(&set, false));
            break;
        }
}

void CStatusboard::ShowDeviceSet(const QString& text) {
    m_pDeviceSetBox->setText(text);
    // The whole name shows: the box grows past its 240 pixels for a long
    // one (a centred text would lose both ends).
    m_pDeviceSetBox->ensurePolished();
    m_pDeviceSetBox->setFixedWidth(qMax(240, m_pDeviceSetBox->sizeHint().width()));
    m_pDeviceSetBox->setToolTip(text);
}

void CStatusboard::UpdateCaption() {
    if (g_pSenderLogic && g_pSenderLogic->IsShowDeviceSetInfo()) {
        m_pCaption->setText(tr("设备集"));
        m_pCaption->setVisible(true);
        m_pDeviceSetBox->setVisible(true);
    } else if (g_pSenderLogic && g_pSenderLogic->IsShowIPInfo()) {
        // Without a record there is no address to print: the caption says so.
        std::vector<SHwDeviceSetInfo> sets = DeviceSets();
        SHwDeviceSetInfo own;
        if (ProjectSetGone(own)) sets = {own};
        m_pCaption->setText("IP:" +
                            (sets.empty() ? QString("--") : DottedWord(sets.front().ipAddr)));
        m_pCaption->setVisible(true);
        m_pDeviceSetBox->setVisible(false);
    } else {
        m_pCaption->setVisible(false);
        m_pDeviceSetBox->setVisible(false);
    }
    m_pIPList->setVisible(StrategySpecified());
    const bool locked = g_pConfigData && g_pRuntimeData &&
                        g_pConfigData->IsInterfaceLocked(g_pRuntimeData->GetCurInterfaceDlg());
    m_pDeviceSetBox->setEnabled(!locked);
    m_pIPList->setEnabled(!locked);
}

void CStatusboard::ReportDuplicates(const unsigned* ips, int count) {
    if (count <= 0) return;
    QStringList dotted;
    for (int i = 0; i < std::min(count, kMaxAddresses); ++i) dotted << DottedWord(ips[i]);
    Inform(this, QString("%1:%2").arg(KeyText("ExistRepeatIPs"), dotted.join(",")));
}

void CStatusboard::DoDetectedReceiver(bool) {
    if (!g_pSenderLogic || !g_pReceiverLogic) return;
    unsigned ips[kMaxAddresses] = {};
    int duplicates = 0;
    uint32_t result = 0, cards = 0;
    {
        SDetectProgress progress(this);
        progress.bar.SetValue(2);
        Wait(15);
        progress.bar.SetValue(5);
        Wait(15);
        progress.Range(5, 30);
        if (StrategySpecified()) {
            DiscoverBesideBar(g_pSenderLogic, ips, duplicates, this, &progress.bar);
        } else {
            DiscoverBesideBar(g_pSenderLogic, ips, duplicates, this, &progress.bar, false);
            progress.bar.SetValue(30);
            Wait(1);
        }
        progress.Range(31, 50);
        ChooseSetToDetect();
        result = DetectAllBesideBar(g_pSenderLogic, true, this, &progress.bar);
        progress.Range(51, 98);
        cards = g_pReceiverLogic->DetectPortReceiver(-1, -1, &progress.bar);
        progress.bar.End();
    }
    ReportDuplicates(ips, duplicates);
    if (duplicates == 0) ReportNothingFound();
    ReportFailed(result);
    // The cards of a port past what a port holds are not shown: said, with
    // the port, over a sender that would show without them.
    if (result == 0 && cards == RC_PORT_CHAIN_TOO_LONG)
        Inform(this, g_pReceiverLogic->GetLongChainText());
    if (result != 0) {
        g_pReceiverLogic->RemoveAllRcv();
        g_pReceiverLogic->DeleteAllRcvInfo();
        if (result == kMultiSenderCards) Inform(this, KeyText("MutiSenderCard"));
    }
    RefreshWindow(0xFFFFFFFFu, false, false);
    RefreshTitleAndStatus();
}

// The project's senders stay on their device: the device answering again
// where they were takes them back, and another takes their walls only when
// the user picks it in the set box. A project without senders takes what
// answers.
void CStatusboard::ChooseSetToDetect() {
    const QUuid back = g_pSenderLogic->FindReturnedProjectSet();
    if (!back.isNull()) {
        g_pSenderLogic->SetCurDeviceSet(back);
        return;
    }
    if (!ProjectHoldsSenders() && g_pRuntimeData) g_pRuntimeData->SetChangeDeviceSet(true);
}

// The set the project's senders were read from no longer answers; `own` as
// it was.
bool CStatusboard::ProjectSetGone(SHwDeviceSetInfo& own) const {
    return g_pSenderLogic && ProjectHoldsSenders() &&
           g_pProjectData->GetID() != g_pSenderLogic->GetCurDeviceSetID() &&
           g_pSenderLogic->GetProjectSetInfo(own) && !g_pSenderLogic->IsDeviceSetValid(own.id);
}

bool CStatusboard::ProjectHoldsSenders() {
    return g_pProjectData && !g_pProjectData->GetDemoModeEnable() &&
           g_pProjectData->GetSenderCount() > 0;
}

// The title bar and the status bar's sender counts follow what the detection
// found, also when it filled an empty project.
void CStatusboard::RefreshTitleAndStatus() {
    if (g_pIQuarvelindLabel)
        g_pIQuarvelindLabel->RefreshWindow(REFRESH_TITLE_BAR | REFRESH_STATUS_BAR, false, false,
                                           false);
}

void CStatusboard::DoDetectedSender() {
    if (!g_pSenderLogic) return;
    unsigned ips[kMaxAddresses] = {};
    int duplicates = 0;
    uint32_t result = 0;
    {
        SDetectProgress progress(this);
        progress.bar.SetValue(4);
        progress.Range(4, 30);
        DiscoverBesideBar(g_pSenderLogic, ips, duplicates, this, &progress.bar);
        if (g_pRuntimeData) g_pRuntimeData->SetChangeDeviceSet(true);
        progress.Range(30, 100);
        result = DetectAllBesideBar(g_pSenderLogic, true, this, &progress.bar);
        progress.bar.End();
    }
    ReportDuplicates(ips, duplicates);
    if (duplicates == 0) ReportNothingFound();
    ReportFailed(result);
    RefreshTitleAndStatus();
}

// The demo set answers in demo mode; otherwise a detection that found no
// device set says so.
void CStatusboard::ReportNothingFound() {
    if (!g_pSenderLogic || (g_pProjectData && g_pProjectData->GetDemoModeEnable())) return;
    if (g_pSenderLogic->GetDeviceSetInfos(nullptr) <= 0) Inform(this, tr("没有检测到主控。"));
}

// A detection that failed where a device set was found leaves the page
// without its senders, or some of them: said, so that a user does not take
// it for senders gone and tries again. Cards of senders of two types have
// their own message. A detection that went well but left part of a
// sender's records unread, none known before, is said too.
void CStatusboard::ReportFailed(uint32_t result) {
    if (result == kMultiSenderCards || !g_pSenderLogic) return;
    if (g_pProjectData && g_pProjectData->GetDemoModeEnable()) return;
    if (result == kSetChanged) {
        Inform(this, ProjectDeviceRefusal(g_pSenderLogic));
        return;
    }
    if (result == 0) {
        const int n = g_pProjectData ? g_pProjectData->GetSenderCount() : 0;
        for (int i = 0; i < n; ++i)
            if (g_pSenderLogic->GetUnreadParts(i) != 0) {
                Inform(this, tr("未能读取主控%1的全部信息，请重新探测。").arg(i + 1));
                return;
            }
        return;
    }
    if (g_pSenderLogic->GetDeviceSetInfos(nullptr) <= 0) return;
    Inform(this, tr("探测主控失败（错误码0x%1）。").arg(result, 8, 16, QChar('0')));
}

void CStatusboard::DoDeviceSetSelect(QUuid deviceSetID) {
    if (deviceSetID == m_shownSet || !g_pSenderLogic) return;
    if (!WallsMayMove(deviceSetID)) {
        RebuildDeviceSetMenu();
        return;
    }
    g_pSenderLogic->SetCurDeviceSet(deviceSetID);
    if (g_pSenderLogic->CurDeviceSetIsStarNetLnk()) g_pSenderLogic->SetLastDeviceSetID(deviceSetID);
    CProjectUndoRedo* undo = g_pRuntimeData ? g_pRuntimeData->GetUndoRedoInfo() : nullptr;
    if (undo && undo->IsModidfied()) {
        if (g_pProjectManagement) g_pProjectManagement->SetNeedSave(true);
        undo->Release();
    }
    if (g_pProjectManagement && g_pProjectData) {
        g_pProjectManagement->AddProject(g_pProjectData);
        if (CProjectData* kept = g_pProjectManagement->GetProjectData(deviceSetID))
            g_pProjectData->SetToSpecified(*kept);
        else
            // The user's pick: the project's walls go to the device chosen,
            // which the detection below names as the project's.
            g_pProjectData->SetProjectDevice(SProjectDevice());
    } else if (g_pProjectData) {
        g_pProjectData->SetProjectDevice(SProjectDevice());
    }
    DoDetectedSender();
    if (g_pProjectManagement && g_pProjectData) g_pProjectManagement->AddProject(g_pProjectData);
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0xFFFFFFFFu, false, false, false);
}

// The project's walls go to the chosen device's senders unless a project is
// kept for that device: the user is told which sender takes which wall
// before anything of it is written.
bool CStatusboard::WallsMayMove(const QUuid& deviceSetID) {
    if (!ProjectHoldsSenders() || g_pProjectData->GetID() == deviceSetID) return true;
    if (g_pProjectManagement && g_pProjectManagement->GetProjectData(deviceSetID)) return true;
    QStringList walls;
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        const CSender* s = g_pProjectData->GetSender(i);
        if (s && s->GetBound().isValid()) walls << g_pProjectData->GetShowSenderName(i, true);
    }
    if (walls.isEmpty()) return true;
    QString device;
    for (SHwDeviceSetInfo& set : DeviceSets())
        if (set.id == deviceSetID) device = g_pSenderLogic->GetDeviceSetString(&set, false);
    return CCustomMessageBox::question(
               this, tr("%1的主控将接管%2的箱体，是否继续？").arg(device, walls.join(", ")),
               CMB_YesNo, CMB_No) == CMB_Yes;
}

void CStatusboard::RepolishDetect() {
    m_pDetect->style()->unpolish(m_pDetect);
    m_pDetect->style()->polish(m_pDetect);
    m_pDetect->update();
}

void CStatusboard::DetectRequest() {
    if (g_pMonitorLogic && g_pMonitorLogic->IsMonitoring())
        g_pMonitorLogic->MonitorRefresh();
    else
        DoDetectedReceiver(false);
    RepolishDetect();
}

void CStatusboard::SendersOnlyRequest() {
    const bool monitoring = g_pMonitorLogic && g_pMonitorLogic->IsMonitoring();
    if (!monitoring && g_pReceiverLogic) {
        g_pReceiverLogic->RemoveAllRcv();
        g_pReceiverLogic->DeleteAllRcvInfo();
    }
    if (monitoring)
        g_pMonitorLogic->MonitorRefresh();
    else
        DoDetectedSender();
    m_pTree->UpdateData();
    RepolishDetect();
}

void CStatusboard::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space) {
        DetectRequest();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CStatusboard::EditIPList() {
    if (g_pConfigData) {
        QStringList before, after;
        g_pConfigData->GetSpecifiedIPs(before);
        {
            auto dlg = std::make_unique<CIPListSetDlg>(this);
            dlg->exec();
        }
        g_pConfigData->GetSpecifiedIPs(after);
        if (CConfigData::IsSpecifiedIPsChanged(before, after)) {
            g_pConfigData->SpecifiedIPsSave();
            if (after.isEmpty()) {
                if (g_pSenderLogic) g_pSenderLogic->DeleteAllSenderInfo();
                if (g_pReceiverLogic) g_pReceiverLogic->RemoveAllRcv();
            }
            unsigned ips[kMaxAddresses] = {};
            const int count = g_pConfigData->GetSpecifiedIPDWORD(ips);
            if (g_pSenderLogic) g_pSenderLogic->SetSpecifyIPtoDetect(ips, count);
            if (g_pRuntimeData) g_pRuntimeData->SetChangeDeviceSet(true);
            DoDetectedSender();
        }
    }
    RefreshWindow(0xFFFFFFFFu, false, false);
}
