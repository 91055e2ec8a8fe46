#pragma once
// The IP-list file: one entry a line, the dotted address, a comma and the
// name (which may be empty).
#include <QIODevice>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

#include "StatusboardExport.h"

class STATUSBOARD_EXPORT CIPListFile {
public:
    using Entry = QPair<QString, QString>;  // address text, name

    // Splits one line; false when it has no address.
    static bool ParseLine(const QString& line, QString& address, QString& name);
    // The address as a 32-bit value, first octet highest; 0 when unusable.
    static unsigned AddressValue(const QString& address);
    // Hands each line with a usable address to take, until the end or until
    // take has accepted maxTaken of them; answers how many it accepted.
    using TakeFn = std::function<bool(const QString& address, const QString& name)>;
    static int Read(QIODevice& device, const TakeFn& take, int maxTaken);
    // Writes the settings' entries ("address(name)") as file lines.
    static bool Write(QIODevice& device, const QStringList& entries);
};
