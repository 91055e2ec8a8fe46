// Flat functions of modules behind the receiving cards.
#include "FlatAccess.h"

uint32_t OstrelModuleDetectStateInfo(uint32_t a0, int a1, SDetectModuleStateParam a2) {
    IReceiverOP* o = Manager()->GetReceiverOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectModuleStateInfos(a0, a1, a2));
}

uint32_t OstrelModuleDetectMonitorInfo(uint32_t a0, int a1, int a2,
                                       SQuickDetectModuleMonitorParam a3) {
    IReceiverOP* o = Manager()->GetReceiverOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->QuickDetectModuleMonitorInfos(a0, a1, a2, a3));
}

SRcvModuleStateInfo* OstrelModuleGetStateInfo(int a0) {
    IReceiverInfo* o = Manager()->GetReceiverInfo();
    if (!o) return nullptr;
    return o->GetRcvModuleStateInfo(a0);
}

SRcvModuleStateInfo* OstrelModuleGetStateInfoEx(uint32_t a0, int a1, int a2) {
    IReceiverInfo* o = Manager()->GetReceiverInfo();
    if (!o) return nullptr;
    return o->GetRcvModuleStateInfoByIndex(a0, a1, a2);
}

SRcvModuleMonitorInfo* OstrelModuleGetMonitorInfo(int a0) {
    IReceiverInfo* o = Manager()->GetReceiverInfo();
    if (!o) return nullptr;
    return o->GetRcvModuleMonitorInfo(a0);
}

SRcvModuleMonitorInfo* OstrelModuleGetMonitorInfoEx(uint32_t a0, int a1, int a2) {
    IReceiverInfo* o = Manager()->GetReceiverInfo();
    if (!o) return nullptr;
    return o->GetRcvModuleMonitorInfoByIndex(a0, a1, a2);
}

int OstrelModuleGetCount() {
    IReceiverInfo* o = Manager()->GetReceiverInfo();
    if (!o) return 0;
    return o->GetRcvModuleCount();
}

int OstrelModuleGetCountEx(uint32_t sender, int port) {
    IReceiverInfo* o = Manager()->GetReceiverInfo();
    if (!o) return 0;
    return o->GetRcvModuleCountByIndex(sender, port, -1);
}

uint32_t OstrelModuleClearLabel(SModuleLable* a0, int a1, SModuleLableOPParam a2) {
    IReceiverOP* o = Manager()->GetReceiverOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->ClearModuleLabel(a0, a1, a2));
}

uint32_t OstrelModuleSendLabel(SModuleLable* a0, int a1, SModuleLableOPParam a2) {
    IReceiverOP* o = Manager()->GetReceiverOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SendModuleLabel(a0, a1, a2));
}

uint32_t OstrelModuleReadLabel(SModuleReadLabel* record) {
    IReceiverOP* o = Manager()->GetReceiverOP();
    if (!o) return RC_NO_OBJECT;
    if (!record) return RC_BAD_ARGUMENT;
    std::unique_ptr<SDetectModuleStateParam> param(new SDetectModuleStateParam());
    param->byMode = 8;
    param->byRcvIndex = uint8_t(record->selector[0]);
    param->byGroup = uint8_t(record->selector[1]);
    param->byModule = uint8_t(record->selector[2]);
    const uint32_t rc =
        uint32_t(o->DetectModuleStateInfos(uint32_t(record->sender), record->port, *param));
    if (rc != RC_OK) return rc;
    const int count = std::min<int>(param->nStateCount, 1024);
    for (int i = 0; i < count; ++i) {
        const SRcvModuleStateInfo* card = param->apStateInfo[i];
        if (!card) continue;
        for (const SModuleStateInfo* module : card->vecModules) {
            if (module && module->byGroup == param->byGroup &&
                module->byModule == param->byModule) {
                std::memcpy(record->label, module->abyModuleInfo, sizeof record->label);
                return rc;
            }
        }
    }
    return rc;
}

uint32_t OstrelModuleSendOrSaveCaliCoef(int sender, int port, int left, int top, int width,
                                        int height, S9FloatCoef* coef, bool flag1, bool flag2,
                                        bool flag3) {
    return SetCoefThenSave(sender, port, left, top, width, height, coef, flag1, flag2, flag3, true);
}

uint32_t OstrelModuleReadbackCaliCoef(int sender, int port, S9FloatCoef* buffer, bool flag1,
                                      bool flag2) {
    return ReadbackCoef(sender, port, buffer, flag1, flag2, true);
}
