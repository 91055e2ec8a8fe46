#pragma once
// Video-source logic as the pages reach it: its operations in the order of
// the table the page modules call through. No virtual destructor: the
// library deletes the object as its own class.
#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

#include "FeedstageDefine.h"

class IFeedstageLogic {
public:
    // Number of inputs usable as layer sources.
    virtual int GetAccessibleInputSignalCount(int) = 0;
    // Position of the n-th usable input.
    virtual SSignalPosInfo GetAccessibleInputSignalType(int, int) = 0;
    // Display name of an input.
    virtual QString GetInputSignalTypeString(int, const SSignalPosInfo&, bool) = 0;
    // Input-type name without digits, signs and brackets.
    virtual QString GetPureInputSignalTypeString(int, const SSignalPosInfo&) = 0;
    // Format text (resolution and rate) of an input.
    virtual QString GetInputSignalFormatString(int, const SSignalPosInfo&, bool) = 0;
    // Size a new layer gets for an input.
    virtual QSize GetInputSignalAddToLayerSize(int, const SSignalPosInfo&) = 0;
    // Signal record of an input.
    virtual bool GetInputSignalInfo(int, const SSignalPosInfo&, SHwSenderVideoInfo&) = 0;
    // EDID record of an input.
    virtual bool GetInputSignalEDIDInfo(int, const SSignalPosInfo&, SHwEdidInfo&) = 0;
    // Switch input list of a model.
    virtual bool GetSwitchInputList(unsigned char, std::vector<unsigned char>&) = 0;
    // Cut record of an input.
    virtual bool GetInputSignalCutInfo(int, const SSignalPosInfo&, SSenderVideoAndClipInfo&) = 0;
    // Size of the cut of an input.
    virtual QSize GetInputSignalCutSize(int, const SSignalPosInfo&) = 0;
    // Whether two positions name the same input.
    virtual bool IsInputSignalInfoEqual(const SSignalPosInfo&, const SSignalPosInfo&) = 0;
    // Whether a signal is present on an input.
    virtual bool IsInputSignalConnected(int, const SSignalPosInfo&) = 0;
    // Whether an input is cut.
    virtual bool IsInputSignalCutted(int, const SSignalPosInfo&) = 0;
    // Whether an input's cut is scaled back to full size.
    virtual bool IsInputSignalReduceToFull(int, const SSignalPosInfo&) = 0;
    // Whether an input can be cut.
    virtual bool IsSupportInputSignalCut(int, const SSignalPosInfo&) = 0;
    // Whether an input has balance settings.
    virtual bool IsSupportInputSignalBalanceSet(int, const SSignalPosInfo&) = 0;
    // Whether an input's EDID can be set.
    virtual bool IsSupportInputSignalSetEdid(int, const SSignalPosInfo&) = 0;
    // Whether an input may be put on a new layer.
    virtual bool IsSupportInputSignalAddToNewLayer(int, const SSignalPosInfo&, bool) = 0;
    // Whether a layer may change from one input to another.
    virtual bool IsSupportInputSignalChangeTo(int, const SSignalPosInfo&,
                                              const SSignalPosInfo&) = 0;
    // Whether the DP input's EDID can be expanded.
    virtual bool IsSupportDPEdidExpand(int, unsigned char) = 0;
    // Whether the HDMI input's EDID can be expanded.
    virtual bool IsSupportHDMIEdidExpand(int, unsigned char) = 0;
    // Number of layers on the output.
    virtual int GetLayerCount(int) = 0;
    // Maximum number of layers.
    virtual int GetMaxLayerCount(int) = 0;
    // Record of one layer.
    virtual bool GetLayerInfo(int, int, SHwSenderLayer&) = 0;
    // Layer rectangle adjusted to keep the aspect ratio.
    virtual QRect GetKeepRatioWHRect(int, int, QRect, EKeepRatioWH) = 0;
    // The new-layer flag of a layer.
    virtual bool GetIsNewLayer(int, int) = 0;
    // Whether a layer can be brought to the top.
    virtual bool IsSupportLayerMoveTop(int, int) = 0;
    // Whether a layer can be sent to the bottom.
    virtual bool IsSupportLayerMoveBottom(int, int) = 0;
    // Whether a layer may take a given input.
    virtual bool IsSupportLayerUseInputSignal(int, int, int) = 0;
    // Whether layer positions and sizes must be even.
    virtual bool IsLayerEvenLimit(int) = 0;
    // Whether the SDI layer limit applies.
    virtual bool IsLayerSDILimit(int) = 0;
    // Whether the total-area limit of layers applies.
    virtual bool IsLayerTotalMaxAreaLimit(int) = 0;
    // Sets a layer's transparency.
    virtual uint32_t SetLayerAlpha(int, int, float, bool) = 0;
    // Sets a layer's input on a video processor.
    virtual uint32_t SetProcessorInputLayer(int, int, SVSetInputLayerFeedstage*) = 0;
    // Sets a layer's coordinates on a video processor.
    virtual uint32_t SetProcessorInputLayerCoordinate(int, SVSetInputLayerCoordinate*) = 0;
    // Sets a layer's position and size.
    virtual uint32_t SetLayerPositionSize(int, int, QRect, unsigned char, bool) = 0;
    // Fits the layers to a canvas size.
    virtual int SetLayerByCanvas(int, QSize, bool, bool) = 0;
    // Sets the new-layer flag of a layer.
    virtual void SetIsNewLayer(int, int, bool) = 0;
    // Numbers of the stored presets or scenes.
    virtual int GetPresetSceneCount(int, std::vector<int>&) = 0;
    // Sets the colour mark of a preset.
    virtual uint32_t SetPresetEnableColor(int, int, bool) = 0;
    // Whether a preset is stored.
    virtual bool IsPresetValid(int, int) = 0;
    // Scene-cycle settings.
    virtual bool GetSceneCycleInfo(int, SVSceneCycleInfo&) = 0;
    // Deletes a preset or scene.
    virtual uint32_t DeletePresetScene(int, int, bool) = 0;
    // Switches the scene mode.
    virtual uint32_t SwitchSceneMode(int, SVSwitchSceneMode*) = 0;
    // Layers of a stored scene.
    virtual bool GetPresetSceneLayer(int, int, SSenderOutVideoInfo*) = 0;
    // Sets the scenes of the cycle.
    virtual uint32_t SceneCycleNumber(int, SVSceneCycleNumber*) = 0;
    // Sets the cycle interval.
    virtual uint32_t SceneCycleSpacing(int, SVSceneCycleSpacing*) = 0;
    // Starts or stops the scene cycle.
    virtual uint32_t SceneCycleOnOff(int, SVSceneCycleOnOff*) = 0;
    // Maximum number of presets or scenes.
    virtual int GetPresetSceneMaxCount(int) = 0;
    // Number of the n-th stored preset or scene.
    virtual int GetPresetSceneNumber(int, int) = 0;
    // Colour mark of a preset.
    virtual bool GetPresetColorBright(int, int) = 0;
    // Split-line settings.
    virtual bool GetSplitLineInfo(int, SHwSenderSpiltLineData&) = 0;
    // Sets the split lines.
    virtual uint32_t SetSpiltLineData(int, SHwSetSpiltLine*) = 0;
    // Physical board slot to sequence number.
    virtual int TranBoardPhyToSeq(int, int, int, int) = 0;
    // Whether the video-source page has anything to show.
    virtual bool IsShowFeedstage(int) = 0;
    // Text of an input code (S and Z classes).
    virtual QString GetVideoInputString(int, int) = 0;
    // Current screen group of a video processor.
    virtual int GetCurScreenGroupIndex(int) = 0;
    // EDID limits of an input.
    virtual bool GetEdidLimitInfo(int, int, CSenderEdidLimitData*) = 0;
    // Message for an EDID that breaks the limits.
    virtual unsigned int GetVideoEdidErrorInfo(int, int, int, QString&) = 0;
    // Sends an EDID to an S- or Z-class input.
    virtual uint32_t SetEdidInfo(int, int, const SHwEdidInfo&) = 0;
    // Brings the cuts of a Z-class sender back into range.
    virtual uint32_t SetNewSenderCutToValid(int, bool) = 0;
    // Whether an S-class sender took a new EDID.
    virtual bool CheckSuccessOldSenderSetEdid(int, int, int, bool&) = 0;
    // Highest frame rate over the inputs.
    virtual float GetAllInputMaxRate(int) = 0;
    // Side-panel record.
    virtual void GetSidePanelInfo(int, SVSSidePanelInfo&) = 0;
    // Tool-bar support record.
    virtual void GetToolBarSupInfo(int, SVSToolBarSupInfo&) = 0;
    // Size of the sender's video signal.
    virtual QSize GetSenderVideoSignalSize(int) = 0;
    // Size of the sender's video signal with its frame rate.
    virtual QSize GetSenderVideoSignalSize(int, int&) = 0;
    // Sets the output (canvas) size.
    virtual uint32_t SetOutPutSize(int, int, int, bool) = 0;
    // Sets the original output size.
    virtual uint32_t SetOutPutOriginalSize(int, int, int, bool) = 0;
    // Whether a Z-class sender has the new main board.
    virtual bool IsNewMainBoard(int) = 0;
    // Whether an input belongs to a board.
    virtual unsigned char GetInputIsPartOfBoard(int, unsigned char) = 0;
    // Resolution of an input number.
    virtual QSize GetInputNumberSize(int, unsigned char) = 0;
    // Loads presets on listed senders.
    virtual uint32_t LoadPresetParam(int*, int, int*) = 0;
    // Deletes all layers.
    virtual uint32_t DeleteAllSignalLayers(int) = 0;
    // Deletes every layer but the main layer.
    virtual uint32_t DeleteOtherLayerKeepMainLayer(int) = 0;
    // Format text of an input code (S and Z classes).
    virtual QString GetFormInputFormat(int, int, bool) = 0;
    // Whether fading is on.
    virtual bool GetSenderFadeEnable(int) = 0;
    // Fading time.
    virtual int GetSenderFadingTime(int) = 0;
    // Original canvas size.
    virtual QSize GetSenderOriginalCanvasSize(int) = 0;
    // Cut record of a processor input.
    virtual bool GetProcessorCutInfo(int, int, int, unsigned char, SSenderVideoAndClipInfo&) = 0;
    // Cut record of a Z-class input code.
    virtual bool GetCutInfo(int, unsigned char, SSenderVideoAndClipInfo&) = 0;
    // Genlock input.
    virtual int GetGenLockInputNumber(int) = 0;
    // Sets the internal VSync frequency.
    virtual uint32_t SetInternalVsyncFreq(unsigned int, bool, int) = 0;
    // Input of a layer.
    virtual unsigned char GetLayerIndexInput(int, int) = 0;
    // Sends the cut of an input.
    virtual uint32_t SetSenderCut(int, SSenderVideoAndClipInfo&) = 0;
    // Type name of a processor input.
    virtual QString GetProcessorInputTypeName(int, int, int, int, bool, bool) = 0;
    // Whether the Oskarel model has the new 3D main board.
    virtual bool IsNewMainBoard3DOskarel(int) = 0;
    // Whether an n-in-1 input board is fitted.
    virtual bool IsSupportNIn1Board(int) = 0;
    // Switches the cut of a processor input on or off.
    virtual uint32_t SetInputVideoClipSwitch(int, int, int, int, bool) = 0;
    // Sets the sync source at once.
    virtual uint32_t RealParamSetSyncSource(unsigned char, bool, int) = 0;
    // Sets the input of a layer.
    virtual uint32_t SetLayerInput(int, int, int, bool) = 0;
    // Sets the cut of a processor input.
    virtual uint32_t SetInputVideoClip(int, int, int, SSenderVideoAndClipInfo&) = 0;
    // Switches fading on or off.
    virtual uint32_t SetFadingEnable(int, bool, bool) = 0;
    // Tells listed senders that the output settings are complete.
    virtual uint32_t SetOutputFinish(int*, int, bool) = 0;
    // Renames a preset.
    virtual uint32_t RenamePresetParamName(int, int, char*, bool) = 0;
    // Saves the current output as a preset.
    virtual uint32_t SaveAsPersetParam(int, int) = 0;
    // Sets the fading time.
    virtual uint32_t SetFadingTime(int, int, bool) = 0;
    // Switches an input between HDMI and DP.
    virtual uint32_t SetSwitchHDMIDP(int, unsigned char) = 0;
    // Whether the output forces T mode.
    virtual bool IsMustBeTmodeByOutput(int, unsigned int&) = 0;
    // Saves a scene with a name.
    virtual uint32_t SavePresetSceneWithName(int, SVSavePresetScene*) = 0;
    // Input numbers of the sender.
    virtual bool GetInputNumberListForAll(int, unsigned char*, int&) = 0;
    // Number of layers with a valid signal.
    virtual int GetValidSignalLayerCount(int, unsigned char*) = 0;
    // Original coordinates of a layer.
    virtual bool GetOriginalLayerInfo(int, int, SHwSenderOriginalLayer&) = 0;
    // Resets the side-panel signal states for the selected layer.
    virtual void ResetSignalStatusForSelectLayer(int, SVSSidePanelInfo*, int) = 0;
    // Joint (splice) offset record.
    virtual bool GetSenderJointOffsetData(int, SHwSenderJointOffset&) = 0;
    // Colour range of a Z-class input code.
    virtual bool GetVideoInputRange(int, unsigned char) = 0;
    // Inputs usable as genlock source.
    virtual bool GetGenLockInputList(int, int&, int*) = 0;
    // Switch input lists by sub-board.
    virtual void GetSwitchInputListBySubBoardInfo(int, unsigned char*, int&, unsigned char*, int&,
                                                  bool, bool) = 0;
    // Board information.
    virtual int GetBoardInfo(int, std::vector<SBoardSignalInfo>&, int) = 0;
    // 3D right-eye inputs of a sender.
    virtual bool Get3dRightEyeSelect(int, std::vector<unsigned char>&) = 0;
    // 3D right-eye inputs of the model last selected.
    virtual bool Get3dRightEyeSelect(unsigned char*, int&) = 0;
    // Board information of the OskarelPRO model.
    virtual int GetBoardInfoForOskarelPRO(int, std::vector<SBoardSignalInfo>&, int) = 0;
    // Board information of the Jorrimac and Oskarel models.
    virtual int GetBoardInfoForJorrimacOskarel(int, std::vector<SBoardSignalInfo>&, bool) = 0;
    // Sub-board type of an input number.
    virtual uint16_t GetSubBoardTypeByInputNumber(int, unsigned char) = 0;
    // Input numbers of the sender's model.
    virtual void GetInputNumberBySendCardType(int, int&, bool) = 0;
    // Device IDs of the online senders of an index list.
    virtual void GetOperatorTarget(int*, int, unsigned int*, int&) = 0;
    // Stored name of a processor input.
    virtual QString GetProcessorInputName(int, int, int, int) = 0;
    // Format text of a processor signal record.
    virtual QString GetProcessorInputFormat(SInputVideoSignalInfo, bool, bool, bool) = 0;
    // Format text of a processor input.
    virtual QString GetProcessorInputFormat(int, int, int, int, bool, bool, bool) = 0;
    // Positions of all processor inputs.
    virtual bool GetProcessorInputNumberList(int, std::vector<SSignalPosInfo>&) = 0;
    // Whether a signal is present on a processor input.
    virtual bool IsProcessorInputConnected(int, int, int, int) = 0;
    // Whether the cut of a processor input is on.
    virtual bool IsProcessorOpenCut(int, int, int, int) = 0;
    // Brightness of a processor input.
    virtual int GetInputBrightness(int, int, int, int) = 0;
    // Colour temperature of a processor input.
    virtual bool GetInputColorTemp(int, int, int, int, SHwColorTemp&) = 0;
    // Picture adjustment of a processor input.
    virtual bool GetInputPictureAdjust(int, int, int, int, SHwPictureAdjust&) = 0;
    // Layers of a video processor.
    virtual bool GetProcessorLayerInfo(int, SSenderOutVideoInfo*) = 0;
    // Original layer coordinates of a video processor.
    virtual bool GetProcessorOriLayerInfo(int, SHwSenderOriginalLayer*) = 0;
    // Colour range of a processor input.
    virtual bool GetInputRange(int, int, int, int) = 0;
    // Low-delay switch of a processor input.
    virtual bool GetInputLowDelay(int, int, int, int) = 0;
    // EDID record of a processor input.
    virtual bool GetInputVideoEDIDInfo(int, int, int, SInputVideoEDIDInfo*) = 0;
    // Signal record of a processor input.
    virtual bool GetInputVideoSignalInfo(int, int, int, SInputVideoSignalInfo*) = 0;
    // VSync settings.
    virtual bool GetVSyncInfo(int, SVSyncInfo*) = 0;
    // Balance settings of a processor input.
    virtual bool GetInputVideoBalancedInfo(int, int, int, SInputVideoBalancedInfo*) = 0;
    // Balance parameters of a processor input.
    virtual bool GetInputVideoBalancedParam(int, int, int, SInputVideoBalancedParam*) = 0;
    // 14-way colour settings of a processor input.
    virtual bool GetInputVideo14WayColorInfo(int, int, int, SInputVideo14WayColorInfo*) = 0;
    // Colour-curve settings of a processor input.
    virtual bool GetInputVideoColorCurveInfo(int, int, int, SInputVideoColorCurveInfo*) = 0;
    // 3D LUT settings of a processor input.
    virtual bool GetInputVideo3DLUTInfo(int, int, int, SInputVideo3DLUTInfo*) = 0;
    // Inputs reachable through a fibre video loop.
    virtual bool GetInputNumberListFromFiberVideoLoop(int, int, std::vector<SSignalPosInfo>&) = 0;
    // Output ports of a video processor.
    virtual bool GetProcessorOutVideoList(int, std::vector<SHwVideoOutPortMark>&) = 0;
    // Output splice settings of the screen group.
    virtual bool GetOutputSpliceInfo(int, SGroupOutputSpliceInfo&) = 0;
    // Output coordinates of the screen group.
    virtual bool GetOutputCoordinateInfo(int, std::vector<SGroupOutputCoordinateInfo>&) = 0;
    // EDID of the screen group.
    virtual bool GetGroupEDIDInfo(int, SGroupEDIDInfo&) = 0;
    // Output split lines of the screen group.
    virtual bool GetVideoOutSpiltLineInfo(int, SVGroupVideoOutSpiltLineInfo&) = 0;
    // Name of an output.
    virtual QString GetOutVideoName(int, int, int) = 0;
    // Whether another layer can be added.
    virtual bool IsLayerCanAdd(int) = 0;
    // Inputs that can form a mosaic.
    virtual bool GetMosaicSupportSignals(int, std::vector<SSignalPosInfo>&) = 0;
    // Partner input of a mosaic input.
    virtual bool GetMosaicMatchingSignal(int, const SSignalPosInfo&, SSignalPosInfo&) = 0;
    // Mosaic settings.
    virtual uint32_t GetMosaicInfo(int, SInputVideoGrouping&) = 0;
    // Sets the mosaic.
    virtual uint32_t SetMosaicInfo(int, SInputVideoGrouping&) = 0;
    // Inputs selected for a fibre video loop: 0, or why there are none to read
    // (0xE0830001 offline, 0x80000008 no processor record).
    virtual uint32_t GetFiberVideoLoopSelectSignals(int, int, std::vector<SSignalPosInfo>&) = 0;
    // Switches a fibre video loop on or off.
    virtual uint32_t SetFiberVideoLoopEnable(int, int, bool) = 0;
    // Selects the inputs of a fibre video loop.
    virtual uint32_t SetFiberVideoLoopSelectSignals(int, int, std::vector<SSignalPosInfo>&) = 0;
    // Names a processor input.
    virtual uint32_t SetInputSignalName(int, int, int, int, QString) = 0;
    // Sets the brightness of a processor input.
    virtual uint32_t SetInputBrightness(int, int, int, int, int, bool) = 0;
    // Sets the colour temperature of a processor input.
    virtual uint32_t SetInputColorTempRGB(int, int, int, int, int, bool, QColor, bool) = 0;
    // Sets the picture adjustment of a processor input.
    virtual uint32_t SetInputPictureAdj(int, int, int, int, const SHwPictureAdjust&, bool) = 0;
    // Sets the colour range of a processor input.
    virtual uint32_t SetInputRange(int, int, int, int, bool) = 0;
    // Sets the low-delay switch of a processor input.
    virtual uint32_t SetInputLowDelay(int, int, int, int, bool) = 0;
    // Sends an EDID to a processor input.
    virtual uint32_t SetInputVideoEDID(int, SVSetInputVideoEDID*) = 0;
    // Sets the VSync source.
    virtual uint32_t SetVSyncSource(int, SVSetVSyncSource*) = 0;
    // Sets the balance of a processor input.
    virtual uint32_t SetInputVideoBalancedInfo(int, SVSetInputVideoBalanced*) = 0;
    // Sets the balance of a Z-class input.
    virtual uint32_t SetInputVideoBalancedSetting(int, SZVideoBalanceSetting) = 0;
    // Sets the VSync input.
    virtual uint32_t SetVSyncInputSignal(int, SVSetVSyncInputSiganl*) = 0;
    // Sets the VSync interval.
    virtual uint32_t SetVSyncTimeInterval(int, SVSetVSyncTimeInterval*) = 0;
    // Deletes a layer of a video processor.
    virtual uint32_t DeleteProcessorInputLayer(int, SVDeleteLayer*) = 0;
    // Switches 14-way colour on or off.
    virtual uint32_t SetInputVideo14WayOnOff(int, S14WayColorOnOff*) = 0;
    // Sets the 14-way colour gamma.
    virtual uint32_t SetInputVideo14WayGamma(int, S14WayColorGamma*) = 0;
    // Sets the 14-way colour parameters.
    virtual uint32_t SetInputVideo14WayParam(int, S14WayColorParam*, bool) = 0;
    // Sets the 14-way colour thresholds.
    virtual uint32_t SetInputVideo14WayThreshold(int, S14WayColorThreshold*) = 0;
    // Clears a colour curve.
    virtual uint32_t SetInputVideoColorCurveClear(int, int, int, bool) = 0;
    // Switches the colour curve on or off.
    virtual uint32_t SetInputVideoColorCurveOnOff(int, SColorCurveOnOff*) = 0;
    // Sets the colour-curve depth.
    virtual uint32_t SetInputVideoColorCurveDepth(int, SColorCurveDepth*) = 0;
    // Sends colour-curve data.
    virtual uint32_t SetInputVideoColorCurveData(int, SColorCurveData*) = 0;
    // Sets a colour-curve point.
    virtual uint32_t SetInputVideoColorCurveAdjPoint(int, SColorCurveAdjPoint*) = 0;
    // Switches the 3D LUT on or off.
    virtual uint32_t SetInputVideo3DLUTOnOff(int, S3DLUTOnOff*) = 0;
    // Sets the 3D LUT strength.
    virtual uint32_t SetInputVideo3DLUTStrength(int, S3DLUTStrength*) = 0;
    // Sends 3D LUT data.
    virtual uint32_t SetInputVideo3DLUTData(int, S3DLUTData*) = 0;
    // Clears a 3D LUT.
    virtual uint32_t SetInputVideo3DLUTClear(int, int, int) = 0;
    // Names a 3D LUT.
    virtual uint32_t SetInputVideo3DLUTName(int, S3DLUTName*) = 0;
    // Sets the 3D LUT bit width.
    virtual uint32_t SetInputVideo3DLUTBitWidth(int, S3DLUTBitWidth*) = 0;
    // Switches output ports on listed senders.
    virtual uint32_t SetEnablePortOutput(int*, int, SEnablePortOutput*) = 0;
    // Sets the EDID of the screen group.
    virtual uint32_t SetScreenGroupEDID(int, SVSetGrounpEDID) = 0;
    // Sets the output splice of the screen group.
    virtual uint32_t SetScreenGroupOutputSplice(int, SVSetGroupOutputSplice) = 0;
    // Sets the output signal of the screen group.
    virtual uint32_t SetScreenGroupOutputSignal(int, SVSetSignalForGroupOutput) = 0;
    // Sets the output coordinates of the screen group.
    virtual uint32_t SetScreenGroupOutputCoordinate(int, SVSetGroupOutputCoordinate) = 0;
    // Sets the canvas calculation mode.
    virtual uint32_t SetScreenGroupCanvasCalMode(int, SVSetGroupCanvasMode) = 0;
    // Sets the cabinet arrangement of the canvas.
    virtual uint32_t SetScreenGroupCanvasCabinetsArrange(int, SVSetGroupCanvasCabinetArrange) = 0;
    // Sets the output split-line positions.
    virtual uint32_t SetScreenGroupVideoOutSpiltLinePos(int, SVSetVideoOutSpiltLinePos) = 0;
    // Sets the colour range of a Z-class input.
    virtual uint32_t SetNewSenderInputRange(int, int, bool) = 0;
    // Sets the signal backup mode.
    virtual uint32_t SetSignalBackup(int, unsigned char) = 0;
    // Whether hot backup is on.
    virtual bool IsHotBackupEnable(int) = 0;
    // Main inputs of the hot-backup pairs.
    virtual bool GetHotBackupMainVideo(int, std::vector<std::pair<int, SSignalPosInfo>>&) = 0;
    // Backup inputs of the hot-backup pairs.
    virtual bool GetHotBackupBackVideo(int, std::vector<std::pair<int, SSignalPosInfo>>&) = 0;
    // Whether an input has a backup, and which.
    virtual bool IsVideoHasBackup(int, int, SSignalPosInfo&) = 0;
    // Switches hot backup on or off.
    virtual uint32_t SetHotBackupEnable(int, bool) = 0;
    // Switches hot backup of one pair on or off.
    virtual uint32_t SetSignalHotBackUpEnable(int, int, bool) = 0;
    // Sets a hot-backup pair.
    virtual uint32_t SetHotBackupPair(int, int, const SSignalPosInfo&, const SSignalPosInfo&) = 0;
    // Board index that holds an input number.
    virtual int GetInputSignalBoardIndex(int, unsigned char) = 0;
    // Side-panel drawing class of an input-type code.
    virtual ESPSigSelDrawType GetInputVideoDrawType(unsigned char) = 0;
    // Information of one board.
    virtual void GetSingleBoardInfo(int, SBoardSignalInfo&, int) = 0;
    // Display part of the side-panel record.
    virtual void GetSidePanelShowInfo(int, SVSSidePanelInfo&) = 0;
    // Signal-selection part of the side-panel record.
    virtual void GetSidePanelSigSelInfo(int, SVSSidePanelInfo&) = 0;
    // Signal-selection drawing part of the side-panel record.
    virtual void GetSidePanelSigSelDrawInfo(int, SVSSidePanelInfo&) = 0;
    // Side-panel signal display of the Verrandel family.
    virtual void GetVerrandelSignalShowInfo(int, SVSSidePanelInfo&) = 0;
    // Side-panel signal selection of the Jorrimac and Oskarel models.
    virtual void GetJorrimacOskarelSidePanelSigSelInfo(int, SVSSidePanelInfo&) = 0;
    // Side-panel signal selection of the Selvadon model.
    virtual void GetSelvadonSidePanelSigSelInfo(int, SVSSidePanelInfo&) = 0;
    // Signal selection of boards without fixed inputs, Jorrimac model.
    virtual void GetNotFixedBoardSigSelInfoForJorrimac(int, SVSSidePanelInfo&, bool) = 0;
    // Signal selection of boards without fixed inputs, Oskarel model.
    virtual void GetNotFixedBoardSigSelInfoForOskarel(int, SVSSidePanelInfo&, bool) = 0;
    // A video processor's settings get no reply, and a live change sends one
    // on every step: when the user's change has ended, one query tells
    // whether the processor still answers. RC_SAVE_UNCONFIRMED when it does
    // not; 0 for the other classes and the demo device.
    virtual uint32_t ConfirmProcessorAnswers(int) { return 0; }

protected:
    ~IFeedstageLogic() = default;
};
