#pragma once
// Monitoring logic. The monitoring loop itself is not here yet: it never
// runs, so every caller takes the store's answers.
#include "DevlogicExport.h"
#include "IMonitorLogic.h"

class DEVLOGIC_EXPORT CMonitorLogic : public IMonitorLogic {
public:
    CMonitorLogic() = default;
    CMonitorLogic(const CMonitorLogic&) = delete;
    CMonitorLogic& operator=(const CMonitorLogic&) = delete;

    bool MonitorStart() override { return false; }
    bool MonitorStop() override { return false; }
    bool MonitorPause() override { return false; }
    bool MonitorRestore() override { return false; }
    bool MonitorRefresh() override { return false; }
    void UpdateDetectData(bool) override {}
    void BindRefresh(IMonitorRefreshWnd*) override {}
    bool IsMonitoring() override { return false; }
    void UpdateInterfaceData(CMonitorInterfaceData&) override {}
    void ResetInterfaceData() override {}
    bool IsDataUpdating() override { return false; }
};
