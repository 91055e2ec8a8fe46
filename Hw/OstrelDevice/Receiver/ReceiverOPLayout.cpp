// A connection layout read from a file and brought to the hardware on the
// caller's thread, outside the progress records.
#include <memory>

#include "DeviceInfo.h"
#include "IDeviceObjects.h"
#include "ProcessorOP.h"
#include "ProgressWatcher.h"
#include "RcvLayout.h"
#include "RcvLayoutSendAndWriter.h"
#include "ReceiverOP.h"
#include "ResultCode.h"

uint64_t CReceiverOP::SaveLayoutFromFile(const char* path, bool save, bool reserved) {
    if (!path || !m_pDeviceInfo || !m_pProcessorInfo) return RC_BAD_ARGUMENT;
    std::unique_ptr<CRcvLayout> layout(new CRcvLayout);
    const uint32_t rc = layout->LoadFromFile(path);
    if (rc != RC_OK) return rc;
    // No callback: nothing is published.
    SProgressWatcherEx2 watcher;
    watcher.opKind = 1;
    watcher.rangeBegin = 0;
    watcher.rangeEnd = 100;
    CRcvLayoutSendAndWriter writer(dynamic_cast<CProcessorOP*>(m_pProcessorOP), this,
                                   m_pDeviceInfo);
    return writer.SendOrSave(layout.get(), &watcher, m_pProcessorInfo->GetProcessorCount(),
                             reserved, !save, true);
}
