#include "XmlDocumentStream.h"

#include <QTextStream>

#include "XmlDocumentWriter.h"

namespace {

// Removes the first and the last count lines of text.
QString CutLines(const QString& text, int count) {
    int from = 0;
    for (int i = 0; i < count && from >= 0; ++i) {
        from = text.indexOf('\n', from);
        if (from >= 0) ++from;
    }
    if (from < 0) return QString();
    int to = text.size();
    for (int i = 0; i < count; ++i) {
        // text ends with a line break: step over it, then find the one before
        const int prev = text.lastIndexOf('\n', to - 2);
        to = prev < 0 ? 0 : prev + 1;
    }
    return to > from ? text.mid(from, to - from) : QString();
}

}  // namespace

CXmlDocumentStream::CXmlDocumentStream(QDomDocument doc, int indent, QTextStream& out)
    : m_doc(std::move(doc)), m_indent(indent), m_out(out) {}

qint64 CXmlDocumentStream::Put(const QString& text) {
    const QString ordered = CXmlDocumentWriter::OrderAttributes(text);
    m_out << ordered;
    return CXmlDocumentWriter::Utf8Size(ordered);
}

qint64 CXmlDocumentStream::WriteWhole(QDomNode node, int depth) {
    QString text;
    {
        QTextStream s(&text);
        if (depth <= 1 || !node.isElement()) {
            // The DOM writes a node of its own at the first level below the
            // root; a document-level node has no indent either way.
            node.save(s, m_indent);
        } else {
            // Hang it below depth - 1 bare levels to get its indent, then cut
            // their tags off again.
            QDomElement top = m_doc.createElement("_");
            QDomElement inner = top;
            for (int i = 2; i < depth; ++i)
                inner = inner.appendChild(m_doc.createElement("_")).toElement();
            inner.appendChild(node);
            top.save(s, m_indent);
            s.flush();
            inner.removeChild(node);
            text = CutLines(text, depth - 1);
        }
    }
    return Put(text);
}

void CXmlDocumentStream::WriteBefore(const QDomNode& parent, const QDomNode& stop, int depth) {
    for (QDomNode n = parent.firstChild(); !n.isNull() && n != stop;) {
        const QDomNode next = n.nextSibling();
        if (!(parent.isDocument() && n.isElement())) {
            WriteWhole(n, depth);
            if (!parent.isDocument()) QDomNode(parent).removeChild(n);
        }
        n = next;
    }
}

void CXmlDocumentStream::Open(const QDomElement& element, int depth) {
    QString text;
    {
        QTextStream s(&text);
        element.cloneNode(false).save(s, m_indent);
    }
    // "<tag attributes/>" and a line break: the children follow on lines of
    // their own.
    int start = 0;
    while (start < text.size() && text[start] == ' ') ++start;
    text = text.mid(start).trimmed();
    if (text.endsWith("/>")) text.chop(2);
    Put(QString(m_indent < 1 ? 0 : depth * m_indent, ' ') + text + ">\n");
    m_open.push_back(element);
}

void CXmlDocumentStream::CloseFrom(size_t level) {
    while (m_open.size() > level) {
        const int depth = int(m_open.size()) - 1;
        QDomElement e = m_open.back();
        WriteBefore(e, QDomNode(), depth + 1);
        m_out << QString(m_indent < 1 ? 0 : depth * m_indent, ' ') << "</" << e.tagName() << ">\n";
        m_open.pop_back();
        // Written: out of the tree, so neither memory nor a later pass sees it.
        if (depth > 0) e.parentNode().removeChild(e);
    }
}

void CXmlDocumentStream::Flush(QDomElement element) {
    if (m_finished || element.isNull()) return;
    std::vector<QDomElement> path;  // from the root down to element's parent
    for (QDomNode n = element.parentNode(); !n.isNull() && !n.isDocument(); n = n.parentNode())
        path.insert(path.begin(), n.toElement());
    if (path.empty() || path.front() != m_doc.documentElement()) return;
    size_t common = 0;
    while (common < m_open.size() && common < path.size() && m_open[common] == path[common])
        ++common;
    CloseFrom(common);
    for (size_t i = common; i < path.size(); ++i) {
        if (i == 0)
            WriteBefore(m_doc, path[0], 0);
        else
            WriteBefore(path[i - 1], path[i], int(i));
        Open(path[i], int(i));
    }
    QDomElement parent = path.back();
    WriteBefore(parent, element, int(path.size()));
    m_largestFlushed = qMax(m_largestFlushed, WriteWhole(element, int(path.size())));
    parent.removeChild(element);
}

void CXmlDocumentStream::Finish() {
    if (m_finished) return;
    m_finished = true;
    if (m_open.empty()) {
        CXmlDocumentWriter::Write(m_doc, m_indent, m_out);
        return;
    }
    CloseFrom(0);
    // Anything after the root element.
    bool after = false;
    for (QDomNode n = m_doc.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (after) WriteWhole(n, 0);
        if (n == m_doc.documentElement()) after = true;
    }
}
