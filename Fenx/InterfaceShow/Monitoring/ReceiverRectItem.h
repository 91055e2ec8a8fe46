#pragma once
// One receiving card of the grid, coloured by its state, with its text.
// Hovering over it points the cable path at the port it hangs on.
#include <QGraphicsRectItem>

#include "MonitoringExport.h"

class MONITORING_EXPORT CReceiverRectItem : public QGraphicsRectItem {
public:
    enum EDataKey { kSender = 0, kPort = 1, kCard = 2, kOffline = 3, kAlarm = 4, kText = 5 };

    explicit CReceiverRectItem(QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override { return UserType + 1; }

    // Pixel size of the card font for the text's longest line.
    static int FontPixelSize(double width, int longestLine);

    // The hover handlers, callable for the grid's tests.
    void HoverMove();
    void HoverLeave();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
};
