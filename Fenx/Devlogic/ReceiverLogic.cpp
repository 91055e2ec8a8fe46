#include "ReceiverLogic.h"

#include "DemoReceiverData.h"
#include "DeviceManagerLock.h"
#include "DevlogicGlobal.h"
#include "ProjectData.h"
#include "ReceiverData.h"
#include "RuntimeData.h"

void CReceiverLogic::RemovePortRcvs(int sender, int port) {
    if (g_pProjectData && g_pProjectData->GetDemoModeEnable()) {
        if (g_pDemoReceiverData) g_pDemoReceiverData->RemovePortRcvs(sender, port);
        return;
    }
    if (g_pReceiverData) g_pReceiverData->RemovePortRcvs(unsigned(sender), port);
}

int CReceiverLogic::GetRcvCount(int sender, int port) {
    IDeviceManager* manager = DevlogicDeviceManager();
    if (!manager || (g_pProjectData && g_pProjectData->GetDemoModeEnable())) return 0;
    const unsigned id =
        g_pRuntimeData ? g_pRuntimeData->GetSenderIDbyIndex(sender, false) : unsigned(sender);
    CDeviceManagerLock lock(manager);
    IDeviceSet* set = manager->GetCurDeviceSet();
    IDeviceInfo* info = set ? set->GetDeviceInfo() : nullptr;
    IReceiverInfo* rcv = info ? info->GetReceiverInfo() : nullptr;
    if (!rcv) return 0;
    int n = 0;
    for (int i = 0; i < rcv->GetRcvCount(); ++i) {
        const SRcvCardInfo* r = rcv->GetRcvInfo(i);
        if (r && r->senderID == id && r->portIndex == port) ++n;
    }
    return n;
}
