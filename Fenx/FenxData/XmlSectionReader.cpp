#include "XmlSectionReader.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QTextCodec>
#include <QTextDecoder>
#include <QXmlStreamReader>
#include <functional>
#include <memory>
#include <vector>

#include "XmlDocumentReader.h"

namespace {

// The encoding the XML declaration names, lower case; empty without one.
QString DeclaredEncoding(const QByteArray& bytes) {
    const int from = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    if (bytes.mid(from, 5) != "<?xml") return QString();
    const int end = bytes.indexOf("?>", from);
    if (end < 0) return QString();
    static const QRegularExpression kEncoding(R"(encoding\s*=\s*["']([^"']*)["'])");
    const auto m = kEncoding.match(QString::fromLatin1(bytes.mid(from, end - from)));
    return m.hasMatch() ? m.captured(1).toLower() : QString();
}

// Sections, parts and sub-parts: depths 2 to 4 below the document.
constexpr int kDeepest = 4;

}  // namespace

bool CXmlSectionReader::Open(QIODevice* device, QString* error, int* line) {
    m_text.clear();
    m_root.clear();
    m_top = SNode();
    m_whole.clear();
    if (!device || !device->isReadable()) {
        if (error) *error = "cannot be read";
        return false;
    }
    if (!device->isSequential() &&
        device->size() - device->pos() > CXmlDocumentReader::m_ciMaxBytes) {
        if (error) *error = QString("larger than %1 bytes").arg(CXmlDocumentReader::m_ciMaxBytes);
        if (line) *line = 0;
        return false;
    }
    const QString encoding = DeclaredEncoding(device->peek(512));
    if (!encoding.isEmpty() && encoding != "utf-8" && encoding != "utf8") {
        if (!CXmlDocumentReader::Parse(device, m_whole, error, line)) return false;
        const QDomElement root = m_whole.documentElement();
        m_root = root.tagName();
        std::function<void(const QDomElement&, SNode&, int)> index = [&](const QDomElement& e,
                                                                         SNode& node, int depth) {
            for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
                node.children.push_back(SNode());
                node.children.back().name = c.tagName();
                if (depth < kDeepest) index(c, node.children.back(), depth + 1);
            }
        };
        index(root, m_top, 2);
        return true;
    }
    // Read, decoded and scanned a piece at a time, so that the bytes are never
    // held whole beside the text. The scan reads a copy in which control
    // characters, which the stream reader refuses and the DOM parser takes
    // (the program's files may hold NULs in values), are blanked: one byte
    // each, so that its character offsets stay those of the text.
    std::unique_ptr<QTextDecoder> decoder(QTextCodec::codecForName("UTF-8")->makeDecoder());
    if (!device->isSequential()) m_text.reserve(int(device->size() - device->pos()));
    QXmlStreamReader reader;
    bool ok = true;
    bool first = true;
    int depth = 0;
    std::vector<SNode*> open;  // the nodes being read, by depth from 2
    qint64 total = 0;
    auto fail = [&](const QString& why) {
        ok = false;
        if (error) *error = why;
        if (line) *line = int(reader.lineNumber());
    };
    while (ok) {
        QByteArray chunk = device->read(qint64(1) << 20);
        if (chunk.isEmpty()) break;
        total += chunk.size();
        if (total > CXmlDocumentReader::m_ciMaxBytes) {
            fail(QString("larger than %1 bytes").arg(CXmlDocumentReader::m_ciMaxBytes));
            if (line) *line = 0;
            break;
        }
        if (first && chunk.startsWith("\xEF\xBB\xBF")) chunk.remove(0, 3);
        first = false;
        m_text += decoder->toUnicode(chunk);
        for (char& c : chunk) {
            const unsigned char u = static_cast<unsigned char>(c);
            if (u < 0x20 && u != '\t' && u != '\n' && u != '\r') c = ' ';
        }
        reader.addData(chunk);
        while (ok) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::Invalid) break;
            const int end = int(reader.characterOffset());
            if (token == QXmlStreamReader::DTD) {
                // Entities declared there would nest and multiply unseen.
                fail("a document type declaration");
            } else if (token == QXmlStreamReader::StartElement) {
                if (++depth > CXmlDocumentReader::m_ciMaxDepth) {
                    fail(QString("elements nested deeper than %1 levels")
                             .arg(CXmlDocumentReader::m_ciMaxDepth));
                    break;
                }
                if (depth == 1) m_root = reader.name().toString();
                if (depth < 2 || depth > kDeepest) continue;
                SNode& parent = depth == 2 ? m_top : *open[depth - 3];
                parent.children.push_back(SNode());
                SNode& node = parent.children.back();
                // The reader has read the start tag to its end; a raw "<"
                // cannot stand inside it, so the last one opens it.
                node.name = reader.name().toString();
                node.from = int(m_text.lastIndexOf(QLatin1Char('<'), end - 1));
                node.headLength = end - node.from;
                node.empty = m_text.midRef(end - 2, 2) == QLatin1String("/>");
                open.resize(size_t(depth - 1));
                open[depth - 2] = &node;
            } else if (token == QXmlStreamReader::EndElement) {
                if (depth >= 2 && depth <= kDeepest)
                    open[depth - 2]->length = end - open[depth - 2]->from;
                --depth;
            }
        }
        if (ok && reader.hasError() &&
            reader.error() != QXmlStreamReader::PrematureEndOfDocumentError)
            fail(reader.errorString());
    }
    // More data was awaited: only a document whose root has closed is whole.
    if (ok && (m_root.isEmpty() || depth != 0)) fail("premature end of document");
    if (!ok || m_root.isEmpty()) {
        if (ok && error) *error = "no root element";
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

QDomElement CXmlSectionReader::WholeAt(const std::vector<int>& path) const {
    QDomElement e = m_whole.documentElement();
    for (int i : path) {
        e = e.firstChildElement();
        for (int n = 0; n < i && !e.isNull(); ++n) e = e.nextSiblingElement();
        if (e.isNull()) break;
    }
    return e;
}

bool CXmlSectionReader::ParseAt(const std::vector<int>& path, bool head, QDomDocument& doc,
                                QDomElement& element, QString* error) const {
    element = QDomElement();
    const SNode* node = At(path);
    if (!node || path.empty()) return false;
    if (!m_whole.isNull()) {
        const QDomElement whole = WholeAt(path);
        if (whole.isNull()) return false;
        doc = QDomDocument();
        element = doc.importNode(whole, !head).toElement();
        doc.appendChild(element);
        return true;
    }
    QString text = m_text.mid(node->from, head ? node->headLength : node->length);
    if (head && !node->empty) text += "</" + node->name + ">";
    if (!CXmlDocumentReader::Parse(text.toUtf8(), doc, error)) return false;
    element = doc.documentElement();
    return !element.isNull();
}
