/*
 * Identifies the meter, switches it to remote mode, measures on a separate thread and reads
 * results back as text. Measure starts RunMeasurement, which waits for the final acknowledgement,
 * sets the result flags and tells the watchers; the values stay in the meter until a caller
 * fetches them. The data readers all go through MeasurementDataRead and free the buffer it hands
 * them. A disconnection or the destructor ends a running measurement through m_bLeaving or
 * m_bAbort.
 */
#include "Lumavex.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ChromameterCommand.h"
#include "ChromameterDetector.h"
#include <QByteArray>

#include "MeterExchange.h"
#include "MinoltaVistor.h"
#include "SerialPort.h"

namespace {

const char kIdentify[] = "STR,4\r";
const char kRemoteOn[] = "RMTS,1\r\n";
const char kRemoteOff[] = "RMTS,0\r\n";
const char kMeasure[] = "MEAS,1\r\n";

constexpr int kShortWaitMs = 300;
// With the default limit of 30 reads, 10 tries of 1000 ms each let a measurement take about 300
// seconds.
constexpr int kMeasureTries = 10;
constexpr int kMeasureWaitMs = 1000;
constexpr int kDataReads = 10;
constexpr int kDataTries = 10;
constexpr int kDataWaitMs = 3000;

}  // namespace

CLumavex::CLumavex() : IMinolta(kMeterCs2000) {}

CLumavex::~CLumavex() {
    // Set before the join: the loop looks at it ahead of each read, so the wait lasts no longer
    // than the read under way.
    m_bAbort = true;
    m_thread.Join();
}

unsigned long CLumavex::Connect() {
    const SMeterReply id = CMeterExchange::Run(kIdentify, 6, 3, kShortWaitMs);
    bool identified = false;
    if (id.sent && id.read) {
        // A reply without ER00 ends the attempt before remote mode is touched. Silence does not:
        // the remote command is still sent, and its answer decides whether remote mode must be
        // switched off again.
        if (!id.Text().contains("ER00")) return kMeterFailed;
        identified = true;
    }
    const SMeterReply remote = CMeterExchange::Run(kRemoteOn, 8, 2, kShortWaitMs);
    if (!remote.sent || !remote.read || !remote.IsAck()) return kMeterFailed;
    if (!identified) {
        // Remote mode answered but the meter did not say who it is: leave it
        // as it was and let the detection try the next kind.
        LeaveRemoteMode();
        return kMeterFailed;
    }
    CMinoltaVistor::GetInstance()->NotifyConnected();
    m_bConnected = true;
    return kMeterOk;
}

void CLumavex::LeaveRemoteMode() {
    CMeterExchange::Run(kRemoteOff, 8, 2, kShortWaitMs);
    m_bConnected = false;
}

unsigned long CLumavex::Disconnect() {
    // A measurement thread still reading gives the line up at once and ends
    // as failed, not as a lost adapter.
    m_bLeaving = true;
    // Claimed after m_bLeaving is set: when a read is cut short, RunMeasurement checks that flag
    // before it asks whether the port is still connected.
    CSerialPort::CClaim claim;
    const unsigned long rc = Farewell(kRemoteOff, 8);
    CChromameterDetector::GetInstance()->SerialPort().Reset();
    return rc;
}

unsigned long CLumavex::Measure() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The flag is tested and raised under the lock, before the thread starts, so of two callers at
    // once only one gets a measurement.
    if (m_bMeasuring) return kMeterFailed;
    m_bMeasureSucced = false;
    m_bMeasuring = true;
    // Left up by an earlier disconnection, it would end the new run at its first read without a
    // reply.
    m_bLeaving = false;
    m_thread.Start([this] { RunMeasurement(); });
    return kMeterOk;
}

void CLumavex::RunMeasurement() {
    CMinoltaVistor* watchers = CMinoltaVistor::GetInstance();
    CSerialPort& port = CChromameterDetector::GetInstance()->SerialPort();
    CChromameterCommand cmd;
    unsigned long code = kMeterFailed;
    bool done = false;
    if (!cmd.Send(kMeasure, 8)) {
        if (port.IsPortConnect()) {
            code = kMeterFailed;
        } else {
            port.Close();
            code = kMeterPortLost;
        }
    } else {
        // The command went out once; the loop only reads. Replies other than the final
        // acknowledgement are dropped and the next one is awaited.
        for (int i = 0; i < m_nLimitTimes && !m_bAbort; ++i) {
            char* buffer = nullptr;
            int size = 0;
            const bool got = cmd.Read(&buffer, size, kMeasureTries, kMeasureWaitMs);
            if (got) done = IsMeasureDone(buffer, size);
            CChromameterDetector::ReleaseBuf(&buffer);
            if (done) break;
            // An adapter pulled mid-measurement: said at once, not after the
            // remaining reads.
            if (!got && m_bLeaving) break;
            if (!got && !port.IsPortConnect()) {
                port.Close();
                code = kMeterPortLost;
                break;
            }
        }
    }
    m_bMeasuring = false;
    // The new values have not been fetched yet: with this flag down, the next ReadLvXy asks the
    // meter instead of giving the cached ones.
    m_bReaded = false;
    if (done) {
        m_bMeasureSucced = true;
        watchers->NotifyMeasureFinish();
    } else {
        m_bMeasureSucced = false;
        watchers->NotifyMeasureFailed(code);
    }
}

bool CLumavex::IsMeasureDone(const char* reply, int length) {
    // "OK00\r\n" (6 bytes) passes, as does a 10-byte reply that begins with it. "OK00,5\r\n" has 8
    // bytes and does not, so the caller reads on.
    if (reply == nullptr || (length != 6 && length != 10)) return false;
    return std::memcmp(reply, "OK00\r\n", 6) == 0;
}

// Sends one data command and passes the acknowledged reply to the caller, who must free it with
// ReleaseBuf; on other paths the buffer is freed here. A null reply pointer still sends the
// command but ends in kMeterFailed.
unsigned long CLumavex::MeasurementDataRead(char** reply, int a, int b, int c) {
    char command[64];
    // Arguments 2, 0, 2 give "MEDR,2,0,2\r\n", 12 bytes. Three numbers of 11 characters make 42,
    // so the buffer holds any arguments.
    const int length = std::snprintf(command, sizeof command, "MEDR,%d,%d,%d\r\n", a, b, c);
    m_bReaded = false;
    CChromameterCommand cmd;
    if (length <= 0 || !cmd.Send(command, length)) return kMeterFailed;
    CSerialPort& port = CChromameterDetector::GetInstance()->SerialPort();
    for (int i = 0; i < kDataReads; ++i) {
        char* buffer = nullptr;
        int size = 0;
        const bool got = cmd.Read(&buffer, size, kDataTries, kDataWaitMs);
        // The first reply settles the call, as data or as failure. Only silence leads to another
        // read, and the command is not sent again.
        if (got) {
            const bool ack = CM_ERROR_ENCODE(buffer) == 0;
            if (ack && reply != nullptr) {
                *reply = buffer;
                m_bReaded = true;
                return kMeterOk;
            }
            CChromameterDetector::ReleaseBuf(&buffer);
            return kMeterFailed;
        }
        CChromameterDetector::ReleaseBuf(&buffer);
        if (!port.IsPortConnect()) {
            port.Close();
            return kMeterPortLost;
        }
    }
    return kMeterFailed;
}

std::vector<double> CLumavex::ParseDataReply(const char* reply) {
    std::vector<double> values;
    if (reply == nullptr) return values;
    const QList<QByteArray> fields = QByteArray(reply).split(',');
    // Starts at 1 to pass over the status: "OK00,1.5,2.5\r\n" gives 1.5 and 2.5. A reply without a
    // comma gives an empty list, a field without a number gives 0.
    for (int i = 1; i < fields.size(); ++i) {
        // strtod skips leading blanks and stops at the line end.
        values.push_back(std::strtod(fields[i].constData(), nullptr));
    }
    return values;
}

unsigned long CLumavex::ReadLvXy(double& lumi, double& x, double& y) {
    // After a good measurement whose data has been read, the cached values are given without an
    // exchange.
    if (m_bMeasureSucced && m_bReaded) {
        lumi = m_dLumi;
        x = m_dX;
        y = m_dY;
        return kMeterOk;
    }
    char* reply = nullptr;
    const unsigned long rc = MeasurementDataRead(&reply, 2, 0, 2);
    if (rc != kMeterOk || reply == nullptr) {
        CChromameterDetector::ReleaseBuf(&reply);
        return kMeterFailed;
    }
    const std::vector<double> values = ParseDataReply(reply);
    CChromameterDetector::ReleaseBuf(&reply);
    if (values.size() < 3) return kMeterFailed;
    // The reply carries x, y, luminance in that order, unlike the parameters. The outputs are
    // written only here, so a failure leaves the caller's presets.
    m_dX = x = values[0];
    m_dY = y = values[1];
    m_dLumi = lumi = values[2];
    return kMeterOk;
}

double CLumavex::ReadLastestData() {
    return LatestLuminance(-1);
}

unsigned long CLumavex::ReadMeasureData(double& v0, double& v1, double& v2, double& v3, double& v4,
                                        double& v5, double& v6) {
    char* reply = nullptr;
    const unsigned long rc = MeasurementDataRead(&reply, 2, 0, 0);
    if (rc != kMeterOk || reply == nullptr) {
        CChromameterDetector::ReleaseBuf(&reply);
        return kMeterFailed;
    }
    const std::vector<double> values = ParseDataReply(reply);
    CChromameterDetector::ReleaseBuf(&reply);
    // Index 11 is the highest one used, hence twelve values. The luminance, x and y among them
    // also refresh the cache that ReadLvXy serves.
    if (values.size() < 12) return kMeterFailed;
    v0 = values[2];
    v1 = values[3];
    v2 = values[4];
    v3 = values[1];
    v4 = values[5];
    v5 = values[6];
    v6 = values[11];
    m_dLumi = values[1];
    m_dX = values[5];
    m_dY = values[6];
    m_dExtra[0] = values[2];
    m_dExtra[1] = values[3];
    m_dExtra[2] = values[4];
    m_dExtra[3] = values[11];
    return kMeterOk;
}

unsigned long CLumavex::ReadSpectralData(std::vector<float>& values, int& first, int& last) {
    first = 380;
    last = 780;
    values.clear();
    // Four blocks are appended in order. If one fails, its code is returned and the blocks before
    // it stay in the list, so the values count as complete only with kMeterOk.
    for (int k = 1; k <= 4; ++k) {
        char* reply = nullptr;
        const unsigned long rc = MeasurementDataRead(&reply, 1, 0, k);
        if (rc != kMeterOk || reply == nullptr) {
            CChromameterDetector::ReleaseBuf(&reply);
            return rc == kMeterOk ? kMeterFailed : rc;
        }
        for (double v : ParseDataReply(reply)) values.push_back(static_cast<float>(v));
        CChromameterDetector::ReleaseBuf(&reply);
    }
    return kMeterOk;
}

// Registration is refused here; events go out through CMinoltaVistor.
unsigned long CLumavex::RegisterWatcher(IMinoltaWatcher*) {
    return kMeterNoWatchers;
}

unsigned long CLumavex::UnregisterWatcher(IMinoltaWatcher*) {
    return kMeterNoWatchers;
}

void CLumavex::SetLimitTimes(int times) {
    m_nLimitTimes = times;
}

unsigned long CLumavex::ZeroCalibrate() {
    return kMeterNotAvailable;
}
