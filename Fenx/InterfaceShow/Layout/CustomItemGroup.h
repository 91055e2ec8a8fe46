#pragma once
// A cabinet group on the canvas: holds the items of the group's cabinets
// and nested groups so that they move as one.
#include <QGraphicsItemGroup>

#include "CustomRectItem.h"
#include "LayoutExport.h"

class CTileGroup;

class LAYOUT_EXPORT CCustomItemGroup : public QGraphicsItemGroup {
public:
    explicit CCustomItemGroup(QGraphicsItem* parent = nullptr);
    ~CCustomItemGroup() override;

    void SetBindTileGroup(CTileGroup* group) { m_pGroup = group; }
    CTileGroup* GetBindTileGroup() const { return m_pGroup; }
    void SetSelOffset(QPoint offset) { m_selOffset = offset; }
    void SetPortInfo(int sender, int port);
    int GetPortIndex() const { return m_portIndex; }
    bool IsLocked() const { return m_bLocked; }
    bool IsBackup() const { return m_bBackup; }
    void SetSubTilePos(CCustomItemGroup* group);
    // Selects the item and its tile group on the layout page.
    void SetSelected(bool selected);
    // Moves the children so that the group's true rectangle starts at (x, y)
    // in the scene.
    void SetPos(int x, int y);
    QRectF RealboundingRect() const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // qgraphicsitem_cast tells the canvas's items apart by this.
    enum { Type = LAYOUT_ITEM_GROUP };
    int type() const override { return Type; }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void SetSubTileSelected(CCustomItemGroup* group, bool selected);

    QColor m_frameColor{10, 210, 10};
    int m_senderIndex = -1;
    int m_portIndex = -1;
    bool m_bBackup = false;
    bool m_bLocked = false;
    CTileGroup* m_pGroup = nullptr;
    QPoint m_selOffset;
};
