#include "SingelColoMearsureThread.h"

#include <QMutexLocker>

#include "MeterClock.h"
#include "SingleColorMeasurement.h"

CSingelColoMearsureThread::CSingelColoMearsureThread() : QThread(nullptr) {
    for (std::atomic<int32_t>& e : m_events) e = 0;
}

void CSingelColoMearsureThread::SetMeasurement(CSingleColorMeasurement* measurement) {
    m_pMeasurement = measurement;
}

void CSingelColoMearsureThread::SetMeasuring(bool running) {
    QMutexLocker lock(&m_runningMutex);
    m_bRunning = running;
}

bool CSingelColoMearsureThread::IsMeasuring() {
    QMutexLocker lock(&m_runningMutex);
    return m_bRunning;
}

void CSingelColoMearsureThread::SetMeasureStatus(enChromameterMesureStatus status) {
    QMutexLocker lock(&m_statusMutex);
    m_nStatus = status;
}

void CSingelColoMearsureThread::AddMeasureEvent(int event) {
    if (event < 0 || event >= kEventCount) return;
    {
        QMutexLocker lock(&m_eventMutex);
        ++m_events[event];
    }
    Wake();
}

void CSingelColoMearsureThread::Wake() {
    // Taken so that the worker cannot miss a wake between its look at the
    // counters and its wait.
    std::lock_guard<std::mutex> lock(m_condMutex);
    m_cond.notify_all();
}

void CSingelColoMearsureThread::End() {
    {
        QMutexLocker lock(&m_runningMutex);
        m_bEnd = true;
        m_bRunning = false;
    }
    Wake();
}

void CSingelColoMearsureThread::ClearEvents() {
    QMutexLocker lock(&m_eventMutex);
    for (std::atomic<int32_t>& e : m_events) e = 0;
}

bool CSingelColoMearsureThread::HasEvents() {
    QMutexLocker lock(&m_eventMutex);
    for (const std::atomic<int32_t>& e : m_events) {
        if (e > 0) return true;
    }
    return false;
}

int CSingelColoMearsureThread::TakeEvent() {
    QMutexLocker lock(&m_eventMutex);
    for (int e : {kQuit, kMeasure, kReport, kDone, kAbort}) {
        if (m_events[e] > 0) {
            --m_events[e];
            return e;
        }
    }
    return -1;
}

void CSingelColoMearsureThread::run() {
    IMeterClock& clock = GetMeterClock();
    std::unique_lock<std::mutex> lock(m_condMutex);
    for (;;) {
        {
            QMutexLocker running(&m_runningMutex);
            if (m_bEnd) break;
        }
        if (!IsMeasuring() || !HasEvents()) {
            // Nothing to wait a quiet period for.
            m_cond.wait(lock);
            continue;
        }
        // An event is handled once 500 ms passed without a further wake-up.
        if (!clock.WaitQuiet(m_cond, lock, kQuietMs)) continue;
        if (!IsMeasuring()) continue;
        const int event = TakeEvent();
        if (event < 0) continue;
        if (event == kQuit) {
            SetMeasuring(false);
            continue;
        }
        lock.unlock();
        if (m_pMeasurement != nullptr) m_pMeasurement->HandleEvent(event);
        lock.lock();
    }
}
