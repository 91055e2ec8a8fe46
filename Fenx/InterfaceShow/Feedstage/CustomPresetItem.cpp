/*
 * Draws a small preview of a sender's canvas with its layers, and the sender's name as a separate
 * item. The canvas size is settled once, when the preview is built, through PresetCanvasSize; each
 * paint then scales canvas and layers by one common factor into a fixed 206 by 156 box. The static
 * rectangle functions hold that arithmetic and need no item.
 */
#include "CustomPresetItem.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

#include "CustomFont.h"
#include "FeedstageGlobal.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ProjectData.h"
#include "Sender.h"

using namespace feedstage;

namespace {
constexpr int kItemW = 206;
constexpr int kItemH = 156;
constexpr uint32_t kYallorin = 0x20017;

// The smaller ratio keeps the proportions and fits both sides. For 1920 by 1080 the ratios are
// 0.1073 and 0.1444, so 0.1073 is used and the height comes to 115 of the 156 pixels. Sizes of 0
// or less count as 1 to avoid dividing by zero.
double Scale(QSize canvas) {
    const double w = canvas.width() > 0 ? canvas.width() : 1;
    const double h = canvas.height() > 0 ? canvas.height() : 1;
    return std::min(kItemW / w, kItemH / h);
}
}  // namespace

// Starts from 1920 by 1080, which the project's canvas replaces when the sender exists. A
// bypassing sender of the one listed type with exactly one layer uses that layer's size instead;
// if its information cannot be read, the earlier size stands.
QSize PresetCanvasSize(int sender) {
    QSize size(1920, 1080);
    if (g_pProjectData && g_pProjectData->GetSender(sender))
        size = g_pProjectData->GetSender(sender)->GetCanvasSize();
    if (g_pSenderLogic && g_pFeedstageLogic &&
        g_pSenderLogic->GetSenderTypeValue(sender) == kYallorin &&
        g_pSenderLogic->IsSenderByPass(sender) && g_pFeedstageLogic->GetLayerCount(sender) == 1) {
        SHwSenderLayer layer;
        if (g_pFeedstageLogic->GetLayerInfo(sender, 0, layer))
            size = QSize(layer.width, layer.height);
    }
    return size;
}

// Keeps its own list of layers and its own canvas size, so later changes to the sender do not
// reach an existing preview.
CCustomPresetItem::CCustomPresetItem(const QRect& rect, const QList<SLocalLayerInfo>& layers,
                                     int sender, QGraphicsItem* parent)
    : QGraphicsRectItem(rect, parent), m_nSender(sender), m_rect(rect), m_layers(layers) {
    setFlags(ItemIsSelectable | ItemSendsGeometryChanges);
    const QSize canvas = PresetCanvasSize(sender);
    m_nCanvasW = canvas.width();
    m_nCanvasH = canvas.height();
}

QRect CCustomPresetItem::CanvasRect(QPoint tl, QSize canvas) {
    const double t = Scale(canvas);
    return QRect(tl.x(), tl.y(), static_cast<int>(canvas.width() * t),
                 static_cast<int>(canvas.height() * t));
}

bool CCustomPresetItem::LayerRect(QPoint tl, QSize canvas, const SLocalLayerInfo& layer,
                                  QRect* out) {
    const double t = Scale(canvas);
    const int l = static_cast<int>(tl.x() + layer.x * t);
    const int o = static_cast<int>(tl.y() + layer.y * t);
    const int w = static_cast<int>(layer.width * t);
    const int h = static_cast<int>(layer.height * t);
    // Rejects a layer that leaves the 206 by 156 box or starts left of or above it; out is then
    // left untouched. On a 1920 wide canvas, x = 960 and width 1200 scale to 103 + 128 = 231, so
    // the layer is refused. The limit is the box, not the scaled canvas.
    if (w + layer.x * t > kItemW || h + layer.y * t > kItemH || l < tl.x() || o < tl.y())
        return false;
    *out = QRect(l, o, w, h);
    return true;
}

void CCustomPresetItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    setPen(Qt::NoPen);
    setBrush(Qt::NoBrush);
    painter->setRenderHints(QPainter::Antialiasing |
                            QPainter::TextAntialiasing);  // the high-quality hint is the same here
    const QSize canvas(m_nCanvasW, m_nCanvasH);
    painter->fillRect(CanvasRect(m_rect.topLeft(), canvas), QColor(45, 45, 45));
    QPen layerPen(QColor(74, 74, 222), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    for (const SLocalLayerInfo& layer : m_layers) {
        QRect r;
        // A refused layer is left out whole, not clipped. The others are drawn in list order,
        // later ones over earlier ones.
        if (!LayerRect(m_rect.topLeft(), canvas, layer, &r)) continue;
        painter->setPen(layerPen);
        painter->setBrush(QColor(132, 132, 255));
        painter->drawRect(r);
    }
    painter->setBrush(Qt::NoBrush);
    painter->setPen(isSelected() ? QPen(QColor(255, 255, 0), 2) : QPen(QColor(200, 200, 200), 1));
    painter->drawRect(m_rect);
}

// Selects before the base class runs, so the choice does not depend on Qt's own handling, which
// selects on the left button only.
void CCustomPresetItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    setSelected(true);
    QGraphicsRectItem::mousePressEvent(event);
}

CCustomPresetSenderNameItem::CCustomPresetSenderNameItem(int sender, QGraphicsItem* parent)
    : QGraphicsRectItem(parent), m_nSender(sender) {
    if (g_pProjectData) SetDrawText(g_pProjectData->GetShowSenderName(sender, true));
}

void CCustomPresetSenderNameItem::SetDrawText(const QString& text) {
    m_strText = text;
    update();
}

void CCustomPresetSenderNameItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*,
                                        QWidget*) {
    setPen(Qt::NoPen);
    setBrush(Qt::NoBrush);
    painter->setBrush(Qt::transparent);
    painter->setPen(QColor(120, 120, 120));
    QFont font = painter->font();
    font.setPointSize(9);
    font.setFamily(GetFontFamily());
    painter->setFont(font);
    // Must be measured with the font just set, or the cut would not match the drawn text. Names
    // wider than the 206 pixel preview lose their middle, keeping both ends, and the tooltip then
    // carries the full name.
    const QFontMetrics metrics(font);
    QString text = m_strText;
    if (metrics.horizontalAdvance(text) > kItemW) {
        text = metrics.elidedText(m_strText, Qt::ElideMiddle, kItemW);
        setToolTip(m_strText);
    }
    painter->drawText(rect(), Qt::AlignCenter, text);
}
