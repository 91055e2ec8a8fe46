#include "MonitorThread.h"

#include <QMutexLocker>
#include <algorithm>

#include "DetectReceiverThread.h"
#include "DetectSenderThread.h"
#include "DevlogicGlobal.h"
#include "IMonitorClock.h"
#include "IMonitorDevices.h"
#include "Monitor/MonitorData.h"
#include "MonitorMainLogic.h"
#include "RuntimeData.h"

CMonitorThread::CMonitorThread(CMonitorMainLogic& owner)
    : m_owner(owner),
      m_pDetectSender(new CDetectSenderThread(m_mutex, m_condition)),
      m_pDetectReceiver(new CDetectReceiverThread(m_mutex, m_condition)) {}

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

bool CMonitorThread::WaitWhilePaused() {
    QMutexLocker lock(&m_mutex);
    while (m_bPause && !m_bStop) m_owner.Clock().Wait(m_condition, m_mutex, -1);
    return !m_bStop;
}

bool CMonitorThread::AwaitDetection(CDetectThread& detection) {
    IMonitorClock& clock = m_owner.Clock();
    // A detection left running by a stop ends before it starts again; its
    // end takes the mutex, so this wait comes first.
    detection.wait();
    QMutexLocker lock(&m_mutex);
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
    devices.DetectAllSender();
    devices.CopySenderDataFromHw();
    devices.DetectAllReceivers();
    devices.CopyRcvDataFromHw();
    m_owner.UpdateDetectData(false);
    if (g_pRuntimeData) g_pRuntimeData->SetPreStartMonitor(false);

    clock.Sleep(2000);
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
        devices.CopySenderDataFromHw();
        devices.CopyRcvDataFromHw();
        m_owner.UpdateDetectData(false);
    }
}
