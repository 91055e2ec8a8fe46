/*
 * Forwards the monitoring's requests to the library's global sender and receiver objects. The
 * adapter keeps no state: each call tests the global pointer it needs, and a missing object gives
 * a no-op or a neutral answer. Sender detection takes two calls, the read from the first being
 * handed back to the second.
 */
#include "IMonitorDevices.h"

#include "DevlogicGlobal.h"
#include "ReceiverLogic.h"
#include "SenderData.h"
#include "SenderLogic.h"

namespace {

class CLibraryDevices final : public IMonitorDevices {
public:
    SDetectRead DetectAllSender() override {
        if (!g_pSenderLogic) {
            SDetectRead none;
            // Without sender logic the stage itself tells the caller that no detection ran.
            none.stage = SDetectRead::kNoSet;
            return none;
        }
        return g_pSenderLogic->DetectAllSenderRead(true);
    }
    void CopySenderDataFromHw() override {
        if (g_pSenderData) g_pSenderData->CopyRecordsFromHw();
    }
    void ApplySenderDetection(const SDetectRead& read) override {
        if (g_pSenderLogic) g_pSenderLogic->DetectAllSenderApply(read, true);
    }
    void ApplySenderCopy() override {
        if (g_pSenderData) g_pSenderData->PortCountToProject();
    }
    void DetectAllReceivers() override {
        // -1 for sender and port covers them all; the null is the progress bar, and the result
        // code is not passed on.
        if (g_pReceiverLogic) g_pReceiverLogic->DetectPortReceiver(-1, -1, nullptr);
    }
    void CopyRcvDataFromHw() override {
        if (g_pReceiverLogic) g_pReceiverLogic->CopyRcvDataFromHw();
    }
    bool CurDeviceSetIsStarNetLnk() override {
        return g_pSenderLogic && g_pSenderLogic->CurDeviceSetIsStarNetLnk();
    }
    bool IsSenderOnline(unsigned int address) override {
        return g_pSenderData && g_pSenderData->IsSenderOnline(address);
    }
    void CopySenderToMonitor(int index, SDetectSenderData& record) override {
        // Without sender logic the record stays as the caller filled it.
        if (g_pSenderLogic) g_pSenderLogic->CopyDataToMonitor(index, record);
    }
    int GetRcvCount() override {
        // Zero without receiver logic, so a loop over the positions does not run.
        return g_pReceiverLogic ? g_pReceiverLogic->GetRcvCount(-1, -1) : 0;
    }
    void CopyRcvToMonitor(int position, SDetectReceiverData& record) override {
        // The false is basicOnly: the full record is asked for.
        if (g_pReceiverLogic) g_pReceiverLogic->CopyDataToMonitor(position, record, false);
    }
    bool IsFirberOrPortSender(int index) override {
        return g_pSenderLogic && g_pSenderLogic->IsFirberOrPortSender(index);
    }
    bool IsSupportFixedBackUp(int type, int index) override {
        return g_pSenderLogic && g_pSenderLogic->IsSupportFixedBackUp(type, index);
    }
};

}  // namespace

IMonitorDevices& IMonitorDevices::Library() {
    static CLibraryDevices devices;
    return devices;
}
