#include "ChromameterCommand.h"

#include <QByteArray>
#include <cstring>

#include "ChromameterDetector.h"
#include "MeterClock.h"
#include "SerialPort.h"

namespace {

struct SStatusRow {
    const char* prefix;
    long code;
};

constexpr SStatusRow kStatusTable[] = {
    {"OK00", 0},  {"ER00", 1},  {"ER02", 2},  {"ER05", 5},  {"ER10", 10},
    {"ER17", 17}, {"ER20", 20}, {"ER30", 30}, {"ER51", 51}, {"ER52", 52},
    {"ER71", 71}, {"ER81", 81}, {"ER82", 82}, {"ER83", 83}, {"ER99", 99},
};

constexpr int kWriteWaitMs = 300;

}  // namespace

bool CChromameterCommand::Send(const char* command, int length) {
    if (command == nullptr || length <= 0) return false;
    CSerialPort& port = CChromameterDetector::GetInstance()->SerialPort();
    std::lock_guard<std::recursive_mutex> line(CSerialPort::LineMutex());
    // A thread ending the meter's use has the line to itself.
    if (CSerialPort::IsClaimedElsewhere()) return false;
    const qint64 accepted = port.WriteQuietly(command, length);
    port.waitForBytesWritten(kWriteWaitMs);
    if (accepted > 0) GetMeterClock().OnSent(accepted);
    return accepted == length;
}

namespace {

// The rest of a reply that began: more bytes within the gap belong to it, up
// to the size limit and, so that a meter that keeps sending cannot stretch
// it, for no longer than limitMs after its first byte.
void CollectReply(CSerialPort& port, IMeterClock& clock, QByteArray& received, int limitMs) {
    const int64_t end = clock.NowMs() + limitMs;
    while (received.size() < kMeterReplyLimit) {
        const int64_t left = end - clock.NowMs();
        if (left <= 0) break;
        if (!clock.WaitForData(port, static_cast<int>(qMin<int64_t>(kMeterInterByteGapMs, left))))
            break;
        const QByteArray more = port.read(kMeterReplyLimit - received.size());
        if (more.isEmpty()) break;
        received += more;
    }
}

}  // namespace

bool CChromameterCommand::Read(char** reply, int& length, int tries, int waitMs) {
    char* buffer = new char[kMeterReplyBufferSize]();
    if (reply != nullptr) {
        *reply = buffer;
    } else {
        delete[] buffer;
        buffer = nullptr;
    }
    CSerialPort& port = CChromameterDetector::GetInstance()->SerialPort();
    std::lock_guard<std::recursive_mutex> line(CSerialPort::LineMutex());
    IMeterClock& clock = GetMeterClock();
    QByteArray received;
    bool gone = false;
    for (int i = 0; i < tries && received.isEmpty() && !gone; ++i) {
        // The wait goes in short slices: a port closed or a line claimed by
        // another thread meanwhile ends the read at the next one, not after
        // the whole wait.
        int waited = 0;
        for (;;) {
            if (!port.isOpen() || CSerialPort::IsClaimedElsewhere()) {
                gone = true;
                break;
            }
            const int slice = qMin(kMeterReadSliceMs, qMax(waitMs - waited, 0));
            if (clock.WaitForData(port, slice)) {
                received = port.readAll();
                if (!received.isEmpty()) {
                    CollectReply(port, clock, received, waitMs);
                } else if (!port.IsPortConnect()) {
                    port.clear(QSerialPort::AllDirections);
                    port.close();
                    gone = true;
                }
                break;
            }
            // Qt reports a hang-up as a failed wait with a read error rather
            // than as data that never comes: the adapter is gone either way.
            if (port.isOpen() && !port.IsPortConnect()) {
                port.clear(QSerialPort::AllDirections);
                port.close();
                gone = true;
                break;
            }
            waited += slice;
            if (waited >= waitMs) break;
        }
    }
    if (received.isEmpty()) return false;
    length = received.size();
    if (buffer != nullptr) {
        const int copied = qMin(received.size(), kMeterReplyBufferSize - 1);
        std::memcpy(buffer, received.constData(), static_cast<size_t>(copied));
    }
    return true;
}

long CM_ERROR_ENCODE(char* reply) {
    if (reply == nullptr) return 100;
    for (const SStatusRow& row : kStatusTable) {
        if (std::strncmp(reply, row.prefix, 4) == 0) return row.code;
    }
    return 100;
}
