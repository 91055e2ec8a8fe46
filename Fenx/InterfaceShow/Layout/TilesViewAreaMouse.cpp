// The canvas's mouse and keys: what a press, move, release, double click or
// key means in each special operation of the page.
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

#include "ConfigData.h"
#include "CustomItemGroup.h"
#include "CustomRectItem.h"
#include "ICaliBlendlineLogic.h"
#include "IMonitorLogic.h"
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
#include "ShortCutkeyOPLayout.h"
#include "Tile.h"
#include "TileGroup.h"
#include "TileGroupSet.h"
#include "TilesViewArea.h"

using namespace layout;

namespace {
EnSpecialOpType Mode() {
    return g_pRuntimeData ? g_pRuntimeData->GetSpecialOpType() : eSot_Normal;
}

void Refresh(uint32_t mask, bool second = false) {
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(mask, second, false, false);
}

bool CabinetOrGroup(const QGraphicsItem* item) {
    return item && (item->type() == LAYOUT_ITEM_RECT || item->type() == LAYOUT_ITEM_GROUP);
}

bool SingleSenderView() {
    return g_pRuntimeData && g_pRuntimeData->GetDesignSubDlg() == enSingleSenderLayout;
}

// A cursor picture of the resources, its hot spot at the top-left corner.
QCursor PictureCursor(const QString& path) {
    QSvgRenderer svg(path);
    QPixmap pixmap(svg.isValid() ? svg.defaultSize() : QSize(24, 24));
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    svg.render(&painter);
    painter.end();
    return QCursor(pixmap, 0, 0);
}

QPoint Rounded(QPointF p) {
    return QPoint(int(std::floor(p.x() + 0.5)), int(std::floor(p.y() + 0.5)));
}
}  // namespace

QList<QGraphicsItem*> CTilesViewArea::ItemsUnder(QPoint viewPos) const {
    QList<QGraphicsItem*> out;
    if (!scene()) return out;
    // The link layers span the whole chain; the links in them are not
    // what a click means.
    for (QGraphicsItem* item : scene()->items(mapToScene(viewPos), Qt::IntersectsItemShape,
                                              Qt::DescendingOrder, transform())) {
        if (item->type() != LAYOUT_ITEM_LINK_LAYER) out << item;
    }
    return out;
}

CCustomRectItem* CTilesViewArea::FirstCabinetUnder(QPoint viewPos) const {
    for (QGraphicsItem* item : ItemsUnder(viewPos)) {
        auto* rect = qgraphicsitem_cast<CCustomRectItem*>(item);
        if (rect && rect->GetBindTile()) return rect;
    }
    return nullptr;
}

void CTilesViewArea::SetViewDragMode() {
    if (Mode() == eSot_ViewMove) {
        setDragMode(QGraphicsView::ScrollHandDrag);
        setInteractive(false);
        return;
    }
    setInteractive(true);
    setDragMode(g_pRuntimeData && g_pRuntimeData->GetAddTileDrageValid()
                    ? QGraphicsView::NoDrag
                    : QGraphicsView::RubberBandDrag);
}

void CTilesViewArea::SetCursorType() {
    switch (Mode()) {
        case eSot_Normal:
            viewport()->setCursor(Qt::ArrowCursor);
            break;
        case eSot_DragAddCabinet:
            CreateAddTileCursor();
            break;
        case eSot_ManualNumber:
            viewport()->setCursor(PictureCursor(":/Cursor/Topology.svg"));
            break;
        case eSot_Demarcate:
            viewport()->setCursor(Qt::PointingHandCursor);
            break;
        case eSot_MultiCabinetExchange:
            viewport()->setCursor(PictureCursor(":/Cursor/Exchange.svg"));
            break;
        default:
            break;
    }
}

void CTilesViewArea::enterEvent(QEvent* event) {
    QGraphicsView::enterEvent(event);
    SetViewDragMode();
    SetCursorType();
}

void CTilesViewArea::mousePressEvent(QMouseEvent* event) {
    if (!scene() || IsPageLocked()) {
        event->accept();
        return;
    }
    m_bManualPressed = m_bManualDragging = m_bManualLeftButton = m_bManualRightButton = false;
    if (Mode() == eSot_ManualNumber && SingleSenderView() && g_pProjectData) {
        m_bManualPressed = true;
        m_bManualRouteChanged = false;
        m_manualLastPoint = Rounded(mapToScene(event->pos()));
        m_manualPortIndex = g_pProjectData->GetCurPortIndex();
        if (CCustomRectItem* rect = FirstCabinetUnder(event->pos()))
            m_manualPortIndex = rect->GetTileInfo()[1];
        m_bManualLeftButton = event->button() == Qt::LeftButton;
        m_bManualRightButton = event->button() == Qt::RightButton;
    }
    if (event->button() == Qt::LeftButton) {
        if (event->buttons() & Qt::RightButton) {
            m_bButtonHeld = true;
            event->accept();
            return;
        }
        if (!MouseLButtonDown(event->pos(), event->modifiers() == Qt::ControlModifier)) {
            event->accept();
            return;
        }
    } else if (event->button() == Qt::RightButton && event->buttons() == Qt::RightButton) {
        if (!MouseRButtonUp(event->pos())) {
            event->accept();
            return;
        }
    }
    QGraphicsView::mousePressEvent(event);
    DrawBackground(0);
}

bool CTilesViewArea::MouseLButtonDown(QPoint viewPos, bool control) {
    if (!g_pRuntimeData || !scene()) return false;
    const EnSpecialOpType mode = Mode();
    if (mode == eSot_ViewMove) return true;
    m_curScenePos = mapToScene(viewPos);
    const bool snapping = g_pConfigData && g_pConfigData->GetEnableAttraction();
    CModuleDataLayout* data = CModuleDataLayout::m_instance;
    bool started = false;
    StartChangeCount(&started);
    if (started) return false;
    const QList<QGraphicsItem*> under = ItemsUnder(viewPos);
    QGraphicsItem* first = under.isEmpty() ? nullptr : under.first();
    if (g_pRuntimeData->GetDragDirection(nullptr)) {
        // A handle with no selected cabinet below it: the press goes on.
    } else if (g_pRuntimeData->GetAddTileDrageValid()) {
        CPort* port = data->GetCurPort();
        if (!port) return true;
        m_nAddPressCount = port->m_portProject.GetTileSet()->GetCount();
        // A port that is full starts no drag-add.
        if (m_nAddPressCount > LAYOUT_PORT_TILE_LIMIT - 1) return true;
        const QPoint p(int(m_curScenePos.x()), int(m_curScenePos.y()));
        g_pRuntimeData->SetAddTileDrageDown(true, p);
        g_pRuntimeData->SetAddTileDrageDownMove(p, 1.0f);
        setDragMode(QGraphicsView::NoDrag);
        DrawAddTileDrag();
    } else if (mode == eSot_SingleCabinet) {
        if (!first) {
            LeaveSingleCabinet(false);
            return true;
        }
        if (snapping) m_bAttracting = true;
        if (control) {
            if (!CabinetOrGroup(first)) return false;
            CCustomRectItem* rect = nullptr;
            for (QGraphicsItem* item : under) {
                if ((rect = qgraphicsitem_cast<CCustomRectItem*>(item))) break;
            }
            if (!rect) return false;
            auto* group = qgraphicsitem_cast<CCustomItemGroup*>(rect->parentItem());
            if (group) {
                if (group == m_single.group) {
                    group->removeFromGroup(rect);
                    rect->setSelected(true);
                    rect->update();
                    m_single.takenOut << rect;
                    ItemChanged();
                }
            } else if (m_single.takenOut.contains(rect)) {
                rect->setSelected(false);
                rect->update();
                m_single.takenOut.removeAll(rect);
                ItemChanged();
            } else {
                rect->setSelected(true);
                rect->update();
                m_single.takenOut << rect;
                ItemChanged();
            }
            return false;
        }
        bool takenOut = false;
        for (QGraphicsItem* item : under) {
            auto* rect = qgraphicsitem_cast<CCustomRectItem*>(item);
            takenOut = takenOut || (rect && m_single.takenOut.contains(rect));
        }
        if (!takenOut) {
            qDebug("g_pRuntimeData->SetSpecialOpType(eSot_Normal)");
            LeaveSingleCabinet(true);
            return true;
        }
    } else if (mode == eSot_Demarcate) {
        viewport()->setCursor(Qt::PointingHandCursor);
        const bool paused = g_pMonitorLogic && g_pMonitorLogic->IsMonitoring();
        if (paused) g_pMonitorLogic->MonitorPause();
        CCustomRectItem* rect = FirstCabinetUnder(viewPos);
        if (!rect) {
            scene()->clearSelection();
            g_pRuntimeData->SetSpecialOpType(eSot_Normal);
            viewport()->setCursor(Qt::ArrowCursor);
            UpdataFromTile(0);
            if (g_pReceiverLogic) g_pReceiverLogic->EepromDemarcateRelease(false, 0, 0);
            Refresh(0x1000);
        } else {
            if (g_pProjectData) g_pProjectData->CancelAllTileSelect(enLayoutDesignDlg);
            scene()->clearSelection();
            rect->setSelected(true);
            rect->GetBindTile()->SetSelected(true, enLayoutDesignDlg, -1);
            DoDemarcateLButtonDown(rect->GetBindTile(), Rounded(m_curScenePos));
        }
        if (paused) g_pMonitorLogic->MonitorRestore();
        return false;
    } else if (mode == eSot_MultiCabinetExchange) {
        m_bAttracting = false;
        auto* rect = qgraphicsitem_cast<CCustomRectItem*>(first);
        CTile* tile = rect ? rect->GetBindTile() : nullptr;
        if (tile && tile->IsMultiRcvTile()) {
            tile->SetMultiRcvsOrdered(!tile->IsMultiRcvsOrdered());
            viewport()->update();
            if (g_pReceiverLogic) g_pReceiverLogic->RealConnectionEnable(true);
        }
    } else {
        m_bAttracting = false;
        if (CabinetOrGroup(first)) {
            if (snapping) m_bAttracting = true;
            if (control) {
                // A cabinet of a group is chosen with its group, as a
                // plain click chooses it.
                QGraphicsItem* chosen = first;
                while (chosen->parentItem() && CabinetOrGroup(chosen->parentItem()))
                    chosen = chosen->parentItem();
                chosen->setSelected(!chosen->isSelected());
                ItemChanged();
            }
        } else if (mode == eSot_ManualNumber) {
            g_pRuntimeData->SetSpecialOpType(eSot_Normal);
            viewport()->setCursor(Qt::ArrowCursor);
            m_bManualPressed = m_bManualDragging = m_bManualLeftButton = m_bManualRightButton =
                false;
            Refresh(0x5800);
            return false;
        }
    }
    m_bButtonHeld = true;
    return true;
}

void CTilesViewArea::LeaveSingleCabinet(bool deselectTiles) {
    if (deselectTiles && g_pProjectData) g_pProjectData->CancelAllTileSelect(enLayoutDesignDlg);
    if (g_pRuntimeData) g_pRuntimeData->SetSpecialOpType(eSot_Normal);
    m_single = SSingleCabinetParam();
    UpdataFromTile(0);
}

void CTilesViewArea::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!scene() || IsPageLocked() || Mode() == eSot_Demarcate ||
        (event->buttons() & Qt::RightButton)) {
        event->accept();
        return;
    }
    QGraphicsView::mouseDoubleClickEvent(event);
    if (Mode() == eSot_MultiCabinetExchange || !g_pRuntimeData) return;
    CPort* port = CModuleDataLayout::m_instance->GetCurPort();
    if (port && port->m_portProject.GetTileSet()->GetCount() == 1) return;
    const QList<QGraphicsItem*> under = ItemsUnder(event->pos());
    if (under.isEmpty() || !CabinetOrGroup(under.first())) return;
    CCustomRectItem* rect = nullptr;
    for (QGraphicsItem* item : under) {
        if ((rect = qgraphicsitem_cast<CCustomRectItem*>(item))) break;
    }
    auto* group = rect ? qgraphicsitem_cast<CCustomItemGroup*>(rect->parentItem()) : nullptr;
    if (!group) return;
    rect->SetSelOffset(QPoint(0, 0));
    m_single = SSingleCabinetParam();
    m_single.group = group;
    g_pRuntimeData->SetSpecialOpType(eSot_SingleCabinet);
    g_pRuntimeData->SetDragDirection(eod_inValid);
    if (g_pProjectData) g_pProjectData->CancelAllTileSelect(enLayoutDesignDlg);
    scene()->clearSelection();
    group->removeFromGroup(rect);
    rect->setSelected(true);
    m_single.takenOut << rect;
    if (g_pConfigData && g_pConfigData->GetEnableAttraction()) m_bAttracting = true;
    Refresh(0x1800);
}

void CTilesViewArea::mouseMoveEvent(QMouseEvent* event) {
    if (Mode() == eSot_Demarcate) {
        event->accept();
        return;
    }
    const bool adding = g_pRuntimeData && g_pRuntimeData->GetAddTileDrageValid();
    if (adding && (event->buttons() & Qt::LeftButton)) viewport()->setCursor(Qt::BlankCursor);
    m_curScenePos = mapToScene(event->pos());
    const bool manual = Mode() == eSot_ManualNumber && SingleSenderView();
    if (manual && m_bManualPressed) {
        m_bManualDragging = true;
        if (m_bManualRightButton)
            ManualNumberRButtonUp(event->pos());
        else if (m_bManualLeftButton)
            ManualNumberLButtonUp(event->pos());
        event->accept();
        return;
    }
    if (!manual) {
        // The preview is drawn again only when its corner moved or a block
        // is being dragged out.
        if (adding && (g_pRuntimeData->SetAddTileDrageDownMove(
                           QPoint(int(m_curScenePos.x()), int(m_curScenePos.y())), 1.0f) ||
                       (event->buttons() & Qt::LeftButton)))
            DrawAddTileDrag();
        if (MoveOnHandles(event)) return;
    }
    if (event->modifiers() != Qt::ControlModifier && !adding) {
        QGraphicsView::mouseMoveEvent(event);
        SnapMovedSelection(event);
        // The count text follows the moved selection: once per move, not
        // once per moved cabinet.
        if (CModuleDataLayout::m_instance->GetIsChangePos()) SetSelTileCountItem();
    }
    // The screen-output preview follows the canvas.
    if (g_pCaliBlendlineLogic) g_pCaliBlendlineLogic->NormalBlendlineFlagAdd(2);
    Refresh(0x80000);
    if (event->buttons() & Qt::LeftButton) viewport()->update();
}

// One undo step per gesture: a move is recorded when the button is released.
void CTilesViewArea::mouseReleaseEvent(QMouseEvent* event) {
    m_bAttracting = false;
    m_bButtonHeld = false;
    if (m_bSelChangedWhileHeld) {
        m_bSelChangedWhileHeld = false;
        ItemChanged();
    }
    const EnSpecialOpType mode = Mode();
    CModuleDataLayout* data = CModuleDataLayout::m_instance;
    if (g_pRuntimeData && g_pRuntimeData->GetAddTileDrageValid()) {
        if (event->button() == Qt::LeftButton && !m_addPreviewTiles.isEmpty()) {
            AddTileByAdd(event->pos());
        } else if (event->button() == Qt::LeftButton) {
            // Nothing to add: a block the port's limit cut to nothing is told.
            QPoint start;
            QSize count, size;
            SMD5 type;
            BYTE connection = 0;
            int drawn = 0;
            if (AddDragBlock(start, count, size, type, connection, &drawn))
                InformBlockCut(drawn, count.width() * count.height());
        }
        viewport()->setCursor(Qt::ArrowCursor);
    } else if (m_changeCount.bActive) {
        AddTileByChange();
        if (g_pRuntimeData) g_pRuntimeData->SetSpecialOpType(eSot_Normal);
        viewport()->setCursor(Qt::ArrowCursor);
        m_changeCount.bActive = false;
        if (mode == eSot_MultiCabinetExchange) Refresh(0x1000, true);
    } else if (mode == eSot_ManualNumber && SingleSenderView()) {
        // A release acts at its own point, never as a segment.
        m_bManualPressed = m_bManualDragging = m_bManualLeftButton = m_bManualRightButton = false;
        if (event->button() == Qt::LeftButton)
            ManualNumberLButtonUp(event->pos());
        else if (event->button() == Qt::RightButton)
            ManualNumberRButtonUp(event->pos());
    } else if (data->GetIsChangePos()) {
        data->SetIsChangePos(false);
        if (g_pRuntimeData && g_pRuntimeData->GetUndoRedoInfo())
            g_pRuntimeData->GetUndoRedoInfo()->AddOneStep(
                CSenderRecordItem::Operation_Type_Move_Tiles);
        Refresh(0x1000, true);
    }
    if (event->modifiers() == Qt::ControlModifier && Mode() == eSot_SingleCabinet) {
        event->accept();
        return;
    }
    QGraphicsView::mouseReleaseEvent(event);
    viewport()->update();
}

void CTilesViewArea::keyPressEvent(QKeyEvent* event) {
    if (IsPageLocked()) {
        event->accept();
        return;
    }
    CShortCutkeyOPLayout* op =
        CModuleOperation::m_pInstance ? CModuleOperation::m_pInstance->GetShortCutkeyOP() : nullptr;
    const bool control = event->modifiers() == Qt::ControlModifier;
    if (control && event->key() == Qt::Key_A) {
        if (op) op->ToolBarOperation(eTbo_SelectAll, -1, -1, -1);
        event->accept();
        return;
    }
    if (control && event->key() == Qt::Key_T) {
        if (g_pReceiverLogic) g_pReceiverLogic->EepromDemarcateRelease(false, 0, 0);
        if (g_pProjectData) g_pProjectData->CancelAllTileSelect(enLayoutDesignDlg);
        if (g_pRuntimeData && Mode() != eSot_Rotate) g_pRuntimeData->SetSpecialOpType(eSot_Normal);
        Refresh(0x1000);
        if (op) op->ToolBarOperation(eTbo_AddCabinet, -1, -1, -1);
        QGraphicsView::keyPressEvent(event);
        return;
    }
    QPoint step;
    switch (event->key()) {
        case Qt::Key_Left:
            step = QPoint(-1, 0);
            break;
        case Qt::Key_Up:
            step = QPoint(0, -1);
            break;
        case Qt::Key_Right:
            step = QPoint(1, 0);
            break;
        case Qt::Key_Down:
            step = QPoint(0, 1);
            break;
        default:
            QGraphicsView::keyPressEvent(event);
            return;
    }
    CModuleDataLayout* data = CModuleDataLayout::m_instance;
    if (!data->IsSelTileSizeModifyEnable()) {
        QGraphicsView::keyPressEvent(event);
        return;
    }
    event->accept();
    MoveSelectionBy(step);
}

void CTilesViewArea::MoveSelectionBy(QPoint step) {
    CSender* s = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    if (!s) return;
    CTileSet all, selected;
    s->GetTileSet(all);
    if (all.GetCount() == 0) return;
    all.GetSelTileSet(selected, enLayoutDesignDlg);
    if (selected.GetCount() == 0) return;
    const QRect bound = selected.GetBound();
    if ((step.x() < 0 && bound.left() <= 0) || (step.y() < 0 && bound.top() <= 0)) return;
    selected.SetOffset(step.x(), step.y());
    if (CPort* port = CModuleDataLayout::m_instance->GetCurPort()) {
        QList<QUuid> ids;
        port->m_portProject.GetAllTileGroupIDInTileSet(&selected, ids);
        QList<CTileGroup*> groups;
        port->m_portProject.GetTileGroupSet()->GetGroupListRecursive(groups);
        for (CTileGroup* g : groups) {
            if (g && ids.contains(g->GetID())) g->SetOffset(step.x(), step.y());
        }
    }
    if (g_pRuntimeData && g_pRuntimeData->GetUndoRedoInfo())
        g_pRuntimeData->GetUndoRedoInfo()->AddOneStep(CSenderRecordItem::Operation_Type_Move_Tiles);
    Refresh(0x4800);
    if (g_pReceiverLogic) g_pReceiverLogic->RealConnectionEnable(true);
}
