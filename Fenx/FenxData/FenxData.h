#pragma once
// Entry and exit of the data library and the getters of its six singletons.
// The pointers are borrowed: null before the entry and after the exit.
#include "FenxDataExport.h"

class CProjectData;
class CProjectManagement;
class CConstantData;
class CConfigData;
class CRuntimeData;
class CMonitorData;

FENXDATA_EXPORT void QuarvelindData_Init();
FENXDATA_EXPORT void QuarvelindData_Release();

FENXDATA_EXPORT CProjectData* GetProjectData();
FENXDATA_EXPORT CProjectManagement* GetProjectManagement();
FENXDATA_EXPORT CConstantData* GetConstantData();
FENXDATA_EXPORT CConfigData* GetConfigData();
FENXDATA_EXPORT CRuntimeData* GetRuntimeData();
FENXDATA_EXPORT CMonitorData* GetMonitorData();
