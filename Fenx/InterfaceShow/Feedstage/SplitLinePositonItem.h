#pragma once
// The position label the canvas views draw beside a reference line; its
// font follows the zoom so that it keeps its size on the screen.
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QString>

#include "FeedstageExport.h"

class FEEDSTAGE_EXPORT CSplitLinePositonItem : public QGraphicsRectItem {
public:
    CSplitLinePositonItem(const QString& text, bool bHori, QGraphicsItem* parent = nullptr);

    void SetScaling(float scale);
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Point size of the label at a view scale.
    static int PointSize(float scale);

private:
    QString m_strText;
    bool m_bHori = false;
    float m_fScaling = 1.0f;
};

// Plain text drawn at its own position with the painter's pen and font.
class FEEDSTAGE_EXPORT CSplitLinetPosItem : public QGraphicsTextItem {
public:
    using QGraphicsTextItem::QGraphicsTextItem;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};
