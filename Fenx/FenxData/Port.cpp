/*
 * Copies and compares port state, keeps the backup link consistent and works out which tile set a
 * port shows. Copy construction, assignment and the public copy all end in Copy, while LayoutCopy
 * and UndoRedoCopy take over narrower parts. Both ways of reading the shown tiles go through
 * ShownSource, which follows the backup link to another port, and both normalise the set they
 * find.
 */
#include "Port.h"

#include "DataAccess.h"
#include "Sender.h"
#include "Tile.h"

CPort::CPort(const CPort& other) {
    CopyFields(other);
}

CPort& CPort::operator=(const CPort& other) {
    if (this != &other) CopyFields(other);
    return *this;
}

void CPort::CopyFields(const CPort& other) {
    Copy(other, false);
}

// Lock, visibility and area are not taken over: an assigned port keeps its own, and a
// copy-constructed one starts with the defaults in the header. With keepLayout the tiles and
// groups stay as well.
bool CPort::Copy(const CPort& other, bool keepLayout) {
    if (this == &other) return true;
    m_senderId = other.m_senderId;
    m_portIndex = other.m_portIndex;
    m_bBackupDest = other.m_bBackupDest;
    m_backupSrcSenderId = other.m_backupSrcSenderId;
    m_backupSrcIP = other.m_backupSrcIP;
    m_backupSrcPortIndex = other.m_backupSrcPortIndex;
    m_portColor = other.m_portColor;
    if (!keepLayout) m_portProject = other.m_portProject;
    return true;
}

bool CPort::LayoutCopy(const CPort& other) {
    m_portProject = other.m_portProject;
    return true;
}

// Identity and layout are taken over only if both sides agree on being a backup or not; otherwise
// the layout is emptied and the other fields stay.
void CPort::UndoRedoCopy(const CPort& record) {
    if (this == &record) return;
    if (m_bBackupDest == record.m_bBackupDest) {
        m_senderId = record.m_senderId;
        m_portIndex = record.m_portIndex;
        m_portProject = record.m_portProject;
    } else {
        m_portProject.ClearAllTiles();
    }
}

bool CPort::BeSameAs(CPort& other) {
    return m_senderId == other.m_senderId && m_portIndex == other.m_portIndex &&
           m_bBackupDest == other.m_bBackupDest &&
           m_backupSrcSenderId == other.m_backupSrcSenderId &&
           m_backupSrcIP == other.m_backupSrcIP &&
           m_backupSrcPortIndex == other.m_backupSrcPortIndex &&
           m_portProject == other.m_portProject;
}

void CPort::SetSenderIdAndPortIndex(const QUuid& senderId, int portIndex) {
    m_senderId = senderId;
    m_portIndex = portIndex;
}

bool CPort::SetBeBackupDest(const QUuid& senderId, int portIndex) {
    m_bBackupDest = true;
    m_backupSrcSenderId = senderId;
    m_backupSrcPortIndex = portIndex;
    // A link by sender id and a link by address exclude each other, so each setter blanks the
    // field of the other.
    m_backupSrcIP = 0;
    return true;
}

bool CPort::SetBeBackupDestIP(unsigned int address, int portIndex) {
    // Zero marks the absence of an address link, so it is refused before any field changes.
    if (address == 0) return false;
    m_bBackupDest = true;
    m_backupSrcSenderId = QUuid();
    m_backupSrcPortIndex = portIndex;
    m_backupSrcIP = address;
    return true;
}

bool CPort::SetVisible(bool on) {
    const bool changed = m_bVisible != on;
    m_bVisible = on;
    return changed;
}

bool CPort::SetFlagLock(bool on) {
    const bool changed = m_bLock != on;
    m_bLock = on;
    return changed;
}

// The link is followed one step only: the layout of the source port is returned even if that port
// is a backup itself. A null sender or port gives null.
CTileSet* CPort::ShownSource() {
    if (!m_bBackupDest) return m_portProject.GetTileSet();
    CSender* sender = DataSenderById(m_backupSrcSenderId);
    CPort* port = sender ? sender->GetPort(m_backupSrcPortIndex) : nullptr;
    return port ? port->m_portProject.GetTileSet() : nullptr;
}

void CPort::GetPortTileSetOrBackupSrc(CTileSet& out) {
    CTileSet* source = ShownSource();
    // Emptying the port's own set or the source itself would delete the
    // cabinets it owns; such a call is left without effect.
    if (&out == m_portProject.GetTileSet() || &out == source) return;
    // The set is emptied under its old ownership and only then made non-owning, because the tiles
    // added below still belong to the source port.
    out.DeleteAllTiles();
    out.SetOwnerShip(false);
    if (!source) return;
    source->TileSetNormalization();
    for (int i = 0; i < source->GetCount(); ++i) {
        CTile* t = source->GetTile(i);
        if (!t) break;
        out.AddTile(t);
    }
}

CTileSet* CPort::GetPortTileSetOrBackupSrc() {
    CTileSet* source = ShownSource();
    if (source) source->TileSetNormalization();
    return source;
}
