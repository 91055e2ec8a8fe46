/*
 * Draws one processor as a scene item: filled cabinets with dashed borders, then the outline, then
 * the name on top. SetRect fixes the item's size and scene position, and painting works in local
 * coordinates from there. The processor is borrowed through a plain pointer and read again at each
 * paint, so it must outlive its use here.
 */
#include "ProcessorTileItem.h"

#include <QFontMetrics>
#include <QPainter>

#include "CustomFont.h"
#include "Port.h"
#include "PortProject.h"
#include "Sender.h"
#include "Tile.h"
#include "TileSet.h"

namespace {
constexpr int kMostNamePoints = 40;
}

CProcessorTileItem::CProcessorTileItem(QGraphicsItem* parent) : QGraphicsRectItem(parent) {}

QRectF CProcessorTileItem::boundingRect() const {
    return QGraphicsRectItem::boundingRect();
}

QVariant CProcessorTileItem::itemChange(GraphicsItemChange change, const QVariant& value) {
    return QGraphicsRectItem::itemChange(change, value);
}

void CProcessorTileItem::SetRect(const QRect& rect) {
    // The local rectangle starts at 0,0 and the place goes into the item position. Both edges are
    // inclusive, so 0 to 127 gives a width of 128.
    setRect(0, 0, rect.right() - rect.left() + 1, rect.bottom() - rect.top() + 1);
    setPos(rect.left(), rect.top());
}

int CProcessorTileItem::NamePointSize() const {
    // The lower limit keeps the point size valid for an empty rectangle. A width of 25 gives 25
    // and a width of 300 gives 40.
    return qMax(1, qMin(int(rect().width()), kMostNamePoints));
}

void CProcessorTileItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (!m_pSender) return;
    // Subtracting the processor's own corner brings the cabinets into the item's local
    // coordinates.
    const QPoint origin = m_pSender->GetBound().topLeft();
    QPen dashed(QColor(160, 160, 160));
    // Width 0 makes a cosmetic pen, one pixel wide at any zoom.
    dashed.setWidth(0);
    dashed.setDashPattern({2, 2});
    dashed.setCapStyle(Qt::SquareCap);
    dashed.setJoinStyle(Qt::BevelJoin);
    for (int p = 0; p < m_pSender->GetPortCount(); ++p) {
        CPort* port = m_pSender->GetPort(p);
        if (!port) continue;
        const CTileSet* tiles = port->m_portProject.GetTileSet();
        for (int i = 0; i < tiles->GetCount(); ++i) {
            const CTile* t = tiles->GetTile(i);
            if (!t) continue;
            const QRect b = t->GetBound().translated(-origin);
            const QRectF r(b.left(), b.top(), b.width(), b.height());
            painter->fillRect(r, QColor(170, 170, 180, 200));
            painter->setPen(dashed);
            painter->drawLine(r.topLeft(), r.topRight());
            painter->drawLine(r.topRight(), r.bottomRight());
            painter->drawLine(r.bottomRight(), r.bottomLeft());
            painter->drawLine(r.bottomLeft(), r.topLeft());
        }
    }
    QPen outline(QColor(60, 120, 170));
    outline.setWidth(2);
    painter->setPen(outline);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect());

    QFont font = painter->font();
    font.setPointSize(NamePointSize());
    font.setFamily(GetFontFamily());
    painter->setFont(font);
    painter->setPen(QColor(217, 219, 221));
    const QFontMetrics metrics(font);
    const int width = int(rect().width());
    QString text = m_name;
    if (metrics.horizontalAdvance(m_name) >= width) {
        text = metrics.elidedText(m_name, Qt::ElideMiddle, width);
        setToolTip(m_name);
    }
    painter->drawText(rect(), Qt::AlignCenter, text);
}
