// Stand-in of the outside AXS6018 library: records each call.
#include <cstdint>

#include "FakeChipRuntime.h"

struct SAxsParam {
    float fFrame;
    int32_t v[10];
    int32_t* pRegs;
};

extern "C" FAKE_EXPORT int axs_GetDLLVersion() {
    FakeCall c("axs_GetDLLVersion");
    return c.Result();
}

extern "C" FAKE_EXPORT int axs6018_GetDefConf(float a0, int a1, int* a2, int* a3, int* a4, int* a5,
                                              int* a6) {
    FakeCall c("axs6018_GetDefConf");
    c.Dbl(a0);
    c.Int(a1);
    c.OutInt(a2);
    c.OutInt(a3);
    c.OutInt(a4);
    c.OutInt(a5);
    c.OutInt(a6);
    return c.Result();
}

extern "C" FAKE_EXPORT int axs6018_GetBitsOrder(int a0, int a1, int* a2, int* a3, int* a4,
                                                int* a5) {
    FakeCall c("axs6018_GetBitsOrder");
    c.Int(a0);
    c.Int(a1);
    c.OutInt(a2);
    c.OutInt(a3);
    c.OutInt(a4);
    c.OutInt(a5);
    return c.Result();
}

extern "C" FAKE_EXPORT int axs6018_GetGamma(int a0, float a1, int a2, int a3, int a4, int* a5) {
    FakeCall c("axs6018_GetGamma");
    c.Int(a0);
    c.Dbl(a1);
    c.Int(a2);
    c.Int(a3);
    c.Int(a4);
    c.Ptr(a5);
    // A curve that tells the colours apart.
    for (int i = 0; a5 && i < 256; ++i) a5[i] = i * a3;
    return c.Result();
}

namespace {
void LogParam(FakeCall& c, const SAxsParam* p) {
    c.Dbl(p->fFrame);
    for (int v : p->v) c.Int(v);
    for (int k = 0; k < 14; ++k) c.Int(p->pRegs ? p->pRegs[k] : -1);
}
}  // namespace

extern "C" FAKE_EXPORT float axs6018_GetBlankTime(SAxsParam* p) {
    FakeCall c("axs6018_GetBlankTime");
    LogParam(c, p);
    return 12.5f;
}

extern "C" FAKE_EXPORT int axs6018_GetFreshFreq(SAxsParam* p, int* a1, float* a2) {
    FakeCall c("axs6018_GetFreshFreq");
    LogParam(c, p);
    c.OutInt(a1);
    if (a2) *a2 = 87.5f;
    return c.Result();
}

extern "C" FAKE_EXPORT int axs6018_GetMaxWidth(SAxsParam* p) {
    FakeCall c("axs6018_GetMaxWidth");
    LogParam(c, p);
    return 1024;
}
