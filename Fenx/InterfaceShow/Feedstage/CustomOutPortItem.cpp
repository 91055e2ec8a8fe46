/*
 * Paints one output port from the cell data it points to and reports its place on the canvas. The
 * cell's m_state, not Qt's selection flag, decides the look: paint and IsSelected read it, and
 * SetSelected writes it along with Qt's flag. The view scale is fetched again on each paint so
 * that the label keeps its screen size.
 */
#include "CustomOutPortItem.h"

#include <QCursor>
#include <QGraphicsSceneHoverEvent>
#include <QPainter>
#include <cmath>

#include "CustomFont.h"
#include "DesignBackground.h"
#include "FeedstageGlobal.h"
#include "RuntimeData.h"
#include "VideoOutSetCellData.h"

using namespace feedstage;

namespace {
// Falls back to 1 without a design background or for a scale of 0 or less, because paint divides
// by the result.
float ViewScale() {
    float s = 1.0f;
    if (g_pRuntimeData && g_pRuntimeData->GetDesignBackground())
        s = g_pRuntimeData->GetDesignBackground()->GetViewScaling(nullptr);
    return s > 0 ? s : 1.0f;
}
}  // namespace

// The cell is borrowed: the item never deletes it, so it must outlive the item. Null is accepted;
// such an item paints nothing and is never selected.
CCustomOutPortItem::CCustomOutPortItem(QGraphicsItem* parent, CVideoOutSetCellData* cell)
    : QGraphicsRectItem(parent), m_pCell(cell) {
    setFlags(ItemIsSelectable | ItemIsFocusable | ItemClipsChildrenToShape |
             ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
    setAcceptTouchEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

QRectF CCustomOutPortItem::boundingRect() const {
    return rect().adjusted(-8, -8, 8, 8);
}

// State 0 is solid, blue inside the canvas and red outside. State 1 is dotted, white inside and
// red outside. Any other state is dotted white even outside. The dotted pointer is written
// unconditionally and must not be null.
QColor CCustomOutPortItem::FrameColor(int state, bool outCanvas, bool* dotted) {
    *dotted = state != 0;
    if (state == 0) return outCanvas ? QColor(255, 0, 0) : QColor(75, 88, 207);
    if (state == 1 && outCanvas) return QColor(255, 0, 0);
    return QColor(Qt::white);
}

void CCustomOutPortItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (!m_pCell) return;
    m_fScale = ViewScale();
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    const bool selected = m_pCell->m_state == 1;
    const QColor fill = selected ? QColor(62, 63, 103) : QColor(45, 47, 83);
    QPen fillPen(fill, 0, selected ? Qt::DotLine : Qt::SolidLine);
    painter->setPen(fillPen);
    painter->setBrush(fill);
    painter->drawRect(rect());

    bool dotted = false;
    const QColor frame = FrameColor(m_pCell->m_state, m_pCell->m_outCanvas, &dotted);
    QPen pen(frame, 0, dotted ? Qt::DotLine : Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter->setPen(pen);
    const int x = static_cast<int>(rect().x());
    const int y = static_cast<int>(rect().y());
    const int w = static_cast<int>(rect().width());
    const int h = static_cast<int>(rect().height());
    painter->drawLine(x, y, x, y + h);
    painter->drawLine(x, y, x + w, y);
    painter->drawLine(x + w, y, x + w, y + h);
    painter->drawLine(x, y + h, x + w, y + h);

    painter->setPen(Qt::white);
    QFont font(GetFontFamily());
    // At scale 0.25 this gives 40 points and weight 8. The lower bound matters at large scales: at
    // 25 the size would round to 0, which a font does not accept.
    font.setPointSize(std::max(1, static_cast<int>(std::lround(10 / m_fScale))));
    font.setWeight(std::min(99, static_cast<int>(std::lround(2 / m_fScale))));
    painter->setFont(font);
    painter->drawText(rect(), Qt::AlignCenter, m_pCell->GetShowPortStrIndex());
}

// Both flags must move together; Qt's selection alone would leave the colours unchanged.
// Deselecting sets the state to 0 whatever it was before.
void CCustomOutPortItem::SetSelected(bool selected) {
    setSelected(selected);
    if (m_pCell) m_pCell->m_state = selected ? 1 : 0;
    update();
}

bool CCustomOutPortItem::IsSelected() const {
    return m_pCell && m_pCell->m_state == 1;
}

// Position comes from pos() and only the size from rect(), so an offset inside rect() is not
// counted. Fractions are dropped.
QRect CCustomOutPortItem::GetShowRect() const {
    const int left = static_cast<int>(pos().x());
    const int top = static_cast<int>(pos().y());
    return QRect(left, top, static_cast<int>(rect().width()), static_cast<int>(rect().height()));
}

void CCustomOutPortItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event) {
    setCursor(Qt::SizeAllCursor);
    QGraphicsRectItem::hoverMoveEvent(event);
}

void CCustomOutPortItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event) {
    setCursor(Qt::ArrowCursor);
    QGraphicsRectItem::hoverLeaveEvent(event);
}

void CCustomOutPortItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    QGraphicsRectItem::mousePressEvent(event);
}
