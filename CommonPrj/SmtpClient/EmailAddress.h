#pragma once
// A mail address with its display name.
#include <QString>

#include "SmtpClientExport.h"

class SMTPCLIENT_EXPORT EmailAddress {
public:
    EmailAddress() = default;
    EmailAddress(const QString& address, const QString& name = QString());

    QString getAddress() const { return m_address; }
    QString getName() const { return m_name; }
    // False when a line break or another control character, or for the
    // address an angle bracket or a blank, would change the header or the
    // SMTP command it goes into.
    bool isSafe() const;

private:
    QString m_address;
    QString m_name;
};
