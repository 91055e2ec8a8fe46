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
using SetsQuery = int (ISenderLogic::*)(SHwDeviceSetInfo*);

QString Signature(ISenderLogic* logic, SetsQuery query) {
    if (!logic) return QString();
    const int sets = (logic->*query)(nullptr);
    if (sets <= 0) return QString();
    std::vector<SHwDeviceSetInfo> infos(size_t(sets) + 1);
    const int got = (logic->*query)(infos.data());
    QString out;
    for (int i = 0; i < got && i < sets; ++i)
        out += QString("%1/%2/%3/%4;")
                   .arg(infos[size_t(i)].id.toString())
                   .arg(infos[size_t(i)].ipAddr)
                   .arg(infos[size_t(i)].deviceType)
                   .arg(infos[size_t(i)].count);
    return out;
}
}  // namespace

QString CAutoDetectThread::DeviceSignature(ISenderLogic* logic) {
    return Signature(logic, &ISenderLogic::GetDeviceSetInfos);
}

QString CAutoDetectThread::FoundDeviceSignature(ISenderLogic* logic) {
    return Signature(logic, &ISenderLogic::GetFoundDeviceSetInfos);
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
    if (!m_pLogic || !m_pRuntime || m_pRuntime->GetStopAutoDetect()) return;
    // Each index once per drain; -1 takes the place of all of them.
    QList<int> indexes;
    bool all = false;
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
        const QString now = DeviceSignature(m_pLogic);
        bool changed = false;
        {
            QMutexLocker lock(&m_mutex);
            changed = m_bKnown && now != m_known;
            m_known = now;
            m_bKnown = true;
        }
        if (changed) emit DevicesChanged(m_pLogic->GetDeviceSetInfos(nullptr));
        emit RoundDone(rounds);
    }
}
