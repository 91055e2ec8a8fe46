#pragma once
// A monitoring logic whose monitoring switch a case sets and which counts
// the monitoring passes it is asked for; the page tests share it.
#include "IMonitorLogic.h"

class CRecordingMonitorLogic : public IMonitorLogic {
public:
    bool monitoring = false;
    int refreshes = 0;
    int pauses = 0;
    int restores = 0;
    bool MonitorStart() override { return false; }
    bool MonitorStop() override { return false; }
    bool MonitorPause() override {
        ++pauses;
        return false;
    }
    bool MonitorRestore() override {
        ++restores;
        return false;
    }
    bool MonitorRefresh() override {
        ++refreshes;
        return true;
    }
    void UpdateDetectData(bool) override {}
    void BindRefresh(IMonitorRefreshWnd*) override {}
    bool IsMonitoring() override { return monitoring; }
    void UpdateInterfaceData(CMonitorInterfaceData&) override {}
    void ResetInterfaceData() override {}
    bool IsDataUpdating() override { return false; }
};
