/*
 * Exercises a colour space of four chromaticity points, indexed 0 red, 1 green, 2 blue and 3
 * white: setting and resetting them, testing white against the triangle of the other three, and
 * saving to and loading from XML files. Most cases are table rows, each run on a fresh object so
 * that the default points show whether a refused call changed anything. The file tests derive
 * their input from one well-formed text, write it under the test home folder and load it from
 * there. The reason for a refused load is read from ColorXmlFile, apart from the object that was
 * loading.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "ColorSpace.h"
#include "ColorXmlFile.h"
#include "TestEnv.h"

namespace {

// Widens byte by byte, which is right for ASCII only: a multi-byte character would become several
// wide ones.
std::wstring W(const std::string& s) {
    return std::wstring(s.begin(), s.end());
}

std::string Home(const std::string& name) {
    return fenxtest::HomeDir() + "/" + name;
}

// The outputs start at -1, a value no test expects, so a GetCoordinate that writes nothing fails
// here. The comparison allows a few units in the last place, which values parsed back from six
// decimals need.
void ExpectPoint(const CColorSpace& cs, int index, float x, float y) {
    float gx = -1, gy = -1;
    cs.GetCoordinate(index, gx, gy);
    EXPECT_FLOAT_EQ(gx, x) << "index " << index;
    EXPECT_FLOAT_EQ(gy, y) << "index " << index;
}

// Serves both as the exact bytes a save must produce and as the base text the load tests alter. A
// change to its digits or layout also affects the search strings passed to Replace.
const char* const kGoodXy =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<ColorSpace>\n"
    "    <RedX>0.640000</RedX>\n"
    "    <RedY>0.330000</RedY>\n"
    "    <GreenX>0.300000</GreenX>\n"
    "    <GreenY>0.600000</GreenY>\n"
    "    <BlueX>0.150000</BlueX>\n"
    "    <BlueY>0.060000</BlueY>\n"
    "    <WhiteX>0.312700</WhiteX>\n"
    "    <WhiteY>0.329000</WhiteY>\n"
    "</ColorSpace>\n";

// Changes the first match only. The text searched for must be present: otherwise find returns npos
// and replace throws std::out_of_range, so an outdated search string can't quietly test the
// unaltered file.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

}  // namespace

TEST(ColorSpace, SetCoordinateRefusesBadIndexAndInvalidPoints) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Row {
        int index;
        float x, y;
        bool accepted;
    } rows[] = {
        {0, 0.5f, 0.5f, true},       // x + y exactly 1
        {1, 0.0f, 0.5f, true},       // x = 0 is allowed
        {2, 0.3f, 0.00001f, false},  // y at the limit
        {2, 0.3f, 0.0f, false},     {3, -0.01f, 0.3f, false},
        {3, 0.6f, 0.41f, false},  // x + y above 1
        {3, nan, 0.3f, false},      {0, 0.3f, nan, false},
        {4, 0.3f, 0.3f, false},     {-1, 0.3f, 0.3f, false},
    };
    for (const Row& r : rows) {
        CColorSpace cs;
        const uint32_t rc = cs.SetCoordinate(r.index, SChromCoordinate(r.x, r.y));
        EXPECT_EQ(rc, r.accepted ? RC_OK : 0xE0830000u) << r.index << " " << r.x << " " << r.y;
        // The expected state is the defaults with at most the accepted point laid over them. This
        // shows both that a refused call changes nothing and that an accepted one touches its own
        // index alone.
        const CColorSpace def;
        for (int i = 0; i < 4; ++i) {
            SChromCoordinate want;
            def.GetCoordinate(i, want);
            if (r.accepted && i == r.index) want = SChromCoordinate(r.x, r.y);
            ExpectPoint(cs, i, want.m_x, want.m_y);
        }
    }
}

TEST(ColorSpace, DefaultsAndGetWithBadIndexLeavesOutputs) {
    CColorSpace cs;
    // Moves red off its default first, so that SetDefault has something to undo.
    cs.SetCoordinate(0, 0.5f, 0.4f);
    cs.SetDefault();
    ExpectPoint(cs, 0, 0.687f, 0.3125f);
    ExpectPoint(cs, 1, 0.188f, 0.711f);
    ExpectPoint(cs, 2, 0.137f, 0.051f);
    ExpectPoint(cs, 3, 0.3127f, 0.329f);
    SChromCoordinate c(7.0f, 8.0f);
    // A bad index still returns RC_OK here, unlike SetCoordinate, so a caller can't learn of it
    // from the return code; only the untouched outputs show it.
    EXPECT_EQ(cs.GetCoordinate(4, c), RC_OK);
    EXPECT_EQ(c.m_x, 7.0f);
    EXPECT_EQ(c.m_y, 8.0f);
}

TEST(ColorSpace, WhiteInsideTheTriangleOfTheDefaultPrimaries) {
    // Default primaries: red (0.687, 0.3125), green (0.188, 0.711), blue
    // (0.137, 0.051). The red-green edge passes x = 0.5 at y = 0.46184, the
    // blue-green edge passes y = 0.3 at x = 0.15624 (worked by hand).
    struct Row {
        // Worked example for the row below the red-blue edge: at x = 0.4 that edge is at y = 0.051
        // + 0.263 * 0.2615 / 0.55 = 0.176, so a white at y = 0.1 is outside.
        float x, y;
        bool inside;
    } rows[] = {
        {0.3127f, 0.329f, true},    {0.13705f, 0.05103f, true},  // on blue within 0.0001
        {0.9f, 0.05f, false},       {0.5f, 0.44f, true},
        {0.5f, 0.49f, false},       {0.2f, 0.3f, true},
        {0.1f, 0.3f, false},        {0.4f, 0.1f, false},  // below the red-blue edge
        {0.687f, 0.3125f, true},                          // a primary itself
        {0.13695f, 0.05095f, true},  // just below blue, outside, but within 0.0001
        {0.13685f, 0.051f, false},   // 0.00015 left of blue
    };
    for (const Row& r : rows) {
        CColorSpace cs;
        // Assigned directly to the member, so the range checks of SetCoordinate play no part in
        // these rows.
        cs.m_w = SChromCoordinate(r.x, r.y);
        EXPECT_EQ(cs.IsWhiteInRGB(), r.inside) << r.x << " " << r.y;
    }

    // A white at the height of a vertex: the edge ending there counts once
    // (half-open in y). Red (0.6, 0.35), green (0.2, 0.3), blue (0.3, 0.05);
    // at y = 0.3 the triangle spans x 0.2 to 0.55.
    CColorSpace cs;
    // Looking right from (0.1, 0.3), the border is met at green (x = 0.2) and on the red-blue edge
    // (x = 0.55): two crossings, so outside. Counting green once for each of its two edges would
    // give three and turn the answer to inside.
    cs.m_r = SChromCoordinate(0.6f, 0.35f);
    cs.m_g = SChromCoordinate(0.2f, 0.3f);
    cs.m_b = SChromCoordinate(0.3f, 0.05f);
    for (const Row& r : {Row{0.3f, 0.3f, true}, Row{0.1f, 0.3f, false}, Row{0.6f, 0.3f, false}}) {
        cs.m_w = SChromCoordinate(r.x, r.y);
        EXPECT_EQ(cs.IsWhiteInRGB(), r.inside) << r.x << " at the height of green";
    }
}

TEST(ColorSpace, FileIsWrittenInTheExpectedFormAndReadsBack) {
    CColorSpace cs;
    ASSERT_EQ(cs.SetCoordinate(0, 0.64f, 0.33f), RC_OK);
    ASSERT_EQ(cs.SetCoordinate(1, 0.30f, 0.60f), RC_OK);
    ASSERT_EQ(cs.SetCoordinate(2, 0.15f, 0.06f), RC_OK);
    ASSERT_EQ(cs.SetCoordinate(3, 0.3127f, 0.329f), RC_OK);
    // The name has no ending, so the save has to add ".xy" itself; the full path is used from here
    // on.
    const std::string base = Home("space");
    ASSERT_EQ(cs.SaveToFile(W(base)), RC_OK);
    const std::string path = base + ".xy";
    EXPECT_EQ(fenxtest::ReadFile(path), kGoodXy);

    // A second XML parser confirms the file is well formed, independently of the project's own
    // reader. The xmllint tool must be installed where the tests run.
    std::string out;
    ASSERT_EQ(fenxtest::RunCommand("xmllint --noout '" + path + "' 2>&1", &out), 0) << out;
    ASSERT_EQ(
        fenxtest::RunCommand("xmllint --xpath 'string(/ColorSpace/BlueY)' '" + path + "'", &out),
        0);
    EXPECT_EQ(out, "0.060000\n");

    // Loaded into a new object whose red, green and blue defaults differ from the saved values, so
    // a load that did nothing would show.
    CColorSpace back;
    ASSERT_EQ(back.LoadFromFile(W(path)), RC_OK);
    ExpectPoint(back, 0, 0.64f, 0.33f);
    ExpectPoint(back, 1, 0.30f, 0.60f);
    ExpectPoint(back, 2, 0.15f, 0.06f);
    ExpectPoint(back, 3, 0.3127f, 0.329f);
}

TEST(ColorSpace, EndingIsCaseSensitiveOnSaveAndLoad) {
    CColorSpace cs;
    // "XY" doesn't count as the ending, so ".xy" is appended to the whole name.
    ASSERT_EQ(cs.SaveToFile(W(Home("upper.XY"))), RC_OK);
    EXPECT_TRUE(std::filesystem::exists(Home("upper.XY.xy")));
    EXPECT_FALSE(std::filesystem::exists(Home("upper.XY")));

    // The content is valid, so only the name can cause the refusal. A missing file with the right
    // ending gives the same code.
    ASSERT_TRUE(fenxtest::WriteFile(Home("shout.XY"), kGoodXy));
    EXPECT_EQ(cs.LoadFromFile(W(Home("shout.XY"))), 0xE0830010u);
    EXPECT_EQ(cs.LoadFromFile(W(Home("missing.xy"))), 0xE0830010u);
    ExpectPoint(cs, 0, 0.687f, 0.3125f);
}

TEST(ColorSpace, LoadOfAMutatedFile) {
    const CColorSpace def;
    struct Row {
        const char* name;
        std::string text;
        uint32_t rc;
        float redX, redY;  // when loaded
        // Defaulted so that only the row which drops GreenX has to state it.
        float greenX = 0.30f;
    } rows[] = {
        {"good", kGoodXy, RC_OK, 0.64f, 0.33f},
        {"root name not checked",
         Replace(Replace(kGoodXy, "<ColorSpace>", "<Other>"), "</ColorSpace>", "</Other>"), RC_OK,
         0.64f, 0.33f},
        {"x not a number gives 0", Replace(kGoodXy, "0.640000", "abc"), RC_OK, 0.0f, 0.33f},
        {"missing x gives 0", Replace(kGoodXy, "<GreenX>0.300000</GreenX>", ""), RC_OK, 0.64f,
         0.33f, 0.0f},
        // without RedX the older names are read, and their y are missing
        {"missing RedX", Replace(kGoodXy, "<RedX>0.640000</RedX>", ""), 0xE0830000u, 0, 0},
        {"not XML", "<ColorSpace><RedX>", 0x80000008u, 0, 0},
        {"empty file", "", 0x80000008u, 0, 0},
        {"30,000 unclosed elements",
         Replace(kGoodXy, "</ColorSpace>",
                 [] {
                     // These tags take the place of the closing root tag, so the nesting grows to
                     // 30,000 levels and nothing is ever closed.
                     std::string deep;
                     for (int i = 0; i < 30000; ++i) deep += "<e>";
                     return deep;
                 }()),
         0x80000008u, 0, 0},
        // The first element of a name is read, later ones are not.
        {"a repeated value",
         Replace(kGoodXy, "<RedX>0.640000</RedX>", "<RedX>0.640000</RedX><RedX>0.1</RedX>"), RC_OK,
         0.64f, 0.33f},
        // y divides in every use of the point: zero, missing, non-numeric
        // or non-finite values are refused.
        {"y zero", Replace(kGoodXy, "0.330000", "0"), 0xE0830000u, 0, 0},
        {"y missing", Replace(kGoodXy, "<RedY>0.330000</RedY>", ""), 0xE0830000u, 0, 0},
        {"white y text", Replace(kGoodXy, "0.329000", "x"), 0xE0830000u, 0, 0},
        {"y negative", Replace(kGoodXy, "0.060000", "-0.06"), 0xE0830000u, 0, 0},
        {"x infinite", Replace(kGoodXy, "0.640000", "inf"), 0xE0830000u, 0, 0},
        {"x nan", Replace(kGoodXy, "0.640000", "nan"), 0xE0830000u, 0, 0},
    };
    for (const Row& r : rows) {
        const std::string path = Home("mutated.xy");
        ASSERT_TRUE(fenxtest::WriteFile(path, r.text));
        CColorSpace cs;
        EXPECT_EQ(cs.LoadFromFile(W(path)), r.rc) << r.name;
        if (r.rc == RC_OK) {
            ExpectPoint(cs, 0, r.redX, r.redY);
            ExpectPoint(cs, 1, r.greenX, 0.60f);
            ExpectPoint(cs, 3, 0.3127f, 0.329f);
        } else {
            // Loading is all or nothing. In the "white y text" row red, green and blue are valid
            // and only the last point is bad, yet red must keep its default rather than become
            // 0.64.
            ExpectPoint(cs, 0, 0.687f, 0.3125f);  // nothing read
        }
    }
}

// A file the reader refuses gives the user its reason and line: bytes not in
// the declared encoding, and one start tag of 80,000 attributes (930 KB),
// which the nesting count refuses at the attribute bound before the stream
// reader meets them. A file read leaves no reason behind.
TEST(ColorSpace, ARefusedFileGivesTheReaderReason) {
    // Expected texts go through the same translation lookup as the reader's messages, so context
    // and source string must match the reader's exactly. %1 takes the line number and %2 the
    // reason.
    const QString line = QCoreApplication::translate("CXmlDocumentReader", "第%1行：%2");
    std::string many = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ColorSpace";
    // Each attribute gets its own name, so the refusal can't come from a duplicate.
    for (int i = 0; i < 80000; ++i) many += " a" + std::to_string(i) + "=\"\"";
    many += "/>";
    const struct {
        const char* name;
        std::string text;
        QString reason;
    } rows[] = {
        {"GBK under UTF-8", Replace(kGoodXy, "<RedX>0.640000</RedX>", "<RedX>\xD6\xD0</RedX>"),
         line.arg("3", QCoreApplication::translate("CXmlDocumentReader",
                                                   "文件中有不属于其声明编码的文字。"))},
        {"80,000 attributes", many,
         line.arg("2", QCoreApplication::translate("CXmlDocumentReader", "一个元素的属性多于%1个。")
                           .arg(1024))},
        {"deeper than a colour file", Replace(kGoodXy, "0.640000", "<a><b><c><d/></c></b></a>"),
         QCoreApplication::translate("CXmlDocumentReader", "元素嵌套超过%1层。").arg(4)},
    };
    for (const auto& r : rows) {
        const std::string path = Home("refused.xy");
        ASSERT_TRUE(fenxtest::WriteFile(path, r.text));
        CColorSpace cs;
        EXPECT_NE(cs.LoadFromFile(W(path)), RC_OK) << r.name;
        // Only the end is compared, which leaves room for text ahead of the reason. The nesting
        // row expects no line number: with ColorSpace as level 1 and RedX as 2, element c is the
        // fifth level and exceeds the limit of 4.
        EXPECT_TRUE(ColorXmlFile::LastRefusal().endsWith(r.reason))
            << r.name << ": " << ColorXmlFile::LastRefusal().toStdString();
    }
    ASSERT_TRUE(fenxtest::WriteFile(Home("good.xy"), kGoodXy));
    CColorSpace cs;
    EXPECT_EQ(cs.LoadFromFile(W(Home("good.xy"))), RC_OK);
    // The loop above left a reason behind from other objects, so an empty result shows that a
    // successful load clears it.
    EXPECT_TRUE(ColorXmlFile::LastRefusal().isEmpty());
}

// The choice of names is made once for the whole file by the presence of RedX, not per element:
// GreenX is 0.5 here, yet green x must come from GreenXA as 0.17.
TEST(ColorSpace, OlderElementNamesAreReadWhenRedXIsAbsent) {
    const std::string path = Home("older.xy");
    ASSERT_TRUE(fenxtest::WriteFile(
        path,
        "<ColorSpace><RedXA>0.7</RedXA><RedYA>0.29</RedYA><GreenXA>0.17</GreenXA>"
        "<GreenYA>0.797</GreenYA><BlueXA>0.131</BlueXA><BlueYA>0.046</BlueYA>"
        "<WhiteXA>0.3127</WhiteXA><WhiteYA>0.329</WhiteYA>"
        // the newer names win only when RedX exists
        "<GreenX>0.5</GreenX></ColorSpace>"));
    CColorSpace cs;
    ASSERT_EQ(cs.LoadFromFile(W(path)), RC_OK);
    ExpectPoint(cs, 0, 0.7f, 0.29f);
    ExpectPoint(cs, 1, 0.17f, 0.797f);
    ExpectPoint(cs, 2, 0.131f, 0.046f);
    ExpectPoint(cs, 3, 0.3127f, 0.329f);
}

TEST(ColorSpace, SaveAndLoadFailuresOfTheFileItself) {
    CColorSpace cs;
    // Saving doesn't create the missing parent folder.
    EXPECT_EQ(cs.SaveToFile(W(Home("no-such-folder/a.xy"))), 0x80000008u);
    // A folder with the right ending exists and passes the name check, so loading fails later,
    // with the code for unreadable content instead of the one for a missing file.
    std::filesystem::create_directory(Home("folder.xy"));
    EXPECT_EQ(cs.LoadFromFile(W(Home("folder.xy"))), 0x80000008u);
    EXPECT_EQ(cs.SaveToFile(W(Home("folder.xy"))), 0x80000008u);
}
