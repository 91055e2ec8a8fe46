/*
 * Shows the selected processors as tiles in one large scene that can be scrolled and zoomed.
 * RefreshWindow rebuilds the tiles from the module, project and runtime data. Scrolling, zooming
 * and resizing are written to the design background, and the host is then asked to refresh the
 * scale after a scroll, or the scale and tool bar after a zoom. The view-move mode lives in the
 * runtime data, so the mouse handlers read it from there and keep no copy.
 */
#include "BlendlineProcessorsView.h"

#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QWheelEvent>

#include "BlendlineGlobal.h"
#include "DesignBackground.h"
#include "ModuleDataBlendline.h"
#include "ProcessorTileItem.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "StyleSheetDefine.h"
#include "TileSet.h"

using namespace blendline;

namespace {
constexpr double kZoomStep = 1.2;
// Tested before a step is taken, not after it. From 1.0, twelve steps reach about 8.92, which
// still allows a thirteenth to about 10.7; no further step in is taken then.
constexpr double kMostScale = 10.0;
constexpr double kLeastScale = 0.1;
constexpr int kMultiViewRecord = 3;
}  // namespace

CBlendlineProcessorsView::CBlendlineProcessorsView(QWidget* parent) : QGraphicsView(parent) {
    m_pScene = new QGraphicsScene(this);
    // With a fixed scene rectangle the scroll range does not depend on which processors are shown.
    m_pScene->setSceneRect(0, 0, 131072, 16384);
    m_pScene->setBackgroundBrush(QColor(17, 17, 17));
    setScene(m_pScene);
    InitView();
}

void CBlendlineProcessorsView::InitView() {
    setStyleSheet("QGraphicsView{border:0px; background:transparent;}");
    verticalScrollBar()->setStyleSheet(g_scrollBarVer);
    horizontalScrollBar()->setStyleSheet(g_scrollBarHor);
    setRenderHint(QPainter::TextAntialiasing);
    setTransformationAnchor(QGraphicsView::AnchorViewCenter);
    centerOn(0, 0);
    setMouseTracking(false);
    setAcceptDrops(false);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    // Connected after the start position is set, so that the positioning above does not reach
    // ScrollMoved and the host.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &CBlendlineProcessorsView::ScrollMoved);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            &CBlendlineProcessorsView::ScrollMoved);
    connect(m_pScene, &QGraphicsScene::selectionChanged, this,
            &CBlendlineProcessorsView::ItemChanged);
}

void CBlendlineProcessorsView::RefreshWindow() {
    // Deletes the old items as well, since the scene owns them. It comes before the tests, so the
    // view is left empty when there is no project data.
    m_pScene->clear();
    QList<int> senders;
    if (g_pModuleDataBlendline) g_pModuleDataBlendline->GetSelSenderArray(senders);
    if (!g_pProjectData) return;
    for (int index : senders) {
        CSender* s = g_pProjectData->GetSender(index);
        if (!s) continue;
        CTileSet tiles;
        s->GetTileSet(tiles);
        // A processor without cabinets gets no tile.
        if (tiles.GetCount() == 0) continue;
        auto* item = new CProcessorTileItem;
        item->SetSender(s);
        const QSize offset = CRuntimeData::PageOffset(g_pRuntimeData, enBlendlineDlg, s);
        // The bound is in the processor's own coordinates; the page offset moves it to its place
        // on this page.
        item->SetRect(s->GetBound().translated(offset.width(), offset.height()));
        item->SetName(g_pProjectData->GetShowSenderName(index, true));
        item->setZValue(200);
        item->setSelected(false);
        m_pScene->addItem(item);
    }
}

void CBlendlineProcessorsView::ScrollMoved() {
    CDesignBackground* back = g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr;
    if (!back) return;
    const QPoint start(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // The host is only asked when the background answers true to the new start point. 0x8000
    // refreshes the scale.
    if (back->SetViewStartPt(start, false, QSize(1920, 1080))) HostRefresh(0x8000);
}

void CBlendlineProcessorsView::enterEvent(QEvent* event) {
    // The mode can change while the mouse is elsewhere, so it is applied on entry. With
    // interaction off, a press on a tile drags the view and does not select the tile.
    if (g_pRuntimeData && g_pRuntimeData->GetSpecialOpType() == eSot_ViewMove) {
        setDragMode(QGraphicsView::ScrollHandDrag);
        setInteractive(false);
    } else {
        setInteractive(true);
        setDragMode(QGraphicsView::NoDrag);
    }
    QGraphicsView::enterEvent(event);
}

void CBlendlineProcessorsView::leaveEvent(QEvent* event) {
    QGraphicsView::leaveEvent(event);
}

void CBlendlineProcessorsView::mousePressEvent(QMouseEvent* event) {
    if (g_pRuntimeData && g_pRuntimeData->GetSpecialOpType() == eSot_ViewMove &&
        (event->buttons() & Qt::RightButton)) {
        // A right click ends the move mode. The press is not passed on, and 0x1000 lets the tool
        // bar show the change.
        g_pRuntimeData->SetSpecialOpType(eSot_Normal);
        setDragMode(QGraphicsView::RubberBandDrag);
        setInteractive(true);
        HostRefresh(0x1000);
        return;
    }
    QGraphicsView::mousePressEvent(event);
}

void CBlendlineProcessorsView::mouseReleaseEvent(QMouseEvent* event) {
    QGraphicsView::mouseReleaseEvent(event);
}

void CBlendlineProcessorsView::mouseDoubleClickEvent(QMouseEvent* event) {
    QGraphicsView::mouseDoubleClickEvent(event);
}

void CBlendlineProcessorsView::mouseMoveEvent(QMouseEvent* event) {
    QGraphicsView::mouseMoveEvent(event);
}

void CBlendlineProcessorsView::Zoom(double factor, const QPoint& at) {
    // The scene point under the mouse stays under it for this step.
    const QPointF before = mapToScene(at);
    QScopedValueRollback<bool> zooming(m_bZooming, true);
    scale(factor, factor);
    // The scale is anchored at the view's centre, so the point under the mouse drifts. With the
    // centre at 400 and the mouse at 500, a factor of 1.2 puts it at 520, and scrolling by 20
    // brings it back.
    const QPoint moved = mapFromScene(before);
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + moved.x() - at.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() + moved.y() - at.y());
    viewport()->update();
    // The new scale is stored before the host refreshes the scale and the tool bar.
    if (CDesignBackground* back = g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr)
        back->SetViewScaling(GetScale(), QPoint(-1, -1));
    m_bZooming = false;
    HostRefresh(0x8000);
    HostRefresh(0x1000);
}

void CBlendlineProcessorsView::wheelEvent(QWheelEvent* event) {
    const int rotation = event->angleDelta().y();
    // An exact comparison: Ctrl together with Shift matches neither branch and scrolls as usual.
    if (event->modifiers() == Qt::ControlModifier) {
        const double s = transform().m11();
        if (rotation > 0) {
            if (s < kMostScale) Zoom(kZoomStep, event->position().toPoint());
        } else if (rotation < 0) {
            if (s > kLeastScale) Zoom(1.0 / kZoomStep, event->position().toPoint());
        } else {
            Zoom(1.0 / kZoomStep, event->position().toPoint());
        }
        event->accept();
        return;
    }
    if (event->modifiers() == Qt::ShiftModifier) {
        const double s = transform().m11();
        QScrollBar* bar = horizontalScrollBar();
        // Turning the wheel up moves left, by less when zoomed out: a rotation of 120 at scale 0.5
        // moves 60.
        bar->setValue(bar->value() - int(rotation * s));
        viewport()->update();
        event->accept();
        return;
    }
    QGraphicsView::wheelEvent(event);
}

void CBlendlineProcessorsView::paintEvent(QPaintEvent* event) {
    QGraphicsView::paintEvent(event);
    const QPixmap mark(":/WaterMark_Level.png");
    if (mark.isNull()) return;
    // Painted on the viewport after the scene, so the mark lies over the tiles and does not scroll
    // or zoom with them.
    QPainter painter(viewport());
    // Leaves a gap of 20 pixels: a 200 wide mark in a 1000 wide view covers columns 780 to 979.
    const int left = width() - 1 - mark.width() - 19;
    const int top = height() - 1 - mark.height() - 19;
    painter.drawPixmap(left, top, mark);
}

void CBlendlineProcessorsView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    // The corners are inclusive, hence the minus one: an 800 x 600 view gives the corner (799,
    // 599) and a rectangle of 800 x 600.
    if (CDesignBackground* back = g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr)
        back->SetClientRect(kMultiViewRecord,
                            QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1)));
}
