#include "MonitorData.h"

#include "ConfigData.h"
#include "FenxData.h"

CMonitorData::CMonitorData() : m_pLock(new QReadWriteLock(QReadWriteLock::Recursive)) {}

CMonitorData::~CMonitorData() {
    delete m_pLock;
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
