/*
 * Holds the library's shared pointers and fills them once at start. DialogkitInit stores the host
 * and passes the other twelve pointers to the page entry helper; the dialogs then read them
 * directly, and DialogkitGlobals shows them to the outside.
 */
#include "Dialogkit.h"

#include "Devlogic.h"
#include "DialogkitGlobal.h"
#include "FenxData.h"
#include "PageEntry.h"

namespace Dialogkit {
IQuarvelindLabel* g_pIQuarvelindLabel = nullptr;
CProjectData* g_pProjectData = nullptr;
CConstantData* g_pConstantData = nullptr;
CConfigData* g_pConfigData = nullptr;
CRuntimeData* g_pRuntimeData = nullptr;
CMonitorData* g_pMonitorData = nullptr;
ISenderLogic* g_pSenderLogic = nullptr;
IReceiverLogic* g_pReceiverLogic = nullptr;
IFeedstageLogic* g_pFeedstageLogic = nullptr;
ICaliBlendlineLogic* g_pCaliBlendlineLogic = nullptr;
IAdvancedBlendlineLogic* g_pAdvBlendlineLogic = nullptr;
IColorBrightLogic* g_pColorBrightLogic = nullptr;
IMonitorLogic* g_pMonitorLogic = nullptr;
}  // namespace Dialogkit

using namespace Dialogkit;

void DialogkitInit(IQuarvelindLabel* host) {
    g_pIQuarvelindLabel = host;
    // The pointers are matched by position, data before logic, so a reordered list would mix them
    // up.
    pageentry::FillLinks({g_pProjectData, g_pConstantData, g_pConfigData, g_pRuntimeData,
                          g_pMonitorData, g_pSenderLogic, g_pReceiverLogic, g_pFeedstageLogic,
                          g_pCaliBlendlineLogic, g_pAdvBlendlineLogic, g_pColorBrightLogic,
                          g_pMonitorLogic});
}

// Returns a snapshot: a copy taken before DialogkitInit stays null, and the array positions follow
// the order listed here.
SDialogkitGlobals DialogkitGlobals() {
    return {g_pIQuarvelindLabel,
            {g_pProjectData, g_pConstantData, g_pConfigData, g_pRuntimeData, g_pMonitorData},
            {g_pSenderLogic, g_pReceiverLogic, g_pFeedstageLogic, g_pCaliBlendlineLogic,
             g_pAdvBlendlineLogic, g_pColorBrightLogic, g_pMonitorLogic}};
}
