#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <algorithm>

#include "ChartFixture.h"

namespace {

bool Near(QRgb c, int r, int g, int b, int tolerance) {
    return std::abs(qRed(c) - r) <= tolerance && std::abs(qGreen(c) - g) <= tolerance &&
           std::abs(qBlue(c) - b) <= tolerance;
}

// The longest run of one colour along a row.
int LongestRun(const QImage& image, int y, QColor colour) {
    int best = 0, run = 0;
    for (int x = 0; x < image.width(); ++x) {
        run = Near(image.pixel(x, y), colour.red(), colour.green(), colour.blue(), 8) ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

TEST(ChartDraw, GrabMatchesTheModel) {
    auto chart = MakeChart(4, 450, 500);
    SChromaGroupInfo screen = Rec709();
    screen.bShowNote = true;
    SChromaGroupInfo output = Rec2020();
    output.bShowNote = true;
    ASSERT_TRUE(chart->AddChromaGroupByIndex(768, screen));
    ASSERT_TRUE(chart->AddChromaGroupByIndex(512, output));
    EXPECT_EQ(chart->CalcRatio(), 53);
    EXPECT_EQ(chart->LegendTexts(),
              QStringList({"输出颜色空间, 53% 被覆盖", "屏幕颜色空间（校正后）"}));
    const QImage grab = chart->grab().toImage();
    ASSERT_EQ(grab.size(), QSize(450, 500));

    // The grey outline runs through the hull's mapped points.
    int grey = 0;
    const QVector<QPointF>& outline = chart->LocusPixels();
    for (const QPointF& p : outline)
        grey += Near(grab.pixel(qRound(p.x() - 0.5), qRound(p.y() - 0.5)), 200, 200, 200, 40);
    EXPECT_GE(grey, outline.size() * 8 / 10) << grey << " of " << outline.size();

    // Rec.709 red (0.64, 0.33) at (309.44, 326.67) and Rec.2020 green
    // (0.170, 0.797) at (100.56, 119.11): the centres of their red and
    // green markers.
    EXPECT_TRUE(Near(grab.pixel(309, 326), 255, 0, 0, 10));
    EXPECT_TRUE(Near(grab.pixel(100, 119), 0, 255, 0, 10));
    // The frame and, outside the outline, the background colour.
    EXPECT_TRUE(Near(grab.pixel(0, 250), 0, 0, 0, 30));  // antialiased edge
    EXPECT_TRUE(Near(grab.pixel(420, 460), 50, 50, 50, 0));
    // Legend text: white pixels on its first line, right of the plot's middle.
    int white = 0;
    for (int y = 25; y < 48; ++y)
        for (int x = 200; x < 450; ++x) white += Near(grab.pixel(x, y), 255, 255, 255, 30);
    EXPECT_GT(white, 20);

    // Group 768 hidden: no ratio, the output text alone.
    chart->GetChromaGroupByIndex(768)->bVisible = false;
    EXPECT_EQ(chart->CalcRatio(), -1);
    EXPECT_EQ(chart->LegendTexts(), QStringList({"输出颜色空间", "屏幕颜色空间（校正后）"}));
}

// The nine palette colours by position, the last one only a ninth group sees.
TEST(ChartDraw, TheNinePaletteColours) {
    const int palette[9][3] = {{255, 0, 0},   {0, 255, 0},   {0, 0, 255},
                               {255, 255, 0}, {0, 255, 255}, {165, 42, 42},
                               {255, 0, 255}, {255, 153, 0}, {138, 43, 226}};
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(CChromaticityDlgWnd::g_colorRed[k], palette[k][0]);
        EXPECT_EQ(CChromaticityDlgWnd::g_colorGreen[k], palette[k][1]);
        EXPECT_EQ(CChromaticityDlgWnd::g_colorBlue[k], palette[k][2]);
    }
}

TEST(ChartDraw, PaletteAndLegendLines) {
    auto chart = MakeChart(4, 450, 500);
    chart->SetGridLineAlpha(0);
    for (int k = 0; k < 8; ++k) {
        SChromaGroupInfo g =
            MakeGroup({0.32f, 0.30f}, {0.30f, 0.32f}, {0.30f, 0.30f}, {0.31f, 0.31f});
        g.bShowNote = true;
        g.strNote = QString("G%1").arg(k);
        ASSERT_TRUE(chart->AddChromaGroupByIndex(k, g));
    }
    const QImage grab = chart->grab().toImage();
    const int palette[8][3] = {{255, 0, 0},   {0, 255, 0},   {0, 0, 255},   {255, 255, 0},
                               {0, 255, 255}, {165, 42, 42}, {255, 0, 255}, {255, 153, 0}};
    // Legend lines from y = (500 - 1) / 12 = 41, each 8 + 10 pixels lower.
    for (int k = 0; k < 8; ++k) {
        const SChromaGroupInfo* g = chart->GetChromaGroupByIndex(k);
        EXPECT_EQ(QColor(g->cRed, g->cGreen, g->cBlue),
                  QColor(palette[k][0], palette[k][1], palette[k][2]));
        const int run =
            LongestRun(grab, 41 + 18 * k, QColor(palette[k][0], palette[k][1], palette[k][2]));
        if (k == 5)
            EXPECT_LE(run, 8) << "dashed";
        else
            EXPECT_GE(run, 25) << k << " solid";
    }
}

// Grid labels in white at alpha 120 left of the plot, and the black daylight
// locus through its temperatures' points.
TEST(ChartDraw, GridLabelsAndDaylightCurve) {
    auto chart = MakeChart(4, 450, 500);
    chart->SetGridLineAlpha(0);  // only the labels stay
    const QImage grab = chart->grab().toImage();
    // ".0" of the rows: baseline at (25 - 444.4 / 30, 500 - 26.67 - 8.89 + 10).
    int bright = 0;
    for (int y = 462; y <= 476; ++y)
        for (int x = 9; x <= 22; ++x) bright += qGray(grab.pixel(x, y)) > 90;
    EXPECT_GT(bright, 3);
    // x and y of 5000 K and 10000 K on the daylight locus, worked with the
    // CIE polynomial: (0.345741, 0.358666) and (0.278800, 0.291967).
    for (const CPointEx<float> xy :
         {CPointEx<float>(0.345741f, 0.358666f), CPointEx<float>(0.278800f, 0.291967f)}) {
        const QPointF p = chart->ToPixel(xy);
        int darkest = 255;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                darkest = std::min(darkest, qGray(grab.pixel(int(p.x()) + dx, int(p.y()) + dy)));
        EXPECT_LT(darkest, 140) << p.x() << "," << p.y();
    }
}

// A tenth visible group without a colour of its own gets the fixed fallback
// colour; the nine-entry palette is not read past its end.
TEST(ChartDraw, TenthGroupTakesTheFallbackColour) {
    auto chart = MakeChart(4, 450, 500);
    for (int k = 0; k < 11; ++k) {
        SChromaGroupInfo g = Rec709();
        g.bVisible = k != 3;
        ASSERT_TRUE(chart->AddChromaGroupByIndex(k, g));
    }
    chart->grab();
    EXPECT_EQ(chart->GetChromaGroupByIndex(9)->cRed, 138);  // palette position 8
    EXPECT_EQ(chart->GetChromaGroupByIndex(9)->cBlue, 226);
    for (int k : {10}) {
        const SChromaGroupInfo* g = chart->GetChromaGroupByIndex(k);
        EXPECT_EQ(QColor(g->cRed, g->cGreen, g->cBlue), QColor(255, 255, 255));
    }
}

// The mouse inside the visible region draws the cross-hair through it and
// the yellow readout in the box at (336, 415); outside, neither shows.
TEST(ChartDraw, CrossHairAndReadoutFollowTheMouse) {
    auto chart = MakeChart(4, 450, 500);
    chart->show();
    const auto moveTo = [&](QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(chart.get(), &move);
        return chart->grab().toImage();
    };
    // Light pixels of the horizontal line right of the plot, on the mouse's
    // row, and yellow pixels of the readout in its box.
    const auto line = [](const QImage& grab, int y) {
        int light = 0;
        for (int x = 400; x < 445; ++x)
            light += qRed(grab.pixel(x, y)) > 120 || qRed(grab.pixel(x, y - 1)) > 120;
        return light;
    };
    const auto yellow = [](const QImage& grab) {
        int n = 0;
        for (int y = 410; y < 470; ++y)
            for (int x = 330; x < 430; ++x) {
                const QRgb c = grab.pixel(x, y);
                n += qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 100;
            }
        return n;
    };
    const QImage inside = moveTo(QPoint(200, 300));  // (0.394, 0.390)
    EXPECT_GE(line(inside, 300), 40);
    EXPECT_GT(yellow(inside), 10);
    const QImage outside = moveTo(QPoint(420, 300));  // beyond the red end
    EXPECT_EQ(line(outside, 300), 0);
    EXPECT_EQ(yellow(outside), 0);
}

}  // namespace
