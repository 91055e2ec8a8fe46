/*
 * Fills a graphics view with the cabinets of the selected online senders and the selected runs of
 * the current seam, plus a curve window that goes with that seam. A refresh throws the whole scene
 * away and rebuilds it from the global project and runtime data: cabinets, then the hidden curve
 * window, then the seam lines. The seam lines can also be redrawn alone by clearing and then
 * drawing them, which ends by placing the curve window. Zoom and scroll position are stored in the
 * shared design background and read back from there for that placement. The watermark, cabinet
 * band and cross lines are not scene items but are painted over the finished viewport.
 */
#include "BlendlineViewArea.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLabel>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QWheelEvent>

#include "BlendlineDefine.h"
#include "BlendlineGlobal.h"
#include "BlendlineTileItem.h"
#include "DesignBackground.h"
#include "IAdvancedBlendlineLogic.h"
#include "ICaliBlendlineLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataBlendline.h"
#include "Port.h"
#include "PortProject.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "SeamLineItem.h"
#include "SeamValueCurveWnd.h"
#include "Sender.h"
#include "StyleSheetDefine.h"
#include "Tile.h"
#include "TileSet.h"

using namespace blendline;

namespace {
constexpr double kStep = 1.2;
// A zoom-in step that would pass this limit is shortened to land on it, while the lower limit is
// compared with the scale before a zoom-out step is taken.
constexpr double kMostScale = 10.0;
constexpr double kLeastScale = 0.1;
constexpr int kSingleViewRecord = 2;

bool SeamModeEntered() {
    return g_pAdvancedBlendlineLogic && g_pAdvancedBlendlineLogic->IsEnterBlendlineMode();
}
bool CabinetPicking() {
    return g_pModuleDataBlendline && g_pModuleDataBlendline->IsSelectByReceiver();
}
// Null while there is no runtime data, so callers test the result before using it.
CDesignBackground* Back() {
    return g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr;
}
}  // namespace

CBlendlineViewArea::CBlendlineViewArea(QWidget* parent) : QGraphicsView(parent) {
    m_waterMark = QImage(":/WaterMark_Level.png");
    InitScene();
}

CBlendlineViewArea::~CBlendlineViewArea() {
    // The scene is a child of this view and is destroyed by the base class destructor, after this
    // class's part is gone. Without the disconnect, a selection change during that teardown could
    // still call ItemChanged.
    disconnect(m_pScene, &QGraphicsScene::selectionChanged, this, &CBlendlineViewArea::ItemChanged);
}

void CBlendlineViewArea::InitScene() {
    m_pScene = new QGraphicsScene(this);
    // A fixed rectangle keeps the scroll range independent of the items, so a rebuild of the scene
    // does not shift the view.
    m_pScene->setSceneRect(0, 0, 32768, 16384);
    m_pScene->setBackgroundBrush(QColor(17, 17, 17));
    setScene(m_pScene);
    setStyleSheet("QGraphicsView{border:0px; background:transparent;}");
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setStyleSheet(g_scrollBarVer);
    verticalScrollBar()->setToolTip(tr("滑动（鼠标滚轮）"));
    horizontalScrollBar()->setStyleSheet(g_scrollBarHor);
    horizontalScrollBar()->setToolTip(tr("滑动（shift+鼠标滚轮）"));
    setTransformationAnchor(QGraphicsView::AnchorViewCenter);
    centerOn(0, 0);
    setAcceptDrops(false);
    setDragMode(QGraphicsView::RubberBandDrag);
    setInteractive(true);
    setMouseTracking(true);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    // Connected after the bars have been set to 0, so that the initial positioning does not run
    // ScrollMoved and ask the host for a refresh.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &CBlendlineViewArea::ScrollMoved);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CBlendlineViewArea::ScrollMoved);
    connect(m_pScene, &QGraphicsScene::selectionChanged, this, &CBlendlineViewArea::ItemChanged);
}

void CBlendlineViewArea::RefreshWindow() {
    // The items' own selection changes must not reach the page while the
    // scene is rebuilt.
    const QSignalBlocker block(m_pScene);
    // Deletes the items along with the curve window embedded in its proxy. The pointers kept here
    // dangle from this point, so they are reset at once, and the seam list is emptied without
    // deleting its entries a second time. After the early return below they stay null, which the
    // other methods test for.
    m_pScene->clear();
    m_seamItems.clear();
    m_pCurveWnd = nullptr;
    m_pCurveProxy = nullptr;
    if (!g_pProjectData || !g_pRuntimeData) return;
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        if (!g_pSenderLogic || !g_pSenderLogic->IsSenderOnline(i)) continue;
        if (!g_pRuntimeData->IsSenderSelected(enBlendlineDlg, i)) continue;
        if (CSender* s = g_pProjectData->GetSender(i)) AddSenderTiles(s);
    }
    // Created without a parent, because a widget must be top-level to be embedded in a scene. The
    // scene's proxy then owns it.
    m_pCurveWnd =
        new CSeamValueCurveWnd(g_pCaliBlendlineLogic && g_pCaliBlendlineLogic->CurLineIsVertical());
    m_pCurveProxy = m_pScene->addWidget(m_pCurveWnd);
    m_pCurveProxy->hide();
    m_pCurveProxy->setFlag(QGraphicsItem::ItemIsFocusable);
    // The window keeps its pixel size at any zoom, which is why PlaceCurveWnd calculates in view
    // pixels and maps just the position back to the scene.
    m_pCurveProxy->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    // Above the cabinets (200 or 300) and the seam lines (300).
    m_pCurveProxy->setZValue(500);
    m_pCurveProxy->setAcceptHoverEvents(true);
    m_pCurveProxy->setAcceptTouchEvents(true);
    m_pCurveProxy->setAcceptedMouseButtons(Qt::LeftButton);
    // Comes last because drawing the seam also places and shows the curve window, which has to
    // exist by then. Outside seam mode the window stays hidden.
    if (SeamModeEntered() && g_pRuntimeData->IsGotScreenInfo()) DrawSeamItems();
}

// Adds one item per tile of each port that has tiles, moved by the sender's offset on this page.
// Relies on the caller having checked the global runtime data.
void CBlendlineViewArea::AddSenderTiles(CSender* sender) {
    const QSize offset = CRuntimeData::PageOffset(g_pRuntimeData, enBlendlineDlg, sender);
    for (int p = 0; p < sender->GetPortCount(); ++p) {
        CPort* port = sender->GetPort(p);
        if (!port || port->m_portProject.GetTileSet()->GetCount() == 0) continue;
        CTileSet numbered;
        port->m_portProject.GetTileSet()->GetTileSetNumberedNormalization(numbered);
        for (int i = 0; i < numbered.GetCount(); ++i) {
            CTile* tile = numbered.GetTile(i);
            if (!tile) continue;
            auto* item = new CBlendlineTileItem;
            item->SetTileRect(tile->GetBound().translated(offset.width(), offset.height()));
            m_pScene->addItem(item);
            const bool selected = tile->IsSelected(enBlendlineDlg);
            item->setSelected(selected);
            // Selected cabinets lie above unselected ones, so a neighbour that overlaps them does
            // not cover them.
            item->setZValue(selected ? 300 : 200);
            item->SetTile(tile);
        }
    }
}

// Turns the selected pixels of the current line into one item per unbroken run. It adds to
// m_seamItems without removing what is there, so call ClearSeamItems first unless the scene has
// just been rebuilt.
void CBlendlineViewArea::DrawSeamItems() {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    const SBlendlineLine* line = cali ? cali->CurLineGetLine() : nullptr;
    if (!line) {
        PlaceCurveWnd();
        return;
    }
    const bool vertical = cali->CurLineIsVertical();
    const int position = cali->CurLineGetPos();
    const bool section = cali->IsLineSection();
    const int n = int(line->pixels.size());
    int run = -1;
    // Runs one step past the last pixel so that a run reaching the end is closed too. With start
    // 100 and selection bits 0,1,1,0,1, the run opened at 1 closes at 3 and gives 101 to 103, and
    // the one opened at 4 closes at 5 and gives 104 to 105.
    for (int i = 0; i <= n; ++i) {
        const bool sel = i < n && (line->pixels[size_t(i)].sel & 1);
        if (sel && run < 0) run = i;
        if (sel || run < 0) continue;
        const int a = line->start + run, b = line->start + i;
        auto* item = new CSeamLineItem;
        item->setLine(vertical ? QLineF(position, a, position, b)
                               : QLineF(a, position, b, position));
        item->setZValue(300);
        // In section mode the first run alone carries the handles. The test relies on the list
        // having been empty when drawing began.
        if (section && m_seamItems.isEmpty()) item->SetShowHandles(true);
        m_pScene->addItem(item);
        m_seamItems << item;
        run = -1;
    }
    PlaceCurveWnd();
}

void CBlendlineViewArea::ClearSeamItems() {
    for (CSeamLineItem* item : m_seamItems) {
        // Removing an item from the scene passes its ownership to the caller, so it has to be
        // deleted here.
        m_pScene->removeItem(item);
        delete item;
    }
    m_seamItems.clear();
}

// Sizes and positions the curve window for the current selection, or removes the seam items and
// hides the window when there is no current line. It has to run again after the selection, zoom or
// scroll position changes, since the result depends on all three.
void CBlendlineViewArea::PlaceCurveWnd() {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali || !cali->CurLineGetLine()) {
        ClearSeamItems();
        if (m_pCurveProxy) m_pCurveProxy->hide();
        return;
    }
    CDesignBackground* back = Back();
    if (!back || !m_pCurveWnd || !m_pCurveProxy) return;
    const float s = back->GetViewScaling(nullptr);
    const QPoint p = back->GetViewStartPt(nullptr);
    int a = 0, n = 0;
    cali->CurLineGetSelArea(a, n);
    const int c = cali->CurLineGetPos();
    const bool vertical = cali->CurLineIsVertical();
    // Scene to view pixels: subtract the view start, then scale. A seam at x 1000 with the view
    // starting at 200 and scale 0.5 lies at pixel 400.
    const int position = vertical ? int((c - p.x()) * s) : int((c - p.y()) * s);
    const int start = vertical ? int(s * (a - p.y())) : int(s * (a - p.x()));
    QRect place, sheet;
    cali->GetBackAndSheetRt(vertical, position, start, int(n * s),
                            QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1)), place, sheet,
                            1.0f);
    m_pCurveProxy->show();
    // The proxy follows the window's geometry: the size first, then the
    // place mapped back into the scene.
    m_pCurveWnd->setFixedSize(place.size());
    m_pCurveWnd->resize(place.size());
    // The inverse mapping: pixel 420 at scale 0.5 with start 200 becomes scene x 1040. A scale of
    // 0 would divide by zero, so the old position is then kept.
    if (s > 0) m_pCurveProxy->setPos(int(place.x() / s + p.x()), int(place.y() / s + p.y()));
    m_pCurveWnd->SetVertical(vertical);
    m_pCurveWnd->update();
}

void CBlendlineViewArea::UpdateCurveWnd() {
    // Takes the keyboard focus back to the view, so that further seam hot keys arrive here.
    setFocus();
    if (m_pCurveProxy) m_pCurveProxy->update();
}

void CBlendlineViewArea::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    const double m = transform().m11();
    if (event->modifiers() & Qt::ControlModifier) {
        if (!g_pRuntimeData || g_pRuntimeData->GetSpecialOpType() != eSot_ViewMove)
            setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
        bool zoomed = true;
        // The scroll bars follow the zoom and ask for a refresh before the
        // new scale is stored; the rulers must not put the old one back.
        QScopedValueRollback<bool> zooming(m_bZooming, true);
        if (delta > 0) {
            // Shortens the last step to end on the limit: at scale 9 a full step would give 10.8,
            // so the factor becomes 10 / 9.
            const double f = m * kStep > kMostScale ? kMostScale / m : kStep;
            scale(f, f);
        } else if (delta < 0) {
            if (m <= kLeastScale)
                zoomed = false;
            else
                scale(1 / kStep, 1 / kStep);
        } else {
            scale(1 / kStep, 1 / kStep);
        }
        setTransformationAnchor(QGraphicsView::AnchorViewCenter);
        if (zoomed) {
            viewport()->update();
            if (CDesignBackground* back = Back())
                back->SetViewScaling(float(transform().m11()), QPoint(-1, -1));
            // Cleared before the host is told, so that a refresh reading IsZooming finds the new
            // scale already valid. When no zoom took place, the rollback object resets the flag on
            // leaving the block.
            m_bZooming = false;
            HostRefresh(0x9000);
        }
        event->accept();
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier) {
        QScrollBar* bar = horizontalScrollBar();
        // Turning the wheel up moves the view left: a delta of 120 at scale 0.5 lowers the value
        // by 60. The scroll bar itself limits the value to its range.
        bar->setValue(int(bar->value() + m * -delta));
        event->accept();
        return;
    }
    QGraphicsView::wheelEvent(event);
}

void CBlendlineViewArea::enterEvent(QEvent* event) {
    if (g_pRuntimeData && g_pRuntimeData->GetSpecialOpType() == eSot_ViewMove) {
        // The items must not receive presses while the hand drags the view.
        setInteractive(false);
        setDragMode(QGraphicsView::ScrollHandDrag);
    } else {
        setInteractive(true);
        setDragMode(CabinetPicking() ? QGraphicsView::RubberBandDrag : QGraphicsView::NoDrag);
    }
    if (g_pModuleDataBlendline)
        g_pModuleDataBlendline->SetShowCrossLine(SeamModeEntered() && g_pRuntimeData &&
                                                 g_pRuntimeData->GetSpecialOpType() == eSot_Normal);
    viewport()->update();
    QGraphicsView::enterEvent(event);
}

void CBlendlineViewArea::leaveEvent(QEvent* event) {
    if (g_pModuleDataBlendline) g_pModuleDataBlendline->SetShowCrossLine(false);
    viewport()->update();
    if (SeamModeEntered() && g_pCaliBlendlineLogic)
        g_pCaliBlendlineLogic->SetCrossCurve(false, QPoint(-1, -1));
    QGraphicsView::leaveEvent(event);
}

void CBlendlineViewArea::paintEvent(QPaintEvent* event) {
    const bool both = horizontalScrollBar()->isVisible() && verticalScrollBar()->isVisible();
    if (both && !m_pCorner) {
        m_pCorner = new QLabel(this);
        m_pCorner->setStyleSheet("background-color:#282828;");
        setCornerWidget(m_pCorner);
    } else if (!both && m_pCorner) {
        setCornerWidget(nullptr);
        m_pCorner = nullptr;
    }
    QGraphicsView::paintEvent(event);
    // Opened after the base class has painted, since a device accepts one active painter at a time
    // and the overlays belong on top of the scene.
    QPainter painter(viewport());
    if (!m_waterMark.isNull())
        painter.drawImage(width() - 1 - m_waterMark.width() - 19,
                          height() - 1 - m_waterMark.height() - 19, m_waterMark);
    if (m_bBandShown) {
        painter.setPen(QColor(100, 200, 100));
        painter.setBrush(QColor(98, 140, 185, 128));
        // The band is kept in scene coordinates and mapped at each paint, so it stays on the same
        // cabinets when the view scrolls.
        painter.drawPolygon(mapFromScene(m_bandRect));
    }
    CModuleDataBlendline* data = g_pModuleDataBlendline;
    if (data && data->IsShowCrossLine()) {
        const QPointF c = data->GetCrossLinePos();
        // No cross lines within the strip along the right and bottom edges: in a view 800 wide
        // they are drawn for x below 786.
        if (c.x() < width() - 1 - 13 && c.y() < height() - 1 - 13) {
            QPen pen(QColor(222, 222, 222));
            pen.setWidth(0);
            painter.setPen(pen);
            painter.drawLine(QPointF(0, c.y()), QPointF(width(), c.y()));
            painter.drawLine(QPointF(c.x(), 0), QPointF(c.x(), height()));
        }
    }
}

void CBlendlineViewArea::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    if (CDesignBackground* back = Back())
        back->SetClientRect(kSingleViewRecord,
                            QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1)));
}

void CBlendlineViewArea::ScrollMoved() {
    CDesignBackground* back = Back();
    if (!back) return;
    // The host is asked to refresh just when the background reports true for the new start point.
    // This also runs during a wheel zoom, as scaling moves the bars.
    if (back->SetViewStartPt(QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()),
                             false, QSize(1920, 1080)))
        HostRefresh(0x8000);
}

void CBlendlineViewArea::ItemChanged() {
    if (SeamModeEntered() && CabinetPicking()) HostRefresh(0x800);
}
