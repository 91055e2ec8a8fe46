#include "CustomLineItem.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QStyleOptionGraphicsItem>
#include <cmath>

CCustomLineItem::CCustomLineItem(QGraphicsItem* from, QGraphicsItem* to, QGraphicsItem* parent)
    : QGraphicsLineItem(parent), m_pFrom(from), m_pTo(to) {
    setFlags(ItemIsFocusable | ItemSendsGeometryChanges);
    auto* a = qgraphicsitem_cast<CCustomRectItem*>(from);
    auto* b = qgraphicsitem_cast<CCustomRectItem*>(to);
    if (a && b) setLine(QLineF(a->GetExitPoint(), b->GetEntryPoint()));
}

QRectF CCustomLineItem::boundingRect() const {
    return QGraphicsLineItem::boundingRect().adjusted(-60, -60, 60, 60);
}

QPainterPath CCustomLineItem::shape() const {
    QPainterPath path = QGraphicsLineItem::shape();
    path.addPolygon(m_arrow);
    return path;
}

QPolygonF CCustomLineItem::ArrowAt(QPointF from, QPointF to, qreal size) {
    const QPointF tip(int((from.x() + to.x()) / 2), int((from.y() + to.y()) / 2));
    const double a = std::atan2(to.y() - from.y(), from.x() - to.x());
    const QPointF w1 = tip + QPointF(std::sin(a + M_PI / 3) * size, std::cos(a + M_PI / 3) * size);
    const QPointF w2 =
        tip + QPointF(std::sin(a + M_PI - M_PI / 3) * size, std::cos(a + M_PI - M_PI / 3) * size);
    const QPointF notch = ((w1 + w2) / 2 + tip) / 2;
    return QPolygonF({tip, w1, notch, w2});
}

void CCustomLineItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (!m_pFrom || !m_pTo) return;
    if (!m_pFrom->isVisible() || !m_pTo->isVisible()) {
        hide();
        return;
    }
    auto* from = qgraphicsitem_cast<CCustomRectItem*>(m_pFrom);
    auto* to = qgraphicsitem_cast<CCustomRectItem*>(m_pTo);
    if (!from || !to) return;
    // One cabinet covering the other has no link to show.
    const QRectF fromBound = from->sceneBoundingRect(), toBound = to->sceneBoundingRect();
    if (fromBound.contains(toBound) || toBound.contains(fromBound)) return;
    const QRectF a = from->TrueSceneRect(), b = to->TrueSceneRect();
    const qreal size =
        qBound(8.0, qMin(qMin(a.width(), a.height()), qMin(b.width(), b.height())) / 10, 30.0);
    // Moving the line changes the scene's index: only when an end moved.
    const QLineF wanted(from->GetExitPoint(), to->GetEntryPoint());
    if (wanted != line()) setLine(wanted);
    m_arrow.clear();
    const QLineF l = line();
    // An arrow below two screen pixels is not drawn: it could not be seen.
    const qreal lod =
        QStyleOptionGraphicsItem::levelOfDetailFromTransform(painter->worldTransform());
    if ((qAbs(l.dx()) > size / 2 || qAbs(l.dy()) > size / 2) && size * lod >= 2)
        m_arrow = ArrowAt(l.p1(), l.p2(), size);
    QLineF drawn = l;
    if (from->GetDrawType() == 0 && !from->GetIsMultiRcvTile()) {
        const qreal d = std::trunc(qMin(a.width(), a.height()) / 6);
        if (l.length() > d) drawn.setP1(l.pointAt(d / l.length()));
    }
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(m_drawColor, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(m_drawColor);
    painter->drawLine(drawn);
    painter->drawPolygon(m_arrow);
}
