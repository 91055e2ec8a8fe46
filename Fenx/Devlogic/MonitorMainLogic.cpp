/*
 * Carries a detection through to the windows: UpdateDetectData fills the detection record,
 * EvaluateAndPublish derives flags and texts from it, Publish hands the five records to
 * g_pMonitorData, and MonitorFinishRefresh has the bound windows redraw. Detection and settings
 * changes hold m_cycleMutex for the whole evaluation and emit after releasing it. MonitorStop has
 * to end the thread before it clears the working copies. Mail runs apart from this on the outbox's
 * thread and reports back through NoteMailOutcome.
 */
#include "MonitorMainLogic.h"

#include <QApplication>
#include <QFile>
#include <QMutexLocker>
#include <QThread>
#include <algorithm>

#include "ConfigData.h"
#include "ConstantData.h"
#include "BesideBar.h"
#include "CustomProgressbar.h"
#include "DataRefreshRoot.h"
#include "DevlogicGlobal.h"
#include "IMonitorClock.h"
#include "IMonitorDevices.h"
#include "IMonitorRefreshWnd.h"
#include "Monitor/MonitorData.h"
#include "MonitorMailOutbox.h"
#include "MonitorThread.h"
#include "ProjectData.h"
#include "RuntimeData.h"

namespace {

// The longest the window waits for a stop without a bar.
constexpr unsigned long kQuickEndMs = 50;
// Length of one wait slice and so of one step of the bar.
constexpr unsigned long kBarStepMs = 100;

// Star addressing needs a star-linked device set and a detect strategy other than a specified IP
// address. Without configuration data the link alone decides.
bool StarNetAddressing(IMonitorDevices& devices) {
    return devices.CurDeviceSetIsStarNetLnk() &&
           !(g_pConfigData && g_pConfigData->GetDetectStrategy() == enDsSpecifyIPAddr);
}

}  // namespace

CMonitorMainLogic::CMonitorMainLogic(IMonitorDevices* devices, IMonitorClock* clock)
    : m_pDevices(devices ? devices : &IMonitorDevices::Library()),
      m_pClock(clock ? clock : &IMonitorClock::System()),
      m_pMonitorThread(new CMonitorThread(*this)),
      m_pMailOutbox(new CMonitorMailOutbox) {
    // However the signal is emitted, the windows refresh on this object's
    // thread, the GUI thread.
    connect(this, &CMonitorMainLogic::MonitorFinishRefresh, this,
            &CMonitorMainLogic::BindRefreshWnd, Qt::QueuedConnection);
}

CMonitorMainLogic::~CMonitorMainLogic() {
    // The monitoring thread and the detections it started end before the
    // working copies go; a detection always runs to its end. Then the
    // mailings: stopped at once, each recorded as not sent.
    m_pMonitorThread.reset();
    m_pMailOutbox.reset();
}

void CMonitorMainLogic::PostMail(CDataRefreshMailLog::SMailing mailing) {
    // The task owns the mailing but borrows this object, which is why the destructor ends the
    // outbox before the other members go.
    m_pMailOutbox->Post([this, mailing = std::move(mailing)](const std::atomic<bool>& stop) {
        const CDataRefreshMailLog::SMailOutcome outcome =
            CDataRefreshMailLog::Deliver(mailing, &stop);
        NoteMailOutcome(mailing, outcome, stop);
    });
}

void CMonitorMainLogic::NoteMailOutcome(const CDataRefreshMailLog::SMailing& mailing,
                                        const CDataRefreshMailLog::SMailOutcome& outcome,
                                        bool stopping) {
    const QString line = CDataRefreshMailLog::OutcomeText(mailing, outcome);
    const QString stamp = Now().toString("HH:mm:ss");
    if (!line.isEmpty()) AppendLog(stamp + "\t" + tr("[状态通知]") + "\n\t" + line + "\n\n");
    // The windows are going when the program stops.
    if (stopping || !g_pMonitorData) return;
    // An empty line means nothing to report: it writes no log block, but it clears a failure shown
    // earlier.
    const QString shown = line.isEmpty() ? QString() : stamp + "  " + line;
    if (shown == g_pMonitorData->GetMailFailure()) return;
    g_pMonitorData->SetMailFailure(shown);
    emit MonitorFinishRefresh();
}

bool CMonitorMainLogic::MonitorStart() {
    if (g_pMonitorData) {
        g_pMonitorData->SetMonitoring(true);
        g_pMonitorData->StoreInterfaceLockInfo();
        // The settings are copied before the thread begins, so its first cycle already evaluates
        // against them.
        g_pMonitorData->GetInterfaceData(m_interfaceData);
    }
    if (g_pRuntimeData) g_pRuntimeData->ResetMonitorMailInfo();
    StartMonitorLog();
    // A thread that is still running is kept and not begun a second time.
    if (!m_pMonitorThread->isRunning()) m_pMonitorThread->BeginThread();
    return true;
}

bool CMonitorMainLogic::MonitorStop() {
    FinishMonitorLog();
    m_pMonitorThread->StopThread();
    WaitThreadEnd();
    // Comes after the wait because a running cycle still writes these copies. Publishing the
    // emptied records then takes the last results off the pages.
    ClearCycleCopies();
    Publish();
    if (g_pRuntimeData) g_pRuntimeData->ResetMonitorMailInfo();
    if (g_pMonitorData) {
        g_pMonitorData->RecoverInterfaceLockInfo();
        g_pMonitorData->SetMonitoring(false);
    }
    return true;
}

void CMonitorMainLogic::OnGuiThread(std::function<void()> fn) {
    if (QThread::currentThread() == thread()) {
        fn();
        return;
    }
    QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
}

void CMonitorMainLogic::WaitThreadEnd() {
    // A stop ends every wait of the thread at once.
    if (m_pMonitorThread->wait(kQuickEndMs)) return;
    QCoreApplication* app = QCoreApplication::instance();
    // A bar needs a QApplication and the application's own thread; otherwise this is a plain wait.
    if (!qobject_cast<QApplication*>(app) || QThread::currentThread() != app->thread()) {
        m_pMonitorThread->wait();
        return;
    }
    // Inside a device command, which runs to its end: the bar moves until
    // the thread has ended.
    CCustomProgressbar bar(QApplication::activeWindow(), false);
    bar.setLabelText(tr("正在停止监控，请稍等。"));
    bar.SetValue(1);
    CMonitorThread* thread = m_pMonitorThread.get();
    RunBesideBar(&bar, [thread](const std::function<void(int)>& report) {
        // Each 100 ms without an end adds 2 percent: 1, 3, 5 and so on up to 95 after 47 steps,
        // about 4.7 seconds. There it stays until the thread ends.
        for (int percent = 1; !thread->wait(kBarStepMs);)
            report(percent = std::min(95, percent + 2));
        return true;
    });
    bar.End();
}

bool CMonitorMainLogic::MonitorPause() {
    m_pMonitorThread->PauseThread();
    return true;
}

bool CMonitorMainLogic::MonitorRestore() {
    m_pMonitorThread->ContinueThread();
    return true;
}

bool CMonitorMainLogic::MonitorRefresh() {
    m_pMonitorThread->RefreshThread();
    return true;
}

bool CMonitorMainLogic::IsMonitoring() const {
    // Monitoring means that the thread runs, not that the flag in g_pMonitorData is set;
    // EvaluateAndPublish relies on this.
    return m_pMonitorThread->isRunning();
}

void CMonitorMainLogic::BindRefresh(IMonitorRefreshWnd* wnd) {
    // A window bound twice is refreshed twice; a null entry is skipped at the refresh.
    m_refreshWnds.append(wnd);
}

void CMonitorMainLogic::BindRefreshWnd() {
    // A window's refresh may bind another one: the list is copied first.
    const QList<IMonitorRefreshWnd*> wnds = m_refreshWnds;
    for (IMonitorRefreshWnd* w : wnds)
        if (w) w->MonitorRefreshWnd();
}

void CMonitorMainLogic::ClearCycleCopies() {
    m_detectData.SetToDefault();
    m_warningData.SetToDefault();
    m_rcvShowData.SetToDefault();
    m_tipsData.SetToDefault();
}

void CMonitorMainLogic::EvaluateAndPublish() {
    if (IsMonitoring()) {
        MakeNewWarningData();
        UpdateMonitorDatas();
    } else {
        // A detection made while the thread is not running publishes empty records, the detection
        // itself included.
        ClearCycleCopies();
    }
    Publish();
}

void CMonitorMainLogic::Publish() {
    if (!g_pMonitorData) return;
    g_pMonitorData->SetDetectData(m_detectData);
    g_pMonitorData->SetInterfaceData(m_interfaceData);
    g_pMonitorData->SetWarningData(m_warningData);
    g_pMonitorData->SetRcvShowData(m_rcvShowData);
    g_pMonitorData->SetTipData(m_tipsData);
}

void CMonitorMainLogic::UpdateDetectData(bool noRefreshSignal) {
    {
        QMutexLocker lock(&m_cycleMutex);
        // The flag spans the reading of the devices only and drops before the evaluation, while
        // the mutex is still held.
        m_bDataUpdating = true;
        const bool star = StarNetAddressing(*m_pDevices);
        // The IP array has to be current before the loop below turns sender indices into
        // addresses.
        if (star && g_pRuntimeData) g_pRuntimeData->UpdateIPArray();
        m_detectData.SetToDefault();
        m_detectData.SetStarLink(m_pDevices->CurDeviceSetIsStarNetLnk());
        const bool demo = g_pProjectData && g_pProjectData->GetDemoModeEnable();
        const int senders = g_pProjectData ? g_pProjectData->GetSenderCount() : 0;
        for (int i = 0; i < senders; ++i) {
            unsigned int address = 0;
            if (g_pRuntimeData)
                address = star ? g_pRuntimeData->GetSenderIDbyIndexForNotSpecifyIP(i)
                               : g_pRuntimeData->GetSenderIDbyIndex(i, false);
            // In demo mode the senders are recorded without asking whether they are online.
            if (!demo && !m_pDevices->IsSenderOnline(address)) continue;
            auto* record = new SDetectSenderData;
            m_pDevices->CopySenderToMonitor(i, *record);
            // The key is the ID that the copy has just filled in, so the copy must come first.
            m_detectData.AddSenderData(record->senderID, record);
        }
        const int cards = m_pDevices->GetRcvCount();
        for (int k = 0; k < cards; ++k) {
            auto* record = new SDetectReceiverData;
            m_pDevices->CopyRcvToMonitor(k, *record);
            m_detectData.AddRcvData(record->senderID, record->portIndex, record->connectionIndex,
                                    record);
        }
        m_bDataUpdating = false;
        EvaluateAndPublish();
    }
    if (!noRefreshSignal) emit MonitorFinishRefresh();
}

void CMonitorMainLogic::UpdateInterfaceData(const CMonitorInterfaceData& data) {
    {
        QMutexLocker lock(&m_cycleMutex);
        m_interfaceData = data;
        // Judges the last detection again under the new settings; no device is read.
        EvaluateAndPublish();
    }
    emit MonitorFinishRefresh();
}

void CMonitorMainLogic::ResetInterfaceData() {
    QMutexLocker lock(&m_cycleMutex);
    // Takes the published settings back into the working copy without evaluating or signalling.
    if (g_pMonitorData) g_pMonitorData->GetInterfaceData(m_interfaceData);
}

void CMonitorMainLogic::UpdateMonitorDatas() {
    m_tipsData.SetToDefault();
    m_rcvShowData.SetToDefault();
    auto* root = new CDataRefreshRoot;
    root->InitData(&m_detectData, &m_interfaceData, &m_warningData, &m_rcvShowData, &m_tipsData);
    // The job holds pointers to the working copies; the call returns when the texts are done, so
    // the records do not change under it.
    RunMonitorWorkers({root});
}

QDateTime CMonitorMainLogic::Now() {
    return QDateTime::fromMSecsSinceEpoch(m_pClock->NowMs());
}

QString CMonitorMainLogic::GetCurrentLogFile() {
    const QDate day = Now().date();
    const QString path =
        CConstantData::GetMonitoringRecordPath() +
        QString::asprintf("cpf_%04d-%02d-%02d.txt", day.year(), day.month(), day.day());
    // An existing file is kept as it is: the truncating open below is reached only when there is
    // none.
    if (QFile::exists(path)) return path;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return QString();
    return path;
}

void CMonitorMainLogic::AppendLog(const QString& block) {
    // Asked for again on each block, so a run that passes midnight goes on in the next day's file.
    const QString path = GetCurrentLogFile();
    if (path.isEmpty()) return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) return;
    file.write(block.toUtf8());
}

void CMonitorMainLogic::StartMonitorLog() {
    AppendLog(Now().toString("HH:mm:ss") + "\t" + tr("[状态通知]") + "\n\t" + tr("新一轮监控启动") +
              "\n\n");
}

void CMonitorMainLogic::FinishMonitorLog() {
    AppendLog(Now().toString("HH:mm:ss") + "\t" + tr("[状态通知]") + "\n\t" + tr("本轮监控结束") +
              "\n\n\n");
}
