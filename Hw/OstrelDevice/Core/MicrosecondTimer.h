#pragma once
// Stopwatch in microseconds. It runs on the monotonic clock: a wall-clock
// step (time sync, user change) must not stall pacing or fire time-outs.
#include <cstdint>

class MicrosecondTimer {
public:
    MicrosecondTimer();
    void start();
    void reset();
    void end();
    // Stops a running timer and returns end minus start.
    uint32_t getTime();
    // Takes the end time now without touching the running flag.
    uint32_t GetCurTime();
    bool IsRunning() const { return m_bRunning; }
    // Sleeps until at least us microseconds have passed since the start.
    // Pacing waits this way: spinning on the clock held a whole core.
    void SleepUntilElapsed(uint32_t us);

private:
    int64_t m_startUs;
    int64_t m_endUs;
    bool m_bRunning;
};

// Monotonic milliseconds, for link time-outs and traffic times.
int64_t MonotonicMs();
