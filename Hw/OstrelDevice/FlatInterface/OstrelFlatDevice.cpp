// Flat functions of the device manager and the current set.
#include "FlatAccess.h"

uint32_t OstrelSearchAllDevice() {
    CDeviceManager* m = Manager();
    m->DiscoveryProcessors(nullptr);
    IProcessorOP* o = m->GetProcessorOP();
    if (!o) return RC_NO_OBJECT;
    return o->DetectAllProcessorNormal(true);
}

int OstrelGetDeviceCounts() {
    IProcessorInfo* o = Manager()->GetProcessorInfo();
    if (!o) return 0;
    return o->GetProcessorCount();
}

uint32_t OstrelGetDeviceClass(int* out) {
    IDeviceSet* s = Manager()->GetCurDeviceSet();
    if (!s) return RC_NO_OBJECT;
    if (out) *out = int(s->GetPrcClass());
    return RC_OK;
}

bool OstrelGetDeviceIsNetConnected() {
    IDeviceSet* s = Manager()->GetCurDeviceSet();
    if (!s) return false;
    const EnPrcSetCnntType t = s->GetPrcSetCnntType();
    return t == enCnntTCPCascade || t == enCnntUDPCascade;
}

uint32_t OstrelGetCurDeviceIp(unsigned int* addr) {
    return Manager()->GetCurDeviceIP(addr);
}

int OstrelGetAllDeviceIp(unsigned int* out) {
    // Room for every set the manager hands out, so none is written past it.
    std::vector<SDeviceSetInfo> infos(CDeviceManager::kMaxListOut);
    const int n = Manager()->GetAllDeviceSetsInfo(infos.data());
    if (n <= 0) return n;
    if (out)
        for (int i = 0; i < n; ++i) out[i] = infos[size_t(i)].ipAddr;
    return n;
}

uint32_t OstrelDisconnectAllDevice() {
    return Manager()->DisconnectWithProcessors();
}

uint32_t OstrelChangeCurDeviceSet(unsigned int addr) {
    return Manager()->ChangeCurDeviceSet(addr);
}
