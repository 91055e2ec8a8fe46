#include "XmlDocumentReader.h"

#include <QBuffer>
#include <QDomDocument>
#include <QIODevice>
#include <QXmlStreamReader>
#include <QtXml/qxml.h>

// The DOM parser of QDomDocument::setContent, with handlers that count what
// it builds between it and the DOM: one parse, no pass before it.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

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
// control characters become spaces and the XML declaration is dropped.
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

// What the parser has read since the handlers last heard from it: a value
// still being read, which no handler sees before it ends.
class CCountedSource : public QXmlInputSource {
public:
    explicit CCountedSource(QIODevice* device) : QXmlInputSource(device) {}
    void fetchData() override {
        if (m_stopped) {
            setData(QString());
            return;
        }
        QXmlInputSource::fetchData();
        m_run += data().size();
        if (m_run > CXmlDocumentReader::m_ciMaxValue) {
            // Nothing more: the parser ends at once with the end of its input.
            m_stopped = true;
            setData(QString());
        }
    }
    void Heard() { m_run = 0; }
    bool Stopped() const { return m_stopped; }

private:
    qint64 m_run = 0;
    bool m_stopped = false;
};

// Between the parser and the DOM's own handler: counts and refuses, and
// hands on everything else as it comes.
class CGuard : public QXmlContentHandler, public QXmlLexicalHandler, public QXmlDeclHandler {
public:
    explicit CGuard(CCountedSource& source) : m_source(source) {}
    QXmlContentHandler* content = nullptr;
    QXmlLexicalHandler* lexical = nullptr;
    QString refusal;

    // QXmlContentHandler
    void setDocumentLocator(QXmlLocator* locator) override {
        if (content) content->setDocumentLocator(locator);
    }
    bool startDocument() override { return !content || content->startDocument(); }
    bool endDocument() override { return !content || content->endDocument(); }
    bool startPrefixMapping(const QString& prefix, const QString& uri) override {
        return !content || content->startPrefixMapping(prefix, uri);
    }
    bool endPrefixMapping(const QString& prefix) override {
        return !content || content->endPrefixMapping(prefix);
    }
    bool startElement(const QString& ns, const QString& local, const QString& qName,
                      const QXmlAttributes& atts) override {
        if (++m_depth > CXmlDocumentReader::m_ciMaxDepth)
            return Refuse(QString("elements nested deeper than %1 levels")
                              .arg(CXmlDocumentReader::m_ciMaxDepth));
        if (!Count(1 + atts.length())) return false;
        return !content || content->startElement(ns, local, qName, atts);
    }
    bool endElement(const QString& ns, const QString& local, const QString& qName) override {
        --m_depth;
        m_source.Heard();
        return !content || content->endElement(ns, local, qName);
    }
    bool characters(const QString& ch) override {
        return Count(1) && (!content || content->characters(ch));
    }
    bool ignorableWhitespace(const QString& ch) override {
        return Count(1) && (!content || content->ignorableWhitespace(ch));
    }
    bool processingInstruction(const QString& target, const QString& data) override {
        return Count(1) && (!content || content->processingInstruction(target, data));
    }
    bool skippedEntity(const QString& name) override {
        return !content || content->skippedEntity(name);
    }
    QString errorString() const override {
        if (!refusal.isEmpty()) return refusal;
        return content ? content->errorString() : QString();
    }

    // QXmlLexicalHandler: the DOM's handler, except the document type.
    bool startDTD(const QString&, const QString&, const QString&) override {
        // Entities declared there would nest and multiply where no counting
        // sees it; the program never writes one.
        return Refuse("a document type declaration");
    }
    bool endDTD() override { return !lexical || lexical->endDTD(); }
    bool startEntity(const QString& name) override {
        return !lexical || lexical->startEntity(name);
    }
    bool endEntity(const QString& name) override { return !lexical || lexical->endEntity(name); }
    bool startCDATA() override { return !lexical || lexical->startCDATA(); }
    bool endCDATA() override { return !lexical || lexical->endCDATA(); }
    bool comment(const QString& ch) override {
        return Count(1) && (!lexical || lexical->comment(ch));
    }

    // QXmlDeclHandler: no declaration is taken.
    bool attributeDecl(const QString&, const QString&, const QString&, const QString&,
                       const QString&) override {
        return Refuse("a document type declaration");
    }
    bool internalEntityDecl(const QString&, const QString&) override {
        return Refuse("a document type declaration");
    }
    bool externalEntityDecl(const QString&, const QString&, const QString&) override {
        return Refuse("a document type declaration");
    }

private:
    bool Refuse(const QString& why) {
        if (refusal.isEmpty()) refusal = why;
        return false;
    }
    bool Count(qint64 nodes) {
        m_source.Heard();
        m_nodes += nodes;
        if (m_nodes <= CXmlDocumentReader::m_ciMaxNodes) return true;
        return Refuse(QString("more than %1 elements, attributes and texts")
                          .arg(CXmlDocumentReader::m_ciMaxNodes));
    }

    CCountedSource& m_source;
    int m_depth = 0;
    qint64 m_nodes = 0;
};

// The reader QDomDocument::setContent makes for itself (namespaces off,
// whitespace-only text dropped), with the guard put before its handlers.
class CGuardedReader : public QXmlSimpleReader {
public:
    explicit CGuardedReader(CGuard& guard) : m_guard(guard) {
        setFeature("http://xml.org/sax/features/namespaces", false);
        setFeature("http://xml.org/sax/features/namespace-prefixes", true);
        setFeature("http://trolltech.com/xml/features/report-whitespace-only-CharData", false);
    }
    void setContentHandler(QXmlContentHandler* handler) override {
        m_guard.content = handler;
        QXmlSimpleReader::setContentHandler(&m_guard);
    }
    void setLexicalHandler(QXmlLexicalHandler* handler) override {
        m_guard.lexical = handler;
        QXmlSimpleReader::setLexicalHandler(&m_guard);
    }
    // Declarations are refused, never handed on.
    void setDeclHandler(QXmlDeclHandler*) override { QXmlSimpleReader::setDeclHandler(&m_guard); }

private:
    CGuard& m_guard;
};

}  // namespace

int CXmlDocumentReader::NestingDepth(const QByteArray& bytes, int limit, int* line) {
    bool unread = false;
    int depth = CountDepth(bytes, limit, line, unread);
    if (!unread || depth > limit) return depth;
    // The DOM parser reads more than the stream reader does: count again the
    // way it reads, and refuse what still cannot be read to its end.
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
    // Decoded a piece at a time as the parser goes, never held whole as text.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CCountedSource source(&buffer);
    CGuard guard(source);
    CGuardedReader reader(guard);
    QString message;
    int errorLine = 0;
    int errorColumn = 0;
    if (doc.setContent(&source, &reader, &message, &errorLine, &errorColumn)) return true;
    doc.clear();
    if (source.Stopped())
        message = QString("a value or start tag longer than %1 characters").arg(m_ciMaxValue);
    else if (!guard.refusal.isEmpty())
        message = guard.refusal;
    if (error) *error = message;
    if (line) *line = errorLine;
    return false;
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

QT_WARNING_POP
