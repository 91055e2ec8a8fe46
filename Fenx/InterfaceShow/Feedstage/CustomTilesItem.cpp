/*
 * Draws dotted outlines of the cabinets of the current sender's ports, reading the project afresh
 * at each paint and drawing nothing when there is no project or sender.
 */
#include "CustomTilesItem.h"

#include <QPainter>

#include "FeedstageGlobal.h"
#include "Port.h"
#include "PortProject.h"
#include "ProjectData.h"
#include "Sender.h"
#include "Tile.h"
#include "TileSet.h"

using namespace feedstage;

CCustomTilesItem::CCustomTilesItem(QGraphicsItem*) : QGraphicsRectItem(nullptr) {
    setFlag(ItemIsPanel);
}

CCustomTilesItem::~CCustomTilesItem() = default;

QRectF CCustomTilesItem::boundingRect() const {
    // The 8 unit margin widens the repaint area so that lines on the rectangle's edge are not cut
    // off.
    return QGraphicsRectItem::boundingRect().adjusted(-8, -8, 8, 8);
}

void CCustomTilesItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    CSender* sender = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    if (!sender) return;
    // Width 0 makes the pen cosmetic: one device pixel at any zoom.
    QPen pen(QColor(255, 255, 255, 255), 0);
    pen.setDashPattern({1, 3});
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    for (int p = 0; p < sender->GetPortCount(); ++p) {
        CPort* port = sender->GetPort(p);
        if (!port) continue;
        const CTileSet* tiles = port->m_portProject.GetTileSet();
        for (int t = 0; t < tiles->GetCount(); ++t) {
            const CTile* tile = tiles->GetTile(t);
            if (!tile) continue;
            const QRect b = tile->GetBound();
            // QRect::right() is left + width - 1, so 1 is added to reach the real edge: left 0 and
            // width 128 give x2 = 128.
            const int x1 = b.left(), y1 = b.top(), x2 = b.right() + 1, y2 = b.bottom() + 1;
            painter->drawLine(x1, y1, x1, y2);
            painter->drawLine(x2, y1, x2, y2);
            painter->drawLine(x1, y1, x2, y1);
            painter->drawLine(x1, y2, x2, y2);
        }
    }
}
