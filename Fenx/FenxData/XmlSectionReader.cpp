#include "XmlSectionReader.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QTextCodec>
#include <QTextDecoder>
#include <QXmlStreamReader>
#include <memory>
#include <vector>

#include "XmlDocumentReader.h"

namespace {

// Sections, parts and sub-parts: depths 2 to 4 below the document.
constexpr int kDeepest = 4;

QString Tr(const char* text) {
    return QCoreApplication::translate("CXmlDocumentReader", text);
}

}  // namespace

bool CXmlSectionReader::Open(QIODevice* device, QString* error, int* line) {
    m_text.clear();
    m_root.clear();
    m_top = SNode();
    if (!device || !device->isReadable()) {
        if (error) *error = Tr(QT_TRANSLATE_NOOP("CXmlDocumentReader", "无法读取文件。"));
        return false;
    }
    const QString tooLarge =
        Tr(QT_TRANSLATE_NOOP("CXmlDocumentReader", "文件大于%1字节。")).arg(m_ciMaxBytes);
    if (!device->isSequential() && device->size() - device->pos() > m_ciMaxBytes) {
        if (error) *error = tooLarge;
        if (line) *line = 0;
        return false;
    }
    // Read, decoded and scanned a piece at a time, so that the bytes are never
    // held whole beside the text. The text is decoded here, by the document's
    // own declaration, and the scan reads it as UTF-8 without the
    // declaration, in a copy in which control characters, which the stream
    // reader refuses and the DOM parser takes (the program's files may hold
    // NULs in values), are blanked: one character each, so that its
    // character offsets stay those of the text.
    if (!device->isSequential()) m_text.reserve(int(device->size() - device->pos()));
    std::unique_ptr<QTextDecoder> decoder;
    QTextCodec* codec = nullptr;
    QXmlStreamReader reader;
    // As the DOM reads them: "x:a" is an element of that name.
    reader.setNamespaceProcessing(false);
    bool ok = true;
    int depth = 0;
    int indexed = 0;
    std::vector<SNode*> open;  // the nodes being read, by depth from 2
    // Ahead of the stream reader, which compares every attribute of a tag
    // with each earlier one.
    CXmlDocumentReader::CTagBounds bounds;
    auto fail = [&](const QString& why) {
        ok = false;
        if (error) *error = why;
        if (line) *line = int(reader.lineNumber());
    };
    auto scan = [&](QString piece, bool first) {
        m_text += piece;
        if (first && piece.startsWith(QLatin1String("<?xml")) && piece.size() > 5 &&
            piece[5].isSpace()) {
            const int end = piece.indexOf(QLatin1String("?>"));
            if (end < 0) {
                fail(Tr(QT_TRANSLATE_NOOP("CXmlDocumentReader", "文件的XML声明没有结束。")));
                return;
            }
            // Its line breaks stay, so that lines are counted as in the file.
            for (int i = 0; i < end + 2; ++i)
                if (piece[i] != QLatin1Char('\n')) piece[i] = QLatin1Char(' ');
        }
        for (QChar& c : piece) {
            const ushort u = c.unicode();
            if (u < 0x20 && u != '\t' && u != '\n' && u != '\r') c = QLatin1Char(' ');
        }
        if (!bounds.Feed(piece.constData(), piece.size())) {
            fail(bounds.Reason());
            if (line) *line = bounds.Line();
            return;
        }
        reader.addData(piece.toUtf8());
        while (ok) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::Invalid) break;
            const int end = int(reader.characterOffset());
            if (token == QXmlStreamReader::DTD) {
                // Entities declared there would nest and multiply unseen.
                fail(Tr(QT_TRANSLATE_NOOP("CXmlDocumentReader", "文件含有文档类型声明。")));
            } else if (token == QXmlStreamReader::StartElement) {
                if (++depth > CXmlDocumentReader::m_ciMaxDepth) {
                    fail(Tr(QT_TRANSLATE_NOOP("CXmlDocumentReader", "元素嵌套超过%1层。"))
                             .arg(CXmlDocumentReader::m_ciMaxDepth));
                    break;
                }
                if (depth == 1) m_root = reader.qualifiedName().toString();
                if (depth < 2 || depth > kDeepest) continue;
                if (++indexed > m_ciMaxIndexed) {
                    fail(Tr(QT_TRANSLATE_NOOP("CXmlDocumentReader",
                                              "文件的段、部分和子部分多于%1个。"))
                             .arg(m_ciMaxIndexed));
                    break;
                }
                SNode& parent = depth == 2 ? m_top : *open[size_t(depth - 3)];
                parent.children.push_back(SNode());
                SNode& node = parent.children.back();
                // The reader has read the start tag to its end; a raw "<"
                // cannot stand inside it, so the last one opens it.
                node.name = reader.qualifiedName().toString();
                node.from = int(m_text.lastIndexOf(QLatin1Char('<'), end - 1));
                node.headLength = end - node.from;
                node.empty = m_text.midRef(end - 2, 2) == QLatin1String("/>");
                open.resize(size_t(depth - 1));
                open[size_t(depth - 2)] = &node;
            } else if (token == QXmlStreamReader::EndElement) {
                if (depth >= 2 && depth <= kDeepest)
                    open[size_t(depth - 2)]->length = end - open[size_t(depth - 2)]->from;
                --depth;
            }
        }
        if (ok && reader.hasError() &&
            reader.error() != QXmlStreamReader::PrematureEndOfDocumentError)
            fail(reader.errorString());
    };
    qint64 total = 0;
    QByteArray head;  // bytes held until the encoding is known
    QString held;     // the first half of a pair, until its second comes
    for (bool atEnd = false; ok && !atEnd;) {
        QByteArray chunk = device->read(qint64(1) << 20);
        atEnd = chunk.isEmpty();
        total += chunk.size();
        if (total > m_ciMaxBytes) {
            fail(tooLarge);
            if (line) *line = 0;
            break;
        }
        const bool first = !decoder;
        if (first) {
            head += chunk;
            // The declaration may end past the first piece read, though not
            // past the first mebibyte.
            if (CXmlDocumentReader::DeclarationOpen(head) && !atEnd && head.size() < (1 << 20))
                continue;
            int skip = 0;
            QString why;
            codec = CXmlDocumentReader::CodecOf(head, skip, why);
            if (!codec) {
                fail(why);
                if (line) *line = 1;
                break;
            }
            decoder.reset(codec->makeDecoder(QTextCodec::IgnoreHeader));
            chunk = head.mid(skip);
            head.clear();
        }
        // Text the codec cannot decode would be read as replacement
        // characters and saved so at the next save.
        QString decoded;
        int breaks = 0;
        if (!CXmlDocumentReader::DecodePiece(*decoder, codec, chunk.constData(), chunk.size(),
                                             decoded, breaks) ||
            (atEnd && !CXmlDocumentReader::DecodeEnd(*decoder, codec))) {
            fail(Tr(QT_TRANSLATE_NOOP("CXmlDocumentReader", "文件中有不属于其声明编码的文字。")));
            if (line) *line = 1 + int(m_text.count(QLatin1Char('\n'))) + breaks;
            break;
        }
        QString piece = held + decoded;
        held.clear();
        // A pair cut at the piece's end would reach the scan as two halves.
        if (!piece.isEmpty() && piece.at(piece.size() - 1).isHighSurrogate() && !atEnd) {
            held = piece.right(1);
            piece.chop(1);
        }
        scan(piece, first);
    }
    // More data was awaited: only a document whose root has closed is whole.
    if (ok && (m_root.isEmpty() || depth != 0))
        fail(Tr(QT_TRANSLATE_NOOP("CXmlDocumentReader", "文件不完整。")));
    if (!ok || m_root.isEmpty()) {
        if (ok && error) *error = Tr(QT_TRANSLATE_NOOP("CXmlDocumentReader", "文件没有根元素。"));
        m_text.clear();
        m_root.clear();
        m_top = SNode();
        return false;
    }
    return true;
}

const CXmlSectionReader::SNode* CXmlSectionReader::At(const std::vector<int>& path) const {
    const SNode* node = &m_top;
    for (int i : path) {
        if (i < 0 || size_t(i) >= node->children.size()) return nullptr;
        node = &node->children[size_t(i)];
    }
    return node;
}

int CXmlSectionReader::Count(const std::vector<int>& path) const {
    const SNode* node = At(path);
    return node ? int(node->children.size()) : 0;
}

QString CXmlSectionReader::Name(const std::vector<int>& path) const {
    const SNode* node = At(path);
    return node && !path.empty() ? node->name : QString();
}

bool CXmlSectionReader::ParseAt(const std::vector<int>& path, bool head, QDomDocument& doc,
                                QDomElement& element, QString* error) const {
    element = QDomElement();
    const SNode* node = At(path);
    if (!node || path.empty()) return false;
    // Encoded straight from the text: a copy of a large piece would hold it
    // twice more.
    QByteArray bytes = m_text.midRef(node->from, head ? node->headLength : node->length).toUtf8();
    if (head && !node->empty) bytes += ("</" + node->name + ">").toUtf8();
    if (!CXmlDocumentReader::Parse(bytes, doc, error)) return false;
    element = doc.documentElement();
    return !element.isNull();
}
