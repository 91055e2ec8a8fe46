/*
 * Drives a serial luminance meter whose requests and replies are binary frames, with the requests
 * built from one table. Connect, Disconnect and Measure hand their frames to DoExcute, which
 * compares each reply byte for byte with a template. A reading takes two calls in order: Measure
 * starts it, then ReadLastestData polls the status and decodes the number from the data reply.
 * Polling reports through m_bMeasuring and m_bMeasureSucced, which ReadLastestData resets before
 * each attempt. Watchers are told through the shared CMinoltaVistor list.
 */
#include "LuminanceMeter.h"

#include <QtEndian>
#include <cstring>

#include "ChromameterCommand.h"
#include "ChromameterDetector.h"
#include "MeterClock.h"
#include "MeterExchange.h"
#include "MinoltaVistor.h"
#include "SerialPort.h"

namespace {

constexpr int kWaitMs = 300;
constexpr int kStatusWaitMs = 200;
// Both offsets count from the first byte of the reply's tag.
constexpr int kStatusOffset = 36;
constexpr int kLumiOffset = 46;
constexpr int kStatusMeasuring = 559;
constexpr int kStatusDone = 558;
constexpr int kAfterPollingMs = 100;
constexpr int kNoValue = -1;

// CommandFrame uses EFrame as the index into kCommands, so the rows must keep the order of the
// enum. Seven slots hold the longest row, six values and the end mark; a short row without the
// mark would send its unused slots as zero words.
struct SFrameRow {
    const char* tag;
    int values[7];  // kNoValue ends the list
};

// Values after the tag, without the checksum.
constexpr SFrameRow kCommands[] = {
    {"INIG", {4, 4, 1, 1, 0, kNoValue}},    {"COMS", {8, 8, 1, 1, 2, 0, kNoValue}},
    {"COMS", {8, 8, 1, 1, 1, 0, kNoValue}}, {"MEAS", {8, 8, 1, 1, 0, 1, kNoValue}},
    {"STSG", {4, 4, 1, 1, 1, kNoValue}},    {"MSCG", {4, 4, 1, 1, 0, kNoValue}},
    {"MSCG", {0, 0, 2, 4, kNoValue}},       {"MSCG", {0, 0, 3, 4, kNoValue}},
    {"MSCG", {0, 0, 4, 4, kNoValue}},
};

void AppendWord(QByteArray& frame, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    frame.append(bytes, 4);
}

// The tag, one word, "OK  ", then words.
QByteArray Template(const char* tag, quint32 first, std::initializer_list<quint32> rest) {
    QByteArray frame(tag, 4);
    AppendWord(frame, first);
    frame.append("OK  ", 4);
    for (quint32 v : rest) AppendWord(frame, v);
    // The init template has 28 bytes of content (tag, word, "OK  ", four words), so 172 zeros
    // follow and take part in the comparison.
    frame.append(CLuminanceMeter::kTemplateSize - frame.size(), '\0');
    return frame;
}

}  // namespace

CLuminanceMeter::CLuminanceMeter() : IMinolta(kMeterLuminance) {}

QByteArray CLuminanceMeter::CommandFrame(EFrame frame) {
    const SFrameRow& row = kCommands[frame];
    QByteArray bytes(row.tag, 4);
    for (int v : row.values) {
        if (v == kNoValue) break;
        AppendWord(bytes, static_cast<quint32>(v));
    }
    // The sum covers tag and values as unsigned bytes, since a plain char may be negative. For
    // kInit the letters give 73+78+73+71 = 295 and the words 10, so 305 is appended as 31 01 00 00
    // (hex); the zeros added afterwards would not change it.
    quint32 sum = 0;
    for (char c : bytes) sum += static_cast<quint8>(c);
    AppendWord(bytes, sum);
    bytes.append(kCommandSize - bytes.size(), '\0');
    return bytes;
}

QByteArray CLuminanceMeter::ReplyTemplate(EFrame frame) {
    switch (frame) {
        case kInit:
            return Template("INIG", 52, {0, 52, 1, 1});
        case kLeave1:
        case kLeave2:
            return Template("COMS", 4, {0, 4, 1, 1, 1});
        case kMeasureFrame:
            return Template("MEAS", 4, {0, 4, 1, 1});
        case kData0:
            return Template("MSCG", 128, {0, 508, 1});
        // The status frame is judged by StatusOf instead, and the replies to data 1 to 3 are not
        // compared at all.
        default:
            return QByteArray();
    }
}

int CLuminanceMeter::StatusOf(const QByteArray& reply) {
    // The status word ends at byte 40, so a shorter piece is turned away before it is read.
    if (reply.size() < kStatusOffset + 4 || !reply.startsWith("STSG")) return -1;
    return static_cast<int>(qFromLittleEndian<qint32>(reply.constData() + kStatusOffset));
}

// Returns 0 when there is no value: the reply is too short, or its first 200 bytes are just the
// bare template.
double CLuminanceMeter::LuminanceOf(const QByteArray& reply) {
    const QByteArray templ = ReplyTemplate(kData0);
    if (reply.size() < kLumiOffset + 8) return 0;
    if (reply.left(kTemplateSize) == templ) return 0;
    // Byte 46 is no aligned address for a double, so the eight bytes are first read as a
    // little-endian integer and then copied bit for bit.
    const quint64 bits = qFromLittleEndian<quint64>(reply.constData() + kLumiOffset);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Stops at the first exchange that fails, so later commands are not sent. Both arrays must hold
// count entries.
unsigned long CLuminanceMeter::DoExcute(const QByteArray* commands, const QByteArray* templates,
                                        int count) {
    for (int i = 0; i < count; ++i) {
        const SMeterReply reply =
            CMeterExchange::Run(commands[i].constData(), commands[i].size(), 3, kWaitMs);
        if (!reply.sent || !reply.read) return kMeterFailed;
        // The buffer is zero-filled behind the received bytes, so a reply of only 28 bytes can
        // still equal a 200-byte template.
        if (reply.buffer.left(kTemplateSize) != templates[i]) return kMeterFailed;
    }
    return kMeterOk;
}

// The init frame must be answered correctly twice before the meter counts as connected. The flag
// is set ahead of the callbacks, so watchers already see the new state.
unsigned long CLuminanceMeter::Connect() {
    const QByteArray commands[] = {CommandFrame(kInit), CommandFrame(kInit)};
    const QByteArray templates[] = {ReplyTemplate(kInit), ReplyTemplate(kInit)};
    const unsigned long rc = DoExcute(commands, templates, 2);
    if (rc != kMeterOk) return rc;
    m_bConnected = true;
    CMinoltaVistor::GetInstance()->NotifyConnected();
    return kMeterOk;
}

unsigned long CLuminanceMeter::Disconnect() {
    // A measurement thread still reading gives the line up at once.
    CSerialPort::CClaim claim;
    const QByteArray commands[] = {CommandFrame(kInit), CommandFrame(kLeave1),
                                   CommandFrame(kLeave2)};
    const QByteArray templates[] = {ReplyTemplate(kInit), ReplyTemplate(kLeave1),
                                    ReplyTemplate(kLeave2)};
    const unsigned long rc = DoExcute(commands, templates, 3);
    if (rc == kMeterOk) {
        m_bConnected = false;
        CMinoltaVistor::GetInstance()->NotifyDisconnected();
    }
    // The port is reset whether or not the meter accepted the leave frames; rc still tells the
    // caller which it was.
    CChromameterDetector::GetInstance()->SerialPort().Reset();
    return rc;
}

// Waits only for the reply to the measure command; the status is polled later, in ReadLastestData.
unsigned long CLuminanceMeter::Measure() {
    const QByteArray command = CommandFrame(kMeasureFrame);
    const QByteArray templ = ReplyTemplate(kMeasureFrame);
    if (DoExcute(&command, &templ, 1) == kMeterOk) {
        CMinoltaVistor::GetInstance()->NotifyMeasureFinish();
        return kMeterOk;
    }
    CMinoltaVistor::GetInstance()->NotifyMeasureFailed(kMeterFailed);
    return kMeterFailed;
}

// Each round sends one status request and reads up to twice, ending when a finished status was
// seen. The caller must clear m_bMeasureSucced first, or the first round would return success on
// the old flag.
unsigned long CLuminanceMeter::Polling() {
    IMeterClock& clock = GetMeterClock();
    const QByteArray status = CommandFrame(kStatus);
    const int64_t start = clock.NowMs();
    CChromameterCommand cmd;
    for (;;) {
        if (!cmd.Send(status.constData(), status.size())) return kMeterFailed;
        for (int i = 0; i < 2; ++i) {
            const SMeterReply reply = CMeterExchange::Read(3, kStatusWaitMs);
            if (!reply.read) break;
            // The meter may send both of its status replies at once; the
            // command layer then hands them over joined in one read.
            const QByteArray got = reply.buffer.left(reply.length);
            // Cutting the data at each tag makes StatusOf's offset count from that reply: with
            // tags at 0 and 44, the status words are read at 36 and 80. A tag with fewer than 40
            // bytes behind it yields -1 and changes nothing.
            for (int at = got.indexOf("STSG"); at >= 0; at = got.indexOf("STSG", at + 4)) {
                const int word = StatusOf(got.mid(at));
                if (word == kStatusMeasuring) {
                    m_bMeasuring = true;
                } else if (word == kStatusDone) {
                    m_bMeasuring = false;
                    m_bMeasureSucced = true;
                }
            }
        }
        if (m_bMeasureSucced) return kMeterOk;
        // A meter that stops answering would keep this polling for ever.
        if (clock.NowMs() - start >= kPollingLimitMs) return kMeterFailed;
    }
}

// Blocks the caller: with a silent meter both attempts can run to the 60-second limit, about two
// minutes together. Returns -1 when an exchange fails.
double CLuminanceMeter::ReadLastestData() {
    for (int i = 0; i < 2; ++i) {
        m_bMeasuring = true;
        m_bMeasureSucced = false;
        const unsigned long rc = Polling();
        GetMeterClock().SleepMs(kAfterPollingMs);
        // Success ends the attempts early; after two failures data 0 is still requested, and its
        // reply decides the result.
        if (rc == kMeterOk) break;
    }
    const QByteArray data0 = CommandFrame(kData0);
    const SMeterReply reply = CMeterExchange::Run(data0.constData(), data0.size(), 3, kWaitMs);
    if (!reply.sent || !reply.read) return -1;
    const double lumi = LuminanceOf(reply.buffer);
    CChromameterCommand cmd;
    // These frames are only sent, with no read after them, but a failed send discards the
    // luminance already decoded.
    for (EFrame frame : {kData1, kData2, kData3}) {
        const QByteArray bytes = CommandFrame(frame);
        if (!cmd.Send(bytes.constData(), bytes.size())) return -1;
    }
    return lumi;
}

// The arguments stay untouched, so callers must check the return code before using them.
unsigned long CLuminanceMeter::ReadLvXy(double&, double&, double&) {
    return kMeterFailed;
}

unsigned long CLuminanceMeter::ReadSpectralData(std::vector<float>&, int&, int&) {
    return kMeterFailed;
}

unsigned long CLuminanceMeter::ReadMeasureData(double&, double&, double&, double&, double&, double&,
                                               double&) {
    return kMeterNotAvailable;
}

unsigned long CLuminanceMeter::RegisterWatcher(IMinoltaWatcher*) {
    return kMeterNoWatchers;
}

unsigned long CLuminanceMeter::UnregisterWatcher(IMinoltaWatcher*) {
    return kMeterNoWatchers;
}

unsigned long CLuminanceMeter::ZeroCalibrate() {
    return kMeterNotAvailable;
}
