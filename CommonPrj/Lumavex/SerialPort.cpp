/*
 * Implements a serial port that belongs to no thread and is driven by blocking calls. Opening,
 * closing and WriteQuietly run inside a quiet scope, whose thread-local flag makes a process-wide
 * message handler drop Qt's socket notifier warnings. Discard, Close, Reset and IsPortConnect
 * serialise on one static recursive mutex. Two claim counters, one global and one per thread, tell
 * a thread whether another one wants the line.
 */
#include "SerialPort.h"

#include <termios.h>

#include <QtGlobal>
#include <atomic>
#include <cstdio>
#include <mutex>

#include "MeterClock.h"

namespace {

// A port without a thread cannot register its notifiers, which is what keeps
// event loops off it; Qt says so on every open and first write. Those lines
// are dropped while this thread opens or writes, every other message passes.
thread_local bool tl_quiet = false;
// Set once by InstallFilterOnce; while it is null the filter prints the formatted line to stderr
// itself.
QtMessageHandler g_previous = nullptr;

void FilterNotifierWarnings(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
    if (tl_quiet && message.startsWith(QLatin1String("QSocketNotifier:"))) return;
    if (g_previous != nullptr) {
        g_previous(type, context, message);
        return;
    }
    const QString line = qFormatLogMessage(type, context, message);
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

// A second installation would get the filter back as its own predecessor, and the filter would
// then call itself without end.
void InstallFilterOnce() {
    static std::once_flag once;
    std::call_once(once, [] { g_previous = qInstallMessageHandler(FilterNotifierWarnings); });
}

// Puts the former flag back instead of clearing it, so a scope that ends inside another leaves the
// outer one quiet.
class CQuietScope {
public:
    CQuietScope() : m_was(tl_quiet) { tl_quiet = true; }
    ~CQuietScope() { tl_quiet = m_was; }
    CQuietScope(const CQuietScope&) = delete;
    CQuietScope& operator=(const CQuietScope&) = delete;

private:
    bool m_was;
};

void IgnoreReadyRead() {}

std::atomic<int> g_claims{0};
thread_local int tl_claims = 0;

}  // namespace

// A claim must end on the thread that began it, because half of its count is thread-local.
CSerialPort::CClaim::CClaim() {
    ++tl_claims;
    ++g_claims;
    // A clock that holds a reply back lets the reading thread see the claim.
    GetMeterClock().OnLineClaimed();
}

CSerialPort::CClaim::~CClaim() {
    --g_claims;
    --tl_claims;
}

bool CSerialPort::IsLineClaimed() {
    return g_claims.load() > 0;
}

// Claims nest: with two in all and one of them this thread's, 2 > 1 is true; a thread's own claims
// alone, 1 > 1, do not count.
bool CSerialPort::IsClaimedElsewhere() {
    return g_claims.load() > tl_claims;
}

CSerialPort::CSerialPort() : QSerialPort(nullptr) {
    InstallFilterOnce();
    // Without a thread the object gets no events. Qt lets an object be moved only from the thread
    // it lives in, so this belongs in the constructor.
    moveToThread(nullptr);
    connect(this, &QSerialPort::readyRead, &IgnoreReadyRead);
}

CSerialPort::~CSerialPort() {
    if (isOpen()) {
        CQuietScope quiet;
        close();
    }
}

bool CSerialPort::Open(int portNumber, unsigned int baudRate, QSerialPort::Parity parity,
                       unsigned char dataBits, QSerialPort::StopBits stopBits,
                       QSerialPort::FlowControl flow, bool /*unused*/) {
    return OpenNamed(QStringLiteral("COM%1").arg(portNumber), baudRate, parity, dataBits, stopBits,
                     flow);
}

bool CSerialPort::Open(const QString& portName, unsigned int baudRate, QSerialPort::Parity parity,
                       unsigned char dataBits, QSerialPort::StopBits stopBits,
                       QSerialPort::FlowControl flow, bool /*unused*/) {
    return OpenNamed(portName, baudRate, parity, dataBits, stopBits, flow);
}

bool CSerialPort::OpenNamed(const QString& name, unsigned int baudRate, QSerialPort::Parity parity,
                            unsigned char dataBits, QSerialPort::StopBits stopBits,
                            QSerialPort::FlowControl flow) {
    CQuietScope quiet;
    setPortName(name);
    if (!open(QIODevice::ReadWrite)) return false;
    setBaudRate(static_cast<qint32>(baudRate), QSerialPort::AllDirections);
    setParity(parity);
    // The enum's values are the bit counts themselves, so 8 becomes Data8.
    setDataBits(static_cast<QSerialPort::DataBits>(dataBits));
    setStopBits(stopBits);
    setFlowControl(flow);
    return true;
}

// Shared by all ports. It has to be recursive: Reset holds it while calling IsPortConnect, which
// locks it again.
std::recursive_mutex& CSerialPort::LineMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

void CSerialPort::Discard() {
    std::lock_guard<std::recursive_mutex> line(LineMutex());
    // Tested after the lock is obtained, so a claim made during the wait is seen too.
    if (IsClaimedElsewhere()) return;
    clear(QSerialPort::AllDirections);
}

void CSerialPort::Close() {
    std::lock_guard<std::recursive_mutex> line(LineMutex());
    CQuietScope quiet;
    close();
}

void CSerialPort::Reset() {
    std::lock_guard<std::recursive_mutex> line(LineMutex());
    if (!isOpen()) return;
    CQuietScope quiet;
    // A last command (a driver's farewell) must leave before the output is
    // discarded.
    if (IsPortConnect()) tcdrain(handle());
    // Cleared only after IsPortConnect has run, since that check rests on the stored error.
    clearError();
    clear(QSerialPort::AllDirections);
    close();
}

// Other errors do not count as a loss: a timed-out read on an open port still gives true.
bool CSerialPort::IsPortConnect() const {
    std::lock_guard<std::recursive_mutex> line(LineMutex());
    const QSerialPort::SerialPortError err = error();
    return isOpen() && err != QSerialPort::DeviceNotFoundError &&
           err != QSerialPort::ResourceError && err != QSerialPort::ReadError;
}

void CSerialPort::SetConnection() {
    connect(this, &QSerialPort::readyRead, &IgnoreReadyRead);
}

void CSerialPort::ReciveInfo() {}

// QSerialPort only queues the bytes, and no event loop sends them here, so the caller has to wait
// for them to be written. Returns -1 on failure.
qint64 CSerialPort::WriteQuietly(const char* data, qint64 size) {
    CQuietScope quiet;
    return write(data, size);
}
