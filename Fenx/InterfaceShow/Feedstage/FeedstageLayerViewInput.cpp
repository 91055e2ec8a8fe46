// Mouse and keyboard of the video-source canvas.
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>
#include <cmath>

#include "ConfigData.h"
#include "FeedstageGlobal.h"
#include "FeedstageLayerView.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataFeedstage.h"
#include "ProjectData.h"
#include "RuntimeData.h"

using namespace feedstage;

namespace {
// Answers -1 while there is no project data. The handlers ask again on every event, so no sender
// index is carried over from a press to the moves and the release that follow it.
int CurSender() {
    return g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
}
// A default QSize is -1 by -1, not 0 by 0, so the limits worked out from it mean nothing without
// module data. The code that uses the size here tests the module data first.
QSize Canvas(int s) {
    return g_pModuleDataFeedstage ? g_pModuleDataFeedstage->GetEffectiveCanvasSize(s) : QSize();
}
bool ViewMove() {
    return g_pRuntimeData && g_pRuntimeData->GetSpecialOpType() == eSot_ViewMove;
}
// Rounds to the nearest pixel, halves away from zero: 10.5 becomes 11 and -0.5 becomes -1. A cast
// alone would cut towards zero and let edges lag behind the pointer when the view is zoomed.
QPoint Rounded(QPointF p) {
    return QPoint(int(std::lround(p.x())), int(std::lround(p.y())));
}
}  // namespace

// Turns a viewport position into whole canvas pixels, with scrolling and zoom taken out. At a zoom
// of 0.5 a mouse path of 10 viewport pixels is 20 canvas pixels. The result is not limited to the
// canvas; callers clamp it where they need to.
QPoint CFeedstageLayerView::ScenePoint(QPoint p) const {
    return Rounded(mapToScene(p));
}

// Walks the items under the point from the top down and takes the first whose type is UserType +
// 4, so lines, labels or the picture lying above a layer do not hide it. The static_cast relies on
// that type number belonging to CCustomLayerItem alone. The view's transform is passed because the
// scene needs it to hit items that ignore the zoom.
CCustomLayerItem* CFeedstageLayerView::LayerItemAt(QPoint p) const {
    for (QGraphicsItem* item :
         m_pScene->items(mapToScene(p), Qt::IntersectsItemShape, Qt::DescendingOrder, transform()))
        if (item->type() == QGraphicsItem::UserType + 4)
            return static_cast<CCustomLayerItem*>(item);
    return nullptr;
}

CCustomLayerItem* CFeedstageLayerView::SelectedLayerItem() const {
    for (CCustomLayerItem* item : LayerItems())
        if (item->isSelected()) return item;
    return nullptr;
}

// One flag is set and the other cleared, since AddingLineMove tests the horizontal one alone and
// takes everything else as vertical. The flags must therefore stand before the call that shows the
// line at the current pointer position, ahead of the first mouse move.
void CFeedstageLayerView::StartAddingLine(bool hori) {
    m_bAddingHoriLine = hori;
    m_bAddingVertLine = !hori;
    if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->SetAddingNewSplitLine(true, hori);
    viewport()->setCursor(QCursor(QPixmap(":/Feedstage/Splitline/AddLineCur.svg")));
    AddingLineMove(viewport()->mapFromGlobal(QCursor::pos()));
    update();
}

void CFeedstageLayerView::AddHoriSplitLine() {
    StartAddingLine(true);
}

void CFeedstageLayerView::AddVertSplitLine() {
    StartAddingLine(false);
}

void CFeedstageLayerView::CloseAddSplitLine() {
    m_bAddingHoriLine = m_bAddingVertLine = false;
    if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->SetAddingNewSplitLine(false, false);
    update();
}

// Shows the line being placed as the selected line at the pointer. The bound is the full canvas
// size, not size minus one, so a line can lie on the far edge: on a canvas 1080 high, y 1200 gives
// 1080 and y -5 gives 0.
void CFeedstageLayerView::AddingLineMove(QPoint p) {
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    if (!md) return;
    const int s = CurSender();
    const QSize canvas = Canvas(s);
    const QPoint sp = ScenePoint(p);
    if (m_bAddingHoriLine)
        md->SetSelectSplitLine(s, 0, true, qBound(0, sp.y(), canvas.height()));
    else
        md->SetSelectSplitLine(s, 0, false, qBound(0, sp.x(), canvas.width()));
    HostRefresh(0xC000);
}

// Answers whether the press ends with the placing.
bool CFeedstageLayerView::PressWhileAdding(QMouseEvent* event) {
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    const int s = CurSender();
    // Read before the flags are cleared on the next line, because the placing below still needs
    // the direction.
    const bool hori = m_bAddingHoriLine;
    m_bAddingHoriLine = m_bAddingVertLine = false;
    viewport()->setCursor(Qt::ArrowCursor);
    // The right button gives up the placing: position -1 deselects the line shown so far, and the
    // answer true ends the press, so no context menu opens for it.
    if (event->button() == Qt::RightButton) {
        emit ClearSelectSplitLine();
        if (md) {
            md->SetSelectSplitLine(s, 0, false, -1);
            md->SetAddingNewSplitLine(false, false);
        }
        HostRefresh(0xC000);
        return true;
    }
    if (md) {
        const QSize canvas = Canvas(s);
        const QPoint sp = ScenePoint(event->pos());
        if (hori)
            md->AddSplitLine(s, 0, true, qMin(sp.y(), canvas.height()));
        else
            md->AddSplitLine(s, 0, false, qMin(sp.x(), canvas.width()));
        md->SetAddingNewSplitLine(false, false);
    }
    // The press goes on in mousePressEvent, so the click that places a line also passes through
    // the line and layer selection like any other click.
    return false;
}

// The order of the tests decides who gets the press: a line being placed, then a selected line,
// then view moving, then the layers. A left press on a layer selects it and acts by
// GetSignalOpType. Closing, locking and maximising happen at once, while moving and resizing are
// only armed through m_bPressed and carried out by mouseMoveEvent.
void CFeedstageLayerView::mousePressEvent(QMouseEvent* event) {
    if (PageLocked()) return;
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    if (!md) return;
    const int s = CurSender();
    const QPoint p = event->pos();
    if ((m_bAddingHoriLine || m_bAddingVertLine) && PressWhileAdding(event)) return;
    bool hori = false;
    int pos = 0;
    // A press anywhere drops the selected split line, then carries on, so the same click can still
    // select a layer.
    if (md->GetSelectSplitLine(s, 0, hori, pos)) {
        emit ClearSelectSplitLine();
        md->SetSelectSplitLine(s, 0, false, -1);
        HostRefresh(0xD000);
    }
    // In view moving no layer code runs. A right press leaves the mode, and the drag mode and
    // interactivity are put back before the base class sees the event, so it handles this press in
    // the normal state already.
    if (ViewMove()) {
        if (event->button() == Qt::RightButton) {
            g_pRuntimeData->SetSpecialOpType(eSot_Normal);
            md->SetCurSelectLayer(s, -1);
            setDragMode(QGraphicsView::NoDrag);
            setInteractive(true);
            HostRefresh(0x1800);
        }
        QGraphicsView::mousePressEvent(event);
        return;
    }
    // mouseReleaseEvent writes a final position only if this flag was set by a move, so a plain
    // click leaves the stored rectangle alone.
    m_bLayerChanged = false;
    // The scene selection is rebuilt from the item under the pointer. mouseMoveEvent finds the
    // layer to drag through isSelected, so a second item left selected could be dragged in its
    // place.
    m_pScene->clearSelection();
    CCustomLayerItem* item = LayerItemAt(p);
    if (event->button() == Qt::RightButton) {
        if (item) {
            item->setSelected(true);
            const int index = item->data(3).toInt();
            if (index != md->GetCurSelectLayer(s)) {
                md->SetCurSelectLayer(s, index);
                emit SelectLayerChanged();
                md->AddInnerRefresh(0xB2);
                HostRefresh(0x100);
            }
            // A drag still armed must not go on with the mouse moves that follow the menu.
            m_bPressed = false;
            OpenLayerMenu(item);
        } else {
            const int before = md->GetCurSelectLayer(s);
            md->SetCurSelectLayer(s, -1);
            if (before != -1) {
                m_pScene->update();
                emit SelectLayerChanged();
                md->AddInnerRefresh(0xB2);
                HostRefresh(0x100);
            }
            OpenBackgroundMenu();
        }
        QGraphicsView::mousePressEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    if (!item) {
        if (md->GetCurSelectLayer(s) != -1) {
            md->SetCurSelectLayer(s, -1);
            md->AddInnerRefresh(0xB0);
            HostRefresh(0x100);
        }
        return;
    }
    item->setSelected(true);
    const int index = item->data(3).toInt();
    md->SetCurSelectLayer(s, index);
    emit SelectLayerChanged();
    const EOpDirection d = md->GetSignalOpType();
    auto plain = [&] {
        md->AddInnerRefresh(0xB2);
        HostRefresh(0x100);
    };
    switch (d) {
        case eod_close:
            if (item->IsMouseClose()) {
                // Asked before the deletion, since afterwards the index may stand for another
                // layer or none.
                md->SetEnableShowLowDelay(!md->IsTopLayer(s, index), true);
                if (g_pFeedstageLogic && g_pFeedstageLogic->IsLayerEvenLimit(s)) {
                    CloseLayerWithAlpha(index);
                } else {
                    md->DeleteOneLayer(s, index);
                    md->AddInnerRefresh(0xB6);
                    md->FinishOperation(s, 0x100, true, 0, true);
                }
            } else {
                plain();
            }
            break;
        case eod_lock:
            ActionSlots(11, item);
            plain();
            break;
        case eod_max:
            ActionSlots(item->IsEnableRestoreDown() ? 10 : 9, item);
            break;
        case eod_LeftTop:
        case eod_Top:
        case eod_RightTop:
        case eod_Left:
        case eod_Right:
        case eod_LeftBottom:
        case eod_Bottom:
        case eod_RightBottom:
            m_bPressed = true;
            m_rcPress = m_rcMoving = item->GetShowRect();
            plain();
            break;
        case eod_Inside:
        case eod_InsideMax:
            // With one of the data flags 10, 11 or 12 set the layer is still selected, but the
            // drag is not armed and later moves pass to the base class.
            if (!item->data(10).toBool() && !item->data(11).toBool() && !item->data(12).toBool()) {
                m_bPressed = true;
                m_rcPress = m_rcMoving = item->GetShowRect();
                m_ptPress = p;
            }
            plain();
            break;
        default:
            plain();
            break;
    }
    // The press may have rebuilt the scene (a closed layer); the base class
    // then finds what is under the pointer afresh.
    QGraphicsView::mousePressEvent(event);
}

// Works out the rectangle for a drag on an edge or corner. R is the layer's present rectangle, P
// the partner's, m the pointer in canvas pixels with negatives already cut to 0. The steps build
// on each other: minimum size, SDI limit, edges from the pointer, canvas, partner, ratio and even
// sizes. When refused is set the returned R is only a placeholder and the caller drops it.
QRect CFeedstageLayerView::ResizedRect(EOpDirection d, const QRect& R, const QRect& P,
                                       bool hasPartner, QPoint m, int index, bool* refused) {
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    const int s = CurSender();
    const QSize canvas = Canvas(s);
    const int W = canvas.width(), H = canvas.height(), W1 = W - 1, H1 = H - 1;
    const SLocalLayerInfo rec = md->GetLocalLayerInfo(s, index);
    // The right and bottom of a QRect are inclusive: 100 pixels from x 0 end at 99. The + 1 and -
    // 1 terms below come from this.
    const int x1 = R.left(), y1 = R.top(), x2 = R.right(), y2 = R.bottom();
    const int px1 = P.left(), py1 = P.top(), px2 = P.right(), py2 = P.bottom();
    const int mx = m.x(), my = m.y();
    *refused = false;

    // With the ratio kept, the shorter side of the input stays at 64 and the longer one grows with
    // it. An input of 1920x1080 gives minW 1920 * 64 / 1080 = 113 and minH 64; a portrait input of
    // 1080x1920 swaps the two.
    int minW = 64, minH = 64;
    if (rec.bKeepWH && g_pFeedstageLogic) {
        const QSize in = g_pFeedstageLogic->GetInputSignalAddToLayerSize(s, rec.Signal());
        // An input without a size keeps the plain minimum.
        if (in.width() > 0 && in.height() > 0) {
            if (in.width() > in.height())
                minW = in.width() * 64 / in.height();
            else if (in.height() > in.width())
                minH = in.height() * 64 / in.width();
        }
    }
    const bool moveLeft = d == eod_LeftTop || d == eod_Left || d == eod_LeftBottom;
    const bool moveTop = d == eod_LeftTop || d == eod_Top;
    const bool moveRight = d == eod_Right || d == eod_RightBottom;
    const bool moveBottom = d == eod_LeftBottom || d == eod_Bottom || d == eod_RightBottom;
    // The wanted sizes serve the SDI test and the minimum test. The edges themselves are taken
    // from the pointer further down.
    int cw = x2 - x1 + 1, ch = y2 - y1 + 1;
    if (d == eod_LeftTop) {
        cw = x2 - mx + 1;
        ch = y2 - my + 1;
    }
    if (d == eod_Left || d == eod_LeftBottom) cw = x2 - mx;
    if (d == eod_Top) ch = y2 - my;
    if (moveRight) cw = mx - x1;
    if (moveBottom) ch = my - y1;

    // The SDI limit with the sizes the edges would give.
    const bool sdi = g_pFeedstageLogic && g_pFeedstageLogic->IsLayerSDILimit(s) &&
                     rec.sourceType >= 0x20 && rec.sourceType <= 0x2F;
    // 2073600 is 1920 * 1080. Layers 0 and 1 may have another shape within that area: 2560x720 is
    // 1843200 pixels and passes. Layer 2 is refused the same size because it is wider than 1920. A
    // side that is not dragged counts with its present length.
    if (sdi && index <= 2) {
        const int64_t w = (moveLeft || moveRight) ? qMax(cw, minW) : R.width();
        const int64_t h = (moveTop || moveBottom) ? qMax(ch, minH) : R.height();
        if (w * h > 2073600 || (index == 2 && (w > 1920 || h > 1080))) {
            *refused = true;
            return R;
        }
    }

    int l = x1, t = y1, r = x2, b = y2;
    // Below the minimum the dragged edge stops while the opposite one stays. With x2 199, minW 64
    // and the pointer at 150, l becomes 199 + 1 - 64 = 136, which is exactly 64 pixels wide.
    if (moveLeft) l = cw > minW ? mx : x2 + 1 - minW;
    if (moveTop) t = ch > minH ? my : y2 + 1 - minH;
    if (moveRight) r = cw > minW ? mx : x1 - 1 + minW;
    if (moveBottom) b = ch > minH ? my : y1 - 1 + minH;

    // Canvas limits.
    if (d == eod_LeftTop) {
        if (r - l + 1 > W) r = l + W - 1;
        if (b - t + 1 > H) b = t + H - 1;
    }
    // The edge stops at the last canvas pixel and catches one pixel early: on a canvas 1920 wide,
    // a pointer at 1918 or beyond gives 1919.
    if (moveRight && x1 + (r - x1 + 1) >= W1) r = qMin(W1, 655360);
    if (moveBottom && y1 + (b - y1 + 1) >= H1) b = qMin(H1, 655360);

    // Partner limits.
    if (hasPartner) {
        // mouseMoveEvent gives the partner the same size at its old offset, so the size must also
        // fit where the partner stands. With x1 100, px1 1000 and W1 1919, r is held at 100 + 1919
        // - 1000 = 1019; both are then 920 wide and the partner ends at 1919.
        if (moveLeft && r - l + 1 >= px2) l = x2 - px2;
        if (moveTop && b - t + 1 >= py2) t = y2 - py2;
        if (moveRight && px1 + (r - l + 1) >= W1) r = qMin(r, x1 + W1 - px1);
        if (moveBottom && py1 + (b - t + 1) >= H1) b = qMin(b, y1 + H1 - py1);
    }

    QRect rect(QPoint(l, t), QPoint(r, b));
    // The ratio is restored for corner drags alone, holding the corner opposite the dragged one.
    // It works on the rectangle already limited above.
    if (rec.bKeepWH && g_pFeedstageLogic) {
        if (d == eod_LeftTop)
            rect = g_pFeedstageLogic->GetKeepRatioWHRect(s, index, rect, enKeepBottomRight);
        else if (d == eod_LeftBottom)
            rect = g_pFeedstageLogic->GetKeepRatioWHRect(s, index, rect, enKeepTopRight);
        else if (d == eod_RightBottom)
            rect = g_pFeedstageLogic->GetKeepRatioWHRect(s, index, rect, enKeepTopLeft);
    }

    if (g_pFeedstageLogic && g_pFeedstageLogic->IsLayerEvenLimit(s)) {
        // Comes last so that a size changed by the ratio is made even too. For a left or top drag
        // the dragged edge moves in by one, which keeps the opposite edge still. Otherwise the
        // lowest bit of the size is cleared: 641x361 becomes 640x360.
        if (moveLeft && (rect.width() & 1)) rect.setLeft(rect.left() + 1);
        if (moveTop && (rect.height() & 1)) rect.setTop(rect.top() + 1);
        if (d == eod_LeftBottom && (rect.height() & 1)) rect.setHeight(rect.height() & ~1);
        if (d == eod_Right || d == eod_Bottom || d == eod_RightBottom) {
            rect.setWidth(rect.width() & ~1);
            rect.setHeight(rect.height() & ~1);
        }
    }
    return rect;
}

// Every accepted move shows the new rectangle, stores it as a running change and notes it in
// m_rcMoving and m_rcPartner, from which mouseReleaseEvent makes the final write.
void CFeedstageLayerView::mouseMoveEvent(QMouseEvent* event) {
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    const QPoint p = event->pos();
    m_nPartnerLayer = -1;
    if (md && (m_bAddingHoriLine || m_bAddingVertLine)) AddingLineMove(p);
    const int s = CurSender();
    CCustomLayerItem* item = md && md->GetCurSelectLayer(s) != -1 ? SelectedLayerItem() : nullptr;
    if (!item || !m_bPressed || !item->IsMoveEnable() || ViewMove()) {
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    if (g_pSenderLogic && g_pSenderLogic->IsLayerFixedPosition(s)) return;

    const int index = item->data(3).toInt();
    const int partner = PartnerLayer(s, index);
    CCustomLayerItem* partnerItem = partner >= 0 ? FindLayerItem(partner) : nullptr;
    const QRect R = item->GetShowRect();
    const QRect P = partnerItem ? partnerItem->GetShowRect() : QRect();
    const QPoint sp = ScenePoint(p);
    const QPoint m(qMax(sp.x(), 0), qMax(sp.y(), 0));
    const QSize canvas = Canvas(s);
    const int W1 = canvas.width() - 1, H1 = canvas.height() - 1;

    const EOpDirection d = md->GetSignalOpType();
    if (d > eod_InsideMax) return;
    QRect rect;
    if (d == eod_Inside || d == eod_InsideMax) {
        // The distance is measured from the press and applied to the rectangle of the press, not
        // to the last step, so rounding errors do not add up over a long drag.
        const QPoint delta = sp - ScenePoint(m_ptPress);
        int dx = delta.x(), dy = delta.y();
        const QRect& Rp = m_rcPress;
        int left = Rp.left(), top = Rp.top();
        // Each axis is held inside the canvas by itself, so a layer at one border still slides
        // along it. With W1 1919 and a right edge of 1800, a dx of 200 is cut to 119. The size
        // stays that of the press.
        if (dx <= 0 && dy <= 0) {
            left = qMax(Rp.left() + dx, 0);
            top = qMax(Rp.top() + dy, 0);
        } else if (dx > 0 && dy < 0) {
            dx = qMin(dx, W1 - Rp.right());
            left = Rp.left() + dx;
            top = qMax(Rp.top() + dy, 0);
        } else if (dx < 0 && dy > 0) {
            left = qMax(Rp.left() + dx, 0);
            dy = qMin(dy, H1 - Rp.bottom());
            top = Rp.top() + dy;
        } else {
            dx = qMin(dx, W1 - Rp.right());
            dy = qMin(dy, H1 - Rp.bottom());
            left = Rp.left() + dx;
            top = Rp.top() + dy;
        }
        rect = QRect(left, top, Rp.width(), Rp.height());
    } else if (d == eod_RightTop || d == 4) {
        return;
    } else {
        bool refused = false;
        rect = ResizedRect(d, R, P, partnerItem != nullptr, m, index, &refused);
        // A size the SDI limit refuses keeps the last accepted rectangle.
        if (refused) return;
    }
    QRect partnerRect;
    if (partnerItem) {
        // In a resize the partner takes the layer's new size and keeps its offset to it: with the
        // layer at 0,0 and the partner at 960,0, a resize to 800x600 puts the partner at 960,0
        // with 800x600.
        if (d == eod_Inside || d == eod_InsideMax)
            partnerRect = P;  // a moved layer does not take its partner along
        else
            partnerRect = rect.translated(P.left() - R.left(), P.top() - R.top());
    }
    item->SetShowRect(rect, -1);
    if (partnerItem) partnerItem->SetShowRect(partnerRect, -1);

    if ((d == eod_Inside || d == eod_InsideMax) && g_pConfigData &&
        g_pConfigData->GetEnableAttraction()) {
        // Attraction waits for the pointer to linger. More than 30 viewport pixels from the
        // reference point restarts place and time; within them, once more than 300 ms have passed,
        // AttractionCalc may adjust the rectangle. From a reference at 100,100 the position
        // 120,110 after 400 ms qualifies, while 131,100 starts afresh.
        const QPoint off = p - m_ptSnapRef;
        const int64_t nowMs = MsecsOfDay();
        if (qAbs(off.x()) > 30 || qAbs(off.y()) > 30) {
            m_ptSnapRef = p;
            m_tmSnapRef = QTime::fromMSecsSinceStartOfDay(int(nowMs));
        } else if (m_tmSnapRef.isValid() && nowMs - m_tmSnapRef.msecsSinceStartOfDay() > 300) {
            if (md->AttractionCalc(index, rect)) item->SetShowRect(rect, -1);
        }
    }

    // R is the rectangle before this event, so a move that changes nothing stores nothing and
    // causes no refresh.
    if (rect == R) return;
    m_rcMoving = rect;
    m_rcPartner = partnerRect;
    m_nPartnerLayer = partnerItem ? partner : -1;
    m_bLayerChanged = true;
    md->SetLayerSplitLineMinInvalid(s, index);
    md->SetLayerPosition(s, index, rect, true);
    if (partnerItem && partnerRect != P) md->SetLayerPosition(s, partner, partnerRect, true);
    md->FinishOperation(s, 0, true, 0, true);
    md->SetLayerPosChanging(true);
    md->AddInnerRefresh(0x20);
    HostRefresh(0x100);
    viewport()->update();
}

void CFeedstageLayerView::mouseReleaseEvent(QMouseEvent* event) {
    // Cleared ahead of the lock test, so a page locked during a drag does not leave the layer
    // hanging on the pointer.
    m_bPressed = false;
    if (PageLocked()) return;
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    // Repeats the last rectangles of the drag with the running flag off and ends the state that
    // SetLayerPosChanging opened. After a plain move m_rcPartner is the partner's own unchanged
    // place, so writing it does not shift the partner.
    if (md && m_bLayerChanged) {
        const int s = CurSender();
        const int cur = md->GetCurSelectLayer(s);
        const int partner = PartnerLayer(s, cur);
        if (partner >= 0 && FindLayerItem(partner)) {
            md->SetLayerPosition(s, partner, m_rcPartner, false);
            md->FinishOperation(s, 0, false, 5, true);
        }
        md->SetLayerPosition(s, cur, m_rcMoving, false);
        md->FinishOperation(s, 0, false, 5, true);
        md->SetLayerPosChanging(false);
        md->AddInnerRefresh(0x20);
        HostRefresh(0x100);
        viewport()->update();
    }
    QGraphicsView::mouseReleaseEvent(event);
}

void CFeedstageLayerView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (PageLocked() || ViewMove()) return;
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    if (!md) return;
    const int s = CurSender();
    m_pScene->clearSelection();
    if (event->button() == Qt::LeftButton) {
        if (CCustomLayerItem* item = LayerItemAt(event->pos())) {
            item->setSelected(true);
            const int index = item->data(3).toInt();
            md->SetCurSelectLayer(s, index);
            emit SelectLayerChanged();
            const EOpDirection d = md->GetSignalOpType();
            if (d == eod_Inside) {
                // Acts only when exactly one direction is possible. If the layer can both grow and
                // shrink to split lines, or do neither, the double click changes nothing.
                const bool g = md->IsLayerSplitLineMaxValid(s, 0, index);
                const bool r = md->IsLayerSplitLineMinValid(s, index);
                if (g && !r) md->SetLayerToSplitLineMax(s, 0, index, true);
                if (r && !g) md->SetLayerToSplitLineMax(s, 0, index, false);
            } else if (d == eod_InsideMax) {
                if (item->IsEnableRestoreDown())
                    item->SetToRestoreDown();
                else
                    item->SetToMax();
            }
        }
    }
    QGraphicsView::mouseDoubleClickEvent(event);
}

void CFeedstageLayerView::keyPressEvent(QKeyEvent* event) {
    if (PageLocked()) return;
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    if (!md) return;
    const int s = CurSender();
    const int cur = md->GetCurSelectLayer(s);
    const int key = event->key();
    const bool arrow =
        key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    // One key press moves the layer by one pixel while there is room: at x 1820 with a width of
    // 100 on a canvas of 1920 the right key does nothing. The key is used up even then, so the
    // view does not scroll. With no layer selected the arrows reach the base class.
    if (arrow && cur != -1) {
        const QRect r = md->GetLocalLayerInfo(s, cur).Rect();
        const QSize canvas = Canvas(s);
        QPoint step;
        if (key == Qt::Key_Left && r.x() > 0) step = QPoint(-1, 0);
        if (key == Qt::Key_Up && r.y() > 0) step = QPoint(0, -1);
        if (key == Qt::Key_Down && r.y() + r.height() < canvas.height()) step = QPoint(0, 1);
        if (key == Qt::Key_Right && r.x() + r.width() < canvas.width()) step = QPoint(1, 0);
        if (!step.isNull()) {
            md->SetLayerPosition(s, cur, r.translated(step), true);
            md->AddInnerRefresh(0x24);
            md->FinishOperation(s, 0x100, true, 0, true);
        }
        return;
    }
    if (key == Qt::Key_Delete) {
        md->SetEnableShowLowDelay(!md->IsTopLayer(s, cur), true);
        md->DeleteOneLayer(s, cur);
        md->AddInnerRefresh(0xB6);
        md->FinishOperation(s, 0x100, true, 0, false);
    }
    QGraphicsView::keyPressEvent(event);
}
