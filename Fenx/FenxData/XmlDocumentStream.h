#pragma once
// Writes a DOM document while it is still being built: each finished part
// is written out and leaves the tree, so a large project never stands whole
// in memory. The text equals CXmlDocumentWriter::Write of the whole
// document, provided an element's attributes are all set before the first
// part below it is flushed, and parts are flushed in document order.
#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <vector>

#include "FenxDataExport.h"

class QTextStream;

class FENXDATA_EXPORT CXmlDocumentStream {
public:
    CXmlDocumentStream(QDomDocument doc, int indent, QTextStream& out);
    CXmlDocumentStream(const CXmlDocumentStream&) = delete;
    CXmlDocumentStream& operator=(const CXmlDocumentStream&) = delete;

    // element is complete: the text before it (its ancestors' start tags and
    // the siblings before it and before them) and element itself are written,
    // and all of these but the ancestors leave the tree.
    void Flush(QDomElement element);
    // Writes what is left: the whole document when nothing was flushed.
    void Finish();
    // UTF-8 bytes of the largest element flushed: a reader that parses
    // such elements one at a time holds that much at once.
    qint64 LargestFlushed() const { return m_largestFlushed; }

private:
    void CloseFrom(size_t level);
    void WriteBefore(const QDomNode& parent, const QDomNode& stop, int depth);
    // The UTF-8 bytes written.
    qint64 WriteWhole(QDomNode node, int depth);
    void Open(const QDomElement& element, int depth);
    qint64 Put(const QString& text);

    QDomDocument m_doc;
    int m_indent;
    QTextStream& m_out;
    std::vector<QDomElement> m_open;  // the start tags written, from the root down
    bool m_finished = false;
    qint64 m_largestFlushed = 0;
};
