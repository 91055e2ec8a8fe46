// The control page's test-pattern buttons show their pattern: bars, grid
// and gradients drawn as such, not one filled square each (as before).
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

QImage Draw(const QString& name) {
    QSvgRenderer svg(":/Control/GeneralSet/TestMode/" + name + ".svg");
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    if (!svg.isValid()) return QImage();
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

bool Lit(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) > 128;
}

// Changes between dark and light along a row (or a column) of the square.
int Changes(const QImage& image, int at, bool row) {
    int n = 0;
    for (int i = 6; i < 34; ++i) {
        const bool a = row ? Lit(image, i, at) : Lit(image, at, i);
        const bool b = row ? Lit(image, i + 1, at) : Lit(image, at, i + 1);
        n += a != b;
    }
    return n;
}

TEST(TestPatternPictures, BarsAndGridShowTheirPattern) {
    const struct {
        const char* name;
        bool acrossRows, acrossColumns;
        int slope;  // how a light pixel moves from one row to the next
    } rows[] = {
        {"h_moveLine", true, false, 0},    // upright bars
        {"v_moveLine", false, true, 0},    // lying bars
        {"left_moveLine", true, true, 1},  // "\\"
        {"right_moveLine", true, true, -1}, {"down_moveGrid", true, true, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const QImage image = Draw(r.name);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(Changes(image, 20, true) >= 4, r.acrossRows);
        EXPECT_EQ(Changes(image, 20, false) >= 4, r.acrossColumns);
        if (r.slope == 0) continue;
        // The middle of a light stripe on row 18 lies beside the one on row
        // 22, four pixels over in the stripe's direction.
        int x = 10;
        while (x < 30 && !Lit(image, x, 18)) ++x;
        while (x < 30 && Lit(image, x + 1, 18)) ++x;
        ASSERT_LT(x, 30);
        EXPECT_TRUE(Lit(image, x - 1 + 4 * r.slope, 22));
    }
}

TEST(TestPatternPictures, GradientsRunFromBlackToTheirColour) {
    const struct {
        const char* name;
        QRgb full;
    } rows[] = {{"gradientRed", qRgb(255, 0, 0)},
                {"gradientGreen", qRgb(0, 255, 0)},
                {"gradientBlue", qRgb(0, 0, 255)},
                {"gradientWhite", qRgb(255, 255, 255)}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const QImage image = Draw(r.name);
        ASSERT_FALSE(image.isNull());
        const QRgb left = image.pixel(5, 20), middle = image.pixel(20, 20),
                   right = image.pixel(34, 20);
        int (*const channels[])(QRgb) = {qRed, qGreen, qBlue};
        for (auto channel : channels) {
            const int want = channel(r.full);
            EXPECT_LT(channel(left), 30);
            if (want == 0) {
                EXPECT_LT(channel(right), 30);
                continue;
            }
            EXPECT_GT(channel(right), 220);
            EXPECT_GT(channel(middle), 90);
            EXPECT_LT(channel(middle), 170);
        }
    }
}

}  // namespace
