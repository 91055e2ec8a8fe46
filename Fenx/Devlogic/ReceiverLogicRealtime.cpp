// The real-time connection: each layout edit queues its (sender, port) and
// one worker on the global thread pool sends the connection without saving.
#include <QThread>
#include <QtConcurrent>

#include "ConfigData.h"
#include "DevlogicGlobal.h"
#include "LayoutProject.h"
#include "ProjectData.h"
#include "ReceiverLogic.h"
#include "ResultCode.h"
#include "Sender.h"
#include "SenderLogic.h"

namespace {

bool SendAfterModify() {
    return g_pConfigData && g_pConfigData->IsSendAfterMofifyEnable();
}

// Nothing is pending once the queue is empty: a detection waiting for the
// worker to go idle would otherwise wait for good after a disable.
void EmptyQueue(SRealTimeCnnt& rt) {
    QMutexLocker lock(&rt.mutex);
    rt.count = 0;
    rt.pending = false;
    rt.project.reset();
}

}  // namespace

void CReceiverLogic::RealConnectionOpen(int sender) {
    if (!SendAfterModify()) return;
    if (sender != -1 || !g_pProjectData) {
        RealConnectionEnable(true);
        return;
    }
    const int current = g_pProjectData->GetCurSenderIndex();
    g_pProjectData->SetCurrentSender(-1);
    RealConnectionEnable(true);
    g_pProjectData->SetCurrentSender(current);
}

bool CReceiverLogic::RealConnectionEnable(bool enable) {
    SRealTimeCnnt& rt = *m_pRealTime;
    if (!enable) {
        rt.enabled = false;
        for (int i = 0; i < 100 && rt.running; ++i) QThread::msleep(10);
        EmptyQueue(rt);
        return true;
    }
    if (!SendAfterModify()) return true;
    int sender = g_pProjectData ? g_pProjectData->GetCurSenderIndexForRtCnnt() : -1;
    int port = -1;
    if (sender != -1 && g_pProjectData) {
        port = g_pProjectData->GetCurPortIndex();
        CSender* s = g_pProjectData->GetSender(sender);
        if (s && s->IsSelectMultiPortTile(-1)) port = -1;
    }
    // The worker reads this copy, never the cabinets the page edits.
    std::shared_ptr<CLayoutProject> copy(CLayoutProject::Snapshot());
    if (!rt.mutex.tryLock()) return false;
    bool found = false;
    for (int i = 0; i < rt.count && !found; ++i)
        found = rt.queue[i][0] == sender && rt.queue[i][1] == port;
    if (!found && rt.count < SRealTimeCnnt::kQueueSize) {
        rt.queue[rt.count][0] = sender;
        rt.queue[rt.count][1] = port;
        ++rt.count;
    }
    rt.project = copy;
    // Whether a worker is still there is decided under the mutex, as the
    // worker decides to leave under it: a request made while a slow send
    // finishes after a disable is taken by that worker, never dropped.
    rt.enabled = true;
    rt.pending = true;
    const bool start = !rt.running;
    rt.running = true;
    rt.mutex.unlock();
    if (start) {
        std::shared_ptr<SRealTimeCnnt> keep = m_pRealTime;
        m_worker = QtConcurrent::run([this, keep] { RealConnectionThread(nullptr); });
    }
    return true;
}

bool CReceiverLogic::IsRealtimeCnntSending() {
    SRealTimeCnnt* rt = m_pRealTime.get();
    if (!rt) return false;
    QMutexLocker lock(&rt->mutex);
    return rt->sending.load() || rt->pending.load();
}

uint32_t CReceiverLogic::RealConnectionThread(void*) {
    SRealTimeCnnt& rt = *m_pRealTime;
    for (;;) {
        if (!rt.enabled) {
            // Leave only when no request re-enabled the task meanwhile.
            if (!rt.mutex.tryLock()) continue;
            if (rt.enabled) {
                rt.mutex.unlock();
                continue;
            }
            rt.count = 0;
            rt.pending = false;
            rt.project.reset();
            rt.running = false;
            rt.mutex.unlock();
            return 0;
        }
        if (!rt.pending) {
            QThread::msleep(10);
            continue;
        }
        if (!rt.mutex.tryLock()) continue;
        if (rt.count == 0) {
            rt.pending = false;
            rt.mutex.unlock();
            continue;
        }
        int sender = rt.queue[0][0], port = rt.queue[0][1];
        for (int i = 1; i < rt.count; ++i) {
            rt.queue[i - 1][0] = rt.queue[i][0];
            rt.queue[i - 1][1] = rt.queue[i][1];
        }
        --rt.count;
        std::shared_ptr<CLayoutProject> project = rt.project;
        rt.sending = true;
        rt.mutex.unlock();
        if (project) {
            if (g_pSenderLogic && (g_pSenderLogic->IsSenderOnline(sender) ||
                                   (sender == -1 && g_pSenderLogic->GetSenderCount() >= 1))) {
                if (g_pConfigData && g_pConfigData->IsEnableRotate())
                    SaveRotateConnectionOn(*project, sender, port);
                else
                    SavePortConnectionOn(*project, sender, port, nullptr, false);
            }
        }
        rt.sending = false;
    }
}

uint32_t CReceiverLogic::SendCurPortModifyConnection(int* sender, int* port) {
    const int s = sender ? *sender : (g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1);
    const int p = port ? *port : (g_pProjectData ? g_pProjectData->GetCurPortIndex() : -1);
    if (!g_pSenderLogic) return RC_GENERAL_FAILURE;
    if (!g_pSenderLogic->IsSenderOnline(s)) {
        if (s != -1) return RC_GENERAL_FAILURE;
        if (g_pSenderLogic->GetSenderCount() < 1) return RC_GENERAL_FAILURE;
    }
    if (g_pConfigData && g_pConfigData->IsEnableRotate()) return SaveRotateConnection(s, p);
    return SavePortConnection(s, p, nullptr, false);
}

void CReceiverLogic::StopRealTime() {
    SRealTimeCnnt& rt = *m_pRealTime;
    rt.enabled = false;
    for (int i = 0; i < 100 && rt.running; ++i) QThread::msleep(10);
    EmptyQueue(rt);
    // The worker works on this object: it must have left before the object
    // goes, even when its last send takes longer than the wait above.
    m_worker.waitForFinished();
}
