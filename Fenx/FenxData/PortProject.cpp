/*
 * Builds, edits, queries and rotates the layout of a port. Tiles and groups live in two separate
 * containers and are tied together only by the group id stored in each tile, so operations that
 * concern both have to visit both. The group queries translate between tile sets and the group
 * tree, and the two SelTile checks decide from grid positions whether the selected block is
 * regular. Rotation turns the records of the tiles first and then those of the groups that
 * GetAllTileGroupIDInTileSet reports.
 */
#include "PortProject.h"

#include <QMap>
#include <cmath>

#include "DataAccess.h"
#include "InterfaceEnumDefine.h"
#include "Tile.h"
#include "TileGroup.h"

namespace {
const double kPi = 3.1415926536;

// Adds the angle to the record and turns its centre and top-left corner about the pivot. c and s
// must be the cosine and sine matching the angle as the caller converts it. One correction by 360
// is enough while the stored angle is within 0 to 360 and the added one within -360 to 360: 350 +
// 20 = 370 becomes 10, and 10 - 30 = -20 becomes 340.
void TurnRecord(SRotateParam* r, CPointD pivot, double angle, double c, double s) {
    double a = r->m_Angle + angle;
    if (a >= 360) {
        a -= 360;
    } else if (a < 0) {
        a += 360;
    }
    r->m_Angle = a;
    // The flag is only ever raised here; a turn that ends at 0 leaves it as it was.
    if (a > 0.0001) r->m_bValid = true;
    r->m_bShowCenter = false;
    auto turn = [&](CPointD p) {
        const double dx = p.x() - pivot.x();
        const double dy = p.y() - pivot.y();
        return CPointD(SnapToWhole(pivot.x() + dx * c - dy * s),
                       SnapToWhole(pivot.y() + dx * s + dy * c));
    };
    r->m_Center = turn(r->m_Center);
    r->m_LeftTop = turn(r->m_LeftTop);
}
}  // namespace

// The tile set of a layout owns its tiles, in contrast to the borrowed sets that the queries below
// fill.
CPortProject::CPortProject() {
    m_tileSet.SetOwnerShip(true);
}

CPortProject::CPortProject(const CPortProject& other)
    : m_tileSet(other.m_tileSet), m_tileGroupSet(other.m_tileGroupSet) {}

CPortProject& CPortProject::operator=(const CPortProject& other) {
    if (this == &other) return *this;
    m_tileSet = other.m_tileSet;
    m_tileGroupSet = other.m_tileGroupSet;
    return *this;
}

CPortProject::~CPortProject() {
    ClearAllTiles();
}

bool CPortProject::operator==(const CPortProject& other) const {
    if (this == &other) return true;
    if (m_tileSet != other.m_tileSet) return false;
    return m_tileGroupSet == other.m_tileGroupSet;
}

void CPortProject::ClearAllTiles() {
    m_tileSet.DeleteAllTiles();
    m_tileGroupSet.DeleteAll();
}

// Adds columns x rows tiles, row by row from the top left, and leaves exactly these selected among
// the tiles. A block of two or more gets a group of its own, while a single tile stays ungrouped
// with a null group id. Counts below 1 are refused.
bool CPortProject::AddTile(const SAddTileInfo& info) {
    if (info.columns < 1 || info.rows < 1) return false;
    CTileGroup* group = nullptr;
    // The product is formed in 64 bits, so large counts cannot overflow in this test.
    if (static_cast<long long>(info.columns) * info.rows >= 2) {
        group = new CTileGroup;
        SRotateParam* r = group->GetRotateParam();
        r->m_bValid = false;
        r->m_bShowCenter = false;
        const int w = info.columns * info.tileWidth;
        const int h = info.rows * info.tileHeight;
        // The group record spans the whole block. With x = 100, three columns and a tile width of
        // 64, w is 192 and the centre lies at 196, while the last column starts at 228 with its
        // own centre at 260.
        r->m_Center = CPointD(info.x + 0.5 * w, info.y + 0.5 * h);
        r->m_LeftTop = CPointD(info.x, info.y);
        r->m_Angle = 0;
        r->m_Width = w;
        r->m_Height = h;
        group->SetSelected(enLayoutDesignDlg, true);
        // The group is registered before any tile is made, so a refusal leaves the tiles and their
        // selection untouched and only the group has to be freed.
        if (!m_tileGroupSet.AddGroup(group, false)) {
            delete group;
            return false;
        }
    }
    m_tileSet.UnSelectAll(enLayoutDesignDlg);
    for (int r = 0; r < info.rows; ++r) {
        for (int c = 0; c < info.columns; ++c) {
            CTile* t = new CTile;
            const int x = info.x + c * info.tileWidth;
            const int y = info.y + r * info.tileHeight;
            // Size first: the canvas clamp of SetX / SetY keeps the whole
            // tile inside by its width and height.
            t->SetWidth(info.tileWidth);
            t->SetHeight(info.tileHeight);
            t->SetX(x);
            t->SetY(y);
            t->SetSenderId(info.senderId);
            t->SetPortIndex(info.portIndex);
            t->SetType(info.tileType);
            t->SetConnectionIndex(-1, nullptr);
            t->SetGroupId(group ? group->GetID() : QUuid());
            t->SetBeginRcvCnnt(-1);
            t->SetBeMultiRcvsTile(info.bMultiRcvTile);
            t->SetBeMultiFixedLine(info.bMultiFixedLine);
            t->SetMultiRcvsOrdered(info.bMultiRcvsOrdered);
            t->SetMultiRcvsSize(info.multiRcvsSize);
            t->SetMultiRcvsLine(info.multiRcvsLine);
            t->SetSelected(true, enLayoutDesignDlg, -1);
            SRotateParam rot;
            rot.m_Center = CPointD(x + 0.5 * info.tileWidth, y + 0.5 * info.tileHeight);
            rot.m_LeftTop = CPointD(x, y);
            rot.m_Width = info.tileWidth;
            rot.m_Height = info.tileHeight;
            *t->GetTileRotateParam() = rot;
            m_tileSet.AddTile(t);
        }
    }
    QString name;
    // The parameter file is recorded only if the tile type is known; an unknown type still counts
    // as a successful add.
    if (DataProductInfo(info.tileType, nullptr, nullptr, &name))
        DataAddParameterFile(name, info.tileType);
    return true;
}

bool CPortProject::DeleteSelectedTileAndGroup() {
    // Running backwards keeps the indexes still to be visited valid when an entry is removed. The
    // same holds for the group loop below.
    for (int i = m_tileSet.GetCount() - 1; i >= 0; --i) {
        CTile* t = m_tileSet.GetTile(i);
        if (t && t->IsSelected(enLayoutDesignDlg)) m_tileSet.DeteleTile(i);
    }
    for (int i = m_tileGroupSet.GetDirectCount() - 1; i >= 0; --i)
        m_tileGroupSet.DeleteGroupSelectedRecursive(i);
    return true;
}

void CPortProject::CancelAllSelected() {
    m_tileSet.UnSelectAll(enLayoutDesignDlg);
    m_tileGroupSet.CancelAllSelect(enLayoutDesignDlg);
}

// Collects the tiles of the group and of everything nested below it. out is not cleared, because
// the recursion adds to the same set; the caller has to pass it empty if it wants this group
// alone. The group's direct tiles are fetched before the id is looked up, so a false result does
// not mean that out was left untouched.
bool CPortProject::GetTileSetInGroupRecursive(CTileSet& out, QUuid id) {
    m_tileSet.GetTileSetInGroup(out, id, true);
    const CTileGroup* g = m_tileGroupSet.GetSubGroupBySubID(id);
    if (!g) return false;
    const CTileGroupSet* subs = g->GetSubGroupSet();
    for (int i = 0; i < subs->GetDirectCount(); ++i) {
        const CTileGroup* sub = subs->GetDirectGroupByDirIndex(i);
        if (!sub) break;
        GetTileSetInGroupRecursive(out, sub->GetID());
    }
    return true;
}

// Accepts top-level groups only: the id of a nested group gives false and an empty set. out is
// made non-owning, since the tiles in it still belong to this layout.
bool CPortProject::GetAllTileSetInFirstGroup(CTileSet& out, QUuid id) {
    out.DeleteAllTiles();
    out.SetOwnerShip(false);
    CTileGroup* g = m_tileGroupSet.GetDirectGroupByDirID(id);
    if (!g) return false;
    m_tileSet.GetTileSetInGroup(out, id, true);
    if (g->GetSubGroupCount() > 0) GetAllTileSetInFirstGroupPart(out, g->GetSubGroupSet());
    return true;
}

bool CPortProject::GetAllTileSetInFirstGroupPart(CTileSet& out, CTileGroupSet* groups) {
    return groups && groups->GetTilesOfGroups(m_tileSet, out);
}

// For tiles in groups A, B, A and one ungrouped at the end, the result is A, B: the last tile is
// skipped, A is met first from the end, and its second occurrence is dropped.
QList<QUuid> CPortProject::GroupIdsFromEnd(const CTileSet& tiles) const {
    QList<QUuid> ids;
    for (int i = tiles.GetCount() - 1; i >= 0; --i) {
        const CTile* t = tiles.GetTile(i);
        if (!t || t->GetGroupId().isNull()) continue;
        if (!ids.contains(t->GetGroupId())) ids.append(t->GetGroupId());
    }
    return ids;
}

// Maps each tile's group to the top-level group above it, so tiles from two subgroups of one block
// yield a single id. False means that no tile lies in a known group.
bool CPortProject::GetDirectGroupsInTileSet(QList<QUuid>& out, CTileSet& tiles) {
    out.clear();
    for (const QUuid& g : GroupIdsFromEnd(tiles)) {
        const CTileGroup* top = m_tileGroupSet.GetDirectGroupBySubID(g);
        if (top && !out.contains(top->GetID())) out.append(top->GetID());
    }
    return !out.isEmpty();
}

bool CPortProject::GetAllGroupsFromTileSet(QList<QUuid>& out, CTileSet& tiles) {
    out.clear();
    for (const QUuid& g : GroupIdsFromEnd(tiles)) m_tileGroupSet.GroupAndParentAddGuidArray(out, g);
    return !out.isEmpty();
}

// The group set does not hold the tiles, so it is handed a callback that collects the tiles of a
// group from this layout.
bool CPortProject::RemoveGroupWhenTileOut(QList<QUuid>& ids, CTileSet& tiles) {
    return m_tileGroupSet.RemoveGroupWhenTileOut(
        ids, tiles,
        [this](CTileSet& out, const QUuid& id) { GetTileSetInGroupRecursive(out, id); });
}

// A group id counts as whole if the given set holds as many of its tiles as the port does: 4 of 4
// qualifies, 3 of 4 does not. Only counts are compared, so the given tiles must come from this
// port. The groups reported are those for which HasAnySubGroupInArray finds a whole id.
void CPortProject::GetAllTileGroupIDInTileSet(CTileSet* tiles, QList<QUuid>& out) {
    out.clear();
    if (!tiles) return;
    QList<QUuid> distinct;
    for (int i = 0; i < tiles->GetCount(); ++i) {
        const CTile* t = tiles->GetTile(i);
        if (t && !distinct.contains(t->GetGroupId())) distinct.append(t->GetGroupId());
    }
    QList<QUuid> whole;
    for (const QUuid& id : distinct) {
        if (m_tileSet.GetCountInGroup(id) == tiles->GetCountInGroup(id)) whole.append(id);
    }
    QList<CTileGroup*> all;
    m_tileGroupSet.GetGroupListRecursive(all);
    for (const CTileGroup* g : all) {
        if (g && g->HasAnySubGroupInArray(whole)) out.append(g->GetID());
    }
}

// True if the tiles make up one complete top-level group without subgroups, all of one size. The
// set must not be empty, as the first tile is read unchecked; both callers test the count
// beforehand.
bool CPortProject::SelectionIsOneFlatGroup(const CTileSet& selected) const {
    const QUuid g = selected.GetTile(0)->GetGroupId();
    const CTileGroup* top = m_tileGroupSet.GetDirectGroupByDirID(g);
    if (!top || top->GetSubGroupCount() != 0) return false;
    for (int i = 0; i < selected.GetCount(); ++i) {
        if (selected.GetTile(i)->GetGroupId() != g) return false;
    }
    if (selected.GetCount() != m_tileSet.GetCountInGroup(g)) return false;
    return selected.IsAllSameSize();
}

// True for a single ungrouped tile, or for a flat group that fills a full grid without gaps or
// overlaps. A bound of 192 x 128 with tiles of 64 x 64 gives n = 3 and m = 2, so exactly six tiles
// are needed.
bool CPortProject::SelTileCountModifyEnable() {
    CTileSet sel;
    m_tileSet.GetSelTileSet(sel, enLayoutDesignDlg);
    if (sel.GetCount() == 0) return false;
    if (sel.GetCount() == 1 && sel.GetTile(0)->GetGroupId().isNull()) return true;
    if (!SelectionIsOneFlatGroup(sel)) return false;
    const QRect bound = sel.GetBound();
    CTile* first = sel.GetTile(0);
    if (first->GetWidth() == 0) first->SetWidth(1);
    if (first->GetHeight() == 0) first->SetHeight(1);
    const int w = first->GetWidth();
    const int h = first->GetHeight();
    if (w <= 0 || h <= 0) return false;
    const int n = bound.width() / w;
    const int m = bound.height() / h;
    // Integer division drops the remainder, so multiplying back exposes a bound that is no whole
    // number of tiles: 200 / 64 gives 3, but 3 * 64 is 192. The count test also ensures that n * m
    // fits an int before the array is sized with it.
    if (n * w != bound.width() || m * h != bound.height() ||
        sel.GetCount() != static_cast<qint64>(n) * m)
        return false;
    QVector<bool> taken(n * m, false);
    for (int i = 0; i < sel.GetCount(); ++i) {
        const CTile* t = sel.GetTile(i);
        const int c = (t->GetX() - bound.left()) / w;
        const int r = (t->GetY() - bound.top()) / h;
        // Catches tiles that lie off the grid: an offset of 70 with width 64 gives column 1, which
        // would start at 64.
        if (t->GetX() != bound.left() + c * w || t->GetY() != bound.top() + r * h) return false;
        if (c < 0 || r < 0 || c >= n || r >= m) return false;
        const int cell = r * n + c;
        // With as many tiles as cells, refusing a second tile on one cell is enough to prove that
        // no cell is empty.
        if (taken[cell]) return false;
        taken[cell] = true;
    }
    return true;
}

// Looser than the count check: the last row may be partly filled, but at least two tiles are
// needed. With n = 3 and m = 2, five tiles on cells 0 to 4 pass, while five tiles that skip cell 3
// and use cell 5 fail.
bool CPortProject::SelTileShapeModifyEnable() {
    CTileSet sel;
    m_tileSet.GetSelTileSet(sel, enLayoutDesignDlg);
    if (sel.GetCount() < 2) return false;
    if (!SelectionIsOneFlatGroup(sel)) return false;
    const QRect bound = sel.GetBound();
    const int w = sel.GetTile(0)->GetWidth();
    const int h = sel.GetTile(0)->GetHeight();
    if (w <= 0 || h <= 0) return false;
    const int n = bound.width() / w;
    const int m = bound.height() / h;
    if (n < 1 || m < 1) return false;
    // The taken cells must run unbroken from cell 0, so with k tiles they are
    // exactly cells 0 to k - 1: a cell at k or beyond always fails. Keeping
    // only k flags spares an n x m array that a sparse block of tiny cabinets
    // would make huge.
    const int k = sel.GetCount();
    QVector<bool> taken(k, false);
    for (int i = 0; i < k; ++i) {
        const CTile* t = sel.GetTile(i);
        const int tw = t->GetWidth();
        const int th = t->GetHeight();
        const qint64 dx = static_cast<qint64>(t->GetX()) - bound.left();
        const qint64 dy = static_cast<qint64>(t->GetY()) - bound.top();
        if (tw <= 0 || th <= 0 || dx % tw != 0 || dy % th != 0) return false;
        const qint64 cell = dx / tw + (dy / th) * n;
        if (cell < 0 || cell >= static_cast<qint64>(n) * m || cell >= k || taken[int(cell)])
            return false;
        taken[int(cell)] = true;
    }
    return true;
}

// Turns the given tiles, and with two or more of them also the groups they cover, about the centre
// of the given record. The angle is in degrees and its sign is flipped for the sine: at 90, a
// point at (10, 0) from the pivot moves to (0, -10).
void CPortProject::SetTileGroupRotateParam(SRotateParam* centre, CTileSet tiles, double angle) {
    if (tiles.GetCount() == 0 || !centre) return;
    const double theta = angle / -180 * kPi;
    const double s = std::sin(theta);
    const double c = std::cos(theta);
    // The pivot is copied because centre may point into one of the records turned below; all of
    // them must turn about the same point.
    const CPointD pivot = centre->m_Center;
    for (int i = 0; i < tiles.GetCount(); ++i) {
        CTile* t = tiles.GetTile(i);
        if (t) TurnRecord(t->GetTileRotateParam(), pivot, angle, c, s);
    }
    if (tiles.GetCount() >= 2) {
        QList<QUuid> ids;
        GetAllTileGroupIDInTileSet(&tiles, ids);
        for (const QUuid& id : ids) {
            CTileGroup* g = m_tileGroupSet.GetSubGroupBySubID(id);
            if (g) TurnRecord(g->GetRotateParam(), pivot, angle, c, s);
        }
    }
}

// Moves the centre of a single tile, or else that of the only top-level group. With any other
// number of top-level groups nothing changes.
void CPortProject::ChangeRotateCenter(QPointF point, CTileSet tiles) {
    if (tiles.GetCount() == 1) {
        CTile* t = tiles.GetTile(0);
        if (t) t->GetTileRotateParam()->m_Center = CPointD(point.x(), point.y());
        return;
    }
    if (m_tileGroupSet.GetDirectCount() == 1) {
        m_tileGroupSet.GetDirectGroupByDirIndex(0)->GetRotateParam()->m_Center =
            CPointD(point.x(), point.y());
    }
}
