#pragma once
// Returns senders to their factory settings and rediscovers the devices,
// moving the progress dialog while the devices work.
#include <cstdint>
#include <functional>

#include "DevlogicExport.h"

class CSenderData;
class CReceiverData;
class ICustomProgressbar;
class IDeviceSet;
class IProcessorOP;
class IProcessorSOP;
class IProcessorZOP;
class ISenderLogic;
struct SRestoreFactoryInfo;

class DEVLOGIC_EXPORT CSenderRestoreFactory {
public:
    CSenderRestoreFactory() = default;

    // The sender logic's RestoreFactory: ready is its view refresh, the
    // demo reset is the demo data's return to its defaults.
    static uint32_t RestoreSenders(ISenderLogic& logic, bool ready, CSenderRestoreFactory& restore,
                                   int* indexes, int count, SRestoreFactoryInfo& info,
                                   ICustomProgressbar* bar,
                                   const std::function<void()>& demoToDefault);

    uint32_t RestoreFactory(unsigned int* ids, int count, ICustomProgressbar* bar);
    uint32_t RestoreFactoryNewSender(unsigned int* ids, int count);
    uint32_t RestoreFactoryOldSender();
    bool UpdateInterface();
    void LogicBindData(CSenderData* data) { m_pSenderData = data; }
    void LogicBindData(CReceiverData* data) { m_pReceiverData = data; }

    // The pauses that pace the dialog; tests replace it.
    static void (*s_sleep)(unsigned ms);

private:
    // Video processors: one command with the keep flags, then detection.
    static uint32_t RestoreProcessors(ISenderLogic& logic, unsigned int* ids, int count,
                                      const SRestoreFactoryInfo& info, ICustomProgressbar* bar);
    void Show(ICustomProgressbar* bar, int percent) const;

    CSenderData* m_pSenderData = nullptr;
    CReceiverData* m_pReceiverData = nullptr;
    unsigned int m_currentTarget = 0xFFFFFFFFu;
    int m_targetCount = 0;
    int m_currentOrdinal = 0;
    ICustomProgressbar* m_pProgress = nullptr;
    IDeviceSet* m_pDeviceSet = nullptr;
    IProcessorOP* m_pProcessorOP = nullptr;
    IProcessorSOP* m_pProcessorSOP = nullptr;
    IProcessorZOP* m_pProcessorZOP = nullptr;
};
