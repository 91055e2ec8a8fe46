// The page's own cabinet clipboard: copies of the selected cabinets of the
// current sender with the groups they fill, pasted onto the current port.
#include "LayoutGlobal.h"
#include "ModuleDataLayout.h"
#include "Port.h"
#include "ProjectData.h"
#include "Sender.h"
#include "Tile.h"
#include "TileGroup.h"

using namespace layout;

namespace {
// The clipboard group among `groups` (any depth) with that id, or null.
CTileGroup* FindIn(CTileGroupSet& groups, const QUuid& id) {
    // Searching at any depth matters because SelectTilesToClipboard moves groups under each other
    // while it is still looking up parents.
    return groups.GetSubGroupBySubID(id);
}
}  // namespace

// Leaves m_bClipboardCut alone: it is read only by a paste from a valid clipboard, and
// SelectTilesToClipboard sets it anew before the clipboard becomes valid.
void CModuleDataLayout::ClearClipboard() {
    m_clipboardGroups.DeleteAll();
    m_clipboardTiles.DeleteAllTiles();
    m_clipboardTiles.SetOwnerShip(true);
    m_bClipboardValid = false;
}

// The pointer leads into this module and is not the caller's to delete. Its content goes with the
// next copy, or with the paste that follows a cut.
CTileSet* CModuleDataLayout::GetTileSetClipboard() {
    return m_bClipboardValid ? &m_clipboardTiles : nullptr;
}

CTileGroupSet* CModuleDataLayout::GetTileGroupSetClipboard() {
    return m_bClipboardValid ? &m_clipboardGroups : nullptr;
}

// Copies the selection of all ports of the current sender. A cut removes nothing from the project
// here; it is only recorded, and limits the clipboard to one paste.
bool CModuleDataLayout::SelectTilesToClipboard(bool cut, bool withoutGroups) {
    CSender* s = CurSender();
    CTileSet all, selected;
    if (s) {
        s->GetTileSet(all);
        all.GetSelTileSet(selected, enLayoutDesignDlg);
    }
    // Comes before the test for an empty selection, so copying with nothing selected also discards
    // the earlier content.
    ClearClipboard();
    // Also covers a missing sender, since the selection is then empty; the code below may use s
    // without another test.
    if (selected.GetCount() == 0) return false;
    m_bClipboardCut = cut;

    if (!withoutGroups) {
        // Groups with a cabinet outside the selection are left behind; their
        // cabinets paste without a group.
        QList<QUuid> ids;
        s->GetAllGroupsFromTileSet(ids, selected);
        s->RemoveGroupWhenTileOut(ids, selected);
        CTileGroupSet senderGroups;
        s->GetTileGroupSet(senderGroups);
        // The groups are first copied flat, each with its old id and parent id. The nesting is
        // rebuilt afterwards, when every possible parent is present.
        for (const QUuid& id : ids) {
            const CTileGroup* src = senderGroups.GetSubGroupBySubID(id);
            if (!src) continue;
            auto* g = new CTileGroup;
            g->SetID(src->GetID());
            g->SetParentGroupID(src->GetParentGroupID());
            g->SetRotateParam(src->GetRotateParam());
            m_clipboardGroups.AddGroup(g, true);
        }
        // The gathered set holds the sender's own groups, so they are let go here, not deleted.
        senderGroups.RemoveAll();

        // Rebuild the nesting among the copied groups.
        for (int i = m_clipboardGroups.GetDirectCount() - 1; i >= 0; --i) {
            // The index runs downwards because a group that finds its parent leaves the direct
            // list; the lower indices still to be visited do not shift.
            CTileGroup* g = m_clipboardGroups.GetDirectGroupByDirIndex(i);
            if (!g || g->GetParentGroupID().isNull()) continue;
            const QUuid parent = g->GetParentGroupID();
            CTileGroup* found = nullptr;
            for (int k = 0; k < m_clipboardGroups.GetDirectCount() && !found; ++k) {
                CTileGroup* other = m_clipboardGroups.GetDirectGroupByDirIndex(k);
                if (!other || other == g) continue;
                if (other->GetID() == parent) {
                    found = other;
                } else {
                    // The parent may already have been moved under another group. With the direct
                    // list C, B, A, where A holds B and B holds C, B moves under A first; C then
                    // finds B only by looking inside A.
                    found = FindIn(*other->GetSubGroupSet(), parent);
                }
            }
            if (found) {
                m_clipboardGroups.RemoveDirectGroup(i);
                found->GetSubGroupSet()->AddGroup(g, true);
            } else {
                // The parent was not copied, so this group becomes a top-level one instead of
                // naming a parent the clipboard lacks.
                g->SetParentGroupID(QUuid());
            }
        }
    }

    for (int i = 0; i < selected.GetCount(); ++i) {
        // Own copies, so later edits or deletions on the ports do not reach the clipboard.
        if (const CTile* t = selected.GetTile(i)) m_clipboardTiles.AddTile(new CTile(*t));
    }
    m_bClipboardValid = true;
    return true;
}

// Puts copies on the current port and leaves them as its only selection. Each failure is detected
// before the port is changed.
bool CModuleDataLayout::ClipboardPaste(bool withoutGroups) {
    CPort* port = GetCurPort();
    if (!m_bClipboardValid || !port) return false;
    CTileSet* tiles = port->m_portProject.GetTileSet();
    CTileGroupSet* groups = port->m_portProject.GetTileGroupSet();
    // Exactly 1024 is allowed: 1000 cabinets on the port accept 24 more, while 25 refuse the whole
    // paste.
    if (tiles->GetCount() + m_clipboardTiles.GetCount() > LAYOUT_PORT_TILE_LIMIT) return false;

    CTileSet numbered;
    tiles->GetTileSetNumberedNormalization(numbered);
    // Taken before anything is added: the pasted connections continue after the cabinets already
    // numbered on the port.
    const int n = numbered.GetCount();
    tiles->UnSelectAll(enLayoutDesignDlg);
    groups->CancelAllSelect(enLayoutDesignDlg);

    // Collects old and new id of each renamed group. It is filled before the cabinets are copied,
    // as they need it to follow their groups.
    QList<SGuidCompare> renamed;
    if (!withoutGroups) {
        for (int i = 0; i < m_clipboardGroups.GetDirectCount(); ++i) {
            const CTileGroup* g = m_clipboardGroups.GetDirectGroupByDirIndex(i);
            if (!g) continue;
            // The copy takes the new ids; the clipboard keeps its own for
            // the next paste.
            auto* copy = new CTileGroup(*g);
            copy->ModifyIDAndRecord(renamed);
            groups->AddGroup(copy, true);
        }
    }

    CSender* s = CurSender();
    const int portIndex = CurPortIndex();
    for (int i = 0; i < m_clipboardTiles.GetCount(); ++i) {
        const CTile* src = m_clipboardTiles.GetTile(i);
        if (!src) continue;
        auto* t = new CTile(*src);
        t->SetSelected(false, enLayoutDesignDlg, -1);
        // The copies still carry the port and sender they were taken from, so both are rewritten
        // for the target.
        t->SetPortIndex(portIndex);
        t->SetSenderId(s->GetId());
        if (withoutGroups) t->SetGroupId(QUuid());
        if (!t->GetGroupId().isNull()) {
            // Stays null if the cabinet's group was not copied; the cabinet then pastes loose
            // rather than with the id of a group it does not belong to here.
            QUuid mapped;
            for (const SGuidCompare& pair : renamed) {
                if (pair.oldId == t->GetGroupId()) {
                    mapped = pair.newId;
                    break;
                }
            }
            t->SetGroupId(mapped);
        }
        // -1 marks a cabinet without a connection and is kept. With 3 numbered cabinets on the
        // port, the first clipboard cabinet gets index 3 if it was connected.
        if (t->GetConnectionIndex() != -1) t->SetConnectionIndex(n + i, nullptr);
        t->SetSelected(true, enLayoutDesignDlg, -1);
        tiles->AddTile(t);
    }
    // After a cut the clipboard is used up; after a copy it can be pasted again, with new group
    // ids each time.
    if (m_bClipboardCut) ClearClipboard();
    return true;
}
