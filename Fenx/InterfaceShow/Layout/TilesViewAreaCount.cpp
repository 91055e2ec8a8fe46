// Changing the count of a selected block of cabinets by its handles, and
// snapping a moved selection to the edges around it.
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QScrollBar>
#include <cmath>

#include "ConfigData.h"
#include "CustomItemGroup.h"
#include "CustomLineItem.h"
#include "CustomRectItem.h"
#include "IQuarvelindLabel.h"
#include "IReceiverLogic.h"
#include "LayoutGlobal.h"
#include "ModuleDataLayout.h"
#include "ModuleOperation.h"
#include "Port.h"
#include "PortProject.h"
#include "ProjectData.h"
#include "ProjectUndoRedo.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "Tile.h"
#include "TileGroup.h"
#include "TileGroupSet.h"
#include "TilesViewArea.h"

using namespace layout;

namespace {
// AddTileByChange trims the new block to these limits; the preview does not apply them.
constexpr int kSceneWidth = 32768;
constexpr int kSceneHeight = 16384;
constexpr int kVerrandelPro = 35;
// Candidates for snapping lie within this of the selection.
constexpr int kAttractionReach = 80;

// The corners belong to two of these four tests, which is how a corner handle changes columns and
// rows in one drag.
bool LeftHandle(EOpDirection d) {
    return d == eod_LeftTop || d == eod_Left || d == eod_LeftBottom;
}
bool RightHandle(EOpDirection d) {
    return d == eod_RightTop || d == eod_Right || d == eod_RightBottom;
}
bool TopHandle(EOpDirection d) {
    return d == eod_LeftTop || d == eod_Top || d == eod_RightTop;
}
bool BottomHandle(EOpDirection d) {
    return d == eod_LeftBottom || d == eod_Bottom || d == eod_RightBottom;
}

// Without runtime data the direction stays invalid, which matches none of the handle tests.
EOpDirection Direction() {
    EOpDirection d = eod_inValid;
    if (g_pRuntimeData) g_pRuntimeData->GetDragDirection(&d);
    return d;
}

void Refresh(uint32_t mask) {
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(mask, false, false, false);
}

// The new count and top-left corner of the block for a drag direction.
void NewBlock(const CTilesViewArea::SChangeCountParam& p, EOpDirection d, QSize count, int& nx,
              int& ny) {
    // A drag on the left or top must keep the opposite edge in place, so the corner moves by the
    // change in count. A block at x 400 with 3 columns of 100 that grows to 5 starts at 400 + (3 -
    // 5) * 100 = 200. Right and bottom handles leave the corner alone.
    nx = p.bound.left();
    ny = p.bound.top();
    if (LeftHandle(d))
        nx = p.bound.left() + (p.startCount.width() - count.width()) * p.tileSize.width();
    if (TopHandle(d))
        ny = p.bound.top() + (p.startCount.height() - count.height()) * p.tileSize.height();
}
}  // namespace

// Hit-tests the eight handles around the selection, stores the one found as the drag direction and
// sets the cursor to match. StartChangeCount later relies on that stored direction. True is
// returned only when a handle was hit and SetDragDirection returned true.
bool CTilesViewArea::SetCursorType(QPoint viewPos) {
    if (!g_pRuntimeData || !g_pProjectData) return false;
    CModuleDataLayout* data = CModuleDataLayout::m_instance;
    CPort* port = data->GetCurPort();
    // Leaving the handles undoes the stored direction; the count display and the cursor are reset
    // only if SetDragDirection returns true.
    auto none = [&] {
        if (g_pRuntimeData->SetDragDirection(eod_inValid)) {
            g_pRuntimeData->SetCabinetCountChanging(false, QSize(0, 0));
            SetCursorType();
        }
        return false;
    };
    // The port is tested first because later terms of this condition use it.
    if (!port || IsPageLocked() || (g_pConfigData && g_pConfigData->IsEnableRotate()) ||
        port->IsFlagLock() || !port->m_portProject.SelTileCountModifyEnable() ||
        g_pRuntimeData->GetCurSelectNode().nodeType != EnPortNode)
        return none();
    CTileSet selected;
    port->m_portProject.GetTileSet()->GetSelTileSet(selected, enLayoutDesignDlg);
    if (selected.GetCount() == 0) return none();
    const QRect b = selected.GetBound();
    const int W = b.right() - b.left() + 1, H = b.bottom() - b.top() + 1;
    const double s = transform().m11() > 0 ? transform().m11() : 1.0;
    // The handles keep roughly their size on screen by growing in scene units as the view shrinks:
    // 10 at scale 1, 20 at 0.5, and no more than 30 further out. Zoomed in, they never go below
    // 10.
    int e = qMax(10, qMin(int(10 / s), 30));
    // On a narrow block the offset shrinks with it: a width of 18 gives 6 instead of 10.
    if (W / 2 < e) e = W / 3;
    // The side of each square hit zone, taken from the width for both axes. Half the width is the
    // limit, so neighbouring columns of zones do not overlap.
    const int g = qMin(qBound(20, int(20 / s), 40), W / 2);
    const QPointF at = mapToScene(viewPos);
    const double x = at.x(), y = at.y();
    auto in = [g](double v, int start) { return v >= start && v < start + g; };
    // Zones straddle the edges: for a block from 0 to 199 at scale 1 they begin at -10, 90 and 190
    // and are 20 wide, so the first covers -10 up to, but not including, 10.
    const int cols[3] = {b.left() - e, b.left() - e + W / 2, b.left() - e + W};
    const int rows[3] = {b.top() - e, b.top() - e + H / 2, b.top() - e + H};
    // Indexed by column first, then row. The centre is no handle, so a point there counts as a
    // miss.
    static const EOpDirection kGrid[3][3] = {{eod_LeftTop, eod_Left, eod_LeftBottom},
                                             {eod_Top, eod_inValid, eod_Bottom},
                                             {eod_RightTop, eod_Right, eod_RightBottom}};
    EOpDirection hit = eod_inValid;
    // The first match wins, so in a flat block whose rows of zones overlap, the upper handle is
    // taken.
    for (int c = 0; c < 3 && hit == eod_inValid; ++c) {
        if (!in(x, cols[c])) continue;
        for (int r = 0; r < 3 && hit == eod_inValid; ++r)
            if (in(y, rows[r])) hit = kGrid[c][r];
    }
    if (hit == eod_inValid) return none();
    if (!g_pRuntimeData->SetDragDirection(hit)) return false;
    Qt::CursorShape shape = Qt::SizeHorCursor;
    if (hit == eod_Top || hit == eod_Bottom) shape = Qt::SizeVerCursor;
    if (hit == eod_RightTop || hit == eod_LeftBottom) shape = Qt::SizeBDiagCursor;
    if (hit == eod_LeftTop || hit == eod_RightBottom) shape = Qt::SizeFDiagCursor;
    viewport()->setCursor(shape);
    return true;
}

// Takes a snapshot of the selected block at the press, for the drag and the release to work from.
// The return value says whether a drag began; consumed is also set when a direction is stored but
// no port exists, so the caller has to look at both.
bool CTilesViewArea::StartChangeCount(bool* consumed) {
    *consumed = false;
    // Cleared before any early return, so that MoveOnHandles cannot carry on an earlier drag after
    // a failed start.
    m_changeCount.bActive = false;
    if (!g_pRuntimeData || !g_pRuntimeData->GetDragDirection(nullptr)) return false;
    CPort* port = CModuleDataLayout::m_instance->GetCurPort();
    if (!port) {
        *consumed = true;
        return false;
    }
    CTileSet* all = port->m_portProject.GetTileSet();
    m_nAddPressCount = all->GetCount();
    // Filled as a local and stored only when complete, so a start that gives up halfway leaves no
    // mixed state behind.
    SChangeCountParam p;
    all->GetSelTileSet(p.tiles, enLayoutDesignDlg);
    if (p.tiles.GetCount() == 0) return false;
    const CTile* first = p.tiles.GetTile(0);
    // The first cabinet's size stands for the whole block. It is kept at 1 or more because the
    // counts and drag steps divide by it.
    p.tileSize = QSize(qMax(1, first->GetWidth()), qMax(1, first->GetHeight()));
    p.bound = p.tiles.GetBound();
    // The right and bottom of a QRect are inclusive, hence the + 1: a bound from 0 to 299 with
    // cabinets of 100 gives 3 columns.
    p.startCount = QSize((p.bound.right() - p.bound.left() + 1) / p.tileSize.width(),
                         (p.bound.bottom() - p.bound.top() + 1) / p.tileSize.height());
    const QPointF at = m_curScenePos;
    p.pressX = at.x();
    p.pressY = at.y();
    p.connectionType = p.tiles.GetConnectionType();
    p.tileType = first->GetType();
    port->m_portProject.GetTileGroupSet()->GetSelTileGroup(p.groups, enLayoutDesignDlg);
    p.bActive = true;
    m_changeCount = p;
    g_pRuntimeData->SetCabinetCountChanging(true, QSize(0, 0));
    *consumed = true;
    return true;
}

void CTilesViewArea::ClearCountPreview() {
    // The links were built from the preview cabinets, so they go before the group that deletes
    // those cabinets. On the first move of a drag there is nothing to delete yet, and deleting
    // null does no harm.
    for (QGraphicsLineItem* line : m_countPreviewLines) delete line;
    // The group takes its cabinets with it.
    delete m_pCountPreviewGroup;
    m_countPreviewLines.clear();
    m_countPreviewTiles.clear();
    m_pCountPreviewGroup = nullptr;
}

// Hides the real block while the preview stands in for it, or brings it back. Cabinets, their
// groups and the group items in the scene have to switch together, and the preview's own group is
// left out.
void CTilesViewArea::ShowSavedBlock(bool shown) {
    for (int i = 0; i < m_changeCount.tiles.GetCount(); ++i)
        m_changeCount.tiles.GetTile(i)->SetTileVisible(shown);
    for (CTileGroup* g : m_changeCount.groups)
        if (g) g->SetVisible(shown);
    RefreshCabinets();
    if (!scene()) return;
    for (QGraphicsItem* item : scene()->items(LAYOUT_ANY_ORDER)) {
        auto* group = qgraphicsitem_cast<CCustomItemGroup*>(item);
        if (group && group != m_pCountPreviewGroup &&
            m_changeCount.groups.contains(group->GetBindTileGroup()))
            group->setVisible(shown);
    }
}

// Draws the preview anew for each move, always measuring from the press and the snapshot, so
// rounding does not add up over a drag. The real cabinets are only hidden here; AddTileByChange
// replaces them.
bool CTilesViewArea::DrawChangeCountDrag(QPointF p) {
    ClearCountPreview();
    CPort* port = CModuleDataLayout::m_instance->GetCurPort();
    if (!port || !scene() || !g_pProjectData) return false;
    SChangeCountParam& c = m_changeCount;
    // A visible first cabinet means this is the first drawing of the drag, so the block is hidden
    // once and not on every move.
    if (c.tiles.GetCount() > 0 && c.tiles.GetTile(0)->IsTileVisible()) ShowSavedBlock(false);
    const EOpDirection d = Direction();
    const int w = c.tileSize.width(), h = c.tileSize.height();
    const int x1 = c.bound.left(), y1 = c.bound.top();
    const int x2 = c.bound.right(), y2 = c.bound.bottom();
    // Whole cabinets moved since the press, B across and F down; negative means left or up.
    int B = 0, F = 0;
    if (p.x() < c.pressX) {
        // A step counts from half a cabinet on: with a width of 100, moving -50 gives (-50 - 50) /
        // 100 = -1, while -49 is still 0.
        B = int(std::trunc((p.x() - c.pressX - w / 2) / w));
        // The block may not grow past x 0: with its left at 250 and a width of 100, B stops at -2,
        // which leaves the left edge at 50.
        if (LeftHandle(d) && x1 + B * w < 0) B = -(x1 / w);
    } else {
        B = int(std::trunc((p.x() - c.pressX + w / 2) / w));
        // Dragging the left edge over the right one must leave a column. For a block from 0 to 299
        // with a width of 100, pressed at 0, B stops at 2, so one of the three columns remains.
        if (LeftHandle(d) && p.x() > x2 - w / 2 - 1)
            B = int(std::trunc((x2 - w - 1 - c.pressX + w / 2) / w));
    }
    if (p.y() < c.pressY) {
        F = int(std::trunc((p.y() - c.pressY - h / 2) / h));
        if (TopHandle(d) && y1 + F * h < 0) F = -(y1 / h);
    } else {
        F = int(std::trunc((p.y() - c.pressY + h / 2) / h));
        if (TopHandle(d) && p.y() > y2 - h / 2 - 1)
            F = int(std::trunc((y2 - h - 1 - c.pressY + h / 2) / h));
    }
    int nc = c.startCount.width(), nr = c.startCount.height();
    // On the left and top, moving outwards is negative, so the step is subtracted: 3 columns with
    // B = -2 become 5. A side handle leaves the other axis at its starting count.
    if (LeftHandle(d)) nc = c.startCount.width() - B;
    if (RightHandle(d)) nc = c.startCount.width() + B;
    if (TopHandle(d)) nr = c.startCount.height() - F;
    if (BottomHandle(d)) nr = c.startCount.height() + F;
    nc = qMax(1, nc);
    nr = qMax(1, nr);
    // The product is taken in 64 bits so that a far drag cannot overflow it. Over the limit no
    // preview is drawn and newCount is left as it was.
    if (qint64(nc) * nr > LAYOUT_PORT_TILE_LIMIT) return false;
    c.newCount = QSize(nc, nr);
    int nx = 0, ny = 0;
    NewBlock(c, d, c.newCount, nx, ny);

    const int sender = g_pProjectData->GetCurSenderIndex();
    const int portIndex = g_pProjectData->GetCurPortIndex();
    m_pCountPreviewGroup = new CCustomItemGroup;
    m_pCountPreviewGroup->setZValue(LAYOUT_Z_SELECTED);
    scene()->addItem(m_pCountPreviewGroup);
    m_pCountPreviewGroup->setSelected(true);
    // Here i is the place in the chain, and the connection type decides which column and row it
    // falls on. A negative x marks a place without a cell, which is skipped.
    for (int i = 0; i < nc * nr; ++i) {
        const QPoint cell = GetRectFromTileCountChanging(c.newCount, c.connectionType, i);
        if (cell.x() < 0) continue;
        auto* item = new CCustomRectItem;
        item->SetShowRect(QRect(nx + cell.x() * w, ny + cell.y() * h, w, h));
        item->SetColor(port->m_portColor);
        item->setZValue(LAYOUT_Z_SELECTED);
        item->SetTileInfo(sender, portIndex, -1, -1);
        m_pCountPreviewGroup->addToGroup(item);
        item->setSelected(true);
        m_countPreviewTiles << item;
    }
    // Because the cabinets were added in chain order, joining neighbours in the list shows the
    // route: 6 cabinets get 5 links, a single one gets none.
    for (int i = 0; i + 1 < m_countPreviewTiles.size(); ++i) {
        auto* line = new CCustomLineItem(m_countPreviewTiles[i], m_countPreviewTiles[i + 1]);
        line->SetPortIndex(portIndex);
        line->setZValue(LAYOUT_Z_SELECTED);
        scene()->addItem(line);
        m_countPreviewLines << line;
    }
    if (g_pRuntimeData && g_pRuntimeData->GetDragDirection(nullptr))
        g_pRuntimeData->SetCabinetCountChanging(true, c.newCount);
    Refresh(0x800);
    return true;
}

// Ends the drag: either the old block is deleted and a new one added and connected, or the old one
// is shown again if the count did not change. Only these two ways reach the undo step at the end.
void CTilesViewArea::AddTileByChange() {
    // The preview stays in the scene until the refresh below rebuilds it.
    m_countPreviewLines.clear();
    m_countPreviewTiles.clear();
    m_pCountPreviewGroup = nullptr;
    SChangeCountParam& c = m_changeCount;
    c.bActive = false;
    // A drawn preview stores at least 1x1, so a smaller count means that no drag has set one. The
    // block is restored and no undo step is taken.
    if (c.newCount.width() < 1 || c.newCount.height() < 1) {
        ShowSavedBlock(true);
        if (g_pRuntimeData) g_pRuntimeData->SetCabinetCountChanging(false, QSize(0, 0));
        return;
    }
    // The direction has to be read before it is reset further down, because NewBlock depends on
    // it.
    const EOpDirection d = Direction();
    int nc = c.newCount.width(), nr = c.newCount.height();
    int nx = 0, ny = 0;
    NewBlock(c, d, c.newCount, nx, ny);
    const int w = c.tileSize.width(), h = c.tileSize.height();
    // Columns that would pass the scene's edge are dropped: from x 32000, 8 columns of 128 would
    // end at 33024, so (32768 - 32000) / 128 = 6 are kept.
    if (nx + nc * w > kSceneWidth) nc = (kSceneWidth - nx) / w;
    if (ny + nr * h > kSceneHeight) nr = (kSceneHeight - ny) / h;
    CSender* s = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    CPort* port = CModuleDataLayout::m_instance->GetCurPort();
    // Compared after the trimming, so a block trimmed back to its old count, or to nothing, is
    // just shown again.
    const bool changed = QSize(nc, nr) != c.startCount && nc >= 1 && nr >= 1;
    if (changed) {
        if (!s || !port) return;
        // The deletion below works on the selection, so that is narrowed to exactly the cabinets
        // of the snapshot first.
        port->m_portProject.GetTileSet()->UnSelectAll(enLayoutDesignDlg);
        for (int i = 0; i < c.tiles.GetCount(); ++i)
            c.tiles.GetTile(i)->SetSelected(true, enLayoutDesignDlg, -1);
        // The saved block goes: forget its view before its tiles do.
        c.tiles = CTileSet();
        c.groups.clear();
        port->m_portProject.DeleteSelectedTileAndGroup();
        SAddTileInfo info;
        info.senderId = s->GetId();
        info.portIndex = g_pProjectData->GetCurPortIndex();
        info.tileType = c.tileType;
        info.x = nx;
        info.y = ny;
        info.columns = nc;
        info.rows = nr;
        info.tileWidth = w;
        info.tileHeight = h;
        info.multiRcvsSize = QSize(1, 1);
        AddTileInfoFromType(info);
        if (scene()) scene()->clearSelection();
        // The cabinets have to exist before they can be chained. The connection type comes from
        // the press, as the old block that had it is already gone.
        port->m_portProject.AddTile(info);
        if (CModuleOperation::m_pInstance)
            CModuleOperation::m_pInstance->AutoConnection(info.portIndex,
                                                          EnAutoNumberType(c.connectionType), true);
        // The old block's items point at deleted tiles: they go now, not at
        // the host's refresh.
        UpdataFromTile(0);
    } else {
        ShowSavedBlock(true);
    }
    // StartChangeCount asks for the stored direction, so it is cleared along with the gesture.
    if (g_pRuntimeData && g_pRuntimeData->SetDragDirection(eod_inValid))
        g_pRuntimeData->SetCabinetCountChanging(false, QSize(0, 0));
    if (g_pRuntimeData) g_pRuntimeData->SetCabinetCountChanging(false, QSize(0, 0));
    if (g_pReceiverLogic) g_pReceiverLogic->RealConnectionEnable(true);
    if (s && s->GetProcessorType() == kVerrandelPro && g_pRuntimeData)
        g_pRuntimeData->AddNeedOneDetectIdx(g_pProjectData->GetCurSenderIndex(), false);
    Refresh(0x4800);
    // One step per gesture; the history keeps none that equals the present.
    if (g_pRuntimeData && g_pRuntimeData->GetUndoRedoInfo())
        g_pRuntimeData->GetUndoRedoInfo()->AddOneStep(
            CSenderRecordItem::Operation_Type_Change_Amount);
    Refresh(0x1400);
}

// Looks for a small offset on each axis separately, then moves the selected items by both at once.
// So the selection can meet one neighbour sideways and another one vertically.
void CTilesViewArea::AttractionCalc() {
    CSender* s = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    if (!s || !scene()) return;
    CTileSet all, selected;
    s->GetTileSet(all);
    if (all.GetCount() == 0) return;
    all.GetSelTileSet(selected, enLayoutDesignDlg);
    if (selected.GetCount() == 0) return;
    const QRect b = selected.GetBound();
    if (b.isEmpty()) return;
    const int x1 = b.left(), y1 = b.top(), x2 = b.right(), y2 = b.bottom();
    const int d = g_pConfigData ? g_pConfigData->GetAttractionDistance(1.0) : 1;
    // For a selection from x 100 to 199 this covers 20 to 280. Items outside it are not
    // considered, however large the attraction distance is.
    const QRectF reach(x1 - kAttractionReach, y1 - kAttractionReach,
                       x2 - x1 + 2 * kAttractionReach + 1, y2 - y1 + 2 * kAttractionReach + 1);
    int dx = 0, dy = 0;
    // Takes the first offset within the distance, not the smallest, so the order of the list is a
    // priority. Without a match the earlier result stays; with one, a later item overrides an
    // earlier one.
    auto first = [d](std::initializer_list<int> offsets, int& out) {
        for (int o : offsets) {
            if (std::abs(o) <= d) {
                out = o;
                return;
            }
        }
    };
    for (QGraphicsItem* item :
         scene()->items(reach, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder)) {
        // Selected items, and below the children of selected groups, are skipped; otherwise the
        // selection would snap to itself.
        if (item->isSelected()) continue;
        auto* rect = qgraphicsitem_cast<CCustomRectItem*>(item);
        const bool line = item->type() == QGraphicsLineItem::Type;
        // Snapping works against lines, the canvas and rectangles bound to a cabinet; everything
        // else is ignored.
        if (!line && item != m_pCanvasItem && !(rect && rect->GetBindTile())) continue;
        if (rect && rect->parentItem() && rect->parentItem()->isSelected()) continue;
        // The canvas by its own rectangle, not the outline its pen adds.
        const QRect r = item == m_pCanvasItem ? m_pCanvasItem->rect().toRect()
                                              : item->sceneBoundingRect().toRect();
        int L = r.left(), T = r.top();
        int R = r.left() + r.width() - 1, B = r.top() + r.height() - 1;
        // A cabinet's item is larger than the cabinet it shows, so its edges are moved inwards
        // before they are compared.
        if (rect) {
            L += int(LAYOUT_ITEM_MARGIN);
            T += int(LAYOUT_ITEM_MARGIN);
            R = r.left() + r.width() - 11;
            B = r.top() + r.height() - 11;
        }
        // The third offset puts the selection right in front of a neighbour: with its right edge
        // at 297 and the neighbour starting at 300, 300 - 297 - 1 = 2 makes it end at 299.
        first({L - x1, R - x1, L - x2 - 1, R - x2 - 1}, dx);
        first({T - y1, B - y1, T - y2 - 1, B - y2 - 1}, dy);
    }
    if (dx == 0 && dy == 0) return;
    for (QGraphicsItem* item : scene()->selectedItems()) {
        if (auto* rect = qgraphicsitem_cast<CCustomRectItem*>(item)) {
            // A child moves along with its group, so shifting it here as well would move it twice.
            if (rect->parentItem()) continue;
            const QRectF t = rect->TrueSceneRect();
            rect->setPos(qRound(t.left()) + dx, qRound(t.top()) + dy);
        } else if (auto* group = qgraphicsitem_cast<CCustomItemGroup*>(item)) {
            if (group->parentItem()) continue;
            group->moveBy(dx, dy);
            group->SetSubTilePos(group);
        }
    }
}

// True means the move has been used up. During a count drag that holds for every move; with the
// right button down only the drawing pauses. Otherwise the handles are tested only while no button
// is pressed.
bool CTilesViewArea::MoveOnHandles(QMouseEvent* event) {
    if (m_changeCount.bActive) {
        if (!(event->buttons() & Qt::RightButton)) DrawChangeCountDrag(m_curScenePos);
        event->accept();
        return true;
    }
    if (event->buttons() == Qt::NoButton && SetCursorType(event->pos())) {
        event->accept();
        return true;
    }
    return false;
}

void CTilesViewArea::SnapMovedSelection(QMouseEvent* event) {
    // The comparison is with Ctrl alone: Ctrl held together with another modifier does not switch
    // snapping off.
    if (!m_bAttracting || !(event->buttons() & Qt::LeftButton) ||
        event->modifiers() == Qt::ControlModifier)
        return;
    CSender* s = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    if (!s) return;
    CTileSet all, selected;
    s->GetTileSet(all);
    all.GetSelTileSet(selected, enLayoutDesignDlg);
    // One locked cabinet is enough to keep the whole selection from snapping.
    if (!selected.ExistTileIsLock()) AttractionCalc();
}
