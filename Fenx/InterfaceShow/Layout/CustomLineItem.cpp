#include "CustomLineItem.h"

#include "CustomLinkLayer.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QStyleOptionGraphicsItem>
#include <cmath>

CCustomLineItem::CCustomLineItem(QGraphicsItem* from, QGraphicsItem* to, QGraphicsItem* parent,
                                 GraphicsItemFlags extra)
    : QGraphicsLineItem(parent), m_pFrom(from), m_pTo(to) {
    setFlags(ItemIsFocusable | ItemSendsGeometryChanges | extra);
    auto* a = qgraphicsitem_cast<CCustomRectItem*>(from);
    auto* b = qgraphicsitem_cast<CCustomRectItem*>(to);
    if (a && b) setLine(QLineF(a->GetExitPoint(), b->GetEntryPoint()));
}

// The line's own bound works through its stroked shape; half the pen on
// every side covers the same and costs nothing.
QRectF CCustomLineItem::boundingRect() const {
    const QLineF l = line();
    const qreal m = pen().widthF() / 2 + 60;
    return QRectF(l.p1(), l.p2()).normalized().adjusted(-m, -m, m, m);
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

const CCustomLineItem::SGeometry& CCustomLineItem::Geometry(const CCustomRectItem* from,
                                                            const CCustomRectItem* to) {
    SGeometry& g = m_geometry;
    const QPointF fromPos = from->scenePos(), toPos = to->scenePos();
    if (g.valid && g.fromPos == fromPos && g.toPos == toPos && g.fromRect == from->rect() &&
        g.toRect == to->rect() && g.fromDrawType == from->GetDrawType())
        return g;
    g.valid = true;
    g.fromPos = fromPos;
    g.toPos = toPos;
    g.fromRect = from->rect();
    g.toRect = to->rect();
    g.fromDrawType = from->GetDrawType();
    // One cabinet covering the other has no link to show.
    const QRectF fromBound = from->sceneBoundingRect(), toBound = to->sceneBoundingRect();
    g.covered = fromBound.contains(toBound) || toBound.contains(fromBound);
    if (g.covered) return g;
    const QRectF a = from->TrueSceneRect(), b = to->TrueSceneRect();
    // The smaller true side decides smoothing, as it does for the cabinet;
    // the arrow's size counts the items' margins.
    g.side = qMin(qMin(a.width(), a.height()), qMin(b.width(), b.height()));
    const qreal boundSide =
        qMin(qMin(fromBound.width(), fromBound.height()), qMin(toBound.width(), toBound.height()));
    g.size = qBound(8.0, boundSide / 10, 30.0);
    // Moving the line changes the scene's index: only when an end moved.
    const QLineF wanted(from->GetExitPoint(), to->GetEntryPoint());
    if (wanted != line()) setLine(wanted);
    const QLineF l = line();
    g.longEnough = qAbs(l.dx()) > g.size / 2 || qAbs(l.dy()) > g.size / 2;
    g.arrow = g.longEnough ? ArrowAt(l.p1(), l.p2(), g.size) : QPolygonF();
    g.drawn = l;
    if (g.fromDrawType == 0 && !from->GetIsMultiRcvTile()) {
        const qreal d = std::trunc(qMin(a.width(), a.height()) / 6);
        if (l.length() > d) g.drawn.setP1(l.pointAt(d / l.length()));
    }
    return g;
}

void CCustomLineItem::SetDrawColor(QColor colour) {
    m_drawColor = colour;
    if (auto* layer = CCustomLinkLayer::Of(this)) layer->LinkChanged(boundingRect());
}

void CCustomLineItem::SetArrowShown(bool shown) {
    if (shown)
        m_arrow = m_geometry.arrow;
    else
        m_arrow.clear();
}

bool CCustomLineItem::PrepareLink(qreal lod) {
    if (!m_pFrom || !m_pTo) return false;
    if (!m_pFrom->isVisible() || !m_pTo->isVisible()) {
        hide();
        return false;
    }
    auto* from = qgraphicsitem_cast<CCustomRectItem*>(m_pFrom);
    auto* to = qgraphicsitem_cast<CCustomRectItem*>(m_pTo);
    if (!from || !to) return false;
    const SGeometry& g = Geometry(from, to);
    if (g.covered) return false;
    // An arrow below two screen pixels is not drawn: it could not be seen.
    SetArrowShown(g.longEnough && g.size * lod >= 2);
    if (m_pen.capStyle() != Qt::RoundCap || m_pen.color() != m_drawColor) {
        m_pen = SharedLinkPen(m_drawColor);
        m_brush = SharedBrush(m_drawColor);
    }
    return true;
}

void CCustomLineItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const qreal lod = LayoutLevelOfDetail(painter->worldTransform());
    if (!PrepareLink(lod)) return;
    painter->setRenderHint(QPainter::Antialiasing, !TinyOnScreen(lod, m_geometry.side));
    painter->setPen(m_pen);
    painter->setBrush(m_brush);
    painter->drawLine(m_geometry.drawn);
    painter->drawPolygon(m_arrow);
}

// A link painted by its layer has no contents of its own: the layer repaints
// where it lies when it moves up or down a level.
QVariant CCustomLineItem::itemChange(GraphicsItemChange change, const QVariant& value) {
    if (change == ItemZValueHasChanged || change == ItemVisibleHasChanged) {
        auto* layer = CCustomLinkLayer::Of(this);
        if (layer && !layer->IsQuiet()) layer->LinkChanged(boundingRect());
    }
    return QGraphicsLineItem::itemChange(change, value);
}
