#pragma once
// The answers of the specified-address dialogs to the settings service's
// address check, shared by the offline IP and custom processor dialogs.
#include <QString>
#include <cstdint>

class QWidget;

namespace IPAddressCheck {

// Dotted text and 32-bit value in host order (first byte most significant).
QString ToText(uint32_t ip);
uint32_t FromText(const QString& text);

// The notice for a refusal code; codes other than those of the check read
// as "not valid".
QString ErrorText(uint32_t code);
// Asks whether an address of this computer may be used; true only for Yes.
bool ConfirmOwnAddress(QWidget* parent);
// Shows a notice with the OK button and no auto-close.
void Notice(QWidget* parent, const QString& text);

// Names are stored as "address(name)" and written as "address,name" lines,
// so a comma, a parenthesis or a line break would not read back as written.
bool IsNameStorable(const QString& name);
QString NameRefusedText();

}  // namespace IPAddressCheck
