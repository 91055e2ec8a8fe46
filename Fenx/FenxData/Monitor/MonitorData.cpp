#include "MonitorData.h"

#include "ConfigData.h"
#include "FenxData.h"

CMonitorData::CMonitorData() : m_pLock(new QReadWriteLock(QReadWriteLock::Recursive)) {}

CMonitorData::~CMonitorData() {
    delete m_pLock;
    m_pLock = nullptr;
}

void CMonitorData::ResetRecords() {
    m_detectData.SetToDefault();
    m_warningData.SetToDefault();
    m_rcvShowData.SetToDefault();
    m_tipsData.SetToDefault();
    m_mailFailure.clear();
}

void CMonitorData::SetToDefault() {
    QWriteLocker lock(m_pLock);
    ResetRecords();
    m_interfaceData.SetToDefault();
    m_bVideoVersion = false;
}

void CMonitorData::SetToDefaultForVideo() {
    QWriteLocker lock(m_pLock);
    ResetRecords();
    m_interfaceData.SetToDefaultForVideo();
    m_bVideoVersion = true;
}

void CMonitorData::SetMonitoring(bool running) {
    QWriteLocker lock(m_pLock);
    m_bMonitorRunning = running;
}

bool CMonitorData::IsMonitoring() const {
    QReadLocker lock(m_pLock);
    return m_bMonitorRunning;
}

void CMonitorData::StoreInterfaceLockInfo() {
    CConfigData* config = GetConfigData();
    m_readOnlyInfo.clear();
    if (!config) return;
    QList<QPair<EInterfaceDlg, bool>> locks;
    for (int page = enDeviceInfoDlg; page <= enProjectSelectDlg; ++page) {
        m_readOnlyInfo.insert(page, config->IsInterfaceLocked(static_cast<EInterfaceDlg>(page)));
        locks.append({static_cast<EInterfaceDlg>(page), true});
    }
    config->SetInterfacesReadOnly(locks);
}

void CMonitorData::RecoverInterfaceLockInfo() {
    CConfigData* config = GetConfigData();
    if (!config) return;
    QList<QPair<EInterfaceDlg, bool>> locks;
    for (int page = enDeviceInfoDlg; page <= enProjectSelectDlg; ++page)
        locks.append({static_cast<EInterfaceDlg>(page), m_readOnlyInfo.value(page, false)});
    config->SetInterfacesReadOnly(locks);
}

bool CMonitorData::GetInterfaceReadOnly(int page) {
    if (page < 0) return false;
    return m_readOnlyInfo[static_cast<uint32_t>(page)];
}

void CMonitorData::SetInterfaceReadOnlyInfo(int page, bool readOnly) {
    if (page < enDeviceInfoDlg || page > enProjectSelectDlg) return;
    m_readOnlyInfo[static_cast<uint32_t>(page)] = readOnly;
}

namespace {
// Every exchange copies the whole record under the store's lock.
template <class T>
void StoreLocked(QReadWriteLock* pLock, T& record, const T& data) {
    QWriteLocker lock(pLock);
    record = data;
}

template <class T>
void LoadLocked(QReadWriteLock* pLock, const T& record, T& data) {
    QReadLocker lock(pLock);
    data = record;
}
}  // namespace

void CMonitorData::SetDetectData(const CMonitorDetectData& data) {
    StoreLocked(m_pLock, m_detectData, data);
}

void CMonitorData::GetDetectData(CMonitorDetectData& data) const {
    LoadLocked(m_pLock, m_detectData, data);
}

void CMonitorData::SetInterfaceData(const CMonitorInterfaceData& data) {
    StoreLocked(m_pLock, m_interfaceData, data);
}

void CMonitorData::GetInterfaceData(CMonitorInterfaceData& data) const {
    LoadLocked(m_pLock, m_interfaceData, data);
}

void CMonitorData::SetWarningData(const CMonitorWarningData& data) {
    StoreLocked(m_pLock, m_warningData, data);
}

void CMonitorData::GetWarningData(CMonitorWarningData& data) const {
    LoadLocked(m_pLock, m_warningData, data);
}

void CMonitorData::SetRcvShowData(const CMonitorRcvShowData& data) {
    StoreLocked(m_pLock, m_rcvShowData, data);
}

void CMonitorData::GetRcvShowData(CMonitorRcvShowData& data) const {
    LoadLocked(m_pLock, m_rcvShowData, data);
}

void CMonitorData::SetTipData(const CMonitorTipsData& data) {
    StoreLocked(m_pLock, m_tipsData, data);
}

void CMonitorData::GetTipData(CMonitorTipsData& data) const {
    LoadLocked(m_pLock, m_tipsData, data);
}

void CMonitorData::GetAllData(CMonitorDetectData& detect, CMonitorInterfaceData& settings,
                              CMonitorWarningData& warnings, CMonitorRcvShowData& rcvShow,
                              CMonitorTipsData& tips) const {
    QReadLocker lock(m_pLock);
    detect = m_detectData;
    settings = m_interfaceData;
    warnings = m_warningData;
    rcvShow = m_rcvShowData;
    tips = m_tipsData;
}

void CMonitorData::SetMailFailure(const QString& text) {
    StoreLocked(m_pLock, m_mailFailure, text);
}

QString CMonitorData::GetMailFailure() const {
    QString text;
    LoadLocked(m_pLock, m_mailFailure, text);
    return text;
}
