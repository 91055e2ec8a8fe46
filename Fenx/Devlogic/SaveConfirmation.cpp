/*
 * Asks senders for a status answer after a save and reports the first one that stays silent.
 * ConfirmSendersAnswer marks the device set as in use through CSetUse, finds the processor
 * interface under the manager's lock, then sends its queries with the lock released.
 */
#include "SaveConfirmation.h"

#include "DeviceManagerLock.h"
#include "DevlogicGlobal.h"
#include "IDeviceManager.h"
#include "SenderLogic.h"
#include "ProjectData.h"
#include "ResultCode.h"
#include "RuntimeData.h"

namespace {

// Keeps a discovery from swapping the records while the query waits on the
// network without the manager's lock.
class CSetUse {
public:
    explicit CSetUse(IDeviceManager* manager) : m_pManager(manager) { m_pManager->BeginSetUse(); }
    ~CSetUse() { m_pManager->EndSetUse(); }
    CSetUse(const CSetUse&) = delete;
    CSetUse& operator=(const CSetUse&) = delete;

private:
    IDeviceManager* m_pManager;
};

}  // namespace

uint32_t ConfirmSendersAnswer(int sender, int* silent) {
    if (silent) *silent = -1;
    if (g_pProjectData && g_pProjectData->GetDemoModeEnable()) return RC_OK;
    IDeviceManager* manager = DevlogicDeviceManager();
    if (!manager) return RC_OK;
    // Lives until the function returns, so the set stays marked as in use after the inner block
    // gives the lock back.
    const CSetUse use(manager);
    IProcessorOP* prc = nullptr;
    {
        CDeviceManagerLock lock(manager);
        IDeviceSet* set = manager->GetCurDeviceSet();
        IDeviceOP* op = set ? set->GetDeviceOP() : nullptr;
        prc = op ? op->GetProcessorOP() : nullptr;
    }
    // Nothing to ask with: the engine's own result stands.
    if (!prc) return RC_OK;
    const int first = sender < 0 ? 0 : sender;
    // For a negative sender the range is 0 to count - 1; with no sender logic last becomes -1 and
    // the loop asks nobody.
    const int last =
        sender < 0 ? (g_pSenderLogic ? g_pSenderLogic->GetSenderCount() : 0) - 1 : sender;
    for (int i = first; i <= last; ++i) {
        const uint32_t id =
            g_pRuntimeData ? g_pRuntimeData->GetSenderIDbyIndex(i, false) : uint32_t(i);
        const uint32_t rc = prc->AskProcessorAnswers(id);
        if (rc == RC_OK || rc == RC_NOT_OFFERED) continue;
        if (silent) *silent = i;
        return RC_SAVE_UNCONFIRMED;
    }
    return RC_OK;
}
