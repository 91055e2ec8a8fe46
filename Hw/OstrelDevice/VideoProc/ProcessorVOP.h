#pragma once
// The operations object of a video-processor set: the query block and
// reply buffer every query reuses (one query at a time, under its lock),
// the senders every setting leaves through, and the pause between long
// runs of writes.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "AesEcb.h"
#include "LongOperation.h"
#include "ProcessorOP.h"
#include "ProcessorVDefine.h"

class CProcessorVAnalyzer;
class CProcessorVInfo;
class CHwProcessorInfo;

class CProcessorVOP : public CProcessorOP, public IProcessorVOP, public IProcessorVUpgrade {
public:
    CProcessorVOP(CDeviceInfo* info, CDeviceSetIO* io);
    ~CProcessorVOP() override;

    IProcessorVOP* GetProcessorVOP() override { return this; }
    IProcessorVUpgrade* GetProcessorVUpgrade() override { return this; }
    // On a TCP set the processors pause themselves; elsewhere we wait here.
    void DoSleep(unsigned int ms) override;

    // One frame to one processor; 0xE0830000 for a null payload.
    uint32_t DoTransmitSetParam(unsigned int id, int op, unsigned char* payload,
                                unsigned short len);
    uint32_t DoTransmitSetParam(unsigned int id, int op, unsigned char sub, unsigned char* payload,
                                unsigned short len);
    uint32_t DoTransmitSetParamOnlyFrame(unsigned int id, int op);
    uint32_t DoTransmitSetParamForFlag(unsigned int id, int op, unsigned char* payload,
                                       unsigned short len, unsigned char flags);

    // The overrides stand in the faces' order, which this table's slots for
    // them follow.
    // IProcessorVOP: the queries, each one block and one answer parsed into
    // the processor's model, and the detection of the whole set.
    uint32_t DetectProcessorSimpleInfo(unsigned int id) override;
    uint32_t DetectProcessorBasicInfo(unsigned int id) override;
    uint32_t DetectProcessorNetInfo(unsigned int id) override;
    uint32_t DetectVSyncInfo(unsigned int id) override;
    uint32_t DetectEncryptInfo(unsigned int id) override;
    uint32_t DetectPortGroupInfo(unsigned int id) override;
    uint32_t DetectPreviewVideoInfo(unsigned int id) override;
    uint32_t DetectAudioInfo(unsigned int id) override;
    uint32_t DetectCustomProductTypeInfo(unsigned int id) override;
    uint32_t DetectAllInputVideoInfo(unsigned int id) override;
    uint32_t DetectInputVideoInfo(unsigned int id, int kind, unsigned int mask, int slot) override;
    uint32_t DetectInputVideoNameInfo(unsigned int id, int slot) override;
    uint32_t DetectInputVideoSignalInfo(unsigned int id, int slot) override;
    uint32_t DetectInputVideoClipInfo(unsigned int id, int slot) override;
    uint32_t DetectInputVideoSubtitleInfo(unsigned int id, int slot) override;
    uint32_t DetectInputVideoLogoInfo(unsigned int id, int slot) override;
    uint32_t DetectInputVideoEDIDInfo(unsigned int id, int slot) override;
    uint32_t DetectInputVideoColorInfo(unsigned int id, int slot) override;
    uint32_t DetectInputVideoBalancedInfo(unsigned int id, int slot) override;
    uint32_t DetectOneInputVideoAllInfo(unsigned int id, int slot) override;
    uint32_t DetectAllOutputVideoInfo(unsigned int id) override;
    uint32_t DetectOutputVideoSignalInfo(unsigned int id, int slot) override;
    uint32_t DetectOutputVideoNameInfo(unsigned int id, int slot) override;
    uint32_t DetectAllBoardVersionInfo(unsigned int id) override;
    uint32_t DetectVersionInfo(unsigned int id, int slot) override;
    uint32_t DetectAllBoardTemperatureInfo(unsigned int id) override;
    uint32_t DetectBoardErrorRateInfo(unsigned int id, enumBoardClass boardClass) override;
    uint32_t DetectAllOutputPortInfo(unsigned int id) override;
    uint32_t DetectGroupVaildCountForBuildObject(unsigned int id) override;
    uint32_t DetectCurrentGroupTotalInfo(unsigned int id) override;
    uint32_t DetectOneGroupTotalInfo(unsigned int id, int group) override;
    uint32_t DetectAllGroupTotalInfo(unsigned int id) override;
    uint32_t DetectAllScreenGroupNameInfo(unsigned int id) override;
    uint32_t DetectScreenGroupNameInfo(unsigned int id, int group) override;
    uint32_t DetectScreenGroupEDIDInfo(unsigned int id, int group) override;
    uint32_t DetectScreenGroupSubtitleInfo(unsigned int id, int group) override;
    uint32_t DetectScreenGroupLogoInfo(unsigned int id, int group) override;
    uint32_t DetectScreenGroupColorInfo(unsigned int id, int group) override;
    uint32_t DetectScreenGroupExactColorInfo(unsigned int id, int group) override;
    uint32_t DetectScreenGroupHdrInfo(unsigned int id, int group) override;
    uint32_t DetectScreenGroupOutputSpliceInfo(unsigned int id, int group) override;
    uint32_t DetectScreenGroupCuttingLineInfo(unsigned int id, int group) override;
    uint32_t DetectScreenStateInfo(unsigned int id, int group) override;
    uint32_t DetectScreenGroupVideoOutSpiltLineInfo(unsigned int id, int group) override;
    uint32_t DetectScreenGroupBackupInfo(unsigned int id, int group) override;
    uint32_t DetectScreenGroup3DInfo(unsigned int id, int group) override;
    uint32_t DetectScreenGroupOtherInfo(unsigned int id, int group) override;
    uint32_t DetectFilePathInfo(unsigned int id, int group) override;
    uint32_t DetectSendPicProgress(unsigned int id, int group) override;
    uint32_t DetectGroupSplicePortInfo(unsigned int id, int group, unsigned int parts) override;
    uint32_t DetectScreenGroupLayerInfo(unsigned int id, int group) override;
    uint32_t DetectScreenGroupSceneTotalInfo(unsigned int id, int group) override;
    uint32_t DetectScreenGroupPresetSceneName(unsigned int id, int group) override;
    uint32_t DetectScreenGroupPresetSceneContent(unsigned int id, int group) override;
    uint32_t DetectScreenGroupSceneCycleContent(unsigned int id, int group) override;
    uint32_t DetectDeviceErrorCode(unsigned int id) override;
    uint32_t DetectOtherInfo(unsigned int id) override;
    uint32_t DetectBoardCountInfo(unsigned int id) override;
    uint32_t DetectBoardNetworkCommunicationInfo(unsigned int id, int slot) override;
    uint32_t DetectWebInfo(unsigned int id, char* buffer, int& length) override;
    uint32_t DetectAllProcessor(SVDetectPrcParam& param) override;
    uint32_t DetectOneProcessor(unsigned int id, SVDetectPrcParam& param) override;
    uint32_t DetectInputVideoGrouping(unsigned int id) override;
    uint32_t DetectInputVideoHotBackupInfo(unsigned int id) override;

    // IProcessorVOP: the settings of the processor as a whole and of several
    // processors at once.
    uint32_t SetProcessorNetInfo(unsigned int id, SVProcessorNetInfo& param) override;
    uint32_t SetProcessorName(unsigned int id, SVProcessorName& param) override;
    uint32_t SetProcessorLoginFlag(unsigned int id, SVProcessorLoginFlag& param) override;
    uint32_t SetProcessorUserInfo(unsigned int id, SVSetProcessorUserInfo& param) override;
    uint32_t SetProcessorDateTime(unsigned int* ids, int count,
                                  SVSetProcessorDateTime& param) override;
    uint32_t SetEnCryptEndDataTime(unsigned int* ids, int count,
                                   SVSetProcessorEncryptEndDate& param) override;
    uint32_t SetEnCryptFlag(unsigned int* ids, int count,
                            SVSetProcessorEncryptFlag& param) override;
    uint32_t SetFiberOrPortOutPut(unsigned int id, SVFiberOrPortOutput& param) override;
    uint32_t SetVSyncSource(unsigned int id, SVSetVSyncSource& param) override;
    uint32_t SetVSyncInputSignal(unsigned int id, SVSetVSyncInputSiganl& param) override;
    uint32_t SetVSyncTimeInterval(unsigned int id, SVSetVSyncTimeInterval& param) override;
    uint32_t SetVSyncDelay(unsigned int id, SVHSSetVSyncDelay& param) override;
    uint32_t SetPreviewInputVideo(unsigned int id, SVSetPreMonitorInputVideo& param) override;
    uint32_t SetFrequencyFlag(unsigned int id, SSetFrequencyFlag* param) override;
    uint32_t SetFrequencySetting(unsigned int id, SSetFrequencySetting* param) override;
    uint32_t SetFrequencyCount(unsigned int id, SSetFrequencyCount* param) override;
    uint32_t SetFrameFlag(unsigned int id, SSetFrameFlag* param) override;
    uint32_t SetFrameCount(unsigned int id, SSetFrameCount* param) override;
    uint32_t SetFrameSetting(unsigned int id, SSetFrameSetting* param) override;
    uint32_t SetFramePureColor(unsigned int id, SSetFramePureColor* param) override;
    uint32_t SetFrameFeedstage(unsigned int id, SSetFrameFeedstage* param) override;
    uint32_t SetInputAudioSwitch(unsigned int id, SVSetAudioSwitch& param) override;
    uint32_t SetPrcAudioParam(unsigned int id, SVPrcAudioParam& param) override;
    uint32_t SaveSettings(unsigned int* ids, int count) override;
    uint32_t SetRestoreFactorySet(unsigned int* ids, int count,
                                  SVSetRestoreFactorySet& param) override;
    uint32_t SetBatchOperation(unsigned int id) override;
    uint32_t SetEraseLayoutFlash(unsigned int id) override;
    uint32_t SetLayoutFromProcessor(unsigned int* ids, int count,
                                    SVLayoutFromPrcParam& param) override;
    uint32_t SetVideoAbnormalCloseOut(unsigned int* ids, int count,
                                      SVVideoAbnormalCloseOut& param) override;
    uint32_t SetPortGroupEnable(unsigned int id, SVPortGroupEnable& param) override;
    uint32_t SetPortGroupName(unsigned int id, SVPortGroupName& param) override;
    uint32_t SetPortGroupPortFlag(unsigned int id, SVPortGroupPortFlag& param) override;
    uint32_t SetPortGroupBright(unsigned int id, SVPortGroupBright& param) override;
    uint32_t SetVideoBitWidth(unsigned int id, SVSetVideoBitWidth& param) override;
    uint32_t ClearBoardErrorRate(unsigned int id, SVClearBoardErrorRate& param) override;
    uint32_t SetInputVideoGrouping(unsigned int id, const SInputVideoGrouping& param) override;
    uint32_t SetDeviceMode(unsigned int id, SVSetDeviceMode& param) override;
    uint32_t SetFiberMode(unsigned int id, SVSetFiberMode& param) override;
    uint32_t SetVideoOutputMode(unsigned int id, SVSetVideoOutputMode& param) override;
    uint32_t SetInputVideoHotBackupEnable(unsigned int id, SVHotBackupGlobalEnable param) override;
    uint32_t SetInputVideoSingleHotBackupEnable(unsigned int id,
                                                SVHotBackupSingleEnable param) override;
    uint32_t SetInputVideoHotBackupRelation(unsigned int id, SVHotBackupRelation param) override;

    // IProcessorVOP: the settings of one input video.
    uint32_t SetInputVideoName(unsigned int id, SVSetInputVideonName& param) override;
    uint32_t SetInputVideoClipSwitch(unsigned int id, SVSetInputVideoClipSwitch& param) override;
    uint32_t SetInputVideoClip(unsigned int id, SVSetInputVideoClip& param) override;
    uint32_t SetInputVideoEDID(unsigned int id, SVSetInputVideoEDID& param) override;
    uint32_t SetInputVideoNoDelay(unsigned int id, SVSetInputVideoNoDelay& param) override;
    uint32_t SetInputVideoGrayExpand(unsigned int id, SVSetInputVideoGrayExpand& param) override;
    uint32_t SetInputVideoSubtitleParam(unsigned int id, SVSetInputVideoSubtitle& param) override;
    uint32_t SetInputVideoSubtitleCoordinate(unsigned int id,
                                             SVSetInputVideoSubtitleCoordinate& param) override;
    uint32_t SetInputVideoSubtitleSwitch(unsigned int id,
                                         SVSetInputVideoSubtitleSwitch& param) override;
    uint32_t SetInputVideoLogoCoordinate(unsigned int id,
                                         SVSetInputVideoLogoCoordinate& param) override;
    uint32_t SetInputVideoLogoSwitch(unsigned int id, SVSetInputVideoLogoSwitch& param) override;
    uint32_t SetInputVideoBright(unsigned int id, SVSetInputVideoBright& param) override;
    uint32_t SetInputVideoColorTemperatureSwitch(
        unsigned int id, SVSetInputVideoColorTemperatureSwitch& param) override;
    uint32_t SetInputVideoColorTemperature(unsigned int id,
                                           SVSetInputVideoColorTemperature& param) override;
    uint32_t SetInputVideoColorRed(unsigned int id, SVSetInputVideoColorRed& param) override;
    uint32_t SetInputVideoColorGreen(unsigned int id, SVSetInputVideoColorGreen& param) override;
    uint32_t SetInputVideoColorBlue(unsigned int id, SVSetInputVideoColorBlue& param) override;
    uint32_t SetInputVideoHue(unsigned int id, SVSetInputVideoHue& param) override;
    uint32_t SetInputVideoSaturation(unsigned int id, SVSetInputVideoSaturation& param) override;
    uint32_t SetInputVideoLuminanceCompensation(
        unsigned int id, SVSetInputVideoLuminanceCompensation& param) override;
    uint32_t SetInputVideoContrast(unsigned int id, SVSetInputVideoContrast& param) override;
    uint32_t SetInputVideoBalance(unsigned int id, SVSetInputVideoBalanced& param) override;
    uint32_t SetInputVideo14WayOnOff(unsigned int id, S14WayColorOnOff* param) override;
    uint32_t SetInputVideo14WayGamma(unsigned int id, S14WayColorGamma* param) override;
    uint32_t SetInputVideo14WayParam(unsigned int id, S14WayColorParam* param) override;
    uint32_t SetInputVideo14WayThreshold(unsigned int id, S14WayColorThreshold* param) override;
    uint32_t SetInputVideoColorCurveClear(unsigned int id, int slot, int video, bool all) override;
    uint32_t SetInputVideoColorCurveOnOff(unsigned int id, SColorCurveOnOff* param) override;
    uint32_t SetInputVideoColorCurveDepth(unsigned int id, SColorCurveDepth* param) override;
    uint32_t SetInputVideoColorCurveData(unsigned int id, SColorCurveData* param) override;
    uint32_t SetInputVideoColorCurveAdjPoint(unsigned int id, SColorCurveAdjPoint* param) override;
    uint32_t SetInputVideo3DLUTClear(unsigned int id, int slot, int video) override;
    uint32_t SetInputVideo3DLUTOnOff(unsigned int id, S3DLUTOnOff* param) override;
    uint32_t SetInputVideo3DLUTStrength(unsigned int id, S3DLUTStrength* param) override;
    uint32_t SetInputVideo3DLUTData(unsigned int id, S3DLUTData* param) override;
    uint32_t SetInputVideo3DLUTBitWidth(unsigned int id, S3DLUTBitWidth* param) override;
    uint32_t SetInputVideo3DLUTName(unsigned int id, S3DLUTName* param) override;

    // IProcessorVOP: outputs, output ports and preset scenes.
    uint32_t SetOutputVideoName(unsigned int id, SVSetOutputVideoName& param) override;
    uint32_t SetPortControlArea(unsigned int id, SVPortControlArea& param) override;
    uint32_t SetOutputPortBackUp(unsigned int id, SVSetOutputPortBackUp& param) override;
    uint32_t SetComplexLayout(unsigned int id, SVSetComplexLayout& param) override;
    uint32_t DisableAllProcessorPort(unsigned int id, SVDisableAllProcessorPort& param) override;
    uint32_t DisableProcessorSinglePort(unsigned int id,
                                        SVDisableProcessorSinglePort& param) override;
    uint32_t DisableProcessorMultiPort(unsigned int id, SEnablePortOutput& param) override;
    uint32_t SetMutliPortControlArea(unsigned int id, SVMultiPortControlArea& param) override;
    uint32_t SetFiberVideoLoopEnable(unsigned int id, SBoardMark board, int fibre,
                                     bool enable) override;
    uint32_t SetFiberVideoLoopSelectInfo(unsigned int id, SBoardMark board, int fibre,
                                         std::vector<sVideoMark>& sources) override;
    uint32_t SavePresetScene(unsigned int id, SVSaveScene& param) override;
    uint32_t LoadingPresetScene(unsigned int id, SVLoadingScene& param) override;
    uint32_t SetPresetSceneName(unsigned int id, SVSetSceneName& param) override;
    uint32_t DeletePresetScene(unsigned int id, SVDeleteScene& param) override;
    uint32_t SetPresetSceneColor(unsigned int id, SVPresetColor& param) override;
    uint32_t SwitchSceneMode(unsigned int id, SVSwitchSceneMode& param) override;
    uint32_t SetSceneCycleOnOff(unsigned int id, SVSceneCycleOnOff& param) override;
    uint32_t SetSceneCycleSpacing(unsigned int id, SVSceneCycleSpacing& param) override;
    uint32_t SetSceneCycleNumber(unsigned int id, SVSceneCycleNumber& param) override;
    uint32_t SavePresetSceneWithoutNum(unsigned int id, SVSavePresetScene& param) override;
    uint32_t InsertPresetScene(unsigned int id, SVInsertPresetScene& param) override;

    // IProcessorVOP: the lines, state, layers, subtitle and logo of a screen
    // group.
    uint32_t SetScreenGroupCuttingLineSwitch(unsigned int id,
                                             SVSetCuttingLineSwitch& param) override;
    uint32_t SetScreenGroupCuttingLineCoordinate(unsigned int id,
                                                 SVSetCuttingLineCoordinate& param) override;
    uint32_t SetScreenGroupVideoOutSpiltLineEnable(unsigned int id,
                                                   SVSetVideoOutSpiltLineEnable& param) override;
    uint32_t SetScreenGroupVideoOutSpiltLinePos(unsigned int id,
                                                SVSetVideoOutSpiltLinePos& param) override;
    uint32_t SetScreenOnOrOff(unsigned int id, SVSetScreenOnOrOff& param) override;
    uint32_t SetScreenLockScreen(unsigned int id, SVSetScreenLockScreen& param) override;
    uint32_t SetScreenTestMode(unsigned int id, SVSetScreenTestMode& param) override;
    uint32_t SetScreenTestModeRGB(unsigned int id, SVSetScreenTestModeRGB& param) override;
    uint32_t SetScreenGroupSeamsSwitch(unsigned int id, SVSetGroupSeamsSwitch& param) override;
    uint32_t SetScreenGroupSeamsCrosshair(unsigned int id,
                                          SVSetGroupSeamsCrosshair& param) override;
    uint32_t SetScreenGroupCameraCorrect(unsigned int id, SVCameraCorrectParam& param) override;
    uint32_t SetInputLayerFeedstage(unsigned int id, SVSetInputLayerFeedstage& param) override;
    uint32_t SetInputLayerCoordinate(unsigned int id, SVSetInputLayerCoordinate& param) override;
    uint32_t SetInputLayerOriginalCoordinate(unsigned int id,
                                             SVSetInputLayerOriginalCoordinate& param) override;
    uint32_t DeleteInputLayer(unsigned int id, SVDeleteLayer& param) override;
    uint32_t ChangeWindowOrder(unsigned int id, SVChangeWindowOrder& param) override;
    uint32_t SetScreenGrounpSubtitleParam(unsigned int id, SVSetGroupSubtitle& param) override;
    uint32_t SetScreenGroupSubtitleCoordinate(unsigned int id,
                                              SVSetGroupSubtitleCoordinate& param) override;
    uint32_t SetScreenGroupSubtitleSwitch(unsigned int id,
                                          SVSetGroupSubtitleSwitch& param) override;
    uint32_t SetScreenGroupLogoCoordinate(unsigned int id,
                                          SVSetGroupLogoCoordinate& param) override;
    uint32_t SetScreenGroupLogoSwitch(unsigned int id, SVSetGroupLogoSwitch& param) override;

    // IProcessorVOP: the picture, exact colour and HDR of a screen group, its
    // name, EDID, canvas, 3D and outputs, and the processor-wide values.
    uint32_t SetScreenGroupBright(unsigned int* ids, int count, SVSetGroupBright& param) override;
    uint32_t SetScreenGroupColorTemperatureSwitch(unsigned int* ids, int count,
                                                  SVSetGroupColorTemperatureSwitch& param) override;
    uint32_t SetScreenGroupColorTemperature(unsigned int* ids, int count,
                                            SVSetGroupColorTemperature& param) override;
    uint32_t SetScreenGroupColorRed(unsigned int id, SVSetGroupColorRed& param) override;
    uint32_t SetScreenGroupColorGreen(unsigned int id, SVSetGroupColorGreen& param) override;
    uint32_t SetScreenGroupColorBlue(unsigned int id, SVSetGroupColorBlue& param) override;
    uint32_t SetScreenGroupTone(unsigned int id, SVSetGroupColorTone& param) override;
    uint32_t SetScreenGroupSaturation(unsigned int id, SVSetGroupColorSaturation& param) override;
    uint32_t SetScreenGroupBrightCompensation(unsigned int id,
                                              SVSetGroupBrightCompensation& param) override;
    uint32_t SetScreenGroupBrightContrast(unsigned int id,
                                          SVSetGroupBrightContrast& param) override;
    uint32_t SetScreenLowBright(unsigned int id, SVSetScreenLowBright& param) override;
    uint32_t SetExactColorEnable(unsigned int id, SVSetExactColorEnable& param) override;
    uint32_t SetExactColorOutSpaceMode(unsigned int id,
                                       SVSetExactColorOutSpaceMode& param) override;
    uint32_t SetExactColorOutSpaceCustomColor(unsigned int id,
                                              SVSetExactColorOutSpaceCustomColor& param) override;
    uint32_t SetExactColorLCPColorMode(unsigned int id,
                                       SVSetExactColorLCPColorMode& param) override;
    uint32_t SetExactColorLCPMeasureColor(unsigned int id,
                                          SVSetExactColorLCPMeasureColor& param) override;
    uint32_t SetExactColorLCBColorMode(unsigned int id,
                                       SVSetExactColorLCBColorMode& param) override;
    uint32_t SetExactColorLCBStandColorSpace(unsigned int id,
                                             SVSetExactColorLCBStandColorSpace& param) override;
    uint32_t SetExactColorLCBLuminance(unsigned int id,
                                       SVSetExactColorLCBLuminance& param) override;
    uint32_t SetExactColorLCBMeasureColor(unsigned int id,
                                          SVSetExactColorLCBMeasureColor& param) override;
    uint32_t SetHdrMode(unsigned int id, SVSetHdrMode& param) override;
    uint32_t SetHdrDynamicCalibra(unsigned int id, SVSetHdrDynamicCaliEnable& param) override;
    uint32_t SetScreenGroupName(unsigned int id, SVSetGroupName& param) override;
    uint32_t SetScreenGroupEDID(unsigned int id, SVSetGrounpEDID& param) override;
    uint32_t SetScreenGroupSwitchover(unsigned int id, SVSetGroupSwitchover& param) override;
    uint32_t SetScreenGroupCanvas(unsigned int id, SVSetGroupCanvas& param) override;
    uint32_t SetScreenGroupOriginalCanvas(unsigned int id,
                                          SVSetGroupOriginalCanvas& param) override;
    uint32_t SetScreenGroupCanvasCalMode(unsigned int id, SVSetGroupCanvasMode& param) override;
    uint32_t SetScreenGroupCanvasCabinetsArrange(unsigned int id,
                                                 SVSetGroupCanvasCabinetArrange& param) override;
    uint32_t SetScreenGroup3DEnable(unsigned int id, SVSet3DOpen& param) override;
    uint32_t SetScreenGroup3DOutPut(unsigned int id, SVSet3DOutPut& param) override;
    uint32_t SetScreenGroup3DMode(unsigned int id, SVSet3DMode& param) override;
    uint32_t SetScreenGroup3DRightEye(unsigned int id, SVSet3DRightEye& param) override;
    uint32_t SetScreenGroupOutputSplice(unsigned int id, SVSetGroupOutputSplice& param) override;
    uint32_t SetScreenGroupOutputName(unsigned int id, SVSetGroupOutputName& param) override;
    uint32_t SetScreenGroupOutputSignal(unsigned int id, SVSetSignalForGroupOutput& param) override;
    uint32_t SetScreenGroupOutputCoordinate(unsigned int id,
                                            SVSetGroupOutputCoordinate& param) override;
    uint32_t SetScreenGroupSignalbackup(unsigned int id, SVSetSignalBackup& param) override;
    uint32_t SetScreenGroupFadeFunctionSwitch(unsigned int id,
                                              SVSetScreenGroupFadeFunctionSwitch& param) override;
    uint32_t SetScreenGroupFadeTime(unsigned int id, SVSetScreenGroupFadeTime& param) override;
    uint32_t SetScreenGroupLowDelay(unsigned int id, SVSetScreenGroupLowDelay& param) override;
    uint32_t SetSharpenParam(unsigned int id, SVSetSharpenParam& param) override;
    uint32_t SetDynamicBrightness(unsigned int id, SVSetDynamicBrightness& param) override;
    uint32_t GetWebDeviceInfo(unsigned int id, SVGetWebDeviceInfo& param) override;
    uint32_t SetWebDeviceParam(unsigned int id, SVSetWebDeviceParam& param) override;
    // IProcessorVOP: the project file kept in a board's flash.
    uint32_t SaveProjectToProcessor(unsigned int id, SVSaveProjectParam& param) override;
    uint32_t ReadProjectFromProcessor(unsigned int id, SVLoadProjectParam& param) override;

    // IProcessorVUpgrade: run on the upgrade worker when the caller asks for
    // the background or watches; otherwise on the caller's thread.
    uint32_t FirmWareUpgradeSlow(unsigned int id, SVFirmwareUpgrade& param) override;
    uint32_t FirmWareUpgradeFast(unsigned int id, SVFirmwareUpgrade& param) override;
    uint32_t UpgradeFontOrLogo(unsigned int id, SVFirmwareUpgrade& param) override;

    // Further operations on no interface; detection calls them through this
    // table.
    virtual uint32_t IsLastProcessor(unsigned int id, bool& last, bool& online);
    virtual uint32_t DetectFrequencyFrameInfo(unsigned int id);
    virtual uint32_t DetectHotBackupInfo(unsigned int id);
    virtual uint32_t DetectInputVideo14WayColorInfo(unsigned int id, int slot);
    virtual uint32_t DetectInputVideoColorCurveInfo(unsigned int id, int slot);
    virtual uint32_t DetectInputVideo3DLUT(unsigned int id, int slot);
    virtual uint32_t DetectInputVideoGroupingCount(unsigned int id);
    virtual uint32_t DetectFiberPortInfo(unsigned int id, SBoardProtocolCoordinate& board);
    virtual uint32_t DetectNetPortInfo(unsigned int id, SBoardProtocolCoordinate& board);
    virtual uint32_t DetectPortControlArea(unsigned int id, SBoardProtocolCoordinate& board);
    virtual uint32_t DetectFiberVideoLoop(unsigned int id, SBoardProtocolCoordinate& board,
                                          int fibre);
    virtual uint32_t DetectPresetSceneCountInfo(unsigned int id, int group);
    virtual uint32_t ClearErrorCode(unsigned int id);

    uint32_t DetectInputBoardSourceInfo(unsigned int id);
    uint32_t DetectOutputBoardSourceInfo(unsigned int id);
    uint32_t DetectInputBoardSt2110(unsigned int id, int slot);
    uint32_t DetectScreenGroupOutputNameInfo(unsigned int id, unsigned char group,
                                             unsigned char first, unsigned char count);
    uint32_t DetectScreenGroupOutputCoordinateInfo(unsigned int id, unsigned char group,
                                                   unsigned char first, unsigned char count);
    uint32_t DetectScreenGroupCountInfo(unsigned int id);
    uint32_t DoDetectFiberBoard(unsigned int id, uint8_t frame, SBoardProtocolCoordinate& board,
                                int fibre);

    uint32_t DoDefaultDetect(unsigned int id, uint8_t frame);
    uint32_t DoDetectByBoard(unsigned int id, uint8_t frame, const SBoardProtocolCoordinate& board);
    uint32_t DoDetectByScreenGroup(unsigned int id, uint8_t frame, unsigned char group);
    uint32_t DoDetectGroupOutputPortInfo(unsigned int id, uint8_t frame, unsigned char group,
                                         unsigned char first, unsigned char count);
    uint32_t DoDetectByScene(unsigned int id, uint8_t frame, unsigned char group,
                             unsigned short scene);

    // Star network: every processor at once, one frame per item.
    bool GetAllNeedToDetectProcessorID(std::vector<unsigned int>& ids);
    uint32_t DetectAllSenderBasicInfo();
    uint32_t DetectAllSenderCustomProductTypeInfo();
    uint32_t DetectAllSenderNetInfo();
    uint32_t DetectAllSenderVSyncInfo();
    uint32_t DetectAllSenderMultiInfo();
    uint32_t DetectAllSenderPortGroupInfo();
    uint32_t DetectAllSenderOtherInfo();
    uint32_t DetectAllSenderAudioInfo();
    uint32_t DetectAllSenderBoardCountInfo();
    uint32_t DetectAllSenderInputVideoGrouping();
    uint32_t DetectAllSenderHotBackupInfo();
    uint32_t DetectAllSenderInputBoardCount();
    uint32_t DetectAllSenderInputBoardInfo();
    uint32_t DetectAllSenderOutputBoardCount();
    uint32_t DetectAllSenderOutputBoardInfo();
    uint32_t DetectAllSenderGroupCount();
    uint32_t DetectAllSenderGroupInfo();

    // Star network by board slot and by group.
    uint32_t DetectAllInputBoardVideoName(int slot);
    uint32_t DetectAllInputBoardVideoSignal(int slot);
    uint32_t DetectAllInputBoardVideoClipInfo(int slot);
    uint32_t DetectAllInputBoardVideoEDIDInfo(int slot);
    uint32_t DetectAllInputBoardVideoSubtitleInfo(int slot);
    uint32_t DetectAllInputBoardVideoLogoInfo(int slot);
    uint32_t DetectAllInputBoardVideoColorInfo(int slot);
    uint32_t DetectAllInputBoardVideoBalancedInfo(int slot);
    uint32_t DetectAllInputVideo14WayColorInfo(int slot);
    uint32_t DetectAllInputVideoColorCurveInfo(int slot);
    uint32_t DetectAllInputVideo3DLUT(int slot);
    uint32_t DetectAllInputVideoST2110Info(int slot);
    uint32_t DetectAllOutputVideoSignalInfo(int slot);
    uint32_t DetectAllOutputFiberPortInfo(int slot);
    uint32_t DetectAllOutputNetPortInfo(int slot);
    uint32_t DetectAllOutputPortControlArea(int slot);
    uint32_t DetectAllOutputFiberVideoLoopInfo(int slot);
    uint32_t DetectAllGroupSplicePortInfo(int group);
    uint32_t DetectAllGroupOutputSpliceInfo(int group);
    uint32_t DetectAllGroupNameInfo(int group);
    uint32_t DetectAllGroupEDIDInfo(int group);
    uint32_t DetectAllGroupLayerInfo(int group);
    uint32_t DetectAllGroupSubtitleInfo(int group);
    uint32_t DetectAllGroupLogoInfo(int group);
    uint32_t DetectAllGroupColorInfo(int group);
    uint32_t DetectAllGroupExactColorInfo(int group);
    uint32_t DetectAllGroupExactHdrInfo(int group);
    uint32_t DetectAllGroupSceneCount(int group);
    uint32_t DetectAllGroupSceneName(int group);
    uint32_t DetectAllGroupSceneContent(int group);
    uint32_t DetectAllGroupCuttingLineInfo(int group);
    uint32_t DetectAllGroupStateInfo(int group);
    uint32_t DetectAllGroupSceneCycleContent(int group);
    uint32_t DetectAllGroup3DInfo(int group);
    uint32_t DetectAllGroupBackupInfo(int group);
    uint32_t DetectAllGroupOtherInfo(int group);

    // One flash frame each, built from the caller's description.
    uint32_t FlashOpErase(unsigned int id, SVFlashop* op);
    uint32_t FlashOpWrite(unsigned int id, SVFlashop* op);
    uint32_t FlashOpRead(unsigned int id, SVFlashop* op, unsigned char* reply,
                         unsigned int& replyLen);

    // A stored project image: its head (length and CRC, the length within
    // capacity), then the bytes behind the head against that CRC, copied to
    // out when they match.
    static uint32_t ProjectImageHead(const uint8_t* head, unsigned int len, uint32_t capacity,
                                     uint32_t& n, uint32_t& crc);
    static uint32_t ProjectImageBody(const uint8_t* image, size_t len, uint32_t n, uint32_t crc,
                                     uint8_t* out);

    // The upgrade twins and their frames.
    uint32_t DoFirmWareUpgradeSlow(unsigned int id, SVFirmwareUpgrade& param);
    uint32_t DoFirmWareUpgradeFast(unsigned int id, SVFirmwareUpgrade& param);
    uint32_t DoUpgradeFontOrLogo(unsigned int id, SVFirmwareUpgrade& param);
    uint32_t DoUpgradeSlow(unsigned int id, int child, SUpgradeMark& mark, uint32_t address,
                           uint32_t length, const uint8_t* data, uint32_t value);
    uint32_t DoUpgradeFast(unsigned int id, int child, SUpgradeMark& mark, uint32_t offset,
                           uint32_t address, uint32_t length, const uint8_t* data, uint32_t value);
    bool CheckDeviceIsOnline(unsigned int id);
    bool CheckUpgradeStatus(unsigned int id, int slot, uint32_t bFPGA, uint32_t programIndex,
                            int kind);

    using Parser = uint32_t (CProcessorVAnalyzer::*)(unsigned int, const unsigned char*, int);

    // Test seam: how a local pause is made.
    void SetSleeper(std::function<void(unsigned int)> sleeper) { m_sleeper = std::move(sleeper); }

    static constexpr unsigned int kQueryLen = 112;
    static constexpr unsigned int kReplyCapacity = 4096;

protected:
    using QueryLock = std::lock_guard<std::recursive_mutex>;

    CLongOperation m_upgradeThread;
    // Held from a query's block to the end of its parse: the upgrade worker
    // queries the boards while the caller may query the same set.
    std::recursive_mutex m_queryMutex;
    std::vector<uint8_t> m_pQueryBuf;
    unsigned int m_queryLen = kQueryLen;
    std::vector<uint8_t> m_pReplyBuf;
    unsigned int m_replyLen = kReplyCapacity;
    std::unique_ptr<CAesEcb> m_pAes;
    std::vector<unsigned int> m_vecProcessorID;

private:
    void StartBlock(uint8_t frame);
    uint32_t SendQuery(unsigned int id);
    CProcessorVInfo* Service() const;
    CHwProcessorInfo* Model(unsigned int id) const;
    // The parse of the last answer into processor id.
    uint32_t Parse(unsigned int id, Parser parser);
    // One query of the processor, board or group shape, then its parser.
    uint32_t QueryProcessor(unsigned int id, uint8_t frame, Parser parser);
    uint32_t QueryBoard(unsigned int id, int slot, uint8_t frame, Parser parser, bool checkSlot,
                        uint32_t noModel);
    uint32_t QueryGroup(unsigned int id, int group, uint8_t frame, Parser parser, bool checkRange);
    // The full sequence of one processor after its basic information, in a
    // cascade detection and in the refresh of one processor (collect: the
    // refresh reports its steps' results).
    uint32_t DetectProcessorFully(unsigned int id);
    uint32_t DetectOneFully(unsigned int id, bool collect);
    void MarkGroupsRead(unsigned int id, bool whole);
    void MarkPortAreasRead(unsigned int id, bool whole);
    void MarkScenesRead(unsigned int id, bool whole);
    uint32_t DetectCascade(const SVDetectPrcParam& param);
    uint32_t DetectStarNet(const SVDetectPrcParam& param);
    void PruneInvalidCardInfo();
    // One star-network frame to ids; each answer parsed into its processor.
    // basic: the answering processors become the set's processor list.
    uint32_t StarQuery(std::vector<unsigned int> ids, const uint8_t* block, Parser parser,
                       bool basic, int* successes = nullptr, size_t* answers = nullptr);
    uint32_t StarByFrame(uint8_t frame, Parser parser);
    uint32_t StarBySlot(int slot, uint8_t frame, Parser parser);
    uint32_t StarByGroup(int group, uint8_t frame, Parser parser);
    // The slots (board class) or groups of every answering processor, once
    // each, in first-seen order.
    std::vector<int> StarSlots(enumBoardClass boardClass) const;
    std::vector<int> StarGroups() const;
    bool AnyStarModel() const;

    // Settings: the objects every setting needs, the demo set, the demo
    // model's entry, and the shared shapes of several settings.
    bool HasSetObjects() const;
    bool IsDemoSet() const;
    uint32_t Demo(unsigned int id, int op, const void* record, bool flag = false);
    uint32_t Send(unsigned int id, int op, uint8_t* payload, unsigned short len);
    uint32_t InputMarkPayload(unsigned int id, int slot, int video, uint8_t* out);
    uint32_t FrequencyFrame(unsigned int id, const void* record, unsigned char sub,
                            uint8_t* payload, unsigned short len);
    uint32_t SendLockForm(int op, uint8_t* payload, unsigned int len, unsigned int* ids, int count);
    uint32_t GroupToSeveral(unsigned int* ids, int count, int op, int32_t group, void* record,
                            bool checkGroup, uint8_t* payload, unsigned int len);
    // A demo set's answer to a setting of several processors: each listed
    // processor's (or every processor's) demo entry, 1 with none.
    uint32_t DemoLoop(unsigned int* ids, int count,
                      const std::function<uint32_t(unsigned int)>& each);
    // A scene or screen-group setting: the demo group entry (or 0 at once),
    // the group's range, a field check's code, then the bytes behind the
    // group byte.
    uint32_t GroupSetting(unsigned int id, int op, unsigned char sub, unsigned char flags,
                          int32_t group, const void* record, bool checkGroup, bool demo,
                          const uint8_t* bytes, unsigned short len, uint32_t refuse = 0);
    // One input's setting: the demo model's for a demo processor, else its
    // position and the operation's bytes, sub-command 0 and flags 0; refuse:
    // a range check's code, returned once the input is known.
    template <typename R>
    uint32_t InputSetting(unsigned int id, int op, R& param, const uint8_t* bytes,
                          unsigned short len, uint32_t refuse = 0);
    // The colour tools: sub-command and flags 2; all: every input's position.
    uint32_t ColourTool(unsigned int id, int op, unsigned char sub, const void* record, int slot,
                        int video, bool all, bool lookUp, bool allIDs, const uint8_t* bytes,
                        unsigned short len);

    // Project storage: the board that keeps the project and its flash head.
    uint32_t ProjectTarget(unsigned int id, SVFlashop& head, bool& demo);
    // 0 when the first length bytes stored at flashAddress read back as image.
    uint32_t VerifyStoredImage(unsigned int id, SVFlashop head, uint32_t flashAddress,
                               const uint8_t* image, size_t length);
    uint32_t StartUpgrade(SVFirmwareUpgrade& param, CLongOperation::Body body);
    uint32_t FontOrLogo(unsigned int id, SVFirmwareUpgrade& param, bool* dataFailed);

    std::function<void(unsigned int)> m_sleeper;
};
