/*
 * Checks that the font family follows the interface language, that style sheets get a matching
 * font rule, and that text is shortened to a pixel width. The language is state shared by the
 * tests, so each test that changes it holds a guard whose destructor sets 2052 again, even when an
 * assertion leaves early.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>

#include "CustomFont.h"
#include "StyleSheetDefine.h"

namespace {
struct SLanguageGuard {
    // Sets a fixed 2052, not the value found before.
    ~SLanguageGuard() { SetLanguageType(2052); }
};

TEST(CustomFont, FamilyFollowsTheInterfaceLanguage) {
    SLanguageGuard guard;
    const struct {
        int language;
        const char* family;
    } cases[] = {
        {1033, "Segoe UI"},      {1034, "Segoe UI"},        {1036, "Segoe UI"},
        {1049, "Segoe UI"},      {2070, "Segoe UI"},        {1041, "Yu Gothic UI"},
        {1042, "Malgun Gothic"}, {2052, "Microsoft YaHei"}, {4100, "Microsoft YaHei"},
        {0, "Microsoft YaHei"},
    };
    for (const auto& c : cases) {
        SetLanguageType(c.language);
        EXPECT_EQ(GetFontFamily(), QString(c.family)) << c.language;
    }
}

TEST(CustomFont, StyleSheetGetsAFontRuleForTheSelector) {
    SLanguageGuard guard;
    SetLanguageType(1033);
    EXPECT_EQ(GetFontStyleSheet("QLabel{color:red;}", "QLabel", 12),
              QString("QLabel{color:red;}QLabel{font:normal 12px Segoe UI;}"));
    // An empty sheet stays empty: no font rule is added on its own.
    EXPECT_EQ(GetFontStyleSheet(QString(), "QLabel", 12), QString());
    EXPECT_TRUE(
        GetFontStyleSheet(g_menuStyle, "QMenu", 14).endsWith("QMenu{font:normal 14px Segoe UI;}"));
}

TEST(CustomFont, ElideFitsTheWidthInTheTwelvePixelFont) {
    QFont font(GetFontFamily());
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    const QString text = "Sender of the north wall, hall A";
    // Half the full width forces the text to be cut. Measuring uses the same family at 12 pixels
    // as the elision, or the widths would not agree.
    const int width = metrics.horizontalAdvance(text) / 2;
    const QString middle = ElideText(text, width, nullptr, Qt::ElideMiddle);
    EXPECT_LE(metrics.horizontalAdvance(middle), width);
    EXPECT_TRUE(middle.contains(QChar(0x2026)));
    EXPECT_TRUE(middle.startsWith("Sen"));
    EXPECT_TRUE(middle.endsWith("A"));
    EXPECT_EQ(ElideText(text, 10000, nullptr, Qt::ElideRight), text);
}
}  // namespace
