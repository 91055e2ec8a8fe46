/*
 * Paints the position text of a reference line in a font sized against the view scale. paint()
 * first takes the current scale from the design background if there is one, so a value given to
 * SetScaling counts only without it.
 */
#include "SplitLinePositonItem.h"

#include <QPainter>

#include "CustomFont.h"
#include "DesignBackground.h"
#include "FeedstageGlobal.h"
#include "RuntimeData.h"

using namespace feedstage;

CSplitLinePositonItem::CSplitLinePositonItem(const QString& text, bool bHori, QGraphicsItem* parent)
    : QGraphicsRectItem(parent), m_strText(text), m_bHori(bHori) {}

void CSplitLinePositonItem::SetScaling(float scale) {
    m_fScaling = scale;
    update();
}

int CSplitLinePositonItem::PointSize(float scale) {
    // Dividing by the scale cancels the zoom: 9 at scale 1, 18 at 0.5 and 4 at 2, as the fraction
    // is cut off. A scale of 0 or less gives 9 instead of a division by zero.
    return scale > 0 ? static_cast<int>(9 / scale) : 9;
}

QRectF CSplitLinePositonItem::boundingRect() const {
    return rect().adjusted(-8, -8, 8, 8);
}

void CSplitLinePositonItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (g_pRuntimeData && g_pRuntimeData->GetDesignBackground())
        m_fScaling = g_pRuntimeData->GetDesignBackground()->GetViewScaling(nullptr);
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                            QPainter::SmoothPixmapTransform);
    painter->setPen(data(16).toBool() ? QColor(25, 64, 161) : QColor(255, 255, 255));
    QFont font(GetFontFamily());
    // At scales above 9 PointSize gives 0, which QFont does not accept, so 1 is the least size.
    font.setPointSize(qMax(1, PointSize(m_fScaling)));
    painter->setFont(font);
    painter->drawText(
        rect(), m_bHori ? (Qt::AlignLeft | Qt::AlignVCenter) : (Qt::AlignHCenter | Qt::AlignTop),
        m_strText);
}

void CSplitLinetPosItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->drawText(QPointF(int(pos().x()), int(pos().y())), toPlainText());
}
