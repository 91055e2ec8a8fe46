#include "XmlDocumentReader.h"

#include <QDomDocument>
#include <QIODevice>
#include <QXmlStreamReader>

namespace {

// One pass of the stream reader; `unread` tells whether it stopped before the
// end with an error.
int CountDepth(const QByteArray& bytes, int limit, int* line, bool& unread) {
    QXmlStreamReader reader(bytes);
    int depth = 0;
    int deepest = 0;
    unread = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (++depth > deepest) deepest = depth;
            if (deepest > limit) {
                if (line) *line = static_cast<int>(reader.lineNumber());
                return deepest;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        } else if (token == QXmlStreamReader::DTD) {
            // Entities declared there would nest and multiply where no
            // counting sees it; the program never writes one.
            if (line) *line = static_cast<int>(reader.lineNumber());
            return limit + 1;
        }
    }
    if (reader.hasError()) {
        unread = true;
        if (line) *line = static_cast<int>(reader.lineNumber());
    }
    return deepest;
}

// The bytes as the DOM parser takes them and the stream reader does not:
// control characters (the program's files may hold NULs in attribute
// values) become spaces, and the XML declaration, whose encoding the stream
// reader may not know, is dropped. Only tags matter for the count.
QByteArray Lenient(const QByteArray& bytes) {
    QByteArray copy = bytes;
    int from = copy.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    if (copy.mid(from, 5) == "<?xml") {
        const int end = copy.indexOf("?>", from);
        if (end >= 0) copy.remove(0, end + 2);
    }
    for (char& c : copy) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r') c = ' ';
    }
    return copy;
}

QString TooLarge() {
    return QString("larger than %1 bytes").arg(CXmlDocumentReader::m_ciMaxBytes);
}

}  // namespace

int CXmlDocumentReader::NestingDepth(const QByteArray& bytes, int limit, int* line) {
    bool unread = false;
    int depth = CountDepth(bytes, limit, line, unread);
    if (!unread || depth > limit) return depth;
    // The DOM parser reads more than the stream reader does and recurses
    // through what it reads: count again the way it reads, and refuse what
    // still cannot be read to its end like a deep document.
    depth = CountDepth(Lenient(bytes), limit, line, unread);
    return unread ? limit + 1 : depth;
}

bool CXmlDocumentReader::Parse(const QByteArray& bytes, QDomDocument& doc, QString* error,
                               int* line) {
    doc.clear();
    if (bytes.size() > m_ciMaxBytes) {
        if (error) *error = TooLarge();
        if (line) *line = 0;
        return false;
    }
    int at = 0;
    if (NestingDepth(bytes, m_ciMaxDepth, &at) > m_ciMaxDepth) {
        if (error)
            *error =
                QString("a document type declaration, or elements nested deeper than %1 levels")
                    .arg(m_ciMaxDepth);
        if (line) *line = at;
        return false;
    }
    QString message;
    int errorLine = 0;
    if (!doc.setContent(bytes, &message, &errorLine)) {
        doc.clear();
        if (error) *error = message;
        if (line) *line = errorLine;
        return false;
    }
    return true;
}

bool CXmlDocumentReader::Parse(QIODevice* device, QDomDocument& doc, QString* error, int* line) {
    if (!device || !device->isReadable()) {
        doc.clear();
        if (error) *error = "cannot be read";
        return false;
    }
    if (!device->isSequential() && device->size() - device->pos() > m_ciMaxBytes) {
        doc.clear();
        if (error) *error = TooLarge();
        if (line) *line = 0;
        return false;
    }
    // A read of the bound would allocate the whole bound first; a file is
    // read at its own size.
    const qint64 want = device->isSequential()
                            ? m_ciMaxBytes + 1
                            : qMin(device->size() - device->pos(), m_ciMaxBytes + 1);
    return Parse(device->read(want), doc, error, line);
}
