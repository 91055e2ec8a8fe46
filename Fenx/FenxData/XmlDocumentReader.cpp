#include "XmlDocumentReader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDomDocument>
#include <QIODevice>
#include <QRegularExpression>
#include <QTextCodec>
#include <QTextDecoder>
#include <QXmlStreamReader>
#include <QtXml/qxml.h>
#include <cstring>
#include <memory>

// The DOM parser of QDomDocument::setContent, with handlers that count what
// it builds between it and the DOM: one parse, no pass before it.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("CXmlDocumentReader", text);
}

// How the first bytes tell a text's encoding, before its declaration.
enum class EForm { Bytes, Utf8Mark, Utf16LE, Utf16BE, Utf32 };

bool Starts(const QByteArray& bytes, const char* prefix, int n) {
    return bytes.size() >= n && memcmp(bytes.constData(), prefix, size_t(n)) == 0;
}

EForm FormOf(const QByteArray& head, int& skip) {
    skip = 0;
    if (Starts(head, "\xFF\xFE\0\0", 4) || Starts(head, "\0\0\xFE\xFF", 4) ||
        Starts(head, "<\0\0\0", 4) || Starts(head, "\0\0\0<", 4))
        return EForm::Utf32;
    if (Starts(head, "\xEF\xBB\xBF", 3)) {
        skip = 3;
        return EForm::Utf8Mark;
    }
    if (Starts(head, "\xFF\xFE", 2)) {
        skip = 2;
        return EForm::Utf16LE;
    }
    if (Starts(head, "\xFE\xFF", 2)) {
        skip = 2;
        return EForm::Utf16BE;
    }
    // Without a mark the first character tells it, as Qt's parsers read it:
    // a document begins with "<" (or white space) and a zero byte beside it.
    if (head.size() >= 2) {
        const uchar a = uchar(head[0]), b = uchar(head[1]);
        if (a != 0 && a < 0x80 && b == 0) return EForm::Utf16LE;
        if (a == 0 && b != 0 && b < 0x80) return EForm::Utf16BE;
    }
    return EForm::Bytes;
}

bool Wide(EForm form) {
    return form == EForm::Utf16LE || form == EForm::Utf16BE;
}

// The declaration at the front of the text, "<?xml" to "?>"; empty without
// one. `open` tells that one begins and has not ended in the bytes given.
QString DeclarationOf(const QByteArray& head, EForm form, int skip, bool& open) {
    open = false;
    QString text;
    // A declaration is looked for in the first mebicharacter, not in a
    // whole document.
    const int most = 1 << 20;
    if (Wide(form)) {
        text = QTextCodec::codecForName(form == EForm::Utf16LE ? "UTF-16LE" : "UTF-16BE")
                   ->toUnicode(head.mid(skip, 2 * most));
    } else {
        text = QString::fromLatin1(head.mid(skip, most));
    }
    if (!text.startsWith(QLatin1String("<?xml")) || text.size() < 6 ||
        !QString(" \t\r\n").contains(text[5]))
        return QString();
    const int close = text.indexOf(QLatin1String("?>"));
    if (close < 0) {
        open = true;
        return QString();
    }
    return text.left(close + 2);
}

bool TwoOrFourBytesWide(const QTextCodec* codec) {
    const int mib = codec->mibEnum();
    return (mib >= 1013 && mib <= 1015) || (mib >= 1017 && mib <= 1019);
}

// The text of a whole document decoded a piece at a time: false, with the
// line, at the first piece its codec cannot decode.
bool Decodes(const QByteArray& bytes, QTextCodec* codec, int skip, int& line) {
    std::unique_ptr<QTextDecoder> decoder(codec->makeDecoder(QTextCodec::IgnoreHeader));
    int lines = 1;
    const int piece = 1 << 20;
    QString text;
    for (int at = skip; at < bytes.size(); at += piece) {
        int breaks = 0;
        if (!CXmlDocumentReader::DecodePiece(*decoder, codec, bytes.constData() + at,
                                             qMin(piece, bytes.size() - at), text, breaks)) {
            line = lines + breaks;
            return false;
        }
        lines += int(text.count(QLatin1Char('\n')));
    }
    if (CXmlDocumentReader::DecodeEnd(*decoder, codec)) return true;
    line = lines;
    return false;
}

// Start tags past the bounds, in bytes of one byte wide or as UTF-16.
bool WithinTagBounds(const QByteArray& bytes, QString& why, int& line) {
    int skip = 0;
    const EForm form = FormOf(bytes, skip);
    CXmlDocumentReader::CTagBounds bounds;
    bool ok = true;
    if (Wide(form)) {
        const QString text =
            QTextCodec::codecForName(form == EForm::Utf16LE ? "UTF-16LE" : "UTF-16BE")
                ->toUnicode(bytes.mid(skip));
        ok = bounds.Feed(text.constData(), text.size());
    } else {
        ok = bounds.Feed(bytes.constData(), bytes.size());
    }
    if (ok) return true;
    why = bounds.Reason();
    line = bounds.Line();
    return false;
}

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
    return Tr(QT_TRANSLATE_NOOP("CXmlDocumentReader", "文件大于%1字节。"))
        .arg(CXmlDocumentReader::m_ciMaxBytes);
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
    // Every character the parser takes passes the tag bounds first, so that
    // it stops at the first attribute past them.
    QChar next() override {
        // At the end of its data the base fetches more and calls next()
        // again: the character that call returns passes here twice, and a
        // quote met twice turns the rest of the text inside out.
        ++m_nested;
        const QChar c = QXmlInputSource::next();
        if (--m_nested > 0) return c;
        if (!m_stopped && c != EndOfData && c != EndOfDocument && !m_tags.Feed(&c, 1)) {
            m_stopped = true;
            m_tagReason = m_tags.Reason();
            setData(QString());
            return EndOfDocument;
        }
        return c;
    }
    void Heard() { m_run = 0; }
    bool Stopped() const { return m_stopped; }
    QString TagReason() const { return m_tagReason; }
    // Whether the parser is inside a start tag, past its name.
    bool InStartTag() const { return m_tags.InStartTag(); }

private:
    qint64 m_run = 0;
    int m_nested = 0;
    bool m_stopped = false;
    CXmlDocumentReader::CTagBounds m_tags;
    QString m_tagReason;
};

// Between the parser and the DOM's own handler: counts and refuses, and
// hands on everything else as it comes.
class CGuard : public QXmlContentHandler, public QXmlLexicalHandler, public QXmlDeclHandler {
public:
    CGuard(CCountedSource& source, qint64 maxNodes) : m_source(source), m_maxNodes(maxNodes) {}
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
            return Refuse(Tr(QT_TRANSLATE_NOOP("CXmlDocumentReader", "元素嵌套超过%1层。"))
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
        // One met in an attribute value would become a child of the element
        // around the tag; Qt's own parse leaves it out of the value alone.
        if (m_source.InStartTag()) return true;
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
        return Refuse(Tr(QT_TRANSLATE_NOOP("CXmlDocumentReader", "文件含有文档类型声明。")));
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
        return Refuse(Tr(QT_TRANSLATE_NOOP("CXmlDocumentReader", "文件含有文档类型声明。")));
    }
    bool internalEntityDecl(const QString&, const QString&) override {
        return Refuse(Tr(QT_TRANSLATE_NOOP("CXmlDocumentReader", "文件含有文档类型声明。")));
    }
    bool externalEntityDecl(const QString&, const QString&, const QString&) override {
        return Refuse(Tr(QT_TRANSLATE_NOOP("CXmlDocumentReader", "文件含有文档类型声明。")));
    }

private:
    bool Refuse(const QString& why) {
        if (refusal.isEmpty()) refusal = why;
        return false;
    }
    bool Count(qint64 nodes) {
        m_source.Heard();
        m_nodes += nodes;
        if (m_nodes <= m_maxNodes) return true;
        return Refuse(
            Tr(QT_TRANSLATE_NOOP("CXmlDocumentReader", "文件的元素、属性和文本多于%1个。"))
                .arg(m_maxNodes));
    }

    CCountedSource& m_source;
    const qint64 m_maxNodes;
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
    // The stream reader would meet every attribute of a tag with each
    // earlier one.
    {
        QString why;
        int at = 0;
        if (!WithinTagBounds(bytes, why, at)) {
            if (line) *line = at;
            return limit + 1;
        }
    }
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
    // The DOM parser would take text its codec cannot decode as
    // replacement characters without a word.
    {
        int skip = 0;
        QString why;
        int at = 1;
        QTextCodec* codec = CodecOf(bytes, skip, why);
        if (codec && !Decodes(bytes, codec, skip, at))
            why = Tr(QT_TRANSLATE_NOOP("CXmlDocumentReader", "文件中有不属于其声明编码的文字。"));
        if (!why.isEmpty()) {
            if (error) *error = why;
            if (line) *line = at;
            return false;
        }
    }
    // A document of more nodes than its bound is told by a count over its
    // bytes before the parse builds a DOM of them (hundreds of bytes a node).
    // Another bound met first is left to the parse, which tells it as ever.
    {
        int skip = 0;
        if (!Wide(FormOf(bytes, skip))) {
            CTagBounds count;
            count.LimitNodes(MaxNodes(bytes.size()));
            if (!count.Feed(bytes.constData(), bytes.size()) && count.PassedNodes()) {
                if (error) *error = count.Reason();
                if (line) *line = count.Line();
                return false;
            }
        }
    }
    // Decoded a piece at a time as the parser goes, never held whole as text.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CCountedSource source(&buffer);
    CGuard guard(source, MaxNodes(bytes.size()));
    CGuardedReader reader(guard);
    QString message;
    int errorLine = 0;
    int errorColumn = 0;
    if (doc.setContent(&source, &reader, &message, &errorLine, &errorColumn)) return true;
    doc.clear();
    if (!source.TagReason().isEmpty())
        message = source.TagReason();
    else if (source.Stopped())
        message = Tr(QT_TRANSLATE_NOOP("CXmlDocumentReader", "值或起始标签长于%1个字符。"))
                      .arg(m_ciMaxValue);
    else if (!guard.refusal.isEmpty())
        message = guard.refusal;
    if (error) *error = message;
    if (line) *line = errorLine;
    return false;
}

bool CXmlDocumentReader::Parse(QIODevice* device, QDomDocument& doc, QString* error, int* line) {
    if (!device || !device->isReadable()) {
        doc.clear();
        if (error) *error = Tr(QT_TRANSLATE_NOOP("CXmlDocumentReader", "无法读取文件。"));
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

// ---- tag bounds -----------------------------------------------------------------------------

namespace {
enum ETagState {
    kText,
    kAfterLt,   // "<"
    kInTag,     // a start tag past its "<"
    kInQuote,   // an attribute value
    kEndTag,    // "</" to ">"
    kBang,      // "<!"
    kBangDash,  // "<!-"
    kComment,
    kCData,
    kMarkup,  // another "<!" declaration, to its ">"
    kPi,      // "<?" to "?>"
};
}  // namespace

bool CXmlDocumentReader::CTagBounds::InStartTag() const {
    return m_state == kInTag || m_state == kInQuote;
}

bool CXmlDocumentReader::CTagBounds::Step(ushort c) {
    if (c == '\n') ++m_line;
    switch (m_state) {
        case kText:
            if (c == '<') m_state = kAfterLt;
            return true;
        case kAfterLt:
            if (c == '/') {
                m_state = kEndTag;
            } else if (c == '!') {
                m_state = kBang;
            } else if (c == '?') {
                m_state = kPi;
                m_run = 0;
            } else {
                m_state = kInTag;
                m_tag = 2;
                m_attributes = 0;
                return CountNode();
            }
            return true;
        case kInTag:
        case kInQuote:
            if (++m_tag > m_ciMaxValue) {
                m_reason =
                    QCoreApplication::translate("CXmlDocumentReader", "值或起始标签长于%1个字符。")
                        .arg(m_ciMaxValue);
                return false;
            }
            if (m_state == kInQuote) {
                if (c == m_quote) m_state = kInTag;
            } else if (c == '"' || c == '\'') {
                m_quote = c;
                m_state = kInQuote;
            } else if (c == '=') {
                if (++m_attributes > m_ciMaxAttributes) {
                    m_reason = QCoreApplication::translate("CXmlDocumentReader",
                                                           "一个元素的属性多于%1个。")
                                   .arg(m_ciMaxAttributes);
                    return false;
                }
                return CountNode();
            } else if (c == '>') {
                m_state = kText;
            }
            return true;
        case kEndTag:
        case kMarkup:
            if (c == '>') m_state = kText;
            return true;
        case kBang:
            m_state = c == '-' ? kBangDash : c == '[' ? kCData : kMarkup;
            m_run = 0;
            return true;
        case kBangDash:
            m_state = kComment;
            return CountNode();
        case kComment:
        case kCData:
            if (c == (m_state == kComment ? '-' : ']')) {
                ++m_run;
            } else {
                if (c == '>' && m_run >= 2) m_state = kText;
                m_run = 0;
            }
            return true;
        case kPi:
            if (c == '>' && m_run) m_state = kText;
            m_run = c == '?';
            return true;
        default:
            return true;
    }
}

bool CXmlDocumentReader::CTagBounds::CountNode() {
    if (m_maxNodes < 0 || ++m_nodes <= m_maxNodes) return true;
    m_reason = QCoreApplication::translate("CXmlDocumentReader", "文件的元素、属性和文本多于%1个。")
                   .arg(m_maxNodes);
    return false;
}

template <typename T>
bool CXmlDocumentReader::CTagBounds::Run(const T* p, int n) {
    if (!m_reason.isEmpty()) return false;
    for (int i = 0; i < n; ++i)
        if (!Step(ushort(p[i]))) return false;
    return true;
}

bool CXmlDocumentReader::CTagBounds::Feed(const QChar* text, int length) {
    return Run(reinterpret_cast<const ushort*>(text), length);
}

bool CXmlDocumentReader::CTagBounds::Feed(const char* bytes, int length) {
    return Run(reinterpret_cast<const uchar*>(bytes), length);
}

// ---- encoding -------------------------------------------------------------------------------

bool CXmlDocumentReader::DeclarationOpen(const QByteArray& head) {
    int skip = 0;
    bool open = false;
    DeclarationOf(head, FormOf(head, skip), skip, open);
    return open;
}

QTextCodec* CXmlDocumentReader::CodecOf(const QByteArray& head, int& skip, QString& why) {
    why.clear();
    const EForm form = FormOf(head, skip);
    if (form == EForm::Utf32) {
        why = Tr(QT_TRANSLATE_NOOP("CXmlDocumentReader", "文件以UTF-32编码写成，无法读取。"));
        return nullptr;
    }
    bool open = false;
    const QString declaration = DeclarationOf(head, form, skip, open);
    if (open) {
        why = Tr(QT_TRANSLATE_NOOP("CXmlDocumentReader", "文件的XML声明没有结束。"));
        return nullptr;
    }
    QString name;
    if (!declaration.isEmpty()) {
        // As Qt's parsers read it: the version first, then an encoding and
        // standalone, each after white space.
        static const QRegularExpression kDeclaration(
            "^<\\?xml[ \t\r\n]+version[ \t\r\n]*=[ \t\r\n]*(\"1\\.[0-9]+\"|'1\\.[0-9]+')"
            "([ \t\r\n]+encoding[ \t\r\n]*=[ "
            "\t\r\n]*(\"[A-Za-z][A-Za-z0-9._-]*\"|'[A-Za-z][A-Za-z0-9._-]*'))?"
            "([ \t\r\n]+standalone[ \t\r\n]*=[ \t\r\n]*(\"(yes|no)\"|'(yes|no)'))?"
            "[ \t\r\n]*\\?>$");
        const QRegularExpressionMatch m = kDeclaration.match(declaration);
        if (!m.hasMatch()) {
            why = Tr(QT_TRANSLATE_NOOP("CXmlDocumentReader", "文件的XML声明格式错误。"));
            return nullptr;
        }
        // The encoding's name between its quotes; none when it is not given.
        const QString quoted = m.captured(3);
        if (quoted.size() >= 2) name = quoted.mid(1, quoted.size() - 2).toLower();
    }
    QTextCodec* named = name.isEmpty() ? nullptr : QTextCodec::codecForName(name.toLatin1());
    if (!name.isEmpty() && !named) {
        why = Tr(QT_TRANSLATE_NOOP("CXmlDocumentReader", "文件的编码“%1”无法读取。")).arg(name);
        return nullptr;
    }
    if (Wide(form)) {
        const int mib = named ? named->mibEnum() : 1015;
        if (mib < 1013 || mib > 1015) {
            why =
                Tr(QT_TRANSLATE_NOOP("CXmlDocumentReader", "文件声明为“%1”编码，但以UTF-16写成。"))
                    .arg(name);
            return nullptr;
        }
        return QTextCodec::codecForName(form == EForm::Utf16LE ? "UTF-16LE" : "UTF-16BE");
    }
    if (named && TwoOrFourBytesWide(named)) {
        why =
            Tr(QT_TRANSLATE_NOOP("CXmlDocumentReader", "文件声明为“%1”编码，但并非以该编码写成。"))
                .arg(name);
        return nullptr;
    }
    if (form == EForm::Utf8Mark && named && named->mibEnum() != 106) {
        why = Tr(QT_TRANSLATE_NOOP("CXmlDocumentReader",
                                   "文件声明为“%1”编码，但以带标记的UTF-8写成。"))
                  .arg(name);
        return nullptr;
    }
    return named ? named : QTextCodec::codecForName("UTF-8");
}

namespace {
// U+FFFD written for bytes the decoder could not read: more of them than the
// bytes spell (GB18030 and the UTF encodings have a spelling of their own).
bool Replaced(QTextCodec* codec, const QString& text, const char* bytes, int length) {
    const int marks = int(text.count(QChar::ReplacementCharacter));
    if (marks == 0) return false;
    const QByteArray spelled = codec->fromUnicode(QString(QChar::ReplacementCharacter));
    if (spelled.size() < 2) return true;
    return QByteArray::fromRawData(bytes, length).count(spelled) < marks;
}
}  // namespace

bool CXmlDocumentReader::DecodePiece(QTextDecoder& decoder, QTextCodec* codec, const char* bytes,
                                     int length, QString& text, int& breaks) {
    breaks = 0;
    const auto failed = [codec](QTextDecoder& d, const QString& t, const char* b, int n) {
        return d.hasFailure() || Replaced(codec, t, b, n);
    };
    const char* newline = static_cast<const char*>(memchr(bytes, '\n', size_t(length)));
    // In UTF-16 a byte of ten is no line break; its decoder never fails.
    if (TwoOrFourBytesWide(codec)) {
        text = decoder.toUnicode(bytes, length);
        return !decoder.hasFailure();
    }
    if (!newline) {
        text = decoder.toUnicode(bytes, length);
        return !failed(decoder, text, bytes, length);
    }
    // The piece's first line goes on from the one before; the others are
    // tried one at a time on a fresh decoder when the rest fails. No byte of
    // a character in these encodings is a line break.
    const int first = int(newline - bytes) + 1;
    text = decoder.toUnicode(bytes, first);
    if (failed(decoder, text, bytes, first)) return false;
    const QString rest = decoder.toUnicode(bytes + first, length - first);
    if (!failed(decoder, rest, bytes + first, length - first)) {
        text += rest;
        return true;
    }
    std::unique_ptr<QTextDecoder> fresh(codec->makeDecoder(QTextCodec::IgnoreHeader));
    breaks = 1;
    for (int from = first; from < length; ++breaks) {
        const char* end =
            static_cast<const char*>(memchr(bytes + from, '\n', size_t(length - from)));
        const int to = end ? int(end - bytes) + 1 : length;
        const QString line = fresh->toUnicode(bytes + from, to - from);
        if (failed(*fresh, line, bytes + from, to - from)) return false;
        from = to;
    }
    return false;
}

bool CXmlDocumentReader::DecodeEnd(QTextDecoder& decoder, QTextCodec* codec) {
    if (TwoOrFourBytesWide(codec)) return true;
    // A line break after them brings the held bytes out as U+FFFD.
    const QString rest = decoder.toUnicode("\n", 1);
    return !decoder.hasFailure() && rest == QLatin1String("\n");
}

QString CXmlDocumentReader::Message(const QString& reason, int line) {
    if (line <= 0) return reason;
    return Tr(QT_TRANSLATE_NOOP("CXmlDocumentReader", "第%1行：%2"))
        .arg(QString::number(line), reason);
}

QT_WARNING_POP
