#include "CustomItemGroup.h"

#include <QPainter>

#include "ConfigData.h"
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

void CCustomItemGroup::SetPortInfo(int sender, int port) {
    m_senderIndex = sender;
    m_portIndex = port;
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
        setFlag(ItemIsSelectable, true);
        setFlag(ItemIsMovable, false);
    }
}

void CCustomItemGroup::SetSubTilePos(CCustomItemGroup* group) {
    if (!group || !group->m_pGroup) return;
    for (QGraphicsItem* child : group->childItems()) {
        if (auto* rect = qgraphicsitem_cast<CCustomRectItem*>(child)) {
            if (rect->GetBindTile() &&
                rect->GetBindTile()->GetGroupId() == group->m_pGroup->GetID())
                rect->SetPos(rect->scenePos());
        } else if (auto* sub = qgraphicsitem_cast<CCustomItemGroup*>(child)) {
            SetSubTilePos(sub);
        }
    }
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
    const bool topSelected = isSelected() && m_pGroup && m_pGroup->GetParentGroupID().isNull();
    painter->setPen(topSelected ? QPen(m_frameColor, 6, Qt::DashLine) : QPen(Qt::NoPen));
    painter->setBrush(Qt::NoBrush);
    painter->drawPolygon(QPolygonF(RealboundingRect()));
}
