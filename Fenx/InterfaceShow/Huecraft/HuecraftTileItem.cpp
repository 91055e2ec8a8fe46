/*
 * Draws a tile as a filled rectangle with a status mark in its centre and passes its selection on
 * to the bound tile. Binding copies colour and status once, so a changed tile has to be bound
 * again to show. A click alters the item's selection, and the change notice that follows writes it
 * to the tile and refreshes the host.
 */
#include "HuecraftTileItem.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include "HuecraftGlobal.h"
#include "IQuarvelindLabel.h"
#include "RuntimeData.h"
#include "Tile.h"

using namespace huecraft;

CHuecraftTileItem::CHuecraftTileItem(QGraphicsItem* parent) : QGraphicsRectItem(parent) {
    m_pen = QPen(QColor(180, 180, 180, 200), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    m_imgDisable.load(":/Huecraft/TileStatus/disable.svg");
}

QRectF CHuecraftTileItem::boundingRect() const {
    return QGraphicsRectItem::boundingRect();
}

void CHuecraftTileItem::SetShowRect(QRect r) {
    // The size goes into the local rectangle and the place into the item position, so paint works
    // from 0,0.
    setRect(0, 0, r.width(), r.height());
    setPos(r.topLeft());
}

void CHuecraftTileItem::SetBindTile(CTile* tile) {
    m_pBindTile = tile;
    if (!tile) return;
    m_color = tile->GetTileShowColor();
    m_nGamutStatus = tile->GetTileGamutStatus();
    // setSelected(true) has no effect on an item without this flag.
    if (m_nGamutStatus == 1 || m_nGamutStatus == 2) setFlag(ItemIsSelectable, true);
}

void CHuecraftTileItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) {
    const QRectF r = rect();
    if (option->state & QStyle::State_Selected) {
        painter->setBrush(QColor(100, 100, 200, 200));
        painter->setPen(
            QPen(QColor(180, 10, 190), 0, Qt::CustomDashLine, Qt::SquareCap, Qt::BevelJoin));
        // Above the unselected neighbours at 200, so their fills do not cover its outline.
        setZValue(300);
    } else {
        painter->setBrush(m_color);
        painter->setPen(m_pen);
        setZValue(200);
    }
    painter->drawPolygon(QPolygonF(r));
    if (!g_pRuntimeData || !g_pRuntimeData->IsGotScreenInfo()) return;
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // On a 128 by 128 tile both are 20: the image is 20 wide, the ellipses 40.
    const int s = qMin(int(r.width()), 20);
    const int t = qMin(int(r.height()), 20);
    const QPointF c = r.center();
    switch (m_nGamutStatus) {
        case 0:
            painter->drawImage(QRect(int(c.x() - s / 2), int(c.y() - t / 2), s, t), m_imgDisable);
            break;
        case 1:
            painter->setPen(Qt::black);
            painter->setBrush(QColor(105, 185, 55));
            painter->drawEllipse(QRectF(c.x() - s, c.y() - t, 2 * s, 2 * t));
            break;
        case 2:
            painter->setPen(Qt::black);
            painter->setBrush(Qt::NoBrush);
            painter->drawEllipse(QRectF(c.x() - s, c.y() - t, 2 * s, 2 * t));
            break;
        default:
            break;
    }
}

void CHuecraftTileItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // The base release handler toggles on Ctrl too; calling it as well would undo this toggle
        // when the mouse has not moved.
        if (event->modifiers() == Qt::ControlModifier) {
            setSelected(!isSelected());
        } else {
            setSelected(true);
        }
    }
    update();
}

QVariant CHuecraftTileItem::itemChange(GraphicsItemChange change, const QVariant& value) {
    // Runs for selections made in code as well as by click, after the state has changed.
    if (change == ItemSelectedHasChanged && m_pBindTile) {
        m_pBindTile->SetSelected(value.toBool(), enColorBrightDlg, -1);
        if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x800, false, false, false);
    }
    return QGraphicsRectItem::itemChange(change, value);
}
