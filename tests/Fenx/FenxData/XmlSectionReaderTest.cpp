// The reader of large documents a section at a time: each section, part and
// sub-part it parses on its own is the element Qt's DOM parser gives for the
// whole document, and it refuses what the guarded whole parse refuses.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDomDocument>
#include <QFile>
#include <QTextCodec>
#include <QTextStream>

#include "TestEnv.h"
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

// One start tag of that many empty attributes, as the fuzzing round wrote it.
QByteArray Attributes(int n) {
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><LedSetting><S ";
    for (int i = 0; i < n; ++i) bytes += (i ? " a" : "a") + QByteArray::number(i, 16) + "=\"\"";
    return bytes + "/></LedSetting>";
}

// Counts what the reader takes from it.
class CCountingBuffer : public QBuffer {
public:
    qint64 taken = 0;

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 n = QBuffer::readData(data, maxSize);
        if (n > 0) taken += n;
        return n;
    }
};

bool OpenSections(const QByteArray& bytes, QString* error, int* line) {
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    CXmlSectionReader reader;
    return reader.Open(&device, error, line);
}

// The stream reader meets each attribute of a tag with every earlier one:
// a tag of many is refused by all three readers at the bound, before it.
TEST(XmlSectionReader, AStartTagOfManyAttributesIsRefusedAtTheBound) {
    const QString reason = QString::fromUtf8(u8"一个元素的属性多于1024个。");
    const QByteArray many = Attributes(80000);
    QString error;
    int line = 0;
    EXPECT_FALSE(OpenSections(many, &error, &line));
    EXPECT_EQ(error, reason);
    EXPECT_EQ(line, 1);
    QDomDocument doc;
    EXPECT_FALSE(CXmlDocumentReader::Parse(many, doc, &error, &line));
    EXPECT_EQ(error, reason);
    EXPECT_EQ(line, 1);
    EXPECT_GT(CXmlDocumentReader::NestingDepth(many, 16, &line), 16);
    // In UTF-16 the same.
    const QByteArray wide = QTextCodec::codecForName("UTF-16LE")
                                ->fromUnicode(QString::fromLatin1(many).replace("UTF-8", "UTF-16"));
    EXPECT_FALSE(OpenSections(wide, &error, &line));
    EXPECT_EQ(error, reason);
    EXPECT_GT(CXmlDocumentReader::NestingDepth(wide, 16), 16);

    // The reader stops in the first mebibyte of a tag of 2.9 MB.
    CCountingBuffer device;
    device.setData(Attributes(300000));
    ASSERT_GT(device.size(), 2 << 20);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    CXmlSectionReader reader;
    EXPECT_FALSE(reader.Open(&device, &error));
    EXPECT_EQ(error, reason);
    EXPECT_LE(device.taken, 1 << 20);

    // At the bound every reader takes it.
    const QByteArray bound = Attributes(CXmlDocumentReader::m_ciMaxAttributes);
    EXPECT_TRUE(OpenSections(bound, &error, &line)) << error.toStdString();
    ASSERT_TRUE(CXmlDocumentReader::Parse(bound, doc, &error)) << error.toStdString();
    EXPECT_EQ(doc.documentElement().firstChildElement().attributes().count(),
              CXmlDocumentReader::m_ciMaxAttributes);
    EXPECT_EQ(CXmlDocumentReader::NestingDepth(bound, 16), 2);
    // Equals signs in values, comments, texts and instructions are no
    // attributes.
    const QByteArray signs = "<r a=\"" + QByteArray(2000, '=') + "\"><!-- " +
                             QByteArray(2000, '=') + " --><?p " + QByteArray(2000, '=') +
                             "?><![CDATA[" + QByteArray(2000, '=') + "]]>" + QByteArray(2000, '=') +
                             "<s b='" + QByteArray(2000, '=') + "'/></r>";
    EXPECT_TRUE(OpenSections(signs, &error, &line)) << error.toStdString();
    EXPECT_TRUE(CXmlDocumentReader::Parse(signs, doc, &error)) << error.toStdString();
    EXPECT_EQ(CXmlDocumentReader::NestingDepth(signs, 16), 2);
}

// Bytes the declared codec cannot decode are refused with their line,
// never read as replacement characters.
TEST(XmlSectionReader, TextNotInTheDeclaredEncodingIsRefusedWithItsLine) {
    const QString reason = QString::fromUtf8(u8"文件中有不属于其声明编码的文字。");
    QFile repro(QString::fromStdString(fenxtest::SourceDir()) +
                "/tests/fuzz/corpus/ProjectXml/gbk_bytes_utf8_declared.prj");
    ASSERT_TRUE(repro.open(QIODevice::ReadOnly));
    // Past two pieces of a mebibyte, and with a replacement character that
    // stands in the file before it.
    QByteArray late = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<R>\n";
    int lines = 2;
    for (; late.size() < (5 << 19); ++lines) late += "<S N=\"\xEF\xBF\xBD\xE4\xB8\xAD\"/>\n";
    late += "<S N=\"\xD6\xD0\"/>\n</R>\n";
    const struct {
        const char* what;
        QByteArray bytes;
        int line;
    } cases[] = {
        {"GBK bytes under UTF-8 (line 11 by Python's decoder)", repro.readAll(), 11},
        {"a bad byte in the third piece", late, lines + 1},
        {"a cut sequence at the end", "<r a=\"\xE4\xB8\"/>", 1},
    };
    for (const auto& c : cases) {
        QString error;
        int line = 0;
        EXPECT_FALSE(OpenSections(c.bytes, &error, &line)) << c.what;
        EXPECT_EQ(error, reason) << c.what;
        EXPECT_EQ(line, c.line) << c.what;
        QDomDocument doc;
        line = 0;
        EXPECT_FALSE(CXmlDocumentReader::Parse(c.bytes, doc, &error, &line)) << c.what;
        EXPECT_EQ(error, reason) << c.what;
        EXPECT_EQ(line, c.line) << c.what;
    }
    late.replace("\xD6\xD0", "ok");
    QString error;
    EXPECT_TRUE(OpenSections(late, &error, nullptr)) << error.toStdString();
}

// Declarations as Qt's parsers take them: one whose syntax is wrong, or
// that names another encoding than the mark, is refused; UTF-16 without
// mark or declaration is told by its first characters.
TEST(XmlSectionReader, DeclarationsAreTakenAsQtTakesThem) {
    QTextCodec* le = QTextCodec::codecForName("UTF-16LE");
    const QByteArray body = "<R><S a=\"1\"/></R>";
    const struct {
        const char* what;
        QByteArray bytes;
        const char* reason;
    } refused[] = {
        {"xencoding", "<?xml version=\"1.0\" xencoding=\"UTF-8\"?>" + body,
         u8"文件的XML声明格式错误。"},
        {"no space before encoding", "<?xml version=\"1.0\"encoding=\"UTF-8\"?>" + body,
         u8"文件的XML声明格式错误。"},
        {"UTF-8 mark, GBK declared", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"GBK\"?>" + body,
         u8"文件声明为“gbk”编码，但以带标记的UTF-8写成。"},
        {"UTF-16 mark, UTF-8 declared",
         "\xFF\xFE" + le->fromUnicode("<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + body).mid(2),
         u8"文件声明为“utf-8”编码，但以UTF-16写成。"},
    };
    for (const auto& c : refused) {
        QDomDocument qt;
        ASSERT_FALSE(qt.setContent(c.bytes)) << c.what;
        QString error;
        EXPECT_FALSE(OpenSections(c.bytes, &error, nullptr)) << c.what;
        EXPECT_EQ(error, QString::fromUtf8(c.reason)) << c.what;
        QDomDocument doc;
        EXPECT_FALSE(CXmlDocumentReader::Parse(c.bytes, doc, &error)) << c.what;
        EXPECT_EQ(error, QString::fromUtf8(c.reason)) << c.what;
    }
    // Qt's codecs write the mark: without it, and without a declaration.
    ExpectSameAsWhole(le->fromUnicode(QString::fromLatin1(body)).mid(2));
    ExpectSameAsWhole(
        QTextCodec::codecForName("UTF-16BE")->fromUnicode(QString::fromLatin1(body)).mid(2), body);
}

TEST(XmlSectionReader, RefusesEncodingsItCannotReadWithTheReason) {
    // With its byte-order mark.
    const QByteArray utf32 = QTextCodec::codecForName("UTF-32LE")->fromUnicode("<r><s/></r>");
    const struct {
        const char* what;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"UTF-32", utf32, u8"文件以UTF-32编码写成，无法读取。"},
        {"UTF-32 without a mark", utf32.mid(4), u8"文件以UTF-32编码写成，无法读取。"},
        {"an unknown encoding", "<?xml version=\"1.0\" encoding=\"x-none\"?><r><s/></r>",
         u8"文件的编码“x-none”无法读取。"},
        {"UTF-16 named over single bytes", "<?xml version=\"1.0\" encoding=\"UTF-16\"?><r><s/></r>",
         u8"文件声明为“utf-16”编码，但并非以该编码写成。"},
        {"more sections than a project holds",
         "<r>" + QByteArray("<s/>").repeated(CXmlSectionReader::m_ciMaxIndexed + 1) + "</r>",
         u8"文件的段、部分和子部分多于262144个。"},
    };
    for (const auto& c : cases) {
        QBuffer device;
        device.setData(c.bytes);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        CXmlSectionReader reader;
        QString error;
        EXPECT_FALSE(reader.Open(&device, &error)) << c.what;
        EXPECT_EQ(error, QString::fromUtf8(c.message)) << c.what << ": " << error.toStdString();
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

// A project is read a section at a time, so its bound is its own: what the
// whole parse refuses by size alone opens here (a project of 52,000
// cabinets is 34.5 MB), and a device past this bound is refused before any
// of it is read.
TEST(XmlSectionReader, HasABoundOfItsOwnAboveTheWholeParse) {
    QByteArray big = "<r><s a=\"1\"/>";
    big += QByteArray(int(CXmlDocumentReader::m_ciMaxBytes), ' ') + "<t/></r>";
    QBuffer device;
    device.setData(big);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    CXmlSectionReader reader;
    QString error;
    ASSERT_TRUE(reader.Open(&device, &error)) << error.toStdString();
    EXPECT_EQ(reader.Count(), 2);
    QDomDocument whole;
    EXPECT_FALSE(CXmlDocumentReader::Parse(big, whole));
    big.clear();

    // Says it holds one byte more than the bound, and is never read.
    class CHuge : public QIODevice {
    public:
        CHuge() { open(ReadOnly); }
        qint64 size() const override { return CXmlSectionReader::m_ciMaxBytes + 1; }
        qint64 reads = 0;

    protected:
        qint64 readData(char* data, qint64 most) override {
            ++reads;
            memset(data, ' ', size_t(most));
            return most;
        }
        qint64 writeData(const char*, qint64) override { return -1; }
    } huge;
    EXPECT_FALSE(reader.Open(&huge, &error));
    EXPECT_EQ(error, QString::fromUtf8(u8"文件大于536870912字节。"));
    EXPECT_EQ(huge.reads, 0);
}

}  // namespace
