#include "Cas40Thread.h"

#include <QMutexLocker>

#include "LumavexCas40.h"

QMutex CCas40Thread::m_mutex;

CCas40Thread::CCas40Thread() : QThread(nullptr) {}

bool CCas40Thread::IsCurrent() const {
    return QThread::currentThread() == this;
}

void CCas40Thread::SetDevice(void* device) {
    m_pDevice = static_cast<CLumavexCas40*>(device);
}

// The worker holds the mutex through a measurement and its callbacks, so a
// watcher that asks for the next measurement from a callback must not take it
// again.
#define CAS40_LOCK() QMutexLocker lock(IsCurrent() ? nullptr : &m_mutex)

void CCas40Thread::SetStop(bool stop) {
    CAS40_LOCK();
    m_bStop = stop;
    m_wake.wakeAll();
}

void CCas40Thread::SetEnd(bool end) {
    CAS40_LOCK();
    m_bEnd = end;
    m_wake.wakeAll();
}

bool CCas40Thread::IsEnded() {
    CAS40_LOCK();
    return m_bEnd;
}

void CCas40Thread::run() {
    QMutexLocker lock(&m_mutex);
    while (!m_bEnd) {
        if (m_bStop) {
            m_wake.wait(&m_mutex);
            continue;
        }
        // Taken before it runs, so that a request made meanwhile is kept.
        m_bStop = true;
        if (m_pDevice != nullptr) m_pDevice->RunMeasurement();
    }
}
