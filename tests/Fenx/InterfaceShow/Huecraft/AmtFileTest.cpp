// Adjustment value files: the exact text the writers produce (checked by
// xmllint too) and what each reader makes of what it finds.
#include <gtest/gtest.h>

#include <QString>

#include "AmtFile.h"
#include "SimpleAdjustmentCoef.h"
#include "TestEnv.h"

namespace {

// Only joins the name to the home directory and creates nothing, so a name with a subfolder, such
// as "missing/x.amt", needs that folder made first.
std::string Path(const char* name) {
    return fenxtest::HomeDir() + "/" + name;
}

// Single quotes keep a path with spaces as one shell argument; a path holding a single quote would
// break the command. 2>&1 puts the parser's errors into out, which is printed when the exit code
// is not 0.
void ExpectWellFormed(const std::string& path) {
    FENX_REQUIRE_TOOL("xmllint", "libxml2-utils");
    std::string out;
    EXPECT_EQ(fenxtest::RunCommand("xmllint --noout '" + path + "' 2>&1", &out), 0) << out;
}

// A count of zero or less gives an empty string.
std::string Repeat(const char* part, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += part;
    return out;
}

// One whole line with indent, closing tag and newline, so a search for Rg with "1" cannot match a
// line holding 1.2. The text goes in unescaped and must not contain & or <.
std::string Element(const char* name, const char* text) {
    return std::string("    <") + name + ">" + text + "</" + name + ">\n";
}

TEST(AmtFile, TheAdvancedWriterClampsAndCutsTheSimpleOneWritesAsItIs) {
    float neutral[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const std::string a = Path("neutral.amt");
    ASSERT_EQ(AmtWriteAdvanced(QString::fromStdString(a), neutral), 0u);
    const char* names[9] = {"Rr", "Rg", "Rb", "Gr", "Gg", "Gb", "Br", "Bg", "Bb"};
    std::string want = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GamutCoefAdjustmentValue>\n";
    // i % 4 == 0 picks 0, 4 and 8, which are Rr, Gg and Bb: the diagonal of the 3 x 3 matrix
    // stored row by row.
    for (int i = 0; i < 9; ++i) want += Element(names[i], i % 4 == 0 ? "1" : "0");
    want += "</GamutCoefAdjustmentValue>\n";
    EXPECT_EQ(fenxtest::ReadFile(a), want);
    ExpectWellFormed(a);

    float values[9] = {0.123456f, 1.2f, -0.1f, 0.1234567f, 0, 0, 0, 0, 0};
    const std::string adv = Path("advanced.amt"), simple = Path("simple.amt");
    // The simple writer has to run first: the advanced one puts its clamped values back into the
    // array, and in the other order the simple file would get 1 and 0 in place of 1.2 and -0.1.
    ASSERT_TRUE(AmtWriteSimple(QString::fromStdString(simple), values));
    ASSERT_EQ(AmtWriteAdvanced(QString::fromStdString(adv), values), 0u);
    EXPECT_EQ(values[1], 1.0f) << "the dialog keeps the clamped value";
    EXPECT_EQ(values[2], 0.0f);
    const std::string advText = fenxtest::ReadFile(adv), simpleText = fenxtest::ReadFile(simple);
    // Cut, not rounded: 0.123456 rounded to four decimals would be 0.1235.
    EXPECT_NE(advText.find(Element("Rr", "0.1234")), std::string::npos) << advText;
    EXPECT_NE(advText.find(Element("Rg", "1")), std::string::npos);
    EXPECT_NE(simpleText.find(Element("Rr", "0.123456")), std::string::npos) << simpleText;
    EXPECT_NE(simpleText.find(Element("Rg", "1.2")), std::string::npos);
    EXPECT_NE(simpleText.find(Element("Rb", "-0.1")), std::string::npos);
    EXPECT_NE(simpleText.find(Element("Gr", "0.123457")), std::string::npos) << "six digits";
    ExpectWellFormed(adv);
    ExpectWellFormed(simple);

    EXPECT_EQ(AmtWriteAdvanced(QString(), values), AMT_NO_FILE);
    EXPECT_EQ(AmtWriteAdvanced(QString::fromStdString(Path("missing/x.amt")), values),
              AMT_NOT_OPENED);
}

TEST(AmtFile, ReadersClampOrNormaliseColumnsAndTakeAnyRootName) {
    const std::string p = Path("in.amt");
    ASSERT_TRUE(fenxtest::WriteFile(
        p, "<?xml version=\"1.0\"?><Other><Rr>1.5</Rr><Gg>-0.2</Gg><Bb>x</Bb><Zz>9</Zz></Other>"));
    // The tenth element is a guard: it must still be 7 afterwards, which shows that the reader
    // fills nine values and no more.
    float c[10] = {7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
    ASSERT_TRUE(AmtReadModule(QString::fromStdString(p), c));
    // 1.5 comes down to 1, -0.2 up to 0, the unreadable x gives 0, and elements absent from the
    // file replace the old 7 with 0.
    const float module[10] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 7};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(c[i], module[i]) << i;

    ASSERT_TRUE(fenxtest::WriteFile(p,
                                    "<GamutCoefAdjustmentValue><Rr>0.7</Rr><Rg>-0.1</Rg>"
                                    "<Gr>0.5</Gr><Gg>1</Gg><Bb>1</Bb><Rr>0.2</Rr>"
                                    "</GamutCoefAdjustmentValue>"));
    float s[9] = {};
    // Sums run down the columns: r is 0.7 + 0.5 + 0 = 1.2 and is replaced, while g is -0.1 + 1 + 0
    // = 0.9 and stays.
    ASSERT_TRUE(AmtReadSimple(QString::fromStdString(p), s));
    // Column r (0.7, 0.5, 0) is overfull: the unit column; -0.1 is kept; the
    // first Rr counts.
    const float simple[9] = {1, -0.1f, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(s[i], simple[i]) << i;

    // Nothing readable changes nothing.
    for (const char* bad : {"", "<Rr>0.5", "not xml at all"}) {
        ASSERT_TRUE(fenxtest::WriteFile(p, bad));
        float k[9] = {3, 3, 3, 3, 3, 3, 3, 3, 3};
        EXPECT_FALSE(AmtReadModule(QString::fromStdString(p), k)) << bad;
        EXPECT_FALSE(AmtReadSimple(QString::fromStdString(p), k)) << bad;
        // Index 0 is where Rr lands, so a value taken from the unclosed "<Rr>0.5" would show here.
        EXPECT_EQ(k[0], 3.0f) << bad;
    }
    float k[9] = {3};
    EXPECT_FALSE(AmtReadModule(QString::fromStdString(Path("none.amt")), k));
    // A file far larger than any adjustment value file is not read.
    ASSERT_TRUE(fenxtest::WriteFile(
        p, "<A><Rr>0.5</Rr>" + std::string(size_t(kAmtMaxFileSize), ' ') + "</A>"));
    // The padding alone fills kAmtMaxFileSize and the tags push the file past it. The XML is well
    // formed with a valid Rr, so size is the reason left for refusing it.
    EXPECT_FALSE(AmtReadModule(QString::fromStdString(p), k));
}

}  // namespace

// A DOM parse recurses once a nesting level: 30,000 levels, or an internal
// entity of 250 levels referenced 110 times (27,500 levels once expanded),
// overflowed the stack of every reader.
TEST(AmtFile, DeepOrEntityNestedDocumentsAreRefused) {
    // The root element is the level that brings 29,999 up to 30,000.
    const std::string deep = "<GamutCoefAdjustmentValue>" + Repeat("<a>", 29999) +
                             Repeat("</a>", 29999) + "</GamutCoefAdjustmentValue>";
    // Each reference opens 250 elements and closes none, so the next one starts 250 levels deeper.
    // The file itself is little more than 1 kB, so its size does not reveal the depth.
    const std::string entity = "<!DOCTYPE G [<!ENTITY e \"" + Repeat("<a>", 250) +
                               "\">]><GamutCoefAdjustmentValue>" + Repeat("&e;", 110) +
                               "</GamutCoefAdjustmentValue>";
    const std::string p = Path("deep.amt");
    for (const std::string& text : {deep, entity}) {
        ASSERT_TRUE(fenxtest::WriteFile(p, text));
        float k[9] = {3, 3, 3, 3, 3, 3, 3, 3, 3};
        // The printed size tells which document failed: about 210,000 characters for the plain
        // nesting, under 1,200 for the entity.
        EXPECT_FALSE(AmtReadModule(QString::fromStdString(p), k)) << text.size();
        EXPECT_FALSE(AmtReadRaw(QString::fromStdString(p), k)) << text.size();
        EXPECT_FALSE(AmtReadSimple(QString::fromStdString(p), k)) << text.size();
        EXPECT_EQ(k[0], 3.0f);
    }
}
