/*
 * Wraps the command layer so that drivers get each reply as a value and never handle its raw
 * buffer.
 */
#include "MeterExchange.h"

#include "ChromameterCommand.h"
#include "ChromameterDetector.h"

bool SMeterReply::IsAck() const {
    if (!read || buffer.size() < 4) return false;
    // CM_ERROR_ENCODE is given a writable copy, which leaves the reply itself unchanged.
    QByteArray copy = buffer;
    return CM_ERROR_ENCODE(copy.data()) == 0;
}

SMeterReply CMeterExchange::Run(const char* command, int length, int tries, int waitMs) {
    CChromameterCommand cmd;
    if (!cmd.Send(command, length)) return SMeterReply();
    SMeterReply reply = Read(tries, waitMs);
    reply.sent = true;
    return reply;
}

SMeterReply CMeterExchange::Read(int tries, int waitMs) {
    SMeterReply reply;
    CChromameterCommand cmd;
    char* buffer = nullptr;
    reply.read = cmd.Read(&buffer, reply.length, tries, waitMs);
    // The bytes must be copied before ReleaseBuf gives up the raw buffer.
    if (reply.read) reply.buffer = QByteArray(buffer, kMeterReplyBufferSize);
    CChromameterDetector::ReleaseBuf(&buffer);
    return reply;
}

QByteArray CMeterExchange::DateLine(const QDateTime& now) {
    // Without an AM/PM mark hh is the 24-hour clock, so 2 pm is sent as 14.
    return QStringLiteral("ZRC,1,%1\n")
        .arg(now.toString(QStringLiteral("yyyy,MM,dd,hh,mm,ss")))
        .toLatin1();
}
