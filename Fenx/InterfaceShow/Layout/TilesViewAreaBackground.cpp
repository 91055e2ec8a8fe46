// The background of the canvas: the sender's canvas, its size labels, the
// area its video layers cover and the grid of the cabinet size.
#include <QFile>
#include <QFont>
#include <QGraphicsPixmapItem>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>

#include "ConstantData.h"
#include "CustomFont.h"
#include "FeedstageDefine.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "LayoutGlobal.h"
#include "ModuleOperation.h"
#include "ProjectData.h"
#include "Sender.h"
#include "SenderParam.h"
#include "ShortCutkeyOPLayout.h"
#include "TilesViewArea.h"

using namespace layout;

namespace {
// The background items share this one z value, so the order in which DrawBackground adds them
// decides what covers what: canvas, picture, labels, layer area, then grid.
constexpr qreal kBackgroundZ = 100;
// The test against this is strict and holds for both sides: a cell of 20 draws no grid, 21 does.
// It also keeps the grid loops from getting a zero step.
constexpr int kMinGridCell = 20;
constexpr uint32_t kYallorin = 0x20017;

// The text keeps its 8 points at any zoom, while its position still follows the scene. The caller
// has to add the returned item to a scene, which then owns it.
QGraphicsTextItem* Label(const QString& text, const QString& family, QPointF at) {
    auto* label = new QGraphicsTextItem(text);
    QFont font(family);
    font.setPointSize(8);
    label->setFont(font);
    label->setDefaultTextColor(Qt::white);
    label->setFlag(QGraphicsItem::ItemIgnoresTransformations, true);
    label->setZValue(kBackgroundZ);
    label->setPos(at);
    return label;
}
// The sender's picture for a canvas of w x h: stretched to it, else cut to
// it, with every pixel at the given opacity.
QImage CanvasPicture(const QImage& picture, int w, int h, bool stretch, int opacity) {
    QImage out;
    // Only a picture larger than the canvas in some direction is cut: 1920x1080 on a canvas of
    // 1000x2000 becomes 1000x1080, taken from the top-left corner. One that fits both ways keeps
    // its own size, so the result can be smaller than the canvas.
    const int cw = qMin(w, picture.width()), ch = qMin(h, picture.height());
    if (stretch)
        out = picture.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    else if (w >= picture.width() && h >= picture.height())
        out = picture.scaled(cw, ch, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    else
        out = picture.copy(0, 0, cw, ch);
    // The loop below reads each line as 32-bit pixels with plain alpha, so the format has to be
    // fixed first, whatever the file held.
    out = out.convertToFormat(QImage::Format_ARGB32);
    const QRgb alpha = QRgb(opacity & 0xFF) << 24;
    // The alpha is replaced, not multiplied: pixels that were transparent in the file also get the
    // given opacity.
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) line[x] = (line[x] & 0x00FFFFFFu) | alpha;
    }
    return out;
}
}  // namespace

// Labels not drawn yet are left out. The pointers hold only until DrawBackground next rebuilds its
// items.
QList<QGraphicsTextItem*> CTilesViewArea::GetSizeLabels() const {
    QList<QGraphicsTextItem*> out;
    for (QGraphicsTextItem* label : {m_pWidthLabel, m_pHeightLabel, m_pSizeLabel}) {
        if (label) out << label;
    }
    return out;
}

// Gives an invalid size when there is no current sender. One layer can stand in for the sender's
// canvas, but only if every condition below holds; GetLayerInfo comes last because it fills the
// layer.
QSize CTilesViewArea::CurCanvasSize() {
    CSender* s = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    if (!s) return QSize();
    QSize canvas = s->GetCanvasSize();
    const int index = g_pProjectData->GetCurSenderIndex();
    SHwSenderLayer layer;
    if (g_pSenderLogic && g_pFeedstageLogic &&
        g_pSenderLogic->GetSenderTypeValue(index) == kYallorin &&
        g_pSenderLogic->IsSenderByPass(index) && g_pFeedstageLogic->GetLayerCount(index) == 1 &&
        g_pFeedstageLogic->GetLayerInfo(index, 0, layer))
        canvas = QSize(layer.width, layer.height);
    return canvas;
}

// Builds one outline from either the signal size or the layers, depending on the sender. It stays
// empty when the sender or one of the logic objects is absent.
QPolygonF CTilesViewArea::CalcLayersPolygon() {
    QPolygonF area;
    CSender* s = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    if (!s || !g_pSenderLogic || !g_pFeedstageLogic) return area;
    const int index = g_pProjectData->GetCurSenderIndex();
    // Uniting counts an overlap once: layers 100 wide at x 0 and x 50 together cover 0 to 150.
    auto unite = [&area](QRectF r) { area = area.united(QPolygonF(r)); };
    if (g_pSenderLogic->GetSenderTypeName(index, false) == "Gestrin") {
        const QSize signal = g_pFeedstageLogic->GetSenderVideoSignalSize(index);
        if (!signal.isEmpty()) unite(QRectF(QPointF(0, 0), QSizeF(signal)));
    } else if (g_pSenderLogic->IsSenderZ() || g_pSenderLogic->IsProcessorV()) {
        const int n = g_pFeedstageLogic->GetLayerCount(index);
        for (int i = 0; i < n; ++i) {
            SHwSenderLayer layer;
            if (g_pFeedstageLogic->GetLayerInfo(index, i, layer))
                unite(QRectF(layer.x, layer.y, layer.width, layer.height));
        }
    } else if (g_pFeedstageLogic->IsInputSignalConnected(index, SSignalPosInfo())) {
        const QSize signal = g_pFeedstageLogic->GetSenderVideoSignalSize(index);
        unite(QRectF(QPointF(0, 0), QSizeF(signal)));
    }
    // Layers may reach past the canvas: one from x -100 to 400 on a canvas 400 wide is shown from
    // 0 to 400.
    return area.intersected(QPolygonF(QRectF(QPointF(0, 0), QSizeF(CurCanvasSize()))));
}

// Collects all that should be visible in one SBackground first, compares it with what was drawn
// last, and rebuilds the items only on a difference. Anything new that affects the drawing must
// therefore also enter that structure, or a change to it goes unnoticed.
void CTilesViewArea::DrawBackground(unsigned int flags) {
    if (!scene()) return;
    CSender* s = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    SBackground wanted;
    if (s) {
        wanted.canvas = CurCanvasSize();
        const QString file =
            CConstantData::GetSenderBKImgName(g_pProjectData->GetCurSenderIndex(), true);
        if (s->GetBKImgShow() && QFile::exists(file)) {
            // The picture read once is kept until a refresh asks for the file.
            if ((flags & 0x20000) || m_backgroundPicture.isNull()) m_backgroundPicture.load(file);
            // A failed load leaves a null picture, so the next call tries the file again.
            wanted.picture = !m_backgroundPicture.isNull() && !wanted.canvas.isEmpty();
        }
        // The cache key stands for the image's content in the comparison, so a reloaded picture
        // counts as a change. Stretch and alpha are filled in only with a picture, so altering
        // them without one redraws nothing.
        if (wanted.picture) {
            wanted.pictureKey = m_backgroundPicture.cacheKey();
            wanted.stretch = s->GetBKImgStretch();
            wanted.alpha = s->GetBKImgAlpha();
        }
        wanted.family = GetFontFamily();
        wanted.layers = CalcLayersPolygon();
        CShortCutkeyOPLayout* op = CModuleOperation::m_pInstance
                                       ? CModuleOperation::m_pInstance->GetShortCutkeyOP()
                                       : nullptr;
        QSize cell;
        if (op && op->NeedDrawGrid(&cell) && cell.width() > kMinGridCell &&
            cell.height() > kMinGridCell)
            wanted.cell = cell;
    }
    // A press draws the background again: items showing the same stay, as
    // taking canvas-wide lines out of the index of a large wall and putting
    // them back costs more than the rest of the click.
    if (s && m_pCanvasItem && wanted == m_background) return;
    for (QGraphicsItem* item : QList<QGraphicsItem*>{m_pCanvasItem, m_pWidthLabel, m_pHeightLabel,
                                                     m_pSizeLabel, m_pLayerItem, m_pPictureItem}) {
        if (!item) continue;
        scene()->removeItem(item);
        delete item;
    }
    // The pointers must be cleared together with the items: GetSizeLabels, AttractionCalc and the
    // next redraw all read them.
    m_pCanvasItem = nullptr;
    m_pWidthLabel = m_pHeightLabel = m_pSizeLabel = nullptr;
    m_pLayerItem = nullptr;
    m_pPictureItem = nullptr;
    for (QGraphicsLineItem* line : m_gridLines) {
        scene()->removeItem(line);
        delete line;
    }
    m_gridLines.clear();
    // Without a sender the background is just removed. The null canvas item then forces a full
    // drawing once a sender is back, even if m_background still matches.
    if (!s) return;
    m_background = wanted;

    const int w = wanted.canvas.width(), h = wanted.canvas.height();
    m_pCanvasItem = scene()->addRect(0, 0, w, h, QPen(QColor(45, 45, 45)), QColor(45, 45, 45));
    m_pCanvasItem->setZValue(kBackgroundZ);

    if (wanted.picture) {
        m_pPictureItem = new QGraphicsPixmapItem(QPixmap::fromImage(
            CanvasPicture(m_backgroundPicture, w, h, wanted.stretch, wanted.alpha)));
        m_pPictureItem->setPos(0, 0);
        m_pPictureItem->setZValue(kBackgroundZ);
        scene()->addItem(m_pPictureItem);
    }

    // For 1920x1080 the width stands at (1920, 0), the height at (0, 1080) and the full size at
    // the lower right corner.
    m_pWidthLabel = Label(QString::number(w), "Segoe UI", QPointF(w, 0));
    m_pHeightLabel = Label(QString::number(h), wanted.family, QPointF(0, h));
    m_pSizeLabel = Label(QString("%1x%2").arg(w).arg(h), wanted.family, QPointF(w, h));
    scene()->addItem(m_pWidthLabel);
    scene()->addItem(m_pHeightLabel);
    scene()->addItem(m_pSizeLabel);

    m_pLayerItem = scene()->addPolygon(wanted.layers, Qt::NoPen, QColor(130, 130, 130, 80));
    m_pLayerItem->setZValue(kBackgroundZ);

    const QSize cell = wanted.cell;
    // The cell is still the invalid default size when no grid is wanted, and that counts as empty.
    if (cell.isEmpty()) return;
    // Width 0 makes the pen cosmetic: the lines stay one pixel wide at any zoom.
    QPen pen(QColor(130, 130, 130), 0, Qt::CustomDashLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setDashPattern({2, 2, 2, 2});
    auto add = [&](QLineF l) {
        QGraphicsLineItem* line = scene()->addLine(l, pen);
        line->setZValue(kBackgroundZ);
        m_gridLines << line;
    };
    // Lines start one cell in and stop before the far edge: a height of 500 with cells of 128 gets
    // lines at 128, 256 and 384.
    for (int y = cell.height(); y < h; y += cell.height()) add(QLineF(0, y, w - 1, y));
    for (int x = cell.width(); x < w; x += cell.width()) add(QLineF(x, 0, x, h - 1));
}
