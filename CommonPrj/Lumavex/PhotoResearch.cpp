/*
 * Talks to a meter with short text commands and comma-separated replies. Connect switches it to
 * remote mode, Measure starts RunMeasurement on its own thread, and DealResultData stores the
 * parsed values in m_dLumi, m_dX and m_dY. The outcome reaches the user through watcher callbacks,
 * after which ReadLvXy hands out the stored values. m_bMeasureSucced and m_bReaded together mark
 * those values as valid.
 */
#include "PhotoResearch.h"

#include <QByteArray>
#include <cstdlib>
#include <cstring>

#include "ChromameterCommand.h"
#include "ChromameterDetector.h"
#include "MeterExchange.h"
#include "MinoltaVistor.h"
#include "SerialPort.h"

namespace {

const char kRemote[] = "PHOTO";
const char kQuit[] = "Q";
const char kMeasure[] = "M1\n";
const char kData[] = "D1\n";
const char kRemoteReply[] = " REMOTE MODE";
constexpr int kWaitMs = 300;
constexpr int kMeasureWaitMs = 1000;

}  // namespace

CPhotoResearch::CPhotoResearch() : IMinolta(kMeterNone) {}

CPhotoResearch::~CPhotoResearch() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The thread's work uses this object, so it must end before the members go.
    m_thread.Join();
}

// Sends one character at a time, so "PHOTO" takes five sends; the closing zero is not sent. A
// failure midway leaves the earlier characters on the line.
unsigned long CPhotoResearch::SendData(const char* text) {
    if (text == nullptr || *text == '\0') return kMeterFailed;
    CChromameterCommand cmd;
    for (const char* c = text; *c != '\0'; ++c) {
        if (!cmd.Send(c, 1)) return kMeterFailed;
    }
    return kMeterOk;
}

unsigned long CPhotoResearch::Connect() {
    const unsigned long rc = SendData(kRemote);
    if (rc != kMeterOk) return rc;
    const SMeterReply reply = CMeterExchange::Read(2, kWaitMs);
    if (!reply.read || !reply.Text().startsWith(kRemoteReply)) return kMeterFailed;
    CMinoltaVistor::GetInstance()->NotifyConnected();
    m_bConnected = true;
    return kMeterOk;
}

unsigned long CPhotoResearch::Disconnect() {
    // A measurement thread still reading gives the line up at once.
    CSerialPort::CClaim claim;
    const unsigned long rc = SendData(kQuit);
    if (rc != kMeterOk) return rc;
    m_bConnected = false;
    CMinoltaVistor::GetInstance()->NotifyDisconnected();
    CChromameterDetector::GetInstance()->SerialPort().Reset();
    return kMeterOk;
}

unsigned long CPhotoResearch::Measure() {
    // The lock makes testing and setting m_bMeasuring one step, so two callers cannot both start a
    // measurement.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bConnected || m_bMeasuring) return kMeterFailed;
    // Cleared before the thread starts, so the previous result no longer counts as current.
    m_bMeasureSucced = false;
    m_bReaded = false;
    m_bMeasuring = true;
    m_thread.Start([this] { RunMeasurement(); });
    return kMeterOk;
}

void CPhotoResearch::RunMeasurement() {
    CMinoltaVistor* watchers = CMinoltaVistor::GetInstance();
    bool done = false;
    if (SendData(kMeasure) == kMeterOk) {
        for (int i = 0; i < m_nLimitTimes; ++i) {
            const SMeterReply reply = CMeterExchange::Read(1, kMeasureWaitMs);
            // Only silence leads to another read; the first reply settles the result, good or bad,
            // and M1 is not sent again.
            if (!reply.read) continue;
            done = DealResultData(reply.Text().constData(), kMeasure) == kMeterOk;
            break;
        }
    }
    // Cleared before the callbacks, so a watcher may call Measure again from inside one.
    m_bMeasuring = false;
    if (done) {
        // Set before the callback, so a watcher calling ReadLvXy there gets the stored values
        // without another exchange.
        m_bMeasureSucced = true;
        m_bReaded = true;
        watchers->NotifyMeasureFinish();
        return;
    }
    m_bMeasureSucced = false;
    m_bReaded = false;
    watchers->NotifyMeasureFailed(kMeterFailed);
}

// Takes "00000,0,123.4,0.3127,0.3290" apart at commas 5, 7, 13 and 20: the first field must be
// "00000", the second is skipped, then come luminance, x and y. Fewer than four commas is a
// failure, and a failure leaves the stored values alone. The command is only checked for being
// non-empty.
unsigned long CPhotoResearch::DealResultData(const char* reply, const char* command) {
    if (reply == nullptr || *reply == '\0' || command == nullptr || *command == '\0') {
        return kMeterFailed;
    }
    const QByteArray text(reply);
    int commas[4];
    int from = 0;
    for (int& c : commas) {
        c = text.indexOf(',', from);
        if (c < 0) return kMeterFailed;
        from = c + 1;
    }
    if (text.left(commas[0]) != "00000") return kMeterFailed;
    const QByteArray lumi = text.mid(commas[1] + 1, commas[2] - commas[1] - 1);
    const QByteArray x = text.mid(commas[2] + 1, commas[3] - commas[2] - 1);
    // The last field runs to the end of the text; strtod stops at a line end or anything else that
    // is not part of the number.
    const QByteArray y = text.mid(commas[3] + 1);
    m_dLumi = std::strtod(lumi.constData(), nullptr);
    m_dX = std::strtod(x.constData(), nullptr);
    m_dY = std::strtod(y.constData(), nullptr);
    return kMeterOk;
}

unsigned long CPhotoResearch::ReadLvXy(double& lumi, double& x, double& y) {
    // Without a valid measurement the meter is asked with D1. That does not set the flags, so the
    // next call asks again.
    if (!(m_bMeasureSucced && m_bReaded)) {
        const unsigned long rc = SendData(kData);
        if (rc != kMeterOk) return rc;
        const SMeterReply reply = CMeterExchange::Read(3, kWaitMs);
        if (!reply.read || DealResultData(reply.Text().constData(), kData) != kMeterOk) {
            return kMeterFailed;
        }
    }
    lumi = m_dLumi;
    x = m_dX;
    y = m_dY;
    return kMeterOk;
}

double CPhotoResearch::ReadLastestData() {
    return LatestLuminance(0);
}

unsigned long CPhotoResearch::RegisterWatcher(IMinoltaWatcher*) {
    return kMeterNoWatchers;
}

unsigned long CPhotoResearch::UnregisterWatcher(IMinoltaWatcher*) {
    return kMeterNoWatchers;
}

unsigned long CPhotoResearch::ReadMeasureData(double&, double&, double&, double&, double&, double&,
                                              double&) {
    return kMeterNotAvailable;
}

unsigned long CPhotoResearch::ReadSpectralData(std::vector<float>&, int&, int&) {
    return kMeterNotAvailable;
}

// Sets how many reads RunMeasurement makes while waiting for a reply; with zero or less it makes
// none and the measurement fails.
void CPhotoResearch::SetLimitTimes(int times) {
    m_nLimitTimes = times;
}

unsigned long CPhotoResearch::ZeroCalibrate() {
    return kMeterNotAvailable;
}
