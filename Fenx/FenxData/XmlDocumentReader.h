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
class QTextCodec;
class QTextDecoder;

class FENXDATA_EXPORT CXmlDocumentReader {
public:
    // Far above the dozen levels the program writes.
    static const int m_ciMaxDepth = 256;
    // The largest file the program writes, the project of 20,000 cabinets,
    // is about 15 MB.
    static constexpr qint64 m_ciMaxBytes = qint64(32) << 20;
    // Elements, attributes, texts and comments of one document: at most
    // m_ciMaxNodes, or one per m_ciBytesPerNode bytes of a larger one. No
    // node the program writes takes fewer bytes (a cabinet is an element of
    // 33 attributes in some 600 bytes), so nothing it writes under
    // m_ciMaxBytes is refused, while the DOM of a document stays within
    // what m_ciMaxNodes nodes of it take, per byte of the file: 230 MB of
    // empty elements or 500 MB of attributes at the 1 Mi nodes.
    static constexpr qint64 m_ciMaxNodes = qint64(1) << 20;
    static constexpr qint64 m_ciBytesPerNode = 16;
    static qint64 MaxNodes(qint64 bytes) { return qMax(m_ciMaxNodes, bytes / m_ciBytesPerNode); }
    // Characters of one value or text, or of one start tag with all its
    // attributes: the program's longest are a few hundred.
    static const qint64 m_ciMaxValue = qint64(1) << 20;
    // Attributes of one element: the program writes about 36. The stream
    // reader compares every attribute of a tag with each earlier one, so
    // their count is bounded before it meets them.
    static constexpr int m_ciMaxAttributes = 1024;

    // Follows a text a piece at a time and stops at the first start tag with
    // more than m_ciMaxAttributes attributes or more than m_ciMaxValue
    // characters, before any parser meets it: linear in the text whatever
    // its shape.
    class FENXDATA_EXPORT CTagBounds {
    public:
        // False, with the reason and line, once a bound is passed.
        bool Feed(const QChar* text, int length);
        bool Feed(const char* bytes, int length);
        QString Reason() const { return m_reason; }
        int Line() const { return m_line; }
        // Whether the text fed so far ends inside a start tag, past its "<".
        bool InStartTag() const;
        // Also stop once the elements, attributes and comments fed pass
        // `most`: fewer nodes than the parse counts, so a document refused
        // here would be refused by the parse, only later and with its DOM
        // built.
        void LimitNodes(qint64 most) { m_maxNodes = most; }
        bool PassedNodes() const { return m_maxNodes >= 0 && m_nodes > m_maxNodes; }

    private:
        template <typename T>
        bool Run(const T* p, int n);
        bool Step(ushort c);
        bool CountNode();
        int m_state = 0;
        int m_run = 0;  // the dashes, brackets or question mark of an end
        qint64 m_tag = 0;
        int m_attributes = 0;
        ushort m_quote = 0;
        int m_line = 1;
        qint64 m_nodes = 0;
        qint64 m_maxNodes = -1;
        QString m_reason;
    };

    // The codec of a document by its first bytes and its declaration, as
    // Qt's parsers choose it, with the bytes of its byte-order mark; null
    // with the reason when it cannot be read (UTF-32, an unknown encoding,
    // a declaration that is not one, or one naming another encoding than
    // the text's mark or first characters tell).
    static QTextCodec* CodecOf(const QByteArray& head, int& skip, QString& why);
    // Whether a declaration begins at the front of the bytes and has not
    // ended in them.
    static bool DeclarationOpen(const QByteArray& head);
    // Decodes the next piece of a text with the decoder of its codec into
    // `text`; false at a failure, with the number of the piece's line breaks
    // before it in `breaks`. Only the UTF decoders report a failure; the
    // others write U+FFFD for what they cannot decode, which is a failure
    // too unless the bytes spell that character.
    static bool DecodePiece(QTextDecoder& decoder, QTextCodec* codec, const char* bytes, int length,
                            QString& text, int& breaks);
    // Whether the text ended on a whole character: a decoder keeps the bytes
    // of an unfinished one to itself.
    static bool DecodeEnd(QTextDecoder& decoder, QTextCodec* codec);
    // The reason with its line, for the user.
    static QString Message(const QString& reason, int line);

    // False, with the reason and line, when the bytes are more than
    // m_ciMaxBytes, are not in the encoding they declare, are not
    // well-formed, hold a start tag past the bounds of CTagBounds, hold more
    // than MaxNodes of their size, nest deeper than m_ciMaxDepth,
    // hold more than m_ciMaxNodes nodes or a value longer than m_ciMaxValue, or hold a document
    // type declaration (its entities could nest or multiply unseen); the document is then left
    // empty.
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
