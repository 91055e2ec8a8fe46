/*
 * Draws one rectangle per sender that has tiles on a scene of fixed size, and passes scrolling and
 * zooming on to the design background. A refresh deletes the items and builds them again from the
 * project, so nothing may keep an item pointer across it. Scroll and zoom handlers store the new
 * value in the background before they ask the host to refresh. View-move mode lives in the runtime
 * data, so the handlers ask for it at each event instead of keeping a copy.
 */
#include "LayoutProcessorsView.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "ConfigData.h"
#include "CustomProcessorItem.h"
#include "DesignBackground.h"
#include "IQuarvelindLabel.h"
#include "LayoutGlobal.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "StyleSheetDefine.h"

using namespace layout;

namespace {
void HostRefresh(uint32_t mask) {
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(mask, false, false, false);
}

// True implies that g_pRuntimeData is set; mouseReleaseEvent relies on this when it uses the
// pointer unchecked.
bool ViewMoveMode() {
    return g_pRuntimeData && g_pRuntimeData->GetSpecialOpType() == eSot_ViewMove;
}

CDesignBackground* Background() {
    return g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr;
}

void DrawWatermark(QWidget* on, const QSize& view) {
    const QPixmap mark(":/WaterMark_Level.png");
    if (mark.isNull()) return;
    QPainter painter(on);
    // Keeps 20 pixels from the right and bottom edges: a 100 by 40 mark in an 800 by 600 view
    // lands at 680, 540.
    painter.drawPixmap(view.width() - mark.width() - 20, view.height() - mark.height() - 20, mark);
}
}  // namespace

CLayoutProcessorsView::CLayoutProcessorsView(QWidget* parent) : QGraphicsView(parent) {
    // The view must be the parent, because setScene does not take ownership.
    auto* scene = new QGraphicsScene(this);
    // An explicit rectangle keeps the scroll range fixed; otherwise it would grow with the items.
    scene->setSceneRect(0, 0, 131072, 16384);
    scene->setBackgroundBrush(QColor(17, 17, 17));
    setScene(scene);
    setStyleSheet("QGraphicsView{border:0px; background:transparent;}");
    verticalScrollBar()->setStyleSheet(g_scrollBarVer);
    horizontalScrollBar()->setStyleSheet(g_scrollBarHor);
    setRenderHints(QPainter::TextAntialiasing);
    setTransformationAnchor(QGraphicsView::AnchorViewCenter);
    centerOn(0, 0);
    setMouseTracking(true);
    setAcceptDrops(false);
    setInteractive(true);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    setDragMode(QGraphicsView::RubberBandDrag);
    if (!cornerWidget()) {
        auto* corner = new QLabel(this);
        corner->setStyleSheet("QLabel{background:#282828;}");
        setCornerWidget(corner);
    }
    // Connected last, so that the positioning above does not reach ScrollMoved.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &CLayoutProcessorsView::ScrollMoved);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            &CLayoutProcessorsView::ScrollMoved);
}

void CLayoutProcessorsView::RefreshWindow() {
    AutoAddItem();
}

void CLayoutProcessorsView::AutoAddItem() {
    QGraphicsScene* plane = scene();
    if (!plane) return;
    // Deletes the old items too, and comes before the project test so that a missing project
    // leaves an empty plane.
    plane->clear();
    if (!g_pProjectData) return;
    const int current = g_pProjectData->GetCurSenderIndex();
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        CSender* s = g_pProjectData->GetSender(i);
        CTileSet tiles;
        // Skipped senders still use up their index, so i stays valid for the name and for the
        // comparison with current.
        if (!s || !s->GetTileSet(tiles) || tiles.GetCount() < 1) continue;
        auto* item = new CCustomProcessorItem;
        item->SetBindSender(s);
        const QRect bound = s->GetBound();
        const QSize offset = s->GetOffset();
        // Both corners move by the offset, so the size stays the same: a 1920 by 1080 bound at 0,
        // 0 with offset 100, 50 runs from 100, 50 to 2019, 1129, as QRect corners are inclusive.
        item->SetShowRect(QRect(bound.topLeft() + QPoint(offset.width(), offset.height()),
                                bound.bottomRight() + QPoint(offset.width(), offset.height())));
        item->SetTextName(g_pProjectData->GetShowSenderName(i, true));
        // The current sender lies above the others where rectangles overlap.
        item->setZValue(i == current ? 300 : 200);
        item->setSelected(i == current);
        plane->addItem(item);
    }
}

void CLayoutProcessorsView::SetViewDragMode() {
    // Holds until the pointer next enters the view, when enterEvent chooses the mode again.
    setDragMode(ViewMoveMode() ? QGraphicsView::ScrollHandDrag : QGraphicsView::NoDrag);
}

void CLayoutProcessorsView::ScrollMoved() {
    CDesignBackground* bg = Background();
    if (!bg) return;
    const QPoint start(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // The host is asked to refresh only if the background answers true for the new start point.
    if (bg->SetViewStartPt(start, false, QSize(1920, 1080))) HostRefresh(0x8000);
}

bool CLayoutProcessorsView::PressAllowed(QMouseEvent* event) const {
    if (ViewMoveMode()) return true;
    // A press on empty ground is dropped, so it does not clear the selection; one with Ctrl alone
    // is dropped too, so it cannot toggle an item.
    return !items(event->pos()).isEmpty() && event->modifiers() != Qt::ControlModifier;
}

void CLayoutProcessorsView::mousePressEvent(QMouseEvent* event) {
    if (IsPageLocked() || !scene()) return;
    if (PressAllowed(event)) QGraphicsView::mousePressEvent(event);
}

void CLayoutProcessorsView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (IsPageLocked() || !scene()) return;
    if (ViewMoveMode()) {
        // The second press of a quick pair arrives as a double-click, which would not start a hand
        // drag; handled as a press, it does.
        QGraphicsView::mousePressEvent(event);
    } else if (PressAllowed(event)) {
        QGraphicsView::mouseDoubleClickEvent(event);
    }
}

void CLayoutProcessorsView::mouseReleaseEvent(QMouseEvent* event) {
    if (IsPageLocked() || !scene()) return;
    if (ViewMoveMode()) {
        // The right button ends view-move mode. If the runtime data refuses the change, the
        // release gets the standard handling and the mode stays.
        if (event->button() == Qt::RightButton && g_pRuntimeData->SetSpecialOpType(eSot_Normal)) {
            setDragMode(QGraphicsView::RubberBandDrag);
            setInteractive(true);
            HostRefresh(0x1000);
            return;
        }
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    if (event->modifiers() == Qt::ControlModifier) return;
    QGraphicsView::mouseReleaseEvent(event);
}

void CLayoutProcessorsView::mouseMoveEvent(QMouseEvent* event) {
    QGraphicsView::mouseMoveEvent(event);
}

void CLayoutProcessorsView::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    if (event->modifiers() == Qt::ShiftModifier) {
        QScrollBar* bar = horizontalScrollBar();
        // Wheel up moves left, by more when zoomed in: a delta of 120 at scale 2 lowers the bar by
        // 240.
        bar->setValue(bar->value() + int(-delta * transform().m11()));
        viewport()->update();
        return;
    }
    if (event->modifiers() != Qt::ControlModifier) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    // Zooming keeps the point under the cursor in place; the centre anchor comes back after the
    // step.
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    const qreal scale = transform().m11();
    // The limits are tested before the step, so the last one may pass them: from scale 1, twelve
    // steps up give about 8.9, the thirteenth about 10.7, and the next is refused.
    if ((delta > 0 && scale >= 10) || (delta <= 0 && scale <= 0.1)) return;
    const qreal factor = delta > 0 ? 1.2 : 1 / 1.2;
    this->scale(factor, factor);
    setTransformationAnchor(QGraphicsView::AnchorViewCenter);
    viewport()->update();
    if (CDesignBackground* bg = Background())
        bg->SetViewScaling(float(transform().m11()), QPoint(-1, -1));
    HostRefresh(0x8000);
    HostRefresh(0x1000);
}

void CLayoutProcessorsView::enterEvent(QEvent* event) {
    QGraphicsView::enterEvent(event);
    if (ViewMoveMode()) {
        setDragMode(QGraphicsView::ScrollHandDrag);
        // Items get no mouse events now, so a drag over a rectangle scrolls the view instead of
        // moving the sender.
        setInteractive(false);
    } else {
        setInteractive(true);
        setDragMode(QGraphicsView::RubberBandDrag);
    }
}

void CLayoutProcessorsView::paintEvent(QPaintEvent* event) {
    QGraphicsView::paintEvent(event);
    // Painted after the scene and in viewport coordinates, so the mark lies over the items and
    // does not zoom with them.
    DrawWatermark(viewport(), size());
}

void CLayoutProcessorsView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    if (CDesignBackground* bg = Background()) bg->SetClientRect(1, QRect(0, 0, width(), height()));
}
