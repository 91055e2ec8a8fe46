/*
 * Draws the cabinets of the chosen online senders as scene items and turns mouse, wheel and key
 * input into selection, zoom and scrolling. DrawWholeView first writes status and colour into the
 * tiles, then rebuilds the items from the project data. Zoom and scroll position go to the design
 * background, and HostRefresh then passes the host a refresh mask. The mouse handlers consult the
 * page lock, hand mode and the presence of screen information before acting. A rubber band runs
 * from press through move to release on two flags, and paintEvent draws it over the scene.
 */
#include "HuecraftView.h"

#include <QGraphicsScene>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "ConfigData.h"
#include "DesignBackground.h"
#include "HuecraftGlobal.h"
#include "HuecraftTileItem.h"
#include "IColorBrightLogic.h"
#include "IQuarvelindLabel.h"
#include "ISenderLogic.h"
#include "Port.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "StyleSheetDefine.h"
#include "Tile.h"
#include "TileSet.h"

using namespace huecraft;

namespace {
constexpr float kZoomStep = 1.2f;
constexpr float kMaxScale = 10.0f;
constexpr float kMinScale = 0.1f;

// Does nothing while no host interface is set, so callers need no check of their own.
void HostRefresh(uint32_t mask, bool relayed = false) {
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(mask, false, relayed, false);
}

CDesignBackground* Background() {
    return g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr;
}
}  // namespace

CHuecraftView::CHuecraftView(QWidget* parent) : QGraphicsView(parent) {
    m_pScene = new QGraphicsScene(this);
    // The scene has a fixed size, so the scroll ranges follow zoom and view size and not which
    // cabinets are drawn.
    m_pScene->setSceneRect(0, 0, 32768, 16384);
    m_pScene->setBackgroundBrush(QColor(17, 17, 17));
    setScene(m_pScene);
    m_imgWaterMark.load(":/WaterMark_Level.png");
    setStyleSheet("QGraphicsView{background:transparent; border:0px;}");
    viewport()->setStyleSheet("background:transparent; border:0px;");
    verticalScrollBar()->setStyleSheet(g_scrollBarVer);
    verticalScrollBar()->setToolTip(tr("滑动（鼠标滚轮）"));
    horizontalScrollBar()->setStyleSheet(g_scrollBarHor);
    horizontalScrollBar()->setToolTip(tr("滑动（shift+鼠标滚轮）"));
    centerOn(0, 0);
    setAcceptDrops(false);
    setDragMode(QGraphicsView::NoDrag);
    setInteractive(true);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    // Connected last, so the scroll resets above do not reach ScrollMoved while the view is still
    // being built.
    connect(m_pScene, &QGraphicsScene::selectionChanged, this, &CHuecraftView::ItemChanged);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &CHuecraftView::ScrollMoved);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CHuecraftView::ScrollMoved);
}

// The bases delete the scroll bars and the scene after this part of the view
// is gone; their signals must not reach it then.
CHuecraftView::~CHuecraftView() {
    horizontalScrollBar()->disconnect(this);
    verticalScrollBar()->disconnect(this);
    if (m_pScene) m_pScene->disconnect(this);
}

// A missing configuration or runtime object counts as unlocked.
bool CHuecraftView::ReadOnly() const {
    return g_pConfigData && g_pRuntimeData &&
           g_pConfigData->IsInterfaceLocked(g_pRuntimeData->GetCurInterfaceDlg());
}

bool CHuecraftView::HandMode() const {
    return g_pRuntimeData && g_pRuntimeData->GetSpecialOpType() == eSot_ViewMove;
}

bool CHuecraftView::HasScreenInfo() const {
    return g_pRuntimeData && g_pRuntimeData->IsGotScreenInfo();
}

void CHuecraftView::DrawWholeView() {
    if (!m_pScene) return;
    // Written to the project's tiles first, so that the items built below start from current
    // values.
    UpdateTileColorAndStatus();
    m_pScene->clear();
    if (!g_pProjectData || !g_pRuntimeData) return;
    // Selecting an item that is already in the scene raises selectionChanged. The flag makes
    // ItemChanged ignore it; otherwise preselected cabinets would ask the host for a refresh in
    // the middle of the rebuild.
    m_bDrawing = true;
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        if (g_pSenderLogic && g_pSenderLogic->IsSenderOnline(i) &&
            g_pRuntimeData->IsSenderSelected(enColorBrightDlg, i))
            DrawProcessor(g_pProjectData->GetSender(i));
    }
    m_bDrawing = false;
}

void CHuecraftView::DrawProcessor(CSender* sender) {
    if (!sender) return;
    // The size serves as a shift: a tile at x 128 under an offset of width 1920 is shown at x
    // 2048.
    const QSize offset = sender->GetOffset();
    for (int p = 0; p < sender->GetPortCount(); ++p) {
        CPort* port = sender->GetPort(p);
        if (!port) continue;
        CTileSet* set = port->m_portProject.GetTileSet();
        if (!set || set->GetCount() == 0) continue;
        CTileSet numbered;
        set->GetTileSetNumberedNormalization(numbered);
        for (int k = 0; k < numbered.GetCount(); ++k) {
            CTile* tile = numbered.GetTile(k);
            if (!tile) continue;
            const QRect bound = tile->GetBound();
            const bool selected = tile->IsSelected(enColorBrightDlg);
            auto* item = new CHuecraftTileItem;
            // Selected cabinets start above the others, so a neighbour that touches or overlaps
            // them does not cover them.
            item->setZValue(selected ? 300 : 200);
            item->SetShowRect(bound.translated(offset.width(), offset.height()));
            item->SetBindTile(tile);
            m_pScene->addItem(item);
            item->setSelected(selected);
        }
    }
}

void CHuecraftView::ItemChanged() {
    if (!m_bDrawing && HasScreenInfo()) HostRefresh(0x800);
}

void CHuecraftView::ScrollMoved() {
    CDesignBackground* bg = Background();
    if (!bg) return;
    // The start point is in scroll bar units, that is view pixels at the current zoom. The host is
    // refreshed only when the background returns true for it.
    if (bg->SetViewStartPt(QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()),
                           false, QSize(1920, 1080)))
        HostRefresh(0x8000);
}

void CHuecraftView::wheelEvent(QWheelEvent* event) {
    // Some wheels and platforms report the turn on the x axis, so that is the fallback when y is
    // zero.
    const int delta =
        event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    const float m11 = float(transform().m11());
    if (event->modifiers() == Qt::ShiftModifier) {
        QScrollBar* bar = horizontalScrollBar();
        // Scaling the step by the zoom keeps the distance in scene units constant: a delta of 120
        // at scale 0.5 moves the bar by 60 pixels, which is again 120 scene units.
        bar->setValue(int(float(bar->value()) + (float(-delta) * m11)));
        viewport()->update();
        return;
    }
    if (event->modifiers() == Qt::ControlModifier) {
        // A zero step would zoom out without the lower bound, driving the
        // scale toward nothing.
        if (HandMode() || delta == 0) return;
        setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
        float f = 1.0f;
        if (delta > 0) {
            // The upper limit is tested on the result of the step: 8.0 may go to 9.6, but 9.0
            // stays because 10.8 would exceed 10.
            if (m11 * kZoomStep > kMaxScale) return;
            f = kZoomStep;
        } else {
            if (m11 <= kMinScale) return;
            f = 1.0f / kZoomStep;
        }
        scale(f, f);
        setTransformationAnchor(QGraphicsView::AnchorViewCenter);
        viewport()->update();
        // Stores the scale read back from the transform, not the step, so the background holds
        // what the view really shows.
        if (CDesignBackground* bg = Background())
            bg->SetViewScaling(float(transform().m11()), QPoint(-1, -1));
        HostRefresh(0x9000);
        return;
    }
    QGraphicsView::wheelEvent(event);
}

void CHuecraftView::mousePressEvent(QMouseEvent* event) {
    // Cleared before the early returns, so a press that is refused or used for panning cannot
    // continue an older rubber band.
    m_bRubberActive = false;
    if (ReadOnly()) return;
    if (HandMode()) {
        // In hand mode other buttons go to the base class, which does the panning; the right
        // button ends the mode.
        if (!(event->buttons() & Qt::RightButton)) {
            QGraphicsView::mousePressEvent(event);
            return;
        }
        // Undoes here what enterEvent set for hand mode, since the pointer is already inside and
        // no new enter event will come.
        setDragMode(QGraphicsView::NoDrag);
        setInteractive(true);
        if (g_pRuntimeData) g_pRuntimeData->SetSpecialOpType(eSot_Normal);
        HostRefresh(0x1000);
        return;
    }
    if (!HasScreenInfo() || (event->buttons() & Qt::RightButton)) return;
    // A plain left press drops the old selection and anchors the band in scene coordinates. With
    // Control alone both are skipped, and the base class adds or removes the cabinet under the
    // pointer.
    if (event->button() == Qt::LeftButton && event->modifiers() != Qt::ControlModifier) {
        m_pScene->clearSelection();
        m_ptPress = mapToScene(event->pos());
        m_bRubberActive = true;
    }
    QGraphicsView::mousePressEvent(event);
}

void CHuecraftView::mouseMoveEvent(QMouseEvent* event) {
    if (ReadOnly() || (!HasScreenInfo() && !HandMode())) return;
    if ((event->buttons() & Qt::LeftButton) && m_bRubberActive) {
        const QPointF now = mapToScene(event->pos());
        const QRectF r = QRectF(m_ptPress, now).normalized();
        // Dragging up or left works because the rectangle is normalized, and the margin of 2 on
        // each side keeps it from being empty: from (100,100) to (60,140) gives (58,98) with size
        // 44 by 44.
        m_rcRubber = QRectF(r.x() - 2, r.y() - 2, r.width() + 4, r.height() + 4);
        m_bRubberShown = true;
    }
    if (m_bRubberShown) {
        if (m_bRubberActive) {
            QPainterPath path;
            path.addRect(m_rcRubber);
            // The area replaces the selection at every move, so cabinets the shrinking band leaves
            // are deselected again. Touching a cabinet's bounding rectangle is enough.
            m_pScene->setSelectionArea(path, Qt::IntersectsItemBoundingRect);
        }
        viewport()->update();
    }
    QGraphicsView::mouseMoveEvent(event);
}

void CHuecraftView::mouseReleaseEvent(QMouseEvent* event) {
    if (ReadOnly() || (!HasScreenInfo() && !HandMode())) return;
    // Both flags fall before the repaint below, which therefore removes the band from the screen.
    m_bRubberShown = false;
    m_bRubberActive = false;
    QGraphicsView::mouseReleaseEvent(event);
    viewport()->update();
}

void CHuecraftView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The base class runs first, so the test for an empty selection sees what the double click
    // itself has left selected.
    QGraphicsView::mouseDoubleClickEvent(event);
    if (ReadOnly() || (!HasScreenInfo() && !HandMode()) || m_pScene->selectedItems().isEmpty() ||
        (event->buttons() & Qt::RightButton))
        return;
    if (g_pColorBrightLogic) g_pColorBrightLogic->SelectSameBatch();
    HostRefresh(0x4800, true);
}

void CHuecraftView::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_A) {
        // This changes the selection in the runtime data, not in the scene; items take their state
        // from the tiles when DrawWholeView builds them.
        if (g_pRuntimeData) g_pRuntimeData->SelectAllRecvBySenderFlag(enColorBrightDlg);
        HostRefresh(0x5800);
        return;
    }
    QGraphicsView::keyPressEvent(event);
}

void CHuecraftView::enterEvent(QEvent* event) {
    // The tool bar can switch the mode while the pointer is elsewhere, so drag mode is brought in
    // line on entry. Interaction is off in hand mode so that a drag pans and selects nothing.
    const bool hand = HandMode();
    setDragMode(hand ? QGraphicsView::ScrollHandDrag : QGraphicsView::NoDrag);
    setInteractive(!hand);
    QGraphicsView::enterEvent(event);
}

void CHuecraftView::leaveEvent(QEvent* event) {
    QGraphicsView::leaveEvent(event);
}

void CHuecraftView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    if (CDesignBackground* bg = Background()) bg->SetClientRect(9, QRect(0, 0, width(), height()));
}

void CHuecraftView::paintEvent(QPaintEvent* event) {
    // The corner square between the bars exists only while both are visible, so it is created and
    // dropped here as they come and go.
    const bool both = verticalScrollBar()->isVisible() && horizontalScrollBar()->isVisible();
    if (both && !cornerWidget()) {
        auto* corner = new QLabel(this);
        corner->resize(12, 12);
        corner->setStyleSheet("QLabel{background:#282828;}");
        setCornerWidget(corner);
    } else if (!both && cornerWidget()) {
        // The scroll area only hides a replaced corner widget: each time the
        // scroll bars came and went one more label stayed behind.
        QWidget* old = cornerWidget();
        setCornerWidget(nullptr);
        old->deleteLater();
    }
    QGraphicsView::paintEvent(event);
    // Created after the base class has painted, so the band and the watermark lie over the
    // cabinets, in viewport pixels that zoom does not scale.
    QPainter painter(viewport());
    if (m_bRubberShown && m_bRubberActive) {
        // The band is kept in scene coordinates and mapped at each paint, so it stays on the same
        // cabinets when the view scrolls.
        const QPoint a = mapFromScene(m_rcRubber.topLeft());
        const QPoint b =
            mapFromScene(m_rcRubber.topLeft() + QPointF(m_rcRubber.width(), m_rcRubber.height()));
        painter.setPen(QColor(100, 200, 100));
        painter.setBrush(QColor(98, 140, 185, 128));
        painter.drawRect(QRect(a, b));
    }
    // The image keeps 20 pixels from the right and bottom edges: 200 wide in a view of 1000, it
    // starts at x 780. If it failed to load, nothing is drawn.
    if (!m_imgWaterMark.isNull())
        painter.drawImage(
            QPoint(width() - m_imgWaterMark.width() - 20, height() - m_imgWaterMark.height() - 20),
            m_imgWaterMark);
}
