// The dark style sheets' check boxes and radio buttons draw their own
// indicator: a box or ring visible on the dark panels, filled with the
// accent colour while checked, so a grab tells the two states apart.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QRadioButton>

#include "CustomFont.h"
#include "StyleSheetDefine.h"

namespace {

const QRgb kPanel = qRgb(40, 40, 40);
const QRgb kAccent = qRgb(0, 120, 215);

// Pixels of the light grey border (anti-aliased on the ring), far from the
// panel and the box's own dark inside.
int BorderPixels(const QImage& image, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            n += qRed(p) >= 100 && qGreen(p) >= 100 && qBlue(p) >= 100;
        }
    return n;
}

int Count(const QImage& image, const QRect& area, QRgb colour) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++n;
    return n;
}

// The button on a dark panel, grabbed unchecked and checked.
template <class Button>
std::pair<QImage, QImage> Grabs(const QString& style, const char* selector, bool enabled) {
    QWidget panel;
    panel.setStyleSheet("QWidget#panel{background:rgb(40,40,40);}");
    panel.setObjectName("panel");
    panel.resize(120, 30);
    auto* button = new Button("x", &panel);
    button->setStyleSheet(GetFontStyleSheet(style, selector, 12));
    button->setGeometry(0, 0, 120, 30);
    button->setEnabled(enabled);
    panel.show();
    button->setChecked(false);
    const QImage off = panel.grab().toImage();
    button->setChecked(true);
    const QImage on = panel.grab().toImage();
    return {off, on};
}

TEST(DarkStyleIndicators, CheckBoxAndRadioShowTheirBoxAndState) {
    // Indicator of 12 + 2 border pixels at the left, centred in the height.
    const QRect indicator(0, 5, 20, 20);
    struct SCase {
        const char* name;
        std::pair<QImage, QImage> grabs;
        int minBorder;  // border pixels of the box or ring
        int minFill;    // accent pixels while checked
    };
    const SCase cases[] = {
        {"check box", Grabs<QCheckBox>(g_checkBoxStyle, "QCheckBox", true), 40, 100},
        {"radio button", Grabs<QRadioButton>(g_radioBtnStyle, "QRadioButton", true), 20, 20},
    };
    for (const SCase& c : cases) {
        const QImage& off = c.grabs.first;
        const QImage& on = c.grabs.second;
        EXPECT_GE(BorderPixels(off, indicator), c.minBorder) << c.name << ": the box shows";
        EXPECT_EQ(Count(off, indicator, kAccent), 0) << c.name;
        EXPECT_GE(Count(on, indicator, kAccent), c.minFill) << c.name << ": the state shows";
        // Right of the indicator nothing but the panel and the text.
        EXPECT_GT(Count(off, QRect(60, 0, 60, 30), kPanel), 60 * 30 * 9 / 10) << c.name;
    }
}

TEST(DarkStyleIndicators, DisabledButtonsStillShowTheirState) {
    for (auto grabs : {Grabs<QCheckBox>(g_checkBoxStyle, "QCheckBox", false),
                       Grabs<QRadioButton>(g_radioBtnStyle, "QRadioButton", false)}) {
        int differing = 0;
        for (int y = 5; y < 25; ++y)
            for (int x = 0; x < 20; ++x)
                if (grabs.first.pixel(x, y) != grabs.second.pixel(x, y)) ++differing;
        EXPECT_GE(differing, 20);
    }
}

}  // namespace
