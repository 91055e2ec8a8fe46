/*
 * Forwards each call to the layout manager held by the device manager singleton and keeps no state
 * of its own, so a layout set up by one call is the one the next call works on. The manager is
 * looked up anew every time. When there is none, functions that return a code give
 * RC_BAD_ARGUMENT, the bool ones false and the count 0.
 */
#include "OstrelReceiverFlat.h"

#include "DeviceManager.h"
#include "ResultCode.h"

namespace {

IRcvLayoutManager* Layouts() {
    return CDeviceManager::getInstance()->GetRcvLayoutManager();
}

}  // namespace

uint32_t OstrelReceiverRcvLayoutInitFromRcv(int sender, int port) {
    IRcvLayoutManager* m = Layouts();
    return m ? m->InitFromRcv(sender, port) : RC_BAD_ARGUMENT;
}

bool OstrelReceiverRcvLayoutInitFromFile(char* path) {
    IRcvLayoutManager* m = Layouts();
    return m && m->InitFromFile(path);
}

int OstrelReceiverRcvLayoutGetRcvCount() {
    IRcvLayoutManager* m = Layouts();
    return m ? m->GetRcvCount() : 0;
}

// Without a manager count is left as the caller set it, so it is meaningful only after a true
// result.
bool OstrelReceiverRcvLayoutGetRcvInfo(SLayoutReceiver* out, int& count) {
    IRcvLayoutManager* m = Layouts();
    return m && m->GetRcvInfo(out, count);
}

uint32_t OstrelReceiverRcvLayoutInit(int portCount) {
    IRcvLayoutManager* m = Layouts();
    return m ? m->Init(portCount) : RC_BAD_ARGUMENT;
}

bool OstrelReceiverRcvLayoutSetSenderInfo(const SLayoutSenderPort* ports, int count) {
    IRcvLayoutManager* m = Layouts();
    return m && m->SetSenderInfo(ports, count);
}

bool OstrelReceiverRcvLayoutSetRcvInfo(const SLayoutReceiver* receivers, int count) {
    IRcvLayoutManager* m = Layouts();
    return m && m->SetRcvInfo(receivers, count);
}

uint32_t OstrelReceiverRcvLayoutSaveToDevice(int senderCount, bool sendOnly) {
    IRcvLayoutManager* m = Layouts();
    return m ? m->SaveToDevice(senderCount, sendOnly) : RC_BAD_ARGUMENT;
}

uint32_t OstrelReceiverRcvLayoutSaveToFile(char* path) {
    IRcvLayoutManager* m = Layouts();
    return m ? m->SaveToFile(path) : RC_BAD_ARGUMENT;
}
