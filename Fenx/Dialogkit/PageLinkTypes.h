#pragma once
// The host, the data singletons and the logic interfaces, of which the main
// program and every page library keep copies of their own.
class IQuarvelindLabel;
class CProjectData;
class CConstantData;
class CConfigData;
class CRuntimeData;
class CMonitorData;
class ISenderLogic;
class IReceiverLogic;
class IFeedstageLogic;
class ICaliBlendlineLogic;
class IAdvancedBlendlineLogic;
class IColorBrightLogic;
class IMonitorLogic;
