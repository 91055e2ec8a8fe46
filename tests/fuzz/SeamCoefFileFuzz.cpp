// Feeds bytes as a seam-coefficient file to the sender-block reader: the
// scan for a sender's block and the read of its values, for several
// senders and bounds, from memory and from a file.
#include <QBuffer>
#include <QTemporaryDir>
#include <cstdint>
#include <vector>

#include "SeamCoefFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return 0;
    std::vector<float> image(64, 1.0f);
    const QRect bounds[] = {QRect(0, 0, 8, 8), QRect(4, 2, 6, 3), QRect(0, 0, 1, 1)};
    for (int sender : {0, 1, 3, 254})
        for (const QRect& b : bounds) {
            SSeamCoefBlockHead head;
            qint64 at = 0;
            CSeamCoefFile::FindBlock(buffer, sender, head, at);
            CSeamCoefFile::ReadBlock(buffer, sender, 2, b, image.data(), int(image.size()));
        }
    static QTemporaryDir dir;
    if (!dir.isValid()) return 0;
    const QString path = dir.path() + "/f.seamCoef";
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    f.write(bytes);
    f.close();
    CSeamCoefFile::ReadSender(path, 0, 2, QRect(4, 2, 6, 3), image.data(), 18);
    return 0;
}
