#pragma once
// The monitoring's detection of every sender of the current set.
#include "DetectThread.h"

class DEVLOGIC_EXPORT CDetectSenderThread final : public CDetectThread {
public:
    using CDetectThread::CDetectThread;

protected:
    void Detect(IMonitorDevices& devices) override;
};
