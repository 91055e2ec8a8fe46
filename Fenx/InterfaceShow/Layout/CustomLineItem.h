#pragma once
// The link between two consecutive cabinets of a port's chain, with an
// arrowhead at its middle pointing along the chain.
#include <QBrush>
#include <QGraphicsLineItem>
#include <QPen>
#include <QPolygonF>

#include "CustomRectItem.h"
#include "LayoutExport.h"

class LAYOUT_EXPORT CCustomLineItem : public QGraphicsLineItem {
public:
    // `extra` joins the link's own flags in one change (a link for a layer
    // is made with ItemHasNoContents).
    CCustomLineItem(QGraphicsItem* from, QGraphicsItem* to, QGraphicsItem* parent = nullptr,
                    GraphicsItemFlags extra = GraphicsItemFlags());

    void SetDrawColor(QColor colour);
    QColor GetDrawColor() const { return m_drawColor; }
    void SetPortIndex(int port) { m_portIndex = port; }
    int GetPortIndex() const { return m_portIndex; }
    QGraphicsItem* GetFromItem() const { return m_pFrom; }
    QGraphicsItem* GetToItem() const { return m_pTo; }
    const QPolygonF& GetArrow() const { return m_arrow; }

    // Works out what a paint at the level of detail draws: false when the
    // link shows nothing. Then DrawnLine(), GetArrow() (empty when too small
    // to see), Pen() and Brush() are what to draw.
    bool PrepareLink(qreal lod);
    const QLineF& DrawnLine() const { return m_geometry.drawn; }
    const QPen& Pen() const { return m_pen; }
    const QBrush& Brush() const { return m_brush; }
    // The arrow's size when the link is long enough for one, else 0; the
    // arrow shows from a level of detail of 2 / size.
    qreal ArrowSize() const { return m_geometry.longEnough ? m_geometry.size : 0; }
    void SetArrowShown(bool shown);
    // The smaller side of the two cabinets, as of the last PrepareLink: the
    // link is drawn unsmoothed when that is tiny on screen.
    qreal EndSide() const { return m_geometry.side; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // qgraphicsitem_cast tells the canvas's items apart by this.
    enum { Type = LAYOUT_ITEM_LINE };
    int type() const override { return Type; }

    // The arrowhead at the middle of a segment: tip, wing, notch, wing.
    static QPolygonF ArrowAt(QPointF from, QPointF to, qreal size);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    // What a paint needs of the two cabinets, worked out again only when
    // one of them moved or changed its shape.
    struct SGeometry {
        QPointF fromPos, toPos;
        QRectF fromRect, toRect;
        int fromDrawType = -1;
        bool valid = false;
        bool covered = false;
        qreal size = 0;
        qreal side = 0;
        QLineF drawn;
        bool longEnough = false;
        QPolygonF arrow;
    };
    const SGeometry& Geometry(const CCustomRectItem* from, const CCustomRectItem* to);

    QGraphicsItem* m_pFrom = nullptr;
    QGraphicsItem* m_pTo = nullptr;
    QPolygonF m_arrow;
    SGeometry m_geometry;
    QPen m_pen;
    QBrush m_brush;
    QColor m_drawColor{250, 250, 160};
    int m_portIndex = 0;
};
