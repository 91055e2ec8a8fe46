#pragma once
// Reads a large document one child of the root at a time: the DOM takes
// some twenty-five times the text it holds, so a project of many thousand
// cabinets parsed whole needs hundreds of megabytes. The text is decoded by
// its own declaration and scanned whole with CXmlDocumentReader's guards
// first; each child is then parsed through CXmlDocumentReader on its own,
// so only one is held as a DOM.
#include <QDomDocument>
#include <QString>
#include <vector>

#include "FenxDataExport.h"

class QIODevice;

class FENXDATA_EXPORT CXmlSectionReader {
public:
    // Sections, parts and sub-parts a document may hold: a project of
    // 20,000 cabinets has some five hundred.
    static const int m_ciMaxIndexed = 1 << 18;
    // The largest document read. A project can hold 255 senders of 160 ports
    // of 1,024 cabinets, some 660 bytes each as saved: 28 GB, past what any
    // reader holds. The text is kept as UTF-16 in one string, which holds
    // fewer than 2^30 characters; half of that, 1 GiB of memory, is some
    // 800,000 cabinets. Every sender (at most 110 MB) fits; the save refuses
    // a project past it.
    static constexpr qint64 m_ciMaxBytes = qint64(512) << 20;

    // False, with the reason and line, for what CXmlDocumentReader::Parse
    // refuses (larger than m_ciMaxBytes here, a document type declaration, too deep, not
    // well-formed), for more than m_ciMaxIndexed sections, parts and
    // sub-parts, and for an encoding that cannot be decoded. Element names
    // are the qualified ones, as the DOM gives them.
    bool Open(QIODevice* device, QString* error = nullptr, int* line = nullptr);

    QString RootName() const { return m_root; }

    // The root's children are sections; a section's children are its parts
    // and a part's children its sub-parts. Each is parsed as a document of
    // its own (its element in `element`, inside `doc`), whole or as its head:
    // its own element with its attributes and without children. False when
    // it cannot be parsed.
    int Count() const { return int(m_top.children.size()); }
    QString Name(int i) const { return Name(std::vector<int>{i}); }
    bool Parse(int i, QDomDocument& doc, QDomElement& element, QString* error = nullptr) const {
        return ParseAt(std::vector<int>{i}, false, doc, element, error);
    }
    bool ParseHead(int i, QDomDocument& doc, QDomElement& element, QString* error = nullptr) const {
        return ParseAt(std::vector<int>{i}, true, doc, element, error);
    }
    int PartCount(int i) const { return Count(std::vector<int>{i}); }
    QString PartName(int i, int k) const { return Name(std::vector<int>{i, k}); }
    bool ParsePart(int i, int k, QDomDocument& doc, QDomElement& element,
                   QString* error = nullptr) const {
        return ParseAt(std::vector<int>{i, k}, false, doc, element, error);
    }
    bool ParsePartHead(int i, int k, QDomDocument& doc, QDomElement& element,
                       QString* error = nullptr) const {
        return ParseAt(std::vector<int>{i, k}, true, doc, element, error);
    }
    int SubCount(int i, int k) const { return Count(std::vector<int>{i, k}); }
    QString SubName(int i, int k, int j) const { return Name(std::vector<int>{i, k, j}); }
    bool ParseSub(int i, int k, int j, QDomDocument& doc, QDomElement& element,
                  QString* error = nullptr) const {
        return ParseAt(std::vector<int>{i, k, j}, false, doc, element, error);
    }

private:
    struct SNode {
        QString name;
        int from = 0;
        int length = 0;
        int headLength = 0;  // the start tag
        bool empty = false;  // written as <name .../>
        std::vector<SNode> children;
    };
    const SNode* At(const std::vector<int>& path) const;
    int Count(const std::vector<int>& path) const;
    QString Name(const std::vector<int>& path) const;
    bool ParseAt(const std::vector<int>& path, bool head, QDomDocument& doc, QDomElement& element,
                 QString* error) const;

    QString m_text;
    QString m_root;
    SNode m_top;  // the root's children, as far as sub-parts
};
