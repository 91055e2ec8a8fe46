/*
 * Answers project queries either from the open project or from copied senders, with m_bCopy
 * choosing the source on each call. Snapshot builds on Live, so the current sender, current port
 * and move state are captured once in both modes. GetScIndexByID and PortTilesOrSource go through
 * GetSender and so work in either mode.
 */
#include "LayoutProject.h"

#include "DevlogicGlobal.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"

std::unique_ptr<CLayoutProject> CLayoutProject::Live() {
    std::unique_ptr<CLayoutProject> p(new CLayoutProject);
    if (g_pProjectData) {
        p->m_curSender = g_pProjectData->GetCurSenderIndex();
        p->m_curPort = g_pProjectData->GetCurPortIndex();
    }
    if (g_pRuntimeData) p->m_bMoved = g_pRuntimeData->GetSelTileMoved(&p->m_moveOffset);
    return p;
}

std::unique_ptr<CLayoutProject> CLayoutProject::Snapshot() {
    std::unique_ptr<CLayoutProject> p = Live();
    p->m_bCopy = true;
    if (g_pProjectData) {
        for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
            // A null source sender still gets a default-built copy, so index i here stays index i
            // in the project.
            std::unique_ptr<CSender> copy(new CSender);
            if (const CSender* s = g_pProjectData->GetSender(i)) copy->CopySender(*s);
            p->m_copies.push_back(std::move(copy));
        }
    }
    return p;
}

// Defined here because the header only declares CSender, and deleting the copies needs the
// complete type.
CLayoutProject::~CLayoutProject() = default;

int CLayoutProject::GetSenderCount() const {
    // The flag decides, not the size: a snapshot of an empty project reports 0 senders instead of
    // turning to the open one.
    if (m_bCopy) return int(m_copies.size());
    return g_pProjectData ? g_pProjectData->GetSenderCount() : 0;
}

CSender* CLayoutProject::GetSender(int index) const {
    if (m_bCopy)
        return index >= 0 && index < int(m_copies.size()) ? m_copies[size_t(index)].get() : nullptr;
    return g_pProjectData ? g_pProjectData->GetSender(index) : nullptr;
}

int CLayoutProject::GetScIndexByID(const QUuid& id) const {
    for (int i = 0; i < GetSenderCount(); ++i)
        if (GetSender(i) && GetSender(i)->GetId() == id) return i;
    return -1;
}

bool CLayoutProject::MatchSrcBackup(int sender, int port, int& pairSender, int& pairPort,
                                    bool& isBackup) const {
    if (!m_bCopy) {
        if (!g_pProjectData) return false;
        return g_pProjectData->MatchSrcBackup(sender, port, pairSender, pairPort, isBackup);
    }
    pairSender = pairPort = -1;
    isBackup = false;
    const CSender* s = GetSender(sender);
    if (!s || port < 0 || port >= s->GetPortCount()) return false;
    const CPort* p = s->GetPort(port);
    if (!p) return false;
    // A destination names its source itself. The result is true even when that source sender is
    // not found, so pairSender can be -1 and callers must test it.
    if (p->m_bBackupDest) {
        isBackup = true;
        pairSender = GetScIndexByID(p->m_backupSrcSenderId);
        pairPort = p->m_backupSrcPortIndex;
        return true;
    }
    // A source port does not know its backup, so the senders are searched for a port pointing back
    // here; the first match wins.
    for (int i = 0; i < GetSenderCount(); ++i) {
        const CSender* t = GetSender(i);
        for (int j = 0; t && j < t->GetPortCount() && j < SENDER_PORT_SLOTS; ++j) {
            if (i == sender && j == port) continue;
            const CPort* q = t->GetPort(j);
            if (q && q->m_bBackupDest && q->m_backupSrcSenderId == s->GetId() &&
                q->m_backupSrcPortIndex == port) {
                pairSender = i;
                pairPort = j;
                return true;
            }
        }
    }
    return false;
}

bool CLayoutProject::SelTileMoved(QSize* offset) const {
    if (m_bMoved && offset) *offset = m_moveOffset;
    return m_bMoved;
}

CTileSet* CLayoutProject::PortTilesOrSource(int sender, int port) const {
    CSender* s = GetSender(sender);
    CPort* p = s ? s->GetPort(port) : nullptr;
    if (!p) return nullptr;
    CTileSet* tiles = p->m_portProject.GetTileSet();
    // A backup port never falls back to its own tiles: a missing source gives null.
    if (p->m_bBackupDest) {
        CSender* src = GetSender(GetScIndexByID(p->m_backupSrcSenderId));
        CPort* sp = src ? src->GetPort(p->m_backupSrcPortIndex) : nullptr;
        tiles = sp ? sp->m_portProject.GetTileSet() : nullptr;
    }
    // Normalises in place, so in live mode this changes the open project's tile set.
    if (tiles) tiles->TileSetNormalization();
    return tiles;
}
