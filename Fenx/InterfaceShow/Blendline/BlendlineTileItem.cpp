/*
 * Draws one cabinet as a selectable rectangle and passes changes of its selection on to the tile
 * it stands for. A mouse release only sets Qt's selected flag; itemChange then reacts to that
 * flag, so selecting from code takes the same path as a click. Painting reads the picking mode and
 * the module mode from the global objects each time, so a mode change needs a repaint but no new
 * items.
 */
#include "BlendlineTileItem.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include "BlendlineGlobal.h"
#include "ICaliBlendlineLogic.h"
#include "InterfaceEnumDefine.h"
#include "ModuleDataBlendline.h"
#include "Tile.h"

using namespace blendline;

CBlendlineTileItem::CBlendlineTileItem(QGraphicsItem* parent) : QGraphicsRectItem(parent) {
    // Width 0 makes the pens cosmetic: lines stay one pixel wide at any zoom.
    m_outline = QPen(QColor(180, 180, 180, 200));
    m_outline.setWidth(0);
    m_outline.setDashPattern({3, 2});
    m_grid = QPen(QColor(170, 170, 170, 200));
    m_grid.setWidth(0);
    m_grid.setDashPattern({1, 2});
    // Without this flag Qt ignores setSelected and itemChange would never report a selection.
    setFlags(QGraphicsItem::ItemIsSelectable);
}

QRectF CBlendlineTileItem::boundingRect() const {
    return QGraphicsRectItem::boundingRect();
}

// The size adds 1 because QRect's right and bottom are inclusive: left 128 and right 255 give a
// width of 128. The rectangle itself starts at 0,0 and the item position carries the place in the
// scene.
void CBlendlineTileItem::SetTileRect(const QRect& bound) {
    setRect(0, 0, bound.right() - bound.left() + 1, bound.bottom() - bound.top() + 1);
    setPos(bound.left(), bound.top());
}

void CBlendlineTileItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const bool cabinets = g_pModuleDataBlendline && g_pModuleDataBlendline->IsSelectByReceiver();
    const bool modules = g_pCaliBlendlineLogic && g_pCaliBlendlineLogic->IsModuleMode();
    const QRectF r = rect();
    const bool marked = isSelected() && cabinets;
    painter->setPen(Qt::NoPen);
    painter->fillRect(r, marked ? QColor(100, 100, 200, 200) : m_fill);
    QPen pen = m_outline;
    if (!cabinets && modules) {
        int index = 0;
        const QSize m = g_pCaliBlendlineLogic->GetModuleSize(&index);
        const int w = int(r.width()), h = int(r.height());
        // The grid appears only if whole modules fill the cabinet. A 128 by 128 cabinet with 32 by
        // 32 modules gets inner lines at 32, 64 and 96; the outer edges come from the outline
        // below.
        if (m.width() > 0 && m.height() > 0 && h % m.height() == 0 && w % m.width() == 0) {
            painter->setPen(m_grid);
            for (int y = m.height(); y < h; y += m.height())
                painter->drawLine(QLineF(r.left(), r.top() + y, r.right(), r.top() + y));
            for (int x = m.width(); x < w; x += m.width())
                painter->drawLine(QLineF(r.left() + x, r.top(), r.left() + x, r.bottom()));
        }
    } else if (marked) {
        pen = QPen(QColor(180, 10, 190));
        pen.setWidth(0);
        pen.setStyle(Qt::CustomDashLine);
    }
    painter->setPen(pen);
    const int x = int(r.x()), y = int(r.y()), w = int(r.width()), h = int(r.height());
    painter->drawLine(x, y, x + w, y);
    painter->drawLine(x + w, y, x + w, y + h);
    painter->drawLine(x, y + h, x + w, y + h);
    painter->drawLine(x, y, x, y + h);
}

// The base handler is not called: Qt toggles on a Ctrl release as well, and two toggles would
// cancel out.
void CBlendlineTileItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (event->modifiers() == Qt::ControlModifier)
        setSelected(!isSelected());
    else
        setSelected(true);
    update();
}

QVariant CBlendlineTileItem::itemChange(GraphicsItemChange change, const QVariant& value) {
    if (change == ItemSelectedHasChanged) {
        const bool on = value.toBool();
        // A selected cabinet rises above those at 200, so neighbours do not cover its outline.
        setZValue(on ? 300 : 200);
        if (m_pTile) m_pTile->SetSelected(on, enBlendlineDlg, -1);
    }
    return QGraphicsRectItem::itemChange(change, value);
}
