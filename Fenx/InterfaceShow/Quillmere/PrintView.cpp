/*
 * Draws one page per selected sender, for the preview, the printer and picture files alike. The
 * base widget asks for pages through paintRequested, which leads to DrawWholeView; SaveAsPicture
 * paints the same DrawPage onto pixmaps. For each page the viewport is split into a drawing and a
 * form area, and the scale and mapping helpers place the sender's rectangles in the first. The
 * stapling, canvas and back view options are read from the runtime data while drawing, so a change
 * shows at the next redraw.
 */
#include "PrintView.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStringList>
#include <QWheelEvent>
#include <cmath>
#include <cstdlib>

#include "CustomFont.h"
#include "CustomMessageBox.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ProjectData.h"
#include "QuillmereGlobal.h"
#include "RuntimeData.h"
#include "Sender.h"

namespace {
// InitStyle gives these names to the scroll bars and eventFilter recognises them by name.
const char* const HORSCROLLBAR = "horizontal scrollbar";
const char* const VERSCROLLBAR = "vertical scrollbar";

// Pairs of selector and declarations without braces; InitStyle adds those and joins the rows in
// this order.
const char* const kStyle[][2] = {
    {"QWidget", "background-color: rgb(30, 30, 30); outline:none;"},
    {"QScrollBar:vertical",
     "background:rgba(0,0,0,0%); margin:0px,0px,0px,0px; padding-top:12px; "
     "padding-bottom:12px; border-radius:5px; width:12px;"},
    {"QScrollBar::handle:vertical",
     "background-color:rgb(101,101,101); border-radius:4px; min-height: 20px;"},
    {"QScrollBar::sub-page:vertical,QScrollBar::add-page:vertical",
     "background-color:rgb(50, 50, 50);"},
    {"QScrollBar::add-line:vertical",
     "background-color:rgb(50, 50, 50); "
     "border-image:url(:/ScrollBar/vertical/Bottom/Normal.svg);"},
    {"QScrollBar::sub-line:vertical",
     "background-color:rgb(50, 50, 50); border-image:url(:/ScrollBar/vertical/Top/Normal.svg);"},
    {"QScrollBar::add-line:vertical:hover", "background-color:rgb(80, 80, 80);"},
    {"QScrollBar::sub-line:vertical:hover", "background-color:rgb(80, 80, 80);"},
    {"QScrollBar::handle:vertical:hover", "background-color:rgb(121, 121, 121);"},
    {"QScrollBar:horizontal",
     "background:rgba(0,0,0,0%); padding-left:12px; padding-right:12px; height: 12px;"},
    {"QScrollBar::handle:horizontal",
     "background-color:rgb(101,101,101); border-radius:4px; min-height: 20px;"},
    {"QScrollBar::sub-page:horizontal,QScrollBar::add-page:horizontal",
     "background-color:rgb(50, 50, 50);"},
    {"QScrollBar::add-line:horizontal",
     "background-color:rgb(50, 50, 50); border-image:url(:/ScrollBar/level/Bottom/Normal.svg);"},
    {"QScrollBar::sub-line:horizontal",
     "background-color:rgb(50, 50, 50); border-image:url(:/ScrollBar/level/Top/Normal.svg);"},
    {"QScrollBar::add-line:horizontal:hover", "background-color:rgb(80, 80, 80);"},
    {"QScrollBar::sub-line:horizontal:hover", "background-color:rgb(80, 80, 80);"},
    {"QScrollBar::handle:horizontal:hover", "background-color:rgb(121, 121, 121);"},
};

// Returns null when the view has no horizontal bar, which the caller has to check.
QScrollBar* FirstHorizontalBar(QWidget* view) {
    for (QScrollBar* bar : view->findChildren<QScrollBar*>()) {
        if (bar->orientation() == Qt::Horizontal) return bar;
    }
    return nullptr;
}
}  // namespace

CPrintView::CPrintView(QPrinter* printer, QWidget* parent)
    : QPrintPreviewWidget(printer, parent, Qt::WindowFlags()), m_pPrinter(printer) {
    // Width 0 makes both pens cosmetic: the lines stay one pixel wide whatever the painter's
    // scale.
    m_framePen = QPen(QBrush(Qt::black), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    m_gridPen =
        QPen(QBrush(QColor(180, 200, 165)), 0, Qt::CustomDashLine, Qt::SquareCap, Qt::BevelJoin);
    m_gridPen.setDashPattern({3, 3});
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(30, 30, 30)));
    setAutoFillBackground(true);
    setPalette(pal);
    InitStyle();
}

void CPrintView::InitStyle() {
    QString sheet;
    for (size_t i = 0; i < sizeof(kStyle) / sizeof(kStyle[0]); ++i)
        sheet += QString(kStyle[i][0]) + (i == 0 ? "{" : " {") + kStyle[i][1] + "}";
    setStyleSheet(GetFontStyleSheet(sheet, "QWidget", 12));
    setZoomMode(QPrintPreviewWidget::FitInView);
    // Both updatePreview and print emit this signal, so screen and paper come from the same
    // drawing code.
    connect(this, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* printer) { DrawWholeView(printer); });
    // The base constructor has already created the bars, so they can be found here. The filter is
    // needed because wheel events over a bar go to the bar and not to this view.
    for (QScrollBar* bar : findChildren<QScrollBar*>()) {
        bar->setObjectName(bar->orientation() == Qt::Horizontal ? HORSCROLLBAR : VERSCROLLBAR);
        bar->installEventFilter(this);
    }
}

bool CPrintView::eventFilter(QObject* watched, QEvent* event) {
    const QString name = watched->objectName();
    if ((name == HORSCROLLBAR || name == VERSCROLLBAR) && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        // Ctrl and Shift mean the same over a bar as over the pages. Returning true keeps the bar
        // from scrolling as well; a plain wheel turn stays with the bar.
        if (wheel->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) {
            wheelEvent(wheel);
            return true;
        }
    }
    return false;
}

void CPrintView::wheelEvent(QWheelEvent* event) {
    // The wheel delta of the larger turn, as a diagonal trackpad stroke
    // reports it: its sign is the direction the user moved.
    const QPoint angle = event->angleDelta();
    // A turn of (40, -120) gives -120; when both are equal in size the vertical one counts.
    const int d = std::abs(angle.x()) > std::abs(angle.y()) ? angle.x() : angle.y();
    const float z = static_cast<float>(zoomFactor());
    // Matches Ctrl alone; Ctrl with Shift falls through to the sideways scrolling below.
    if (event->modifiers() == Qt::ControlModifier) {
        // Stops further zooming in from a factor of 5 and further zooming out from 0.1. The test
        // comes before the step, so 4.9 still grows to 5.88, and from either end the way back
        // stays open.
        if ((d > 0 && z >= 5.0f) || (d < 0 && z <= 0.1f)) return;
        setZoomMode(QPrintPreviewWidget::CustomZoom);
        if (d > 0)
            zoomIn(1.2);
        else
            zoomOut(1.2);
        // Read back after the step, so the tool bar shows the factor really in use.
        emit ScaleSignal(static_cast<float>(zoomFactor()));
        return;
    }
    // Scrolls sideways by the wheel delta: a bar at 300 and a delta of -120 go to 420. The bar
    // itself limits the value to its range.
    if (event->modifiers() & Qt::ShiftModifier) {
        if (QScrollBar* bar = FirstHorizontalBar(this))
            bar->setValue(static_cast<int>(static_cast<float>(bar->value() - d)));
        return;
    }
    QWidget::wheelEvent(event);
}

// Splits the viewport into the drawing area and a form strip 120 high, with a gap of 20 between
// them. A viewport of 1000 by 700 gives a drawing area at (20, 45) of 960 by 505 and a form at
// (20, 570) of 960 by 120. Stapling moves the left edge to 30 and narrows both to 950, so the
// right edge stays at 980.
void CPrintView::CalcLayoutRect(QPainter* painter, QRectF& layoutArea, QRectF& formArea) {
    const QRect v = painter->viewport();
    const int s = quillmere::g_pRuntimeData->IsEnableStapling() ? 10 : 0;
    const QRectF b(v.x() + 20 + s, v.y() + 45, v.width() - 40 - s, v.height() - 55);
    layoutArea = QRectF(b.x(), b.y(), b.width(), b.height() - 140);
    formArea = QRectF(b.x(), b.y() + b.height() - 120, b.width(), 120);
}

// The sender's own canvas is the answer unless both logic objects exist, each condition holds and
// the layer can be read.
QSize CPrintView::CanvasOf(CSender* sender) {
    QSize canvas = sender->GetCanvasSize();
    // A video processor that passes its input straight through shows its one
    // layer as the canvas.
    const int n = sender->m_index;
    ISenderLogic* logic = quillmere::g_pSenderLogic;
    IFeedstageLogic* video = quillmere::g_pFeedstageLogic;
    if (logic == nullptr || video == nullptr || logic->GetSenderTypeValue(n) != 0x20017 ||
        !logic->IsSenderByPass(n) || video->GetLayerCount(n) != 1)
        return canvas;
    SHwSenderLayer layer;
    if (video->GetLayerInfo(n, 0, layer)) canvas = QSize(layer.width, layer.height);
    return canvas;
}

void CPrintView::CalcDrawScale(float& scale, QRectF& drawArea, QRectF& source, CSender* sender,
                               QRectF layoutArea) {
    QRect bound = sender->GetBound();
    const CPort* first = sender->GetPort(0);
    // When port 0 is a backup of another sender, that sender's bound is drawn instead. If the
    // source can't be found, the sender keeps its own bound.
    if (first && first->m_bBackupDest && first->m_backupSrcSenderId != sender->GetId()) {
        CProjectData* project = quillmere::g_pProjectData;
        if (CSender* src = project->GetSender(project->GetScIndexByID(first->m_backupSrcSenderId)))
            bound = src->GetBound();
    }
    const QSize canvas = CanvasOf(sender);
    QRect region = bound;
    // The union keeps cabinets that reach beyond the canvas, even to negative coordinates. A bound
    // inside a 1920 by 1080 canvas gives the whole canvas.
    if (quillmere::g_pRuntimeData->IsShowVideoArea())
        region = bound | QRect(0, 0, canvas.width(), canvas.height());
    source = QRectF(region.x(), region.y(), region.width(), region.height());

    // Ports in use without cabinets and no canvas shown: nothing to scale, so
    // the layout area itself is the draw area rather than a division by zero.
    if (source.width() <= 0 || source.height() <= 0) {
        scale = 1.0f;
        drawArea = layoutArea;
        return;
    }
    const float sw = layoutArea.width() / static_cast<float>(source.width());
    const double sh = layoutArea.height() / static_cast<float>(source.height());
    // The smaller ratio wins so that the source fits both ways, and it is centred along the other
    // side. A 1920 by 1080 source in 960 by 505 at (20, 45) has ratios 0.5 and about 0.4676: the
    // height decides, the width rounds to 898 and the draw area starts at x 51. The small margin
    // sends nearly equal ratios to the width branch.
    if (sw - 0.0001 > sh) {
        scale = static_cast<float>(sh);
        const float dw = std::round(static_cast<float>(source.width()) * scale);
        drawArea = QRectF(layoutArea.x() + (layoutArea.width() - dw) / 2, layoutArea.y(), dw,
                          layoutArea.height());
    } else {
        scale = sw;
        const float dh = std::round(static_cast<float>(source.height()) * scale);
        drawArea = QRectF(layoutArea.x(), layoutArea.y() + (layoutArea.height() - dh) / 2,
                          layoutArea.width(), dh);
    }
}

QRectF CPrintView::TransitionRect(float scale, QRectF rect, QRectF area) {
    return QRectF(area.x() + rect.x() * scale, area.y() + rect.y() * scale, rect.width() * scale,
                  rect.height() * scale);
}

// Unlike TransitionRect this cuts the area's origin to whole pixels: x 10 at scale 0.5 in an area
// starting at 51.5 gives 56, where a rectangle starts at 56.5.
QPointF CPrintView::TransitionPoint(float scale, QPointF point, QRectF area) {
    return QPointF(point.x() * scale + std::trunc(area.x()),
                   point.y() * scale + std::trunc(area.y()));
}

// Mirrors the rectangle left to right about the middle of the area; y and height stay. In an area
// from 20 with width 960 the middle is 500, and a rectangle from 100 to 150 lands at 851 to 901.
// The old right edge becomes the new left one, which is why it is computed from t.
void CPrintView::TranslateToTheBack(QRectF& rect, QRectF area) {
    const int m = static_cast<int>(area.x() + area.width() / 2);
    const int t = static_cast<int>(rect.x() + rect.width());
    const double left = 2 * m + 1 - t;
    const double right = 2 * m + 1 - rect.x();
    rect = QRectF(left, rect.y(), right - left, rect.height());
}

// Subtracting the origin puts the source's corner on the corner of the draw area: x 300 with
// origin 100, scale 0.5 and an area at 51 gives 151. Mirroring comes last because it works in page
// pixels.
QRectF CPrintView::MapRect(QRect rect, float scale, QPoint origin, QRectF drawArea) const {
    QRectF r = TransitionRect(
        scale, QRectF(rect.x() - origin.x(), rect.y() - origin.y(), rect.width(), rect.height()),
        drawArea);
    if (quillmere::g_pRuntimeData->IsEnablePrintBack()) TranslateToTheBack(r, drawArea);
    return r;
}

void CPrintView::DrawPage(QPainter* painter, CSender* sender) {
    QRectF layoutArea, formArea;
    CalcLayoutRect(painter, layoutArea, formArea);
    DrawTileView(painter, layoutArea, sender);
    DrawForm(painter, formArea, sender);
}

void CPrintView::DrawWholeView(QPrinter* printer) {
    QPainter painter;
    if (!painter.begin(printer)) return;
    const QRectF page = printer->pageRect(QPrinter::DevicePixel);
    // CalcLayoutRect takes its measures from the viewport, so this must be set before a page is
    // drawn.
    painter.setViewport(0, 0, static_cast<int>(page.width()), static_cast<int>(page.height()));
    // Kept for SaveAsPicture, which uses it as the size of its pictures.
    m_paperRect = printer->paperRect(QPrinter::DevicePixel);
    for (int i = 0; i < m_selSenders.size(); ++i) {
        CSender* sender = quillmere::g_pProjectData->GetSender(m_selSenders.at(i));
        if (!sender) continue;
        DrawPage(&painter, sender);
        // No page break after the last entry, as it would add an empty page at the end.
        if (i != m_selSenders.size() - 1) printer->newPage();
    }
    painter.end();
}

void CPrintView::SaveAsPicture() {
    // Before the pages were ever drawn the printer's paper gives the size.
    QRectF paper = m_paperRect;
    if (paper.isEmpty() && m_pPrinter) paper = m_pPrinter->paperRect(QPrinter::DevicePixel);
    const int w = static_cast<int>(paper.width());
    const int h = static_cast<int>(paper.height());
    QList<QPixmap> pictures;
    QList<int> numbers;
    for (int index : m_selSenders) {
        CSender* sender = quillmere::g_pProjectData->GetSender(index);
        if (!sender) continue;
        QPixmap picture(w, h);
        // A new pixmap has undefined content, so it needs a background before drawing.
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setViewport(0, 0, w, h);
        DrawPage(&painter, sender);
        // Painting has to be finished before the pixmap is copied into the list.
        painter.end();
        pictures << picture;
        // Kept next to the pictures because missing senders are skipped: indexes 0 and 2 give the
        // files Processor1.png and Processor3.png.
        numbers << index + 1;
    }
    if (pictures.isEmpty()) return;
    const QString caption = QCoreApplication::translate("QObject", "保存图片");
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    QStringList failed;
    if (pictures.size() == 1) {
        const QString path = quillmere::RunSaveFile(caption, desktop + "/print.png",
                                                    "PNG(*.png);;BMP(*.bmp);;JPG(*.jpg)");
        // The chosen name's suffix sets the format. An empty path means the user cancelled and
        // isn't counted as a failure.
        if (!path.isEmpty() && !pictures.first().save(path)) failed << path;
    } else {
        const QString folder = quillmere::RunFolder(caption, desktop);
        if (!folder.isEmpty()) {
            for (int n = 0; n < pictures.size(); ++n) {
                const QString path = folder + QString("/Processor%1.png").arg(numbers.at(n));
                // A failed file is noted and the loop goes on, so one bad write doesn't cost the
                // remaining pictures.
                if (!pictures.at(n).save(path, "PNG")) failed << path;
            }
        }
    }
    // Releases the page-sized pixmaps before the message box opens.
    pictures.clear();
    // The others are saved; the user learns which were not.
    if (!failed.isEmpty())
        CCustomMessageBox::information(this, tr("以下图片未能保存：\n%1").arg(failed.join('\n')),
                                       CMB_Ok, CMB_Ok);
}
