#pragma once
// The calibration library's copies of the host, the data singletons, the
// module data and the logic interfaces, in their own namespace so that they
// never stand in for the other libraries' globals of the same names; the
// tests put fakes in their place.
#include "CalibrationExport.h"

class IQuarvelindLabel;
class CCalibration;
class CModuleDataCalibration;
class CShortCutkeyOPCalibration;
class CProjectData;
class CConstantData;
class CConfigData;
class CRuntimeData;
class ISenderLogic;
class IReceiverLogic;
class IFeedstageLogic;
class ICaliBlendlineLogic;
class IAdvancedBlendlineLogic;
class IColorBrightLogic;
class IMonitorLogic;

namespace calibration {
extern CALIBRATION_EXPORT IQuarvelindLabel* g_pIQuarvelindLabel;
extern CALIBRATION_EXPORT CCalibration* g_pLabelCalibration;
extern CALIBRATION_EXPORT CRuntimeData* g_pRuntimeData;
extern CALIBRATION_EXPORT CProjectData* g_pProjectData;
extern CALIBRATION_EXPORT CConstantData* g_pConstantData;
extern CALIBRATION_EXPORT CConfigData* g_pConfigData;
extern CALIBRATION_EXPORT CModuleDataCalibration* g_pModuleDataCalibration;
extern CALIBRATION_EXPORT ISenderLogic* g_pSenderLogic;
extern CALIBRATION_EXPORT IReceiverLogic* g_pReceiverLogic;
extern CALIBRATION_EXPORT IFeedstageLogic* g_pFeedstageLogic;
extern CALIBRATION_EXPORT ICaliBlendlineLogic* g_pCaliBlendlineLogic;
extern CALIBRATION_EXPORT IAdvancedBlendlineLogic* g_pAdvBlendlineLogic;
extern CALIBRATION_EXPORT IColorBrightLogic* g_pColorBrightLogic;
extern CALIBRATION_EXPORT IMonitorLogic* g_pMonitorLogic;
extern CALIBRATION_EXPORT CShortCutkeyOPCalibration* g_pInterfaceOperation;
extern CALIBRATION_EXPORT double g_interfaceZoomRate;
}  // namespace calibration
