#include "MeterClock.h"

#include <QSerialPort>
#include <atomic>
#include <chrono>
#include <thread>

namespace {
std::atomic<IMeterClock*> g_clock{nullptr};
}  // namespace

int64_t CMeterClock::NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void CMeterClock::SleepMs(int ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

QDateTime CMeterClock::LocalNow() {
    return QDateTime::currentDateTime();
}

bool CMeterClock::WaitForData(QSerialPort& port, int ms) {
    // Qt's wait on a closed port sleeps its whole time.
    if (!port.isOpen()) return false;
    // Qt's wait looks for new bytes only: a reply taken in by the send's
    // wait for its bytes to leave would be missed until the wait ran out.
    if (port.bytesAvailable() > 0) return true;
    return port.waitForReadyRead(ms);
}

bool CMeterClock::WaitQuiet(std::condition_variable& cond, std::unique_lock<std::mutex>& lock,
                            int ms) {
    return cond.wait_for(lock, std::chrono::milliseconds(ms)) == std::cv_status::timeout;
}

IMeterClock& GetMeterClock() {
    static CMeterClock real;
    IMeterClock* clock = g_clock.load();
    return clock != nullptr ? *clock : real;
}

void SetMeterClock(IMeterClock* clock) {
    g_clock.store(clock);
}
