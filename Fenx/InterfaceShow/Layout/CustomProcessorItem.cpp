/*
 * Shows all cabinets of one sender as a single item that can be selected and dragged. The item
 * keeps the sender's ID and looks the sender up in the project at each use, so an item whose
 * sender is not found paints nothing. Selecting it makes its sender the current one. Dragging it
 * goes through PositionChange, which clamps the position, lets nearby items attract it and stores
 * the result as the sender's offset.
 */
#include "CustomProcessorItem.h"

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QPainter>
#include <cmath>

#include "ConfigData.h"
#include "CustomFont.h"
#include "IQuarvelindLabel.h"
#include "LayoutGlobal.h"
#include "ModuleOperation.h"
#include "Port.h"
#include "ProjectData.h"
#include "Sender.h"
#include "ShortCutkeyOPLayout.h"
#include "Tile.h"

using namespace layout;

namespace {
void SidePanelRefresh() {
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x800, false, false, false);
}

void InitFlags(QGraphicsRectItem* item) {
    item->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable |
                   QGraphicsItem::ItemSendsGeometryChanges);
}
}  // namespace

CCustomProcessorItem::CCustomProcessorItem(QGraphicsItem* parent) : QGraphicsRectItem(parent) {
    InitFlags(this);
}

// The edges are rounded, not the size, so rectangles that share an edge still share it afterwards.
// An x of 10.4 with a width of 20.3 ends at 30.7, giving 10 to 31 and a width of 21.
CCustomProcessorItem::CCustomProcessorItem(const QRectF& rect, QGraphicsItem* parent)
    : QGraphicsRectItem(parent) {
    InitFlags(this);
    const int x = int(std::lround(rect.x())), y = int(std::lround(rect.y()));
    const int r = int(std::lround(rect.right())), b = int(std::lround(rect.bottom()));
    setRect(0, 0, r - x, b - y);
    setPos(x, y);
}

CCustomProcessorItem::CCustomProcessorItem(qreal x, qreal y, qreal width, qreal height,
                                           QGraphicsItem* parent)
    : QGraphicsRectItem(parent) {
    InitFlags(this);
    // Unlike the rectangle constructor, this one cuts fractions off: 10.9 becomes 10.
    setRect(0, 0, int(width), int(height));
    setPos(int(x), int(y));
}

QRectF CCustomProcessorItem::boundingRect() const {
    return rect().adjusted(-4, -4, 4, 4);
}

void CCustomProcessorItem::SetShowRect(QRect r) {
    // QRect's right and bottom are the last pixels inside, so 0 to 99 needs the added 1 to give
    // 100.
    setRect(0, 0, r.right() - r.left() + 1, r.bottom() - r.top() + 1);
    // In a scene this passes through PositionChange like a drag, so it can be clamped or attracted
    // and updates the sender's offset.
    setPos(r.left(), r.top());
}

void CCustomProcessorItem::SetBindSender(CSender* sender) {
    m_senderId = sender ? sender->GetId() : QUuid();
}

int CCustomProcessorItem::BoundIndex() const {
    if (m_senderId.isNull() || !g_pProjectData) return -1;
    return g_pProjectData->GetScIndexByID(m_senderId);
}

CSender* CCustomProcessorItem::Bound() const {
    const int index = BoundIndex();
    // BoundIndex returns -1 without a project, so an index from 0 up also means the project
    // pointer is set.
    return index >= 0 ? g_pProjectData->GetSender(index) : nullptr;
}

// A point size must be positive, hence the lower limit of 1. A width of 25 gives 25, and 300 gives
// 40.
int CCustomProcessorItem::NameFontSize(qreal width) {
    return qMax(1, qMin(int(width), 40));
}

void CCustomProcessorItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    CSender* s = Bound();
    if (!s) return;
    const bool selected = isSelected();
    const QColor fill = selected ? QColor(115, 130, 120) : QColor(175, 185, 175);
    painter->setPen(fill);
    painter->setBrush(fill);
    // Cabinets have layout coordinates; taking off the sender's corner brings them to this item's
    // origin.
    const QPoint origin = s->GetBound().topLeft();
    for (int i = 0; i < s->GetPortCount() && i < SENDER_PORT_SLOTS; ++i) {
        const CTileSet* tiles = s->GetPort(i)->m_portProject.GetTileSet();
        for (int j = 0; j < tiles->GetCount(); ++j) {
            if (const CTile* t = tiles->GetTile(j))
                painter->drawPolygon(QPolygon(t->GetBound().translated(-origin)));
        }
    }
    QPen outline(selected ? QColor(200, 200, 200) : QColor(68, 78, 70), selected ? 2 : 1);
    outline.setCapStyle(Qt::SquareCap);
    outline.setJoinStyle(Qt::BevelJoin);
    painter->setPen(outline);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect());

    painter->setPen(QColor(217, 219, 221));
    QFont font = painter->font();
    font.setPointSize(NameFontSize(rect().width()));
    font.setFamily(GetFontFamily());
    painter->setFont(font);
    const QFontMetricsF metrics(font);
    QString text = m_text;
    if (metrics.horizontalAdvance(text) >= rect().width()) {
        text = metrics.elidedText(m_text, Qt::ElideMiddle, rect().width());
        setToolTip(m_text);
    }
    painter->drawText(rect(), Qt::AlignCenter, text);
}

QVariant CCustomProcessorItem::itemChange(GraphicsItemChange change, const QVariant& value) {
    if (!scene()) return QGraphicsRectItem::itemChange(change, value);
    if (change == ItemSelectedChange) {
        const bool on = value.toBool();
        setZValue(on ? 300 : 200);
        const int index = BoundIndex();
        if (index >= 0) {
            // Deselecting leaves the current sender as it is, but the panel is refreshed either
            // way.
            if (on) g_pProjectData->SetCurrentSender(index);
            SidePanelRefresh();
        }
        return QGraphicsRectItem::itemChange(change, value);
    }
    if (change == ItemPositionChange) return PositionChange(value);
    return QGraphicsRectItem::itemChange(change, value);
}

QVariant CCustomProcessorItem::PositionChange(const QVariant& value) {
    QPointF p = value.toPointF();
    bool altered = false;
    const QRectF plane = scene()->sceneRect();
    if (!plane.contains(p)) {
        p.setX(qMin(plane.right(), qMax(plane.left(), p.x())));
        p.setY(qMin(plane.bottom(), qMax(plane.top(), p.y())));
        altered = true;
    }
    CSender* s = Bound();
    if (!s) return p;
    const QRect bound = s->GetBound();
    // The offset is measured from the sender's bound in whole units, with fractions cut off.
    QSize d(int(p.x() - bound.left()), int(p.y() - bound.top()));
    const int e = g_pConfigData ? g_pConfigData->GetAttractionDistance(1.0) : 0;
    const QSize offset = s->GetOffset();
    // The search area lies at the offset stored by the last move, not at the proposed one. A bound
    // 100 wide with a distance of 10 becomes 120 wide.
    const QRect grown(bound.left() + offset.width() - e, bound.top() + offset.height() - e,
                      bound.right() - bound.left() + 2 * e + 1,
                      bound.bottom() - bound.top() + 2 * e + 1);
    // This item normally lies in the area itself, so a second hit is needed before attraction is
    // worth trying.
    if (scene()->items(QRectF(grown), Qt::IntersectsItemBoundingRect).size() >= 2) {
        const QSize before = d;
        CShortCutkeyOPLayout* op = CModuleOperation::m_pInstance->GetShortCutkeyOP();
        if (op) op->DesignWholeSenderAttraction(BoundIndex(), d);
        if (d != before) altered = true;
    }
    p = QPointF(d.width() + bound.left(), d.height() + bound.top());
    // The offset is stored before Qt applies the position, and an unaltered move returns the value
    // with its fraction. With the bound at 100 and a proposal of 130.6, the offset is 30 while the
    // item goes to 130.6.
    s->SetOffset(d);
    SidePanelRefresh();
    return altered ? QVariant(p) : value;
}
