// The colour cube file: its text as written (checked with xmllint), a save
// that fails keeping the old file, and the reader's bounds on what it takes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "ColorCubeFile.h"
#include "ColorCurveFile.h"
#include "FileSizeLimit.h"

namespace {

QString XPath(const QString& file, const QString& expr) {
    QProcess p;
    p.start("xmllint", {"--xpath", expr, file});
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit) return "<failed>";
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

SColorCubeFileData Sample() {
    SColorCubeFileData d;
    d.open = true;
    d.values[0][0] = -12.5f;
    d.values[0][2] = 3.f;
    d.values[5][0] = 45.54f;
    d.values[13][1] = -99.96f;
    return d;
}

TEST(ColorCubeFile, WritesOneElementPerRegionWithOneDecimal) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("a.ccd");
    ASSERT_TRUE(CColorCubeFile::Save(path, Sample()));
    EXPECT_EQ(XPath(path, "string(/ColorCubeValue/Open)"), "1");
    EXPECT_EQ(XPath(path, "string(/ColorCubeValue/White)"), "-12.5; 0.0; 3.0");
    EXPECT_EQ(XPath(path, "string(/ColorCubeValue/Lime)"), "45.5; 0.0; 0.0");
    EXPECT_EQ(XPath(path, "string(/ColorCubeValue/Crimson)"), "0.0; -100.0; 0.0");
    EXPECT_EQ(XPath(path, "count(/ColorCubeValue/*)"), "15");
    EXPECT_EQ(XPath(path, "name(/ColorCubeValue/*[3])"), "Black");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_TRUE(
        text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ColorCubeValue>\n"
                        "    <Open>1</Open>\n"));
}

TEST(ColorCubeFile, RoundTripKeepsOneDecimal) {
    QTemporaryDir dir;
    const QString path = dir.filePath("b.ccd");
    ASSERT_TRUE(CColorCubeFile::Save(path, Sample()));
    SColorCubeFileData back;
    ASSERT_TRUE(CColorCubeFile::Load(path, back));
    EXPECT_TRUE(back.open);
    EXPECT_FLOAT_EQ(back.values[0][0], -12.5f);
    EXPECT_FLOAT_EQ(back.values[0][2], 3.f);
    EXPECT_FLOAT_EQ(back.values[5][0], 45.5f);
    EXPECT_FLOAT_EQ(back.values[13][1], -100.f);
}

// A save whose writing fails (here the process may not grow a file past
// 64 bytes) reports the failure and leaves the old file whole.
TEST(ColorCubeFile, FailedSaveKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("c.ccd");
    ASSERT_TRUE(CColorCubeFile::Save(path, Sample()));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    ASSERT_GT(before.size(), 64);
    EXPECT_FALSE(controltest::SaveUnderFileSizeLimit(
        64, [&path] { return CColorCubeFile::Save(path, SColorCubeFileData()); }));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"c.ccd"});
}

struct SReadCase {
    const char* row;
    int index;
    float expected[3];
};

// Each value held to its column's range, text that is not a number read as
// 0, and a row with fewer values read as 0 for the rest.
TEST(ColorCubeFile, ReaderHoldsValuesInTheirRanges) {
    const SReadCase cases[] = {
        {"<White>1e9; -1e9; 50.25</White>", 0, {100.f, -100.f, 50.25f}},
        {"<Red>1e9; 1e9; -1e9</Red>", 2, {180.f, 100.f, -100.f}},
        {"<Crimson>-181; 100.01; 3</Crimson>", 13, {-180.f, 100.f, 3.f}},
        {"<Black>abc; nan; inf</Black>", 1, {0.f, 0.f, 100.f}},
        {"<Green> 4.5 ;; 7</Green>", 6, {4.5f, 0.f, 7.f}},
        {"<Cyan>12</Cyan>", 8, {12.f, 0.f, 0.f}},
        {"<Blue>1;2;3;4;5</Blue>", 10, {1.f, 2.f, 3.f}},
    };
    for (const SReadCase& c : cases) {
        const QByteArray doc =
            QByteArray("<ColorCubeValue><Open>7</Open>") + c.row + "</ColorCubeValue>";
        SColorCubeFileData out;
        out.values[c.index][1] = 55.f;  // a missing value does not keep this
        ASSERT_TRUE(CColorCubeFile::Parse(doc, out)) << c.row;
        EXPECT_TRUE(out.open);
        for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(out.values[c.index][k], c.expected[k]) << c.row;
    }
}

TEST(ColorCubeFile, RejectsWhatIsNotAColourCubeDocument) {
    SColorCubeFileData out;
    out.values[0][0] = 9.f;
    EXPECT_FALSE(CColorCubeFile::Parse("not xml", out));
    EXPECT_FALSE(CColorCubeFile::Parse("", out));
    EXPECT_FALSE(CColorCubeFile::Parse(QByteArray(CColorCubeFile::kMaxFileBytes + 1, ' '), out));
    EXPECT_FLOAT_EQ(out.values[0][0], 9.f);
    EXPECT_FALSE(CColorCubeFile::Load("/nonexistent/x.ccd", out));
    // A root without "Open" reads as off.
    ASSERT_TRUE(CColorCubeFile::Parse("<Other/>", out));
    EXPECT_FALSE(out.open);
    EXPECT_FLOAT_EQ(out.values[0][0], 0.f);
}

// A DOM parse recurses once a nesting level: 30,000 levels (210 KB), or an
// internal entity of 250 levels referenced 110 times (27,500 once
// expanded), overflowed the stack of both readers on the GUI thread.
TEST(ColorCubeFile, DeepOrEntityNestedDocumentsAreRefusedByBothReaders) {
    const auto document = [](const QByteArray& root, bool entity) {
        if (entity)
            return "<!DOCTYPE r [<!ENTITY e \"" + QByteArray("<a>").repeated(250) + "\">]><" +
                   root + ">" + QByteArray("&e;").repeated(110) + "</" + root + ">";
        return "<" + root + ">" + QByteArray("<a>").repeated(29999) +
               QByteArray("</a>").repeated(29999) + "</" + root + ">";
    };
    for (const bool entity : {false, true}) {
        const QByteArray cube = document("ColorCubeValue", entity);
        const QByteArray curve = document("ColorCurveRoot", entity);
        ASSERT_LT(cube.size(), CColorCubeFile::kMaxFileBytes);
        SColorCubeFileData cubeData;
        cubeData.values[0][0] = 9.f;
        EXPECT_FALSE(CColorCubeFile::Parse(cube, cubeData)) << entity;
        EXPECT_FLOAT_EQ(cubeData.values[0][0], 9.f);
        SColorCurveFileData curveData;
        EXPECT_FALSE(CColorCurveFile::Parse(curve, curveData)) << entity;
        EXPECT_EQ(curveData.curves, SColorCurveFileData().curves);
    }
}

}  // namespace
