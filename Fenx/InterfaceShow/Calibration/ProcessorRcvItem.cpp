/*
 * Paints a translucent grey card with a dashed border in local coordinates starting at 0, 0, so
 * whoever creates it places it with setPos.
 */
#include "ProcessorRcvItem.h"

#include <QPainter>

CProcessorRcvItem::CProcessorRcvItem(int width, int height, QGraphicsItem* parent)
    : QGraphicsItem(parent), m_rect(0, 0, width, height) {}

void CProcessorRcvItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->setPen(Qt::NoPen);
    painter->fillRect(m_rect, QColor(193, 198, 204, 200));
    QPen pen(QColor(0, 0, 0, 200), 0);
    pen.setDashPattern({3, 2});
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(m_rect);
}
