/*
 * Implements the monitoring clock with Qt's wall time and condition waits, through one shared
 * object without state.
 */
#include "IMonitorClock.h"

#include <QDateTime>

namespace {

class CSystemClock final : public IMonitorClock {
public:
    int64_t NowMs() override { return QDateTime::currentMSecsSinceEpoch(); }
    bool Wait(QWaitCondition& condition, QMutex& mutex, int64_t ms) override {
        if (ms < 0) return condition.wait(&mutex);
        // Capped at 0x7FFFFFFF ms, about 24.8 days, because unsigned long may have only 32 bits;
        // longer waits time out then.
        return condition.wait(&mutex,
                              static_cast<unsigned long>(ms > 0x7FFFFFFF ? 0x7FFFFFFF : ms));
    }
};

}  // namespace

IMonitorClock& IMonitorClock::System() {
    static CSystemClock clock;
    return clock;
}
