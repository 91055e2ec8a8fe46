#include "IPListFile.h"

#include <QHostAddress>
#include <QTextStream>

namespace {
// No address line is near this long; a longer one is cut here and the rest
// passed over without being kept, so that a line without end cannot take the
// memory nor its tail be read as a line of its own.
constexpr qint64 kMaxLine = 1024;

void SkipRestOfLine(QTextStream& in) {
    while (!in.atEnd())
        if (in.read(1) == QLatin1String("\n")) return;
}
}  // namespace

bool CIPListFile::ParseLine(const QString& line, QString& address, QString& name) {
    const int comma = line.indexOf(',');
    address = (comma < 0 ? line : line.left(comma)).trimmed();
    name = comma < 0 ? QString() : line.mid(comma + 1);
    return !address.isEmpty();
}

unsigned CIPListFile::AddressValue(const QString& address) {
    QHostAddress host;
    // Only the four-part dotted form: QHostAddress also takes "10.1" and the like.
    if (address.count('.') != 3 || !host.setAddress(address) ||
        host.protocol() != QAbstractSocket::IPv4Protocol)
        return 0;
    return host.toIPv4Address();
}

int CIPListFile::Read(QIODevice& device, const TakeFn& take, int maxTaken) {
    int taken = 0;
    QTextStream in(&device);
    while (!in.atEnd() && taken < maxTaken) {
        const QString line = in.readLine(kMaxLine);
        if (line.size() >= kMaxLine) SkipRestOfLine(in);
        QString address, name;
        if (!ParseLine(line, address, name) || AddressValue(address) == 0) continue;
        if (take(address, name)) ++taken;
    }
    return taken;
}

bool CIPListFile::Write(QIODevice& device, const QStringList& entries) {
    QTextStream out(&device);
    for (const QString& entry : entries) {
        const int open = entry.indexOf('(');
        const int close = entry.indexOf(')');
        const QString address = open < 0 ? entry : entry.left(open);
        const QString name =
            open < 0 || close <= open ? QString() : entry.mid(open + 1, close - open - 1);
        out << address << ',' << name << '\n';
    }
    out.flush();
    return out.status() == QTextStream::Ok;
}
