#pragma once
// One placed output port on the output-mapping canvas.
#include <QGraphicsRectItem>

#include "FeedstageExport.h"

class CVideoOutSetCellData;

class FEEDSTAGE_EXPORT CCustomOutPortItem : public QGraphicsRectItem {
public:
    enum { Type = UserType + 7 };

    CCustomOutPortItem(QGraphicsItem* parent, CVideoOutSetCellData* cell);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override { return Type; }

    void SetSelected(bool selected);
    bool IsSelected() const;
    QRect GetShowRect() const;
    CVideoOutSetCellData* Cell() const { return m_pCell; }

    // Frame colour and whether it is dotted, by selection state and the
    // out-of-canvas flag.
    static QColor FrameColor(int state, bool outCanvas, bool* dotted);

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    CVideoOutSetCellData* m_pCell;
    float m_fScale = 1.0f;
};
