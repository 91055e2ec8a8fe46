#pragma once
// A sender logic that answers every query with a zero value; the fakes of the
// page and dialog tests derive from it and override what a case reads. The
// overrides are listed mechanically from the interface, in its order.
#include <type_traits>

#include "ISenderLogic.h"
#include "SenderLogicDefine.h"

class CNullSenderLogic : public ISenderLogic {
public:
    virtual ~CNullSenderLogic() = default;
    uint32_t DeviceSetDiscovery(ICustomProgressbar*, unsigned int*, int&) override { return {}; }
    void SetSpecifyIPtoDetect(unsigned int*, int) override {}
    uint32_t DetectAllSender(ICustomProgressbar*, bool) override { return {}; }
    uint32_t DetectOneSender(int) override { return {}; }
    uint32_t DetectSpecialSenderInfo(int, EnPrcVDetectFlag, int, ...) override { return {}; }
    void UpdateSetSenderInfo(bool) override {}
    void UpDateDataSenderToProject() override {}
    void UpdateSupportInfoToProject() override {}
    void UpDateDataProjectToSender() override {}
    uint32_t CopySenderDataFromHw() override { return {}; }
    void InitDemoData() override {}
    void DeleteAllSenderInfo() override {}
    bool IsDetecting() override { return {}; }
    void SetProjectDataToProcessor(int, ICustomProgressbar*) override {}
    bool IsSenderS() override { return {}; }
    bool IsSenderZ() override { return {}; }
    bool IsProcessorV() override { return {}; }
    int GetIPCount() override { return {}; }
    int GetFirstONScIndex() override { return {}; }
    void SetCurDetectStrategy(EnHwDetectStrategy) override {}
    int GetDeviceSetInfos(SHwDeviceSetInfo*) override { return {}; }
    uint32_t SetCurDeviceSet(QUuid) override { return {}; }
    QUuid GetCurDeviceSetID() override { return {}; }
    bool IsShowDeviceSetInfo() override { return {}; }
    bool IsShowIPInfo() override { return {}; }
    bool CurDeviceSetIsUSBLnk() override { return {}; }
    bool CurDeviceSetIsStarNetLnk() override { return {}; }
    bool IsCurrentDeviceSetValid() override { return {}; }
    void GetOperatorTarget(const int*, int, unsigned int*, int&) override {}
    int GetDeviceSetIPs(QUuid, unsigned int*) override { return {}; }
    bool IsDeviceSetValid(QUuid) override { return {}; }
    QString GetDeviceSetString(SHwDeviceSetInfo*, bool) override { return {}; }
    void SetLastDeviceSetID(QUuid) override {}
    bool IsFreeze(int) override { return {}; }
    bool IsBlackShow(int) override { return {}; }
    bool IsBlackFade(int) override { return {}; }
    float GetBlackFadeTime(int) override { return {}; }
    bool IsBetterGrayEnable(int) override { return {}; }
    bool IsConnectionFromSender(int) override { return {}; }
    bool IsZeroDelayEnable(int) override { return {}; }
    bool IsSendMethodBigBag(int) override { return {}; }
    bool IsSenderOnline(int) override { return {}; }
    bool IsTModeEnable(int) override { return {}; }
    bool IsSupportTMode(int) override { return {}; }
    bool IsSupportHDR(int) override { return {}; }
    bool IsHDREnable(int) override { return {}; }
    bool IsGestrinSupportColorGamut(int) override { return {}; }
    bool IsHDRDynamicCalibrationEnable(int) override { return {}; }
    bool IsSupportExactColor(int) override { return {}; }
    bool IsExactColorEnable(int) override { return {}; }
    bool IsSupportHLG(int) override { return {}; }
    bool IsSupportInputRange(int) override { return {}; }
    bool IsSupportGenLock(int) override { return {}; }
    bool IsRGBWKnownPreCali(int) override { return {}; }
    bool IsGenLockEnable(int) override { return {}; }
    bool IsOpticalFiberOutputEnable(int) override { return {}; }
    bool IsSupportSaveProject(int) override { return {}; }
    bool IsPortExistBackupSign(int, int) override { return {}; }
    bool IsPortDisable(int, int) override { return {}; }
    bool IsSupportBetterGray(int) override { return {}; }
    bool IsSupportVSyncDelay(int) override { return {}; }
    bool IsPortConnectRcv(int, int) override { return {}; }
    bool IsOpticalFiberConnectted(int, int) override { return {}; }
    bool IsOpticalFiberSupportVideoLoop(int, int) override { return {}; }
    bool IsPortCheckedInGroup(int, int, int) override { return {}; }
    bool IsSupport3D(int) override { return {}; }
    bool IsSupportNew3D(int) override { return {}; }
    bool IsVideoBitSupport(int) override { return {}; }
    bool IsSupportSplitLine(int) override { return {}; }
    bool IsSupportSignalBackup(int) override { return {}; }
    bool IsSupportArtnet(int) override { return {}; }
    bool IsSupportDMX(int) override { return {}; }
    bool IsSupportColorCube(int) override { return {}; }
    bool IsSupportColorCurve(int) override { return {}; }
    bool IsSupport3DLUT(int) override { return {}; }
    bool IsSupportPictureAdj(int) override { return {}; }
    bool IsSupportPortBrightness(int) override { return {}; }
    bool IsSupportControlShowVideo(int) override { return {}; }
    bool IsSupportGostravinchange(int) override { return {}; }
    bool IsSupportHDRtoHLG(int) override { return {}; }
    bool IsSupportZeroLatency(int) override { return {}; }
    bool IsSupportLowLatency(int) override { return {}; }
    bool IsSupportOpticFibere(int) override { return {}; }
    bool IsSupportControlSetEDID(int) override { return {}; }
    bool IsSupportLongFrame(int) override { return {}; }
    bool IsSupportNetControl(int) override { return {}; }
    bool IsSupportScreenColorAndBrt(int) override { return {}; }
    bool IsSupportColorSpace(int) override { return {}; }
    bool IsSupportSyncSource(int) override { return {}; }
    bool IsSupportSenderRename(int) override { return {}; }
    bool IsSupportSendRcvLayOut(int) override { return {}; }
    bool IsSupportRotate(int) override { return {}; }
    bool IsSupportCustomTestPatterns(int) override { return {}; }
    bool IsSupportTestPatternCMY(int) override { return {}; }
    bool IsSupportLayerZoom(int) override { return {}; }
    bool IsSupportAdvancedBlendlineLabel(int) override { return {}; }
    bool IsSupportXYOffset(int) override { return {}; }
    bool IsSupportLayerCut(int) override { return {}; }
    bool IsSupportShowFeedstage(int) override { return {}; }
    bool IsSupportInputAudio(int) override { return {}; }
    bool IsSupportSignalAbnormal(int) override { return {}; }
    bool IsSupport10BitAnd12Bit(int) override { return {}; }
    bool IsSupportVSyncMultiFreq(int) override { return {}; }
    bool IsSupportSelectMultiFreq(int) override { return {}; }
    bool IsSupportFixFrame(int) override { return {}; }
    bool IsSupportColorTempFLag(int) override { return {}; }
    bool IsSupportDeseam(int) override { return {}; }
    bool IsSupportBalanceSettings(int, int) override { return {}; }
    bool IsVideoOutProcessor(int) override { return {}; }
    bool IsSupportSceneCycle(int) override { return {}; }
    bool IsSupportBanPortOutput(int) override { return {}; }
    bool IsSupportFrameRemapping(int) override { return {}; }
    bool IsSupportSplitNetPort(int) override { return {}; }
    bool IsSupportLowLatencyBoard(int) override { return {}; }
    uint8_t OutputPortSpeed(int) override { return {}; }
    float OutputPortSpeedValue(int) override { return {}; }
    bool IsSupportFixedBackUp(int, int) override { return {}; }
    bool IsOutBoardFiberx4(int) override { return {}; }
    bool IsOutBoardFiberx2(int) override { return {}; }
    bool IsFirberOrPortSender(int) override { return {}; }
    bool IsSupportReduceToFull(int) override { return {}; }
    bool GetIsSupport5GNetPort(int) override { return {}; }
    bool IsSupportFreeze(int) override { return {}; }
    bool IsSupportBlackScreen(int) override { return {}; }
    bool IsSupportTestMode(int) override { return {}; }
    bool IsSupportSignalLowDelay(int) override { return {}; }
    bool IsSupportZeroFrameDelay(int) override { return {}; }
    bool IsLayerFixedLeftTop(int) override { return {}; }
    bool IsLayerFixedPosition(int) override { return {}; }
    bool IsSupportMoreThan16Scenes(int) override { return {}; }
    bool IsSupportLayerKeepLockInfo(int) override { return {}; }
    bool IsSupportEDIDColorSpace(int) override { return {}; }
    bool IsSupportPresetScene(int) override { return {}; }
    bool IsSupportPartRefactory(int) override { return {}; }
    bool IsSupportSignalChange(int) override { return {}; }
    bool IsSupportFadeSwitch(int) override { return {}; }
    bool IsLowDelayEffective(int) override { return {}; }
    bool IsSupportVirtualPix(int) override { return {}; }
    bool IsSupportVirtualPixOffset(int) override { return {}; }
    bool IsSupportVirtualPixTrace(int) override { return {}; }
    bool IsSupportSharpenAdjust(int) override { return {}; }
    bool IsSupportDynamicBrightness(int) override { return {}; }
    bool IsSupportWorkMode(int) override { return {}; }
    bool IsSupportFiberWorkMode(int) override { return {}; }
    bool IsDynamicBrightnessEnabled(int) override { return {}; }
    bool IsSupportHDMIOutput(int) override { return {}; }
    bool IsSupportHotBackup(int) override { return {}; }
    int GetSenderCount() override { return {}; }
    int GetPortCount(int) override { return {}; }
    int GetFiberCount(int) override { return {}; }
    int GetFiberPortCount(int) override { return {}; }
    int GetTestmode(int) override { return {}; }
    bool GetCustomTestRGB(int, SHwCustomerRGB&) override { return {}; }
    float GetSenderTemperature(int) override { return {}; }
    QString GetShowSenderName(int, bool) override { return {}; }
    QString GetSenderIPString(int) override { return {}; }
    QString GetSenderTypeName(int, bool) override { return {}; }
    QString GetSenderTypeNameEx(uint32_t, bool) override { return {}; }
    QString GetSenderEdition(int) override { return {}; }
    uint32_t GetSenderTypeValue(int) override { return {}; }
    bool GetPortGroupInfo(int, SHwPortGroupInfo&) override { return {}; }
    bool GetPictureAdjustParam(int, SHwPictureAdjust&) override { return {}; }
    QPoint GetPortOffset(int, int) override { return {}; }
    QRect GetSenderBound(int) override { return {}; }
    bool GetSenderDMXInfo(int, SHwSenderDMX&) override { return {}; }
    QString GetSenderTime(int) override { return {}; }
    int GetSenderIPInfo(int, SHwIPInfo&) override { return {}; }
    QRect GetPortArea(int, int) override { return {}; }
    bool GetSender3DInfo(int, SHwSender3D&) override { return {}; }
    uint8_t GetHDRStatus(int) override { return {}; }
    uint8_t GetRGBWKnownFlagAfterCali(int) override { return {}; }
    uint16_t GetHDRSrceenBright(int) override { return {}; }
    bool GetHDRColorAndBrightInfo(int, SHwHDRColorBright&) override { return {}; }
    bool GetHDRColorSpaceCustomData(int, float*) override { return {}; }
    uint8_t GetHDRColorSpaceMode(int) override { return {}; }
    uint8_t GetOutputColorDepth(int) override { return {}; }
    int GetVSyncDelay(int) override { return {}; }
    uint8_t GetHDRColorTranslate(int) override { return {}; }
    uint32_t GetLowDelayWidth(int) override { return {}; }
    float GetSenderPortBrightCoef(int, int) override { return {}; }
    bool GetAllCheckedPort(int, unsigned char*) override { return {}; }
    bool GetSenderColorTemp(int, SHwColorTemp&) override { return {}; }
    int GetSenderBrightness(int) override { return {}; }
    uint8_t GetTestModeSignalRate(int) override { return {}; }
    QSize GetCanvasSize(int) override { return {}; }
    void GetSenderLoadParameter(int, SSenderLoadParameter&) override {}
    void GetSenderLoadParameter(int, bool, bool, unsigned char, SSenderLoadParameter&) override {}
    int GetAllSenderIPAddrs(unsigned int*) override { return {}; }
    QString GetInputSignalInfo(int, bool) override { return {}; }
    uint8_t GetCalibrationPreKnowFlag(int) override { return {}; }
    int GetColorSpaceMode(int) override { return {}; }
    uint16_t GetSubBoardCount(int) override { return {}; }
    uint8_t GetSubBoardSignal(int, int, unsigned char*) override { return {}; }
    uint16_t GetSubBoardType(int, int) override { return {}; }
    bool GetCaliPreRGBWLxy(int, int, SHwLXY*) override { return {}; }
    bool GetAfterCaliRGBWLxy(int, int, SHwLXY*) override { return {}; }
    QString GetSenderPresetName(int, int, bool, int) override { return {}; }
    uint8_t GetSenderIsPresetColor(int, int) override { return {}; }
    bool GetInputAudio(int, SSignalPosInfo&) override { return {}; }
    bool GetCanvasSizeChangeEnable(int) override { return {}; }
    uint8_t GetDeviceMode(unsigned int) override { return {}; }
    bool IsSenderByPass(int) override { return {}; }
    bool IsSenderToFiber(int) override { return {}; }
    bool IsOutboardMixed(int) override { return {}; }
    uint8_t GetFiberMode(unsigned int) override { return {}; }
    uint8_t GetVideoOutputMode(unsigned int) override { return {}; }
    bool GetColorCubeInfo(int, SSender14WayColorInfo&) override { return {}; }
    bool GetSignalAbnormal(int) override { return {}; }
    uint8_t GetVSyncMultiFreq(int) override { return {}; }
    uint8_t GetVSyncMultiWay(int) override { return {}; }
    uint8_t GetVSyncMultiFlag(int) override { return {}; }
    bool GetEnablePortBright(int) override { return {}; }
    uint16_t GetPortGroupBright(int, int) override { return {}; }
    int GetHeadPhoneVolume(int) override { return {}; }
    uint32_t GetInternalVsyncFreq(int) override { return {}; }
    uint8_t GetSignalBackup(int) override { return {}; }
    uint8_t GetCurVSyncLock(int) override { return {}; }
    uint8_t GetGostravinchangeStatus(int) override { return {}; }
    int GetValidGroupCount(int) override { return {}; }
    bool GetFrequencyFrameInfo(int, SHwFrequencyFrameMulti*) override { return {}; }
    uint8_t GetVirtualPixState(int) override { return {}; }
    uint8_t GetVirtualPixTrace(int) override { return {}; }
    bool GetVirtualPixRowOffset(int) override { return {}; }
    bool GetVirtualPixColOffset(int) override { return {}; }
    uint8_t GetVirtualPixExtend(int) override { return {}; }
    bool GetPeakBrightnessCoef(int, SHWPeakBrightnessCoefTable&) override { return {}; }
    EnLowLatencyNoEffectReason GetLowLatencyReason(int) override { return {}; }
    bool GetBoardNetworkCommunicationInfo(int, int, SBoardNetworkCommunicationInfo&) override {
        return {};
    }
    uint32_t SetBrightness(int*, int, int, bool) override { return {}; }
    uint32_t SetColorTempRGB(int*, int, int, QColor, bool, bool) override { return {}; }
    uint32_t SetColorTempFlag(int*, int, uint8_t, bool) override { return {}; }
    uint32_t SetTestMode(int*, int, int, bool) override { return {}; }
    uint32_t SetCustomTestRGB(int*, int, int, int, int, bool) override { return {}; }
    uint32_t SetPictureAdj(int*, int, const SHwPictureAdjust&, bool) override { return {}; }
    uint32_t SetScreenFreeze(int*, int, bool) override { return {}; }
    uint32_t SetScreenBlackOut(int*, int, bool) override { return {}; }
    uint32_t SetBlackFadeTime(int*, int, int) override { return {}; }
    uint32_t SetBetterGrayEnable(int*, int, bool, bool) override { return {}; }
    uint32_t SetLowLatency(int*, int, bool, bool) override { return {}; }
    uint32_t SetLowLatencyBoard(int*, int, uint8_t, bool) override { return {}; }
    uint32_t SetGostravinChange(int*, int, uint8_t, bool) override { return {}; }
    uint32_t SetFiberOutput(int*, int, bool, bool) override { return {}; }
    uint32_t SetVideoOutput(int*, int, int, bool) override { return {}; }
    uint32_t SetHDRState(int*, int, uint8_t, bool) override { return {}; }
    uint32_t SetHDRDynamicCali(int*, int, bool, bool) override { return {}; }
    uint32_t SetHDRColorSpaceTransModeState(int*, int, uint8_t, bool) override { return {}; }
    uint32_t SetHDROnOff(int*, int, uint8_t, bool) override { return {}; }
    uint32_t SetSyncSource(int*, int, bool, bool) override { return {}; }
    uint32_t RestoreFactory(int*, int, SRestoreFactoryInfo&, ICustomProgressbar*) override {
        return {};
    }
    uint32_t SetInputAudio(int*, int, SSignalPosInfo, bool) override { return {}; }
    uint32_t SetSignalAbnormal(int*, int, bool, bool) override { return {}; }
    uint32_t SetVSyncMultiFreq(int*, int, uint8_t, uint8_t, uint8_t, bool) override { return {}; }
    uint32_t SetVolume(int*, int, int, int, bool) override { return {}; }
    uint32_t SetBanPortOutput(int*, int, SBanPortOutput*) override { return {}; }
    uint32_t SetSplitNetPort(int*, int, uint8_t, bool) override { return {}; }
    uint32_t SetPortBrightness(int, float*, int, bool) override { return {}; }
    uint32_t SetPortGroupInfo(int, const SHwPortGroupInfo&) override { return {}; }
    uint32_t SetConnectFromSender(int, bool, bool) override { return {}; }
    uint32_t SetOutputColorDepth(int, uint8_t, bool) override { return {}; }
    uint32_t SetVSyncDelay(int, uint32_t) override { return {}; }
    uint32_t SetSenderIPInfo(int, uint8_t, uint32_t, uint32_t, uint32_t) override { return {}; }
    uint32_t SetSender3DInfo(int, const SHwSender3D&, bool) override { return {}; }
    uint32_t ReadbackProjectFromCardToFile(int, QString*) override { return {}; }
    uint32_t WriteProjectFromFileToCard(int, QString, SProgressWatcherEx2*) override { return {}; }
    uint32_t SetArtnetDMXParam(int, const SHwSenderDMX&) override { return {}; }
    uint32_t SetSenderName(int, QString) override { return {}; }
    uint32_t SetMTU(int, bool) override { return {}; }
    uint32_t SetSrcBrightAndColor(int, float*, bool) override { return {}; }
    uint32_t SetHDRColorSpaceMode(int, uint8_t, bool) override { return {}; }
    uint32_t SetHDRColorSpaceCustomParam(int, float*) override { return {}; }
    uint32_t SetTestModeForMeasureGamut(int, int, uint8_t) override { return {}; }
    uint32_t SetTestModeFrame(int, bool, bool) override { return {}; }
    uint32_t SetOnePortArea(int, int, const QRect&) override { return {}; }
    uint32_t SetAllPortArea(int, SHwPortAreaInfo*) override { return {}; }
    uint32_t SetRotateEnable(int, bool) override { return {}; }
    uint32_t SetRotateParam(int, int, bool, SHwParamRotate*, int) override { return {}; }
    uint32_t SetEnableExactColorManage(int, uint8_t, bool) override { return {}; }
    uint32_t SetColorBrightCalibrationPre(int, SHwSrcBrightAndClr*, bool) override { return {}; }
    uint32_t SetScreenBrightAndColor(int, SHwSrcBrightAndClr*, bool) override { return {}; }
    uint32_t SetHDRColorSpaceTransMode(int, uint8_t, bool) override { return {}; }
    uint32_t SetHDRColorSpaceBrightValue(int, uint16_t, bool) override { return {}; }
    uint32_t SetHDRCustomClrSpaceTrans(int, SHwHDRClrSpace*, bool) override { return {}; }
    uint32_t SetSender3DEnable(int, bool) override { return {}; }
    uint32_t SetSenderPortBackup(int, bool, uint8_t*, bool, bool) override { return {}; }
    uint32_t SetSpiltLineShow(uint8_t, int*, int) override { return {}; }
    uint32_t SaveParamToSender(int) override { return {}; }
    uint32_t SaveParamToSenders(unsigned int*, int) override { return {}; }
    uint32_t SetSenderColorCubeInfo(int, SHWColorCube&) override { return {}; }
    uint32_t SetSenderColorCubeEnable(int, uint8_t) override { return {}; }
    uint32_t SetSenderColorCubeGamma(int, uint16_t, uint8_t) override { return {}; }
    uint32_t SetSenderColorCurveEnable(int, uint8_t) override { return {}; }
    uint32_t SetSenderColorCurveBitWidth(int, uint8_t) override { return {}; }
    uint32_t SetSenderColorCurveDeltaArray(int, SColorCurveData*) override { return {}; }
    uint32_t SetSenderColorCurveAdjustPoints(int, unsigned short*, uint8_t, uint8_t, int) override {
        return {};
    }
    uint32_t SetDeviceMode(int, uint8_t) override { return {}; }
    uint32_t SetFiberMode(int, uint8_t) override { return {}; }
    uint32_t SetVideoOutputMode(int, uint8_t) override { return {}; }
    uint32_t SetSender3DLUTOnOff(S3DLUTOnOff*, int) override { return {}; }
    uint32_t SetSender3DLUTStrength(S3DLUTStrength*, int) override { return {}; }
    uint32_t SetSender3DLUTBitWidth(S3DLUTBitWidth*, int) override { return {}; }
    uint32_t SetSender3DLUTData(S3DLUTData*, int) override { return {}; }
    uint32_t SetSender3DLUTClear(int, int, int) override { return {}; }
    uint32_t SetSender3DLUTName(int, S3DLUTName*) override { return {}; }
    uint32_t SetPortGroupEnable(int, SVSetPortGroupEnable*) override { return {}; }
    uint32_t SetPortGroupName(int, SSetPortGroupName*) override { return {}; }
    uint32_t SetPortGroupPortFlag(int, SSetPortGroupSelectPort*) override { return {}; }
    uint32_t SetPortGroupBright(int, SSetPortGroupBright*) override { return {}; }
    uint32_t SetFrequencyFlag(int*, int, SHwFrequencyFlag*, bool) override { return {}; }
    uint32_t SetFrequencySetting(int*, int, SHwFrequencySetting*, bool) override { return {}; }
    uint32_t SetFrequencyCount(int*, int, SHwFrequencyCount*, bool) override { return {}; }
    uint32_t SetFrameFlag(int*, int, SHwFrameFlag*) override { return {}; }
    uint32_t SetFrameCount(int*, int, SHwFrameCount*) override { return {}; }
    uint32_t SetFrameSetting(int*, int, SHwFrameSetting*) override { return {}; }
    uint32_t SetFramePureColor(int*, int, SHwFramePureColor*) override { return {}; }
    uint32_t SetFrameFeedstage(int*, int, SHwFrameFeedstage*) override { return {}; }
    uint32_t SetFixFrame(int*, int, SHwFixFrame*, bool) override { return {}; }
    uint32_t SetSaveFrequencyFrameInfo(int*, int) override { return {}; }
    uint32_t SetVirtualPix(int*, int, SZVirtualPix*, bool) override { return {}; }
    uint32_t SetVirtualPixOffset(int*, int, SZVirtualPixOffset*, bool) override { return {}; }
    uint32_t SetDynamicBrightnessAdjCoef(int*, int, const SSenderPeakBrightness&, bool) override {
        return {};
    }
    uint32_t SetDynamicBrightnessSharpen(int*, int, const SSenderPeakBrightness&, bool) override {
        return {};
    }
    uint32_t SetDynamicBrightnessEnabled(int*, int, bool, bool) override { return {}; }
    int GetFoundDeviceSetInfos(SHwDeviceSetInfo*) override { return {}; }
};
