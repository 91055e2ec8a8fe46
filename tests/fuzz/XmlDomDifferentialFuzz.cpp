// The guarded whole-document parse against Qt's own: a document both read
// gives the same DOM, and one the guarded parse reads Qt reads too.
#include <QByteArray>
#include <QDomDocument>
#include <QTextStream>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "XmlDocumentReader.h"

namespace {

QString Saved(const QDomDocument& doc) {
    QString out;
    QTextStream ts(&out);
    doc.save(ts, -1);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    QDomDocument guarded;
    if (!CXmlDocumentReader::Parse(bytes, guarded)) return 0;
    QDomDocument qt;
    if (!qt.setContent(bytes)) std::abort();
    if (Saved(guarded) != Saved(qt)) std::abort();
    return 0;
}
