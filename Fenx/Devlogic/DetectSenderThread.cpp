#include "DetectSenderThread.h"

#include "IMonitorDevices.h"

void CDetectSenderThread::Detect(IMonitorDevices& devices) {
    devices.DetectAllSender();
}
