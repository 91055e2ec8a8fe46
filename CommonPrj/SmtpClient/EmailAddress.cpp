#include "EmailAddress.h"

EmailAddress::EmailAddress(const QString& address, const QString& name)
    : m_address(address), m_name(name) {}

bool EmailAddress::isSafe() const {
    for (QChar c : m_name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
    if (m_address.isEmpty()) return false;
    for (QChar c : m_address)
        if (c.unicode() <= 0x20 || c.unicode() == 0x7F || c == '<' || c == '>') return false;
    return true;
}
