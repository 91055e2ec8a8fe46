#pragma once
// Parses XML from outside files into a DOM document. The DOM parser recurses
// once per nesting level, so a small file nested deep enough overflows the
// stack; the nesting is measured first by a reader that does not recurse.
#include <QByteArray>
#include <QString>

#include "FenxDataExport.h"

class QDomDocument;
class QIODevice;

class FENXDATA_EXPORT CXmlDocumentReader {
public:
    // Far above the dozen levels the program writes.
    static const int m_ciMaxDepth = 256;
    // The DOM takes some sixty times the bytes it parses; the largest file
    // the program writes, the project of 20,000 cabinets, is about 15 MB.
    static const qint64 m_ciMaxBytes = qint64(32) << 20;

    // False, with the reason and line, when the bytes are more than
    // m_ciMaxBytes, are not well-formed (the depth count must read them to
    // their end), nest deeper than m_ciMaxDepth or hold a document type
    // declaration (its entities could nest or multiply unseen); the document
    // is then left empty.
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
