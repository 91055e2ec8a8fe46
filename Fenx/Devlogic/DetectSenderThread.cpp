/*
 * Each run reads all senders once; without a callback the result is dropped.
 */
#include "DetectSenderThread.h"

#include "IMonitorDevices.h"
#include "ISenderLogic.h"

void CDetectSenderThread::Detect(IMonitorDevices& devices) {
    const SDetectRead read = devices.DetectAllSender();
    if (m_onRead) m_onRead(read);
}
