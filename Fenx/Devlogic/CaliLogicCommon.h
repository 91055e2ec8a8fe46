#pragma once
// Small look-ups the calibration, soft-edge and seam sources share.
#include <cstdint>

#include "DemoReceiverData.h"
#include "DevlogicGlobal.h"
#include "HwReceiverInfo.h"
#include "ProjectData.h"
#include "ReceiverData.h"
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

// A card's record: the demo set's in demo mode, else the live store's.
inline const SRcvCardInfo* CardInfo(int sender, int port, int rcv) {
    if (IsDemo())
        return g_pDemoReceiverData ? g_pDemoReceiverData->GetReceiverInfo(sender, port, rcv)
                                   : nullptr;
    return g_pReceiverLogic ? g_pReceiverLogic->GetReceiverInfo(sender, port, rcv) : nullptr;
}

}  // namespace calilogic
