/*
 * Paints a seam run as a red line and, on request, a round handle at each end.
 */
#include "SeamLineItem.h"

#include <QPainter>

#include "BlendlineGlobal.h"
#include "ModuleDataBlendline.h"

CSeamLineItem::CSeamLineItem(QGraphicsItem* parent) : QGraphicsLineItem(parent) {}

QRectF CSeamLineItem::boundingRect() const {
    // The margin must cover the handles, which reach 6 units past the end points, or moving the
    // item would leave traces.
    return QGraphicsLineItem::boundingRect().adjusted(-10, -10, 10, 10);
}

void CSeamLineItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    QPen pen(QColor(250, 0, 0));
    pen.setWidth(2);
    pen.setStyle(Qt::SolidLine);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::BevelJoin);
    painter->setPen(pen);
    painter->drawLine(line());
    if (!m_bShowHandles) return;
    QPen ring(Qt::black);
    ring.setWidth(0);
    painter->setPen(ring);
    // Without module data the start counts as inactive, so the end handle is green.
    const bool startActive =
        g_pModuleDataBlendline && g_pModuleDataBlendline->IsSectionStartActive();
    const QColor green(0, 255, 0), white(255, 255, 255);
    painter->setBrush(startActive ? green : white);
    painter->drawEllipse(line().p1(), 6, 6);
    painter->setBrush(startActive ? white : green);
    painter->drawEllipse(line().p2(), 6, 6);
}
