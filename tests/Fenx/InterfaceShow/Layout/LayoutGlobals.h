#pragma once
// The layout library's data singletons and logic pointers set up for a run
// against fakes, and taken back; shared by the fixtures and the benchmarks.
#include "FenxData.h"
#include "IMonitorLogic.h"
#include "IQuarvelindLabel.h"
#include "IReceiverLogic.h"
#include "ISenderLogic.h"
#include "LayoutGlobal.h"

namespace layouttest {
// The data singletons made and handed to the layout library with these fakes
// in place of the logic, and all of it taken back.
inline void OpenLayoutGlobals(ISenderLogic* sender, IReceiverLogic* receiver,
                              IMonitorLogic* monitor, IQuarvelindLabel* host) {
    QuarvelindData_Init();
    layout::g_pProjectData = GetProjectData();
    layout::g_pConstantData = GetConstantData();
    layout::g_pConfigData = GetConfigData();
    layout::g_pRuntimeData = GetRuntimeData();
    layout::g_pMonitorData = GetMonitorData();
    layout::g_pSenderLogic = sender;
    layout::g_pReceiverLogic = receiver;
    layout::g_pMonitorLogic = monitor;
    layout::g_pIQuarvelindLabel = host;
}

inline void CloseLayoutGlobals() {
    layout::g_pSenderLogic = nullptr;
    layout::g_pReceiverLogic = nullptr;
    layout::g_pMonitorLogic = nullptr;
    layout::g_pIQuarvelindLabel = nullptr;
    layout::g_pProjectData = nullptr;
    layout::g_pConstantData = nullptr;
    layout::g_pConfigData = nullptr;
    layout::g_pRuntimeData = nullptr;
    layout::g_pMonitorData = nullptr;
    QuarvelindData_Release();
}

}  // namespace layouttest
