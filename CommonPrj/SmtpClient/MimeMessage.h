#pragma once
// One mail: sender, recipients, subject and plain-text parts. The parts and
// addresses are borrowed; they must live until the mail is sent.
#include <QByteArray>
#include <QList>
#include <QString>

#include "EmailAddress.h"
#include "SmtpClientExport.h"

class MimeText;

class SMTPCLIENT_EXPORT MimeMessage {
public:
    enum RecipientType { To = 0, Cc = 1, Bcc = 2 };

    explicit MimeMessage(bool createAutoMimeContent = true);

    void setSender(EmailAddress* sender) { m_pSender = sender; }
    void addRecipient(EmailAddress* recipient, RecipientType type = To);
    void setSubject(const QString& subject) { m_subject = subject; }
    void addPart(MimeText* part) { m_parts.append(part); }

    const EmailAddress* getSender() const { return m_pSender; }
    QList<EmailAddress*> getRecipients() const;
    // The message as it goes on the wire: headers with the names and the
    // subject in RFC 2047 UTF-8 words, the text in UTF-8, base64, with CRLF
    // line ends. Empty when a sender, recipient or the subject is unsafe.
    QByteArray toBytes() const;

private:
    EmailAddress* m_pSender = nullptr;
    QList<QPair<EmailAddress*, RecipientType>> m_recipients;
    QString m_subject;
    QList<MimeText*> m_parts;
};
