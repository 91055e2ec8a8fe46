// XML of outside files as the data library parses it: any bytes give a
// document or a refusal, never a crash or a stack overflow.
#include <QByteArray>
#include <QDomDocument>
#include <cstddef>
#include <cstdint>

#include "XmlDocumentReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    QDomDocument doc;
    QString error;
    int line = 0;
    if (CXmlDocumentReader::Parse(bytes, doc, &error, &line)) (void)doc.documentElement().tagName();
    return 0;
}
