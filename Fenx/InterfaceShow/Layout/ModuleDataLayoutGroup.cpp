// Grouping, ungrouping and deleting the cabinets of the current port.
#include <climits>

#include "LayoutGlobal.h"
#include "ModuleDataLayout.h"
#include "Port.h"
#include "ProjectData.h"
#include "Sender.h"
#include "Tile.h"
#include "TileGroup.h"

using namespace layout;

namespace {
// The selection of a port split into loose tiles and the groups it touches
// (with their ancestors).
struct SSelectionGroups {
    // Together, loose and grouped make up this set.
    CTileSet selected;
    CTileSet loose;
    CTileSet grouped;
    // May hold nested groups next to their parents, so its length is not the number of separate
    // groups; GetGroupCountWithoutParent is used for that.
    QList<QUuid> touched;
};

// The caller passes an empty SSelectionGroups. The touched ids come from the grouped part only, so
// that part has to be filled first.
void SplitSelection(CPortProject& project, SSelectionGroups& out) {
    project.GetTileSet()->GetSelTileSet(out.selected, enLayoutDesignDlg);
    out.selected.GetTileSetUngrouped(out.loose);
    out.selected.GetTileSetGrouped(out.grouped);
    project.GetAllGroupsFromTileSet(out.touched, out.grouped);
}
}  // namespace

// Grouping needs at least two units, where a loose cabinet is one and a top group is one whatever
// its size. Three cabinets of a single group give 0 + 1 and are refused; with one loose cabinet
// added it is 1 + 1 and allowed.
bool CModuleDataLayout::SelectedCanGrouped() {
    CPort* port = GetCurPort();
    if (!port || port->IsFlagLock()) return false;
    SSelectionGroups sel;
    SplitSelection(port->m_portProject, sel);
    if (sel.selected.GetCount() < 2) return false;
    const int tops =
        port->m_portProject.GetTileGroupSet()->GetGroupCountWithoutParent(sel.touched, nullptr);
    return sel.loose.GetCount() + tops > 1;
}

// Allowed only if the selection is exactly one top-level group: no loose cabinet, no partly
// selected group, no second top group. The id is written on success only, and group may be null.
bool CModuleDataLayout::SelectedCanUngrouped(QUuid* group) {
    CPort* port = GetCurPort();
    if (!port || port->IsFlagLock()) return false;
    SSelectionGroups sel;
    SplitSelection(port->m_portProject, sel);
    if (sel.loose.GetCount() > 0 || sel.touched.isEmpty()) return false;
    // RemoveGroupWhenTileOut takes partly selected groups out of the list it is given, so it works
    // on a copy; the full list is still needed for the count below.
    QList<QUuid> whole = sel.touched;
    if (port->m_portProject.RemoveGroupWhenTileOut(whole, sel.grouped)) return false;
    QUuid first;
    if (port->m_portProject.GetTileGroupSet()->GetGroupCountWithoutParent(sel.touched, &first) != 1)
        return false;
    if (group) *group = first;
    return true;
}

// Wraps the selection in one new group and selects it.
bool CModuleDataLayout::CreateGroupSelected() {
    CPort* port = GetCurPort();
    if (!port) return false;
    SSelectionGroups sel;
    SplitSelection(port->m_portProject, sel);
    if (sel.selected.GetCount() < 2) return false;
    QList<QUuid> whole = sel.touched;
    // A partly selected group ends the attempt: groups move whole, so its unselected cabinets
    // would be drawn into the new group.
    if (port->m_portProject.RemoveGroupWhenTileOut(whole, sel.selected)) return false;
    CTileGroup* group = CreateGroup(&sel.loose, sel.touched);
    if (!group) return false;
    const QRect bound = GetRectFromNewGroup(sel.selected);
    SRotateParam param;
    // The new group starts without a rotation in force. Of the values below, only width and height
    // are taken from the cabinets.
    param.m_bValid = false;
    param.m_bShowCenter = false;
    param.m_Center = CPointD(-100, -100);
    param.m_LeftTop = CPointD(-100, -100);
    param.m_Angle = 0;
    param.m_Width = bound.width();
    param.m_Height = bound.height();
    group->SetRotateParam(&param);
    group->SetSelected(enLayoutDesignDlg, true);
    return true;
}

// The new group belongs to the port's top-level set; the returned pointer is only lent. Null means
// no port or no more than one entry to join, and then nothing has been changed.
CTileGroup* CModuleDataLayout::CreateGroup(CTileSet* looseTiles, QList<QUuid> groups) {
    CPort* port = GetCurPort();
    const int loose = looseTiles ? looseTiles->GetCount() : 0;
    if (!port || loose + groups.size() <= 1) return nullptr;
    CTileGroupSet* top = port->m_portProject.GetTileGroupSet();
    auto* group = new CTileGroup;
    for (int i = 0; i < loose; ++i) {
        // Membership is stored in the cabinet as a group id; the cabinet itself stays in the
        // port's tile set.
        if (CTile* t = looseTiles->GetTile(i)) t->SetGroupId(group->GetID());
    }
    // Nested ids find nothing at the top level: they move with their top group.
    for (const QUuid& id : groups) {
        if (!top->GetDirectGroupByDirID(id)) continue;
        // Taken out of the top level before it is added below, so a group is never listed in two
        // sets.
        CTileGroup* sub = top->RemoveDirectGroup(id);
        if (sub) group->GetSubGroupSet()->AddGroup(sub, true);
    }
    group->SetID(group->GetID());
    top->AddGroup(group, true);
    return group;
}

// Needs at least one cabinet: the starting values are reversed extremes that the first cabinet
// replaces, and they give no usable rectangle on their own.
QRect CModuleDataLayout::GetRectFromNewGroup(CTileSet tiles) {
    double left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (int i = 0; i < tiles.GetCount(); ++i) {
        const CTile* t = tiles.GetTile(i);
        if (!t) continue;
        // A rotated cabinet counts with its unrotated rectangle, the one the
        // group's own rotation starts from.
        left = qMin(left, double(t->GetX()));
        top = qMin(top, double(t->GetY()));
        // The corners of a QRect built from two points are inclusive, hence the -1. Cabinets 128
        // wide at x 0 and 128 give left 0 and right 255, so width() is 256.
        right = qMax(right, double(t->GetX()) + t->GetWidth() - 1);
        bottom = qMax(bottom, double(t->GetY()) + t->GetHeight() - 1);
    }
    return QRect(QPoint(int(left), int(top)), QPoint(int(right), int(bottom)));
}

bool CModuleDataLayout::UngroupedSelected() {
    QUuid group;
    if (!SelectedCanUngrouped(&group)) return false;
    return Ungrouped(group);
}

// Dissolves one level only: the subgroups survive and become top-level groups. The id must be that
// of a top-level group; a nested one is not found and returns false.
bool CModuleDataLayout::Ungrouped(QUuid id) {
    CPort* port = GetCurPort();
    if (!port) return false;
    CTileGroupSet* top = port->m_portProject.GetTileGroupSet();
    CTileSet* tiles = port->m_portProject.GetTileSet();
    const int index = top->GetDirectGroupIndex(id);
    if (index < 0) return false;
    CTileGroup* group = top->GetDirectGroupByDirIndex(index);
    if (!group) return false;
    CTileSet members;
    tiles->GetTileSetInGroup(members, id, false);
    members.SetAllNotGroup();
    CTileGroupSet* subs = group->GetSubGroupSet();
    for (int i = 0; i < subs->GetDirectCount(); ++i) {
        CTileGroup* sub = subs->GetDirectGroupByDirIndex(i);
        if (!sub) continue;
        // The old parent is about to be deleted, so the subgroup must stop naming it.
        sub->SetParentGroupID(QUuid());
        top->AddGroup(sub, true);
    }
    // The subgroups now belong to the top level. They are released here first, so that deleting
    // the group does not take them along.
    subs->RemoveAll();
    // The index is looked up again because the set has been added to since the first lookup.
    top->DeleteDirectGroup(top->GetDirectGroupIndex(id));
    CTileSet selected;
    tiles->GetSelTileSet(selected, enLayoutDesignDlg);
    selected.SelectAll(enLayoutDesignDlg);
    return true;
}

// Works on all ports of the current sender, not just the current one, as the selection may span
// several.
bool CModuleDataLayout::DeleteSelectedTiles() {
    CSender* s = CurSender();
    if (!s) return false;
    CTileSet all, selected;
    s->GetTileSet(all);
    all.GetSelTileSet(selected, enLayoutDesignDlg);
    if (all.GetCount() == 0 || selected.GetCount() == 0) return false;
    for (int i = all.GetCount() - 1; i >= 0; --i) {
        CTile* t = all.GetTile(i);
        if (!t || !t->IsSelected(enLayoutDesignDlg)) continue;
        CPort* port = s->GetPort(t->GetPortIndex());
        // The gathered set only lists the cabinets; deletion goes through the port that holds
        // them. Entries already deleted remain in the list but are not visited again.
        if (port) port->m_portProject.GetTileSet()->DeleteTile(t);
    }
    // Has to follow the deletion, because groups are judged by the cabinets they still hold.
    DeleteInvalidGroup();
    return true;
}

// True means the ports were gone through, not that a group was deleted; false comes only without a
// current sender.
bool CModuleDataLayout::DeleteInvalidGroup() {
    CSender* s = CurSender();
    if (!s) return false;
    for (int i = 0; i < s->GetPortCount() && i < SENDER_PORT_SLOTS; ++i) {
        CPort* port = s->GetPort(i);
        if (port)
            DeleteInvalidGroupLoop(&port->m_portProject, port->m_portProject.GetTileGroupSet());
    }
    return true;
}

// A group stays as long as it or a group below it holds a cabinet. If G has an empty subgroup A
// and a subgroup B with 2 cabinets, G counts 2 and is entered, A is deleted and B stays.
bool CModuleDataLayout::DeleteInvalidGroupLoop(CPortProject* portProject, CTileGroupSet* groups) {
    if (!portProject || !groups) return false;
    // Runs backwards because a deletion shifts the indices after it.
    for (int i = groups->GetDirectCount() - 1; i >= 0; --i) {
        CTileGroup* g = groups->GetDirectGroupByDirIndex(i);
        if (!g) continue;
        CTileSet tiles;
        portProject->GetTileSetInGroupRecursive(tiles, g->GetID());
        if (tiles.GetCount() > 0) {
            DeleteInvalidGroupLoop(portProject, g->GetSubGroupSet());
        } else {
            // Nothing at any depth holds a cabinet, so the whole branch goes and needs no
            // recursion of its own.
            groups->DeleteGroupRecursive(i);
        }
    }
    return true;
}
