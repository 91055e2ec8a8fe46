#pragma once
// The monitoring's detection of every card behind every sender and port.
#include "DetectThread.h"

class DEVLOGIC_EXPORT CDetectReceiverThread final : public CDetectThread {
public:
    using CDetectThread::CDetectThread;

protected:
    void Detect(IMonitorDevices& devices) override;
};
