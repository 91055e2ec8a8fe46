/*
 * Declares an item whose bounding rectangle is set once at construction and is also the area it
 * paints, so its geometry never changes.
 */
#pragma once
// One receiving card on the whole-screen layout view.
#include <QGraphicsItem>

#include "CalibrationExport.h"

class CALIBRATION_EXPORT CProcessorRcvItem : public QGraphicsItem {
public:
    CProcessorRcvItem(int width, int height, QGraphicsItem* parent = nullptr);
    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QRectF m_rect;
};
