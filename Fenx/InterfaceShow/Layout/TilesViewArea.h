#pragma once
// The cabinet canvas of the current sender: a view over a scene of 32768 x
// 16384 canvas pixels whose items are rebuilt from the project on every
// refresh of the main view.
#include <QGraphicsView>
#include <QMap>
#include <QPair>

#include "LayoutExport.h"

class CCustomRectItem;
class QGraphicsLineItem;
class QGraphicsRectItem;
class QGraphicsTextItem;

class LAYOUT_EXPORT CTilesViewArea : public QGraphicsView {
    Q_OBJECT
public:
    explicit CTilesViewArea(QWidget* parent);
    ~CTilesViewArea() override;

    void UpdataFromTile(unsigned int mask);
    void ClearAllItems();
    void AutoAddItem();
    void AutoSetLine();
    void SetSelTileCountItem();
    void SelectAllItem();
    // The sender's canvas behind the cabinets: its rectangle, its size at
    // the corners and the grid of the cabinet size when one applies.
    void DrawBackground(unsigned int flags);
    QGraphicsRectItem* GetCanvasItem() const { return m_pCanvasItem; }
    QList<QGraphicsTextItem*> GetSizeLabels() const;
    const QList<QGraphicsLineItem*>& GetGridLines() const { return m_gridLines; }
    QPointF GetCurPos() const { return m_curScenePos; }
    bool IsCanvasTooLarge() const { return m_bCanvasTooLarge; }
    QGraphicsTextItem* GetSelCountText() const { return m_pSelCountText; }
    // The cabinet items of the scene by port and connection index.
    QList<CCustomRectItem*> CabinetItems() const;
    // After a selection change: each selected item's offset from the
    // selection's corner (so a dragged selection stops whole at the scene's
    // edges), the count text, and the tree told the selection's port.
    void ItemChanged();
    // The scroll position as the design background's start point.
    void ScrollMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool m_bRebuilding = false;
    bool m_bSyncTreeOnSelect = false;
    bool m_bCanvasTooLarge = false;
    QGraphicsTextItem* m_pSelCountText = nullptr;
    QGraphicsRectItem* m_pCanvasItem = nullptr;
    QGraphicsTextItem* m_pWidthLabel = nullptr;
    QGraphicsTextItem* m_pHeightLabel = nullptr;
    QGraphicsTextItem* m_pSizeLabel = nullptr;
    QList<QGraphicsLineItem*> m_gridLines;
    QPointF m_curScenePos;
};
