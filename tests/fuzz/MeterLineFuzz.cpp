// Bytes arriving on the meter line, through the command layer's read (pieces
// collected until the line goes quiet, the reply cut to its buffer) and every
// driver's reply reader. The line is a pseudo-terminal; waits are short real
// ones.
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <QByteArray>
#include <QSerialPort>
#include <cstdint>
#include <cstdlib>

#include "ChromameterCommand.h"
#include "ChromameterDetector.h"
#include "ChromameterWuHanJingCe.h"
#include "Lumavex.h"
#include "LumavexCas40.h"
#include "LuminanceMeter.h"
#include "MeterClock.h"
#include "PhotoResearch.h"
#include "SerialLineLock.h"

namespace {

// Waits a few milliseconds whatever the protocol asks, so that a run stays
// fast; quiet is a quiet line.
class CShortClock : public CMeterClock {
public:
    bool WaitForData(QSerialPort& port, int) override { return port.waitForReadyRead(5); }
};

int Line() {
    static const int master = [] {
        const int m = posix_openpt(O_RDWR | O_NOCTTY);
        if (m < 0 || grantpt(m) != 0 || unlockpt(m) != 0) std::abort();
        const char* slave = ptsname(m);
        fenxtest::WaitUntilSerialLineFree(QString::fromLocal8Bit(slave));
        // Kept open so the line never hangs up between runs.
        const int s = open(slave, O_RDWR | O_NOCTTY);
        termios tio{};
        tcgetattr(s, &tio);
        cfmakeraw(&tio);
        tcsetattr(s, TCSANOW, &tio);
        fcntl(m, F_SETFL, fcntl(m, F_GETFL) | O_NONBLOCK);
        static CShortClock clock;
        SetMeterClock(&clock);
        CSerialPort& port = CChromameterDetector::GetInstance()->SerialPort();
        if (!port.Open(QString::fromLocal8Bit(slave), 9600, QSerialPort::NoParity, 8,
                       QSerialPort::OneStop, QSerialPort::NoFlowControl, false)) {
            std::abort();
        }
        return m;
    }();
    return master;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int master = Line();
    // What the terminal does not take at once is what a meter could not
    // send either.
    if (size > 0 && write(master, data, size) < 0) return 0;
    CChromameterCommand cmd;
    char* reply = nullptr;
    int length = 0;
    if (cmd.Read(&reply, length, 1, 5)) {
        const QByteArray text(reply);
        const QByteArray whole(reply, kMeterReplyBufferSize);
        CM_ERROR_ENCODE(reply);
        CLumavex::ParseDataReply(reply);
        CLumavex::IsMeasureDone(reply, length);
        double lumi = 0, x = 0, y = 0;
        CLumavexCas40::ParseMeasureReply(text, lumi, x, y);
        CChromameterWuHanJingCe::ParseMeasureReply(text, lumi, x, y);
        CLuminanceMeter::StatusOf(whole);
        CLuminanceMeter::LuminanceOf(whole);
        static CPhotoResearch pr655;
        pr655.DealResultData(reply, "M1\n");
    }
    CChromameterDetector::ReleaseBuf(&reply);
    // Nothing of this input is left for the next.
    CChromameterDetector::GetInstance()->SerialPort().Discard();
    return 0;
}
