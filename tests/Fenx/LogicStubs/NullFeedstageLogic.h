/*
 * Answers video-source queries without looking at their arguments or keeping anything from the
 * setters, so a sender, layer or signal that was just changed still reads as zero. Strings come
 * back null, sizes invalid and rectangles null, through the Qt default constructors. Structs,
 * vectors and arrays passed for output are not cleared or filled, so callers see whatever they put
 * there. A fake should override related queries together, such as a count and the getter that is
 * indexed by it.
 */
#pragma once
// A video-source logic that answers every query with a zero value; the fakes
// of the page tests derive from it and override what a case reads. The
// overrides are listed mechanically from the interface, in its order.
#include "IFeedstageLogic.h"

class CNullFeedstageLogic : public IFeedstageLogic {
public:
    virtual ~CNullFeedstageLogic() = default;
    // With a count of 0, a loop over the signals does not reach GetAccessibleInputSignalType; a
    // fake must raise this count as well as supply the entries.
    int GetAccessibleInputSignalCount(int) override { return {}; }
    // The result is a new object built from empty braces, the same for every index, so two
    // positions cannot be told apart.
    SSignalPosInfo GetAccessibleInputSignalType(int, int) override { return {}; }
    // A null QString: isNull() and isEmpty() are both true, and it also compares equal to an empty
    // string.
    QString GetInputSignalTypeString(int, const SSignalPosInfo&, bool) override { return {}; }
    QString GetPureInputSignalTypeString(int, const SSignalPosInfo&) override { return {}; }
    QString GetInputSignalFormatString(int, const SSignalPosInfo&, bool) override { return {}; }
    // The size is -1 by -1 and isValid() is false. Code that tests only for 0 lets it through, so
    // a layer size needs an override.
    QSize GetInputSignalAddToLayerSize(int, const SSignalPosInfo&) override { return {}; }
    bool GetInputSignalInfo(int, const SSignalPosInfo&, SHwSenderVideoInfo&) override { return {}; }
    bool GetInputSignalEDIDInfo(int, const SSignalPosInfo&, SHwEdidInfo&) override { return {}; }
    // The vector is not cleared on this false result; old entries survive in a vector that is used
    // again.
    bool GetSwitchInputList(unsigned char, std::vector<unsigned char>&) override { return {}; }
    bool GetInputSignalCutInfo(int, const SSignalPosInfo&, SSenderVideoAndClipInfo&) override {
        return {};
    }
    QSize GetInputSignalCutSize(int, const SSignalPosInfo&) override { return {}; }
    // False even if the same object is passed twice, so a search for a matching signal finds
    // nothing unless the fake compares the two.
    bool IsInputSignalInfoEqual(const SSignalPosInfo&, const SSignalPosInfo&) override {
        return {};
    }
    bool IsInputSignalConnected(int, const SSignalPosInfo&) override { return {}; }
    bool IsInputSignalCutted(int, const SSignalPosInfo&) override { return {}; }
    bool IsInputSignalReduceToFull(int, const SSignalPosInfo&) override { return {}; }
    // With this and the following support queries false, code that asks first takes its
    // unsupported path. Override just the query whose branch the case should enter.
    bool IsSupportInputSignalCut(int, const SSignalPosInfo&) override { return {}; }
    bool IsSupportInputSignalBalanceSet(int, const SSignalPosInfo&) override { return {}; }
    bool IsSupportInputSignalSetEdid(int, const SSignalPosInfo&) override { return {}; }
    bool IsSupportInputSignalAddToNewLayer(int, const SSignalPosInfo&, bool) override { return {}; }
    bool IsSupportInputSignalChangeTo(int, const SSignalPosInfo&, const SSignalPosInfo&) override {
        return {};
    }
    bool IsSupportDPEdidExpand(int, unsigned char) override { return {}; }
    bool IsSupportHDMIEdidExpand(int, unsigned char) override { return {}; }
    // Count and maximum are both 0, so a test of count < maximum is 0 < 0 and fails.
    int GetLayerCount(int) override { return {}; }
    int GetMaxLayerCount(int) override { return {}; }
    bool GetLayerInfo(int, int, SHwSenderLayer&) override { return {}; }
    // Returns a null rectangle, not the one passed in, so a caller that applies the result loses
    // its original size.
    QRect GetKeepRatioWHRect(int, int, QRect, EKeepRatioWH) override { return {}; }
    // Still false after SetIsNewLayer(…, true), because the setter drops its flag.
    bool GetIsNewLayer(int, int) override { return {}; }
    bool IsSupportLayerMoveTop(int, int) override { return {}; }
    bool IsSupportLayerMoveBottom(int, int) override { return {}; }
    bool IsSupportLayerUseInputSignal(int, int, int) override { return {}; }
    // For a query phrased as a limit, false can open a branch that false from a support query
    // closes. Check which way the caller's condition runs before relying on the default.
    bool IsLayerEvenLimit(int) override { return {}; }
    bool IsLayerSDILimit(int) override { return {}; }
    bool IsLayerTotalMaxAreaLimit(int) override { return {}; }
    uint32_t SetLayerAlpha(int, int, float, bool) override { return {}; }
    uint32_t SetProcessorInputLayer(int, int, SVSetInputLayerFeedstage*) override { return {}; }
    uint32_t SetProcessorInputLayerCoordinate(int, SVSetInputLayerCoordinate*) override {
        return {};
    }
    // The rectangle is not kept, so a later GetLayerInfo neither succeeds nor shows the new
    // position.
    uint32_t SetLayerPositionSize(int, int, QRect, unsigned char, bool) override { return {}; }
    int SetLayerByCanvas(int, QSize, bool, bool) override { return {}; }
    void SetIsNewLayer(int, int, bool) override {}
    // The vector is left as passed while the count says 0; loop over the count or the vector, but
    // do not mix the two.
    int GetPresetSceneCount(int, std::vector<int>&) override { return {}; }
    uint32_t SetPresetEnableColor(int, int, bool) override { return {}; }
    bool IsPresetValid(int, int) override { return {}; }
    // None of the SceneCycle setters below feed this query; it reports false and leaves the struct
    // unwritten.
    bool GetSceneCycleInfo(int, SVSceneCycleInfo&) override { return {}; }
    uint32_t DeletePresetScene(int, int, bool) override { return {}; }
    uint32_t SwitchSceneMode(int, SVSwitchSceneMode*) override { return {}; }
    bool GetPresetSceneLayer(int, int, SSenderOutVideoInfo*) override { return {}; }
    uint32_t SceneCycleNumber(int, SVSceneCycleNumber*) override { return {}; }
    uint32_t SceneCycleSpacing(int, SVSceneCycleSpacing*) override { return {}; }
    uint32_t SceneCycleOnOff(int, SVSceneCycleOnOff*) override { return {}; }
    // A maximum of 0 beside a scene count of 0 leaves no room for a new scene where the caller
    // compares the two.
    int GetPresetSceneMaxCount(int) override { return {}; }
    int GetPresetSceneNumber(int, int) override { return {}; }
    bool GetPresetColorBright(int, int) override { return {}; }
    bool GetSplitLineInfo(int, SHwSenderSpiltLineData&) override { return {}; }
    uint32_t SetSpiltLineData(int, SHwSetSpiltLine*) override { return {}; }
    // All inputs map to 0, so different boards collide if the result is used as a key or an index.
    int TranBoardPhyToSeq(int, int, int, int) override { return {}; }
    bool IsShowFeedstage(int) override { return {}; }
    QString GetVideoInputString(int, int) override { return {}; }
    // 0 is also the index of a first element, so this answer cannot stand for no group; a fake
    // must return something else for that.
    int GetCurScreenGroupIndex(int) override { return {}; }
    bool GetEdidLimitInfo(int, int, CSenderEdidLimitData*) override { return {}; }
    // The text reference is not written, so a message left from an earlier call stays beside a
    // result of 0.
    unsigned int GetVideoEdidErrorInfo(int, int, int, QString&) override { return {}; }
    uint32_t SetEdidInfo(int, int, const SHwEdidInfo&) override { return {}; }
    uint32_t SetNewSenderCutToValid(int, bool) override { return {}; }
    // Two answers are involved: the false result and the bool reference, which keeps its old
    // value. Set the reference before the call.
    bool CheckSuccessOldSenderSetEdid(int, int, int, bool&) override { return {}; }
    // A rate of 0 cannot be used as a divisor, for example in 1000 / rate for a frame time.
    float GetAllInputMaxRate(int) override { return {}; }
    // With no result and an unwritten struct, the caller cannot tell that nothing happened. A
    // struct that starts zeroed makes the panel state predictable.
    void GetSidePanelInfo(int, SVSSidePanelInfo&) override {}
    void GetToolBarSupInfo(int, SVSToolBarSupInfo&) override {}
    QSize GetSenderVideoSignalSize(int) override { return {}; }
    // Overriding one GetSenderVideoSignalSize hides the other on the fake's own type. The int
    // reference of this form is not written.
    QSize GetSenderVideoSignalSize(int, int&) override { return {}; }
    uint32_t SetOutPutSize(int, int, int, bool) override { return {}; }
    uint32_t SetOutPutOriginalSize(int, int, int, bool) override { return {}; }
    bool IsNewMainBoard(int) override { return {}; }
    unsigned char GetInputIsPartOfBoard(int, unsigned char) override { return {}; }
    // The invalid size has width and height -1, so nested loops up to them make no pass, yet their
    // product is 1.
    QSize GetInputNumberSize(int, unsigned char) override { return {}; }
    // The arrays are not read or filled, so their lengths are not tested here; a fake that walks
    // them must keep within the count it is given.
    uint32_t LoadPresetParam(int*, int, int*) override { return {}; }
    uint32_t DeleteAllSignalLayers(int) override { return {}; }
    uint32_t DeleteOtherLayerKeepMainLayer(int) override { return {}; }
    QString GetFormInputFormat(int, int, bool) override { return {}; }
    bool GetSenderFadeEnable(int) override { return {}; }
    int GetSenderFadingTime(int) override { return {}; }
    QSize GetSenderOriginalCanvasSize(int) override { return {}; }
    // The clip struct stays as passed, so the cut values in it are the caller's and not those of
    // an input.
    bool GetProcessorCutInfo(int, int, int, unsigned char, SSenderVideoAndClipInfo&) override {
        return {};
    }
    bool GetCutInfo(int, unsigned char, SSenderVideoAndClipInfo&) override { return {}; }
    int GetGenLockInputNumber(int) override { return {}; }
    uint32_t SetInternalVsyncFreq(unsigned int, bool, int) override { return {}; }
    // An unsigned char 0, whatever the layer, with nothing to mark a layer that does not exist.
    unsigned char GetLayerIndexInput(int, int) override { return {}; }
    uint32_t SetSenderCut(int, SSenderVideoAndClipInfo&) override { return {}; }
    QString GetProcessorInputTypeName(int, int, int, int, bool, bool) override { return {}; }
    bool IsNewMainBoard3DOskarel(int) override { return {}; }
    bool IsSupportNIn1Board(int) override { return {}; }
    uint32_t SetInputVideoClipSwitch(int, int, int, int, bool) override { return {}; }
    uint32_t RealParamSetSyncSource(unsigned char, bool, int) override { return {}; }
    uint32_t SetLayerInput(int, int, int, bool) override { return {}; }
    uint32_t SetInputVideoClip(int, int, int, SSenderVideoAndClipInfo&) override { return {}; }
    uint32_t SetFadingEnable(int, bool, bool) override { return {}; }
    uint32_t SetOutputFinish(int*, int, bool) override { return {}; }
    // The non-const char pointer does not accept a string literal, so a test needs a writable
    // array. The text is not read here.
    uint32_t RenamePresetParamName(int, int, char*, bool) override { return {}; }
    uint32_t SaveAsPersetParam(int, int) override { return {}; }
    uint32_t SetFadingTime(int, int, bool) override { return {}; }
    uint32_t SetSwitchHDMIDP(int, unsigned char) override { return {}; }
    bool IsMustBeTmodeByOutput(int, unsigned int&) override { return {}; }
    uint32_t SavePresetSceneWithName(int, SVSavePresetScene*) override { return {}; }
    // The array and its count are both untouched. Start the count at 0, or a loop after the call
    // runs over stale entries.
    bool GetInputNumberListForAll(int, unsigned char*, int&) override { return {}; }
    int GetValidSignalLayerCount(int, unsigned char*) override { return {}; }
    bool GetOriginalLayerInfo(int, int, SHwSenderOriginalLayer&) override { return {}; }
    // The int and the panel struct are ignored, so a status set in the struct before the call is
    // still there afterwards.
    void ResetSignalStatusForSelectLayer(int, SVSSidePanelInfo*, int) override {}
    bool GetSenderJointOffsetData(int, SHwSenderJointOffset&) override { return {}; }
    bool GetVideoInputRange(int, unsigned char) override { return {}; }
    bool GetGenLockInputList(int, int&, int*) override { return {}; }
    // Two arrays and two counts are left alone and no result reports it, so both counts must be
    // set to 0 before the call.
    void GetSwitchInputListBySubBoardInfo(int, unsigned char*, int&, unsigned char*, int&, bool,
                                          bool) override {}
    // The returned 0 does not shrink the vector: if it held two boards before, it still holds two.
    int GetBoardInfo(int, std::vector<SBoardSignalInfo>&, int) override { return {}; }
    // This form works on a vector and an index, the next on a raw array and a count without an
    // index. They share a name, so a fake that overrides one hides the other on its own type.
    bool Get3dRightEyeSelect(int, std::vector<unsigned char>&) override { return {}; }
    bool Get3dRightEyeSelect(unsigned char*, int&) override { return {}; }
    int GetBoardInfoForOskarelPRO(int, std::vector<SBoardSignalInfo>&, int) override { return {}; }
    int GetBoardInfoForJorrimacOskarel(int, std::vector<SBoardSignalInfo>&, bool) override {
        return {};
    }
    uint16_t GetSubBoardTypeByInputNumber(int, unsigned char) override { return {}; }
    void GetInputNumberBySendCardType(int, int&, bool) override {}
    void GetOperatorTarget(int*, int, unsigned int*, int&) override {}
    QString GetProcessorInputName(int, int, int, int) override { return {}; }
    // Takes the signal struct by value, so a caller's copy cannot be changed; the overload below
    // works from four ints instead. Both return a null string.
    QString GetProcessorInputFormat(SInputVideoSignalInfo, bool, bool, bool) override { return {}; }
    QString GetProcessorInputFormat(int, int, int, int, bool, bool, bool) override { return {}; }
    bool GetProcessorInputNumberList(int, std::vector<SSignalPosInfo>&) override { return {}; }
    bool IsProcessorInputConnected(int, int, int, int) override { return {}; }
    bool IsProcessorOpenCut(int, int, int, int) override { return {}; }
    // Stays 0 after SetInputBrightness, so a case that reads back a level must override the two
    // around one field.
    int GetInputBrightness(int, int, int, int) override { return {}; }
    bool GetInputColorTemp(int, int, int, int, SHwColorTemp&) override { return {}; }
    bool GetInputPictureAdjust(int, int, int, int, SHwPictureAdjust&) override { return {}; }
    bool GetProcessorLayerInfo(int, SSenderOutVideoInfo*) override { return {}; }
    bool GetProcessorOriLayerInfo(int, SHwSenderOriginalLayer*) override { return {}; }
    bool GetInputRange(int, int, int, int) override { return {}; }
    bool GetInputLowDelay(int, int, int, int) override { return {}; }
    // The struct pointer is not dereferenced, so null passes here but would crash a fake that
    // fills it without a test.
    bool GetInputVideoEDIDInfo(int, int, int, SInputVideoEDIDInfo*) override { return {}; }
    bool GetInputVideoSignalInfo(int, int, int, SInputVideoSignalInfo*) override { return {}; }
    bool GetVSyncInfo(int, SVSyncInfo*) override { return {}; }
    bool GetInputVideoBalancedInfo(int, int, int, SInputVideoBalancedInfo*) override { return {}; }
    bool GetInputVideoBalancedParam(int, int, int, SInputVideoBalancedParam*) override {
        return {};
    }
    bool GetInputVideo14WayColorInfo(int, int, int, SInputVideo14WayColorInfo*) override {
        return {};
    }
    bool GetInputVideoColorCurveInfo(int, int, int, SInputVideoColorCurveInfo*) override {
        return {};
    }
    bool GetInputVideo3DLUTInfo(int, int, int, SInputVideo3DLUTInfo*) override { return {}; }
    // The vector takes no signals, so a later pass over it sees just what the caller had in it.
    bool GetInputNumberListFromFiberVideoLoop(int, int, std::vector<SSignalPosInfo>&) override {
        return {};
    }
    bool GetProcessorOutVideoList(int, std::vector<SHwVideoOutPortMark>&) override { return {}; }
    bool GetOutputSpliceInfo(int, SGroupOutputSpliceInfo&) override { return {}; }
    // False comes with an unchanged vector, so its size says nothing about how many outputs exist.
    bool GetOutputCoordinateInfo(int, std::vector<SGroupOutputCoordinateInfo>&) override {
        return {};
    }
    bool GetGroupEDIDInfo(int, SGroupEDIDInfo&) override { return {}; }
    bool GetVideoOutSpiltLineInfo(int, SVGroupVideoOutSpiltLineInfo&) override { return {}; }
    QString GetOutVideoName(int, int, int) override { return {}; }
    bool IsLayerCanAdd(int) override { return {}; }
    bool GetMosaicSupportSignals(int, std::vector<SSignalPosInfo>&) override { return {}; }
    bool GetMosaicMatchingSignal(int, const SSignalPosInfo&, SSignalPosInfo&) override {
        return {};
    }
    // The result is uint32_t, not bool as in GetMosaicMatchingSignal, so a 0 here and a false
    // there may steer a caller in opposite ways. The struct is not written.
    uint32_t GetMosaicInfo(int, SInputVideoGrouping&) override { return {}; }
    uint32_t SetMosaicInfo(int, SInputVideoGrouping&) override { return {}; }
    uint32_t GetFiberVideoLoopSelectSignals(int, int, std::vector<SSignalPosInfo>&) override {
        return {};
    }
    uint32_t SetFiberVideoLoopEnable(int, int, bool) override { return {}; }
    // The selection is not stored, so GetFiberVideoLoopSelectSignals does not return it.
    uint32_t SetFiberVideoLoopSelectSignals(int, int, std::vector<SSignalPosInfo>&) override {
        return {};
    }
    // The name is dropped, and GetProcessorInputName goes on returning a null string.
    uint32_t SetInputSignalName(int, int, int, int, QString) override { return {}; }
    uint32_t SetInputBrightness(int, int, int, int, int, bool) override { return {}; }
    uint32_t SetInputColorTempRGB(int, int, int, int, int, bool, QColor, bool) override {
        return {};
    }
    // The const reference keeps the caller's values from changing; a fake that records them must
    // copy the struct, since the reference may not outlive the call.
    uint32_t SetInputPictureAdj(int, int, int, int, const SHwPictureAdjust&, bool) override {
        return {};
    }
    uint32_t SetInputRange(int, int, int, int, bool) override { return {}; }
    uint32_t SetInputLowDelay(int, int, int, int, bool) override { return {}; }
    // The pointer is not read. A recording fake should copy what it points to during the call, as
    // the caller may pass a local.
    uint32_t SetInputVideoEDID(int, SVSetInputVideoEDID*) override { return {}; }
    uint32_t SetVSyncSource(int, SVSetVSyncSource*) override { return {}; }
    uint32_t SetInputVideoBalancedInfo(int, SVSetInputVideoBalanced*) override { return {}; }
    // This setting comes by value while its neighbours take pointers, so a fake can store it
    // without a null test.
    uint32_t SetInputVideoBalancedSetting(int, SZVideoBalanceSetting) override { return {}; }
    uint32_t SetVSyncInputSignal(int, SVSetVSyncInputSiganl*) override { return {}; }
    uint32_t SetVSyncTimeInterval(int, SVSetVSyncTimeInterval*) override { return {}; }
    uint32_t DeleteProcessorInputLayer(int, SVDeleteLayer*) override { return {}; }
    // Turning the feature on here does not show up in GetInputVideo14WayColorInfo, which still
    // returns false.
    uint32_t SetInputVideo14WayOnOff(int, S14WayColorOnOff*) override { return {}; }
    uint32_t SetInputVideo14WayGamma(int, S14WayColorGamma*) override { return {}; }
    uint32_t SetInputVideo14WayParam(int, S14WayColorParam*, bool) override { return {}; }
    uint32_t SetInputVideo14WayThreshold(int, S14WayColorThreshold*) override { return {}; }
    uint32_t SetInputVideoColorCurveClear(int, int, int, bool) override { return {}; }
    uint32_t SetInputVideoColorCurveOnOff(int, SColorCurveOnOff*) override { return {}; }
    uint32_t SetInputVideoColorCurveDepth(int, SColorCurveDepth*) override { return {}; }
    // Curve data is not validated or stored, so out-of-range points draw the same 0 as good ones.
    uint32_t SetInputVideoColorCurveData(int, SColorCurveData*) override { return {}; }
    uint32_t SetInputVideoColorCurveAdjPoint(int, SColorCurveAdjPoint*) override { return {}; }
    uint32_t SetInputVideo3DLUTOnOff(int, S3DLUTOnOff*) override { return {}; }
    uint32_t SetInputVideo3DLUTStrength(int, S3DLUTStrength*) override { return {}; }
    // No table data is copied, so the pointer need not stay valid after the call; a fake that
    // keeps the pointer would add that need.
    uint32_t SetInputVideo3DLUTData(int, S3DLUTData*) override { return {}; }
    uint32_t SetInputVideo3DLUTClear(int, int, int) override { return {}; }
    uint32_t SetInputVideo3DLUTName(int, S3DLUTName*) override { return {}; }
    uint32_t SetInputVideo3DLUTBitWidth(int, S3DLUTBitWidth*) override { return {}; }
    uint32_t SetEnablePortOutput(int*, int, SEnablePortOutput*) override { return {}; }
    // The screen-group setters from here on take their structs by value, so the interface header
    // must define them in full, not just declare them.
    uint32_t SetScreenGroupEDID(int, SVSetGrounpEDID) override { return {}; }
    uint32_t SetScreenGroupOutputSplice(int, SVSetGroupOutputSplice) override { return {}; }
    uint32_t SetScreenGroupOutputSignal(int, SVSetSignalForGroupOutput) override { return {}; }
    uint32_t SetScreenGroupOutputCoordinate(int, SVSetGroupOutputCoordinate) override { return {}; }
    uint32_t SetScreenGroupCanvasCalMode(int, SVSetGroupCanvasMode) override { return {}; }
    uint32_t SetScreenGroupCanvasCabinetsArrange(int, SVSetGroupCanvasCabinetArrange) override {
        return {};
    }
    uint32_t SetScreenGroupVideoOutSpiltLinePos(int, SVSetVideoOutSpiltLinePos) override {
        return {};
    }
    uint32_t SetNewSenderInputRange(int, int, bool) override { return {}; }
    uint32_t SetSignalBackup(int, unsigned char) override { return {}; }
    bool IsHotBackupEnable(int) override { return {}; }
    // The vector of pairs is not cleared, so an old main signal can remain in it beside a false
    // result.
    bool GetHotBackupMainVideo(int, std::vector<std::pair<int, SSignalPosInfo>>&) override {
        return {};
    }
    bool GetHotBackupBackVideo(int, std::vector<std::pair<int, SSignalPosInfo>>&) override {
        return {};
    }
    // The signal reference for the backup stays as passed, so it may be read only after a true
    // result from a fake.
    bool IsVideoHasBackup(int, int, SSignalPosInfo&) override { return {}; }
    uint32_t SetHotBackupEnable(int, bool) override { return {}; }
    uint32_t SetSignalHotBackUpEnable(int, int, bool) override { return {}; }
    // The pair is not remembered, so neither the main nor the backup query above reports it
    // afterwards.
    uint32_t SetHotBackupPair(int, int, const SSignalPosInfo&, const SSignalPosInfo&) override {
        return {};
    }
    // Every input lands on board 0, which a caller cannot tell from a real first board.
    int GetInputSignalBoardIndex(int, unsigned char) override { return {}; }
    // Gives the enumeration's value 0 for every input, even if no enumerator has that value.
    ESPSigSelDrawType GetInputVideoDrawType(unsigned char) override { return {}; }
    void GetSingleBoardInfo(int, SBoardSignalInfo&, int) override {}
    // This and the following panel calls return void and leave the struct alone, so a page test
    // that expects panel content needs a fake that fills it.
    void GetSidePanelShowInfo(int, SVSSidePanelInfo&) override {}
    void GetSidePanelSigSelInfo(int, SVSSidePanelInfo&) override {}
    void GetSidePanelSigSelDrawInfo(int, SVSSidePanelInfo&) override {}
    void GetVerrandelSignalShowInfo(int, SVSSidePanelInfo&) override {}
    void GetJorrimacOskarelSidePanelSigSelInfo(int, SVSSidePanelInfo&) override {}
    void GetSelvadonSidePanelSigSelInfo(int, SVSSidePanelInfo&) override {}
    // The bool selects nothing here: the struct is unchanged for true and for false, so a case
    // that tells them apart must override this.
    void GetNotFixedBoardSigSelInfoForJorrimac(int, SVSSidePanelInfo&, bool) override {}
    void GetNotFixedBoardSigSelInfoForOskarel(int, SVSSidePanelInfo&, bool) override {}
};
