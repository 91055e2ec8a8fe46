#pragma once
// The worker of a single-colour measurement: handles one event after each
// quiet 500 ms. It idles while no measurement runs and lives until End, so
// that a measurement can be started again after one ended.
#include <QMutex>
#include <QThread>
#include <atomic>
#include <condition_variable>
#include <mutex>

#include "MeasureDefine.h"

class CSingleColorMeasurement;

class CSingelColoMearsureThread : public QThread {
public:
    enum EEvent { kMeasure = 0, kReport = 1, kDone = 2, kAbort = 3, kQuit = 4, kEventCount = 5 };
    static constexpr int kQuietMs = 500;

    CSingelColoMearsureThread();

    void SetMeasurement(CSingleColorMeasurement* measurement);
    void SetMeasuring(bool running);
    bool IsMeasuring();
    void SetMeasureStatus(enChromameterMesureStatus status);
    int32_t GetMeasureStatus() const { return m_nStatus.load(); }
    void AddMeasureEvent(int event);
    // Wakes the worker so that it sees running cleared.
    void Wake();
    // Ends the worker for good; it idles between measurements until then.
    void End();
    void ClearEvents();

protected:
    void run() override;

private:
    bool HasEvents();
    int TakeEvent();  // -1 when none

    CSingleColorMeasurement* m_pMeasurement = nullptr;
    std::condition_variable m_cond;
    std::mutex m_condMutex;
    bool m_bRunning = true;
    bool m_bEnd = false;
    std::atomic<int32_t> m_events[kEventCount];
    std::atomic<int32_t> m_nStatus{enMesureIdle};
    QMutex m_runningMutex;
    QMutex m_statusMutex;
    QMutex m_eventMutex;
};
