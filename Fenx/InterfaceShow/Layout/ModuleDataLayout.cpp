/*
 * Answers questions about the senders and ports of the layout project and summarises the selected
 * tiles. Lookups go through the global project data and give null, false or a default when there
 * is no project. GetPort bounds the index with GetPortCount, and the visibility, lock and backup
 * queries build on it, following a backup port to its source where the link is valid. The variants
 * for the current sender or port supply the project's current indices. Queries leave the project
 * as it is; RepairStaleBackupLinks is the function here that changes it.
 */
#include "ModuleDataLayout.h"

#include <cassert>
#include <cstring>

#include "ConfigData.h"
#include "ISenderLogic.h"
#include "LayoutGlobal.h"
#include "LayoutTreeDlg.h"
#include "Port.h"
#include "ProjectData.h"
#include "ProjectUndoRedo.h"
#include "Sender.h"
#include "Tile.h"
#include "TileGroup.h"

using namespace layout;

namespace {
// Port-state table followed by the load table.
constexpr int PORT_DATA_SIZE = LAYOUT_LOAD_TABLE_OFFSET + LAYOUT_PORT_SLOTS;
}  // namespace

// The instance is created during static initialisation, so its constructor must not depend on
// globals of other source files. The destructor of interGarbo deletes it at exit and clears the
// pointer, which is why users such as the tree's menu test it for null.
CModuleDataLayout* CModuleDataLayout::m_instance = new CModuleDataLayout;
CModuleDataLayout::Garbo CModuleDataLayout::interGarbo;

CModuleDataLayout::Garbo::~Garbo() {
    delete CModuleDataLayout::m_instance;
    CModuleDataLayout::m_instance = nullptr;
}

CModuleDataLayout::CModuleDataLayout()
    : m_pPortData(new unsigned char[PORT_DATA_SIZE]), m_pSenderViewState(new SSenderViewState) {
    std::memset(m_pPortData, 0, PORT_DATA_SIZE);
    m_clipboardTiles.SetOwnerShip(true);
}

CModuleDataLayout::~CModuleDataLayout() {
    ClearClipboard();
    delete[] m_pPortData;
    delete m_pSenderViewState;
}

CSender* CModuleDataLayout::Sender(int sender) const {
    return g_pProjectData ? g_pProjectData->GetSender(sender) : nullptr;
}

CSender* CModuleDataLayout::CurSender() const {
    return g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
}

// Index 0 without a project does no harm to the port queries, since they find no current sender
// and stop there.
int CModuleDataLayout::CurPortIndex() const {
    return g_pProjectData ? g_pProjectData->GetCurPortIndex() : 0;
}

// ---- ports ----

int CModuleDataLayout::GetPortCount(int sender) {
    CSender* s = Sender(sender);
    // An unknown sender and a count below 1 both give 4, so the result is at least 1.
    if (!s) return 4;
    int count = s->GetPortCount();
    // An offline sender that backs up another shows as many ports as its main.
    if (g_pSenderLogic && !g_pSenderLogic->IsSenderOnline(sender)) {
        // The first port that backs up a different sender still found in the project decides. An
        // offline sender with 4 ports whose port 0 backs up a main with 16 reports 16. Links
        // inside the same sender and ids no longer in the project are passed over.
        for (int i = 0; i < s->GetPortCount() && i < SENDER_PORT_SLOTS; ++i) {
            const CPort* p = s->GetPort(i);
            if (!p || !p->m_bBackupDest || p->m_backupSrcSenderId == s->GetId()) continue;
            const int src = g_pProjectData->GetScIndexByID(p->m_backupSrcSenderId);
            if (src < 0) continue;
            count = g_pProjectData->GetSender(src)->GetPortCount();
            break;
        }
    }
    return count < 1 ? 4 : count;
}

int CModuleDataLayout::GetCurSenderPortCount() {
    return GetPortCount(g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1);
}

CPort* CModuleDataLayout::GetPort(int sender, int port) {
    CSender* s = Sender(sender);
    // The limit is the count from GetPortCount, which for an offline backup sender can exceed the
    // sender's own. Callers therefore test the result for null.
    if (!s || port < 0 || port >= GetPortCount(sender)) return nullptr;
    return s->GetPort(port);
}

CPort* CModuleDataLayout::GetCurSenderPort(int port) {
    if (!CurSender()) return nullptr;
    return GetPort(g_pProjectData->GetCurSenderIndex(), port);
}

CPort* CModuleDataLayout::GetCurPort() {
    return GetCurSenderPort(CurPortIndex());
}

// The source index is compared with the port count of the sender that holds the backup port,
// whichever sender the link names. With 4 ports, indices 0 to 3 are valid and 4 is stale.
bool CModuleDataLayout::BackupLinkValid(int sender, const CPort* port) {
    return port->m_backupSrcPortIndex >= 0 && port->m_backupSrcPortIndex < GetPortCount(sender);
}

// A stale link (its source port cannot exist) is answered from the port's
// own flags and left in place: queries never change the project, the link
// is dropped as a change of its own by RepairStaleBackupLinks.
bool CModuleDataLayout::IsPortVisible(int sender, int port) {
    CPort* p = GetPort(sender, port);
    if (!p) return false;
    // Visibility follows the link only inside the same sender. A port that backs up another sender
    // answers with its own flag, unlike in IsPortLocked.
    if (p->m_bBackupDest && BackupLinkValid(sender, p) &&
        p->m_backupSrcSenderId == Sender(sender)->GetId()) {
        const CPort* src = Sender(sender)->GetPort(p->m_backupSrcPortIndex);
        if (src) return src->m_bVisible;
    }
    return p->m_bVisible;
}

bool CModuleDataLayout::IsCurSenderPortVisible(int port) {
    if (!CurSender()) return false;
    return IsPortVisible(g_pProjectData->GetCurSenderIndex(), port);
}

bool CModuleDataLayout::IsCurPortVisible() {
    return IsCurSenderPortVisible(CurPortIndex());
}

// The source's flag is read directly, so the lock is followed for one step and not along a chain
// of backups. Inside one sender the linked port index counts; across senders it is the port with
// the same index.
bool CModuleDataLayout::IsPortLocked(int sender, int port) {
    CPort* p = GetPort(sender, port);
    if (!p) return false;
    if (p->m_bBackupDest && BackupLinkValid(sender, p)) {
        CSender* s = Sender(sender);
        if (p->m_backupSrcSenderId == s->GetId()) {
            const CPort* src = s->GetPort(p->m_backupSrcPortIndex);
            if (src) return src->IsFlagLock();
        } else {
            const int other = g_pProjectData->GetScIndexByID(p->m_backupSrcSenderId);
            CSender* o = Sender(other);
            // The same-index port of the main sender; a main without that
            // port leaves the port's own lock in force.
            const CPort* src = o ? o->GetPort(port) : nullptr;
            if (src) return src->IsFlagLock();
        }
    }
    return p->IsFlagLock();
}

bool CModuleDataLayout::IsCurSenderPortLocked(int port) {
    if (!CurSender()) return false;
    return IsPortLocked(g_pProjectData->GetCurSenderIndex(), port);
}

bool CModuleDataLayout::IsCurPortLocked() {
    return IsCurSenderPortLocked(CurPortIndex());
}

// A port with a stale link does not count as a backup, although its flag stays set until the
// repair.
bool CModuleDataLayout::IsPortBackupDest(int sender, int port) {
    CPort* p = GetPort(sender, port);
    return p && p->m_bBackupDest && BackupLinkValid(sender, p);
}

bool CModuleDataLayout::IsCurSenderPortBackupDest(int port) {
    if (!CurSender()) return false;
    return IsPortBackupDest(g_pProjectData->GetCurSenderIndex(), port);
}

bool CModuleDataLayout::IsCurPortBackupDest() {
    return IsCurSenderPortBackupDest(CurPortIndex());
}

// Clears the backup flag of each port whose link is out of range and returns how many were
// cleared. The stored source ids stay as they were.
int CModuleDataLayout::RepairStaleBackupLinks() {
    if (!g_pProjectData) return 0;
    int dropped = 0;
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        CSender* s = g_pProjectData->GetSender(i);
        if (!s) continue;
        // The limit is evaluated again on each pass because clearing a flag can change what
        // GetPortCount returns for an offline sender.
        for (int j = 0; j < GetPortCount(i) && j < SENDER_PORT_SLOTS; ++j) {
            CPort* p = s->GetPort(j);
            if (!p || !p->m_bBackupDest || BackupLinkValid(i, p)) continue;
            p->m_bBackupDest = false;
            ++dropped;
        }
    }
    // The change is reported once for the whole run, and not at all when nothing was dropped.
    if (dropped > 0 && g_pRuntimeData && g_pRuntimeData->GetUndoRedoInfo())
        g_pRuntimeData->GetUndoRedoInfo()->PrjModify();
    return dropped;
}

// ---- enabling ----

bool CModuleDataLayout::IsConnectionModifyEnable() {
    // The lock is not part of this test, so a locked, visible port that is no backup still allows
    // its connections to change. Without a current port the visibility test makes the result
    // false.
    return !IsCurPortBackupDest() && IsCurPortVisible();
}

bool CModuleDataLayout::IsTileInfoModifyEnable() {
    return !IsCurPortLocked() && !IsCurPortBackupDest() && IsCurPortVisible();
}

bool CModuleDataLayout::IsAutoConnectionEnable() {
    if (!IsConnectionModifyEnable()) return false;
    CSender* s = CurSender();
    if (!s) return false;
    CTileSet all, selected;
    s->GetTileSet(all);
    all.GetSelTileSet(selected, enLayoutDesignDlg);
    // An empty selection or a single locked tile in it is enough to refuse.
    if (selected.GetCount() == 0 || selected.ExistTileIsLock()) return false;
    // Missing runtime data counts as the normal mode.
    const EnSpecialOpType op = g_pRuntimeData ? g_pRuntimeData->GetSpecialOpType() : eSot_Normal;
    return op == eSot_Normal || op == eSot_SingleCabinet || op == eSot_Rotate;
}

// Needs an unlocked port as well as a usable selection, since IsAutoConnectionEnable looks only at
// the tiles' locks.
bool CModuleDataLayout::IsSelTileSizeModifyEnable() {
    return IsTileInfoModifyEnable() && IsAutoConnectionEnable();
}

// ---- selection summaries ----

bool CModuleDataLayout::GetSelTilesetInfo(unsigned int& count, QPoint& position, QRect& rect) {
    // Reports the number of selected tiles, their rectangle and their position, and returns true
    // even when nothing is selected.
    CSender* s = CurSender();
    CTileSet all, work;
    if (s) s->GetTileSet(all);
    // On a backup port work stays empty, so the count is 0 whatever is selected.
    if (all.GetCount() > 0 && !IsCurPortBackupDest()) all.GetSelTileSet(work, enLayoutDesignDlg);
    count = unsigned(work.GetCount());
    rect = work.GetBound();
    if (g_pConfigData && g_pConfigData->IsEnableRotate() && work.GetCount() > 0) {
        QUuid group;
        // Counts tiles from the front until the group id changes. With groups A, A, B it stops at
        // 2 of 3, and the plain bound is kept.
        int run = 0;
        for (int i = 0; i < work.GetCount(); ++i) {
            CTile* t = work.GetTile(i);
            assert(t && "pTile");
            if (group.isNull()) group = t->GetGroupId();
            if (t->GetGroupId() != group) break;
            ++run;
        }
        SRotateParam param;
        if (work.GetCount() > 1 && run == work.GetCount() && !group.isNull()) {
            CPort* port = GetCurPort();
            CTileGroup* top = nullptr;
            // The group's own rotation applies only when all its tiles on the current port are
            // selected. Otherwise the current rotation of the runtime data is used.
            if (port && port->m_portProject.GetTileSet()->GetCountInGroup(group) == work.GetCount())
                top = port->m_portProject.GetTileGroupSet()->GetDirectGroupBySubID(group);
            if (top && top->GetRotateParam()) {
                param = *top->GetRotateParam();
            } else if (g_pRuntimeData) {
                g_pRuntimeData->GetCurRotateParam(&param, nullptr);
            }
            // A QRect built from two points includes its right and bottom edges, hence the minus
            // 1: left 10 and width 128 give right 137, and width() is 128 again.
            rect = QRect(QPoint(int(param.m_LeftTop.x()), int(param.m_LeftTop.y())),
                         QPoint(int(param.m_LeftTop.x() + param.m_Width - 1),
                                int(param.m_LeftTop.y() + param.m_Height - 1)));
        } else if (work.GetCount() == 1) {
            CTile* t = work.GetTile(0);
            int left = rect.left(), top = rect.top();
            const int show = g_pRuntimeData ? g_pRuntimeData->GetRotateShowPoint() : -1;
            // For show points 0 to 3 the rectangle starts at the origin and carries only the size.
            if (show >= 0 && show <= 3) left = top = 0;
            const SRotateParam* tp = t->GetTileRotateParam();
            // A tile without rotation data gets size 0, which gives an empty rectangle: left 0
            // leads to right -1.
            const double w = tp ? tp->m_Width : 0, h = tp ? tp->m_Height : 0;
            rect = QRect(QPoint(left, top), QPoint(int(left + w - 1), int(top + h - 1)));
        }
    }
    // The pending move is added to the position alone, so rect keeps its place and the two can
    // differ while tiles are being moved.
    position = rect.topLeft();
    QSize offset;
    if (g_pRuntimeData && g_pRuntimeData->GetSelTileMoved(&offset) && IsTileInfoModifyEnable())
        position += QPoint(offset.width(), offset.height());
    return true;
}

bool CModuleDataLayout::GetSelTileInfo(QSize& size, bool& uniform) {
    // A current port implies a current sender, so CurSender() is not tested again below. On this
    // exit the output arguments are left untouched.
    if (!GetCurPort()) return false;
    CTileSet all, selected;
    CurSender()->GetTileSet(all);
    all.GetSelTileSet(selected, enLayoutDesignDlg);
    // No selection, mixed sizes or a locked tile all give size 0 and uniform false, while the
    // function still returns true.
    if (selected.GetCount() > 0 && selected.IsAllSameSize() && !selected.ExistTileIsLock()) {
        size = selected.GetTile(0)->GetSize();
        uniform = true;
    } else {
        size = QSize(0, 0);
        uniform = false;
    }
    return true;
}

// Returns true only when the selection spans several ports, but the list is filled for a single
// port too. Selected tiles on ports 2, 2 and 5 give the list 2, 5 and true; on a backup port the
// list holds just the current port and the result is false.
bool CModuleDataLayout::GetSelectTilePortIndex(QList<int>& ports) {
    ports.clear();
    CSender* s = CurSender();
    if (!s) return false;
    if (IsCurPortBackupDest()) {
        ports.append(CurPortIndex());
        return false;
    }
    // The loop uses the sender's own port count rather than GetPortCount, which may include ports
    // shown on behalf of a main sender.
    for (int i = 0; i < s->GetPortCount() && i < SENDER_PORT_SLOTS; ++i) {
        const CTileSet* tiles = s->GetPort(i)->m_portProject.GetTileSet();
        for (int j = 0; j < tiles->GetCount(); ++j) {
            const CTile* t = tiles->GetTile(j);
            if (t && t->IsSelected(enLayoutDesignDlg) && !ports.contains(t->GetPortIndex()))
                ports.append(t->GetPortIndex());
        }
    }
    return ports.size() > 1;
}

// The tree dialog holds the selection; without it the list is emptied and the result is false.
bool CModuleDataLayout::GetSelSenderArray(QList<int>& senders) {
    if (m_pTreeDlg) return m_pTreeDlg->GetSelSenderArray(senders);
    senders.clear();
    return false;
}

// Stops at the first tile with several receivers, so a false result means that all the sender's
// ports within the slot limit were searched.
bool CModuleDataLayout::SenderHasMultiRcv(int sender) {
    if (!g_pProjectData || sender >= g_pProjectData->GetSenderCount()) return false;
    CSender* s = Sender(sender);
    if (!s || s->GetPortCount() <= 0) return false;
    for (int i = 0; i < s->GetPortCount() && i < SENDER_PORT_SLOTS; ++i) {
        const CTileSet* tiles = s->GetPort(i)->m_portProject.GetTileSet();
        for (int j = 0; j < tiles->GetCount(); ++j) {
            if (tiles->GetTile(j) && tiles->GetTile(j)->IsMultiRcvTile()) return true;
        }
    }
    return false;
}
