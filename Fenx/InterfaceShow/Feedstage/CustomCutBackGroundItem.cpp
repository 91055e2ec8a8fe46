/*
 * Paints a filled area with a centred caption whose size follows the rectangle, and adds a dashed
 * frame when the item is not single. The colours come from the online flag at each paint.
 */
#include "CustomCutBackGroundItem.h"

#include <QPainter>
#include <algorithm>

#include "CustomFont.h"

CCustomCutBackGroundItem::CCustomCutBackGroundItem(QGraphicsItem* parent)
    : QGraphicsRectItem(parent) {}

// The flag is read only in paint, so a repaint has to be requested here.
void CCustomCutBackGroundItem::SetOnline(bool online) {
    m_bOnline = online;
    update();
}

void CCustomCutBackGroundItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_bOnline ? QColor(165, 165, 255) : QColor(103, 103, 103));
    painter->drawRect(boundingRect());
    const QRectF r = rect();
    QFont font = painter->font();
    // The point size is a fourteenth of the shorter side: 480 by 280 gives 20. Below 14 units it
    // comes to 0, and the painter's own size is kept.
    const int points = int(std::min(r.width(), r.height()) / 14);
    if (points > 0) font.setPointSize(points);  // 0 would be refused
    font.setFamily(GetFontFamily());
    painter->setFont(font);
    painter->setPen(m_bOnline ? QColor(124, 124, 255) : QColor(Qt::black));
    painter->drawText(r, Qt::AlignCenter, m_text);
    if (!m_bSingle) {
        // A pen of width 0 is cosmetic in Qt: it stays one pixel wide at any zoom of the view.
        QPen pen(QColor(64, 64, 112), 0);
        pen.setDashPattern({1, 3});
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::BevelJoin);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        const int x = int(r.x()), y = int(r.y()), w = int(r.width()), h = int(r.height());
        painter->drawLine(x, y, x, y + h + 1);
        painter->drawLine(x + w + 1, y, x + w + 1, y + h + 1);
        painter->drawLine(x, y, x + w + 1, y);
        painter->drawLine(x, y + h + 1, x + w + 1, y + h + 1);
    }
    painter->restore();
}
