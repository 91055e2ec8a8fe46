#pragma once
// Process-wide store of the screen-monitoring state. The monitoring thread,
// the logic's refresh workers and the GUI thread exchange whole copies of
// the records under one recursive read-write lock; nobody keeps a reference
// into the store.
#include <QReadWriteLock>
#include <QString>
#include <cstdint>

#include "FenxDataExport.h"
#include "MonitorCommonDef.h"
#include "MonitorDetectData.h"
#include "MonitorInterfaceData.h"
#include "MonitorRcvShowData.h"
#include "MonitorTipsData.h"
#include "MonitorWarningData.h"

class FENXDATA_EXPORT CMonitorData {
public:
    CMonitorData();
    ~CMonitorData();
    CMonitorData(const CMonitorData&) = delete;
    CMonitorData& operator=(const CMonitorData&) = delete;

    // Which variant of the settings the store was last reset to; read on
    // the GUI thread only.
    bool IsVideoShow() const { return m_bVideoVersion; }
    void SetToDefault();
    void SetToDefaultForVideo();

    void SetMonitoring(bool running);
    bool IsMonitoring() const;

    // Remembers the page locks and locks every page; puts them back. GUI
    // thread only, without the lock: they call into the settings, whose
    // writer asks this store again.
    void StoreInterfaceLockInfo();
    void RecoverInterfaceLockInfo();
    bool GetInterfaceReadOnly(int page);
    // The user's own lock of a page changed while monitoring runs: put back
    // when it ends, and the one the settings file keeps meanwhile.
    void SetInterfaceReadOnlyInfo(int page, bool readOnly);

    // Each exchange is a deep copy under the lock; the argument of a Set is
    // left unchanged.
    void SetDetectData(const CMonitorDetectData& data);
    void GetDetectData(CMonitorDetectData& data) const;
    void SetInterfaceData(const CMonitorInterfaceData& data);
    void GetInterfaceData(CMonitorInterfaceData& data) const;
    void SetWarningData(const CMonitorWarningData& data);
    void GetWarningData(CMonitorWarningData& data) const;
    void SetRcvShowData(const CMonitorRcvShowData& data);
    void GetRcvShowData(CMonitorRcvShowData& data) const;
    void SetTipData(const CMonitorTipsData& data);
    void GetTipData(CMonitorTipsData& data) const;
    // All five under one read lock, so that they belong to the same cycle.
    void GetAllData(CMonitorDetectData& detect, CMonitorInterfaceData& settings,
                    CMonitorWarningData& warnings, CMonitorRcvShowData& rcvShow,
                    CMonitorTipsData& tips) const;

    // The last alert or recovery mail that could not be sent, as the page
    // shows it (time and reason); empty once a later one went out, or
    // after a reset. Written by the mail thread.
    void SetMailFailure(const QString& text);
    QString GetMailFailure() const;

private:
    void ResetRecords();

    QReadWriteLock* m_pLock = nullptr;
    bool m_bVideoVersion = false;
    bool m_bMonitorRunning = false;
    MapDWORDBOOL m_readOnlyInfo;
    CMonitorDetectData m_detectData;
    CMonitorInterfaceData m_interfaceData;
    CMonitorWarningData m_warningData;
    CMonitorRcvShowData m_rcvShowData;
    CMonitorTipsData m_tipsData;
    QString m_mailFailure;
};
