#pragma once
// A layer on the video-source canvas.
#include <QGraphicsRectItem>

class CCustomLayerItem : public QGraphicsRectItem {
public:
    using QGraphicsRectItem::QGraphicsRectItem;
};
