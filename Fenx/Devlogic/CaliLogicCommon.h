#pragma once
// Small look-ups the calibration, soft-edge and seam sources share.
#include <cstdint>

#include "DevlogicGlobal.h"
#include "ProjectData.h"
#include "ReceiverLogic.h"
#include "RuntimeData.h"

namespace calilogic {

inline bool IsDemo() {
    return g_pProjectData != nullptr && g_pProjectData->GetDemoModeEnable();
}

inline int RcvCount(int sender, int port) {
    return g_pReceiverLogic ? g_pReceiverLogic->GetRcvCount(sender, port) : 0;
}

inline uint32_t SenderId(int sender) {
    return g_pRuntimeData ? uint32_t(g_pRuntimeData->GetSenderIDbyIndex(sender, false))
                          : uint32_t(sender);
}

}  // namespace calilogic
