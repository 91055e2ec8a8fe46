#pragma once
// One LED module on the by-receiver canvas, coloured by its read-back state;
// its selection keeps the logic's selected-module lists.
#include <QGraphicsItem>

#include "CalibrationExport.h"
#include "ICaliBlendlineLogic.h"

class CALIBRATION_EXPORT CModuleItem : public QGraphicsItem {
public:
    CModuleItem(QSize size, bool mark, bool moduleFlag);
    ~CModuleItem() override = default;

    void SetModuleInfo(const SModuleRectInfo& info) { m_info = info; }
    SModuleRectInfo GetModuleInfo() const { return m_info; }
    void SetReadBack(int state);
    // The scene rectangle in whole screen pixels, right and bottom inclusive.
    static QRect IntRect(const QRectF& scene);

    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    QRectF m_rect;
    bool m_bMark = false;
    bool m_bModuleFlag = false;
    SModuleRectInfo m_info{-1, -1, 0, 0, false};
};
