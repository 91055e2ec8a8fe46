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
    for (int page = enDeviceInfoDlg; page <= enProjectSelectDlg; ++page)
        m_readOnlyInfo.insert(page, config->IsInterfaceLocked(static_cast<EInterfaceDlg>(page)));
    for (int page = enDeviceInfoDlg; page <= enProjectSelectDlg; ++page)
        config->SetInterfaceReadOnly(static_cast<EInterfaceDlg>(page), true);
}

void CMonitorData::RecoverInterfaceLockInfo() {
    CConfigData* config = GetConfigData();
    if (!config) return;
    for (int page = enDeviceInfoDlg; page <= enProjectSelectDlg; ++page)
        config->SetInterfaceReadOnly(static_cast<EInterfaceDlg>(page),
                                     m_readOnlyInfo.value(page, false));
}

bool CMonitorData::GetInterfaceReadOnly(int page) {
    if (page < 0) return false;
    return m_readOnlyInfo[static_cast<uint32_t>(page)];
}

void CMonitorData::SetDetectData(const CMonitorDetectData& data) {
    QWriteLocker lock(m_pLock);
    m_detectData = data;
}

void CMonitorData::GetDetectData(CMonitorDetectData& data) const {
    QReadLocker lock(m_pLock);
    data = m_detectData;
}

void CMonitorData::SetInterfaceData(const CMonitorInterfaceData& data) {
    QWriteLocker lock(m_pLock);
    m_interfaceData = data;
}

void CMonitorData::GetInterfaceData(CMonitorInterfaceData& data) const {
    QReadLocker lock(m_pLock);
    data = m_interfaceData;
}

void CMonitorData::SetWarningData(const CMonitorWarningData& data) {
    QWriteLocker lock(m_pLock);
    m_warningData = data;
}

void CMonitorData::GetWarningData(CMonitorWarningData& data) const {
    QReadLocker lock(m_pLock);
    data = m_warningData;
}

void CMonitorData::SetRcvShowData(const CMonitorRcvShowData& data) {
    QWriteLocker lock(m_pLock);
    m_rcvShowData = data;
}

void CMonitorData::GetRcvShowData(CMonitorRcvShowData& data) const {
    QReadLocker lock(m_pLock);
    data = m_rcvShowData;
}

void CMonitorData::SetTipData(const CMonitorTipsData& data) {
    QWriteLocker lock(m_pLock);
    m_tipsData = data;
}

void CMonitorData::GetTipData(CMonitorTipsData& data) const {
    QReadLocker lock(m_pLock);
    data = m_tipsData;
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
