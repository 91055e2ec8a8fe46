// Flat functions of S-family senders.
#include "FlatAccess.h"

uint32_t OstrelProcessorSDetectAll() {
    IProcessorSOP* o = Manager()->GetProcessorSOP();
    if (!o) return RC_NO_OBJECT;
    SSDetectPrcParam param;
    param.bClearAll = true;
    return o->DetectAllProcessor(param);
}

uint32_t OstrelProcessorSDetectOne(unsigned int a0) {
    IProcessorSOP* o = Manager()->GetProcessorSOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectOneProcessor(a0));
}

SSenderCardInfo* OstrelProcessorSGetInfo(int a0) {
    IProcessorSInfo* o = Manager()->GetProcessorSInfo();
    if (!o) return nullptr;
    return o->GetSenderSInfoByIndex(a0);
}

int OstrelProcessorSGetPortCount(int index) {
    IProcessorSInfo* o = Manager()->GetProcessorSInfo();
    if (!o) return 0;
    const SSenderCardInfo* info = o->GetSenderSInfoByIndex(index);
    return info ? int(info->portCount) : 0;
}

double OstrelProcessorSGetPortUsePercent(unsigned int a0, int a1, int a2) {
    IProcessorSInfo* o = Manager()->GetProcessorSInfo();
    if (!o) return 0;
    return o->GetPortUsePercent(a0, a1, a2);
}

char* OstrelProcessorSGetTypeNameAndVersion(unsigned int id, char* buffer, int& length) {
    auto* o = Manager()->GetProcessorSInfo();
    if (!o) {
        length = 0;
        return nullptr;
    }
    return o->GetSenderTypeVersionDesp(id, buffer, length) ? buffer : nullptr;
}

uint32_t OstrelProcessorSSetRealtimeBrightColorTemp(unsigned int a0, SSRealtimeBrightColorTemp a1) {
    IProcessorSOP* o = Manager()->GetProcessorSOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetRealtimeBrightColorTemp(a0, a1));
}

uint32_t OstrelProcessorSSetScreenShowOnOrOff(unsigned int a0, SSScreenShowOnOrOff a1) {
    IProcessorSOP* o = Manager()->GetProcessorSOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenShowOnOrOff(a0, a1));
}

uint32_t OstrelProcessorSSetBanAllPortOutput(unsigned int a0, SSBanAllPortOutput a1) {
    IProcessorSOP* o = Manager()->GetProcessorSOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetBanAllPortOutput(a0, a1));
}

uint32_t OstrelProcessorSSetScreenLocked(unsigned int a0, SSScreenLocked a1) {
    IProcessorSOP* o = Manager()->GetProcessorSOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetScreenLocked(a0, a1));
}

uint32_t OstrelProcessorSSetName(unsigned int a0, SSPrcName a1) {
    IProcessorSOP* o = Manager()->GetProcessorSOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetName(a0, a1));
}

uint32_t OstrelProcessorSSetDMXParam(unsigned int* a0, int a1, SSDMXParam a2) {
    IProcessorSOP* o = Manager()->GetProcessorSOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetDMXParam(a0, a1, a2));
}

uint32_t OstrelProcessorSSetIPAddr(unsigned int* a0, int a1, SSIPAddrParam a2) {
    IProcessorSOP* o = Manager()->GetProcessorSOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetIPAddr(a0, a1, a2));
}

uint32_t OstrelProcessorSSetLayoutFromProcessor(unsigned int a0, SSLayoutFromPrcParam a1) {
    IProcessorSOP* o = Manager()->GetProcessorSOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetLayoutFromProcessor(a0, a1));
}

uint32_t OstrelProcessorSSetBrightness(unsigned int* a0, int a1, SSBrightness a2) {
    IProcessorSOP* o = Manager()->GetProcessorSOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetBrightness(a0, a1, a2));
}

uint32_t OstrelProcessorSSetColorTemperature(unsigned int* a0, int a1, SSColorTemperature a2) {
    IProcessorSOP* o = Manager()->GetProcessorSOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetColorTemperature(a0, a1, a2));
}

uint32_t OstrelProcessorSSetEnablePeriodBrightAdj(unsigned int* a0, int a1,
                                                  SSPeriodBrightAdjEnable a2) {
    IProcessorSOP* o = Manager()->GetProcessorSOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetEnablePeriodBrightAdj(a0, a1, a2));
}

uint32_t OstrelProcessorSSetPictureAdjust(unsigned int* a0, int a1, SSPictureAdjust a2) {
    IProcessorSOP* o = Manager()->GetProcessorSOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetPictureAdjust(a0, a1, a2));
}

uint32_t OstrelProcessorSSaveSettings(unsigned int* a0, int a1) {
    IProcessorSOP* o = Manager()->GetProcessorSOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SaveSettings(a0, a1));
}

uint32_t OstrelProcessorSResetFactory(unsigned int a0, SResetFactory a1) {
    IProcessorSOP* o = Manager()->GetProcessorSOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->ResetFactory(a0, a1));
}

uint32_t OstrelProcessorSSetRTCBeginTime(unsigned int a0, SSSetDateTimeParam a1) {
    IProcessorSOP* o = Manager()->GetProcessorSOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetRTCBeginTime(a0, a1));
}

uint32_t OstrelProcessorSSetTestMode(unsigned int a0, SSTestModeParam a1) {
    IProcessorSOP* o = Manager()->GetProcessorSOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetTestMode(a0, a1));
}

uint32_t OstrelProcessorSSetCameraCorrect(unsigned int a0, SSCameraCorrectParam a1) {
    IProcessorSOP* o = Manager()->GetProcessorSOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetCameraCorrect(a0, a1));
}

uint32_t OstrelProcessorSSetSeamColorEnable(unsigned int a0, SSSeamColorEnable a1) {
    IProcessorSOP* o = Manager()->GetProcessorSOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetSeamColorEnable(a0, a1));
}

uint32_t OstrelProcessorSSetSeamCrosshairsCoordinate(unsigned int a0,
                                                     SSSeamCrosshairsCoordinate a1) {
    IProcessorSOP* o = Manager()->GetProcessorSOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetSeamCrosshairsCoordinate(a0, a1));
}

uint32_t OstrelProcessorSSetPrcPortArea(unsigned int a0, SSPortArea a1) {
    IProcessorSOP* o = Manager()->GetProcessorSOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetPrcPortArea(a0, a1));
}

uint32_t OstrelProcessorSSetPeriodBrightTable(unsigned int a0, SSPeriodBrightTable a1) {
    IProcessorSOP* o = Manager()->GetProcessorSOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetPeriodBrightTable(a0, a1));
}

uint32_t OstrelProcessorSGetPeriodBrightTable(unsigned int a0, SSPeriodBrightTable& a1) {
    IProcessorSOP* o = Manager()->GetProcessorSOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->GetPeriodBrightTable(a0, a1));
}

uint32_t OstrelProcessorSSendEDIDParam(unsigned int a0, SSEDIDParam a1) {
    IProcessorSOP* o = Manager()->GetProcessorSOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SendEDIDParam(a0, a1));
}
