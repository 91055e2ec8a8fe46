#include "ReceiverLogic.h"

#include "DemoReceiverData.h"
#include "DevlogicGlobal.h"
#include "ProjectData.h"
#include "ReceiverData.h"

void CReceiverLogic::RemovePortRcvs(int sender, int port) {
    if (g_pProjectData && g_pProjectData->GetDemoModeEnable()) {
        if (g_pDemoReceiverData) g_pDemoReceiverData->RemovePortRcvs(sender, port);
        return;
    }
    if (g_pReceiverData) g_pReceiverData->RemovePortRcvs(unsigned(sender), port);
}
