#pragma once
// One sender's card in the overview: its canvas in miniature with every
// cabinet in its state colour, framed in the sender's state colour. The
// states are read anew at every paint. A double click opens the sender.
#include <QGraphicsRectItem>

#include "MonitoringExport.h"

class MONITORING_EXPORT CCustomSenderItem : public QGraphicsRectItem {
public:
    CCustomSenderItem(const QRect& rect, int senderIndex, QGraphicsItem* parent = nullptr);

    int type() const override { return UserType + 1; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int GetScIndex() const { return m_scIndex; }
    QSize CanvasSize() const { return m_canvasSize; }

    // What a double click does.
    void Open();

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    int m_scIndex = -1;
    QSize m_canvasSize{-1, -1};
    QRect m_bound;
    QRect m_rect;
};
