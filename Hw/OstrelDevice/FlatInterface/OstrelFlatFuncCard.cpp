// Flat functions of function cards.
#include "FlatAccess.h"

uint32_t OstrelFuncCardDetectAll(uint32_t a0, uint8_t a1) {
    IFuncCardOP* o = Manager()->GetFuncCardOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectPortFuncCardInfo(a0, a1));
}

uint32_t OstrelFuncCardDetectOne(uint32_t sender, uint8_t port, int card) {
    IFuncCardOP* o = Manager()->GetFuncCardOP();
    if (!o) return RC_NO_OBJECT;
    // The reply stays in the set's function-card store; only the result
    // reaches the caller.
    SDetectOneFcParam param;
    return o->DetectOneFuncCardInfo(sender, port, card, param);
}

SNewFuncCardInfo* OstrelFuncCardGetInfo(int a0) {
    IFuncCardInfo* o = Manager()->GetFuncCardInfo();
    if (!o) return nullptr;
    return o->GetFuncCardInfo(a0);
}

SNewFuncCardInfo* OstrelFuncCardGetInfoEx(int a0, int a1, int a2) {
    IFuncCardInfo* o = Manager()->GetFuncCardInfo();
    if (!o) return nullptr;
    return o->GetFuncCardInfoByIndex(a0, a1, a2);
}

int OstrelFuncCardGetCount() {
    IFuncCardInfo* o = Manager()->GetFuncCardInfo();
    if (!o) return 0;
    return o->GetFuncCardCount();
}

uint32_t OstrelFuncCardSaveFuncCardParam(uint32_t a0, uint8_t a1, int a2, SSaveFuncCardParam a3) {
    IFuncCardOP* o = Manager()->GetFuncCardOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SaveFuncCardParam(a0, a1, a2, a3));
}

uint32_t OstrelFuncCardSetBrightCurveParam(uint32_t a0, uint8_t a1, int a2, SBrightCurveParam a3) {
    IFuncCardOP* o = Manager()->GetFuncCardOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetBrightCurveParam(a0, a1, a2, a3));
}

uint32_t OstrelFuncCardSetLuxmeterTable(uint32_t a0, uint8_t a1, int a2, SLuxmeterTableParam a3) {
    IFuncCardOP* o = Manager()->GetFuncCardOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetLuxmeterTable(a0, a1, a2, a3));
}

uint32_t OstrelFuncCardSetRelayAutoCtrlCondition(uint32_t a0, uint8_t a1, int a2,
                                                 SRelayAutoCtrlInfo a3) {
    IFuncCardOP* o = Manager()->GetFuncCardOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetRelayAutoCtrlCondition(a0, a1, a2, a3));
}

uint32_t OstrelFuncCardSetRelayManually(uint32_t a0, uint8_t a1, int a2,
                                        SSetRelayManuallyParam a3) {
    IFuncCardOP* o = Manager()->GetFuncCardOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetRelayManually(a0, a1, a2, a3));
}

uint32_t OstrelFuncCardSetRelayTimingCtrlCmd(uint32_t a0, uint8_t a1, int a2,
                                             SRelayTimingCtrlSet a3) {
    IFuncCardOP* o = Manager()->GetFuncCardOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetRelayTimingCtrlCmd(a0, a1, a2, a3));
}

uint32_t OstrelFuncCardSetRelayNameInfo(uint32_t a0, uint8_t a1, int a2, SRelayNameInfo a3) {
    IFuncCardOP* o = Manager()->GetFuncCardOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetRelayNameInfo(a0, a1, a2, a3));
}

uint32_t OstrelFuncCardSetFuncCardTime(uint32_t a0, uint8_t a1, int a2, SFuncCardTime a3) {
    IFuncCardOP* o = Manager()->GetFuncCardOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SetFuncCardTime(a0, a1, a2, a3));
}

uint32_t OstrelFuncCardResetFactory(uint32_t a0, uint8_t a1, int a2, SResetFactoryParam a3) {
    IFuncCardOP* o = Manager()->GetFuncCardOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->ResetFactory(a0, a1, a2, a3));
}
