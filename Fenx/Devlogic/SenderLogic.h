#pragma once
// Sender logic: discovery of the device sets, the current set and its
// class, and the texts that name the sets.
#include <QList>
#include <QMutex>
#include <QRecursiveMutex>
#include <set>
#include <atomic>
#include <functional>
#include <initializer_list>
#include <QString>
#include <QUuid>

#include "DevlogicExport.h"
#include "HwDeviceDefine.h"
#include "ISenderLogic.h"
#include "ProjectDevice.h"
#include "ProjectTransfer.h"
#include "SenderLogicDefine.h"
#include "SenderRestoreFactory.h"

class CSenderData;
class ICustomProgressbar;
class IDeviceManager;
class IDeviceSet;
class IProcessorOP;
class IProcessorSOP;
class IProcessorZOP;
class IProcessorVOP;
struct SSenderLoadParameter;
struct SDetectSenderData;

class DEVLOGIC_EXPORT CSenderLogic final : public ISenderLogic {
public:
    CSenderLogic();
    CSenderLogic(const CSenderLogic&) = delete;
    CSenderLogic& operator=(const CSenderLogic&) = delete;

    // Discovers the device sets; 0 at once while another discovery runs.
    // Duplicated addresses are written out with 0xE0831029.
    uint32_t DeviceSetDiscovery(ICustomProgressbar* bar, unsigned int* duplicateIPs,
                                int& duplicateCount) override;
    void SetSpecifyIPtoDetect(unsigned int* ips, int count) override;
    // Detects every sender of the current set and brings the store and the
    // project up to date; 0xE083010A when the set differs from the one of
    // the previous detection and no change was asked for. A project whose
    // senders came from another set is then left as it was, its senders
    // offline.
    uint32_t DetectAllSender(ICustomProgressbar* bar, bool clearCards) override;
    uint32_t DetectOneSender(int index) override;
    SDetectRead DetectAllSenderRead(bool clearCards) override;
    uint32_t DetectAllSenderApply(const SDetectRead& read, bool clearCards) override;
    SDetectRead DetectOneSenderRead(int index) override;
    uint32_t DetectOneSenderApply(int index, const SDetectRead& read) override;
    uint32_t GetUnreadParts(int index) override;
    void UpdateSetSenderInfo(bool addNew) override;
    void UpDateDataSenderToProject() override;
    uint32_t CopySenderDataFromHw() override;
    void DeleteAllSenderInfo() override;
    bool IsDetecting() override { return m_bDetecting; }
    int GetFirstONScIndex() override;
    // Device IDs of the online senders among the indices (null and -1: all
    // project senders); ids has room for one per project sender.
    void GetOperatorTarget(const int* indices, int count, unsigned int* ids, int& idCount) override;

    // Class of the current device set (of the demo set in demo mode).
    bool IsSenderS() override;
    bool IsSenderZ() override;
    bool IsProcessorV() override;
    int GetIPCount() override;

    void SetCurDetectStrategy(EnHwDetectStrategy strategy) override;
    int GetDeviceSetInfos(SHwDeviceSetInfo* out) override;
    int GetFoundDeviceSetInfos(SHwDeviceSetInfo* out) override;
    uint32_t SetCurDeviceSet(QUuid id) override;
    QUuid GetCurDeviceSetID() override;
    bool IsShowDeviceSetInfo() override;
    bool IsShowIPInfo() override;
    bool CurDeviceSetIsUSBLnk() override;
    bool CurDeviceSetIsStarNetLnk() override;
    bool IsCurrentDeviceSetValid() override;
    int GetDeviceSetIPs(QUuid id, unsigned int* ips) override;
    bool IsDeviceSetValid(QUuid id) override;
    QString GetDeviceSetString(SHwDeviceSetInfo* info, bool bracketed) override;
    void SetLastDeviceSetID(QUuid id) override;
    QUuid FindReturnedProjectSet() override;
    bool IsProjectSenderBack() override;
    bool GetProjectSetInfo(SHwDeviceSetInfo& out) override;
    bool IsProjectDeviceRead() override;
    int GetAllSenderIPAddrs(unsigned int* ips) override;

    // Whether the model carries every output port twice (port p and its
    // backup p + N); index names the project sender for video processors.
    bool IsSupportFixedBackUp(int type, int index) override;
    // Model name of a type code; with the flag, processor names only on a
    // set of video processors.
    QString GetSenderTypeNameEx(uint32_t type, bool flag) override;
    // Load limits of a project sender, or of a model as given.
    void GetSenderLoadParameter(int index, SSenderLoadParameter& out) override;
    void GetSenderLoadParameter(int type, bool threeD, bool tMode, unsigned char colorDepth,
                                SSenderLoadParameter& out) override;

    uint32_t DetectSpecialSenderInfo(int index, EnPrcVDetectFlag flag, int hasExtra, ...) override;
    // The read copies into the records only; the apply updates the project.
    SDetectRead DetectSpecialSenderInfoRead(int index, EnPrcVDetectFlag flag, int extra) override;
    uint32_t DetectSpecialSenderInfoApply(int index, EnPrcVDetectFlag flag, int extra,
                                          const SDetectRead& read) override;
    // The sleeps of a detection's wait for the real-time connection's send
    // (tests replace them).
    void SetDetectSleep(std::function<void(int)> sleep) { m_detectSleep = std::move(sleep); }
    void UpdateSupportInfoToProject() override;
    void UpDateDataProjectToSender() override;
    void InitDemoData() override;
    void SetProjectDataToProcessor(int index, ICustomProgressbar* bar) override;

    // Queries that forward to the store (neutral answers in demo mode).
    bool IsFreeze(int index) override;
    bool IsBlackShow(int index) override;
    bool IsBlackFade(int index) override;
    float GetBlackFadeTime(int index) override;
    bool IsBetterGrayEnable(int index) override;
    bool IsConnectionFromSender(int index) override;
    bool IsZeroDelayEnable(int index) override;
    bool IsSendMethodBigBag(int index) override;
    bool IsSenderOnline(int index) override;
    bool IsTModeEnable(int index) override;
    bool IsSupportHDR(int index) override;
    bool IsHDREnable(int index) override;
    bool IsGestrinSupportColorGamut(int index) override;
    bool IsHDRDynamicCalibrationEnable(int index) override;
    bool IsSupportExactColor(int index) override;
    bool IsExactColorEnable(int index) override;
    bool IsSupportHLG(int index) override;
    bool IsSupportInputRange(int index) override;
    bool IsSupportGenLock(int index) override;
    bool IsRGBWKnownPreCali(int index) override;
    bool IsGenLockEnable(int index) override;
    bool IsOpticalFiberOutputEnable(int index) override;
    bool IsSupportSaveProject(int index) override;
    bool IsPortExistBackupSign(int index, int port) override;
    bool IsPortDisable(int index, int port) override;
    bool IsSupportBetterGray(int index) override;
    bool IsSupportVSyncDelay(int index) override;
    bool IsPortConnectRcv(int index, int port) override;
    bool IsOpticalFiberConnectted(int index, int fibre) override;
    bool IsOpticalFiberSupportVideoLoop(int index, int fibre) override;
    bool IsPortCheckedInGroup(int index, int group, int port) override;
    bool IsSupport3D(int index) override;
    bool IsSupportNew3D(int index) override;
    bool IsVideoBitSupport(int index) override;
    bool IsSupportSplitLine(int index) override;
    bool IsSupportSignalBackup(int index) override;
    bool IsSupportArtnet(int index) override;
    bool IsSupportDMX(int index) override;
    bool IsSupportColorCube(int index) override;
    bool IsSupportColorCurve(int index) override;
    bool IsSupport3DLUT(int index) override;
    bool IsSupportPictureAdj(int index) override;
    bool IsSupportPortBrightness(int index) override;
    bool IsSupportControlShowVideo(int index) override;
    bool IsSupportGostravinchange(int index) override;
    bool IsSupportHDRtoHLG(int index) override;
    bool IsSupportZeroLatency(int index) override;
    bool IsSupportLowLatency(int index) override;
    bool IsSupportOpticFibere(int index) override;
    bool IsSupportControlSetEDID(int index) override;
    bool IsSupportLongFrame(int index) override;
    bool IsSupportNetControl(int index) override;
    bool IsSupportScreenColorAndBrt(int index) override;
    bool IsSupportColorSpace(int index) override;
    bool IsSupportSyncSource(int index) override;
    bool IsSupportSenderRename(int index) override;
    bool IsSupportSendRcvLayOut(int index) override;
    bool IsSupportRotate(int index) override;
    bool IsSupportCustomTestPatterns(int index) override;
    bool IsSupportTestPatternCMY(int index) override;
    bool IsSupportLayerZoom(int index) override;
    bool IsSupportAdvancedBlendlineLabel(int index) override;
    bool IsSupportXYOffset(int index) override;
    bool IsSupportLayerCut(int index) override;
    bool IsSupportShowFeedstage(int index) override;
    bool IsSupportInputAudio(int index) override;
    bool IsSupportSignalAbnormal(int index) override;
    bool IsSupport10BitAnd12Bit(int index) override;
    bool IsSupportVSyncMultiFreq(int index) override;
    bool IsSupportSelectMultiFreq(int index) override;
    bool IsSupportFixFrame(int index) override;
    bool IsSupportColorTempFLag(int index) override;
    bool IsSupportDeseam(int index) override;
    bool IsSupportBalanceSettings(int index, int slot) override;
    bool IsVideoOutProcessor(int index) override;
    bool IsSupportSceneCycle(int index) override;
    bool IsSupportBanPortOutput(int index) override;
    bool IsSupportFrameRemapping(int index) override;
    bool IsSupportSplitNetPort(int index) override;
    bool IsSupportLowLatencyBoard(int index) override;
    uint8_t OutputPortSpeed(int index) override;
    bool IsSupportReduceToFull(int index) override;
    bool GetIsSupport5GNetPort(int index) override;
    bool IsSupportLayerKeepLockInfo(int index) override;
    bool IsSupportEDIDColorSpace(int index) override;
    bool IsSupportPartRefactory(int index) override;
    bool IsSupportSignalChange(int index) override;
    bool IsSupportFadeSwitch(int index) override;
    bool IsSupportVirtualPix(int index) override;
    bool IsSupportVirtualPixOffset(int index) override;
    bool IsSupportVirtualPixTrace(int index) override;
    bool IsSupportSharpenAdjust(int index) override;
    bool IsSupportDynamicBrightness(int index) override;
    bool IsSupportWorkMode(int index) override;
    bool IsSupportFiberWorkMode(int index) override;
    bool IsDynamicBrightnessEnabled(int index) override;
    bool IsSupportHDMIOutput(int index) override;
    bool IsSupportHotBackup(int index) override;
    int GetTestmode(int index) override;
    bool GetCustomTestRGB(int index, SHwCustomerRGB& out) override;
    float GetSenderTemperature(int index) override;
    QString GetSenderEdition(int index) override;
    uint32_t GetSenderTypeValue(int index) override;
    bool GetPortGroupInfo(int index, SHwPortGroupInfo& out) override;
    bool GetPictureAdjustParam(int index, SHwPictureAdjust& out) override;
    QPoint GetPortOffset(int index, int port) override;
    QRect GetSenderBound(int index) override;
    bool GetSenderDMXInfo(int index, SHwSenderDMX& out) override;
    QRect GetPortArea(int index, int port) override;
    bool GetSender3DInfo(int index, SHwSender3D& out) override;
    uint8_t GetHDRStatus(int index) override;
    uint8_t GetRGBWKnownFlagAfterCali(int index) override;
    uint16_t GetHDRSrceenBright(int index) override;
    bool GetHDRColorAndBrightInfo(int index, SHwHDRColorBright& out) override;
    bool GetHDRColorSpaceCustomData(int index, float* out) override;
    uint8_t GetHDRColorSpaceMode(int index) override;
    uint8_t GetOutputColorDepth(int index) override;
    int GetVSyncDelay(int index) override;
    uint8_t GetHDRColorTranslate(int index) override;
    uint32_t GetLowDelayWidth(int index) override;
    float GetSenderPortBrightCoef(int index, int port) override;
    bool GetAllCheckedPort(int index, unsigned char* flags) override;
    bool GetSenderColorTemp(int index, SHwColorTemp& out) override;
    int GetSenderBrightness(int index) override;
    uint8_t GetTestModeSignalRate(int index) override;
    QSize GetCanvasSize(int index) override;
    QString GetInputSignalInfo(int index, bool bShort) override;
    uint8_t GetCalibrationPreKnowFlag(int index) override;
    int GetColorSpaceMode(int index) override;
    uint16_t GetSubBoardCount(int index) override;
    uint8_t GetSubBoardSignal(int index, int board, unsigned char* out) override;
    uint16_t GetSubBoardType(int index, int board) override;
    bool GetCaliPreRGBWLxy(int index, int type, SHwLXY* out) override;
    bool GetAfterCaliRGBWLxy(int index, int type, SHwLXY* out) override;
    QString GetSenderPresetName(int index, int preset, bool bNumbered, int number) override;
    uint8_t GetSenderIsPresetColor(int index, int preset) override;
    bool GetInputAudio(int index, SSignalPosInfo& out) override;
    uint8_t GetDeviceMode(unsigned int index) override;
    uint8_t GetFiberMode(unsigned int index) override;
    uint8_t GetVideoOutputMode(unsigned int index) override;
    bool GetColorCubeInfo(int index, SSender14WayColorInfo& out) override;
    bool GetSignalAbnormal(int index) override;
    int GetHeadPhoneVolume(int index) override;
    uint32_t GetInternalVsyncFreq(int index) override;
    uint8_t GetSignalBackup(int index) override;
    uint8_t GetCurVSyncLock(int index) override;
    uint8_t GetGostravinchangeStatus(int index) override;
    int GetValidGroupCount(int index) override;
    uint8_t GetVirtualPixState(int index) override;
    uint8_t GetVirtualPixTrace(int index) override;
    uint8_t GetVirtualPixExtend(int index) override;
    bool GetPeakBrightnessCoef(int index, SHWPeakBrightnessCoefTable& out) override;
    EnLowLatencyNoEffectReason GetLowLatencyReason(int index) override;
    bool GetBoardNetworkCommunicationInfo(int index, int board,
                                          SBoardNetworkCommunicationInfo& out) override;

    // Queries with rules of their own.
    bool IsSupportTMode(int index) override;
    float OutputPortSpeedValue(int index) override;
    bool IsOutBoardFiberx4(int index) override;
    bool IsOutBoardFiberx2(int index) override;
    bool IsFirberOrPortSender(int index) override;
    bool IsOutboardMixed(int index) override;
    bool IsSupportFreeze(int index) override;
    bool IsSupportBlackScreen(int index) override;
    bool IsSupportTestMode(int index) override;
    bool IsSupportPresetScene(int index) override;
    bool IsSupportSignalLowDelay(int index) override;
    bool IsSupportZeroFrameDelay(int index) override;
    bool IsLayerFixedLeftTop(int index) override;
    bool IsLayerFixedPosition(int index) override;
    bool IsSupportMoreThan16Scenes(int index) override;
    bool IsLowDelayEffective(int index) override;
    int GetSenderCount() override;
    int GetPortCount(int index) override;
    int GetFiberCount(int index) override;
    int GetFiberPortCount(int index) override;
    QString GetShowSenderName(int index, bool flag) override;
    QString GetSenderIPString(int index) override;
    QString GetSenderTypeName(int index, bool withEdition) override;
    QString GetSenderTime(int index) override;
    int GetSenderIPInfo(int index, SHwIPInfo& out) override;
    bool GetCanvasSizeChangeEnable(int index) override;
    bool IsSenderByPass(int index) override;
    bool IsSenderToFiber(int index) override;
    uint8_t GetVSyncMultiFreq(int index) override;
    uint8_t GetVSyncMultiWay(int index) override;
    uint8_t GetVSyncMultiFlag(int index) override;
    bool GetEnablePortBright(int index) override;
    uint16_t GetPortGroupBright(int index, int group) override;
    bool GetFrequencyFrameInfo(int index, SHwFrequencyFrameMulti* out) override;
    bool GetVirtualPixRowOffset(int index) override;
    bool GetVirtualPixColOffset(int index) override;

    // Settings.
    uint32_t SetBrightness(int* indexes, int count, int percent, bool save) override;
    uint32_t SetColorTempRGB(int* indexes, int count, int kelvin, QColor colour, bool save,
                             bool resetTemperature) override;
    uint32_t SetColorTempFlag(int* indexes, int count, uint8_t flag, bool save) override;
    // A processor's colour temperature with its own switch: a temperature
    // kept while the switch is off is written back as it is (the setter
    // above switches on whenever a temperature is given). Other families
    // take the setter above.
    uint32_t SetProcessorColorTemp(int* indexes, int count, bool on, int kelvin, QColor colour,
                                   bool save);
    uint32_t SetTestMode(int* indexes, int count, int mode, bool save) override;
    uint32_t SetCustomTestRGB(int* indexes, int count, int red, int green, int blue,
                              bool save) override;
    uint32_t SetPictureAdj(int* indexes, int count, const SHwPictureAdjust& adjust,
                           bool save) override;
    uint32_t SetScreenFreeze(int* indexes, int count, bool freeze) override;
    uint32_t SetScreenBlackOut(int* indexes, int count, bool black) override;
    uint32_t SetBlackFadeTime(int* indexes, int count, int milliseconds) override;
    uint32_t SetBetterGrayEnable(int* indexes, int count, bool enable, bool save) override;
    uint32_t SetLowLatency(int* indexes, int count, bool enable, bool save) override;
    uint32_t SetLowLatencyBoard(int* indexes, int count, uint8_t board, bool save) override;
    uint32_t SetGostravinChange(int* indexes, int count, uint8_t on, bool save) override;
    uint32_t SetFiberOutput(int* indexes, int count, bool fibre, bool save) override;
    uint32_t SetVideoOutput(int* indexes, int count, int video, bool save) override;
    uint32_t SetHDRState(int* indexes, int count, uint8_t status, bool save) override;
    uint32_t SetHDRDynamicCali(int* indexes, int count, bool enable, bool save) override;
    uint32_t SetHDRColorSpaceTransModeState(int* indexes, int count, uint8_t mode,
                                            bool save) override;
    uint32_t SetHDROnOff(int* indexes, int count, uint8_t on, bool save) override;
    uint32_t SetSyncSource(int* indexes, int count, bool source, bool save) override;
    uint32_t RestoreFactory(int* indexes, int count, SRestoreFactoryInfo& info,
                            ICustomProgressbar* bar) override;
    uint32_t SetInputAudio(int* indexes, int count, SSignalPosInfo position, bool save) override;
    uint32_t SetSignalAbnormal(int* indexes, int count, bool closeOutput, bool save) override;
    uint32_t SetVSyncMultiFreq(int* indexes, int count, uint8_t frequency, uint8_t flag,
                               uint8_t way, bool save) override;
    uint32_t SetVolume(int* indexes, int count, int first, int second, bool save) override;
    uint32_t SetBanPortOutput(int* indexes, int count, SBanPortOutput* mask) override;
    uint32_t SetSplitNetPort(int* indexes, int count, uint8_t configuration, bool) override;
    uint32_t SetPortBrightness(int index, float* coefficients, int count, bool save) override;
    uint32_t SetPortGroupInfo(int index, const SHwPortGroupInfo& groups) override;
    uint32_t SetConnectFromSender(int index, bool fromSender, bool save) override;
    uint32_t SetOutputColorDepth(int index, uint8_t depth, bool save) override;
    uint32_t SetVSyncDelay(int index, uint32_t delay) override;
    uint32_t SetSenderIPInfo(int index, uint8_t autoAddress, uint32_t address, uint32_t mask,
                             uint32_t gateway) override;
    uint32_t SetSender3DInfo(int index, const SHwSender3D& settings, bool save) override;
    uint32_t ReadbackProjectFromCardToFile(int index, QString* path) override;
    uint32_t WriteProjectFromFileToCard(int index, QString path,
                                        SProgressWatcherEx2* watcher) override;
    uint32_t SetArtnetDMXParam(int index, const SHwSenderDMX& dmx) override;
    uint32_t SetSenderName(int index, QString name) override;
    uint32_t SetMTU(int index, bool large) override;
    uint32_t SetSrcBrightAndColor(int index, float* values, bool known) override;
    uint32_t SetHDRColorSpaceMode(int index, uint8_t mode, bool save) override;
    uint32_t SetHDRColorSpaceCustomParam(int index, float* values) override;
    uint32_t SetTestModeForMeasureGamut(int index, int mode, uint8_t level) override;
    uint32_t SetTestModeFrame(int index, bool fiftyHertz, bool save) override;
    uint32_t SetOnePortArea(int index, int port, const QRect& rect) override;
    uint32_t SetAllPortArea(int index, SHwPortAreaInfo* areas) override;
    uint32_t SetRotateEnable(int index, bool enable) override;
    uint32_t SetRotateParam(int index, int, bool, SHwParamRotate*, int) override;
    uint32_t SetEnableExactColorManage(int index, uint8_t enable, bool save) override;
    uint32_t SetColorBrightCalibrationPre(int index, SHwSrcBrightAndClr* colours,
                                          bool save) override;
    uint32_t SetScreenBrightAndColor(int index, SHwSrcBrightAndClr* colours, bool save) override;
    uint32_t SetHDRColorSpaceTransMode(int index, uint8_t mode, bool save) override;
    uint32_t SetHDRColorSpaceBrightValue(int index, uint16_t value, bool save) override;
    uint32_t SetHDRCustomClrSpaceTrans(int index, SHwHDRClrSpace* space, bool save) override;
    uint32_t SetSender3DEnable(int index, bool enable) override;
    uint32_t SetSenderPortBackup(int index, bool mark, uint8_t* mask, bool fromProject,
                                 bool doubled) override;
    uint32_t SetSpiltLineShow(uint8_t show, int* indexes, int count) override;
    uint32_t SaveParamToSender(int index) override;
    uint32_t SaveParamToSenders(unsigned int* ids, int count) override;
    uint32_t SetSenderColorCubeInfo(int index, SHWColorCube& cube) override;
    uint32_t SetSenderColorCubeEnable(int index, uint8_t enable) override;
    uint32_t SetSenderColorCubeGamma(int index, uint16_t gamma, uint8_t selector) override;
    uint32_t SetSenderColorCurveEnable(int index, uint8_t enable) override;
    uint32_t SetSenderColorCurveBitWidth(int index, uint8_t width) override;
    uint32_t SetSenderColorCurveDeltaArray(int index, SColorCurveData* curve) override;
    uint32_t SetSenderColorCurveAdjustPoints(int index, unsigned short* points, uint8_t board,
                                             uint8_t channel, int count) override;
    uint32_t SetDeviceMode(int index, uint8_t mode) override;
    uint32_t SetFiberMode(int index, uint8_t mode) override;
    uint32_t SetVideoOutputMode(int index, uint8_t mode) override;
    uint32_t SetSender3DLUTOnOff(S3DLUTOnOff* lut, int index) override;
    uint32_t SetSender3DLUTStrength(S3DLUTStrength* lut, int index) override;
    uint32_t SetSender3DLUTBitWidth(S3DLUTBitWidth* lut, int index) override;
    uint32_t SetSender3DLUTData(S3DLUTData* lut, int index) override;
    uint32_t SetSender3DLUTClear(int index, int input1, int input2) override;
    uint32_t SetSender3DLUTName(int index, S3DLUTName* lut) override;
    uint32_t SetPortGroupEnable(int index, SVSetPortGroupEnable* enable) override;
    uint32_t SetPortGroupName(int index, SSetPortGroupName* names) override;
    uint32_t SetPortGroupPortFlag(int index, SSetPortGroupSelectPort* flags) override;
    uint32_t SetPortGroupBright(int index, SSetPortGroupBright* bright) override;
    uint32_t SetFrequencyFlag(int* indexes, int count, SHwFrequencyFlag* value, bool save) override;
    uint32_t SetFrequencySetting(int* indexes, int count, SHwFrequencySetting* value,
                                 bool save) override;
    uint32_t SetFrequencyCount(int* indexes, int count, SHwFrequencyCount* value,
                               bool save) override;
    uint32_t SetFrameFlag(int* indexes, int count, SHwFrameFlag* value) override;
    uint32_t SetFrameCount(int* indexes, int count, SHwFrameCount* value) override;
    uint32_t SetFrameSetting(int* indexes, int count, SHwFrameSetting* value) override;
    uint32_t SetFramePureColor(int* indexes, int count, SHwFramePureColor* value) override;
    uint32_t SetFrameFeedstage(int* indexes, int count, SHwFrameFeedstage* value) override;
    uint32_t SetFixFrame(int* indexes, int count, SHwFixFrame* value, bool save) override;
    uint32_t SetSaveFrequencyFrameInfo(int* indexes, int count) override;
    uint32_t SetVirtualPix(int* indexes, int count, SZVirtualPix* value, bool) override;
    uint32_t SetVirtualPixOffset(int* indexes, int count, SZVirtualPixOffset* value, bool) override;
    uint32_t SetDynamicBrightnessAdjCoef(int* indexes, int count,
                                         const SSenderPeakBrightness& value, bool save) override;
    uint32_t SetDynamicBrightnessSharpen(int* indexes, int count,
                                         const SSenderPeakBrightness& value, bool save) override;
    uint32_t SetDynamicBrightnessEnabled(int* indexes, int count, bool enable, bool save) override;
    // The monitoring record of a project sender (of the demo device in demo mode).
    void CopyDataToMonitor(int index, SDetectSenderData& data);
    static int GetBightnessFromPercent(int percent, bool linear);
    // In demo mode sets result to 0 and answers true.
    bool SetOKInDemoMode(unsigned long& result);
    SSenderCardInfo* GetSenderInfoById(unsigned int id);

    // Whether a video processor carries every output port twice.
    bool IsProcessorFixedBackup(int index);
    SNewSenderCardInfo* GetNewSenderInfoById(unsigned int id);
    // The processor's record; in demo mode the demo processor's.
    SProcessorVInfo* GetProcessorVinfoById(unsigned int id);

private:
    // -1: the processor's switch follows the temperature (on unless 0).
    uint32_t ColorTempRGB(int* indexes, int count, int kelvin, QColor colour, bool save,
                          bool resetTemperature, int processorSwitch);
    // Fetches the device manager, the current set and its family view.
    bool UpdateInterface();
    // The preset and scene items of every Z sender after a full detection.
    uint32_t DetectAllSenderPreset();
    // The output split lines of a video processor's groups (reply kind 77),
    // which no detection sequence of the engine asks for; all processors of
    // the store for the ID -1.
    void DetectVideoOutSplitLines(unsigned int id);
    // Asks the groups of a processor for their output split lines (kind 77),
    // and a processor that left it unanswered only once until it is found
    // anew: each unanswered query waits the whole reply time. True when a
    // group answered.
    bool AskSplitLines(IProcessorVOP& op, unsigned int id, const std::vector<int>& groups);
    bool IsCurrentClass(int prcClass);
    void ReadStarNetIPList();
    unsigned int IdOf(int index) const;
    bool IsDemo() const;
    // The device the store's records are of, as a project names it.
    SProjectDevice ReadDevice();
    // A project naming no device (or holding no sender) takes the one read.
    void TakeDeviceForProject();
    // After a rename: the project's device answers with its new names.
    void FollowProjectDeviceNames();
    // The project's device was not found by a detection since its last read:
    // the read that finds it again says it is back.
    std::atomic<bool> m_projectDeviceAway{false};
    std::atomic<bool> m_projectDeviceBack{false};
    // A query of the store by sender index: the neutral value in demo mode
    // or without a store.
    template <typename R, typename Q, typename... P, typename... A>
    R AskStore(R (CSenderData::*query)(Q, P...), int index, A&&... args);
    template <typename R, typename Q, typename... P, typename... A>
    R AskStore(R (CSenderData::*query)(Q, P...) const, int index, A&&... args);
    // The demo set's answer in demo mode (the neutral value without demo
    // data), else the store's.
    template <typename D, typename S>
    auto AskDemoOrStore(D demoQuery, S storeQuery, int index)
        -> decltype(AskStore(storeQuery, index));
    // Type, fibre count and boards of a video processor for the board rules.
    const SProcessorVInfo* BoardSource(int index, int& type, int& fiberCount);
    bool HasOutputBoard(const SProcessorVInfo* info, std::initializer_list<int> types) const;
    // The online senders among the indexes, and the class of the set.
    struct STargets {
        unsigned int ids[255] = {};
        int n = 0;
    };
    void Targets(int* indexes, int count, STargets& t);
    // The project senders of the list that are online take a value.
    template <typename F>
    void ToProject(int* indexes, int count, F&& apply);
    int CurrentClass();
    // The view handed to the project archive transfer.
    CProjectTransfer::SView TransferView();
    // The Z record of a device: the demo record in demo mode, else the store's.
    SNewSenderCardInfo* ZRecord(unsigned int id);
    // The V record of a device, the same way.
    SProcessorVInfo* VRecord(unsigned int id);
    // The 3D settings of a video processor, one request at a time.
    uint32_t SetProcessor3DInfo(int index, unsigned int id, const SHwSender3D& settings, bool save);
    // Online, or any sender of the demo set.
    bool OnlineOrDemo(int index);
    // The project sender's exact-colour record, read whole, changed, written back.
    template <typename F>
    void EditExactColor(int index, F&& change);
    template <typename F>
    uint32_t SetProcessorMode(int index, F&& toProject);
    template <typename P, typename Send, typename Store, typename VSend, typename VStore>
    uint32_t SetFrameBlock(int* indexes, int count, bool save, P& param, Send&& send, Store&& store,
                           VSend&& vsend, VStore&& vstore);

    static constexpr int kMaxDeviceSets = 40;
    SDeviceSetInfo m_deviceSetInfos[kMaxDeviceSets];
    int m_deviceSetCount = 0;
    bool m_bReadSetIPList = true;
    QUuid m_lastDeviceSetID;
    QList<unsigned int> m_starNetIPList;
    std::atomic<bool> m_bDetecting{false};
    // Detections take turns on the engine's records; the window's queries
    // never take it.
    QRecursiveMutex m_detectTurn;
    std::function<void(int)> m_detectSleep;
    // The real-time connection sends to the same senders: a detection reads
    // them once it is done.
    void WaitForRealtimeSend();
    IDeviceManager* m_pDeviceManager = nullptr;
    IDeviceSet* m_pCurDeviceSet = nullptr;
    IProcessorOP* m_pProcessorOP = nullptr;
    IProcessorSOP* m_pProcessorSOP = nullptr;
    IProcessorZOP* m_pProcessorZOP = nullptr;
    IProcessorVOP* m_pProcessorVOP = nullptr;
    CSenderRestoreFactory m_restoreFactory;
    // Guards the set table: the monitoring threads refresh it too.
    QMutex m_setTableMutex;
    // Processors of the current set that never answered the split-line
    // query; one that leaves a full detection, or another set, is forgotten.
    std::set<unsigned int> m_splitLineSilent;
    QUuid m_splitLineSet;
    QMutex m_splitLineMutex;
};
