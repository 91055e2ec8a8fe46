/*
 * Begin() resets the flags and starts the thread; run() makes one Detect() call, then reports
 * completion to the monitoring thread.
 */
#include "DetectThread.h"

#include <QMutexLocker>

CDetectThread::CDetectThread(QMutex& monitorMutex, QWaitCondition& monitorCondition)
    : m_monitorMutex(monitorMutex), m_monitorCondition(monitorCondition) {}

CDetectThread::~CDetectThread() {
    wait();
}

void CDetectThread::Begin(IMonitorDevices& devices) {
    m_pDevices = &devices;
    // Cleared before start(), or a fast run could have its finish overwritten.
    m_bDone = false;
    m_bPause = false;
    m_bStop = false;
    start();
}

void CDetectThread::run() {
    if (m_pDevices) Detect(*m_pDevices);
    // Locked only after Detect() returns, so the monitoring mutex is not held during the slow
    // device reads.
    QMutexLocker lock(&m_monitorMutex);
    m_bDone = true;
    m_monitorCondition.wakeAll();
}

void CDetectThread::SetPause() {
    QMutexLocker lock(&m_mutex);
    m_bPause = true;
    m_condition.wakeAll();
}

void CDetectThread::SetContinue() {
    QMutexLocker lock(&m_mutex);
    m_bPause = false;
    m_condition.wakeAll();
}

void CDetectThread::SetStop() {
    QMutexLocker lock(&m_mutex);
    m_bStop = true;
    m_condition.wakeAll();
}
