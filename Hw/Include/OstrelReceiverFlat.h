#pragma once
// The engine's flat receiver-layout functions: each forwards to the device
// manager's receiver-layout manager (IDeviceManager::GetRcvLayoutManager).
#include <cstdint>

#include "IDeviceObjects.h"
#include "OstrelDeviceExport.h"

// Without a layout manager the result is 0xE0830001, false or 0.
OSTRELDEVICE_EXPORT uint32_t OstrelReceiverRcvLayoutInitFromRcv(int sender, int port);
OSTRELDEVICE_EXPORT bool OstrelReceiverRcvLayoutInitFromFile(char* path);
OSTRELDEVICE_EXPORT int OstrelReceiverRcvLayoutGetRcvCount();
OSTRELDEVICE_EXPORT bool OstrelReceiverRcvLayoutGetRcvInfo(SLayoutReceiver* out, int& count);
OSTRELDEVICE_EXPORT uint32_t OstrelReceiverRcvLayoutInit(int portCount);
OSTRELDEVICE_EXPORT bool OstrelReceiverRcvLayoutSetSenderInfo(const SLayoutSenderPort* ports,
                                                              int count);
OSTRELDEVICE_EXPORT bool OstrelReceiverRcvLayoutSetRcvInfo(const SLayoutReceiver* receivers,
                                                           int count);
OSTRELDEVICE_EXPORT uint32_t OstrelReceiverRcvLayoutSaveToDevice(int senderCount, bool sendOnly);
OSTRELDEVICE_EXPORT uint32_t OstrelReceiverRcvLayoutSaveToFile(char* path);
