// Replies of an SMTP server as the client takes them from what it received:
// one reply after the other until a line is bad or the rest is incomplete.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "SmtpClient.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray in(reinterpret_cast<const char*>(data), int(size));
    for (;;) {
        const int before = in.size();
        const int code = SmtpClient::TakeReply(in);
        if (code < 0) break;
        // A complete reply is a code of three digits and always takes bytes.
        if (code > 999 || in.size() >= before) __builtin_trap();
    }
    return 0;
}
