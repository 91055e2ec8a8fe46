// The print view's placement of a sender, its wheel zoom, its pages in a PDF
// file and its pictures.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QWheelEvent>
#include <cmath>

#include "CustomMessageBox.h"
#include "NullFeedstageLogic.h"
#include "PrintDlg.h"
#include "QuillmereFixture.h"

namespace quillmeretest {
namespace {

using PrintViewTest = CQuillmereFixture;

struct SPlacement {
    const char* name;
    QRect tiles;
    QRectF layout;
    float scale;
    QRectF draw;
};

TEST_F(PrintViewTest, PlacementFitsTheRegionIntoTheLayoutArea) {
    const SPlacement cases[] = {
        // 700 / 400 = 1.75 against 300 / 100 = 3: the width scale wins and the
        // drawing is centred vertically: (300 - 175) / 2 = 62.5.
        {"wider", QRect(0, 0, 400, 100), QRectF(10, 50, 700, 300), 1.75f,
         QRectF(10, 112.5, 700, 175)},
        // Equal ratios (2 and 2) take the width scale and fill the width.
        {"equal", QRect(30, 40, 350, 150), QRectF(10, 50, 700, 300), 2.0f,
         QRectF(10, 50, 700, 300)},
        // 700 / 100 = 7 against 3: the height scale, centred horizontally.
        {"taller", QRect(0, 0, 100, 100), QRectF(10, 50, 700, 300), 3.0f,
         QRectF(210, 50, 300, 300)},
        // 700 / 600 against 3: the drawn height 100 * 1.1666666 = 116.67
        // rounds to 117, centred: 50 + (300 - 117) / 2 = 141.5.
        {"rounded", QRect(0, 0, 600, 100), QRectF(10, 50, 700, 300), 700.0f / 600.0f,
         QRectF(10, 141.5, 700, 117)},
    };
    auto printer = MakePrinter();
    CPrintView view(printer.get(), nullptr);
    for (const SPlacement& c : cases) {
        SCOPED_TRACE(c.name);
        CSender* s = AddSender(4);
        AddTile(s, 0, c.tiles.x(), c.tiles.y(), 1, 1);
        AddTile(s, 1, c.tiles.right(), c.tiles.bottom(), 1, 1);
        float scale = 0;
        QRectF draw, source;
        view.CalcDrawScale(scale, draw, source, s, c.layout);
        EXPECT_FLOAT_EQ(scale, c.scale);
        EXPECT_EQ(draw, c.draw);
        EXPECT_EQ(source, QRectF(c.tiles));
    }
}

TEST_F(PrintViewTest, CanvasAreaShownMakesTheCanvasTheRegion) {
    GetRuntimeData()->SetShowVideoArea(true);
    CSender* s = AddSender(4);
    s->SetCanvasSize(QSize(1920, 1080));
    AddTile(s, 0, 100, 100, 200, 200);
    auto printer = MakePrinter();
    CPrintView view(printer.get(), nullptr);
    float scale = 0;
    QRectF draw, source;
    view.CalcDrawScale(scale, draw, source, s, QRectF(0, 0, 960, 1000));
    EXPECT_EQ(source, QRectF(0, 0, 1920, 1080));
    EXPECT_FLOAT_EQ(scale, 0.5f);
    EXPECT_EQ(draw, QRectF(0, 230, 960, 540));
}

// A video processor that passes its input through with one layer prints
// that layer as its canvas; any other gets its own canvas size.
TEST_F(PrintViewTest, BypassingProcessorWithOneLayerPrintsTheLayerAsItsCanvas) {
    struct CLayers : CNullFeedstageLogic {
        int count = 1;
        bool ok = true;
        int GetLayerCount(int) override { return count; }
        bool GetLayerInfo(int, int layer, SHwSenderLayer& out) override {
            if (layer != 0 || !ok) return false;
            out.width = 1280;
            out.height = 720;
            return true;
        }
    } layers;
    quillmere::g_pFeedstageLogic = &layers;
    GetRuntimeData()->SetShowVideoArea(true);
    CSender* s = AddSender(4);
    s->SetCanvasSize(QSize(1920, 1080));
    AddTile(s, 0, 100, 100, 200, 200);
    struct SCase {
        const char* name;
        uint32_t type;
        bool bypass;
        int count;
        bool ok;
        QSize canvas;
    } cases[] = {
        {"bypassing, one layer", 0x20017, true, 1, true, QSize(1280, 720)},
        {"another model", 0x20013, true, 1, true, QSize(1920, 1080)},
        {"not bypassing", 0x20017, false, 1, true, QSize(1920, 1080)},
        {"two layers", 0x20017, true, 2, true, QSize(1920, 1080)},
        {"layer not read", 0x20017, true, 1, false, QSize(1920, 1080)},
    };
    auto printer = MakePrinter();
    CPrintView view(printer.get(), nullptr);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        sender.At(s->m_index).type = c.type;
        sender.At(s->m_index).bypass = c.bypass;
        layers.count = c.count;
        layers.ok = c.ok;
        float scale = 0;
        QRectF draw, source;
        view.CalcDrawScale(scale, draw, source, s, QRectF(0, 0, 960, 1000));
        EXPECT_EQ(source, QRectF(QPointF(0, 0), QSizeF(c.canvas)));
    }
    quillmere::g_pFeedstageLogic = nullptr;
}

TEST_F(PrintViewTest, EmptyRegionGivesTheLayoutAreaNotANaN) {
    CSender* s = AddSender(4);  // ports in use, no cabinets, canvas not shown
    auto printer = MakePrinter();
    CPrintView view(printer.get(), nullptr);
    float scale = 0;
    QRectF draw, source;
    const QRectF layout(20, 45, 1000, 500);
    view.CalcDrawScale(scale, draw, source, s, layout);
    EXPECT_TRUE(std::isfinite(scale));
    EXPECT_EQ(draw, layout);
}

TEST_F(PrintViewTest, StaplingWidensTheLeftMargin) {
    auto printer = MakePrinter();
    CPrintView view(printer.get(), nullptr);
    QImage image(1000, 700, QImage::Format_RGB32);
    QPainter painter(&image);
    QRectF layout, form;
    view.CalcLayoutRect(&painter, layout, form);
    EXPECT_EQ(layout, QRectF(20, 45, 960, 505));
    EXPECT_EQ(form, QRectF(20, 570, 960, 120));
    GetRuntimeData()->SetEnableStapling(true);
    view.CalcLayoutRect(&painter, layout, form);
    EXPECT_EQ(layout, QRectF(30, 45, 950, 505));
    EXPECT_EQ(form, QRectF(30, 570, 950, 120));
}

TEST_F(PrintViewTest, ControlWheelZoomsWithinItsLimits) {
    auto printer = MakePrinter();
    CPrintView view(printer.get(), nullptr);
    QSignalSpy spy(&view, &CPrintView::ScaleSignal);
    const auto wheel = [&view](int delta) {
        QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &event);
    };
    view.setZoomMode(QPrintPreviewWidget::CustomZoom);
    view.setZoomFactor(4.9);
    wheel(120);
    EXPECT_NEAR(view.zoomFactor(), 5.88, 1e-6);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_NEAR(spy[0][0].toFloat(), 5.88f, 1e-5);
    wheel(120);  // at 5 or more a further step up does nothing
    EXPECT_NEAR(view.zoomFactor(), 5.88, 1e-6);
    EXPECT_EQ(spy.size(), 1);

    view.setZoomFactor(0.09);
    wheel(-120);
    EXPECT_NEAR(view.zoomFactor(), 0.09, 1e-6);
    view.setZoomFactor(0.11);
    wheel(-120);
    EXPECT_NEAR(view.zoomFactor(), 0.11 / 1.2, 1e-6);
    EXPECT_EQ(spy.size(), 2);
}

TEST_F(PrintViewTest, ShiftWheelScrollsSideways) {
    AddTile(AddSender(4), 0, 0, 0, 100, 100);
    auto printer = MakePrinter();
    CPrintView view(printer.get(), nullptr);
    view.SetSelProcessor({0});
    view.resize(300, 300);
    view.show();
    view.setZoomMode(QPrintPreviewWidget::CustomZoom);
    view.setZoomFactor(4);
    view.updatePreview();
    QScrollBar* bar = nullptr;
    for (QScrollBar* b : view.findChildren<QScrollBar*>()) {
        if (b->orientation() == Qt::Horizontal) bar = b;
    }
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->objectName(), QString("horizontal scrollbar"));
    ASSERT_GT(bar->maximum(), 300);
    bar->setValue(200);
    // Control and Shift together arrive at the scroll bar, whose filter
    // hands them to the view: one notch up moves 120 to the left.
    QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier | Qt::ShiftModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &event);
    EXPECT_EQ(bar->value(), 80);
    // A diagonal stroke counts by its larger turn: 200 to the left of 100
    // up moves the bar 200 to the right.
    ASSERT_GE(bar->maximum(), 400);
    bar->setValue(200);
    QWheelEvent diagonal(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(-200, 100), Qt::NoButton,
                         Qt::ControlModifier | Qt::ShiftModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &diagonal);
    EXPECT_EQ(bar->value(), 400);
}

// The dark preview: its style sheet begins with the rules in their order,
// "QWidget" glued to its brace and every other selector one blank before
// it; the window colour in every group; fit-in-view zoom; the scroll bars
// named by their orientation.
TEST_F(PrintViewTest, DarkStyleNamedScrollBarsAndFitInView) {
    const QString rules =
        "QWidget{background-color: rgb(30, 30, 30); outline:none;}"
        "QScrollBar:vertical {background:rgba(0,0,0,0%); margin:0px,0px,0px,0px; "
        "padding-top:12px; padding-bottom:12px; border-radius:5px; width:12px;}"
        "QScrollBar::handle:vertical {background-color:rgb(101,101,101); border-radius:4px; "
        "min-height: 20px;}"
        "QScrollBar::sub-page:vertical,QScrollBar::add-page:vertical {background-color:rgb(50, "
        "50, 50);}"
        "QScrollBar::add-line:vertical {background-color:rgb(50, 50, 50); "
        "border-image:url(:/ScrollBar/vertical/Bottom/Normal.svg);}"
        "QScrollBar::sub-line:vertical {background-color:rgb(50, 50, 50); "
        "border-image:url(:/ScrollBar/vertical/Top/Normal.svg);}"
        "QScrollBar::add-line:vertical:hover {background-color:rgb(80, 80, 80);}"
        "QScrollBar::sub-line:vertical:hover {background-color:rgb(80, 80, 80);}"
        "QScrollBar::handle:vertical:hover {background-color:rgb(121, 121, 121);}"
        "QScrollBar:horizontal {background:rgba(0,0,0,0%); padding-left:12px; "
        "padding-right:12px; height: 12px;}"
        "QScrollBar::handle:horizontal {background-color:rgb(101,101,101); border-radius:4px; "
        "min-height: 20px;}"
        "QScrollBar::sub-page:horizontal,QScrollBar::add-page:horizontal "
        "{background-color:rgb(50, 50, 50);}"
        "QScrollBar::add-line:horizontal {background-color:rgb(50, 50, 50); "
        "border-image:url(:/ScrollBar/level/Bottom/Normal.svg);}"
        "QScrollBar::sub-line:horizontal {background-color:rgb(50, 50, 50); "
        "border-image:url(:/ScrollBar/level/Top/Normal.svg);}"
        "QScrollBar::add-line:horizontal:hover {background-color:rgb(80, 80, 80);}"
        "QScrollBar::sub-line:horizontal:hover {background-color:rgb(80, 80, 80);}"
        "QScrollBar::handle:horizontal:hover {background-color:rgb(121, 121, 121);}";
    auto printer = MakePrinter();
    CPrintView view(printer.get(), nullptr);
    EXPECT_TRUE(view.styleSheet().startsWith(rules)) << view.styleSheet().toStdString();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        EXPECT_EQ(view.palette().color(group, QPalette::Window), QColor(30, 30, 30)) << group;
    EXPECT_TRUE(view.autoFillBackground());
    EXPECT_EQ(view.zoomMode(), QPrintPreviewWidget::FitInView);
    const auto bars = view.findChildren<QScrollBar*>();
    ASSERT_FALSE(bars.isEmpty());
    for (QScrollBar* bar : bars)
        EXPECT_EQ(bar->objectName(), bar->orientation() == Qt::Horizontal
                                         ? QString("horizontal scrollbar")
                                         : QString("vertical scrollbar"));
}

// Control and the wheel over the vertical scroll bar zoom the view; a wheel
// without a modifier is left to the scroll bar, and over the view itself
// is handed on unhandled.
TEST_F(PrintViewTest, ModifiedWheelOverAScrollBarZoomsThePage) {
    auto printer = MakePrinter();
    CPrintView view(printer.get(), nullptr);
    QScrollBar* vertical = nullptr;
    for (QScrollBar* b : view.findChildren<QScrollBar*>()) {
        if (b->orientation() == Qt::Vertical) vertical = b;
    }
    ASSERT_NE(vertical, nullptr);
    QSignalSpy spy(&view, &CPrintView::ScaleSignal);
    view.setZoomMode(QPrintPreviewWidget::CustomZoom);
    view.setZoomFactor(1.0);
    QWheelEvent ctrl(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton,
                     Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(vertical, &ctrl);
    EXPECT_NEAR(view.zoomFactor(), 1.2, 1e-6);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_NEAR(spy[0][0].toFloat(), 1.2f, 1e-6);

    QWheelEvent plain(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(vertical, &plain);
    EXPECT_NEAR(view.zoomFactor(), 1.2, 1e-6);
    QWheelEvent onView(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &onView);
    EXPECT_FALSE(onView.isAccepted());
    EXPECT_NEAR(view.zoomFactor(), 1.2, 1e-6);
    EXPECT_EQ(spy.size(), 1);
}

TEST_F(PrintViewTest, OnePagePerSelectedSenderOnA4Landscape) {
    for (int i = 0; i < 3; ++i) AddTile(AddSender(4), 0, 0, 0, 100, 100);
    // The dialog prepares the printer: A4 landscape by default.
    CPrintDlg dialog(nullptr, new QPrinter(QPrinter::ScreenResolution));
    const QString a4 = PrintPdf(dialog.GetPrinter(), {0, 1, 2}, "a4.pdf");
    EXPECT_EQ(PdfInfo(a4, "Pages").toStdString(), "3");
    EXPECT_EQ(PdfInfo(a4, "Page size").toStdString(), "842 x 595 pts (A4)");
    // A missing sender gives no page.
    const QString skipped = PrintPdf(dialog.GetPrinter(), {0, 7, 2}, "skip.pdf");
    EXPECT_EQ(PdfInfo(skipped, "Pages").toStdString(), "2");
    dialog.GetPrinter()->setPageSize(QPageSize(QPageSize::A3));
    const QString a3 = PrintPdf(dialog.GetPrinter(), {1}, "a3.pdf");
    EXPECT_EQ(PdfInfo(a3, "Pages").toStdString(), "1");
    EXPECT_EQ(PdfInfo(a3, "Page size").toStdString(), "1191 x 842 pts (A3)");
}

TEST_F(PrintViewTest, PicturesOfOneSenderAndOfSeveral) {
    for (int i = 0; i < 3; ++i) AddTile(AddSender(4), 0, 0, 0, 100, 100);
    auto printer = MakePrinter();
    const QRect paper = printer->paperRect(QPrinter::DevicePixel).toRect();
    QString proposed, filter;
    const QString file = pdfDir.filePath("one.png");
    const QString folder = pdfDir.filePath("pictures");
    ASSERT_TRUE(QDir().mkpath(folder));
    quillmere::SetFileRunners(
        [&](const QString&, const QString& path, const QString& f) {
            proposed = path;
            filter = f;
            return file;
        },
        [&](const QString&, const QString&) { return folder; });

    CPrintView view(printer.get(), nullptr);
    view.SetSelProcessor({1});
    // Saved before the preview was ever drawn: the printer's paper size.
    view.SaveAsPicture();
    EXPECT_EQ(proposed,
              QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + "/print.png");
    EXPECT_EQ(filter, "PNG(*.png);;BMP(*.bmp);;JPG(*.jpg)");
    QImage one(file);
    ASSERT_FALSE(one.isNull());
    EXPECT_EQ(one.size(), paper.size());

    view.SetSelProcessor({0, 2});
    view.SaveAsPicture();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              QStringList({"Processor1.png", "Processor3.png"}));
    EXPECT_EQ(QImage(folder + "/Processor3.png").size(), paper.size());
}

// A picture that cannot be written is named to the user; the others are
// saved.
TEST_F(PrintViewTest, PicturesThatCannotBeWrittenAreNamed) {
    for (int i = 0; i < 2; ++i) AddTile(AddSender(4), 0, 0, 0, 100, 100);
    auto printer = MakePrinter();
    const QString file = pdfDir.filePath("no such folder/one.png");
    const QString folder = pdfDir.filePath("several");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Processor2.png cannot be a file: a folder holds its name.
    ASSERT_TRUE(QDir().mkpath(folder + "/Processor2.png"));
    quillmere::SetFileRunners([&](const QString&, const QString&, const QString&) { return file; },
                              [&](const QString&, const QString&) { return folder; });
    QStringList shown;
    CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
        shown << box->Text();
        box->Answer(CMB_Ok);
    });
    CPrintView view(printer.get(), nullptr);
    view.SetSelProcessor({0});
    view.SaveAsPicture();
    view.SetSelProcessor({0, 1});
    view.SaveAsPicture();
    CCustomMessageBox::SetShowHook(nullptr);
    EXPECT_EQ(shown, QStringList({"以下图片未能保存：\n" + file,
                                  "以下图片未能保存：\n" + folder + "/Processor2.png"}));
    EXPECT_FALSE(QImage(folder + "/Processor1.png").isNull());
}

// Drawing the pages records the printer's paper (not its page inside the
// margins); later pictures keep that size until the pages are drawn again.
TEST_F(PrintViewTest, PicturesTakeThePaperOfTheLastDrawnPages) {
    AddTile(AddSender(4), 0, 0, 0, 100, 100);
    auto printer = MakePrinter();
    printer->setOutputFileName(pdfDir.filePath("drawn.pdf"));
    const QSize a4 = printer->paperRect(QPrinter::DevicePixel).toRect().size();
    ASSERT_NE(printer->pageRect(QPrinter::DevicePixel).toRect().size(), a4);
    const QString file = pdfDir.filePath("after.png");
    quillmere::SetFileRunners([&](const QString&, const QString&, const QString&) { return file; },
                              [&](const QString&, const QString&) { return QString(); });
    CPrintView view(printer.get(), nullptr);
    view.SetSelProcessor({0});
    view.print();
    EXPECT_EQ(view.GetPaperRect().toRect().size(), a4);
    printer->setPageSize(QPageSize(QPageSize::A3));
    view.SaveAsPicture();
    EXPECT_EQ(QImage(file).size(), a4);
}

// A canvas point lands on the integer part of the draw area's corner, a
// rectangle on the corner itself.
TEST(PrintViewMapping, PointsOnTheTruncatedCornerRectanglesOnTheCorner) {
    const QRectF area(10.75, 20.5, 300, 200);
    EXPECT_EQ(CPrintView::TransitionPoint(2.0f, QPointF(3, 4), area), QPointF(16, 28));
    EXPECT_EQ(CPrintView::TransitionPoint(0.5f, QPointF(-3, 5), area), QPointF(8.5, 22.5));
    EXPECT_EQ(CPrintView::TransitionRect(2.0f, QRectF(3, 4, 5, 6), area),
              QRectF(16.75, 28.5, 10, 12));
}

// Mirrored about x = m + 0.5 for m the integer part of the draw area's
// centre; the right edge taken as the integer part of x + width.
TEST(PrintViewBack, TranslateToTheBackMirrorsAboutTheIntegerCentre) {
    struct SCase {
        QRectF rect, area, mirrored;
    } cases[] = {
        // m = 250: the left edge 501 - 100, the right 501 - 0.
        {QRectF(0, 100, 100, 100), QRectF(0, 100, 500, 100), QRectF(401, 100, 100, 100)},
        // m = trunc(160.5) = 160, T = trunc(50.75) = 50: left 321 - 50,
        // right 321 - 20.25.
        {QRectF(20.25, 5, 30.5, 10), QRectF(10.5, 0, 300, 50), QRectF(271, 5, 29.75, 10)},
    };
    for (const SCase& c : cases) {
        QRectF r = c.rect;
        CPrintView::TranslateToTheBack(r, c.area);
        EXPECT_EQ(r, c.mirrored);
    }
}

}  // namespace
}  // namespace quillmeretest
