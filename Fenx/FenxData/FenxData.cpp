#include "FenxData.h"

#include "ConfigData.h"
#include "ConstantData.h"
#include "Monitor/MonitorData.h"
#include "ProductDirectorySet.h"
#include "ProjectData.h"
#include "ProjectManagement.h"
#include "RuntimeData.h"

CProjectData* g_pProjectData = nullptr;
CProjectManagement* g_pProjectManagement = nullptr;
CConstantData* g_pConstantData = nullptr;
CConfigData* g_pConfigData = nullptr;
CRuntimeData* g_pRuntimeData = nullptr;
CMonitorData* g_pMonitorData = nullptr;

void QuarvelindData_Init() {
    // The settings object is built before the fixed-paths object; it only
    // uses the static folder getters.
    if (!g_pProjectData) g_pProjectData = new CProjectData;
    if (!g_pProjectManagement) g_pProjectManagement = new CProjectManagement;
    if (!g_pConfigData) g_pConfigData = new CConfigData;
    if (!g_pConstantData) g_pConstantData = new CConstantData;
    if (!g_pRuntimeData) g_pRuntimeData = new CRuntimeData;
    if (!g_pMonitorData) g_pMonitorData = new CMonitorData;

    // Reloaded on every call.
    g_pConfigData->Load(CConstantData::GetSysConfigDir() + "SystemConfig.xml");
    g_pConfigData->UpdateErrorIPList();
    g_pConfigData->LoadSpecifiedIP(CConstantData::GetSysConfigDir() + "SpecifiedIPs.txt");
    g_pConfigData->Load_UI(CProductDirectorySet::GetRootDir() + "SystemConfigUI.ini");
    g_pConfigData->SetLanguage(enLanguageChinese);
}

void QuarvelindData_Release() {
    delete g_pMonitorData;
    g_pMonitorData = nullptr;
    delete g_pConfigData;
    g_pConfigData = nullptr;
    delete g_pConstantData;
    g_pConstantData = nullptr;
    delete g_pRuntimeData;
    g_pRuntimeData = nullptr;
    delete g_pProjectManagement;
    g_pProjectManagement = nullptr;
    delete g_pProjectData;
    g_pProjectData = nullptr;
}

CProjectData* GetProjectData() {
    return g_pProjectData;
}

CProjectManagement* GetProjectManagement() {
    return g_pProjectManagement;
}

CConstantData* GetConstantData() {
    return g_pConstantData;
}

CConfigData* GetConfigData() {
    return g_pConfigData;
}

CRuntimeData* GetRuntimeData() {
    return g_pRuntimeData;
}

CMonitorData* GetMonitorData() {
    return g_pMonitorData;
}
