// The guarded XML reader every reader of outside XML goes through: nesting,
// entities and size are refused before the DOM parser, which recurses once
// a level and takes some sixty times the bytes it parses, sees them.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTextStream>

#include "TestEnv.h"
#include "XmlDocumentReader.h"
#include "XmlSectionReader.h"

namespace {

QByteArray Nested(int levels) {
    return QByteArray("<a>").repeated(levels) + QByteArray("</a>").repeated(levels);
}

struct SRefusal {
    const char* what;
    QByteArray bytes;
};

TEST(XmlDocumentReader, RefusesDeepEntityAndOversizeDocuments) {
    const SRefusal cases[] = {
        {"30,000 levels", "<r>" + Nested(29999) + "</r>"},
        {"257 levels", Nested(CXmlDocumentReader::m_ciMaxDepth + 1)},
        {"entity of 250 levels referenced 110 times",
         "<!DOCTYPE r [<!ENTITY e \"" + QByteArray("<a>").repeated(250) + "\">]><r>" +
             QByteArray("&e;").repeated(110) + "</r>"},
        {"harmless internal entity", "<!DOCTYPE r [<!ENTITY e \"1\">]><r>&e;</r>"},
        {"one byte over the size bound",
         "<r>" + QByteArray(int(CXmlDocumentReader::m_ciMaxBytes) - 6, ' ') + "</r>"},
    };
    for (const SRefusal& c : cases) {
        QDomDocument doc;
        QString error;
        EXPECT_FALSE(CXmlDocumentReader::Parse(c.bytes, doc, &error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
        EXPECT_TRUE(doc.documentElement().isNull()) << c.what;
        QBuffer buffer;
        buffer.setData(c.bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        EXPECT_FALSE(CXmlDocumentReader::Parse(&buffer, doc)) << c.what;
    }
    // At the bounds a document is read.
    QByteArray sized = "<r>";
    const QByteArray line = "<a>" + QByteArray(1000, 'x') + "</a>\n";
    while (sized.size() + line.size() + 4 <= CXmlDocumentReader::m_ciMaxBytes) sized += line;
    sized += QByteArray(int(CXmlDocumentReader::m_ciMaxBytes) - sized.size() - 4, ' ') + "</r>";
    ASSERT_EQ(qint64(sized.size()), qint64(CXmlDocumentReader::m_ciMaxBytes));
    for (const QByteArray& good : {Nested(CXmlDocumentReader::m_ciMaxDepth), sized}) {
        QDomDocument doc;
        EXPECT_TRUE(CXmlDocumentReader::Parse(good, doc)) << good.size();
        EXPECT_EQ(doc.documentElement().tagName(), good.size() > 4096 ? "r" : "a");
    }
}

// Shapes whose DOM would take far more than their file: counted while the
// DOM is built and refused with what is wrong, whatever the encoding.
TEST(XmlDocumentReader, RefusesMoreNodesOrLongerValuesThanAnyFileHolds) {
    const qint64 nodes = CXmlDocumentReader::m_ciMaxNodes;
    const int value = int(CXmlDocumentReader::m_ciMaxValue);
    // The root and its elements, or the root, its attributes and elements.
    const QByteArray elements = "<r>" + QByteArray("<a/>").repeated(int(nodes)) + "</r>";
    const QByteArray attributes =
        "<r>" + QByteArray("<a b=\"\" c=\"\" d=\"\"/>").repeated(int(nodes / 4)) + "</r>";
    const struct {
        const char* what;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"one element more than the bound", elements, u8"文件的元素、属性和文本多于1048576个。"},
        {"attributes count as nodes", attributes, u8"文件的元素、属性和文本多于1048576个。"},
        {"a long attribute", "<r a=\"" + QByteArray(value + 4096, 'x') + "\"/>",
         u8"值或起始标签长于1048576个字符。"},
        {"a long text", "<r>" + QByteArray(value + 4096, 'x') + "</r>",
         u8"值或起始标签长于1048576个字符。"},
        {"a long Latin-1 attribute",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r a=\"" +
             QByteArray(value + 4096, '\xE9') + "\"/>",
         u8"值或起始标签长于1048576个字符。"},
    };
    for (const auto& c : cases) {
        QDomDocument doc;
        QString error;
        int line = -1;
        EXPECT_FALSE(CXmlDocumentReader::Parse(c.bytes, doc, &error, &line)) << c.what;
        EXPECT_EQ(error, QString::fromUtf8(c.message)) << c.what << ": " << error.toStdString();
        EXPECT_EQ(line, 1) << c.what;
        EXPECT_TRUE(doc.documentElement().isNull()) << c.what;
    }
    // Below the bounds they are read (a value is measured by the kibibyte).
    for (const QByteArray& good : {"<r>" + QByteArray("<a/>").repeated(int(nodes) - 1) + "</r>",
                                   "<r a=\"" + QByteArray(value - 4096, 'x') + "\"/>"}) {
        QDomDocument doc;
        QString error;
        EXPECT_TRUE(CXmlDocumentReader::Parse(good, doc, &error)) << error.toStdString();
        EXPECT_EQ(doc.documentElement().tagName(), "r");
    }
}

// Control characters the DOM takes (the program's files hold NULs in
// values) in a document of another encoding: read as they stand, and a fault
// elsewhere in it gets its own message.
TEST(XmlDocumentReader, ControlCharactersInOtherEncodingsAreReadAndFaultsNamed) {
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    ASSERT_NE(gbk, nullptr);
    const QByteArray gbkText = gbk->fromUnicode(QString::fromUtf8(
        "<?xml version=\"1.0\" encoding=\"GBK\"?><r a=\"主控\x01\"><s b=\"中\"/></r>"));
    const QByteArray latin1(
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r a=\"Caf\xE9\x01\"/>");
    const struct {
        QByteArray bytes;
        QString value;
    } good[] = {{gbkText, QString::fromUtf8("主控\x01")}, {latin1, QString::fromUtf8("Café\x01")}};
    for (const auto& c : good) {
        QDomDocument doc;
        QString error;
        ASSERT_TRUE(CXmlDocumentReader::Parse(c.bytes, doc, &error)) << error.toStdString();
        EXPECT_EQ(doc.documentElement().attribute("a"), c.value);
    }
    QByteArray mismatched = gbkText;
    mismatched.replace("/></r>", "></r>");
    QByteArray unclosed = latin1;
    unclosed.chop(2);
    for (const QByteArray& bad : {mismatched, unclosed}) {
        QDomDocument expected;
        QString want;
        ASSERT_FALSE(expected.setContent(bad, &want));
        QDomDocument doc;
        QString error;
        EXPECT_FALSE(CXmlDocumentReader::Parse(bad, doc, &error));
        EXPECT_EQ(error, want);
    }
}

QString Saved(const QDomDocument& doc) {
    QString out;
    QTextStream ts(&out);
    doc.save(ts, -1);
    return out;
}

// An undeclared entity stays out of an attribute's value and out of the
// DOM, as Qt's own parse leaves it; in content it is a reference node.
TEST(XmlDocumentReader, UndeclaredEntitiesGiveTheDomOfQtsOwnParse) {
    QFile repro(QString::fromStdString(fenxtest::SourceDir()) +
                "/tests/fuzz/corpus/XmlDocumentReader/entity_in_attribute.xml");
    ASSERT_TRUE(repro.open(QIODevice::ReadOnly));
    const QByteArray cases[] = {
        repro.readAll(),
        "<R><s x='a&foo;b' y=\"&bar;\">&baz;</s></R>",
        "<R>&foo;<s x=\"&bar;\"/>&baz;<t/></R>",
        "<R><s>&foo;</s><t a=\"1\"/></R>",
    };
    for (const QByteArray& bytes : cases) {
        QDomDocument qt;
        ASSERT_TRUE(qt.setContent(bytes)) << bytes.constData();
        QDomDocument doc;
        QString error;
        ASSERT_TRUE(CXmlDocumentReader::Parse(bytes, doc, &error)) << error.toStdString();
        EXPECT_EQ(Saved(doc), Saved(qt)) << bytes.constData();
    }
}

// The project document, the layout, ".scp" and ".vp" files and the settings
// are read from their file through it: a file past the size bound is
// refused before any of it is read.
TEST(XmlDocumentReader, FilesAboveTheBoundAreNotRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile f(dir.filePath("big.prj"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<LedSetting>");
    f.write(QByteArray(int(CXmlDocumentReader::m_ciMaxBytes), ' '));
    f.write("</LedSetting>");
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QDomDocument doc;
    QString error;
    EXPECT_FALSE(CXmlDocumentReader::Parse(&f, doc, &error));
    EXPECT_EQ(f.pos(), 0);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(doc.documentElement().isNull());
}

// Both readers of outside XML on one document: the whole parse and the
// project's section reader. False, with the reason and line, when either
// refuses; the two must agree.
bool ReadBoth(const QByteArray& bytes, QString& error, int& line) {
    QDomDocument doc;
    QString wholeError;
    int wholeLine = 0;
    const bool whole = CXmlDocumentReader::Parse(bytes, doc, &wholeError, &wholeLine);
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    CXmlSectionReader sections;
    const bool parts = sections.Open(&device, &error, &line);
    EXPECT_EQ(whole, parts) << bytes.constData();
    if (!whole) {
        EXPECT_EQ(wholeError, error);
        EXPECT_EQ(wholeLine, line);
    }
    return whole && parts;
}

// Qt's decoders other than UTF-8's never report a failure: a damaged byte
// came in as U+FFFD, or a character cut off at the end went missing, and the
// next save kept it so. The bytes and their text come from python3's codecs.
TEST(XmlDocumentReader, TextNotInTheDeclaredEncodingIsRefusedWithItsLine) {
    const struct {
        const char* encoding;
        QByteArray name;  // a whole name in the encoding
        QString text;     // its text
        QByteArray damaged;
    } cases[] = {
        {"GBK", "\xd6\xf7\xbf\xd8", QString::fromUtf8("主控"), "\xd6\x20"},
        {"GB18030", "\xd6\xf7\xbf\xd8", QString::fromUtf8("主控"), "\xd6\x20"},
        {"Big5", "\xa5\x44\xb1\xb1", QString::fromUtf8("主控"), "\xa5\x20"},
        {"Shift_JIS", "\x83\x7a\x81\x5b\x83\x8b", QString::fromUtf8("ホール"), "\x80"},
        {"EUC-KR", "\xc8\xa6", QString::fromUtf8("홀"), "\xc8\x20"},
        {"UTF-8", "\xe4\xb8\xbb", QString::fromUtf8("主"), "\xe4\x20"},
    };
    for (const auto& c : cases) {
        const QByteArray head =
            QByteArray("<?xml version=\"1.0\" encoding=\"") + c.encoding + "\"?>\n<r>\n<s n=\"";
        const QByteArray good = head + c.name + "\"/>\n</r>\n";
        QString error;
        int line = 0;
        ASSERT_TRUE(ReadBoth(good, error, line)) << c.encoding << ": " << error.toStdString();
        QDomDocument doc;
        ASSERT_TRUE(CXmlDocumentReader::Parse(good, doc));
        EXPECT_EQ(doc.documentElement().firstChildElement().attribute("n"), c.text) << c.encoding;
        // A damaged byte on line 3, and the first byte of a character as the
        // document's last.
        const QByteArray bad[] = {head + c.damaged + c.name + "\"/>\n</r>\n",
                                  good + c.name.left(1)};
        const int lines[] = {3, 5};
        for (int k = 0; k < 2; ++k) {
            EXPECT_FALSE(ReadBoth(bad[k], error, line)) << c.encoding << " " << k;
            EXPECT_EQ(CXmlDocumentReader::Message(error, line),
                      QString::fromUtf8(u8"第%1行：文件中有不属于其声明编码的文字。").arg(lines[k]))
                << c.encoding << " " << k << ": " << error.toStdString();
        }
    }
    // GB18030 spells U+FFFD itself (84 31 A4 37): that one is text.
    const QByteArray spelled =
        "<?xml version=\"1.0\" encoding=\"GB18030\"?><r n=\"a\x84\x31\xa4\x37\"/>";
    QString error;
    int line = 0;
    EXPECT_TRUE(ReadBoth(spelled, error, line)) << error.toStdString();
}

// The character the guarded parse's source met at the end of each fetch of
// data passed the tag bounds twice: a quote counted twice turned the text
// inside out, and tags of 520 to 1,023 attributes were refused as more than
// 1,024 once the document was larger than a few tens of KB.
TEST(XmlDocumentReader, TagsOfManyAttributesAreCountedAsTheyStand) {
    const auto tag = [](int attributes) {
        QByteArray t = "<S";
        for (int i = 0; i < attributes; ++i) t += " a" + QByteArray::number(i, 16) + "=\"\"";
        return t + "/>\n";
    };
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LedSetting>\n";
    const QByteArray many = head + tag(700).repeated(28) + "</LedSetting>\n";
    ASSERT_GT(many.size(), 128 * 1024);
    QDomDocument doc;
    QString error;
    ASSERT_TRUE(CXmlDocumentReader::Parse(many, doc, &error)) << error.toStdString();
    int read = 0;
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull();
         e = e.nextSiblingElement())
        read += e.attributes().count() == 700;
    EXPECT_EQ(read, 28);
    const int bound = CXmlDocumentReader::m_ciMaxAttributes;
    ASSERT_TRUE(CXmlDocumentReader::Parse(
        head + tag(700).repeated(20) + tag(bound) + "</LedSetting>", doc, &error))
        << error.toStdString();
    EXPECT_FALSE(CXmlDocumentReader::Parse(
        head + tag(700).repeated(20) + tag(bound + 1) + "</LedSetting>", doc, &error));
    EXPECT_EQ(error, QString::fromUtf8(u8"一个元素的属性多于1024个。"));
}

}  // namespace
