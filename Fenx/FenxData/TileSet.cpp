/*
 * Works on an ordered list of cabinet pointers that either owns its tiles, cloning and deleting
 * them, or is a view that only refers to them. Queries returning tiles turn their out set into a
 * view unless told to append. The numbering half places cabinets in the cable chain:
 * AutoConnection walks a grid, the arrow keys add one cabinet at a time, and TileSetNormalization
 * closes gaps and puts each numbered cabinet at the index equal to its number. Orienting
 * multi-receiver cabinets looks predecessors up in the port's own set, so numbers must be given in
 * ascending order.
 */
#include "TileSet.h"

#include <algorithm>

#include <QMap>
#include <QMutexLocker>
#include <vector>
#include <climits>
#include <cmath>

#include "DataAccess.h"
#include "InterfaceEnumDefine.h"
#include "Port.h"
#include "Sender.h"
#include "Tile.h"

// Shared by all sets, and held by TileSetNormalization for its whole run. A default QMutex is not
// recursive, so nothing called under it may normalize any set again.
QMutex CTileSet::m_mutex;

namespace {
// Truncates toward zero; corners beyond int and NaN (a damaged file) stay
// defined instead of overflowing the conversion.
int Trunc(double v) {
    // NaN fails both comparisons below and would reach the cast, so it is caught first.
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return INT_MAX;
    if (v <= -2147483648.0) return INT_MIN;
    return static_cast<int>(v);
}

// QRect's right and bottom are inclusive, so a rectangle at x 0 with width 100 has its centre at
// (0 + 99) / 2 = 49.
QPoint RectCentre(const QRect& r) {
    return QPoint((r.left() + r.right()) / 2, (r.top() + r.bottom()) / 2);
}

double Distance(QPoint a, QPoint b) {
    const double dx = a.x() - b.x();
    const double dy = a.y() - b.y();
    return std::sqrt(dx * dx + dy * dy);
}

QPoint CardCentre(const CTile* t, int pos) {
    return RectCentre(t->GetMultiRcvRect(pos));
}

void Flip(CTile* t) {
    t->SetMultiRcvsOrdered(!t->IsMultiRcvsOrdered());
}

// Whether centre a comes before centre b by an order code.
bool ComesBefore(QPoint a, QPoint b, int code) {
    // Codes 0 to 3 compare x first and y second, codes 4 to 7 the other way round. Within each
    // four, the second code reverses the second key, the third reverses the first key and the
    // fourth reverses both. Code 6 thus takes the lowest centre first and breaks ties from left to
    // right.
    const bool byY = code >= 4;
    const int pa = byY ? a.y() : a.x();
    const int pb = byY ? b.y() : b.x();
    const int sa = byY ? a.x() : a.y();
    const int sb = byY ? b.x() : b.y();
    bool primaryDesc = false;
    bool secondaryDesc = false;
    switch (code) {
        case 1:
            secondaryDesc = true;
            break;
        case 2:
            primaryDesc = true;
            break;
        case 3:
            primaryDesc = secondaryDesc = true;
            break;
        case 5:
            secondaryDesc = true;
            break;
        case 6:
            primaryDesc = true;
            break;
        case 7:
            primaryDesc = secondaryDesc = true;
            break;
        default:
            break;
    }
    const bool primaryBefore = primaryDesc ? pa > pb : pa < pb;
    if (primaryBefore) return true;
    if (pa != pb) return false;
    // Equal centres give false both ways, so the caller's exchange does not swap such a pair with
    // each other.
    return secondaryDesc ? sa > sb : sa < sb;
}

// Orients the card chain of multi-receiver cabinet t just numbered k >= 1;
// false when its predecessor cannot be found.
bool OrientMultiTile(CTile* t, int k) {
    // The predecessor is looked up in the port's set, not in the list being numbered, because it
    // may lie in another grid cell.
    CTileSet* portSet = DataPortTileSet(t->GetSenderId(), t->GetPortIndex());
    CTile* r = portSet ? portSet->GetTileByConnection(k - 1) : nullptr;
    if (!r) return false;
    const int tLast = t->GetMultiRcvsCount() - 1;
    // Only here may the predecessor be turned as well: it heads the chain and nothing is joined to
    // its front. If its card 0 is nearer to this cabinet than its last card, it is flipped so that
    // the cable leaves at the near end. From k = 2 on, turning the predecessor would spoil its
    // join with the cabinet before it.
    if (k == 1) {
        const QPoint c0 = CardCentre(t, 0);
        const int rLast = r->GetMultiRcvsCount() - 1;
        if (Distance(c0, CardCentre(r, 0)) < Distance(c0, CardCentre(r, rLast))) Flip(r);
        // Taken anew after the possible flip, since the order flag decides which end is the last
        // card. This cabinet is then flipped if its own last card is the closer end: with card 0
        // at distance 100 and the last card at 20, the chain enters at the last card.
        const QPoint pl = CardCentre(r, r->GetMultiRcvsCount() - 1);
        if (Distance(pl, c0) > Distance(pl, CardCentre(t, tLast))) Flip(t);
        return true;
    }
    // A single-receiver predecessor has no first or last card, so the cable is taken to leave from
    // its centre.
    const QPoint p =
        r->IsMultiRcvTile() ? CardCentre(r, r->GetMultiRcvsCount() - 1) : r->GetCenter();
    if (Distance(p, CardCentre(t, 0)) > Distance(p, CardCentre(t, tLast))) Flip(t);
    return true;
}

// Numbers the tiles of one grid cell, given as collected (last entry of the
// set first): sorted by the order code, numbered from number on, each
// multi-receiver cabinet oriented to its predecessor. False only for a cell
// whose single multi-receiver cabinet has no predecessor.
bool NumberCellTiles(QList<CTile*>& list, int& number, int orderCode) {
    if (list.isEmpty()) return false;
    for (int p = 0; p + 1 < list.size(); ++p) {
        for (int q = p + 1; q < list.size(); ++q) {
            if (ComesBefore(list[q]->GetCenter(), list[p]->GetCenter(), orderCode))
                list.swapItemsAt(p, q);
        }
    }
    bool result = true;
    for (CTile* t : list) {
        // The number must be set before the cabinet is oriented and before the next one is
        // handled, as the next one finds its predecessor by that number.
        t->SetConnectionIndex(number, nullptr);
        ++number;
        if (t->IsMultiRcvTile() && t->GetConnectionIndex() >= 1) {
            const bool found = OrientMultiTile(t, t->GetConnectionIndex());
            if (!found && list.size() == 1) result = false;
        }
    }
    return result;
}

// Floor division for a positive divisor.
qint64 FloorDiv(qint64 a, qint64 b) {
    // Plain division rounds toward zero and would put a centre just left of the grid into cell 0.
    // Here -1 over 100 gives -((1 + 99) / 100) = -1, which AutoConnection can reject.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// The strict comparison on inclusive edges means that rectangles sharing a single pixel row do not
// overlap: rows 0 to 99 and 99 to 198 count as apart.
bool OverlapsVertically(const QRect& a, const QRect& b) {
    return a.top() < b.bottom() && b.top() < a.bottom();
}

bool OverlapsHorizontally(const QRect& a, const QRect& b) {
    return a.left() < b.right() && b.left() < a.right();
}

// One rectangle judged by the nearest-neighbour search of the arrow keys.
struct SDirCandidate {
    QRect rect;
    QPoint centre;
};

// A centre level with the start's is on no side, so a rectangle with the same centre as the start
// never competes. Keys other than the four arrows match nothing.
bool OnKeySide(QPoint c, QPoint from, unsigned int key) {
    switch (key) {
        case Qt::Key_Left:
            return c.x() < from.x();
        case Qt::Key_Up:
            return c.y() < from.y();
        case Qt::Key_Right:
            return c.x() > from.x();
        case Qt::Key_Down:
            return c.y() > from.y();
        default:
            return false;
    }
}

// Whether candidate t beats the best b so far (rules a to d of the search).
bool BeatsBest(const SDirCandidate& t, const SDirCandidate& b, const QRect& from, QPoint fc,
               unsigned int key, bool lowerWinsRight) {
    // Four tests run in turn and the first that differs decides: overlap with the start's row
    // (left, right) or column (up, down), the nearer facing edge, the centre less far off across
    // the direction, and last the upper or left centre. With the right key, a cabinet in the same
    // row 300 away beats one 20 away in a lower row.
    const bool horizontalKey = key == Qt::Key_Left || key == Qt::Key_Right;
    const bool tOver =
        horizontalKey ? OverlapsVertically(t.rect, from) : OverlapsHorizontally(t.rect, from);
    const bool bOver =
        horizontalKey ? OverlapsVertically(b.rect, from) : OverlapsHorizontally(b.rect, from);
    if (tOver != bOver) return tOver;
    int tNear = 0;
    int bNear = 0;
    bool greaterIsNearer = true;
    switch (key) {
        case Qt::Key_Left:
            tNear = t.rect.right(), bNear = b.rect.right();
            break;
        case Qt::Key_Up:
            tNear = t.rect.bottom(), bNear = b.rect.bottom();
            break;
        case Qt::Key_Right:
            tNear = t.rect.left(), bNear = b.rect.left(), greaterIsNearer = false;
            break;
        // Stands for the down key: OnKeySide has already turned away the keys that are not arrows.
        default:
            tNear = t.rect.top(), bNear = b.rect.top(), greaterIsNearer = false;
            break;
    }
    if (tNear != bNear) return greaterIsNearer ? tNear > bNear : tNear < bNear;
    // The factor 1LL makes the product 64 bits wide; an offset of 50000 squared is 2500000000,
    // more than an int holds.
    const long long tAcross = horizontalKey
                                  ? 1LL * (t.centre.y() - fc.y()) * (t.centre.y() - fc.y())
                                  : 1LL * (t.centre.x() - fc.x()) * (t.centre.x() - fc.x());
    const long long bAcross = horizontalKey
                                  ? 1LL * (b.centre.y() - fc.y()) * (b.centre.y() - fc.y())
                                  : 1LL * (b.centre.x() - fc.x()) * (b.centre.x() - fc.x());
    if (tAcross != bAcross) return tAcross < bAcross;
    if (horizontalKey) {
        // In the card search the right key settles a full tie for the lower centre, the reverse of
        // the left key.
        if (key == Qt::Key_Right && lowerWinsRight) return t.centre.y() > b.centre.y();
        return t.centre.y() < b.centre.y();
    }
    return t.centre.x() < b.centre.x();
}
}  // namespace

// Ownership is set before the tiles are added, because AddFromOther reads it to choose between
// cloning and sharing.
CTileSet::CTileSet(const CTileSet& other) : m_bOwnerShip(other.m_bOwnerShip) {
    AddFromOther(other);
}

CTileSet& CTileSet::operator=(const CTileSet& other) {
    if (this == &other) return *this;
    if (m_bOwnerShip && !other.m_bOwnerShip) {
        // A view of this set's own tiles: the tiles it still points to are
        // kept, or this set would become a view of deleted tiles.
        const QList<CTile*> kept = other.m_tiles;
        for (CTile* t : m_tiles) {
            if (!kept.contains(t)) delete t;
        }
        m_tiles.clear();
    } else {
        DeleteAllTiles();
    }
    // Must come after the old tiles are gone, which were handled under the old ownership, and
    // before the new ones are added. A view assigned from an owner thereby becomes an owner of
    // clones.
    m_bOwnerShip = other.m_bOwnerShip;
    AddFromOther(other);
    return *this;
}

CTileSet::~CTileSet() {
    DeleteAllTiles();
}

// Ownership takes part in the comparison, so an owner and a view of equal tiles are unequal.
bool CTileSet::operator==(const CTileSet& other) const {
    if (this == &other) return true;
    return m_bOwnerShip == other.m_bOwnerShip && SamePointees(m_tiles, other.m_tiles);
}

void CTileSet::DeleteAllTiles() {
    if (m_bOwnerShip) qDeleteAll(m_tiles);
    m_tiles.clear();
}

// Deletes under the old ownership first; dropping ownership earlier would leave the old tiles
// undeleted. The queries copy their own list before calling this, since a view may be passed as
// its own output and would otherwise be empty when the loop starts.
void CTileSet::ResetAsView(CTileSet& out) const {
    out.DeleteAllTiles();
    out.m_bOwnerShip = false;
}

// Stores the bare pointer: an owning set takes the tile over and deletes it later, a view merely
// refers to it. Null is ignored.
void CTileSet::AddTile(CTile* tile) {
    if (tile) m_tiles.append(tile);
}

void CTileSet::AddFromOther(const CTileSet& other) {
    // Walks a copy of the list, so adding a set to itself doubles it once instead of chasing a
    // list that keeps growing.
    const QList<CTile*> source = other.m_tiles;
    for (CTile* t : source) {
        if (!t) continue;
        m_tiles.append(m_bOwnerShip ? new CTile(*t) : t);
    }
}

CTile* CTileSet::GetTile(int index) const {
    if (index < 0 || index >= m_tiles.size()) return nullptr;
    return m_tiles[index];
}

int CTileSet::GetTileIndex(CTile* tile) const {
    return m_tiles.indexOf(tile);
}

void CTileSet::ExchangeTile(int a, int b) {
    if (a < 0 || b < 0 || a >= m_tiles.size() || b >= m_tiles.size() || a == b) return;
    if (!m_tiles[a]) return;
    m_tiles.swapItemsAt(a, b);
}

void CTileSet::DeteleTile(int index) {
    if (index < 0 || index >= m_tiles.size()) return;
    if (m_bOwnerShip) delete m_tiles[index];
    m_tiles.removeAt(index);
}

void CTileSet::DeleteTile(CTile* tile) {
    const int index = GetTileIndex(tile);
    if (index >= 0) DeteleTile(index);
}

// Tells whether the other set lies within this one, not the reverse: A, B, C called with A, C
// gives true. Tiles are matched by pointer, so clones of the same cabinets do not match. A null or
// empty other set counts as contained.
bool CTileSet::IsSubset(CTileSet* other) const {
    if (!other || other->GetCount() == 0) return true;
    if (m_tiles.isEmpty()) return false;
    for (CTile* t : other->m_tiles) {
        if (!m_tiles.contains(t)) return false;
    }
    return true;
}

void CTileSet::SelectAll(int page) {
    for (CTile* t : m_tiles) {
        if (t) t->SetSelected(true, page, -1);
    }
}

void CTileSet::UnSelectAll(int page) {
    for (CTile* t : m_tiles) {
        if (!t) continue;
        // A multi-receiver tile with an empty card grid has no card to clear
        // one by one; it is cleared whole so its page bit and mark still go.
        if (t->IsMultiRcvTile() && t->GetMultiRcvsCount() > 0) {
            for (int i = 0; i < t->GetMultiRcvsCount(); ++i) t->SetSelected(false, page, i);
        } else {
            t->SetSelected(false, page, -1);
        }
    }
}

void CTileSet::GetSelTileSet(CTileSet& out, int page) const {
    const QList<CTile*> tiles = m_tiles;
    ResetAsView(out);
    for (CTile* t : tiles) {
        if (t && t->IsSelected(page)) out.m_tiles.append(t);
    }
}

void CTileSet::GetUnselectedTileSet(CTileSet& out) const {
    const QList<CTile*> tiles = m_tiles;
    ResetAsView(out);
    for (CTile* t : tiles) {
        if (t && !t->IsSelected(enLayoutDesignDlg)) out.m_tiles.append(t);
    }
}

void CTileSet::GetTileSetUngrouped(CTileSet& out) const {
    const QList<CTile*> tiles = m_tiles;
    ResetAsView(out);
    for (CTile* t : tiles) {
        if (t && t->GetGroupId().isNull()) out.m_tiles.append(t);
    }
}

void CTileSet::GetTileSetGrouped(CTileSet& out) const {
    const QList<CTile*> tiles = m_tiles;
    ResetAsView(out);
    for (CTile* t : tiles) {
        if (t && !t->GetGroupId().isNull()) out.m_tiles.append(t);
    }
}

// A null id collects the ungrouped cabinets. With append, the output keeps its contents and its
// ownership, so it should be a view: an owner would delete this set's tiles along with its own.
bool CTileSet::GetTileSetInGroup(CTileSet& out, QUuid id, bool append) const {
    const QList<CTile*> tiles = m_tiles;
    if (!append) ResetAsView(out);
    bool any = false;
    for (CTile* t : tiles) {
        if (t && t->GetGroupId() == id) {
            out.AddTile(t);
            any = true;
        }
    }
    return any;
}

int CTileSet::GetCountInGroup(QUuid id) const {
    int n = 0;
    for (const CTile* t : m_tiles) {
        if (t && t->GetGroupId() == id) ++n;
    }
    return n;
}

void CTileSet::SetAllNotGroup() {
    for (CTile* t : m_tiles) {
        if (t) t->SetGroupId(QUuid());
    }
}

QRect CTileSet::GetBound() const {
    bool any = false;
    int l = 0, t = 0, r = 0, b = 0;
    auto take = [&](int x0, int y0, int x1, int y1) {
        // The first tile seeds the box. Starting from zeros instead would stretch the bound to the
        // canvas origin for a wall that lies away from it.
        if (!any) {
            l = x0, t = y0, r = x1, b = y1;
            any = true;
            return;
        }
        l = qMin(l, x0), t = qMin(t, y0), r = qMax(r, x1), b = qMax(b, y1);
    };
    for (const CTile* tile : m_tiles) {
        if (!tile) continue;
        // A turned cabinet adds its four turned corners, a straight one its rectangle with
        // exclusive right and bottom edges. Two cabinets covering x 0 to 100 and 100 to 200 give l
        // = 0 and r = 200; the corner form then takes 1 off, and the width is 200.
        if (tile->IsTileRotated()) {
            CPointD p[4];
            tile->GetRotateArea(p);
            for (const CPointD& c : p) take(Trunc(c.x()), Trunc(c.y()), Trunc(c.x()), Trunc(c.y()));
        } else {
            take(tile->GetX(), tile->GetY(), tile->GetRight(), tile->GetBottom());
        }
    }
    if (!any) return QRect();
    // Corner form: r - l may not fit an int for far-apart corners.
    return QRect(QPoint(l, t), QPoint(r == INT_MIN ? r : r - 1, b == INT_MIN ? b : b - 1));
}

// Gives the bound as it would be after moving the selected cabinets by offset, whose width and
// height serve as dx and dy. No cabinet is changed, and without moveSelected the offset has no
// effect.
QRect CTileSet::GetBound(bool moveSelected, QSize offset) const {
    bool any = false;
    int l = 0, t = 0, r = 0, b = 0;
    for (const CTile* tile : m_tiles) {
        if (!tile) continue;
        int dx = 0, dy = 0;
        if (moveSelected && tile->IsSelected(enLayoutDesignDlg)) {
            dx = offset.width();
            dy = offset.height();
        }
        const int x0 = tile->GetX() + dx, y0 = tile->GetY() + dy;
        const int x1 = tile->GetRight() + dx, y1 = tile->GetBottom() + dy;
        if (!any) {
            l = x0, t = y0, r = x1, b = y1;
            any = true;
        } else {
            l = qMin(l, x0), t = qMin(t, y0), r = qMax(r, x1), b = qMax(b, y1);
        }
    }
    if (!any) return QRect();
    return QRect(QPoint(l, t), QPoint(r - 1, b - 1));
}

bool CTileSet::GetTileSetAtPosition(CTileSet& out, int x, int y) const {
    const QList<CTile*> tiles = m_tiles;
    ResetAsView(out);
    // Runs from the end of the list, so the cabinet added last comes first in the output.
    for (int i = tiles.size() - 1; i >= 0; --i) {
        CTile* tile = tiles[i];
        if (!tile) continue;
        if (tile->IsTileRotated()) {
            CPointD p[4];
            tile->GetRotateArea(p);
            bool hit = false;
            for (const CPointD& c : p) {
                // A point on a corner counts as a hit at once, because the crossing test below
                // takes in some corners and leaves out others.
                if (std::fabs(c.x() - x) < 0.0001 && std::fabs(c.y() - y) < 0.0001) hit = true;
            }
            if (!hit) {
                // Even-odd test: each edge that crosses the point's row to its left toggles the
                // flag, and an odd count means inside. For corners (0,0), (10,0), (10,10), (0,10)
                // and the point (5,5), only the edge at x = 0 lies to the left, so the flag ends
                // true.
                const int edges[4][2] = {{0, 3}, {1, 0}, {2, 1}, {3, 2}};
                bool inside = false;
                for (const auto& e : edges) {
                    const CPointD& pi = p[e[0]];
                    const CPointD& pj = p[e[1]];
                    // The y range leaves out its smaller end and includes its larger one, so a
                    // corner shared by two edges is not counted twice on a side. A level edge
                    // never passes, which keeps the divisor below from being zero.
                    if (((pi.y() < y && y <= pj.y()) || (pj.y() < y && y <= pi.y())) &&
                        (pi.x() <= x || pj.x() <= x) &&
                        x > pi.x() + (y - pi.y()) / (pj.y() - pi.y()) * (pj.x() - pi.x())) {
                        inside = !inside;
                    }
                }
                hit = inside;
            }
            if (hit) out.m_tiles.append(tile);
        } else if (tile->GetBound().contains(x, y)) {
            out.m_tiles.append(tile);
        }
    }
    return !out.m_tiles.isEmpty();
}

bool CTileSet::GetTileSetAtRect(CTileSet& out, QRect rect, bool whole) const {
    const QList<CTile*> tiles = m_tiles;
    ResetAsView(out);
    for (int i = tiles.size() - 1; i >= 0; --i) {
        CTile* tile = tiles[i];
        if (!tile) continue;
        bool take = false;
        if (tile->IsTileRotated()) {
            CPointD p[4];
            tile->GetRotateArea(p);
            int inside = 0;
            for (const CPointD& c : p) {
                if (rect.contains(QPoint(Trunc(c.x()), Trunc(c.y())))) ++inside;
            }
            // For a turned cabinet whole asks for all four corners inside the rectangle, otherwise
            // one is enough. A straight cabinet is whole when cutting it with the rectangle gives
            // back its full bound.
            take = whole ? inside == 4 : inside > 0;
        } else {
            const QRect bound = tile->GetBound();
            const QRect inter = bound & rect;
            take = whole ? inter == bound : !inter.isEmpty();
        }
        if (take) out.m_tiles.append(tile);
    }
    return !out.m_tiles.isEmpty();
}

// The centre alone decides, so a cabinet reaching over two adjoining rectangles is found in just
// one of them.
bool CTileSet::GetTileSetAtRectWithCenter(CTileSet& out, QRect rect) const {
    const QList<CTile*> tiles = m_tiles;
    ResetAsView(out);
    for (int i = tiles.size() - 1; i >= 0; --i) {
        CTile* tile = tiles[i];
        if (tile && rect.contains(tile->GetCenter())) out.m_tiles.append(tile);
    }
    return !out.m_tiles.isEmpty();
}

void CTileSet::SetOffset(int dx, int dy) {
    for (CTile* t : m_tiles) {
        if (t) t->Offset(dx, dy);
    }
}

namespace {
// One axis of a tile: its position and its size along that axis.
struct SAxis {
    // Member pointers let one sizing routine serve both axes: kHorizontal binds x and width,
    // kVertical y and height.
    int (CTile::*pos)() const;
    bool (CTile::*setPos)(int);
    int (CTile::*size)() const;
    int (CTile::*setSize)(int);
};

const SAxis kHorizontal{&CTile::GetX, &CTile::SetX, &CTile::GetWidth, &CTile::SetWidth};
const SAxis kVertical{&CTile::GetY, &CTile::SetY, &CTile::GetHeight, &CTile::SetHeight};

// Tiles on the grid of their own size from `origin` move to the grid of the
// new size; then every tile takes the new size.
void SetSizeAuto(const QList<CTile*>& tiles, const SAxis& axis, int origin, int size,
                 bool keepGrid) {
    // Each cabinet is measured by its own old size. From origin 0, cabinets of width 100 at 0, 100
    // and 200 go to 0, 150 and 300 for a new width of 150; one at 130 is off the grid and keeps
    // its position.
    if (keepGrid) {
        for (CTile* t : tiles) {
            if (!t) continue;
            const int d = (t->*axis.pos)() - origin;
            const int old = (t->*axis.size)();
            // A cabinet of no size lies on no grid.
            // In 64 bits: a far column of narrow tiles times a large size
            // must reach the position's clamp, not wrap around.
            if (old != 0 && d % old == 0)
                (t->*axis.setPos)(
                    int(qBound<qint64>(INT_MIN, origin + qint64(size) * (d / old), INT_MAX)));
        }
    }
    for (CTile* t : tiles) {
        if (t) (t->*axis.setSize)(size);
    }
}
}  // namespace

void CTileSet::SetWidthAuto(int width, bool keepGrid) {
    if (width <= 0 || m_tiles.isEmpty()) return;
    // The origin is worked out before any cabinet moves and passed by value, so it stays the old
    // left edge throughout. Without keepGrid no position changes and the origin is not used.
    SetSizeAuto(m_tiles, kHorizontal, keepGrid ? GetBound().left() : 0, width, keepGrid);
}

void CTileSet::SetHeightAuto(int height, bool keepGrid) {
    if (height <= 0 || m_tiles.isEmpty()) return;
    SetSizeAuto(m_tiles, kVertical, keepGrid ? GetBound().top() : 0, height, keepGrid);
}

bool CTileSet::IsAllSameSize() const {
    if (m_tiles.size() < 2) return true;
    const CTile* first = m_tiles[0];
    for (const CTile* t : m_tiles) {
        if (!first || !t || t->GetWidth() != first->GetWidth() ||
            t->GetHeight() != first->GetHeight())
            return false;
    }
    return true;
}

// Types are told apart by their 32 digits, as everywhere else: the byte
// after them is 0 in a type read back from a file and 1 in the custom type
// made in memory, so a custom cabinet read back from the cards and one opened
// from a project file are one type.
bool CTileSet::IsAllSameType() const {
    if (m_tiles.size() < 2) return true;
    const CTile* first = m_tiles[0];
    for (const CTile* t : m_tiles) {
        if (!first || !t || t->GetType() != first->GetType()) return false;
    }
    return true;
}

// Lists each type once, in order of first appearance. An empty set returns false and leaves the
// list as it was, while a set of nothing but empty slots returns true with an empty list.
bool CTileSet::GetProductTypeArray(QList<SMD5>* types) const {
    if (!types || m_tiles.isEmpty()) return false;
    types->clear();
    for (const CTile* t : m_tiles) {
        if (!t) continue;
        const SMD5 type = t->GetType();
        bool known = false;
        for (const SMD5& k : *types) known = known || k == type;
        if (!known) types->append(type);
    }
    return true;
}

bool CTileSet::CanSnapToRcvsMulti() const {
    if (m_tiles.size() < 2) return false;
    const CTile* first = m_tiles[0];
    if (!first) return false;
    const SMD5 type = first->GetType();
    // Types are told apart by their 32 digits: the byte after them is 0 in a
    // type read back from a file and may be anything in one made in memory.
    for (const CTile* t : m_tiles) {
        if (!t || t->GetType() != type) return false;
    }
    // Cabinets of the null or custom type can differ in size, so their sizes are compared. Any
    // other type must be known to the product data and must not be a multi-receiver product
    // already.
    if (type == MD5_NULL || type == MD5_CUSTOM) {
        if (!IsAllSameSize()) return false;
    } else {
        bool multi = false;
        if (!DataProductInfo(type, &multi, nullptr, nullptr) || multi) return false;
    }
    const int w = first->GetWidth();
    const int h = first->GetHeight();
    if (w <= 0 || h <= 0) return false;
    const QRect bound = GetBound();
    const int bw = bound.width();
    const int bh = bound.height();
    // The bound must be a whole number of cabinets both ways, and the cells must equal the
    // cabinets in number. Six cabinets of 100 x 50 in a bound of 300 x 100 give 100 * 3 / 50 = 6
    // and pass; five in the same bound fail.
    if (bw % w != 0 || bh % h != 0) return false;
    return static_cast<long long>(bh) * (bw / w) / h == m_tiles.size();
}

bool CTileSet::ExistTileIsLock() const {
    CSender* sender = DataCurrentSender();
    if (!sender) return false;
    for (const CTile* t : m_tiles) {
        if (!t) continue;
        const CPort* port = sender->GetPort(t->GetPortIndex());
        if (port && port->IsFlagLock()) return true;
    }
    return false;
}

// One cabinet larger than size in both directions is enough; equal to it is not.
bool CTileSet::CanDrawCnntLine(int size) const {
    if (size <= 0) return false;
    for (const CTile* t : m_tiles) {
        if (t && t->GetWidth() > size && t->GetHeight() > size) return true;
    }
    return false;
}

// Compares the y ranges when vertical is set, otherwise the x ranges. Touching in one pixel line
// is no overlap.
bool CTileSet::IsRectIntersect(QRect a, QRect b, bool vertical) const {
    if (vertical) return b.top() < a.bottom() && a.top() < b.bottom();
    return b.left() < a.right() && a.left() < b.right();
}

bool CTileSet::AutoConnection(EnAutoNumberType type, int start) {
    // Old numbers go first: OrientMultiTile searches predecessors by number and could otherwise
    // meet a stale one. They are gone even when the call then returns false.
    ClearConnectIndex();
    const QRect bound = GetBound();
    const int bw = bound.width();
    const int bh = bound.height();
    if (bw <= 0 || bh <= 0) return false;
    QSize size;
    if (!AutoConnectGetSize(size)) return false;
    const int cw = size.width();
    const int ch = size.height();
    if (cw <= 0 || ch <= 0) return false;
    if (type < 0 || type > 7) return false;

    // Rounds up so that a partly filled last column or row gets a cell: a width of 250 with cells
    // of 100 gives (250 + 99) / 100 = 3.
    const qint64 nc = (qint64(bw) + cw - 1) / cw;
    const qint64 nr = (qint64(bh) + ch - 1) / ch;
    // The type holds the starting corner and the walking direction. Types 0 to 3 go along rows and
    // 4 to 7 along columns; within each four the start is top-left, top-right, bottom-right,
    // bottom-left.
    const bool rightAligned = type == 1 || type == 2 || type == 5 || type == 6;
    const bool bottomAligned = type == 2 || type == 3 || type == 6 || type == 7;
    // When the bound is not a whole number of cells, the grid is pushed out on the side away from
    // the start. With left 0, width 250 and cells of 100, a right-hand start gives 50 - 100 = -50,
    // so the cells end exactly at 250.
    const int gx = (rightAligned && bw % cw != 0) ? bound.left() + (bw % cw - cw) : bound.left();
    const int gy = (bottomAligned && bh % ch != 0) ? bound.top() + (bh % ch - ch) : bound.top();

    // Per pattern: the order codes of odd and even lines.
    static const int kCodes[8][2] = {{0, 2}, {2, 0}, {3, 1}, {1, 3},
                                     {4, 6}, {5, 7}, {7, 5}, {6, 4}};
    const bool byRows = type < 4;
    // Lines are counted from the starting corner: rows from the bottom up for a bottom start,
    // columns from right to left for a right start. firstBackward tells the same for the cells
    // along the first line.
    const bool linesBackward = byRows ? bottomAligned : rightAligned;
    const bool firstBackward = byRows ? rightAligned : bottomAligned;
    const qint64 lineCount = byRows ? nr : nc;
    const qint64 cellCount = byRows ? nc : nr;

    // Each tile falls into the one cell that holds its centre. Sorting the
    // occupied cells by their place in the walk gives the same numbering as
    // visiting every cell, without walking millions of empty cells when tiny
    // cabinets lie far apart. Within a cell the tiles keep the order of the
    // cell collection: last entry of the set first.
    QMap<qint64, QList<CTile*>> cells;
    for (int i = m_tiles.size() - 1; i >= 0; --i) {
        CTile* t = m_tiles[i];
        if (!t) continue;
        const QPoint centre = t->GetCenter();
        const qint64 c = FloorDiv(qint64(centre.x()) - gx, cw);
        const qint64 r = FloorDiv(qint64(centre.y()) - gy, ch);
        // A cabinet whose centre falls outside the grid stays unnumbered.
        if (c < 0 || c >= nc || r < 0 || r >= nr) continue;
        const qint64 line = byRows ? r : c;
        const qint64 cell = byRows ? c : r;
        const qint64 li = linesBackward ? lineCount - 1 - line : line;
        // The walk is a serpentine: every second line runs against the first, so the cable goes on
        // from where the last line ended.
        const bool backward = (li % 2 == 0) ? firstBackward : !firstBackward;
        const qint64 ci = backward ? cellCount - 1 - cell : cell;
        // The key is the cell's place in the walk, and QMap iterates in ascending key order. For
        // type 0 with 3 columns and 2 rows, row 1 and column 2 give li = 1, a backward line and ci
        // = 3 - 1 - 2 = 0. The key is 3, right after key 2 for the cell above.
        cells[li * cellCount + ci].append(t);
    }

    int n = start;
    bool any = false;
    for (auto it = cells.begin(); it != cells.end(); ++it) {
        // Dividing the key by the cells per line gives the line back, and its parity picks the
        // order code. Cabinets within a cell thus follow the direction of their line: for type 0,
        // x ascends on the first line and descends on the second.
        const int code = kCodes[type][(it.key() / cellCount) % 2];
        if (NumberCellTiles(it.value(), n, code)) any = true;
    }
    return any;
}

// Picks the most frequent cabinet size as the grid cell. The strict comparison leaves a tie to the
// size met first in the list.
bool CTileSet::AutoConnectGetSize(QSize& size) const {
    QList<QSize> sizes;
    QList<int> counts;
    for (const CTile* t : m_tiles) {
        if (!t) continue;
        const int i = sizes.indexOf(t->GetSize());
        if (i < 0) {
            sizes.append(t->GetSize());
            counts.append(1);
        } else {
            ++counts[i];
        }
    }
    if (sizes.isEmpty()) return false;
    int best = 0;
    for (int i = 1; i < sizes.size(); ++i) {
        if (counts[i] > counts[best]) best = i;
    }
    size = sizes[best];
    return true;
}

// Does for one given rectangle what AutoConnection does for a cell. The number is advanced past
// the last one used, so it can be passed on to the next cell; an empty cell leaves it unchanged.
bool CTileSet::NumberSetRect(int& number, QRect cell, QSize, int orderCode) {
    CTileSet inCell;
    if (!GetTileSetAtRectWithCenter(inCell, cell)) return false;
    return NumberCellTiles(inCell.m_tiles, number, orderCode);
}

void CTileSet::ClearConnectIndex() {
    for (CTile* t : m_tiles) {
        if (t) t->SetConnectionIndex(-1, nullptr);
    }
}

// With repeated numbers the first in list order wins; -1 finds the first unnumbered cabinet.
CTile* CTileSet::GetTileByConnection(int n) const {
    for (CTile* t : m_tiles) {
        if (t && t->GetConnectionIndex() == n) return t;
    }
    return nullptr;
}

// Returns the end of the chain, which is where the arrow keys continue; null when nothing is
// numbered.
CTile* CTileSet::GetEndIndexTile() const {
    CTile* best = nullptr;
    for (CTile* t : m_tiles) {
        if (!t || t->GetConnectionIndex() < 0) continue;
        if (!best || t->GetConnectionIndex() > best->GetConnectionIndex()) best = t;
    }
    return best;
}

bool CTileSet::HasNumberedTiles() const {
    for (const CTile* t : m_tiles) {
        if (t && t->GetConnectionIndex() >= 0) return true;
    }
    return false;
}

void CTileSet::GetTileSetUnnumbered(CTileSet& out) const {
    const QList<CTile*> tiles = m_tiles;
    ResetAsView(out);
    for (CTile* t : tiles) {
        if (t && t->GetConnectionIndex() < 0) out.m_tiles.append(t);
    }
}

// Fills the output with the numbered cabinets in ascending order and returns the highest number,
// or -1 if there is none. No number is changed. For an empty set the output is not touched either.
int CTileSet::GetTileSetNumberedNormalization(CTileSet& out) const {
    if (m_tiles.isEmpty()) return -1;
    const QList<CTile*> tiles = m_tiles;
    ResetAsView(out);
    int highest = -1;
    for (CTile* t : tiles) {
        if (t && t->GetConnectionIndex() >= 0) {
            out.m_tiles.append(t);
            highest = qMax(highest, t->GetConnectionIndex());
        }
    }
    QList<CTile*>& list = out.m_tiles;
    const auto less = [](const CTile* a, const CTile* b) {
        return a->GetConnectionIndex() < b->GetConnectionIndex();
    };
    // Numbered sets are mostly in order already, and distinct numbers have
    // one order whatever the sort: only a set with repeated numbers needs
    // the exchange sort whose order of equal numbers callers have seen.
    if (std::is_sorted(list.begin(), list.end(), less)) return highest;
    QList<CTile*> sorted = list;
    std::sort(sorted.begin(), sorted.end(), less);
    // Once sorted, equal numbers are neighbours, so one pass shows whether any number repeats.
    if (std::adjacent_find(sorted.begin(), sorted.end(), [](const CTile* a, const CTile* b) {
            return a->GetConnectionIndex() == b->GetConnectionIndex();
        }) == sorted.end()) {
        list = sorted;
        return highest;
    }
    // Equal numbers can trade places here, which a stable sort would not do: 2a, 2b, 1 becomes 1,
    // 2b, 2a, because the 1 is exchanged with 2a directly.
    for (int p = 0; p + 1 < list.size(); ++p) {
        for (int q = p + 1; q < list.size(); ++q) {
            if (list[q]->GetConnectionIndex() < list[p]->GetConnectionIndex())
                list.swapItemsAt(p, q);
        }
    }
    return highest;
}

bool CTileSet::TileSetNormalization() {
    QMutexLocker lock(&m_mutex);
    const int count = m_tiles.size();
    if (count == 0) return false;

    // A normal set has its numbered cabinets in front, each at the index equal to its number, and
    // the unnumbered ones behind. Such a set is left alone. The numbers 4, -1, 7 are not normal
    // and end as 0, 1, -1, with the chain order kept.
    bool normal = true;
    bool seenUnnumbered = false;
    for (int i = 0; i < count && normal; ++i) {
        const CTile* t = m_tiles[i];
        if (!t) continue;
        if (t->GetConnectionIndex() < 0) {
            seenUnnumbered = true;
        } else if (seenUnnumbered || t->GetConnectionIndex() != i) {
            normal = false;
        }
    }
    if (normal) return true;
    // A cabinet's begin number comes from its predecessor in its own port's
    // set; when that set is this one the predecessor is the cabinet placed
    // just before, and the exchange need not be done in place.
    for (const CTile* t : m_tiles) {
        if (!t || DataPortTileSet(t->GetSenderId(), t->GetPortIndex()) != this)
            return ExchangeNormalization();
    }
    OrderAsExchange();
    return true;
}

// The order the exchange below leaves, reached without it. Its numbered
// cabinets keep their relative order through the steps that bring one
// forward over an unnumbered cabinet, so they end sorted as the exchange
// sorts them alone; each unnumbered cabinet met before the last numbered one
// goes to the place of the last numbered cabinet still behind it.
void CTileSet::OrderAsExchange() {
    const int count = m_tiles.size();
    std::vector<CTile*> tiles(m_tiles.begin(), m_tiles.end());
    std::vector<CTile*> numbered;
    std::vector<int> numberedAt;
    std::vector<char> holdsNumbered(size_t(count), 0);
    for (int i = 0; i < count; ++i) {
        if (tiles[size_t(i)]->GetConnectionIndex() < 0) continue;
        numbered.push_back(tiles[size_t(i)]);
        numberedAt.push_back(i);
        holdsNumbered[size_t(i)] = 1;
    }
    int last = int(numberedAt.size()) - 1;
    for (int j = 0; j + 1 < count; ++j) {
        if (holdsNumbered[size_t(j)]) continue;
        // No numbered cabinet is left behind this place, so from here on all is in order.
        if (last < 0 || numberedAt[size_t(last)] <= j) break;
        const int to = numberedAt[size_t(last--)];
        // The unnumbered cabinet is copied to the far place, while place j keeps its old pointer
        // for now. The flag counts j as numbered, and the last loop writes the sorted numbered
        // cabinets over these front places.
        tiles[size_t(to)] = tiles[size_t(j)];
        holdsNumbered[size_t(to)] = 0;
        holdsNumbered[size_t(j)] = 1;
    }
    SortNumberedAsExchange(numbered);
    // Each cabinet numbered after the one before it, found in a view of
    // that one alone instead of a walk of the port's set.
    CTileSet previous;
    // Must run in ascending order, since each cabinet builds on the one numbered in the round
    // before. The first round passes an empty set because the head of the chain has no
    // predecessor.
    for (size_t i = 0; i < numbered.size(); ++i) {
        CTile* t = numbered[i];
        tiles[i] = t;
        t->SetConnectionIndex(int(i), &previous);
        previous.m_tiles = {t};
    }
    m_tiles = QList<CTile*>(tiles.begin(), tiles.end());
}

// Sorts by number as the exchange sort does: distinct numbers have one
// order, repeated ones the exchange's own.
void CTileSet::SortNumberedAsExchange(std::vector<CTile*>& tiles) {
    const auto less = [](const CTile* a, const CTile* b) {
        return a->GetConnectionIndex() < b->GetConnectionIndex();
    };
    if (std::is_sorted(tiles.begin(), tiles.end(), less)) return;
    std::vector<CTile*> sorted = tiles;
    std::sort(sorted.begin(), sorted.end(), less);
    if (std::adjacent_find(sorted.begin(), sorted.end(), [](const CTile* a, const CTile* b) {
            return a->GetConnectionIndex() == b->GetConnectionIndex();
        }) == sorted.end()) {
        tiles = sorted;
        return;
    }
    // The numbers are read once into their own array so that the quadratic loop compares plain
    // ints. Both arrays have to be swapped together, or numbers and cabinets fall out of step.
    std::vector<int> numbers(tiles.size());
    for (size_t i = 0; i < tiles.size(); ++i) numbers[i] = tiles[i]->GetConnectionIndex();
    for (size_t p = 0; p + 1 < tiles.size(); ++p) {
        for (size_t q = p + 1; q < tiles.size(); ++q) {
            if (numbers[q] < numbers[p]) {
                std::swap(numbers[p], numbers[q]);
                std::swap(tiles[p], tiles[q]);
            }
        }
    }
}

// The exchange in place, numbering as it goes; for sets holding empty slots
// or cabinets of another port's set.
bool CTileSet::ExchangeNormalization() {
    const int count = m_tiles.size();
    for (int j = 0; j + 1 < count; ++j) {
        if (!m_tiles[j]) continue;
        if (m_tiles[j]->GetConnectionIndex() < 0) {
            // Goes on after the first hit on purpose: the numbered cabinets move along one
            // another's places and keep their relative order. The numbers -1, 5, 3 become 3, 5, -1
            // and then 5, 3, -1.
            for (int q = count - 1; q > j; --q) {
                if (m_tiles[q] && m_tiles[q]->GetConnectionIndex() >= 0) m_tiles.swapItemsAt(q, j);
            }
            if (!m_tiles[j]) continue;
            // Still unnumbered after the search, so no numbered cabinet remains further back and
            // the rest needs no work.
            if (m_tiles[j]->GetConnectionIndex() < 0) break;
        }
        // Only numbered cabinets compete for the place: an unnumbered one
        // (-1) must never be pulled forward and numbered.
        for (int q = j + 1; q < count; ++q) {
            CTile* later = m_tiles[q];
            if (later && later->GetConnectionIndex() >= 0 &&
                later->GetConnectionIndex() < m_tiles[j]->GetConnectionIndex())
                m_tiles.swapItemsAt(q, j);
        }
        // Done as soon as the place is settled, so the following cabinet finds its predecessor
        // already numbered. Places before j are not visited again, so the new numbers do not mix
        // with the old ones still being compared.
        m_tiles[j]->SetConnectionIndex(j, nullptr);
    }
    CTile* last = m_tiles[count - 1];
    if (!last) return false;
    // The loop stops one short of the end, so the last place gets its number here if its cabinet
    // belongs to the chain.
    if (last->GetConnectionIndex() >= 0) last->SetConnectionIndex(count - 1, nullptr);
    return true;
}

// Reads back which of AutoConnection's eight patterns the present numbering resembles, judging
// only by the corner where the first numbered cabinet lies and the step from it to the second.
int CTileSet::GetConnectionType() const {
    if (m_tiles.size() == 1) return 0;
    CTileSet numbered;
    GetTileSetNumberedNormalization(numbered);
    if (numbered.GetCount() == 0) return 0;
    const QRect bound = GetBound();
    const QRect b0 = numbered.GetTile(0)->GetBound();
    int corner = -1;  // 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right
    // A cabinet may touch several corners, and the order of the tests settles which counts: left
    // before right, then top before bottom. One that fills the whole bound is top-left.
    if (b0.left() == bound.left() && b0.top() == bound.top()) {
        corner = 0;
    } else if (b0.left() == bound.left() && b0.bottom() == bound.bottom()) {
        corner = 2;
    } else if (b0.top() == bound.top() && b0.right() == bound.right()) {
        corner = 1;
    } else if (b0.right() == bound.right() && b0.bottom() == bound.bottom()) {
        corner = 3;
    }
    // With a single number there is no step to judge, so the row pattern of its corner is
    // returned.
    if (numbered.GetCount() == 1) {
        switch (corner) {
            case 1:
                return 1;
            case 2:
                return 3;
            case 3:
                return 2;
            default:
                return 0;
        }
    }
    const QRect b1 = numbered.GetTile(1)->GetBound();
    const long long dl = b0.left() - b1.left();
    const long long dt = b0.top() - b1.top();
    // A step that is mainly vertical means columns. From (0, 0) to (0, 100) dl is 0 and the type
    // becomes 0 + 4 = 4; from (0, 0) to (100, 0) the tops are equal and it stays 0.
    const bool columns = b0.top() != b1.top() && (b0.left() == b1.left() || dl * dl < dt * dt);
    int rowsType = 0;
    switch (corner) {
        case 1:
            rowsType = 1;
            break;
        case 3:
            rowsType = 2;
            break;
        case 2:
            rowsType = 3;
            break;
        default:
            rowsType = 0;
            break;
    }
    return columns ? rowsType + 4 : rowsType;
}

int CTileSet::GetRcvCount() const {
    int n = 0;
    for (const CTile* t : m_tiles) {
        // A begin number of -1 marks a cabinet without a place in the card chain, so its cards are
        // not counted.
        if (t && t->GetBeginRcvCnnt() != -1) n += t->GetMultiRcvsCount();
    }
    return n;
}

CTile* CTileSet::GetTileByRcvCnnt(int k) const {
    for (CTile* t : m_tiles) {
        if (!t) continue;
        const int b = t->GetBeginRcvCnnt();
        // A cabinet covers the half-open range from its begin number: begin 4 with 3 cards answers
        // to 4, 5 and 6.
        if (b != -1 && b <= k && k < b + t->GetMultiRcvsCount()) return t;
    }
    return nullptr;
}

QRect CTileSet::GetRectByRcvCnntIndex(int k) const {
    const CTile* t = GetTileByRcvCnnt(k);
    if (!t) return QRect();
    // The position within the cabinet is the distance from its begin number: k = 6 with begin 4 is
    // card 2.
    return t->GetMultiRcvRect(k - t->GetBeginRcvCnnt());
}

CTile* CTileSet::GetDirectionTile(QRect from, unsigned int key, bool skipNumbered, bool byCard) {
    if (m_tiles.isEmpty()) return nullptr;
    // An empty rectangle means there is no starting point yet. The search then takes the cabinet
    // at the far side, so that the walk can run in the direction of the key: for the left key the
    // one reaching furthest right, and the upper one of equals.
    if (from.right() == from.left() - 1 || from.bottom() == from.top() - 1) {
        CTile* best = nullptr;
        for (CTile* t : m_tiles) {
            if (!t || (skipNumbered && t->GetConnectionIndex() >= 0)) continue;
            if (!best) {
                best = t;
                // Qt numbers the arrow keys Left, Up, Right, Down in a row, so a range test covers
                // them. With another key the first eligible cabinet is taken.
                if (key < Qt::Key_Left || key > Qt::Key_Down) return best;
                continue;
            }
            const QRect tb = t->GetBound();
            const QRect bb = best->GetBound();
            bool better = false;
            switch (key) {
                case Qt::Key_Left:
                    better = tb.right() > bb.right() ||
                             (tb.right() == bb.right() && tb.top() < bb.top());
                    break;
                case Qt::Key_Up:
                    better = tb.bottom() > bb.bottom() ||
                             (tb.bottom() == bb.bottom() && tb.left() < bb.left());
                    break;
                case Qt::Key_Right:
                    better =
                        tb.left() < bb.left() || (tb.left() == bb.left() && tb.top() < bb.top());
                    break;
                default:
                    better = tb.top() < bb.top() || (tb.top() == bb.top() && tb.left() < bb.left());
                    break;
            }
            if (better) best = t;
        }
        return best;
    }
    if (key < Qt::Key_Left || key > Qt::Key_Down) return nullptr;
    const QPoint fc = RectCentre(from);

    // Whole cabinets compete here; below, each card of a multi-receiver cabinet competes with its
    // own rectangle.
    if (!byCard) {
        CTile* best = nullptr;
        SDirCandidate bestC;
        for (CTile* t : m_tiles) {
            if (!t || (skipNumbered && t->GetConnectionIndex() >= 0)) continue;
            const SDirCandidate c{t->GetBound(), t->GetCenter()};
            if (!OnKeySide(c.centre, fc, key)) continue;
            if (!best || BeatsBest(c, bestC, from, fc, key, false)) {
                best = t;
                bestC = c;
            }
        }
        return best;
    }

    bool found = false;
    SDirCandidate bestC;
    for (CTile* t : m_tiles) {
        if (!t) continue;
        QList<QRect> rects;
        if (t->IsMultiRcvTile()) {
            for (int i = 0; i < t->GetMultiRcvsCount(); ++i) rects.append(t->GetMultiRcvRect(i));
        } else {
            rects.append(t->GetBound());
        }
        for (const QRect& r : rects) {
            const SDirCandidate c{r, RectCentre(r)};
            if (!OnKeySide(c.centre, fc, key)) continue;
            if (!found || BeatsBest(c, bestC, from, fc, key, true)) {
                bestC = c;
                found = true;
            }
        }
    }
    if (!found) return nullptr;
    // The search kept only the winning rectangle, so a second walk finds the cabinet and card that
    // contain its centre. As a side effect the card is marked on its cabinet, and the caller reads
    // the mark.
    for (CTile* t : m_tiles) {
        if (!t) continue;
        if (t->IsMultiRcvTile()) {
            for (int i = 0; i < t->GetMultiRcvsCount(); ++i) {
                if (t->GetMultiRcvRect(i).contains(bestC.centre)) {
                    t->SetMultiRcvDemarcateIndex(i);
                    return t;
                }
            }
        } else if (t->GetBound().contains(bestC.centre)) {
            return t;
        }
    }
    return nullptr;
}

bool CTileSet::DirectionKeyConnection(unsigned int key) {
    if (m_tiles.isEmpty()) return false;
    const CTile* end = GetEndIndexTile();
    // Without any number this empty rectangle makes the search choose the starting cabinet, which
    // gets number 0. Otherwise the chain goes on from its end: with 5 as the highest number, the
    // next cabinet gets 6.
    QRect from(0, 0, 0, 0);
    int next = 0;
    if (end) {
        from = end->GetBound();
        next = end->GetConnectionIndex() + 1;
    }
    // Numbered cabinets are skipped, so the chain does not run back over itself; when nothing is
    // left on that side no number changes.
    CTile* t = GetDirectionTile(from, key, true, false);
    if (!t) return false;
    t->SetConnectionIndex(next, nullptr);
    return true;
}

bool CTileSet::DirectionKeyDemarcateTile(unsigned int key, int& number) {
    if (m_tiles.isEmpty()) return false;
    CTileSet selected;
    GetSelTileSet(selected, enLayoutDesignDlg);
    if (selected.GetCount() != 1) return false;
    CTile* old = selected.GetTile(0);
    QRect from;
    if (old->IsMultiRcvTile()) {
        // A cabinet with no marked card gives an empty rectangle, so the search starts from the
        // far side as for a new chain.
        const int mark = old->GetMultiRcvDemarcateIndex();
        from = mark >= 0 ? old->GetMultiRcvRect(mark) : QRect(0, 0, 0, 0);
    } else {
        from = old->GetBound();
    }
    CTile* t = GetDirectionTile(from, key, false, true);
    if (!t) return false;
    // For a multi-receiver cabinet the number is that of the card: begin 4 with card 2 marked
    // gives 6. It has to be read before the selection changes below, which may alter the mark.
    number = t->IsMultiRcvTile() ? t->GetBeginRcvCnnt() + t->GetMultiRcvDemarcateIndex()
                                 : t->GetConnectionIndex();
    // Clears before selecting, because the target may be the same cabinet when the mark merely
    // moves from one of its cards to another.
    old->SetSelected(false, enLayoutDesignDlg, -1);
    t->SetSelected(true, enLayoutDesignDlg, -1);
    // Puts the card mark back from the saved number after the selection calls.
    if (t->IsMultiRcvTile()) t->SetMultiRcvDemarcateIndex(number - t->GetBeginRcvCnnt());
    return true;
}
