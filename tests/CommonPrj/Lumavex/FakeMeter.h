#pragma once
// A scripted meter on the far side of a pseudo-terminal pair. The library
// opens the terminal's device path as its port; every request must match
// the next step of the script byte for byte, anything else is recorded as a
// fault. The fake is also the library's clock: waits for a reply take no real
// time when no reply is due, and replies given a delay arrive once the
// virtual clock reaches it.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

#include "MeterClock.h"

class CFakeMeter : public IMeterClock {
public:
    struct SChunk {
        int delayMs;  // after the request, on the virtual clock
        QByteArray bytes;
    };

    CFakeMeter();
    ~CFakeMeter() override;
    CFakeMeter(const CFakeMeter&) = delete;
    CFakeMeter& operator=(const CFakeMeter&) = delete;

    // The next request and its reply (empty: the meter stays silent). A
    // non-zero baud rate must be the line's speed when the request comes.
    void Expect(const QByteArray& request, const QByteArray& reply = QByteArray(), int baud = 0);
    void ExpectChunks(const QByteArray& request, const QList<SChunk>& chunks, int baud = 0);
    // The same request answered by silence, count times.
    void ExpectSilence(const QByteArray& request, int count = 1);

    QString DevicePath() const { return m_slavePath; }
    // The terminal's line settings as the library left them.
    int Baud() const;
    bool Is8N1WithoutFlowControl() const;
    // Every byte the library wrote, and the size of each write.
    QByteArray Received() const;
    QList<qint64> WriteSizes() const;
    // Faults so far: unexpected or mismatched requests, replies never read.
    QStringList Faults() const;
    int StepsLeft() const;
    // Fails the running test on any fault or unused step.
    void Verify();
    // Cuts the line as an unplugged adapter does.
    void Hangup();
    // The next request of this kind is held: the library's wait for its reply
    // blocks (in real time) until Release, or until another thread claims
    // the line (that wait then ends without data).
    void ExpectHeld(const QByteArray& request, const QByteArray& reply);
    // Waits (real time, bounded) until a held request came.
    bool WaitHeld();
    void Release();

    int64_t NowMs() override;
    void SleepMs(int ms) override;
    QDateTime LocalNow() override;
    void SetLocalNow(const QDateTime& now);
    bool WaitForData(QSerialPort& port, int ms) override;
    bool WaitQuiet(std::condition_variable& cond, std::unique_lock<std::mutex>& lock,
                   int ms) override;
    void OnSent(int64_t bytes) override;
    void OnLineClaimed() override;

private:
    struct SStep {
        QByteArray request;
        QList<SChunk> chunks;
        int baud;
        bool hold;
    };
    struct SPending {
        int64_t due;
        QByteArray bytes;
    };

    void ReaderLoop();
    void Process();                               // m_mutex held
    void WriteToMaster(const QByteArray& bytes);  // m_mutex held
    void ReleaseDue(int64_t until);               // m_mutex held
    void Sync();

    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;

    mutable std::mutex m_mutex;
    std::condition_variable m_processedCond;
    std::deque<SStep> m_steps;
    std::deque<SPending> m_pending;
    QByteArray m_in;
    QByteArray m_received;
    QList<qint64> m_writeSizes;
    QStringList m_faults;
    int64_t m_sent = 0;       // written by the library
    int64_t m_arrived = 0;    // read by the fake
    int64_t m_processed = 0;  // read and matched by the fake
    int64_t m_written = 0;    // written by the fake
    int64_t m_consumed = 0;   // taken in by the library's port
    int64_t m_now = 0;
    QDateTime m_localNow{QDate(2024, 3, 5), QTime(14, 7, 9)};
    bool m_stop = false;
    bool m_hungUp = false;
    bool m_hangupAsked = false;
    bool m_held = false;
    int64_t m_heldBytes = 0;
    std::mutex m_waitMutex;
    std::thread m_reader;
};
