/*
 * Connects through a leave, an enter and a date command, then measures and zero-calibrates in pool
 * tasks. Measure starts RunMeasurement, which repeats the command until a reply parses, stores the
 * three values and tells the watchers; ReadLvXy then hands out the stored values without using the
 * line. m_mutex keeps a measurement and a zero calibration of the same driver from exchanging at
 * once, and the destructor waits for both tasks because they work on this object.
 */
#include "ChromameterWuHanJingCe.h"

#include <QList>
#include <QMutexLocker>
#include <QtConcurrent>

#include "ChromameterDetector.h"
#include "MeterClock.h"
#include "MeterExchange.h"
#include "MinoltaVistor.h"
#include "SerialPort.h"

namespace {

// The lengths passed with these commands leave out the terminating zero: 6 for "COM,0\n", 4 for
// "MES\n", 5 for "ZRC\r\n".
const char kLeave[] = "COM,0\n";
const char kEnter[] = "COM,1\n";
const char kMeasure[] = "MES\n";
const char kZero[] = "ZRC\r\n";
constexpr int kWaitMs = 300;

// Serialises the starts of measurements of every driver of this kind.
QMutex g_mutex;

}  // namespace

CChromameterWuHanJingCe::CChromameterWuHanJingCe() : IMinolta(kMeterWuHan) {}

CChromameterWuHanJingCe::~CChromameterWuHanJingCe() {
    m_future.waitForFinished();
    m_zeroFuture.waitForFinished();
}

unsigned long CChromameterWuHanJingCe::Connect() {
    const SMeterReply leave = CMeterExchange::Run(kLeave, 6, 3, kWaitMs);
    // A silent leave command does not stop the sequence, but it makes the final result
    // kMeterFailed, and then nothing is announced.
    unsigned long rc = leave.sent && leave.read ? kMeterOk : kMeterFailed;
    const SMeterReply enter = CMeterExchange::Run(kEnter, 6, 3, kWaitMs);
    if (!enter.sent || !enter.read) return kMeterFailed;
    const QByteArray line = CMeterExchange::DateLine(GetMeterClock().LocalNow());
    // The date gets 100 tries of 100 ms, about ten seconds against 0.9 for the commands before it,
    // and is the one step whose reply must contain OK00.
    const SMeterReply date = CMeterExchange::Run(line.constData(), line.size(), 100, 100);
    if (!date.sent || !date.read || !date.Text().contains("OK00")) return kMeterFailed;
    // Only a connection that succeeded is announced: a failed one leaves the
    // detection free to try the next kind.
    if (rc == kMeterOk) {
        CMinoltaVistor::GetInstance()->NotifyConnected();
        m_bConnected = true;
    }
    return rc;
}

unsigned long CChromameterWuHanJingCe::Disconnect() {
    // A measurement thread still reading gives the line up at once.
    CSerialPort::CClaim claim;
    const unsigned long rc = Farewell(kLeave, 6);
    // Farewell lowers this flag only on an acknowledgement; here it also goes down when the meter
    // stayed silent, as the port is reset next.
    m_bConnected = false;
    CChromameterDetector::GetInstance()->SerialPort().Reset();
    return rc;
}

// Blocks until the previous run has ended. kMeterOk means only that the task was started; the
// outcome comes through the watchers.
unsigned long CChromameterWuHanJingCe::Measure() {
    QMutexLocker lock(&g_mutex);
    m_bMeasureSucced = false;
    m_future.waitForFinished();
    m_future = QtConcurrent::run([this] { return RunMeasurement(); });
    return kMeterOk;
}

bool CChromameterWuHanJingCe::ParseMeasureReply(const QByteArray& reply, double& lumi, double& x,
                                                double& y) {
    if (!reply.contains("OK00")) return false;
    // "OK00 3127;3290;120.5\r" splits at the blank, then at the semicolons: x = 0.3127, y =
    // 0.3290, and the luminance is 120.5 once the text is cut at the return. A field that is no
    // number converts to 0.
    const QList<QByteArray> parts = reply.split(' ');
    if (parts.size() < 2) return false;
    const QList<QByteArray> fields = parts[1].split(';');
    if (fields.size() < 3) return false;
    x = fields[0].toFloat() / 10000.0f;
    y = fields[1].toFloat() / 10000.0f;
    QByteArray lumiText = fields[2];
    const int cr = lumiText.indexOf('\r');
    if (cr >= 0) lumiText.truncate(cr);
    lumi = lumiText.toDouble();
    return true;
}

unsigned int CChromameterWuHanJingCe::RunMeasurement() {
    m_bMeasuring = true;
    QMutexLocker lock(&m_mutex);
    CSerialPort& port = CChromameterDetector::GetInstance()->SerialPort();
    CMinoltaVistor* watchers = CMinoltaVistor::GetInstance();
    unsigned long code = port.isOpen() ? kMeterOk : kMeterFailed;
    bool parsed = false;
    bool lost = false;
    for (int i = 0; i < m_nLimitTimes && !parsed && !lost; ++i) {
        const SMeterReply reply = CMeterExchange::Run(kMeasure, 4, 500, 250);
        if (!reply.sent || !reply.read) {
            port.Discard();
            // A missing reply alone leads to another attempt; an adapter that is gone ends the
            // loop, whatever attempts remain.
            if (!port.IsPortConnect()) {
                port.Close();
                lost = true;
            } else if (!reply.sent) {
                code = kMeterFailed;
            }
            continue;
        }
        double lumi = 0, x = 0, y = 0;
        parsed = ParseMeasureReply(reply.Text(), lumi, x, y);
        if (parsed) {
            m_dLumi = lumi;
            m_dX = x;
            m_dY = y;
        }
    }
    m_bMeasuring = false;
    // A lost port outranks the other codes. Replies that came but never parsed leave the code at
    // kMeterOk, so the next line turns it into a failure.
    if (lost) code = kMeterPortLost;
    if (!parsed && code == kMeterOk) code = kMeterFailed;
    if (code == kMeterOk) {
        // Both flags are up before the watchers are told, so a callback can already fetch the
        // values through ReadLvXy.
        m_bMeasureSucced = true;
        m_bReaded = true;
        watchers->NotifyMeasureFinish();
        return 0;
    }
    m_bMeasureSucced = false;
    // Values of an earlier run stay in the fields, but with the flags down CachedLvXy refuses to
    // give them out.
    m_bReaded = false;
    watchers->NotifyMeasureFailed(code);
    return static_cast<unsigned int>(kMeterFailed);
}

unsigned long CChromameterWuHanJingCe::ZeroCalibrate() {
    m_zeroFuture.waitForFinished();
    m_zeroFuture = QtConcurrent::run([this] { return RunZeroCalibration(); });
    return kMeterOk;
}

unsigned int CChromameterWuHanJingCe::RunZeroCalibration() {
    QMutexLocker lock(&m_mutex);
    const SMeterReply reply = CMeterExchange::Run(kZero, 5, 100, 100);
    // Watchers hear only of an acknowledged calibration; otherwise the failure stays in the task's
    // result.
    if (!reply.IsAck()) return static_cast<unsigned int>(kMeterFailed);
    CMinoltaVistor::GetInstance()->NotifyZeroCaliFinished(kMeterOk);
    return 0;
}

unsigned long CChromameterWuHanJingCe::ReadLvXy(double& lumi, double& x, double& y) {
    return CachedLvXy(m_dLumi, m_dX, m_dY, lumi, x, y);
}

double CChromameterWuHanJingCe::ReadLastestData() {
    return LatestLuminance(-1);
}

// Sends nothing and leaves the reply pointer untouched, so the caller has no buffer to free.
unsigned long CChromameterWuHanJingCe::MeasurementDataRead(char**, int, int, int) {
    return kMeterNoWatchers;
}

unsigned long CChromameterWuHanJingCe::RegisterWatcher(IMinoltaWatcher*) {
    return kMeterNoWatchers;
}

unsigned long CChromameterWuHanJingCe::UnregisterWatcher(IMinoltaWatcher*) {
    return kMeterNoWatchers;
}

void CChromameterWuHanJingCe::SetLimitTimes(int times) {
    m_nLimitTimes = times;
}
