#pragma once
// Single-processor view of the soft-edge page: the connected cabinets of the
// online senders selected on the page, the runs of the current seam's
// selected pixels, the guide cross lines and the cabinet rubber band.
#include <QGraphicsView>
#include <QImage>
#include <QList>

#include "BlendlineExport.h"

class CSender;
class CSeamLineItem;
class CSeamValueCurveWnd;
class QGraphicsProxyWidget;
class QGraphicsScene;
class QLabel;

class BLENDLINE_EXPORT CBlendlineViewArea : public QGraphicsView {
    Q_OBJECT
public:
    explicit CBlendlineViewArea(QWidget* parent);
    ~CBlendlineViewArea() override;

    // Rebuilds the scene.
    void RefreshWindow();
    void UpdateCurveWnd();
    void DrawSeamItems();
    void ClearSeamItems();
    void PlaceCurveWnd();

    QGraphicsScene* GetScene() const { return m_pScene; }
    const QList<CSeamLineItem*>& GetSeamItems() const { return m_seamItems; }
    CSeamValueCurveWnd* GetCurveWnd() const { return m_pCurveWnd; }
    // True while a zoom of the wheel runs, before its scale is stored.
    bool IsZooming() const { return m_bZooming; }
    QGraphicsProxyWidget* GetCurveProxy() const { return m_pCurveProxy; }

public slots:
    void ScrollMoved();
    void ItemChanged();

    // Seam picking and the section handles; true when the click was handled.
    bool SelectSeamAt(const QPoint& viewportPos, Qt::KeyboardModifiers modifiers);
    bool BeginSectionDrag(const QPointF& scenePos);
    void DragSectionEnd(const QPointF& scenePos);
    void EndSectionDrag();
    void ShowContextMenu();
    bool IsSectionDragging() const { return m_bDragging; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitScene();
    void AddSenderTiles(CSender* sender);

    QGraphicsScene* m_pScene = nullptr;
    QImage m_waterMark;
    QPointF m_bandOrigin;
    QRectF m_bandRect;
    bool m_bZooming = false;
    bool m_bBandStarted = false;
    bool m_bBandShown = false;
    CSeamValueCurveWnd* m_pCurveWnd = nullptr;
    QGraphicsProxyWidget* m_pCurveProxy = nullptr;
    QList<CSeamLineItem*> m_seamItems;
    QLabel* m_pCorner = nullptr;
    bool m_bDragging = false;
    bool m_bDragVertical = false;
    bool m_bMovingStart = false;
    QPoint m_startHandle;
    QPoint m_endHandle;
};
