#include "SenderLogic.h"

#include "DemoSenderData.h"
#include "DeviceManagerLock.h"
#include "DevlogicGlobal.h"
#include "IMonitorLogic.h"
#include "Monitor/MonitorData.h"
#include "Monitor/MonitorDetectData.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "SenderData.h"
#include "SenderLogicDefine.h"

bool CSenderLogic::IsCurrentClass(int prcClass) {
    if (g_pProjectData && g_pProjectData->GetDemoModeEnable())
        return g_pDemoSenderData && g_pDemoSenderData->GetSenderClass() == prcClass;
    if (!g_pMonitorLogic) return false;
    // While monitoring runs its own record tells, unless it is being rebuilt.
    if (g_pMonitorLogic->IsMonitoring() && !g_pMonitorLogic->IsDataUpdating()) {
        if (!g_pMonitorData) return false;
        CMonitorDetectData detect;
        g_pMonitorData->GetDetectData(detect);
        const SDetectSenderData* first = detect.GetSenderDataByIndex(0);
        return first && first->prcClass == prcClass;
    }
    IDeviceManager* manager = DevlogicDeviceManager();
    if (!manager) return false;
    CDeviceManagerLock lock(manager);
    IDeviceSet* set = manager->GetCurDeviceSet();
    return set && set->GetPrcClass() == prcClass;
}

bool CSenderLogic::IsSenderS() {
    if (g_pProjectData && g_pProjectData->GetDemoModeEnable()) return false;
    return IsCurrentClass(enSenderS);
}

bool CSenderLogic::IsSenderZ() {
    return IsCurrentClass(enSenderZ);
}

bool CSenderLogic::IsProcessorV() {
    return IsCurrentClass(enProcessorV);
}

bool CSenderLogic::IsSupportFixedBackUp(int type, int index) {
    if (IsProcessorV()) {
        if (index < 0) index = 0;
        const unsigned id =
            g_pRuntimeData ? g_pRuntimeData->GetSenderIDbyIndex(index, false) : unsigned(index);
        switch (uint32_t(type)) {
            case SENDER_TYPE_YARROWIN:
            case SENDER_TYPE_XANTREL_7U:
            case SENDER_TYPE_TREVASSIN:
                return g_pSenderData &&
                       CSenderData::IsSupportBackUpFixed(g_pSenderData->GetProcessorVinfoById(id));
            case SENDER_TYPE_YALLORIN:
            case SENDER_TYPE_LORVENNE_PRO:
                return g_pSenderData && g_pSenderData->GetFiberMode(id) == 1;
            default:
                return false;
        }
    }
    if (IsSenderZ()) return type == 35 || type == 44 || type == 59 || type == 68;
    return false;
}

bool CSenderLogic::CurDeviceSetIsStarNetLnk() {
    IDeviceManager* manager = DevlogicDeviceManager();
    if (!manager) return false;
    CDeviceManagerLock lock(manager);
    if (manager->GetAllDeviceSetsInfo(nullptr) == 0) return false;
    IDeviceSet* set = manager->GetCurDeviceSet();
    return set && (set->GetPrcSetCnntType() & 2) != 0;
}
