#include "FlatAccess.h"

#include <chrono>
#include <thread>

namespace flat {

namespace {

void SleepPause(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

PauseFunction g_pause = SleepPause;

}  // namespace

CProcessorVInfo* VInfo() {
    return dynamic_cast<CProcessorVInfo*>(Manager()->GetProcessorVInfo());
}

void FlatPause(int ms) {
    g_pause(ms);
}

PauseFunction SetFlatPauseFunction(PauseFunction f) {
    PauseFunction old = g_pause;
    g_pause = f ? f : SleepPause;
    return old;
}

uint32_t Reload(IReceiverOP* op, uint32_t sender, int port, int receiver) {
    SLocalParamInfo reload;
    reload.flags = 1;
    return uint32_t(op->ReLoadLocalParam(sender, port, receiver, reload));
}

uint32_t SetCoefThenSave(int sender, int port, int left, int top, int width, int height,
                         S9FloatCoef* coef, bool flag1, bool flag2, bool flag3, bool toModules) {
    IReceiverOP* o = Manager()->GetReceiverOP();
    if (!o) return RC_NO_OBJECT;
    const uint32_t rc = uint32_t(o->CaliSetCoef(left, top, width, height, coef));
    if (rc != RC_OK) return rc;
    SSendOrSaveCaliCoefParam param;
    param.bAltFccl = flag1;
    param.bChroma = flag2;
    param.bOption1 = flag3;
    return uint32_t(toModules ? o->SaveCaliCoefToModule(sender, port, param)
                              : o->SaveCaliCoefToRcv(&sender, &port, 1, param));
}

uint32_t ReadbackCoef(int sender, int port, S9FloatCoef* buffer, bool flag1, bool flag2,
                      bool fromModules) {
    IReceiverOP* o = Manager()->GetReceiverOP();
    if (!o) return RC_NO_OBJECT;
    SReadCaliCoefParam param;
    param.bReadOption1 = flag1;
    param.bReadOption2 = flag2;
    param.pCoef = buffer;
    return uint32_t(fromModules ? o->ReadbackCaliCoefFromModule(sender, port, param)
                                : o->ReadbackCaliCoefFromRcv(&sender, &port, 1, param));
}

}  // namespace flat
