#pragma once
// The cabinet canvas of the current sender: a view over a scene of 32768 x
// 16384 canvas pixels whose items are rebuilt from the project on every
// refresh of the main view.
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QImage>
#include <QMap>
#include <QPair>
#include <QPolygonF>
#include <QVector>
#include <vector>

#include "LayoutExport.h"
#include "MD5.h"
#include "RuntimeData.h"
#include "TileSet.h"

class CCustomLinkLayer;
class CCustomRectItem;
struct SAddTileInfo;
class CTile;
class CTileGroup;
class CPort;
class CPortProject;
class CCustomItemGroup;
class QGraphicsItem;
class QGraphicsLineItem;
class QGraphicsPixmapItem;
class QGraphicsPolygonItem;
class QGraphicsRectItem;
class QGraphicsTextItem;
class QMenu;

class LAYOUT_EXPORT CTilesViewArea : public QGraphicsView {
    Q_OBJECT
public:
    explicit CTilesViewArea(QWidget* parent);
    ~CTilesViewArea() override;

    void UpdataFromTile(unsigned int mask);
    // The longest stretch of a build in steps (under an open's bar) without
    // the event loop, give or take a port; tests make every port a step.
    static int s_buildStepMs;
    // As UpdataFromTile, but keeps the items when nothing they show has
    // changed since they were built.
    void UpdataFromTileIfChanged(unsigned int mask);
    // How many times the items were built.
    int BuildCount() const { return m_nBuilds; }
    void ClearAllItems();
    void AutoAddItem();
    void AutoSetLine();
    void SetSelTileCountItem();
    void SelectAllItem();
    // A full rebuild with nothing of the background asked for.
    void DeleteSelectItem();
    // The sender's canvas behind the cabinets: its rectangle, its size at
    // the corners and the grid of the cabinet size when one applies.
    void DrawBackground(unsigned int flags);
    QGraphicsRectItem* GetCanvasItem() const { return m_pCanvasItem; }
    // The sender's background picture, while it shows.
    QGraphicsPixmapItem* GetPictureItem() const { return m_pPictureItem; }
    // The area where the current sender's video input lands on its canvas,
    // drawn under the cabinets.
    QPolygonF CalcLayersPolygon();
    QGraphicsPolygonItem* GetLayerAreaItem() const { return m_pLayerItem; }
    QList<QGraphicsTextItem*> GetSizeLabels() const;
    const QList<QGraphicsLineItem*>& GetGridLines() const { return m_gridLines; }
    QPointF GetCurPos() const { return m_curScenePos; }
    bool IsCanvasTooLarge() const { return m_bCanvasTooLarge; }
    // The text the canvas shows while it is too large; empty otherwise.
    QString CanvasTooLargeText() const;
    // Whether a selection change tells the tree; off only while rebuilding.
    bool TellsTreeOnSelect() const { return m_bSyncTreeOnSelect; }
    QGraphicsTextItem* GetSelCountText() const { return m_pSelCountText; }
    // The current sender's canvas; a pass-through Yallorin with one layer
    // shows that layer's size.
    static QSize CurCanvasSize();
    // Each cabinet item takes its tile's visibility again, without a
    // rebuild, and the links between shown cabinets show again.
    void RefreshCabinets();
    // The cabinet items of the scene by port and connection index.
    QList<CCustomRectItem*> CabinetItems() const;
    // After a selection change: each selected item's offset from the
    // selection's corner (so a dragged selection stops whole at the scene's
    // edges), the count text, and the tree told the selection's port.
    void ItemChanged();
    // The scroll position as the design background's start point.
    void ScrollMoved();

    // Adding cabinets by dragging: the cell (column, row) of connection
    // index i in a block of the count for a connection type; (-1, -1) for
    // an unknown type.
    static QPoint GetRectFromAddTileDrageInfo(QSize count, int type, int index);
    static QPoint GetRectFromTileCountChanging(QSize count, int type, int index);
    // The multi-card data of a block's cabinet type, from its parameter file.
    static void AddTileInfoFromType(SAddTileInfo& info);
    void DrawAddTileDrag();
    void AddTileByAdd(QPoint viewPos);
    void CreateAddTileCursor();
    const QList<CCustomRectItem*>& AddPreviewTiles() const { return m_addPreviewTiles; }

    // Changing the count of a selected block by one of its eight handles:
    // the block at the press, and the count the last drag step computed.
    struct SChangeCountParam {
        QSize startCount;
        bool bActive = false;
        double pressX = 0, pressY = 0;
        QSize tileSize;
        QRect bound;  // right and bottom inclusive
        QSize newCount{-1, -1};
        int connectionType = 0;
        SMD5 tileType;
        CTileSet tiles;  // a view of the selected cabinets
        QList<CTileGroup*> groups;
    };
    // Hit test of the selection's handles at a view position; true when the
    // drag direction changed to a handle.
    bool SetCursorType(QPoint viewPos);
    // The preview of the block for the pointer at a scene point; false when
    // it would pass 1024 cabinets (no preview then).
    bool DrawChangeCountDrag(QPointF scenePos);
    // Ends a count change: the old block replaced by one of the new count.
    void AddTileByChange();
    // Snaps the moved selection to the edges of nearby cabinets, grid lines
    // and the canvas.
    void AttractionCalc();
    const SChangeCountParam& ChangeCountParam() const { return m_changeCount; }
    const QList<CCustomRectItem*>& CountPreviewTiles() const { return m_countPreviewTiles; }

    // Manual routing: numbering and cutting the current port's chain at a
    // point or along a segment, and the mouse steps that call them.
    static QList<QPoint> SegmentPoints(QPoint start, QPoint end);
    static bool SetCurPortConnectionByPoint(QPoint point, int& next, bool firstOnly);
    static bool SetCurPortConnectionBySegment(QPoint start, QPoint end, int& next);
    static bool CancelCurPortConnectionByPoint(QPoint point);
    static bool CancelCurPortConnectionBySegment(QPoint start, QPoint end);
    bool ManualNumberLButtonUp(QPoint viewPos);
    bool ManualNumberRButtonUp(QPoint viewPos);
    // The card of a fixed-backup chain: a receiver past the port's own
    // cards lies on the partner port, counted from the far end.
    static void DemarcateMapping(int portCount, int c1, int c2, int& port, int& receiver);
    // Marks the card under the point of the clicked cabinet on the screen.
    bool DoDemarcateLButtonDown(CTile* tile, QPoint scenePoint);

    // The canvas menus' actions: the editing commands by their tool-bar
    // code, 19 paste at the last mouse position, 23 export the selected
    // cabinet's type file, 25 read the first selected cabinet's card back,
    // 26 save receiving-card parameters, 27 select the cabinets of the same
    // type, 28 change the cabinet type, 35 canvas size, 36 frame rate and
    // colour depth, 37 cabinet information, 1100 switch the marking of
    // custom cabinets, 1200 background picture.
    void ActionSlots(int code);
    // Writes a cabinet type to the selected cabinets' cards through the save
    // dialog; true when it was accepted.
    bool SaveTileParam();
    // The right button: ends the modes it ends, else opens the canvas menu
    // (nothing selected) or the cabinet menu; answers whether the press goes
    // on to the view.
    bool MouseRButtonUp(QPoint viewPos);
    void OpenRightMenu();
    void OpenTileRightMenu();
    // Whether a menu entry of that code is offered; reads only the project
    // and the page state.
    static bool GetDesignPopMenuStatue(int code);
    // Gives the selected cabinets of the current port a single-card type.
    void SetTileType(class CProduct* product);
    // Replaces the selected single-card cabinets by cabinets of a multi-card
    // type; false when refused (with a message) or nothing is selected.
    bool MergeToMultiType(class CProduct* product);
    bool ExportTileParam();
    void SelectSameType();
    void ChangeTileType();

    // A left press at a view position: true lets it go on to the base
    // view (selection, moving, rubber band), false consumes it.
    bool MouseLButtonDown(QPoint viewPos, bool control);
    // The cursor of the current special operation.
    void SetCursorType();
    // Hand-drag scrolling in view moving, else the rubber band (none while
    // a cabinet type is dragged in).
    void SetViewDragMode();
    // The scene, the colours, the scroll bars, the drag mode and the
    // signals of a new view.
    void InitStyle();
    // Single cabinets taken out of a group and edited one by one.
    struct SSingleCabinetParam {
        CCustomItemGroup* group = nullptr;
        QList<CCustomRectItem*> takenOut;
    };
    const SSingleCabinetParam& SingleCabinetParam() const { return m_single; }
    bool IsButtonHeld() const { return m_bButtonHeld; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void RunChosen(QMenu* menu);
    void Inform(const QString& text);
    void SetCanvasSize();
    // What a build reads of the project and the page, as last built.
    std::vector<qint64> CanvasState();
    // The port project whose groups a port shows: its backup source's for a
    // backup port whose source is there, else its own.
    static CPortProject* GroupsProject(CPort* port);
    // The load check, the repaint and the host told, after a build.
    void FinishRefresh();
    // The block a drag-add covers now: its first corner and count, cut at
    // the scene's edges and to the cabinets the port may still take.
    // drawn, when given: the cabinets of the block before the port's limit
    // cut it.
    bool AddDragBlock(QPoint& start, QSize& count, QSize& size, SMD5& type, BYTE& connection,
                      int* drawn = nullptr);
    // Tells of a dragged block the port's limit cut from drawn to kept.
    void InformBlockCut(int drawn, int kept);
    void ClearAddPreview();
    // The press on a handle; true when it started a count change (the press
    // goes no further).
    bool StartChangeCount(bool* consumed);
    // The items under a view position, topmost first, without the link
    // layers; the first cabinet with a tile among them.
    QList<QGraphicsItem*> ItemsUnder(QPoint viewPos) const;
    CCustomRectItem* FirstCabinetUnder(QPoint viewPos) const;
    // Back to normal with the canvas built again, which puts the cabinets
    // back into their groups.
    void LeaveSingleCabinet(bool deselectTiles);
    // The arrow keys' one-pixel move of the selection.
    void MoveSelectionBy(QPoint step);
    // A move: the count change's preview, or the handles under a free
    // pointer (true: the move goes no further).
    bool MoveOnHandles(QMouseEvent* event);
    // After the base view moved the selection: snapping while it is on.
    void SnapMovedSelection(QMouseEvent* event);
    void ClearCountPreview();
    void ShowSavedBlock(bool shown);

    bool m_bDemarcating = false;
    // Set by a press that reaches the base view, cleared at the release;
    // selection changes meanwhile are handled at the release.
    bool m_bButtonHeld = false;
    bool m_bSelChangedWhileHeld = false;
    SSingleCabinetParam m_single;
    bool m_bManualPressed = false;
    bool m_bManualDragging = false;
    bool m_bManualLeftButton = false;
    bool m_bManualRightButton = false;
    bool m_bManualRouteChanged = false;
    int m_manualPortIndex = -1;
    QPoint m_manualLastPoint;
    QList<CCustomRectItem*> m_addPreviewTiles;
    QList<QGraphicsLineItem*> m_addPreviewLines;
    // Cabinets of the current port when the drag-add was pressed.
    int m_nAddPressCount = 0;
    bool m_bRebuilding = false;
    int m_nBuilds = 0;
    std::vector<qint64> m_builtState;
    // Select-all sets every item's selection first and runs the selection's
    // bookkeeping once at the end, not once for each item.
    bool m_bSelectingAll = false;
    bool m_bSyncTreeOnSelect = true;
    bool m_bCanvasTooLarge = false;
    bool m_bCanvasHalvedBy3D = false;
    QGraphicsTextItem* m_pSelCountText = nullptr;
    QGraphicsRectItem* m_pCanvasItem = nullptr;
    QGraphicsPixmapItem* m_pPictureItem = nullptr;
    QImage m_backgroundPicture;
    QGraphicsTextItem* m_pWidthLabel = nullptr;
    QGraphicsTextItem* m_pHeightLabel = nullptr;
    QGraphicsTextItem* m_pSizeLabel = nullptr;
    QList<QGraphicsLineItem*> m_gridLines;
    QGraphicsPolygonItem* m_pLayerItem = nullptr;
    // What the background items show, while m_pCanvasItem stands.
    struct SBackground {
        QSize canvas;
        bool picture = false;
        qint64 pictureKey = 0;
        bool stretch = false;
        int alpha = 0;
        QString family;
        QPolygonF layers;
        QSize cell;  // empty: no grid
        bool operator==(const SBackground& o) const {
            return canvas == o.canvas && picture == o.picture && pictureKey == o.pictureKey &&
                   stretch == o.stretch && alpha == o.alpha && family == o.family &&
                   layers == o.layers && cell == o.cell;
        }
    };
    SBackground m_background;
    // Painted at the view's bottom-right corner.
    QImage m_levelMarkImage;
    // The links of the port chains, below and above selected cabinets.
    CCustomLinkLayer* m_pLinkLayer = nullptr;
    CCustomLinkLayer* m_pUpperLinkLayer = nullptr;
    QPointF m_curScenePos;
    SChangeCountParam m_changeCount;
    QList<CCustomRectItem*> m_countPreviewTiles;
    QList<QGraphicsLineItem*> m_countPreviewLines;
    CCustomItemGroup* m_pCountPreviewGroup = nullptr;
    // Set by a press on a cabinet or group while snapping is on.
    bool m_bAttracting = false;
    // Under an open's bar a build lets the event loop run when a step is
    // due, so that the window keeps painting while a large wall is built;
    // user input waits, as under the bar.
    void BuildStep();
    bool m_bBuildInSteps = false;
    bool m_bInBuildStep = false;
    bool m_bBuildAgain = false;
    unsigned int m_buildAgainMask = 0;
    QElapsedTimer m_buildStep;
};
