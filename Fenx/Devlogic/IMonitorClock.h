#pragma once
// The monitoring thread's time: the interval arithmetic, the settle after
// the first detection and every wait go through it, so that tests run the
// schedule on a clock of their own. There is no sleep: every wait is one on
// the thread's condition, which a stop wakes.
#include <QMutex>
#include <QWaitCondition>
#include <cstdint>

#include "DevlogicExport.h"

class DEVLOGIC_EXPORT IMonitorClock {
public:
    virtual ~IMonitorClock() = default;
    // Milliseconds since the epoch.
    virtual int64_t NowMs() = 0;
    // Waits on the condition with the mutex held, at most ms (negative:
    // without limit); true when woken before the time-out.
    virtual bool Wait(QWaitCondition& condition, QMutex& mutex, int64_t ms) = 0;

    // The system's clock.
    static IMonitorClock& System();
};
