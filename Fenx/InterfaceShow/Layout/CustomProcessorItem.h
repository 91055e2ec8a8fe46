#pragma once
// One sender on the multi-sender plane: a rectangle over the sender's area
// showing its cabinets and name. Dragging it writes the sender's offset,
// selecting it makes the sender current. It keeps the sender's id, so a
// sender gone from the project before the next rebuild is never touched.
#include <QGraphicsRectItem>
#include <QUuid>

#include "LayoutExport.h"

class CSender;

class LAYOUT_EXPORT CCustomProcessorItem : public QGraphicsRectItem {
public:
    explicit CCustomProcessorItem(QGraphicsItem* parent = nullptr);
    CCustomProcessorItem(const QRectF& rect, QGraphicsItem* parent = nullptr);
    CCustomProcessorItem(qreal x, qreal y, qreal width, qreal height,
                         QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The inclusive rectangle of the sender's area on the plane.
    void SetShowRect(QRect rect);
    void SetTextName(QString name) { m_text = name; }
    QString GetTextName() const { return m_text; }
    void SetBindSender(CSender* sender);
    // The bound sender's index in the project, -1 when unbound or gone.
    int BoundIndex() const;
    // Point size of the name for a rectangle of this width.
    static int NameFontSize(qreal width);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    CSender* Bound() const;
    QVariant PositionChange(const QVariant& value);

    QString m_text;
    QUuid m_senderId;
};
