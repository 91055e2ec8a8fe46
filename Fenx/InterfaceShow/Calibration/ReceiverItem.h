/*
 * Ties a scene item to a CTile pointer and to sender, port and receiver numbers, so that a press,
 * a release or a selection change on the canvas can be led back to its card.
 */
#pragma once
// One receiving card on the by-receiver canvas, coloured by its calibration
// status; its selection follows and drives the cabinet's on the page.
#include <QGraphicsItem>

#include "CalibrationExport.h"

class CTile;

class CALIBRATION_EXPORT CReceiverItem : public QGraphicsItem {
public:
    CReceiverItem(QSize size, QString label, int receiver);
    ~CReceiverItem() override = default;

    // Only the raw pointer is kept and the defaulted destructor doesn't delete it, so the tile
    // must outlive its use here. It is null until set.
    void SetTile(CTile* tile) { m_pTile = tile; }
    CTile* GetTile() const { return m_pTile; }
    void SetItemIndex(int sender, int port, int receiver);
    int Sender() const { return m_nSender; }
    int Port() const { return m_nPort; }
    int Receiver() const { return m_nReceiver; }
    QString Label() const { return m_strLabel; }
    void SetModuleMode(bool on);

    // The scene finds items by this rectangle, so code that changes m_rect must call
    // prepareGeometryChange() first.
    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    QRectF m_rect;
    QString m_strLabel;
    CTile* m_pTile = nullptr;
    int m_nSender = 0;
    int m_nPort = 0;
    int m_nReceiver = 0;
};
