// Flat functions of Z-family senders.
#include "FlatAccess.h"

uint32_t OstrelProcessorZDetectAll() {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    SZDetectPrcParam param;
    param.bClearCardInfo = true;
    return o->DetectAllProcessor(param);
}

uint32_t OstrelProcessorZDetectOne(unsigned int a0, SZDetectSpecialInfo a1) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectOneProcessor(a0, a1));
}

SNewSenderCardInfo* OstrelProcessorZGetInfo(int a0) {
    IProcessorZInfo* o = Manager()->GetProcessorZInfo();
    if (!o) return nullptr;
    return o->GetSenderZInfoByIndex(a0);
}

int OstrelProcessorZGetPortCount(int a0) {
    IProcessorZInfo* o = Manager()->GetProcessorZInfo();
    if (!o) return 0;
    return o->GetPortCountByIndex(a0);
}

double OstrelProcessorZGetPortUsePercent(unsigned int a0, int a1, int a2) {
    IProcessorZInfo* o = Manager()->GetProcessorZInfo();
    if (!o) return 0;
    return o->GetPortUsePercent(a0, a1, a2);
}

char* OstrelProcessorZGetTypeName(unsigned int id, char* buffer, int& length) {
    auto* o = Manager()->GetProcessorZInfo();
    if (!o) {
        length = 0;
        return nullptr;
    }
    return o->GetSenderTypeName(id, buffer, length) ? buffer : nullptr;
}

char* OstrelProcessorZGetTypeNameAndVersion(unsigned int id, char* buffer, int& length) {
    auto* o = Manager()->GetProcessorZInfo();
    if (!o) {
        length = 0;
        return nullptr;
    }
    return o->GetSenderTypeVersionDesp(id, buffer, length) ? buffer : nullptr;
}

uint32_t OstrelProcessorZSaveSettings(unsigned int* a0, int a1, SZSaveSettingsParam a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SaveSettings(a0, a1, a2));
}

uint32_t OstrelProcessorZSetScreenShowOnOrOff(unsigned int* a0, int a1, SZScreenShowOnOrOff a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenShowOnOrOff(a0, a1, a2));
}

uint32_t OstrelProcessorZSetScreenLocked(unsigned int* a0, int a1, SZScreenLocked a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenLocked(a0, a1, a2));
}

uint32_t OstrelProcessorZSetZeroDelayEnable(unsigned int* a0, int a1, SZZeroDelayEnable a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetZeroDelayEnable(a0, a1, a2));
}

uint32_t OstrelProcessorZSetAllPortOutputEnable(unsigned int* a0, int a1,
                                                SZAllPortOutputEnable a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetAllPortOutputEnable(a0, a1, a2));
}

uint32_t OstrelProcessorZSetBetterGrayEnable(unsigned int* a0, int a1, SZBetterGrayEnable a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetBetterGrayEnable(a0, a1, a2));
}

uint32_t OstrelProcessorZSet3DEnable(unsigned int* a0, int a1, SZ3DEnableParam a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->Set3DEnable(a0, a1, a2));
}

uint32_t OstrelProcessorZSetFiberOrPortOutput(unsigned int* a0, int a1, SZFiberOrPortOutput a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetFiberOrPortOutput(a0, a1, a2));
}

uint32_t OstrelProcessorZSetPortOutputColorDepth(unsigned int* a0, int a1,
                                                 SZPortOutputColorDepth a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetPortOutputColorDepth(a0, a1, a2));
}

uint32_t OstrelProcessorZSetHDRStatusMode(unsigned int* a0, int a1, SZHDRStatusMode a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetHDRStatusMode(a0, a1, a2));
}

uint32_t OstrelProcessorZSetColorSpaceMode(unsigned int* a0, int a1, SZColorSpaceMode a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetColorSpaceMode(a0, a1, a2));
}

uint32_t OstrelProcessorZSetCustomOutputColorSpace(unsigned int* a0, int a1,
                                                   SZCustomOutputColorSpace a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetCustomOutputColorSpace(a0, a1, a2));
}

uint32_t OstrelProcessorZSetScreenColorSpace(unsigned int* a0, int a1, SZScreenColorSpace a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenColorSpace(a0, a1, a2));
}

uint32_t OstrelProcessorZSetScreenColorSpaceBright(unsigned int* a0, int a1,
                                                   SZScreenColorSpaceBright a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenColorSpaceBright(a0, a1, a2));
}

uint32_t OstrelProcessorZSetBrightness(unsigned int* a0, int a1, SZBrightnessParam a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetBrightness(a0, a1, a2));
}

uint32_t OstrelProcessorZSetColorTemp(unsigned int* a0, int a1, SZColorTempParam a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetColorTemp(a0, a1, a2));
}

uint32_t OstrelProcessorZSetAfterCaliScreenColorBright(unsigned int* a0, int a1,
                                                       SZAfterCaliScreenColorBright a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetAfterCaliScreenColorBright(a0, a1, a2));
}

uint32_t OstrelProcessorZSetRGBBrightness(unsigned int* a0, int a1, SZRGBBrightness a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetRGBBrightness(a0, a1, a2));
}

uint32_t OstrelProcessorZSetOnePortArea(unsigned int* a0, int a1, SZOnePortAreaInfo a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetOnePortArea(a0, a1, a2));
}

uint32_t OstrelProcessorZSetAllPortAreas(unsigned int* a0, int a1, SZAllPortAreasInfo a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetAllPortAreas(a0, a1, a2));
}

uint32_t OstrelProcessorZSetName(unsigned int* a0, int a1, SZPrcName a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetName(a0, a1, a2));
}

uint32_t OstrelProcessorZSetSerialNumber(unsigned int* a0, int a1, SZSerialNumber a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetSerialNumber(a0, a1, a2));
}

uint32_t OstrelProcessorZSetEDIDParam(unsigned int* a0, int a1, SZEDIDParam a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetEDIDParam(a0, a1, a2));
}

uint32_t OstrelProcessorZSetEDIDWithExData(unsigned int* a0, int a1, SZEDIDWithExData a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetEDIDWithExData(a0, a1, a2));
}

uint32_t OstrelProcessorZResetFactory(unsigned int* a0, int a1) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->ResetFactory(a0, a1));
}

uint32_t OstrelProcessorZSetTime(unsigned int* a0, int a1, SZTime a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetTime(a0, a1, a2));
}

uint32_t OstrelProcessorZSetTestMode(unsigned int* a0, int a1, SZTestModeParam a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetTestMode(a0, a1, a2));
}

uint32_t OstrelProcessorZSetLayerInputSignal(unsigned int* a0, int a1, SZLayerInputSignalParam a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetLayerInputSignal(a0, a1, a2));
}

uint32_t OstrelProcessorZSetLayerAlphaParam(unsigned int* a0, int a1, SZLayerAlphaParam a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetLayerAlphaParam(a0, a1, a2));
}

uint32_t OstrelProcessorZSetLayerPostionSizeParam(unsigned int* a0, int a1,
                                                  SZLayerPostionSizeParam a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetLayerPostionSizeParam(a0, a1, a2));
}

uint32_t OstrelProcessorZSetLayerZoomAndSize(unsigned int* a0, int a1, SZLayerZoomAndSize a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetLayerZoomAndSize(a0, a1, a2));
}

uint32_t OstrelProcessorZSetVideoInputClipInfo(unsigned int* a0, int a1, SZVideoInputClipInfo a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetVideoInputClipInfo(a0, a1, a2));
}

uint32_t OstrelProcessorZSetVideoBalanceSetting(unsigned int* a0, int a1,
                                                SZVideoBalanceSetting a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetVideoBalanceSetting(a0, a1, a2));
}

uint32_t OstrelProcessorZSetVideoGrayscaleRange(unsigned int* a0, int a1,
                                                SZVideoGrayscaleRange a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetVideoGrayscaleRange(a0, a1, a2));
}

uint32_t OstrelProcessorZSetLayerOriPostionSize(unsigned int* a0, int a1,
                                                SZLayerOriPostionSize a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetLayerOriPostionSize(a0, a1, a2));
}

uint32_t OstrelProcessorZSetVideoJointOffset(unsigned int* a0, int a1, SZVideoJointOffset a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetVideoJointOffset(a0, a1, a2));
}

uint32_t OstrelProcessorZSetArtnetParam(unsigned int* a0, int a1, SZArtnetParam a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetArtnetParam(a0, a1, a2));
}

uint32_t OstrelProcessorZSetIPAddr(unsigned int* a0, int a1, SZIPAddrParam a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetIPAddr(a0, a1, a2));
}

uint32_t OstrelProcessorZSet3DOutputOrder(unsigned int* a0, int a1, SZ3DOutputOrder a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->Set3DOutputOrder(a0, a1, a2));
}

uint32_t OstrelProcessorZSet3DInputPosition(unsigned int* a0, int a1, SZ3DInputPosition a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->Set3DInputPosition(a0, a1, a2));
}

uint32_t OstrelProcessorZSet3DRightInputSignal(unsigned int* a0, int a1, SZ3DRightInputSignal a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->Set3DRightInputSignal(a0, a1, a2));
}

uint32_t OstrelProcessorZSetVerticalSyncFrequency(unsigned int* a0, int a1,
                                                  SZVerticalSyncFrequency a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetVerticalSyncFrequency(a0, a1, a2));
}

uint32_t OstrelProcessorZSetVerticalSyncTime(unsigned int* a0, int a1, SZVerticalSyncTime a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetVerticalSyncTime(a0, a1, a2));
}

uint32_t OstrelProcessorZSetSeamColorEnable(unsigned int* a0, int a1, SZSeamColorEnable a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetSeamColorEnable(a0, a1, a2));
}

uint32_t OstrelProcessorZSetSeamCrosshairsCoordinate(unsigned int* a0, int a1,
                                                     SZSeamCrosshairsCoordinate a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetSeamCrosshairsCoordinate(a0, a1, a2));
}

uint32_t OstrelProcessorZSetLayoutFromProcessor(unsigned int* a0, int a1, SZLayoutFromPrcParam a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetLayoutFromProcessor(a0, a1, a2));
}

uint32_t OstrelProcessorZSetComplexLayout(unsigned int* a0, int a1, SZComplexLayout a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetComplexLayout(a0, a1, a2));
}

uint32_t OstrelProcessorZSetSyncSignalSource(unsigned int* a0, int a1, SZSyncSignalSource a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetSyncSignalSource(a0, a1, a2));
}

uint32_t OstrelProcessorZSetFadingEnable(unsigned int* a0, int a1, SZFadingEnable a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetFadingEnable(a0, a1, a2));
}

uint32_t OstrelProcessorZSetFadingTime(unsigned int* a0, int a1, SZFadingTime a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetFadingTime(a0, a1, a2));
}

uint32_t OstrelProcessorZSetBackgroundSizeParam(unsigned int* a0, int a1,
                                                SZBackgroundSizeParam a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetBackgroundSizeParam(a0, a1, a2));
}

uint32_t OstrelProcessorZSetPortBackupFlags(unsigned int* a0, int a1, SZPortBackupFlags a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetPortBackupFlags(a0, a1, a2));
}

uint32_t OstrelProcessorZSetCameraCorrect(unsigned int* a0, int a1, SZCameraCorrectParam a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetCameraCorrect(a0, a1, a2));
}

uint32_t OstrelProcessorZSetCmdBatchFinished(unsigned int* a0, int a1) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetCmdBatchFinished(a0, a1));
}

uint32_t OstrelProcessorZSetPictureAdjust(unsigned int* a0, int a1, SZPictureAdjust a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetPictureAdjust(a0, a1, a2));
}

uint32_t OstrelProcessorZSetPortBrightInfo(unsigned int* a0, int a1, SZPortBrightParam a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetPortBrightInfo(a0, a1, a2));
}

uint32_t OstrelProcessorZSetSavePresetParam(unsigned int* a0, int a1, SZPresetParam a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetSavePresetParam(a0, a1, a2));
}

uint32_t OstrelProcessorZSetLoadPresetParam(unsigned int* a0, int a1, SZPresetParam a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetLoadPresetParam(a0, a1, a2));
}

uint32_t OstrelProcessorZSetPresetParamName(unsigned int* a0, int a1, SZPresetParamName a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetPresetParamName(a0, a1, a2));
}

uint32_t OstrelProcessorZSetPortGroupInfo(unsigned int* a0, int a1, SZPortGroupInfo a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetPortGroupInfo(a0, a1, a2));
}

uint32_t OstrelProcessorZSetPrcAudioParam(unsigned int* a0, int a1, SZPrcAudioParam a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetPrcAudioParam(a0, a1, a2));
}

uint32_t OstrelProcessorZSetPresetFeedstage(unsigned int* a0, int a1, SZPresetFeedstage a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetPresetFeedstage(a0, a1, a2));
}

uint32_t OstrelProcessorZSetTakeFeedstageSwitch(unsigned int* a0, int a1) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetTakeFeedstageSwitch(a0, a1));
}

uint32_t OstrelProcessorZSetEndingDate(unsigned int* a0, int a1, SZEndingDate a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetEndingDate(a0, a1, a2));
}

uint32_t OstrelProcessorZSetPrcEncryptFlag(unsigned int* a0, int a1, SZPrcEncryptFlag a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetPrcEncryptFlag(a0, a1, a2));
}

uint32_t OstrelProcessorZSetRotateParam(unsigned int a0, int a1, SZPrcRotateParam a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetRotateParam(a0, a1, a2));
}

uint32_t OstrelProcessorZDetectPrcRotateParam(unsigned int a0, int a1, SZPrcRotateParam& a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectPrcRotateParam(a0, a1, a2));
}

uint32_t OstrelProcessorZSetRotateEnable(unsigned int* a0, int a1, SZRotateEnable a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetRotateEnable(a0, a1, a2));
}

uint32_t OstrelProcessorZSetInputAutoSwitch(unsigned int* a0, int a1, SZInputAutoSwitch a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetInputAutoSwitch(a0, a1, a2));
}

uint32_t OstrelProcessorZSetPortOutputDisable(unsigned int* a0, int a1, SZPortOutputDisable a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetPortOutputDisable(a0, a1, a2));
}

uint32_t OstrelProcessorZSetInsideVsyncFreq(unsigned int* a0, int a1, SZInsideVsyncFreq a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetInsideVsyncFreq(a0, a1, a2));
}

uint32_t OstrelProcessorZSetTestModeFPS(unsigned int* a0, int a1, SZTestModeFPS a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetTestModeFPS(a0, a1, a2));
}

uint32_t OstrelProcessorZSetSplitLineVisible(unsigned int* a0, int a1, SZSplitLineVisible a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetSplitLineVisible(a0, a1, a2));
}

uint32_t OstrelProcessorZSetSplitLinePosition(unsigned int* a0, int a1, SZSplitLinePosition a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetSplitLinePosition(a0, a1, a2));
}

uint32_t OstrelProcessorZSetPreciseColorManagementEnable(unsigned int* a0, int a1,
                                                         SZPreciseColorMgrEnable a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetPreciseColorManagementEnable(a0, a1, a2));
}

uint32_t OstrelProcessorZSetHDRDynamicCaliEnable(unsigned int* a0, int a1,
                                                 SZHDRDynamicCaliEnable a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetHDRDynamicCaliEnable(a0, a1, a2));
}

uint32_t OstrelProcessorZSetBeforeCaliScreenColorBright(unsigned int* a0, int a1,
                                                        SZBeforeCaliScreenColorBright a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetBeforeCaliScreenColorBright(a0, a1, a2));
}

uint32_t OstrelProcessorZSetInputAudioSwitch(unsigned int* a0, int a1, SZInputAudioSwitch a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetInputAudioSwitch(a0, a1, a2));
}

uint32_t OstrelProcessorZSetColorCubeEnable(unsigned int* a0, int a1, SZColorCubeEnable a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetColorCubeEnable(a0, a1, a2));
}

uint32_t OstrelProcessorZSetColorCubeGamma(unsigned int* a0, int a1, SZColorCubeGamma a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetColorCubeGamma(a0, a1, a2));
}

uint32_t OstrelProcessorZSetColorCubeData(unsigned int* a0, int a1, SZColorCubeData a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetColorCubeData(a0, a1, a2));
}

uint32_t OstrelProcessorZSetColorCubeSThreshold(unsigned int* a0, int a1,
                                                SZColorCubeSThreshold a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetColorCubeSThreshold(a0, a1, a2));
}

uint32_t OstrelProcessorZSetColorTemperatureFlag(unsigned int* a0, int a1,
                                                 SZColorTemperatureFlag a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetColorTemperatureFlag(a0, a1, a2));
}

uint32_t OstrelProcessorZSetUH5RelayStatus(unsigned int* ids, int count,
                                           SZGostravinRelayStatus param) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return o->SetGostravinRelayStatus(ids, count, param);
}

uint32_t OstrelProcessorZSetHDMIDPSwitch(unsigned int* a0, int a1, SZHDMIDPSwitch a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetHDMIDPSwitch(a0, a1, a2));
}

uint32_t OstrelProcessorZSetIsShowProductType(unsigned int* a0, int a1, SZShowProductType a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetIsShowProductType(a0, a1, a2));
}

uint32_t OstrelProcessorZSetCustomProductType(unsigned int* a0, int a1,
                                              SZCustomProductTypeParam a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetCustomProductType(a0, a1, a2));
}

uint32_t OstrelProcessorZSetPrcPictureEnable(unsigned int* a0, int a1, SZPrcPictureEnable a2) {
    IProcessorZOP* o = Manager()->GetProcessorZOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetPrcPictureEnable(a0, a1, a2));
}
