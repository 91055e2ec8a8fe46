#pragma once
// One cabinet of the colour-adjustment view: filled with the colour of its
// receiving card's original white, marked with its gamut-adjustment state,
// and carrying the user's selection back into the project.
#include <QColor>
#include <QGraphicsRectItem>
#include <QImage>
#include <QPen>

#include "HuecraftExport.h"

class CTile;

class HUECRAFT_EXPORT CHuecraftTileItem : public QGraphicsRectItem {
public:
    enum { Type = UserType + 1 };
    explicit CHuecraftTileItem(QGraphicsItem* parent = nullptr);

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void SetShowRect(QRect r);
    void SetBindTile(CTile* tile);
    CTile* GetBindTile() const { return m_pBindTile; }
    QColor GetColor() const { return m_color; }
    int GetGamutStatus() const { return m_nGamutStatus; }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QColor m_color{160, 163, 173, 200};
    QPen m_pen;
    CTile* m_pBindTile = nullptr;
    QImage m_imgDisable;
    int m_nGamutStatus = -1;
};
