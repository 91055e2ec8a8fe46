#pragma once
// Process-wide store of the screen-monitoring state, exchanged as whole
// copies under one recursive read-write lock.
#include <QMap>
#include <QReadWriteLock>
#include <cstdint>

#include "FenxDataExport.h"

using MapDWORDBOOL = QMap<uint32_t, bool>;

class FENXDATA_EXPORT CMonitorData {
public:
    CMonitorData();
    ~CMonitorData();
    CMonitorData(const CMonitorData&) = delete;
    CMonitorData& operator=(const CMonitorData&) = delete;

    void SetMonitoring(bool running);
    bool IsMonitoring() const;

    // Remembers the page locks and locks every page; puts them back.
    void StoreInterfaceLockInfo();
    void RecoverInterfaceLockInfo();
    bool GetInterfaceReadOnly(int page);

private:
    QReadWriteLock* m_pLock = nullptr;
    bool m_bVideoVersion = false;
    bool m_bMonitorRunning = false;
    MapDWORDBOOL m_readOnlyInfo;
};
