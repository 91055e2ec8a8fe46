// The guarded XML reader every reader of outside XML goes through: nesting,
// entities and size are refused before the DOM parser, which recurses once
// a level and takes some sixty times the bytes it parses, sees them.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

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
    const QByteArray sized =
        "<r>" + QByteArray(int(CXmlDocumentReader::m_ciMaxBytes) - 7, ' ') + "</r>";
    for (const QByteArray& good : {Nested(CXmlDocumentReader::m_ciMaxDepth), sized}) {
        QDomDocument doc;
        EXPECT_TRUE(CXmlDocumentReader::Parse(good, doc)) << good.size();
        EXPECT_EQ(doc.documentElement().tagName(), good.size() > 4096 ? "r" : "a");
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
