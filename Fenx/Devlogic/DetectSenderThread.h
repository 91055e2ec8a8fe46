#pragma once
// The monitoring's detection of every sender of the current set: it reads
// the devices and hands what it read on, never touching the project.
#include <functional>

#include "DetectThread.h"

struct SDetectRead;

class DEVLOGIC_EXPORT CDetectSenderThread final : public CDetectThread {
public:
    using CDetectThread::CDetectThread;

    // Called on the detection thread with each read, before it is done.
    void SetOnRead(std::function<void(const SDetectRead&)> onRead) { m_onRead = std::move(onRead); }

protected:
    void Detect(IMonitorDevices& devices) override;

private:
    std::function<void(const SDetectRead&)> m_onRead;
};
