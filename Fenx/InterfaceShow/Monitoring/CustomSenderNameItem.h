#pragma once
// A sender's name under its card in the overview, elided in the middle
// when wider than the card.
#include <QGraphicsRectItem>

#include "MonitoringExport.h"

class MONITORING_EXPORT CCustomSenderNameItem : public QGraphicsRectItem {
public:
    static constexpr int kMaxTextWidth = 206;

    explicit CCustomSenderNameItem(int senderIndex, QGraphicsItem* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QString Name() const { return m_strName; }

private:
    int m_scIndex = -1;
    QString m_strName;
};
