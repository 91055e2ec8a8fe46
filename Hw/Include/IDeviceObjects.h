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
#include "ProcessorVDefine.h"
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
    virtual uint32_t FlashOperation(unsigned int id, SZFlashOPParam& param) = 0;
    virtual uint32_t SaveSettings(unsigned int* ids, int count, SZSaveSettingsParam& param) = 0;
    virtual uint32_t SetScreenShowOnOrOff(unsigned int* ids, int count,
                                          SZScreenShowOnOrOff& param) = 0;
    virtual uint32_t SetScreenLocked(unsigned int* ids, int count, SZScreenLocked& param) = 0;
    virtual uint32_t SetZeroDelayEnable(unsigned int* ids, int count, SZZeroDelayEnable& param) = 0;
    virtual uint32_t SetAllPortOutputEnable(unsigned int* ids, int count,
                                            SZAllPortOutputEnable& param) = 0;
    virtual uint32_t SetBetterGrayEnable(unsigned int* ids, int count,
                                         SZBetterGrayEnable& param) = 0;
    virtual uint32_t Set3DEnable(unsigned int* ids, int count, SZ3DEnableParam& param) = 0;
    virtual uint32_t SetFiberOrPortOutput(unsigned int* ids, int count,
                                          SZFiberOrPortOutput& param) = 0;
    virtual uint32_t SetPortOutputColorDepth(unsigned int* ids, int count,
                                             SZPortOutputColorDepth& param) = 0;
    virtual uint32_t SetHDRStatusMode(unsigned int* ids, int count, SZHDRStatusMode& param) = 0;
    virtual uint32_t SetColorSpaceMode(unsigned int* ids, int count, SZColorSpaceMode& param) = 0;
    virtual uint32_t SetCustomOutputColorSpace(unsigned int* ids, int count,
                                               SZCustomOutputColorSpace& param) = 0;
    virtual uint32_t SetScreenColorSpace(unsigned int* ids, int count,
                                         SZScreenColorSpace& param) = 0;
    virtual uint32_t SetScreenColorSpaceBright(unsigned int* ids, int count,
                                               SZScreenColorSpaceBright& param) = 0;
    virtual uint32_t SetBrightness(unsigned int* ids, int count, SZBrightnessParam& param) = 0;
    virtual uint32_t SetColorTemp(unsigned int* ids, int count, SZColorTempParam& param) = 0;
    virtual uint32_t SetAfterCaliScreenColorBright(unsigned int* ids, int count,
                                                   SZAfterCaliScreenColorBright& param) = 0;
    virtual uint32_t SetRGBBrightness(unsigned int* ids, int count, SZRGBBrightness& param) = 0;
    virtual uint32_t SetOnePortArea(unsigned int* ids, int count, SZOnePortAreaInfo& param) = 0;
    virtual uint32_t SetAllPortAreas(unsigned int* ids, int count, SZAllPortAreasInfo& param) = 0;
    virtual uint32_t SetName(unsigned int* ids, int count, SZPrcName& param) = 0;
    virtual uint32_t SetSerialNumber(unsigned int* ids, int count, SZSerialNumber& param) = 0;
    virtual uint32_t SetEDIDParam(unsigned int* ids, int count, SZEDIDParam& param) = 0;
    virtual uint32_t SetEDIDWithExData(unsigned int* ids, int count, SZEDIDWithExData& param) = 0;
    virtual uint32_t ResetFactory(unsigned int* ids, int count) = 0;
    virtual uint32_t SetTime(unsigned int* ids, int count, SZTime& param) = 0;
    virtual uint32_t SetTestMode(unsigned int* ids, int count, SZTestModeParam& param) = 0;
    virtual uint32_t SetLayerInputSignal(unsigned int* ids, int count,
                                         SZLayerInputSignalParam& param) = 0;
    virtual uint32_t SetLayerAlphaParam(unsigned int* ids, int count, SZLayerAlphaParam& param) = 0;
    virtual uint32_t SetLayerPostionSizeParam(unsigned int* ids, int count,
                                              SZLayerPostionSizeParam& param) = 0;
    virtual uint32_t SetLayerZoomAndSize(unsigned int* ids, int count,
                                         SZLayerZoomAndSize& param) = 0;
    virtual uint32_t SetVideoInputClipInfo(unsigned int* ids, int count,
                                           SZVideoInputClipInfo& param) = 0;
    virtual uint32_t SetVideoBalanceSetting(unsigned int* ids, int count,
                                            SZVideoBalanceSetting& param) = 0;
    virtual uint32_t SetVideoGrayscaleRange(unsigned int* ids, int count,
                                            SZVideoGrayscaleRange& param) = 0;
    virtual uint32_t SetLayerOriPostionSize(unsigned int* ids, int count,
                                            SZLayerOriPostionSize& param) = 0;
    virtual uint32_t SetVideoJointOffset(unsigned int* ids, int count,
                                         SZVideoJointOffset& param) = 0;
    virtual uint32_t SetArtnetParam(unsigned int* ids, int count, SZArtnetParam& param) = 0;
    virtual uint32_t SetIPAddr(unsigned int* ids, int count, SZIPAddrParam& param) = 0;
    virtual uint32_t Set3DOutputOrder(unsigned int* ids, int count, SZ3DOutputOrder& param) = 0;
    virtual uint32_t Set3DInputPosition(unsigned int* ids, int count, SZ3DInputPosition& param) = 0;
    virtual uint32_t Set3DRightInputSignal(unsigned int* ids, int count,
                                           SZ3DRightInputSignal& param) = 0;
    virtual uint32_t SetVerticalSyncFrequency(unsigned int* ids, int count,
                                              SZVerticalSyncFrequency& param) = 0;
    virtual uint32_t SetVerticalSyncTime(unsigned int* ids, int count,
                                         SZVerticalSyncTime& param) = 0;
    virtual uint32_t SetSeamColorEnable(unsigned int* ids, int count, SZSeamColorEnable& param) = 0;
    virtual uint32_t SetSeamCrosshairsCoordinate(unsigned int* ids, int count,
                                                 SZSeamCrosshairsCoordinate& param) = 0;
    virtual uint32_t SetLayoutFromProcessor(unsigned int* ids, int count,
                                            SZLayoutFromPrcParam& param) = 0;
    virtual uint32_t SetComplexLayout(unsigned int* ids, int count, SZComplexLayout& param) = 0;
    virtual uint32_t SetSyncSignalSource(unsigned int* ids, int count,
                                         SZSyncSignalSource& param) = 0;
    virtual uint32_t SetFadingEnable(unsigned int* ids, int count, SZFadingEnable& param) = 0;
    virtual uint32_t SetFadingTime(unsigned int* ids, int count, SZFadingTime& param) = 0;
    virtual uint32_t SetBackgroundSizeParam(unsigned int* ids, int count,
                                            SZBackgroundSizeParam& param) = 0;
    virtual uint32_t SetPortBackupFlags(unsigned int* ids, int count, SZPortBackupFlags& param) = 0;
    virtual uint32_t SetCameraCorrect(unsigned int* ids, int count,
                                      SZCameraCorrectParam& param) = 0;
    virtual uint32_t SetCmdBatchFinished(unsigned int* ids, int count) = 0;
    virtual uint32_t SetPictureAdjust(unsigned int* ids, int count, SZPictureAdjust& param) = 0;
    virtual uint32_t SetPortBrightInfo(unsigned int* ids, int count, SZPortBrightParam& param) = 0;
    virtual uint32_t SetSavePresetParam(unsigned int* ids, int count, SZPresetParam& param) = 0;
    virtual uint32_t SetLoadPresetParam(unsigned int* ids, int count, SZPresetParam& param) = 0;
    virtual uint32_t SetPresetParamName(unsigned int* ids, int count, SZPresetParamName& param) = 0;
    virtual uint32_t SetPortGroupInfo(unsigned int* ids, int count, SZPortGroupInfo& param) = 0;
    virtual uint32_t SetPrcAudioParam(unsigned int* ids, int count, SZPrcAudioParam& param) = 0;
    virtual uint32_t SetPresetFeedstage(unsigned int* ids, int count, SZPresetFeedstage& param) = 0;
    virtual uint32_t SetTakeFeedstageSwitch(unsigned int* ids, int count) = 0;
    virtual uint32_t SetEndingDate(unsigned int* ids, int count, SZEndingDate& param) = 0;
    virtual uint32_t SetPrcEncryptFlag(unsigned int* ids, int count, SZPrcEncryptFlag& param) = 0;
    virtual uint32_t SetRotateParam(unsigned int id, int port, SZPrcRotateParam& param) = 0;
    virtual uint32_t DetectPrcRotateParam(unsigned int id, int port, SZPrcRotateParam& param) = 0;
    virtual uint32_t SetRotateEnable(unsigned int* ids, int count, SZRotateEnable& param) = 0;
    virtual uint32_t SetInputAutoSwitch(unsigned int* ids, int count, SZInputAutoSwitch& param) = 0;
    virtual uint32_t SetPortOutputDisable(unsigned int* ids, int count,
                                          SZPortOutputDisable& param) = 0;
    virtual uint32_t SetInsideVsyncFreq(unsigned int* ids, int count, SZInsideVsyncFreq& param) = 0;
    virtual uint32_t SetTestModeFPS(unsigned int* ids, int count, SZTestModeFPS& param) = 0;
    virtual uint32_t SetSplitLineVisible(unsigned int* ids, int count,
                                         SZSplitLineVisible& param) = 0;
    virtual uint32_t SetSplitLinePosition(unsigned int* ids, int count,
                                          SZSplitLinePosition& param) = 0;
    virtual uint32_t SetPreciseColorManagementEnable(unsigned int* ids, int count,
                                                     SZPreciseColorMgrEnable& param) = 0;
    virtual uint32_t SetHDRDynamicCaliEnable(unsigned int* ids, int count,
                                             SZHDRDynamicCaliEnable& param) = 0;
    virtual uint32_t SetBeforeCaliScreenColorBright(unsigned int* ids, int count,
                                                    SZBeforeCaliScreenColorBright& param) = 0;
    virtual uint32_t SetInputAudioSwitch(unsigned int* ids, int count,
                                         SZInputAudioSwitch& param) = 0;
    virtual uint32_t SetColorCubeEnable(unsigned int* ids, int count, SZColorCubeEnable& param) = 0;
    virtual uint32_t SetColorCubeGamma(unsigned int* ids, int count, SZColorCubeGamma& param) = 0;
    virtual uint32_t SetColorCubeData(unsigned int* ids, int count, SZColorCubeData& param) = 0;
    virtual uint32_t SetColorCubeSThreshold(unsigned int* ids, int count,
                                            SZColorCubeSThreshold& param) = 0;
    virtual uint32_t SetColorCurveEnable(unsigned int* ids, int count,
                                         SZColorCurveEnable& param) = 0;
    virtual uint32_t SetColorCurveBitWidth(unsigned int* ids, int count,
                                           SZColorCurveBitWidth& param) = 0;
    virtual uint32_t SetColorCurveAdjustPoint(unsigned int* ids, int count,
                                              SZColorCurveAdjustPoint& param) = 0;
    virtual uint32_t SetColorCurveTable(unsigned int* ids, int count, SZColorCurveTable& param) = 0;
    virtual uint32_t Set3DLUTClear(unsigned int* ids, int count, int value) = 0;
    virtual uint32_t Set3DLUTEnable(unsigned int* ids, int count, SZ3DLUTEnable& param) = 0;
    virtual uint32_t Set3DLUTStrength(unsigned int* ids, int count, SZ3DLUTStrength& param) = 0;
    virtual uint32_t Set3DLUTBitWidth(unsigned int* ids, int count, SZ3DLUTBitWidth& param) = 0;
    virtual uint32_t Set3DLUTName(unsigned int* ids, int count, SZ3DLUTName& param) = 0;
    virtual uint32_t Set3DLUTData(unsigned int* ids, int count, SZ3DLUTData& param) = 0;
    virtual uint32_t SetFrequencyEnable(unsigned int* ids, int count, SZFrequencyEnable& param) = 0;
    virtual uint32_t SetFrequencySetting(unsigned int* ids, int count,
                                         SZFrequencySetting& param) = 0;
    virtual uint32_t SetFrequencyCount(unsigned int* ids, int count, SZFrequencyCount& param) = 0;
    virtual uint32_t SetFrameRemappingEnable(unsigned int* ids, int count,
                                             SZFrameRemappingEnable& param) = 0;
    virtual uint32_t SetFrameRemappingCount(unsigned int* ids, int count,
                                            SZFrameRemappingCount& param) = 0;
    virtual uint32_t SetFrameRemappingSetting(unsigned int* ids, int count,
                                              SZFrameRemappingSetting& param) = 0;
    virtual uint32_t SetFrameRemappingPureColor(unsigned int* ids, int count,
                                                SZFrameRemappingPureColor& param) = 0;
    virtual uint32_t SetFrameRemappingVideoPos(unsigned int* ids, int count,
                                               SZFrameRemappingVideoPos& param) = 0;
    virtual uint32_t SetFixFrame(unsigned int* ids, int count, SZFixFrame& param) = 0;
    virtual uint32_t SetColorTemperatureFlag(unsigned int* ids, int count,
                                             SZColorTemperatureFlag& param) = 0;
    virtual uint32_t SetGostravinRelayStatus(unsigned int* ids, int count,
                                             SZGostravinRelayStatus& param) = 0;
    virtual uint32_t SetFeedstageBackupStyle(unsigned int* ids, int count,
                                             SZVideoBackupStyle& param) = 0;
    virtual uint32_t SetOutputPortConfig(unsigned int* ids, int count, SZPortConfig& param) = 0;
    virtual uint32_t SetDPBitErrorClear(unsigned int* ids, int count, SZBitErrorClear& param) = 0;
    virtual uint32_t SetVirtualPix(unsigned int* ids, int count, SZVirtualPix& param) = 0;
    virtual uint32_t SetVirtualPixOffset(unsigned int* ids, int count,
                                         SZVirtualPixOffset& param) = 0;
    virtual uint32_t SetDynamicBrightnessEnable(unsigned int* ids, int count,
                                                SZDynamicBrightnessEnable& param) = 0;
    virtual uint32_t SetDynamicBrightnessSharpen(unsigned int* ids, int count,
                                                 SZDynamicBrightnessSharpen& param) = 0;
    virtual uint32_t SetDynamicBrightnessAdjCoef(unsigned int* ids, int count,
                                                 SZDynamicBrightnessAdjCoef& param) = 0;
    virtual uint32_t SetHDMIDPSwitch(unsigned int* ids, int count, SZHDMIDPSwitch& param) = 0;
    virtual uint32_t SetIsShowProductType(unsigned int* ids, int count,
                                          SZShowProductType& param) = 0;
    virtual uint32_t SetCustomProductType(unsigned int* ids, int count,
                                          SZCustomProductTypeParam& param) = 0;
    virtual uint32_t SetPrcPictureEnable(unsigned int* ids, int count,
                                         SZPrcPictureEnable& param) = 0;
    virtual uint32_t SetWifiInfo(unsigned int* ids, int count, SZWifiInfo& param) = 0;
    virtual uint32_t SetPlayFileClear(unsigned int* ids, int count) = 0;
    virtual uint32_t SetPlayFileEnable(unsigned int* ids, int count, SZPlayFileEnable& param) = 0;
    virtual uint32_t SetPlayFileSource(unsigned int* ids, int count, SZPlayFileSource& param) = 0;
    virtual uint32_t SetPlayFileSwitch(unsigned int* ids, int count, SZPlayFileSwitch& param) = 0;
    virtual uint32_t SetPlayFileMode(unsigned int* ids, int count, SZPlayFileMode& param) = 0;
    virtual uint32_t SetPlayOrPause(unsigned int* ids, int count, SZPlayOrPause& param) = 0;
    virtual uint32_t SetEnableSwitch3DEyes(unsigned int* ids, int count, SZSwitch3DEyes& param) = 0;
    virtual uint32_t SetLowlatencyBoard(unsigned int* ids, int count, SZLowLatencyBoard& param) = 0;
    // The project file kept in the sender's flash. A face without it
    // answers 0xE0830002.
    virtual uint32_t SaveProjectToSender(unsigned int, SZSaveProjectParam&) { return 0xE0830002u; }
    virtual uint32_t ReadProjectFromSender(unsigned int, SZLoadProjectParam&) {
        return 0xE0830002u;
    }

protected:
    ~IProcessorZOP() = default;
};
struct SVSetAudioSwitch;
struct SVPrcAudioParam;
struct SInputVideoGrouping;
struct SVSetGroupBright;
struct SVSetGroupColorTemperatureSwitch;
struct SVSetGroupColorTemperature;
struct SVSetGroupColorRed;
struct SVSetGroupColorGreen;
struct SVSetGroupColorBlue;
struct SVSetGroupColorTone;
struct SVSetGroupColorSaturation;
struct SVSetGroupBrightCompensation;
struct SVSetGroupBrightContrast;
struct SVSetScreenLowBright;
struct SVSetExactColorEnable;
struct SVSetExactColorOutSpaceMode;
struct SVSetExactColorOutSpaceCustomColor;
struct SVSetExactColorLCPColorMode;
struct SVSetExactColorLCPMeasureColor;
struct SVSetExactColorLCBColorMode;
struct SVSetExactColorLCBStandColorSpace;
struct SVSetExactColorLCBLuminance;
struct SVSetExactColorLCBMeasureColor;
struct SVSetHdrMode;
struct SVSetHdrDynamicCaliEnable;

class IProcessorVOP {
public:
    // The queries, in the face's slot order; the settings follow them. A
    // face without an operation answers 0xE0830002.
    virtual uint32_t DetectProcessorSimpleInfo(unsigned int) { return 0xE0830002u; }
    virtual uint32_t DetectProcessorBasicInfo(unsigned int) { return 0xE0830002u; }
    virtual uint32_t DetectProcessorNetInfo(unsigned int) { return 0xE0830002u; }
    virtual uint32_t DetectVSyncInfo(unsigned int) { return 0xE0830002u; }
    virtual uint32_t DetectEncryptInfo(unsigned int) { return 0xE0830002u; }
    virtual uint32_t DetectPortGroupInfo(unsigned int) { return 0xE0830002u; }
    virtual uint32_t DetectPreviewVideoInfo(unsigned int) { return 0xE0830002u; }
    virtual uint32_t DetectAudioInfo(unsigned int) { return 0xE0830002u; }
    virtual uint32_t DetectCustomProductTypeInfo(unsigned int) { return 0xE0830002u; }
    virtual uint32_t DetectAllInputVideoInfo(unsigned int) { return 0xE0830002u; }
    virtual uint32_t DetectInputVideoInfo(unsigned int, int, unsigned int, int) {
        return 0xE0830002u;
    }
    virtual uint32_t DetectInputVideoNameInfo(unsigned int, int) { return 0xE0830002u; }
    virtual uint32_t DetectInputVideoSignalInfo(unsigned int, int) { return 0xE0830002u; }
    virtual uint32_t DetectInputVideoClipInfo(unsigned int, int) { return 0xE0830002u; }
    virtual uint32_t DetectInputVideoSubtitleInfo(unsigned int, int) { return 0xE0830002u; }
    virtual uint32_t DetectInputVideoLogoInfo(unsigned int, int) { return 0xE0830002u; }
    virtual uint32_t DetectInputVideoEDIDInfo(unsigned int, int) { return 0xE0830002u; }
    virtual uint32_t DetectInputVideoColorInfo(unsigned int, int) { return 0xE0830002u; }
    virtual uint32_t DetectInputVideoBalancedInfo(unsigned int, int) { return 0xE0830002u; }
    virtual uint32_t DetectOneInputVideoAllInfo(unsigned int, int) { return 0xE0830002u; }
    virtual uint32_t DetectAllOutputVideoInfo(unsigned int) { return 0xE0830002u; }
    virtual uint32_t DetectOutputVideoSignalInfo(unsigned int, int) { return 0xE0830002u; }
    virtual uint32_t DetectOutputVideoNameInfo(unsigned int, int) { return 0xE0830002u; }
    virtual uint32_t DetectAllBoardVersionInfo(unsigned int) { return 0xE0830002u; }
    virtual uint32_t DetectVersionInfo(unsigned int, int) { return 0xE0830002u; }
    virtual uint32_t DetectAllBoardTemperatureInfo(unsigned int) { return 0xE0830002u; }
    virtual uint32_t DetectBoardErrorRateInfo(unsigned int, enumBoardClass) { return 0xE0830002u; }
    virtual uint32_t DetectAllOutputPortInfo(unsigned int) { return 0xE0830002u; }
    virtual uint32_t DetectGroupVaildCountForBuildObject(unsigned int) { return 0xE0830002u; }
    virtual uint32_t DetectCurrentGroupTotalInfo(unsigned int) { return 0xE0830002u; }
    virtual uint32_t DetectOneGroupTotalInfo(unsigned int, int) { return 0xE0830002u; }
    virtual uint32_t DetectAllGroupTotalInfo(unsigned int) { return 0xE0830002u; }
    virtual uint32_t DetectAllScreenGroupNameInfo(unsigned int) { return 0xE0830002u; }
    virtual uint32_t DetectScreenGroupNameInfo(unsigned int, int) { return 0xE0830002u; }
    virtual uint32_t DetectScreenGroupEDIDInfo(unsigned int, int) { return 0xE0830002u; }
    virtual uint32_t DetectScreenGroupSubtitleInfo(unsigned int, int) { return 0xE0830002u; }
    virtual uint32_t DetectScreenGroupLogoInfo(unsigned int, int) { return 0xE0830002u; }
    virtual uint32_t DetectScreenGroupColorInfo(unsigned int, int) { return 0xE0830002u; }
    virtual uint32_t DetectScreenGroupExactColorInfo(unsigned int, int) { return 0xE0830002u; }
    virtual uint32_t DetectScreenGroupHdrInfo(unsigned int, int) { return 0xE0830002u; }
    virtual uint32_t DetectScreenGroupOutputSpliceInfo(unsigned int, int) { return 0xE0830002u; }
    virtual uint32_t DetectScreenGroupCuttingLineInfo(unsigned int, int) { return 0xE0830002u; }
    virtual uint32_t DetectScreenStateInfo(unsigned int, int) { return 0xE0830002u; }
    virtual uint32_t DetectScreenGroupVideoOutSpiltLineInfo(unsigned int, int) {
        return 0xE0830002u;
    }
    virtual uint32_t DetectScreenGroupBackupInfo(unsigned int, int) { return 0xE0830002u; }
    virtual uint32_t DetectScreenGroup3DInfo(unsigned int, int) { return 0xE0830002u; }
    virtual uint32_t DetectScreenGroupOtherInfo(unsigned int, int) { return 0xE0830002u; }
    virtual uint32_t DetectFilePathInfo(unsigned int, int) { return 0xE0830002u; }
    virtual uint32_t DetectSendPicProgress(unsigned int, int) { return 0xE0830002u; }
    virtual uint32_t DetectGroupSplicePortInfo(unsigned int, int, unsigned int) {
        return 0xE0830002u;
    }
    virtual uint32_t DetectScreenGroupLayerInfo(unsigned int, int) { return 0xE0830002u; }
    virtual uint32_t DetectScreenGroupSceneTotalInfo(unsigned int, int) { return 0xE0830002u; }
    virtual uint32_t DetectScreenGroupPresetSceneName(unsigned int, int) { return 0xE0830002u; }
    virtual uint32_t DetectScreenGroupPresetSceneContent(unsigned int, int) { return 0xE0830002u; }
    virtual uint32_t DetectScreenGroupSceneCycleContent(unsigned int, int) { return 0xE0830002u; }
    virtual uint32_t DetectDeviceErrorCode(unsigned int) { return 0xE0830002u; }
    virtual uint32_t DetectOtherInfo(unsigned int) { return 0xE0830002u; }
    virtual uint32_t DetectBoardCountInfo(unsigned int) { return 0xE0830002u; }
    virtual uint32_t DetectBoardNetworkCommunicationInfo(unsigned int, int) { return 0xE0830002u; }
    virtual uint32_t DetectWebInfo(unsigned int, char*, int&) { return 0xE0830002u; }
    virtual uint32_t DetectAllProcessor(SVDetectPrcParam&) { return 0xE0830002u; }
    virtual uint32_t DetectOneProcessor(unsigned int, SVDetectPrcParam&) { return 0xE0830002u; }
    virtual uint32_t DetectInputVideoGrouping(unsigned int) { return 0xE0830002u; }
    virtual uint32_t DetectInputVideoHotBackupInfo(unsigned int) { return 0xE0830002u; }
    virtual uint32_t SetProcessorNetInfo(unsigned int, SVProcessorNetInfo&) { return 0xE0830002u; }
    virtual uint32_t SetProcessorName(unsigned int, SVProcessorName&) { return 0xE0830002u; }
    virtual uint32_t SetProcessorLoginFlag(unsigned int, SVProcessorLoginFlag&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetProcessorUserInfo(unsigned int, SVSetProcessorUserInfo&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetProcessorDateTime(unsigned int*, int, SVSetProcessorDateTime&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetEnCryptEndDataTime(unsigned int*, int, SVSetProcessorEncryptEndDate&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetEnCryptFlag(unsigned int*, int, SVSetProcessorEncryptFlag&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetFiberOrPortOutPut(unsigned int, SVFiberOrPortOutput&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetVSyncSource(unsigned int, SVSetVSyncSource&) { return 0xE0830002u; }
    virtual uint32_t SetVSyncInputSignal(unsigned int, SVSetVSyncInputSiganl&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetVSyncTimeInterval(unsigned int, SVSetVSyncTimeInterval&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetVSyncDelay(unsigned int, SVHSSetVSyncDelay&) { return 0xE0830002u; }
    virtual uint32_t SetPreviewInputVideo(unsigned int, SVSetPreMonitorInputVideo&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetFrequencyFlag(unsigned int, SSetFrequencyFlag*) { return 0xE0830002u; }
    virtual uint32_t SetFrequencySetting(unsigned int, SSetFrequencySetting*) {
        return 0xE0830002u;
    }
    virtual uint32_t SetFrequencyCount(unsigned int, SSetFrequencyCount*) { return 0xE0830002u; }
    virtual uint32_t SetFrameFlag(unsigned int, SSetFrameFlag*) { return 0xE0830002u; }
    virtual uint32_t SetFrameCount(unsigned int, SSetFrameCount*) { return 0xE0830002u; }
    virtual uint32_t SetFrameSetting(unsigned int, SSetFrameSetting*) { return 0xE0830002u; }
    virtual uint32_t SetFramePureColor(unsigned int, SSetFramePureColor*) { return 0xE0830002u; }
    virtual uint32_t SetFrameFeedstage(unsigned int, SSetFrameFeedstage*) { return 0xE0830002u; }
    virtual uint32_t SetInputAudioSwitch(unsigned int, SVSetAudioSwitch&) { return 0xE0830002u; }
    virtual uint32_t SetPrcAudioParam(unsigned int, SVPrcAudioParam&) { return 0xE0830002u; }
    virtual uint32_t SaveSettings(unsigned int*, int) { return 0xE0830002u; }
    virtual uint32_t SetRestoreFactorySet(unsigned int*, int, SVSetRestoreFactorySet&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetBatchOperation(unsigned int) { return 0xE0830002u; }
    virtual uint32_t SetEraseLayoutFlash(unsigned int) { return 0xE0830002u; }
    virtual uint32_t SetLayoutFromProcessor(unsigned int*, int, SVLayoutFromPrcParam&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetVideoAbnormalCloseOut(unsigned int*, int, SVVideoAbnormalCloseOut&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetPortGroupEnable(unsigned int, SVPortGroupEnable&) { return 0xE0830002u; }
    virtual uint32_t SetPortGroupName(unsigned int, SVPortGroupName&) { return 0xE0830002u; }
    virtual uint32_t SetPortGroupPortFlag(unsigned int, SVPortGroupPortFlag&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetPortGroupBright(unsigned int, SVPortGroupBright&) { return 0xE0830002u; }
    virtual uint32_t SetVideoBitWidth(unsigned int, SVSetVideoBitWidth&) { return 0xE0830002u; }
    virtual uint32_t ClearBoardErrorRate(unsigned int, SVClearBoardErrorRate&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetInputVideoGrouping(unsigned int, const SInputVideoGrouping&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetDeviceMode(unsigned int, SVSetDeviceMode&) { return 0xE0830002u; }
    virtual uint32_t SetFiberMode(unsigned int, SVSetFiberMode&) { return 0xE0830002u; }
    virtual uint32_t SetVideoOutputMode(unsigned int, SVSetVideoOutputMode&) { return 0xE0830002u; }
    virtual uint32_t SetInputVideoHotBackupEnable(unsigned int, SVHotBackupGlobalEnable) {
        return 0xE0830002u;
    }
    virtual uint32_t SetInputVideoSingleHotBackupEnable(unsigned int, SVHotBackupSingleEnable) {
        return 0xE0830002u;
    }
    virtual uint32_t SetInputVideoHotBackupRelation(unsigned int, SVHotBackupRelation) {
        return 0xE0830002u;
    }
    virtual uint32_t SetInputVideoName(unsigned int, SVSetInputVideonName&) { return 0xE0830002u; }
    virtual uint32_t SetInputVideoClipSwitch(unsigned int, SVSetInputVideoClipSwitch&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetInputVideoClip(unsigned int, SVSetInputVideoClip&) { return 0xE0830002u; }
    virtual uint32_t SetInputVideoEDID(unsigned int, SVSetInputVideoEDID&) { return 0xE0830002u; }
    virtual uint32_t SetInputVideoNoDelay(unsigned int, SVSetInputVideoNoDelay&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetInputVideoGrayExpand(unsigned int, SVSetInputVideoGrayExpand&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetInputVideoSubtitleParam(unsigned int, SVSetInputVideoSubtitle&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetInputVideoSubtitleCoordinate(unsigned int,
                                                     SVSetInputVideoSubtitleCoordinate&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetInputVideoSubtitleSwitch(unsigned int, SVSetInputVideoSubtitleSwitch&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetInputVideoLogoCoordinate(unsigned int, SVSetInputVideoLogoCoordinate&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetInputVideoLogoSwitch(unsigned int, SVSetInputVideoLogoSwitch&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetInputVideoBright(unsigned int, SVSetInputVideoBright&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetInputVideoColorTemperatureSwitch(unsigned int,
                                                         SVSetInputVideoColorTemperatureSwitch&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetInputVideoColorTemperature(unsigned int, SVSetInputVideoColorTemperature&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetInputVideoColorRed(unsigned int, SVSetInputVideoColorRed&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetInputVideoColorGreen(unsigned int, SVSetInputVideoColorGreen&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetInputVideoColorBlue(unsigned int, SVSetInputVideoColorBlue&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetInputVideoHue(unsigned int, SVSetInputVideoHue&) { return 0xE0830002u; }
    virtual uint32_t SetInputVideoSaturation(unsigned int, SVSetInputVideoSaturation&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetInputVideoLuminanceCompensation(unsigned int,
                                                        SVSetInputVideoLuminanceCompensation&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetInputVideoContrast(unsigned int, SVSetInputVideoContrast&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetInputVideoBalance(unsigned int, SVSetInputVideoBalanced&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetInputVideo14WayOnOff(unsigned int, S14WayColorOnOff*) {
        return 0xE0830002u;
    }
    virtual uint32_t SetInputVideo14WayGamma(unsigned int, S14WayColorGamma*) {
        return 0xE0830002u;
    }
    virtual uint32_t SetInputVideo14WayParam(unsigned int, S14WayColorParam*) {
        return 0xE0830002u;
    }
    virtual uint32_t SetInputVideo14WayThreshold(unsigned int, S14WayColorThreshold*) {
        return 0xE0830002u;
    }
    virtual uint32_t SetInputVideoColorCurveClear(unsigned int, int, int, bool) {
        return 0xE0830002u;
    }
    virtual uint32_t SetInputVideoColorCurveOnOff(unsigned int, SColorCurveOnOff*) {
        return 0xE0830002u;
    }
    virtual uint32_t SetInputVideoColorCurveDepth(unsigned int, SColorCurveDepth*) {
        return 0xE0830002u;
    }
    virtual uint32_t SetInputVideoColorCurveData(unsigned int, SColorCurveData*) {
        return 0xE0830002u;
    }
    virtual uint32_t SetInputVideoColorCurveAdjPoint(unsigned int, SColorCurveAdjPoint*) {
        return 0xE0830002u;
    }
    virtual uint32_t SetInputVideo3DLUTClear(unsigned int, int, int) { return 0xE0830002u; }
    virtual uint32_t SetInputVideo3DLUTOnOff(unsigned int, S3DLUTOnOff*) { return 0xE0830002u; }
    virtual uint32_t SetInputVideo3DLUTStrength(unsigned int, S3DLUTStrength*) {
        return 0xE0830002u;
    }
    virtual uint32_t SetInputVideo3DLUTData(unsigned int, S3DLUTData*) { return 0xE0830002u; }
    virtual uint32_t SetInputVideo3DLUTBitWidth(unsigned int, S3DLUTBitWidth*) {
        return 0xE0830002u;
    }
    virtual uint32_t SetInputVideo3DLUTName(unsigned int, S3DLUTName*) { return 0xE0830002u; }
    virtual uint32_t SetOutputVideoName(unsigned int, SVSetOutputVideoName&) { return 0xE0830002u; }
    virtual uint32_t SetPortControlArea(unsigned int, SVPortControlArea&) { return 0xE0830002u; }
    virtual uint32_t SetOutputPortBackUp(unsigned int, SVSetOutputPortBackUp&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetComplexLayout(unsigned int, SVSetComplexLayout&) { return 0xE0830002u; }
    virtual uint32_t DisableAllProcessorPort(unsigned int, SVDisableAllProcessorPort&) {
        return 0xE0830002u;
    }
    virtual uint32_t DisableProcessorSinglePort(unsigned int, SVDisableProcessorSinglePort&) {
        return 0xE0830002u;
    }
    virtual uint32_t DisableProcessorMultiPort(unsigned int, SEnablePortOutput&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetMutliPortControlArea(unsigned int, SVMultiPortControlArea&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetFiberVideoLoopEnable(unsigned int, SBoardMark, int, bool) {
        return 0xE0830002u;
    }
    virtual uint32_t SetFiberVideoLoopSelectInfo(unsigned int, SBoardMark, int,
                                                 std::vector<sVideoMark>&) {
        return 0xE0830002u;
    }
    virtual uint32_t SavePresetScene(unsigned int, SVSaveScene&) { return 0xE0830002u; }
    virtual uint32_t LoadingPresetScene(unsigned int, SVLoadingScene&) { return 0xE0830002u; }
    virtual uint32_t SetPresetSceneName(unsigned int, SVSetSceneName&) { return 0xE0830002u; }
    virtual uint32_t DeletePresetScene(unsigned int, SVDeleteScene&) { return 0xE0830002u; }
    virtual uint32_t SetPresetSceneColor(unsigned int, SVPresetColor&) { return 0xE0830002u; }
    virtual uint32_t SwitchSceneMode(unsigned int, SVSwitchSceneMode&) { return 0xE0830002u; }
    virtual uint32_t SetSceneCycleOnOff(unsigned int, SVSceneCycleOnOff&) { return 0xE0830002u; }
    virtual uint32_t SetSceneCycleSpacing(unsigned int, SVSceneCycleSpacing&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetSceneCycleNumber(unsigned int, SVSceneCycleNumber&) { return 0xE0830002u; }
    virtual uint32_t SavePresetSceneWithoutNum(unsigned int, SVSavePresetScene&) {
        return 0xE0830002u;
    }
    virtual uint32_t InsertPresetScene(unsigned int, SVInsertPresetScene&) { return 0xE0830002u; }
    virtual uint32_t SetScreenGroupCuttingLineSwitch(unsigned int, SVSetCuttingLineSwitch&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetScreenGroupCuttingLineCoordinate(unsigned int,
                                                         SVSetCuttingLineCoordinate&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetScreenGroupVideoOutSpiltLineEnable(unsigned int,
                                                           SVSetVideoOutSpiltLineEnable&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetScreenGroupVideoOutSpiltLinePos(unsigned int, SVSetVideoOutSpiltLinePos&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetScreenOnOrOff(unsigned int, SVSetScreenOnOrOff&) { return 0xE0830002u; }
    virtual uint32_t SetScreenLockScreen(unsigned int, SVSetScreenLockScreen&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetScreenTestMode(unsigned int, SVSetScreenTestMode&) { return 0xE0830002u; }
    virtual uint32_t SetScreenTestModeRGB(unsigned int, SVSetScreenTestModeRGB&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetScreenGroupSeamsSwitch(unsigned int, SVSetGroupSeamsSwitch&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetScreenGroupSeamsCrosshair(unsigned int, SVSetGroupSeamsCrosshair&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetScreenGroupCameraCorrect(unsigned int, SVCameraCorrectParam&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetInputLayerFeedstage(unsigned int, SVSetInputLayerFeedstage&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetInputLayerCoordinate(unsigned int, SVSetInputLayerCoordinate&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetInputLayerOriginalCoordinate(unsigned int,
                                                     SVSetInputLayerOriginalCoordinate&) {
        return 0xE0830002u;
    }
    virtual uint32_t DeleteInputLayer(unsigned int, SVDeleteLayer&) { return 0xE0830002u; }
    virtual uint32_t ChangeWindowOrder(unsigned int, SVChangeWindowOrder&) { return 0xE0830002u; }
    virtual uint32_t SetScreenGrounpSubtitleParam(unsigned int, SVSetGroupSubtitle&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetScreenGroupSubtitleCoordinate(unsigned int, SVSetGroupSubtitleCoordinate&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetScreenGroupSubtitleSwitch(unsigned int, SVSetGroupSubtitleSwitch&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetScreenGroupLogoCoordinate(unsigned int, SVSetGroupLogoCoordinate&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetScreenGroupLogoSwitch(unsigned int, SVSetGroupLogoSwitch&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetScreenGroupBright(unsigned int*, int, SVSetGroupBright&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetScreenGroupColorTemperatureSwitch(unsigned int*, int,
                                                          SVSetGroupColorTemperatureSwitch&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetScreenGroupColorTemperature(unsigned int*, int,
                                                    SVSetGroupColorTemperature&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetScreenGroupColorRed(unsigned int, SVSetGroupColorRed&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetScreenGroupColorGreen(unsigned int, SVSetGroupColorGreen&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetScreenGroupColorBlue(unsigned int, SVSetGroupColorBlue&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetScreenGroupTone(unsigned int, SVSetGroupColorTone&) { return 0xE0830002u; }
    virtual uint32_t SetScreenGroupSaturation(unsigned int, SVSetGroupColorSaturation&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetScreenGroupBrightCompensation(unsigned int, SVSetGroupBrightCompensation&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetScreenGroupBrightContrast(unsigned int, SVSetGroupBrightContrast&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetScreenLowBright(unsigned int, SVSetScreenLowBright&) { return 0xE0830002u; }
    virtual uint32_t SetExactColorEnable(unsigned int, SVSetExactColorEnable&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetExactColorOutSpaceMode(unsigned int, SVSetExactColorOutSpaceMode&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetExactColorOutSpaceCustomColor(unsigned int,
                                                      SVSetExactColorOutSpaceCustomColor&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetExactColorLCPColorMode(unsigned int, SVSetExactColorLCPColorMode&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetExactColorLCPMeasureColor(unsigned int, SVSetExactColorLCPMeasureColor&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetExactColorLCBColorMode(unsigned int, SVSetExactColorLCBColorMode&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetExactColorLCBStandColorSpace(unsigned int,
                                                     SVSetExactColorLCBStandColorSpace&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetExactColorLCBLuminance(unsigned int, SVSetExactColorLCBLuminance&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetExactColorLCBMeasureColor(unsigned int, SVSetExactColorLCBMeasureColor&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetHdrMode(unsigned int, SVSetHdrMode&) { return 0xE0830002u; }
    virtual uint32_t SetHdrDynamicCalibra(unsigned int, SVSetHdrDynamicCaliEnable&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetScreenGroupName(unsigned int, SVSetGroupName&) { return 0xE0830002u; }
    virtual uint32_t SetScreenGroupEDID(unsigned int, SVSetGrounpEDID&) { return 0xE0830002u; }
    virtual uint32_t SetScreenGroupSwitchover(unsigned int, SVSetGroupSwitchover&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetScreenGroupCanvas(unsigned int, SVSetGroupCanvas&) { return 0xE0830002u; }
    virtual uint32_t SetScreenGroupOriginalCanvas(unsigned int, SVSetGroupOriginalCanvas&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetScreenGroupCanvasCalMode(unsigned int, SVSetGroupCanvasMode&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetScreenGroupCanvasCabinetsArrange(unsigned int,
                                                         SVSetGroupCanvasCabinetArrange&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetScreenGroup3DEnable(unsigned int, SVSet3DOpen&) { return 0xE0830002u; }
    virtual uint32_t SetScreenGroup3DOutPut(unsigned int, SVSet3DOutPut&) { return 0xE0830002u; }
    virtual uint32_t SetScreenGroup3DMode(unsigned int, SVSet3DMode&) { return 0xE0830002u; }
    virtual uint32_t SetScreenGroup3DRightEye(unsigned int, SVSet3DRightEye&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetScreenGroupOutputSplice(unsigned int, SVSetGroupOutputSplice&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetScreenGroupOutputName(unsigned int, SVSetGroupOutputName&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetScreenGroupOutputSignal(unsigned int, SVSetSignalForGroupOutput&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetScreenGroupOutputCoordinate(unsigned int, SVSetGroupOutputCoordinate&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetScreenGroupSignalbackup(unsigned int, SVSetSignalBackup&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetScreenGroupFadeFunctionSwitch(unsigned int,
                                                      SVSetScreenGroupFadeFunctionSwitch&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetScreenGroupFadeTime(unsigned int, SVSetScreenGroupFadeTime&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetScreenGroupLowDelay(unsigned int, SVSetScreenGroupLowDelay&) {
        return 0xE0830002u;
    }
    virtual uint32_t SetSharpenParam(unsigned int, SVSetSharpenParam&) { return 0xE0830002u; }
    virtual uint32_t SetDynamicBrightness(unsigned int, SVSetDynamicBrightness&) {
        return 0xE0830002u;
    }
    virtual uint32_t GetWebDeviceInfo(unsigned int, SVGetWebDeviceInfo&) { return 0xE0830002u; }
    virtual uint32_t SetWebDeviceParam(unsigned int, SVSetWebDeviceParam&) { return 0xE0830002u; }
    virtual uint32_t SaveProjectToProcessor(unsigned int, SVSaveProjectParam&) {
        return 0xE0830002u;
    }
    virtual uint32_t ReadProjectFromProcessor(unsigned int, SVLoadProjectParam&) {
        return 0xE0830002u;
    }

protected:
    virtual ~IProcessorVOP() = default;
};
class IProcessorSUpgrade {
public:
    virtual uint32_t ClearSenderARMCRCFlags(unsigned int id, SSClearARMCRCFlags& param) = 0;
    virtual uint32_t StoreUpgradePackVersion(unsigned int id, SSSaveUpgradeVersion& param) = 0;
    virtual uint32_t Upgrade(unsigned int id, SSUpgrade& param) = 0;
    virtual uint32_t UpgradeFPGA(unsigned int id, SSUpgrade& param) = 0;
    virtual uint32_t QuickUpgradeFpga(unsigned int id, SSQuickUpgrade& param) = 0;
    virtual uint32_t QuickReadbackFpga(unsigned int id, SSQuickUpgrade& param) = 0;
    virtual uint32_t UpgradePlayerFPGA(unsigned int id, SSQuickUpgrade& param) = 0;
    virtual uint32_t UpgradeVerifyArm(unsigned int id, SSUpgrade& param) = 0;

protected:
    ~IProcessorSUpgrade() = default;
};
class IProcessorZUpgrade {
public:
    virtual uint32_t UpgradeVersionProgram(unsigned int id, SZUpgradeParam& param) = 0;
    virtual uint32_t QuickUpgradeFPGA(unsigned int id, SZQuickUpgradeFPGAParam& param) = 0;
    virtual uint32_t UpgradeUllivernSerialPlayer(uint16_t id,
                                                 SZUpgradeUllivernPlayerParam param) = 0;
    virtual uint32_t ReadFPGAProgram(unsigned int id, SZReadFPGAProgramParam& param) = 0;
    virtual uint32_t SetARMUpgradeSucceedFlag(unsigned int id,
                                              SZSetArmUpgradeSucceedParam& param) = 0;

protected:
    ~IProcessorZUpgrade() = default;
};
class IProcessorVUpgrade {
public:
    // Each starts an upgrade of processor id; progress record 16 tells its
    // end and result. A face without an operation answers 0xE0830002.
    virtual uint32_t FirmWareUpgradeSlow(unsigned int, SVFirmwareUpgrade&) { return 0xE0830002u; }
    virtual uint32_t FirmWareUpgradeFast(unsigned int, SVFirmwareUpgrade&) { return 0xE0830002u; }
    virtual uint32_t UpgradeFontOrLogo(unsigned int, SVFirmwareUpgrade&) { return 0xE0830002u; }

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
    // The sender's detection query, its answer kept nowhere: whether it
    // still answers. A set without such a query answers RC_NOT_OFFERED.
    virtual uint32_t AskProcessorAnswers(unsigned int) { return 0xE0830002u; }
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

// One receiving-card parameter model for the engine's flat interface.
class IRcvParamManager {
public:
    virtual uint32_t InitRcvParamByFile(const char* path) = 0;
    virtual uint32_t InitRcvParamByRead(unsigned int sender, int port, int receiver) = 0;
    virtual uint32_t SaveRcvParamToFile(char* path) = 0;
    virtual uint32_t GetRcvParam_ChipType(char* buffer, int size) = 0;
    virtual uint32_t GetRcvParam_DecodingType(char* buffer, int size) = 0;
    virtual int GetRcvParam_ScanCount() = 0;
    virtual int GetRcvParam_Width() = 0;
    virtual int GetRcvParam_Height() = 0;
    virtual double GetRcvParam_Dclk() = 0;
    virtual int GetRcvParam_Refresh() = 0;
    virtual int GetRcvParam_GrayValue() = 0;
    virtual float GetRcvParam_Brightness() = 0;
    virtual ~IRcvParamManager() = default;
};

// One receiver of a layout as exchanged with the flat interface.
struct SLayoutReceiver {
    int32_t senderIndex = 0;
    int32_t portIndex = 0;
    int32_t connectIndex = 0;  // 16-bit in the layout
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};
// One sender port: its first 16 bytes of the layout's port record.
struct SLayoutSenderPort {
    int32_t senderIndex = 0;
    int32_t portIndex = 0;
    uint8_t info[16] = {};
};

// One receiver layout for the engine's flat interface.
class IRcvLayoutManager {
public:
    virtual uint32_t InitFromRcv(int sender, int port) = 0;
    virtual bool InitFromFile(char* path) = 0;
    virtual int GetRcvCount() = 0;
    virtual bool GetRcvInfo(SLayoutReceiver* out, int& count) = 0;
    virtual uint32_t Init(int portCount) = 0;
    virtual bool SetSenderInfo(const SLayoutSenderPort* ports, int count) = 0;
    virtual bool SetRcvInfo(const SLayoutReceiver* receivers, int count) = 0;
    virtual uint32_t SaveToDevice(int senderCount, bool sendOnly) = 0;
    virtual uint32_t SaveToFile(char* path) = 0;
    virtual ~IRcvLayoutManager() = default;
};
