#pragma once
// The canvas of the current sender's output: the canvas rectangle with its
// size labels, the background picture, the cabinets, the reference lines
// and one item per layer of the page's layer copy, rebuilt on every
// refresh; zoom with Ctrl and the wheel, layers moved, resized and edited
// with the mouse, the keys and two context menus.
#include <QGraphicsView>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QTime>

#include "FeedstageDefine.h"
#include "FeedstageExport.h"
#include "RuntimeData.h"

#include "CustomLayerItem.h"
class CCustomTilesItem;
class CSplitLinePositonItem;
class QGraphicsRectItem;
class QGraphicsTextItem;
class QGraphicsPixmapItem;
class QGraphicsScene;
class QMenu;
class QTimer;

class FEEDSTAGE_EXPORT CFeedstageLayerView : public QGraphicsView {
    Q_OBJECT
public:
    explicit CFeedstageLayerView(QWidget* parent = nullptr);
    ~CFeedstageLayerView() override;

    void RefreshWindow(unsigned mask);
    void DrawBackground(unsigned mask);
    void RedrawLayers();
    void AutoSetScale();
    void TimerOver();
    void OpenBackgroundMenu();
    void OpenLayerMenu(CCustomLayerItem* item);
    void CloseLayerWithAlpha(int layer);

    // The scene's layer items in stacking order, and the first with a layer index.
    QList<CCustomLayerItem*> LayerItems() const;
    CCustomLayerItem* FindLayerItem(int layer) const;
    QGraphicsScene* Scene() const { return m_pScene; }
    QMenu* LayerMenu() const { return m_pMenu; }
    QString Message() const;
    // A preset-scene cycle runs on the sender: no layers are shown or edited.
    static bool SceneCycleRunning(int s);

    // The zoom is fitted on the first two resizes of the program; unattended
    // runs start the count afresh or skip the fitting.
    static void ResetResizeCount();
    static void SkipAutoFit();

public slots:
    void Update();
    void ScrollMoved();
    void ItemChanged();
    void ActionSlots(int nID, CCustomLayerItem* pItem = nullptr);
    void AddHoriSplitLine();
    void AddVertSplitLine();
    void CloseAddSplitLine();

signals:
    void ClearSelectSplitLine();
    void SelectLayerChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Layers 1 and 2 of an even-limited sender with three layers go
    // together: the other one of the two, else -1.
    static int PartnerLayer(int s, int layer);
    float StoredScale() const;
    float CurrentScale() const { return float(transform().m11()); }
    void ApplyStoredScale();
    bool PageLocked() const;
    QPoint ScenePoint(QPoint p) const;
    CCustomLayerItem* LayerItemAt(QPoint p) const;
    CCustomLayerItem* SelectedLayerItem() const;
    void AddingLineMove(QPoint p);
    bool PressWhileAdding(QMouseEvent* event);
    void StartAddingLine(bool hori);
    void AddSwitchEntries(CCustomLayerItem* item);
    void AddSwitchEntriesZ(CCustomLayerItem* item);
    void PickSwitchSignal(int layer, const SSignalPosInfo& signal, int id);
    void RefitCanvas(bool ask);
    QRect ResizedRect(EOpDirection d, const QRect& item, const QRect& partner, bool hasPartner,
                      QPoint m, int index, bool* refused);

    QPoint m_ptSnapRef{0, 0};
    bool m_bAddingHoriLine = false;
    bool m_bAddingVertLine = false;
    QTime m_tmSnapRef;
    SSignalPosInfo m_switchSignal{};
    bool m_bPressed = false;
    bool m_bLayerChanged = false;
    QPoint m_ptPress;
    QRect m_rcPress;
    QGraphicsScene* m_pScene = nullptr;
    QGraphicsRectItem* m_pCanvasItem = nullptr;
    QGraphicsTextItem* m_pWidthText = nullptr;
    QGraphicsTextItem* m_pHeightText = nullptr;
    QGraphicsTextItem* m_pSizeText = nullptr;
    CCustomTilesItem* m_pTilesItem = nullptr;
    QGraphicsPixmapItem* m_pPictureItem = nullptr;
    QImage m_imgPicture;
    QList<CSplitLinePositonItem*> m_listHoriLabels;
    QList<CSplitLinePositonItem*> m_listVertLabels;
    QRect m_rcMoving;
    QTimer* m_pTimer = nullptr;
    int m_nPartnerLayer = -1;
    QRect m_rcPartner;
    QMenu* m_pMenu = nullptr;
    QMenu* m_pSignalMenu = nullptr;
};
