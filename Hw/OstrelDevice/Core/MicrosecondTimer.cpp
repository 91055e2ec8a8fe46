/*
 * Measures and waits in microseconds on the steady clock, from a start mark and an end mark that
 * the stopwatch methods move.
 */
#include "MicrosecondTimer.h"

#include <chrono>
#include <thread>

static int64_t NowUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int64_t MonotonicMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// m_endUs copies m_startUs, which works because m_startUs is declared first in the class.
MicrosecondTimer::MicrosecondTimer() : m_startUs(NowUs()), m_endUs(m_startUs), m_bRunning(false) {}

void MicrosecondTimer::start() {
    m_startUs = NowUs();
    m_bRunning = true;
}

void MicrosecondTimer::reset() {
    m_startUs = m_endUs;
}

void MicrosecondTimer::end() {
    m_endUs = NowUs();
    m_bRunning = false;
}

uint32_t MicrosecondTimer::getTime() {
    if (m_bRunning) end();
    // The difference is cut to 32 bits, so it wraps after about 71 minutes.
    return static_cast<uint32_t>(m_endUs - m_startUs);
}

uint32_t MicrosecondTimer::GetCurTime() {
    m_endUs = NowUs();
    return static_cast<uint32_t>(m_endUs - m_startUs);
}

void MicrosecondTimer::SleepUntilElapsed(uint32_t us) {
    // Sleeping wakes some tens of microseconds late; the last stretch is
    // yielded away so that the command still goes out on time.
    constexpr int64_t kWakeUpUs = 150;
    for (;;) {
        // Counts from the start mark, whether or not the timer runs. With 400 us left it sleeps
        // 250 and yields through the rest.
        const int64_t left = m_startUs + int64_t(us) - NowUs();
        if (left <= 0) return;
        if (left > kWakeUpUs)
            std::this_thread::sleep_for(std::chrono::microseconds(left - kWakeUpUs));
        else
            std::this_thread::yield();
    }
}
