/*
 * Runs a wait-then-round loop on its own thread: each round drains the queued one-off requests,
 * then searches for senders and compares a text signature of the device sets with the remembered
 * one. The GUI thread steers it through atomic flags and replaces the signature under m_mutex,
 * which also guards the wake-up that ends the loop.
 */
#include "AutoDetectThread.h"

#include <QMutexLocker>
#include <vector>

#include "ISenderLogic.h"
#include "RuntimeData.h"
#include "SenderLogicDefine.h"

CAutoDetectThread::CAutoDetectThread(ISenderLogic* logic, CRuntimeData* runtime, QObject* parent)
    : QThread(parent), m_pLogic(logic), m_pRuntime(runtime) {
    qRegisterMetaType<QList<int>>("QList<int>");
}

CAutoDetectThread::~CAutoDetectThread() {
    Stop();
}

void CAutoDetectThread::Stop() {
    {
        QMutexLocker lock(&m_mutex);
        // Set under the mutex so the wake-up cannot fall between WaitInterval's check of the flag
        // and its wait, which would delay the stop by a whole interval.
        m_bStop.store(true);
        m_wake.wakeAll();
    }
    if (isRunning()) wait();
}

void CAutoDetectThread::SetKnownDevices(const QString& signature) {
    QMutexLocker lock(&m_mutex);
    m_known = signature;
    m_bKnown = true;
}

namespace {
QString Signature(const std::vector<SHwDeviceSetInfo>& sets) {
    QString out;
    // The order of the list counts: the same sets in another order give another text.
    for (const SHwDeviceSetInfo& s : sets)
        out += QString("%1/%2/%3/%4;")
                   .arg(s.id.toString())
                   .arg(s.ipAddr)
                   .arg(s.deviceType)
                   .arg(s.count);
    return out;
}
}  // namespace

QString CAutoDetectThread::DeviceSignature(ISenderLogic* logic) {
    return logic ? Signature(logic->GetDeviceSetList()) : QString();
}

QString CAutoDetectThread::FoundDeviceSignature(ISenderLogic* logic) {
    return logic ? Signature(logic->GetFoundDeviceSetList()) : QString();
}

bool CAutoDetectThread::WaitInterval(int ms) {
    if (m_waiter) return m_waiter(ms) && !m_bStop.load();
    QMutexLocker lock(&m_mutex);
    if (m_bStop.load()) return false;
    m_wake.wait(&m_mutex, ulong(ms));
    return !m_bStop.load();
}

void CAutoDetectThread::run() {
    while (WaitInterval(kIntervalMs)) Round();
}

void CAutoDetectThread::Round() {
    // A pause returns before the drain, so requests stay queued.
    if (!m_pLogic || !m_pRuntime || m_pRuntime->GetStopAutoDetect()) return;
    // Each index once per drain; -1 takes the place of all of them.
    QList<int> indexes;
    bool all = false;
    // -2 marks the empty queue. Requests 3, 1, 3 give {3, 1}; with a -1 among them they give {-1}.
    for (int index = m_pRuntime->GetNeedOneDetectIdx(); index != -2;
         index = m_pRuntime->GetNeedOneDetectIdx()) {
        if (index == -1)
            all = true;
        else if (!indexes.contains(index))
            indexes << index;
    }
    if (all) indexes = {-1};
    if (!indexes.isEmpty()) emit OneDetectRequested(indexes);

    if (m_bDiscovery.load() && !m_bBusy.load() && !m_pLogic->IsDetecting()) {
        unsigned int duplicates[256] = {};
        int duplicateCount = 0;
        m_pLogic->DeviceSetDiscovery(nullptr, duplicates, duplicateCount);
        const int rounds = ++m_nRounds;
        if (m_bDemo.load()) {
            emit DemoRoundDone(FoundDeviceSignature(m_pLogic));
            emit RoundDone(rounds);
            return;
        }
        const std::vector<SHwDeviceSetInfo> sets = m_pLogic->GetDeviceSetList();
        const QString now = Signature(sets);
        bool changed = false;
        {
            QMutexLocker lock(&m_mutex);
            // Without a remembered signature the round only records one and reports nothing.
            changed = m_bKnown && now != m_known;
            m_known = now;
            m_bKnown = true;
        }
        if (changed) emit DevicesChanged(int(sets.size()));
        emit RoundDone(rounds);
    }
}
