/*
 * Checks that the colour record CLxy keeps luminances and chromaticities consistent when values
 * are set, derived, saved and loaded, and that CRcvGamutData derives a rounded white. The tests
 * build on the default set, change it through the checked setters, and use the unchecked setter or
 * the public fields when an invalid state is needed. Expected numbers come from hand calculation
 * or from a separate double precision solver, so they do not repeat the code under test. File
 * tests write below the test home directory and start from one reference text, whole or with a
 * single part replaced. Refusals are checked twice, by their return code and by the values that
 * must be left as they were.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "Lxy.h"
#include "RcvGamutData.h"
#include "TestEnv.h"

namespace {

// Widens byte by byte without decoding, so it fits ASCII paths only.
std::wstring W(const std::string& s) {
    return std::wstring(s.begin(), s.end());
}

std::string Home(const std::string& name) {
    return fenxtest::HomeDir() + "/" + name;
}

// These are EXPECT checks, so all three fields are reported even if the first is wrong. The
// comparison allows 4 units in the last place, and NaN fails it.
void ExpectRecord(const SLxy& r, float lumi, float x, float y, const char* what) {
    EXPECT_FLOAT_EQ(r.m_lumi, lumi) << what;
    EXPECT_FLOAT_EQ(r.m_coord.m_x, x) << what;
    EXPECT_FLOAT_EQ(r.m_coord.m_y, y) << what;
}

// ASSERT in a helper leaves only the helper. A refused record marks the test as failed, but the
// calling test runs on.
void SetRecord(CLxy& lxy, int index, float lumi, float x, float y) {
    ASSERT_EQ(lxy.SetLxy(index, lumi, x, y), RC_OK) << index;
}

// Luminances s with M s = W by Cramer's rule, M the tristimulus per unit
// luminance of the primaries, W that of the white.
void Cramer(const float p[3][2], float lw, float xw, float yw, double s[3]) {
    // Column c holds X, Y and Z of primary c at luminance 1, hence the row of ones. For a red at
    // (0.64, 0.33) the column is 1.9394, 1, 0.0909. A y of 0 must not be passed in.
    double m[3][3];
    for (int c = 0; c < 3; ++c) {
        const double x = p[c][0], y = p[c][1];
        m[0][c] = x / y;
        m[1][c] = 1.0;
        m[2][c] = (1.0 - x - y) / y;
    }
    // The white scaled to its luminance: 100 at (0.3127, 0.3290) gives about 95.05, 100, 108.91.
    // The cast makes the first quotient double, as the literal 1.0 does for the third.
    const double w[3] = {lw * double(xw) / yw, lw, (1.0 - xw - yw) * lw / yw};
    auto det = [](const double a[3][3]) {
        return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
               a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
               a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    // Zero when the primaries lie on one line, and the division below would then fail, so callers
    // pass only primaries that span a triangle.
    const double d = det(m);
    for (int c = 0; c < 3; ++c) {
        double mc[3][3];
        // Cramer's rule: column c is replaced by the white, the other two stay, and the ratio of
        // the determinants is the luminance of primary c.
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k) mc[r][k] = (k == c) ? w[r] : m[r][k];
        s[c] = det(mc) / d;
    }
}

// Compared byte for byte with what SaveToFile writes, so spaces, line ends and the six decimals
// all count. The values are the default set with its derived white, where 0.3294947 is rounded to
// 0.329495.
const char* const kGoodLxy =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<Original_Color_Brightness>\n"
    "    <RedBrightness>244.000000</RedBrightness>\n"
    "    <RedX>0.687000</RedX>\n"
    "    <RedY>0.312800</RedY>\n"
    "    <GreenBrightness>584.000000</GreenBrightness>\n"
    "    <GreenX>0.188000</GreenX>\n"
    "    <GreenY>0.711000</GreenY>\n"
    "    <BlueBrightness>55.000000</BlueBrightness>\n"
    "    <BlueX>0.137000</BlueX>\n"
    "    <BlueY>0.051000</BlueY>\n"
    "    <WhiteBrightness>883.000000</WhiteBrightness>\n"
    "    <WhiteX>0.312725</WhiteX>\n"
    "    <WhiteY>0.329495</WhiteY>\n"
    "</Original_Color_Brightness>\n";

// Changes the first match only, in a copy. If the searched text is absent, find gives npos and
// replace throws out_of_range, so a stale search string fails the test instead of quietly testing
// the unchanged file.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

}  // namespace

TEST(Lxy, DefaultsDeriveTheWhiteFromThePrimaries) {
    // White worked by hand in double precision: 883, 0.3127250, 0.3294947.
    CLxy lxy;
    ExpectRecord(lxy.m_r, 244.0f, 0.687f, 0.3128f, "red");
    ExpectRecord(lxy.m_g, 584.0f, 0.188f, 0.711f, "green");
    ExpectRecord(lxy.m_b, 55.0f, 0.137f, 0.051f, "blue");
    EXPECT_NEAR(lxy.m_w.m_lumi, 883.0f, 1e-3);
    EXPECT_NEAR(lxy.m_w.m_coord.m_x, 0.3127250, 2e-6);
    EXPECT_NEAR(lxy.m_w.m_coord.m_y, 0.3294947, 2e-6);
    EXPECT_EQ(lxy.IsValid(), RC_OK);

    // Spoils the white and one primary first, so that SetDefault has to restore the primaries and
    // derive the white again.
    lxy.m_w = SLxy();
    lxy.m_r.m_lumi = 1.0f;
    lxy.SetDefault();
    EXPECT_FLOAT_EQ(lxy.m_r.m_lumi, 244.0f);
    EXPECT_NEAR(lxy.m_w.m_lumi, 883.0f, 1e-3);
    // Addresses are compared to show that GetLxy hands out the member itself, and that an index
    // outside the set falls back to the white.
    EXPECT_EQ(&lxy.GetLxy(7), &lxy.m_w);
    EXPECT_EQ(&lxy.GetLxy(-1), &lxy.m_w);
    EXPECT_EQ(&lxy.GetLxy(2), &lxy.m_b);
}

TEST(Lxy, SettersChangeOnlyWhatTheyAccept) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    enum Kind { LXY, L, XY_CHECKED, XY_UNCHECKED };
    struct Row {
        const char* name;
        Kind kind;
        int index;
        float lumi, x, y;
        uint32_t rc;
        // SetLxy can fail and still change the record: with 0.8 + 0.3 = 1.1 the chromaticity is
        // refused, yet the luminance of 100 stays stored. A refused luminance or index leaves
        // everything alone.
        float wantLumi, wantX, wantY;  // red (or the indexed colour) afterwards
    } rows[] = {
        {"all good", LXY, 0, 100, 0.6f, 0.3f, RC_OK, 100, 0.6f, 0.3f},
        {"bad chromaticity keeps the new luminance", LXY, 0, 100, 0.8f, 0.3f, 0xE0830000u, 100,
         0.687f, 0.3128f},
        {"luminance at the limit", LXY, 0, 0.00001f, 0.6f, 0.3f, 0xE0830000u, 244, 0.687f, 0.3128f},
        {"bad index", LXY, 4, 100, 0.6f, 0.3f, 0xE0830000u, 244, 0.687f, 0.3128f},
        {"nan luminance", LXY, 0, nan, 0.6f, 0.3f, 0xE0830000u, 244, 0.687f, 0.3128f},
        {"set L", L, 0, 50, 0, 0, RC_OK, 50, 0.687f, 0.3128f},
        {"set L zero", L, 0, 0, 0, 0, 0xE0830000u, 244, 0.687f, 0.3128f},
        {"set L bad index", L, -1, 50, 0, 0, 0xE0830000u, 244, 0.687f, 0.3128f},
        {"xy checked", XY_CHECKED, 0, 0, 0.5f, 0.5f, RC_OK, 244, 0.5f, 0.5f},
        {"xy checked y low", XY_CHECKED, 0, 0, 0.5f, 0.00001f, 0xE0830000u, 244, 0.687f, 0.3128f},
        {"xy unchecked stores anything", XY_UNCHECKED, 0, 0, 0.8f, 0.3f, RC_OK, 244, 0.8f, 0.3f},
        {"xy unchecked bad index", XY_UNCHECKED, 4, 0, 0.8f, 0.3f, 0xE0830000u, 244, 0.687f,
         0.3128f},
    };
    for (const Row& r : rows) {
        CLxy lxy;
        uint32_t rc = 0;
        switch (r.kind) {
            case LXY:
                rc = lxy.SetLxy(r.index, r.lumi, r.x, r.y);
                break;
            case L:
                rc = lxy.SetL(r.index, r.lumi);
                break;
            case XY_CHECKED:
                rc = lxy.Setxy(r.index, SChromCoordinate(r.x, r.y));
                break;
            case XY_UNCHECKED:
                rc = lxy.Setxy(r.index, r.x, r.y, false);
                break;
        }
        EXPECT_EQ(rc, r.rc) << r.name;
        ExpectRecord(lxy.m_r, r.wantLumi, r.wantX, r.wantY, r.name);
        // Green is no row's target, so a change here would mean that a setter wrote to the wrong
        // colour.
        ExpectRecord(lxy.m_g, 584.0f, 0.188f, 0.711f, r.name);
    }
}

TEST(Lxy, SetXYZStoresOnlyAUsableChromaticity) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Row {
        const char* name;
        int index;
        float X, Y, Z;
        // An unusable tristimulus is dropped but still answered with RC_OK; only a bad index gives
        // an error. The return code therefore does not tell whether anything was stored. The
        // accepted row has the sum 100, so x = 20 / 100, y = 50 / 100, and Y becomes the
        // luminance.
        uint32_t rc;
        bool stored;
        float lumi, x, y;
    } rows[] = {
        {"converted", 1, 20, 50, 30, RC_OK, true, 50, 0.2f, 0.5f},
        {"Y zero ignored", 1, 20, 0, 30, RC_OK, false, 0, 0, 0},
        {"X negative ignored", 1, -1, 50, 30, RC_OK, false, 0, 0, 0},
        {"Z negative ignored", 1, 20, 50, -1, RC_OK, false, 0, 0, 0},
        {"nan ignored", 1, nan, 50, 30, RC_OK, false, 0, 0, 0},
        {"y too small ignored", 1, 1, 1e-6f, 1, RC_OK, false, 0, 0, 0},
        {"bad index", 4, 20, 50, 30, 0xE0830000u, false, 0, 0, 0},
    };
    for (const Row& r : rows) {
        CLxy lxy;
        EXPECT_EQ(lxy.SetXYZ(r.index, r.X, r.Y, r.Z), r.rc) << r.name;
        if (r.stored)
            ExpectRecord(lxy.m_g, r.lumi, r.x, r.y, r.name);
        else
            ExpectRecord(lxy.m_g, 584.0f, 0.188f, 0.711f, r.name);
    }
}

TEST(Lxy, WhiteIsDerivedOnlyFromValidPrimaries) {
    CLxy lxy;
    SetRecord(lxy, 0, 30, 0.64f, 0.33f);
    SetRecord(lxy, 1, 60, 0.30f, 0.60f);
    SetRecord(lxy, 2, 10, 0.15f, 0.06f);
    ASSERT_EQ(lxy.CalWhiteLxy(), RC_OK);
    // X = 30*0.64/0.33 + 60*0.5 + 10*2.5 = 113.181818, Y = 100,
    // Z = 30*0.03/0.33 + 60*0.1/0.6 + 10*0.79/0.06 = 144.393939 (by hand).
    EXPECT_FLOAT_EQ(lxy.m_w.m_lumi, 100.0f);
    // The divisor is X + Y + Z = 113.181818 + 100 + 144.393939, giving about (0.3165, 0.2797).
    EXPECT_NEAR(lxy.m_w.m_coord.m_x, 113.181818 / 357.575758, 1e-6);
    EXPECT_NEAR(lxy.m_w.m_coord.m_y, 100.0 / 357.575758, 1e-6);

    const SLxy white = lxy.m_w;
    // Needs the unchecked form, since the checked one refuses this y. X and Z of a primary divide
    // by y, so the white must not be computed from it.
    lxy.Setxy(2, 0.15f, 0.0f, false);  // a blue without y
    EXPECT_EQ(lxy.CalWhiteLxy(), 0xE0830000u);
    ExpectRecord(lxy.m_w, white.m_lumi, white.m_coord.m_x, white.m_coord.m_y, "white kept");
    EXPECT_EQ(lxy.IsValid(), 0xE0830000u);
}

TEST(Lxy, ErrorCompensationOfSrgbToD65GivesTheStandardYRow) {
    // sRGB primaries and D65 at luminance 100: the luminances are 100 times
    // the Y row of the standard RGB to XYZ matrix.
    const float prim[3][2] = {{0.64f, 0.33f}, {0.30f, 0.60f}, {0.15f, 0.06f}};
    CLxy lxy;
    // The luminance 1 is only a valid starting value; ErrorCompensation replaces it with the one
    // that makes the primaries add up to the white.
    for (int c = 0; c < 3; ++c) SetRecord(lxy, c, 1.0f, prim[c][0], prim[c][1]);
    SetRecord(lxy, 3, 100.0f, 0.3127f, 0.3290f);
    ASSERT_EQ(lxy.ErrorCompensation(), RC_OK);
    double s[3];
    Cramer(prim, 100.0f, 0.3127f, 0.3290f, s);
    const SLxy* got[3] = {&lxy.m_r, &lxy.m_g, &lxy.m_b};
    const double standard[3] = {21.2639, 71.5169, 7.2192};
    for (int c = 0; c < 3; ++c) {
        // The first bound is relative, against the solver above; the second is absolute, against
        // the published figures, so an error shared with the solver would show too.
        EXPECT_NEAR(got[c]->m_lumi, s[c], 1e-4 * s[c]) << c;
        EXPECT_NEAR(got[c]->m_lumi, standard[c], 2e-3) << c;
        EXPECT_FLOAT_EQ(got[c]->m_coord.m_x, prim[c][0]);
    }
    ExpectRecord(lxy.m_w, 100.0f, 0.3127f, 0.3290f, "white unchanged");
}

TEST(Lxy, ErrorCompensationSolvesARedAtXZeroAndRefusesCollinearPrimaries) {
    // A red at x = 0 leaves a zero in the first place of the system; it must
    // still be solved, not come out as NaN.
    {
        // x / y = 0 / 0.3 makes the first pivot 0, so elimination has to exchange rows before
        // dividing.
        const float prim[3][2] = {{0.0f, 0.3f}, {0.30f, 0.60f}, {0.15f, 0.06f}};
        CLxy lxy;
        for (int c = 0; c < 3; ++c) SetRecord(lxy, c, 1.0f, prim[c][0], prim[c][1]);
        SetRecord(lxy, 3, 100.0f, 0.2f, 0.3f);
        ASSERT_EQ(lxy.ErrorCompensation(), RC_OK);
        double s[3];
        Cramer(prim, 100.0f, 0.2f, 0.3f, s);
        EXPECT_NEAR(lxy.m_r.m_lumi, s[0], 1e-4 * std::fabs(s[0]));
        EXPECT_NEAR(lxy.m_g.m_lumi, s[1], 1e-4 * std::fabs(s[1]));
        EXPECT_NEAR(lxy.m_b.m_lumi, s[2], 1e-4 * std::fabs(s[2]));
    }
    // Primaries on one line (x = y): no solution, nothing changes.
    {
        CLxy lxy;
        // With x = y each X / Y is 1, so the X and Y rows of the system are equal and its
        // determinant is 0. The three different luminances would reveal a partial write.
        SetRecord(lxy, 0, 5.0f, 0.25f, 0.25f);
        SetRecord(lxy, 1, 6.0f, 0.4f, 0.4f);
        SetRecord(lxy, 2, 7.0f, 0.125f, 0.125f);
        SetRecord(lxy, 3, 100.0f, 0.3f, 0.3f);
        EXPECT_EQ(lxy.ErrorCompensation(), 0xE0830000u);
        EXPECT_FLOAT_EQ(lxy.m_r.m_lumi, 5.0f);
        EXPECT_FLOAT_EQ(lxy.m_g.m_lumi, 6.0f);
        EXPECT_FLOAT_EQ(lxy.m_b.m_lumi, 7.0f);
    }
    // An invalid white is refused before anything is computed.
    {
        CLxy lxy;
        lxy.Setxy(3, 0.3f, 0.0f, false);
        EXPECT_EQ(lxy.ErrorCompensation(), 0xE0830000u);
        EXPECT_FLOAT_EQ(lxy.m_r.m_lumi, 244.0f);
    }
}

TEST(Lxy, FileIsWrittenInTheExpectedFormAndReadsBack) {
    CLxy lxy;
    ASSERT_EQ(lxy.SaveToFile(W(Home("screen"))), RC_OK);
    // The name was given without an extension, and saving added .lxy.
    const std::string path = Home("screen.lxy");
    EXPECT_EQ(fenxtest::ReadFile(path), kGoodLxy);
    // A separate XML parser confirms that the file is well formed, not merely readable by its own
    // loader. Its messages go into out and are shown on failure.
    std::string out;
    ASSERT_EQ(fenxtest::RunCommand("xmllint --noout '" + path + "' 2>&1", &out), 0) << out;
    ASSERT_EQ(
        fenxtest::RunCommand(
            "xmllint --xpath 'string(/Original_Color_Brightness/GreenBrightness)' '" + path + "'",
            &out),
        0);
    EXPECT_EQ(out, "584.000000\n");

    CLxy back;
    // Moves red off the default, as a load that did nothing would otherwise pass.
    back.SetLxy(0, 1, 0.5f, 0.4f);
    ASSERT_EQ(back.LoadFromFile(W(path)), RC_OK);
    ExpectRecord(back.m_r, 244.0f, 0.687f, 0.3128f, "red");
    ExpectRecord(back.m_b, 55.0f, 0.137f, 0.051f, "blue");
    // The white is the rounded one from the file, not derived again: 0.3294947 would fall outside
    // the tolerance.
    ExpectRecord(back.m_w, 883.0f, 0.312725f, 0.329495f, "white as written");

    // The extension is matched with its case, so .LXY gets .lxy appended on saving. The good text
    // written under the .LXY name below proves that loading refuses the name, not the content; a
    // file that does not exist gives the same code.
    EXPECT_EQ(lxy.SaveToFile(W(Home("caps.LXY"))), RC_OK);
    EXPECT_EQ(fenxtest::ReadFile(Home("caps.LXY.lxy")), kGoodLxy);
    ASSERT_TRUE(fenxtest::WriteFile(Home("caps.LXY"), kGoodLxy));
    EXPECT_EQ(back.LoadFromFile(W(Home("caps.LXY"))), 0xE0830010u);
    EXPECT_EQ(back.LoadFromFile(W(Home("none.lxy"))), 0xE0830010u);
}

TEST(Lxy, FileWithoutWhiteLoadsWithAZeroWhite) {
    CLxy lxy;
    ASSERT_EQ(lxy.SaveToFileNoWhite(W(Home("nowhite.lxy"))), RC_OK);
    const std::string text = fenxtest::ReadFile(Home("nowhite.lxy"));
    EXPECT_EQ(text, Replace(kGoodLxy,
                            "    <WhiteBrightness>883.000000</WhiteBrightness>\n"
                            "    <WhiteX>0.312725</WhiteX>\n"
                            "    <WhiteY>0.329495</WhiteY>\n",
                            ""));
    CLxy back;
    ASSERT_EQ(back.LoadFromFile(W(Home("nowhite.lxy"))), RC_OK);
    ExpectRecord(back.m_g, 584.0f, 0.188f, 0.711f, "green");
    ExpectRecord(back.m_w, 0.0f, 0.0f, 0.0f, "white");
    // Saved again it is written without the white it has not got, and opens
    // again (a zero white was written before, which the reader refuses).
    ASSERT_EQ(back.SaveToFile(W(Home("again.lxy"))), RC_OK);
    EXPECT_EQ(fenxtest::ReadFile(Home("again.lxy")), text);
    CLxy reopened;
    ASSERT_EQ(reopened.LoadFromFile(W(Home("again.lxy"))), RC_OK);
    ExpectRecord(reopened.m_b, 55.0f, 0.137f, 0.051f, "blue");
}

TEST(Lxy, LoadOfAMutatedFile) {
    // Luminances and coordinates are judged differently: a missing or unreadable luminance loads
    // as 0, while a y of 0 or a missing y refuses the whole file. A white may be absent
    // altogether, but not incomplete. Text split over nested elements is joined, so 24 and 4.5
    // read as 244.5.
    struct Row {
        const char* name;
        std::string text;
        uint32_t rc;
        float redLumi;  // when loaded
    } rows[] = {
        {"luminance text gives 0", Replace(kGoodLxy, "244.000000", "bright"), RC_OK, 0.0f},
        {"missing luminance gives 0",
         Replace(kGoodLxy, "<RedBrightness>244.000000</RedBrightness>", ""), RC_OK, 0.0f},
        {"not XML", "Original_Color_Brightness", 0x80000008u, 0},
        {"red y zero", Replace(kGoodLxy, "0.312800", "0.000000"), 0xE0830000u, 0},
        {"blue y missing", Replace(kGoodLxy, "<BlueY>0.051000</BlueY>", ""), 0xE0830000u, 0},
        {"white y zero", Replace(kGoodLxy, "0.329495", "0"), 0xE0830000u, 0},
        {"white given without y", Replace(kGoodLxy, "<WhiteY>0.329495</WhiteY>", ""), 0xE0830000u,
         0},
        {"luminance infinite", Replace(kGoodLxy, "584.000000", "inf"), 0xE0830000u, 0},
        // Read without recursion and a few levels deep at most: 30,000
        // unclosed elements overflowed the stack of the old reader.
        {"30,000 unclosed elements",
         Replace(kGoodLxy, "</Original_Color_Brightness>",
                 [] {
                     // The tags take the place of the root's closing tag, so the root stays open
                     // as well.
                     std::string deep;
                     for (int i = 0; i < 30000; ++i) deep += "<a>";
                     return deep;
                 }()),
         0x80000008u, 0},
        {"a value nested five deep",
         Replace(kGoodLxy, "<RedX>0.687000</RedX>", "<RedX><a><b><c>0.687000</c></b></a></RedX>"),
         0x80000008u, 0},
        {"a value nested three deep is its text",
         Replace(kGoodLxy, "<RedBrightness>244.000000</RedBrightness>",
                 "<RedBrightness><b>24</b>4.5</RedBrightness>"),
         RC_OK, 244.5f},
        {"a document type declaration",
         "<!DOCTYPE Original_Color_Brightness>" +
             std::string(kGoodLxy).substr(std::string(kGoodLxy).find("<Orig")),
         0x80000008u, 0},
    };
    for (const Row& r : rows) {
        const std::string path = Home("mutated.lxy");
        ASSERT_TRUE(fenxtest::WriteFile(path, r.text));
        CLxy lxy;
        // A luminance of 7 occurs in no row's file. It must survive every refused load and must be
        // overwritten by every accepted one, even when the file yields 0.
        lxy.SetL(0, 7.0f);
        EXPECT_EQ(lxy.LoadFromFile(W(path)), r.rc) << r.name;
        EXPECT_FLOAT_EQ(lxy.m_r.m_lumi, r.rc == RC_OK ? r.redLumi : 7.0f) << r.name;
    }
}

TEST(RcvGamutData, WhiteIsRoundedToThreeDecimals) {
    CRcvGamutData gamut;
    // The default white is held unrounded; only CalcWhite brings it to three decimals.
    ExpectRecord(gamut.m_w, 883.0f, 0.3126553f, 0.329556f, "default white");
    gamut.CalcWhite();
    ExpectRecord(gamut.m_w, 883.0f, 0.313f, 0.330f, "derived white");

    // Red, green and blue of equal chromaticity (0.2, 0.3): the white has it too.
    gamut.m_r.m_coord = gamut.m_g.m_coord = gamut.m_b.m_coord = SChromCoordinate(0.2f, 0.3f);
    gamut.CalcWhite();
    ExpectRecord(gamut.m_w, 883.0f, 0.2f, 0.3f, "same chromaticity");

    // A primary without y is refused: the white stays.
    gamut.m_g.m_coord = SChromCoordinate(0.2f, 0.0f);
    // If the luminance were written before the refusal, the white would show 300 instead of the
    // kept 883. The cases below, whose y is valid again, do expect this 300.
    gamut.m_g.m_lumi = 1.0f;
    gamut.CalcWhite();
    ExpectRecord(gamut.m_w, 883.0f, 0.2f, 0.3f, "kept");

    // A rounded ratio above 1 or below 0 is stored as 0 (1.2 and -0.1 here,
    // worked by hand in single precision); y stays 0.3.
    for (float x : {1.2f, -0.1f}) {
        gamut.m_r.m_coord = gamut.m_g.m_coord = gamut.m_b.m_coord = SChromCoordinate(x, 0.3f);
        gamut.CalcWhite();
        ExpectRecord(gamut.m_w, 300.0f, 0.0f, 0.3f, "x out of range");
    }

    // Zero luminances leave no ratio: both are stored as 0.
    gamut.m_r.m_lumi = gamut.m_g.m_lumi = gamut.m_b.m_lumi = 0.0f;
    gamut.m_g.m_coord = SChromCoordinate(0.2f, 0.3f);
    // Each y is 0.3, so the primaries are not refused, but X + Y + Z is 0. An unguarded 0 / 0
    // would give NaN, which fails the comparison.
    gamut.CalcWhite();
    ExpectRecord(gamut.m_w, 0.0f, 0.0f, 0.0f, "no light");
}
