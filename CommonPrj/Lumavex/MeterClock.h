#pragma once
// The one clock of the meter code: every wait for a reply, every sleep and
// every quiet period goes through it, so that tests run the protocols' long
// time-outs on a virtual clock.
#include <QDateTime>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "LumavexExport.h"

class QSerialPort;

class LUMAVEX_EXPORT IMeterClock {
public:
    virtual ~IMeterClock() = default;
    // Milliseconds from an arbitrary start.
    virtual int64_t NowMs() = 0;
    virtual void SleepMs(int ms) = 0;
    // The local date and time that a meter is told at connection.
    virtual QDateTime LocalNow() = 0;
    // Waits up to ms for the port to signal data; true when data came (it is
    // then in the port's buffer).
    virtual bool WaitForData(QSerialPort& port, int ms) = 0;
    // Waits on the condition up to ms; true when the whole time passed
    // without a wake-up.
    virtual bool WaitQuiet(std::condition_variable& cond, std::unique_lock<std::mutex>& lock,
                           int ms) = 0;
    // Told of every command handed to the line, so that a clock that runs a
    // scripted meter knows a reply may be on its way.
    virtual void OnSent(int64_t bytes) { (void)bytes; }
    // Told when a thread claims the line, so that a clock holding a reply
    // back can end the wait of the thread that reads.
    virtual void OnLineClaimed() {}
};

// The real clock, unless a test put its own in place.
class LUMAVEX_EXPORT CMeterClock : public IMeterClock {
public:
    int64_t NowMs() override;
    void SleepMs(int ms) override;
    QDateTime LocalNow() override;
    bool WaitForData(QSerialPort& port, int ms) override;
    bool WaitQuiet(std::condition_variable& cond, std::unique_lock<std::mutex>& lock,
                   int ms) override;
};

LUMAVEX_EXPORT IMeterClock& GetMeterClock();
// A null clock puts the real one back. The clock must outlive its use.
LUMAVEX_EXPORT void SetMeterClock(IMeterClock* clock);
