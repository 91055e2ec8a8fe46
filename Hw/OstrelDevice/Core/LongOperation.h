#pragma once
// How an operation object runs its long operations (receiver detection,
// parameter and layout writes, calibration transfers, upgrades...) under the
// device manager's progress records. One object per operation object: it
// owns that object's worker thread.
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

#include "HwDeviceDefine.h"

class CLongOperation {
public:
    using Body = std::function<uint32_t()>;

    CLongOperation() = default;
    // Waits for a worker that is still running.
    ~CLongOperation();
    CLongOperation(const CLongOperation&) = delete;
    CLongOperation& operator=(const CLongOperation&) = delete;

    // Runs `body` as an operation of kind `type`:
    // - 0xE083123B (busy), body not run, when record `type` is running;
    // - on the calling thread when `bThread` is false or another record is
    //   running; the result is the body's;
    // - otherwise on a new worker thread (the previous one joined first),
    //   returning 0 at once.
    // The record is started before the body runs; the body's result is
    // stored in it and it is marked finished on every path, so the body
    // only reports progress (SetCurrentProgressValue) and returns its code.
    uint32_t Run(EnThreadFuncType type, bool bThread, Body body);

    // Waits for the worker of the last threaded run, if any.
    void Join();

private:
    static uint32_t RunBody(EnThreadFuncType type, const Body& body);

    std::mutex m_mutex;
    std::thread m_worker;
};
