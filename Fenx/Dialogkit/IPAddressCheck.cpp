/*
 * Gives the address dialogs their shared steps: converting an IPv4 address between text and
 * number, wording a refusal, asking about a clash with this computer, and checking a name before
 * it is stored. The functions keep no state and do not call each other, so the order of the steps
 * is up to the caller.
 */
#include "IPAddressCheck.h"

#include <QCoreApplication>
#include <QHostAddress>

#include "ConfigData.h"
#include "CustomMessageBox.h"

namespace IPAddressCheck {

QString ToText(uint32_t ip) {
    // 0xC0A80001 becomes 192.168.0.1.
    return QHostAddress(ip).toString();
}

uint32_t FromText(const QString& text) {
    // Text that does not parse as an address gives 0, the same number as 0.0.0.0.
    return QHostAddress(text).toIPv4Address();
}

QString ErrorText(uint32_t code) {
    switch (code) {
        case RC_IP_LISTED:
            return QCoreApplication::translate("IPAddressCheck", "IP地址已被使用。");
        case RC_IP_ZERO_FIRST:
            return QCoreApplication::translate("IPAddressCheck", "IP地址不能以0开头。");
        case RC_IP_GATEWAY:
            return QCoreApplication::translate("IPAddressCheck", "IP地址与默认网关相同。");
        case RC_IP_BROADCAST:
            return QCoreApplication::translate("IPAddressCheck", "IP地址是广播地址。");
        default:
            return QCoreApplication::translate("IPAddressCheck", "IP地址不合理。");
    }
}

bool ConfirmOwnAddress(QWidget* parent) {
    return CCustomMessageBox::question(
               parent,
               QCoreApplication::translate(
                   "IPAddressCheck",
                   "输入的IP地址和本机电脑的IP地址相同，会导致网络连接探测失败，是否继续？"),
               CMB_YesNo, CMB_Cancel) == CMB_Yes;
}

void Notice(QWidget* parent, const QString& text) {
    CCustomMessageBox::information(parent, text, CMB_Ok, CMB_Ok, 0x7FFFFFFF);
}

bool IsNameStorable(const QString& name) {
    // An empty name passes, since it has no character to refuse.
    for (const QChar c : name)
        if (c == ',' || c == '(' || c == ')' || c == '\n' || c == '\r') return false;
    return true;
}

QString NameRefusedText() {
    return QCoreApplication::translate("IPAddressCheck", "IP名称不能包含逗号、括号或换行。");
}

}  // namespace IPAddressCheck
