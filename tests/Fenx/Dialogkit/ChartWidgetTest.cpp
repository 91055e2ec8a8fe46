#include <gtest/gtest.h>

#include <QPolygonF>

#include "ChartFixture.h"

namespace {

TEST(ChartWidget, GroupTable) {
    CChromaticityDlgWnd chart;
    SChromaGroupInfo first = Rec709();
    first.strNote = "first";
    SChromaGroupInfo other = Rec2020();
    other.strNote = "other";
    EXPECT_TRUE(chart.AddChromaGroupByIndex(3, first));
    EXPECT_FALSE(chart.AddChromaGroupByIndex(3, other));
    EXPECT_FALSE(chart.AddChromaGroupByIndex(-1, other));
    SChromaGroupInfo* held = chart.GetChromaGroupByIndex(3);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->strNote, "first");
    EXPECT_EQ(held->nIndex, 3);

    other.nIndex = 99;
    EXPECT_TRUE(chart.SetChromaGroupByIndex(3, other));
    EXPECT_EQ(held->strNote, "other");  // the earlier pointer sees the new contents
    EXPECT_EQ(held->nIndex, 3);
    EXPECT_FLOAT_EQ(held->fRedX, 0.708f);
    EXPECT_TRUE(chart.SetChromaGroupByIndex(5, first));  // absent: added
    EXPECT_EQ(chart.GetChromaGroupByIndex(5)->nIndex, 5);
    EXPECT_FALSE(chart.SetChromaGroupByIndex(-2, first));

    EXPECT_EQ(chart.GetChromaGroupByIndex(-1), nullptr);
    EXPECT_EQ(chart.GetChromaGroupByIndex(4), nullptr);
    EXPECT_FALSE(chart.RemoveChromaGroupByIndex(4));
    EXPECT_TRUE(chart.RemoveChromaGroupByIndex(5));
    EXPECT_EQ(chart.GetChromaGroupByIndex(5), nullptr);
    chart.ReleaseChromaData();
    EXPECT_EQ(chart.GetChromaGroupByIndex(3), nullptr);
}

// Margins w / 30 + 10 and h / 30 + 10, scale min((h - 2ym) / 0.8, (w - 2xm) / 0.9).
TEST(ChartWidget, OverlayGeometry) {
    CChromaticityDlgWnd chart;
    chart.SetSize(450, 500);
    EXPECT_NEAR(chart.XMargin(), 25.0, 1e-4);
    EXPECT_NEAR(chart.YMargin(), 26.6667, 1e-4);
    EXPECT_NEAR(chart.Scale(), 444.444, 1e-3);
    QPointF p = chart.ToPixel({0.8f, 0.9f});
    EXPECT_NEAR(p.x(), 380.556, 1e-3);
    EXPECT_NEAR(p.y(), 73.333, 1e-3);
    p = chart.ToPixel(kD65);
    EXPECT_NEAR(p.x(), 163.978, 1e-3);
    EXPECT_NEAR(p.y(), 327.111, 1e-3);
    const CPointEx<float> back = chart.ToChroma(p);
    EXPECT_NEAR(back.m_x, 0.3127, 1e-6);
    EXPECT_NEAR(back.m_y, 0.3290, 1e-6);

    chart.SetSize(400, 440);
    EXPECT_NEAR(chart.XMargin(), 23.3333, 1e-4);
    EXPECT_NEAR(chart.YMargin(), 24.6667, 1e-4);
    EXPECT_NEAR(chart.Scale(), 392.593, 1e-3);

    chart.SetSize(100, 500);  // refused: the geometry stays
    EXPECT_NEAR(chart.Scale(), 392.593, 1e-3);
}

TEST(ChartWidget, SetWndDataRendersOnlyItsSlot) {
    CChromaticityDlgWnd chart;
    chart.setFixedSize(450, 500);
    chart.SetSize(450, 500);
    chart.SetWndData(2, 450, 500);
    ASSERT_NE(chart.SlotImage(2), nullptr);
    EXPECT_EQ(chart.SlotImage(2)->size(), QSize(450, 500));
    for (int slot : {0, 1, 3, 4}) EXPECT_EQ(chart.SlotImage(slot), nullptr) << slot;
    const QImage* rendered = chart.SlotImage(2);
    chart.SetWndType(2);
    chart.grab();
    EXPECT_EQ(chart.SlotImage(2), rendered);  // shown, not rendered again
    EXPECT_EQ(chart.SlotImage(-1), nullptr);
}

// Every pixel well inside the outline polygon is coloured and opaque, every
// pixel well outside transparent; the reference white is white.
TEST(ChartWidget, BackgroundFillsTheOutline) {
    auto chart = MakeChart(4, 450, 500);
    const QImage& image = *chart->SlotImage(4);
    const QPolygonF outline(chart->LocusPixels());
    int inside = 0;
    for (int y = 0; y < 500; y += 3) {
        for (int x = 0; x < 450; x += 3) {
            const QPointF p(x, y);
            bool near = false;
            for (const QPointF& d :
                 {QPointF(1.5, 0), QPointF(-1.5, 0), QPointF(0, 1.5), QPointF(0, -1.5)})
                near |= outline.containsPoint(p + d, Qt::OddEvenFill) !=
                        outline.containsPoint(p, Qt::OddEvenFill);
            if (near) continue;
            const bool in = outline.containsPoint(p, Qt::OddEvenFill);
            inside += in;
            EXPECT_EQ(qAlpha(image.pixel(x, y)), in ? 255 : 0) << x << "," << y;
        }
    }
    EXPECT_GT(inside, 1000);
    // Bitmap geometry at 450 x 500: margins 15 and 16, scale 520, so the
    // equal-energy white sits at (188.33, 310.67).
    const QRgb white = image.pixel(188, 311);
    EXPECT_GE(qRed(white), 245);
    EXPECT_GE(qGreen(white), 245);
    EXPECT_GE(qBlue(white), 245);
    // (41, 296) lies inside the outline but, in bitmap geometry, beyond the
    // line from the green corner (57.7, 50.3) to the blue corner
    // (91.4, 470.1) from the white: no red at all.
    ASSERT_TRUE(outline.containsPoint(QPointF(41, 296), Qt::OddEvenFill));
    const QRgb cyan = image.pixel(41, 296);
    EXPECT_EQ(qAlpha(cyan), 255);
    EXPECT_EQ(qRed(cyan), 0);
    EXPECT_GT(qGreen(cyan), 0);
    // Inside the triangle the channels grow as the square root of the
    // distance over the white's distance, 255 beyond it. Worked with python3
    // from the observer table's hull in bitmap geometry (red corner
    // (397.6, 346.6)).
    const struct {
        int x, y, r, g, b;
    } gradient[] = {
        {120, 200, 172, 255, 205}, {150, 350, 201, 228, 255}, {300, 320, 255, 188, 161}};
    for (const auto& px : gradient) {
        const QRgb c = image.pixel(px.x, px.y);
        EXPECT_EQ(QColor(c), QColor(px.r, px.g, px.b)) << px.x << "," << px.y;
    }
}

}  // namespace
