#include "MimeMessage.h"

#include <QDateTime>
#include <QLocale>
#include <QUuid>

#include "MimeText.h"

namespace {

// RFC 2047: an encoded word is at most 75 characters, and a header line that
// holds one at most 76.
constexpr int kWordMax = 75;
constexpr int kLineMax = 76;
const char kWordStart[] = "=?UTF-8?B?";
constexpr int kWordFrame = 12;  // "=?UTF-8?B?" and "?="

bool Plain(const QString& text) {
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E || QString("\"()<>@,;:\\[]=?").contains(c))
            return false;
    return true;
}

// One header field, folded before a token that would run past the line limit.
class CHeaderLine {
public:
    explicit CHeaderLine(const QByteArray& name) : m_out(name + ":"), m_column(name.size() + 1) {}
    // What a token may take on the current line after its blank.
    int Room() const { return kLineMax - m_column - 1; }
    void Add(const QByteArray& token) {
        if (m_column + 1 + token.size() > kLineMax && m_column > 0) {
            m_out += "\r\n";
            m_column = 0;
        }
        m_out += ' ' + token;
        m_column += 1 + token.size();
    }
    QByteArray Bytes() const { return m_out + "\r\n"; }

private:
    QByteArray m_out;
    int m_column;
};

// The text as encoded words of whole UTF-8 characters: the first fits in
// `room` characters where one character can, every word in 75.
QList<QByteArray> Words(const QString& text, int room) {
    const QByteArray utf8 = text.toUtf8();
    QList<QByteArray> words;
    int at = 0;
    while (at < utf8.size()) {
        int end = at;
        for (int limit : {words.isEmpty() ? qMin(room, kWordMax) : kWordMax, kWordMax}) {
            end = qMin<int>(utf8.size(), at + qMax(0, limit - kWordFrame) / 4 * 3);
            while (end > at && end < utf8.size() && (uchar(utf8[end]) & 0xC0) == 0x80) --end;
            if (end > at) break;
        }
        words << kWordStart + utf8.mid(at, end - at).toBase64() + "?=";
        at = end;
    }
    return words;
}

// A phrase or unstructured text: as it is when plain and short enough,
// otherwise as encoded words.
void AddText(CHeaderLine& line, const QString& text) {
    if (text.isEmpty()) return;
    if (Plain(text) && text.size() <= kWordMax) {
        line.Add(text.toLatin1());
        return;
    }
    for (const QByteArray& w : Words(text, line.Room())) line.Add(w);
}

// A list of mailboxes; the comma between two goes with the address before it.
QByteArray Mailboxes(const char* field, const QList<const EmailAddress*>& list) {
    CHeaderLine line(field);
    for (int i = 0; i < list.size(); ++i) {
        AddText(line, list[i]->getName());
        line.Add("<" + list[i]->getAddress().toUtf8() + ">" + (i + 1 < list.size() ? "," : ""));
    }
    return line.Bytes();
}

bool HeaderSafe(const QString& text) {
    for (QChar c : text)
        if (c == '\r' || c == '\n') return false;
    return true;
}

}  // namespace

MimeMessage::MimeMessage(bool) {}

void MimeMessage::addRecipient(EmailAddress* recipient, RecipientType type) {
    m_recipients.append({recipient, type});
}

QList<EmailAddress*> MimeMessage::getRecipients() const {
    QList<EmailAddress*> out;
    for (const auto& r : m_recipients) out.append(r.first);
    return out;
}

QByteArray MimeMessage::toBytes() const {
    if (!m_pSender || !m_pSender->isSafe() || !HeaderSafe(m_subject)) return QByteArray();
    QList<const EmailAddress*> to, cc;
    for (const auto& r : m_recipients) {
        if (!r.first || !r.first->isSafe()) return QByteArray();
        if (r.second == To) to << r.first;
        if (r.second == Cc) cc << r.first;
    }
    QString text;
    for (const MimeText* p : m_parts)
        if (p) text += p->getText();
    text.replace("\r\n", "\n");
    text.replace("\n", "\r\n");
    QByteArray out;
    out += "Date: " +
           QLocale::c()
               .toString(QDateTime::currentDateTimeUtc(), "ddd, dd MMM yyyy HH:mm:ss")
               .toLatin1() +
           " +0000\r\n";
    out += Mailboxes("From", {m_pSender});
    if (!to.isEmpty()) out += Mailboxes("To", to);
    if (!cc.isEmpty()) out += Mailboxes("Cc", cc);
    CHeaderLine subject("Subject");
    AddText(subject, m_subject);
    out += subject.Bytes();
    out += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() +
           "@fenx>\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: text/plain; charset=utf-8\r\n";
    out += "Content-Transfer-Encoding: base64\r\n\r\n";
    const QByteArray body = text.toUtf8().toBase64();
    for (int i = 0; i < body.size(); i += 76) out += body.mid(i, 76) + "\r\n";
    return out;
}
