/*
 * Drives the meter with a worker thread that the constructor starts and StopWorker ends. Measure
 * only clears the worker's stop flag and returns; RunMeasurement does the exchange, stores the
 * values, sets the flags and tells the watchers. ReadLvXy serves the stored values without using
 * the line. Disconnect stops the worker too, so later measurements need a new driver object.
 */
#include "LumavexCas40.h"

#include <QList>
#include <QMutexLocker>
#include <cstdlib>

#include "Cas40Thread.h"
#include "ChromameterDetector.h"
#include "MeterClock.h"
#include "MeterExchange.h"
#include "MinoltaVistor.h"
#include "SerialPort.h"

namespace {

const char kLeave[] = "COM,0\n";
const char kEnter[] = "COM,1\n";
const char kMeasure[] = "MES,1\n";
constexpr int kWaitMs = 300;

}  // namespace

CLumavexCas40::CLumavexCas40() : IMinolta(kMeterCas40), m_pThread(new CCas40Thread()) {
    // The worker gets its device before it starts, so it cannot run without one.
    m_pThread->SetDevice(this);
    m_pThread->start(QThread::InheritPriority);
}

CLumavexCas40::~CLumavexCas40() {
    StopWorker();
}

void CLumavexCas40::StopWorker() {
    // Disconnect may have collected the worker already when the destructor calls this again.
    if (m_pThread == nullptr) return;
    m_pThread->SetEnd(true);
    // From the worker's own callback it cannot wait for itself: it ends once
    // the callback returns and the destructor collects it.
    if (m_pThread->IsCurrent()) return;
    m_pThread->quit();
    // A QThread must have finished before it is deleted.
    m_pThread->wait();
    delete m_pThread;
    m_pThread = nullptr;
}

unsigned long CLumavexCas40::Connect() {
    CMeterExchange::Run(kLeave, 6, 2, kWaitMs);
    const SMeterReply enter = CMeterExchange::Run(kEnter, 6, 3, kWaitMs);
    if (!enter.sent || !enter.read) return kMeterFailed;
    const QByteArray date = CMeterExchange::DateLine(GetMeterClock().LocalNow());
    CMeterExchange::Run(date.constData(), date.size(), 3, kWaitMs);
    // Judged only after the date line went out: a meter that answers without acknowledging still
    // receives the date, then fails unannounced. The replies to the leave and date commands are
    // not looked at.
    if (!enter.IsAck()) return kMeterFailed;
    CMinoltaVistor::GetInstance()->NotifyConnected();
    m_bConnected = true;
    return kMeterOk;
}

unsigned long CLumavexCas40::Disconnect() {
    // A measurement thread still reading gives the line up at once.
    CSerialPort::CClaim claim;
    // The farewell needs the line, so it comes before the reset.
    const unsigned long rc = Farewell(kLeave, 6);
    CChromameterDetector::GetInstance()->SerialPort().Reset();
    m_bConnected = false;
    StopWorker();
    return rc;
}

unsigned long CLumavexCas40::Measure() {
    // A worker marked as ended in its own callback still exists but takes no more measurements.
    if (m_pThread == nullptr || m_pThread->IsEnded()) return kMeterFailed;
    m_bMeasureSucced = false;
    m_pThread->SetStop(false);
    return kMeterOk;
}

bool CLumavexCas40::ParseMeasureReply(const QByteArray& reply, double& lumi, double& x, double& y) {
    const QList<QByteArray> fields = reply.split(',');
    // The field count alone decides: in "OK00,1,1,0.3127,0.3290,120.5,0,0" the eight fields give x
    // = 0.3127, y = 0.3290 and luminance 120.5.
    if (fields.size() < 8) return false;
    x = std::strtof(fields[3].constData(), nullptr);
    y = std::strtof(fields[4].constData(), nullptr);
    lumi = std::strtof(fields[5].constData(), nullptr);
    return true;
}

void CLumavexCas40::RunMeasurement() {
    CSerialPort& port = CChromameterDetector::GetInstance()->SerialPort();
    CMinoltaVistor* watchers = CMinoltaVistor::GetInstance();
    m_bMeasuring = true;
    unsigned long code = kMeterFailed;
    bool lost = false;
    bool done = false;
    for (int i = 0; i < m_nLimitTimes && !done && !lost; ++i) {
        const SMeterReply reply = CMeterExchange::Run(kMeasure, 6, 2, kWaitMs);
        if (!reply.sent || !reply.read) {
            port.Discard();
            if (!port.IsPortConnect()) {
                port.Close();
                lost = true;
            }
            code = kMeterFailed;
            continue;
        }
        double lumi = 0, x = 0, y = 0;
        done = ParseMeasureReply(reply.Text(), lumi, x, y);
        // Zeros land here when the reply did not parse; the flags keep ReadLvXy from handing them
        // out.
        m_dLumi = lumi;
        m_dX = x;
        m_dY = y;
        code = done ? kMeterOk : kMeterFailed;
    }
    m_bMeasuring = false;
    if (done) {
        // Raised before the callback, which may read the values at once.
        m_bMeasureSucced = true;
        m_bReaded = true;
        watchers->NotifyMeasureFinish();
        return;
    }
    if (lost) {
        // Only a lost port ends the connected state; a measurement that merely failed leaves it up
        // for another try.
        m_bConnected = false;
        code = kMeterPortLost;
    }
    m_bMeasureSucced = false;
    m_bReaded = false;
    watchers->NotifyMeasureFailed(code);
}

unsigned long CLumavexCas40::ReadLvXy(double& lumi, double& x, double& y) {
    return CachedLvXy(m_dLumi, m_dX, m_dY, lumi, x, y);
}

double CLumavexCas40::ReadLastestData() {
    return LatestLuminance(-1);
}

unsigned long CLumavexCas40::MeasurementDataRead(char**, int, int, int) {
    // No command is sent and no buffer handed out.
    return 1;
}

unsigned long CLumavexCas40::RegisterWatcher(IMinoltaWatcher*) {
    return kMeterNoWatchers;
}

unsigned long CLumavexCas40::UnregisterWatcher(IMinoltaWatcher*) {
    return kMeterNoWatchers;
}

void CLumavexCas40::SetLimitTimes(int times) {
    // Zero or a negative limit becomes 1, so a measurement makes at least one attempt.
    m_nLimitTimes = times < 1 ? 1 : times;
}

unsigned long CLumavexCas40::ZeroCalibrate() {
    return kMeterNotAvailable;
}
