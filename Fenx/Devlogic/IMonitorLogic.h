#pragma once
// Monitoring logic as the other parts of the program see it.
#include "DevlogicExport.h"

class IMonitorRefreshWnd;
class CMonitorInterfaceData;

class IMonitorLogic {
public:
    virtual bool MonitorStart() = 0;
    virtual bool MonitorStop() = 0;
    virtual bool MonitorPause() = 0;
    virtual bool MonitorRestore() = 0;
    virtual bool MonitorRefresh() = 0;
    virtual void UpdateDetectData(bool noRefreshSignal) = 0;
    virtual void BindRefresh(IMonitorRefreshWnd* wnd) = 0;
    // True while the monitoring loop runs.
    virtual bool IsMonitoring() = 0;
    virtual void UpdateInterfaceData(CMonitorInterfaceData& data) = 0;
    virtual void ResetInterfaceData() = 0;
    // True while a monitoring round rebuilds its detection record.
    virtual bool IsDataUpdating() = 0;
    virtual ~IMonitorLogic() = default;
};
