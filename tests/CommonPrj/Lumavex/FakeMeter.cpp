/*
 * Plays the meter's side of a pseudo-terminal from a script and serves as the library's clock. A
 * reader thread takes in what the library writes and matches it against the queued steps; a
 * matched step's replies are only queued with a due time, and WaitForData writes them to the
 * terminal once the virtual clock reaches them. Byte counters under m_mutex let the library's side
 * wait until the reader has caught up, and the reply side until the port has taken everything in.
 * Steps must be queued before the request they answer is sent.
 */
#include "FakeMeter.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <QSerialPort>
#include <chrono>
#include <cstdlib>

#include "ChromameterDetector.h"
#include "SerialLineLock.h"
#include "SerialPort.h"

namespace {

// Real time a reply that is on its way may take through the terminal.
constexpr int kRealReplyWaitMs = 20000;

QString Hex(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex(' '));
}

// speed_t constants are codes that need not equal the rate, hence the table. A rate outside it
// gives -1, which cannot match a scripted rate such as 9600 and so shows up as a fault.
int SpeedToBaud(speed_t speed) {
    switch (speed) {
        case B1200:
            return 1200;
        case B2400:
            return 2400;
        case B4800:
            return 4800;
        case B9600:
            return 9600;
        case B19200:
            return 19200;
        case B38400:
            return 38400;
        case B57600:
            return 57600;
        case B115200:
            return 115200;
        default:
            return -1;
    }
}

}  // namespace

CFakeMeter::CFakeMeter() {
    m_master = posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0) {
        ADD_FAILURE() << "no pseudo-terminal";
        return;
    }
    m_slavePath = QString::fromLocal8Bit(ptsname(m_master));
    fenxtest::WaitUntilSerialLineFree(m_slavePath);
    // Held open so that the master never sees a hang-up between two opens.
    m_slave = open(m_slavePath.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    termios tio{};
    tcgetattr(m_slave, &tio);
    // With default settings the terminal would echo replies back to the master, where they would
    // be read as requests, and would turn the \r of a reply into \n.
    cfmakeraw(&tio);
    tcsetattr(m_slave, TCSANOW, &tio);

    CChromameterDetector* detector = CChromameterDetector::GetInstance();
    detector->SetDevicePath(m_slavePath);
    SetMeterClock(this);
    m_reader = std::thread(&CFakeMeter::ReaderLoop, this);
}

CFakeMeter::~CFakeMeter() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    // The reader polls m_master without the lock, so it must be gone before the descriptors are
    // closed below. After a constructor that returned early there is no thread to join.
    if (m_reader.joinable()) m_reader.join();
    // Drivers may outlive the fake inside the detector: they go first, with
    // the port, while this clock still stands.
    CChromameterDetector* detector = CChromameterDetector::GetInstance();
    detector->ReleaseMinolta();
    detector->SerialPort().Reset();
    detector->SetDevicePath(QString());
    SetMeterClock(nullptr);
    // After Hangup both descriptors are already closed and set to -1, so neither is closed twice.
    if (m_slave >= 0) close(m_slave);
    if (m_master >= 0) close(m_master);
}

void CFakeMeter::Expect(const QByteArray& request, const QByteArray& reply, int baud) {
    QList<SChunk> chunks;
    if (!reply.isEmpty()) chunks.append({0, reply});
    ExpectChunks(request, chunks, baud);
}

// Each delay counts from the match of the request, not from the chunk before: delays of 100 and
// 300 fall due 100 and 300 ms after it, not 100 and 400.
void CFakeMeter::ExpectChunks(const QByteArray& request, const QList<SChunk>& chunks, int baud) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_steps.push_back({request, chunks, baud, false});
}

// The reply is queued as usual when the request comes. What holds the library back is that the
// request's bytes stay out of m_processed, so the Sync in WaitForData keeps waiting.
void CFakeMeter::ExpectHeld(const QByteArray& request, const QByteArray& reply) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_steps.push_back({request, {{0, reply}}, 0, true});
}

// Has to come before Release, which clears m_held; a later call would run into the time limit and
// return false.
bool CFakeMeter::WaitHeld() {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_processedCond.wait_for(lock, std::chrono::milliseconds(kRealReplyWaitMs),
                                    [this] { return m_held; });
}

void CFakeMeter::Release() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_held = false;
    m_processed += m_heldBytes;
    m_heldBytes = 0;
    m_processedCond.notify_all();
}

void CFakeMeter::ExpectSilence(const QByteArray& request, int count) {
    for (int i = 0; i < count; ++i) Expect(request);
}

// Takes no lock, because Process calls it with m_mutex held and that mutex is not recursive.
int CFakeMeter::Baud() const {
    termios tio{};
    if (tcgetattr(m_slave, &tio) != 0) return -1;
    return SpeedToBaud(cfgetospeed(&tio));
}

bool CFakeMeter::Is8N1WithoutFlowControl() const {
    termios tio{};
    if (tcgetattr(m_slave, &tio) != 0) return false;
    return (tio.c_cflag & CSIZE) == CS8 && (tio.c_cflag & PARENB) == 0 &&
           (tio.c_cflag & CSTOPB) == 0 && (tio.c_cflag & CRTSCTS) == 0 &&
           (tio.c_iflag & (IXON | IXOFF)) == 0;
}

QByteArray CFakeMeter::Received() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

QList<qint64> CFakeMeter::WriteSizes() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_writeSizes;
}

QStringList CFakeMeter::Faults() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_faults;
}

// A step leaves the queue only when its request matched, so a mismatched request leaves its step
// counted here.
int CFakeMeter::StepsLeft() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_steps.size());
}

void CFakeMeter::Verify() {
    // Commands sent without a wait for their reply must have come in too.
    Sync();
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const QString& fault : m_faults) ADD_FAILURE() << fault.toStdString();
    if (!m_steps.empty()) {
        ADD_FAILURE() << m_steps.size() << " request(s) never came, the first: "
                      << Hex(m_steps.front().request).toStdString();
    }
}

void CFakeMeter::Hangup() {
    std::unique_lock<std::mutex> lock(m_mutex);
    // The reader closes the terminal itself: it may be polling it now.
    m_hangupAsked = true;
    // The wait lets go of m_mutex, which the reader needs to do the closing.
    m_processedCond.wait_for(lock, std::chrono::milliseconds(kRealReplyWaitMs),
                             [this] { return m_hungUp; });
}

// The descriptor is copied under the lock and polled without it, so an idle line blocks no other
// thread. The poll ends after at most 10 ms so that m_stop and m_hangupAsked are seen soon.
void CFakeMeter::ReaderLoop() {
    for (;;) {
        int fd;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stop) return;
            if (m_hangupAsked && !m_hungUp) {
                close(m_slave);
                close(m_master);
                m_slave = -1;
                m_master = -1;
                m_hungUp = true;
                m_processedCond.notify_all();
            }
            fd = m_master;
        }
        if (fd < 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, 10);
        if (ready <= 0 || (p.revents & POLLIN) == 0) continue;
        char buf[4096];
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0) continue;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_in.append(buf, static_cast<int>(n));
        m_received.append(buf, static_cast<int>(n));
        m_arrived += n;
        Process();
        // Held bytes count as arrived but not as processed: the send returns, the wait for the
        // reply does not. Bytes of an incomplete request do count as processed, so a command sent
        // byte by byte does not stall.
        if (m_held) {
            m_heldBytes += n;
        } else {
            m_processed += n;
        }
        m_processedCond.notify_all();
    }
}

void CFakeMeter::Process() {
    while (!m_in.isEmpty()) {
        if (m_steps.empty()) {
            m_faults.append(QStringLiteral("unexpected request: ") + Hex(m_in));
            m_in.clear();
            return;
        }
        const SStep& step = m_steps.front();
        // With "M1\n" expected, "M1" returns to wait for the rest, while "D1" fits neither branch
        // and falls through to the fault below.
        if (m_in.size() < step.request.size()) {
            if (step.request.startsWith(m_in)) return;  // the rest is on its way
        } else if (m_in.startsWith(step.request)) {
            // Copied, because step refers to the front element that pop_front destroys.
            const SStep done = step;
            m_steps.pop_front();
            if (done.hold) m_held = true;
            m_in.remove(0, done.request.size());
            if (done.baud != 0 && Baud() != done.baud) {
                m_faults.append(QStringLiteral("request %1 at %2 baud, not %3")
                                    .arg(Hex(done.request))
                                    .arg(Baud())
                                    .arg(done.baud));
            }
            // Written only inside the library's wait for data: bytes put on
            // the line now could be taken in by the send's own wait, where
            // this fake cannot count them.
            for (const SChunk& chunk : done.chunks) {
                m_pending.push_back({m_now + qMax(chunk.delayMs, 0), chunk.bytes});
            }
            continue;
        }
        m_faults.append(
            QStringLiteral("request %1, expected %2").arg(Hex(m_in), Hex(step.request)));
        m_in.clear();
        return;
    }
}

// A write may take only part of the bytes, hence the loop. m_written counts just what the terminal
// accepted, so WaitForData does not wait for bytes that never went out.
void CFakeMeter::WriteToMaster(const QByteArray& bytes) {
    if (m_master < 0) return;
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            write(m_master, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n <= 0) break;
        done += n;
    }
    m_written += done;
}

void CFakeMeter::ReleaseDue(int64_t until) {
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it->due <= until) {
            WriteToMaster(it->bytes);
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
}

// Takes m_mutex itself, so callers must not hold it. Running out of time records a fault instead
// of hanging the test.
void CFakeMeter::Sync() {
    std::unique_lock<std::mutex> lock(m_mutex);
    const bool caughtUp =
        m_processedCond.wait_for(lock, std::chrono::milliseconds(kRealReplyWaitMs),
                                 [this] { return m_hungUp || m_processed >= m_sent; });
    if (!caughtUp) m_faults.append(QStringLiteral("the fake never saw the library's last write"));
}

// Waits for m_arrived rather than m_processed, so that sending a held request returns and only the
// wait for its reply blocks.
void CFakeMeter::OnSent(int64_t bytes) {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_sent += bytes;
    m_writeSizes.append(bytes);
    // A serial line delivers what was written; a pseudo-terminal flushed
    // before its reader came would lose it.
    const bool arrived =
        m_processedCond.wait_for(lock, std::chrono::milliseconds(kRealReplyWaitMs),
                                 [this] { return m_hungUp || m_arrived >= m_sent; });
    if (!arrived) m_faults.append(QStringLiteral("a command never reached the fake"));
}

int64_t CFakeMeter::NowMs() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_now;
}

QDateTime CFakeMeter::LocalNow() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_localNow.addMSecs(m_now);
}

void CFakeMeter::SetLocalNow(const QDateTime& now) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Stored as the time at clock 0, because LocalNow adds m_now: with m_now at 5000, setting
    // 12:00:00 stores 11:59:55 and LocalNow gives 12:00:00 back.
    m_localNow = now.addMSecs(-m_now);
}

void CFakeMeter::SleepMs(int ms) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (ms > 0) m_now += ms;
}

void CFakeMeter::OnLineClaimed() {
    // The claiming thread must get its own replies: a held one is let go,
    // and the reading thread it held sees the claim.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_held = false;
    m_processed += m_heldBytes;
    m_heldBytes = 0;
    m_processedCond.notify_all();
}

// Returns true once reply bytes are in the port, with the clock at their due time, or false with
// the clock at the deadline. From clock 0, a wait of 1000 ms with a reply due at 500 ends true at
// 500; one due at 1500 ends false at 1000 and stays queued for a later wait.
bool CFakeMeter::WaitForData(QSerialPort& port, int ms) {
    // While another thread claims the line this thread hears silence (the
    // library should not be waiting here at all then).
    const auto claimedElsewhere = [this, ms] {
        if (!CSerialPort::IsClaimedElsewhere()) return false;
        std::lock_guard<std::mutex> lock(m_mutex);
        if (ms > 0) m_now += ms;
        return true;
    };
    if (claimedElsewhere()) return false;
    // Bytes the port holds already are data, as for the real clock.
    if (port.isOpen() && port.bytesAvailable() > 0) return true;
    // One wait at a time, since two would both count the same growth of bytesAvailable into
    // m_consumed. It is taken before m_mutex and kept while that one is let go below.
    std::lock_guard<std::mutex> waiting(m_waitMutex);
    Sync();
    // Asked again because OnLineClaimed may be what ended the Sync.
    if (claimedElsewhere()) return false;
    std::unique_lock<std::mutex> lock(m_mutex);
    const int64_t deadline = m_now + (ms > 0 ? ms : 0);
    for (;;) {
        if (m_hungUp || !port.isOpen()) {
            m_now = deadline;
            lock.unlock();
            // A lost line answers at once, as the real port does.
            return port.isOpen() ? port.waitForReadyRead(0) : false;
        }
        if (m_written > m_consumed) {
            // Everything written is taken in before the wait returns, so
            // that no later wait of the port's (a send's) can take any.
            bool ok = true;
            while (ok && m_written > m_consumed) {
                lock.unlock();
                const qint64 before = port.bytesAvailable();
                ok = port.waitForReadyRead(kRealReplyWaitMs);
                const qint64 after = port.bytesAvailable();
                lock.lock();
                // Counts what the port really gained: a 28-byte reply that comes in as 16 and 12
                // bytes takes two passes.
                m_consumed += after - before;
            }
            if (!ok) {
                m_faults.append(QStringLiteral("a reply never reached the port"));
                // Written off, so that the next wait does not stand for the same lost bytes again.
                m_consumed = m_written;
            }
            return ok;
        }
        int64_t next = -1;
        for (const SPending& p : m_pending) {
            if (p.due <= deadline && (next < 0 || p.due < next)) next = p.due;
        }
        if (next < 0) {
            m_now = deadline;
            return false;
        }
        // A chunk can be overdue, for instance after SleepMs; the clock then stays put instead of
        // going back.
        if (next > m_now) m_now = next;
        ReleaseDue(m_now);
    }
}

// Unlike a real condition wait, this neither releases the caller's lock nor looks at the
// condition; only the virtual clock moves.
bool CFakeMeter::WaitQuiet(std::condition_variable&, std::unique_lock<std::mutex>&, int ms) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (ms > 0) m_now += ms;
    return true;
}
