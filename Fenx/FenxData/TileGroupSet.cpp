/*
 * Keeps a list of group pointers and works on the tree below them, as each group has a set of its
 * own. Lookups named direct by index, id or position stay in this list; the others go down depth
 * first. Adding hands a pointer over and removing hands it back undeleted, while copying clones
 * whole trees. The destructor deletes no group, so the holder of a filled set must run a deleting
 * call before the set goes.
 */
#include "TileGroupSet.h"

#include "TileGroup.h"
#include "TileSet.h"

CTileGroupSet::CTileGroupSet(const CTileGroupSet& other) {
    for (const CTileGroup* g : other.m_groups) {
        if (g) m_groups.append(new CTileGroup(*g));
    }
}

CTileGroupSet& CTileGroupSet::operator=(const CTileGroupSet& other) {
    if (this == &other) return *this;
    // Copy first: other may live below one of the groups about to go.
    QList<CTileGroup*> copies;
    for (const CTileGroup* g : other.m_groups) {
        if (g) copies.append(new CTileGroup(*g));
    }
    DeleteAll();
    m_groups = copies;
    return *this;
}

bool CTileGroupSet::operator==(const CTileGroupSet& other) const {
    if (this == &other) return true;
    return SamePointees(m_groups, other.m_groups);
}

void CTileGroupSet::DeleteAll() {
    // The sub-sets are emptied before their groups are deleted: deleting a group frees its set
    // object but not the groups listed in it.
    for (int i = m_groups.size() - 1; i >= 0; --i) {
        if (m_groups[i]) m_groups[i]->GetSubGroupSet()->DeleteAll();
    }
    qDeleteAll(m_groups);
    m_groups = QList<CTileGroup*>();
}

CTileGroup* CTileGroupSet::GetDirectGroupByDirIndex(int index) const {
    if (index < 0 || index >= m_groups.size()) return nullptr;
    return m_groups[index];
}

CTileGroup* CTileGroupSet::GetDirectGroupByDirID(const QUuid& id) const {
    const int index = GetDirectGroupIndex(id);
    return index < 0 ? nullptr : m_groups[index];
}

int CTileGroupSet::GetDirectGroupIndex(const QUuid& id) const {
    for (int i = 0; i < m_groups.size(); ++i) {
        if (m_groups[i] && m_groups[i]->GetID() == id) return i;
    }
    return -1;
}

CTileGroup* CTileGroupSet::GetSubGroupBySubID(const QUuid& id) const {
    for (CTileGroup* g : m_groups) {
        if (!g) continue;
        if (g->GetID() == id) return g;
        CTileGroup* below = g->GetSubGroupSet()->GetSubGroupBySubID(id);
        if (below) return below;
    }
    return nullptr;
}

// Returns the member of this list that is the wanted group or has it somewhere below. With A
// holding B and B holding C, asking for C gives A, where GetSubGroupBySubID gives C.
CTileGroup* CTileGroupSet::GetDirectGroupBySubID(const QUuid& id) const {
    for (CTileGroup* g : m_groups) {
        if (!g) continue;
        if (g->GetID() == id || g->GetSubGroupSet()->GetSubGroupBySubID(id)) return g;
    }
    return nullptr;
}

// Appends to the list without clearing it, each group ahead of everything below it. The result
// counts this call's additions: A with sub-groups B and C gives 3.
int CTileGroupSet::GetGroupListRecursive(QList<CTileGroup*>& list) const {
    int n = 0;
    for (CTileGroup* g : m_groups) {
        if (!g) continue;
        list.append(g);
        n += 1 + g->GetSubGroupSet()->GetGroupListRecursive(list);
    }
    return n;
}

// Counts visited groups, not map entries: two groups with one id count twice, but the later one
// replaces the earlier in the map.
int CTileGroupSet::GetGroupListRecursive(QMap<QUuid, CTileGroup*>& map) const {
    int n = 0;
    for (CTileGroup* g : m_groups) {
        if (!g) continue;
        map.insert(g->GetID(), g);
        n += 1 + g->GetSubGroupSet()->GetGroupListRecursive(map);
    }
    return n;
}

bool CTileGroupSet::AddGroup(CTileGroup* group, bool force) {
    if (!group) return false;
    // Without force, an id present at any depth is refused and the group stays with the caller.
    // With force a repeated id gets in, and lookups by id then return the first one in walk order.
    if (!force && GetSubGroupBySubID(group->GetID())) return false;
    m_groups.append(group);
    return true;
}

CTileGroup* CTileGroupSet::RemoveDirectGroup(int index) {
    if (index < 0 || index >= m_groups.size()) return nullptr;
    return m_groups.takeAt(index);
}

CTileGroup* CTileGroupSet::RemoveDirectGroup(const QUuid& id) {
    const int index = GetDirectGroupIndex(id);
    return index < 0 ? nullptr : m_groups.takeAt(index);
}

bool CTileGroupSet::DeleteDirectGroup(int index) {
    if (index < 0 || index > m_groups.size()) return false;
    if (index == m_groups.size()) return true;
    delete m_groups.takeAt(index);
    return true;
}

bool CTileGroupSet::DeleteGroupRecursive(int index) {
    if (index < 0 || index >= m_groups.size()) return false;
    CTileGroup* g = m_groups[index];
    if (g) {
        CTileGroupSet* subs = g->GetSubGroupSet();
        // Goes from last to first, since each call removes its entry and would shift the indexes
        // still to come.
        for (int i = subs->GetDirectCount() - 1; i >= 0; --i) subs->DeleteGroupRecursive(i);
        delete g;
    }
    m_groups.removeAt(index);
    return true;
}

bool CTileGroupSet::DeleteGroupSelectedRecursive(int index) {
    if (index < 0 || index >= m_groups.size()) return false;
    CTileGroup* g = m_groups[index];
    if (!g) return true;
    CTileGroupSet* subs = g->GetSubGroupSet();
    // A selected group takes its whole sub-tree along, selected or not. An unselected group stays,
    // and only the selected groups below it go.
    if (g->IsSelected(3)) {
        return DeleteGroupRecursive(index);
    }
    for (int i = subs->GetDirectCount() - 1; i >= 0; --i) subs->DeleteGroupSelectedRecursive(i);
    return true;
}

void CTileGroupSet::CancelAllSelect(int page) {
    for (CTileGroup* g : m_groups) {
        if (g) g->SetSelected(page, false);
    }
}

void CTileGroupSet::SelectAll(int page) {
    for (CTileGroup* g : m_groups) {
        if (g) g->SetSelected(page, true);
    }
}

void CTileGroupSet::GetSelTileGroup(QList<CTileGroup*>& list, int page) const {
    list.clear();
    for (CTileGroup* g : m_groups) {
        if (g && g->IsSelected(page)) list.append(g);
    }
}

bool CTileGroupSet::GroupAndParentAddGuidArray(QList<QUuid>& ids, QUuid id) const {
    const CTileGroup* g = GetSubGroupBySubID(id);
    if (!g) return false;
    // Bounded by the depth of the tree; a broken parent chain cannot loop.
    int guard = 0;
    // Climbs from the group to its top ancestor. An id that is already listed is not repeated, but
    // the climb goes on; it ends at a null parent id, at a parent not found in this tree or at a
    // group naming itself.
    while (g && guard++ < 100000) {
        AddGuidToGuidArray(ids, g->GetID());
        if (g->GetParentGroupID().isNull()) break;
        const CTileGroup* parent = GetSubGroupBySubID(g->GetParentGroupID());
        if (parent == g) break;
        g = parent;
    }
    return true;
}

bool CTileGroupSet::AddGuidToGuidArray(QList<QUuid>& ids, QUuid id) const {
    if (ids.contains(id)) return false;
    ids.append(id);
    return true;
}

int CTileGroupSet::GetGroupCountWithoutParent(QList<QUuid>& ids, QUuid* firstTop) const {
    if (ids.isEmpty()) return 0;
    int count = 0;
    QUuid first;
    for (const QUuid& id : ids) {
        const CTileGroup* g = GetSubGroupBySubID(id);
        // One unknown id voids the whole count: the result is 0 and firstTop keeps its value.
        // Otherwise two top groups and one sub-group give 2, with firstTop set to the top group
        // listed first.
        if (!g) return 0;
        if (g->GetParentGroupID().isNull()) {
            if (count == 0) first = g->GetID();
            ++count;
        }
    }
    if (firstTop && count > 0) *firstTop = first;
    return count;
}

void CTileGroupSet::SetOffset(int dx, int dy) {
    for (CTileGroup* g : m_groups) {
        if (g) g->SetOffset(dx, dy);
    }
}

// Shares the pointers instead of cloning, so both sets list the same groups afterwards and only
// one of them may delete them.
void CTileGroupSet::AddFromOther(const CTileGroupSet& other) {
    for (CTileGroup* g : other.m_groups) m_groups.append(g);
}

bool CTileGroupSet::RemoveGroupWhenTileOut(
    QList<QUuid>& ids, const CTileSet& tiles,
    const std::function<void(CTileSet&, const QUuid&)>& tilesOfGroup) const {
    bool removed = false;
    for (int i = ids.size() - 1; i >= 0; --i) {
        const CTileGroup* top = GetDirectGroupBySubID(ids[i]);
        bool drop = !top;
        if (top) {
            CTileSet all;
            tilesOfGroup(all, top->GetID());
            // IsSubset asks whether its argument lies within the set it is called on. The id
            // therefore stays when every tile of the top group is in tiles: a group of tiles 1 and
            // 2 is dropped if tiles has only 1, and a group without tiles stays.
            drop = !tiles.IsSubset(&all);
        }
        if (drop) {
            ids.removeAt(i);
            removed = true;
        }
    }
    return removed;
}

bool CTileGroupSet::GetTilesOfGroups(const CTileSet& from, CTileSet& out) const {
    if (m_groups.isEmpty()) return false;
    for (const CTileGroup* g : m_groups) {
        if (!g) return false;
        // Must append: resetting the output here would wipe the tiles gathered from the groups
        // before.
        from.GetTileSetInGroup(out, g->GetID(), true);
        if (g->GetSubGroupCount() > 0) g->GetSubGroupSet()->GetTilesOfGroups(from, out);
    }
    return true;
}
