#include "XmlDocumentReader.h"

#include <QDomDocument>
#include <QIODevice>
#include <QXmlStreamReader>

int CXmlDocumentReader::NestingDepth(const QByteArray& bytes, int limit, int* line) {
    QXmlStreamReader reader(bytes);
    int depth = 0;
    int deepest = 0;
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
    // A reader error leaves the rest to the DOM parser, which reports it; it
    // stops at the same place, never deeper than counted here.
    return deepest;
}

bool CXmlDocumentReader::Parse(const QByteArray& bytes, QDomDocument& doc, QString* error,
                               int* line) {
    doc.clear();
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
    return Parse(device->readAll(), doc, error, line);
}
