#pragma once
// One run of selected pixels of the current seam, red, with the two handles
// of the section in section mode (the active one green).
#include <QGraphicsLineItem>

#include "BlendlineExport.h"

class BLENDLINE_EXPORT CSeamLineItem : public QGraphicsLineItem {
public:
    enum { Type = UserType + 6 };
    explicit CSeamLineItem(QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override { return Type; }

    void SetShowHandles(bool show) { m_bShowHandles = show; }
    bool IsShowHandles() const { return m_bShowHandles; }

private:
    bool m_bShowHandles = false;
};
