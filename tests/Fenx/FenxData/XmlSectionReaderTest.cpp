// The reader of large documents a section at a time: each section, part and
// sub-part it parses on its own is the element Qt's DOM parser gives for the
// whole document, and it refuses what the guarded whole parse refuses.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDomDocument>
#include <QTextCodec>
#include <QTextStream>

#include "XmlDocumentReader.h"
#include "XmlSectionReader.h"

namespace {

QString Saved(const QDomNode& node) {
    QString out;
    QTextStream ts(&out);
    node.save(ts, 0);
    return out;
}

// The element's own tag with its attributes, without children.
QString SavedHead(const QDomElement& e) {
    QDomDocument doc;
    doc.appendChild(doc.importNode(e, false));
    return Saved(doc.documentElement());
}

// Every section, part and sub-part against the whole document's DOM (or
// that of the same text in UTF-8, where Qt's DOM cannot read the encoding).
void ExpectSameAsWhole(const QByteArray& bytes, const QByteArray& reference = QByteArray()) {
    QDomDocument whole;
    ASSERT_TRUE(whole.setContent(reference.isEmpty() ? bytes : reference));
    QBuffer device;
    device.setData(bytes);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    CXmlSectionReader reader;
    QString error;
    ASSERT_TRUE(reader.Open(&device, &error)) << error.toStdString();
    const QDomElement root = whole.documentElement();
    EXPECT_EQ(reader.RootName(), root.tagName());
    int elements = 0;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        ++elements;
    ASSERT_EQ(reader.Count(), elements);
    QDomElement section = root.firstChildElement();
    for (int i = 0; i < reader.Count(); ++i, section = section.nextSiblingElement()) {
        EXPECT_EQ(reader.Name(i), section.tagName());
        QDomDocument doc;
        QDomElement e;
        ASSERT_TRUE(reader.Parse(i, doc, e));
        EXPECT_EQ(Saved(e), Saved(section)) << i;
        ASSERT_TRUE(reader.ParseHead(i, doc, e));
        EXPECT_EQ(Saved(e), SavedHead(section)) << i;
        QDomElement part = section.firstChildElement();
        for (int k = 0; k < reader.PartCount(i); ++k, part = part.nextSiblingElement()) {
            EXPECT_EQ(reader.PartName(i, k), part.tagName());
            ASSERT_TRUE(reader.ParsePart(i, k, doc, e));
            EXPECT_EQ(Saved(e), Saved(part)) << i << "/" << k;
            ASSERT_TRUE(reader.ParsePartHead(i, k, doc, e));
            EXPECT_EQ(Saved(e), SavedHead(part)) << i << "/" << k;
            QDomElement sub = part.firstChildElement();
            for (int j = 0; j < reader.SubCount(i, k); ++j, sub = sub.nextSiblingElement()) {
                ASSERT_TRUE(reader.ParseSub(i, k, j, doc, e));
                EXPECT_EQ(Saved(e), Saved(sub)) << i << "/" << k << "/" << j;
            }
        }
    }
}

TEST(XmlSectionReader, SectionsPartsAndSubPartsAreTheElementsOfTheWholeDocument) {
    const QByteArray bytes =
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!-- a comment before -->\n"
        "<LedSetting Version=\"3\">\n"
        "  <VersionSupport Min=\"1.0\"/>\n"
        "  <?pi between?>\n"
        "  <SenderLayout SenderCount=\"2\"><!-- > in a comment -->\n"
        "    <Sender_1 Name=\"\xE4\xB8\xBB\xE6\x8E\xA7 \xF0\x9F\x98\x80\" Odd=\"a&gt;b&lt;c\">\n"
        "      <Port_1 Colour=\"red\"><Tile_1 X=\"0\"/><Tile_2 X=\"128\"/></Port_1>\n"
        "      <Port_2/>\n"
        "      <Note><![CDATA[<not a tag>]]></Note>\n"
        "    </Sender_1>\n"
        "    <Sender_2 Name=\"with\x01"
        "control\"><Port_1 Lock=\"1\">text &amp; more</Port_1></Sender_2>\n"
        "  </SenderLayout>\n"
        "  <Monitor Enable=\"0\"></Monitor>\n"
        "</LedSetting>\n";
    ExpectSameAsWhole(bytes);
}

// The text is read a mebibyte at a time: characters of several bytes cut at
// a boundary keep every later offset right.
TEST(XmlSectionReader, ElementsAfterManyPiecesOfMultiByteTextAreFound) {
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<R>\n";
    for (int i = 0; bytes.size() < (2 << 20); ++i)
        bytes += "<S_" + QByteArray::number(i) + " N=\"\xE4\xB8\xAD\xE6\x96\x87\xF0\x9F\x98\x80" +
                 QByteArray(i % 7, 'x') + "\"><P V=\"" + QByteArray::number(i) + "\"/></S_" +
                 QByteArray::number(i) + ">\n";
    bytes += "</R>\n";
    ExpectSameAsWhole(bytes);
}

// A text in another encoding is parsed whole and gives the same elements.
TEST(XmlSectionReader, ATextInAnotherEncodingGivesTheSameElements) {
    const QString text = QString::fromUtf8(
        "<?xml version=\"1.0\" encoding=\"GBK\"?>\n<R><S Name=\"模拟分组1\"><P><Q "
        "V=\"主控\"/></P></S>"
        "<T/></R>");
    const QByteArray bytes = QTextCodec::codecForName("GBK")->fromUnicode(text);
    ExpectSameAsWhole(bytes);
}

// Decoded by the declaration wherever it ends, in the encodings the DOM
// reads, with the qualified element names the DOM gives.
TEST(XmlSectionReader, DecodesByTheDeclarationAndKeepsQualifiedNames) {
    const QString body = QString::fromUtf8(
        "<R><S Name=\"Café 主控\x01\"><P><Q V=\"x\"/></P></S><x:T a=\"1\"><x:U/>"
        "</x:T><V/></R>");
    const QByteArray longDeclaration =
        "<?xml version=\"1.0\"" + QByteArray(600, ' ') + "encoding=\"%1\"?>\n";
    const struct {
        const char* what;
        const char* codec;
        QByteArray declaration;
    } cases[] = {
        {"GBK, a declaration past 512 bytes", "GBK", longDeclaration},
        {"Latin-1 without the Chinese", "ISO-8859-1", longDeclaration},
        {"UTF-8 named late", "UTF-8", longDeclaration},
        {"UTF-16 little-endian with its mark", "UTF-16LE",
         "\xFF\xFE<?xml version=\"1.0\" encoding=\"%1\"?>"},
        {"UTF-16 big-endian without a mark", "UTF-16BE",
         "<?xml version=\"1.0\" encoding=\"UTF-16\"?>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTextCodec* codec = QTextCodec::codecForName(c.codec);
        ASSERT_NE(codec, nullptr);
        QString text = body;
        if (QByteArray(c.codec) == "ISO-8859-1") text.remove(QString::fromUtf8(" 主控"));
        QByteArray declaration = c.declaration;
        declaration.replace("%1", c.codec);
        // Qt's UTF-16 codecs write the byte-order mark.
        QByteArray bytes;
        if (declaration.startsWith('\xFF'))
            bytes = codec->fromUnicode(QString::fromLatin1(declaration.mid(2)) + text);
        else if (QByteArray(c.codec).startsWith("UTF-16"))
            bytes = codec->fromUnicode(QString::fromLatin1(declaration) + text).mid(2);
        else
            bytes = declaration + codec->fromUnicode(text);
        // Qt's DOM takes UTF-16 only with its mark.
        ExpectSameAsWhole(bytes, QByteArray(c.codec) == "UTF-16BE" ? text.toUtf8() : QByteArray());
        QBuffer device;
        device.setData(bytes);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        CXmlSectionReader reader;
        ASSERT_TRUE(reader.Open(&device));
        QDomDocument doc;
        QDomElement e;
        ASSERT_TRUE(reader.ParseHead(0, doc, e));
        EXPECT_TRUE(e.attribute("Name").startsWith(QString::fromUtf8("Café")));
        EXPECT_EQ(reader.Name(1), "x:T");
        EXPECT_EQ(reader.PartName(1, 0), "x:U");
        ASSERT_TRUE(reader.ParseHead(1, doc, e));
        EXPECT_EQ(e.tagName(), "x:T");
        EXPECT_EQ(e.attribute("a"), "1");
    }
}

TEST(XmlSectionReader, RefusesEncodingsItCannotReadWithTheReason) {
    // With its byte-order mark.
    const QByteArray utf32 = QTextCodec::codecForName("UTF-32LE")->fromUnicode("<r><s/></r>");
    const struct {
        const char* what;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"UTF-32", utf32, "a text in UTF-32"},
        {"UTF-32 without a mark", utf32.mid(4), "a text in UTF-32"},
        {"an unknown encoding", "<?xml version=\"1.0\" encoding=\"x-none\"?><r><s/></r>",
         "an encoding that cannot be read (\"x-none\")"},
        {"UTF-16 named over single bytes", "<?xml version=\"1.0\" encoding=\"UTF-16\"?><r><s/></r>",
         "declared as \"utf-16\" but not written in it"},
        {"more sections than a project holds",
         "<r>" + QByteArray("<s/>").repeated(CXmlSectionReader::m_ciMaxIndexed + 1) + "</r>",
         "more than 262144 sections, parts and sub-parts"},
    };
    for (const auto& c : cases) {
        QBuffer device;
        device.setData(c.bytes);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        CXmlSectionReader reader;
        QString error;
        EXPECT_FALSE(reader.Open(&device, &error)) << c.what;
        EXPECT_TRUE(error.startsWith(c.message)) << c.what << ": " << error.toStdString();
        EXPECT_EQ(reader.Count(), 0) << c.what;
    }
}

TEST(XmlSectionReader, RefusesWhatTheGuardedWholeParseRefuses) {
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"document type declaration", "<!DOCTYPE r [<!ENTITY e \"1\">]><r><s>&e;</s></r>"},
        {"257 levels", QByteArray("<a>").repeated(CXmlDocumentReader::m_ciMaxDepth + 1) +
                           QByteArray("</a>").repeated(CXmlDocumentReader::m_ciMaxDepth + 1)},
        {"cut short", "<r><s a=\"1\"><p/></s><s>"},
        {"content after the root", "<r><s/></r><r/>"},
        {"mismatched tags", "<r><s></p></r>"},
        {"empty", ""},
        {"over the size bound",
         "<r>" + QByteArray(int(CXmlDocumentReader::m_ciMaxBytes) - 6, ' ') + "</r>"},
    };
    for (const auto& c : cases) {
        QBuffer device;
        device.setData(c.bytes);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        CXmlSectionReader reader;
        QString error;
        EXPECT_FALSE(reader.Open(&device, &error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
        EXPECT_EQ(reader.Count(), 0) << c.what;
        QDomDocument whole;
        EXPECT_FALSE(CXmlDocumentReader::Parse(c.bytes, whole)) << c.what;
    }
}

}  // namespace
