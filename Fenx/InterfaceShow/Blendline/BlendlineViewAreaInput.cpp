// Mouse, keys and context menu of the seam view: picking and toggling seam
// segments, the section handles, the cabinet band, the seam hot keys.
#include <QCursor>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainterPath>
#include <cmath>

#include "BlendlineDefine.h"
#include "BlendlineGlobal.h"
#include "BlendlineViewArea.h"
#include "ConfigData.h"
#include "CustomFont.h"
#include "IAdvancedBlendlineLogic.h"
#include "ICaliBlendlineLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataBlendline.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "StyleSheetDefine.h"

using namespace blendline;

namespace {
// Without configuration or runtime data the page counts as unlocked, and each handler then relies
// on its own checks.
bool Locked() {
    return g_pConfigData && g_pRuntimeData &&
           g_pConfigData->IsInterfaceLocked(g_pRuntimeData->GetCurInterfaceDlg());
}
bool Entered() {
    return g_pAdvancedBlendlineLogic && g_pAdvancedBlendlineLogic->IsEnterBlendlineMode();
}
bool GotInfo() {
    return g_pRuntimeData && g_pRuntimeData->IsGotScreenInfo();
}
bool Cabinets() {
    return g_pModuleDataBlendline && g_pModuleDataBlendline->IsSelectByReceiver();
}
bool ViewMove() {
    return g_pRuntimeData && g_pRuntimeData->GetSpecialOpType() == eSot_ViewMove;
}
bool Normal() {
    return g_pConfigData && g_pConfigData->IsShowNormalBlendline();
}
// Halves upward.
QPoint Rounded(const QPointF& p) {
    // Floor instead of a plain cast, which would cut towards zero and treat negative coordinates
    // differently: -0.7 becomes -1 here, where casting -0.2 would give 0.
    return QPoint(int(std::floor(p.x() + 0.5)), int(std::floor(p.y() + 0.5)));
}
}  // namespace

// Finds the seam segment near the click, makes the full line through it the current line, and then
// changes the selection by that segment alone. A plain click replaces the selection, while Ctrl
// modifies it. The caller passes the press on to the base class when this returns true.
bool CBlendlineViewArea::SelectSeamAt(const QPoint& viewportPos, Qt::KeyboardModifiers modifiers) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    IAdvancedBlendlineLogic* adv = g_pAdvancedBlendlineLogic;
    if (!cali || !adv) return false;
    const QPoint q = Rounded(mapToScene(viewportPos));
    const double m = transform().m11();
    const bool ctrl = modifiers & Qt::ControlModifier;
    QPoint p1, p2;
    if (ctrl && cali->CurLineGetLine()) {
        // The tolerance is given in view pixels and converted to scene units: 20 pixels are 40
        // units at scale 0.5 and 10 units at scale 2. With Ctrl the search is tied to the
        // direction and position of the current line, so a selection cannot spread over two lines.
        // A miss here leaves the selection as it is.
        if (!cali->GetEdgeLineFromSenderTileCtrl(int(20 / m), p1, p2, q, cali->CurLineIsVertical(),
                                                 cali->CurLineGetPos(), enBlendlineDlg))
            return false;
    } else if (!cali->GetEdgeLineFromSenderTile(int(10 / m), p1, p2, q, true, true, false,
                                                enBlendlineDlg)) {
        // A click away from any seam drops the selection. The drawn items and the host are touched
        // just when the call reports true.
        if (cali->CancelAllSel(true)) {
            ClearSeamItems();
            if (m_pCurveProxy) m_pCurveProxy->hide();
            HostRefresh(0x1800);
        }
        return false;
    }
    // Both ends share x on a vertical seam. The ends (512, 0) and (512, 128) give position 512,
    // start 0 and length 128.
    const bool vertical = p1.x() == p2.x();
    int position = vertical ? p1.x() : p1.y();
    const int segStart = vertical ? p1.y() : p1.x();
    const int segLength = vertical ? p2.y() - p1.y() : p2.x() - p1.x();
    // The full line is worked out in separate variables, because the clicked segment is still
    // needed for the selection below.
    int start = segStart, length = segLength;
    cali->GetFullEdgeLine(vertical, position, start, length, enBlendlineDlg);
    cali->AddLine(vertical, position, start, length, Normal());
    cali->LoadEdgeData(start, length, enBlendlineDlg);
    adv->SetLineDataReadEnable(true, start, length);
    if (ctrl) {
        cali->EdgeSelectModify(segStart, segLength);
        // Ctrl may have taken away the last selected segment. The current line is then dropped,
        // and the redraw below hides the curve window.
        if (cali->IsAnyEdgeSelected())
            adv->BlendlineFlicker();
        else
            cali->CurLineToNull();
    } else if (modifiers & Qt::ShiftModifier) {
        return false;
    } else {
        // The old selection has to go before the new segment is selected, or the two would add up.
        cali->CancelAllSel(false);
        cali->EdgeSelected(segStart, segLength);
        adv->BlendlineFlicker();
    }
    if (g_pModuleDataBlendline) g_pModuleDataBlendline->SetSeamSelLevel(1);
    ClearSeamItems();
    DrawSeamItems();
    HostRefresh(0x1800);
    return true;
}

// Decides whether a press in section mode takes hold of a handle, and records the drag if so. A
// press away from both handles ends section mode instead and returns false.
bool CBlendlineViewArea::BeginSectionDrag(const QPointF& scenePos) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    CModuleDataBlendline* data = g_pModuleDataBlendline;
    if (!cali || !data || !cali->CurLineGetLine() || m_seamItems.isEmpty()) return false;
    const bool vertical = cali->CurLineIsVertical();
    const int position = cali->CurLineGetPos();
    int s = 0, n = 0;
    // The handles sit at the two ends of this area: start 100 and length 40 put them at 100 and
    // 140 along the line.
    cali->CurLineGetSelFillArea(s, n);
    const QPoint a = vertical ? QPoint(position, s) : QPoint(s, position);
    const QPoint b = vertical ? QPoint(position, s + n) : QPoint(s + n, position);
    auto dist = [&scenePos](QPoint h) {
        const double dx = scenePos.x() - h.x(), dy = scenePos.y() - h.y();
        return dx * dx + dy * dy;
    };
    // Squared distances, so 64 means a radius of 8 scene units at any zoom. A press 5 and 6 units
    // off gives 61 and hits, while 6 and 6 gives 72 and misses.
    const bool nearA = dist(a) < 64, nearB = dist(b) < 64;
    if (nearA && nearB) {
        // On a short section both handles are within reach, so the one that was active last keeps
        // moving.
        m_bMovingStart = data->IsSectionStartActive();
    } else if (nearB) {
        m_bMovingStart = false;
        data->SetSectionStartActive(false);
    } else if (nearA) {
        m_bMovingStart = true;
        data->SetSectionStartActive(true);
    } else {
        cali->SetLineSection(false);
        HostRefresh(0x1000);
        ClearSeamItems();
        // Drawn again after section mode has been switched off, so that the first run loses its
        // handles.
        DrawSeamItems();
        return false;
    }
    m_bDragging = true;
    // The direction and both handle points are stored for the whole drag. DragSectionEnd works
    // from them and not from the selection.
    m_bDragVertical = vertical;
    m_startHandle = a;
    m_endHandle = b;
    viewport()->setCursor(Qt::BlankCursor);
    // The cross lines and the cursor stay hidden until EndSectionDrag brings them back.
    data->SetShowCrossLine(false);
    return true;
}

// Moves the grabbed end to the pointer and selects the pixels between the two ends. The coordinate
// across the seam is ignored, so the pointer may leave the line sideways.
void CBlendlineViewArea::DragSectionEnd(const QPointF& scenePos) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    const SBlendlineLine* line = cali ? cali->CurLineGetLine() : nullptr;
    if (!line) return;
    const int value = m_bDragVertical ? Rounded(scenePos).y() : Rounded(scenePos).x();
    int start = m_bDragVertical ? m_startHandle.y() : m_startHandle.x();
    int end = m_bDragVertical ? m_endHandle.y() : m_endHandle.x();
    // The ends cannot meet or cross, and at least one pixel stays selected. With a section from
    // 100 to 140, pulling the start to 150 stops it at 139.
    if (m_bMovingStart)
        start = qMin(value, end - 1);
    else
        end = qMax(value, start + 1);
    SExceptsLineInfo range;
    if (cali->GetExceptsLineInfo(range)) {
        // Both ends are also kept inside the permitted range when there is one: with start 0 and
        // length 128, an end pulled to 200 becomes 128.
        start = qMax(start, range.start);
        end = qMin(end, range.start + range.length);
    }
    // The limited values are written back, so the next move starts from what is selected and not
    // from where the pointer went.
    if (m_bDragVertical) {
        m_startHandle.setY(start);
        m_endHandle.setY(end);
    } else {
        m_startHandle.setX(start);
        m_endHandle.setX(end);
    }
    // The whole line is unselected first. Otherwise, pixels left behind by a shrinking section
    // would stay selected.
    cali->EdgeUnselected(line->start, line->count);
    cali->EdgeSelected(start, end - start);
    ClearSeamItems();
    DrawSeamItems();
}

void CBlendlineViewArea::EndSectionDrag() {
    // Called once at the end of the drag rather than on each move.
    if (g_pAdvancedBlendlineLogic) g_pAdvancedBlendlineLogic->BlendlineFlicker();
    viewport()->setCursor(Qt::ArrowCursor);
    if (g_pModuleDataBlendline) g_pModuleDataBlendline->SetShowCrossLine(true);
    m_bDragging = false;
}

void CBlendlineViewArea::mousePressEvent(QMouseEvent* event) {
    // Reset before any return, so that a press which starts no band cannot continue an earlier
    // one.
    m_bBandStarted = false;
    if (Locked()) return;
    if (ViewMove()) {
        // The right button leaves view moving and restores the band drag mode. Other buttons go to
        // the base class, which drags the view.
        if (event->button() == Qt::RightButton) {
            g_pRuntimeData->SetSpecialOpType(eSot_Normal);
            setDragMode(QGraphicsView::RubberBandDrag);
            setInteractive(true);
            HostRefresh(0x1000);
            return;
        }
        QGraphicsView::mousePressEvent(event);
        return;
    }
    if (event->button() == Qt::RightButton) {
        ShowContextMenu();
        return;
    }
    // Starts the cabinet band at a scene position. The old selection is cleared here, and the
    // press still reaches the base class at the end of the method.
    if (Cabinets() && event->button() == Qt::LeftButton &&
        !(event->modifiers() & Qt::ControlModifier)) {
        m_pScene->clearSelection();
        m_bandOrigin = mapToScene(event->pos());
        m_bBandStarted = true;
    }
    const bool inCurve = g_pModuleDataBlendline && g_pModuleDataBlendline->IsMouseInCurveWnd();
    if (GotInfo() && Entered() && !Cabinets() && !inCurve && (event->buttons() & Qt::LeftButton)) {
        // In section mode a press is tried on the handles and on nothing else. Even when it ends
        // section mode, the same click picks no seam.
        if (g_pCaliBlendlineLogic && g_pCaliBlendlineLogic->IsLineSection()) {
            if (BeginSectionDrag(mapToScene(event->pos()))) return;
            QGraphicsView::mousePressEvent(event);
            return;
        }
        if (SelectSeamAt(event->pos(), event->modifiers())) QGraphicsView::mousePressEvent(event);
        return;
    }
    QGraphicsView::mousePressEvent(event);
}

void CBlendlineViewArea::mouseMoveEvent(QMouseEvent* event) {
    if (Locked()) return;
    if (ViewMove()) {
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    if (Cabinets() && (event->buttons() & Qt::LeftButton) && m_bBandStarted) {
        // Normalized so that the band can be pulled in any direction: from (300, 200) to (100, 50)
        // gives a rectangle at (100, 50) sized 200 by 150.
        m_bandRect = QRectF(m_bandOrigin, mapToScene(event->pos())).normalized();
        m_bBandShown = true;
        QPainterPath area;
        area.addRect(m_bandRect);
        // Replaces the selection on each move, so cabinets drop out again when the band shrinks.
        // Touching a bounding rectangle is enough to select an item.
        m_pScene->setSelectionArea(area, Qt::ReplaceSelection, Qt::IntersectsItemBoundingRect);
        viewport()->update();
    }
    if (GotInfo() && Entered()) {
        if (g_pModuleDataBlendline)
            g_pModuleDataBlendline->SetCrossLinePos(Rounded(event->localPos()));
        viewport()->update();
        if (g_pCaliBlendlineLogic && g_pCaliBlendlineLogic->IsLineSection()) {
            if (m_bDragging) {
                DragSectionEnd(mapToScene(event->pos()));
                // The drag uses up the move, so the base class does not start a selection of its
                // own.
                return;
            }
        } else if (g_pCaliBlendlineLogic) {
            g_pCaliBlendlineLogic->SetCrossCurve(true, Rounded(mapToScene(event->pos())));
        }
    }
    QGraphicsView::mouseMoveEvent(event);
}

void CBlendlineViewArea::mouseReleaseEvent(QMouseEvent* event) {
    if (Locked()) return;
    // Cleared ahead of the other branches so that the band ends whichever mode handles the
    // release. The update at the end then wipes it from the view.
    m_bBandShown = false;
    if (ViewMove()) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    if (GotInfo() && Entered() && g_pCaliBlendlineLogic && g_pCaliBlendlineLogic->IsLineSection() &&
        m_bDragging) {
        EndSectionDrag();
        return;
    }
    QGraphicsView::mouseReleaseEvent(event);
    viewport()->update();
}

void CBlendlineViewArea::mouseDoubleClickEvent(QMouseEvent* event) {
    if (Locked()) return;
    // In other states a double click is dropped and does not reach the scene items.
    if (ViewMove() || (GotInfo() && Entered())) QGraphicsView::mouseDoubleClickEvent(event);
}

void CBlendlineViewArea::keyPressEvent(QKeyEvent* event) {
    if (Locked() || !Entered() || !g_pModuleDataBlendline) return;
    CModuleOperationBlendline& ops = g_pModuleDataBlendline->m_moduleOperation;
    int key = event->key();
    if (Cabinets()) {
        // The modifiers are compared for equality, so Ctrl+Shift+A does not select all cabinets.
        if (key == Qt::Key_A && event->modifiers() == Qt::ControlModifier) {
            g_pRuntimeData->SelectAllRecvBySenderFlag(enBlendlineDlg);
            HostRefresh(0x5800);
        } else if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            ops.StepBrightness(key == Qt::Key_PageUp);
        } else {
            QGraphicsView::keyPressEvent(event);
        }
        return;
    }
    // On common keyboard layouts plus is the shifted equals key, so this lets it work without
    // Shift.
    if (key == Qt::Key_Equal) key = Qt::Key_Plus;
    bool ctrl = event->modifiers() & Qt::ControlModifier;
    bool shift = event->modifiers() & Qt::ShiftModifier;
    bool alt = event->modifiers() & Qt::AltModifier;
    // When the translation returns false the key ends here, and the base class does not see it
    // either.
    if (!ops.TranslateSeamHotKey(ctrl, shift, alt, key)) return;
    switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
            ops.SwitchSeam(key);
            ClearSeamItems();
            DrawSeamItems();
            viewport()->update();
            break;
        case Qt::Key_Plus:
        case Qt::Key_Minus: {
            Wait(30);
            // Ctrl alone takes the fine step: Ctrl with minus passes -0.4, while other
            // combinations that get this far pass -1 or 1.
            const float step = (ctrl && !shift && !alt) ? 0.4f : 1.0f;
            g_pCaliBlendlineLogic->EdgeValudAddPercent(key == Qt::Key_Minus ? -step : step, 0);
            g_pAdvancedBlendlineLogic->UpdateEdgeDataShow(true);
            UpdateCurveWnd();
            viewport()->update();
            HostRefresh(0x80000);
            break;
        }
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            ops.StepBrightness(key == Qt::Key_PageUp);
            break;
        default:
            QGraphicsView::keyPressEvent(event);
            break;
    }
}

// Collects what is possible in the current state, builds the matching groups and runs the menu at
// the cursor. Nothing is shown when no group applies.
void CBlendlineViewArea::ShowContextMenu() {
    if (!g_pSenderLogic || !g_pProjectData || !g_pRuntimeData || !g_pModuleDataBlendline) return;
    const bool online =
        Normal() ? g_pSenderLogic->IsSenderOnline(g_pProjectData->GetCurSenderIndex()) : true;
    const bool entered = online && Entered();
    const bool seam = g_pCaliBlendlineLogic && g_pCaliBlendlineLogic->CurLineGetLine();
    const int senders = g_pSenderLogic->GetSenderCount();
    const bool import =
        senders != 0 && !(g_pConfigData && g_pConfigData->IsInterfaceLocked(enBlendlineDlg));
    const bool exportable = senders != 0;
    const bool tiles = g_pRuntimeData->IsTileSelectedForBlendline(enBlendlineDlg);
    bool reset = Cabinets() && online;
    if (reset && !entered) reset = seam || import || exportable || tiles;
    if (Cabinets() && online && !(entered || seam || import || exportable || tiles)) return;

    QMenu menu(this);
    menu.setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    menu.setMinimumWidth(200);
    CModuleOperationBlendline& ops = g_pModuleDataBlendline->m_moduleOperation;
    auto entry = [&](const QString& text, const char* icon, int code, bool enabled = true) {
        QAction* a = menu.addAction(QIcon(QString(":/ToolBar/%1/MenuIcon.svg").arg(icon)), text);
        a->setEnabled(enabled);
        // The code is captured by value because it is a parameter that ends with this call, while
        // ops refers to the module data and not to a local. The actions belong to the menu, so
        // these connections end with it.
        connect(a, &QAction::triggered, this, [&ops, code] { ops.DoOperation(code, nullptr); });
    };
    if (entered) {
        entry(tr("选择缝隙"), "BlendlineSelectBySeam", enOpSelectSeam);
        entry(tr("选择箱体"), "BlendlineSelectByReceiver", enOpSelectCabinet);
    }
    if (reset) {
        // A separator is added just when a group already stands above, so the menu does not begin
        // with one.
        if (!menu.isEmpty()) menu.addSeparator();
        if (tiles) entry(tr("重置选中箱体"), "BlendlineResetReceiver", enOpResetSelectedCabinets);
        // Resetting cabinet edges is offered outside the normal display mode and needs selected
        // cabinets.
        if (tiles && !Normal())
            entry(tr("重置选中箱体边缘"), "BlendlineResetReceiverEdge", enOpResetCabinetEdges);
        entry(tr("重置所有缝隙"), "BlendlineResetSender", enOpResetAll);
    }
    if (seam) {
        if (!menu.isEmpty()) menu.addSeparator();
        entry(tr("节选"), "SelectLine", enOpLineSection);
    }
    if (import || exportable) {
        if (!menu.isEmpty()) menu.addSeparator();
        if (import) {
            entry(tr("导入..."), "Import", enOpImport);
            entry(tr("导出..."), "Export", enOpExport, exportable);
        } else {
            entry(tr("导出..."), "Export", enOpExport);
        }
    }
    if (menu.isEmpty()) return;
    RunMenu(&menu, QCursor::pos());
}
