// The drawing of a sender's layout on a page: port colours, the back view,
// the watermark, the stapling margin and the texts, read from pictures, from
// PDF files through the poppler tools and from a text-recording device.
#include <QPainter>
#include <algorithm>
#include <QRegularExpression>
#include <cmath>

#include "QuillmereFixture.h"
#include "ShapeRecorder.h"
#include "TextRecorder.h"

namespace quillmeretest {
namespace {

class PrintDrawTest : public CQuillmereFixture {
protected:
    // Two unconnected cabinets side by side: port 1 red at the left, port 2
    // green at the right.
    CSender* TwoPorts() {
        CSender* s = AddSender(4);
        s->GetPort(0)->SetPortColor(kRed);
        s->GetPort(1)->SetPortColor(kGreen);
        AddTile(s, 0, 0, 0, 400, 100);
        AddTile(s, 1, 400, 0, 400, 100);
        return s;
    }
    QImage Picture(int sender) {
        const QString file = pdfDir.filePath(QString("picture%1.png").arg(++pictures));
        quillmere::SetFileRunners(
            [file](const QString&, const QString&, const QString&) { return file; }, nullptr);
        auto printer = MakePrinter();
        CPrintView view(printer.get(), nullptr);
        view.SetSelProcessor({sender});
        view.SaveAsPicture();
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    }
    struct SWord {
        QString text;
        double xMin;
    };
    QList<SWord> Words(const QString& pdf) {
        QList<SWord> words;
        const QString html = Tool("pdftotext", {"-bbox", pdf, "-"});
        const QRegularExpression re("<word xMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>");
        for (auto it = re.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            words << SWord{m.captured(2), m.captured(1).toDouble()};
        }
        return words;
    }
    static double XOf(const QList<SWord>& words, const QString& text) {
        for (const SWord& w : words) {
            if (w.text == text) return w.xMin;
        }
        ADD_FAILURE() << "no word " << text.toStdString();
        return -1;
    }

    const QColor kRed{200, 30, 30};
    const QColor kGreen{30, 160, 40};
    int pictures = 0;
};

bool Near(QRgb pixel, QColor expected) {
    return std::abs(qRed(pixel) - expected.red()) <= 2 &&
           std::abs(qGreen(pixel) - expected.green()) <= 2 &&
           std::abs(qBlue(pixel) - expected.blue()) <= 2;
}

TEST_F(PrintDrawTest, CabinetsInPortColoursMirroredInTheBackView) {
    TwoPorts();
    for (bool back : {false, true}) {
        SCOPED_TRACE(back ? "back" : "front");
        GetRuntimeData()->SetIsEnablePrintBack(back);
        const QImage image = Picture(0);
        ASSERT_FALSE(image.isNull());
        // By hand: layout area (20, 45, W - 40, H - 195); the 800 x 100 region
        // takes the width scale and is centred vertically.
        const double lw = image.width() - 40;
        const double lh = image.height() - 195;
        const float scale = static_cast<float>(lw / 800);
        const double dh = std::round(100 * scale);
        const double dy = 45 + (lh - dh) / 2;
        const int y = static_cast<int>(dy + 50 * scale);
        int left = static_cast<int>(20 + 200 * scale);
        int right = static_cast<int>(20 + 600 * scale);
        if (back) {
            // Mirrored about m + 0.5, m the integer part of the centre.
            const int m = static_cast<int>(20 + lw / 2);
            left = 2 * m + 1 - left;
            right = 2 * m + 1 - right;
        }
        EXPECT_TRUE(Near(image.pixel(left, y), kRed))
            << QColor(image.pixel(left, y)).name().toStdString();
        EXPECT_TRUE(Near(image.pixel(right, y), kGreen));
    }
}

TEST_F(PrintDrawTest, BackViewSwapsTheLabelsAndMarksTheTitle) {
    TwoPorts();
    auto printer = MakePrinter();
    const QString front = PrintPdf(printer.get(), {0}, "front.pdf");
    const QList<SWord> fw = Words(front);
    EXPECT_LT(XOf(fw, "(0,0)"), XOf(fw, "800"));
    EXPECT_FALSE(PdfText(front).contains("背视图"));
    EXPECT_TRUE(PdfText(front).contains("输出口"));

    GetRuntimeData()->SetIsEnablePrintBack(true);
    const QString back = PrintPdf(printer.get(), {0}, "back.pdf");
    const QList<SWord> bw = Words(back);
    EXPECT_GT(XOf(bw, "(0,0)"), XOf(bw, "800"));
    EXPECT_TRUE(PdfText(back).contains("————背视图"));
    // The title moves to the right half of the page.
    double title = -1;
    for (const SWord& w : bw) {
        if (w.text.contains("背视图")) title = w.xMin;
    }
    EXPECT_GT(title, 842.0 / 2);
}

TEST_F(PrintDrawTest, WatermarkBlendsOverWhite) {
    GetRuntimeData()->SetShowVideoArea(true);
    CSender* s = AddSender(4);
    AddTile(s, 0, 0, 0, 100, 100);  // the canvas centre stays white
    GetRuntimeData()->SetIsEnableWaterMark(true);
    GetRuntimeData()->SetWaterMarkContent("WATERMARK");
    const QImage image = Picture(0);
    ASSERT_FALSE(image.isNull());
    // rgba(210, 210, 210, 140) over white: 255 - 45 * 140 / 255 = 230.
    int blended = 0;
    const QRect centre(image.width() / 2 - 200, image.height() / 2 - 200, 400, 300);
    for (int x = centre.left(); x <= centre.right(); ++x) {
        for (int y = centre.top(); y <= centre.bottom(); ++y) {
            if (Near(image.pixel(x, y), QColor(230, 230, 230))) ++blended;
        }
    }
    EXPECT_GT(blended, 200);

    GetRuntimeData()->SetIsEnableWaterMark(false);
    const QImage plain = Picture(0);
    int none = 0;
    for (int x = centre.left(); x <= centre.right(); ++x) {
        for (int y = centre.top(); y <= centre.bottom(); ++y) {
            if (Near(plain.pixel(x, y), QColor(230, 230, 230))) ++none;
        }
    }
    EXPECT_EQ(none, 0);
}

TEST_F(PrintDrawTest, StaplingMovesTheLeftMarginByTenPixels) {
    CSender* s = AddSender(4);
    AddTile(s, 0, 0, 0, 800, 100);  // wide: the draw area starts at the margin
    auto printer = MakePrinter();
    const int dpi = printer->resolution();
    const int offset = static_cast<int>(printer->pageRect(QPrinter::DevicePixel).x());
    const int plain = LeftmostDark(PdfPage(PrintPdf(printer.get(), {0}, "plain.pdf"), dpi));
    GetRuntimeData()->SetEnableStapling(true);
    const int stapled = LeftmostDark(PdfPage(PrintPdf(printer.get(), {0}, "stapled.pdf"), dpi));
    EXPECT_GE(plain, offset + 19);
    EXPECT_LE(plain, offset + 20);
    EXPECT_EQ(stapled - plain, 10);
}

TEST_F(PrintDrawTest, UnconnectedCabinetShowsItsPortNumberAtTenPoints) {
    CSender* s = AddSender(4);
    AddTile(s, 2, 0, 0, 120, 80);  // unconnected, on port 3
    auto printer = MakePrinter();
    CPrintView view(printer.get(), nullptr);
    CTextRecorder device(400, 400);
    QPainter painter(&device);
    // A layout area of the cabinet's own size: scale 1, the cabinet at (0, 100).
    view.DrawTileView(&painter, QRectF(0, 100, 120, 80), s);
    painter.end();
    bool found = false;
    for (const auto& text : device.Texts()) {
        if (text.text != "3") continue;
        found = true;
        EXPECT_EQ(text.pointSize, 10);
        // The 16 x 16 square: 5 from the right and 8 from the bottom edge.
        EXPECT_NEAR(text.pos.x(), 120 - 5 - 16, 0.01);
        EXPECT_GE(text.pos.y(), 100 + 80 - 8 - 16);
        EXPECT_LE(text.pos.y(), 100 + 80 - 8);
    }
    EXPECT_TRUE(found);
}

// The title band over a layout area 500 wide: 480 wide, its line at the
// band's foot, at least half the band long and dark at the text's side; the
// region's upper label names its top-left canvas corner.
TEST_F(PrintDrawTest, TitleBandAndRegionLabelsAtTheirPlaces) {
    CSender* s = AddSender(4);
    AddTile(s, 0, 30, 40, 500, 100);
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "back" : "front");
        GetRuntimeData()->SetIsEnablePrintBack(back);
        auto printer = MakePrinter();
        CPrintView view(printer.get(), nullptr);
        CShapeRecorder device(1000, 600);
        {
            QPainter painter(&device);
            view.DrawTileView(&painter, QRectF(0, 100, 500, 100), s);
        }
        // "New" is shorter than half the band: u = 480 / 2.
        bool line = false;
        for (const CShapeRecorder::SShape& l : device.Of(CShapeRecorder::Line)) {
            if (l.pen.brush().style() != Qt::LinearGradientPattern) continue;
            line = true;
            EXPECT_EQ(l.points.at(0), back ? QPointF(240, 80) : QPointF(0, 80));
            EXPECT_EQ(l.points.at(1), back ? QPointF(480, 80) : QPointF(240, 80));
            const auto* gradient = static_cast<const QLinearGradient*>(l.pen.brush().gradient());
            EXPECT_EQ(gradient->stops().first().second,
                      back ? QColor(Qt::white) : QColor(Qt::black));
        }
        EXPECT_TRUE(line);
        // The title's pieces (Latin and Chinese runs) in the band's text
        // row from y 56: aligned left at 0, or right at 480.
        QString title;
        double left = 1e9, right = -1e9;
        bool corner = false;
        for (const CShapeRecorder::SShape& t : device.Of(CShapeRecorder::Text)) {
            const QPointF p = t.points.at(0);
            if (p.y() > 56 && p.y() <= 80) {
                title += t.text;
                left = std::min(left, p.x());
                right = std::max(right, p.x() + t.width);
            }
            if (t.text == "(30,40)") corner = true;
        }
        EXPECT_EQ(title, back ? QString("New————背视图") : QString("New"));
        if (back)
            EXPECT_NEAR(right, 480, 1);
        else
            EXPECT_NEAR(left, 0, 0.01);
        EXPECT_TRUE(corner);
    }
}

// The watermark's size: from 40 points down to the first whose advance is
// below 850, never below 15; drawn about the draw area's centre turned by
// -45 degrees.
TEST_F(PrintDrawTest, WatermarkTakesTheLargestSizeBelow850Pixels) {
    CSender* s = AddSender(4);
    AddTile(s, 0, 0, 0, 500, 100);
    GetRuntimeData()->SetIsEnableWaterMark(true);
    const QString texts[] = {"WATERMARK", "WATERMARK WATERMARK WATERMARK", QString(64, 'W')};
    const int lowest[] = {40, 16, 15};
    const int highest[] = {40, 39, 15};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(texts[i].toStdString());
        GetRuntimeData()->SetWaterMarkContent(texts[i]);
        auto printer = MakePrinter();
        CPrintView view(printer.get(), nullptr);
        CShapeRecorder device(1000, 600);
        QFont font;
        {
            QPainter painter(&device);
            view.DrawTileView(&painter, QRectF(0, 100, 500, 100), s);
            font = painter.font();
        }
        int size = 40;
        for (; size > 15; --size) {
            font.setPointSize(size);
            if (QFontMetrics(font, &device).horizontalAdvance(texts[i]) < 850) break;
        }
        font.setPointSize(size);
        const int advance = QFontMetrics(font, &device).horizontalAdvance(texts[i]);
        EXPECT_GE(size, lowest[i]);
        EXPECT_LE(size, highest[i]);
        bool found = false;
        for (const CShapeRecorder::SShape& t : device.Of(CShapeRecorder::Text)) {
            if (t.text != texts[i]) continue;
            found = true;
            EXPECT_EQ(t.pointSize, size);
            QTransform turn;
            turn.translate(250, 150);
            turn.rotate(-45);
            const QPointF start = turn.map(QPointF(-(advance / 2), size / 2));
            EXPECT_NEAR(t.points.at(0).x(), start.x(), 0.01);
            EXPECT_NEAR(t.points.at(0).y(), start.y(), 0.01);
            EXPECT_EQ(t.pen.color(), QColor(210, 210, 210, 140));
        }
        EXPECT_TRUE(found);
    }
}

// The region frame: a black dashed rectangle (4 on, 3 off) round the draw
// area at 9 points, the corner and width above, the height below, the
// sides swapped in the back view; the title at 12 points is the project
// file's base name.
TEST_F(PrintDrawTest, RegionFrameLabelsAndTitleName) {
    CSender* s = AddSender(4);
    AddTile(s, 0, 30, 40, 500, 100);
    Project().SetCurProjectName("/site/plans/hall.v2.prj");
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "back" : "front");
        GetRuntimeData()->SetIsEnablePrintBack(back);
        auto printer = MakePrinter();
        CPrintView view(printer.get(), nullptr);
        CShapeRecorder device(1000, 600);
        {
            QPainter painter(&device);
            view.DrawTileView(&painter, QRectF(0, 100, 500, 100), s);
        }
        bool frame = false;
        for (const CShapeRecorder::SShape& r : device.Of(CShapeRecorder::Rect)) {
            if (r.pen.style() != Qt::CustomDashLine) continue;
            frame = true;
            EXPECT_EQ(r.rect, QRectF(0, 100, 500, 100));
            EXPECT_EQ(r.pen.dashPattern(), QVector<qreal>({4, 3}));
            EXPECT_EQ(r.pen.color(), QColor(Qt::black));
            EXPECT_EQ(r.pen.widthF(), 1.0);
            EXPECT_EQ(r.brush.style(), Qt::NoBrush);
        }
        EXPECT_TRUE(frame);
        QMap<QString, CShapeRecorder::SShape> texts;
        for (const CShapeRecorder::SShape& t : device.Of(CShapeRecorder::Text)) texts[t.text] = t;
        ASSERT_TRUE(texts.contains("(30,40)"));
        ASSERT_TRUE(texts.contains("500"));
        ASSERT_TRUE(texts.contains("100"));
        const auto& corner = texts["(30,40)"];
        const auto& width = texts["500"];
        const auto& height = texts["100"];
        for (const auto* t : {&corner, &width, &height}) EXPECT_EQ(t->pointSize, 9);
        // Upper strip from y 84, lower from y 200, each 15 high.
        for (const auto* t : {&corner, &width}) {
            EXPECT_GT(t->points.at(0).y(), 84);
            EXPECT_LE(t->points.at(0).y(), 99);
        }
        EXPECT_GT(height.points.at(0).y(), 200);
        EXPECT_LE(height.points.at(0).y(), 215);
        auto leftAt0 = [](const CShapeRecorder::SShape& t) {
            EXPECT_NEAR(t.points.at(0).x(), 0, 0.01) << t.text.toStdString();
        };
        auto rightAt500 = [](const CShapeRecorder::SShape& t) {
            EXPECT_NEAR(t.points.at(0).x() + t.width, 500, 1) << t.text.toStdString();
        };
        if (back) {
            rightAt500(corner);
            leftAt0(width);
            rightAt500(height);
        } else {
            leftAt0(corner);
            rightAt500(width);
            leftAt0(height);
        }
        QString title;
        int titleSize = 0;
        for (const CShapeRecorder::SShape& t : device.Of(CShapeRecorder::Text)) {
            if (t.points.at(0).y() > 56 && t.points.at(0).y() <= 80) {
                title += t.text;
                titleSize = t.pointSize;
            }
        }
        EXPECT_EQ(title, back ? QString("hall.v2————背视图") : QString("hall.v2"));
        EXPECT_EQ(titleSize, 12);
    }
}

}  // namespace
}  // namespace quillmeretest
