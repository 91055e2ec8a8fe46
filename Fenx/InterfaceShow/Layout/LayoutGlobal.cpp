#include "LayoutGlobal.h"

namespace layout {
IQuarvelindLabel* g_pIQuarvelindLabel = nullptr;
CLayout* g_pLabelLayout = nullptr;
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
}  // namespace layout

#include "PaneRefresh.h"

void SPaneRefresh::Mark(uint32_t refreshMask, bool refreshFlag) {
    static uint64_t s_serial = 0;
    ++count;
    serial = ++s_serial;
    mask = refreshMask;
    flag = refreshFlag;
}
