#pragma once
// Watcher record handed by the progress dialog down to long operations.
#include <cstdint>

// Notification object of a watcher; slot order is part of the contract.
class IProgressNotify {
public:
    virtual void OnStart(uint32_t opKind, uint32_t opParam) = 0;
    virtual void OnProgress(uint32_t opKind, uint32_t opParam, int reserved, float fraction) = 0;
    // Non-zero result asks the operation to stop with that result.
    virtual uint32_t OnEvent(uint32_t opKind, uint32_t opParam, int event, int r1, int r2,
                             int r3) = 0;
    virtual void OnFinish(uint32_t opKind, uint32_t opParam, uint64_t result, int r1, int r2) = 0;

protected:
    ~IProgressNotify() = default;
};

struct SProgressWatcherEx2 {
    uint32_t opKind = 0;     // operation kind (3 save, 5 send for some writers)
    uint32_t opParam = 0;    // opaque to the engine
    int32_t rangeBegin = 0;  // percent of the whole bar this operation fills
    int32_t rangeEnd = 100;
    void* pOwner = nullptr;     // owner widget; not read by the engine
    void* pReserved = nullptr;  // not read by the engine
    IProgressNotify* pNotify = nullptr;
};
