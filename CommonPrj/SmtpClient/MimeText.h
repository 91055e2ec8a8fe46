#pragma once
// A plain-text part of a mail.
#include <QString>

#include "SmtpClientExport.h"

class SMTPCLIENT_EXPORT MimeText {
public:
    explicit MimeText(const QString& text = QString()) : m_text(text) {}
    void setText(const QString& text) { m_text = text; }
    QString getText() const { return m_text; }

private:
    QString m_text;
};
