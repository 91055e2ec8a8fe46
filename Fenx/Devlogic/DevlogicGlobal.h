#pragma once
// The library's globals: borrowed data-library singletons and the objects
// the entry creates. Code inside the library uses these directly.
#include <QMutex>

#include "DevlogicExport.h"

class CProjectData;
class CConstantData;
class CConfigData;
class CRuntimeData;
class CMonitorData;
class CSenderData;
class CReceiverData;
class CFeedstageData;
class CCaliBlendlineData;
class CAdvancedBlendlineData;
class CColorBrightData;
class CDemoSenderData;
class CDemoReceiverData;
class CSenderLogic;
class CReceiverLogic;
class CFeedstageLogic;
class CCaliBlendlineLogic;
class CAdvancedBlendlineLogic;
class CColorBrightLogic;
class IMonitorLogic;
class IDeviceManager;

// Borrowed from the data library, which has globals of the same names:
// these stay inside this library so the two sets never merge.
extern Q_DECL_HIDDEN CProjectData* g_pProjectData;
extern Q_DECL_HIDDEN CConstantData* g_pConstantData;
extern Q_DECL_HIDDEN CConfigData* g_pConfigData;
extern Q_DECL_HIDDEN CRuntimeData* g_pRuntimeData;
extern Q_DECL_HIDDEN CMonitorData* g_pMonitorData;

extern DEVLOGIC_EXPORT CSenderData* g_pSenderData;
extern DEVLOGIC_EXPORT CReceiverData* g_pReceiverData;
extern DEVLOGIC_EXPORT CFeedstageData* g_pFeedstageData;
extern DEVLOGIC_EXPORT CCaliBlendlineData* g_pCaliBlendlineData;
extern DEVLOGIC_EXPORT CAdvancedBlendlineData* g_pAdvancedBlendlineData;
extern DEVLOGIC_EXPORT CColorBrightData* g_pColorBrightData;
extern DEVLOGIC_EXPORT CDemoSenderData* g_pDemoSenderData;
extern DEVLOGIC_EXPORT CDemoReceiverData* g_pDemoReceiverData;

extern DEVLOGIC_EXPORT CSenderLogic* g_pSenderLogic;
extern DEVLOGIC_EXPORT CReceiverLogic* g_pReceiverLogic;
extern DEVLOGIC_EXPORT CFeedstageLogic* g_pFeedstageLogic;
extern DEVLOGIC_EXPORT CCaliBlendlineLogic* g_pCaliBlendlineLogic;
extern DEVLOGIC_EXPORT CAdvancedBlendlineLogic* g_pAdvBlendlineLogic;
extern DEVLOGIC_EXPORT CColorBrightLogic* g_pColorBrightLogic;
// Held through its interface: it is deleted through its virtual destructor.
extern DEVLOGIC_EXPORT IMonitorLogic* g_pMonitorLogic;

// Shared by the monitoring logic's tooltip workers.
extern DEVLOGIC_EXPORT QMutex g_MutexForTip;

// The device manager the library talks to: the engine's own, unless another
// one has been put in its place (tests drive the library through a
// recording engine this way). Null restores the engine's.
DEVLOGIC_EXPORT IDeviceManager* DevlogicDeviceManager();
DEVLOGIC_EXPORT void SetDevlogicDeviceManager(IDeviceManager* manager);
