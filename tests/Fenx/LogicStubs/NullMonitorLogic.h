#pragma once
// Neutral stand-in for the logic interface: every call answers a zero or
// empty value. Test fakes derive from it and override what a case needs.
#include <type_traits>

#include "IMonitorLogic.h"

class CNullMonitorLogic : public IMonitorLogic {
public:
    bool MonitorStart() override { return bool{}; }
    bool MonitorStop() override { return bool{}; }
    bool MonitorPause() override { return bool{}; }
    bool MonitorRestore() override { return bool{}; }
    bool MonitorRefresh() override { return bool{}; }
    void UpdateDetectData(bool) override {}
    void BindRefresh(IMonitorRefreshWnd*) override {}
    bool IsMonitoring() override { return bool{}; }
    void UpdateInterfaceData(CMonitorInterfaceData&) override {}
    void ResetInterfaceData() override {}
    bool IsDataUpdating() override { return bool{}; }
};
