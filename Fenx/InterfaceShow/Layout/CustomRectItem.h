#pragma once
// One cabinet on the layout canvas, bound to its project tile: drawn in its
// port's colour with its place in the port's chain and its marks. Moves are
// written straight back into the tile.
#include <QBrush>
#include <QGraphicsRectItem>
#include <QSize>
#include <QPen>

#include "LayoutExport.h"

class CTile;
class QGraphicsSvgItem;

// Item type numbers of the canvas.
constexpr int LAYOUT_ITEM_RECT = QGraphicsItem::UserType + 1;
constexpr int LAYOUT_ITEM_LINE = QGraphicsItem::UserType + 2;
constexpr int LAYOUT_ITEM_GROUP = QGraphicsItem::UserType + 3;
constexpr int LAYOUT_ITEM_LINK_LAYER = QGraphicsItem::UserType + 4;
// Z values: items, selected items and drag previews; the background is 100.
constexpr qreal LAYOUT_Z_ITEM = 200;
constexpr qreal LAYOUT_Z_SELECTED = 300;
// For the scene's items() in no order: a walk over every item that needs no
// stacking order spares sorting the whole wall.
constexpr Qt::SortOrder LAYOUT_ANY_ORDER = Qt::SortOrder(-1);
// The margin around a cabinet's rectangle in its bounding rectangle.
constexpr qreal LAYOUT_ITEM_MARGIN = 10;

// The one brush of a colour, and the one link pen of a colour (solid, width
// 1, round cap and join), shared by the canvas's items: a painter handed the
// pen or brush it holds already skips the change after comparing pointers.
LAYOUT_EXPORT QBrush SharedBrush(const QColor& colour);
LAYOUT_EXPORT QPen SharedLinkPen(const QColor& colour);

// The painter's level of detail, as QStyleOptionGraphicsItem's.
LAYOUT_EXPORT qreal LayoutLevelOfDetail(const QTransform& world);
// Whether a cabinet side is a few screen pixels only: such a cabinet shows
// its colour and frame only, unsmoothed, and a link with one at an end is
// drawn unsmoothed too; at that size smoothing only blurs.
LAYOUT_EXPORT bool TinyOnScreen(qreal lod, qreal side);

// True for the item changes that can move a link's ends.
LAYOUT_EXPORT bool MovesLinks(QGraphicsItem::GraphicsItemChange change);

// The selected cabinet and group items of a scene, counted by the items as
// they change: the scene lists its selection anew on every selectedItems(),
// which made deselecting thousands of cabinets one by one quadratic.
LAYOUT_EXPORT int SelectedCanvasItems(const QGraphicsScene* scene);
// The leftover deselection of the canvas's items: the side panel and tool bar,
// and the selected-count label, once at most one item stays selected.
LAYOUT_EXPORT void AfterLastDeselection();
// Called by a cabinet or group item for each of its changes, and with
// ItemSceneChange to null when it is deleted in a scene.
LAYOUT_EXPORT void CountSelection(QGraphicsItem* item, QGraphicsItem::GraphicsItemChange change,
                                  const QVariant& value);

class LAYOUT_EXPORT CCustomRectItem : public QGraphicsRectItem {
public:
    explicit CCustomRectItem(QGraphicsItem* parent = nullptr);
    CCustomRectItem(const QRectF& rect, QGraphicsItem* parent = nullptr);
    CCustomRectItem(qreal x, qreal y, qreal width, qreal height, QGraphicsItem* parent = nullptr);
    ~CCustomRectItem() override;

    void SetShowRect(QRect r);
    // As the base's, and tells the links that a cabinet changed shape.
    void setRect(const QRectF& rect);
    void setRect(qreal x, qreal y, qreal width, qreal height) {
        setRect(QRectF(x, y, width, height));
    }
    void SetColor(QColor colour);
    QColor GetColor() const { return m_fillColor; }
    void SetBindTile(CTile* tile);
    CTile* GetBindTile() const { return m_pTile; }
    // Takes the bound tile's visibility again: a paint does not read the
    // tile, so whoever shows or hides one refreshes its item.
    void RefreshFromTile();
    void SetLineItem(QGraphicsItem* line) { m_pLineItem = line; }
    QGraphicsItem* GetLineItem() const { return m_pLineItem; }
    void SetConnectIndex(int index) { m_tileInfo[2] = index; }
    int GetConnectIndex() const { return m_tileInfo[2]; }
    void SetDrawType(int type);
    int GetDrawType() const { return m_drawType; }
    void SetSelOffset(QPoint offset) { m_selOffset = offset; }
    // Sender index, port index and connection index.
    const int* GetTileInfo() const { return m_tileInfo; }
    void SetTileInfo(int sender, int port, int connection, int firstReceiver);
    void SetSelected(bool selected);
    void SetPos(QPointF pos);
    bool GetIsMultiRcvTile() const;
    QPointF GetEntryPoint() const;
    QPointF GetExitPoint() const;
    void RefreshPicItemSize();
    bool IsBackup() const { return m_bBackup; }
    bool IsLocked() const { return m_bLocked; }
    bool IsDetected() const { return m_bDetected; }
    // The mark shown in the corner (backup before lock), or null.
    QGraphicsSvgItem* GetCornerMark() const;
    // The cabinet's extent in the scene, without the margin.
    QRectF TrueSceneRect() const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // qgraphicsitem_cast tells the canvas's items apart by this.
    enum { Type = LAYOUT_ITEM_RECT };
    int type() const override { return Type; }

    // Set by the canvas while it builds its items from the project: their
    // state is then taken from the project and written nowhere.
    static bool s_bBuilding;
    // The canvas a build's cabinets are checked against, read once for the
    // build (through the device logic) instead of once per cabinet; invalid
    // outside a build.
    static QSize s_buildCanvas;
    // Counts changes of any cabinet's or group's place, shape, visibility or
    // draw type: the links work out their paths again only after one.
    static quint64 s_geometryGeneration;
    static void GeometryChanged() { ++s_geometryGeneration; }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void Init();
    void PlaceCornerMark(float scale);
    void PaintNumber(QPainter* painter, const QRectF& r) const;
    void PaintCards(QPainter* painter, const QRectF& r) const;
    void PaintHandles(QPainter* painter, const QRectF& r) const;
    // Receiving card `card` of a multi-receiver cabinet of more than one
    // card in item coordinates; null for any other cabinet.
    QRect CardInItem(int card) const;
    int CardCount() const;
    // Cabinets of the port the bound tile lies in.
    int PortCabinetCount() const;
    QPointF CardCentre(int card) const;

    // What every frame reads comes first, near the item's start, which the
    // scene's call of boundingRect() has just brought in.
    QRectF m_rect;
    quint64 m_outsideGeneration = ~quint64(0);
    QBrush m_fillBrush;
    QPen m_normalPen;
    // The bound tile's visibility as last taken from it.
    bool m_bTileShown = true;
    // Whether the cabinet sticks out of the canvas, as of a geometry
    // generation.
    bool m_bOutside = false;
    bool m_bHiddenForTile = false;
    QGraphicsItem* m_pLineItem = nullptr;
    QGraphicsSvgItem* m_pPinMark = nullptr;
    QGraphicsSvgItem* m_pBackupMark = nullptr;
    QPen m_selectedPen;
    QPen m_gridPen;
    int m_tileInfo[3] = {-1, -1, -1};
    CTile* m_pTile = nullptr;
    int m_drawType = 1;
    QColor m_routeColor{250, 250, 160};
    QColor m_fillColor;
    bool m_bBackup = false;
    int m_mainPortIndex = -1;
    bool m_bLocked = false;
    float m_lastScaling = 1.0f;
    bool m_bDetected = false;
    QRectF m_canvasRect;
    QPoint m_selOffset;
};
