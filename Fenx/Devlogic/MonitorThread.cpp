#include "MonitorThread.h"

#include <QMutexLocker>
#include <algorithm>

#include "DetectReceiverThread.h"
#include "DetectSenderThread.h"
#include "DevlogicGlobal.h"
#include "IMonitorClock.h"
#include "IMonitorDevices.h"
#include "ISenderLogic.h"
#include "Monitor/MonitorData.h"
#include "MonitorMainLogic.h"
#include "RuntimeData.h"

CMonitorThread::CMonitorThread(CMonitorMainLogic& owner)
    : m_owner(owner), m_pDetectReceiver(new CDetectReceiverThread(m_mutex, m_condition)) {
    auto* sender = new CDetectSenderThread(m_mutex, m_condition);
    sender->SetOnRead([this](const SDetectRead& read) { ApplySenderRead(read); });
    m_pDetectSender.reset(sender);
}

CMonitorThread::~CMonitorThread() {
    StopThread();
    wait();
    WaitDetections();
}

void CMonitorThread::WaitDetections() {
    m_pDetectSender->wait();
    m_pDetectReceiver->wait();
}

void CMonitorThread::BeginThread() {
    m_bPause = false;
    m_bStop = false;
    start();
}

void CMonitorThread::PauseThread() {
    QMutexLocker lock(&m_mutex);
    if (m_bPause) return;
    m_bPause = true;
    ++m_requests;
    m_condition.wakeAll();
}

void CMonitorThread::ContinueThread() {
    QMutexLocker lock(&m_mutex);
    if (!m_bPause) return;
    m_bPause = false;
    ++m_requests;
    m_condition.wakeAll();
}

void CMonitorThread::RefreshThread() {
    QMutexLocker lock(&m_mutex);
    if (m_bStop || m_bPause || !m_bWaiting) return;
    ++m_requests;
    m_condition.wakeAll();
}

void CMonitorThread::StopThread() {
    QMutexLocker lock(&m_mutex);
    if (m_bStop) return;
    m_bStop = true;
    ++m_requests;
    m_condition.wakeAll();
}

void CMonitorThread::ApplySenderRead(const SDetectRead& read) {
    IMonitorDevices& devices = m_owner.Devices();
    m_owner.OnGuiThread([&devices, read] { devices.ApplySenderDetection(read); });
}

void CMonitorThread::CopySenderRecords() {
    IMonitorDevices& devices = m_owner.Devices();
    devices.CopySenderDataFromHw();
    m_owner.OnGuiThread([&devices] { devices.ApplySenderCopy(); });
}

bool CMonitorThread::WaitUnlessStopped(int64_t ms) {
    IMonitorClock& clock = m_owner.Clock();
    QMutexLocker lock(&m_mutex);
    const int64_t end = clock.NowMs() + ms;
    // Other requests wake it too; only a stop or the time ends it.
    for (int64_t left = ms; !m_bStop && left > 0; left = end - clock.NowMs())
        clock.Wait(m_condition, m_mutex, left);
    return !m_bStop;
}

bool CMonitorThread::WaitWhilePaused() {
    QMutexLocker lock(&m_mutex);
    while (m_bPause && !m_bStop) m_owner.Clock().Wait(m_condition, m_mutex, -1);
    return !m_bStop;
}

bool CMonitorThread::AwaitDetection(CDetectThread& detection) {
    IMonitorClock& clock = m_owner.Clock();
    QMutexLocker lock(&m_mutex);
    // A detection left running by a stop ends before it starts again; a
    // stop meanwhile ends this wait too.
    while (!detection.IsDone() && !m_bStop) clock.Wait(m_condition, m_mutex, -1);
    if (m_bStop) return false;
    // Done is recorded as its run ends: what is left of the thread is short,
    // and it takes no lock.
    lock.unlock();
    detection.wait();
    lock.relock();
    if (m_bStop) return false;
    detection.Begin(m_owner.Devices());
    // Until the detection has finished or a request came.
    auto waitOnce = [&] {
        const unsigned seen = m_requests;
        while (!detection.IsDone() && m_requests == seen) clock.Wait(m_condition, m_mutex, -1);
    };
    waitOnce();
    if (detection.IsDone()) return true;
    if (m_bPause) {
        detection.SetPause();
        waitOnce();
        if (detection.IsDone()) return true;
    }
    if (m_bStop) {
        detection.SetStop();
        return false;
    }
    if (!m_bPause) detection.SetContinue();
    return true;
}

void CMonitorThread::run() {
    IMonitorDevices& devices = m_owner.Devices();
    IMonitorClock& clock = m_owner.Clock();
    if (g_pRuntimeData) g_pRuntimeData->SetPreStartMonitor(true);
    // The device commands run to their end; a stop skips the steps after.
    if (!m_bStop) ApplySenderRead(devices.DetectAllSender());
    if (!m_bStop) CopySenderRecords();
    if (!m_bStop) devices.DetectAllReceivers();
    if (!m_bStop) devices.CopyRcvDataFromHw();
    if (!m_bStop) m_owner.UpdateDetectData(false);
    if (g_pRuntimeData) g_pRuntimeData->SetPreStartMonitor(false);

    // The settle; a stop ends it at once, the window waits on it in Stop.
    if (!WaitUnlessStopped(2000)) return;
    int64_t cycleStart = clock.NowMs();
    bool first = true;
    while (!m_bStop) {
        if (m_bPause && !WaitWhilePaused()) break;
        CMonitorInterfaceData settings;
        if (g_pMonitorData) g_pMonitorData->GetInterfaceData(settings);
        const int64_t interval = int64_t(settings.GetIntervalTime()) * 1000;
        const int64_t remaining =
            first ? 0 : std::max<int64_t>(0, cycleStart + interval - clock.NowMs());
        first = false;
        bool woken = false;
        if (remaining > 0) {
            QMutexLocker lock(&m_mutex);
            if (!m_bStop && !m_bPause) {
                m_bWaiting = true;
                // A wake that meets the time-out can be reported as one: the
                // request count tells.
                const unsigned seen = m_requests;
                woken = clock.Wait(m_condition, m_mutex, remaining) || m_requests != seen;
                m_bWaiting = false;
            } else {
                woken = true;  // a request came before the wait began
            }
        }
        if (woken) {
            if (m_bStop) break;
            if (m_bPause && !WaitWhilePaused()) break;
        }
        cycleStart = clock.NowMs();
        if (!AwaitDetection(*m_pDetectSender)) break;
        if (!AwaitDetection(*m_pDetectReceiver)) break;
        CopySenderRecords();
        devices.CopyRcvDataFromHw();
        m_owner.UpdateDetectData(false);
    }
}
