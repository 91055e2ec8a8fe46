#pragma once
// The clock of screen monitoring: a first full detection, then one sender
// and one receiver detection per interval, measured start to start, each
// handed to the cycle driver. The GUI thread starts, pauses, resumes,
// hurries and stops it; every request wakes the one wait point.
#include <QMutex>
#include <QThread>
#include <QWaitCondition>
#include <atomic>
#include <memory>

#include "DevlogicExport.h"

class CDetectThread;
class CMonitorMainLogic;
struct SDetectRead;

class DEVLOGIC_EXPORT CMonitorThread final : public QThread {
public:
    explicit CMonitorThread(CMonitorMainLogic& owner);
    ~CMonitorThread() override;

    void BeginThread();
    void PauseThread();
    void ContinueThread();
    // Starts the next detection at once, but only from the interval wait;
    // in any other state the request is dropped.
    void RefreshThread();
    void StopThread();
    // Waits for the detection threads too; a detection is never cut short.
    void WaitDetections();

protected:
    void run() override;

private:
    // The project takes what the sender detection read, and the port count
    // of the copy, on the GUI thread: the window paints it meanwhile.
    void ApplySenderRead(const SDetectRead& read);
    void CopySenderRecords();
    // Waits ms on the clock; false when a stop ended it.
    bool WaitUnlessStopped(int64_t ms);
    // False when a stop ended the pause.
    bool WaitWhilePaused();
    // False when a stop ended the wait for the detection.
    bool AwaitDetection(CDetectThread& detection);

    CMonitorMainLogic& m_owner;
    QMutex m_mutex;
    QWaitCondition m_condition;
    std::atomic<bool> m_bWaiting{false};
    std::atomic<bool> m_bPause{false};
    std::atomic<bool> m_bStop{false};
    // Counts requests, so that a wait can tell a request from a finish.
    unsigned m_requests = 0;
    std::unique_ptr<CDetectThread> m_pDetectSender;
    std::unique_ptr<CDetectThread> m_pDetectReceiver;
};
