#pragma once
// The dashed outlines of the current sender's cabinets, behind the layers.
#include <QGraphicsRectItem>

#include "FeedstageExport.h"

class FEEDSTAGE_EXPORT CCustomTilesItem : public QGraphicsRectItem {
public:
    explicit CCustomTilesItem(QGraphicsItem* parent = nullptr);
    ~CCustomTilesItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override { return UserType + 1; }
};
