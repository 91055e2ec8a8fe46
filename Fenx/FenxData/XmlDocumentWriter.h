#pragma once
// Writes a DOM document with every element's attributes in the order they
// were set. The DOM keeps attributes in a hash, so its own output follows
// the hash seed of the run and differs between two saves of one project.
#include <QDomElement>
#include <QDomNode>
#include <QString>

#include "FenxDataExport.h"

class QDomDocument;
class QTextStream;

class FENXDATA_EXPORT CXmlDocumentWriter {
public:
    // Sets the attribute and notes its place among the attributes of
    // elements of that kind (the tag without digits and "_", so "Tile_7" is
    // a "Tile").
    template <typename T>
    static void SetAttribute(QDomElement e, const QString& name, T value) {
        e.setAttribute(name, value);
        NoteOrder(e.tagName(), name);
    }
    // The same for a text; the first text a thread sets that holds a
    // character of UnwritableAt is kept for TakeUnwritable.
    static void SetAttribute(QDomElement e, const QString& name, const QString& value);
    // The first such text since the thread last asked, or empty.
    static QString TakeUnwritable();
    // Where the text holds a character that the readers refuse (U+FFFE,
    // U+FFFF) or give back changed (half a surrogate pair); -1 when none.
    static int UnwritableAt(const QString& text);
    // A name without what a name cannot hold: control characters,
    // non-characters and halves of surrogate pairs.
    static QString CleanName(const QString& name);
    // Bytes of the text in UTF-8.
    static qint64 Utf8Size(const QString& text);
    // The document as the DOM writes it (indent as given), with the
    // attributes of each element in their noted order; attributes that were
    // never noted follow in the DOM's order.
    static QString ToText(const QDomDocument& doc, int indent,
                          QDomNode::EncodingPolicy policy = QDomNode::EncodingFromDocument);

    // The same text written to out a piece at a time, never held whole (the
    // document's own encoding).
    static void Write(const QDomDocument& doc, int indent, QTextStream& out);

    // Puts the attributes of each start tag of a piece of the DOM's output
    // (whole tags only) in their noted order.
    static QString OrderAttributes(const QString& text);

    static void NoteOrder(const QString& tag, const QString& attribute);
};
