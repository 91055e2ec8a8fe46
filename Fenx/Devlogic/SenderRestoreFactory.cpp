#include "SenderRestoreFactory.h"
#include "DeviceSetUse.h"

#include <chrono>
#include <thread>

#include "CustomProgressbar.h"
#include "DeviceManagerLock.h"
#include "DevlogicGlobal.h"
#include "ICustomProgressbar.h"
#include "IDeviceManager.h"
#include "IDeviceObjects.h"
#include "PageDetect.h"
#include "ProcessorSDefine.h"
#include "ProjectData.h"
#include "ResultCode.h"
#include "RuntimeData.h"
#include "SenderLogic.h"

namespace {

constexpr uint32_t kNoTarget = 0xE0831222u;

void SleepMs(unsigned ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool IsDemoMode() {
    return g_pProjectData && g_pProjectData->GetDemoModeEnable();
}

// The range of the bar's watcher; the whole bar without one.
void Range(ICustomProgressbar* bar, int& start, int& end) {
    const SProgressWatcherEx2* w = bar ? bar->GetProgressWatcher() : nullptr;
    start = w ? w->rangeBegin : 0;
    end = w ? w->rangeEnd : 100;
}

// A hundred steps across the bar's range, one pause after each.
void Pace(ICustomProgressbar* bar, unsigned pause) {
    int start = 0, end = 100;
    Range(bar, start, end);
    for (int i = 1; i <= 100; ++i) {
        bar->SetValue(int(float(start) + float(i) * float(end - start) / 100.0f));
        CSenderRestoreFactory::s_sleep(pause);
    }
}

// The detections and the search wait on the network: on the GUI thread they
// run on a worker beside the restore's bar (or one of their own).
uint32_t DetectAll(ISenderLogic& logic, ICustomProgressbar* bar) {
    return DetectAllBesideBar(&logic, true, nullptr, dynamic_cast<CCustomProgressbar*>(bar));
}

}  // namespace

void (*CSenderRestoreFactory::s_sleep)(unsigned ms) = SleepMs;

uint32_t CSenderRestoreFactory::RestoreSenders(ISenderLogic& logic, bool ready,
                                               CSenderRestoreFactory& restore, int* indexes,
                                               int count, SRestoreFactoryInfo& info,
                                               ICustomProgressbar* bar,
                                               const std::function<void()>& demoToDefault) {
    if (!ready) return RC_BAD_ARGUMENT;
    unsigned int ids[255] = {};
    int n = 0;
    logic.GetOperatorTarget(indexes, count, ids, n);
    if (n < 1) return kNoTarget;
    if (IsDemoMode()) {
        if (demoToDefault) demoToDefault();
        DetectAll(logic, bar);
        return RC_OK;
    }
    if (logic.IsProcessorV()) return RestoreProcessors(logic, ids, n, info, bar);
    return restore.RestoreFactory(ids, n, bar);
}

uint32_t CSenderRestoreFactory::RestoreProcessors(ISenderLogic& logic, unsigned int* ids, int count,
                                                  const SRestoreFactoryInfo& info,
                                                  ICustomProgressbar* bar) {
    IDeviceManager* manager = DevlogicDeviceManager();
    IProcessorVOP* vop = nullptr;
    if (manager) {
        CDeviceManagerLock lock(manager);
        IDeviceSet* set = manager->GetCurDeviceSet();
        IDeviceOP* op = set ? set->GetDeviceOP() : nullptr;
        IProcessorOP* prc = op ? op->GetProcessorOP() : nullptr;
        vop = prc ? prc->GetProcessorVOP() : nullptr;
    }
    if (!vop) return RC_NO_OBJECT;
    SVSetRestoreFactorySet flags;
    flags.part0 = info.flags[0] != 0;
    flags.part1 = info.flags[1] != 0;
    flags.part2 = info.flags[2] != 0;
    flags.part3 = info.flags[3] != 0;
    // A refused command restored nothing: no wait, no success after it.
    if (const uint32_t rc = vop->SetRestoreFactorySet(ids, count, flags)) return rc;
    // The processors restart on their own; the bar moves while they do.
    if (bar && bar->GetProgressWatcher()) Pace(bar, 140);
    if (g_pRuntimeData) g_pRuntimeData->SetChangeDeviceSet(true);
    return DetectAll(logic, bar);
}

uint32_t CSenderRestoreFactory::RestoreFactory(unsigned int* ids, int count,
                                               ICustomProgressbar* bar) {
    ISenderLogic* logic = g_pSenderLogic;
    if (!logic || DetectAll(*logic, bar) != RC_OK) return kNoTarget;
    m_pProgress = bar;
    uint32_t result = RC_OK;
    if (logic->IsSenderZ()) {
        result = RestoreFactoryNewSender(ids, count);
    } else if (count > 0) {
        m_targetCount = count;
        for (int k = 1; k <= count && result == RC_OK; ++k) {
            m_currentTarget = ids[k - 1];
            m_currentOrdinal = k;
            result = RestoreFactoryOldSender();
        }
    }
    if (result != RC_OK) return result;
    s_sleep(100);
    if (g_pRuntimeData) g_pRuntimeData->SetChangeDeviceSet(true);
    unsigned int duplicates[255] = {};
    int duplicateCount = 0;
    DiscoverBesideBar(logic, duplicates, duplicateCount, nullptr,
                      dynamic_cast<CCustomProgressbar*>(bar), false);
    DetectAll(*logic, bar);
    return RC_OK;
}

uint32_t CSenderRestoreFactory::RestoreFactoryNewSender(unsigned int* ids, int count) {
    IDeviceManager* manager = DevlogicDeviceManager();
    IDeviceSet* set = manager ? manager->GetCurDeviceSet() : nullptr;
    IDeviceOP* op = set ? set->GetDeviceOP() : nullptr;
    IProcessorOP* prc = op ? op->GetProcessorOP() : nullptr;
    IProcessorZOP* zop = prc ? prc->GetProcessorZOP() : nullptr;
    // Without the Z operations nothing was restored; that is not a success.
    if (!zop) return RC_NO_OBJECT;
    const uint32_t result = zop->ResetFactory(ids, count);
    if (m_pProgress) Pace(m_pProgress, 180);
    return result;
}

void CSenderRestoreFactory::Show(ICustomProgressbar* bar, int percent) const {
    int start = 0, end = 100;
    Range(bar, start, end);
    bar->SetValue(start + (end - start) * percent / 100);
}

uint32_t CSenderRestoreFactory::RestoreFactoryOldSender() {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface() || m_pProcessorZOP || !m_pProcessorSOP) return RC_GENERAL_FAILURE;
    SResetFactory reset;
    const uint32_t result = m_pProcessorSOP->ResetFactoryByFlashOp(m_currentTarget, reset);
    const bool progress = m_pProgress && m_pProgress->GetProgressWatcher() && m_targetCount > 0;
    if (progress) {
        Show(m_pProgress, m_currentOrdinal * 40 / m_targetCount);
        for (int m = 40; m <= 85; m += 5) {
            s_sleep(1000);
            Show(m_pProgress, m_currentOrdinal * m / m_targetCount);
        }
    }
    s_sleep(3);
    unsigned int target = m_currentTarget;
    m_pProcessorSOP->SaveSettings(&target, 1);
    if (progress) Show(m_pProgress, m_currentOrdinal * 100 / m_targetCount);
    return result;
}

bool CSenderRestoreFactory::UpdateInterface() {
    if (IsDemoMode()) return true;
    m_pProcessorSOP = nullptr;
    m_pProcessorZOP = nullptr;
    IDeviceManager* manager = DevlogicDeviceManager();
    if (!manager) return false;
    CDeviceManagerLock lock(manager);
    m_pDeviceSet = manager->GetCurDeviceSet();
    IDeviceOP* op = m_pDeviceSet ? m_pDeviceSet->GetDeviceOP() : nullptr;
    m_pProcessorOP = op ? op->GetProcessorOP() : nullptr;
    if (!m_pProcessorOP) return false;
    switch (m_pDeviceSet->GetPrcClass()) {
        case enSenderS:
            m_pProcessorSOP = m_pProcessorOP->GetProcessorSOP();
            return m_pProcessorSOP != nullptr;
        case enSenderZ:
            m_pProcessorZOP = m_pProcessorOP->GetProcessorZOP();
            return m_pProcessorZOP != nullptr;
        default:
            return false;
    }
}
