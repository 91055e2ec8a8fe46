#pragma once
// The crop rectangle on the crop canvas: a dashed outline with eight
// handles. Hovering picks the handle or move area under the pointer and
// publishes it as the current signal operation; the view does the drag.
#include <QGraphicsRectItem>
#include <QRect>

#include "FeedstageExport.h"
#include "RuntimeData.h"

class FEEDSTAGE_EXPORT CCustomCutRectItem : public QGraphicsRectItem {
public:
    explicit CCustomCutRectItem(QGraphicsItem* parent = nullptr);
    CCustomCutRectItem(const QRectF& rect, QGraphicsItem* parent = nullptr);
    CCustomCutRectItem(qreal x, qreal y, qreal w, qreal h, QGraphicsItem* parent = nullptr);

    enum { Type = UserType + 4 };

    // rect: the crop in canvas pixels, inclusive corners; a scaling of 0 or
    // less keeps the current scale.
    void SetShowRect(QRect rect, float scaling);
    QRect GetCurShowRect() const;
    void SetScaling(float scaling);
    float Scaling() const { return m_fScale; }
    // The handle thickness in canvas pixels: about four screen pixels.
    int HandleThickness() const;
    // The zone of a handle direction (inclusive, item coordinates).
    QRect Zone(EOpDirection direction) const;
    // The operation the pointer at an item position picks.
    EOpDirection DirectionAt(QPointF pos) const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;
    int type() const override { return Type; }

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void Init();
    void UpdateZones();

    float m_fScale = 1.0f;
    QRect m_local;     // (0, 0, w - 1, h - 1)
    QRect m_zones[9];  // by direction 0 to 8 (4 unused)
};
