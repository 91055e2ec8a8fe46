/*
 * Draws the output canvas with its split lines and placed ports, and turns mouse, wheel and key
 * input into changes of the model or signals. RefreshWindow rebuilds the whole scene from the
 * model, so item pointers do not survive it. A drag moves only the items and publishes its offset;
 * the release writes the new rectangles into the cells and then emits PortAddOp. Selection lives
 * both in the model and in the items, and the handlers update the two together. Zoom and scroll
 * position are also passed to the shared design background when there is one.
 */
#include "VideoOutSetView.h"

#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

#include "CustomFont.h"
#include "CustomOutPortItem.h"
#include "DesignBackground.h"
#include "FeedstageGlobal.h"
#include "ModuleDataFeedstage.h"
#include "RuntimeData.h"
#include "SplitLinePositonItem.h"
#include "StyleSheetDefine.h"
#include "VideoOutSetData.h"

using namespace feedstage;

namespace {
// Scene limits in canvas units. Dragged and dropped ports are clamped so that they stay inside.
constexpr int kSceneWidth = 32768;
constexpr int kSceneHeight = 16384;
constexpr double kMinScale = 0.14;
constexpr double kMaxScale = 5.0;

// Takes the ends in either order and excludes both, so a corner level with the end of a line does
// not count as beside it.
bool StrictlyBetween(int v, int a, int b) {
    return v > std::min(a, b) && v < std::max(a, b);
}

double Distance(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// Null while there is no runtime data, so callers test the result.
CDesignBackground* Background() {
    return g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr;
}
}  // namespace

CVideoOutSetView::CVideoOutSetView(QWidget* parent)
    : QGraphicsView(parent), m_pScene(new QGraphicsScene(parent)) {
    m_pScene->setSceneRect(0, 0, kSceneWidth, kSceneHeight);
    m_pScene->setBackgroundBrush(QColor(17, 17, 17));
    setScene(m_pScene);
    setDragMode(QGraphicsView::RubberBandDrag);
    setInteractive(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setStyleSheet("QGraphicsView{border:0px; background:transparent;}");
    verticalScrollBar()->setStyleSheet(g_scrollBarVer);
    horizontalScrollBar()->setStyleSheet(g_scrollBarHor);
    centerOn(0, 0);
    setRenderHint(QPainter::TextAntialiasing);
    // Zooming keeps the scene point under the cursor in place.
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setMouseTracking(false);
    setAcceptDrops(false);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    // Connected after the bars are set to 0, so the initial positioning emits nothing.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &CVideoOutSetView::ScrollMoved);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CVideoOutSetView::ScrollMoved);
}

CVideoOutSetView::~CVideoOutSetView() {
    // The scene may outlive the view (its parent is the view's parent):
    // take the view's own lines out before they are freed.
    for (auto& line : m_frame)
        if (line && line->scene()) line->scene()->removeItem(line.get());
    for (auto* line : {m_guideH.get(), m_guideV.get()})
        if (line && line->scene()) line->scene()->removeItem(line);
    if (!m_pScene->parent()) delete m_pScene;
}

float CVideoOutSetView::Scale() const {
    const CDesignBackground* bg = Background();
    // The shared zoom is preferred over the view's own transform. Callers divide by the result, so
    // a value that is not positive becomes 1.
    const float s = bg ? bg->GetViewScaling(nullptr) : static_cast<float>(transform().m11());
    return s > 0 ? s : 1.0f;
}

void CVideoOutSetView::RefreshWindow() {
    // clear() deletes the items still in the scene. The frame and guide lines belong to smart
    // pointers, so they are taken out first to avoid a double delete.
    for (auto& line : m_frame)
        if (line && line->scene()) m_pScene->removeItem(line.get());
    for (auto* line : {m_guideH.get(), m_guideV.get()})
        if (line && line->scene()) m_pScene->removeItem(line);
    // The labels are scene items and die in clear(), so the lists must not keep pointers to them.
    m_horLabels.clear();
    m_verLabels.clear();
    m_pScene->clear();
    // Width 0 makes the pen cosmetic: the line stays one pixel wide at any zoom.
    QPen pen(Qt::white, 0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
    for (auto& line : m_frame) {
        line.reset(new QGraphicsLineItem);
        line->setPen(pen);
        line->setZValue(500);
    }
    for (auto* guide : {&m_guideH, &m_guideV}) {
        guide->reset(new QGraphicsLineItem);
        (*guide)->setPen(pen);
        (*guide)->setZValue(500);
    }
    if (!m_pData) return;
    DrawBackground();
    DrawPorts();
}

void CVideoOutSetView::DrawBackground() {
    int w = 0, h = 0;
    m_pData->GetCanvas(w, h);
    auto* canvas =
        m_pScene->addRect(0, 0, w, h, QPen(QColor(45, 45, 45)), QBrush(QColor(45, 45, 45)));
    canvas->setZValue(100);
    // QRect's bottom-right corner is inclusive, so this leaves a margin of 100: a 1920 x 1080
    // canvas gives an extent of 2020 x 1180. AutoSetScaling fits the view to it.
    m_extent = QRect(QPoint(0, 0), QPoint(w + 99, h + 99));
    QFont font(GetFontFamily());
    font.setPointSize(8);
    for (int i = 0; i < 2; ++i) {
        auto* label = m_pScene->addText(QString::number(i == 0 ? w : h), font);
        label->setDefaultTextColor(Qt::white);
        // Keeps the text the same size on screen at any zoom.
        label->setFlag(QGraphicsItem::ItemIgnoresTransformations);
        label->setPos(i == 0 ? QPointF(w, 0) : QPointF(0, h));
        label->setZValue(100);
    }
    QPen linePen(QColor(130, 130, 130), 0, Qt::CustomDashLine, Qt::SquareCap, Qt::BevelJoin);
    linePen.setDashPattern({2, 2, 2, 2});
    // Dividing a size by s turns pixels into scene units at the present zoom: 200 pixels at 0.5
    // take 400 units.
    const double s = transform().m11() > 0 ? transform().m11() : 1.0;
    const CVideoOutSetSplitData* split = m_pData->GetSpiltData();
    for (int i = 0; i < split->GetSpiltLineCount(enSpiltLineLevel); ++i) {
        const int y = split->GetSpiltLinePos(enSpiltLineLevel, i);
        m_pScene->addLine(0, y, w, y, linePen)->setZValue(100);
        auto* label = new CSplitLinePositonItem(QString::number(y), true);
        label->setZValue(100);
        // Starts at the right canvas edge and is centred on the line, 40 pixels above and 40
        // below.
        label->setRect(w, y - 40 / s, 200 / s, 80 / s);
        // Keys 14 and 15 keep the label's anchor point in scene coordinates, which the scaled
        // rectangle alone does not give.
        label->setData(14, w);
        label->setData(15, y);
        label->setData(16, false);
        m_pScene->addItem(label);
        m_horLabels << label;
    }
    for (int i = 0; i < split->GetSpiltLineCount(enSpiltLineVertical); ++i) {
        const int x = split->GetSpiltLinePos(enSpiltLineVertical, i);
        m_pScene->addLine(x, 0, x, h, linePen)->setZValue(100);
        auto* label = new CSplitLinePositonItem(QString::number(x), false);
        label->setZValue(100);
        // Hangs below the canvas, centred on the line.
        label->setRect(x - 100 / s, h, 200 / s, 200 / s);
        label->setData(14, x);
        label->setData(15, h);
        label->setData(16, false);
        m_pScene->addItem(label);
        m_verLabels << label;
    }
    if (m_bGuideVisible) {
        // The guides run from the scene's origin side to the far corner of what the view shows
        // now.
        const QPointF end = mapToScene(width(), height());
        m_guideH->setLine(0, m_guidePt.y(), end.x(), m_guidePt.y());
        m_guideV->setLine(m_guidePt.x(), 0, m_guidePt.x(), end.y());
        m_guideH->show();
        m_guideV->show();
        m_pScene->addItem(m_guideH.get());
        m_pScene->addItem(m_guideV.get());
    } else {
        m_guideH->hide();
        m_guideV->hide();
    }
}

void CVideoOutSetView::DrawPorts() {
    const int count = m_pData->GetTotalPortCount();
    for (int i = 0; i < count; ++i) {
        CVideoOutSetCellData* cell = m_pData->GetOnePortData(i);
        // Ports not yet put on the canvas have no item.
        if (!cell || !cell->m_placed) continue;
        const QRect& r = cell->m_rect;
        auto* item = new CCustomOutPortItem(nullptr, cell);
        item->setRect(0, 0, r.width(), r.height());
        item->setPos(r.left(), r.top());
        // Key 2 carries the port's index in the model; the mouse handlers read it back to update
        // the selection order.
        item->setData(2, i);
        item->setZValue(200);
        item->setSelected(cell->m_state == 1);
        m_pScene->addItem(item);
        // Widens the extent only when the port passes it. With extent width 2020, a port whose
        // right() is 2999 sets the right side to 3099, which makes the width 3100.
        if (m_extent.width() < r.right() + 1) m_extent.setRight(m_extent.left() + r.right() + 100);
        if (m_extent.height() < r.bottom() + 1)
            m_extent.setBottom(m_extent.top() + r.bottom() + 100);
    }
}

void CVideoOutSetView::AutoSetScaling() {
    if (m_extent.width() <= 0 || m_extent.height() <= 0) return;
    // The whole view, scroll bars included, as the dialog sizes it.
    const double sx = double(width()) / m_extent.width();
    const double sy = double(height()) / m_extent.height();
    // The larger ratio wins, so one direction fills the view and the other may need scrolling. A
    // 1010 x 885 view on a 2020 x 1180 extent gives 0.5 and 0.75, so 0.75 is used.
    double s = std::max(sx, sy);
    if (s < kMinScale) s = kMinScale;
    // scale() multiplies the present transform, so s is the resulting zoom only when the transform
    // is the identity beforehand.
    scale(s, s);
    if (CDesignBackground* bg = Background())
        bg->SetViewScaling(static_cast<float>(s), QPoint(-1, -1));
}

// Collected from the scene on each call, so the list is current but valid only until the next
// RefreshWindow. The type test is what makes the static_cast correct.
QList<CCustomOutPortItem*> CVideoOutSetView::PortItems() const {
    QList<CCustomOutPortItem*> out;
    for (QGraphicsItem* item : m_pScene->items(Qt::AscendingOrder))
        if (item->type() == CCustomOutPortItem::Type) out << static_cast<CCustomOutPortItem*>(item);
    return out;
}

bool CVideoOutSetView::FrameShown() const {
    // Shown means being in the scene; the lines are added and removed, not hidden.
    return m_frame[0] && m_frame[0]->scene() == m_pScene;
}

// Searches from the top down, so where ports overlap the uppermost one is hit.
CCustomOutPortItem* CVideoOutSetView::PortAt(QPoint viewPos) const {
    for (QGraphicsItem* item :
         m_pScene->items(mapToScene(viewPos), Qt::IntersectsItemShape, Qt::DescendingOrder))
        if (item->type() == CCustomOutPortItem::Type) return static_cast<CCustomOutPortItem*>(item);
    return nullptr;
}

// Clears the cell states, the selection order and the item flags together, since leaving one out
// would make model and view disagree. It emits nothing; callers that need SelectChanged emit it
// themselves. The model must be set.
void CVideoOutSetView::DeselectAll() {
    m_pData->ResetAllPortState();
    m_pData->ResetSelectPortSort();
    for (CCustomOutPortItem* item : PortItems()) item->setSelected(false);
}

void CVideoOutSetView::ShowFrame(const QRect& r) {
    const int l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
    // The lines do not exist before the first RefreshWindow.
    if (!m_frame[0]) return;
    m_frame[0]->setLine(l, t, l, b);
    m_frame[1]->setLine(l, t, rt, t);
    m_frame[2]->setLine(rt, t, rt, b);
    m_frame[3]->setLine(l, b, rt, b);
    for (auto& line : m_frame)
        if (line->scene() != m_pScene) m_pScene->addItem(line.get());
}

void CVideoOutSetView::HideFrame() {
    // Takes the lines out without deleting them, so ShowFrame can use them again.
    for (auto& line : m_frame)
        if (line && line->scene() == m_pScene) m_pScene->removeItem(line.get());
}

// Gives the offset for dragging the selection from the press point to p: whole units first, then
// snapping to a point, failing that to a line, and last the scene limits. It changes nothing, so
// the move and release handlers both call it.
QPointF CVideoOutSetView::MoveOffset(QPointF p) const {
    const QPointF press = mapToScene(m_pressPt);
    double ox = std::trunc(p.x() - press.x());
    double oy = std::trunc(p.y() - press.y());
    const double s = Scale();
    const QRect box = m_pData->GetSelectPortMinRectangle();
    auto corners = [&] {
        const double l = box.left() + ox, t = box.top() + oy;
        // QRect's right() and bottom() name the last unit inside, so the far edge is one more: a
        // box from 0 with width 1920 has right() 1919 and its edge at 1920.
        const double r = box.right() + 1 + ox, b = box.bottom() + 1 + oy;
        return std::array<QPointF, 4>{QPointF(l, t), QPointF(l, b), QPointF(r, t), QPointF(r, b)};
    };
    QList<QPointF> points;
    QList<QLine> lines;
    m_pData->GetAttractPointLines(points, lines);
    bool snapped = false;
    // The first point in list order within reach of a corner wins, even if a later one is nearer.
    for (const QPointF& pt : points) {
        for (const QPointF& c : corners()) {
            // The reach is 30 screen pixels at any zoom; at scale 0.5 that is 60 scene units.
            if (Distance(pt, c) < 30 / s) {
                ox += std::trunc(pt.x() - c.x());
                oy += std::trunc(pt.y() - c.y());
                snapped = true;
                break;
            }
        }
        if (snapped) break;
    }
    // A point fixes both axes, so lines are tried only if no point caught a corner.
    if (!snapped) {
        const double l = box.left() + ox, t = box.top() + oy;
        const double r = box.right() + 1 + ox, b = box.bottom() + 1 + oy;
        const double near = 20 / s;
        // The first line that catches an edge ends the search, so a line snap corrects one axis
        // only.
        for (const QLine& line : lines) {
            if (line.x1() == line.x2()) {
                // A vertical line pulls the left or right edge sideways, provided the box's top or
                // bottom lies within the line's span. The left edge is tried first. At scale 1, a
                // line at x = 1920 and a left edge at 1931 are 11 apart, within 20, so ox drops by
                // 11.
                const int x = line.x1();
                const int y1 = line.y1(), y2 = line.y2();
                if (StrictlyBetween(int(t), y1, y2) && std::abs(l - x) <= near) {
                    ox += x - l;
                } else if (StrictlyBetween(int(b), y1, y2) && std::abs(l - x) <= near) {
                    ox += x - l;
                } else if (StrictlyBetween(int(t), y1, y2) && std::abs(r - x) <= near) {
                    ox += x - r;
                } else if (StrictlyBetween(int(b), y1, y2) && std::abs(r - x) <= near) {
                    ox += x - r;
                } else {
                    continue;
                }
                break;
            }
            if (line.y1() == line.y2()) {
                // The same for a horizontal line, which moves the box up or down when its left or
                // right side lies within the span.
                const int y = line.y1();
                const int x1 = line.x1(), x2 = line.x2();
                if (StrictlyBetween(int(l), x1, x2) && std::abs(t - y) <= near) {
                    oy += y - t;
                } else if (StrictlyBetween(int(l), x1, x2) && std::abs(b - y) <= near) {
                    oy += y - b;
                } else if (StrictlyBetween(int(r), x1, x2) && std::abs(t - y) <= near) {
                    oy += y - t;
                } else if (StrictlyBetween(int(r), x1, x2) && std::abs(b - y) <= near) {
                    oy += y - b;
                } else {
                    continue;
                }
                break;
            }
        }
    }
    // Clamped after snapping, so that a snap cannot push the selection out of the scene. For a box
    // with right() 1919 the largest ox is 32768 - 1 - 1919 = 30848, which puts its edge at 32768.
    if (box.left() + ox < 0) ox = -box.left();
    if (box.top() + oy < 0) oy = -box.top();
    if (box.right() + 1 + ox > kSceneWidth) ox = kSceneWidth - 1 - box.right();
    if (box.bottom() + 1 + oy > kSceneHeight) oy = kSceneHeight - 1 - box.bottom();
    return QPointF(ox, oy);
}

// Finds the top-left corner for a new port dropped at p, with the same reach and the same order as
// MoveOffset: points first, then lines. Only this one corner is tested, not the others.
QPointF CVideoOutSetView::SnappedDropPoint(QPointF p) const {
    const double s = Scale();
    QList<QPointF> points;
    QList<QLine> lines;
    m_pData->GetAttractPointLines(points, lines);
    QPointF out = p;
    bool found = false;
    for (const QPointF& pt : points) {
        if (Distance(pt, p) < 30 / s) {
            out = pt;
            found = true;
            break;
        }
    }
    if (!found) {
        for (const QLine& line : lines) {
            if (line.x1() == line.x2() && StrictlyBetween(int(p.y()), line.y1(), line.y2()) &&
                std::abs(p.x() - line.x1()) <= 20 / s) {
                out = QPointF(line.x1(), p.y());
                break;
            }
            if (line.y1() == line.y2() && StrictlyBetween(int(p.x()), line.x1(), line.x2()) &&
                std::abs(p.y() - line.y1()) <= 20 / s) {
                out = QPointF(std::trunc(p.x()), line.y1());
                break;
            }
        }
    }
    const int w = m_pData->GetResolutionWidth();
    const int h = m_pData->GetResolutionHeight();
    // Limits the corner so that a port of the output resolution fits whole: at a width of 1920, x
    // ends at 30848.
    double x = std::max(0.0, out.x());
    double y = std::max(0.0, out.y());
    if (x + w > kSceneWidth) x = kSceneWidth - w;
    if (y + h > kSceneHeight) y = kSceneHeight - h;
    return QPointF(x, y);
}

void CVideoOutSetView::mousePressEvent(QMouseEvent* event) {
    if (!m_pData) return QGraphicsView::mousePressEvent(event);
    const QPoint pos = event->pos();
    // Ends any offset left from a drag, so readers of the model see the ports at their stored
    // places.
    m_pData->SetPortOffset(QPointF(0, 0));
    // A right click during a drag puts the items back. The cells still hold the starting
    // rectangles, because only the release changes them.
    if (m_bMoving && event->button() == Qt::RightButton) {
        for (CCustomOutPortItem* item : PortItems())
            if (item->IsSelected()) item->setPos(item->Cell()->m_rect.topLeft());
        emit SelectChanged();
    }
    m_bMoving = false;
    CCustomOutPortItem* port = PortAt(pos);
    if (event->button() == Qt::LeftButton) {
        if (!port) {
            DeselectAll();
            HideFrame();
            m_pScene->update();
            // Ctrl toggles one port and keeps the rest. The flag is read for the order list before
            // it is flipped.
            emit SelectChanged();
        } else if (event->modifiers() == Qt::ControlModifier) {
            const int index = port->data(2).toInt();
            if (port->IsSelected())
                m_pData->DeleteOneSelectPortSort(index);
            else
                m_pData->PushOneSelectPortSort(index);
            port->SetSelected(!port->IsSelected());
            // The common frame is drawn only around two or more ports.
            if (m_pData->GetSelectPortCount() >= 2)
                ShowFrame(m_pData->GetSelectPortMinRectangle());
            else
                HideFrame();
            // Pressing a port that is already selected keeps the selection, so that the group can
            // be dragged together.
            emit SelectChanged();
        } else if (port->IsSelected()) {
            m_bPressed = true;
            m_pressPt = pos;
        } else {
            HideFrame();
            DeselectAll();
            port->SetSelected(true);
            m_bPressed = true;
            m_pressPt = pos;
            m_pScene->update();
            emit SelectChanged();
        }
    } else if (event->button() == Qt::RightButton && !port) {
        DeselectAll();
        m_pScene->update();
        emit SelectChanged();
    }
    // The base class runs last; for a press on empty canvas it starts the rubber band.
    QGraphicsView::mousePressEvent(event);
}

void CVideoOutSetView::mouseMoveEvent(QMouseEvent* event) {
    if (!m_bPressed || !m_pData) return QGraphicsView::mouseMoveEvent(event);
    m_bMoving = true;
    m_moveOffset = MoveOffset(mapToScene(event->pos()));
    // Each item is placed from its cell's rectangle plus the whole offset, not from its last
    // position, so repeated moves add up no error.
    for (CCustomOutPortItem* item : PortItems())
        if (item->IsSelected()) item->setPos(item->Cell()->m_rect.topLeft() + m_moveOffset);
    if (m_pData->GetSelectPortCount() >= 2)
        ShowFrame(m_pData->GetSelectPortMinRectangle().translated(m_moveOffset.toPoint()));
    // Set before the signal, so that a slot can read the live offset from the model.
    m_pData->SetPortOffset(m_moveOffset);
    emit SelectChanged();
    QGraphicsView::mouseMoveEvent(event);
}

void CVideoOutSetView::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_pData) return QGraphicsView::mouseReleaseEvent(event);
    m_pData->SetPortOffset(QPointF(0, 0));
    if (m_bPressed) {
        m_bPressed = false;
        // A press without a move reduces a group to the port under the cursor.
        if (!m_bMoving) {
            if (CCustomOutPortItem* port = PortAt(event->pos())) {
                DeselectAll();
                port->SetSelected(true);
                m_pData->PushOneSelectPortSort(port->data(2).toInt());
                m_pScene->update();
                emit SelectChanged();
            }
        } else {
            // Computed again for the release point, since the last move event may have been
            // elsewhere.
            m_moveOffset = MoveOffset(mapToScene(event->pos()));
            const QPoint d(static_cast<int>(m_moveOffset.x()), static_cast<int>(m_moveOffset.y()));
            for (CCustomOutPortItem* item : PortItems()) {
                if (!item->IsSelected()) continue;
                // This is where a drag reaches the model. PortAddOp follows once the selected
                // cells are final.
                item->Cell()->m_rect.translate(d);
                item->setPos(item->Cell()->m_rect.topLeft());
            }
            emit PortAddOp();
        }
    } else {
        // Read before the base call below, which ends the rubber band and empties this rectangle.
        const QRect band = rubberBandRect();
        if (band.right() >= band.left() && band.bottom() >= band.top() && !band.isNull()) {
            const QPolygonF area = mapToScene(band);
            // Sorted by port index, so ports caught by the band join the selection order by index,
            // not by their stacking in the scene. Ports already selected are left out, so none is
            // pushed twice.
            std::map<int, CCustomOutPortItem*> hits;
            for (QGraphicsItem* item : m_pScene->items(area, Qt::IntersectsItemShape))
                if (item->type() == CCustomOutPortItem::Type) {
                    auto* port = static_cast<CCustomOutPortItem*>(item);
                    if (!port->IsSelected()) hits[port->data(2).toInt()] = port;
                }
            for (auto& kv : hits) {
                kv.second->SetSelected(true);
                m_pData->PushOneSelectPortSort(kv.first);
            }
            if (m_pData->GetSelectPortCount() >= 2)
                ShowFrame(m_pData->GetSelectPortMinRectangle());
            else
                HideFrame();
            emit SelectChanged();
        }
    }
    QGraphicsView::mouseReleaseEvent(event);
}

void CVideoOutSetView::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    if (event->modifiers() == Qt::ShiftModifier) {
        QScrollBar* bar = horizontalScrollBar();
        // The step shrinks with the zoom: a delta of 120 at scale 0.5 moves the bar by 60.
        bar->setValue(static_cast<int>(bar->value() - delta * transform().m11()));
        viewport()->update();
        emit ScalingPositionChanged();
        return;
    }
    if (event->modifiers() == Qt::ControlModifier) {
        const double s = transform().m11();
        // The limits decide whether a step is taken, not where it ends: from 4.9 one more step
        // leads to 5.39.
        if ((delta > 0 && s >= kMaxScale) || (delta <= 0 && s <= kMinScale)) return;
        // The factors are inverses, so one notch in and one out restore the zoom.
        const double f = delta > 0 ? 1.1 : 1 / 1.1;
        scale(f, f);
        // Passes on the full resulting scale, not the factor of this step.
        if (CDesignBackground* bg = Background())
            bg->SetViewScaling(static_cast<float>(transform().m11()), QPoint(-1, -1));
        emit ScalingPositionChanged();
        return;
    }
    QGraphicsView::wheelEvent(event);
}

// Keys only raise signals. The base class is not called, so arrow keys do not scroll the view. The
// Ctrl shortcuts need Ctrl alone; Delete works with any modifier.
void CVideoOutSetView::keyPressEvent(QKeyEvent* event) {
    const bool ctrl = event->modifiers() == Qt::ControlModifier;
    if (ctrl && event->key() == Qt::Key_Z)
        emit Undo();
    else if (ctrl && event->key() == Qt::Key_Y)
        emit Redo();
    else if (event->key() == Qt::Key_Delete)
        emit Delete();
    else if (ctrl && event->key() == Qt::Key_A)
        emit SelectAll();
}

void CVideoOutSetView::ScrollMoved() {
    const QPoint start(horizontalScrollBar()->value(), verticalScrollBar()->value());
    if (CDesignBackground* bg = Background()) bg->SetViewStartPt(start, false, QSize(1920, 1080));
    // The background is told every time, but the signal goes out only when the position really
    // changed.
    if (start != m_startPt) {
        m_startPt = start;
        emit ScalingPositionChanged();
    }
}

// Called with moving true while a port is dragged over the view, then once with false for the
// drop. The drop uses the guide point left by the last move and ignores its own globalPos.
void CVideoOutSetView::DragForAddPort(bool moving, QPoint globalPos) {
    if (!m_pData) return;
    if (moving) {
        const QPoint local = viewport()->mapFromGlobal(globalPos);
        const bool inside =
            local.x() >= 0 && local.x() <= width() && local.y() >= 0 && local.y() <= height();
        m_bGuideVisible = inside;
        if (inside) m_guidePt = SnappedDropPoint(mapToScene(local));
        RefreshWindow();
        return;
    }
    // The last move was outside the view, so nothing is placed.
    if (!m_bGuideVisible) {
        RefreshWindow();
        return;
    }
    const int w = m_pData->GetResolutionWidth();
    const int h = m_pData->GetResolutionHeight();
    // The pressed entry is an index into the list of unused ports, with -1 for none. That list
    // shrinks as ports are placed, so the index holds only for the present state.
    const int k = g_pModuleDataFeedstage ? g_pModuleDataFeedstage->GetOutPressIndex() : -1;
    std::vector<SHwVideoOutPortMark> unused;
    m_pData->GetNoUsePort(unused);
    if (unused.empty() || k < 0 || k >= static_cast<int>(unused.size())) return;
    const SHwVideoOutPortMark& mark = unused[static_cast<size_t>(k)];
    CVideoOutSetCellData* cell =
        m_pData->GetVideoOutCellDataByVideoMark(mark.slotNum, mark.sourceIndex);
    if (!cell) return;
    cell->m_placed = true;
    cell->m_rect = QRect(static_cast<int>(m_guidePt.x()), static_cast<int>(m_guidePt.y()), w, h);
    // The new port becomes the only selected one, in its state as well as in the order.
    m_pData->ResetAllPortState();
    m_pData->ResetSelectPortSort();
    cell->m_state = 1;
    m_pData->PushOneSelectPortSort(cell->m_index);
    // At -1 the guides lie outside the scene rectangle, so the redraw below does not show them.
    m_guidePt = QPointF(-1, -1);
    // Uses up the press, so a second drop cannot place another port from it.
    if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->SetOutPressIndex(-1);
    // Emitted once the cell and the selection are complete, so that a snapshot taken in a slot
    // includes the new port.
    emit PortAddOp();
    RefreshWindow();
}
