#include "ManagerLedSetting.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <vector>

#include "BesideBar.h"
#include "AutoDetectPause.h"
#include "DemoProjectConfigDlg.h"
#include "ConstantData.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "DemoProjectConfigDlg.h"
#include "DemoSenderData.h"
#include "Fenx.h"
#include "PortCapacityDlg.h"
#include "ScreenPreview.h"
#include "SettingDlg.h"
#include "CustomFont.h"
#include "AutoDetectThread.h"
#include "ConfigData.h"
#include "ProductDirectorySet.h"
#include "HwCommonDef.h"
#include "ProjectTransfer.h"
#include "XmlDocumentReader.h"
#include <QDomDocument>
#include "Huecraft.h"
#include "ICaliBlendlineLogic.h"
#include "FenxData.h"
#include "IMonitorLogic.h"
#include "Monitor/MonitorData.h"
#include "Layout.h"
#include "Calibration.h"
#include "Monitoring.h"
#include "ISenderLogic.h"
#include "PageDetect.h"
#include "ProjectData.h"
#include "ProjectManagement.h"
#include "ProjectUndoRedo.h"
#include "QMenuArea.h"
#include "QStatusArea.h"
#include "RuntimeData.h"
#include "SafeTemporary.h"
#include "SenderLogicDefine.h"
#include "ShellGlobal.h"
#include "StartPage.h"
#include "Statusboard.h"
#include "Blendline.h"
#include "Feedstage.h"
#include "Control.h"

using namespace fenx;

namespace {
constexpr int kNoAutoClose = 0x7FFFFFFF;
// A detection that read another device than the project's and kept the project's.
constexpr uint32_t kSetChanged = 0xE083010Au;
// Model of the demo device set a new demo project imitates.
constexpr int kDefaultDemoSenderType = 21;

void Inform(QWidget* parent, const QString& text) {
    CCustomMessageBox::information(parent, text, CMB_Ok, CMB_Ok, kNoAutoClose);
}

// A project saved under another user or machine keeps its alarm-mail
// password, which cannot be opened here: said once for the read just done.
void TellMailPasswordLost(QWidget* parent) {
    if (!g_pProjectData || !g_pProjectData->TakeMailPasswordLost()) return;
    Inform(parent, QCoreApplication::translate(
                       "CManagerLedSetting",
                       "工程中保存的报警邮件密码无法在本机读取，请在监控设置中重新输入密码。"));
}

// The name the program gives the open device set, in the language
// installed: the demo set's, or the sender logic's text of the current set.
QString GivenDeviceSetName() {
    if (!g_pProjectData) return QString();
    if (g_pProjectData->GetDemoModeEnable())
        return QCoreApplication::translate("CManagerLedSetting", "演示设备");
    if (!g_pSenderLogic) return QString();
    const QUuid id = g_pSenderLogic->GetCurDeviceSetID();
    std::vector<SHwDeviceSetInfo> infos = g_pSenderLogic->GetDeviceSetList();
    for (SHwDeviceSetInfo& info : infos)
        if (info.id == id) return g_pSenderLogic->GetDeviceSetString(&info, true);
    return QString();
}
}  // namespace

CManagerLedSetting::CManagerLedSetting(CFenx* mainWindow) : m_pMainWindow(mainWindow) {
    m_entries[enProjectSelectDlg] = &StartPage_Init;
    m_entries[enLayoutDesignDlg] = &Layout_Init;
    m_entries[enDeviceInfoDlg] = &Statusboard_Init;
    m_entries[enColorBrightDlg] = &Huecraft_Init;
    m_entries[enCalibrationDlg] = &Calibration_Init;
    m_entries[enMonitorDlg] = &Monitoring_Init;
    m_entries[enBlendlineDlg] = &Blendline_Init;
    m_entries[enFeedstageDlg] = &Feedstage_Init;
    m_entries[enSenderControlDlg] = &Control_Init;
}

CManagerLedSetting::~CManagerLedSetting() {
    StopAutoDetect();
    delete m_pPreview;
    m_pPreview = nullptr;
    DeletePages();
    delete m_pStatusArea;
    m_pStatusArea = nullptr;
    delete m_pMenuArea;
    m_pMenuArea = nullptr;
}

// Page modules in this order; the status and title areas go after them.
void CManagerLedSetting::DeletePages() {
    static const EInterfaceDlg kOrder[] = {
        enMonitorDlg,     enColorBrightDlg,  enBlendlineDlg,
        enCalibrationDlg, enLayoutDesignDlg, enSenderControlDlg,
        enFeedstageDlg,   enDeviceInfoDlg,   enProjectSelectDlg,
    };
    for (EInterfaceDlg page : kOrder) {
        delete dynamic_cast<QWidget*>(m_pages[page]);
        m_pages[page] = nullptr;
    }
}

// Pages take their texts as they are built, so after the translators change
// the pages that exist are built again and the one shown comes back.
void CManagerLedSetting::ApplyLanguage(int language) {
    SetLanguageType(language);
    const QString deviceSet = GivenDeviceSetName();
    CFenx::InstallTranslator(language);
    if (g_pProjectData && m_givenSource && g_pProjectData->GetCurProjectName() == m_givenName)
        SetGivenName(m_givenSource, m_givenNumber);
    // A device-set name the program gave follows the language too.
    if (g_pProjectData && !deviceSet.isEmpty() && g_pProjectData->GetDeviceSetName() == deviceSet)
        g_pProjectData->SetDeviceSetName(GivenDeviceSetName());
    if (m_pMenuArea) m_pMenuArea->SetLanguage();
    if (m_pStatusArea) m_pStatusArea->RefreshWindow();
    bool existed[enInterfaceCount] = {};
    for (int i = 0; i < enInterfaceCount; ++i) existed[i] = m_pages[i] != nullptr;
    const EInterfaceDlg shown = m_curPage;
    DeletePages();
    m_curPage = enInterfaceCount;
    for (int i = 0; i < enInterfaceCount; ++i)
        if (existed[i]) CreatePage(static_cast<EInterfaceDlg>(i));
    if (shown >= 0 && shown < enInterfaceCount && !SwitchInterfaceType(shown))
        SwitchInterfaceType(enDeviceInfoDlg);
}

void CManagerLedSetting::SetGivenName(const char* source, int number) {
    m_givenSource = source;
    m_givenNumber = number;
    m_givenName = tr(source);
    if (number >= 0) m_givenName = m_givenName.arg(number);
    if (g_pProjectData) g_pProjectData->SetCurProjectName(m_givenName);
}

void CManagerLedSetting::SetTypedName(const QString& name) {
    m_givenSource = nullptr;
    if (g_pProjectData) g_pProjectData->SetCurProjectName(name);
}

void CManagerLedSetting::SetPageEntry(EInterfaceDlg page, PageEntry entry) {
    if (page >= 0 && page < enInterfaceCount) m_entries[page] = std::move(entry);
}

void CManagerLedSetting::CreateChild(uint32_t childBits) {
    if ((childBits & CHILD_TITLE_MENU) && !m_pMenuArea) {
        m_pMenuArea = new QMenuArea(this, m_pMainWindow);
        if (g_pMonitorLogic) g_pMonitorLogic->BindRefresh(m_pMenuArea);
    }
    if ((childBits & CHILD_STATUS_AREA) && !m_pStatusArea)
        m_pStatusArea = new QStatusArea(m_pMainWindow);
    if (childBits & CHILD_START_PAGE) CreatePage(enProjectSelectDlg);
}

bool CManagerLedSetting::IsPageAvailable(EInterfaceDlg page) const {
    return page >= 0 && page < enInterfaceCount && (m_pages[page] || m_entries[page]) &&
           IsPageSwitchedOn(page);
}

// The optional pages follow the settings file; without settings none shows.
bool CManagerLedSetting::IsPageSwitchedOn(EInterfaceDlg page) {
    const CConfigData* c = g_pConfigData;
    switch (page) {
        case enCalibrationDlg:
            return c && c->IsCalibrationPageSwitchedOn();
        case enBlendlineDlg:
            return c && (c->IsShowAdvancedBlendline() || c->IsShowNormalBlendline());
        case enColorBrightDlg:
            return c && c->IsShowColorBright();
        case enMonitorDlg:
            return c && c->IsShowMonitor();
        default:
            return page >= 0 && page < enInterfaceCount;
    }
}

IFenxLabel* CManagerLedSetting::GetPage(EInterfaceDlg page) const {
    return page >= 0 && page < enInterfaceCount ? m_pages[page] : nullptr;
}

bool CManagerLedSetting::CreatePage(EInterfaceDlg page) {
    if (page < 0 || page >= enInterfaceCount) return false;
    if (m_pages[page]) return true;
    if (!m_entries[page]) return false;
    IFenxLabel* face = nullptr;
    if (!m_entries[page](this, &face) || !face) return false;
    m_pages[page] = face;
    face->InterShowWindow(false);
    return true;
}

void CManagerLedSetting::ShowCurrentInterface() {
    IFenxLabel* page = GetPage(m_curPage);
    if (!page) return;
    MovePages();
    page->InterShowWindow(true);
}

void CManagerLedSetting::MovePages() {
    IFenxLabel* page = GetPage(m_curPage);
    QWidget* area = GetParentWnd();
    if (!page || !area) return;
    QRect rect = area->rect();
    page->MoveWindow(rect);
    ShowLockNote();
}

// A locked page keeps its controls grey: a note at the foot of the page
// says why, above the page and letting the mouse through.
void CManagerLedSetting::ShowLockNote() {
    QWidget* area = GetParentWnd();
    if (!area) return;
    const bool locked = GetPage(m_curPage) && m_curPage != enProjectSelectDlg && g_pConfigData &&
                        g_pConfigData->IsInterfaceLocked(m_curPage);
    if (!locked) {
        if (m_pLockNote) m_pLockNote->hide();
        return;
    }
    if (!m_pLockNote || m_pLockNote->parentWidget() != area) {
        delete m_pLockNote;
        m_pLockNote = new QLabel(area);
        m_pLockNote->setObjectName("LockNote");
        m_pLockNote->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_pLockNote->setAlignment(Qt::AlignCenter);
        m_pLockNote->setStyleSheet(
            "QLabel#LockNote{color:rgb(255,255,255); background:rgba(150,90,20,220); "
            "border-radius:4px; padding:3px 12px;}");
    }
    // While monitoring runs it locks every page and Stop lifts its lock; a
    // page the user locked too stays locked after it.
    CMonitorData* monitor = GetMonitorData();
    if (monitor && monitor->IsMonitoring())
        m_pLockNote->setText(
            monitor->GetInterfaceReadOnly(m_curPage)
                ? tr("监控运行中，此页面已锁定，不能更改。停止监控后可在“设置”中解除锁定。")
                : tr("监控运行中，此页面已锁定，不能更改。在“监控”页面点击“停止监控”即可解除锁定"
                     "。"));
    else
        m_pLockNote->setText(tr("此页面已锁定，不能更改。可在“设置”中解除锁定。"));
    m_pLockNote->adjustSize();
    const QSize size = m_pLockNote->sizeHint().boundedTo(area->size());
    m_pLockNote->resize(size);
    m_pLockNote->move((area->width() - size.width()) / 2, area->height() - size.height() - 8);
    m_pLockNote->show();
    m_pLockNote->raise();
}

// The start page is not one of the pages gone through: after the last
// page, and from the start page, the device-information page follows.
// Pages the settings switch off are passed over, and so is the video-source
// page when the first online sender does not offer it.
bool CManagerLedSetting::DoSwitchInterface() {
    int firstOnline = -1;
    if (g_pProjectData && g_pSenderLogic)
        for (int i = 0; i < g_pProjectData->GetSenderCount() && firstOnline < 0; ++i)
            if (g_pSenderLogic->IsSenderOnline(i)) firstOnline = i;
    const int start = m_curPage >= 0 && m_curPage < enInterfaceCount ? m_curPage : -1;
    for (int i = start + 1; i <= enMonitorDlg; ++i) {
        const auto page = static_cast<EInterfaceDlg>(i);
        if (page == enFeedstageDlg && firstOnline >= 0 &&
            !g_pSenderLogic->IsSupportShowFeedstage(firstOnline))
            continue;
        if (IsPageAvailable(page)) return SwitchInterfaceType(page);
    }
    return SwitchInterfaceType(enDeviceInfoDlg);
}

bool CManagerLedSetting::SwitchInterfaceType(EInterfaceDlg page) {
    if (!IsPageSwitchedOn(page) || !CreatePage(page)) return false;
    if (page == m_curPage) {
        ShowCurrentInterface();
        return true;
    }
    if (IFenxLabel* old = GetPage(m_curPage)) old->InterShowWindow(false);
    m_curPage = page;
    if (g_pRuntimeData) g_pRuntimeData->SetCurInterfaceDlg(page);
    ShowCurrentInterface();
    // A page is refreshed in full whenever it comes into view.
    RefreshWindow(REFRESH_ALL, false, false, false);
    return true;
}

// Bits asked for while a refresh runs are handled by the same run, in a
// further round; relayed requests are dropped then.
bool CManagerLedSetting::RefreshWindow(uint32_t mask, bool sidePanelPartial, bool relayed,
                                       bool layoutRefresh) {
    if (relayed && m_bRefreshing) return false;
    m_pendingMask |= mask;
    if (m_bRefreshing) return true;
    m_bRefreshing = true;
    while (m_pendingMask) {
        const uint32_t bits = m_pendingMask;
        m_pendingMask = 0;
        if ((bits & REFRESH_TITLE_BAR) && m_pMenuArea) m_pMenuArea->RefreshWindow();
        // The counts and the current sender's name follow every change of the
        // project's senders and of their states, which many commands make
        // without naming the status bar (a deletion, a detection round).
        if (m_pStatusArea) m_pStatusArea->RefreshWindow();
        if ((bits & REFRESH_OUTPUT_PREVIEW) && m_pPreview && m_pPreview->isVisible())
            m_pPreview->Refresh();
        if (IFenxLabel* page = GetPage(m_curPage))
            page->RefreshWindow(bits, sidePanelPartial, layoutRefresh);
    }
    m_bRefreshing = false;
    // A lock set or lifted (settings, monitoring) shows with the next refresh.
    ShowLockNote();
    return true;
}

QWidget* CManagerLedSetting::GetParentWnd() {
    return m_pMainWindow ? m_pMainWindow->GetPageArea() : nullptr;
}

bool CManagerLedSetting::OnSetCursor(bool busy) {
    if (busy) {
        ++m_nBusy;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (m_nBusy > 0) {
        --m_nBusy;
        QApplication::restoreOverrideCursor();
    }
    if (m_pAutoDetect) m_pAutoDetect->SetBusy(m_nBusy > 0);
    return true;
}

void CManagerLedSetting::StartAutoDetect(std::function<bool(int ms)> waiter) {
    if (m_pAutoDetect || !g_pSenderLogic || !g_pRuntimeData) return;
    m_pAutoDetect = new CAutoDetectThread(g_pSenderLogic, g_pRuntimeData, this);
    m_pAutoDetect->SetWaiter(std::move(waiter));
    connect(m_pAutoDetect, &CAutoDetectThread::OneDetectRequested, this,
            &CManagerLedSetting::OnOneDetect, Qt::QueuedConnection);
    connect(m_pAutoDetect, &CAutoDetectThread::DevicesChanged, this,
            &CManagerLedSetting::OnDevicesChanged, Qt::QueuedConnection);
    connect(m_pAutoDetect, &CAutoDetectThread::DemoRoundDone, this,
            &CManagerLedSetting::OnDemoRoundDone, Qt::QueuedConnection);
    UpdateAutoDetect();
    m_pAutoDetect->start();
}

void CManagerLedSetting::StopAutoDetect() {
    if (!m_pAutoDetect) return;
    m_pAutoDetect->Stop();
    delete m_pAutoDetect;
    m_pAutoDetect = nullptr;
}

// A sender plugged in while a demo project is open is looked for too; the
// thread compares its rounds with what the project was last read from.
void CManagerLedSetting::UpdateAutoDetect() {
    if (!m_pAutoDetect) return;
    m_pAutoDetect->SetDemoProject(g_pProjectData && g_pProjectData->GetDemoModeEnable());
    m_pAutoDetect->SetDiscoveryEnabled(g_pProjectData != nullptr);
    m_pAutoDetect->SetKnownDevices(CAutoDetectThread::DeviceSignature(g_pSenderLogic));
}

// A real sender answered while the demo project is open: the user is
// offered to leave the demo project for it, once for each set of devices.
// What answered comes with the round: the demo flag, which the monitoring
// thread reads, stays as it is.
void CManagerLedSetting::OnDemoRoundDone(const QString& found) {
    // The next round offers again.
    if (g_pRuntimeData && g_pRuntimeData->IsProjectHeld()) return;
    if (m_bOfferingDevices || m_nBusy > 0 || !g_pSenderLogic || !g_pProjectData ||
        !g_pProjectData->GetDemoModeEnable())
        return;
    if (found.isEmpty()) {
        m_declinedDevices.clear();
        return;
    }
    if (found == m_declinedDevices) return;
    m_bOfferingDevices = true;
    const StandardButton answer = CCustomMessageBox::question(
        GetParentWnd(), tr("检测到主控，是否关闭演示工程并使用检测到的主控？"), CMB_YesNo, CMB_No);
    // Cancel: the box could not show (another one is open); asked again later.
    if (answer == CMB_No || (answer == CMB_Yes && !ProjectClose(true))) {
        m_declinedDevices = found;
    } else if (answer == CMB_Yes && g_pProjectData->GetDemoModeEnable()) {
        const int demoType = g_pProjectData->GetDemoSenderType();
        g_pProjectData->SetToDefault();
        g_pProjectData->SetDemoSenderType(demoType);
        m_projectPath.clear();
        if (DetectDevices(GetParentWnd()) > 0 && !g_pProjectData->GetDemoModeEnable()) {
            SetGivenName(QT_TR_NOOP("新建工程"));
            AfterProjectChange();
            MarkProjectSaved();
        } else {
            // Gone again before it was read: the demo project comes back.
            StartDemoProject(demoType);
        }
    }
    m_bOfferingDevices = false;
}

void CManagerLedSetting::OnOneDetect(const QList<int>& indexes) {
    if (!g_pSenderLogic || !g_pRuntimeData) return;
    // Asked for before a pause began: they wait for the rounds to drain them
    // again, as the requests made during it do.
    if (g_pRuntimeData->GetStopAutoDetect() || g_pRuntimeData->IsProjectHeld()) {
        for (int index : indexes) g_pRuntimeData->AddNeedOneDetectIdx(index, false);
        return;
    }
    QList<int> asked;
    for (int index : indexes)
        if (index == -1 ||
            (g_pProjectData && index >= 0 && index < g_pProjectData->GetSenderCount()))
            asked << index;
    if (!asked.isEmpty()) {
        // The devices are asked on a worker; the project holds still meanwhile
        // and takes what was read here afterwards.
        std::vector<SPageDetect> detects;
        for (int index : asked)
            detects.push_back(index == -1 ? SPageDetect::All(false) : SPageDetect::One(index));
        OnSetCursor(true);
        DetectBesideBar(g_pSenderLogic, detects, GetParentWnd());
        OnSetCursor(false);
    }
    if (g_pRuntimeData->IsAfterOneDetectNeedRefresh()) {
        g_pRuntimeData->ClearAfterOneDetectNeedRefresh();
        RefreshWindow(REFRESH_ALL, false, false, false);
    } else {
        RefreshWindow(REFRESH_TREE | REFRESH_STATUS_BAR, false, false, false);
    }
}

// A sender plugged in joins a project without senders. The project's own
// device lost shows offline, and no other device takes its place unasked:
// the engine goes on to the next set it knows, which the project's senders
// never read from (the user picks it on the device page).
void CManagerLedSetting::OnDevicesChanged(int deviceSets) {
    if (!g_pSenderLogic || !g_pProjectData || g_pProjectData->GetDemoModeEnable()) return;
    // A save or an open is reading the project beside the event loop.
    if (g_pRuntimeData && g_pRuntimeData->IsProjectHeld()) {
        m_bDevicesChangeHeld = true;
        m_heldDeviceSets = deviceSets;
        return;
    }
    m_bDevicesChangeHeld = false;
    // The sets as they are now, whatever the round counted: a report that
    // waited for a save may be out of date.
    const std::vector<SHwDeviceSetInfo> infos = g_pSenderLogic->GetDeviceSetList();
    deviceSets = int(infos.size());
    if (deviceSets > 0) {
        const QUuid own = g_pProjectData->GetID();
        const bool bound =
            g_pProjectData->GetSenderCount() > 0 && !own.isNull() && m_seenDeviceSets.contains(own);
        for (const SHwDeviceSetInfo& info : infos) m_seenDeviceSets.insert(info.id);
        QUuid read;
        if (bound) {
            for (const SHwDeviceSetInfo& info : infos)
                if (info.id == own && g_pSenderLogic->IsDeviceSetValid(own)) read = own;
            // The project's device answering again under a new set.
            if (read.isNull()) read = g_pSenderLogic->FindReturnedProjectSet();
        } else if (!infos.empty()) {
            read = g_pSenderLogic->IsCurrentDeviceSetValid() ? g_pSenderLogic->GetCurDeviceSetID()
                                                             : infos[0].id;
        }
        if (read.isNull()) {
            // The project's senders read nothing another device answered.
            g_pSenderLogic->DeleteAllSenderInfo();
        } else if (read == g_pSenderLogic->GetCurDeviceSetID() ||
                   g_pSenderLogic->SetCurDeviceSet(read) == 0) {
            // A project without senders takes what answers: nothing of it
            // is lost, so the change is its own.
            if (!bound && g_pRuntimeData) g_pRuntimeData->SetChangeDeviceSet(true);
            // Read on a worker beside a bar; a change arriving meanwhile waits.
            OnSetCursor(true);
            const uint32_t r = DetectAllBesideBar(g_pSenderLogic, false, GetParentWnd());
            OnSetCursor(false);
            if (r == 0) {
                g_pSenderLogic->UpdateSetSenderInfo(true);
                g_pSenderLogic->UpDateDataSenderToProject();
            }
        }
    } else {
        g_pSenderLogic->DeleteAllSenderInfo();
    }
    if (g_pProjectData->GetSenderCount() > 0 && g_pProjectData->GetCurSenderIndex() < 0)
        g_pProjectData->SetCurrentSender(0);
    if (m_pAutoDetect)
        m_pAutoDetect->SetKnownDevices(CAutoDetectThread::DeviceSignature(g_pSenderLogic));
    // The layout page's connection panel offers what the senders online allow.
    RefreshWindow(REFRESH_TREE | REFRESH_MAIN_VIEW | REFRESH_SIDE_PANEL | REFRESH_STATUS_BAR, false,
                  false, false);
}

void CManagerLedSetting::ApplyHeldChanges() {
    if (!m_bDevicesChangeHeld) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_bDevicesChangeHeld) OnDevicesChanged(m_heldDeviceSets);
        },
        Qt::QueuedConnection);
}

bool CManagerLedSetting::IsProjectModified() const {
    CProjectUndoRedo* undo = g_pRuntimeData ? g_pRuntimeData->GetUndoRedoInfo() : nullptr;
    return (undo && undo->IsModidfied()) ||
           (g_pProjectManagement && g_pProjectManagement->GetNeedSave()) ||
           m_unrecorded.Differs(g_pProjectData);
}

void CManagerLedSetting::MarkProjectSaved() {
    if (CProjectUndoRedo* undo = g_pRuntimeData ? g_pRuntimeData->GetUndoRedoInfo() : nullptr)
        undo->SetAsSaveStep();
    if (g_pProjectManagement) g_pProjectManagement->SetNeedSave(false);
    m_unrecorded.Take(g_pProjectData);
}

void CManagerLedSetting::FillSendersFromDevices() {
    if (!g_pProjectData || !g_pSenderLogic) return;
    if (g_pProjectData->GetDemoModeEnable()) {
        g_pSenderLogic->InitDemoData();
        // A project read from a file keeps its own identity: the demo set has none.
        const QUuid id =
            g_pProjectData->GetID().isNull() ? QUuid::createUuid() : g_pProjectData->GetID();
        g_pSenderLogic->UpDateDataSenderToProject();
        g_pProjectData->SetID(id);
    } else if (g_pSenderLogic->GetDeviceSetInfos(nullptr) > 0) {
        // The senders read are another device's when the project names its
        // own: the project keeps its senders, offline.
        if (!g_pSenderLogic->IsProjectDeviceRead()) {
            g_pSenderLogic->DeleteAllSenderInfo();
            return;
        }
        g_pSenderLogic->UpdateSetSenderInfo(true);
        g_pSenderLogic->UpDateDataSenderToProject();
    }
}

bool CManagerLedSetting::SenderModelsKnown(const QUuid& senderId, QString& unknown) const {
    unknown.clear();
    if (!g_pProjectData || !g_pRuntimeData) return false;
    SImpExpPrepareInfo info;
    g_pRuntimeData->GetImpExpPrepareInfo(info);
    std::vector<int> targets = info.onlineIndex;
    if (!senderId.isNull()) {
        // A sender the project no longer has is no target.
        const int index = g_pProjectData->GetScIndexByID(senderId);
        targets.clear();
        if (g_pProjectData->GetSender(index)) targets.push_back(index);
    }
    QStringList numbers;
    for (int index : targets) {
        const CSender* s = g_pProjectData->GetSender(index);
        const bool online = std::find(info.onlineIndex.begin(), info.onlineIndex.end(), index) !=
                            info.onlineIndex.end();
        if (s && (!online || s->GetProcessorType() == 0)) numbers << QString::number(index + 1);
    }
    unknown = numbers.join(",");
    return !targets.empty() && numbers.isEmpty();
}

void CManagerLedSetting::TellModelsUnknown(bool import, const QString& unknown) {
    if (unknown.isEmpty())
        Inform(GetParentWnd(),
               import ? tr("导入失败，没有在线的主控。") : tr("导出失败，没有在线的主控。"));
    else
        Inform(GetParentWnd(),
               import ? tr("导入失败，主控%1的型号未知，请检测主控后再导入。").arg(unknown)
                      : tr("导出失败，主控%1的型号未知，请检测主控后再导出。").arg(unknown));
}

// Every sender starts a fresh undo history; the pages show the new project.
void CManagerLedSetting::AfterProjectChange() {
    if (g_pProjectData && g_pProjectData->GetSenderCount() > 0 &&
        g_pProjectData->GetCurSenderIndex() < 0)
        g_pProjectData->SetCurrentSender(0);
    if (CProjectUndoRedo* undo = g_pRuntimeData ? g_pRuntimeData->GetUndoRedoInfo() : nullptr)
        undo->Init();
    // Rotation mode follows the kind of the current sender.
    if (g_pConfigData && g_pProjectData) {
        const int current = g_pProjectData->GetCurSenderIndex();
        g_pConfigData->SetEnableRotate(g_pConfigData->GetSupportRotate() && g_pSenderLogic &&
                                       current >= 0 && current < g_pProjectData->GetSenderCount() &&
                                       g_pSenderLogic->IsSupportRotate(current));
    }
    UpdateAutoDetect();
    LeaveSwitchedOffPage();
    // The video-source page keeps its own copy of each sender's layers and
    // reference lines: the new project's senders are read again.
    if (g_pRuntimeData) g_pRuntimeData->SetUpdateLayer(true);
    RefreshWindow(REFRESH_ALL, false, false, false);
}

// A page the switches no longer show gives way to the device-information page.
void CManagerLedSetting::LeaveSwitchedOffPage() {
    if (m_curPage < 0 || m_curPage >= enInterfaceCount || IsPageSwitchedOn(m_curPage)) return;
    SwitchInterfaceType(enDeviceInfoDlg);
}

int CManagerLedSetting::DetectDevices(QWidget* parent) {
    if (!g_pSenderLogic || !g_pProjectData) return 0;
    ISenderLogic* logic = g_pSenderLogic;
    OnSetCursor(true);
    CCustomProgressbar bar(parent, false);
    bar.setLabelText(tr("正在检测主控..."));
    unsigned int duplicates[256] = {};
    int duplicateCount = 0;
    {
        // The search waits on the network on a worker; taken before the bar
        // runs the event loop.
        const CAutoDetectPause pause(g_pRuntimeData);
        bar.SetValue(1);
        RunBesideBar(&bar, [&](const std::function<void(int)>&) {
            logic->DeviceSetDiscovery(nullptr, duplicates, duplicateCount);
            return true;
        });
    }
    // What answered is read without putting the demo set aside: the demo
    // flag is left alone unless the project takes a set found.
    const std::vector<SHwDeviceSetInfo> infos = g_pSenderLogic->GetFoundDeviceSetList();
    const int sets = int(infos.size());
    bool refused = false;
    for (const SHwDeviceSetInfo& info : infos) m_seenDeviceSets.insert(info.id);
    if (sets > 0) {
        const bool demo = g_pProjectData->GetDemoModeEnable();
        g_pProjectData->SetDemoModeEnable(false);
        // The project's own set when it answers, else its device answering
        // again under a new set, else the first found. A project without
        // senders takes what answers; one holding senders moves to another
        // device only when the user picks it on the device page.
        QUuid pick = infos[0].id;
        bool own = false;
        for (const SHwDeviceSetInfo& info : infos)
            if (!demo && info.id == g_pProjectData->GetID()) {
                pick = info.id;
                own = true;
            }
        const QUuid back = demo || own ? QUuid() : g_pSenderLogic->FindReturnedProjectSet();
        if (!back.isNull()) pick = back;
        const bool holds = !demo && g_pProjectData->GetSenderCount() > 0;
        if (g_pSenderLogic->SetCurDeviceSet(pick) == 0) {
            if (g_pRuntimeData && !holds) g_pRuntimeData->SetChangeDeviceSet(true);
            // Another device's read is not taken: the project keeps its senders.
            if (DetectAllBesideBar(logic, true, parent, &bar) != kSetChanged) {
                g_pSenderLogic->UpdateSetSenderInfo(true);
                g_pSenderLogic->UpDateDataSenderToProject();
            } else {
                refused = true;
            }
        } else {
            g_pProjectData->SetDemoModeEnable(demo);
        }
    }
    // The user's command in demo mode with nothing real answering: the demo
    // set answers, as on the device page, and its sender joins the project.
    const bool demoAnswers = sets <= 0 && parent && g_pProjectData->GetDemoModeEnable();
    if (demoAnswers) {
        DetectAllBesideBar(logic, true, parent, &bar);
        if (g_pProjectData->GetSenderCount() > 0 && g_pProjectData->GetCurSenderIndex() < 0)
            g_pProjectData->SetCurrentSender(0);
    }
    bar.End();
    OnSetCursor(false);
    if (duplicateCount > 0)
        Inform(parent, tr("有主控的IP地址重复，请修改后重新检测。"));
    else if (sets <= 0 && parent && !demoAnswers)
        Inform(parent, tr("没有检测到主控。"));
    else if (refused && parent)
        Inform(parent, ProjectDeviceRefusal(g_pSenderLogic));
    UpdateAutoDetect();
    return sets;
}

// The program opens on the device-information page, where the user sees
// what was found (or the demo sender).
void CManagerLedSetting::OpenStartProject() {
    if (!g_pProjectData) return;
    if (DetectDevices(nullptr) > 0) {
        SetGivenName(QT_TR_NOOP("新建工程"));
        AfterProjectChange();
        MarkProjectSaved();
    } else if (ProjectClose(true)) {
        StartDemoProject(kDefaultDemoSenderType);
    }
    SwitchInterfaceType(enDeviceInfoDlg);
    TellSettingsFileBadLine();
}

// The feature-switch file is kept with a bad line, its good entries read.
void CManagerLedSetting::TellSettingsFileBadLine() {
    const int line = g_pConfigData ? g_pConfigData->TakeSettingsFileBadLine() : 0;
    if (line == 0) return;
    const QString file =
        QDir::toNativeSeparators(CProductDirectorySet::GetRootDir() + "SystemConfigUI.ini");
    Inform(GetParentWnd(),
           line > 0 ? tr("设置文件“%1”第%2行的节名缺少“]”，已忽略这一行的错误，其他设置照常读取。")
                          .arg(file)
                          .arg(line)
                    : tr("设置文件“%1”有格式错误，已忽略，其他设置照常读取。").arg(file));
}

bool CManagerLedSetting::ProjectNew() {
    if (!g_pProjectData || !ProjectClose(true)) return false;
    const bool demo = g_pProjectData->GetDemoModeEnable();
    const int demoType = g_pProjectData->GetDemoSenderType();
    g_pProjectData->SetToDefault();
    g_pProjectData->SetDemoModeEnable(demo);
    g_pProjectData->SetDemoSenderType(demoType);
    SetGivenName(QT_TR_NOOP("新建工程"));
    m_projectPath.clear();
    FillSendersFromDevices();
    AfterProjectChange();
    MarkProjectSaved();
    return true;
}

// The user's command: the demo project dialog picks the model first.
bool CManagerLedSetting::DemoProjectNew() {
    if (!g_pProjectData || !ProjectClose(true)) return false;
    CDemoProjectConfigDlg dialog(GetParentWnd());
    if (dialog.exec() != 1) return false;
    return StartDemoProject(g_pProjectData->GetDemoSenderType());
}

// A new project on the built-in demo device set: one sender of the demo model.
bool CManagerLedSetting::StartDemoProject(int demoType) {
    if (!g_pProjectData) return false;
    g_pProjectData->SetToDefault();
    g_pProjectData->SetID(QUuid::createUuid());
    g_pProjectData->SetDemoModeEnable(true);
    g_pProjectData->SetDemoSenderType(demoType);
    SetGivenName(QT_TR_NOOP("演示工程"));
    g_pProjectData->SetDeviceSetName(tr("演示设备"));
    m_projectPath.clear();
    if (g_pSenderLogic) g_pSenderLogic->InitDemoData();
    if (g_pProjectData->NewSender()) {
        CSender* sender = g_pProjectData->GetSender(g_pProjectData->GetSenderCount() - 1);
        const uint32_t type = uint32_t(g_pProjectData->GetDemoSenderType());
        CDemoSenderData demo;
        sender->SetDeviceClass(demo.GetSenderClass());
        sender->SetProcessorType(int(type));
        if (g_pSenderLogic) {
            sender->SetSenderName(g_pSenderLogic->GetSenderTypeNameEx(type, false));
            // The demo model's ports, not the 160 slots a new sender starts with.
            sender->SetPortCount(
                g_pSenderLogic->GetPortCount(g_pProjectData->GetSenderCount() - 1));
            // The sender holds what the demo device holds before any page
            // shows it, as a detection would leave it: a processor's inputs
            // get their grading records.
            g_pSenderLogic->UpDateDataSenderToProject();
        }
    }
    FillSendersFromDevices();
    AfterProjectChange();
    MarkProjectSaved();
    return true;
}

bool CManagerLedSetting::ProjectOpen(const QString& path, bool fromCard, bool fromSender,
                                     int senderIndex) {
    if (fromCard || fromSender) return ProjectLoadFromCard(senderIndex);
    if (!g_pProjectData) return false;
    QString file = path;
    if (file.isEmpty()) {
        file = RunFileDialog(GetParentWnd(), false, tr("打开工程"), CConstantData::GetDataDir(),
                             tr("工程文件(*.prj)"));
        if (file.isEmpty()) return false;
    }
    if (!ProjectClose(true)) return false;
    QString minimumVersion;
    CCustomProgressbar bar(GetParentWnd(), false);
    bar.setLabelText(tr("正在打开工程..."));
    QString reason;
    const bool ok = g_pProjectData->LoadProjectFromFile(QFile::encodeName(file).constData(),
                                                        minimumVersion, &bar, &reason);
    if (!ok) {
        bar.End();
        Inform(GetParentWnd(), !minimumVersion.isEmpty()
                                   ? tr("该工程需要%1或更高版本的软件打开。").arg(minimumVersion)
                               : reason.isEmpty() ? tr("打开工程失败。")
                                                  : tr("打开工程失败。%1").arg(reason));
        return false;
    }
    m_projectPath = file;
    SetTypedName(QFileInfo(file).completeBaseName());
    FillSendersFromDevices();
    AfterProjectRead();
    // Under the bar: a new entry writes the settings file.
    if (g_pConfigData) g_pConfigData->AddProjectRecord(QFileInfo(file).absoluteFilePath());
    bar.End();
    MarkProjectSaved();
    TellMailPasswordLost(GetParentWnd());
    return true;
}

void CManagerLedSetting::AfterProjectRead() {
    const CAutoDetectPause pause(g_pRuntimeData);
    struct SSteps {
        SSteps() {
            if (g_pRuntimeData) g_pRuntimeData->SetCanvasBuildInSteps(true);
        }
        ~SSteps() {
            if (g_pRuntimeData) g_pRuntimeData->SetCanvasBuildInSteps(false);
        }
    } steps;
    AfterProjectChange();
}

bool CManagerLedSetting::ProjectSave(const QString& path) {
    if (!g_pProjectData) return false;
    const QString file = path.isEmpty() ? m_projectPath : path;
    if (file.isEmpty()) return ProjectSaveAs();
    CCustomProgressbar bar(GetParentWnd(), false);
    bar.setLabelText(tr("正在保存工程..."));
    QString reason;
    const bool ok = g_pProjectData->SaveProjectToFile(file, &bar, &reason);
    if (ok && g_pConfigData) g_pConfigData->AddProjectRecord(QFileInfo(file).absoluteFilePath());
    bar.End();
    if (!ok && !reason.isEmpty()) {
        Inform(GetParentWnd(), reason);
        return false;
    }
    if (!ok) {
        // A file made read-only is refused, not replaced: the user is told
        // why, with the name the file has behind a link.
        std::string real;
        const QByteArray name = QFile::encodeName(file);
        if (safetemp::ResolveTarget(name.toStdString(), real) && safetemp::IsReadOnlyFile(real))
            Inform(GetParentWnd(),
                   tr("工程文件“%1”是只读的，未保存。请另存为其他文件，或先取消它的只读属性。")
                       .arg(QFile::decodeName(real.c_str())));
        else
            Inform(GetParentWnd(), tr("保存工程失败。"));
        return false;
    }
    m_projectPath = file;
    SetTypedName(QFileInfo(file).completeBaseName());
    MarkProjectSaved();
    RefreshWindow(REFRESH_TITLE_BAR | REFRESH_STATUS_BAR, false, false, false);
    return true;
}

bool CManagerLedSetting::ProjectSaveAs() {
    const QString start = m_projectPath.isEmpty() ? CConstantData::GetDataDir() : m_projectPath;
    QString file =
        RunFileDialog(GetParentWnd(), true, tr("工程另存为"), start, tr("工程文件(*.prj)"));
    if (file.isEmpty()) return false;
    if (!file.endsWith(".prj", Qt::CaseInsensitive)) file += ".prj";
    return ProjectSave(file);
}

bool CManagerLedSetting::HasUnsentChanges() const {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    return cali && (cali->IsDataModified() || cali->GetModifiedRcvCount() > 0);
}

// Coefficients changed on the calibration page and seams on the soft-edge
// page live until they are sent to the cards: leaving the project asks
// about them as about the project. Yes sends them as the pages' own saves
// do; a save that fails (it says so) keeps the program where it is.
bool CManagerLedSetting::AskUnsentChanges() {
    if (!HasUnsentChanges()) return true;
    const StandardButton answer = CCustomMessageBox::question(
        GetParentWnd(), tr("校正页或融合页有尚未保存到接收卡的修改，是否保存？"), CMB_YesNoCancel,
        CMB_Cancel);
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (answer == CMB_No) {
        cali->SetDataModified(false);
        cali->ClearModifiedRcv(0xFFFFFFFFu);
        return true;
    }
    if (answer != CMB_Yes) return false;
    for (EInterfaceDlg page : {enBlendlineDlg, enCalibrationDlg})
        if (IFenxLabel* module = GetPage(page))
            if (!module->SaveUnsentChanges()) return false;
    return !HasUnsentChanges();
}

bool CManagerLedSetting::ProjectClose(bool save) {
    if (!save) return true;
    if (!AskUnsentChanges()) return false;
    if (!IsProjectModified()) return true;
    const StandardButton answer = CCustomMessageBox::question(
        GetParentWnd(), tr("工程已修改，是否保存？"), CMB_YesNoCancel, CMB_Cancel);
    if (answer == CMB_Yes) return ProjectSave(QString());
    return answer == CMB_No;
}

namespace {
CManagerLedSetting::FileDialogRunner g_fileDialogRunner;

// The senders that can hold a project, in project order.
std::vector<int> ProjectStoringSenders() {
    std::vector<int> out;
    if (!g_pProjectData || !g_pSenderLogic) return out;
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i)
        if (g_pSenderLogic->IsSenderOnline(i) && g_pSenderLogic->IsSupportSaveProject(i))
            out.push_back(i);
    return out;
}

// Whether the file is a parameter file of the kind: the data library reads
// any document and would report another kind, or an empty one, as imported.
// A file the reader refuses gives its reason, with the line.
bool IsParamFile(const QString& path, bool senderFile, QString& reason) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    QDomDocument doc;
    QString error;
    int line = 0;
    if (!CXmlDocumentReader::Parse(&f, doc, &error, &line)) {
        reason = CXmlDocumentReader::Message(error, line);
        return false;
    }
    const QDomElement root = doc.documentElement();
    if (senderFile) {
        if (root.tagName() != "SenderParams") return false;
        // The older layout is one sender's elements under the root.
        const QString check = root.attribute("CheckValue");
        if (!check.isEmpty() && check.toInt() != 1) return !root.firstChildElement().isNull();
        // The import reads "Processor_1" to "Processor_<count>" only: a file
        // without one of them would say it imported nothing.
        const int count = root.attribute("ProcessorCount").toInt();
        for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (!e.tagName().startsWith("Processor_")) continue;
            bool number = false;
            const int n = e.tagName().mid(10).toInt(&number);
            if (number && n >= 1 && n <= count && e.tagName() == QString("Processor_%1").arg(n))
                return true;
        }
        return false;
    }
    if (root.tagName() == "DeviceParams")
        return root.firstChildElement("ProcessorCount").text().toInt() >= 1 ||
               root.firstChildElement("CheckValue").text().toInt() != 1;
    // The older single-processor layout.
    return !root.firstChildElement("basicInfoParamsXmlRoot").isNull();
}
}  // namespace

namespace {
CManagerLedSetting::DialogRunner g_dialogRunner;
}

void CManagerLedSetting::SetDialogRunner(DialogRunner runner) {
    g_dialogRunner = std::move(runner);
}

void CManagerLedSetting::ShowScreenPreview() {
    if (!m_pPreview) {
        m_pPreview = new CScreenPreview(m_pMainWindow);
        // It first opens over the middle of the main window, not at the
        // screen's corner over the menu bar; later it opens where it was.
        if (m_pMainWindow) {
            const QRect frame = m_pPreview->frameGeometry();
            m_pPreview->move(m_pMainWindow->geometry().center() -
                             QPoint(frame.width() / 2, frame.height() / 2));
        }
    }
    m_pPreview->show();
    m_pPreview->raise();
    m_pPreview->Refresh();
}

void CManagerLedSetting::ShowPortCapacity() {
    CPortCapacityDlg dialog(GetParentWnd());
    RunDialog(&dialog);
}

int CManagerLedSetting::RunDialog(QDialog* dialog) {
    return g_dialogRunner ? g_dialogRunner(dialog) : dialog->exec();
}

bool CManagerLedSetting::ShowSettings() {
    if (!g_pConfigData) return false;
    CSettingDlg dialog(GetParentWnd());
    const int result = RunDialog(&dialog);
    if (result != QDialog::Accepted) return false;
    const bool languageChanged = dialog.Apply();
    if (g_pSenderLogic) {
        const EnHwDetectStrategy strategy = g_pConfigData->GetDetectStrategy();
        g_pSenderLogic->SetCurDetectStrategy(strategy);
        if (strategy == enDsSpecifyIPAddr) {
            unsigned words[kMaxSpecifiedIPWords] = {};
            const int count = g_pConfigData->GetSpecifiedIPDWORD(words);
            g_pSenderLogic->SetSpecifyIPtoDetect(words, count);
        }
    }
    if (languageChanged) ApplyLanguage(int(g_pConfigData->GetLanguageType()));
    LeaveSwitchedOffPage();
    RefreshWindow(REFRESH_ALL, false, false, false);
    return true;
}

void CManagerLedSetting::SetFileDialogRunner(FileDialogRunner runner) {
    g_fileDialogRunner = std::move(runner);
}

QString CManagerLedSetting::RunFileDialog(QWidget* parent, bool save, const QString& caption,
                                          const QString& dir, const QString& filter) {
    if (g_fileDialogRunner) return g_fileDialogRunner(parent, save, caption, dir, filter);
    return save ? QFileDialog::getSaveFileName(parent, caption, dir, filter)
                : QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

// The parameter files take the senders online now, and the detection
// strategy decides whether they are matched by address.
void CManagerLedSetting::PrepareImpExp() {
    if (!g_pRuntimeData || !g_pProjectData) return;
    SImpExpPrepareInfo info;
    info.bSpecifyIP = g_pConfigData && g_pConfigData->GetDetectStrategy() == enDsSpecifyIPAddr;
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i)
        if (g_pSenderLogic && g_pSenderLogic->IsSenderOnline(i)) info.onlineIndex.push_back(i);
    g_pRuntimeData->SetImpExpPrepareInfo(info);
}

// The project stored in a sender replaces the open one, which is offered
// for saving first; the read-back file is a temporary one, so the project
// has no file of its own afterwards.
bool CManagerLedSetting::ProjectLoadFromCard(int senderIndex) {
    if (!g_pProjectData || !g_pSenderLogic) return false;
    QWidget* parent = GetParentWnd();
    if (g_pProjectData->GetDemoModeEnable()) {
        Inform(parent, tr("演示主控不保存工程。"));
        return false;
    }
    if (senderIndex < 0) {
        const std::vector<int> senders = ProjectStoringSenders();
        if (!senders.empty()) senderIndex = senders.front();
    }
    if (senderIndex < 0 || senderIndex >= g_pProjectData->GetSenderCount() ||
        !g_pSenderLogic->IsSenderOnline(senderIndex) ||
        !g_pSenderLogic->IsSupportSaveProject(senderIndex)) {
        Inform(parent, tr("没有可以保存工程的在线主控。"));
        return false;
    }
    if (!ProjectClose(true)) return false;
    QString file;
    uint32_t rc = 0;
    {
        CCustomProgressbar bar(parent, false);
        bar.setLabelText(tr("正在从主控读取工程..."));
        bar.SetValue(5);
        OnSetCursor(true);
        // The device is read on a worker, the bar kept painting.
        RunBesideBar(&bar, [&](const std::function<void(int)>&) {
            rc = g_pSenderLogic->ReadbackProjectFromCardToFile(senderIndex, &file);
            return true;
        });
        OnSetCursor(false);
        bar.End();
    }
    if (rc != 0) {
        Inform(parent, tr("从主控%1读取工程失败：%2")
                           .arg(senderIndex + 1)
                           .arg(CProjectTransfer::ErrorText(rc)));
        return false;
    }
    QString minimumVersion;
    CCustomProgressbar bar(parent, false);
    bar.setLabelText(tr("正在打开工程..."));
    QString reason;
    const bool ok = g_pProjectData->LoadProjectFromFile(QFile::encodeName(file).constData(),
                                                        minimumVersion, &bar, &reason);
    QFile::remove(file);
    if (!ok) {
        bar.End();
        Inform(parent, !minimumVersion.isEmpty()
                           ? tr("该工程需要%1或更高版本的软件打开。").arg(minimumVersion)
                       : reason.isEmpty() ? tr("主控%1内保存的工程无法打开。").arg(senderIndex + 1)
                                          : tr("主控%1内保存的工程无法打开。%2")
                                                .arg(QString::number(senderIndex + 1), reason));
        return false;
    }
    m_projectPath.clear();
    SetGivenName(QT_TR_NOOP("主控%1的工程"), senderIndex + 1);
    FillSendersFromDevices();
    AfterProjectRead();
    bar.End();
    MarkProjectSaved();
    TellMailPasswordLost(parent);
    return true;
}

// The open project, packed as its file, goes into every online sender that
// keeps one; a sender that holds a project already is asked about first.
bool CManagerLedSetting::ProjectSaveToCard(bool* pExists, QWidget* parent) {
    if (pExists) *pExists = false;
    if (!g_pProjectData || !g_pSenderLogic) return false;
    if (!parent) parent = GetParentWnd();
    // The demo device set answers for a sender that keeps a project, but
    // there is no flash behind it.
    if (g_pProjectData->GetDemoModeEnable()) {
        Inform(parent, tr("演示主控不保存工程。"));
        return false;
    }
    const std::vector<int> senders = ProjectStoringSenders();
    if (senders.empty()) {
        Inform(parent, tr("没有可以保存工程的在线主控。"));
        return false;
    }
    CCustomProgressbar bar(parent, false);
    bar.setLabelText(tr("正在保存工程到主控..."));
    bar.SetValue(5);
    // A sender holds a project when its stored one can be read back.
    for (int index : senders) {
        QString probe;
        uint32_t rc = 0;
        RunBesideBar(&bar, [&](const std::function<void(int)>&) {
            rc = g_pSenderLogic->ReadbackProjectFromCardToFile(index, &probe);
            return true;
        });
        if (!probe.isEmpty()) QFile::remove(probe);
        if (rc != 0) continue;
        if (CCustomMessageBox::question(parent,
                                        tr("主控%1内保存有工程文件，是否需要覆盖？").arg(index + 1),
                                        CMB_YesNo, CMB_No) != CMB_Yes) {
            bar.End();
            if (pExists) *pExists = true;
            return false;
        }
        break;
    }
    const QString folder = CProjectTransfer::TransferFolder();
    if (folder.isEmpty()) {
        bar.End();
        Inform(parent, CProjectTransfer::ErrorText(0xE0830011));
        return false;
    }
    const QString file = folder + "/SaveToSender.prj";
    QString reason;
    if (!g_pProjectData->SaveProjectToFile(file, nullptr, &reason)) {
        bar.End();
        Inform(parent, reason.isEmpty() ? tr("保存工程失败。") : reason);
        return false;
    }
    QStringList failures;
    bar.SetRange(10, 98);
    for (size_t k = 0; k < senders.size(); ++k) {
        // A processor's write holds its caller for seconds per block.
        uint32_t rc = 0;
        RunBesideBar(&bar, [&](const std::function<void(int)>&) {
            rc = g_pSenderLogic->WriteProjectFromFileToCard(senders[k], file,
                                                            bar.GetProgressWatcher());
            return true;
        });
        if (rc != 0)
            failures << tr("主控%1：%2").arg(senders[k] + 1).arg(CProjectTransfer::ErrorText(rc));
        bar.SetRangeValue(int((k + 1) * 100 / senders.size()));
    }
    bar.End();
    QFile::remove(file);
    if (!failures.isEmpty()) {
        Inform(parent, tr("保存工程到主控失败：\n%1").arg(failures.join("\n")));
        return false;
    }
    return true;
}

bool CManagerLedSetting::ImportProcessorParam(const QUuid& senderId, int deviceType) {
    if (!g_pProjectData || !g_pRuntimeData) return false;
    if (deviceType != enHwSenderZ && deviceType != enHwProcessorV) return false;
    const bool senderFile = deviceType == enHwSenderZ;
    QWidget* parent = GetParentWnd();
    // The file is matched to the model of each sender: one whose device has
    // not told it would take a file of any model.
    PrepareImpExp();
    QString unknown;
    if (!SenderModelsKnown(senderId, unknown)) {
        TellModelsUnknown(true, unknown);
        return false;
    }
    const QString file =
        RunFileDialog(parent, false, tr("导入"), CConstantData::GetDataDir(),
                      senderFile ? tr("主控参数文件(*.scp)") : tr("处理器参数文件(*.vp)"));
    if (file.isEmpty()) return false;
    QString reason;
    if (!IsParamFile(file, senderFile, reason)) {
        Inform(parent, !reason.isEmpty() ? tr("导入失败。%1").arg(reason)
                       : senderFile      ? tr("导入失败，该文件不是主控参数文件。")
                                    : tr("导入失败，该文件不是处理器参数文件。"));
        return false;
    }
    SImpExpPrepareInfo info;
    g_pRuntimeData->GetImpExpPrepareInfo(info);
    CCustomProgressbar bar(parent, false);
    bar.setLabelText(tr("正在导入参数..."));
    bar.SetValue(5);
    // The import shows its own messages for the files it refuses.
    const bool ok = senderFile ? g_pProjectData->ImportMutiSenderParam(file, senderId)
                               : g_pProjectData->ImportMutiProcessorParam(file, senderId);
    if (ok && g_pSenderLogic) {
        // What was read goes to the devices it was read for, the demo devices
        // too: the next detection reads back what the file set, as from a
        // real sender.
        std::vector<int> targets;
        if (senderId.isNull())
            targets = info.onlineIndex;
        else
            targets.push_back(g_pProjectData->GetScIndexByID(senderId));
        bar.SetRange(10, 98);
        for (size_t k = 0; k < targets.size(); ++k) {
            if (targets[k] < 0 || !g_pSenderLogic->IsSenderOnline(targets[k])) continue;
            g_pSenderLogic->SetProjectDataToProcessor(targets[k], &bar);
            bar.SetRangeValue(int((k + 1) * 100 / targets.size()));
        }
    }
    bar.End();
    // A failed sender import keeps what the senders before the failure took:
    // the project changed, so it is saved like any other change.
    if ((ok || (senderFile && g_pProjectData->GetImportedSenderCount() > 0)) &&
        g_pProjectManagement)
        g_pProjectManagement->SetNeedSave(true);
    if (ok) Inform(parent, tr("导入成功。"));
    RefreshWindow(REFRESH_ALL, false, false, false);
    return ok;
}

bool CManagerLedSetting::ExportProcessorParam(const QUuid& senderId, int deviceType) {
    if (!g_pProjectData || !g_pRuntimeData) return false;
    if (deviceType != enHwSenderZ && deviceType != enHwProcessorV) return false;
    const bool senderFile = deviceType == enHwSenderZ;
    const QString suffix = senderFile ? ".scp" : ".vp";
    QWidget* parent = GetParentWnd();
    // A file of a sender without its model would hold model 0 and say nothing
    // of its device.
    PrepareImpExp();
    QString unknown;
    if (!SenderModelsKnown(senderId, unknown)) {
        TellModelsUnknown(false, unknown);
        return false;
    }
    QString file =
        RunFileDialog(parent, true, tr("导出"), CConstantData::GetDataDir() + "/new" + suffix,
                      senderFile ? tr("主控参数文件(*.scp)") : tr("处理器参数文件(*.vp)"));
    if (file.isEmpty()) return false;
    if (!file.endsWith(suffix, Qt::CaseInsensitive)) file += suffix;
    CCustomProgressbar bar(parent, false);
    bar.setLabelText(tr("正在导出参数..."));
    bar.SetValue(5);
    // The pages write what the user sets (windows, crops) to the devices'
    // records; the file is written from the project, so it takes them first.
    if (g_pSenderLogic) {
        const QUuid id = g_pProjectData->GetID();
        g_pSenderLogic->UpDateDataSenderToProject();
        g_pProjectData->SetID(id);
    }
    const bool ok = senderFile ? g_pProjectData->ExportMutiSenderParam(file, senderId)
                               : g_pProjectData->ExportMutiProcessorParam(file, senderId);
    bar.End();
    // Success is told by the caller.
    if (!ok) Inform(parent, tr("导出失败，无法写入文件。"));
    return ok;
}

// The colour-adjustment module answers these; without it nothing is done.
bool CManagerLedSetting::DoImportLXY(QMenu* menu, CLxy* lxy) {
    IFenxLabel* page = CreatePage(enColorBrightDlg) ? GetPage(enColorBrightDlg) : nullptr;
    return page && page->DoImportLXY(menu, lxy);
}

bool CManagerLedSetting::DoImportColorSpace(QMenu* menu, CColorSpace* space) {
    IFenxLabel* page = CreatePage(enColorBrightDlg) ? GetPage(enColorBrightDlg) : nullptr;
    return page && page->DoImportColorSpace(menu, space);
}

void CManagerLedSetting::DoImportCoef(QMenu* menu, float* values) {
    IFenxLabel* page = CreatePage(enColorBrightDlg) ? GetPage(enColorBrightDlg) : nullptr;
    if (page) page->DoImportCoef(menu, values);
}

bool CManagerLedSetting::DoExportLXY(QWidget* parent, CLxy* lxy, QString file, bool withoutWhite,
                                     bool preset) {
    IFenxLabel* page = CreatePage(enColorBrightDlg) ? GetPage(enColorBrightDlg) : nullptr;
    return page && page->DoExportLXY(parent, lxy, file, withoutWhite, preset);
}
