/*
 * Keeps a cabinet group's canvas item in step with the tile group bound to it. Qt reports moves
 * and selection through itemChange: a proposed position is clamped first, and once the move is
 * done SetSubTilePos hands the new scene positions to the cabinets. Selecting a top-level group
 * passes the state to its tile group and down through nested groups. SetPortInfo decides whether
 * the group can be dragged, and its lock and backup flags also hold back the resize points in
 * paint.
 */
#include "CustomItemGroup.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include "ConfigData.h"
#include "IQuarvelindLabel.h"
#include "IReceiverLogic.h"
#include "ModuleDataLayout.h"
#include "LayoutGlobal.h"
#include "Port.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "Tile.h"
#include "TileGroup.h"

using namespace layout;

CCustomItemGroup::CCustomItemGroup(QGraphicsItem* parent) : QGraphicsItemGroup(parent) {
    setFlags(ItemIsMovable | ItemIsSelectable | ItemIsFocusable | ItemSendsGeometryChanges);
    setHandlesChildEvents(true);
    setZValue(LAYOUT_Z_ITEM);
}

CCustomItemGroup::~CCustomItemGroup() {
    // The override of itemChange is out of reach once the base destructors run, so the change to
    // no scene is counted here.
    CountSelection(this, ItemSceneChange, QVariant());
}

void CCustomItemGroup::SetPortInfo(int sender, int port) {
    m_senderIndex = sender;
    m_portIndex = port;
    // Both flags start clear, so a missing sender or port gives no backup state; the interface
    // lock is still consulted in that case.
    m_bBackup = m_bLocked = false;
    CSender* s = g_pProjectData ? g_pProjectData->GetSender(sender) : nullptr;
    const CPort* p = s ? s->GetPort(port) : nullptr;
    if (p && p->m_bBackupDest) m_bBackup = true;
    if (p && p->IsFlagLock()) {
        m_bLocked = true;
    } else if (g_pConfigData && g_pRuntimeData &&
               g_pConfigData->IsInterfaceLocked(g_pRuntimeData->GetCurInterfaceDlg())) {
        m_bLocked = true;
    }
    if (m_bBackup || m_bLocked) {
        // The group can still be selected, but the mouse cannot drag it. SetPos moves the children
        // directly and does not look at these flags.
        setFlag(ItemIsSelectable, true);
        setFlag(ItemIsMovable, false);
    }
}

void CCustomItemGroup::SetSubTilePos(CCustomItemGroup* group) {
    if (!group || !group->m_pGroup) return;
    for (QGraphicsItem* child : group->childItems()) {
        if (auto* rect = qgraphicsitem_cast<CCustomRectItem*>(child)) {
            // Only cabinets of this very group are placed here; those of a nested group carry that
            // group's ID and are reached by the recursion.
            if (rect->GetBindTile() &&
                rect->GetBindTile()->GetGroupId() == group->m_pGroup->GetID())
                rect->SetPos(rect->scenePos());
        } else if (auto* sub = qgraphicsitem_cast<CCustomItemGroup*>(child)) {
            SetSubTilePos(sub);
        }
    }
}

void CCustomItemGroup::SetSelected(bool selected) {
    // itemChange passes selection on only for a visible group without a parent item, so the tile
    // group is told directly to cover nested and hidden ones too.
    if (m_pGroup) m_pGroup->SetSelected(enLayoutDesignDlg, selected);
    setSelected(selected);
}

// The group's own pos() stays as it is, so the position branches of itemChange do not run for it.
// With the true corner at scene (100, 50), SetPos(120, 50) moves each child by (20, 0). An empty
// group has no corner to place and is left alone.
void CCustomItemGroup::SetPos(int x, int y) {
    const QRectF r = RealboundingRect();
    if (r.isEmpty()) return;
    const QPointF shift = QPointF(x, y) - mapToScene(r.topLeft());
    if (shift.isNull()) return;
    // The bound is computed from the children, so the scene must hear of the change before they
    // move.
    prepareGeometryChange();
    for (QGraphicsItem* child : childItems()) child->moveBy(shift.x(), shift.y());
}

QRectF CCustomItemGroup::boundingRect() const {
    return childrenBoundingRect();
}

QRectF CCustomItemGroup::RealboundingRect() const {
    const QRectF r = boundingRect();
    if (r.isEmpty()) return r;
    return r.adjusted(LAYOUT_ITEM_MARGIN, LAYOUT_ITEM_MARGIN, -LAYOUT_ITEM_MARGIN,
                      -LAYOUT_ITEM_MARGIN);
}

void CCustomItemGroup::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (m_pGroup && !m_pGroup->IsVisible()) {
        hide();
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing, true);
    // A nested group draws no frame even when selected; only the outermost one does.
    const bool topSelected = isSelected() && m_pGroup && m_pGroup->GetParentGroupID().isNull();
    painter->setPen(topSelected ? QPen(m_frameColor, 6, Qt::DashLine) : QPen(Qt::NoPen));
    painter->setBrush(Qt::NoBrush);
    const QRectF R = RealboundingRect();
    painter->drawPolygon(QPolygonF(R));
    if (!topSelected || m_bLocked || m_bBackup || !g_pRuntimeData ||
        g_pRuntimeData->GetCurSelectNode().nodeType != EnPortNode)
        return;
    CSender* s = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    CPort* port = s ? s->GetPort(s->GetRecentPortIndex()) : nullptr;
    if (!port || s->IsSelectMultiPortTile(-1) || !port->m_portProject.SelTileCountModifyEnable())
        return;
    // The eight points that resize the selection by its count.
    painter->setPen(QPen(Qt::white, 12, Qt::SolidLine, Qt::SquareCap));
    for (int i = 0; i <= 2; ++i) {
        for (int k = 0; k <= 2; ++k) {
            if (i == 1 && k == 1) continue;
            // Halves of the width and height give the corners and edge middles. For a 200 by 100
            // rectangle at (0, 0), x is 0, 100 or 200 and y is 0, 50 or 100, with the centre (100,
            // 50) skipped.
            painter->drawPoint(int(R.x() + R.width() * i / 2), int(R.y() + R.height() * k / 2));
        }
    }
}

void CCustomItemGroup::SetSubTileSelected(CCustomItemGroup* group, bool selected) {
    for (QGraphicsItem* child : group->childItems()) {
        child->setSelected(selected);
        if (auto* rect = qgraphicsitem_cast<CCustomRectItem*>(child)) rect->SetSelected(selected);
        if (auto* sub = qgraphicsitem_cast<CCustomItemGroup*>(child))
            SetSubTileSelected(sub, selected);
    }
}

QVariant CCustomItemGroup::itemChange(GraphicsItemChange change, const QVariant& value) {
    // Its cabinets moved with it.
    if (MovesLinks(change)) CCustomRectItem::GeometryChanged();
    CountSelection(this, change, value);
    // Outside a scene or during building only the calls above run; the clamp below needs a scene
    // for its limits.
    if (!scene() || CCustomRectItem::s_bBuilding)
        return QGraphicsItemGroup::itemChange(change, value);
    const bool top = !parentItem();
    if (change == ItemPositionChange && top) {
        // The group's true corner after the move, kept inside the scene so
        // that the whole selection stays in it.
        const QPointF proposed = value.toPointF();
        // With a true corner at (10, 10) in the item and the scene starting at 0, a proposal of
        // (-30, 20) puts the corner at (-20, 30). It is clamped to (0, 30), and the returned
        // position is (-10, 20).
        const QPointF corner = proposed + RealboundingRect().topLeft();
        QRectF area = scene()->sceneRect();
        // One positive coordinate is enough to replace both the left and the top limit; the right
        // and bottom limits stay.
        if (m_selOffset.x() > 0 || m_selOffset.y() > 0) area.setTopLeft(m_selOffset);
        const QPointF clamped(qBound(area.left(), corner.x(), area.right()),
                              qBound(area.top(), corner.y(), area.bottom()));
        return proposed + (clamped - corner);
    }
    if (change == ItemPositionHasChanged && top) {
        SetSubTilePos(this);
        if (g_pReceiverLogic) g_pReceiverLogic->RealConnectionEnable(true);
        EOpDirection direction;
        if (g_pIQuarvelindLabel &&
            !(g_pRuntimeData && g_pRuntimeData->GetDragDirection(&direction)))
            g_pIQuarvelindLabel->RefreshWindow(0x800, true, false, false);
        CModuleDataLayout::m_instance->SetIsChangePos(true);
    }
    if (change == ItemSelectedChange &&
        !(g_pRuntimeData && g_pRuntimeData->GetAddTileDrageValid())) {
        // Qt asks before it stores the new state, so isSelected() still gives the old one here.
        const bool selected = value.toBool();
        // In single-cabinet editing the cabinets are selected, not the group.
        const bool single =
            g_pRuntimeData && g_pRuntimeData->GetSpecialOpType() == eSot_SingleCabinet;
        if (isVisible() && !single) {
            setZValue(selected ? LAYOUT_Z_SELECTED : LAYOUT_Z_ITEM);
            if (top && m_pGroup) {
                m_pGroup->SetSelected(enLayoutDesignDlg, selected);
                SetSubTileSelected(this, selected);
            }
            if (!selected && SelectedCanvasItems(scene()) <= 1) AfterLastDeselection();
        }
        // The limit lasts for one selection and must be set again for the next.
        if (!selected) m_selOffset = QPoint(0, 0);
    }
    return QGraphicsItemGroup::itemChange(change, value);
}

// Control+click already toggled the group at the press, as for a cabinet.
void CCustomItemGroup::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    // The comparison is exact: Control together with Shift still reaches the base class.
    if (event->modifiers() == Qt::ControlModifier) return;
    QGraphicsItemGroup::mouseReleaseEvent(event);
}
