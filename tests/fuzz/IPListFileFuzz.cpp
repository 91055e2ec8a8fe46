// The IP-list file of the device-information page, read line by line into
// addresses and names.
#include <QBuffer>
#include <QByteArray>

#include "IPListFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly | QIODevice::Text)) return 0;
    int names = 0;
    CIPListFile::Read(
        buffer,
        [&names](const QString& address, const QString& name) {
            names += name.size() > 0;
            return CIPListFile::AddressValue(address) != 0;
        },
        255);
    return names < 0;
}
