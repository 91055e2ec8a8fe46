#pragma once
// Entry and exit of the logic library, the getters of its logic singletons
// and the identifier conversions between the device engine and the project.
#include <QUuid>

#include "DevlogicExport.h"
#include "HwDeviceDefine.h"

class ISenderLogic;
class IReceiverLogic;
class IFeedstageLogic;
class ICaliBlendlineLogic;
class IAdvancedBlendlineLogic;
class IColorBrightLogic;
class IMonitorLogic;

// After the data library's entry; exit before the data library's exit.
DEVLOGIC_EXPORT void Devlogic_Init();
DEVLOGIC_EXPORT void Devlogic_Release();

// Borrowed singletons: null before the entry and after the exit.
DEVLOGIC_EXPORT ISenderLogic* GetHwSenderLogic();
DEVLOGIC_EXPORT IReceiverLogic* GetHwReceiverLogic();
DEVLOGIC_EXPORT IFeedstageLogic* GetHwFeedstageLogic();
DEVLOGIC_EXPORT ICaliBlendlineLogic* GetHwCaliBlendlineLogic();
DEVLOGIC_EXPORT IAdvancedBlendlineLogic* GetHwAdvancedBlendlineLogic();
DEVLOGIC_EXPORT IColorBrightLogic* GetHwColorBrightLogic();
DEVLOGIC_EXPORT IMonitorLogic* GetHwMonitorLogic();

DEVLOGIC_EXPORT QUuid GUID2QUuid(const GUID& id);
DEVLOGIC_EXPORT GUID QUuid2GUID(const QUuid& id);
