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

}  // namespace
