#include "CalibrationGlobal.h"

namespace calibration {
IQuarvelindLabel* g_pIQuarvelindLabel = nullptr;
CCalibration* g_pLabelCalibration = nullptr;
CRuntimeData* g_pRuntimeData = nullptr;
CProjectData* g_pProjectData = nullptr;
CConstantData* g_pConstantData = nullptr;
CConfigData* g_pConfigData = nullptr;
CModuleDataCalibration* g_pModuleDataCalibration = nullptr;
ISenderLogic* g_pSenderLogic = nullptr;
IReceiverLogic* g_pReceiverLogic = nullptr;
IFeedstageLogic* g_pFeedstageLogic = nullptr;
ICaliBlendlineLogic* g_pCaliBlendlineLogic = nullptr;
IAdvancedBlendlineLogic* g_pAdvBlendlineLogic = nullptr;
IColorBrightLogic* g_pColorBrightLogic = nullptr;
IMonitorLogic* g_pMonitorLogic = nullptr;
CShortCutkeyOPCalibration* g_pInterfaceOperation = nullptr;
double g_interfaceZoomRate = 1.0;
}  // namespace calibration
