#include "MimeMessage.h"

#include <QDateTime>
#include <QLocale>
#include <QUuid>

#include "MimeText.h"

namespace {

// An encoded word of the text, or the text itself when it is plain ASCII
// without specials.
QByteArray Word(const QString& text) {
    bool plain = true;
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E || QString("\"()<>@,;:\\[]=?").contains(c))
            plain = false;
    if (plain) return text.toLatin1();
    return "=?UTF-8?B?" + text.toUtf8().toBase64() + "?=";
}

QByteArray Mailbox(const EmailAddress& a) {
    const QByteArray address = "<" + a.getAddress().toUtf8() + ">";
    return a.getName().isEmpty() ? address : Word(a.getName()) + " " + address;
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
    QByteArray to, cc;
    for (const auto& r : m_recipients) {
        if (!r.first || !r.first->isSafe()) return QByteArray();
        QByteArray& list = r.second == To ? to : cc;
        if (r.second == Bcc) continue;
        if (!list.isEmpty()) list += ", ";
        list += Mailbox(*r.first);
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
    out += "From: " + Mailbox(*m_pSender) + "\r\n";
    if (!to.isEmpty()) out += "To: " + to + "\r\n";
    if (!cc.isEmpty()) out += "Cc: " + cc + "\r\n";
    out += "Subject: " + Word(m_subject) + "\r\n";
    out += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() +
           "@fenx>\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: text/plain; charset=utf-8\r\n";
    out += "Content-Transfer-Encoding: base64\r\n\r\n";
    const QByteArray body = text.toUtf8().toBase64();
    for (int i = 0; i < body.size(); i += 76) out += body.mid(i, 76) + "\r\n";
    return out;
}
