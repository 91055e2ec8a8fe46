/*
 * Keeps the watcher list behind a lazily created singleton and passes meter events on to it. Each
 * Notify method takes a copy through Watchers and calls back on the notifying thread with the list
 * unlocked.
 */
#include "MinoltaVistor.h"

CMinoltaVistor* CMinoltaVistor::m_pInstance = nullptr;
// Its destructor frees the singleton when static objects are destroyed.
CMinoltaVistor::CLear CMinoltaVistor::m_clear;

namespace {
// Guards creation of the instance, which m_mutex cannot do as it lives inside that instance.
std::mutex g_instanceMutex;
}  // namespace

CMinoltaVistor::CLear::~CLear() {
    delete m_pInstance;
    m_pInstance = nullptr;
}

CMinoltaVistor* CMinoltaVistor::GetInstance() {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (m_pInstance == nullptr) m_pInstance = new CMinoltaVistor();
    return m_pInstance;
}

void CMinoltaVistor::Add(IMinoltaWatcher* watcher) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (watcher != nullptr && !m_watchers.contains(watcher)) m_watchers.append(watcher);
}

void CMinoltaVistor::Remove(IMinoltaWatcher* watcher) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // One removal is enough because Add refuses duplicates; an unknown pointer changes nothing.
    m_watchers.removeOne(watcher);
}

QList<IMinoltaWatcher*> CMinoltaVistor::Watchers() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A watcher removed during a round of callbacks is still in that round's copy, so it must stay
    // alive until the round ends.
    return m_watchers;
}

void CMinoltaVistor::NotifyMeasureFinish() {
    for (IMinoltaWatcher* w : Watchers()) w->OnMeasureFinish();
}

void CMinoltaVistor::NotifyMeasureFailed(unsigned long code) {
    for (IMinoltaWatcher* w : Watchers()) w->OnMeasureFailed(code);
}

void CMinoltaVistor::NotifyConnected() {
    for (IMinoltaWatcher* w : Watchers()) w->OnMinoltaConnected();
}

void CMinoltaVistor::NotifyDisconnected() {
    for (IMinoltaWatcher* w : Watchers()) w->OnMinoltaDisconnected();
}

void CMinoltaVistor::NotifyZeroCaliFinished(unsigned long code) {
    for (IMinoltaWatcher* w : Watchers()) w->OnZeroCaliFinished(code);
}
