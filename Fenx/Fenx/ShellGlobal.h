#pragma once
// The main program's copies of the data singletons and logic interfaces,
// fetched once by the global data initialisation. They live in their own
// namespace so that they never stand in for the libraries' own globals.
#include "PageLinkTypes.h"

class CProjectManagement;

namespace fenx {
extern CProjectData* g_pProjectData;
extern CProjectManagement* g_pProjectManagement;
extern CConstantData* g_pConstantData;
extern CConfigData* g_pConfigData;
extern CRuntimeData* g_pRuntimeData;
extern CMonitorData* g_pMonitorData;
extern ISenderLogic* g_pSenderLogic;
extern IReceiverLogic* g_pReceiverLogic;
extern IFeedstageLogic* g_pFeedstageLogic;
extern ICaliBlendlineLogic* g_pCaliBlendlineLogic;
extern IAdvancedBlendlineLogic* g_pAdvancedBlendlineLogic;
extern IColorBrightLogic* g_pColorBrightLogic;
extern IMonitorLogic* g_pMonitorLogic;
}  // namespace fenx
