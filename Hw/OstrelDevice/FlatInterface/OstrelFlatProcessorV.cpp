// Flat functions of video processors.
#include "FlatAccess.h"

uint32_t OstrelProcessorVDetectAll() {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    SVDetectPrcParam param;
    param.detectMode = 1;
    param.bClearRcvInfo = true;
    return o->DetectAllProcessor(param);
}

uint32_t OstrelProcessorVDetectOne(unsigned int a0, SVDetectPrcParam a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectOneProcessor(a0, a1));
}

uint32_t OstrelProcessorVDetectWebInfo(unsigned int a0, char* a1, int& a2) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectWebInfo(a0, a1, a2));
}

uint32_t OstrelProcessorVSetWebParam(unsigned int id, char* text, int length) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    SVSetWebDeviceParam param;
    param.data = reinterpret_cast<const uint8_t*>(text);
    param.length = length;
    return o->SetWebDeviceParam(id, param);
}

uint32_t OstrelProcessorVDetectSimpleInfo(unsigned int a0) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectProcessorSimpleInfo(a0));
}

uint32_t OstrelProcessorVDetectBasicInfo(unsigned int a0) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectProcessorBasicInfo(a0));
}

uint32_t OstrelProcessorVDetectNetInfo(unsigned int a0) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectProcessorNetInfo(a0));
}

uint32_t OstrelProcessorVDetectVSyncInfo(unsigned int a0) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectVSyncInfo(a0));
}

uint32_t OstrelProcessorVDetectEncryptInfo(unsigned int a0) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectEncryptInfo(a0));
}

uint32_t OstrelProcessorVDetectPortGroupInfo(unsigned int a0) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectPortGroupInfo(a0));
}

uint32_t OstrelProcessorVDetectAllInputVideoInfo(unsigned int a0) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectAllInputVideoInfo(a0));
}

uint32_t OstrelProcessorVDetectInputVideoInfo(unsigned int a0, int a1, unsigned int a2, int a3) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectInputVideoInfo(a0, a1, a2, a3));
}

uint32_t OstrelProcessorVDetectInputVideoNameInfo(unsigned int a0, int a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectInputVideoNameInfo(a0, a1));
}

uint32_t OstrelProcessorVDetectInputVideoSignalInfo(unsigned int a0, int a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectInputVideoSignalInfo(a0, a1));
}

uint32_t OstrelProcessorVDetectInputVideoClipInfo(unsigned int a0, int a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectInputVideoClipInfo(a0, a1));
}

uint32_t OstrelProcessorVDetectInputVideoSubtitleInfo(unsigned int a0, int a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectInputVideoSubtitleInfo(a0, a1));
}

uint32_t OstrelProcessorVDetectInputVideoLogoInfo(unsigned int a0, int a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectInputVideoLogoInfo(a0, a1));
}

uint32_t OstrelProcessorVDetectInputVideoEDIDInfo(unsigned int a0, int a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectInputVideoEDIDInfo(a0, a1));
}

uint32_t OstrelProcessorVDetectInputVideoColorInfo(unsigned int a0, int a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectInputVideoColorInfo(a0, a1));
}

uint32_t OstrelProcessorVDetectInputVideoBalancedInfo(unsigned int a0, int a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectInputVideoBalancedInfo(a0, a1));
}

uint32_t OstrelProcessorVDetectOneInputVideoAllInfo(unsigned int a0, int a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectOneInputVideoAllInfo(a0, a1));
}

uint32_t OstrelProcessorVDetectAllOutputVideoInfo(unsigned int a0) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectAllOutputVideoInfo(a0));
}

uint32_t OstrelProcessorVDetectOutputVideoSignalInfo(unsigned int a0, int a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectOutputVideoSignalInfo(a0, a1));
}

uint32_t OstrelProcessorVDetectOutputVideoNameInfo(unsigned int a0, int a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectOutputVideoNameInfo(a0, a1));
}

uint32_t OstrelProcessorVDetectAllBoardVersionInfo(unsigned int a0) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectAllBoardVersionInfo(a0));
}

uint32_t OstrelProcessorVDetectVersionInfo(unsigned int a0, int a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectVersionInfo(a0, a1));
}

uint32_t OstrelProcessorVDetectAllBoardTemperatureInfo(unsigned int a0) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectAllBoardTemperatureInfo(a0));
}

uint32_t OstrelProcessorVDetectAllOutputPortInfo(unsigned int a0) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectAllOutputPortInfo(a0));
}

uint32_t OstrelProcessorVDetectGroupVaildCountForBuildObject(unsigned int a0) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectGroupVaildCountForBuildObject(a0));
}

uint32_t OstrelProcessorVDetectCurrentGroupTotalInfo(unsigned int a0) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectCurrentGroupTotalInfo(a0));
}

uint32_t OstrelProcessorVDetectOneGroupTotalInfo(unsigned int a0, int a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectOneGroupTotalInfo(a0, a1));
}

uint32_t OstrelProcessorVDetectAllGroupTotalInfo(unsigned int a0) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectAllGroupTotalInfo(a0));
}

uint32_t OstrelProcessorVDetectAllScreenGroupNameInfo(unsigned int a0) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectAllScreenGroupNameInfo(a0));
}

uint32_t OstrelProcessorVDetectScreenGroupNameInfo(unsigned int a0, int a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectScreenGroupNameInfo(a0, a1));
}

uint32_t OstrelProcessorVDetectScreenGroupEDIDInfo(unsigned int a0, int a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectScreenGroupEDIDInfo(a0, a1));
}

uint32_t OstrelProcessorVDetectScreenGroupSubtitleInfo(unsigned int a0, int a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectScreenGroupSubtitleInfo(a0, a1));
}

uint32_t OstrelProcessorVDetectScreenGroupLogoInfo(unsigned int a0, int a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectScreenGroupLogoInfo(a0, a1));
}

uint32_t OstrelProcessorVDetectScreenGroupColorInfo(unsigned int a0, int a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectScreenGroupColorInfo(a0, a1));
}

uint32_t OstrelProcessorVDetectScreenGroupExactColorInfo(unsigned int a0, int a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectScreenGroupExactColorInfo(a0, a1));
}

uint32_t OstrelProcessorVDetectScreenGroupHdrInfo(unsigned int a0, int a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectScreenGroupHdrInfo(a0, a1));
}

uint32_t OstrelProcessorVDetectScreenGroupOutputSpliceInfo(unsigned int a0, int a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectScreenGroupOutputSpliceInfo(a0, a1));
}

uint32_t OstrelProcessorVDetectScreenGroupCuttingLineInfo(unsigned int a0, int a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectScreenGroupCuttingLineInfo(a0, a1));
}

uint32_t OstrelProcessorVDetectScreenStateInfo(unsigned int a0, int a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectScreenStateInfo(a0, a1));
}

uint32_t OstrelProcessorVDetectGroupSplicePortInfo(unsigned int a0, int a1, unsigned int a2) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectGroupSplicePortInfo(a0, a1, a2));
}

uint32_t OstrelProcessorVDetectScreenGroupLayerInfo(unsigned int a0, int a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectScreenGroupLayerInfo(a0, a1));
}

uint32_t OstrelProcessorVDetectScreenGroupSceneTotalInfo(unsigned int a0, int a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectScreenGroupSceneTotalInfo(a0, a1));
}

uint32_t OstrelProcessorVDetectScreenGroupPresetSceneName(unsigned int a0, int a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectScreenGroupPresetSceneName(a0, a1));
}

uint32_t OstrelProcessorVDetectScreenGroupPresetSceneContent(unsigned int a0, int a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectScreenGroupPresetSceneContent(a0, a1));
}

uint32_t OstrelProcessorVDetectOtherInfo(unsigned int a0) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectOtherInfo(a0));
}

uint32_t OstrelProcessorVDetectBoardCountInfo(unsigned int a0) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectBoardCountInfo(a0));
}

int OstrelProcessorVGetPortCount(int index) {
    IProcessorVInfo* o = Manager()->GetProcessorVInfo();
    if (!o) return int(RC_NO_OBJECT);
    return o->GetPortCountByIndex(index, false);
}

double OstrelProcessorVGetPortUsePercent(unsigned int a0, int a1, int a2) {
    IProcessorVInfo* o = Manager()->GetProcessorVInfo();
    if (!o) return 0;
    return o->GetPortUsePercent(a0, a1, a2);
}

char* OstrelProcessorVGetTypeNameAndVersion(unsigned int id, char* buffer, int& length) {
    auto* o = VInfo();
    if (!o) {
        length = 0;
        return nullptr;
    }
    return o->GetSenderTypeVersionDesp(id, buffer, length) ? buffer : nullptr;
}

const SVRegularLockInfo* OstrelProcessorVGetEncryptInfo(unsigned int id) {
    CProcessorVInfo* o = VInfo();
    if (!o) return nullptr;
    return o->GetEncryptInfo(id);
}

const SVRegularPortGroup* OstrelProcessorVGetPortGroupInfo(unsigned int id) {
    CProcessorVInfo* o = VInfo();
    if (!o) return nullptr;
    return o->GetPortGroupInfo(id);
}

const SVRegularBasicInfo* OstrelProcessorVGetProcessorBasicInfo(unsigned int id) {
    CProcessorVInfo* o = VInfo();
    if (!o) return nullptr;
    return o->GetProcessorBasicInfo(id);
}

const SBoardMark* OstrelProcessorVGetBoardMark(unsigned int id, int slot) {
    CProcessorVInfo* o = VInfo();
    if (!o) return nullptr;
    return o->GetBoardMark(id, slot);
}

const SNetPortInfo* OstrelProcessorVGetNetPortInfoByAbsPortIndex(unsigned int id, int port) {
    CProcessorVInfo* o = VInfo();
    if (!o) return nullptr;
    return o->GetNetPortInfoByAbsPortIndex(id, port);
}

const SVersionInfo* OstrelProcessorVGetFPGAVersionInfo(unsigned int id, int slot, int index) {
    CProcessorVInfo* o = VInfo();
    if (!o) return nullptr;
    return o->GetFPGAVersionInfo(id, slot, index);
}

const SVersionInfo* OstrelProcessorVGetARMVersionInfo(unsigned int id, int slot, int index) {
    CProcessorVInfo* o = VInfo();
    if (!o) return nullptr;
    return o->GetARMVersionInfo(id, slot, index);
}

const SGroupColorInfo* OstrelProcessorVGetScreenGroupColorInfo(unsigned int id, int group) {
    CProcessorVInfo* o = VInfo();
    if (!o) return nullptr;
    return o->GetScreenGroupColorInfo(id, group);
}

const SGroupOtherInfo* OstrelProcessorVGetScreenStateInfo(unsigned int id, int group) {
    CProcessorVInfo* o = VInfo();
    if (!o) return nullptr;
    return o->GetScreenStateInfo(id, group);
}

const SGroupSpliceInfo* OstrelProcessorVGetScreenGroupOutputSpliceInfo(unsigned int id, int group) {
    CProcessorVInfo* o = VInfo();
    if (!o) return nullptr;
    return o->GetScreenGroupOutputSpliceInfo(id, group);
}

const CDeviceOtherInfo* OstrelProcessorVGetProcessorOtherInfo(unsigned int id) {
    CProcessorVInfo* o = VInfo();
    if (!o) return nullptr;
    return o->GetProcessorOtherInfo(id);
}

uint32_t OstrelProcessorVGetBoardSlotNumIndex(unsigned int id, int* slots, int* count,
                                              int boardClass) {
    CProcessorVInfo* o = VInfo();
    if (!o) return RC_NO_OBJECT;
    return o->GetBoardSlotNumIndex(id, slots, count, boardClass);
}

int OstrelProcessorVGetBoardVideoCount(unsigned int id, int slot) {
    CProcessorVInfo* o = VInfo();
    if (!o) return int(RC_NO_OBJECT);
    return o->GetBoardVideoCount(id, slot);
}

const SInputVideoNameInfo* OstrelProcessorVGetInputVideoName(unsigned int id, int slot, int video) {
    CProcessorVInfo* o = VInfo();
    if (!o) return nullptr;
    return o->GetInputVideoName(id, slot, video);
}

const SInputVideoSignalInfo* OstrelProcessorVGetInputVideoSignalInfo(unsigned int id, int slot,
                                                                     int video) {
    CProcessorVInfo* o = VInfo();
    if (!o) return nullptr;
    return o->GetInputVideoSignalInfo(id, slot, video);
}

const SInputVideoClipInfo* OstrelProcessorVGetInputVideoClipInfo(unsigned int id, int slot,
                                                                 int video) {
    CProcessorVInfo* o = VInfo();
    if (!o) return nullptr;
    return o->GetInputVideoClipInfo(id, slot, video);
}

const SInputVideoEDIDInfo* OstrelProcessorVGetInputVideoEDIDInfo(unsigned int id, int slot,
                                                                 int video) {
    CProcessorVInfo* o = VInfo();
    if (!o) return nullptr;
    return o->GetInputVideoEDIDInfo(id, slot, video);
}

const SInputVideoSubtitleInfo* OstrelProcessorVGetInputVideoSubtitleInfo(unsigned int id, int slot,
                                                                         int video) {
    CProcessorVInfo* o = VInfo();
    if (!o) return nullptr;
    return o->GetInputVideoSubtitleInfo(id, slot, video);
}

const SInputVideoLogoInfo* OstrelProcessorVGetInputVideoLogoInfo(unsigned int id, int slot,
                                                                 int video) {
    CProcessorVInfo* o = VInfo();
    if (!o) return nullptr;
    return o->GetInputVideoLogoInfo(id, slot, video);
}

const SInputVideoColorInfo* OstrelProcessorVGetInputVideoColorInfo(unsigned int id, int slot,
                                                                   int video) {
    CProcessorVInfo* o = VInfo();
    if (!o) return nullptr;
    return o->GetInputVideoColorInfo(id, slot, video);
}

bool OstrelProcessorVGetIsEffectiveScene(unsigned int id, int group, int scene) {
    CProcessorVInfo* o = VInfo();
    if (!o) return false;
    return o->IsEffectiveScene(id, group, scene);
}

const SSceneInfo* OstrelProcessorVGetScreenGroupSceneNameInfo(unsigned int id, int group,
                                                              int scene) {
    CProcessorVInfo* o = VInfo();
    if (!o) return nullptr;
    return o->GetScreenGroupSceneNameInfo(id, group, scene);
}

uint32_t OstrelProcessorVSetNetInfo(unsigned int a0, SVProcessorNetInfo a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetProcessorNetInfo(a0, a1));
}

uint32_t OstrelProcessorVSetName(unsigned int a0, SVProcessorName a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetProcessorName(a0, a1));
}

uint32_t OstrelProcessorVSetLoginFlag(unsigned int a0, SVProcessorLoginFlag a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetProcessorLoginFlag(a0, a1));
}

uint32_t OstrelProcessorVSetUserInfo(unsigned int a0, SVSetProcessorUserInfo a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetProcessorUserInfo(a0, a1));
}

uint32_t OstrelProcessorVSetDateTime(unsigned int* a0, int a1, SVSetProcessorDateTime a2) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetProcessorDateTime(a0, a1, a2));
}

uint32_t OstrelProcessorVSetEnCryptEndDataTime(unsigned int* a0, int a1,
                                               SVSetProcessorEncryptEndDate a2) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetEnCryptEndDataTime(a0, a1, a2));
}

uint32_t OstrelProcessorVSetEnCryptFlag(unsigned int* a0, int a1, SVSetProcessorEncryptFlag a2) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetEnCryptFlag(a0, a1, a2));
}

uint32_t OstrelProcessorVSetVSyncSource(unsigned int a0, SVSetVSyncSource a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetVSyncSource(a0, a1));
}

uint32_t OstrelProcessorVSetVSyncInputSignal(unsigned int a0, SVSetVSyncInputSiganl a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetVSyncInputSignal(a0, a1));
}

uint32_t OstrelProcessorVSetVSyncTimeInterval(unsigned int a0, SVSetVSyncTimeInterval a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetVSyncTimeInterval(a0, a1));
}

uint32_t OstrelProcessorVSaveSettings(unsigned int* a0, int a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SaveSettings(a0, a1));
}

uint32_t OstrelProcessorVSetRestoreFactorySet(unsigned int* a0, int a1, SVSetRestoreFactorySet a2) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetRestoreFactorySet(a0, a1, a2));
}

uint32_t OstrelProcessorVSetBatchOperation(unsigned int a0) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetBatchOperation(a0));
}

uint32_t OstrelProcessorVSetLayoutFromProcessor(unsigned int* a0, int a1, SVLayoutFromPrcParam a2) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetLayoutFromProcessor(a0, a1, a2));
}

uint32_t OstrelProcessorVSetVideoAbnormalCloseOut(unsigned int* a0, int a1,
                                                  SVVideoAbnormalCloseOut a2) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetVideoAbnormalCloseOut(a0, a1, a2));
}

uint32_t OstrelProcessorVSetPortGroupEnable(unsigned int a0, SVPortGroupEnable a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetPortGroupEnable(a0, a1));
}

uint32_t OstrelProcessorVSetPortGroupName(unsigned int a0, SVPortGroupName a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetPortGroupName(a0, a1));
}

uint32_t OstrelProcessorVSetPortGroupPortFlag(unsigned int a0, SVPortGroupPortFlag a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetPortGroupPortFlag(a0, a1));
}

uint32_t OstrelProcessorVSetPortGroupBright(unsigned int a0, SVPortGroupBright a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetPortGroupBright(a0, a1));
}

uint32_t OstrelProcessorVSetInputVideoName(unsigned int a0, SVSetInputVideonName a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetInputVideoName(a0, a1));
}

uint32_t OstrelProcessorVSetInputVideoClipSwitch(unsigned int a0, SVSetInputVideoClipSwitch a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetInputVideoClipSwitch(a0, a1));
}

uint32_t OstrelProcessorVSetInputVideoClip(unsigned int a0, SVSetInputVideoClip a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetInputVideoClip(a0, a1));
}

uint32_t OstrelProcessorVSetInputVideoEDID(unsigned int a0, SVSetInputVideoEDID a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetInputVideoEDID(a0, a1));
}

uint32_t OstrelProcessorVSetInputVideoNoDelay(unsigned int a0, SVSetInputVideoNoDelay a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetInputVideoNoDelay(a0, a1));
}

uint32_t OstrelProcessorVSetInputVideoGrayExpand(unsigned int a0, SVSetInputVideoGrayExpand a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetInputVideoGrayExpand(a0, a1));
}

uint32_t OstrelProcessorVSetInputVideoSubtitleParam(unsigned int a0, SVSetInputVideoSubtitle a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetInputVideoSubtitleParam(a0, a1));
}

uint32_t OstrelProcessorVSetInputVideoSubtitleCoordinate(unsigned int a0,
                                                         SVSetInputVideoSubtitleCoordinate a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetInputVideoSubtitleCoordinate(a0, a1));
}

uint32_t OstrelProcessorVSetInputVideoSubtitleSwitch(unsigned int a0,
                                                     SVSetInputVideoSubtitleSwitch a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetInputVideoSubtitleSwitch(a0, a1));
}

uint32_t OstrelProcessorVSetInputVideoLogoCoordinate(unsigned int a0,
                                                     SVSetInputVideoLogoCoordinate a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetInputVideoLogoCoordinate(a0, a1));
}

uint32_t OstrelProcessorVSetInputVideoLogoSwitch(unsigned int a0, SVSetInputVideoLogoSwitch a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetInputVideoLogoSwitch(a0, a1));
}

uint32_t OstrelProcessorVSetInputVideoBright(unsigned int a0, SVSetInputVideoBright a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetInputVideoBright(a0, a1));
}

uint32_t OstrelProcessorVSetInputVideoColorTemperatureSwitch(
    unsigned int a0, SVSetInputVideoColorTemperatureSwitch a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetInputVideoColorTemperatureSwitch(a0, a1));
}

uint32_t OstrelProcessorVSetInputVideoColorTemperature(unsigned int a0,
                                                       SVSetInputVideoColorTemperature a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetInputVideoColorTemperature(a0, a1));
}

uint32_t OstrelProcessorVSetInputVideoHue(unsigned int a0, SVSetInputVideoHue a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetInputVideoHue(a0, a1));
}

uint32_t OstrelProcessorVSetInputVideoSaturation(unsigned int a0, SVSetInputVideoSaturation a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetInputVideoSaturation(a0, a1));
}

uint32_t OstrelProcessorVSetInputVideoLuminanceCompensation(
    unsigned int a0, SVSetInputVideoLuminanceCompensation a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetInputVideoLuminanceCompensation(a0, a1));
}

uint32_t OstrelProcessorVSetInputVideoContrast(unsigned int a0, SVSetInputVideoContrast a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetInputVideoContrast(a0, a1));
}

uint32_t OstrelProcessorVSetInputVideoBalance(unsigned int a0, SVSetInputVideoBalanced a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetInputVideoBalance(a0, a1));
}

uint32_t OstrelProcessorVSetOutputVideoName(unsigned int a0, SVSetOutputVideoName a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetOutputVideoName(a0, a1));
}

uint32_t OstrelProcessorVSetPortControlArea(unsigned int a0, SVPortControlArea a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetPortControlArea(a0, a1));
}

uint32_t OstrelProcessorVSetOutputPortBackUp(unsigned int a0, SVSetOutputPortBackUp a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetOutputPortBackUp(a0, a1));
}

uint32_t OstrelProcessorVSetComplexLayout(unsigned int a0, SVSetComplexLayout a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetComplexLayout(a0, a1));
}

uint32_t OstrelProcessorVSavePresetScene(unsigned int a0, SVSaveScene a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SavePresetScene(a0, a1));
}

uint32_t OstrelProcessorVLoadingPresetScene(unsigned int a0, SVLoadingScene a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->LoadingPresetScene(a0, a1));
}

uint32_t OstrelProcessorVSetPresetSceneName(unsigned int a0, SVSetSceneName a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetPresetSceneName(a0, a1));
}

uint32_t OstrelProcessorVDeletePresetScene(unsigned int a0, SVDeleteScene a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DeletePresetScene(a0, a1));
}

uint32_t OstrelProcessorVSetPresetSceneColor(unsigned int a0, SVPresetColor a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetPresetSceneColor(a0, a1));
}

uint32_t OstrelProcessorVSetScreenGroupCuttingLineSwitch(unsigned int a0,
                                                         SVSetCuttingLineSwitch a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenGroupCuttingLineSwitch(a0, a1));
}

uint32_t OstrelProcessorVSetScreenGroupCuttingLineCoordinate(unsigned int a0,
                                                             SVSetCuttingLineCoordinate a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenGroupCuttingLineCoordinate(a0, a1));
}

uint32_t OstrelProcessorVSetScreenOnOrOff(unsigned int a0, SVSetScreenOnOrOff a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenOnOrOff(a0, a1));
}

uint32_t OstrelProcessorVSetScreenLockScreen(unsigned int a0, SVSetScreenLockScreen a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenLockScreen(a0, a1));
}

uint32_t OstrelProcessorVSetScreenTestMode(unsigned int a0, SVSetScreenTestMode a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenTestMode(a0, a1));
}

uint32_t OstrelProcessorVSetScreenTestModeRGB(unsigned int a0, SVSetScreenTestModeRGB a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenTestModeRGB(a0, a1));
}

uint32_t OstrelProcessorVSetScreenGroupSeamsSwitch(unsigned int a0, SVSetGroupSeamsSwitch a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenGroupSeamsSwitch(a0, a1));
}

uint32_t OstrelProcessorVSetScreenGroupSeamsCrosshair(unsigned int a0,
                                                      SVSetGroupSeamsCrosshair a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenGroupSeamsCrosshair(a0, a1));
}

uint32_t OstrelProcessorVSetScreenGroupCameraCorrect(unsigned int a0, SVCameraCorrectParam a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenGroupCameraCorrect(a0, a1));
}

uint32_t OstrelProcessorVSetInputLayerFeedstage(unsigned int a0, SVSetInputLayerFeedstage a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetInputLayerFeedstage(a0, a1));
}

uint32_t OstrelProcessorVSetInputLayerCoordinate(unsigned int a0, SVSetInputLayerCoordinate a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetInputLayerCoordinate(a0, a1));
}

uint32_t OstrelProcessorVSetInputLayerOriginalCoordinate(unsigned int a0,
                                                         SVSetInputLayerOriginalCoordinate a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetInputLayerOriginalCoordinate(a0, a1));
}

uint32_t OstrelProcessorVDeleteInputLayer(unsigned int a0, SVDeleteLayer a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DeleteInputLayer(a0, a1));
}

uint32_t OstrelProcessorVChangeWindowOrder(unsigned int a0, SVChangeWindowOrder a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->ChangeWindowOrder(a0, a1));
}

uint32_t OstrelProcessorVSetScreenGrounpSubtitleParam(unsigned int a0, SVSetGroupSubtitle a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenGrounpSubtitleParam(a0, a1));
}

uint32_t OstrelProcessorVSetScreenGroupSubtitleCoordinate(unsigned int a0,
                                                          SVSetGroupSubtitleCoordinate a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenGroupSubtitleCoordinate(a0, a1));
}

uint32_t OstrelProcessorVSetScreenGroupSubtitleSwitch(unsigned int a0,
                                                      SVSetGroupSubtitleSwitch a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenGroupSubtitleSwitch(a0, a1));
}

uint32_t OstrelProcessorVSetScreenGroupLogoCoordinate(unsigned int a0,
                                                      SVSetGroupLogoCoordinate a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenGroupLogoCoordinate(a0, a1));
}

uint32_t OstrelProcessorVSetScreenGroupLogoSwitch(unsigned int a0, SVSetGroupLogoSwitch a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenGroupLogoSwitch(a0, a1));
}

uint32_t OstrelProcessorVSetScreenGroupBright(unsigned int* a0, int a1, SVSetGroupBright a2) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenGroupBright(a0, a1, a2));
}

uint32_t OstrelProcessorVSetScreenGroupColorTemperatureSwitch(unsigned int* a0, int a1,
                                                              SVSetGroupColorTemperatureSwitch a2) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenGroupColorTemperatureSwitch(a0, a1, a2));
}

uint32_t OstrelProcessorVSetScreenGroupColorTemperature(unsigned int* a0, int a1,
                                                        SVSetGroupColorTemperature a2) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenGroupColorTemperature(a0, a1, a2));
}

uint32_t OstrelProcessorVSetScreenGroupColorRed(unsigned int a0, SVSetGroupColorRed a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenGroupColorRed(a0, a1));
}

uint32_t OstrelProcessorVSetScreenGroupColorGreen(unsigned int a0, SVSetGroupColorGreen a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenGroupColorGreen(a0, a1));
}

uint32_t OstrelProcessorVSetScreenGroupColorBlue(unsigned int a0, SVSetGroupColorBlue a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenGroupColorBlue(a0, a1));
}

uint32_t OstrelProcessorVSetScreenGroupTone(unsigned int a0, SVSetGroupColorTone a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenGroupTone(a0, a1));
}

uint32_t OstrelProcessorVSetScreenGroupSaturation(unsigned int a0, SVSetGroupColorSaturation a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenGroupSaturation(a0, a1));
}

uint32_t OstrelProcessorVSetScreenGroupBrightCompensation(unsigned int a0,
                                                          SVSetGroupBrightCompensation a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenGroupBrightCompensation(a0, a1));
}

uint32_t OstrelProcessorVSetScreenGroupBrightContrast(unsigned int a0,
                                                      SVSetGroupBrightContrast a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenGroupBrightContrast(a0, a1));
}

uint32_t OstrelProcessorVSetScreenLowBright(unsigned int a0, SVSetScreenLowBright a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenLowBright(a0, a1));
}

uint32_t OstrelProcessorVSetExactColorEnable(unsigned int a0, SVSetExactColorEnable a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetExactColorEnable(a0, a1));
}

uint32_t OstrelProcessorVSetExactColorOutSpaceMode(unsigned int a0,
                                                   SVSetExactColorOutSpaceMode a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetExactColorOutSpaceMode(a0, a1));
}

uint32_t OstrelProcessorVSetExactColorOutSpaceCustomColor(unsigned int a0,
                                                          SVSetExactColorOutSpaceCustomColor a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetExactColorOutSpaceCustomColor(a0, a1));
}

uint32_t OstrelProcessorVSetExactColorLCPColorMode(unsigned int a0,
                                                   SVSetExactColorLCPColorMode a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetExactColorLCPColorMode(a0, a1));
}

uint32_t OstrelProcessorVSetExactColorLCPMeasureColor(unsigned int a0,
                                                      SVSetExactColorLCPMeasureColor a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetExactColorLCPMeasureColor(a0, a1));
}

uint32_t OstrelProcessorVSetExactColorLCBColorMode(unsigned int a0,
                                                   SVSetExactColorLCBColorMode a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetExactColorLCBColorMode(a0, a1));
}

uint32_t OstrelProcessorVSetExactColorLCBStandColorSpace(unsigned int a0,
                                                         SVSetExactColorLCBStandColorSpace a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetExactColorLCBStandColorSpace(a0, a1));
}

uint32_t OstrelProcessorVSetExactColorLCBLuminance(unsigned int a0,
                                                   SVSetExactColorLCBLuminance a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetExactColorLCBLuminance(a0, a1));
}

uint32_t OstrelProcessorVSetExactColorLCBMeasureColor(unsigned int a0,
                                                      SVSetExactColorLCBMeasureColor a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetExactColorLCBMeasureColor(a0, a1));
}

uint32_t OstrelProcessorVSetHdrMode(unsigned int a0, SVSetHdrMode a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetHdrMode(a0, a1));
}

uint32_t OstrelProcessorVSetHdrDynamicCalibra(unsigned int a0, SVSetHdrDynamicCaliEnable a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetHdrDynamicCalibra(a0, a1));
}

uint32_t OstrelProcessorVSetScreenGroupName(unsigned int a0, SVSetGroupName a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenGroupName(a0, a1));
}

uint32_t OstrelProcessorVSetScreenGroupEDID(unsigned int a0, SVSetGrounpEDID a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenGroupEDID(a0, a1));
}

uint32_t OstrelProcessorVSetScreenGroupSwitchover(unsigned int a0, SVSetGroupSwitchover a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenGroupSwitchover(a0, a1));
}

uint32_t OstrelProcessorVSetScreenGroupCanvas(unsigned int a0, SVSetGroupCanvas a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenGroupCanvas(a0, a1));
}

uint32_t OstrelProcessorVSetScreenGroupOutputSplice(unsigned int a0, SVSetGroupOutputSplice a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenGroupOutputSplice(a0, a1));
}

uint32_t OstrelProcessorVSetScreenGroupOutputName(unsigned int a0, SVSetGroupOutputName a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenGroupOutputName(a0, a1));
}

uint32_t OstrelProcessorVSetScreenGroupOutputSignal(unsigned int a0, SVSetSignalForGroupOutput a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenGroupOutputSignal(a0, a1));
}

uint32_t OstrelProcessorVSetScreenGroupOutputCoordinate(unsigned int a0,
                                                        SVSetGroupOutputCoordinate a1) {
    IProcessorVOP* o = Manager()->GetProcessorVOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenGroupOutputCoordinate(a0, a1));
}
