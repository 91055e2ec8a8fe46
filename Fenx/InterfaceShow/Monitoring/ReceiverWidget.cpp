/*
 * Shows a sender's cards as a zoomable scene and keeps their screen positions current for the
 * cable lines. RefreshWindow loads the data, rebuilds the items only when the data report a
 * change, and then writes state and text into them. Scrolling, fitting, painting and mouse moves
 * run RecalcPointPos, which publishes the card centres through CModuleDataMonitoring; a handler
 * that also emits ShowLine does so afterwards, so listeners find fresh points. The scale lives
 * both in the view's transform and in the design background, where StoreScale puts it.
 */
#include "ReceiverWidget.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

#include "DesignBackground.h"
#include "ModuleDataMonitoring.h"
#include "MonitoringGlobal.h"
#include "ProjectData.h"
#include "ReceiverRectItem.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "StyleSheetDefine.h"

using namespace monitoring;

namespace {
constexpr uint32_t kToolBar = 0x1000;
constexpr uint32_t kToolBarAndScale = 0x9000;
constexpr uint32_t kSidePanelAndToolBar = 0x1800;
constexpr double kMaxScale = 2.5;
constexpr double kMinScale = 0.1;

CDesignBackground* Background() {
    return g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr;
}

bool ViewMove() {
    return g_pRuntimeData && g_pRuntimeData->GetSpecialOpType() == eSot_ViewMove;
}

}  // namespace

CReceiverWidget::CReceiverWidget(QWidget* parent) : QGraphicsView(parent) {
    m_pScene = new QGraphicsScene(this);
    m_pScene->setBackgroundBrush(QColor(17, 17, 17));
    setScene(m_pScene);
    setStyleSheet("QGraphicsView{border:0px; background:transparent;}");
    setTransformationAnchor(AnchorUnderMouse);
    verticalScrollBar()->setStyleSheet(g_scrollBarVer);
    horizontalScrollBar()->setStyleSheet(g_scrollBarHor);
    horizontalScrollBar()->setToolTip(tr("滑动（Shift+鼠标滚轮）"));
    verticalScrollBar()->setToolTip(tr("滑动（鼠标滚轮）"));
    horizontalScrollBar()->setSliderPosition(0);
    verticalScrollBar()->setSliderPosition(0);
    // Moves must arrive without a pressed button, since hovering drives the cable lines.
    setMouseTracking(true);
    setAlignment(Qt::AlignCenter);
    // Scrolling shifts the cards on the screen, so the stored global points are out of date after
    // each change of value.
    const auto moved = [this] {
        RecalcPointPos();
        emit ShowLine();
    };
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, moved);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, moved);
}

void CReceiverWidget::StoreScale(float scale) {
    if (CDesignBackground* b = Background()) b->SetViewScaling(scale, QPoint(-1, -1));
}

void CReceiverWidget::RefreshWindow(int s) {
    if (s < 0 || !g_pProjectData) return;
    m_senderIndex = s;
    m_data.UpdateInfo(s);
    CModuleDataMonitoring* module = CModuleDataMonitoring::m_instance;
    if (m_data.IsChanged()) {
        module->ClearLinePoint();
        m_bRestoreScroll = true;
        // The positions are read before setScene, which can change the scroll ranges. They are put
        // back in paintEvent, once the view has been laid out for the new items.
        m_hScrollValue = horizontalScrollBar()->value();
        m_vScrollValue = verticalScrollBar()->value();
        QGraphicsScene* old = m_pScene;
        // Owned by the view, so that the last one goes with it.
        m_pScene = new QGraphicsScene(this);
        // The view gets the new scene before the old one is deleted. clear() destroys the old
        // items, so a pointer to one of them must not be used after this block.
        setScene(m_pScene);
        if (old) {
            old->clear();
            delete old;
        }
        // A null rectangle lets the scene rectangle follow the bounds of the items added below.
        m_pScene->setSceneRect(QRectF());
        for (int p = 0; p < m_data.m_portCount; ++p) {
            const int cards = m_data.m_mapPortRcvCount.value(p);
            for (int c = 0; c < cards; ++c) {
                const QRect r = m_data.m_mapPortRcvRect.value(p).value(c);
                auto* item = new CReceiverRectItem;
                item->setRect(0, 0, r.width(), r.height());
                item->setPos(r.left(), r.top());
                item->setPen(QColor(45, 45, 45));
                item->setBrush(QColor(45, 45, 45));
                item->setZValue(500);
                item->setData(CReceiverRectItem::kSender, s);
                item->setData(CReceiverRectItem::kPort, p);
                item->setData(CReceiverRectItem::kCard, c);
                m_pScene->addItem(item);
                module->SetPortRcvItems(p, c, item);
            }
        }
    }
    // This pass runs on every refresh, changed layout or not, so state and text stay current
    // without new items. setData does not repaint by itself, hence the update() at the end.
    for (int p = 0; p < m_data.m_portCount; ++p) {
        const int cards = m_data.m_mapPortRcvCount.value(p);
        for (int c = 0; c < cards; ++c) {
            CReceiverRectItem* item = module->GetPortRcvItem(p, c);
            if (!item) continue;
            item->setData(CReceiverRectItem::kOffline, m_data.m_mapRcvOffline.value(p).value(c));
            item->setData(CReceiverRectItem::kAlarm, m_data.m_mapRcvAlarm.value(p).value(c));
            item->setData(CReceiverRectItem::kText, m_data.m_mapRcvShowStr.value(p).value(c));
            item->setToolTip(m_data.m_mapRcvTips.value(p).value(c));
            item->update();
        }
    }
    const CSender* sender = g_pProjectData->GetSender(s);
    const QRect bound = sender ? sender->GetBound() : QRect();
    CDesignBackground* b = Background();
    // A null QRect has its right edge at -1, left of its left edge at 0, so a missing sender or an
    // empty bound leaves the scale alone.
    if (b && bound.left() <= bound.right() && bound.top() <= bound.bottom()) {
        // scale() multiplies the current transform, so the stored absolute scale is turned into a
        // ratio: stored 0.5 at a current 0.4 gives 1.25.
        const double f = b->GetViewScaling(nullptr) / transform().m11();
        // The stored scale is single precision; re-applying its rounding
        // would nudge the scroll position at every refresh.
        if (std::fabs(f - 1.0) > 1e-6) scale(f, f);
    }
}

// Fits the sender's bound into the window with 100 pixels to spare in each direction, using the
// smaller ratio so both sides fit. A window of 1100 x 700 and a bound of 2000 x 1000 give 0.5 and
// 0.6, so 0.5 is used. An empty bound gives scale 1.
void CReceiverWidget::ViewAdpterWnd() {
    if (m_pScene) m_pScene->setSceneRect(QRectF());
    if (!g_pProjectData || m_senderIndex >= g_pProjectData->GetSenderCount()) return;
    const CSender* sender = g_pProjectData->GetSender(m_senderIndex);
    const QRect bound = sender ? sender->GetBound() : QRect();
    const int bw = bound.right() - bound.left() + 1;
    const int bh = bound.bottom() - bound.top() + 1;
    float s = 1.0f;
    if (bw > 0 && bh > 0)
        s = qMin(float(width() - 100) / float(bw), float(height() - 100) / float(bh));
    if (s <= 0) s = 1.0f;  // a window smaller than its margin cannot show a fitted canvas
    const double f = s / transform().m11();
    scale(f, f);
    StoreScale(s);
    if (m_pScene) m_pScene->update();
    RecalcPointPos();
    emit ShowLine();
    HostRefresh(kToolBar);
}

void CReceiverWidget::resizeEvent(QResizeEvent* event) {
    // A repeated event with the same size is ignored; otherwise the fit below would replace the
    // zoom the user has chosen.
    if (width() == m_lastWidth && height() == m_lastHeight) return;
    m_lastWidth = width();
    m_lastHeight = height();
    QGraphicsView::resizeEvent(event);
    ViewAdpterWnd();
    HostRefresh(kToolBar);
}

void CReceiverWidget::wheelEvent(QWheelEvent* event) {
    // Some wheel events carry only a horizontal angle, so that one is used when the vertical angle
    // is 0.
    const int delta =
        event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    if (event->modifiers() == Qt::ShiftModifier) {
        QScrollBar* bar = horizontalScrollBar();
        // A positive delta moves the view left, by less when zoomed out: 120 at scale 0.5 lowers
        // the bar by 60. The bar itself keeps the value within its range.
        bar->setValue(int(bar->value() + (-delta) * transform().m11()));
        viewport()->update();
        return;
    }
    if (event->modifiers() != Qt::ControlModifier) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    const double m = transform().m11();
    const double step = delta > 0 ? 0.1 : -0.1;
    // The zoom moves in fixed steps of 0.1, while scale() needs a ratio: from 0.5 upwards the
    // factor is 0.6 / 0.5 = 1.2.
    const double factor = (m + step) / m;
    const double next = m * factor;
    // A step past the maximum is cut to land on it: from 2.45 the next value would be 2.55, so the
    // view scales by 2.5 / 2.45.
    if (delta > 0 && next > kMaxScale) {
        scale(kMaxScale / m, kMaxScale / m);
        setTransformationAnchor(AnchorViewCenter);
        viewport()->update();
        StoreScale(float(kMaxScale));
        HostRefresh(kToolBarAndScale);
        return;
    }
    // At the lower limit the step is dropped rather than shortened: from 0.15 the result would be
    // 0.05, so the scale stays 0.15.
    if (delta < 0 && next < kMinScale) return;
    scale(factor, factor);
    RecalcPointPos();
    emit ShowLine();
    StoreScale(float(transform().m11()));
    HostRefresh(kToolBar);
}

// Stores each card's centre in global coordinates, which lets an overlay with another origin
// convert it by mapFromGlobal, as CRcvLineWidget does. The points keep the keys of the items, and
// a null item gets no point.
void CReceiverWidget::RecalcPointPos() {
    QMap<int, CReceiverRectItem*> items;
    CModuleDataMonitoring::m_instance->GetAllRcvItems(items);
    QMap<int, QPoint> points;
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        const CReceiverRectItem* item = it.value();
        if (!item) continue;
        const QRectF b = item->boundingRect();
        // The margin of boundingRect is equal on all sides, so it does not shift the centre: a
        // card 128 x 64 at (100, 50) gives (164, 82).
        const QPointF centre = item->pos() + b.topLeft() + QPointF(b.width() / 2, b.height() / 2);
        points[it.key()] = viewport()->mapToGlobal(mapFromScene(centre));
    }
    CModuleDataMonitoring::m_instance->SetAllRcvPoints(points);
}

void CReceiverWidget::paintEvent(QPaintEvent* event) {
    QGraphicsView::paintEvent(event);
    // The flag is cleared first, so the scroll changes and the repaints they cause do not restore
    // the old position again.
    if (m_bRestoreScroll) {
        m_bRestoreScroll = false;
        horizontalScrollBar()->setValue(m_hScrollValue);
        verticalScrollBar()->setValue(m_vScrollValue);
    }
    RecalcPointPos();
    const QPixmap mark(":/WaterMark_Level.png");
    if (mark.isNull()) return;
    // Painting on the viewport after the scene keeps the mark on top and at a fixed place,
    // whatever the scroll position and zoom.
    QPainter painter(viewport());
    painter.drawPixmap(width() - mark.width() - 20, height() - mark.height() - 20, mark);
}

void CReceiverWidget::enterEvent(QEvent* event) {
    QGraphicsView::enterEvent(event);
    if (ViewMove()) {
        // In view-move mode a drag pans the scene; turning interaction off keeps the items from
        // taking the mouse events.
        setDragMode(ScrollHandDrag);
        setInteractive(false);
    } else {
        setDragMode(NoDrag);
        setInteractive(true);
    }
}

void CReceiverWidget::mousePressEvent(QMouseEvent* event) {
    // Outside view-move mode a press goes no further, so neither the scene nor its items see it.
    // Past this test g_pRuntimeData is not null, because ViewMove() checks it.
    if (!ViewMove()) return;
    if (event->button() == Qt::RightButton) {
        g_pRuntimeData->SetSpecialOpType(eSot_Normal);
        setDragMode(NoDrag);
        setInteractive(true);
        HostRefresh(kSidePanelAndToolBar);
    }
    QGraphicsView::mousePressEvent(event);
}

void CReceiverWidget::mouseMoveEvent(QMouseEvent* event) {
    QGraphicsView::mouseMoveEvent(event);
    CModuleDataMonitoring* module = CModuleDataMonitoring::m_instance;
    // The base call above has already run the cards' hover handlers, so this reads their result.
    // If no card left the line shown, the old indexes are reset too.
    SShowLineInfo r = module->GetShowLineInfo();
    if (!r.bShowLine) r.Reset();
    module->SetShowLineInfo(r);
    RecalcPointPos();
    emit ShowLine();
}

void CReceiverWidget::leaveEvent(QEvent* event) {
    QGraphicsView::leaveEvent(event);
    // A fresh record drops the hovered port when the mouse leaves the view, and ShowLine comes
    // after it so that listeners read the new state.
    SShowLineInfo r;
    CModuleDataMonitoring::m_instance->SetShowLineInfo(r);
    emit ShowLine();
}
