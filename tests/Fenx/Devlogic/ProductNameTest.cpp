// The product-name file: sections, the language rule, the names built from
// it, and the one-time UTF-8 copy of a UTF-16LE file (checked with iconv).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sstream>

#include "ProductNameManager.h"
#include "ResultCode.h"
#include "TestEnv.h"

namespace {

const char* const kFile =
    "25, Chinese, Chinese25\n"
    "25, English, Wollamir\n"
    "45 , English , Ambrovel \r\n"
    "5, English, Tarrin\n"
    "7, German, Deutsch7\n"
    "8, , NoLanguage\n"
    "x9, English, NotANumber\n"
    "#customer#\n"
    "3, English, Fenwick\n"
    "4, English, Lonely\n"
    "#product_serial#\n"
    "3, 1, English, S100\n"
    "3, 2, English\n"
    "#product#\n"
    "50, English, Cendrovan\n";

CProductNameManager Loaded(const std::string& text) {
    CProductNameManager m;
    std::istringstream in(text);
    m.LoadFromStream(in);
    m.SetLang(L"English");
    return m;
}

TEST(ProductName, SectionsAndTheLanguageRule) {
    CProductNameManager m = Loaded(kFile);
    EXPECT_EQ(m.GetProductName(25, false), L"Wollamir");
    EXPECT_EQ(m.GetProductName(45, false), L"Ambrovel");   // blanks stripped, CR ignored
    EXPECT_EQ(m.GetProductName(50, false), L"Cendrovan");  // a later product section
    EXPECT_EQ(m.GetProductName(7, false), L"");            // neither current nor English
    EXPECT_EQ(m.GetProductName(8, false), L"");            // empty language field adds nothing
    EXPECT_EQ(m.Products().size(), 6u);  // the lines of types 8 and x9 add nothing
    EXPECT_EQ(m.GetProductName(25, true), L"Wollamir+");
    m.SetLang(L"C:/lang/Multi_chi.ini");
    EXPECT_EQ(m.GetLang(), L"Chinese");
    EXPECT_EQ(m.GetProductName(25, false), L"Chinese25");
    EXPECT_EQ(m.GetProductName(45, false), L"Ambrovel");  // English stands in
}

TEST(ProductName, CustomerAndFullNames) {
    CProductNameManager m = Loaded(kFile);
    EXPECT_EQ(m.Serials().size(), 1u);  // the serial line without text adds nothing
    EXPECT_EQ(m.GetCustomerInfo(3), L"Fenwick-S100");
    EXPECT_EQ(m.GetCustomerInfo(4), L"Lonely-XXXXX");
    EXPECT_EQ(m.GetCustomerInfo(9), L"");
    EXPECT_EQ(m.GetProductFullName(45, 1, 5, false, 0, 0, 0, 0, false), L"Ambrovel 1.05 ");
    EXPECT_EQ(m.GetProductFullName(5, 1, 5, false, 0, 0, 0, 0, false), L"Tarrin 1.5 ");
    EXPECT_EQ(m.GetProductFullName(45, 2, 10, false, 3, 0, 1, 2, true),
              L"Ambrovel 2.10 ARM: 1.02 Fenwick-S100 ");
    EXPECT_EQ(m.GetProductFullName(5, 2, 1, false, 0, 0, 1, 2, true), L"Tarrin 2.1 ");
}

// Newer types (7, 13 and above 16) write the minor version with two digits;
// the codes next to each bound do not.
TEST(ProductName, NewerTypesAtTheirBounds) {
    const struct {
        unsigned char type;
        const wchar_t* text;
    } cases[] = {{6, L" 1.5 "},   {7, L" 1.05 "}, {8, L" 1.5 "},  {12, L" 1.5 "},
                 {13, L" 1.05 "}, {14, L" 1.5 "}, {16, L" 1.5 "}, {17, L" 1.05 "}};
    CProductNameManager m = Loaded("");
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        EXPECT_EQ(m.GetProductFullName(c.type, 1, 5, false, 0, 0, 0, 0, false), c.text);
    }
}

TEST(ProductName, LongFieldsAreCutAndAMissingFileIsRefused) {
    const std::string longName(40, 'N');
    CProductNameManager m = Loaded("1, English, " + longName + "\n");
    EXPECT_EQ(m.GetProductName(1, false).size(), 31u);
    // 32 characters fill the field with its terminator; 31 fit whole.
    CProductNameManager edge = Loaded("2, English, " + std::string(32, 'N') + "\n3, English, " +
                                      std::string(31, 'N') + "\n");
    EXPECT_EQ(edge.GetProductName(2, false), std::wstring(31, L'N'));
    EXPECT_EQ(edge.GetProductName(3, false), std::wstring(31, L'N'));
    EXPECT_EQ(m.LoadFromFile("/nonexistent/ProductName.dat"), RC_FILE_NOT_OPENED);
}

QByteArray Utf16le(const QString& text) {
    QByteArray b("\xFF\xFE", 2);
    for (QChar c : text) {
        b += char(c.unicode() & 0xFF);
        b += char(c.unicode() >> 8);
    }
    return b;
}

TEST(ProductName, Utf16FileIsCopiedOnceToUtf8) {
    FENX_REQUIRE_TOOL("iconv", "libc-bin");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + "/";
    const QString shipped = folder + "ProductName.dat";
    const QString text = QString::fromUtf8(
        "25, English, Wollamir\r\n33, Chinese, 接收卡\r\n"
        "33, English, Belliscar\r\n");
    {
        QFile f(shipped);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Utf16le(text));
    }
    CProductNameManager m;
    InitReadProductName(m, folder);
    EXPECT_EQ(m.GetLang(), L"English");
    EXPECT_EQ(m.GetProductName(33, false), L"Belliscar");
    m.SetLang(L"Multi_chi.ini");
    EXPECT_EQ(m.GetProductName(33, false), L"接收卡");

    // The copy holds exactly what iconv makes of the shipped file, without
    // its byte-order mark, each line ending in CR LF.
    std::string converted;
    ASSERT_EQ(fenxtest::RunCommand("iconv -f UTF-16 -t UTF-8 '" + shipped.toStdString() + "'",
                                   &converted),
              0);
    EXPECT_EQ(fenxtest::ReadFile((folder + "ProductName6.x.dat").toStdString()), converted);

    // Later starts read the copy, even after the shipped file changed.
    {
        QFile f(shipped);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(Utf16le("33, English, Changed\r\n"));
    }
    CProductNameManager again;
    InitReadProductName(again, folder);
    EXPECT_EQ(again.GetProductName(33, false), L"Belliscar");
    EXPECT_EQ(again.Products().size(), 3u);
}

// Regression: the copy was written through "ProductName6.x.dat.part", and
// what killed starts left beside it stayed for ever. The next copy removes
// those temporaries and never takes one for the copy.
TEST(ProductName, TheCopyRemovesWhatKilledCopiesLeft) {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    {
        QFile f(folder + "ProductName.dat");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Utf16le("33, English, Belliscar\r\n"));
    }
    for (const char* stale : {"ProductName6.x.dat.fenx-save-0a1b2c3d4e5f",
                              "ProductName6.x.dat.fenx-save-123456abcdef"}) {
        QFile f(folder + stale);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("33, English, Stale\r\n");
    }
    CProductNameManager m;
    InitReadProductName(m, folder);
    EXPECT_EQ(m.GetProductName(33, false), L"Belliscar");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              (QStringList{"ProductName.dat", "ProductName6.x.dat"}));
    EXPECT_EQ(fenxtest::ReadFile((folder + "ProductName6.x.dat").toStdString()),
              "33, English, Belliscar\r\n");
}

TEST(ProductName, Utf8FileIsReadAsItStands) {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    {
        QFile f(folder + "ProductName.dat");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("25, English, Wollamir\n");
    }
    CProductNameManager m;
    InitReadProductName(m, folder);
    EXPECT_EQ(m.GetProductName(25, false), L"Wollamir");
    EXPECT_FALSE(QFile::exists(folder + "ProductName6.x.dat"));
    CProductNameManager none;
    InitReadProductName(none, folder + "missing/");
    EXPECT_EQ(none.GetLang(), L"");
}

}  // namespace
