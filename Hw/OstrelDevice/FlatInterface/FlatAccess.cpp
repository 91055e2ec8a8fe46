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

SSendOrSaveCaliCoefParam SaveParam(bool flag1, bool flag2, bool flag3) {
    SSendOrSaveCaliCoefParam p;
    p.bAltFccl = flag1;
    p.bChroma = flag2;
    p.bOption1 = flag3;
    return p;
}

SReadCaliCoefParam ReadParam(S9FloatCoef* buffer, bool flag1, bool flag2) {
    SReadCaliCoefParam p;
    p.bReadOption1 = flag1;
    p.bReadOption2 = flag2;
    p.pCoef = buffer;
    return p;
}

}  // namespace flat
