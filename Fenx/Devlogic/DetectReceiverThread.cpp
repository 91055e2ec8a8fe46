/*
 * Supplies the detection step that the base thread's run() calls once per Begin().
 */
#include "DetectReceiverThread.h"

#include "IMonitorDevices.h"

void CDetectReceiverThread::Detect(IMonitorDevices& devices) {
    devices.DetectAllReceivers();
}
