#pragma once
// The steps the sender setters share: the views, the targets, the save and
// the store records. Only for the setter sources of the sender logic.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "DevlogicGlobal.h"
#include "DeviceSetUse.h"
#include "HwProcessorVInfo.h"
#include "IDeviceManager.h"
#include "ResultCode.h"
#include "SenderData.h"
#include "ProjectData.h"
#include "Sender.h"
#include "SenderLogic.h"

namespace senderset {

constexpr uint32_t RC_NO_TARGET = 0xE0831222u;

inline uint32_t FloatBits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

inline int RoundHalfAway(double v) {
    return int(v < 0 ? v - 0.5 : v + 0.5);
}

// The block of the record's current screen group, where V settings are kept.
inline SScreenGroupVInfo* VGroup(SProcessorVInfo* v) {
    return v ? const_cast<SScreenGroupVInfo*>(v->CurGroup()) : nullptr;
}

}  // namespace senderset

using senderset::FloatBits;
using senderset::RC_NO_TARGET;
using senderset::RoundHalfAway;
using senderset::VGroup;

template <typename F>
void CSenderLogic::ToProject(int* indexes, int count, F&& apply) {
    if (!g_pProjectData) return;
    auto one = [&](int i) {
        // Demo senders have no store records; every listed one takes the value.
        if (!IsDemo() && !(g_pSenderData && g_pSenderData->IsSenderOnline(IdOf(i)))) return;
        if (CSender* s = g_pProjectData->GetSender(i)) apply(*s);
    };
    if (!indexes && count == -1) {
        for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) one(i);
        return;
    }
    if (!indexes) return;
    for (int k = 0; k < count; ++k) one(indexes[k]);
}

// The common head of the list setters: the views, the targets and, for an
// empty list, the setter's own answer.
#define SETTER_HEAD(interfaceFailure, emptyList)             \
    const CDeviceSetUse headSetUse(DevlogicDeviceManager()); \
    if (!UpdateInterface()) return interfaceFailure;         \
    STargets t;                                              \
    Targets(indexes, count, t);                              \
    if (t.n == 0) return emptyList;                          \
    const bool demo = IsDemo();                              \
    const int cls = CurrentClass();

#define SAVE_IF(save)                                          \
    if (save) {                                                \
        const uint32_t saved = SaveParamToSenders(t.ids, t.n); \
        if (saved != RC_OK) return saved;                      \
    }

#define FOR_Z(body)                                      \
    for (int k = 0; k < t.n; ++k)                        \
        if (SNewSenderCardInfo* z = ZRecord(t.ids[k])) { \
            body;                                        \
        }

// Each target with a V record, its current screen group and that group's
// block (null when the record holds none).
#define FOR_V(body)                             \
    for (int k = 0; k < t.n; ++k) {             \
        unsigned id = t.ids[k];                 \
        SProcessorVInfo* v = VRecord(id);       \
        if (!v) continue;                       \
        const int32_t group = v->curGroupIndex; \
        SScreenGroupVInfo* g = VGroup(v);       \
        (void)group;                            \
        (void)g;                                \
        body;                                   \
    }

// The same, where a target without a V record is refused with 0xE0830001.
#define FOR_V_ALL(body)                         \
    for (int k = 0; k < t.n; ++k) {             \
        unsigned id = t.ids[k];                 \
        SProcessorVInfo* v = VRecord(id);       \
        if (!v) return RC_BAD_ARGUMENT;         \
        const int32_t group = v->curGroupIndex; \
        SScreenGroupVInfo* g = VGroup(v);       \
        (void)group;                            \
        (void)g;                                \
        body;                                   \
    }

#define Z_OF(id) ZRecord(id)

#define S_OF(id) (g_pSenderData ? g_pSenderData->GetSenderInfoById(id) : nullptr)

// The head of the single-sender setters: the views and the one target.
#define ONE_HEAD(interfaceFailure)                           \
    const CDeviceSetUse headSetUse(DevlogicDeviceManager()); \
    if (!UpdateInterface()) return interfaceFailure;         \
    STargets t;                                              \
    Targets(&index, 1, t);                                   \
    if (t.n == 0) return RC_NO_TARGET;                       \
    const bool demo = IsDemo();                              \
    const int cls = CurrentClass();                          \
    SNewSenderCardInfo* z1 = ZRecord(t.ids[0]);              \
    (void)z1;                                                \
    (void)demo;
