// Meter replies, first through every driver's reply reader as the command
// layer hands them out (a zero-filled 1024-byte buffer holding at most 1023
// bytes of the reply), then as the answers of a meter on the line to the
// measurement flows the program runs: connection, measurement, the reading
// of the values and the disconnection, through the command layer and the
// library's port.
//
// Input of the flows: the first byte chooses the flow (its value modulo 6:
// 0 to 4 that meter type's driver on a port opened at its speed, 5 the
// facade, whose connection is the detection over every driver). The rest are
// the meter's replies, each ending at a separator that says how the next one
// comes:
//   "~~"  it answers the next command the meter receives;
//   "~+"  it follows unasked, 500 ms after the one before;
//   "~-"  it is the rest of the same reply, 10 ms after the piece before.
// An empty reply to a command is silence.
//
// The line is a pseudo-terminal; the library's clock is virtual, so silence
// and long protocol waits take no real time, and a reply is pushed through
// the terminal into the port before the wait that expects it returns.
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QSerialPort>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>

#include "ChromameterCommand.h"
#include "ChromameterDetector.h"
#include "ChromameterWuHanJingCe.h"
#include "IMinolta.h"
#include "Lumavex.h"
#include "LumavexCas40.h"
#include "LuminanceMeter.h"
#include "MeterClock.h"
#include "MeterDrivers.h"
#include "MinoltaVistor.h"
#include "PhotoResearch.h"
#include "SerialLineLock.h"
#include "SerialPort.h"

namespace {

void ParseReplies(const uint8_t* data, size_t size) {
    char buffer[kMeterReplyBufferSize] = {};
    const size_t copied = std::min(size, static_cast<size_t>(kMeterReplyBufferSize - 1));
    if (copied > 0) std::memcpy(buffer, data, copied);
    const int length = static_cast<int>(size);
    CM_ERROR_ENCODE(buffer);
    CLumavex::ParseDataReply(buffer);
    CLumavex::IsMeasureDone(buffer, length);
    double lumi = 0, x = 0, y = 0;
    CLumavexCas40::ParseMeasureReply(QByteArray(buffer), lumi, x, y);
    CChromameterWuHanJingCe::ParseMeasureReply(QByteArray(buffer), lumi, x, y);
    const QByteArray whole(buffer, kMeterReplyBufferSize);
    CLuminanceMeter::StatusOf(whole);
    CLuminanceMeter::LuminanceOf(whole);
    static CPhotoResearch pr655;
    pr655.DealResultData(buffer, "M1\n");
}

constexpr int kFlows = 6;
constexpr int kFacadeFlow = 5;
// A run has at most this many replies, so that every input stays short.
constexpr int kMaxReplies = 256;
constexpr int kUnaskedDelayMs = 500;
constexpr int kRestDelayMs = 10;
// Real time a reply written to the terminal may take to reach the port.
constexpr int kRealPushMs = 2000;
// Real time a measurement may take to end: every wait of it is virtual, so
// running out of this is a hang.
constexpr auto kRealMeasureLimit = std::chrono::seconds(30);

enum EHow { kAnswer, kUnasked, kRest };

struct SReply {
    EHow how;
    QByteArray bytes;
};

std::deque<SReply> SplitReplies(const uint8_t* data, size_t size) {
    std::deque<SReply> replies;
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<int>(size));
    EHow how = kAnswer;
    int from = 0;
    while (from <= text.size() && static_cast<int>(replies.size()) < kMaxReplies) {
        int at = from;
        int sep = -1;
        EHow next = kAnswer;
        while ((at = text.indexOf('~', at)) >= 0 && at + 1 < text.size()) {
            const char c = text[at + 1];
            if (c == '~' || c == '+' || c == '-') {
                sep = at;
                next = c == '~' ? kAnswer : c == '+' ? kUnasked : kRest;
                break;
            }
            ++at;
        }
        if (sep < 0) {
            replies.push_back({how, text.mid(from)});
            break;
        }
        replies.push_back({how, text.mid(from, sep - from)});
        how = next;
        from = sep + 2;
    }
    return replies;
}

// The meter on the far side of the line and the library's clock.
class CReplyLine : public IMeterClock {
public:
    CReplyLine() {
        m_master = posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0) std::abort();
        m_path = QString::fromLocal8Bit(ptsname(m_master));
        fenxtest::WaitUntilSerialLineFree(m_path);
        // Kept open so the line never hangs up between two opens of the port.
        m_slave = open(m_path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
        if (m_slave < 0) std::abort();
        termios tio{};
        tcgetattr(m_slave, &tio);
        cfmakeraw(&tio);
        tcsetattr(m_slave, TCSANOW, &tio);
        fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    }

    QString Path() const { return m_path; }

    void Begin(std::deque<SReply> replies) {
        std::lock_guard<std::mutex> lock(m_mutex);
        tcflush(m_slave, TCIOFLUSH);
        DrainCommands();
        m_replies = std::move(replies);
        m_due = -1;
    }

    void End() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_replies.clear();
        m_due = -1;
        DrainCommands();
    }

    int64_t NowMs() override {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_now;
    }
    void SleepMs(int ms) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (ms > 0) m_now += ms;
    }
    QDateTime LocalNow() override { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)); }
    bool WaitQuiet(std::condition_variable&, std::unique_lock<std::mutex>&, int ms) override {
        SleepMs(ms);
        return true;
    }

    void OnSent(int64_t) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        DrainCommands();
        // The next answer is on its way unless one still is (a command sent
        // a byte at a time gets one answer).
        if (m_due < 0 && !m_replies.empty() && m_replies.front().how == kAnswer) m_due = m_now;
    }

    bool WaitForData(QSerialPort& port, int ms) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        DrainCommands();
        const int64_t deadline = m_now + std::max(ms, 0);
        while (m_due >= 0 && m_due <= deadline && !m_replies.empty()) {
            m_now = std::max(m_now, m_due);
            const QByteArray bytes = m_replies.front().bytes;
            m_replies.pop_front();
            m_due = -1;
            if (!m_replies.empty() && m_replies.front().how != kAnswer) {
                m_due =
                    m_now + (m_replies.front().how == kUnasked ? kUnaskedDelayMs : kRestDelayMs);
            }
            if (!bytes.isEmpty() && port.isOpen() && Push(port, bytes)) return true;
        }
        m_now = deadline;
        return false;
    }

private:
    // Writes the bytes (what the terminal takes at once: a meter could not
    // send more either) and waits until the port holds them.
    bool Push(QSerialPort& port, const QByteArray& bytes) {
        const ssize_t n = write(m_master, bytes.constData(), static_cast<size_t>(bytes.size()));
        if (n <= 0) return false;
        const qint64 want = port.bytesAvailable() + n;
        QElapsedTimer real;
        real.start();
        while (port.bytesAvailable() < want && real.elapsed() < kRealPushMs) {
            if (!port.waitForReadyRead(static_cast<int>(kRealPushMs - real.elapsed()))) break;
        }
        return port.bytesAvailable() > 0;
    }

    // The commands the library wrote are not looked at, only kept from
    // filling the terminal.
    void DrainCommands() {
        char sink[4096];
        while (read(m_master, sink, sizeof sink) > 0) {
        }
    }

    int m_master = -1;
    int m_slave = -1;
    QString m_path;
    std::mutex m_mutex;
    std::deque<SReply> m_replies;
    int64_t m_due = -1;  // when the front reply arrives; -1 while none is on its way
    int64_t m_now = 0;
};

// Reads the values back when a measurement finished, on the thread that
// tells it, as the single-colour measurement does.
class CEndWatcher : public IMinoltaWatcher {
public:
    explicit CEndWatcher(IMinolta* meter) : m_meter(meter) {}
    unsigned long OnMeasureFinish() override {
        double lumi = 0, x = 0, y = 0;
        m_meter->ReadLvXy(lumi, x, y);
        return Ended();
    }
    unsigned long OnMeasureFailed(unsigned long) override { return Ended(); }
    unsigned long OnMinoltaConnected() override { return 0; }
    unsigned long OnMinoltaDisconnected() override { return 0; }
    unsigned long OnZeroCaliFinished(unsigned long) override { return 0; }

    void WaitForEnd() {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_cond.wait_for(lock, kRealMeasureLimit, [this] { return m_ended; })) {
            std::fprintf(stderr, "a measurement never ended\n");
            std::abort();
        }
        m_ended = false;
    }

private:
    unsigned long Ended() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ended = true;
        m_cond.notify_all();
        return 0;
    }

    IMinolta* m_meter;
    std::mutex m_mutex;
    std::condition_variable m_cond;
    bool m_ended = false;
};

CReplyLine& Line() {
    static CReplyLine* line = [] {
        auto* l = new CReplyLine();
        SetMeterClock(l);
        return l;
    }();
    return *line;
}

// Measures once and waits for the outcome; the watcher reads the values.
void MeasureOnce(IMinolta& meter) {
    CEndWatcher watcher(&meter);
    CMinoltaVistor::GetInstance()->Add(&watcher);
    if (meter.Measure() == kMeterOk) watcher.WaitForEnd();
    CMinoltaVistor::GetInstance()->Remove(&watcher);
}

void RunDriver(int type) {
    CSerialPort& port = CChromameterDetector::GetInstance()->SerialPort();
    const unsigned int baud = type == kMeterWuHan ? 115200 : 9600;
    if (!port.Open(Line().Path(), baud, QSerialPort::NoParity, 8, QSerialPort::OneStop,
                   QSerialPort::NoFlowControl, false)) {
        std::abort();
    }
    std::unique_ptr<IMinolta> meter(CreateMeterDriver(type));
    if (meter->Connect() == kMeterOk) {
        MeasureOnce(*meter);
        double lumi = 0, x = 0, y = 0;
        meter->ReadLvXy(lumi, x, y);
        meter->ReadLastestData();
        if (type == kMeterCs2000) {
            auto* cs2000 = static_cast<CLumavex*>(meter.get());
            double v[7];
            cs2000->ReadMeasureData(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
            std::vector<float> spectrum;
            int first = 0, last = 0;
            cs2000->ReadSpectralData(spectrum, first, last);
        }
        meter->Disconnect();
    }
    meter.reset();
    port.Reset();
}

void RunFacade() {
    CChromameterDetector* detector = CChromameterDetector::GetInstance();
    detector->SetDevicePath(Line().Path());
    IMinolta* created = nullptr;
    CreateLumavex(&created);
    std::unique_ptr<IMinolta> facade(created);
    if (facade->Connect() == kMeterOk) {
        MeasureOnce(*facade);
        facade->ReadLastestData();
        facade->Disconnect();
    }
    facade.reset();
    detector->ReleaseMinolta();
    detector->SerialPort().Reset();
    detector->SetDevicePath(QString());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ParseReplies(data, size);
    if (size == 0) return 0;
    CReplyLine& line = Line();
    line.Begin(SplitReplies(data + 1, size - 1));
    const int flow = data[0] % kFlows;
    if (flow == kFacadeFlow) {
        RunFacade();
    } else {
        RunDriver(flow);
    }
    line.End();
    return 0;
}
