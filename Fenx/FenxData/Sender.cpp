#include "Sender.h"

#include "ConstantData.h"
#include "InterfaceEnumDefine.h"
#include "Tile.h"
#include "TileGroup.h"

namespace {
// While set every sender reports a zero offset.
bool m_bZeroOffset = false;

const int kAcceptedPortCounts[] = {2, 4, 6, 8, 10, 12, 16, 20, 24, 26, 28, 32, 40, 80, 160};
}  // namespace

CSender::CSender() : m_id(QUuid::createUuid()) {
    for (int i = 0; i < SENDER_PORT_SLOTS; ++i) {
        m_ports[i].SetSenderIdAndPortIndex(m_id, i);
        QColor color(CConstantData::GetColorByPort(i));
        color.setAlpha(204);
        m_ports[i].SetPortColor(color);
    }
}

CSender::~CSender() {
    ClearAllTiles();
}

void CSender::SetId(const QUuid& id) {
    m_id = id;
    for (int i = 0; i < SENDER_PORT_SLOTS; ++i) m_ports[i].SetSenderIdAndPortIndex(id, i);
}

void CSender::ResetMonitorRenderParam(bool resetPos) {
    m_monitorRenderArea = QRect(-1, -1, -1, -1);
    m_monitorRcvOffsetPt = QPoint(-1, -1);
    if (resetPos) m_monitorRenderRelativePos = 2;
}

void CSender::GetMultiNetPortInfo(bool& on, int& first, int& second) const {
    on = m_bMultiNetPort;
    first = m_multiNetPortFirst;
    second = m_multiNetPortSecond;
}

void CSender::SetMultiNetPortInfo(bool on, int first, int second) {
    m_bMultiNetPort = on;
    m_multiNetPortFirst = first;
    m_multiNetPortSecond = second;
}

void CSender::SetPortCount(int count) {
    if (count == 0) count = 4;
    for (int accepted : kAcceptedPortCounts) {
        if (accepted == count) {
            m_portCount = count;
            return;
        }
    }
}

CPort* CSender::GetPort(int index) {
    if (index < 0 || index >= SENDER_PORT_SLOTS) return nullptr;
    return &m_ports[index];
}

const CPort* CSender::GetPort(int index) const {
    if (index < 0 || index >= SENDER_PORT_SLOTS) return nullptr;
    return &m_ports[index];
}

bool CSender::SetRecentPortIndex(int index) {
    if (index == m_recentPortIndex) return true;
    if (index < 0 || index >= SENDER_PORT_SLOTS) return false;
    m_recentPortIndex = index;
    return true;
}

bool CSender::HaveBkPorts() const {
    for (int i = 0; i < m_portCount && i < SENDER_PORT_SLOTS; ++i) {
        if (m_ports[i].m_bBackupDest) return true;
    }
    return false;
}

bool CSender::ExistBackupDest(bool* selfBackup) const {
    for (int i = 0; i < m_portCount && i < SENDER_PORT_SLOTS; ++i) {
        if (m_ports[i].m_bBackupDest) {
            if (selfBackup) *selfBackup = m_ports[i].m_backupSrcSenderId == m_id;
            return true;
        }
    }
    return false;
}

void CSender::ClearAllTiles() {
    for (CPort& port : m_ports) port.m_portProject.ClearAllTiles();
}

bool CSender::LayoutCopy(const CSender& other) {
    for (int i = 0; i < SENDER_PORT_SLOTS; ++i) m_ports[i].LayoutCopy(other.m_ports[i]);
    return true;
}

bool CSender::CopySender(const CSender& other) {
    if (this == &other) return true;
    m_signalFreq = other.m_signalFreq;
    m_colorDepth = other.m_colorDepth;
    m_canvasSize = other.m_canvasSize;
    m_id = other.m_id;
    m_senderName = other.m_senderName;
    m_printName = other.m_printName;
    m_bPrintName = other.m_bPrintName;
    m_portCount = other.m_portCount;
    m_groupId = other.m_groupId;
    m_offset = other.m_offset;
    m_recentPortIndex = other.m_recentPortIndex;
    m_bkImgAlpha = other.m_bkImgAlpha;
    m_bBkImgShow = other.m_bBkImgShow;
    m_bBkImgStretch = other.m_bBkImgStretch;
    m_netSenderIP = other.m_netSenderIP;
    m_monitorRenderArea = other.m_monitorRenderArea;
    m_monitorRenderRelativePos = other.m_monitorRenderRelativePos;
    m_monitorRcvOffsetPt = other.m_monitorRcvOffsetPt;
    m_bMultiNetPort = other.m_bMultiNetPort;
    m_multiNetPortFirst = other.m_multiNetPortFirst;
    m_multiNetPortSecond = other.m_multiNetPortSecond;
    m_deviceClass = other.m_deviceClass;
    m_processorType = other.m_processorType;
    m_bExportConfig = other.m_bExportConfig;
    m_processorVParam = other.m_processorVParam;
    m_processorZParam = other.m_processorZParam;
    m_supportOptions = other.m_supportOptions;
    for (int i = 0; i < SENDER_PORT_SLOTS; ++i) m_ports[i].Copy(other.m_ports[i], false);
    return true;
}

void CSender::SetCanvasSize(QSize size) {
    if (size.width() >= 64 && size.width() <= 32768 && size.height() >= 64 &&
        size.height() <= 16384) {
        m_canvasSize = size;
    } else {
        m_canvasSize = QSize(1920, 1080);
    }
}

QRect CSender::GetBound() const {
    QRect bound(QPoint(0, 0), QPoint(-1, -1));
    for (int i = 0; i < m_portCount && i < SENDER_PORT_SLOTS; ++i) {
        if (m_ports[i].m_portProject.GetTileSet()->GetCount() == 0) continue;
        const QRect r = m_ports[i].GetBound();
        if (bound.left() > bound.right() || bound.top() > bound.bottom()) {
            bound = r;
        } else {
            bound = bound | r;
        }
    }
    return bound;
}

void CSender::OffsetValid() {
    const QRect bound = GetBound();
    if (bound.width() == 0 || bound.height() == 0) return;
    if (m_offset.width() + bound.left() < 0) m_offset.setWidth(-bound.left());
    if (m_offset.height() + bound.top() < 0) m_offset.setHeight(-bound.top());
}

QSize CSender::GetOffset() {
    if (m_bZeroOffset) return QSize(0, 0);
    OffsetValid();
    return m_offset;
}

void CSender::OffsetToZero(bool on) {
    m_bZeroOffset = on;
}

bool CSender::GetTileSet(CTileSet& out) {
    out.DeleteAllTiles();
    out.SetOwnerShip(false);
    for (int i = 0; i < m_portCount && i < SENDER_PORT_SLOTS; ++i)
        out.AddFromOther(*m_ports[i].m_portProject.GetTileSet());
    return m_portCount > 0;
}

bool CSender::GetTileGroupSet(CTileGroupSet& out) {
    out.RemoveAll();
    for (int i = 0; i < m_portCount && i < SENDER_PORT_SLOTS; ++i)
        out.AddFromOther(*m_ports[i].m_portProject.GetTileGroupSet());
    return m_portCount > 0;
}

bool CSender::GetAllGroupsFromTileSet(QList<QUuid>& ids, CTileSet& tiles) {
    ids.clear();
    CTileGroupSet groups;
    GetTileGroupSet(groups);
    QList<QUuid> seen;
    for (int i = tiles.GetCount() - 1; i >= 0; --i) {
        const CTile* t = tiles.GetTile(i);
        if (!t || t->GetGroupId().isNull() || seen.contains(t->GetGroupId())) continue;
        seen.append(t->GetGroupId());
        groups.GroupAndParentAddGuidArray(ids, t->GetGroupId());
    }
    groups.RemoveAll();
    return !ids.isEmpty();
}

bool CSender::GetAllTileSetInGroup(CTileSet& out, QUuid groupId) {
    out.DeleteAllTiles();
    out.SetOwnerShip(false);
    CTileGroupSet groups;
    GetTileGroupSet(groups);
    CTileGroup* g = groups.GetDirectGroupByDirID(groupId);
    groups.RemoveAll();
    if (!g) return false;
    CTileSet all;
    GetTileSet(all);
    all.GetTileSetInGroup(out, groupId, true);
    if (g->GetSubGroupCount() > 0) GetAllTileSetInGroupPart(out, g->GetSubGroupSet());
    return true;
}

bool CSender::GetAllTileSetInGroupPart(CTileSet& out, CTileGroupSet* subGroups) {
    if (!subGroups || subGroups->GetDirectCount() == 0) return false;
    CTileSet all;
    GetTileSet(all);
    for (int i = 0; i < subGroups->GetDirectCount(); ++i) {
        CTileGroup* g = subGroups->GetDirectGroupByDirIndex(i);
        if (!g) return false;
        all.GetTileSetInGroup(out, g->GetID(), true);
        if (g->GetSubGroupCount() > 0) GetAllTileSetInGroupPart(out, g->GetSubGroupSet());
    }
    return true;
}

bool CSender::GetTileSetInGroupRecursive(CTileSet& out, QUuid groupId) {
    CTileSet all;
    GetTileSet(all);
    all.GetTileSetInGroup(out, groupId, true);
    CTileGroupSet groups;
    GetTileGroupSet(groups);
    CTileGroup* g = groups.GetSubGroupBySubID(groupId);
    groups.RemoveAll();
    if (!g) return false;
    const CTileGroupSet* subs = g->GetSubGroupSet();
    for (int i = 0; i < subs->GetDirectCount(); ++i) {
        const CTileGroup* sub = subs->GetDirectGroupByDirIndex(i);
        if (sub) GetTileSetInGroupRecursive(out, sub->GetID());
    }
    return true;
}

bool CSender::RemoveGroupWhenTileOut(QList<QUuid>& ids, CTileSet& tiles) {
    CTileGroupSet groups;
    GetTileGroupSet(groups);
    bool removed = false;
    for (int i = ids.size() - 1; i >= 0; --i) {
        const CTileGroup* top = groups.GetDirectGroupBySubID(ids[i]);
        bool drop = !top;
        if (top) {
            CTileSet all;
            GetTileSetInGroupRecursive(all, top->GetID());
            drop = !tiles.IsSubset(&all);
        }
        if (drop) {
            ids.removeAt(i);
            removed = true;
        }
    }
    groups.RemoveAll();
    return removed;
}

bool CSender::IsSelectMultiPortTile(int port) {
    CTileSet all;
    GetTileSet(all);
    CTileSet sel;
    all.GetSelTileSet(sel, enLayoutDesignDlg);
    if (sel.GetCount() == 0) return false;
    if (port == -1) {
        const int first = sel.GetTile(0)->GetPortIndex();
        for (int i = 1; i < sel.GetCount(); ++i) {
            if (sel.GetTile(i)->GetPortIndex() != first) return true;
        }
        return false;
    }
    for (int i = 0; i < sel.GetCount(); ++i) {
        if (sel.GetTile(i)->GetPortIndex() != port) return true;
    }
    return false;
}
