#pragma once
// One detection of the monitoring on a thread of its own, reused for every
// cycle. Its finish is recorded under the monitoring thread's mutex and
// wakes that thread's condition, so a finish that comes before the
// monitoring thread waits is not missed.
#include <QMutex>
#include <QThread>
#include <QWaitCondition>
#include <atomic>

#include "DevlogicExport.h"

class IMonitorDevices;

class DEVLOGIC_EXPORT CDetectThread : public QThread {
public:
    CDetectThread(QMutex& monitorMutex, QWaitCondition& monitorCondition);
    ~CDetectThread() override;

    // With the monitoring thread's mutex held and the previous run ended:
    // marks the detection as not done and starts it.
    void Begin(IMonitorDevices& devices);
    // With the monitoring thread's mutex held.
    bool IsDone() const { return m_bDone; }

    // Requests are recorded; a detection in progress always runs to its end.
    void SetPause();
    void SetContinue();
    void SetStop();

protected:
    void run() override;
    virtual void Detect(IMonitorDevices& devices) = 0;

private:
    QMutex& m_monitorMutex;
    QWaitCondition& m_monitorCondition;
    QMutex m_mutex;
    QWaitCondition m_condition;
    std::atomic<bool> m_bPause{false};
    std::atomic<bool> m_bStop{false};
    bool m_bDone = true;
    IMonitorDevices* m_pDevices = nullptr;
};
