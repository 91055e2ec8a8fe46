// Manual routing on the canvas: a left click or drag appends cabinets to the
// end of their port's chain, a right click or drag cuts it.
#include <QGraphicsItem>
#include <cmath>
#include <QGraphicsScene>

#include "CustomItemGroup.h"
#include "CustomRectItem.h"
#include "IQuarvelindLabel.h"
#include "IReceiverLogic.h"
#include "ISenderLogic.h"
#include "LayoutGlobal.h"
#include "ModuleDataLayout.h"
#include "Port.h"
#include "ProjectData.h"
#include "ProjectUndoRedo.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "Tile.h"
#include "TilesViewArea.h"

using namespace layout;

namespace {
// Null when project data, sender or port is absent, so every caller tests the result before using
// it.
CTileSet* CurPortTiles() {
    CSender* s = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    CPort* port = s ? s->GetCurPort() : nullptr;
    return port ? port->GetPortTileSetOrBackupSrc() : nullptr;
}

// Halves go up on both sides of zero: 2.5 becomes 3 and -2.5 becomes -2.
QPoint Rounded(const QPointF& p) {
    return QPoint(int(std::floor(p.x() + 0.5)), int(std::floor(p.y() + 0.5)));
}

void AddStep(CSenderRecordItem::VIEW_OPERATION_TYPE type) {
    if (g_pRuntimeData && g_pRuntimeData->GetUndoRedoInfo())
        g_pRuntimeData->GetUndoRedoInfo()->AddOneStep(type);
}

// The top item under the point, passing over the links drawn across the
// cabinets: a click on a cabinet's middle means the cabinet.
QGraphicsItem* TopItem(QGraphicsView* view, QPoint viewPos) {
    // The view lists its items from the top down, so the first one that is not a link is the
    // topmost.
    for (QGraphicsItem* item : view->items(viewPos))
        if (item->type() != LAYOUT_ITEM_LINE) return item;
    return nullptr;
}

void Refresh(uint32_t mask) {
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(mask, false, false, false);
}
}  // namespace

// Walks the longer axis one unit at a time, both ends included, so a fast drag does not jump over
// cabinets between two mouse events. From (0, 0) to (4, 2) the y values are 0, 0, 1, 1, 2. Equal
// ends give no points.
QList<QPoint> CTilesViewArea::SegmentPoints(QPoint start, QPoint end) {
    QList<QPoint> out;
    if (start == end) return out;
    const int dx = end.x() - start.x(), dy = end.y() - start.y();
    // Squares compare the lengths without regard to sign, in 64 bits to avoid overflow. The choice
    // also keeps the divisor from being zero: dx is the longer side here, and in the other branch
    // dy can't be 0 because the ends differ.
    if (qint64(dy) * dy < qint64(dx) * dx) {
        const int step = dx > 0 ? 1 : -1;
        for (int x = start.x();; x += step) {
            out << QPoint(x, start.y() + (x - start.x()) * dy / dx);
            if (x == end.x()) break;
        }
    } else {
        const int step = dy > 0 ? 1 : -1;
        for (int y = start.y();; y += step) {
            out << QPoint(start.x() + (y - start.y()) * dx / dy, y);
            if (y == end.y()) break;
        }
    }
    return out;
}

// Considers only cabinets without a number, so dragging over the same cabinet again does not
// number it twice. The caller supplies next and gets it back advanced past the numbers used.
bool CTilesViewArea::SetCurPortConnectionByPoint(QPoint point, int& next, bool firstOnly) {
    CTileSet* tiles = CurPortTiles();
    if (!tiles) return false;
    CTileSet unnumbered, hit;
    tiles->GetTileSetUnnumbered(unnumbered);
    unnumbered.GetTileSetAtPosition(hit, point.x(), point.y());
    if (hit.GetCount() == 0) return false;
    const int n = firstOnly ? 1 : hit.GetCount();
    for (int i = 0; i < n; ++i) {
        CTile* t = hit.GetTile(i);
        if (!t) continue;
        if (t->IsMultiRcvTile()) {
            const int cards = t->GetMultiRcvsCount();
            if (cards < 1) continue;
            // A cabinet with several cards joins the chain at one of its ends. A hit on the first
            // card keeps the card order, one on the last card reverses it, and a card in between
            // assigns no number.
            if (t->GetMultiRcvRect(0).contains(point)) {
                t->SetConnectionIndex(next++, tiles);
            } else if (t->GetMultiRcvRect(cards - 1).contains(point)) {
                t->SetMultiRcvsOrdered(!t->IsMultiRcvsOrdered());
                t->SetConnectionIndex(next++, tiles);
            }
            continue;
        }
        t->SetConnectionIndex(next++, tiles);
    }
    return true;
}

bool CTilesViewArea::SetCurPortConnectionBySegment(QPoint start, QPoint end, int& next) {
    bool any = false;
    for (const QPoint& p : SegmentPoints(start, end))
        any = SetCurPortConnectionByPoint(p, next, false) || any;
    return any;
}

// Cuts the chain at the cabinet under the point and drops everything behind it, as a chain cannot
// have a gap. With 6 cabinets and a hit on index 2, indexes 2 to 5 become -1 while 0 and 1 stay.
bool CTilesViewArea::CancelCurPortConnectionByPoint(QPoint point) {
    CTileSet* tiles = CurPortTiles();
    if (!tiles) return false;
    CTileSet numbered;
    tiles->GetTileSetNumberedNormalization(numbered);
    const int size = numbered.GetCount();
    // Starting at the size means that nothing was hit; the loop below then does not run and the
    // result is false.
    int m = size;
    CTileSet hit;
    numbered.GetTileSetAtPosition(hit, point.x(), point.y());
    for (int i = 0; i < hit.GetCount(); ++i)
        if (hit.GetTile(i)) m = qMin(m, hit.GetTile(i)->GetConnectionIndex());
    // The lowest connection index serves here as a position in the set, so this relies on the
    // normalized set being ordered by index without gaps.
    for (int i = qMax(0, m); i < size; ++i)
        if (CTile* t = numbered.GetTile(i)) t->SetConnectionIndex(-1, tiles);
    return m < size;
}

bool CTilesViewArea::CancelCurPortConnectionBySegment(QPoint start, QPoint end) {
    bool any = false;
    // The numbered set is read again for every point, so points over cabinets that were already
    // cut find nothing more to do.
    for (const QPoint& p : SegmentPoints(start, end))
        any = CancelCurPortConnectionByPoint(p) || any;
    return any;
}

// Handles single clicks and drag moves alike; m_bManualDragging tells them apart. False means only
// that manual numbering is not on.
bool CTilesViewArea::ManualNumberLButtonUp(QPoint viewPos) {
    if (!g_pRuntimeData || g_pRuntimeData->GetSpecialOpType() != eSot_ManualNumber) return false;
    const QPoint point = Rounded(mapToScene(viewPos));
    if (QGraphicsItem* top = TopItem(this, viewPos)) {
        top->setSelected(true);
        if (top->parentItem()) top->parentItem()->setSelected(true);
    }
    CSender* s = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    if (s && m_manualPortIndex >= 0) s->SetRecentPortIndex(m_manualPortIndex);
    CTileSet* tiles = CurPortTiles();
    if (!tiles) return true;
    CTileSet numbered;
    // Numbers start at 0, so the count is the next free one: 5 numbered cabinets hold 0 to 4 and
    // the new one gets 5.
    int next = tiles->GetTileSetNumberedNormalization(numbered) >= 0 ? numbered.GetCount() : 0;
    const bool changed = m_bManualDragging
                             ? SetCurPortConnectionBySegment(m_manualLastPoint, point, next)
                             : SetCurPortConnectionByPoint(point, next, false);
    // Stored even if nothing was numbered, so that the next segment of a drag starts where this
    // one ended.
    m_manualLastPoint = point;
    if (changed) {
        if (g_pReceiverLogic) g_pReceiverLogic->RealConnectionEnable(true);
        if (s && s->GetCurPort())
            s->GetCurPort()->m_portProject.GetTileSet()->TileSetNormalization();
        // Moves of a drag only note that the route changed; an undo step for each would split one
        // gesture into many.
        if (m_bManualDragging)
            m_bManualRouteChanged = true;
        else
            AddStep(CSenderRecordItem::Operation_Type_Connection_Manual);
        Refresh(0x4000);
    } else if (!m_bManualDragging && m_bManualRouteChanged) {
        // The release after a drag: the drag's one undo step.
        m_bManualRouteChanged = false;
        AddStep(CSenderRecordItem::Operation_Type_Connection_Manual);
    }
    return true;
}

bool CTilesViewArea::ManualNumberRButtonUp(QPoint viewPos) {
    if (!g_pRuntimeData || g_pRuntimeData->GetSpecialOpType() != eSot_ManualNumber) return false;
    CSender* s = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    if (s && m_manualPortIndex >= 0) s->SetRecentPortIndex(m_manualPortIndex);
    const QPoint point = Rounded(mapToScene(viewPos));
    QGraphicsItem* top = TopItem(this, viewPos);
    auto* rect = top ? qgraphicsitem_cast<CCustomRectItem*>(top) : nullptr;
    auto* group = top ? qgraphicsitem_cast<CCustomItemGroup*>(top) : nullptr;
    // A right click on neither a cabinet nor a group leaves manual numbering and returns false, as
    // if the mode had not been on.
    if (!rect && !group) {
        g_pRuntimeData->SetSpecialOpType(eSot_Normal);
        viewport()->setCursor(Qt::ArrowCursor);
        Refresh(0x1000);
        return false;
    }
    top->setSelected(true);
    // A rectangle inside a group selects its group too; a group that was hit directly is already
    // selected above.
    if (rect && top->parentItem()) top->parentItem()->setSelected(true);
    const bool cut = m_bManualDragging ? CancelCurPortConnectionBySegment(m_manualLastPoint, point)
                                       : CancelCurPortConnectionByPoint(point);
    m_manualLastPoint = point;
    if (cut) {
        if (!m_bManualDragging) AddStep(CSenderRecordItem::Operation_Type_Clear_Connection);
        Refresh(0x4000);
    }
    return true;
}

// Receivers past the first c1 belong to the paired port, whose chain is counted from the other
// end. With 4 ports and 10 receivers on each side, receiver 12 of port 1 becomes receiver 10 + 10
// - 1 - 12 = 7 of port 5. A receiver below c1 on a main port stays as it is.
void CTilesViewArea::DemarcateMapping(int portCount, int c1, int c2, int& port, int& receiver) {
    if (receiver >= c1) port += portCount;
    if (port >= portCount) receiver = c1 + c2 - 1 - receiver;
}

// Marks the receiver under the point, or ends the mode if there is none. A call that arrives while
// another is still running only refreshes, so the flag must be cleared on every way out of the
// main part.
bool CTilesViewArea::DoDemarcateLButtonDown(CTile* tile, QPoint point) {
    if (!tile) return false;
    auto refresh = [] {
        if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x5800, false, true, false);
    };
    if (m_bDemarcating) {
        refresh();
        return true;
    }
    m_bDemarcating = true;
    const int sender = g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
    auto end = [] {
        if (g_pRuntimeData) g_pRuntimeData->SetSpecialOpType(eSot_Normal);
        if (g_pReceiverLogic) g_pReceiverLogic->EepromDemarcateRelease(false, 0, 0);
    };
    auto mark = [&](int receiver) {
        if (!g_pReceiverLogic || !g_pProjectData) return;
        // The earlier mark is released before the new one is set.
        g_pReceiverLogic->EepromDemarcateRelease(false, 0, 0);
        int port = g_pProjectData->GetCurPortIndex();
        if (g_pSenderLogic && g_pSenderLogic->IsSupportFixedBackUp(
                                  int(g_pSenderLogic->GetSenderTypeValue(sender)), 0)) {
            const int count = g_pSenderLogic->GetPortCount(sender);
            const int c1 = g_pReceiverLogic->GetRcvCount(sender, port);
            const int c2 = g_pReceiverLogic->GetRcvCount(sender, port + count);
            DemarcateMapping(count, c1, c2, port, receiver);
        }
        g_pReceiverLogic->EepromDemarcateEnable(sender, port, receiver, true);
    };
    if (tile->IsMultiRcvTile()) {
        // Reset first, so that a press between the cards does not leave the former card marked.
        tile->SetMultiRcvDemarcateIndex(-1);
        int card = -1;
        for (int i = 0; i < tile->GetMultiRcvsCount(); ++i) {
            if (tile->GetMultiRcvRect(i).contains(point)) {
                card = i;
                break;
            }
        }
        if (card < 0) {
            end();
        } else {
            tile->SetMultiRcvDemarcateIndex(card);
            // Cards follow each other in the chain: if the cabinet begins at receiver 6, its card
            // 2 is receiver 8.
            mark(tile->GetBeginRcvCnnt() + card);
        }
    } else if (tile->GetConnectionIndex() < 0) {
        // A cabinet without a number has no receiver in the chain to mark, so the mode ends here.
        end();
    } else {
        mark(tile->GetBeginRcvCnnt());
    }
    m_bDemarcating = false;
    refresh();
    return true;
}
