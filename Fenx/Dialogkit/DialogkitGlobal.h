#pragma once
// Library-wide borrowed pointers that DialogkitInit fills; null before it.
// The dialogs reach the project, the settings and the logic layer only here.
// In a namespace so that they never interpose on the logic library's or the
// main program's globals of the same names.
#include "PageLinkTypes.h"

namespace Dialogkit {
extern IQuarvelindLabel* g_pIQuarvelindLabel;
extern CProjectData* g_pProjectData;
extern CConstantData* g_pConstantData;
extern CConfigData* g_pConfigData;
extern CRuntimeData* g_pRuntimeData;
extern CMonitorData* g_pMonitorData;
extern ISenderLogic* g_pSenderLogic;
extern IReceiverLogic* g_pReceiverLogic;
extern IFeedstageLogic* g_pFeedstageLogic;
extern ICaliBlendlineLogic* g_pCaliBlendlineLogic;
extern IAdvancedBlendlineLogic* g_pAdvBlendlineLogic;
extern IColorBrightLogic* g_pColorBrightLogic;
extern IMonitorLogic* g_pMonitorLogic;
}  // namespace Dialogkit
