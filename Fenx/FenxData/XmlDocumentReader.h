#pragma once
// Parses XML from outside files into a DOM document. The DOM parser recurses
// once per nesting level and spends some two hundred bytes on every element
// and five hundred on every attribute, so a small file nested deep enough
// overflows the stack and one of many tiny elements takes gigabytes. The
// nesting, the nodes and the length of each value are counted while the DOM
// is built, and the parse stops at the first bound passed.
#include <QByteArray>
#include <QString>

#include "FenxDataExport.h"

class QDomDocument;
class QIODevice;

class FENXDATA_EXPORT CXmlDocumentReader {
public:
    // Far above the dozen levels the program writes.
    static const int m_ciMaxDepth = 256;
    // The largest file the program writes, the project of 20,000 cabinets,
    // is about 15 MB.
    static const qint64 m_ciMaxBytes = qint64(32) << 20;
    // Elements, attributes, texts and comments of one document. The whole
    // project of 20,000 cabinets holds about 750,000 (a cabinet is an
    // element of 36 attributes); at the bound the DOM takes 230 MB of empty
    // elements, 500 MB of attributes.
    static const qint64 m_ciMaxNodes = qint64(1) << 20;
    // Characters of one value or text, or of one start tag with all its
    // attributes: the program's longest are a few hundred.
    static const qint64 m_ciMaxValue = qint64(1) << 20;

    // False, with the reason and line, when the bytes are more than
    // m_ciMaxBytes, are not well-formed, nest deeper than m_ciMaxDepth, hold
    // more than m_ciMaxNodes nodes or a value longer than m_ciMaxValue, or
    // hold a document type declaration (its entities could nest or multiply
    // unseen); the document is then left empty.
    static bool Parse(const QByteArray& bytes, QDomDocument& doc, QString* error = nullptr,
                      int* line = nullptr);
    // Reads the whole device, then as above; a device of more than
    // m_ciMaxBytes is refused before it is read.
    static bool Parse(QIODevice* device, QDomDocument& doc, QString* error = nullptr,
                      int* line = nullptr);
    // Deepest element nesting, counted without recursion; stops counting and
    // returns a value above limit as soon as the limit is passed or a
    // document type declaration is met, and returns one when the bytes
    // cannot be read to their end.
    static int NestingDepth(const QByteArray& bytes, int limit, int* line = nullptr);
};
