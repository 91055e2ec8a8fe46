/*
 * Shows the movable crop rectangle with its eight handles and works out which handle the mouse is
 * over. SetShowRect places the item, and from m_local and m_fScale UpdateZones derives the hit
 * zones that hovering searches. The direction found sets the cursor and is handed to
 * g_pModuleDataFeedstage; no resizing is done here. Sizes are divided by the scale so that handles
 * look the same at any zoom, and the zones must be rebuilt whenever the rectangle or the scale
 * changes.
 */
#include "CustomCutRectItem.h"

#include <QCursor>
#include <QGraphicsSceneHoverEvent>
#include <QPainter>
#include <cmath>

#include "FeedstageGlobal.h"
#include "ModuleDataFeedstage.h"

using namespace feedstage;

CCustomCutRectItem::CCustomCutRectItem(QGraphicsItem* parent) : QGraphicsRectItem(parent) {
    Init();
}

CCustomCutRectItem::CCustomCutRectItem(const QRectF& rect, QGraphicsItem* parent)
    : QGraphicsRectItem(rect, parent) {
    Init();
}

CCustomCutRectItem::CCustomCutRectItem(qreal x, qreal y, qreal w, qreal h, QGraphicsItem* parent)
    : QGraphicsRectItem(x, y, w, h, parent) {
    Init();
}

// m_local starts as the whole canvas, with inclusive corners, and is empty if there is no data
// module. The hit zones are not built here; that happens on the first SetShowRect or SetScaling.
void CCustomCutRectItem::Init() {
    setFlags(ItemIsMovable | ItemIsSelectable | ItemIsFocusable | ItemClipsChildrenToShape |
             ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
    setAcceptTouchEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setPen(QPen(Qt::white));
    const QSize canvas =
        g_pModuleDataFeedstage ? g_pModuleDataFeedstage->GetCutCanvasSize() : QSize(0, 0);
    m_local = QRect(QPoint(0, 0), QPoint(canvas.width() - 1, canvas.height() - 1));
}

// Gives 4 screen pixels in item units: 4 at scale 1, 8 at scale 0.5.
int CCustomCutRectItem::HandleThickness() const {
    return int(std::lround(4.0f / m_fScale));
}

// Corners are squares of side e, and the edge zones fill the gaps between them. For a width of 100
// and e = 4 the columns are 0 to 3, 4 to 95 and 96 to 99, since QRect corners are inclusive.
void CCustomCutRectItem::UpdateZones() {
    const int e = HandleThickness();
    const int x1 = m_local.left(), y1 = m_local.top(), x2 = m_local.right(), y2 = m_local.bottom();
    auto zone = [](int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r, b)); };
    m_zones[eod_LeftTop] = zone(x1, y1, x1 + e - 1, y1 + e - 1);
    m_zones[eod_Top] = zone(x1 + e, y1, x2 - e, y1 + e - 1);
    m_zones[eod_RightTop] = zone(x2 - e + 1, y1, x2, y1 + e - 1);
    m_zones[eod_Left] = zone(x1, y1 + e, x1 + e - 1, y2 - e);
    m_zones[eod_Right] = zone(x2 - e + 1, y1 + e, x2, y2 - e);
    m_zones[eod_LeftBottom] = zone(x1, y2 - e + 1, x1 + e - 1, y2);
    m_zones[eod_Bottom] = zone(x1 + e, y2 - e + 1, x2 - e, y2);
    m_zones[eod_RightBottom] = zone(x2 - e + 1, y2 - e + 1, x2, y2);
}

QRect CCustomCutRectItem::Zone(EOpDirection direction) const {
    return direction >= 0 && direction <= 8 ? m_zones[direction] : QRect();
}

// A scale of 0 or less keeps the previous one. The rectangle always starts at 0,0 in item
// coordinates and its place is held by pos(), so a drag changes only the position.
void CCustomCutRectItem::SetShowRect(QRect rect, float scaling) {
    if (scaling > 0) m_fScale = scaling;
    const int w = rect.right() - rect.left() + 1;
    const int h = rect.bottom() - rect.top() + 1;
    prepareGeometryChange();
    setRect(0, 0, w, h);
    // A negative corner is moved to 0 without trimming: a left edge of -10 with a width of 100
    // becomes 0 to 99.
    setPos(std::max(rect.left(), 0), std::max(rect.top(), 0));
    m_local = QRect(QPoint(0, 0), QPoint(w - 1, h - 1));
    UpdateZones();
}

// Rebuilds the rectangle from the current position, so it includes any drag since SetShowRect.
// Fractions are cut off: a left position of 10.7 with a width of 100 gives 10 to 109.
QRect CCustomCutRectItem::GetCurShowRect() const {
    const int left = int(pos().x()), top = int(pos().y());
    return QRect(QPoint(left, top), QPoint(left + m_local.right() - m_local.left(),
                                           top + m_local.bottom() - m_local.top()));
}

// The scale must be above 0, because the handle sizes are divided by it. prepareGeometryChange has
// to come first, since boundingRect depends on the scale.
void CCustomCutRectItem::SetScaling(float scaling) {
    prepareGeometryChange();
    m_fScale = scaling;
    UpdateZones();
}

// The handles are centred on the outline and so stick out by about half their size. The margin
// covers that: at scale 0.5 a handle is 12 wide and the margin is 16.
QRectF CCustomCutRectItem::boundingRect() const {
    const qreal g = 8.0 / double(m_fScale);
    return QGraphicsRectItem::boundingRect().adjusted(-g, -g, g, g);
}

void CCustomCutRectItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const int x1 = m_local.left(), y1 = m_local.top(), x2 = m_local.right(), y2 = m_local.bottom();
    painter->setBrush(QColor(255, 255, 255, 0));
    // Above scale 1 the width comes to 0, which Qt draws as a one pixel line; at scale 0.5 it is
    // 2.
    QPen line(Qt::white, std::floor(1.0 / double(m_fScale)), Qt::DashLine, Qt::SquareCap,
              Qt::BevelJoin);
    painter->setPen(line);
    // The far sides use x2 + 1 and y2 + 1 because m_local is inclusive: a width of 100 is outlined
    // from 0 to 100, with the middle handles at 50.
    const QPoint outline[] = {{x1, y1}, {x2 + 1, y1}, {x2 + 1, y2 + 1}, {x1, y2 + 1}};
    painter->drawPolygon(outline, 4);
    QPen dots(QColor(255, 255, 0), std::ceil(6.0 / double(m_fScale)), Qt::SolidLine, Qt::SquareCap);
    painter->setPen(dots);
    const int xm = x1 + (x2 - x1 + 1) / 2, ym = y1 + (y2 - y1 + 1) / 2;
    const QPoint handles[] = {{x1, y1},     {x1, ym},     {x1, y2 + 1}, {xm, y1},
                              {xm, y2 + 1}, {x2 + 1, y1}, {x2 + 1, ym}, {x2 + 1, y2 + 1}};
    painter->drawPoints(handles, 8);
}

// Zones overlap when the rectangle is narrower or lower than two handles, and then the order of
// this list decides. With a width of 6 and e = 4, column 3 lies in both side zones and counts as
// left.
EOpDirection CCustomCutRectItem::DirectionAt(QPointF pos) const {
    const QPoint p(int(pos.x()), int(pos.y()));
    for (EOpDirection d : {eod_Left, eod_Right, eod_Top, eod_Bottom, eod_LeftTop, eod_RightBottom,
                           eod_RightTop, eod_LeftBottom})
        if (m_zones[d].contains(p)) return d;
    return eod_Inside;
}

void CCustomCutRectItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event) {
    const EOpDirection d = DirectionAt(event->pos());
    Qt::CursorShape shape = Qt::SizeAllCursor;
    switch (d) {
        case eod_LeftTop:
        case eod_RightBottom:
            shape = Qt::SizeFDiagCursor;
            break;
        case eod_RightTop:
        case eod_LeftBottom:
            shape = Qt::SizeBDiagCursor;
            break;
        case eod_Top:
        case eod_Bottom:
            shape = Qt::SizeVerCursor;
            break;
        case eod_Left:
        case eod_Right:
            shape = Qt::SizeHorCursor;
            break;
        default:
            break;
    }
    setCursor(shape);
    // The direction is published on every hover move, before any button is pressed, with
    // eod_Inside standing for a point in none of the zones.
    if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->SetSignalOpType(d);
}

// Only the cursor is reset; the direction published last stays in force.
void CCustomCutRectItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event) {
    setCursor(Qt::ArrowCursor);
    QGraphicsRectItem::hoverLeaveEvent(event);
}

// The base class does the dragging that ItemIsMovable allows.
void CCustomCutRectItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    QGraphicsRectItem::mouseMoveEvent(event);
}

// Passing the value through accepts each proposed position as it is, so a drag is not held inside
// the canvas here.
QVariant CCustomCutRectItem::itemChange(GraphicsItemChange change, const QVariant& value) {
    return QGraphicsRectItem::itemChange(change, value);
}
