#pragma once
// One processor of the multi-processor view: its rectangle on the whole
// screen with its cabinets painted inside, its outline and its name.
#include <QGraphicsRectItem>
#include <QString>

#include "BlendlineExport.h"

class CSender;

class BLENDLINE_EXPORT CProcessorTileItem : public QGraphicsRectItem {
public:
    explicit CProcessorTileItem(QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

    // A rectangle in whole-screen pixels, right and bottom inclusive.
    void SetRect(const QRect& rect);
    void SetName(const QString& name) { m_name = name; }
    QString GetName() const { return m_name; }
    void SetSender(CSender* sender) { m_pSender = sender; }
    CSender* GetSender() const { return m_pSender; }
    // Point size the name is drawn with.
    int NamePointSize() const;

private:
    CSender* m_pSender = nullptr;
    QString m_name;
};
