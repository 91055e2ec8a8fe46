#pragma once
// Faces of the processor, receiving-card, function-card and fibre-converter
// objects a device set owns. The engine core calls only what is declared here;
// the objects' own areas add their operations behind these faces.
#include <cstdint>

#include <vector>

#include "HwCommonDef.h"
#include "HwFuncCardDefine.h"
#include "HwReceiverInfo.h"
#include "HwSenderInfo.h"
#include "IReceiverOP.h"
#include "ProcessorSDefine.h"
#include "ProcessorZDefine.h"

// The part of a port of a sender that its output drives.
struct SPortArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// S view of the processor information (sending cards and play boxes).
class IProcessorSInfo {
public:
    virtual SSenderCardInfo* GetSenderSInfoByIndex(int index) = 0;
    virtual SSenderCardInfo* GetSenderSInfoByID(unsigned int id) = 0;
    virtual int GetProcessorCount() = 0;
    virtual bool GetSenderTypeName(unsigned int id, char* buffer, int& length) = 0;
    virtual bool GetSenderTypeVersionDesp(unsigned int id, char* buffer, int& length) = 0;
    virtual bool IsEnableBetterGray(unsigned int id) = 0;
    virtual int GetRealTimeBright(unsigned int id) = 0;
    virtual float GetBrightness(unsigned int id) = 0;
    virtual bool IsColorTempEnabled(unsigned int id) = 0;
    virtual int GetColorTempture(unsigned int id) = 0;
    virtual SSenderTypeVersion GetSenderTypeVersion(unsigned int id) = 0;
    virtual double GetPortUsePercent(unsigned int id, int width, int height) = 0;
    virtual bool IsLayoutMapFromProcessor(unsigned int id) = 0;
    virtual SPortArea GetPortArea(unsigned int id, int port) = 0;
    virtual bool IsScreenLocked(unsigned int id) = 0;

protected:
    ~IProcessorSInfo() = default;
};
class IProcessorZInfo {
public:
    virtual SNewSenderCardInfo* GetSenderZInfoByIndex(int index) = 0;
    virtual SNewSenderCardInfo* GetSenderZInfoByID(unsigned int id) = 0;
    virtual int GetProcessorCount() = 0;
    virtual int GetPortCountByIndex(int index) = 0;
    virtual bool IsPortConnectRcvsByIndex(int index, int port) = 0;
    virtual bool IsPortConnectRcvsByID(unsigned int id, int port) = 0;
    virtual bool GetSenderName(unsigned int id, char* buffer, int& length) = 0;
    virtual bool GetSenderTypeName(unsigned int id, char* buffer, int& length) = 0;
    virtual bool GetSenderTypeNameCString(unsigned int id, uint8_t type, char* buffer,
                                          int& length) = 0;
    virtual bool GetSenderTypeVersionDesp(unsigned int id, char* buffer, int& length) = 0;
    virtual bool GetSenderTypeVersionDespNoSenderName(unsigned int id, char* buffer,
                                                      int& length) = 0;
    virtual bool IsSupportDP(unsigned int value) = 0;
    virtual uint8_t GetRealTimeBright(unsigned int id) = 0;
    virtual bool IsColorTempEnabled(unsigned int id) = 0;
    virtual int GetColorTempture(unsigned int id) = 0;
    virtual int GetTestMode(unsigned int id) = 0;
    virtual double GetPortUsePercent(unsigned int id, int width, int height) = 0;
    virtual bool IsLayoutMapFromProcessor(unsigned int id) = 0;
    virtual SPortArea GetPortArea(unsigned int id, int port) = 0;
    virtual bool IsScreenLocked(unsigned int id) = 0;
    virtual bool IsEnableBetterGray(unsigned int id) = 0;

protected:
    virtual ~IProcessorZInfo() = default;
};
class IProcessorVInfo {
public:
    // Copy into the caller's record; part -1 copies everything.
    virtual bool GetProcessVInfoByIndex(int index, SProcessorVInfo* info, int part) = 0;
    virtual bool GetProcessVInfoByID(unsigned int id, SProcessorVInfo* info, int part) = 0;
    // A new record filled whole; the caller deletes it.
    virtual SProcessorVInfo* GetProcessVInfoByID(unsigned int id) = 0;
    virtual int GetProcessorCount() = 0;
    virtual uint8_t GetCurrentGroupIndex(unsigned int id) = 0;
    virtual bool IsLayoutMapFromProcessor(unsigned int id) = 0;
    virtual double GetPortUsePercent(unsigned int id, int width, int height) = 0;
    virtual int GetPortCountByIndex(int index, bool all) = 0;
    virtual bool IsPortConnectRcvsByIndex(int index, int port) = 0;

protected:
    ~IProcessorVInfo() = default;
};

// The processor information of a set, one face for every processor class.
// The destructor and the three operations after it lead the slots that the
// information objects add; the engine core deletes and prunes through them.
class IProcessorInfo {
public:
    virtual IProcessorSInfo* GetProcessorSInfo() = 0;
    virtual IProcessorZInfo* GetProcessorZInfo() = 0;
    virtual IProcessorVInfo* GetProcessorVInfo() = 0;
    virtual void DeleteAllProcessorInfo() = 0;
    virtual bool IsConnectedByIndex(int index) = 0;
    virtual bool IsConnectedByID(unsigned int id) = 0;
    virtual bool IsLayoutMapFromProcessor(unsigned int id) = 0;
    virtual int GetProcessorCount() = 0;
    virtual int GetMaxPortCount() = 0;
    virtual int GetPortCountByIndex(int index, bool all) = 0;
    virtual int GetPortCountByID(unsigned int id) = 0;
    virtual bool IsPortConnectRcvsByIndex(int index, int port) = 0;
    virtual double GetPortUsePercent(unsigned int id, int width, int height) = 0;
    virtual bool GetSenderTypeName(unsigned int id, char* buffer, int& length) = 0;
    virtual bool GetSenderTypeVersionDesp(unsigned int id, char* buffer, int& length) = 0;
    virtual SPortArea GetPortArea(unsigned int id, int port) = 0;
    virtual bool GetPlayboxIsUSBConnected() = 0;
    virtual bool GetPlayBoxSerial(char* buffer, int size) = 0;
    virtual bool GetPlayBoxIPAddr(char* buffer, int size) = 0;
    virtual bool GetPlayBoxType(char* buffer, int size) = 0;
    virtual bool GetPlayBoxName(char* buffer, int size) = 0;
    virtual bool GetPlayBoxVersion(char* buffer, int size) = 0;
    virtual unsigned int GetPlayBoxVersion() = 0;
    virtual int GetPlayBoxPortCount() = 0;

    virtual ~IProcessorInfo() = default;
    virtual int GetIndexByID(unsigned int id) = 0;
    virtual unsigned int GetIDByIndex(int index) = 0;
    virtual bool IsPortConnectRcvsByID(unsigned int id, int port) = 0;
};

// The receiving-card store of a set. Slots 0 to 31 are what the logic layer
// reads; after the destructor follow the operations by which the receiver
// operations fill it and the engine core prunes it. A store that holds
// nothing answers every slot neutrally.
class IReceiverInfo {
public:
    virtual bool IsAllQuorvaneRcv(uint32_t, int) { return true; }
    virtual bool IsAllSupportChromaCalibration(uint32_t, int) { return true; }
    virtual bool IsAllSupport14BitCali(uint32_t, int) { return true; }
    virtual bool IsAllSupport14BitLowBrightCali(uint32_t, int) { return true; }
    virtual bool IsAllSupport14BitMultiCali(uint32_t, int) { return false; }
    virtual bool IsAllSupport16BitFccl(uint32_t, int) { return true; }
    virtual bool IsSupportPreSavePicture() { return false; }
    virtual bool IsAllSupportPreSavePicture(uint32_t, int) { return false; }
    virtual bool IsSupportFactoryCalibrationCoef() { return false; }
    virtual bool IsAllSupportFactoryCalibrationCoef(uint32_t, int) { return false; }
    virtual bool IsSupportFactoryRcvParam(uint32_t, int, int) { return false; }
    virtual bool IsAllSupportFactoryRcvParam(uint32_t, int) { return false; }
    virtual bool IsAllSupportMultiBlendline(uint32_t, int, int&, int&) { return false; }
    virtual int GetSupportCalibrationLen(uint32_t, int, int, bool small) {
        return small ? 65536 : 131072;
    }
    virtual bool DeleteAllRcvInfo() { return true; }
    virtual int GetRcvCount() { return 0; }
    virtual int GetRcvCountByIndex(uint32_t, int) { return 0; }
    virtual int GetRcvCountByIndex(uint32_t, int, int) { return 0; }
    virtual int GetRcvModuleCount() { return 0; }
    virtual int GetRcvModuleMonitorCount() { return 0; }
    virtual int GetRcvModuleCountByIndex(uint32_t, int, int) { return 0; }
    virtual int GetRcvModuleCountByID(uint32_t, int, int) { return 0; }
    virtual SRect GetRcvsBound(uint32_t, int, int) { return {}; }
    virtual SRcvCardInfo* GetRcvInfo(int) { return nullptr; }
    virtual SRcvCardInfo* GetRcvInfoByIndex(uint32_t, int, int) { return nullptr; }
    virtual SRcvCardInfo* GetRcvInfoByID(uint32_t, int, int) { return nullptr; }
    virtual SRcvModuleStateInfo* GetRcvModuleStateInfo(int) { return nullptr; }
    virtual SRcvModuleStateInfo* GetRcvModuleStateInfoByIndex(uint32_t, int, int) {
        return nullptr;
    }
    virtual SRcvModuleStateInfo* GetRcvModuleInfoByID(uint32_t, int, int) { return nullptr; }
    virtual SRcvModuleMonitorInfo* GetRcvModuleMonitorInfo(int) { return nullptr; }
    virtual SRcvModuleMonitorInfo* GetRcvModuleMonitorInfoByIndex(uint32_t, int, int) {
        return nullptr;
    }
    virtual SRcvModuleMonitorInfo* GetRcvModuleMonitorInfoByID(uint32_t, int, int) {
        return nullptr;
    }
    virtual ~IReceiverInfo() = default;

    // A store that keeps nothing frees what it is given.
    virtual bool AddRcvInfo(SRcvCardInfo* info) {
        delete info;
        return false;
    }
    virtual bool AddRcvModuleStateInfo(SRcvModuleStateInfo* info) {
        delete info;
        return false;
    }
    virtual bool AddRcvModuleMonitorInfo(SRcvModuleMonitorInfo* info) {
        delete info;
        return false;
    }
    virtual bool DeleteRcvInfoByID(uint32_t, int, int) { return true; }
    virtual bool DeleteRcvInfoByIndex(uint32_t, int, int) { return true; }
    virtual bool DeleteAllRcvModuleStateInfo() { return true; }
    virtual bool DeleleRcvModuleStateInfoByIndex(uint32_t, int, int) { return false; }
    virtual bool DeleleRcvModuleStateInfoByID(uint32_t, int, int) { return false; }
    virtual bool DeleteAllRcvModuleMonitorInfo() { return true; }
    virtual bool DeleleRcvModuleMonitorInfoByIndex(uint32_t, int, int) { return true; }
    virtual bool DeleteRcvModuleMonitorInfoByID(uint32_t, int, int) { return false; }
    virtual int GetRcvCountByID(uint32_t, int) { return 0; }
    virtual int GetRcvCountByID(uint32_t, int, int) { return 0; }
    virtual void GetRcvInfosByIndex(uint32_t, int, int, std::vector<SRcvCardInfo*>&) {}
    virtual void GetRcvInfosByID(uint32_t, int, int, std::vector<SRcvCardInfo*>&) {}
    virtual bool IsAllAmbrovelRcv(uint32_t, int, int) { return true; }
    virtual bool IsAllCendrovanRcv(uint32_t, int, int) { return true; }
    virtual bool IsAllHalmerinRcv(uint32_t, int, int) { return true; }
    virtual bool IsAllRostivaRcv(uint32_t, int, int) { return true; }
    virtual bool IsAllPemmarelRcv(uint32_t, int, int) { return true; }
    virtual void GetRcvModuleInfosByID(uint32_t, int, int, std::vector<SRcvModuleStateInfo*>&) {}
    virtual bool GetModuleSizeFromRcvParam(uint32_t, int, uint16_t, int&, int&) { return false; }
};

// The function cards of a set. After the destructor follow the operations
// by which the engine core empties and prunes it; a store that holds nothing
// answers every slot neutrally.
class IFuncCardInfo {
public:
    virtual SNewFuncCardInfo* GetFuncCardInfo(int) { return nullptr; }
    // -1 in any argument matches every value.
    virtual SNewFuncCardInfo* GetFuncCardInfoByIndex(int, int, int) { return nullptr; }
    virtual int GetFuncCardCount() { return 0; }
    virtual ~IFuncCardInfo() = default;

    virtual void DeleteAllFuncCardInfo() {}
    // Sender 0xFFFFFFFF or 0xFFFF, port or card 0xFFFFFFFF, 0xFF or 0xFFFF
    // match every value; true when a record went.
    virtual bool DeleteFunCardInfo(uint32_t, uint32_t, uint32_t) { return false; }
};

class IFiberSRInfo {
public:
    virtual ~IFiberSRInfo() = default;
};

class IProcessorSOP {
public:
    virtual uint32_t DetectAllProcessor(SSDetectPrcParam& param) = 0;
    virtual uint32_t DetectOneProcessor(unsigned int id) = 0;
    virtual uint32_t SetRealtimeBrightColorTemp(unsigned int id,
                                                SSRealtimeBrightColorTemp& param) = 0;
    virtual uint32_t SetScreenShowOnOrOff(unsigned int id, SSScreenShowOnOrOff& param) = 0;
    virtual uint32_t SetBanAllPortOutput(unsigned int id, SSBanAllPortOutput& param) = 0;
    virtual uint32_t SetScreenLocked(unsigned int id, SSScreenLocked& param) = 0;
    virtual uint32_t SetInputNumber(unsigned int* ids, int count, SSInputNumber& param) = 0;
    virtual uint32_t SetEnableZeroDelay(unsigned int* ids, int count, SSEnableZeroDelay& param) = 0;
    virtual uint32_t SetMTUType(unsigned int* ids, int count, SSMTUType& param) = 0;
    virtual uint32_t SetName(unsigned int id, SSPrcName& param) = 0;
    virtual uint32_t SetEnableBetterGray(unsigned int* ids, int count,
                                         SSEnableBetterGray& param) = 0;
    virtual uint32_t SetDMXParam(unsigned int* ids, int count, SSDMXParam& param) = 0;
    virtual uint32_t SetSyncSource(unsigned int* ids, int count, SSSyncSourceParam& param) = 0;
    virtual uint32_t SetPortBackupFlags(unsigned int* ids, int count, SSPortBackupFlags& param) = 0;
    virtual uint32_t SetEnableFiberOrNet(unsigned int* ids, int count,
                                         SSEnableFiberOrNet& param) = 0;
    virtual uint32_t SetIPAddr(unsigned int* ids, int count, SSIPAddrParam& param) = 0;
    virtual uint32_t SetLayoutFromProcessor(unsigned int id, SSLayoutFromPrcParam& param) = 0;
    virtual uint32_t SetBrightness(unsigned int* ids, int count, SSBrightness& param) = 0;
    virtual uint32_t SetColorTemperature(unsigned int* ids, int count,
                                         SSColorTemperature& param) = 0;
    virtual uint32_t SetEnablePeriodBrightAdj(unsigned int* ids, int count,
                                              SSPeriodBrightAdjEnable& param) = 0;
    virtual uint32_t SetPictureAdjust(unsigned int* ids, int count, SSPictureAdjust& param) = 0;
    virtual uint32_t SaveSettings(unsigned int* ids, int count) = 0;
    virtual uint32_t ResetFactory(unsigned int id, SResetFactory& param) = 0;
    virtual uint32_t SetRTCBeginTime(unsigned int id, SSSetDateTimeParam& param) = 0;
    virtual uint32_t SetTestMode(unsigned int id, SSTestModeParam& param) = 0;
    virtual uint32_t SetCameraCorrect(unsigned int id, SSCameraCorrectParam& param) = 0;
    virtual uint32_t SetSeamColorEnable(unsigned int id, SSSeamColorEnable& param) = 0;
    virtual uint32_t SetSeamCrosshairsCoordinate(unsigned int id,
                                                 SSSeamCrosshairsCoordinate& param) = 0;
    virtual uint32_t SetPrcPortArea(unsigned int id, SSPortArea& param) = 0;
    virtual uint32_t SetPeriodBrightTable(unsigned int id, SSPeriodBrightTable& param) = 0;
    virtual uint32_t GetPeriodBrightTable(unsigned int id, SSPeriodBrightTable& param) = 0;
    virtual uint32_t SendEDIDParam(unsigned int id, SSEDIDParam& param) = 0;
    virtual uint32_t SendPrcBasicParam(unsigned int id, SSPrcBasicParam& param) = 0;
    virtual uint32_t SetLayoutFromProcessorByFlashOp(unsigned int id,
                                                     SSLayoutFromPrcParam& param) = 0;
    virtual uint32_t SetPrcPortAreaByFlashOp(unsigned int id, SSPortArea& param) = 0;
    virtual uint32_t ResetFactoryByFlashOp(unsigned int id, SResetFactory& param) = 0;
    virtual uint32_t SaveSettingsByFlashOp(unsigned int* ids, int count) = 0;

protected:
    ~IProcessorSOP() = default;
};
class IProcessorZOP {
public:
    virtual bool IsProgressFinished() = 0;
    virtual uint32_t DetectAllProcessor(SZDetectPrcParam& param) = 0;
    virtual uint32_t DetectOneProcessor(unsigned int id, SZDetectSpecialInfo& info) = 0;

protected:
    ~IProcessorZOP() = default;
};
class IProcessorVOP {
protected:
    virtual ~IProcessorVOP() = default;
};
class IProcessorSUpgrade {
protected:
    ~IProcessorSUpgrade() = default;
};
class IProcessorZUpgrade {
protected:
    ~IProcessorZUpgrade() = default;
};
class IProcessorVUpgrade {
protected:
    virtual ~IProcessorVUpgrade() = default;
};

// The processor operations of a set; the destructor follows the face's own
// slots, as the operation objects add theirs after it.
class IProcessorOP {
public:
    virtual IProcessorSOP* GetProcessorSOP() = 0;
    virtual IProcessorZOP* GetProcessorZOP() = 0;
    virtual IProcessorVOP* GetProcessorVOP() = 0;
    virtual IProcessorSUpgrade* GetProcessorSUpgrade() = 0;
    virtual IProcessorZUpgrade* GetProcessorZUpgrade() = 0;
    virtual IProcessorVUpgrade* GetProcessorVUpgrade() = 0;
    virtual uint32_t DetectAllProcessorNormal(bool clear) = 0;
    virtual uint32_t DetectOneProcessorNormal(unsigned int id) = 0;
    virtual ~IProcessorOP() = default;
};

// Function-card operations; a set without them answers RC_NOT_OFFERED.
class IFuncCardOP {
public:
    virtual uint32_t DetectPortFuncCardInfo(uint32_t, uint8_t) { return 0xE0830002u; }
    virtual uint32_t DetectOneFuncCardInfo(uint32_t, uint8_t, int, SDetectOneFcParam&) {
        return 0xE0830002u;
    }
    virtual uint32_t DetectOneFuncTimingInfo(uint32_t, uint8_t, int, int) { return 0xE0830002u; }
    virtual uint32_t DetectOneFuncNameInfo(uint32_t, uint8_t, int) { return 0xE0830002u; }
    virtual uint32_t SaveFuncCardParam(uint32_t, uint8_t, int, SSaveFuncCardParam&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetBrightCurveParam(uint32_t, uint8_t, int, SBrightCurveParam&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetLuxmeterTable(uint32_t, uint8_t, int, SLuxmeterTableParam&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetRelayAutoCtrlCondition(uint32_t, uint8_t, int, SRelayAutoCtrlInfo&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetRelayManually(uint32_t, uint8_t, int, SSetRelayManuallyParam&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetRelayTimingCtrlCmd(uint32_t, uint8_t, int, SRelayTimingCtrlSet&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetRelayNameInfo(uint32_t, uint8_t, int, SRelayNameInfo&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetFuncCardTime(uint32_t, uint8_t, int, SFuncCardTime&) { return 0xE0830002u; }
    virtual uint32_t ResetFactory(uint32_t, uint8_t, int, SResetFactoryParam&) {
        return 0xE0830002u;
    }
    virtual uint32_t FlashOp(uint32_t, uint8_t, int, SFuncCardUpgrade&) { return 0xE0830002u; }
    virtual uint32_t UpgradeArm(uint32_t, uint8_t, int, SFuncCardUpgrade&) { return 0xE0830002u; }
    virtual uint32_t UpgradeFPGA(uint32_t, uint8_t, int, SFuncCardUpgrade&) { return 0xE0830002u; }
    virtual uint32_t VerifyFunFpga(uint32_t, uint8_t, int, SFuncCardUpgrade&) {
        return 0xE0830002u;
    }
    virtual ~IFuncCardOP() = default;
};
class IFuncCardUpgrade {
public:
    virtual uint32_t UpgradeArm(uint32_t, uint8_t, int, SFuncCardUpgrade&) { return 0xE0830002u; }
    virtual uint32_t UpgradeFPGA(uint32_t, uint8_t, int, SFuncCardUpgrade&) { return 0xE0830002u; }
    virtual uint32_t VerifyFunFpga(uint32_t, uint8_t, int, SFuncCardUpgrade&) {
        return 0xE0830002u;
    }
    virtual ~IFuncCardUpgrade() = default;
};
// Fibre-converter operations; a set without them answers RC_NOT_OFFERED.
class IFiberSROP {
public:
    virtual uint32_t DetectPortFiberSR(uint32_t, int, SDetectFiberSRParam&) { return 0xE0830002u; }
    virtual uint32_t ClearFiberPacketCount(uint32_t, int, SClearFiberPacketCount&) {
        return 0xE0830002u;
    }
    virtual ~IFiberSROP() = default;
    virtual uint32_t UpgradeFiberState(uint32_t, SUpgradeFiberState&) { return 0xE0830002u; }
    virtual uint32_t UpgradeFiber(uint32_t, SUpgradeFiber&) { return 0xE0830002u; }
    virtual uint32_t UpgradeFiberFix(uint32_t, SUpgradeFiber&) { return 0xE0830002u; }
};
class IFiberSRUpgrade {
public:
    virtual uint32_t UpgradeFiberState(uint32_t, SUpgradeFiberState&) { return 0xE0830002u; }
    virtual uint32_t UpgradeFiber(uint32_t, SUpgradeFiber&) { return 0xE0830002u; }
    virtual uint32_t UpgradeFiberFix(uint32_t, SUpgradeFiber&) { return 0xE0830002u; }
    virtual ~IFiberSRUpgrade() = default;
};

class IRcvParamManager {
public:
    virtual ~IRcvParamManager() = default;
};
class IRcvLayoutManager {
public:
    virtual ~IRcvLayoutManager() = default;
};
