// Taking the canvas again when the layout page comes back into view: a
// rebuild of a large wall takes hundreds of milliseconds, and most switches
// back find the project as the canvas last showed it.
#include <cstring>

#include <QGraphicsScene>

#include "ConfigData.h"
#include "CustomItemGroup.h"
#include "CustomRectItem.h"
#include "IReceiverLogic.h"
#include "LayoutGlobal.h"
#include "Port.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "Tile.h"
#include "TileGroup.h"
#include "TilesViewArea.h"

using namespace layout;

namespace {
// Whether every shown cabinet and top-level group looks selected exactly
// when the project holds it selected. A click selects on the canvas and in
// the project together, and the project's selection may go back to what it
// was at the build without the canvas (a tree node chosen): the state then
// reads as built while the canvas shows a selection nobody holds.
bool ItemsShowHeldSelection(const QGraphicsScene* scene) {
    for (QGraphicsItem* item : scene->items(Qt::AscendingOrder)) {
        if (!item->isVisible()) continue;
        if (auto* rect = qgraphicsitem_cast<CCustomRectItem*>(item)) {
            const CTile* t = rect->GetBindTile();
            if (!t) continue;
            bool shown = rect->isSelected();
            for (QGraphicsItem* p = rect->parentItem(); p && !shown; p = p->parentItem())
                shown = p->isSelected();
            if (shown != t->IsSelected(enLayoutDesignDlg)) return false;
        } else if (auto* group = qgraphicsitem_cast<CCustomItemGroup*>(item)) {
            const CTileGroup* g = group->GetBindTileGroup();
            if (g && !group->parentItem() &&
                group->isSelected() != g->IsSelected(enLayoutDesignDlg))
                return false;
        }
    }
    return true;
}
}  // namespace

CPortProject* CTilesViewArea::GroupsProject(CPort* port) {
    if (port->m_bBackupDest) {
        CSender* src =
            g_pProjectData->GetSender(g_pProjectData->GetScIndexByID(port->m_backupSrcSenderId));
        CPort* srcPort = src ? src->GetPort(port->m_backupSrcPortIndex) : nullptr;
        if (srcPort) return &srcPort->m_portProject;
    }
    return &port->m_portProject;
}

// Everything a build reads from the project and the page's state, in the
// order it reads it. Kept whole rather than hashed: two states that differ
// never compare equal. Taken after every build, a dozen entries a cabinet:
// appended inline.
std::vector<qint64> CTilesViewArea::CanvasState() {
    std::vector<qint64> out;
    CSender* s = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    auto add = [&out](qint64 v) { out.push_back(v); };
    // Two 32-bit values in one entry (a negative one too: no signed shift).
    auto pair = [](qint64 high, qint64 low) {
        return qint64((quint64(quint32(high)) << 32) | quint32(low));
    };
    auto addId = [&](const QUuid& id) {
        qint64 half[2];
        std::memcpy(half, &id, sizeof(half));
        add(half[0]);
        add(half[1]);
    };
    add(qint64(reinterpret_cast<quintptr>(s)));
    if (!s) return out;
    out.reserve(m_builtState.size() + 64);
    const int sender = g_pProjectData->GetCurSenderIndex();
    add(sender);
    add(g_pProjectData->GetCurPortIndex());
    add(s->GetRecentPortIndex());
    add(s->GetPortCount());
    const QSize canvas = CurCanvasSize();
    add(canvas.width());
    add(canvas.height());
    if (g_pRuntimeData) {
        const SNodeSelect node = g_pRuntimeData->GetCurSelectNode();
        add(node.nodeType);
        add(node.nodeSenderIndex);
        add(node.nodePortIndex);
        add(g_pRuntimeData->GetMarkCustomTile());
        add(g_pRuntimeData->GetSpecialOpType());
        add(g_pRuntimeData->GetDesignSubDlg());
        add(g_pConfigData &&
            g_pConfigData->IsInterfaceLocked(g_pRuntimeData->GetCurInterfaceDlg()));
    }
    if (g_pConfigData) add(g_pConfigData->GetShowTileSort());
    for (int i = 0; i < s->GetPortCount() && i < SENDER_PORT_SLOTS; ++i) {
        CPort* port = s->GetPort(i);
        add(qint64(reinterpret_cast<quintptr>(port)));
        if (!port) continue;
        add(port->m_portColor.rgba());
        add(port->m_bBackupDest);
        addId(port->m_backupSrcSenderId);
        add(port->m_backupSrcPortIndex);
        add(port->IsFlagLock());
        add(g_pReceiverLogic ? g_pReceiverLogic->GetRcvCount(sender, i) : -1);
        CTileSet tiles;
        port->GetPortTileSetOrBackupSrc(tiles);
        CPortProject* project = GroupsProject(port);
        QList<CTileGroup*> groups;
        project->GetTileGroupSet()->GetGroupListRecursive(groups);
        add(groups.size());
        for (CTileGroup* g : groups) {
            add(qint64(reinterpret_cast<quintptr>(g)));
            if (!g) continue;
            addId(g->GetID());
            addId(g->GetParentGroupID());
            add(g->IsSelected(enLayoutDesignDlg));
            add(g->IsVisible());
        }
        add(tiles.GetCount());
        for (int k = 0; k < tiles.GetCount(); ++k) {
            CTile* t = tiles.GetTile(k);
            add(qint64(reinterpret_cast<quintptr>(t)));
            if (!t) continue;
            const QRect b = t->GetBound();
            add(pair(b.x(), b.y()));
            add(pair(b.width(), b.height()));
            add(pair(t->GetConnectionIndex(), t->GetBeginRcvCnnt()));
            add(t->IsSelected(enLayoutDesignDlg) | t->IsTileVisible() << 1 |
                t->IsMultiRcvTile() << 2 | t->IsMultiFixedLine() << 3);
            const QSize cards = t->GetMultiRcvsSize();
            add(pair(cards.width(), cards.height()));
            addId(t->GetGroupId());
            const SMD5 type = t->GetType();
            for (int j = 0; j < 32; j += 8) {
                qint64 part;
                std::memcpy(&part, type.Md5 + j, sizeof(part));
                add(part);
            }
        }
    }
    return out;
}

void CTilesViewArea::UpdataFromTileIfChanged(unsigned int mask) {
    if (!scene()) return;
    if (m_nBuilds == 0 || CanvasState() != m_builtState || !ItemsShowHeldSelection(scene())) {
        UpdataFromTile(mask);
        return;
    }
    // The items stand as built; what lies behind them and the load check
    // read the device and the files, and are taken again.
    DrawBackground(mask);
    FinishRefresh();
}
