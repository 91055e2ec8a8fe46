#pragma once
// One cabinet of the seam view: grey, blue with a purple outline when it is
// selected in cabinet picking, with its module grid in module mode.
#include <QGraphicsRectItem>
#include <QPen>

#include "BlendlineExport.h"

class CTile;

class BLENDLINE_EXPORT CBlendlineTileItem : public QGraphicsRectItem {
public:
    enum { Type = UserType + 1 };
    explicit CBlendlineTileItem(QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override { return Type; }

    // The cabinet bound, right and bottom inclusive.
    void SetTileRect(const QRect& bound);
    void SetTile(CTile* tile) { m_pTile = tile; }
    CTile* GetTile() const { return m_pTile; }

protected:
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    QColor m_fill{160, 163, 173, 200};
    QPen m_outline;
    QPen m_grid;
    CTile* m_pTile = nullptr;
};
