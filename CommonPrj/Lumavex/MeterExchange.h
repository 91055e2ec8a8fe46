#pragma once
// One command and its reply through the command layer, with the reply
// buffer already freed: what every driver does for each exchange.
#include <QByteArray>
#include <QDateTime>

#include "LumavexExport.h"

struct SMeterReply {
    bool sent = false;
    bool read = false;
    int length = 0;     // bytes received
    QByteArray buffer;  // the whole reply buffer, zero-filled after the reply

    // The reply as text, up to its first zero byte.
    QByteArray Text() const { return QByteArray(buffer.constData()); }
    // Status 0 ("OK00") of the reply.
    bool IsAck() const;
};

class LUMAVEX_EXPORT CMeterExchange {
public:
    // Sends, then reads when the send went through.
    static SMeterReply Run(const char* command, int length, int tries, int waitMs);
    static SMeterReply Read(int tries, int waitMs);
    // "ZRC,1,yyyy,MM,dd,hh,mm,ss\n": the date line of the text command sets.
    static QByteArray DateLine(const QDateTime& now);
};
