#pragma once
// The output-mapping canvas: the output canvas with its split lines and the
// placed output ports, edited with the mouse and the keyboard. It changes
// the model and tells the dialog through its signals; the dialog keeps the
// history and sends.
#include <QGraphicsView>
#include <QList>
#include <memory>

#include "FeedstageExport.h"

class CVideoOutSetData;
class CCustomOutPortItem;
class CSplitLinePositonItem;
class QGraphicsLineItem;
class QGraphicsRectItem;
class QGraphicsTextItem;

class FEEDSTAGE_EXPORT CVideoOutSetView : public QGraphicsView {
    Q_OBJECT
public:
    explicit CVideoOutSetView(QWidget* parent = nullptr);
    ~CVideoOutSetView() override;

    void SetAreaCtrlData(CVideoOutSetData* data) { m_pData = data; }
    void RefreshWindow();
    void AutoSetScaling();

    // For the dialog and unattended checks.
    QRect SceneExtent() const { return m_extent; }
    bool GuideVisible() const { return m_bGuideVisible; }
    QPointF GuidePoint() const { return m_guidePt; }
    bool FrameShown() const;
    QList<CCustomOutPortItem*> PortItems() const;
    // The offset a move reaches for a scene position, snapped and clamped.
    QPointF MoveOffset(QPointF scenePos) const;
    // Where a port dropped at a scene position would have its top-left.
    QPointF SnappedDropPoint(QPointF scenePos) const;

signals:
    void PortAddOp();
    void SelectChanged();
    void ScalingPositionChanged();
    void Undo();
    void Redo();
    void Delete();
    void SelectAll();

public slots:
    void DragForAddPort(bool moving, QPoint globalPos);
    void ScrollMoved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void DrawBackground();
    void DrawPorts();
    CCustomOutPortItem* PortAt(QPoint viewPos) const;
    void DeselectAll();
    void ShowFrame(const QRect& r);
    void HideFrame();
    float Scale() const;

    QGraphicsScene* m_pScene;
    CVideoOutSetData* m_pData = nullptr;
    // Owned by the view; in the scene only while shown.
    std::unique_ptr<QGraphicsLineItem> m_frame[4];
    std::unique_ptr<QGraphicsLineItem> m_guideH;
    std::unique_ptr<QGraphicsLineItem> m_guideV;
    QList<CSplitLinePositonItem*> m_horLabels;
    QList<CSplitLinePositonItem*> m_verLabels;
    QRect m_extent;
    bool m_bPressed = false;
    QPoint m_pressPt;
    bool m_bMoving = false;
    QPointF m_moveOffset;
    QPointF m_guidePt;
    bool m_bGuideVisible = false;
    QPoint m_startPt{-1, -1};
};
