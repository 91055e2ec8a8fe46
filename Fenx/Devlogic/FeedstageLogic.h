#pragma once
// Video-source logic: reads answer from the device records the sender logic
// caches; changes go to the engine view of the current set's class and then
// into the cached record. The model tables answer what a model can do.
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "DevlogicExport.h"
#include "DevlogicGlobal.h"
#include "FeedstageLock.h"
#include "IFeedstageLogic.h"

// Every operation holds the device manager's recursive lock, the lock the
// sender logic's record store already changes and reads under, while it
// reads or writes the views fetched by UpdateInterface, the layer flags and
// the cached records: the page's send thread and the interface thread both
// call in. Engine calls, which wait on the network, run with the lock let
// go (Call, Free), so the other thread's queries answer meanwhile; a cached
// record is looked up again after one.
#define FEEDSTAGE_LOGIC_GUARD const CFeedstageLock feedstageGuard

class IDeviceSet;
class IProcessorOP;
class IProcessorSOP;
class IProcessorZOP;
class IProcessorVOP;
struct SVInputEntry;
struct SProcessorVInfo;
struct SScreenGroupVInfo;
struct SVRegularVSyncInfo;
struct SZLayerPostionSizeParam;

class DEVLOGIC_EXPORT CFeedstageLogic final : public IFeedstageLogic {
public:
    CFeedstageLogic() = default;
    ~CFeedstageLogic() = default;
    CFeedstageLogic(const CFeedstageLogic&) = delete;
    CFeedstageLogic& operator=(const CFeedstageLogic&) = delete;

    int GetAccessibleInputSignalCount(int) override;
    SSignalPosInfo GetAccessibleInputSignalType(int, int) override;
    QString GetInputSignalTypeString(int, const SSignalPosInfo&, bool) override;
    QString GetPureInputSignalTypeString(int, const SSignalPosInfo&) override;
    QString GetInputSignalFormatString(int, const SSignalPosInfo&, bool) override;
    QSize GetInputSignalAddToLayerSize(int, const SSignalPosInfo&) override;
    bool GetInputSignalInfo(int, const SSignalPosInfo&, SHwSenderVideoInfo&) override;
    bool GetInputSignalEDIDInfo(int, const SSignalPosInfo&, SHwEdidInfo&) override;
    bool GetSwitchInputList(unsigned char, std::vector<unsigned char>&) override;
    bool GetInputSignalCutInfo(int, const SSignalPosInfo&, SSenderVideoAndClipInfo&) override;
    QSize GetInputSignalCutSize(int, const SSignalPosInfo&) override;
    bool IsInputSignalInfoEqual(const SSignalPosInfo&, const SSignalPosInfo&) override;
    bool IsInputSignalConnected(int, const SSignalPosInfo&) override;
    bool IsInputSignalCutted(int, const SSignalPosInfo&) override;
    bool IsInputSignalReduceToFull(int, const SSignalPosInfo&) override;
    bool IsSupportInputSignalCut(int, const SSignalPosInfo&) override;
    bool IsSupportInputSignalBalanceSet(int, const SSignalPosInfo&) override;
    bool IsSupportInputSignalSetEdid(int, const SSignalPosInfo&) override;
    bool IsSupportInputSignalAddToNewLayer(int, const SSignalPosInfo&, bool) override;
    bool IsSupportInputSignalChangeTo(int, const SSignalPosInfo&, const SSignalPosInfo&) override;
    bool IsSupportDPEdidExpand(int, unsigned char) override;
    bool IsSupportHDMIEdidExpand(int, unsigned char) override;
    int GetLayerCount(int) override;
    int GetMaxLayerCount(int) override;
    bool GetLayerInfo(int, int, SHwSenderLayer&) override;
    // A Verrandel PRO's low-latency state after a layer took an input, or
    // after a layer moved or was resized; a state that may have come back
    // queues a detection of the sender.
    void UpdateLowLatencyReason(int index, int layer, bool& effective, uint8_t& reason);
    void UpdateLowLatencyReason(int index, const SZLayerPostionSizeParam& param, bool& effective,
                                uint8_t& reason);
    // The layer's size differs from its input's signal.
    bool IsLayerZoomed(int index, int layer);
    // A Yallorin passing its input straight through shows its one layer:
    // that layer's size, when it has exactly one.
    bool GetBypassLayerSize(int index, QSize& size);
    QRect GetKeepRatioWHRect(int, int, QRect, EKeepRatioWH) override;
    bool GetIsNewLayer(int, int) override;
    bool IsSupportLayerMoveTop(int, int) override;
    bool IsSupportLayerMoveBottom(int, int) override;
    bool IsSupportLayerUseInputSignal(int, int, int) override;
    bool IsLayerEvenLimit(int) override;
    bool IsLayerSDILimit(int) override;
    bool IsLayerTotalMaxAreaLimit(int) override;
    uint32_t SetLayerAlpha(int, int, float, bool) override;
    uint32_t SetProcessorInputLayer(int, int, SVSetInputLayerFeedstage*) override;
    uint32_t SetProcessorInputLayerCoordinate(int, SVSetInputLayerCoordinate*) override;
    uint32_t SetLayerPositionSize(int, int, QRect, unsigned char, bool) override;
    int SetLayerByCanvas(int, QSize, bool, bool) override;
    void SetIsNewLayer(int, int, bool) override;
    int GetPresetSceneCount(int, std::vector<int>&) override;
    uint32_t SetPresetEnableColor(int, int, bool) override;
    bool IsPresetValid(int, int) override;
    bool GetSceneCycleInfo(int, SVSceneCycleInfo&) override;
    uint32_t DeletePresetScene(int, int, bool) override;
    uint32_t SwitchSceneMode(int, SVSwitchSceneMode*) override;
    bool GetPresetSceneLayer(int, int, SSenderOutVideoInfo*) override;
    uint32_t SceneCycleNumber(int, SVSceneCycleNumber*) override;
    uint32_t SceneCycleSpacing(int, SVSceneCycleSpacing*) override;
    uint32_t SceneCycleOnOff(int, SVSceneCycleOnOff*) override;
    int GetPresetSceneMaxCount(int) override;
    int GetPresetSceneNumber(int, int) override;
    bool GetPresetColorBright(int, int) override;
    bool GetSplitLineInfo(int, SHwSenderSpiltLineData&) override;
    uint32_t SetSpiltLineData(int, SHwSetSpiltLine*) override;
    int TranBoardPhyToSeq(int, int, int, int) override;
    bool IsShowFeedstage(int) override;
    QString GetVideoInputString(int, int) override;
    int GetCurScreenGroupIndex(int) override;
    bool GetEdidLimitInfo(int, int, CSenderEdidLimitData*) override;
    unsigned int GetVideoEdidErrorInfo(int, int, int, QString&) override;
    uint32_t SetEdidInfo(int, int, const SHwEdidInfo&) override;
    uint32_t SetNewSenderCutToValid(int, bool) override;
    bool CheckSuccessOldSenderSetEdid(int, int, int, bool&) override;
    float GetAllInputMaxRate(int) override;
    void GetSidePanelInfo(int, SVSSidePanelInfo&) override;
    void GetToolBarSupInfo(int, SVSToolBarSupInfo&) override;
    QSize GetSenderVideoSignalSize(int) override;
    QSize GetSenderVideoSignalSize(int, int&) override;
    uint32_t SetOutPutSize(int, int, int, bool) override;
    uint32_t SetOutPutOriginalSize(int, int, int, bool) override;
    bool IsNewMainBoard(int) override;
    unsigned char GetInputIsPartOfBoard(int, unsigned char) override;
    QSize GetInputNumberSize(int, unsigned char) override;
    uint32_t LoadPresetParam(int*, int, int*) override;
    uint32_t DeleteAllSignalLayers(int) override;
    uint32_t DeleteOtherLayerKeepMainLayer(int) override;
    QString GetFormInputFormat(int, int, bool) override;
    bool GetSenderFadeEnable(int) override;
    int GetSenderFadingTime(int) override;
    QSize GetSenderOriginalCanvasSize(int) override;
    bool GetProcessorCutInfo(int, int, int, unsigned char, SSenderVideoAndClipInfo&) override;
    bool GetCutInfo(int, unsigned char, SSenderVideoAndClipInfo&) override;
    int GetGenLockInputNumber(int) override;
    uint32_t SetInternalVsyncFreq(unsigned int, bool, int) override;
    unsigned char GetLayerIndexInput(int, int) override;
    uint32_t SetSenderCut(int, SSenderVideoAndClipInfo&) override;
    QString GetProcessorInputTypeName(int, int, int, int, bool, bool) override;
    bool IsNewMainBoard3DOskarel(int) override;
    bool IsSupportNIn1Board(int) override;
    uint32_t SetInputVideoClipSwitch(int, int, int, int, bool) override;
    uint32_t RealParamSetSyncSource(unsigned char, bool, int) override;
    uint32_t SetLayerInput(int, int, int, bool) override;
    uint32_t SetInputVideoClip(int, int, int, SSenderVideoAndClipInfo&) override;
    uint32_t SetFadingEnable(int, bool, bool) override;
    uint32_t SetOutputFinish(int*, int, bool) override;
    uint32_t RenamePresetParamName(int, int, char*, bool) override;
    uint32_t SaveAsPersetParam(int, int) override;
    uint32_t SetFadingTime(int, int, bool) override;
    uint32_t SetSwitchHDMIDP(int, unsigned char) override;
    bool IsMustBeTmodeByOutput(int, unsigned int&) override;
    uint32_t SavePresetSceneWithName(int, SVSavePresetScene*) override;
    bool GetInputNumberListForAll(int, unsigned char*, int&) override;
    int GetValidSignalLayerCount(int, unsigned char*) override;
    bool GetOriginalLayerInfo(int, int, SHwSenderOriginalLayer&) override;
    // The screen limit of the model at the index.
    void GetScreenLimit(int index, SHwLayerLimit& out);
    // The even-size rule of the model selected last.
    bool GetEvenLimit();
    void ResetSignalStatusForSelectLayer(int, SVSSidePanelInfo*, int) override;
    bool GetSenderJointOffsetData(int, SHwSenderJointOffset&) override;
    bool GetVideoInputRange(int, unsigned char) override;
    bool GetGenLockInputList(int, int&, int*) override;
    void GetSwitchInputListBySubBoardInfo(int, unsigned char*, int&, unsigned char*, int&, bool,
                                          bool) override;
    int GetBoardInfo(int, std::vector<SBoardSignalInfo>&, int) override;
    bool Get3dRightEyeSelect(int, std::vector<unsigned char>&) override;
    bool Get3dRightEyeSelect(unsigned char*, int&) override;
    int GetBoardInfoForOskarelPRO(int, std::vector<SBoardSignalInfo>&, int) override;
    int GetBoardInfoForJorrimacOskarel(int, std::vector<SBoardSignalInfo>&, bool) override;
    uint16_t GetSubBoardTypeByInputNumber(int, unsigned char) override;
    void GetInputNumberBySendCardType(int, int&, bool) override;
    void GetOperatorTarget(int*, int, unsigned int*, int&) override;
    QString GetProcessorInputName(int, int, int, int) override;
    QString GetProcessorInputFormat(SInputVideoSignalInfo, bool, bool, bool) override;
    QString GetProcessorInputFormat(int, int, int, int, bool, bool, bool) override;
    bool GetProcessorInputNumberList(int, std::vector<SSignalPosInfo>&) override;
    bool IsProcessorInputConnected(int, int, int, int) override;
    bool IsProcessorOpenCut(int, int, int, int) override;
    int GetInputBrightness(int, int, int, int) override;
    bool GetInputColorTemp(int, int, int, int, SHwColorTemp&) override;
    bool GetInputPictureAdjust(int, int, int, int, SHwPictureAdjust&) override;
    bool GetProcessorLayerInfo(int, SSenderOutVideoInfo*) override;
    bool GetProcessorOriLayerInfo(int, SHwSenderOriginalLayer*) override;
    bool GetInputRange(int, int, int, int) override;
    bool GetInputLowDelay(int, int, int, int) override;
    bool GetInputVideoEDIDInfo(int, int, int, SInputVideoEDIDInfo*) override;
    bool GetInputVideoSignalInfo(int, int, int, SInputVideoSignalInfo*) override;
    bool GetVSyncInfo(int, SVSyncInfo*) override;
    bool GetInputVideoBalancedInfo(int, int, int, SInputVideoBalancedInfo*) override;
    bool GetInputVideoBalancedParam(int, int, int, SInputVideoBalancedParam*) override;
    bool GetInputVideo14WayColorInfo(int, int, int, SInputVideo14WayColorInfo*) override;
    bool GetInputVideoColorCurveInfo(int, int, int, SInputVideoColorCurveInfo*) override;
    bool GetInputVideo3DLUTInfo(int, int, int, SInputVideo3DLUTInfo*) override;
    bool GetInputNumberListFromFiberVideoLoop(int, int, std::vector<SSignalPosInfo>&) override;
    bool GetProcessorOutVideoList(int, std::vector<SHwVideoOutPortMark>&) override;
    bool GetOutputSpliceInfo(int, SGroupOutputSpliceInfo&) override;
    bool GetOutputCoordinateInfo(int, std::vector<SGroupOutputCoordinateInfo>&) override;
    bool GetGroupEDIDInfo(int, SGroupEDIDInfo&) override;
    bool GetVideoOutSpiltLineInfo(int, SVGroupVideoOutSpiltLineInfo&) override;
    QString GetOutVideoName(int, int, int) override;
    bool IsLayerCanAdd(int) override;
    bool GetMosaicSupportSignals(int, std::vector<SSignalPosInfo>&) override;
    bool GetMosaicMatchingSignal(int, const SSignalPosInfo&, SSignalPosInfo&) override;
    uint32_t GetMosaicInfo(int, SInputVideoGrouping&) override;
    uint32_t SetMosaicInfo(int, SInputVideoGrouping&) override;
    uint32_t GetFiberVideoLoopSelectSignals(int, int, std::vector<SSignalPosInfo>&) override;
    uint32_t SetFiberVideoLoopEnable(int, int, bool) override;
    uint32_t SetFiberVideoLoopSelectSignals(int, int, std::vector<SSignalPosInfo>&) override;
    uint32_t SetInputSignalName(int, int, int, int, QString) override;
    uint32_t SetInputBrightness(int, int, int, int, int, bool) override;
    uint32_t SetInputColorTempRGB(int, int, int, int, int, bool, QColor, bool) override;
    uint32_t SetInputPictureAdj(int, int, int, int, const SHwPictureAdjust&, bool) override;
    uint32_t SetInputRange(int, int, int, int, bool) override;
    uint32_t SetInputLowDelay(int, int, int, int, bool) override;
    uint32_t SetInputVideoEDID(int, SVSetInputVideoEDID*) override;
    uint32_t SetVSyncSource(int, SVSetVSyncSource*) override;
    uint32_t SetInputVideoBalancedInfo(int, SVSetInputVideoBalanced*) override;
    uint32_t SetInputVideoBalancedSetting(int, SZVideoBalanceSetting) override;
    uint32_t SetVSyncInputSignal(int, SVSetVSyncInputSiganl*) override;
    uint32_t SetVSyncTimeInterval(int, SVSetVSyncTimeInterval*) override;
    uint32_t DeleteProcessorInputLayer(int, SVDeleteLayer*) override;
    uint32_t SetInputVideo14WayOnOff(int, S14WayColorOnOff*) override;
    uint32_t SetInputVideo14WayGamma(int, S14WayColorGamma*) override;
    uint32_t SetInputVideo14WayParam(int, S14WayColorParam*, bool) override;
    uint32_t SetInputVideo14WayThreshold(int, S14WayColorThreshold*) override;
    uint32_t SetInputVideoColorCurveClear(int, int, int, bool) override;
    uint32_t SetInputVideoColorCurveOnOff(int, SColorCurveOnOff*) override;
    uint32_t SetInputVideoColorCurveDepth(int, SColorCurveDepth*) override;
    uint32_t SetInputVideoColorCurveData(int, SColorCurveData*) override;
    uint32_t SetInputVideoColorCurveAdjPoint(int, SColorCurveAdjPoint*) override;
    uint32_t SetInputVideo3DLUTOnOff(int, S3DLUTOnOff*) override;
    uint32_t SetInputVideo3DLUTStrength(int, S3DLUTStrength*) override;
    uint32_t SetInputVideo3DLUTData(int, S3DLUTData*) override;
    uint32_t SetInputVideo3DLUTClear(int, int, int) override;
    uint32_t SetInputVideo3DLUTName(int, S3DLUTName*) override;
    uint32_t SetInputVideo3DLUTBitWidth(int, S3DLUTBitWidth*) override;
    uint32_t SetEnablePortOutput(int*, int, SEnablePortOutput*) override;
    uint32_t SetScreenGroupEDID(int, SVSetGrounpEDID) override;
    uint32_t SetScreenGroupOutputSplice(int, SVSetGroupOutputSplice) override;
    uint32_t SetScreenGroupOutputSignal(int, SVSetSignalForGroupOutput) override;
    uint32_t SetScreenGroupOutputCoordinate(int, SVSetGroupOutputCoordinate) override;
    uint32_t SetScreenGroupCanvasCalMode(int, SVSetGroupCanvasMode) override;
    uint32_t SetScreenGroupCanvasCabinetsArrange(int, SVSetGroupCanvasCabinetArrange) override;
    uint32_t SetScreenGroupVideoOutSpiltLinePos(int, SVSetVideoOutSpiltLinePos) override;
    uint32_t SetNewSenderInputRange(int, int, bool) override;
    uint32_t SetSignalBackup(int, unsigned char) override;
    bool IsHotBackupEnable(int) override;
    bool GetHotBackupMainVideo(int, std::vector<std::pair<int, SSignalPosInfo>>&) override;
    bool GetHotBackupBackVideo(int, std::vector<std::pair<int, SSignalPosInfo>>&) override;
    bool IsVideoHasBackup(int, int, SSignalPosInfo&) override;
    uint32_t SetHotBackupEnable(int, bool) override;
    uint32_t SetSignalHotBackUpEnable(int, int, bool) override;
    uint32_t SetHotBackupPair(int, int, const SSignalPosInfo&, const SSignalPosInfo&) override;
    int GetInputSignalBoardIndex(int, unsigned char) override;
    ESPSigSelDrawType GetInputVideoDrawType(unsigned char) override;
    void GetSingleBoardInfo(int, SBoardSignalInfo&, int) override;
    void GetSidePanelShowInfo(int, SVSSidePanelInfo&) override;
    void GetSidePanelSigSelInfo(int, SVSSidePanelInfo&) override;
    void GetSidePanelSigSelDrawInfo(int, SVSSidePanelInfo&) override;
    void GetVerrandelSignalShowInfo(int, SVSSidePanelInfo&) override;
    void GetJorrimacOskarelSidePanelSigSelInfo(int, SVSSidePanelInfo&) override;
    void GetSelvadonSidePanelSigSelInfo(int, SVSSidePanelInfo&) override;
    void GetNotFixedBoardSigSelInfoForJorrimac(int, SVSSidePanelInfo&, bool) override;
    void GetNotFixedBoardSigSelInfoForOskarel(int, SVSSidePanelInfo&, bool) override;
    uint32_t ConfirmProcessorAnswers(int index) override;

    // Refreshes the engine views; the manager's lock is held only meanwhile.
    bool UpdateInterface();
    // In demo mode sets result to 0 and answers true.
    bool SetOKInDemoMode(uint32_t& result);
    QString GetProcessorInputShowName(int index, int slotNum, int sourceIndex, int sourceType,
                                      bool withFormat, bool alwaysBuild, bool useStoredName);
    bool IsSupportDPBoard(int index);
    // Lays an input out as two by two parts of size.
    uint32_t SetjointOffset(int index, QSize size);
    // The original rectangle of a processor layer.
    uint32_t SetProcessorInputLayerOriCoordinate(int index, SVSetInputLayerOriginalCoordinate* r);
    bool IsBoardExist(int index, int inputNumber);
    // The inputs no further layer may use, given the layers' inputs.
    bool GetDisableSelectInputList(int index, unsigned char* layerInputs, int& layerCount,
                                   unsigned char* disabled, int& disabledCount);
    // Every cell switchable, then the disabled inputs' cells cleared.
    void SetDisableCellForVerrandelPro(SVSSidePanelInfo* info, unsigned char* layerInputs,
                                       int layerCount);
    void SetInputNumberExchangeDisable(SVSSidePanelInfo* info, unsigned char inputNumber);

    IDeviceSet* m_pDeviceSet = nullptr;
    IProcessorOP* m_pProcessorOP = nullptr;
    IProcessorSOP* m_pProcessorSOP = nullptr;
    IProcessorZOP* m_pProcessorZOP = nullptr;
    IProcessorVOP* m_pProcessorVOP = nullptr;

private:
    using InputStep = std::function<uint32_t(IProcessorVOP&, unsigned int)>;
    // An engine operation with the manager's lock let go; the view and the
    // arguments are read before, under the lock.
    template <class View, class R, class... P, class... A>
    static R Call(View* view, R (View::*op)(P...), A&&... args) {
        const CFeedstageLock::CFree free;
        return (view->*op)(std::forward<A>(args)...);
    }
    // Other work that waits on the network or the clock, likewise.
    template <class F>
    static auto Free(F&& work) {
        const CFeedstageLock::CFree free;
        return work();
    }
    // The checks a Z layer change starts with, and its closing save.
    uint32_t ZLayerChangeStart(int index, int layer, bool vRefused);
    uint32_t ZLayerChangeSave(unsigned int id, bool save);
    // The class, views and demo frame around an input change's engine steps.
    uint32_t RunInputSteps(int index, std::initializer_list<InputStep> steps, bool save);
    SVInputEntry* CachedInput(int index, int slotNum, int sourceIndex, int sourceType);
    // One change sent to the online targets (index -1: all of them), then
    // their cached records; the parameter change saves on request.
    uint32_t RunOnTargets(int index, uint32_t viewsCode, const InputStep& send,
                          const std::function<void(SProcessorVInfo&)>& update, bool save);
    // One colour-tool change of one processor; some leave a demo's cache.
    uint32_t RunColourChange(int index, uint32_t viewsCode, bool demoSkipsCache,
                             const InputStep& send,
                             const std::function<void(SProcessorVInfo&)>& update);
    // A synchronisation change, saved, then the cached record.
    uint32_t RunVSyncChange(int index, const InputStep& send,
                            const std::function<void(SVRegularVSyncInfo&)>& update);
    // A screen-group change without a save: the engine step, then the
    // current group's cached block.
    uint32_t RunGroupChange(int index, const InputStep& send,
                            const std::function<void(SScreenGroupVInfo&)>& update);
    // Scaler bandwidth of the layers (one left out) and a candidate input.
    double BandwidthTotal(int index, const SSignalPosInfo* leaveOut,
                          const SSignalPosInfo& candidate);
    // The cut of a processor input as SetSenderCut sends it: no save.
    uint32_t SetProcessorSenderCut(int index, const SSenderVideoAndClipInfo& cut);
    // The EDID of a processor input in the logic's EDID record.
    bool ProcessorInputEdid(int index, const SSignalPosInfo& pos, SHwEdidInfo& edid);
    bool GetSenderEDIDInfo(int index, unsigned char code, SHwEdidInfo& edid);
    // Layer 0 of a processor takes its input's size at the top left.
    uint32_t SetMainLayerSizeToSignalSize(int index);
    // The canvas or original canvas of the processor's current group.
    uint32_t SetGroupCanvas(int index, int width, int height, bool save, bool original);
    // The combined size of the processor's first mosaic, when it has one.
    static bool MosaicSize(const SProcessorVInfo& v, int& width, int& height);
    // An S-family sender's EDID: a built base block behind its page head.
    uint32_t SetSenderSEdid(int index, const SHwEdidInfo& edid);
    // A processor input by slot number, source index and source type; the
    // first of any type with kAnySourceType.
    static constexpr int kAnySourceType = -1;
    static const SVInputEntry* FindInput(const SProcessorVInfo& v, int slotNum, int sourceIndex,
                                         int sourceType, int* boardSeq = nullptr);
    bool m_bNewLayer[8] = {};
};
